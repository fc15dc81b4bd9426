#pragma once
// The list panel: the control that screens place on their forms to show a list. A skinned panel
// that owns the inner grid (TVarneListe) and lays out around it a vertical bar with the built-in
// buttons, a horizontal bar with the two captions and the zoom buttons, and an optional free text
// below the grid. It holds no data: a screen binds a data interface and declares its columns; the
// panel forwards to the grid and turns what the grid tells it (IPanneauGrille) into its events.
//
//   auto* LListe = Creer<TVnSkinListe>(LFiche);
//   LListe->SetParent(LFiche);
//   LListe->SetInterfaceurListe(LTable->Interfaceur());
//   if (LListe->DebutMiseAJour()) {          // several changes, one layout at the end
//     LListe->SetNombreFixedBottomRows(1);
//     LListe->FinMiseAJour();
//   }
//
// The update bracket does not nest: a second DebutMiseAJour answers false and the first
// FinMiseAJour closes it. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Liste/I_ExportListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/AccesGrilleListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/BordsFixesListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/CopieListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/CurseursTriListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/BoutonsInternesListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/MenuTriListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/ModeTableurListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/NotificationsGrilleListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/RechercheLignesListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/RelaisEvenementsListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/VisuTableAffListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Vcl/StdCtrls.h"

class TCurseurTri;
class TDragControlVarne;
class TInfosLibelle;
class TMenuContextuel;
class THourglass;
class TSearchResults;
class TVnCustomSkinListe;
class TVnPopupMenu;

// Work held back by an open update bracket.
inline constexpr uint8_t TravailReorganiser = 1, TravailVisibiliteAscenseurs = 2;

// Developer texts of the panel's report.
inline constexpr const char* VnSkinListe_DebugHauteursTitreDesactive = "Calcul automatique des hauteurs titre désactivé";
inline constexpr const char* VnSkinListe_DebugHauteursTitreIncompatible = "Calcul automatique des hauteurs titre incompatible";

// ---- The panel ---------------------------------------------------------------------------------

// ---- Row search edit and column chooser: the moments the screens hear of around the chooser.
struct IListeSmartSearch;
enum TActionPersoColonne : uint8_t { pcAvantModale, pcApresModale, pcParDefaut };
// pcParDefaut: true when the screen gave the columns their default widths itself.
using TEvenementActionPersoColonne = TDelegue<bool(TObject*, TActionPersoColonne)>;

// The names the caller of the column chooser singles out.
struct TypeNomsColonnesChoix
{
  std::vector<std::string> Fixes;  // may not be hidden
  std::vector<std::string> Cachees;  // kept out of the chooser
  std::vector<std::string> Palette;  // with a colour-palette picture
  std::vector<std::string> Cumulables;
};

// While on, the lists created hide their CSV export and import buttons for good (a window that
// shows data the user must not take out switches it on around the making of its lists).
bool AvecBoutonsCSVMasques();
void SetAvecBoutonsCSVMasques(bool AValeur);

