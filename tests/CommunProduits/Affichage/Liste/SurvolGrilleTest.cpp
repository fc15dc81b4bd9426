#include <gtest/gtest.h>

#include <cairo.h>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

// ---- Timers on the headless clock ----------------------------------------------------------------

namespace
{
class SurvolGrilleMinuterie : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    FFiche->Show();
    Colonnes(3, 60, 30);
    (void)Lier();
    Application->ProcessMessages();
  }
  void Attendre(uint64_t AMs)
  {
    AvancerHorlogeFenetres(AMs);
    Application->ProcessMessages();
  }
  // The pointer moved to a point of the grid (client coordinates).
  void Pointer(TPoint APoint) { InjecterSouris(WM_MOUSEMOVE, Grille()->ClientToScreen(APoint)); }
};
}  // namespace

TEST_F(SurvolGrilleMinuterie, LaMarqueSEffaceDans150MsQuandLePointeurSortSeulement)
{
  TVarneListe& G = *Grille();
  Pointer(TPoint{30, 40});
  G.SurveillerSortie();
  ASSERT_TRUE(G.GetSurimpression());
  // Inside, the watch goes on.
  Attendre(400);
  EXPECT_TRUE(G.GetSurimpression());
  EXPECT_TRUE(G.TimerActif(TVarneListe::TimerSortie));
  // Out of the grid, through its right edge and below it.
  for (const TPoint LDehors : {TPoint{G.GetWidth(), 40}, TPoint{30, G.GetHeight() + 5}, TPoint{-1, 10}}) {
    SCOPED_TRACE(testing::Message() << LDehors.X << "," << LDehors.Y);
    Pointer(TPoint{30, 40});
    G.SurveillerSortie();
    Attendre(100);
    Pointer(LDehors);
    Attendre(60);
    EXPECT_FALSE(G.GetSurimpression());
    EXPECT_FALSE(G.TimerActif(TVarneListe::TimerSortie));
  }
}

TEST_F(SurvolGrilleMinuterie, DemarrerUnTimerRepartDeZero)
{
  TVarneListe& G = *Grille();
  Pointer(TPoint{30, 40});
  G.SurveillerSortie();
  Pointer(TPoint{-5, -5});
  Attendre(100);
  // Started again: 150 ms from now, not 50.
  G.SurveillerSortie();
  Attendre(100);
  EXPECT_TRUE(G.GetSurimpression());
  Attendre(60);
  EXPECT_FALSE(G.GetSurimpression());
}

TEST_F(SurvolGrilleMinuterie, LeTimerDeRechercheFinitLaRechercheEtSArrete)
{
  TVarneListe& G = *Grille();
  G.DemarrerTimer(TVarneListe::TimerRecherche, 500);
  EXPECT_TRUE(G.TimerActif(TVarneListe::TimerRecherche));
  Attendre(520);
  EXPECT_FALSE(G.TimerActif(TVarneListe::TimerRecherche));
  EXPECT_TRUE(G.TexteRecherche().empty());
  G.ArreterTimer(TVarneListe::TimerDefilementGlisser);  // never started: nothing
  EXPECT_FALSE(G.TimerActif(TVarneListe::TimerDefilementGlisser));
}

// ---- Marks over the shown image -----------------------------------------------------------------

