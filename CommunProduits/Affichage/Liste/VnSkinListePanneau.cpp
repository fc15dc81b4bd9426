// The list panel: children, construction, binding, update bracket, buttons, captions and what
// the grid tells it. The layout and the sizes are in VnSkinListePanneauDisposition.cpp.

#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Threads/Thread.h"

#include <set>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Fiches/MenuContextuel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"

// ---- Fixed bottom rows, fixed right columns, free zone -----------------------------------------

void TBordsFixesListe::TypeFixedBottomRow::CreateRow(TVnCustomSkinListe* ASkinListe)
{
  // The grid is read from the panel once and kept, so the panel must already have its grid when
  // the row is created.
  FSkinListe = ASkinListe;
  FVarneListe = ASkinListe ? ASkinListe->Grille() : nullptr;
}

int32_t TBordsFixesListe::TypeFixedBottomRow::GetRowHeight() const
{
  // Without a grid there is neither zoom nor screen density to apply, and the stored height is
  // returned as it is.
  if (!FVarneListe)
    return FRowHeight;
  if (FDefaultRowHeight)
    return static_cast<int32_t>(std::lround(FVarneListe->DefaultRowHeight() * FVarneListe->GetRatioZoomY()));
  // The grid's zoom has one vertical factor for every row height.
  const int32_t LZoomee = static_cast<int32_t>(std::lround(FRowHeight * FVarneListe->GetRatioZoomY()));
  // The zoom is applied and rounded first, then the screen density in whole numbers. A height of
  // 20 at zoom 1.5 gives 30, and at 144 PPI 30 * 144 / 96 = 45. The default height above takes the
  // zoom but not this density factor.
  return LZoomee * FVarneListe->GetCurrentPPI() / 96;
}

void TBordsFixesListe::TypeFixedBottomRow::SetRowHeight(int32_t AValeur)
{
  // Giving a height ends the use of the grid's default one. The stored value is the one before
  // zoom and density, so reading it back through GetRowHeight may give another number.
  FDefaultRowHeight = false;
  FRowHeight = AValeur;
  if (FSkinListe)
    FSkinListe->Reorganiser();
}

void TBordsFixesListe::TypeFixedRightCol::CreateCol(TVnCustomSkinListe* ASkinListe)
{
  FSkinListe = ASkinListe;
  FVarneListe = ASkinListe ? ASkinListe->Grille() : nullptr;
}

int32_t TBordsFixesListe::TypeFixedRightCol::GetColWidth() const
{
  // Unlike the row height, the width takes no zoom or density factor here. A default width without
  // a grid is 0.
  if (FDefaultColWidth)
    return FVarneListe ? FVarneListe->DefaultColWidth() : 0;
  return FColWidth;
}

void TBordsFixesListe::TypeFixedRightCol::SetColWidth(int32_t AValeur)
{
  // The flag has to fall with the new value, or GetColWidth would go on answering the grid's
  // default width.
  FDefaultColWidth = false;
  FColWidth = AValeur;
  if (FSkinListe)
    FSkinListe->Reorganiser();
}

void TBordsFixesListe::TypeFixedRightCol::SetInfoColonne(TAbstractInfoColonne* AColonne)
{
  // The descriptor is held by plain pointer and is not freed here. SupprimerColonnes therefore
  // drops the right columns before the grid deletes its own.
  FInfoColonne = AColonne;
  if (FSkinListe)
    FSkinListe->Reorganiser();
}

void TVnCustomSkinListe::TInfosZoneLibre::SetCaption(const std::string& AValeur)
{
  if (AValeur == FCaption)
    return;
  FCaption = std::string(Trim(AValeur));
  // On a hidden panel the text is stored without a new layout.
  if (FSkinListe && FSkinListe->GetVisible())
    FSkinListe->Reorganiser();
}

void TVnCustomSkinListe::TInfosZoneLibre::SetVisible(bool AValeur)
{
  if (AValeur == FVisible)
    return;
  FVisible = AValeur;
  if (FSkinListe && FSkinListe->GetVisible())
    FSkinListe->Reorganiser();
}

// ---- Construction and destruction --------------------------------------------------------------

namespace
{
// One setting for the whole process, atomic so that reading and writing it from different threads
// is well defined.
std::atomic<bool> GBoutonsCSVMasques{false};
}  // namespace

bool AvecBoutonsCSVMasques() { return GBoutonsCSVMasques; }
void SetAvecBoutonsCSVMasques(bool AValeur) { GBoutonsCSVMasques = AValeur; }

TVnCustomSkinListe::TVnCustomSkinListe(TComponent* AOwner) : TVnCustomSkinPanel(AOwner)
{
  // Only links are set in the constructor: the grid, the bars and the captions do not exist before
  // AfterConstruction.
  LierEmetteur(this, this);
  LierHoteRecherche(this, this);
  // The setting is read at this moment, so changing it later does not pass a new value to a panel
  // already built.
  LierHoteBoutons(this, AvecBoutonsCSVMasques());
  LierHoteVisuTableAff(this, this);
  LierHoteBordsFixes(this, this);
  LierHoteNotifications(this, this);
  LierHoteModeTableur(this, this);
  LierHoteCurseursTri(this, this, this);
  LierHoteCopie(this, this, this);
}

