/*
 * Runs main-thread tasks when their moment has come, whichever of two drivers asks. A task with
 * its own timer is checked by SurMinuterie, which then programs the next firing; a shared one is
 * checked through its delegate by the service of its trigger, held in GServicesTaches from the
 * first registration until Finaliser. Both paths end in ExecuterSiEchue, which decides whether the
 * task is due and computes its next run, so a timer firing too early costs only a check.
 */
#include "CommunProduits/Serialisation/TachesPlanifiees.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

namespace
{
constexpr double UneSeconde = 1.0 / 86400;
constexpr double MsParJour = 86400000.0;
// A task falls due a little after its moment, so that a check made just on it (a timer that
// fired a hair early) does not run it twice.
constexpr double ToleranceEcheance = 1e-6;
constexpr int64_t MargeMaxMs = 60000;

TServicesTachesPlanifiees* GServicesTaches = nullptr;

// The number of periods to add to ADepuis to pass AMaintenant.
double PeriodesPassees(double AMaintenant, double ADepuis, double APeriode) { return std::trunc((AMaintenant - ADepuis) / APeriode + 1); }

int64_t EnMillisecondes(double ADuree) { return static_cast<int64_t>(std::floor(ADuree * MsParJour + 0.5)); }
}  // namespace

TTachePlanifiee::TTachePlanifiee(bool AServicePartage, bool ALiberationAuto, TypeDeclenchementServiceVarne ADeclenchement)
    : TObjetInterfacable(ALiberationAuto), FDeclenchement(ADeclenchement), FServicePartage(AServicePartage)
{
  if (FServicePartage) {
    FDelegue = IPtr<ITachePlanifieeMin>(Creer<TDelegueTachePlanifieeMin>(static_cast<ITachePlanifieeMin*>(this)));
    TSingletonTachesPlanifiees::Ajouter(FDelegue, FDeclenchement);
  } else {
    FMinuterie = std::make_unique<TMinuterieBouclePrincipale>([this] { SurMinuterie(); });
  }
}

TTachePlanifiee::~TTachePlanifiee()
{
  if (FDelegue)
    TSingletonTachesPlanifiees::Enlever(FDelegue, FDeclenchement);
}

void TTachePlanifiee::SurMinuterie()
{
  ExecuterSiEchue();
  ProgrammerMinuterie();
}

void TTachePlanifiee::ExecuterSiEchue()
{
  if (!FActive)
    return;
  const double LMaintenant = MaintenantLocal();
  FProchaineExecution = std::max(FProchaineExecution, FDebut);
  // Due only when more than 0.0864 s (1e-6 day) past the moment; written as a negation so that a
  // NaN date counts as not due.
  if (!(LMaintenant - FProchaineExecution > ToleranceEcheance))
    return;
  // The task's work may drop the last outside reference to it.
  IPtr<ITachePlanifiee> LGarde;
  // With no counted reference, the guard's own release would bring the count back to zero, so such
  // a task goes without one.
  if (CompteurReferences() > 0)
    LGarde = IPtr<ITachePlanifiee>(this);
  try {
    Executer();
  } catch (const Exception& E) {
    SurErreur(E);
  }
  if (FPeriode == 0) {
    SetActive(false);
    return;
  }
  // Steps from the planned moment, not from now, to keep the phase: due at 10.0 with a period of
  // 0.25 and checked at 10.6, trunc(2.4 + 1) = 3 periods give 10.75, and the runs of 10.25 and
  // 10.5 are dropped.
  FProchaineExecution += PeriodesPassees(LMaintenant, FProchaineExecution, FPeriode) * FPeriode;
}

