// Writing the texts of a list page, 10,000 cells, through the toolkit's text functions against
// the canvas's own DrawText that they stand on: what the extra measuring of the cell writer
// (vertical centring of a block, width test of a centred text) and of the placed text
// (its rectangle computed before drawing, the halo's eight extra drawings) costs. The placed
// text is timed on one line, on one line with the halo, and broken into words over three lines;
// each iteration is followed, untimed, by the same cells written by DrawText with the same
// flags: the counter "rapport" holds the two totals, in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "Plateforme/Dessin/Bitmap.h"

namespace
{
constexpr int Colonnes = 10, Lignes = 1000, LargeurCellule = 80, HauteurCellule = 18;

const std::vector<std::string>& Textes()
{
  static std::vector<std::string> L;
  if (L.empty())
    for (int i = 0; i < Colonnes * Lignes; ++i)
      L.push_back(std::to_string(i) + (i % 3 ? " ko" : " élève"));
  return L;
}

TRect Cellule(int i)
{
  return Bounds((i % Colonnes) * LargeurCellule, ((i / Colonnes) % 10) * HauteurCellule, LargeurCellule, HauteurCellule);
}

TBitmap& Image()
{
  static TBitmap LImage(Colonnes * LargeurCellule, 200);
  TCanvas& C = LImage.Canvas();
  C.Font().SetName("Arial");
  C.Font().SetHeight(-11);
  C.Font().SetColor(clBlack);
  C.Brush().SetStyle(bsClear);
  return LImage;
}

constexpr uint32_t FlagsCellule = DT_CENTER | DT_VCENTER;

void CelluleEcrireTexteCellule(benchmark::State& AEtat)
{
  TCanvas& C = Image().Canvas();
  for (auto _ : AEtat)
    for (int i = 0; i < Colonnes * Lignes; ++i)
      EcrireTexteCelluleAvecMarges(C, Cellule(i), 3, 0, Textes()[static_cast<size_t>(i)], FlagsCellule);
}

void CelluleDrawText(benchmark::State& AEtat)
{
  TCanvas& C = Image().Canvas();
  for (auto _ : AEtat)
    for (int i = 0; i < Colonnes * Lignes; ++i) {
      TRect R = Cellule(i);
      R.Inflate(-3, 0);
      C.SetBkMode(TRANSPARENT);
      C.DrawText(Textes()[static_cast<size_t>(i)], R, FlagsCellule | DT_SINGLELINE | DT_NOPREFIX);
    }
}

// Three lines of words for the broken texts.
const std::vector<std::string>& TextesLongs()
{
  static std::vector<std::string> L;
  if (L.empty())
    for (int i = 0; i < Colonnes * Lignes; ++i)
      L.push_back("base " + std::to_string(i) + (i % 3 ? " sauvegardée le lundi" : " de l'élève en cours"));
  return L;
}

TRect CelluleHaute(int i)
{
  return Bounds((i % Colonnes) * LargeurCellule, ((i / Colonnes) % 3) * 3 * HauteurCellule, LargeurCellule, 3 * HauteurCellule);
}

using THorloge = std::chrono::steady_clock;
double Secondes(THorloge::time_point ADebut) { return std::chrono::duration<double>(THorloge::now() - ADebut).count(); }

// Argument: one line (0), one line with the halo (1), broken into words (2).
void TexteDansRect(benchmark::State& AEtat)
{
  TCanvas& C = Image().Canvas();
  const bool LCoupe = AEtat.range(0) == 2;
  TypeOptionsDessinTexte LOptions = LCoupe ? TypeOptionsDessinTexte{} : TypeOptionsDessinTexte{odtUneLigne};
  if (AEtat.range(0) == 1)
    LOptions.Inclure(odtHalo);
  const std::vector<std::string>& LTextes = LCoupe ? TextesLongs() : Textes();
  const auto LCellule = LCoupe ? CelluleHaute : Cellule;
  double LTexte = 0, LDrawText = 0;
  for (auto _ : AEtat) {
    const THorloge::time_point LDebut = THorloge::now();
    for (int i = 0; i < Colonnes * Lignes; ++i)
      DessinerTexteDansRect(C, LCellule(i), LTextes[static_cast<size_t>(i)], atCentre, {}, LOptions, clNone);
    LTexte += Secondes(LDebut);
    AEtat.PauseTiming();
    const THorloge::time_point LDebutDrawText = THorloge::now();
    for (int i = 0; i < Colonnes * Lignes; ++i) {
      TRect R = LCellule(i);
      C.DrawText(LTextes[static_cast<size_t>(i)], R, FlagsDrawText(atCentre, LOptions));
    }
    LDrawText += Secondes(LDebutDrawText);
    AEtat.ResumeTiming();
  }
  AEtat.counters["DrawText_ms"] = LDrawText * 1000 / static_cast<double>(AEtat.iterations());
  AEtat.counters["rapport"] = LDrawText > 0 ? LTexte / LDrawText : 0;
}

void TexteDrawText(benchmark::State& AEtat)
{
  TCanvas& C = Image().Canvas();
  for (auto _ : AEtat)
    for (int i = 0; i < Colonnes * Lignes; ++i) {
      TRect R = Cellule(i);
      C.DrawText(Textes()[static_cast<size_t>(i)], R, FlagsDrawText(atCentre, {odtUneLigne}));
    }
}
}  // namespace

BENCHMARK(CelluleEcrireTexteCellule)->Unit(benchmark::kMillisecond);
BENCHMARK(CelluleDrawText)->Unit(benchmark::kMillisecond);
BENCHMARK(TexteDansRect)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(TexteDrawText)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
