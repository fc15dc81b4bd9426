#include "CommunProduits/Delegation/ModulesDelegation.h"

#include "CommunProduits/Delegation/ContratsDelegationServeur.h"
#include "CommunProduits/Delegation/ParametresDelegationAuthentification.h"
#include "CommunProduits/Delegation/RessourcesDelegation.h"

namespace
{
const TModule GModules[] = {
  {"FabriqueDelegationAuthentification", nullptr, &TFabriqueDelegationAuthentification::Liberer},
  {"ContratsDelegationServeur", &DeclarerServicesContratsDelegationServeur, nullptr},
  {"RessourcesDelegation", nullptr, &TRessourcesDelegation::Liberer},
};
}  // namespace

TListeModules ModulesDelegation() { return GModules; }
