#pragma once
// The worker thread of one service communication: it runs a communication sequencer over one
// end point and executes, between completions, the requests that other threads queue through
// its proxy (send, close a channel, stop). Its body is Initialiser, Boucler, and Finaliser in
// every case, so that the subscriber always hears of the deactivation. A send of the main thread
// is written by that thread itself when nothing of its channel waits for the thread
// (EnvoyerDonnees); only what cannot go at once is handed over.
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
  // Any thread but this one: the send of the proxy, except that the bytes are written at once on
  // the calling thread when no request waits for this thread and the channel has no write of
  // its own running (its end is then reported from the calling thread); the rest of a write that
  // the channel did not take at once, or its failure, is handed over as a request. ADonnees is
  // taken over.
  void EnvoyerDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange);
  // The thread only, from the command operation.
  void TraiterActions();

protected:
  void Execute() override;
  // A thread freed while it runs stops its channels first, so that its loop can end.
  void TerminatedSet() override;

private:
  // Under FSectionCritique; true when the queue was empty (the thread is to be signalled).
  bool EmpilerSousVerrou(TActionSequenceurCommunication* AAction);

  std::unique_ptr<TSequenceurCommunication, TDestructeurObjet> FSequenceur;
  std::mutex FSectionCritique;
  TPileObjetsEmpilables FPileInterne;
  TPileObjetsEmpilables FPileExterne;  // guarded by FSectionCritique
  // Requests queued or being executed; guarded by FSectionCritique. Direct writes only at 0.
  int64_t FActionsNonExecutees = 0;
  std::unique_ptr<TProxySequenceurCommunication, TDestructeurObjet> FProxySequenceur;
  IPtr<IAbonneCommunication> FAbonneCommunication;
};
