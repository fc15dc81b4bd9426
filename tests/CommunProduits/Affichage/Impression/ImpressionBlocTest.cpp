/*
 * Checks the arithmetic that places rows in a print block, the grid chosen to lay several blocks
 * on one page, and the state of a new store of page number rectangles. The tests work on plain
 * values and need neither a report nor a printer. Block positions come in two kinds: the reference
 * row is measured from the top of the block, whereas the rectangles returned are in page
 * coordinates.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Impression/ImpressionBloc.h"

namespace
{
// A block 1000 pixels high, 100 below the page's top.
TBlocImpression BlocDeMille()
{
  TBlocImpression LBloc;
  LBloc.Reset(nullptr, Rect(40, 100, 2040, 1100));
  return LBloc;
}

class TColonnesFixes : public TColonnesImprimable
{
public:
  int NbColonnes() const override { return 3; }
  int GetOffsetColonne(int ANum) const override { return ANum * 300; }
  int GetLargeurColonne(int) const override { return 300; }
};
}  // namespace

TEST(BlocImpression, ArithmetiqueDesLignes)
{
  // Before a row height is set the whole block counts as one row, so row 0 is the block itself.
  TBlocImpression B = BlocDeMille();
  EXPECT_EQ(B.NbLignesLibres(), 1);
  EXPECT_EQ(B.GetLignes(0, 1), Rect(40, 100, 2040, 1100));

  // Three rows of 50 put the reference at 150, which is 250 on the page. There remain (1000 - 150)
  // / 50 = 17 free rows.
  B.SetHauteurCellule(50);
  B.AvancerLigneRef(3, true);
  EXPECT_EQ(B.PosLigneRef(), 150);
  EXPECT_EQ(B.NumLigneRef(), 3);
  EXPECT_EQ(B.GetLignes(3, 2), Rect(40, 250, 2040, 350));
  EXPECT_EQ(B.PremierPixelYLibre(), 250);
  EXPECT_EQ(B.NbLignesLibres(), 17);

  // Without numbering the rows keep their numbers: row 3 now starts 100 pixels lower.
  B.AvancerLigneRef(2, false);
  // The reference went down two more rows, 150 + 100 = 250 from the top of the block, while its
  // row number stayed at 3.
  EXPECT_EQ(B.GetLignes(3, 1).Top - B.Rect().Top, 250);

  TBlocImpression R = BlocDeMille();
  R.SetReserve(100);
  R.SetPosLigneRef(150);
  // A height of -1 takes all that is left after the reserve and the reference position: 1000 - 100
  // - 150 = 750, hence one free row.
  R.SetHauteurCellule(-1);
  EXPECT_EQ(R.HauteurCellule(), 750);
  EXPECT_EQ(R.NbLignesLibres(), 1);
  R.InitPositions();
  EXPECT_EQ(R.Reserve(), 0);
  EXPECT_EQ(R.PosLigneRef(), 0);

  // A block of no height has no free row, whatever its row height reads.
  TBlocImpression Z;
  Z.Reset(nullptr, Rect(0, 0, 100, 0));
  EXPECT_EQ(Z.HauteurCellule(), 0);
  EXPECT_EQ(Z.NbLignesLibres(), 0);
}

TEST(BlocImpression, SansDispositionSeuleLaLargeurEntiere)
{
  TBlocImpression B = BlocDeMille();
  EXPECT_EQ(B.Colonnes(), nullptr);
  EXPECT_THROW((void)B.GetCellulesParNombre(0, 1, 1, 1), EArgumentOutOfRangeException);
}

TEST(RepartiteurBloc, GrillesParNombreEtOrientation)
{
  struct TCas
  {
    int Nombre;
    TSize Portrait;
  };
  // Sizes are columns by rows in portrait, and landscape swaps them. A count without an exact grid
  // takes one with empty places: 7 goes in 2 x 4 and 17 in 3 x 6. Below 1 or above 64 the grid
  // falls back to a single place.
  const TCas LCas[] = {{-3, {1, 1}}, {0, {1, 1}},  {1, {1, 1}},  {2, {1, 2}},  {3, {1, 3}},  {4, {2, 2}},  {5, {2, 3}},  {6, {2, 3}},
                       {7, {2, 4}},  {9, {3, 3}},  {10, {2, 5}}, {11, {3, 4}}, {13, {3, 5}}, {16, {4, 4}}, {17, {3, 6}}, {19, {4, 5}},
                       {21, {5, 5}}, {26, {6, 6}}, {37, {7, 7}}, {50, {8, 8}}, {64, {8, 8}}, {65, {1, 1}}};
  TRepartiteurBloc R;
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nombre);
    EXPECT_EQ(R.RepartirBlocs(c.Nombre, poPortrait), c.Portrait);
    EXPECT_EQ(R.RepartirBlocs(c.Nombre, poLandscape), (TSize{c.Portrait.cy, c.Portrait.cx}));
  }
  // The exact counts are those whose grid holds them all.
  TRepartiteurBloc::TypeBytes LExacts = R.NbExactsPourRepartirBlocs();
  for (int n = 1; n <= 64; ++n) {
    TSize g = R.RepartirBlocs(n, poPortrait);
    // Count 6 fills its 2 x 3 grid and is exact; 5 uses the same grid and is not.
    EXPECT_EQ(LExacts.test(static_cast<size_t>(n)), g.cx * g.cy == n) << n;
  }
  EXPECT_EQ(LExacts.count(), 17u);
}

TEST(ReservationRectsNumeroPage, UnMagasinNeufEtVide)
{
  TReservationRectsNumeroPage LReservations;
  EXPECT_EQ(LReservations.Count(), 0);
  EXPECT_EQ(LReservations.GetRectPageNumero(1), TRect{});
  EXPECT_EQ(LReservations.DernierRect(), TRect{});
  // With no rectangle stored there is no last one to replace, so the call changes nothing.
  LReservations.SetDernierRect(Rect(1, 2, 3, 4));
  EXPECT_EQ(LReservations.DernierRect(), TRect{});
  EXPECT_EQ(LReservations.Alignment(), taRightJustify);
  EXPECT_TRUE(LReservations.AvecPageTotale);
  EXPECT_TRUE(LReservations.LibellePage);
  EXPECT_FALSE(LReservations.AvecPageDeDocumentUnique);
  EXPECT_EQ(LReservations.Police, TPoliceImpression("Arial", 8, 3));
  EXPECT_EQ(TReservationRectsNumeroPage::StrPage(), "Page");
}
