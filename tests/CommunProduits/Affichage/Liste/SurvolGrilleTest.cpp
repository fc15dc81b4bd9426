/*
 * Checks what the list grid shows over its cells: hover veils, sizing and moving marks, search
 * tags and notices, together with the scrolling of a drag. Most tests read a pixel before a mark
 * is drawn, while it shows and after it is erased, and expect the first colour back at the end.
 * Timers run on a test clock, which moves when a test advances it, and they act once the messages
 * are processed. The last tests build a window in a fixed state and compare it with stored
 * captures.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <cairo.h>

#include <optional>
#include <string>

#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "tests/Commun/InstanciateursServicesEssai.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/CommunProduits/Affichage/Liste/ArbreGrilleEssai.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"
#include "tests/Commun/HorlogeEssai.h"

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
    // Messages left by showing the window and filling the list are handled here, so that they do
    // not mix with those of the test.
    Application->ProcessMessages();
  }
  // Two steps are needed: moving the clock makes the timers due, and processing the messages lets
  // them act.
  void Attendre(int64_t AMs)
  {
    FHorloge.Avancer(AMs);
    Application->ProcessMessages();
  }
  // Built with the fixture, so the timers started during SetUp already follow this clock.
  THorlogeEssai FHorloge;
  // The pointer moved to a point of the grid (client coordinates), the move handled at once:
  // the hover it shows starts its leave watch now, not when the clock is next advanced.
  void Pointer(TPoint APoint)
  {
    // The injected move takes screen coordinates, hence the conversion from the grid's own.
    InjecterSouris(WM_MOUSEMOVE, Grille()->ClientToScreen(APoint));
    Application->ProcessMessages();
  }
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
  // 400 ms cover more than two periods of 150 ms, so the watch has looked at the pointer more than
  // once and let the mark stay.
  EXPECT_TRUE(G.GetSurimpression());
  EXPECT_TRUE(G.TimerActif(TVarneListe::TimerSortie));
  // Out of the grid, through its right edge and below it.
  for (const TPoint LDehors : {TPoint{G.GetWidth(), 40}, TPoint{30, G.GetHeight() + 5}, TPoint{-1, 10}}) {
    SCOPED_TRACE(testing::Message() << LDehors.X << "," << LDehors.Y);
    Pointer(TPoint{30, 40});
    G.SurveillerSortie();
    // 100 ms pass with the pointer inside and 60 more after it has left. The 160 ms in all go past
    // the 150 ms check, which then finds the pointer outside.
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
  // Uses up 100 of the first 150 ms, so that a watch that was not started again would end 50 ms
  // later.
  Attendre(100);
  // Started again: 150 ms from now, not 50.
  G.SurveillerSortie();
  // 200 ms after the first start but 100 after the second, so the mark is still there. The next 60
  // ms bring the second count to 160 and erase it.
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
  // 20 ms beyond the 500 of the timer, enough for it to fire once. It must stop itself then and
  // leave no search text behind.
  Attendre(520);
  EXPECT_FALSE(G.TimerActif(TVarneListe::TimerRecherche));
  EXPECT_TRUE(G.TexteRecherche().empty());
  G.ArreterTimer(TVarneListe::TimerDefilementGlisser);  // never started: nothing
  EXPECT_FALSE(G.TimerActif(TVarneListe::TimerDefilementGlisser));
}

// ---- Marks over the shown image -----------------------------------------------------------------

TEST_F(SurvolGrilleMinuterie, LeMarqueurDeTailleVaSurLaFenetreEtLaCopieLEfface)
{
  TGrillePanneauEssai& G = *L->G();
  const TRect LCellule = G.CellRect(1, 4, true);
  // Sonde is a point that the mark covers; the same point is read before, during and after the
  // gesture.
  struct TCas
  {
    const char* Nom;
    uint8_t Etat;
    int32_t Position;
    TPoint Sonde;
  };
  // State 1 sizes a row, so its position is a y; state 2 sizes a column, so its position is an x.
  // The column probe is at Left + 12 and the position at Left + 30: the mark is expected 18 pixels
  // inside the sized column, not just on its edge.
  const TCas LCas[] = {
    {"ligne", 1, LCellule.Top + 5, {LCellule.Left + 7, LCellule.Top + 5}},
    {"colonne", 2, LCellule.Left + 30, {LCellule.Left + 12, LCellule.Top + 3}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The colour before the mark serves twice: the mark must differ from it, and erasing must
    // bring it back.
    const TColor LFond = PixelAffiche(G, FFiche->Handle(), c.Sonde);
    G.SetDimensionnement(c.Etat, 1, c.Position);
    G.DessinerMarqueurTaille();
    EXPECT_TRUE(G.GetSurimpression());
    const TColor LMarque = PixelAffiche(G, FFiche->Handle(), c.Sonde);
    EXPECT_NE(LMarque, LFond);
    if (c.Etat == 1) {
      // A row mark has the colour of the title lines at the probe. For a column the test asks only
      // for a change.
      EXPECT_EQ(LMarque, G.CouleurTraitsTitre());
    }
    // A paint of the whole grid while the gesture lasts (an expose, a late paint) keeps it.
    G.Invalidate();
    Application->ProcessMessages();
    // The mark is now part of the image just painted, so it no longer counts as an overlay
    // although it still shows.
    EXPECT_FALSE(G.GetSurimpression()) << "the image was painted again";
    EXPECT_EQ(PixelAffiche(G, FFiche->Handle(), c.Sonde), LMarque);
    // The hover's erasing leaves it too; the end of the gesture takes it away.
    G.EffacerSurimpression();
    EXPECT_EQ(PixelAffiche(G, FFiche->Handle(), c.Sonde), LMarque);
    G.EffacerMarqueInteraction();
    EXPECT_FALSE(G.GetSurimpression());
    EXPECT_EQ(G.MarqueInteraction().Genre, TVarneListe::TMarqueInteraction::miAucune);
    EXPECT_EQ(PixelAffiche(G, FFiche->Handle(), c.Sonde), LFond);
  }
  // A gesture the grid left without its release: the kept mark shows no more at the next paint.
  const TColor LFond = PixelAffiche(G, FFiche->Handle(), LCas[1].Sonde);
  G.SetDimensionnement(LCas[1].Etat, 1, LCas[1].Position);
  G.DessinerMarqueurTaille();
  // Goes back to the idle state without calling EffacerMarqueInteraction, so the kept mark
  // outlives its gesture until the next paint drops it.
  G.SetDimensionnement(0, 0, 0);
  G.Invalidate();
  Application->ProcessMessages();
  EXPECT_EQ(PixelAffiche(G, FFiche->Handle(), LCas[1].Sonde), LFond);
}

namespace
{
// Records each call of the grid's column-sizing drawing event and marks the window where asked.
struct TDessinTailleEspion
{
  int32_t Appels = 0, Colonne = -1;
  TRect Rect{};
  void Dessiner(TCanvas& ACanvas, int32_t ACol, const TRect& ARect)
  {
    ++Appels;
    Colonne = ACol;
    Rect = ARect;
    ACanvas.Brush().SetColor(clLime);
    // A small patch in the bottom right corner of the rectangle received. Right and Bottom are
    // excluded, so it covers x from Right - 2 to Right - 1 and y from Bottom - 6 to Bottom - 3.
    ACanvas.FillRect(TRect{ARect.Right - 2, ARect.Bottom - 6, ARect.Right, ARect.Bottom - 2});
  }
};
}  // namespace

TEST_F(SurvolGrilleMinuterie, LaTailleDUneColonneSeDessineAussiParSonHoteEtPasCelleDUneLigne)
{
  TGrillePanneauEssai& G = *L->G();
  const TRect LCellule = G.CellRect(1, 4, true);
  TDessinTailleEspion LEspion;
  G.SurDessinerTailleColonne = TVarneListe::TDessinTailleColonne(&LEspion, &TDessinTailleEspion::Dessiner);
  G.SetDimensionnement(1, 1, LCellule.Top + 5);
  G.DessinerMarqueurTaille();
  EXPECT_EQ(LEspion.Appels, 0) << "a row sizing is the grid's own";
  // Ends the row gesture first, so that the column gesture starts with no mark kept.
  G.EffacerMarqueInteraction();

  const int32_t LPosition = LCellule.Left + 30;
  G.SetDimensionnement(2, 1, LPosition);
  G.DessinerMarqueurTaille();
  ASSERT_EQ(LEspion.Appels, 1);
  EXPECT_EQ(LEspion.Colonne, 1);
  TListKltDrawInfo LAxes;
  G.CalculerAxes(LAxes);
  // The host receives the whole height from the top of the titles to the end of the data, and the
  // width the column would have if released at the pointer.
  EXPECT_EQ(LEspion.Rect, (TRect{G.CellRect(1, 0).Left, 0, LPosition, LAxes.ListBoundaryY}));
  // What the host drew shows over the image with the grid's own mark.
  EXPECT_EQ(PixelAffiche(G, FFiche->Handle(), {LPosition - 1, LAxes.ListBoundaryY - 4}), clLime);
  G.EffacerMarqueInteraction();
  // The event refers to LEspion, a local of this test, while the grid lives until TearDown;
  // without this line it would keep a dead address.
  G.SurDessinerTailleColonne = nullptr;
}

TEST_F(SurvolGrilleMinuterie, LaBoiteDeMiseEnPageDesColonnesSeDonneEtSeRetire)
{
  // Null is both the starting value and the way to take the box away again.
  EXPECT_EQ(L->GetListeParametrable(), nullptr);
  L->SetListeParametrable(FFiche);
  EXPECT_EQ(L->GetListeParametrable(), FFiche);
  L->SetListeParametrable(nullptr);
  EXPECT_EQ(L->GetListeParametrable(), nullptr);
}

TEST_F(SurvolGrilleMinuterie, LeDeplacementMontreLaLigneOuLaColonneCopieeALaCible)
{
  TGrillePanneauEssai& G = *L->G();
  const HWND f = FFiche->Handle();
  // Row 2 moved below row 5: its copy is drawn under row 5, veiled; row 2 itself is untouched.
  const TRect LSource = G.CellRect(1, 2, true);
  const TRect LCible = G.CellRect(1, 5, true);
  // The copy starts at the bottom of row 5, so half a source row further down is the middle of the
  // copy.
  const TPoint LDansCible{LCible.Left + 3, LCible.Bottom + LSource.Height() / 2};
  const TColor LAvant = PixelAffiche(G, f, LDansCible);
  // Read at the middle of row 2, to show later that the copy leaves the moved row as it was.
  const TColor LSourceAvant = PixelAffiche(G, f, TPoint{LSource.Left + 3, (LSource.Top + LSource.Bottom) / 2});
  // State 3 moves a row and state 4, used below, moves a column; the source and the target follow.
  G.SetDeplacement(3, 2, 5);
  G.DessinerMarqueurDeplacement();
  EXPECT_TRUE(G.GetSurimpression());
  const TColor LCopie = PixelAffiche(G, f, LDansCible);
  EXPECT_NE(LCopie, LAvant);
  EXPECT_EQ(PixelAffiche(G, f, TPoint{LSource.Left + 3, (LSource.Top + LSource.Bottom) / 2}), LSourceAvant);
  // Painted again while the move lasts, the grid shows the copy as before.
  G.Invalidate();
  Application->ProcessMessages();
  EXPECT_EQ(PixelAffiche(G, f, LDansCible), LCopie);
  G.EffacerMarqueInteraction();
  EXPECT_EQ(PixelAffiche(G, f, LDansCible), LAvant);

  // Column 1 moved onto column 2: column 2 takes column 1's place, the copy goes right of it.
  const TRect C1 = G.CellRect(1, 3, true), C2 = G.CellRect(2, 3, true);
  // 2 pixels before the right end of column 2, a place to recognise again once the column is drawn
  // elsewhere.
  const TPoint LFinC2{C2.Right - 2, C2.Top + 3};
  const TColor LFin = PixelAffiche(G, f, LFinC2);
  G.SetDeplacement(4, 1, 2);
  G.DessinerMarqueurDeplacement();
  // The veiled copy now covers the end of column 2.
  EXPECT_NE(PixelAffiche(G, f, LFinC2), LFin);
  // Column 2 is now drawn from the left of column 1, so its end is at C1.Left plus its own width.
  // Taking the same 2 pixels off gives the point that matches LFinC2, with the same colour.
  EXPECT_EQ(PixelAffiche(G, f, TPoint{C1.Left + C2.Width() - 2, C1.Top + 3}), LFin);
  G.EffacerMarqueInteraction();
  EXPECT_EQ(PixelAffiche(G, f, LFinC2), LFin);
  // Leaves the moving state, which erasing the mark is not relied on to do.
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
  // 2 pixels below the data, inside the band where a drag scrolls down.
  const TPoint LDessous{100, LAxes.ListBoundaryY + 2};
  const int32_t LMax = M->CalcMaxTopLeft(TListCoord::Create(M->ColCount() - 1, M->RowCount() - 1), LAxes).Y;
  // Guarantees several rows to scroll; with fewer the loop below could end at once and prove
  // little.
  ASSERT_GT(LMax, M->FixedRows() + 2);
  int32_t LPas = 0;
  // The call returns false when nothing more can move, and that ends the loop. The limit of 100
  // steps stops the test if that answer does not come.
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
  // Starts at row 5, away from both ends, so that a step up or down would be seen.
  M->DeplacerTopLeft(M->FixedCols(), 5);
  struct TCas
  {
    const char* Nom;
    TPoint Point;
  };
  // The second point is 1 pixel beyond the height of a scroll bar below the data, the limit past
  // which the band no longer scrolls.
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

// ---- Hover feedback ------------------------------------------------------------------------------

namespace
{
// Shows a painted list of 4 columns and offers helpers that hover a cell and read back the colour
// on screen.
class SurvolGrille : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    FFiche->Show();
    Colonnes(4, 70, 12);
    (void)Lier();
    Peindre();
  }
  // The cells painted again and shown, with no overlay left.
  void Peindre()
  {
    // Invalidate only asks for a paint. The messages must be processed and the window updated
    // before a pixel can be read.
    Grille()->Invalidate();
    Application->ProcessMessages();
    UpdateWindow(FFiche->Handle());
  }
  // The middle of a cell stays clear of its borders, which react to the pointer as sizing handles.
  TPoint Centre(int32_t ACol, int32_t ARow)
  {
    const TRect r = Grille()->CellRect(ACol, ARow, true);
    return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  TColor Pixel(TPoint APoint) { return PixelAffiche(*Grille(), FFiche->Handle(), APoint); }
  // Calls the hover tracking directly, without moving the real pointer, so no mouse message is
  // involved.
  void Survoler(TPoint APoint, TShiftState AShift = {}) { Grille()->SuivreSurvol(AShift, APoint.X, APoint.Y, cCentral); }
};
}  // namespace

TEST_F(SurvolGrille, LeVoileSuitLeGenreDeSelectionEtLaCopieLEfface)
{
  TVarneListe& G = *Grille();
  struct TCas
  {
    const char* Nom;
    bool Cellules;
    bool VoisineVoilee;  // the next cell of the row
  };
  // The veil covers what a click would select: the whole row, neighbour included, or the cell
  // alone with goCellSelect.
  const TCas LCas[] = {{"lignes", false, true}, {"cellules", true, false}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TListOptions o = G.GetOptions();
    if (c.Cellules)
      o.Inclure(goCellSelect);
    else
      o.Exclure(goCellSelect);
    G.SetOptions(o);
    Peindre();
    const TPoint LCellule = Centre(2, 4), LVoisine = Centre(3, 4), LAutreLigne = Centre(2, 7);
    // Three starting colours: the hovered cell, its neighbour in the row and a cell of another
    // row, which must not change in either case.
    const TColor a = Pixel(LCellule), b = Pixel(LVoisine), d = Pixel(LAutreLigne);
    Survoler(LCellule);
    EXPECT_NE(G.DrapeauxSurvol() & TVarneListe::SurvolVoile, 0);
    EXPECT_TRUE(G.GetSurimpression());
    EXPECT_TRUE(G.TimerActif(TVarneListe::TimerSortie));
    EXPECT_NE(Pixel(LCellule), a);
    EXPECT_EQ(Pixel(LVoisine) != b, c.VoisineVoilee);
    EXPECT_EQ(Pixel(LAutreLigne), d);
    // A move inside the same cell draws nothing again.
    const int32_t n = G.NombrePresentations();
    Survoler(TPoint{LCellule.X + 2, LCellule.Y + 1});
    EXPECT_EQ(G.NombrePresentations(), n);
    G.EffacerSurimpression();
    EXPECT_FALSE(G.GetSurimpression());
    EXPECT_EQ(Pixel(LCellule), a);
    EXPECT_EQ(Pixel(LVoisine), b);
    // Makes the grid forget the hovered cell. Both cases use the same cell, and the second would
    // otherwise pass for a move inside it and draw nothing.
    G.ReinitialiserSurvol();
  }
}

TEST_F(SurvolGrille, RienNeSeMontreBoutonEnfonceOuHorsDeLaGrille)
{
  TVarneListe& G = *Grille();
  const TPoint p = Centre(2, 4);
  const TColor a = Pixel(p);
  // A held button means a gesture is under way, so no veil may appear, whichever button it is.
  for (const TShiftState s : {TShiftState{ssLeft}, TShiftState{ssRight}, TShiftState{ssMiddle}}) {
    Survoler(p, s);
    EXPECT_FALSE(G.GetSurimpression());
    EXPECT_EQ(Pixel(p), a);
  }
  // The pointer beyond the grid never starts the leave watch again.
  G.SuivreSurvol({}, G.GetWidth() + 3, p.Y, cCentral);
  EXPECT_FALSE(G.TimerActif(TVarneListe::TimerSortie));
  EXPECT_EQ(G.DrapeauxSurvol(), 0);
}

TEST_F(SurvolGrille, UneCelluleFusionneeEstUneSeuleCible)
{
  TVarneListe& G = *Grille();
  TListOptions o = G.GetOptions();
  o.Inclure(goCellSelect);
  G.SetOptions(o);
  G.SetFusionCellules(true);
  // Row 4's cell of column 2 spans columns 2 and 3.
  uint32_t LArticle = 0;
  // Fusions are stored by record and not by row, so the record shown in row 4 must be found first.
  ASSERT_TRUE(G.ArticleDeLigne(4, LArticle, false));
  // 2 is the number of columns the cell covers, itself included.
  static_cast<TColonneDonneesEssai*>(G.ColonneAffichee(2))->Fusions[LArticle] = 2;
  Peindre();
  Survoler(Centre(2, 4));
  EXPECT_EQ(G.CelluleSurvolee(), TListCoord::Create(2, 4));
  const int32_t n = G.NombrePresentations();
  // Over the second column of the span: the same target, nothing drawn again.
  Survoler(Centre(3, 4));
  EXPECT_EQ(G.CelluleSurvolee(), TListCoord::Create(2, 4));
  EXPECT_EQ(G.NombrePresentations(), n);
  // Row 5 has no merged cell, so column 3 is a target of its own there and the veil is drawn
  // again.
  Survoler(Centre(3, 5));
  EXPECT_EQ(G.CelluleSurvolee(), TListCoord::Create(3, 5));
  EXPECT_GT(G.NombrePresentations(), n);
}

TEST_F(SurvolGrille, UneBordureEffaceLeVoileEtGardeLeCurseurDeTaille)
{
  TVarneListe& G = *Grille();
  TListOptions o = G.GetOptions();
  o.Inclure(goColSizing);
  G.SetOptions(o);
  const TPoint p = Centre(2, 4);
  // Goes through the real mouse handler, because the cursor and the border state are set there as
  // well as the veil.
  G.MouseMove({}, p.X, p.Y);
  ASSERT_TRUE(G.GetSurimpression());
  // The right edge of the cell, which is also the border by which column 2 is sized.
  const int32_t LBord = G.CellRect(2, 4, true).Right;
  // Column borders size from the titles.
  G.MouseMove({}, LBord, Centre(2, 0).Y);
  EXPECT_EQ(G.EtatSurvolSouris(), TVarneListe::RedimColonne);
  EXPECT_FALSE(G.GetSurimpression());
  EXPECT_EQ(G.GetCursor(), crHSplit);
}

TEST_F(SurvolGrille, UnTitreTriableEstVoileSaufSiUnClicNeChangeraitRien)
{
  TVarneListe& G = *Grille();
  struct TCas
  {
    const char* Nom;
    int32_t Tris;
    const char* ColonneTri;
    bool AvecInterface;
    bool Voile;
  };
  // A title is veiled when a click on it would change something. With one sort already on that
  // column and no interface, a click changes nothing, so no veil shows; another column, a second
  // sort or an interface makes the click useful. With no sort allowed the title is never veiled.
  const TCas LCas[] = {
    {"aucun curseur", 0, "", true, false},
    {"un curseur sur la colonne, sans interface", 1, "C3", false, false},
    {"un curseur sur la colonne, avec interface", 1, "C3", true, true},
    {"un curseur sur une autre colonne, sans interface", 1, "C4", false, true},
    {"deux curseurs, sans interface", 2, "C3", false, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Forces the number of sorts the list reports; the end of the test puts -1 back to drop the
    // forced value.
    L->NombreTrisEssai = c.Tris;
    L->SetNomColonneTri(1, c.ColonneTri);
    if (c.AvecInterface)
      L->SetInterfaceurListe(Garde);
    else
      L->SetInterfaceurListe(IPtr<IInterfaceurListe>());
    Peindre();
    const TPoint LTitre = Centre(2, 0);
    const TColor a = Pixel(TPoint{LTitre.X - 15, LTitre.Y});
    Survoler(LTitre);
    EXPECT_EQ(G.GetSurimpression(), c.Voile);
    EXPECT_EQ(Pixel(TPoint{LTitre.X - 15, LTitre.Y}) != a, c.Voile);
    G.EffacerSurimpression();
    G.ReinitialiserSurvol();
  }
  L->NombreTrisEssai = -1;
  // Gives the fixture's interface back, since the last case ran without one.
  L->SetInterfaceurListe(Garde);
}

TEST_F(SurvolGrille, LaZoneDeCreationSeFonceAvecLaModification)
{
  TVarneListe& G = *Grille();
  struct TCas
  {
    const char* Nom;
    TKltOptions Options;
    bool Foncee;
  };
  const TCas LCas[] = {
    {"création et modification", TKltOptions{AvecCreation, AvecModification}, true},
    {"création seule", TKltOptions{AvecCreation}, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    L->SetKltOptions(c.Options);
    // The creation row depends on the options, so the layout is computed again before the row is
    // looked for.
    L->Reorganiser();
    Peindre();
    // The creation row is the last of the fixed rows, just above the data.
    const int32_t LCreation = G.FixedRows() - 1;
    ASSERT_TRUE(G.EstLigneCreation(TListCoord::Create(2, LCreation)));
    const TPoint p = Centre(2, LCreation);
    Survoler(p);
    EXPECT_TRUE(G.GetSurimpression());
    // The zone reacts to the hover in both cases, but it takes exactly the dark colour only when
    // modification is allowed too.
    EXPECT_EQ(Pixel(p) == G.GetJeuCouleurs().CouleurFoncee, c.Foncee);
    G.EffacerSurimpression();
    G.ReinitialiserSurvol();
  }
}

TEST_F(SurvolGrille, UnePresentationParNouveauBoutonDeGroupe)
{
  TVarneListe& G = *Grille();
  auto* LArbre = Creer<TInterfaceurArbreEssai>();
  IPtr<IInterfaceurListe> LGarde(LArbre);
  // Returns the records in row order, one per data row, so n[2] belongs to the row at FixedRows()
  // + 2.
  const std::vector<uint32_t> n = LArbre->Remplir(G.RowCount() - G.FixedRows());
  TypeInfoCumul c;
  c.CreateLevel(true, 1, 3, dcLigne);
  c.OptionsCumul = {ocDeployable};
  c.Initialized = true;
  // Two buttons of the same kind side by side: the grid has to tell them apart by their index, not
  // by their kind.
  c.BoutonsCumul = {bcPlus, bcPlus};
  LArbre->Cumuls[n[2]] = c;
  L->SetInterfaceurListe(LGarde);
  Peindre();
  const int32_t LLigne = G.FixedRows() + 2;
  TypeInfoCumul LCumul;
  ASSERT_TRUE(G.InfosCumulLigne(LLigne, LCumul));
  const int32_t y = Centre(1, LLigne).Y;
  // Find the two buttons from the left of the first.
  std::vector<int32_t> LGauches;
  TypeBoutonCumul k{};
  // Walks the row pixel by pixel and keeps the first x at which each button answers. LDernier
  // avoids keeping the other pixels of the same button, and a negative index means no button
  // there.
  for (int32_t x = 0, LDernier = -1; x < G.GetWidth(); ++x)
    if (const int32_t i = G.BoutonCumulEn(LCumul, x, k); i >= 0 && i != LDernier) {
      LGauches.push_back(x);
      LDernier = i;
    }
  ASSERT_EQ(LGauches.size(), 2u);
  const int32_t n0 = G.NombrePresentations();
  // Two moves inside each button, then back to the first.
  for (const int32_t x : {LGauches[0] + 1, LGauches[0] + 2, LGauches[1] + 1, LGauches[1] + 2, LGauches[0] + 1})
    Survoler(TPoint{x, y});
  // Five moves enter a button three times: the first, the second, then the first again. The two
  // moves that stay inside a button present nothing.
  EXPECT_EQ(G.NombrePresentations() - n0, 3);
  EXPECT_EQ(G.DrapeauxSurvol(), TVarneListe::SurvolBoutonCumul);
  EXPECT_EQ(G.GetCursor(), 25);
  // Off the buttons: the hover state goes and the image comes back once more.
  Survoler(Centre(3, LLigne + 3));
  // One more presentation, the fourth, takes the button's mark away.
  EXPECT_EQ(G.NombrePresentations() - n0, 4);
  EXPECT_EQ(G.GetCursor(), G.GetNormalCursor());
  L->SetInterfaceurListe(Garde);
}

TEST_F(SurvolGrille, LEtiquetteDeRechercheEstRougeSurUnePropositionEtVerteSurUneReponse)
{
  TGrillePanneauEssai& G = *L->G();
  // The search works on the sorted column, so there must be a sort before ColonneRecherche gives
  // one.
  L->SetNomColonneTri(1, "C2");
  ASSERT_NE(G.ColonneRecherche(), nullptr);
  G.SelectionnerLignes({4});
  Peindre();
  // Data rows are numbered from 1 here: number 4 is grid row 4 + FixedRows() - 1, that is row 4
  // when there is one fixed row.
  const int32_t LLigne = 4 + G.FixedRows() - 1;
  const TRect LCol = G.CellRect(1, LLigne, true);
  struct TCas
  {
    const char* Nom;
    TypeMethodeParseur Methode;
    TColor Etiquette;
    int32_t y;  // the tag's point
  };
  // The two tags sit at different heights: the red one on the top edge of the row, the green one
  // at its middle.
  const TCas LCas[] = {
    {"proposition", apOrd, CouleurRouge(), LCol.Top},
    {"réponse", apStartsWith, CouleurVerte(), LCol.Top + LCol.Height() / 2},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Read before the search starts, so the end of the loop can check that finishing it leaves no
    // trace of the tag.
    const TColor LAvant = Pixel(TPoint{LCol.Right + 5, c.y});
    G.SetRecherche("ab", c.Methode, true, G.FixedRows(), G.RowCount() - 1);
    G.PresenterImage();
    // The tag right of the column, just past its point, on the point's height (its text
    // starts further right).
    EXPECT_EQ(Pixel(TPoint{LCol.Right + 5, c.y}), c.Etiquette);
    // The red band across the column for a proposition only.
    EXPECT_EQ(Pixel(TPoint{(LCol.Left + LCol.Right) / 2, LCol.Top}) == CouleurRouge(), c.Methode == apOrd);
    G.TerminerRecherche();
    // Ending the search does not count as showing the result here; the image is presented again
    // before the pixel is read.
    G.PresenterImage();
    EXPECT_EQ(Pixel(TPoint{LCol.Right + 5, c.y}), LAvant);
  }
}

namespace
{
// A column that paints its own hover mark, a plain fill, and may ask for it to stay.
class TColonneOverlayEssai : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneOverlayEssai, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  void DessinerCelluleOverlay(int32_t, int32_t, const TRect& ARect, TCanvas* ACanvas, bool, bool& ARefresh) override
  {
    ++Appels;
    ACanvas->Brush().SetStyle(bsSolid);
    ACanvas->Brush().SetColor(Couleur);
    // The band is 6 pixels wide, so the test can hover further right and still read the mark near
    // the left edge.
    ACanvas->FillRect(TRect{ARect.Left, ARect.Top, ARect.Left + 6, ARect.Bottom});
    // Tells the grid whether the mark is to stay on screen.
    ARefresh = Rester;
  }
  // The red component is in the low byte and the blue in the third, which is the order the test
  // uses to take a pixel apart.
  static constexpr TColor Couleur = 0x00A5FF;
  bool Rester = false;
  int Appels = 0;
};
}  // namespace

TEST_F(SurvolGrille, LaMarqueDeLaColonneResteQuandElleLeDemande)
{
  TVarneListe& G = *Grille();
  auto* LColonne = Creer<TColonneOverlayEssai>("C5", 60);
  (void)L->AjouterColonne(LColonne);
  // The column was added to a list already laid out, so the layout is done again before its index
  // and rectangle are read.
  L->Reorganiser();
  Peindre();
  const int32_t x = G.ColonnesVisibles().IndexOf(LColonne);
  ASSERT_GT(x, 0);
  for (const bool LRester : {true, false}) {
    SCOPED_TRACE(LRester);
    LColonne->Rester = LRester;
    const TRect r = G.CellRect(x, 5, true);
    // 20 pixels from the left is beyond the 6 pixel band: the hover concerns the whole cell, not
    // just the painted part.
    Survoler(TPoint{r.Left + 20, (r.Top + r.Bottom) / 2});
    EXPECT_EQ((G.DrapeauxSurvol() & TVarneListe::SurvolOverlayColonne) != 0, LRester);
    // Orange under the row's translucent veil: much red, little blue.
    auto LOrange = [&]() {
      const TColor p = Pixel(TPoint{r.Left + 2, (r.Top + r.Bottom) / 2});
      return (p & 0xFF) > 0xC0 && ((p >> 16) & 0xFF) < 0x90;
    };
    EXPECT_EQ(LOrange(), LRester);
    G.EffacerSurimpression();
    G.ReinitialiserSurvol();
    // Whether or not the column asked to stay, erasing the overlay removes its mark.
    EXPECT_FALSE(LOrange());
  }
}

namespace
{
// A cell control that counts the times the pointer enters it.
class TControleSurvolEssai : public TDrawControl
{
public:
  using TDrawControl::TDrawControl;
  void Dessiner() override {}
  int CalculerLargeur() override { return 20; }
  void MouseEnter() override { ++Entrees; }
  int Entrees = 0;
};
}  // namespace

TEST_F(SurvolGrille, LeControleAuPointSuitLeModeLeGenreEtLEtat)
{
  TVarneListe& G = *Grille();
  TCanvas* c = &G.GetCanvas();
  auto* LCellule = new TControleSurvolEssai(&G, c, c, false, crHandPoint);
  // Same size and cursor as the first control. Only the kind given below sets them apart.
  auto* LOverlay = new TControleSurvolEssai(&G, c, c, false, crHandPoint);
  G.DeclarerDrawControl(LCellule, 0);
  G.DeclarerDrawControl(LOverlay, 0);
  G.DefinirGenreDrawControl(LOverlay, dckInnerCellsOverlay);
  EXPECT_EQ(G.GenreDrawControl(LCellule), dckInnerCells);
  EXPECT_EQ(G.GenreDrawControl(LOverlay), dckInnerCellsOverlay);
  // The two controls are 40 pixels apart, which leaves x 130 free for the case that hits neither.
  LCellule->SetBoundsRect(Bounds(100, 60, 20, 16));
  LOverlay->SetBoundsRect(Bounds(160, 60, 20, 16));
  LCellule->SetVisible(true);
  LOverlay->SetVisible(true);
  const TPoint a{105, 65}, b{165, 65};
  struct TCas
  {
    const char* Nom;
    TPoint Point;
    int32_t Mode;
    bool Actif, Forcer;
    TDrawControl* Attendu;
  };
  // Mode 0 finds cell controls, mode 2 finds overlay controls and mode 1 finds both. A disabled
  // control is passed over unless the search is forced.
  const TCas LCas[] = {
    {"contrôle de cellule, mode 0", a, 0, true, false, LCellule},
    {"surimpression, mode 0", b, 0, true, false, nullptr},
    {"surimpression, mode 1", b, 1, true, false, LOverlay},
    {"contrôle de cellule, mode 1", a, 1, true, false, LCellule},
    {"contrôle de cellule, mode 2", a, 2, true, false, nullptr},
    {"surimpression, mode 2", b, 2, true, false, LOverlay},
    {"désactivé", a, 0, false, false, nullptr},
    {"désactivé, forcé", a, 0, false, true, LCellule},
    {"à côté", TPoint{130, 65}, 1, true, false, nullptr},
  };
  for (const TCas& t : LCas) {
    SCOPED_TRACE(t.Nom);
    LCellule->SetEnabled(t.Actif);
    EXPECT_EQ(G.ControleAuPoint(t.Point.X, t.Point.Y, cCentral, t.Mode, t.Forcer), t.Attendu);
  }
  LCellule->SetEnabled(true);
  // The pointer enters the control once, takes its cursor, and leaves it for a cell.
  Survoler(a);
  Survoler(TPoint{a.X + 2, a.Y});
  EXPECT_EQ(G.ControleSurvole(), LCellule);
  // Two moves over the same control count as one entry.
  EXPECT_EQ(LCellule->Entrees, 1);
  EXPECT_EQ(G.GetCursor(), crHandPoint);
  EXPECT_TRUE(G.TimerActif(TVarneListe::TimerSortie));
  Survoler(Centre(3, 7));
  EXPECT_EQ(G.ControleSurvole(), nullptr);
  EXPECT_FALSE(LCellule->EstSurvole());
  // A control freed while hovered is never reached again.
  Survoler(a);
  ASSERT_EQ(G.ControleSurvole(), LCellule);
  (void)G.RetirerDrawControl(LCellule);
  // The freed pointer is no longer used from here on; only the grid's answer is checked.
  Survoler(Centre(3, 8));
  EXPECT_EQ(G.ControleSurvole(), nullptr);
}

namespace
{
// The panel's toast: what it was asked to show, and whether it shows.
struct TToastGrille : public TObjetInterfacable, public IToast
{
  VN_CLASSE(TToastGrille, TObjetInterfacable, IToast)
public:
  void Afficher(uint8_t AGenre, const std::string& ATexte, uint8_t) override
  {
    Genre = AGenre;
    Texte = ATexte;
    Visible = true;
  }
  void Masquer() override { Visible = false; }
  void DefinirRectangle(const TRect&) override {}
  void AfficherPendant(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement, uint32_t) override
  {
    // The duration is dropped, so this toast does not hide by itself: it stays visible until
    // Masquer is called.
    Afficher(AGenre, ATexte, APlacement);
  }
  bool EstVisible() override { return Visible; }
  int Genre = -1;
  std::string Texte;
  bool Visible = false;
};

class TInstanciateursGrille : public TInstanciateursToastEssai
{
  VN_CLASSE(TInstanciateursGrille, TInstanciateursToastEssai)
public:
  IPtr<IToast> CreerToast(TControl*) override
  {
    Dernier = Creer<TToastGrille>();
    return IPtr<IToast>(Dernier);
  }
  TToastGrille* Dernier = nullptr;  // weak: its holder keeps it
};

// Adds to the hover fixture a toast service that records the notices asked of it.
class NoticesGrille : public SurvolGrille
{
protected:
  void SetUp() override
  {
    FInstanciateurs = IPtr<TInstanciateursGrille>(Creer<TInstanciateursGrille>());
    // Registered before the base SetUp, so the service is already there when the panel is built
    // and shown.
    FInscription.emplace(IPtr<IInstanciateursServicesComposants>(FInstanciateurs.get()));
    SurvolGrille::SetUp();
  }
  void TearDown() override
  {
    // The reverse order of SetUp: the panel goes first, while the service it may still call is
    // registered.
    SurvolGrille::TearDown();
    FInscription.reset();
  }
  TToastGrille* Toast() const { return FInstanciateurs->Dernier; }
  IPtr<TInstanciateursGrille> FInstanciateurs;
  // Optional, so that the registration starts and ends at chosen points of SetUp and TearDown and
  // not with the fixture object.
  std::optional<TInscriptionService<IInstanciateursServicesComposants>> FInscription;
};
}  // namespace

TEST_F(NoticesGrille, CopierSansTexteNeToucheNiAuPressePapiersNiAuPanneau)
{
  THorlogeEssai LHorloge;
  TVarneListe& G = *Grille();
  ASSERT_TRUE(EcrireTextePressePapiers("avant"));
  // An empty text leaves the earlier clipboard content in place, and no toast is even created.
  G.CopierTexteEtNotifier("", VnSkinListe_RS_ClipboardList);
  EXPECT_EQ(LireTextePressePapiers(), "avant");
  EXPECT_EQ(Toast(), nullptr);
  EXPECT_FALSE(L->EstMessageAffiche());

  const std::string LNotices[] = {VnSkinListe_RS_ClipboardList.Texte(), VnSkinListe_RS_ClipboardCumul.Texte(),
                                  VnSkinListe_RS_ClipboardCountOk.Texte()};
  for (const std::string& n : LNotices) {
    SCOPED_TRACE(n);
    G.CopierTexteEtNotifier("a\tb", n);
    EXPECT_EQ(LireTextePressePapiers(), "a\tb");
    ASSERT_NE(Toast(), nullptr);
    ASSERT_TRUE(L->EstMessageAffiche());
    EXPECT_EQ(Toast()->Texte, n);
    EXPECT_EQ(Toast()->Genre, 0);
    // Shown for 2500 ms.
    LHorloge.Avancer(2400);
    Application->ProcessMessages();
    EXPECT_TRUE(L->EstMessageAffiche());
    LHorloge.Avancer(150);
    Application->ProcessMessages();
    EXPECT_FALSE(L->EstMessageAffiche());
  }
}

TEST_F(NoticesGrille, FermerLaNotificationLaCacheEtRendLeFocusALaGrille)
{
  TVarneListe& G = *Grille();
  G.NotifierDansPanneau(0, "Copié");
  ASSERT_TRUE(L->EstMessageAffiche());
  // Closing a notice costs one presentation, and closing when none shows costs nothing; both are
  // measured from here.
  const int32_t n = G.NombrePresentations();
  G.FermerNotification();
  EXPECT_FALSE(L->EstMessageAffiche());
  EXPECT_EQ(G.NombrePresentations(), n + 1);
  EXPECT_TRUE(G.Focused());
  // Nothing shown: nothing to do.
  G.FermerNotification();
  EXPECT_EQ(G.NombrePresentations(), n + 1);
  // A press on the grid closes a notice first.
  G.NotifierDansPanneau(0, "Copié");
  ASSERT_TRUE(L->EstMessageAffiche());
  G.MouseDown(mbLeft, {}, 5, 5);
  G.MouseUp(mbLeft, {}, 5, 5);
  EXPECT_FALSE(L->EstMessageAffiche());
}

// ---- Screenshots -----------------------------------------------------------------------------------

namespace
{
enum TCasCapture { ccVoileLigne, ccEtiquetteRouge, ccEtiquetteVerte };

// Builds a list window in the state asked for and returns its handle for the capture. The fixtures
// are not used, so columns, records and sort are set up here.
HWND FicheSurvol(TCasCapture ACas)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 440, 300);
  f->SetCaption("Survol");
  auto* L = Creer<TPanneauListeEssai>(f);
  L->SetBounds(0, 0, 440, 300);
  L->SetParent(f);
  for (int32_t i = 1; i <= 4; ++i)
    (void)L->AjouterColonne(Creer<TColonneDonneesEssai>("C" + std::to_string(i), i == 2 ? 110 : 80));
  L->SetFixedCols(1);
  L->SetRowCount(12);
  L->Reorganiser();
  L->Reorganiser();
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  // Static, because the window is captured after this function has returned and the list's data
  // must still be held then.
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  (void)LInterfaceur->Remplir(L->RowCount() - L->FixedRows());
  L->SetInterfaceurListe(LGarde);
  TGrillePanneauEssai& G = *L->G();
  // The tags need a sorted column and a selected row; the veil is captured without either.
  if (ACas != ccVoileLigne) {
    L->SetNomColonneTri(1, "C2");
    G.SelectionnerLignes({4});
  }
  f->Show();
  // Waits until no message is left, so the mark is drawn over a finished image and not painted
  // over by a late one.
  vn_tests_captures::PomperJusquAuCalme();
  UpdateWindow(f->Handle());
  if (ACas == ccVoileLigne) {
    const TRect r = G.CellRect(2, 5, true);
    G.SuivreSurvol({}, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, cCentral);
    // The pointer is not really there: the leave watch would erase the veil at once.
    G.ArreterTimer(TVarneListe::TimerSortie);
    // Nor would a repaint keep it: the display is shared with the windows of the tests running
    // beside this one, and one of theirs that passes over this window asks for one.
    SDL_SetEventFilter([](void*, SDL_Event* e) -> int { return e->type != SDL_WINDOWEVENT || e->window.event != SDL_WINDOWEVENT_EXPOSED; },
                       nullptr);
  } else {
    // The method decides the tag's colour: apOrd gives the red proposition and apStartsWith the
    // green answer.
    G.SetRecherche("C2:", ACas == ccEtiquetteRouge ? apOrd : apStartsWith, true, G.FixedRows(), G.RowCount() - 1);
    G.PresenterImage();
  }
  return f->Handle();
}
}  // namespace

// GoogleTest runs suites whose name ends in DeathTest before the others, so these captures come
// ahead of the ordinary tests.
TEST(CapturesSurvolGrilleDeathTest, LeVoileDeLaLigneSurvolee)
{
  VN_COMPARER_CAPTURE(
    "Liste/VoileLigne", []() -> HWND { return FicheSurvol(ccVoileLigne); }, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesSurvolGrilleDeathTest, LEtiquetteRougeDUneProposition)
{
  VN_COMPARER_CAPTURE(
    "Liste/EtiquetteRechercheRouge", []() -> HWND { return FicheSurvol(ccEtiquetteRouge); }, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesSurvolGrilleDeathTest, LEtiquetteVerteDUneReponse)
{
  VN_COMPARER_CAPTURE(
    "Liste/EtiquetteRechercheVerte", []() -> HWND { return FicheSurvol(ccEtiquetteVerte); }, (TToleranceCapture{24, 0.01}));
}
