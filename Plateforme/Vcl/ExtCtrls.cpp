#include "Plateforme/Vcl/ExtCtrls.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
std::unordered_map<HWND, TTimer*> GTimers;

void Biseau(TCanvas& c, TRect& r, TBevelCut ACoupe, int ALargeur)
{
  if (ACoupe == bvNone)
    return;
  for (int i = 0; i < ALargeur; ++i) {
    if (ACoupe != bvSpace)
      DessinerCadre3D(c, r, ACoupe == bvRaised ? clBtnHighlight : clBtnShadow, ACoupe == bvRaised ? clBtnShadow : clBtnHighlight);
    r.Inflate(-1, -1);
  }
}
}  // namespace

void TTimer::SetEnabled(bool A)
{
  if (A == FEnabled)
    return;
  FEnabled = A;
  Armer();
}

void TTimer::SetInterval(uint32_t A)
{
  if (A == FInterval)
    return;
  FInterval = A;
  Armer();
}

void TTimer::SetOnTimer(TNotifyEvent A)
{
  OnTimer = A;
  Armer();
}

void TTimer::Armer()
{
  if (FFenetre && IsWindow(FFenetre))
    KillTimer(FFenetre, 1);
  if (!FEnabled || FInterval == 0 || !OnTimer)
    return;
  if (!FFenetre || !IsWindow(FFenetre)) {
    if (FFenetre)
      GTimers.erase(FFenetre);
    TCreationFenetre c;
    c.NomClasse = "TTimer";
    c.Procedure = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_TIMER) {
        auto it = GTimers.find(h);
        if (it != GTimers.end() && it->second->OnTimer && it->second->GetEnabled())
          it->second->OnTimer(it->second);
        return 0;
      }
      return DefWindowProc(h, m, w, l);
    };
    FFenetre = CreerFenetre(c);
    GTimers[FFenetre] = this;
  }
  SetTimer(FFenetre, 1, FInterval);
}

void TTimer::BeforeDestruction()
{
  if (FFenetre) {
    GTimers.erase(FFenetre);
    if (IsWindow(FFenetre))
      DestroyWindow(FFenetre);
    FFenetre = 0;
  }
  TComponent::BeforeDestruction();
}

// ---- Panels -------------------------------------------------------------------------------

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
  SetBounds(0, 0, 185, 41);
  SetParentColor(false);
  SetColor(clBtnFace);
}

void TCustomPanel::SetBevelOuter(TBevelCut A)
{
  if (A != FBevelOuter) {
    FBevelOuter = A;
    Realign();
    Invalidate();
  }
}
void TCustomPanel::SetBevelInner(TBevelCut A)
{
  if (A != FBevelInner) {
    FBevelInner = A;
    Realign();
    Invalidate();
  }
}
void TCustomPanel::SetBevelWidth(int A)
{
  if (A != FBevelWidth) {
    FBevelWidth = A;
    Realign();
    Invalidate();
  }
}

void TCustomPanel::AdjustClientRect(TRect& ARect) const
{
  TCustomControl::AdjustClientRect(ARect);
  int b = (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0);
  ARect.Inflate(-b, -b);
}

void TCustomPanel::Paint()
{
  TCanvas& c = Canvas();
  TRect r = GetClientRect();
  Biseau(c, r, FBevelOuter, FBevelWidth);
  r.Inflate(-GetBorderWidth(), -GetBorderWidth());
  Biseau(c, r, FBevelInner, FBevelWidth);
  if (FShowCaption && !GetCaption().empty()) {
    c.Brush().SetStyle(bsClear);
    if (!EnabledEffectif())
      c.Font().SetColor(clGrayText);
    uint32_t f = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS |
      (FAlignment == taCenter           ? DT_CENTER
         : FAlignment == taRightJustify ? DT_RIGHT
                                        : DT_LEFT);
    c.DrawText(GetCaption(), r, f);
  }
  TCustomControl::Paint();
}

