/*
 * Keeps a tree of visual controls whose property changes travel as messages: a setter stores the
 * value, Perform runs WndProc at once, and containers pass fonts, colours and hints down to the
 * children that inherit them. Layout goes through Realign, which cuts strips off the client
 * rectangle and then moves anchored controls from distances remembered outside layout. Painting
 * walks the child list from back to front, mouse lookup from front to back. Controls draw in the
 * window of their top-level form, so invalidation and focus need a form above them. Drags share
 * one static state, which event handlers may end at any moment.
 */
#include "Plateforme/Vcl/Controls.h"

#include <algorithm>
#include <cstdlib>

#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Fenetres/GlisserDeposer.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/Menus.h"

// A control that goes ends the drag it started and stops being its target.
static void GlissementControleDetruit(TControl* AControl);

namespace
{
// Modifier keys now held down, as NoterEtatTouche last recorded them; ShiftDepuisSouris starts
// from this set too.
TShiftState GTouches;
}

TShiftState EtatTouches() { return GTouches; }

// Tracks Shift, Ctrl and Alt alone; another key leaves the set untouched. Each press needs its
// matching release to be recorded, or the modifier stays set for later events.
void NoterEtatTouche(WPARAM ATouche, bool AEnfoncee)
{
  TShiftStateElement e;
  switch (ATouche) {
    case VK_SHIFT: e = ssShift; break;
    case VK_CONTROL: e = ssCtrl; break;
    case VK_MENU: e = ssAlt; break;
    default: return;
  }
  if (AEnfoncee)
    GTouches.Inclure(e);
  else
    GTouches.Exclure(e);
}

// Shift and Ctrl come from the mouse message itself, so the recorded ones are dropped first. Alt
// has no bit in that mask and is therefore kept from GTouches.
TShiftState ShiftDepuisSouris(WPARAM ATouches)
{
  TShiftState s = GTouches;
  s.Exclure(ssShift).Exclure(ssCtrl);
  if (ATouches & MK_SHIFT)
    s.Inclure(ssShift);
  if (ATouches & MK_CONTROL)
    s.Inclure(ssCtrl);
  if (ATouches & MK_LBUTTON)
    s.Inclure(ssLeft);
  if (ATouches & MK_RBUTTON)
    s.Inclure(ssRight);
  if (ATouches & MK_MBUTTON)
    s.Inclure(ssMiddle);
  return s;
}

// Draws left and top in AHaut, then right and bottom in ABas, as one continuous path. The right
// and bottom edges of a rectangle lie outside it, hence the - 1: for (0, 0, 10, 10) the path is
// (0, 9), (0, 0), (9, 0), then (9, 9) and (-1, 9).
void DessinerCadre3D(TCanvas& c, const TRect& r, TColor AHaut, TColor ABas)
{
  c.Pen().SetColor(AHaut);
  c.MoveTo(r.Left, r.Bottom - 1);
  c.LineTo(r.Left, r.Top);
  c.LineTo(r.Right - 1, r.Top);
  c.Pen().SetColor(ABas);
  c.LineTo(r.Right - 1, r.Bottom - 1);
  c.LineTo(r.Left - 1, r.Bottom - 1);
}

// A hint may hold two texts split by the first bar: "Save|Saves the file" gives "Save" here and
// "Saves the file" from GetLongHint. Without a bar, both return the whole text.
std::string GetShortHint(const std::string& AHint)
{
  size_t p = AHint.find('|');
  return p == std::string::npos ? AHint : AHint.substr(0, p);
}

std::string GetLongHint(const std::string& AHint)
{
  size_t p = AHint.find('|');
  return p == std::string::npos ? AHint : AHint.substr(p + 1);
}

// The callback runs once, after the four sides are stored, so the layout it triggers never sees a
// half-changed set. Equal values trigger nothing.
void TMarges::Definir(int ALeft, int ATop, int ARight, int ABottom)
{
  if (ALeft == FLeft && ATop == FTop && ARight == FRight && ABottom == FBottom)
    return;
  FLeft = ALeft;
  FTop = ATop;
  FRight = ARight;
  FBottom = ABottom;
  if (FChangement)
    FChangement();
}

// Scales the sides by M / D in a single Definir call, so the owner is told at most once. At 144 /
// 96, a margin of 8 becomes 12.
void TMarges::Echelonner(int M, int D) { Definir(MulDiv(FLeft, M, D), MulDiv(FTop, M, D), MulDiv(FRight, M, D), MulDiv(FBottom, M, D)); }

// ---- TControl -----------------------------------------------------------------------------

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FMargins(3, [this] {
        // Margins count in the parent's layout only while FAlignWithMargins is set, so a change at
        // other times needs no new layout.
        if (FAlignWithMargins && FParent)
          FParent->Realign();
      })
{}

TControl::~TControl() = default;

// Cuts the links from outside in order: the drag forgets this control, the action drops it as a
// client, and the parent lets go of it last. Leaving one of them out would leave a pointer to a
// destroyed control.
void TControl::BeforeDestruction()
{
  GlissementControleDetruit(this);
  if (FAction) {
    FAction->RetirerClient(this);
    FAction = nullptr;
  }
  TComponent::BeforeDestruction();
  SetParent(nullptr);
}

// The popup menu is a weak reference; it is cleared when that menu is removed, so that no later
// use reaches a freed object.
void TControl::Notification(TComponent* AComponent, TOperation AOperation)
{
  TComponent::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FPopupMenu)
    FPopupMenu = nullptr;
}

// Climbs from this control itself to the first form that has no parent. Returns null when the
// chain ends without one, as for a control not yet placed, so callers must test the result.
TCustomForm* TControl::ParentForm() const
{
  const TControl* c = this;
  while (c) {
    // A form placed inside another control is one of its controls.
    if (auto* f = dynamic_cast<const TCustomForm*>(c); f && !f->FParent)
      return const_cast<TCustomForm*>(f);
    c = c->FParent;
  }
  return nullptr;
}

// Moves the control between parents; null takes it out of the tree. InsertControl and
// RemoveControl do the list work, while this method adds the repainting, the inherited attributes
// and the anchor reference.
void TControl::SetParent(TWinControl* AParent)
{
  if (AParent == FParent)
    return;
  if (AParent == this)
    throw EInvalidOperation(Controls_RS_PropreParent.Texte());
  if (FParent) {
    // Must come before the removal: Invalidate finds the window through FParent, and the place
    // left behind would otherwise not be redrawn.
    Invalidate();
    FParent->RemoveControl(this);
  }
  if (AParent) {
    AParent->InsertControl(this);
    // Inherited attributes are fetched only now, because their handlers read them from the new
    // FParent.
    if (FParentFont)
      Perform(CM_PARENTFONTCHANGED);
    if (FParentColor)
      Perform(CM_PARENTCOLORCHANGED);
    if (FParentShowHint)
      Perform(CM_PARENTSHOWHINTCHANGED);
    // The anchor distances refer to the old parent's size, so they are taken again before a layout
    // can use them.
    MemoriserAncrage();
    // While the parent's alignment is disabled, an aligned control still leaves a request for
    // later; an unaligned one leaves none.
    if (FAlign != alNone || FParent->FAlignDesactive == 0)
      FParent->Realign();
    Invalidate();
  }
}

void TControl::SetConstraints(const TSizeConstraints& A)
{
  if (A == FConstraints)
    return;
  FConstraints = A;
  DoConstraintsChange();
  // The current bounds are passed through SetBounds again so that the new limits apply at once.
  SetBounds(FLeft, FTop, FWidth, FHeight);
}