void TVnCustomSkinListe::AfterConstruction()
{
  TVnCustomSkinPanel::AfterConstruction();
  // The children are made here rather than in the constructor, so that CreerGrille is the most
  // derived one.
  FLargeurAscenseurV = GetSystemMetricsForDpi(SM_CXVSCROLL, GetCurrentPPI()) + 2;
  // Both sizes follow the panel's own density, with two pixels added to the system's scroll bar
  // size.
  FHauteurAscenseurH = GetSystemMetricsForDpi(SM_CYHSCROLL, GetCurrentPPI()) + 2;
  FHauteurZoneLibre = 0;
  // With the flag up, DebutMiseAJour refuses to open a bracket and DiffererVisibiliteAscenseurs
  // puts requests off while the children are still being made.
  FMiseAJourEnCours = true;
  FCurseursTri = {};

  FListe = CreerGrille();
  // The grid is bound as soon as it exists, before the colours and the settings below, which go
  // through FListe.
  LierGrille(FListe);
  FListe->SetName("Liste");
  FListe->SetParent(this);
  AppliquerJeuxCouleurs(JeuCouleursParDefaut());

  FAscenseurV = Creer<TVnAscenseurVListe>(this, this);
  FAscenseurV->SetParent(this);
  FAscenseurH = Creer<TVnAscenseurHListe>(this, this);
  FAscenseurH->SetParent(this);
  // The captions stand on labels that belong to the horizontal bar, so the bar has to be made
  // first.
  FLibelleExtraction = Creer<TInfosLibelle>(this, FAscenseurH->LabelExtraction());
  FLibelleSelection = Creer<TInfosLibelle>(this, FAscenseurH->LabelSelection());
  FZoneLibre = Creer<TInfosZoneLibre>();
  FZoneLibre->CreateLibre(this);

  // SetScrollBars uses both bars without testing them, so it cannot move above their creation.
  SetScrollBars(ssBoth);
  SetShowHintTitre(false);
  FNiveauCourant = 0;
  SetNombreColonnesFigees(0);

  SetColor(CouleurFondPanneau());
  SetShowHint(true);
  // The CSV button is offered unless the setting taken in the constructor masks it.
  SetAvecBoutonExportCSV(!BoutonsCSVMasques());
  SetVisuTableAffModale(true);

  // The creation colour is black in dark mode and white otherwise.
  FListe->SetCouleurCreation(ModeSombreActif() ? TColor(0) : TColor(0xFFFFFF));
  // The panel starts at the size of its grid, keeping its own position.
  SetBounds(GetLeft(), GetTop(), FListe->GetWidth(), FListe->GetHeight());

  // The wiring walks the components that exist at this moment, so it comes after the bars and
  // their contents are made.
  CablerGlisser();
  SetTailleLignes(1);
  FListe->ReinitialiserZoom(false);
  // The flag falls last; from here on DebutMiseAJour can open a bracket.
  FMiseAJourEnCours = false;
}

TVnCustomSkinListe::~TVnCustomSkinListe()
{
  // The same work as BeforeDestruction, for a panel that did not pass through it. After a first
  // pass LiberationEnfants finds its pointers null and frees nothing twice.
  FEnDestruction = true;
  ArreterRecherche();
  ArreterModeTableur();
  OublierFicheStatistiques();
  FermerVisuTableAff();
  OublierSourceStatistiques();
  LiberationEnfants();
}

void TVnCustomSkinListe::BeforeDestruction()
{
  // The owned components go in the inherited step: the grid and what stands on it go first.
  FEnDestruction = true;
  // The search, the spreadsheet mode, the statistics and the table view are ended while FListe
  // still points to a living grid; LiberationEnfants comes after them.
  ArreterRecherche();
  ArreterModeTableur();
  FermerStatistiques();
  FermerVisuTableAff();
  OublierSourceStatistiques();
  LiberationEnfants();
  TVnCustomSkinPanel::BeforeDestruction();
}

void TVnCustomSkinListe::LiberationEnfants()
{
  // The fixed lists, the captions and the grid go before the bars, which the component list
  // frees after: nothing the bars reach during their destruction is left half freed.
  OublierBordsFixes();
  if (FListe) {
    // The grid is cut from its panel before it is freed, so its destruction has no panel to call
    // through that link.
    FListe->DefinirPanneauGrille(nullptr);
    TVarneListe* LListe = FListe;
    // FListe is cleared before the Free: methods such as AfficherInfos, MettreAJourEtatBoutons or
    // DoMouseWheel test it, and during the destruction they must find null rather than a half
    // freed grid.
    FListe = nullptr;
    LierGrille(nullptr);
    LListe->Free();
  }
  if (FMenuContextuel) {
    // Gives back the reference taken in GetMenuContextuel. This comes before the popup menu is
    // freed, since the context menu was built on it.
    FMenuContextuel->_Release();
    FMenuContextuel = nullptr;
  }
  if (FPopupListe && FPopupListeDuPanneau) {
    // The popup menu is freed only if the panel made it, and it is first withdrawn from the
    // panel's PopupMenu property so that no pointer to it stays there.
    if (GetPopupMenu() == FPopupListe)
      SetPopupMenu(nullptr);
    FPopupListe->Free();
  }
  // Cleared in both cases: a menu given by the program is forgotten but left alive.
  FPopupListe = nullptr;
  LibererCurseursTri();
  // The loop goes over the addresses of the two members, so that the members themselves become
  // null and a second pass skips them.
  for (TInfosLibelle** LLibelle : {&FLibelleExtraction, &FLibelleSelection}) {
    if (*LLibelle)
      (*LLibelle)->Free();
    *LLibelle = nullptr;
  }
  if (FZoneLibre) {
    FZoneLibre->Free();
    FZoneLibre = nullptr;
  }
  FLargeursNaturelles.clear();
}

