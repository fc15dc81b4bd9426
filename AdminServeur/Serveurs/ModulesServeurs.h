#pragma once
// Start-up list of the managed-servers subsystem.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesServeurs();
