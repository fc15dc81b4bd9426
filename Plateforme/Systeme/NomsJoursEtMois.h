#pragma once
// The day and month names of the default settings follow the language of the interface: the
// language change gives them once the texts' language is known. Readers on other threads keep
// the settings they were given, as for the short date pattern.

#include "Plateforme/Systeme/Format.h"

// Gives the default settings the day and month names of ANoms; the other settings stay.
void DefinirNomsJoursEtMois(const TFormatSettings& ANoms);
