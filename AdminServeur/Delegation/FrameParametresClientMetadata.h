#pragma once
// What the SAML and WS-Federation settings forms share: the name, the identity provider's
// metadata address that the managed server itself must read before the form accepts anything,
// the product's service address, the saving of the metadata that the server writes for the
// provider, direct login, and the four help buttons. A check is asked of the server when the
// metadata edit is left; its answer comes back later as a notification carrying the check's call
// identifier, to the one subscriber that the form keeps on the managed server's multicast
// invoker of the protocol's notification interface (an answer to an older check reaches
// nothing). The protocol's class gives the record, the subscriber, the texts and the users'
// identification dialog.
//
//   auto* LForme = Creer<TFrameParametresClientSaml>(nullptr, LApplication, LMonsieurFiche, LSaml, LInvocateur, false, LAide);
//   LForme->Initialiser("Paramètres SAML", LCertificat, "");
//   if (LForme->Executer()) ...   // LSaml holds the edited record
//
// Main thread only.

#include <string>

#include "AdminServeur/Delegation/FournisseursFramesParametresClientsHalvec.h"
#include "AdminServeur/Serveurs/I_FournisseurInformationDelegation.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/InvocateurMultipleCS.h"

class TVnButton;
class TVnCheckBox;
class TVnEdit;
class TVnFlatBoutonImage;
class TVnGaugeInfinie;
class TVnLabel;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(FrameParametresClientMetadata_RS_ParametresIdentification, "Paramètres d'identification des utilisateurs");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_UrlLogin, "URL d'authentification :");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_ToutLeTemps, "Tout le temps");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_NomDelegation, "Nom de la délégation :");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_Telecharger, "Télécharger la configuration");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_Valider, "&Valider");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_Annuler, "&Annuler");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_UrlInvalide, "L'URL saisie n'est pas valide");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_UrlCommencer, "Elle doit impérativement commencer par \"https://\" ou \"http://\"");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_UrlServiceModifiee,
                  "L'url de service a été modifiée. Le certificat actuellement sélectionné ne pourra pas être utilisé.\r\n\r\n"
                  "Souhaitez-vous continuer?");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_TelechargementImpossible,
                  "Le téléchargement de la configuration n'est possible que si vous avez choisi cette délégation pour au moins un "
                  "mode de connexion.");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_DocumentIllisible,
                  "La configuration envoyée par le serveur n'est pas un document XML lisible : rien n'a été enregistré.");
VN_RESOURCESTRING(FrameParametresClientMetadata_RS_EnregistrementImpossible_S, "Impossible d'enregistrer la configuration : %s");

class TFrameParametresClientMetadata;

// The subscriber of one metadata check: its call identifier and a plain reference to its form,
// forgotten when the form lets it go (a call already queued then reaches nothing).
class TAbonneVerificationMetadata : public TObjetInterfacable
{
  VN_CLASSE(TAbonneVerificationMetadata, TObjetInterfacable)
public:
  TAbonneVerificationMetadata(const TGUID& AIdAppel, TFrameParametresClientMetadata* AForme)
      : TObjetInterfacable(true), FIdAppel(AIdAppel), FForme(AForme)
  {}
  // The subscriber as the protocol's notification interface.
  virtual IPtr<IInterface> CommeNotification() = 0;
  const TGUID& IdAppel() const { return FIdAppel; }
  void Oublier() { FForme = nullptr; }

protected:
  // Its form while the check is still the form's pending one.
  TFrameParametresClientMetadata* Forme(const TGUID& AIdAppel) const { return AIdAppel == FIdAppel ? FForme : nullptr; }

private:
  TGUID FIdAppel;
  TFrameParametresClientMetadata* FForme;  // weak
};

class TFrameParametresClientMetadata : public TVnSkinForm, public IFrameASParametresDelegation
{
  VN_CLASSE(TFrameParametresClientMetadata, TVnSkinForm, IFrameASParametresDelegation)
public:
  // A protocol's texts; "%0:s" is the managed server's application name with its genre.
  struct TTextes
  {
    // In the names of the metadata address's controls: "Saml", "WsFed".
    std::string Protocole;
    std::string HintIdentification;
    std::string TitreUrlServeur;
    std::string TitreUrlPublique_S;
    std::string ErreurContact;
    std::string LoginDirect_S;
    std::string PasDeReponse;
    std::string TelechargerMetadata;
  };
  TFrameParametresClientMetadata(TComponent* AOwner, const IPtr<IInformationApplication>& AApplication,
                                 const IPtr<IInterface>& AMonsieurFiche, const IPtr<TObjInvocateurMultipleInterface>& AInvocateur,
                                 const TypeIdentifiantsAideDelegation& AAide, TTextes ATextes);
  void BeforeDestruction() override;

