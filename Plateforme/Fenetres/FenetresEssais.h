#pragma once
// For tests only: the monitors of the headless back end, given before windows are created. The
// timers' clock is the program's (Plateforme/Systeme/Horloge.h), which tests replace.
#include <vector>

#include "Plateforme/Fenetres/Fenetres.h"

void DefinirMoniteursHeadless(std::vector<TMoniteur> AMoniteurs);
