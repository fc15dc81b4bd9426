#pragma once
// Controls: rectangles inside a form, with a parent, bounds, alignment (margins, padding,
// anchors), visibility and enabling (both passed down to children), font and colour (taken
// from the parent unless set), hint, tab order and focus, and the CM_ notifications of the
// platform. Only forms, dialogs and pop-ups own a window of the window layer: the form routes
// the mouse and the keyboard to its controls and paints them on its back buffer.
//
//   TPanel* LHaut = Creer<TPanel>(LFiche);
//   LHaut->SetParent(LFiche);
//   LHaut->SetAlign(alTop);
//   LHaut->SetHeight(40);
//   TEdit* LNom = Creer<TEdit>(LFiche);
//   LNom->SetParent(LHaut);
//   LNom->SetBounds(8, 8, 200, 22);
//   LNom->SetAnchors({akLeft, akTop, akRight});   // follows the panel's width
//
// A control paints itself in Paint(), on Canvas(), in its own coordinates; the canvas is the
// form's during a paint, and a measuring canvas with the control's font otherwise.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Vcl/Classes.h"

VN_RESOURCESTRING(Controls_RS_PropreParent, "Un contrôle ne peut pas être son propre parent.");
VN_RESOURCESTRING(Controls_RS_IndiceHorsLimites_D, "Indice de liste hors limites (%d).");

// Notifications between controls, with the platform's numbers.
enum : UINT {
  CM_BASE = 0xB000,
  CM_ACTIVATE = CM_BASE + 0,
  CM_DEACTIVATE = CM_BASE + 1,
  CM_GOTFOCUS = CM_BASE + 2,
  CM_LOSTFOCUS = CM_BASE + 3,
  CM_CANCELMODE = CM_BASE + 4,
  CM_DIALOGKEY = CM_BASE + 5,
  CM_DIALOGCHAR = CM_BASE + 6,
  CM_FOCUSCHANGED = CM_BASE + 7,
  CM_PARENTFONTCHANGED = CM_BASE + 8,
  CM_PARENTCOLORCHANGED = CM_BASE + 9,
  CM_HITTEST = CM_BASE + 10,
  CM_VISIBLECHANGED = CM_BASE + 11,
  CM_ENABLEDCHANGED = CM_BASE + 12,
  CM_COLORCHANGED = CM_BASE + 13,
  CM_FONTCHANGED = CM_BASE + 14,
  CM_CURSORCHANGED = CM_BASE + 15,
  CM_TEXTCHANGED = CM_BASE + 18,
  CM_MOUSEENTER = CM_BASE + 19,
  CM_MOUSELEAVE = CM_BASE + 20,
  CM_MENUCHANGED = CM_BASE + 21,
  CM_SHOWINGCHANGED = CM_BASE + 25,
  CM_ENTER = CM_BASE + 26,
  CM_EXIT = CM_BASE + 27,
  CM_WANTSPECIALKEY = CM_BASE + 30,
  CM_RELEASE = CM_BASE + 33,
  CM_SHOWHINTCHANGED = CM_BASE + 34,
  CM_PARENTSHOWHINTCHANGED = CM_BASE + 35,
  // Sent to the parent once a child is inserted (LParam 1), and before it is removed (LParam 0).
  CM_CONTROLCHANGE = CM_BASE + 36,
  CM_TABSTOPCHANGED = CM_BASE + 40,
  CM_CONTROLLISTCHANGE = CM_BASE + 44,
  CM_CHILDKEY = CM_BASE + 46,
  CM_HINTSHOW = CM_BASE + 48,
  // Our own, beyond the platform's: F10 asks the form's menu bar to drop its first menu down
  // (the platform reaches its menu bar through the system menu's key command).
  CM_OUVRIRBARREMENUS = CM_BASE + 0x100,
};

