#pragma once
// The dialog "Paramétrer l'envoi d'e-mails pour ce poste": who the console's own mails come
// from (the connected user, or a name and address typed here), the reply address, the copy kept
// in a mailbox, the blind copies, and whether this station's mails go through the managed server
// or through SMTP settings of its own (edited in the SMTP settings dialog), with a test send and
// the server's sending journal.
//
//   TObjetPossede<TFicheParametresInternet> LFiche(Creer<TFicheParametresInternet>(
//     Application->GetMainForm(), LSessions, LInfo, LAttente, LServiceEnvoi, LServiceProfils, nullptr, {}, nullptr));
//   LFiche->ChargerParametres(LStockes);
//   LFiche->SetGestionnaireMethodeEnvoiEMail(LGestionnaire);
//   if (LFiche->ShowModal() == mrOk) LStockes = LFiche->LireParametres();
//
// The form stores nothing itself. Main thread only; the test send and the token refresh wait
// through IAttente.

#include <string>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/Trace.h"
#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "CommunProduits/Messagerie/I_MethodeEnvoiEMail.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFicheConfigurationSmtp;
class TVnButton;
class TVnCheckBox;
class TVnEdit;
class TVnFlatBoutonImage;
class TVnGroupBox;
class TVnLabel;
class TVnPanelTitre;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheParametresInternet_RS_Caption, "Paramétrer l'envoi d'e-mails pour ce poste");
VN_RESOURCESTRING(FicheParametresInternet_RS_EnvoiEmails, "Envoi d'e-mails");
VN_RESOURCESTRING(FicheParametresInternet_RS_Identite, "Personnalisation de l'identité de l'expéditeur");
VN_RESOURCESTRING(FicheParametresInternet_RS_IdentiteConnectee, "Utiliser l'identité de l'utilisateur connecté");
VN_RESOURCESTRING(FicheParametresInternet_RS_NomEtAdresse_SS, "%s (%s)");
VN_RESOURCESTRING(FicheParametresInternet_RS_IdentitePersonnalisee, "Utiliser les informations suivantes :");
VN_RESOURCESTRING(FicheParametresInternet_RS_Nom, "Nom :");
VN_RESOURCESTRING(FicheParametresInternet_RS_AdresseEmail, "Adresse e-mail :");
VN_RESOURCESTRING(FicheParametresInternet_RS_Options, "Options");
VN_RESOURCESTRING(FicheParametresInternet_RS_AdresseReponse, "Personnaliser l'adresse de réponse :");
VN_RESOURCESTRING(FicheParametresInternet_RS_ConserverCopie, "Conserver une copie des e-mails envoyés dans la boite mail :");
VN_RESOURCESTRING(FicheParametresInternet_RS_CopieCachee, "Masquer les adresses des destinataires des e-mails (Copie Cachée)");
VN_RESOURCESTRING(FicheParametresInternet_RS_ParametresEnvoi, "Paramètres d'envoi");
VN_RESOURCESTRING(FicheParametresInternet_RS_TitreEtat_SS, "%0:s : %1:s");
VN_RESOURCESTRING(FicheParametresInternet_RS_ServeurPrendEnCharge, "le serveur est configuré pour prendre en charge l'envoi");
VN_RESOURCESTRING(FicheParametresInternet_RS_ServeurNePrendPasEnCharge, "le serveur n'est pas configuré pour prendre en charge l'envoi");
VN_RESOURCESTRING(FicheParametresInternet_RS_EnvoiParLeClient, "L'envoi se fait obligatoirement via le client.");
VN_RESOURCESTRING(FicheParametresInternet_RS_ParamServeur, "Utiliser les paramètres du serveur");
VN_RESOURCESTRING(FicheParametresInternet_RS_ParamPerso, "Définir mes propres paramètres");
VN_RESOURCESTRING(FicheParametresInternet_RS_SmtpNonDefini, "Les paramètres SMTP liés à ce poste ne sont pas définis");
VN_RESOURCESTRING(FicheParametresInternet_RS_SmtpDefini, "Les paramètres définis pour ce poste sont :");
VN_RESOURCESTRING(FicheParametresInternet_RS_Tester, "Tester l'envoi d'e-mails");
VN_RESOURCESTRING(FicheParametresInternet_RS_Journal, "Voir le journal d'envoi d'emails");
VN_RESOURCESTRING(FicheParametresInternet_RS_Valider, "Valider");
VN_RESOURCESTRING(FicheParametresInternet_RS_Annuler, "Annuler");
VN_RESOURCESTRING(FicheParametresInternet_RS_NomManquant, "Vous devez spécifier le nom de l'expéditeur.");
VN_RESOURCESTRING(FicheParametresInternet_RS_AdresseManquante, "Vous devez spécifier l'adresse électronique de l'expéditeur.");
VN_RESOURCESTRING(FicheParametresInternet_RS_AdresseCopiesManquante,
                  "Vous devez spécifier l'adresse électronique de destination des copies.");
