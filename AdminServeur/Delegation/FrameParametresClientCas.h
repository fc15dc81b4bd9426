#pragma once
// The settings form of one CAS delegation of a managed server: its name, the CAS server's
// addresses (one root address, or separate login and validation addresses with the links they
// give), the product's service address, direct login, the workspace (ENT) models that the server
// offers and the users' identification dialog. The form never calls the server: everything goes
// through the CAS information provider it is given; it writes the edited record back to it on
// validation. The family's class gives the texts and the help of direct login.
//
//   auto* LForme = Creer<TFrameParametresClientCasHlv>(LOwner, LApplication, LMonsieurFiche, LCas);
//   LForme->Initialiser("Paramètres CAS", LCertificat, "");
//   if (LForme->Executer()) ...  // LCas holds the edited record
//
// Main thread only.

#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_FournisseurInformationDelegation.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Parametres/InformationApplication.h"

class TVnButton;
class TVnCheckBox;
class TVnComboBox;
class TVnEdit;
class TVnFlatBoutonImage;
class TVnGroupBox;
class TVnLabel;
class TVnRadioButton;
class TVnSkinPanel;

class TGestionServeurAdministre;

VN_RESOURCESTRING(FrameParametresClientCas_RS_ToutLeTemps, "Tout le temps");
VN_RESOURCESTRING(FrameParametresClientCas_RS_PasDeReponse, "Uniquement lorsque le serveur CAS ne répond pas");
VN_RESOURCESTRING(FrameParametresClientCas_RS_NomDelegation, "Nom de la délégation :");
VN_RESOURCESTRING(FrameParametresClientCas_RS_Valider, "&Valider");
VN_RESOURCESTRING(FrameParametresClientCas_RS_Annuler, "&Annuler");
VN_RESOURCESTRING(FrameParametresClientCas_RS_ConfigurationManuelle, "Configuration manuelle");
VN_RESOURCESTRING(FrameParametresClientCas_RS_UrlInvalide, "L'URL saisie n'est pas valide");
VN_RESOURCESTRING(FrameParametresClientCas_RS_UrlCommencer, "Elle doit impérativement commencer par \"https://\" ou \"http://\"");
VN_RESOURCESTRING(FrameParametresClientCas_RS_UrlCommencerTerminer_S,
                  "Elle doit impérativement : \r\n - commencer par \"https://\" ou \"http://\"\r\n - se terminer par %s");
VN_RESOURCESTRING(FrameParametresClientCas_RS_Ou, "ou");
VN_RESOURCESTRING(FrameParametresClientCas_RS_ConfirmerModele_S,
                  "Le choix d'une nouvelle configuration va supprimer les paramètres renseignés. \r\nConfirmez-vous l'application de "
                  "la configuration \"%s\"");
VN_RESOURCESTRING(FrameParametresClientCas_RS_UrlServiceModifiee,
                  "L'url de service a été modifiée. Le certificat actuellement sélectionné ne pourra pas être utilisé.\r\n\r\n"
                  "Souhaitez-vous continuer?");

VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_ParametresIdentification, "Paramètres d'identification des utilisateurs");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_HintParametresIdentification,
                  "Paramétrage de l'identification des utilisateurs selon les modalités définies par votre ENT");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_UrlCas, "URL du serveur CAS");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_UrlService_S, "URL de %0:s pour le serveur CAS");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_LienAuthentification, "Lien d'authentification :");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_LienValidation, "Lien de validation :");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_UrlAuthentification, "URL d'authentification :");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_UrlValidation, "URL de validation :");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_LienComplet, "Lien complet :");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_ConfigStd, "Configuration standard");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_HintConfigStd, "La racine de l'URL est la même pour l'authentification et la validation");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_ConfigPerso, "Configuration personnalisée");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_HintConfigPerso,
                  "Les URL d'authentification et de validation sont différentes (par exemple Toutatice, ...)");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_LoginDirect_S,
                  "Autoriser l'authentification par le serveur %0:s, sans interroger le serveur CAS");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_HintMettreAJourModeles, "Actualiser la liste des ENT disponibles");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_MonEnt, "Mon ENT :");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_Documentation, "Voir la documentation fournie par l'ENT");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_AppliquerModele, "Appliquer les valeurs définies pour l'ENT");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_AlertParametres,
                  "ATTENTION, les paramètres définis ne sont pas conformes aux valeurs définies par défaut pour l'ENT choisi");
