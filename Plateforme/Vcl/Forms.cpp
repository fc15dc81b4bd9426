/*
 * Keeps forms, the application loop and the screen working on top of plain windows. A form without
 * a parent owns a window; its procedure looks the form up by handle and passes each message on, so
 * mouse, keyboard, paint and size messages reach the right child control. The application takes
 * messages one at a time and, when none waits, updates actions, runs queued calls and may then
 * sleep. Hints are driven by timers on a hidden application window, fed by the mouse routing of
 * the forms. The global application and screen objects are shared by all of this and may be null,
 * which most callers test first.
 */
#include "Plateforme/Vcl/Forms.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "Plateforme/Dessin/CanvasCairo.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Menus.h"

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace
{
// Live windows and their forms. An entry goes in once the window has been created and comes out
// before the window is destroyed, so a message sent outside that span finds no form and gets the
// default handling.
std::unordered_map<HWND, TCustomForm*> GFiches;
TApplication::TProcedureInitialisation GInitialisation = nullptr;
TApplication::TAfficheurBulle GAfficheurBulle = nullptr;

// Timer numbers on the application's hidden window: first display of a hint, end of its display,
// and a new request for it. ProcedureFenetre kills a timer before acting on it, so each runs once
// per SetTimer.
constexpr uint64_t TimerBulle = 1;
constexpr uint64_t TimerFinBulle = 2;
constexpr uint64_t TimerReaffichageBulle = 3;

// A double click counts as its button; a message that is neither right nor middle gives mbLeft, so
// callers pass button messages alone.
TMouseButton BoutonDe(UINT m)
{
  switch (m) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return mbMiddle;
    default: return mbLeft;
  }
}
}  // namespace

// Null for a handle that is not, or no longer, registered.
TCustomForm* FicheDeFenetre(HWND AFenetre)
{
  auto it = GFiches.find(AFenetre);
  return it == GFiches.end() ? nullptr : it->second;
}

// ---- TScrollingWinControl -------------------------------------------------------------------

TSize TScrollingWinControl::TailleContenu() const
{
  // Scrolling moves the children themselves, so adding the scroll offset gives back their
  // unscrolled place. With FHorz at 100, a child now at Left -40 and 80 wide ends at -40 + 100 +
  // 80 = 140.
  int w = 0, h = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    // Aligned children are fitted to the client area and would make the content depend on the view
    // it is measured against.
    if (!c->GetVisible() || c->GetAlign() != alNone)
      continue;
    w = std::max(w, c->GetLeft() + FHorz + c->GetWidth());
    h = std::max(h, c->GetTop() + FVert + c->GetHeight());
  }
  return {w, h};
}

// How far the content can scroll on each axis: content 500 wide in a client area of 300 gives 200,
// and content that fits gives 0.
TSize TScrollingWinControl::Etendue() const
{
  const TSize t = TailleContenu();
  return {std::max(0, t.cx - ClientWidth()), std::max(0, t.cy - ClientHeight())};
}

// Scrolls by shifting the children by the difference between the old and the new offset, so that
// child positions and FHorz, FVert stay in step. Changing one without the other would falsify
// TailleContenu.
void TScrollingWinControl::DefilerVers(int AHorz, int AVert)
{
  TSize e = Etendue();
  // The current offset also serves as upper bound. If the content shrank so that the extent is 50
  // while FHorz is 80, a request for 70 gives 70 and does not jump to 50.
  AHorz = std::clamp(AHorz, 0, std::max(e.cx, FHorz));
  AVert = std::clamp(AVert, 0, std::max(e.cy, FVert));
  int dx = FHorz - AHorz, dy = FVert - AVert;
  if (dx == 0 && dy == 0)
    return;
  FHorz = AHorz;
  FVert = AVert;
  // Alignment is held off while the children move one by one, and resumes once all of them have
  // their new place.
  DisableAlign();
  FDefilementEnCours = true;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    // Hidden children move too, though TailleContenu leaves them out; otherwise they would
    // reappear at a place belonging to an older offset.
    if (c->GetAlign() == alNone)
      c->SetBounds(c->GetLeft() + dx, c->GetTop() + dy, c->GetWidth(), c->GetHeight());
  }
  FDefilementEnCours = false;
  EnableAlign();
  Invalidate();
}

// Scrolls by the least amount that brings a descendant, at whatever depth, into the client area.
// One already in view leaves both offsets as they are, and DefilerVers then returns early.
void TScrollingWinControl::ScrollInView(TControl* AControl)
{
  if (!AControl || !ContainsControl(AControl) || AControl == this)
    return;
  // Sums the positions up to this control, giving the descendant's corner in this control's
  // coordinates with the present scroll included.
  TPoint o{0, 0};
  for (TControl* c = AControl; c && c != this; c = c->GetParent()) {
    o.X += c->GetLeft();
    o.Y += c->GetTop();
  }
  int h = FHorz, v = FVert;
  // The left edge is tested first, so it wins when it is hidden. Otherwise the overshoot on the
  // right is added: at X 350, 100 wide, in a client area of 400, h grows by 50.
  if (o.X < 0)
    h += o.X;
  else if (o.X + AControl->GetWidth() > ClientWidth())
    h += o.X + AControl->GetWidth() - ClientWidth();
  if (o.Y < 0)
    v += o.Y;
  else if (o.Y + AControl->GetHeight() > ClientHeight())
    v += o.Y + AControl->GetHeight() - ClientHeight();
  DefilerVers(h, v);
}

// The result tells the form's mouse routing whether the wheel was used; false lets the next parent
// have it.
bool TScrollingWinControl::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  if (TControl::DoMouseWheel(AShift, ADelta, APos))
    return true;
  // Shift turns the wheel sideways: down scrolls right, as the horizontal wheel's right does.
  if (AShift.Contient(ssShift))
    return DoMouseWheelHorz(AShift, -ADelta, APos);
  TSize e = Etendue();
  // With nothing left to scroll the wheel is declined, except when an offset remains from larger
  // content, which can then still be scrolled back.
  if (e.cy <= 0 && FVert == 0)
    return false;
  // A positive delta means the wheel turned away from the user, which scrolls up, hence the minus.
  // A delta of -240 is two notches and adds twice AdapterAuDPI(24) to the position.
  SetVertPosition(FVert - ADelta / 120 * AdapterAuDPI(24));
  return true;
}

bool TScrollingWinControl::DoMouseWheelHorz(TShiftState AShift, int ADelta, TPoint APos)
{
  if (TControl::DoMouseWheelHorz(AShift, ADelta, APos))
    return true;
  TSize e = Etendue();
  if (e.cx <= 0 && FHorz == 0)
    return false;
  // The sign is the opposite of the vertical case: a positive horizontal delta goes right, towards
  // larger offsets.
  SetHorzPosition(FHorz + ADelta / 120 * AdapterAuDPI(24));
  return true;
}

// Turns a scroll bar action into a new position on one axis. Lines move by the bar's Increment,
// pages by the visible size, and APosition counts for scPosition and scTrack alone.
void TScrollingWinControl::DefilerParBarre(TScrollBarKind AKind, TScrollCode ACode, int APosition)
{
  const bool LHorz = AKind == sbHorizontal;
  const int LActuelle = LHorz ? FHorz : FVert;
  const int LFin = LHorz ? Etendue().cx : Etendue().cy;
  const int LLigne = (LHorz ? FBarreH : FBarreV).Increment;
  // At least 1, so that a page still moves when the client area is empty.
  const int LPage = std::max(1, LHorz ? ClientWidth() : ClientHeight());
  int p = LActuelle;
  switch (ACode) {
    case scLineUp: p -= LLigne; break;
    case scLineDown: p += LLigne; break;
    case scPageUp: p -= LPage; break;
    case scPageDown: p += LPage; break;
    case scPosition:
    case scTrack: p = APosition; break;
    case scTop: p = 0; break;
    case scBottom: p = LFin; break;
    // Other codes, such as the scEndScroll sent when a thumb is let go, move nothing.
    default: return;
  }
  if (LHorz)
    SetHorzPosition(p);
  else
    SetVertPosition(p);
}

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner)
{
  SetBounds(0, 0, 185, 41);
  SetTabStop(false);
}

void TScrollBox::SetBorderStyle(TBorderStyle A)
{
  if (A == FBorderStyle)
    return;
  FBorderStyle = A;
  Invalidate();
}

void TScrollBox::Paint()
{
  // The border is drawn within the client area; GetClientRect sets no room aside for it.
  if (FBorderStyle == bsNone)
    return;
  Canvas().Brush().SetColor(clBtnShadow);
  Canvas().FrameRect(GetClientRect());
}

// The box less the room of the bars now visible. The limits at 0 keep the rectangle from turning
// inside out when the box is thinner than a bar.
TRect TScrollBox::GetClientRect() const
{
  const int e = EpaisseurBarres();
  return Rect(0, 0, std::max(0, GetWidth() - (VertScrollBar().Visible ? e : 0)),
              std::max(0, GetHeight() - (HorzScrollBar().Visible ? e : 0)));
}

