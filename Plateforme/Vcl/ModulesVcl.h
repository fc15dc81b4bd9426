#pragma once
// Start-up of the class library: the application object and the screen.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesVcl();
