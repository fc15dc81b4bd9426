#pragma once
// The form that asks for the first super-administrator of a fresh database: name, first name,
// connection identifier and password twice, the password checked against the server's policy by
// the rules viewer beside the fields. ExecuterCreationNouvelUtilisateur (DialoguesAuthentification.h)
// is its entry.
//
// Main thread only.

#include <cstdint>
#include <string>

#include "AdminServeur/Serveurs/ViewerContraintesMDP.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Securite/UtilitaireMotDePasse.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

class TVnButton;
class TVnEdit;
class TVnEditPassword;
class TVnLabel;
class TVnSkinPanel;

VN_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_TitreFenetre, "Création du premier superadministrateur");
VN_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_Nom, "Nom :");
VN_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_Prenom, "Prénom :");
VN_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_Login, "Identifiant de connexion");
VN_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_SaisieDuMotDePasse, "Saisie du mot de passe (au moins %d caractères ) :");
VN_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_ConfirmationDuMotDePasse, "Confirmation du mot de passe :");
VN_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_Valider, "Valider");
VN_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_Annuler, "Annuler");

// The maker of the link to the account-security help page that the form shows under the
// password fields. The link label belongs to the languages' display module, above this library:
// the console registers its maker at start (TInscriptionService); without one the form shows no
// link.
struct IInstanciateurLabelLienPolitiqueMdP : IInterface
{
  VN_IID(IInstanciateurLabelLienPolitiqueMdP, "{0E07E992-5E33-403C-AD22-EBBAE86B881F}");
  // A new label owned by AOwner, not placed yet; AInformation gives the documentation's address.
  virtual TControl* CreerLabelLienPolitiqueMdP(TComponent* AOwner, const IPtr<IInformationApplication>& AInformation) = 0;
};

class TFicheCreationNouvelUtilisateur : public TVnSkinForm
{
  VN_CLASSE(TFicheCreationNouvelUtilisateur, TVnSkinForm)
public:
  TFicheCreationNouvelUtilisateur(TComponent* AOwner, TypeOptionsGenerationMotDePasse AOptions, int32_t ATailleMin);
  ~TFicheCreationNouvelUtilisateur() override;
  void BeforeDestruction() override;

  // Texts, the policy link and the enabling of OK; before the form shows.
  void Preparer(const std::string& AExplication, const IPtr<IInformationApplication>& ALienPolitique);
  // The password validated, every character as typed; empty until OK closed the form.
  const TypeMotDePasseOffusque& MotDePasseValide() const { return FMotDePasseValide; }
  // Empties both password edits and what they could undo.
  void EffacerMotsDePasse();

  TVnSkinPanel* PanelBouton() const { return FPanelBouton; }
  TVnSkinPanel* PanelMessages() const { return FPanelMessages; }
  TVnSkinPanel* PanelMotDePasse() const { return FPanelMotDePasse; }
  TVnLabel* LabelExplication() const { return FLabelExplication; }
  TVnLabel* LabelNom() const { return FLabelNom; }
  TVnLabel* LabelPrenom() const { return FLabelPrenom; }
  TVnLabel* LabelLogin() const { return FLabelLogin; }
  TVnLabel* LblMotDePasse() const { return FLblMotDePasse; }
  TVnLabel* LblConfirmationMDP() const { return FLblConfirmationMDP; }
  TVnEdit* EditNom() const { return FEditNom; }
  TVnEdit* EditPrenom() const { return FEditPrenom; }
  TVnEdit* EditLogin() const { return FEditLogin; }
  TVnEditPassword* EditMotDePasse() const { return FEditMotDePasse; }
  TVnEditPassword* EditMotDePasseConf() const { return FEditMotDePasseConf; }
  TVnButton* BtnOK() const { return FBtnOK; }
  TVnButton* BtnCancel() const { return FBtnCancel; }
  // Nil until the form shows.
  TViewerContraintesMDP* Viewer() const { return FViewer; }
  // Nil without a registered maker.
  TControl* LabelLienPolitique() const { return FLabelLienPolitique; }

protected:
  void ConstruireFiche() override;
  void DoShow() override;
  void DoClose(TCloseAction& AAction) override;

private:
  void EditChange(TObject*);
  void BtnOKClick(TObject*);

  TypeOptionsGenerationMotDePasse FOptionsGenerationMotDePasse;
  int32_t FTailleMinMotDePasse;
  TypeMotDePasseOffusque FMotDePasseValide;
  // All owned by the form.
  TVnSkinPanel* FPanelBouton = nullptr;
  TVnSkinPanel* FPanelMessages = nullptr;
  TVnSkinPanel* FPanelMotDePasse = nullptr;
  TVnLabel* FLabelExplication = nullptr;
  TVnLabel* FLabelNom = nullptr;
  TVnLabel* FLabelPrenom = nullptr;
  TVnLabel* FLabelLogin = nullptr;
  TVnLabel* FLblMotDePasse = nullptr;
  TVnLabel* FLblConfirmationMDP = nullptr;
  TVnEdit* FEditNom = nullptr;
  TVnEdit* FEditPrenom = nullptr;
  TVnEdit* FEditLogin = nullptr;
  TVnEditPassword* FEditMotDePasse = nullptr;
  TVnEditPassword* FEditMotDePasseConf = nullptr;
  TVnButton* FBtnOK = nullptr;
  TVnButton* FBtnCancel = nullptr;
  TViewerContraintesMDP* FViewer = nullptr;
  TControl* FLabelLienPolitique = nullptr;
};
