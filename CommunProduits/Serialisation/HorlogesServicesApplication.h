#pragma once
// The clocks that the waits, the timers, the progress throttle and the scheduled tasks read: the
// tick count, the program's one clock (Plateforme/Systeme/Horloge.h), and the local date-time
// (days since 1899-12-30). Tests install fake clocks (HorlogesServicesApplicationEssais.h) so that
// delays of seconds or hours are checked without waiting for them.

#include <cstdint>

#include "Plateforme/Systeme/DateHeure.h"

int64_t TickHorloge();
TDateTime MaintenantLocal();
