#pragma once
// The start-up list of the database-file screens.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesBases();