// Limits the size, stores the bounds, repaints both places and tells the parent. The parent's
// layout calls it as well, and FAlignementEnCours tells the two uses apart.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  if (FConstraints.MaxWidth > 0)
    AWidth = std::min(AWidth, FConstraints.MaxWidth);
  if (FConstraints.MaxHeight > 0)
    AHeight = std::min(AHeight, FConstraints.MaxHeight);
  // Minimums are applied after maximums and so win a conflict: with MaxWidth 100 and MinWidth 120,
  // a width of 150 becomes 100, then 120. A negative size becomes 0.
  AWidth = std::max({AWidth, 0, FConstraints.MinWidth});
  AHeight = std::max({AHeight, 0, FConstraints.MinHeight});
  // The explicit size is the one asked for outside the parent's layout. It is recorded before the
  // test for unchanged bounds, so asking for the current size counts too.
  if (!FParent || !FParent->FAlignementEnCours) {
    FExplicitWidth = AWidth;
    FExplicitHeight = AHeight;
  }
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
    return;
  // Called on both sides of the change: here it marks the old area for redrawing, below the new
  // one.
  Invalidate();
  bool LTaille = AWidth != FWidth || AHeight != FHeight;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  Invalidate();
  // During the parent's layout this part is skipped: taking the anchors again would replace the
  // reference the layout works from, and the parent is already placing its children.
  if (FParent && !FParent->FAlignementEnCours) {
    MemoriserAncrage();
    if (FAlign != alNone)
      FParent->Realign();
    else
      FParent->EnfantDeplace(this);
  }
  if (LTaille)
    Resize();
}

void TControl::SetBoundsParAlignement(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }

// Records the parent's client size and the distances to its right and bottom edges. In a parent
// 200 wide, a control at 150 with width 40 gets FAncreDroite = 10; when the parent grows to 300, a
// right anchor alone puts it at 300 - 10 - 40 = 250.
void TControl::MemoriserAncrage()
{
  if (!FParent)
    return;
  TRect LClient = FParent->GetClientRect();
  FAncreLargeurParent = LClient.Width();
  FAncreHauteurParent = LClient.Height();
  FAncreDroite = FAncreLargeurParent - (FLeft + FWidth);
  FAncreBas = FAncreHauteurParent - (FTop + FHeight);
  FAncreLeft = FLeft;
  FAncreTop = FTop;
}

void TControl::Resize()
{
  if (OnResize)
    OnResize(this);
}

// Adds the missing client size to the outer size, which keeps the frame as it is: width 110 with a
// client width of 100, asked for 200, gives 110 + 200 - 100 = 210.
void TControl::SetClientSize(int AWidth, int AHeight)
{
  TRect c = GetClientRect();
  SetBounds(FLeft, FTop, FWidth + AWidth - c.Width(), FHeight + AHeight - c.Height());
}

