#pragma once
// For tests only: the country check of announced applications, turned off by a test.
#include "AdminServeur/Serveurs/EnvoiHost.h"

void DefinirOptionControlerPays(bool AValeur);
