#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

#include <functional>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"

namespace
{
std::function<int64_t()> GHorlogeTicks;
std::function<TDateTime()> GHorlogeDateHeure;
}  // namespace

int64_t TickHorloge() { return GHorlogeTicks ? GHorlogeTicks() : TickCountMs(); }

TDateTime MaintenantLocal() { return GHorlogeDateHeure ? GHorlogeDateHeure() : UtcMsEnDateTime(MaintenantUtcMs(), false); }

void InstallerHorlogeTickCount(std::function<int64_t()> AHorloge) { GHorlogeTicks = std::move(AHorloge); }

void InstallerHorlogeDateHeure(std::function<TDateTime()> AHorloge) { GHorlogeDateHeure = std::move(AHorloge); }
