#pragma once
// The start-up list of the drawing subsystem of the skinned toolkit.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesDessinAffichage();
