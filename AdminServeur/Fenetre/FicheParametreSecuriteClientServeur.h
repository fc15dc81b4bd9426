#pragma once
// The TCP security settings of a managed server, as its page "Paramètres de sécurité" edits them:
// the level applied to non-privileged addresses, the default mode (forbid every address but the
// controlled ones, or control every address but the forbidden ones), the privileged list, and for
// each application kind the server serves the addresses it may be reached from and the client
// kinds refused there. Every change goes to the server at once; there is no validate button. The
// second tab shows the connected workstations, the third the security events journal.
//
//   auto* LFrame = Creer<TFicheParametreSecuriteClientServeur>(AOwner);
//   LFrame->Initialiser(LCache, LIdentiteServeur, LSessionsHttp, LAttente, LGenres, "MFicheParametresSecurite");
//   ...
//   LFrame->Actualiser();        // the server's values again, unless the user is typing
//
// A change is sent only when the values on screen are the server's own, read over the connection
// that is current: a page read without connection, or before a reconnection, re-reads instead of
// sending (what it shows then would wipe the server's lists). Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Fenetre/EditionBlocsIp.h"
#include "AdminServeur/Serveurs/GestionCacheParametresSecurite.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "AdminServeur/Fenetre/ColonneBlocsIp.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Journal/I_SourceJournalEvenements.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"

class TFicheParametreSecuriteClientServeur;
class TFrameCP_PanneauControleSecuriteClientServeur;
class TPageControl;
class TTabSheet;
class TVnCheckBox;
class TVnGroupBox;
class TVnLabel;
class TVnPanelTitre;
class TVnRadioButton;
class TVnSkinPanel;
class TVnTrackBar;

VN_RESOURCESTRING(FicheParametreSecurite_RS_Titre, "Paramètres de sécurité");
VN_RESOURCESTRING(FicheParametreSecurite_RS_OngletAdresses, "Gestion des adresses");
VN_RESOURCESTRING(FicheParametreSecurite_RS_OngletConnexions, "Voir les connexions");
VN_RESOURCESTRING(FicheParametreSecurite_RS_OngletJournal, "Journal des évènements de sécurité");
VN_RESOURCESTRING(FicheParametreSecurite_RS_NiveauControle, "Niveau de contrôle des adresses IP non privilégiées");
VN_RESOURCESTRING(FicheParametreSecurite_RS_Desactive, "Désactivé");
VN_RESOURCESTRING(FicheParametreSecurite_RS_Faible, "Faible");
VN_RESOURCESTRING(FicheParametreSecurite_RS_Moyen, "Moyen");
VN_RESOURCESTRING(FicheParametreSecurite_RS_Eleve, "Élevé");
VN_RESOURCESTRING(FicheParametreSecurite_RS_NiveauFaible, "Niveau faible");
VN_RESOURCESTRING(FicheParametreSecurite_RS_NiveauMoyen, "Niveau moyen");
VN_RESOURCESTRING(FicheParametreSecurite_RS_NiveauEleve, "Niveau élevé");
VN_RESOURCESTRING(FicheParametreSecurite_RS_AucuneProtectionIdentifiants, "Aucune protection des identifiants et mots de passe");
VN_RESOURCESTRING(FicheParametreSecurite_RS_AucuneJournalisation, "Aucune journalisation de la saturation UDP du serveur");
VN_RESOURCESTRING(FicheParametreSecurite_RS_AucuneProtectionSaturation,
                  "Aucune protection contre les tentatives de saturation UDP du serveur (dénis de service)");
VN_RESOURCESTRING(FicheParametreSecurite_RS_ProtectionIdentifiants, "Protection des identifiants et mots de passe des utilisateurs");
VN_RESOURCESTRING(FicheParametreSecurite_RS_Blocage1Minute5Essais, "(1 minute de blocage après 5 essais)");
VN_RESOURCESTRING(FicheParametreSecurite_RS_Blocage1Minute3Essais, "(1 minute de blocage après 3 essais)");
VN_RESOURCESTRING(FicheParametreSecurite_RS_Blocage5Minutes3Essais, "(5 minutes de blocage après 3 essais)");
VN_RESOURCESTRING(FicheParametreSecurite_RS_Journalisation30Minutes,
                  "Journalisation de la saturation UDP du serveur et de la liste des dernières connexions TCP toutes les 30 minutes");
VN_RESOURCESTRING(FicheParametreSecurite_RS_Journalisation10Minutes,
                  "Journalisation de la saturation UDP du serveur et de la liste des dernières connexions TCP toutes les 10 minutes");
