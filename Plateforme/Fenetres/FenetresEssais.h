#pragma once
// For tests only: the monitors of the headless back end, given before windows are created, and
// the clock of the timers.
#include <cstdint>
#include <vector>

#include "Plateforme/Fenetres/Fenetres.h"

void DefinirMoniteursHeadless(std::vector<TMoniteur> AMoniteurs);
// Moves the clock of the message queues (timers, message times) on by that many milliseconds,
// so that a test lets a timer fall due without waiting for it.
void AvancerHorlogeFenetres(uint64_t AMillisecondes);
