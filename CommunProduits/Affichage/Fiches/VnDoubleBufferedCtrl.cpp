/*
 * Renders a control's content into an off-screen image and answers paints by copying it.
 * Invalidate or Invalider sets FARendre; the next Paint then runs Rendu, which prepares the
 * canvas, calls the subclass's Dessiner and adds the windowless drawn controls, before
 * CopierTampon puts the image on screen. FPret and the update counter hold invalidations back, and
 * a timer delays rendering while the size changes. The shape methods pick the anti-aliased or the
 * plain path according to FGraphics, which exists only during a rendering. Mouse events are passed
 * on to the drawn control under the pointer.
 */
#include "CommunProduits/Affichage/Fiches/VnDoubleBufferedCtrl.h"

#include <cairo.h>

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnMinuterie.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{

constexpr uint32_t DelaiRedimensionnement = 100;
constexpr int TailleMaximale = 65535;

// Restores the brush's style on every way out (the plain shapes turn it into a hatch).
class TGardeStyleBrosse
{
public:
  explicit TGardeStyleBrosse(TCanvas& ACanvas) : FCanvas(ACanvas), FStyle(ACanvas.Brush().GetStyle()) {}
  ~TGardeStyleBrosse() { FCanvas.Brush().SetStyle(FStyle); }

private:
  TCanvas& FCanvas;
  TBrushStyle FStyle;
};

}  // namespace

TVnDoubleBufferedCtrl::TVnDoubleBufferedCtrl(TComponent* AOwner) : TCustomControl(AOwner), FTampon(1, 1)
{
  TFont LPolice;
  InitialiserPolice(&LPolice, {}, 8, clWindowText);
  LPolice.SetName(NomPoliceSkin);
  SetFont(LPolice);
  SetBounds(GetLeft(), GetTop(), 200, 200);
  // The 1 × 1 image gives the canvas something to measure on before any rendering; Rendu measures
  // again with the control's font in place.
  FTailleCar = CanvasCourant().TextExtent("0");
}

TVnDoubleBufferedCtrl::~TVnDoubleBufferedCtrl()
{
  for (TDrawControl* c : FControlesDessines)
    c->Free();
}

void TVnDoubleBufferedCtrl::SetDessinSimple(bool AValeur)
{
  FDessinSimple = AValeur;
  // Marked directly because Invalidate does nothing before the control is ready or inside an
  // update; the new mode is thus still rendered at the next paint.
  Invalider();
  Invalidate();
}

// False outside Rendu, where FGraphics is null: shapes drawn at any other time take the plain
// path.
bool TVnDoubleBufferedCtrl::UtiliserGdiPlus() { return !FDessinSimple && !EstSurMetafile() && FGraphics; }

void TVnDoubleBufferedCtrl::InitialiserZone()
{
  // Sets the zone and the font without drawing or clearing the mark.
  FZone = Rect(0, 0, GetWidth(), GetHeight());
  PrendrePolice();
}

void TVnDoubleBufferedCtrl::PrendrePolice()
{
  TFont& LPolice = CanvasCourant().Font();
  // A metafile keeps its own pixels per inch: ValeurSelonDPI scales to them.
  const int LParPouce = LPolice.GetPixelsPerInch();
  // Assign also brings the control font's own pixels per inch, which is why the metafile's value
  // is saved before it.
  LPolice.Assign(GetFont());
  if (EstSurMetafile())
    LPolice.SetPixelsPerInch(LParPouce);
}

void TVnDoubleBufferedCtrl::MarquerPret() { FPret = true; }

void TVnDoubleBufferedCtrl::Invalider() { FARendre = true; }

void TVnDoubleBufferedCtrl::Redessiner()
{
  // The hook runs before the mark, so a subclass can bring its state up to date for the rendering
  // that follows.
  ApresPremierAffichage(false);
  Invalider();
  Invalidate();
}

void TVnDoubleBufferedCtrl::DebutMiseAJour() { ++FMisesAJour; }

