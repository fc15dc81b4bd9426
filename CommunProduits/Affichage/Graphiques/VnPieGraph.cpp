/*
 * Draws one series as a pie or a donut and turns mouse, wheel and key input into a hot value, a
 * selection, a rotation or a change of mode. PaintChart sets the geometry, then DisposerSecteur
 * places the sectors one after the other from a running sum. ValueAt reads the same geometry back
 * to find the value under a point, so it answers for the last painting. The hot value is left out
 * of the first pass and drawn last by DrawHoverLayer, over its neighbours. Angles are in degrees
 * on a screen whose Y grows downwards, so they increase clockwise from the right.
 */
#include "CommunProduits/Affichage/Graphiques/VnPieGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr double Pi = 3.14159265358979323846;
constexpr TColor CouleurBoutonActif = 0xE47501;

// Rounds to nearest, halves to even in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Proche(double A) { return static_cast<int>(std::nearbyint(A)); }

TRect Gonfler(TRect R, int D)
{
  R.Inflate(D, D);
  return R;
}

// A decimal appears only when there is a fraction: 12 gives "12", while 12.5 has one decimal in
// the default format.
std::string TexteNombre(double A) { return Format(std::trunc(A) != A ? "%.1f" : "%.0f", {A}, FormatSettingsParDefaut()); }

// The point of the circle of a rectangle at an angle, for the plain sector of the buttons.
TPoint PointCercle(const TRect& R, double AAngle)
{
  const double A = AAngle * Pi / 180;
  // Y grows downwards, so 90 degrees is the bottom: in a square from 0 to 16 it gives (8, 16).
  return {Proche((R.Left + R.Right) / 2.0 + R.Width() / 2.0 * std::cos(A)),
          Proche((R.Top + R.Bottom) / 2.0 + R.Height() / 2.0 * std::sin(A))};
}
}  // namespace

TVnPieGraph::TVnPieGraph(TComponent* AOwner) : TVnDoubleBufferedCtrl(AOwner), FSerie(std::make_unique<TSerie>(true))
{
  TFont LPolice;
  InitialiserPoliceParDefaut(&LPolice);
  SetFont(LPolice);
  SetCaption("");
  SetColor(0xF8F8F8);
  TitleColor = GetColor();
  TitleFontColor = CouleurPolice(true);
  FSerie->SerOnNotify = TSerie::TNotifyEvent(this, &TVnPieGraph::SurNotification);
}

TVnPieGraph::~TVnPieGraph()
{
  // The legend is not owned and may outlive the chart, so its link back is cut first.
  if (FLegend)
    FLegend->LierGraphique(nullptr);
  // FSerie is destroyed after this body; without a handler, freeing its values cannot call back
  // into a chart being destroyed.
  FSerie->SerOnNotify = nullptr;
}

// The hot and selected values are forgotten before their value is freed.
void TVnPieGraph::SurNotification(TGraphValue* AValue, TCollectionNotification AAction)
{
  // Anything but an addition may take the value away, so pointers to it are dropped. Repainting is
  // left to the callers.
  if (AAction != cnAdded) {
    if (AValue == FHotValue)
      FHotValue = nullptr;
    if (AValue == FSelectedValue)
      FSelectedValue = nullptr;
  }
  ComputeTotal();
}

void TVnPieGraph::Assign(const TObject* ASource)
{
  const auto* L = dynamic_cast<const TVnPieGraph*>(ASource);
  if (!L)
    throw EInvalidCast("Conversion de classe invalide : la source n'est pas un graphique en secteurs");
  SetFont(L->GetFont());
  SetBounds(L->GetLeft(), L->GetTop(), L->GetWidth(), L->GetHeight());
  SetCaption(L->GetCaption());
  SetColor(L->GetColor());
  SetShowHint(L->GetShowHint());
  TitleColor = L->TitleColor;
  TitleFontColor = L->TitleFontColor;
  OthersColor = L->OthersColor;
  SelectedColor = L->SelectedColor;
  RegroupAngleLessThan = L->RegroupAngleLessThan;
  Orientation = L->Orientation;
  OutlineColor = L->GetOutlineColor();
  DrawLabels = L->DrawLabels;
  DrawLines = L->DrawLines;
  DrawValues = L->DrawValues;
  ContrastedText = L->ContrastedText;
  TextStyle = L->TextStyle;
  // Goes through the setter for its range check, while the other fields are copied as they are.
  // The picture is drawn again once, at the end.
  SetStartAtAngle(L->FStartAtAngle);
  ValuesSpacePerCent = L->ValuesSpacePerCent;
  FSerie->Assign(*L->FSerie);
  Redessiner();
}

