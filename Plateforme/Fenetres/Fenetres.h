#pragma once
// The window layer: top-level windows, owned windows (dialogs) and pop-ups, a message queue
// per thread with Windows' message numbers and order, window timers, pre-dispatch filters, a
// back buffer per window, mouse capture, activation and focus, cursors, the clipboard and the
// monitors. Child regions are the class library's business above.
//
// The loop primitives are the ones the application's main-loop rule is built from:
//
//   TMsg LMsg;
//   while (!LTermine) {
//     if (PeekMessage(LMsg, 0, 0, 0, PM_REMOVE)) {
//       if (LMsg.message == WM_QUIT) LTermine = true; else DispatchMessage(LMsg);
//     } else if (!EtapeInactive()) {
//       WaitMessage();
//     }
//   }
//
// Windows are drawn by a back end: a headless one (windows in memory, input injected; tests and
// screenshots) or SDL2 (real windows). The back end is chosen once by InitialiserFenetres.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Fenetres/Messages.h"

using TProcedureFenetre = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

enum TypeGenreFenetre : uint8_t {
  gfPrincipale,  // a top-level window with a button on the task bar
  gfPossedee,  // a window owned by another (a dialog): above its owner, hidden and freed with it
  gfPopup,  // a menu, hint, toast or drop-down: owned, takes no activation
  // Receives messages only (the platform's message-only window): never shown, drawn, listed,
  // activated nor focused, and no native window behind it.
  gfMessages,
};

struct TCreationFenetre
{
  std::string NomClasse;
  std::string Titre;
  TypeGenreFenetre Genre = gfPrincipale;
  HWND Proprietaire = 0;
  TRect Limites;  // on the screen
  bool AuDessus = false;  // stays on top
  TProcedureFenetre Procedure;  // nil: DefWindowProc
  // A frame and a title drawn by the window manager (top-level and owned windows; never a
  // pop-up). Limites stay the inside of the frame: the window's own area.
  bool Cadre = false;
  // The user may resize it by its frame, within TailleMin and TailleMax.
  bool Redimensionnable = false;
  TSize TailleMin{};  // 0: no limit that way
  TSize TailleMax{};
};

// ---- Windows ----------------------------------------------------------------------------

// Creates a window (hidden); WM_CREATE is sent before it returns. Raises on a bad owner.
HWND CreerFenetre(const TCreationFenetre& ACreation);
// A message-only window of the calling thread (the platform's AllocateHWnd): the target of
// private messages, timers and descriptor notifications. Freed with DestroyWindow.
HWND AllouerFenetreMessages(TProcedureFenetre AProcedure, const std::string& ANomClasse = "TFenetreMessages");
// Destroys a window and, first, the windows it owns: WM_DESTROY then WM_NCDESTROY to each; its
// descriptor watches end with it.
bool DestroyWindow(HWND AFenetre);
bool IsWindow(HWND AFenetre);
bool IsWindowVisible(HWND AFenetre);
bool IsWindowEnabled(HWND AFenetre);
bool IsIconic(HWND AFenetre);
bool IsZoomed(HWND AFenetre);

// Returns whether the window was visible before.
bool ShowWindow(HWND AFenetre, int ACommande);

inline constexpr HWND HWND_TOP = 0;
inline constexpr HWND HWND_BOTTOM = 1;
inline constexpr HWND HWND_TOPMOST = ~HWND(0);
inline constexpr HWND HWND_NOTOPMOST = ~HWND(1);
enum : UINT {
  SWP_NOSIZE = 0x0001,
  SWP_NOMOVE = 0x0002,
  SWP_NOZORDER = 0x0004,
  SWP_NOACTIVATE = 0x0010,
  SWP_SHOWWINDOW = 0x0040,
  SWP_HIDEWINDOW = 0x0080
};
bool SetWindowPos(HWND AFenetre, HWND AApres, int AX, int AY, int ALargeur, int AHauteur, UINT ADrapeaux);
bool MoveWindow(HWND AFenetre, int AX, int AY, int ALargeur, int AHauteur);
bool GetWindowRect(HWND AFenetre, TRect& ARect);
// The whole window: skinned windows draw their own frame.
bool GetClientRect(HWND AFenetre, TRect& ARect);
TPoint ScreenToClient(HWND AFenetre, TPoint APoint);
TPoint ClientToScreen(HWND AFenetre, TPoint APoint);
// The move of a window by the mouse (the system command SC_MOVE, which DefWindowProc turns into
// this): from now on the window follows the pointer, keeping the pointer's place in it, as long as
// the left button stays down; the mouse messages of the move reach no window. A button release,
// another button, a move without the left button or a new move ends it.
void CommencerDeplacementFenetre(HWND AFenetre);
// The window being moved by the mouse; 0 when none.
HWND FenetreEnDeplacement();
// The limits of the sizes the user may give the window by its frame (0: none that way); the
// window manager keeps to them, and a size from outside beyond them is brought back inside.
// The program's own SetWindowPos is not limited (the class library applies its constraints).
bool DefinirLimitesTaille(HWND AFenetre, TSize AMin, TSize AMax);
// Opacity from 0 (invisible) to 255 (opaque, the default): set at once in memory; the SDL back end
// shows it where the system supports window opacity.
bool DefinirOpaciteFenetre(HWND AFenetre, uint8_t AOpacite);
uint8_t OpaciteFenetre(HWND AFenetre);
// Enables or disables (modality); WM_ENABLE is sent. Returns whether it was disabled before.
bool EnableWindow(HWND AFenetre, bool AActiver);

