#pragma once
// The start-up lists of the shared subsystems, in the order of the subsystems.

#include <vector>

#include "Plateforme/Systeme/Modules.h"

std::vector<TListeModules> ModulesCommunProduits();
// The platform's lists then the shared subsystems': what a program of these layers starts
// (benchmarks, fuzz targets, test programs).
std::vector<TListeModules> ModulesPlateformeEtCommunProduits();
