#pragma once
// The control-tree inspector: opened over any window of the console, it shows the tree of the
// controls of the window under the mouse, selects the control that was under the cursor, marks
// the controls that look wrong (cut off by their parent, left to a title panel that does not lay
// them out, a container around one client-aligned child, a window out of step with its control)
// and lays the overlay over the selected control.
//
//   TFicheEspionStructureF11* LFiche = Creer<TFicheEspionStructureF11>(LFabrique, LOptions, LSousCurseur, LFocus);
//   LFiche->AfficherModal();
//   LOptions = LFiche->GetOptions();
//   LFiche->Free();
//
// Nodes hold weak handles of their controls: a control destroyed while the inspector is open
// shows "[détruit]" and no action reaches it. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Debogage/I_EspionStructure.h"
#include "CommunProduits/Affichage/Debogage/ListeInfosControle.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "CommunProduits/Journal/InfosDebug.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFlowPanel;
class TPopupMenu;
class TMenuItem;
class TVnButton;
class TVnCheckBox;
class TVnComboBox;
class TVnEdit;
class TVnHTMLViewer;
class TVnLabel;
class TVnSkinPanel;
class TVnNumericEdit;
class TPanel;
class TPoigneeControle;
class TWCtrlFrameRect;

VN_RESOURCESTRING(FicheEspion_RS_Titre, "Emplacement contrôle sous le curseur");
VN_RESOURCESTRING(FicheEspion_RS_HintFocus, "Aller au contrôle qui était focused au moment de l'apparition de cette fiche");
VN_RESOURCESTRING(FicheEspion_RS_HintSousCurseur,
                  "Cette fiche déploie et sélectionne automatiquement le contrôle placé sous le curseur lors de son apparition.\r\n"
                  "Cliquer ici pour resélectionner ce contrôle.");
VN_RESOURCESTRING(FicheEspion_RS_HintAnomalies,
                  "Sélectionner tous les noeuds représentant des contrôles avec de potentielles anomalies détectées");
VN_RESOURCESTRING(FicheEspion_RS_HintPlusProfond_D, "Afficher le noeud le plus profond dans l'arbre [%d]");
VN_RESOURCESTRING(FicheEspion_RS_HintInvisibles, "Afficher/Masquer les invisibles");
VN_RESOURCESTRING(FicheEspion_RS_AucunConseil, "Aucun conseil disponible dans cet arbre");
VN_RESOURCESTRING(FicheEspion_RS_Suggestions, "Suggestions");
VN_RESOURCESTRING(FicheEspion_RS_SansNom, "[PAS DE NOM]");
VN_RESOURCESTRING(FicheEspion_RS_SansCaption, "<pas de caption défini>");
VN_RESOURCESTRING(FicheEspion_RS_SansHint, "<pas de hint défini>");
VN_RESOURCESTRING(FicheEspion_RS_Detruit, "[détruit]");
VN_RESOURCESTRING(FicheEspion_RS_Invisible, "INVISIBLE - ");
VN_RESOURCESTRING(FicheEspion_RS_Masque, "MASQUE - ");
VN_RESOURCESTRING(FicheEspion_RS_Delegate, "DELEGATE - ");
VN_RESOURCESTRING(FicheEspion_RS_Comptes_DDD, " [ %d - %d/%d ]");
VN_RESOURCESTRING(FicheEspion_RS_Ressources_FDDDD, " RAM: %.fMo - Handles: %d/%d - Handles GDI: %d/%d ");
VN_RESOURCESTRING(FicheEspion_RS_ModifierParent, "Modifier le parent du contrôle ");
VN_RESOURCESTRING(FicheEspion_RS_ExportImpossible_SS, "Impossible d'écrire le fichier %s : %s");
VN_RESOURCESTRING(FicheEspion_RS_FilsDirects, "Nombre de fils directs");
VN_RESOURCESTRING(FicheEspion_RS_ControlesTotal, "Nombre de contrôles total sous ce père");
VN_RESOURCESTRING(FicheEspion_RS_Profondeur, "Profondeur du contrôle dans sa branche");
VN_RESOURCESTRING(FicheEspion_RS_ProfondeurMax, "Profondeur max de la branche");
VN_RESOURCESTRING(
  FicheEspion_RS_ConseilAlClient_SSSSSSSSS,
  "<div style=\"font-weight: bold;\">%s%s ne contient que %s aligné alClient</div><ul><li>Vérifier si un autre contrôle est parfois "
  "parenté en plus de <b>%s</b> dans <b>%s</b></li><li>Si oui, ces 2 conteneurs sont potentiellement utiles</li><li>Si non et que "
  "<b>%s</b> a un DFM, peut-être que celui-ci ne sert à rien et que <b>%s</b> est utilisable directement</li></ul><ul "
  "style=\"list-style-type: arrow\"><li>Pour tous les autres cas il devrait être possible de supprimer soit <b>%s</b>, soit <b>%s</b>, "
  "pour accélerer les redimensionnements et la mise à l'échelle au DPI</li></ul>");

