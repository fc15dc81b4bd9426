/*
 * Keeps a control's picture in an off-screen bitmap and copies it to the screen when the control
 * paints. Invalidate does more than ask for a repaint: on a visible zone that is neither loading
 * nor being destroyed, it redraws at once through the virtual Dessiner. FTamponAJour links the two
 * paths: changes of size, colour, font or visibility clear it, Dessiner sets it, and a buffered
 * Paint draws again only when it is cleared. The derived zone refills the background, then hands
 * the canvas to its OnCustomDraw handler.
 */
#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"

namespace
{
constexpr int DelaiReaffichageBulle = 300;
constexpr int DelaiMasquageBulle = 5000;
}  // namespace

TVnCustomDrawingZone::TVnCustomDrawingZone(TComponent* AOwner) : TGraphicControl(AOwner), FTampon(std::make_unique<TBitmap>())
{
  TFont LPolice;
  InitialiserPoliceParDefaut(&LPolice);
  SetFont(LPolice);
  FTampon->Canvas().Font().Assign(LPolice);
  SetBounds(GetLeft(), GetTop(), 65, 17);
  FTamponAJour = false;
}

TVnCustomDrawingZone::~TVnCustomDrawingZone() = default;

// Do not keep the reference across a resize: AgrandirTampon replaces the bitmap, and its canvas
// goes with it.
TCanvas& TVnCustomDrawingZone::CanvasDessin()
{
  if (FCanvasExterne)
    return *FCanvasExterne;
  if (FTamponne)
    return FTampon->Canvas();
  return Canvas();
}

void TVnCustomDrawingZone::SetTamponne(bool AValeur)
{
  if (FTamponne == AValeur)
    return;
  FTamponne = AValeur;
  if (FPeintureEnCours)
    Invalidate();
}

// When buffered, this is the bitmap's width, which can lag behind the control's until the next
// Dessiner; SetBounds compares the two to detect a stale drawing.
int TVnCustomDrawingZone::LargeurDessin() const { return FTamponne ? FTampon->Width() : GetWidth(); }

int TVnCustomDrawingZone::HauteurDessin() const { return FTamponne ? FTampon->Height() : GetHeight(); }

void TVnCustomDrawingZone::SetTailleDessin(int ALargeur, int AHauteur)
{
  ALargeur = std::clamp(ALargeur, 0, 65535);
  AHauteur = std::clamp(AHauteur, 0, 65535);
  if (!FTamponne) {
    if (GetAlign() != alClient)
      SetBounds(GetLeft(), GetTop(), ALargeur, AHauteur);
    return;
  }
  if (FTampon->Width() < ALargeur || FTampon->Height() < AHauteur)
    AgrandirTampon(ALargeur - FTampon->Width(), AHauteur - FTampon->Height());
  // Only a pure shrink still has work to do here: when one side grows and the other shrinks, as
  // from 65 x 17 to 100 x 10, AgrandirTampon already gives the exact size.
  if (FTampon->Width() != ALargeur || FTampon->Height() != AHauteur)
    FTampon->SetSize(ALargeur, AHauteur);
}

void TVnCustomDrawingZone::AgrandirTampon(int ADeltaLargeur, int ADeltaHauteur)
{
  if (ADeltaLargeur <= 0 && ADeltaHauteur <= 0)
    return;
  int LAncienneL = FTampon->Width(), LAncienneH = FTampon->Height();
  int LL = std::max(0, LAncienneL + ADeltaLargeur), LH = std::max(0, LAncienneH + ADeltaHauteur);
  FStyloSauve.Assign(FTampon->Canvas().Pen());
  FBrosseSauvee.Assign(FTampon->Canvas().Brush());
  TFont LPolice;
  LPolice.Assign(FTampon->Canvas().Font());
  // A new bitmap with the old one copied in keeps what was drawn, whatever the resize does.
  auto LNouveau = std::make_unique<TBitmap>(LL, LH);
  TCanvas& C = LNouveau->Canvas();
  if (LAncienneL > 0 && LAncienneH > 0)
    C.Draw(0, 0, *FTampon);
  C.Font().Assign(LPolice);
  C.Pen().Assign(FStyloSauve);
  C.Brush().Assign(FBrosseSauvee);
  C.Brush().SetStyle(bsSolid);
  // Growing 65 x 17 by 35 and 3 fills x 65 to 100 over the full height, then y 17 to 20 over the
  // full width.
  if (ADeltaLargeur > 0)
    C.FillRect(Rect(LAncienneL, 0, LL, LH));
  if (ADeltaHauteur > 0)
    C.FillRect(Rect(0, LAncienneH, LL, LH));
  C.Brush().Assign(FBrosseSauvee);
  C.Pen().Assign(FStyloSauve);
  FTampon = std::move(LNouveau);
}

void TVnCustomDrawingZone::InvaliderTampon()
{
  FTamponAJour = false;
  // A zone that has no parent, has not painted yet or lies outside the parent's client area is
  // only marked as stale; its next Paint redraws it.
  if (GetParent() && FPeintUneFois) {
    TRect LClient = GetParent()->GetClientRect();
    bool LCroise = GetLeft() < LClient.Right && GetLeft() + GetWidth() > LClient.Left && GetTop() < LClient.Bottom &&
      GetTop() + GetHeight() > LClient.Top;
    if (LCroise)
      Invalidate();
  }
}

