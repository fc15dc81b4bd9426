/*
 * Lays out a row of coloured cells, paints them and turns mouse presses and drags into selections.
 * The paint sums the absolute values, refreshes the number captions when they are flagged as
 * stale, places the cells and draws them, then adds the overflow arrow or the picture. Hit tests,
 * hints and drag frames reuse the rectangles left by that paint, so they follow the last paint
 * rather than the current data. A press records the starting cell and, in the range modes, a copy
 * of the whole row; moves extend the selection from there, and the release forgets the start.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawZoneRects.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnContenuBouton.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The grey of an unselected day when both day colours are the same.
constexpr TColor CouleurJourNonSelectionne = 0x776E6B;
constexpr TColor CouleurBordureZones = 0x4B4B4B;
}  // namespace

void TDrawZoneRects::Initialiser()
{
  FZones.clear();
  FZonesAvantSelection.clear();
  FRecalculerAuDessin = true;
  FAjusterLargeur = true;
  FZoneSurvolee = -1;
  FZoneAppuyee = -1;
  SetCouleurs(TCtrlColors{clNone, CouleurFondPanneau(), CouleurBordureZones, 0});
}

void TDrawZoneRects::Finaliser()
{
  FZones.clear();
  FZonesAvantSelection.clear();
  FPicto.reset();
}

int32_t TDrawZoneRects::AjouterZone(TColor ACouleur, const std::string& ACaption, double AValeur)
{
  TZoneRect LZone;
  LZone.FColor = ACouleur;
  LZone.FCaption = ACaption;
  LZone.FValue = AValeur;
  LZone.FNumero = static_cast<uint32_t>(FZones.size());
  FZones.push_back(LZone);
  // Despite its name, the flag is true when the captions have to be computed again: a new value
  // changes the total, and so the percentage of the other zones too.
  FNumerosAJour = true;
  return static_cast<int32_t>(FZones.size()) - 1;
}

// %g counts significant digits, so the digits of the integer part are added to the decimals
// wanted. 37.52 with 1 decimal has 2 integer digits and is written with 3 significant ones, as
// 37.5; 40.0 has no fraction and gives 40.
std::string TDrawZoneRects::FormaterNombre(double AValeur, int ADecimales)
{
  double LEntier = 0;
  if (std::modf(AValeur, &LEntier) == 0)
    return Format("%d", {static_cast<int64_t>(LEntier)});
  int LChiffres = 1;
  for (double v = std::fabs(LEntier); v >= 10; v /= 10)
    ++LChiffres;
  return Format("%.*g", {ADecimales + LChiffres, AValeur});
}

// A positive total takes precedence over the host's own numbers: values 12 and 4 give 75% and 25%.
// With neither a total nor numbers to show, the former captions stay. FTotal has to be up to date
// before the call.
void TDrawZoneRects::CalculerNumeros()
{
  if (!(FTotal > 0 || FAfficherNumeros))
    return;
  for (TZoneRect& LZone : FZones)
    LZone.FNumCaption = FTotal > 0 ? FormaterNombre(LZone.FValue * 100 / FTotal, 1) + "%" : Format("%d", {LZone.FNumeroAffiche});
}

// The first zone containing the point decides. On the border that two zones of mode 0 share, that
// is the left one.
int32_t TDrawZoneRects::ZoneEn(int X, int Y) const
{
  const TPoint LPoint{X, Y};
  for (size_t i = 0; i < FZones.size(); ++i)
    if (FZones[i].FRect.Contains(LPoint)) {
      if (FZones[i].FStates.Contient(zsDisabled) || FZones[i].FStates.Contient(zsInvisible))
        return -1;
      return static_cast<int32_t>(i);
    }
  return -1;
}

// A number that matches no zone, such as -1, unselects the whole row. Neither a repaint nor an
// event follows from here.
void TDrawZoneRects::SelectionnerSeule(int32_t AZone)
{
  for (size_t i = 0; i < FZones.size(); ++i)
    if (static_cast<int32_t>(i) == AZone)
      FZones[i].FStates.Inclure(zsSelected);
    else
      FZones[i].FStates.Exclure(zsSelected);
}

bool TDrawZoneRects::SurPicto(int X, int Y) const { return FPicto && FPicto->Contient(TPoint{X, Y}); }

// ---- Layout and paint -----------------------------------------------------------------------------

int TDrawZoneRects::DisposerZones(const TRect& ABande)
{
  // Every mode but 0 without a total rewrites the rectangles from left to right. In that one case
  // the host's rectangles are kept, and only their right end is returned.
  const int n = static_cast<int>(FZones.size());
  const int LLargeur = ABande.Width();
  int x = ABande.Left;
  auto Placer = [&](TZoneRect& AZone, int AGauche, int ADroite) { AZone.FRect = TRect{AGauche, ABande.Top, ADroite, ABande.Bottom}; };
  FFlecheDebordement = false;
  switch (FMode) {
    case 1: {
      int LDroite = ABande.Right;
      for (int i = 0; i < n; ++i) {
        TZoneRect& LZone = FZones[static_cast<size_t>(i)];
        if (x > ABande.Right) {
          // Beyond the band: not shown, never hit.
          Placer(LZone, ABande.Right + 1, ABande.Right + 1);
          continue;
        }
        // Chips are one pixel apart. In a band from 0 to 100 with chips of 30, the fourth would
        // run from 93 to 123: it is cut at 100, and x moves past the band so that the following
        // ones are parked outside.
        Placer(LZone, x, x + FLargeurZone);
        x = LZone.FRect.Right + 1;
        if (LZone.FRect.Right > ABande.Right) {
          const int LCoupe = LZone.FRect.Right - ABande.Right;
          LZone.FRect.Right = ABande.Right;
          // The arrow shows when more chips follow the cut one, or when less than 4 pixels of the
          // last chip remain. The returned end then leaves the height of a character free for it.
          if (i < n - 1 || LCoupe > FLargeurZone - 4) {
            LDroite = ABande.Right - FTailleCar.cy;
            FFlecheDebordement = true;
          }
          x = ABande.Right + 1;
        }
      }
      int LFinZones = ABande.Left;
      // Parked chips start beyond the band and don't count, so this keeps the right of the last
      // chip shown.
      for (const TZoneRect& LZone : FZones)
        if (LZone.FRect.Left <= ABande.Right)
          LFinZones = LZone.FRect.Right;
      return std::min(LFinZones, LDroite);
    }
    case 2:
      if (FPicto) {
        const int H = ABande.Height();
        // The width kept back is the square picture, its one-pixel gap and one more height. With a
        // width of 203, H = 20 and 5 zones, each gets 162 / 5 = 32.
        const int w = std::max(2, (LLargeur - (H + 1) - H) / std::max(n, 1));
        for (TZoneRect& LZone : FZones) {
          Placer(LZone, x, x + w);
          x = LZone.FRect.Right;
        }
        return x;
      }
      [[fallthrough]];
    case 3: {
      const int w = std::max(2, LLargeur / std::max(n, 1));
      for (TZoneRect& LZone : FZones) {
        Placer(LZone, x, x + w);
        x = LZone.FRect.Right;
      }
      return x;
    }
    default: {
      if (!(FTotal > 0))
        return n > 0 ? FZones.back().FRect.Right : ABande.Left;
      for (int i = 0; i < n; ++i) {
        TZoneRect& LZone = FZones[static_cast<size_t>(i)];
        // A zone keeps at least 2 pixels, however small its share. In a band of 100, values 12 and
        // 4 give 75 and 25, laid out as 0 to 76 and 75 to 100.
        const int w = std::max(2, static_cast<int>(LLargeur * std::fabs(LZone.FValue) / FTotal));
        // Each zone overlaps the next by its border.
        Placer(LZone, x, x + w + (i < n - 1 ? 1 : 0));
        x += w;
      }
      return x;
    }
  }
}

void TDrawZoneRects::Dessiner()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  // The total comes first because the percentages and the widths of mode 0 both divide by it.
  FTotal = 0;
  for (const TZoneRect& LZone : FZones)
    FTotal += std::fabs(LZone.FValue);
  if (FNumerosAJour) {
    CalculerNumeros();
    FNumerosAJour = false;
  }
  PreparerCanevas();
  const int n = static_cast<int>(FZones.size());
  if (FMode == 1) {
    FLargeurZone = FTexteModele.empty() ? FTailleCar.cx : LCanvas->TextWidth(FTexteModele);
    // One pixel of gap is counted for each chip. GetWidth caps the control at this width, and
    // CalculerLargeur starts from it.
    FLargeurZones = (FLargeurZone + 1) * n;
  }
  TRect LBande = GetBoundsRect();
  LBande.Top += 1;
  LBande.Bottom -= 1;
  LCanvas->Brush().SetStyle(bsSolid);
  LCanvas->Brush().SetColor(FCouleurs.FClientColor);
  const int H = LBande.Height();
  int LFin = LBande.Left;
  if (LBande.Width() > 0 && n > 0) {
    LFin = DisposerZones(LBande);
    if (FMode == 0 || FMode == 2) {
      // The pixels the division left go one each to the last zones, so that the row ends flush;
      // the trailing picture is placed after them.
      const int LReste = ((LBande.Right - LFin) % n + n) % n;
      if (!(FMode == 0 && !(FTotal > 0))) {
        // Three equal shares of a band of 101 get 33 each, which leaves 2 pixels. The second zone
        // grows by 1; the third moves by 1 and grows by 1, so the row ends at 101 and neighbours
        // still share their border.
        for (int k = 0; k < LReste; ++k) {
          const size_t i = static_cast<size_t>(n - LReste + k);
          FZones[i].FRect.Left += k;
          FZones[i].FRect.Right += k + 1;
        }
        LFin += LReste;
      }
      if (FMode == 0 && FTotal > 0)
        FZones.back().FRect.Right = LBande.Right;
      LCanvas->FillRect(LBande);
    } else
      LCanvas->FillRect(TRect{LBande.Left, LBande.Top, std::min(LFin, LBande.Right), LBande.Bottom});
  } else
    LCanvas->FillRect(LBande);

  LCanvas->Pen().SetColor(FCouleurs.FBorderColor);
  LCanvas->Font().SetStyle(TFontStyles{});
  for (size_t i = 0; i < FZones.size(); ++i) {
    // Chips parked beyond the band come last, so the loop can stop at the first one.
    if (FZones[i].FRect.Left > LBande.Right)
      break;
    if (!FZones[i].FStates.Contient(zsInvisible))
      DessinerZone(i);
  }

  // Drawn after the chips, so that the arrow lies on top of the cut one.
  if (FMode == 1 && FFlecheDebordement) {
    TRect LZone = LBande;
    LZone.Right += FTailleCar.cy / 3;
    DessinerFlecheAlignee(*LCanvas, LZone, H - 2, 1, 1, 2, clWhite, CouleurRouge());
  }
  if (FMode == 2 && FPicto) {
    // The picture goes where the row is drawn, on the main or the overlay canvas.
    FPicto->SetCanevas(LCanvas, LCanvas);
    FPicto->SetDecalageHote(FDecalageHote);
    // Only a TDrawPictoClass is given a picture size; another control gets just the bounds set
    // below.
    if (auto* LPicto = dynamic_cast<TDrawPictoClass*>(FPicto.get()))
      LPicto->SetTaillePicto(TSize{H, H});
    FPicto->SetVisible(true);
    FPicto->SetBounds(LFin + 1, LBande.Top, H, H);
    FPicto->SetSurvol(EstSurvole() || FPictoSurvole, FTailleCar);
  }
}

// The canvas is used without a test, so the caller must have checked it, as Dessiner does.
void TDrawZoneRects::DessinerZone(size_t AIndice)
{
  TCanvas& LCanvas = *GetCanvas();
  TZoneRect& LZone = FZones[AIndice];
  const bool LSelectionnee = LZone.FStates.Contient(zsSelected);
  TColor LFond = LZone.FColor;
  // Only day cells show their selection through the fill. With two different day colours, the
  // position in the row picks one (0, 2, 4 the even colour) and an unselected day gets an adjusted
  // shade of it. With a single colour, a selected day uses its own FColor unless that is 0.
  if (FMode == 3) {
    if (LZone.FStates.Contient(zsDisabled) || LZone.FStates.Contient(zsFerie))
      LFond = FCouleurInactive;
    else if (FCouleurPaire == FCouleurImpaire)
      LFond = LSelectionnee ? (LZone.FColor != 0 ? LZone.FColor : FCouleurPaire) : CouleurJourNonSelectionne;
    else {
      LFond = AIndice % 2 == 1 ? FCouleurImpaire : FCouleurPaire;
      if (!LSelectionnee)
        LFond = AjusterLuminanceSaturation(true, LFond, 41, 83);
    }
  }
  const TRect R = LZone.FRect;
  if (LZone.FBrushStyle != bsClear) {
    LCanvas.Brush().SetStyle(bsSolid);
    LCanvas.Brush().SetColor(LFond);
    LCanvas.Pen().SetColor(FCouleurs.FBorderColor);
    LCanvas.Rectangle(R);
    // A hatch is laid over the solid fill painted just before, and the brush is then put back to
    // solid.
    if (LZone.FBrushStyle != bsSolid) {
      LCanvas.Brush().SetStyle(LZone.FBrushStyle);
      LCanvas.Brush().SetColor(LZone.FHatchColor);
      LCanvas.Rectangle(R);
      LCanvas.Brush().SetStyle(bsSolid);
    }
  }
  // No more than one character wide: the fill is all that is drawn.
  if (R.Width() <= FTailleCar.cx)
    return;
  LCanvas.Font().SetColor(CouleurTexteContrastee(LFond));
  LCanvas.Brush().SetStyle(bsClear);
  const int LMarge = AdapterAuDPICourant(2);
  auto Contenu = [&](const TRect& AZone, const std::string& ATexte, const TypeInfoChar& AGlyphe) {
    (void)DessinerContenuBouton(LCanvas, AZone, ATexte, AGlyphe, nullptr, LMarge, LCanvas.TextExtent(ATexte), clNone,
                                TypeOptionsDessinTexte{odtUneLigne}, false, FAjusterLargeur, FDisposition, LZone.FTxtHAlign,
                                LZone.FPicHAlign, false);
  };
  auto Centre = [&](const std::string& ATexte) {
    DessinerTexteCentreVerticalement(LCanvas, R, ATexte, atCentre, TypeOptionsDessinTexte{odtUneLigne, odtSansEllipse}, clNone);
  };
  // Only one content is drawn: the caption with its glyph, else the glyph alone, else the number
  // when numbers are shown.
  if (!LZone.FCaption.empty())
    Contenu(R, LZone.FCaption, LZone.FGlyvoFont);
  else if (LZone.FGlyvoFont.Initialized())
    Contenu(TRect{R.Left + 1 + LMarge, R.Top + 1, R.Right - 1 - LMarge, R.Bottom - 1}, {}, LZone.FGlyvoFont);
  else if (FAfficherNumeros && !LZone.FNumCaption.empty()) {
    if (FMode == 0) {
      if (R.Width() >= 4 * FTailleCar.cx)
        Contenu(R, LZone.FNumCaption, TypeInfoChar{});
    } else if (FMode == 3 && LZone.FStates.Contient(zsFerie)) {
      LCanvas.Font().SetStyle(TFontStyles{fsBold});
      LCanvas.Font().SetColor(clMaroon);
      Centre("F");
      // The style is set once before the loop over the zones, so the bold must not leak into the
      // next one; the colour is set again for each zone with text.
      LCanvas.Font().SetStyle(TFontStyles{});
    } else if (R.Width() < 2 * FTailleCar.cx)
      Centre(LZone.FNumCaption.substr(LZone.FNumCaption.size() - 1));
    else
      Centre(LZone.FNumCaption);
  }
}

// Two nested frames, the focus colour outside and white inside. The clear brush leaves the zones
// within visible.
void TDrawZoneRects::DessinerCadreSurvol(const TRect& ARect)
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  LCanvas->Pen().SetWidth(1);
  LCanvas->Brush().SetStyle(bsClear);
  LCanvas->Pen().SetColor(CouleurFocus());
  LCanvas->Rectangle(ARect);
  LCanvas->Pen().SetColor(clWhite);
  LCanvas->Rectangle(TRect{ARect.Left + 1, ARect.Top + 1, ARect.Right - 1, ARect.Bottom - 1});
}

void TDrawZoneRects::DessinerCadreZone(int32_t AZone, TColor ACouleur)
{
  TCanvas* LCanvas = GetCanvas();
  // The range test lets MouseMove pass -1 when no zone was or is hovered.
  if (!LCanvas || AZone < 0 || AZone >= NombreZones())
    return;
  LCanvas->Brush().SetStyle(bsClear);
  LCanvas->Pen().SetColor(ACouleur);
  LCanvas->Rectangle(Zone(AZone).FRect);
}

// ---- Sizes ----------------------------------------------------------------------------------------

int TDrawZoneRects::GetHeight() { return 2 * AdapterALaPolice(AppliquerZoom(2)) + FTailleCar.cy; }

int TDrawZoneRects::CalculerLargeur()
{
  // A paint in mode 1 fills this width, which then wins over the width set by the host. Failing
  // both, the size is estimated from the character height: in mode 0, two zones count as three,
  // and a height of 16 gives 3 * 16 * 5 = 240.
  if (FLargeurZones > 0)
    return AppliquerZoom(AdapterALaPolice(FLargeurZones));
  if (FLargeur != 0)
    return AppliquerZoom(AdapterALaPolice(FLargeur));
  const int n = NombreZones();
  const int h = FTailleCar.cy;
  switch (FMode) {
    case 0: return std::max(3, n) * h * 5;
    case 1: return FLargeurZone * n;
    case 3: return std::max(3, n) * h * 2;
    default: return n * h;
  }
}

int TDrawZoneRects::GetWidth()
{
  const int LLargeur = TDrawControl::GetWidth();
  return FLargeurZones > 0 ? std::min(LLargeur, FLargeurZones) : LLargeur;
}

// ---- Mouse ----------------------------------------------------------------------------------------

void TDrawZoneRects::MouseDown(TShiftState AShift, int X, int Y)
{
  TDrawControl::MouseDown(AShift, X, Y);
  // Zones and picture take the mouse only in a selection mode.
  if (!GetEnabled() || FModeSelection == 0)
    return;
  if (SurPicto(X, Y))
    FPicto->MouseDown(AShift, X, Y);
  FZoneAppuyee = ZoneEn(X, Y);
  if (FZoneAppuyee < 0)
    return;
  TZoneRect& LZone = Zone(FZoneAppuyee);
  switch (FModeSelection) {
    case 1: SelectionnerSeule(FZoneAppuyee); break;
    case 2:
      SelectionnerSeule(FZoneAppuyee);
      // The copy is taken after the pressed zone has changed, so it holds the state that a drag
      // will spread.
      FZonesAvantSelection = FZones;
      break;
    case 3:
      if (LZone.FStates.Contient(zsSelected))
        LZone.FStates.Exclure(zsSelected);
      else
        LZone.FStates.Inclure(zsSelected);
      FZonesAvantSelection = FZones;
      break;
  }
  // A toggle may have unselected the zone: the host is told its real state.
  if (FOnSelection)
    FOnSelection(this, FZoneAppuyee, FZoneAppuyee, Zone(FZoneAppuyee).FStates.Contient(zsSelected));
  SetSurvol(false, FTailleCar);
}

void TDrawZoneRects::MouseMove(TShiftState AShift, int X, int Y)
{
  TDrawControl::MouseMove(AShift, X, Y);
  if (!GetEnabled() || FModeSelection == 0)
    return;
  if (FPicto) {
    const bool LSurPicto = SurPicto(X, Y);
    if (LSurPicto != FPictoSurvole) {
      FPictoSurvole = LSurPicto;
      FPicto->SetCanevas(GetCanvas(), GetCanvas());
      FPicto->SetSurvol(LSurPicto, FTailleCar);
    }
  }
  const int32_t LZone = ZoneEn(X, Y);
  // Nothing is redrawn or reported while the mouse stays within one zone.
  if (LZone == FZoneSurvolee)
    return;
  if (AShift.Contient(ssLeft) && FZoneAppuyee >= 0 && LZone >= 0 && LZone != FZoneAppuyee) {
    FZoneSurvolee = LZone;
    const int32_t LPremiere = std::min(FZoneAppuyee, LZone);
    const int32_t LDerniere = std::max(FZoneAppuyee, LZone);
    if (FModeSelection == 1) {
      SelectionnerSeule(LZone);
      if (FOnSelection)
        FOnSelection(this, LZone, LZone, true);
    } else {
      // Going back to the copy first lets a range shrink: after a drag from 2 to 5 and back to 4,
      // zone 5 recovers its earlier state. Whole zones are copied back, not just their states. If
      // the number of zones has changed since the press, the copy is not used.
      if (FZonesAvantSelection.size() == FZones.size())
        FZones = FZonesAvantSelection;
      const bool LEtat = Zone(FZoneAppuyee).FStates.Contient(zsSelected);
      for (int32_t i = LPremiere; i <= LDerniere; ++i)
        if (LEtat)
          Zone(i).FStates.Inclure(zsSelected);
        else
          Zone(i).FStates.Exclure(zsSelected);
      // The handler must leave these zones in place, since their rectangles are read again below.
      if (FOnSelection)
        FOnSelection(this, LPremiere, LDerniere, LEtat);
    }
    SetSurvol(false, FTailleCar);
    if (FModeSelection == 1)
      DessinerCadreSurvol(Zone(LZone).FRect);
    else {
      const TRect& A = Zone(LPremiere).FRect;
      const TRect& B = Zone(LDerniere).FRect;
      DessinerCadreSurvol(
        TRect{std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right), std::max(A.Bottom, B.Bottom)});
    }
    return;
  }
  // Outside a drag only outlines are redrawn: the old zone gets its normal border back, then the
  // new one a contrasting border.
  DessinerCadreZone(FZoneSurvolee, FCouleurs.FBorderColor);
  FZoneSurvolee = LZone;
  DessinerCadreZone(FZoneSurvolee, CouleurTexteContrastee(FCouleurs.FBorderColor));
}

bool TDrawZoneRects::MouseUp(TShiftState AShift, int X, int Y)
{
  (void)TDrawControl::MouseUp(AShift, X, Y);
  // The number is saved before the reset, which also makes VeutCapture false. The click names the
  // pressed zone, not the one under the release: a drag from 2 to 5 reports 2.
  const int32_t LZone = FZoneAppuyee;
  FZoneAppuyee = -1;
  FZoneSurvolee = -1;
  if (GetEnabled() && FModeSelection != 0 && SurPicto(X, Y))
    (void)FPicto->MouseUp(AShift, X, Y);
  if (LZone < 0)
    return false;
  SetSurvol(false, FTailleCar);
  if (FOnZoneClick)
    FOnZoneClick(this, LZone);
  return true;
}

void TDrawZoneRects::MouseEnter()
{
  TDrawControl::MouseEnter();
  FZoneSurvolee = -1;
  FZoneAppuyee = -1;
}

void TDrawZoneRects::MouseLeave()
{
  TDrawControl::MouseLeave();
  FZoneSurvolee = -1;
  FZoneAppuyee = -1;
  // The picture is told of the leave only if it had been marked as hovered.
  if (FPicto && FPictoSurvole) {
    FPictoSurvole = false;
    FPicto->MouseLeave();
  }
}

void TDrawZoneRects::Click()
{
  // The point of the press decides, not the current position, whether the click goes to the
  // picture or to the row.
  if (FAppuye && FModeSelection != 0 && SurPicto(FPointAppui.X, FPointAppui.Y)) {
    TFinAppui LFin(this, false);
    FPicto->Click();
    return;
  }
  TDrawControl::Click();
}

bool TDrawZoneRects::AccepterPoint(int& X, int& Y)
{
  if (FZones.empty())
    return false;
  const TRect& LPremiere = FZones.front().FRect;
  const TRect& LDerniere = FZones.back().FRect;
  // The point is held one pixel inside the row: with a row from 10 to 110, 150 becomes 109 and 0
  // becomes 11. The inner maximum keeps the upper bound from falling below the lower one in a very
  // narrow row, which std::clamp does not allow.
  X = std::clamp(X, LPremiere.Left + 1, std::max(LPremiere.Left + 1, LDerniere.Right - 1));
  Y = std::clamp(Y, LPremiere.Top + 1, std::max(LPremiere.Top + 1, LPremiere.Bottom - 1));
  return true;
}

TCursor TDrawZoneRects::GetCurseurAt(int X, int Y, TCursor ADefaut)
{
  if (FModeSelection != 0 && ZoneEn(X, Y) >= 0)
    return crHandPoint;
  return ADefaut;
}

std::string TDrawZoneRects::GetHintAt(int X, int Y)
{
  const int32_t LIndice = ZoneEn(X, Y);
  if (LIndice < 0)
    return SurPicto(X, Y) ? FPicto->GetHintAt(X, Y) : std::string();
  const TZoneRect& LZone = Zone(LIndice);
  if (!LZone.FHint.empty())
    return LZone.FHint;
  // A zone without a caption gives no hint of its own, not even its share.
  if (LZone.FCaption.empty())
    return {};
  std::string LTexte;
  if (TCanvas* LCanvas = GetCanvas(); LCanvas && LCanvas->TextWidth(LZone.FCaption) > LZone.FRect.Width())
    LTexte = LZone.FCaption;
  // With values 12 and 4, the first zone gives 75 (12/16), placed on a second line when the
  // caption was too wide for the zone and is shown above it.
  if (FTotal > 0) {
    if (!LTexte.empty())
      LTexte += "\r\n";
    LTexte +=
      Format(" %s (%s/%s)",
             {FormaterNombre(std::fabs(LZone.FValue) * 100 / FTotal, 3), FormaterNombre(LZone.FValue, 3), FormaterNombre(FTotal, 3)});
  }
  return LTexte;
}