void TVnPieGraph::SetLegend(ILegendeCamembert* ALegend)
{
  // The old legend is unlinked and repainted first, so that it stops showing this chart's values
  // before the new one takes over.
  if (FLegend) {
    FLegend->LierGraphique(nullptr);
    FLegend->RepeindreLegende();
  }
  FLegend = ALegend;
  if (!FLegend)
    return;
  // The default text fills a gap only; one already set on the legend is kept.
  if (FLegend->NullValuesLegend().empty())
    FLegend->SetNullValuesLegend(VnPieGraph_RS_NULL_VALUES.Texte());
  FLegend->LierGraphique(this);
  FLegend->RepeindreLegende();
}

void TVnPieGraph::SetDonutMode(bool AValeur)
{
  FDonutMode = AValeur;
  // Going back to the pie switches all three kinds of label on, whatever they were before.
  if (!AValeur)
    DrawLabels = DrawLines = DrawValues = true;
  Redessiner();
}

void TVnPieGraph::SetStartAtAngle(double AAngle)
{
  // The result lies between 0 and 360: -90 becomes 270, and -400 is first cut to -360, then
  // becomes 0.
  AAngle = std::clamp(AAngle, -360.0, 360.0);
  if (AAngle < 0)
    AAngle += 360;
  FStartAtAngle = AAngle;
}

bool TVnPieGraph::UtiliserGdiPlus() { return !RestrictionsApiWindows().SansGDIPlus && TVnDoubleBufferedCtrl::UtiliserGdiPlus(); }

// ---- Values ----------------------------------------------------------------------------------

void TVnPieGraph::ComputeTotal()
{
  FTotal = 0;
  for (const TGraphValue* V : *FSerie)
    FTotal += V->ValDoubleNoNan();
  // With a zero total the percentages keep their former values, as there is nothing to divide by.
  // Otherwise 30 and 10 give 75 and 25.
  if (FTotal != 0)
    for (TGraphValue* V : *FSerie)
      V->ValPerCent = V->ValDoubleNoNan() * 100 / FTotal;
}

// ASomme is a running sum in the unit of the values, not an angle, and AFacteur a multiple of the
// radius. With a total of 200, a start of 0 and a sum of 50, the angle is 90: the bottom of the
// circle clockwise, the top counterclockwise. A zero total gives the centre.
TPoint TVnPieGraph::PointAt(double ASomme, double AFacteur) const
{
  if (FTotal == 0)
    return Center;
  const double LAngle = Orientation == ClockWise ? FStartAtAngle + ASomme * 360 / FTotal : -FStartAtAngle - ASomme * 360 / FTotal;
  const double A = LAngle * Pi / 180;
  return {Center.X + Proche(Radius * AFacteur * std::cos(A)), Center.Y + Proche(Radius * AFacteur * std::sin(A))};
}

TGraphValue* TVnPieGraph::ValueAt(int32_t X, int32_t Y) const
{
  const double DX = X - Center.X, DY = Y - Center.Y;
  const double LDistance = std::sqrt(DX * DX + DY * DY);
  // The hole belongs to no value, even though the angle alone would find one.
  if (GetDonutMode() && LDistance <= HoleRect.Width() / 2.0)
    return nullptr;
  if (X == Center.X && Y == Center.Y)
    return nullptr;
  double LAngle;
  if (X == Center.X)
    LAngle = Y < Center.Y ? 270 : 90;
  else
    LAngle = std::atan2(DY, DX) * 180 / Pi;
  // Inside the disc the angle decides. Beyond it a value can still be found by its ValRect, which
  // DisposerSecteur empties at each layout.
  if (LDistance <= Radius)
    return ValueAtAngle(LAngle);
  for (TGraphValue* V : *FSerie)
    if (V->ValRect.Contains({X, Y}))
      return V;
  return nullptr;
}

