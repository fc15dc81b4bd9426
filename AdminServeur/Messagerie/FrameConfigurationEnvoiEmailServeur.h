#pragma once
// How a managed server sends its own e-mails: delegated sending and notifications, the sender's
// name, the maker's hosted service or the server's own SMTP (edited in the SMTP settings dialog),
// the sender's address and the allowed domains, a test send, the rejected addresses, the archive
// folders and the recovery of a previous year's accounts. Every value is the server's, read and
// written through its IServiceConfigurationSMTPServeur.
//
//   auto* LFrame = Creer<TFrameConfigurationEnvoiEmailServeur>(LPage, LInfo, LSessions, LAttente, LService,
//                                                               CfgEnvoiImmediat | CfgAvecTitre);
//   LFrame->Recharger();   // on each refresh of the page
//
// The frame never names a managed server: the page that hosts it gives the proxy, the server's
// identity and choosers. Immediate mode sends each change at once; deferred mode keeps them
// until a test send applies them all. Main thread only; the test send waits through IAttente.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Messagerie/AdressesIncorrectes.h"
#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFicheConfigurationSmtp;
class TVnBoiteDeDialogueGenerale;
class TVnButton;
class TVnCheckBox;
class TVnCheckBoxGroupBox;
class TVnEdit;
class TVnFlatBoutonImage;
class TVnGroupBox;
class TVnLabel;
class TVnPanelTitre;
class TVnRadioButton;
class TVnSkinListe;
class TVnSkinPanel;

VN_RESOURCESTRING(EnvoiEmailServeur_RS_Titre, "Paramètres d'envoi des e-mails");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_Deleguer_S, "Déléguer l'envoi de tous les e-mails au serveur %s");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_Notifications,
                  "Activer l'envoi des notifications par mail pour informer les professeurs et personnels de l'activité de leur "
                  "compte (messages, informations, casier)");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_NotificationsCourt,
                  "Activer l'envoi des notifications par mail pour informer les professeurs et personnels de l'activité de leur "
                  "compte");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_NomExpediteur, "Nom de l'expéditeur  :");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_ServiceVarneth, "En utilisant le service fourni par Varneth dans le cadre de l'hébergement");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_PropreSMTP, "En utilisant mon propre serveur SMTP");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_ParametresSMTP_S, "Paramètres SMTP du serveur %0:s");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_ParamIncomplet, "Les paramètres SMTP liés à ce poste ne sont pas définis");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_AdresseExpedition, "Adresse d'expédition :");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_DomainesAutorises, "Domaines autorisés    :");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_DesactiverProtection, "Désactiver la protection des domaines autorisés");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_AdressesIncorrectes, "Demander les adresses e-mails incorrectes");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_ParametresIncomplets_S,
                  "L'envoi d'e-mails par le serveur %0:s n'est possible que lorsque tous les champs obligatoires sont remplis");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_TesterEnvoi, "Tester l'envoi d'e-mails");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_Archivage, "Archivage des comptes e-mails");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_RepertoireDestination, "Répertoire de destination :");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_AnneePrecedente, "E-mails de l'année précédente");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_EmplacementPrecedent, "Emplacement de mes e-mails de l'année précédente :");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_ComptesPrecedents, "Récupérer les comptes e-mails d'une année précédente");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_Parcourir, "Parcourir...");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_ConseilDomaine,
                  "Pour éviter des soucis d'envoi de e-mails, il est fortement conseillé que l'adresse d'expédition soit dans le même "
                  "domaine que le serveur SMTP ou dans la liste des domaines autorisés");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_ModifieeParAutre,
                  "La configuration SMTP a été modifiée par un autre utilisateur.\r\nSouhaitez-vous poursuivre et remplacer cette "
                  "configuration par la vôtre ?");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_ValiderAvantTest,
                  "Vous avez modifié la configuration. Avant de faire le test d'envoi, il est nécessaire de valider ces "
                  "modifications.\r\n\r\nConfirmez-vous la validation des modifications ?");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_SaisieAdresse, "Veuillez saisir une adresse e-mail pour pouvoir tester l'envoi.");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_EchecConnexion, "La connexion avec le serveur SMTP a échoué");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_ConnexionEtablie, "La connexion avec le serveur SMTP a pu être établie à partir de ce poste.");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_Felicitations, "Félicitations, vous n'avez envoyé aucun e-mail vers des adresses incorrectes.");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_RechercherDossier, "Rechercher un dossier");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_RechercherFichier, "Rechercher un fichier");
