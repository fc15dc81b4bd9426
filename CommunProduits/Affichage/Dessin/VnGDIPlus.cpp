/*
 * Places rectangles and images inside containers, and draws smooth figures on a canvas from
 * fractional paths. A typical primitive gives up early on a clear pen or brush, saves the canvas,
 * turns the pen or brush into plain colour and width values, builds a path and passes it to the
 * surface. The surface shifts the path by half a pixel unless its offset mode is the half one, and
 * switches the canvas's smoothing on for that single call. Check boxes, radio buttons and toggles
 * take their colours from CouleursEtatCoche instead of the caller's pen and brush.
 */
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "Plateforme/Dessin/Arrondi.h"

namespace
{
// Saves the canvas before a primitive changes it, and restores it whatever happens.
class TSauvegardeDC
{
public:
  explicit TSauvegardeDC(TCanvas& ACanvas) : FCanvas(ACanvas), FNumero(ACanvas.SaveDC()) {}
  ~TSauvegardeDC() { FCanvas.RestoreDC(FNumero); }
  // A copy would restore the same saved state a second time, so copying is forbidden.
  TSauvegardeDC(const TSauvegardeDC&) = delete;
  TSauvegardeDC& operator=(const TSauvegardeDC&) = delete;

private:
  TCanvas& FCanvas;
  int FNumero;
};

// A setting of an object for the time of one call: the pixel offset of a surface, the
// smoothing of a canvas (the platform's canvas keeps its shapes aliased; the surface turns
// smoothing on per call).
template <class O, class V>
class TReglageTemporaire
{
public:
  // The old value is read in the initialiser list, before the body writes the new one; the
  // destructor then puts it back on every way out of the scope.
  TReglageTemporaire(O& AObjet, V (O::*ALire)() const, void (O::*AEcrire)(V), V AValeur)
      : FObjet(AObjet), FEcrire(AEcrire), FAncien((AObjet.*ALire)())
  {
    (FObjet.*FEcrire)(AValeur);
  }
  ~TReglageTemporaire() { (FObjet.*FEcrire)(FAncien); }
  TReglageTemporaire(const TReglageTemporaire&) = delete;
  TReglageTemporaire& operator=(const TReglageTemporaire&) = delete;

private:
  O& FObjet;
  void (O::*FEcrire)(V);
  V FAncien;
};

// The surface reads its offset mode while it draws, so this object must be a named local that
// lives until the last Tracer or Remplir call it is meant for.
class TDecalageTemporaire : public TReglageTemporaire<TGraphicsGDIPlus, int>
{
public:
  TDecalageTemporaire(TGraphicsGDIPlus& AGraphics, int AMode)
      : TReglageTemporaire(AGraphics, &TGraphicsGDIPlus::GetPixelOffsetMode, &TGraphicsGDIPlus::SetPixelOffsetMode, AMode)
  {}
};

class TLissageTemporaire : public TReglageTemporaire<TCanvas, bool>
{
public:
  TLissageTemporaire(TCanvas& ACanvas, bool ALissage) : TReglageTemporaire(ACanvas, &TCanvas::GetLissage, &TCanvas::SetLissage, ALissage) {}
};

bool BrosseClaire(const TCanvas& ACanvas) { return ACanvas.Brush().GetStyle() == bsClear; }
bool StyloClair(const TCanvas& ACanvas) { return ACanvas.Pen().GetStyle() == psClear; }

TCheminF CheminEllipse(const TRectF& R)
{
  TCheminF LChemin;
  LChemin.Ellipse(R);
  return LChemin;
}

// The figure starts at the centre, so the arc is joined to it by one radius and Fermer adds the
// other. Angles are in degrees, with 0 to the right and positive sweeps going clockwise on screen.
TCheminF CheminCamembert(const TRectF& R, double ADebut, double ABalayage)
{
  TCheminF LChemin;
  LChemin.DebutFigure(R.X + R.Width / 2, R.Y + R.Height / 2);
  LChemin.Arc(R.X, R.Y, R.Width, R.Height, ADebut, ABalayage);
  LChemin.Fermer();
  return LChemin;
}

TCheminF CheminRectangle(const TRectF& R)
{
  TCheminF LChemin;
  LChemin.Rectangle(R);
  return LChemin;
}

// The pen is read at the time of the call, so its colour and width must be set before. A clear pen
// must be ruled out by the caller, because StyloGDIPlus turns it into a solid one.
void TracerAvecStylo(TGraphicsGDIPlus& AGraphics, const TCanvas& ACanvas, const TCheminF& AChemin)
{
  TStyloGDIPlus LStylo = StyloGDIPlus(ACanvas.Pen());
  AGraphics.Tracer(AChemin, LStylo.Couleur, LStylo.Largeur, LStylo.Style);
}

// Here w is the side of the square that holds each corner's circle, so the curve's radius is w /
// 2. The arcs run clockwise from the left side, and the straight edges are the joins between them.
// Right and bottom stop one unit short: for 0, 0, 100, 20 and w = 8, the right corners span x 91
// to 99 and the bottom ones y 11 to 19.
TCheminF CheminRectArrondi(const TRectF& R, double w)
{
  double Droite = R.X + R.Width, Bas = R.Y + R.Height;
  TCheminF LChemin;
  LChemin.Arc(R.X, R.Y, w, w, 180, 90);
  LChemin.Arc(Droite - w - 1, R.Y, w, w, 270, 90);
  LChemin.Arc(Droite - w - 1, Bas - w - 1, w, w, 0, 90);
  LChemin.Arc(R.X, Bas - w - 1, w, w, 90, 90);
  LChemin.Fermer();
  return LChemin;
}
}  // namespace