TVarneListe* TVnCustomSkinListe::CreerGrille()
{
  TVarneListe* LGrille = Creer<TVarneListe>(this);
  LGrille->CreateListe(this);
  // The grid receives the panel a second time, through the interface it uses to talk to it. A
  // redefinition that makes its own grid needs both links; LiberationEnfants undoes this one.
  LGrille->DefinirPanneauGrille(this);
  return LGrille;
}

// ---- Drag redirection ---------------------------------------------------------------------------

namespace
{
// A drag whose source is a control inside the panel is the panel's own drag.
TObject* SourcePanneau(TObject* ASource, TVnCustomSkinListe* APanneau)
{
  // Climbs the chain of parents: a button standing in a bar of the panel leads to the bar, then to
  // the panel, and the panel is returned. A source outside the panel, one that is not a control,
  // or null comes back unchanged.
  if (auto* LControle = dynamic_cast<TControl*>(ASource))
    for (TControl* c = LControle; c; c = c->GetParent())
      if (c == APanneau)
        return APanneau;
  return ASource;
}
}  // namespace

void TVnCustomSkinListe::RedirigerDragOver(TObject* ASender, TObject* ASource, int X, int Y, TDragState AEtat, bool& AAccepte)
{
  TPoint LPoint{X, Y};
  // The point arrives in the sender's coordinates; it goes through the screen to become a point of
  // the panel, whichever child the pointer is over.
  if (auto* LControle = dynamic_cast<TControl*>(ASender); LControle && LControle != this)
    LPoint = ScreenToClient(LControle->ClientToScreen(LPoint));
  // The qualified call runs the base control's handling directly, without going through a
  // redefinition of DragOver.
  TControl::DragOver(SourcePanneau(ASource, this), LPoint.X, LPoint.Y, AEtat, AAccepte);
}

void TVnCustomSkinListe::RedirigerDragDrop(TObject* ASender, TObject* ASource, int X, int Y)
{
  DragDrop(SourcePanneau(ASource, this), X, Y);
}

// Here it is the target that is translated: a drop on a child of the panel is reported as a drop
// on the panel.
void TVnCustomSkinListe::RedirigerEndDrag(TObject* ASender, TObject* ACible, int X, int Y) { DoEndDrag(SourcePanneau(ACible, this), X, Y); }

void TVnCustomSkinListe::CablerGlisser()
{
  const TDragOverEvent LSurvol(this, &TVnCustomSkinListe::RedirigerDragOver);
  const TDragDropEvent LDepot(this, &TVnCustomSkinListe::RedirigerDragDrop);
  const TEndDragEvent LFin(this, &TVnCustomSkinListe::RedirigerEndDrag);
  FListe->OnDragOver = LSurvol;
  FListe->OnDragDrop = LDepot;
  FListe->OnEndDrag = LFin;
  // The walk follows ownership, not parentage, and goes level by level from the panel. The vector
  // grows while it is read, hence an index instead of iterators, which push_back could invalidate.
  std::vector<TComponent*> LAParcourir{this};
  for (size_t i = 0; i < LAParcourir.size(); ++i) {
    TComponent* LProprietaire = LAParcourir[i];
    for (int c = 0; c < LProprietaire->ComponentCount(); ++c) {
      TComponent* LComposant = LProprietaire->Components(c);
      // Components that are not controls have no drag events and are passed over.
      auto* LControle = dynamic_cast<TControl*>(LComposant);
      if (!LControle)
        continue;
      // Any drag handler already set on the control is replaced.
      LControle->OnDragOver = LSurvol;
      LControle->OnDragDrop = LDepot;
      LControle->OnEndDrag = LFin;
      // Only windowed controls are searched further for components of their own; the panel itself
      // is kept out so that it is not walked twice.
      if (dynamic_cast<TWinControl*>(LControle) && LControle != this)
        LAParcourir.push_back(LControle);
    }
  }
}

// ---- Binding --------------------------------------------------------------------------------------

void TVnCustomSkinListe::SetInterfaceurListe(const IPtr<IInterfaceurListe>& AIntf)
{
  // Binding a null interface leaves the button and the bar as they are.
  if (AIntf) {
    GetBoutonInterne(bVisuTableAff)->SetVisible(EspionStructureVarne());
    FAscenseurV->MettreAJourVisibilite();
  }
  FListe->SetInterfaceurListe(AIntf);
  // The sort menu is built after the grid has received the interface, so that it can rely on the
  // new binding; unbinding builds none.
  if (AIntf)
    ConstruireMenuTri();
  // The statistics are closed on each call, with a null interface too, because they would
  // otherwise stay open on the former binding.
  FermerStatistiques();
}

const IPtr<IInterfaceurListe>& TVnCustomSkinListe::GetInterfaceurListe() const { return FListe->GetInterfaceurListe(); }

// ---- Sort cursors and menus -----------------------------------------------------------------------

TVnPopupMenu* TVnCustomSkinListe::GetPopupListe()
{
  // The menu is made at the first request, with no owner: the flag records that the panel has to
  // free it, in SetPopupListe or LiberationEnfants.
  if (!FPopupListe) {
    FPopupListe = Creer<TVnPopupMenu>(nullptr);
    FPopupListeDuPanneau = true;
    SetPopupMenu(FPopupListe);
  }
  return FPopupListe;
}

