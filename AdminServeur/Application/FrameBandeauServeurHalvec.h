#pragma once
// The banner across the top of the main window while a data server of the product family is
// current: the server's state in large letters with the command that starts it or puts it into
// service, the name of the database it holds with the new, open and reopen buttons, and the
// database-file commands it adds under "Fichier" of the main menu.
//
//   auto* LBandeau = TVnSkinFrame::CreateAvecSkinData<TFrameBandeauServeurDonneesHlv>(LOwner, LSkinData);
//   LBandeau->Initialiser(clWhite, LSessionsHttp, LAttente);
//   LBandeau->LierServeur(LServeur);
//   LBandeau->LierMenuPrincipal(LMenuPrincipal);
//   LBandeau->GetInfosMenus(LMenus);   // handed to the main window, which inserts them
//
// Every database command first asks the server for an authenticated session, then for its
// database adapter; either missing, the command does nothing (the adapter shows its own errors).

#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Application/UtilitairesAffichageAdminServeur.h"
#include "AdminServeur/Serveurs/AbonnesGestionServeurAdministre.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Menus.h"

class TGestionASFichierBase;
class TGestionMenuDernieresBasesOuvertes;
class TGestionMenuConfiguration;
class TGestionServeurAdministre;
class TImageList;
class TVnButton;
class TVnFlatBoutonImage;
class TVnLabel;
class TVnPopupMenu;
class TVnSkinPanel;
struct IAttente;

VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_ProblemePublication, "Problème de publication");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_ServeurEnService, "Serveur en service");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_ServeurArrete, "Serveur arrêté");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_ServeurEteint, "Serveur éteint");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_ServeurInaccessible, "Serveur inaccessible");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_CreerNouvelleBase, "Créer une nouvelle base vide");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_OuvrirUneBase, "Ouvrir une base");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_RouvrirUneBase, "Rouvrir une base");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_OuvrirBase, "Ouvrir une base ...");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_ReouvrirBase, "Rouvrir une base");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_NouvelleBase, "Nouvelle base ...");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_OuvrirBaseExemple, "Ouvrir la base exemple ...");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_FermerBase, "Fermer la base");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_Enregistrer, "Enregistrer");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_EnregistrerSous, "Enregistrer sous ...");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_CreerUneCopieDeLaBase, "Créer une copie de la base ...");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_Compressee, "compressée (*.zip) ...");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_Chiffree_S, "chiffrée (%s) ...");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_DeuxExtensions_SS, "*%s, *%s");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_DechiffrerSeulement, "en la déchiffrant seulement ...");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_RechercherBase, "Rechercher une base ...");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_ExportAutomatise, "Export automatisé ...");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_AProposDe_S, "A propos de %s");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_MenuFichier, "Fichier");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_MenuRecupererArchive, "Récupérer une archive");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_MenuFabriquerArchive, "Fabriquer une archive");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_MenuUtilitaires, "Utilitaires");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_MenuVersSocleENT, "Vers socle ENT");
VN_RESOURCESTRING(FrameBandeauServeurHalvec_RS_RechercherUnFichier, "Rechercher un fichier");

// The extensions of the database file search, in the order the dialog lists them.
inline const std::vector<std::string> CExtensionsRechercheBase{".bvn", ".archs", ".sauvs", ".arch.zip", ".sauv.zip", ".sauv", ".bak"};

// What the banner reads of a server's state: connected, then the three conditions that together
// mean the server is in service.
struct TypeEtatBandeauServeur
{
  bool Connecte = false;
  bool CommunicationActive = false;
  bool BaseChargee = false;
  bool Publie = false;

  bool EnService() const { return CommunicationActive && BaseChargee && Publie; }
  // Opening, creating or recovering a database is allowed on a reachable server out of service.
  bool GestionFichiersPermise() const { return Connecte && !EnService(); }
};

// What later parts of the console register for the family banner; an empty member means not
// offered. "Rechercher une base ..." searches the console's disks for a file to open on the server;
// "Export automatisé ..." opens the settings of the server's automated export to a digital workspace.
struct TypeServicesBandeauServeurHlv
{
  std::function<void(TGestionServeurAdministre& AServeur)> RechercherBase;
  std::function<void(TGestionServeurAdministre& AServeur)> ParametrerExportAuto;
};
void DefinirServicesBandeauServeurHlv(const TypeServicesBandeauServeurHlv& AServices);
const TypeServicesBandeauServeurHlv& ServicesBandeauServeurHlv();