// ---- Rectangle helpers -----------------------------------------------------------------------

TRect AlignerRectDansRect(int ALargeur, int AHauteur, const TRect& AConteneur, int AAlignH, int AAlignV)
{
  // Starting from the container is what makes an unlisted alignment value keep the container's
  // extent on that axis.
  TRect R = AConteneur;
  switch (AAlignH) {
    case 0: R.Right = R.Left + ALargeur; break;
    case 1: R.Left = R.Right - ALargeur; break;
    case 2: {
      // The same margin is taken from both sides: a width of 5 in a container from 0 to 10 gives d
      // = 2, hence 2 to 8, which is 6 wide.
      int d = (AConteneur.Width() - ALargeur) / 2;
      R.Left = AConteneur.Left + d;
      R.Right = AConteneur.Right - d;
      break;
    }
    default: break;
  }
  switch (AAlignV) {
    case 0: R.Bottom = R.Top + AHauteur; break;
    case 1: R.Top = R.Bottom - AHauteur; break;
    case 2:
      // Unlike the horizontal case the exact height is kept, and an odd remainder goes below: a
      // height of 5 in 0 to 10 gives 2 to 7.
      R.Top = AConteneur.Top + (AConteneur.Height() - AHauteur) / 2;
      R.Bottom = R.Top + AHauteur;
      break;
    default: break;
  }
  return R;
}

bool CalculerRectImageDansRect(const TRect& AConteneur, const TGraphic* AImage, int AAlignH, int AAlignV, TRect& ARect)
{
  // Written before the checks, so that the caller gets a defined rectangle on failure too.
  ARect = Rect(AConteneur.Left, AConteneur.Top, AConteneur.Left, AConteneur.Bottom);
  if (!AImage || AImage->Empty() || AConteneur.Width() < 1 || AConteneur.Height() < 1)
    return false;
  int64_t w = AImage->Width(), h = AImage->Height();
  // Width is limited first, then height using the already reduced size. A 400 x 300 image in 100 x
  // 50 becomes 100 x 75, then 66 x 50. An image that already fits is never enlarged.
  if (w > AConteneur.Width()) {
    h = Trunc(static_cast<double>(AConteneur.Width()) * h / w);
    w = AConteneur.Width();
  }
  if (h > AConteneur.Height()) {
    w = h == 0 ? 0 : Trunc(static_cast<double>(AConteneur.Height()) * w / h);
    h = AConteneur.Height();
  }
  ARect = AlignerRectDansRect(static_cast<int>(w), static_cast<int>(h), AConteneur, AAlignH, AAlignV);
  // Sets the exact size again, because horizontal centring may have widened the rectangle by one
  // pixel.
  ARect.SetWidth(static_cast<int>(w));
  ARect.SetHeight(static_cast<int>(h));
  return true;
}