class TVnCustomSkinListe : public TVnCustomSkinPanel,
                           public TRelaisEvenementsListe,
                           public TAccesGrilleListe,
                           public TRechercheLignesListe,
                           public TBoutonsInternesListe,
                           public TVisuTableAffListe,
                           public TBordsFixesListe,
                           public TNotificationsGrilleListe,
                           public TModeTableurListe,
                           public TCurseursTriListe,
                           public TCopieListe,
                           public IHoteRechercheListe,
                           public IHoteBoutonsListe,
                           public IHoteVisuTableAffListe,
                           public IHoteBordsFixesListe,
                           public IHoteNotificationsListe,
                           public IHoteModeTableurListe,
                           public IHoteCurseursTriListe,
                           public IHoteCopieListe
{
  VN_CLASSE(TVnCustomSkinListe, TVnCustomSkinPanel, ISelectionManagerListe, IDrawControlManager)
public:
  // The free text below the grid.
  class TInfosZoneLibre : public TObject
  {
    VN_CLASSE(TInfosZoneLibre, TObject)
  public:
    void CreateLibre(TVnCustomSkinListe* AListe) { FSkinListe = AListe; }
    const std::string& GetCaption() const { return FCaption; }
    // Blanks at both ends are dropped; a visible panel lays out again.
    void SetCaption(const std::string& AValeur);
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool AValeur);

  private:
    TVnCustomSkinListe* FSkinListe = nullptr;  // weak
    bool FVisible = false;
    std::string FCaption;
  };

  // Create it with Creer<T>: the children are made once the whole object stands, so that the
  // grid comes from the most derived CreerGrille.
  explicit TVnCustomSkinListe(TComponent* AOwner = nullptr);
  ~TVnCustomSkinListe() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // ---- Children
  TVarneListe* Grille() const { return FListe; }
  TVnAscenseurVListe* AscenseurV() const { return FAscenseurV; }
  TVnAscenseurHListe* AscenseurH() const { return FAscenseurH; }
  TInfosLibelle* LibelleExtraction() const { return FLibelleExtraction; }
  TInfosLibelle* LibelleSelection() const { return FLibelleSelection; }
  TInfosZoneLibre* ZoneLibre() const { return FZoneLibre; }
  int32_t LargeurAscenseurV() const { return FLargeurAscenseurV; }
  int32_t HauteurAscenseurH() const { return FHauteurAscenseurH; }
  int32_t HauteurZoneLibre() const { return FHauteurZoneLibre; }

  // ---- Binding of the data (the only binding step; the panel keeps no copy)
  void SetInterfaceurListe(const IPtr<IInterfaceurListe>& AIntf);
  const IPtr<IInterfaceurListe>& GetInterfaceurListe() const;

  // ---- The printed-columns layout box that shows this list's columns (it owns the list, so it
  // outlives it); a plain control, that box living in a library above this one. Nil: none.
  void SetListeParametrable(TControl* AListeParametrable) { FListeParametrable = AListeParametrable; }
  TControl* GetListeParametrable() const { return FListeParametrable; }

  // ---- Sort cursors and the sort menu: TCurseursTriListe

  // ---- Menus, made on first use
  TVnPopupMenu* GetPopupListe();
  // The reference is kept (a menu made by the panel goes) and the menu becomes the panel's
  // pop-up menu, unless the panel shows another one of the program's.
  void SetPopupListe(TVnPopupMenu* AMenu);
  TMenuContextuel* GetMenuContextuel();

  // ---- Buttons of the bars
  // A flat image button owned by the panel, in the bar's added buttons at APosition (appended
  // when negative or beyond the count).
  TVnSkinListeBoutonImage* AjouterBouton(bool AVertical, int32_t APosition);
  TVnSkinListeBoutonImage* GetBoutonInterne(TypeBoutonInterne AIndex);
  // What the built-in buttons and the level buttons read of the panel.
  int32_t GetNiveauCourant() const { return FNiveauCourant; }
  // Kept only within 0..NombreNiveaux, 0 only with the no-grouping button; nothing repainted.
  void SetNiveauCourant(int32_t A);
  // From the inner scroll bars of the two bar panels; writing shows or hides them and lays out
  // again (a bar panel stays while it shows a button or a caption).
  TScrollStyle GetScrollBars() const;
  void SetScrollBars(TScrollStyle A);
  // ---- The sheet and its statistics window: TModeTableurListe
  // ---- The sheet's headers (VnSkinListeTableur.cpp) and sorting by the cursors (VnSkinListeTri.cpp)
  // Row and column headers around the grid, the selected ones marked by a band.
  void DessinerEnTetesTableur();
  // The header cell under a point of the panel: (c, 0) a column, (0, r) a row, (-2, -2) the
  // corner, (-1, -1) none; a point over the grid gives its cell.
  TListCoord EnTeteAuPoint(int X, int Y);
  // The hover and the drag over the headers; false outside the sheet or when nothing changed.
  bool SurvolEnTetes(TShiftState AShift, int X, int Y);
  const TListCoord& AncreEnTetes() const { return FAncreEnTetes; }
  const TListCoord& EnTeteSurvole() const { return FEnTeteSurvole; }
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  // The cursor takes the column and the direction; the data interface sorts again (and takes
  // the column unless a screen handler sorts), the screen is told, and the selection, the rows
  // the search hides and the explicit row heights stay with their articles.
  void TrierSurCurseur(TCurseurTri* ACurseur, int32_t ANumeroColonne, int8_t ASens);
  // An item of the sort menu; choosing the other cursor's column exchanges the two columns.
  void ClicMenuTri(TObject* ASender);
  // ---- Row search edit: opening, closing, rebuilding; column chooser
  // The chooser "Personnalisation de la liste" through the list services; true when validated.
  bool ChoisirColonnes(const TypeNomsColonnesChoix& ANoms, int32_t& ARetour, int32_t AValeur, bool AOption, bool AAvecDefaut);
  // The key button without a handler: the fixed part's columns may not be hidden.
  void ChoisirColonnesBoutonCle();
  // The chooser's default-widths button.
  void LargeursColonnesParDefaut(TObject* ASender = nullptr);
  TEvenementActionPersoColonne OnActionPersoColonne;