std::string GetWindowText(HWND AFenetre);
bool SetWindowText(HWND AFenetre, const std::string& ATexte);
std::string GetClassName(HWND AFenetre);
HWND GetOwner(HWND AFenetre);
TypeGenreFenetre GenreFenetre(HWND AFenetre);

// Top-level windows of the process, topmost first; of one thread with AThread (0: any).
std::vector<HWND> EnumererFenetres(int64_t AThread = 0);
// The topmost visible window under a screen point, 0 when none.
HWND WindowFromPoint(TPoint APoint);

// Activation goes to top-level and owned windows (never to pop-ups); WM_ACTIVATE is sent to
// the window that loses it and to the one that gains it.
HWND SetActiveWindow(HWND AFenetre);
HWND GetActiveWindow();
// The window that receives the keyboard; WM_KILLFOCUS / WM_SETFOCUS are sent.
HWND SetFocus(HWND AFenetre);
HWND GetFocus();
// Mouse capture: every mouse message goes to the capturing window; WM_CAPTURECHANGED goes to
// the window that loses it.
HWND SetCapture(HWND AFenetre);
bool ReleaseCapture();
HWND GetCapture();
TPoint GetCursorPos();
// Milliseconds of the message queues' clock (the one timers and message times follow).
uint64_t GetTickCount64();
// Longest time between the two clicks of a double click, in milliseconds.
uint32_t GetDoubleClickTime();

// ---- Messages ---------------------------------------------------------------------------

// Calls the window's procedure and returns its result; from another thread than the window's,
// waits until that thread has handled it.
LRESULT SendMessage(HWND AFenetre, UINT AMessage, WPARAM AW = 0, LPARAM AL = 0);
// Queues a message for the window's thread (0: the calling thread); safe from any thread.
bool PostMessage(HWND AFenetre, UINT AMessage, WPARAM AW = 0, LPARAM AL = 0);
bool PostThreadMessage(int64_t AThread, UINT AMessage, WPARAM AW = 0, LPARAM AL = 0);
void PostQuitMessage(int ACode);

enum : UINT { PM_NOREMOVE = 0, PM_REMOVE = 1 };
// One message of the calling thread, in Windows' order: messages sent from other threads are
// handled first, then posted messages, input, the quit message, paint, timers. Filters run on
// posted and input messages taken with PM_REMOVE and may consume them.
bool PeekMessage(TMsg& AMsg, HWND AFenetre, UINT AMin, UINT AMax, UINT AOptions);
// Blocks until a message comes; false for WM_QUIT.
bool GetMessage(TMsg& AMsg, HWND AFenetre, UINT AMin, UINT AMax);
// Blocks until a message comes for the calling thread (or a timer falls due, or a wake-up).
void WaitMessage();
// Same, at most ADelai ms (negative: no limit); true when something came.
[[nodiscard]] bool AttendreMessage(int64_t ADelai);
LRESULT DispatchMessage(const TMsg& AMsg);
// Default handling: WM_CLOSE destroys the window, SC_CLOSE sends WM_CLOSE.
LRESULT DefWindowProc(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL);
// Wakes the thread from WaitMessage (safe from any thread).
void ReveillerThread(int64_t AThread);
int64_t ThreadCourant();

// ---- Timers -----------------------------------------------------------------------------

