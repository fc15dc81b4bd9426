#pragma once
// The start-up lists of the shared subsystems, in the order of the subsystems.

#include <vector>

#include "Plateforme/Systeme/Modules.h"

std::vector<TListeModules> ModulesCommunProduits();
