#include "CommunProduits/Fondation/TempsUtc.h"

#include <time.h>

#include <cmath>
#include <limits>

#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Milliseconds from 1601-01-01 to 1970-01-01.
constexpr int64_t EcartUnixMs = 11644473600000;
constexpr int64_t JoursDe1601A1970 = 134774;

int64_t DivisionPlancher(int64_t a, int64_t b)
{
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Civil date of a day counted from 1970-01-01 (proleptic Gregorian calendar).
void DateDepuisJours(int64_t AJours, int64_t& AAnnee, unsigned& AMois, unsigned& AJour)
{
  AJours += 719468;
  int64_t LEre = DivisionPlancher(AJours, 146097);
  auto LJourEre = static_cast<unsigned>(AJours - LEre * 146097);
  unsigned LAnneeEre = (LJourEre - LJourEre / 1460 + LJourEre / 36524 - LJourEre / 146096) / 365;
  unsigned LJourAnnee = LJourEre - (365 * LAnneeEre + LAnneeEre / 4 - LAnneeEre / 100);
  unsigned LMoisDecale = (5 * LJourAnnee + 2) / 153;
  AJour = LJourAnnee - (153 * LMoisDecale + 2) / 5 + 1;
  AMois = LMoisDecale < 10 ? LMoisDecale + 3 : LMoisDecale - 9;
  AAnnee = static_cast<int64_t>(LAnneeEre) + LEre * 400 + (AMois <= 2 ? 1 : 0);
}

int64_t JoursDepuisDate(int64_t AAnnee, unsigned AMois, unsigned AJour)
{
  AAnnee -= AMois <= 2 ? 1 : 0;
  int64_t LEre = DivisionPlancher(AAnnee, 400);
  auto LAnneeEre = static_cast<unsigned>(AAnnee - LEre * 400);
  unsigned LJourAnnee = (153 * (AMois > 2 ? AMois - 3 : AMois + 9) + 2) / 5 + AJour - 1;
  unsigned LJourEre = LAnneeEre * 365 + LAnneeEre / 4 - LAnneeEre / 100 + LJourAnnee;
  return LEre * 146097 + static_cast<int64_t>(LJourEre) - 719468;
}

bool EstBissextile(unsigned AAnnee) { return (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0; }

int64_t LireHorloge(clockid_t AHorloge)
{
  timespec t;
  clock_gettime(AHorloge, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Offset of the machine's local time from UTC at a UTC instant, in milliseconds.
int64_t DecalageLocalMs(int64_t AUtcMs)
{
  auto LSecondes = static_cast<time_t>(DivisionPlancher(AUtcMs - EcartUnixMs, 1000));
  tm LLocal;
  if (!localtime_r(&LSecondes, &LLocal))
    return 0;
  return static_cast<int64_t>(LLocal.tm_gmtoff) * 1000;
}

int64_t EnMs(double AMs)
{
  // beyond ±2^63 the conversion would be undefined; the date-time is said invalid instead
  if (!std::isfinite(AMs) || std::fabs(AMs) >= 9.2e18)
    throw EConvertError(TempsUtc_RS_DateHeureIncorrecte_S, {Format("%g", {AMs})});
  return static_cast<int64_t>(std::nearbyint(AMs));
}

[[noreturn]] void LeverParametreIncorrect(const char* AFonction)
{
  LeverErreurBibliotheque(AFonction, ERROR_INVALID_PARAMETER, TempsUtc_RS_ParametreIncorrect.Texte());
}
}  // namespace

int64_t TickCountMs() { return LireHorloge(CLOCK_MONOTONIC); }

int64_t MaintenantUtcMs() { return LireHorloge(CLOCK_REALTIME) + EcartUnixMs; }

int64_t TickEnUtcMs(int64_t ATick)
{
  int64_t LUtc = MaintenantUtcMs();
  return ATick + LUtc - TickCountMs();
}

int64_t UtcMsEnTick(int64_t AUtcMs)
{
  int64_t LTick = TickCountMs();
  return AUtcMs + LTick - MaintenantUtcMs();
}

TDateTime UtcMsEnDateTime(int64_t AUtcMs, bool AGarderUtc)
{
  int64_t LMs = AGarderUtc ? AUtcMs : AUtcMs + DecalageLocalMs(AUtcMs);
  return static_cast<double>(LMs) / static_cast<double>(MsParJour) + DateTimeOrigineUtcMs;
}

int64_t DateTimeEnUtcMs(TDateTime ADateHeure, bool AEstUtc)
{
  int64_t LMs = EnMs((ADateHeure - DateTimeOrigineUtcMs) * static_cast<double>(MsParJour));
  if (!AEstUtc) {
    // the offset is the one in force at the instant sought: found from a first guess
    int64_t LEssai = LMs - DecalageLocalMs(LMs);
    LMs -= DecalageLocalMs(LEssai);
  }
  return LMs;
}

TDateTime TickEnDateTime(int64_t ATick, bool AGarderUtc) { return UtcMsEnDateTime(TickEnUtcMs(ATick), AGarderUtc); }

int64_t DateTimeEnTick(TDateTime ADateHeure, bool AEstUtc) { return UtcMsEnTick(DateTimeEnUtcMs(ADateHeure, AEstUtc)); }

int64_t FileTimeEnMs(int64_t AFileTime) { return AFileTime / 10000; }

TSystemTime UtcMsEnSystemTime(int64_t AUtcMs)
{
  // file times are counted in 100 ns from 1601 in 63 bits
  if (AUtcMs < 0 || AUtcMs > std::numeric_limits<int64_t>::max() / 10000)
    LeverParametreIncorrect("FileTimeToSystemTime");
  int64_t LJours = AUtcMs / MsParJour;
  int64_t LReste = AUtcMs % MsParJour;
  int64_t LAnnee;
  unsigned LMois, LJour;
  DateDepuisJours(LJours - JoursDe1601A1970, LAnnee, LMois, LJour);
  if (LAnnee > 30827)
    LeverParametreIncorrect("FileTimeToSystemTime");
  TSystemTime LRes;
  LRes.wYear = static_cast<uint16_t>(LAnnee);
  LRes.wMonth = static_cast<uint16_t>(LMois);
  LRes.wDay = static_cast<uint16_t>(LJour);
  LRes.wDayOfWeek = static_cast<uint16_t>((LJours + 1) % 7);  // 1601-01-01 was a Monday
  LRes.wHour = static_cast<uint16_t>(LReste / 3600000);
  LRes.wMinute = static_cast<uint16_t>(LReste / 60000 % 60);
  LRes.wSecond = static_cast<uint16_t>(LReste / 1000 % 60);
  LRes.wMilliseconds = static_cast<uint16_t>(LReste % 1000);
  return LRes;
}

int64_t SystemTimeEnUtcMs(const TSystemTime& AHeure)
{
  static constexpr uint8_t LJoursMois[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (AHeure.wYear < 1601 || AHeure.wYear > 30827 || AHeure.wMonth < 1 || AHeure.wMonth > 12 || AHeure.wDay < 1 || AHeure.wHour > 23 ||
      AHeure.wMinute > 59 || AHeure.wSecond > 59 || AHeure.wMilliseconds > 999)
    LeverParametreIncorrect("SystemTimeToFileTime");
  unsigned LMax = LJoursMois[AHeure.wMonth - 1] + (AHeure.wMonth == 2 && EstBissextile(AHeure.wYear) ? 1 : 0);
  if (AHeure.wDay > LMax)
    LeverParametreIncorrect("SystemTimeToFileTime");
  int64_t LJours = JoursDepuisDate(AHeure.wYear, AHeure.wMonth, AHeure.wDay) + JoursDe1601A1970;
  return LJours * MsParJour + AHeure.wHour * 3600000LL + AHeure.wMinute * 60000LL + AHeure.wSecond * 1000LL + AHeure.wMilliseconds;
}

std::string UtcMsEnChaineIso8601(int64_t AUtcMs)
{
  TSystemTime t = UtcMsEnSystemTime(AUtcMs);
  return Format("%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3dZ", {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds});
}

std::string TickEnChaineIso8601(int64_t ATick) { return UtcMsEnChaineIso8601(TickEnUtcMs(ATick)); }

int64_t ChaineIso8601EnUtcMs(std::string_view ATexte)
{
  if (ATexte.size() != 24 || ATexte[4] != '-' || ATexte[7] != '-' || ATexte[10] != 'T' || ATexte[13] != ':' || ATexte[16] != ':' ||
      ATexte[19] != '.' || ATexte[23] != 'Z')
    throw EConvertError(TempsUtc_RS_DateHeureIncorrecte_S, {NettoyerUtf8(ATexte)});
  auto LChamp = [&](size_t ADebut, size_t ALongueur) -> uint16_t {
    int32_t LValeur = StrToInt(ATexte.substr(ADebut, ALongueur));
    // a field out of range is made one that the calendar check below refuses
    return LValeur < 0 || LValeur > 65535 ? uint16_t{65535} : static_cast<uint16_t>(LValeur);
  };
  TSystemTime t;
  t.wYear = LChamp(0, 4);
  t.wMonth = LChamp(5, 2);
  t.wDay = LChamp(8, 2);
  t.wHour = LChamp(11, 2);
  t.wMinute = LChamp(14, 2);
  t.wSecond = LChamp(17, 2);
  t.wMilliseconds = LChamp(20, 3);
  return SystemTimeEnUtcMs(t);
}

int64_t ChaineIso8601EnTick(std::string_view ATexte) { return UtcMsEnTick(ChaineIso8601EnUtcMs(ATexte)); }

uint32_t DelaiAttenteWin32(int64_t ADelaiMs)
{
  if (ADelaiMs <= 0)
    return INFINITE;
  if (ADelaiMs >= static_cast<int64_t>(INFINITE))
    return INFINITE - 1;
  return static_cast<uint32_t>(ADelaiMs);
}
