#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

#include <ctime>

#include "Plateforme/Threads/Thread.h"

namespace
{
std::function<int64_t()> GHorlogeTicks;
std::function<double()> GHorlogeDateHeure;

// 1970-01-01 in days since 1899-12-30.
constexpr double JoursAvantEpoqueUnix = 25569.0;

double MaintenantLocalSysteme()
{
  timespec LMaintenant{};
  clock_gettime(CLOCK_REALTIME, &LMaintenant);
  tm LLocal{};
  localtime_r(&LMaintenant.tv_sec, &LLocal);
  // The offset of local time, daylight saving included, moves the UTC instant to local time.
  const double LSecondes = static_cast<double>(LMaintenant.tv_sec + LLocal.tm_gmtoff) + LMaintenant.tv_nsec / 1e9;
  return JoursAvantEpoqueUnix + LSecondes / 86400.0;
}
}  // namespace

int64_t TickCountMs()
{
  return GHorlogeTicks ? GHorlogeTicks() : TickMonotoneMs();
}

double MaintenantLocal()
{
  return GHorlogeDateHeure ? GHorlogeDateHeure() : MaintenantLocalSysteme();
}

void InstallerHorlogeTickCount(std::function<int64_t()> AHorloge)
{
  GHorlogeTicks = std::move(AHorloge);
}

void InstallerHorlogeDateHeure(std::function<double()> AHorloge)
{
  GHorlogeDateHeure = std::move(AHorloge);
}
