#include "Plateforme/Fenetres/Fenetres.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "Plateforme/Fenetres/BackendFenetres.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(Fenetres_RS_ProprietaireInconnu_D, "Erreur interne : la fenêtre propriétaire %d n'existe pas.");

namespace
{
uint64_t Ticks()
{
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<uint64_t>(t.tv_sec) * 1000 + static_cast<uint64_t>(t.tv_nsec) / 1000000;
}

int64_t IdThread()
{
  static thread_local int64_t LId = static_cast<int64_t>(::syscall(SYS_gettid));
  return LId;
}

// ---- Queue of one thread ------------------------------------------------------------------

struct TEnvoi
{
  TMsg Msg;
  std::promise<LRESULT> Resultat;
};

struct TTimer
{
  HWND Fenetre;
  uint64_t Identifiant;
  uint32_t Intervalle;
  uint64_t Echeance;
};

class TFile
{
public:
  explicit TFile(int64_t AThread) : Thread(AThread) {}

  void Poster(const TMsg& AMsg, bool AEntree)
  {
    {
      std::lock_guard LVerrou(M);
      (AEntree ? Entrees : Postes).push_back(AMsg);
      Signale = true;
    }
    Reveiller();
  }
  void Reveiller();

  int64_t Thread;
  std::mutex M;
  std::condition_variable C;
  std::deque<TMsg> Postes;
  std::deque<TMsg> Entrees;
  std::deque<std::shared_ptr<TEnvoi>> Envois;
  std::vector<TTimer> Timers;
  bool Quitter = false;
  int CodeQuitter = 0;
  bool Signale = false;  // something came since the last wait
};

// ---- Windows --------------------------------------------------------------------------------

struct TFenetre
{
  HWND Handle = 0;
  TCreationFenetre Creation;
  std::string Titre;
  TRect Limites;
  TRect LimitesRestaurees;
  bool Visible = false;
  bool Active = true;  // enabled
  bool AuDessus = false;
  int Etat = SIZE_RESTORED;
  std::shared_ptr<TFile> File;
  cairo_surface_t* Tampon = nullptr;
  TRect Invalide;
  bool EnDestruction = false;
};

struct TFiltre
{
  int Identifiant;
  TypeFiltre Type;
  TFiltreMessage Filtre;
  int64_t Thread;
};

struct TEtat
{
  std::recursive_mutex M;
  std::unordered_map<HWND, std::unique_ptr<TFenetre>> Fenetres;
  std::vector<HWND> Ordre;  // topmost first
  std::unordered_map<int64_t, std::shared_ptr<TFile>> Files;
  HWND ActiveW = 0;
  HWND FocusW = 0;
  HWND CaptureW = 0;
  HWND SousPointeur = 0;
  TPoint Pointeur;
  HWND Prochain = 0x10000;
  std::vector<TFiltre> Filtres;
  int ProchainFiltre = 1;
  int64_t ThreadPrincipal = 0;
  TypeBackendFenetres Backend = bfHeadless;
  std::unique_ptr<TBackendNatif> Natif;
  std::vector<TMoniteur> MoniteursHeadless{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true}};
  std::string PressePapiers;
  HCURSOR Curseur = 1;
  HCURSOR ProchainCurseur = 0x100;
  std::map<HCURSOR, std::vector<uint32_t>> CurseursPerso;
  std::map<HCURSOR, std::tuple<int, int, int, int>> FormesCurseurs;
  std::map<WPARAM, std::vector<std::string>> Depots;
  WPARAM ProchainDepot = 1;
  std::mutex MSync;
  std::deque<std::function<void()>> Synchros;
};

TEtat& Etat()
{
  static TEtat* LEtat = new TEtat;  // lives until the process ends: threads may post late
  return *LEtat;
}

void TFile::Reveiller()
{
  C.notify_all();
  TEtat& E = Etat();
  if (Thread == E.ThreadPrincipal && E.Natif)
    E.Natif->Reveiller();
}

std::shared_ptr<TFile> FileDuThread(int64_t AThread)
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  auto& LFile = E.Files[AThread];
  if (!LFile)
    LFile = std::make_shared<TFile>(AThread);
  return LFile;
}

std::shared_ptr<TFile> FileCourante()
{
  static thread_local std::shared_ptr<TFile> LFile = FileDuThread(IdThread());
  return LFile;
}

TFenetre* Trouver(HWND AFenetre)
{
  TEtat& E = Etat();
  auto LIt = E.Fenetres.find(AFenetre);
  return LIt == E.Fenetres.end() ? nullptr : LIt->second.get();
}

// The queue of the window's thread; the calling thread's for no window; nil for a window that
// does not exist.
std::shared_ptr<TFile> FileDeFenetre(HWND AFenetre)
{
  if (!AFenetre)
    return FileCourante();
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  return F ? F->File : nullptr;
}

