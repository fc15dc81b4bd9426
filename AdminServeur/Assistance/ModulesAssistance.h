#pragma once
// The start-up list of the support subsystem.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesAssistance();
