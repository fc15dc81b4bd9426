/*
 * Draws small figures on a canvas, either with the canvas's own calls or through GDI+.
 * DessinerForme saves the canvas state, fits the caption by font height and then by cutting
 * characters, centres its ink, draws the figure, writes the text over it and restores the state;
 * when only measurements are wanted it stops before drawing. Polygonal figures become point lists
 * that one helper fills and outlines. The label, pill, dots and plus-circle routines work apart
 * from it and share only the canvas passed in, on which some of their colours stay set.
 */
#include "CommunProduits/Affichage/Dessin/VnDessinFormes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr const char* PoliceMinuscule = "Small Fonts";
// A font height of 11 keeps the normal font; 10 or less makes DessinerForme switch to
// PoliceMinuscule.
constexpr int HauteurMinPoliceNormale = 11;
constexpr int MargeForme = 2;
constexpr int RayonRectArrondi = 10;

// Holds what DessinerForme changes and must put back. The pen width is not among the fields;
// RestaurerForme sets it to 1 instead.
struct TEtatForme
{
  int Hauteur;
  std::string Nom;
  TFontStyles Style;
  TColor CouleurPolice;
  TBrushStyle StyleBrosse;
  TColor CouleurBrosse;
  TColor CouleurStylo;
};

TEtatForme SauverForme(TCanvas& C)
{
  // The values fill TEtatForme by position, so their order must follow its declaration; the three
  // colours share one type and a swap would still compile.
  return {C.Font().GetHeight(), C.Font().GetName(),   C.Font().GetStyle(), C.Font().GetColor(),
          C.Brush().GetStyle(), C.Brush().GetColor(), C.Pen().GetColor()};
}

void RestaurerForme(TCanvas& C, const TEtatForme& E)
{
  C.Font().SetColor(E.CouleurPolice);
  C.Pen().SetColor(E.CouleurStylo);
  // The colour goes before the style, because setting it makes a clear brush solid and would undo
  // a saved bsClear.
  C.Brush().SetColor(E.CouleurBrosse);
  C.Brush().SetStyle(E.StyleBrosse);
  C.Font().SetHeight(E.Hauteur);
  C.Font().SetName(E.Nom);
  C.Font().SetStyle(E.Style);
  C.Pen().SetWidth(1);
}

// Removes one whole UTF-8 character: first the continuation bytes (10xxxxxx), then the lead byte.
// For "é", stored as C3 A9, the loop takes A9 and the last step C3. An empty string stays empty.
void RetirerDernierCaractere(std::string& ATexte)
{
  while (!ATexte.empty() && (static_cast<uint8_t>(ATexte.back()) & 0xC0) == 0x80)
    ATexte.pop_back();
  if (!ATexte.empty())
    ATexte.pop_back();
}

TRect Retreci(const TRect& R, int p)
{
  TRect D = R;
  D.Inflate(-p, -p);
  return D;
}

// A figure of points: filled opaque and outlined with the canvas pen (GDI+), or the canvas's
// own polygon.
void DessinerPoints(TCanvas& ACanvas, TGraphicsGDIPlus* AGraphics, const std::vector<TPoint>& APoints, TypePerimetre APerimetre)
{
  if (!AGraphics) {
    ACanvas.Polygon(APoints);
    return;
  }
  // One less than the number of points, since the lists repeat their first point: a triangle
  // arrives as 4 points and gives 3.
  int n = static_cast<int>(APoints.size()) - 1;
  RemplirPolygoneGDIPlus(*AGraphics, ACanvas, APoints, n, 0, HachureSolide);
  if (APerimetre != pSans)
    DessinerLignesGDIPlus(*AGraphics, ACanvas, APoints, n);
}
}  // namespace

