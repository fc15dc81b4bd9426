#include "Plateforme/Fenetres/EtatFenetres.h"

#include <algorithm>

#include "Plateforme/Systeme/Horloge.h"

namespace FenetresInternes
{
// Never below zero: message times and timers' due times are unsigned.
uint64_t Ticks() { return static_cast<uint64_t>(std::max<int64_t>(TickHorlogeMs(), 0)); }

int64_t IdThread() { return IdThreadSysteme(); }

TEtat& Etat()
{
  static TEtat* LEtat = new TEtat;  // lives until the process ends: threads may post late
  return *LEtat;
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

std::shared_ptr<TFile> FileDeFenetre(HWND AFenetre)
{
  if (!AFenetre)
    return FileCourante();
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  return F ? F->File : nullptr;
}

namespace
{
// ANotification: the message is a descriptor watch's notification, whose handling begins.
TProcedureFenetre Procedure(HWND AFenetre, UINT AMessage, WPARAM AW, bool& ANotification)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  if (!F)
    return nullptr;
  ANotification = DebutTraitementNotification(AFenetre, AMessage, AW);
  return F->Creation.Procedure ? F->Creation.Procedure : TProcedureFenetre(&DefWindowProc);
}
}  // namespace

LRESULT AppelerProcedure(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  bool LNotification = false;
  TProcedureFenetre LProc = Procedure(AFenetre, AMessage, AW, LNotification);
  if (!LProc)
    return 0;
  if (!LNotification)
    return LProc(AFenetre, AMessage, AW, AL);
  // The watch is armed again once the window has handled its notification, even by an exception.
  struct TFin
  {
    HWND Fenetre;
    UINT Message;
    WPARAM W;
    ~TFin() { FinTraitementNotification(Fenetre, Message, W); }
  } LFin{AFenetre, AMessage, AW};
  return LProc(AFenetre, AMessage, AW, AL);
}

TMsg Message(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  TMsg LMsg;
  LMsg.hwnd = AFenetre;
  LMsg.message = AMessage;
  LMsg.wParam = AW;
  LMsg.lParam = AL;
  LMsg.time = Ticks();
  LMsg.pt = Etat().Pointeur.load();
  return LMsg;
}
}  // namespace FenetresInternes

uint64_t GetTickCount64() { return FenetresInternes::Ticks(); }

uint32_t GetDoubleClickTime() { return 500; }