VN_RESOURCESTRING(FrameParametresClientCasHlv_RS_DoubleAuthentification,
                  "ATTENTION, le client lourd n'est pas en mesure de réaliser une double authentification lors de la première "
                  "connexion d'un utilisateur.\r\nPour se connecter sur le client lourd, un utilisateur devra s'être connecté au "
                  "moins une fois sur le client légér auparavant.");

class TFrameParametresClientCas : public TVnSkinForm, public IFrameASParametresDelegation
{
  VN_CLASSE(TFrameParametresClientCas, TVnSkinForm, IFrameASParametresDelegation)
public:
  TFrameParametresClientCas(TComponent* AOwner, const IPtr<IInterface>& AMonsieurFiche,
                            const IPtr<IFournisseurInformationCas>& AFournisseur);
  void BeforeDestruction() override;

  bool CertificatAReinitialiser() override { return !FCertificat; }
  void Initialiser(const std::string& ATitre, const IPtr<ICertificat>& ACertificat, const std::string& AUrlPublique) override;
  bool Executer() override;

  virtual void OuvrirParametresIdentification(TObject* ASender);
  virtual void AfficherAideLoginDirect(TObject*) {}
  virtual bool AvecAideLoginDirect() = 0;
  virtual void AffecterLibelles() = 0;
  virtual void AdapterModePremiereConnexion(TypeModePremiereConnexion AMode);
  virtual void AfficherUrlService();

  void EditUrlServeurCasExit(TObject* ASender);
  void EditUrlLoginCasExit(TObject* ASender);
  void EditUrlValidationCasExit(TObject* ASender);
  void FormCloseQuery(TObject* ASender, bool& ACanClose);
  void rbConfigClick(TObject* ASender);
  void btnAppliquerModeleClick(TObject* ASender);
  void cbModelesENTChange(TObject* ASender);
  void SurModificationParametre(TObject* ASender);
  void btnMettreAJourModelesClick(TObject* ASender);
  void LabelDocumentationClick(TObject* ASender);

  // The record as the controls hold it (put right), on the working copy.
  TypeParametresCas ValeursControles() const;
  const TypeParametresCas& CopieTravail() const { return FParametres; }
  // The model numbers of the list's entries, in their order.
  const std::vector<uint32_t>& ValeursModeles() const { return FValeursModeles; }
  const std::string& UrlDocumentation() const { return FUrlDocumentation; }

