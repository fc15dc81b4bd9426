/*
 * Implements a timer component, bevelled panels with flow and grid layout, a draggable splitter
 * and a decorative bevel. The timer receives WM_TIMER through a window created on first need, and
 * a shared map leads from that window's handle back to the object. Panels narrow one rectangle
 * through bevels and border, while their AlignControls overrides place the children. The grid's
 * layout pass stores column widths, row heights and an origin, which cell lookups read afterwards.
 * The splitter keeps its drag state from button press to release and finds the neighbour to resize
 * from the current bounds.
 */
#include "Plateforme/Vcl/ExtCtrls.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
// Leads from a window handle to its timer, since the window procedure is a captureless lambda and
// has no object pointer. Armer adds entries; BeforeDestruction removes them, so that no entry
// outlives its timer.
std::unordered_map<HWND, TTimer*> GTimers;

// Narrows r in place by one pixel per side for each unit of width, so the caller goes on drawing
// inside the bevel. bvSpace takes the room without drawing: with width 2, 0,0,185,41 becomes
// 2,2,183,39. bvNone takes no room at all.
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
  // Setting the same value again must not reach Armer, which would restart the running interval.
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
  // There is no equality test here, so assigning a handler restarts the interval. An empty handler
  // stops the timer, because Armer then returns after KillTimer.
  OnTimer = A;
  Armer();
}

