/*
 * Sizes and paints the legend, and links its rows to the chart's sectors. Redessiner first runs
 * the painting with FMeasuring set, which draws nothing and fills FSizes, then resizes the control
 * and paints for real. Both passes go through the same code, so each step that moves Y must do so
 * in both. The real pass stores each row's rectangle in the chart's own values, where the mouse
 * and hint methods look it up.
 */
#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Graphiques/VnPieGraph.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// NaN needs its own test, since it compares unequal to 0.
bool EstNulle(const TGraphValue& V) { return V.ValDouble == 0 || std::isnan(V.ValDouble); }

// A whole number loses its decimals: 12 gives "12" and 12.5 is written with two decimals. NaN
// differs from itself, so it takes the fractional format and never reaches the integer cast.
std::string TexteNombre(double A, const char* AFractionnaire, const char* AEntier)
{
  if (std::trunc(A) != A)
    return Format(AFractionnaire, {A}, FormatSettingsParDefaut());
  return Format(AEntier, {static_cast<int64_t>(A)}, FormatSettingsParDefaut());
}
}  // namespace

// Pixel sizes worked out once per painting and shared by the rows and the total, so that their
// columns line up. M and G are the small and large gaps, HG is half of G, H0 the height of a text
// line and S the side of the symbol, equal to H0. NameW, ValW and PctW are the column widths.
struct TVnPieLegend::TMesures
{
  int32_t M, G, HG, W0, H0, S;
  int32_t NameW, ValW, PctW;
};

TVnPieLegend::TVnPieLegend(TComponent* AOwner) : TVnDoubleBufferedCtrl(AOwner)
{
  TFont LPolice;
  InitialiserPoliceParDefaut(&LPolice);
  SetFont(LPolice);
  SetCaption("");
  SetBounds(GetLeft(), GetTop(), 200, 200);
  SetColor(0xF8F8F8);
}

TVnPieLegend::~TVnPieLegend()
{
  if (FGraph)
    FGraph->OublierLegende(this);
}

// A null source or one of another class throws before anything has changed.
void TVnPieLegend::Assign(const TObject* ASource)
{
  const auto* L = dynamic_cast<const TVnPieLegend*>(ASource);
  if (!L)
    throw EInvalidCast("Conversion de classe invalide : la source n'est pas une légende de graphique");
  FSizes = {0, 0};
  SetFont(L->GetFont());
  SetBounds(L->GetLeft(), L->GetTop(), L->GetWidth(), L->GetHeight());
  SetCaption(L->GetCaption());
  SetColor(L->GetColor());
  SetShowHint(L->GetShowHint());
  SetEdges(L->FEdges);
  SetEdgeClr(L->FEdgeClr);
  FGraph = L->FGraph;
  SetColumns(L->FColumns);
}

void TVnPieLegend::SetEdges(TBevelEdges A)
{
  FEdges = A;
  Redessiner();
}

void TVnPieLegend::SetEdgeClr(TColor A)
{
  FEdgeClr = A;
  Redessiner();
}

void TVnPieLegend::SetColumns(TColumns A)
{
  FColumns = A;
  Redessiner();
}

void TVnPieLegend::Redessiner()
{
  int W = GetWidth(), H = GetHeight();
  const TAlign LAlign = GetAlign();
  if (AutoSize && LAlign != alClient) {
    // The flag must drop even when the measuring pass throws: left set, it would make later
    // paintings draw nothing.
    FMeasuring = true;
    try {
      Rendu(W, H);
    } catch (...) {
      FMeasuring = false;
      throw;
    }
    FMeasuring = false;
    // One text height is added around the content, but only in the directions the alignment leaves
    // free. Content of 150 x 80 with H0 = 13 gives 163 x 93 unaligned, while alLeft changes the
    // width alone.
    const int32_t H0 = CanvasCourant().TextHeight("0");
    if (LAlign != alTop && LAlign != alBottom)
      W = H0 + FSizes.cx;
    if (LAlign != alLeft && LAlign != alRight)
      H = H0 + FSizes.cy;
  }
  if (FGraph)
    SetShowHint(FGraph->GetShowHint());
  if (W != GetWidth() || H != GetHeight())
    SetBounds(GetLeft(), GetTop(), W, H);
  TVnDoubleBufferedCtrl::Redessiner();
}

