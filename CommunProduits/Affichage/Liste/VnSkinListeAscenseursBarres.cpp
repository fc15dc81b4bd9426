// The two bars of the list panel: the horizontal one (captions, added buttons, zoom buttons,
// scroll bar over the columns) and the vertical one (built-in buttons, grouping level buttons,
// added buttons, scroll bar over the rows), and the button class they share.
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Menus.h"

namespace
{
// Developer texts: shown only with the developer setting, never translated.
constexpr const char* HintVisuTableAff = "[DEBUG] Visualiser le contenu de la table d'affichage";
constexpr const char* HintExportDeveloppeur = "Export, tableur et statistiques";
constexpr const char* PrefixeDebug = "DEBUG - ";
constexpr const char* LibelleModeTableur = "Activer le mode \"Tableur et statistiques\"";
constexpr const char* LibelleCopierNiveauHint = "Copier les lignes affichées de niveau \"%s\"";
constexpr const char* LibelleCopierNiveau = "Copier les lignes affichées de niveau %d";
constexpr const char* LibelleCopierSansGroupements = "Copier les lignes sans les groupements";
constexpr const char* LibelleCopierAvecGroupements = "Copier toutes les lignes avec les groupements";

// The glyph of the level buttons, followed by the level number.
constexpr TypeCodeChar GlypheNiveau = 0xE95D;
// The no-grouping button shows the digit 0 of the icon font.
constexpr TypeCodeChar GlypheSansCumul = 48;
// A TColor holds its bytes as blue, green, red from high to low, so this value is pure red, not
// blue.
constexpr TColor CouleurGlypheDeveloppeur = TColor(0x0000FF);

// One built-in button as the bar makes it.
struct TDescriptionBouton
{
  TypeCodeChar Glyphe;
  TypeCodeChar GlypheEnfonce;  // 0: the normal glyph stays while down
  // BoutonInterne turns this into a button that stays down: it gets a group index of its own and
  // may come up again on a second click.
  bool Bascule;
  // Read back only for the two arrows, where the click hands it to ClicBoutonFleche: -1 for the up
  // arrow, 1 for the down arrow.
  intptr_t Tag;
};
// BoutonInterne indexes this table directly with the TypeBoutonInterne value, so the rows must
// stay in the order of that enumeration. A value added or moved there needs the same change here,
// or a button takes the glyph and the toggle flag of its neighbour.
constexpr TDescriptionBouton DescriptionsBoutons[NombreBoutonsInternes] = {
  {0xF002, 0, false, 0},  // bRecherche
  {0xF0AD, 0, false, 0},  // bCle
  {0xF040, 0, false, 0},  // bCrayon
  {0xF067, 0, false, 0},  // bPlus
  {0xF014, 0, false, 0},  // bPoubelle
  {0xE95D, 0xE96C, true, 0},  // bDeploiement
  {0xF188, 0, false, 0},  // bVisuTableAff
  {0xEA0F, 0, true, 0},  // bStat
  {0xE961, 0xF03A, true, 0},  // bCumulEnListe
  {0xE946, 0, false, 0},  // bExport
  {0xE908, 0, false, 0},  // bImport
  {0xF077, 0, false, -1},  // bFlecheHaut
  {0xF078, 0, false, 1},  // bFlecheBas
};

// The built-in buttons above the level buttons, then those below the added buttons.
constexpr TypeBoutonInterne BoutonsHaut[] = {bRecherche, bCle, bCrayon, bPlus, bPoubelle, bDeploiement, bStat, bCumulEnListe};
// The order here is the order on screen, from top to bottom. ControlesOrdonnes finds the built-in
// buttons only through this array and BoutonsHaut, so a button listed in neither is not placed and
// does not count towards the height or the visibility of the bar.
constexpr TypeBoutonInterne BoutonsBas[] = {bExport, bImport, bFlecheHaut, bFlecheBas, bVisuTableAff};
// The buttons frozen while the row search is open (the others keep working during it).
constexpr TypeBoutonInterne BoutonsAFiger[] = {bRecherche, bCle, bPlus, bDeploiement, bStat, bCumulEnListe, bFlecheHaut, bFlecheBas};

// The tag carries the level to copy, which ClicCopierNiveau reads back when the item is picked.
// The item belongs to AProprietaire but is in no menu until the caller adds or inserts it.
TMenuItem* NouvelElement(TComponent* AProprietaire, const std::string& ACaption, intptr_t AValeur)
{
  TMenuItem* LItem = Creer<TMenuItem>(AProprietaire);
  LItem->SetCaption(ACaption);
  LItem->SetTag(AValeur);
  return LItem;
}
}  // namespace

// ---- TVnAscenseurListe ---------------------------------------------------------------------------

TVnAscenseurListe::TVnAscenseurListe(TComponent* AOwner, TVnCustomSkinListe* AListe, TScrollBarKind AGenre)
    : TVnCustomSkinPanel(AOwner), FSkinListe(AListe), FGrille(AListe ? AListe->Grille() : nullptr)
{
  FScrollBar = Creer<TVnScrollBar>(this);
  FScrollBar->SetKind(AGenre);
  FScrollBar->SetParent(this);
  FScrollBar->OnBeforeChange = TScrollAcceptEvent(this, &TVnAscenseurListe::SurAvantChangement);
  FScrollBar->OnScroll = TScrollEvent(this, &TVnAscenseurListe::SurScroll);
  FScrollBar->OnBeginScroll = TNotifyEvent(this, &TVnAscenseurListe::SurDebutScroll);
  FScrollBar->OnEndScroll = TNotifyEvent(this, &TVnAscenseurListe::SurFinScroll);
  OnPostResize = TNotifyEvent(this, &TVnAscenseurListe::SurApresRedimensionnement);
  SetColor(CouleurFondGris());
}

TVnAscenseurListe::~TVnAscenseurListe() = default;

// Runs before the destructors, while the bar is still a whole component and its children can be
// freed in the usual way.
void TVnAscenseurListe::BeforeDestruction()
{
  // The added buttons belong to the list panel as components but to the bar as children: the
  // bar frees those still there; those freed first have already left the list.
  std::vector<TVnFlatBoutonImage*> LBoutons;
  // The member is emptied before the first Free, so that whatever runs while a button goes away
  // finds an empty list, and the loop walks a copy that nobody else can change.
  LBoutons.swap(FBoutons);
  for (TVnFlatBoutonImage* b : LBoutons) {
    b->RemoveFreeNotification(this);
    b->Free();
  }
  TVnCustomSkinPanel::BeforeDestruction();
}

void TVnAscenseurListe::SetParent(TWinControl* AParent)
{
  TVnCustomSkinPanel::SetParent(AParent);
  // The layout is skipped when the parent is taken away and while the bar is being destroyed, when
  // its children may already be gone.
  if (AParent && !EnDestruction())
    PositionnerControles();
}

// Keeps the pointers of the bar from dangling: a freed button leaves the list and a freed scroll
// bar becomes null, which is why the layouts test ScrollBar() before using it. Only the pointer is
// compared, so a component the bar does not know changes nothing.
void TVnAscenseurListe::Notification(TComponent* AComponent, TOperation AOperation)
{
  TVnCustomSkinPanel::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove)
    return;
  std::erase(FBoutons, AComponent);
  if (AComponent == FScrollBar)
    FScrollBar = nullptr;
}

