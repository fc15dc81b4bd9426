#pragma once
// The pie or donut chart of one series: the total and each value's per cent, the small values
// gathered in "Autres", the sectors from a start angle in either direction, a label beside
// each sector in pie form, the value under the mouse enlarged, a selection that the arrow keys
// move, hints, turning with the wheel, and two buttons in the top right corner that switch
// between the pie and the donut. In donut form the ring's centre shows the hovered or selected
// value. A linked legend is repainted after each painting.
//
//   auto* p = Creer<TVnPieGraph>(AFiche);
//   p->Serie().AjouterValeurCouleur("Linux", 12, clNavy);
//   p->RegroupAngleLessThan = 5;       // under 5 %: "Autres"
//   p->Redessiner();
//
// Angles are in degrees, positive turning clockwise on the screen.

#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnDoubleBufferedCtrl.h"
#include "CommunProduits/Affichage/Graphiques/VnGraphObjects.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_RESOURCESTRING(VnPieGraph_RS_GRAPH_OTHERS, "Autres");
VN_RESOURCESTRING(VnPieGraph_RS_PieMode, "Mode camembert");
VN_RESOURCESTRING(VnPieGraph_RS_DonutMode, "Mode beignet");
VN_RESOURCESTRING(VnPieGraph_RS_NULL_VALUES, "Valeurs nulles");
VN_RESOURCESTRING(VnPieGraph_RS_LEGEND_TOTAL, "Total");

class TVnPieGraph;

// What the chart asks of the legend linked to it. A legend holds its chart weakly: the chart
// unlinks it when it goes, and a legend that goes first unlinks itself (SetLegend(nullptr)).
class ILegendeCamembert
{
public:
  virtual ~ILegendeCamembert() = default;
  // nullptr: the legend belongs to no chart any more.
  virtual void LierGraphique(TVnPieGraph* AGraphique) = 0;
  virtual const std::string& NullValuesLegend() const = 0;
  virtual void SetNullValuesLegend(const std::string& ATexte) = 0;
  virtual void RepeindreLegende() = 0;
};

class TVnPieGraph : public TVnDoubleBufferedCtrl
{
  VN_CLASSE(TVnPieGraph, TVnDoubleBufferedCtrl)
public:
  enum TTextStyle : uint8_t { tsNormal, tsAngular };
  enum TOrientation : uint8_t { CounterClockWise, ClockWise };
  using TValueClickEvent = TDelegue<void(TObject*, TGraphValue*, int32_t, int32_t)>;
  using TValueHintEvent = TDelegue<void(TObject*, TGraphValue*, bool&, std::string&)>;
  using TValueDrawTxtEvent = TDelegue<void(TObject*, TGraphValue*, std::string&)>;
  using TValueDonutEvent = TDelegue<bool(TObject*, TGraphValue*, std::string&, std::string&)>;

  explicit TVnPieGraph(TComponent* AOwner = nullptr);
  ~TVnPieGraph() override;

  TSerie& Serie() { return *FSerie; }
  TGraphValue& OthersValue() { return *FOthersValue; }
  // Copies the look, the options and a deep copy of the series; not the donut flag, the title
  // sizes, the legend nor the events.
  void Assign(const TObject* ASource);

  ILegendeCamembert* Legend() const { return FLegend; }
  void SetLegend(ILegendeCamembert* ALegend);
  // A legend that goes: forgotten without being told anything more.
  void OublierLegende(const ILegendeCamembert* ALegend)
  {
    if (FLegend == ALegend)
      FLegend = nullptr;
  }
  // Also true when neither labels nor values are drawn.
  bool GetDonutMode() const { return FDonutMode || (!DrawLabels && !DrawValues); }
  void SetDonutMode(bool AValeur);
  double StartAtAngle() const { return FStartAtAngle; }
  // Kept within -360..360, a negative angle made positive; no repaint.
  void SetStartAtAngle(double AAngle);
  TColor GetOutlineColor() const { return OutlineColor == clNone ? GetColor() : OutlineColor; }

  void ComputeTotal();
  double Total() const { return FTotal; }
  TPoint PointAt(double ASomme, double AFacteur) const;
  TGraphValue* ValueAt(int32_t X, int32_t Y) const;
  TGraphValue* ValueAtAngle(double AAngle) const;
  std::string HintText(TGraphValue* AValue);
  std::string LabelText(TGraphValue* AValue);
  TGraphValue* HotValue() const { return FHotValue; }
  void SetHotValue(TGraphValue* AValue);
  TGraphValue* SelectedValue() const { return FSelectedValue; }
  void SelectValue(TGraphValue* AValue, bool ANotify);
  void ClearSelection();
  void SelectNext();
  void SelectPrevious();
  void RotateByWheel(int ADelta);
  bool UtiliserGdiPlus() override;

  // The labels of pie form.
  void DrawLabel(TGraphValue* AValue);
  void DrawLabelText(int X, int Y, const std::string& ATexte, bool ASelected);
  void SetValueColors(const TGraphValue& AValue) { SetValueColorsSur(CanvasCourant(), AValue); }
  // The same colours on another canvas (the legend's symbols).
  void SetValueColorsSur(TCanvas& ACanvas, const TGraphValue& AValue) const;

  TOrientation Orientation = CounterClockWise;
  bool DrawLabels = true;
  bool DrawLines = true;
  bool DrawValues = true;
  bool ContrastedText = false;
  TTextStyle TextStyle = tsNormal;
  int32_t ValuesSpacePerCent = 10;
  double RegroupAngleLessThan = 0;
  int32_t TitleFontSize = 8;
  int32_t TitleLineCount = 1;
  TColor OutlineColor = 0x808080;
  TColor OthersColor = 0x767679;
  TColor SelectedColor = 0xE47501;
  TColor TitleColor;
  TColor TitleFontColor;

