/*
 * Implements the column descriptors that belong to a grid, the column tables, the count-first size
 * arrays, and the grid's creation, teardown, resizing, scrolling and table binding. A descriptor
 * reaches its grid through KltStringList for canvas, font and DPI, and falls back or does nothing
 * without one. The grid passes scroll and row-count events to its panel through small virtual
 * hooks that do nothing while no panel is set. Binding a display table hands it callbacks into the
 * grid, so the destructor saves the column arrangement, unbinds the table and only then frees the
 * columns.
 */
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"

// ---- TAbstractInfoColonne --------------------------------------------------------------------

void TAbstractInfoColonne::InitialiserValeursParDefaut()
{
  TAbstractInfoColonneBase::InitialiserValeursParDefaut();
  FStatInfosCell = std::make_unique<std::vector<TypeInfosCell>>();
}

// Null until the column has a grid, so callers have to test the result as LargeurChaineTypeCol
// does.
TCanvas* TAbstractInfoColonne::CanvasDessin() { return KltStringList ? &KltStringList->GetCanvas() : nullptr; }

void TAbstractInfoColonne::DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  if (KltStringList)
    KltStringList->DessinerTitreColonne(this, ACol, ARow, ARect, AState);
}

// Fixing a column is one-way here: passing false only updates the base, and neither shows the
// column again nor gives back Autorisee.
void TAbstractInfoColonne::SetFixed(bool Value)
{
  TAbstractInfoColonneBase::SetFixed(Value);
  if (!Value)
    return;
  // A fixed right column is the panel's: the grid no longer shows it among its own.
  if (KltStringList)
    KltStringList->SetColonneVisible(Numero, false);
  // Done even without a grid, so a column fixed before it joins one is already barred from being
  // shown.
  Autorisee = false;
}

// Both sides together: 8 pixels at 96 DPI. The 4 is scaled before doubling, so the two sides stay
// equal at any DPI.
int32_t TAbstractInfoColonne::MargeMesure(int ADPI) { return 2 * AdapterAuDPI(4, ADPI); }

// Picks the width from the first source present: the sample record's text, then the initial-width
// string, then a count of characters, then the fixed default. RattacherColonne calls it once the
// grid is set; without a grid the base answers, with no text measured.
int32_t TAbstractInfoColonne::GetLargeurDefaultAuDPI()
{
  if (!KltStringList)
    return TAbstractInfoColonneBase::GetLargeurDefaultAuDPI();
  const int LDPI = KltStringList->GetCurrentPPI();
  // Has to come before the measures: it puts the zoomed font on the canvas, so the default width
  // grows with the zoom.
  KltStringList->AppliquerPoliceZoom();
  TFont& LPolice = KltStringList->GetCanvas().Font();
  // Measured on a copy of the font at the grid's DPI, as the grid will draw it.
  auto Mesurer = [&](const std::string& ATexte) { return TailleTexteDPI(&LPolice, ATexte, LDPI).cx + MargeMesure(LDPI); };

  if (ChaineTypeCol.Initialized()) {
    // The font belongs to the shared canvas, so the style is put back after the measure; otherwise
    // whatever is drawn or measured next would inherit it.
    const TFontStyles LStyle = LPolice.GetStyle();
    LPolice.SetStyle(ChaineTypeCol.FFontStyle);
    const int32_t LLargeur = Mesurer(ChaineTypeCol.ToString(iceDefault));
    LPolice.SetStyle(LStyle);
    return LLargeur;
  }
  if (ChaineLargeurInitialeUC.empty()) {
    // A plain default width is only scaled to the DPI; the text margin goes to measured texts
    // alone.
    if (FNombreDefaultChar <= 0)
      return AdapterAuDPI(FLargeurDefautDPI96, LDPI);
    // A count of 10 measures the string "0000000000", so the width follows the font rather than a
    // fixed pixel size per character.
    return Mesurer(std::string(static_cast<size_t>(FNombreDefaultChar), '0'));
  }
  TFontStyles LStyle = LPolice.GetStyle();
  LPolice.SetStyle(LStyle + TFontStyles{fsBold});
  // Taking the larger of the two keeps a short title whole even when the expected content is
  // narrower than it.
  int32_t LLargeur = std::max(Mesurer(TitreCourt), Mesurer(ChaineLargeurInitialeUC));
  LPolice.SetStyle(LStyle);
  return LLargeur;
}

