// The geometry of the grid without a window: a table of widths and heights, one fixed column
// and one fixed row, lines of 1 pixel.

#include <gtest/gtest.h>

#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/GeometrieGrille.h"

namespace
{
struct TDimensionsTable
{
  std::vector<int32_t> Largeurs{30, 40, 50, 60, 70};
  std::vector<int32_t> Hauteurs{20, 10, 0, 10, 10, 10};  // row 2 is hidden
  int32_t Gauche = 1, Haut = 1;

  int32_t ColCount() const { return static_cast<int32_t>(Largeurs.size()); }
  int32_t RowCount() const { return static_cast<int32_t>(Hauteurs.size()); }
  int32_t FixedCols() const { return 1; }
  int32_t FixedRows() const { return 1; }
  int32_t LeftCol() const { return Gauche; }
  int32_t TopRow() const { return Haut; }
  int32_t LargeurColonne(int32_t c) const { return Largeurs.at(static_cast<size_t>(c)); }
  int32_t HauteurLigne(int32_t r) const { return Hauteurs.at(static_cast<size_t>(r)); }
  int32_t HauteurLigneDonnees(int32_t r) const { return HauteurLigne(r); }
};

// The axes of a list 150 by 60 pixels: the fixed column ends at 31, the title row at 21.
TListKltDrawInfo Axes()
{
  TListKltDrawInfo a;
  a.EffectiveHorzLineWidth = a.EffectiveVertLineWidth = 1;
  a.FixedBoundaryX = 31;
  a.FixedBoundaryY = 21;
  a.ListBoundaryX = a.ListWidth = 150;
  a.ListBoundaryY = a.ListHeight = 60;
  a.FTabIndexCol[pcLeftCenter][vComplete] = 2;  // columns 1 and 2 show whole
  a.FTabIndexRow[plTopFixedCenter][vComplete] = 5;
  return a;
}

class GrilleGeometrie : public ::testing::Test
{
protected:
  TDimensionsTable D;
  TGeometrieGrille<TDimensionsTable> G{D};
  const TListKltDrawInfo A = Axes();
};
}  // namespace

TEST_F(GrilleGeometrie, LesPositionsCumulentLesTaillesEtLesTraitsDepuisLeBordDeLeurPartie)
{
  struct Cas
  {
    int32_t Gauche, Colonne, Attendue;
  };
  const Cas LColonnes[] = {
    {1, 0, 0},
    {1, 1, 31},
    {1, 2, 72},
    {1, 4, 184},
    // Scrolled by one column: column 1 lies left of the top-left.
    {2, 1, 0},
    {2, 2, 31},
    {2, 3, 82},
  };
  for (const Cas& c : LColonnes) {
    SCOPED_TRACE(testing::Message() << "gauche " << c.Gauche << ", colonne " << c.Colonne);
    D.Gauche = c.Gauche;
    EXPECT_EQ(G.PositionColonne(c.Colonne, A, false), c.Attendue);
  }
  D.Gauche = 1;
  // Past the list's edge, only the visible positions give 0.
  EXPECT_EQ(G.PositionColonne(4, A, true), 0);
  // A hidden row takes no room, not even its line.
  const int32_t LLignes[] = {0, 21, 32, 32, 43, 54};
  for (int32_t r = 0; r < 6; ++r)
    EXPECT_EQ(G.PositionLigne(r, A, false), LLignes[r]) << "ligne " << r;
}

TEST_F(GrilleGeometrie, UneBoiteVaDuCoinDeSaPremiereCelluleALaFinDeSaDerniere)
{
  EXPECT_EQ(G.RectBoite(1, 1, 1, 1, A, false), (TRect{31, 21, 71, 31}));
  EXPECT_EQ(G.RectBoite(1, 1, 2, 3, A, false), (TRect{31, 21, 122, 42}));
  EXPECT_EQ(G.RectBoite(2, 1, 1, 1, A, false), TRect{});
  // Cut to what shows: column 3 starts inside the list and its end is cut at its edge.
  EXPECT_EQ(G.RectBoite(1, 1, 4, 1, A, true), (TRect{31, 21, 150, 31}));
  // Scrolled past: a box wholly left of the top-left shows nothing, one across it starts there.
  D.Gauche = 3;
  EXPECT_EQ(G.RectBoite(1, 1, 2, 1, A, true), TRect{});
  EXPECT_EQ(G.RectBoite(2, 1, 3, 1, A, true), (TRect{31, 21, 91, 31}));
}

TEST_F(GrilleGeometrie, UnPointTombeDansLaCelluleDontLaBandeLeContientTraitCompris)
{
  struct Cas
  {
    int32_t X, Y;
    TListCoord Attendue;
  };
  const Cas LCas[] = {
    {0, 0, {0, 0}},    {30, 20, {0, 0}},  {31, 21, {1, 1}},   {71, 31, {1, 1}},  {72, 32, {2, 3}},
    {149, 55, {3, 5}}, {-1, 5, {-1, -1}}, {151, 5, {-1, -1}}, {5, 61, {-1, -1}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::Message() << "(" << c.X << ", " << c.Y << ")");
    EXPECT_EQ(G.CelluleAuPoint(c.X, c.Y, A), c.Attendue);
  }
  // Rows past the last one.
  D.Hauteurs = {20, 10};
  EXPECT_EQ(G.LigneEnY(40, A), -1);
  EXPECT_EQ(G.ColonneEnX(40, A), 1);
}

TEST_F(GrilleGeometrie, LeCoinLePlusLointainMontreEncoreLaCelluleAuBord)
{
  // 150 - 31 leaves room for column 4 (70) but not for column 3 (60) as well; rows 5, 4 and 3
  // fit under the title, not row 1 as well (row 2, hidden, takes nothing).
  EXPECT_EQ(G.MaxTopLeft(TListCoord{4, 5}, A), (TListCoord{4, 3}));
  // A fixed coordinate stays as it is.
  EXPECT_EQ(G.MaxTopLeft(TListCoord{0, 0}, A), (TListCoord{0, 0}));
}