// Decides which bars a content of this size calls for. Each bar takes room from the other axis, so
// one can bring on the other: in a box of 200 by 100 with bars of 16, content of 210 by 90 needs
// the horizontal bar, and since 90 exceeds the 84 left, the vertical one too.
void TScrollBox::BarresPourContenu(TSize AContenu, bool& AHorz, bool& AVert) const
{
  const int e = EpaisseurBarres();
  AHorz = AContenu.cx > GetWidth();
  AVert = AContenu.cy > GetHeight();
  if (AHorz && !AVert)
    AVert = AContenu.cy > GetHeight() - e;
  if (AVert && !AHorz)
    AHorz = AContenu.cx > GetWidth() - e;
}

// The client size once the bars needed by this content are in place. It works from the content
// given, whatever bars are visible at the moment.
TSize TScrollBox::ClientPourContenu(TSize AContenu) const
{
  bool h, v;
  BarresPourContenu(AContenu, h, v);
  const int e = EpaisseurBarres();
  return {std::max(0, GetWidth() - (v ? e : 0)), std::max(0, GetHeight() - (h ? e : 0))};
}

// The strip between the client area and the edge of the box. It is empty for a hidden bar, and the
// corner between two bars belongs to neither strip.
TRect TScrollBox::RectPiste(TScrollBarKind AKind) const
{
  const TRect c = GetClientRect();
  return AKind == sbHorizontal ? Rect(0, c.Bottom, c.Right, GetHeight()) : Rect(c.Right, 0, GetWidth(), c.Bottom);
}

// The thumb's length is to the track what the view is to the content, and its offset follows the
// scroll position. With a view and track of 200 and an extent of 600, the content is 800 and the
// thumb 200 * 200 / 800 = 50 long, provided bars are no thicker than that; at position 300 it
// starts at 150 * 300 / 600 = 75.
TRect TScrollBox::RectCurseur(TScrollBarKind AKind) const
{
  const bool LHorz = AKind == sbHorizontal;
  const TRect p = RectPiste(AKind);
  const int LPiste = LHorz ? p.Width() : p.Height();
  const int LVue = LHorz ? ClientWidth() : ClientHeight();
  const int LContenu = std::max(LVue, LVue + (LHorz ? Etendue().cx : Etendue().cy));
  const int LPosition = LHorz ? GetHorzPosition() : GetVertPosition();
  // The thumb is never shorter than the bar is thick, so it can still be grabbed over very long
  // content, but the track's length has the last word.
  const int LLong = std::min(LPiste, std::max(EpaisseurBarres(), LPiste * LVue / std::max(1, LContenu)));
  const int LCourse = LContenu - LVue;
  // The position is capped because it can exceed the extent after the content shrinks, which would
  // push the thumb off its track. Without any extent the thumb stays at the start and the division
  // is skipped.
  const int o = LCourse > 0 ? (LPiste - LLong) * std::min(LPosition, LCourse) / LCourse : 0;
  return LHorz ? Rect(p.Left + o, p.Top, p.Left + o + LLong, p.Bottom) : Rect(p.Left, p.Top + o, p.Right, p.Top + o + LLong);
}

// The track goes first, since the thumb is painted over it.
void TScrollBox::PeindreBarre(TCanvas& ACanvas, TScrollBarKind AKind)
{
  ACanvas.Brush().SetColor(clScrollBar);
  ACanvas.FillRect(RectPiste(AKind));
  const TRect c = RectCurseur(AKind);
  ACanvas.Brush().SetColor(clBtnFace);
  ACanvas.FillRect(c);
  DessinerCadre3D(ACanvas, c, clBtnHighlight, clBtnShadow);
}

void TScrollBox::PeindreSur(TCanvas& ACanvas)
{
  // The children stop at the bars.
  const int LEtat = ACanvas.SaveDC();
  // The clip holds for the content alone. It is undone before the bars are painted, as they lie
  // outside it.
  ACanvas.IntersectClipRect(GetClientRect());
  try {
    TScrollingWinControl::PeindreSur(ACanvas);
  } catch (...) {
    // Restored on this path as well, or the caller's canvas would keep the clip.
    ACanvas.RestoreDC(LEtat);
    throw;
  }
  ACanvas.RestoreDC(LEtat);
  const bool h = HorzScrollBar().Visible, v = VertScrollBar().Visible;
  if (h)
    PeindreBarre(ACanvas, sbHorizontal);
  if (v)
    PeindreBarre(ACanvas, sbVertical);
  // With both bars showing, the bottom right square is in neither track and has to be filled on
  // its own.
  if (h && v) {
    const TRect c = GetClientRect();
    ACanvas.Brush().SetColor(clBtnFace);
    ACanvas.FillRect(Rect(c.Right, c.Bottom, GetWidth(), GetHeight()));
  }
}

// False over the bars and their corner, where a child may extend beyond what is shown of it.
bool TScrollBox::EnfantsSousPoint(TPoint APoint) const { return GetClientRect().Contains(APoint); }

// A left press on a track pages towards the pointer; on the thumb it starts a drag that MouseMove
// continues and MouseUp ends.
void TScrollBox::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TScrollingWinControl::MouseDown(AButton, AShift, X, Y);
  if (AButton != mbLeft)
    return;
  for (TScrollBarKind k : {sbHorizontal, sbVertical}) {
    // A hidden bar, or a press outside its track, leaves the other bar to be tried.
    if (!(k == sbHorizontal ? HorzScrollBar() : VertScrollBar()).Visible || !RectPiste(k).Contains({X, Y}))
      continue;
    const TRect c = RectCurseur(k);
    const int p = k == sbHorizontal ? X : Y;
    const int LDebut = k == sbHorizontal ? c.Left : c.Top, LFin = k == sbHorizontal ? c.Right : c.Bottom;
    if (p < LDebut)
      DefilerParBarre(k, scPageUp);
    else if (p >= LFin)
      DefilerParBarre(k, scPageDown);
    else {
      // Keeps the distance from the thumb's start to the pointer: a thumb at 75 pressed at 80
      // gives 5. Zero is therefore a valid drag, and a negative value means none.
      FGlisse = p - LDebut;
      FBarreGlissee = k;
    }
    Invalidate();
    return;
  }
}

void TScrollBox::MouseMove(TShiftState AShift, int X, int Y)
{
  TScrollingWinControl::MouseMove(AShift, X, Y);
  // Negative means that no thumb is held.
  if (FGlisse < 0)
    return;
  const bool LHorz = FBarreGlissee == sbHorizontal;
  const TRect p = RectPiste(FBarreGlissee), c = RectCurseur(FBarreGlissee);
  const int LLibre = (LHorz ? p.Width() - c.Width() : p.Height() - c.Height());
  const int LCourse = LHorz ? Etendue().cx + GetHorzPosition() : Etendue().cy + GetVertPosition();
  // Taking off the grab distance keeps the same point of the thumb under the pointer, so it does
  // not jump when the drag begins.
  const int LDecalage = (LHorz ? X - p.Left : Y - p.Top) - FGlisse;
  DefilerParBarre(FBarreGlissee, scTrack, LLibre > 0 ? std::clamp(LDecalage, 0, LLibre) * LCourse / LLibre : 0);
  Invalidate();
}

void TScrollBox::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TScrollingWinControl::MouseUp(AButton, AShift, X, Y);
  if (FGlisse < 0)
    return;
  // Cleared before the end is reported, so the drag is already over for whatever runs next.
  FGlisse = -1;
  DefilerParBarre(FBarreGlissee, scEndScroll);
}

TCustomFrame::TCustomFrame(TComponent* AOwner) : TScrollingWinControl(AOwner) { SetBounds(0, 0, 320, 240); }

// ---- TCustomForm --------------------------------------------------------------------------

TCustomForm::TCustomForm(TComponent* AOwner) : TScrollingWinControl(AOwner)
{
  // A form starts hidden, unlike a control dropped on it; Show or ShowModal brings it up, and its
  // window is created at that point if it has none.
  InitialiserVisible(false);
  FFormState.Inclure(fsCreating);
  SetBounds(0, 0, 640, 480);
  if (Screen)
    Screen->AjouterFiche(this);
}

// Runs even when a derived constructor throws, in which case the form must not stay in the
// screen's list. Removing a form already taken out by BeforeDestruction does nothing.
TCustomForm::~TCustomForm()
{
  if (Screen)
    Screen->RetirerFiche(this);
}

void TCustomForm::AfterConstruction()
{
  TScrollingWinControl::AfterConstruction();
  // Creation is declared over before OnCreate runs, so the handler sees a finished form.
  FFormState.Exclure(fsCreating);
  if (OnCreate)
    OnCreate(this);
}

// Takes the form out of everything that points to it, in an order that matters: OnDestroy first,
// with the controls still there, then the application's references, then the window. A call made
// when destruction is already under way goes straight to the base.
void TCustomForm::BeforeDestruction()
{
  if (EnDestruction()) {
    TScrollingWinControl::BeforeDestruction();
    return;
  }
  if (OnDestroy)
    OnDestroy(this);
  if (Application && Application->FMainForm == this)
    Application->FMainForm = nullptr;
  // Asked while the children are still attached, as ContainsControl could not find them
  // afterwards.
  if (Application && Application->ControleBulle() && ContainsControl(Application->ControleBulle()))
    Application->CancelHint();
  if (Application && Application->FControleDemande && ContainsControl(Application->FControleDemande))
    Application->OublierDemande();
  FActiveControl = nullptr;
  FCaptureControle = nullptr;
  FSurvol = nullptr;
  TScrollingWinControl::BeforeDestruction();
  // Cleared a second time in case something run by the base step set it again.
  FActiveControl = nullptr;
  DetruireFenetre();
  if (Screen)
    Screen->RetirerFiche(this);
}

