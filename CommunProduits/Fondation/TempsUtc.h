#pragma once
// The time base of the system: a monotonic tick count in milliseconds, meaningful within one
// run; UTC milliseconds since 1601-01-01 for what is stored or exchanged; their date-times
// (days since 1899-12-30) and the ISO-8601 UTC text "yyyy-mm-ddThh:nn:ss.zzzZ".
//
//   int64_t LEcheance = TickCountMs() + 5000;
//   std::string LTexte = UtcMsEnChaineIso8601(MaintenantUtcMs());   // "2026-12-18T19:41:46.123Z"

#include <cstdint>
#include <string>
#include <string_view>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/DateHeure.h"

VN_RESOURCESTRING(TempsUtc_RS_DateHeureIncorrecte_S, "'%s' ne correspond pas à une date et une heure correctes");
VN_RESOURCESTRING(TempsUtc_RS_ParametreIncorrect, "Paramètre incorrect.");


// Date-time of day 0 of the UTC milliseconds, and the length of a day.
inline constexpr double DateTimeOrigineUtcMs = -109205.0;
inline constexpr int64_t MsParJour = 86400000;
// The wait time-out that never ends.
inline constexpr uint32_t INFINITE = 0xFFFFFFFFu;

int64_t TickCountMs();
int64_t MaintenantUtcMs();
int64_t TickEnUtcMs(int64_t ATick);
int64_t UtcMsEnTick(int64_t AUtcMs);

// Local time of the machine unless AGarderUtc / AEstUtc.
TDateTime UtcMsEnDateTime(int64_t AUtcMs, bool AGarderUtc);
// Raises EConvertError for a date-time that has no millisecond count (infinite, NaN, too far).
int64_t DateTimeEnUtcMs(TDateTime ADateHeure, bool AEstUtc);
TDateTime TickEnDateTime(int64_t ATick, bool AGarderUtc);
int64_t DateTimeEnTick(TDateTime ADateHeure, bool AEstUtc);
// A file time (100 ns units since 1601) in UTC milliseconds.
int64_t FileTimeEnMs(int64_t AFileTime);

// Calendar fields, as the platform's SYSTEMTIME lays them out.
struct TSystemTime
{
  uint16_t wYear = 0;
  uint16_t wMonth = 0;
  uint16_t wDayOfWeek = 0;  // 0 = Sunday; ignored when read
  uint16_t wDay = 0;
  uint16_t wHour = 0;
  uint16_t wMinute = 0;
  uint16_t wSecond = 0;
  uint16_t wMilliseconds = 0;
};
// Both raise the internal error of a failed system call ("FileTimeToSystemTime",
// "SystemTimeToFileTime") for an instant before 1601 or an impossible date.
TSystemTime UtcMsEnSystemTime(int64_t AUtcMs);
int64_t SystemTimeEnUtcMs(const TSystemTime& AHeure);

std::string UtcMsEnChaineIso8601(int64_t AUtcMs);
std::string TickEnChaineIso8601(int64_t ATick);
// Only the 24-character form with milliseconds and "Z"; raises EConvertError
// "'...' ne correspond pas à une date et une heure correctes" for any other.
int64_t ChaineIso8601EnUtcMs(std::string_view ATexte);
int64_t ChaineIso8601EnTick(std::string_view ATexte);

// A delay as a wait time-out: 0 or less waits without limit; a delay too long for 32 bits
// waits the longest finite time rather than wrapping to a short or endless wait.
uint32_t DelaiAttenteWin32(int64_t ADelaiMs);
