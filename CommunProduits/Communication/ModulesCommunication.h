#pragma once

#include "Plateforme/Systeme/Modules.h"

// Start-up of the communication modules: the exceptions that travel in answers are declared
// before any interlocutor exists.
TListeModules ModulesCommunication();