// Asking for the handle of a form without a parent does not create the window: it gives 0 until
// HandleNeeded has run.
HWND TCustomForm::Handle() const
{
  if (GetParent())
    return TScrollingWinControl::Handle();
  return HandleAllocated() ? FHandle : 0;
}

// A handle whose window has died counts as none, so HandleNeeded then makes a new one.
bool TCustomForm::HandleAllocated() const
{
  if (GetParent())
    return TScrollingWinControl::HandleAllocated();
  return FHandle != 0 && IsWindow(FHandle);
}

void TCustomForm::HandleNeeded()
{
  if (!GetParent() && !HandleAllocated())
    CreerFenetre();
}

void TCustomForm::SetParent(TWinControl* AParent)
{
  // Placed inside another control, the form gives up its window and its border.
  if (AParent && !GetParent()) {
    DetruireFenetre();
    // Taking the parent away later does not bring back the border or the position replaced here.
    FBorderStyle = bsNone;
    FPosition = poDesigned;
  }
  TScrollingWinControl::SetParent(AParent);
}

void TCustomForm::SetPopupParent(TCustomForm* A) { ChangerReference(FPopupParent, A); }

// The popup parent comes before the owner; null when there is no popup parent and the owner is not
// a form.
TCustomForm* TCustomForm::GetFormOwner() const
{
  if (FPopupParent)
    return FPopupParent;
  return dynamic_cast<TCustomForm*>(GetOwner());
}

// Fills in the creation record, creates the window and registers the form, then reads back the
// bounds the window really got. The earlier handle may be dead but still registered, so its entry
// goes first.
void TCustomForm::CreerFenetre()
{
  if (FHandle)
    GFiches.erase(FHandle);
  TCreationFenetre c;
  c.NomClasse = ClassName();
  c.Titre = GetCaption();
  c.Limites = BoundsRect();
  c.AuDessus = FFormStyle == fsStayOnTop;
  // Popups, other special windows and modal forms get an owner window: the popup parent, else the
  // active form, else the main form. A form is never its own owner.
  if (FTypeFenetre != tfFenetre || EstModale()) {
    TCustomForm* LProprietaire = FPopupParent;
    if (!LProprietaire && Screen)
      LProprietaire = Screen->GetActiveForm();
    if (!LProprietaire && Application)
      LProprietaire = Application->GetMainForm();
    if (LProprietaire == this)
      LProprietaire = nullptr;
    // An owner without a window is passed over; none is created for the purpose.
    if (LProprietaire && LProprietaire->HandleAllocated()) {
      c.Genre = FTypeFenetre == tfPopup ? gfPopup : gfPossedee;
      c.Proprietaire = LProprietaire->Handle();
    }
  }
  // A border is the window manager's frame with the title; a sizeable one lets the user resize
  // the window within the constraints.
  if (c.Genre != gfPopup) {
    c.Cadre = FBorderStyle != bsNone;
    c.Redimensionnable = FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin;
  }
  LimitesFenetre(c.TailleMin, c.TailleMax);
  // Exceptions stop here and go to the application's handler, so that none travels through the
  // window layer's own code. The message then answers 0.
  c.Procedure = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    TCustomForm* f = FicheDeFenetre(h);
    if (!f)
      return DefWindowProc(h, m, w, l);
    try {
      return f->MessageFenetre(m, w, l);
    } catch (...) {
      if (Application)
        Application->HandleException(f);
      return 0;
    }
  };
  // The messages sent while the window is created go to the default handling; the bounds
  // are read back once it exists.
  FHandle = ::CreerFenetre(c);
  // From here on the window procedure finds the form.
  GFiches[FHandle] = this;
  // The bounds go through the TControl version, and the flag makes the size and move handlers
  // ignore any message caused meanwhile. Without them the values read from the window could be
  // sent back to it.
  FMajTailleFenetre = true;
  TRect r;
  if (GetWindowRect(FHandle, r))
    TControl::SetBounds(r.Left, r.Top, r.Width(), r.Height());
  FMajTailleFenetre = false;
  Realign();
}

void TCustomForm::LimitesFenetre(TSize& AMin, TSize& AMax) const
{
  const TSizeConstraints& k = GetConstraints();
  AMin = {k.MinWidth, k.MinHeight};
  AMax = {k.MaxWidth, k.MaxHeight};
}

// Passes changed limits to a live window. Without one nothing is lost, since CreerFenetre reads
// the constraints itself.
void TCustomForm::DoConstraintsChange()
{
  TScrollingWinControl::DoConstraintsChange();
  if (GetParent() || !HandleAllocated())
    return;
  TSize LMin, LMax;
  LimitesFenetre(LMin, LMax);
  DefinirLimitesTaille(FHandle, LMin, LMax);
}

void TCustomForm::DetruireFenetre()
{
  if (!FHandle)
    return;
  HWND h = FHandle;
  // The handle and the registration are dropped before DestroyWindow, so the messages sent during
  // destruction get the default handling instead of reaching a form that is going away.
  FHandle = 0;
  GFiches.erase(h);
  if (IsWindow(h))
    DestroyWindow(h);
}

// Before a window exists, the form's own Left and Top stand in for the origin.
TPoint TCustomForm::ClientOrigin() const
{
  if (GetParent())
    return TScrollingWinControl::ClientOrigin();
  if (HandleAllocated())
    return ::ClientToScreen(FHandle, {0, 0});
  return {GetLeft(), GetTop()};
}

// A form without a parent answers by its own Visible, whether or not its window exists yet.
bool TCustomForm::Showing() const { return GetParent() ? TScrollingWinControl::Showing() : GetVisible(); }

void TCustomForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  TScrollingWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  // The window follows with the values the base settled on, which can differ from those asked for.
  // The flag stops the resulting WM_SIZE and WM_MOVE from setting the bounds again, and skips this
  // step when the change came from the window.
  if (!FMajTailleFenetre && !GetParent() && HandleAllocated()) {
    FMajTailleFenetre = true;
    MoveWindow(FHandle, GetLeft(), GetTop(), GetWidth(), GetHeight());
    FMajTailleFenetre = false;
  }
}

void TCustomForm::Invalidate()
{
  if (GetParent())
    TScrollingWinControl::Invalidate();
  else if (HandleAllocated())
    InvalidateRect(FHandle, nullptr);
}

void TCustomForm::SetFormStyle(TFormStyle A)
{
  if (A == FFormStyle)
    return;
  FFormStyle = A;
  // Changes the stacking alone: the flags leave place, size and activation untouched. Without a
  // window the stored style is read at creation.
  if (HandleAllocated())
    SetWindowPos(FHandle, A == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// A visible window is asked directly, as the user may have minimized or maximized it since.
// Otherwise the stored state is given, the one that the next show applies.
TWindowState TCustomForm::GetWindowState() const
{
  if (HandleAllocated() && GetVisible())
    return IsIconic(FHandle) ? wsMinimized : IsZoomed(FHandle) ? wsMaximized : wsNormal;
  return FWindowState;
}

void TCustomForm::SetWindowState(TWindowState A)
{
  FWindowState = A;
  if (HandleAllocated() && GetVisible())
    ShowWindow(FHandle, A == wsMinimized ? SW_MINIMIZE : A == wsMaximized ? SW_SHOWMAXIMIZED : SW_RESTORE);
}

bool TCustomForm::Active() const { return HandleAllocated() && GetActiveWindow() == FHandle; }

// Centres the form on its monitor, its owner or the main form, according to the position setting.
// Other settings leave it where it is. On a work area from 0 to 1920, a form 640 wide goes to
// (1920 - 640) / 2 = 640.
void TCustomForm::Placer()
{
  TRect LCible;
  bool LCentrer = true;
  switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter: LCible = MoniteurDeRect(BoundsRect()).ZoneTravail; break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      TCustomForm* LRef = FPosition == poOwnerFormCenter ? GetFormOwner() : nullptr;
      // The main form also replaces a missing owner.
      if (!LRef && Application)
        LRef = Application->GetMainForm();
      // A hidden reference form, or the form itself, would give a useless centre; the monitor's
      // work area is used instead.
      if (LRef && LRef != this && LRef->GetVisible())
        LCible = LRef->BoundsRect();
      else
        LCible = MoniteurDeRect(BoundsRect()).ZoneTravail;
      break;
    }
    default: LCentrer = false;
  }
  if (!LCentrer)
    return;
  int x = LCible.Left + (LCible.Width() - GetWidth()) / 2;
  int y = LCible.Top + (LCible.Height() - GetHeight()) / 2;
  // Kept on the work area of its monitor, title bar first.
  TRect z = MoniteurDeRect(Bounds(x, y, GetWidth(), GetHeight())).ZoneTravail;
  // The near edge is applied last, so it wins for a form larger than the area: 2000 wide on 1920
  // gives -40, then -80 to fit the right edge, then 0.
  x = std::max(z.Left, std::min(x, z.Right - GetWidth()));
  y = std::max(z.Top, std::min(y, z.Bottom - GetHeight()));
  SetBounds(x, y, GetWidth(), GetHeight());
}

// A popup is shown without being activated, so the form in use keeps the keyboard.
void TCustomForm::Show()
{
  SetVisible(true);
  if (!GetParent() && HandleAllocated() && FTypeFenetre != tfPopup)
    SetActiveWindow(FHandle);
}

