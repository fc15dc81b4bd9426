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
    LEtaitVide = EmpilerSousVerrou(AAction);
  }
  if (LEtaitVide)
    FSequenceur->SignalerCommandes();
}

bool TThreadCommunication::EmpilerSousVerrou(TActionSequenceurCommunication* AAction)
{
  const bool LEtaitVide = FPileExterne.EstVide();
  FPileExterne.Empiler(AAction);
  ++FActionsNonExecutees;
  return LEtaitVide;
}

void TThreadCommunication::EnvoyerDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange)
{
  bool LEcrites = false;
  bool LEtaitVide = false;
  {
    std::lock_guard LVerrou(FSectionCritique);
    uint32_t LCode = CErreurSucces, LEcrits = 0;
    // Held while the bytes go: a request queued meanwhile by another thread comes after them.
    if (FActionsNonExecutees == 0 && FSequenceur->EssayerEcrireDirectement(ACanal, ADonnees, LCode, LEcrits)) {
      if (LCode == CErreurSucces)
        LEcrites = true;
      else if (LCode == CErreurESEnCours) {
        ADonnees.erase(ADonnees.begin(), ADonnees.begin() + LEcrits);
        LEtaitVide = EmpilerSousVerrou(Creer<TActionDemanderEnvoiDonnees>(ACanal, std::move(ADonnees), AIdEchange, true));
      } else
        LEtaitVide = EmpilerSousVerrou(Creer<TActionTerminerEcritureDirecte>(ACanal, LCode, AIdEchange));
    } else
      LEtaitVide = EmpilerSousVerrou(Creer<TActionDemanderEnvoiDonnees>(ACanal, std::move(ADonnees), AIdEchange));
  }
  ADonnees.clear();
  if (LEtaitVide)
    FSequenceur->SignalerCommandes();
  if (LEcrites && AIdEchange != 0 && FAbonneCommunication)
    FAbonneCommunication->TraiterEnvoiDonnees(ACanal, AIdEchange);
}

void TThreadCommunication::TraiterActions()
{
  {
    std::lock_guard LVerrou(FSectionCritique);
    FPileInterne.TransfererDepuis(FPileExterne);
  }
  TObjetEmpilable* LAction;
  while (FPileInterne.TryDepiler(LAction)) {
    struct TFinAction
    {
      TThreadCommunication& Thread;
      ~TFinAction()
      {
        std::lock_guard LVerrou(Thread.FSectionCritique);
        --Thread.FActionsNonExecutees;
      }
    } LFin{*this};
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
