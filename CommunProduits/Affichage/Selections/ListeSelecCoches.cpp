// The selection list's choice: the check state of each line (the content's initial state, then
// the user's changes kept apart in FCoches and FDecoches), how clicks, Shift ranges, the title's
// check box, linked lines and exclusive lines change it, how the list control's selected rows
// feed it in a plain list, the host's queries that return it, and its validation. What a line
// shows and the lines of a state are read in TChoixListeSelec.

#include <algorithm>
#include <exception>

#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/ExtCtrls.h"

namespace
{
// Options that give the rows of a check list an action of their own: a click there does not
// toggle the line's check.
constexpr TypeOptionsListeSelec cOptionsSansBasculeSurCellule{cSelecEditableCrayon, cSelecSupprPoubelle, cSelecDropAvecInfoFantome,
                                                              cSelecAvecBoutonsFleches};
// Pins the four options to bits 7, 9, 12 and 21: reordering the enumeration so that one moves
// stops the build.
static_assert(0x201280 ==
              ((1 << cSelecEditableCrayon) | (1 << cSelecSupprPoubelle) | (1 << cSelecDropAvecInfoFantome) |
               (1 << cSelecAvecBoutonsFleches)));

// A line shown checked in any way: the lines a newly checked line may have to uncheck.
constexpr TypeEtatsCoche cEtatsAvecCoche{cEtatCoche, cEtatMixte, cEtatPseudoCoche, cEtatPseudoMixte};

TypeLignesSelec EnTableau(const TypeEnsembleLignesSelec& AEnsemble)
{
  return TypeLignesSelec(std::vector<int32_t>(AEnsemble.begin(), AEnsemble.end()));
}

uint32_t RangDeLigne(int32_t ALigne) { return static_cast<uint32_t>(ALigne + 1); }
}  // namespace

// ---- Queries ------------------------------------------------------------------------------------

TypeLignesSelec TListeSelec::GetLignesCochees() { return EnTableau(FEtatCoches.LignesCochees(FOptions.Contient(cSelecAvecCheck))); }

bool TListeSelec::EstSelectionNonVide() { return FEtatCoches.NonVide(FOptions.Contient(cSelecAvecCheck)); }

TypeLignesSelec TListeSelec::GetLignesSelectionnees()
{
  // In a plain list ListeChoixSurSelection has already copied the selected rows into the check
  // sets, so both queries give the same answer.
  if (!FOptions.Contient(cSelecAvecCheck))
    return GetLignesCochees();
  // A check list without line actions selects no row: its choice is its checks.
  std::vector<int32_t> L;
  if (FAvecSelectionLignes && FListeChoix)
    for (int32_t r = 1; r <= FListeChoix->NombreLignesSelectionnees(); ++r) {
      const int32_t LLigne = static_cast<int32_t>(FListeChoix->LigneSelectionnee(r)) - 1;
      // Rows that match no content line are dropped, and the sort below gives ascending lines
      // whatever order the rows were selected in.
      if (LLigne >= 0 && LLigne < FNombreLignes)
        L.push_back(LLigne);
    }
  std::sort(L.begin(), L.end());
  return TypeLignesSelec(std::move(L));
}

TypeLignesSelec TListeSelec::GetLignesSelectionnables()
{
  // The current column is a place among the displayed ones, counted from the end when negative.
  int32_t LColonne = -1;
  int32_t LPosition = FColonneCourante;
  // With 5 displayed columns, -2 becomes place 3, while -6 becomes -1 and fails the range test, so
  // the content is asked with column -1.
  if (LPosition < 0)
    LPosition += NombreColonnesAffichees();
  if (LPosition >= 0 && LPosition < NombreColonnesAffichees())
    LColonne = FModeleColonnes.Affichees()[static_cast<size_t>(LPosition)];
  return FiltrerLignesVisibles(LignesDuContenu([this, LColonne](int32_t l) { return FContenu->EstSelectionnable(this, l, LColonne); }));
}

// ---- Changes ------------------------------------------------------------------------------------

void TListeSelec::SetEtatCocheLigne(int32_t ALigne, TypeEtatCoche AEtat) { SetEtatCocheLigne(ALigne, AEtat, 1, true); }