void TVnAscenseurListe::InsererBouton(TVnFlatBoutonImage* ABouton, int32_t APosition)
{
  if (!ABouton)
    return;
  // A position outside the list means the end: with three buttons, both -1 and 7 insert at index
  // 3.
  if (APosition < 0 || APosition > static_cast<int32_t>(FBoutons.size()))
    APosition = static_cast<int32_t>(FBoutons.size());
  FBoutons.insert(FBoutons.begin() + APosition, ABouton);
  // The button has another owner than the bar, so the bar must ask to be told of its end;
  // Notification then takes it out of the list.
  ABouton->FreeNotification(this);
  PositionnerControles();
}

// Shared by both bars. The caller gives the first scrollable index, the current one, the count,
// the pixel limit of the view and the line thickness; the three callbacks reach the methods of the
// derived class, so that the same stepping works on column widths and on row heights. APosition is
// passed by reference, so the step can correct where the thumb ends.
void TVnAscenseurListe::Defiler(TScrollCode ACode, int& APosition, int32_t APremier, int32_t ACourant, int32_t ANombre, int32_t ALimite,
                                int32_t ALigne)
{
  const TPasDefilement LPas{ACode, APremier, ACourant, ANombre, ALimite, ALigne, FScrollBar->GetMax(), FScrollBar->GetPageSize()};
  DefilerParElements(
    LPas, APosition, [this](int32_t i) { return TailleElement(i); }, [this] { return TailleTotale(); },
    [this](int32_t i) { DefinirPremierVisible(i); });
}

// Both values are pixels. With a total of 1000 and a page of 300 the scroll bar is enabled over 0
// to 1000. With a page equal to the total there is nothing to scroll: it is disabled and its
// former parameters are left alone. The callers cap the page at the total, so equality is the
// "everything fits" case.
void TVnAscenseurListe::DefinirPlage(int32_t ATotal, int32_t APage)
{
  const bool LActif = APage < ATotal;
  FScrollBar->SetEnabled(LActif);
  if (LActif)
    FScrollBar->DefinirParametres(0, ATotal, FScrollBar->GetPosition(), APage);
}

// The overrides call this first, so the first visible cell is brought within limits before they
// measure the range and place the thumb from it.
void TVnAscenseurListe::MettreAJourPlage(const TListKltDrawInfo& AAxes)
{
  if (FGrille)
    FGrille->LimiterTopLeft(AAxes);
}

// The base class does not know whether it runs over columns or rows; each of the two bars computes
// its own position.
void TVnAscenseurListe::SynchroniserPosition() {}

// The children are laid out one pixel from the edges and one pixel apart, so this fill remains
// visible between them as the separating lines.
void TVnAscenseurListe::Paint()
{
  TVnCustomSkinPanel::Paint();
  Canvas().Brush().SetColor(CouleurSeparateur());
  Canvas().FillRect(GetClientRect());
}

void TVnAscenseurListe::SurScroll(TObject*, TScrollCode ACode, int& APosition) { SurDefilement(ACode, APosition); }

void TVnAscenseurListe::SurAvantChangement(TObject*, bool& AAccepter)
{
  // The cell being edited in place stays where it is.
  AAccepter = !(FGrille && FGrille->GetEditionEnCours());
}

void TVnAscenseurListe::SurDebutScroll(TObject*)
{
  if (FSkinListe && FSkinListe->OnDebutDefilement)
    FSkinListe->OnDebutDefilement(this);
}

void TVnAscenseurListe::SurFinScroll(TObject*)
{
  // The thumb is put on the start of the first visible column or row before the event, so the
  // handler finds the bar in its final position.
  SynchroniserPosition();
  if (FSkinListe && FSkinListe->OnFinDefilement)
    FSkinListe->OnFinDefilement(this);
}

void TVnAscenseurListe::SurApresRedimensionnement(TObject*) { PositionnerControles(); }

// ---- TVnSkinListeBoutonImage ---------------------------------------------------------------------

TVnSkinListeBoutonImage::TVnSkinListeBoutonImage(TVnCustomSkinListe* AListe, bool ARendreFocus)
    : TVnFlatBoutonImage(AListe), FSkinListe(AListe), FRendreFocus(ARendreFocus)
{
  SetDrawButtonFace(false);
  SetAutosize(false);
}

void TVnSkinListeBoutonImage::Click()
{
  // Read first: the click's handler may rebuild the buttons of the bar.
  TVnCustomSkinListe* LListe = FSkinListe;
  const bool LRendre = FRendreFocus;
  TVnFlatBoutonImage::Click();
  if (LRendre && LListe && LListe->Grille())
    (void)DonnerFocusSiPossible(LListe->Grille());
}

// ---- TVnLabelLibelleListe ------------------------------------------------------------------------

void TVnLabelLibelleListe::CMFontChanged(TMessage& AMessage) { TCustomLabel::CMFontChanged(AMessage); }

void TVnLabelLibelleListe::CMEnabledChanged(TMessage& AMessage) { TCustomLabel::CMEnabledChanged(AMessage); }

// ---- TVnAscenseurHListe --------------------------------------------------------------------------

TVnAscenseurHListe::TVnAscenseurHListe(TComponent* AOwner, TVnCustomSkinListe* AListe) : TVnAscenseurListe(AOwner, AListe, sbHorizontal)
{
  SetName("AscenseurH");
  SetCaption("");
  ScrollBar()->SetName("ScrollH");
  // The height must be set before the captions and the zoom buttons are made, since both take
  // their first size from GetHeight().
  if (AListe)
    SetHeight(AListe->HauteurAscenseurH());
  // The width given here is provisional, as PositionnerControles measures the caption at each
  // layout. The label must be opaque for its background colour to be painted.
  auto LCreerLabel = [this](const char* ANom, TColor AFond, TColor ATexte) {
    TVnLabel* l = Creer<TVnLabelLibelleListe>(this);
    l->SetName(ANom);
    l->SetParent(this);
    l->SetCaption("");
    l->SetAutoSize(false);
    l->SetAlignment(taCenter);
    l->SetLayout(tlCenter);
    l->SetWidth(GetHeight());
    l->SetTransparent(false);
    l->SetColor(AFond);
    TFont LPolice = l->GetFont();
    LPolice.SetColor(ATexte);
    l->SetFont(LPolice);
    return l;
  };
  FLabelExtraction = LCreerLabel("Extraction", PaletteGris[5], TColor(0x000000));
  FLabelSelection = LCreerLabel("Selection", clGray, TColor(0xFFFFFF));
  auto LCreerZoom = [this](const char* ANom, TypeCodeChar AGlyphe, void (TVnAscenseurHListe::*AClic)(TObject*)) {
    TVnFlatBoutonImage* b = Creer<TVnFlatBoutonImage>(this);
    b->SetName(ANom);
    b->SetParent(this);
    b->SetAutosize(false);
    b->SetDrawButtonFace(false);
    b->SetTabStop(false);
    b->AffecterGlyphe(AGlyphe, clNone);
    // A square that leaves one pixel above and below: a bar 20 pixels high gives 18 by 18. The
    // width chosen here lasts, because PositionnerControles reads it back and changes only the
    // place and the height.
    b->SetBounds(0, 1, std::max(0, GetHeight() - 2), std::max(0, GetHeight() - 2));
    b->OnClick = TNotifyEvent(this, AClic);
    b->SetHint(FormaterTexteHTML(VnSkinListe_RS_HintZoom.Texte(), 0));
    b->SetShowHint(true);
    return b;
  };
  FBoutonZoomPlus = LCreerZoom("ZoomPlus", 0xF00E, &TVnAscenseurHListe::SurZoomPlus);
  FBoutonZoomMoins = LCreerZoom("ZoomMoins", 0xF010, &TVnAscenseurHListe::SurZoomMoins);
}