TGraphValue* TVnPieGraph::ValueAtAngle(double AAngle) const
{
  if (FTotal == 0)
    return nullptr;
  double C = 0;
  if (Orientation == ClockWise) {
    // The angle is made relative to the start and brought into 0 to 360. With a start of 90 and
    // values 25 and 75, an angle of 200 gives A = 110; the sums are 90, then 360, so the second
    // value is found.
    double A = (AAngle < 0 ? AAngle + 360 : AAngle) - FStartAtAngle;
    if (A < 0)
      A += 360;
    for (TGraphValue* V : *FSerie) {
      // Grouped values have no sector of their own. They are drawn together at the end, so an
      // angle there passes all the sums and finds nothing.
      if (V->ValPieInfo.ValGrouped)
        continue;
      C += V->ValDoubleNoNan() * 360 / FTotal;
      if (C >= A)
        return V;
    }
  } else {
    // The mirror case: angles and sums run from 0 down to -360. With a start of 0 and values 25
    // and 75, -100 is past -90 and falls in the second value.
    double A = (AAngle > 0 ? AAngle - 360 : AAngle) + FStartAtAngle;
    if (A > 0)
      A -= 360;
    for (TGraphValue* V : *FSerie) {
      if (V->ValPieInfo.ValGrouped)
        continue;
      C -= V->ValDoubleNoNan() * 360 / FTotal;
      if (C <= A)
        return V;
    }
  }
  return nullptr;
}

std::string TVnPieGraph::HintText(TGraphValue* AValue)
{
  std::string LTexte =
    Format("%s\r\n%s/%s (%.1f%%)", {AValue->ValName, TexteNombre(AValue->ValDoubleNoNan()), TexteNombre(FTotal), AValue->ValPerCent},
           FormatSettingsParDefaut());
  if (OnValueHint) {
    bool LAfficher = true;
    OnValueHint(this, AValue, LAfficher, LTexte);
    // An empty text tells CMHintShow that there is nothing to show.
    if (!LAfficher)
      LTexte.clear();
  }
  return LTexte;
}

void TVnPieGraph::SetHotValue(TGraphValue* AValue)
{
  // Mouse moves call this repeatedly; without the test each one would redraw the chart.
  if (AValue == FHotValue)
    return;
  FHotValue = AValue;
  Redessiner();
}

// Other values keep their ValSelected mark, so successive calls build up a multiple selection;
// SelectNext and SelectPrevious call ClearSelection first to keep one. A null value, or one not in
// FSerie, leaves no current value.
void TVnPieGraph::SelectValue(TGraphValue* AValue, bool ANotify)
{
  FSelectedValue = nullptr;
  if (AValue && FSerie->IndexOf(AValue) >= 0) {
    FSelectedValue = AValue;
    AValue->ValSelected = true;
    // No mouse position is involved, so the handler gets the chart's centre.
    if (ANotify && OnValueClick)
      OnValueClick(this, AValue, Center.X, Center.Y);
  }
  Redessiner();
}

void TVnPieGraph::ClearSelection()
{
  for (TGraphValue* V : *FSerie)
    V->ValSelected = false;
  FSelectedValue = nullptr;
  Redessiner();
}

void TVnPieGraph::SelectNext()
{
  if (FSerie->Count() == 0)
    return;
  int32_t P = 0;
  if (FSelectedValue) {
    // The index is worked out before ClearSelection forgets the current value. With 3 values,
    // index 2 wraps to 0; without a current value the first is taken.
    P = FSerie->IndexOf(FSelectedValue) + 1;
    if (P >= FSerie->Count())
      P = 0;
  }
  ClearSelection();
  SelectValue(FSerie->Items(P), true);
}

void TVnPieGraph::SelectPrevious()
{
  if (FSerie->Count() == 0)
    return;
  int32_t P = 0;
  if (FSelectedValue) {
    // Wraps the other way: with 3 values, index 0 gives -1, then 2.
    P = FSerie->IndexOf(FSelectedValue) - 1;
    if (P < 0)
      P = FSerie->Count() - 1;
  }
  ClearSelection();
  SelectValue(FSerie->Items(P), true);
}

