#include "CommunProduits/Delegation/ModulesDelegation.h"

#include "CommunProduits/Delegation/ContratsDelegationServeur.h"
#include "CommunProduits/Delegation/ParametresDelegationAuthentification.h"

namespace
{
const TModule GModules[] = {
  {"FabriqueDelegationAuthentification", nullptr, &TFabriqueDelegationAuthentification::Liberer},
  {"ContratsDelegationServeur", &DeclarerServicesContratsDelegationServeur, nullptr},
};
}  // namespace

TListeModules ModulesDelegation() { return GModules; }