void TListeSelec::SetEtatCocheLigne(int32_t ALigne, TypeEtatCoche AEtat, int32_t AMode, bool AExclusif)
{
  // A false from Changer ends the call: no other line is unchecked and no follow-up runs.
  if (!FEtatCoches.Changer(ALigne, AEtat, GetEtatInitial(ALigne)))
    return;
  // Unchecking never looks for incompatible lines. This also ends the recursion, since
  // DecocherIncompatibles calls back here with cEtatDecoche only.
  if (AExclusif && AEtat != cEtatDecoche)
    DecocherIncompatibles(ALigne);
  // Mode 2 is the silent change made for another line: synchronising and repainting are left to
  // the code that started it. A mixed state is followed up as "not checked", as only cEtatCoche
  // counts.
  if (AMode != 2)
    ApresChangementCoche(ALigne, AEtat == cEtatCoche);
}

void TListeSelec::DecocherIncompatibles(int32_t ALigne)
{
  if (!FContenu)
    return;
  // Looks at what each line shows, pseudo states included, so a line checked by the content's
  // initial state is unchecked as well as one the user checked.
  for (int32_t l = 0; l < FNombreLignes; ++l)
    if (l != ALigne && cEtatsAvecCoche.Contient(GetEtatCoche(l)) && !FContenu->SontCompatibles(this, l, ALigne)) {
      // The content hears of the unchecking while the line still has its old state.
      FContenu->SurDecocherLigne(this, l);
      SetEtatCocheLigne(l, cEtatDecoche, 2, true);
    }
}

void TListeSelec::SetEnsembles(const TypeEnsembleLignesSelec& ACoches, const TypeEnsembleLignesSelec& ADecoches)
{
  // Both sets are in place before the content is asked, as it receives them together. Lines are
  // not submitted one by one for acceptance here, unlike in SetLignesCochees, but the content may
  // still rewrite the sets.
  FCoches = ACoches;
  FDecoches = ADecoches;
  (void)SynchroniserCoches(true, true);
}

void TListeSelec::SetLignesCochees(const TypeLignesSelec& ALignes)
{
  const TypeEnsembleLignesSelec LVoulues = TypeEnsembleLignesSelec::CreateDepuisTableau(ALignes);
  const TypeEnsembleLignesSelec LActuelles = TypeEnsembleLignesSelec::CreateDepuisTableau(GetLignesCochees());
  // The union of wanted and current lines covers both directions: with {1, 3} wanted and {1, 2}
  // checked it is {1, 2, 3}, where 1 is skipped, 2 is unchecked and 3 is checked.
  TypeEnsembleLignesSelec LAChanger = LVoulues;
  LAChanger.InclureTableau(std::vector<int32_t>(LActuelles.begin(), LActuelles.end()));
  TypeEnsembleLignesSelec LTraitees;
  for (int32_t LLigne : LAChanger) {
    // A line already moved along with a linked one is skipped, otherwise its own turn could toggle
    // it back.
    if (LVoulues.Contient(LLigne) == LActuelles.Contient(LLigne) || LTraitees.Contient(LLigne))
      continue;
    if (FOptions.Contient(cSelecAvecCheck)) {
      bool LAccepter = FContenu && FContenu->EstSelectionnable(this, LLigne, -1);
      // EstSelectionnable gives the proposed answer and the content may overturn it through the
      // reference. Without a content a check list refuses every change.
      if (FContenu)
        FContenu->SurRequeteSelection(this, LLigne, -1, LAccepter);
      if (!LAccepter)
        continue;
    }
    // The state is read afresh, since an earlier toggle or the request just made may have changed
    // it. Mode 1 applies no exclusion and no follow-up per line; a single synchronisation after
    // the loop serves the whole batch.
    if (EstCochee(LLigne) != LVoulues.Contient(LLigne))
      BasculerCoche(LLigne, 1);
    (void)LTraitees.Inclure(LLigne);
    if (FContenu)
      LTraitees.InclureTableau(FContenu->GetLignesAssociees(LLigne).Elements());
  }
  (void)SynchroniserCoches(true, true);
  AfficherNombreCoches();
  if (FListeChoix)
    FListeChoix->Invalidate();
}