// Turns by 6 degrees per call, wrapping from 0 to 354 and from 360 to 6. It does not redraw:
// DoMouseWheel does, after updating the hot value.
void TVnPieGraph::RotateByWheel(int ADelta)
{
  if (ADelta < 1)
    FStartAtAngle = FStartAtAngle > 0 ? FStartAtAngle - 6 : 354;
  else
    FStartAtAngle = FStartAtAngle < 360 ? FStartAtAngle + 6 : 6;
}

void TVnPieGraph::SetValueColorsSur(TCanvas& c, const TGraphValue& AValue) const
{
  c.Brush().SetStyle(AValue.ValBrushStyle);
  if (AValue.ValSelected) {
    c.Brush().SetColor(SelectedColor);
    c.Pen().SetColor(CouleurTexteSelection());
    return;
  }
  const TColor LCouleur = AValue.ValColor;
  c.Brush().SetColor(LCouleur);
  // The outline must stand out from the fill: a colour dark enough to need white text gets a
  // lighter one, the others a darker one, with a stronger change when the luminance exceeds 150.
  if (CouleurTexteContrastee(LCouleur) == clWhite)
    c.Pen().SetColor(EclaircirCouleur(LCouleur, 50));
  else if (CouleurVersTSL(LCouleur).Luminance <= 150)
    c.Pen().SetColor(AssombrirCouleur(LCouleur, 50));
  else
    c.Pen().SetColor(AssombrirCouleur(LCouleur, 100));
}

// ---- Painting --------------------------------------------------------------------------------

void TVnPieGraph::Dessiner(int ALargeur, int AHauteur)
{
  TCanvas& c = CanvasCourant();
  // The arc direction is a state of the canvas, so it is put back on both exits, normal and by
  // exception.
  const TSensArc LAvant = c.GetArcDirection();
  c.SetArcDirection(Orientation == CounterClockWise ? AD_COUNTERCLOCKWISE : AD_CLOCKWISE);
  try {
    PaintChart(ALargeur, AHauteur);
    // The hover layer and the mode buttons belong to the interactive display and stay out of a
    // metafile.
    if (!EstSurMetafile()) {
      DrawHoverLayer();
      DrawModeButtons();
    }
  } catch (...) {
    c.SetArcDirection(LAvant);
    throw;
  }
  c.SetArcDirection(LAvant);
}

