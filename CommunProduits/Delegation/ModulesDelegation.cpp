/*
 * Lists the delegation modules in a fixed table, each entry pairing a name with a function that
 * declares contracts or one that releases the module; a null pointer marks the action an entry
 * does without.
 */
#include "CommunProduits/Delegation/ModulesDelegation.h"

#include "CommunProduits/Delegation/ContratsDelegationServeur.h"
#include "CommunProduits/Delegation/ParametresDelegationAuthentification.h"
#include "CommunProduits/Delegation/RessourcesDelegation.h"

namespace
{
void DeclarerContratsDelegation()
{
  DeclarerTableauxContratsDelegation();
  DeclarerServicesContratsDelegationServeur();
}

const TModule GModules[] = {
  {"FabriqueDelegationAuthentification", nullptr, &TFabriqueDelegationAuthentification::Liberer},
  {"ContratsDelegationServeur", &DeclarerContratsDelegation, nullptr},
  {"RessourcesDelegation", nullptr, &TRessourcesDelegation::Liberer},
};
}  // namespace

TListeModules ModulesDelegation() { return GModules; }
