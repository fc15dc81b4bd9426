#pragma once
// The console's tree control: a list panel with one column, fed by its own tree display table.
// Screens drive it by node numbers and TypeTreeNode records; the panel scrolls, selects and
// edits, and the tree view turns that into node operations and node events.
//
//   auto* LArbre = Creer<TVnTreeviewListe>(LFiche);
//   LArbre->SetParent(LFiche);
//   if (LArbre->DebutMiseAJour()) {                 // one recount, the selection kept
//     uint32_t LServeur = LArbre->AjouterNoeud(0, DefaultTreeNode("Serveur", nullptr));
//     LArbre->AjouterNoeud(LServeur, DefaultTreeNode("Base", nullptr));
//     LArbre->FinMiseAJour();
//   }
//
// Unlike the panel's own bracket, the tree view's update blocks nest: only the outermost one
// locks the table and remembers the selected nodes. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/DonneesListe/TableAffTreeList.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"

// The node passed to the drag, drop and move events.
struct TypeNodeInfo
{
  uint32_t Numero = 0;
  TypeTreeNode Node;
  int32_t Index = 0;  // position among its siblings
  int32_t AbsoluteIndex = 0;  // display rank - 1
};

class TVnTreeviewListe;
class TInfoColonneTreeList;
class TVnPngImage;
// What a node dragged over another may become: refused, dropped inside the target, or placed
// by a line under or over the target's row.
enum class TypeDepotNoeud : uint8_t { Refuse, Dedans, LigneDessous, LigneDessus };
using TTVUpDownEvent = TDelegue<void(TObject* ASender, const TypeNodeInfo& AOrigin, const TypeNodeInfo& ADestination, bool& AAccept)>;
// A drag over the tree: the drag object, its state, the dragged node (empty when the drag comes
// from another control) and the node under the pointer (empty outside the nodes).
using TTVDragInfosEvent = TDelegue<void(TObject* ASender, TDragControlVarne* ADragInfos, TDragState AState, const TypeNodeInfo& AOrigin,
                                        const TypeNodeInfo& ADestination)>;
// A drop on the tree: the handler may change the target node and the kind, or refuse.
using TTVDropInfosEvent = TDelegue<void(TObject* ASender, TDragControlVarne* ADragInfos, TDropTargetInfo ATargetInfo,
                                        const TypeNodeInfo& AOrigin, TypeNodeInfo& ADestination, TypeDropKind& ADropKind, bool& AAccept)>;
// A drag of a node starts: false stops it. The handler may put another drag object in
// ACustomDragCtrl (the tree view then owns it and frees the one it made), or nil to stop.
using TTVDragCreateEvent = TDelegue<bool(TControl* ASender, const TypeNodeInfo& AOrigin, TDragControlVarne*& ACustomDragCtrl)>;
// The counts a screen draws after a node's caption in place of the walked ones.
using TTVNodeCountEvent = TDelegue<TypeInfosCell(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode)>;

VN_RESOURCESTRING(VnTreeviewListe_RS_ActionImpossible, "Cette action n'est pas possible");

// What a drag of a tree's node carries for its targets: the dragged node as it was when the drag
// started.
struct ITreeviewDragInfo : IInterface
{
  VN_IID(ITreeviewDragInfo, "{0E1BC676-25DB-4DD0-9DC4-970FA468E1E6}");
  virtual TypeNodeInfo GetOriginNodeInfo() = 0;
};

class TTreeViewDragInfo : public TObjetInterfacable, public ITreeviewDragInfo
{
  VN_CLASSE(TTreeViewDragInfo, TObjetInterfacable, ITreeviewDragInfo)
public:
  explicit TTreeViewDragInfo(const TypeNodeInfo& AOrigine) : TObjetInterfacable(true), FOriginNodeInfo(AOrigine) {}
  TypeNodeInfo GetOriginNodeInfo() override { return FOriginNodeInfo; }

private:
  TypeNodeInfo FOriginNodeInfo;
};

// The node a drag object carries; false when it carries none (a drag from another kind of
// control).
bool NoeudGlisse(TDragControlVarne* ADrag, TypeNodeInfo& AOrigine);

class TVnTreeviewListe : public TVnCustomSkinListe
{
  VN_CLASSE(TVnTreeviewListe, TVnCustomSkinListe)
public:
  explicit TVnTreeviewListe(TComponent* AOwner = nullptr);
  ~TVnTreeviewListe() override;
  void AfterConstruction() override;

  TTableAffTreeList* TableArbre() const { return FTable; }
  // The one column of the grid, which draws and edits the nodes.
  TInfoColonneTreeList* ColonneArbre() const { return FColonne; }

