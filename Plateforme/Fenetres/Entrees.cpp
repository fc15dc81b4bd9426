// Input: activation, focus and mouse capture, and the keyboard and mouse messages the back ends
// (and tests) inject, routed to the window that takes them.
#include "Plateforme/Fenetres/Fenetres.h"

#include "Plateforme/Fenetres/EtatFenetres.h"

using namespace FenetresInternes;

namespace FenetresInternes
{
// The new state is stored before any message goes out, so a handler that calls GetActiveWindow
// already sees the new window. The old window is told first, then the new one, then the focus
// follows. Activating the active window sends nothing; 0 leaves no window active and clears the
// focus.
void Activer(HWND AFenetre, WPARAM AComment)
{
  TEtat& E = Etat();
  HWND LAncienne;
  {
    std::lock_guard LVerrou(E.M);
    LAncienne = E.ActiveW;
    if (LAncienne == AFenetre)
      return;
    E.ActiveW = AFenetre;
    if (AFenetre)
      Ordonner(AFenetre, true);
  }
  // Messages are sent outside the lock, since their handlers can call functions here that take M.
  if (LAncienne && IsWindow(LAncienne))
    SendMessage(LAncienne, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(AFenetre));
  if (AFenetre) {
    SendMessage(AFenetre, WM_ACTIVATE, AComment, static_cast<LPARAM>(LAncienne));
    SetFocus(AFenetre);
  } else {
    SetFocus(0);
  }
}
}  // namespace FenetresInternes

// Returns the window active before, even when the request is refused, so the result does not tell
// whether it worked. Popups, message-only, disabled and unknown windows are refused; 0 is
// accepted.
HWND SetActiveWindow(HWND AFenetre)
{
  HWND LAncienne = GetActiveWindow();
  if (AFenetre &&
      (!IsWindow(AFenetre) || GenreFenetre(AFenetre) == gfPopup || GenreFenetre(AFenetre) == gfMessages || !IsWindowEnabled(AFenetre)))
    return LAncienne;
  Activer(AFenetre, WA_ACTIVE);
  return LAncienne;
}

HWND GetActiveWindow()
{
  std::lock_guard LVerrou(Etat().M);
  return Etat().ActiveW;
}

HWND SetFocus(HWND AFenetre)
{
  TEtat& E = Etat();
  HWND LAncienne;
  {
    std::lock_guard LVerrou(E.M);
    LAncienne = E.FocusW;
    // No message when the focus does not change. An unknown handle or a message-only window leaves
    // the focus where it is.
    if (LAncienne == AFenetre || (AFenetre && (!Trouver(AFenetre) || Trouver(AFenetre)->Creation.Genre == gfMessages)))
      return LAncienne;
    E.FocusW = AFenetre;
  }
  if (LAncienne && IsWindow(LAncienne))
    SendMessage(LAncienne, WM_KILLFOCUS, AFenetre, 0);
  if (AFenetre)
    SendMessage(AFenetre, WM_SETFOCUS, LAncienne, 0);
  return LAncienne;
}

HWND GetFocus()
{
  std::lock_guard LVerrou(Etat().M);
  return Etat().FocusW;
}

HWND SetCapture(HWND AFenetre)
{
  TEtat& E = Etat();
  HWND LAncienne;
  {
    std::lock_guard LVerrou(E.M);
    LAncienne = E.CaptureW;
    E.CaptureW = AFenetre;
  }
  // Capturing again with the same window sends nothing; only a window that loses the capture hears
  // of it.
  if (LAncienne && LAncienne != AFenetre && IsWindow(LAncienne))
    SendMessage(LAncienne, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(AFenetre));
  return LAncienne;
}

bool ReleaseCapture()
{
  TEtat& E = Etat();
  HWND LAncienne;
  {
    std::lock_guard LVerrou(E.M);
    LAncienne = E.CaptureW;
    E.CaptureW = 0;
  }
  if (LAncienne && IsWindow(LAncienne))
    SendMessage(LAncienne, WM_CAPTURECHANGED, 0, 0);
  return true;
}

HWND GetCapture()
{
  std::lock_guard LVerrou(Etat().M);
  return Etat().CaptureW;
}