TVnAscenseurHListe::~TVnAscenseurHListe() = default;

void TVnAscenseurHListe::SurZoomPlus(TObject*)
{
  if (Grille())
    Grille()->ChangerZoom(1);
}

void TVnAscenseurHListe::SurZoomMoins(TObject*)
{
  if (Grille())
    Grille()->ChangerZoom(-1);
}

// An index outside the grid, or no grid at all, measures 0 instead of failing, so the scrolling
// step may ask about a column past either end.
int32_t TVnAscenseurHListe::TailleElement(int32_t AIndex)
{
  TVarneListe* g = Grille();
  return g && AIndex >= 0 && AIndex < g->ColCount() ? g->GetColWidths(AIndex) : 0;
}

// Fixed columns do not scroll, so an index below FixedCols() is ignored, as is one past the last
// column; the grid then stays where it is.
void TVnAscenseurHListe::DefinirPremierVisible(int32_t AIndex)
{
  TVarneListe* g = Grille();
  if (g && AIndex >= g->FixedCols() && AIndex < g->ColCount())
    g->SetLeftCol(AIndex);
}

// Width of the scrollable columns in pixels. Three of them, 100, 0 and 50 wide with a line of 1,
// give 101 + 1 + 50 = 152. The result is 0 when the axes show no column beyond the fixed ones;
// MettreAJourPlage raises that to 1.
int32_t TVnAscenseurHListe::TailleTotaleAvecLigne(const TListKltDrawInfo& AAxes)
{
  TVarneListe* g = Grille();
  if (!g || AAxes.GetIndexCol(pcLeftCenter, vPartielle) < g->FixedCols())
    return 0;
  // A column of width 0 still counts its line; the last column has none after it.
  const int32_t LLigne = AAxes.EffectiveHorzLineWidth;
  int32_t LTotal = 0;
  for (int32_t c = g->FixedCols(); c < g->ColCount(); ++c)
    LTotal += g->GetColWidths(c) + (c < g->ColCount() - 1 ? LLigne : 0);
  return LTotal;
}

// Used by the scrolling step, which has no axes at hand; MettreAJourPlage already receives them
// and calls TailleTotaleAvecLigne directly, which saves computing them again.
int32_t TVnAscenseurHListe::TailleTotale()
{
  if (!Grille())
    return 0;
  TListKltDrawInfo LAxes;
  Grille()->CalculerAxes(LAxes);
  return TailleTotaleAvecLigne(LAxes);
}

// Width left for the scrollable columns, taken from the list panel and not from the bar. In a list
// 800 wide with 100 pixels of fixed columns, a visible vertical bar of 20 leaves 800 - 21 - 100 =
// 679, and a hidden one leaves 800 - 2 - 100 = 698. Only without a list is the bar's own width
// used.
int32_t TVnAscenseurHListe::LargeurPage(const TListKltDrawInfo& AAxes)
{
  TVnCustomSkinListe* LListe = SkinListe();
  if (!LListe)
    return std::max(0, GetWidth() - AAxes.FixedBoundaryX);
  int32_t LLargeur = LListe->GetWidth();
  TVnAscenseurVListe* v = LListe->AscenseurV();
  LLargeur -= v && v->GetVisible() ? v->GetWidth() + 1 : 2;
  // The row headers of the spreadsheet mode stand left of the grid.
  if (LListe->EstModeTableur() && Grille())
    LLargeur -= Grille()->GetLeft();
  return std::max(0, LLargeur - AAxes.FixedBoundaryX);
}

void TVnAscenseurHListe::MettreAJourPlage(const TListKltDrawInfo& AAxes)
{
  TVnAscenseurListe::MettreAJourPlage(AAxes);
  // At least 1 for the total and for the page: a grid without scrollable columns gives the pair 1
  // and 1, which DefinirPlage treats as nothing to scroll.
  const int32_t LTotal = std::max(1, TailleTotaleAvecLigne(AAxes));
  DefinirPlage(LTotal, std::max(1, std::min(LTotal, LargeurPage(AAxes))));
  // The grid may have moved by the keyboard or the wheel: the thumb follows it.
  SynchroniserPosition();
}

// The axes are computed afresh at each step, because the previous step may have moved the first
// visible column and with it the limits.
void TVnAscenseurHListe::SurDefilement(TScrollCode ACode, int& APosition)
{
  TVarneListe* g = Grille();
  if (!g)
    return;
  TListKltDrawInfo LAxes;
  g->CalculerAxes(LAxes);
  Defiler(ACode, APosition, g->FixedCols(), g->LeftCol(), g->ColCount(), LAxes.ListBoundaryX, LAxes.EffectiveHorzLineWidth);
}

// The inverse of scrolling: the thumb's position is the width of the columns already passed on the
// left. With one fixed column, LeftCol() at 3 and columns 1 and 2 of 100 and 80 pixels with a line
// of 1, it is 101 + 81 = 182. It must count the lines as TailleTotaleAvecLigne does, or the thumb
// would drift away from the columns.
void TVnAscenseurHListe::SynchroniserPosition()
{
  TVarneListe* g = Grille();
  if (!g || !ScrollBar() || g->ColCount() == 1)
    return;
  TListKltDrawInfo LAxes;
  g->CalculerAxes(LAxes);
  if (LAxes.GetIndexCol(pcLeftCenter, vPartielle) < g->FixedCols())
    return;
  int32_t LPosition = 0;
  for (int32_t c = g->FixedCols(); c < g->LeftCol(); ++c)
    LPosition += g->GetColWidths(c) + LAxes.EffectiveHorzLineWidth;
  ScrollBar()->SetPositionSansEvenement(LPosition);
}