void TTachePlanifiee::ProgrammerMinuterie()
{
  if (FServicePartage || !FActive || !(FDebut > 0))
    return;
  double LDelai = UneSeconde;
  // Only a periodic task sleeps until its next step, counted from FDebut; a one-time task is
  // checked about every second (1000 ms + 50 of margin) until due.
  if (FPeriode != 0 && FProchaineExecution != 0) {
    const double LMaintenant = MaintenantLocal();
    double LMoment = FDebut;
    if (LMaintenant > LMoment)
      LMoment += PeriodesPassees(LMaintenant, LMoment, FPeriode) * FPeriode;
    LDelai = LMoment - LMaintenant;
    if (LDelai == 0)
      LDelai = UneSeconde;
  }
  const int64_t LDelaiMs = EnMillisecondes(LDelai);
  // The margin of 5 % makes the timer fire after the moment rather than just before: 30 s gives
  // 31500 ms, and from 20 minutes on it stays at 60 s.
  const int64_t LMargeMs = std::min<int64_t>(MargeMaxMs, (LDelaiMs / 100) * 5);
  FMinuterie->SetActive(false);
  // A delay beyond 32 bits of milliseconds (about 49.7 days) is cut; the early firing finds
  // nothing due and programs the timer again.
  FMinuterie->SetIntervalle(static_cast<uint32_t>(std::clamp<int64_t>(LDelaiMs + LMargeMs, 1, UINT32_MAX)));
  FMinuterie->SetActive(true);
}

void TTachePlanifiee::SetDebut(double ADebut)
{
  FDebut = ADebut;
  FProchaineExecution = ADebut;
}

void TTachePlanifiee::SetActive(bool AActive)
{
  FActive = AActive;
  if (FActive)
    ProgrammerMinuterie();
  else if (FMinuterie)
    FMinuterie->SetActive(false);
}

void TTachePlanifiee::SetExecutionUnique(bool AExecutionUnique)
{
  // Clearing the flag does not bring back the period that setting it erased.
  FExecutionUnique = AExecutionUnique;
  if (!AExecutionUnique)
    return;
  FPeriode = 0;
  SetActive(true);
}

void TTachePlanifiee::SetLancementImmediat(bool ALancementImmediat)
{
  FLancementImmediat = ALancementImmediat;
  if (!ALancementImmediat)
    return;
  SetActive(true);
  SetExecutionUnique(true);
  SetDebut(MaintenantLocal());
  // A task that had no start yet found nothing to program above: programmed now it has one.
  ProgrammerMinuterie();
}

bool TServiceTachesPlanifiees::Executer()
{
  if (FTaches.empty())
    return true;
  // A task's work may add or remove tasks, which would invalidate a loop over FTaches; a task
  // added meanwhile waits for the next invocation.
  const std::vector<IPtr<ITachePlanifieeMin>> LTaches = FTaches;
  for (const IPtr<ITachePlanifieeMin>& LTache : LTaches) {
    try {
      LTache->ExecuterSiEchue();
    } catch (...) {
      // One task's failure never stops the others.
    }
  }
  return true;
}

void TServiceTachesPlanifiees::Enlever(const IPtr<ITachePlanifieeMin>& ATache)
{
  auto It = std::find(FTaches.begin(), FTaches.end(), ATache);
  if (It != FTaches.end())
    FTaches.erase(It);
}

TServicesTachesPlanifiees::TServicesTachesPlanifiees()
{
  for (TypeDeclenchementServiceVarne LDeclenchement : {dsiBouclePrincApp, dsiIdle}) {
    FServices[LDeclenchement] = IPtr<IServiceTachesPlanifiees>(Creer<TServiceTachesPlanifiees>());
    TServicesApplication::Ajouter(IPtr<IServiceVarne>(FServices[LDeclenchement]), LDeclenchement, psiIndifferent, true);
  }
}

TServicesTachesPlanifiees::~TServicesTachesPlanifiees()
{
  for (const IPtr<IServiceTachesPlanifiees>& LService : FServices)
    if (LService)
      TServicesApplication::Enlever(IPtr<IServiceVarne>(LService));
}

void TSingletonTachesPlanifiees::Ajouter(const IPtr<ITachePlanifieeMin>& ATache, TypeDeclenchementServiceVarne ADeclenchement)
{
  if (!GServicesTaches) {
    GServicesTaches = new TServicesTachesPlanifiees();
    EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
  }
  GServicesTaches->FServices[ADeclenchement]->Ajouter(ATache);
}

void TSingletonTachesPlanifiees::Enlever(const IPtr<ITachePlanifieeMin>& ATache, TypeDeclenchementServiceVarne ADeclenchement)
{
  if (GServicesTaches)
    GServicesTaches->FServices[ADeclenchement]->Enlever(ATache);
}

void TSingletonTachesPlanifiees::Finaliser()
{
  TServicesTachesPlanifiees* LServices = GServicesTaches;
  // Cleared before the deletion, so that a task going away during it or later finds no services
  // and Enlever does nothing.
  GServicesTaches = nullptr;
  delete LServices;
}