// The private message by which a rebuild runs once the form is on screen.
inline constexpr UINT MessageReconstruireArbre = 0x2400;
// The usage quotas of the window and drawing objects, as the machine's settings give them.
inline constexpr const char* CleQuotasHandles = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Windows";

class TFicheEspionStructureF11 : public TVnSkinForm, public IFicheEspionStructureF11
{
  VN_CLASSE(TFicheEspionStructureF11, TVnSkinForm, IFicheEspionStructureF11)
public:
  // The marks of the nodes, by their position in the tree's images.
  enum : int32_t { MarqueFiche = 0, MarqueSeulFilsAlClient = 1, MarqueMasque = 2, MarqueDelegate = 3 };
  // The tree's buttons, by position.
  enum : int32_t { BoutonFocus = 0, BoutonSousCurseur = 1, BoutonAnomalies = 2, BoutonPlusProfond = 3, BoutonInvisibles = 4 };

  TFicheEspionStructureF11(IInstanciateurFicheEspionStructureF11* AFabrique, const TypeOptionsEspionF11& AOptions, TControl* ASousCurseur,
                           TControl* AFocus);
  ~TFicheEspionStructureF11() override;

  // IFicheEspionStructureF11
  TypeOptionsEspionF11 GetOptions() override { return FOptions; }
  TModalResult AfficherModal() override { return ShowModal(); }

  // The controls of the selected rows, in selection order (those gone left out); the last one.
  std::vector<TControl*> ControlesSelectionnes() const;
  TControl* ControleSelectionne() const;
  void ConstruireArbre();
  // The rebuild runs once the messages waiting are handled (the form is on screen first).
  void RafraichirArbre();

  TVnTreeviewListe* Arbre() const { return FTVControls; }
  TVnSkinListeBoutonImage* Bouton(int32_t APosition) const { return FBoutons.at(static_cast<size_t>(APosition)); }
  TWCtrlFrameRect* Surimpression() const { return FSurimpression; }
  TVnLabel* LblInfos() const { return FLblInfos; }
  TVnCheckBox* CaseGenre(TypeDebugGenerique AGenre) const { return FCasesGenres.at(static_cast<size_t>(AGenre)); }
  // The node of a control, 0 when it is not in the tree.
  uint32_t NoeudDe(const TControl* AControle) const;
  TControl* ControleDuNoeud(uint32_t ANumero) const;
  // What the tree's hint shows for a node (already marked as HTML), empty for none.
  std::string HintNoeud(uint32_t ANumero) const;
  // " RAM: ... " from the process's figures.
  static std::string TexteRessources();

  // Fills the identity, the editors and the property list from the selected control, without
  // firing any editor's event; hides the overlay when nothing is selected.
  void RefreshInfos();
  // EdCaption after the item of CBChangeString: caption, hint or name, else a grey placeholder.
  void AfficherTexteEditable(TControl* AControle);
  // The property list's lines as last filled.
  const TListeInfosControle& Infos() const { return FInfos; }
  // An editor of the lower panels by its form name (EdName, CBEnabled, EdMgLeft…), nil if none.
  TControl* Editeur(const std::string& ANom) const;