void TVnCustomSkinListe::SetPopupListe(TVnPopupMenu* AMenu)
{
  // The list's menu is the one a right click shows, unless the program gave the panel another.
  const bool LMenuDeLaListe = !GetPopupMenu() || GetPopupMenu() == FPopupListe;
  // LMenuDeLaListe is worked out before this block, because withdrawing the old menu empties the
  // property and would make the answer true whatever it was. Giving back the current menu does not
  // free it.
  if (FPopupListe && FPopupListeDuPanneau && FPopupListe != AMenu) {
    if (GetPopupMenu() == FPopupListe)
      SetPopupMenu(nullptr);
    FPopupListe->Free();
  }
  // From here the menu belongs to the caller; the panel will not free it.
  FPopupListeDuPanneau = false;
  FPopupListe = AMenu;
  if (LMenuDeLaListe)
    SetPopupMenu(AMenu);
}

TMenuContextuel* TVnCustomSkinListe::GetMenuContextuel()
{
  if (!FMenuContextuel) {
    // Built on the list's popup menu, which this call creates if there is none yet.
    FMenuContextuel = Creer<TMenuContextuel>(GetPopupListe());
    // The panel holds its own reference, so the object lives until LiberationEnfants releases it.
    FMenuContextuel->_AddRef();
  }
  return FMenuContextuel;
}

// ---- Buttons of the bars --------------------------------------------------------------------------

TVnSkinListeBoutonImage* TVnCustomSkinListe::AjouterBouton(bool AVertical, int32_t APosition)
{
  // The casts bring both bars to their common base, as the conditional operator needs one type for
  // its two branches.
  TVnAscenseurListe* LBarre = AVertical ? static_cast<TVnAscenseurListe*>(FAscenseurV) : static_cast<TVnAscenseurListe*>(FAscenseurH);
  auto* LBouton = Creer<TVnSkinListeBoutonImage>(this, false);
  LBouton->SetTabStop(false);
  // The button is owned by the panel but stands in the bar, which is also the one that ranks it at
  // APosition.
  LBouton->SetParent(LBarre);
  LBarre->InsererBouton(LBouton, APosition);
  return LBouton;
}

// The internal buttons are asked of the vertical bar alone, whichever bar is shown.
TVnSkinListeBoutonImage* TVnCustomSkinListe::GetBoutonInterne(TypeBoutonInterne AIndex) { return FAscenseurV->BoutonInterne(AIndex); }

TScrollStyle TVnCustomSkinListe::GetScrollBars() const
{
  // The style is not stored: it is read from the two scroll bars. The tests on the pointers let it
  // answer ssNone before the bars exist.
  const bool V = FAscenseurV && FAscenseurV->ScrollBar() && FAscenseurV->ScrollBar()->GetVisible();
  const bool H = FAscenseurH && FAscenseurH->ScrollBar() && FAscenseurH->ScrollBar()->GetVisible();
  return V && H ? ssBoth : V ? ssVertical : H ? ssHorizontal : ssNone;
}

void TVnCustomSkinListe::SetScrollBars(TScrollStyle A)
{
  FAscenseurV->ScrollBar()->SetVisible(A == ssVertical || A == ssBoth);
  FAscenseurH->ScrollBar()->SetVisible(A == ssHorizontal || A == ssBoth);
  // The scroll bars are shown or hidden first, then each bar reviews its own visibility, and the
  // layout comes last because the room left to the columns depends on whether the vertical bar is
  // shown.
  FAscenseurV->MettreAJourVisibilite();
  FAscenseurH->MettreAJourVisibilite();
  Reorganiser();
}

void TVnCustomSkinListe::SupprimerColonnes()
{
  // The right columns show descriptors of the grid: they go first.
  OublierColonnesDroite();
  // The widths kept for the removed columns must not serve for the ones that follow.
  FLargeursNaturelles.clear();
  FListe->SupprimerColonnes();
}

// ---- Forwarders -----------------------------------------------------------------------------------

void TVnCustomSkinListe::SetFixedCols(int32_t AValeur)
{
  FListe->SetFixedCols(AValeur);
  // The panel is laid out again because the frozen part has changed.
  Reorganiser();
}

void TVnCustomSkinListe::SetFixedRows(int32_t AValeur)
{
  FListe->SetFixedRows(AValeur);
  // The button states subtract the fixed rows from the row count, so they change with this value.
  MettreAJourEtatBoutons();
}

void TVnCustomSkinListe::SetColCount(int32_t AValeur)
{
  FListe->SetColCount(AValeur);
  TListKltDrawInfo LAxes;
  // The axes are computed after the new count is set, otherwise the horizontal bar would receive
  // the range of the old columns.
  FListe->CalculerAxes(LAxes);
  FAscenseurH->MettreAJourPlage(LAxes);
}

// ---- Colours, buttons, captions, selection --------------------------------------------------------

void TVnCustomSkinListe::AppliquerJeuxCouleurs(const TJeuxCouleurs& ACouleurs)
{
  FListe->AppliquerJeuCouleurs(ACouleurs);
  // The hook gets two separate copies, so changing the title's colours does not touch the cells'.
  // The copies are dropped on return: a redefinition has to apply its changes itself.
  TJeuxCouleurs LTitre = ACouleurs, LCellules = ACouleurs;
  AppliquerCouleursGrille(LTitre, LCellules);
}

