#include "AdminServeur/Machine/ImplClientSvcMajNonGraphique.h"

#include "Plateforme/Systeme/Exception.h"

namespace
{
// Runs AEtape; a failure is raised again when the decision was asked by hand, dropped when it
// was automatic (an automatic check must not stop the application that makes it).
template <class F>
void Proteger(bool AAutomatique, F AEtape)
{
  try {
    AEtape();
  } catch (...) {
    if (!AAutomatique)
      throw;
  }
}
}  // namespace

void TClientSvcMajNonGraphique::VerifierArretPossible()
{
  std::string LRaison;
  if (!ClientBasNiveau().ArretPossiblePourDemandeMaj(LRaison))
    throw Exception(LRaison);
}

void TClientSvcMajNonGraphique::TelechargerEtInstaller(const TypeVersion& AVersion, bool ADisponible)
{
  if (!ADisponible)
    ClientBasNiveau().TelechargerVersion(AVersion);
  ClientBasNiveau().InstallerVersion(AVersion);
}

bool TClientSvcMajNonGraphique::FinDecision()
{
  const bool LArret = ClientBasNiveau().GetArretPourMajDemande();
  if (!LArret)
    ClientBasNiveau().SetNotificationMajProgrammee(true);
  return LArret;
}

bool TClientSvcMajNonGraphique::InstallerDerniereVersion(bool AAutomatique)
{
  const TypeVersion LCourante = VersionCourante();
  Proteger(AAutomatique, [&] {
    IClientBasNiveauSvcMaj& C = ClientBasNiveau();
    const TypeVersion LDerniere = C.ChercherDerniereVersion(!AAutomatique);
    C.SetMeilleureVersion(LDerniere);
    if (!(LDerniere > LCourante))
      return;
    if (C.GetModeMaj() || !AAutomatique ||
        (C.GetParam().MajDemarrage && !C.InstallerVersionAEchoue(LDerniere, IntervalleEchecInstallationJours))) {
      VerifierArretPossible();
      TelechargerEtInstaller(LDerniere, C.VersionDisponible(LDerniere));
    }
  });
  return FinDecision();
}

bool TClientSvcMajNonGraphique::InstallerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool AAutomatique)
{
  IClientBasNiveauSvcMaj& C = ClientBasNiveau();
  // Outside the protection: a failed query always reaches the caller.
  const TypeVersion LCible = VersionAInstaller(C, AVersion, AAutomatique);
  const TypeVersion LCourante = VersionCourante();
  if (!(LCible > LCourante) || EstDeQuatriemeNumeroEleve(LCourante) != EstDeQuatriemeNumeroEleve(AVersion)) {
    C.SetNotificationMajProgrammee(false);
    return false;
  }
  Proteger(AAutomatique, [&] {
    const bool LDisponible = C.VersionDisponible(LCible);
    VerifierArretPossible();
    if (C.GetModeMaj() || !AAutomatique)
      TelechargerEtInstaller(LCible, LDisponible);
    else if (C.GetParam().MajDemarrage && (LDisponible || !AConnexionPossible) &&
             !C.InstallerVersionAEchoue(LCible, IntervalleEchecInstallationJours))
      TelechargerEtInstaller(LCible, LDisponible);
  });
  return FinDecision();
}
