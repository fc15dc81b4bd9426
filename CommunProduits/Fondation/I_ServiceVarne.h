#pragma once
// Application services: objects that do their background work on the main thread in small
// steps, run by the application-services loop at idle time (dsiIdle) or while the main loop is
// about to block (dsiBouclePrincApp), and the condition that ends a wait.
//
// The services loop registers its registry at start-up (TInscriptionService<IRecensementServicesVarne>),
// so that the services of this layer can register themselves without reaching up to it.

#include <cstdint>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

VN_ENUMERATION(TypeDeclenchementServiceVarne, dsiBouclePrincApp, dsiIdle);

VN_ENUMERATION(TypePrioriteServiceVarne, psiEnPremier, psiIndifferent, psiEnDernier);

struct IServiceVarne : IInterface
{
  VN_IID(IServiceVarne, "{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  // One step of work: true when nothing is left to do for now.
  [[nodiscard]] virtual bool Executer() = 0;
  // Re-entry guard: true (and marked as executing) when the service was not executing.
  virtual bool Entrer() = 0;
  virtual void Sortir() = 0;
};

struct IConditionFinDAttente : IInterface
{
  VN_IID(IConditionFinDAttente, "{3A396640-40FE-44EA-BF9E-1BBC07562A9B}");
  // AArretApplication: end the wait at once, the application stops. AAvantBlocage: the caller
  // is about to block, pending work may be done first.
  virtual bool EstFinie(bool AArretApplication, bool AAvantBlocage) = 0;
};

// The registry of application services as the services of this layer see it.
struct IRecensementServicesVarne : IInterface
{
  VN_IID(IRecensementServicesVarne, "{3B0669CF-D281-46BF-B8B0-1D8CA5C97E52}");
  // True when the service was not registered before.
  virtual bool Ajouter(const IPtr<IServiceVarne>& AService, TypeDeclenchementServiceVarne ADeclenchement,
                       TypePrioriteServiceVarne APriorite, bool AActiverService) = 0;
  // True when the service was found.
  virtual bool Enlever(const IPtr<IServiceVarne>& AService) = 0;
};

// The registered registry; raises an internal error when the services loop has not registered it.
IPtr<IRecensementServicesVarne> RecensementServicesVarne();