TProcedureFenetre Procedure(HWND AFenetre)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  if (!F)
    return nullptr;
  return F->Creation.Procedure ? F->Creation.Procedure : TProcedureFenetre(&DefWindowProc);
}

LRESULT AppelerProcedure(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  TProcedureFenetre LProc = Procedure(AFenetre);
  return LProc ? LProc(AFenetre, AMessage, AW, AL) : 0;
}

TMsg Message(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  TMsg LMsg;
  LMsg.hwnd = AFenetre;
  LMsg.message = AMessage;
  LMsg.wParam = AW;
  LMsg.lParam = AL;
  LMsg.time = Ticks();
  LMsg.pt = Etat().Pointeur;
  return LMsg;
}

void Redimensionner(TFenetre& F)
{
  int w = std::max(1, F.Limites.Width()), h = std::max(1, F.Limites.Height());
  if (F.Tampon && cairo_image_surface_get_width(F.Tampon) == w && cairo_image_surface_get_height(F.Tampon) == h)
    return;
  cairo_surface_t* LNouveau = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (F.Tampon) {
    // What was drawn stays where it was until the repaint.
    cairo_t* c = cairo_create(LNouveau);
    cairo_set_source_surface(c, F.Tampon, 0, 0);
    cairo_paint(c);
    cairo_destroy(c);
    cairo_surface_destroy(F.Tampon);
  }
  F.Tampon = LNouveau;
  F.Invalide = {0, 0, F.Limites.Width(), F.Limites.Height()};
}

// Places a window in the z-order: stay-on-top windows above the others, owned windows above
// their owner.
void Ordonner(HWND AFenetre, bool ADessus)
{
  TEtat& E = Etat();
  auto& O = E.Ordre;
  O.erase(std::remove(O.begin(), O.end(), AFenetre), O.end());
  TFenetre* F = Trouver(AFenetre);
  size_t LPos = 0;
  if (ADessus) {
    if (!F->AuDessus)
      while (LPos < O.size() && Trouver(O[LPos])->AuDessus)
        ++LPos;
  } else {
    LPos = O.size();
    // never below its owner
    if (F->Creation.Proprietaire) {
      auto LIt = std::find(O.begin(), O.end(), F->Creation.Proprietaire);
      if (LIt != O.end())
        LPos = static_cast<size_t>(LIt - O.begin());
    }
  }
  O.insert(O.begin() + static_cast<std::ptrdiff_t>(LPos), AFenetre);
  // the windows it owns come above it again
  std::vector<HWND> LPossedees;
  for (HWND h : O)
    if (h != AFenetre && Trouver(h)->Creation.Proprietaire == AFenetre)
      LPossedees.push_back(h);
  for (HWND h : LPossedees) {
    O.erase(std::remove(O.begin(), O.end(), h), O.end());
    auto LIt = std::find(O.begin(), O.end(), AFenetre);
    O.insert(LIt, h);
  }
}

bool Correspond(const TMsg& AMsg, HWND AFenetre, UINT AMin, UINT AMax)
{
  if (AFenetre && AMsg.hwnd != AFenetre)
    return false;
  if (AMin == 0 && AMax == 0)
    return true;
  return AMsg.message >= AMin && AMsg.message <= AMax;
}

// Filters of the calling thread: true when one consumed the message.
bool Filtrer(TMsg& AMsg)
{
  std::vector<TFiltreMessage> LFiltres;
  {
    TEtat& E = Etat();
    std::lock_guard LVerrou(E.M);
    for (const TFiltre& f : E.Filtres)
      if (f.Thread == IdThread() && (f.Type == tfMessages || EstMessageSouris(AMsg.message)))
        LFiltres.push_back(f.Filtre);
  }
  for (auto& f : LFiltres)
    if (f(AMsg))
      return true;
  return false;
}

void TraiterEnvois(TFile& AFile)
{
  for (;;) {
    std::shared_ptr<TEnvoi> LEnvoi;
    {
      std::lock_guard LVerrou(AFile.M);
      if (AFile.Envois.empty())
        return;
      LEnvoi = AFile.Envois.front();
      AFile.Envois.pop_front();
    }
    try {
      LEnvoi->Resultat.set_value(AppelerProcedure(LEnvoi->Msg.hwnd, LEnvoi->Msg.message, LEnvoi->Msg.wParam, LEnvoi->Msg.lParam));
    } catch (...) {
      LEnvoi->Resultat.set_exception(std::current_exception());
    }
  }
}

// A window of the thread that has something to paint.
HWND FenetreAPeindre(int64_t AThread, HWND AFiltre)
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  for (HWND h : E.Ordre) {
    TFenetre* F = Trouver(h);
    if (F->File->Thread == AThread && F->Visible && !F->Invalide.IsEmpty() && (!AFiltre || h == AFiltre))
      return h;
  }
  return 0;
}

