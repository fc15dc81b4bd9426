#pragma once
// The state that the sources of the window layer share: the queue of each thread, the window
// table, the back end. Only the sources of this folder include it; everyone else goes through
// Fenetres.h.
//
// Locks, in the only order in which two are ever held together: TEtat::M, then a queue's
// TFile::M. TEtat::MNatif is held alone.
//
// Threads: the main thread is the one that called InitialiserFenetres; it alone changes the
// back end, so it may use it without holding MNatif. Any other thread reaches the back end only
// to wake the main thread (ReveillerNatif), and does so under MNatif.

#include <poll.h>
#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Plateforme/Fenetres/BackendFenetres.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace FenetresInternes
{
uint64_t Ticks();
int64_t IdThread();

// ---- Queue of one thread ------------------------------------------------------------------

class TFile;

// A message sent from another thread. The sender waits on its own queue's condition variable,
// so that the answer and the messages other threads send to it while it waits both wake it.
struct TEnvoi
{
  TMsg Msg;
  std::shared_ptr<TFile> Expediteur;
  // Under the sender's queue lock.
  bool Repondu = false;
  LRESULT Resultat = 0;
  std::exception_ptr Erreur;

  void Repondre(LRESULT AResultat, std::exception_ptr AErreur);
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
  // Wakes the thread's wait, the back end's too for the main thread; without M held.
  void Reveiller();

  const int64_t Thread;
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
  uint8_t Opacite = 255;
};

// The watch of one descriptor by a window of the main thread.
struct TSurveillance
{
  int Descripteur = -1;
  HWND Fenetre = 0;
  UINT Message = 0;
  // The open file it was set on, so that a number closed and given to another file is dropped.
  dev_t Peripherique = 0;
  ino_t Inode = 0;
  bool Signalee = false;  // a notification is out: queued, or its window is handling it
  int EnTraitement = 0;  // nested calls of the window's procedure for it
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
  HWND Deplacee = 0;  // the window that follows the mouse
  TPoint DecalageDeplacement;  // of the pointer from its top-left corner
  // Every message made takes it, on any thread and with a queue's lock held, where M cannot be
  // taken.
  std::atomic<TPoint> Pointeur;
  HWND Prochain = 0x10000;
  std::vector<TFiltre> Filtres;
  int ProchainFiltre = 1;
  // Read by posts from any thread without a lock.
  std::atomic<TypeBackendFenetres> Backend = bfHeadless;
  // Changed under MNatif only, by InitialiserFenetres and FinaliserFenetres; freed outside it
  // once taken out, so that a wake-up under MNatif never meets a back end being freed.
  std::mutex MNatif;
  std::unique_ptr<TBackendNatif> Natif;
  std::vector<TMoniteur> MoniteursHeadless{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true}};
  std::string PressePapiers;
  HCURSOR Curseur = 1;
  HCURSOR ProchainCurseur = 0x100;
  std::map<HCURSOR, std::vector<uint32_t>> CurseursPerso;
  std::map<HCURSOR, std::tuple<int, int, int, int>> FormesCurseurs;
  std::map<WPARAM, std::vector<std::string>> Depots;
  WPARAM ProchainDepot = 1;
  // Changed on the main thread only.
  std::vector<TSurveillance> Surveillances;
  // The eventfd that wakes the main thread's wait on descriptors: made by the first watch and
  // never closed, so that a post from any thread may write it without a lock.
  std::atomic<int> Reveil = -1;
};

TEtat& Etat();

// ---- Lookups (EtatFenetres.cpp) -----------------------------------------------------------

// Under M.
TFenetre* Trouver(HWND AFenetre);
std::shared_ptr<TFile> FileDuThread(int64_t AThread);
std::shared_ptr<TFile> FileCourante();
// The queue of the window's thread; the calling thread's for no window; nil for a window that
// does not exist.
std::shared_ptr<TFile> FileDeFenetre(HWND AFenetre);
LRESULT AppelerProcedure(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL);
TMsg Message(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL);

// ---- Queues (FilesMessages.cpp) -----------------------------------------------------------

// Answers the messages other threads sent to the queue's thread; on that thread.
void TraiterEnvois(TFile& AFile);
// Filters of the calling thread: true when one consumed the message.
bool Filtrer(TMsg& AMsg);
// Until the queue's next timer falls due: 0 when one is due, -1 when there is none.
int64_t DelaiProchainTimer(TFile& AFile);

// ---- Window table (Fenetres.cpp) ----------------------------------------------------------

// Under M.
void Ordonner(HWND AFenetre, bool ADessus);

// ---- Painting (Peinture.cpp) --------------------------------------------------------------

// Under M: a back buffer of the window's size, what was drawn kept.
void Redimensionner(TFenetre& F);
// A window of the thread that has something to paint.
HWND FenetreAPeindre(int64_t AThread, HWND AFiltre);
void Presenter(HWND AFenetre, const TRect& AZone);

// ---- Input (Entrees.cpp) ------------------------------------------------------------------

void Activer(HWND AFenetre, WPARAM AComment);

// ---- Back ends (Backends.cpp) -------------------------------------------------------------

// The back end for the main thread's own use; nil when headless.
TBackendNatif* Natif();
// Makes the back end's wait return, when there is a back end; safe from any thread.
void ReveillerNatif();
// Puts ANatif in place of the back end (nullptr: none) and frees the old one outside the lock: no
// wake-up can be in it any more, and its end may call the window layer.
void RemplacerNatif(std::unique_ptr<TBackendNatif> ANatif);

// ---- Descriptor watch (SurveillanceDescripteurs.cpp) --------------------------------------

// Wakes the main thread's wait on descriptors, once there is one; safe from any thread.
void ReveillerSurveillance();
// On the main thread before it waits: the wake-up then the descriptors whose notification may
// come, empty when nothing is watched. Drops the watches of descriptors closed or reused, and
// re-arms those whose notification left the queue without being handled.
std::vector<pollfd> DescripteursAAttendre();
// After the wait (or a look without waiting): posts the notifications of the ready descriptors.
void SignalerDescripteurs(std::span<const pollfd> ADescripteurs);
// Under M, from DestroyWindow: the window's watches end.
void RetirerSurveillancesFenetre(HWND AFenetre);
// Under M, before a window's procedure is called: true when the message is the notification of
// a watch, whose handling then begins; FinTraitementNotification ends it and re-arms the watch.
bool DebutTraitementNotification(HWND AFenetre, UINT AMessage, WPARAM AW);
void FinTraitementNotification(HWND AFenetre, UINT AMessage, WPARAM AW);

// ---- End of session (FinDeSession.cpp) ----------------------------------------------------

// Once per process: SIGTERM and SIGHUP post WM_QUERYENDSESSION to the main thread's top-level
// windows from then on.
void InstallerSignauxFinDeSession();
}  // namespace FenetresInternes