void TListeSelec::BasculerCoche(int32_t ALigne, int32_t AMode)
{
  // Mode 1 is the batch toggle of SetLignesCochees, where the wanted lines are already decided and
  // must not uncheck one another. Plain lists know no exclusion here either.
  const bool LExclusif = AMode != 1 && FOptions.Contient(cSelecAvecCheck);
  if (!FContenu || !FContenu->EstCocheEditable(ALigne))
    return;
  // Linked lines and the initial state are read before the toggle, so that the whole group moves
  // from one known starting point.
  const TypeLignesSelec LLiees = FContenu->GetLignesAssociees(ALigne);
  const TypeEtatCoche LInitial = FContenu->GetEtatCocheInitial(this, ALigne);
  std::function<void(int32_t)> LDecocher;
  if (LExclusif)
    LDecocher = [this](int32_t l) { DecocherIncompatibles(l); };
  const bool LDevenueCochee = FEtatCoches.Basculer(ALigne, LLiees, LInitial, LDecocher);

  // Only mode 0, the user's click, is followed up, once for each line the content returned as
  // linked; ALigne has its own turn only if it is among them.
  if (AMode == 0)
    for (int32_t l : LLiees)
      ApresChangementCoche(l, LDevenueCochee);
}

void TListeSelec::ApresChangementCoche(int32_t ALigne, bool ADevenueCochee)
{
  (void)ALigne;
  // When the content corrected the sets, other lines may have changed too, so the list is
  // refreshed in full; otherwise a repaint is enough.
  if (SynchroniserCoches(ADevenueCochee, true))
    (void)Actualiser(true);
  else if (FListeChoix)
    FListeChoix->Invalidate();
  AfficherNombreCoches();
  ActualiserBoutons();
}

void TListeSelec::AfficherNombreCoches()
{
  if (!FOptions.Contient(cSelecAvecCheck) || !FListeChoix)
    return;
  TInfosLibelle* LLibelle = FListeChoix->LibelleSelection();
  // A hidden or automatic caption is left alone. The format groups thousands and still writes 0
  // when the count is zero.
  if (LLibelle && LLibelle->GetVisible() && !LLibelle->GetAutomatique())
    LLibelle->SetCaption(FormatFloat("#,##0", static_cast<double>(FCoches.Count())));
}

void TListeSelec::SynchroniserCoches() { (void)SynchroniserCoches(true, true); }

bool TListeSelec::SynchroniserCoches(bool AOption1, bool AOption2)
{
  bool LCorrige = false;
  if (FContenu) {
    // The content works on copies, which replace the sets only if it reports a propagation or a
    // correction.
    TypeLignesSelec LCochees = EnTableau(FCoches);
    TypeLignesSelec LDecochees = EnTableau(FDecoches);
    const bool LPropage = FContenu->PropagerCoches(this, AOption1, AOption2, LCochees, LDecochees);
    // Run whatever PropagerCoches answered, and on the arrays it may have changed: correction
    // comes last and has the final word.
    LCorrige = FContenu->CorrigerCoches(this, LCochees, LDecochees);
    if (LPropage || LCorrige) {
      FCoches = TypeEnsembleLignesSelec::CreateDepuisTableau(LCochees);
      FDecoches = TypeEnsembleLignesSelec::CreateDepuisTableau(LDecochees);
    }
  }
  // In a plain list the selected rows must mirror the check sets, so they are rebuilt from them. A
  // selection of single cells is left as it is, because whole rows would replace it.
  if (FListeChoix && !FOptions.Contient(cSelecAvecCheck) &&
      (!FListeChoix->GetOptions().Contient(goCellSelect) || FGrille->CellsSelection().empty())) {
    std::vector<uint32_t> LRangs;
    for (int32_t l : GetLignesCochees())
      if (l >= 0 && l < FNombreLignes)
        LRangs.push_back(RangDeLigne(l));
    // Rows are added to the selection below, so without this clearing the former ones would stay
    // selected.
    FGrille->ViderSelection();
    FListeChoix->AjouterASelection(TTableauCardinaux(std::move(LRangs)));
  }
  if (FConteneur && !FOptions.Contient(cSelecEditionPure))
    FConteneur->SurChangementSelection(this);
  if (FListeChoix)
    ActualiserBoutons();
  // Only a correction is reported, not a propagation: callers use the answer to decide on a full
  // refresh or a reload.
  return LCorrige;
}