// Gives the bare text width: unlike GetLargeurDefaultAuDPI it adds no margin and does not reapply
// the zoomed font, so the result depends on the font the canvas holds at the call.
bool TAbstractInfoColonne::LargeurChaineTypeCol(int32_t& ALargeur)
{
  ALargeur = 0;
  TCanvas* LCanvas = CanvasDessin();
  if (!ChaineTypeCol.Initialized() || !LCanvas)
    return false;
  const TFontStyles LStyle = LCanvas->Font().GetStyle();
  LCanvas->Font().SetStyle(ChaineTypeCol.FFontStyle);
  ALargeur = LCanvas->TextWidth(ChaineTypeCol.ToString(iceDefault));
  LCanvas->Font().SetStyle(LStyle);
  return true;
}

namespace
{
bool EstCumulParCellule(const TypeInfoCumul& AInfosCumul)
{
  return AInfosCumul.DessinCumul == dcCellule || AInfosCumul.DessinCumul == dcCustom;
}
}  // namespace

// Tells whether ACol lies before the column where the level's own content starts. With FLevel 3,
// CustomColIndex -1 and no check column, columns 0 and 1 qualify; with a check column in front
// everything shifts by one, so 1 and 2 qualify and 0 never does. A CustomColIndex above 0 sets the
// limit itself: 2 leaves the columns below 2.
bool TAbstractInfoColonne::EstCelluleDeRepetition(uint32_t ANumero, int32_t ACol, const TypeInfoCumul& AInfosCumul)
{
  const bool G = KltStringList && KltStringList->GetPremiereColonneCoche();
  if (!EstCumulParCellule(AInfosCumul) || (G && ACol == 0))
    return false;
  const int32_t L = AInfosCumul.FLevel, C = AInfosCumul.CustomColIndex;
  return (C == -1 && L > 1 && ACol < L - 1) || (G && L > 1 && ACol <= L - 1) || (C > 0 && ACol < C);
}

// The counterpart of EstCelluleDeRepetition: the cell just after the repeated ones. Without a
// check column, level 2 of 3 with CustomColIndex -1 gives column 1. Level 0 and the deepest level
// (FLevel equal to FLevelMax) never qualify.
bool TAbstractInfoColonne::EstPremiereCelluleDeNiveau(uint32_t ANumero, int32_t ACol, const TypeInfoCumul& AInfosCumul)
{
  const bool G = KltStringList && KltStringList->GetPremiereColonneCoche();
  if (!EstCumulParCellule(AInfosCumul) || (G && ACol == 0))
    return false;
  const int32_t L = AInfosCumul.FLevel, M = AInfosCumul.FLevelMax, C = AInfosCumul.CustomColIndex;
  const bool LNiveauIntermediaire = 0 < L && L < M;
  return (C == -1 && LNiveauIntermediaire && ACol == L - 1) || (G && LNiveauIntermediaire && ACol == L);
}

// Can run twice without harm, since the pointers are cleared as it goes. The pointers are also
// cleared when there is no grid to take the buttons from.
void TAbstractInfoColonne::LibererRessources()
{
  FStatInfosCell.reset();
  for (TDrawControl** LBouton : {&FBtnTitleAction, &FBtnTitlePopupMenu, &FBtnTitleParametre}) {
    if (!*LBouton)
      continue;
    if (KltStringList)
      (void)KltStringList->RetirerDrawControl(*LBouton);
    *LBouton = nullptr;
  }
}

// ---- TTableInfoColonne -----------------------------------------------------------------------------

