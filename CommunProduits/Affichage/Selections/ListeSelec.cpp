// The selection list's structure, its content and its display life: construction in both modes,
// the options, attaching and detaching a content, the set-up of the list control from the
// options, the refreshes, the sizes the frame wants and the group-by combo.

#include "CommunProduits/Affichage/Selections/ListeSelec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "Plateforme/Vcl/ExtCtrls.h"

namespace
{
// The lines come out in the set's own iteration order; Actualiser uses this to hand the kept
// checks back to the content as plain arrays.
TypeLignesSelec EnTableau(const TypeEnsembleLignesSelec& AEnsemble)
{
  return TypeLignesSelec(std::vector<int32_t>(AEnsemble.begin(), AEnsemble.end()));
}

// Grid data rows are 1-based; content lines from 0.
uint32_t RangDeLigne(int32_t ALigne) { return static_cast<uint32_t>(ALigne + 1); }
}  // namespace

// ---- Construction -------------------------------------------------------------------------------

TListeSelec::TListeSelec(TComponent* AOwner, IContainerListeSelec* AConteneur, bool APopup)
    : TVnSkinFrame(AOwner),
      TDimensionsListeSelec(APopup ? 25 : INT32_MAX),
      TEditionListeSelec(AConteneur),
      FDefilement([this] { return Showing(); },
                  [this] {
                    // The scroll callback can fire while no content is attached, after
                    // ExtraireContenu for instance, hence the test.
                    if (FContenu)
                      FContenu->ApresDefilement(this);
                  }),
      FSurvol(this,
              [this](TPoint APoint, int32_t& ALigne, int32_t& AColonne) {
                // Line and column are copied out even when no cell lies under the point, so a
                // caller must look at the returned flag before using them.
                TypeCelluleSouris LCellule;
                const bool LTrouvee = GetCelluleSousSouris(APoint, LCellule);
                ALigne = LCellule.Ligne;
                AColonne = LCellule.Colonne;
                return LTrouvee;
              }),
      FPopup(APopup)
{
  // Short and long captions start out equal. They reach the grid later, in InitialiserAffichage
  // and MettreAJourAffichage, and only when the creation-line option is on.
  FLibelleNouveauCourt = VnListeSelec_RS_Nouveau.Texte();
  FLibelleNouveauLong = VnListeSelec_RS_Nouveau.Texte();
}

TListeSelec::~TListeSelec() = default;

// Builds the child controls, then the settings both modes share, then those of one mode. The order
// matters: the list must exist before FGrille is taken from it, and FGrille before the scrolling
// is hooked to it. The column model needs its single column before GetLargeurFixe counts the
// columns shown.
void TListeSelec::ConstruireFrame()
{
  SetName("");
  SetBounds(0, 0, 251, 304);
  SetTabStop(true);
  OnPostInitSkinData = TNotifyEvent(this, &TListeSelec::VnSkinFramePostInitSkinData);

  FRegroupement.Construire(*this, TNotifyEvent(this, &TListeSelec::ComboBoxTriChange));

  FListeChoix = Creer<TVnSkinListe>(this);
  FListeChoix->SetParent(this);
  FListeChoix->SetAlign(alClient);
  FListeChoix->SetColCount(1);
  FListeChoix->SetFixedCols(0);
  FListeChoix->SetFixedRows(0);
  FListeChoix->SetRowCount(6);
  FListeChoix->SetDefaultMinColWidth(0);
  FListeChoix->SetDefaultColWidth(150);
  FListeChoix->SetKltOptions({});
  FListeChoix->SetShowHintTitre(true);
  FListeChoix->SetHintCursor(static_cast<TCursor>(2));
  FListeChoix->SetNormalCursor(crDefault);
  FListeChoix->LibelleExtraction()->SetAlignment(taCenter);
  FListeChoix->LibelleExtraction()->SetCaption("6");
  FListeChoix->LibelleExtraction()->SetAutosize(true);
  FListeChoix->LibelleSelection()->SetAlignment(taCenter);
  FListeChoix->LibelleSelection()->SetCaption("0");
  FListeChoix->LibelleSelection()->SetAutosize(true);
  FListeChoix->OnResize = TNotifyEvent(this, &TListeSelec::ListeChoixResize);
  FGrille = FListeChoix->Grille();
  BrancherEvenementsChoix();

  // The common part of both constructions.
  SetAlign(alNone);
  LabelPar()->SetCaption(VnListeSelec_RS_LabelPar.Texte());
  LabelPar()->SetTop(3);
  ComboBoxTri()->SetTop(0);
  FRegroupement.PlacerCombo(Echelle(3));
  FModeleColonnes.Colonnes() = {0};
  FModeleColonnes.Affichees() = {0};
  // The single column takes what the fixed parts leave. With one column, a 1-pixel grid line, no
  // vertical scroll bar and no check column, GetLargeurFixe gives 1 + 2 = 3, so a client width of
  // 251 leaves 248.
  FModeleColonnes.LargeursDeclarees()[0] = FListeChoix->ClientWidth() - GetLargeurFixe();
  ComboBoxTri()->SetItems({});
  ComboBoxTri()->SetItemIndex(0);
  FRegroupement.AjusterLargeur();
  FDefilement.Brancher(FGrille, Creer<TTimer>(this));
  // The scroll timer starts stopped, since nothing is on display yet.
  FDefilement.Timer()->SetEnabled(false);
  FListeChoix->SetAvecBoutonExportCSV(false);
  FListeChoix->SetScrollBars(ssBoth);
  BrancherEvenementsEdition();

  if (FPopup)
    FListeChoix->SetTailleLignes(0);
  else {
    // The constraints are read, changed and written back whole, so that lifting the minimum width
    // keeps the other limits.
    TSizeConstraints LContraintes = GetConstraints();
    LContraintes.MinWidth = 0;
    SetConstraints(LContraintes);
    FListeChoix->SetAvecBoutonExportCSV(true);
    FListeChoix->SetScrollBars(ssVertical);
    if (FListeChoix->AscenseurV())
      FListeChoix->AscenseurV()->PreparerMenuExport();
  }
}