struct TMessage
{
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

VN_ENUMERATION(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom);
VN_ENUMERATION(TAnchorKind, akLeft, akTop, akRight, akBottom);
using TAnchors = TEnsemble<TAnchorKind>;
VN_ENUMERATION(TMouseButton, mbLeft, mbRight, mbMiddle);
VN_ENUMERATION(TShiftStateElement, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble);
using TShiftState = TEnsemble<TShiftStateElement>;
VN_ENUMERATION(TAlignment, taLeftJustify, taRightJustify, taCenter);
VN_ENUMERATION(TBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
// The steps of a drag over a control.
VN_ENUMERATION(TDragState, dsDragEnter, dsDragLeave, dsDragMove);
// The lengths a control read from a form resource has still to scale.
VN_ENUMERATION(TScalingFlag, sfLeft, sfTop, sfWidth, sfHeight, sfFont, sfDesignSize);
using TScalingFlags = TEnsemble<TScalingFlag>;

// Cursors of the platform (negative: the standard ones).
using TCursor = int16_t;
inline constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
                         crSizeNWSE = -8, crSizeWE = -9, crHourGlass = -11, crNo = -18, crAppStart = -19, crHandPoint = -21,
                         crSizeAll = -22;
// The split cursors: across a vertical splitter (horizontal move), across a horizontal one.
inline constexpr TCursor crHSplit = -14, crVSplit = -15;
// The cursors of the drags: over a target that accepts, over a refusal, several items.
inline constexpr TCursor crDrag = -12, crNoDrop = -13, crMultiDrag = -16;
// How far the pointer moves, the button held, before a drag that waits for it starts.
inline constexpr int SeuilGlisserDefaut = 5;
VN_ENUMERATION(TDragMode, dmManual, dmAutomatic);

using TMouseEvent = TDelegue<void(TObject*, TMouseButton, TShiftState, int, int)>;
using TMouseMoveEvent = TDelegue<void(TObject*, TShiftState, int, int)>;
using TMouseWheelEvent = TDelegue<void(TObject*, TShiftState, int, TPoint, bool&)>;
using TKeyEvent = TDelegue<void(TObject*, WPARAM&, TShiftState)>;
using TKeyPressEvent = TDelegue<void(TObject*, char16_t&)>;
// The scroll bars' kinds and actions, of the scroll bar control and of scrolling controls.
enum TScrollBarKind : uint8_t { sbHorizontal, sbVertical };
enum TScrollCode : uint8_t { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = TDelegue<void(TObject*, TScrollCode, int&)>;
using TContextPopupEvent = TDelegue<void(TObject*, TPoint, bool&)>;

// The keys held down, as the form saw the last key and mouse messages.
TShiftState EtatTouches();
// Called by the form for every key and mouse message (tests may call it to hold Ctrl).
void NoterEtatTouche(WPARAM ATouche, bool AEnfoncee);
TShiftState ShiftDepuisSouris(WPARAM ATouches);

class TControl;
class TWinControl;
class TCustomForm;
class TPopupMenu;
class TDragObject;
class TCustomImageList;

// The drag events: the source gives its drag object (nil: the protocol makes one); a target
// tells whether it would take the drop (Accept starts true); the drop; the end at the source
// (the target nil when nothing took it).
using TStartDragEvent = TDelegue<void(TObject*, TDragObject*&)>;
using TDragOverEvent = TDelegue<void(TObject*, TObject*, int, int, TDragState, bool&)>;
using TDragDropEvent = TDelegue<void(TObject*, TObject*, int, int)>;
using TEndDragEvent = TDelegue<void(TObject*, TObject*, int, int)>;

// What a drag between controls carries, from its start to its end. The protocol keeps the
// control under the pointer (DragTarget) and asks the object for the cursor and the image at
// each move. The controls' events receive as Source the object itself, or the source control
// when the protocol made the object.
class TDragObject : public TObject
{
  VN_CLASSE(TDragObject, TObject)
public:
  // crDrag where the target accepts, crNoDrop elsewhere.
  virtual TCursor GetDragCursor(bool AAccepted, int X, int Y);
  // The image that follows the pointer and its hot spot; nil: none.
  virtual const TBitmap* GetDragImage(TPoint& APointChaud) { return nullptr; }
  // The end: the target that took the drop and the point in it, nil and (0, 0) otherwise.
  virtual void Finished(TObject* ATarget, int X, int Y, bool AAccepted) {}
  // Objects the protocol frees once the drag is over (the platform's Ex objects).
  virtual bool LibereEnFin() const { return false; }

  // The control under the pointer, nil over none (weak); a target may be set in advance.
  TControl* DragTarget() const { return FDragTarget; }
  void SetDragTarget(TControl* ATarget) { FDragTarget = ATarget; }
  // The pointer on the screen, and in the target.
  TPoint DragPos() const { return FDragPos; }
  TPoint DragTargetPos() const { return FDragTargetPos; }
  // True while the drag ends; Dropped: it ended by releasing the button (not cancelled).
  bool Cancelling() const { return FCancelling; }
  bool Dropped() const { return FDropped; }
  // The button was released, over a target or not: the user did not cancel the drag (Escape, a
  // right click) and the program did not end it.
  bool Released() const { return FReleased; }
  bool AlwaysShowDragImages = false;

private:
  friend struct TGlissementControles;
  TControl* FDragTarget = nullptr;
  TPoint FDragPos, FDragTargetPos;
  bool FCancelling = false;
  bool FDropped = false;
  bool FReleased = false;
};

class TDragObjectEx : public TDragObject
{
  VN_CLASSE(TDragObjectEx, TDragObject)
public:
  bool LibereEnFin() const override { return true; }
};

// A drag that a control started: its end goes back to the control (DragCanceled when nothing
// took it, then DoEndDrag).
class TBaseDragControlObject : public TDragObject
{
  VN_CLASSE(TBaseDragControlObject, TDragObject)
public:
  explicit TBaseDragControlObject(TControl* AControl) : FControl(AControl) {}
  TControl* Control() const { return FControl; }
  void Finished(TObject* ATarget, int X, int Y, bool AAccepted) override;

protected:
  virtual void EndDrag(TObject* ATarget, int X, int Y);

private:
  friend struct TGlissementControles;
  TControl* FControl;  // weak: the source, which ends the drag when it goes
};

// Its cursor is the source's DragCursor where the target accepts.
class TDragControlObject : public TBaseDragControlObject
{
  VN_CLASSE(TDragControlObject, TBaseDragControlObject)
public:
  explicit TDragControlObject(TControl* AControl) : TBaseDragControlObject(AControl) {}
  TCursor GetDragCursor(bool AAccepted, int X, int Y) override;
  // The first picture of the source's drag images, its hot spot at its top left corner.
  const TBitmap* GetDragImage(TPoint& APointChaud) override;
};

class TDragControlObjectEx : public TDragControlObject
{
  VN_CLASSE(TDragControlObjectEx, TDragControlObject)
public:
  explicit TDragControlObjectEx(TControl* AControl) : TDragControlObject(AControl) {}
  bool LibereEnFin() const override { return true; }
};

// Margins (outside a control aligned with margins) and padding (inside a container).
class TMarges
{
public:
  TMarges(int AValeur, std::function<void()> AChangement)
      : FLeft(AValeur), FTop(AValeur), FRight(AValeur), FBottom(AValeur), FChangement(std::move(AChangement))
  {}
  int GetLeft() const { return FLeft; }
  int GetTop() const { return FTop; }
  int GetRight() const { return FRight; }
  int GetBottom() const { return FBottom; }
  void SetLeft(int A) { Definir(A, FTop, FRight, FBottom); }
  void SetTop(int A) { Definir(FLeft, A, FRight, FBottom); }
  void SetRight(int A) { Definir(FLeft, FTop, A, FBottom); }
  void SetBottom(int A) { Definir(FLeft, FTop, FRight, A); }
  void Definir(int ALeft, int ATop, int ARight, int ABottom);
  void Echelonner(int M, int D);

private:
  int FLeft, FTop, FRight, FBottom;
  std::function<void()> FChangement;
};

// Limits of a control's size (0: none).
struct TSizeConstraints
{
  int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
  friend bool operator==(const TSizeConstraints&, const TSizeConstraints&) = default;
};

struct THintInfo
{
  TControl* HintControl = nullptr;
  std::string HintStr;
  TPoint HintPos;  // screen
  TPoint CursorPos;  // in the control
  TRect CursorRect;  // in the control: the hint goes when the mouse leaves it
  int ReshowTimeout = 0;
  int HideTimeout = 0;
  TColor HintColor = clInfoBk;
  // A datum of the control for the displayer (the skinned hint window's placement); released
  // with the information once the hint is shown.
  std::shared_ptr<TObject> HintData;
};

class TControl : public TComponent, public TBasicAction::TClient
{
  VN_CLASSE(TControl, TComponent)
public:
  explicit TControl(TComponent* AOwner = nullptr);
  ~TControl() override;

  TWinControl* GetParent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);
  // The form the control sits in (itself for a form), nil when not placed yet.
  TCustomForm* ParentForm() const;

  int GetLeft() const { return FLeft; }
  int GetTop() const { return FTop; }
  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  void SetLeft(int A) { SetBounds(A, FTop, FWidth, FHeight); }
  void SetTop(int A) { SetBounds(FLeft, A, FWidth, FHeight); }
  void SetWidth(int A) { SetBounds(FLeft, FTop, A, FHeight); }
  void SetHeight(int A) { SetBounds(FLeft, FTop, FWidth, A); }
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
  // Bounds decided by the parent's layout (not by the program): the anchors keep their distances.
  void SetBoundsParAlignement(const TRect& R);
  // The size last given by the program, which the parent's layout does not change.
  int GetExplicitWidth() const { return FExplicitWidth; }
  int GetExplicitHeight() const { return FExplicitHeight; }
  virtual TRect GetClientRect() const { return Rect(0, 0, FWidth, FHeight); }
  int ClientWidth() const { return GetClientRect().Width(); }
  int ClientHeight() const { return GetClientRect().Height(); }
  void SetClientSize(int AWidth, int AHeight);
  // Top-left of the client area on the screen, and conversions.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint P) const;
  TPoint ScreenToClient(TPoint P) const;
  // Top-left of the control in its form's client area.
  TPoint OrigineDansFiche() const;

  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign AAlign);
  TAnchors GetAnchors() const { return FAnchors; }
  void SetAnchors(TAnchors AAnchors);
  bool GetAlignWithMargins() const { return FAlignWithMargins; }
  void SetAlignWithMargins(bool A);
  TMarges& Margins() { return FMargins; }
  const TSizeConstraints& GetConstraints() const { return FConstraints; }
  // Applied at once to the current size.
  void SetConstraints(const TSizeConstraints& A);

  bool GetVisible() const { return FVisible; }
  void SetVisible(bool AVisible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and every parent up to a form that is shown.
  virtual bool Showing() const;
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool AEnabled);
  // Enabled, and every parent enabled: what input and painting go by.
  bool EnabledEffectif() const;

  const TFont& GetFont() const { return FFont; }
  void SetFont(const TFont& AFont);
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool A);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor AColor);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool A);

  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& AHint) { FHint = AHint; }
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool A);
  // Whether the application asks the control for a hint when the mouse comes on it: ShowHint
  // and a Hint. A control whose hints come from its CM_HINTSHOW answer alone (one per cell,
  // say) says so whatever its Hint.
  virtual bool FournitSesBulles() const;
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool A);
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor ACursor);
  TPopupMenu* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* AMenu);

  // The caption or the text: one property with two names, as on the platform.
  const std::string& GetText() const { return FText; }
  void SetText(const std::string& AText);
  const std::string& GetCaption() const { return FText; }
  void SetCaption(const std::string& ACaption) { SetText(ACaption); }

  TBasicAction* GetAction() const { return FAction; }
  void SetAction(TBasicAction* AAction);

  // Whether the control fits its size to its content; the controls that can override both.
  virtual bool GetAutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool A) { FAutoSize = A; }
  // Forms are built in code, never read from a resource: nothing is left to scale, as on the
  // platform once a form is loaded. The inspector shows it.
  TScalingFlags GetScalingFlags() const { return FScalingFlags; }

  // Pixels per inch the control is laid out for; ChangeScale multiplies every length by M / D.
  int GetCurrentPPI() const { return FCurrentPPI; }
  virtual void ChangeScale(int M, int D);
  void ScaleForPPI(int ANouveauPPI);
  // A 96-DPI length at the control's DPI, truncated.
  int AdapterAuDPI(int ALongueur) const { return ALongueur * FCurrentPPI / 96; }

  LRESULT Perform(UINT AMessage, WPARAM AW = 0, LPARAM AL = 0);
  virtual void WndProc(TMessage& AMessage);

  // Asks for a repaint of the control's rectangle; Repaint paints at once.
  virtual void Invalidate();
  void Repaint();
  void Update();
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();

  // Paints the control on ACanvas, whose origin is the control's top-left. The form calls it.
  virtual void PeindreSur(TCanvas& ACanvas);
  TCanvas& Canvas();

  // Input, as the form routes it (coordinates in the control).
  virtual void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y);
  virtual void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y);
  virtual void MouseMove(TShiftState AShift, int X, int Y);
  virtual bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos);
  // The horizontal wheel (or tilt): positive deltas to the right. Not handled in the base.
  virtual bool DoMouseWheelHorz(TShiftState AShift, int ADelta, TPoint APos) { return false; }
  virtual void Click();
  virtual void DblClick();
  // Whether the control takes the mouse at a point (in the control).
  virtual bool PrendSouris(TPoint APoint) const { return true; }

  // Drags between controls, over the windows' in-process drag and drop: one at a time. A drag
  // that does not start at once waits until the pointer moved by the threshold (the default
  // one when negative) with the left button held; releasing it before ends the drag unstarted.
  void BeginDrag(bool AImmediate, int AThreshold = -1);
  // Ends the drag of this control: dropped on the target under the pointer, or cancelled.
  // Called from DoStartDrag, the drag ends before it starts (nothing hears of it).
  void EndDrag(bool ADrop);
  bool Dragging() const;
  TDragMode GetDragMode() const { return FDragMode; }
  // dmAutomatic: a left press starts the drag instead of reaching MouseDown.
  void SetDragMode(TDragMode A) { FDragMode = A; }
  TCursor GetDragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor A) { FDragCursor = A; }
  // Over this control: whether it would take the drop (OnDragOver decides; refused without it).
  virtual void DragOver(TObject* ASource, int X, int Y, TDragState AState, bool& AAccept);
  virtual void DragDrop(TObject* ASource, int X, int Y);
  // The pictures a drag from this control shows (nil: none); the drag objects of the control
  // show the first one, unless they draw their own.
  virtual TCustomImageList* GetDragImages() { return nullptr; }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TStartDragEvent OnStartDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TMouseWheelEvent OnMouseWheel;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;
  TContextPopupEvent OnContextPopup;

  void BeforeDestruction() override;
  void ActionModifiee(TBasicAction* AAction) override;
  void ActionLiberee(TBasicAction* AAction) override;