// ---- Clicks -------------------------------------------------------------------------------------

void TListeSelec::CocherPlage(int32_t ALigne)
{
  TypeEtatCoche LEtat = GetEtatCoche(FAncre);
  // Tested before the state is reduced to plain checked below, which would hide that the anchor
  // was mixed.
  const bool LAvecAncre = LEtat == cEtatMixte || LEtat == cEtatPseudoMixte;
  std::vector<int32_t> LLignes;
  for (int32_t l = std::min(FAncre, ALigne); l <= std::max(FAncre, ALigne); ++l)
    if (l != FAncre || LAvecAncre)
      LLignes.push_back(l);
  if (LEtat == cEtatMixte || LEtat == cEtatPseudoCoche || LEtat == cEtatPseudoMixte)
    LEtat = cEtatCoche;
  FContenu->CocherLignes(this, LEtat, TypeLignesSelec(std::move(LLignes)));
  (void)SynchroniserCoches(true, true);
}

void TListeSelec::ClicListeACocher(int32_t ALigne, int32_t AColonne, bool ATitre, TShiftState AShift)
{
  // Forgets the click, so that a double click arriving next does not validate the list. Every path
  // that toggled nothing goes through it or clears the instant itself.
  const auto SansBascule = [this] {
    FInstantClic = 0;
    FBasculeSimple = false;
  };
  // Nothing on the creation line; a group line acts only from its check column.
  if (!FContenu || (!ATitre && ALigne < 0) || (!ATitre && AColonne >= 0 && FContenu->EstLigneCumul(this, ALigne))) {
    SansBascule();
    return;
  }
  // The check column always toggles. Another cell does so only if its column has no double-click
  // editing and the options give the rows no action of their own.
  const bool LBascule = AColonne == -1 || (!EstColonneEditableDoubleClic(AColonne) && (FOptions * cOptionsSansBasculeSurCellule).EstVide());
  // The creation line pushes the title one rank further up; a title at -2 comes back to -1, its
  // rank in a list without that line.
  if (ATitre && FOptions.Contient(cSelecAvecLigneNouveau))
    ++ALigne;

  if (AShift.Contient(ssShift)) {
    if (ATitre) {
      SansBascule();
      return;
    }
    // Without an anchor, or with one only just set, there is no range to extend: the Shift click
    // goes on as an ordinary one.
    if (FAncre >= 0 && !FAncreNouvelle) {
      CocherPlage(ALigne);
      SansBascule();
      return;
    }
  }

  // Read before the content is asked, because the request itself may change what the line shows;
  // the refusal branch compares the two states.
  const TypeEtatCoche LEtatAvant = GetEtatCoche(ALigne);
  bool LSelectionnable = FContenu->EstSelectionnable(this, ALigne, AColonne);
  FContenu->SurRequeteSelection(this, ALigne, AColonne, LSelectionnable);
  if (LSelectionnable) {
    if (ATitre) {
      // Another title cell: the mouse-down handler has told the content of the click already.
      if (AColonne == -1 && !FOptions.Contient(cSelecSansCocheGenerale)) {
        TypeLignesSelec LLignes = GetLignesCochees();
        // The content turns the currently checked lines into the wanted ones; if it answers false,
        // nothing changes.
        if (FContenu->GetLignesCocheGenerale(this, LEtatAvant, LLignes))
          SetLignesCochees(LLignes);
      }
    } else {
      FInstantClic = GetTickCount64();
      if (LBascule) {
        // Must be worked out before the toggle, which fills the sets. It is true only for a first
        // change on an untouched choice, the one case where a double click may validate.
        FBasculeSimple = FCoches.Count() == 0 && FDecoches.Count() == 0 && !FOptions.Contient(cSelecEditionPure);
        BasculerCoche(ALigne, 0);
        // Leaves without SansBascule, so that the instant and the flag survive for
        // DoubleClicListeACocher.
        return;
      }
      if (EstColonneEditeeParClic(AColonne)) {
        int32_t LLigne = ALigne;
        (void)EditerCellule(AColonne, LLigne);
        // Cleared once the cell has been edited, so that a second click is not read as a
        // validation.
        FInstantClic = 0;
        return;
      }
    }
  } else if (LEtatAvant == cEtatDecoche) {
    // The refused request may have shown the line as checked for the others' sake.
    const TypeEtatCoche LEtat = GetEtatCoche(ALigne);
    if (LEtat == cEtatPseudoCoche || LEtat == cEtatPseudoMixte)
      DecocherIncompatibles(ALigne);
  }
  SansBascule();
}

