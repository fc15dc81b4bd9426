// The tree view over 50,000 nodes (500 top-level nodes of 99 children each) in a 1920 x 1080
// form: expanding every branch then repainting, and one frame of a page further down the
// expanded tree, against writing the same visible captions and drawing the same dotted level
// lines with the canvas directly, in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewColonne.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"
#include "bench/MainBanc.h"

namespace
{
constexpr int32_t Branches = 500, FilsParBranche = 99;

struct TArbreBanc
{
  TArbreBanc()
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    Fiche = Creer<TForm>(Application);
    Fiche->SetBounds(0, 0, 1920, 1080);
    Arbre = Creer<TVnTreeviewListe>(Fiche);
    Arbre->SetBounds(0, 0, 1920, 1080);
    Arbre->SetParent(Fiche);
    Arbre->SetShowChildCount(true);
    if (Arbre->DebutMiseAJour()) {
      for (int32_t b = 0; b < Branches; ++b) {
        const uint32_t LBranche = Arbre->AjouterNoeud(0, DefaultTreeNode("Établissement " + std::to_string(b), nullptr));
        Sommets.push_back(LBranche);
        for (int32_t f = 0; f < FilsParBranche; ++f)
          (void)Arbre->AjouterNoeud(LBranche, DefaultTreeNode("Classe " + std::to_string(b) + "." + std::to_string(f), nullptr));
      }
      Arbre->FinMiseAJour();
    }
    Arbre->ColonneArbre()->AjusterLargeur();
    Arbre->Grille()->PeindreImage();
  }
  ~TArbreBanc()
  {
    Fiche->Free();
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  // Through the table's own update block: one refresh and one recount of the rows at its end.
  void Deployer(bool ADeployer)
  {
    TTableAffTreeList* T = Arbre->TableArbre();
    const bool LOuvert = T->DebutMiseAJour();
    for (uint32_t n : Sommets)
      ADeployer ? T->DeployerNoeud(n, false) : T->ReplierNoeud(n, false);
    if (LOuvert)
      (void)T->FinMiseAJour();
  }
  TForm* Fiche = nullptr;
  TVnTreeviewListe* Arbre = nullptr;  // owned by the form
  std::vector<uint32_t> Sommets;
};

// Every branch expanded in one update block, then the grid's image painted; collapsed again,
// untimed, between frames.
void DeploiementCompletPuisRepeinte(benchmark::State& AEtat)
{
  TArbreBanc B;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    B.Deployer(false);
    AEtat.ResumeTiming();
    B.Deployer(true);
    B.Arbre->Grille()->PeindreImage();
    benchmark::DoNotOptimize(B.Arbre->Grille()->ImageHorsEcran().CouleurPixel(10, 30));
  }
  AEtat.counters["lignes"] = B.Arbre->Grille()->RowCount();
}

// The expanded tree, one page further down per frame, repainted with its level lines (argument 1)
// or without them (0), which gives the lines' own cost.
void PageSuivanteRepeinte(benchmark::State& AEtat)
{
  TArbreBanc B;
  B.Arbre->SetShowLines(AEtat.range(0) != 0);
  B.Deployer(true);
  TVarneListe* G = B.Arbre->Grille();
  const int32_t LPage = G->GetHeight() / std::max(1, G->DefaultRowHeight());
  for (auto _ : AEtat) {
    G->SetTopRow(G->TopRow() + LPage > G->RowCount() - 2 * LPage ? 0 : G->TopRow() + LPage);
    G->PeindreImage();
    benchmark::DoNotOptimize(G->ImageHorsEcran().CouleurPixel(10, 30));
  }
  AEtat.counters["lignes_par_page"] = LPage;
  AEtat.counters["lignes"] = G->RowCount();
}

// The same visible captions and the same dotted lines (one vertical line per level, one tick per
// row) written on a canvas directly.
void MemesLibellesEtLignesSurLeCanvas(benchmark::State& AEtat)
{
  TArbreBanc B;
  B.Deployer(true);
  TVarneListe* G = B.Arbre->Grille();
  const int32_t LLargeur = G->GetWidth(), LHauteur = G->GetHeight();
  const int32_t h = G->DefaultRowHeight();
  const int32_t LVisibles = LHauteur / (h + 1);
  const int32_t x1 = B.Arbre->ColonneArbre()->XNiveau(1), x2 = B.Arbre->ColonneArbre()->XNiveau(2);
  TBitmap LImage(LLargeur, LHauteur);
  TCanvas& C = LImage.Canvas();
  C.Font().SetName("Arial");
  C.Font().SetSize(8);
  int32_t LPremiere = 1;
  const int32_t LTotal = Branches * (FilsParBranche + 1);
  for (auto _ : AEtat) {
    LPremiere = LPremiere + 2 * LVisibles > LTotal ? 1 : LPremiere + LVisibles;
    C.Brush().SetStyle(bsSolid);
    C.Brush().SetColor(clWhite);
    C.FillRect(Rect(0, 0, LLargeur, LHauteur));
    for (int32_t r = 0; r < LVisibles; ++r) {
      TypeTreeNode LNoeud;
      (void)B.Arbre->TrouverNoeud(B.Arbre->TableArbre()->GetNumeroDeRang(LPremiere + r), LNoeud);
      const int32_t y = r * (h + 1);
      const int32_t x = LNoeud.Level == 1 ? x1 : x2;
      C.Brush().SetStyle(bsClear);
      DessinerTexte(C, x + 20, y + 1, 400, h - 2, LNoeud.Caption, atGauche, {}, {odtUneLigne, odtSansEllipse}, clNone);
      C.Brush().SetStyle(bsSolid);
      C.Brush().SetColor(clGray);
      for (int32_t i = x + 2; i < x + 10; i += 2)
        C.FillRect(Rect(i, y + h / 2, i + 1, y + h / 2 + 1));
    }
    for (int32_t x : {x1, x2})
      for (int32_t y = 0; y < LHauteur; y += 2)
        C.FillRect(Rect(x, y, x + 1, y + 1));
    benchmark::DoNotOptimize(LImage.CouleurPixel(10, 30));
  }
  AEtat.counters["lignes_visibles"] = LVisibles;
}
}  // namespace

BENCHMARK(DeploiementCompletPuisRepeinte)->Unit(benchmark::kMillisecond);
BENCHMARK(PageSuivanteRepeinte)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(MemesLibellesEtLignesSurLeCanvas)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
