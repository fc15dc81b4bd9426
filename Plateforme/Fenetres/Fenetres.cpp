// The window table: creation and destruction (owned windows first), placement, z-order,
// showing and hiding, the properties of a window and its owner.
#include "Plateforme/Fenetres/Fenetres.h"

#include <algorithm>

#include "Plateforme/Fenetres/EtatFenetres.h"
#include "Plateforme/Systeme/Exception.h"

using namespace FenetresInternes;

// Holds one record for each window in the table shared through Etat(), and turns changes to that
// record into native calls and messages. Calls that alter a window mostly work in two steps: under
// TEtat::M they update the record and copy what they need, then with the lock released they tell
// the back end and send the messages. The release matters because a message to a window of another
// thread waits for that thread, which itself needs M to find the procedure. Program calls push the
// new state to the native window; the Injecter functions bring in changes that the native window
// has already made, and correct it only when a size breaks the limits. Pointers to a record are
// valid only under the lock, so what runs after it uses handles and copies.
VN_RESOURCESTRING(Fenetres_RS_ProprietaireInconnu_D, "Erreur interne : la fenêtre propriétaire %d n'existe pas.");

namespace FenetresInternes
{
// Places a window in the z-order: stay-on-top windows above the others, owned windows above
// their owner.
void Ordonner(HWND AFenetre, bool ADessus)
{
  // The caller holds M, and AFenetre must be in the table, since its record is read without a test
  // for null. The handle is taken out of the order first, so a window that is already listed is
  // moved and never appears twice.
  TEtat& E = Etat();
  auto& O = E.Ordre;
  O.erase(std::remove(O.begin(), O.end(), AFenetre), O.end());
  TFenetre* F = Trouver(AFenetre);
  size_t LPos = 0;
  if (ADessus) {
    // A normal window goes below the leading stay-on-top ones: with T on top in [T, A, B], raising
    // C gives [T, C, A, B].
    if (!F->AuDessus)
      while (LPos < O.size() && Trouver(O[LPos])->AuDessus)
        ++LPos;
  } else {
    LPos = O.size();
    // never below its owner
    if (F->Creation.Proprietaire) {
      // Inserting at the owner's index puts the window just above it: sent to the bottom of [A, P,
      // B], a window owned by P gives [A, W, P, B].
      auto LIt = std::find(O.begin(), O.end(), F->Creation.Proprietaire);
      if (LIt != O.end())
        LPos = static_cast<size_t>(LIt - O.begin());
    }
  }
  O.insert(O.begin() + static_cast<std::ptrdiff_t>(LPos), AFenetre);
  // the windows it owns come above it again
  std::vector<HWND> LPossedees;
  // Collected before anything moves, because erasing and inserting in O invalidates the iterators
  // of this loop.
  for (HWND h : O)
    if (h != AFenetre && Trouver(h)->Creation.Proprietaire == AFenetre)
      LPossedees.push_back(h);
  // Each one is inserted directly above AFenetre, so their relative order is kept: D1 then D2 end
  // as [D1, D2, W].
  for (HWND h : LPossedees) {
    O.erase(std::remove(O.begin(), O.end(), h), O.end());
    auto LIt = std::find(O.begin(), O.end(), AFenetre);
    O.insert(LIt, h);
  }
}
}  // namespace FenetresInternes

// ---- Windows ----------------------------------------------------------------------------