// The radius is half the width on both axes and the height is ignored. A 20 by 20 rectangle at the
// origin with 4 corners and angle 0 gives (20,10), (10,20), (0,10), (10,0) and (20,10) again.
std::vector<TPoint> PointsPolygoneRegulier(const TRect& ARect, int ACoins, double AAngle)
{
  std::vector<TPoint> LRes;
  // Without this exit, LRes[0] below would read an empty vector.
  if (ACoins <= 0)
    return LRes;
  int r = ARect.Width() / 2;
  for (int i = 0; i < ACoins; ++i) {
    double a = AAngle + i * 2 * std::numbers::pi / ACoins;
    LRes.push_back({Round(r * std::cos(a)) + ARect.Left + r, Round(r * std::sin(a)) + ARect.Top + r});
  }
  LRes.push_back(LRes[0]);
  return LRes;
}

TypeRectsForme DessinerForme(TCanvas& ACanvas, TypeCharShape AForme, const TRect& ARect, const TCtrlColors& ACouleurs,
                             const std::string& ATexte, TypePerimetre APerimetre, bool AMesureSeule, bool AAvecGDIPlus)
{
  TEtatForme LEtat = SauverForme(ACanvas);
  TypeRectsForme LRes;
  TFont& F = ACanvas.Font();
  TFontStyles LStyle = F.GetStyle();
  LStyle.Inclure(fsBold);
  F.SetStyle(LStyle);
  TRect S = ARect;
  // The diamond and the triangle leave less room for text, so they get a smaller font: for a
  // height of 20, 13 instead of 15.
  int LHauteur = (AForme == csLosange || AForme == csTriangle) ? Round(S.Height() * 2.0 / 3) : Round(S.Height() * 3.0 / 4);
  F.SetHeight(LHauteur);
  int t = ACanvas.TextWidth(ATexte);
  int m = AdapterAuDPI(MargeForme, F.GetPixelsPerInch());
  int LPlace = S.Width() - 2 * m;
  size_t LNombre = NombreCaracteres(ATexte);
  // Plain and rounded rectangles are left out because they widen to the text further down.
  // Elsewhere the height shrinks in proportion: 15 with 16 pixels free and a text of 24 gives 10.
  // The max keeps it at 1 when the margins use up the whole width.
  if ((AForme == csFixedRect || (LNombre >= 2 && AForme != csRect && AForme != csRoundRect)) && LPlace < t && t > 0) {
    LHauteur = std::max(1, Trunc(static_cast<double>(LHauteur) * LPlace / t));
    F.SetHeight(LHauteur);
    t = ACanvas.TextWidth(ATexte);
  }
  if (LHauteur < HauteurMinPoliceNormale)
    F.SetName(PoliceMinuscule);

  // Cuts from the end until the text fits, but never below two characters, so a very narrow cell
  // can still overflow. The width is measured again each time, in the font finally chosen.
  std::string LCopie = ATexte;
  if (LNombre > 1)
    while (NombreCaracteres(LCopie) > 2 && ARect.Width() - 2 * m < ACanvas.TextWidth(LCopie))
      RetirerDernierCaractere(LCopie);

  TSize LEncre;
  TPoint LDecalage;
  CalculerEncreTexte(ACanvas, LCopie, LEncre, LDecalage);
  int iw = LEncre.cx, ih = LEncre.cy;

  ACanvas.Pen().SetWidth(APerimetre == pEpais ? 2 : 1);
  ACanvas.Brush().SetColor(ACouleurs.FClientColor);
  // Without a perimeter the pen takes the fill colour, so the outline that the canvas's own calls
  // draw blends into the figure.
  ACanvas.Pen().SetColor(APerimetre == pSans ? ACouleurs.FClientColor : ACouleurs.FBorderColor);
  F.SetColor(ACouleurs.FFontColor);
  LRes.CouleurBord = ACanvas.Pen().GetColor();
  LRes.CouleurFond = ACanvas.Brush().GetColor();

  // These two follow the text's width but are never narrower than they are high. The result may
  // exceed ARect; RectForme reports it before the clamp that precedes drawing.
  if (AForme == csRect || AForme == csRoundRect)
    S.SetWidth(std::max(4 * m + iw, S.Height()));
  else if (AForme == csCircle)
    S.SetHeight(S.Width());

  // Subtracting the ink's offset centres the visible glyphs rather than the text cell. When the
  // parities differ the odd pixel goes to the left or top: ink 7 wide in 20 gives 6, then 7,
  // leaving 6 on the right.
  int x = S.Left + (S.Width() - iw) / 2 - LDecalage.X;
  int y = S.Top + (S.Height() - ih) / 2 - LDecalage.Y;
  if (EstPair(S.Width()) != EstPair(iw))
    ++x;
  if (EstPair(S.Height()) != EstPair(ih))
    ++y;
  LRes.RectTexte = Rect(x, y, x + iw, y + ih);
  LRes.RectForme = S;

  // The measurements are complete here, so this exit returns the same rectangles as a drawing
  // call.
  if (AMesureSeule || AForme == csInvalid || AForme > csOctogon) {
    RestaurerForme(ACanvas, LEtat);
    return LRes;
  }

  S.SetWidth(std::min(S.Width(), ARect.Width()));
  S.SetHeight(std::min(S.Height(), ARect.Height()));
  int p = ACanvas.Pen().GetWidth() / 2;
  bool LEpais = APerimetre == pEpais;
  std::unique_ptr<TGraphicsGDIPlus> G = AAvecGDIPlus ? CreerGraphicsGDIPlus(ACanvas) : nullptr;
  TRect D = S;
  switch (AForme) {
    case csRect:
    case csFixedRect:
    case csRoundRect:
      // A 2-pixel pen straddles the edge, so rectangles move by p = 1, while the polygons below
      // shrink by it on each side.
      if (LEpais)
        D.Offset(p, p);
      if (AForme != csRoundRect)
        ACanvas.Rectangle(D);
      else if (G)
        DessinerRectArrondiGDIPlus(ACanvas, D, 0, RayonRectArrondi);
      else {
        // The corner is limited to a quarter of the smaller side, with a thin pen in that case: if
        // the scaled radius is 10, a label 24 high gets 6.
        int LCoin = AdapterAuDPICourant(RayonRectArrondi);
        int LQuart = std::min(D.Width(), D.Height()) / 4;
        if (LQuart < LCoin) {
          LCoin = LQuart;
          ACanvas.Pen().SetWidth(1);
        }
        ACanvas.RoundRect(D, LCoin, LCoin);
      }
      break;
    case csCircle:
      if (G) {
        RemplirEllipseGDIPlus(*G, ACanvas, S, 0, HachureSolide);
        if (APerimetre != pSans)
          DessinerEllipseGDIPlus(*G, ACanvas, S);
      } else
        ACanvas.Ellipse(S);
      break;
    case csTriangle: {
      // The caption moves down to the base, where the triangle is widest.
      y = S.Bottom - LHauteur;
      int cx = S.Left + S.Width() / 2;
      if (LEpais)
        D = Retreci(S, p);
      DessinerPoints(ACanvas, G.get(), {{cx, D.Top}, {D.Right, D.Bottom}, {D.Left, D.Bottom}, {cx, D.Top}}, APerimetre);
      break;
    }
    case csFicheT: {
      int x1 = S.Left + S.Height() / 5, x2 = S.Right - S.Height() / 5, y1 = S.Top + S.Height() / 4;
      if (LEpais)
        D = Retreci(S, p);
      DessinerPoints(ACanvas, G.get(),
                     {{D.Left, D.Top},
                      {D.Right, D.Top},
                      {D.Right, y1},
                      {x2, y1},
                      {x2, D.Bottom},
                      {x1, D.Bottom},
                      {x1, y1},
                      {D.Left, y1},
                      {D.Left, D.Top},
                      {D.Right, D.Top}},
                     APerimetre);
      break;
    }
    default: {
      if (LEpais)
        D = Retreci(S, p);
      int n = AForme == csLosange ? 4 : AForme == csPentagon ? 5 : AForme == csHexagon ? 6 : 8;
      // With y growing downwards, -18 degrees puts the pentagon's fifth point at 270, the top. The
      // octagon's 22.5 degrees gives it flat sides at top, bottom, left and right.
      double a = AForme == csPentagon ? -std::numbers::pi / 10 : AForme == csOctogon ? std::numbers::pi / 8 : 0;
      DessinerPoints(ACanvas, G.get(), PointsPolygoneRegulier(D, n, a), APerimetre);
      break;
    }
  }
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.TextOut(x, y, LCopie);
  RestaurerForme(ACanvas, LEtat);
  return LRes;
}

TRect DessinerEtiquetteFlecheGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, TPoint APoint, int AMaxLargeur,
                                     const std::string& ATexte, int ADirection, TColor ACouleurFond, TColor ACouleurBord)
{
  TSize LTaille = ACanvas.TextExtent(ATexte);
  // The odd height leaves as many rows above APoint.Y as below: 19 gives 9 on each side, r = 18
  // and a point 9 pixels deep.
  int h = RendreImpair(Trunc(LTaille.cy * 1.2), true);
  int r = h - 1;
  int w = LTaille.cx + 2 * r;
  if (AMaxLargeur > 0)
    w = std::min(AMaxLargeur, w);
  int LGauche = ADirection == 1 ? APoint.X - w : APoint.X;
  int LHaut = APoint.Y - h / 2;
  TRect LEtiquette = Rect(LGauche, LHaut, LGauche + w, LHaut + h);
  TRectF R = RectGDIPlusInterieurAuStylo(ACanvas, LEtiquette);
  int r2 = r / 2;
  TCheminF C;
  if (ADirection == 1) {
    // The arc runs from the top through the left to the bottom, so the lines can continue along
    // the bottom to the point. The other branch mirrors this, ending with its arc on the right.
    C.Arc(R.X, R.Y - 1, r, r, -90, -180);
    C.Ligne(R.X + R.Width - r2, R.Y + R.Height);
    C.Ligne(R.X + R.Width, R.Y + r2);
    C.Ligne(R.X + R.Width - r2, R.Y - 1);
  } else {
    C.DebutFigure(R.X + r2, R.Y - 1);
    C.Ligne(R.X, R.Y + r2);
    C.Ligne(R.X + r2, R.Y + R.Height);
    C.Arc(R.X + R.Width - r, R.Y - 1, r, r, 90, -180);
  }
  C.Fermer();
  AGraphics.Remplir(C, CouleurGDIPlus(ACouleurFond, 0));
  AGraphics.Tracer(C, CouleurGDIPlus(ACouleurBord, 0), 1);
  TColor LBrosse = ACanvas.Brush().GetColor();
  ACanvas.Brush().SetStyle(bsClear);
  DessinerTexteCentreVerticalement(ACanvas, Rect(LEtiquette.Left, LEtiquette.Top - 1, LEtiquette.Right, LEtiquette.Bottom - 1), ATexte,
                                   atCentre, {odtUneLigne}, clNone);
  // Setting the colour also makes the brush solid again after bsClear.
  ACanvas.Brush().SetColor(LBrosse);
  return RectDepuisRectGDIPlus(R);
}