void TVnPieGraph::PaintChart(int ALargeur, int AHauteur)
{
  TCanvas& c = CanvasCourant();
  const std::string& LTitre = GetCaption();
  if (LTitre.empty()) {
    // The text height is needed even without a title, as DrawSector uses it to offset selected
    // sectors.
    TextHeight = c.TextHeight("0");
    TitleWidth = TitleHeight = 0;
  } else {
    c.Font().SetSize(TitleFontSize);
    c.Font().SetStyle({fsBold});
    const TSize LTaille = c.TextExtent(LTitre);
    TextHeight = LTaille.cy;
    TitleWidth = static_cast<int32_t>(LTaille.cx * 1.5);
    TitleHeight = static_cast<int32_t>(LTaille.cy * 1.5) * TitleLineCount;
  }
  const bool LBeignet = GetDonutMode();
  const int32_t A = LBeignet && UtiliserGdiPlus() ? ValeurSelonDPI(2) : 0;
  const TRect& Z = Zone();
  const int32_t W = Z.Width(), H = Z.Height();
  // The smaller of the width and the height left under the title sets the size. For 400 by 300
  // with a title of 24 and A = 0, it is 276: a radius of 138 for the donut but 69 for the pie,
  // which keeps room around it for labels.
  ChartSize = W < H - TitleHeight ? W - A : H - A - TitleHeight;
  Radius = LBeignet ? ChartSize / 2 : ChartSize / 4;
  Center = {Z.Left + W / 2, Z.Top + TitleHeight + (H - TitleHeight) / 2};
  PieRect = Rect(Center.X - Radius, Center.Y - Radius, Center.X + Radius, Center.Y + Radius);
  c.Pen().SetColor(GetOutlineColor());
  c.Pen().SetWidth(1);
  TGraphValue& O = *FOthersValue;
  // The sum starts again from zero at each painting, or the grouped values would add up from one
  // to the next.
  O.ValDouble = 0;
  O.ValName = VnPieGraph_RS_GRAPH_OTHERS.Texte();
  O.ValColor = OthersColor;
  // The grouping below compares percentages, so they are brought up to date first.
  ComputeTotal();
  const int32_t LDemi = Radius / 2;
  HoleRect = LBeignet ? Rect(Center.X - LDemi, Center.Y - LDemi, Center.X + LDemi, Center.Y + LDemi) : TRect{};
  if (FTotal == 0) {
    c.Brush().SetStyle(bsClear);
    DessinerEllipse(PieRect, 0, HachureSolide);
  } else {
    for (TGraphValue* V : *FSerie) {
      // Despite its name, the threshold is compared with a percentage: 3 groups the values under 3
      // %, sectors of less than 10.8 degrees.
      V->ValPieInfo.ValGrouped = V->ValPerCent < RegroupAngleLessThan;
      if (V->ValPieInfo.ValGrouped)
        O.ValDouble += V->ValDoubleNoNan();
    }
    O.ValPieInfo.ValGrouped = false;
    if (O.ValDouble > 0)
      O.ValPerCent = O.ValDouble * 100 / FTotal;
    // S and P carry the running sum and the last point on the circle from one sector to the next.
    // The grouped sector comes last, as ValueAtAngle expects.
    double S = 0;
    TPoint P = PointAt(0, 1);
    for (TGraphValue* V : *FSerie)
      DisposerSecteur(*V, S, P);
    if (O.ValDouble > 0)
      DisposerSecteur(O, S, P);
  }
  if (!LBeignet && (DrawLabels || DrawLines || DrawValues)) {
    for (TGraphValue* V : *FSerie)
      DrawLabel(V);
    DrawLabel(&O);
  }
  if (!LTitre.empty()) {
    c.Font().SetColor(TitleFontColor);
    c.Font().SetStyle({fsBold});
    c.Font().SetSize(TitleFontSize);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(TitleColor);
    c.Pen().SetColor(TitleColor);
    const int32_t X0 = (W - TitleWidth) / 2;
    const TRect LBoite = Rect(X0, 1, X0 + TitleWidth, TitleHeight);
    c.Rectangle(LBoite);
    DessinerTexteCentreVerticalement(c, LBoite, LTitre, atCentre, {}, clNone);
  }
  if (LBeignet) {
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(GetColor());
    c.Pen().SetStyle(psClear);
    // Sectors are drawn down to the centre, so the hole is made by painting the background over
    // them, without an outline.
    DessinerEllipse(HoleRect, 0, HachureSolide);
    c.Pen().SetStyle(psSolid);
  }
  if (!EstSurMetafile() && FLegend)
    FLegend->RepeindreLegende();
}

void TVnPieGraph::DisposerSecteur(TGraphValue& V, double& S, TPoint& P)
{
  TGraphValue::TPieValueRec& I = V.ValPieInfo;
  // The previous layout is wiped before the test, so a value that has become grouped keeps no old
  // position.
  I.ValM1 = I.ValM2 = {};
  I.ValMedianAngle = 0;
  V.ValRect = {};
  if (I.ValGrouped)
    return;
  const double v = V.ValDoubleNoNan();
  // In the unit of the values, like S: a sum of 50 and a value of 20 give 60, which PointAt turns
  // into an angle.
  I.ValMedianAngle = static_cast<float>(S + v / 2);
  if (Orientation == CounterClockWise) {
    I.ValStartAngle = static_cast<float>(-FStartAtAngle - S * 360 / FTotal);
    I.ValSweepAngle = static_cast<float>(-std::fabs(v) * 360 / FTotal);
  } else {
    I.ValStartAngle = static_cast<float>(FStartAtAngle + S * 360 / FTotal);
    I.ValSweepAngle = static_cast<float>(std::fabs(v) * 360 / FTotal);
  }
  S += v;
  // The sector starts at the very point where the previous one ended, so rounding leaves no gap
  // between them.
  I.ValANG1 = P;
  I.ValANG2 = PointAt(S, 1);
  P = I.ValANG2;
  if (&V == FHotValue) {
    if (FSerie->Count() > 1) {
      // The hot sector is widened by 5 degrees on each side: clockwise, one from 30 to 60 becomes
      // 25 to 65. A lone value already fills the circle and is left alone.
      const float D = Orientation == CounterClockWise ? 5 : -5;
      I.ValStartAngle += D;
      I.ValSweepAngle -= 2 * D;
    }
  } else
    DrawSector(V);
  I.ValM1 = PointAt(I.ValMedianAngle, 1);
  // ValM1 lies on the circle and ValM2 further out on the same radius: a spacing of 20 puts it at
  // 1.2 times the radius.
  I.ValM2 = PointAt(I.ValMedianAngle, 1 + ValuesSpacePerCent / 100.0);
}