  TVnEdit* EditNomDelegation() const { return FEditNomDelegation; }
  TVnButton* btnParametresIdentification() const { return FbtnParametresIdentification; }
  TVnSkinPanel* pnlSelectModel() const { return FpnlSelectModel; }
  TVnComboBox* cbModelesENT() const { return FcbModelesENT; }
  TVnFlatBoutonImage* btnMettreAJourModeles() const { return FbtnMettreAJourModeles; }
  TVnLabel* LabelDescription() const { return FLabelDescription; }
  TVnLabel* LabelDocumentation() const { return FLabelDocumentation; }
  TVnLabel* LabelDoubleAuthentification() const { return FLabelDoubleAuthentification; }
  TVnGroupBox* grpURLCas() const { return FgrpURLCas; }
  TVnSkinPanel* pnlAlertParametresPersonalise() const { return FpnlAlertParametresPersonalise; }
  TVnButton* btnAppliquerModele() const { return FbtnAppliquerModele; }
  TVnRadioButton* rbConfigStd() const { return FrbConfigStd; }
  TVnRadioButton* rbConfigPerso() const { return FrbConfigPerso; }
  TVnSkinPanel* GridConfigStd() const { return FGridConfigStd; }
  TVnSkinPanel* GridConfigPerso() const { return FGridConfigPerso; }
  TVnEdit* EditUrlServeurCas() const { return FEditUrlServeurCas; }
  TVnEdit* EditUrlAuthServeurCas() const { return FEditUrlAuthServeurCas; }
  TVnEdit* EditUrlValidServeurCas() const { return FEditUrlValidServeurCas; }
  TVnEdit* EditUrlLoginCas() const { return FEditUrlLoginCas; }
  TVnEdit* EditUrlLoginCasComplet() const { return FEditUrlLoginCasComplet; }
  TVnEdit* EditUrlValidationCas() const { return FEditUrlValidationCas; }
  TVnEdit* EditUrlValidationCasComplet() const { return FEditUrlValidationCasComplet; }
  TVnEdit* EditUrlService() const { return FEditUrlService; }
  TVnCheckBox* chkLoginDirect() const { return FchkLoginDirect; }
  TVnFlatBoutonImage* BtnAideLoginDirect() const { return FBtnAideLoginDirect; }
  TVnRadioButton* rbToutLeTemps() const { return FrbToutLeTemps; }
  TVnRadioButton* rbPasDeReponse() const { return FrbPasDeReponse; }
  TVnButton* BtnOK() const { return FBtnOK; }
  TVnButton* BtnCancel() const { return FBtnCancel; }

protected:
  void ConstruireFiche() override;
  void Resize() override;

  const IPtr<IMonsieurFiche>& MonsieurFiche() const { return FMonsieurFiche; }
  void Libeller(TControl* AControle, const std::string& ACaption, const std::string& AHint = {});
  TVnLabel* FLabelSelectModel = nullptr;
  TVnLabel* FLabelAlertParametres = nullptr;
  TVnLabel* FLabelUrlService = nullptr;
  TVnLabel* FLabelNomDelegation = nullptr;
  TVnLabel* FLabelUrlAuthServeurCas = nullptr;
  TVnLabel* FLabelUrlValidServeurCas = nullptr;
  TVnLabel* FLabelUrlLoginCas = nullptr;
  TVnLabel* FLabelUrlLoginCasComplet = nullptr;
  TVnLabel* FLabelUrlValidationCas = nullptr;
  TVnLabel* FLabelUrlValidationCasComplet = nullptr;

private:
  void ConstruireModeles();
  void ConstruireUrlCas();
  void ConstruireLoginDirect();
  void Charger(const TypeParametresCas& AParametres, const IPtr<ICertificat>& ACertificat, bool APremier);
  void ActualiserLiens();
  void Actualiser();
  void Disposer();
  void RemplirModeles();
  void AfficherModele(uint32_t ANumero);
  void AppliquerModele(uint32_t ANumero);
  void SelectionnerModele(uint32_t ANumero);
  // Whether the edit's text is accepted; otherwise its message shown and the focus kept.
  bool ControlerUrl(TVnEdit* AEdit, bool AAccepte, const std::string& AMessage, const std::string& AParDefaut);

  TypeParametresCas FParametres;
  bool FReagir = false;
  std::string FUrlDocumentation;
  IPtr<IFournisseurInformationCas> FFournisseur;
  TypeInfosModelesConfiguration FModeles;
  IPtr<IMonsieurFiche> FMonsieurFiche;
  IPtr<ICertificat> FCertificat;
  std::vector<uint32_t> FValeursModeles;

