#pragma once
// For tests only: the monitors of the headless back end, given before windows are created.
#include <vector>

#include "Plateforme/Fenetres/Fenetres.h"

void DefinirMoniteursHeadless(std::vector<TMoniteur> AMoniteurs);