  // ---- Published properties
  bool GetActiverCreation() const { return GetAvecBoutonPlus(); }
  void SetActiverCreation(bool A) { SetAvecBoutonPlus(A); }
  bool GetActiverDragDrop() const { return GetKltOptions().Contient(AvecDragDrop); }
  void SetActiverDragDrop(bool A) { ChangerOption(AvecDragDrop, A); }
  bool GetActiverEdition() const { return GetKltOptions().Contient(AvecModification); }
  void SetActiverEdition(bool A);
  bool GetActiverMultiSelection() const { return GetKltOptions().Contient(AvecMultiSelec); }
  void SetActiverMultiSelection(bool A) { ChangerOption(AvecMultiSelec, A); }
  bool GetActiverSuppression() const { return GetKltOptions().Contient(AvecSuppression); }
  void SetActiverSuppression(bool A);
  bool GetShowChildCount() const { return FShowChildCount; }
  void SetShowChildCount(bool A) { ChangerAspect(FShowChildCount, A); }
  bool GetShowCheckCount() const { return FShowCheckCount; }
  void SetShowCheckCount(bool A) { ChangerAspect(FShowCheckCount, A); }
  bool GetShowLines() const { return FShowLines; }
  void SetShowLines(bool A) { ChangerAspect(FShowLines, A); }
  bool GetShowNodePath() const { return FShowNodePath; }
  // The title row of the selected node's path comes and goes with it.
  void SetShowNodePath(bool A);
  bool GetLockButtons() const { return FLockButtons; }
  void SetLockButtons(bool A) { ChangerAspect(FLockButtons, A); }
  bool GetVariableRowHeight() const { return FVariableRowHeight; }
  void SetVariableRowHeight(bool A);
  bool GetVariableIconSpacing() const { return FVariableIconSpacing; }
  void SetVariableIconSpacing(bool A) { ChangerAspect(FVariableIconSpacing, A); }

  // ---- Nodes (0 is the root: AjouterNoeud(0, ...) adds a top-level node)
  // Last child of ANumeroPere; 0 when the parent is absent.
  uint32_t AjouterNoeud(uint32_t ANumeroPere, const TypeTreeNode& ANoeud) { return FTable->AjouterFils(ANumeroPere, 3, ANoeud); }
  // APosition 2 first child, 3 last child.
  uint32_t AjouterNoeudFils(uint32_t ANumeroPere, uint8_t APosition, const TypeTreeNode& ANoeud)
  {
    return FTable->AjouterFils(ANumeroPere, APosition, ANoeud);
  }
  // The screen's properties of ANoeud onto the stored node; its place in the tree, its check
  // state and its check alignment stay the table's. A different check runs the cascade.
  void ModifierNoeud(uint32_t ANumero, const TypeTreeNode& ANoeud);
  void SupprimerNoeuds(const TTableauCardinaux& ANumeros);
  void Vider();
  bool TrouverNoeud(uint32_t ANumero, TypeTreeNode& ANoeud) const { return FTable->TrouverNoeud(ANumero, ANoeud); }
  // EExceptionArticleInexistant when absent.
  TypeTreeNode GetNoeud(uint32_t ANumero) const;
  uint32_t GetNumeroPere(uint32_t ANumero) const { return FTable->GetNumeroPere(ANumero); }
  uint32_t GetFrereSuivant(uint32_t ANumero) const { return FTable->GetFrereSuivant(ANumero); }
  uint32_t GetFrerePrecedent(uint32_t ANumero) const { return FTable->GetFrerePrecedent(ANumero); }
  int32_t GetNombreFils(uint32_t ANumero) const { return FTable->GetNombreFils(ANumero); }
  // The direct children.
  TTableauCardinaux GetNoeudsDescendants(uint32_t ANumero) const { return FTable->GetDescendants(ANumero, true, true); }
  uint32_t GetPremierNoeud() const { return FTable->GetPremierNoeud(); }
  int32_t GetNombreNoeuds() const { return FTable->GetNombreNoeuds(); }
  TTableauCardinaux GetTousLesNoeuds() const { return FTable->GetTousLesNumeros(); }
  int32_t GetNiveauMax() const { return FTable->NiveauMax(); }
  // First node in article order holding AData; 0 when none.
  uint32_t TrouverNoeudParData(const TObject* AData) const;
  // Whether AAscendant is an ancestor of ANumero (a node is not its own descendant).
  bool EstDescendant(uint32_t ANumero, uint32_t AAscendant) const;

