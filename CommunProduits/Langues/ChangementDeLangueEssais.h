#pragma once
// For tests only: the process-wide language change made from another environment.
#include <memory>

#include "CommunProduits/Langues/ChangementDeLangue.h"

// Nil frees it; the module in force is detached and the program's module asked again.
void DefinirChangementDeLangueCourant(std::unique_ptr<TChangementDeLangue> AChangement);