TGraphValue* TVnPieLegend::ValueAtPoint(int32_t X, int32_t Y) const
{
  if (!FGraph)
    return nullptr;
  // Dessiner empties the rectangles before each real painting, so a value that has lost its row
  // keeps no old position here.
  for (TGraphValue* V : FGraph->Serie())
    if (V->ValPieInfo.ValLgdRect.Contains({X, Y}))
      return V;
  return nullptr;
}

std::string TVnPieLegend::NameText(TGraphValue* AValue)
{
  std::string LTexte = AValue->ValName;
  // The same handler serves the chart's labels, and its sender is the chart, not the legend. It
  // runs in both passes, so it must give the same text each time or the widths will not fit.
  if (FGraph && FGraph->OnValueDrawTxtEvent)
    FGraph->OnValueDrawTxtEvent(FGraph, AValue, LTexte);
  return LTexte;
}

std::string TVnPieLegend::ValueText(TGraphValue* AValue)
{
  std::string LTexte = TexteNombre(AValue->ValDoubleNoNan(), "%.2f", "%d");
  // The handler also receives the temporary value that DessinerTotal makes for the total, so it
  // must not keep the pointer.
  if (FGraph && FGraph->OnFormatColValEvent)
    FGraph->OnFormatColValEvent(FGraph, AValue, LTexte);
  return LTexte;
}

std::string TVnPieLegend::PercentText(TGraphValue* AValue) { return TexteNombre(AValue->ValPerCent, "%.2f%%", "%d%%"); }

// ---- Painting --------------------------------------------------------------------------------

