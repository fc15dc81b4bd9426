#pragma once
// Start-up and shut-down of the application-services loop and its waits.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesServicesApplication();
