#pragma once
// The start-up list of the delegations' settings: the factory's tables go at the end.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesDelegation();
