#pragma once
// The start-up list of the settings subsystem.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesParametres();
