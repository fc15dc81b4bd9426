#pragma once
// Start-up list of the managed servers and user sessions.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesServeurs();
