#pragma once
// The one frame in which the SMTP connection of the mail settings is edited (server, port,
// greeting name, time-out, TLS, login and password or OAuth), able to ask the server what it
// offers; and the dialog "Paramètres du serveur SMTP" that hosts it and may load the SMTP part
// of a profile kept by the managed server.
//
//   TFicheConfigurationSmtp LFiche(AOwner, LInfo, LSessions, LAttente, LServiceProfils, LParametres, false);
//   if (LFiche.ShowModal() == mrOk) LParametres.ConfigSmtp = LFiche.ConfigSmtpValidee();
//
// The server query runs the SMTP session on a worker thread while the frame waits through
// IAttente behind a wait form whose Interrompre stops the session: the console keeps drawing for
// the up to one time-out per reply that a silent server costs. The typed password is never
// traced: the session masks its credentials. Main thread only.

#include <array>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/Trace.h"
#include "CommunProduits/Messagerie/ClientSmtp.h"
#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnCheckBox;
class TVnEdit;
class TVnEditPassword;
class TVnFlatBoutonImage;
class TVnGroupBox;
class TVnLabel;
class TVnNumericEdit;
class TVnPopupMenu;
class TVnRadioButton;
class TVnSkinPanel;
class TVnTrackBar;
class TFicheConfigOAuthSmtp;

VN_RESOURCESTRING(FrameParametresMessagerie_RS_ServeurSmtp, "Serveur SMTP");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_SpecifiezServeur_S, "Spécifiez le nom de votre serveur SMTP, par exemple %s :");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_SpecifiezPort, "Spécifiez le numéro de port utilisé (587 par défaut) :");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_Interroger, "Interroger le serveur SMTP");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_ConfigClient, "Configuration du client SMTP");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_NomClient, "Nom du poste transmis au serveur SMTP (commande SMTP EHLO) :");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_DelaiAttente, "Délai d'attente du serveur :");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_Secondes_D, "%d secondes");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_Chiffrement, "Chiffrer la comminication avec TLS (SSL)");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_TLSExplicite, "Communication chiffrée sur demande du serveur (commande STARTTLS)");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_TLSImplicite, "Communication chiffrée dès la connexion");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_AnciennesVersionsTLS, "Autoriser les anciennes versions de TLS (moins sécurisées)");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_RequiertAuthentification, "Mon serveur requiert une authentification");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_Identifiant, "Identifiant :");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_IdMdp, "Authentification par identifiant et mot de passe");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_OAuth, "Une autorisation doit être obtenue au préalable en utilisant le protocole OAuth");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_MotDePasse, "Mot de passe :");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_MdpApplication,
                  "Attention, pour GMail si la validation en deux étapes est activée, vous devez générer un mot de passe "
                  "d'application");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_AvecJetons, "Il y a un jeton d'accès et un jeton d'actualisation OAuth.");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_SansJeton, "Il n'y a pas de jeton OAuth pour l'instant");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_ServeurManquant,
                  "Vous devez spécifier le nom ou l'adresse IP du serveur SMTP dans la rubrique \"Courrier sortant (SMTP)\".");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_IdentifiantManquant,
                  "Vous devez spécifier un identifiant pour la connexion au serveur SMTP.");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_CommunicationEtablie, "La communication a été établie avec succès.");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_InterrogationEnCours, "Interrogation du serveur SMTP");
VN_RESOURCESTRING(FrameParametresMessagerie_RS_InterrogationInterrompue, "interrogation du serveur interrompue");
VN_RESOURCESTRING(FicheConfigurationSmtp_RS_Caption, "Paramètres du serveur SMTP");
VN_RESOURCESTRING(FicheConfigurationSmtp_RS_RecupererProfil, "Récupérer un profil d'envoi d'e-mails");
VN_RESOURCESTRING(FicheConfigurationSmtp_RS_Annuler, "Annuler");
VN_RESOURCESTRING(FicheConfigurationSmtp_RS_Valider, "Valider");

// The host names the frame names: four examples for the server edit, and the host whose
// accounts need an application password under two-step sign-in. Settings of the installation.
struct TypeHotesMessagerie
{
  std::array<std::string, 4> Exemples;
  std::string HoteMotDePasseApplication;
};
const TypeHotesMessagerie& HotesMessagerie();
void DefinirHotesMessagerie(const TypeHotesMessagerie& AHotes);

