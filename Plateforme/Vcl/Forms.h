#pragma once
// Forms, frames, scroll boxes, the application object and the screen.
//
// A form owns a window of the window layer (a top-level window, or an owned one for a dialog
// or a pop-up); its controls are regions of that window. Forms are built in code:
//
//   class TFicheNom : public TForm {
//     VN_CLASSE(TFicheNom, TForm)
//   public:
//     explicit TFicheNom(TComponent* AOwner) : TForm(AOwner) {
//       SetCaption(FicheNom_RS_Titre.Texte());
//       FNom = Creer<TEdit>(this);
//       FNom->SetParent(this);
//       ...
//     }
//   };
//   TFicheNom* LFiche = Creer<TFicheNom>(Application);
//   if (LFiche->ShowModal() == mrOk) ...
//
// The application's loop takes a main-loop condition: at an idle step where no message is
// waiting, every idle handler reported done, no queued synchronisation ran and the
// application is not terminated, the condition runs the main-loop services and tells whether
// one of them still has work; only when none has does the thread block in the message wait.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Controls.h"

// The end-of-wait condition that the loop takes (the application-services layer adapts its
// own condition to it).
struct IConditionBouclePrincipale : IInterface
{
  VN_IID(IConditionBouclePrincipale, "{CF3A12F0-3407-450B-AA60-EBD22A3A2627}");
  // True when the wait is over; for the main loop: when some main-loop service still has
  // work (APointInactif: called at an idle point of the loop).
  virtual bool FinAttenteAtteinte(bool AArretDemande, bool APointInactif) = 0;
};

VN_RESOURCESTRING(Forms_RS_FicheVisibleModale, "Impossible de rendre modale une fenêtre visible.");
VN_RESOURCESTRING(Forms_RS_FocusImpossible, "Impossible de donner le focus à une fenêtre invisible ou désactivée.");

using TModalResult = int;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrClose = 8,
                              mrHelp = 9, mrTryAgain = 10, mrContinue = 11, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14;

enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };
enum TFormStyle : uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition : uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TDefaultMonitor : uint8_t { dmDesktop, dmPrimary, dmMainForm, dmActiveForm };
enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
VN_ENUMERATION(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp);
using TBorderIcons = TEnsemble<TBorderIcon>;
VN_ENUMERATION(TFormStateElement, fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated);
using TFormState = TEnsemble<TFormStateElement>;
enum TypeFenetreFiche : uint8_t { tfFenetre, tfDialogue, tfPopup };

using TCloseEvent = TDelegue<void(TObject*, TCloseAction&)>;
using TCloseQueryEvent = TDelegue<void(TObject*, bool&)>;

// The scroll bar of a scrolling control, as data: the skinned forms show and size their own.
struct TControlScrollBar
{
  bool Visible = false;
  int Range = 0;  // the length scrolled over, in pixels
  int Increment = 8;
  bool Tracking = false;  // the content follows the thumb while it is dragged
};

class TScrollingWinControl : public TWinControl
{
  VN_CLASSE(TScrollingWinControl, TWinControl)
public:
  explicit TScrollingWinControl(TComponent* AOwner = nullptr) : TWinControl(AOwner) {}
  TControlScrollBar& HorzScrollBar() { return FBarreH; }
  TControlScrollBar& VertScrollBar() { return FBarreV; }
  const TControlScrollBar& HorzScrollBar() const { return FBarreH; }
  const TControlScrollBar& VertScrollBar() const { return FBarreV; }
  // Scroll position: the children are moved by the difference, as the platform does.
  int GetHorzPosition() const { return FHorz; }
  int GetVertPosition() const { return FVert; }
  void SetHorzPosition(int A) { DefilerVers(A, FVert); }
  void SetVertPosition(int A) { DefilerVers(FHorz, A); }
  // The extent of the children (scroll range) beyond the client area.
  TSize Etendue() const;
  // The size the children not aligned take from the top-left of the content (scrolled away
  // included).
  TSize TailleContenu() const;
  void ScrollInView(TControl* AControl);
  bool GetAutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool A) { FAutoScroll = A; }
  // The wheel scrolls down and up; with Shift held, right and left as the horizontal wheel.
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;
  // Positive deltas scroll right.
  bool DoMouseWheelHorz(TShiftState AShift, int ADelta, TPoint APos) override;
  // An action of a scroll bar, as the platform's scroll messages carry it: lines by the bar's
  // increment, pages by the client size, APosition for the thumb codes, the ends; within the
  // range.
  virtual void DefilerParBarre(TScrollBarKind AKind, TScrollCode ACode, int APosition = 0);