void TCustomForm::Hide() { SetVisible(false); }

// Carries a change of Visible over to the window. Inside a parent there is no window to show or
// hide, so OnShow or OnHide is all that remains to run.
void TCustomForm::CMVisibleChanged(TMessage& AMessage)
{
  TScrollingWinControl::CMVisibleChanged(AMessage);
  if (GetParent()) {
    if (GetVisible())
      DoShow();
    else
      DoHide();
    return;
  }
  if (GetVisible()) {
    HandleNeeded();
    // fsShowing is not taken out on hiding, so the form is placed at its first show and later
    // stays where the user left it.
    if (!FFormState.Contient(fsShowing)) {
      FFormState.Inclure(fsShowing);
      Placer();
    }
    DoShow();
    // OnShow may have hidden the form again. The window then never appears, and as fsVisible is
    // not set yet, the nested hide runs no OnHide.
    if (!GetVisible())
      return;
    int LCommande = FTypeFenetre == tfPopup ? SW_SHOWNOACTIVATE
      : FWindowState == wsMaximized         ? SW_SHOWMAXIMIZED
      : FWindowState == wsMinimized         ? SW_SHOWMINIMIZED
                                            : SW_SHOWNORMAL;
    FFormState.Inclure(fsVisible);
    ShowWindow(FHandle, LCommande);
    Invalidate();
  } else {
    // A form that never got as far as being shown has nothing to hide and no OnHide to run.
    if (!FFormState.Contient(fsVisible))
      return;
    FFormState.Exclure(fsVisible);
    DoHide();
    if (HandleAllocated())
      ShowWindow(FHandle, SW_HIDE);
  }
}

void TCustomForm::CMTextChanged(TMessage& AMessage)
{
  TScrollingWinControl::CMTextChanged(AMessage);
  if (HandleAllocated())
    SetWindowText(FHandle, GetCaption());
}

void TCustomForm::DoShow()
{
  if (OnShow)
    OnShow(this);
}

void TCustomForm::DoHide()
{
  if (OnHide)
    OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& AAction)
{
  if (OnClose)
    OnClose(this, AAction);
}

// True without a handler: a form closes unless OnCloseQuery refuses.
bool TCustomForm::CloseQuery()
{
  bool LPeutFermer = true;
  if (OnCloseQuery)
    OnCloseQuery(this, LPeutFermer);
  return LPeutFermer;
}

// Asks first, then lets OnClose choose between hiding, minimizing, freeing and staying open,
// hiding being the default.
void TCustomForm::Close()
{
  if (EstModale()) {
    // A modal form just gets its result. The loop in ShowModal sees it and asks CloseQuery and
    // OnClose itself, so running them here would call the handlers twice.
    FModalResult = mrCancel;
    return;
  }
  if (!CloseQuery())
    return;
  TCloseAction LAction = caHide;
  DoClose(LAction);
  if (LAction == caNone)
    return;
  // Closing the main form ends the application whatever action was chosen, caNone apart.
  if (Application && Application->GetMainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (LAction) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    default: Release(); break;
  }
}

// Shows the form and runs a message loop of its own until a result is accepted, with the other
// windows of the thread disabled. It refuses a form that is visible, disabled or already modal.
TModalResult TCustomForm::ShowModal()
{
  if (GetVisible() || !GetEnabled() || EstModale())
    throw EInvalidOperation(Forms_RS_FicheVisibleModale.Texte());
  if (Application)
    Application->CancelHint();
  // A mouse button still held in the calling form would otherwise keep sending its messages there.
  ReleaseCapture();
  HWND LActiveAvant = GetActiveWindow();
  // Set before HandleNeeded, because CreerFenetre gives a modal form an owner.
  FFormState.Inclure(fsModal);
  if (Application)
    ++Application->FModalLevel;
  // Owned by the window that was active, so that it stays above it.
  if (FTypeFenetre == tfFenetre && HandleAllocated() && !::GetOwner(FHandle) && LActiveAvant)
    DetruireFenetre();
  HandleNeeded();
  // Holds just the windows this call disables. Those already disabled by an outer modal form are
  // not listed, so ending the inner one does not wake them too early.
  std::vector<HWND> LDesactivees;
  for (HWND h : EnumererFenetres(ThreadCourant()))
    if (h != FHandle && IsWindowEnabled(h) && IsWindowVisible(h)) {
      EnableWindow(h, false);
      LDesactivees.push_back(h);
    }
  // Undoes the set-up on both the normal and the exception path. Windows are enabled before the
  // former one is activated, since a disabled window is no good target for activation.
  auto LRetablir = [&] {
    for (HWND h : LDesactivees)
      if (IsWindow(h))
        EnableWindow(h, true);
    if (IsWindow(LActiveAvant))
      SetActiveWindow(LActiveAvant);
    FFormState.Exclure(fsModal);
    if (Application)
      --Application->FModalLevel;
  };
  // A result left from an earlier run would end the loop at once.
  FModalResult = mrNone;
  try {
    Show();
    do {
      Application->HandleMessage();
      if (Application->Terminated()) {
        // The end of the application closes the form without asking CloseQuery.
        FModalResult = mrCancel;
      } else if (FModalResult != mrNone) {
        // Stays caNone when CloseQuery refuses, which resets the result below and keeps the loop
        // going. OnClose can do the same by choosing caNone.
        TCloseAction LAction = caNone;
        if (CloseQuery()) {
          LAction = caHide;
          DoClose(LAction);
        }
        if (LAction == caNone)
          FModalResult = mrNone;
        else if (LAction == caFree)
          Release();
      }
    } while (FModalResult == mrNone);
    Hide();
  } catch (...) {
    LRetablir();
    throw;
  }
  LRetablir();
  return FModalResult;
}

// Frees the form later, through a posted message, so that a handler of the form can ask for it and
// still finish. Without a window nothing can be posted and the form is freed on the spot. Repeated
// requests are dropped.
void TCustomForm::Release()
{
  if (FReleaseDemande)
    return;
  FReleaseDemande = true;
  if (HandleAllocated())
    PostMessage(FHandle, CM_RELEASE);
  else
    Free();
}

// On a form not yet showing, the control is just remembered; it hears WM_SETFOCUS when the window
// gets the focus. A control from elsewhere is ignored.
void TCustomForm::SetActiveControl(TWinControl* AControl)
{
  if (AControl && !ContainsControl(AControl))
    return;
  if (Showing())
    FocusControl(AControl);
  else
    FActiveControl = AControl;
}

// Moves the focus within the form: the old control hears it is losing it, then the new one that it
// has it. Null is accepted and leaves no active control. False means the control cannot take it,
// or a handler chose another.
bool TCustomForm::FocusControl(TWinControl* AControl)
{
  if (AControl == FActiveControl)
    return true;
  if (AControl && (AControl == this || !ContainsControl(AControl) || !AControl->CanFocus()))
    return false;
  TWinControl* LAncien = FActiveControl;
  // Changed before any message is sent, so handlers see the new state and a focus change made by
  // one of them can be noticed below.
  FActiveControl = AControl;
  if (LAncien) {
    LAncien->Perform(WM_KILLFOCUS);
    LAncien->Perform(CM_EXIT);
  }
  // A handler of the old control moved the focus elsewhere: that choice stands.
  if (FActiveControl != AControl)
    return false;
  if (AControl) {
    // The window focus is taken when this form is already the active one, so that changing a
    // control in a background form does not pull the keyboard away from another.
    if (HandleAllocated() && GetActiveWindow() == FHandle)
      ::SetFocus(FHandle);
    AControl->Perform(CM_ENTER);
    AControl->Perform(WM_SETFOCUS);
    if (auto* s = dynamic_cast<TScrollingWinControl*>(AControl->GetParent()))
      s->ScrollInView(AControl);
  }
  if (Screen)
    Screen->ControleActifChange();
  return true;
}

// Forgets every reference to a control that is leaving, or to anything inside it. The search
// climbs the parents, so the parent links must still be in place when this is called.
void TCustomForm::ControleRetire(TControl* AControl)
{
  auto LDedans = [AControl](TControl* c) {
    for (; c; c = c->GetParent())
      if (c == AControl)
        return true;
    return false;
  };
  if (FActiveControl && LDedans(FActiveControl))
    FActiveControl = nullptr;
  if (FCaptureControle && LDedans(FCaptureControle))
    FCaptureControle = nullptr;
  if (FSurvol && LDedans(FSurvol))
    FSurvol = nullptr;
  if (Application && Application->ControleBulle() && LDedans(Application->ControleBulle()))
    Application->CancelHint();
  if (Application && Application->FControleDemande && LDedans(Application->FControleDemande))
    Application->OublierDemande();
}

void TCustomForm::KeyDown(WPARAM& AKey, TShiftState AShift) { TScrollingWinControl::KeyDown(AKey, AShift); }

// The screen learns of the active form first and OnActivate runs last, so the handler finds both
// the active form and the focus settled.
void TCustomForm::Activate()
{
  FFormState.Inclure(fsActivated);
  if (Screen)
    Screen->DefinirFicheActive(this);
  if (HandleAllocated())
    ::SetFocus(FHandle);
  // Without a remembered control the first one in tab order takes the focus; a form that had one
  // keeps it.
  if (!FActiveControl)
    if (TWinControl* c = FindNextControl(nullptr, true, true, false))
      FocusControl(c);
  if (OnActivate)
    OnActivate(this);
}

