#pragma once

#include "Plateforme/Systeme/Modules.h"

// Start-up and shut-down of the foundation's modules, in order.
TListeModules ModulesFondation();