  // The debug panel: the sections of the selected control chosen by the panel's boxes, and the
  // "Commandes debug" menu of its commands; nothing without a selection.
  void RefreshInfosDebug();
  // The title, underlined and bold, then the content when not empty.
  void AjouterSectionHTML(const std::string& ATitre, const std::string& AContenu);
  // The command at the menu item's Tag, asked again of the selected control: its action, else
  // the opening of the source that constructs its class.
  void ExecuterCommandeDebug(TObject* ASender);
  // Opens the first file of EdUnit's module and its includes that defines the class's
  // constructor; a module the index does not know shows the lookup's text.
  void OuvrirUniteConstructeur(const std::string& AClasse);
  // The include drop-down filled for EdUnit's module; false (the reason shown) when not found.
  bool RemplirMenuUses();
  TVnHTMLViewer* VueDebug() const { return FHTMLViewer; }
  TVnHTMLViewer* VueProprietes() const { return FHVLog; }
  TMenuItem* MenuCommandesDebug() const { return FCmdDebug; }
  TPopupMenu* MenuUses() const { return FPopupMenuUses; }
  TPopupMenu* MenuArbre() const { return FPopupMenu; }
  TVnCheckBox* CaseImages() const { return FCBPictures; }
  TVnCheckBox* CaseEfficience() const { return FCBEfficiency; }
  // The source index read (the build tree's by default).
  void SetCheminIndex(const std::string& AChemin) { FCheminIndex = AChemin; }
  // The lines of "Export Childs" for a node: the node, then its descendants depth first, four
  // spaces per level below it.
  std::string TexteExport(uint32_t ANoeud) const;
  TVnButton* BoutonAppliquerTexte() const { return FBtnAppliquerTexte; }
  TVnButton* BoutonGrille(int APosition) const { return FBoutonsGrille.at(static_cast<size_t>(APosition)); }

  void WndProc(TMessage& AMessage) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void BeforeDestruction() override;

protected:
  // A source file handed to the desktop ("open"); a failure shows its text.
  virtual void OuvrirFichier(const std::string& AChemin);
  // A plain message box with the text.
  virtual void SignalerEchec(const std::string& ATexte);
  // The colour dialog from ACouleur; true with the chosen colour on OK.
  virtual bool ChoisirCouleur(TColor& ACouleur);
  // The save dialog of "Export Childs"; true with the chosen path on OK.
  virtual bool ChoisirFichierExport(std::string& AChemin);
  void ConstruireFiche() override;
  void ApresCreation() override;
  void DoShow() override;

private:
  void ConstruireBas();
  void ConstruireFiltres();
  void ConstruireEditeurs();
  void RemplirEditeurs(TControl* AControle);
  void RemplirBoiteModele(TControl* AControle);
  void ConstruireMenu();
  void AjouterBoutonsArbre();
  void Reconstruire();
  uint32_t AjouterNoeudControle(TControl* AControle, uint32_t APere);
  void AjouterBranche(TControl* AControle, uint32_t APere);
  void AnnoterComptes();
  void ControleDetruit(TPoigneeControle* APoignee);
  void SelectionnerControle(TControl* AControle);
  void DisposerGrille(TObject* ASender);
  void FiltresRedimensionnes(TObject* ASender);
  void OuvrirMenuUses(TObject* ASender);

