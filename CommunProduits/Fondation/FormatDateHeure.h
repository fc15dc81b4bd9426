#pragma once
// The run-time library's date-time and number formatting that the French texts of the console
// are written with: TDateTime values (days since 30 December 1899, time of day in the fraction)
// and Delphi's FormatDateTime and FormatFloat patterns, over the locale settings of Format.h.
//
//   FormatDateTime("ddd dd/mm/yyyy hh:nn", LDate)    // "lun. 12/03/2024 08:30"
//   FormatFloat("0.00", 12.5)                         // "12,50"

#include <cstdint>
#include <string>
#include <string_view>

#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Format.h"

// Days from 30 December 1899 to 1 January 1970.
inline constexpr double DecalageDateTimeUnix = 25569.0;

struct TDateDecomposee
{
  int32_t Annee = 1899;
  int32_t Mois = 12;
  int32_t Jour = 30;
  int32_t Heure = 0;
  int32_t Minute = 0;
  int32_t Seconde = 0;
  int32_t Milliseconde = 0;
  // 1 = Sunday ... 7 = Saturday, as the run-time library numbers days.
  int32_t JourSemaine = 7;
};

// The parts of a date-time, the time of day rounded to the millisecond (a time that rounds
// to midnight moves to the next day). The time of a negative value is its fraction's absolute
// value, as the run-time library reads it.
TDateDecomposee DecomposerDateTime(TDateTime AValeur);
// The date-time of a day and a time; false when a part is out of range.
[[nodiscard]] bool TryEncodeDate(int32_t AAnnee, int32_t AMois, int32_t AJour, TDateTime& AResultat);
TDateTime EncodeTime(int32_t AHeure, int32_t AMinute, int32_t ASeconde, int32_t AMilliseconde);
// 1 = Sunday ... 7 = Saturday.
int32_t DayOfWeek(TDateTime AValeur);
bool EstAnneeBissextile(int32_t AAnnee);

// Delphi's FormatDateTime: c, d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes right after an
// hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, am/pm a/p ampm, "/" and ":" the separators,
// quoted texts literal; letters are case-insensitive. Not-a-number and infinite values give an
// empty text.
std::string FormatDateTime(std::string_view AFormat, TDateTime AValeur, const TFormatSettings& AReglages = FormatSettingsParDefaut());

// Delphi's FormatFloat for the patterns the console uses: "0" a digit always written, "#" a
// digit written when significant, "." the decimal separator, "," anywhere in the integer part
// for thousands separators, quoted texts literal, ";" sections (positive;negative;zero).
// Rounds half away from zero on the value's 15 significant digits, as the run-time library does.
std::string FormatFloat(std::string_view AFormat, double AValeur, const TFormatSettings& AReglages = FormatSettingsParDefaut());

// Delphi's FloatToStr: the shortest text of at most 15 significant digits, with the locale's
// decimal separator; exponent form beyond 15 integer digits.
std::string FloatToStr(double AValeur, const TFormatSettings& AReglages = FormatSettingsParDefaut());

// Reads a decimal number written with the given decimal separator (no thousands separators,
// optional exponent, blanks around); false when the whole text is not one number.
[[nodiscard]] bool TryTexteEnDouble(std::string_view ATexte, double& AValeur, std::string_view ASeparateurDecimal);
