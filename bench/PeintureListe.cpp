// A full page of the list grid painted into its off-screen image: 40 rows of 12 columns, text,
// number and glyph cells, through the paint by zones (meta information, lines, cell painters),
// against drawing the same texts and glyphs with the canvas directly on a bitmap of the same
// size.
#include <benchmark/benchmark.h>

#include <string>

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "bench/MainBanc.h"

namespace
{
constexpr int32_t Lignes = 40, Colonnes = 12, HauteurLigne = 20, Largeur = 80;
constexpr TypeCodeChar Etoile = 0xEA42;

std::string TexteCellule(int32_t ACol, int32_t ARow) { return "Élève " + std::to_string(ARow * Colonnes + ACol); }
std::string NombreCellule(int32_t ACol, int32_t ARow) { return std::to_string(ARow % 20) + ",5"; }

// Each cell drawn by its descriptor, as a screen without data interface draws it.
class TColonneBanc : public TInfoColonne
{
  VN_CLASSE(TColonneBanc, TInfoColonne)
public:
  TColonneBanc() = default;
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override
  {
    TVarneListe& G = *GetKltStringList();
    const int32_t LGenre = ACol % 3;
    if (LGenre == 0)
      G.DrawStdCell(ARect, TexteCellule(ACol, ARow), AState);
    else if (LGenre == 1)
      G.DrawStdCell(ARect, NombreCellule(ACol, ARow), AState, taRightJustify);
    else
      G.DrawGlyvoFontCell(ARect, TypeInfoChar::CreateBasic(Etoile, 0x0080FF, efsNormal, rGrand), AState, taCenter, taVerticalCenter, "",
                          taLeftJustify, {}, clNone, bsSolid);
  }
};

struct TGrilleBanc
{
  TGrilleBanc()
  {
    for (int i = 0; i < Colonnes; ++i) {
      auto* c = Creer<TColonneBanc>();
      c->CreateNom("C" + std::to_string(i), Largeur, "");
      c->Autorisee = true;
      (void)G->AjouterColonne(c);
    }
    G->SetFixedCols(1);
    G->SetDefaultRowHeight(HauteurLigne);
    G->SetRowCount(Lignes + 1);
    G->SetBounds(0, 0, Colonnes * (Largeur + 1), (Lignes + 1) * (HauteurLigne + 1));
  }
  TObjetPossede<TVarneListe> G = CreerPossede<TVarneListe>();
};

void PagePeinteParZones(benchmark::State& AEtat)
{
  TGrilleBanc B;
  for (auto _ : AEtat) {
    B.G->PeindreImage();
    benchmark::DoNotOptimize(B.G->ImageHorsEcran().CouleurPixel(10, 30));
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * Lignes * Colonnes);
}

// The same texts and glyphs, each cell filled and written straight on a canvas.
void MemesTextesSurLeCanvas(benchmark::State& AEtat)
{
  TBitmap LImage(Colonnes * (Largeur + 1), (Lignes + 1) * (HauteurLigne + 1));
  TCanvas& C = LImage.Canvas();
  C.Font().SetName("Arial");
  C.Font().SetSize(9);
  const TypeInfoChar LEtoile = TypeInfoChar::CreateBasic(Etoile, 0x0080FF, efsNormal, rGrand);
  for (auto _ : AEtat) {
    for (int32_t r = 1; r <= Lignes; ++r)
      for (int32_t c = 0; c < Colonnes; ++c) {
        const TRect R = Bounds(c * (Largeur + 1), r * (HauteurLigne + 1), Largeur, HauteurLigne);
        C.Brush().SetStyle(bsSolid);
        C.Brush().SetColor(clWhite);
        C.FillRect(R);
        C.Brush().SetStyle(bsClear);
        if (c % 3 == 2)
          DessinerInfoChar(C, Rect(R.Left + 30, R.Top + 1, R.Left + 48, R.Bottom - 1), LEtoile, taLeftJustify, taAlignTop, clWhite);
        else
          DessinerTexte(C, R.Left + 4, R.Top + 3, Largeur - 8, HauteurLigne - 4, c % 3 ? NombreCellule(c, r) : TexteCellule(c, r),
                        c % 3 ? atDroite : atGauche, {}, {odtUneLigne, odtSansEllipse}, clNone);
      }
    benchmark::DoNotOptimize(LImage.CouleurPixel(10, 30));
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * Lignes * Colonnes);
}
}  // namespace

BENCHMARK(PagePeinteParZones)->Unit(benchmark::kMillisecond);
BENCHMARK(MemesTextesSurLeCanvas)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