VN_RESOURCESTRING(FicheParametresInternet_RS_JetonsActualises, "Les jetons OAuth pour l'envoi des e-mails ont été actualisés.");

// The connected user whose identity the console's mails may carry: a display name and the
// user's addresses, separated by ";".
struct IFournisseurUtilisateurConnecteEMail : IInterface
{
  VN_IID(IFournisseurUtilisateurConnecteEMail, "{A489F42A-F864-446A-993F-3CF8641E2CB6}");
  virtual std::string GetNomUtilisateurConnecte() = 0;
  virtual std::string GetAdressesEMailUtilisateurConnecte() = 0;
};

// The file of the test send's diagnostic trace (Ctrl+Shift), private to the user.
std::string CheminTraceTestParametresSmtp();
// The first of the addresses separated by ";", trimmed.
std::string PremiereAdresseEMail(const std::string& AAdresses);

class TFicheParametresInternet : public TVnSkinForm
{
  VN_CLASSE(TFicheParametresInternet, TVnSkinForm)
public:
  struct TypeOptions
  {
    bool MasquerIdentiteConnectee = false;
    bool MasquerCopie = false;
    // Offered in the SMTP settings dialog.
    bool AvecAnciennesVersionsTLS = false;
  };

  // AServiceEnvoi, AServiceProfils and AUtilisateur may be nil; ATraceur is borrowed and may be nil.
  TFicheParametresInternet(TComponent* AOwner, IPtr<ISessionsClientsHttp> ASessionsClientsHttp,
                           IPtr<IInformationApplication> AInformationApplication, IPtr<IAttente> AAttente,
                           IPtr<IServiceEnvoiMailServeur> AServiceEnvoi, IPtr<IServiceProfilsMessagerie> AServiceProfils,
                           IPtr<IFournisseurUtilisateurConnecteEMail> AUtilisateur, const TypeOptions& AOptions, TCustomTraceur* ATraceur);

  void ChargerParametres(const TypeParametresSmtp& AParametres);
  void SetGestionnaireMethodeEnvoiEMail(const IPtr<IGestionnaireMethodeEnvoiEMail>& AGestionnaire) { FGestionnaire = AGestionnaire; }
  // The settings as the controls say them.
  TypeParametresSmtp LireParametres() const;
  // Whether the controls can be accepted; a refusal says why and focuses the field.
  bool Valider();
  bool Confirmes() const { return FConfirmes; }
  const TypeConfigSmtp& ConfigSmtpEditee() const { return FConfigSmtp; }

  void FormShow(TObject* ASender);
  void BtnValiderClick(TObject* ASender);
  void BtnTesterSmtpClick(TObject* ASender);
  void BtnParamSMTPServeurClick(TObject* ASender);
  void btnJournalEvtClick(TObject* ASender);
  void CBConserverUneCopieClick(TObject* ASender);
  void chkCustomReplyClick(TObject* ASender);
  void chkIgnorerServeurClick(TObject* ASender);
  void EditEmailExit(TObject* ASender);
  void OnChoixIdentite(TObject* ASender);

