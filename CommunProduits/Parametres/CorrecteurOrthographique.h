#pragma once
// The start-up probe of the platform's spell checker. The data-entry subsystem, above this one,
// registers the spell-checker registry at its start-up; the probe asks it, once the application
// has started, whether the checker's factory can be created, and records the answer in the
// platform capabilities (SpellCheckerFactoryNonRecense, SpellCheckerFactoryErreurCOM), which the
// graphic application level reads to choose between the real checker and the stub. Without a
// registry the checker counts as missing.
//
//   GInscription = std::make_unique<TInscriptionService<IRecensementCorrecteurs>>(Creer<TRecensementHunspell>());

#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

struct IRecensementCorrecteurs : IInterface
{
  VN_IID(IRecensementCorrecteurs, "{9667E7C3-DEA9-486D-A187-9716177E833C}");
  // Creates the platform checker's factory and releases it at once; raises when it cannot.
  virtual void VerifierFabrique() = 0;
};

// The probe, run by the start-up hook. Never raises: a failure becomes the two flags.
void VerifierFabriqueCorrecteur();
// Module start-up: chains the probe into the application's start-up hook.
void ChainerVerificationFabriqueCorrecteur();
