/*
 * Keeps at most one service attached and passes requests on to it; with none attached they do
 * nothing. The constructor makes one invocation queue and two invokers that share it, and
 * AttacherServiceCommunication lends all three to the service. Replacement, detachment and
 * destruction go through that same method, so a service is let go in one way only.
 */
#include "CommunProduits/Communication/ConnecteurServiceCommunication.h"

#include "CommunProduits/Serialisation/ServicesApplication.h"

TConnecteurServiceCommunication::TConnecteurServiceCommunication(const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs,
                                                                 uint32_t AProtocole)
    : FFabriqueInvocateurs(AFabriqueInvocateurs), FProtocole(AProtocole), FPileInvocations(std::make_shared<TPileInvocationsMultiples>())
{
  FInvocateurAbonnes = IPtr<TObjInvocateurMultipleInterface>(
    Creer<TObjInvocateurMultipleInterface>(DecrireService<IAbonneCommunication>(), geiPoursuivre, FPileInvocations));
  FInvocateurDemandesDifferees = IPtr<TObjInvocateurMultipleInterface>(
    Creer<TObjInvocateurMultipleInterface>(DecrireService<IAbonneServiceAvecDemandesDifferees>(), geiPoursuivre, FPileInvocations));
}

TConnecteurServiceCommunication::~TConnecteurServiceCommunication()
{
  try {
    Detacher();
  } catch (const Exception&) {
    // A destructor cannot report; the service has been let go all the same.
  }
  FInvocateurAbonnes = nullptr;
  FInvocateurDemandesDifferees = nullptr;
}

void TConnecteurServiceCommunication::SetActif(bool AActif)
{
  if (FService)
    FService->SetActifCommunication(AActif);
}

void TConnecteurServiceCommunication::Demarrer()
{
  if (FService)
    FService->Demarrer();
}

void TConnecteurServiceCommunication::DemanderEnvoiDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange)
{
  if (FService)
    FService->DemanderEnvoiDonnees(ACanal, ADonnees, AIdEchange);
}

void TConnecteurServiceCommunication::DemanderExecutionDemandesDifferees(TypeOptionExecutionDemandeDiffereeService AOption)
{
  if (FService)
    FService->DemanderExecutionDemandesDifferees(AOption);
}

void TConnecteurServiceCommunication::DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison,
                                                             TypeGraviteErreurCommunication AGravite)
{
  if (FService)
    FService->DemanderFermetureCanal(ACanal, ARaison, AGravite);
}

void TConnecteurServiceCommunication::AttacherServiceCommunication(const IPtr<IServiceCommunication>& AService)
{
  // Also covers Detacher with nothing attached, since null equals null.
  if (AService == FService)
    return;
  if (IPtr<IServiceCommunication> LAncien = FService) {
    // Cleared before the old service is stopped, so that a request made during its last events
    // finds nothing attached.
    FService = nullptr;
    // Its deactivation waits until the thread has stopped and its last events are replayed.
    while (LAncien->GetActif())
      LAncien->SetActif(false);
    // The queue and invokers are taken back only after the service is inactive and unregistered,
    // because its last events still need them.
    TServicesApplication::Enlever(IPtr<IServiceVarne>(LAncien));
    LAncien->SetPileInvocations(nullptr);
    LAncien->SetInvocateurAbonnes(nullptr);
    LAncien->SetInvocateurAbonnesDemandesDifferees(nullptr);
  }
  if (!AService)
    return;
  // The loans come before the registration, since from then on the main loop may drive the
  // service.
  AService->SetPileInvocations(FPileInvocations);
  AService->SetInvocateurAbonnes(FInvocateurAbonnes);
  AService->SetInvocateurAbonnesDemandesDifferees(FInvocateurDemandesDifferees);
  FService = AService;
  TServicesApplication::Ajouter(IPtr<IServiceVarne>(AService), dsiIdle, psiIndifferent, false);
}
