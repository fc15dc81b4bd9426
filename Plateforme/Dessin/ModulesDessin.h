#pragma once
// Shut-down of the drawing layer: the release of the shared text-measuring context.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesDessin();
