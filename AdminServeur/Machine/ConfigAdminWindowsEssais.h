#pragma once
// For tests only: the launcher of the elevated copy, played by a test.
#include "AdminServeur/Machine/ConfigAdminWindows.h"

// Nil puts pkexec back.
void DefinirLanceurEleve(TypeLanceurEleve ALanceur);