private:
public:
  // The cell veiled under a shell file drag (grid coordinates), empty when none.
  const TRect& RectFichierSurvole() const { return FRectFichierSurvole; }
  // The grid's drag mode (TAccesGrilleListe).
  using TAccesGrilleListe::GetDragMode;
  using TAccesGrilleListe::SetDragMode;

  // ---- Published properties (VnSkinListeProprietes.cpp). Most live on the grid or the bars.
  // The grid's cursors (TAccesGrilleListe); they hide the panel's own, which the screens never meant.
  using TAccesGrilleListe::GetCursor;
  using TAccesGrilleListe::SetCursor;
  // Written to the grid and the panel, read from the grid.
  TCursor GetDragCursor() const { return FListe->GetDragCursor(); }
  void SetDragCursor(TCursor A);
  // The grid's; true while the panel has no window yet.
  bool GetEnabled() const;
  void SetEnabled(bool A) { FListe->SetEnabled(A); }
  // 0..9, else ignored: the level buttons follow, 0 also drops the no-grouping button, and the
  // current level becomes 0 or 1.
  void SetNombreNiveaux(int32_t A);

  // ---- Public operations of the screens (each forwards to the grid unless said). Column numbers
  // are creation numbers; positions are 1-based places among the shown or the ordered columns.
  void SetTopRow(int32_t ALigne);
  // The width that makes the columns fill the panel; 0 by a name no column has.
  int32_t LargeurColonnePourRemplir(int32_t ANumero);
  int32_t LargeurColonnePourRemplirParNom(const std::string& ANom);
  // Reads back the parts of the arrangement AFlags selects (ccOrdre...); a value the store does
  // not hold leaves the list's own. True when the store knew at least one column.
  bool ChargerColonnes(IPersistanceColonnes& APersistance, uint8_t AFlags);
  // One descriptor per declared column, in the chooser's order; AAvecTitreCourt tells whether
  // any column has a short title.
  std::vector<TypeDescriptifColonne> ConstruireDescriptifsColonnes(const TypeNomsColonnesChoix& ANoms, bool& AAvecTitreCourt,
                                                                   int32_t& ANombreVisibles) const;
  // The titles of the column's groups, row 0 first, each followed by " > "; empty without groups.
  std::string CheminGroupesColonne(const std::string& ANom) const;
  // Keeps at least one fixed column; lays out again once the panel stands.
  void SetPremiereColonneCoche(bool A);
  // Also shows or hides the zoom buttons of the horizontal bar.
  void SetZoomAutorise(bool A);
  // The column whose span holds X: a fixed right column beyond the scrolling part, else a shown
  // one; '' when none.
  std::string NomColonneSousPoint(int32_t X);
  int32_t GetLargeurAscenseurV() const { return FLargeurAscenseurV; }
  int32_t GetHauteurAscenseurH() const { return FHauteurAscenseurH; }
  bool EstAscenseurVVisible() const { return FAscenseurV && FAscenseurV->GetVisible(); }
  static constexpr int32_t EpaisseurBordure() { return 1; }

  // ---- Fixed bottom rows and fixed right columns: TBordsFixesListe
  // The grid's columns go, and with them the fixed right columns.
  void SupprimerColonnes();

  // ---- Forwarders to the grid
  void SetFixedCols(int32_t AValeur);
  void SetFixedRows(int32_t AValeur);
  void SetColCount(int32_t AValeur);
  void ViderSelection()
  {
    FListe->ViderSelection();
    MettreAJourEtatBoutons();
  }
  void DefinirNombreLignesEtLigneCourante(int32_t ANombre, int32_t AMode, int32_t ALigneHaut)
  {
    FListe->DefinirNombreLignesEtLigneCourante(ANombre, AMode, ALigneHaut);
    MettreAJourEtatBoutons();
  }
  void DefinirNombreLignes(int32_t ANombre, bool AAfficherSelection)
  {
    FListe->DefinirNombreLignes(ANombre, AAfficherSelection);
    MettreAJourEtatBoutons();
  }

  // ---- Colours, buttons, captions, selection
  void AppliquerJeuxCouleurs(const TJeuxCouleurs& ACouleurs);
  void AfficherInfos();
  // The grid calls it after each change of its selection.
  void NotifierSelection() override;

  // ---- Layout and sizes
  void Reorganiser() override;
  int32_t CalculerHauteurZoneLibre(int32_t ALargeur);
  int32_t HauteurHorsLignes();
  int32_t LargeurHorsColonnes();
  int32_t HauteurMinimale();
  int32_t HauteurIdeale();
  int32_t HauteurPourLignes(int32_t ANombre);
  int32_t LargeurIdeale();
  int32_t LargeurIdealeColonnes();
  void AjusterLargeursColonnes();
  int32_t HauteurMinimaleAscenseurV();
  // Row size 0, 1 or 2: default rows of 18, 22 or 26 pixels at 96 DPI.
  void SetTailleLignes(uint8_t ATaille);
  // Whether the vertical bar stood against the right edge at the last layout.
  bool VDroite() const { return FVDroite; }
  int32_t LargeurEnTeteLignes() const { return FLargeurEnTeteLignes; }
  int32_t HauteurEnTeteColonnes() const { return FHauteurEnTeteColonnes; }

  void Invalidate() override;
  // Parented: the window stands, the panel lays out.
  void SetParent(TWinControl* AParent) override;
  // Lengths set away from their defaults follow the scale; the bars are laid out again.
  void ChangeScale(int M, int D) override;
  // The grid's wheel.
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;

  // ---- The update bracket (does not nest)
  virtual bool DebutMiseAJour() override;
  virtual void FinMiseAJour() override;
  bool MiseAJourEnCours() const { return FMiseAJourEnCours; }
  uint8_t TravauxDifferes() const { return FTravauxDifferes; }
  // A bar asks for its visibility to be updated: held back while a bracket is open (true).
  bool DiffererVisibiliteAscenseurs();

  // ---- The transient message: the panel's toast, shown for ADuree ms; AGenre a toast kind. A
  // click on the toast hides it in any case, whatever AFermerAuClic says.
  void AfficherMessage(int32_t AGenre, const std::string& ATexte, bool AFermerAuClic, uint32_t ADuree);
  void CacherMessage() { MasquerToast(); }
  bool EstMessageAffiche() const { return ToastVisible(); }

  // ---- The operations the panel adds, in the order of their slots
  virtual TVarneListe* CreerGrille();
  virtual void MettreAJourEtatBoutons();
  virtual void AppliquerCouleursGrille(TJeuxCouleurs& ACouleursTitre, TJeuxCouleurs& ACouleursCellules);
  virtual void GrilleAvantMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void GrilleMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void GrilleMouseMove(TShiftState Shift, int X, int Y);
  virtual void GrilleMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  // OnClick and OnDblClick of the grid fire with the panel as sender.
  void GrilleClick() override { Click(); }
  void GrilleDblClick() override { DblClick(); }
  void GrilleMouseEnter() override
  {
    if (OnMouseEnter)
      OnMouseEnter(this);
  }
  void GrilleMouseLeave() override
  {
    if (OnMouseLeave)
      OnMouseLeave(this);
  }

  // ---- Dragging rows: the grid's drag reaches the events above through these
  std::string GlisserTitre(int32_t ACol, int32_t ARow) override { return DoDragTitle(ACol, ARow); }

  // ---- What the grid tells its panel (IPanneauGrille) and the notifications behind it
  bool RequeteCreation(const TListCoord& ACellule) override;
  void HauteursLignesChangees() override;
  void DoAvancer() override;
  void ApresPeinture() override { AfficherInfos(); }
  void DoRowCountChanged() override;
  // Notifications of the grid's later services (row moves, titles dragged, automatic widths,
  // block selection, edition, keys, pointer), with the panel's defaults.
  int32_t LargeurDisponibleColonnes() override;
  // Keyboard, typing search and grouping rows
  void DoToucheGrille(WPARAM& AKey, TShiftState AShift) override;
  // ---- Row search and export progress, told by the grid
  int32_t NiveauCourant() override { return FNiveauCourant; }
  // ---- Export
  // The copies to the clipboard: TCopieListe.
  // The shortcuts act on the key release, Ctrl held: A, C, and the zoom keys 0, + and -.
  void TraiterRaccourcis(WPARAM& AKey, TShiftState AShift);
  void DoToucheRelachee(WPARAM& AKey, TShiftState AShift) override;
  // The grid's controls, grouping buttons, HTML nodes, edition, drags: TNotificationsGrilleListe.
  void DoMouseEnter();
  void DoMouseLeave();

  // With dgInfosMenu asked, the pop-up menu is prepared (its OnPopup) and described too.
  std::unique_ptr<TypeDicoDebug> GetInfosDebug(TypesDebugGenerique AGenres) override;


  // ---- Events (Sender the panel unless said; OnResize, OnMouseDown, OnMouseUp, OnMouseMove,
  // OnMouseEnter and OnMouseLeave are the control's own; the grid's notifications fire those of
  // TNotificationsGrilleListe, whose OnKeyDown hides the control's)
  using TNotificationsGrilleListe::OnKeyDown;
  TMouseEvent OnBeforeMouseDown;
  TNotifyEvent OnFinDefilement;  // Sender the bar
  TNotifyEvent OnDebutDefilement;  // Sender the bar
  TNotifyEvent OnRowCountChanged;
  TNotifyEvent OnRowHeightsChanged;
  TNotifyEvent SurAfficherInfos;
  TNotifyEvent SurSelection;
  // The list's own form of the drop rectangle's hook, with the cell under the point.
  TEvenementFichierGlisseListe OnFileCustomDragListe;
  // Built-in buttons of the vertical bar (OnBoutonNiveauClick: a level button); Sender the panel.
  TNotifyEvent OnBoutonCleClick;
  TNotifyEvent OnBoutonCrayonClick;
  TNotifyEvent OnBoutonPoubelleClick;
  TNotifyEvent OnBoutonPlusClick;
  TNotifyEvent OnBoutonDeploiementClick;
  TNotifyEvent OnBoutonStatClick;
  TNotifyEvent OnBoutonNiveauClick;
  TNotifyEvent OnBoutonFamillesClick;
  TNotifyEvent OnBoutonCSVClick;
  TNotifyEvent OnBoutonImportClick;
  // Sorts and hints of the columns.
  TEvenementTrierColonnes SurTrierColonnes;
  TEvenementAutoriserTri SurAutoriserTri;
  // The requests, hints, row texts, painting, keys and edition frame: TRelaisEvenementsListe.

