#pragma once
// The start-up list of the security subsystem.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesSecurite();