VN_RESOURCESTRING(FicheParametreSecurite_RS_LimitationTentatives, "Limitation du nombre de tentatives de connexion UDP par seconde");
VN_RESOURCESTRING(FicheParametreSecurite_RS_InterdireToutes, "Interdire toutes les adresses");
VN_RESOURCESTRING(FicheParametreSecurite_RS_ControlerToutes, "Contrôler toutes les adresses");
VN_RESOURCESTRING(FicheParametreSecurite_RS_FiltrageApplications, "Filtrage des applications");
VN_RESOURCESTRING(FicheParametreSecurite_RS_AdressesPrivilegiees, "Adresses privilégiées");
VN_RESOURCESTRING(FicheParametreSecurite_RS_InfoPrivilegiees, "Elles ne sont soumises à aucun contrôle");
VN_RESOURCESTRING(
  FicheParametreSecurite_RS_ModeInterdiction,
  "Toutes les adresses sont interdites sauf les adresses suivantes qui sont privilégiées ou contrôlées par le niveau défini :");
VN_RESOURCESTRING(FicheParametreSecurite_RS_ModeControle,
                  "Toutes les adresses sont soumises au niveau de sécurité défini sauf les adresses suivantes qui sont privilégiées ou "
                  "interdites :");
VN_RESOURCESTRING(FicheParametreSecurite_RS_AdressesControlees, "Adresses contrôlées");
VN_RESOURCESTRING(FicheParametreSecurite_RS_InfoControlees, "Elles sont contrôlées par le niveau défini");
VN_RESOURCESTRING(FicheParametreSecurite_RS_AdressesInterdites, "Adresses interdites");
VN_RESOURCESTRING(FicheParametreSecurite_RS_InfoInterdites, "Elles ne peuvent jamais se connecter");
VN_RESOURCESTRING(FicheParametreSecurite_RS_ConnecterServeur, "Connecter Serveur BREVANE Sorvel uniquement depuis :");
VN_RESOURCESTRING(FicheParametreSecurite_RS_ConnecterPointNetSorvel, "Connecter BREVANE Sorvel.net uniquement depuis :");
VN_RESOURCESTRING(FicheParametreSecurite_RS_ConnecterPointNet, "Connecter BREVANE.net uniquement depuis :");
VN_RESOURCESTRING(FicheParametreSecurite_RS_ConnecterRelais_S, "Connecter le relais %s uniquement :");
VN_RESOURCESTRING(FicheParametreSecurite_RS_ConnecterServiceWeb, "Connecter Service web BREVANE Sorvel uniquement depuis :");
VN_RESOURCESTRING(FicheParametreSecurite_RS_ConnecterEchangeData, "Connecter BREVANE Sorvel.data uniquement depuis :");
VN_RESOURCESTRING(FicheParametreSecurite_RS_InterdireCesAdressesPour, "Interdire ces adresses pour");
VN_RESOURCESTRING(FicheParametreSecurite_RS_InterdireClient, "Client BREVANE Sorvel");
VN_RESOURCESTRING(FicheParametreSecurite_RS_InterdireServeurHttp, "BREVANE Sorvel.net");
VN_RESOURCESTRING(FicheParametreSecurite_RS_InterdireServiceWeb, "Service web BREVANE Sorvel");
VN_RESOURCESTRING(FicheParametreSecurite_RS_InterdireEchangeData, "BREVANE Sorvel.Data");
VN_RESOURCESTRING(FicheParametreSecurite_RS_InterdirePourLeClient, "Interdire ces adresses pour le client");
VN_RESOURCESTRING(FicheParametreSecurite_RS_ParametresIncoherents, "Attention ! Aucun client ne pourra se connecter avec ces paramètres.");
VN_RESOURCESTRING(FicheParametreSecurite_RS_InterdictionConsole, "Cette modification va interdire l'accès à cette console. Continuer ?");

// The kinds of application a managed server serves, whose address panels the page shows.
using TypeGenresServis = TEnsemble<TypeGenreApplicationVarne>;

// The texts of a level: the title, then the three descriptions (without their leading hyphen).
struct TypeTextesNiveauSecurite
{
  std::string Titre;
  std::string Identifiants;
  std::string Journalisation;
  std::string Tentatives;
};
// Levels 1 to 4; any other level gives empty texts.
TypeTextesNiveauSecurite TextesNiveauSecurite(int32_t ANiveau);

