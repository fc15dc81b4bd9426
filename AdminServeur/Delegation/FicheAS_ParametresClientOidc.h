#pragma once
// The settings form of one OpenID Connect delegation of a managed server. The delegation is not
// typed in: choosing one of the identity-provider models that the server offers fills the whole
// record, its discovery address shown read-only; the administrator sets the name, the product's
// service address and direct login. Nothing is sent to the server: the edited record goes back to
// the information provider on validation. When the managed server is the product's web server,
// direct login shows the server's own login address and the service address is the record's,
// kept as it is.
//
//   auto* LForme = Creer<TFicheParametresClientOidc>(nullptr, LOidc, LMonsieurFiche, LAide, LApplication, false);
//   LForme->Initialiser("Paramètres OpenID Connect", LCertificat, "");
//   if (LForme->Executer()) ...
//
// Main thread only.

#include <string>
#include <vector>

#include "AdminServeur/Delegation/FournisseursFramesParametresClientsHalvec.h"
#include "AdminServeur/Serveurs/I_FournisseurInformationDelegation.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/DateHeure.h"

class TVnButton;
class TVnCheckBox;
class TVnComboBox;
class TVnEdit;
class TVnFlatBoutonImage;
class TVnLabel;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_Oidc_UrlWellKnown, "Url du serveur OpenID Connect");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_Oidc_Serveur_UrlPublique_S, "URL de %0:s pour le serveur OpenID Connect :");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_DirectToutLeTemps, "Tout le temps");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_Oidc_DirectPasDeReponse,
                  "Uniquement lorsque le serveur OpenID Connect ne répond pas");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_NomDeLaDelegation, "Nom de la délégation");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SSO_ActualiserListeModeles, "Actualiser la liste des modèles disponibles");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SSO_ChoisissezModele, "Mon fournisseur d'identité :");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SSO_Documentation,
                  "Voir la documentation fournie par le fournisseur d'identité");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SSO_ChoixModele, "Choisissez votre fournisseur d'identité");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_Oidc_LoginDirectServeurHttp_S,
                  "Autoriser l'authentification directe par %s (sans interroger le serveur OpenID Connect) à l'URL :");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_Oidc_LoginDirectClientLourd_S,
                  "Autoriser l'authentification par le %0:s, sans interroger le serveur OpenID Connect");
VN_RESOURCESTRING(FicheAS_ParametresClientOidc_RS_Valider, "&Valider");
VN_RESOURCESTRING(FicheAS_ParametresClientOidc_RS_Annuler, "&Annuler");
VN_RESOURCESTRING(FicheAS_ParametresClientOidc_RS_URLCommencerparHttps,
                  "Elle doit impérativement commencer par \"https://\" ou \"http://\"");
VN_RESOURCESTRING(FicheAS_ParametresClientOidc_RS_ErreurFormat, "L'URL saisie n'est pas valide");
VN_RESOURCESTRING(FicheAS_ParametresClientOidc_RS_UrlServiceIncoherent,
                  "L'url de service a été modifiée. Le certificat actuellement sélectionné ne pourra pas être utilisé.\r\n\r\n"
                  "Souhaitez-vous continuer?");

class TFicheParametresClientOidc : public TVnSkinForm, public IFrameASParametresDelegation
{
  VN_CLASSE(TFicheParametresClientOidc, TVnSkinForm, IFrameASParametresDelegation)
public:
  // AFournisseur is kept as IFournisseurInformationOidc.
  TFicheParametresClientOidc(TComponent* AOwner, const IPtr<IInterface>& AFournisseur, const IPtr<IInterface>& AMonsieurFiche,
                             const TypeIdentifiantsAideDelegation& AAide, const IPtr<IInformationApplication>& AApplication,
                             bool AModeServeurHttp);
  void BeforeDestruction() override;

  bool CertificatAReinitialiser() override { return !FCertificat; }
  // AUrlPublique: the product's web server, for the login address of its HTTP-server mode.
  void Initialiser(const std::string& ATitre, const IPtr<ICertificat>& ACertificat, const std::string& AUrlPublique) override;
  bool Executer() override;

  void cbModelesENTChange(TObject* ASender);
  void btnMettreAJourModelesClick(TObject* ASender);
  void chkLoginDirectClick(TObject* ASender);
  void LabelDocumentationClick(TObject* ASender);
  void VnSkinFormCloseQuery(TObject* ASender, bool& ACanClose);
  void BtnAideClick(TObject* ASender);

  const TypeParametresOidc& CopieTravail() const { return FParametres; }
  // The model numbers of the list's entries, in their order.
  const std::vector<uint32_t>& ValeursModeles() const { return FValeursModeles; }
  const std::string& UrlDocumentation() const { return FUrlDocumentation; }
  bool ModeServeurHttp() const { return FModeServeurHttp; }