void TVnPieGraph::DrawSector(TGraphValue& V)
{
  SetValueColors(V);
  const TGraphValue::TPieValueRec& I = V.ValPieInfo;
  // When the two points nearly coincide, the sector is either almost the whole circle or a sliver,
  // and GDI would draw a full ellipse for both. The sweep tells them apart, and a sliver becomes a
  // line from the centre.
  if (std::abs(I.ValANG1.X - I.ValANG2.X) <= 1 && std::abs(I.ValANG1.Y - I.ValANG2.Y) <= 1) {
    if (V.ValDoubleNoNan() == FTotal || std::fabs(I.ValSweepAngle) > 350)
      DessinerEllipse(PieRect, 0, HachureSolide);
    else {
      DeplacerVers(Center.X, Center.Y);
      LigneVers(I.ValANG2.X, I.ValANG2.Y);
    }
    return;
  }
  TRect R = PieRect;
  if (V.ValSelected)
    R = Gonfler(R, GetDonutMode() ? -(TextHeight / 2) : TextHeight / 2);
  DessinerSecteur(R, I.ValANG1, I.ValANG2, I.ValStartAngle, I.ValSweepAngle, 0, HachureSolide);
  // The arc is drawn 2 pixels outside the hole, so that filling the hole afterwards does not cover
  // it.
  if (GetDonutMode())
    DessinerArc(Gonfler(HoleRect, 2), I.ValANG1, I.ValANG2, I.ValStartAngle, I.ValSweepAngle);
}

void TVnPieGraph::DrawHoverLayer()
{
  TCanvas& c = CanvasCourant();
  const bool LBeignet = GetDonutMode();
  if (FHotValue) {
    const TGraphValue::TPieValueRec& I = FHotValue->ValPieInfo;
    // With a radius of 160 the hot sector extends 20 pixels beyond the pie, or stays 10 inside the
    // donut.
    const TRect R = Gonfler(PieRect, LBeignet ? -(Radius / 16) : Radius / 8);
    SetValueColors(*FHotValue);
    c.Pen().SetWidth(2);
    DessinerSecteur(R, I.ValANG1, I.ValANG2, I.ValStartAngle, I.ValSweepAngle, 0, HachureSolide);
    c.Pen().SetWidth(1);
  }
  // Must follow the hot sector, which has just been drawn across the hole.
  if (LBeignet)
    DrawDonutCenter();
}

