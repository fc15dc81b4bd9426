#pragma once
// The selection list: a skinned frame that shows the lines of one content (TContenuSelec) in a
// skinned list and lets the user choose, check, edit, create, delete and move them. It lives in
// the pop-up choice form, which is its container and closes on validation, or integrated in a
// screen frame. The list owns no line: it asks the content, and its host follows it through
// IContainerListeSelec.
//
//   auto* LListe = TListeSelec::CreateIntegree(LFrame, LConteneur);
//   LListe->Placer(LPanneau, 0, 0);
//   if (!LListe->SetContenu(LContenu, {cSelecAvecCheck}))
//     ...                                      // the content refused to load its lines
//   LListe->SetRegroupements({"Classe", "Niveau"}, 0, [](TListeSelec* L, int32_t APos) { ... });
//
// The content is not owned: the host frees it (after ExtraireContenu). Columns, checks, line
// actions and input come in through the virtual operations grouped below; each one is a step of
// the display life told here. Main thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Fiches/GardeComposants.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/EditionListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/CochesListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/ColonnesListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/DefilementListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/DimensionsListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/ModeleListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/RechargementListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/RegroupementListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/SurvolListeSelec.h"
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TContenuSelec;
struct TypeOptionsAffichageCellule;
struct IPersistanceColonnes;
class TVnSkinPanel;
class TVnLabel;
class TVnComboBox;
class TTimer;
class TControleParesseuxBase;
class THtmlContent;
class THtmlBlock;
class THtmlInLine;

VN_RESOURCESTRING(VnListeSelec_RS_LabelPar, "Regrouper par :");
VN_RESOURCESTRING(VnListeSelec_RS_Nouveau, "Nouveau");

