#pragma once

#include "Plateforme/Systeme/Modules.h"

// Start-up of the languages: the translation dictionary becomes the resource strings' translator
// (built at the first text asked on the main thread) and its check joins the application's
// start-up hook.
TListeModules ModulesLangues();
