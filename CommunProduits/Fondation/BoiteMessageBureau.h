#pragma once
// The desktop's message box (SDL's, which needs no initialised video and runs on any thread),
// registered as the message box of the programs that have windows (IAfficheurBoiteMessage,
// IntercepteurAssertions.h) by their module lists. It is the foundation's only use of the window
// library: a program without windows does not start this list and never loads that library.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesBoiteMessageBureau();
