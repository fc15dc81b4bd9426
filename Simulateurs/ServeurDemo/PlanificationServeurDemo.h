#pragma once
// The demonstration server's schedules, on its own clock: the automatic backups of the loaded
// base (24 / the backups per day hours after the last one) and its daily archive (at the time of
// day of its settings). A period given on the command line (--periode-planification) replaces
// both intervals, so that a test or a demonstration sees them run.
//
//   TPlanificationServeurDemo LPlanification(LServeur, LOptions.PeriodePlanificationMs);
//
// It runs in the application's idle step, on the main thread, between two calls of the
// consoles. A failed run is written to the journal as a warning and tried again one interval
// later. At its creation the temporaries that a stop in the middle of a backup left are removed.

#include <cstdint>
#include <string>

#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/DateHeure.h"

VN_RESOURCESTRING(PlanificationServeurDemo_RS_SauvegardeEchouee_S, "La sauvegarde automatique n'a pas pu être faite : %s");
VN_RESOURCESTRING(PlanificationServeurDemo_RS_ArchiveEchouee_S, "L'archivage quotidien n'a pas pu être fait : %s");

class TServeurDemo;
struct TParametresSauvegardesDemo;

// When the next automatic backup falls due: an interval after the last one, or after ADepuis
// (the start, or the last failure) when the last one is older or none was made. AIntervalleImpose
// (days), when not 0, replaces the settings' interval.
TDateTime ProchaineSauvegardeAutomatique(const TParametresSauvegardesDemo& AParametres, TDateTime ADepuis, TDateTime AIntervalleImpose);

class TPlanificationServeurDemo
{
public:
  // APeriodeMs 0: the settings' own intervals.
  TPlanificationServeurDemo(TServeurDemo& AServeur, int32_t APeriodeMs);
  ~TPlanificationServeurDemo();
  TPlanificationServeurDemo(const TPlanificationServeurDemo&) = delete;
  TPlanificationServeurDemo& operator=(const TPlanificationServeurDemo&) = delete;

  // One look at the clock: runs what fell due.
  void Executer(TDateTime AMaintenant);

  class TService;

private:
  TServeurDemo& FServeur;
  TDateTime FPeriode;
  TDateTime FDepuisSauvegarde;
  TDateTime FProchainArchivageCourt;
  TDateTime FPasAvantArchivage = 0;
  int64_t FDernierPassage = 0;
  IPtr<TService> FService;
};