// Adds up the offsets through the parents. A control without a parent contributes its own Left and
// Top, which ends the recursion.
TPoint TControl::ClientOrigin() const
{
  if (!FParent)
    return {FLeft, FTop};
  TPoint p = FParent->ClientOrigin();
  return {p.X + FLeft, p.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint P) const
{
  TPoint o = ClientOrigin();
  return {P.X + o.X, P.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint P) const
{
  TPoint o = ClientOrigin();
  return {P.X - o.X, P.Y - o.Y};
}

// Stops before the top-level form, so the result is in that form's client coordinates and not on
// the screen: a button at (5, 5) in a panel at (10, 20) gives (15, 25). Invalidate needs exactly
// this.
TPoint TControl::OrigineDansFiche() const
{
  TPoint p;
  const TControl* c = this;
  while (c && !(dynamic_cast<const TCustomForm*>(c) && !c->FParent)) {
    p.X += c->FLeft;
    p.Y += c->FTop;
    c = c->FParent;
  }
  return p;
}

void TControl::SetAlign(TAlign AAlign)
{
  if (AAlign == FAlign)
    return;
  FAlign = AAlign;
  RequestAlign();
}

void TControl::RequestAlign()
{
  if (FParent)
    FParent->Realign();
}

// The distances are taken again so that the next resize of the parent starts from the present
// position, not from one remembered under the old anchors.
void TControl::SetAnchors(TAnchors AAnchors)
{
  if (AAnchors == FAnchors)
    return;
  FAnchors = AAnchors;
  MemoriserAncrage();
}

void TControl::SetAlignWithMargins(bool A)
{
  if (A == FAlignWithMargins)
    return;
  FAlignWithMargins = A;
  if (FParent)
    FParent->Realign();
}

void TControl::SetVisible(bool AVisible)
{
  if (AVisible == FVisible)
    return;
  // Invalidate does nothing for a hidden control. Hiding therefore invalidates before the flag
  // changes, and showing does so after it.
  VisibleChanging();
  if (!AVisible)
    Invalidate();
  FVisible = AVisible;
  Perform(CM_VISIBLECHANGED, AVisible);
  if (AVisible)
    Invalidate();
  // A hidden aligned control takes no space, so its siblings have to be laid out again either way.
  if (FParent)
    FParent->Realign();
}

bool TControl::Showing() const { return FVisible && FParent && FParent->Showing(); }

void TControl::SetEnabled(bool AEnabled)
{
  if (AEnabled == FEnabled)
    return;
  FEnabled = AEnabled;
  Perform(CM_ENABLEDCHANGED);
}

// A control is usable only if every ancestor is enabled too; FEnabled alone holds just its own
// setting.
bool TControl::EnabledEffectif() const
{
  for (const TControl* c = this; c; c = c->FParent)
    if (!c->FEnabled)
      return false;
  return true;
}

// Giving a font directly ends the inheritance from the parent. The flag changes before the
// message, so handlers already see the control as independent.
void TControl::SetFont(const TFont& AFont)
{
  FFont.Assign(AFont);
  FParentFont = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool A)
{
  if (A == FParentFont)
    return;
  FParentFont = A;
  if (A && FParent)
    Perform(CM_PARENTFONTCHANGED);
}

// Copies the parent's font and announces it as the control's own font change, which in a container
// carries the font on to the next level.
void TControl::CMParentFontChanged(TMessage&)
{
  if (!FParentFont || !FParent)
    return;
  FFont.Assign(FParent->FFont);
  Perform(CM_FONTCHANGED);
  // A CM_FONTCHANGED handler that calls SetFont clears the flag. Setting it again keeps the
  // control following its parent.
  FParentFont = true;
}

void TControl::SetColor(TColor AColor)
{
  // The same colour still goes through when it was inherited, because the call must detach the
  // control from its parent's colour.
  if (AColor == FColor && !FParentColor)
    return;
  FColor = AColor;
  FParentColor = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool A)
{
  if (A == FParentColor)
    return;
  FParentColor = A;
  if (A && FParent)
    Perform(CM_PARENTCOLORCHANGED);
}

// Writes FColor directly; SetColor would clear FParentColor and end the inheritance.
void TControl::CMParentColorChanged(TMessage&)
{
  if (!FParentColor || !FParent)
    return;
  FColor = FParent->FColor;
  Perform(CM_COLORCHANGED);
}

void TControl::SetShowHint(bool A)
{
  FShowHint = A;
  FParentShowHint = false;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool A)
{
  if (A == FParentShowHint)
    return;
  FParentShowHint = A;
  if (A && FParent)
    Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::CMParentShowHintChanged(TMessage&)
{
  if (FParentShowHint && FParent)
    FShowHint = FParent->FShowHint;
}

void TControl::SetCursor(TCursor ACursor)
{
  if (ACursor == FCursor)
    return;
  FCursor = ACursor;
  Perform(CM_CURSORCHANGED);
}

void TControl::SetPopupMenu(TPopupMenu* AMenu) { ChangerReference(FPopupMenu, AMenu); }

void TControl::SetText(const std::string& AText)
{
  if (AText == FText)
    return;
  FText = AText;
  Perform(CM_TEXTCHANGED);
}

void TControl::SetAction(TBasicAction* AAction) { TBasicAction::Lier(FAction, AAction, this); }

// Copies the caption, enabling, visibility and hint of the action through the setters, so the
// usual messages follow. An action that is not a TCustomAction has none of these to copy and is
// ignored.
void TControl::ActionModifiee(TBasicAction* AAction)
{
  auto* a = dynamic_cast<TCustomAction*>(AAction);
  if (!a)
    return;
  SetCaption(a->GetCaption());
  SetEnabled(a->GetEnabled());
  SetVisible(a->GetVisible());
  SetHint(a->GetHint());
}

void TControl::ActionLiberee(TBasicAction* AAction)
{
  // The comparison keeps the current link when the action released is not the one now attached.
  if (AAction == FAction)
    FAction = nullptr;
}

// Scales margins, font, resolution and bounds by M / D. TWinControl extends it to padding, border
// and children.
void TControl::ChangeScale(int M, int D)
{
  if (M == D)
    return;
  // Read first, since scaling the margins may make the parent lay out again and move this control
  // before its bounds are scaled.
  TRect LAvant = BoundsRect();
  FMargins.Echelonner(M, D);
  // An inherited font is not scaled here: it is copied from the parent by the message sent at the
  // end, and scaling it as well would be lost work.
  if (!FParentFont)
    FFont.SetHeight(MulDiv(FFont.GetHeight(), M, D));
  FCurrentPPI = MulDiv(FCurrentPPI, M, D);
  FFont.SetPixelsPerInch(FCurrentPPI);
  // Scales the edges and takes the size from their difference, so touching controls stay touching.
  // At 4 / 3, a control from 1 to 2 goes to 1 and 3, width 2, and a neighbour starting at 2 also
  // starts at 3; scaling the width alone would give 1 and a gap.
  SetBounds(MulDiv(LAvant.Left, M, D), MulDiv(LAvant.Top, M, D), MulDiv(LAvant.Right, M, D) - MulDiv(LAvant.Left, M, D),
            MulDiv(LAvant.Bottom, M, D) - MulDiv(LAvant.Top, M, D));
  // Children that take this control's font follow it.
  if (FParentFont && FParent)
    Perform(CM_PARENTFONTCHANGED);
  else
    Perform(CM_FONTCHANGED);
}

// ChangeScale multiplies FCurrentPPI by this same ratio, so the control ends at the new value and
// a second call with it does nothing. Zero and negative values are ignored.
void TControl::ScaleForPPI(int ANouveauPPI)
{
  if (ANouveauPPI > 0)
    ChangeScale(ANouveauPPI, FCurrentPPI);
}

// Calls WndProc directly and returns when the handlers have finished; nothing is queued. The
// result is 0 unless a handler sets it.
LRESULT TControl::Perform(UINT AMessage, WPARAM AW, LPARAM AL)
{
  TMessage m{AMessage, AW, AL, 0};
  WndProc(m);
  return m.Result;
}

// Sends each known message to its virtual handler; others pass through with Result unchanged. An
// override that does not call this version loses these notifications.
void TControl::WndProc(TMessage& AMessage)
{
  switch (AMessage.Msg) {
    case CM_ENABLEDCHANGED: CMEnabledChanged(AMessage); break;
    case CM_VISIBLECHANGED: CMVisibleChanged(AMessage); break;
    case CM_FONTCHANGED: CMFontChanged(AMessage); break;
    case CM_COLORCHANGED: CMColorChanged(AMessage); break;
    case CM_TEXTCHANGED: CMTextChanged(AMessage); break;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(AMessage); break;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(AMessage); break;
    case CM_PARENTSHOWHINTCHANGED: CMParentShowHintChanged(AMessage); break;
    case CM_MOUSEENTER: CMMouseEnter(AMessage); break;
    case CM_MOUSELEAVE: CMMouseLeave(AMessage); break;
    case CM_HINTSHOW: CMHintShow(AMessage); break;
    default: break;
  }
}

void TControl::CMMouseEnter(TMessage&)
{
  if (OnMouseEnter)
    OnMouseEnter(this);
}

void TControl::CMMouseLeave(TMessage&)
{
  if (OnMouseLeave)
    OnMouseLeave(this);
}

// Marks the control's rectangle in its form's window for redrawing. It does nothing while the
// control is hidden, has no parent, or the form has no window yet, so setters may call it early.
void TControl::Invalidate()
{
  if (!FVisible || !FParent)
    return;
  TCustomForm* f = ParentForm();
  if (!f || !f->HandleAllocated())
    return;
  TPoint o = OrigineDansFiche();
  TRect r = Bounds(o.X, o.Y, FWidth, FHeight);
  InvalidateRect(f->Handle(), &r);
}

// Update makes the window paint its pending area before returning, whereas Invalidate alone waits
// for the next paint.
void TControl::Repaint()
{
  Invalidate();
  Update();
}

void TControl::Update()
{
  if (TCustomForm* f = ParentForm(); f && f->HandleAllocated())
    UpdateWindow(f->Handle());
}

// The last entry of FControls is painted last and found first by ControlAtPos. Only the order
// changes; the position and the tab order do not.
void TControl::BringToFront()
{
  if (!FParent)
    return;
  auto& v = FParent->FControls;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  v.push_back(this);
  Invalidate();
}

void TControl::SendToBack()
{
  if (!FParent)
    return;
  auto& v = FParent->FControls;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  v.insert(v.begin(), this);
  // The whole parent is redrawn, since the siblings that were below may now cover this control.
  FParent->Invalidate();
}

// While PeindreSur runs, this is the canvas being painted. Otherwise it is a one-pixel bitmap that
// serves to measure text, and drawing on it shows nowhere.
TCanvas& TControl::Canvas()
{
  if (FCanvasPeinture)
    return *FCanvasPeinture;
  if (!FCanvasMesure)
    FCanvasMesure = std::make_unique<TBitmap>(1, 1);
  // Assigned at each call, because the font may have changed since the bitmap was made.
  FCanvasMesure->Canvas().Font().Assign(FFont);
  return FCanvasMesure->Canvas();
}

// Lends the canvas to the control for the duration of Paint, with its font and colour selected.
// The canvas must already have its origin at the control's top left corner.
void TControl::PeindreSur(TCanvas& ACanvas)
{
  TCanvas* LAvant = FCanvasPeinture;
  FCanvasPeinture = &ACanvas;
  ACanvas.Font().Assign(FFont);
  ACanvas.Brush().SetColor(FColor);
  try {
    Paint();
  } catch (...) {
    // The earlier canvas is put back on failure too; otherwise Canvas() would go on returning one
    // that may no longer exist.
    FCanvasPeinture = LAvant;
    throw;
  }
  FCanvasPeinture = LAvant;
}

void TControl::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (OnMouseDown)
    OnMouseDown(this, AButton, AShift, X, Y);
}

void TControl::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (OnMouseUp)
    OnMouseUp(this, AButton, AShift, X, Y);
}

void TControl::MouseMove(TShiftState AShift, int X, int Y)
{
  if (OnMouseMove)
    OnMouseMove(this, AShift, X, Y);
}

// Returns whether the handler took the wheel; without a handler the answer is false.
bool TControl::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  bool LTraite = false;
  if (OnMouseWheel)
    OnMouseWheel(this, AShift, ADelta, APos, LTraite);
  return LTraite;
}

// A handler equal to the action's own OnExecute does not count as the control's own, so such a
// click goes through ExecuteTarget.
void TControl::Click()
{
  // The action runs unless the control has a handler of its own.
  if (OnClick && (!FAction || !(OnClick == FAction->OnExecute)))
    OnClick(this);
  else if (FAction)
    FAction->ExecuteTarget(this);
  else if (OnClick)
    OnClick(this);
}

void TControl::DblClick()
{
  if (OnDblClick)
    OnDblClick(this);
}

// ---- TWinControl --------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner), FPadding(0, [this] { Realign(); }) { SetColor(clBtnFace); }