// Updates nest: after two DebutMiseAJour the first call here goes from 2 to 1 and does nothing,
// and the second reaches 0 and repaints. A call without a matching start is ignored. The counter
// is already 0 when OnEndUpdate runs, so invalidations made by its handler count.
void TVnDoubleBufferedCtrl::FinMiseAJour()
{
  if (FMisesAJour <= 0)
    return;
  if (--FMisesAJour == 0) {
    if (OnEndUpdate)
      OnEndUpdate(this);
    Repaint();
  }
}

// Also called outside a paint, when the pointer leaves a drawn control, to put the pixels of the
// last rendering back on screen.
void TVnDoubleBufferedCtrl::CopierTampon()
{
  if (!GetParent() || FZone.IsEmpty())
    return;
  Canvas().CopyRect(FZone, FTampon.Canvas(), FZone);
}

void TVnDoubleBufferedCtrl::SetCanvasExterieur(TCanvas* ACanvas)
{
  FCanvasExterieur = ACanvas;
  // Worked out anew for each canvas. Only a Cairo canvas over a recording surface counts as a
  // metafile; any other outside canvas is drawn on with the ordinary rules, and nil ends up as
  // neither.
  FSurMetafile = false;
  if (auto* c = dynamic_cast<TCanvasCairo*>(ACanvas); c && c->Surface())
    FSurMetafile = cairo_surface_get_type(c->Surface()) == CAIRO_SURFACE_TYPE_RECORDING;
}

TCanvas& TVnDoubleBufferedCtrl::CanvasCourant()
{
  if (FCanvasExterieur)
    return *FCanvasExterieur;
  return FTampon.Canvas();
}

// On a metafile whose font has 600 pixels per inch, a length of 96 becomes 600; elsewhere the
// control's current DPI applies.
int TVnDoubleBufferedCtrl::ValeurSelonDPI(int AValeur) const
{
  if (EstSurMetafile())
    return ::AdapterAuDPI(AValeur, FCanvasExterieur->Font().GetPixelsPerInch());
  return AdapterAuDPICourant(AValeur);
}

void TVnDoubleBufferedCtrl::Rendu(int ALargeur, int AHauteur)
{
  TPoint LSouris;
  if (!FDessinSimple && GetParent() && HandleAllocated())
    LSouris = ClientToScreen({0, 0});
  // Drawn controls have no window, so they are given the host's screen position; it stays at zero
  // in simple mode or without a window.
  for (TDrawControl* c : FControlesDessines)
    c->SetDecalageHote(LSouris);
  ALargeur = std::clamp(ALargeur, 0, TailleMaximale);
  AHauteur = std::clamp(AHauteur, 0, TailleMaximale);
  // The image is never smaller than 1 × 1, while FZone may be empty; CopierTampon then copies
  // nothing. A metafile rendering leaves the stored image alone.
  if (!EstSurMetafile())
    FTampon.SetSize(std::max(ALargeur, 1), std::max(AHauteur, 1));
  FZone = Rect(0, 0, ALargeur, AHauteur);
  // Cleared before Dessiner, so that marking the content again while it is being drawn leads to
  // another rendering instead of being lost.
  FARendre = false;
  TCanvas& c = CanvasCourant();
  PrendrePolice();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(GetColor());
  c.FillRect(FZone);
  // Measured once the font is in place, since Dessiner and the hover handling use this character
  // size.
  FTailleCar = c.TextExtent("0");
  // A recording replays at any scale: its shapes stay plain there, as on a metafile.
  if (!EstSurMetafile())
    FGraphics = CreerGraphicsGDIPlus(c);
  // FGraphics is tied to this rendering's canvas, so it is released on both ways out;
  // UtiliserGdiPlus depends on it being null afterwards.
  try {
    Dessiner(ALargeur, AHauteur);
    if (OnRecreateBuffer)
      OnRecreateBuffer(this);
    // Painted after OnRecreateBuffer, and so on top of anything its handler adds. Simple mode
    // leaves them out.
    if (!FDessinSimple)
      for (TDrawControl* d : FControlesDessines)
        if (d->GetVisible())
          d->DessinerAOrigine({0, 0}, d == FSurvole);
  } catch (...) {
    FGraphics.reset();
    throw;
  }
  FGraphics.reset();
}

