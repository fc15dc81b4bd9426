#pragma once
// The start-up of the languages' display side: the pictures and the help sheets are looked for
// in the language module in force before the program's bundle.
#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesAffichageLangues();
