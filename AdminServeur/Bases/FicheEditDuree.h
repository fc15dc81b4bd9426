#pragma once
// A small modal dialog that edits one duration in minutes or in hours, within limits, under an
// optional HTML explanation. The caller owns the record and the dialog edits it in place; the
// record remembers the initial duration, so that the caller can tell a change and take it back.
//
//   TypeParamsEditDuree LParams = TypeParamsEditDuree::Create(LDuree, 5.0 / 1440, 0, UED_Minutes,
//                                                             {UED_Minutes, UED_Heures}, "", "Durée", "");
//   if (EditerDuree(this, LParams, true)) LDuree = LParams.Duree;
//   else LParams.RestaurerDureeInitiale();
//
// Main thread only.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/Duree.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnComboBox;
class TVnHTMLViewer;
class TVnLabel;
class TVnNumericEdit;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheEditDuree_RS_ModifierLaDuree, "Modifier la durée");
VN_RESOURCESTRING(FicheEditDuree_RS_Minutes, "Minutes");
VN_RESOURCESTRING(FicheEditDuree_RS_Heures, "Heures");
VN_RESOURCESTRING(FicheEditDuree_RS_Valider, "&Valider");
VN_RESOURCESTRING(FicheEditDuree_RS_Annuler, "&Annuler");

VN_ENUMERATION(TypeUniteEditDuree, UED_Indefini, UED_Minutes, UED_Heures);
using TypeSetOfUnitesEditDuree = TEnsemble<TypeUniteEditDuree>;
using TypeUnitesEditDuree = std::vector<TypeUniteEditDuree>;

// Units per day of a unit; 0 for UED_Indefini.
int32_t UnitesParJourEditDuree(TypeUniteEditDuree AUnite);

struct TypeParamsEditDuree
{
  TypeDuree FDureeInitiale = 0;  // what counts as unchanged
  TypeDuree Duree = 0;
  TypeDuree DureeMin = 0;
  TypeDuree DureeMax = 0;  // 0: none
  std::string Titre;
  std::string MessageInfoHTML;  // empty: hidden
  std::string LibInvitSaisie;  // empty: hidden
  TypeUniteEditDuree UniteCourante = UED_Indefini;
  TypeUnitesEditDuree UnitesVisibles;  // ascending

  // The duration clamped into its limits; the current unit always among the visible ones.
  static TypeParamsEditDuree Create(TypeDuree ADuree, TypeDuree ADureeMin, TypeDuree ADureeMax, TypeUniteEditDuree AUniteCourante,
                                    const TypeSetOfUnitesEditDuree& AUnitesVisibles, const std::string& ATitre,
                                    const std::string& ALibInvitSaisie, const std::string& AMessageInfoHTML);

  // In the current unit, rounded half up to whole units; 0 with UED_Indefini.
  double GetValeurDuree_DsUniteCourante() const { return EnUniteCourante(Duree); }
  double GetValeurDureeMin_DsUniteCourante() const { return EnUniteCourante(DureeMin); }
  double GetValeurDureeMax_DsUniteCourante() const { return EnUniteCourante(DureeMax); }
  // Nothing with UED_Indefini.
  void SetValeurDuree_DsUniteCourante(double AValeurDuree);

  bool LaDureeAChangee() const { return FDureeInitiale != Duree; }
  void MAJDureeInitiale() { FDureeInitiale = Duree; }
  void RestaurerDureeInitiale() { Duree = FDureeInitiale; }

private:
  double EnUniteCourante(TypeDuree ADuree) const;
};

class TFicheEditDuree : public TVnSkinForm
{
  VN_CLASSE(TFicheEditDuree, TVnSkinForm)
public:
  // Bound to the caller's record, which outlives the dialog.
  TFicheEditDuree(TComponent* AOwner, TypeParamsEditDuree& AParams);

  // The handlers, public for the tests.
  void FormShow(TObject* ASender);
  void CBB_Unite_OnChange(TObject* ASender);
  void NUM_Duree_OnExit(TObject* ASender);
  void CtrlsEditables_OnKeyPress(TObject* ASender, char16_t& AKey);

  TVnHTMLViewer* HTML_MessageInfo() const { return FHTML_MessageInfo; }
  TVnLabel* LBL_LibelleInvitSaisie() const { return FLBL_LibelleInvitSaisie; }
  TVnNumericEdit* NUM_Duree() const { return FNUM_Duree; }
  TVnComboBox* CBB_Unite() const { return FCBB_Unite; }
  TVnButton* BTN_Valider() const { return FBTN_Valider; }
  TVnButton* BTN_Annuler() const { return FBTN_Annuler; }

protected:
  void ConstruireFiche() override;

private:
  void Preparer();
  void DonnerLimites();

  TypeParamsEditDuree& FParams;
  // Owned by the form.
  TVnHTMLViewer* FHTML_MessageInfo = nullptr;
  TVnSkinPanel* FPAN_Duree_CentrerExt = nullptr;
  TVnSkinPanel* FPAN_Duree_CentrerInt = nullptr;
  TVnLabel* FLBL_LibelleInvitSaisie = nullptr;
  TVnNumericEdit* FNUM_Duree = nullptr;
  TVnComboBox* FCBB_Unite = nullptr;
  TVnSkinPanel* FPAN_Boutons = nullptr;
  TVnButton* FBTN_Valider = nullptr;
  TVnButton* FBTN_Annuler = nullptr;
};

// Modal; true when closed with OK and the duration changed, or with OK when no change is required.
bool EditerDuree(TComponent* AOwner, TypeParamsEditDuree& AParams, bool AExigerChangement);
