// Writing the texts of a list page, 10,000 cells, through the toolkit's text functions against
// the canvas's own DrawText that they stand on: what the extra measuring of the cell writer
// (vertical centring of a block, width test of a centred text) and of the placed text
// (its rectangle computed before drawing, the halo's eight extra drawings) costs.
#include <benchmark/benchmark.h>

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

// Argument: with the halo (1) or without (0).
void TexteDansRect(benchmark::State& AEtat)
{
  TCanvas& C = Image().Canvas();
  TypeOptionsDessinTexte LOptions{odtUneLigne};
  if (AEtat.range(0))
    LOptions.Inclure(odtHalo);
  for (auto _ : AEtat)
    for (int i = 0; i < Colonnes * Lignes; ++i)
      DessinerTexteDansRect(C, Cellule(i), Textes()[static_cast<size_t>(i)], atCentre, {}, LOptions, clNone);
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
BENCHMARK(TexteDansRect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TexteDrawText)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
