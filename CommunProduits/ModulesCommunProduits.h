#pragma once
// The start-up lists of the shared subsystems, in the order of the subsystems. A program without
// windows starts ModulesCommunProduitsSansFenetres() alone: it is defined apart from the lists of
// the programs with windows (ModulesCommunProduitsFenetres.cpp), so that linking it brings none of
// the window, drawing or font code, nor the libraries beneath them.

#include <vector>

#include "Plateforme/Systeme/Modules.h"

// Every shared subsystem but the drawing of the skinned toolkit and the desktop's message box.
std::vector<TListeModules> ModulesCommunProduitsSansFenetres();
// Every shared subsystem: those above, the desktop's message box after the foundation (the
// settings may ask a question while they start), the drawing of the skinned toolkit last.
std::vector<TListeModules> ModulesCommunProduits();
// The platform's lists then the shared subsystems': what a program of these layers starts
// (benchmarks, fuzz targets, test programs).
std::vector<TListeModules> ModulesPlateformeEtCommunProduits();