protected:
  virtual void Paint() {}
  virtual void Resize();
  // The alignment changed: the parent lays its children out again (a splitter also takes the
  // cursor of its direction).
  virtual void RequestAlign();
  // The start of a drag from this control: OnStartDrag may give the drag object.
  virtual void DoStartDrag(TDragObject*& ADragObject);
  // The end at the source: the target that took the drop (nil: none), the point in it.
  virtual void DoEndDrag(TObject* ATarget, int X, int Y);
  // Nothing took the drop of this control's drag.
  virtual void DragCanceled() {}
  friend class TBaseDragControlObject;
  friend struct TGlissementControles;
  // Told before the visibility changes (a form fits itself to its work area there).
  virtual void VisibleChanging() {}
  // The constraints changed, before the size is brought within them (a form gives them to its
  // window).
  virtual void DoConstraintsChange() {}
  // Notification handlers (inherited first, as the platform's message methods do).
  virtual void CMEnabledChanged(TMessage& AMessage) { Invalidate(); }
  virtual void CMVisibleChanged(TMessage& AMessage) {}
  virtual void CMFontChanged(TMessage& AMessage) { Invalidate(); }
  virtual void CMColorChanged(TMessage& AMessage) { Invalidate(); }
  virtual void CMTextChanged(TMessage& AMessage) { Invalidate(); }
  virtual void CMParentFontChanged(TMessage& AMessage);
  virtual void CMParentColorChanged(TMessage& AMessage);
  virtual void CMParentShowHintChanged(TMessage& AMessage);
  virtual void CMMouseEnter(TMessage& AMessage);
  virtual void CMMouseLeave(TMessage& AMessage);
  virtual void CMHintShow(TMessage& AMessage) {}
  void Notification(TComponent* AComponent, TOperation AOperation) override;
  void MemoriserAncrage();
  // Forms start hidden.
  void InitialiserVisible(bool A) { FVisible = A; }
  friend class TWinControl;
  friend class TCustomForm;

  bool FPeintureEnCours = false;