HWND CreerFenetre(const TCreationFenetre& ACreation)
{
  TEtat& E = Etat();
  HWND LHandle;
  {
    std::lock_guard LVerrou(E.M);
    // Tested before anything is stored, so the exception leaves the table as it was.
    if (ACreation.Proprietaire && !Trouver(ACreation.Proprietaire))
      throw Exception(Fenetres_RS_ProprietaireInconnu_D, {ACreation.Proprietaire});
    auto F = std::make_unique<TFenetre>();
    // Handles count up from 0x10000, well clear of 0 and 1, which mean no window, HWND_TOP or
    // HWND_BOTTOM elsewhere.
    LHandle = F->Handle = E.Prochain++;
    F->Creation = ACreation;
    F->Titre = ACreation.Titre;
    F->Limites = ACreation.Limites;
    F->LimitesRestaurees = ACreation.Limites;
    F->AuDessus = ACreation.AuDessus;
    // The window belongs to the thread that creates it. The first call on a thread takes M again
    // inside FileDuThread, which works because M is recursive.
    F->File = FileCourante();
    // Comes after Limites is set, since the back buffer takes the window's size from it.
    Redimensionner(*F);
    E.Fenetres.emplace(LHandle, std::move(F));
    // A message-only window is in the table but not in the z-order, which is why EnumererFenetres
    // and WindowFromPoint, which walk E.Ordre, never return it.
    if (ACreation.Genre != gfMessages)
      Ordonner(LHandle, true);
  }
  if (TBackendNatif* n = Natif(); n && ACreation.Genre != gfMessages)
    n->Creer(LHandle, ACreation);
  // The procedure runs before the caller has received the handle, so a WM_CREATE handler must use
  // the handle it is passed and not a variable the caller fills from this result.
  SendMessage(LHandle, WM_CREATE, 0, 0);
  return LHandle;
}

HWND AllouerFenetreMessages(TProcedureFenetre AProcedure, const std::string& ANomClasse)
{
  TCreationFenetre c;
  c.NomClasse = ANomClasse;
  c.Genre = gfMessages;
  c.Procedure = std::move(AProcedure);
  return CreerFenetre(c);
}

bool DestroyWindow(HWND AFenetre)
{
  TEtat& E = Etat();
  std::vector<HWND> LPossedees;
  {
    std::lock_guard LVerrou(E.M);
    TFenetre* F = Trouver(AFenetre);
    if (!F || F->EnDestruction)
      return false;
    // From here a second call for this window, for example from its own WM_DESTROY handler,
    // returns false. Only this call therefore removes the record, which is why it can be looked up
    // again below without a test for null.
    F->EnDestruction = true;
    for (auto& [h, f] : E.Fenetres)
      if (f->Creation.Proprietaire == AFenetre)
        LPossedees.push_back(h);
  }
  // The handles were copied because each call changes E.Fenetres and runs window procedures. One
  // destroyed in the meantime just returns false.
  for (HWND h : LPossedees)
    DestroyWindow(h);
  // Hiding comes while the record still exists, so that WM_SHOWWINDOW is sent and activation
  // passes to another window before WM_DESTROY.
  ShowWindow(AFenetre, SW_HIDE);
  SendMessage(AFenetre, WM_DESTROY, 0, 0);
  SendMessage(AFenetre, WM_NCDESTROY, 0, 0);
  if (TBackendNatif* n = Natif())
    n->Detruire(AFenetre);
  std::lock_guard LVerrou(E.M);
  RetirerSurveillancesFenetre(AFenetre);
  TFenetre* F = Trouver(AFenetre);
  // The record holds the surface as a plain pointer, so erasing the record would not release it.
  if (F->Tampon)
    cairo_surface_destroy(F->Tampon);
  {
    // Taken while M is held, in the order the locks require: M, then the queue's own.
    std::lock_guard LVerrouFile(F->File->M);
    auto& T = F->File->Timers;
    T.erase(std::remove_if(T.begin(), T.end(), [&](const TTimer& t) { return t.Fenetre == AFenetre; }), T.end());
  }
  E.Ordre.erase(std::remove(E.Ordre.begin(), E.Ordre.end(), AFenetre), E.Ordre.end());
  if (E.ActiveW == AFenetre)
    E.ActiveW = 0;
  if (E.FocusW == AFenetre)
    E.FocusW = 0;
  if (E.CaptureW == AFenetre)
    E.CaptureW = 0;
  if (E.SousPointeur == AFenetre)
    E.SousPointeur = 0;
  // Frees the record, so F dangles afterwards; everything that reads it must come before.
  E.Fenetres.erase(AFenetre);
  return true;
}

