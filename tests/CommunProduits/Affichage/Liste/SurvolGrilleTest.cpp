#include <gtest/gtest.h>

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