private:
  TWinControl* FParent = nullptr;  // weak: the parent lists the control
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  int FExplicitWidth = 0, FExplicitHeight = 0;
  TAlign FAlign = alNone;
  TAnchors FAnchors{akLeft, akTop};
  bool FAlignWithMargins = false;
  TMarges FMargins;
  TSizeConstraints FConstraints;
  bool FVisible = true;
  bool FEnabled = true;
  TFont FFont;
  bool FParentFont = true;
  TColor FColor = clWindow;
  bool FParentColor = false;
  std::string FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TCursor FCursor = crDefault;
  TCursor FDragCursor = crDrag;
  TDragMode FDragMode = dmManual;
  TPopupMenu* FPopupMenu = nullptr;  // weak, free-notified
  std::string FText;
  TBasicAction* FAction = nullptr;  // weak: the action tells its clients when it goes
  bool FAutoSize = false;
  TScalingFlags FScalingFlags;
  int FCurrentPPI = 96;
  // Distances kept by the anchors: to the parent's right and bottom edges, and the parent's
  // client size when they were taken.
  int FAncreDroite = 0, FAncreBas = 0, FAncreLargeurParent = 0, FAncreHauteurParent = 0;
  int FAncreLeft = 0, FAncreTop = 0;
  TCanvas* FCanvasPeinture = nullptr;  // weak: the form's, during a paint
  std::unique_ptr<TBitmap> FCanvasMesure;
};

