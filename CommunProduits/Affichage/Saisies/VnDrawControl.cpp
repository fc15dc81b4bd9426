#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"

TDrawControl::TDrawControl(TWinControl* AHote, TCanvas* ACanvas, TCanvas* ACanvasSurvol, bool ASurvolPermanent, TCursor ACurseur)
    : TObjetInterfacable(false),
      FCanvas(ACanvas),
      FCanvasSurvol(ACanvasSurvol),
      FEtat(ASurvolPermanent ? EtatSurvolPermanent : 0),
      FHote(AHote),
      FCurseur(ACurseur)
{
  CalculerTailleCar();
}

TDrawControl::~TDrawControl() = default;

// The kind's defaults run here rather than in the constructor so that its own override is the
// one called.
void TDrawControl::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  Initialiser();
}

// The kind frees what it owns here, while it is still whole: the destructor would only reach
// the base's empty version.
void TDrawControl::BeforeDestruction()
{
  if (FOnDestruction)
    FOnDestruction(this);
  Finaliser();
  TObjetInterfacable::BeforeDestruction();
}

void TDrawControl::CalculerTailleCar()
{
  TCanvas* LCanvas = FCanvas ? FCanvas : FCanvasSurvol;
  if (LCanvas)
    FTailleCar = LCanvas->TextExtent("0");
}

void TDrawControl::SetCanevas(TCanvas* ACanvas, TCanvas* ACanvasSurvol)
{
  FCanvas = ACanvas;
  FCanvasSurvol = ACanvasSurvol;
  CalculerTailleCar();
}

TColor TDrawControl::GetCouleurFondCanevas()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas || LCanvas->Brush().GetStyle() == bsClear)
    return clNone;
  return LCanvas->Brush().GetColor();
}

void TDrawControl::DessinerFond()
{
  TCanvas* LCanvas = GetCanvas();
  if (FCouleurs.FBackgroundColor == 0 || !LCanvas)
    return;
  LCanvas->Brush().SetStyle(bsSolid);
  LCanvas->Brush().SetColor(FCouleurs.FBackgroundColor);
  LCanvas->FillRect(GetBoundsRect());
}

void TDrawControl::EffacerFond()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  LCanvas->Brush().SetStyle(bsSolid);
  LCanvas->Brush().SetColor(FCouleurs.FClientColor == clNone ? CouleurFondPanneau() : FCouleurs.FClientColor);
  LCanvas->FillRect(GetBoundsRect());
}

void TDrawControl::SetPosition(const TPoint& APosition)
{
  if (!PeutDeplacer())
    return;
  FPosition = APosition;
  // A control placed on a coloured cell takes the cell's fill.
  if (!FCouleurClientFixee)
    FCouleurs.FClientColor = GetCouleurFondCanevas();
  // Hovered or overlaid, the control is drawn by the host's overlay pass, not here.
  if (FEtat == 0)
    Redessiner();
}

void TDrawControl::SetCaption(const std::string& ACaption)
{
  if (ACaption == FCaption)
    return;
  FCaption = ACaption;
  CalculerMesures();
  Redessiner();
}

void TDrawControl::SetEnabled(bool AEnabled)
{
  FEnabled = AEnabled;
  Redessiner();
}

void TDrawControl::SetVisible(bool AVisible)
{
  FEtat &= static_cast<uint8_t>(~EtatSurvol);
  FVisible = AVisible;
  if (!AVisible)
    MouseLeave();
}

void TDrawControl::SetBoundsRect(const TRect& ARect)
{
  SetWidth(ARect.Width());
  SetHeight(ARect.Height());
  SetPosition(ARect.TopLeft());
}

void TDrawControl::SetBounds(int X, int Y, int AWidth, int AHeight)
{
  SetWidth(AWidth);
  SetHeight(AHeight);
  SetPosition(TPoint{X, Y});
}

void TDrawControl::Redessiner()
{
  if (!GetVisible() || !PeutDessiner())
    return;
  EffacerFond();
  RedessinerEtat();
  if (FOnApresDessin)
    FOnApresDessin(this);
}

void TDrawControl::RedessinerEtat()
{
  if (GetVisible())
    SetSurvol((FEtat & EtatSurvolPermanent) != 0, FTailleCar);
}

void TDrawControl::SetSurvol(bool AActif, const TSize& ATailleCar)
{
  FTailleCar = ATailleCar;
  if (!GetVisible())
    return;
  if (AActif)
    FEtat |= EtatSurvol;
  else
    FEtat &= static_cast<uint8_t>(~EtatSurvol);
  FRectTexte = TRect{};
  DessinerFond();
  Dessiner();
}

