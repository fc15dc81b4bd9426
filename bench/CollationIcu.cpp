// What a comparison of two texts costs through the collation service's comparer (and through
// the platform's comparison while the service's interceptor is installed) against ICU's
// ucol_strcollUTF8 called directly on a collator of the same locale and strength: 1,000 pairs
// of French names, most alike up to their last letters.
#include <benchmark/benchmark.h>

#include <unicode/ucol.h>

#include <string>
#include <vector>

#include "CommunProduits/Fondation/GestionIcu.h"
#include "MainBanc.h"

namespace
{
std::vector<std::pair<std::string, std::string>> Paires()
{
  const char* LNoms[] = {"Lefèvre", "Lefebvre", "Lefévre", "Éloïse", "Eloise", "Gérard", "Gerard", "Çelik",
                         "Celik",   "Dupont",   "Dupond",  "Müller", "Muller", "Noël",   "Noel",   "Zoé"};
  std::vector<std::pair<std::string, std::string>> LPaires;
  for (int i = 0; i < 1000; ++i)
    LPaires.emplace_back(std::string(LNoms[i % 16]) + " " + std::to_string(i),
                         std::string(LNoms[(i * 7 + 3) % 16]) + " " + std::to_string(i));
  return LPaires;
}

void ComparateurDuService(benchmark::State& AEtat)
{
  const auto LPaires = Paires();
  IPtr<TGestionIcu> LIcu(Creer<TGestionIcu>(true));
  IPtr<IComparateurChaines> LComparateur = LIcu->ComparateurPourLocale(ForceCollationSecondaire, "fr-FR");
  for (auto _ : AEtat)
    for (const auto& P : LPaires)
      benchmark::DoNotOptimize(LComparateur->Compare(P.first, P.second));
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(LPaires.size()));
}
BENCHMARK(ComparateurDuService);

void ComparaisonInterceptee(benchmark::State& AEtat)
{
  const auto LPaires = Paires();
  IPtr<TGestionIcu> LIcu(Creer<TGestionIcu>(true));
  for (auto _ : AEtat)
    for (const auto& P : LPaires)
      benchmark::DoNotOptimize(CompareStringUtilisateur(P.first, P.second, NORM_IGNORECASE));
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(LPaires.size()));
}
BENCHMARK(ComparaisonInterceptee);

void UcolStrcollDirect(benchmark::State& AEtat)
{
  const auto LPaires = Paires();
  UErrorCode LStatut = U_ZERO_ERROR;
  UCollator* LCollateur = ucol_open("fr-FR", &LStatut);
  ucol_setAttribute(LCollateur, UCOL_STRENGTH, UCOL_SECONDARY, &LStatut);
  for (auto _ : AEtat)
    for (const auto& P : LPaires) {
      UErrorCode LErreur = U_ZERO_ERROR;
      benchmark::DoNotOptimize(ucol_strcollUTF8(LCollateur, P.first.data(), static_cast<int32_t>(P.first.size()), P.second.data(),
                                                static_cast<int32_t>(P.second.size()), &LErreur));
    }
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(LPaires.size()));
  ucol_close(LCollateur);
}
BENCHMARK(UcolStrcollDirect);
}  // namespace

VN_BANC_MAIN();
