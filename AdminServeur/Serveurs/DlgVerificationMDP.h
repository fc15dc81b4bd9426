#pragma once
// The login form of a managed server: a connection identifier and a password.
// ExecuterVerificationMDP (DialoguesAuthentification.h) is its entry; a caller that needs more
// gives the form a verification handler.
//
// Main thread only.

#include <string>

#include "AdminServeur/Serveurs/DialoguesAuthentification.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnEdit;
class TVnEditPassword;
class TVnLabel;
class TVnSkinPanel;

VN_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_TitreFenetre, "Identification");
VN_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_Connexion, "Connexion");
VN_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_MotDePasse, "Mot de passe");
VN_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_Valider, "Valider");
VN_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_Annuler, "Annuler");
VN_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_IdentifiantDeConnexion, "Identifiant de connexion");
VN_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_IdentifiantObligatoire, "La saisie de votre idenfiant est obligatoire");
VN_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_MotDePasseObligatoire, "La saisie du mot de passe est obligatoire");

class TDlgVerificationMDP : public TVnSkinForm
{
  VN_CLASSE(TDlgVerificationMDP, TVnSkinForm)
public:
  explicit TDlgVerificationMDP(TComponent* AOwner = nullptr);
  ~TDlgVerificationMDP() override;
  void BeforeDestruction() override;

  void SetGestionnaireVerification(const IPtr<IGestionnaireVerificationMDP>& A) { FGestionnaire = A; }
  // The edit that takes the focus at the next show.
  void AffecterEditInitial(TWinControl* AEdit) { FEditInitial = AEdit; }
  void PreparerAffichage(bool AAvecIdentifiant, const std::string& AExplication);
  void InterdireSaisie() { ChangerSaisie(false); }
  void AutoriserSaisie() { ChangerSaisie(true); }
  // As typed.
  std::string GetLoginSaisi() const;
  // As typed, kept from the validation on (the edit is emptied when the form closes); empty
  // before.
  const TypeMotDePasseOffusque& GetMotDePasseSaisi() const { return FMotDePasseSaisi; }

  TVnLabel* Label1() const { return FLabel1; }
  TVnLabel* LUserName() const { return FLUserName; }
  TVnLabel* LabelExplication() const { return FLabelExplication; }
  TVnEditPassword* EditMotDePasse() const { return FEditMotDePasse; }
  TVnEdit* PUserName() const { return FPUserName; }
  TVnSkinPanel* PanelBouton() const { return FPanelBouton; }
  TVnButton* BtnOK() const { return FBtnOK; }
  TVnButton* BtnCancel() const { return FBtnCancel; }

protected:
  void ConstruireFiche() override;
  void DoShow() override;
  void DoClose(TCloseAction& AAction) override;

private:
  void ChangerSaisie(bool AAutorisee);
  // Empties the password edit and what it could undo.
  void EffacerMotDePasse();
  // The form's height follows the controls that show.
  void AjusterHauteur();
  void PUserNameKeyDown(TObject*, WPARAM& AKey, TShiftState);
  void BtnOKClick(TObject*);
  void BtnCancelClick(TObject*);
  void SurMouseDown(TObject*, TMouseButton, TShiftState, int, int);
  void SignalerAnnulation(TObject* ASender);

  IPtr<IGestionnaireVerificationMDP> FGestionnaire;
  TWinControl* FEditInitial = nullptr;  // weak: a control of the form
  TypeMotDePasseOffusque FMotDePasseSaisi;
  // The handler hears of a cancellation once, whether by the button or by the close box.
  bool FAnnulationSignalee = false;
  // All owned by the form.
  TVnLabel* FLabel1 = nullptr;
  TVnLabel* FLUserName = nullptr;
  TVnLabel* FLabelExplication = nullptr;
  TVnEditPassword* FEditMotDePasse = nullptr;
  TVnEdit* FPUserName = nullptr;
  TVnSkinPanel* FPanelBouton = nullptr;
  TVnButton* FBtnOK = nullptr;
  TVnButton* FBtnCancel = nullptr;
};