void TVnDoubleBufferedCtrl::Paint()
{
  // During a resize the content is not marked, so the previous image is copied without a new
  // rendering.
  if (FARendre)
    Rendu(GetWidth(), GetHeight());
  CopierTampon();
}

void TVnDoubleBufferedCtrl::PeindreFond(TCanvas& ACanvas)
{
  // The copy covers the whole control: erasing first would only flicker.
  if (FPret && !FTampon.Empty())
    return;
  TCustomControl::PeindreFond(ACanvas);
}

void TVnDoubleBufferedCtrl::PeindreSur(TCanvas& ACanvas)
{
  // The first paint makes the control ready; until then Invalidate is ignored, which loses nothing
  // as FARendre starts out true.
  if (!MinuterieEnCours(FMinuterieTaille) && !FPret)
    MarquerPret();
  TCustomControl::PeindreSur(ACanvas);
  // Happens once in the control's life, after the content has been painted: OnEndUpdate, then the
  // hook with true.
  if (!FPremierAffichage) {
    FPremierAffichage = true;
    if (OnEndUpdate)
      OnEndUpdate(this);
    ApresPremierAffichage(true);
  }
}

void TVnDoubleBufferedCtrl::Invalidate()
{
  // Requests made inside an update are dropped; the Repaint in FinMiseAJour stands in for all of
  // them.
  if (!FPret || EnMiseAJour())
    return;
  // A new size shows the old image until the size settles: only the timer renders again.
  if (!FRedimensionnementEnCours)
    Invalider();
  TCustomControl::Invalidate();
}

void TVnDoubleBufferedCtrl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  // Compared before the base call changes the size; a mere move starts no timer.
  bool LTaille = AWidth != GetWidth() || AHeight != GetHeight();
  // The previous value is restored rather than false, so that a nested SetBounds does not end the
  // outer one's protection.
  bool LAvant = FRedimensionnementEnCours;
  FRedimensionnementEnCours = true;
  try {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  } catch (...) {
    FRedimensionnementEnCours = LAvant;
    throw;
  }
  FRedimensionnementEnCours = LAvant;
  // Each new size restarts the delay: resizes at 0, 40 and 80 ms lead to a single rendering about
  // 100 ms after the last.
  if (LTaille && FPret)
    RelancerMinuterie(FMinuterieTaille, DelaiRedimensionnement, TNotifyEvent(this, &TVnDoubleBufferedCtrl::FinRedimensionnement));
}

void TVnDoubleBufferedCtrl::FinRedimensionnement(TObject*)
{
  // Stopped first, so that one resize brings one rendering and not one every 100 ms.
  ArreterMinuterie(FMinuterieTaille);
  Redessiner();
}

void TVnDoubleBufferedCtrl::CMVisibleChanged(TMessage& AMessage)
{
  TCustomControl::CMVisibleChanged(AMessage);
  if (AMessage.WParam != 0 && MinuterieEnCours(FMinuterieTaille))
    ArreterMinuterie(FMinuterieTaille);
}

// ---- Shapes ----------------------------------------------------------------------------------

void TVnDoubleBufferedCtrl::DeplacerVers(int X, int Y)
{
  // Anti-aliased lines need an explicit start point, so the position is kept here as well as in
  // the canvas; LigneVers updates both, and either path can continue the line.
  FPositionStylo = {X, Y};
  CanvasCourant().MoveTo(X, Y);
}

void TVnDoubleBufferedCtrl::LigneVers(int X, int Y)
{
  TCanvas& c = CanvasCourant();
  if (UtiliserGdiPlus()) {
    DessinerLigneGDIPlus(*FGraphics, c, FPositionStylo, {X, Y});
    c.MoveTo(X, Y);
  } else {
    // A pen that is not solid is narrowed to one pixel on the plain path; the saved pen gives the
    // caller its width back.
    TPen LAvant = c.Pen();
    if (c.Pen().GetStyle() != psSolid)
      c.Pen().SetWidth(1);
    c.LineTo(X, Y);
    c.Pen().Assign(LAvant);
  }
  FPositionStylo = {X, Y};
}