// Lays the children out from left to right: captions, added buttons, zoom buttons, and the scroll
// bar in what remains. x is the next free pixel throughout, so the blocks below depend on their
// order.
void TVnAscenseurHListe::PositionnerControles()
{
  TVnScrollBar* LBarre = ScrollBar();
  const int32_t H = GetHeight();
  const int32_t L = GetWidth();
  int32_t x = 1;
  // The captions are as wide as their text plus 10 pixels, whatever their Autosize says.
  for (TVnLabel* l : {FLabelSelection, FLabelExtraction}) {
    if (!l || !l->GetVisible())
      continue;
    const int32_t w = l->Canvas().TextWidth(l->GetCaption()) + 10;
    l->SetBounds(x, 1, w, H - 2);
    x += w;
  }
  // The room the buttons and the scroll bar need; the captions give way to it. The scroll bar's
  // share is counted with the height it gets here, so that a layout gives the same result twice.
  int32_t LReserve = 0;
  for (TVnFlatBoutonImage* b : Boutons())
    LReserve += b->GetWidth() + 1;
  const bool LAvecBarre = LBarre && LBarre->GetVisible();
  // An enabled scroll bar is promised four times its height and a disabled one three times: in a
  // bar 20 pixels high, 72 or 54 pixels.
  if (LAvecBarre)
    LReserve += (LBarre->GetEnabled() ? 4 : 3) * (H - 2);
  // The buttons then start over the end of the captions. With a bar of 400, captions ending at 350
  // and a need of 100, x goes back to 300.
  if (LReserve > L - x)
    x = L - LReserve;
  for (TVnFlatBoutonImage* b : Boutons()) {
    b->SetBounds(x, 1, H - 2, H - 2);
    x += b->GetWidth() + 1;
  }
  int32_t W;
  if (LAvecBarre) {
    // The scroll bar begins no further left than FDebutMinimumScrollBar, even when the captions
    // and buttons end earlier.
    x = std::max(FDebutMinimumScrollBar, x);
    W = L - x - (FMargeDroite ? 1 : 0);
  } else
    W = L - x;
  // The zoom buttons go before the scroll bar is squeezed.
  if (FBoutonZoomMoins && FBoutonZoomPlus) {
    TVarneListe* g = Grille();
    // Both zoom buttons are shown or neither. With 200 pixels left and a reserve of 72, two
    // buttons of 18 fit since 36 is less than 128; with 100 left they do not, since only 28
    // remain.
    if (g && g->ZoomAutorise() && FBoutonZoomMoins->GetWidth() + FBoutonZoomPlus->GetWidth() < W - LReserve) {
      const int32_t LDebut = x + 1;
      FBoutonZoomMoins->SetBounds(x + 1, 1, FBoutonZoomMoins->GetWidth(), H - 2);
      x += FBoutonZoomMoins->GetWidth() + 2;
      FBoutonZoomPlus->SetBounds(x, 1, FBoutonZoomPlus->GetWidth(), H - 2);
      x += FBoutonZoomPlus->GetWidth() + 1;
      FBoutonZoomMoins->SetVisible(true);
      FBoutonZoomPlus->SetVisible(true);
      W -= FBoutonZoomPlus->GetLeft() + FBoutonZoomPlus->GetWidth() - LDebut;
    } else {
      FBoutonZoomMoins->SetVisible(false);
      FBoutonZoomPlus->SetVisible(false);
    }
  }
  if (LAvecBarre)
    LBarre->SetBounds(x, 1, std::max(0, W), H - 2);
  // Paint draws the gaps between the children, so they must be redrawn whenever a child has moved.
  Invalidate();
}

void TVnAscenseurHListe::Paint()
{
  TVnAscenseurListe::Paint();
  TVnScrollBar* LBarre = ScrollBar();
  if (!LBarre || !LBarre->GetVisible())
    return;
  // Between the last child and the scroll bar, the bar shows a light grey instead of the line
  // colour.
  int32_t LDroite = 0;
  // The right edge is searched among all visible children and not taken from the last one, as the
  // captions, the added buttons and the zoom buttons can each be absent.
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (c != LBarre && c->GetVisible())
      LDroite = std::max(LDroite, c->GetLeft() + c->GetWidth());
  }
  Canvas().Brush().SetColor(PaletteGris[3]);
  // Starts one pixel after the last child and stops one pixel short of the bottom, which leaves
  // the separator colour of the base Paint showing as a border.
  Canvas().FillRect(Rect(LDroite + 1, 1, LBarre->GetLeft(), GetHeight() - 1));
}

// Decides whether the whole bar is shown. The scroll bar or one of the two captions is enough;
// zoom buttons and added buttons do not keep the bar visible by themselves.
void TVnAscenseurHListe::MettreAJourVisibilite()
{
  TVnCustomSkinListe* LListe = SkinListe();
  // While the list asks for a delay nothing is touched, not even the layout; the method has to be
  // called again once the delay is over.
  if (LListe && LListe->DiffererVisibiliteAscenseurs())
    return;
  // This only says whether zooming is allowed. PositionnerControles, called below, decides again
  // and may still hide the buttons for want of room.
  const bool LZoom = Grille() && Grille()->ZoomAutorise();
  if (FBoutonZoomPlus)
    FBoutonZoomPlus->SetVisible(LZoom);
  if (FBoutonZoomMoins)
    FBoutonZoomMoins->SetVisible(LZoom);
  const bool LVisible = (ScrollBar() && ScrollBar()->GetVisible()) || (FLabelExtraction && FLabelExtraction->GetVisible()) ||
    (FLabelSelection && FLabelSelection->GetVisible());
  PositionnerControles();
  // The list is rearranged only when the visibility really changes, so calling this repeatedly in
  // the same state costs no more than a layout of the bar.
  if (LVisible != GetVisible()) {
    SetVisible(LVisible);
    if (LListe)
      LListe->Reorganiser();
  }
}

// ---- TVnAscenseurVListe --------------------------------------------------------------------------

TVnAscenseurVListe::TVnAscenseurVListe(TComponent* AOwner, TVnCustomSkinListe* AListe) : TVnAscenseurListe(AOwner, AListe, sbVertical)
{
  SetName("AscenseurV");
  SetCaption("");
  // The buttons are squares measured from the width of the bar, which is why it is set before any
  // of them is made.
  if (AListe)
    SetWidth(AListe->LargeurAscenseurV());
  ScrollBar()->SetName("ScrollV");
}

TVnAscenseurVListe::~TVnAscenseurVListe() = default;

void TVnAscenseurVListe::Notification(TComponent* AComponent, TOperation AOperation)
{
  TVnAscenseurListe::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove)
    return;
  // The built-in and level buttons belong to the list panel, which may free them first.
  for (auto& b : FBoutonsInternes)
    if (b == AComponent)
      b = nullptr;
  for (auto& b : FBoutonsNiveaux)
    if (b == AComponent)
      b = nullptr;
  // RestaurerBoutons writes through the saved pointers, so a button freed during the search must
  // leave the backup too.
  if (FSauvegardeBoutons)
    std::erase_if(*FSauvegardeBoutons, [&](const TBackupBouton& s) { return s.Flat == AComponent; });
  // The menu items are watched since PreparerMenuExport asked for their notification; ClicExport
  // tests them for null before use.
  if (AComponent == FItemCopierCSV)
    FItemCopierCSV = nullptr;
  if (AComponent == FItemCopierSelectionCSV)
    FItemCopierSelectionCSV = nullptr;
  if (AComponent == FItemModeTableur)
    FItemModeTableur = nullptr;
}

