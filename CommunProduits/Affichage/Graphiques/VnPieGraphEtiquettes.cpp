/*
 * Places and draws the label beside a sector and the line that joins the two. DrawLabel takes the
 * sector's points from ValPieInfo, turns ValM2 into the top-left corner of a straight text, then
 * pushes that text a pixel at a time until it clears the pie and the labels before it. Each
 * straight label leaves its ValRect for the next ones to avoid, so values must be drawn in series
 * order. The points must be fresh for each painting, since a second call can shift ValM2 again.
 */
#include <cmath>
#include <cstdlib>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Graphiques/VnPieGraph.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr double Pi = 3.14159265358979323846;

double Distance(TPoint A, TPoint B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

// The pixel of margin on each side keeps neighbours apart: a 40 x 12 text at (100, 50) gives (99,
// 49) to (141, 63).
TRect RectEtiquette(TPoint ACoin, const TSize& ATaille)
{
  return Rect(ACoin.X - 1, ACoin.Y - 1, ACoin.X + ATaille.cx + 1, ACoin.Y + ATaille.cy + 1);
}

bool SeCoupent(const TRect& A, const TRect& B) { return !IntersectionRect(A, B).IsEmpty(); }
}  // namespace

std::string TVnPieGraph::LabelText(TGraphValue* AValue)
{
  std::string LTexte;
  if (!DrawValues)
    LTexte = AValue->ValName;
  else if (DrawLabels)
    LTexte = Format("%s - (%.2f%%)", {AValue->ValName, AValue->ValPerCent}, FormatSettingsParDefaut());
  else
    LTexte = Format("(%.2f%%)", {AValue->ValPerCent}, FormatSettingsParDefaut());
  // The handler comes last and DrawLabel measures what it returns, so a replaced text still gets
  // the room it needs.
  if (OnValueDrawTxtEvent)
    OnValueDrawTxtEvent(this, AValue, LTexte);
  return LTexte;
}

void TVnPieGraph::DrawLabelText(int X, int Y, const std::string& ATexte, bool ASelected)
{
  TCanvas& c = CanvasCourant();
  if (ASelected) {
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(SelectedColor);
    c.Font().SetColor(CouleurTexteContrastee(SelectedColor));
  } else {
    c.Brush().SetStyle(bsClear);
    c.Font().SetColor(GetFont().GetColor());
  }
  if (ContrastedText)
    EcrireTexteAvecContour(c, X, Y, ATexte, clBlack, clWhite);
  else
    c.TextOut(X, Y, ATexte);
  c.Brush().SetStyle(bsSolid);
}

bool TVnPieGraph::EtiquetteEnCollision(const TGraphValue& AValue, int32_t AAutre) const
{
  // Only the corner ValM2 is held against the disc, not the whole text.
  if (Distance(AValue.ValPieInfo.ValM2, Center) <= Radius)
    return true;
  return AAutre >= 0 && AAutre < FSerie->Count() && SeCoupent(AValue.ValRect, FSerie->Items(AAutre)->ValRect);
}

double TVnPieGraph::EloignerEtiquette(TGraphValue& V, const TSize& ATaille, bool AVersLExterieur)
{
  TGraphValue::TPieValueRec& I = V.ValPieInfo;
  // X always moves away from the centre; only DY differs between the two passes. With the centre
  // at (100, 100) and ValM1 at (150, 40), the outward pass steps by (1, -1) and the other by (1,
  // 1).
  const int DX = I.ValM1.X < Center.X ? -1 : 1;
  int DY;
  if (I.ValM1.X < Center.X)
    DY = I.ValM1.Y + TextHeight < Center.Y ? -1 : 1;
  else
    DY = I.ValM1.Y > Center.Y ? 1 : -1;
  if (!AVersLExterieur)
    DY = -DY;
  auto Pas = [&] {
    I.ValM2.X += DX;
    I.ValM2.Y += DY;
    V.ValRect = RectEtiquette(I.ValM2, ATaille);
  };
  // Each step leaves the plot a pixel further: bounded by the plot's size in any case.
  const int LMaxPas = 4 * (ChartSize + ATaille.cx + ATaille.cy) + 64;
  int LPas = 0;
  const int32_t N = V.Id();
  if (AVersLExterieur) {
    // Only earlier values are tested, as later ones have no place yet. After a move the scan
    // restarts, because the new position may cover a label already cleared. At LMaxPas the label
    // stays where it is, even if it still overlaps.
    for (int32_t K = 0; K <= N - 1 && LPas < LMaxPas;) {
      bool LBouge = false;
      while (EtiquetteEnCollision(V, K) && LPas < LMaxPas) {
        Pas();
        LBouge = true;
        ++LPas;
      }
      K = LBouge ? 0 : K + 1;
    }
  } else {
    for (int32_t K = N - 1; K >= 0 && LPas < LMaxPas;) {
      bool LBouge = false;
      while (EtiquetteEnCollision(V, K) && LPas < LMaxPas) {
        Pas();
        LBouge = true;
        ++LPas;
      }
      K = LBouge ? N - 1 : K - 1;
    }
  }
  return Distance(I.ValM2, I.ValM1);
}

