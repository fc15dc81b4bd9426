// What an idle step of the graphical application costs the main thread: one turn of the
// platform's loop that finds no message, runs twenty idle services with nothing to do and the
// main-loop condition (one service that keeps it polling), against one turn of a plain SDL
// loop that polls its events and waits for none. The loop runs on the headless back end
// (argument 0) and on SDL (argument 1: a real display under Xvfb, else SDL's own fall-back); the
// label says which ran.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <vector>

#include "AdminServeur/Application/AttenteApplicationVcl.h"
#include "CommunProduits/Serialisation/MinuteriesBouclePrincipale.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "MainBanc.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
class TServiceInoccupe : public TServiceVarneNonReentrant
{
  VN_CLASSE(TServiceInoccupe, TServiceVarneNonReentrant)
public:
  explicit TServiceInoccupe(bool AFini) : FFini(AFini) {}
  bool Executer() override { return FFini; }

private:
  bool FFini;
};

// The idle event as the window-system level wires it.
struct TInactivite
{
  void SurInactivite(TObject*, bool& AFini)
  {
    AFini = TServicesApplication::Invoquer(dsiIdle) && AFini;
    if (ExecuterMinuteriesEchues() == 0)
      AFini = false;
  }
};

void EtapeInactiveVingtServices(benchmark::State& AEtat)
{
  const TypeBackendFenetres LBackend = InitialiserFenetres(AEtat.range(0) ? bfSDL : bfHeadless);
  TInactivite LInactivite;
  TObjetPossede<TApplicationEvents> LEvenements(CreerPossede<TApplicationEvents>());
  LEvenements->OnIdle = TIdleEvent(&LInactivite, &TInactivite::SurInactivite);
  BouclePrincipaleDisponible = true;
  std::vector<IPtr<IServiceVarne>> LServices;
  for (int i = 0; i < 20; ++i) {
    LServices.emplace_back(Creer<TServiceInoccupe>(true));
    (void)TServicesApplication::Ajouter(LServices.back(), dsiIdle, static_cast<TypePrioriteServiceVarne>(i % 3), true);
  }
  LServices.emplace_back(Creer<TServiceInoccupe>(false));
  (void)TServicesApplication::Ajouter(LServices.back(), dsiBouclePrincApp, psiIndifferent, true);
  TConditionBoucleAttente LCondition(CreerConditionAttenteBouclePrincipale());
  for (auto _ : AEtat)
    Application->HandleMessage(&LCondition);
  AEtat.SetLabel(LBackend == bfSDL ? "SDL" : "headless");
  for (const IPtr<IServiceVarne>& LService : LServices)
    (void)TServicesApplication::Enlever(LService);
  BouclePrincipaleDisponible = false;
  FinaliserFenetres();
}
BENCHMARK(EtapeInactiveVingtServices)->Arg(0)->Arg(1);

void BoucleSDLSeule(benchmark::State& AEtat)
{
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    AEtat.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Event LEvenement;
  for (auto _ : AEtat) {
    while (SDL_PollEvent(&LEvenement)) {}
    benchmark::DoNotOptimize(SDL_WaitEventTimeout(&LEvenement, 0));
  }
  SDL_Quit();
}
BENCHMARK(BoucleSDLSeule);
}  // namespace

VN_BANC_MAIN();
