#include "CommunProduits/Communication/ThreadCommunication.h"

namespace
{

class TDelegueAvecPileActions : public TObjetInterfacable, public IAvecPileActionsSequenceurCommunication
{
  VN_CLASSE(TDelegueAvecPileActions, TObjetInterfacable, IAvecPileActionsSequenceurCommunication)
public:
  explicit TDelegueAvecPileActions(TThreadCommunication* AThread) : FThread(AThread) {}
  void EmpilerAction(TActionSequenceurCommunication* AAction) override { FThread->EmpilerAction(AAction); }

private:
  TThreadCommunication* FThread;  // weak: the thread owns the proxy that holds this
};

}  // namespace

void TParamCommandeTraiterActions::TraiterFinOperation(uint32_t, uint32_t) { FThread->TraiterActions(); }

TThreadCommunication::TThreadCommunication(const IPtr<IReveilThread>& AReveilThreadService,
                                           const IPtr<IPointDAttacheCanauxCommunication>& APointDAttache,
                                           const IPtr<IAbonneCommunication>& AAbonneCommunication, bool AEncapsulerMessagesEnModeFlux)
    : TVnThread(AReveilThreadService, false), FAbonneCommunication(AAbonneCommunication)
{
  FSequenceur.reset(Creer<TSequenceurCommunication>(APointDAttache, AAbonneCommunication, AEncapsulerMessagesEnModeFlux));
  FSequenceur->SetParamCommandes(Creer<TParamCommandeTraiterActions>(this));
  FProxySequenceur.reset(
    Creer<TProxySequenceurCommunication>(IPtr<IAvecPileActionsSequenceurCommunication>(Creer<TDelegueAvecPileActions>(this))));
}

TThreadCommunication::~TThreadCommunication()
{
  Arreter();
  if (FAbonneCommunication) {
    {
      std::lock_guard LVerrou(FSectionCritique);
      FPileInterne.TransfererDepuis(FPileExterne);
    }
    TObjetEmpilable* LAction;
    while (FPileInterne.TryDepiler(LAction)) {
      TObjetPossede<TObjetEmpilable> LPossedee(LAction);
      static_cast<TActionSequenceurCommunication*>(LAction)->Annuler(FAbonneCommunication);
    }
  }
  FProxySequenceur.reset();
  if (FSequenceur)
    FSequenceur->DetruireParamCommandes();
  FSequenceur.reset();
}

void TThreadCommunication::EmpilerAction(TActionSequenceurCommunication* AAction)
{
  bool LEtaitVide;
  {
    std::lock_guard LVerrou(FSectionCritique);
    LEtaitVide = FPileExterne.EstVide();
    FPileExterne.Empiler(AAction);
  }
  if (LEtaitVide)
    FSequenceur->SignalerCommandes();
}

void TThreadCommunication::TraiterActions()
{
  {
    std::lock_guard LVerrou(FSectionCritique);
    FPileInterne.TransfererDepuis(FPileExterne);
  }
  TObjetEmpilable* LAction;
  while (FPileInterne.TryDepiler(LAction)) {
    TObjetPossede<TObjetEmpilable> LPossedee(LAction);
    static_cast<TActionSequenceurCommunication*>(LAction)->Executer(*FSequenceur);
  }
}

void TThreadCommunication::Execute()
{
  // Stopped before it ever ran: nothing was opened, nothing is to be told.
  if (GetTerminated())
    return;
  try {
    FSequenceur->Initialiser();
    FSequenceur->Boucler();
  } catch (...) {
    FSequenceur->Finaliser();
    throw;
  }
  FSequenceur->Finaliser();
}

void TThreadCommunication::TerminatedSet()
{
  if (GetStarted() && !GetFinished())
    FProxySequenceur->DemanderArret(true);
}
