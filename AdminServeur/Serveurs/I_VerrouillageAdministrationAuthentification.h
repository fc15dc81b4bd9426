#pragma once
// The console lock: while locked, nothing protected of the shown server can be seen or changed
// until the user logs in again. The application frame implements it and registers it in the
// extension registry; the managed servers lock through it.

#include "Plateforme/Systeme/Interface.h"

class TGestionServeurAdministre;

struct IVerrouillageAdministrationAuthentification : IInterface
{
  VN_IID(IVerrouillageAdministrationAuthentification, "{ED6DA37E-BD81-47EE-B6EA-833088D40D59}");
  virtual bool GetVerrouille() = 0;
  // Only a change acts: it applies the lock to the current entity, starts or stops the
  // inactivity watch and notifies.
  virtual void SetEtatVerrouillage(bool AVerrouille) = 0;
  // Applies the state whether it changed or not.
  virtual void AppliquerEtatVerrouillage(bool AVerrouille) = 0;
  // False suspends the watch of user inactivity, true resumes it.
  virtual void SurveillerInactivite(bool AReprendre) = 0;
};

// The lock of one server, supported by the console lock: sets that server's locked flag and
// notifies the change.
struct IVerrouillageAdminAS : IInterface
{
  VN_IID(IVerrouillageAdminAS, "{A6C7C864-9D78-4339-A15F-3A4C9AC5E2A2}");
  virtual void VerrouillerServeur(TGestionServeurAdministre* AServeur, bool AVerrouille) = 0;
};