void TCustomForm::Deactivate()
{
  if (Application)
    Application->CancelHint();
  if (OnDeactivate)
    OnDeactivate(this);
}

void TCustomForm::Paint()
{
  if (OnPaint)
    OnPaint(this);
}

// Brings actions up to date in three passes: the form's action lists, then menu items and controls
// whose action has no list. Those in a list are skipped in the last two, since their list sees to
// them.
void TCustomForm::UpdateActions()
{
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* l = dynamic_cast<TCustomActionList*>(Components(i)))
      l->UpdateActions();
  // Menu items whose action sits in no list (those that re-think a menu's separator lines).
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* m = dynamic_cast<TMenu*>(Components(i))) {
      std::vector<TMenuItem*> LItems{m->Items()};
      while (!LItems.empty()) {
        TMenuItem* e = LItems.back();
        LItems.pop_back();
        if (auto* a = dynamic_cast<TContainedAction*>(e->GetAction()); a && !a->GetActionList())
          e->InitiateAction();
        // Pushed last to first, so that items come off the stack in menu order.
        for (int k = e->Count() - 1; k >= 0; --k)
          LItems.push_back(e->Items(k));
      }
    }
  // Controls whose action sits in no list.
  std::vector<TControl*> LPile{this};
  while (!LPile.empty()) {
    TControl* c = LPile.back();
    LPile.pop_back();
    if (auto* a = dynamic_cast<TContainedAction*>(c->GetAction()); a && !a->GetActionList())
      a->Update();
    if (auto* w = dynamic_cast<TWinControl*>(c))
      for (int i = 0; i < w->ControlCount(); ++i)
        LPile.push_back(w->Controls(i));
  }
}

LRESULT TCustomForm::MessageFenetre(UINT AMessage, WPARAM AW, LPARAM AL)
{
  TMessage m{AMessage, AW, AL, 0};
  WndProc(m);
  return m.Result;
}

void TCustomForm::WndProc(TMessage& AMessage)
{
  // The form is gone after Free, hence the immediate return. MessageFenetre reads its result from
  // a local message and not from the form, which makes this order possible.
  if (AMessage.Msg == CM_RELEASE) {
    Free();
    return;
  }
  // Numbers below CM_BASE are window messages; the rest are notices between controls, left to the
  // base.
  if (AMessage.Msg < CM_BASE) {
    AMessage.Result = TraiterMessageFenetre(AMessage.Msg, AMessage.WParam, AMessage.LParam);
    return;
  }
  TScrollingWinControl::WndProc(AMessage);
}

// Tells the control left and the control entered, then restarts the hint. Null means that the
// pointer is over the bare form or outside it.
void TCustomForm::ChangerSurvol(TControl* AControl)
{
  if (AControl == FSurvol)
    return;
  TControl* LAncien = FSurvol;
  // Changed before the messages go out, so a handler that causes another move compares against the
  // new control.
  FSurvol = AControl;
  if (LAncien)
    LAncien->Perform(CM_MOUSELEAVE);
  if (AControl)
    AControl->Perform(CM_MOUSEENTER);
  if (Application)
    Application->SurvolControle(AControl);
}

// Sends a mouse message to the control holding the capture, else to the one under the pointer,
// else to the form, with the point in that control's coordinates. Hover, cursor, focus, clicks and
// context menus all follow from here.
void TCustomForm::RouterSouris(UINT AMessage, WPARAM AW, LPARAM AL)
{
  TPoint p{GetXLParam(AL), GetYLParam(AL)};
  if (AMessage == WM_MOUSEWHEEL || AMessage == WM_MOUSEHWHEEL) {
    // Wheel messages carry screen coordinates, the other ones client coordinates.
    p = ScreenToClient(p);
    // The high word is signed: 0xFF88 must read as -120 and not as 65416.
    const int LDelta = static_cast<int16_t>((AW >> 16) & 0xFFFF);
    const TShiftState s = ShiftDepuisSouris(AW & 0xFFFF);
    const bool LHorz = AMessage == WM_MOUSEHWHEEL;
    // Climbs from a control to the form until one takes the wheel. Disabled ones are passed over,
    // but their parents are still asked.
    auto LOffrir = [&](TControl* c) {
      for (; c; c = c->GetParent())
        if (c->EnabledEffectif() &&
            (LHorz ? c->DoMouseWheelHorz(s, LDelta, ClientToScreen(p)) : c->DoMouseWheel(s, LDelta, ClientToScreen(p))))
          return true;
      return false;
    };
    // The focused control and its parents first; what none of them takes scrolls the control
    // under the pointer (a page area scrolls sideways while its list keeps the focus).
    TControl* LSous = ControlAtPos(p, false, true);
    if (FActiveControl && LOffrir(FActiveControl))
      return;
    // Not offered twice when the pointer is over the focused control.
    if (LSous != FActiveControl)
      LOffrir(LSous);
    return;
  }
  TControl* LCible = FCaptureControle;
  if (!LCible) {
    LCible = ControlAtPos(p, false, true);
    if (!LCible)
      LCible = this;
  }
  // A control under a disabled parent takes nothing.
  if (LCible != this && !LCible->EnabledEffectif())
    LCible = this;
  TPoint o = LCible == this ? TPoint{} : LCible->OrigineDansFiche();
  // During a capture these can be negative or beyond the control's size, which is how a drag
  // outside it is followed.
  int x = p.X - o.X, y = p.Y - o.Y;
  TShiftState s = ShiftDepuisSouris(AW);
  switch (AMessage) {
    case WM_MOUSEMOVE: {
      TControl* LSous = FCaptureControle ? FCaptureControle : LCible;
      ChangerSurvol(LSous == this ? nullptr : LSous);
      if (Application && LSous != this) {
        TPoint os = LSous->OrigineDansFiche();
        Application->SourisDansControle(LSous, {p.X - os.X, p.Y - os.Y});
      }
      // A cursor set on the screen object wins. Otherwise the nearest control, going up the
      // parents, with a cursor other than crDefault decides.
      TCursor LCurseur = Screen ? Screen->GetCursor() : crDefault;
      for (TControl* c = LSous; LCurseur == crDefault && c; c = c->GetParent())
        LCurseur = c->GetCursor();
      if (Screen)
        ::SetCursor(Screen->CurseurFenetres(LCurseur));
      LCible->MouseMove(s, x, y);
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      if (Application)
        Application->CancelHint();
      // The pressed control receives the moves and the release that follow, even when the pointer
      // leaves it.
      FCaptureControle = LCible;
      SetCapture(FHandle);
      if (auto* w = dynamic_cast<TWinControl*>(LCible); w && w != this && w->GetTabStop() && w->CanFocus())
        w->SetFocus();
      // The focus change may have freed or hidden the control.
      if (FCaptureControle != LCible)
        return;
      // A control dragged automatically starts its drag instead of hearing the press.
      if (AMessage == WM_LBUTTONDOWN && LCible != this && LCible->GetDragMode() == dmAutomatic) {
        LCible->BeginDrag(true);
        break;
      }
      bool LDouble = AMessage == WM_LBUTTONDBLCLK || AMessage == WM_RBUTTONDBLCLK || AMessage == WM_MBUTTONDBLCLK;
      if (LDouble)
        s.Inclure(ssDouble);
      LCible->MouseDown(BoutonDe(AMessage), s, x, y);
      // DblClick follows when MouseDown has left the capture with the control; a handler that gave
      // it up cancels the double click.
      if (LDouble && AMessage == WM_LBUTTONDBLCLK && FCaptureControle == LCible)
        LCible->DblClick();
      break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      // Read before the capture is dropped, which wipes the information a click depends on.
      bool LAvaitCapture = FCaptureControle == LCible;
      FCaptureControle = nullptr;
      ReleaseCapture();
      LCible->MouseUp(BoutonDe(AMessage), s, x, y);
      // Releasing outside the control cancels the click. On one 75 wide, x from 0 to 74 is inside
      // and 75 is not.
      bool LDedans = x >= 0 && y >= 0 && x < LCible->GetWidth() && y < LCible->GetHeight();
      if (AMessage == WM_LBUTTONUP && LAvaitCapture && LDedans)
        LCible->Click();
      else if (AMessage == WM_RBUTTONUP && LDedans) {
        // The context menu of the nearest control that has one; each control hears the point in
        // its own client coordinates.
        TPoint LEcran = LCible->ClientToScreen({x, y});
        for (TControl* c = LCible; c; c = c->GetParent()) {
          bool LTraite = false;
          if (c->OnContextPopup)
            c->OnContextPopup(c, c->ScreenToClient(LEcran), LTraite);
          if (LTraite)
            break;
          if (TPopupMenu* m = c->GetPopupMenu(); m && m->GetAutoPopup()) {
            m->SetPopupComponent(c);
            m->Popup(LEcran.X, LEcran.Y);
            break;
          }
        }
      }
      break;
    }
    default: break;
  }
}

