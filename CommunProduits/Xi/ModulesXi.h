#pragma once

#include "Plateforme/Systeme/Modules.h"

// Start-up and shut-down of the Xi tables' modules, in order.
TListeModules ModulesXi();
