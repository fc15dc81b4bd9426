#pragma once
// The dates that trace files and journals put in front of their lines, in the machine's local
// time. They all read one clock, which tests replace to cross midnight or a month on demand.
//
//   std::string LDate = DateHeureLongueTrace(HeureLocaleTrace(HorlogeTraces()));   // "18/12/2026 20:41:03:127"

#include <cstdint>
#include <string>

// UTC milliseconds since 1601-01-01, as MaintenantUtcMs gives them.
using THorlogeTraces = int64_t (*)();

int64_t HorlogeTraces();

// An instant in the machine's local time, with the zone's offset east of UTC.
struct TypeHeureLocaleTrace
{
  int32_t Annee = 1601;
  int32_t Mois = 1;
  int32_t Jour = 1;
  int32_t Heure = 0;
  int32_t Minute = 0;
  int32_t Seconde = 0;
  int32_t Milliseconde = 0;
  int32_t DecalageMinutes = 0;
};
TypeHeureLocaleTrace HeureLocaleTrace(int64_t AUtcMs);

// "dd/mm/yy hh:nn:ss"
std::string DateHeureCourteTrace(const TypeHeureLocaleTrace& AHeure);
// "dd/mm/yyyy hh:nn:ss:zzz"
std::string DateHeureLongueTrace(const TypeHeureLocaleTrace& AHeure);
// "yyyy-mm-ddThh:nn:ss.zzzZ" at offset zero, else the offset in place of the Z ("+01:00").
std::string DateHeureIso8601Trace(const TypeHeureLocaleTrace& AHeure);
// "yyyy-mm-dd" or "yyyy-mm".
std::string JourTrace(const TypeHeureLocaleTrace& AHeure);
std::string MoisTrace(const TypeHeureLocaleTrace& AHeure);
