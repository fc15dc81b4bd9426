#pragma once
// The start-up list of the journal: the format of the event objects is known by name before a
// journal is read.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesJournal();
