/*
 * Turns dates and numbers into text by patterns, and reads numbers back from text. For a date, the
 * value is split once into its fields and Formater walks the pattern, calling itself for the
 * patterns held in the settings. For a number, the pattern is cut into sections, one section is
 * reduced to counts and literal text, and the value is rounded on its decimal digits before being
 * laid out. The separators and names come from the settings passed in.
 */
#include "CommunProduits/Fondation/FormatDateHeure.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
constexpr int64_t MsParJour = 86400000;

// Days from 1 January 1970 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
int64_t JoursDepuisCivil(int64_t AAnnee, int64_t AMois, int64_t AJour)
{
  // The year is counted from March, which puts the leap day at its end; January and February
  // belong to the year before. 1 January 1970 is day 306 of year 1969, in era 4: 4 * 146097 +
  // 135080 - 719468 = 0.
  AAnnee -= AMois <= 2;
  // Division truncates toward zero; the -399 makes it round down for negative years, so that the
  // year of the era stays in 0..399.
  const int64_t LEre = (AAnnee >= 0 ? AAnnee : AAnnee - 399) / 400;
  const int64_t LAnneeEre = AAnnee - LEre * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61, 92
  // and so on.
  const int64_t LJourAnnee = (153 * (AMois + (AMois > 2 ? -3 : 9)) + 2) / 5 + AJour - 1;
  const int64_t LJourEre = LAnneeEre * 365 + LAnneeEre / 4 - LAnneeEre / 100 + LJourAnnee;
  return LEre * 146097 + LJourEre - 719468;
}

void CivilDepuisJours(int64_t AJours, int32_t& AAnnee, int32_t& AMois, int32_t& AJour)
{
  AJours += 719468;
  const int64_t LEre = (AJours >= 0 ? AJours : AJours - 146096) / 146097;
  const int64_t LJourEre = AJours - LEre * 146097;
  // The leap days are taken out before dividing by 365. The last day of an era, 146096, gives
  // (146096 - 100 + 4 - 1) / 365 = 399 and not 400.
  const int64_t LAnneeEre = (LJourEre - LJourEre / 1460 + LJourEre / 36524 - LJourEre / 146096) / 365;
  const int64_t LJourAnnee = LJourEre - (365 * LAnneeEre + LAnneeEre / 4 - LAnneeEre / 100);
  const int64_t LMoisP = (5 * LJourAnnee + 2) / 153;
  AJour = static_cast<int32_t>(LJourAnnee - (153 * LMoisP + 2) / 5 + 1);
  // Months 0 to 9 are March to December; 10 and 11 are January and February, for which the next
  // line adds the year back.
  AMois = static_cast<int32_t>(LMoisP < 10 ? LMoisP + 3 : LMoisP - 9);
  AAnnee = static_cast<int32_t>(LAnneeEre + LEre * 400 + (AMois <= 2));
}

std::string DeuxChiffres(int32_t AValeur)
{
  // 7 gives "07"; a value that does not fit two digits is written whole.
  if (AValeur >= 0 && AValeur < 100)
    return {static_cast<char>('0' + AValeur / 10), static_cast<char>('0' + AValeur % 10)};
  return std::to_string(AValeur);
}