void TVnCustomSkinListe::AppliquerCouleursGrille(TJeuxCouleurs& ACouleursTitre, TJeuxCouleurs& ACouleursCellules) {}

void TVnCustomSkinListe::MettreAJourEtatBoutons()
{
  // May be called before the bar exists or after the grid has been freed; there is then nothing to
  // update.
  if (!FListe || !FAscenseurV)
    return;
  const IPtr<IInterfaceurListe>& LIntf = FListe->GetInterfaceurListe();
  TIndexComparaison_* LTable = LIntf ? LIntf->GetClassementTri() : nullptr;
  // With a sort table, its count tells whether there are rows; without one, it is the grid's rows
  // less the fixed ones.
  const bool LAvecLignes = LTable ? LTable->Nombre() > 0 : FListe->RowCount() - FListe->FixedRows() > 0;

  if (GetAvecBouton(bFlecheHaut)) {
    bool LHaut = false, LBas = false;
    // A handler that returns true decides both states itself; the computation below is for the
    // other case.
    if (!SurUpdateEtatBoutonsFlechesHandled(LBas, LHaut)) {
      const TypeEnsemble<uint32_t>& LSelection = FListe->Selection();
      // An empty or a multiple selection leaves both arrows disabled.
      if (LSelection.Count() == 1) {
        // A data row r (from 1): the creation row above the first one counts as a row.
        const int32_t r = static_cast<int32_t>(LSelection[0]);
        const int32_t LCreation = FListe->GetKltOptions().Contient(AvecCreation) ? 1 : 0;
        // With a creation row and 2 fixed rows, row 1 gives 1 + 1 > 2, false, so Up is off; row 2
        // gives 3 > 2 and Up is on.
        LHaut = LAvecLignes && r + LCreation > std::max(1, FListe->FixedRows());
        // With 6 rows of which 2 are fixed, the last data row is 4, and 4 < 4 turns Down off.
        LBas = r < FListe->RowCount() - FListe->FixedRows();
      }
    }
    // The spreadsheet mode disables both arrows, even when a handler has enabled them.
    FAscenseurV->BoutonInterne(bFlecheHaut)->SetEnabled(LHaut && !EstModeTableur());
    FAscenseurV->BoutonInterne(bFlecheBas)->SetEnabled(LBas && !EstModeTableur());
  }
  // Without an interface the button keeps its last state.
  if (GetAvecBouton(bDeploiement) && LIntf)
    FAscenseurV->BoutonInterne(bDeploiement)->SetEnfonceSansClic(LIntf->EstToutDeploye());
  if (GetAvecBouton(bRecherche))
    FAscenseurV->BoutonInterne(bRecherche)->SetEnabled(LAvecLignes);
}

void TVnCustomSkinListe::AfficherInfos()
{
  if (!FListe)
    return;
  // The count is that of the grid's rows less the fixed ones, so titles are not counted.
  if (FLibelleExtraction && FLibelleExtraction->GetVisible())
    FLibelleExtraction->AfficherExtraction(FListe->RowCount() - FListe->FixedRows());
  if (FLibelleSelection && FLibelleSelection->GetVisible()) {
    const bool LModeCellules = FListe->GetOptions().Contient(goCellSelect);
    if (LModeCellules && !FListe->CellsSelection().empty()) {
      // The sets keep distinct rows and columns. Cells (1,2), (1,3), (2,2) and (2,3) give 2 rows,
      // 2 columns and 4 cells, and the caption reads "2x2".
      std::set<int32_t> LLignes, LColonnes;
      for (const TListCoord& C : FListe->CellsSelection()) {
        LLignes.insert(C.Y);
        LColonnes.insert(C.X);
      }
      FLibelleSelection->AfficherSelection(true, static_cast<int64_t>(FListe->CellsSelection().size()),
                                           static_cast<int32_t>(LLignes.size()), static_cast<int32_t>(LColonnes.size()),
                                           FListe->CouleurCadreSelection());
    } else {
      const int64_t n = FListe->Selection().Count();
      // In cell mode with no cell list, the selected rows stand in with a single column, so 3 rows
      // are written "3" and not as a block.
      FLibelleSelection->AfficherSelection(LModeCellules, n, static_cast<int32_t>(n), LModeCellules && n > 0 ? 1 : 0,
                                           FListe->CouleurCadreSelection());
    }
  }
  // Raised even when both captions are hidden: the program may show the figures elsewhere.
  if (SurAfficherInfos)
    SurAfficherInfos(this);
}

void TVnCustomSkinListe::NotifierSelection()
{
  FListe->Repaint();
  SignalerSelectionVisuTableAff();
  // The event is raised here without going through AfficherInfos, so this method does not rewrite
  // the captions.
  if (SurAfficherInfos)
    SurAfficherInfos(this);
  if (!EstModeTableur()) {
    // SurSelection is kept for the normal mode; in spreadsheet mode the selection goes to the
    // statistics instead.
    if (SurSelection)
      SurSelection(this);
    FListe->Invalidate();
  } else if (FListe->GetEtatSouris() != TVarneListe::SourisSelection)
    // A drag hands its selection over once, at the release.
    FListe->TransmettreSelectionStatistiques();
  // The arrows depend on the number of selected rows, so they are reviewed in both modes.
  MettreAJourEtatBoutons();
}

