#pragma once
// For tests only: the clocks of the application services, played by a test.
#include <functional>

#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

// An empty function gives the real clock back. The tick clock is registered as the program's
// clock, so that window timers and waits follow it too.
void InstallerHorlogeTickCount(std::function<int64_t()> AHorloge);
void InstallerHorlogeDateHeure(std::function<TDateTime()> AHorloge);