// Lets go of everything that could call back into a half-destroyed list, before the inherited step
// runs. The pressed object belongs to the list and is deleted here; the container is merely
// forgotten. Both pointers are set to null, so later teardown code that tests them finds nothing
// to use.
void TListeSelec::BeforeDestruction()
{
  // The content stays attached and alive: the host frees it.
  FZonesTransparentes.clear();
  FDefilement.Oublier();
  delete FObjetPression;
  FObjetPression = nullptr;
  FConteneur = nullptr;
  TVnSkinFrame::BeforeDestruction();
}

int32_t TListeSelec::Echelle(int32_t ALongueur) const { return AdapterAuDPI(ALongueur); }

// The scale relative to 96 DPI: 144 DPI gives 1.5. Widths received in pixels are divided by it
// before they are stored as declared widths.
double TListeSelec::FacteurDPI() const { return static_cast<double>(GetCurrentPPI()) / 96.0; }

// ---- The content --------------------------------------------------------------------------------

void TListeSelec::LierContenu()
{
  FZonesTransparentes.clear();
  // Without a content an empty interface is set, which also releases the one the grid held before.
  FListeChoix->SetInterfaceurListe(FContenu ? FContenu->GetInterfaceurListe() : IPtr<IInterfaceurListe>());
  // The creation line counts as a fixed row on top of the title rows: two title rows with the
  // option on make three. FOptions must therefore be up to date before this call.
  FListeChoix->SetFixedRows(FNombreLignesTitre + (FOptions.Contient(cSelecAvecLigneNouveau) ? 1 : 0));
}

// Undoes what a content may have imposed on the two labels: they go back to automatic text and
// their text providers are forgotten. The content itself is neither freed nor told.
void TListeSelec::DelierContenu()
{
  FZonesTransparentes.clear();
  FListeChoix->LibelleSelection()->SetAutomatique(true);
  FListeChoix->LibelleExtraction()->SetAutomatique(true);
  OublierFournisseursLibelles();
}

// Attaches a content that supplies its own lines through ChargerLignes. Returns false for a null
// content or a refused load; in the latter case the content stays attached but the display is not
// initialised. A replaced content is not deleted, so its owner must still free it.
bool TListeSelec::SetContenu(TContenuSelec* AContenu, const TypeOptionsListeSelec& AOptions)
{
  SetOptions(AOptions);
  // Giving the same content again skips this step and keeps the existing columns. Another content,
  // or null, has them removed and rebuilt.
  if (FContenu && FContenu != AContenu) {
    DelierContenu();
    FListeChoix->SupprimerColonnes();
    CreerColonnes();
  }
  FContenu = AContenu;
  if (!FContenu)
    return false;
  LierContenu();
  FContenu->SurAffectationListe(this);
  // The content hears of the sort before it loads; the list is already bound, so it is given
  // rather than nothing, which a content reading its list would stumble on.
  if (FModeleColonnes.Tri1() >= 0)
    FContenu->SurChangementTri(this, FModeleColonnes.Tri1(), FModeleColonnes.Tri2());
  if (!ChargerLignesContenu({}, {}, false))
    return false;
  InitialiserAffichage();
  // Comes after InitialiserAffichage, once the grid has its final options and fixed rows.
  AppliquerColonnesTri();
  return true;
}

