#include "CommunProduits/Communication/ServiceCommPointDAttache.h"

namespace
{

std::string MessageException(const std::exception_ptr& AException)
{
  try {
    std::rethrow_exception(AException);
  } catch (const Exception& E) {
    return E.Message;
  } catch (const std::exception& E) {
    return E.what();
  } catch (...) {
    return System_Classes_RS_AucunMessage;
  }
}

}  // namespace

TServiceCommPointDAttache::TServiceCommPointDAttache(const IPtr<IPointDAttacheCanauxCommunication>& APointDAttache,
                                                     const IPtr<IAttente>& AAttente, bool AEncapsulerMessagesEnModeFlux)
    : TServiceCommunication(AAttente, false, APointDAttache->ReveilSurInactiviteLongue()),
      FPointDAttache(APointDAttache),
      FEncapsulerMessagesEnModeFlux(AEncapsulerMessagesEnModeFlux)
{}

TServiceCommPointDAttache::~TServiceCommPointDAttache()
{
  if (FThread) {
    FThread->ProxySequenceur().DemanderArret(true);
    TObject::Detruire(FThread);
    FThread = nullptr;
  }
}

void TServiceCommPointDAttache::Demarrer()
{
  TServiceCommunication::Demarrer();
  if (FThread)
    return;
  IPtr<IAbonneCommunication> LProxy = CreerProxyAbonneCommunication(GetDelegueAvecPileActions());
  FThread = Creer<TThreadCommunication>(IPtr<IReveilThread>(GetAttente()), FPointDAttache, LProxy, FEncapsulerMessagesEnModeFlux);
  FThread->Start();
}

void TServiceCommPointDAttache::DemanderArret(bool AForcerFermeture)
{
  if (FThread)
    FThread->ProxySequenceur().DemanderArret(AForcerFermeture);
}

void TServiceCommPointDAttache::DemanderEnvoiDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange)
{
  if (FThread)
    FThread->EnvoyerDonnees(ACanal, ADonnees, AIdEchange);
  ADonnees.clear();
}

void TServiceCommPointDAttache::DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison, TypeGraviteErreurCommunication AGravite)
{
  if (FThread)
    FThread->ProxySequenceur().DemanderFermetureCanal(ACanal, ARaison, AGravite);
}

void TServiceCommPointDAttache::EmpilerActionAbonne(TActionAbonneCommunicationPossedee AAction)
{
  bool LEtaitVide;
  {
    std::lock_guard LVerrou(FSectionCritique);
    LEtaitVide = FPileExterne.EstVide();
    FPileExterne.Empiler(AAction.release());
    FAucuneActionDepuisTraitement = 0;
  }
  if (LEtaitVide && GetAttente())
    GetAttente()->Reveiller(this);
}

void TServiceCommPointDAttache::TraiterActionsAbonne()
{
  {
    std::lock_guard LVerrou(FSectionCritique);
    FPileInterne.TransfererDepuis(FPileExterne);
    FAucuneActionDepuisTraitement = -1;
  }
  TObjetEmpilable* LAction;
  while (FPileInterne.TryDepiler(LAction)) {
    TObjetPossede<TObjetEmpilable> LPossedee(LAction);
    static_cast<TActionAbonneCommunication*>(LAction)->Executer(GetDelegueAbonne());
  }
  bool LAucuneAction;
  {
    std::lock_guard LVerrou(FSectionCritique);
    LAucuneAction = FAucuneActionDepuisTraitement == -1;
  }
  // The thread's last events (its deactivation notice) always run before it is collected.
  if (FThread && FThread->GetFinished() && LAucuneAction)
    TraiterFinCommunication();
}

void TServiceCommPointDAttache::TraiterFinCommunication()
{
  if (TThreadCommunication* LThread = FThread) {
    FThread = nullptr;
    LThread->WaitFor();
    if (std::exception_ptr LException = LThread->GetExceptionNonGeree(true, false))
      TraiterErreur(CanalCommunicationAucun, MessageException(LException), gecPonctuelle);
    try {
      LThread->Free();
    } catch (const Exception& E) {
      TraiterErreur(CanalCommunicationAucun, E.Message, gecPonctuelle);
    }
  }
  TServiceCommunication::TraiterFinCommunication();
}

bool TServiceCommPointDAttache::ATraitementsEnAttente()
{
  if (TServiceCommunication::ATraitementsEnAttente() || !FPileInterne.EstVide())
    return true;
  std::lock_guard LVerrou(FSectionCritique);
  return FAucuneActionDepuisTraitement == 0;
}

IPtr<IServiceCommunication> CreerServiceCommPointDAttache(const IPtr<IPointDAttacheCanauxCommunication>& APointDAttache,
                                                          const IPtr<IAttente>& AAttente, bool AEncapsulerMessagesEnModeFlux)
{
  return IPtr<IServiceCommunication>(Creer<TServiceCommPointDAttache>(APointDAttache, AAttente, AEncapsulerMessagesEnModeFlux));
}
