/*
 * Checks how a mounted list grid chooses its colours and how it turns its geometry into painted
 * positions. The colour tests apply a colour set or a theme, then compare the palette, the state
 * colours and the adapted text colour with expected tables. The geometry tests follow the paint
 * order: axes are computed first, then quadrants are prepared from them into the grid's own paint
 * structure, and the limits and position lookups are read back. The last test works at the level
 * of one cell and its separator lines.
 */
#include <gtest/gtest.h>

#include "tests/CommunProduits/Affichage/Dessin/ThemeEssai.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
// The four colours differ from one another, so a palette slot filled from the wrong member of the
// set shows up as a mismatch.
const TJeuxCouleurs JeuEssai{0x111111, 0x222222, 0x333333, 0x444444, "ESSAI"};

// Google Test builds a new fixture for each test, so sizes, colours or fixed columns changed on
// the grid in one test don't reach the next.
struct CouleursGrille : ::testing::Test
{
  TThemeEssai Theme;
  TGrilleMontee M{3, 6};
};

TEST_F(CouleursGrille, LaPaletteEnModeClairParPosition)
{
  M->AppliquerJeuCouleurs(JeuEssai);
  const auto& P = M->Palette();
  const auto& g = PaletteGris;
  // Pairs of palette slot and expected colour. Slots left out, such as 14, 15 and 18, are not
  // checked here. 0x444444 is absent because slot 35 takes the grid background in light mode.
  const std::pair<int, TColor> LAttendus[] = {
    {0, 0x111111},  {1, 0x222222},  {2, 0x111111},
    {3, g[4]},      {4, g[3]},      {5, 0x333333},
    {6, 0x222222},  {7, 0x111111},  {8, g[4]},
    {9, g[3]},      {10, g[7]},     {11, clWhite},
    {12, g[7]},     {13, g[8]},     {16, clWhite},
    {17, 0x333333}, {19, g[4]},     {20, g[5]},
    {22, g[8]},     {24, 0xFFFFFF}, {27, g[2]},
    {28, 0},        {30, g[3]},     {32, 0},
    {33, g[2]},     {34, g[5]},     {35, M->GetCouleurFond()},
    {36, 0x333333}, {37, 0x333333},
  };
  for (const auto& [LPosition, LCouleur] : LAttendus)
    EXPECT_EQ(P[static_cast<size_t>(LPosition)], LCouleur) << LPosition;
  EXPECT_EQ(M->GetJeuCouleurs(), JeuEssai);
  EXPECT_EQ(M->CouleursEtats(), CouleursEtatsListe(false));
}

TEST_F(CouleursGrille, LeModeSombreNeChangeQueDixEtTrenteTroisATrenteSept)
{
  M->AppliquerJeuCouleurs(JeuEssai);
  // Taken by value, so the light palette survives the second application of the colour set, which
  // is compared with it slot by slot.
  const auto LClaire = M->Palette();
  Theme.Sombre(true);
  M->AppliquerJeuCouleurs(JeuEssai);
  const auto& LSombre = M->Palette();
  std::vector<int> LChangees;
  for (size_t i = 0; i < LClaire.size(); ++i)
    if (LClaire[i] != LSombre[i])
      LChangees.push_back(static_cast<int>(i));
  EXPECT_EQ(LChangees, (std::vector<int>{10, 33, 34, 35, 36, 37}));
  EXPECT_EQ(LSombre[35], 0x444444);
  EXPECT_EQ(LSombre[36], 0xFFFFFF);
  EXPECT_EQ(LSombre[37], 0x111111);
  EXPECT_EQ(M->CouleursEtats(), CouleursEtatsListe(true));
  // Without this, the previous check would also pass if both themes shared one table.
  EXPECT_NE(CouleursEtatsListe(true), CouleursEtatsListe(false));
}

