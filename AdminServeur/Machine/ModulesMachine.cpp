#include "AdminServeur/Machine/ModulesMachine.h"

#include "AdminServeur/Machine/ErreursSvcMaj.h"
#include "AdminServeur/Machine/EvenementsSvcMaj.h"

namespace
{
const TModule GModules[] = {
  // The update service's classes, readable by name before any answer or journal arrives: its
  // errors first, then its journal events; withdrawn in the reverse order.
  {"ErreursSvcMaj", &DeclarerErreursSvcMaj, &RetirerErreursSvcMaj},
  {"EvenementsSvcMaj", &DeclarerEvenementsSvcMaj, &RetirerEvenementsSvcMaj},
};
}  // namespace

TListeModules ModulesMachine() { return GModules; }