// Asks the content for its lines and stores the answer. The count and both arrays pass through
// local copies, so a refused load leaves FNombreLignes, FCoches and FDecoches as they were.
// FContenu must not be null: both callers test it first.
bool TListeSelec::ChargerLignesContenu(TypeLignesSelec ACochees, TypeLignesSelec ADecochees, bool AConserverSelection)
{
  int32_t LNombre = FNombreLignes;
  // A true result means refusal here, the reverse of what this method returns.
  if (FContenu->ChargerLignes(this, ACochees, ADecochees, LNombre, AConserverSelection))
    return false;
  FNombreLignes = LNombre;
  FCoches = TypeEnsembleLignesSelec::CreateDepuisTableau(ACochees);
  FDecoches = TypeEnsembleLignesSelec::CreateDepuisTableau(ADecochees);
  return true;
}

// Reduces the model to content column 0 and drops every other declared width. ALargeur is expected
// at 96 DPI, so callers holding pixels convert first.
void TListeSelec::DefinirColonneUnique(int32_t ALargeur)
{
  FModeleColonnes.Colonnes() = {0};
  FModeleColonnes.Affichees() = {0};
  FModeleColonnes.LargeursDeclarees().clear();
  FModeleColonnes.LargeursDeclarees()[0] = ALargeur;
  CreerColonnes();
}

// Attaches a content whose line count and single choice the caller already knows, so ChargerLignes
// is not called. Multiple selection and checks are taken out of a copy of the options. A negative
// AChoisie means that no line is chosen.
bool TListeSelec::SetContenuSimple(TContenuSelec* AContenu, int32_t ANombreLignes, int32_t AChoisie, const TypeOptionsListeSelec& AOptions,
                                   int32_t ALargeur)
{
  TypeOptionsListeSelec LOptions = AOptions;
  LOptions.Exclure(cSelecAvecMultiSelection);
  LOptions.Exclure(cSelecAvecCheck);
  SetOptions(LOptions);
  FNombreLignes = ANombreLignes;
  FCoches.Vider();
  if (AChoisie >= 0)
    (void)FCoches.Inclure(AChoisie);
  FDecoches.Vider();
  FContenu = AContenu;
  // ALargeur is the width of the whole list in pixels, so the fixed parts come off before scaling:
  // 303 pixels with 3 fixed at 144 DPI give 300 / 1.5 = 200. A list already showing several
  // columns keeps their widths.
  if (ALargeur > 0 && NombreColonnesAffichees() <= 1)
    DefinirColonneUnique(static_cast<int32_t>(std::lround((ALargeur - GetLargeurFixe()) / FacteurDPI())));
  if (!FContenu)
    return false;
  LierContenu();
  FContenu->SurAffectationListe(this);
  return InitialiserAffichage();
}

// Attaches a content for a choice of several lines, with the count and the chosen lines given by
// the caller instead of loaded. The column model is always reset to one column.
bool TListeSelec::SetContenuEnum(TContenuSelec* AContenu, int32_t ANombreLignes, const TypeLignesSelec& ACochees,
                                 const TypeOptionsListeSelec& AOptions, int32_t ALargeur)
{
  TypeOptionsListeSelec LOptions = AOptions;
  // The choice must be visible in one way. With checks, the checks show it and selection colouring
  // is turned off. Without them, multiple selection and its colouring are forced on, unless
  // FAvecSelectionLignes is set, in which case the caller's options stand.
  if (LOptions.Contient(cSelecAvecCheck))
    LOptions.Inclure(cSelecSansColorierSelection);
  else if (!FAvecSelectionLignes) {
    LOptions.Inclure(cSelecAvecMultiSelection);
    LOptions.Exclure(cSelecSansColorierSelection);
  }
  SetOptions(LOptions);
  FNombreLignes = ANombreLignes;
  FCoches = TypeEnsembleLignesSelec::CreateDepuisTableau(ACochees);
  FDecoches.Vider();
  FContenu = AContenu;
  // Unlike SetContenuSimple, ALargeur is the column's own width, so nothing fixed is taken off:
  // 300 pixels at 144 DPI are stored as 200.
  DefinirColonneUnique(static_cast<int32_t>(std::lround(ALargeur / FacteurDPI())));
  if (!FContenu)
    return false;
  LierContenu();
  FContenu->SurAffectationListe(this);
  return InitialiserAffichage();
}