// The file of the query's diagnostic trace (Ctrl+Shift), private to the user.
std::string CheminTraceInterrogateurServeur();

// What the session of a query reports: its traces to the optional tracer, its errors kept for
// the end of the query. No mail is supplied.
struct ICallBackClientSmtpInterrogateurServeur : ICallBackClientSmtp
{
  VN_IID(ICallBackClientSmtpInterrogateurServeur, "{3C6E1B27-84D5-4A9F-B0C2-7E19D5A3F468}");
  // Shows what the query found, frees the tracer and opens its file.
  virtual void FinInterrogation() = 0;
};

class TCallBackClientSmtpInterrogateurServeur : public TObjetInterfacable, public ICallBackClientSmtpInterrogateurServeur
{
  VN_CLASSE(TCallBackClientSmtpInterrogateurServeur, TObjetInterfacable, ICallBackClientSmtpInterrogateurServeur, ICallBackClientSmtp)
public:
  // With a file name, a tracer on it, emptied first (created private to the user).
  explicit TCallBackClientSmtpInterrogateurServeur(const std::string& ANomFichierTrace);
  ~TCallBackClientSmtpInterrogateurServeur() override;

  TypeCourriersSmtp DemanderApprovisionement() override { return {}; }
  void TraiterTrace(const std::string& ATrace) override;
  void TraiterErreur(const std::string& AErreur) override;
  void TraiterEchecCourrierEnvoye(const std::string&, const TypeCourrierSmtp&) override {}
  void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp&) override {}
  void FinInterrogation() override;

  const std::vector<std::string>& Erreurs() const { return FErreurs; }

protected:
  // Hands the trace file to the desktop; tests stand in for it.
  virtual void OuvrirFichierTrace(const std::string& ANomFichier);

private:
  TCustomTraceur* FTraceur = nullptr;  // owned
  std::string FNomFichier;
  std::vector<std::string> FErreurs;
};

class TFrameParametresMessagerie : public TVnSkinFrame
{
  VN_CLASSE(TFrameParametresMessagerie, TVnSkinFrame)
public:
  TFrameParametresMessagerie(TComponent* AOwner, IPtr<IInformationApplication> AInformationApplication,
                             IPtr<ISessionsClientsHttp> ASessionsClientsHttp, IPtr<IAttente> AAttente,
                             const TypeParametresSmtp& AParametresSmtp, bool AAvecAnciennesVersionsTLS);

  // Replaces the working SMTP settings and fills the controls.
  void AfficherConfigSmtp(const TypeConfigSmtp& AConfigSmtp);
  // The controls read into the working settings, which are returned.
  const TypeConfigSmtp& LireConfigSmtp();
  // Whether the controls can be accepted; a refusal says why and focuses the field.
  bool Valider();
  const TypeParametresSmtp& ParametresSmtp() const { return FParametresSmtp; }

  void VnSkinFrameCreate();
  void MajVisibilite(TObject* ASender);
  void MettreAJourLabelValeurTimeout(TObject* ASender);
  void btnInterrogerClick(TObject* ASender);
  void btnOAuthClick(TObject* ASender);