  // ---- Selection and view
  std::vector<uint32_t> GetNoeudsSelectionnes() const;
  // The node of the last selected row; 0 when none.
  uint32_t GetNoeudSelectionne() const;
  void SelectionnerNoeud(uint32_t ANumero);
  void SelectionnerNoeuds(const std::vector<uint32_t>& ANumeros);
  void RendreNoeudVisible(uint32_t ANumero);
  void DeployerNoeud(uint32_t ANumero, bool ARecursif);
  // Only an enabled node with a check box; the cascade, then OnEndOfCheckConstraints.
  void BasculerCoche(uint32_t ANumero);
  void SupprimerSelection();
  void RecompterLignes();
  void Redessiner();
  // The grid row of a shown node (data row + fixed rows - 1); -1 when hidden or absent.
  int32_t LigneDuNoeud(uint32_t ANumero) const;
  // Empty (Numero 0) when absent.
  TypeNodeInfo InfoNoeud(uint32_t ANumero) const;

  // Starts the in-place entry of the first selected row's caption.
  void EditerNoeud();
  // A new node with an empty caption, first top-level node when nothing is selected, else
  // first child of the selected node (then expanded), and the entry of its caption: validated,
  // the new node is selected; abandoned or refused, the node goes again. Answers the new node,
  // 0 when none stayed.
  uint32_t CreerNoeud();

  // ---- Pictures of the nodes, addressed by the nodes' image indexes
  // Icon-font glyphs; the tree view owns the list, created empty.
  std::vector<TypeInfoChar>& ListeGlyphes() { return FGlyphes; }
  const std::vector<TypeInfoChar>& ListeGlyphes() const { return FGlyphes; }
  // PNG resources of the image cache, by resource name; the cache owns the images.
  std::vector<std::string>& ListeImages() { return FImages; }
  const std::vector<std::string>& ListeImages() const { return FImages; }
  // False outside the list.
  bool GlypheDIndex(int32_t AIndex, TypeInfoChar& AGlyphe) const;
  // Borrowed from the image cache for the time of a painting; nil outside the list or for an
  // unknown resource. Raises EExtensionNonSupportee_GraveNePasIgnorer when no cache is registered.
  TVnPngImage* ImageDIndex(int32_t AIndex) const;

  // ---- Dragging nodes
  // The drop a drag of AOrigine over ADestination proposes, by the target's ActionDrop; never
  // into the origin's own branch. AMoitieLointaine: the pointer is on the target row's half away
  // from the origin (the lower half when the origin's row is above).
  TypeDepotNoeud DepotPropose(uint32_t AOrigine, uint32_t ADestination, bool AMoitieLointaine) const;
  // The drag object of the node drag in progress (owned until the drag protocol takes it).
  TDragControlVarne* DragNoeud() const { return FDrag.get(); }
  std::unique_ptr<TDragControlVarne> PrendreDragNoeud() { return std::move(FDrag); }
  TDragControlVarne* PrendreDragPropre() override { return PrendreDragNoeud().release(); }
  // The panel's drag operations: a node's row starts a drag carrying the node; a drag over the
  // nodes proposes a drop inside or beside the target, never into the dragged node's branch; a
  // drop moves the node.
  bool DoDragCreate(const TListCoord& AOrigin, TDragControlVarne* ACustomDragCtrl) override;
  void DoDragInfos(TDragControlVarne* ADragInfos, TDragState AState, const TListCoord& AOrigin, const TListCoord& ADestination) override;
  void DoDropInfos(TDragControlVarne* ADragInfos, TDropTargetInfo ATargetInfo, const TListCoord& AOrigin,
                   const TListCoord& ADestination) override;

  // ---- What the panel asks of the tree view
  // The arrows move the single selected node among its siblings.
  void ClicBoutonFleche(intptr_t ATag) override;
  bool SurUpdateEtatBoutonsFlechesHandled(bool& ABas, bool& AHaut) override;
  void MettreAJourEtatBoutons() override;
  // A tree has no colours by state: the eight colours of the title and cell sets are one skin
  // colour, the light one of the dark set in the dark theme, of the neutral set otherwise.
  void AppliquerCouleursGrille(TJeuxCouleurs& ACouleursTitre, TJeuxCouleurs& ACouleursCellules) override;
  void DoDeploiement(bool ADeployer, uint32_t AArticle) override;
  // A second single click on the selected node's caption enters it; a release on the check
  // square toggles the check.
  void GrilleAvantMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void GrilleMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool SecondClic() const { return FSecondClic; }

  // After the panel's layout the one column fills the list's width.
  void Reorganiser() override;

