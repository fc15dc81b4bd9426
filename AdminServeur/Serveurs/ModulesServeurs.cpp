#include "AdminServeur/Serveurs/ModulesServeurs.h"

#include "AdminServeur/Serveurs/AbonnesEntiteAdministrable.h"

namespace
{
void DeclarerEntiteAdministrable()
{
  DeclarerServicesAbonnesEntiteAdministrable();
}

const TModule GModules[] = {
  {"EntiteAdministrable", &DeclarerEntiteAdministrable, nullptr},
};
}  // namespace

TListeModules ModulesServeurs()
{
  return GModules;
}
