#pragma once
// The screen on which an administrator configures what the product's servers rely on and other
// programs share: the URL reservations and certificate bindings of the HTTP server layer, and
// the maker's services. It is opened with a request (TypeParamConfigAdminWindows) that says which
// tabs to show and which action to perform at once; its host shows it only when Initialiser
// answers True.
//
//   auto* LFrame = TVnSkinFrame::CreateAvecSkinData<TFrameConfigAdminWindows>(LFiche, LSkinData);
//   LFrame->SetParent(LFiche);
//   if (LFrame->Initialiser(LParam, LSessions, LAttente)) LFiche->ShowModal();
//
// Without administrator rights (an effective uid of 0, or what a registered check answers) the
// screen is read-only and says so. Every change re-reads the whole configuration. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/ServiceControlManager.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Parametres/ParamConfigAdminWindows.h"
#include "CommunProduits/Securite/AdminConfigHttp.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFrameConfigAdminWindows;
class TTabSheet;
class TVnButton;
class TVnCheckBox;
class TVnEdit;
class TVnEditEntier;
class TVnGroupBox;
class TVnLabel;
class TVnPageControl;
class TVnPopupMenu;

VN_RESOURCESTRING(FrameConfigAdminWindows_RS_OngletReservations, "Préfixes d'URL réservés");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_OngletLiaisons, "Liaisons avec les certificats");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_OngletServices, "Services Windows");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ExplicationLiaisons,
                  "Il faut associer un certificat à un port TCP pour activer HTTPS sur ce port. Les certificats doivent être dans le "
                  "magasin de certificats Personnel de l'ordinateur local (et non de l'utilisateur courant pour être visibles des "
                  "services Windows) et doivent avoir pour rôle de garantir l'identité d'un ordinateur distant.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_AttentionAutresProgrammes,
                  "Attention ! Les modifications effectuées ici affectent d'autres programmes sur cet ordinateur.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_GroupBoxImport,
                  "Import de certificats dans le magasin de certificats Personnel de l'ordinateur local");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_LabelImportCertificats,
                  "Cet assistant Windows vous permet d'importer des certificats depuis des fichiers.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_LancerAssistant, "Lancer l'assistant...");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_GroupBoxCreation,
                  "Création de liaisons depuis un certificat dans le magasin de certificats Personnel de l'ordinateur local");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_PortTcp, "Port TCP :");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_TypeLiaison, "Type de liaison :");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_LiaisonHote, "Créer une liaison pour l'hôte :");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_LiaisonIpV4, "Créer une liaison par défaut pour IP v4");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_LiaisonIpV6, "Créer une liaison par défaut pour IP v6");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_CreerLiaisons, "Créer les liaisons ...");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_CreerLiaison, "Créer la liaison ...");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_TitreListeServices, "Liste des services Windows VARNETH :");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ProprietesService, "Propriétés du service sélectionné");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_Actualiser, "Actualiser");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ActualiserHint, "Actualiser la liste des services");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_Description, "Description :");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_Executable, "Exécutable :");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_Fermer, "Fermer");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_NouvelleReservation, "Réserver un nouveau préfixe d'URL");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ColPrefixeUrl, "Préfixe d'URL");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ColAutorisations, "Autorisations");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ColHote, "Hôte");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ColPortTcp, "Port TCP");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ColCertificat, "Certificat");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ColNom, "Nom");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ColVersion, "Version");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ColEtat, "État");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ColDemarrage, "Démarrage");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_AucunProtocoleIp, "Aucun des deux protocoles IP V4 et IP V6 n'est activé sur ce poste");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ExplicationReservations,
                  "Il faut réserver un préfixe d'URL pour le serveur HTTP : cela définit les droits d'utiliser certaines URL pour des "
                  "utilisateurs, des groupes d'utilisateurs ou des services.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_FiltreReservations_S,
                  "Les préfixes d'URL sur fond vert sont ceux dont le chemin commence par \"%s\".");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_EchecDroitsDossier_SXS,
                  "Échec de la modification des droits sur le dossier \"%0:s\" (0x%1:.8x) : %2:s");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_DroitsDossierModifies_S, "Les droits sur le dossier \"%0:s\" ont été modifiés avec succès");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_DossierRefuse_S,
                  "Le dossier \"%s\" n'est ni le dossier de données de la console ni un dossier de la machine VARNETH : ses droits ne "
                  "sont pas modifiés.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_SansApiHttp,
                  "Le service de configuration du serveur HTTP n'est pas disponible sur ce système, vous devez utiliser un poste sous "
                  "Microsoft Windows.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_AdministrateurRequis, "Il faut être administrateur Windows pour modifier ces paramètres.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_LectureSeule,
                  "Il faut être administrateur Windows pour modifier ces paramètres, vous ne pourrez que les consulter.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_AdministrateurReservations,
                  "Il faut être administrateur Windows pour modifier les réservations d'URL.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_PrefixeDejaReserve_S, "Le préfixe d'URL %s est déjà réservé.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_PrefixeReserve_S, "Le préfixe d'URL %s est maintenant réservé");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ServicesSelectionnes_D, "%d services sélectionnés");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_LancerService, "Lancer le service");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_LancerServices, "Lancer les services");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ArreterService, "Arrêter le service");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ArreterServices, "Arrêter les services");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_SupprimerService, "Supprimer le service");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_SupprimerServices, "Supprimer les services");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_QuestionLancer_S, "Voulez-vous vraiment démarrer le service %s ?");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_QuestionLancerPlusieurs, "Voulez-vous vraiment démarrer les services ?");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_QuestionArreter_S, "Voulez-vous vraiment arrêter le service %s ?");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_QuestionArreterPlusieurs, "Voulez-vous vraiment arrêter les services ?");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_QuestionSupprimer_S, "Voulez-vous vraiment supprimer le service %s ?");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_QuestionSupprimerPlusieurs, "Voulez-vous vraiment supprimer les services ?");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_OperationTarde_S, "L'opération sur le service %s tarde à être effectuée.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_MessageBloquant,
                  "Peut-être s'agit-il d'un message bloquant sur le service dans l'attente d'une réponse ?");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_MiseAJour_S, "L'application associée au service %s est en cours de mise à jour.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_VeuillezPatienter, "Veuillez patienter");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_TropInstances, "Le nombre maximum d'instances de cette application est atteint sur ce poste");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_MemeLigneDeCommande, "Impossible de lancer 2 serveurs avec la même ligne de commande.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_OperationImpossible_S, "L'opération sur le service %s n'a pas pu être effectuée !");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ServiceInstalle_S, "Le service Windows %s a bien été installé. Vous pouvez le démarrer.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ServiceDesinstalle_S, "Le service Windows %s a bien été désinstallé.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_RenouvelerPlusTard, "Veuillez renouveler l'opération plus tard.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ConfirmerSuppressionReservation_S,
                  "Confirmez-vous la suppression de la réservation du préfixe d'URL %s ?");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ReservationSupprimee_S, "La réservation du préfixe d'URL %s a été supprimée.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_HoteRequis,
                  "Vous devez spécifier l'hôte pour lequel vous souhaitez créer une liaison avec un certificat.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_HoteNonIdentifie_S, "Ce certificat ne peut pas être utilisé pour identifier l'hôte %s.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_LiaisonCreee, "Liaison créée avec succès");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_LiaisonsCreees, "Liaisons créées avec succès");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_CertificatIntrouvable_SS,
                  "Certificat %0:s introuvable dans le magasin de certificats %1:s de l'ordinateur local");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_ConfirmerSuppressionLiaison_S,
                  "Confirmez-vous la suppression de cette liaison avec le certificat %s ?");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_LiaisonSupprimee_S, "La liaison avec le certificat %s a été supprimée.");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_TitreImport, "Import de certificats");
