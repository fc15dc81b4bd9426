#pragma once
// The two clocks that the waits, the timers and the scheduled tasks read: the tick count (ms
// of the monotonic clock) and the local date-time (days since 1899-12-30). Tests install fake
// clocks so that delays of seconds or hours are checked without waiting for them.

#include <cstdint>
#include <functional>

int64_t TickCountMs();
// The current local date-time as the system keeps it: days since 1899-12-30, with the fraction
// of the day.
double MaintenantLocal();

// An empty function restores the real clock.
void InstallerHorlogeTickCount(std::function<int64_t()> AHorloge);
void InstallerHorlogeDateHeure(std::function<double()> AHorloge);