void TTableInfoColonne::Inserer(int32_t AIndex, TAbstractInfoColonne* AColonne)
{
  // An index equal to Count() is accepted and appends.
  if (AIndex < 0 || AIndex > Count())
    throw EInvalidListOperation(VnSkinListe_RS_IndexGrilleHorsLimites, {});
  FColonnes.insert(FColonnes.begin() + AIndex, AColonne);
}

// Takes the column out without freeing it, even from a table that owns its columns: the caller
// becomes responsible for it. Returns the index it had, or -1 when it was not there.
int32_t TTableInfoColonne::Extraire(TAbstractInfoColonne* AColonne)
{
  int32_t i = IndexOf(AColonne);
  if (i >= 0)
    FColonnes.erase(FColonnes.begin() + i);
  return i;
}

int32_t TTableInfoColonne::IndexOf(const TAbstractInfoColonne* AColonne) const
{
  auto it = std::find(FColonnes.begin(), FColonnes.end(), AColonne);
  return it == FColonnes.end() ? -1 : static_cast<int32_t>(it - FColonnes.begin());
}

void TTableInfoColonne::Vider()
{
  std::vector<TAbstractInfoColonne*> LColonnes;
  // The table is emptied before any column is destroyed, so code reached from a column's
  // destructor finds no half-freed entries in it.
  LColonnes.swap(FColonnes);
  if (FPossede)
    for (TAbstractInfoColonne* LColonne : LColonnes)
      TObject::Detruire(LColonne);
}

TAbstractInfoColonne* TTableInfoColonne::ColonneParNom(const std::string& ANom) const
{
  for (TAbstractInfoColonne* LColonne : FColonnes)
    if (LColonne && LColonne->Nom == ANom)
      return LColonne;
  return nullptr;
}

// Positions count from 1: position 1 is element 0, and 0 or anything past Count() gives null.
TAbstractInfoColonne* TTableInfoColonne::ColonneParPosition(int32_t APosition) const
{
  if (APosition < 1 || APosition > Count())
    return nullptr;
  return FColonnes[static_cast<size_t>(APosition - 1)];
}

TAbstractInfoColonne* TTableInfoColonne::ColonneParNumero(int32_t ANumero) const
{
  for (TAbstractInfoColonne* LColonne : FColonnes)
    if (LColonne && LColonne->Numero == ANumero)
      return LColonne;
  return nullptr;
}

// ---- Dimension arrays --------------------------------------------------------------------------

void ModifierDimensions(TTableauDimensions& AArray, int32_t APosition, int32_t ADelta, int32_t ADefaut)
{
  // Changes the number of items by ADelta and gives the default size to every item from APosition
  // on. Existing sizes beyond APosition are not shifted, so only a call with APosition equal to
  // the count, as AjusterDimensions makes, keeps them all.
  if (ADelta == 0)
    return;
  const int64_t n = AArray.empty() ? 0 : AArray[0];
  if (APosition < 0 || APosition > n)
    throw EInvalidListOperation(VnSkinListe_RS_IndexGrilleHorsLimites, {});
  // Summed wide: a delta near the 32-bit bounds is refused instead of wrapping.
  const int64_t m = n + ADelta;
  if (m < 0)
    throw EInvalidListOperation(VnSkinListe_RS_TropDeSuppressions, {});
  if (m > NombreMaxDimensions)
    throw EInvalidListOperation(VnSkinListe_RS_GrilleTropGrande, {});
  // No items is stored as an empty array, not as a lone 0, which is why readers test empty()
  // before reading element 0.
  if (m == 0) {
    TTableauDimensions().swap(AArray);
    return;
  }
  // One slot more than the items, for the count in element 0.
  AArray.resize(static_cast<size_t>(m + 1));
  for (int64_t i = APosition + 1; i <= m; ++i)
    AArray[static_cast<size_t>(i)] = ADefaut;
  AArray[0] = static_cast<int32_t>(m);
}