VN_RESOURCESTRING(FrameConfigAdminWindows_RS_FermerMalgreTout, "Souhaitez-vous malgré tout fermer cette fenêtre ?");

// The window message that shows the pending message once the window is on screen.
inline constexpr UINT MessageConfigAdminWindowsEnAttente = WM_USER + 100;
// The one application identifier of every binding the console creates.
inline constexpr const char* CAppIdLiaisonsVarne = "{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}";
inline constexpr const char* CMagasinLiaisons = "MY";
// Built-in users may listen.
inline constexpr const char* CSddlReservationParDefaut = "D:(A;;GX;;;BU)";
inline constexpr const char* CPrefixeNouvelleReservation = "http://+:80/";

// Whether the process runs with the rights the machine's configuration asks: the registered
// administrator check when there is one (tests), else an effective uid of 0.
bool EstProcessusEleve();
// Whether the folder may be opened to every local user: the console's shared data folder, or a
// folder under the maker's machine folder, links resolved.
bool DossierConfigAutorise(const std::string& ADossier, const std::string& ADossierDonnees);
// The setting (machine registry, key of the machine's services) naming the group of the
// product's servers, which may read the private keys of the certificates bound to their ports.
inline constexpr const char* CValeurGroupeServeurs = "GroupeServeurs";
// The private key's file of a certificate of the machine's "MY" store: still its owner's, read
// by the servers' group when the setting names one, by nobody else; False when nothing changed.
bool OuvrirCleAuxServeurs(ICertificat& ACertificat);
// The state colour of a service cell (BGR); clNone for the list's own.
TColor CouleurEtatServiceNT(uint32_t AEtat);
// Whether the reservation's path begins with the filter (case-sensitive); never for an empty filter.
bool ReservationFiltree(const TypeReservationUrl& AReservation, const std::string& AFiltre);

