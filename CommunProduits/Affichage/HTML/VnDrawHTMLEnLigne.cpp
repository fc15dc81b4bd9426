// The layout routines of the inline kinds other than text: the common container (span, a, b,
// i ...), line breaks, rules, pictures, icon-font glyphs and the form fields. The faces are
// painted by the drawing layer; these routines fix sizes, positions, states and colours.
#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Dessin/Canvas.h"

namespace
{
// The frame of a hovered field.
constexpr TColor CouleurSurvolChamp = 0xE47501;
constexpr TColor CouleurCadreTheme = PaletteGris[7];
constexpr TColor CouleurFaceClaire = PaletteGris[0];
constexpr TColor CouleurFaceMoyenne = PaletteGris[3];
constexpr TColor CouleurGrisFonce = PaletteGris[8];
constexpr TColor CouleurFondZoneInactive = 0xF5F5F5;
constexpr int CoteCaseACocher = 11;
constexpr int CoteBoutonRadio = 13;
constexpr int SensBas = 3;

// A node's picture, whichever form it came in; nil for both when it has none.
struct TImageNoeud
{
  const TGraphic* Graphique = nullptr;
  const TBitmap* Bitmap = nullptr;
  bool Vide() const { return Graphique ? Graphique->Empty() : (!Bitmap || Bitmap->Empty()); }
  int Largeur() const { return Graphique ? Graphique->Width() : Bitmap->Width(); }
  int Hauteur() const { return Graphique ? Graphique->Height() : Bitmap->Height(); }
  void Dessiner(TCanvas& ACanvas, const TRect& R) const
  {
    if (Graphique)
      Graphique->Draw(ACanvas, R);
    else if (R.Width() == Bitmap->Width() && R.Height() == Bitmap->Height())
      ACanvas.Draw(R.Left, R.Top, *Bitmap);
    else
      ACanvas.StretchDraw(R, *Bitmap);
  }
};

TImageNoeud ImageDuNoeud(const THtmlInLine& AHI)
{
  if (AHI.Png())
    return {AHI.Png()};
  if (AHI.Jpg())
    return {AHI.Jpg()};
  if (AHI.Bmp())
    return {nullptr, AHI.Bmp()};
  return {AHI.WicImg()};
}

bool LigneCommencee(const TRect& ARect, const TPoint& APos) { return APos.X > ARect.Left; }
}  // namespace

// ---- Containers, breaks, rules ---------------------------------------------------------------

bool THtmlDocument::DrawInlineContainer(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  int LBase = ARect.Width();
  int LTete = AHI->GetMarginLeft(LBase) + AHI->GetPaddingLeft(LBase) + AHI->GetBorderWidth();
  if (LigneCommencee(ARect, APos) && ARect.Right < APos.X + LTete && !NewLine(ARect, APos, AMaxX))
    return false;
  APos.X += LTete;
  if (AHI->HasBorders())
    AHI->FDrawBorderRect = Rect(APos.X, APos.Y, APos.X, APos.Y + LineHeight());
  bool r = true;
  for (const auto& LEnfant : AHI->FChildNodes) {
    r = DrawNode(LEnfant.get(), ARect, APos, AMaxX, false);
    AMaxX = std::max(AMaxX, APos.X);
    if (!r) {
      MarkNotFullyVisible(AHI);
      break;
    }
  }
  FCurrInline = AHI;
  SelectNode(AHI);
  int LQueue = AHI->GetMarginRight(LBase) + AHI->GetPaddingRight(LBase) + AHI->GetBorderWidth();
  if (LQueue > 0 && LigneCommencee(ARect, APos) && ARect.Right < APos.X + LQueue && !NewLine(ARect, APos, AMaxX))
    return false;
  APos.X += LQueue;
  return r;
}

bool THtmlDocument::DrawBr(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  bool r = NewLine(ARect, APos, AMaxX);
  AHI->FRects = {Rect(ARect.Left, APos.Y, ARect.Right, APos.Y + FLineSpacingPx)};
  return r;
}

