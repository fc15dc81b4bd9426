#pragma once
// The process-wide registry of application services and the loop that runs them. Background
// work of the main thread is done in small steps between window messages: each object that has
// some registers an IServiceVarne under a trigger and a priority, and the loops call Invoquer
// for the trigger they stand for (the main loop's idle step for dsiBouclePrincApp, the idle
// event or the console wait for dsiIdle).
//
//   class TVidangeEvenements : public TServiceVarneNonReentrant {
//   public:
//     bool Executer() override { return FPile.Vider(10); }   // false: more to do soon
//   };
//   IPtr<IServiceVarne> LService(Creer<TVidangeEvenements>());
//   TServicesApplication::Ajouter(LService, dsiIdle, psiIndifferent, true);
//   ...
//   TServicesApplication::Enlever(LService);
//
// Main thread only: the registry has no lock. Every service is guarded against re-entry,
// because the blocking waits run idle steps while a service may be waiting further up.

#include <cstdint>

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/I_ServiceVarne.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

// Set by the graphical application once its message loop and its wait service are installed,
// cleared when its loop has ended. While false, dsiBouclePrincApp stands for dsiIdle.
extern bool BouclePrincipaleDisponible;

class TServicesApplication : public TClasseFinalisable
{
  VN_CLASSE(TServicesApplication, TClasseFinalisable)
public:
  // Registers the service in the list of (trigger, priority), removing it from any other list
  // first. True when it was not registered before. Raises "Arrêt de l'application en cours..."
  // when the trigger is stopping.
  static bool Ajouter(const IPtr<IServiceVarne>& AServiceVarne, TypeDeclenchementServiceVarne ADeclenchement,
                      TypePrioriteServiceVarne APriorite, bool AActiverService);
  // Removes the service from every list; true when it was found.
  static bool Enlever(const IPtr<IServiceVarne>& AServiceVarne);
  // Runs the active services of the trigger, by priority, each in registration order; true
  // when every service that ran has nothing left to do.
  static bool Invoquer(TypeDeclenchementServiceVarne ADeclenchement);
  // Marks the trigger as stopping for the rest of the process, deactivates and drops its services.
  static void Arreter(TypeDeclenchementServiceVarne ADeclenchement);
  static bool GetArretEnCours(TypeDeclenchementServiceVarne ADeclenchement);

  static void Finaliser();
};

// The base of most services: an active flag and the re-entry counter.
class TServiceVarneNonReentrant : public TObjetInterfacable, public IServiceVarne
{
  VN_CLASSE(TServiceVarneNonReentrant, TObjetInterfacable, IServiceVarne)
public:
  using TObjetInterfacable::TObjetInterfacable;

  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  bool Entrer() override;
  void Sortir() override { --FCompteurEntrees; }
  [[nodiscard]] bool Executer() override = 0;

private:
  bool FActif = false;
  int32_t FCompteurEntrees = 0;
};

// The condition that the main message loop holds for its whole run: before it blocks, it runs
// the main-loop services and blocks only when none of them has work left.
class TConditionAttenteBouclePrincipale : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionAttenteBouclePrincipale, TObjetInterfacable, IConditionFinDAttente)
public:
  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override;
};

IPtr<IConditionFinDAttente> CreerConditionAttenteBouclePrincipale();