// ---- The update bracket ---------------------------------------------------------------------------

bool TVnCustomSkinListe::DebutMiseAJour()
{
  // Brackets do not nest: false means that one is already open, and the caller must then leave
  // FinMiseAJour to whoever opened it, as no count is kept.
  if (FMiseAJourEnCours)
    return false;
  // Work noted before this bracket is forgotten; FinMiseAJour replays what is asked from now on.
  FTravauxDifferes = 0;
  FMiseAJourEnCours = true;
  FListe->DebutMiseAJourGrille();
  return true;
}

void TVnCustomSkinListe::FinMiseAJour()
{
  FListe->FinMiseAJourGrille();
  ReprendreHauteursParDefaut();
  // The flag falls before the deferred work is replayed; left up, it would have the visibility
  // requests put off once more.
  FMiseAJourEnCours = false;
  if (FTravauxDifferes & TravailVisibiliteAscenseurs) {
    FTravauxDifferes &= static_cast<uint8_t>(~TravailVisibiliteAscenseurs);
    FAscenseurV->MettreAJourVisibilite();
    FAscenseurH->MettreAJourVisibilite();
  }
  // The layout comes after the visibility of the bars, because it has to take into account which
  // ones are shown.
  if (FTravauxDifferes & TravailReorganiser) {
    FTravauxDifferes &= static_cast<uint8_t>(~TravailReorganiser);
    Reorganiser();
  }
  // Done at each closing, whether or not any work was deferred.
  MettreAJourEtatBoutons();
}

bool TVnCustomSkinListe::DiffererVisibiliteAscenseurs()
{
  // True tells the caller that its request is noted and that it must stop there; false, that it
  // has to do the work now. Several requests in one bracket set the same bit and are served once.
  if (!FMiseAJourEnCours)
    return false;
  FTravauxDifferes |= TravailVisibiliteAscenseurs;
  return true;
}

// ---- What the grid tells its panel ----------------------------------------------------------------

bool TVnCustomSkinListe::RequeteCreation(const TListCoord& ACellule)
{
  // No creation while the search is shown, and the handler is not even asked. Without a handler,
  // creation is accepted.
  if (RechercheAffichee())
    return false;
  return !SurRequeteCreation || SurRequeteCreation(this, ACellule);
}

void TVnCustomSkinListe::HauteursLignesChangees()
{
  // The fixed bottom rows are adjusted first so that the layout works with their new heights, and
  // the program is told once everything is in place.
  AjusterHauteursFixedBottomRows();
  Reorganiser();
  if (OnRowHeightsChanged)
    OnRowHeightsChanged(this);
}

void TVnCustomSkinListe::DoAvancer()
{
  // The handler's answer is not used.
  if (SurAvancer)
    (void)SurAvancer(this, FListe->GetCurrent());
}

void TVnCustomSkinListe::DoRowCountChanged()
{
  MettreAJourEtatBoutons();
  TListKltDrawInfo LAxes;
  FListe->CalculerAxes(LAxes);
  // The axes are computed from the new row count, then the bar takes its range from them before
  // placing its controls.
  FAscenseurV->MettreAJourPlage(LAxes);
  FAscenseurV->PositionnerControles();
  FLargeursNaturelles.clear();
  if (OnRowCountChanged)
    OnRowCountChanged(this);
}

int32_t TVnCustomSkinListe::LargeurDisponibleColonnes()
{
  // With a width of 400 and a bar of 19, 381 remain for the columns; a hidden bar takes nothing.
  return GetWidth() - (FAscenseurV && FAscenseurV->GetVisible() ? FLargeurAscenseurV : 0);
}

void TVnCustomSkinListe::DoToucheGrille(WPARAM& AKey, TShiftState AShift)
{
  // The panel's key handling goes first and receives the key by reference, so a handler that
  // changes it also changes what the search sees.
  DoKeyDown(AKey, AShift);
  ToucheRecherche(AKey);
}

void TVnCustomSkinListe::DoMouseEnter()
{
  // The grid's pointer events are raised again with the panel as sender, so the program listens to
  // one object.
  if (OnMouseEnter)
    OnMouseEnter(this);
}

void TVnCustomSkinListe::DoMouseLeave()
{
  if (OnMouseLeave)
    OnMouseLeave(this);
}

void TVnCustomSkinListe::GrilleMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
  // The coordinates are passed on as received, with no conversion to the panel's.
  if (OnMouseDown)
    OnMouseDown(this, Button, Shift, X, Y);
}

void TVnCustomSkinListe::GrilleMouseMove(TShiftState Shift, int X, int Y)
{
  if (OnMouseMove)
    OnMouseMove(this, Shift, X, Y);
}

void TVnCustomSkinListe::GrilleMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
  if (OnMouseUp)
    OnMouseUp(this, Button, Shift, X, Y);
}

// ---- Skin, pointer, wheel, shell file drags, developer report -------------------------------------

void TVnCustomSkinListe::InitialiserSkinData(TVnSkinData* ASkinData)
{
  // Without skin data or without a grid, only the inherited step runs. The grid takes its colours
  // before that step.
  if (ASkinData && FListe) {
    AppliquerJeuxCouleurs(ASkinData->GetJeuCouleurs());
    FListe->Invalidate();
  }
  TVnCustomSkinPanel::InitialiserSkinData(ASkinData);
}

