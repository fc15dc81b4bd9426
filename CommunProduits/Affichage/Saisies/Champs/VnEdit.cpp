/*
 * Implements a one-line text field with an optional glyph or image zone on its right, a hint text
 * while it is empty and an information tip. The free functions at the top compute one geometry
 * from size, border and zone content, and the text area, the hit test and the painting all go
 * through it. A press in the zone becomes a message that TEtatsSaisie handles before the base
 * window procedure. That helper keeps two states as bits, 0 for the tip and 1 for the pressed
 * zone, on one shared timer that ends them when the tip or the mouse has strayed or the time limit
 * is reached.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"

#include <algorithm>

#include "CommunProduits/Affichage/Controles/VnInfoTypeWindow.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"
#include "CommunProduits/Affichage/Fiches/VnMinuterie.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

// ---- Shared helpers -------------------------------------------------------------------------

int HauteurStandard(const TControl* AControl) { return AdapterAuDPI(20, AControl ? AControl->GetCurrentPPI() : 96); }

// The 2 pixels match the thick frame drawn by DessinerCadreEtZone; the geometry functions inset by
// this value so that text and zone stay clear of it.
int LargeurBordure(TBorderStyle ABorderStyle) { return ABorderStyle == bsSingle ? 2 : 0; }

// The zone is twice as wide as a digit is high: a digit height of 14 gives 28 by 14. It is
// measured on a scratch bitmap at the control's DPI, so no window canvas is needed. The result
// does not depend on which glyphs are shown.
TSize TailleZoneGlyphe(const TControl* AControl, const std::string& AGlyphes)
{
  TBitmap LBrouillon;
  LBrouillon.SetSize(1, 1);
  TCanvas& c = LBrouillon.Canvas();
  TFont LPolice;
  LPolice.SetPixelsPerInch(AControl ? AControl->GetCurrentPPI() : 96);
  InitialiserPoliceGras(&LPolice, CouleurPolice(true));
  c.Font().Assign(LPolice);
  const int h = c.TextHeight("0");
  const TSize LBoite{2 * h, h};
  // The icon font is fitted to the box for the drawing; the zone keeps the box.
  TSize LAjustee = LBoite;
  if (!AGlyphes.empty())
    (void)AjusterPoliceGlyvoALargeur(c, LAjustee, AGlyphes);
  return LBoite;
}

// Takes the right zone's room out of ARect. Glyphs win over an image. The image zone is as wide as
// the image plus the height left free around it: in 16 pixels of height, a 12 by 12 image takes 12
// + 4 = 16, which leaves the same margin on its sides as above and below. The right edge is kept
// from passing the left one in a narrow control.
void AjusterZoneClient(const TControl* AControl, int ABordure, TRect& ARect, const TGraphic* AImage, const std::string& AGlyphes)
{
  if (!AGlyphes.empty()) {
    ARect.Right = std::max(ARect.Left, ARect.Right - TailleZoneGlyphe(AControl, AGlyphes).cx - 2 * ABordure);
  } else if (AImage && !AImage->Empty()) {
    ARect.Bottom = ARect.Top + HauteurStandard(AControl) - 2 * ABordure;
    const int LLibre = std::max(0, ARect.Height() - AImage->Height());
    ARect.Right = std::max(ARect.Left, ARect.Right - AImage->Width() - LLibre);
  }
}

TRect RectClientSaisie(const TControl* AControl, const TGraphic* AImage, const std::string& AGlyphes, TBorderStyle ABorderStyle)
{
  const int b = LargeurBordure(ABorderStyle);
  TRect r = Rect(0, 0, AControl->GetWidth(), AControl->GetHeight());
  r.Inflate(-b, -b);
  // A control smaller than its borders gives an empty rectangle here, not an inverted one.
  r.Right = std::max(r.Left, r.Right);
  r.Bottom = std::max(r.Top, r.Bottom);
  AjusterZoneClient(AControl, b, r, AImage, AGlyphes);
  return r;
}

TRect ZoneTexteSaisie(const TControl* AControl, const TGraphic* AImage, const std::string& AGlyphes, TBorderStyle ABorderStyle)
{
  TRect r = RectClientSaisie(AControl, AImage, AGlyphes, ABorderStyle);
  // The text keeps a pixel off the border on both sides, as the platform's edit does.
  r.Inflate(-1, 0);
  r.Right = std::max(r.Left, r.Right);
  return r;
}

// Returns the zone in the control's coordinates, or an empty rectangle without content. Example
// for an image: control 100 by 20, border 2, image 12 by 12. The client area is 80 wide and 16
// high, m is 2, and the image lands at (84, 4) and ends at 96, 2 pixels short of the border area.
TRect RectZoneDroite(const TControl* AControl, const TGraphic* AImage, const std::string& AGlyphes, TBorderStyle ABorderStyle)
{
  const bool LImage = AImage && !AImage->Empty();
  if (!LImage && AGlyphes.empty())
    return {};
  const int b = LargeurBordure(ABorderStyle);
  const TRect LClient = RectClientSaisie(AControl, AImage, AGlyphes, ABorderStyle);
  if (LImage && AGlyphes.empty()) {
    const int m = std::max(0, (LClient.Height() - AImage->Height()) / 2);
    return Bounds(LClient.Width() + m + b, m + b, AImage->Width(), AImage->Height());
  }
  // Glyphs get the whole strip between the client area and the right border, which includes the
  // two border widths that AjusterZoneClient added to the glyph box.
  return Rect(LClient.Width() + b, b, AControl->GetWidth() - b, AControl->GetHeight() - b);
}

// Draws over what the caller has already painted. A permanent frame is thick with or without the
// focus; a focus frame is thick when AThickWhenFocused is set and one pixel wide otherwise.
// Without a single border no frame is drawn, but the zone still is.
void DessinerCadreEtZone(TCanvas& ACanvas, const TWinControl* AControl, TBorderStyle ABorderStyle, const TRect& AZoneRect,
                         bool AFrameAlways, bool AThickWhenFocused, bool ADrawContent, const TGraphic* AImage, const std::string& AGlyphes,
                         TColor AFrameColour, TColor AGlyphColour, bool AInactif)
{
  const int w = AControl->GetWidth(), h = AControl->GetHeight();
  const bool LFocus = AControl->Focused();
  if (ABorderStyle == bsSingle && (AFrameAlways || LFocus)) {
    ACanvas.Pen().SetColor(AFrameColour);
    ACanvas.Brush().SetStyle(bsClear);
    // The pen is centred on the rectangle's edges: a 2-pixel pen at (1, 1) covers the two
    // outer rows, as the border area the frame stands in.
    if (AFrameAlways || (AThickWhenFocused && LFocus)) {
      ACanvas.Pen().SetWidth(2);
      ACanvas.Rectangle(1, 1, w, h);
    } else {
      ACanvas.Pen().SetWidth(1);
      ACanvas.Rectangle(0, 0, w, h);
    }
    // Pen and brush go back to their usual state, since the canvas is shared with the drawing that
    // follows.
    ACanvas.Pen().SetWidth(1);
    ACanvas.Brush().SetStyle(bsSolid);
  }
  const bool LImage = AImage && !AImage->Empty();
  if (!LImage && AGlyphes.empty())
    return;
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(CouleurFondSaisie(AInactif));
  ACanvas.Font().SetColor(CouleurPolice(true));
  // The zone is filled even when its content is hidden, so a glyph or image drawn earlier is
  // wiped.
  ACanvas.FillRect(AZoneRect);
  if (!ADrawContent)
    return;
  // clNone stands for no colour of its own: the glyphs then take the normal text colour.
  ACanvas.Font().SetColor(AGlyphColour == clNone ? CouleurPolice(true) : AGlyphColour);
  if (!AGlyphes.empty()) {
    TRect r = AZoneRect;
    r.Inflate(-1, -1);
    DessinerTexteGlyvo(ACanvas, r, AGlyphes, taCenter, taVerticalCenter, clNone, clNone);
  } else {
    DessinerImageDansRect(ACanvas, AZoneRect, AImage, 2, 2);
  }
}

// ---- TVnCustomEdit --------------------------------------------------------------------------

TSkinSaisie::TSkinSaisie(TWinControl& AEdit, std::function<void()> AFinPression, bool AFinBulleSiCache)
    : FEtatsSaisie(AEdit, std::move(AFinPression), AFinBulleSiCache)
{}

TSkinSaisie::~TSkinSaisie() = default;

// When an image object is set, it alone decides, even if it is empty. The setters below keep just
// one of the image and the glyphs.
bool TSkinSaisie::ZoneDroiteRemplie() const { return FImageZone ? !FImageZone->Empty() : !FGlyphesZone.empty(); }

TVnCustomEdit::TVnCustomEdit(TComponent* AOwner)
    : TCustomEdit(AOwner),
      TSkinSaisie(
        *this, [this] { BoutonZoneRelache(); }, true)
{
  TInitialisationControle LInit(*this, FStyleElements);
  InitialiserControleSaisie(&LInit, TStyleElements{seBorder});
  Recolorer();
  AppliquerPolice();
  // Runs this class's SetBounds, which replaces the height with the standard one.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

TVnCustomEdit::~TVnCustomEdit()
{
  FImageZone.reset();
  FGlyphesZone.clear();
}

void TVnCustomEdit::BeforeDestruction()
{
  // Done before the base teardown, while the control is still whole: the timer stops and the tip
  // is freed without raising OnButtonUp.
  FEtatsSaisie.Liberer();
  TCustomEdit::BeforeDestruction();
}

// A read-only field takes the same background as a disabled one, so this has to run again whenever
// either property changes.
void TVnCustomEdit::Recolorer() { SetColor(CouleurFondSaisie(!GetEnabled() || GetReadOnly())); }

void TVnCustomEdit::AppliquerPolice()
{
  TFont LPolice = GetFont();
  InitialiserPoliceGras(&LPolice, CouleurPolice(true));
  FAppliquePolice = true;
  SetFont(LPolice);
  FAppliquePolice = false;
}

void TVnCustomEdit::SetReadOnly(bool A)
{
  TCustomEdit::SetReadOnly(A);
  Recolorer();
}

void TVnCustomEdit::SetTexteIndicatif(const std::string& AText)
{
  FTexteIndicatif = AText;
  Invalidate();
}

bool TVnCustomEdit::PrendreFocus() { return DonnerFocusSiPossible(this); }

// Answers false during destruction, so painting and hit tests no longer look at the zone's
// content.
bool TVnCustomEdit::AvecZoneDroite() const
{
  if (EnDestruction())
    return false;
  return ZoneDroiteRemplie();
}

// Worked out again at each call, so it follows the size, the border and the DPI with nothing to
// keep up to date.
TRect TVnCustomEdit::RectZone() const
{
  if (!AvecZoneDroite())
    return {};
  return RectZoneDroite(this, FImageZone.get(), FGlyphesZone, GetBorderStyle());
}

void TVnCustomEdit::RecalculerCadre()
{
  if (GetComponentState().Contient(csReading) || EnDestruction())
    return;
  // The new zone may narrow the text area and leave the caret outside it, so the caret is brought
  // back into view before the repaint.
  RendreCaretVisible();
  Invalidate();
}

void TVnCustomEdit::DefinirZoneDroite(const std::string& AGlyphes, TColor ACouleur)
{
  FImageZone.reset();
  FGlyphesZone = AGlyphes;
  FCouleurGlyphesZone = ACouleur;
  RecalculerCadre();
}

// Takes ownership of the image and drops the glyphs. A null pointer leaves the zone empty, as
// EffacerZoneDroite does.
void TVnCustomEdit::DefinirImageZoneDroite(std::unique_ptr<TGraphic> AImage)
{
  FImageZone = std::move(AImage);
  FGlyphesZone.clear();
  RecalculerCadre();
}

void TVnCustomEdit::EffacerZoneDroite()
{
  FImageZone.reset();
  FGlyphesZone.clear();
  RecalculerCadre();
}

void TVnCustomEdit::SetCadreToujours(bool A)
{
  FCadreToujours = A;
  Invalidate();
}

void TVnCustomEdit::SetCadreEpaisSiFocus(bool A)
{
  FCadreEpaisSiFocus = A;
  Invalidate();
}

void TVnCustomEdit::SetCouleurCadre(TColor A)
{
  FCouleurCadre = A;
  Invalidate();
}

void TVnCustomEdit::RedessinerCadre() { Invalidate(); }

void TVnCustomEdit::AfficherCommeLibelle()
{
  // A second call must do nothing, otherwise the shift of 3 pixels at the end would add up.
  if (FCommeLibelle)
    return;
  FCommeLibelle = true;
  FStyleElements.Exclure(seClient);
  SetReadOnly(true);
  // Has to follow SetReadOnly, which recolours the field with the read-only background.
  SetColor(CouleurFondPanneau());
  SetBorderStyle(bsNone);
  SetTop(GetTop() + 3);
}

// ---- Size and painting ----------------------------------------------------------------------

void TVnCustomEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  // The height asked for is ignored: the field keeps the standard height for its DPI, whoever sets
  // its bounds.
  TCustomEdit::SetBounds(ALeft, ATop, AWidth, HauteurStandard(this));
}

void TVnCustomEdit::ChangeScale(int M, int D)
{
  TCustomEdit::ChangeScale(M, D);
  AppliquerPolice();
  // The DPI has changed, so the bounds are set again to pick up the new standard height.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TVnCustomEdit::Resize()
{
  TCustomEdit::Resize();
  if (AvecZoneDroite())
    RedessinerCadre();
}

TRect TVnCustomEdit::ZoneTexte() const
{
  const bool z = AvecZoneDroite();
  // Without a zone, a null image and an empty glyph string are passed on, which gives the text the
  // full width between the borders.
  return ZoneTexteSaisie(this, z ? FImageZone.get() : nullptr, z ? FGlyphesZone : std::string(), GetBorderStyle());
}

void TVnCustomEdit::PeindreFondSaisie(TCanvas& c)
{
  const bool LInactif = !EnabledEffectif() || GetReadOnly();
  c.Brush().SetStyle(bsSolid);
  // A field shown as a label keeps its own colour, so that it blends into the panel, instead of
  // the input background.
  c.Brush().SetColor(FCommeLibelle ? GetColor() : CouleurFondSaisie(LInactif));
  c.FillRect(GetClientRect());
  if (GetBorderStyle() == bsSingle) {
    // A one-pixel outline; DessinerCadreEtZone may then cover it with the permanent or focus
    // frame.
    c.Brush().SetColor(CouleurCadreSaisie());
    c.FrameRect(GetClientRect());
  }
}

void TVnCustomEdit::Paint()
{
  TCanvas& c = Canvas();
  // The base paints when there is text or no hint to show; otherwise the background, the hint and
  // the caret are drawn here. Frame and zone come last in both cases, so they lie on top.
  if (!GetText().empty() || FTexteIndicatif.empty()) {
    TCustomEdit::Paint();
  } else {
    PeindreFondSaisie(c);
    TFont LPolice = c.Font();
    InitialiserPolice(&LPolice, TFontStyles{fsItalic}, 8, CouleurPolice(false));
    // Set after InitialiserPolice, so this name replaces the one the font had until then.
    LPolice.SetName("Arial");
    c.Font().Assign(LPolice);
    TRect r = ZoneTexte();
    const TSize s = c.TextExtent(FTexteIndicatif);
    const int y = r.Top + std::max(0, (r.Height() - s.cy) / 2);
    // In a 100-pixel field with a border and no zone, the text area runs from 3 to 97 and its
    // right edge is then brought to 95. A hint 50 wide starts at 4 when left-aligned, at 95 - 50 -
    // 1 = 44 when right-aligned and at 3 + 46 - 25 = 24 when centred.
    int x = r.Left + 1;
    r.Right -= 2;
    switch (GetAlignment()) {
      case taRightJustify: x = r.Right - s.cx - 1; break;
      case taCenter: x = r.Left + r.Width() / 2 - s.cx / 2; break;
      default: break;
    }
    c.Brush().SetStyle(bsClear);
    c.TextRect(r, x, y, FTexteIndicatif);
    c.Brush().SetStyle(bsSolid);
    // The base Paint was skipped, so the caret is drawn here, at the start of the text area and
    // centred on the line height.
    if (Focused())
      PeindreCaret(c, ZoneTexte().Left, ZoneTexte().Top + (ZoneTexte().Height() - HauteurLigne()) / 2, HauteurLigne());
  }
  DessinerCadreEtZone(c, this, GetBorderStyle(), RectZone(), FCadreToujours, FCadreEpaisSiFocus, AvecZoneDroite() && ContenuZoneVisible(),
                      FImageZone.get(), FGlyphesZone, FCouleurCadre, FCouleurGlyphesZone, !EnabledEffectif() || GetReadOnly());
}

// ---- Focus, enabling, leaving ---------------------------------------------------------------

void TVnCustomEdit::CMEnabledChanged(TMessage& AMessage)
{
  TCustomEdit::CMEnabledChanged(AMessage);
  Recolorer();
}

void TVnCustomEdit::CMFontChanged(TMessage& AMessage) { TCustomEdit::CMFontChanged(AMessage); }

void TVnCustomEdit::FocusRecu() { TCustomEdit::FocusRecu(); }

void TVnCustomEdit::FocusPerdu()
{
  TCustomEdit::FocusPerdu();
  if (OnKillFocus)
    OnKillFocus(this);
}

void TVnCustomEdit::DoEnter()
{
  // Set before the base call, so enter handlers already see the field as focused; DoExit clears it
  // in the same order.
  FEnFocus = true;
  TCustomEdit::DoEnter();
}

void TVnCustomEdit::DoExit()
{
  FEnFocus = false;
  TCustomEdit::DoExit();
  if (OnValidate) {
    bool LValide = true;
    std::string LMessage;
    OnValidate(this, LValide, LMessage);
  }
}

// ---- States and timer -----------------------------------------------------------------------

TEtatsSaisie::TEtatsSaisie(TWinControl& AEdit, std::function<void()> AFinPression, bool AFinBulleSiCache)
    : FEdit(AEdit), FFinPression(std::move(AFinPression)), FFinBulleSiCache(AFinBulleSiCache)
{}

TEtatsSaisie::~TEtatsSaisie() { LibererBulle(); }

bool TEtatsSaisie::MinuterieActive() const { return MinuterieEnCours(FMinuterie); }

// Unlike Terminer, this clears the states without calling FFinPression. The timer goes first, so
// no tick can meet a tip being freed.
void TEtatsSaisie::Liberer()
{
  FMinuterie.reset();
  LibererBulle();
  FEtats = 0;
}

// State n is bit n, so state 1 is the value 2. Starting a state that is already on changes
// nothing, not even the elapsed time: a tip whose text is replaced keeps the time limit of its
// first display. Starting another state resets the time both of them share.
void TEtatsSaisie::Demarrer(int AEtat)
{
  const uint8_t LBit = static_cast<uint8_t>(1u << AEtat);
  if (FEtats & LBit)
    return;
  FEtats |= LBit;
  if (!MinuterieActive())
    RelancerMinuterie(FMinuterie, TVnCustomEdit::IntervalleEtats, TNotifyEvent(this, &TEtatsSaisie::SurTop));
  FTemps = 0;
}

void TEtatsSaisie::Terminer(int AEtat)
{
  const uint8_t LBit = static_cast<uint8_t>(1u << AEtat);
  if (FEtats & LBit) {
    // The bit is cleared before the callback, so a callback that ends the same state again finds
    // nothing to do and the end is told once.
    FEtats &= static_cast<uint8_t>(~LBit);
    if (AEtat == 0)
      LibererBulle();
    else if (FFinPression)
      FFinPression();
  }
  // Tested after the callback, which may have started a state. With both states on (3), ending the
  // tip leaves 2 and the timer goes on for the press.
  if (FEtats == 0)
    ArreterMinuterie(FMinuterie);
}

void TEtatsSaisie::LibererBulle()
{
  if (FBulle) {
    TInfoTipWindow* LBulle = FBulle;
    // The pointer is cleared before the window is hidden and freed, so a call that comes back here
    // meanwhile does not free it twice.
    FBulle = nullptr;
    FTexteBulle.clear();
    LBulle->Masquer();
    LBulle->Free();
  }
}

void TEtatsSaisie::Top()
{
  FTemps += TVnCustomEdit::IntervalleEtats;
  // Upper limit for both states, in case neither the mouse nor the window ever ends them; Terminer
  // does nothing for a state that is off.
  if (FTemps >= TVnCustomEdit::DureeMaxEtats) {
    Terminer(0);
    Terminer(1);
    return;
  }
  if (FEtats & 1) {
    bool LFin = !FBulle;
    if (FBulle) {
      const TPoint o = FEdit.ClientOrigin();
      const TPoint p = FBulle->RectAffiche().TopLeft();
      // The tip does not follow the field, so a changed offset means the field has moved. With the
      // field at (100, 200) and the tip at (250, 198) the offset is (-150, 2); moving the form 10
      // pixels right makes it (-140, 2) and the tip closes.
      LFin = TPoint{o.X - p.X, o.Y - p.Y} != FDecalageBulle || (FFinBulleSiCache && !FEdit.Showing());
    }
    if (LFin)
      Terminer(0);
  }
  if (FEtats & 2) {
    const TPoint c = GetCursorPos();
    const int dx = GetSystemMetricsForDpi(SM_CXDOUBLECLK, FEdit.GetCurrentPPI());
    const int dy = GetSystemMetricsForDpi(SM_CYDOUBLECLK, FEdit.GetCurrentPPI());
    // The press point is kept in client coordinates and converted at each tick, so it moves with
    // the field. With a system width of 4, a press at x = 50 survives up to 54 and ends at 55.
    const TPoint LPression = FEdit.ClientToScreen(PointPression);
    if (std::abs(c.X - LPression.X) > dx || std::abs(c.Y - LPression.Y) > dy)
      Terminer(1);
  }
}

void TEtatsSaisie::AfficherBulle(const std::string& AText, TPoint AAncre)
{
  // The monitor is the one under the field's bottom right corner. If that corner is off every
  // monitor, no new tip is shown and one already open is left alone.
  const TPoint LCoin = FEdit.ClientToScreen(TPoint{FEdit.GetWidth(), FEdit.GetHeight()});
  const std::vector<TMoniteur> LMoniteurs = Moniteurs();
  const auto m = std::find_if(LMoniteurs.begin(), LMoniteurs.end(), [&](const TMoniteur& AM) { return AM.Limites.Contains(LCoin); });
  if (m == LMoniteurs.end())
    return;
  if (!FBulle)
    FBulle = TInfoTipWindow::CreatePourEdit(&FEdit);
  const TPoint o = FEdit.ClientOrigin();
  const TPoint p = FBulle->DisplayHint(AText, m->Limites, AAncre);
  // Measured from the position DisplayHint returns, not from the requested anchor, so a tip placed
  // elsewhere is not taken for a moved field at the next tick.
  FDecalageBulle = {o.X - p.X, o.Y - p.Y};
  FTexteBulle = AText;
  Demarrer(0);
}

bool TEtatsSaisie::TraiterMessageZone(TMessage& AMessage, const std::function<void()>& AEnfonce)
{
  switch (AMessage.Msg) {
    case TVnCustomEdit::WM_ZONEENFONCEE:
      // A disabled field swallows the message without a press. Otherwise the tip closes first,
      // then the press callback runs, and the state starts after it.
      if (FEdit.GetEnabled()) {
        Terminer(0);
        AEnfonce();
        Demarrer(1);
      }
      break;
    // Terminer calls the end-of-press callback only if the press is still on, so a second release
    // message raises no second OnButtonUp.
    case TVnCustomEdit::WM_ZONERELACHEE: Terminer(1); break;
    default: return false;
  }
  AMessage.Result = 0;
  return true;
}

bool TexteBulleVide(const std::string& AText)
{
  // The cast matters: bytes of a UTF-8 accented letter are above 127 and would be negative in a
  // signed char, so they would pass for blanks. Empty text counts as blank too.
  return std::all_of(AText.begin(), AText.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void TVnCustomEdit::TopMinuterie(TObject*) { FEtatsSaisie.Top(); }

// ---- Right zone -----------------------------------------------------------------------------

void TVnCustomEdit::BoutonZoneEnfonce()
{
  if (OnButtonDown)
    OnButtonDown(this);
}

// Reached through the callback given in the constructor, so it runs for a mouse release, for a
// pointer that strays too far and for the time limit alike.
void TVnCustomEdit::BoutonZoneRelache()
{
  FEtatsSaisie.PointPression = {};
  if (OnButtonUp)
    OnButtonUp(this);
}

void TVnCustomEdit::WndProc(TMessage& AMessage)
{
  if (!FEtatsSaisie.TraiterMessageZone(AMessage, [this] { BoutonZoneEnfonce(); }))
    TCustomEdit::WndProc(AMessage);
}

void TVnCustomEdit::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (AButton == mbLeft && AvecZoneDroite() && RectZone().Contains(TPoint{X, Y})) {
    // Stored before the message, because the timer compares the mouse with this point as soon as
    // the press state is on. The base does not see the click, so it does not act on the text.
    FEtatsSaisie.PointPression = {X, Y};
    Perform(WM_ZONEENFONCEE);
    return;
  }
  TCustomEdit::MouseDown(AButton, AShift, X, Y);
  // The second press of a double click stops here, which leaves the recorded time for the click
  // that follows.
  if (AButton != mbLeft || AShift.Contient(ssDouble))
    return;
  // A third click soon after a double click selects the whole text.
  if (FDernierDoubleClic != 0 && GetTickCount64() - FDernierDoubleClic <= GetDoubleClickTime())
    SelectAll();
  // Used up by this click, so a fourth one is an ordinary click again.
  FDernierDoubleClic = 0;
}

void TVnCustomEdit::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // If the timer has already ended the press, because the pointer strayed or time ran out, the
  // release goes to the base like any other.
  if (AButton == mbLeft && ZoneEnfoncee()) {
    Perform(WM_ZONERELACHEE);
    PrendreFocus();
    return;
  }
  TCustomEdit::MouseUp(AButton, AShift, X, Y);
}

void TVnCustomEdit::DblClick()
{
  TCustomEdit::DblClick();
  // Taken after the base has handled the double click, so time spent in a handler does not eat
  // into the delay for the third click.
  FDernierDoubleClic = GetTickCount64();
}

// ---- Keys and tip ---------------------------------------------------------------------------

void TVnCustomEdit::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // Plain Enter asks OnModalResult, starting from mrOk. mrNone cancels the key and the base does
  // not see it; mrOk also raises OnExit, although the focus has not moved; any other result just
  // lets the key go on.
  if (AKey == VK_RETURN && AShift.EstVide()) {
    TModalResult LResultat = mrOk;
    if (OnModalResult)
      OnModalResult(this, LResultat);
    if (LResultat == mrNone) {
      AKey = 0;
      return;
    }
    if (LResultat == mrOk && OnExit)
      OnExit(this);
  }
  // The class library pastes on the key itself, before the character comes: what the paste
  // replaces is measured now, for the clipped-paste message.
  FLongueurAvantCollage = -1;
  if ((AKey == 'V' && AShift.Contient(ssCtrl)) || (AKey == VK_INSERT && AShift.Contient(ssShift)))
    FLongueurAvantCollage = GetTextLength() - GetSelLength();
  TCustomEdit::KeyDown(AKey, AShift);
}

void TVnCustomEdit::KeyPress(char16_t& AKey)
{
  // Copied because the base and its handlers receive the key by reference and may change it.
  const char16_t LTouche = AKey;
  const int LReste = FLongueurAvantCollage >= 0 ? FLongueurAvantCollage : GetTextLength() - GetSelLength();
  // The measure serves one character; the next one must not reuse the length from an earlier
  // paste.
  FLongueurAvantCollage = -1;
  TCustomEdit::KeyPress(AKey);
  std::string LMessages;
  auto LAjouter = [&LMessages](const std::string& AMessage) {
    if (!LMessages.empty())
      LMessages += "\r\n";
    LMessages += AMessage;
  };
  const bool LValidation = LTouche == VK_ESCAPE || LTouche == VK_RETURN || LTouche == VK_TAB;
  if (GetReadOnly()) {
    // A key held with a modifier, such as Ctrl+C to copy, brings no message, nor do Escape, Enter
    // and Tab, which do not try to write.
    if (EtatTouches().EstVide() && !LValidation)
      LAjouter(VnComCtrls_RS_ReadOnly);
  } else if (LTouche == 22 && GetMaxLength() > 0) {
    // Counted in code points, not in UTF-8 bytes, so an accented letter counts as one.
    const int LColle = static_cast<int>(Utf8VersUtf32(LireTextePressePapiers()).size());
    // With a limit of 10, a text of 8 and 3 selected, 5 remain; pasting 7 would give 12, so the
    // message says the text was clipped.
    if (LReste + LColle > GetMaxLength()) {
      LAjouter(Format(VnComCtrls_RS_MaxLengthClip, {GetMaxLength()}));
    }
  }
  // Called even without a message: blank text closes the open tip, so the next ordinary key makes
  // it disappear.
  AfficherInfoBulle(LMessages);
}

void TVnCustomEdit::KeyUp(WPARAM& AKey, TShiftState AShift)
{
  TCustomEdit::KeyUp(AKey, AShift);
  // The key may have removed the last character; the repaint then brings the hint in.
  if (GetText().empty() && !FTexteIndicatif.empty())
    Invalidate();
}

void TVnCustomEdit::AfficherInfoBulle(const std::string& AText)
{
  // Without the focus nothing happens, not even the closing of an open tip.
  if (!Focused())
    return;
  if (TexteBulleVide(AText)) {
    TerminerEtat(0);
    return;
  }
  TCustomForm* LFiche = ParentForm();
  if (!LFiche || !LFiche->HandleAllocated() || !LFiche->Showing())
    return;
  const TPoint o = ClientOrigin();
  int w = GetWidth() + GetSystemMetricsForDpi(SM_CXVSCROLL, GetCurrentPPI());
  if (GetBorderStyle() != bsSingle) {
    const TSize t = TailleTexteDPI(&GetFont(), AText, GetCurrentPPI());
    // Without a border the tip stands near the text instead of the far edge: for a field 300 wide
    // and a scroll bar of 17, w is 317, but a text of 90 by 14 brings it down to 104.
    w = std::min(w, t.cx + t.cy);
  }
  FEtatsSaisie.AfficherBulle(AText, TPoint{o.X + w, o.Y - LargeurBordure(GetBorderStyle())});
}