// The one column of the address lists: the block texts of the frame's edition of the list.
class TInfoColonneListeCommune : public TInfoColonneBlocsIp
{
  VN_CLASSE(TInfoColonneListeCommune, TInfoColonneBlocsIp)
public:
  TInfoColonneListeCommune() = default;
  // Adds the column "BlocIp" to AListe, ALargeur at 96 DPI.
  void CreateCol(TFicheParametreSecuriteClientServeur* AFiche, TVnSkinListe* AListe, int32_t ALargeur,
                 const std::string& ADefaultHintCelluleTitre);

protected:
  // The list of the grid's Tag, in its colour.
  const TypeEditionBlocsIp* EditionDeLaGrille(TVarneListe* AGrille) override;
  TColor CouleurBlocs(TVarneListe* AGrille) override;
  void EditerBloc(TVarneListe* AGrille, int32_t ARow) override;

private:
  TFicheParametreSecuriteClientServeur* FFiche = nullptr;  // weak: the frame owns the list
};

class TFrameJournalDesEvenements;

class TFicheParametreSecuriteClientServeur : public TVnSkinFrame, public ISourceJournalEvenements, public IActualisable
{
  VN_CLASSE(TFicheParametreSecuriteClientServeur, TVnSkinFrame, ISourceJournalEvenements, IActualisable)
public:
  // The lists of the page, by their index among the server's nine.
  static constexpr int NombreListes = 9;

  explicit TFicheParametreSecuriteClientServeur(TComponent* AOwner = nullptr);
  ~TFicheParametreSecuriteClientServeur() override;

  // The cache of the server, its identity, the two references the journal takes, the kinds the
  // server serves and the help identifier of the title. Reads the server and shows its values.
  void Initialiser(TGestionCacheParametresSecurite* ACache, const IPtr<IInformationApplication>& AInformationApplication,
                   const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente, TypeGenresServis AGenres,
                   const std::string& AIdentifiantAide);

  // IActualisable: Lire then Afficher, unless an entry is in progress.
  void Actualiser() override;
  // The server's values into the editions and the controls (no change is sent meanwhile);
  // without the server's service, empty lists, level 0 and every option off.
  void Lire();
  // The enabled states, the mode texts, the warning and the lists, from the controls and editions.
  void Afficher();
  // Sends the settings on screen, then re-reads the cache and redraws; a refused change shows
  // the server's message. Sends nothing but re-reads when the screen does not hold the values of
  // the current connection, or when the settings would refuse this console's own address and the
  // user does not confirm them.
  void SurModificationDonnees(TObject* ASender);
  // Whether the settings on screen, with ABlocs, still admit this console's address; when they
  // would not, the user is asked and the answer Yes lets them go.
  bool ConfirmerAccesConsole(const TypeBlocsIpBlacklistage& ABlocs);

