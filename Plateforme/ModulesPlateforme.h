#pragma once
// The start-up lists of the platform layer, lowest first.

#include <vector>

#include "Plateforme/Systeme/Modules.h"

std::vector<TListeModules> ModulesPlateforme();
