#pragma once
// Timers, panels, flow and grid panels, splitters, bevels, paint boxes.

#include <algorithm>
#include <vector>

#include "Plateforme/Vcl/Controls.h"

// A timer of the window layer behind a hidden window of its own, so that it fires from the
// message loop of the thread that enabled it.
class TTimer : public TComponent
{
  VN_CLASSE(TTimer, TComponent)
public:
  explicit TTimer(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool A);
  uint32_t GetInterval() const { return FInterval; }
  // 0 stops the timer, as on the platform.
  void SetInterval(uint32_t A);
  // Starts the timer when enabled (a timer without a handler takes no window).
  void SetOnTimer(TNotifyEvent A);
  TNotifyEvent OnTimer;
  void BeforeDestruction() override;

private:
  void Armer();
  HWND FFenetre = 0;
  bool FEnabled = true;
  uint32_t FInterval = 1000;
};

VN_ENUMERATION(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace);

class TCustomPanel : public TCustomControl
{
  VN_CLASSE(TCustomPanel, TCustomControl)
public:
  explicit TCustomPanel(TComponent* AOwner = nullptr);
  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut A);
  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut A);
  int GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int A);
  bool GetShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool A)
  {
    FShowCaption = A;
    Invalidate();
  }
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment A)
  {
    FAlignment = A;
    Invalidate();
  }
  // Inside the bevels and the border.
  void AdjustClientRect(TRect& ARect) const override;

protected:
  void Paint() override;

private:
  TBevelCut FBevelOuter = bvRaised, FBevelInner = bvNone;
  int FBevelWidth = 1;
  bool FShowCaption = true;
  TAlignment FAlignment = taCenter;
};

class TPanel : public TCustomPanel
{
  VN_CLASSE(TPanel, TCustomPanel)
public:
  explicit TPanel(TComponent* AOwner = nullptr) : TCustomPanel(AOwner) {}
};

enum TFlowStyle : uint8_t {
  fsLeftRightTopBottom,
  fsRightLeftTopBottom,
  fsLeftRightBottomTop,
  fsRightLeftBottomTop,
  fsTopBottomLeftRight,
  fsBottomTopLeftRight,
  fsTopBottomRightLeft,
  fsBottomTopRightLeft
};

// Places its children one after the other, in lines (or columns) that wrap.
class TFlowPanel : public TCustomPanel
{
  VN_CLASSE(TFlowPanel, TCustomPanel)
public:
  explicit TFlowPanel(TComponent* AOwner = nullptr) : TCustomPanel(AOwner) {}
  TFlowStyle GetFlowStyle() const { return FFlowStyle; }
  void SetFlowStyle(TFlowStyle A)
  {
    FFlowStyle = A;
    Realign();
  }
  bool GetAutoWrap() const { return FAutoWrap; }
  void SetAutoWrap(bool A)
  {
    FAutoWrap = A;
    Realign();
  }

protected:
  void AlignControls(TControl* AControl, TRect& ARect) override;

private:
  TFlowStyle FFlowStyle = fsLeftRightTopBottom;
  bool FAutoWrap = true;
};

enum TSizeStyle : uint8_t { ssAbsolute, ssPercent, ssAuto };

struct TCellItem
{
  TSizeStyle SizeStyle = ssPercent;
  double Value = 50;
};

// A control's place in a grid panel: its top-left cell and how many columns and rows it covers.
struct TControlItem
{
  TControl* Control = nullptr;  // weak: the panel's child
  int Column = 0, Row = 0;
  int ColumnSpan = 1, RowSpan = 1;
};