// Makes the button the first time it is asked for and returns the same one afterwards. A new
// button is hidden and not yet laid out: the caller shows it, then has the bar update its
// visibility and layout.
TVnSkinListeBoutonImage* TVnAscenseurVListe::BoutonInterne(TypeBoutonInterne AQuel)
{
  TVnSkinListeBoutonImage*& LSlot = FBoutonsInternes[static_cast<size_t>(AQuel)];
  if (LSlot)
    return LSlot;
  const TDescriptionBouton& d = DescriptionsBoutons[AQuel];
  // The search button alone does not give the focus back to the grid after its click, since that
  // click opens the row search.
  TVnSkinListeBoutonImage* b = Creer<TVnSkinListeBoutonImage>(SkinListe(), AQuel != bRecherche);
  // The slot must be filled before the switch below: for bExport, PreparerMenuExport calls
  // BoutonInterne again and has to find this button there, or the two would call each other
  // without end.
  LSlot = b;
  b->FreeNotification(this);
  const TypeGlyvoFontRatio LRatio = AQuel == bDeploiement ? rMoyen : rNormal;
  const TColor LCouleur = AQuel == bVisuTableAff ? CouleurGlypheDeveloppeur : clNone;
  b->AffecterInfoChars(TypeInfoChar::CreateBasic(d.Glyphe, LCouleur, efsNormal, LRatio),
                       d.GlypheEnfonce ? TypeInfoChar::CreateBasic(d.GlypheEnfonce, clNone, efsNormal, LRatio) : TypeInfoChar::Empty());
  b->SetName("_" + TypeInfo<TypeBoutonInterne>()->NomValeur(AQuel));
  b->SetParent(this);
  b->SetShowHint(true);
  b->SetTabStop(false);
  b->SetVisible(false);
  b->SetDrawButtonFace(false);
  if (d.Bascule) {
    b->SetAllowAllUp(true);
    // Buttons of one group release each other, so each toggle gets a group of its own, numbered by
    // its enumeration value; SetAllowAllUp lets the only member of that group come up again.
    b->SetGroupIndex(static_cast<int>(AQuel));
  }
  b->SetTag(d.Tag);
  if (AQuel == bDeploiement)
    b->SetGlyvoFontRatio(rMoyen);
  b->OnClick = TNotifyEvent(this, &TVnAscenseurVListe::ClicBoutonInterne);
  switch (AQuel) {
    case bRecherche: b->SetHint(VnSkinListe_RS_HintRechercher.Texte()); break;
    case bCle: b->SetHint(VnSkinListe_RS_HintBoutonClef.Texte()); break;
    case bDeploiement: b->SetHint(VnSkinListe_RS_HintBoutonDeploiement.Texte()); break;
    case bVisuTableAff: b->SetHint(HintVisuTableAff); break;
    case bCumulEnListe:
      // This toggle has two hints, one for each state, as a click does the opposite of the
      // previous one.
      b->HintNonEnfonce = VnSkinListe_RS_HintBoutonFamillesUp.Texte();
      b->HintEnfonce = VnSkinListe_RS_HintBoutonFamillesDown.Texte();
      break;
    // Replaces the click handler set above by ClicExport, so it must stay after that assignment.
    case bExport: PreparerMenuExport(); break;
    case bImport: b->SetHint(VnSkinListe_RS_HintCollerListe.Texte()); break;
    case bFlecheHaut: b->SetHint(VnSkinListe_RS_HintFlecheHaut.Texte()); break;
    case bFlecheBas: b->SetHint(VnSkinListe_RS_HintFlecheBas.Texte()); break;
    default: break;
  }
  return b;
}

// Null has two meanings here: a slot outside the range, or a slot whose button has not been made.
TVnSkinListeBoutonImage* TVnAscenseurVListe::BoutonNiveau(int32_t AEmplacement) const
{
  if (AEmplacement < 0 || AEmplacement >= NombreEmplacementsNiveaux)
    return nullptr;
  return FBoutonsNiveaux[static_cast<size_t>(AEmplacement)];
}

// One handler for the built-in buttons except the export one, which has its own. The sender is
// compared with the slots; a button that was never made is a null slot and matches no real sender.
void TVnAscenseurVListe::ClicBoutonInterne(TObject* ASender)
{
  TVnCustomSkinListe* LListe = SkinListe();
  TVarneListe* g = Grille();
  if (!LListe || !g)
    return;
  // The event receives the list as its sender, not the button, and a button without a handler does
  // nothing.
  auto LSignaler = [&](const TNotifyEvent& AEvenement) {
    if (AEvenement)
      AEvenement(LListe);
  };
  // A handler set by the screen takes the place of the built-in deletion; the key button below
  // follows the same rule.
  if (ASender == FBoutonsInternes[bPoubelle]) {
    if (LListe->OnBoutonPoubelleClick)
      LListe->OnBoutonPoubelleClick(LListe);
    else
      g->DemanderSuppressionSelection();
  } else if (ASender == FBoutonsInternes[bDeploiement]) {
    // Through the grid, which follows the new rows and keeps the selection on its records.
    g->DeployerTout(FBoutonsInternes[bDeploiement]->EstEnfonce());
    // Here the event comes in addition to the built-in action, and after it, so the handler finds
    // the rows already opened or closed.
    LSignaler(LListe->OnBoutonDeploiementClick);
  } else if (ASender == FBoutonsInternes[bFlecheHaut] || ASender == FBoutonsInternes[bFlecheBas])
    LListe->ClicBoutonFleche(static_cast<TComponent*>(ASender)->GetTag());
  else if (ASender == FBoutonsInternes[bCle]) {
    // The columns are customised on the list, not on the sheet.
    if (LListe->EstModeTableur()) {
      LListe->FermerStatistiques();
      LListe->DesactiverModeTableur();
    }
    if (LListe->OnBoutonCleClick)
      LListe->OnBoutonCleClick(LListe);
    else
      LListe->ChoisirColonnesBoutonCle();
  } else if (ASender == FBoutonsInternes[bRecherche])
    LListe->OuvrirRecherche();
  else if (ASender == FBoutonsInternes[bVisuTableAff])
    LListe->OuvrirVisuTableAff();
  else if (ASender == FBoutonsInternes[bCrayon])
    LSignaler(LListe->OnBoutonCrayonClick);
  else if (ASender == FBoutonsInternes[bPlus])
    LSignaler(LListe->OnBoutonPlusClick);
  else if (ASender == FBoutonsInternes[bStat])
    LSignaler(LListe->OnBoutonStatClick);
  else if (ASender == FBoutonsInternes[bCumulEnListe])
    LSignaler(LListe->OnBoutonFamillesClick);
  else if (ASender == FBoutonsInternes[bImport])
    LSignaler(LListe->OnBoutonImportClick);
}

// The one place that fixes the order of the vertical bar. The layout, the height and the
// visibility all start from this list, so a control added here is taken into account by the three
// of them.
std::vector<TControl*> TVnAscenseurVListe::ControlesOrdonnes() const
{
  std::vector<TControl*> LControles;
  auto LAjouter = [&](TControl* c) {
    if (c && c->GetVisible())
      LControles.push_back(c);
  };
  for (TypeBoutonInterne b : BoutonsHaut)
    LAjouter(FBoutonsInternes[b]);
  // The no-grouping button first, then level 1 down to the deepest level (slot 0).
  for (int32_t i = NombreEmplacementsNiveaux - 1; i >= 0; --i)
    LAjouter(FBoutonsNiveaux[static_cast<size_t>(i)]);
  for (TVnFlatBoutonImage* b : Boutons())
    LAjouter(b);
  for (TypeBoutonInterne b : BoutonsBas)
    LAjouter(FBoutonsInternes[b]);
  return LControles;
}

// Each button takes a square plus one pixel of line: a bar 22 wide has squares of 20, and three
// visible buttons need 63 pixels. PositionnerControles lays out with the same step, and the two
// must change together.
int32_t TVnAscenseurVListe::HauteurBoutons() const
{
  const int32_t S = std::max(0, GetWidth() - 2);
  return static_cast<int32_t>(ControlesOrdonnes().size()) * (S + 1);
}

