#pragma once
// The base of the system's worker threads. It adds to the platform's thread an optional
// wake-up controller, which receives the thread's requests to wake the thread that waits for
// its results (the owner passes its wait service, so that this very wait is woken), and an
// optional end-of-initialisation event, with which the creator waits until the thread has set
// itself up, or learns why it died trying.
//
//   class TThreadCommunication : public TVnThread {
//   public:
//     explicit TThreadCommunication(IPtr<IReveilThread> AReveil) : TVnThread(AReveil, true) {}
//   protected:
//     void Execute() override { Ouvrir(); SignalerFinInitialisation(); while (!GetTerminated()) ...; }
//   };
//   LThread->Start();
//   LThread->AttendreFinInitialisation();  // raises what made Ouvrir fail

#include "CommunProduits/Fondation/I_ReveilThread.h"
#include "Plateforme/Threads/Thread.h"

class TVnThread : public TThread
{
  VN_CLASSE(TVnThread, TThread)
public:
  explicit TVnThread(IPtr<IReveilThread> AReveilThreadControle = nullptr, bool AAvecInitialisation = false)
      : FReveilThreadControle(std::move(AReveilThreadControle)), FAvecInitialisation(AAvecInitialisation)
  {}

  // The controller alone when one is set, else the process-wide handler.
  void ReveillerThreadPrincipal() override;

  // Called by the thread itself once its initialisation is done (threads created with
  // AAvecInitialisation only).
  void SignalerFinInitialisation();
  // Called by the creator after Start: returns once the thread has signalled; raises the
  // exception that ended the thread before it signalled (taken over from the thread), or
  // "Aucun message" when it ended without one. A signal wins over the end of the thread.
  void AttendreFinInitialisation();

  bool AvecInitialisation() const { return FAvecInitialisation; }

private:
  IPtr<IReveilThread> FReveilThreadControle;
  bool FAvecInitialisation;
  bool FInitialisationSignalee = false;  // guarded by the thread's lock
};