VN_RESOURCESTRING(EnvoiEmailServeur_RS_BaseNonVide,
                  "Votre base des e-mails envoyés n'est pas vide. En récupérant les comptes expéditeurs, vous ne pourrez plus "
                  "consulter les e-mails déjà envoyés\r\nSouhaitez-vous continuer?");
VN_RESOURCESTRING(FicheAdressesIncorrectes_RS_Caption, "Liste des adresses e-mails incorrectes");
VN_RESOURCESTRING(FicheAdressesIncorrectes_RS_Adresse, "Adresse e-mail");
VN_RESOURCESTRING(FicheAdressesIncorrectes_RS_Message, "Message d'erreur");

// The creation flags of the frame.
inline constexpr uint8_t CfgEnvoiImmediat = 1;
inline constexpr uint8_t CfgAvecTitre = 2;
inline constexpr uint8_t CfgAvecArchives = 4;
inline constexpr uint8_t CfgAnciennesVersionsTLS = 8;

// The warning red of the page (red 220, green 0, blue 30).
inline constexpr TColor CouleurAvertissementEnvoiEmail = 1966300;
// How long a test send may take before it counts as failed.
inline constexpr int64_t DelaiMaxTestSMTPMs = 180000;

// The file of the test send's diagnostic trace (Ctrl+Shift), private to the user.
std::string CheminTraceTestConfigurationEmailServeur();

// The end of a server's test send: the server calls SurFinEnvoi back; the wait ends then, or
// when the test's time is over.
struct IConditionFinDAttenteTestSMTP : IConditionFinDAttente
{
  VN_IID(IConditionFinDAttenteTestSMTP, "{7B2E5C91-4D08-4A6F-B3E1-9C5A27D0F8B4}");
  virtual void Attendre() = 0;
  virtual IPtr<IResultat> GetResultat() = 0;
  virtual std::string GetTrace() = 0;
};

class TConditionFinDAttenteTestSMTP : public TObjetInterfacable, public ICallbackEMail, public IConditionFinDAttenteTestSMTP
{
  VN_CLASSE(TConditionFinDAttenteTestSMTP, TObjetInterfacable, ICallbackEMail, IConditionFinDAttenteTestSMTP, IConditionFinDAttente)
public:
  // The deadline counts from now on the program's clock.
  explicit TConditionFinDAttenteTestSMTP(IPtr<IAttente> AAttente);
  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override;
  // Without an answer in time, an error result without message.
  void Attendre() override;
  IPtr<IResultat> GetResultat() override { return FResultat; }
  std::string GetTrace() override { return FTrace; }
  void SurFinEnvoi(const IPtr<IResultat>& AResultat, const std::string& ATrace) override;

private:
  IPtr<IAttente> FAttente;
  IPtr<IResultat> FResultat;
  std::string FTrace;
  bool FArrive = false;
  int64_t FEcheance;
};

// The test address's entry: a label and the edit under it.
class TFrameSaisieAdresseEMail : public TVnSkinFrame
{
  VN_CLASSE(TFrameSaisieAdresseEMail, TVnSkinFrame)
public:
  using TVnSkinFrame::TVnSkinFrame;
  // The text refused: shown in the warning red, to be typed again.
  void MarquerRefusee();
  TVnLabel* lblSaisieAdresse = nullptr;
  TVnEdit* edtSaisieAdresse = nullptr;

protected:
  void ConstruireFrame() override;
};

// The dialog "Tester l'envoi d'e-mails" around AFrame (OK and Cancel), not shown; AFrame stays
// the caller's and must be taken back (SetParent(nullptr)) before the dialog is freed.
TVnBoiteDeDialogueGenerale* CreerBoiteSaisieAdresseEMail(TComponent* AOwner, TFrameSaisieAdresseEMail* AFrame);

enum TypeColonneAdressesIncorrectes : uint8_t { TCAI_Adresse, TCAI_Message };