class TFrameBandeauServeurDonneesHlv : public TVnSkinFrame, public IActualisable, public IAbonneGestionServeurAdministre
{
  VN_CLASSE(TFrameBandeauServeurDonneesHlv, TVnSkinFrame, IActualisable, IAbonneGestionServeurAdministre)
public:
  explicit TFrameBandeauServeurDonneesHlv(TComponent* AOwner = nullptr);
  ~TFrameBandeauServeurDonneesHlv() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // The background colour and the services the pages of the banner use.
  void Initialiser(TColor ACouleurFond, const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente);
  // Subscribes to the server, joins its refresh service and binds the action button.
  void LierServeur(TGestionServeurAdministre* AServeur);
  // The recent databases live under the main-menu item of the reopen command, once the banner
  // is parented.
  void LierMenuPrincipal(TMainMenu* AMenuPrincipal);
  TGestionServeurAdministre* GetServeur() const { return FServeur; }
  // Once parented, the reopen item is searched in the main menu.
  void SetParent(TWinControl* AParent) override;

  virtual void DisposerBoutonAction();
  // The six groups of the banner's menus, all under "Fichier".
  virtual void GetInfosMenus(std::vector<TypeInfosMenus>& AMenus);
  // The Configuration menu's "A propos de la base ..." shows the open database's name.
  virtual void ConfigurerMenuConfiguration(TGestionMenuConfiguration* AMenuConfiguration);
  virtual void ActualiserEtat();

  // IActualisable: the state refresh of the server's refresh service.
  void Actualiser() override { ActualiserEtat(); }
  // IAbonneGestionServeurAdministre
  void SurSignalement(const IPtr<IGestionServeurAdministre>& AGestion) override;
  void SurChangementEtat(const IPtr<IGestionServeurAdministre>& AGestion) override;
  void SurModificationLibelles(const IPtr<IGestionServeurAdministre>&) override {}

  TypeEtatBandeauServeur EtatServeur() const;
  // The "A propos de la base ..." update: visible with an open database, its file name in the caption.
  void AProposDeLaBaseUpdate(TObject* ASender);

  TVnSkinPanel* PanelEtat() const { return FPanelEtat; }
  TVnLabel* LabelEtat() const { return FLabelEtat; }
  TVnLabel* LabelEtatEcoute() const { return FLabelEtatEcoute; }
  TVnButton* BtnAction() const { return FBtnAction; }
  TVnSkinPanel* PanelBase() const { return FPanelBase; }
  TVnLabel* LabelNomBase() const { return FLabelNomBase; }
  TVnFlatBoutonImage* BtnCreerBase() const { return FBtnCreerBase; }
  TVnFlatBoutonImage* BtnOuvrirBase() const { return FBtnOuvrirBase; }
  TVnFlatBoutonImage* ReouvreBtn() const { return FReouvreBtn; }
  TVnPopupMenu* PopupReouvrir() const { return FPopupReouvrir; }
  TActionList* ActionListServeurDonnees() const { return FActions; }
  // The main-menu item bound to the reopen command; nil when none.
  TMenuItem* MenuReouvrir() const { return FMenuReouvrir; }
  // Nil until the reopen item is found in the main menu over a server with a database adapter.
  TGestionMenuDernieresBasesOuvertes* GestionMenuDernieresBases() const { return FGestionDernieresBases; }