int64_t DelaiProchainTimer(TFile& AFile)
{
  std::lock_guard LVerrou(AFile.M);
  if (AFile.Timers.empty())
    return -1;
  uint64_t LMaintenant = Ticks(), LProchain = UINT64_MAX;
  for (const TTimer& t : AFile.Timers)
    LProchain = std::min(LProchain, t.Echeance);
  return LProchain <= LMaintenant ? 0 : static_cast<int64_t>(LProchain - LMaintenant);
}

void Activer(HWND AFenetre, WPARAM AComment);

void Presenter(HWND AFenetre, const TRect& AZone)
{
  TEtat& E = Etat();
  if (!E.Natif)
    return;
  cairo_surface_t* LTampon;
  {
    std::lock_guard LVerrou(E.M);
    TFenetre* F = Trouver(AFenetre);
    if (!F || !F->Tampon)
      return;
    LTampon = F->Tampon;
  }
  E.Natif->Presenter(AFenetre, LTampon, AZone);
}
}  // namespace

// ---- Windows ----------------------------------------------------------------------------

HWND CreerFenetre(const TCreationFenetre& ACreation)
{
  TEtat& E = Etat();
  HWND LHandle;
  {
    std::lock_guard LVerrou(E.M);
    if (ACreation.Proprietaire && !Trouver(ACreation.Proprietaire))
      throw Exception(Fenetres_RS_ProprietaireInconnu_D, {ACreation.Proprietaire});
    auto F = std::make_unique<TFenetre>();
    LHandle = F->Handle = E.Prochain++;
    F->Creation = ACreation;
    F->Titre = ACreation.Titre;
    F->Limites = ACreation.Limites;
    F->LimitesRestaurees = ACreation.Limites;
    F->AuDessus = ACreation.AuDessus;
    F->File = FileCourante();
    Redimensionner(*F);
    E.Fenetres.emplace(LHandle, std::move(F));
    Ordonner(LHandle, true);
  }
  if (E.Natif)
    E.Natif->Creer(LHandle, ACreation);
  SendMessage(LHandle, WM_CREATE, 0, 0);
  return LHandle;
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
    F->EnDestruction = true;
    for (auto& [h, f] : E.Fenetres)
      if (f->Creation.Proprietaire == AFenetre)
        LPossedees.push_back(h);
  }
  for (HWND h : LPossedees)
    DestroyWindow(h);
  ShowWindow(AFenetre, SW_HIDE);
  SendMessage(AFenetre, WM_DESTROY, 0, 0);
  SendMessage(AFenetre, WM_NCDESTROY, 0, 0);
  if (E.Natif)
    E.Natif->Detruire(AFenetre);
  std::lock_guard LVerrou(E.M);
  TFenetre* F = Trouver(AFenetre);
  if (F->Tampon)
    cairo_surface_destroy(F->Tampon);
  {
    std::lock_guard LVerrouFile(F->File->M);
    auto& T = F->File->Timers;
    T.erase(std::remove_if(T.begin(), T.end(), [&](const TTimer& t) { return t.Fenetre == AFenetre; }), T.end());
  }
  E.Ordre.erase(std::remove(E.Ordre.begin(), E.Ordre.end(), AFenetre), E.Ordre.end());
  if (E.ActiveW == AFenetre) E.ActiveW = 0;
  if (E.FocusW == AFenetre) E.FocusW = 0;
  if (E.CaptureW == AFenetre) E.CaptureW = 0;
  if (E.SousPointeur == AFenetre) E.SousPointeur = 0;
  E.Fenetres.erase(AFenetre);
  return true;
}

bool IsWindow(HWND AFenetre)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  return F && !F->EnDestruction;
}