// Detaches the content and hands it back without freeing it; null when there was none. Grid rows
// and columns are left as they are.
TContenuSelec* TListeSelec::ExtraireContenu()
{
  TContenuSelec* LContenu = FContenu;
  if (LContenu) {
    if (IPtr<IInterfaceurListe> LInterfaceur = LContenu->GetInterfaceurListe()) {
      // The list's handlers go: the content may outlive the list.
      LInterfaceur->SetSurModification({});
      LInterfaceur->SetSurDestruction({});
    }
  }
  FContenu = nullptr;
  return LContenu;
}

// ---- Display life -------------------------------------------------------------------------------

// The list control's update block around AAction, opened only when none is open, and closed
// again whether AAction ends or raises.
void TListeSelec::DansMiseAJourListe(const std::function<void()>& AAction)
{
  const bool LMiseAJour = FListeChoix->DebutMiseAJour();
  try {
    AAction();
  } catch (...) {
    if (LMiseAJour)
      FListeChoix->FinMiseAJour();
    throw;
  }
  if (LMiseAJour)
    FListeChoix->FinMiseAJour();
}

// Turns FOptions into settings of the list control, then refreshes and tells the content. It can
// run again with other options, so most settings are written in both directions, on and off.
bool TListeSelec::InitialiserAffichage()
{
  DansMiseAJourListe([this] {
    if (FOptions.Contient(cSelecAvecCheck)) {
      AjouterColonneCoche();
      std::map<int32_t, TypeEtatCoche>& LInitiaux = FEtatCoches.EtatsInitiaux();
      // Emptied first, so that lines of an earlier content or a longer list leave no initial state
      // behind. Lines that have no check get no entry at all.
      LInitiaux.clear();
      if (FContenu)
        for (int32_t l = 0; l < FNombreLignes; ++l)
          if (FContenu->AvecCoche(l))
            LInitiaux[l] = FContenu->GetEtatCocheInitial(this, l);
    }
    // Without a sort column this option has nothing to apply to. It is removed from FOptions
    // itself, so a sort set later does not bring it back on its own.
    if (FModeleColonnes.Tri1() < 0)
      FOptions.Exclure(cSelecParseurSurColonneDeTri);
    FListeChoix->SetNombreColonnesTitreBas(0);
    if (FOptions.Contient(cSelecAvecBoutonsFleches)) {
      FListeChoix->SetAvecBoutonsFleches(true);
      FListeChoix->OnBoutonFlecheClick = TEvenementBoutonFleche(this, &TListeSelec::BoutonFlecheClick);
      FListeChoix->SurUpdateEtatBoutonsFleches = TEvenementEtatBoutonsFleches(this, &TListeSelec::EtatBoutonsFleches);
    } else {
      FListeChoix->SetAvecBoutonsFleches(false);
      FListeChoix->OnBoutonFlecheClick = {};
      FListeChoix->SurUpdateEtatBoutonsFleches = {};
    }
    if (FOptions.Contient(cSelecAvecDocumentHtml))
      BrancherEvenementsHtml();
    if (!FOptions.Contient(cSelecSansBoutonRecherche))
      FListeChoix->SetAvecBoutonRecherche(true);

    // The set is rebuilt from nothing, so an option no longer wanted disappears. The fixed-column
    // selection flag is the exception: it does not come from FOptions and is carried over from the
    // control.
    TKltOptions LKlt;
    if (FListeChoix->GetKltOptions().Contient(AvecSelectionFixedCol))
      LKlt.Inclure(AvecSelectionFixedCol);
    if (FOptions.Contient(cSelecAvecMultiSelection))
      LKlt.Inclure(AvecMultiSelec);
    if (FOptions.Contient(cSelecSelectionCellule)) {
      FListeChoix->SetOptions(FListeChoix->GetOptions().Inclure(goCellSelect));
      FListeChoix->OnSelectKind = TEvenementGenreSelection(static_cast<TLibellesListeSelec*>(this), &TListeSelec::GenreSelectionCellule);
    }
    // With checks present, double-click editing is not enabled even if the option asks for it.
    if (FOptions.Contient(cSelecEditableDoubleClic) && !FOptions.Contient(cSelecAvecCheck))
      LKlt.Inclure(AvecModification);
    if (FOptions.Contient(cSelecSupprAvecInfoFantome))
      LKlt.Inclure(AvecSuppression);
    if (FOptions.Contient(cSelecDropAvecInfoFantome))
      LKlt.Inclure(AvecDragDrop);
    if (FOptions.Contient(cSelecAvecLigneNouveau)) {
      FListeChoix->SetLibelleCreationCourt(FLibelleNouveauCourt);
      FListeChoix->SetLibelleCreationLong(FLibelleNouveauLong);
      LKlt.Inclure(AvecCreation);
      FListeChoix->SetKltOptions(LKlt);
      FListeChoix->SetFixedRows(FNombreLignesTitre + 1);
    } else {
      FListeChoix->SetKltOptions(LKlt);
      FListeChoix->SetFixedRows(FNombreLignesTitre);
    }
    // The grid must hold at least its fixed rows. A list with 1 row that now needs 2 fixed ones is
    // reset to zero data lines; MettreAJour sets the real count afterwards.
    if (FListeChoix->RowCount() < FListeChoix->FixedRows())
      FListeChoix->DefinirNombreLignesEtLigneCourante(0, 2, 0);
    FListeChoix->SetPremiereColonneCoche(FOptions.Contient(cSelecAvecCheck));

    FListeChoix->SetAvecBoutonCrayon(FOptions.Contient(cSelecEditableCrayon));
    FListeChoix->OnBoutonCrayonClick =
      FOptions.Contient(cSelecEditableCrayon) ? TNotifyEvent(this, &TListeSelec::BoutonCrayonClick) : TNotifyEvent();
    FListeChoix->SetAvecBoutonPoubelle(FOptions.Contient(cSelecSupprPoubelle));
    FListeChoix->OnBoutonPoubelleClick =
      FOptions.Contient(cSelecSupprPoubelle) ? TNotifyEvent(this, &TListeSelec::BoutonPoubelleClick) : TNotifyEvent();

    if (FOptions.Contient(cSansAjusterLargeurAuto))
      FListeChoix->SetScrollBars(ssBoth);
    FListeChoix->SetShowHintTitre(true);
    // Placed after the ssBoth case on purpose: when both options are set, the list ends up without
    // scroll bars.
    if (FOptions.Contient(cSelecSansScrollBars))
      FListeChoix->SetScrollBars(ssNone);
    BrancherDefilement();
    if (FOptions.Contient(cSelecAvecColonnesManuelles))
      ActiverColonnesManuelles();
    OrdonnerColonnesCreation();
    if (FOptions.Contient(cSansAjusterLargeurAuto))
      for (int32_t LPosition = 0; LPosition < NombreColonnesAffichees(); ++LPosition) {
        // With checks, grid column 0 is taken, so displayed position 0 goes to grid column 1. A
        // declared width may be negative, hence the absolute value: -100 at 144 DPI gives 150
        // pixels.
        const int32_t LGrilleColonne = LPosition + (FOptions.Contient(cSelecAvecCheck) ? 1 : 0);
        if (LGrilleColonne < FListeChoix->ColCount())
          FListeChoix->SetColWidths(LGrilleColonne,
                                    Echelle(std::abs(GetLargeurDeclaree(FModeleColonnes.Affichees()[static_cast<size_t>(LPosition)]))));
      }
    FAffichageInitialise = true;
  });
  // Runs once the update block is closed, when the control has its final options and fixed rows.
  MettreAJour();
  FListeChoix->LibelleSelection()->SetAutosize(true);
  FListeChoix->LibelleExtraction()->SetAutosize(true);
  ActualiserBoutons();
  // SetContenuSimple and SetContenuEnum do not announce the sort themselves, so this call does it
  // for them. After SetContenu the content hears the same sort a second time and must accept that.
  if (FContenu && FModeleColonnes.Tri1() >= 0)
    FContenu->SurChangementTri(this, FModeleColonnes.Tri1(), FModeleColonnes.Tri2());
  if (!FOptions.Contient(cSelecSansColorierSelection))
    FListeChoix->AfficherSelection();
  if (FContenu)
    FContenu->ApresInitialisation(this);
  return true;
}

