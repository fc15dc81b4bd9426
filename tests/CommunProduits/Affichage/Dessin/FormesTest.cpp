/*
 * Draws shapes, captions, six-state backgrounds, arrows and check boxes, mostly on a canvas that
 * records its calls, and on real bitmaps where single pixels matter. Each test puts known pens,
 * brushes and fonts on the canvas, draws, then picks the recorded calls of one kind with DuGenre
 * and compares their points and colours. Traces pile up from one drawing to the next, so they are
 * cleared before a count that must concern one call. The DPI and theme helpers are created before
 * the drawing that depends on them.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDessinFormes.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "tests/CommunProduits/Affichage/Dessin/CanvasEspion.h"
#include "tests/CommunProduits/Affichage/Dessin/DPIEssai.h"
#include "tests/CommunProduits/Affichage/Dessin/ThemeEssai.h"

namespace
{
constexpr TColor G0 = PaletteGris[0], G2 = PaletteGris[2], G3 = PaletteGris[3], G4 = PaletteGris[4], G7 = PaletteGris[7],
                 G8 = PaletteGris[8];

// A snapshot of the font, pen and brush, compared field by field to show that a drawing left the
// canvas as it found it.
struct TEtatPolice
{
  std::string Nom;
  int Hauteur;
  TFontStyles Style;
  TColor Couleur, Stylo, Brosse;
  TBrushStyle StyleBrosse;
  int LargeurStylo;
  friend bool operator==(const TEtatPolice&, const TEtatPolice&) = default;
};
TEtatPolice Etat(TCanvas& C)
{
  return {C.Font().GetName(), C.Font().GetHeight(), C.Font().GetStyle(),  C.Font().GetColor(),
          C.Pen().GetColor(), C.Brush().GetColor(), C.Brush().GetStyle(), C.Pen().GetWidth()};
}

// Gives the canvas recognisable starting values, so a colour such as clTeal or clSilver seen later
// is one the drawing did not replace. It returns the same canvas, for chaining.
TCanvasEspion& Preparer(TCanvasEspion& C)
{
  C.Font().SetName("Arial");
  C.Font().SetHeight(-11);
  C.Font().SetColor(clMaroon);
  C.Pen().SetColor(clTeal);
  C.Brush().SetColor(clSilver);
  return C;
}

const TCtrlColors Couleurs = TCtrlColors::CreateMulti(clWhite, clNavy, clRed, clNone);

TEST(DessinerForme, InvalideOuMesureSeuleNeDessinentRien)
{
  TDPIEssai LDPI(96);
  for (bool LMesure : {false, true}) {
    TCanvasEspion C;
    Preparer(C);
    TEtatPolice LAvant = Etat(C);
    // The two cases are an invalid shape asked to draw and a valid one asked only to measure. Both
    // must still return rectangles and colours, and put back whatever they changed in order to
    // measure.
    TypeCharShape LForme = LMesure ? csCircle : csInvalid;
    TypeRectsForme R = DessinerForme(C, LForme, Rect(0, 0, 30, 20), Couleurs, "AB", pFin, LMesure, true);
    EXPECT_TRUE(C.DuGenre("TextOut").empty()) << LMesure;
    EXPECT_TRUE(C.DuGenre("RemplirChemin").empty());
    EXPECT_TRUE(C.DuGenre("Ellipse").empty());
    EXPECT_EQ(Etat(C), LAvant) << LMesure;
    EXPECT_FALSE(R.RectForme.IsEmpty());
    EXPECT_FALSE(R.RectTexte.IsEmpty());
    EXPECT_EQ(R.CouleurFond, clNavy);
    EXPECT_EQ(R.CouleurBord, clRed);
  }
}

TEST(DessinerForme, TexteRaccourciOuPoliceReduite)
{
  TDPIEssai LDPI(96);
  struct TCas
  {
    TypeCharShape Forme;
    TRect Rect;
    const char* Texte;
    const char* Ecrit;
    const char* Police;
  } Cas[] = {
    {csCircle, Rect(0, 0, 8, 20), "W", "W", "Arial"},  // one character: never shortened
    {csLosange, Rect(0, 0, 6, 14), "ABCDEFGH", "AB", "Small Fonts"},  // down to two characters
    {csRect, Rect(0, 0, 60, 12), "AB", "AB", "Small Fonts"},  // 12 high: a 9-pixel font
    {csRect, Rect(0, 0, 60, 24), "AB", "AB", "Arial"},  // 18 pixels: the face kept
  };
  for (const TCas& K : Cas) {
    TCanvasEspion C;
    Preparer(C);
    TypeRectsForme R = DessinerForme(C, K.Forme, K.Rect, Couleurs, K.Texte, pFin, false, false);
    std::vector<TCanvasEspion::TTrace> T = C.DuGenre("TextOut");
    ASSERT_EQ(T.size(), 1u) << K.Texte;
    EXPECT_EQ(T[0].Texte, K.Ecrit) << K.Texte;
    EXPECT_EQ(T[0].Police, K.Police) << K.Texte;
    if (K.Forme == csRect) {
      // The font is three quarters of the height: 12 gives 9 and 24 gives 18.
      EXPECT_EQ(T[0].HauteurPolice, Round(K.Rect.Height() * 3.0 / 4));
      EXPECT_GE(R.RectForme.Width(), R.RectForme.Height());  // a narrow caption: at least square
      EXPECT_EQ(C.DuGenre("Rectangle").size(), 1u);
    }
    EXPECT_EQ(C.Pen().GetWidth(), 1);
    // The caller's face is back even where the caption was written in Small Fonts.
    EXPECT_EQ(C.Font().GetName(), "Arial");
  }
}

TEST(DessinerForme, PerimetresEtFormesAPoints)
{
  TDPIEssai LDPI(96);
  TCanvasEspion C;
  Preparer(C);
  TypeRectsForme R = DessinerForme(C, csHexagon, Rect(0, 0, 20, 20), Couleurs, "", pSans, false, false);
  EXPECT_EQ(R.CouleurBord, R.CouleurFond);  // invisible outline
  ASSERT_EQ(C.DuGenre("Polygon").size(), 1u);
  // Six corners and the first one again, which closes the outline.
  EXPECT_EQ(C.DuGenre("Polygon")[0].Points.size(), 7u);
  EXPECT_EQ(C.DuGenre("Polygon")[0].Stylo, clNavy);
  C.Traces.clear();
  DessinerForme(C, csFicheT, Rect(0, 0, 20, 20), Couleurs, "T", pEpais, false, false);
  ASSERT_EQ(C.DuGenre("Polygon").size(), 1u);
  EXPECT_EQ(C.DuGenre("Polygon")[0].Points.size(), 10u);
  EXPECT_EQ(C.DuGenre("Polygon")[0].LargeurStylo, 2);
  EXPECT_EQ(C.DuGenre("Polygon")[0].Points[0], (TPoint{1, 1}));  // shrunk by half the pen
  C.Traces.clear();
  DessinerForme(C, csTriangle, Rect(0, 0, 20, 20), Couleurs, "T", pFin, false, true);
  // The last argument switches from Polygon to paths: one call fills the shape and another traces
  // its outline.
  EXPECT_EQ(C.DuGenre("RemplirChemin").size(), 1u);
  EXPECT_EQ(C.DuGenre("TracerChemin").size(), 1u);

  // Centre (5, 5) and radius 5: the points start on the right at angle 0, go down first because Y
  // grows downwards, and end on the first point again.
  EXPECT_EQ(PointsPolygoneRegulier(Rect(0, 0, 10, 10), 4, 0), (std::vector<TPoint>{{10, 5}, {5, 10}, {0, 5}, {5, 0}, {10, 5}}));
}

TEST(FormesLegendees, EtiquettePiluleEtCerclePlus)
{
  TDPIEssai LDPI(96);
  TCanvasEspion C;
  Preparer(C).Font().SetHeight(-8);  // cells of 10 pixels
  TGraphicsGDIPlus G(C);
  TRect R = DessinerEtiquetteFlecheGDIPlus(G, C, {100, 50}, 0, "abc", 1, clYellow, clBlack);
  // A 13-pixel label (truncate(12) made odd), returned inside its 1-pixel outline.
  EXPECT_EQ(R.Height(), 11);
  // The label lies to the left of the point: its outer edge is at 100, and the outline takes one
  // pixel.
  EXPECT_EQ(R.Right, 99);
  EXPECT_EQ(R.Top, 45);  // 50 - 13 / 2, inset
  EXPECT_EQ(C.Brush().GetColor(), clSilver);

  C.Traces.clear();
  DessinerPiluleTexteImage(G, C, Rect(0, 0, 80, 20), "Texte", nullptr, 2);
  // This call and the next differ only in the last argument: 2 draws nothing at all, 0 draws the
  // outline.
  EXPECT_TRUE(C.Traces.empty());
  DessinerPiluleTexteImage(G, C, Rect(0, 0, 80, 20), "Texte", nullptr, 0);
  EXPECT_FALSE(C.DuGenre("TracerChemin").empty());  // the outline: the pen was not clear
  EXPECT_EQ(C.Pen().GetStyle(), psSolid);

  TBitmap B(30, 30);
  auto G2 = CreerGraphicsGDIPlus(B.Canvas());
  DessinerCerclePlus(*G2, B.Canvas(), clBlue, Rect(0, 0, 15, 20));
  // A new bitmap is fully transparent, so alpha 0 means nothing was painted there. The 15 × 20
  // rectangle gives a circle on pixels 0 to 13, sized by the smaller side, so row and column 14
  // stay empty.
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(B.AlphaPixel(14, i), 0) << i;  // a 14 × 14 circle
    EXPECT_EQ(B.AlphaPixel(i, 14), 0) << i;
  }
  EXPECT_EQ(B.CouleurPixel(7, 7), clBlue);  // the cross of the plus
  // The inside of the circle is not filled: this point lies between the ring and the plus.
  EXPECT_EQ(B.AlphaPixel(5, 4), 0);
}

TEST(Fond6Etats, CouleursParEtat)
{
  TThemeEssai LTheme;
  const TColor Clair[] = {G0, G2, G7, G7, G3, G8};
  // The dark theme differs in the fifth state only, G7 in place of G3.
  const TColor Sombre[] = {G0, G2, G7, G7, G7, G8};
  for (int i = 0; i < NombreEtatsFBI; ++i)
    EXPECT_EQ(CouleurFond6Etats(static_cast<EnumFBITypeImage>(i)), Clair[i]) << i;
  // The colour function takes no theme argument and follows the current one, so the switch has to
  // come before the calls.
  LTheme.Sombre(true);
  for (int i = 0; i < NombreEtatsFBI; ++i)
    EXPECT_EQ(CouleurFond6Etats(static_cast<EnumFBITypeImage>(i)), Sombre[i]) << i;
}

TEST(Fond6Etats, FondsEncadresOuNon)
{
  TThemeEssai LTheme;
  TCanvasEspion C;
  Preparer(C);
  DessinerFond6Etats(C, Rect(0, 0, 40, 20), FBITI_Down, false, false, clNone, clNone, clNone, clNone);
  // Without a frame the background is a plain fill; with one, in the cases below, it is a polygon
  // with cut corners.
  ASSERT_EQ(C.DuGenre("FillRect").size(), 1u);
  EXPECT_EQ(C.DuGenre("FillRect")[0].Brosse, G7);
  EXPECT_EQ(C.Font().GetColor(), clWhite);

  // clNone for Fond or Cadre keeps the state's own colour. Aqua replaces just the brush and purple
  // just the pen; the other colours still come from the state.
  struct TCas
  {
    EnumFBITypeImage Etat;
    bool Garder;
    TColor Fond, Cadre;
    TColor Stylo, Brosse, Police;
  } Cas[] = {
    {FBITI_Click, true, clNone, clNone, clTeal, G7, clWhite},  // pressed colours kept: the previous pen
    {FBITI_Click, false, clNone, clNone, clBlack, PaletteGris[5], clWhite},
    {FBITI_Disabled, false, clAqua, clNone, G4, clAqua, PaletteGris[5]},
    {FBITI_MouseOn, false, clNone, clNone, G8, G3, G8},
    {FBITI_Normal, false, clNone, clPurple, clPurple, G2, G8},
  };
  for (const TCas& K : Cas) {
    TCanvasEspion D;
    Preparer(D);
    DessinerFond6Etats(D, Rect(0, 0, 40, 20), K.Etat, true, K.Garder, K.Fond, clNone, clNone, K.Cadre);
    std::vector<TCanvasEspion::TTrace> P = D.DuGenre("Polygon");
    ASSERT_EQ(P.size(), 1u) << int(K.Etat);
    EXPECT_EQ(P[0].Points, PolygoneCoinsCoupes(Rect(0, 0, 40, 20)));
    EXPECT_EQ(P[0].Stylo, K.Stylo) << int(K.Etat);
    EXPECT_EQ(P[0].Brosse, K.Brosse) << int(K.Etat);
    // The font colour stays set after the call, ready for the caption the caller writes on top.
    EXPECT_EQ(D.Font().GetColor(), K.Police) << int(K.Etat);
  }
  // Right and bottom are exclusive, so the last pixels are 9 and 7; each corner is cut by 2 and
  // the first point closes the outline.
  EXPECT_EQ(PolygoneCoinsCoupes(Rect(0, 0, 10, 8)),
            (std::vector<TPoint>{{2, 0}, {7, 0}, {9, 2}, {9, 5}, {7, 7}, {2, 7}, {0, 5}, {0, 2}, {2, 0}}));
}

TEST(Fond6Etats, FlechesEtSymboles)
{
  TCanvasEspion C;
  Preparer(C);
  TRect R = DessinerFleche(C, 10, 20, 8, 3, clBlack, clRed);
  ASSERT_EQ(C.DuGenre("Polygon").size(), 1u);
  EXPECT_EQ(C.DuGenre("Polygon")[0].Points, (std::vector<TPoint>{{10, 20}, {15, 25}, {20, 20}}));
  EXPECT_EQ(C.DuGenre("Polygon")[0].Brosse, clRed);
  // The rectangle goes one pixel past the last points, 20 and 25, because its right and bottom are
  // exclusive.
  EXPECT_EQ(R, Rect(10, 20, 21, 26));
  EXPECT_EQ(C.Brush().GetColor(), clSilver);
  EXPECT_EQ(C.Pen().GetColor(), clTeal);

  // Directions 0 and 1 give a tall arrow and 2 a wide one of the same measures. Direction 4 gives
  // a square with an odd side, so 8 becomes 7 and 9 stays 9. An unknown direction gives an empty
  // size.
  struct TCas
  {
    int Taille, Direction;
    TSize Attendu;
  } Cas[] = {{8, 0, {5, 10}}, {9, 1, {5, 10}}, {8, 2, {10, 5}}, {8, 4, {7, 7}}, {9, 4, {9, 9}}, {8, 5, {0, 0}}};
  for (const TCas& K : Cas)
    EXPECT_EQ(TailleFleche(K.Taille, K.Direction), K.Attendu) << K.Taille << " " << K.Direction;

  C.Traces.clear();
  TRect A = DessinerFlecheAlignee(C, Rect(0, 0, 30, 30), 8, 1, 2, 2, clNone, clNone);
  EXPECT_EQ(A.Left, 12);  // (30 - 5) / 2
  EXPECT_EQ(A.Top, 10);  // (30 - 10) / 2

  EXPECT_EQ(PointsFlecheEpaisse(0, 0, 9, 1).size(), 7u);
  EXPECT_EQ(DessinerFlecheEpaisse(C, 0, 0, 9, 1, clNone, clNone), Rect(0, 0, 9, 10));
  EXPECT_EQ(DessinerFlecheEpaisse(C, 0, 0, 9, 7, clNone, clNone), TRect());
  EXPECT_EQ(DessinerSymbole(C, 3, 4, 6, 2, clRed, clNone), Rect(3, 4, 9, 6));
  // An unknown symbol gives an empty rectangle at the origin, not at the position asked for.
  EXPECT_EQ(DessinerSymbole(C, 3, 4, 6, 9, clRed, clNone), Rect(0, 0, 0, 0));
  C.Traces.clear();
  DessinerSymbole(C, 3, 4, 6, 3, clRed, clNone);
  EXPECT_EQ(C.DuGenre("Rectangle")[0].Brosse, clRed);
}

TEST(Fond6Etats, CasesRondsEtTransparence)
{
  TCanvasEspion C;
  Preparer(C);
  DessinerRond(C, 0, 0, 10, {.Coche = true, .Actif = true});
  std::vector<TCanvasEspion::TTrace> E = C.DuGenre("Ellipse");
  ASSERT_EQ(E.size(), 2u);
  EXPECT_EQ(E[0].Rect, Rect(0, 0, 11, 11));
  // The dot is drawn after the circle and sits 3 pixels inside it on each side: 3 to 11 - 3 = 8.
  EXPECT_EQ(E[1].Rect, Rect(3, 3, 8, 8));
  EXPECT_EQ(E[1].Brosse, G8);
  EXPECT_EQ(E[0].Brosse, clWhite);

  C.Traces.clear();
  C.Pen().SetWidth(2);
  TBitmap B(20, 20);
  // A width of 2 beforehand lets the check below show that DessinerCase sets the pen back to 1.
  B.Canvas().Pen().SetWidth(2);
  DessinerCase(B.Canvas(), 2, 2, 13, {.Coche = true, .Actif = true, .Survole = true});
  EXPECT_EQ(B.Canvas().Pen().GetWidth(), 1);
  EXPECT_EQ(B.CouleurPixel(2, 8), CouleurFocus());  // the frame of a hovered box

  // Left equals right, so the rectangle is empty and neither the fill nor the frame is drawn.
  RemplirRectTransparent(C, 100, Rect(5, 5, 5, 20), clRed, clBlue);
  EXPECT_TRUE(C.Traces.empty());
  RemplirRectTransparent(C, 100, Rect(5, 5, 15, 20), clRed, clBlue);
  EXPECT_EQ(C.DuGenre("AlphaBlend").size(), 1u);
  EXPECT_EQ(C.DuGenre("FrameRect")[0].Brosse, clRed);
  C.Traces.clear();
  // Set again so that the last check concerns the overlay alone, not the frame drawn before it.
  C.Brush().SetColor(clSilver);
  DessinerOverlay(C, Rect(0, 0, 4, 4), 1);
  EXPECT_TRUE(C.DuGenre("FrameRect").empty());
  EXPECT_EQ(C.Brush().GetColor(), clSilver);
}
}  // namespace