#define VN_PROPRIETE_FENETRE(Nom, Expression)        \
  bool Nom(HWND AFenetre)                            \
  {                                                  \
    std::lock_guard LVerrou(Etat().M);               \
    TFenetre* F = Trouver(AFenetre);                 \
    return F && (Expression);                        \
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
    if (!F)
      return false;
    LAvant = F->Visible;
    LGenre = F->Creation.Genre;
    LVisible = ACommande != SW_HIDE;
    LActiver = LVisible && LGenre != gfPopup && ACommande != SW_SHOWNOACTIVATE && ACommande != SW_SHOWNA &&
               ACommande != SW_SHOWMINIMIZED && ACommande != SW_MINIMIZE;
    int LNouvelEtat = F->Etat;
    if (ACommande == SW_SHOWMINIMIZED || ACommande == SW_MINIMIZE)
      LNouvelEtat = SIZE_MINIMIZED;
    else if (ACommande == SW_SHOWMAXIMIZED)
      LNouvelEtat = SIZE_MAXIMIZED;
    else if (ACommande == SW_RESTORE || ACommande == SW_SHOWNORMAL)
      LNouvelEtat = SIZE_RESTORED;
    if (LNouvelEtat != F->Etat) {
      if (LNouvelEtat == SIZE_MAXIMIZED) {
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
  if (E.Natif) {
    E.Natif->Placer(AFenetre, LLimites);
    E.Natif->Montrer(AFenetre, LVisible, LActiver);
  }
  if (LAvant != LVisible)
    SendMessage(AFenetre, WM_SHOWWINDOW, LVisible, 0);
  if (LChangeTaille)
    SendMessage(AFenetre, WM_SIZE, static_cast<WPARAM>(LEtat), MakeLParamPoint(LLimites.Width(), LLimites.Height()));
  if (LActiver)
    SetActiveWindow(AFenetre);
  if (!LVisible) {
    std::lock_guard LVerrou(E.M);
    if (E.CaptureW == AFenetre) E.CaptureW = 0;
  }
  if (!LVisible && E.ActiveW == AFenetre) {
    // Activation passes to the owner, else to the topmost visible window that can take it.
    HWND LSuivante = GetOwner(AFenetre);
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
    if (!F)
      return false;
    TRect LNouvelles = F->Limites;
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
      if (AApres == HWND_TOPMOST) { F->AuDessus = true; Ordonner(AFenetre, true); }
      else if (AApres == HWND_NOTOPMOST) { F->AuDessus = false; Ordonner(AFenetre, true); }
      else if (AApres == HWND_BOTTOM) Ordonner(AFenetre, false);
      else if (AApres == HWND_TOP) Ordonner(AFenetre, true);
    }
    LLimites = F->Limites;
  }
  if (E.Natif && (LDeplacee || LRetaillee))
    E.Natif->Placer(AFenetre, LLimites);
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

bool EnableWindow(HWND AFenetre, bool AActiver)
{
  bool LAvantDesactivee;
  {
    std::lock_guard LVerrou(Etat().M);
    TFenetre* F = Trouver(AFenetre);
    if (!F)
      return false;
    LAvantDesactivee = !F->Active;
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
  if (Etat().Natif)
    Etat().Natif->Titrer(AFenetre, ATexte);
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
    if (F->Visible && F->Etat != SIZE_MINIMIZED && F->Limites.Contains(APoint))
      return h;
  }
  return 0;
}

namespace
{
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
  if (LAncienne && IsWindow(LAncienne))
    SendMessage(LAncienne, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(AFenetre));
  if (AFenetre) {
    SendMessage(AFenetre, WM_ACTIVATE, AComment, static_cast<LPARAM>(LAncienne));
    SetFocus(AFenetre);
  } else {
    SetFocus(0);
  }
}
}  // namespace

HWND SetActiveWindow(HWND AFenetre)
{
  HWND LAncienne = GetActiveWindow();
  if (AFenetre && (!IsWindow(AFenetre) || GenreFenetre(AFenetre) == gfPopup || !IsWindowEnabled(AFenetre)))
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
    if (LAncienne == AFenetre || (AFenetre && !Trouver(AFenetre)))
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

TPoint GetCursorPos()
{
  std::lock_guard LVerrou(Etat().M);
  return Etat().Pointeur;
}

// ---- Messages ---------------------------------------------------------------------------

LRESULT SendMessage(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  std::shared_ptr<TFile> LFile = AFenetre ? FileDeFenetre(AFenetre) : nullptr;
  if (!LFile)
    return 0;
  if (LFile->Thread == IdThread())
    return AppelerProcedure(AFenetre, AMessage, AW, AL);
  auto LEnvoi = std::make_shared<TEnvoi>();
  LEnvoi->Msg = Message(AFenetre, AMessage, AW, AL);
  std::future<LRESULT> LResultat = LEnvoi->Resultat.get_future();
  {
    std::lock_guard LVerrou(LFile->M);
    LFile->Envois.push_back(LEnvoi);
    LFile->Signale = true;
  }
  LFile->Reveiller();
  // While waiting, messages sent to this thread are still handled, as Windows does, so that
  // two threads sending to each other do not block for ever.
  std::shared_ptr<TFile> LMienne = FileCourante();
  while (LResultat.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
    TraiterEnvois(*LMienne);
  return LResultat.get();
}

bool PostMessage(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  std::shared_ptr<TFile> LFile = FileDeFenetre(AFenetre);
  if (!LFile)
    return false;
  LFile->Poster(Message(AFenetre, AMessage, AW, AL), false);
  return true;
}

bool PostThreadMessage(int64_t AThread, UINT AMessage, WPARAM AW, LPARAM AL)
{
  FileDuThread(AThread)->Poster(Message(0, AMessage, AW, AL), false);
  return true;
}

void PostQuitMessage(int ACode)
{
  std::shared_ptr<TFile> LFile = FileCourante();
  {
    std::lock_guard LVerrou(LFile->M);
    LFile->Quitter = true;
    LFile->CodeQuitter = ACode;
    LFile->Signale = true;
  }
  LFile->Reveiller();
}

bool PeekMessage(TMsg& AMsg, HWND AFenetre, UINT AMin, UINT AMax, UINT AOptions)
{
  std::shared_ptr<TFile> LFile = FileCourante();
  const bool LRetirer = AOptions & PM_REMOVE;
  TraiterEnvois(*LFile);
  for (;;) {
    bool LTrouve = false;
    {
      std::lock_guard LVerrou(LFile->M);
      for (auto* LListe : {&LFile->Postes, &LFile->Entrees}) {
        for (auto LIt = LListe->begin(); LIt != LListe->end(); ++LIt)
          if (Correspond(*LIt, AFenetre, AMin, AMax)) {
            AMsg = *LIt;
            if (LRetirer)
              LListe->erase(LIt);
            LTrouve = true;
            break;
          }
        if (LTrouve)
          break;
      }
      if (!LTrouve && LFile->Quitter && !AFenetre && ((AMin == 0 && AMax == 0) || (AMin <= WM_QUIT && WM_QUIT <= AMax))) {
        AMsg = Message(0, WM_QUIT, static_cast<WPARAM>(LFile->CodeQuitter), 0);
        if (LRetirer)
          LFile->Quitter = false;
        return true;
      }
    }
    if (LTrouve) {
      if (LRetirer && Filtrer(AMsg))
        continue;
      return true;
    }
    break;
  }
  if ((AMin == 0 && AMax == 0) || (AMin <= WM_PAINT && WM_PAINT <= AMax)) {
    if (HWND h = FenetreAPeindre(LFile->Thread, AFenetre)) {
      AMsg = Message(h, WM_PAINT, 0, 0);
      return true;  // stays until the window is validated
    }
  }
  if ((AMin == 0 && AMax == 0) || (AMin <= WM_TIMER && WM_TIMER <= AMax)) {
    std::lock_guard LVerrou(LFile->M);
    uint64_t LMaintenant = Ticks();
    for (TTimer& t : LFile->Timers)
      if (t.Echeance <= LMaintenant && (!AFenetre || t.Fenetre == AFenetre)) {
        AMsg = Message(t.Fenetre, WM_TIMER, t.Identifiant, 0);
        if (LRetirer)
          t.Echeance = LMaintenant + t.Intervalle;
        return true;
      }
  }
  return false;
}

bool AttendreMessage(int64_t ADelai)
{
  std::shared_ptr<TFile> LFile = FileCourante();
  TEtat& E = Etat();
  auto LPret = [&] {
    return LFile->Signale || !LFile->Envois.empty() || !LFile->Postes.empty() || !LFile->Entrees.empty() || LFile->Quitter;
  };
  {
    std::lock_guard LVerrou(LFile->M);
    if (LPret()) {
      LFile->Signale = false;
      return true;
    }
  }
  if (FenetreAPeindre(LFile->Thread, 0))
    return true;
  int64_t LTimer = DelaiProchainTimer(*LFile);
  if (LTimer == 0)
    return true;
  int64_t LDelai = ADelai < 0 ? LTimer : (LTimer < 0 ? ADelai : std::min(ADelai, LTimer));
  if (LFile->Thread == E.ThreadPrincipal && E.Natif) {
    // The native back end turns its events into queued input and returns on a wake-up.
    E.Natif->AttendreEvenements(LDelai);
  } else {
    std::unique_lock LVerrou(LFile->M);
    if (LDelai < 0)
      LFile->C.wait(LVerrou, LPret);
    else
      LFile->C.wait_for(LVerrou, std::chrono::milliseconds(LDelai), LPret);
  }
  bool LVenu;
  {
    std::lock_guard LVerrou(LFile->M);
    LVenu = LPret();
    LFile->Signale = false;
  }
  return LVenu || DelaiProchainTimer(*LFile) == 0;
}

void WaitMessage()
{
  (void)AttendreMessage(-1);
}

bool GetMessage(TMsg& AMsg, HWND AFenetre, UINT AMin, UINT AMax)
{
  while (!PeekMessage(AMsg, AFenetre, AMin, AMax, PM_REMOVE))
    WaitMessage();
  return AMsg.message != WM_QUIT;
}

LRESULT DispatchMessage(const TMsg& AMsg)
{
  if (!AMsg.hwnd)
    return 0;
  return AppelerProcedure(AMsg.hwnd, AMsg.message, AMsg.wParam, AMsg.lParam);
}

LRESULT DefWindowProc(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM)
{
  switch (AMessage) {
    case WM_CLOSE:
      DestroyWindow(AFenetre);
      return 0;
    case WM_SYSCOMMAND:
      if ((AW & 0xFFF0) == SC_CLOSE)
        SendMessage(AFenetre, WM_CLOSE, 0, 0);
      return 0;
    case WM_PAINT: {
      TPaintStruct LPaint;
      BeginPaint(AFenetre, LPaint);
      EndPaint(AFenetre, LPaint);
      return 0;
    }
    default:
      return 0;
  }
}

void ReveillerThread(int64_t AThread)
{
  std::shared_ptr<TFile> LFile = FileDuThread(AThread);
  {
    std::lock_guard LVerrou(LFile->M);
    LFile->Signale = true;
  }
  LFile->Reveiller();
}

int64_t ThreadCourant()
{
  return IdThread();
}

// ---- Timers -----------------------------------------------------------------------------

uint64_t SetTimer(HWND AFenetre, uint64_t AIdentifiant, uint32_t AIntervalle)
{
  std::shared_ptr<TFile> LFile = FileDeFenetre(AFenetre);
  if (!LFile)
    return 0;
  {
    std::lock_guard LVerrou(LFile->M);
    auto& T = LFile->Timers;
    T.erase(std::remove_if(T.begin(), T.end(), [&](const TTimer& t) { return t.Fenetre == AFenetre && t.Identifiant == AIdentifiant; }),
            T.end());
    // Windows raises intervals below 10 ms to 10 ms.
    uint32_t LIntervalle = std::max<uint32_t>(AIntervalle, 10);
    T.push_back({AFenetre, AIdentifiant, LIntervalle, Ticks() + LIntervalle});
  }
  LFile->Reveiller();
  return AIdentifiant ? AIdentifiant : 1;
}

bool KillTimer(HWND AFenetre, uint64_t AIdentifiant)
{
  std::shared_ptr<TFile> LFile = FileDeFenetre(AFenetre);
  if (!LFile)
    return false;
  std::lock_guard LVerrou(LFile->M);
  auto& T = LFile->Timers;
  auto LFin = std::remove_if(T.begin(), T.end(), [&](const TTimer& t) { return t.Fenetre == AFenetre && t.Identifiant == AIdentifiant; });
  bool LTrouve = LFin != T.end();
  T.erase(LFin, T.end());
  return LTrouve;
}

// ---- Filters ------------------------------------------------------------------------------

int AjouterFiltre(TypeFiltre AType, TFiltreMessage AFiltre)
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  int LId = E.ProchainFiltre++;
  // The last installed filter is asked first, as a hook chain.
  E.Filtres.insert(E.Filtres.begin(), {LId, AType, std::move(AFiltre), IdThread()});
  return LId;
}

void RetirerFiltre(int AIdentifiant)
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  std::erase_if(E.Filtres, [&](const TFiltre& f) { return f.Identifiant == AIdentifiant; });
}

// ---- Painting -------------------------------------------------------------------------------

bool InvalidateRect(HWND AFenetre, const TRect* ARect)
{
  std::shared_ptr<TFile> LFile;
  {
    std::lock_guard LVerrou(Etat().M);
    TFenetre* F = Trouver(AFenetre);
    if (!F)
      return false;
    TRect LTout{0, 0, F->Limites.Width(), F->Limites.Height()};
    TRect LZone = ARect ? IntersectionRect(*ARect, LTout) : LTout;
    F->Invalide = UnionRect(F->Invalide, LZone);
    LFile = F->File;
  }
  LFile->Reveiller();
  return true;
}

bool ValidateRect(HWND AFenetre, const TRect* ARect)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  if (!F)
    return false;
  // The invalid area is kept as one rectangle: validating part of it keeps the whole.
  if (!ARect || (IntersectionRect(*ARect, F->Invalide) == F->Invalide))
    F->Invalide = {};
  return true;
}

