#pragma once
// The base of the proxy-configuration jobs that the HTTP-clients configuration thread steps, the
// base of their worker threads, and the wait for a job.
//
// A job that blocks on the network does its work on a worker thread of its own; the job only
// collects the result on the configuration thread (in Avancer, under its lock) once the worker
// has ended, and then declares itself finished, which wakes whoever waits for it:
//
//   IPtr<ITraitementAutoProxy> LTraitement(Creer<TTraitementAutoProxy>(LAttente, LThreadConfig, ...));
//   AttendreTraitement(*LThreadConfig, LTraitement, LAttente);   // raises when the thread died
//   LTraitement->GetProxy();

#include <atomic>
#include <string>
#include <string_view>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/VnThread.h"
#include "CommunProduits/Securite/ThreadConfigClientsHttp.h"

// Equal under the user locale's comparison that ignores letter case.
bool MemeTexteSansCasse(std::string_view A, std::string_view B);

// Finished flag and wake-up target of a job. The jobs derive from it and implement their own
// contract (ITraitementConfigClientsHttp or one of its descendants).
class TTraitementConfigClientsHttp : public TObjetInterfacable
{
  VN_CLASSE(TTraitementConfigClientsHttp, TObjetInterfacable)
public:
  explicit TTraitementConfigClientsHttp(IPtr<IReveilThread> AReveilThread) : FReveilThread(std::move(AReveilThread)) {}

  bool Acheve() const { return FAcheve.load(std::memory_order_acquire); }

protected:
  // Declares the job finished and wakes its waiter.
  void Terminer();

private:
  std::atomic<bool> FAcheve{false};
  IPtr<IReveilThread> FReveilThread;
};

// A worker thread of a job: its end steps the configuration thread's jobs again. Its results
// are read once Termine() is true.
class TThreadTraitementConfigClientsHttp : public TVnThread
{
  VN_CLASSE(TThreadTraitementConfigClientsHttp, TVnThread)
public:
  explicit TThreadTraitementConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig) : FThreadConfig(AThreadConfig) {}

  bool Termine() const { return FTermine.load(std::memory_order_acquire); }

protected:
  // The work; an exception that leaves it is dropped (the work records its own failures).
  virtual void Travailler() = 0;
  void Execute() final;

  TThreadConfigClientsHttp* FThreadConfig;  // weak: the configuration thread outlives its jobs

private:
  std::atomic<bool> FTermine{false};
};

// Over when the job is finished; raises the exception that ended the configuration thread when
// that thread has stopped, so that a waiter never waits for ever.
class TConditionFinDAttenteTraitementConfigClientsHttp : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionFinDAttenteTraitementConfigClientsHttp, TObjetInterfacable, IConditionFinDAttente)
public:
  TConditionFinDAttenteTraitementConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig, IPtr<ITraitementConfigClientsHttp> ATraitement)
      : FThreadConfig(AThreadConfig), FTraitement(std::move(ATraitement))
  {}
  bool ConditionRemplie();
  bool EstFinie(bool /*AArretApplication*/, bool /*AAvantBlocage*/) override { return ConditionRemplie(); }

private:
  TThreadConfigClientsHttp* FThreadConfig;  // weak
  IPtr<ITraitementConfigClientsHttp> FTraitement;
};

// How long a waiter sleeps at most between two checks: the configuration thread wakes nobody
// when it dies, so its end is noticed by this check.
inline constexpr int64_t CDelaiVerificationTraitementConfigClientsHttpMs = 500;

// Hands the job to the configuration thread and waits for its end on AAttente (the job's
// wake-up target).
void AttendreTraitement(TThreadConfigClientsHttp& AThreadConfig, const IPtr<ITraitementConfigClientsHttp>& ATraitement,
                        const IPtr<IAttente>& AAttente);
