#pragma once
// What every server of the product family shows and does beyond the signalled managed server:
// the put-into-service command and its captions, the captions of the Windows-service command.
// The family's server class gathers them with its adapters and page table; they stand here on
// their own, over the server and its publication adapter, so that the command behaves the same
// wherever it is shown.
//
//   LAction->OnUpdate: ActualiserActionMiseEnService(*LAction, LServeur->GetEtatMiseEnService());
//   LAction->OnExecute: BasculerMiseEnService(*LServeur);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"
#include "Plateforme/Vcl/ActnList.h"

VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_MettreEnService, "Mettre en service");
VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_ArreterMiseEnService, "Arrêter la mise en service");
VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_InstallerServiceWindows, "Installer le service Windows du serveur");
VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_DemarrerServiceWindows, "Démarrer le service Windows du serveur");
VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_ArreterServiceWindows, "Arrêter le service Windows du serveur");
VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_ExplicationUtilisateurConnecte,
                  "Pour changer de port d'écoute, le Serveur doit se désactiver puis se réactiver sur le nouveau port.");

// Enabled only with a loaded database and an active communication; its caption says what a
// click would do.
void ActualiserActionMiseEnService(TAction& AAction, const TypeEtatMiseEnService& AEtat);
// Stops the put-into-service when the server publishes, else puts it into service, once the
// user has unlocked the server; nothing without a publication adapter.
void BasculerMiseEnService(TGestionServeurAdministre& AServeur);
// 0 install, 1 start, 2 stop; empty for any other kind.
std::string LibelleActionServiceWindowsServeurHalvec(uint8_t AGenre);

// The put-into-service state of a family server from its adapters: the communication adapter's
// TCP activity and the publication adapter's flag; whether a database is loaded belongs to the
// database adapter, which the caller asks.
TypeEtatMiseEnService EtatMiseEnServiceServeurHalvec(TGestionServeurAdministre& AServeur, bool ABaseChargee);

// The "Mettre en service" command of one server: polled by the action updates, toggling on
// execution. Owned by the server's class; AEtat gives the current state.
class TActionMiseEnServiceServeurHalvec : public TAction
{
  VN_CLASSE(TActionMiseEnServiceServeurHalvec, TAction)
public:
  TActionMiseEnServiceServeurHalvec(TGestionServeurAdministre* AServeur, std::function<TypeEtatMiseEnService()> AEtat);

private:
  void SurUpdate(TObject* ASender);
  void SurExecute(TObject* ASender);

  TGestionServeurAdministre* FServeur;  // weak: the server owns the action
  std::function<TypeEtatMiseEnService()> FEtat;
};

// The family's option sets of a server, in the order the dynamic options editor shows them;
// the caller owns them.
std::vector<TOptionsWrapper*> CreerOptionsWrappersServeurHalvec();

// The family's whos and session fillers, in the order the sessions manager consults them: the
// real administrators' before the first connection's.
void InitialiserGestionSessionsServeurHalvec(IGestionSessionsUtilisateurs& ASessions);
