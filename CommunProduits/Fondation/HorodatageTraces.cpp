#include "CommunProduits/Fondation/HorodatageTraces.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Fondation/TempsUtc.h"

namespace
{
std::atomic<THorlogeTraces> GHorloge{nullptr};

// Milliseconds from 1601-01-01 to 1970-01-01.
constexpr int64_t CEcartUnixMs = 11644473600000;

std::string Chiffres(const char* AFormat, int a, int b, int c, int d = 0, int e = 0, int f = 0, int g = 0)
{
  char LTampon[64];
  std::snprintf(LTampon, sizeof LTampon, AFormat, a, b, c, d, e, f, g);
  return LTampon;
}
}  // namespace

THorlogeTraces InstallerHorlogeTraces(THorlogeTraces AHorloge) { return GHorloge.exchange(AHorloge); }

int64_t HorlogeTraces()
{
  THorlogeTraces LHorloge = GHorloge.load();
  return LHorloge ? LHorloge() : MaintenantUtcMs();
}

TypeHeureLocaleTrace HeureLocaleTrace(int64_t AUtcMs)
{
  TypeHeureLocaleTrace LHeure;
  int64_t LUnixMs = AUtcMs - CEcartUnixMs;
  int64_t LMs = LUnixMs % 1000;
  if (LMs < 0)
    LMs += 1000;
  time_t LSecondes = static_cast<time_t>((LUnixMs - LMs) / 1000);
  struct tm LLocal
  {};
  if (!localtime_r(&LSecondes, &LLocal))
    return LHeure;
  LHeure.Annee = LLocal.tm_year + 1900;
  LHeure.Mois = LLocal.tm_mon + 1;
  LHeure.Jour = LLocal.tm_mday;
  LHeure.Heure = LLocal.tm_hour;
  LHeure.Minute = LLocal.tm_min;
  LHeure.Seconde = LLocal.tm_sec;
  LHeure.Milliseconde = static_cast<int32_t>(LMs);
  LHeure.DecalageMinutes = static_cast<int32_t>(LLocal.tm_gmtoff / 60);
  return LHeure;
}

std::string DateHeureCourteTrace(const TypeHeureLocaleTrace& H)
{
  return Chiffres("%.2d/%.2d/%.2d %.2d:%.2d:%.2d", H.Jour, H.Mois, H.Annee % 100, H.Heure, H.Minute, H.Seconde);
}

std::string DateHeureLongueTrace(const TypeHeureLocaleTrace& H)
{
  return Chiffres("%.2d/%.2d/%.4d %.2d:%.2d:%.2d:%.3d", H.Jour, H.Mois, H.Annee, H.Heure, H.Minute, H.Seconde, H.Milliseconde);
}

std::string DateHeureIso8601Trace(const TypeHeureLocaleTrace& H)
{
  std::string LTexte =
    Chiffres("%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3d", H.Annee, H.Mois, H.Jour, H.Heure, H.Minute, H.Seconde, H.Milliseconde);
  if (H.DecalageMinutes == 0)
    return LTexte + "Z";
  int LDecalage = std::abs(H.DecalageMinutes);
  return LTexte + (H.DecalageMinutes > 0 ? "+" : "-") + Chiffres("%.02d:%.02d", LDecalage / 60, LDecalage % 60, 0);
}

std::string JourTrace(const TypeHeureLocaleTrace& H) { return Chiffres("%.4d-%.2d-%.2d", H.Annee, H.Mois, H.Jour); }

std::string MoisTrace(const TypeHeureLocaleTrace& H) { return Chiffres("%.4d-%.2d", H.Annee, H.Mois, 0); }