bool TListeSelec::Actualiser(bool AConserverSelection) { return Actualiser(AConserverSelection, {}, {}); }

bool TListeSelec::Actualiser(bool AConserverSelection, const TypeLignesSelec& ACocheesEnPlus, const TypeLignesSelec& ADecocheesEnPlus)
{
  if (!FContenu)
    return false;
  // Work is done on copies: if the load is refused, the extra lines have not slipped into FCoches
  // or FDecoches.
  TypeEnsembleLignesSelec LCoches = FCoches;
  TypeEnsembleLignesSelec LDecoches = FDecoches;
  LCoches.InclureTableau(ACocheesEnPlus.Elements());
  LDecoches.InclureTableau(ADecocheesEnPlus.Elements());
  ReglerControlesDifferes();
  // The selection lives in three places, the control's rows, the grid's cells and the list's own
  // record of cells; all three are emptied together to stay in agreement.
  if (!AConserverSelection) {
    FListeChoix->ViderSelection();
    FGrille->ViderSelectionCellules();
    FCellulesSelectionnees.clear();
  }
  if (FAvecSelectionLignes && FListeChoix->NombreLignesSelectionnees() > 0)
    RelireLignesSelectionnees();
  // A refusal ends the refresh with the old lines kept, but a selection emptied above stays empty.
  if (!ChargerLignesContenu(EnTableau(LCoches), EnTableau(LDecoches), AConserverSelection))
    return false;
  SynchroniserCoches();
  MettreAJour();
  return true;
}

