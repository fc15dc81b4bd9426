/*
 * Lays out a row of buttons within one control, paints them and turns mouse presses into check
 * changes. Painting goes from Dessiner through EffacerFond to CalculerDisposition, which stores in
 * each button the rectangle that hit testing, cursor and hints read later, so these follow the
 * last layout. FModeSelection drives the presses: 0 allows at most one checked button, 1 keeps the
 * pressed one checked, 2 makes them independent and 3 only shows the button down until release.
 * The click handler runs after the change and can have the checks put back.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawGroupButtons.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnContenuBouton.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Fills of checked buttons, in the order of TGroupButtonColor up to clrGray.
constexpr TColor CouleursGroupe[] = {0x361DE4, 0x716DF1, 0x46A4E6, 0xA2D0F2, 0x51771E, 0xCCDDC3, 0xFF9966, 0xFDCEB7, 0xBDBDBD};
}  // namespace

// Half the gap between two neighbours: the layout and the width computation both count 2 * G per
// gap.
int TDrawGroupButtons::Espace() const { return AdapterAuDPICourant(2); }

// Neither lays out nor paints: the new button gets its rectangle at the next layout. The returned
// index is the one the other methods take.
int32_t TDrawGroupButtons::AjouterBouton(const std::string& ACaption, TGroupButtonColor ACouleur, TColor ACouleurPropre)
{
  TGroupButton LBouton;
  LBouton.FCaption = ACaption;
  LBouton.FActiveClr = ACouleur;
  LBouton.FColor = ACouleurPropre;
  LBouton.FNumero = static_cast<uint32_t>(FBoutons.size());
  FBoutons.push_back(LBouton);
  return static_cast<int32_t>(FBoutons.size()) - 1;
}

// Returns -1 in the gaps between buttons as well as outside the row.
int32_t TDrawGroupButtons::BoutonEn(int X, int Y) const
{
  const TPoint LPoint{X, Y};
  for (size_t i = 0; i < FBoutons.size(); ++i)
    if (FBoutons[i].FRect.Contains(LPoint))
      return static_cast<int32_t>(i);
  return -1;
}

bool TDrawGroupButtons::EstCoche(int32_t AIndice) const
{
  return AIndice >= 0 && AIndice < NombreBoutons() && FBoutons[static_cast<size_t>(AIndice)].FChecked;
}

std::string TDrawGroupButtons::GetCaptionBouton(int32_t AIndice) const
{
  return AIndice >= 0 && AIndice < NombreBoutons() ? FBoutons[static_cast<size_t>(AIndice)].FCaption : std::string();
}

std::vector<std::string> TDrawGroupButtons::GetCaptionsSelectionnees()
{
  std::vector<std::string> LCaptions;
  for (const TGroupButton& LBouton : FBoutons)
    if (LBouton.FChecked)
      LCaptions.push_back(LBouton.FCaption);
  return LCaptions;
}

// Checks or unchecks one button under the rules of the selection mode and repaints only on a real
// change. An index out of range is ignored.
void TDrawGroupButtons::SetCoche(int32_t AIndice, bool AValeur)
{
  if (AIndice < 0 || AIndice >= NombreBoutons())
    return;
  // In mode 1 a request to uncheck is turned into a check, so a second click on the checked button
  // leaves it checked.
  if (FModeSelection == 1)
    AValeur = true;
  if (Bouton(AIndice).FChecked == AValeur)
    return;
  // Clearing every button first, the target included, gives exclusivity. In mode 0, checking
  // button 2 while 0 is checked leaves only 2; unchecking 2 afterwards leaves none.
  if (FModeSelection != 2)
    for (TGroupButton& LBouton : FBoutons)
      LBouton.FChecked = false;
  Bouton(AIndice).FChecked = AValeur;
  Redessiner();
}

EnumFBITypeImage TDrawGroupButtons::EtatBouton(int32_t AIndice) const
{
  const TGroupButton& LBouton = FBoutons.at(static_cast<size_t>(AIndice));
  const bool LSurvole = AIndice == FBoutonSurvole;
  // Disabled wins over down and hovered, whether the button or the whole group is disabled.
  if (!LBouton.FEnabled || !FEnabled)
    return FBITI_Disabled;
  if (LBouton.FDown)
    return LSurvole ? FBITI_DownMouseOn : FBITI_Down;
  return LSurvole ? FBITI_MouseOn : FBITI_Normal;
}

TColor TDrawGroupButtons::CouleurBouton(int32_t AIndice, EnumFBITypeImage AEtat) const
{
  const TGroupButton& LBouton = FBoutons.at(static_cast<size_t>(AIndice));
  switch (LBouton.FActiveClr) {
    case clrCustom: return LBouton.FColor;
    case clrButton:
      switch (AEtat) {
        case FBITI_Disabled: return PaletteGris[2];
        case FBITI_Click:
        case FBITI_Down: return PaletteGris[7];
        case FBITI_MouseOn: return ModeSombreActif() ? PaletteGris[7] : PaletteGris[3];
        case FBITI_DownMouseOn: return PaletteGris[8];
        default: return PaletteGris[0];
      }
    // The enumerator is used directly as an index, so a colour added to the enumeration needs an
    // entry in the table or a case of its own above.
    default: return CouleursGroupe[static_cast<size_t>(LBouton.FActiveClr)];
  }
}

void TDrawGroupButtons::CalculerDisposition()
{
  const int G = Espace();
  const TRect LBornes = GetBoundsRect();
  int LLargeur = LBornes.Width();
  // The row is capped at the width its content needs, so a wider control leaves free space on the
  // right instead of stretching the buttons.
  if (FAjusterLargeur)
    LLargeur = std::min(LLargeur, CalculerLargeur());
  const int n = NombreBoutons();
  // Must stay ahead of the division by n below.
  if (n == 0)
    return;
  // Equal share once the n - 1 gaps are taken out: for a width of 201, 3 buttons and G = 2, (201 -
  // 8) / 3 = 64. From 0 the buttons span 0-64, 68-132 and 136-201, the last one being a pixel
  // wider.
  const int LPartage = std::max(0, (LLargeur - (2 * n - 2) * G) / n);
  int x = LBornes.Left;
  for (int i = 0; i < n; ++i) {
    TGroupButton& LBouton = Bouton(i);
    int LDroite = x + (LBouton.FWidth != 0 ? LBouton.FWidth : LPartage);
    // The division's remainder goes to the last button.
    if (i == n - 1 && LBouton.FWidth == 0)
      LDroite = LBornes.Left + LLargeur;
    LBouton.FRect = TRect{x, LBornes.Top, LDroite, LBornes.Bottom};
    x = LDroite + 2 * G;
  }
}

// Fills the button rectangles only, so the gaps keep what the host has painted there. The layout
// is refreshed here, before the fill that uses it.
void TDrawGroupButtons::EffacerFond()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  LCanvas->Brush().SetStyle(bsSolid);
  LCanvas->Brush().SetColor(FCouleurs.FClientColor == clNone ? CouleurFondPanneau() : FCouleurs.FClientColor);
  CalculerDisposition();
  for (const TGroupButton& LBouton : FBoutons)
    LCanvas->FillRect(LBouton.FRect);
}

void TDrawGroupButtons::Dessiner()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  PreparerCanevas();
  // Also computes the rectangles that the loop below draws in.
  EffacerFond();
  const int G = Espace();
  for (int32_t i = 0; i < NombreBoutons(); ++i) {
    TGroupButton& LBouton = Bouton(i);
    const bool LActif = LBouton.FEnabled && GetEnabled();
    const bool LSurvole = i == FBoutonSurvole && LActif;
    LCanvas->Pen().SetWidth(1);
    // Set before the caption is measured, since a checked caption is drawn bold and takes more
    // room.
    LCanvas->Font().SetStyle(LBouton.FChecked ? TFontStyles{fsBold} : TFontStyles{});
    const TSize LTaille = LCanvas->TextExtent(LBouton.FCaption);
    TColor LFond;
    if (LBouton.FChecked) {
      LFond = CouleurBouton(i, EtatBouton(i));
      if (LBouton.FCompteurMulti > 0)
        LFond = CouleurAttenuee(LFond);
      const TColor LTexte = CouleurTexteContrastee(LFond);
      // A checked button shows hovering by its frame alone: the frame takes the text colour, and
      // otherwise merges with the fill.
      const TColor LCadre = LSurvole ? LTexte : LFond;
      DessinerFond6Etats(*LCanvas, LBouton.FRect,
                         !LActif           ? FBITI_Disabled
                           : LBouton.FDown ? FBITI_Click
                                           : FBITI_Normal,
                         true, true, LFond, LTexte, LTexte, LCadre);
    } else {
      DessinerFond6Etats(*LCanvas, LBouton.FRect,
                         !LActif           ? FBITI_Disabled
                           : LBouton.FDown ? FBITI_Click
                           : LSurvole      ? FBITI_MouseOn
                                           : FBITI_Normal,
                         true, false, clNone, clNone, clNone, clNone);
      // No colour was passed in this branch, so the fill is read back from the brush for the
      // content drawing.
      LFond = LCanvas->Brush().GetColor();
    }
    LCanvas->Brush().SetStyle(bsClear);
    TRect LContenu{LBouton.FRect.Left + G / 2, LBouton.FRect.Top, LBouton.FRect.Right - G / 2, LBouton.FRect.Bottom};
    if (LBouton.FCompteurMulti > 0) {
      const std::string LCompteur = Format("x%d", {LBouton.FCompteurMulti});
      TRect LZone = LContenu;
      LCanvas->DrawText(LCompteur, LZone, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
      // The counter, such as "x3", holds the right edge; the caption and glyph share what remains.
      LContenu.Right -= LCanvas->TextWidth(LCompteur);
    }
    const TypeDispositionContenu LDisposition = DessinerContenuBouton(
      *LCanvas, LContenu, LBouton.FCaption, LBouton.FInfoChar, nullptr, G, LTaille, LFond, TypeOptionsDessinTexte{odtUneLigne}, false,
      FAjusterLargeur, FDisposition, LBouton.FTextAlign, LBouton.FPicHAlign, LBouton.FPictoLeftPos);
    // GetHintAt later uses this rectangle to tell whether the caption was cut.
    LBouton.FDrawTextRect = LDisposition.Texte;
    LBouton.FDrawPicRect = LDisposition.Image;
  }
  LCanvas->Font().SetStyle(TFontStyles{});
}

// Uses FTailleCar as it stands, without preparing the canvas itself.
int TDrawGroupButtons::GetHeight() { return 2 * AdapterALaPolice(AppliquerZoom(2)) + FTailleCar.cy; }

// Gives every button the width of the widest one. With 70 as the widest, 3 buttons and G = 2 the
// result is 3 * 70 + 8 = 218, which CalculerDisposition splits back into shares of 70.
int TDrawGroupButtons::CalculerLargeur()
{
  TCanvas* LCanvas = GetCanvas();
  const int n = NombreBoutons();
  if (!LCanvas || n == 0)
    return 0;
  PreparerCanevas();
  const TFontStyles LStyle = LCanvas->Font().GetStyle();
  // Measured in bold whatever the checks, so that checking a button does not change the width of
  // the row.
  LCanvas->Font().SetStyle(TFontStyles{fsBold});
  const int G = Espace();
  int LPlusLarge = 0;
  for (const TGroupButton& LBouton : FBoutons) {
    // The factor leaves 40% of air around the caption: 50 pixels of text count as 70.
    int c = static_cast<int>(LCanvas->TextWidth(LBouton.FCaption) * 1.4);
    if (LBouton.FInfoChar.Initialized()) {
      const int LCote = GetHeight() + 2 * G;
      c += MesurerInfoChar(*LCanvas, Rect(0, 0, LCote, LCote), LBouton.FInfoChar).Width();
    }
    if (LBouton.FCompteurMulti > 0)
      c += LCanvas->TextWidth(Format("x%d", {LBouton.FCompteurMulti}));
    LPlusLarge = std::max(LPlusLarge, c);
  }
  LCanvas->Font().SetStyle(LStyle);
  return LPlusLarge * n + (2 * n - 2) * G;
}

// Acts on the press, not on the release. The checks change first, so the handler already sees the
// new state.
void TDrawGroupButtons::MouseDown(TShiftState AShift, int X, int Y)
{
  TDrawControl::MouseDown(AShift, X, Y);
  const int32_t LIndice = BoutonEn(X, Y);
  if (!GetEnabled() || LIndice < 0 || !Bouton(LIndice).FEnabled)
    return;
  // Copy of the checks, taken before any change, for a refusal by the handler.
  std::vector<bool> LAvant;
  for (const TGroupButton& LBouton : FBoutons)
    LAvant.push_back(LBouton.FChecked);
  switch (FModeSelection) {
    case 0:
    case 2: SetCoche(LIndice, !Bouton(LIndice).FChecked); break;
    case 1: SetCoche(LIndice, true); break;
    case 3:
      for (int32_t i = 0; i < NombreBoutons(); ++i)
        Bouton(i).FDown = i == LIndice;
      Redessiner();
      break;
    default: break;
  }
  bool LAccepter = true;
  if (FOnClicBouton)
    FOnClicBouton(this, LIndice, LAccepter);
  if (!LAccepter) {
    // Written straight into the buttons because SetCoche would apply the mode's rules and could
    // not restore an unchecked state in mode 1. Both sizes bound the loop in case the handler
    // changed the number of buttons.
    for (size_t i = 0; i < FBoutons.size() && i < LAvant.size(); ++i)
      FBoutons[i].FChecked = LAvant[i];
    Redessiner();
  }
}

bool TDrawGroupButtons::MouseUp(TShiftState AShift, int X, int Y)
{
  // Read before the inherited call, so the result does not depend on what that call does to the
  // flag. The buttons are likewise raised first, so a paint made during the call shows them up.
  const bool LAppuye = FAppuye;
  if (LAppuye && GetEnabled())
    for (TGroupButton& LBouton : FBoutons)
      LBouton.FDown = false;
  (void)TDrawControl::MouseUp(AShift, X, Y);
  return LAppuye;
}

void TDrawGroupButtons::MouseMove(TShiftState AShift, int X, int Y)
{
  TDrawControl::MouseMove(AShift, X, Y);
  const int32_t LIndice = BoutonEn(X, Y);
  // Moves within the same button or gap cost no paint.
  if (LIndice == FBoutonSurvole)
    return;
  FBoutonSurvole = LIndice;
  SetSurvol(true, FTailleCar);
}

void TDrawGroupButtons::MouseEnter()
{
  TDrawControl::MouseEnter();
  FBoutonSurvole = -1;
}

void TDrawGroupButtons::MouseLeave()
{
  TDrawControl::MouseLeave();
  // Forgotten before the repaint, which would otherwise still show the button as hovered.
  FBoutonSurvole = -1;
  Redessiner();
}

// Gaps and disabled buttons keep the cursor proposed by the caller.
TCursor TDrawGroupButtons::GetCurseurAt(int X, int Y, TCursor ADefaut)
{
  const int32_t LIndice = BoutonEn(X, Y);
  if (GetEnabled() && LIndice >= 0 && Bouton(LIndice).FEnabled)
    return GetCurseur();
  return ADefaut;
}

std::string TDrawGroupButtons::GetHintAt(int X, int Y)
{
  const int32_t LIndice = BoutonEn(X, Y);
  if (!GetEnabled() || LIndice < 0 || !Bouton(LIndice).FEnabled)
    return {};
  const TGroupButton& LBouton = Bouton(LIndice);
  const std::string LTexte = LBouton.FCompteurMulti >= 1 ? Format("%s x%d", {LBouton.FCaption, LBouton.FCompteurMulti}) : LBouton.FCaption;
  // Restores the weight the caption was painted with, as bold text may not fit where plain text
  // does.
  if (TCanvas* LCanvas = GetCanvas())
    LCanvas->Font().SetStyle(LBouton.FChecked ? TFontStyles{fsBold} : TFontStyles{});
  return TexteBulle(FHint, LTexte, LBouton.FDrawTextRect);
}
