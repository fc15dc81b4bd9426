/*
 * Runs the automatic backups and the daily archive of the base in service from the application's
 * idle step. The constructor registers a small service whose idle call reaches Executer with the
 * current time; Executer reads the settings again, compares the due dates with that time and hands
 * the work to TSauvegardesServeurDemo. The date of the last backup and that of the next archive
 * live in the base's settings, while the members hold the start, the imposed period and the delays
 * after a run or a failure.
 */
#include "Simulateurs/ServeurDemo/PlanificationServeurDemo.h"

#include <algorithm>
#include <iostream>

#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/SauvegardesServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

namespace
{
constexpr double CMsParJour = 86400000.0;
// The clock is looked at this often (milliseconds of the server's monotonic clock).
constexpr int64_t CPasMs = 100;
}  // namespace

TDateTime ProchaineSauvegardeAutomatique(const TParametresSauvegardesDemo& AParametres, TDateTime ADepuis, TDateTime AIntervalleImpose)
{
  const int32_t LFrequence = AParametres.Sauvegarde.FrequenceSauvegarde;
  // The inner division is between integers: 4 backups a day give 24 / 4 = 6 hours, that is 0.25
  // day. A frequency of 0 or less counts as one backup a day.
  const TDateTime LIntervalle = AIntervalleImpose > 0 ? AIntervalleImpose : (LFrequence > 0 ? 24 / LFrequence : 24) / 24.0;
  return std::max(AParametres.Sauvegarde.DateDerniereSauvegarde, ADepuis) + LIntervalle;
}

class TPlanificationServeurDemo::TService : public TServiceVarneNonReentrant
{
  VN_CLASSE(TPlanificationServeurDemo::TService, TServiceVarneNonReentrant)
public:
  explicit TService(TPlanificationServeurDemo* APlanification) : TServiceVarneNonReentrant(true), Planification(APlanification) {}
  bool Executer() override
  {
    if (Planification)
      Planification->Executer(MaintenantDateHeure());
    return true;
  }
  TPlanificationServeurDemo* Planification;  // weak: cleared when the schedules stop
};

TPlanificationServeurDemo::TPlanificationServeurDemo(TServeurDemo& AServeur, int32_t APeriodeMs)
    : FServeur(AServeur), FPeriode(APeriodeMs > 0 ? APeriodeMs / CMsParJour : 0)
{
  TSauvegardesServeurDemo(FServeur).NettoyerTemporaires();
  FDepuisSauvegarde = MaintenantDateHeure();
  FProchainArchivageCourt = FDepuisSauvegarde + FPeriode;
  FService = IPtr<TService>(Creer<TService>(this));
  TServicesApplication::Ajouter(IPtr<IServiceVarne>(FService.get()), dsiIdle, psiIndifferent, true);
}

TPlanificationServeurDemo::~TPlanificationServeurDemo()
{
  // The pointer is cleared before the service is withdrawn: an idle call that still reached the
  // service would then do nothing instead of using a destroyed object.
  FService->Planification = nullptr;
  TServicesApplication::Enlever(IPtr<IServiceVarne>(FService.get()));
}

void TPlanificationServeurDemo::Executer(TDateTime AMaintenant)
{
  const int64_t LHorloge = FServeur.Horloge();
  if (LHorloge - FDernierPassage < CPasMs)
    return;
  FDernierPassage = LHorloge;
  TSauvegardesServeurDemo LSauvegardes(FServeur);
  if (LSauvegardes.FichierBase().empty())
    return;
  TParametresSauvegardesDemo LParametres;
  try {
    LParametres = LSauvegardes.Parametres();
  } catch (const Exception&) {
    // An unreadable settings document is reported to whoever asks for the settings.
    return;
  }
  if (LParametres.Sauvegarde.SauvegardeActive && AMaintenant >= ProchaineSauvegardeAutomatique(LParametres, FDepuisSauvegarde, FPeriode)) {
    try {
      LSauvegardes.Sauvegarder(ESD_Automatique);
    } catch (const Exception& E) {
      // The interval starts again at the failure; otherwise the due date would stay in the past
      // and the backup would be tried at each look at the clock.
      FDepuisSauvegarde = AMaintenant;
      FServeur.JournaliserSiPossible(CategorieJournalSauvegardes, StatutJournalAvertissement,
                                     Format(PlanificationServeurDemo_RS_SauvegardeEchouee_S, {E.Message}));
    }
  }
  const TypeParametresArchivage& A = LParametres.Archivage;
  if (!A.ArchivageActif || !A.OptionsArchivage.Contient(oaQuotidien))
    return;
  // With a period, the short schedule replaces the date of the settings. In both cases
  // FPasAvantArchivage can only push the archive later, never bring it forward.
  const TDateTime LEcheance = std::max(FPeriode > 0 ? FProchainArchivageCourt : A.DateProchainArchivage, FPasAvantArchivage);
  if (AMaintenant < LEcheance)
    return;
  // Moved on before the attempt, so success and failure alike wait a whole period.
  FProchainArchivageCourt = AMaintenant + FPeriode;
  try {
    LSauvegardes.Archiver(EAD_Quotidienne);
    // Not again before the next day's time, even when the base could not keep that date.
    if (FPeriode == 0)
      FPasAvantArchivage = ProchaineHeure(A.HeureArchivage, AMaintenant);
  } catch (const Exception& E) {
    // Tried again an interval later (an hour without a period), not at each look at the clock.
    FPasAvantArchivage = AMaintenant + (FPeriode > 0 ? FPeriode : 1.0 / 24);
    FServeur.JournaliserSiPossible(CategorieJournalSauvegardes, StatutJournalAvertissement,
                                   Format(PlanificationServeurDemo_RS_ArchiveEchouee_S, {E.Message}));
  }
}