// A control that may hold children and take the keyboard focus.
class TWinControl : public TControl
{
  VN_CLASSE(TWinControl, TControl)
public:
  explicit TWinControl(TComponent* AOwner = nullptr);

  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int AIndex) const { return FControls.at(static_cast<size_t>(AIndex)); }
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  bool ContainsControl(const TControl* AControl) const;
  // The visible, enabled child (the deepest one with AProfond) under a point of the client area.
  TControl* ControlAtPos(TPoint APoint, bool AAllowDisabled = false, bool AProfond = false) const;
  // Whether a point (in the control) reaches its children; a scroll box keeps its bars.
  virtual bool EnfantsSousPoint(TPoint APoint) const { return true; }
  // A child not aligned moved or changed size (a scroll box measures its content again).
  virtual void EnfantDeplace(TControl* AControl) {}

  TMarges& Padding() { return FPadding; }
  // A border inside the control, around the client area of its children.
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int A);
  // Placing the children: aligned ones first (top, bottom, left, right, client), then anchors.
  void Realign();
  void DisableAlign() { ++FAlignDesactive; }
  void EnableAlign();
  virtual void AdjustClientRect(TRect& ARect) const;

  int GetTabOrder() const;
  void SetTabOrder(int AOrder);
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool A);
  // The focusable controls in tab order, children after their parent.
  void GetTabOrderList(std::vector<TWinControl*>& AListe) const;
  TWinControl* FindNextControl(TWinControl* ACourant, bool AEnAvant, bool AVerifierTabStop, bool AVerifierParent) const;
  void SelectNext(TWinControl* ACourant, bool AEnAvant, bool AVerifierTabStop);
  virtual bool CanFocus() const;
  virtual void SetFocus();
  bool Focused() const;

  // The window of the form the control lives in (0 when the form has none yet).
  virtual HWND Handle() const;
  virtual bool HandleAllocated() const;

  bool GetDoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool A) { FDoubleBuffered = A; }
  bool GetParentBackground() const { return FParentBackground; }
  void SetParentBackground(bool A);

  void ChangeScale(int M, int D) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void PeindreSur(TCanvas& ACanvas) override;
  void WndProc(TMessage& AMessage) override;
  // Sends a notification to every child.
  void Broadcast(TMessage& AMessage);
  void NotifyControls(UINT AMessage);

  // Keyboard, as the form routes it to the focused control.
  virtual void KeyDown(WPARAM& AKey, TShiftState AShift);
  virtual void KeyUp(WPARAM& AKey, TShiftState AShift);
  virtual void KeyPress(char16_t& AKey);
  // Keys the control handles itself instead of the form (Tab in a memo, arrows in a list).
  virtual bool VeutTouche(WPARAM AKey, TShiftState AShift) const { return false; }

  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  void BeforeDestruction() override;