void TVnDoubleBufferedCtrl::DessinerEllipse(const TRect& ARect, uint8_t AOpacite, THachure AHachure)
{
  TCanvas& c = CanvasCourant();
  if (UtiliserGdiPlus()) {
    RemplirEllipseGDIPlus(*FGraphics, c, ARect, AOpacite, AHachure);
    DessinerEllipseGDIPlus(*FGraphics, c, ARect);
    return;
  }
  // The plain path has no transparency: a non-zero AOpacite becomes a diagonal hatch, and AHachure
  // is not used. A clear brush stays clear, so an unfilled shape remains an outline.
  TGardeStyleBrosse LGarde(c);
  if (AOpacite != 0 && c.Brush().GetStyle() != bsClear)
    c.Brush().SetStyle(bsFDiagonal);
  c.Ellipse(ARect);
}

// The anti-aliased path uses the angles and the plain one the two points, so callers must pass
// both describing the same arc.
void TVnDoubleBufferedCtrl::DessinerArc(const TRect& ARect, TPoint ADebut, TPoint AFin, double AAngleDebut, double ABalayage)
{
  TCanvas& c = CanvasCourant();
  if (UtiliserGdiPlus())
    DessinerArcGDIPlus(*FGraphics, c, ARect, AAngleDebut, ABalayage);
  else
    c.Arc(ARect, ADebut, AFin);
}

void TVnDoubleBufferedCtrl::DessinerSecteur(const TRect& ARect, TPoint ADebut, TPoint AFin, double AAngleDebut, double ABalayage,
                                            uint8_t AOpacite, THachure AHachure)
{
  TCanvas& c = CanvasCourant();
  if (UtiliserGdiPlus()) {
    RemplirCamembertGDIPlus(*FGraphics, c, ARect, AAngleDebut, ABalayage, AOpacite, AHachure);
    DessinerCamembertGDIPlus(*FGraphics, c, ARect, AAngleDebut, ABalayage);
    return;
  }
  TGardeStyleBrosse LGarde(c);
  if (AOpacite != 0 && c.Brush().GetStyle() != bsClear)
    c.Brush().SetStyle(bsFDiagonal);
  c.Pie(ARect, ADebut, AFin);
}

void TVnDoubleBufferedCtrl::DessinerPolygone(const std::vector<TPoint>& APoints, int ANombre, uint8_t AOpacite, THachure AHachure)
{
  // A count beyond the vector is cut to its size, and zero or less draws nothing.
  ANombre = std::clamp(ANombre, 0, static_cast<int>(APoints.size()));
  if (ANombre == 0)
    return;
  TCanvas& c = CanvasCourant();
  if (UtiliserGdiPlus()) {
    // The count argument is the index of the last point: 3 points pass 2 here, and the outline,
    // closed by repeating the first point, has 4 entries and passes 3.
    RemplirPolygoneGDIPlus(*FGraphics, c, APoints, ANombre - 1, AOpacite, AHachure);
    if (c.Pen().GetStyle() != psClear) {
      std::vector<TPoint> LFerme(APoints.begin(), APoints.begin() + ANombre);
      LFerme.push_back(APoints.front());
      DessinerLignesGDIPlus(*FGraphics, c, LFerme, ANombre);
    }
    return;
  }
  TGardeStyleBrosse LGarde(c);
  if (AOpacite != 0 && c.Brush().GetStyle() != bsClear)
    c.Brush().SetStyle(bsFDiagonal);
  c.Polygon(std::vector<TPoint>(APoints.begin(), APoints.begin() + ANombre));
}

// Draws the outline only, with the pen's current width; the pen colour and the brush are put back
// afterwards.
void TVnDoubleBufferedCtrl::EncadrerRectangle(const TRect& ARect, TColor ACouleur)
{
  TCanvas& c = CanvasCourant();
  TColor LStylo = c.Pen().GetColor();
  TBrush LBrosse = c.Brush();
  c.Pen().SetColor(ACouleur);
  c.Brush().SetStyle(bsClear);
  c.Rectangle(ARect);
  c.Pen().SetColor(LStylo);
  c.Brush().Assign(LBrosse);
}

// ---- Drawn controls --------------------------------------------------------------------------

