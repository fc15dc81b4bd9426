// How soon the main thread, blocked in the graphical process's wait, gets back to work once a
// worker has handed it something and called Reveiller: a ping-pong in which the worker answers
// each request at once, against the same ping-pong over one std::condition_variable. The loop
// runs on the headless back end (argument 0) and on SDL (argument 1); the label says which ran.
#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "AdminServeur/Application/AttenteApplicationVcl.h"
#include "MainBanc.h"
#include "Reveils.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
void ReveillerAttenteVcl(benchmark::State& AEtat)
{
  const TypeBackendFenetres LBackend = InitialiserFenetres(AEtat.range(0) ? bfSDL : bfHeadless);
  {
    IPtr<TAttenteApplicationVcl> LAttente(Creer<TAttenteApplicationVcl>());
    std::mutex LVerrou;
    std::condition_variable LSignal;
    bool LDemande = false, LFin = false;
    std::atomic<bool> LReponse{false};
    IPtr<IConditionFinDAttente> LSurReponse(Creer<TConditionDrapeau>(LReponse, false));
    std::thread LTravailleur([&] {
      std::unique_lock L(LVerrou);
      for (;;) {
        LSignal.wait(L, [&] { return LDemande; });
        LDemande = false;
        if (LFin)
          return;
        LReponse = true;
        LAttente->Reveiller(nullptr);
      }
    });
    for (auto _ : AEtat) {
      {
        std::lock_guard L(LVerrou);
        LDemande = true;
      }
      LSignal.notify_one();
      LAttente->Attendre(LSurReponse, 0);
      LReponse = false;
    }
    {
      std::lock_guard L(LVerrou);
      LFin = LDemande = true;
    }
    LSignal.notify_one();
    LTravailleur.join();
  }
  AEtat.SetLabel(LBackend == bfSDL ? "SDL" : "headless");
  FinaliserFenetres();
}
BENCHMARK(ReveillerAttenteVcl)->Arg(0)->Arg(1)->UseRealTime();

void NotifierConditionVariable(benchmark::State& AEtat) { PingPongConditionVariable(AEtat); }
BENCHMARK(NotifierConditionVariable)->UseRealTime();
}  // namespace

VN_BANC_MAIN();