void TFlowPanel::AlignControls(TControl* AControl, TRect& R)
{
  bool LHorizontal = FFlowStyle <= fsRightLeftBottomTop;
  bool LInverseX = FFlowStyle == fsRightLeftTopBottom || FFlowStyle == fsRightLeftBottomTop || FFlowStyle == fsTopBottomRightLeft ||
    FFlowStyle == fsBottomTopRightLeft;
  bool LInverseY = FFlowStyle == fsLeftRightBottomTop || FFlowStyle == fsRightLeftBottomTop || FFlowStyle == fsBottomTopLeftRight ||
    FFlowStyle == fsBottomTopRightLeft;
  int x = 0, y = 0, LLigne = 0;
  int W = R.Width(), H = R.Height();
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->GetVisible())
      continue;
    int ml = c->GetAlignWithMargins() ? c->Margins().GetLeft() : 0, mt = c->GetAlignWithMargins() ? c->Margins().GetTop() : 0;
    int mr = c->GetAlignWithMargins() ? c->Margins().GetRight() : 0, mb = c->GetAlignWithMargins() ? c->Margins().GetBottom() : 0;
    int w = c->GetWidth() + ml + mr, h = c->GetHeight() + mt + mb;
    if (LHorizontal) {
      if (FAutoWrap && x > 0 && x + w > W) {
        x = 0;
        y += LLigne;
        LLigne = 0;
      }
      int px = LInverseX ? W - x - w : x, py = LInverseY ? H - y - h : y;
      c->SetBoundsParAlignement(Bounds(R.Left + px + ml, R.Top + py + mt, c->GetWidth(), c->GetHeight()));
      x += w;
      LLigne = std::max(LLigne, h);
    } else {
      if (FAutoWrap && y > 0 && y + h > H) {
        y = 0;
        x += LLigne;
        LLigne = 0;
      }
      int px = LInverseX ? W - x - w : x, py = LInverseY ? H - y - h : y;
      c->SetBoundsParAlignement(Bounds(R.Left + px + ml, R.Top + py + mt, c->GetWidth(), c->GetHeight()));
      y += h;
      LLigne = std::max(LLigne, w);
    }
  }
}

std::vector<int> RepartirTailles(const std::vector<TCellItem>& ACellules, int ATotal, const std::vector<int>& ATaillesAuto)
{
  std::vector<int> r(ACellules.size(), 0);
  int LReste = ATotal;
  double LPourcents = 0;
  for (size_t i = 0; i < ACellules.size(); ++i) {
    if (ACellules[i].SizeStyle == ssAbsolute)
      r[i] = static_cast<int>(ACellules[i].Value);
    else if (ACellules[i].SizeStyle == ssAuto)
      r[i] = i < ATaillesAuto.size() ? ATaillesAuto[i] : 0;
    else
      LPourcents += ACellules[i].Value;
    if (ACellules[i].SizeStyle != ssPercent)
      LReste -= r[i];
  }
  LReste = std::max(0, LReste);
  int LDonne = 0;
  size_t LDernier = ACellules.size();
  for (size_t i = 0; i < ACellules.size(); ++i)
    if (ACellules[i].SizeStyle == ssPercent && LPourcents > 0) {
      r[i] = static_cast<int>(std::floor(LReste * ACellules[i].Value / LPourcents));
      LDonne += r[i];
      LDernier = i;
    }
  // The rounding remainder goes to the last share, so the cells fill the panel exactly.
  if (LDernier < r.size())
    r[LDernier] += LReste - LDonne;
  return r;
}

TGridPanel::TGridPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}

TPoint TGridPanel::CelluleDe(const TControl* AControl) const
{
  int k = 0;
  size_t nc = std::max<size_t>(1, FColonnes.size());
  for (int i = 0; i < ControlCount(); ++i) {
    if (!Controls(i)->GetVisible())
      continue;
    if (Controls(i) == AControl) {
      int col = static_cast<int>(static_cast<size_t>(k) % nc), row = static_cast<int>(static_cast<size_t>(k) / nc);
      if (row >= static_cast<int>(FLignes.size()))
        return {-1, -1};
      return {col, row};
    }
    ++k;
  }
  return {-1, -1};
}

void TGridPanel::AlignControls(TControl*, TRect& R)
{
  size_t nc = FColonnes.size(), nl = FLignes.size();
  if (nc == 0 || nl == 0)
    return;
  std::vector<TControl*> LVisibles;
  for (int i = 0; i < ControlCount(); ++i)
    if (Controls(i)->GetVisible())
      LVisibles.push_back(Controls(i));
  std::vector<int> LAutoC(nc, 0), LAutoL(nl, 0);
  for (size_t k = 0; k < LVisibles.size() && k < nc * nl; ++k) {
    LAutoC[k % nc] = std::max(LAutoC[k % nc], LVisibles[k]->GetWidth());
    LAutoL[k / nc] = std::max(LAutoL[k / nc], LVisibles[k]->GetHeight());
  }
  std::vector<int> w = RepartirTailles(FColonnes, R.Width(), LAutoC), h = RepartirTailles(FLignes, R.Height(), LAutoL);
  for (size_t k = 0; k < LVisibles.size(); ++k) {
    TControl* c = LVisibles[k];
    if (k >= nc * nl)
      continue;  // no cell left: the control keeps its bounds
    size_t col = k % nc, row = k / nc;
    int x = R.Left, y = R.Top;
    for (size_t i = 0; i < col; ++i)
      x += w[i];
    for (size_t i = 0; i < row; ++i)
      y += h[i];
    TRect LCellule = Bounds(x, y, w[col], h[row]);
    if (c->GetAlign() == alClient) {
      c->SetBoundsParAlignement(LCellule);
    } else {
      // Centred in its cell, as the grid's default anchoring places a control.
      c->SetBoundsParAlignement(Bounds(x + (w[col] - c->GetWidth()) / 2, y + (h[row] - c->GetHeight()) / 2, c->GetWidth(), c->GetHeight()));
    }
  }
}
