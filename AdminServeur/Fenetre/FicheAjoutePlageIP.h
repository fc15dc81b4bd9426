#pragma once
// The entry dialog of address blocks: one block (first address and mask) or a range of addresses
// (first and last), turned into the fewest blocks that cover it exactly. TypeEditionBlocsIp opens
// it and merges its blocks into its list (AjouterBlocs).
//
// The addresses are typed in place over their fields (a click on a field); the mask list offers,
// for the address entered, only the prefixes for which it is the first address of its block.
//
// Main thread only.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/AdresseIp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnComboBox;
class TVnGroupBox;
class TVnLabel;
class TVnListBox;
class TVnPanelEdit;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheAjoutePlageIP_RS_Titre, "Saisie des adresses IP");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_ParBloc, "Par bloc");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_ParPlage, "Par plage");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_SaisirBloc, "Saisir un bloc d'adresses IP :");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_PremiereAdresseBloc, "Première adresse IP du bloc");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_Masque, "Masque");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_HintPremiereAdresseBloc, "Saisir la première adresse du bloc");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_HintMasque, "Saisir le masque de sous réseau");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_SaisirPlage, "Saisir une plage d'adresses IP :");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_PremiereAdressePlage, "Première adresse IP de la plage");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_DerniereAdressePlage, "Dernière adresse IP de la plage");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_HintPremiereAdressePlage, "Saisir la première adresse de la plage");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_HintDerniereAdressePlage, "Saisir la dernière adresse de la plage");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_PlageConvertie, "Plage d'adresses IP convertie en blocs");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_Valider, "Valider");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_Annuler, "Annuler");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_AdresseInvalide, "Adresse invalide");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_ToutesAdresses, "(Toutes les adresses)");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_ClasseA, "(Adresse classe A)");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_ClasseB, "(Adresse classe B)");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_ClasseC, "(Adresse classe C)");
VN_RESOURCESTRING(FicheAjoutePlageIP_RS_CetteAdresse, "(Cette adresse seulement)");

class TFicheAjoutePlageIP : public TVnSkinForm
{
  VN_CLASSE(TFicheAjoutePlageIP, TVnSkinForm)
public:
  explicit TFicheAjoutePlageIP(TComponent* AOwner);

  // The block to edit: block mode, its address and mask chosen, the range fields filled too.
  void ChargerBloc(const TypeBlocIp& ABloc);
  // ABlocs merged with what the dialog holds: the block in block mode, the decomposition of the
  // range in range mode.
  void AjouterBlocs(std::vector<TypeBlocIp>& ABlocs) const;

  // What a validated in-place entry over one of the three address fields does: an address moves
  // the dialog on, any other text shows "Adresse invalide" and changes nothing.
  void ValiderSaisieAdresse(TVnPanelEdit* AChamp, const std::string& ATexte);
  // A choice in the mask list, as the user makes it.
  void ChoisirMasque(int AIndex);
  // Block mode (true) or range mode, as a click on the radio buttons does.
  void ChoisirModeBloc(bool ABloc);

  bool EstModeBloc() const;
  // Whether Valider has something to add: a block address entered, or a range.
  bool ADesBlocs() const;
  const TypeBlocIp& BlocCourant() const { return FBloc; }
  const TypePlageIp& PlageCourante() const { return FPlage; }
  // The mask entries the combo box holds (IPv4: "/n;mask[;note]", IPv6: "/n").
  std::vector<std::string> EntreesMasques() const;
  // The text the closed mask box shows for its entry AIndex.
  std::string TexteMasqueFerme(int AIndex) const;
  // The item width the drop-down asks, measured once on ACanvas.
  int LargeurElementsMasques(TCanvas& ACanvas);