  void ClicFocus(TObject* ASender);
  void ClicSousCurseur(TObject* ASender);
  void ClicAnomalies(TObject* ASender);
  void ClicPlusProfond(TObject* ASender);
  void ClicInvisibles(TObject* ASender);
  // Any box of the debug panel; with Alt held only the clicked one stays checked.
  void ClicCaseDebug(TObject* ASender);
  void AjouterSectionMenu(TControl* AControle);
  void RemplirCommandesDebug(TControl* AControle);
  void HTMLViewerDessine(TObject* ASender);
  void ClicOuvrirUnite(TObject* ASender);
  // Editing
  void ConnecterEditeurs();
  void AppliquerAuxSelectionnes(const std::function<void(TControl*)>& AAction);
  void AppliquerBarres(TControl* AControle);
  void ClicCaseEdition(TObject* ASender);
  void ChangementTaillePolice(TObject* ASender);
  void ChangementAlignement(TObject* ASender);
  void ChangementBoiteModele(TObject* ASender);
  void DoubleClicCouleur(TObject* ASender);
  void DoubleClicCouleurPolice(TObject* ASender);
  void ClicAppliquerTexte(TObject* ASender);
  void ClicAuPremierPlan(TObject* ASender);
  void ClicALArrierePlan(TObject* ASender);
  void ClicSansContraintes(TObject* ASender);
  void ClicDeployer(TObject* ASender);
  void ClicExporter(TObject* ASender);
  bool DebutGlisser(TControl* ASender, const TypeNodeInfo& AOrigine, TDragControlVarne*& ADrag);
  bool DepotPossible(const TypeNodeInfo& AOrigine, const TypeNodeInfo& ADestination) const;
  void SurvolGlisser(TObject* ASender, TDragControlVarne* ADrag, TDragState AEtat, const TypeNodeInfo& AOrigine,
                     const TypeNodeInfo& ADestination);
  void DeposeGlisser(TObject* ASender, TDragControlVarne* ADrag, TDropTargetInfo ACible, const TypeNodeInfo& AOrigine,
                     TypeNodeInfo& ADestination, TypeDropKind& AGenre, bool& AAccepte);
  void ClicFichierUses(TObject* ASender);
  void ChangementSurimpression(TObject* ASender);
  void ChangementTexteEditable(TObject* ASender);
  void NoeudChange(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANoeud);
  void AccederHint(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANoeud, std::string& AHint);

  IPtr<IInstanciateurFicheEspionStructureF11> FFabrique;
  TypeOptionsEspionF11 FOptions;
  uint8_t FModeSurimpression = 0;
  std::unique_ptr<TPoigneeControle> FSousCurseur, FFocus, FSelectionAvant;
  // The top ancestor of the control under the cursor when the form was made.
  std::unique_ptr<TPoigneeControle> FRacine;
  uint32_t FNoeudSousCurseur = 0, FNoeudFocus = 0, FNoeudSelectionAvant = 0;
  // One per node, the nodes' data: owned, emptied with the tree.
  std::vector<std::unique_ptr<TPoigneeControle>> FPoignees;
  int FHauteurFiltres = 0;

  TVnTreeviewListe* FTVControls = nullptr;
  std::array<TVnSkinListeBoutonImage*, 5> FBoutons{};
  TWCtrlFrameRect* FSurimpression = nullptr;
  TVnSkinPanel* FPanelBottom = nullptr;
  TVnSkinPanel* FGridNames = nullptr;
  TVnSkinPanel* FPanelRight = nullptr;
  TVnSkinPanel* FPanelFiltres = nullptr;
  TFlowPanel* FPanelTitreInfosDebug = nullptr;
  std::vector<std::pair<TVnLabel*, TVnEdit*>> FLignesGrille;
  TVnEdit* FEdName = nullptr;
  TVnEdit* FEdUnit = nullptr;
  TVnEdit* FEdClassUnit = nullptr;
  TVnEdit* FEdOwner = nullptr;
  TVnEdit* FEdClassName = nullptr;
  std::vector<TVnButton*> FBoutonsGrille;
  TVnEdit* FEdCaption = nullptr;
  TVnComboBox* FCBChangeString = nullptr;
  TVnComboBox* FCBAlign = nullptr;
  TVnComboBox* FCBSurimpression = nullptr;
  TVnButton* FBtnAppliquerTexte = nullptr;
  TVnHTMLViewer* FHVLog = nullptr;
  TVnHTMLViewer* FHTMLViewer = nullptr;
  TVnLabel* FLblInfos = nullptr;
  TVnCheckBox* FCBPictures = nullptr;
  TVnCheckBox* FCBEfficiency = nullptr;
  std::array<TVnCheckBox*, NombreGenresDebug> FCasesGenres{};
  TPopupMenu* FPopupMenu = nullptr;
  TPopupMenu* FPopupMenuUses = nullptr;
  TMenuItem* FCmdDebug = nullptr;
  TListeInfosControle FInfos;
  std::string FCheminIndex;
  std::map<std::string, TVnCheckBox*> FCases;
  std::map<std::string, TVnNumericEdit*> FNombres;
  TVnEdit* FEdColor = nullptr;
  TVnEdit* FEdFtClr = nullptr;
  TPanel* FPColor = nullptr;
  TPanel* FPFtClr = nullptr;
};
