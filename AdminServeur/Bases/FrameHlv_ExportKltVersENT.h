#pragma once
// The timetable export to a digital-workspace platform: which platform receives the data (what
// the server says of it decides whether it can be used), where the files go (the destination
// frame), and, in the automated mode, when the server exports on its own (the trigger frame) and
// on which changes. The manual mode is a one-off export whose data the user picks.
//
//   IPtr<IExportKltVersENT_Hlv> LInfos(Creer<TInfosExportKltVersENTAS>(LServeur, EG_ExportENT, false));
//   OuvrirParametrageExportAuto(LInfos, EG_ExportENT);    // the dialog that fits the kind
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "AdminServeur/Bases/I_ExportKltVersENT.h"
#include "AdminServeur/Bases/UtilitaireCP_CryptageExportKltVersENT.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFrameExportParPartenaire;
class TFrameNewParametresAuto;
class TVnButton;
class TVnCheckBox;
class TVnComboBox;
class TVnFlatBoutonImage;
class TVnGroupBox;
class TVnLabel;
class TVnSkinPanel;

VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_SocleENT, "Socle ENT");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_ChoixSocleENT, "Choix du socle ENT :");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_ExportAutomatique, "Export automatique");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_UniquementSi, "Uniquement si");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_KLT, "... l'emploi du temps a été modifié");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_Absences, "... des absences ont été saisies");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_ElevesGroupesGAEV, "... les groupes à effectif variable ont été modifiés");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_ElevesRessources, "... des élèves ont changé de classe et/ou de groupe");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_BtnAnnuler, "&Annuler");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_BtnExporterImmediatement, "&Exporter immédiatement");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_BtnEnregistrer, "&Enregistrer");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_BtnEnregistrerParams, "&Enregistrer les paramèters d'export");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_BtnExporter, "&Exporter");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_ConfigurationErreurConfigurationTitre, "Paramètres d'export incomplets");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_NumeroRNENonRempli, "Vous devez préalablement remplir le numéro de votre établissement");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_ActivationExport, "Activer l'automatisation de l'export vers un ENT");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_ExportVersENTAuto, "Export automatisé de l'emploi du temps vers un socle ENT");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_ExportVersENTManuel, "Export de l'emploi du temps vers un socle ENT");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_AutoSocleENT,
                  "L'automatisation de l'export permet de générer un fichier XML, exploitable par le socle ENT défini ci-dessous et "
                  "selon les options choisies.");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_ManuSocleENT,
                  "Cet export permet de générer un fichier XML, exploitable par le socle ENT défini ci-dessous et selon les options "
                  "choisies.");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_MessageKLTSocleENT,
                  "Les données générées par KLT sont chiffrées afin d'en garantir la sécurité.");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_MessageBVSocleENT,
                  "Les données générées par BREVANE sont chiffrées afin d'en garantir la sécurité.");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_ServeurIndisponible, "Ce service est momentanément indisponible.");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_ReessayerPlusTard, "Réessayez ultérieurement.");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_MessagePasLesDroitsKLT,
                  "Cet ENT n'a pas acquis de droits pour récupérer les données générées par KLT.");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_MessagePasLesDroitsBV,
                  "Cet ENT n'a pas acquis de droits pour récupérer les données générées par BREVANE.");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_DeclenchementManuelEffectue, "Déclenchement manuel de l'export automatique effectué.");
VN_RESOURCESTRING(Type_ErreurExportENT_RS_ExportVersSocleENTImpossible, "Export impossible");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_EnregistrementRefuse,
                  "Le serveur n'a pas enregistré les paramètres d'export ; rien n'a été perdu de votre saisie.");
VN_RESOURCESTRING(FrameHlv_ExportKltVersENT_RS_EnregistrementImpossible, "Enregistrement impossible");

enum TypeErreurConfiguration : uint8_t { tec_Ok, tec_ErreurRNE };

// What Initialiser answers: anything but tec_Ok means the dialog must not be shown.
struct TypeRetourConfiguration
{
  TypeErreurConfiguration RetourErreur = tec_Ok;
  std::string Titre;
  std::string Explication;
};

// How the user left the frame.
enum TypeResultatExportENT : uint8_t { reeAucun = 0, reeExporter = 1, reeAnnuler = 2 };

class TFrameExportKltVersENT : public TVnSkinFrame
{
  VN_CLASSE(TFrameExportKltVersENT, TVnSkinFrame)
public:
  explicit TFrameExportKltVersENT(TComponent* AOwner = nullptr);
  ~TFrameExportKltVersENT() override;
  // The manual mode saves what the user left when no button said otherwise.
  void BeforeDestruction() override;

  TypeRetourConfiguration Initialiser(const IPtr<IExportKltVersENT_Hlv>& AInfos, bool AAutomatique);
  // Whether the server took every record and trigger; a refusal is shown with the server's reason.
  [[nodiscard]] bool Enregistrer();