char Minuscule(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

// APrefixe must be in lower case, since only the text is folded. APosition must not exceed the
// text's size: the subtraction is unsigned.
bool CommencePar(std::string_view ATexte, size_t APosition, std::string_view APrefixe)
{
  if (ATexte.size() - APosition < APrefixe.size())
    return false;
  for (size_t I = 0; I < APrefixe.size(); ++I)
    if (Minuscule(ATexte[APosition + I]) != APrefixe[I])
      return false;
  return true;
}

// The twelve-hour clock is used when the pattern holds an am/pm specifier anywhere.
bool AvecAmPm(std::string_view AFormat)
{
  char LGuillemet = 0;
  for (size_t I = 0; I < AFormat.size(); ++I) {
    const char C = AFormat[I];
    // Quoted text is skipped, so "h 'a/p'" keeps the 24-hour clock.
    if (LGuillemet) {
      if (C == LGuillemet)
        LGuillemet = 0;
      continue;
    }
    if (C == '"' || C == '\'') {
      LGuillemet = C;
      continue;
    }
    if (CommencePar(AFormat, I, "am/pm") || CommencePar(AFormat, I, "a/p") || CommencePar(AFormat, I, "ampm"))
      return true;
  }
  return false;
}

void Formater(std::string& AResultat, std::string_view AFormat, TDateTime AValeur, const TDateDecomposee& AD,
              const TFormatSettings& AReglages, int AProfondeur)
{
  // Patterns of the settings may name each other (c, ddddd, t); a loop among them stops here.
  if (AProfondeur > 3)
    return;
  // Decided for this pattern alone; a pattern of the settings reached from it decides for itself.
  const bool LDouzeHeures = AvecAmPm(AFormat);
  // Tells minutes from months for "m": set by an hour, kept across separators and literal text,
  // and cleared by the next date, minute or second field. "hh:mm" prints minutes, "dd/mm" the
  // month.
  bool LApresHeure = false;
  size_t I = 0;
  while (I < AFormat.size()) {
    const char C = AFormat[I];
    const char L = Minuscule(C);
    size_t LCompte = 1;
    // A run ignores case, so "Mm" counts as two.
    while (I + LCompte < AFormat.size() && Minuscule(AFormat[I + LCompte]) == L)
      ++LCompte;
    switch (L) {
      case '"':
      case '\'': {
        // Quoted text is copied without its quotes; if the closing one is missing, the rest of the
        // pattern is literal.
        const size_t LFin = AFormat.find(C, I + 1);
        const size_t LBout = LFin == std::string_view::npos ? AFormat.size() : LFin;
        AResultat.append(AFormat.substr(I + 1, LBout - I - 1));
        I = LBout == AFormat.size() ? LBout : LBout + 1;
        continue;
      }
      case 'c':
        Formater(AResultat, AReglages.ShortDateFormat, AValeur, AD, AReglages, AProfondeur + 1);
        // At exactly midnight "c" gives the date alone.
        if (AD.Heure || AD.Minute || AD.Seconde || AD.Milliseconde) {
          AResultat += ' ';
          Formater(AResultat, AReglages.LongTimeFormat, AValeur, AD, AReglages, AProfondeur + 1);
        }
        I += 1;
        continue;
      case 'd':
        // Longer runs are split: seven "d" print the long date and then, from the one left over,
        // the day number.
        LCompte = std::min<size_t>(LCompte, 6);
        if (LCompte == 1)
          AResultat += std::to_string(AD.Jour);
        else if (LCompte == 2)
          AResultat += DeuxChiffres(AD.Jour);
        else if (LCompte == 3)
          AResultat += AReglages.ShortDayNames[AD.JourSemaine - 1];
        else if (LCompte == 4)
          AResultat += AReglages.LongDayNames[AD.JourSemaine - 1];
        else if (LCompte == 5)
          Formater(AResultat, AReglages.ShortDateFormat, AValeur, AD, AReglages, AProfondeur + 1);
        else
          Formater(AResultat, AReglages.LongDateFormat, AValeur, AD, AReglages, AProfondeur + 1);
        I += LCompte;
        LApresHeure = false;
        continue;
      case 'm':
        LCompte = std::min<size_t>(LCompte, 4);
        if (LApresHeure && LCompte <= 2)
          AResultat += LCompte == 1 ? std::to_string(AD.Minute) : DeuxChiffres(AD.Minute);
        else if (LCompte == 1)
          AResultat += std::to_string(AD.Mois);
        else if (LCompte == 2)
          AResultat += DeuxChiffres(AD.Mois);
        else if (LCompte == 3)
          AResultat += AReglages.ShortMonthNames[AD.Mois - 1];
        else
          AResultat += AReglages.LongMonthNames[AD.Mois - 1];
        I += LCompte;
        LApresHeure = false;
        continue;
      case 'y':
        // The second modulo keeps the result in 0..99 for negative years as well: -1 gives 99.
        // Three or more "y" print at least four digits.
        if (LCompte <= 2)
          AResultat += DeuxChiffres(((AD.Annee % 100) + 100) % 100);
        else {
          char LTampon[16];
          std::snprintf(LTampon, sizeof LTampon, "%04d", AD.Annee);
          AResultat += LTampon;
        }
        I += LCompte;
        LApresHeure = false;
        continue;
      case 'h': {
        LCompte = std::min<size_t>(LCompte, 2);
        int32_t LHeure = AD.Heure;
        if (LDouzeHeures) {
          // Hours 0 and 12 both show as 12, and 13 shows as 1.
          LHeure %= 12;
          if (LHeure == 0)
            LHeure = 12;
        }
        AResultat += LCompte == 1 ? std::to_string(LHeure) : DeuxChiffres(LHeure);
        I += LCompte;
        LApresHeure = true;
        continue;
      }
      case 'n':
      case 's': {
        LCompte = std::min<size_t>(LCompte, 2);
        const int32_t LValeur = L == 'n' ? AD.Minute : AD.Seconde;
        AResultat += LCompte == 1 ? std::to_string(LValeur) : DeuxChiffres(LValeur);
        I += LCompte;
        LApresHeure = false;
        continue;
      }
      case 'z': {
        char LTampon[16];
        // For 7 milliseconds "zzz" prints "007" and "z" prints "7".
        if (LCompte >= 3)
          std::snprintf(LTampon, sizeof LTampon, "%03d", AD.Milliseconde);
        else
          std::snprintf(LTampon, sizeof LTampon, "%d", AD.Milliseconde);
        AResultat += LTampon;
        I += LCompte >= 3 ? 3 : 1;
        continue;
      }
      case 't':
        LCompte = std::min<size_t>(LCompte, 2);
        Formater(AResultat, LCompte == 1 ? AReglages.ShortTimeFormat : AReglages.LongTimeFormat, AValeur, AD, AReglages, AProfondeur + 1);
        I += LCompte;
        continue;
      case 'a': {
        const bool LApresMidi = AD.Heure >= 12;
        // These are the same three words that AvecAmPm looks for, so a marker and the twelve-hour
        // clock go together. An "a" that begins none of them is copied as it stands.
        if (CommencePar(AFormat, I, "am/pm")) {
          // The case of the pattern's letters is kept.
          AResultat += LApresMidi ? AFormat.substr(I + 3, 2) : AFormat.substr(I, 2);
          I += 5;
          continue;
        }
        if (CommencePar(AFormat, I, "a/p")) {
          AResultat += LApresMidi ? AFormat[I + 2] : AFormat[I];
          I += 3;
          continue;
        }
        if (CommencePar(AFormat, I, "ampm")) {
          AResultat += LApresMidi ? "PM" : "AM";
          I += 4;
          continue;
        }
        AResultat += C;
        I += 1;
        continue;
      }
      case '/':
        AResultat += AReglages.DateSeparator;
        I += 1;
        continue;
      case ':':
        AResultat += AReglages.TimeSeparator;
        I += 1;
        continue;
      default:
        AResultat += C;
        I += 1;
        continue;
    }
  }
}

// The value's 15 significant digits rounded half away from zero at ADecimales decimals: the
// integer digits (at least "0") and exactly ADecimales decimal digits.
void ChiffresArrondis(double AValeur, int ADecimales, std::string& AEntier, std::string& ADecimal)
{
  char LTampon[64];
  // The value must be finite. The text has a fixed layout: one digit, the point, 14 digits, "e",
  // then the signed exponent at index 17. 1.005 gives "1.00500000000000e+00", which hides that the
  // double lies slightly below 1.005.
  std::snprintf(LTampon, sizeof LTampon, "%.14e", std::fabs(AValeur));
  std::string LChiffres;
  LChiffres += LTampon[0];
  LChiffres.append(LTampon + 2, 14);
  const int LExposant = std::atoi(LTampon + 17);
  // Digit i of LChiffres has the weight 10^(LExposant - i); keep weights down to 10^-ADecimales.
  const int LGardes = LExposant + 1 + ADecimales;
  std::string LGarde;
  int LPoidsFort = LExposant;
  // Below zero the value is under a tenth of the last place and cannot round up: 0.004 at 1
  // decimal gives -1, hence 0.0.
  if (LGardes < 0)
    LGarde.clear();
  else if (LGardes < static_cast<int>(LChiffres.size())) {
    LGarde = LChiffres.substr(0, LGardes);
    if (LChiffres[LGardes] >= '5') {
      int J = static_cast<int>(LGarde.size()) - 1;
      // The carry runs through the nines. 9.99 at 1 decimal keeps "99", which turns into "00" and
      // then "100", with the first digit one weight higher: 10.0.
      while (J >= 0 && LGarde[J] == '9')
        LGarde[J--] = '0';
      if (J >= 0)
        ++LGarde[J];
      else {
        // Also reached with no digit kept: 0.06 at 1 decimal keeps none, but its 6 rounds up to a
        // single "1", giving 0.1.
        LGarde.insert(LGarde.begin(), '1');
        ++LPoidsFort;
      }
    }
  } else
    LGarde = LChiffres + std::string(LGardes - LChiffres.size(), '0');
  // Digits from weight 10^LPoidsFort down to 10^-ADecimales.
  const int LNbEntiers = LPoidsFort + 1;
  if (LGarde.empty()) {
    AEntier.assign(1, '0');
    ADecimal.assign(ADecimales, '0');
    return;
  }
  if (LNbEntiers <= 0) {
    AEntier.assign(1, '0');
    // Zeros fill the places between the point and the first digit: 0.05 at 2 decimals has the
    // digit "5" and LNbEntiers -1, so the decimals are "05".
    ADecimal = std::string(-LNbEntiers, '0') + LGarde;
  } else {
    AEntier = LGarde.substr(0, LNbEntiers);
    ADecimal = LGarde.substr(LNbEntiers);
  }
  ADecimal.resize(ADecimales, '0');
}

// A section of a number pattern reduced to what the layout needs. "#,##0.00 x" gives MinEntiers 1,
// both decimal counts 2, Milliers set and the suffix " x".
struct TSectionFormat
{
  std::string Prefixe, Suffixe;
  int MinEntiers = 0;
  int MinDecimales = 0;
  int MaxDecimales = 0;
  bool Milliers = false;
  // Set by the first digit place or decimal point; literal text goes to the prefix before it and
  // to the suffix after it.
  bool AvecPlaceholder = false;
};

TSectionFormat AnalyserSection(std::string_view ASection)
{
  TSectionFormat LSection;
  bool LDansDecimales = false;
  bool LApres = false;
  int LRang = 0;
  for (size_t I = 0; I < ASection.size(); ++I) {
    const char C = ASection[I];
    if (C == '"' || C == '\'') {
      // Quotes let characters such as "0", "," or "." appear as plain text.
      const size_t LFin = ASection.find(C, I + 1);
      const size_t LBout = LFin == std::string_view::npos ? ASection.size() : LFin;
      (LSection.AvecPlaceholder ? LSection.Suffixe : LSection.Prefixe).append(ASection.substr(I + 1, LBout - I - 1));
      I = LBout;
      continue;
    }
    if (C == '0' || C == '#') {
      if (LApres)
        continue;
      LSection.AvecPlaceholder = true;
      if (LDansDecimales) {
        // The rank is the place after the point. The last "0" sets the minimum and the last place
        // the maximum: "0.0#" gives 1 and 2, while "0.#0" gives 2 and 2.
        ++LRang;
        LSection.MaxDecimales = LRang;
        if (C == '0')
          LSection.MinDecimales = LRang;
      } else if (C == '0')
        ++LSection.MinEntiers;
      continue;
    }
    if (C == '.' && !LDansDecimales && !LApres) {
      LDansDecimales = true;
      LSection.AvecPlaceholder = true;
      continue;
    }
    if (C == ',' && !LDansDecimales && !LApres) {
      LSection.Milliers = true;
      continue;
    }
    if (LSection.AvecPlaceholder) {
      LApres = true;
      LSection.Suffixe += C;
    } else
      LSection.Prefixe += C;
  }
  return LSection;
}

// Cuts at each ";" outside quotes. The result has at least one section, even for an empty pattern,
// and FormatFloat relies on that. The sections are views into AFormat.
std::vector<std::string_view> Sections(std::string_view AFormat)
{
  std::vector<std::string_view> LSections;
  char LGuillemet = 0;
  size_t LDebut = 0;
  for (size_t I = 0; I < AFormat.size(); ++I) {
    const char C = AFormat[I];
    if (LGuillemet) {
      if (C == LGuillemet)
        LGuillemet = 0;
      continue;
    }
    if (C == '"' || C == '\'')
      LGuillemet = C;
    else if (C == ';') {
      LSections.push_back(AFormat.substr(LDebut, I - LDebut));
      LDebut = I + 1;
    }
  }
  LSections.push_back(AFormat.substr(LDebut));
  return LSections;
}

std::string GrouperMilliers(const std::string& AEntier, const std::string& ASeparateur)
{
  std::string LResultat;
  const size_t N = AEntier.size();
  for (size_t I = 0; I < N; ++I) {
    // A separator goes where a multiple of three digits remains: "1234567" gets one with 6 left
    // and one with 3 left.
    if (I > 0 && (N - I) % 3 == 0)
      LResultat += ASeparateur;
    LResultat += AEntier[I];
  }
  return LResultat;
}

std::string FormaterSection(const TSectionFormat& ASection, double AValeur, bool AAvecSigne, const TFormatSettings& AReglages)
{
  std::string LEntier, LDecimal;
  ChiffresArrondis(AValeur, ASection.MaxDecimales, LEntier, LDecimal);
  // Zeros beyond the required decimals are dropped: 1.5 under "0.0#" is rounded to "50" and
  // printed as 1.5.
  while (static_cast<int>(LDecimal.size()) > ASection.MinDecimales && LDecimal.back() == '0')
    LDecimal.pop_back();
  size_t LZeros = 0;
  while (LZeros + 1 < LEntier.size() && LEntier[LZeros] == '0')
    ++LZeros;
  LEntier.erase(0, LZeros);
  // Without a "0" before the point a zero integer part vanishes: 0.5 under "#.##" prints just the
  // separator and the 5.
  if (LEntier == "0" && ASection.MinEntiers == 0)
    LEntier.clear();
  if (static_cast<int>(LEntier.size()) < ASection.MinEntiers)
    LEntier.insert(0, ASection.MinEntiers - LEntier.size(), '0');
  // Grouping follows the padding so that added zeros are grouped too: 7 under "0,000" becomes
  // "0007" and then 0 and 007 around the separator.
  if (ASection.Milliers)
    LEntier = GrouperMilliers(LEntier, AReglages.ThousandSeparator);
  std::string LResultat = ASection.Prefixe + LEntier;
  if (!LDecimal.empty())
    LResultat += AReglages.DecimalSeparator + LDecimal;
  LResultat += ASection.Suffixe;
  // A value that rounds to zero loses its sign.
  const bool LNul = LEntier.find_first_not_of("0") == std::string::npos && LDecimal.find_first_not_of('0') == std::string::npos;
  // The sign goes before the prefix, so -5 under "x0" gives "-x5".
  if (AAvecSigne && !LNul)
    LResultat.insert(LResultat.begin(), '-');
  return LResultat;
}
}  // namespace