namespace
{
// The grid's pixels as the window shows them (the form's back buffer).
TColor PixelAffiche(TVarneListe& AGrille, HWND AFenetre, TPoint APoint)
{
  cairo_surface_t* LTampon = TamponFenetre(AFenetre);
  cairo_surface_flush(LTampon);
  const TPoint LFiche = ClientToScreen(AFenetre, TPoint{0, 0});
  const TPoint LEcran = AGrille.ClientToScreen(APoint);
  const uint8_t* LLigne = cairo_image_surface_get_data(LTampon) + (LEcran.Y - LFiche.Y) * cairo_image_surface_get_stride(LTampon);
  const uint32_t p = reinterpret_cast<const uint32_t*>(LLigne)[LEcran.X - LFiche.X];
  return static_cast<TColor>(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
}
}  // namespace

TEST_F(SurvolGrilleMinuterie, LeMarqueurDeTailleVaSurLaFenetreEtLaCopieLEfface)
{
  TGrillePanneauEssai& G = *L->G();
  const TRect LCellule = G.CellRect(1, 4, true);
  struct TCas
  {
    const char* Nom;
    uint8_t Etat;
    int32_t Position;
    TPoint Sonde;
  };
  const TCas LCas[] = {
    {"ligne", 1, LCellule.Top + 5, {LCellule.Left + 7, LCellule.Top + 5}},
    {"colonne", 2, LCellule.Left + 30, {LCellule.Left + 12, LCellule.Top + 3}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const TColor LFond = PixelAffiche(G, FFiche->Handle(), c.Sonde);
    G.SetDimensionnement(c.Etat, 1, c.Position);
    G.DessinerMarqueurTaille();
    EXPECT_TRUE(G.GetSurimpression());
    const TColor LMarque = PixelAffiche(G, FFiche->Handle(), c.Sonde);
    EXPECT_NE(LMarque, LFond);
    if (c.Etat == 1)
      EXPECT_EQ(LMarque, G.CouleurTraitsTitre());
    G.EffacerSurimpression();
    EXPECT_FALSE(G.GetSurimpression());
    EXPECT_EQ(PixelAffiche(G, FFiche->Handle(), c.Sonde), LFond);
  }
  G.SetDimensionnement(0, 0, 0);
}

TEST_F(SurvolGrilleMinuterie, LeDeplacementMontreLaLigneOuLaColonneCopieeALaCible)
{
  TGrillePanneauEssai& G = *L->G();
  const HWND f = FFiche->Handle();
  // Row 2 moved below row 5: its copy is drawn under row 5, veiled; row 2 itself is untouched.
  const TRect LSource = G.CellRect(1, 2, true);
  const TRect LCible = G.CellRect(1, 5, true);
  const TPoint LDansCible{LCible.Left + 3, LCible.Bottom + LSource.Height() / 2};
  const TColor LAvant = PixelAffiche(G, f, LDansCible);
  const TColor LSourceAvant = PixelAffiche(G, f, TPoint{LSource.Left + 3, (LSource.Top + LSource.Bottom) / 2});
  G.SetDeplacement(3, 2, 5);
  G.DessinerMarqueurDeplacement();
  EXPECT_TRUE(G.GetSurimpression());
  EXPECT_NE(PixelAffiche(G, f, LDansCible), LAvant);
  EXPECT_EQ(PixelAffiche(G, f, TPoint{LSource.Left + 3, (LSource.Top + LSource.Bottom) / 2}), LSourceAvant);
  G.EffacerSurimpression();
  EXPECT_EQ(PixelAffiche(G, f, LDansCible), LAvant);

  // Column 1 moved onto column 2: column 2 takes column 1's place, the copy goes right of it.
  const TRect C1 = G.CellRect(1, 3, true), C2 = G.CellRect(2, 3, true);
  const TPoint LFinC2{C2.Right - 2, C2.Top + 3};
  const TColor LFin = PixelAffiche(G, f, LFinC2);
  G.SetDeplacement(4, 1, 2);
  G.DessinerMarqueurDeplacement();
  // The veiled copy now covers the end of column 2.
  EXPECT_NE(PixelAffiche(G, f, LFinC2), LFin);
  EXPECT_EQ(PixelAffiche(G, f, TPoint{C1.Left + C2.Width() - 2, C1.Top + 3}), LFin);
  G.EffacerSurimpression();
  EXPECT_EQ(PixelAffiche(G, f, LFinC2), LFin);
  G.SetDeplacement(0, 0, 0);
}

// ---- The drag auto-scroll step ------------------------------------------------------------------

TEST(DefilementGlisserGrille, UneLigneParPasJusquAuBasPuisPlusRien)
{
  // 30 rows of 20 in 200 pixels: the last data row shows at TopRow 22 or so.
  TGrilleMontee M(3, 31, 80, 20, 250, 200);
  (void)M.Lier();
  TListKltDrawInfo LAxes;
  M->CalculerAxes(LAxes);
  const TPoint LDessous{100, LAxes.ListBoundaryY + 2};
  const int32_t LMax = M->CalcMaxTopLeft(TListCoord::Create(M->ColCount() - 1, M->RowCount() - 1), LAxes).Y;
  ASSERT_GT(LMax, M->FixedRows() + 2);
  int32_t LPas = 0;
  while (M->DefilerVersPointeur(LDessous)) {
    ++LPas;
    EXPECT_EQ(M->TopRow(), M->FixedRows() + LPas);
    ASSERT_LE(LPas, 100);
  }
  EXPECT_EQ(M->TopRow(), LMax);
  // Back up by the band above the data.
  EXPECT_TRUE(M->DefilerVersPointeur(TPoint{100, LAxes.FixedBoundaryY - 2}));
  EXPECT_EQ(M->TopRow(), LMax - 1);
}

TEST(DefilementGlisserGrille, HorsDeLaBandeRienNeBouge)
{
  TGrilleMontee M(3, 31, 80, 20, 250, 200);
  (void)M.Lier();
  TListKltDrawInfo LAxes;
  M->CalculerAxes(LAxes);
  M->DeplacerTopLeft(M->FixedCols(), 5);
  struct TCas
  {
    const char* Nom;
    TPoint Point;
  };
  const TCas LCas[] = {
    {"dans les données", {100, 100}},
    {"au-delà de la barre", {100, LAxes.ListBoundaryY + GetSystemMetrics(SM_CYHSCROLL) + 1}},
    // Every column shows: the left band scrolls no column.
    {"à gauche, colonnes toutes visibles", {LAxes.FixedBoundaryX - 2, 100}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_FALSE(M->DefilerVersPointeur(c.Point));
    EXPECT_EQ(M->TopRow(), 5);
    EXPECT_EQ(M->LeftCol(), M->FixedCols());
  }
}