// The list a column describes and the cell it draws.
enum TypeColonneConfigAdminWindows : uint8_t {
  CCAW_PrefixeUrl,
  CCAW_Sddl,
  CCAW_Hote,
  CCAW_PortTcp,
  CCAW_Certificat,
  CCAW_Titre,
  CCAW_Version,
  CCAW_Etat,
  CCAW_ModeDeDemarrage,
};

class TInfoColonneConfigAdminWindows : public TVnInfoColonneClientGraphique
{
  VN_CLASSE(TInfoColonneConfigAdminWindows, TVnInfoColonneClientGraphique)
public:
  TInfoColonneConfigAdminWindows() = default;
  void CreateCol(TVnSkinListe* AListe, TFrameConfigAdminWindows* AFrame, TypeColonneConfigAdminWindows AGenre);
  TypeColonneConfigAdminWindows Genre() const { return FGenre; }

  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override;
  bool EditableAvecProcedureEdition() override;

private:
  TypeColonneConfigAdminWindows FGenre = CCAW_PrefixeUrl;
  TFrameConfigAdminWindows* FFrame = nullptr;  // weak: the frame owns the list
};
class TInfoColonneReservation : public TInfoColonneConfigAdminWindows
{
  VN_CLASSE(TInfoColonneReservation, TInfoColonneConfigAdminWindows)
};
class TInfoColonneLiaison : public TInfoColonneConfigAdminWindows
{
  VN_CLASSE(TInfoColonneLiaison, TInfoColonneConfigAdminWindows)
};
class TInfoColonneService : public TInfoColonneConfigAdminWindows
{
  VN_CLASSE(TInfoColonneService, TInfoColonneConfigAdminWindows)
};

// What a service action of the list counts and asks.
enum TypeActionListeServices : uint8_t { ALS_Lancer, ALS_Arreter, ALS_Supprimer };

class TFrameConfigAdminWindows : public TVnSkinFrame
{
  VN_CLASSE(TFrameConfigAdminWindows, TVnSkinFrame)
public:
  // Edits a reservation's rights: the prefix and the descriptor (changed in place); False when
  // the user changed nothing. The skinned rights editor unless a test puts its own.
  using TypeEditeurDroits = std::function<bool(const std::string& APrefixe, std::string& ASddl)>;
  // The entry of a new prefix; False when cancelled. Nil: the list's in-place entry.
  using TypeSaisiePrefixe = std::function<bool(std::string& APrefixe)>;

  explicit TFrameConfigAdminWindows(TComponent* AOwner = nullptr);
  ~TFrameConfigAdminWindows() override;
  void BeforeDestruction() override;

  // Copies the request and the services, shows the tabs it asks and performs its action; True
  // when some tab is left to show. Failures become the pending message.
  bool Initialiser(const TypeParamConfigAdminWindows& AParam, const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente);
  void Actualiser();
  void ActualiserServices();
  // The close-query handler of the hosts.
  void VerifierFermeture(TObject* ASender, bool& ACanClose);

