/*
 * Lists the communication modules for start-up, each entry pairing a name with the function that
 * declares its classes and services. The interlocutor's entry declares the exception classes
 * first, then four groups of services; the subscriber's entry needs a single call.
 */
#include "CommunProduits/Communication/ModulesCommunication.h"

#include "CommunProduits/Communication/AbonneCommunication.h"
#include "CommunProduits/Communication/ImplServiceVerificationContraintesApplicatives.h"
#include "CommunProduits/Communication/RetablissementConnexion.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Communication/SignalementServeursLocaux.h"

namespace
{
void DeclarerInterlocuteur()
{
  DeclarerClasse<EInterruptionAttenteReponse>();
  DeclarerClasse<ERoutageImpossible>();
  DeclarerClasse<ERoutageImpossibleSilencieux>();
  DeclarerServicesAbonneInterlocuteur();
  DeclarerServicesServiceVerificationContraintesApplicatives();
  DeclarerServicesServiceSignalerServeurAdministrable();
  DeclarerServicesRetablissementConnexion();
}

// The table has static storage, so the list returned below stays valid after the call.
const TModule GModules[] = {
  {"Interlocuteur", &DeclarerInterlocuteur, nullptr},
  {"AbonneCommunication", &DeclarerServicesAbonneCommunication, nullptr},
};
}  // namespace

TListeModules ModulesCommunication() { return GModules; }