TRect DessinerImageDansRect(TCanvas& ACanvas, const TRect& AConteneur, const TGraphic* AImage, int AAlignH, int AAlignV)
{
  TRect R;
  // This return also covers a null image, which the lines below dereference.
  if (!CalculerRectImageDansRect(AConteneur, AImage, AAlignH, AAlignV, R))
    return R;
  if (R.Width() >= AImage->Width() && R.Height() >= AImage->Height())
    AImage->Draw(ACanvas, Bounds(R.Left, R.Top, AImage->Width(), AImage->Height()));
  else
    AImage->Draw(ACanvas, R);
  return R;
}

// ---- Drawing surface -------------------------------------------------------------------------

// With the default offset a whole coordinate is a pixel's centre; the canvas's are its corner.
TCheminF TGraphicsGDIPlus::Decale(const TCheminF& AChemin) const
{
  // In half mode path coordinates already mean pixel corners, as on the canvas. In any other mode
  // they mean centres, so (2, 5) has to become (2.5, 5.5).
  if (FPixelOffsetMode == PixelOffsetModeHalf)
    return AChemin;
  constexpr double d = 0.5;
  TCheminF LRes;
  for (const TCheminF::TElement& E : AChemin.Elements()) {
    const double* v = E.Valeurs;
    switch (E.Genre) {
      case TCheminF::cfDebut: LRes.DebutFigure(v[0] + d, v[1] + d); break;
      case TCheminF::cfLigne: LRes.Ligne(v[0] + d, v[1] + d); break;
      // Only the corner of the arc's box moves; the other four values are its width, height, start
      // angle and sweep.
      case TCheminF::cfArc: LRes.Arc(v[0] + d, v[1] + d, v[2], v[3], v[4], v[5]); break;
      case TCheminF::cfBezier: LRes.Bezier(v[0] + d, v[1] + d, v[2] + d, v[3] + d, v[4] + d, v[5] + d); break;
      case TCheminF::cfFermer: LRes.Fermer(); break;
    }
  }
  return LRes;
}

void TGraphicsGDIPlus::Remplir(const TCheminF& AChemin, TCouleurARGB ACouleur)
{
  // A surface that is merely constructed has smoothing mode 0 and therefore fills and strokes
  // without smoothing; CreerGraphicsGDIPlus sets 5, which passes this test.
  TLissageTemporaire LLissage(FCanvas, FSmoothingMode >= 2);
  FCanvas.RemplirChemin(Decale(AChemin), ACouleur);
}

void TGraphicsGDIPlus::RemplirHachure(const TCheminF& AChemin, THachure AStyle, TCouleurARGB AAvantPlan, TCouleurARGB AArrierePlan)
{
  TLissageTemporaire LLissage(FCanvas, FSmoothingMode >= 2);
  FCanvas.RemplirCheminHachure(Decale(AChemin), AStyle, AAvantPlan, AArrierePlan);
}

void TGraphicsGDIPlus::Tracer(const TCheminF& AChemin, TCouleurARGB ACouleur, double ALargeur, TPenStyle AStyle)
{
  TLissageTemporaire LLissage(FCanvas, FSmoothingMode >= 2);
  FCanvas.TracerChemin(Decale(AChemin), ACouleur, ALargeur, AStyle);
}

// The surface keeps a reference to the canvas, so the canvas must outlive it.
std::unique_ptr<TGraphicsGDIPlus> CreerGraphicsGDIPlus(TCanvas& ACanvas)
{
  auto LGraphics = std::make_unique<TGraphicsGDIPlus>(ACanvas);
  LGraphics->SetSmoothingMode(SmoothingModeAntiAlias8x8);
  LGraphics->SetCompositingQuality(CompositingQualityHighQuality);
  LGraphics->SetPixelOffsetMode(PixelOffsetModeHalf);
  return LGraphics;
}

// ---- Conversions -----------------------------------------------------------------------------

