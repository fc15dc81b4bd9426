#pragma once
// For tests only: the clock of the traces and journals, played by a test.
#include "CommunProduits/Fondation/HorodatageTraces.h"

// The clock of every trace and journal; nil puts the real clock back. Returns the previous one.
THorlogeTraces InstallerHorlogeTraces(THorlogeTraces AHorloge);