  // Geometry of the last painting.
  int32_t TextHeight = 0;
  int32_t TitleWidth = 0;
  int32_t TitleHeight = 0;
  int32_t ChartSize = 0;
  int32_t Radius = 0;
  TPoint Center;
  TRect PieRect;
  TRect HoleRect;
  TRect PieButtonRect;
  TRect DonutButtonRect;

  TValueClickEvent OnValueClick;
  TValueClickEvent OnValueDblClick;
  TValueHintEvent OnValueHint;
  TValueDrawTxtEvent OnValueDrawTxtEvent;
  TValueDrawTxtEvent OnFormatColValEvent;
  TValueDonutEvent OnValueDonut;

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  bool FournitSesBulles() const override { return GetShowHint(); }

protected:
  void Dessiner(int ALargeur, int AHauteur) override;
  void CMMouseLeave(TMessage& AMessage) override;
  void CMHintShow(TMessage& AMessage) override;

private:
  void SurNotification(TGraphValue* AValue, TCollectionNotification AAction);
  void PaintChart(int ALargeur, int AHauteur);
  void DisposerSecteur(TGraphValue& AValue, double& ASomme, TPoint& APrecedent);
  void DrawSector(TGraphValue& AValue);
  void DrawHoverLayer();
  void DrawDonutCenter();
  void DrawModeButtons();
  // The outward or toward-axis pass of a straight label; the distance it ends at.
  double EloignerEtiquette(TGraphValue& AValue, const TSize& ATaille, bool AVersLExterieur);
  bool EtiquetteEnCollision(const TGraphValue& AValue, int32_t AAutre) const;

  std::unique_ptr<TSerie> FSerie;
  std::unique_ptr<TGraphValue> FOthersValue = std::make_unique<TGraphValue>();
  ILegendeCamembert* FLegend = nullptr;  // weak
  bool FDonutMode = false;
  double FStartAtAngle = 0;
  double FTotal = 0;
  TGraphValue* FHotValue = nullptr;  // weak: forgotten when it leaves the series
  TGraphValue* FSelectedValue = nullptr;  // weak, likewise
  TPoint FLastPress;
  uint64_t FLastClickTime = 0;
};

VN_ENUMERATION(TBevelEdge, beLeft, beTop, beRight, beBottom);
using TBevelEdges = TEnsemble<TBevelEdge>;
VN_ENUMERATION(TColumn, colVal, colPercent);
using TColumns = TEnsemble<TColumn>;

// The legend of a pie chart: a row per value (symbol, name, value, per cent) in sections (the
// values with a sector, "Autres" and the values gathered in it, the null values under a
// header), then the total. It takes the size of its content, and the row under the mouse
// highlights the value's sector.
class TVnPieLegend : public TVnDoubleBufferedCtrl, public ILegendeCamembert
{
  VN_CLASSE(TVnPieLegend, TVnDoubleBufferedCtrl)
public:
  explicit TVnPieLegend(TComponent* AOwner = nullptr);
  ~TVnPieLegend() override;

  // The look, the edges, the columns and the chart shown; not the sizing nor the null values.
  void Assign(const TObject* ASource);
  TVnPieGraph* Graph() const { return FGraph; }
  void LierGraphique(TVnPieGraph* AGraphique) override { FGraph = AGraphique; }
  const std::string& NullValuesLegend() const override { return FNullValuesLegend; }
  void SetNullValuesLegend(const std::string& ATexte) override { FNullValuesLegend = ATexte; }
  void RepeindreLegende() override { Redessiner(); }
  // Sizes itself to its content first.
  void Redessiner() override;

  TBevelEdges Edges() const { return FEdges; }
  void SetEdges(TBevelEdges A);
  TColor EdgeClr() const { return FEdgeClr; }
  void SetEdgeClr(TColor A);
  TColumns Columns() const { return FColumns; }
  void SetColumns(TColumns A);
  const TSize& Sizes() const { return FSizes; }
  bool Measuring() const { return FMeasuring; }
  TGraphValue* ValueAtPoint(int32_t X, int32_t Y) const;

  std::string NameText(TGraphValue* AValue);
  std::string ValueText(TGraphValue* AValue);
  std::string PercentText(TGraphValue* AValue);

  bool AutoSize = true;
  bool DrawNullValues = true;
  bool KeepNullValuesPosition = false;

  void MouseMove(TShiftState AShift, int X, int Y) override;
  bool FournitSesBulles() const override { return GetShowHint(); }

protected:
  void Dessiner(int ALargeur, int AHauteur) override;
  void CMMouseLeave(TMessage& AMessage) override;
  void CMHintShow(TMessage& AMessage) override;

private:
  struct TMesures;
  void DessinerRangees(const std::vector<TGraphValue*>& ARangees, bool ASymbole, bool AColonnes, bool AGras, const TMesures& M, int32_t& Y);
  void DessinerTotal(const TMesures& M, int32_t ADebut, int32_t& Y);

  TVnPieGraph* FGraph = nullptr;  // weak: the chart unlinks itself when it goes
  TBevelEdges FEdges;
  TColor FEdgeClr = clBlack;
  TColumns FColumns{colVal, colPercent};
  std::string FNullValuesLegend;
  TSize FSizes{0, 0};
  bool FMeasuring = false;
};
