/*
 * Gives the application its tick count and local time, and lets either source be replaced by a
 * function. A tick function is wrapped as an IHorloge and registered as a service, while a date
 * function is kept in a global that MaintenantLocal consults first.
 */
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

#include <functional>
#include <memory>
#include <mutex>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "Plateforme/Systeme/Horloge.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

namespace
{
class THorlogeFonction : public TObjetInterfacable, public IHorloge
{
  VN_CLASSE(THorlogeFonction, TObjetInterfacable, IHorloge)
public:
  explicit THorlogeFonction(std::function<int64_t()> AHorloge) : FHorloge(std::move(AHorloge)) {}
  int64_t TickMs() override { return FHorloge(); }

private:
  std::function<int64_t()> FHorloge;
};

std::mutex GVerrouHorloge;
// Owns the current registration; resetting it withdraws the installed clock.
std::unique_ptr<TInscriptionService<IHorloge>> GInscriptionTicks;
std::function<TDateTime()> GHorlogeDateHeure;
}  // namespace

int64_t TickHorloge() { return TickHorlogeMs(); }

// Without an installed function, the time is converted from the UTC milliseconds at each call.
TDateTime MaintenantLocal() { return GHorlogeDateHeure ? GHorlogeDateHeure() : UtcMsEnDateTime(MaintenantUtcMs(), false); }

void InstallerHorlogeTickCount(std::function<int64_t()> AHorloge)
{
  std::lock_guard LVerrou(GVerrouHorloge);
  // The previous one goes first, so that registrations do not pile up.
  GInscriptionTicks.reset();
  // An empty function registers nothing, so passing one simply removes the installed clock.
  if (AHorloge)
    GInscriptionTicks = std::make_unique<TInscriptionService<IHorloge>>(IPtr<IHorloge>(Creer<THorlogeFonction>(std::move(AHorloge))));
}

// An empty function brings MaintenantLocal back to the converted UTC time.
void InstallerHorlogeDateHeure(std::function<TDateTime()> AHorloge) { GHorlogeDateHeure = std::move(AHorloge); }