// False as soon as destruction begins, although the record stays readable until DestroyWindow
// erases it.
bool IsWindow(HWND AFenetre)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  return F && !F->EnDestruction;
}

// The expression reads the record through the name F, under the lock. An unknown handle, 0
// included, gives false.
#define VN_PROPRIETE_FENETRE(Nom, Expression) \
  bool Nom(HWND AFenetre)                     \
  {                                           \
    std::lock_guard LVerrou(Etat().M);        \
    TFenetre* F = Trouver(AFenetre);          \
    return F && (Expression);                 \
  }
VN_PROPRIETE_FENETRE(IsWindowVisible, F->Visible)
VN_PROPRIETE_FENETRE(IsWindowEnabled, F->Active)
VN_PROPRIETE_FENETRE(IsIconic, F->Etat == SIZE_MINIMIZED)
VN_PROPRIETE_FENETRE(IsZoomed, F->Etat == SIZE_MAXIMIZED)
#undef VN_PROPRIETE_FENETRE

bool ShowWindow(HWND AFenetre, int ACommande)
{
  TEtat& E = Etat();
  bool LAvant, LVisible, LActiver, LChangeTaille = false;
  TRect LLimites;
  int LEtat;
  TypeGenreFenetre LGenre;
  {
    std::lock_guard LVerrou(E.M);
    TFenetre* F = Trouver(AFenetre);
    if (!F || F->Creation.Genre == gfMessages)
      return false;
    LAvant = F->Visible;
    LGenre = F->Creation.Genre;
    LVisible = ACommande != SW_HIDE;
    // Pop-ups never take activation, and neither do the commands that minimise or show without
    // activating.
    LActiver = LVisible && LGenre != gfPopup && ACommande != SW_SHOWNOACTIVATE && ACommande != SW_SHOWNA && ACommande != SW_SHOWMINIMIZED &&
      ACommande != SW_MINIMIZE;
    int LNouvelEtat = F->Etat;
    if (ACommande == SW_SHOWMINIMIZED || ACommande == SW_MINIMIZE)
      LNouvelEtat = SIZE_MINIMIZED;
    else if (ACommande == SW_SHOWMAXIMIZED)
      LNouvelEtat = SIZE_MAXIMIZED;
    else if (ACommande == SW_RESTORE || ACommande == SW_SHOWNORMAL)
      LNouvelEtat = SIZE_RESTORED;
    // Commands not named above, such as SW_HIDE, keep the state, so a maximised window that is
    // hidden is still maximised when shown again.
    if (LNouvelEtat != F->Etat) {
      if (LNouvelEtat == SIZE_MAXIMIZED) {
        // Saved before Limites is replaced. On the default headless monitor an 800 by 600 window
        // becomes 1920 by 1040, and leaving the maximised state, even to minimise, brings back the
        // 800 by 600 rectangle.
        F->LimitesRestaurees = F->Limites;
        F->Limites = MoniteurDeRect(F->Limites).ZoneTravail;
      } else if (F->Etat == SIZE_MAXIMIZED) {
        F->Limites = F->LimitesRestaurees;
      }
      F->Etat = LNouvelEtat;
      LChangeTaille = true;
      Redimensionner(*F);
    }
    F->Visible = LVisible;
    LLimites = F->Limites;
    LEtat = F->Etat;
  }
  if (TBackendNatif* n = Natif()) {
    n->Placer(AFenetre, LLimites);
    n->Montrer(AFenetre, LVisible, LActiver);
  }
  if (LAvant != LVisible)
    SendMessage(AFenetre, WM_SHOWWINDOW, LVisible, 0);
  if (LChangeTaille)
    SendMessage(AFenetre, WM_SIZE, static_cast<WPARAM>(LEtat), MakeLParamPoint(LLimites.Width(), LLimites.Height()));
  if (LActiver)
    SetActiveWindow(AFenetre);
  if (!LVisible) {
    // A hidden window that kept the capture would go on receiving every mouse message.
    std::lock_guard LVerrou(E.M);
    if (E.CaptureW == AFenetre)
      E.CaptureW = 0;
  }
  if (!LVisible && GetActiveWindow() == AFenetre) {
    // Activation passes to the owner, else to the topmost visible window that can take it.
    HWND LSuivante = GetOwner(AFenetre);
    // Without an owner GetOwner gives 0, which is never visible, so the search down the z-order
    // starts.
    if (!IsWindowVisible(LSuivante)) {
      LSuivante = 0;
      for (HWND h : EnumererFenetres())
        if (h != AFenetre && IsWindowVisible(h) && IsWindowEnabled(h) && GenreFenetre(h) != gfPopup) {
          LSuivante = h;
          break;
        }
    }
    if (LSuivante)
      SetActiveWindow(LSuivante);
    else
      Activer(0, WA_INACTIVE);
  }
  return LAvant;
}