void TVnPieLegend::Dessiner(int ALargeur, int)
{
  if (!FGraph)
    return;
  TCanvas& c = CanvasCourant();
  // The measuring pass leaves the rectangles of the last painting alone, as it places no rows on
  // the screen.
  if (FMeasuring)
    FSizes = {0, 0};
  else
    for (TGraphValue* V : FGraph->Serie())
      V->ValPieInfo.ValLgdRect = {};
  TMesures M;
  M.M = ValeurSelonDPI(2);
  M.G = ValeurSelonDPI(14);
  M.HG = M.G / 2;
  const TSize LZero = c.TextExtent("0");
  M.W0 = LZero.cx;
  M.H0 = LZero.cy;
  M.S = M.H0;
  c.Font().SetStyle({});
  // Starting from the word for the total keeps room for it when all the names are shorter.
  M.NameW = c.TextWidth(VnPieGraph_RS_LEGEND_TOTAL.Texte());
  M.ValW = M.PctW = M.W0;
  for (TGraphValue* V : FGraph->Serie()) {
    c.Font().SetStyle({});
    M.NameW = std::max(M.NameW, c.TextWidth(NameText(V)));
    M.PctW = std::max(M.PctW, c.TextWidth(PercentText(V)));
    // Values are measured in bold because DessinerRangees writes them in bold; plain widths would
    // be too narrow.
    c.Font().SetStyle({fsBold});
    M.ValW = std::max(M.ValW, c.TextWidth(ValueText(V)));
  }
  int32_t Y = M.M, LTitreW = 0;
  if (!GetCaption().empty()) {
    c.Font().SetStyle({fsBold});
    LTitreW = 2 * M.G + c.TextWidth(GetCaption());
    if (!FMeasuring) {
      c.Brush().SetStyle(bsSolid);
      c.Brush().SetColor(FGraph->TitleColor);
      c.Pen().SetColor(FGraph->TitleColor);
      c.Font().SetColor(FGraph->TitleFontColor);
      const int32_t X = (ALargeur - LTitreW) / 2;
      c.Rectangle(Rect(X, M.M, X + LTitreW, M.H0 + M.M));
      c.Brush().SetStyle(bsClear);
      c.TextOut(X + M.G, M.M, GetCaption());
    }
    // With H0 = 13 and M = 2 the title box covers 2 to 15 and the rows start at 26.
    Y = 2 * M.H0;
  }
  c.Font().SetStyle({});
  // The sum follows the columns from left to right. With S = 13, M = 2, G = 14 and widths of 60,
  // 30 and 40 it gives 181, or 139 without the per cent column.
  if (FMeasuring)
    FSizes.cx = FColumns.Contient(colPercent) ? std::max(LTitreW, M.S + M.NameW + M.ValW + M.PctW + 5 * M.M + 2 * M.G)
                                              : std::max(LTitreW, M.S + M.NameW + M.ValW + 4 * M.M + 2 * M.G);
  const int32_t LDebut = Y;
  std::vector<TGraphValue*> L;
  // Null values stay among the others only with both options on. With DrawNullValues off they get
  // no row in any section.
  const bool LNullesEnPlace = DrawNullValues && KeepNullValuesPosition;
  for (TGraphValue* V : FGraph->Serie())
    if (!V->ValPieInfo.ValGrouped && (LNullesEnPlace || !EstNulle(*V)))
      L.push_back(V);
  DessinerRangees(L, true, true, false, M, Y);
  TGraphValue& O = FGraph->OthersValue();
  if (!EstNulle(O)) {
    Y += M.HG;
    DessinerRangees({&O}, true, true, true, M, Y);
    L.clear();
    for (TGraphValue* V : FGraph->Serie())
      if (V->ValPieInfo.ValGrouped && !EstNulle(*V))
        L.push_back(V);
    DessinerRangees(L, false, true, false, M, Y);
  }
  const bool LNulles = std::any_of(FGraph->Serie().begin(), FGraph->Serie().end(), [](const TGraphValue* V) { return EstNulle(*V); });
  if (DrawNullValues && !KeepNullValuesPosition && LNulles) {
    Y += M.HG;
    // A temporary value lets the header go through the row code. Its rectangle vanishes with it,
    // so the header never answers the mouse, but the chart's text handler does see it.
    TGraphValue LEntete;
    LEntete.ValName = FNullValuesLegend;
    LEntete.ValColor = clNone;
    DessinerRangees({&LEntete}, false, false, true, M, Y);
    L.clear();
    for (TGraphValue* V : FGraph->Serie())
      if (EstNulle(*V))
        L.push_back(V);
    DessinerRangees(L, true, true, false, M, Y);
  }
  if (FColumns.Contient(colVal))
    DessinerTotal(M, LDebut, Y);
  // Without the value column there is no total line: the rows alone give the height.
  if (FMeasuring)
    FSizes.cy = Y + M.H0 + M.M;
  if (FMeasuring)
    return;
  c.Pen().SetColor(FEdgeClr);
  c.Pen().SetWidth(1);
  auto Ligne = [&](int X1, int Y1, int X2, int Y2) {
    c.MoveTo(X1, Y1);
    c.LineTo(X2, Y2);
  };
  if (FEdges.Contient(beLeft))
    Ligne(0, 0, 0, FSizes.cy);
  if (FEdges.Contient(beTop))
    Ligne(0, 0, FSizes.cx, 0);
  if (FEdges.Contient(beRight))
    Ligne(FSizes.cx - 1, 0, FSizes.cx - 1, FSizes.cy);
  if (FEdges.Contient(beBottom))
    Ligne(0, FSizes.cy - 1, FSizes.cx, FSizes.cy - 1);
}

// When measuring, a row only moves Y down by H0 + M: three rows with H0 = 13 and M = 2 take 45
// pixels.
void TVnPieLegend::DessinerRangees(const std::vector<TGraphValue*>& ARangees, bool ASymbole, bool AColonnes, bool AGras, const TMesures& M,
                                   int32_t& Y)
{
  TCanvas& c = CanvasCourant();
  for (TGraphValue* V : ARangees) {
    if (!FMeasuring) {
      int32_t X = M.M;
      FGraph->SetValueColorsSur(c, *V);
      c.Font().SetColor(GetFont().GetColor());
      if (ASymbole) {
        if (V->ValColor == clNone)
          c.Brush().SetStyle(bsClear);
        else {
          c.Brush().SetStyle(bsSolid);
          c.Brush().SetColor(V->ValColor);
        }
        c.Rectangle(Rect(X, Y, X + M.S, Y + M.S));
        X += M.S + M.M;
      }
      c.Font().SetStyle(AGras ? TFontStyles{fsBold} : TFontStyles{});
      c.Brush().SetStyle(bsClear);
      const std::string LNom = NameText(V);
      c.TextOut(X, Y, LNom);
      TRect& R = V->ValPieInfo.ValLgdRect;
      // The rectangle starts at the left edge, to take in the symbol, and has no height yet: the
      // columns drawn below give it its right edge and bottom.
      R = Rect(0, Y, X + c.TextWidth(LNom), Y);
      if (AColonnes) {
        X += M.NameW + M.G;
        if (FColumns.Contient(colVal)) {
          const TRect LUtilise =
            DessinerTexteDansRect(c, Rect(X, Y, X + M.ValW, Y + M.H0), ValueText(V), atDroite, {fsBold}, {odtUneLigne}, clNone);
          R.Right = LUtilise.Right;
          R.Bottom = LUtilise.Bottom;
          X += M.ValW + M.G;
        }
        // Without the value column X has not moved on, so the per cent takes its place.
        if (FColumns.Contient(colPercent)) {
          const TRect LUtilise =
            DessinerTexteDansRect(c, Rect(X, Y, X + M.PctW, Y + M.H0), PercentText(V), atDroite, {}, {odtUneLigne}, clNone);
          R.Right = LUtilise.Right;
          R.Bottom = LUtilise.Bottom;
        }
      }
    }
    Y += M.H0 + M.M;
  }
}