protected:
  // While a scroll moves the children: their moves change nothing of the content's size.
  bool DefilementEnCours() const { return FDefilementEnCours; }
  // The scroll position of a control that places its children for it: nothing moves.
  void DefinirPositions(int AHorz, int AVert)
  {
    FHorz = AHorz;
    FVert = AVert;
  }

private:
  void DefilerVers(int AHorz, int AVert);
  TControlScrollBar FBarreH, FBarreV;
  int FHorz = 0, FVert = 0;
  bool FAutoScroll = true;
  bool FDefilementEnCours = false;
};

// A scroll box draws its visible bars along its right and bottom edges, outside its client
// area, as the platform's do: a click on a bar's track scrolls by a page, its thumb is dragged.
class TScrollBox : public TScrollingWinControl
{
  VN_CLASSE(TScrollBox, TScrollingWinControl)
public:
  explicit TScrollBox(TComponent* AOwner = nullptr);
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle A);
  // The bars' thickness at the box's DPI.
  int EpaisseurBarres() const { return AdapterAuDPI(EpaisseurBarresBoite); }
  // The whole box less its visible bars.
  TRect GetClientRect() const override;
  // The bars that content of a size needs in a box of this size: each one when the content is
  // larger that way, counting the room the other bar takes.
  void BarresPourContenu(TSize AContenu, bool& AHorz, bool& AVert) const;
  // The client area that content of a size would leave.
  TSize ClientPourContenu(TSize AContenu) const;
  void PeindreSur(TCanvas& ACanvas) override;
  bool EnfantsSousPoint(TPoint APoint) const override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  // The thumb of a bar, in the box.
  TRect RectCurseur(TScrollBarKind AKind) const;

  static constexpr int EpaisseurBarresBoite = 17;

protected:
  void Paint() override;

private:
  TRect RectPiste(TScrollBarKind AKind) const;
  void PeindreBarre(TCanvas& ACanvas, TScrollBarKind AKind);
  TBorderStyle FBorderStyle = bsSingle;
  // The thumb being dragged and the pointer's distance from its start; none while not dragged.
  int FGlisse = -1;
  TScrollBarKind FBarreGlissee = sbHorizontal;
};

class TCustomFrame : public TScrollingWinControl
{
  VN_CLASSE(TCustomFrame, TScrollingWinControl)
public:
  explicit TCustomFrame(TComponent* AOwner = nullptr);
};

class TFrame : public TCustomFrame
{
  VN_CLASSE(TFrame, TCustomFrame)
public:
  explicit TFrame(TComponent* AOwner = nullptr) : TCustomFrame(AOwner) {}
};

class TCanvasCairo;
// A WM_PAINT of a window: ADessiner paints on a canvas over its back buffer, clipped to the
// invalid area, which becomes valid and is shown (also when ADessiner raises).
void PeindreFenetre(HWND AFenetre, const std::function<void(TCanvasCairo&)>& ADessiner);

class TCustomForm : public TScrollingWinControl
{
  VN_CLASSE(TCustomForm, TScrollingWinControl)
public:
  explicit TCustomForm(TComponent* AOwner = nullptr);
  ~TCustomForm() override;

  HWND Handle() const override;
  bool HandleAllocated() const override;
  // Creates the window now (forms create it when first shown).
  void HandleNeeded();
  TypeFenetreFiche GetTypeFenetre() const { return FTypeFenetre; }
  // Before the window exists: a dialog is owned by the active form, a pop-up takes no activation.
  void SetTypeFenetre(TypeFenetreFiche A) { FTypeFenetre = A; }
  TCustomForm* GetPopupParent() const { return FPopupParent; }
  void SetPopupParent(TCustomForm* A);

