#include "Plateforme/Threads/Thread.h"

#include <ctime>

#include "Plateforme/Threads/FileSynchronisations.h"

int64_t TickMonotoneMs()
{
  timespec LMaintenant{};
  clock_gettime(CLOCK_MONOTONIC, &LMaintenant);
  return static_cast<int64_t>(LMaintenant.tv_sec) * 1000 + LMaintenant.tv_nsec / 1000000;
}

TThread::~TThread() { Arreter(); }

void TThread::BeforeDestruction()
{
  Arreter();
  TObject::BeforeDestruction();
}

void TThread::Start()
{
  if (FDemarre)
    return;
  FDemarre = true;
  FThread = std::thread(&TThread::Proc, this);
}

void TThread::Terminate()
{
  FTerminated.store(true, std::memory_order_release);
  TerminatedSet();
}

void TThread::Proc()
{
  std::exception_ptr LException;
  // A thread stopped before it ran does no work, as the platform's threads do.
  if (!GetTerminated()) {
    try {
      Execute();
    } catch (...) {
      LException = std::current_exception();
    }
  }
  try {
    DoTerminate();
  } catch (...) {
    if (!LException)
      LException = std::current_exception();
  }
  Signaler([&] {
    FException = LException;
    FFini.store(true, std::memory_order_release);
  });
}

void TThread::Signaler(const std::function<void()>& AChangement)
{
  {
    std::lock_guard LVerrou(FVerrou);
    AChangement();
  }
  FChangement.notify_all();
}

void TThread::AttendreEnServant(const std::function<bool()>& ACondition)
{
  std::unique_lock LVerrou(FVerrou);
  const bool LServir = EstThreadPrincipal();
  // From 0: calls queued before this wait began are run too.
  uint64_t LVues = 0;
  for (;;) {
    FChangement.wait(
      LVerrou, [&] { return ACondition() || FFini.load(std::memory_order_acquire) || (LServir && FSynchronisationsEnFile != LVues); });
    if (ACondition() || FFini.load(std::memory_order_acquire))
      return;
    LVues = FSynchronisationsEnFile;
    LVerrou.unlock();
    (void)ExecuterSynchronisations();
    LVerrou.lock();
  }
}

bool TThread::AttendreFinOu(const std::function<bool()>& ACondition)
{
  AttendreEnServant(ACondition);
  std::lock_guard LVerrou(FVerrou);
  return ACondition();
}

void TThread::DoTerminate()
{
  if (OnTerminate)
    Synchronize([this] { OnTerminate(this); });
}

void TThread::Synchronize(std::function<void()> AAction)
{
  std::future<void> LFait = SynchroniserPlusTard(std::move(AAction), this);
  // Tells a main thread that waits for this thread's end that there is a call to run.
  Signaler([this] { ++FSynchronisationsEnFile; });
  LFait.get();
}

void TThread::Queue(std::function<void()> AAction) { Differer(std::move(AAction), this); }

void TThread::WaitFor()
{
  if (!FDemarre)
    return;
  if (FThread.get_id() == std::this_thread::get_id())
    throw EInvalidOperation(Thread_RS_AttenteSurSoiMeme.Texte());
  AttendreEnServant([] { return false; });
  if (FThread.joinable())
    FThread.join();
}

std::exception_ptr TThread::GetExceptionNonGeree(bool ADevenirProprietaire, bool ACreerSiNecessaire)
{
  if (!GetFinished())
    return nullptr;
  std::exception_ptr LRes;
  {
    std::lock_guard LVerrou(FVerrou);
    LRes = FException;
    if (ADevenirProprietaire)
      FException = nullptr;
  }
  if (!LRes && ACreerSiNecessaire)
    LRes = std::make_exception_ptr(Exception(System_Classes_RS_AucunMessage.Texte()));
  return LRes;
}

void TThread::AttendreArret()
{
  WaitFor();
  if (std::exception_ptr LException = GetExceptionNonGeree(true, false))
    std::rethrow_exception(LException);
}

void TThread::ReveillerThreadPrincipal()
{
  if (IPtr<IReveilThreadPrincipal> LReveil = TServiceInscrit<IReveilThreadPrincipal>::Courant())
    LReveil->ReveillerThreadPrincipal(this);
}

void TThread::Arreter()
{
  if (FArrete)
    return;
  FArrete = true;
  if (!FDemarre)
    return;
  Terminate();
  if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id()) {
    AttendreEnServant([] { return false; });
    FThread.join();
  } else if (FThread.joinable())
    FThread.detach();
  // Nobody is left to answer for them.
  RetirerSynchronisations(this);
}