// Places its children in cells, each cell taking an absolute size, a share of what is left, or
// its control's size. A child placed by PlacerControle keeps its cells; the others fill the free
// cells in the order of the children, row by row. In its cells a control takes them whole when
// client-aligned, one side when aligned to it, else it is centred; its margins apply when it
// aligns with them.
class TGridPanel : public TCustomPanel
{
  VN_CLASSE(TGridPanel, TCustomPanel)
public:
  explicit TGridPanel(TComponent* AOwner = nullptr);
  // Changing a size through these references takes effect at the next alignment (Realign).
  std::vector<TCellItem>& ColumnCollection() { return FColonnes; }
  std::vector<TCellItem>& RowCollection() { return FLignes; }
  void SetColonnes(std::vector<TCellItem> A)
  {
    FColonnes = std::move(A);
    Realign();
  }
  void SetLignes(std::vector<TCellItem> A)
  {
    FLignes = std::move(A);
    Realign();
  }
  // Spans below 1 count as 1.
  void PlacerControle(TControl* AControl, int AColumn, int ARow, int AColumnSpan = 1, int ARowSpan = 1);
  // The visible children in their cells, in the order of the children; a child left without a
  // cell is not listed.
  std::vector<TControlItem> ControlCollection() const;
  // The item whose top-left cell is (AColumn, ARow); Control nil when none.
  TControlItem ControlItemA(int AColumn, int ARow) const;
  // Cell of a control: column, row (-1, -1 when outside the grid).
  TPoint CelluleDe(const TControl* AControl) const;
  // The rectangle of one cell in the client area, as the last alignment laid it out.
  TRect CellRect(int AColumn, int ARow) const;

protected:
  void AlignControls(TControl* AControl, TRect& ARect) override;

private:
  std::vector<TCellItem> FColonnes{{}, {}}, FLignes{{}, {}};
  // Placements of children that left the panel are passed over (and dropped at alignment).
  std::vector<TControlItem> FPlacements;
  std::vector<int> FLargeurs, FHauteurs;
  TPoint FOrigineCellules{};
};

VN_ENUMERATION(TResizeStyle, rsNone, rsLine, rsUpdate, rsPattern);

// A bar that resizes the control aligned just before it on the same side: dragging it moves its
// edge, keeping both that control and what is left of the parent at least MinSize.
class TSplitter : public TGraphicControl
{
  VN_CLASSE(TSplitter, TGraphicControl)
public:
  explicit TSplitter(TComponent* AOwner = nullptr);
  TResizeStyle GetResizeStyle() const { return FResizeStyle; }
  void SetResizeStyle(TResizeStyle A) { FResizeStyle = A; }
  int GetMinSize() const { return FMinSize; }
  void SetMinSize(int A) { FMinSize = std::max(1, A); }
  // The control it resizes, nil when none sits before it.
  TControl* ControleRedimensionne() const;

  TNotifyEvent OnMoved;

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

protected:
  // After the alignment changed: the cursor follows it.
  void RequestAlign() override;
  void Paint() override;

private:
  bool Vertical() const { return GetAlign() == alLeft || GetAlign() == alRight; }
  TResizeStyle FResizeStyle = rsPattern;
  int FMinSize = 30;
  bool FGlisse = false;
  TPoint FDepart{};  // screen
  int FTailleDepart = 0;
};

VN_ENUMERATION(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer);
VN_ENUMERATION(TBevelStyle, bsLowered, bsRaised);

// A drawn frame or line, etched in the button shadow and highlight colours.
class TBevel : public TGraphicControl
{
  VN_CLASSE(TBevel, TGraphicControl)
public:
  explicit TBevel(TComponent* AOwner = nullptr) : TGraphicControl(AOwner) { SetBounds(0, 0, 50, 50); }
  TBevelShape GetShape() const { return FShape; }
  void SetShape(TBevelShape A)
  {
    FShape = A;
    Invalidate();
  }
  TBevelStyle GetStyle() const { return FStyle; }
  void SetStyle(TBevelStyle A)
  {
    FStyle = A;
    Invalidate();
  }
  bool PrendSouris(TPoint) const override { return false; }

protected:
  void Paint() override;

private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};

class TPaintBox : public TGraphicControl
{
  VN_CLASSE(TPaintBox, TGraphicControl)
public:
  explicit TPaintBox(TComponent* AOwner = nullptr) : TGraphicControl(AOwner) { SetBounds(0, 0, 105, 105); }
  TNotifyEvent OnPaint;

protected:
  void Paint() override
  {
    if (OnPaint)
      OnPaint(this);
  }
};

// Divides lengths by weights, the remainder going to the first ones (no pixel lost).
std::vector<int> RepartirTailles(const std::vector<TCellItem>& ACellules, int ATotal, const std::vector<int>& ATaillesAuto);