void AjusterDimensions(TTableauDimensions& AArray, int32_t ANombre, int32_t ADefaut)
{
  const int32_t n = AArray.empty() ? 0 : AArray[0];
  // Subtracted in 64 bits: a count of 5 taken to INT32_MIN gives a difference that 32 bits cannot
  // hold, and it is refused below instead of wrapping.
  const int64_t LDelta = static_cast<int64_t>(ANombre) - n;
  if (LDelta < INT32_MIN || LDelta > INT32_MAX)
    throw EInvalidListOperation(LDelta < 0 ? VnSkinListe_RS_TropDeSuppressions : VnSkinListe_RS_GrilleTropGrande, {});
  ModifierDimensions(AArray, n, static_cast<int32_t>(LDelta), ADefaut);
}

void DeplacerDimension(TTableauDimensions& AArray, int32_t ADe, int32_t AVers)
{
  if (AArray.empty())
    return;
  // Element 0 is the count: moving it, or past the last item, would corrupt the array.
  const int32_t n = AArray[0];
  if (ADe < 1 || ADe > n || AVers < 1 || AVers > n)
    throw EInvalidListOperation(VnSkinListe_RS_IndexGrilleHorsLimites, {});
  // The moved size is kept aside because the shift overwrites its slot. Moving 2 to 4 in {5, 10,
  // 20, 30, 40, 50} shifts 30 and 40 left, then writes 20 into slot 4: {5, 10, 30, 40, 20, 50}.
  // The other direction shifts right and needs move_backward, as the ranges overlap.
  const int32_t v = AArray[static_cast<size_t>(ADe)];
  if (ADe < AVers)
    std::move(AArray.begin() + ADe + 1, AArray.begin() + AVers + 1, AArray.begin() + ADe);
  else if (ADe > AVers)
    std::move_backward(AArray.begin() + AVers, AArray.begin() + ADe, AArray.begin() + ADe + 1);
  AArray[static_cast<size_t>(AVers)] = v;
}

bool LigneDansCoordonnees(std::span<const TListCoord> AListe, int32_t ALigne)
{
  return std::any_of(AListe.begin(), AListe.end(), [ALigne](const TListCoord& c) { return c.Y == ALigne; });
}

bool CelluleDansCoordonnees(std::span<const TListCoord> AListe, const TListCoord& ACoord)
{
  return std::find(AListe.begin(), AListe.end(), ACoord) != AListe.end();
}

// ---- TVarneListe -------------------------------------------------------------------------------

namespace
{
// The skin's default set, which a grid takes until its panel applies its skin's own.
TJeuxCouleurs JeuCouleursParDefaut()
{
  for (const TJeuxCouleurs& LJeu : ListeJeuxCouleurs())
    if (LJeu.Nom == NomJeuCouleursNeutre)
      return LJeu;
  return TJeuxCouleurs{};
}
}  // namespace

