#pragma once
// The inner grid of the skinned list (TVarneListe) and the column descriptors it holds. The grid
// follows the platform's classic grid: columns and rows, leading fixed ones, widths and heights
// with defaults, a top-left scroll position and a current cell. It owns no data: a screen binds
// a display table's IInterfaceurListe, which maps rows to articles, and describes its columns
// with descriptors that answer a record for each cell. The grid keeps the descriptors in three
// tables (creation order, which owns them, display order and shown columns in display order).
//
// The grid's state and the work that needs no more than that state sit in a line of thin bases
// under it (Grille/), each holding its own fields: TTaillesGrille (counts, sizes, column tables,
// groups), TPositionsGrille (drawing axes, cell rectangles, hit testing), TDonneesGrille (bound
// rows, the panel's permissions, selections), TEtatPeintureGrille (colours, paint structure),
// TControlesGrille (cell controls), TGestesGrille (gesture and typing-search state) and
// TPeintureGrille (painting primitives, hint zones, paint spy), each deriving from the one
// before. What a base needs of the window above it is a protected hook the grid answers (its
// size and DPI, a repaint, the canvas, the hosts of the cell controls).
//
//   TVarneListe* LGrille = Creer<TVarneListe>(LPanneau);
//   LGrille->SetInterfaceurListe(LTable->Interfaceur());   // rebinding unbinds the former one
//   LGrille->ChangerTaille(4, LTable->NombreLignes() + 1, true);
//
// The dimension arrays keep the count first (element 0) and the sizes of items 0 to n - 1 after
// it; an empty array holds no item:
//
//   TTableauDimensions LLargeurs;
//   AjusterDimensions(LLargeurs, 5, 64);     // {5, 64, 64, 64, 64, 64}
//   DeplacerDimension(LLargeurs, 2, 4);      // the size of item 1 becomes item 3's

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/DonneesListe/CanvasExportCSV.h"
#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/DonneesListe/I_InterfaceurListe.h"
#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleEdition.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleExport.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleGlisser.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleRecherche.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleSelection.h"
#include "CommunProduits/Affichage/Liste/Grille/StatistiquesGrille.h"
#include "CommunProduits/Affichage/Liste/I_ExportListe.h"
#include "CommunProduits/Affichage/Liste/I_PanneauListe.h"
#include "CommunProduits/Affichage/Liste/Grille/CapturesGrille.h"
#include "CommunProduits/Affichage/Liste/Grille/ClavierGrille.h"
#include "CommunProduits/Affichage/Liste/Grille/CouleursGrille.h"
#include "CommunProduits/Affichage/Liste/Grille/SurvolGrille.h"
#include "CommunProduits/Affichage/Liste/Grille/PeintureGrille.h"
#include "CommunProduits/Affichage/Liste/I_PersistanceColonnes.h"
#include "CommunProduits/Affichage/Liste/TypeInfoColonne.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/Generics.HashMap.h"
#include "CommunProduits/Journal/InfosDebug.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/Controls.h"
#include "Plateforme/Vcl/ExtCtrls.h"

class TDragControlVarne;
class THtmlDocument;
class TVarneListe;
class TVnCustomSkinListe;
class TVnPopupMenu;

VN_RESOURCESTRING(VnSkinListe_RS_IndexGrilleHorsLimites, "Index de grille hors limites");
// The platform grid's error for a width or height outside the grid.
VN_RESOURCESTRING(VnSkinListe_RS_IndiceGrilleHorsLimites, "Indice de grille hors limites");
VN_RESOURCESTRING(VnSkinListe_RS_TropDeSuppressions, "Trop de lignes ou colonnes supprimées");
VN_RESOURCESTRING(VnSkinListe_RS_GrilleTropGrande, "Grille trop grande pour l'opération");

// ---- Column descriptors of a grid ----------------------------------------------------------------

// A descriptor that belongs to a grid: it draws on the grid's canvas, measures its default width
// with the grid's font at the grid's DPI, and keeps the cells the grid captures for it.
class TAbstractInfoColonne : public TAbstractInfoColonneBase
{
  VN_CLASSE(TAbstractInfoColonne, TAbstractInfoColonneBase)
public:
  TAbstractInfoColonne() = default;

  TVarneListe* GetKltStringList() const { return KltStringList; }
  // Title buttons, owned by the grid's control lists; nil until declared.
  TDrawControl* BtnTitlePopupMenu() const { return FBtnTitlePopupMenu; }
  TDrawControl* BtnTitleParametre() const { return FBtnTitleParametre; }
  TDrawControl* BtnTitleAction() const { return FBtnTitleAction; }

  // The base defaults, then an empty list of captured cells.
  void InitialiserValeursParDefaut() override;
  TCanvas* CanvasDessin() override;
  // A fixed column can no longer be shown by the user.
  void SetFixed(bool Value) override;
  int32_t GetLargeurDefaultAuDPI() override;
  // The width of the sample record's text in its font style; false (and 0) without one.
  bool LargeurChaineTypeCol(int32_t& ALargeur);
  bool EstCelluleDeRepetition(uint32_t ANumero, int32_t ACol, const TypeInfoCumul& AInfosCumul) override;
  bool EstPremiereCelluleDeNiveau(uint32_t ANumero, int32_t ACol, const TypeInfoCumul& AInfosCumul) override;
  // The column's title, or its group's, with its picture, drawn by the grid.
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;

  // Frees the captured cells and takes the title buttons out of the grid's controls; the grid
  // runs it on every column before it frees them.
  void LibererRessources();
  // The title buttons, made by the grid on the first call and brought up to date afterwards;
  // nothing without a grid.
  void DeclarerBtnTitreAction(const TypeInfoChar& AInfo, const std::string& AHint, const TNotifyEvent& AOnClick, const std::string& ATexte);
  void DeclarerBtnTitreParametre(const std::string& AHint, const TNotifyEvent& AOnClick);
  void DeclarerBtnTitrePopup(TVnPopupMenu* APopupMenu, const std::string& AHint, const TNotifyEvent& AOnClick);

protected:
  friend class TVarneListe;
  // The grid the column belongs to (weak): set when the column joins it, or by a screen's
  // descriptor before it runs a constructor.
  TVarneListe* KltStringList = nullptr;

private:
  // The margin added to a measured width: 4 pixels at 96 DPI on each side.
  static int32_t MargeMesure(int ADPI);

  TDrawControl* FBtnTitlePopupMenu = nullptr;  // weak
  TDrawControl* FBtnTitleParametre = nullptr;  // weak
  TDrawControl* FBtnTitleAction = nullptr;  // weak
};

// The class screens derive their columns from.
class TInfoColonne : public TAbstractInfoColonne
{
  VN_CLASSE(TInfoColonne, TAbstractInfoColonne)
public:
  TInfoColonne() = default;
  // The public constructor: runs CreateNom. The column joins a grid when the screen adds it.
  TInfoColonne(const std::string& ANom, int32_t ALargeur, const std::string& ADefaultHintCelluleTitre)
  {
    CreateNom(ANom, ALargeur, ADefaultHintCelluleTitre);
  }
};

// ---- Cell lists ----------------------------------------------------------------------------------

// Some cell of the list lies on the row.
bool LigneDansCoordonnees(std::span<const TListCoord> AListe, int32_t ALigne);
bool CelluleDansCoordonnees(std::span<const TListCoord> AListe, const TListCoord& ACoord);

// ---- The grid ------------------------------------------------------------------------------------