void TListeSelec::DoubleClicListeACocher(int32_t ALigne, int32_t AColonne)
{
  // Editing wins over validating. Otherwise the preceding click must have been the first change
  // and be recent enough: clicks at 1000 and 1400 ms pass with a system limit of 500 ms, clicks
  // 600 ms apart do not. An instant of 0 means no click to complete.
  if (EstColonneEditableDoubleClic(AColonne)) {
    int32_t LLigne = ALigne;
    (void)EditerCellule(AColonne, LLigne);
  } else if (FContenu && FInstantClic != 0 && FBasculeSimple && FContenu->EstValidableParDoubleClic(this) &&
             GetTickCount64() - FInstantClic <= GetDoubleClickTime() && EstValidable())
    (void)Valider();
  FInstantClic = 0;
}

// ---- Row selection ------------------------------------------------------------------------------

void TListeSelec::BrancherEvenementsChoix()
{
  FListeChoix->SurRequeteSelection = TEvenementRequeteListe(this, &TListeSelec::ListeChoixSurRequeteSelection);
  FListeChoix->SurSelection = TNotifyEvent(this, &TListeSelec::ListeChoixSurSelection);
  FListeChoix->OnDblClick = TNotifyEvent(this, &TListeSelec::ListeChoixDblClick);
}

bool TListeSelec::ListeChoixSurRequeteSelection(TObject* ASender, const TListCoord& ACellule)
{
  (void)ASender;
  // Everything is accepted because ListeChoixSurSelection clears the selection straight after.
  if (FOptions.Contient(cSelecSansColorierSelection))
    return true;
  const TypeCoordListeSelec LCoord = GetCoordSelec(ACellule);
  // The current cell is recorded even if the content then refuses it; ListeChoixDblClick and
  // GetLignesSelectionnables read it later.
  FLigneCourante = LCoord.Rang;
  FColonneCourante = LCoord.Colonne;
  bool LAccepter = true;
  if (FContenu && LCoord.Colonne >= 0) {
    LAccepter = FContenu->EstSelectionnable(this, LCoord.Rang, LCoord.Colonne);
    // While Shift extends a range in a plain multi-selection list, only EstSelectionnable decides;
    // the content does not receive a request for each cell.
    const bool LPlageLibre =
      EtatTouches().Contient(ssShift) && FOptions.Contient(cSelecAvecMultiSelection) && !FOptions.Contient(cSelecAvecCheck);
    if (!LPlageLibre)
      FContenu->SurRequeteSelection(this, LCoord.Rang, LCoord.Colonne, LAccepter);
  }
  return LAccepter;
}

void TListeSelec::ListeChoixSurSelection(TObject* ASender)
{
  (void)ASender;
  if (FContenu)
    FContenu->AvantTraitementSelection(this);
  if (FOptions.Contient(cSelecSansColorierSelection)) {
    FListeChoix->ViderSelection();
    return;
  }
  // In a check list the selected rows serve line actions only: buttons and host are told, and the
  // check sets stay untouched.
  if (FOptions.Contient(cSelecAvecCheck)) {
    ActualiserBoutons();
    if (FConteneur)
      FConteneur->SurChangementSelection(this);
    return;
  }
  if (FOptions.Contient(cSelecSelectionCellule)) {
    FCellulesSelectionnees.clear();
    for (const TListCoord& LCellule : FGrille->CellsSelection())
      FCellulesSelectionnees.push_back(GetCoordSelec(LCellule));
  }
  // The former choice is copied before the set is emptied, as it is compared with the new one
  // below.
  const TypeEnsembleLignesSelec LAvant = FCoches;
  FCoches.Vider();
  for (int32_t r = 1; r <= FListeChoix->NombreLignesSelectionnees(); ++r) {
    const int32_t LLigne = static_cast<int32_t>(FListeChoix->LigneSelectionnee(r)) - 1;
    if (LLigne >= 0 && LLigne < FNombreLignes)
      (void)FCoches.Inclure(LLigne);
  }
  // In a plain list the selected rows are the whole choice, so no line is kept apart as unchecked.
  FDecoches.Vider();
  // For one row, true if it was already chosen: {2, 5} to {5} gives true, {2} to {5} false. For
  // any other number, true unless the choice shrank: {2} to {2, 3} gives true, {1, 2, 3} to {1, 2}
  // false.
  const bool LOption1 = FCoches.Count() == 1 ? LAvant.Contient(*FCoches.begin()) : FCoches.Count() >= LAvant.Count();
  // The reload waits for the pause rather than running inside the selection event, unless the
  // pause is 0.
  if (SynchroniserCoches(LOption1, false))
    FRechargement.Demander(this, FPauseRechargementMs);
}

