#pragma once
// The console lock: while locked, nothing protected of the shown server can be seen or changed
// until the user logs in again. The application frame implements it and registers it in the
// extension registry; the managed servers lock through it.
//
//   LVerrouillage->GetAbonnes().Ajouter(TEvenementNotificationChangementVerrouillageIU(this, &TFiche::SurVerrouillage));

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Interface.h"

class TEntiteAdministrable;
class TVnFlatBoutonImage;

// Told the new locked state after every change.
using TEvenementNotificationChangementVerrouillageIU = TDelegue<void(bool)>;

// The subscribers of the lock changes. A subscriber removed while they are told is not called.
class TAbonnesChangementVerrouillage
{
public:
  void Ajouter(const TEvenementNotificationChangementVerrouillageIU& AAbonne)
  {
    if (std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) == FAbonnes.end())
      FAbonnes.push_back(AAbonne);
  }
  void Retirer(const TEvenementNotificationChangementVerrouillageIU& AAbonne) { std::erase(FAbonnes, AAbonne); }
  void Notifier(bool AVerrouille)
  {
    const std::vector<TEvenementNotificationChangementVerrouillageIU> LInstantane = FAbonnes;
    for (const TEvenementNotificationChangementVerrouillageIU& LAbonne : LInstantane)
      if (std::find(FAbonnes.begin(), FAbonnes.end(), LAbonne) != FAbonnes.end())
        LAbonne(AVerrouille);
  }
  size_t Nombre() const { return FAbonnes.size(); }

private:
  std::vector<TEvenementNotificationChangementVerrouillageIU> FAbonnes;
};

struct IVerrouillageAdministrationAuthentification : IInterface
{
  VN_IID(IVerrouillageAdministrationAuthentification, "{93865882-AA0F-4021-8D62-758556098E53}");
  virtual bool GetVerrouille() = 0;
  // Only a change acts: ChangerVerrouillage.
  virtual void SetVerrouille(bool AVerrouille) = 0;
  // The automatic lock: every entity locked, the watch stopped, the subscribers told.
  virtual void Verrouiller() = 0;
  // Applies the state to the current entity whether it changed or not, starts or stops the
  // inactivity watch and tells the subscribers (also when applying it raised).
  virtual void ChangerVerrouillage(bool AVerrouille) = 0;
  // In seconds.
  virtual int32_t GetDelaiVerrouillage() = 0;
  virtual void SetDelaiVerrouillage(int32_t ASecondes) = 0;
  // False suspends the watch of user inactivity, true resumes it.
  virtual void ActiverSurveillance(bool AActive) = 0;
  virtual TDateTime GetMomentVerrouillage() = 0;
  virtual void InitialiserBouton(TVnFlatBoutonImage* ABouton) = 0;
  // Down while unlocked, up while locked.
  virtual void ActualiserBouton(TVnFlatBoutonImage* ABouton) = 0;
  virtual TAbonnesChangementVerrouillage& GetAbonnes() = 0;
};

// The lock of one entity, supported by the console lock: sets that entity's locked flag and
// notifies the change; the inactivity watch is not touched.
struct IVerrouillageAdminAS : IInterface
{
  VN_IID(IVerrouillageAdminAS, "{B3D1402D-C9BE-4E7F-8A4A-C35CD952F8C2}");
  virtual void VerrouillerServeur(TEntiteAdministrable* AEntite, bool AVerrouille) = 0;
};
