#include "CommunProduits/Delegation/ModulesDelegation.h"

#include "CommunProduits/Delegation/ParametresDelegationAuthentification.h"

namespace
{
const TModule GModules[] = {
  {"FabriqueDelegationAuthentification", nullptr, &TFabriqueDelegationAuthentification::Liberer},
};
}  // namespace

TListeModules ModulesDelegation() { return GModules; }