protected:
  void Paint() override;
  void Resize() override;
  void InitialiserSkinData(TVnSkinData* ASkinData) override;
  std::unique_ptr<TypeDicoDebug> InformationsDebug() override;
  std::unique_ptr<TDbgCommandList> CommandesDebug() override;
  // The library options "debug" or EspionStructureVarne: the grid's developer aids are offered.
  static bool OptionsDeveloppeurListe();
  bool DoFileDragEnter(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur) override;
  bool DoFileDrop(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur) override;
  bool DoFileDragOver(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur, bool& ARetour) override;
  bool DoFileDragLeave() override;
  void CMMouseEnter(TMessage& AMessage) override;
  void CMMouseLeave(TMessage& AMessage) override;

  void DessinerZoneLibre();
  // The drop rectangle of the cell under a point of the grid (grid coordinates).
  TRect RectDepotFichier(const TPoint& APoint, int32_t& ACol, int32_t& ARow);
  // Places the children once the drawing axes are known (steps 9 to 12 of the layout).
  void MettreAJourAscenseursDepuisAxes();

private:
  // ---- Export
  void LiberationEnfants();
  void CablerGlisser();
  TListKltDrawInfo AxesPour(int32_t ALargeur, int32_t AHauteur);
  void EffacerSurvolGrille();
  void RedirigerDragOver(TObject* ASender, TObject* ASource, int X, int Y, TDragState AEtat, bool& AAccepte);
  void RedirigerDragDrop(TObject* ASender, TObject* ASource, int X, int Y);
  void RedirigerEndDrag(TObject* ASender, TObject* ACible, int X, int Y);
  TColor CouleurCadre() const;

  // Fields, in the order of the system's panel.
  int32_t FLargeurAscenseurV = 0;
  int32_t FHauteurAscenseurH = 0;
  int32_t FHauteurZoneLibre = 0;
  bool FMiseAJourEnCours = false;
  uint8_t FTravauxDifferes = 0;
  TListCoord FAncreEnTetes{-1, -1};
  TListCoord FEnTeteSurvole{-1, -1};
  TVnAscenseurVListe* FAscenseurV = nullptr;  // owned as component
  TVnAscenseurHListe* FAscenseurH = nullptr;  // owned as component
  TInfosLibelle* FLibelleExtraction = nullptr;  // owned
  TInfosLibelle* FLibelleSelection = nullptr;  // owned
  TInfosZoneLibre* FZoneLibre = nullptr;  // owned
  int32_t FNiveauCourant = 0;
  TVnPopupMenu* FPopupListe = nullptr;  // owned when made here
  TMenuContextuel* FMenuContextuel = nullptr;  // counted: one reference held
  TVarneListe* FListe = nullptr;  // owned
  TControl* FListeParametrable = nullptr;  // weak: the box that owns this list
  void ChargerTris(IPersistanceColonnes& APersistance);
  std::vector<int32_t> FLargeursNaturelles;
  TRect FRectFichierSurvole;
  // Beyond the system's fields: what the layout last decided and the panel's own state.
  bool FVDroite = false;
  int32_t FLargeurEnTeteLignes = 0;
  int32_t FHauteurEnTeteColonnes = 0;
  bool FPopupListeDuPanneau = false;
  bool FEnDestruction = false;
};

// The published form of the list panel: no field and no behaviour of its own.
class TVnSkinListe : public TVnCustomSkinListe
{
  VN_CLASSE(TVnSkinListe, TVnCustomSkinListe)
public:
  using TVnCustomSkinListe::TVnCustomSkinListe;
};