bool GetUpdateRect(HWND AFenetre, TRect& ARect)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  if (!F)
    return false;
  ARect = F->Invalide;
  return !ARect.IsEmpty();
}

bool UpdateWindow(HWND AFenetre)
{
  TRect r;
  if (GetUpdateRect(AFenetre, r) && IsWindowVisible(AFenetre))
    SendMessage(AFenetre, WM_PAINT, 0, 0);
  return IsWindow(AFenetre);
}

cairo_t* BeginPaint(HWND AFenetre, TPaintStruct& APaint)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  if (!F || !F->Tampon)
    return nullptr;
  APaint.rcPaint = F->Invalide;
  F->Invalide = {};
  APaint.Contexte = cairo_create(F->Tampon);
  cairo_rectangle(APaint.Contexte, APaint.rcPaint.Left, APaint.rcPaint.Top, APaint.rcPaint.Width(), APaint.rcPaint.Height());
  cairo_clip(APaint.Contexte);
  return APaint.Contexte;
}

void EndPaint(HWND AFenetre, TPaintStruct& APaint)
{
  if (APaint.Contexte) {
    cairo_destroy(APaint.Contexte);
    APaint.Contexte = nullptr;
  }
  {
    std::lock_guard LVerrou(Etat().M);
    if (TFenetre* F = Trouver(AFenetre))
      cairo_surface_flush(F->Tampon);
  }
  if (!APaint.rcPaint.IsEmpty())
    Presenter(AFenetre, APaint.rcPaint);
}

