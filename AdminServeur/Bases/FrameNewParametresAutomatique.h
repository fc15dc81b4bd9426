#pragma once
// When an automated task runs: switched on or off, then either at every closing or save of the
// database (event mode) or at a first time of day and every given interval (time mode); with,
// optionally, the choice of the data it exports. The export dialogs embed the frame, push a trigger
// in and read it back; the frame itself never talks to a server.
//
//   auto* LFrame = Creer<TFrameNewParametresAuto>(LFiche);
//   LFrame->Initialiser(false, LSurModification, {}, {}, nullptr, {}, false, false, true);
//   LFrame->SetActif(LDeclencheur.Actif);
//   LFrame->SetHeure(LDeclencheur.DateOuHeure);
//   LFrame->SetIntervalle(LDeclencheur.Intervalle);
//   ... on OK: LDeclencheur.Intervalle = LFrame->GetIntervalle();
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Interface.h"

class TVnButton;
class TVnCheckBox;
class TVnComboBox;
class TVnFlatBoutonImage;
class TVnLabel;
class TVnPanelEdit;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(ImportExportRes_RS_ActiverExportAuto, "Activer l'export automatique");
VN_RESOURCESTRING(ImportExportRes_RS_ActiverExportAutoVers, "Activer l'export automatique de données au travers de");
VN_RESOURCESTRING(ImportExportRes_RS_SurFermeture, "A chaque fermeture");
VN_RESOURCESTRING(ImportExportRes_RS_SurSauvegarde, "A chaque enregistrement");
VN_RESOURCESTRING(ImportExportRes_RS_DeclenchementA, "Premier déclenchement à");
VN_RESOURCESTRING(ImportExportRes_RS_ExportToutesLes, "Export toutes les");
VN_RESOURCESTRING(ImportExportRes_RS_ChoixDonneesExport, "Choix des données à exporter");
VN_RESOURCESTRING(ImportExportRes_RS_Tester, "Tester maintenant");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceCinqMinutes, "5 minutes");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceUnQuartDheure, "1/4 d'heure");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceUneDemieDheure, "1/2 heure");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceUneHeure, "1 heure");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceDeuxHeures, "2 heures");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceTroisHeures, "3 heures");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceQuatreHeures, "4 heures");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceCinqHeures, "5 heures");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceSixHeures, "6 heures");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceSeptHeures, "7 heures");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceHuitHeures, "8 heures");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceNeufHeures, "9 heures");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceDixHeures, "10 heures");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceOnzeHeures, "11 heures");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceDouzeHeures, "12 heures");
VN_RESOURCESTRING(ImportExportRes_RS_FrequenceUnJour, "24 heures");
VN_RESOURCESTRING(ImportExportRes_RS_ToutesLesMinutes_D, "Toutes les %d minutes");
VN_RESOURCESTRING(ImportExportRes_RS_ToutesLesHeures_D, "Toutes les %d h");
VN_RESOURCESTRING(ImportExportRes_RS_ToutesLesHeuresMinutes_DS, "Toutes les %d h %s");

// An interval the combo offers: its minutes are its value, whatever its position.
struct TypeEntreeIntervalle
{
  int32_t Minutes;
  const TChaineRessource* Texte;
};
// The 16 intervals from 5 minutes and the 12 from 2 hours, both ending at 24 hours.
const std::vector<TypeEntreeIntervalle>& TableIntervalles(bool ACourts);
// The text of an interval that no table holds, e.g. "Toutes les 1 h 30".
std::string TexteIntervalleHorsTable(int32_t AMinutes);

// Gets the list's changes.
struct INotifListeServiceEchangeData : IInterface
{
  VN_IID(INotifListeServiceEchangeData, "{3E9A6A1C-58F2-4B0B-9F51-7C2D0A4E8B61}");
  virtual void ListeModifiee() = 0;
};

// The services that may run an exchange of data. This system has none of its own: a frame given
// none hides its services combo.
struct IGestionListeServiceEchangeData : IInterface
{
  VN_IID(IGestionListeServiceEchangeData, "{C6B4F0D7-2A19-4E3C-8D5B-1F7E6A9C2B40}");
  virtual std::vector<std::string> GetIdentifiants() = 0;
  virtual std::string GetNomAffichage(const std::string& AIdentifiant) = 0;
  virtual std::string GetNomImage(const std::string& AIdentifiant) = 0;
  virtual bool EstDisponible(const std::string& AIdentifiant) = 0;
  virtual std::string GetIdentifiantCourant() = 0;
  virtual void SetIdentifiantCourant(const std::string& AIdentifiant) = 0;
  virtual void AjouterObservateur(const IPtr<INotifListeServiceEchangeData>& AObservateur) = 0;
  virtual void RetirerObservateur(const IPtr<INotifListeServiceEchangeData>& AObservateur) = 0;
};

// The identifier the empty current service stands for.
inline constexpr const char* IdentifiantServiceServeur = "SERVEUR_QX";

class TFrameNewParametresAuto : public TVnSkinFrame
{
  VN_CLASSE(TFrameNewParametresAuto, TVnSkinFrame)
public:
  using TSurModification = std::function<void()>;
  // Whether the new ticked state is accepted.
  using TSurActivation = std::function<bool(bool)>;
  using TSurTester = std::function<void()>;
  using TSurChoixService = std::function<void(const std::string&)>;

