#include "Plateforme/Threads/FileSynchronisations.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <iterator>
#include <mutex>

namespace
{
struct TSynchro
{
  std::function<void()> Action;
  const void* Proprietaire;
};

struct TFileSynchros
{
  std::atomic<int64_t> ThreadPrincipal = 0;
  std::atomic<void (*)(int64_t)> Reveiller = nullptr;
  std::mutex M;
  std::deque<TSynchro> Actions;
};

TFileSynchros& File()
{
  static TFileSynchros* LFile = new TFileSynchros;  // lives until the process ends: threads may queue late
  return *LFile;
}
}  // namespace

int64_t IdThreadSysteme()
{
  static thread_local int64_t LId = static_cast<int64_t>(::syscall(SYS_gettid));
  return LId;
}

int64_t IdThreadPrincipal() { return File().ThreadPrincipal; }

void DefinirThreadPrincipalSynchronisations(int64_t AThread, void (*AReveiller)(int64_t AThread))
{
  File().Reveiller = AReveiller;
  File().ThreadPrincipal = AThread;
}

bool EstThreadPrincipal() { return File().ThreadPrincipal == IdThreadSysteme(); }

std::future<void> SynchroniserPlusTard(std::function<void()> AAction, const void* AProprietaire)
{
  auto LFait = std::make_shared<std::promise<void>>();
  std::future<void> LFutur = LFait->get_future();
  auto LAction = [AAction = std::move(AAction), LFait] {
    try {
      AAction();
      LFait->set_value();
    } catch (...) {
      LFait->set_exception(std::current_exception());
    }
  };
  if (EstThreadPrincipal() || !File().ThreadPrincipal)
    LAction();
  else
    Differer(std::move(LAction), AProprietaire);
  return LFutur;
}

void Synchroniser(std::function<void()> AAction, const void* AProprietaire)
{
  SynchroniserPlusTard(std::move(AAction), AProprietaire).get();
}

void Differer(std::function<void()> AAction, const void* AProprietaire)
{
  TFileSynchros& F = File();
  {
    std::lock_guard LVerrou(F.M);
    F.Actions.push_back({std::move(AAction), AProprietaire});
  }
  if (int64_t LPrincipal = F.ThreadPrincipal)
    if (auto LReveiller = F.Reveiller.load())
      LReveiller(LPrincipal);
}

bool ExecuterSynchronisations()
{
  TFileSynchros& F = File();
  bool LExecute = false;
  for (;;) {
    std::function<void()> LAction;
    {
      std::lock_guard LVerrou(F.M);
      if (F.Actions.empty())
        return LExecute;
      LAction = std::move(F.Actions.front().Action);
      F.Actions.pop_front();
    }
    LAction();
    LExecute = true;
  }
}

void RetirerSynchronisations(const void* AProprietaire)
{
  if (!AProprietaire)
    return;
  std::deque<TSynchro> LRetirees;
  TFileSynchros& F = File();
  {
    std::lock_guard LVerrou(F.M);
    auto LDebut =
      std::stable_partition(F.Actions.begin(), F.Actions.end(), [&](const TSynchro& S) { return S.Proprietaire != AProprietaire; });
    std::move(LDebut, F.Actions.end(), std::back_inserter(LRetirees));
    F.Actions.erase(LDebut, F.Actions.end());
  }
  // Destroyed outside the lock: an action's captures may queue again as they go.
}