bool THtmlDocument::DrawHr(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  if (!BreakLine(ARect, APos, AMaxX) || !NewLine(ARect, APos, AMaxX))
    return false;
  if (!AHI->FAttrDecoded) {
    AHI->InheritStyle();
    AHI->FAttrDecoded = true;
  }
  TRect R = ARect;
  R.Top = APos.Y - LineHeight();
  int LHaut = AHI->GetMarginTop(), LBas = AHI->GetMarginBottom();
  if (CheckOverflow(APos.Y, APos.Y + LHaut + LBas))
    return false;
  TSize LTaille = AHI->GetDefinedSize(ARect, false);
  int LHauteur = LHaut + (LTaille.cy > 0 ? LTaille.cy : FLineSize) + LBas;
  R.Bottom = R.Top + LHauteur;
  if (IsDrawing()) {
    AHI->FRects = {R};
    int LGauche = AHI->GetMarginLeft(ARect.Width()), LDroite = AHI->GetMarginRight(ARect.Width());
    int W = LTaille.cx;
    int X1 = ARect.Left, X2 = ARect.Right;
    if ((LGauche > 0 || LDroite > 0) && W <= 0) {
      X1 = ARect.Left + LGauche;
      X2 = ARect.Right - LDroite;
    } else if (W > 0 && LGauche > 0) {
      X1 = ARect.Left + LGauche;
      X2 = X1 + W;
    } else if (W > 0 && LDroite > 0) {
      X2 = ARect.Right - LDroite;
      X1 = X2 - W;
    } else if (W > 0) {
      X1 = ARect.Left + (ARect.Width() - W) / 2;
      X2 = X1 + W;
    }
    TColor LStylo = FCanvas->Pen().GetColor();
    int LEpaisseur = AHI->RealDPISize(1);
    TColor LCadre = AHI->FColors[fcsFrame] != clNone ? AHI->FColors[fcsFrame] : cl3DDkShadow;
    int Y = R.Top + LHauteur / 2;
    FCanvas->Pen().SetWidth(LEpaisseur);
    FCanvas->Pen().SetColor(LCadre);
    Line(TPoint{X1, Y}, TPoint{X2, Y});
    Line(TPoint{X1, Y + LEpaisseur}, TPoint{X1 + LEpaisseur, Y + LEpaisseur});
    FCanvas->Pen().SetColor(cl3DLight);
    Line(TPoint{X1 + LEpaisseur, Y + LEpaisseur}, TPoint{X2, Y + LEpaisseur});
    FCanvas->Pen().SetColor(LStylo);
  }
  APos.Y = R.Bottom;
  return true;
}

// ---- Pictures and glyphs ---------------------------------------------------------------------

bool THtmlDocument::DrawImage(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  const TImageNoeud LImage = ImageDuNoeud(*AHI);
  if (LImage.Vide())
    return true;
  int W = 0, H = 0;
  int LW = LImage.Largeur(), LH = LImage.Hauteur();
  if (AHI->FWidth > 0 && AHI->FHeight > 0) {
    W = AHI->RealSize(AHI->FWidth);
    H = AHI->RealSize(AHI->FHeight);
  } else if (AHI->FWidth > 0) {
    W = AHI->RealSize(AHI->FWidth);
    H = LW > 0 ? W * LH / LW : 0;
  } else if (AHI->FHeight > 0) {
    H = AHI->RealSize(AHI->FHeight);
    W = LH > 0 ? H * LW / LH : 0;
  } else if (AHI->Png() && AHI->Png()->GetUpscaled()) {
    W = AHI->RealSize(LW);
    H = AHI->RealSize(LH);
  } else {
    W = AHI->RealDPISize(LW);
    H = AHI->RealDPISize(LH);
  }
  int LGauche = AHI->GetMarginLeft(ARect.Width());
  int D = W + LGauche + AHI->GetMarginRight(ARect.Width());
  int E = H + AHI->GetMarginTop() + AHI->GetMarginBottom();
  if (ARect.Width() < D || ARect.Height() < E)
    return false;
  if (LigneCommencee(ARect, APos) && APos.X + D > ARect.Right && !NewLine(ARect, APos, AMaxX))
    return false;
  if (CheckOverflow(APos.Y, APos.Y + E))
    return false;
  if (IsDrawing()) {
    TRect R = Bounds(APos.X + LGauche, APos.Y + AHI->GetMarginTop(), W, H);
    AHI->FRects = {R};
    try {
      LImage.Dessiner(*FCanvas, R);
    } catch (const std::exception&) {
      // A picture that cannot be drawn leaves its room empty.
    }
  }
  APos.X += D;
  FLineSize = std::max(FLineSize, E);
  FTextHappened = true;
  return true;
}