namespace
{
// Offers the key to the form's controls, depth first, until one takes it (the menu bar does).
bool ToucheBarreMenus(TWinControl* AFiche, WPARAM ATouche, TShiftState AShift)
{
  // F10 without Ctrl or Shift asks the menu bar to open; Alt with a letter or digit, without Ctrl,
  // is offered as a menu letter. Other keys return false without visiting a control.
  TMessage m;
  if (ATouche == VK_F10 && !AShift.Contient(ssCtrl) && !AShift.Contient(ssShift))
    m.Msg = CM_OUVRIRBARREMENUS;
  else if (AShift.Contient(ssAlt) && !AShift.Contient(ssCtrl) && ((ATouche >= 'A' && ATouche <= 'Z') || (ATouche >= '0' && ATouche <= '9')))
    m = {CM_DIALOGCHAR, ATouche, 0, 0};
  else
    return false;
  std::vector<TControl*> LPile;
  // Pushed in reverse so that the first child is asked first.
  for (int i = AFiche->ControlCount(); i-- > 0;)
    LPile.push_back(AFiche->Controls(i));
  while (!LPile.empty() && m.Result == 0) {
    TControl* c = LPile.back();
    LPile.pop_back();
    // A hidden control is skipped with all it contains.
    if (!c->GetVisible())
      continue;
    c->WndProc(m);
    if (auto* w = dynamic_cast<TWinControl*>(c))
      for (int i = w->ControlCount(); i-- > 0;)
        LPile.push_back(w->Controls(i));
  }
  return m.Result != 0;
}
}  // namespace

// Gives a key to the first taker in a fixed order: the form when it previews keys or has no
// focused control, the focused control if it wants the key, shortcuts, the menu bar, Tab and
// dialog keys, then the focused control as ordinary input. Changing the order changes which of
// them wins.
void TCustomForm::RouterClavier(UINT AMessage, WPARAM AW)
{
  // Noted before the state is read, so that Shift or Ctrl being pressed already counts in its own
  // message.
  if (AMessage == WM_KEYDOWN || AMessage == WM_SYSKEYDOWN || AMessage == WM_KEYUP || AMessage == WM_SYSKEYUP)
    NoterEtatTouche(AW, AMessage == WM_KEYDOWN || AMessage == WM_SYSKEYDOWN);
  TShiftState s = EtatTouches();
  // A focused control that has been disabled, directly or through a parent, gets no keys.
  TWinControl* LFocus = FActiveControl && FActiveControl->EnabledEffectif() ? FActiveControl : nullptr;
  switch (AMessage) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      WPARAM LTouche = AW;
      if (FKeyPreview || !LFocus) {
        KeyDown(LTouche, s);
        // A handler sets the key to 0 to say it has dealt with it; nothing else then sees it.
        if (LTouche == 0)
          break;
      }
      // A control that claims the key gets it ahead of the shortcuts, such as an editor keeping
      // Tab for itself.
      if (LFocus && LFocus->VeutTouche(LTouche, s)) {
        LFocus->KeyDown(LTouche, s);
        break;
      }
      // Shortcuts of the form's action lists and menus.
      uint16_t LRaccourci = ShortCut(static_cast<uint16_t>(LTouche), s.Contient(ssShift), s.Contient(ssCtrl), s.Contient(ssAlt));
      // Shortcuts are looked up for Ctrl, Alt or F1 to F12. Other keys, Shift and a letter
      // included, are plain typing and skip the search.
      if (s.Contient(ssCtrl) || s.Contient(ssAlt) || (LTouche >= VK_F1 && LTouche <= VK_F12)) {
        bool LFait = false;
        // Action lists and main menus are tried in component order and the first match ends the
        // search, so a shortcut used twice runs once.
        for (int i = 0; i < ComponentCount() && !LFait; ++i) {
          if (auto* l = dynamic_cast<TCustomActionList*>(Components(i)))
            LFait = l->IsShortCut(LRaccourci);
          else if (auto* m = dynamic_cast<TMainMenu*>(Components(i)))
            if (TMenuItem* it = m->FindItemParRaccourci(LRaccourci)) {
              it->Click();
              LFait = true;
            }
        }
        if (LFait)
          break;
      }
      // Alt and a letter, or F10, drop a menu of the form's menu bar down.
      if (ToucheBarreMenus(this, LTouche, s) || !LFocus)
        break;
      if (LTouche == VK_TAB && !s.Contient(ssCtrl) && !s.Contient(ssAlt)) {
        SelectNext(LFocus, !s.Contient(ssShift), true);
        break;
      }
      if (LTouche == VK_RETURN || LTouche == VK_ESCAPE) {
        // The focused control hears Return or Escape first and can keep it by clearing the key.
        // Otherwise the key is offered as CM_DIALOGKEY throughout the form until a control
        // answers.
        LFocus->KeyDown(LTouche, s);
        if (LTouche == 0)
          break;
        TMessage m{CM_DIALOGKEY, LTouche, 0, 0};
        Broadcast(m);
        std::vector<TControl*> LPile;
        for (int i = 0; i < ControlCount() && m.Result == 0; ++i)
          LPile.push_back(Controls(i));
        // Broadcast is called on each container in turn to reach the deeper levels, and a non-zero
        // result stops the walk.
        while (!LPile.empty() && m.Result == 0) {
          TControl* c = LPile.back();
          LPile.pop_back();
          if (auto* w = dynamic_cast<TWinControl*>(c)) {
            w->Broadcast(m);
            for (int i = 0; i < w->ControlCount(); ++i)
              LPile.push_back(w->Controls(i));
          }
        }
        break;
      }
      LFocus->KeyDown(LTouche, s);
      break;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      WPARAM LTouche = AW;
      if (FKeyPreview || !LFocus) {
        KeyUp(LTouche, s);
        // Without a focused control, the form's KeyUp was the last stop.
        if (LTouche == 0 || !LFocus)
          break;
      }
      LFocus->KeyUp(LTouche, s);
      break;
    }
    case WM_CHAR: {
      char16_t c = static_cast<char16_t>(AW);
      // Tab, Return and Escape were already dealt with as keys going down. Their characters are
      // dropped unless the focused control claims those keys, so that moving with Tab types
      // nothing into the next field.
      if ((c == u'\t' && (!LFocus || !LFocus->VeutTouche(VK_TAB, s))) ||
          ((c == u'\r' || c == 0x1B) && (!LFocus || !LFocus->VeutTouche(c == u'\r' ? VK_RETURN : VK_ESCAPE, s))))
        break;
      if (FKeyPreview || !LFocus) {
        TScrollingWinControl::KeyPress(c);
        if (c == 0 || !LFocus)
          break;
      }
      LFocus->KeyPress(c);
      break;
    }
    default: break;
  }
}

// Draws into the window's buffer, clipped to the part that needs painting. When there is no buffer
// nothing is drawn, but the paint cycle is still completed.
void PeindreFenetre(HWND AFenetre, const std::function<void(TCanvasCairo&)>& ADessiner)
{
  TPaintStruct ps;
  BeginPaint(AFenetre, ps);
  try {
    if (cairo_surface_t* s = TamponFenetre(AFenetre)) {
      // Its scope ends before EndPaint, so the canvas is finished by the time the window is
      // presented.
      TCanvasCairo LCanvas(s);
      LCanvas.IntersectClipRect(ps.rcPaint);
      ADessiner(LCanvas);
    }
  } catch (...) {
    // Every BeginPaint needs its EndPaint, on the exception path too.
    EndPaint(AFenetre, ps);
    throw;
  }
  EndPaint(AFenetre, ps);
}

void TCustomForm::Peindre(HWND AFenetre)
{
  PeindreFenetre(AFenetre, [this](TCanvasCairo& ACanvas) { PeindreSur(ACanvas); });
}