  bool CertificatAReinitialiser() override { return !FCertificat; }

  // The help sheet of a help button, when it has one.
  virtual void AfficherAide(TObject* ABouton);
  // The service address as typed.
  virtual std::string UrlServiceSaisie() const;
  virtual void btnParametresIdentificationClick(TObject* ASender) = 0;

  void EditUrlServeurExit(TObject* ASender);
  void chkLoginDirectClick(TObject* ASender);
  void BtnTelechargerMetadataClick(TObject* ASender);
  void FormCloseQuery(TObject* ASender, bool& ACanClose);

  TypeStatutContactServeur Statut() const { return FStatut; }
  // The pending check's subscriber; nil when none.
  TAbonneVerificationMetadata* Abonne() const { return FAbonne.get(); }
  const IPtr<TObjInvocateurMultipleInterface>& Invocateur() const { return FInvocateur; }

  TVnEdit* EditNomDelegation() const { return FEditNomDelegation; }
  TVnButton* btnParametresIdentification() const { return FbtnParametresIdentification; }
  TVnSkinPanel* pnlUrlServeur() const { return FpnlUrlServeur; }
  TVnLabel* lblTitreUrlServeur() const { return FlblTitreUrlServeur; }
  TVnFlatBoutonImage* BtnAideUrlServeur() const { return FBtnAideUrlServeur; }
  TVnEdit* EditUrlServeur() const { return FEditUrlServeur; }
  TVnSkinPanel* pnlUrlLogin() const { return FpnlUrlLogin; }
  TVnEdit* edtUrlLogin() const { return FedtUrlLogin; }
  TVnGaugeInfinie* gaugeContactServeur() const { return FgaugeContactServeur; }
  TVnLabel* lblErreurContactServeur() const { return FlblErreurContactServeur; }
  TVnLabel* lblTitrelUrlPublique() const { return FlblTitrelUrlPublique; }
  TVnFlatBoutonImage* BtnAideUrlPublique() const { return FBtnAideUrlPublique; }
  TVnEdit* EditUrlService() const { return FEditUrlService; }
  TVnSkinPanel* pnlTelechargerMetadata() const { return FpnlTelechargerMetadata; }
  TVnLabel* lblTelechargerMetadata() const { return FlblTelechargerMetadata; }
  TVnButton* BtnTelechargerMetadata() const { return FBtnTelechargerMetadata; }
  TVnFlatBoutonImage* BtnAideTelechargerMetadata() const { return FBtnAideTelechargerMetadata; }
  TVnCheckBox* chkLoginDirect() const { return FchkLoginDirect; }
  TVnFlatBoutonImage* BtnAideLoginDirect() const { return FBtnAideLoginDirect; }
  TVnEdit* EditLoginDirect() const { return FEditLoginDirect; }
  TVnRadioButton* rbToutLeTemps() const { return FrbToutLeTemps; }
  TVnRadioButton* rbPasDeReponse() const { return FrbPasDeReponse; }
  TVnButton* BtnOK() const { return FBtnOK; }
  TVnButton* BtnCancel() const { return FBtnCancel; }

protected:
  void ConstruireFiche() override;
  void Resize() override;
  // The protocol's part: its subscriber, its check, its metadata and its stored service address.
  virtual IPtr<TAbonneVerificationMetadata> CreerAbonne(const TGUID& AIdAppel) = 0;
  virtual void DemanderVerification(const TGUID& AIdAppel, const std::string& AUrl) = 0;
  virtual std::string Metadata() = 0;
  virtual std::string UrlServiceEnregistree() const = 0;
  // Controls below the direct login (WS-Federation's entity-id box); nil when none.
  virtual TVnSkinPanel* PanneauSupplementaire() const { return nullptr; }

  // The caption, the buttons' texts and the certificate of Initialiser.
  void DebuterInitialisation(const std::string& ATitre, const IPtr<ICertificat>& ACertificat);
  // The check boxes without their clicks; both radio buttons alike select rbToutLeTemps.
  void ChargerLoginDirect(bool ALoginDirect, bool AToutLeTemps, bool APasDeReponse);
  void SetStatut(TypeStatutContactServeur AStatut);
  // The pending check ends with this notification: its subscriber dropped. False for another
  // call's notification, which changes nothing.
  bool TerminerVerification(const TGUID& AIdAppel);
  void Desabonner();
  void AfficherSelonStatut();
  const IPtr<IInformationApplication>& Application() const { return FApplication; }
  std::string NomApplication() const;

