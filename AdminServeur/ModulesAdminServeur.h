#pragma once
// The start-up lists of the console's own subsystems, in the order of the subsystems. As for the
// shared subsystems (ModulesCommunProduits.h), the lists of the programs with windows are defined
// apart (ModulesAdminServeurFenetres.cpp), so that a program without windows links none of them.

#include <vector>

#include "Plateforme/Systeme/Modules.h"

std::vector<TListeModules> ModulesAdminServeur();
// The shared subsystems' lists without windows, then the console's: what a program without
// windows built on the console's subsystems starts (the demonstration server).
std::vector<TListeModules> ModulesCommunProduitsEtAdminServeurSansFenetres();
// The platform's, the shared subsystems' and the console's lists: what the console and its
// test programs start.
std::vector<TListeModules> ModulesPlateformeCommunProduitsEtAdminServeur();