LRESULT TCustomForm::TraiterMessageFenetre(UINT AMessage, WPARAM AW, LPARAM AL)
{
  // Copied because a handler may destroy the window and clear FHandle while the message is being
  // dealt with.
  HWND h = FHandle;
  switch (AMessage) {
    case WM_PAINT: Peindre(h); return 0;
    case WM_SIZE:
      if (!FMajTailleFenetre) {
        FMajTailleFenetre = true;
        // The window has already changed, so the TControl version records the size without moving
        // the window again. Width is the low word and height the high one: 0x01E00280 gives 640 by
        // 480.
        TControl::SetBounds(GetLeft(), GetTop(), GetXLParam(AL), GetYLParam(AL));
        FMajTailleFenetre = false;
        Realign();
        Invalidate();
      }
      return 0;
    case WM_MOVE:
      if (!FMajTailleFenetre) {
        // The place of the whole window is read back, in the same terms as the bounds set when it
        // was created. The size has not changed, so no alignment follows.
        TRect r;
        GetWindowRect(h, r);
        FMajTailleFenetre = true;
        TControl::SetBounds(r.Left, r.Top, GetWidth(), GetHeight());
        FMajTailleFenetre = false;
      }
      return 0;
    case WM_ACTIVATE:
      // The low word alone says whether the window gains or loses activation.
      if ((AW & 0xFFFF) != WA_INACTIVE)
        Activate();
      else
        Deactivate();
      return 0;
    case WM_SETFOCUS:
      if (FActiveControl)
        FActiveControl->Perform(WM_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      if (FActiveControl)
        FActiveControl->Perform(WM_KILLFOCUS);
      return 0;
    case WM_CLOSE: Close(); return 0;
    // Another window took the mouse, so no release will come for the pressed control.
    case WM_CAPTURECHANGED: FCaptureControle = nullptr; return 0;
    case WM_MOUSELEAVE: ChangerSurvol(nullptr); return 0;
    case WM_DESTROY: return 0;
    case WM_NCDESTROY:
      // Reached when the window is destroyed from outside the form. DetruireFenetre takes the
      // entry out beforehand, so its own destruction does not pass here.
      GFiches.erase(h);
      FHandle = 0;
      return 0;
    default: break;
  }
  // A press on the frame goes on to the default handling, which moves and resizes the window.
  if (EstMessageSouris(AMessage) && AMessage != WM_NCLBUTTONDOWN) {
    RouterSouris(AMessage, AW, AL);
    return 0;
  }
  if (EstMessageClavier(AMessage)) {
    RouterClavier(AMessage, AW);
    return 0;
  }
  TMessage m{AMessage, AW, AL, 0};
  TScrollingWinControl::WndProc(m);
  // Messages in the user range return the form's own answer; the others also get the default
  // handling, whose result is the one returned.
  if ((AMessage >= WM_USER && AMessage < WM_APP) || !h)
    return m.Result;
  return DefWindowProc(h, AMessage, AW, AL);
}

// ---- TApplication -------------------------------------------------------------------------

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication()
{
  if (Application == this)
    Application = nullptr;
}

void TApplication::BeforeDestruction()
{
  if (!EnDestruction()) {
    // Done while the window that carries the hint timers still exists.
    CancelHint();
    TComponent::BeforeDestruction();
    FMainForm = nullptr;
    if (FHandle && IsWindow(FHandle))
      DestroyWindow(FHandle);
    FHandle = 0;
  }
  TComponent::BeforeDestruction();
}

void TApplication::Notification(TComponent* AComponent, TOperation AOperation)
{
  TComponent::Notification(AComponent, AOperation);
  // The main form can be freed at any time; the pointer must not outlive it.
  if (AOperation == TOperation::opRemove && AComponent == FMainForm)
    FMainForm = nullptr;
}

void TApplication::DefinirInitialisation(TProcedureInitialisation A) { GInitialisation = A; }

TApplication::TProcedureInitialisation TApplication::Initialisation() { return GInitialisation; }

void TApplication::Initialize()
{
  if (GInitialisation)
    GInitialisation();
}

LRESULT TApplication::ProcedureFenetre(HWND h, UINT m, WPARAM w, LPARAM l)
{
  // Checks that the timer belongs to the current application window. The timer is killed before
  // the action because the action may start it again.
  if (m == WM_TIMER && Application && Application->FHandle == h) {
    KillTimer(h, w);
    if (w == TimerBulle)
      Application->ActiverBulle();
    else if (w == TimerReaffichageBulle)
      Application->DemanderBulle(true);
    else if (w == TimerFinBulle)
      Application->FinBulle();
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

// Creates the hidden window when first asked for, and again if it has died. The hint timers need
// it even when no form is shown.
HWND TApplication::Handle()
{
  if (!FHandle || !IsWindow(FHandle)) {
    TCreationFenetre c;
    c.NomClasse = "TApplication";
    c.Titre = FTitle;
    c.Procedure = &TApplication::ProcedureFenetre;
    FHandle = CreerFenetre(c);
  }
  return FHandle;
}

void TApplication::Run(IConditionBouclePrincipale* ACondition)
{
  FRunning = true;
  // Put back at the end, so that a nested run leaves the outer loop's condition as it was.
  IConditionBouclePrincipale* LAvant = FConditionCourante;
  FConditionCourante = ACondition;
  if (FMainForm && FShowMainForm) {
    if (FMainForm->GetWindowState() == wsMinimized) {
      FMainForm->Show();
      FMainForm->SetWindowState(wsMinimized);
    } else {
      FMainForm->Show();
    }
  }
  while (!FTerminated) {
    // Inside the loop, so that an exception ends one step and not the whole application.
    try {
      HandleMessage(ACondition);
    } catch (...) {
      HandleException(this);
    }
  }
  FConditionCourante = LAvant;
  FRunning = false;
}

// Takes one message off the queue; false means it was empty, which is what lets HandleMessage go
// idle. A quit message also gives true and sets FTerminated, which ends the loops.
bool TApplication::ProcessMessage(TMsg& AMsg)
{
  if (!PeekMessage(AMsg, 0, 0, 0, PM_REMOVE))
    return false;
  if (AMsg.message == WM_QUIT) {
    // Cleared before the call, so that a second quit message never runs it again.
    if (OnFermeture) {
      TNotifFermetureApplication LNotif = OnFermeture;
      OnFermeture = nullptr;
      LNotif();
    }
    FTerminated = true;
    return true;
  }
  // The application's own OnMessage is asked first, then the event components in the order they
  // registered. The first to claim the message keeps it from the windows.
  bool LTraite = false;
  if (OnMessage)
    OnMessage(AMsg, LTraite);
  for (size_t i = 0; i < FEvenements.size() && !LTraite; ++i)
    if (FEvenements[i]->OnMessage)
      FEvenements[i]->OnMessage(AMsg, LTraite);
  if (!LTraite)
    DispatchMessage(AMsg);
  return true;
}

void TApplication::ProcessMessages()
{
  TMsg m;
  while (ProcessMessage(m)) {}
}

// One step of a loop: a message or, when none waits, an idle pass that may sleep until the next.
void TApplication::HandleMessage(IConditionBouclePrincipale* ACondition)
{
  TMsg m;
  if (!ProcessMessage(m))
    Idle(ACondition);
}

// Every handler shares ADone, so the last one to write it decides whether the loop may sleep.
void TApplication::DoIdle(bool& ADone)
{
  if (OnIdle)
    OnIdle(this, ADone);
  for (size_t i = 0; i < FEvenements.size(); ++i)
    if (FEvenements[i]->OnIdle)
      FEvenements[i]->OnIdle(this, ADone);
}

// Sleeps when all agree there is nothing left to do; otherwise it returns so that the loop comes
// round again at once. A handler that keeps clearing ADone therefore has OnIdle called without
// pause between messages.
void TApplication::Idle(IConditionBouclePrincipale* ACondition)
{
  bool LFini = true;
  DoIdle(LFini);
  if (LFini)
    MettreAJourActions();
  // Calls queued by other threads have just run and may have left work behind, so the loop makes
  // another round before sleeping.
  if (EstThreadPrincipal() && ExecuterSynchronisations())
    LFini = false;
  // The main-loop services run only at a step where everything else is quiet.
  if (LFini && !FTerminated)
    LFini = ACondition ? !ACondition->FinAttenteAtteinte(false, true) : true;
  else
    LFini = false;
  if (LFini)
    AttendreMessage();
}

void TApplication::AttendreMessage()
{
  ++FNombreAttentes;
  WaitMessage();
}

void TApplication::MettreAJourActions()
{
  if (Screen)
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (TCustomForm* f = Screen->Forms(i); f->GetVisible())
        f->UpdateActions();
  // Action lists of the application and of its data modules.
  for (int i = 0; i < ComponentCount(); ++i) {
    // Lists owned directly by the application count, and those one level down in components that
    // are not controls. Forms are controls and were covered above.
    TComponent* c = Components(i);
    if (auto* l = dynamic_cast<TCustomActionList*>(c))
      l->UpdateActions();
    else if (!dynamic_cast<TControl*>(c))
      for (int k = 0; k < c->ComponentCount(); ++k)
        if (auto* l2 = dynamic_cast<TCustomActionList*>(c->Components(k)))
          l2->UpdateActions();
  }
}

// Only asks for the end: FTerminated turns true when ProcessMessage takes the quit message off the
// queue.
void TApplication::Terminate() { PostQuitMessage(0); }

// Must be called from within a catch block, since it rethrows the current exception to learn its
// type; with none in flight, the bare throw would end the program. EAbort passes silently, and one
// handler at most is called: the application's, else the first event component that has one.
void TApplication::HandleException(TObject* ASender)
{
  try {
    throw;
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    if (OnException) {
      OnException(ASender, e);
      return;
    }
    for (TApplicationEvents* ev : FEvenements)
      if (ev->OnException) {
        ev->OnException(ASender, e);
        return;
      }
    ShowException(e);
  } catch (...) {}
}

void TApplication::ShowException(const std::exception& E) { std::fprintf(stderr, "%s\n", E.what()); }

void TApplication::SetShowHint(bool A)
{
  if (A == FShowHint)
    return;
  FShowHint = A;
  if (!A)
    CancelHint();
}

// Handlers run on a real change alone, so moving between controls with the same text is quiet.
void TApplication::SetHint(const std::string& A)
{
  if (A == FHint)
    return;
  FHint = A;
  if (OnHint)
    OnHint(this);
  for (TApplicationEvents* ev : FEvenements)
    if (ev->OnHint)
      ev->OnHint(this);
}

void TApplication::DefinirAfficheurBulle(TAfficheurBulle A) { GAfficheurBulle = A; }

TApplication::TAfficheurBulle TApplication::AfficheurBulle() { return GAfficheurBulle; }

// Takes the hint away and forgets both the control it was for and the watched request. Safe to
// call when no hint shows.
void TApplication::CancelHint()
{
  if (FHandle && IsWindow(FHandle)) {
    KillTimer(FHandle, TimerBulle);
    KillTimer(FHandle, TimerFinBulle);
  }
  // A null argument tells the display procedure to hide.
  if (FBulleVisible && GAfficheurBulle)
    GAfficheurBulle(nullptr);
  FBulleVisible = false;
  FControleBulle = nullptr;
  OublierDemande();
}

// The hint has been on long enough. Its request is still watched: the mouse leaving its
// rectangle (the next cell of a grid) asks again.
void TApplication::FinBulle()
{
  // The pending repeat goes too, or it would bring back the hint that has just timed out.
  if (FHandle && IsWindow(FHandle))
    KillTimer(FHandle, TimerReaffichageBulle);
  if (FBulleVisible && GAfficheurBulle)
    GAfficheurBulle(nullptr);
  FBulleVisible = false;
  FControleBulle = nullptr;
}

void TApplication::OublierDemande()
{
  if (FHandle && IsWindow(FHandle))
    KillTimer(FHandle, TimerReaffichageBulle);
  FControleDemande = nullptr;
}

// Starts the hint cycle for the control now under the pointer: the long hint goes out at once
// through SetHint, the short one is shown after a pause.
void TApplication::SurvolControle(TControl* AControl)
{
  // Read before CancelHint clears it. A hint already on screen earns the next control the short
  // pause.
  bool LVisible = FBulleVisible;
  CancelHint();
  FControleBulle = AControl;
  SetHint(AControl ? GetLongHint(AControl->GetHint()) : std::string());
  if (!FShowHint || !AControl || !AControl->FournitSesBulles())
    return;
  SetTimer(Handle(), TimerBulle, static_cast<uint32_t>(LVisible ? FHintShortPause : FHintPause));
}

void TApplication::SourisDansControle(TControl* AControl, TPoint APoint)
{
  // Nothing to do while the pointer stays in the rectangle the last request was valid for, or
  // before any request was made.
  if (!AControl || AControl != FControleDemande || FRectDemande.Contains(APoint))
    return;
  // As a change of control: the shown hint goes and the next comes after the short pause.
  SurvolControle(AControl);
}

void TApplication::ActiverBulle() { DemanderBulle(false); }

// Asks the control what to show at the pointer and shows it. AReaffichage marks a repeat for a
// hint that may already be on screen.
void TApplication::DemanderBulle(bool AReaffichage)
{
  TControl* c = FControleBulle;
  if (!c || !c->Showing())
    return;
  if (FHandle && IsWindow(FHandle))
    KillTimer(FHandle, TimerReaffichageBulle);
  THintInfo LInfo;
  LInfo.HintControl = c;
  LInfo.HintStr = GetShortHint(c->GetHint());
  LInfo.CursorPos = c->ScreenToClient(GetCursorPos());
  LInfo.CursorRect = c->GetClientRect();
  // Placed 20 pixels below the pointer, so that it does not cover what is pointed at. The control
  // and OnShowHint can change this as well as the text and the delays.
  LInfo.HintPos = c->ClientToScreen({LInfo.CursorPos.X, LInfo.CursorPos.Y + 20});
  LInfo.HideTimeout = FHintHidePause;
  LInfo.HintColor = FHintColor;
  // The control answers 0 to let the hint show, which is also what it gives when it ignores the
  // message.
  bool LMontrer = c->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LInfo)) == 0;
  // Watched even when nothing shows: the next cell may have a hint.
  FControleDemande = c;
  FRectDemande = LInfo.CursorRect;
  if (LInfo.ReshowTimeout > 0)
    SetTimer(Handle(), TimerReaffichageBulle, static_cast<uint32_t>(LInfo.ReshowTimeout));
  // Not asked when the control has refused; it can still refuse a hint the control allowed.
  if (LMontrer && OnShowHint)
    OnShowHint(LInfo.HintStr, LMontrer, LInfo);
  if (!LMontrer || LInfo.HintStr.empty()) {
    // A reshow that finds nothing any more takes the shown hint away.
    if (AReaffichage && FBulleVisible) {
      if (GAfficheurBulle)
        GAfficheurBulle(nullptr);
      FBulleVisible = false;
      KillTimer(Handle(), TimerFinBulle);
    }
    return;
  }
  // A reshow giving the same hint at the same place keeps it, and its hide delay runs on.
  if (AReaffichage && FBulleVisible && LInfo.HintStr == FTexteAffiche && LInfo.HintPos == FPositionAffichee)
    return;
  FBulleVisible = true;
  FTexteAffiche = LInfo.HintStr;
  FPositionAffichee = LInfo.HintPos;
  if (GAfficheurBulle)
    GAfficheurBulle(&LInfo);
  // The delay starts afresh for the new hint. A HideTimeout of 0 or less leaves it up until
  // something cancels it.
  KillTimer(Handle(), TimerFinBulle);
  if (LInfo.HideTimeout > 0)
    SetTimer(Handle(), TimerFinBulle, static_cast<uint32_t>(LInfo.HideTimeout));
}

// Registers with the application that exists at this moment; created before it, the component gets
// no events.
TApplicationEvents::TApplicationEvents(TComponent* AOwner) : TComponent(AOwner), FApplication(Application)
{
  if (FApplication)
    FApplication->FEvenements.push_back(this);
}

void TApplicationEvents::BeforeDestruction()
{
  // The list is touched if that application is still the current one; after its destruction the
  // kept pointer leads nowhere.
  if (FApplication && Application == FApplication) {
    auto& v = FApplication->FEvenements;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  FApplication = nullptr;
  TComponent::BeforeDestruction();
}

// ---- TScreen ------------------------------------------------------------------------------

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner)
{
  // A negative height sets the character height, here 12 pixels, which is 9 points at 96 dots per
  // inch.
  for (TFont* f : {&FIconFont, &FMenuFont, &FMessageFont, &FHintFont}) {
    f->SetName("Segoe UI");
    f->SetHeight(-12);
  }
}

// Takes effect at once, without waiting for a mouse move. Going back to crDefault shows the arrow
// until the next move picks the cursor of the control below.
void TScreen::SetCursor(TCursor A)
{
  if (A == FCursor)
    return;
  FCursor = A;
  ::SetCursor(CurseurFenetres(A == crDefault ? crArrow : A));
}

void TScreen::DefinirCurseur(TCursor ACursor, HCURSOR ACurseur)
{
  // Replaces an entry with the same number, so each number is listed once and the lookup cannot
  // stop at an outdated one.
  for (auto& p : FCurseurs)
    if (p.first == ACursor) {
      p.second = ACurseur;
      return;
    }
  FCurseurs.emplace_back(ACursor, ACurseur);
}

// Registered cursors come first and can therefore replace a built-in one. Numbers unknown to both
// give the arrow.
HCURSOR TScreen::CurseurFenetres(TCursor ACursor) const
{
  for (const auto& p : FCurseurs)
    if (p.first == ACursor)
      return p.second;
  switch (ACursor) {
    case crIBeam: return CurseurStandard(csIBeam);
    case crHourGlass: return CurseurStandard(csSablier);
    case crAppStart: return CurseurStandard(csAttenteFond);
    case crCross: return CurseurStandard(csCroix);
    case crHandPoint: return CurseurStandard(csMain);
    case crSizeNS: return CurseurStandard(csTailleNS);
    case crSizeWE: return CurseurStandard(csTailleWE);
    case crSizeNWSE: return CurseurStandard(csTailleNWSE);
    case crSizeNESW: return CurseurStandard(csTailleNESW);
    case crSizeAll: return CurseurStandard(csTailleTout);
    case crNo:
    case crNoDrop: return CurseurStandard(csInterdit);
    default: return CurseurStandard(csFleche);
  }
}

int TScreen::MonitorCount() const { return static_cast<int>(Moniteurs().size()); }

TRect TScreen::WorkAreaRect() const
{
  for (const TMoniteur& m : Moniteurs())
    if (m.Principal)
      return m.ZoneTravail;
  return {};
}

// Covers all the monitors together: two of 1920 by 1080 side by side give 3840 by 1080.
TRect TScreen::DesktopRect() const
{
  TRect r;
  for (const TMoniteur& m : Moniteurs())
    r = UnionRect(r, m.Limites);
  return r;
}

int TScreen::Width() const
{
  for (const TMoniteur& m : Moniteurs())
    if (m.Principal)
      return m.Limites.Width();
  return 0;
}

int TScreen::Height() const
{
  for (const TMoniteur& m : Moniteurs())
    if (m.Principal)
      return m.Limites.Height();
  return 0;
}

int TScreen::PixelsPerInch() const
{
  for (const TMoniteur& m : Moniteurs())
    if (m.Principal)
      return m.DPI;
  // The usual density, used when no monitor is marked as the main one.
  return 96;
}

void TScreen::AjouterFiche(TCustomForm* AForm)
{
  if (std::find(FForms.begin(), FForms.end(), AForm) == FForms.end())
    FForms.push_back(AForm);
}

// A form not in the list is accepted, which lets both BeforeDestruction and the destructor call
// this. If it was the active form, the screen is left without one and the change is announced.
void TScreen::RetirerFiche(TCustomForm* AForm)
{
  FForms.erase(std::remove(FForms.begin(), FForms.end(), AForm), FForms.end());
  if (FActiveForm == AForm)
    DefinirFicheActive(nullptr);
}

void TScreen::DefinirFicheActive(TCustomForm* AForm)
{
  if (AForm == FActiveForm)
    return;
  // Stored before the event, so that the handler reads the new active form.
  FActiveForm = AForm;
  if (OnActiveFormChange)
    OnActiveFormChange(this);
}
