#pragma once
// Scheduled tasks: main-thread work run at a start date-time and then every period, or once.
// A task is driven either by a timer of its own or by the shared scheduler, an application
// service that asks each registered task at each invocation of its trigger whether it is due.
//
//   class TPurgeSessions : public TTachePlanifiee {
//   public:
//     TPurgeSessions() : TTachePlanifiee(true, true, dsiBouclePrincApp) {}
//   protected:
//     void Executer() override { Purger(); }
//   };
//   IPtr<ITachePlanifiee> LTache(Creer<TPurgeSessions>());
//   LTache->SetPeriode(30.0 / 86400);      // 30 seconds
//   LTache->SetDebut(MaintenantLocal());
//   LTache->SetActive(true);
//
// Dates are local date-times (days since 1899-12-30), durations are days. Main thread only.
// A task that missed runs (the main thread was blocked) runs once, then at the first step of
// its period after that moment.

#include <memory>
#include <vector>

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Serialisation/MinuteriesBouclePrincipale.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"

struct ITachePlanifieeMin : IInterface
{
  VN_IID(ITachePlanifieeMin, "{A2E56D21-0192-4793-B357-58230ADDFFC4}");
  // Runs the task when it is due.
  virtual void ExecuterSiEchue() = 0;
};

struct ITachePlanifiee : ITachePlanifieeMin
{
  VN_IID(ITachePlanifiee, "{F1DF3CB4-DF40-464E-8101-F9A0A39EEBBA}");
  virtual double GetDebut() = 0;
  virtual void SetDebut(double ADebut) = 0;
  virtual bool GetActive() = 0;
  virtual void SetActive(bool AActive) = 0;
  virtual bool GetLancementImmediat() = 0;
  virtual void SetLancementImmediat(bool ALancementImmediat) = 0;
  virtual bool GetExecutionUnique() = 0;
  virtual void SetExecutionUnique(bool AExecutionUnique) = 0;
  virtual double GetPeriode() = 0;
  virtual void SetPeriode(double APeriode) = 0;
  virtual void Executer() = 0;
};

class TDelegueTachePlanifieeMin;

class TTachePlanifiee : public TObjetInterfacable, public ITachePlanifiee
{
  VN_CLASSE(TTachePlanifiee, TObjetInterfacable, ITachePlanifiee, ITachePlanifieeMin)
public:
  // AServicePartage: the shared scheduler of ADeclenchement rather than a timer of its own.
  // ALiberationAuto: freed with its last reference (else owned).
  TTachePlanifiee(bool AServicePartage, bool ALiberationAuto, TypeDeclenchementServiceVarne ADeclenchement);
  ~TTachePlanifiee() override;

  void ExecuterSiEchue() override;
  double GetDebut() override { return FDebut; }
  // Also the next run; a running timer keeps its course until its next programming.
  void SetDebut(double ADebut) override;
  bool GetActive() override { return FActive; }
  void SetActive(bool AActive) override;
  bool GetLancementImmediat() override { return FLancementImmediat; }
  // Runs the task once, at its next check.
  void SetLancementImmediat(bool ALancementImmediat) override;
  bool GetExecutionUnique() override { return FExecutionUnique; }
  void SetExecutionUnique(bool AExecutionUnique) override;
  double GetPeriode() override { return FPeriode; }
  void SetPeriode(double APeriode) override { FPeriode = APeriode; }

  // The own timer, nil in shared mode (tests read its interval).
  const TMinuterieBouclePrincipale* Minuterie() const { return FMinuterie.get(); }

protected:
  // An error of Executer (of the base exception class) comes here and goes no further.
  virtual void SurErreur(const Exception& AException) {}

private:
  void ProgrammerMinuterie();
  void SurMinuterie();

  TypeDeclenchementServiceVarne FDeclenchement;
  IPtr<ITachePlanifieeMin> FDelegue;  // registered with the shared scheduler
  double FDebut = 0;
  double FProchaineExecution = 0;
  bool FActive = false;
  bool FLancementImmediat = false;
  bool FExecutionUnique = false;
  double FPeriode = 0;
  std::unique_ptr<TMinuterieBouclePrincipale> FMinuterie;
  bool FServicePartage;
};

// What the shared scheduler holds of a task: a weak reference, so that a registered task is
// not kept alive by the scheduler.
class TDelegueTachePlanifieeMin : public TObjetInterfacable, public ITachePlanifieeMin
{
  VN_CLASSE(TDelegueTachePlanifieeMin, TObjetInterfacable, ITachePlanifieeMin)
public:
  explicit TDelegueTachePlanifieeMin(ITachePlanifieeMin* ATache) : FTache(ATache) {}
  void ExecuterSiEchue() override { FTache->ExecuterSiEchue(); }

private:
  ITachePlanifieeMin* FTache;  // weak: the task unregisters this delegate when it goes
};

struct IServiceTachesPlanifiees : IServiceVarne
{
  VN_IID(IServiceTachesPlanifiees, "{B3FFF876-E5D9-4C67-AA59-A0776049C605}");
  virtual void Ajouter(const IPtr<ITachePlanifieeMin>& ATache) = 0;
  virtual void Enlever(const IPtr<ITachePlanifieeMin>& ATache) = 0;
};

class TServiceTachesPlanifiees : public TServiceVarneNonReentrant, public IServiceTachesPlanifiees
{
  VN_CLASSE(TServiceTachesPlanifiees, TServiceVarneNonReentrant, TVia<IServiceVarne, IServiceTachesPlanifiees>, IServiceTachesPlanifiees)
public:
  bool GetActif() override { return TServiceVarneNonReentrant::GetActif(); }
  void SetActif(bool AActif) override { TServiceVarneNonReentrant::SetActif(AActif); }
  bool Entrer() override { return TServiceVarneNonReentrant::Entrer(); }
  void Sortir() override { TServiceVarneNonReentrant::Sortir(); }
  // Asks every task whether it is due; never keeps the loop awake by itself.
  [[nodiscard]] bool Executer() override;
  void Ajouter(const IPtr<ITachePlanifieeMin>& ATache) override { FTaches.push_back(ATache); }
  void Enlever(const IPtr<ITachePlanifieeMin>& ATache) override;

private:
  std::vector<IPtr<ITachePlanifieeMin>> FTaches;
};

// One scheduler service per trigger, registered with the application services.
class TServicesTachesPlanifiees
{
public:
  TServicesTachesPlanifiees();
  ~TServicesTachesPlanifiees();
  IPtr<IServiceTachesPlanifiees> FServices[2];
};

class TSingletonTachesPlanifiees : public TClasseFinalisable
{
  VN_CLASSE(TSingletonTachesPlanifiees, TClasseFinalisable)
public:
  static void Ajouter(const IPtr<ITachePlanifieeMin>& ATache, TypeDeclenchementServiceVarne ADeclenchement);
  static void Enlever(const IPtr<ITachePlanifieeMin>& ATache, TypeDeclenchementServiceVarne ADeclenchement);
  static void Finaliser();
};