void TVnAscenseurVListe::PositionnerControles()
{
  int32_t LHaut = 1;
  const int32_t S = std::max(0, GetWidth() - 2);
  int LOrdre = 0;
  // Set before the loop as well, so that a bar without buttons gives 1 and not the value of the
  // previous layout.
  FPositionCourante = LHaut;
  for (TControl* c : ControlesOrdonnes()) {
    c->SetBounds(1, LHaut, S, S);
    // The tab order follows the order on screen, with the scroll bar last; only windowed controls
    // have one.
    if (auto* w = dynamic_cast<TWinControl*>(c))
      w->SetTabOrder(LOrdre++);
    LHaut += S + 1;
    FPositionCourante = LHaut;
  }
  if (TVnScrollBar* LBarre = ScrollBar(); LBarre && LBarre->GetVisible()) {
    // The scroll bar takes the rest of the height less one pixel. In a bar of 22 by 300 with three
    // buttons it starts at 64 and is 235 high; when the buttons fill the bar its height stops at
    // 0.
    LBarre->SetBounds(1, LHaut, S, std::max(0, GetHeight() - LHaut - 1));
    LBarre->SetTabOrder(LOrdre);
  }
  Invalidate();
}

void TVnAscenseurVListe::MettreAJourVisibilite()
{
  TVnCustomSkinListe* LListe = SkinListe();
  if (LListe && LListe->DiffererVisibiliteAscenseurs())
    return;
  // Unlike in the horizontal bar, a single visible button is enough to keep this one on screen.
  const bool LVisible = !ControlesOrdonnes().empty() || (ScrollBar() && ScrollBar()->GetVisible());
  PositionnerControles();
  if (LVisible != GetVisible()) {
    SetVisible(LVisible);
    if (LListe)
      LListe->Reorganiser();
  }
}

int32_t TVnAscenseurVListe::TailleElement(int32_t AIndex)
{
  TVarneListe* g = Grille();
  if (!g || AIndex < 0 || AIndex >= g->RowCount())
    return 0;
  // Data rows are measured by the same method as in the total and in the thumb position. The three
  // must agree, or a step would not land on the start of a row.
  return AIndex < g->FixedRows() ? g->GetRowHeights(AIndex) : g->HauteurLigneDonnees(AIndex);
}

void TVnAscenseurVListe::DefinirPremierVisible(int32_t AIndex)
{
  TVarneListe* g = Grille();
  if (g && AIndex >= g->FixedRows() && AIndex < g->RowCount())
    g->SetTopRow(AIndex);
}

// Height of the scrollable rows. Rows of 20, 0 and 20 with a line of 1 give 21 + 0 + 20 = 41; the
// row of height 0 adds no line, whereas a column of width 0 does.
int32_t TVnAscenseurVListe::TailleTotaleAvecLigne(int32_t ALigne)
{
  TVarneListe* g = Grille();
  if (!g)
    return 0;
  // Rows hidden by the row search count neither their height nor their line.
  int32_t LTotal = 0;
  const int32_t LDerniere = g->RowCount() - 1;
  // A long list is walked whole at each layout: the data rows' inline height.
  for (int32_t r = g->FixedRows(); r <= LDerniere; ++r)
    if (const int32_t h = g->HauteurLigneDonnees(r); h > 0)
      LTotal += h + (r < LDerniere ? ALigne : 0);
  return LTotal;
}

int32_t TVnAscenseurVListe::TailleTotale()
{
  if (!Grille())
    return 0;
  TListKltDrawInfo LAxes;
  Grille()->CalculerAxes(LAxes);
  return TailleTotaleAvecLigne(LAxes.EffectiveVertLineWidth);
}

// The scrolling area is what remains between the fixed rows above and below: 500 pixels with 30
// fixed at the top and 20 at the bottom leave 450. It never goes below 0, and the caller then
// raises the page to 1.
int32_t TVnAscenseurVListe::HauteurPage(const TListKltDrawInfo& AAxes)
{
  return std::max(0, AAxes.ListHeight - AAxes.FixedBoundaryY - AAxes.FSumFixedBottom);
}

void TVnAscenseurVListe::MettreAJourPlage(const TListKltDrawInfo& AAxes)
{
  TVnAscenseurListe::MettreAJourPlage(AAxes);
  const int32_t LTotal = std::max(1, TailleTotaleAvecLigne(AAxes.EffectiveVertLineWidth));
  DefinirPlage(LTotal, std::max(1, std::min(LTotal, HauteurPage(AAxes))));
  SynchroniserPosition();
}

// Ten rows of 20 with a line of 1 end at 209, while the step counts 210 for them; the correction
// below closes that gap. It applies only without fixed rows at the bottom and when the last row is
// shown whole.
void TVnAscenseurVListe::SurDefilement(TScrollCode ACode, int& APosition)
{
  TVarneListe* g = Grille();
  if (!g)
    return;
  TListKltDrawInfo LAxes;
  g->CalculerAxes(LAxes);
  // The grid ends its rows without a line after the last one, which the step counts: a list
  // shown to its last row gets that line back, so that it never scrolls when everything fits.
  int32_t LLimite = LAxes.ListBoundaryY;
  if (LAxes.FSumFixedBottom == 0 && LAxes.GetIndexRow(plTopFixedCenter, vComplete) == g->RowCount() - 1)
    LLimite += LAxes.EffectiveVertLineWidth;
  Defiler(ACode, APosition, g->FixedRows(), g->TopRow(), g->RowCount(), LLimite, LAxes.EffectiveVertLineWidth);
}

// Adds up the rows above the first visible one, leaving out the hidden ones with their line as the
// total does, so that position and range stay on the same scale.
void TVnAscenseurVListe::SynchroniserPosition()
{
  TVarneListe* g = Grille();
  if (!g || !ScrollBar())
    return;
  TListKltDrawInfo LAxes;
  g->CalculerAxes(LAxes);
  int32_t LPosition = 0;
  for (int32_t r = g->FixedRows(); r < g->TopRow(); ++r)
    if (const int32_t h = g->HauteurLigneDonnees(r); h > 0)
      LPosition += h + LAxes.EffectiveVertLineWidth;
  ScrollBar()->SetPositionSansEvenement(LPosition);
}

// ---- Level buttons -------------------------------------------------------------------------------

std::string TVnAscenseurVListe::HintNiveau(int32_t AIndex)
{
  // Index 0 is level 1. The table keeps pointers to the resources and the text is read at each
  // call, not once when the table is built.
  static const TChaineRessource* const Hints[NombreEmplacementsNiveaux] = {
    &VnSkinListe_RS_HintCumulNiveau0, &VnSkinListe_RS_HintCumulNiveau1, &VnSkinListe_RS_HintCumulNiveau2, &VnSkinListe_RS_HintCumulNiveau3,
    &VnSkinListe_RS_HintCumulNiveau4, &VnSkinListe_RS_HintCumulNiveau5, &VnSkinListe_RS_HintCumulNiveau6, &VnSkinListe_RS_HintCumulNiveau7,
    &VnSkinListe_RS_HintCumulNiveau8, &VnSkinListe_RS_HintCumulNiveau9};
  if (AIndex < 0 || AIndex >= NombreEmplacementsNiveaux)
    return {};
  return Hints[AIndex]->Texte();
}