TEST_F(CouleursGrille, LaCouleurDUnEtat)
{
  M->SetCouleurSelectionCourante(0xABCDEF);
  const auto& T = M->CouleursEtats();
  struct Cas
  {
    TListKltDrawState Etats;
    TColor Attendue;
  };
  // Cases run by priority. Selection wins, then gdDeactivate gives T[8] even on an alternate row.
  // Otherwise gdNotEditable picks T[0] to T[3] and its absence T[4] to T[7], in the order
  // alternate 1, alternate 2, fixed, plain. So {gdAlternate2, gdFixed} gives 4 + 1 = T[5], not
  // T[6].
  const Cas LCas[] = {
    {{gdSelected, gdNotEditable}, 0xABCDEF},  // the selection wins over the state
    {{gdSelected, gdDeactivate}, 0xABCDEF},
    {{gdDeactivate, gdAlternate1}, T[8]},
    {{gdAlternate1}, T[4]},
    {{gdAlternate2, gdFixed}, T[5]},
    {{gdFixed}, T[6]},
    {{}, T[7]},
    {{gdNotEditable, gdAlternate1}, T[0]},
    {{gdNotEditable, gdAlternate2}, T[1]},
    {{gdNotEditable, gdFixed}, T[2]},
    {{gdNotEditable}, T[3]},
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(M->CouleurEtat(c.Etats), c.Attendue) << c.Etats.Nombre();
}

TEST_F(CouleursGrille, LaCouleurDuTexteSelonLeTheme)
{
  struct Cas
  {
    bool Sombre, Selection;
    TColor Donnee;
    TColor Attendue;
  };
  // CouleurPolice() takes no argument and follows the current theme, so each value has to be read
  // while its theme is on.
  Theme.Sombre(false);
  const TColor LPoliceClaire = CouleurPolice();
  Theme.Sombre(true);
  const TColor LPoliceSombre = CouleurPolice();
  // In light mode selection replaces 0x123456, while in dark mode that colour is kept even when
  // selected. Dark mode swaps only default text colours (0, clWindowText) and the pure red, green
  // and blue tested here. The table is evaluated with the dark theme on, so the first row also
  // needs CouleurTexteSelection() to give the same value in light mode.
  const Cas LCas[] = {
    {false, true, 0x123456, CouleurTexteSelection()},
    {false, false, 0x123456, 0x123456},
    {false, false, clNone, LPoliceClaire},
    {true, false, 0, LPoliceSombre},
    {true, true, clWindowText, CouleurTexteSelection()},
    {true, false, 0x0000FF, CouleurRouge(false)},
    {true, true, 0x008000, CouleurVerte(true)},
    {true, false, 0xFF0000, CouleurBleue(false)},
    {true, true, 0x123456, 0x123456},
  };
  for (const Cas& c : LCas) {
    Theme.Sombre(c.Sombre);
    TListKltDrawState LEtats;
    if (c.Selection)
      LEtats.Inclure(gdSelected);
    EXPECT_EQ(M->CouleurPoliceAdaptee(LEtats, c.Donnee), c.Attendue) << c.Sombre << c.Selection << " " << c.Donnee;
  }
}

TEST_F(CouleursGrille, LesCadransDUnePeinture)
{
  M->SetRowHeights(3, 0);  // hidden
  TListKltDrawInfo LAxes;
  M->CalculerAxes(LAxes);
  TVarneListe::TypeStructPaint& S = M->StructPaint();
  M->PreparerCadrans(S, LAxes);
  // Limits are painted positions, not row or column numbers. With row 3 hidden, row 5 sits at
  // position 4, which is why the vertical centre ends at 4. A quadrant with nothing in it reports
  // -1.
  const TypeDelimiteurCadranMatrix& C = S.FCadranMatrice;
  EXPECT_EQ(C.GetLimite(cmLeftFixed, lDebut), 0);
  EXPECT_EQ(C.GetLimite(cmLeftFixed, lFin), 0);
  EXPECT_EQ(C.GetLimite(cmHorzNormal, lDebut), 1);
  EXPECT_EQ(C.GetLimite(cmHorzNormal, lFin), 2);
  EXPECT_EQ(C.GetLimite(cmRightFixed, lDebut), -1);
  EXPECT_EQ(C.GetLimite(cmTopFixed, lFin), 0);
  EXPECT_EQ(C.GetLimite(cmVertNormal, lDebut), 1);
  EXPECT_EQ(C.GetLimite(cmVertNormal, lFin), 4);
  EXPECT_EQ(C.GetLimite(cmBottomFixed, lDebut), -1);
  // The hidden row has no painted position; the title row always has one.
  EXPECT_EQ(S.FListYToRow, (std::vector<int32_t>{0, 1, 2, 4, 5}));
  EXPECT_EQ(M->PositionLignePeinte(0), 0);
  EXPECT_EQ(M->PositionLignePeinte(3), -1);
  EXPECT_EQ(M->PositionLignePeinte(4), 3);
  EXPECT_EQ(S.FNBColsVisible, 3);
  EXPECT_EQ(S.FNbRowsVisible, 5);
  ASSERT_EQ(S.FMatricesInfosCells.size(), 5u);
  EXPECT_EQ(S.FMatricesInfosCells[3].FRow, 4);
  EXPECT_EQ(S.FMatricesInfosCells[3].FCellules.size(), 3u);

  // The matrix never shrinks.
  M->SetBounds(0, 0, 100, 60);
  M->CalculerAxes(LAxes);
  M->PreparerCadrans(S, LAxes);
  // Entries beyond the visible counts stay allocated, so loops over the matrix must stop at
  // FNbRowsVisible and FNBColsVisible rather than at size().
  EXPECT_EQ(S.FNbRowsVisible, 3);  // the title, row 1 and row 2 cut by the edge
  EXPECT_EQ(S.FNBColsVisible, 2);
  EXPECT_EQ(S.FMatricesInfosCells.size(), 5u);
  EXPECT_EQ(S.FMatricesInfosCells[4].FCellules.size(), 3u);
}

TEST_F(CouleursGrille, SansColonneFixeLeCentreCommenceAZero)
{
  // With no fixed column the left quadrant becomes empty (-1) and the centre takes over position
  // 0, so positions equal column numbers.
  M->SetFixedCols(0);
  TListKltDrawInfo LAxes;
  M->CalculerAxes(LAxes);
  M->PreparerCadrans(M->StructPaint(), LAxes);
  const TypeDelimiteurCadranMatrix& C = M->StructPaint().FCadranMatrice;
  EXPECT_EQ(C.GetLimite(cmLeftFixed, lDebut), -1);
  EXPECT_EQ(C.GetLimite(cmLeftFixed, lFin), -1);
  EXPECT_EQ(C.GetLimite(cmHorzNormal, lDebut), 0);
  EXPECT_EQ(C.GetLimite(cmHorzNormal, lFin), 2);
  EXPECT_EQ(M->PositionColonnePeinte(2), 2);
}

TEST_F(CouleursGrille, LesColonnesFixesADroiteSontPeintesDansLOrdreDuPanneau)
{
  // LD1 and LD2 own the columns and the panel receives only their addresses, so the owners must
  // outlive the calls that walk ColonnesDroite.
  TObjetPossede<TColonneDonneesEssai> LD1 = CreerPossede<TColonneDonneesEssai>("D1"), LD2 = CreerPossede<TColonneDonneesEssai>("D2");
  TColonneDonneesEssai &LDroite1 = *LD1, &LDroite2 = *LD2;
  LDroite1.Largeur = 30;
  LDroite2.Largeur = 40;
  M.Panneau.ColonnesDroite = {&LDroite1, &LDroite2};
  M.Panneau.LignesBas = {20, 0, 15};
  TListKltDrawInfo LAxes;
  M->CalcDrawInfo(LAxes, 400, 200, 2);
  // The first right column sits leftmost, beside the scrollable part.
  EXPECT_EQ(LAxes.FSumFixedRight, 71);
  EXPECT_EQ(LAxes.ListBoundaryX, 243);
  EXPECT_EQ(LDroite1.GetDisplayRect(), (TRect{243, 0, 273, 200}));
  EXPECT_EQ(LDroite2.GetDisplayRect(), (TRect{274, 0, 314, 200}));
  EXPECT_EQ(LAxes.CoinFixeDroitX, 314);
  // The bottom rows stick to the bottom edge; the hidden one is skipped.
  EXPECT_EQ(LAxes.FSumFixedBottom, 36);
  EXPECT_EQ(LAxes.ListBoundaryY, 200 - 36);
  EXPECT_EQ(LAxes.CoinFixeDroitY, 200);
  EXPECT_EQ(LAxes.GetIndexRow(plBottomFixed, vComplete), 2);
  M->PreparerCadrans(M->StructPaint(), LAxes);
  const TypeDelimiteurCadranMatrix& C = M->StructPaint().FCadranMatrice;
  // Right columns are numbered after the three ordinary ones, which hold positions 0 to 2.
  EXPECT_EQ(C.GetLimite(cmRightFixed, lDebut), 3);
  EXPECT_EQ(C.GetLimite(cmRightFixed, lFin), 4);
  EXPECT_EQ(M->PositionColonneDroite(0), 3);
  EXPECT_EQ(M->PositionColonneDroite(1), 4);
  // Unlike a hidden ordinary row, the hidden bottom row keeps its position: the six ordinary rows
  // use 0 to 5, and the bottom rows 6, 7 and 8.
  EXPECT_EQ(C.GetLimite(cmBottomFixed, lDebut), 6);
  EXPECT_EQ(C.GetLimite(cmBottomFixed, lFin), 8);
  EXPECT_EQ(M->PositionLigneBas(2), 8);
  EXPECT_EQ(M->StructPaint().FNBColsVisible, 5);
}

TEST_F(CouleursGrille, LesLignesDUneCellule)
{
  TListKltDrawInfo LAxes;
  M->SetListLineWidth(2);
  M->CalculerAxes(LAxes);
  TVarneListe::TMetaInfosCell LMeta;
  LMeta.FCellRect = TRect{10, 20, 50, 40};
  LMeta.FInfoCol = M->Colonne(2);
  M->TracerLignesCellule(LMeta, LAxes, true, false, 0x0000AA, 1, 0);
  EXPECT_EQ(LMeta.FWidthVert, 2);
  EXPECT_EQ(LMeta.FColorVert, 0x0000AA);
  // The line is centred on its width: x = 50 + 2 / 2 = 51. It runs down to 40 + 2 = 42, so it also
  // covers the thickness of the horizontal separator.
  EXPECT_EQ(LMeta.FTabRightVertPoints[0], (TPoint{51, 20}));
  EXPECT_EQ(LMeta.FTabRightVertPoints[1], (TPoint{51, 42}));
  EXPECT_EQ(LMeta.FWidthHorz, 0);
  // A list breaker leaves the gap before the next column.
  M->Colonne(2)->SetIsListBreaker(true);
  M->TracerLignesCellule(LMeta, LAxes, false, true, 0x00AA00, 0, 1);
  // The call narrows FCellRect in place, so the horizontal line stops short too. With a margin of
  // 5, the right edge goes from 50 to 40 and the line ends at 40 + 2 = 42.
  EXPECT_EQ(LMeta.FCellRect.Right, 50 - 2 * M->GetMargeSeparation());
  EXPECT_EQ(LMeta.FTabHorzPoints[0], (TPoint{10, 41}));
  EXPECT_EQ(LMeta.FTabHorzPoints[1], (TPoint{40 + 2, 41}));
  EXPECT_EQ(LMeta.FColorHorz, 0x00AA00);
}
}  // namespace