  // ISourceJournalEvenements: the server's journal, through its journal provider service; no
  // document without an interlocutor or without the service.
  TDocumentXml GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override;
  TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle& ADescripteur) override;

  // The refusal word of the eight check boxes.
  uint32_t MotInterdiction() const;
  // Whether the values shown are those read over the current connection (a change may be sent).
  bool LectureCourante();

  // What the columns draw and edit: the list index of a grid's Tag and its edition.
  TypeEditionBlocsIp& Edition(int AIndice) { return FEditions.at(static_cast<size_t>(AIndice)); }
  const TypeEditionBlocsIp& Edition(int AIndice) const { return FEditions.at(static_cast<size_t>(AIndice)); }
  void EditerBloc(TVarneListe* AGrille, int32_t ARow);
  // The colour of the block texts of a list: blue privileged, red forbidden, green the others.
  static TColor CouleurListe(int AIndice);

  // The controls, for the owner and the tests.
  TVnPanelTitre* PanelTitre() const { return KltPanelTitre; }
  TPageControl* PageControl() const { return PageControlSecurite; }
  TTabSheet* OngletAdresses() const { return TabSheetTouteConnexion; }
  TTabSheet* OngletConnexions() const { return TabSheetVoirLesConnexions; }
  TTabSheet* OngletJournal() const { return TabSheetJournalEvenements; }
  TFrameJournalDesEvenements* FrameJournal() const { return FFrameJournal; }
  TVnTrackBar* TrackBarNiveau() const { return TrackBarNiveauSecurite; }
  TVnGroupBox* GroupBoxNiveau() const { return GroupBoxNiveauSecurite; }
  TVnLabel* LabelTitreNiveau() const { return LabelTitreTexteNiveauSecurite; }
  TVnLabel* LabelIdentifiants() const { return LabelProtectionDesIdentifiants; }
  TVnLabel* LabelJournalisation() const { return LabeljournalisationSaturation; }
  TVnLabel* LabelTentatives() const { return LabelLimitationDuNombreDeTentative; }
  // The four labels under the track bar, level 1 first.
  TVnLabel* LabelNiveau(int ANiveau) const { return FLabelsNiveaux.at(static_cast<size_t>(ANiveau - 1)); }
  TVnLabel* LabelAvertissement() const { return LabelAvertissementParametresIncoherents; }
  TVnLabel* LabelInfoMode() const { return LabelInfoFonctionnementMode; }
  TVnLabel* LabelControlees() const { return LabelAdressesControlees; }
  TVnLabel* LabelInfoControleesOuInterdites() const { return LabelInfoControlees; }
  TVnRadioButton* RadioInterdire() const { return RadioButtonInterdireParDefaut; }
  TVnRadioButton* RadioControler() const { return RadioButtonControlerParDefaut; }
  TVnCheckBox* CheckFiltrage() const { return CheckBoxAdresseApplication; }
  TVnGroupBox* GroupBoxApplications() const { return GroupBoxAdresseApplications; }
  TVnSkinListe* ListePrivilegiees() const { return ListeAdressesPrivilegieesClient; }
  TVnSkinListe* ListeControleesOuInterdites() const { return ListeAdressesControleesOuInterditesClient; }
  // The list of the application kind of list index 3 to 6 or 8; nil otherwise.
  TVnSkinListe* ListeApplication(int AIndice) const;
  TVnSkinPanel* PanelApplication(int AIndice) const;
  TVnLabel* LabelApplication(int AIndice) const;
  // The eight refusal boxes, in the order of the refusal table (data-server panel first).
  const std::vector<TVnCheckBox*>& CasesInterdiction() const { return FCasesInterdiction; }
  TVnLabel* LabelInterdirePour() const { return LabelInterdireCesAdressesPour; }
  TFrameCP_PanneauControleSecuriteClientServeur* PanneauConnexions() const { return FPanneauConnexions; }
  TGestionCacheParametresSecurite* Cache() const { return FCache; }
  bool ModificationActive() const { return static_cast<bool>(FModification); }

  // The event handlers, as the controls call them.
  void ChangerLeNiveauDeSecurite(TObject* ASender);
  void PageControlSecuriteChange(TObject* ASender);
  // The creation row: the change goes to the server; the grid creates no row of its own.
  bool ListesSurCreation(TObject* ASender);
  void ListesSurSuppression(TObject* ASender);

protected:
  void ConstruireFrame() override;
  // The address from which the server sees this console; false when it is not known or not
  // filtered (a server of this machine): nothing is asked then.
  virtual bool AdresseDeCetteConsole(std::vector<uint8_t>& AAdresse)
  {
    AAdresse.clear();
    return false;
  }