void TVnPieGraph::DrawDonutCenter()
{
  TCanvas& c = CanvasCourant();
  TGraphValue* V = FHotValue;
  // Without a hot value, the centre shows the selected one, provided exactly one is selected.
  if (!V) {
    for (TGraphValue* W : *FSerie)
      if (W->ValSelected) {
        if (V)
          return;  // several: none is the one
        V = W;
      }
    if (!V)
      return;
  }
  const TGraphValue::TPieValueRec& I = V->ValPieInfo;
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(GetColor());
  c.Pen().SetColor(GetColor());
  const TRect LTrou = Gonfler(HoleRect, -(Radius / 16));
  DessinerEllipse(LTrou, 0, HachureSolide);
  SetValueColors(*V);
  c.Pen().SetWidth(2);
  DessinerArc(Gonfler(LTrou, 1), I.ValANG1, I.ValANG2, I.ValStartAngle, I.ValSweepAngle);
  c.Pen().SetWidth(1);
  std::string LValeur = Format("%.1f", {V->ValDoubleNoNan()}, FormatSettingsParDefaut());
  std::string LDescription = LabelText(V);
  // The handler may rewrite both texts, or return false to show none; the ring around the hole is
  // already drawn by then. An emptied text takes no room below.
  if (OnValueDonut && !OnValueDonut(this, V, LValeur, LDescription))
    return;
  const TFont LAvant = c.Font();
  int32_t D = 0;
  c.Font().SetStyle({fsBold});
  if (!LValeur.empty()) {
    c.Font().SetSize(24);
    D += c.TextHeight(LValeur);
  }
  if (!LDescription.empty()) {
    c.Font().SetSize(12);
    // Heights are measured with the same sizes and style as the drawing below, or the block would
    // not be centred. A hole 200 high and texts totalling 60 start 70 below its top.
    D += CalculerRectTexte(c, HoleRect.Left, 0, HoleRect.Width(), LDescription, atCentre, {fsBold}, {}).Height();
  }
  TRect R = HoleRect;
  R.Top = HoleRect.Top + (HoleRect.Height() - D) / 2;
  c.Brush().SetStyle(bsClear);
  if (!LValeur.empty()) {
    c.Font().SetSize(24);
    c.Font().SetStyle({fsBold});
    const TSize LTaille = c.TextExtent(LValeur);
    const TColor LContour = CouleurTexteContrastee(V->ValColor) == clWhite ? clWhite : AssombrirCouleur(V->ValColor, 80);
    EcrireTexteAvecContour(c, R.Left + (R.Width() - LTaille.cx) / 2, R.Top, LValeur, V->ValColor, LContour);
    R.Top += LTaille.cy;
  }
  if (!LDescription.empty()) {
    c.Font().SetSize(12);
    c.Font().SetColor(clBlack);
    DessinerTexteDansRect(c, R, LDescription, atCentre, {fsBold}, {}, clNone);
  }
  c.Font().Assign(LAvant);
}

void TVnPieGraph::DrawModeButtons()
{
  TCanvas& c = CanvasCourant();
  const int32_t S = ValeurSelonDPI(16), M = ValeurSelonDPI(4), I = ValeurSelonDPI(2);
  const int32_t W = Zone().Width();
  // Both rectangles are kept as fields because the mouse and hint handlers test against them. At
  // 96 DPI and a width of 400, the donut button spans 380 to 396 and the pie button 360 to 376.
  DonutButtonRect = Rect(W - S - M, M, W - M, M + S);
  PieButtonRect = Rect(W - 2 * S - 2 * M, M, W - S - 2 * M, M + S);
  const bool LBeignet = GetDonutMode();
  // The wedge turns clockwise from its start, whatever the chart's direction.
  const TSensArc LSens = c.GetArcDirection();
  c.SetArcDirection(AD_CLOCKWISE);
  c.Pen().SetColor(clSilver);
  for (const TRect* B : {&DonutButtonRect, &PieButtonRect}) {
    // True for the button of the current mode, which gets the active colour: the donut button in
    // donut mode, the other one otherwise.
    const TColor LCouleur = (B == &DonutButtonRect) == LBeignet ? CouleurBoutonActif : clSilver;
    c.Pen().SetColor(LCouleur);
    c.Brush().SetStyle(bsClear);
    DessinerEllipse(*B, 0, HachureSolide);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(LCouleur);
    // The end points and the angles describe the same wedge: 135 plus a sweep of 70 is 205.
    DessinerSecteur(*B, PointCercle(*B, 135), PointCercle(*B, 205), 135, 70, 0, HachureSolide);
    if (B == &DonutButtonRect) {
      c.Brush().SetColor(GetColor());
      DessinerEllipse(Gonfler(*B, -2 * I), 0, HachureSolide);
    }
  }
  c.SetArcDirection(LSens);
  TRect LCadre = Gonfler(LBeignet ? DonutButtonRect : PieButtonRect, I);
  LCadre.Right += 1;
  LCadre.Bottom += 1;
  EncadrerRectangle(LCadre, CouleurBoutonActif);
}

// ---- Mouse, keys, hints ----------------------------------------------------------------------

bool TVnPieGraph::VeutTouche(WPARAM AKey, TShiftState) const { return AKey == VK_LEFT || AKey == VK_RIGHT; }

void TVnPieGraph::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (AKey == VK_LEFT || AKey == VK_RIGHT) {
    if (AKey == VK_LEFT)
      SelectNext();
    else
      SelectPrevious();
    // Zeroing the key marks it as handled, so the base class and the caller do not act on the
    // arrow as well.
    AKey = 0;
  }
  TVnDoubleBufferedCtrl::KeyDown(AKey, AShift);
}

