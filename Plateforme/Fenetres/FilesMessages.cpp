// The queue of each thread: posted and sent messages, input, the quit message, timers and the
// filters that see what is taken, in Windows' order; waiting for the next message.
#include "Plateforme/Fenetres/Fenetres.h"

#include <poll.h>

#include <algorithm>
#include <chrono>

#include "Plateforme/Fenetres/EtatFenetres.h"
#include "Plateforme/Systeme/Horloge.h"

using namespace FenetresInternes;

namespace FenetresInternes
{
void TFile::Reveiller()
{
  C.notify_all();
  if (Thread == IdThreadPrincipal()) {
    ReveillerNatif();
    ReveillerSurveillance();
  }
}

void TEnvoi::Repondre(LRESULT AResultat, std::exception_ptr AErreur)
{
  {
    std::lock_guard LVerrou(Expediteur->M);
    Resultat = AResultat;
    Erreur = std::move(AErreur);
    Repondu = true;
  }
  Expediteur->C.notify_all();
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
    LRESULT LResultat = 0;
    std::exception_ptr LErreur;
    try {
      LResultat = AppelerProcedure(LEnvoi->Msg.hwnd, LEnvoi->Msg.message, LEnvoi->Msg.wParam, LEnvoi->Msg.lParam);
    } catch (...) {
      LErreur = std::current_exception();
    }
    LEnvoi->Repondre(LResultat, std::move(LErreur));
  }
}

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
}  // namespace FenetresInternes

namespace
{
bool Correspond(const TMsg& AMsg, HWND AFenetre, UINT AMin, UINT AMax)
{
  if (AFenetre && AMsg.hwnd != AFenetre)
    return false;
  if (AMin == 0 && AMax == 0)
    return true;
  return AMsg.message >= AMin && AMsg.message <= AMax;
}
}  // namespace

// ---- Messages ---------------------------------------------------------------------------

LRESULT SendMessage(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  std::shared_ptr<TFile> LFile = AFenetre ? FileDeFenetre(AFenetre) : nullptr;
  if (!LFile)
    return 0;
  if (LFile->Thread == IdThread())
    return AppelerProcedure(AFenetre, AMessage, AW, AL);
  std::shared_ptr<TFile> LMienne = FileCourante();
  auto LEnvoi = std::make_shared<TEnvoi>();
  LEnvoi->Msg = Message(AFenetre, AMessage, AW, AL);
  LEnvoi->Expediteur = LMienne;
  {
    std::lock_guard LVerrou(LFile->M);
    LFile->Envois.push_back(LEnvoi);
    LFile->Signale = true;
  }
  LFile->Reveiller();
  // While waiting, messages sent to this thread are still handled, as Windows does, so that
  // two threads sending to each other do not block for ever. Both the answer and such a message
  // signal this thread's queue.
  for (;;) {
    {
      std::unique_lock LVerrou(LMienne->M);
      LMienne->C.wait(LVerrou, [&] { return LEnvoi->Repondu || !LMienne->Envois.empty(); });
      if (LEnvoi->Repondu)
        break;
    }
    TraiterEnvois(*LMienne);
  }
  if (LEnvoi->Erreur)
    std::rethrow_exception(LEnvoi->Erreur);
  return LEnvoi->Resultat;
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
          t.Echeance = LMaintenant + t.Intervalle + 1;
        return true;
      }
  }
  return false;
}

