#pragma once
// What the wake-up benchmarks share: a wait's condition over a flag that a worker raises, and
// their baseline, in which the main thread hands a request to a worker and waits for its answer
// over one std::condition_variable, the worker answering each request at once.

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "CommunProduits/Fondation/I_ServiceVarne.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

// Over while the flag is raised. With ABaisser the first question that finds it raised lowers
// it (a wait that ends on the first "over"); without, the waiter lowers it once the wait is done
// (the graphical wait asks again after the idle step's question).
class TConditionDrapeau : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionDrapeau, TObjetInterfacable, IConditionFinDAttente)
public:
  explicit TConditionDrapeau(std::atomic<bool>& ADrapeau, bool ABaisser = true) : FDrapeau(ADrapeau), FBaisser(ABaisser) {}
  bool EstFinie(bool, bool) override { return FBaisser ? FDrapeau.exchange(false) : FDrapeau.load(); }
  std::atomic<bool>& FDrapeau;
  bool FBaisser;
};

inline void PingPongConditionVariable(benchmark::State& AEtat)
{
  std::mutex LVerrou;
  std::condition_variable LSignal;
  bool LDemande = false, LReponse = false, LFin = false;
  std::thread LThread([&] {
    std::unique_lock L(LVerrou);
    for (;;) {
      LSignal.wait(L, [&] { return LDemande; });
      LDemande = false;
      if (LFin)
        return;
      LReponse = true;
      LSignal.notify_all();
    }
  });
  for (auto _ : AEtat) {
    std::unique_lock L(LVerrou);
    LDemande = true;
    LSignal.notify_all();
    LSignal.wait(L, [&] { return LReponse; });
    LReponse = false;
  }
  {
    std::lock_guard L(LVerrou);
    LFin = true;
    LDemande = true;
  }
  LSignal.notify_all();
  LThread.join();
}