class TVarneListe : public TCustomControl,
                    public ISelectionManagerListe,
                    public ISaisieCustomEdition,
                    public TChampsDelimites,
                    public TStatistiquesGrille,
                    public TCapturesGrille,
                    public TPeintureGrille
{
  VN_CLASSE(TVarneListe, TCustomControl, ISelectionManagerListe, ISaisieCustomEdition)
  // Collaborators: geometry, painting, pointer
  // The hover: what the pointer is over and the marks shown for it; it reaches the grid through
  // THoteSurvol, made for each move.
  TSurvolGrille FSurvol;
  class THoteSurvol;
  // What the statistics (TStatistiquesGrille, inherited) read of the grid.
  class THoteStatistiques final : public ISourceStatistiquesGrille
  {
  public:
    explicit THoteStatistiques(TVarneListe& AGrille) : G(AGrille) {}
    int32_t PositionColonne(const TAbstractInfoColonneBase* AColonne) override;
    const std::vector<TypeInfosCell>& CollecterColonne(int32_t ACol) override;
    int32_t LignesFixes() override;
    int32_t NombreColonnes() override;
    std::vector<int32_t> LignesSelectionnees() override;
    std::vector<TListCoord> CellulesSelectionnees() override;
    std::vector<TypeInfosCell> InfosCellules(std::span<const TListCoord> ACellules) override;
    bool ModeTableur() override;
    void TransmettreCellules(std::vector<TypeInfosCell>&& ACellules) override;

  private:
    TVarneListe& G;
  };
  THoteStatistiques FHoteStatistiques{*this};

public:
  // The columns a spanning cell covers, and its rectangle.
  struct TPlageFusion
  {
    int32_t Debut = -1;
    int32_t Fin = -1;
    TRect Rect;
  };

  explicit TVarneListe(TComponent* AOwner = nullptr);
  ~TVarneListe() override;

  // ---- The grid's background, set by the controls built on the list (the tree view)
  void SetCouleurFond(TColor AValeur)
  {
    if (FCouleurFond == AValeur)
      return;
    FCouleurFond = AValeur;
    Invalidate();
  }
  // ----

  // The capture canvas while cells are measured, captured or exported, else the off-screen image's.
  TCanvas& GetCanvas() override;
  // The grid's font size plus one point per zoom level above 1.
  int32_t TaillePoliceZoom() const;

  // New counts; the fixed counts shrink with them, the arrays follow (new items take the
  // defaults). When a notification raises, the former counts come back and the error goes on.
  void ChangerTaille(int32_t ANouveauColCount, int32_t ANouveauRowCount, bool ARestaurerSelection);
  void DeplacerTopLeft(int32_t ACol, int32_t ARow);
  void TopLeftMoved(const TListCoord& AAncien);
  // Back to the first scrollable cell, which becomes the current one (not while loading).
  void InitialiserTopLeft();

  // Binds a display table's data interface (nil unbinds): the grid becomes its selection
  // manager and hears of its changes and of its destruction.
  void SetInterfaceurListe(const IPtr<IInterfaceurListe>& AInterfaceur);

  // The edition frame of an in-place edition.
  void AfficherCadreEditionRect(const TListCoord& ACellule, const TRect& ARect);
  void MasquerCadreEdition();
  void MasquerCadreEditionEtInvalider();
  bool GetEditionEnCours() const { return FEditionEnCours; }
  TListCoord GetCelluleEditee() const { return FEdition.Cellule(); }
  const TRect& GetRectEdition() const { return FEdition.Rect(); }
  const TRect& GetRectEditionEcran() const { return FEdition.RectEcran(); }

  // Drag destination, then origin; (-1, -1) when none.
  void ReinitialiserCoordsDrag();
  TListCoord GetDestinationDrag() const { return FGlisser.Destination(); }
  TListCoord GetOrigineDrag() const { return FGlisser.Origine(); }

  // ---- Cell controls: declarations, title buttons, placement and lookups
  // The canvases, host and overlay flag a control of that kind is made with.
  void ParametresHoteDrawControl(TypeDrawCtrlKind AGenre, TCanvas*& ACanvas, TCanvas*& ACanvasFenetre, TWinControl*& AHote,
                                 bool& ASurimpression) override;

  // Nothing while the update block is open; otherwise the grid and every windowed control
  // inside it, through their own children.
  void Invalidate() override;

  // ISelectionManagerListe
  void AjouterSelectionLignes(const TTableauCardinaux& ALignes) override;
  TTableauCardinaux SelectionLignesEnTableau() override;

  // ---- What the panel binds: the maker of unknown columns and the source of their persistence
  void SetInstanciateurColonne(const IPtr<IInstanciateurInfoColonne>& AInstanciateur) { FInstanciateurColonne = AInstanciateur; }
  void SetSourcePersistance(const IPtr<IInterface>& ASource) { FSourcePersistance = ASource; }

  // ---- Rows, articles and cell records
  // The record the shown column ACol gives for the row, reset for ARect; false without one.
  bool InfosCellule(int32_t ACol, int32_t ARow, const TRect& ARect, TypeInfosCell& AInfo);

  // ---- Permissions and requests
  // The Delete key: the selected rows go when their deletion is granted.
  void DemanderSuppressionSelection();
  // A click on the creation row, for a screen that creates in its click handler.
  void ClicLigneCreation(int32_t ACol);
  void AfficherCelluleEdition(const TListCoord& ACellule);
  void AfficherCadreEdition(const TListCoord& ACellule);

  // ---- Row, cell and column selection. Rows are data rows (data row n is grid row
  // n + FixedRows - 1, 0 none); cells and columns are grid coordinates.
  void ReinitialiserSelection();
  void SelectionnerTout();
  // The values of AValeurs[0..ADernier] above 0 that are selectable; no selection event.
  void DefinirLignesSelectionnees(std::span<const int32_t> AValeurs, int32_t ADernier);
  // Replaces the row selection (hidden rows dropped), empties the cells, tells the panel.
  void DefinirSelectionLignes(const TypeEnsemble<uint32_t>& AEnsemble);
  // Only the row of ACellule (a grid cell), which becomes current.
  void SelectionnerLigneSeule(const TListCoord& ACellule);
  // The Shift range from the anchor to the row of ACellule (a grid cell).
  void EtendreSelectionLignes(const TListCoord& ACellule);
  // Scroll so that a selected row, or a selected cell, shows.
  void AfficherSelection();
  void AfficherCelluleSelectionnee();
  // AMode 2 shows the selection afterwards; ALigneHaut > 0 is the new top data row.
  void DefinirNombreLignesEtLigneCourante(int32_t ANombre, int32_t AMode, int32_t ALigneHaut);
  void DefinirNombreLignes(int32_t ANombre, bool AAfficherSelection);
  void CapturerSelection(TTableauCardinaux& AArticles, bool& ALignesGardees, TTableauCardinaux& ALignes);
  // Both option sets at once, nothing painted in between (the spreadsheet mode's switch).
  void DefinirOptionsSansPeinture(TListOptions AOptions, TKltOptions AKltOptions);
  void SelectionnerCelluleSeule(const TListCoord& ACellule);
  void SelectionnerPlageCellules(const TListCoord& AAncre, const TListCoord& ACible);

  // ---- Geometry
  void AfficherCellule(const TListCoord& ACoord);
  bool PlageFusionnee(const TListCoord& ACoord, TPlageFusion& APlage, bool AChercherDebut);
  TListCoord DebutFusion(const TListCoord& ACoord);
  int32_t ColSpanCellule(const TListCoord& ACoord);
  bool RectFusion(bool AEstFixe, TListCoord& ACoord, TRect& ARect);
  void SetFusionCellules(bool AValeur) { FFusionCellules = AValeur; }
  bool GetFusionCellules() const { return FFusionCellules; }

  // ---- Zoom and fonts
  void ReinitialiserZoom(bool AInvalider);
  void AppliquerPoliceZoom();
  void AppliquerPoliceTitreZoom();
  // The canvas font at the grid's DPI and zoomed size, in the given style.
  void AppliquerPoliceCanvas(TFontStyles AStyle);
  void MesurerCaractere();
  void CalculerRatiosZoom();
  void ChangeScale(int M, int D) override;
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;

  // ---- Columns
  int32_t AjouterColonne(TAbstractInfoColonne* AColonne);
  void SupprimerColonnes();
  void SetColonneVisible(int32_t ANumero, bool AVisible);
  void SetColonneVisibleParNom(const std::string& ANom, bool AVisible);
  void DeplacerColonne(int32_t ANumero, int32_t APosition);
  void DeplacerColonneParNom(const std::string& ANom, int32_t APosition);
  void SetLargeurColonne(int32_t ANumero, int32_t ALargeur);
  void SetLargeurColonneParNom(const std::string& ANom, int32_t ALargeur);
  void LargeursParDefaut();
  void DefinirColonnes(std::span<const int32_t> ANumeros, std::span<const bool> AVisibles);
  // TypeCelluleDominant comes with TStatistiquesGrille.
  void AppliquerColonnes();
  void FinMiseAJourGrille();
  // Applies an ordered list of (name, visible) pairs: order, visibility, unknown names created.
  void AppliquerConfigurationColonnes(const TListePairesColonnes& APaires);
  // Writes the parts of the arrangement AFlags selects, column by column in display order.
  void SauverColonnes(IPersistanceColonnes& APersistance, uint8_t AFlags);
  // With a persistence source bound: the merged order, then the parts saved without the screen.
  void SauverColonnesAutomatique();

  // ---- Dimension properties
  void SetColCount(int32_t AValeur);
  void SetRowCount(int32_t AValeur);
  void SetFixedCols(int32_t AValeur);
  void SetFixedRows(int32_t AValeur);
  void SetColWidths(int32_t AIndex, int32_t AValeur);
  void SetRowHeights(int32_t AIndex, int32_t AValeur);
  void SetDefaultColWidth(int32_t AValeur);
  void SetDefaultRowHeight(int32_t AValeur);
  void SetDefaultMinColWidth(int32_t AValeur);
  void SetListLineWidth(int32_t AValeur);
  void SetLeftCol(int32_t AValeur) { DeplacerTopLeft(AValeur, FTopLeft.Y); }
  void SetTopRow(int32_t AValeur) { DeplacerTopLeft(FTopLeft.X, AValeur); }
  void SetOptions(TListOptions AValeur);
  void SetKltOptions(TKltOptions AValeur);
  void SetCouleurCreation(TColor AValeur);
  // A width within the column's limits: its sample text's width to twice it, else NombreMinChar
  // to NombreMaxChar widths of "0", widened for the title's buttons and picture.
  int32_t LargeurColonneBornee(int32_t ACol, int32_t ALargeur);
  // The width the column would take by itself (the panel spreads its width by these), not
  // applied: the panel's OnCalcColWidth, else the sample text, else the cells' measure, else the width it has; bounded,
  // with the text margins, at least a row high.
  int32_t LargeurNaturelleColonne(int32_t ACol);

  // ---- Column groups
  int32_t DeclarerGroupeColonnes(const std::string& ANomColonne, int32_t AID, int32_t ARow, const std::string& ATitre);
  // The title rectangle merged with its group or with the empty group rows above it; the
  // group's ID, 0 when the column has no group on that row.
  int32_t CalculerRectTitre(const std::string& ANomColonne, int32_t AColonne, TRect& ARect, int32_t ARow, bool AFusionVerticale,
                            bool AVisibleSeulement, TAbstractInfoColonne* AColonneInfo);

  // ---- Painting. Every routine paints on the current canvas (GetCanvas); on a canvas without a
  // device it records its texts, pictures and extents in the capture canvas instead.
  // The rectangles a paint routine gives back are those its text or picture used.
  struct TRectsImageTexte
  {
    TRect RectTexte;
    TRect RectImage;
    bool TexteCoupe = false;
    bool TexteTropLong = false;
  };
  // The whole list into the off-screen image, zone by zone, then onto the window.
  void Paint() override;
  // The paint body alone, on the off-screen image (the tests and the benchmark call it).
  void PeindreImage();
  const TBitmap& ImageHorsEcran() const { return *FBitmap; }
  // Another canvas with a device to paint on instead of the off-screen image (nil: the image).
  void DefinirCanvasDessin(TCanvas* ACanvas) { FCanvasDessin = ACanvas; }
  const std::vector<THtmlDocument*>& DocumentsHtmlDessines() const { return FDocumentsHtml; }
  int32_t HauteurAvecMarges(int32_t AHauteur);
  TColor CouleurCadreSelection() const;


  TRect DrawStdCell(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign = taLeftJustify,
                    TFontStyles AStyle = {}, TColor ACouleurPolice = clNone, TBrushStyle ABrosse = bsSolid,
                    TVerticalAlignment AAlignV = taVerticalCenter, int32_t AMarge = -1);
  TRect DrawFixedCell(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign = taLeftJustify,
                      TFontStyles AStyle = {}, TColor ACouleurPolice = clNone, TBrushStyle ABrosse = bsSolid,
                      TVerticalAlignment AAlignV = taVerticalCenter);
  TRect DessinerCelluleEditable(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TColor ACouleurBande,
                                TAlignment AAlign, TColor ACouleurPolice, TFontStyles AStyle);
  TRect DrawShadeCell(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign, TFontStyles AStyle,
                      int32_t AMarge = -1);
  TRect DrawTotalCell(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign, TypeTotalStyle AStyleTotal,
                      TFontStyles AStyle, TColor ACouleurPolice, TVerticalAlignment AAlignV = taVerticalCenter);
  TRect DrawEditableTotalCell(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign,
                              TypeTotalStyle AStyleTotal, TFontStyles AStyle, TColor ACouleurPolice);
  TRect DrawStdCumul(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, int32_t ANiveau, int32_t ANombreNiveaux,
                     TAlignment AAlign, TFontStyles AStyle, TColor ACouleurPolice);
  TRect DrawEditableCumul(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign, int32_t ANiveau,
                          int32_t ANombreNiveaux, TFontStyles AStyle);
  // Flags of DessinerTexte: 1 one line, 2 no ellipsis, 4 halo, 8 "&" prefixes kept.
  TRect DessinerTexteCellule(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, int32_t AMarge, TAlignment AAlign,
                             TVerticalAlignment AAlignV, TFontStyles AStyle, uint32_t AFlags);
  TColor CouleurFondCumul(TListKltDrawState AEtat, int32_t ANiveau, int32_t ANombreNiveaux) const;
  TColor CouleurTexteCumul(TListKltDrawState AEtat, int32_t ANiveau, int32_t ANombreNiveaux) const;

  // One cell.
  void DessinerCelluleMeta(const TListKltDrawInfo& AAxes, TMetaInfosCell& AMeta);
  void DessinerInfosCellule(TypeInfosCell& AInfo, TListKltDrawState AEtat, bool AFondCumul);
  void DessinerElements(const std::vector<TElementInfo>& AElements, TRect ARect, int32_t ASens, int32_t ALargeur, TListKltDrawState AEtat);
  void DessinerCelluleCumul(const TRect& ARect, const TypeInfoCumul& ACumul, TypeInfosCell* AInfo, TListKltDrawState AEtat);
  std::string NomCellule(const TListCoord& ACellule) const;
  // The title of a column with its picture, group titles and buttons.
  void DessinerTitreColonne(TAbstractInfoColonne* AColonne, int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AEtat);
  // The up to three buttons of a column's or a group's title (weak: the grid's controls).
  struct TBoutonsTitre
  {
    TDrawControl* Popup = nullptr;
    TDrawControl* Action = nullptr;
    TDrawControl* Parametre = nullptr;
  };
  // A title in ARect with its buttons: the parameter and popup buttons at the right, the action
  // button left of the title content and the popup right of it; a button wider than the room
  // left is not shown. In group mode the column's picture, glyph, shape and colours are not used.
  void DessinerTitre(const TRect& ARect, TAbstractInfoColonne* AColonne, const std::string& ATitreLong, const std::string& ATitreCourt,
                     const TBoutonsTitre& ABoutons, bool AModeGroupe);

  // Pictures, glyphs, shapes, check boxes, titles.
  TRectsImageTexte DessinerImageEtTexte(const TRect& ARect, const TVnPngImage* APng, const TypeInfoChar* AGlyphe, const TShapeInfos* AForme,
                                        TAlignment AAlignImage, TVerticalAlignment AAlignVImage, TListKltDrawState AEtat,
                                        const std::string& ATexte, TAlignment AAlignTexte, TFontStyles AStyle, TColor ACouleurPolice,
                                        TBrushStyle ABrosse, bool AAvecMarge);
  TRectsImageTexte DrawPicCell(const TRect& ARect, const TVnPngImage* APng, TListKltDrawState AEtat, TAlignment AAlignImage,
                               TVerticalAlignment AAlignVImage, const std::string& ATexte, TAlignment AAlignTexte, TFontStyles AStyle,
                               TColor ACouleurPolice, TBrushStyle ABrosse);
  TRectsImageTexte DrawGlyvoFontCell(const TRect& ARect, const TypeInfoChar& AGlyphe, TListKltDrawState AEtat, TAlignment AAlignImage,
                                     TVerticalAlignment AAlignVImage, const std::string& ATexte, TAlignment AAlignTexte, TFontStyles AStyle,
                                     TColor ACouleurPolice, TBrushStyle ABrosse);
  TRectsImageTexte DrawShapeCell(const TRect& ARect, const TShapeInfos& AForme, TListKltDrawState AEtat, TAlignment AAlignImage,
                                 TVerticalAlignment AAlignVImage, const std::string& ATexte, TAlignment AAlignTexte, TFontStyles AStyle,
                                 TColor ACouleurPolice, TBrushStyle ABrosse);
  TRectsImageTexte DrawPicShadeCell(const TRect& ARect, const TVnPngImage* APng, TAlignment AAlignImage, TVerticalAlignment AAlignVImage,
                                    TListKltDrawState AEtat, const std::string& ATexte, TAlignment AAlignTexte, TFontStyles AStyle,
                                    int32_t AMarge);
  TRectsImageTexte DrawPicCumul(const TRect& ARect, const TVnPngImage* APng, TAlignment AAlignImage, TVerticalAlignment AAlignVImage,
                                TListKltDrawState AEtat, const std::string& ATexte, int32_t ANiveau, int32_t ANombreNiveaux,
                                TAlignment AAlignTexte);
  TRectsImageTexte DrawPicEditableCumul(const TRect& ARect, const TVnPngImage* APng, TAlignment AAlignImage,
                                        TVerticalAlignment AAlignVImage, TListKltDrawState AEtat, const std::string& ATexte,
                                        int32_t ANiveau, int32_t ANombreNiveaux, TAlignment AAlignTexte, TFontStyles AStyle);
  TRect DrawGlyvoFontType(const TRect& ARect, const TypeInfoChar& AGlyphe, TListKltDrawState AEtat, TAlignment AAlign,
                          TVerticalAlignment AAlignV, TColor ACouleurFond);
  static std::string ImageCocheSelec(TypeCocheSelec ACoche, bool APetite);
  TRect DrawStdCoche(const TRect& ARect, TypeCocheSelec ACoche, bool APetite);
  TRect DrawStdCocheTitle(const TRect& ARect, TypeCocheSelec ACoche);
  TRect DrawTitle(const TRect& ARect, const std::string& ATitreLong, const std::string& ATitreCourt, bool ACouleursPropres,
                  TColor ACouleurCadre, TColor ACouleurPolice, TColor ACouleurFond, TFontStyles AStyle);
  TRect DrawTitleExt(const TRect& ARect, const std::string& ATitre, TColor ACouleurCadre, TAlignment AAlign, TVerticalAlignment AAlignV,
                     bool ACouleursPropres, TColor ACouleurPolice, TColor ACouleurFond, TFontStyles AStyle);
  TRectsImageTexte DessinerTitreImage(const TRect& ARect, const TVnPngImage* APng, const TypeInfoChar* AGlyphe, const TShapeInfos* AForme,
                                      TPicTextPosition APosition, const std::string& ATitreLong, const std::string& ATitreCourt);
  TRectsImageTexte DrawPicTitle(const TRect& ARect, const TVnPngImage* APng, TPicTextPosition APosition, const std::string& ATitreLong,
                                const std::string& ATitreCourt);
  TRectsImageTexte DrawGlyvoFontTitle(const TRect& ARect, const TypeInfoChar& AGlyphe, TPicTextPosition APosition,
                                      const std::string& ATitreLong, const std::string& ATitreCourt);
  TRectsImageTexte DrawShapeTitle(const TRect& ARect, const TShapeInfos& AForme, TPicTextPosition APosition, const std::string& ATitreLong,
                                  const std::string& ATitreCourt);

  // HTML cells and the document cache.
  void DefinirHTML(const std::string& AHTML);
  void PreparerDocumentHTML(THtmlDocument& ADocument);
  THtmlDocument* DocumentPartage() const { return FDocHtml.get(); }
  TRect DrawStdHTML(const TRect& ARect, const std::string& AHTML, TListKltDrawState AEtat, bool ATransparent);
  TRect DrawStdHTMLCache(const TRect& ARect, THtmlDocument* ADocument, TListKltDrawState AEtat, THtmlContent* ANoeud, bool ATransparent);
  TRect DessinerDocumentHTML(const TRect& ARect, THtmlDocument& ADocument, TListKltDrawState AEtat, THtmlContent* ANoeud, int32_t AMode,
                             bool ATransparent);
  bool MesurerHTML(int32_t ALargeur, const std::string& AHTML, int32_t& AHauteur);
  int32_t HauteurHTML(int32_t ALargeur, const std::string& AHTML);
  int32_t HauteurTexte(int32_t ALargeur, const std::string& ATexte, TFontStyles AStyle);
  // How many times a document was prepared again by the painting (the cache's economy).
  int32_t PreparationsHTML() const { return FPreparationsHtml; }

  // ---- Painting by zones
  void RemplirStructurePaint(const TListKltDrawInfo& AAxes);
  void DessinerStructure(const TListKltDrawInfo& AAxes);
  void ClicTitreTri(const std::string& ANomColonne, int32_t AX, int32_t AY);
  // The triangles of the panel's sort cursors on the painted titles of their columns.
  void DessinerFlechesCurseursTri();
  // The top-left pulled back so that the last page is full (the scroll bars call it).
  void LimiterTopLeft(const TListKltDrawInfo& AAxes);
  void DessinerLigneCreation(const TRect& ARect);
  // One cell drawn outside a paint, into a capture canvas: its text and width.
  bool CapturerTexteCellule(const TListCoord& ACellule, TCanvasExportCSV& ACapture, std::string& ATexte, int32_t& ALargeur);
  void InfosCellulePourExport(TypeInfosCell& AInfo, const TListKltDrawInfo& AAxes, const TListCoord& ACellule, TypeInfoCellExport AMode);

  // ---- Painting over the finished cells
  // Called at the end of each paint of the off-screen image on a canvas with a device, with the
  // axes of that paint, for the owning control to draw over the cells (the tree view's level
  // lines). A delegate, so that its owner can find it again and remove it.
  using TPeintureApresCellules = TDelegue<void(TCanvas& ACanvas, const TListKltDrawInfo& AAxes)>;
  TPeintureApresCellules SurApresPeinture;
  // Called while a column is being sized, after the grid's own mark, with the grid index of the
  // column and the rectangle it would take (from its left edge to the pointer, over the drawn
  // rows), for the owning control to show what the new width means to it.
  using TDessinTailleColonne = TDelegue<void(TCanvas& ACanvas, int32_t ACol, const TRect& ARect)>;
  TDessinTailleColonne SurDessinerTailleColonne;

  // ---- Capture of cells, automatic column widths, collection of a column's cells
  // While the capture canvas is set, all painting records instead of drawing. Every run that
  // creates it frees it on all its paths; a capture made inside another gives it back when freed.
  // The stack of captures and what the innermost recorded come with TCapturesGrille.
  TCanvasExportCSV& CreerCanvasExport(TModeExport AMode);
  // The width column ACol needs for its cells; AAppliquer sets it. 0 when refused or unknown.
  int32_t CalculerLargeurColonne(int32_t ACol, bool AAppliquer);
  // AMaximum is the panel's room for a column; ALargeur grows with the bottom rows' widths.
  void LargeurLignesFixesBas(TAbstractInfoColonne* AColonne, int32_t ACol, int32_t& ALargeur, int32_t& AMaximum);
  // The records of every row of column ACol into CellulesColonne (fixed rows give empty ones):
  // iceStat captures texts, iceParseur records.
  void CollecterInfosCellsColonne(int32_t ACol, TypeInfoCellExport AMode);
  const std::vector<TypeInfosCell>& CellulesColonne() const { return FCellulesColonne; }

  // ---- Services of the grid: cell controls, selection looks, the Ctrl frame, painted cells
  // A control placed in cells joins list ALISTE (0 inner, 1 fixed right, 2 fixed bottom), which
  // owns it; its host callbacks are bound to the grid.
  void DeclarerDrawControl(TDrawControl* AControle, int32_t AListe) override;
  void DessinerVoileSelection(const TRect& ARect);
  // The band left of a row where its selection mark goes.
  TRect RectMarqueLigne(int32_t ARow);
  void DessinerMarquesSelection();
  // The frame around the cell under the mouse while Ctrl is held.
  bool DetecterSurvol();
  void AfficherSurvol();
  void ReinitialiserSurvol();
  bool CadreSurvolAffiche() const { return (FEtatSurvol & SurvolCadreCtrl) != 0; }
  TListCoord CelluleSurvolee() const { return FSurvol.CelluleSurvolee(); }
  const TRect& RectSurvol() const { return FRectSurvol; }
  bool EstCelluleFocus(int32_t ACol, int32_t ARow) const;
  // The developer's description of the cell at (AX, AY) under the base hint, as HTML.
  std::string InfoCelluleDeveloppeur(const std::string& AHintBase, int32_t AX, int32_t AY);
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyUp(WPARAM& AKey, TShiftState AShift) override;
  static constexpr uint8_t SurvolCadreCtrl = 8;
  static constexpr uint64_t TimerSurvol = 1;

  // ---- Mouse
  // Gesture flags of FEtatCreation armed by a press.
  static constexpr uint8_t GlisserSuppressionArme = 8, GlisserDeplacementArme = 64;
  // The message a border double click posts to the grid: its column takes its automatic width.
  static constexpr UINT MessageLargeurAutomatique = 0x2400;
  // The prelude of a press: false when the press must go no further (an edition runs, or the
  // grid could not take the focus).
  bool PreparerAppui(int32_t AX, int32_t AY);
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void Click() override;
  // A second press on a column border sizes that column to its cells, once the release is over.
  void DblClick() override;
  // The selection rule of a press; false for a fixed cell it does not take.
  bool SelectionnerCelluleSouris(const TListCoord& ACellule, TShiftState AShift);
  // The commits of a move: the visible and ordered tables follow the column; a row move is only told.
  void ColonneDeplacee(int32_t ADe, int32_t AVers);
  void LigneDeplacee(int32_t ADe, int32_t AVers);
  void TraiterLargeurAutomatique();
  // Where the context menu goes and whether it may show: a point outside the grid (the keyboard's
  // (-1, -1)) becomes the corner of the first selected cell or row; a point over a cell that is
  // not selected shows no menu.
  bool PointMenuContextuel(TPoint& APoint);
  // The arrow keys reach the grid, not the form's navigation.
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  // Controls of the cells: the one holding the mouse gets a release and lets it go (false when
  // none held it); every control is told the mouse is up; a click goes to the control, then to
  // the panel.
  bool LibererControleCapture();
  // An input of an HTML cell lies under the point: the press is the input's.
  bool EstSurSaisieHtml(int32_t AX, int32_t AY);
  // The input field of a cell's cached document under the point, or nil.
  THtmlInLine* SaisieHtmlAuPoint(int32_t AX, int32_t AY);
  // Hands the nodes of ADocument under the point to the panel when it listens for the event;
  // false when it does not or nothing lies there.
  bool NotifierNoeudHtml(THtmlDocument* ADocument, int32_t AX, int32_t AY, TypeEvenementNoeudHtml AEvenement);

  // ---- What the sort and the sheet's headers reach of the grid
  // The cached cell records of the last collected column.
  void ViderCellulesColonne() { FCellulesColonne.clear(); }
  // The hover veil over a rectangle of the grid, until the image is presented again.
  void VoilerZone(const TRect& ARect) { VoileSurFenetre(ARect); }
  // Every selectable cell of a grid row joins the cell selection, or leaves it.
  void AjouterCellulesLigne(int32_t ARow);

protected:
  // Focus for a press; false when the grid cannot take it.
  virtual bool PrendreFocusAppui();
  // The window's answers to the geometry.
  int32_t LargeurFenetreGrille() const override { return GetWidth(); }
  int32_t HauteurFenetreGrille() const override { return GetHeight(); }
  int32_t HauteurClientGrille() const override { return ClientHeight(); }
  TPoint PointEcranGrille(const TPoint& APoint) const override { return ClientToScreen(APoint); }
  int DPIGrille() const override { return GetCurrentPPI(); }
  void InvaliderGrille() override { Invalidate(); }
  TWinControl& FenetreGrille() override { return *this; }
  void OublierControleSurvole(TDrawControl* AControle) override { FSurvol.OublierControle(AControle); }
  void CMMouseEnter(TMessage& AMessage) override;
  void CMMouseLeave(TMessage& AMessage) override;
  // The focus changes the selection's colour: the grid is painted again.
  void DoEnter() override;
  void DoExit() override;
  // Addresses a cell hands out go to OuvrirURL, which starts only web and mail addresses.
  virtual void OuvrirAdresse(const std::string& AAdresse);
  // "mailto:" and the address with every character that could add a header field escaped.
  static std::string AdresseCourriel(const std::string& ATexte);
  // Whether the press is the one the cell's column opens its entry with: a double click unless
  // the column asks for a single click.
  bool ClicActionEdition(const TListCoord& ACellule, TMouseButton AButton, TShiftState AShift);
  // A double click on a fixed bottom or right cell hands the cell to its descriptor.
  void DoubleClicCellulesFixes(int32_t AX, int32_t AY);
  bool DemarrerDeplacement(TMouseButton AButton, const TListCoord& ACellule);
  void ActionsRelachement(TMouseButton AButton, TShiftState AShift, int X, int Y);
  void ClicTitreRelachement(TMouseButton AButton, int X, int Y, bool AGesteSimple, bool ASurPlace);
  // The steps of a press, a move and a release; each false when the press goes no further.
  void RemettreAppuiPanneau(TMouseButton AButton, TShiftState AShift, int X, int Y);
  bool AppuiSurControle(TMouseButton AButton, TShiftState AShift, int X, int Y);
  bool AppuiGauche(TMouseButton AButton, TShiftState AShift, int X, int Y);
  bool AppuiLigneCumul(TMouseButton AButton, TShiftState AShift, int X, int Y, const TListCoord& ACellule, const TypeInfoCumul& ACumul);
  void EtendreSelectionGlissee(const TListCoord& ACellule);
  void SuivreRedimensionnement(int X, int Y);
  void SuivreDeplacement(int X, int Y, bool AHorsZone);
  // The link of an HTML cell under the point takes the pointer: true when there is one.
  bool SurvolerLienHtml(int X, int Y);
  void DefinirCurseurSouris(bool AGauche, int X, int Y, const TListCoord& ACellule);
  // A sizing or a move ends with the release: true when there was one.
  bool TerminerGeste();
  bool ClicCumulRelache(const TListCoord& ACellule, int X);
  void OuvrirAdresseCellule(const TListCoord& ACellule);
  bool LienSurvoleValide() const;
  // The enabled control a press or a release reaches at the point.
  TDrawControl* ControleSouris(int32_t AX, int32_t AY);
  static TypeCadran CadranDeZone(int32_t AZone);
  // The menu appears only over the selection, or at its corner from the keyboard.
  void SurMenuContextuel(TObject* ASender, TPoint APoint, bool& ATraite);
  // Expires with the grid: a deferred automatic width never reaches a freed grid.
  std::shared_ptr<int> FJetonVie = std::make_shared<int>(0);

public:
  // ---- Keyboard and typing search
  // Typed characters feed the typing search over the column of the first sort cursor.
  void KeyPress(char16_t& AKey) override;
  void TerminerRecherche();
  // The next (previous) selectable row from the cell's; false, the cell as it was, when none.
  bool LigneSuivanteSelectionnable(TListCoord& ACellule);
  bool LignePrecedenteSelectionnable(TListCoord& ACellule);

  // ---- Grouping rows
  TRect DessinerFlecheCumul(TCanvas& ACanvas, uint32_t AArticle, const TRect& ARect, const TypeInfoCumul& ACumul, TListKltDrawState AEtat,
                            bool AChaud);
  bool DeployerLigne(const TypeInfoCumul& ACumul, bool ADeployer);
  void DeployerTout(bool ADeployer);
  bool DeployerNiveau(int32_t ANiveau);
  void AppliquerDeploiement(bool ADeployer, uint32_t AArticle, const TTableauCardinaux& AArticles, bool ALignesGardees,
                            const TTableauCardinaux& ALignes);
  // Where the text of a cell goes: its rectangle or its span's, moved past the grouping arrow
  // and buttons, narrowed to one line inside AMarge.
  TRect RectTexteCellule(int32_t ACol, int32_t ARow, int32_t AMarge);
  // The text rectangle of the cell at the centre of ARect, else ARect itself.
  TRect RectTexteAuCentre(const TRect& ARect);
  // Child controls: the flag follows CM_CONTROLCHANGE (a drop-down list of the cell combo boxes
  // does not count).
  void WndProc(TMessage& AMessage) override;

  // Timers and overlays
  // The grid's timers are its own components (the grid has no window whose timers would reach
  // it): 1 watches the pointer leaving while feedback is shown, 3 scrolls during a drag, 4 ends
  // the typing search.
  static constexpr int32_t TimerSortie = 1, TimerDefilementGlisser = 3, TimerRecherche = 4;
  // Stops the same timer first, so that the interval starts again.
  void DemarrerTimer(int32_t AId, uint32_t AIntervalle);
  void ArreterTimer(int32_t AId);
  bool TimerActif(int32_t AId) const;
  // Something is drawn over the shown image: the pointer leaving the grid erases it.
  void SurveillerSortie();
  void EffacerSurimpression();
  // One tick of timer AId.
  void SurTimer(int32_t AId);
  // One step of the drag auto-scroll for a pointer at APoint (client coordinates) near an edge;
  // true when the grid moved.
  bool DefilerVersPointeur(const TPoint& APoint);
  // Feedback of a sizing at FSizingPos (FEtatSouris 1 rows, else the column FSizingCol) and of
  // a move from FMoveFrom to FMoveTo (3 rows, else columns), drawn over the shown image and kept
  // over every paint while the gesture lasts (see TMarqueInteraction).
  void DessinerMarqueurTaille();
  void DessinerMarqueurDeplacement();

  // The interaction is over: its mark goes, and the image is shown again without it.
  void EffacerMarqueInteraction();
  // The cell outlined with the bands leading from it to the top and left edges.
  void EncadrerCelluleRepere(TCanvas& ACible, const TRect& ARect);

  // Hover feedback: drawn on the window over the copy of the image, never into the image.
  // Hover flags of DrapeauxSurvol (the Ctrl frame is SurvolCadreCtrl).
  static constexpr uint8_t SurvolControleOverlay = 1, SurvolOverlayColonne = 2, SurvolVoile = 4, SurvolTitreTri = 0x10,
                           SurvolBoutonCumul = 0x20;
  // The hover step of a move without a held button, or the erasing of the feedback with one.
  void SuivreSurvol(TShiftState AShift, int32_t AX, int32_t AY, TypeCadran ACadran);
  // The copy of the image with the typing search's overlay; the hover references are forgotten.
  void PresenterImage();
  // Every shown overlay control inside the client area learns whether the point is over it.
  void SurvolControlesOverlay(const TPoint& APoint);
  // Nothing for an empty text; else the clipboard takes it and the panel shows the notice.
  void CopierTexteEtNotifier(const std::string& ATexte, const std::string& ANotice);
  void NotifierDansPanneau(int32_t AGenre, const std::string& ATexte);
  // Hides the panel's notice, then shows the image again and takes the focus back.
  void FermerNotification();
  uint8_t DrapeauxSurvol() const { return FSurvol.Drapeaux(); }
  TDrawControl* ControleSurvole() const { return FSurvol.ControleSurvole(); }
  // Compared only, never followed: the documents may have been freed since.
  const THtmlInLine* SaisieHtmlSurvolee() const { return FSurvol.SaisieHtmlSurvolee(); }
  const TRect& RectBoutonSurvole() const { return FSurvol.RectBoutonSurvole(); }
  // Calls of PresenterImage.
  int32_t NombrePresentations() const { return FNombrePresentations; }
  // The search overlay and the recorded hover drawings over a presentation;
  // a paint of the whole image (ACopieSeule false) drops the hover drawings.
  void DessinerSurimpressions(TCanvas& ACanvas, bool ACopieSeule);

  // ---- Hints
  // The class library's hint request: the first source that gives a text wins, in this order:
  // titles and links of the cells' HTML, cell controls, painted hint zones, grouping buttons,
  // the bottom rows' descriptors, then the cell's own hint (HintCelluleListe). A hint is
  // shown again after DelaiReaffichageBulle when there is one, never when there is none.
  static constexpr int DelaiReaffichageBulle = 400;
  // Every cell gives its own hint, as the list that holds the grid shows hints or not.
  bool FournitSesBulles() const override { return GetParent() && GetParent()->GetShowHint(); }
  // Colour of a link's address shown as a hint.
  static constexpr TColor CouleurBulleLien = 13783572;
  void CMHintShow(TMessage& AMessage) override;
  void DemanderBulle(THintInfo& AInfo);
  // The zone registered by the last paint at the point: the last registered text, unless a
  // picture's zone lies there too. Empty when none.
  std::string HintDessinEn(const TPoint& APoint);
  // The hint of a title or data cell at APoint (client coordinates); ATexte the raw text, AHint
  // the text for the hint window. A data cell's hint is shown (true) only when its text does
  // not fit in the cell or the screen forces it.
  bool HintCellule(const TListCoord& ACellule, const TPoint& APoint, std::string& ATexte, std::string& AHint);
  // The cell's hint into the request, empty when there is none to show.
  void HintCelluleListe(THintInfo& AHintInfo);

  // In-place edition
  // The loop from the cell in mode 0; true when the last cell was validated by Enter.
  bool EditerCellule(const TListCoord& ACellule);
  // AMode 0 by program or keyboard, 1 by a click at (AX, AY), which the next cells replay as 2.
  bool EditerCelluleDepuis(const TListCoord& ACellule, int32_t AMode, int32_t AX, int32_t AY);
  TListCoord RegleCelluleSuivante(TypeToucheDeValidation ATouche);
  // The cell and column the loop edits after the key, from the screen's answer or the grid's
  // rule; false when the loop ends there.
  bool CelluleEditionSuivante(TypeToucheDeValidation ATouche, TListCoord& ACellule, TAbstractInfoColonne*& AColonne);
  // The selection follows the edited cell, which is scrolled into view.
  void SelectionnerCelluleEditee(const TListCoord& ACellule);
  // The creation row's entries across the columns of the creation sequence, from ACellule.
  void EditerSequenceCreation(const TListCoord& ACellule);
  // One cell handed to its column, sub-cells of a split cell one by one.
  void EditerContenuCellule(TAbstractInfoColonne* AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                            bool& AContinuerEdition, int32_t AMode, const TPoint& APoint, std::vector<int32_t>& AIdentifiants);
  // A one-line entry of the grid's text height inside ARect, AMarge from its sides.
  TRect RectangleSaisie(const TRect& ARect, int32_t AMarge) const;
  bool GetSaisieInterne() const { return FEdition.SaisieInterne(); }
  // ISaisieCustomEdition: where the entries that edit the grid's cells go, and their font size.
  TRect RectangleEdition(const TRect& APropose) override;
  int ValeurEdition(int ADefaut) override;

  // ---- Export
  // The text a screen gives for a data cell that shows a picture and no text (the panel's
  // SurAccederHint): the column counted from 1, the data row counted from 1, the column's name.
  using TEvenementAccederHint =
    std::function<std::string(int32_t AColonne, int32_t ALigne, const std::string& ANomCol, int32_t& ALargeurSup)>;
  struct TParametresExport
  {
    char16_t Delimiteur = u'\t';
    IPtr<IServiceTexteImageListe> ServiceTexteImage;  // nil: a picture without text gives no more
    TEvenementAccederHint SurAccederHint;  // empty: not asked
    // The columns of the data cells whose picture found no text, each once (nil: not collected).
    std::vector<TAbstractInfoColonne*>* ColonnesSansTexte = nullptr;
    int32_t Niveau = -1;  // -1 every row; else the rows of that level in the collected column cells
    bool SelectionSeule = false;  // an empty selection exports the whole list
    bool PressePapiers = false;  // the lines go to the clipboard with the panel's notice
  };
  // The grid as lines of delimited text, as the screen shows it: titles, data rows, bottom rows,
  // then the panel's fixed right columns. Nothing when the shown columns and ColCount disagree;
  // nothing given back when the lines went to the clipboard.
  std::vector<std::string> ExporterTexteDelimite(const TParametresExport& AParametres);
  // TexteDelimite and ChampDelimite, the quoting of the fields, come with TChampsDelimites.
  std::string TexteExportInfosCell(const TypeInfosCell& AInfo);
  std::string TexteExportHTML(const TypeInfosCell& AInfo);
  // The text of a cell painted into the running capture; a picture without text asks the screen
  // (data rows), then the picture-text service, else the title's hint (title rows).
  std::string TexteExportCellule(const TParametresExport& AParametres, TMetaInfosCell& AMeta);

  // ---- Developer aids: the commands the developer inspector offers, the paint spy, the report
  // The routines the drawing of that cell enters, drawn into a capture (nothing on screen).
  std::vector<std::string> CollecterProcPeinture(const TListCoord& ACellule);
  std::unique_ptr<TDbgCommandList> CommandesDebug();
  // Every cell drawn once with the spy on, then the worst one shown and selected alone.
  void ClampInViewPireCellule();
  // Whether SurAccederHint says more than the grid would by itself, column by column (HTML).
  std::string RapportSurAccederHint();
  // The report into a new file of the temporary folder, opened for the developer; the file's
  // path, empty when it could not be written.
  std::string ExporterRapportSurAccederHint();
  std::unique_ptr<TypeDicoDebug> InfosDebug(TypesDebugGenerique AGenres);
  // A column stops being scanned by the report after that many answers of one kind.
  static constexpr int32_t LimiteRapportAccederHint = 200;

protected:
  // The report is a file the program has just written: the desktop opens it.
  virtual void OuvrirRapportDeveloppeur(const std::string& AChemin);

private:
  void CommandeEspion(TDbgCommand& ACommande);
  void CommandeClampInView(TDbgCommand& ACommande);
  void CommandeExporterRapport(TDbgCommand& ACommande);
  // The cell's hint as the grid gives it without the screen's handler; empty on error.
  std::string HintAutomatiqueCellule(int32_t ACol, int32_t ARow);
  // The hint with the routines of the cell under the pointer and the developer's description.
  void AjouterEspionBulle(THintInfo& AInfo);
  std::string TableColonnesDebug(bool AVisibles, int32_t& ARang);
  std::string TableGroupesDebug();

private:
  // The grid's answers to the delimited export (TExportDelimiteGrille), made for each export.
  class THoteExport;
  // The axes of the whole grid while an export runs; the last paint's outside one.
  const TListKltDrawInfo& AxesExport() const { return FExport.Axes(FStructPaint.FDrawInfo); }

  // ---- Dragging rows (out of the grid to delete them, inside it, onto another list)
public:
  // Posted to the grid when its drag starts with the pointer already outside it.
  static constexpr UINT MessageDragOverDiffere = 0x2401;
  // The drag of the pressed cell's row, from a move of the held button: true when it started.
  bool DemarrerGlisser(const TListCoord& APressee);
  TDragControlVarne* DragEnCours() const { return FDrag; }
  void DragOver(TObject* ASource, int X, int Y, TDragState AState, bool& AAccept) override;
  void DragDrop(TObject* ASource, int X, int Y) override;
  TCustomImageList* GetDragImages() override { return FImagesDrag.get(); }

protected:
  void DoStartDrag(TDragObject*& ADragObject) override;
  void DoEndDrag(TObject* ATarget, int X, int Y) override;
  void DragCanceled() override { TCustomControl::DragCanceled(); }
  // The handling of MessageDragOverDiffere: the overlay and the image as the pointer left them.
  void TraiterDragOverDiffere();

private:
  // The start's questions are TGrilleGlisser's, over the grid's answers (THoteGlisser, made for
  // each start).
  class THoteGlisser;
  TListCoord DestinationDrag(int X, int Y) const;

public:
  // ---- The operations the grid adds, in the order of their slots
  virtual void ChangerZoom(int32_t Pas);
  // The drop of a drag told to the panel (OnDropInfos): the origin is the source list's when
  // the drag comes from another list, else this grid's; the destination is this grid's.
  virtual void RequeteDepot(TDragControlVarne* ADrag, TDropTargetInfo AGenre);
  virtual void TopLeftChanged();
  virtual void AvantChangementNombreLignes();
  virtual void NombreLignesChange();
  virtual void PreTopLeftChanged(const TListCoord& AAncien, const TListCoord& ANouveau);
  // Painting is suspended while the panel's handler runs, and resumes also when it raises.
  virtual void SurModification();
  virtual void SurSuppression();
  // A hook for grids that are not always available; the grid itself never asks it.
  virtual bool EstDisponible();
  // Keys refused here never reach the grid's key handling.
  virtual bool ToucheAcceptee(uint16_t AKey, TShiftState AShift);
  virtual void RowHeightsChanged();
  // The frame of the edited cell, drawn at the end of each paint.
  virtual void DessinerCadreEdition();
  // The grid of a list panel, which it reports to.
  virtual void CreateListe(TVnCustomSkinListe* APanneau);

protected:
  // Handlers given to the bound display table.
  void SurModificationInterfaceur(std::span<const uint32_t> ANumeros, int32_t AHigh, uint8_t AGenre);
  void SurDestructionInterfaceur(TObject* ATable);

  // A column joins the grid: its creation number, its grid, and its default width at the grid's
  // DPI unless a persisted width was applied.
  void RattacherColonne(TAbstractInfoColonne* AColonne, int32_t ANumero);

  // Widths or heights changed: held back while the update block is open, else told at once.
  void LargeursChangees();
  void HauteursChangees();
  // Runs a notification of the panel with painting suspended, resumed also when it raises.
  void NotifierSansPeinture(void (IPanneauGrille::*ANotification)());

  // Fields, in the order of the system's grid.
  // FCanvasExport, the capture slot, comes with TCapturesGrille.
  TCanvas* FCanvasDessin = nullptr;  // weak: an outside canvas painted instead of the image
  THtmlDocument* FDocMesure = nullptr;  // the scratch document for measuring, once the renderer lands
  bool FEditionAccordee = false;  // the last EditerCelluleDepuis got past the permission
  bool FEditionEnCours = false;
  bool FPeintureSuspendue = false;
  bool FDansGetInfosCell = false;
  std::vector<TypeInfosCell> FCellulesColonne;
  std::vector<TypeInfosCell> FCellulesAux;
  TTimer* FMinuterieSortie = nullptr;  // owned as a component
  TTimer* FMinuterieDefilement = nullptr;  // owned as a component
  IPtr<IInstanciateurInfoColonne> FInstanciateurColonne;
  IPtr<IInterface> FSourcePersistance;
  bool FFusionCellules = false;
  TObjetPossede<TImageList> FImagesDrag;
  TDragControlVarne* FDrag = nullptr;  // weak: the drag under way
  bool FGlisserEnDemarrage = false;
  std::unique_ptr<TBitmap> FBitmap;
  std::vector<THtmlDocument*> FDocumentsHtml;  // weak: the documents drawn by the last paint
  bool FEnPeinture = false;
  int32_t FReentreesPeinture = 0;
  uint8_t FEtatSurvol = 0;  // SurvolCadreCtrl while the Ctrl frame is shown
  TRect FRectSurvol;
  // The hover's references, reached as fields by the grid's derived classes.
  TListCoord& FCelluleSurvolee = FSurvol.CelluleSurvoleeModifiable();
  TDrawControl*& FControleSurvole = FSurvol.ControleSurvoleModifiable();
  TListCoord FCelluleInfoDev{-1, -1};
  // The cell a key leads to is TClavierGrille's, over the grid's answers (THoteClavier, made
  // for each key), given the grid as it stands with AVisibles whole columns and rows a page.
  class THoteClavier;
  TClavierGrille::TForme FormeClavier(const TPoint& AVisibles);
  // The new cell becomes current: selected by the Shift rules and scrolled into view.
  void AllerACelluleClavier(const TListCoord& ANouvelle, TShiftState AShift, const TListKltDrawInfo& AAxes, const TPoint& AVisibles);
  void ChercherTexteTape();
  void SurMinuterie(TObject* ASender);
  void DessinerMarqueurTailleSur(TCanvas& ACanvas, const TMarqueInteraction& AMarque);
  void DessinerMarqueurDeplacementSur(TCanvas& ACanvas, const TMarqueInteraction& AMarque);
  // Keeps the mark and shows it at once (with the hover step's marks when FSurvolDiffere is set).
  void MontrerMarqueInteraction(const TMarqueInteraction& AMarque);
  // The kept mark over the canvas, when its interaction still lasts.
  void DessinerMarqueInteraction(TCanvas& ACanvas);
  TTimer*& MinuterieDe(int32_t AId);
  // Hover state: the drawings replayed over each copy of the image until it is presented again.
  std::vector<std::function<void(TCanvas&)>> FDessinsSurvol;
  int32_t FNombrePresentations = 0;
  // Records a drawing over the shown image and shows it at once, or with the others at the end
  // of the hover step when FSurvolDiffere is set.
  void DessinerSurFenetre(std::function<void(TCanvas&)> ADessin);
  bool FSurvolDiffere = false;
  bool FSurvolEnAttente = false;
  void DessinerRecherche(TCanvas& ACanvas);
  void VoileSurFenetre(const TRect& ARect);
  // The column search from the start row (-1 none): false when it stopped short.
  bool ChercherDansColonne(TAbstractInfoColonne* AColonne, int32_t ADepart, TMatchParse& AMatch);
  // Painting: the shared HTML document, the previous destruction handlers of the cached
  // documents (given back when the cache empties), the marking state of the documents drawn.
  struct TEtatDocumentHtml
  {
    bool Selectionne = false;
    THtmlContent* Noeud = nullptr;  // weak: the marked node
    TColor CouleurSauvee = clNone;
  };
  // The document marked as the cell's state asks: the whole document or the node selected, or
  // the words of the search, which drop the selection from AEtat.
  void MarquerSelectionDocument(THtmlDocument& ADocument, TEtatDocumentHtml& AEtatDocument, TListKltDrawState& AEtat, THtmlContent* ANoeud,
                                int32_t AMode);
  std::unique_ptr<THtmlDocument> FDocHtml;
  std::vector<std::pair<THtmlDocument*, TDelegue<void(THtmlDocument*)>>> FGestionnairesDestruction;
  THashMap<THtmlDocument*, TEtatDocumentHtml> FEtatsDocuments;
  int32_t FPreparationsHtml = 0;
  bool FPointeursSauves = false;
  // ---- The capture run
  bool FRecopieSeule = false;  // the next paint copies the image and the Ctrl frame only
  void DessinerCadreSurvol(TCanvas& ACanvas);
  // The rows of a column walked with the panel's data cursor moved along; AVisiter gets the
  // row and its rectangle.
  void ParcourirLignesColonne(int32_t ACol, const TListKltDrawInfo& AAxes, const std::function<void(int32_t, const TRect&)>& AVisiter);
  // The widest of the column's cells, bottom rows included, painted into a size capture.
  int32_t MesurerCellulesColonne(int32_t ACol);
  bool PlageHorsCapture(const TListCoord& ACellule, TPlageFusion& APlage);
  // The width the panel gives, else the sample text's, else the cells' measure (0: none).
  int32_t LargeurDemandee(int32_t ACol, bool& AAutorise);
  void ViderCacheHtml();
  // The window shown again from the off-screen image, which erases the feedback drawn over it.
  void RecopierImage();
  // The host callbacks of the cell controls.
  bool HotePeutDessiner(TObject* ASender);
  bool HoteHeberge(TObject* ASender);
  void HoteRepeindre(TObject* ASender);
  double HoteZoom(TObject* ASender);
  void HotePolice(TObject* ASender, TCanvas& ACanvas);
  TRect DessinerCoche(const TRect& ARect, const TRect& ABoite, TypeCocheSelec ACoche, bool APetite);
  void SurDestructionDocumentCache(THtmlDocument* ADocument);
  void RemplirLigneZone(int32_t APremiereLigne, int32_t ADerniereLigne, int32_t APremiereColonne, int32_t ADerniereColonne,
                        int32_t ADecalageColonne, int32_t AX0, int32_t AY0, TListKltDrawState AEtat, const TListKltDrawInfo& AAxes,
                        bool AFixe);
  void DessinerCelluleNormale(TMetaInfosCell& AMeta, TListKltDrawState AEtat);
  void DessinerCelluleMetaCorps(const TListKltDrawInfo& AAxes, TMetaInfosCell& AMeta);
  void DessinerZonesPanneau(const TListKltDrawInfo& AAxes);
  // The steps of a paint of the image around the cells' own: the controls hidden before it,
  // what lies beyond and over the cells after it, the title bands.
  void CacherControlesPeinture();
  void DessinerAutourDesCellules(const TListKltDrawInfo& AAxes, int32_t ALargeur, int32_t AHauteur);
  void DessinerBandesTitres(const TListKltDrawInfo& AAxes);
  // A cell's pictures and controls left, right and centred, the text's room narrowed by them:
  // true when the centred ones took the cell. Then its content by the kind of its record.
  bool DessinerElementsCellule(TypeInfosCell& AInfo, const TRect& ARect, TListKltDrawState AEtat, TRect& ATexte);
  void DessinerContenuCellule(TypeInfosCell& AInfo, const TRect& ARect, const TRect& ATexte, TListKltDrawState AEtat, TFontStyles AStyle,
                              TColor ACouleurPolice, TBrushStyle ABrosse, bool AFondCumul);
  // One cell of the matrix: its lines, its background, then its content.
  void DessinerMetaAvecTraits(const TListKltDrawInfo& AAxes, TMetaInfosCell& AMeta);
  // ---- The developer source buttons of the HTML cells
  void AjouterBoutonsDebugHtml();
  void ClicBoutonDebugHtml(TObject* ASender);

  // Collaborators: keyboard, selection, editing, export, statistics, drag and drop
  TGrilleExport FExport;
  TGrilleEdition FEdition;
  TGrilleGlisser FGlisser;
};
VN_RECORD(TVarneListe::TypeDrawHint, VN_CHAMP(FPicto), VN_CHAMP(FTexte), VN_CHAMP_SANS_TYPE(FRect));

// Opens the paint spy's bracket of the routine for the rest of the enclosing block.
#define VN_ESPION_PEINTURE(ANom) const TVarneListe::TEspionPeinture LEspionPeinture_(*this, ANom)