void TListeSelec::RedessinerLigne(int32_t ALigne)
{
  // One line's text can change its neighbours' merged cells: the whole list is repainted.
  (void)ALigne;
  FListeChoix->Invalidate();
}

// Brings row count, selection, separators and size in line with the current state. AHauteurForcee
// replaces the ideal height when positive, yet remains subject to the minimum and maximum.
void TListeSelec::MettreAJourAffichage(int32_t AHauteurForcee)
{
  PanelTri()->SetVisible(FRegroupement.AvecElements());
  // The former value is kept and restored, on an exception too, so a nested call does not lower
  // the flag for the outer one. While it is up, the resize hooks leave the column widths alone.
  const bool LDejaEnCours = FMiseAJourEnCours;
  FMiseAJourEnCours = true;
  try {
    if (FOptions.Contient(cSelecAvecLigneNouveau)) {
      FListeChoix->SetLibelleCreationCourt(FLibelleNouveauCourt);
      FListeChoix->SetLibelleCreationLong(FLibelleNouveauLong);
    }
    FListeChoix->DefinirNombreLignesEtLigneCourante(FNombreLignes, 2, 0);
    if (FNombreLignes > 0)
      AjusterHauteursLignes();
    // Without checks, FCoches is shown as the grid's selection: lines {0, 3} become ranks {1, 4}.
    // Lines outside the current count are skipped here but stay in FCoches.
    if (!FOptions.Contient(cSelecAvecCheck)) {
      FGrille->ViderSelection();
      std::vector<uint32_t> LRangs;
      for (int32_t l : FCoches)
        if (l >= 0 && l < FNombreLignes)
          LRangs.push_back(RangDeLigne(l));
      FListeChoix->AjouterASelection(TTableauCardinaux(std::move(LRangs)));
    }
    TListOptions LOptionsGrille = FListeChoix->GetOptions();
    if (FOptions.Contient(cSelecSansSeparateurColonne))
      LOptionsGrille.Exclure(goFixedVertLine).Exclure(goVertLine);
    else
      LOptionsGrille.Inclure(goFixedVertLine).Inclure(goVertLine);
    FListeChoix->SetOptions(LOptionsGrille);

    const int32_t LLargeur = GetLargeurIdeale();
    // Must be called before the clamp below, because it fills in FHauteurMin when that is still 0.
    int32_t LHauteur = GetHauteurIdeale();
    if (AHauteurForcee > 0)
      LHauteur = AHauteurForcee;
    // The minimum wins over the maximum: an ideal of 400 with a maximum of 300 and a minimum of
    // 320 gives 320.
    LHauteur = std::max(FHauteurMin, std::min(LHauteur, FHauteurMax));
    // A container decides the size itself. Otherwise a left-aligned list sets just its width, a
    // client-aligned one nothing, and the rest both dimensions.
    if (FConteneur)
      FConteneur->Redimensionner(this, LLargeur, LHauteur);
    else if (GetAlign() == alLeft)
      SetWidth(LLargeur);
    else if (GetAlign() != alClient)
      SetBounds(GetLeft(), GetTop(), LLargeur, LHauteur);
    // Done after the resize, so the columns share out the final width.
    if (!FOptions.Contient(cSansAjusterLargeurAuto))
      AjusterLargeursColonnes();
  } catch (...) {
    FMiseAJourEnCours = LDejaEnCours;
    throw;
  }
  FMiseAJourEnCours = LDejaEnCours;
  FListeChoix->AfficherSelection();
}

// ---- Sizes --------------------------------------------------------------------------------------