// The position is atomic, so it is read without taking M.
TPoint GetCursorPos() { return Etat().Pointeur.load(); }

// ---- Input --------------------------------------------------------------------------------

void CommencerDeplacementFenetre(HWND AFenetre)
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  TFenetre* F = Trouver(AFenetre);
  if (!F)
    return;
  TPoint p = E.Pointeur.load();
  E.Deplacee = AFenetre;
  // The offset from the window's corner to the pointer stays fixed during the move. With the
  // pointer at (500, 300) and the corner at (420, 280) it is (80, 20); a pointer at (510, 310)
  // then puts the corner at (430, 290).
  E.DecalageDeplacement = {p.X - F->Limites.Left, p.Y - F->Limites.Top};
}

HWND FenetreEnDeplacement()
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  // A window destroyed during its move ends the move here.
  if (E.Deplacee && !Trouver(E.Deplacee))
    E.Deplacee = 0;
  return E.Deplacee;
}

namespace
{
// The mouse while a window follows it: true when the message belongs to the move.
bool DeplacerSelonSouris(UINT AMessage, TPoint AEcran, WPARAM ATouches)
{
  TEtat& E = Etat();
  HWND LFenetre;
  TPoint LDecalage;
  {
    std::lock_guard LVerrou(E.M);
    if (E.Deplacee && !Trouver(E.Deplacee))
      E.Deplacee = 0;
    LFenetre = E.Deplacee;
    LDecalage = E.DecalageDeplacement;
    if (!LFenetre)
      return false;
    // Anything but a mouse move with the left button held ends the move, including a move whose
    // button was released unseen.
    if (AMessage != WM_MOUSEMOVE || !(ATouches & MK_LBUTTON))
      E.Deplacee = 0;
  }
  if (AMessage == WM_MOUSEMOVE && (ATouches & MK_LBUTTON)) {
    SetWindowPos(LFenetre, 0, AEcran.X - LDecalage.X, AEcran.Y - LDecalage.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
  }
  // The release that ends the move is its own; any other message ends it and goes on.
  return AMessage == WM_LBUTTONUP;
}
}  // namespace

void InjecterSouris(UINT AMessage, TPoint AEcran, WPARAM ATouches, int ADelta)
{
  TEtat& E = Etat();
  HWND LCible, LAncienSous;
  {
    std::lock_guard LVerrou(E.M);
    E.Pointeur.store(AEcran);
    LCible = E.CaptureW;
  }
  // While a window is being moved, neither the window under the pointer nor the target is worked
  // out.
  if (DeplacerSelonSouris(AMessage, AEcran, ATouches))
    return;
  HWND LSous = WindowFromPoint(AEcran);
  {
    std::lock_guard LVerrou(E.M);
    LAncienSous = E.SousPointeur;
    E.SousPointeur = LSous;
  }
  // The capturing window gets no leave message, as it still receives the mouse.
  if (LAncienSous && LAncienSous != LSous && LAncienSous != LCible && IsWindow(LAncienSous))
    PostMessage(LAncienSous, WM_MOUSELEAVE, 0, 0);
  // Capture comes first, then the window under the pointer; with neither, the message is dropped.
  if (!LCible)
    LCible = LSous;
  if (!LCible)
    return;
  const bool LClic = AMessage == WM_LBUTTONDOWN || AMessage == WM_RBUTTONDOWN || AMessage == WM_MBUTTONDOWN ||
    AMessage == WM_LBUTTONDBLCLK || AMessage == WM_RBUTTONDBLCLK || AMessage == WM_MBUTTONDBLCLK;
  if (!IsWindowEnabled(LCible)) {
    // A click on a window that a modal window disables goes nowhere.
    return;
  }
  // Activation comes before the click is posted. Popups take clicks without becoming active, so
  // the window behind them stays active.
  if (LClic && GenreFenetre(LCible) != gfPopup && GetActiveWindow() != LCible)
    Activer(LCible, WA_CLICKACTIVE);
  TPoint LClient = ScreenToClient(LCible, AEcran);
  WPARAM LW = ATouches;
  // The wheel step goes in the high word and the keys in the low one: -120 becomes 0xFF88 in the
  // high word.
  if (AMessage == WM_MOUSEWHEEL || AMessage == WM_MOUSEHWHEEL)
    LW = (static_cast<WPARAM>(static_cast<uint16_t>(ADelta)) << 16) | (ATouches & 0xFFFF);
  // Wheel messages carry screen coordinates, the others client coordinates of the target.
  LPARAM LL =
    (AMessage == WM_MOUSEWHEEL || AMessage == WM_MOUSEHWHEEL) ? MakeLParamPoint(AEcran.X, AEcran.Y) : MakeLParamPoint(LClient.X, LClient.Y);
  if (std::shared_ptr<TFile> LFile = FileDeFenetre(LCible))
    LFile->Poster(Message(LCible, AMessage, LW, LL), true);
}

void InjecterTouche(UINT AMessage, WPARAM ACodeVirtuel)
{
  // Keys go to the focused window, else to the active one; if the one chosen is disabled, the key
  // is dropped.
  HWND LCible = GetFocus();
  if (!LCible)
    LCible = GetActiveWindow();
  if (!LCible || !IsWindowEnabled(LCible))
    return;
  std::shared_ptr<TFile> LFile = FileDeFenetre(LCible);
  if (!LFile)
    return;
  // The low part is a repeat count of 1; a key release also sets bits 30 and 31, for a key that
  // was down and is now going up.
  LPARAM LL = 1 | (AMessage == WM_KEYUP || AMessage == WM_SYSKEYUP ? (LPARAM(3) << 30) : 0);
  LFile->Poster(Message(LCible, AMessage, ACodeVirtuel, LL), true);
}

void InjecterTexte(const std::string& ATexte)
{
  // UTF-8 to UTF-16 units, one WM_CHAR each.
  const auto* s = reinterpret_cast<const unsigned char*>(ATexte.data());
  size_t n = ATexte.size(), i = 0;
  while (i < n) {
    uint32_t c = s[i];
    // The lead byte gives the number of bytes that follow. For C3 A9, one follows: 0x03 shifted by
    // 6, plus 0x29, gives 0xE9.
    int LSuite = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    c = LSuite == 0 ? c : LSuite == 1 ? (c & 0x1F) : LSuite == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    for (int k = 0; k < LSuite && i < n; ++k, ++i)
      c = (c << 6) | (s[i] & 0x3F);
    if (c >= 0x10000) {
      // Above 0xFFFF a character takes two units, high one first: 0x1F600 leaves 0xF600, sent as
      // 0xD83D then 0xDE00.
      c -= 0x10000;
      InjecterTouche(WM_CHAR, 0xD800 + (c >> 10));
      InjecterTouche(WM_CHAR, 0xDC00 + (c & 0x3FF));
    } else {
      InjecterTouche(WM_CHAR, c);
    }
  }
}

void InjecterFermeture(HWND AFenetre)
{
  // A window disabled by a modal one ignores the request to close.
  if (IsWindowEnabled(AFenetre))
    PostMessage(AFenetre, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void InjecterFichiersDeposes(HWND AFenetre, std::vector<std::string> AFichiers, TPoint AEcran)
{
  WPARAM LDepot;
  {
    std::lock_guard LVerrou(Etat().M);
    // The list is stored before the message is posted, so the receiver finds it with
    // FichiersDeposes, using the number in WPARAM.
    LDepot = Etat().ProchainDepot++;
    Etat().Depots[LDepot] = std::move(AFichiers);
  }
  TPoint LClient = ScreenToClient(AFenetre, AEcran);
  PostMessage(AFenetre, WM_DROPFILES, LDepot, MakeLParamPoint(LClient.X, LClient.Y));
}

std::vector<std::string> FichiersDeposes(WPARAM ADepot)
{
  std::lock_guard LVerrou(Etat().M);
  auto LIt = Etat().Depots.find(ADepot);
  // Returns a copy and leaves the entry in place; an unknown number gives an empty list.
  return LIt == Etat().Depots.end() ? std::vector<std::string>{} : LIt->second;
}
