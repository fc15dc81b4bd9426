#pragma once
// The start-up of the skinned entries: the smart search edit's factory (IInstanciateurSmartSearch)
// is registered for the modules that do not link the entries (the pop-up menu's search box), and
// so is the spelling edit's correction dialog (IInstanciateurSpellRichEditDialog).
#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesSaisiesChamps();
