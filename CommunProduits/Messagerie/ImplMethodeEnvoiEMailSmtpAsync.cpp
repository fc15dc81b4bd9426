#include "CommunProduits/Messagerie/ImplMethodeEnvoiEMailSmtpAsync.h"

void TMethodeSmtpAsync::DemanderInterruptionSmtp(const std::string& ARaison)
{
  if (FThread)
    FThread->DemanderInterruption(ARaison);
}

void TMethodeSmtpAsync::EnvoyerAvecCallBack(const IPtr<ICallBackClientSmtp>& ACallBack)
{
  struct TLiberation
  {
    std::unique_ptr<TThreadClientSmtp>& FThread;
    ~TLiberation() { FThread.reset(); }
  } LLiberation{FThread};
  FThread = CreerThread(FParametres.ConfigSmtp);
  FThread->Approvisionner(*ACallBack);
  FThread->Start();
  FAttente->Attendre(IPtr<IConditionFinDAttente>(Creer<TConditionAttenteThreadClientSmtp>(FThread.get(), ACallBack)), 0);
  FThread->AttendreArret();
}

std::unique_ptr<TThreadClientSmtp> TMethodeSmtpAsync::CreerThread(const TypeConfigSmtp& AConfigSmtp)
{
  return std::make_unique<TThreadClientSmtp>(IPtr<IReveilThread>(FAttente.get()), AConfigSmtp);
}

bool TConditionAttenteThreadClientSmtp::EstFinie(bool AArretApplication, bool AAvantBlocage)
{
  // Asked at every turn of the wait, not only before it blocks: the console's wait blocks
  // without asking first. A report's callback that waits in turn finds the reports taken.
  if (FThreadTermine || FEnCours)
    return FThreadTermine;
  FEnCours = true;
  struct TSortie
  {
    bool& FEnCours;
    ~TSortie() { FEnCours = false; }
  } LSortie{FEnCours};
  // read first: what the worker queued before it ended is all executed below
  FThreadTermine = FThread->GetSessionTerminee();
  FThread->RecupererParam(FPileParam);
  TObjetEmpilable* LObjet;
  while (FPileParam.TryDepiler(LObjet)) {
    std::unique_ptr<TObjetEmpilable, void (*)(TObjetEmpilable*)> LLibere(LObjet, [](TObjetEmpilable* A) { A->Free(); });
    static_cast<TParamThreadClientSmtp*>(LObjet)->InvoquerCallBack(*FCallBack);
  }
  if (AArretApplication && !FThreadTermine && !FThread->GetInterruptionDemandee())
    FThread->DemanderInterruption(I_Attente_RS_ArretApplication.Texte());
  return FThreadTermine;
}

IPtr<IMethodeEnvoiEMail> TConstructeurMethodeSmtpAsync::Construire(const TypeParametresSmtp& AParametres)
{
  return IPtr<IMethodeEnvoiEMail>(Creer<TMethodeSmtpAsync>(AParametres, FAttente));
}