void TVnPieLegend::DessinerTotal(const TMesures& M, int32_t ADebut, int32_t& Y)
{
  Y += M.HG;
  if (FMeasuring)
    return;
  TCanvas& c = CanvasCourant();
  if (FGraph->Total() > 0 && !FColumns.EstVide()) {
    c.Pen().SetColor(clSilver);
    // The separators stand in the middle of the gaps. With S = 13, M = 2, NameW = 60, G = 14 and
    // ValW = 30, X1 is 84 and X2 is 128.
    const int32_t X1 = M.S + 2 * M.M + M.NameW + M.HG;
    c.MoveTo(X1, ADebut);
    c.LineTo(X1, Y);
    if (FColumns.Contient(colVal) && FColumns.Contient(colPercent)) {
      const int32_t X2 = M.S + 2 * M.M + M.NameW + M.G + M.ValW + M.HG;
      c.MoveTo(X2, ADebut);
      c.LineTo(X2, Y);
    }
  }
  c.Brush().SetColor(GetColor());
  c.Font().SetColor(clBlack);
  const int32_t X = M.S + 2 * M.M + M.NameW;
  DessinerTexteAuPoint(c, X, Y, 0, VnPieGraph_RS_LEGEND_TOTAL.Texte(), atFinAuPoint, {fsBold}, {odtUneLigne}, clNone);
  // Going through ValueText gives the total the same number format and handler as the rows.
  TGraphValue LTotal;
  LTotal.ValDouble = FGraph->Total();
  const std::string LTexte = ValueText(&LTotal);
  c.Font().SetStyle({fsBold});
  const int32_t TW = c.TextWidth(LTexte);
  c.Brush().SetStyle(bsClear);
  // ValW does not count the total, so it is centred between the separators, which leaves it G more
  // pixels than the column. With the same sizes, a text of 24 starts at 94.
  c.TextOut(X + M.HG + (M.ValW + M.G - TW) / 2, Y, LTexte);
}

// ---- Mouse and hints -------------------------------------------------------------------------

void TVnPieLegend::MouseMove(TShiftState AShift, int X, int Y)
{
  TVnDoubleBufferedCtrl::MouseMove(AShift, X, Y);
  // Off the rows this passes nullptr, which clears the highlight.
  if (FGraph)
    FGraph->SetHotValue(ValueAtPoint(X, Y));
}

void TVnPieLegend::CMMouseLeave(TMessage& AMessage)
{
  TVnDoubleBufferedCtrl::CMMouseLeave(AMessage);
  if (FGraph)
    FGraph->SetHotValue(nullptr);
}

void TVnPieLegend::CMHintShow(TMessage& AMessage)
{
  TVnDoubleBufferedCtrl::CMHintShow(AMessage);
  // Set after the inherited call, so it replaces that call's result; 0 lets the hint appear. Off a
  // row, the hint data stays as the inherited call left it.
  AMessage.Result = 0;
  auto* LInfo = reinterpret_cast<THintInfo*>(AMessage.LParam);
  if (!LInfo || !FGraph)
    return;
  if (TGraphValue* V = ValueAtPoint(LInfo->CursorPos.X, LInfo->CursorPos.Y)) {
    LInfo->HideTimeout = 1000;
    LInfo->HintStr = FGraph->HintText(V);
    LInfo->ReshowTimeout = 1500;
  }
}