protected:
  virtual void AlignControls(TControl* AControl, TRect& ARect);
  virtual void DoEnter();
  virtual void DoExit();
  // The focus came or went (caret, selection look).
  virtual void FocusRecu() { Invalidate(); }
  virtual void FocusPerdu() { Invalidate(); }
  // Fills the background with the colour (none with ParentBackground, the parent's shows).
  virtual void PeindreFond(TCanvas& ACanvas);
  void CMEnabledChanged(TMessage& AMessage) override;
  void CMVisibleChanged(TMessage& AMessage) override;
  void CMFontChanged(TMessage& AMessage) override;
  void CMColorChanged(TMessage& AMessage) override;
  void CMParentShowHintChanged(TMessage& AMessage) override;
  friend class TCustomForm;
  friend class TControl;

private:
  std::vector<TControl*> FControls;  // z-order, bottom first; weak (owners free them)
  std::vector<TWinControl*> FTabList;  // tab order
  TMarges FPadding;
  int FBorderWidth = 0;
  int FAlignDesactive = 0;
  bool FAlignementEnCours = false;
  bool FRealignDemande = false;
  bool FTabStop = false;
  bool FDoubleBuffered = false;
  bool FParentBackground = false;
};

// A control without children or focus, painted on its parent (labels, images, bevels).
class TGraphicControl : public TControl
{
  VN_CLASSE(TGraphicControl, TControl)
public:
  explicit TGraphicControl(TComponent* AOwner = nullptr) : TControl(AOwner) {}
};

