#pragma once

#include "Plateforme/Systeme/Modules.h"

// Start-up of the serialisation modules: the classes that travel and the interfaces known by
// name are declared before anything is read.
TListeModules ModulesSerialisation();
