#pragma once
// Start-up of the drawing layer: the face substitutions before any font, and the release of
// the font library's caches at the end.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesDessin();
