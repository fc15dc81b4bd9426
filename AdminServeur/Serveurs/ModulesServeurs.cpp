#include "AdminServeur/Serveurs/ModulesServeurs.h"

#include "AdminServeur/Serveurs/AbonnesEntiteAdministrable.h"
#include "AdminServeur/Serveurs/AbonnesGestionServeurAdministre.h"
#include "AdminServeur/Serveurs/ServicesServeurAdministre.h"

namespace
{
void DeclarerEntiteAdministrable()
{
  DeclarerServicesAbonnesEntiteAdministrable();
}

void DeclarerGestionServeurAdministre()
{
  DeclarerServicesAbonnesGestionServeurAdministre();
  DeclarerServicesServicesServeurAdministre();
}

const TModule GModules[] = {
  {"EntiteAdministrable", &DeclarerEntiteAdministrable, nullptr},
  {"GestionServeurAdministre", &DeclarerGestionServeurAdministre, nullptr},
};
}  // namespace

TListeModules ModulesServeurs()
{
  return GModules;
}
