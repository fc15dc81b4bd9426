#pragma once
// For tests only: the addresses that the actions open, told to the test instead of the
// desktop's browser.
#include <functional>
#include <string>

#include "AdminServeur/Application/ActionsAssistance.h"

using TLanceurAdresseAssistance = std::function<void(const std::string& AUrl)>;
// Nil gives the desktop's browser back.
void DefinirLanceurAdresseAssistance(TLanceurAdresseAssistance ALanceur);