  // The handlers, public for the tests.
  void ComboBoxSocleENTChange(TObject* ASender);
  void CheckBoxClick(TObject* ASender);
  void BtnExporterClick(TObject* ASender);
  void BtnExporterImmediatementClick(TObject* ASender);
  void BtnAnnulerClick(TObject* ASender);
  void BtnChoixDonneesExportClick(TObject* ASender);
  bool SurActivation(bool ACoche);
  void Activer(bool AActif);
  void ActualiserBoutons();

  const std::string& Socle() const { return FSocle; }
  const TypeTabInfosPartenaireENT& Partenaires() const { return FPartenaires; }
  bool PasLesDroits() const { return FPasLesDroits; }
  const TypeDeclencheurTacheAuto& Declencheur() const { return FDeclencheur; }
  const TypeFiltresImportExport& Filtres() const { return FFiltres; }
  const std::string& Titre() const { return FTitre; }
  TypeResultatExportENT Resultat() const { return FResultat; }
  bool Automatique() const { return FAutomatique; }

  TVnLabel* LabelExplication() const { return FLabelExplication; }
  TVnComboBox* ComboBoxSocleENT() const { return FComboBoxSocleENT; }
  TVnLabel* LabelPasLesDroits() const { return FLabelPasLesDroits; }
  TControl* Image1() const { return FImage1; }
  TVnSkinPanel* PanelChoixDonneesManuel() const { return FPanelChoixDonneesManuel; }
  TVnGroupBox* GroupBoxAutomatique() const { return FGroupBoxAutomatique; }
  TVnSkinPanel* PanelConditionsExportAuto() const { return FPanelConditionsExportAuto; }
  TVnCheckBox* CheckBox(int ABit) const { return FConditions[ABit]; }
  TFrameNewParametresAuto* FrameAuto() const { return FFrameAuto; }
  TFrameExportParPartenaire* FrameDestination() const { return FFrameDestination; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  TVnButton* BtnExporter() const { return FBtnExporter; }
  TVnButton* BtnExporterImmediatement() const { return FBtnExporterImmediatement; }

protected:
  void ConstruireFrame() override;

private:
  void ChangementSocle();
  void AfficherReponseSocle(TypeErreurExportENT AReponse, const std::string& ADetail);
  void PousserDeclencheur();
  void RemplirSocles();
  void Disposer();
  void Collecter();
  bool ExportEnCours() const;
  bool EstAucun() const { return FSocle == CSocleEntAucun; }
  bool DesactiverSocleInitial();
  void Fermer(bool AValider);

  IPtr<IExportKltVersENT_Hlv> FInfos;
  bool FAutomatique = true;
  bool FAvecParent = false;
  bool FInitialise = false;
  bool FRemplissage = false;
  std::string FSocle;
  // The platform the server exported to when the frame opened (after each save, the one saved).
  std::string FSocleInitial;
  TypeTabInfosPartenaireENT FPartenaires;
  TypeInformationsSocleENT FInfosSocle;
  bool FPasLesDroits = true;
  TypeDeclencheurTacheAuto FDeclencheur;
  TypeFiltresImportExport FFiltres;
  TDateTime FDateModif = 0;
  std::string FTitre;
  TypeResultatExportENT FResultat = reeAucun;

  // Owned by the frame.
  TVnSkinPanel* FPanelAvertissement = nullptr;
  TVnLabel* FLabelExplication = nullptr;
  TVnGroupBox* FGBEtablissements = nullptr;
  TVnSkinPanel* FPanelENT = nullptr;
  TVnLabel* FLabelChoixSocleENT = nullptr;
  TVnComboBox* FComboBoxSocleENT = nullptr;
  TControl* FImage1 = nullptr;
  TVnLabel* FLabelPasLesDroits = nullptr;
  TVnSkinPanel* FPanelChoixDonneesManuel = nullptr;
  TVnLabel* FLblChoixDonneesExport = nullptr;
  TVnFlatBoutonImage* FBtnChoixDonneesExport = nullptr;
  TFrameExportParPartenaire* FFrameDestination = nullptr;
  TVnGroupBox* FGroupBoxAutomatique = nullptr;
  TVnSkinPanel* FPanelAutomatique = nullptr;
  TFrameNewParametresAuto* FFrameAuto = nullptr;
  TVnSkinPanel* FPanelConditionsExportAuto = nullptr;
  TVnLabel* FLabelSi = nullptr;
  TVnCheckBox* FConditions[4] = {};
  TVnSkinPanel* FPanelBtn = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
  TVnButton* FBtnExporter = nullptr;
  TVnButton* FBtnExporterImmediatement = nullptr;
};

// Shows the digital-workspace export's settings modally; True when they were saved. Without the
// main establishment's national number, a warning and False.
bool OuvrirExportKltVersENT(const IPtr<IExportKltVersENT_Hlv>& AInfos);
// The dialog that fits the kind: the copy for the school product for its two kinds, the
// digital-workspace export for any other.
void OuvrirParametrageExportAuto(const IPtr<IExportKltVersENT_Hlv>& AInfos, TypeExportGenre AGenre);