// The statistics base receives FHoteStatistiques before that member is constructed, because bases
// come first; its constructor may keep the reference but must not call through it.
TVarneListe::TVarneListe(TComponent* AOwner) : TCustomControl(AOwner), TStatistiquesGrille(FHoteStatistiques)
{
  FHintCursor = 2;
  FNormalCursor = GetCursor();
  FRatioZoomX = 1.0;
  FRatioZoomY = 1.0;
  FBitmap = std::make_unique<TBitmap>();
  FImagesDrag = CreerPossede<TImageList>();
  FCouleurFixe = CouleurFondPanneau();
  SetColor(CouleurFondPanneau());
  FCouleurFond = CouleurFondPanneau();
  FCouleurLignes = CouleurSeparateur();
  FCouleurLignesFixes = CouleurSeparateur();
  FSelectionParClicDroit = true;
  // No style engine paints the grid: only the double buffering goes off.
  SetDoubleBuffered(false);
  FColCount = 5;
  FRowCount = 5;
  FFixedCols = 1;
  FFixedRows = 1;
  FListLineWidth = 1;
  FKltOptions = OptionsKltParDefaut;
  ReinitialiserCoordsDrag();
  FOptions = OptionsListeParDefaut;
  FDefaultMinColWidth = 5;
  FDefaultColWidth = 64;
  FMargeSeparation = 5;
  SetTabStop(true);
  FEditable = true;
  FZoomAutorise = true;
  AppliquerJeuCouleurs(JeuCouleursParDefaut());
  // Relies on the counts and default sizes set above: 5 columns of 64 give a width of 320.
  SetBounds(GetLeft(), GetTop(), FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
  FSelection.Vider();
  // Needs the fixed counts already set: with one fixed column and row the grid starts scrolled to
  // (1, 1).
  InitialiserTopLeft();
  OnContextPopup = TContextPopupEvent(this, &TVarneListe::SurMenuContextuel);
}

TVarneListe::~TVarneListe()
{
  FermerNotification();
  // The arrangement is saved while the columns and the panel still stand.
  if (FSourcePersistance) {
    SauverColonnesAutomatique();
    FSourcePersistance = nullptr;
  }
  // A cached document that outlives the grid must not call back into it.
  ViderCacheHtml();
  // Comes after the save above, which needs the table for the sort directions.
  DelierInterfaceur();
  RetirerDrawControls();
  FHintsDessin.clear();
  FSelectionGrille.Articles().Clear();
  TObject::Detruire(std::exchange(FLinkerListes, nullptr));
  // The descriptors give back what they hold of the grid before the creation-order table
  // frees them.
  for (TAbstractInfoColonne* LColonne : FColonnesOrdreCreation)
    if (LColonne)
      LColonne->LibererRessources();
  // The shown and ordered tables hold the same pointers as the creation-order table, so they are
  // emptied first and never keep a freed column.
  FColonnesVisibles.Vider();
  FColonnesOrdonnees.Vider();
  FColonnesOrdreCreation.Vider();
  FMotsRecherche.clear();
  FCellulesColonne.clear();
  FCellulesAux.clear();
  FImagesDrag.reset();
}

// The capture canvas wins over an outside drawing canvas, so a capture begun while painting
// elsewhere still records instead of drawing.
TCanvas& TVarneListe::GetCanvas()
{
  if (FCanvasExport)
    return *FCanvasExport;
  if (FCanvasDessin)
    return *FCanvasDessin;
  return FBitmap->Canvas();
}

// Levels 0 and 1 both leave the font as it is; a size of 8 at level 3 becomes 10.
int32_t TVarneListe::TaillePoliceZoom() const { return GetFont().GetSize() + std::max(0, FZoom - 1); }

void TVarneListe::ChangerTaille(int32_t ANouveauColCount, int32_t ANouveauRowCount, bool ARestaurerSelection)
{
  FCellulesColonne.clear();
  if (FPanneauGrille)
    FPanneauGrille->ReinitialiserStatistiques();
  // Without a table, the search's rows are the grid's own: new rows end it.
  if (!FInterfaceurListe && FPanneauGrille)
    FPanneauGrille->FermerRechercheLignes(ANouveauRowCount == FRowCount);
  // The selection follows its records through the new rows.
  TTableauCardinaux LArticles, LLignes;
  // Captured before the counts change, while the selected rows can still be matched to their
  // articles.
  if (ARestaurerSelection) {
    bool LLignesGardees = false;
    CapturerSelection(LArticles, LLignesGardees, LLignes);
  }
  const int32_t LAncienColCount = FColCount, LAncienRowCount = FRowCount;
  const int32_t LAncienFixedCols = FFixedCols, LAncienFixedRows = FFixedRows;
  FColCount = ANouveauColCount;
  FRowCount = ANouveauRowCount;
  // Fixed counts only ever shrink here: going from 3 fixed columns to 2 columns leaves 2, and
  // growing again later does not bring the third back.
  FFixedCols = std::min(FFixedCols, ANouveauColCount);
  if (ANouveauRowCount != LAncienRowCount)
    AvantChangementNombreLignes();
  FFixedRows = std::min(FFixedRows, ANouveauRowCount);

  // Kept whole for a failure: shrinking loses the sizes of the items removed, and a count of 0
  // the array itself.
  TTableauDimensions LAnciennesLargeurs = FColWidths, LAnciennesHauteurs = FRowHeights;
  try {
    // An empty array is skipped because adjusting it would create one filled with default sizes.
    if (!FColWidths.empty())
      AjusterDimensions(FColWidths, FColCount, FDefaultColWidth);
    if (!FRowHeights.empty())
      AjusterDimensions(FRowHeights, FRowCount, FDefaultRowHeight);
    Invalidate();
    if (FRowCount != LAncienRowCount)
      NombreLignesChange();
  } catch (...) {
    // The fixed counts come back with the counts: a grid left with fewer fixed columns than
    // before the failed change would show its titles as data.
    FColCount = LAncienColCount;
    FRowCount = LAncienRowCount;
    FFixedCols = LAncienFixedCols;
    FFixedRows = LAncienFixedRows;
    // The whole former array comes back, since adjusting to the old count would give the removed
    // items default sizes.
    FColWidths = std::move(LAnciennesLargeurs);
    FRowHeights = std::move(LAnciennesHauteurs);
    Invalidate();
    throw;
  }
  if (ARestaurerSelection)
    RestaurerSelection(std::span<const uint32_t>(LArticles.Elements()));
  Invalidate();
}

// Takes the position as given, without limiting it to the grid, and does nothing when it is
// unchanged.
void TVarneListe::DeplacerTopLeft(int32_t ACol, int32_t ARow)
{
  const TListCoord LNouveau = TListCoord::Create(ACol, ARow);
  if (LNouveau == FTopLeft)
    return;
  const TListCoord LAncien = FTopLeft;
  FTopLeft = LNouveau;
  TopLeftMoved(LAncien);
}

void TVarneListe::TopLeftMoved(const TListCoord& AAncien)
{
  // FTopLeft already holds the new position here; the former one is known only through AAncien.
  PreTopLeftChanged(AAncien, FTopLeft);
  Invalidate();
  TopLeftChanged();
}

// Returns early when the grid is already at its start, in which case the current cell stays where
// it was. It does not invalidate, unlike DeplacerTopLeft.
void TVarneListe::InitialiserTopLeft()
{
  if (GetComponentState().Contient(csLoading))
    return;
  TerminerRecherche();
  const TListCoord LDebut = TListCoord::Create(FFixedCols, FFixedRows);
  if (LDebut == FTopLeft)
    return;
  FTopLeft = LDebut;
  FCurrent = LDebut;
  TopLeftChanged();
}

void TVarneListe::SetInterfaceurListe(const IPtr<IInterfaceurListe>& AInterfaceur)
{
  // Kept before unbinding: the former interface may hold the last reference to the new one.
  IPtr<IInterfaceurListe> LNouveau = AInterfaceur;
  DelierInterfaceur();
  FInterfaceurListe = LNouveau;
  if (!FInterfaceurListe)
    return;
  // These callbacks point back into the grid, so the table has to be unbound before the grid goes.
  FInterfaceurListe->SetSurModification(TSurModificationListe(this, &TVarneListe::SurModificationInterfaceur));
  FInterfaceurListe->SetSurDestruction(TSurDestructionListe(this, &TVarneListe::SurDestructionInterfaceur));
  // The table declares its cell controls through the panel, which hands them to this grid.
  if (auto* LGestionnaire = dynamic_cast<IDrawControlManager*>(FPanneauGrille))
    FInterfaceurListe->SetDrawControlManager(IPtr<IDrawControlManager>(LGestionnaire));
  FInterfaceurListe->SetSelectionManager(IPtr<ISelectionManagerListe>(this));
}

void TVarneListe::RattacherColonne(TAbstractInfoColonne* AColonne, int32_t ANumero)
{
  AColonne->Numero = ANumero;
  // Set before the width is asked for: without its grid the column would answer with the base's
  // default instead of measuring in the grid's font and DPI.
  AColonne->KltStringList = this;
  if (!AColonne->GetLargeurLuePersistance())
    AColonne->Largeur = AColonne->GetLargeurDefaultAuDPI();
}

void TVarneListe::SurModificationInterfaceur(std::span<const uint32_t> ANumeros, int32_t AHigh, uint8_t AGenre)
{
  // A reset or a change of the rows' structure leaves the search's rows meaningless.
  if (FPanneauGrille && (AGenre == 0 || AGenre == 2 || AGenre == 3))
    FPanneauGrille->FermerRechercheLignes(false);
  if (FPanneauGrille)
    FPanneauGrille->ReinitialiserStatistiques();
}

void TVarneListe::SurDestructionInterfaceur(TObject* ATable)
{
  // The directions of the sort are the table's: they are written before it goes.
  SauverColonnesAutomatique();
  DelierInterfaceur();
}

void TVarneListe::AfficherCadreEditionRect(const TListCoord& ACellule, const TRect& ARect)
{
  FEditionEnCours = true;
  const TPoint LHautGauche = ClientToScreen(ARect.TopLeft());
  // The frame is kept in client and in screen coordinates. With the grid's origin at screen (300,
  // 200), a cell at (10, 20) of 100 by 20 is kept as (310, 220) to (410, 240).
  FEdition.Encadrer(ACellule, ARect, Bounds(LHautGauche.X, LHautGauche.Y, ARect.Width(), ARect.Height()));
  Invalidate();
}

// Forgets the frame without repainting; MasquerCadreEditionEtInvalider is for callers that do not
// repaint themselves.
void TVarneListe::MasquerCadreEdition()
{
  if (!FEditionEnCours)
    return;
  FEditionEnCours = false;
  FEdition.Oublier();
}

void TVarneListe::MasquerCadreEditionEtInvalider()
{
  MasquerCadreEdition();
  Invalidate();
}

void TVarneListe::ReinitialiserCoordsDrag() { FGlisser.Reinitialiser(); }

namespace
{
// Windowed children paint their own surface, so each is invalidated in turn, down through the
// nested ones; children without a window are passed over.
void InvaliderEnfants(TWinControl* AControle)
{
  for (int i = 0; i < AControle->ControlCount(); ++i)
    if (auto* LEnfant = dynamic_cast<TWinControl*>(AControle->Controls(i))) {
      LEnfant->Invalidate();
      InvaliderEnfants(LEnfant);
    }
}
}  // namespace

void TVarneListe::Invalidate()
{
  // A request made while blocked is not remembered, so whoever lifts the block has to repaint.
  if (FInvalidationBloquee)
    return;
  // The cells change: the next paint paints them again.
  FRecopieSeule = false;
  TCustomControl::Invalidate();
  InvaliderEnfants(this);
}

// Adds to the selection already there, without telling the panel or repainting.
void TVarneListe::AjouterSelectionLignes(const TTableauCardinaux& ALignes)
{
  for (uint32_t LLigne : ALignes.Elements())
    (void)FSelection.Inclure(LLigne);
}

TTableauCardinaux TVarneListe::SelectionLignesEnTableau()
{
  // Building a span from two iterators requires contiguous storage, so FSelection has to keep its
  // rows in one block.
  return TTableauCardinaux(std::span<const uint32_t>(FSelection.begin(), FSelection.end()));
}

// An override of this hook or of the three after it has to call the inherited one, or the panel no
// longer hears of the change.
void TVarneListe::TopLeftChanged()
{
  if (FPanneauGrille)
    FPanneauGrille->DoTopLeftChanged();
}

void TVarneListe::AvantChangementNombreLignes()
{
  if (FPanneauGrille)
    FPanneauGrille->DoRowCountChanging();
}

void TVarneListe::NombreLignesChange()
{
  if (FPanneauGrille)
    FPanneauGrille->DoRowCountChanged();
}

void TVarneListe::PreTopLeftChanged(const TListCoord& AAncien, const TListCoord& ANouveau)
{
  if (FPanneauGrille)
    FPanneauGrille->DoPreTopLeftChanged(AAncien, ANouveau);
}

bool TVarneListe::EstDisponible() { return true; }

// Refuses no key by itself; a derived grid overrides it to hold some back.
bool TVarneListe::ToucheAcceptee(uint16_t AKey, TShiftState AShift) { return true; }


void TVarneListe::CreateListe(TVnCustomSkinListe* APanneau) { FPanneau = APanneau; }
