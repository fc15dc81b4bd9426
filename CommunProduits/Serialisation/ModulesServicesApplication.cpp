#include "CommunProduits/Serialisation/ModulesServicesApplication.h"

#include "CommunProduits/Serialisation/ServicesApplication.h"

namespace
{
void InstallerRecensement()
{
  // The services of the layers below register themselves through this hook.
  InstallerRecensementServicesVarne({&TServicesApplication::Ajouter, &TServicesApplication::Enlever});
}

const TModule GModules[] = {
  // Left installed at shut-down: services released by the late finalisation, after this list
  // has shut down, still withdraw through it.
  {"ServicesApplication", &InstallerRecensement, nullptr},
};
}  // namespace

TListeModules ModulesServicesApplication()
{
  return GModules;
}
