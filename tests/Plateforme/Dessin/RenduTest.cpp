// Pixels drawn on bitmaps: the platform's conventions for edges, clipping, origin and states,
// smoothing, pictures and a reference scene compared with tolerance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/CodecsImages.h"

namespace
{
// Draws on small bitmaps and reads single pixels back, to pin down edges, clipping, regions, arcs,
// smoothing, hatches, pictures and text. Most tests start from the opaque white bitmap made here,
// so that an untouched pixel is recognised by its colour; those that look at alpha start from a
// bare, transparent one. Exact comparisons serve where shapes have hard edges, and tolerances
// where blending or fonts come in. The last test compares a whole scene with a picture kept among
// the sources.
TBitmap Blanc(int W, int H)
{
  TBitmap B(W, H);
  B.Canvas().Brush().SetColor(clWhite);
  B.Canvas().FillRect(Rect(0, 0, W, H));
  return B;
}

TEST(Rendu, BordsExclusEtStylo)
{
  TBitmap B = Blanc(20, 20);
  TCanvas& C = B.Canvas();
  C.Brush().SetColor(clRed);
  // The right and bottom edges are excluded: (2, 2, 8, 8) paints pixels 2 to 7.
  C.FillRect(Rect(2, 2, 8, 8));
  EXPECT_EQ(B.CouleurPixel(2, 2), clRed);
  EXPECT_EQ(B.CouleurPixel(7, 7), clRed);
  EXPECT_EQ(B.CouleurPixel(8, 8), clWhite);

  C.Pen().SetColor(clBlack);
  C.Brush().SetColor(clLime);
  // The outline lies inside the same limits, so the pen's last row and column are 19, not 20.
  C.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(B.CouleurPixel(10, 10), clBlack);
  EXPECT_EQ(B.CouleurPixel(19, 19), clBlack);
  EXPECT_EQ(B.CouleurPixel(15, 15), clLime);

  C.Pen().SetColor(clBlue);
  C.MoveTo(0, 0);
  // The end point is not painted, yet it becomes the pen position, so a following LineTo would
  // start there.
  C.LineTo(9, 0);
  EXPECT_EQ(B.CouleurPixel(8, 0), clBlue);
  EXPECT_EQ(B.CouleurPixel(9, 0), clWhite);  // last point excluded
  EXPECT_EQ(C.GetPenPos(), (TPoint{9, 0}));

  // With neither brush nor pen, Rectangle must leave every pixel alone.
  C.Brush().SetStyle(bsClear);
  C.Pen().SetStyle(psClear);
  C.Rectangle(0, 0, 20, 20);
  EXPECT_EQ(B.CouleurPixel(0, 5), clWhite);
}

TEST(Rendu, ClipOrigineEtEtatsSauves)
{
  TBitmap B = Blanc(20, 20);
  TCanvas& C = B.Canvas();
  int LSauve = C.SaveDC();
  C.IntersectClipRect(Rect(0, 0, 10, 10));
  // The clip is now an L: the 10 × 10 square without its 5 × 5 corner. GetClipBox still gives the
  // whole square, as it returns the bounding box.
  C.ExcludeClipRect(Rect(0, 0, 5, 5));
  C.Brush().SetColor(clRed);
  C.FillRect(Rect(0, 0, 20, 20));
  EXPECT_EQ(B.CouleurPixel(2, 2), clWhite);
  EXPECT_EQ(B.CouleurPixel(7, 7), clRed);
  EXPECT_EQ(B.CouleurPixel(12, 12), clWhite);
  EXPECT_EQ(C.GetClipBox(), Rect(0, 0, 10, 10));
  EXPECT_TRUE(C.RestoreDC(LSauve));
  EXPECT_FALSE(C.AvecClip());
  // White is the brush colour left by Blanc before SaveDC: the brush comes back with the state,
  // not only the clip.
  EXPECT_EQ(C.Brush().GetColor(), clWhite);

  // The region is in device coordinates and does not move with the origin set below, whereas the
  // FillRect coordinates do.
  TRegion LZone = TRegion::Rectangle(Rect(10, 10, 20, 20));
  LZone.Combiner(TRegion::Rectangle(Rect(15, 15, 20, 20)), RGN_DIFF);
  C.SelectClipRgn(&LZone);
  C.SetOrigine({10, 10});
  C.Brush().SetColor(clBlue);
  C.FillRect(Rect(0, 0, 10, 10));  // device (10, 10, 20, 20)
  EXPECT_EQ(B.CouleurPixel(11, 11), clBlue);
  EXPECT_EQ(B.CouleurPixel(17, 17), clWhite);
  C.SelectClipRgn(nullptr);
  // The same origin without the clip: (5, 5, 10, 10) covers (15, 15, 20, 20) on the device, the
  // corner that the region had kept white.
  C.FillRect(Rect(5, 5, 10, 10));
  EXPECT_EQ(B.CouleurPixel(17, 17), clBlue);
  // The only saved state has already been restored, so this number matches none and the call
  // reports failure.
  EXPECT_FALSE(C.RestoreDC(5));

  // Combining with no clip combines with the whole device.
  C.SetOrigine({0, 0});
  EXPECT_EQ(C.GetClipBox(), Rect(0, 0, 20, 20));
  TRegion LCoin = TRegion::Rectangle(Rect(0, 0, 5, 5));
  // The whole device joined with a corner is still the whole device, so no clip remains. RGN_DIFF
  // then removes the corner, while the bounding box stays the full bitmap.
  C.ExtSelectClipRgn(&LCoin, RGN_OR);
  EXPECT_FALSE(C.AvecClip());
  C.ExtSelectClipRgn(&LCoin, RGN_DIFF);
  C.Brush().SetColor(clLime);
  C.FillRect(Rect(0, 0, 20, 20));
  EXPECT_EQ(B.CouleurPixel(2, 2), clWhite);
  EXPECT_EQ(B.CouleurPixel(12, 2), clLime);
  EXPECT_EQ(C.GetClipBox(), Rect(0, 0, 20, 20));
}

TEST(Rendu, RegionsCombinees)
{
  TRegion A = TRegion::Rectangle(Rect(0, 0, 10, 10));
  TRegion B = TRegion::Rectangle(Rect(5, 5, 15, 15));
  struct
  {
    TModeCombinaison Mode;
    TPoint Dedans, Dehors;
  } Cas[] = {{RGN_AND, {6, 6}, {2, 2}},
             {RGN_OR, {12, 12}, {12, 2}},
             {RGN_XOR, {2, 2}, {6, 6}},
             {RGN_DIFF, {2, 2}, {12, 12}},
             {RGN_COPY, {12, 12}, {2, 2}}};
  for (auto& C : Cas) {
    // Combiner changes the region it is called on, so each mode works on a copy of A.
    TRegion R = A;
    R.Combiner(B, C.Mode);
    EXPECT_TRUE(R.Contient(C.Dedans)) << C.Mode;
    EXPECT_FALSE(R.Contient(C.Dehors)) << C.Mode;
  }
  TRegion E = TRegion::Ellipse(Rect(0, 0, 20, 10));
  EXPECT_TRUE(E.Contient({10, 5}));
  EXPECT_FALSE(E.Contient({0, 0}));
  EXPECT_EQ(E.Boite(), Rect(0, 0, 20, 10));
}

// Counts the pixels that are neither fully transparent nor fully opaque; zero means that no edge
// was smoothed.
int NiveauxAlpha(const TBitmap& B)
{
  int n = 0;
  for (int y = 0; y < B.Height(); ++y)
    for (int x = 0; x < B.Width(); ++x)
      n += B.AlphaPixel(x, y) != 0 && B.AlphaPixel(x, y) != 255;
  return n;
}

// Arc and Pie turn from their start point to their end point the way the canvas says, on the
// screen; the way is part of the saved state.
TEST(Rendu, SensDesArcsEtDesSecteurs)
{
  struct TCas
  {
    TSensArc Sens;
    bool HautDroit, BasGauche;
  };
  // From the right to the top, counterclockwise covers the upper right quarter only, and clockwise
  // the three others. Both lower quarters thus share one expected value.
  const TCas LCas[] = {{AD_COUNTERCLOCKWISE, true, false}, {AD_CLOCKWISE, false, true}};
  for (const TCas& C : LCas) {
    TBitmap B = Blanc(40, 40);
    B.Canvas().SetArcDirection(C.Sens);
    B.Canvas().Brush().SetColor(clBlack);
    B.Canvas().Pie(Rect(0, 0, 40, 40), {40, 20}, {20, 0});  // from the right to the top
    EXPECT_EQ(B.CouleurPixel(28, 12) == clBlack, C.HautDroit) << C.Sens;
    EXPECT_EQ(B.CouleurPixel(12, 28) == clBlack, C.BasGauche) << C.Sens;
    EXPECT_EQ(B.CouleurPixel(28, 28) == clBlack, C.BasGauche) << C.Sens;
  }
  TBitmap B = Blanc(4, 4);
  TCanvas& C = B.Canvas();
  EXPECT_EQ(C.GetArcDirection(), AD_COUNTERCLOCKWISE);
  // The direction is changed after the save, so the restore has to bring the default back.
  const int LEtat = C.SaveDC();
  C.SetArcDirection(AD_CLOCKWISE);
  C.RestoreDC(LEtat);
  EXPECT_EQ(C.GetArcDirection(), AD_COUNTERCLOCKWISE);
}

TEST(Rendu, CrenelageGdiEtLissageGdiPlus)
{
  // Neither bitmap is filled first: on an opaque background a smoothed edge would not show in the
  // alpha values.
  TBitmap LGdi(30, 30), LLisse(30, 30);
  LGdi.Canvas().Brush().SetColor(clBlack);
  LGdi.Canvas().Ellipse(Rect(0, 0, 30, 30));
  EXPECT_EQ(NiveauxAlpha(LGdi), 0);
  EXPECT_EQ(LGdi.CouleurPixel(15, 15), clBlack);
  EXPECT_EQ(LGdi.AlphaPixel(0, 0), 0);

  LLisse.Canvas().SetLissage(true);
  TCheminF LCercle;
  LCercle.Ellipse({2, 2, 26, 26});
  LLisse.Canvas().RemplirChemin(LCercle, CouleurARGB(clRed, 128));
  EXPECT_GT(NiveauxAlpha(LLisse), 0);
  EXPECT_NEAR(LLisse.AlphaPixel(15, 15), 128, 1);
  // An alpha of 0 gives an opaque colour, not an invisible one; 128 is kept as 0x80. The result
  // has red in its high colour byte, the reverse of TColor.
  EXPECT_EQ(CouleurARGB(clRed, 0), 0xFFFF0000u);
  EXPECT_EQ(CouleurARGB(clRed, 128), 0x80FF0000u);
}

TEST(Rendu, Hachures)
{
  TBitmap B(8, 8);
  TCheminF LCarre;
  LCarre.Rectangle({0, 0, 8, 8});
  // Hatch 0 draws horizontal lines: row 0 takes the first colour and row 1 the second.
  B.Canvas().RemplirCheminHachure(LCarre, 0, CouleurARGB(clBlack), CouleurARGB(clWhite));
  EXPECT_EQ(B.CouleurPixel(3, 0), clBlack);
  EXPECT_EQ(B.CouleurPixel(3, 1), clWhite);
  EXPECT_THROW(B.Canvas().RemplirCheminHachure(LCarre, 40, 0, 0), ENotSupportedException);

  // The brush's forward diagonal runs downwards from left to right, as on the platform.
  TBitmap D = Blanc(8, 8);
  D.Canvas().Brush().SetColor(clBlack);
  D.Canvas().Brush().SetStyle(bsFDiagonal);
  // The mode is transparent without having been set here, so the gaps of the hatch let the white
  // bitmap show.
  EXPECT_EQ(D.Canvas().GetBkMode(), TRANSPARENT);
  D.Canvas().FillRect(Rect(0, 0, 8, 8));
  EXPECT_EQ(D.CouleurPixel(3, 3), clBlack);
  EXPECT_EQ(D.CouleurPixel(4, 3), clWhite);
  D.Canvas().SetBkMode(OPAQUE);  // the hatch's gaps take the background colour
  D.Canvas().FillRect(Rect(0, 0, 8, 8));
  EXPECT_EQ(D.CouleurPixel(4, 3), clWhite);  // the inverse of black
}

TEST(Rendu, Images)
{
  TBitmap LSource(4, 4);
  LSource.Canvas().Brush().SetColor(clRed);
  LSource.Canvas().FillRect(Rect(0, 0, 4, 4));
  LSource.Canvas().Brush().SetColor(clLime);
  LSource.Canvas().FillRect(Rect(0, 0, 2, 2));

  TBitmap B = Blanc(20, 20);
  B.Canvas().Draw(1, 1, LSource);
  EXPECT_EQ(B.CouleurPixel(1, 1), clLime);
  EXPECT_EQ(B.CouleurPixel(4, 4), clRed);
  // Red is the colour left out: the lime corner is copied, while (13, 13), red in the source,
  // keeps the white below.
  B.Canvas().TransparentBlt(Rect(10, 10, 14, 14), LSource, Rect(0, 0, 4, 4), clRed);
  EXPECT_EQ(B.CouleurPixel(10, 10), clLime);
  EXPECT_EQ(B.CouleurPixel(13, 13), clWhite);
  B.Canvas().AlphaBlend(Rect(0, 10, 4, 14), LSource, Rect(0, 0, 4, 4), 128);
  // Red at 128 over white: the green channel falls from 255 to 255 × 127 / 255 = 127.
  EXPECT_NEAR(GetGValue(B.CouleurPixel(3, 13)), 127, 2);
  B.Canvas().StretchDraw(Rect(10, 0, 18, 8), LSource);
  EXPECT_EQ(B.CouleurPixel(17, 7), clRed);

  TBitmap LTropGrande(4, 4);
  // A size of 2^20 × 2^20 must be refused before anything is changed, so the bitmap keeps its 4 ×
  // 4 pixels.
  EXPECT_THROW(LTropGrande.SetSize(1 << 20, 1 << 20), EInvalidGraphic);
  EXPECT_EQ(LTropGrande.Width(), 4);

  TBitmap LGrande = LSource;
  LGrande.Redimensionner(8, 8);
  EXPECT_EQ(LGrande.Width(), 8);
  EXPECT_EQ(LGrande.CouleurPixel(7, 7), clRed);
  // Source and destination overlap on the same bitmap; (0, 0) must receive what (1, 1) held before
  // the copy.
  B.Canvas().CopyRect(Rect(0, 0, 4, 4), B.Canvas(), Rect(1, 1, 5, 5));
  EXPECT_EQ(B.CouleurPixel(0, 0), clLime);
}

TEST(Rendu, TexteEtRotation)
{
  // Comes before the lookups below. Liberation Sans has the same character widths as Arial, which
  // is what makes the exact widths below hold.
  PreparerPolices();
  EXPECT_EQ(FacePolice("Arial"), "Liberation Sans");
  EXPECT_EQ(FacePolice("Courier New"), "Liberation Mono");
  EXPECT_EQ(FacePolice("Calibri"), "Carlito");
  // Never the emoji font, whose digits are keycap bases, even where the system names it first.
  EXPECT_EQ(FacePolice("Segoe UI Emoji"), "Liberation Sans");

  TBitmap B = Blanc(120, 120);
  TCanvas& C = B.Canvas();
  C.Font().SetName("Arial");
  C.Font().SetHeight(-11);
  TTextMetric LTm = C.GetTextMetrics();
  EXPECT_EQ(LTm.tmHeight, LTm.tmAscent + LTm.tmDescent);
  // Height -11 counts the character without its internal leading, so the leading is whatever the
  // cell adds to 11. Passing the cell height as a positive number then selects the same font
  // again.
  EXPECT_EQ(LTm.tmInternalLeading, LTm.tmHeight - 11);
  EXPECT_EQ(C.TextWidth("0"), 6);  // Arial's advance of "0" at 11 pixels
  EXPECT_EQ(C.TextWidth("00"), 12);
  C.Font().SetHeight(LTm.tmHeight);  // the same font by its cell height
  EXPECT_EQ(C.GetTextMetrics().tmHeight, LTm.tmHeight);

  C.Font().SetHeight(-20);
  C.Font().SetColor(clBlack);
  C.Brush().SetStyle(bsClear);
  TSize LTaille = C.TextExtent("Serveur");
  C.TextOut(10, 10, "Serveur");
  // Returns the smallest rectangle around the dark pixels of a zone. Each one is added as a 1 × 1
  // rectangle, so the right and bottom edges are excluded, and a zone without ink gives an empty
  // box.
  auto Encre = [&](const TRect& Zone) {
    TRect LBoite;
    for (int y = Zone.Top; y < Zone.Bottom; ++y)
      for (int x = Zone.Left; x < Zone.Right; ++x)
        if (GetRValue(B.CouleurPixel(x, y)) < 128)
          LBoite = UnionRect(LBoite, Rect(x, y, x + 1, y + 1));
    return LBoite;
  };
  TRect LEncre = Encre(Rect(0, 0, 120, 45));
  EXPECT_GE(LEncre.Left, 10);
  // One pixel of slack on the right, for smoothing that spills past the measured width.
  EXPECT_LE(LEncre.Right, 10 + LTaille.cx + 1);
  EXPECT_GE(LEncre.Top, 10);
  EXPECT_LE(LEncre.Bottom, 10 + LTaille.cy);

  // Orientation is in tenths of a degree, so 900 is a quarter turn. The text climbs from y = 115,
  // and the zone searched starts at 45, below the first, horizontal text.
  C.Font().SetOrientation(900);  // upwards
  C.TextOut(60, 115, "Serveur");
  TRect LVertical = Encre(Rect(50, 45, 120, 120));
  EXPECT_GT(LVertical.Height(), LVertical.Width());
}

TEST(Rendu, CheminsEtEncreDuTexte)
{
  TBitmap B(100, 40);
  TCanvas& C = B.Canvas();
  C.Font().SetName("Arial");
  C.Font().SetHeight(-20);
  TSize LTaille = C.TextExtent("Serveur");
  // Between BeginPath and EndPath, TextOut adds outlines to the path instead of painting, so the
  // box measures the ink itself rather than the character cells.
  C.BeginPath();
  C.TextOut(0, 0, "Serveur");
  C.EndPath();
  TRect LEncre = C.BoiteChemin();
  EXPECT_FALSE(LEncre.IsEmpty());
  EXPECT_GE(LEncre.Top, 0);
  EXPECT_LE(LEncre.Bottom, LTaille.cy);
  EXPECT_LE(LEncre.Right, LTaille.cx + 1);
  EXPECT_EQ(B.AlphaPixel(10, 10), 0);  // a path draws nothing by itself

  C.BeginPath();
  C.TextOut(0, 0, "   ");
  C.EndPath();
  // Spaces have a width but no outline: the box is empty, a result that callers must expect.
  EXPECT_TRUE(C.BoiteChemin().IsEmpty());

  C.BeginPath();
  C.Rectangle(10, 10, 20, 20);
  C.EndPath();
  C.Brush().SetColor(clRed);
  // The filled path follows the same edge rule as FillRect: 10 to 19 are painted, 20 is not.
  C.FillPath();
  EXPECT_EQ(B.CouleurPixel(10, 10), clRed);
  EXPECT_EQ(B.CouleurPixel(19, 19), clRed);
  EXPECT_EQ(B.AlphaPixel(20, 20), 0);
}

// A reference scene of shapes (no text: faces may differ between machines).
TBitmap Scene()
{
  TBitmap B = Blanc(64, 48);
  TCanvas& C = B.Canvas();
  C.Pen().SetColor(clNavy);
  C.Brush().SetColor(clYellow);
  C.RoundRect(Rect(2, 2, 30, 20), 8, 8);
  C.Brush().SetColor(clAqua);
  C.Ellipse(Rect(34, 2, 62, 20));
  C.Pie(Rect(2, 22, 22, 42), {22, 32}, {12, 22});
  C.Pen().SetWidth(2);
  C.Polygon({{26, 44}, {36, 24}, {46, 44}});
  // Width and style are put back step by step, because each setting holds for all the shapes that
  // follow; changing the order changes the reference picture.
  C.Pen().SetWidth(1);
  C.Pen().SetStyle(psDot);
  C.Polyline({{48, 24}, {62, 24}, {62, 44}});
  C.Pen().SetStyle(psSolid);
  C.Arc(Rect(48, 28, 60, 40), {60, 34}, {48, 34});
  C.GradientFill(Rect(2, 44, 62, 48), clRed, clBlue, false);
  return B;
}

TEST(Rendu, SceneDeReference)
{
  // Without VN_SOURCES the reference is looked for from the current directory, so the program must
  // then be started at the root of the sources.
  const char* LSources = std::getenv("VN_SOURCES");
  std::filesystem::path LRacine = LSources ? LSources : ".";
  std::filesystem::path LReference = LRacine / "tests/Plateforme/Dessin/references/scene.png";
  TBitmap LScene = Scene();
  // The mere presence of the variable counts, whatever its value. The reference is then
  // overwritten before being loaded, so in such a run the scene is compared with itself.
  if (std::getenv("VN_REGENERER_REFERENCES"))
    LScene.SaveToFile(LReference.string());
  TBitmap LAttendu;
  LAttendu.LoadFromFile(LReference.string());
  // These stop the test on a different size, before the loop reads the reference with the scene's
  // coordinates.
  ASSERT_EQ(LAttendu.Width(), LScene.Width());
  ASSERT_EQ(LAttendu.Height(), LScene.Height());
  int LDifferents = 0;
  for (int y = 0; y < LScene.Height(); ++y)
    for (int x = 0; x < LScene.Width(); ++x) {
      TColor A = LScene.CouleurPixel(x, y), E = LAttendu.CouleurPixel(x, y);
      // The gap between two pixels is that of their worst channel; up to 8 levels are accepted as
      // equal.
      int d =
        std::max({std::abs(GetRValue(A) - GetRValue(E)), std::abs(GetGValue(A) - GetGValue(E)), std::abs(GetBValue(A) - GetBValue(E))});
      LDifferents += d > 8;
    }
  // One pixel in a hundred may differ: 64 × 48 = 3072 pixels allow 30.
  EXPECT_LE(LDifferents, LScene.Width() * LScene.Height() / 100);
}
}  // namespace
