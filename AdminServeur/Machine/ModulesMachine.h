#pragma once
// The start-up list of the machine subsystem. Nothing in it opens a window: the windowless modes
// and the stand-in update service start it too.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesMachine();
