// The list data layer over 100,000 cells: the typing search in a text column (its search texts
// prepared, as the list does before a search) against a plain loop of prefix comparisons over the
// same lower-case texts; and the export text of number cells against std::to_chars of the same
// values.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/ParseurListe.h"
#include "bench/MainBanc.h"

namespace
{
constexpr size_t Cellules = 100000;

std::string Nom(size_t I) { return "Élève " + std::to_string(100000 + I); }

std::vector<TypeInfosCell> ColonneTextes()
{
  std::vector<TypeInfosCell> L(Cellules);
  for (size_t I = 0; I < Cellules; ++I) {
    L[I].CreateStd(Nom(I), taLeftJustify, "");
    L[I].FCellPos = TPoint{0, static_cast<int>(I) + 1};
    L[I].PreparerTexteParseur();
  }
  return L;
}

// The row typed is near the end: the whole column is walked.
const std::string Tape = "ELEVE 19999";

void ChercherDansColonne(benchmark::State& AEtat)
{
  const std::vector<TypeInfosCell> LColonne = ColonneTextes();
  TMatchParse LMatch;
  for (auto _ : AEtat) {
    LMatch = ChercherValeurDansColonne(Tape, LColonne, dwTexte);
    benchmark::DoNotOptimize(LMatch.Index);
  }
  if (LMatch.Methode != apStartsWith || LMatch.Index != 99991)
    AEtat.SkipWithError("ligne inattendue");
}

void BouclePrefixes(benchmark::State& AEtat)
{
  std::vector<std::string> LTextes;
  for (const TypeInfosCell& C : ColonneTextes())
    LTextes.push_back(C.FStringForParseur);
  const std::string LTape = "eleve 19999";
  for (auto _ : AEtat) {
    int32_t LLigne = -1;
    for (size_t I = 0; I < LTextes.size(); ++I)
      if (LTextes[I].starts_with(LTape)) {
        LLigne = static_cast<int32_t>(I) + 1;
        break;
      }
    benchmark::DoNotOptimize(LLigne);
  }
}

std::vector<double> Valeurs()
{
  std::vector<double> L(Cellules);
  for (size_t I = 0; I < Cellules; ++I)
    L[I] = static_cast<double>(I) * 1.37 - 5000;
  return L;
}

void TexteExportNombres(benchmark::State& AEtat)
{
  std::vector<TypeInfosCell> LCellules(Cellules);
  const std::vector<double> LValeurs = Valeurs();
  for (size_t I = 0; I < Cellules; ++I)
    LCellules[I].CreateNombre(LValeurs[I], 2, azVide, false);
  size_t LTaille = 0;
  for (auto _ : AEtat) {
    LTaille = 0;
    for (TypeInfosCell& C : LCellules) {
      C.FToString.clear();  // the text computed again each time, not read from its cache
      LTaille += C.ToString(iceCsv).size();
    }
    benchmark::DoNotOptimize(LTaille);
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * Cellules));
}

void ToChars(benchmark::State& AEtat)
{
  const std::vector<double> LValeurs = Valeurs();
  char LTampon[64];
  size_t LTaille = 0;
  for (auto _ : AEtat) {
    LTaille = 0;
    for (double V : LValeurs) {
      const auto LRes = std::to_chars(LTampon, LTampon + sizeof LTampon, V, std::chars_format::fixed, 2);
      LTaille += static_cast<size_t>(LRes.ptr - LTampon);
    }
    benchmark::DoNotOptimize(LTaille);
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * Cellules));
}
}  // namespace

BENCHMARK(ChercherDansColonne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BouclePrefixes)->Unit(benchmark::kMicrosecond);
BENCHMARK(TexteExportNombres)->Unit(benchmark::kMillisecond);
BENCHMARK(ToChars)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
