#pragma once
// The dialog "Configuration OAuth" of the SMTP settings: the grant (expert only), the
// application registration (the school's own, or one the maker or the ministry registered for
// the Microsoft 365 mail service), the end points, the scope and PKCE; it asks for the tokens,
// refreshes them and sends a test mail with the settings being edited.
//
//   TFicheConfigOAuthSmtp LFiche(AOwner, LInfo, LSessions, LAttente, LParametres, LUrlRelais, false, nullptr);
//   if (LFiche.ShowModal() == mrOk) LParametres.ConfigSmtp.ConfigOAuth = LFiche.ConfigOAuthEditee();
//
// The predefined registrations' identifiers and secret are never shown nor put in an edit:
// they are kept obfuscated, as their settings give them. Tokens obtained while the dialog is
// open reach the caller only through Valider. Main thread only; the token requests and the test
// send wait through IAttente.

#include <array>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TCustomTraceur;
class TRecuperateurJetonsOAuth2ClientGraphique;
class TVnButton;
class TVnCheckBox;
class TVnEdit;
class TVnEditPassword;
class TVnGroupBox;
class TVnLabel;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Caption, "Configuration OAuth");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Scenario, "Scénario OAuth");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_CodeGrant, "Application web ou application native (Code Authorization Grant)");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_DeviceGrant, "Périphérique à entrée limitée (Device Authorization Grant)");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Enregistrement, "Enregistrement de l'application");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_IdClient, "Identifiant :");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_SecretClient, "Secret :");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_VersAppPredefinie, "Revenir à l'application prédéfinie");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_VersAppPerso, "Utiliser votre application");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_PointTermAutorisation, "Point de terminaison d'autorisation :");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_PointTermPeripherique, "Point de terminaison de périphérique :");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_PointTermJeton, "Point de terminaison de jeton :");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Etendue, "Autorisations demandées :");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Pkce, "Utiliser PKCE pour une sécurité renforcée (recommandé)");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_EnSavoirPlus, "En savoir plus sur la configuration OAuth");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_DemanderJetons, "Demander des jetons OAuth");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_ActualiserJetons, "Actualiser les jetons OAuth");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_TestEMail, "Tester l'envoi d'e-mails");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Valider, "Valider");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Annuler, "Annuler");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_AppMinistere, "- Application prédéfinie enregistrée par le ministère de l'Éducation nationale -");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_AppEditeur, "- Application prédéfinie enregistrée par Varneth -");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_AvecJetons, "Il y a un jeton d'accès et un jeton d'actualisation OAuth.");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Expiration, "Expiration du jeton d'accès :");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_SansJeton, "Il n'y a pas de jeton OAuth pour l'instant");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Incomplete, "La configuration OAuth est incomplète.");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Explications,
                  "L'obtention d'un jeton d'autorisation OAuth nécessite votre authentification auprès de votre service de "
                  "messagerie.<br/>Par sécurité, cette authentification sera réalisée dans un navigateur externe à l'application.");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_JetonsObtenus, "Les jetons OAuth ont été obtenus avec succès.");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_JetonsActualises, "Les jetons OAuth ont été actualisés avec succès.");
VN_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Succes, "Succès");

// The registrations that the maker and the ministry made on the identity platform for the
// Microsoft 365 mail service, and what tells that service and the ministry's schools apart.
// Settings of the installation: the identifiers and the secret in their stored obfuscated form
// (the hexadecimal text of TypeLoginOffusque and TypeMotDePasseOffusque), never in clear. An
// identifier, host or suffix left empty offers nothing.
struct TypeEnregistrementsOAuthPredefinis
{
  std::string IdClientEditeur;
  std::string IdClientMinistere;
  std::string SecretClientMinistere;
  // The identity platform's host, e.g. "login.example.com".
  std::string HotePlateformeIdentite;
  std::string HoteSmtpMicrosoft365;
  // The e-mail domains of the ministry's staff, compared with the end of the SMTP login.
  std::array<std::string, 2> SuffixesMinistere;
};
const TypeEnregistrementsOAuthPredefinis& EnregistrementsOAuthPredefinis();
void DefinirEnregistrementsOAuthPredefinis(const TypeEnregistrementsOAuthPredefinis& AEnregistrements);

// The SMTP-send permission of the Microsoft 365 mail service, with the refresh token.
inline constexpr const char* EtendueSmtpMicrosoft365 = "https://outlook.office.com/SMTP.Send offline_access";

