#pragma once
// The dialog of the recent-databases menu that asks how many previously opened databases the
// menu offers to reopen: a choice from 1 to the maximum, Valider enabled only for a new number.
//
//   TObjetPossede<TFicheNombreBases> LFiche(Creer<TFicheNombreBases>(Application->GetMainForm()));
//   LFiche->SetNombreCourant(5);
//   LFiche->SetNombreMaximum(20);
//   if (LFiche->ShowModal() == mrOk)
//     Enregistrer(LFiche->GetNombreCourant());
//
// Main thread only.

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TPanel;
class TVnButton;
class TVnComboBox;
class TVnLabel;

VN_RESOURCESTRING(FicheNombreBases_RS_Caption, "Paramétrage");
VN_RESOURCESTRING(FicheNombreBases_RS_NombreBases, "Nombre de bases précédemment ouvertes");
VN_RESOURCESTRING(FicheNombreBases_RS_AfficherMenuRouvrir, "à afficher dans le menu rouvrir.");
VN_RESOURCESTRING(FicheNombreBases_RS_Valider, "Valider");
VN_RESOURCESTRING(FicheNombreBases_RS_Annuler, "Annuler");

class TFicheNombreBases : public TVnSkinForm
{
  VN_CLASSE(TFicheNombreBases, TVnSkinForm)
public:
  explicit TFicheNombreBases(TComponent* AOwner);
  ~TFicheNombreBases() override;

  // The number the menu shows now; the chosen one once validated.
  int GetNombreCourant() const { return FNombreCourant; }
  void SetNombreCourant(int A) { FNombreCourant = A; }
  int GetNombreMaximum() const { return FNombreMaximum; }
  void SetNombreMaximum(int A) { FNombreMaximum = A; }

  TPanel* PanelNombreBases() const { return FPanelNombreBases; }
  TVnLabel* LabelNombreBases() const { return FLabelNombreBases; }
  TVnLabel* LabelAfficherMenuRouvrir() const { return FLabelAfficherMenuRouvrir; }
  TVnComboBox* ComboNombreBases() const { return FComboNombreBases; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  TVnButton* BtnValider() const { return FBtnValider; }

protected:
  void ConstruireFiche() override;
  void DoShow() override;

private:
  void ComboNombreBasesChange(TObject*);
  void BtnValiderClick(TObject*);
  // The number the combo shows; 0 without a selection.
  int NombreChoisi() const;

  int FNombreCourant = 0;
  int FNombreMaximum = 0;
  TPanel* FPanelNombreBases = nullptr;  // controls owned by the form
  TVnLabel* FLabelNombreBases = nullptr;
  TVnLabel* FLabelAfficherMenuRouvrir = nullptr;
  TVnComboBox* FComboNombreBases = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
  TVnButton* FBtnValider = nullptr;
};