void TVnCustomSkinListe::CMMouseEnter(TMessage& AMessage)
{
  // (-1, -1) stands for no title under the pointer.
  FEnTeteSurvole = TListCoord::Create(-1, -1);
  TVnCustomSkinPanel::CMMouseEnter(AMessage);
}

void TVnCustomSkinListe::CMMouseLeave(TMessage& AMessage)
{
  // In spreadsheet mode the title under the pointer and the anchor among the titles are both
  // forgotten when the pointer leaves.
  if (EstModeTableur()) {
    FEnTeteSurvole = TListCoord::Create(-1, -1);
    FAncreEnTetes = TListCoord::Create(-1, -1);
  }
  EffacerSurvolGrille();
  Invalidate();
  TVnCustomSkinPanel::CMMouseLeave(AMessage);
}

bool TVnCustomSkinListe::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  // The wheel turns the grid even when the pointer is elsewhere on the panel; once the grid is
  // gone, the inherited handling takes over.
  return FListe ? FListe->DoMouseWheel(AShift, ADelta, APos) : TVnCustomSkinPanel::DoMouseWheel(AShift, ADelta, APos);
}

void TVnCustomSkinListe::EffacerSurvolGrille()
{
  // The veil of a shell file drag is painted over the grid's image: a repaint takes it away.
  FRectFichierSurvole = TRect{};
  if (FListe)
    FListe->Invalidate();
}

TRect TVnCustomSkinListe::RectDepotFichier(const TPoint& APoint, int32_t& ACol, int32_t& ARow)
{
  // APoint is in the grid's coordinates. ACol and ARow are filled before any return, so the caller
  // knows the cell even when the rectangle is empty.
  const TListCoord LCellule = FListe->MouseCoord(APoint.X, APoint.Y);
  ACol = LCellule.X;
  ARow = LCellule.Y;
  if (ACol < 0 || ARow < 0)
    return TRect{};
  const TListKltDrawInfo& LAxes = FListe->StructPaint().FDrawInfo;
  const bool LCreation = FListe->GetKltOptions().Contient(AvecCreation) && FListe->FixedRows() > 0;
  // The creation row is the last fixed one and is veiled as a whole, from 0 to the end of the
  // columns or of the list, whichever comes first. With 2 fixed rows, row 0 gives an empty
  // rectangle, row 1 the whole line and row 2 a cell.
  if (LCreation && ARow == FListe->FixedRows() - 1) {
    const TRect LLigne = FListe->CellRect(ACol, ARow, true);
    return TRect{0, LLigne.Top, std::min(LAxes.ListBoundaryX, LAxes.ListWidth), LLigne.Bottom};
  }
  if (ARow < FListe->FixedRows() - 1)
    return TRect{};
  return FListe->CellRect(ACol, ARow, true);
}

bool TVnCustomSkinListe::DoFileDragEnter(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur)
{
  // A new drag starts with no veiled cell, so the first rectangle found counts as a change.
  FRectFichierSurvole = TRect{};
  return TVnCustomSkinPanel::DoFileDragEnter(AShift, APoint, ACurseur);
}

bool TVnCustomSkinListe::DoFileDragOver(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur, bool& ARetour)
{
  // The inherited answer says whether the drop is accepted; it is returned unchanged and also
  // chooses the look of the veil.
  const bool LResultat = TVnCustomSkinPanel::DoFileDragOver(AShift, APoint, ACurseur, ARetour);
  if (!FListe)
    return LResultat;
  // The list veils the cell under the pointer, not the whole panel.
  ARetour = false;
  // From the panel to the screen, then to the grid, as RectDepotFichier expects. The event below
  // still gets the panel's point.
  const TPoint LPoint = FListe->ScreenToClient(ClientToScreen(APoint));
  int32_t LCol = -1, LRow = -1;
  TRect LRect = RectDepotFichier(LPoint, LCol, LRow);
  if (OnFileCustomDragListe)
    OnFileCustomDragListe(this, APoint, LCol, LRow, LRect);
  // Judged after the event, which comes between the computed rectangle and its use.
  const bool LVide = LRect.IsEmpty();
  const bool LChange = !(LRect == FRectFichierSurvole);
  if ((LVide && !FRectFichierSurvole.IsEmpty()) || LChange)
    FListe->Invalidate();
  if (!LVide && LChange && !FListe->CanvasSansHandle())
    DessinerOverlay(FListe->GetCanvas(), LRect, LResultat ? 1 : 0);
  // Kept for the next move: while the pointer stays in the same cell the rectangle is equal and
  // nothing is repainted.
  FRectFichierSurvole = LRect;
  return LResultat;
}

bool TVnCustomSkinListe::DoFileDragLeave()
{
  EffacerSurvolGrille();
  return TVnCustomSkinPanel::DoFileDragLeave();
}

bool TVnCustomSkinListe::DoFileDrop(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur)
{
  // The veil is taken away before the drop is handled, so it does not remain during the program's
  // work.
  EffacerSurvolGrille();
  return TVnCustomSkinPanel::DoFileDrop(AShift, APoint, ACurseur);
}