  // ---- Reservations
  void CreerReservation(const std::string& APrefixe);
  // The reservation of data row ARang (from 1): its rights edited, then the reservation made again.
  void EditerDroitsReservation(int32_t ARang);
  void SupprimerReservationSelectionnee();
  // ---- Bindings
  void SurChangementTypesLiaisons(TObject* ASender);
  void BtnCreerLiaisonsClick(TObject* ASender);
  void AfficherCertificatLiaison(int32_t ARang);
  void SupprimerLiaisonSelectionnee();
  void BtnAssistantImportCertificatsClick(TObject* ASender);
  // ---- Services
  // Whether the action applies to some selected service, and its caption for that count.
  bool ActionServicesDisponible(TypeActionListeServices AAction, std::string& ACaption) const;
  void ExecuterActionServices(TypeActionListeServices AAction);
  // The state change of one service, its failure worded; the success of the call.
  bool ChangerEtatService(const std::string& AIdent, const std::string& ATitre, uint32_t AEtatDemande);
  void BtnFermerClick(TObject* ASender);

  // Posts the text (one at a time: a second one while the first waits is dropped).
  void PosterMessage(const std::string& ATexte, uint8_t AGenre = 3);
  const std::string& MessageEnAttente() const { return FMessageEnAttente; }

  bool EstAdministrateur() const { return FEstAdministrateur; }
  const TypeParamConfigAdminWindows& Param() const { return FParam; }
  const std::vector<TypeReservationUrl>& Reservations() const { return FReservations; }
  const std::vector<std::string>& DroitsEnClair() const { return FDroitsEnClair; }
  const std::vector<TypeLiaisonCertificat>& Liaisons() const { return FLiaisons; }
  const std::vector<TypeInfosServiceNT>& Services() const { return FServices; }
  // The texts a cell shows (ARang a data row from 1); empty outside the rows.
  std::string TexteCellule(TypeColonneConfigAdminWindows AGenre, int32_t ARang) const;
  // The light green of a reservation row the filter marks, else clNone.
  TColor FondReservation(int32_t ARang) const;
  std::string InfoFantomeReservation(int32_t ARang) const;
  std::string InfoFantomeLiaison(int32_t ARang) const;

  TypeEditeurDroits EditeurDroits;
  TypeSaisiePrefixe SaisiePrefixe;

  // The controls, for the hosts and the tests.
  TVnPageControl* Onglets() const { return FOnglets; }
  TTabSheet* OngletReservations() const { return FOngletReservations; }
  TTabSheet* OngletLiaisons() const { return FOngletLiaisons; }
  TTabSheet* OngletServices() const { return FOngletServices; }
  TVnSkinListe* ListeReservations() const { return FListeReservations; }
  TVnSkinListe* ListeLiaisons() const { return FListeLiaisons; }
  TVnSkinListe* ListeServices() const { return FListeServices; }
  TVnLabel* LabelExplicationReservations() const { return FLabelExplicationReservations; }
  TVnEditEntier* EdPortTcp() const { return FEdPortTcp; }
  TVnCheckBox* CbHote() const { return FCbHote; }
  TVnEdit* EdHote() const { return FEdHote; }
  TVnCheckBox* CbDefautIpV4() const { return FCbDefautIpV4; }
  TVnCheckBox* CbDefautIpV6() const { return FCbDefautIpV6; }
  TVnButton* BtnCreerLiaisons() const { return FBtnCreerLiaisons; }
  TVnButton* BtnAssistantImportCertificats() const { return FBtnAssistantImportCertificats; }
  TVnButton* BtnFermer() const { return FBtnFermer; }
  TVnEdit* EditExecutable() const { return FEditExecutable; }
  TVnLabel* LabelContenuDescription() const { return FLabelContenuDescription; }
  TVnPopupMenu* MenuServices() const { return FMenuServices; }

protected:
  void ConstruireFrame() override;

private:
  void AfficherMessageEnAttente();
  void FramePostResize(TObject* ASender);
  void AjusterColonnes();
  void ConstruireOngletReservations();
  void ConstruireOngletLiaisons();
  void ConstruireOngletServices();
  void CreerColonnes();
  void RetirerDroitsEdition();
  bool InitialiserEtapes();
  void ReserverUrlDemandee();
  void ModifierDroitsDossier();
  bool ExecuterDemandeService();
  void AfficherOngletsHttp(bool AVisibles);
  bool OngletsHttpVisibles() const;
  bool UnOngletVisible() const;
  void SelectionnerReservation(const std::string& APrefixe);
  std::vector<const TypeInfosServiceNT*> ServicesSelectionnes() const;
  void SurSelectionServices(TObject* ASender);
  void ConstruireMenuServices();
  void MenuServicesAvantAffichage(TObject* ASender);
  void ListeReservationsSurSuppression(TObject* ASender);
  void ListeLiaisonsSurSuppression(TObject* ASender);
  void BtnActualiserClick(TObject* ASender);
  void ActionLancerServiceExecute(TObject* ASender);
  void ActionArreterServiceExecute(TObject* ASender);
  void ActionSupprimerServiceExecute(TObject* ASender);
  std::string ListeServicesSurAccederHint(TObject* ASender, int32_t AColonne, int32_t ALigne, const std::string& ANomColonne,
                                          int32_t& ALargeurSup);
  std::string ListeReservationsInfoFantome(TObject* ASender, int32_t ACol, int32_t ARow);
  std::string ListeLiaisonsInfoFantome(TObject* ASender, int32_t ACol, int32_t ARow);
  void CreerLiaisonsAvecCertificat(uint16_t APort, const std::string& AHote, int& ANombre);

