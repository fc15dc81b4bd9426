#pragma once
// Durations: a double counting days (one hour 1/24, one minute 1/1440, one hundredth of an
// hour 1/2400), and their conversions to and from counts of units. Roundings add 1e-12 of the
// unit so that values that should be whole, but carry floating-point noise, fall on the
// expected side.

#include <cstdint>

#include "Plateforme/Rtti/Rtti.h"

using TypeDuree = double;
VN_TYPE_DISTINCT(TTypeInfoDuree, double, "TypeDuree");

// Duration × units, to the nearest (halves up).
int64_t DureeEnUnites(TypeDuree ADuree, int32_t AUnitesParJour);
TypeDuree UnitesEnDuree(int64_t ACompte, int32_t AUnitesParJour);
// Whole divisors in the duration (rounded down); 2147483647 for a zero divisor.
int32_t DiviserDuree(TypeDuree ADuree, TypeDuree ADiviseur);
// A hundredth of an hour is 36 seconds: 3 minutes are 5 hundredths, and within each block of
// 3 minutes the first minute maps to 2 hundredths, the second to 3, piecewise linearly. The
// two moves are exact inverses; NaN and values too large to count come back unchanged.
TypeDuree ConvertirMinutesEnCentiemes(TypeDuree ADuree);
TypeDuree ConvertirCentiemesEnMinutes(TypeDuree ADuree);
int64_t DureeEnCentiemesHeure(TypeDuree ADuree);
// Below a ten-millionth of a second under zero.
bool EstDureeNegative(TypeDuree ADuree);
bool EstDureeNaN(TypeDuree ADuree);
bool EstDureeInfinie(TypeDuree ADuree);
bool EstDureeMoinsInfini(TypeDuree ADuree);
bool EstDureePlusInfini(TypeDuree ADuree);
