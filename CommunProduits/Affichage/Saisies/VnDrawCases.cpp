#include "CommunProduits/Affichage/Saisies/VnDrawCases.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"

int TDrawCBRB::GetHeight() { return AdapterALaPolice(AppliquerZoom(TailleCase())); }

void TDrawCBRB::CalculerMesures()
{
  if (TCanvas* LCanvas = GetCanvas()) {
    LCanvas->Font().SetStyle(FStylePolice);
    FTailleTexte = LCanvas->TextExtent(FCaption);
  }
}

int TDrawCBRB::CalculerLargeur()
{
  PreparerCanevas();
  const int LCase = GetHeight();
  return FCaption.empty() ? LCase : 2 * LCase + FTailleTexte.cx;
}

void TDrawCBRB::Dessiner()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  const int LCase = GetHeight();
  DessinerCase(Bounds(FPosition.X, FPosition.Y, LCase, LCase),
               TypeEtatDessinCoche{.Coche = FChecked, .Actif = GetEnabled(), .Survole = EstSurvole()});
  // The overlay only redraws the box, unless a background is painted under the whole control.
  if (FCaption.empty() || (EstSurvole() && FCouleurs.FBackgroundColor == 0))
    return;
  PreparerCanevas();
  TRect LTexte = GetBoundsRect();
  LTexte.Left += LCase + FTailleCar.cy / 3;
  if (!GetEnabled())
    LCanvas->Font().SetColor(GetCouleurPolice(false));
  LCanvas->Brush().SetStyle(bsClear);
  LCanvas->Font().SetStyle(FStylePolice);
  LCanvas->DrawText(FCaption, LTexte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  FRectTexte = LTexte;
}

void TDrawCheckbox::DessinerCase(const TRect& ARect, const TypeEtatDessinCoche& AEtat)
{
  TCanvas& LCanvas = *GetCanvas();
  std::unique_ptr<TGraphicsGDIPlus> LGraphics = CreerGraphicsGDIPlus(LCanvas);
  DessinerCaseACocherGDIPlus(*LGraphics, LCanvas, ARect, AEtat);
}

void TDrawCheckbox::Click()
{
  if (!GetEnabled() || !FAppuye)
    return;
  TFinAppui LFin(this, true);
  SetChecked(!FChecked);
  if (FOnClick)
    FOnClick(this);
}

void TDrawRadioButton::DessinerCase(const TRect& ARect, const TypeEtatDessinCoche& AEtat)
{
  TCanvas& LCanvas = *GetCanvas();
  std::unique_ptr<TGraphicsGDIPlus> LGraphics = CreerGraphicsGDIPlus(LCanvas);
  DessinerBoutonRadioGDIPlus(*LGraphics, LCanvas, ARect, AEtat);
}

void TDrawRadioButton::SetChecked(bool AValeur)
{
  FChecked = AValeur;
  if (FOnChecked)
    FOnChecked(this);
  else
    Redessiner();
}

void TDrawRadioButton::SetValeurRadio(int AValeur)
{
  FValeurRadio = AValeur;
  SetChecked(FChecked);
}

void TDrawRadioButton::Click()
{
  if (!GetEnabled() || !FAppuye)
    return;
  TFinAppui LFin(this, true);
  SetChecked(true);
  if (FOnClick)
    FOnClick(this);
}