cairo_surface_t* TamponFenetre(HWND AFenetre)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  return F ? F->Tampon : nullptr;
}

bool EnregistrerFenetrePNG(HWND AFenetre, const std::string& AChemin)
{
  cairo_surface_t* LTampon = TamponFenetre(AFenetre);
  return LTampon && cairo_surface_write_to_png(LTampon, AChemin.c_str()) == CAIRO_STATUS_SUCCESS;
}

// ---- Cursors, clipboard, monitors --------------------------------------------------------

HCURSOR CurseurStandard(TypeCurseurStandard ACurseur)
{
  return static_cast<HCURSOR>(ACurseur) + 1;
}

HCURSOR CreerCurseur(const uint32_t* APixels, int ALargeur, int AHauteur, int AXChaud, int AYChaud)
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  HCURSOR LCurseur = E.ProchainCurseur++;
  E.CurseursPerso[LCurseur].assign(APixels, APixels + static_cast<size_t>(ALargeur) * static_cast<size_t>(AHauteur));
  E.FormesCurseurs[LCurseur] = {ALargeur, AHauteur, AXChaud, AYChaud};
  return LCurseur;
}

HCURSOR SetCursor(HCURSOR ACurseur)
{
  TEtat& E = Etat();
  HCURSOR LAncien;
  const std::vector<uint32_t>* LPixels = nullptr;
  std::tuple<int, int, int, int> LForme{};
  {
    std::lock_guard LVerrou(E.M);
    LAncien = E.Curseur;
    if (LAncien == ACurseur)
      return LAncien;
    E.Curseur = ACurseur;
    auto LIt = E.CurseursPerso.find(ACurseur);
    if (LIt != E.CurseursPerso.end()) {
      LPixels = &LIt->second;
      LForme = E.FormesCurseurs[ACurseur];
    }
  }
  if (E.Natif)
    E.Natif->DefinirCurseur(ACurseur, static_cast<TypeCurseurStandard>(ACurseur > 0 && ACurseur < 0x100 ? ACurseur - 1 : 0),
                            LPixels, std::get<0>(LForme), std::get<1>(LForme), std::get<2>(LForme), std::get<3>(LForme));
  return LAncien;
}

