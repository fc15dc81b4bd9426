// The list grid's geometry over 100,000 rows, one in three hidden: the drawing axes laid over
// every row (a client as tall as the rows), and the rectangle of the last cell, each against a
// plain loop over the same row heights that does the same sum.
#include <benchmark/benchmark.h>

#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "bench/MainBanc.h"

namespace
{
constexpr int32_t Lignes = 100000, HauteurLigne = 20;

class TColonneBanc : public TInfoColonne
{
  VN_CLASSE(TColonneBanc, TInfoColonne)
public:
  explicit TColonneBanc(const std::string& ANom) : TInfoColonne(ANom, 80, "") { Autorisee = true; }
};

// The heights as the grid holds them: a title row, then rows of 20 with every third one hidden.
std::vector<int32_t> Hauteurs()
{
  std::vector<int32_t> L(static_cast<size_t>(Lignes) + 1, HauteurLigne);
  for (size_t r = 1; r < L.size(); ++r)
    if (r % 3 == 0)
      L[r] = 0;
  return L;
}

int32_t HauteurTotale(const std::vector<int32_t>& AHauteurs)
{
  int32_t y = 0;
  for (int32_t h : AHauteurs)
    if (h > 0)
      y += h + 1;
  return y;
}

struct TGrilleBanc
{
  TGrilleBanc()
  {
    for (int i = 1; i <= 5; ++i)
      (void)G->AjouterColonne(Creer<TColonneBanc>("C" + std::to_string(i)));
    G->SetFixedCols(1);
    G->SetDefaultRowHeight(HauteurLigne);
    G->SetRowCount(Lignes + 1);
    const std::vector<int32_t> LHauteurs = Hauteurs();
    G->DebutMiseAJourGrille();
    for (int32_t r = 0; r < static_cast<int32_t>(LHauteurs.size()); ++r)
      G->SetRowHeights(r, LHauteurs[static_cast<size_t>(r)]);
    G->FinMiseAJourGrille();
    G->SetBounds(0, 0, 500, HauteurTotale(LHauteurs));
  }
  TObjetPossede<TVarneListe> G = CreerPossede<TVarneListe>();
};

void CalcDrawInfo(benchmark::State& AEtat)
{
  TGrilleBanc B;
  TListKltDrawInfo LInfo;
  for (auto _ : AEtat) {
    B.G->CalcDrawInfo(LInfo, B.G->GetWidth(), B.G->GetHeight(), 0);
    benchmark::DoNotOptimize(LInfo.ListBoundaryY);
  }
  if (LInfo.GetIndexRow(plTopFixedCenter, vComplete) != Lignes)
    AEtat.SkipWithError("les lignes ne sont pas toutes disposées");
}

void CellRect(benchmark::State& AEtat)
{
  TGrilleBanc B;
  TRect LRect;
  for (auto _ : AEtat) {
    LRect = B.G->CellRect(2, Lignes);
    benchmark::DoNotOptimize(LRect);
  }
  if (LRect.Bottom != HauteurTotale(Hauteurs()) - 1)
    AEtat.SkipWithError("rectangle inattendu");
}

// The same row walk with nothing around it: the heights in an array, summed with their lines.
void BouclePlate(benchmark::State& AEtat)
{
  const std::vector<int32_t> LHauteurs = Hauteurs();
  for (auto _ : AEtat) {
    int32_t y = 0, LDerniere = -1;
    for (int32_t r = 0; r < static_cast<int32_t>(LHauteurs.size()); ++r) {
      const int32_t h = LHauteurs[static_cast<size_t>(r)];
      if (h > 0)
        y += h + 1;
      LDerniere = r;
    }
    benchmark::DoNotOptimize(y);
    benchmark::DoNotOptimize(LDerniere);
  }
}
}  // namespace

BENCHMARK(CalcDrawInfo)->Unit(benchmark::kMicrosecond);
BENCHMARK(CellRect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BouclePlate)->Unit(benchmark::kMicrosecond);
VN_BANC_MAIN();