// Sets the timer (window, identifier), replacing one of the same key: kill then set.
uint64_t SetTimer(HWND AFenetre, uint64_t AIdentifiant, uint32_t AIntervalle);
bool KillTimer(HWND AFenetre, uint64_t AIdentifiant);

// ---- Descriptor watch (in place of the sockets' notifications to a window) --------------

// A window of the main thread is told when a descriptor (a socket, a pipe...) has data to read:
// the message AMessage is posted to it with wParam = the descriptor and lParam = the event in
// the low word (FD_READ) and an error code (errno, 0 for none) in the high word. The main
// thread's wait (WaitMessage, AttendreMessage, GetMessage) waits on the display and on the
// watched descriptors together.
//
// Level-triggered, one notification at a time: once posted, no other comes for that descriptor
// until the window's procedure has returned from it (or the message has left the queue without
// being dispatched); then, while data stays unread, the next wait posts it again. A reader that
// drains the descriptor is not flooded; one that leaves data gets a new message.
//
//   if (int e = SurveillerDescripteur(FFenetre, FSocket, WM_USER + 1)) ... // errno
//   case WM_USER + 1: if (WSAGETSELECTERROR(l) == 0 && WSAGETSELECTEVENT(l) == FD_READ) recvfrom(...)
//   CesserSurveillance(FSocket); close(FSocket);
//
// Threads: main thread only, for a window of the main thread. One watch per descriptor: a new
// one replaces the old. Ending a watch, or destroying its window, takes its notification out of
// the queue. Stop the watch before closing the descriptor; a descriptor closed (or whose number
// now names another file) is dropped at the next wait.
enum : LPARAM { FD_READ = 0x01 };
constexpr int WSAGETSELECTEVENT(LPARAM A) { return static_cast<int>(A & 0xFFFF); }
constexpr int WSAGETSELECTERROR(LPARAM A) { return static_cast<int>((A >> 16) & 0xFFFF); }
constexpr LPARAM WSAMAKESELECTREPLY(int AEvenement, int AErreur)
{
  return static_cast<LPARAM>((static_cast<uint32_t>(AEvenement) & 0xFFFF) | ((static_cast<uint32_t>(AErreur) & 0xFFFF) << 16));
}
// 0, or the errno of the failure: EBADF for a descriptor that is not open, EINVAL for a window
// that does not exist or is not the calling thread's, or a call off the main thread; the
// failure of the wake-up's eventfd.
[[nodiscard]] int SurveillerDescripteur(HWND AFenetre, int ADescripteur, UINT AMessage);
// Ends the watch of the descriptor; false when there was none. Main thread only.
bool CesserSurveillance(int ADescripteur);

// ---- Filters (in place of the mouse hook and the message hook) --------------------------

// A filter returns true to consume the message (it then reaches no window).
using TFiltreMessage = std::function<bool(TMsg&)>;
enum TypeFiltre : uint8_t { tfSouris, tfMessages };
int AjouterFiltre(TypeFiltre AType, TFiltreMessage AFiltre);
void RetirerFiltre(int AIdentifiant);

// ---- Painting ---------------------------------------------------------------------------

bool InvalidateRect(HWND AFenetre, const TRect* ARect);
bool ValidateRect(HWND AFenetre, const TRect* ARect);
bool GetUpdateRect(HWND AFenetre, TRect& ARect);
// Sends WM_PAINT at once when the window has something to paint.
bool UpdateWindow(HWND AFenetre);

struct TPaintStruct
{
  TRect rcPaint;
  cairo_t* Contexte = nullptr;  // over the back buffer, clipped to rcPaint
};
// Takes the invalid area (it becomes valid) and a drawing context over the back buffer.
cairo_t* BeginPaint(HWND AFenetre, TPaintStruct& APaint);
// Releases the context and shows the painted area.
void EndPaint(HWND AFenetre, TPaintStruct& APaint);
// The back buffer (32-bit premultiplied ARGB, the window's size); nil for no window.
cairo_surface_t* TamponFenetre(HWND AFenetre);
// Writes the back buffer as a PNG file.
[[nodiscard]] bool EnregistrerFenetrePNG(HWND AFenetre, const std::string& AChemin);

// ---- Cursors, clipboard, monitors --------------------------------------------------------

