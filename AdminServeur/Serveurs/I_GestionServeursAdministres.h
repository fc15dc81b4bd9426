#pragma once
// The console's one registry of managed servers, registered in the application's extension
// registry under this interface: the server bar, the pages, the console lock and the deferred
// jobs of a server reach the servers through it. Main thread only.
//
//   IPtr<IGestionServeursAdministres> LServeurs = TSingletonDictionnaireExtensions::Get<IGestionServeursAdministres>(true);
//   if (TGestionServeurAdministre* LServeur = LServeurs->GetServeur(LIdentifiant))
//     LServeurs->SupprimerServeur(LServeur, true);

#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Serialisation/InvocateurMultiple.h"
#include "Plateforme/Systeme/Interface.h"

class TGestionServeurAdministreSignale;
class TEntiteAdministrable;

struct IGestionServeursAdministres : IInterface
{
  VN_IID(IGestionServeursAdministres, "{1E412EBD-736D-4C8E-AC91-E9BFB625DFD4}");
  // The invoker of IAbonneGestionServeursAdministres: callers subscribe and unsubscribe through it.
  virtual IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() = 0;
  virtual std::vector<TGestionServeurAdministreSignale*> GetServeurs() = 0;
  virtual bool ServeurExiste(const std::string& AIdentifiant) = 0;
  // Nil when the key is absent (keys are compared exactly).
  virtual TGestionServeurAdministre* GetServeur(const std::string& AIdentifiant) = 0;
  // Keeps the entity (owned from now on) and loads the servers.
  virtual void Initialiser(TEntiteAdministrable* AEntite) = 0;
  // Removes the server (asking the user first when ADemanderConfirmation).
  virtual void SupprimerServeur(TGestionServeurAdministre* AGestion, bool ADemanderConfirmation) = 0;
  virtual bool AjoutServeurPossible() = 0;
  // Installs and starts a local server, then waits for it to announce itself; an empty GUID
  // means a new one.
  virtual void AjouterServeur(const std::string& AGUID) = 0;
  virtual std::string GetTitreMenuAjoutServeur() = 0;
  // Empty when no executable is compatible.
  virtual std::string GetCheminExecutableCompatible() = 0;
  // All fields false for an unknown key.
  virtual TypeEtatServeurAdministre GetEtatServeur(const std::string& AIdentifiant) = 0;
  // Nil before Initialiser and after Finaliser.
  virtual TEntiteAdministrable* GetEntiteInstanciateurServeurs() = 0;
  virtual void Finaliser() = 0;
};
