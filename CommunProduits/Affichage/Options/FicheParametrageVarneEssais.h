#pragma once
// For tests only: what answers a shown modal editor, in place of the user.
#include <functional>

#include "CommunProduits/Affichage/Options/FicheParametrageVarne.h"

// Called once a modal editor is shown; nil leaves it to the user.
using TSurFicheParametrageModale = std::function<void(TVnFicheParametrageVarne*)>;
void DefinirSurFicheParametrageModale(TSurFicheParametrageModale AAction);
