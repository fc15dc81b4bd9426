#pragma once
// The memo input dialog: a modal skinned form that asks the user for a multi-line text in a
// spell-checking edit, with a help line under it. Enter validates unless the caller wants it to
// break lines; Shift + Enter always breaks the line.
//
//   std::string LTexte;
//   if (SaisirMemo("Envoi", "Complément :", 0, LTexte, true, "", false))
//     Envoyer(LTexte);
//
// Main thread only.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TLabel;
class TPanel;
class TVnButton;
class TVnLabel;
class TVnSpellRichEdit;

VN_RESOURCESTRING(FicheMemo_RS_Caption, "Mémo");
VN_RESOURCESTRING(FicheMemo_RS_Libelle, "Mémo :");
VN_RESOURCESTRING(FicheMemo_RS_RetourALaLigne, "Pour insérer un retour à la ligne taper Maj. + Entrée");

class TFicheMemo : public TVnSkinForm
{
  VN_CLASSE(TFicheMemo, TVnSkinForm)
public:
  explicit TFicheMemo(TComponent* AOwner);
  ~TFicheMemo() override;

  TPanel* PanelTitreEtMemo() const { return FPanelTitreEtMemo; }
  TPanel* PanelTitre() const { return FPanelTitre; }
  TVnLabel* LabelMemo() const { return FLabelMemo; }
  TVnSpellRichEdit* MemoTexte() const { return FMemoTexte; }
  TLabel* LabelRetourALaLigne() const { return FLabelRetourALaLigne; }
  TPanel* PanelMilieu() const { return FPanelMilieu; }
  TPanel* PanelBas() const { return FPanelBas; }
  TVnButton* BtnAnnule() const { return FBtnAnnule; }
  TVnButton* BtnValider() const { return FBtnValider; }

  // Enter breaks the line in the edit (else it validates).
  bool GetEntreeRetourLigne() const { return FEntreeRetourLigne; }
  void SetEntreeRetourLigne(bool A);
  // What SaisirMemo shows (its parameters but the answer), before the form is shown.
  void Preparer(const std::string& ATitre, const std::string& ALibelle, int32_t ALongueurMax, const std::string& ATexte, bool AModifiable,
                const std::string& AAide, bool AEntreeRetourLigne);
  // The line under the edit: AAide, then, when Enter validates, how to break a line.
  void DefinirAide(const std::string& AAide);

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;

protected:
  void ConstruireFiche() override;
  void DoShow() override;
  void Resize() override;

private:
  void AjusterTitre();
  void AppliquerLimites();

  bool FEntreeRetourLigne = false;
  TPanel* FPanelTitreEtMemo = nullptr;  // controls owned by the form
  TPanel* FPanelTitre = nullptr;
  TVnLabel* FLabelMemo = nullptr;
  TVnSpellRichEdit* FMemoTexte = nullptr;
  TLabel* FLabelRetourALaLigne = nullptr;
  TPanel* FPanelMilieu = nullptr;
  TPanel* FPanelBas = nullptr;
  TVnButton* FBtnAnnule = nullptr;
  TVnButton* FBtnValider = nullptr;
  bool FDansLimites = false;
};

// Asks for a text. ALongueurMax: 0 for no limit. AModifiable: otherwise read-only and "Valider"
// disabled. AAide: the help line under the edit. AEntreeRetourLigne: Enter inserts a line break.
// True when the user validated; ATexte is then the edited text and AModifie whether it differs
// from what was given (false otherwise).
bool SaisirMemo(const std::string& ATitre, const std::string& ALibelle, int32_t ALongueurMax, std::string& ATexte, bool& AModifie,
                bool AModifiable, const std::string& AAide, bool AEntreeRetourLigne);
bool SaisirMemo(const std::string& ATitre, const std::string& ALibelle, int32_t ALongueurMax, std::string& ATexte, bool AModifiable,
                const std::string& AAide, bool AEntreeRetourLigne);
