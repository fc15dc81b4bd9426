// The connected-users table: filling and sorting it from 5000 connections (40 relays with 100
// clients each behind them, 1000 direct clients), through a server-information service that
// answers from memory, against std::sort of the same records by the same order (user text, then
// the shortest duration) with the same text comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Application/AffichageListeUtilisateurConnecte.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "bench/MainBanc.h"

namespace
{
constexpr int32_t Relais = 40;
constexpr int32_t ClientsParRelais = 100;
constexpr int32_t ClientsDirects = 1000;
constexpr int32_t Connexions = Relais * (ClientsParRelais + 1) + ClientsDirects - Relais;  // 5000 records

class TInfosServeurBanc : public TObjetInterfacable, public IServiceInfosServeur
{
  VN_CLASSE(TInfosServeurBanc, TObjetInterfacable, IServiceInfosServeur)
public:
  void GetInfosClientsConnectes(TypeFiltresAffSession, bool& AServeurModeExclusif, TAffUtilisateurConnecteDynArray& ATableau) override
  {
    AServeurModeExclusif = false;
    ATableau = Tableau;
  }
  void DeconnecterClientConnecte(TGUID, TypeModeDeconnexionApplicatif) override {}
  void DemanderInfosClients(TypeSessionsClients) override {}
  void NombreClientsConnectes(int32_t& ANbClients, int32_t& ANbRelais) override { ANbClients = ANbRelais = 0; }
  void GetModeExclusifServeur(bool& AServeurModeExclusif) override { AServeurModeExclusif = false; }
  void SetNotifInfosClients(IPtr<INotifInfosClients>) override {}
  uint32_t GetIdentServeurDonnees() override { return 0; }

  TAffUtilisateurConnecteDynArray Tableau;
};

uint32_t Melange(uint32_t I) { return I * 2654435761u; }

TAffUtilisateurConnecteDynArray Enregistrements()
{
  TAffUtilisateurConnecteDynArray L;
  auto Client = [&L](int32_t I, bool ADirect, const TGUID& ARelais) {
    TypeAffUtilisateurConnecte C;
    C.ConnexionDirecte = ADirect;
    C.IdentifiantPasserelle = ARelais;
    C.IdSession = TGUID::Nouveau();
    C.GenreClient = GAI_Client;
    C.Statut = AutoriseModif;
    C.Produit = PVN_BREVANE;
    C.Poste = "PC-" + std::to_string(I);
    C.StrIdentite = "Utilisateur " + std::to_string(Melange(static_cast<uint32_t>(I)) % 3000u);
    C.StrBase = "Base 2026";
    C.StrVersion = "BREVANE-2026.1.0." + std::to_string(I % 7);
    C.GenreUtilisateur = static_cast<uint8_t>(I % 3);
    C.HeureConnexion = 46000.0 + static_cast<double>(Melange(static_cast<uint32_t>(I) + 7u) % 100000u) / 100000.0;
    L.push_back(C);
  };
  int32_t I = 0;
  for (int32_t r = 0; r < Relais; ++r) {
    TGUID LRelais = TGUID::Nouveau();
    TypeAffUtilisateurConnecte R;
    R.ConnexionDirecte = true;
    R.IdentifiantPasserelle = LRelais;
    R.GenreClient = GAI_Relais;
    R.Poste = "RELAIS-" + std::to_string(r);
    R.HeureConnexion = 46000.0;
    L.push_back(R);
    for (int32_t c = 0; c < ClientsParRelais; ++c)
      Client(I++, false, LRelais);
  }
  for (int32_t c = 0; c < ClientsDirects - Relais; ++c)
    Client(I++, true, TGUID{});
  return L;
}

void RemplirEtTrierUtilisateursConnectes(benchmark::State& AEtat, bool AParMode)
{
  IPtr<TInfosServeurBanc> LService(Creer<TInfosServeurBanc>());
  LService->Tableau = Enregistrements();
  TAffichageListeUtilisateurConnecte* LTable = Creer<TAffichageListeUtilisateurConnecte>();
  IPtr<IAvecConteneur> LGarde(LTable);
  LTable->SetAvecVersions(true);
  LTable->SetOrdonnerParMode(AParMode);
  for (auto _ : AEtat) {
    if (!LTable->Remplir(IPtr<IServiceInfosServeur>(LService.get())))
      AEtat.SkipWithError("Remplir");
    benchmark::DoNotOptimize(LTable->GetNumeroArticleAuRang(Connexions / 2));
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * Connexions);
}
BENCHMARK_CAPTURE(RemplirEtTrierUtilisateursConnectes, aplat, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RemplirEtTrierUtilisateursConnectes, par_mode, true)->Unit(benchmark::kMillisecond);

void TrierEnregistrements(benchmark::State& AEtat)
{
  const TAffUtilisateurConnecteDynArray LEnregistrements = Enregistrements();
  for (auto _ : AEtat) {
    TAffUtilisateurConnecteDynArray L = LEnregistrements;
    std::sort(L.begin(), L.end(), [](const TypeAffUtilisateurConnecte& A, const TypeAffUtilisateurConnecte& B) {
      int32_t r = 0;
      if (ComparerTexte(A.StrIdentite, B.StrIdentite, r))
        return r < 0;
      return A.HeureConnexion > B.HeureConnexion;
    });
    benchmark::DoNotOptimize(L[Connexions / 2].HeureConnexion);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * Connexions);
}
BENCHMARK(TrierEnregistrements)->Unit(benchmark::kMillisecond);
}  // namespace

VN_BANC_MAIN();