  TypeParamConfigAdminWindows FParam;
  IPtr<ISessionsClientsHttp> FSessions;
  IPtr<IAttente> FAttente;
  bool FEstAdministrateur = false;
  TObjetPossede<TAdminConfigHttp> FAdminConfigHttp;
  std::vector<TypeReservationUrl> FReservations;
  std::vector<std::string> FDroitsEnClair;
  std::vector<TypeLiaisonCertificat> FLiaisons;
  std::vector<TypeInfosServiceNT> FServices;
  std::string FMessageEnAttente;
  uint8_t FGenreMessageEnAttente = 3;
  bool FMessagePoste = false;
  HWND FFenetreMessages = 0;

  TVnPageControl* FOnglets = nullptr;  // the controls are owned by the frame as components
  TTabSheet* FOngletReservations = nullptr;
  TTabSheet* FOngletLiaisons = nullptr;
  TTabSheet* FOngletServices = nullptr;
  TVnLabel* FLabelExplicationReservations = nullptr;
  TVnSkinListe* FListeReservations = nullptr;
  TVnLabel* FLabelExplicationLiaisons = nullptr;
  TVnGroupBox* FGroupBoxCreation = nullptr;
  TVnLabel* FLabelPortTcp = nullptr;
  TVnEditEntier* FEdPortTcp = nullptr;
  TVnLabel* FLbTypeLiaison = nullptr;
  TVnCheckBox* FCbHote = nullptr;
  TVnEdit* FEdHote = nullptr;
  TVnCheckBox* FCbDefautIpV4 = nullptr;
  TVnCheckBox* FCbDefautIpV6 = nullptr;
  TVnButton* FBtnCreerLiaisons = nullptr;
  TVnGroupBox* FGroupBoxImport = nullptr;
  TVnLabel* FLabelImportCertificats = nullptr;
  TVnButton* FBtnAssistantImportCertificats = nullptr;
  TVnSkinListe* FListeLiaisons = nullptr;
  TVnLabel* FLabelTitreListeServices = nullptr;
  TVnButton* FBtnRefresh = nullptr;
  TVnSkinListe* FListeServices = nullptr;
  TVnGroupBox* FGroupBoxInfoService = nullptr;
  TVnLabel* FLabelDescription = nullptr;
  TVnLabel* FLabelContenuDescription = nullptr;
  TVnLabel* FLabelExecutable = nullptr;
  TVnEdit* FEditExecutable = nullptr;
  TVnButton* FBtnFermer = nullptr;
  TVnPopupMenu* FMenuServices = nullptr;
};