bool AttendreMessage(int64_t ADelai)
{
  std::shared_ptr<TFile> LFile = FileCourante();
  const bool LPrincipal = LFile->Thread == IdThreadPrincipal();
  // Taken before the queue is looked at: a post after this writes the wake-up among them.
  std::vector<pollfd> LDescripteurs = LPrincipal ? DescripteursAAttendre() : std::vector<pollfd>();
  auto LPret = [&] {
    return LFile->Signale || !LFile->Envois.empty() || !LFile->Postes.empty() || !LFile->Entrees.empty() || LFile->Quitter;
  };
  // When something is already there, the descriptors are still looked at, so that a busy queue
  // does not keep their notifications back.
  auto LSansAttendre = [&] {
    if (!LDescripteurs.empty() && poll(LDescripteurs.data(), LDescripteurs.size(), 0) > 0)
      SignalerDescripteurs(LDescripteurs);
    return true;
  };
  bool LDejaLa = false;
  {
    std::lock_guard LVerrou(LFile->M);
    if (LPret()) {
      LFile->Signale = false;
      LDejaLa = true;
    }
  }
  // Outside the queue's lock: telling a readable descriptor posts to this same queue.
  if (LDejaLa)
    return LSansAttendre();
  if (FenetreAPeindre(LFile->Thread, 0))
    return LSansAttendre();
  int64_t LTimer = DelaiProchainTimer(*LFile);
  if (LTimer == 0)
    return LSansAttendre();
  const int64_t LDelai = ADelai < 0 ? LTimer : (LTimer < 0 ? ADelai : std::min(ADelai, LTimer));
  // The delay is the clock's: a registered clock that jumps is looked at again after each slice.
  const uint64_t LEcheance = Ticks() + static_cast<uint64_t>(std::max<int64_t>(LDelai, 0));
  TBackendNatif* n = LPrincipal ? Natif() : nullptr;
  for (;;) {
    const uint64_t LMaintenant = Ticks();
    const int64_t LTranche =
      LDelai < 0 ? -1 : TrancheAttenteMs(LEcheance > LMaintenant ? static_cast<int64_t>(LEcheance - LMaintenant) : 0);
    if (n) {
      // The native back end turns its events into queued input and returns on a wake-up.
      n->AttendreEvenements(LTranche, LDescripteurs);
    } else if (!LDescripteurs.empty()) {
      // Headless with watched descriptors: every wake-up of the main thread writes the eventfd.
      const int LAttente = LTranche < 0 ? -1 : static_cast<int>(std::min<int64_t>(LTranche, INT32_MAX));
      if (poll(LDescripteurs.data(), LDescripteurs.size(), LAttente) < 0)
        for (pollfd& p : LDescripteurs)
          p.revents = 0;  // interrupted by a signal: the caller waits again
    } else {
      std::unique_lock LVerrou(LFile->M);
      if (LTranche < 0)
        LFile->C.wait(LVerrou, LPret);
      else
        LFile->C.wait_for(LVerrou, std::chrono::milliseconds(LTranche), LPret);
    }
    const bool LDescripteursPrets = std::any_of(LDescripteurs.begin(), LDescripteurs.end(), [](const pollfd& p) { return p.revents != 0; });
    // On the system's clock one wait is the whole delay, or ends on a wake-up.
    if (LDelai < 0 || !HorlogeInscrite() || LDescripteursPrets || Ticks() >= LEcheance || FenetreAPeindre(LFile->Thread, 0))
      break;
    std::lock_guard LVerrou(LFile->M);
    if (LPret())
      break;
  }
  if (!LDescripteurs.empty())
    SignalerDescripteurs(LDescripteurs);
  bool LVenu;
  {
    std::lock_guard LVerrou(LFile->M);
    LVenu = LPret();
    LFile->Signale = false;
  }
  return LVenu || DelaiProchainTimer(*LFile) == 0;
}

void WaitMessage() { (void)AttendreMessage(-1); }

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
    case WM_CLOSE: DestroyWindow(AFenetre); return 0;
    case WM_SYSCOMMAND:
      if ((AW & 0xFFF0) == SC_CLOSE)
        SendMessage(AFenetre, WM_CLOSE, 0, 0);
      else if ((AW & 0xFFF0) == SC_MOVE)
        CommencerDeplacementFenetre(AFenetre);
      return 0;
    case WM_PAINT: {
      TPaintStruct LPaint;
      BeginPaint(AFenetre, LPaint);
      EndPaint(AFenetre, LPaint);
      return 0;
    }
    default: return 0;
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

int64_t ThreadCourant() { return IdThread(); }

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
    // The clock counts whole milliseconds: one more keeps a timer from ticking before its interval.
    T.push_back({AFenetre, AIdentifiant, LIntervalle, Ticks() + LIntervalle + 1});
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
