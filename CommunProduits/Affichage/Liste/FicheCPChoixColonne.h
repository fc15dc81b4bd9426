#pragma once
// The column chooser "Personnalisation des listes": the hidden columns on the left of a transfer
// panel, the shown ones on the right in display order, and the number of leading shown columns
// that are cumul levels. The rules live in TEtatChoixColonne; the form mirrors its two sides in
// the panel and asks the rules before each change. The list opens it through the list services:
//
//   IPtr<IFicheCPChoixColonne> LFiche = LServices->GetInstanciateurChoixColonne()->CreerFiche(LProprietaire);
//   LFiche->Initialiser(LDescripteurs, LVisibles, LTitre, true, LCumuls, LNiveaux, false);
//   if (LFiche->ShowModal() == 1) (void)LFiche->GetResultat(LConfiguration);
//
// TFicheCPChoixColonneDynamique adds, above the lists, one combo per family of columns whose
// number the user chooses. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/FicheCPChoixColonneEtat.h"
#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Liste/VnSkinTransfert.h"

class TCustomComboBox;
class TVnButton;
class TVnFlatBoutonImage;
class TVnGridPanel;
class TVnGroupBox;
class TVnHTMLViewer;
class TVnLabel;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_Caption, "Personnalisation des listes");

// The maker of the chooser's combo boxes: the toolkit's own combo lives in a module beside this
// one, and the application hands its maker in; without one the platform's combo is taken.
using TCreateurComboChoixColonne = std::function<TCustomComboBox*(TComponent* AOwner)>;

class TFicheCPChoixColonne : public TVnSkinForm, public IFicheCPChoixColonne
{
  VN_CLASSE(TFicheCPChoixColonne, TVnSkinForm, IFicheCPChoixColonne)
public:
  explicit TFicheCPChoixColonne(TComponent* AOwner = nullptr, TCreateurComboChoixColonne ACreateurCombo = {});
  ~TFicheCPChoixColonne() override;

  // ---- IFicheCPChoixColonne
  void Initialiser(const std::vector<TypeDescriptifColonne>& ADescripteurs, int32_t ANombreMaxChoix, const std::string& ATitre,
                   bool AAvecCumulZero, int32_t ANombreCumuls, int32_t ANombreNiveauxMax, bool AAvecColonneCumul) override;
  void SetOnLargeursParDefaut(const TNotifyEvent& AEvent) override;
  void SetDecorateur(const IPtr<IDecorateurChoixColonne>& ADecorateur) override;
  void LibererDecorateur() override;
  void Reinitialiser() override;
  void SetCumulsParMarquage(bool AValeur) override { FEtat.CumulsParMarquage = AValeur; }
  void SetAvecSurcolonnes(bool AValeur) override { FEtat.AvecSurcolonnes = AValeur; }
  void SetSurcolonnes(const THashMap<int32_t, TypeDescriptifColonne>& ASurcolonnes, bool AAvecSurcolonnes) override
  {
    FEtat.SetSurcolonnes(ASurcolonnes, AAvecSurcolonnes);
  }
  [[nodiscard]] int32_t GetResultat(TListePairesColonnes& AResultat) override { return FEtat.GetResultat(AResultat); }
  std::vector<std::string> GetColonnesAffichees() override { return FEtat.Affichees; }
  std::vector<TypeDescriptifColonne> GetDescripteurs() override { return FEtat.GetDescripteurs(); }
  int32_t GetNombreCumuls() override { return FEtat.NombreCumuls; }
  int32_t GetNombreNiveauxMax() override { return FEtat.NombreNiveauxMax; }
  bool GetToutesFixes() override { return FEtat.ToutesFixes; }
  std::string GetNomColonneLigne(TypeListeSelection AZone, int32_t ARow) override { return FEtat.GetNomColonneLigne(AZone, ARow); }
  std::vector<std::string> GetColonnesCumulees() override { return FEtat.ColonnesCumulees; }
  THashMap<std::string, TypeDescriptifColonne> GetDescripteursParNom() override { return FEtat.Descripteurs; }
  int32_t ShowModal() override { return TVnSkinForm::ShowModal(); }
  bool GetCumulsParMarquage() override { return FEtat.CumulsParMarquage; }

