#pragma once
// The start-up list of the application frame.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesApplication();
