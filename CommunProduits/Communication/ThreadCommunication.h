#pragma once
// The worker thread of one service communication: it runs a communication sequencer over one
// end point and executes, between completions, the requests that other threads queue through
// its proxy (send, close a channel, stop). Its body is Initialiser, Boucler, and Finaliser in
// every case, so that the subscriber always hears of the deactivation.
//
//   TObjetPossede<TThreadCommunication> LThread =
//     CreerPossede<TThreadCommunication>(LAttente, LPointDAttache, LAbonne, true);
//   LThread->Start();
//   LThread->ProxySequenceur().DemanderEnvoiDonnees(LCanal, LDonnees, 0);
//   LThread->ProxySequenceur().DemanderArret(false);

#include <memory>
#include <mutex>

#include "CommunProduits/Communication/SequenceurCommunication.h"
#include "CommunProduits/Fondation/VnThread.h"

class TThreadCommunication;

// The command operation of the thread's sequencer: whatever the code, the queued requests run.
class TParamCommandeTraiterActions : public TParamOperationOverlapped
{
  VN_CLASSE(TParamCommandeTraiterActions, TParamOperationOverlapped)
public:
  explicit TParamCommandeTraiterActions(TThreadCommunication* AThread) : FThread(AThread) {}
  void TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets) override;

private:
  TThreadCommunication* FThread;  // weak: the thread owns the sequencer that owns this
};

class TThreadCommunication : public TVnThread
{
  VN_CLASSE(TThreadCommunication, TVnThread)
public:
  // Created suspended; the sequencer raises when the end point is locked by another one.
  TThreadCommunication(const IPtr<IReveilThread>& AReveilThreadService, const IPtr<IPointDAttacheCanauxCommunication>& APointDAttache,
                       const IPtr<IAbonneCommunication>& AAbonneCommunication, bool AEncapsulerMessagesEnModeFlux);
  // Requests never executed are cancelled with the subscriber.
  ~TThreadCommunication() override;

  TProxySequenceurCommunication& ProxySequenceur() { return *FProxySequenceur; }

  // Any thread: one wake-up packet per batch of requests.
  void EmpilerAction(TActionSequenceurCommunication* AAction);
  // The thread only, from the command operation.
  void TraiterActions();

protected:
  void Execute() override;
  // A thread freed while it runs stops its channels first, so that its loop can end.
  void TerminatedSet() override;

private:
  std::unique_ptr<TSequenceurCommunication, TDestructeurObjet> FSequenceur;
  std::mutex FSectionCritique;
  TPileObjetsEmpilables FPileInterne;
  TPileObjetsEmpilables FPileExterne;  // guarded by FSectionCritique
  std::unique_ptr<TProxySequenceurCommunication, TDestructeurObjet> FProxySequenceur;
  IPtr<IAbonneCommunication> FAbonneCommunication;
};