void DessinerPiluleTexteImage(TGraphicsGDIPlus& /*AGraphics*/, TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte,
                              const TGraphic* AImage, int APosition)
{
  if (APosition != 0 && APosition != 1)
    return;
  TPenStyle LStyloAvant = ACanvas.Pen().GetStyle();
  TBrushStyle LBrosseAvant = ACanvas.Brush().GetStyle();
  // The pill is filled first without an outline; the outline comes last, over the image and text,
  // and only if the caller's pen was visible.
  ACanvas.Pen().SetStyle(psClear);
  ACanvas.Brush().SetStyle(bsSolid);
  DessinerPiluleGDIPlus(ACanvas, ARect, 0);
  int a = AdapterAuDPICourant(2), b = AdapterAuDPICourant(3);
  TRect T = ARect;
  // Keeps the content out of the rounded ends: a pill of 100 by 20 leaves 80 in the middle.
  T.Inflate(-(ARect.Height() / 2), 0);
  ACanvas.Brush().SetStyle(bsClear);
  if (AImage) {
    TRect LZoneImage = T;
    LZoneImage.Inflate(0, -a);
    TRect LImage;
    // If the image gets no rectangle, the caption keeps the full width; otherwise the caption
    // starts or ends b pixels away from it.
    if (CalculerRectImageDansRect(LZoneImage, AImage, APosition, 2, LImage)) {
      if (APosition == 0)
        T.Left = LImage.Right + b;
      else
        T.Right = LImage.Left - b;
      LImage.Top = T.Top;
      LImage.Bottom = T.Bottom;
      LImage.Inflate(0, -a);
      DessinerImageDansRect(ACanvas, LImage, AImage, 0, 2);
    }
  }
  DessinerTexteCentreVerticalement(ACanvas, T, ATexte, atCentre, {odtUneLigne}, clNone);
  if (LStyloAvant != psClear) {
    ACanvas.Pen().SetStyle(psSolid);
    ACanvas.Brush().SetStyle(bsClear);
    DessinerPiluleGDIPlus(ACanvas, ARect, 0);
  }
  ACanvas.Brush().SetStyle(LBrosseAvant);
  ACanvas.Pen().SetStyle(LStyloAvant);
}