// The entries the list shows.
class TInfoAffichageAdressesIncorrectes
{
public:
  void CreateCol(std::vector<TypeAdresseIncorrecte> AAdressesIncorrectes) { FAdressesIncorrectes = std::move(AAdressesIncorrectes); }
  // nullptr out of range.
  const TypeAdresseIncorrecte* GetArticle(int32_t APosition) const;
  size_t Nombre() const { return FAdressesIncorrectes.size(); }

private:
  std::vector<TypeAdresseIncorrecte> FAdressesIncorrectes;
};

class TInfoColonneAdressesIncorrectes : public TVnInfoColonneSuppressionDefinirColonnesAEradiquer
{
  VN_CLASSE(TInfoColonneAdressesIncorrectes, TVnInfoColonneSuppressionDefinirColonnesAEradiquer)
public:
  TInfoColonneAdressesIncorrectes() = default;
  void CreateCol(TVnSkinListe* AListe, TypeColonneAdressesIncorrectes ATypeColonne,
                 const TInfoAffichageAdressesIncorrectes* AInfoAffichage);
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;

private:
  TypeColonneAdressesIncorrectes FTypeColonne = TCAI_Adresse;
  const TInfoAffichageAdressesIncorrectes* FInfoAffichage = nullptr;
};

class TFicheAdressesIncorrectes : public TVnSkinForm
{
  VN_CLASSE(TFicheAdressesIncorrectes, TVnSkinForm)
public:
  using TVnSkinForm::TVnSkinForm;
  // The server's bytes; raises the reader's error on a cut list.
  void Alimenter(const std::vector<uint8_t>& AOctets);
  const TInfoAffichageAdressesIncorrectes& InfoAffichage() const { return FInfoAffichage; }
  void lstAdressesIncorrectesResize(TObject* ASender);

  TVnSkinListe* lstAdressesIncorrectes = nullptr;

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;

private:
  TInfoAffichageAdressesIncorrectes FInfoAffichage;
};

class TFrameConfigurationEnvoiEmailServeur : public TVnSkinFrame
{
  VN_CLASSE(TFrameConfigurationEnvoiEmailServeur, TVnSkinFrame)
public:
  TFrameConfigurationEnvoiEmailServeur(TComponent* AOwner, IPtr<IInformationApplication> AInformationApplication,
                                       IPtr<ISessionsClientsHttp> ASessionsClientsHttp, IPtr<IAttente> AAttente,
                                       IPtr<IServiceConfigurationSMTPServeur> AService, uint8_t AFlags);
  void AfterConstruction() override;

  // Reads everything from the server; nothing while an edit has the focus.
  void Recharger();
  // True keeps the recovery of previous accounts disabled; the server page answers from the
  // managed server's state.
  virtual bool RecuperationComptesPrecedentsBloquee() { return true; }

  void DefinirChoixRepertoire(IPtr<IGUIChoixRepertoire> AChoix) { FChoixRepertoire = std::move(AChoix); }
  void DefinirChoixFichier(IPtr<IGUIChoixFichier> AChoix) { FChoixFichier = std::move(AChoix); }
  void SetToujoursAfficherComptesPrecedents(bool A) { FToujoursComptesPrecedents = A; }
  const TypeInfosEnvoiMailServeur& InfosEditees() const { return FInfos; }
  const TypeConfigSmtp& ConfigSmtpLue() const { return FConfigSmtp; }
  uint8_t BitsCompletude() const { return FCompletude; }

  void grpConfigSMTPCBClick(TObject* ASender);
  void CBActivationNotificationEmailClick(TObject* ASender);
  void OnChoixModeEnvoi(TObject* ASender);
  void EditNomExpediteurChange(TObject* ASender);
  void EditNomExpediteurExit(TObject* ASender);
  void EditAdresseExpediteurSMTPExit(TObject* ASender);
  void EditDomainesAutorisesExit(TObject* ASender);
  void CBDesactivationProtectionDomaineClick(TObject* ASender);
  void BTParametresSMTPClick(TObject* ASender);
  void btnAdressesIncorrectesClick(TObject* ASender);
  void btnTesterEnvoiClick(TObject* ASender);
  void btnParcourirClick(TObject* ASender);
  void btnParcourirMonoPrecClick(TObject* ASender);
  void btnParcourirComptesPrecedentsClick(TObject* ASender);