bool SetWindowPos(HWND AFenetre, HWND AApres, int AX, int AY, int ALargeur, int AHauteur, UINT ADrapeaux)
{
  TEtat& E = Etat();
  bool LDeplacee = false, LRetaillee = false;
  TRect LLimites;
  {
    std::lock_guard LVerrou(E.M);
    TFenetre* F = Trouver(AFenetre);
    if (!F || F->Creation.Genre == gfMessages)
      return false;
    TRect LNouvelles = F->Limites;
    // Each flag keeps its half of the old rectangle: with SWP_NOMOVE, a 300 by 200 window at (10,
    // 20) given 400 by 250 stays at (10, 20). Negative sizes become 0.
    if (!(ADrapeaux & SWP_NOMOVE))
      LNouvelles = Bounds(AX, AY, LNouvelles.Width(), LNouvelles.Height());
    if (!(ADrapeaux & SWP_NOSIZE))
      LNouvelles = Bounds(LNouvelles.Left, LNouvelles.Top, std::max(0, ALargeur), std::max(0, AHauteur));
    LDeplacee = LNouvelles.TopLeft() != F->Limites.TopLeft();
    LRetaillee = LNouvelles.Width() != F->Limites.Width() || LNouvelles.Height() != F->Limites.Height();
    F->Limites = LNouvelles;
    if (LRetaillee)
      Redimensionner(*F);
    if (!(ADrapeaux & SWP_NOZORDER)) {
      if (AApres == HWND_TOPMOST) {
        // The flag is set before Ordonner, which reads it to choose the place; cleared for
        // HWND_NOTOPMOST, it puts the window just below the stay-on-top ones.
        F->AuDessus = true;
        Ordonner(AFenetre, true);
      } else if (AApres == HWND_NOTOPMOST) {
        F->AuDessus = false;
        Ordonner(AFenetre, true);
      } else if (AApres == HWND_BOTTOM)
        Ordonner(AFenetre, false);
      else if (AApres == HWND_TOP)
        Ordonner(AFenetre, true);
    }
    LLimites = F->Limites;
  }
  if (TBackendNatif* n = Natif(); n && (LDeplacee || LRetaillee))
    n->Placer(AFenetre, LLimites);
  if (LDeplacee)
    SendMessage(AFenetre, WM_MOVE, 0, MakeLParamPoint(LLimites.Left, LLimites.Top));
  if (LRetaillee)
    SendMessage(AFenetre, WM_SIZE, SIZE_RESTORED, MakeLParamPoint(LLimites.Width(), LLimites.Height()));
  if (ADrapeaux & SWP_SHOWWINDOW)
    ShowWindow(AFenetre, (ADrapeaux & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (ADrapeaux & SWP_HIDEWINDOW)
    ShowWindow(AFenetre, SW_HIDE);
  return true;
}

bool MoveWindow(HWND AFenetre, int AX, int AY, int ALargeur, int AHauteur)
{
  // SWP_NOZORDER is needed because the 0 passed as AApres is also HWND_TOP, which would raise the
  // window.
  return SetWindowPos(AFenetre, 0, AX, AY, ALargeur, AHauteur, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool GetWindowRect(HWND AFenetre, TRect& ARect)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  if (!F)
    return false;
  ARect = F->Limites;
  return true;
}

bool GetClientRect(HWND AFenetre, TRect& ARect)
{
  if (!GetWindowRect(AFenetre, ARect))
    return false;
  ARect = {0, 0, ARect.Width(), ARect.Height()};
  return true;
}

// Only the top-left corner counts: with a window at (100, 50), the screen point (130, 70) becomes
// (30, 20).
TPoint ScreenToClient(HWND AFenetre, TPoint APoint)
{
  TRect r;
  GetWindowRect(AFenetre, r);
  return {APoint.X - r.Left, APoint.Y - r.Top};
}

TPoint ClientToScreen(HWND AFenetre, TPoint APoint)
{
  TRect r;
  GetWindowRect(AFenetre, r);
  return {APoint.X + r.Left, APoint.Y + r.Top};
}

namespace
{
// The minimum is applied last, so it wins over a smaller maximum: 250 with minimum 300 and maximum
// 200 gives 300. A maximum of 0 or less sets no upper limit, and the result is at least 1.
int DansLimites(int AValeur, int AMin, int AMax)
{
  if (AMax > 0)
    AValeur = std::min(AValeur, AMax);
  return std::max({AValeur, AMin, 1});
}
}  // namespace

bool DefinirLimitesTaille(HWND AFenetre, TSize AMin, TSize AMax)
{
  {
    std::lock_guard LVerrou(Etat().M);
    TFenetre* F = Trouver(AFenetre);
    if (!F || F->Creation.Genre == gfMessages)
      return false;
    // Unchanged limits stop here without calling the back end. New ones do not resize the window;
    // they apply to the next size that comes from outside.
    if (F->Creation.TailleMin == AMin && F->Creation.TailleMax == AMax)
      return true;
    F->Creation.TailleMin = AMin;
    F->Creation.TailleMax = AMax;
  }
  if (TBackendNatif* n = Natif())
    n->Limiter(AFenetre, AMin, AMax);
  return true;
}

void InjecterRedimensionnement(HWND AFenetre, int ALargeur, int AHauteur)
{
  TEtat& E = Etat();
  TRect LLimites;
  bool LCorrigee, LChangee;
  int LEtat;
  {
    std::lock_guard LVerrou(E.M);
    TFenetre* F = Trouver(AFenetre);
    if (!F || F->Creation.Genre == gfMessages || F->EnDestruction)
      return;
    const TSize m = F->Creation.TailleMin, M = F->Creation.TailleMax;
    const int w = DansLimites(ALargeur, m.cx, M.cx), h = DansLimites(AHauteur, m.cy, M.cy);
    // The two flags are independent. In a window 800 wide with a maximum of 800, a drag to 900 is
    // corrected but changes nothing, so the native window is set back and no WM_SIZE is sent; a
    // drag to 700 is a change without correction.
    LCorrigee = w != ALargeur || h != AHauteur;
    LChangee = w != F->Limites.Width() || h != F->Limites.Height();
    if (LChangee) {
      F->Limites = Bounds(F->Limites.Left, F->Limites.Top, w, h);
      Redimensionner(*F);
    }
    LLimites = F->Limites;
    LEtat = F->Etat;
  }
  // A window manager that ignores the limits, or a size forced from outside: the native window
  // takes the size the window has, so that its image is never cut nor stretched.
  if (TBackendNatif* n = Natif(); n && LCorrigee)
    n->Placer(AFenetre, LLimites);
  if (LChangee)
    SendMessage(AFenetre, WM_SIZE, static_cast<WPARAM>(LEtat), MakeLParamPoint(LLimites.Width(), LLimites.Height()));
}

void InjecterDeplacement(HWND AFenetre, TPoint APosition)
{
  TRect LLimites;
  {
    std::lock_guard LVerrou(Etat().M);
    TFenetre* F = Trouver(AFenetre);
    // An unchanged position ends here, so a back end that reports a move SetWindowPos has already
    // recorded causes no second WM_MOVE.
    if (!F || F->Creation.Genre == gfMessages || F->EnDestruction || F->Limites.TopLeft() == APosition)
      return;
    F->Limites = Bounds(APosition.X, APosition.Y, F->Limites.Width(), F->Limites.Height());
    LLimites = F->Limites;
  }
  SendMessage(AFenetre, WM_MOVE, 0, MakeLParamPoint(LLimites.Left, LLimites.Top));
}

void InjecterEtatFenetre(HWND AFenetre, int AEtat)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  if (!F || F->Creation.Genre == gfMessages || F->Etat == AEtat)
    return;
  // Must run before the maximised size arrives through InjecterRedimensionnement; later, Limites
  // would already hold that size and SW_RESTORE would have nothing smaller to return to.
  if (AEtat == SIZE_MAXIMIZED)
    F->LimitesRestaurees = F->Limites;
  F->Etat = AEtat;
}

bool DefinirOpaciteFenetre(HWND AFenetre, uint8_t AOpacite)
{
  {
    std::lock_guard LVerrou(Etat().M);
    TFenetre* F = Trouver(AFenetre);
    if (!F)
      return false;
    F->Opacite = AOpacite;
  }
  if (TBackendNatif* n = Natif())
    n->DefinirOpacite(AFenetre, AOpacite);
  return true;
}

// 0 for an unknown window as well, so it cannot be told from a fully transparent one.
uint8_t OpaciteFenetre(HWND AFenetre)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  return F ? F->Opacite : 0;
}

bool EnableWindow(HWND AFenetre, bool AActiver)
{
  bool LAvantDesactivee;
  {
    std::lock_guard LVerrou(Etat().M);
    TFenetre* F = Trouver(AFenetre);
    if (!F)
      return false;
    LAvantDesactivee = !F->Active;
    // Disabling an enabled window returns false and sends WM_ENABLE; disabling it again returns
    // true and sends nothing.
    if (F->Active == AActiver)
      return LAvantDesactivee;
    F->Active = AActiver;
    if (!AActiver && Etat().CaptureW == AFenetre)
      Etat().CaptureW = 0;
  }
  SendMessage(AFenetre, WM_ENABLE, AActiver, 0);
  return LAvantDesactivee;
}

std::string GetWindowText(HWND AFenetre)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  return F ? F->Titre : std::string();
}