  TVnSkinPanel* FPanelEntete = nullptr;
  TVnEdit* FEditNomDelegation = nullptr;
  TVnButton* FbtnParametresIdentification = nullptr;
  TVnSkinPanel* FpnlSelectModel = nullptr;
  TVnSkinPanel* FpnlSelection = nullptr;
  TVnComboBox* FcbModelesENT = nullptr;
  TVnFlatBoutonImage* FbtnMettreAJourModeles = nullptr;
  TVnLabel* FLabelDescription = nullptr;
  TVnLabel* FLabelDocumentation = nullptr;
  TVnLabel* FLabelDoubleAuthentification = nullptr;
  TVnGroupBox* FgrpURLCas = nullptr;
  TVnSkinPanel* FpnlAlertParametresPersonalise = nullptr;
  TVnButton* FbtnAppliquerModele = nullptr;
  TVnSkinPanel* FpnlRadioConfig = nullptr;
  TVnRadioButton* FrbConfigStd = nullptr;
  TVnRadioButton* FrbConfigPerso = nullptr;
  TVnSkinPanel* FGridConfigStd = nullptr;
  TVnSkinPanel* FGridConfigPerso = nullptr;
  TVnEdit* FEditUrlServeurCas = nullptr;
  TVnEdit* FEditUrlAuthServeurCas = nullptr;
  TVnEdit* FEditUrlValidServeurCas = nullptr;
  TVnEdit* FEditUrlLoginCas = nullptr;
  TVnEdit* FEditUrlLoginCasComplet = nullptr;
  TVnEdit* FEditUrlValidationCas = nullptr;
  TVnEdit* FEditUrlValidationCasComplet = nullptr;
  TVnSkinPanel* FpnlUrlPublique = nullptr;
  TVnEdit* FEditUrlService = nullptr;
  TVnSkinPanel* FpnlUrlDirect = nullptr;
  TVnCheckBox* FchkLoginDirect = nullptr;
  TVnFlatBoutonImage* FBtnAideLoginDirect = nullptr;
  TVnRadioButton* FrbToutLeTemps = nullptr;
  TVnRadioButton* FrbPasDeReponse = nullptr;
  TVnSkinPanel* FPanelBoutons = nullptr;
  TVnButton* FBtnOK = nullptr;
  TVnButton* FBtnCancel = nullptr;
};

class TFrameParametresClientCasHlv : public TFrameParametresClientCas
{
  VN_CLASSE(TFrameParametresClientCasHlv, TFrameParametresClientCas)
public:
  TFrameParametresClientCasHlv(TComponent* AOwner, const IPtr<IInformationApplication>& AApplication,
                               const IPtr<IInterface>& AMonsieurFiche, const IPtr<IFournisseurInformationCas>& AFournisseur)
      : TFrameParametresClientCas(AOwner, AMonsieurFiche, AFournisseur), FApplication(AApplication)
  {}
  void AfficherAideLoginDirect(TObject* ASender) override;
  bool AvecAideLoginDirect() override { return true; }
  void AffecterLibelles() override;
  void AdapterModePremiereConnexion(TypeModePremiereConnexion AMode) override;
  // The direct-login help sheet of the managed server's product; empty without one.
  std::string FicheAideLoginDirect() const;

private:
  IPtr<IInformationApplication> FApplication;
};

class TFournisseurFrameParametresDelegationCasHlv : public TObjetInterfacable, public IFournisseurFrameConfigurationDelegation
{
  VN_CLASSE(TFournisseurFrameParametresDelegationCasHlv, TObjetInterfacable, IFournisseurFrameConfigurationDelegation)
public:
  TFournisseurFrameParametresDelegationCasHlv(TGestionServeurAdministre* AServeur, const IPtr<IInterface>& AMonsieurFiche)
      : TObjetInterfacable(true), FServeur(AServeur), FMonsieurFiche(AMonsieurFiche)
  {}
  // Nil for a provider that is not a CAS one.
  TComponent* CreerFrame(const IPtr<IFournisseurInformationDelegation>& AFournisseur) override;

private:
  TGestionServeurAdministre* FServeur;  // weak
  IPtr<IInterface> FMonsieurFiche;
};