std::unique_ptr<TypeDicoDebug> TVnCustomSkinListe::InformationsDebug()
{
  std::unique_ptr<TypeDicoDebug> LDico = TVnCustomSkinPanel::InformationsDebug();
  // The inherited step may return nothing; a dictionary is then made, so the additions below have
  // one.
  if (!LDico)
    LDico = std::make_unique<TypeDicoDebug>();
  if (GetCalculHauteursTitreDesactive())
    LDico->AjouterInfo(dgInfos, VnSkinListe_DebugHauteursTitreDesactive);
  if (NombreFixedBottomRows() > 0)
    LDico->AjouterInfo(dgInfos, Format("<div>%d FixedBottomRows</div>", {NombreFixedBottomRows()}));
  if (NombreFixedRightCols() > 0) {
    std::string LTable = "<table border=\"1\"><tr><th>Rang</th><th>Nom</th><th>Titre</th><th>Largeur</th><th>Rect</th></tr>";
    for (int32_t i = 0; i < NombreFixedRightCols(); ++i) {
      const TypeFixedRightCol* LColonne = FixedRightCol(i);
      // A right column may have no descriptor yet: its name, title and rectangle are then left
      // empty, while its width is still reported.
      const TAbstractInfoColonne* LInfo = LColonne->GetInfoColonne();
      LTable += "<tr>" + Format("<td>%d</td>", {i + 1}) + Format("<td>%s</td>", {LInfo ? LInfo->Nom : std::string()}) +
        Format("<td>%s</td>", {LInfo ? LInfo->TitreLong : std::string()}) + Format("<td>%d</td>", {LColonne->GetColWidth()}) +
        Format("<td>%s</td>", {LInfo ? FormaterRectDebug(LInfo->GetDisplayRect()) : std::string()}) + "</tr>";
    }
    LDico->AjouterInfo(dgInfosColonnes, LTable + "</table>");
  }
  LDico->AjouterInfo(dgInfos, Format("NombreTris: %d", {FNombreTris}));
  // Both places are looked at whatever the number of sorts, and a missing cursor is passed over.
  for (int32_t i = 0; i < 2; ++i)
    if (FCurseursTri[static_cast<size_t>(i)])
      LDico->AjouterInfo(dgInfos, Format("- Tri%d : %s", {i + 1, FCurseursTri[static_cast<size_t>(i)]->GetNomColonne()}));
  return LDico;
}

namespace
{
// The items of a menu as nested lists; hidden items are marked, separators kept.
std::string DescriptionMenu(const TMenuItem* AItem)
{
  std::string LTexte = "<ul>";
  for (int i = 0; i < AItem->Count(); ++i) {
    const TMenuItem* LItem = AItem->Items(i);
    LTexte += "<li>" + LItem->GetCaption();
    if (!LItem->GetVisible())
      LTexte += " (masqué)";
    // Submenus are written by calling the function again, inside their parent's item.
    if (LItem->Count() > 0)
      LTexte += DescriptionMenu(LItem);
    LTexte += "</li>";
  }
  return LTexte + "</ul>";
}
}  // namespace

std::unique_ptr<TypeDicoDebug> TVnCustomSkinListe::GetInfosDebug(TypesDebugGenerique AGenres)
{
  std::unique_ptr<TypeDicoDebug> LDico = InformationsDebug();
  if (OptionsDeveloppeurListe())
    LDico->Fusionner(FListe->InfosDebug(AGenres));
  if (AGenres.Contient(dgInfosMenu)) {
    // With no menu on the panel, the list's own is used, and created if needed, so LMenu is not
    // null.
    TPopupMenu* LMenu = GetPopupMenu() ? GetPopupMenu() : GetPopupListe();
    // The opening event is raised by hand so that a menu filled at opening is described with its
    // items, although it is not shown.
    if (LMenu->OnPopup)
      LMenu->OnPopup(LMenu);
    LDico->AjouterInfo(dgInfosMenu, DescriptionMenu(LMenu->Items()));
  }
  return LDico;
}

std::unique_ptr<TDbgCommandList> TVnCustomSkinListe::CommandesDebug()
{
  std::unique_ptr<TDbgCommandList> LListe = TVnCustomSkinPanel::CommandesDebug();
  // Without the developer options, the inherited list is returned as it is, possibly null.
  if (!OptionsDeveloppeurListe())
    return LListe;
  if (!LListe)
    LListe = std::make_unique<TDbgCommandList>();
  const std::unique_ptr<TDbgCommandList> LGrille = FListe->CommandesDebug();
  // Commands that carry an action are copied with their tag and data; those without one become
  // entries that open a unit from its class name.
  for (TDbgCommand& LCommande : *LGrille)
    if (LCommande.Execute)
      LListe->AjouterCommande(LCommande.Name, LCommande.Execute, LCommande.Tag, LCommande.Data);
    else
      LListe->AjouterOuvertureUnite(LCommande.Name, LCommande.ClassName);
  return LListe;
}

bool TVnCustomSkinListe::OptionsDeveloppeurListe()
{
  if (EspionStructureVarne())
    return true;
  // The service may not be registered; the answer is then false.
  IPtr<ILecteurOptionDebugHtml> LDebug = TServiceInscrit<ILecteurOptionDebugHtml>::Courant();
  return LDebug && LDebug->Debug();
}

// ---- The transient message -----------------------------------------------------------------------

void TVnCustomSkinListe::AfficherMessage(int32_t AGenre, const std::string& ATexte, bool AFermerAuClic, uint32_t ADuree)
{
  (void)AFermerAuClic;
  // The kind is cut to eight bits, so AGenre has to stay within 0 to 255.
  AfficherToastPendant(static_cast<uint8_t>(AGenre), ATexte, PlacementToastCentre, ADuree);
}