HCURSOR GetCursor()
{
  std::lock_guard LVerrou(Etat().M);
  return Etat().Curseur;
}

bool EcrireTextePressePapiers(const std::string& ATexte)
{
  TEtat& E = Etat();
  if (E.Natif)
    return E.Natif->EcrirePressePapiers(ATexte);
  std::lock_guard LVerrou(E.M);
  E.PressePapiers = ATexte;
  return true;
}

std::string LireTextePressePapiers()
{
  TEtat& E = Etat();
  if (E.Natif)
    return E.Natif->LirePressePapiers();
  std::lock_guard LVerrou(E.M);
  return E.PressePapiers;
}

std::vector<TMoniteur> Moniteurs()
{
  TEtat& E = Etat();
  if (E.Natif) {
    auto LMoniteurs = E.Natif->Moniteurs();
    if (!LMoniteurs.empty())
      return LMoniteurs;
  }
  std::lock_guard LVerrou(E.M);
  return E.MoniteursHeadless;
}

TMoniteur MoniteurDeRect(const TRect& ARect)
{
  std::vector<TMoniteur> LMoniteurs = Moniteurs();
  const TMoniteur* LMeilleur = nullptr;
  long LSurface = 0;
  for (const TMoniteur& m : LMoniteurs) {
    TRect i = IntersectionRect(m.Limites, ARect);
    long s = static_cast<long>(i.Width()) * i.Height();
    if (s > LSurface) {
      LSurface = s;
      LMeilleur = &m;
    }
  }
  if (!LMeilleur)
    for (const TMoniteur& m : LMoniteurs)
      if (m.Principal)
        LMeilleur = &m;
  return LMeilleur ? *LMeilleur : (LMoniteurs.empty() ? TMoniteur{} : LMoniteurs.front());
}

void DefinirMoniteursHeadless(std::vector<TMoniteur> AMoniteurs)
{
  std::lock_guard LVerrou(Etat().M);
  Etat().MoniteursHeadless = std::move(AMoniteurs);
}

// ---- Synchronisation ------------------------------------------------------------------------

bool EstThreadPrincipal()
{
  return Etat().ThreadPrincipal == IdThread();
}

