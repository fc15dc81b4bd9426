#pragma once
// For tests only: what opens the traces' file, played by a test.
#include <functional>
#include <string>

#include "AdminServeur/Machine/FicheConfigClientsHttp.h"

// Nil gives the shell back.
void DefinirOuvertureFichierTraces(std::function<void(const std::string&)> AOuverture);
