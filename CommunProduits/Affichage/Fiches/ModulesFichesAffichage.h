#pragma once
// The start-up list of the skinned forms and controls of the toolkit.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesFichesAffichage();
