#include "CommunProduits/Serialisation/ModulesServicesApplication.h"

#include <memory>

#include "CommunProduits/Serialisation/ServicesApplication.h"

namespace
{
class TRecensementServicesApplication : public TObjetInterfacable, public IRecensementServicesVarne
{
  VN_CLASSE(TRecensementServicesApplication, TObjetInterfacable, IRecensementServicesVarne)
public:
  bool Ajouter(const IPtr<IServiceVarne>& AService, TypeDeclenchementServiceVarne ADeclenchement, TypePrioriteServiceVarne APriorite,
               bool AActiverService) override
  {
    return TServicesApplication::Ajouter(AService, ADeclenchement, APriorite, AActiverService);
  }
  bool Enlever(const IPtr<IServiceVarne>& AService) override { return TServicesApplication::Enlever(AService); }
};

// Left registered at shut-down (until the program's static objects go): services released by
// the late finalisation, after this list has shut down, still withdraw through it.
std::unique_ptr<TInscriptionService<IRecensementServicesVarne>> GInscription;

void InscrireRecensement()
{
  // The services of the layers below register themselves through it.
  GInscription.reset();
  GInscription = std::make_unique<TInscriptionService<IRecensementServicesVarne>>(Creer<TRecensementServicesApplication>());
}

const TModule GModules[] = {
  {"ServicesApplication", &InscrireRecensement, nullptr},
};
}  // namespace

TListeModules ModulesServicesApplication() { return GModules; }