// ---- Validation ---------------------------------------------------------------------------------

bool TListeSelec::EstValidable()
{
  // The order matters: a forbidden empty choice and read-only both win over
  // cSelecToujoursValidable, and the content is asked last. Without a content the answer is false
  // unless that option is set.
  if (FOptions.Contient(cSelecSelectionVideNonValidable) && !EstSelectionNonVide())
    return false;
  if (FOptions.Contient(cSelecLectureSeule))
    return false;
  if (FOptions.Contient(cSelecToujoursValidable))
    return true;
  return FContenu && FContenu->EstValidable(this, EnTableau(FCoches), EnTableau(FDecoches));
}

TypeEtatValidation TListeSelec::Valider()
{
  TypeEtatValidation LResultat = cValidationAbort;
  try {
    if (!FContenu)
      LResultat = cValidationAbort;
    else if (FContenu->Valider(this, EnTableau(FCoches), EnTableau(FDecoches)))
      LResultat = cValidationOk;
    else {
      // When the content does not validate, it may load another set of lines instead. It fills
      // copies, so a true answer, which aborts, leaves the list's own count and sets as they were.
      TypeLignesSelec LCochees = EnTableau(FCoches);
      TypeLignesSelec LDecochees = EnTableau(FDecoches);
      int32_t LNombre = FNombreLignes;
      if (FContenu->ChargerLignes(this, LCochees, LDecochees, LNombre, false))
        LResultat = cValidationAbort;
      else {
        // The new count and sets must be in place before MettreAJour, which shows the list again
        // from them.
        FNombreLignes = LNombre;
        FCoches = TypeEnsembleLignesSelec::CreateDepuisTableau(LCochees);
        FDecoches = TypeEnsembleLignesSelec::CreateDepuisTableau(LDecochees);
        MettreAJour();
        LResultat = cValidationDebut;
      }
    }
  } catch (...) {
    // A failed validation is no success: the host keeps its pop-up open.
    SignalerValidation(cValidationAbort);
    // The host has been told, but the error still reaches the caller.
    throw;
  }
  // Kept outside the try block, so that an exception thrown by this call does not signal a second
  // result.
  SignalerValidation(LResultat);
  return LResultat;
}

void TListeSelec::ListeChoixDblClick(TObject* ASender)
{
  (void)ASender;
  // Check lists have their own double-click path, DoubleClicListeACocher.
  if (FOptions.Contient(cSelecAvecCheck))
    return;
  if (FInstantClic != 0) {
    // The mouse-down of this double click already acted on it.
    FInstantClic = 0;
    return;
  }
  const TShiftState LTouches = EtatTouches();
  // The current line must belong to the choice, so a double click on a title or on a refused line
  // validates nothing. Shift and Ctrl are excluded because they extend or alter the selection, and
  // an editable column keeps its double click for editing.
  if (FLigneCourante >= 0 && FCoches.Contient(FLigneCourante) && !FDecoches.Contient(FLigneCourante) && EstValidable() &&
      FValidationParDoubleClic && !LTouches.Contient(ssShift) && !LTouches.Contient(ssCtrl) &&
      !EstColonneEditableDoubleClic(FColonneCourante))
    (void)Valider();
}