void TVnCustomDrawingZone::AfficherTampon()
{
  if (FTamponne)
    Canvas().Draw(0, 0, *FTampon);
}

void TVnCustomDrawingZone::Invalidate()
{
  TComponentState LEtat = GetComponentState();
  if (!LEtat.Contient(csLoading) && !LEtat.Contient(csReading) && !LEtat.Contient(csDestroying) && GetVisible())
    Dessiner();
  TGraphicControl::Invalidate();
}

void TVnCustomDrawingZone::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  // A mere move keeps the drawing. Unbuffered, both sizes are the control's own, so the test never
  // succeeds.
  if (FTampon && (GetWidth() != LargeurDessin() || GetHeight() != HauteurDessin()))
    InvaliderTampon();
}

TCustomImageList* TVnCustomDrawingZone::GetDragImages()
{
  if (!FImagesDrag)
    FImagesDrag = std::make_unique<TImageList>();
  FImagesDrag->Clear();
  FImagesDrag->SetSize(LargeurDessin(), HauteurDessin());
  FContextes.Inclure(dcDrag);
  Dessiner();
  FImagesDrag->Add(*FTampon);
  FContextes.Exclure(dcDrag);
  Dessiner();
  return FImagesDrag.get();
}

void TVnCustomDrawingZone::DessinerFond()
{
  TCanvas& C = CanvasDessin();
  C.Font().Assign(GetFont());
  C.Brush().SetColor(GetColor());
  C.FillRect(Rect(0, 0, LargeurDessin(), HauteurDessin()));
}

void TVnCustomDrawingZone::Dessiner()
{
  FTamponAJour = true;
  DessinerFond();
  // Comes after the background because strips added by growth are filled with the brush colour
  // that DessinerFond has just set.
  SetTailleDessin(GetWidth(), GetHeight());
}

void TVnCustomDrawingZone::DebutSurvol()
{
  if (!FSuiviSurvol)
    return;
  // The context must change first, since Invalidate draws at once and not at the next paint.
  FContextes.Inclure(dcRollOver);
  Invalidate();
}

void TVnCustomDrawingZone::FinSurvol()
{
  if (!FSuiviSurvol)
    return;
  FContextes.Exclure(dcRollOver);
  Invalidate();
}

void TVnCustomDrawingZone::Paint()
{
  FPeintUneFois = true;
  if (FTamponne) {
    if (!FTamponAJour)
      Dessiner();
    Canvas().Draw(0, 0, *FTampon);
  } else {
    Dessiner();
  }
}

void TVnCustomDrawingZone::CMVisibleChanged(TMessage& AMessage)
{
  FTamponAJour = false;
  TGraphicControl::CMVisibleChanged(AMessage);
}

void TVnCustomDrawingZone::CMColorChanged(TMessage& AMessage)
{
  // Cleared before the inherited handler: if that one calls Invalidate, the new drawing sets the
  // flag again and Paint need not repeat it.
  FTamponAJour = false;
  TGraphicControl::CMColorChanged(AMessage);
}

void TVnCustomDrawingZone::CMFontChanged(TMessage& AMessage)
{
  FTamponAJour = false;
  TGraphicControl::CMFontChanged(AMessage);
}

void TVnCustomDrawingZone::CMMouseEnter(TMessage& AMessage)
{
  TGraphicControl::CMMouseEnter(AMessage);
  DebutSurvol();
}

void TVnCustomDrawingZone::CMMouseLeave(TMessage& AMessage)
{
  TGraphicControl::CMMouseLeave(AMessage);
  FinSurvol();
}

void TVnCustomDrawingZone::CMHintShow(TMessage& AMessage)
{
  AMessage.Result = 0;
  auto* LInfo = reinterpret_cast<THintInfo*>(AMessage.LParam);
  if (!LInfo)
    return;
  std::string LTexte = GetHint();
  if (OnGetHint) {
    // The handler receives the control's own hint as a starting text and may replace it; an empty
    // result leaves the timeouts untouched.
    OnGetHint(this, LInfo->CursorPos.X, LInfo->CursorPos.Y, LTexte);
    LInfo->HintColor = clWhite;
  }
  LInfo->HintStr = LTexte;
  if (!LTexte.empty()) {
    LInfo->ReshowTimeout = DelaiReaffichageBulle;
    LInfo->HideTimeout = DelaiMasquageBulle;
  }
}

void TVnDrawingZone::Dessiner()
{
  TVnCustomDrawingZone::Dessiner();
  // Taken after the inherited call, which may have replaced the bitmap and its canvas.
  TCanvas& C = CanvasDessin();
  C.Brush().SetStyle(bsSolid);
  C.Font().Assign(GetFont());
  C.Brush().SetColor(GetColor());
  C.FillRect(Rect(0, 0, LargeurDessin(), HauteurDessin()));
  if (OnCustomDraw)
    OnCustomDraw(this, C, GetContextes());
}
