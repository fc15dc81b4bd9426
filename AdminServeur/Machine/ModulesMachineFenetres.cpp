#include "AdminServeur/Machine/ModulesMachineFenetres.h"

#include "AdminServeur/Machine/ApplicationAdminServeurPourMaJ.h"
#include "AdminServeur/Machine/ConfigAdminWindows.h"

namespace
{
const TModule GModules[] = {
  // The machine configuration screen for the Configuration menu, the data folder's repair and
  // the managed servers' services; the main window of the elevated mode.
  {"ConfigAdminWindows", &DeclarerConfigAdminWindows, &RetirerConfigAdminWindows},
  // The command-line update mode for the program's mode chooser: it runs on the window
  // application's frame, which the demonstration server and the other windowless programs leave out.
  {"ApplicationAdminServeurPourMaJ", &DeclarerApplicationAdminServeurPourMaJ, &RetirerApplicationAdminServeurPourMaJ},
};
}  // namespace

TListeModules ModulesMachineFenetres() { return GModules; }