  explicit TFrameNewParametresAuto(TComponent* AOwner = nullptr);
  ~TFrameNewParametresAuto() override;

  void Initialiser(bool AModeEvenement, TSurModification ASurModification, TSurActivation ASurActivation, TSurChoixService ASurChoixService,
                   const IPtr<IGestionListeServiceEchangeData>& AServices, TSurTester ASurTester, bool AIntervallesCourts,
                   bool ALigneUnique, bool AAvecChoixDonnees);
  void SetLibelleActivation(const std::string& ATexte);
  void Activer(bool AActif);
  void SetActif(bool AActif);
  void SetSurFermeture(bool ASurFermeture);
  void SetHeure(TDateTime AHeure);
  void SetIntervalle(int32_t AMinutes);
  int32_t GetIntervalle() const;
  const TypeFiltresImportExport& GetFiltres() const { return FFiltres; }
  void SetFiltres(const TypeFiltresImportExport& AFiltres);

  bool Actif() const { return FActif; }
  bool SurFermeture() const { return FSurFermeture; }
  TDateTime Heure() const { return FHeure; }
  bool ModeEvenement() const { return FModeEvenement; }
  void SetRadiosVisibles(bool A) { FRadiosVisibles = A; }

  // The handlers, public for the tests.
  void CheckBoxActiverClick(TObject* ASender);
  void ChangementClick(TObject* ASender);
  void PanelHeureExportClick(TObject* ASender);
  // A time entered over the panel, with the text it was typed as.
  void ValiderHeure(TDateTime AHeure, const std::string& ATexte);
  void BtnChoixDonneesExportClick(TObject* ASender);
  void ButtonTesterClick(TObject* ASender);
  void RemplirServices();
  void CBServicesDataDrawItem(TWinControl* AControl, TCanvas& ACanvas, int AIndex, int AItemWidth, int AItemHeight, const TRect& ARect,
                              uint32_t AEtat);
  // The minutes each combo entry stands for, in the combo's order.
  const std::vector<int32_t>& MinutesEntrees() const { return FMinutesEntrees; }

  TVnSkinPanel* PanelHaut() const { return FPanelHaut; }
  TVnSkinPanel* PanelActivation() const { return FPanelActivation; }
  TVnSkinPanel* PanelHautDroit() const { return FPanelHautDroit; }
  TVnCheckBox* CheckBoxActiver() const { return FCheckBoxActiver; }
  TVnRadioButton* RadioFermeture() const { return FRadioFermeture; }
  TVnRadioButton* RadioSave() const { return FRadioSave; }
  TVnLabel* LblDeclencherA() const { return FLblDeclencherA; }
  TVnPanelEdit* PanelHeureExport() const { return FPanelHeureExport; }
  TVnLabel* LblRepetitionToutesLes() const { return FLblRepetitionToutesLes; }
  TVnComboBox* CBFrequence() const { return FCBFrequence; }
  TVnLabel* LblChoixDonneesExport() const { return FLblChoixDonneesExport; }
  TVnFlatBoutonImage* BtnChoixDonneesExport() const { return FBtnChoixDonneesExport; }
  TVnButton* ButtonTester() const { return FButtonTester; }
  TVnComboBox* CBServicesData() const { return FCBServicesData; }

protected:
  void ConstruireFrame() override;
  void Resize() override;

private:
  class TObservateur;

  void DisposerEtTextes();
  void DisposerDeuxLignes();
  void DisposerUneLigne();
  void RemplirFrequences(int32_t AHorsTable);
  void SelectionnerMinutes(int32_t AMinutes);
  int32_t MinutesSelectionnees() const;
  void ActualiserActivation();
  void ChangementCommun(bool ADepuisFrequence);
  std::vector<TControl*> ControlesDeclenchement() const;

  bool FModeEvenement = true;
  bool FIntervallesCourts = false;
  bool FAvecChoixDonnees = false;
  bool FRadiosVisibles = true;
  bool FLigneUnique = false;
  bool FActif = false;
  bool FSurFermeture = false;
  bool FRemplissage = false;
  TDateTime FHeure = 0;
  double FIntervalle = 0;  // days
  TypeFiltresImportExport FFiltres;
  TSurModification FSurModification;
  TSurActivation FSurActivation;
  TSurTester FSurTester;
  TSurChoixService FSurChoixService;
  IPtr<IGestionListeServiceEchangeData> FServices;
  IPtr<INotifListeServiceEchangeData> FObservateur;
  std::vector<int32_t> FMinutesEntrees;
  std::vector<std::string> FIdentifiantsServices;

  // Owned by the frame.
  TVnSkinPanel* FPanelHaut = nullptr;
  TVnSkinPanel* FPanelActivation = nullptr;
  TVnSkinPanel* FPanelHautDroit = nullptr;
  TVnCheckBox* FCheckBoxActiver = nullptr;
  TVnRadioButton* FRadioFermeture = nullptr;
  TVnRadioButton* FRadioSave = nullptr;
  TVnLabel* FLblDeclencherA = nullptr;
  TVnPanelEdit* FPanelHeureExport = nullptr;
  TVnLabel* FLblRepetitionToutesLes = nullptr;
  TVnComboBox* FCBFrequence = nullptr;
  TVnLabel* FLblChoixDonneesExport = nullptr;
  TVnFlatBoutonImage* FBtnChoixDonneesExport = nullptr;
  TVnButton* FButtonTester = nullptr;
  TVnComboBox* FCBServicesData = nullptr;
};
