#pragma once
// The platform's thread class over std::thread: created suspended, started by its owner, with
// a terminated flag that the work polls, the exception that ended the work and a wait for its
// end that hands that exception over.
//
//   class TVeilleur : public TThread {
//   protected:
//     void Execute() override { while (!GetTerminated()) { ... } }
//   };
//   TObjetPossede<TVeilleur> LThread = CreerPossede<TVeilleur>();
//   LThread->Start();
//   ...
//   LThread->AttendreArret();  // raises what ended the work
//
// A thread is stopped before its own members go: Free (or TObjetPossede) runs the shut-down
// in BeforeDestruction, while the derived object is still whole. A class that is destroyed
// otherwise calls Arreter in its own destructor.
//
// The work hands calls to the main thread with Synchronize (waited for) or Queue; when the
// work ends, OnTerminate runs on the main thread, and the calls still queued when the thread
// goes are dropped. The main thread that waits for a thread's end runs the calls the thread
// waits for meanwhile, so that neither waits for the other.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Objet.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

VN_RESOURCESTRING(System_Classes_RS_AucunMessage, "Aucun message");
VN_RESOURCESTRING(Thread_RS_AttenteSurSoiMeme, "Erreur interne : un thread ne peut pas attendre sa propre fin.");

// Milliseconds of the monotonic clock: the tick that waits and periods are measured in.
int64_t TickMonotoneMs();

// What wakes the main thread when a thread has handed it work: registered by the main thread's
// wait service (TInscriptionService<IReveilThreadPrincipal>), called from any thread with the
// thread that asks.
struct IReveilThreadPrincipal : IInterface
{
  VN_IID(IReveilThreadPrincipal, "{657A08ED-FF64-46D6-A314-E56248B39DDE}");
  virtual void ReveillerThreadPrincipal(TObject* AEmetteur) = 0;
};

class TThread : public TObject
{
  VN_CLASSE(TThread, TObject)
public:
  TThread() = default;
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;
  ~TThread() override;

  // Starts the work of a suspended thread; does nothing once started.
  void Start();
  // Asks the work to stop: sets the flag that Execute polls.
  void Terminate();
  bool GetTerminated() const { return FTerminated.load(std::memory_order_acquire); }
  bool GetStarted() const { return FDemarre; }
  bool GetFinished() const { return FFini.load(std::memory_order_acquire); }

  // Waits for the end of the work (a thread never started is not waited for).
  void WaitFor();
  // The exception that ended the work: empty while the work runs or when it ended normally
  // (unless ACreerSiNecessaire, which then gives a new "Aucun message"). With
  // ADevenirProprietaire the thread forgets it, so that it is handed over only once.
  std::exception_ptr GetExceptionNonGeree(bool ADevenirProprietaire, bool ACreerSiNecessaire);
  // Waits for the end, then raises the exception that ended the work, taken over.
  void AttendreArret();

  // Asks the main thread to wake up: the registered IReveilThreadPrincipal, when there is one.
  virtual void ReveillerThreadPrincipal();

  // Called on the main thread once the work has ended (before the thread counts as finished),
  // with the thread as sender; set it before Start.
  TDelegue<void(TObject*)> OnTerminate;

  // The shut-down, done once: terminate request, a start when still suspended (so that the
  // work sees the flag and ends at once), then the wait for its end.
  virtual void Arreter();

  void BeforeDestruction() override;

protected:
  // The termination notice: OnTerminate on the main thread, when set.
  virtual void DoTerminate();
  // The work, on the thread.
  virtual void Execute() = 0;
  // Called when Terminate sets the flag, on the calling thread.
  virtual void TerminatedSet() {}

  // Runs AAction on the main thread and waits for it; its exception comes back here.
  void Synchronize(std::function<void()> AAction);
  // Queues AAction for the main thread; dropped when the thread goes before it ran.
  void Queue(std::function<void()> AAction);

  // Changes shared state under the thread's lock and wakes AttendreFinOu.
  void Signaler(const std::function<void()>& AChangement);
  // Waits until the work has ended or ACondition (read under the lock) holds; true when the
  // condition holds.
  [[nodiscard]] bool AttendreFinOu(const std::function<bool()>& ACondition);

private:
  void Proc();
  // Waits until the work has ended or ACondition (read under the lock) holds; on the main thread,
  // runs meanwhile the calls that the work waits for.
  void AttendreEnServant(const std::function<bool()>& ACondition);

  std::thread FThread;
  std::mutex FVerrou;
  std::condition_variable FChangement;
  std::exception_ptr FException;
  std::atomic<bool> FTerminated{false};
  std::atomic<bool> FFini{false};
  uint64_t FSynchronisationsEnFile = 0;  // under the lock; the main thread's waits watch it
  bool FDemarre = false;
  bool FArrete = false;
};