void TVnPieGraph::MouseMove(TShiftState AShift, int X, int Y)
{
  TVnDoubleBufferedCtrl::MouseMove(AShift, X, Y);
  // Buttons come before values, as in CMHintShow; while the mouse is on one, the hot value stays
  // as it was.
  if (PieButtonRect.Contains({X, Y}) || DonutButtonRect.Contains({X, Y})) {
    SetCurseurPropre(crHandPoint);
    return;
  }
  SetCurseurPropre(crDefault);
  SetHotValue(ValueAt(X, Y));
}

void TVnPieGraph::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TVnDoubleBufferedCtrl::MouseDown(AButton, AShift, X, Y);
  if (AButton != mbLeft)
    return;
  // Kept for MouseUp, which compares it with the point of release.
  FLastPress = {X, Y};
  try {
    if (CanFocus())
      SetFocus();
  } catch (...) {
    // A form that refuses the focus leaves the chart without it.
  }
  if (PieButtonRect.Contains({X, Y}))
    SetDonutMode(false);
  else if (DonutButtonRect.Contains({X, Y}))
    SetDonutMode(true);
}

void TVnPieGraph::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TVnDoubleBufferedCtrl::MouseUp(AButton, AShift, X, Y);
  if (AButton != mbLeft || (!OnValueClick && !OnValueDblClick))
    return;
  TGraphValue* V = ValueAt(X, Y);
  if (!V)
    return;
  // Without a double click handler there is nothing to tell apart, and each release on a value is
  // a click.
  if (!OnValueDblClick) {
    OnValueClick(this, V, X, Y);
    return;
  }
  const uint64_t LMaintenant = GetTickCount64();
  const int LDpi = GetCurrentPPI();
  // A double click needs a release soon after the previous one, with little movement between its
  // own press and release. The first release has already raised OnValueClick, if set.
  if (LMaintenant - FLastClickTime <= GetDoubleClickTime() && std::abs(FLastPress.X - X) <= GetSystemMetricsForDpi(SM_CXDOUBLECLK, LDpi) &&
      std::abs(FLastPress.Y - Y) <= GetSystemMetricsForDpi(SM_CYDOUBLECLK, LDpi)) {
    // Clearing the time makes a third quick release count as a new click rather than a second
    // double click.
    FLastClickTime = 0;
    OnValueDblClick(this, V, X, Y);
    return;
  }
  FLastClickTime = LMaintenant;
  if (OnValueClick)
    OnValueClick(this, V, X, Y);
}

bool TVnPieGraph::DoMouseWheel(TShiftState, int ADelta, TPoint APos)
{
  RotateByWheel(ADelta);
  const TPoint P = ScreenToClient(APos);
  // Set directly instead of through SetHotValue, which would skip the redraw when the value is the
  // same although the chart has turned.
  FHotValue = ValueAt(P.X, P.Y);
  Redessiner();
  return true;
}

void TVnPieGraph::CMMouseLeave(TMessage& AMessage)
{
  TVnDoubleBufferedCtrl::CMMouseLeave(AMessage);
  SetHotValue(nullptr);
}

void TVnPieGraph::CMHintShow(TMessage& AMessage)
{
  TVnDoubleBufferedCtrl::CMHintShow(AMessage);
  AMessage.Result = 0;
  auto* LInfo = reinterpret_cast<THintInfo*>(AMessage.LParam);
  if (!LInfo)
    return;
  LInfo->HideTimeout = 1000;
  LInfo->HintStr.clear();
  const TPoint P = LInfo->CursorPos;
  if (PieButtonRect.Contains(P))
    LInfo->HintStr = VnPieGraph_RS_PieMode.Texte();
  else if (DonutButtonRect.Contains(P))
    LInfo->HintStr = VnPieGraph_RS_DonutMode.Texte();
  else if (TGraphValue* V = ValueAt(P.X, P.Y))
    LInfo->HintStr = HintText(V);
  // With a text, the hint is asked for again after 100 ms, so it follows the mouse from one sector
  // to another.
  LInfo->ReshowTimeout = LInfo->HintStr.empty() ? 0 : 100;
}