// Brings the system timer in line with the three properties. It first stops what is running, then
// starts again only if the timer is enabled, the interval is non-zero and a handler exists. The
// window survives a stop and is reused at the next start.
void TTimer::Armer()
{
  if (FFenetre && IsWindow(FFenetre))
    KillTimer(FFenetre, 1);
  if (!FEnabled || FInterval == 0 || !OnTimer)
    return;
  if (!FFenetre || !IsWindow(FFenetre)) {
    // The old window is gone, but its handle is still a key. Windows can give that value to
    // another window, so the entry goes before a new one is made.
    if (FFenetre)
      GTimers.erase(FFenetre);
    TCreationFenetre c;
    c.NomClasse = "TTimer";
    c.Procedure = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_TIMER) {
        auto it = GTimers.find(h);
        // KillTimer does not remove a WM_TIMER already in the queue, so a tick can arrive after
        // the timer was disabled or its handler cleared. Hence the state is checked again here.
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
    // The entry goes before the window, so a message handled during DestroyWindow no longer finds
    // this timer. Destroying the window also ends its system timer.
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
    // The bevels take part in AdjustClientRect, so a change moves the children as well as the
    // drawing.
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
  // A bevel counts unless it is bvNone, so bvSpace reserves room too. With width 2 and both bevels
  // present, children lose 4 pixels on each side.
  int b = (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0);
  ARect.Inflate(-b, -b);
}

void TCustomPanel::Paint()
{
  TCanvas& c = Canvas();
  TRect r = GetClientRect();
  Biseau(c, r, FBevelOuter, FBevelWidth);
  // The border width is the gap between the two bevels. The caption later uses what remains of r
  // inside the inner one, so this order matters.
  r.Inflate(-GetBorderWidth(), -GetBorderWidth());
  Biseau(c, r, FBevelInner, FBevelWidth);
  if (FShowCaption && !GetCaption().empty()) {
    // A clear brush lets the text be drawn without filling the background behind it.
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

// Lays out the visible children in order along rows or columns. x and y always advance as if from
// the top left; the inverse styles only mirror the result. With W = 100 and two controls 30 wide,
// right to left gives px = 70, then 40.
void TFlowPanel::AlignControls(TControl* AControl, TRect& R)
{
  // Relies on the enumeration order: the styles that fill rows must come up to
  // fsRightLeftBottomTop, those that fill columns after it.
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
    // The slot includes the margins, but the control keeps its own size inside it.
    int w = c->GetWidth() + ml + mr, h = c->GetHeight() + mt + mb;
    if (LHorizontal) {
      // With W = 100, widths 60 and 50 make 110, so the second control starts a new row below the
      // tallest of the first. The x > 0 test keeps a control wider than the panel from wrapping
      // off a row that is still empty.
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

// Shares ATotal among columns or rows. Absolute and automatic sizes are taken first, and
// percentages act as weights on the rest, so they need not add up to 100. For a total of 100, one
// absolute 30 and three equal percentages, the remainder 70 gives 23, 23 and 24.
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
  // When fixed sizes already exceed the total, percentage cells get 0 rather than a negative size,
  // and the sum stays larger than ATotal.
  LReste = std::max(0, LReste);
  int LDonne = 0;
  // The vector's size stands for "no percentage cell". In that case the remainder is left unused:
  // two absolute 40s in 100 leave 20 free.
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

// Keeps at most one placement per control, replacing an earlier one, and raises spans to at least
// 1. The column and row are stored unchecked; ControlCollection leaves out placements that start
// outside the grid.
void TGridPanel::PlacerControle(TControl* AControl, int AColumn, int ARow, int AColumnSpan, int ARowSpan)
{
  if (!AControl)
    return;
  TControlItem LItem{AControl, AColumn, ARow, std::max(1, AColumnSpan), std::max(1, ARowSpan)};
  auto it = std::find_if(FPlacements.begin(), FPlacements.end(), [&](const TControlItem& i) { return i.Control == AControl; });
  if (it != FPlacements.end())
    *it = LItem;
  else
    FPlacements.push_back(LItem);
  Realign();
}

// Computes the cell of each visible child in two passes. The first reserves the cells of explicit
// placements, and the second gives the free ones to the other children. With a single pass, an
// unplaced child that comes early could take a cell that a later child was explicitly given.
std::vector<TControlItem> TGridPanel::ControlCollection() const
{
  const int nc = static_cast<int>(FColonnes.size()), nl = static_cast<int>(FLignes.size());
  std::vector<TControlItem> r;
  if (nc == 0 || nl == 0)
    return r;
  std::vector<bool> LOccupee(static_cast<size_t>(nc * nl), false);
  auto Placement = [&](const TControl* c) -> const TControlItem* {
    for (const TControlItem& i : FPlacements)
      if (i.Control == c)
        return &i;
    return nullptr;
  };
  for (int k = 0; k < ControlCount(); ++k) {
    const TControlItem* p = Placement(Controls(k));
    if (!p || !Controls(k)->GetVisible() || p->Column < 0 || p->Row < 0 || p->Column >= nc || p->Row >= nl)
      continue;
    // Spans are cut at the grid's edge. Explicit placements may overlap, as marking a cell twice
    // has no further effect.
    for (int i = p->Column; i < std::min(nc, p->Column + p->ColumnSpan); ++i)
      for (int j = p->Row; j < std::min(nl, p->Row + p->RowSpan); ++j)
        LOccupee[static_cast<size_t>(j * nc + i)] = true;
  }
  int LLibre = 0;
  for (int k = 0; k < ControlCount(); ++k) {
    TControl* c = Controls(k);
    if (!c->GetVisible())
      continue;
    if (const TControlItem* p = Placement(c)) {
      if (p->Column >= 0 && p->Row >= 0 && p->Column < nc && p->Row < nl)
        r.push_back(*p);
      // A child with an out-of-range placement is left out; it does not fall back to a free cell.
      continue;
    }
    while (LLibre < nc * nl && LOccupee[static_cast<size_t>(LLibre)])
      ++LLibre;
    if (LLibre >= nc * nl)
      continue;  // no cell left: the control keeps its bounds
    // Cells are numbered row by row: with 3 columns, cell 5 is column 2, row 1.
    r.push_back(TControlItem{c, LLibre % nc, LLibre / nc, 1, 1});
    LOccupee[static_cast<size_t>(LLibre)] = true;
  }
  return r;
}

// Matches only the starting cell of an item, so asking for another cell covered by its span
// returns a default item.
TControlItem TGridPanel::ControlItemA(int AColumn, int ARow) const
{
  for (const TControlItem& i : ControlCollection())
    if (i.Column == AColumn && i.Row == ARow)
      return i;
  return {};
}

// Gives -1, -1 for a control without a cell, which includes hidden children and those the full
// grid could not take.
TPoint TGridPanel::CelluleDe(const TControl* AControl) const
{
  for (const TControlItem& i : ControlCollection())
    if (i.Control == AControl)
      return {i.Column, i.Row};
  return {-1, -1};
}

// Reads the sizes stored by the last AlignControls, so it gives an empty rectangle before the
// first layout or for an index outside the grid. Spans are not considered. With origin 5 and
// widths 50, 30, 20, column 2 starts at 85.
TRect TGridPanel::CellRect(int AColumn, int ARow) const
{
  if (AColumn < 0 || ARow < 0 || static_cast<size_t>(AColumn) >= FLargeurs.size() || static_cast<size_t>(ARow) >= FHauteurs.size())
    return {};
  int x = FOrigineCellules.X, y = FOrigineCellules.Y;
  for (int i = 0; i < AColumn; ++i)
    x += FLargeurs[static_cast<size_t>(i)];
  for (int j = 0; j < ARow; ++j)
    y += FHauteurs[static_cast<size_t>(j)];
  return Bounds(x, y, FLargeurs[static_cast<size_t>(AColumn)], FHauteurs[static_cast<size_t>(ARow)]);
}

void TGridPanel::AlignControls(TControl*, TRect& R)
{
  // A placement lasts only while the panel contains its control. One recorded before the control
  // joins the panel is dropped if a layout comes in between.
  std::erase_if(FPlacements, [this](const TControlItem& i) { return !ContainsControl(i.Control); });
  const size_t nc = FColonnes.size(), nl = FLignes.size();
  // Cleared before the early return, so CellRect does not answer from an earlier layout when the
  // grid has no columns or rows.
  FLargeurs.clear();
  FHauteurs.clear();
  if (nc == 0 || nl == 0)
    return;
  const std::vector<TControlItem> LItems = ControlCollection();
  // Only a control in a single column (row) gives an automatic cell its size.
  std::vector<int> LAutoC(nc, 0), LAutoL(nl, 0);
  for (const TControlItem& i : LItems) {
    if (i.ColumnSpan == 1)
      LAutoC[static_cast<size_t>(i.Column)] = std::max(LAutoC[static_cast<size_t>(i.Column)], i.Control->GetWidth());
    if (i.RowSpan == 1)
      LAutoL[static_cast<size_t>(i.Row)] = std::max(LAutoL[static_cast<size_t>(i.Row)], i.Control->GetHeight());
  }
  FLargeurs = RepartirTailles(FColonnes, R.Width(), LAutoC);
  FHauteurs = RepartirTailles(FLignes, R.Height(), LAutoL);
  // Must be set, like both size vectors, before the loop below calls CellRect.
  FOrigineCellules = TPoint{R.Left, R.Top};
  for (const TControlItem& i : LItems) {
    TControl* c = i.Control;
    TRect LCellule = CellRect(i.Column, i.Row);
    // CellRect already covers the first column, so the span adds from the next one. With widths 50
    // and 30, a span of 2 from column 0 is 80 wide.
    for (int k = i.Column + 1; k < std::min(static_cast<int>(nc), i.Column + i.ColumnSpan); ++k)
      LCellule.Right += FLargeurs[static_cast<size_t>(k)];
    for (int k = i.Row + 1; k < std::min(static_cast<int>(nl), i.Row + i.RowSpan); ++k)
      LCellule.Bottom += FHauteurs[static_cast<size_t>(k)];
    if (c->GetAlignWithMargins()) {
      LCellule.Left += c->Margins().GetLeft();
      LCellule.Top += c->Margins().GetTop();
      LCellule.Right -= c->Margins().GetRight();
      LCellule.Bottom -= c->Margins().GetBottom();
    }
    const int w = c->GetWidth(), h = c->GetHeight();
    // The alignment applies within the cell, not the whole panel. In a direction that is not
    // stretched, the control keeps its current size.
    switch (c->GetAlign()) {
      case alClient: c->SetBoundsParAlignement(LCellule); break;
      case alLeft: c->SetBoundsParAlignement(Bounds(LCellule.Left, LCellule.Top, w, LCellule.Height())); break;
      case alRight: c->SetBoundsParAlignement(Bounds(LCellule.Right - w, LCellule.Top, w, LCellule.Height())); break;
      case alTop: c->SetBoundsParAlignement(Bounds(LCellule.Left, LCellule.Top, LCellule.Width(), h)); break;
      case alBottom: c->SetBoundsParAlignement(Bounds(LCellule.Left, LCellule.Bottom - h, LCellule.Width(), h)); break;
      default:
        // Centred in its cell, as the grid's default anchoring places a control.
        c->SetBoundsParAlignement(Bounds(LCellule.Left + (LCellule.Width() - w) / 2, LCellule.Top + (LCellule.Height() - h) / 2, w, h));
    }
  }
}

// ---- Splitter and bevel --------------------------------------------------------------------

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner)
{
  SetBounds(0, 0, 3, 100);
  SetAlign(alLeft);
}

void TSplitter::RequestAlign()
{
  TGraphicControl::RequestAlign();
  // The cursor depends on the alignment, so it is chosen again whenever alignment is requested.
  SetCursor(GetAlign() == alTop || GetAlign() == alBottom ? crVSplit : crHSplit);
}

// Searches by geometry at each call rather than keeping a pointer. An alLeft splitter at 120 finds
// a visible alLeft sibling whose right edge is exactly 120. If nothing touches, the result is null
// and the mouse handlers do not resize.
TControl* TSplitter::ControleRedimensionne() const
{
  TWinControl* p = GetParent();
  if (!p || GetAlign() == alNone || GetAlign() == alClient || GetAlign() == alCustom)
    return nullptr;
  // The nearest control aligned on the same side whose edge touches the splitter.
  for (int i = 0; i < p->ControlCount(); ++i) {
    TControl* c = p->Controls(i);
    if (c == this || !c->GetVisible() || c->GetAlign() != GetAlign())
      continue;
    const TRect b = c->BoundsRect();
    const bool LTouche = (GetAlign() == alLeft && b.Right == GetLeft()) || (GetAlign() == alRight && b.Left == GetLeft() + GetWidth()) ||
      (GetAlign() == alTop && b.Bottom == GetTop()) || (GetAlign() == alBottom && b.Top == GetTop() + GetHeight());
    if (LTouche)
      return c;
  }
  return nullptr;
}

void TSplitter::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TGraphicControl::MouseDown(AButton, AShift, X, Y);
  TControl* c = ControleRedimensionne();
  if (AButton != mbLeft || !c)
    return;
  FGlisse = true;
  // The splitter moves along with the edge it drags, so client coordinates would shift under the
  // mouse. Screen coordinates give a fixed starting point.
  FDepart = ClientToScreen(TPoint{X, Y});
  FTailleDepart = Vertical() ? c->GetWidth() : c->GetHeight();
}

void TSplitter::MouseMove(TShiftState AShift, int X, int Y)
{
  TGraphicControl::MouseMove(AShift, X, Y);
  TControl* c = FGlisse ? ControleRedimensionne() : nullptr;
  if (!c || FResizeStyle == rsNone)
    return;
  const TPoint LEcran = ClientToScreen(TPoint{X, Y});
  // The distance is measured from the start of the drag and added to the starting size, so limited
  // or skipped moves do not build up an error.
  int d = Vertical() ? LEcran.X - FDepart.X : LEcran.Y - FDepart.Y;
  if (GetAlign() == alRight || GetAlign() == alBottom)
    d = -d;
  // What is left of the parent for its other controls stays at least MinSize too.
  const int LParent = Vertical() ? GetParent()->ClientWidth() : GetParent()->ClientHeight();
  const int LAutres = LParent - FTailleDepart - (Vertical() ? GetWidth() : GetHeight());
  // With a parent of 400, a starting size of 100, a splitter of 3 and FMinSize 30, LAutres is 297
  // and the upper limit 367. The inner max keeps that limit from falling below FMinSize, since
  // std::clamp requires ordered bounds.
  const int LTaille = std::clamp(FTailleDepart + d, FMinSize, std::max(FMinSize, FTailleDepart + LAutres - FMinSize));
  if (Vertical())
    c->SetWidth(LTaille);
  else
    c->SetHeight(LTaille);
}

void TSplitter::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TGraphicControl::MouseUp(AButton, AShift, X, Y);
  if (!FGlisse)
    return;
  // Cleared before the event, so a handler that causes further mouse moves no longer resizes.
  // OnMoved also fires under rsNone, where MouseMove changed nothing.
  FGlisse = false;
  if (OnMoved)
    OnMoved(this);
}

void TSplitter::Paint()
{
  TCanvas& c = Canvas();
  c.Brush().SetStyle(bsSolid);
  // Filling with the parent's colour makes the splitter blend into its background.
  c.Brush().SetColor(GetParent() ? GetParent()->GetColor() : clBtnFace);
  c.FillRect(GetClientRect());
}

void TBevel::Paint()
{
  TCanvas& c = Canvas();
  // Lowered puts the shadow first and the highlight second; any other style swaps them, which
  // reverses the apparent relief.
  const TColor LHaut = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor LBas = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
  const int w = GetWidth(), h = GetHeight();
  auto Ligne = [&](TColor ACouleur, int x1, int y1, int x2, int y2) {
    c.Pen().SetColor(ACouleur);
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  };
  // An etched line: the first colour on the near pixel, the second beside it.
  switch (FShape) {
    case bsTopLine:
      Ligne(LHaut, 0, 0, w, 0);
      Ligne(LBas, 0, 1, w, 1);
      break;
    case bsBottomLine:
      // Both lines must fit inside the control: for a height of 50 they lie on rows 48 and 49.
      Ligne(LHaut, 0, h - 2, w, h - 2);
      Ligne(LBas, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      Ligne(LHaut, 0, 0, 0, h);
      Ligne(LBas, 1, 0, 1, h);
      break;
    case bsRightLine:
      Ligne(LHaut, w - 2, 0, w - 2, h);
      Ligne(LBas, w - 1, 0, w - 1, h);
      break;
    case bsBox: {
      TRect r = GetClientRect();
      DessinerCadre3D(c, r, LHaut, LBas);
      break;
    }
    case bsFrame: {
      // Two single-colour frames, one pixel apart diagonally, form an etched groove. The second is
      // drawn last and covers the first where they cross.
      TRect r = Rect(0, 0, w - 1, h - 1);
      DessinerCadre3D(c, r, LHaut, LHaut);
      r = Rect(1, 1, w, h);
      DessinerCadre3D(c, r, LBas, LBas);
      break;
    }
    case bsSpacer: break;
  }
}