  TVnRadioButton* RadioBloc() const { return FRadioBloc; }
  TVnRadioButton* RadioPlage() const { return FRadioPlage; }
  TVnSkinPanel* PanelMasque() const { return FPanelMasque; }
  TVnSkinPanel* PanelPlage() const { return FPanelPlage; }
  TVnPanelEdit* ChampAdresseBloc() const { return FChampAdresseBloc; }
  TVnComboBox* ComboMasque() const { return FComboMasque; }
  TVnLabel* LabelIndication() const { return FLabelIndication; }
  TVnPanelEdit* ChampPlageDebut() const { return FChampPlageDebut; }
  TVnPanelEdit* ChampPlageFin() const { return FChampPlageFin; }
  TVnLabel* LabelBlocsPlage() const { return FLabelBlocsPlage; }
  TVnListBox* ListeBlocsPlage() const { return FListeBlocsPlage; }
  TVnButton* BtnOk() const { return FBtnOk; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }

protected:
  void ConstruireFiche() override;

private:
  // The dialog's parts, top to bottom, and the pieces they are made of.
  void ConstruireBoutonsEtModes();
  void ConstruireModeBloc();
  void ConstruireModePlage();
  int D(int AValeur);  // a length at the dialog's DPI
  TVnLabel* Libelle(TWinControl* AParent, const char* ANom, const std::string& ACaption, int X, int Y, bool AItalique);
  // An address field: a click opens its entry.
  TVnPanelEdit* Champ(TWinControl* AParent, const char* ANom, const std::string& AHint, int X, int Y);
  void RadioConfigClick(TObject* ASender);
  void ChampAdresseClick(TObject* ASender);
  void ComboMasqueSelect(TObject* ASender);
  void ComboMasqueDrawItem(TWinControl* AControl, TCanvas& ACanvas, int AIndex, int AItemWidth, int AItemHeight, const TRect& ATxtRect,
                           uint32_t AState);
  void ComboMasqueClosedBoxDrawItem(TWinControl* AControl, TCanvas& ACanvas, int AIndex, int AItemWidth, int AItemHeight,
                                    const TRect& ATxtRect, uint32_t AState);
  int ComboMasqueCalcItemWidth(TWinControl* AControl, TCanvas& ACanvas, int AIndex);
  void RemplirMasques(int ANombreBits, const TOctetsIp& AAdresse);
  void ViderMasques();
  void AppliquerMasque();
  void AfficherBlocsDeLaPlage();
  void MesurerColonnes(TCanvas& ACanvas);
  bool EstIPv4() const { return FBloc.Plage.Debut.size() == 4; }

  TypeBlocIp FBloc;
  TypePlageIp FPlage;
  std::vector<std::string> FMasquesIPv4;  // 33 entries, /0 .. /32
  std::vector<std::string> FMasquesIPv6;  // 129 entries, /0 .. /128
  // Drop-down columns and item widths, at the combo box's canvas, measured on first request.
  bool FColonnesMesurees = false;
  int FColonne2 = 0;
  int FColonne3 = 0;
  int FLargeurIPv4 = 0;
  int FLargeurIPv6 = 0;

  // All owned by the form.
  TVnSkinPanel* FPanelModes = nullptr;
  TVnRadioButton* FRadioBloc = nullptr;
  TVnRadioButton* FRadioPlage = nullptr;
  TVnGroupBox* FGroupBox = nullptr;
  TVnSkinPanel* FPanelMasque = nullptr;
  TVnLabel* FLabelInformationsBloc = nullptr;
  TVnLabel* FLabelAdresseDebut = nullptr;
  TVnPanelEdit* FChampAdresseBloc = nullptr;
  TVnLabel* FLabelBarre = nullptr;
  TVnLabel* FLabelMasque = nullptr;
  TVnComboBox* FComboMasque = nullptr;
  TVnLabel* FLabelIndication = nullptr;
  TVnSkinPanel* FPanelPlage = nullptr;
  TVnLabel* FLabelInformationsPlage = nullptr;
  TVnLabel* FLabelPlageDebut = nullptr;
  TVnLabel* FLabelPlageFin = nullptr;
  TVnPanelEdit* FChampPlageDebut = nullptr;
  TVnPanelEdit* FChampPlageFin = nullptr;
  TVnLabel* FLabelBlocsPlage = nullptr;
  TVnListBox* FListeBlocsPlage = nullptr;
  TVnButton* FBtnOk = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
};