// The slot is the place in the array and the level is what the user reads; they run in opposite
// directions, and the slot goes into the tag for ClicNiveau to convert back. For the no-grouping
// slot the level argument is ignored.
TVnSkinListeBoutonImage* TVnAscenseurVListe::CreerBoutonNiveau(int32_t AEmplacement, int32_t ANiveau)
{
  TVnSkinListeBoutonImage* b = Creer<TVnSkinListeBoutonImage>(SkinListe(), true);
  FBoutonsNiveaux[static_cast<size_t>(AEmplacement)] = b;
  b->FreeNotification(this);
  if (AEmplacement == EmplacementSansCumul) {
    b->AffecterGlyphe(GlypheSansCumul, clNone);
    b->SetName("_SansCumul");
  } else {
    std::string LFace;
    AjouterCaractereUtf8(LFace, GlypheNiveau);
    LFace += std::to_string(ANiveau);
    b->AffecterGlypheTexte(LFace);
    // A component name cannot begin with a digit, hence the underscore: level 3 is named _3Cumul.
    b->SetName("_" + std::to_string(ANiveau) + "Cumul");
    b->SetHint(HintNiveau(ANiveau - 1));
  }
  b->SetTag(AEmplacement);
  b->SetParent(this);
  b->SetShowHint(true);
  b->SetTabStop(false);
  b->OnClick = TNotifyEvent(this, &TVnAscenseurVListe::ClicNiveau);
  return b;
}

// Frees one button and leaves its slot ready for a new one; an empty slot is accepted.
void TVnAscenseurVListe::LibererBoutonNiveau(int32_t AEmplacement)
{
  TVnSkinListeBoutonImage* b = FBoutonsNiveaux[static_cast<size_t>(AEmplacement)];
  if (!b)
    return;
  FBoutonsNiveaux[static_cast<size_t>(AEmplacement)] = nullptr;
  // After this the bar is no longer told of the button's end, so the slot and the backup, which
  // Notification would otherwise clear, are cleared by hand here.
  b->RemoveFreeNotification(this);
  if (FSauvegardeBoutons)
    std::erase_if(*FSauvegardeBoutons, [&](const TBackupBouton& s) { return s.Flat == b; });
  b->Free();
}

void TVnAscenseurVListe::CreerBoutonsNiveaux()
{
  // The old buttons go first because the new ones take the same names under the same owner. The
  // loop covers the no-grouping slot too, so that button must be asked for again through
  // AfficherBoutonSansCumul.
  for (int32_t i = 0; i < NombreEmplacementsNiveaux; ++i)
    LibererBoutonNiveau(i);
  // Slot 9 is the no-grouping button's: nine levels at most.
  const int32_t n = Grille() ? std::clamp(Grille()->GetNombreNiveaux(), 0, NombreEmplacementsNiveaux - 1) : 0;
  // With three levels, slots 0, 1 and 2 get levels 3, 2 and 1. ControlesOrdonnes walks the slots
  // backwards, so the screen shows 1, 2, 3 from top to bottom.
  for (int32_t i = 0; i < n; ++i)
    CreerBoutonNiveau(i, n - i)->SetVisible(true);
  MettreAJourVisibilite();
}

void TVnAscenseurVListe::ClicNiveau(TObject* ASender)
{
  TVnCustomSkinListe* LListe = SkinListe();
  if (!LListe || !Grille())
    return;
  const intptr_t LTag = static_cast<TComponent*>(ASender)->GetTag();
  // Undoes the numbering of CreerBoutonsNiveaux: with three levels, tag 0 gives level 3 and tag 2
  // gives level 1. The no-grouping button gives 0. The level is stored before the event, so a
  // handler can read it from the list.
  LListe->SetNiveauCourant(LTag == EmplacementSansCumul ? 0 : Grille()->GetNombreNiveaux() - static_cast<int32_t>(LTag));
  if (LListe->OnBoutonNiveauClick)
    LListe->OnBoutonNiveauClick(LListe);
  else
    (void)Grille()->DeployerNiveau(LListe->GetNiveauCourant());
}

// A grid without grouping levels ignores the request to show the button but still accepts the one
// to hide it. The button is made when first shown; hiding it keeps it for the next time.
void TVnAscenseurVListe::AfficherBoutonSansCumul(bool AAfficher)
{
  const int32_t n = Grille() ? Grille()->GetNombreNiveaux() : 0;
  if (n == 0 && AAfficher)
    return;
  if (TVnSkinListeBoutonImage* b = FBoutonsNiveaux[EmplacementSansCumul])
    b->SetVisible(AAfficher);
  else if (AAfficher)
    CreerBoutonNiveau(EmplacementSansCumul, 0)->SetVisible(true);
  MettreAJourVisibilite();
}

bool TVnAscenseurVListe::AvecBoutonSansCumul() const
{
  const TVnSkinListeBoutonImage* b = FBoutonsNiveaux[EmplacementSansCumul];
  return b && b->GetVisible();
}

// ---- Freezing during the row search --------------------------------------------------------------

void TVnAscenseurVListe::SauverEtDesactiverBoutons()
{
  // An existing backup is kept and completed, so a second freeze also catches the buttons that
  // were made since the first.
  if (!FSauvegardeBoutons)
    FSauvegardeBoutons = std::make_unique<std::vector<TBackupBouton>>();
  auto LSauver = [&](TVnFlatBoutonImage* b) {
    if (!b)
      return;
    // Frozen twice, a button keeps the state it had before the first freeze.
    for (const TBackupBouton& s : *FSauvegardeBoutons)
      if (s.Flat == b)
        return;
    FSauvegardeBoutons->push_back({b, b->GetEnabled(), b->EstEnfonce()});
    b->SetEnabled(false);
  };
  for (TypeBoutonInterne q : BoutonsAFiger)
    LSauver(FBoutonsInternes[q]);
  for (TVnFlatBoutonImage* b : Boutons())
    LSauver(b);
  for (TVnSkinListeBoutonImage* b : FBoutonsNiveaux)
    LSauver(b);
}

void TVnAscenseurVListe::RestaurerBoutons()
{
  if (!FSauvegardeBoutons)
    return;
  // The backup is taken out of the member first: a second restore then does nothing, and the next
  // freeze starts from an empty backup instead of stale states.
  std::unique_ptr<std::vector<TBackupBouton>> LSauvegarde = std::move(FSauvegardeBoutons);
  for (const TBackupBouton& s : *LSauvegarde) {
    s.Flat->SetEnabled(s.Enabled);
    s.Flat->SetEnfonceSansClic(s.Down);
  }
}

// ---- Export menu ---------------------------------------------------------------------------------

