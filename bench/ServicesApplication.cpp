// What the main thread pays to learn that a worker has handed it something: a wait of the
// system woken from another thread (condition asked, event slept on, Reveiller), against a
// plain std::condition_variable doing the same ping-pong; and one idle pass of the application
// services over a few services with nothing to do, the cost of every idle step.
#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Reveils.h"

namespace
{
// The worker answers each request of the main thread at once.
void AttenteReveilleeDepuisUnAutreThread(benchmark::State& AEtat)
{
  IPtr<TAttenteBloquante> LPrincipal(Creer<TAttenteBloquante>());
  IPtr<TAttenteBloquante> LTravailleur(Creer<TAttenteBloquante>());
  std::atomic<bool> LDemande{false}, LReponse{false}, LFin{false};
  IPtr<IConditionFinDAttente> LSurReponse(Creer<TConditionDrapeau>(LReponse));
  std::thread LThread([&] {
    IPtr<IConditionFinDAttente> LSurDemande(Creer<TConditionDrapeau>(LDemande));
    for (;;) {
      LTravailleur->Attendre(LSurDemande, 0);
      if (LFin)
        return;
      LReponse = true;
      LPrincipal->Reveiller(nullptr);
    }
  });
  for (auto _ : AEtat) {
    LDemande = true;
    LTravailleur->Reveiller(nullptr);
    LPrincipal->Attendre(LSurReponse, 0);
  }
  LFin = true;
  LDemande = true;
  LTravailleur->Reveiller(nullptr);
  LThread.join();
}
BENCHMARK(AttenteReveilleeDepuisUnAutreThread)->UseRealTime();

void ConditionVariableStd(benchmark::State& AEtat) { PingPongConditionVariable(AEtat); }
BENCHMARK(ConditionVariableStd)->UseRealTime();

class TServiceInoccupe : public TServiceVarneNonReentrant
{
  VN_CLASSE(TServiceInoccupe, TServiceVarneNonReentrant)
public:
  bool Executer() override { return true; }
};

void PassageIdleDeDixServices(benchmark::State& AEtat)
{
  std::vector<IPtr<IServiceVarne>> LServices;
  for (int i = 0; i < 10; ++i) {
    LServices.emplace_back(Creer<TServiceInoccupe>());
    TServicesApplication::Ajouter(LServices.back(), dsiIdle, static_cast<TypePrioriteServiceVarne>(i % 3), true);
  }
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(TServicesApplication::Invoquer(dsiIdle));
  for (const IPtr<IServiceVarne>& LService : LServices)
    TServicesApplication::Enlever(LService);
}
BENCHMARK(PassageIdleDeDixServices);
}  // namespace

BENCHMARK_MAIN();