bool SetWindowText(HWND AFenetre, const std::string& ATexte)
{
  {
    std::lock_guard LVerrou(Etat().M);
    TFenetre* F = Trouver(AFenetre);
    if (!F)
      return false;
    F->Titre = ATexte;
  }
  if (TBackendNatif* n = Natif())
    n->Titrer(AFenetre, ATexte);
  return true;
}

std::string GetClassName(HWND AFenetre)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  return F ? F->Creation.NomClasse : std::string();
}

HWND GetOwner(HWND AFenetre)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  return F ? F->Creation.Proprietaire : 0;
}

// An unknown handle gives gfPrincipale; use IsWindow first where the difference matters.
TypeGenreFenetre GenreFenetre(HWND AFenetre)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  return F ? F->Creation.Genre : gfPrincipale;
}

std::vector<HWND> EnumererFenetres(int64_t AThread)
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  // A copy, so the caller may show, reorder or destroy windows while walking it.
  std::vector<HWND> LRes;
  for (HWND h : E.Ordre) {
    TFenetre* F = Trouver(h);
    if (!F->EnDestruction && (!AThread || F->File->Thread == AThread))
      LRes.push_back(h);
  }
  return LRes;
}

HWND WindowFromPoint(TPoint APoint)
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  for (HWND h : E.Ordre) {
    TFenetre* F = Trouver(h);
    // A minimised window keeps Visible and its Limites, so without the state test it would still
    // catch points. Disabled windows are returned too.
    if (F->Visible && F->Etat != SIZE_MINIMIZED && F->Limites.Contains(APoint))
      return h;
  }
  return 0;
}
