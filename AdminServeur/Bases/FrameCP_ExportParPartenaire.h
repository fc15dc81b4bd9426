/*
 * Holds the choice of an export destination as a working copy, apart from the stored settings.
 * Initialiser loads the records into FExports, InitialiserSocle adapts them to a platform, the
 * handlers keep the controls consistent, and Finaliser puts the controls' values into the records.
 * Only Enregistrer writes to IExportKltVersENT, so dropping the frame before that leaves the
 * settings as they were. The choice itself lives in the radio buttons and boxes, which the const
 * queries read directly.
 */
#pragma once
// Where the export files of one platform or partner go: to an address or into a folder of the
// server, the same for all establishments or one each. The frame validates what is typed and
// writes the destination into the establishments' export records; the digital-workspace export
// dialog embeds it and saves through it.
//
//   auto* LFrame = Creer<TFrameExportParPartenaire>(LFiche);
//   LFrame->Initialiser(LChoixDossier, LExports, "Monent", LSurChangement, true, true);
//   LFrame->InitialiserSocle("Monent", LInfosSocle);
//   ... on save: LFrame->SetActif(true); LFrame->Finaliser(); if (!LFrame->Enregistrer(LFiltres, LDate)) ...
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "AdminServeur/Bases/Utilitaires_AffichageExportVersENT.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"

class TVnCheckBox;
class TVnRadioButton;

// Texts come in pairs where the wording differs between a digital workspace (Socle) and a partner
// (Partenaire); FEstSocleENT picks the one shown.
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_UneUrlParEtab, "Une URL par établissement");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_VersURL, "Vers URL :");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_UnDirParEtab, "Un répertoire par établissement");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_VersUnDir, "Dans un répertoire");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_KltALaSemaine, "Emploi du temps à la semaine");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_PasURLSocle, "L'ENT n'a pas renseigné d'URL pour ce socle.");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_PasURLPartenaire, "Le partenaire n'a pas renseigné d'URL pour cet export.");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_ImpossibleExporter, "Il est impossible d'exporter les données.");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_URLFixeeSocle, "URL fixée par l'ENT pour ce socle");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_URLFixeePartenaire, "URL fixée par le partenaire");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_RemplirSocle, "Contacter l'ENT pour remplir cette URL");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_RemplirPartenaire, "Contacter le partenaire pour remplir cette URL");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_CompleterSocle, "Contacter l'ENT pour compléter ce modèle d'URL");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_CompleterPartenaire, "Contacter le partenaire pour compléter ce modèle d'URL");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_ExportAutoRepObligatoire, "Choix du répertoire obligatoire pour activer l'export");
// The %s receives the folder as typed, without the blanks at its ends.
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_ExportAutoRepInexistant,
                  "Le répertoire %s n'existe pas ou n'est pas accessible en écriture");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_ExporterDans, "Choix du répertoire d'export");
VN_RESOURCESTRING(FrameCP_ExportParPartenaire_RS_Valider, "&Valider");

// 0: no address given; 1: fixed address; 2: address to enter; 3: address model to complete.
int EtatURLSocle(const TypeInformationsSocleENT& AInfos);

// The controls exist once ConstruireFrame has run, but the data methods need the services given to
// Initialiser. Many calls use FInfoExport without testing it, so InitialiserSocle, Finaliser and
// Enregistrer must not come before it.
class TFrameExportParPartenaire : public TVnSkinFrame
{
  VN_CLASSE(TFrameExportParPartenaire, TVnSkinFrame)
public:
  explicit TFrameExportParPartenaire(TComponent* AOwner = nullptr);
  ~TFrameExportParPartenaire() override;
  void BeforeDestruction() override;

  // The reads of the establishments' records propagate their failures.
  void Initialiser(const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, const IPtr<IExportKltVersENT>& AInfoExport, const std::string& ACode,
                   std::function<void()> ASurChangement, bool AAutomatique, bool AEstSocleENT);
  // May be called again with another platform; records that belonged to the former one then take
  // the new default address.
  void InitialiserSocle(const std::string& ACode, const TypeInformationsSocleENT& AInfos);
  // With false, the radio buttons are disabled too, so no destination counts as chosen and
  // Finaliser would switch the export off.
  void Activer(bool AActif);
  // Takes effect at the next Finaliser; records already filled keep their former state.
  void SetActif(bool AActif) { FActif = AActif; }
  void Finaliser();
  // Whether the server took every establishment's record.
  [[nodiscard]] bool Enregistrer(const TypeFiltresImportExport& AFiltres, TDateTime ADateModif);
  // True only if the panel is visible and the radio button both enabled and checked. Both this and
  // DossierChoisi may be false at once.
  bool URLChoisie() const;
  bool DossierChoisi() const;
  // May test access to the folder at each call, so it costs more than the other queries.
  bool DestinationValide() const;
  // Zero until Initialiser has run; it follows the visible panels and the tables, and is already
  // scaled.
  int HauteurSouhaitee() const { return FHauteurSouhaitee; }
  // A reference to the working copy: it shows the typed values only after Finaliser.
  const TExportsParEtablissement& Exports() const { return FExports; }
  bool PlusieursEtablissements() const { return FPlusieursEtablissements; }

  // The handlers, public for the tests.
  void EditURLChange(TObject* ASender);
  void EditPathChange(TObject* ASender);
  void RBVersURLClick(TObject* ASender);
  void RBVersUnDirClick(TObject* ASender);
  void CBParEtabClick(TObject* ASender);
  void BtnParcourirClick(TObject* ASender);
  void CBKltALaSemaineClick(TObject* ASender);