  TAction* ActionOuvrirBase = nullptr;
  TAction* ActionReouvrirBase = nullptr;
  TAction* ActionNouvelleBase = nullptr;
  TAction* ActionOuvrirBaseExemple = nullptr;
  TAction* ActionFermerBase = nullptr;
  TAction* ActionEnregistrer = nullptr;
  TAction* ActionEnregistrerSous = nullptr;
  TAction* ActionCreerUneCopieDeLaBase = nullptr;
  TAction* ActionRecupererBaseCompactee = nullptr;
  TAction* ActionRecupererBaseChiffree = nullptr;
  TAction* ActionDechiffrerSeulement = nullptr;
  TAction* ActionFabriquerArchiveBaseCompressee = nullptr;
  TAction* ActionFabriquerArchiveBaseChiffree = nullptr;
  TAction* ActionRechercherBase = nullptr;
  TAction* ActionExportAutoSocleENT = nullptr;

protected:
  // The server's put-into-service command ("Mettre en service"), nil when it has none.
  virtual TAction* ActionMiseEnServiceServeur();
  // The server's start command (the Windows-service one), nil when it has none.
  virtual TAction* ActionDemarrageServeur();
  // The server's stop command, nil when it has none.
  virtual TAction* ActionArretServeur();
  // The server's communication settings report TCP listening down while it publishes.
  virtual bool ProblemePublication();
  virtual bool EstAdministrateur();
  // The database adapter, once the server granted an authenticated session; nil otherwise.
  TGestionASFichierBase* AdaptateurBaseDeverrouille();
  // The services given to Initialiser, for the dialogs of a product's banner.
  const IPtr<ISessionsClientsHttp>& SessionsHttp() const { return FSessionsHttp; }
  const IPtr<IAttente>& Attente() const { return FAttente; }
  // The Configuration menu given to ConfigurerMenuConfiguration, while it lives; the banner gives
  // its handlers back to it when the banner goes first.
  TGestionMenuConfiguration* MenuConfiguration() const { return FMenuConfiguration; }
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void CreerControles();
  void CreerActions();
  TAction* CreerAction(const std::string& ACaption, int AGroupe, void (TFrameBandeauServeurDonneesHlv::*AExecution)(TObject*),
                       void (TFrameBandeauServeurDonneesHlv::*AMiseAJour)(TObject*));
  void ActualiserBoutonAction();
  void ChercherMenuReouvrir();
  // AAppel on the unlocked server's database adapter; nothing without either.
  void SurBase(const std::function<void(TGestionASFichierBase&)>& AAppel);
  TGestionASFichierBase* Adaptateur() const;

  void PanelEtatPostResize(TObject*);
  void LabelEtatEcouteClick(TObject*);
  void ReouvreBtnClick(TObject*);
  void BtnOuvrirBaseClick(TObject*);
  void BtnCreerBaseClick(TObject*);

  void OuvrirBaseExecute(TObject*);
  void ReouvrirBaseExecute(TObject*) {}
  void NouvelleBaseExecute(TObject*);
  void OuvrirBaseExempleExecute(TObject*);
  void FermerBaseExecute(TObject*);
  void EnregistrerExecute(TObject*);
  void EnregistrerSousExecute(TObject*);
  void CreerUneCopieDeLaBaseExecute(TObject*);
  void RecupererBaseCompacteeExecute(TObject*);
  void RecupererBaseChiffreeExecute(TObject*);
  void DechiffrerSeulementExecute(TObject*);
  void FabriquerArchiveBaseCompresseeExecute(TObject*);
  void FabriquerArchiveBaseChiffreeExecute(TObject*);
  void RechercherBaseExecute(TObject*);
  void ExportAutoSocleENTExecute(TObject*);
  // A recent database chosen in a reopen menu.
  void ReouvrirClick(TObject* ASender);

  void GestionFichiersUpdate(TObject* ASender);
  void ReouvrirBaseUpdate(TObject* ASender);
  void FermerBaseUpdate(TObject* ASender);
  void EnregistrerUpdate(TObject* ASender);
  void EnregistrerSousUpdate(TObject* ASender);
  void CreerUneCopieDeLaBaseUpdate(TObject* ASender);
  void DechiffrerSeulementUpdate(TObject* ASender);
  void FabriquerArchiveUpdate(TObject* ASender);
  void RechercherBaseUpdate(TObject* ASender);
  void ExportAutoSocleENTUpdate(TObject* ASender);

  TGestionServeurAdministre* FServeur = nullptr;  // weak: the main window frees the banner first
  TGestionMenuConfiguration* FMenuConfiguration = nullptr;  // weak, watched
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
  TMainMenu* FMenuPrincipal = nullptr;  // weak
  TMenuItem* FMenuReouvrir = nullptr;  // weak: the main window's
  TGestionMenuDernieresBasesOuvertes* FGestionDernieresBases = nullptr;  // owned
  bool FAbonne = false;
  bool FActualisable = false;

  TVnSkinPanel* FPanelEtat = nullptr;
  TVnLabel* FLabelEtat = nullptr;
  TVnLabel* FLabelEtatEcoute = nullptr;
  TVnButton* FBtnAction = nullptr;
  TVnSkinPanel* FPanelBase = nullptr;
  TVnLabel* FLabelNomBase = nullptr;
  TVnSkinPanel* FPanelBouton = nullptr;
  TVnFlatBoutonImage* FBtnCreerBase = nullptr;
  TVnFlatBoutonImage* FBtnOuvrirBase = nullptr;
  TVnFlatBoutonImage* FReouvreBtn = nullptr;
  TVnPopupMenu* FPopupReouvrir = nullptr;
  TActionList* FActions = nullptr;
  TImageList* FImagesBouclier = nullptr;  // nil for an administrator
};