void Synchroniser(std::function<void()> AAction)
{
  if (EstThreadPrincipal() || !Etat().ThreadPrincipal) {
    AAction();
    return;
  }
  auto LFait = std::make_shared<std::promise<void>>();
  std::future<void> LFutur = LFait->get_future();
  Differer([AAction = std::move(AAction), LFait] {
    try {
      AAction();
      LFait->set_value();
    } catch (...) {
      LFait->set_exception(std::current_exception());
    }
  });
  LFutur.get();
}

void Differer(std::function<void()> AAction)
{
  TEtat& E = Etat();
  {
    std::lock_guard LVerrou(E.MSync);
    E.Synchros.push_back(std::move(AAction));
  }
  if (E.ThreadPrincipal)
    ReveillerThread(E.ThreadPrincipal);
}

bool ExecuterSynchronisations()
{
  TEtat& E = Etat();
  bool LExecute = false;
  for (;;) {
    std::function<void()> LAction;
    {
      std::lock_guard LVerrou(E.MSync);
      if (E.Synchros.empty())
        return LExecute;
      LAction = std::move(E.Synchros.front());
      E.Synchros.pop_front();
    }
    LAction();
    LExecute = true;
  }
}

// ---- Input --------------------------------------------------------------------------------

void InjecterSouris(UINT AMessage, TPoint AEcran, WPARAM ATouches, int ADelta)
{
  TEtat& E = Etat();
  HWND LCible, LAncienSous;
  {
    std::lock_guard LVerrou(E.M);
    E.Pointeur = AEcran;
    LCible = E.CaptureW;
  }
  HWND LSous = WindowFromPoint(AEcran);
  {
    std::lock_guard LVerrou(E.M);
    LAncienSous = E.SousPointeur;
    E.SousPointeur = LSous;
  }
  if (LAncienSous && LAncienSous != LSous && LAncienSous != LCible && IsWindow(LAncienSous))
    PostMessage(LAncienSous, WM_MOUSELEAVE, 0, 0);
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
  if (LClic && GenreFenetre(LCible) != gfPopup && GetActiveWindow() != LCible)
    Activer(LCible, WA_CLICKACTIVE);
  TPoint LClient = ScreenToClient(LCible, AEcran);
  WPARAM LW = ATouches;
  if (AMessage == WM_MOUSEWHEEL || AMessage == WM_MOUSEHWHEEL)
    LW = (static_cast<WPARAM>(static_cast<uint16_t>(ADelta)) << 16) | (ATouches & 0xFFFF);
  LPARAM LL = (AMessage == WM_MOUSEWHEEL || AMessage == WM_MOUSEHWHEEL) ? MakeLParamPoint(AEcran.X, AEcran.Y)
                                                                          : MakeLParamPoint(LClient.X, LClient.Y);
  if (std::shared_ptr<TFile> LFile = FileDeFenetre(LCible))
    LFile->Poster(Message(LCible, AMessage, LW, LL), true);
}

void InjecterTouche(UINT AMessage, WPARAM ACodeVirtuel)
{
  HWND LCible = GetFocus();
  if (!LCible)
    LCible = GetActiveWindow();
  if (!LCible || !IsWindowEnabled(LCible))
    return;
  std::shared_ptr<TFile> LFile = FileDeFenetre(LCible);
  if (!LFile)
    return;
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
    int LSuite = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    c = LSuite == 0 ? c : LSuite == 1 ? (c & 0x1F) : LSuite == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    for (int k = 0; k < LSuite && i < n; ++k, ++i)
      c = (c << 6) | (s[i] & 0x3F);
    if (c >= 0x10000) {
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
  if (IsWindowEnabled(AFenetre))
    PostMessage(AFenetre, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void InjecterFichiersDeposes(HWND AFenetre, std::vector<std::string> AFichiers, TPoint AEcran)
{
  WPARAM LDepot;
  {
    std::lock_guard LVerrou(Etat().M);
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
  return LIt == Etat().Depots.end() ? std::vector<std::string>{} : LIt->second;
}

// ---- Back ends -----------------------------------------------------------------------------

TypeBackendFenetres InitialiserFenetres(TypeBackendFenetres ABackend)
{
  TEtat& E = Etat();
  E.ThreadPrincipal = IdThread();
  E.Natif.reset();
  E.Backend = bfHeadless;
  if (ABackend == bfSDL) {
    if (TBackendNatif* LNatif = CreerBackendSDL()) {
      E.Natif.reset(LNatif);
      E.Backend = bfSDL;
    }
  }
  return E.Backend;
}

void FinaliserFenetres()
{
  for (HWND h : EnumererFenetres())
    if (IsWindow(h) && !GetOwner(h))
      DestroyWindow(h);
  Etat().Natif.reset();
}

TypeBackendFenetres BackendFenetres()
{
  return Etat().Backend;
}