void TDrawControl::DessinerAOrigine(const TPoint& AOrigine, bool ASurvol)
{
  if (!GetVisible())
    return;
  FDecalageHote = AOrigine;
  SetSurvol(ASurvol, FTailleCar);
}

void TDrawControl::MouseDown(TShiftState AShift, int X, int Y)
{
  if (GetEnabled()) {
    FAppuye = true;
    FPointAppui = TPoint{X, Y};
    Redessiner();
  } else
    AnnulerAppui();
}

bool TDrawControl::MouseUp(TShiftState AShift, int X, int Y)
{
  const bool LAppuye = FAppuye;
  if (LAppuye) {
    AnnulerAppui();
    Redessiner();
  }
  return LAppuye;
}

void TDrawControl::AnnulerAppui()
{
  FAppuye = false;
  FPointAppui = TPoint{-1, -1};
  FEtat &= static_cast<uint8_t>(~EtatSurvol);
}

void TDrawControl::Click()
{
  if (!GetEnabled() || !FAppuye)
    return;
  TFinAppui LFin(this, false);
  if (FOnClick)
    FOnClick(this);
}

TDrawControl::TFinAppui::~TFinAppui()
{
  FControle->MouseUp(TShiftState{ssLeft}, FPoint.X, FPoint.Y);
  if (FRedessiner)
    FControle->Redessiner();
}

int TDrawControl::GetLargeur()
{
  if (FLargeur96 < 1)
    return CalculerLargeur();
  return AppliquerZoom(AdapterALaPolice(FLargeur96));
}

int TDrawControl::AppliquerZoom(int AValeur)
{
  if (!FOnZoom)
    return AValeur;
  return static_cast<int>(FOnZoom(this) * AValeur);
}

TColor TDrawControl::GetCouleurPolice(bool AActif) { return FCouleurs.FFontColor != clNone ? FCouleurs.FFontColor : CouleurPolice(AActif); }

bool TDrawControl::PeutDessiner() { return !FOnPeutDessiner || FOnPeutDessiner(this); }

bool TDrawControl::PeutDeplacer() { return !FOnPeutDeplacer || FOnPeutDeplacer(this); }

std::string TDrawControl::TexteBulle(const std::string& AHint, const std::string& ATexte, const TRect& ARect)
{
  CalculerMesures();
  if (!AHint.empty())
    return AHint;
  TCanvas* LCanvas = GetCanvas();
  if (LCanvas && LCanvas->TextWidth(ATexte) > ARect.Width())
    return ATexte;
  return {};
}

void TDrawControl::SetCouleurs(const TCtrlColors& ACouleurs)
{
  FCouleurs = ACouleurs;
  FCouleurClientFixee = ACouleurs.FClientColor != clNone;
}

TCanvas* TDrawControl::GetCanvas() { return (FEtat & (EtatSurvol | EtatSurvolPermanent)) != 0 ? FCanvasSurvol : FCanvas; }

void TDrawControl::PreparerCanevas()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  if (FOnPolice)
    FOnPolice(this, *LCanvas);
  else
    InitialiserPoliceParDefaut(&LCanvas->Font());
  if (FCouleurs.FFontColor != clNone)
    LCanvas->Font().SetColor(FCouleurs.FFontColor);
  if (FCouleurs.FClientColor != clNone) {
    LCanvas->Brush().SetColor(FCouleurs.FClientColor);
    if (FCouleurs.FFontColor == clNone)
      LCanvas->Font().SetColor(CouleurTexteContrastee(FCouleurs.FClientColor));
  }
  if (FCouleurs.FBorderColor != clNone)
    LCanvas->Pen().SetColor(FCouleurs.FBorderColor);
  if (LCanvas->Font().GetSize() != FTaillePolice) {
    FTaillePolice = LCanvas->Font().GetSize();
    CalculerMesures();
  }
}

TPoint TDrawControl::GetPositionEcran()
{
  const TPoint LCoin = GetBoundsRect().TopLeft();
  return TPoint{FDecalageHote.X + LCoin.X, FDecalageHote.Y + LCoin.Y};
}

void TDrawControl::ActiverAspectEnfonce()
{
  FSurbrillance = true;
  SetSurvol(true, FTailleCar);
}

void TDrawControl::DesactiverAspectEnfonce()
{
  FSurbrillance = false;
  SetSurvol(false, FTailleCar);
}

TRect TDrawControl::RectangleEcran()
{
  const TPoint LPos = GetPositionEcran();
  return Bounds(LPos.X, LPos.Y, GetWidth(), GetHeight());
}

TPoint TDrawControl::PointBasGaucheEcran()
{
  const TPoint LPos = GetPositionEcran();
  return TPoint{LPos.X, LPos.Y + GetHeight()};
}
