#include "AdminServeur/Serveurs/ModulesServeurs.h"

#include "AdminServeur/Serveurs/AbonnesEntiteAdministrable.h"
#include "AdminServeur/Serveurs/AbonnesGestionServeurAdministre.h"
#include "AdminServeur/Serveurs/AbonnesGestionServeursAdministres.h"
#include "AdminServeur/Serveurs/ErreursActivationDesactivationServeur.h"
#include "AdminServeur/Serveurs/ExceptionDeconnexionClient.h"
#include "AdminServeur/Serveurs/ServiceASAdministrationDistance.h"
#include "AdminServeur/Serveurs/GestionDonneesAnnexesSession.h"
#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"
#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "AdminServeur/Serveurs/I_ServiceSecuriteServeurTCP.h"
#include "AdminServeur/Serveurs/I_SessionUtilisateur.h"
#include "AdminServeur/Serveurs/NotificationsSessions.h"
#include "AdminServeur/Serveurs/ServicesServeurAdministre.h"

namespace
{
void InitialiserSessionUtilisateur()
{
  // Refusals for missing rights come back from the servers and are raised again by class.
  DeclarerClasse<EExceptionDroitsInsuffisants>();
}

void FinaliserSessionUtilisateur() { RetirerTraceurSessions(); }

void InitialiserGestionDonneesAnnexesSession()
{
  // Session notifications are multicast through their declarations; the annex is created by
  // class name when a peer's annex list is read.
  DeclarerServicesNotificationsSessions();
  DeclarerClasse<TGestionDonneesAnnexesSession>();
}

void DeclarerEntiteAdministrable() { DeclarerServicesAbonnesEntiteAdministrable(); }

void DeclarerGestionServeurAdministre()
{
  DeclarerServicesAbonnesGestionServeurAdministre();
  DeclarerServicesServicesServeurAdministre();
}

const TModule GModules[] = {
  // The servers' connected-users and TCP security contracts, declared once for their proxies.
  {"I_ServiceInfosServeur", &DeclarerServicesI_ServiceInfosServeur, nullptr},
  {"I_ServiceSecuriteServeurTCP", &DeclarerServicesI_ServiceSecuriteServeurTCP, nullptr},
  {"SessionUtilisateur", &InitialiserSessionUtilisateur, &FinaliserSessionUtilisateur},
  {"GestionDonneesAnnexesSession", &InitialiserGestionDonneesAnnexesSession, nullptr},
  {"EntiteAdministrable", &DeclarerEntiteAdministrable, nullptr},
  {"GestionServeurAdministre", &DeclarerGestionServeurAdministre, nullptr},
  {"ErreursActivationDesactivationServeur", &DeclarerErreursActivationDesactivationServeur, nullptr},
  // A server that disconnects a client says why in this exception, rebuilt here by its class.
  {"ExceptionDeconnexionClient", &DeclarerExceptionDeconnexionClient, nullptr},
  {"ServiceASAdministrationDistance", &DeclarerServicesServiceASAdministrationDistance, nullptr},
  {"ImplGestionServeursAdministres", &DeclarerServicesAbonnesGestionServeursAdministres, nullptr},
};
}  // namespace

TListeModules ModulesServeurs() { return GModules; }