  TVnEdit* EditNomDelegation() const { return FEditNomDelegation; }
  TVnSkinPanel* pnlSelectModel() const { return FpnlSelectModel; }
  TVnComboBox* cbModelesENT() const { return FcbModelesENT; }
  TVnFlatBoutonImage* btnMettreAJourModeles() const { return FbtnMettreAJourModeles; }
  TVnLabel* LabelDescription() const { return FLabelDescription; }
  TVnLabel* LabelDocumentation() const { return FLabelDocumentation; }
  TVnEdit* EditUrlWellKnown() const { return FEditUrlWellKnown; }
  TVnCheckBox* chkLoginDirect() const { return FchkLoginDirect; }
  TVnFlatBoutonImage* BtnAideLoginDirect() const { return FBtnAideLoginDirect; }
  TVnEdit* EditUrlLoginDirect() const { return FEditUrlLoginDirect; }
  TVnRadioButton* rbToutLeTemps() const { return FrbToutLeTemps; }
  TVnRadioButton* rbPasDeReponse() const { return FrbPasDeReponse; }
  TVnSkinPanel* pnlUrlPublique() const { return FpnlUrlPublique; }
  TVnLabel* lblTitrelUrlPublique() const { return FlblTitrelUrlPublique; }
  TVnFlatBoutonImage* BtnAideUrlPublique() const { return FBtnAideUrlPublique; }
  TVnEdit* EditUrlService() const { return FEditUrlService; }
  TVnButton* BtnOK() const { return FBtnOK; }
  TVnButton* BtnCancel() const { return FBtnCancel; }

protected:
  void ConstruireFiche() override;
  void Resize() override;

private:
  void ConstruireModeles();
  void RemplirModeles();
  void Afficher(const TypeParametresOidc& AParametres, const IPtr<ICertificat>& ACertificat);
  void AfficherModele(uint32_t ANumero);
  void SelectionnerModele(uint32_t ANumero);
  void Disposer();

  IPtr<ICertificat> FCertificat;
  IPtr<IFournisseurInformationOidc> FFournisseur;
  TDateTime FDateModeles = 0;
  TypeInfosModelesConfiguration FModeles;
  std::string FUrlPublique;
  std::string FUrlDocumentation;
  TypeParametresOidc FParametres;
  TypeIdentifiantsAideDelegation FAide;
  IPtr<IMonsieurFiche> FMonsieurFiche;
  bool FModeServeurHttp;
  IPtr<IInformationApplication> FApplication;
  std::vector<uint32_t> FValeursModeles;

  TVnSkinPanel* FPanelEntete = nullptr;
  TVnLabel* FLabelNomDelegation = nullptr;
  TVnEdit* FEditNomDelegation = nullptr;
  TVnSkinPanel* FpnlSelectModel = nullptr;
  TVnLabel* FLabelDescription = nullptr;
  TVnLabel* FLabelDocumentation = nullptr;
  TVnSkinPanel* FpnlSelection = nullptr;
  TVnLabel* FLabelSelectModel = nullptr;
  TVnComboBox* FcbModelesENT = nullptr;
  TVnFlatBoutonImage* FbtnMettreAJourModeles = nullptr;
  TVnSkinPanel* FpnlUrlServeurOidc = nullptr;
  TVnSkinPanel* FpnlTitreUrlWellKnown = nullptr;
  TVnLabel* FlblTitreUrlWellKnown = nullptr;
  TVnEdit* FEditUrlWellKnown = nullptr;
  TVnSkinPanel* FpnlUrlDirect = nullptr;
  TVnRadioButton* FrbToutLeTemps = nullptr;
  TVnRadioButton* FrbPasDeReponse = nullptr;
  TVnSkinPanel* FPanelLoginDirect = nullptr;
  TVnCheckBox* FchkLoginDirect = nullptr;
  TVnFlatBoutonImage* FBtnAideLoginDirect = nullptr;
  TVnEdit* FEditUrlLoginDirect = nullptr;
  TVnSkinPanel* FpnlUrlPublique = nullptr;
  TVnSkinPanel* FpnlTitreUrlPublique = nullptr;
  TVnLabel* FlblTitrelUrlPublique = nullptr;
  TVnFlatBoutonImage* FBtnAideUrlPublique = nullptr;
  TVnEdit* FEditUrlService = nullptr;
  TVnSkinPanel* FPanelBoutons = nullptr;
  TVnButton* FBtnOK = nullptr;
  TVnButton* FBtnCancel = nullptr;
};

// The OpenID Connect form provider: the help-sheet service and the managed server's application
// information; the family's class names the help sheets.
class TFournisseurFrameConfigOidc : public TObjetInterfacable, public IFournisseurFrameConfigurationDelegation
{
  VN_CLASSE(TFournisseurFrameConfigOidc, TObjetInterfacable, IFournisseurFrameConfigurationDelegation)
public:
  TFournisseurFrameConfigOidc(const IPtr<IInterface>& AMonsieurFiche, const IPtr<IInformationApplication>& AApplication)
      : TObjetInterfacable(true), FMonsieurFiche(AMonsieurFiche), FApplication(AApplication)
  {}
  virtual TypeIdentifiantsAideDelegation GetIdentifiantsAide() = 0;
  // Nil for a provider that is not an OpenID Connect one.
  TComponent* CreerFrame(const IPtr<IFournisseurInformationDelegation>& AFournisseur) override;

protected:
  IPtr<IInterface> FMonsieurFiche;
  IPtr<IInformationApplication> FApplication;
};

class TFournisseurFrameConfigOidcHlv : public TFournisseurFrameConfigOidc
{
  VN_CLASSE(TFournisseurFrameConfigOidcHlv, TFournisseurFrameConfigOidc)
public:
  TFournisseurFrameConfigOidcHlv(const IPtr<IInterface>& AMonsieurFiche, const IPtr<IInformationApplication>& AApplication)
      : TFournisseurFrameConfigOidc(AMonsieurFiche, AApplication), FProduit(AApplication ? AApplication->GetProduit() : PVN_NONASSIGNE)
  {}
  TypeIdentifiantsAideDelegation GetIdentifiantsAide() override;

private:
  TypeProduitVarneth FProduit;
};