void TWinControl::BeforeDestruction()
{
  if (!EnDestruction()) {
    TComponent::BeforeDestruction();
    // Children that nobody owns go with their parent; owned ones are only unparented.
    while (!FControls.empty()) {
      // Neither branch erases the entry here: SetParent(nullptr), called directly or by the
      // child's own BeforeDestruction, removes it through RemoveControl. The loop ends because of
      // that, and reading the last entry afresh each time allows for children that take others
      // with them.
      TControl* c = FControls.back();
      if (c->GetOwner())
        c->SetParent(nullptr);
      else
        c->Free();
    }
  }
  TControl::BeforeDestruction();
}

// Appends the child on top of its siblings and at the end of the tab order, which holds only
// TWinControl children. Both messages are sent once the link is made, with 1 for an insertion.
void TWinControl::InsertControl(TControl* AControl)
{
  if (AControl->FParent)
    AControl->FParent->RemoveControl(AControl);
  FControls.push_back(AControl);
  AControl->FParent = this;
  if (auto* w = dynamic_cast<TWinControl*>(AControl))
    FTabList.push_back(w);
  Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 1);
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(AControl), 1);
}

// Ignores a control that is not a child of this one. CM_CONTROLCHANGE and the form's
// ControleRetire run while the child is still linked, CM_CONTROLLISTCHANGE after it is gone; both
// messages carry 0 for a removal.
void TWinControl::RemoveControl(TControl* AControl)
{
  if (AControl->FParent != this)
    return;
  Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 0);
  if (TCustomForm* f = ParentForm())
    f->ControleRetire(AControl);
  FControls.erase(std::remove(FControls.begin(), FControls.end(), AControl), FControls.end());
  FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), AControl), FTabList.end());
  AControl->FParent = nullptr;
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(AControl), 0);
  // A container being destroyed does not lay out the children it is about to lose.
  if (!EnDestruction())
    Realign();
}

// A control contains itself, which the focus checks rely on: disabling the focused control itself
// also clears the focus. Null gives false.
bool TWinControl::ContainsControl(const TControl* AControl) const
{
  for (const TControl* c = AControl; c; c = c->FParent)
    if (c == this)
      return true;
  return false;
}

// Searches the children from the top down, with the point in this control's client coordinates.
// Hidden children are skipped, and so are disabled ones unless allowed, which lets a sibling
// underneath be found. Returns null when only this control is there.
TControl* TWinControl::ControlAtPos(TPoint APoint, bool AAllowDisabled, bool AProfond) const
{
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* c = *it;
    if (!c->FVisible || (!AAllowDisabled && !c->FEnabled))
      continue;
    // Moves the point into the child's coordinates: (30, 40) over a child at (10, 10) becomes (20,
    // 30). PrendSouris may refuse it there, and the search goes on below.
    TPoint LLocal{APoint.X - c->FLeft, APoint.Y - c->FTop};
    if (!c->BoundsRect().Contains(APoint) || !c->PrendSouris(LLocal))
      continue;
    // A deep search prefers the innermost control and falls back on this child when none of its
    // own children takes the point.
    if (AProfond)
      if (auto* w = dynamic_cast<TWinControl*>(c); w && w->EnfantsSousPoint(LLocal))
        if (TControl* LEnfant = w->ControlAtPos(LLocal, AAllowDisabled, true))
          return LEnfant;
    return c;
  }
  return nullptr;
}

// Calls to disable alignment nest. Only the one that brings the count to 0 lays out, and only if
// something asked for it meanwhile; an extra call has no effect.
void TWinControl::EnableAlign()
{
  if (FAlignDesactive > 0 && --FAlignDesactive == 0 && FRealignDemande)
    Realign();
}

void TWinControl::SetBorderWidth(int A)
{
  A = std::max(0, A);
  if (A == FBorderWidth)
    return;
  FBorderWidth = A;
  Realign();
  Invalidate();
}

// Takes the border and then the padding off the client area, leaving what aligned children share.
// With border 2 and left padding 5, a left edge of 0 becomes 7.
void TWinControl::AdjustClientRect(TRect& ARect) const
{
  ARect.Inflate(-FBorderWidth, -FBorderWidth);
  ARect.Left += FPadding.GetLeft();
  ARect.Top += FPadding.GetTop();
  ARect.Right -= FPadding.GetRight();
  ARect.Bottom -= FPadding.GetBottom();
}

// Runs one layout pass. While alignment is disabled or already running, a call only leaves a note,
// which keeps the moves made by the pass from starting it again.
void TWinControl::Realign()
{
  if (FAlignDesactive > 0 || FAlignementEnCours) {
    FRealignDemande = true;
    return;
  }
  FRealignDemande = false;
  TRect r = GetClientRect();
  AdjustClientRect(r);
  FAlignementEnCours = true;
  try {
    AlignControls(nullptr, r);
  } catch (...) {
    // Without this reset, an exception in the layout would block every later Realign of this
    // control.
    FAlignementEnCours = false;
    throw;
  }
  FAlignementEnCours = false;
}

// Places the aligned children by cutting strips off R, then moves the others by their anchors. In
// 200 x 100, a top strip of 20 and a left one of 50 leave (50, 20, 200, 100) to alClient.
void TWinControl::AlignControls(TControl*, TRect& R)
{
  // Takes the margins off the inside of the strip. As the strip was widened by the same margins,
  // the control keeps its size: height 20 with margins of 3 gets a strip of 26 and stays 20 high.
  auto LPlacer = [](TControl* c, TRect LCible) {
    if (c->FAlignWithMargins) {
      LCible.Left += c->FMargins.GetLeft();
      LCible.Top += c->FMargins.GetTop();
      LCible.Right -= c->FMargins.GetRight();
      LCible.Bottom -= c->FMargins.GetBottom();
    }
    c->SetBoundsParAlignement(LCible);
  };
  auto LMargesH = [](TControl* c) { return c->FAlignWithMargins ? c->FMargins.GetTop() + c->FMargins.GetBottom() : 0; };
  auto LMargesL = [](TControl* c) { return c->FAlignWithMargins ? c->FMargins.GetLeft() + c->FMargins.GetRight() : 0; };

  // The order decides the corners: top and bottom take the full width before left and right share
  // the remaining height. alClient comes last and does not reduce R, so several such controls lie
  // over each other.
  for (TAlign LAlign : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> LListe;
    for (TControl* c : FControls)
      if (c->FAlign == LAlign && c->FVisible)
        LListe.push_back(c);
    // Controls of one side keep the order of their positions (the first is nearest the edge).
    std::stable_sort(LListe.begin(), LListe.end(), [LAlign](TControl* a, TControl* b) {
      switch (LAlign) {
        case alTop: return a->FTop < b->FTop;
        case alBottom: return a->FTop + a->FHeight > b->FTop + b->FHeight;
        case alLeft: return a->FLeft < b->FLeft;
        case alRight: return a->FLeft + a->FWidth > b->FLeft + b->FWidth;
        default: return false;
      }
    });
    for (TControl* c : LListe) {
      int h = c->FHeight + LMargesH(c), w = c->FWidth + LMargesL(c);
      switch (LAlign) {
        case alTop:
          LPlacer(c, Rect(R.Left, R.Top, R.Right, R.Top + h));
          R.Top += h;
          break;
        case alBottom:
          LPlacer(c, Rect(R.Left, R.Bottom - h, R.Right, R.Bottom));
          R.Bottom -= h;
          break;
        case alLeft:
          LPlacer(c, Rect(R.Left, R.Top, R.Left + w, R.Bottom));
          R.Left += w;
          break;
        case alRight:
          LPlacer(c, Rect(R.Right - w, R.Top, R.Right, R.Bottom));
          R.Right -= w;
          break;
        default: LPlacer(c, R); break;
      }
    }
  }

  // Anchors refer to the full client rectangle, as in MemoriserAncrage, and not to what the
  // aligned controls left in R.
  TRect LClient = GetClientRect();
  for (TControl* c : FControls) {
    // With no parent size remembered there is nothing to measure from, so the control stays where
    // it is.
    if (c->FAlign != alNone || (c->FAncreLargeurParent == 0 && c->FAncreHauteurParent == 0))
      continue;
    TAnchors a = c->FAnchors;
    int x = c->FLeft, y = c->FTop, w = c->FWidth, h = c->FHeight;
    int LDeltaW = LClient.Width() - c->FAncreLargeurParent, LDeltaH = LClient.Height() - c->FAncreHauteurParent;
    // Both anchors stretch the control, the right one alone moves it. At left 10 and width 100 in
    // a parent 200 wide, FAncreDroite is 90; at 300 the width becomes 300 - 90 - 10 = 200, or the
    // left edge 110 without akLeft.
    if (a.Contient(akRight)) {
      if (a.Contient(akLeft))
        w = LClient.Width() - c->FAncreDroite - x;
      else
        x = LClient.Width() - c->FAncreDroite - w;
    } else if (!a.Contient(akLeft)) {
      // With neither side anchored, the control moves by half the growth: from left 50, a parent
      // going from 200 to 300 gives 100. Starting from FAncreLeft and not the current position
      // keeps repeated layouts from adding up.
      x = c->FAncreLeft + LDeltaW / 2;
    }
    if (a.Contient(akBottom)) {
      if (a.Contient(akTop))
        h = LClient.Height() - c->FAncreBas - y;
      else
        y = LClient.Height() - c->FAncreBas - h;
    } else if (!a.Contient(akTop)) {
      y = c->FAncreTop + LDeltaH / 2;
    }
    c->SetBounds(x, y, w, h);
  }
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  // Compared before the base call overwrites the old size. The children are laid out after it, in
  // the new client area; a mere move leaves them alone.
  bool LTaille = std::max(AWidth, 0) != GetWidth() || std::max(AHeight, 0) != GetHeight();
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (LTaille)
    Realign();
}

