// The sort triangles of the grid's titles, the markers' size, and the pull-back of the top-left
// that keeps the last page of the grid full.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
constexpr TColor Fond = TColor(0x00FF00);

// A title cell of 60 × 30 painted on a bitmap of its own.
struct TTitreEssai
{
  explicit TTitreEssai(TGrilleMontee& AGrille) : Grille(AGrille)
  {
    Image.Canvas().Brush().SetColor(Fond);
    Image.Canvas().FillRect(Rect(0, 0, 60, 30));
    Grille->DefinirCanvasDessin(&Image.Canvas());
  }
  ~TTitreEssai() { Grille->DefinirCanvasDessin(nullptr); }
  TColor Pixel(int x, int y) const { return Image.CouleurPixel(x, y); }
  // The rows the triangle covers in the middle column, top first.
  std::vector<int> LignesCouvertes(int x)
  {
    std::vector<int> v;
    for (int y = 0; y < 30; ++y)
      if (Pixel(x, y) != Fond)
        v.push_back(y);
    return v;
  }
  // How many pixels of a row the triangle covers.
  int Largeur(int y)
  {
    int n = 0;
    for (int x = 0; x < 60; ++x)
      n += Pixel(x, y) != Fond;
    return n;
  }
  TGrilleMontee& Grille;
  TBitmap Image{60, 30};
  const TRect Cellule = Rect(0, 0, 60, 30);
};
}  // namespace

TEST(MarqueursGrille, LaTailleEstImpaireEtLeHautSuitLeBasDeLaCellule)
{
  TGrilleMontee g(3, 10);
  int32_t LHaut = 0;
  const int32_t s = g->TailleMarqueur(Rect(10, 40, 70, 70), LHaut);
  EXPECT_EQ(s % 2, 1);
  const int32_t LChiffre = g->GetCanvas().TextHeight("0");
  EXPECT_LE(std::abs(s - LChiffre * 3 / 4), 1);
  EXPECT_EQ(LHaut, 70 - s * 3 / 4 + 1);
}

TEST(FlechesTriGrille, LeCurseur1EstPleinEtLeCurseur2CreuxEtPlusPetit)
{
  TGrilleMontee g(3, 10);
  int32_t LHaut = 0;
  const int32_t s = g->TailleMarqueur(Rect(0, 0, 60, 30), LHaut);
  int32_t LLargeur1 = 0, LLargeur2 = 0;
  {
    TTitreEssai t(g);
    g->DessinerFlecheTri(t.Cellule, 1);
    // Filled with the title line colour, centred on the cell.
    const std::vector<int> LLignes = t.LignesCouvertes(30);
    ASSERT_FALSE(LLignes.empty());
    EXPECT_EQ(t.Pixel(30, LLignes.back() - 1), g->CouleurTraitsTitre());
    LLargeur1 = t.Largeur(LLignes.back() - 1);
    // Nothing is drawn above the marker's top.
    EXPECT_GE(LLignes.front(), LHaut);
  }
  {
    TTitreEssai t(g);
    g->DessinerFlecheTri(t.Cellule, 2);
    const std::vector<int> LLignes = t.LignesCouvertes(30);
    ASSERT_FALSE(LLignes.empty());
    // Outlined in the title line colour, white inside.
    EXPECT_EQ(t.Pixel(30, LLignes.back() - 1), clWhite);
    LLargeur2 = t.Largeur(LLignes.back() - 1);
  }
  EXPECT_LT(LLargeur2, LLargeur1);
  EXPECT_GT(s, 2);
}

TEST(FlechesTriGrille, LaPointeSuitLeSensDeLInterfaceDeSonCurseur)
{
  TGrilleMontee g(3, 10);
  // The rows of the triangle, widest last when it points up, first when it points down.
  auto LSens = [&](int32_t ACurseur) {
    TTitreEssai t(g);
    g->DessinerFlecheTri(t.Cellule, ACurseur);
    const std::vector<int> LLignes = t.LignesCouvertes(30);
    EXPECT_GE(LLignes.size(), 2u);
    if (LLignes.size() < 2)
      return 0;
    return t.Largeur(LLignes.back()) > t.Largeur(LLignes.front()) ? 1 : -1;
  };
  // Without an interface both point up (ascending).
  EXPECT_EQ(LSens(1), 1);
  EXPECT_EQ(LSens(2), 1);
  (void)g.Lier();
  g.Interfaceur->SensTri = {-1, 1};
  EXPECT_EQ(LSens(1), -1);
  EXPECT_EQ(LSens(2), 1);
  g.Interfaceur->SensTri = {1, -1};
  EXPECT_EQ(LSens(1), 1);
  EXPECT_EQ(LSens(2), -1);
  // Another cursor number draws nothing.
  TTitreEssai t(g);
  g->DessinerFlecheTri(t.Cellule, 3);
  EXPECT_TRUE(t.LignesCouvertes(30).empty());
}

TEST(TopLeftGrille, LeHautGaucheReculeJusquALaDernierePagePleine)
{
  // 3 columns of 80 beside the fixed one, rows of 20 under a title of 30, in 400 × 200.
  struct TCas
  {
    const char* Nom;
    int32_t Colonnes, Lignes, LeftCol, TopRow, LeftAttendu, TopAttendu;
  };
  const TCas LCas[] = {
    {"tout tient : retour au début", 4, 5, 3, 3, 1, 1},     {"au-delà de la dernière page", 4, 40, 1, 39, 1, 32},
    {"dans la dernière page pleine", 4, 40, 1, 32, 1, 32},  {"avant la dernière page", 4, 40, 1, 20, 1, 20},
    {"dans une dernière page courte", 4, 40, 1, 34, 1, 32}, {"colonnes au-delà de la fin", 10, 40, 9, 1, 7, 1},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TGrilleMontee g(c.Colonnes, c.Lignes);
    g->DeplacerTopLeft(c.LeftCol, c.TopRow);
    TListKltDrawInfo LAxes;
    g->CalculerAxes(LAxes);
    g->LimiterTopLeft(LAxes);
    EXPECT_EQ(g->LeftCol(), c.LeftAttendu);
    EXPECT_EQ(g->TopRow(), c.TopAttendu);
  }
}