int32_t TListeSelec::GetLargeurFixe()
{
  // The width outside the content columns. Three columns with 1-pixel lines and no scroll bar give
  // 3 + 2 = 5; a 17-pixel scroll bar gives 3 + 17 + 3 = 23. The grid may still be missing, in
  // which case a line counts as 1 pixel.
  const int32_t LLigne = FGrille ? FGrille->ListLineWidth() : 1;
  int32_t LLargeur = NombreColonnesAffichees() * LLigne;
  LLargeur += FListeChoix && FListeChoix->EstAscenseurVVisible() ? FListeChoix->GetLargeurAscenseurV() + 3 : 2;
  if (FOptions.Contient(cSelecSansSeparateurColonne))
    LLargeur -= 1;
  if (FOptions.Contient(cSelecAvecCheck) && FListeChoix) {
    // The option can be on before AjouterColonneCoche has run; the column is then not found and
    // adds nothing.
    const int32_t LCheck = FListeChoix->NumeroColonne("Check");
    if (LCheck >= 0)
      LLargeur += FListeChoix->GetLargeurColonne(LCheck) + LLigne;
  }
  return LLargeur;
}

int32_t TListeSelec::GetLargeurIdeale()
{
  int32_t LLargeur = GetLargeurFixe();
  for (int32_t c : FModeleColonnes.Affichees())
    LLargeur += std::abs(GetLargeurDeclaree(c));
  // The list is at least wide enough to show the group-by combo up to its right edge.
  if (FRegroupement.AvecElements())
    LLargeur = std::max(LLargeur, ComboBoxTri()->GetLeft() + ComboBoxTri()->GetWidth());
  return LLargeur;
}

int32_t TListeSelec::GetHauteurIdeale()
{
  int32_t LHauteur = FListeChoix->HauteurIdeale();
  if (FRegroupement.AvecElements())
    LHauteur += PanelTri()->GetHeight();
  const int32_t LLigne = FGrille->ListLineWidth();
  // Rows past the most wanted are taken off; a huge maximum takes nothing off.
  const int64_t LPremiereCachee = static_cast<int64_t>(FListeChoix->FixedRows()) + std::max(0, FNombreLignesMax);
  // With 2 fixed rows and at most 10 lines, row 12 is the first one hidden; out of 15 rows, rows
  // 12 to 14 are subtracted. The 64-bit sum keeps a maximum of INT32_MAX from overflowing.
  for (int64_t r = LPremiereCachee; r < FListeChoix->RowCount(); ++r)
    LHauteur -= FListeChoix->GetRowHeights(static_cast<int32_t>(r)) + LLigne;
  // Computed while the minimum is 0 and then kept, so later changes of row height do not alter it
  // unless it is set back to 0. One fixed row and 4 minimum lines, all 20 pixels plus a 1-pixel
  // line, make 21 + 84 = 105.
  if (FHauteurMin == 0) {
    int32_t LMin = PanelTri()->GetVisible() ? PanelTri()->GetHeight() : 0;
    if (FListeChoix->AscenseurH() && FListeChoix->AscenseurH()->GetVisible())
      LMin += FListeChoix->GetHauteurAscenseurH();
    for (int32_t r = 0; r < FListeChoix->FixedRows(); ++r)
      LMin += FListeChoix->GetRowHeights(r) + LLigne;
    LMin += (FListeChoix->DefaultRowHeight() + LLigne) * FNombreLignesMin;
    FHauteurMin = LMin;
  }
  return std::max(LHauteur, FHauteurMin);
}

// Derives the line count from the present height and uses it as both minimum and maximum. A height
// of 200 with one 20-pixel fixed row and 1-pixel lines leaves 179, and 179 / 21 gives 8 lines.
void TListeSelec::CalculerNombreLignesVisibles()
{
  int32_t LHauteur = FListeChoix->GetHeight();
  const int32_t LLigne = FGrille->ListLineWidth();
  for (int32_t r = 0; r < FListeChoix->FixedRows(); ++r)
    LHauteur -= FListeChoix->GetRowHeights(r) + LLigne;
  if (FListeChoix->AscenseurH() && FListeChoix->AscenseurH()->GetVisible())
    LHauteur -= FListeChoix->GetHauteurAscenseurH() - 1;
  // At least 1, to avoid dividing by zero; the result below is at least 2 lines however small the
  // list is.
  const int32_t LPas = std::max(1, FListeChoix->DefaultRowHeight() + LLigne);
  const int32_t LNombre = std::max(2, LHauteur / LPas);
  FNombreLignesMax = LNombre;
  FNombreLignesMin = LNombre;
}

void TListeSelec::Placer(TWinControl* APanneau, int32_t ALeft, int32_t ATop)
{
  // Detached while position and anchors change, so the new parent meets the final geometry. A null
  // panel leaves the list without a parent and with its old anchors.
  SetParent(nullptr);
  SetLeft(ALeft);
  SetTop(ATop);
  if (APanneau)
    SetAnchors(APanneau->GetAnchors());
  SetParent(APanneau);
}