private:
  struct TypeCaseInterdiction
  {
    TVnCheckBox* Case;
    TypeParametreSecuriteClientServeur Refuse;
    TypeParametreSecuriteClientServeur Liste;
  };

  void ConstruireOngletAdresses();
  void ConstruireNiveau(TWinControl* AParent);
  void ConstruirePanneauApplication(int AIndice, const std::string& ANom, const std::string& ANomListe);
  TVnSkinListe* CreerListe(TWinControl* AParent, const std::string& ANom, int AIndice);
  void PreparerListe(TVnSkinListe* AListe);
  void AfficherNiveau(int32_t ANiveau);
  void LancerModification();
  void ReafficherListe(TVnSkinListe* AListe);
  int IndiceDeGrille(const TVarneListe* AGrille) const;
  std::vector<TVnSkinListe*> Listes() const;
  // Shown when the default mode manages by forbidding: the forbidden list (2), else the controlled one (0).
  int IndiceListeControleesOuInterdites() const;

  // Control handlers.
  void CheckBoxAdresseApplicationClick(TObject* ASender);
  std::string ListesSurAccederHint(TObject* ASender, int32_t ACol, int32_t ARow, const std::string& ANomColonne, int32_t& ALargeurSup);
  bool ListesSurForcerHint(TObject* ASender, int32_t ARow, const std::string& ANomColonne);
  std::string ListesSurAccederInfoFantome(TObject* ASender, int32_t ACol, int32_t ARow);
  void PanelPrincipalPostInitSkinData(TObject* ASender);
  void VnSkinPanelTopResize(TObject* ASender);
  void VnSkinPanelPriviligiesResize(TObject* ASender);
  void GroupBoxAdresseApplicationsResize(TObject* ASender);
  void ListeResize(TObject* ASender);
  void VnSkinFramePostResize(TObject* ASender);
  void PanneauRafraichir(TObject* ASender);
  void PanneauViderListeIPSuspendues(TObject* ASender);

  // The form's controls (owned by the frame).
  TVnPanelTitre* KltPanelTitre = nullptr;
  TVnSkinPanel* KltPanelConteneur = nullptr;
  TPageControl* PageControlSecurite = nullptr;
  TTabSheet* TabSheetTouteConnexion = nullptr;
  TTabSheet* TabSheetVoirLesConnexions = nullptr;
  TTabSheet* TabSheetJournalEvenements = nullptr;
  TVnSkinPanel* PanelVoirLesConnexions = nullptr;
  TVnSkinPanel* PanelJournalEvenements = nullptr;
  TVnGroupBox* GroupBoxNiveauSecurite = nullptr;
  TVnTrackBar* TrackBarNiveauSecurite = nullptr;
  std::vector<TVnLabel*> FLabelsNiveaux;
  TVnLabel* LabelTitreTexteNiveauSecurite = nullptr;
  TVnLabel* LabelProtectionDesIdentifiants = nullptr;
  TVnLabel* LabeljournalisationSaturation = nullptr;
  TVnLabel* LabelLimitationDuNombreDeTentative = nullptr;
  TVnSkinPanel* VnSkinPanelTop = nullptr;
  TVnGroupBox* VnSkinGroupBoxAdressesIP = nullptr;
  TVnLabel* LabelAvertissementParametresIncoherents = nullptr;
  TVnLabel* LabelInfoFonctionnementMode = nullptr;
  TVnSkinPanel* VnSkinPanelChoixMode = nullptr;
  TVnRadioButton* RadioButtonInterdireParDefaut = nullptr;
  TVnRadioButton* RadioButtonControlerParDefaut = nullptr;
  TVnSkinPanel* VnSkinPanelListes = nullptr;
  TVnSkinPanel* VnSkinPanelPriviligies = nullptr;
  TVnLabel* LabelAdressesPrivilegiees = nullptr;
  TVnLabel* LabelInfoPrivilegiees = nullptr;
  TVnSkinListe* ListeAdressesPrivilegieesClient = nullptr;
  TVnSkinPanel* VnSkinPanelControles = nullptr;
  TVnLabel* LabelAdressesControlees = nullptr;
  TVnLabel* LabelInfoControlees = nullptr;
  TVnSkinListe* ListeAdressesControleesOuInterditesClient = nullptr;
  TVnGroupBox* GroupBoxAdresseApplications = nullptr;
  TVnCheckBox* CheckBoxAdresseApplication = nullptr;
  TVnLabel* LabelInterdireCesAdressesPour = nullptr;
  // By list index (3 to 6 and 8; nil elsewhere).
  std::array<TVnSkinPanel*, NombreListes> FPanelsApplications{};
  std::array<TVnLabel*, NombreListes> FLabelsApplications{};
  std::array<TVnSkinListe*, NombreListes> FListesApplications{};
  std::vector<TypeCaseInterdiction> FTableInterdictions;
  std::vector<TVnCheckBox*> FCasesInterdiction;

  TGestionCacheParametresSecurite* FCache = nullptr;  // weak: an adapter of the entity, which outlives its pages
  IPtr<IInformationApplication> FInformationApplication;
  IPtr<ISessionsClientsHttp> FSessionsHttp;  // for the journal
  IPtr<IAttente> FAttente;  // for the journal
  TypeGenresServis FGenres;
  std::array<TypeEditionBlocsIp, NombreListes> FEditions;
  bool FConsistant = true;
  // The interlocutor over which the last read obtained the server's values; nil when it did not.
  // Held, so that a later connection's interlocutor can never take its address.
  IPtr<IInterlocuteur> FInterlocuteurLu;
  TFrameCP_PanneauControleSecuriteClientServeur* FPanneauConnexions = nullptr;  // owned by the frame
  TFrameJournalDesEvenements* FFrameJournal = nullptr;  // owned by the frame
  TNotifyEvent FModification;  // SurModificationDonnees once initialised; nil while values are loaded
  bool FEnEnvoi = false;
};