  // Give the caller the panels themselves. Hiding PanelURL or PanelDir before Initialiser
  // restricts the frame to the other destination and spares the matching table.
  TVnSkinPanel* PanelURL() const { return FPanelURL; }
  TVnSkinPanel* PanelURLParEtab() const { return FPanelURLParEtab; }
  TVnSkinPanel* PanelDir() const { return FPanelDir; }
  TVnSkinPanel* PanelDirParEtab() const { return FPanelDirParEtab; }
  TVnSkinPanel* PanelLabelEtab() const { return FPanelLabelEtab; }
  TVnCheckBox* CBUneUrlParEtab() const { return FCBUneUrlParEtab; }
  TVnCheckBox* CBUnDirParEtab() const { return FCBUnDirParEtab; }
  TVnCheckBox* CBKltALaSemaine() const { return FCBKltALaSemaine; }
  TVnRadioButton* RBVersURL() const { return FRBVersURL; }
  TVnRadioButton* RBVersUnDir() const { return FRBVersUnDir; }
  TVnLabel* LabelVersURL() const { return FLabelVersURL; }
  TVnLabel* LabelVersUnDir() const { return FLabelVersUnDir; }
  TVnLabel* LabelPasURL() const { return FLabelPasURL; }
  TVnLabel* LabelInfoUrl() const { return FLabelInfoUrl; }
  TVnEdit* EditURL() const { return FEditURL; }
  TVnEdit* EditPath() const { return FEditPath; }
  TVnFlatBoutonImage* BtnParcourir() const { return FBtnParcourir; }
  // Null with a single establishment or when the panel of that destination was hidden. The frame
  // keeps ownership, and Initialiser replaces the object.
  TTableauSaisieURLPourLesEtablissements* TableURL() const { return FTableURL.get(); }
  TTableauSaisiePathPourLesEtablissements* TablePath() const { return FTablePath.get(); }

protected:
  void ConstruireFrame() override;

private:
  bool EstHebergeAutomatique();
  void DisposerChoix();
  void AjusterHauteurs();
  bool URLParEtabChoisie() const;
  bool DirParEtabChoisi() const;
  void Colorer(TControl* AControle, bool ARouge, const std::string& AHint);
  // A partner's export carries the annual timetable, and the weekly one as the Part's rule says.
  void AjouterFiltresPartenaire(TypeExportationNewPourENT& AExport);
  // Keeps the handlers silent during the change, which both DisposerChoix and the radio handlers
  // rely on.
  void SelectionnerSansClic(TVnRadioButton* ABouton, bool AChoisi);

  // May be null: the folder checks then fail and the browse button does nothing.
  IPtr<IGUIChoixRepertoire> FChoixRepertoire;
  IPtr<IExportKltVersENT> FInfoExport;
  // May be empty; Activer tests it before the call.
  std::function<void()> FSurChangement;
  bool FAutomatique = false;
  bool FEstSocleENT = true;
  bool FActif = true;
  // Mirrors the weekly box, so the value still counts when the box is hidden.
  bool FKltALaSemaine = true;
  bool FPlusieursEtablissements = false;
  // True while the code fills the controls; the handlers then return without acting.
  bool FRemplissage = false;
  int FHauteurSouhaitee = 0;
  std::string FCode;
  // Kept from InitialiserSocle because Activer needs to know at each change whether the address
  // may be edited.
  TypeInformationsSocleENT FInfosSocle;
  TExportsParEtablissement FExports;
  // Copy of the main establishment's record, used to fill the shared controls. Finaliser does not
  // update it.
  TypeExportationNewPourENT FPrincipal;
  // These objects free panels that lie inside the frame's own, so BeforeDestruction releases them
  // while the parents still exist.
  std::unique_ptr<TTableauSaisieURLPourLesEtablissements> FTableURL;
  std::unique_ptr<TTableauSaisiePathPourLesEtablissements> FTablePath;

  // Owned by the frame.
  TVnSkinPanel* FPanelEtablissements = nullptr;
  TVnSkinPanel* FPanelLabelEtab = nullptr;
  TVnSkinPanel* FPanelURL = nullptr;
  TVnSkinPanel* FPanelURL1Etab = nullptr;
  TVnSkinPanel* FPanelURLParEtab = nullptr;
  TVnSkinPanel* FPanelDir = nullptr;
  TVnSkinPanel* FPanelDir1Etab = nullptr;
  TVnSkinPanel* FPanelDirParEtab = nullptr;
  TVnCheckBox* FCBUneUrlParEtab = nullptr;
  TVnCheckBox* FCBUnDirParEtab = nullptr;
  TVnCheckBox* FCBKltALaSemaine = nullptr;
  TVnRadioButton* FRBVersURL = nullptr;
  TVnRadioButton* FRBVersUnDir = nullptr;
  TVnLabel* FLabelVersURL = nullptr;
  TVnLabel* FLabelVersUnDir = nullptr;
  TVnLabel* FLabelPasURL = nullptr;
  TVnLabel* FLabelInfoUrl = nullptr;
  TVnEdit* FEditURL = nullptr;
  TVnEdit* FEditPath = nullptr;
  TVnFlatBoutonImage* FBtnParcourir = nullptr;
};