  TVnGroupBox* GroupBoxSmtp = nullptr;
  TVnPanelTitre* PuceParametresUtilisateurs = nullptr;
  TVnSkinPanel* pnlIdentite = nullptr;
  TVnRadioButton* rbUtiliserIdenteConnectee = nullptr;
  TVnLabel* lblIdentiteConnectee = nullptr;
  TVnRadioButton* rbIdentitePersonnalisee = nullptr;
  TVnSkinPanel* pnlInformationsExpediteur = nullptr;
  TVnLabel* LabelNom = nullptr;
  TVnEdit* EditName = nullptr;
  TVnLabel* LabelEmail = nullptr;
  TVnEdit* EditEmail = nullptr;
  TVnPanelTitre* PuceOptions = nullptr;
  TVnCheckBox* chkCustomReply = nullptr;
  TVnEdit* EditReplyTo = nullptr;
  TVnCheckBox* CBConserverUneCopie = nullptr;
  TVnEdit* EditAdresseDesCopies = nullptr;
  TVnCheckBox* CBEnCopieCachee = nullptr;
  TVnPanelTitre* PuceParametresServeurSMTP = nullptr;
  TVnSkinPanel* pnlChoixParametres = nullptr;
  TVnRadioButton* rbParamServeur = nullptr;
  TVnRadioButton* rbParamPerso = nullptr;
  TVnLabel* lblPriseEnCharge = nullptr;
  TVnSkinPanel* pnlSMTPServeurAvecApercu = nullptr;
  TVnLabel* lblParamSMTPServeur = nullptr;
  TVnLabel* lblApercuParamSMTPServeur = nullptr;
  TVnFlatBoutonImage* BtnParamSMTPServeur = nullptr;
  TVnSkinPanel* pnlTesterEnvoiMails = nullptr;
  TVnButton* BtnTesterSmtp = nullptr;
  TVnButton* btnJournalEvt = nullptr;
  TVnSkinPanel* pnlBoutons = nullptr;
  TVnButton* BtnValider = nullptr;
  TVnButton* BtnAnnuler = nullptr;

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;
  // Whether exactly Ctrl and Shift are held; tests stand in for the keyboard.
  virtual bool CtrlEtShiftSeuls() const;
  // The SMTP settings dialog shown modally; tests answer for the user.
  virtual int MontrerConfigurationSmtp(TFicheConfigurationSmtp& AFiche);
  virtual void OuvrirJournal();
  virtual IPtr<IProgression> CreerProgression();
  virtual void OuvrirFichierTrace(const std::string& ANomFichier);
  // The refresh grant at once; false on any failure, the record's tokens then unchanged.
  virtual bool ActualiserJetons(TypeConfigOAuthSmtp& AConfig);

private:
  void FormCreate();
  void AfficherEtatSmtp();
  void AjusterHauteurs();
  void MajIdentite();
  void MajChoixParametres();
  IPtr<IResultat> Tester(TCustomTraceur* ATraceur);

  IPtr<ISessionsClientsHttp> FSessionsClientsHttp;
  IPtr<IInformationApplication> FInformationApplication;
  IPtr<IAttente> FAttente;
  IPtr<IServiceEnvoiMailServeur> FServiceEnvoi;
  IPtr<IServiceProfilsMessagerie> FServiceProfils;
  IPtr<IFournisseurUtilisateurConnecteEMail> FUtilisateur;
  TypeOptions FOptions;
  TCustomTraceur* FTraceur;  // borrowed, may be nil
  IPtr<IGestionnaireMethodeEnvoiEMail> FGestionnaire;
  TypeConfigSmtp FConfigSmtp;
  bool FConfirmes = false;
  bool FEnvoiSurLeServeurCharge = false;
  std::string FNomConnecte;
  std::string FAdressesConnecte;
  // The title of the sending part as created, before the server's state extends it.
  std::string FTitreParametresEnvoi;
};
