#include "AdminServeur/Machine/ModulesMachine.h"

#include "AdminServeur/Machine/ApplicationInstallationAdmin.h"
#include "AdminServeur/Machine/ErreursSvcMaj.h"
#include "AdminServeur/Machine/EvenementsSvcMaj.h"
#include "AdminServeur/Machine/ImplParametresServiceNT.h"
#include "AdminServeur/Machine/IntfSvcMaj.h"
#include "AdminServeur/Machine/ServiceNTVarne.h"

namespace
{
const TModule GModules[] = {
  // The update service's classes, readable by name before any answer or journal arrives: its
  // errors first, then its journal events; withdrawn in the reverse order.
  {"ErreursSvcMaj", &DeclarerErreursSvcMaj, &RetirerErreursSvcMaj},
  {"EvenementsSvcMaj", &DeclarerEvenementsSvcMaj, &RetirerEvenementsSvcMaj},
  // The pipe's contracts, declared once for their proxies on both ends.
  {"IntfSvcMaj", &DeclarerServicesIntfSvcMaj, nullptr},
  // Whether the process runs as a service, for the lower layers that ask it.
  {"ServiceNTVarne", &TSingletonServiceNTVarne::DeclarerServiceNTVarne, &TSingletonServiceNTVarne::RetirerServiceNTVarne},
  // How the managed servers describe a local server's service.
  {"FabriqueParametresServicesNT", &DeclarerFabriqueParametresServicesNT, &RetirerFabriqueParametresServicesNT},
  // The installation step for the program's mode chooser: a console mode, without windows.
  {"ApplicationInstallationAdmin", &DeclarerApplicationInstallationAdmin, &RetirerApplicationInstallationAdmin},
};
}  // namespace

TListeModules ModulesMachine() { return GModules; }
