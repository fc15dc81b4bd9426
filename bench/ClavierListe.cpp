// The grid's keyboard over 100,000 rows bound to a display table with a grouping row every ten
// rows: PageDown repeated from the top to the bottom, against a plain loop that reads the same
// rows (article, grouping information, height) a page covers; and a typing search over the
// 100,000 cells of the sort column, from its first key (the column's records collected again),
// and a key typed once it runs, against a plain loop comparing the same cells' texts with the
// typed text.
#include <benchmark/benchmark.h>

#include <cctype>
#include <string>

#include "CommunProduits/Xi/XiIndex.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"
#include "bench/MainBanc.h"
#include "tests/CommunProduits/Affichage/Liste/ArbreGrilleEssai.h"

namespace
{
constexpr int32_t Lignes = 100000;

// The headless windows around the grid: its search timer takes one.
struct TFenetresBanc
{
  TFenetresBanc()
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
  }
  ~TFenetresBanc()
  {
    Application->ProcessMessages();
    FinaliserFenetres();
  }
};

struct TClavierBanc : TFenetresBanc
{
  TClavierBanc() : A(Lignes + 1, 3, 1080)
  {
    for (int32_t r = 1; r <= Lignes; r += 10)
      A.Groupe(r, true, {ocDeployable, ocSelectionnable}, 1);
    A.Panneau.ColonneTri = "C2";
    A.M->SetKltOptions({});
  }
  TArbreMonte A;
};

void KeyDownPageSuivante(benchmark::State& AEtat)
{
  TClavierBanc B;
  TVarneListe& G = *B.A.M;
  for (auto _ : AEtat) {
    if (G.GetCurrent().Y > Lignes - 200) {
      AEtat.PauseTiming();
      (void)B.A.Touche(VK_HOME);
      AEtat.ResumeTiming();
    }
    (void)B.A.Touche(VK_NEXT);
    benchmark::DoNotOptimize(G.GetCurrent().Y);
  }
  TListKltDrawInfo LAxes;
  G.CalculerAxes(LAxes);
  AEtat.counters["lignes_par_page"] = G.NombresVisibles(LAxes).Y;
}

// The rows of one page read as the keyboard reads them, without the grid.
void BouclePageSuivante(benchmark::State& AEtat)
{
  TClavierBanc B;
  TVarneListe& G = *B.A.M;
  TListKltDrawInfo LAxes;
  G.CalculerAxes(LAxes);
  const int32_t LPage = G.NombresVisibles(LAxes).Y;
  IInterfaceurListe* I = G.GetInterfaceurListe().get();
  TIndexComparaison_* LOrdre = I->GetClassementTri();
  int32_t LLigne = 1;
  TypeEnsemble<uint32_t> LSelection;
  for (auto _ : AEtat) {
    LLigne = LLigne + LPage > Lignes ? 1 : LLigne + LPage;
    int32_t LTrouvee = -1;
    for (int32_t r = LLigne; r < LLigne + LPage && r <= Lignes && LTrouvee < 0; ++r) {
      TypeInfoCumul LCumul;
      const uint32_t n = LOrdre->NumeroAuRang(r);
      if (G.HauteurLigneDonnees(r) > 0 && (!I->GetInfoCumul(n, LCumul) || LCumul.OptionsCumul.Contient(ocSelectionnable)))
        LTrouvee = r;
    }
    LSelection.Vider();
    (void)LSelection.Inclure(static_cast<uint32_t>(LTrouvee));
    benchmark::DoNotOptimize(LSelection.Count());
  }
}

void RechercheTapee(benchmark::State& AEtat)
{
  TClavierBanc B;
  TVarneListe& G = *B.A.M;
  // From a plain row: the search runs over the rows of its level.
  G.SelectionnerLigneSeule(TListCoord::Create(1, 2));
  for (auto _ : AEtat) {
    G.TerminerRecherche();
    for (char16_t c : std::u16string(u"c2:9")) {
      char16_t k = c;
      G.KeyPress(k);
    }
    benchmark::DoNotOptimize(G.ResultatRecherche().Index);
  }
  AEtat.counters["ligne_trouvee"] = G.ResultatRecherche().Index;
}

// A key typed once the search runs (its cells collected): a digit added, then taken back.
void RechercheTapeeToucheSuivante(benchmark::State& AEtat)
{
  TClavierBanc B;
  TVarneListe& G = *B.A.M;
  G.SelectionnerLigneSeule(TListCoord::Create(1, 2));
  for (char16_t c : std::u16string(u"c2:")) {
    char16_t k = c;
    G.KeyPress(k);
  }
  for (auto _ : AEtat) {
    char16_t k = u'9';
    G.KeyPress(k);
    k = 8;
    G.KeyPress(k);
    benchmark::DoNotOptimize(G.ResultatRecherche().Index);
  }
}

// The same cells' texts read from the column and compared with the typed text, first match kept.
void BoucleRechercheTapee(benchmark::State& AEtat)
{
  TClavierBanc B;
  TVarneListe& G = *B.A.M;
  TAbstractInfoColonne* LColonne = G.ColonneAfficheeParNom("C2");
  TIndexComparaison_* LOrdre = G.GetInterfaceurListe()->GetClassementTri();
  const std::string LTape = "c2:9";
  int32_t LTrouvee = -1;
  for (auto _ : AEtat) {
    LTrouvee = -1;
    for (int32_t r = 1; r <= Lignes; ++r) {
      TListKltDrawState LEtat;
      TypeInfosCell LInfo;
      if (!LColonne->GetInfosCell(LOrdre->NumeroAuRang(r), LEtat, LInfo))
        continue;
      std::string t = LInfo.FTexte.substr(0, LTape.size());
      for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (LTrouvee < 0 && t == LTape)
        LTrouvee = r;
    }
    benchmark::DoNotOptimize(LTrouvee);
  }
  AEtat.counters["ligne_trouvee"] = LTrouvee;
}
}  // namespace

BENCHMARK(KeyDownPageSuivante)->Unit(benchmark::kMicrosecond);
BENCHMARK(BouclePageSuivante)->Unit(benchmark::kMicrosecond);
BENCHMARK(RechercheTapee)->Unit(benchmark::kMillisecond);
BENCHMARK(RechercheTapeeToucheSuivante)->Unit(benchmark::kMillisecond);
BENCHMARK(BoucleRechercheTapee)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