  // ---- The form's parts
  const TEtatChoixColonne& Etat() const { return FEtat; }
  // Nil until the first Initialiser.
  TVnSkinTransfert* Transfert() const { return FTransfert; }
  TVnSkinPanel* PanelPiedDePage() const { return FPanelPiedDePage; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  TVnButton* BtnFermer() const { return FBtnFermer; }
  TVnButton* BtnLargeursParDefaut() const { return FBtnLargeursParDefaut; }
  TVnFlatBoutonImage* BtnFicheAide() const { return FBtnFicheAide; }
  TVnGroupBox* GBDefinitionCumul() const { return FGBDefinitionCumul; }
  TVnGridPanel* PanelDefinitionCumuls() const { return FPanelDefinitionCumuls; }
  TVnHTMLViewer* HTMLViewerDefinitionCumuls() const { return FHTMLViewerDefinitionCumuls; }
  TCustomComboBox* CBNombresCumuls() const { return FCBNombresCumuls; }
  TVnLabel* LabelNombreCumuls() const { return FLabelNombreCumuls; }
  // The help sheet the help button opens.
  const std::string& IdentifiantAide() const { return FFicheAide; }
  // The HTML of the cumul explanation.
  static std::string HTMLDefinitionCumuls();

  // The handlers, as the controls call them.
  void CBNombresCumulsChange(TObject* ASender);
  void LargeursParDefautClick(TObject* ASender);
  void VnSkinFormClose(TObject* ASender, TCloseAction& AAction);
  void VnSkinFormPostResize(TObject* ASender);

protected:
  void ConstruireFiche() override;
  TCustomComboBox* CreerCombo(TComponent* AOwner);
  // The panel's rows read back into the state after a change.
  void SynchroniserCotes();
  // The panel's destination in the column order.
  void TrierAffichees();
  void AjouterAuTransfert(const std::string& ANom, bool AVisible);
  void RetirerDuTransfert(const std::string& ANom);
  void Changement();

  TEtatChoixColonne FEtat;
  TVnSkinTransfert* FTransfert = nullptr;  // owned as component, made once

private:
  void ConstruireAffichage();
  // The footer's buttons from the right.
  void PlacerPied();
  void RemplirCombo();
  std::vector<int32_t> LignesChoisies() const;
  void AppliquerNombreCumuls(int32_t ANombre);

  // The panel's events.
  void TransfertListeChange(TObject* ASender);
  bool TransfertRequetePassage(TObject* ASender, uint32_t AElement, TypeRequete ATypeRequete);
  bool TransfertRequeteTransfert(TObject* ASender, uint32_t ADemandes, uint32_t AAccordes) { return true; }
  bool TransfertAcceptMove(TObject* ASender, int32_t AOldPos, int32_t ANewPos);
  bool TransfertAutoriserHaut(TObject* ASender);
  bool TransfertAutoriserBas(TObject* ASender);
  std::string TransfertInfoDragOrigine(TObject* ASender, int32_t ACol, int32_t ARow);
  std::string TransfertInfoDragDestination(TObject* ASender, int32_t ACol, int32_t ARow);
  void TransfertPassageVersOrigine(TObject* ASender, const TTableauCardinaux& AElements);
  void TransfertPassageVersDestination(TObject* ASender, const TTableauCardinaux& AElements);
  void TransfertMoveItem(TObject* ASender, uint32_t AElementInf, uint32_t AElementSup);

  TCreateurComboChoixColonne FCreateurCombo;
  IPtr<IDecorateurChoixColonne> FDecorateur;
  TNotifyEvent FOnLargeursParDefaut;
  std::string FFicheAide;
  TVnSkinPanel* FPanelPiedDePage = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
  TVnButton* FBtnFermer = nullptr;
  TVnButton* FBtnLargeursParDefaut = nullptr;
  TVnFlatBoutonImage* FBtnFicheAide = nullptr;
  TVnGroupBox* FGBDefinitionCumul = nullptr;
  TVnGridPanel* FPanelDefinitionCumuls = nullptr;
  TVnHTMLViewer* FHTMLViewerDefinitionCumuls = nullptr;
  TCustomComboBox* FCBNombresCumuls = nullptr;
  TVnLabel* FLabelNombreCumuls = nullptr;
};

// The chooser with families of columns whose number the user chooses: one row per family with
// a label, above the lists.
class TFicheCPChoixColonneDynamique : public TFicheCPChoixColonne
{
  VN_CLASSE(TFicheCPChoixColonneDynamique, TFicheCPChoixColonne)
public:
  TFicheCPChoixColonneDynamique(TComponent* AOwner, std::vector<IPtr<IUtilitaireAffichageColonneDynamique>> AUtilitaires,
                                TCreateurComboChoixColonne ACreateurCombo = {});

  TVnSkinPanel* PanneauFamilles() const { return FPanneauFamilles; }
  // The combo of each family, nil for a family without label.
  const std::vector<TCustomComboBox*>& CombosFamilles() const { return FCombos; }
  // The family's count at the opening.
  const std::vector<int32_t>& NombresInitiaux() const { return FNombresInitiaux; }
  void ComboFamilleChange(TObject* ASender);
  void BtnAnnulerClick(TObject* ASender);

protected:
  void ConstruireFiche() override;

private:
  std::vector<IPtr<IUtilitaireAffichageColonneDynamique>> FUtilitaires;
  std::vector<int32_t> FNombresInitiaux;
  std::vector<TCustomComboBox*> FCombos;
  TVnSkinPanel* FPanneauFamilles = nullptr;
};
