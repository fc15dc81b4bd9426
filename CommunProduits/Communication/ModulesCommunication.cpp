#include "CommunProduits/Communication/ModulesCommunication.h"

#include "CommunProduits/Communication/ImplServiceVerificationContraintesApplicatives.h"
#include "CommunProduits/Communication/Interlocuteur.h"

namespace
{
void DeclarerInterlocuteur()
{
  DeclarerClasse<EInterruptionAttenteReponse>();
  DeclarerClasse<ERoutageImpossible>();
  DeclarerClasse<ERoutageImpossibleSilencieux>();
  DeclarerServicesAbonneInterlocuteur();
  DeclarerServicesServiceVerificationContraintesApplicatives();
}

const TModule GModules[] = {
  {"Interlocuteur", &DeclarerInterlocuteur, nullptr},
};
}  // namespace

TListeModules ModulesCommunication()
{
  return GModules;
}
