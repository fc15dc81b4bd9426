/*
 * Exercises the row and column headers a list shows in sheet mode, in the bands left of and above
 * its inner grid. The fixture computes points in panel coordinates and sends mouse events to the
 * panel; the effect is read back from the grid's selected cells and the Selected flag of its
 * columns. Later tests follow a drag, hovering without a button, and the marks painted in the
 * bands.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// What the panel's own mouse events receive.
class TRecepteurSouris : public TObject
{
  VN_CLASSE(TRecepteurSouris, TObject)
public:
  // Presses keep their coordinates, while moves are only counted.
  void Appui(TObject*, TMouseButton, TShiftState, int X, int Y) { Appuis.push_back(TPoint{X, Y}); }
  void Deplacement(TObject*, TShiftState, int X, int Y) { ++Deplacements; }
  std::vector<TPoint> Appuis;
  int Deplacements = 0;
};

// Four columns (one fixed) over five data rows, shown as a sheet.
class EnTetesTableur : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    Colonnes(4, 60, 6);
    L->ActiverModeTableur();
    // Both bands must have some depth: the header points lie halfway across them and the painting
    // test samples two pixels before the grid.
    ASSERT_GT(Grille()->GetLeft(), 2);
    ASSERT_GT(Grille()->GetTop(), 2);
  }
  // CellRect answers in grid coordinates, so the grid's left is added to get a panel position. The
  // height is the middle of the band above the grid.
  TPoint EnTeteColonne(int32_t c)
  {
    const TRect r = Grille()->CellRect(c, 0, true);
    return TPoint{Grille()->GetLeft() + (r.Left + r.Right) / 2, Grille()->GetTop() / 2};
  }
  TPoint EnTeteLigne(int32_t l)
  {
    const TRect r = Grille()->CellRect(0, l, true);
    return TPoint{Grille()->GetLeft() / 2, Grille()->GetTop() + (r.Top + r.Bottom) / 2};
  }
  TPoint Coin() { return TPoint{Grille()->GetLeft() / 2, Grille()->GetTop() / 2}; }
  // Press and release at the same point, so no drag takes place.
  void Cliquer(const TPoint& P, TShiftState AShift = {})
  {
    L->MouseDown(mbLeft, AShift, P.X, P.Y);
    L->MouseUp(mbLeft, AShift, P.X, P.Y);
  }
  // Keeps only the rows that hold at least one selected cell. It does not show whether a row is
  // complete, which is why the tests also compare the number of cells.
  std::set<int32_t> LignesDesCellules() const
  {
    std::set<int32_t> r;
    for (const TListCoord& c : Grille()->CellsSelection())
      r.insert(c.Y);
    return r;
  }
  std::set<int32_t> ColonnesChoisies() const
  {
    std::set<int32_t> r;
    for (int32_t i = 0; i < Grille()->ColCount(); ++i)
      if (Grille()->ColonneAffichee(i) && Grille()->ColonneAffichee(i)->Selected)
        r.insert(i);
    return r;
  }
};

TEST_F(EnTetesTableur, LEnTeteSousLePointSelonLaZone)
{
  const TListCoord LColonne = L->EnTeteAuPoint(EnTeteColonne(2).X, EnTeteColonne(2).Y);
  EXPECT_EQ(LColonne.X, 2);
  EXPECT_EQ(LColonne.Y, 0);
  const TListCoord LLigne = L->EnTeteAuPoint(EnTeteLigne(3).X, EnTeteLigne(3).Y);
  EXPECT_EQ(LLigne.X, 0);
  EXPECT_EQ(LLigne.Y, 3);
  // The corner answers (-2, -2) and a point outside the headers has X = -1, so neither can be
  // taken for a real row or column.
  const TListCoord LCoin = L->EnTeteAuPoint(Coin().X, Coin().Y);
  EXPECT_EQ(LCoin.X, -2);
  EXPECT_EQ(LCoin.Y, -2);
  const TListCoord LDehors = L->EnTeteAuPoint(-1, 5);
  EXPECT_EQ(LDehors.X, -1);
}

TEST_F(EnTetesTableur, LesEnTetesDeColonnesChoisissentDesColonnesEntieres)
{
  struct TCas
  {
    const char* Nom;
    std::vector<std::pair<int32_t, TShiftState>> Clics;
    std::set<int32_t> Attendues;
  };
  // In the last case the first click and Ctrl give {1, 3}, and Ctrl on 1 again takes it out,
  // leaving {3}.
  const TCas LCas[] = {
    {"un clic : la colonne seule", {{1, {}}, {3, {}}}, {3}},
    {"Maj sans colonne choisie : cette colonne seule", {{2, {ssShift}}}, {2}},
    {"Maj après une colonne : la plage", {{1, {}}, {3, {ssShift}}}, {1, 2, 3}},
    {"Ctrl ajoute puis retire", {{1, {}}, {3, {ssCtrl}}, {1, {ssCtrl}}}, {3}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The cases share one grid. A column left selected would serve as the start of the next Shift
    // range, and leftover cells would spoil the count.
    Grille()->ViderSelectionColonnes();
    Grille()->ViderSelectionCellules();
    for (const auto& [LColonne, LShift] : c.Clics)
      Cliquer(EnTeteColonne(LColonne), LShift);
    EXPECT_EQ(ColonnesChoisies(), c.Attendues);
    // Every data cell of the chosen columns, nothing else.
    EXPECT_EQ(Grille()->CellsSelection().size(), c.Attendues.size() * 5u);
  }
}

TEST_F(EnTetesTableur, LesEnTetesDeLignesChoisissentLesCellulesDeLaLigne)
{
  // The row's four cells include the one in the fixed column.
  Cliquer(EnTeteLigne(2));
  EXPECT_EQ(LignesDesCellules(), (std::set<int32_t>{2}));
  EXPECT_EQ(Grille()->CellsSelection().size(), 4u);
  // Ctrl twice on another row: added, then every cell of it removed.
  Cliquer(EnTeteLigne(4), {ssCtrl});
  EXPECT_EQ(LignesDesCellules(), (std::set<int32_t>{2, 4}));
  Cliquer(EnTeteLigne(4), {ssCtrl});
  EXPECT_EQ(LignesDesCellules(), (std::set<int32_t>{2}));
  // Shift: from the first selected cell's row to this one, every column.
  Cliquer(EnTeteLigne(5), {ssShift});
  EXPECT_EQ(LignesDesCellules(), (std::set<int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(Grille()->CellsSelection().size(), 16u);
}

TEST_F(EnTetesTableur, LeCoinEtCtrlAChoisissentToutesLesCellules)
{
  Cliquer(Coin());
  EXPECT_EQ(Grille()->CellsSelection().size(), 20u);
  // Emptied first, so that the 20 cells found next (4 columns by 5 rows) come from Ctrl+A and not
  // from the corner.
  Grille()->ViderSelectionCellules();
  WPARAM LTouche = 'A';
  L->TraiterRaccourcis(LTouche, TShiftState{ssCtrl});
  EXPECT_EQ(Grille()->CellsSelection().size(), 20u);
}

TEST_F(EnTetesTableur, LAppuiNeSeSignaleQuUneFoisAuxCoordonneesDuPanneau)
{
  TRecepteurSouris R;
  L->OnMouseDown = TMouseEvent(&R, &TRecepteurSouris::Appui);
  const TPoint P = EnTeteColonne(1);
  Cliquer(P);
  ASSERT_EQ(R.Appuis.size(), 1u);
  // The point arrives as it was sent to the panel, not shifted into grid coordinates.
  EXPECT_EQ(R.Appuis[0].X, P.X);
  EXPECT_EQ(R.Appuis[0].Y, P.Y);
  // Outside the sheet the press selects nothing, and is still told.
  L->DesactiverModeTableur();
  Cliquer(EnTeteColonne(2));
  EXPECT_EQ(R.Appuis.size(), 2u);
  // Column 1, chosen by the first click, is no longer selected either.
  EXPECT_TRUE(ColonnesChoisies().empty());
}

TEST_F(EnTetesTableur, GlisserSurLesEnTetesEtendLaPlageEtRetientLesStatistiquesJusquAuRelachement)
{
  TRecepteurSouris R;
  L->OnMouseMove = TMouseMoveEvent(&R, &TRecepteurSouris::Deplacement);
  const TPoint A = EnTeteColonne(1), B = EnTeteColonne(3);
  L->MouseDown(mbLeft, {}, A.X, A.Y);
  EXPECT_EQ(L->AncreEnTetes().X, 1);
  // The range follows the header under the mouse, always from the anchor set by the press. A move
  // that changes the range is consumed; only one that changes nothing reaches OnMouseMove.
  L->MouseMove(TShiftState{ssLeft}, B.X, B.Y);
  EXPECT_EQ(ColonnesChoisies(), (std::set<int32_t>{1, 2, 3}));
  EXPECT_EQ(Grille()->GetEtatSouris(), TVarneListe::SourisSelection);
  // The same header again changes nothing: the move is the screen's.
  EXPECT_EQ(R.Deplacements, 0);
  L->MouseMove(TShiftState{ssLeft}, B.X, B.Y);
  EXPECT_EQ(R.Deplacements, 1);
  // Back to column 2: the range narrows, no cell of column 3 stays chosen.
  const TPoint B2 = EnTeteColonne(2);
  L->MouseMove(TShiftState{ssLeft}, B2.X, B2.Y);
  EXPECT_EQ(ColonnesChoisies(), (std::set<int32_t>{1, 2}));
  for (const TListCoord& c : Grille()->CellsSelection())
    EXPECT_LE(c.X, 2);
  L->MouseMove(TShiftState{ssLeft}, B.X, B.Y);
  L->MouseUp(mbLeft, {}, B.X, B.Y);
  EXPECT_EQ(Grille()->GetEtatSouris(), 0);

  // A row drag: the rectangle of whole rows from the anchor.
  const TPoint C = EnTeteLigne(2), D = EnTeteLigne(4);
  L->MouseDown(mbLeft, {}, C.X, C.Y);
  L->MouseMove(TShiftState{ssLeft}, D.X, D.Y);
  L->MouseUp(mbLeft, {}, D.X, D.Y);
  // The rows replace the column range of the first drag: 3 rows of 4 cells, with nothing left of
  // the earlier 15.
  EXPECT_EQ(LignesDesCellules(), (std::set<int32_t>{2, 3, 4}));
  EXPECT_EQ(Grille()->CellsSelection().size(), 12u);
}

TEST_F(EnTetesTableur, LeSurvolSansBoutonSuitLEnTeteEtSeTaitHorsDeLaFeuille)
{
  const TPoint P = EnTeteLigne(3);
  // Returns true when the hovered header changes, so the same row a second time gives false. The
  // corner is the exception and answers true again.
  EXPECT_TRUE(L->SurvolEnTetes({}, P.X, P.Y));
  EXPECT_EQ(L->EnTeteSurvole().Y, 3);
  EXPECT_FALSE(L->SurvolEnTetes({}, P.X, P.Y)) << "already hovered";
  EXPECT_TRUE(L->SurvolEnTetes({}, Coin().X, Coin().Y));
  EXPECT_EQ(L->EnTeteSurvole().X, -2);
  EXPECT_TRUE(L->SurvolEnTetes({}, Coin().X, Coin().Y)) << "the corner keeps its veil";
  L->DesactiverModeTableur();
  EXPECT_FALSE(L->SurvolEnTetes({}, P.X, P.Y));
}

TEST_F(EnTetesTableur, LesBandesMarquentLesLignesEtColonnesChoisies)
{
  // The list in use: its selection colour, not the grey of a list without the focus.
  FFiche->SetActiveControl(Grille());
  const TColor LMarque = ColorToRGB(Grille()->CouleurCadreSelection());
  // If the two colours were equal, a mark in the unfocused grey would pass for the right one.
  ASSERT_NE(LMarque, ColorToRGB(PaletteGris[5]));
  // Paints the whole panel into a bitmap of its own size, so panel coordinates serve directly as
  // pixel positions.
  auto LPeindre = [&] {
    TBitmap LImage(L->GetWidth(), L->GetHeight());
    L->PeindreSur(LImage.Canvas());
    return LImage;
  };
  // Two pixels before the grid's edge, inside each band on the side next to the cells.
  const int32_t xl = Grille()->GetLeft() - 2, yc = Grille()->GetTop() - 2;
  Cliquer(EnTeteColonne(2));
  TBitmap LImage = LPeindre();
  EXPECT_EQ(LImage.CouleurPixel(EnTeteColonne(2).X, yc), LMarque) << "under the column's letters";
  EXPECT_NE(LImage.CouleurPixel(EnTeteColonne(1).X, yc), LMarque);
  for (int32_t l = 1; l <= 5; ++l)
    EXPECT_EQ(LImage.CouleurPixel(xl, EnTeteLigne(l).Y), LMarque) << "every row holds a cell of the column: " << l;
  // Ctrl on a row that holds a selected cell takes its cells away: its band goes.
  Cliquer(EnTeteLigne(3), {ssCtrl});
  LImage = LPeindre();
  EXPECT_NE(LImage.CouleurPixel(xl, EnTeteLigne(3).Y), LMarque);
  EXPECT_EQ(LImage.CouleurPixel(xl, EnTeteLigne(4).Y), LMarque);
}
}  // namespace
