#include "AdminServeur/Machine/NotificateurMajProgrammee.h"

#include <cmath>

#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

namespace
{
constexpr double CMsParJour = 86400000.0;
}  // namespace

TNotificateurMajProgrammee::TNotificateurMajProgrammee(const IPtr<IAbonneClientSvcMaj>& AAbonne) : FAbonne(AAbonne)
{
  FServiceVarne = IPtr<IServiceVarne>(Creer<TServiceVarneNotificateurMajProgrammee>(this));
  TServicesApplication::Ajouter(FServiceVarne, dsiIdle, psiIndifferent, true);
}

TNotificateurMajProgrammee::~TNotificateurMajProgrammee()
{
  FServiceVarne->SetActif(false);
  static_cast<TServiceVarneNotificateurMajProgrammee*>(FServiceVarne.get())->Oublier();
  TServicesApplication::Enlever(FServiceVarne);
}

void TNotificateurMajProgrammee::SetProchaineMaj(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenreApp,
                                                 const TypeVersion& AVersion, int32_t AHeureMaj)
{
  FVersion = AVersion;
  if (AHeureMaj == FHeureMaj)
    return;
  AnnulerMaj();
  FProduit = AProduit;
  FGenreApp = AGenreApp;
  FHeureMaj = AHeureMaj;
  const TDateTime LMaintenant = MaintenantLocal();
  TDateTime LCible = std::floor(LMaintenant) + AHeureMaj / 1440.0;
  if (LMaintenant >= LCible)
    LCible += 1;
  FTickcountProchaineMaj = TickHorloge() + std::llround((LCible - LMaintenant) * CMsParJour);
}

void TNotificateurMajProgrammee::AnnulerMaj()
{
  FHeureMaj = -1;
  for (bool& LNotifie : FNotifieDeMajProgrammee)
    if (LNotifie) {
      LNotifie = false;
      FNotifierMajAnnulee = true;
    }
}

int64_t TNotificateurMajProgrammee::ResteMs() const { return FTickcountProchaineMaj - TickHorloge(); }

bool TNotificateurMajProgrammee::NatureAtteinte(int64_t AResteMs, TypeNatureDelaiAvantMaj& ANature)
{
  if (DelaiAvertissementCourtMs >= AResteMs)
    ANature = ndmDelaiCourt;
  else if (DelaiAvertissementLongMs >= AResteMs)
    ANature = ndmDelaiLong;
  else
    return false;
  return true;
}

void TNotificateurMajProgrammee::Verifier()
{
  if (FHeureMaj != -1) {
    const int64_t LReste = ResteMs();
    TypeNatureDelaiAvantMaj LNature = ndmDelaiLong;
    if (LReste <= -RetardAbandonMajMs)
      AnnulerMaj();
    else if (NatureAtteinte(LReste, LNature) && !FNotifieDeMajProgrammee[LNature]) {
      FNotifieDeMajProgrammee[LNature] = true;
      FNotifierMajAnnulee = false;
      // The division truncates toward zero: the seconds are negative once the moment passed.
      FAbonne->SurMajProgrammee(FProduit, FGenreApp, FVersion, static_cast<int32_t>(LReste / 1000), LNature);
    }
  }
  if (FNotifierMajAnnulee) {
    FNotifierMajAnnulee = false;
    FAbonne->SurMajAnnulee();
  }
}

bool TNotificateurMajProgrammee::MajProgrammee(TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenreApp, TypeVersion& AVersion,
                                               int32_t& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) const
{
  if (FHeureMaj == -1)
    return false;
  const int64_t LReste = ResteMs();
  if (LReste <= -RetardAbandonMajMs || !NatureAtteinte(LReste, ANatureDelai))
    return false;
  AProduit = FProduit;
  AGenreApp = FGenreApp;
  AVersion = FVersion;
  ANbSecondesAvantMaj = static_cast<int32_t>(LReste / 1000);
  return true;
}

bool TServiceVarneNotificateurMajProgrammee::Executer()
{
  if (FNotificateur)
    FNotificateur->Verifier();
  return true;
}