// A windowed control that paints itself on a canvas.
class TCustomControl : public TWinControl
{
  VN_CLASSE(TCustomControl, TWinControl)
public:
  explicit TCustomControl(TComponent* AOwner = nullptr) : TWinControl(AOwner) {}
  TNotifyEvent OnPaint;

protected:
  void Paint() override
  {
    if (OnPaint)
      OnPaint(this);
  }
};

// The image list: pictures of one size, drawn by index.
class TCustomImageList : public TComponent
{
  VN_CLASSE(TCustomImageList, TComponent)
public:
  explicit TCustomImageList(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  // Changing the size clears the list, as on the platform.
  void SetSize(int AWidth, int AHeight);
  int Count() const { return static_cast<int>(FImages.size()); }
  // The picture is fitted to the list's size; the index of the new picture.
  int Add(const TBitmap& AImage);
  void Replace(int AIndex, const TBitmap& AImage);
  void Delete(int AIndex);
  void Clear();
  const TBitmap& Image(int AIndex) const { return FImages.at(static_cast<size_t>(AIndex)); }
  // Disabled pictures are drawn at a third of their opacity.
  void Draw(TCanvas& ACanvas, int X, int Y, int AIndex, bool AEnabled = true) const;
  TNotifyEvent OnChange;

private:
  void Changer();
  int FWidth = 16, FHeight = 16;
  std::vector<TBitmap> FImages;
};

class TImageList : public TCustomImageList
{
  VN_CLASSE(TImageList, TCustomImageList)
public:
  explicit TImageList(TComponent* AOwner = nullptr) : TCustomImageList(AOwner) {}
};

// The raised or sunken edge of buttons, bevels and fields: the top-left lines in one colour,
// the bottom-right ones in the other.
void DessinerCadre3D(TCanvas& ACanvas, const TRect& ARect, TColor AHautGauche, TColor ABasDroite);

// The first line of a hint ("court|long"): what the hint window shows; the rest goes to the
// status line through the application's OnHint.
std::string GetShortHint(const std::string& AHint);
std::string GetLongHint(const std::string& AHint);
inline bool TControl::FournitSesBulles() const { return FShowHint && !GetShortHint(FHint).empty(); }