  void Show();
  void Hide();
  // Asks OnCloseQuery, then OnClose decides: hide (the default), free, minimise or nothing.
  // Closing the main form terminates the application. A modal form only sets its result.
  void Close();
  virtual bool CloseQuery();
  // Runs a modal loop until ModalResult is set; the other windows of the thread are disabled.
  virtual TModalResult ShowModal();
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult A) { FModalResult = A; }
  // Frees the form once the messages being handled are done.
  void Release();

  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle A) { FBorderStyle = A; }
  TBorderIcons GetBorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons A) { FBorderIcons = A; }
  TFormStyle GetFormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle A);
  TPosition GetPosition() const { return FPosition; }
  void SetPosition(TPosition A) { FPosition = A; }
  TWindowState GetWindowState() const;
  void SetWindowState(TWindowState A);
  TDefaultMonitor GetDefaultMonitor() const { return FDefaultMonitor; }
  void SetDefaultMonitor(TDefaultMonitor A) { FDefaultMonitor = A; }
  bool GetKeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool A) { FKeyPreview = A; }
  TFormState GetFormState() const { return FFormState; }
  bool EstModale() const { return FFormState.Contient(fsModal); }
  bool Active() const;
  int GetPixelsPerInch() const { return GetCurrentPPI(); }
  // Scales the form and its controls by M / D (fonts, bounds, margins).
  void ScaleBy(int M, int D) { ChangeScale(M, D); }

  TWinControl* GetActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* AControl);
  // Moves the focus: CM_EXIT to the control that loses it, CM_ENTER to the one that gains it.
  bool FocusControl(TWinControl* AControl);
  // The form's own OnKeyDown and friends run first with KeyPreview.
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;

  TCustomForm* GetFormOwner() const;
  void SetParent(TWinControl* AParent) override;
  TPoint ClientOrigin() const override;
  bool Showing() const override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void Invalidate() override;
  void WndProc(TMessage& AMessage) override;
  // Updates the actions of the action lists the form owns and of its controls (at idle).
  void UpdateActions();
  // A control leaves the form: the form forgets it (focus, mouse).
  void ControleRetire(TControl* AControl);

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnPaint;

  void AfterConstruction() override;
  void BeforeDestruction() override;

protected:
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& AAction);
  virtual void Activate();
  virtual void Deactivate();
  void Paint() override;
  void CMVisibleChanged(TMessage& AMessage) override;
  void CMTextChanged(TMessage& AMessage) override;
  // The form's handling of its window's messages (WndProc sends them here); unknown ones
  // go to the default handling of the window layer.
  LRESULT TraiterMessageFenetre(UINT AMessage, WPARAM AW, LPARAM AL);
  // The window's size limits follow the constraints.
  void DoConstraintsChange() override;
  void CreerFenetre();
  void DetruireFenetre();

private:
  LRESULT MessageFenetre(UINT AMessage, WPARAM AW, LPARAM AL);
  void LimitesFenetre(TSize& AMin, TSize& AMax) const;
  void Placer();
  void RouterSouris(UINT AMessage, WPARAM AW, LPARAM AL);
  void RouterClavier(UINT AMessage, WPARAM AW);
  void Peindre(HWND AFenetre);
  void ChangerSurvol(TControl* AControl);

  HWND FHandle = 0;
  TypeFenetreFiche FTypeFenetre = tfFenetre;
  TCustomForm* FPopupParent = nullptr;  // weak, free-notified
  TBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TFormStyle FFormStyle = fsNormal;
  TPosition FPosition = poDesigned;
  TDefaultMonitor FDefaultMonitor = dmActiveForm;
  TWindowState FWindowState = wsNormal;
  bool FKeyPreview = false;
  TFormState FFormState;
  TModalResult FModalResult = mrNone;
  TWinControl* FActiveControl = nullptr;  // weak: a child of the form
  TControl* FCaptureControle = nullptr;  // weak: the control that took the mouse button
  TControl* FSurvol = nullptr;  // weak: the control under the mouse
  char16_t FDemiCaractere = 0;  // first half of a UTF-16 pair of WM_CHAR
  bool FMajTailleFenetre = false;
  bool FReleaseDemande = false;
};

class TForm : public TCustomForm
{
  VN_CLASSE(TForm, TCustomForm)
public:
  explicit TForm(TComponent* AOwner = nullptr) : TCustomForm(AOwner) {}
};

// ---- Application ------------------------------------------------------------------------

using TIdleEvent = TDelegue<void(TObject*, bool&)>;
using TMessageEvent = TDelegue<void(TMsg&, bool&)>;
using TExceptionEvent = TDelegue<void(TObject*, const std::exception&)>;
using TNotifFermetureApplication = TDelegue<void()>;
using THintEvent = TNotifyEvent;
using TShowHintEvent = TDelegue<void(std::string&, bool&, THintInfo&)>;

class TApplicationEvents;

class TApplication : public TComponent
{
  VN_CLASSE(TApplication, TComponent)
public:
  explicit TApplication(TComponent* AOwner = nullptr);
  ~TApplication() override;