  IPtr<ICertificat> FCertificat;
  TVnSkinPanel* FpnlEntityIdForce = nullptr;

private:
  TVnFlatBoutonImage* BoutonAide(TWinControl* AParent, const std::string& ANom, TypeContexteAide AContexte);
  void Disposer();

  TTextes FTextes;
  TypeStatutContactServeur FStatut = scs_Inconnu;
  IPtr<TAbonneVerificationMetadata> FAbonne;
  IPtr<IInterface> FAbonneInscrit;
  IPtr<TObjInvocateurMultipleInterface> FInvocateur;
  IPtr<IInformationApplication> FApplication;
  IPtr<IMonsieurFiche> FMonsieurFiche;
  TypeIdentifiantsAideDelegation FAide;

  TVnSkinPanel* FPanelEntete = nullptr;
  TVnLabel* FLabelNomDelegation = nullptr;
  TVnEdit* FEditNomDelegation = nullptr;
  TVnButton* FbtnParametresIdentification = nullptr;
  TVnSkinPanel* FpnlUrlServeur = nullptr;
  TVnSkinPanel* FpnlTitreUrlServeur = nullptr;
  TVnLabel* FlblTitreUrlServeur = nullptr;
  TVnFlatBoutonImage* FBtnAideUrlServeur = nullptr;
  TVnEdit* FEditUrlServeur = nullptr;
  TVnSkinPanel* FpnlUrlLogin = nullptr;
  TVnLabel* FlblUrlLogin = nullptr;
  TVnEdit* FedtUrlLogin = nullptr;
  TVnGaugeInfinie* FgaugeContactServeur = nullptr;
  TVnLabel* FlblErreurContactServeur = nullptr;
  TVnSkinPanel* FpnlUrlPublique = nullptr;
  TVnLabel* FlblTitrelUrlPublique = nullptr;
  TVnFlatBoutonImage* FBtnAideUrlPublique = nullptr;
  TVnEdit* FEditUrlService = nullptr;
  TVnSkinPanel* FpnlTelechargerMetadata = nullptr;
  TVnLabel* FlblTelechargerMetadata = nullptr;
  TVnButton* FBtnTelechargerMetadata = nullptr;
  TVnFlatBoutonImage* FBtnAideTelechargerMetadata = nullptr;
  TVnSkinPanel* FpnlUrlDirect = nullptr;
  TVnCheckBox* FchkLoginDirect = nullptr;
  TVnFlatBoutonImage* FBtnAideLoginDirect = nullptr;
  TVnEdit* FEditLoginDirect = nullptr;
  TVnRadioButton* FrbToutLeTemps = nullptr;
  TVnRadioButton* FrbPasDeReponse = nullptr;
  TVnSkinPanel* FPanelBoutons = nullptr;
  TVnButton* FBtnOK = nullptr;
  TVnButton* FBtnCancel = nullptr;
};

// What every form provider of these forms keeps: the managed server and the help-sheet service.
class TFournisseurFrameParametresDelegationMetadata_ : public TObjetInterfacable, public IFournisseurFrameConfigurationDelegation
{
  VN_CLASSE(TFournisseurFrameParametresDelegationMetadata_, TObjetInterfacable, IFournisseurFrameConfigurationDelegation)
public:
  TFournisseurFrameParametresDelegationMetadata_(TGestionServeurAdministre* AServeur, const IPtr<IInterface>& AMonsieurFiche)
      : TObjetInterfacable(true), FServeur(AServeur), FMonsieurFiche(AMonsieurFiche)
  {}

protected:
  // The managed server's multicast invoker of I; nil without a connection to it.
  template <class I>
  IPtr<TObjInvocateurMultipleInterface> InvocateurServeur() const;
  IPtr<IInformationApplication> ApplicationServeur() const;

  TGestionServeurAdministre* FServeur;  // weak: the server outlives its pages' forms
  IPtr<IInterface> FMonsieurFiche;

private:
  TGestionnaireInvocateursMultiplesCS* GestionnaireServeur() const;
};

template <class I>
IPtr<TObjInvocateurMultipleInterface> TFournisseurFrameParametresDelegationMetadata_::InvocateurServeur() const
{
  TGestionnaireInvocateursMultiplesCS* L = GestionnaireServeur();
  return L ? L->template GetInvocateur<I>() : nullptr;
}
