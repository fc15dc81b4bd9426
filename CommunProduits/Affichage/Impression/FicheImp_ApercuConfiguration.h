#pragma once
// The small modal dialog the print preview opens before printing: which pages (all, the page on
// screen or a range) and how many copies. The caller fills the dialog's document record, shows it
// modally and reads back the range, the copies and whether the user asked to print.
//
//   TObjetPossede<TFicheApercuImpConfiguration> LFiche(Creer<TFicheApercuImpConfiguration>(nullptr));
//   LFiche->DocumentImprime().NombrePage = 12;
//   LFiche->DocumentImprime().PageCourante = 3;
//   LFiche->DocumentImprime().NombreCopie = 1;
//   LFiche->ShowModal();
//   if (LFiche->DocumentImprime().ImprimerDepuisConfig) ... PremierePage() ... DernierePage() ...
//
// Main thread only.

#include <memory>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnEdit;
class TVnGroupBox;
class TVnLabel;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(ChainesImpression_RS_LibPagesAImprimer, "Pages à imprimer");
VN_RESOURCESTRING(ChainesImpression_RS_LibSelectionDePage, "Sélection de pages");
VN_RESOURCESTRING(ChainesImpression_RS_LibToutes, "Toutes");
VN_RESOURCESTRING(ChainesImpression_RS_LibPageEnCours, "Page courante");
VN_RESOURCESTRING(ChainesImpression_RS_LibPageEnCoursNo, "n°");
VN_RESOURCESTRING(ChainesImpression_RS_LibPages, "Pages");
VN_RESOURCESTRING(ChainesImpression_RS_LibDe, "de");
VN_RESOURCESTRING(ChainesImpression_RS_LibA, "à");
VN_RESOURCESTRING(ChainesImpression_RS_LibNbDeCopies, "Nb. de copies");
VN_RESOURCESTRING(ChainesImpression_RS_Fermer, "Fermer");
VN_RESOURCESTRING(ChainesImpression_RS_Imprimer, "Imprimer");

// What the caller and the dialog exchange.
class TDocumentImprime
{
public:
  int32_t PremierePage() const { return FPremierePage; }
  int32_t DernierePage() const { return FDernierePage; }

  // Set by the caller.
  int32_t NombrePage = 0;
  int32_t PageCourante = 0;
  // Set by the caller, changed by the dialog.
  int32_t NombreCopie = 0;
  // The user closed the dialog with the print button.
  bool ImprimerDepuisConfig = false;

private:
  friend class TFicheApercuImpConfiguration;
  int32_t FPremierePage = 0;
  int32_t FDernierePage = 0;
};

class TFicheApercuImpConfiguration : public TVnSkinForm
{
  VN_CLASSE(TFicheApercuImpConfiguration, TVnSkinForm)
public:
  explicit TFicheApercuImpConfiguration(TComponent* AOwner);
  ~TFicheApercuImpConfiguration() override;

  // Lives as long as the form.
  TDocumentImprime& DocumentImprime() { return *FDocumentImprime; }

  TVnGroupBox* GroupBoxSelectionPage() const { return FGroupBoxSelectionPage; }
  TVnRadioButton* RadioBoutonToutesLesPages() const { return FRadioBoutonToutesLesPages; }
  TVnRadioButton* RadioBoutonPageEnCours() const { return FRadioBoutonPageEnCours; }
  TVnRadioButton* RadioBoutonPagesChoisies() const { return FRadioBoutonPagesChoisies; }
  TVnEdit* EditPremierePageImp() const { return FEditPremierePageImp; }
  TVnLabel* LabelA() const { return FLabelA; }
  TVnEdit* EditDernierePageImp() const { return FEditDernierePageImp; }
  TVnLabel* LabelNombreCopies() const { return FLabelNombreCopies; }
  TVnEdit* EditNombreCopies() const { return FEditNombreCopies; }
  TVnButton* BoutonFermer() const { return FBoutonFermer; }
  TVnButton* BoutonImprimer() const { return FBoutonImprimer; }

  // The handlers, as the controls call them. A text that is not a whole number raises the
  // conversion error and leaves the range and the copies as they were.
  void RadioBoutonToutesLesPagesClick(TObject*);
  void RadioBoutonPageEnCoursClick(TObject*);
  void RadioBoutonPagesChoisiesClick(TObject*);
  void EditPremierePageImpChange(TObject*);
  void EditDernierePageImpChange(TObject*);
  void EditNombreCopiesChange(TObject*);
  void BoutonFermerClick(TObject*);
  void BoutonImprimerClick(TObject*);

protected:
  void ConstruireFiche() override;
  void DoShow() override;

private:
  void ConstruireSelection();
  void AfficherBornes();

  std::unique_ptr<TDocumentImprime> FDocumentImprime;
  TVnGroupBox* FGroupBoxSelectionPage = nullptr;  // controls owned by the form
  TVnRadioButton* FRadioBoutonToutesLesPages = nullptr;
  TVnRadioButton* FRadioBoutonPageEnCours = nullptr;
  TVnRadioButton* FRadioBoutonPagesChoisies = nullptr;
  TVnEdit* FEditPremierePageImp = nullptr;
  TVnLabel* FLabelA = nullptr;
  TVnEdit* FEditDernierePageImp = nullptr;
  TVnLabel* FLabelNombreCopies = nullptr;
  TVnEdit* FEditNombreCopies = nullptr;
  TVnSkinPanel* FPanelBoutons = nullptr;
  TVnButton* FBoutonFermer = nullptr;
  TVnSkinPanel* FPanelSeparation2 = nullptr;
  TVnButton* FBoutonImprimer = nullptr;
};
