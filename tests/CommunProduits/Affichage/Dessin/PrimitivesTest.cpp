/*
 * Checks the value types of the drawing code and its GDI+ style helpers against exact numbers.
 * Results are observed in three ways: the returned values, the calls recorded by a capturing or
 * spying canvas, and the pixels of a real bitmap. Many checks are tables whose failure message
 * gives the case's index or its sizes. Several tests reuse one canvas for successive steps, so the
 * pen and brush set by a step still count in the next ones.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Dessin/Types_Dessin.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "tests/CommunProduits/Affichage/Dessin/CanvasEspion.h"
#include "tests/CommunProduits/Affichage/Dessin/DPIEssai.h"

namespace
{
// Looks at the alpha only, so even a black pixel counts as drawn. It relies on a new bitmap
// starting fully transparent, and a bitmap without pixels also gives true.
bool ToutTransparent(const TBitmap& B)
{
  for (int y = 0; y < B.Height(); ++y)
    for (int x = 0; x < B.Width(); ++x)
      if (B.AlphaPixel(x, y) != 0)
        return false;
  return true;
}

// Makes a picture with nothing drawn in it, because the tests that use it look only at its size; 0
// by 0 is a valid request and serves as the empty picture.
std::unique_ptr<TPngImage> Image(int W, int H)
{
  auto LImage = std::make_unique<TPngImage>();
  LImage->AssignBitmap(TBitmap(W, H));
  return LImage;
}

TEST(TypesDessin, ValeursEtEtats)
{
  // The single colour fills the first three places, and the second argument goes to the last one.
  EXPECT_EQ(TCtrlColors::CreateOne(clRed, clBlue), TCtrlColors::CreateMulti(clRed, clRed, clRed, clBlue));
  TShapeInfos LForme = TShapeInfos::CreateFull(csHexagon, "A", TCtrlColors::CreateOne(1, 2), "bulle", pEpais);
  EXPECT_TRUE(LForme.Initialized());
  EXPECT_EQ(LForme.FHint, "bulle");
  LForme.Reset();
  EXPECT_FALSE(LForme.Initialized());
  EXPECT_EQ(LForme.FText, "");
  EXPECT_EQ(LForme.Colors, TCtrlColors());

  TypeEtatDessinCoche A{.Coche = true, .Actif = true};
  // Starting from a copy makes Rond the only difference, which proves that the comparison takes
  // this field into account.
  TypeEtatDessinCoche B = A;
  EXPECT_FALSE(EtatsCocheDifferents(A, B));
  B.Rond = true;
  EXPECT_TRUE(EtatsCocheDifferents(A, B));
}

TEST(TypesDessin, CouleursDesCoches)
{
  // In the expected colours the outline comes first and the fill last, as the check box test sees
  // them on the canvas. The rows also fix the priorities: black and white wins over hovering
  // (first row), and hovering changes nothing on a disabled box (last row keeps 0xC5C5C5).
  struct TCas
  {
    TypeEtatDessinCoche Etat;
    TypeCouleursEtatCoche Attendu;
  } Cas[] = {
    {{.Actif = true, .Survole = true, .NoirEtBlanc = true}, {0x000000, 0x000000, 0xFFFFFF}},
    {{.Indetermine = true, .Actif = true, .NoirEtBlanc = true}, {0x000000, 0x999999, 0xFFFFFF}},
    {{.Actif = true, .Survole = true, .Rond = true}, {0xE47501, 0x000000, 0xFFFFFF}},
    {{.Actif = true, .Rond = true}, {0x776E6B, 0x000000, 0xFFFFFF}},
    {{.Coche = true, .Actif = true}, {0xB0B0B0, 0x000000, 0xFFFFFF}},
    {{}, {0xC5C5C5, 0x776E6B, 0xEDEDED}},
    {{.Indetermine = true, .Survole = true}, {0xC5C5C5, 0xC5C5C5, 0xEDEDED}},
  };
  for (size_t i = 0; i < std::size(Cas); ++i)
    EXPECT_EQ(CouleursEtatCoche(Cas[i].Etat), Cas[i].Attendu) << i;
}

// Alignment 0 is left or top, 1 right or bottom, 2 centred, and any other value gives the whole
// container, as with 7 and 9. For 5 by 5 centred in 11 by 20, the margins are 6 / 2 = 3 and 15 / 2
// = 7, hence (13, 27), and the odd pixel stays below. For 4 by 6 at the right and bottom, the
// corner is 21 - 4 = 17 and 40 - 6 = 34.
TEST(VnGDIPlus, AlignementDansUnRectangle)
{
  const TRect C = Rect(10, 20, 21, 40);  // 11 × 20
  struct TCas
  {
    int W, H, AH, AV;
    TRect Attendu;
  } Cas[] = {
    {10, 6, 2, 2, Rect(10, 27, 21, 33)},  // centred: margins 0 and 0, 11 wide; height exact
    {5, 5, 2, 2, Rect(13, 27, 18, 32)},  {4, 6, 0, 0, Rect(10, 20, 14, 26)}, {4, 6, 1, 1, Rect(17, 34, 21, 40)}, {4, 6, 7, 9, C},
  };
  for (const TCas& K : Cas)
    EXPECT_EQ(AlignerRectDansRect(K.W, K.H, C, K.AH, K.AV), K.Attendu) << K.W << " " << K.AH;
}

// A picture too large is reduced with its proportions: 200 by 100 in 50 by 50 becomes 50 by 25,
// with a top margin of 25 / 2 = 12. A smaller one is never enlarged: 16 by 16 in 32 by 32 keeps
// its size with margins of 8. An empty picture or a container without width returns false, with a
// rectangle of zero width at the container's left edge.
TEST(VnGDIPlus, ImageAjusteeAuRectangle)
{
  struct TCas
  {
    int W, H;
    TRect Conteneur;
    int AH, AV;
    bool Place;
    TRect Attendu;
  } Cas[] = {
    {200, 100, Rect(0, 0, 50, 50), 2, 2, true, Rect(0, 12, 50, 37)}, {100, 200, Rect(0, 0, 50, 50), 0, 0, true, Rect(0, 0, 25, 50)},
    {16, 16, Rect(5, 5, 37, 37), 2, 2, true, Rect(13, 13, 29, 29)},  {0, 0, Rect(5, 6, 37, 37), 2, 2, false, Rect(5, 6, 5, 37)},
    {16, 16, Rect(5, 6, 5, 37), 2, 2, false, Rect(5, 6, 5, 37)},
  };
  for (const TCas& K : Cas) {
    std::unique_ptr<TPngImage> LImage = Image(K.W, K.H);
    TRect R;
    EXPECT_EQ(CalculerRectImageDansRect(K.Conteneur, LImage.get(), K.AH, K.AV, R), K.Place) << K.W << "x" << K.H;
    EXPECT_EQ(R, K.Attendu) << K.W << "x" << K.H;
  }
  TRect R;
  // A null picture is accepted and reported as not placed.
  EXPECT_FALSE(CalculerRectImageDansRect(Rect(0, 0, 9, 9), nullptr, 0, 0, R));

  // Natural size when it fits, stretched otherwise.
  std::unique_ptr<TPngImage> LPetite = Image(16, 16), LGrande = Image(64, 64);
  // This canvas records the destination rectangle of each picture drawn, in the order of the
  // calls.
  TCanvasCapture LCanvas;
  DessinerImageDansRect(LCanvas, Rect(0, 0, 32, 32), LPetite.get(), 0, 0);
  DessinerImageDansRect(LCanvas, Rect(0, 0, 32, 32), LGrande.get(), 0, 0);
  ASSERT_EQ(LCanvas.Images().size(), 2u);
  EXPECT_EQ(LCanvas.Images()[0], Rect(0, 0, 16, 16));
  EXPECT_EQ(LCanvas.Images()[1], Rect(0, 0, 32, 32));
}

TEST(VnGDIPlus, ParitesEtConversions)
{
  // In C++ the remainder of -3 by 2 is -1, so an oddness test written as "equals 1" would fail
  // here.
  EXPECT_TRUE(EstImpair(-3));
  EXPECT_TRUE(EstPair(0));
  // The flag chooses the direction, true for up and false for down; a number that already has the
  // wanted parity is left alone.
  EXPECT_EQ(RendreImpair(4, true), 5);
  EXPECT_EQ(RendreImpair(4, false), 3);
  EXPECT_EQ(RendreImpair(7, false), 7);
  EXPECT_EQ(RendrePair(7, true), 8);
  EXPECT_EQ(RendrePair(7, false), 6);

  // An opacity of 0 means opaque, not invisible: it gives the alpha 0xFF, while 128 gives 0x80.
  // Red and blue are both tried because they would reveal swapped bytes.
  EXPECT_EQ(CouleurGDIPlus(clRed, 0), 0xFFFF0000u);
  EXPECT_EQ(CouleurGDIPlus(clRed, 128), 0x80FF0000u);
  EXPECT_EQ(CouleurGDIPlus(clBlue, 255), 0xFF0000FFu);

  TCanvasMetriquesFixes C;
  struct TCas
  {
    int Largeur;
    // The inset on each side is half the pen width rounded up. A pen of 3 gives 2, so the
    // rectangle starts at 12 and measures 16 by 6.
    double Retrait;
  } Cas[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}};
  for (const TCas& K : Cas) {
    C.Pen().SetWidth(K.Largeur);
    TRectF R = RectGDIPlusInterieurAuStylo(C, Rect(10, 10, 30, 20));
    EXPECT_EQ(R.X, 10 + K.Retrait) << K.Largeur;
    EXPECT_EQ(R.Width, 20 - 2 * K.Retrait) << K.Largeur;
    EXPECT_EQ(R.Height, 10 - 2 * K.Retrait) << K.Largeur;
  }
  EXPECT_EQ(RectDepuisRectGDIPlus(RectGDIPlus(Rect(1, 2, 5, 9))), Rect(1, 2, 5, 9));

  C.Pen().SetStyle(psClear);
  // A clear pen comes out as solid, so the converted style no longer tells that nothing was to be
  // drawn.
  EXPECT_EQ(StyloGDIPlus(C.Pen()).Style, psSolid);
  C.Pen().SetStyle(psDot);
  C.Pen().SetColor(clRed);
  EXPECT_EQ(StyloGDIPlus(C.Pen()).Style, psDot);
  EXPECT_EQ(StyloGDIPlus(C.Pen()).Couleur, 0xFFFF0000u);
  C.Brush().SetColor(clBlue);
  TPinceauGDIPlus LSolide = PinceauGDIPlus(C, HachureSolide, 64);
  EXPECT_FALSE(LSolide.Hachure);
  EXPECT_EQ(LSolide.Couleur, 0x400000FFu);
  // A hatch takes its lines from the pen, red since the lines above, and its background from the
  // brush; a solid fill uses the brush alone.
  TPinceauGDIPlus LHachure = PinceauGDIPlus(C, HachureDiagonaleMonteeFoncee, 0);
  EXPECT_TRUE(LHachure.Hachure);
  EXPECT_EQ(LHachure.AvantPlan, 0xFFFF0000u);
  EXPECT_EQ(LHachure.Couleur, 0xFF0000FFu);
  // The second argument is the index of the last point kept, so 1 keeps two of the three.
  EXPECT_EQ(PointsGDIPlus({{1, 2}, {3, 4}, {5, 6}}, 1).size(), 2u);
}

// Clear brushes fill nothing, clear pens outline nothing, and each call leaves the canvas as
// it was.
TEST(VnGDIPlus, BrosseEtStyloClairsNeDessinentRien)
{
  TBitmap B(40, 30);
  TCanvas& C = B.Canvas();
  auto G = CreerGraphicsGDIPlus(C);
  C.Brush().SetStyle(bsClear);
  C.Pen().SetStyle(psClear);
  std::vector<TPoint> P = {{1, 1}, {30, 5}, {10, 25}};
  const TRect R = Rect(2, 2, 38, 28);
  // The zero opacities in these calls mean opaque, so only the clear brush and pen can keep the
  // bitmap empty.
  RemplirPolygoneGDIPlus(*G, C, P, 2, 0, HachureSolide);
  RemplirCamembertGDIPlus(*G, C, R, 0, 90, 0, HachureSolide);
  RemplirEllipseGDIPlus(*G, C, R, 0, 21);
  DessinerLignesGDIPlus(*G, C, P, 2);
  DessinerCamembertGDIPlus(*G, C, R, 0, 90);
  DessinerArcGDIPlus(*G, C, R, 0, 90);
  DessinerEllipseGDIPlus(*G, C, R);
  DessinerLigneGDIPlus(*G, C, {0, 0}, {30, 20});
  DessinerRectangleGDIPlus(*G, C, R, 0, HachureSolide);
  DessinerPiluleGDIPlus(C, R, 0);
  DessinerRectArrondiGDIPlus(C, R, 0, 4);
  RemplirOngletGDIPlus(C, R, 3, 8, 0);
  EXPECT_TRUE(ToutTransparent(B));

  C.Pen().SetStyle(psSolid);
  C.Brush().SetColor(clRed);
  C.Pen().SetColor(clBlue);
  C.Pen().SetWidth(2);
  for (int LCote = 0; LCote < 4; ++LCote)
    RemplirOngletGDIPlus(C, R, LCote, 8, 0);
  DessinerRectangleGDIPlus(*G, C, R, 0, HachureSolide);
  DessinerRectArrondiGDIPlus(C, R, 128, 4);
  DessinerPiluleGDIPlus(C, R, 0);
  // Shows that the bitmap does register paint, without which the transparent result above would
  // prove little.
  EXPECT_FALSE(ToutTransparent(B));
  EXPECT_EQ(C.Brush().GetColor(), clRed);
  EXPECT_EQ(C.Pen().GetColor(), clBlue);
  EXPECT_EQ(C.Pen().GetWidth(), 2);
  // Smoothing and the pixel offset mode are also shared state: a call that left them changed would
  // alter the shapes drawn after it.
  EXPECT_FALSE(C.GetLissage());
  EXPECT_EQ(G->GetPixelOffsetMode(), PixelOffsetModeHalf);
}

TEST(VnGDIPlus, CaseACocher)
{
  // The mark is a short stroke down and a long one up, through three points that scale with the
  // box. Relative to the corner (10, 20), the box of 20 gives (4, 10), (8, 15) and (16, 4).
  EXPECT_EQ(PointsCocheGDIPlus(Rect(0, 0, 13, 13)), (std::vector<TPoint>{{2, 7}, {5, 10}, {11, 2}}));
  EXPECT_EQ(PointsCocheGDIPlus(Rect(10, 20, 30, 40)), (std::vector<TPoint>{{14, 30}, {18, 35}, {26, 24}}));

  TCanvasEspion C;
  TGraphicsGDIPlus G(C);
  C.Brush().SetColor(clYellow);
  C.Pen().SetColor(clGreen);
  DessinerCaseACocherGDIPlus(G, C, Rect(0, 0, 20, 13), {.Coche = true, .Actif = false});
  ASSERT_EQ(C.DuGenre("Rectangle").size(), 1u);
  EXPECT_EQ(C.DuGenre("Rectangle")[0].Rect, Rect(0, 0, 13, 13));  // made square, at the left
  EXPECT_EQ(C.DuGenre("Rectangle")[0].Brosse, 0xEDEDED);
  EXPECT_EQ(C.DuGenre("Rectangle")[0].Stylo, 0xC5C5C5);
  // The check mark is a single path. The yellow brush and green pen set before the call must be
  // back after it.
  EXPECT_EQ(C.DuGenre("TracerChemin").size(), 1u);
  EXPECT_EQ(C.Brush().GetColor(), clYellow);
  EXPECT_EQ(C.Pen().GetColor(), clGreen);

  // Without this, the counts below would include the calls of the first box.
  C.Traces.clear();
  // Indeterminate wins over checked: the box gets a hatch and no mark, though both flags are set.
  DessinerCaseACocherGDIPlus(G, C, Rect(0, 0, 13, 13), {.Coche = true, .Indetermine = true, .Actif = true, .Survole = true});
  ASSERT_EQ(C.DuGenre("RemplirCheminHachure").size(), 1u);
  EXPECT_EQ(C.DuGenre("RemplirCheminHachure")[0].Hachure, HachureDiagonaleMonteeFoncee);
  EXPECT_EQ(C.DuGenre("Rectangle")[0].Stylo, 0xE47501);
  EXPECT_TRUE(C.DuGenre("TracerChemin").empty());
  EXPECT_EQ(C.Pen().GetStyle(), psSolid);
}

TEST(VnGDIPlus, InterrupteurEtBoutonRadio)
{
  // The knob is checked to the pixel, so the DPI is fixed first.
  TDPIEssai LDPI(96);
  TBitmap B(40, 16);
  TCanvas& C = B.Canvas();
  auto G = CreerGraphicsGDIPlus(C);
  TRectF LOff = RectBoutonInterrupteur(C, Rect(0, 0, 40, 16), false);
  TRectF LOn = RectBoutonInterrupteur(C, Rect(0, 0, 40, 16), true);
  // Inset rectangle (1, 1, 38, 14): d 14, knob 9, margin 2.
  EXPECT_EQ(LOff.X, 3);
  EXPECT_EQ(LOff.Y, 3);
  EXPECT_EQ(LOff.Width, 9);
  // The last square of side 14 starts at 1 + 38 - 14 = 25, and the margin of 2 puts the knob at
  // 27.
  EXPECT_EQ(LOn.X, 27);
  DessinerInterrupteurGDIPlus(*G, C, Rect(0, 0, 40, 16), {.Coche = true, .Actif = true}, 1);
  EXPECT_EQ(B.CouleurPixel(31, 7), clBlack);  // the knob, at the right end
  EXPECT_EQ(B.CouleurPixel(7, 7), clWhite);  // the fill where the knob is when off

  TBitmap R(20, 20);
  auto G2 = CreerGraphicsGDIPlus(R.Canvas());
  DessinerBoutonRadioGDIPlus(*G2, R.Canvas(), Rect(0, 0, 20, 20), {.Coche = true, .Actif = true});
  // Unlike the check box, the radio button leaves its own pen on the canvas, so a caller that
  // draws next has to set the width and colour again.
  EXPECT_EQ(R.Canvas().Pen().GetWidth(), 2);
  EXPECT_EQ(R.Canvas().Pen().GetColor(), 0x776E6B);
  EXPECT_EQ(R.CouleurPixel(10, 10), clBlack);
  // The corner lies outside the circle and must stay untouched.
  EXPECT_EQ(R.AlphaPixel(0, 0), 0);
}
}  // namespace