void TVnDoubleBufferedCtrl::AjouterControleDessine(TDrawControl* AControle)
{
  // Null and duplicates are refused: the destructor frees each entry, so one added twice would be
  // freed twice.
  if (AControle && std::find(FControlesDessines.begin(), FControlesDessines.end(), AControle) == FControlesDessines.end())
    FControlesDessines.push_back(AControle);
}

TDrawControl* TVnDoubleBufferedCtrl::ControleDessineEn(TPoint APoint) const
{
  // Where controls overlap, the one added first wins.
  for (TDrawControl* c : FControlesDessines)
    if (c->GetEnabled() && c->GetVisible() && c->GetBoundsRect().Contains(APoint))
      return c;
  return nullptr;
}

void TVnDoubleBufferedCtrl::RelacherPresse() { FPresse = nullptr; }


void TVnDoubleBufferedCtrl::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  RelacherPresse();
  // Refreshed at each press, since the window may have moved since the last rendering.
  TPoint LHote = GetParent() ? ClientToScreen({0, 0}) : TPoint{};
  for (TDrawControl* c : FControlesDessines)
    c->SetDecalageHote(LHote);
  if (AButton == mbLeft) {
    FPresse = ControleDessineEn({X, Y});
    if (FPresse)
      FPresse->MouseDown(AShift, X, Y);
  }
  TCustomControl::MouseDown(AButton, AShift, X, Y);
}

void TVnDoubleBufferedCtrl::MouseMove(TShiftState AShift, int X, int Y)
{
  TDrawControl* LSous = ControleDessineEn({X, Y});
  if (!LSous)
    TCustomControl::SetCursor(FCurseurPropre);
  // Leaving comes before entering, with the stored image copied back in between, so the old hover
  // display is gone before the new one is drawn.
  if (LSous != FSurvole) {
    if (FSurvole) {
      FSurvole->MouseLeave();
      CopierTampon();
    }
    FSurvole = LSous;
    if (FSurvole) {
      FSurvole->MouseEnter();
      FSurvole->SetSurvol(true, FTailleCar);
    }
  }
  if (LSous) {
    LSous->MouseMove(AShift, X, Y);
    TCustomControl::SetCursor(LSous->GetCurseurAt(X, Y, FCurseurPropre));
  }
  TCustomControl::MouseMove(AShift, X, Y);
}

void TVnDoubleBufferedCtrl::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // The click goes to the control under the pointer at release, while MouseUp goes to the one that
  // took the press; the two can differ.
  if (AButton == mbLeft)
    if (TDrawControl* c = ControleDessineEn({X, Y}))
      c->Click();
  if (FPresse)
    FPresse->MouseUp(AShift, X, Y);
  RelacherPresse();
  TCustomControl::MouseUp(AButton, AShift, X, Y);
}

void TVnDoubleBufferedCtrl::SetCurseurPropre(TCursor ACurseur)
{
  FCurseurPropre = ACurseur;
  TCustomControl::SetCursor(ACurseur);
}

void TVnDoubleBufferedCtrl::CMMouseLeave(TMessage& AMessage)
{
  TCustomControl::CMMouseLeave(AMessage);
  if (FSurvole) {
    FSurvole->MouseLeave();
    CopierTampon();
  }
  // Forgetting the pressed control as well means that a later release sends it no MouseUp.
  FSurvole = nullptr;
  RelacherPresse();
}

void TVnDoubleBufferedCtrl::CMHintShow(TMessage& AMessage)
{
  TCustomControl::CMHintShow(AMessage);
  auto* LInfo = reinterpret_cast<THintInfo*>(AMessage.LParam);
  if (!LInfo || FControlesDessines.empty())
    return;
  TDrawControl* c = ControleDessineEn(LInfo->CursorPos);
  // Over no drawn control the hint becomes empty, replacing the one the base set. The short reshow
  // delay makes the hint follow the pointer from one drawn control to the next.
  LInfo->HintStr = c ? c->GetHintAt(LInfo->CursorPos.X, LInfo->CursorPos.Y) : std::string();
  LInfo->ReshowTimeout = 200;
}