// The position among the parent's TWinControl children, or -1 without a parent.
int TWinControl::GetTabOrder() const
{
  TWinControl* p = GetParent();
  if (!p)
    return -1;
  auto it = std::find(p->FTabList.begin(), p->FTabList.end(), this);
  return static_cast<int>(it - p->FTabList.begin());
}

void TWinControl::SetTabOrder(int AOrder)
{
  TWinControl* p = GetParent();
  if (!p)
    return;
  auto& v = p->FTabList;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  // The limit is the list without this control, so its size is a valid place at the end: with
  // three entries, asking for 5 gives 2, the last one.
  AOrder = std::clamp(AOrder, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + AOrder, this);
}

void TWinControl::SetTabStop(bool A)
{
  if (A == FTabStop)
    return;
  FTabStop = A;
  Perform(CM_TABSTOPCHANGED);
}

// Appends each control and then its own descendants, so Tab enters a container before moving to
// the sibling after it. The list is added to, not cleared.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& AListe) const
{
  for (TWinControl* w : FTabList) {
    AListe.push_back(w);
    w->GetTabOrderList(AListe);
  }
}

// Goes round the flattened tab order once and returns the first other control that can take the
// focus, or null. AVerifierParent limits the choice to direct children.
TWinControl* TWinControl::FindNextControl(TWinControl* ACourant, bool AEnAvant, bool AVerifierTabStop, bool AVerifierParent) const
{
  std::vector<TWinControl*> LListe;
  GetTabOrderList(LListe);
  if (LListe.empty())
    return nullptr;
  int n = static_cast<int>(LListe.size());
  auto it = std::find(LListe.begin(), LListe.end(), ACourant);
  // An unknown or null start is placed so that the first step lands on an end: with three entries,
  // forward starts from 2 and reaches 0, backward starts from 0 and reaches 2.
  int LDepart = it == LListe.end() ? (AEnAvant ? n - 1 : 0) : static_cast<int>(it - LListe.begin());
  int i = LDepart;
  for (int k = 0; k < n; ++k) {
    i = AEnAvant ? (i + 1) % n : (i + n - 1) % n;
    TWinControl* c = LListe[static_cast<size_t>(i)];
    if (c == ACourant)
      continue;
    if ((!AVerifierTabStop || c->FTabStop) && (!AVerifierParent || c->GetParent() == this) && c->CanFocus())
      return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* ACourant, bool AEnAvant, bool AVerifierTabStop)
{
  if (TWinControl* c = FindNextControl(ACourant, AEnAvant, AVerifierTabStop, false))
    c->SetFocus();
}

// Every control up to the top-level form must be visible and enabled. A chain that ends without
// such a form cannot take the focus.
bool TWinControl::CanFocus() const
{
  for (const TControl* c = this; c; c = c->GetParent()) {
    if (!c->GetVisible() || !c->GetEnabled())
      return false;
    if (dynamic_cast<const TCustomForm*>(c) && !c->GetParent())
      return true;
  }
  return false;
}

void TWinControl::SetFocus()
{
  // As on the platform: asking the focus for a hidden or disabled control is an error of the
  // program (callers that do not know test CanFocus first).
  if (!CanFocus())
    throw EInvalidOperation(Forms_RS_FocusImpossible.Texte());
  if (TCustomForm* f = ParentForm())
    f->FocusControl(this);
}

bool TWinControl::Focused() const
{
  TCustomForm* f = ParentForm();
  return f && f->GetActiveControl() == this;
}

// Returns the window of the form above. For a top-level form itself this version gives 0, since it
// would otherwise ask itself.
HWND TWinControl::Handle() const
{
  TCustomForm* f = ParentForm();
  return f && f != this ? f->Handle() : 0;
}

bool TWinControl::HandleAllocated() const
{
  TCustomForm* f = ParentForm();
  return f && f != this && f->HandleAllocated();
}

void TWinControl::SetParentBackground(bool A)
{
  if (A == FParentBackground)
    return;
  FParentBackground = A;
  Invalidate();
}

void TWinControl::ChangeScale(int M, int D)
{
  if (M == D)
    return;
  // Holds back layout while sizes are half scaled; a pass in between would move children by a mix
  // of old and new measures.
  DisableAlign();
  FPadding.Echelonner(M, D);
  FBorderWidth = MulDiv(FBorderWidth, M, D);
  // Works on a copy of the list, so handlers reached by the scaling may change FControls.
  for (TControl* c : std::vector<TControl*>(FControls))
    c->ChangeScale(M, D);
  TControl::ChangeScale(M, D);
  // The children took their anchor distances while this control still had its old size. Without
  // new ones, the next layout would apply the growth a second time.
  for (TControl* c : FControls)
    c->MemoriserAncrage();
  EnableAlign();
  Realign();
}

void TWinControl::PeindreFond(TCanvas& ACanvas)
{
  // Nothing is filled, so what the parent has already painted stays visible behind the control.
  if (FParentBackground)
    return;
  ACanvas.Brush().SetColor(GetColor());
  ACanvas.FillRect(GetClientRect());
}

// Paints the background, then the control's own content, then the visible children in list order,
// so later children cover earlier ones.
void TWinControl::PeindreSur(TCanvas& ACanvas)
{
  if (FDoubleBuffered && GetWidth() > 0 && GetHeight() > 0) {
    // Painted off the screen first, so that the control never shows half drawn.
    TBitmap LTampon(GetWidth(), GetHeight());
    TCanvas& c = LTampon.Canvas();
    // A new bitmap is transparent: with ParentBackground the parent's paint shows through.
    FDoubleBuffered = false;
    // The flag is off during the nested call, which would otherwise create buffers without end.
    // Both ways out turn it on again.
    try {
      PeindreSur(c);
    } catch (...) {
      FDoubleBuffered = true;
      throw;
    }
    FDoubleBuffered = true;
    ACanvas.Draw(0, 0, LTampon);
    return;
  }
  PeindreFond(ACanvas);
  TControl::PeindreSur(ACanvas);
  for (TControl* c : std::vector<TControl*>(FControls)) {
    if (!c->GetVisible() || c->GetWidth() <= 0 || c->GetHeight() <= 0)
      continue;
    // A child wholly outside the area being repainted is skipped. The test counts only when the
    // canvas has a clip.
    TRect LZone = IntersectionRect(ACanvas.GetClipBox(), c->BoundsRect());
    if (ACanvas.AvecClip() && LZone.IsEmpty())
      continue;
    // Each child draws from (0, 0) and cannot leave its rectangle. The clip is set before the
    // origin moves because BoundsRect is in the parent's coordinates, and restoring the state
    // undoes both for the next sibling.
    int LEtat = ACanvas.SaveDC();
    ACanvas.IntersectClipRect(c->BoundsRect());
    ACanvas.DeplacerOrigine(c->GetLeft(), c->GetTop());
    try {
      c->PeindreSur(ACanvas);
    } catch (...) {
      ACanvas.RestoreDC(LEtat);
      throw;
    }
    ACanvas.RestoreDC(LEtat);
  }
}

void TWinControl::WndProc(TMessage& AMessage)
{
  TControl::WndProc(AMessage);
  switch (AMessage.Msg) {
    case CM_ENTER: DoEnter(); break;
    case CM_EXIT: DoExit(); break;
    case WM_SETFOCUS: FocusRecu(); break;
    case WM_KILLFOCUS: FocusPerdu(); break;
    default: break;
  }
}

// Offers one message to the children in turn and stops at the first that sets a result other than
// 0. The copy lets handlers change the list while it is walked.
void TWinControl::Broadcast(TMessage& AMessage)
{
  for (TControl* c : std::vector<TControl*>(FControls)) {
    c->WndProc(AMessage);
    if (AMessage.Result != 0)
      return;
  }
}

// Unlike Broadcast, it reaches the children whatever they answer.
void TWinControl::NotifyControls(UINT AMessage)
{
  TMessage m{AMessage, 0, 0, 0};
  for (TControl* c : std::vector<TControl*>(FControls))
    c->WndProc(m);
}

void TWinControl::CMEnabledChanged(TMessage& AMessage)
{
  TControl::CMEnabledChanged(AMessage);
  // A disabled container loses the focus it held for one of its children.
  if (!EnabledEffectif())
    if (TCustomForm* f = ParentForm(); f && f != this && f->GetActiveControl() && ContainsControl(f->GetActiveControl()))
      f->FocusControl(nullptr);
  // The children's own flags have not changed, but whether they are usable has, so they are told
  // in order to redraw.
  NotifyControls(CM_ENABLEDCHANGED);
}

void TWinControl::CMVisibleChanged(TMessage& AMessage)
{
  TControl::CMVisibleChanged(AMessage);
  // A hidden control cannot keep the focus, whether it holds it itself or through a descendant.
  if (!GetVisible())
    if (TCustomForm* f = ParentForm(); f && f != this && f->GetActiveControl() && ContainsControl(f->GetActiveControl()))
      f->FocusControl(nullptr);
}

void TWinControl::CMFontChanged(TMessage& AMessage)
{
  TControl::CMFontChanged(AMessage);
  // Children that inherit the font copy it and send their own CM_FONTCHANGED, which repeats this
  // step level by level; a child with its own font stops the descent.
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMColorChanged(TMessage& AMessage)
{
  TControl::CMColorChanged(AMessage);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMParentShowHintChanged(TMessage& AMessage)
{
  TControl::CMParentShowHintChanged(AMessage);
  NotifyControls(CM_PARENTSHOWHINTCHANGED);
}

void TWinControl::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (OnKeyDown)
    OnKeyDown(this, AKey, AShift);
}

void TWinControl::KeyUp(WPARAM& AKey, TShiftState AShift)
{
  if (OnKeyUp)
    OnKeyUp(this, AKey, AShift);
}

void TWinControl::KeyPress(char16_t& AKey)
{
  if (OnKeyPress)
    OnKeyPress(this, AKey);
}

void TWinControl::DoEnter()
{
  if (OnEnter)
    OnEnter(this);
}

void TWinControl::DoExit()
{
  if (OnExit)
    OnExit(this);
}

// ---- TCustomImageList ---------------------------------------------------------------------

void TCustomImageList::SetSize(int AWidth, int AHeight)
{
  // The images share one size, so a real change of size empties the list and the caller must add
  // them again. The same size keeps them.
  if (AWidth == FWidth && AHeight == FHeight)
    return;
  FWidth = AWidth;
  FHeight = AHeight;
  FImages.clear();
  Changer();
}

// Stores a copy, resized if needed, and leaves the caller's bitmap as it was. Returns its index, 0
// for the first.
int TCustomImageList::Add(const TBitmap& AImage)
{
  TBitmap LImage(AImage);
  if (LImage.Width() != FWidth || LImage.Height() != FHeight)
    LImage.Redimensionner(FWidth, FHeight);
  FImages.push_back(std::move(LImage));
  Changer();
  return Count() - 1;
}

void TCustomImageList::Replace(int AIndex, const TBitmap& AImage)
{
  TBitmap LImage(AImage);
  if (LImage.Width() != FWidth || LImage.Height() != FHeight)
    LImage.Redimensionner(FWidth, FHeight);
  // A bad index, negative ones included, throws here before anything is replaced or announced.
  FImages.at(static_cast<size_t>(AIndex)) = std::move(LImage);
  Changer();
}

void TCustomImageList::Delete(int AIndex)
{
  if (AIndex < 0 || AIndex >= Count())
    throw EListError(Controls_RS_IndiceHorsLimites_D, {AIndex});
  FImages.erase(FImages.begin() + AIndex);
  Changer();
}

void TCustomImageList::Clear()
{
  FImages.clear();
  Changer();
}

void TCustomImageList::Draw(TCanvas& ACanvas, int X, int Y, int AIndex, bool AEnabled) const
{
  // An index outside the list draws nothing, so -1 can stand for no image.
  if (AIndex < 0 || AIndex >= Count())
    return;
  const TBitmap& b = FImages[static_cast<size_t>(AIndex)];
  if (AEnabled)
    ACanvas.Draw(X, Y, b);
  else
    ACanvas.Draw(X, Y, b, 85);
}

void TCustomImageList::Changer()
{
  if (OnChange)
    OnChange(this);
}

// ---- Drags between controls ---------------------------------------------------------------
//
// The windows' drag and drop carries the drag from window to window; every form window is one
// of its targets while a control drag runs, and finds the control under the pointer. The steps
// are those of the platform's class library: the old target hears dsDragLeave and the new one
// dsDragEnter, then each move is a dsDragMove whose answer chooses the cursor; the end asks the
// target once more (dsDragLeave) and drops when it still accepts.

struct TGlissementControles
{
  // State of the one control drag. It waits for the threshold (EnAttente) or goes straight on,
  // then runs (Lance); Terminer ends it from either stage.
  struct TEtat
  {
    TControl* Source = nullptr;  // weak: its destruction cancels the drag
    TDragObject* Objet = nullptr;
    // Left empty when the source supplied an object that it keeps itself; Objet then points to
    // that one, which must outlive the drag.
    std::unique_ptr<TDragObject> ObjetPossede;  // the object when the protocol frees it
    bool Interne = false;  // made by the protocol: the events receive the source control
    bool EnAttente = false;  // waiting for the threshold
    bool Lance = false;  // the windows' drag runs
    bool QuitteEnAttente = false;  // a form window was left: nothing is under the pointer unless another takes it
    TPoint Depart;
    int Seuil = SeuilGlisserDefaut;
    int Filtre = 0;
    // Only the windows this drag registered, so that Terminer does not unregister targets that
    // were there before.
    std::vector<HWND> Cibles;
    TCursor Curseur = crDefault;
    cairo_surface_t* Image = nullptr;  // weak: the object's, as last given to the windows' drag
  };

  // Null means that no control drag is under way. It is the value to test after calling a handler.
  static std::unique_ptr<TEtat>& Courant()
  {
    static std::unique_ptr<TEtat> LEtat;
    return LEtat;
  }

  // The source whose DoStartDrag runs, and whether it ended the drag meanwhile.
  static TControl*& Demarrant()
  {
    static TControl* LSource = nullptr;
    return LSource;
  }
  static bool& FinDemandeeAuDemarrage()
  {
    static bool LFin = false;
    return LFin;
  }

  // A source that supplied its own object has it passed to the events; otherwise they receive the
  // source control.
  static TObject* Source(const TEtat& E) { return E.Interne ? static_cast<TObject*>(E.Source) : E.Objet; }

  // Asks the target with the pointer in its own coordinates. FDragPos is a screen position and
  // must be up to date before the call.
  static bool Survoler(const TEtat& E, TControl* ACible, TDragState AEtat)
  {
    const TPoint p = ACible->ScreenToClient(E.Objet->FDragPos);
    bool LAccepte = true;
    ACible->DragOver(Source(E), p.X, p.Y, AEtat, LAccepte);
    return LAccepte;
  }

  static void MettreAJourImage(TEtat& E)
  {
    TPoint LPointChaud;
    const TBitmap* b = E.Objet->GetDragImage(LPointChaud);
    cairo_surface_t* LImage = b && !b->Empty() ? b->Surface() : nullptr;
    // The running drag is told only when the surface differs, since this is reached at each move.
    if (LImage != E.Image) {
      E.Image = LImage;
      ChangerImageGlisser(LImage, LPointChaud);
    }
  }

  // The pointer at a screen point over a control (nil: none).
  static bool DeplacerVers(TControl* ACible, TPoint AEcran)
  {
    // Each handler called below may end the drag and destroy this state. After each one the
    // pointer is compared with Courant(), and on a difference neither E nor O may be used again.
    TEtat* E = Courant().get();
    TDragObject& O = *E->Objet;
    if (ACible != O.FDragTarget) {
      if (TControl* LAncienne = O.FDragTarget) {
        (void)Survoler(*E, LAncienne, dsDragLeave);
        if (Courant().get() != E)
          return false;
      }
      // Recorded before dsDragEnter so that ControleDetruit can clear it if the handler destroys
      // the target.
      O.FDragTarget = ACible;
      O.FDragPos = AEcran;
      if (ACible) {
        (void)Survoler(*E, ACible, dsDragEnter);
        if (Courant().get() != E)
          return false;
      }
    }
    O.FDragPos = AEcran;
    TControl* LCible = O.FDragTarget;  // the enter may have moved it
    if (LCible)
      O.FDragTargetPos = LCible->ScreenToClient(AEcran);
    const bool LAccepte = LCible && Survoler(*E, LCible, dsDragMove);
    if (Courant().get() != E)
      return false;
    E->Curseur = O.GetDragCursor(LAccepte, AEcran.X, AEcran.Y);
    if (Courant().get() != E)
      return false;
    if (E->Lance)
      MettreAJourImage(*E);
    return LAccepte;
  }

  // The form itself stands in when the pointer is over no child or over one that is not usable.
  static TControl* ControleSous(TCustomForm* AFiche, TPoint AClient)
  {
    TControl* c = AFiche->ControlAtPos(AClient, false, true);
    return c && c->EnabledEffectif() ? c : AFiche;
  }

  static HCURSOR CurseurFenetres(TCursor ACurseur)
  {
    if (Screen)
      return Screen->CurseurFenetres(ACurseur);
    return CurseurStandard(ACurseur == crNoDrop ? csInterdit : csFleche);
  }

  // Turns the pending drag into one run by the windows: the message filter goes, the forms become
  // targets, then the drag begins with its image.
  static void Lancer()
  {
    TEtat& E = *Courant();
    E.EnAttente = false;
    if (E.Filtre) {
      RetirerFiltre(E.Filtre);
      E.Filtre = 0;
    }
    // Another drag of the windows runs (not a control's): this one ends unstarted.
    if (GlissementEnCours()) {
      Terminer(false);
      return;
    }
    E.Lance = true;
    const TCustomForm* LFicheSource = E.Source->ParentForm();
    const HWND LSource = LFicheSource->Handle();
    for (int i = 0; Screen && i < Screen->FormCount(); ++i) {
      TCustomForm* f = Screen->Forms(i);
      // A form without a window cannot be registered, and one that is already a target keeps its
      // own handling.
      if (!f->HandleAllocated() || EstCibleGlisser(f->Handle()))
        continue;
      const HWND h = f->Handle();
      E.Cibles.push_back(h);
      // The callbacks hold the window handle rather than the form and look up form and drag at
      // each call, because either may be gone by then.
      InscrireCibleGlisser(h,
                           {
                             [h](const TDonneesGlissees&, TPoint AClient) {
                               TCustomForm* LFiche = FicheDeFenetre(h);
                               if (!Courant() || !LFiche)
                                 return deAucun;
                               Courant()->QuitteEnAttente = false;
                               return DeplacerVers(ControleSous(LFiche, AClient), ::ClientToScreen(h, AClient)) ? deDeplacer : deAucun;
                             },
                             {},
                             [] {
                               // Leaving one form may be followed by entering another, so the
                               // target is not dropped yet. The cursor callback settles it if no
                               // form has taken the pointer meanwhile.
                               if (Courant())
                                 Courant()->QuitteEnAttente = true;
                             },
                           });
    }
    E.Image = nullptr;
    TPoint LPointChaud;
    // The first image is recorded in E.Image so that MettreAJourImage later sends only real
    // changes.
    const TBitmap* b = E.Objet->GetDragImage(LPointChaud);
    if (b && !b->Empty())
      E.Image = b->Surface();
    CommencerGlisser(
      LSource, {"TDragObject", E.Objet}, E.Image, LPointChaud,
      [](TypeEffetDepot AEffet) { Terminer(AEffet != deAucun, DernierGlisserRelache()); },
      [](TypeEffetDepot) {
        if (!Courant())
          return CurseurStandard(csFleche);
        // Left for a window that is no form: nothing is under the pointer.
        if (Courant()->QuitteEnAttente) {
          Courant()->QuitteEnAttente = false;
          (void)DeplacerVers(nullptr, GetCursorPos());
          if (!Courant())
            return CurseurStandard(csFleche);
        }
        return CurseurFenetres(Courant()->Curseur);
      });
  }

  // The drag as it waits for the threshold: the moves of the held button start it, its release
  // and Escape end it.
  static bool FiltrerAttente(TMsg& AMsg)
  {
    TEtat* E = Courant().get();
    if (!E || !E->EnAttente)
      return false;
    switch (AMsg.message) {
      case WM_MOUSEMOVE:
        // One axis is enough: with a threshold of 5, a move of (3, -5) starts the drag and (4, 4)
        // does not.
        if (std::abs(AMsg.pt.X - E->Depart.X) >= E->Seuil || std::abs(AMsg.pt.Y - E->Depart.Y) >= E->Seuil) {
          try {
            Lancer();
          } catch (...) {
            // A failed start must not leave a drag behind, as Commencer refuses a new one while
            // Courant() is set.
            Terminer(false);
            throw;
          }
          return true;
        }
        return false;
      case WM_LBUTTONUP: Terminer(false); return false;
      case WM_KEYDOWN:
        if (AMsg.wParam != VK_ESCAPE)
          return false;
        Terminer(false);
        return true;
      default: return false;
    }
  }

  static void Commencer(TControl* ASource, bool AImmediat, int ASeuil)
  {
    // One drag at a time: a second request is ignored, as is one from a control whose form has no
    // window.
    if (Courant())
      return;
    const TCustomForm* f = ASource->ParentForm();
    if (!f || !f->HandleAllocated())
      return;
    auto E = std::make_unique<TEtat>();
    E->Source = ASource;
    E->Depart = GetCursorPos();
    // A negative threshold means the default; with 0 the first mouse move starts the drag.
    E->Seuil = ASeuil < 0 ? SeuilGlisserDefaut : ASeuil;
    TDragObject* LObjet = nullptr;
    {
      // The source may end the drag from its DoStartDrag: it never starts.
      Demarrant() = ASource;
      FinDemandeeAuDemarrage() = false;
      struct TFin
      {
        // Runs on an exception from DoStartDrag too, so a later EndDrag is not mistaken for one
        // made during the start.
        ~TFin() { Demarrant() = nullptr; }
      } LFin;
      ASource->DoStartDrag(LObjet);
    }
    if (FinDemandeeAuDemarrage()) {
      FinDemandeeAuDemarrage() = false;
      // The drag never became current, so Terminer will not free the object; it is deleted here if
      // the protocol is to free it.
      if (LObjet && LObjet->LibereEnFin())
        delete LObjet;
      return;
    }
    // The source supplied no object, so one is made around it, and Interne has the events receive
    // the control instead.
    if (!LObjet) {
      E->ObjetPossede = std::make_unique<TDragControlObject>(ASource);
      LObjet = E->ObjetPossede.get();
      E->Interne = true;
    } else if (LObjet->LibereEnFin())
      E->ObjetPossede.reset(LObjet);
    E->Objet = LObjet;
    // An object kept by its source may come from an earlier drag, so its state is reset.
    LObjet->FDragTarget = nullptr;
    LObjet->FDragPos = E->Depart;
    LObjet->FCancelling = LObjet->FDropped = LObjet->FReleased = false;
    // Must precede Lancer and the filter, which both read the drag from Courant().
    Courant() = std::move(E);
    if (AImmediat) {
      try {
        Lancer();
      } catch (...) {
        Terminer(false);
        throw;
      }
    } else {
      Courant()->EnAttente = true;
      Courant()->Filtre = AjouterFiltre(tfMessages, &FiltrerAttente);
    }
  }

  // Ends the drag from any stage: releases the filter and windows, asks the target a last time,
  // drops if accepted, then reports through Finished. Without a current drag it does nothing.
  static void Terminer(bool ADrop, bool ARelache = false)
  {
    // Taken out of Courant() first, so that a handler or the cancelled windows' drag calling back
    // finds no drag and cannot end it twice. The state, and the object if owned, live until this
    // method returns.
    std::unique_ptr<TEtat> E = std::move(Courant());
    if (!E)
      return;
    if (E->Filtre)
      RetirerFiltre(E->Filtre);
    for (HWND h : E->Cibles)
      DesinscrireCibleGlisser(h);
    // Ended from here (EndDrag, the source's destruction): the windows' drag goes too, and its
    // end finds nothing to do.
    if (E->Lance)
      AnnulerGlisser();
    TDragObject& O = *E->Objet;
    O.FCancelling = true;
    O.FDropped = ADrop;
    O.FReleased = ARelache;
    // A drag that never passed the threshold has no target to ask and ends as a refusal.
    TControl* LCible = E->Lance ? O.FDragTarget : nullptr;
    TPoint LPos = LCible ? O.FDragTargetPos : TPoint{};
    // The target hears dsDragLeave even on a cancel, because ADrop is tested after the call. The
    // drop needs both its consent and ADrop.
    const bool LAccepte = LCible && Survoler(*E, LCible, dsDragLeave) && ADrop;
    if (LAccepte)
      LCible->DragDrop(Source(*E), LPos.X, LPos.Y);
    else {
      O.FDragTarget = nullptr;
      LPos = {};
    }
    O.FCancelling = false;
    O.Finished(LAccepte ? LCible : nullptr, LPos.X, LPos.Y, LAccepte);
  }

  // Clears the pointers to the dying control before anything else runs. If it was the source,
  // Terminer then sends it no end events, and with an internal object the target's last DragOver
  // receives a null source.
  static void ControleDetruit(TControl* AControl)
  {
    TEtat* E = Courant().get();
    if (!E)
      return;
    if (E->Objet->FDragTarget == AControl)
      E->Objet->FDragTarget = nullptr;
    if (auto* o = dynamic_cast<TBaseDragControlObject*>(E->Objet); o && o->FControl == AControl)
      o->FControl = nullptr;
    if (E->Source == AControl) {
      E->Source = nullptr;
      Terminer(false);
    }
  }
};

TCursor TDragObject::GetDragCursor(bool AAccepted, int X, int Y) { return AAccepted ? crDrag : crNoDrop; }

// A refused or cancelled drag calls DragCanceled first, then ends with a null target; an accepted
// one passes the target on.
void TBaseDragControlObject::Finished(TObject* ATarget, int X, int Y, bool AAccepted)
{
  if (!AAccepted) {
    if (FControl)
      FControl->DragCanceled();
    ATarget = nullptr;
  }
  EndDrag(ATarget, X, Y);
}

void TBaseDragControlObject::EndDrag(TObject* ATarget, int X, int Y)
{
  // Null once the source has been destroyed; its end event is then left out.
  if (FControl)
    FControl->DoEndDrag(ATarget, X, Y);
}

TCursor TDragControlObject::GetDragCursor(bool AAccepted, int X, int Y)
{
  return AAccepted && Control() ? Control()->GetDragCursor() : crNoDrop;
}

// Takes the first image of the list the control offers, with the hot spot at its top left corner.
// No control, no list or an empty one gives null, and the drag shows no image.
const TBitmap* TDragControlObject::GetDragImage(TPoint& APointChaud)
{
  TCustomImageList* LImages = Control() ? Control()->GetDragImages() : nullptr;
  if (!LImages || LImages->Count() == 0)
    return nullptr;
  APointChaud = {0, 0};
  return &LImages->Image(0);
}

void TControl::BeginDrag(bool AImmediate, int AThreshold) { TGlissementControles::Commencer(this, AImmediate, AThreshold); }

void TControl::EndDrag(bool ADrop)
{
  // During DoStartDrag there is no current drag to end, so the request is only noted and Commencer
  // reads it when the handler returns. Otherwise a control can end only the drag it started.
  if (TGlissementControles::Demarrant() == this)
    TGlissementControles::FinDemandeeAuDemarrage() = true;
  else if (Dragging())
    TGlissementControles::Terminer(ADrop);
}

// True from the wait for the threshold onward, not just once the drag moves; still false while
// DoStartDrag runs.
bool TControl::Dragging() const
{
  const auto& E = TGlissementControles::Courant();
  return E && E->Source == this;
}

void TControl::DragOver(TObject* ASource, int X, int Y, TDragState AState, bool& AAccept)
{
  // Without a handler the drag is refused. With one the answer starts as true, so a handler that
  // leaves AAccept alone accepts.
  AAccept = static_cast<bool>(OnDragOver);
  if (AAccept)
    OnDragOver(this, ASource, X, Y, AState, AAccept);
}

void TControl::DragDrop(TObject* ASource, int X, int Y)
{
  if (OnDragDrop)
    OnDragDrop(this, ASource, X, Y);
}

// The handler may supply its own drag object; leaving it null lets Commencer make one.
void TControl::DoStartDrag(TDragObject*& ADragObject)
{
  if (OnStartDrag)
    OnStartDrag(this, ADragObject);
}

void TControl::DoEndDrag(TObject* ATarget, int X, int Y)
{
  if (OnEndDrag)
    OnEndDrag(this, ATarget, X, Y);
}

static void GlissementControleDetruit(TControl* AControl) { TGlissementControles::ControleDetruit(AControl); }