bool THtmlDocument::DrawGlyvoFont(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  if (!FCanvas->HandleAllocated())
    return true;
  int LCote = FCanvas->TextExtent(" ").cy;
  int LBase = ARect.Width();
  int LAvant = AHI->GetMarginLeft(LBase) + AHI->GetPaddingLeft(LBase) + AHI->GetBorderWidth();
  int L = LAvant + LCote + AHI->GetMarginRight(LBase) + AHI->GetPaddingRight(LBase) + AHI->GetBorderWidth();
  if (LBase < L)
    return false;
  if (LigneCommencee(ARect, APos) && APos.X + L > ARect.Right && !NewLine(ARect, APos, AMaxX))
    return false;
  if (CheckOverflow(APos.Y, APos.Y + LCote))
    return false;
  FTextHappened = true;
  TRect R = Bounds(APos.X + LAvant, APos.Y, LCote, LCote);
  AHI->FRects = {R};
  if (IsDrawing())
    (void)DessinerInfoChar(*FCanvas, R, AHI->GetInfoChar(AHI->Disabled()), taCenter, taVerticalCenter, AHI->FColors[fcsBkg]);
  APos.X += L;
  return true;
}

// ---- Form fields -----------------------------------------------------------------------------

TSize THtmlDocument::InputSize(THtmlInLine* AHI, const TRect& ARect, std::string_view AText)
{
  TSize LTaille = AHI->THtmlContent::GetDefinedSize(ARect, false);
  TSize M = FCanvas->TextExtent("M");
  int W = LTaille.cx, H = LTaille.cy;
  if (H == 0)
    H = 2 * FInputPadding + M.cy;
  if (W <= 0)
    W = AHI->FInputSize > 0 ? AHI->FInputSize * M.cx : (AText.empty() ? 0 : FCanvas->TextExtent(AText).cx);
  AHI->FInputGraphicWidth = 0;
  if (AHI->Png()) {
    TRect LCible;
    if (CalculerRectImageDansRect(Rect(0, 0, 10000, H - 2 * FInputPadding), AHI->Png(), 0, 0, LCible))
      AHI->FInputGraphicWidth = LCible.Width();
    else
      AHI->FInputGraphicWidth = H;
  } else if (AHI->FGlyvoCode != 0) {
    AHI->FInputGraphicWidth = H - 2 * FInputPadding;
  }
  if (AHI->FInputGraphicWidth > 0)
    W += AHI->FInputGraphicWidth + (AText.empty() ? 0 : FComponentSpace);
  switch (AHI->FInputAttribute) {
    case iaText:
    case iaCheckbox:
    case iaRadio:
    case iaToggleSwitch: W = std::max(W + 2 * FComponentSpace, FMinInputWidth); break;
    case iaChips: W = std::max(W + H, FMinButtonWidth); break;
    case iaHidden: break;
    default: W = AText.empty() ? std::max(W, H) : std::max(W + 2 * FComponentSpace, FMinButtonWidth); break;
  }
  return {W, H};
}

