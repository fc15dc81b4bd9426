#pragma once
// The day and month names of a language as ICU writes dates with them.

#include <string_view>

#include "Plateforme/Systeme/Format.h"

// The short and long day and month names of a locale ("en-US", "fr-FR") into the name fields of
// AReglages; false (AReglages unchanged) when ICU has no data for the locale's language.
bool NomsJoursEtMoisDeLaLocale(std::string_view ANomLocale, TFormatSettings& AReglages);