class TFicheConfigOAuthSmtp : public TVnSkinForm
{
  VN_CLASSE(TFicheConfigOAuthSmtp, TVnSkinForm)
public:
  // ATraceur is borrowed and may be nil.
  TFicheConfigOAuthSmtp(TComponent* AOwner, IPtr<IInformationApplication> AInformationApplication,
                        IPtr<ISessionsClientsHttp> ASessionsClientsHttp, IPtr<IAttente> AAttente, const TypeParametresSmtp& AParametresSmtp,
                        std::string AUrlPasserelle, bool AExpert, TCustomTraceur* ATraceur);

  // The controls read into the working settings; after a modal result of 1.
  TypeConfigOAuthSmtp ConfigOAuthEditee();
  const TypeConfigOAuthSmtp& ConfigOAuth() const { return FParametresSmtp.ConfigSmtp.ConfigOAuth; }
  bool AppPredefinieUtilisee() const { return FAppPredefinieUtilisee; }
  bool AvecAppPredefinie(TypeScenarioOAuth AScenario) const { return FAvecAppPredefinie[AScenario == soaDeviceGrant]; }

  void VnSkinFormCreate(TObject* ASender);
  void MajVisibilite(TObject* ASender);
  void rbCodeGrantClick(TObject* ASender);
  void rbDeviceGrantClick(TObject* ASender);
  void btnVersAppVarneClick(TObject* ASender);
  void btnVersAppPersoClick(TObject* ASender);
  void lbEnSavoirPlusClick(TObject* ASender);
  void btnDemanderJetonsClick(TObject* ASender);
  void btnActualiserJetonsClick(TObject* ASender);
  void btnTestEMailClick(TObject* ASender);

  TVnGroupBox* gbScenario = nullptr;
  TVnRadioButton* rbCodeGrant = nullptr;
  TVnRadioButton* rbDeviceGrant = nullptr;
  TVnGroupBox* gbAppPerso = nullptr;
  TVnLabel* lbIdClient = nullptr;
  TVnEdit* edIdClient = nullptr;
  TVnLabel* lbSecretClient = nullptr;
  TVnEditPassword* edSecretClient = nullptr;
  TVnButton* btnVersAppVarne = nullptr;
  TVnGroupBox* gbAppVarne = nullptr;
  TVnLabel* lbAppVarne = nullptr;
  TVnButton* btnVersAppPerso = nullptr;
  TVnSkinPanel* pnPointTermAutorisation = nullptr;
  TVnEdit* edPointTermAutorisation = nullptr;
  TVnSkinPanel* pnPointTermPeripherique = nullptr;
  TVnEdit* edPointTermPeripherique = nullptr;
  TVnSkinPanel* pnPointTermJeton = nullptr;
  TVnEdit* edPointTermJeton = nullptr;
  TVnSkinPanel* pnEtendue = nullptr;
  TVnEdit* edEtendue = nullptr;
  TVnCheckBox* cbPkce = nullptr;
  TVnLabel* lbInfoJetons = nullptr;
  TVnLabel* lbEnSavoirPlus = nullptr;
  TVnButton* btnDemanderJetons = nullptr;
  TVnButton* btnActualiserJetons = nullptr;
  TVnButton* btnTestEMail = nullptr;
  TVnButton* btnValider = nullptr;
  TVnButton* btnAnnuler = nullptr;

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;
  // Whether exactly Ctrl and Shift are held; tests stand in for the keyboard.
  virtual bool CtrlEtShiftSeuls() const;
  // The retriever of one request, before it runs; tests replace its browser form.
  virtual void PreparerRecuperateur(TRecuperateurJetonsOAuth2ClientGraphique& ARecuperateur) {}
  // Hands the documentation's address to the desktop; tests stand in for it.
  virtual void OuvrirDocumentation(const std::string& AAdresse);

private:
  void ChoisirEnregistrementsPredefinis();
  void AfficherConfigOAuth(const TypeConfigOAuthSmtp& AConfig, bool AEnTotalite);
  void LireControles();
  void MettreAJourInfoJetons();
  void ChangerScenario(TypeScenarioOAuth AScenario);
  void DemanderJetons(bool AActualiser);
  void AjusterHauteur();

  IPtr<IInformationApplication> FInformationApplication;
  IPtr<ISessionsClientsHttp> FSessionsClientsHttp;
  IPtr<IAttente> FAttente;
  TypeParametresSmtp FParametresSmtp;
  std::string FUrlPasserelle;
  bool FExpert;
  TCustomTraceur* FTraceur;
  std::string FLoginHint;
  TypeScenarioOAuth FScenario = soaCodeGrant;
  // Indexed by the scenario: code grant, device grant.
  std::array<bool, 2> FAvecAppPredefinie{};
  std::array<TypeConfigOAuthSmtp, 2> FAppPredefinie;
  bool FAppPredefinieUtilisee = false;
  std::string FLibelleAppPredefinie;
  TVnSkinPanel* FBas = nullptr;
  TVnSkinPanel* FBoutons = nullptr;
};