// A negative count is taken as 0. From 12 rows with 2 fixed, 10 are data; asking for 3 title rows
// plus the creation line gives 4 fixed rows and 14 in all.
void TListeSelec::SetNombreLignesFixes(int32_t ANombre)
{
  FNombreLignesTitre = std::max(0, ANombre);
  const int32_t LFixes = FNombreLignesTitre + (FOptions.Contient(cSelecAvecLigneNouveau) ? 1 : 0);
  // The data rows stay as many: only the rows above them change.
  const int32_t LDonnees = std::max(0, FListeChoix->RowCount() - FListeChoix->FixedRows());
  FListeChoix->SetRowCount(LFixes + LDonnees);
  FListeChoix->SetFixedRows(LFixes);
}

// ---- The group-by combo -------------------------------------------------------------------------

void TListeSelec::SetRegroupements(const std::vector<std::string>& ATextes, int32_t APosition, TypeProcRegroupement AProc)
{
  FRegroupement.Definir(ATextes, APosition, std::move(AProc));
}

void TListeSelec::SetLibelleRegroupement(const std::string& ATexte) { FRegroupement.SetLibelle(ATexte, Echelle(3)); }

void TListeSelec::VnSkinFramePostInitSkinData(TObject* ASender)
{
  (void)ASender;
  FRegroupement.PlacerCombo(Echelle(3));
}

void TListeSelec::ComboBoxTriChange(TObject* ASender)
{
  (void)ASender;
  // The content is told before and after the announcement. FContenu is tested anew each time, so
  // one detached in between is not called.
  if (FContenu)
    FContenu->AvantChangementRegroupement(this);
  FRegroupement.Annoncer(this);
  if (FContenu)
    FContenu->ApresChangementRegroupement(this);
  if (FAvecSelectionLignes && FListeChoix->NombreLignesSelectionnees() > 0)
    FListeChoix->ViderSelection();
  MettreAJour();
  FListeChoix->Invalidate();
}

void TListeSelec::ActualiserBoutons()
{
  MettreAJourBoutons();
  FRegroupement.AjusterALaPlace();
}

void TListeSelec::ListeChoixResize(TObject* ASender)
{
  (void)ASender;
  FRegroupement.AjusterALaPlace();
}

// ---- Hooks of the frame -------------------------------------------------------------------------

void TListeSelec::DoPostResize()
{
  // Skipped during MettreAJourAffichage, which resizes the list and then adjusts the columns
  // itself. Row heights are adjusted in every case.
  if (!FMiseAJourEnCours && Showing() && !FOptions.Contient(cSansAjusterLargeurAuto))
    AjusterLargeursColonnes();
  AjusterHauteursLignes();
  TVnSkinFrame::DoPostResize();
}

void TListeSelec::DoShowingChanged()
{
  // Catches up on the column adjustment that DoPostResize skips while the list is hidden. The list
  // can also be shown before it has received options, hence the first test.
  if (FOptionsDefinies && !FMiseAJourEnCours && Showing() && !FOptions.Contient(cSansAjusterLargeurAuto))
    AjusterLargeursColonnes();
  TVnSkinFrame::DoShowingChanged();
}

// ---- IListeSelec --------------------------------------------------------------------------------

void TListeSelec::SetLignesSelectionnees(const TypeLignesSelec& ALignes)
{
  // Out-of-range lines are dropped for the grid, whose ranks start at 1.
  std::vector<uint32_t> LRangs;
  for (int32_t l : ALignes)
    if (l >= 0 && l < FNombreLignes)
      LRangs.push_back(RangDeLigne(l));
  FGrille->ViderSelection();
  FListeChoix->AjouterASelection(TTableauCardinaux(std::move(LRangs)));
  // With checks, selection and checks are separate things, so the checks stay untouched. Without
  // them FCoches is the selection and takes the given lines as they are, unfiltered.
  if (!FOptions.Contient(cSelecAvecCheck)) {
    FCoches = TypeEnsembleLignesSelec::CreateDepuisTableau(ALignes);
    FDecoches.Vider();
  }
  FListeChoix->Invalidate();
}

// ---- ISaisieCustomEdition -----------------------------------------------------------------------

TRect TListeSelec::RectangleEdition(const TRect& APropose) { return FGrille ? FGrille->RectangleEdition(APropose) : APropose; }

// Before the grid exists, the proposed value is returned unchanged.
int TListeSelec::ValeurEdition(int ADefaut) { return FGrille ? FGrille->ValeurEdition(ADefaut) : ADefaut; }
