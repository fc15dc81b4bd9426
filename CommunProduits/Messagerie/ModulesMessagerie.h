#pragma once
// The start-up list of the mail subsystem: the serialisable classes its results travel as.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesMessagerie();