bool EstAnneeBissextile(int32_t AAnnee) { return (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0; }

TDateDecomposee DecomposerDateTime(TDateTime AValeur)
{
  TDateDecomposee LD;
  // Tested before the conversions to integers, which are undefined for values out of range; such
  // values get the default fields.
  if (!std::isfinite(AValeur) || std::fabs(AValeur) > 3e6)
    return LD;
  double LJours = std::trunc(AValeur);
  // The fraction counts forward within the day even for negative values: -1.25 is day -1 at 06:00.
  int64_t LMs = std::llround(std::fabs(AValeur - LJours) * MsParJour);
  // Rounding can fill the whole day: 1.9999999999 gives 86400000 ms, which becomes day 2 at 00:00
  // and not hour 24.
  if (LMs >= MsParJour) {
    LMs -= MsParJour;
    LJours += AValeur < 0 ? -1 : 1;
  }
  const int64_t LJoursUnix = static_cast<int64_t>(LJours) - static_cast<int64_t>(DecalageDateTimeUnix);
  CivilDepuisJours(LJoursUnix, LD.Annee, LD.Mois, LD.Jour);
  // Sunday is 1. Day 0, 1 January 1970, was a Thursday and gives 4 + 1 = 5; the added 7 handles
  // earlier days, so day -5 gives 7, a Saturday.
  LD.JourSemaine = static_cast<int32_t>(((LJoursUnix + 4) % 7 + 7) % 7) + 1;
  LD.Heure = static_cast<int32_t>(LMs / 3600000);
  LD.Minute = static_cast<int32_t>(LMs / 60000 % 60);
  LD.Seconde = static_cast<int32_t>(LMs / 1000 % 60);
  LD.Milliseconde = static_cast<int32_t>(LMs % 1000);
  return LD;
}

bool TryEncodeDate(int32_t AAnnee, int32_t AMois, int32_t AJour, TDateTime& AResultat)
{
  static constexpr int32_t LJoursMois[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes the table. On a refusal AResultat keeps its value.
  if (AAnnee < 1 || AAnnee > 9999 || AMois < 1 || AMois > 12 || AJour < 1)
    return false;
  const int32_t LMax = LJoursMois[AMois - 1] + (AMois == 2 && EstAnneeBissextile(AAnnee) ? 1 : 0);
  if (AJour > LMax)
    return false;
  AResultat = static_cast<double>(JoursDepuisCivil(AAnnee, AMois, AJour)) + DecalageDateTimeUnix;
  return true;
}

TDateTime EncodeTime(int32_t AHeure, int32_t AMinute, int32_t ASeconde, int32_t AMilliseconde)
{
  // Parts are not checked against their ranges: 90 minutes give 5400000 / 86400000 = 0.0625. The
  // double factors avoid integer overflow.
  return (AHeure * 3600000.0 + AMinute * 60000.0 + ASeconde * 1000.0 + AMilliseconde) / MsParJour;
}

int32_t DayOfWeek(TDateTime AValeur) { return DecomposerDateTime(AValeur).JourSemaine; }

std::string FormatDateTime(std::string_view AFormat, TDateTime AValeur, const TFormatSettings& AReglages)
{
  std::string LResultat;
  if (!std::isfinite(AValeur))
    return LResultat;
  // One decomposition serves the nested patterns too, so date and time come from the same rounded
  // instant.
  Formater(LResultat, AFormat, AValeur, DecomposerDateTime(AValeur), AReglages, 0);
  return LResultat;
}

std::string FormatFloat(std::string_view AFormat, double AValeur, const TFormatSettings& AReglages)
{
  if (std::isnan(AValeur))
    return "NAN";
  if (std::isinf(AValeur))
    return AValeur > 0 ? "INF" : "-INF";
  const std::vector<std::string_view> LSections = Sections(AFormat);
  const TSectionFormat LPremiere = AnalyserSection(LSections[0]);
  // The negative section receives the magnitude and no sign, since it brings its own: -5 under
  // "0;(0)" gives "(5)". If that section is empty, the first one is used with a minus.
  if (AValeur < 0 && LSections.size() >= 2 && !LSections[1].empty())
    return FormaterSection(AnalyserSection(LSections[1]), -AValeur, false, AReglages);
  std::string LTexte = FormaterSection(LPremiere, AValeur, AValeur < 0, AReglages);
  if (LSections.size() >= 3 && !LSections[2].empty()) {
    std::string LEntier, LDecimal;
    // Zero is judged after rounding to the first section's decimals: 0.04 under "0.0;;nil" gives
    // "nil".
    ChiffresArrondis(AValeur, LPremiere.MaxDecimales, LEntier, LDecimal);
    if ((LEntier + LDecimal).find_first_not_of('0') == std::string::npos)
      return FormaterSection(AnalyserSection(LSections[2]), 0.0, false, AReglages);
  }
  return LTexte;
}

std::string FloatToStr(double AValeur, const TFormatSettings& AReglages)
{
  if (std::isnan(AValeur))
    return "NAN";
  if (std::isinf(AValeur))
    return AValeur > 0 ? "INF" : "-INF";
  char LTampon[64];
  // Fifteen significant digits leave out the binary tail, so 0.1 prints as 0.1.
  std::snprintf(LTampon, sizeof LTampon, "%.15g", AValeur);
  std::string LTexte(LTampon);
  const size_t LE = LTexte.find('e');
  std::string LMantisse = LTexte.substr(0, LE);
  std::string LExposant;
  if (LE != std::string::npos) {
    // Delphi writes 1E-5, C 1e-05.
    const int LValeur = std::atoi(LTexte.c_str() + LE + 1);
    // Going through an integer drops the plus sign and leading zeros: "1e+20" becomes "1E20".
    LExposant.push_back('E');
    LExposant += std::to_string(LValeur);
  }
  const size_t LPoint = LMantisse.find('.');
  if (LPoint != std::string::npos)
    LMantisse.replace(LPoint, 1, AReglages.DecimalSeparator);
  return LMantisse + LExposant;
}

bool TryTexteEnDouble(std::string_view ATexte, double& AValeur, std::string_view ASeparateurDecimal)
{
  const auto EstBlanc = [](char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; };
  while (!ATexte.empty() && EstBlanc(ATexte.front()))
    ATexte.remove_prefix(1);
  while (!ATexte.empty() && EstBlanc(ATexte.back()))
    ATexte.remove_suffix(1);
  // Collects the number in the form from_chars reads, with "." as the point. The sign is kept
  // apart because from_chars refuses a leading "+".
  std::string LTexte;
  bool LNegatif = false;
  if (!ATexte.empty() && (ATexte.front() == '+' || ATexte.front() == '-')) {
    LNegatif = ATexte.front() == '-';
    ATexte.remove_prefix(1);
  }
  bool LChiffre = false, LPoint = false, LExposant = false;
  for (size_t I = 0; I < ATexte.size(); ++I) {
    const char C = ATexte[I];
    if (C >= '0' && C <= '9') {
      LTexte += C;
      LChiffre = true;
      continue;
    }
    // One separator is accepted, and not in the exponent. With "," as separator "1,5" is read and
    // "1.5" is refused. A separator of several characters is skipped whole.
    if (!ASeparateurDecimal.empty() && ATexte.substr(I, ASeparateurDecimal.size()) == ASeparateurDecimal && !LPoint && !LExposant) {
      LTexte += '.';
      LPoint = true;
      I += ASeparateurDecimal.size() - 1;
      continue;
    }
    // A digit must come first, so "e5" is refused; so are "1e" and "1e+", whose exponent has no
    // digits.
    if ((C == 'e' || C == 'E') && LChiffre && !LExposant) {
      LExposant = true;
      LTexte += 'e';
      if (I + 1 < ATexte.size() && (ATexte[I + 1] == '+' || ATexte[I + 1] == '-'))
        LTexte += ATexte[++I];
      if (I + 1 >= ATexte.size())
        return false;
      continue;
    }
    return false;
  }
  // LChiffre is tested first, so back is not called on an empty text.
  if (!LChiffre || LTexte.back() == 'e' || LTexte.back() == '+' || LTexte.back() == '-')
    return false;
  double LValeur = 0;
  const auto [LFin, LErreur] = std::from_chars(LTexte.data(), LTexte.data() + LTexte.size(), LValeur);
  // The whole text must be used, and a number too large for a double, such as "1e400", is refused.
  // AValeur is written on success alone.
  if (LErreur != std::errc() || LFin != LTexte.data() + LTexte.size() || !std::isfinite(LValeur))
    return false;
  AValeur = LNegatif ? -LValeur : LValeur;
  return true;
}
