/*
 * Lays out and paints a two-state switch as an optional label, a track twice as wide as it is high
 * and a second optional label, and flips it on a click. SetLibelles stores the texts and has them
 * measured; the width calculation and the paint then work from those sizes. The paint also records
 * the label boxes, which the hint lookup tests later, so hints follow the last paint.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawInterrupteur.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"

int TDrawToggleSwitch::GetHeight() { return AdapterALaPolice(AppliquerZoom(14)); }

void TDrawToggleSwitch::SetLibelles(const std::string& AOff, const std::string& AOn)
{
  FLibelleOff = AOff;
  FLibelleOn = AOn;
  CalculerMesures();
  Redessiner();
}

// Both labels are measured in both weights, so a change of state needs no new measurement. The
// canvas font gets its style back at the end; without a canvas the former sizes stay.
void TDrawToggleSwitch::CalculerMesures()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  const TFontStyles LStyle = LCanvas->Font().GetStyle();
  LCanvas->Font().SetStyle(TFontStyles{});
  FTailleOffNormal = LCanvas->TextExtent(FLibelleOff);
  FTailleOnNormal = LCanvas->TextExtent(FLibelleOn);
  LCanvas->Font().SetStyle(TFontStyles{fsBold});
  FTailleOffGras = LCanvas->TextExtent(FLibelleOff);
  FTailleOnGras = LCanvas->TextExtent(FLibelleOn);
  LCanvas->Font().SetStyle(LStyle);
}

// With H = 15, an off label of 20 (22 in bold) and an on label of 18 (20 in bold), the result is
// 30 + 29 + 25 = 84 unchecked and 30 + 27 + 27 = 84 checked.
int TDrawToggleSwitch::CalculerLargeur()
{
  PreparerCanevas();
  const int H = GetHeight();
  int LLargeur = 2 * H;
  if (!FLibelleOff.empty())
    LLargeur += (FChecked ? FTailleOffNormal.cx : FTailleOffGras.cx) + H / 2;
  if (!FLibelleOn.empty())
    LLargeur += (FChecked ? FTailleOnGras.cx : FTailleOnNormal.cx) + H / 2;
  return LLargeur;
}

void TDrawToggleSwitch::Dessiner()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  const int H = GetHeight();
  const TypeEtatDessinCoche LEtat{.Coche = FChecked, .Actif = GetEnabled(), .Survole = EstSurvole()};
  // The overlay only redraws the track, unless a background is painted under the whole control.
  const bool LLibelles = !(EstSurvole() && FCouleurs.FBackgroundColor == 0);
  const int W = GetWidth();
  const int X = FPosition.X;
  int LDebutPiste = X;
  if (!FLibelleOff.empty()) {
    PreparerCanevas();
    LCanvas->Brush().SetStyle(bsClear);
    int LGauche = X;
    int LLargeur = FTailleOffNormal.cx;
    if (!FLibelleOn.empty()) {
      // The box uses both weights but not the state, so the track doesn't shift when the switch
      // flips. With X = 0 and widths of 20 and 22 it runs from 2 to 24.
      LGauche = X + (FTailleOffGras.cx - FTailleOffNormal.cx);
      LLargeur = FTailleOffGras.cx;
    }
    LLargeur = std::min(LLargeur, X + W - LGauche);
    FRectLibelleOff = TRect{LGauche, FPosition.Y, LGauche + LLargeur, FPosition.Y + H};
    if (LLibelles) {
      LCanvas->Font().SetStyle(FChecked ? TFontStyles{} : TFontStyles{fsBold});
      TRect LTexte = FRectLibelleOff;
      LCanvas->DrawText(FLibelleOff, LTexte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    LDebutPiste = FRectLibelleOff.Right + H / 3;
  } else
    FRectLibelleOff = TRect{X, FPosition.Y, X, FPosition.Y};
  const TRect LPiste{LDebutPiste, FPosition.Y, LDebutPiste + 2 * H, FPosition.Y + H};
  // A track that doesn't fit whole is left out, and the on label with it.
  if (LPiste.Right > X + W) {
    FRectPiste = TRect{};
    return;
  }
  FRectPiste = LPiste;
  {
    std::unique_ptr<TGraphicsGDIPlus> LGraphics = CreerGraphicsGDIPlus(*LCanvas);
    DessinerInterrupteurGDIPlus(*LGraphics, *LCanvas, LPiste, LEtat, AppliquerZoom(1));
  }
  const TRect LBoiteOn{LPiste.Right + H / 3, FPosition.Y, X + W, FPosition.Y + H};
  if (FLibelleOn.empty() || !LLibelles || LBoiteOn.Width() < 1) {
    FRectLibelleOn = TRect{LPiste.Right, FPosition.Y, LPiste.Right, FPosition.Y};
    return;
  }
  LCanvas->Brush().SetStyle(bsClear);
  LCanvas->Font().SetStyle(FChecked ? TFontStyles{fsBold} : TFontStyles{});
  LCanvas->Font().SetColor(GetCouleurPolice(GetEnabled()));
  TRect LTexte = LBoiteOn;
  LCanvas->DrawText(FLibelleOn, LTexte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  FRectLibelleOn = LBoiteOn;
}

void TDrawToggleSwitch::SetChecked(bool AValeur)
{
  FChecked = AValeur;
  Redessiner();
}

void TDrawToggleSwitch::Click()
{
  if (!GetEnabled() || !FAppuye)
    return;
  TFinAppui LFin(this, true);
  // The state changes before the event, so the handler already reads the new one from EstCoche.
  SetChecked(!FChecked);
  if (FOnClick)
    FOnClick(this);
}

std::string TDrawToggleSwitch::GetHintAt(int X, int Y)
{
  if (!FHint.empty())
    return FHint;
  const TPoint LPoint{X, Y};
  // A label becomes the hint only when its text is wider than the box it was given.
  for (const auto& [LRect, LLibelle] : {std::pair{FRectLibelleOff, &FLibelleOff}, std::pair{FRectLibelleOn, &FLibelleOn}})
    if (LRect.Contains(LPoint) && GetCanvas() && GetCanvas()->TextWidth(*LLibelle) > LRect.Width())
      return *LLibelle;
  return {};
}