  // The loop rule: the message step until the application is terminated; exceptions go to
  // HandleException and the loop goes on.
  void Run(IConditionBouclePrincipale* ACondition = nullptr);
  // One message, or the idle step when none is waiting.
  void HandleMessage(IConditionBouclePrincipale* ACondition);
  // With the condition of the running loop (modal loops keep the main-loop services going).
  void HandleMessage() { HandleMessage(FConditionCourante); }
  // Every waiting message, without idle steps.
  void ProcessMessages();
  // Reads and handles one message; false when none was waiting.
  bool ProcessMessage(TMsg& AMsg);
  // The idle step (public for the blocking waits that pump the loop themselves).
  void Idle(IConditionBouclePrincipale* ACondition);
  void Terminate();
  bool Terminated() const { return FTerminated; }
  bool Running() const { return FRunning; }
  // Back to the state before a run (tests, modes that run the loop twice).
  void Reinitialiser() { FTerminated = false; }
  void Initialize();
  using TProcedureInitialisation = void (*)();
  static void DefinirInitialisation(TProcedureInitialisation A);
  // The one installed, so that a module chains it before its own.
  static TProcedureInitialisation Initialisation();

  // The exception handler of the loop: OnException, else ShowException.
  void HandleException(TObject* ASender);
  virtual void ShowException(const std::exception& E);

  // Creates a form; the first one becomes the main form.
  template <class F>
  F* CreateForm()
  {
    F* LFiche = Creer<F>(this);
    if (!FMainForm)
      FMainForm = LFiche;
    return LFiche;
  }
  TCustomForm* GetMainForm() const { return FMainForm; }
  void SetMainForm(TCustomForm* A) { FMainForm = A; }
  bool GetMainFormOnTaskBar() const { return FMainFormOnTaskBar; }
  void SetMainFormOnTaskBar(bool A) { FMainFormOnTaskBar = A; }
  bool GetShowMainForm() const { return FShowMainForm; }
  void SetShowMainForm(bool A) { FShowMainForm = A; }
  const std::string& GetTitle() const { return FTitle; }
  void SetTitle(const std::string& A) { FTitle = A; }
  // A hidden window of the application: the target of wake-ups and of its timers.
  HWND Handle();
  int ModalLevel() const { return FModalLevel; }

  // Hints.
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool A);
  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& A);
  int GetHintPause() const { return FHintPause; }
  void SetHintPause(int A) { FHintPause = A; }
  int GetHintShortPause() const { return FHintShortPause; }
  void SetHintShortPause(int A) { FHintShortPause = A; }
  int GetHintHidePause() const { return FHintHidePause; }
  void SetHintHidePause(int A) { FHintHidePause = A; }
  TColor GetHintColor() const { return FHintColor; }
  void SetHintColor(TColor A) { FHintColor = A; }
  void CancelHint();
  // The control under the mouse changed (the form tells): the hint timer starts again.
  void SurvolControle(TControl* AControl);
  // The mouse moved over the control it was already on (the form tells; point in the control):
  // leaving the rectangle of the last hint request asks for a new hint.
  void SourisDansControle(TControl* AControl, TPoint APoint);
  TControl* ControleBulle() const { return FControleBulle; }
  // Who shows a hint on the screen (the skinned hint window); nil: nothing is shown.
  using TAfficheurBulle = void (*)(const THintInfo* AInfo);  // nil info: hide
  static void DefinirAfficheurBulle(TAfficheurBulle A);
  static TAfficheurBulle AfficheurBulle();
  // Shows the hint of the control under the mouse at once (the hint timer's end).
  void ActiverBulle();

  TIdleEvent OnIdle;
  TMessageEvent OnMessage;
  TExceptionEvent OnException;
  THintEvent OnHint;
  TShowHintEvent OnShowHint;
  // Called once, when the loop reads the quit message.
  TNotifFermetureApplication OnFermeture;

  // How many times the idle step blocked in the message wait (tests read it, from any thread).
  uint64_t NombreAttentes() const { return FNombreAttentes.load(std::memory_order_relaxed); }

  void BeforeDestruction() override;

