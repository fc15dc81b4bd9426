#pragma once
// Hours held in hundredths of an hour (100 = one hour; 3 minutes = 5 hundredths) or in minutes,
// and the time unit texts that every duration text of the console is written with.

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/FormatDateHeure.h"

// The unit texts, set once when the module starts (the decimal separator is the locale's at
// that moment) and read afterwards.
struct TUnitesTemps
{
  std::string SeparateurHeure = "h";
  std::string SeparateurDecimal = ",";
  std::string UniteMinutes = "mn";
  std::string UniteSecondes = "s";
};
const TUnitesTemps& UnitesTemps();
void InitialiserUnitesTemps();

class TCustomTime
{
public:
  // Hours, then hundredths (EnCentiemes) or minutes (halves of a minute up), with the sign;
  // without Format no separator is written.
  static std::string HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const std::string& CarSepar);
  // 1234567 h groups as "1 234 567h05" with AAvecSepMilliers.
  static std::string MinuteToString(int32_t AMinutes, bool AAvecSepMilliers);
  static int32_t MinuteToCentihour(int32_t AMinutes);
  // Minimiser leaves out a zero hundredths part and the trailing zero of tens (1,5; 1).
  static std::string CentihourToString(int32_t ACentihours, bool Minimiser);
  // "08h30".
  static std::string FormatHeure(TDateTime AHeure);
};
