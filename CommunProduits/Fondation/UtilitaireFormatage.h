#pragma once
// The locale's names of the days of the week counted from its first day.

#include <cstdint>
#include <string>

#include "Plateforme/Systeme/Format.h"

class TUtilitaireJourSemaine
{
public:
  // APremierJourSemaine: 1 = Sunday ... 7 = Saturday; AIndice days after it. Empty when the
  // sum names no day (15 or more).
  static std::string JourToStr(uint32_t APremierJourSemaine, uint32_t AIndice, bool ANomLong,
                               const TFormatSettings& AReglages = FormatSettingsParDefaut());
};