void TVnAscenseurVListe::PreparerMenuExport()
{
  // Can be called again to rebuild the menu: the button and its popup menu are reused, and only
  // the items are made anew.
  TVnSkinListeBoutonImage* b = BoutonInterne(bExport);
  b->OnClick = TNotifyEvent(this, &TVnAscenseurVListe::ClicExport);
  b->SetHint(EspionStructureVarne() ? std::string(HintExportDeveloppeur) : VnSkinListe_RS_ExportCSV.Texte());
  TVnPopupMenu* LMenu = b->MenuDeroulant();
  if (!LMenu) {
    LMenu = Creer<TVnPopupMenu>(this);
    b->AffecterMenuDeroulant(LMenu);
  }
  // Clearing the menu does away with the items, so the three pointers are dropped beforehand.
  FItemCopierCSV = nullptr;
  FItemCopierSelectionCSV = nullptr;
  FItemModeTableur = nullptr;
  LMenu->Items()->Clear();
  // The copies and the spreadsheet mode are handed to the list's services as they come.
  FItemCopierCSV = LMenu->AjouterElement(VnSkinListe_RS_ExportCSV.Texte(), {});
  FItemCopierCSV->SetShortCut(static_cast<uint16_t>(scCtrl | scShift | 'C'));
  FItemCopierCSV->FreeNotification(this);
  FItemCopierCSV->OnClick = TNotifyEvent(this, &TVnAscenseurVListe::ClicCopierCSV);
  FItemCopierSelectionCSV = LMenu->AjouterElement(VnSkinListe_RS_ExportSelCSV.Texte(), {});
  FItemCopierSelectionCSV->SetShortCut(static_cast<uint16_t>(scCtrl | 'C'));
  FItemCopierSelectionCSV->FreeNotification(this);
  FItemCopierSelectionCSV->OnClick = TNotifyEvent(this, &TVnAscenseurVListe::ClicCopierSelectionCSV);
  if (EspionStructureVarne()) {
    FItemModeTableur = LMenu->AjouterElement(std::string(PrefixeDebug) + LibelleModeTableur, {});
    // The item exists for developers only, and stays hidden when no factory for the component
    // services has been set.
    FItemModeTableur->SetVisible(static_cast<bool>(InstanciateursServicesComposants()));
    FItemModeTableur->FreeNotification(this);
    FItemModeTableur->OnClick = TNotifyEvent(this, &TVnAscenseurVListe::ClicModeTableur);
  }
}

// Refreshes the menu at each click on the export button: the selection copy is enabled or not, and
// the copies by level are rebuilt from the rows shown at that moment.
void TVnAscenseurVListe::ClicExport(TObject*)
{
  TVarneListe* g = Grille();
  // A screen that handles the copy itself keeps the menu as it made it.
  if (!g || !FItemCopierCSV || (SkinListe() && SkinListe()->OnBoutonCSVClick))
    return;
  // Drops the entries of the previous click. If the method then returns early, the item has no
  // submenu and ClicCopierCSV copies the whole list directly.
  FItemCopierCSV->Clear();
  if (g->ColCount() > 0 && FItemCopierSelectionCSV)
    FItemCopierSelectionCSV->SetEnabled(g->Selection().Count() > 0);
  if (!EspionStructureVarne() || g->ColCount() == 0)
    return;
  // The levels the first shown column's cells reach.
  int32_t LMin = 0, LMax = 0;
  // The first cell read sets both bounds. Starting from 0 instead would make LMin 0 even for a
  // list whose lowest level is 1.
  bool LPremier = true;
  for (int32_t r = g->FixedRows(); r < g->RowCount(); ++r) {
    TypeInfosCell LInfo;
    if (!g->InfosCellule(0, r, TRect(), LInfo))
      continue;
    LMin = LPremier ? LInfo.Level : std::min(LMin, LInfo.Level);
    LMax = LPremier ? LInfo.Level : std::max(LMax, LInfo.Level);
    LPremier = false;
  }
  // No readable cell, or no level above 1, means there is nothing to choose between, and the item
  // stays without a submenu.
  if (LPremier || LMax <= 1)
    return;
  TComponent* LProprietaire = FItemCopierCSV->GetOwner();
  const int32_t n = g->GetNombreNiveaux();
  bool LAvecNiveau = false;
  for (int32_t i = 0; i < EmplacementSansCumul; ++i) {
    TVnSkinListeBoutonImage* b = FBoutonsNiveaux[static_cast<size_t>(i)];
    // The same conversion as in ClicNiveau: the number of levels less the slot gives the level. A
    // level deeper than the cells reach is not offered.
    if (!b || n - static_cast<int32_t>(b->GetTag()) > LMax)
      continue;
    FItemCopierCSV->Add(NouvelElement(LProprietaire, Format(LibelleCopierNiveauHint, {b->GetHint()}), n - b->GetTag()));
    LAvecNiveau = true;
  }
  // When the levels start above 0, the deepest one is already the copy without groupings, so the
  // numbered entries stop just before it. Levels 1 to 3 give tag 3 for that copy and entries 1 and
  // 2; levels 0 to 3 give tag 0 and entries 1, 2 and 3.
  const int32_t k = LMin > 0 ? LMax - 1 : LMax;
  FItemCopierCSV->Add(NouvelElement(LProprietaire, LibelleCopierSansGroupements, LMin > 0 ? LMax : 0));
  if (LAvecNiveau) {
    // Both insertions are at index 0, so they are made in reverse: the full copy ends up on top,
    // then the separator, then the levels.
    FItemCopierCSV->Insert(0, NouvelElement(LProprietaire, "-", 0));
    FItemCopierCSV->Insert(0, NouvelElement(LProprietaire, LibelleCopierAvecGroupements, -1));
  } else {
    FItemCopierCSV->Add(NouvelElement(LProprietaire, LibelleCopierAvecGroupements, -1));
    FItemCopierCSV->Add(NouvelElement(LProprietaire, "-", 0));
    for (int32_t v = 1; v <= k; ++v)
      FItemCopierCSV->Add(NouvelElement(LProprietaire, Format(LibelleCopierNiveau, {v}), v));
  }
  // The handler is attached once the submenu is complete, which covers both ways of filling it;
  // the dash is the caption of a separator, which is not clickable.
  for (int i = 0; i < FItemCopierCSV->Count(); ++i)
    if (TMenuItem* LItem = FItemCopierCSV->Items(i); LItem->GetCaption() != "-")
      LItem->OnClick = TNotifyEvent(this, &TVnAscenseurVListe::ClicCopierNiveau);
}

void TVnAscenseurVListe::ClicCopierCSV(TObject* ASender)
{
  // The item that opens the level copies copies nothing itself when picked from the menu.
  auto* LItem = dynamic_cast<TMenuItem*>(ASender);
  TVnCustomSkinListe* LListe = SkinListe();
  // The keyboard shortcut and a direct call may come with another sender or none: without a menu
  // item to test, the copy goes ahead.
  if (!LListe || (LItem && LItem->Count() > 0))
    return;
  // A screen that handles the copy itself is asked instead.
  if (LListe->OnBoutonCSVClick)
    LListe->OnBoutonCSVClick(LListe);
  else
    LListe->CopierListe(nullptr, -1);
}

void TVnAscenseurVListe::ClicCopierSelectionCSV(TObject*)
{
  if (SkinListe())
    SkinListe()->CopierListeRaccourci(true);
}

void TVnAscenseurVListe::ClicCopierNiveau(TObject* ASender)
{
  auto* LItem = dynamic_cast<TMenuItem*>(ASender);
  TVarneListe* g = Grille();
  if (!SkinListe() || !LItem || !g)
    return;
  // -1 stands for all rows with their groupings, the value ClicCopierCSV also passes, and needs no
  // level information; 0 and above select rows by level.
  const auto LNiveau = static_cast<int32_t>(LItem->GetTag());
  // The rows of a level are told by the first column's cells, collected as the menu was shown.
  if (LNiveau >= 0)
    g->CollecterInfosCellsColonne(0, iceStat);
  SkinListe()->CopierListe(nullptr, LNiveau);
}