void DessinerTroisPoints(TCanvas& ACanvas, const TRect& ARect, int ATaille, TColor ACouleur)
{
  int s = ATaille;
  TRect Q = AlignerRectDansRect(s, s, ARect, 0, 2);
  int g = std::max(1, s / 3);
  // Centres the row of three dots and two gaps: size 3 in a width of 20 gives a gap of 1, a row of
  // 11 and a shift of 4.
  Q.Offset((ARect.Width() - 3 * s - 2 * g) / 2, 0);
  ACanvas.Brush().SetColor(ACouleur == clNone ? CouleurPolice(true) : ACouleur);
  std::unique_ptr<TGraphicsGDIPlus> G = CreerGraphicsGDIPlus(ACanvas);
  for (int i = 0; i < 3; ++i) {
    RemplirEllipseGDIPlus(*G, ACanvas, Q, 0, HachureSolide);
    Q.Offset(s + g, 0);
  }
}

void DessinerCerclePlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, TColor ACouleur, const TRect& ARect)
{
  // The diameter c and the bar thickness e are both even, so the bars centre exactly: c = 20, d =
  // 1 and e = 2 leave 6 pixels on either side of a bar in the inner 14.
  int c = RendrePair(std::min(ARect.Width(), ARect.Height()), false);
  TRect B = Rect(ARect.Left, ARect.Top, ARect.Left + c, ARect.Top + c);
  int d = AdapterAuDPICourant(1);
  ACanvas.Pen().SetColor(ACouleur);
  ACanvas.Pen().SetWidth(d);
  DessinerEllipseGDIPlus(AGraphics, ACanvas, B);
  ACanvas.Pen().SetWidth(1);
  ACanvas.Brush().SetColor(ACouleur);
  TRect I = B;
  I.Inflate(-3 * d, -3 * d);
  int e = RendrePair(d, true);
  int LHaut = I.Top + (I.Height() - e) / 2;
  ACanvas.FillRect(Rect(I.Left, LHaut, I.Right, LHaut + e));
  int LGauche = I.Left + (I.Width() - e) / 2;
  ACanvas.FillRect(Rect(LGauche, I.Top, LGauche + e, I.Bottom));
}