TRectF RectGDIPlus(const TRect& ARect)
{
  return {static_cast<double>(ARect.Left), static_cast<double>(ARect.Top), static_cast<double>(ARect.Width()),
          static_cast<double>(ARect.Height())};
}

// The edges are truncated, not the size: X = 1.6 with a width of 2.6 gives left 1 and right 4
// (from 4.2), so the result is 3 wide.
TRect RectDepuisRectGDIPlus(const TRectF& ARect)
{
  return Rect(Trunc(ARect.X), Trunc(ARect.Y), Trunc(ARect.X + ARect.Width), Trunc(ARect.Y + ARect.Height));
}

TRectF RectGDIPlusInterieurAuStylo(const TCanvas& ACanvas, const TRect& ARect)
{
  int p = ACanvas.Pen().GetWidth();
  // Half the pen width rounded up: 1 for a pen of 1 or 2, 2 for a pen of 3. With a pen of 3, a 20
  // x 20 rectangle at 0, 0 becomes 16 x 16 at 2, 2. The rectangle must be larger than twice this
  // inset for the size to stay positive.
  int i = p / 2 + p % 2;
  TRectF R = RectGDIPlus(ARect);
  return {R.X + i, R.Y + i, R.Width - 2 * i, R.Height - 2 * i};
}

TCouleurARGB CouleurGDIPlus(TColor ACouleur, uint8_t AAlpha) { return CouleurARGB(ACouleur, AAlpha); }

TStyloGDIPlus StyloGDIPlus(const TPen& APen)
{
  TStyloGDIPlus LStylo;
  LStylo.Couleur = CouleurARGB(APen.GetColor(), 255);
  LStylo.Largeur = APen.GetWidth();
  switch (APen.GetStyle()) {
    case psDash:
    case psDot:
    case psDashDot:
    case psDashDotDot:
    case psUserStyle: LStylo.Style = APen.GetStyle(); break;
    // Every other style, psClear included, becomes solid, which is why the outline primitives test
    // StyloClair before they get here.
    default: LStylo.Style = psSolid; break;
  }
  return LStylo;
}

void TPinceauGDIPlus::Remplir(TGraphicsGDIPlus& AGraphics, const TCheminF& AChemin) const
{
  if (Hachure)
    AGraphics.RemplirHachure(AChemin, Style, AvantPlan, Couleur);
  else
    AGraphics.Remplir(AChemin, Couleur);
}

// A hatch takes its lines from the pen colour and its background from the brush colour. AAlpha
// applies to the background only; the lines are always opaque, since alpha 0 means opaque in
// CouleurGDIPlus.
TPinceauGDIPlus PinceauGDIPlus(const TCanvas& ACanvas, THachure AHachure, uint8_t AAlpha)
{
  TPinceauGDIPlus LPinceau;
  LPinceau.Couleur = CouleurGDIPlus(ACanvas.Brush().GetColor(), AAlpha);
  if (AHachure != HachureSolide) {
    LPinceau.Hachure = true;
    LPinceau.Style = AHachure;
    LPinceau.AvantPlan = CouleurGDIPlus(ACanvas.Pen().GetColor(), 0);
  }
  return LPinceau;
}

std::vector<TPointF> PointsGDIPlus(const std::vector<TPoint>& APoints, int ADernierIndex)
{
  std::vector<TPointF> LRes;
  // ADernierIndex is inclusive and limited to the points that exist: with 5 points, 2 gives three
  // points, 9 gives all five and -1 gives none.
  int n = std::min<int>(ADernierIndex + 1, static_cast<int>(APoints.size()));
  for (int i = 0; i < n; ++i)
    LRes.push_back({static_cast<double>(APoints[i].X), static_cast<double>(APoints[i].Y)});
  return LRes;
}

// ---- Primitives with the caller's surface ----------------------------------------------------

void DessinerLignesGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const std::vector<TPoint>& APoints, int ADernierIndex)
{
  std::vector<TPointF> LPoints = PointsGDIPlus(APoints, ADernierIndex);
  // One point makes no line. The test uses the converted list, so a low ADernierIndex also ends
  // here. The figure is left open, without a segment back to the first point.
  if (LPoints.size() < 2 || StyloClair(ACanvas))
    return;
  TSauvegardeDC LSauvegarde(ACanvas);
  TCheminF LChemin;
  LChemin.DebutFigure(LPoints[0].X, LPoints[0].Y);
  for (size_t i = 1; i < LPoints.size(); ++i)
    LChemin.Ligne(LPoints[i].X, LPoints[i].Y);
  TracerAvecStylo(AGraphics, ACanvas, LChemin);
}

void RemplirPolygoneGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const std::vector<TPoint>& APoints, int ADernierIndex,
                            uint8_t AAlpha, THachure AHachure)
{
  std::vector<TPointF> LPoints = PointsGDIPlus(APoints, ADernierIndex);
  // Fewer than three points enclose no area.
  if (LPoints.size() < 3 || BrosseClaire(ACanvas))
    return;
  TSauvegardeDC LSauvegarde(ACanvas);
  TCheminF LChemin;
  LChemin.Polygone(LPoints);
  PinceauGDIPlus(ACanvas, AHachure, AAlpha).Remplir(AGraphics, LChemin);
}

void RemplirCamembertGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, double ADebut, double ABalayage,
                             uint8_t AAlpha, THachure AHachure)
{
  if (BrosseClaire(ACanvas))
    return;
  TSauvegardeDC LSauvegarde(ACanvas);
  // The fill uses the whole rectangle, whereas DessinerCamembertGDIPlus insets its outline by the
  // pen, so that a stroke drawn afterwards lies over the edge of the fill.
  PinceauGDIPlus(ACanvas, AHachure, AAlpha).Remplir(AGraphics, CheminCamembert(RectGDIPlus(ARect), ADebut, ABalayage));
}

void DessinerCamembertGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, double ADebut, double ABalayage)
{
  if (StyloClair(ACanvas))
    return;
  TSauvegardeDC LSauvegarde(ACanvas);
  TracerAvecStylo(AGraphics, ACanvas, CheminCamembert(RectGDIPlusInterieurAuStylo(ACanvas, ARect), ADebut, ABalayage));
}

void DessinerArcGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, double ADebut, double ABalayage)
{
  if (StyloClair(ACanvas))
    return;
  TSauvegardeDC LSauvegarde(ACanvas);
  TRectF R = RectGDIPlusInterieurAuStylo(ACanvas, ARect);
  TCheminF LChemin;
  // Neither a starting point at the centre nor a Fermer: only the curve itself is stroked, without
  // the radii of a pie.
  LChemin.Arc(R.X, R.Y, R.Width, R.Height, ADebut, ABalayage);
  TracerAvecStylo(AGraphics, ACanvas, LChemin);
}

void RemplirEllipseGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, uint8_t AAlpha, THachure AHachure)
{
  if (BrosseClaire(ACanvas))
    return;
  TSauvegardeDC LSauvegarde(ACanvas);
  PinceauGDIPlus(ACanvas, AHachure, AAlpha).Remplir(AGraphics, CheminEllipse(RectGDIPlus(ARect)));
}

void DessinerEllipseGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect)
{
  if (StyloClair(ACanvas))
    return;
  TSauvegardeDC LSauvegarde(ACanvas);
  // The inset depends on the pen width, so the same rectangle gives a smaller ellipse with a
  // thicker pen while the outer edge of the stroke stays within ARect.
  TracerAvecStylo(AGraphics, ACanvas, CheminEllipse(RectGDIPlusInterieurAuStylo(ACanvas, ARect)));
}

void DessinerLigneGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, TPoint A, TPoint B)
{
  if (StyloClair(ACanvas))
    return;
  TSauvegardeDC LSauvegarde(ACanvas);
  // Puts the line on pixel centres. A one-pixel horizontal line at y = 5 is stroked around 5.5 and
  // fills row 5; in half mode it would spread over rows 4 and 5 as two paler ones.
  TDecalageTemporaire LDecalage(AGraphics, PixelOffsetModeDefault);
  TCheminF LChemin;
  LChemin.DebutFigure(A.X, A.Y);
  LChemin.Ligne(B.X, B.Y);
  TracerAvecStylo(AGraphics, ACanvas, LChemin);
}

void DessinerRectangleGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, uint8_t AAlpha, THachure AHachure)
{
  TSauvegardeDC LSauvegarde(ACanvas);
  TDecalageTemporaire LDecalage(AGraphics, PixelOffsetModeDefault);
  // Filled first so that the outline stays on top. Either part can be left out on its own with a
  // clear brush or a clear pen.
  if (!BrosseClaire(ACanvas))
    PinceauGDIPlus(ACanvas, AHachure, AAlpha).Remplir(AGraphics, CheminRectangle(RectGDIPlus(ARect)));
  // With a pen of 1, a 10 x 10 rectangle at 0, 0 is inset to run from 1 to 9, then shifted to 1.5
  // to 9.5, so the stroke covers exactly pixel columns 1 and 9.
  if (!StyloClair(ACanvas))
    TracerAvecStylo(AGraphics, ACanvas, CheminRectangle(RectGDIPlusInterieurAuStylo(ACanvas, ARect)));
}

// ---- Shapes with their own surface -----------------------------------------------------------

TCheminF CheminPilule(const TRectF& R)
{
  // The width should be at least the height, otherwise the two end circles cross. For 40 x 16 the
  // right circle's box starts 24 from the left edge; when both sides are equal the path is a
  // circle.
  double d = R.Height;
  TCheminF LChemin;
  // Negative sweeps run anticlockwise: from the top round the left end to the bottom, then from
  // the bottom round the right end back to the top. Mixing directions would twist the outline.
  LChemin.Arc(R.X, R.Y, d, d, -90, -180);
  LChemin.Arc(R.X + R.Width - d, R.Y, d, d, 90, -180);
  LChemin.Fermer();
  return LChemin;
}

void DessinerPiluleGDIPlus(TCanvas& ACanvas, const TRect& ARect, uint8_t AAlpha)
{
  bool LRemplir = !BrosseClaire(ACanvas), LTracer = !StyloClair(ACanvas);
  if (!LRemplir && !LTracer)
    return;
  TSauvegardeDC LSauvegarde(ACanvas);
  std::unique_ptr<TGraphicsGDIPlus> G = CreerGraphicsGDIPlus(ACanvas);
  // Fill and outline share one path, so the fill is inset by the pen width too, even when the pen
  // is clear.
  TCheminF LChemin = CheminPilule(RectGDIPlusInterieurAuStylo(ACanvas, ARect));
  if (LRemplir)
    G->Remplir(LChemin, CouleurGDIPlus(ACanvas.Brush().GetColor(), AAlpha));
  if (LTracer)
    TracerAvecStylo(*G, ACanvas, LChemin);
}

void DessinerRectArrondiGDIPlus(TCanvas& ACanvas, const TRect& ARect, uint8_t AAlpha, int ARayon)
{
  TSauvegardeDC LSauvegarde(ACanvas);
  std::unique_ptr<TGraphicsGDIPlus> G = CreerGraphicsGDIPlus(ACanvas);
  double w = AdapterAuDPICourant(ARayon);
  TRectF R = RectGDIPlus(ARect);
  if (!BrosseClaire(ACanvas))
    G->Remplir(CheminRectArrondi(R, w), CouleurGDIPlus(ACanvas.Brush().GetColor(), AAlpha));
  if (StyloClair(ACanvas))
    return;
  // AAlpha is for the fill only: passing 0 here gives an opaque outline.
  TCouleurARGB LCouleur = CouleurGDIPlus(ACanvas.Pen().GetColor(), 0);
  G->Tracer(CheminRectArrondi(R, w), LCouleur, 1);
  // A wider pen is drawn as nested one-pixel outlines, alternately narrower and lower.
  for (int k = 1; k < ACanvas.Pen().GetWidth(); ++k) {
    // R shrinks cumulatively. With a pen of 3, the first pass moves the left and right sides in by
    // one, and the second moves the top and bottom in by one, so each side is two pixels thick.
    if (k % 2 == 1) {
      R.X += 1;
      R.Width -= 2;
    } else {
      R.Y += 1;
      R.Height -= 2;
    }
    G->Tracer(CheminRectArrondi(R, w), LCouleur, 1);
  }
}