enum TypeCurseurStandard : uint8_t {
  csFleche,
  csIBeam,
  csSablier,
  csCroix,
  csMain,
  csTailleNS,
  csTailleWE,
  csTailleNWSE,
  csTailleNESW,
  csTailleTout,
  csInterdit,
  csAttenteFond
};
using HCURSOR = uint64_t;
HCURSOR CurseurStandard(TypeCurseurStandard ACurseur);
// A custom cursor from 32-bit premultiplied ARGB pixels (stride = 4 × width) and its hot spot.
HCURSOR CreerCurseur(const uint32_t* APixels, int ALargeur, int AHauteur, int AXChaud, int AYChaud);
HCURSOR SetCursor(HCURSOR ACurseur);
HCURSOR GetCursor();

[[nodiscard]] bool EcrireTextePressePapiers(const std::string& ATexte);
std::string LireTextePressePapiers();

struct TMoniteur
{
  TRect Limites;
  TRect ZoneTravail;
  int DPI = 96;
  bool Principal = false;
};
std::vector<TMoniteur> Moniteurs();

// System metrics, as the toolkit reads them: the lengths the platform gives at 96 DPI, scaled
// to the DPI asked (truncated); GetSystemMetrics scales to the primary monitor. 0 for an index
// that is not one of these.
enum : int {
  SM_CXVSCROLL = 2,
  SM_CYHSCROLL = 3,
  SM_CYVTHUMB = 9,
  SM_CXHTHUMB = 10,
  SM_CXDOUBLECLK = 36,
  SM_CYDOUBLECLK = 37,
  SM_CXMINIMIZED = 57,
  SM_CXMENUCHECK = 71,
  SM_CYMENUCHECK = 72
};
int GetSystemMetricsForDpi(int AIndex, int ADpi);
int GetSystemMetrics(int AIndex);
// The monitor holding most of the rectangle (the primary one when none does).
TMoniteur MoniteurDeRect(const TRect& ARect);

// The synchronisation with the main thread (EstThreadPrincipal, Synchroniser, Differer,
// ExecuterSynchronisations...) is Plateforme/Threads/FileSynchronisations.h, included above.

// ---- Input, as the back ends deliver it (tests inject it the same way) -------------------

// A mouse message at a screen point: routed to the capture, else to the window under the
// point; a click on a disabled window is dropped, a click activates its window.
void InjecterSouris(UINT AMessage, TPoint AEcran, WPARAM ATouches = 0, int ADelta = 0);
// A key message to the focused window (else the active one).
void InjecterTouche(UINT AMessage, WPARAM ACodeVirtuel);
// Typed text: one WM_CHAR per UTF-16 unit.
void InjecterTexte(const std::string& ATexte);
// The user (or the window manager) resized the window by its frame: the size is kept within the
// window's limits, the back buffer is made again at that size and WM_SIZE is sent; the native
// window is set back when the size had to be corrected.
void InjecterRedimensionnement(HWND AFenetre, int ALargeur, int AHauteur);
// The window manager moved the window (its frame dragged): WM_MOVE is sent.
void InjecterDeplacement(HWND AFenetre, TPoint APosition);
// The window manager maximised, minimised or restored the window (SIZE_MAXIMIZED...): the state
// IsZoomed and IsIconic answer; the size comes with InjecterRedimensionnement.
void InjecterEtatFenetre(HWND AFenetre, int AEtat);
// The user asks a window to close (its close box): WM_SYSCOMMAND SC_CLOSE is posted.
void InjecterFermeture(HWND AFenetre);
// Files dropped on a window from the desktop.
void InjecterFichiersDeposes(HWND AFenetre, std::vector<std::string> AFichiers, TPoint AEcran);
// The files of the last WM_DROPFILES of a window (wParam of the message is the drop's number).
std::vector<std::string> FichiersDeposes(WPARAM ADepot);

// ---- Back ends ---------------------------------------------------------------------------

enum TypeBackendFenetres : uint8_t { bfHeadless, bfSDL };
// Chooses the back end and makes the calling thread the main thread. SDL falls back to
// headless when no display can be opened; returns the back end in use. From the first call on,
// SIGTERM and SIGHUP post WM_QUERYENDSESSION to every top-level window of the main thread (the
// default action while there is none; later signals absorbed once one was told).
TypeBackendFenetres InitialiserFenetres(TypeBackendFenetres ABackend);
void FinaliserFenetres();
TypeBackendFenetres BackendFenetres();
// The headless back end's monitors are one screen unless a test gives others (FenetresEssais.h).
