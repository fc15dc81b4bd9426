#include "CommunProduits/Serialisation/ModulesServicesApplication.h"

#include "CommunProduits/Serialisation/ServicesApplication.h"

namespace
{
void InstallerRecensement()
{
  // The services of the layers below register themselves through this hook.
  InstallerRecensementServicesVarne({&TServicesApplication::Ajouter, &TServicesApplication::Enlever});
}

void DesinstallerRecensement()
{
  InstallerRecensementServicesVarne({});
}

const TModule GModules[] = {
  {"ServicesApplication", &InstallerRecensement, &DesinstallerRecensement},
};
}  // namespace

TListeModules ModulesServicesApplication()
{
  return GModules;
}
