#pragma once
// The machine subsystem's modules that need windows, apart from ModulesMachine() so that the
// windowless programs (the demonstration server, the stand-in update service) link none of the
// window and drawing libraries that the configuration screen pulls in.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesMachineFenetres();