  // ---- Update blocks (nested; true when this call opened the outermost one)
  bool DebutMiseAJour() override;
  void FinMiseAJour() override;

  // ---- Events of the nodes (Sender the tree view)
  TProcNodeEvent OnNodeChange;
  // Whether a node's row may be selected; every row may without it.
  TProcAcceptNodeEvent OnNodeChanging;
  // The caption proposed for entry may be changed or the entry refused.
  TProcAcceptEditingEvent OnNodeEditing;
  // After an entered caption is stored.
  TProcNodeEvent OnNodeEdited;
  TProcNodeEvent OnNodeExpanded;
  TProcNodeEvent OnNodeCollapsed;
  TProcAcceptNodeEvent OnNodeExpanding;
  TProcAcceptNodeEvent OnNodeCollapsing;
  TProcAcceptNodeEvent OnNodeChecking;
  TProcCheckNodeEvent OnNodeChecked;
  TProcDeletingEvent OnNodeDeleting;
  TNotifyEvent OnEndOfCheckConstraints;
  TTVUpDownEvent OnNodeUpDown;
  // The list's hints become node hints: setting either wires the adapter into the list.
  const TProcNodeStringEvent& GetOnNodeAccederHint() const { return FOnNodeAccederHint; }
  void SetOnNodeAccederHint(const TProcNodeStringEvent& A);
  const TProcAcceptNodeEvent& GetOnNodeForcerHint() const { return FOnNodeForcerHint; }
  void SetOnNodeForcerHint(const TProcAcceptNodeEvent& A);
  TProcEtatFlecheEvent OnNodeAcceptUpDown;
  TTVNodeCountEvent OnNodeCountInfos;
  // The tree's drag events stand in for the panel's (which name cells, not nodes).
  TTVDragCreateEvent OnDragCreate;
  TTVDragInfosEvent OnDragInfos;
  TTVDropInfosEvent OnDropInfos;

protected:
  void ChangeScale(int M, int D) override;

private:
  void ConfigureTreeview();
  int32_t HauteurLigneParDefaut() const;
  void ChangerOption(TKltOption AOption, bool AValeur);
  void AjusterLargeurColonne();
  void ChangerAspect(bool& AChamp, bool AValeur);
  // The table's hooks, forwarded to the events.
  void TableDeploiement(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode, bool& AAccept);
  void TableRepliement(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode, bool& AAccept);
  void TableCoche(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode, TypeCheckContext AContext);
  void TableSuppression(TObject* ASender, const TTableauCardinaux& ANumeros, bool& AAccept);
  // The list's own events.
  void ListeSuppression(TObject* ASender) { SupprimerSelection(); }
  void ListeSelection(TObject* ASender);
  void ListeTouche(TObject* ASender, WPARAM& AKey, TShiftState AShift);
  void ListeBoutonPlus(TObject* ASender) { (void)CreerNoeud(); }
  void ListeBoutonCrayon(TObject* ASender) { EditerNoeud(); }
  // Stands in for the screen's OnNodeEdited during a creation's entry: notes that the entry was
  // validated, then tells the screen.
  void CreationEditee(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode);
  // The node of a grid row; 0 on the title row or outside the nodes.
  uint32_t NoeudDeLigne(int32_t ALigne) const;
  std::string ListeAccederHint(TObject* ASender, int32_t ACol, int32_t ALigne, const std::string& ANomColonne, int32_t& ALargeurSup);
  bool ListeForcerHint(TObject* ASender, int32_t ALigne, const std::string& ANomColonne);

  TProcNodeStringEvent FOnNodeAccederHint;
  TProcAcceptNodeEvent FOnNodeForcerHint;

  TTableAffTreeList* FTable = nullptr;  // held by FGardeTable
  TInfoColonneTreeList* FColonne = nullptr;  // weak: the grid's
  IPtr<IAvecConteneur> FGardeTable;
  std::vector<TypeInfoChar> FGlyphes;
  std::vector<std::string> FImages;
  std::unique_ptr<TDragControlVarne> FDrag;
  TProcNodeEvent FOnNodeEditedEcran;  // the screen's, while a creation's entry runs
  uint32_t FNoeudCree = 0;  // the node whose creation's entry runs
  bool FCreationValidee = false;
  TypeEnsemble<uint32_t> FSelectionMemorisee;
  int32_t FProfondeurMiseAJour = 0;
  bool FSecondClic = false;
  bool FShowChildCount = false;
  bool FShowCheckCount = false;
  bool FShowLines = true;
  bool FShowNodePath = false;
  bool FLockButtons = false;
  bool FVariableRowHeight = false;
  bool FVariableIconSpacing = false;
};