protected:
  // Blocks in the message wait; tests replace it to watch the rule.
  virtual void AttendreMessage();
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  friend class TApplicationEvents;
  friend class TCustomForm;
  void DoIdle(bool& ADone);
  void MettreAJourActions();
  void FinBulle();
  // AReaffichage: the reshow delay's request, which keeps a hint that has not changed.
  void DemanderBulle(bool AReaffichage);
  void OublierDemande();
  static LRESULT ProcedureFenetre(HWND, UINT, WPARAM, LPARAM);

  HWND FHandle = 0;
  TCustomForm* FMainForm = nullptr;  // weak: a form the application owns
  IConditionBouclePrincipale* FConditionCourante = nullptr;  // weak: the running loop's
  bool FTerminated = false;
  bool FRunning = false;
  bool FMainFormOnTaskBar = false;
  bool FShowMainForm = true;
  std::string FTitle;
  int FModalLevel = 0;
  bool FShowHint = true;
  std::string FHint;
  int FHintPause = 500, FHintShortPause = 50, FHintHidePause = 2500;
  TColor FHintColor = clInfoBk;
  TControl* FControleBulle = nullptr;  // weak: cleared when the control goes
  bool FBulleVisible = false;
  // The last hint request, watched while the mouse stays on its control: its rectangle (in
  // the control) and what it showed, so that a reshow giving the same hint leaves it be.
  TControl* FControleDemande = nullptr;  // weak: cleared when the control goes
  TRect FRectDemande;
  std::string FTexteAffiche;
  TPoint FPositionAffichee;
  std::vector<TApplicationEvents*> FEvenements;  // weak
  std::atomic<uint64_t> FNombreAttentes{0};
};

// A component that hears the application's events; several may exist at once.
class TApplicationEvents : public TComponent
{
  VN_CLASSE(TApplicationEvents, TComponent)
public:
  explicit TApplicationEvents(TComponent* AOwner = nullptr);
  TIdleEvent OnIdle;
  TMessageEvent OnMessage;
  TExceptionEvent OnException;
  TNotifyEvent OnHint;
  void BeforeDestruction() override;

private:
  TApplication* FApplication = nullptr;  // weak: the global application when created
};

// ---- Screen -----------------------------------------------------------------------------

class TScreen : public TComponent
{
  VN_CLASSE(TScreen, TComponent)
public:
  explicit TScreen(TComponent* AOwner = nullptr);

  int FormCount() const { return static_cast<int>(FForms.size()); }
  TCustomForm* Forms(int AIndex) const { return FForms.at(static_cast<size_t>(AIndex)); }
  TCustomForm* GetActiveForm() const { return FActiveForm; }
  TWinControl* GetActiveControl() const { return FActiveForm ? FActiveForm->GetActiveControl() : nullptr; }
  TNotifyEvent OnActiveFormChange;
  TNotifyEvent OnActiveControlChange;

  TCursor GetCursor() const { return FCursor; }
  // Another cursor than crDefault replaces every control's (the hour-glass of a long task).
  void SetCursor(TCursor A);
  // The cursor of the window layer for a cursor of the platform (custom ones are registered).
  HCURSOR CurseurFenetres(TCursor ACursor) const;
  void DefinirCurseur(TCursor ACursor, HCURSOR ACurseur);

  int MonitorCount() const;
  std::vector<TMoniteur> Monitors() const { return Moniteurs(); }
  TMoniteur MonitorFromRect(const TRect& R) const { return MoniteurDeRect(R); }
  TRect WorkAreaRect() const;
  TRect DesktopRect() const;
  int Width() const;
  int Height() const;
  int PixelsPerInch() const;

  // The fonts of the system: of icons, menus, messages and hints.
  TFont& IconFont() { return FIconFont; }
  TFont& MenuFont() { return FMenuFont; }
  TFont& MessageFont() { return FMessageFont; }
  TFont& HintFont() { return FHintFont; }

  // Called by the forms.
  void AjouterFiche(TCustomForm* AForm);
  void RetirerFiche(TCustomForm* AForm);
  void DefinirFicheActive(TCustomForm* AForm);
  void ControleActifChange()
  {
    if (OnActiveControlChange)
      OnActiveControlChange(this);
  }

private:
  std::vector<TCustomForm*> FForms;  // weak
  TCustomForm* FActiveForm = nullptr;  // weak
  TCursor FCursor = crDefault;
  std::vector<std::pair<TCursor, HCURSOR>> FCurseurs;
  TFont FIconFont, FMenuFont, FMessageFont, FHintFont;
};

// The application object and the screen, created by the class library's start-up and freed
// by its shut-down.
extern TApplication* Application;
extern TScreen* Screen;

// The form's window procedure finds its form through this.
TCustomForm* FicheDeFenetre(HWND AFenetre);
