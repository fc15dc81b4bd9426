// The ranking of the smart search edit: one query ("dupont jean") over 10,000 candidates with
// accents and mixed case, the compared forms built at the search (the first search after the
// candidates changed) or kept from the previous one, against a bare loop that folds the case and
// the accents of each candidate and tests whether it contains the folded query.
#include <benchmark/benchmark.h>

#include <random>

#include "CommunProduits/Affichage/Saisies/RechercheIntelligente.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Unicode.h"
#include "bench/MainBanc.h"

namespace
{
constexpr int CNombre = 10000;
constexpr const char* CRequete = "dupont jean";

const std::vector<std::string>& Candidats()
{
  static const std::vector<std::string> LCandidats = [] {
    const char* LNoms[] = {"Dupont", "Lefèvre", "Müller", "Gérard", "Dupond", "Éluard", "Martin", "Noël"};
    const char* LPrenoms[] = {"Jean", "Jeanne", "Hélène", "Loïc", "Zoé", "Jérôme", "Anaïs", "Élodie"};
    const char* LVilles[] = {"Saint-Étienne", "Besançon", "Nîmes", "Orléans", "Paris", "Caen"};
    std::mt19937 LAlea(42);
    std::vector<std::string> LRes;
    for (int i = 0; i < CNombre; ++i) {
      std::string n = LNoms[LAlea() % 8], p = LPrenoms[LAlea() % 8];
      LRes.push_back(LAlea() % 2 ? n + " " + p : p + " " + n);
      LRes.back() += " (" + std::string(LVilles[LAlea() % 6]) + ")";
    }
    return LRes;
  }();
  return LCandidats;
}

void Remplir(TCandidatsRecherche& ACandidats)
{
  ACandidats.Vider();
  for (const std::string& c : Candidats())
    ACandidats.Ajouter(c, nullptr);
}

void BM_ClassementFormesAFaire(benchmark::State& AEtat)
{
  TCandidatsRecherche LCandidats;
  TSearchResults LResultats(TSearchResults::ComparaisonParDefaut);
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    Remplir(LCandidats);
    AEtat.ResumeTiming();
    RechercherCandidats(LCandidats, CRequete, sdPosIndependant, 8, LResultats);
    benchmark::DoNotOptimize(LResultats.Count());
  }
  AEtat.counters["resultats"] = LResultats.Count();
}
BENCHMARK(BM_ClassementFormesAFaire)->Unit(benchmark::kMillisecond);

void BM_ClassementFormesGardees(benchmark::State& AEtat)
{
  TCandidatsRecherche LCandidats;
  Remplir(LCandidats);
  TSearchResults LResultats(TSearchResults::ComparaisonParDefaut);
  RechercherCandidats(LCandidats, CRequete, sdPosIndependant, 8, LResultats);
  for (auto _ : AEtat) {
    RechercherCandidats(LCandidats, CRequete, sdPosIndependant, 8, LResultats);
    benchmark::DoNotOptimize(LResultats.Count());
  }
  AEtat.counters["resultats"] = LResultats.Count();
}
BENCHMARK(BM_ClassementFormesGardees)->Unit(benchmark::kMillisecond);

void BM_BoucleNue(benchmark::State& AEtat)
{
  const std::string q = SupprimerAccents(MajusculesInvariantes(CRequete));
  int LTrouves = 0;
  for (auto _ : AEtat) {
    LTrouves = 0;
    for (const std::string& c : Candidats())
      LTrouves += SupprimerAccents(MajusculesInvariantes(c)).find(q) != std::string::npos;
    benchmark::DoNotOptimize(LTrouves);
  }
  AEtat.counters["resultats"] = LTrouves;
}
BENCHMARK(BM_BoucleNue)->Unit(benchmark::kMillisecond);
}  // namespace

VN_BANC_MAIN()
