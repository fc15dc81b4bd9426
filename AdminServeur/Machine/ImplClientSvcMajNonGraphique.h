#pragma once
// The update client of a process without windows (the command-line update mode): it installs
// without asking anybody. In the update mode, or when asked by hand, a newer version is installed;
// otherwise only when the settings ask for the update at start-up, and never a version whose
// installation failed within the last five days. Failures are raised when asked by hand, dropped
// when automatic.
//
//   IPtr<TClientSvcMajNonGraphique> LClient(Creer<TClientSvcMajNonGraphique>(LBasNiveau));
//   if (LClient->InstallerDerniereVersion(false)) ... the service is stopping the process

#include "AdminServeur/Machine/ImplClientSvcMaj.h"

// Days within which a failed installation of a version is not tried again automatically.
inline constexpr int32_t IntervalleEchecInstallationJours = 5;

class TClientSvcMajNonGraphique : public TClientSvcMaj
{
  VN_CLASSE(TClientSvcMajNonGraphique, TClientSvcMaj)
public:
  using TClientSvcMaj::TClientSvcMaj;

  bool InstallerDerniereVersion(bool AAutomatique) override;
  bool InstallerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool AAutomatique) override;

private:
  // Raises the reason when the process may not stop for an installation.
  void VerifierArretPossible();
  // Downloads the version unless ADisponible, then has the service install it.
  void TelechargerEtInstaller(const TypeVersion& AVersion, bool ADisponible);
  // The decision's result: the process is stopping; when not, the scheduled-update notices resume.
  bool FinDecision();
};

// The client of an application without windows that follows another's version: its offers are
// the decisions above, and it starts no other major version.
class TClientSvcMajNonGraphiqueSecondaire : public TClientSvcMajNonGraphique, public IClientSvcMajSecondaire
{
  VN_CLASSE(TClientSvcMajNonGraphiqueSecondaire, TClientSvcMajNonGraphique, IClientSvcMajSecondaire)
  VN_CLIENT_SVC_MAJ_PAR(TClientSvcMajNonGraphique)
public:
  using TClientSvcMajNonGraphique::TClientSvcMajNonGraphique;

  bool InstallerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool AAutomatique) override
  {
    return TClientSvcMajNonGraphique::InstallerVersion(AVersion, AConnexionPossible, AAutomatique);
  }
  bool InstallerVersionMajeure(const TypeVersion&) override { return false; }
};