  TVnGroupBox* gbServeurSmtp = nullptr;
  TVnLabel* lbServeurSmtp = nullptr;
  TVnEdit* EditSmtp = nullptr;
  TVnLabel* lbPortTcp = nullptr;
  TVnNumericEdit* EditPortSmtp = nullptr;
  TVnButton* btnInterroger = nullptr;
  TVnGroupBox* gbConfig = nullptr;
  TVnLabel* lbNomClient = nullptr;
  TVnEdit* EditNomClient = nullptr;
  TVnLabel* LabelTimeout = nullptr;
  TVnTrackBar* RegletteTimeout = nullptr;
  TVnLabel* LabelValeurTimeout = nullptr;
  TVnCheckBox* cbChiffrement = nullptr;
  TVnSkinPanel* pnChiffrement = nullptr;
  TVnRadioButton* rbTLSExplicite = nullptr;
  TVnRadioButton* rbTLSImplicite = nullptr;
  TVnCheckBox* cbAccepterAnciennesVersionsTLS = nullptr;
  TVnCheckBox* CheckBoxRequiertAuthentification = nullptr;
  TVnSkinPanel* pnAuthentification = nullptr;
  TVnLabel* LabelNomCompteSMTP = nullptr;
  TVnEdit* EditNomCompteSMTP = nullptr;
  TVnRadioButton* rbIdMdp = nullptr;
  TVnRadioButton* rbOAuth = nullptr;
  TVnSkinPanel* pnMotDePasse = nullptr;
  TVnLabel* LabelMotDePasseSMTP = nullptr;
  TVnEditPassword* EditMotDePasseSMTP = nullptr;
  TVnLabel* lbMdpGMail = nullptr;
  TVnSkinPanel* pnOAuth = nullptr;
  TVnLabel* lbOAuth = nullptr;
  TVnFlatBoutonImage* btnOAuth = nullptr;

protected:
  void ConstruireFrame() override;
  // Whether exactly Ctrl and Shift are held; tests stand in for the keyboard.
  virtual bool CtrlEtShiftSeuls() const;
  // The query's wait form (with Interrompre).
  virtual IPtr<IProgression> CreerProgression();
  virtual IPtr<ICallBackClientSmtpInterrogateurServeur> CreerCallBackInterrogation(const std::string& ANomFichierTrace);
  // The OAuth dialog shown modally; tests answer for the user.
  virtual int MontrerConfigOAuth(TFicheConfigOAuthSmtp& AFiche);

private:
  void MettreAJourLabelOAuth();
  void AjusterHauteur();
  void Interroger(ICallBackClientSmtp& ACallBack);

  IPtr<IInformationApplication> FInformationApplication;
  IPtr<ISessionsClientsHttp> FSessionsClientsHttp;
  IPtr<IAttente> FAttente;
  TypeParametresSmtp FParametresSmtp;
  bool FAvecAnciennesVersionsTLS;
  std::string FLoginParDefaut;
  // The rows that hold a label and its field side by side; owned by the frame.
  TVnSkinPanel* FLignePort = nullptr;
  TVnSkinPanel* FLigneTimeout = nullptr;
  TVnSkinPanel* FLigneLogin = nullptr;
  TVnSkinPanel* FLigneMotDePasse = nullptr;
};

class TFicheConfigurationSmtp : public TVnSkinForm
{
  VN_CLASSE(TFicheConfigurationSmtp, TVnSkinForm)
public:
  TFicheConfigurationSmtp(TComponent* AOwner, IPtr<IInformationApplication> AInformationApplication,
                          IPtr<ISessionsClientsHttp> ASessionsClientsHttp, IPtr<IAttente> AAttente,
                          IPtr<IServiceProfilsMessagerie> AServiceProfils, const TypeParametresSmtp& AParametresSmtp,
                          bool AAvecAnciennesVersionsTLS);

  // After a modal result of 1.
  TypeConfigSmtp ConfigSmtpValidee();
  const TArrayProfilMessagerie& Profils() const { return FProfils; }
  TFrameParametresMessagerie* Frame() const { return FFrame; }

  void VnSkinFormCreate(TObject* ASender);
  void btnRecuperationProfilsClick(TObject* ASender);
  void btnValiderClick(TObject* ASender);

  TVnSkinPanel* pnlProfilsMessagerie = nullptr;
  TVnButton* btnRecuperationProfils = nullptr;
  TVnPopupMenu* popupChoixProfil = nullptr;
  TVnSkinPanel* pnlBoutons = nullptr;
  TVnButton* btnAnnuler = nullptr;
  TVnButton* btnValider = nullptr;

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;
  // The menu shown at that screen point; tests stand in for the menu's own loop.
  virtual void MontrerMenuProfils(int X, int Y);

private:
  void ChoixProfilClick(TObject* ASender);

  IPtr<IInformationApplication> FInformationApplication;
  IPtr<ISessionsClientsHttp> FSessionsClientsHttp;
  IPtr<IAttente> FAttente;
  IPtr<IServiceProfilsMessagerie> FServiceProfils;
  TypeParametresSmtp FParametresSmtp;
  bool FAvecAnciennesVersionsTLS;
  TArrayProfilMessagerie FProfils;
  TFrameParametresMessagerie* FFrame = nullptr;  // owned by the form
};
