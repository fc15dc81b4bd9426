#pragma once
// The automated copy of the timetable database for the school product: when it runs (the trigger
// frame), on which changes (four conditions) and where it goes (the hosting number of a hosted
// server, or a folder of the server). Everything is stored under "ClientServeur" of the main
// establishment.
//
//   if (OuvrirCopieBrevane(LInfos, EG_Brevane)) ...   // True when saved
//
// Main thread only.

#include <string>

#include "AdminServeur/Bases/I_ExportKltVersENT.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFrameNewParametresAuto;
class TFrameOptionsPourExportBrevane;
class TVnButton;
class TVnCheckBox;
class TVnLabel;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_AutoBrevane,
                  "L'automatisation du transfert permet de générer une copie de la base KLT exploitable par BREVANE.");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_EnregistrerDans, "Enregistrer dans ...");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_VersHeberge, "Je suis hébergé, je renseigne mon n° hébergement");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_VersFichier, "Je ne suis pas hébergé, je désigne un répertoire");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_Annuler, "&Annuler");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_Valider, "&Valider");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_Si, "Si");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_KLT, "... l'emploi du temps a été modifié");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_Absences, "... des absences ont été saisies");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_ElevesGroupesGAEV, "... les groupes à effectif variable ont été modifiés");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_ElevesRessources, "... des élèves ont changé de classe et/ou de groupe");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_ActivationBrevane, "Activer l'enregistrement automatique pour BREVANE");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_Titre, "Export automatisé");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_ConfigurationTitre, "Paramètres d'export incomplets");
VN_RESOURCESTRING(FrameHlv_ExportBrevane_RS_NumeroRNENonRempli, "Vous devez préalablement remplir le numéro de votre établissement");

class TFrame_ExportBrevane : public TVnSkinFrame
{
  VN_CLASSE(TFrame_ExportBrevane, TVnSkinFrame)
public:
  using TVnSkinFrame::TVnSkinFrame;

  // False, and nothing done, when the main establishment has no national number.
  bool Initialiser(const IPtr<IExportKltVersENT_Hlv>& AInfos, TypeExportGenre AGenre, bool AAutomatique);
  // Whether everything was written; a destination that could not be saved leaves the trigger
  // written inactive.
  [[nodiscard]] bool Enregistrer();

  // The handlers, public for the tests.
  void RBClick(TObject* ASender);
  void CheckBoxClick(TObject* ASender);
  void BtnExporterClick(TObject* ASender);
  void BtnAnnulerClick(TObject* ASender);
  bool SurActivation(bool ACoche);
  void ActualiserActivation();
  void ActualiserBoutons();

  const TypeDeclencheurTacheAuto& Declencheur() const { return FDeclencheur; }
  const TypeFiltresImportExport& Filtres() const { return FFiltres; }
  TFrameNewParametresAuto* FrameAuto() const { return FFrameAuto; }
  TFrameOptionsPourExportBrevane* OptionsHeberge() const { return FOptionsHeberge; }
  TFrameOptionsPourExportBrevane* OptionsPath() const { return FOptionsPath; }
  TVnRadioButton* RBHeberge() const { return FRBHeberge; }
  TVnRadioButton* RBPath() const { return FRBPath; }
  TVnCheckBox* CheckBox(int ABit) const { return FConditions[ABit]; }
  TVnButton* BtnExporter() const { return FBtnExporter; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }

private:
  void Construire();

  IPtr<IExportKltVersENT_Hlv> FInfos;
  TypeExportGenre FGenre = EG_Brevane;
  TypeDeclencheurTacheAuto FDeclencheur;
  TypeFiltresImportExport FFiltres;
  bool FRemplissage = false;

  // Owned by the frame.
  TVnLabel* FLabelExplication = nullptr;
  TVnSkinPanel* FPanelAutomatique = nullptr;
  TFrameNewParametresAuto* FFrameAuto = nullptr;
  TVnLabel* FLabelSi = nullptr;
  TVnCheckBox* FConditions[4] = {};
  TVnLabel* FLabelEnregistrer = nullptr;
  TVnRadioButton* FRBHeberge = nullptr;
  TVnRadioButton* FRBPath = nullptr;
  TVnSkinPanel* FPanelSaisieHeberge = nullptr;
  TVnSkinPanel* FPanelSaisiePath = nullptr;
  TFrameOptionsPourExportBrevane* FOptionsHeberge = nullptr;
  TFrameOptionsPourExportBrevane* FOptionsPath = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
  TVnButton* FBtnExporter = nullptr;
};

// Shows the copy's settings modally over the main form; True when they were saved. Without the
// main establishment's national number, a warning and False.
bool OuvrirCopieBrevane(const IPtr<IExportKltVersENT_Hlv>& AInfos, TypeExportGenre AGenre);
