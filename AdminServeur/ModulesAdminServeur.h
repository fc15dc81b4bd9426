#pragma once
// The start-up lists of the console's own subsystems, in the order of the subsystems.

#include <vector>

#include "Plateforme/Systeme/Modules.h"

std::vector<TListeModules> ModulesAdminServeur();
// The platform's, the shared subsystems' and the console's lists: what the console and its
// test programs start.
std::vector<TListeModules> ModulesPlateformeCommunProduitsEtAdminServeur();