// Inherited: the sizes' bounds (TDimensionsListeSelec), and one line of thin bases, each over the
// one before: the column model's plain questions (TAccesColonnesListeSelec), what the list shows
// and where it sits in the list control (TModeleListeSelec), the choice as read
// (TChoixListeSelec), the hints, captions, type-ahead and owner's closures (TLibellesListeSelec),
// the line actions as read and the host's notices (TEditionListeSelec).
// Held: the checks' state, the scrolling, the group-by band, the reload and the hover
// (TCochesListeSelec, TDefilementListeSelec, TRegroupementListeSelec, TRechargementListeSelec,
// TSurvolListeSelec).
class TListeSelec : public TVnSkinFrame,
                    public IListeSelec,
                    public ISaisieCustomEdition,
                    public TDimensionsListeSelec,
                    public TEditionListeSelec
{
  VN_CLASSE(TListeSelec, TVnSkinFrame, IListeSelec, ISaisieCustomEdition)
public:
  // In the pop-up form: at most 25 lines wanted, 18-pixel rows.
  static TListeSelec* CreatePopup(TComponent* AOwner, IContainerListeSelec* AConteneur)
  {
    return CreatePopup<TListeSelec>(AOwner, AConteneur);
  }
  // In a screen frame: every line wanted, the CSV export button, a vertical bar only.
  static TListeSelec* CreateIntegree(TComponent* AOwner, IContainerListeSelec* AConteneur)
  {
    return CreateIntegree<TListeSelec>(AOwner, AConteneur);
  }
  template <class L>
  static L* CreatePopup(TComponent* AOwner, IContainerListeSelec* AConteneur)
  {
    return Creer<L>(AOwner, AConteneur, true);
  }
  template <class L>
  static L* CreateIntegree(TComponent* AOwner, IContainerListeSelec* AConteneur)
  {
    return Creer<L>(AOwner, AConteneur, false);
  }

  TListeSelec(TComponent* AOwner, IContainerListeSelec* AConteneur, bool APopup);
  ~TListeSelec() override;
  void BeforeDestruction() override;

  // ---- The controls of the frame
  TVnSkinPanel* PanelTri() const { return FRegroupement.Panneau(); }
  TVnLabel* LabelPar() const { return FRegroupement.Libelle(); }
  TVnComboBox* ComboBoxTri() const { return FRegroupement.Combo(); }

  // ---- The content. True once the content loaded its lines and the display stands; a refusal
  // of ChargerLignes leaves the frame as it was.
  bool SetContenu(TContenuSelec* AContenu, const TypeOptionsListeSelec& AOptions);
  // A single-choice content whose lines the caller counts; AChoisie < 0 chooses nothing; a
  // positive width makes one column of that width when at most one column shows.
  bool SetContenuSimple(TContenuSelec* AContenu, int32_t ANombreLignes, int32_t AChoisie, const TypeOptionsListeSelec& AOptions,
                        int32_t ALargeur);
  // An enumeration content: the checked lines given, one column of the width given.
  bool SetContenuEnum(TContenuSelec* AContenu, int32_t ANombreLignes, const TypeLignesSelec& ACochees,
                      const TypeOptionsListeSelec& AOptions, int32_t ALargeur);
  // Detaches the content (its data interface's change events cleared) and hands it back.
  TContenuSelec* ExtraireContenu();

  // ---- Display life
  // Sets the list control up from the options, once a content is attached.
  virtual bool InitialiserAffichage();
  // Reloads the lines; false, and nothing changed, when the content refuses.
  bool Actualiser(bool AConserverSelection);
  bool Actualiser(bool AConserverSelection, const TypeLignesSelec& ACocheesEnPlus, const TypeLignesSelec& ADecocheesEnPlus);
  void RedessinerLigne(int32_t ALigne);
  void MettreAJour() { MettreAJourAffichage(0); }
  // Sizes the frame (or asks its container to) from the wanted size; AHauteurForcee > 0 replaces
  // the height.
  void MettreAJourAffichage(int32_t AHauteurForcee);

  // ---- Sizes
  int32_t GetLargeurIdeale();
  int32_t GetHauteurIdeale();
  // From the list control's height: both the most and the fewest lines wanted.
  void CalculerNombreLignesVisibles();
  void Placer(TWinControl* APanneau, int32_t ALeft, int32_t ATop);
  // The number of title rows; the creation line, when shown, comes under them.
  void SetNombreLignesFixes(int32_t ANombre);

  // ---- The group-by combo
  void SetRegroupements(const std::vector<std::string>& ATextes, int32_t APosition, TypeProcRegroupement AProc);
  void SetLibelleRegroupement(const std::string& ATexte);


  // ---- What the contents ask of the list
  // Sets one line's check explicitly.
  virtual void SetEtatCocheLigne(int32_t ALigne, TypeEtatCoche AEtat);

  // ---- IListeSelec
  TypeLignesSelec GetLignesCochees() override;
  void SetLignesCochees(const TypeLignesSelec& ALignes) override;
  TypeLignesSelec GetLignesSelectionnees() override;
  bool EstSelectionNonVide() override;
  TypeLignesSelec GetLignesSelectionnables() override;
  TypeEnsembleLignesSelec GetEnsembleCoches() override { return FCoches; }
  TypeEnsembleLignesSelec GetEnsembleDecoches() override { return FDecoches; }
  TypeCoordsListeSelec GetCellulesSelectionnees() override { return FCellulesSelectionnees; }
  void SetLignesSelectionnees(const TypeLignesSelec& ALignes) override;
  bool EstValidable() override;
  TListeSelec* GetListeSelec() override { return this; }

  // ---- ISaisieCustomEdition: the inner grid's when it offers it.
  TRect RectangleEdition(const TRect& APropose) override;
  int ValeurEdition(int ADefaut) override;

  // ---- Columns (ListeSelecColonnes.cpp)
  // The content columns in the list control's order, their widths (a weight above 0, a fixed
  // width at 96 DPI below 0; raised to FLargeurMinColonne), the ones hidden at first and the
  // titles the list control names them by (empty: TListeSelec_n).
  void DefinirColonnes(const std::vector<int32_t>& AColonnes, const std::vector<int32_t>& ALargeurs,
                       const std::vector<int32_t>& AMasquees = {}, const std::vector<std::string>& ATitres = {});
  void DefinirEnsemblesColonnes(const std::vector<int32_t>& AEditables, const std::vector<int32_t>& ACreation);
  // AManuel: a width in screen pixels, else a new declared width.
  void SetLargeurColonne(int32_t AColonne, int32_t ALargeur, bool AManuel);
  int32_t GetLargeurAutoColonne(int32_t AColonne);
  // The displayed widths fitted to ALargeurTotale (which includes the fixed part when
  // AAvecFixe), never under AMinimum; stops at a column that would get under the minimum.
  void AjusterLargeursColonnes(int32_t ALargeurTotale, bool AAvecFixe, int32_t AMinimum);
  // Re-reads the column order, visibility and widths from the list control after a move.
  void RelireColonnes(bool AAvecLargeurs);
  // A sort cursor that the user moved (TriChange1, TriChange2).
  void SurChangementTriListe(TypeTrisChanges AChangements);
  // One data row's height fitted to its cells' texts.
  void AjusterHauteurLigne(int32_t ALigne);
  // Where a data, grouping or bottom cell draws once merged.
  struct TypeFusionCellule
  {
    TRect Rect;
    int32_t ColonneTete = -1;  // the content column that leads the merge
    int32_t Largeur = 0;  // the merged width
    bool Couverte = false;  // under a row span from an earlier row: nothing to draw
  };
  TypeFusionCellule GetFusionCellule(const TypeOptionsAffichageCellule& AOptions, int32_t AColonne, int32_t ARow, const TRect& ARect,
                                     bool ALigneBas = false);
  // The rectangle, between grid rows ARowHaut and ARowBas, of the run of adjacent merged content
  // columns that covers ACellule horizontally (the last such run), else ACellule.
  TRect GetRectTitreFusionne(const std::vector<int32_t>& AColonnes, int32_t ARowHaut, int32_t ARowBas, const TRect& ACellule);
  // The width the grid takes beside its columns: lines, the vertical bar, the check column.
  virtual int32_t GetLargeurFixe();

  // ---- What the list's columns ask; the editing and column facets refine the virtual ones
  // In-place edits through the content; true when the content edited (ALigne may have moved).
  virtual bool EditerCellule(int32_t AColonne, int32_t& ALigne);
  virtual bool EditerCelluleCreation(int32_t AColonne);
  void RafraichirCoches() { SynchroniserCoches(); }
  virtual void AdapterHauteurLigne(int32_t ALigne);

  // ---- The choice: checks, row selection and validation (ListeSelecCoches.cpp)
  // AEtat 0 unchecks, 1 checks, 2 gives the line back its initial state; AExclusif unchecks the
  // lines the content says cannot stay checked with it. Mode 2 only changes the sets; any other
  // mode applies the change (checks synchronised, display and buttons refreshed).
  void SetEtatCocheLigne(int32_t ALigne, TypeEtatCoche AEtat, int32_t AMode, bool AExclusif);
  void SetEnsembles(const TypeEnsembleLignesSelec& ACoches, const TypeEnsembleLignesSelec& ADecoches);
  // The line and its linked lines change state: AMode 0 a click (exclusive in a check list, each
  // line applied), 1 a programmatic change (the caller applies).
  void BasculerCoche(int32_t ALigne, int32_t AMode);
  // The content propagates then corrects the sets; true when it corrected them. The list control's
  // rows follow the choice of a plain list; the host hears of the change.
  bool SynchroniserCoches(bool AOption1, bool AOption2);
  // The mouse-down handler's part of the choice. PlacerAncre comes first for every click: the
  // anchor of Shift ranges takes the line unless Shift is held, or when Shift is held, no anchor
  // exists and the row is a data row. Then, in a check list, ClicListeACocher for a single click
  // on a data or title row, DoubleClicListeACocher for a double click. ALigne is the grid row less
  // the fixed rows; AColonne the content column, -1 for the check column.
  void ClicListeACocher(int32_t ALigne, int32_t AColonne, bool ATitre, TShiftState AShift);
  void DoubleClicListeACocher(int32_t ALigne, int32_t AColonne);
  // The list control's row selection (plain lists, check lists with line actions).
  bool ListeChoixSurRequeteSelection(TObject* ASender, const TListCoord& ACellule);
  void ListeChoixSurSelection(TObject* ASender);
  // A double click on a row of a plain list validates the chosen line.
  void ListeChoixDblClick(TObject* ASender);
  // Asks the content to accept the choice; the host hears the outcome (cValidationDebut: the
  // list stays open with its lines reloaded), also when the content fails.
  TypeEtatValidation Valider();
  // The pause before reloading the lines the content corrected after a change of selected rows.
  uint32_t FPauseRechargementMs = 0;

protected:
  void ApresChangementCoche(int32_t ALigne, bool ADevenueCochee);
  void DecocherIncompatibles(int32_t ALigne);
  void CocherPlage(int32_t ALigne);
  void AfficherNombreCoches();
  void BrancherEvenementsChoix();
  uint64_t FInstantClic = 0;  // ms; 0 none
  bool FBasculeSimple = false;
  TRechargementListeSelec FRechargement{[this] { (void)Actualiser(true); }};

public:
  // ---- Editing, creation, deletion and moves (ListeSelecEdition.cpp). The list changes no data:
  // each action is asked of the content, the lines reloaded afterwards, and the host told when
  // an action starts and ends (SurEdition) and what changed (SurModification).
  // In-place edits of one cell; AFin tells the host the edit ended.
  virtual bool EditerCellule(int32_t& ALigne, int32_t AColonne, bool AFin);
  virtual bool EditerCelluleCreation(int32_t AColonne, bool AFin);
  // Every editable cell of the line in turn (the pencil button, F2); false when refused.
  virtual bool EditerLigne(int32_t& ALigne);
  // The chosen lines deleted through the content (bin button, Delete key, drag out).
  virtual void SupprimerSelection();
  // The pencil, bin and arrow buttons enabled from the selection.
  virtual void MettreAJourBoutons();
  virtual void BoutonCrayonClick(TObject* ASender);
  virtual void BoutonPoubelleClick(TObject* ASender);
  // Up when ADecalage <= 0.
  virtual void BoutonFlecheClick(TObject* ASender, intptr_t ADecalage);
  virtual void EtatBoutonsFleches(TObject* ASender, bool& ABas, bool& AHaut);
  // The list control's requests and events about edits, creation, deletion and drags.
  bool ListeChoixSurRequeteSuppression(TObject* ASender, const TListCoord& ACellule);
  void ListeChoixSurSuppression(TObject* ASender);
  bool ListeChoixDragCreate(TControl* ASender, const TListCoord& AOrigine, TDragControlVarne* ADrag);
  void ListeChoixDragInfos(TObject* ASender, TDragControlVarne* ADrag, TDragState AEtat, const TListCoord& AOrigine,
                           const TListCoord& ADestination);
  void ListeChoixOnDropInfos(TObject* ASender, TDragControlVarne* ADrag, TDropTargetInfo AGenre, const TListCoord& AOrigine,
                             const TListCoord& ADestination);
  std::string ListeChoixDragTitle(TObject* ASender, int32_t ACol, int32_t ARow);
  void ListeChoixSurTerminerEdition(TVarneListe* ASender);

protected:
  // The creation columns given their entry order in the creation line.
  virtual void OrdonnerColonnesCreation();
  void DansMiseAJourListe(const std::function<void()>& AAction);
  // Wires the list control's editing, deletion and drag events to the frame.
  void BrancherEvenementsEdition();
  // The content's DeplacerLigne; the checks follow the moved line and its new row is chosen.
  // The new line, or -1 when nothing moved.
  int32_t DeplacerLigneSelec(int32_t ADe, int32_t AVers);
  TypeEtatValidation EditerCellulesLigne(int32_t& ALigne);

public:

protected:
  void ConstruireFrame() override;
  void DoPostResize() override;
  void DoShowingChanged() override;

  // ---- Columns and drawing
  // The list control's columns made again from the declared ones.
  virtual void CreerColonnes();
  virtual void AjouterColonneCoche();
  // The column widths fitted to the frame's width.
  virtual void AjusterLargeursColonnes();
  // Every row's height from the content's GetHauteurLigne.
  virtual void AjusterHauteursLignes();
  // The sort cursors set from the two sort columns.
  virtual void AppliquerColonnesTri();
  // Column moving and sizing by the user.
  virtual void ActiverColonnesManuelles();
  // The list control's events about columns and sorts.
  bool AutoriserDeplacementColonne(TObject* ASender, int32_t ADe, int32_t AVers);
  void AutoriserTailleColonne(TObject* ASender, int32_t ACol, bool& AAutorise);
  void ColonneDeplacee(TObject* ASender, int32_t ADe, int32_t AVers);
  void TailleColonneChangee(TObject* ASender, int32_t ANumero);
  bool ActionPersoColonne(TObject* ASender, TActionPersoColonne AAction);
  void TrierColonnes(TObject* ASender, TypeTrisChanges AChangements);
  void AutoriserTri(TObject* ASender, int32_t ACol, int32_t ARow, const std::string& ANom, bool& AAutorise);
  void CalculLargeurColonne(TObject* ASender, int32_t ACol, int32_t& ALargeur, bool& AAccepte);
  // The sort column given back to a cursor that the user moved out of the declared columns.
  void RemettreCurseurTri(int32_t ANumeroTri, int32_t AColonne);

  // ---- Checks, selection, line actions and input
  // The list control's checks and selection made to agree with FCoches and FDecoches.
  virtual void SynchroniserCoches();
  // In line-selection mode, the selected rows read back into the sets.
  virtual void RelireLignesSelectionnees() {}

  void ComboBoxTriChange(TObject* ASender);
  void VnSkinFramePostInitSkinData(TObject* ASender);
  void ListeChoixResize(TObject* ASender);

  // Scaled to the screen's DPI.
  int32_t Echelle(int32_t ALongueur) const;
  double FacteurDPI() const;
  // The buttons' state, then the combo fitted to the room left.
  void ActualiserBoutons();

  // The scrolling and the cell controls realised once it stops.
  TDefilementListeSelec FDefilement;
  // The pointer over the list and its leaving, for the owner's filters.
  TSurvolListeSelec FSurvol;
  std::map<std::pair<int32_t, int32_t>, std::unique_ptr<TObject>> FZonesTransparentes;
  TObject* FObjetPression = nullptr;  // owned

private:
  void LierContenu();
  void DelierContenu();
  void DefinirColonneUnique(int32_t ALargeur);
  // The content's ChargerLignes; its lines and checks taken when it accepts (true).
  bool ChargerLignesContenu(TypeLignesSelec ACochees, TypeLignesSelec ADecochees, bool AConserverSelection);

  bool FPopup;
  TRegroupementListeSelec FRegroupement;  // the group-by band

  // ---- Input, the hover's filters and the deferred cell controls (ListeSelecEvenements.cpp)
public:
  TypeFiltreSurvolCellule& FFiltreSurvol = FSurvol.Filtre;
  TypeFiltreQuitteListe& FFiltreQuitte = FSurvol.Quitte;

  // The cell under a point of the list control: the line (title rows negative), 0 on a data row
  // or the creation line and the title row (negative) otherwise, the content column (-1 for the
  // check column or outside). False outside any cell.
  struct TypeCelluleSouris
  {
    int32_t Ligne = -1;
    int32_t Titre = 0;
    int32_t Colonne = -1;
  };
  bool GetCelluleSousSouris(TPoint APoint, TypeCelluleSouris& ACellule);
  // A cell control realised once the scrolling stops: registered (with the grid, AValeur and the
  // scrolling state) or told the scrolling state on the next turn of the message loop; what is
  // still queued when the list goes is dropped.
  void InscrireControleDiffere(TControleParesseuxBase* AControle, intptr_t AValeur);
  void SignalerDefilementControle(TControleParesseuxBase* AControle);
  // The ready controls realised and forgotten, while the frame shows.
  void ActualiserControlesDifferes();
  bool DefilementEnCours() const { return FDefilement.EnCours(); }
  TTimer* TimerDefilement() const { return FDefilement.Timer(); }

protected:
  // The deferred cell controls settled before the rows change.
  virtual void ReglerControlesDifferes();
  virtual void BrancherEvenementsHtml();
  // The list control's input events, then its scrolling.
  virtual void BrancherDefilement();

  void ListeChoixMouseDown(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void ListeChoixMouseUp(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void ListeChoixKeyDown(TObject* ASender, WPARAM& ATouche, TShiftState AShift);
  std::string ListeChoixSurAccederHint(TObject* ASender, int32_t ACol, int32_t ARow, const std::string& ANom, int32_t& ALargeurSup);
  void ListeChoixSurDeploiement(TObject* ASender, bool ADeploye);
  // The list control resized: the deferred controls follow, then the combo.
  void ListeChoixResizeControles(TObject* ASender);
};