void RemplirOngletGDIPlus(TCanvas& ACanvas, const TRect& ARect, int ACote, int ARayon, uint8_t AAlpha)
{
  if (BrosseClaire(ACanvas))
    return;
  TSauvegardeDC LSauvegarde(ACanvas);
  std::unique_ptr<TGraphicsGDIPlus> G = CreerGraphicsGDIPlus(ACanvas);
  double w = AdapterAuDPICourant(ARayon);
  double L = ARect.Left, T = ARect.Top, R = ARect.Right, B = ARect.Bottom;
  TCheminF C;
  switch (ACote) {
    // In each case the points must follow the outline in order, because consecutive pieces are
    // joined by straight lines and Fermer draws the last side. Here that is the top left arc, the
    // top right arc, down to the square bottom right corner, across to the bottom left one and
    // back up.
    case 0:
      C.Arc(L, T, w, w, 180, 90);
      C.Arc(R - w - 1, T, w, w, 270, 90);
      C.Ligne(R - 1, B);
      C.Ligne(L, B);
      break;
    case 1:
      C.Arc(R - w - 1, T, w, w, 270, 90);
      C.Arc(R - w - 1, B - w - 1, w, w, 0, 90);
      C.Ligne(L, B);
      C.Ligne(L, T);
      break;
    case 2:
      C.Arc(R - w - 1, B - w - 1, w, w, 0, 90);
      C.Arc(L, B - w - 1, w, w, 90, 90);
      C.Ligne(L, T);
      C.Ligne(R - 1, T);
      break;
    case 3:
      // The rounded corners are not adjacent in the clockwise order from the top left, so the two
      // square right-hand corners come between the arcs.
      C.Arc(L, T, w, w, 180, 90);
      C.Ligne(R - 1, T);
      C.Ligne(R - 1, B);
      C.Arc(L, B - w - 1, w, w, 90, 90);
      break;
    // An unknown side draws nothing; the saved canvas is still restored on the way out.
    default: return;
  }
  C.Fermer();
  G->Remplir(C, CouleurGDIPlus(ACanvas.Brush().GetColor(), AAlpha));
}

// ---- Check marks -----------------------------------------------------------------------------

std::vector<TPoint> PointsCocheGDIPlus(const TRect& A)
{
  // The margin is 19 % of the width, at least 2. A 20 x 20 box at 0, 0 has a margin of 4 and gives
  // the points (4, 10), (8, 15) and (16, 4).
  int w19 = std::max(2, Round(A.Width() * 0.19));
  return {
    {A.Left + w19, A.Bottom - A.Height() / 2}, {A.Left + Trunc(A.Width() * 2.0 / 5), A.Bottom - w19 - 1}, {A.Right - w19, A.Top + w19}};
}

void DessinerCaseACocherGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, TypeEtatDessinCoche AEtat)
{
  // AEtat is passed by value, so forcing the square shape does not touch the caller's state.
  AEtat.Rond = false;
  TypeCouleursEtatCoche LCouleurs = CouleursEtatCoche(AEtat);
  TRect A = ARect;
  // The box is a square as high as ARect, at its left; any extra width is left undrawn.
  A.SetWidth(A.Height());
  TColor LBrosse = ACanvas.Brush().GetColor(), LStylo = ACanvas.Pen().GetColor();
  ACanvas.Brush().SetColor(LCouleurs.Fond);
  ACanvas.Pen().SetColor(LCouleurs.Bord);
  ACanvas.Rectangle(A);
  int w10 = std::max(2, Round(A.Width() * 0.1));
  // The indeterminate state wins over the checked one when both are set.
  if (AEtat.Indetermine) {
    TRect LInterieur = A;
    LInterieur.Inflate(-w10, -w10);
    // Makes up for the half-pixel shift applied by DessinerRectangleGDIPlus. In a 20-pixel box w10
    // is 2, so the area runs from 2 to 17, is drawn from 2.5 to 17.5 and leaves 2.5 on both sides.
    LInterieur.Right -= 1;
    LInterieur.Bottom -= 1;
    // A clear pen suppresses the outline, but its colour still serves for the hatch lines; the
    // brush, still set to the box's background, fills between them.
    ACanvas.Pen().SetStyle(psClear);
    DessinerRectangleGDIPlus(AGraphics, ACanvas, LInterieur, 0, HachureDiagonaleMonteeFoncee);
    ACanvas.Pen().SetStyle(psSolid);
  } else if (AEtat.Coche) {
    std::vector<TPoint> P = PointsCocheGDIPlus(A);
    TCheminF LChemin;
    LChemin.DebutFigure(P[0].X, P[0].Y);
    LChemin.Ligne(P[1].X, P[1].Y);
    LChemin.Ligne(P[2].X, P[2].Y);
    AGraphics.Tracer(LChemin, CouleurGDIPlus(LCouleurs.Marque, 0), w10);
  }
  ACanvas.Brush().SetColor(LBrosse);
  ACanvas.Pen().SetColor(LStylo);
}

void DessinerBoutonRadioGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, TypeEtatDessinCoche AEtat)
{
  AEtat.Rond = true;
  TypeCouleursEtatCoche LCouleurs = CouleursEtatCoche(AEtat);
  // Must precede the inset computed below, which reads this width. For a 20-pixel button the pen
  // is 2, the ring's path runs from 1 to 19 and its stroke reaches the edges at 0 and 20.
  ACanvas.Pen().SetWidth(Round(ARect.Width() * 0.1));
  ACanvas.Pen().SetColor(LCouleurs.Bord);
  AGraphics.Remplir(CheminEllipse(RectGDIPlus(ARect)), CouleurGDIPlus(LCouleurs.Fond, 0));
  TRectF LInterieur = RectGDIPlusInterieurAuStylo(ACanvas, ARect);
  AGraphics.Tracer(CheminEllipse(LInterieur), CouleurGDIPlus(LCouleurs.Bord, 0), ACanvas.Pen().GetWidth());
  if (!AEtat.Coche)
    return;
  int c = std::max(2, Round(ARect.Width() * 0.19));
  TRectF LMarque{LInterieur.X + c, LInterieur.Y + c, LInterieur.Width - 2 * c, LInterieur.Height - 2 * c};
  // In a small button the margins can use up all the room: at 6 pixels the ring's interior is 4
  // wide and c is 2, which leaves 0, so no dot is drawn.
  if (LMarque.Width > 0 && LMarque.Height > 0)
    AGraphics.Remplir(CheminEllipse(LMarque), CouleurGDIPlus(LCouleurs.Marque, 0));
}

TRectF RectBoutonInterrupteur(const TCanvas& ACanvas, const TRect& ARect, bool ACoche)
{
  TRectF R = RectGDIPlusInterieurAuStylo(ACanvas, ARect);
  // The knob is two thirds of the inset height, centred in the end it occupies. For 40 x 20 at 0,
  // 0 with a pen of 1, d = 18, g = 12 and h = 3: y is 4, and x is 4 when off or 24 when on, 3 away
  // from the pill's end either way.
  int d = static_cast<int>(R.Height);
  int g = Trunc(d * 2.0 / 3);
  int h = (d - g) / 2;
  double x = h + (ACoche ? R.X + R.Width - d : R.X);
  return {x, R.Y + h, static_cast<double>(g), static_cast<double>(g)};
}

void DessinerInterrupteurGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, TypeEtatDessinCoche AEtat,
                                 int ALargeurTrait)
{
  AEtat.Rond = true;
  TypeCouleursEtatCoche LCouleurs = CouleursEtatCoche(AEtat);
  // The inset comes from the canvas pen's width, while the border is stroked with ALargeurTrait
  // scaled to the DPI. RectBoutonInterrupteur uses the same inset, which keeps the knob centred in
  // the pill.
  TCheminF LPilule = CheminPilule(RectGDIPlusInterieurAuStylo(ACanvas, ARect));
  AGraphics.Remplir(LPilule, CouleurGDIPlus(LCouleurs.Fond, 0));
  AGraphics.Tracer(LPilule, CouleurGDIPlus(LCouleurs.Bord, 0), AdapterAuDPICourant(ALargeurTrait));
  AGraphics.Remplir(CheminEllipse(RectBoutonInterrupteur(ACanvas, ARect, AEtat.Coche)), CouleurGDIPlus(LCouleurs.Marque, 0));
}
