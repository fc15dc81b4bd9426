#pragma once
// The start-up of the language modules: the translations of the module in force are offered to
// the translation dictionary (ISourceTraductions); at shut-down the module is detached and the
// language change freed.
#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesChangementLangue();
