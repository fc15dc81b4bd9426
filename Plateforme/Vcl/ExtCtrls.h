#pragma once
// Timers, panels, flow and grid panels, paint boxes.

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

// Places its children in cells, in the order of the children (row by row), each cell taking
// an absolute size, a share of what is left, or its control's size.
class TGridPanel : public TCustomPanel
{
  VN_CLASSE(TGridPanel, TCustomPanel)
public:
  explicit TGridPanel(TComponent* AOwner = nullptr);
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
  // Cell of a control: column, row (-1, -1 when outside the grid).
  TPoint CelluleDe(const TControl* AControl) const;

protected:
  void AlignControls(TControl* AControl, TRect& ARect) override;

private:
  std::vector<TCellItem> FColonnes{{}, {}}, FLignes{{}, {}};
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
