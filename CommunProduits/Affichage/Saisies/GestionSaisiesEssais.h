#pragma once
// For tests only: whether an entry is in progress, answered by a test.
#include <functional>

#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"

// Nil gives the default back: an editor registered and showing.
void DefinirTestSaisie(std::function<bool()> ATest);