void TVnPieGraph::DrawLabel(TGraphValue* AValue)
{
  TGraphValue& V = *AValue;
  TGraphValue::TPieValueRec& I = V.ValPieInfo;
  // The two points can also coincide when one value fills the circle; the sweep test keeps that
  // label.
  const bool LDegenere =
    std::abs(I.ValANG1.X - I.ValANG2.X) <= 1 && std::abs(I.ValANG1.Y - I.ValANG2.Y) <= 1 && std::fabs(I.ValSweepAngle) < 1;
  const TPoint LZero{};
  if (V.ValDoubleNoNan() == 0 || I.ValGrouped || I.ValM1 == LZero || I.ValM2 == LZero || LDegenere)
    return;
  TCanvas& c = CanvasCourant();
  SetValueColors(V);
  bool LCentre = false;
  TSize LTaille{};
  if (DrawValues || DrawLabels) {
    TFontStyles LStyle;
    c.Font().SetStyle(LStyle);
    const std::string LTexte = LabelText(AValue);
    if (TextStyle == tsNormal) {
      LTaille = c.TextExtent(LTexte);
      // A label almost above or below the centre is centred on its point: with a text height of
      // 14, that means at most 14 pixels to either side.
      LCentre = std::abs(I.ValM2.X - Center.X) <= LTaille.cy;
      if (!LCentre) {
        if (I.ValM2.X < Center.X)
          I.ValM2.X -= LTaille.cx;
      } else {
        I.ValM2.X -= LTaille.cx / 2;
        if (I.ValM2.Y < Center.Y)
          I.ValM2.Y -= LTaille.cy;
      }
      V.ValRect = RectEtiquette(I.ValM2, LTaille);
      // The first value and the "Autres" bucket stay where they are put.
      if (V.Id() > 0) {
        const TRect LRect = V.ValRect;
        const TGraphValue::TPieValueRec LInfo = I;
        const double D1 = EloignerEtiquette(V, LTaille, true);
        if (!LCentre && D1 > 0) {
          const TRect LRect1 = V.ValRect;
          const TGraphValue::TPieValueRec LInfo1 = I;
          V.ValRect = LRect;
          I = LInfo;
          const double D2 = EloignerEtiquette(V, LTaille, false);
          if (D1 < D2) {
            V.ValRect = LRect1;
            I = LInfo1;
          }
        }
      }
      DrawLabelText(I.ValM2.X, I.ValM2.Y, LTexte, V.ValSelected);
    } else {
      // Tenths of a degree, as font orientation wants. ValMedianAngle is in the units of the
      // total: 25 out of 200 gives 450, or 45 degrees, and -450 clockwise.
      int E = 0;
      if (FTotal != 0)
        E = Orientation == CounterClockWise ? static_cast<int>(I.ValMedianAngle * 3600 / FTotal + FStartAtAngle * 10)
                                            : static_cast<int>(-I.ValMedianAngle * 3600 / FTotal - FStartAtAngle * 10);
      // In the left half a half turn keeps the text from being upside down: 1350 becomes -450.
      const bool LGauche = I.ValM2.X < Center.X;
      if (LGauche)
        E -= 1800;
      const TFont LAvant = c.Font();
      c.Font().SetWeight(FW_BOLD);
      c.Font().SetOrientation(E);
      LTaille = c.TextExtent(LTexte);
      const bool LHaut = I.ValM2.Y < Center.Y;
      TPoint P;
      if (LGauche)
        P = LHaut ? TPoint{I.ValM2.X - LTaille.cy / 2, I.ValM2.Y} : TPoint{I.ValM2.X, I.ValM2.Y + LTaille.cy / 2};
      else
        P = LHaut ? TPoint{I.ValM2.X, I.ValM2.Y - LTaille.cy / 2} : TPoint{I.ValM2.X + LTaille.cy / 2, I.ValM2.Y};
      if (LGauche) {
        // The point is the text's bottom-right corner: the canvas writes from its top-left one.
        const double A = E / 10.0 * Pi / 180;
        // U runs along the text and B down its height, with the screen's Y pointing down. At E = 0
        // they are (1, 0) and (0, 1), so P moves back by the full width and height.
        const double UX = std::cos(A), UY = -std::sin(A), BX = std::sin(A), BY = std::cos(A);
        P = {static_cast<int>(std::lround(P.X - LTaille.cx * UX - LTaille.cy * BX)),
             static_cast<int>(std::lround(P.Y - LTaille.cx * UY - LTaille.cy * BY))};
      }
      DrawLabelText(P.X, P.Y, LTexte, V.ValSelected);
      c.Font().Assign(LAvant);
    }
  }
  if (!DrawLines)
    return;
  // The line ends at the middle of the label's side that faces the pie. An angular text has left
  // ValM2 untouched, so the point itself serves.
  TPoint LFin;
  if (TextStyle == tsAngular)
    LFin = I.ValM2;
  else if (LCentre)
    LFin = I.ValM1.Y < Center.Y ? TPoint{I.ValM2.X + LTaille.cx / 2, I.ValM2.Y + V.ValRect.Height()}
                                : TPoint{I.ValM2.X + LTaille.cx / 2, I.ValM2.Y};
  else
    LFin = I.ValM1.X > Center.X ? TPoint{I.ValM2.X, I.ValM2.Y + V.ValRect.Height() / 2}
                                : TPoint{I.ValM2.X + LTaille.cx, I.ValM2.Y + V.ValRect.Height() / 2};
  DeplacerVers(I.ValM1.X, I.ValM1.Y);
  LigneVers(LFin.X, LFin.Y);
}