  TVnPanelTitre* VnPanelTitre1 = nullptr;
  TVnCheckBoxGroupBox* grpConfigSMTP = nullptr;
  TVnCheckBox* CBActivationNotificationEmail = nullptr;
  TVnSkinPanel* PanelNomExpediteur = nullptr;
  TVnLabel* LBNomExpediteur = nullptr;
  TVnEdit* EditNomExpediteur = nullptr;
  TVnRadioButton* RBServiceVarneth = nullptr;
  TVnRadioButton* RBPropreSMTP = nullptr;
  TVnPanelTitre* PanelPropreSMTP = nullptr;
  TVnSkinPanel* PanelParametresSMTP = nullptr;
  TVnLabel* LBResumeServeurSMTP = nullptr;
  TVnLabel* lblParamIncomplet = nullptr;
  TVnFlatBoutonImage* BTParametresSMTP = nullptr;
  TVnSkinPanel* PanelAdresseExpediteur = nullptr;
  TVnLabel* LBAdresseExpediteurSMTP = nullptr;
  TVnEdit* EditAdresseExpediteurSMTP = nullptr;
  TVnSkinPanel* PanelDomaines = nullptr;
  TVnLabel* LBDomainesAutorises = nullptr;
  TVnEdit* EditDomainesAutorises = nullptr;
  TVnCheckBox* CBDesactivationProtectionDomaine = nullptr;
  TVnButton* btnAdressesIncorrectes = nullptr;
  TVnLabel* lblParametresIncomplets = nullptr;
  TVnButton* btnTesterEnvoi = nullptr;
  TVnGroupBox* grpArchivage = nullptr;
  TVnEdit* EditEmplacement = nullptr;
  TVnButton* btnParcourir = nullptr;
  TVnGroupBox* grpPrecedent = nullptr;
  TVnEdit* EditEmplacementMonoPrec = nullptr;
  TVnButton* btnParcourirMonoPrec = nullptr;
  TVnSkinPanel* PanelComptesPrecedents = nullptr;
  TVnLabel* lblComptesPrecedents = nullptr;
  TVnButton* btnParcourirComptesPrecedents = nullptr;

protected:
  void ConstruireFrame() override;
  // Whether exactly Ctrl and Shift are held; tests stand in for the keyboard.
  virtual bool CtrlEtShiftSeuls() const;
  // The control that has the focus on screen; tests stand in for the screen.
  virtual TWinControl* ControleActif() const;
  // The SMTP dialog shown modally; tests answer for the user.
  virtual int MontrerConfigurationSmtp(TFicheConfigurationSmtp& AFiche);
  // The test address's dialog shown modally (1 for OK); tests answer for the user.
  virtual int MontrerSaisieAdresse(TVnBoiteDeDialogueGenerale& ABoite, TFrameSaisieAdresseEMail& AFrame);
  // The rejected addresses shown modally; tests look at them instead.
  virtual void MontrerAdressesIncorrectes(TFicheAdressesIncorrectes& AFiche);
  virtual IPtr<IProgression> CreerProgression();
  // Hands the trace file to the desktop; tests stand in for it.
  virtual void OuvrirFichierTrace(const std::string& ANomFichier);

private:
  void Afficher();
  void CalculerCompletude();
  void MettreAJourIndicateurs();
  void AppliquerModifications();
  TypeParametresSmtp ParametresTest() const;
  bool DemanderAdresseTest(std::string& AAdresse);
  void AjusterHauteur();
  void Colorer(TControl* AControle, TColor ACouleur);

  IPtr<IInformationApplication> FInformationApplication;
  IPtr<ISessionsClientsHttp> FSessionsClientsHttp;
  IPtr<IAttente> FAttente;
  IPtr<IServiceConfigurationSMTPServeur> FService;
  uint8_t FFlags;
  bool FToujoursComptesPrecedents = false;
  TypeConfigSmtp FConfigSmtp;
  TypeInfosEnvoiMailServeur FInfos;
  TypeInfosEnvoiMailServeur FInfosLues;
  bool FEnvoiServeurPossibleLu = false;
  uint8_t FCompletude = 0;
  IPtr<IGUIChoixRepertoire> FChoixRepertoire;
  IPtr<IGUIChoixFichier> FChoixFichier;
  std::string FNomProduit;
};
