#pragma once
// The start-up of the option editor: registered as the editor of the managed servers' dynamic
// options (IEditeurOptionsDynamiques) for the programs with windows.
#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesOptionsAffichage();
