#pragma once
// Warns an update client's subscribers before the update service stops the application at the
// fixed hour of its silent update: once when less than two hours remain, once when less than
// five minutes remain, and when an update announced is cancelled. Driven by an idle service of
// the application services, on the main thread; the clocks are those of the application
// services, which tests play.
//
//   TNotificateurMajProgrammee LNotificateur(LAbonnes);
//   LNotificateur.SetProchaineMaj(PVN_BREVANE, GAI_AdminServeur, LVersion, 22 * 60);
//   ... the idle steps warn; LNotificateur.AnnulerMaj() when the settings change.

#include <array>
#include <cstdint>

#include "AdminServeur/Serveurs/ServicesServeurAdministre.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Fondation/I_ServiceVarne.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"

// Thresholds of the two warnings and the delay after which an update that did not come is
// given up, in milliseconds.
inline constexpr int64_t DelaiAvertissementLongMs = 7200000;
inline constexpr int64_t DelaiAvertissementCourtMs = 300000;
inline constexpr int64_t RetardAbandonMajMs = 180000;

class TNotificateurMajProgrammee
{
public:
  explicit TNotificateurMajProgrammee(const IPtr<IAbonneClientSvcMaj>& AAbonne);
  ~TNotificateurMajProgrammee();
  TNotificateurMajProgrammee(const TNotificateurMajProgrammee&) = delete;
  TNotificateurMajProgrammee& operator=(const TNotificateurMajProgrammee&) = delete;

  // AHeureMaj in minutes after midnight: today at that hour, or tomorrow once it is reached. The
  // same hour again keeps the moment computed and takes only the version.
  void SetProchaineMaj(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenreApp, const TypeVersion& AVersion, int32_t AHeureMaj);
  // A warning already given is followed by the announce of the cancellation, at the next step.
  void AnnulerMaj();
  // Whether a warning applies now (the seconds are negative once the moment has passed); marks
  // nothing.
  bool MajProgrammee(TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenreApp, TypeVersion& AVersion,
                     int32_t& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) const;
  // One idle step: the warning due, the cancellation of an update too late, their announces.
  void Verifier();

private:
  // The nature whose threshold the remaining time has reached, short first; false for none.
  static bool NatureAtteinte(int64_t AResteMs, TypeNatureDelaiAvantMaj& ANature);
  int64_t ResteMs() const;

  IPtr<IAbonneClientSvcMaj> FAbonne;
  TypeProduitVarneth FProduit = PVN_NONASSIGNE;
  TypeGenreApplicationVarne FGenreApp = TypeGenreApplicationVarne(0);
  TypeVersion FVersion;
  // -1 while no update is scheduled.
  int32_t FHeureMaj = -1;
  IPtr<IServiceVarne> FServiceVarne;
  int64_t FTickcountProchaineMaj = 0;
  std::array<bool, 2> FNotifieDeMajProgrammee{};
  bool FNotifierMajAnnulee = false;
};

// The idle service that runs the notifier's check.
class TServiceVarneNotificateurMajProgrammee : public TServiceVarneNonReentrant
{
  VN_CLASSE(TServiceVarneNotificateurMajProgrammee, TServiceVarneNonReentrant)
public:
  explicit TServiceVarneNotificateurMajProgrammee(TNotificateurMajProgrammee* ANotificateur) : FNotificateur(ANotificateur) {}
  [[nodiscard]] bool Executer() override;
  // The notifier is going: the service may still be held by the loop for a moment.
  void Oublier() { FNotificateur = nullptr; }

private:
  TNotificateurMajProgrammee* FNotificateur;
};
