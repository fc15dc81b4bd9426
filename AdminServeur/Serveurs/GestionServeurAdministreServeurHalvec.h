#pragma once
// What every server of the product family has beyond the signalled managed server: its
// per-server adapters, the "Mettre en service" command, its page table, its session fillers,
// the put-into-service bytes of its state, the captions of its Windows-service command and its
// dynamic options. The product's class (TGestionServeurAdministreServeurBrevane) fills what
// belongs to the product.
//
//   IPtr<TGestionServeurAdministreSignale> LServeur(Creer<TGestionServeurAdministreServeurBrevane>(
//     LFabrique, LGUID, LVerrouillage, LTraitements, LApplication, LClientMaj, LSessionsHttp, LAttente,
//     LDescripteur, LMonsieurFiche, LCacheImages));
//   LServeur->Get_<TGestionASPublicationData>();   // the adapters are registered in the entity
//
// The put-into-service command stands on its own too, over any managed server and its
// publication adapter:
//
//   LAction->OnUpdate: ActualiserActionMiseEnService(*LAction, LServeur->GetEtatMiseEnService());
//   LAction->OnExecute: BasculerMiseEnService(*LServeur);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionCreationSessionUtilisateur.h"
#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "AdminServeur/Serveurs/I_ConstructeurPagesServeurAdministre.h"
#include "AdminServeur/Serveurs/I_FournisseurInfosFichier.h"
#include "AdminServeur/Serveurs/I_FournisseurInformationDelegation.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Vcl/ActnList.h"

VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_MettreEnService, "Mettre en service");
VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_ArreterMiseEnService, "Arrêter la mise en service");
VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_InstallerServiceWindows, "Installer le service Windows du serveur");
VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_DemarrerServiceWindows, "Démarrer le service Windows du serveur");
VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_ArreterServiceWindows, "Arrêter le service Windows du serveur");
VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_ExplicationUtilisateurConnecte,
                  "Pour changer de port d'écoute, le Serveur doit se désactiver puis se réactiver sur le nouveau port.");
VN_RESOURCESTRING(GestionServeurAdministreServeurHalvec_RS_AffSauvegardesArchivages, "Sauvegardes et archives");

// The captions of the main window's pages that the page table names. They live here, below the
// main window, because the servers describe their tabs; the page engine uses them from here.
VN_RESOURCESTRING(Const_AffichageAdministration_RS_AffUtilisateurConnectes, "Utilisateurs connectés");
VN_RESOURCESTRING(Const_AffichageAdministration_RS_AffParametresConnexion, "Paramètres de publication");
VN_RESOURCESTRING(Const_AffichageAdministration_RS_AffDeleguerAuthentification, "Déléguer l'authentification");
VN_RESOURCESTRING(Const_AffichageAdministration_RS_AffParametresSecurite, "Paramètres de sécurité");
VN_RESOURCESTRING(Const_AffichageAdministration_RS_AffConfigEmailServeur, "Paramètres d'envoi des e-mails");
VN_RESOURCESTRING(Const_AffichageAdministration_RS_AffMiseAJour, "Mise à jour automatique");
VN_RESOURCESTRING(Const_AffichageAdministration_RS_AffJournal, "Journal des opérations");
VN_RESOURCESTRING(Const_AffichageAdministration_RS_AffAdminDistance, "Administration à distance");

// The form of the security page, and the journal that the journal page shows.
inline constexpr const char* IdFicheParametresSecurite = "MFicheParametresSecurite";
inline constexpr int32_t NumeroJournalPageServeurHalvec = 2;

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

class TGestionServeurAdministreServeurHalvec : public TGestionServeurAdministreSignale
{
  VN_CLASSE(TGestionServeurAdministreServeurHalvec, TGestionServeurAdministreSignale)
public:
  // AGUID: the server's context name, empty for a remote server. AMonsieurFiche: the console's
  // form manager, handed unchanged to the pages and the delegation providers.
  TGestionServeurAdministreServeurHalvec(const IPtr<IFabriqueConnecteursServicesCommunication>& AFabrique, const std::string& AGUID,
                                         const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage,
                                         const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes,
                                         const IPtr<IInformationApplication>& AApplicationAdministration,
                                         const IPtr<IClientSvcMajSecondaire>& AClientMajSecondaire,
                                         const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente,
                                         const IPtr<IRefJsonObject>& ADescripteurIdentite, const IPtr<IInterface>& AMonsieurFiche,
                                         const IPtr<IGestionCacheImages>& ACacheImages);
  ~TGestionServeurAdministreServeurHalvec() override;

  IPtr<ISessionsClientsHttp> GetSessionsHttp() const { return FSessionsHttp; }
  IPtr<IInterface> GetMonsieurFiche() const { return FMonsieurFiche; }
  IPtr<IGestionCacheImages> GetCacheImages() const { return FCacheImages; }
  // The mirror of the console's session on the server (its login subscriber).
  IPtr<TGestionCreationSessionUtilisateur> GetCreationSession() const { return FCreationSession; }
  // The "Mettre en service" / "Arrêter la mise en service" command.
  TAction* GetActionMiseEnService() const { return FActionMiseEnService; }

  // The page table, built by the page engine registered in the extension registry; nil when
  // none is registered.
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override;
  TGestionOptionsDynamiques* CreerGestionOptionsDynamiques() override;
  void InitialiserGestionSessions() override;
  void ActionServeurUpdate(TObject*) override {}
  void ActionServeurExecute(TObject*) override {}
  TypeEtatMiseEnService GetEtatMiseEnService() override;
  std::string GetLibelleActionServiceWindows(uint8_t AGenre) override { return LibelleActionServiceWindowsServeurHalvec(AGenre); }

  virtual IPtr<IFournisseurInfosFichier> CreerFournisseurInfosFichier() = 0;
  // Option words handed unchanged to the backup and archive page and to the security page.
  virtual int32_t GetOptionsPageSauvegarde() = 0;
  virtual int32_t GetOptionsPageSecurite() = 0;
  // The option sets of the dynamic options editor; the caller owns them.
  virtual std::vector<TOptionsWrapper*> GetOptionsWrappers() { return CreerOptionsWrappersServeurHalvec(); }
  // The page of the delegation tab and its arguments.
  virtual TypeInstanciateurPageServeurAdministre CreerInstanciateurFrameDelegation() = 0;
  // The maker of the information providers of a protocol's delegations; nil: the protocol's
  // configurations are not listed.
  virtual IPtr<IInstanciateurFournisseurInformationDelegation>
  GetInstanciateurFournisseurInformation(TypeDelegationAuthentification AProtocole)
  {
    return nullptr;
  }

  void AfterConstruction() override;

private:
  // The rows of the page table, in order; the last one for a local server only.
  std::vector<TypeLignePageServeurAdministre> LignesPages();

  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IInterface> FMonsieurFiche;
  IPtr<IGestionCacheImages> FCacheImages;
  TActionMiseEnServiceServeurHalvec* FActionMiseEnService = nullptr;  // owned
  IPtr<TGestionCreationSessionUtilisateur> FCreationSession;
};
