#include "AdminServeur/Machine/ModulesMachineFenetres.h"

#include "AdminServeur/Machine/ConfigAdminWindows.h"

namespace
{
const TModule GModules[] = {
  // The machine configuration screen for the Configuration menu, the data folder's repair and
  // the managed servers' services; the main window of the elevated mode.
  {"ConfigAdminWindows", &DeclarerConfigAdminWindows, &RetirerConfigAdminWindows},
};
}  // namespace

TListeModules ModulesMachineFenetres() { return GModules; }