void THtmlDocument::DrawInputText(THtmlContent* AHC, const TRect& ARect, std::string_view AText)
{
  (void)AHC;
  if (AText.empty())
    return;
  TRect R = ARect;
  R.Offset(FComponentSpace, (ARect.Height() - FCanvas->TextExtent(" ").cy) / 2);
  FCanvas->Brush().SetStyle(bsClear);
  (void)FCanvas->DrawText(AText, R, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

bool THtmlDocument::DrawInput(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  if (AHI->FInputAttribute == iaHidden)
    return true;
  const int32_t LLigne = FLineSize, LHaut = FIncreaseLineInputTop, LBas = FIncreaseLineInputBottom;
  const int T = std::min(FLineSpacingPx, AHI->RealDPISize(1));
  const int LPadHaut = AHI->GetPaddingTop(), LPadBas = AHI->GetPaddingBottom();
  IncreaseLineInput(LPadHaut + T, LPadBas + T);
  if (CheckOverflow(APos.Y, APos.Y + LineHeight()))
    return false;
  auto FitOrWrap = [&](int X) {
    if (X <= ARect.Right)
      return true;
    FLineSize = LLigne;
    FIncreaseLineInputTop = LHaut;
    FIncreaseLineInputBottom = LBas;
    if (NewLine(ARect, APos, AMaxX) && AHI->FOverflowAttribute != oaHidden) {
      IncreaseLineInput(LPadHaut + T, LPadBas + T);
      return true;
    }
    MarkNotFullyVisible(AHI);
    return false;
  };
  int LTete = AHI->GetMarginLeft(ARect.Width()) + (LigneCommencee(ARect, APos) ? FComponentSpace : 0);
  if (!FitOrWrap(APos.X + LTete))
    return false;
  APos.X += LTete;
  const bool LInactif = AHI->Disabled();
  FCanvas->Pen().SetColor(LInactif ? DisabledFrameColor() : CouleurCadreTheme);
  FCanvas->Font().SetColor(LInactif ? DisabledFontColor() : AHI->GetColorFont());
  TRect R;
  const TypeInputAttribute LGenre = AHI->FInputAttribute;
  if (LGenre == iaCheckbox || LGenre == iaRadio || LGenre == iaToggleSwitch) {
    int LLargeur = 0, LHauteur = 0;
    if (LGenre == iaCheckbox)
      LLargeur = LHauteur = AHI->RealDPISize(CoteCaseACocher);
    else if (LGenre == iaRadio)
      LLargeur = LHauteur = AHI->RealDPISize(CoteBoutonRadio);
    else {
      LLargeur = 2 * FDefaultCharHeight;
      LHauteur = FDefaultCharHeight;
    }
    if (!FitOrWrap(APos.X + LLargeur))
      return false;
    R = Bounds(APos.X, APos.Y + (FDefaultCharHeight - LHauteur) / 2, LLargeur, LHauteur);
    if (IsDrawing()) {
      TypeEtatDessinCoche LEtat{.Coche = AHI->FChecked, .Actif = !LInactif, .Survole = AHI->Over};
      if (LGenre == iaCheckbox) {
        if (GdiPlusUtilisable())
          DessinerCaseACocherGDIPlus(*FGdiPlus, *FCanvas, R, LEtat);
        else
          DessinerCase(*FCanvas, R.Left, R.Top, LLargeur, LEtat);
      } else if (LGenre == iaRadio) {
        LEtat.Rond = true;
        if (GdiPlusUtilisable())
          DessinerBoutonRadioGDIPlus(*FGdiPlus, *FCanvas, R, LEtat);
        else
          DessinerRond(*FCanvas, R.Left, R.Top, LLargeur, LEtat);
      } else if (GdiPlusUtilisable()) {
        LEtat.Rond = true;
        DessinerInterrupteurGDIPlus(*FGdiPlus, *FCanvas, R, LEtat, AHI->RealSize(1));
      }
      FCanvas->Brush().SetStyle(bsClear);
    }
  } else {
    const std::string V = AHI->GetValue();
    const TSize LTaille = InputSize(AHI, ARect, V);
    if (LTaille.cy > FLineSize) {
      FLineSize = LTaille.cy;
      if (CheckOverflow(APos.Y, APos.Y + LineHeight()))
        return false;
    }
    auto Boite = [&] {
      TRect B = Rect(APos.X, APos.Y, APos.X + LTaille.cx, APos.Y + LTaille.cy + LPadHaut + LPadBas);
      B.Offset(0, (FIncreaseLineInputTop + FIncreaseLineInputBottom - LPadHaut - LPadBas) / 2);
      B.Inflate(T, T);
      return B;
    };
    R = Boite();
    if (R.Right > ARect.Right && LigneCommencee(ARect, APos)) {
      if (!FitOrWrap(R.Right))
        return false;
      R = Boite();
    }
    R.Right = std::min(R.Right, ARect.Right);
    FTextHappened = true;
    if (IsDrawing())
      PeindreChamp(AHI, R, V);
  }
  APos.X = R.Right;
  TRect LInterieur = R;
  LInterieur.Inflate(-FComponentSpace, -(FInputPadding + T));
  AHI->FRects = {R, LInterieur};
  int LQueue = FComponentSpace + AHI->GetMarginRight(ARect.Width());
  if (!FitOrWrap(APos.X + LQueue))
    return false;
  APos.X += LQueue;
  return true;
}

void THtmlDocument::PeindreChamp(THtmlInLine* AHI, const TRect& R, const std::string& V)
{
  TCanvas& C = *FCanvas;
  const bool LInactif = AHI->Disabled();
  const TColor LFond = AHI->FColors[fcsBkg];
  switch (AHI->FInputAttribute) {
    case iaText:
      C.Brush().SetStyle(bsSolid);
      C.Brush().SetColor(LFond != clNone ? LFond : DefaultBackColor());
      if (AHI->Over)
        C.Pen().SetColor(CouleurSurvolChamp);
      Rectangle(R);
      DrawInputText(AHI, R, V);
      return;
    case iaChips: {
      C.Brush().SetStyle(bsSolid);
      C.Brush().SetColor(LFond != clNone ? LFond : ControlShadeColor());
      if (AHI->Over) {
        C.Pen().SetStyle(psSolid);
        C.Pen().SetColor(ControlFaceColor());
      } else {
        C.Pen().SetStyle(psClear);
      }
      if (GdiPlusUtilisable())
        PeindrePuce(AHI, R, V);
      C.Pen().SetStyle(psSolid);
      return;
    }
    default: break;
  }
  EnumFBITypeImage S = FBITI_Normal;
  if (LInactif)
    S = FBITI_Disabled;
  else if (AHI->FDown && AHI->Over)
    S = FBITI_DownMouseOn;
  else if (AHI->FDown)
    S = FBITI_Click;
  else if (AHI->Over)
    S = FBITI_MouseOn;
  const bool LBordure = AHI->GetBorderWidth() > 0;
  DessinerFond6Etats(C, R, S, LBordure, V.empty(), clNone, clNone, clNone, clNone);
  C.Brush().SetStyle(bsClear);
  const bool LGraphique = AHI->Png() || AHI->FGlyvoCode != 0;
  if (!LGraphique) {
    TRect LTexte = R;
    (void)C.DrawText(V, LTexte, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_CENTER | DT_VCENTER);
    return;
  }
  TRect LZoneGraphique, LZoneTexte = R;
  if (V.empty()) {
    LZoneGraphique = R;
    int LRetrait = FInputPadding + (LBordure ? 1 : 0);
    LZoneGraphique.Inflate(-LRetrait, -LRetrait);
  } else {
    TRect LInterieur = R;
    LInterieur.Inflate(-FComponentSpace, 0);
    if (AHI->FHAlign == haRight) {
      LZoneGraphique = Rect(LInterieur.Left, LInterieur.Top, LInterieur.Left + AHI->FInputGraphicWidth, LInterieur.Bottom);
      LZoneTexte.Left = LZoneGraphique.Right;
    } else {
      LZoneGraphique = Rect(LInterieur.Right - AHI->FInputGraphicWidth, LInterieur.Top, LInterieur.Right, LInterieur.Bottom);
      LZoneTexte.Right = LZoneGraphique.Left;
    }
  }
  if (AHI->Png()) {
    (void)DessinerImageDansRect(C, LZoneGraphique, AHI->Png(), 2, 2);
  } else {
    if (LFond != clNone)
      DessinerFond6Etats(C, R, S, LBordure, V.empty(), LFond, AHI->FColors[fcsFont], clNone, clNone);
    int LEtatGlyphe = LInactif ? 1 : ((AHI->FDown || AHI->Over) ? 2 : 0);
    TypeInfoChar LInfo = AHI->GetInfoChar(LEtatGlyphe == 1);
    if (LEtatGlyphe == 2)
      LInfo.FontColor = C.Font().GetColor();
    (void)DessinerInfoChar(C, LZoneGraphique, LInfo, taCenter, taVerticalCenter, LFond);
  }
  C.Brush().SetStyle(bsClear);
  if (!V.empty())
    (void)C.DrawText(V, LZoneTexte, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_CENTER | DT_VCENTER);
}

// The drawing layer has no chips painter yet: the pill with its picture and text, as the
// toolkit's chips draw them.
void THtmlDocument::PeindrePuce(THtmlInLine* AHI, const TRect& R, const std::string& V)
{
  TCanvas& C = *FCanvas;
  DessinerPiluleGDIPlus(C, R, 0);
  TRect LTexte = R;
  LTexte.Inflate(-R.Height() / 2, 0);
  if (AHI->Png() && AHI->FInputGraphicWidth > 0) {
    const bool LGauche = AHI->FHAlign != haRight;
    TRect LImage = LGauche ? Rect(LTexte.Left, R.Top, LTexte.Left + AHI->FInputGraphicWidth, R.Bottom)
                           : Rect(LTexte.Right - AHI->FInputGraphicWidth, R.Top, LTexte.Right, R.Bottom);
    (void)DessinerImageDansRect(C, LImage, AHI->Png(), 2, 2);
    (LGauche ? LTexte.Left : LTexte.Right) += (LGauche ? 1 : -1) * (AHI->FInputGraphicWidth + FComponentSpace);
  }
  C.Brush().SetStyle(bsClear);
  (void)C.DrawText(V, LTexte, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_CENTER | DT_VCENTER);
}

bool THtmlDocument::DrawSelect(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  const int T = AHI->RealDPISize(1);
  APos.X += FComponentSpace;
  IncreaseLineInput(AHI->GetPaddingTop() + T, AHI->GetPaddingBottom() + T);
  if (CheckOverflow(APos.Y, APos.Y + LineHeight() + 2 * T))
    return false;
  std::string LChoix = AHI->GetValue();
  int W = 0;
  for (const auto& LEnfant : AHI->FChildNodes)
    if (auto O = dynamic_cast<THtmlInLine*>(LEnfant.get()); O && O->FInLineType == hiOption) {
      W = std::max(W, FCanvas->TextExtent(O->GetClearText()).cx);
      if (LChoix.empty())
        LChoix = O->GetClearText();
    }
  const int F = FCanvas->TextExtent(" ").cy;
  const int A = F + 2 * T;
  const int LGauche = AHI->GetMarginLeft(ARect.Width()), LDroite = AHI->GetMarginRight(ARect.Width());
  W = std::min(ARect.Width() - 2 * FComponentSpace - A, W + F + LGauche + LDroite) - LDroite;
  auto Boite = [&] { return Rect(APos.X + LGauche - T, APos.Y - T, APos.X + LGauche + W + A, APos.Y + F + 2 * T); };
  TRect B = Boite();
  if (B.Right > ARect.Right) {
    if (LigneCommencee(ARect, APos)) {
      if (!NewLine(ARect, APos, AMaxX))
        return false;
      B = Boite();
    }
    B.Right = std::min(B.Right, ARect.Right);
  }
  TRect LTexte = Rect(B.Left, B.Top, B.Right - A, B.Bottom);
  TRect LFleche = Rect(B.Right - A, B.Top, B.Right, B.Bottom);
  AHI->FRects = {LTexte, LFleche};
  APos.X = B.Right + FComponentSpace + LDroite;
  if (IsDrawing()) {
    TCanvas& C = *FCanvas;
    TColor LBrosse = C.Brush().GetColor();
    TBrushStyle LStyle = C.Brush().GetStyle();
    C.Pen().SetWidth(T);
    C.Brush().SetStyle(bsSolid);
    C.Brush().SetColor(DefaultBackColor());
    C.Font().SetColor(DefaultTextColor());
    C.Pen().SetColor(AHI->Over ? CouleurSurvolChamp : CouleurCadreTheme);
    Rectangle(B);
    DrawInputText(AHI, LTexte, LChoix);
    FTextHappened = true;
    int LRetrait = AHI->RealDPISize(2);
    LFleche.Top += LRetrait;
    LFleche.Right -= LRetrait;
    LFleche.Bottom -= LRetrait;
    if (AHI->Over) {
      TRect LHaut = LFleche, LBas = LFleche;
      LHaut.Bottom = LBas.Top = LFleche.Top + LFleche.Height() / 2;
      C.Brush().SetStyle(bsSolid);
      C.Brush().SetColor(CouleurFaceClaire);
      C.FillRect(LHaut);
      C.Brush().SetColor(CouleurFaceMoyenne);
      C.FillRect(LBas);
      C.Brush().SetColor(C.Pen().GetColor());
      C.FrameRect(LFleche);
    }
    (void)DessinerFlecheAlignee(C, LFleche, F / 3, SensBas, 2, 2, CouleurGrisFonce, CouleurGrisFonce);
    C.Brush().SetColor(LBrosse);
    C.Brush().SetStyle(LStyle);
  }
  return true;
}

bool THtmlDocument::DrawTextArea(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  TColor LFond;
  if (AHI->Disabled()) {
    FCanvas->Pen().SetColor(DisabledFrameColor());
    FCanvas->Font().SetColor(DisabledFontColor());
    LFond = CouleurFondZoneInactive;
  } else {
    FCanvas->Pen().SetColor(AHI->Over ? CouleurSurvolChamp : CouleurCadreTheme);
    FCanvas->Font().SetColor(DefaultTextColor());
    LFond = AHI->FColors[fcsBkg] != clNone ? AHI->FColors[fcsBkg] : DefaultBackColor();
  }
  SetBrushColor(LFond);
  TSize LTaille = AHI->GetDefinedSize(ARect, false);
  if (LigneCommencee(ARect, APos) && !NewLine(ARect, APos, AMaxX))
    return false;
  if (CheckOverflow(APos.Y, APos.Y + LTaille.cy))
    return false;
  const TPoint LAvant = APos;
  TRect R;
  AHI->GetContentRect(R, ARect, Rect(APos.X, APos.Y, APos.X, APos.Y));
  if (IsDrawing())
    Rectangle(R);
  AHI->FRects = {R};
  TRect LInterieur = R;
  LInterieur.Inflate(-AHI->RealDPISize(6), -AHI->RealDPISize(3));
  AHI->FColors[fcsBkg] = LFond;
  AHI->FColors[fcsFont] = FCanvas->Font().GetColor();
  TPoint P = LInterieur.TopLeft();
  int LMax = P.X;
  FIgnoreSpace = true;
  for (const auto& LEnfant : AHI->FChildNodes)
    if (!DrawNode(LEnfant.get(), LInterieur, P, LMax, false))
      break;
  WidenMaxX(ARect, LInterieur, LMax, AMaxX);
  APos.X = LAvant.X + LTaille.cx;
  APos.Y = std::max(LAvant.Y + LTaille.cy, APos.Y);
  return true;
}
