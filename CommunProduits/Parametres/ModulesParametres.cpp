#include "CommunProduits/Parametres/ModulesParametres.h"

#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Parametres/DelegationAuthentificationAS.h"
#include "CommunProduits/Parametres/Type_AuthentificationAS.h"

namespace
{
const TModule GModules[] = {
  // The summaries arrive inside serialised answers and are created by class name.
  {"DelegationAuthentificationAS", &DeclarerClassesDelegationAuthentificationAS, nullptr},
  // Proxies and invokers of the managed servers' contracts are built from these declarations.
  {"ContratsServeursAdministres", &DeclarerServicesContratsServeursAdministres, nullptr},
  // The login's refusals come back from the servers as their own classes.
  {"Type_AuthentificationAS", &DeclarerExceptionsAuthentificationAS, nullptr},
};
}  // namespace

TListeModules ModulesParametres()
{
  return GModules;
}
