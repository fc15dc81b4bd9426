// The selection list's line actions: in-place edits of cells and whole lines, the creation line,
// deletion, moves by the arrow buttons and by dragging, and the buttons that start them. The list
// changes no data itself: the content accepts, refuses or performs each action, and the lines are
// reloaded afterwards.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "Plateforme/Fenetres/Fenetres.h"

// The last fallback for the drag title in ListeChoixDragTitle, used when neither the content nor
// the last deletion request supplied a text.
VN_RESOURCESTRING(Type_ListeSelec_RS_Selection, "Sélection");

namespace
{
bool Contient(const std::vector<int32_t>& AColonnes, int32_t AColonne)
{
  return std::find(AColonnes.begin(), AColonnes.end(), AColonne) != AColonnes.end();
}
}  // namespace

// ---- Wiring -----------------------------------------------------------------------------------

void TListeSelec::BrancherEvenementsEdition()
{
  // The modification and creation requests are bound to the TEditionListeSelec part of this
  // object; the other events are bound to the list itself.
  TEditionListeSelec* LEdition = this;
  FListeChoix->SurRequeteModification = TEvenementRequeteListe(LEdition, &TListeSelec::ListeChoixSurRequeteModification);
  FListeChoix->SurRequeteCreation = TEvenementRequeteListe(LEdition, &TListeSelec::ListeChoixSurRequeteCreation);
  FListeChoix->SurRequeteSuppression = TEvenementRequeteListe(this, &TListeSelec::ListeChoixSurRequeteSuppression);
  FListeChoix->SurSuppression = TNotifyEvent(this, &TListeSelec::ListeChoixSurSuppression);
  FListeChoix->OnDragCreate = TEvenementDragCreate(this, &TListeSelec::ListeChoixDragCreate);
  FListeChoix->OnDragInfos = TEvenementDragInfos(this, &TListeSelec::ListeChoixDragInfos);
  FListeChoix->OnDropInfos = TEvenementDropInfos(this, &TListeSelec::ListeChoixOnDropInfos);
  FListeChoix->OnDragTitle = TEvenementTitreDrag(this, &TListeSelec::ListeChoixDragTitle);
  FListeChoix->SurTerminerEdition = TEvenementGrilleListe(this, &TListeSelec::ListeChoixSurTerminerEdition);
}

// ---- Cells ------------------------------------------------------------------------------------

bool TListeSelec::EditerCellule(int32_t AColonne, int32_t& ALigne) { return EditerCellule(ALigne, AColonne, true); }

// ALigne goes in and out: the content may move the line while editing it, and the caller then
// reads its new index there. With AFin false, a normal return leaves the edit open for the caller
// to close with SignalerEdition(false). An exception that is passed on closes it whatever AFin
// says.
bool TListeSelec::EditerCellule(int32_t& ALigne, int32_t AColonne, bool AFin)
{
  // These refusals come before SignalerEdition(true), so they have no edit state to close.
  if (!FContenu || ALigne < 0 || FOptions.Contient(cSelecLectureSeule) || !Contient(FModeleColonnes.Editables(), AColonne))
    return false;
  SignalerEdition(true);
  // The double click that started the edit must not also validate.
  FInstantClic = GetTickCount64();
  bool LEditee = false;
  try {
    // Kept because the content can overwrite ALigne; the modification is reported under the index
    // the line had when the edit began.
    const int32_t LLigneEditee = ALigne;
    // The grid's current cell goes to the edited one; its refresh waits for the end of the edit.
    DansMiseAJourListe([&] {
      FGrille->DefinirCourante(GetColonneListe(AColonne), GetRangVue(ALigne));
      LEditee = FContenu->EditerCellule(this, cEditSelecCellule, AColonne, ALigne);
    });
    if (LEditee) {
      SignalerModification(cModifSelecModification, LLigneEditee);
      // A line the content sent further down is the one chosen now.
      if (ALigne > LLigneEditee + 1) {
        FCoches = TypeEnsembleLignesSelec::CreateDepuisTableau(TypeLignesSelec{ALigne});
        FDecoches.Vider();
      }
      // The edit may have led to the list being hidden, and a list that no longer shows is not
      // reloaded.
      if (Showing())
        Actualiser(true);
    }
  } catch (const std::exception& E) {
    // A handled exception counts as a refused edit and still goes through the AFin test below. One
    // that is passed on must announce the end of the edit first, or the host would stay in the
    // editing state.
    if (!ExceptionTraitee(cOperationSelecEdition, E)) {
      SignalerEdition(false);
      throw;
    }
    LEditee = false;
  } catch (...) {
    SignalerEdition(false);
    throw;
  }
  if (AFin)
    SignalerEdition(false);
  return LEditee;
}

// ---- Whole lines and the pencil button ------------------------------------------------------

TypeEtatValidation TListeSelec::EditerCellulesLigne(int32_t& ALigne)
{
  // Stays at abort when no column could be edited. One accepted cell makes it OK, but a later
  // refusal returns abort all the same, although the cells accepted before it have already been
  // signalled as modified.
  TypeEtatValidation LEtat = cValidationAbort;
  for (int32_t c : FModeleColonnes.Editables()) {
    // Tested again for each column because editing the previous cell can change ALigne; once it is
    // -1 the remaining columns are skipped. The lock is asked for with column -1, not for the
    // column c.
    if (ALigne == -1 || FOptions.Contient(cSelecLectureSeule) || FContenu->EstCelluleVerrouillee(this, -1, ALigne))
      continue;
    TypeOptionsAffichageCellule LOptions(FGrille, GetRangVue(ALigne), false);
    // The list's own answer is set first so that the content, called next, can override it. Only
    // EstEditable is read afterwards, which is why the content's return value is dropped.
    LOptions.EstEditable = EstCelluleEditable(c, ALigne);
    (void)FContenu->GetOptionsAffichageCellule(this, c, ALigne, LOptions);
    if (!LOptions.EstEditable)
      continue;
    FGrille->DefinirCourante(GetColonneListe(c), GetRangVue(ALigne));
    if (!FContenu->EditerCellule(this, cEditSelecLigne, c, ALigne))
      return cValidationAbort;
    LEtat = cValidationOk;
    SignalerModification(cModifSelecModification, ALigne);
    // Only this row is redrawn between two cells; the full reload is left to the caller, as
    // BoutonCrayonClick does.
    RedessinerLigne(ALigne);
  }
  return LEtat;
}

// The content is asked twice: with cValidationDebut before any cell opens, then with the outcome
// of EditerCellulesLigne. The result is its second answer, not the outcome of the cells, so a
// content that accepts an aborted line makes this return true.
bool TListeSelec::EditerLigne(int32_t& ALigne)
{
  if (!FContenu || FOptions.Contient(cSelecLectureSeule))
    return false;
  // The opening question works on a copy, so a refusal leaves the caller's ALigne untouched.
  int32_t LLigne = ALigne;
  if (!FContenu->ValiderEditionLigne(this, cValidationDebut, LLigne))
    return false;
  SignalerEdition(true);
  bool LReponse = false;
  try {
    const TypeEtatValidation LEtat = EditerCellulesLigne(ALigne);
    LReponse = FContenu->ValiderEditionLigne(this, LEtat, ALigne);
    // Comes on top of the signal sent for each cell, and names the line by the index it ended on.
    // It is sent only if a cell was edited, none was refused and the content accepted the whole.
    if (LReponse && LEtat == cValidationOk)
      SignalerModification(cModifSelecModification, ALigne);
  } catch (const std::exception& E) {
    if (!ExceptionTraitee(cOperationSelecEdition, E)) {
      SignalerEdition(false);
      throw;
    }
    LReponse = false;
  } catch (...) {
    SignalerEdition(false);
    throw;
  }
  SignalerEdition(false);
  return LReponse;
}

void TListeSelec::BoutonCrayonClick(TObject* ASender)
{
  (void)ASender;
  // While the grid has a cell in edit, the button does nothing, so two edits never overlap from
  // here.
  if (!FContenu || FOptions.Contient(cSelecLectureSeule) || FGrille->GetEditionEnCours())
    return;
  const TypeLignesSelec LChoisies = GetLignesSelectionnees();
  if (LChoisies.Length() == 0)
    return;
  // One line, or a check list, edits the same line again while the content moves it; several
  // chosen lines are edited one after the other.
  const bool LSuivreLaLigne = LChoisies.Length() == 1 || FOptions.Contient(cSelecAvecCheck);
  size_t LRang = 0;
  int32_t LLigne = LChoisies.Elements()[0];
  for (;;) {
    const int32_t LEditee = LLigne;
    // One refused line ends the whole run, and so does a list that stopped showing during the
    // edit; the lines not yet reached are left alone.
    if (!EditerLigne(LLigne) || !Showing())
      return;
    Actualiser(true);
    if (LSuivreLaLigne) {
      if (LLigne == LEditee)
        return;
      continue;
    }
    if (++LRang >= static_cast<size_t>(LChoisies.Length()))
      return;
    LLigne = LChoisies.Elements()[LRang];
  }
}

// ---- The creation line ------------------------------------------------------------------------

void TListeSelec::OrdonnerColonnesCreation()
{
  if (FModeleColonnes.Creation().empty() || !FGrille)
    return;
  // The creation columns first, in their entry order; a 0 ends the sequence.
  const int32_t LTaille = static_cast<int32_t>(FGrille->SequenceCreation().size());
  // Ranks start at 1. A column the list control does not know takes no rank, so the sequence has
  // no gap. Example: with five places and two known creation columns, ranks 1 and 2 get their
  // numbers and ranks 3 to 5 get 0.
  int32_t LPosition = 1;
  for (int32_t c : FModeleColonnes.Creation())
    if (const TAbstractInfoColonne* LInfo = FListeChoix->GetInfoColonneParNom(GetNomColonne(c)))
      FGrille->DefinirRangCreation(LInfo->Numero, LPosition++);
  for (; LPosition <= LTaille; ++LPosition)
    FGrille->DefinirRangCreation(0, LPosition);
}

bool TListeSelec::EditerCelluleCreation(int32_t AColonne) { return EditerCelluleCreation(AColonne, true); }

// One call handles one cell of the new line, and FEtatCreation carries the progress from call to
// call. Example with creation columns A then B: A accepted leaves it waiting; B finds it still
// waiting, and once accepted turns it to OK, which reloads the list and signals the creation. A
// refused cell, or a column outside the creation columns, aborts.
bool TListeSelec::EditerCelluleCreation(int32_t AColonne, bool AFin)
{
  if (!FContenu || FOptions.Contient(cSelecLectureSeule))
    return false;
  // The grid's own edit of the creation cell is the one that calls here; an edit elsewhere waits.
  if (FGrille->GetEditionEnCours() && !EstLigneNouveau(FGrille->GetCelluleEditee().Y))
    return false;
  // Applies to a check list that does not use row selection. The rows already selected are set
  // again, with the last one as second argument, and the container is told before the edit opens.
  // The count test guarantees that back() has an element to read.
  if (FOptions.Contient(cSelecAvecCheck) && !FAvecSelectionLignes && FListeChoix->NombreLignesSelectionnees() > 0) {
    std::vector<int32_t> LRangs;
    for (int32_t r = 1; r <= FListeChoix->NombreLignesSelectionnees(); ++r)
      LRangs.push_back(static_cast<int32_t>(FListeChoix->LigneSelectionnee(r)));
    FListeChoix->DefinirLignesSelectionnees(LRangs, LRangs.back());
    if (FConteneur)
      FConteneur->SurChangementSelection(this);
  }
  SignalerEdition(true);
  // A waiting state means earlier cells of the same new line were accepted, so it must survive.
  // Any other value, such as the abort of a previous attempt, restarts from the beginning.
  if (FEtatCreation != cValidationEnAttente)
    FEtatCreation = cValidationDebut;
  FContenu->SurCreationLigne(this, FEtatCreation);
  try {
    if (Contient(FModeleColonnes.Creation(), AColonne)) {
      // The new line has no index yet, so the content receives -1.
      int32_t LLigne = -1;
      if (FContenu->EditerCellule(this, cEditSelecNouveau, AColonne, LLigne))
        FEtatCreation = EstDerniereColonneCreation(AColonne) ? cValidationOk : cValidationEnAttente;
      else
        FEtatCreation = cValidationAbort;
    } else
      FEtatCreation = cValidationAbort;
    // The content hears the state a second time, now with the outcome of this cell. On OK it must
    // hear it before the reload below, which reads the lines back.
    FContenu->SurCreationLigne(this, FEtatCreation);
    if (FEtatCreation == cValidationOk) {
      Actualiser(true);
      SignalerModification(cModifSelecCreation, -1);
      // Back to the start for the next new line. The value differs from abort, so a completed
      // creation still returns true below.
      FEtatCreation = cValidationDebut;
    }
  } catch (const std::exception& E) {
    if (!ExceptionTraitee(cOperationSelecCreation, E)) {
      SignalerEdition(false);
      throw;
    }
    FEtatCreation = cValidationAbort;
  } catch (...) {
    SignalerEdition(false);
    throw;
  }
  const bool LResultat = FEtatCreation != cValidationAbort;
  if (AFin)
    SignalerEdition(false);
  return LResultat;
}

// ---- Deletion ---------------------------------------------------------------------------------

void TListeSelec::SupprimerSelection()
{
  if (!FContenu || FOptions.Contient(cSelecLectureSeule))
    return;
  try {
    // Read once, so that the permission, the confirmation and the deletion all concern the same
    // lines.
    const TypeLignesSelec LLignes = GetLignesSelectionnees();
    std::string LTexte;
    // A refusal is reported to the user through the content. When the content allows the deletion
    // but no line is chosen, nothing is confirmed, deleted or signalled.
    if (!FContenu->AutoriserSuppression(this, LLignes, LTexte))
      FContenu->SignalerSuppressionImpossible(this, LLignes);
    else if (LLignes.Length() > 0 && FContenu->ConfirmerSuppression(this, LLignes)) {
      FContenu->SupprimerLignes(this, LLignes);
      SignalerModification(cModifSelecSuppression);
      // The rows chosen for the action named lines that are gone.
      if (FAvecSelectionLignes && FListeChoix->NombreLignesSelectionnees() > 0)
        SetLignesSelectionnees({});
      Actualiser(true);
    }
  } catch (const std::exception& E) {
    if (!ExceptionTraitee(cOperationSelecSuppression, E)) {
      SignalerEdition(false);
      throw;
    }
  } catch (...) {
    SignalerEdition(false);
    throw;
  }
  SignalerEdition(false);
}

void TListeSelec::BoutonPoubelleClick(TObject* ASender)
{
  (void)ASender;
  if (!FOptions.Contient(cSelecLectureSeule))
    SupprimerSelection();
}

void TListeSelec::ListeChoixSurSuppression(TObject* ASender)
{
  (void)ASender;
  if (!FOptions.Contient(cSelecLectureSeule))
    SupprimerSelection();
}

bool TListeSelec::ListeChoixSurRequeteSuppression(TObject* ASender, const TListCoord& ACellule)
{
  (void)ASender;
  (void)ACellule;
  if (FOptions.Contient(cSelecLectureSeule) || !FContenu)
    return false;
  // Emptied first so that the text of an earlier request cannot remain. What the content writes
  // here serves as the drag title when it gives none of its own.
  FTexteFantome.clear();
  return FContenu->AutoriserSuppression(this, GetLignesSelectionnees(), FTexteFantome);
}

// ---- Moves ------------------------------------------------------------------------------------

int32_t TListeSelec::DeplacerLigneSelec(int32_t ADe, int32_t AVers)
{
  // FContenu is not tested here; both callers test it before calling. A negative result means the
  // content refused, and then neither the check states nor the selection change.
  const int32_t LNouvelle = FContenu->DeplacerLigne(this, ADe, AVers);
  if (LNouvelle < 0)
    return -1;
  // The index returned by the content is used, not AVers, since the line may land elsewhere than
  // asked.
  FEtatCoches.Echanger(ADe, LNouvelle);
  // The moved line becomes the only selected row. Lines count from 0 and rows from 1, so a line
  // that arrives at 3 selects row 4.
  FGrille->ViderSelection();
  (void)FGrille->SelectionnerLigne(static_cast<uint32_t>(LNouvelle + 1));
  return LNouvelle;
}

void TListeSelec::BoutonFlecheClick(TObject* ASender, intptr_t ADecalage)
{
  (void)ASender;
  if (!FContenu || FModeleColonnes.Affichees().empty() || FOptions.Contient(cSelecLectureSeule) ||
      FListeChoix->NombreLignesSelectionnees() < 1)
    return;
  uint32_t LRang = FListeChoix->LigneSelectionnee(1);
  for (int32_t r = 2; r <= FListeChoix->NombreLignesSelectionnees(); ++r)
    LRang = std::min(LRang, FListeChoix->LigneSelectionnee(r));
  const int32_t LLigne = static_cast<int32_t>(LRang) - 1;
  int32_t LPrecedente = LLigne - 1;
  int32_t LSuivante = LLigne + 1;
  // The neighbours are preset to the adjacent lines, and the content may replace them. An offset
  // of 0 or less moves up, a positive one moves down.
  FContenu->GetLignesVoisines(this, LLigne, LPrecedente, LSuivante);
  // Nothing moved: nothing to reload and nothing to tell.
  if (DeplacerLigneSelec(LLigne, ADecalage <= 0 ? LPrecedente : LSuivante) < 0)
    return;
  Actualiser(true);
  SignalerModification(cModifSelecDeplacement);
}

void TListeSelec::EtatBoutonsFleches(TObject* ASender, bool& ABas, bool& AHaut)
{
  (void)ASender;
  // Both start at false, so each early return leaves the two buttons disabled. Exactly one
  // selected row is required here, whereas BoutonFlecheClick accepts several.
  ABas = false;
  AHaut = false;
  if (FModeleColonnes.Affichees().empty() || !FContenu || !FOptions.Contient(cSelecAvecBoutonsFleches) ||
      FOptions.Contient(cSelecLectureSeule) || FListeChoix->NombreLignesSelectionnees() != 1)
    return;
  const int32_t LLigne = static_cast<int32_t>(FListeChoix->LigneSelectionnee(1)) - 1;
  int32_t LPrecedente = LLigne - 1;
  int32_t LSuivante = LLigne + 1;
  FContenu->GetLignesVoisines(this, LLigne, LPrecedente, LSuivante);
  if (FListeChoix->EstRechercheActive())
    return;
  const int32_t LColonne = PremiereColonneAffichee();
  const TypeCoordListeSelec LOrigine = TypeCoordListeSelec::Create(LColonne, LLigne);
  ABas = LLigne < FNombreLignes - 1 && LSuivante != -1 &&
    FContenu->AccepterDepot(this, LOrigine, TypeCoordListeSelec::Create(LColonne, LSuivante), true);
  AHaut =
    LLigne > 0 && LPrecedente != -1 && FContenu->AccepterDepot(this, LOrigine, TypeCoordListeSelec::Create(LColonne, LPrecedente), true);
}

// ---- Dragging ---------------------------------------------------------------------------------

namespace
{
// The start, the tracking and the drop of a drag all use this same test. They have to agree,
// because the start opens an edit that the drop must close.
bool AvecEchangeParGlisser(const TypeOptionsListeSelec& AOptions)
{
  return AOptions.Contient(cSelecDropAvecInfoFantome) && AOptions.Contient(cSelecAvecBoutonsFleches);
}
}  // namespace

bool TListeSelec::ListeChoixDragCreate(TControl* ASender, const TListCoord& AOrigine, TDragControlVarne* ADrag)
{
  (void)ASender;
  if (!FContenu || FOptions.Contient(cSelecLectureSeule))
    return false;
  // In exchange mode the content is not asked before the drag starts; AccepterDepot decides at
  // each position and again at the drop.
  if (AvecEchangeParGlisser(FOptions)) {
    SignalerEdition(true);
    return true;
  }
  TypeCoordListeSelec LOrigine = GetCoordSelec(AOrigine);
  return FContenu->AutoriserGlisser(this, ADrag, LOrigine);
}

void TListeSelec::ListeChoixDragInfos(TObject* ASender, TDragControlVarne* ADrag, TDragState AEtat, const TListCoord& AOrigine,
                                      const TListCoord& ADestination)
{
  (void)ASender;
  if (!FContenu || !ADrag)
    return;
  TypeCoordListeSelec LOrigine = GetCoordSelec(AOrigine);
  TypeCoordListeSelec LDestination = GetCoordSelec(ADestination);
  const bool LEchange = AvecEchangeParGlisser(FOptions);
  ADrag->SetAcceptDrag(!FOptions.Contient(cSelecLectureSeule) && FContenu->AccepterDepot(this, LOrigine, LDestination, LEchange));
  if (LEchange) {
    ADrag->SetLookDragAction(dlaChangerPosition);
    ADrag->OverlayLine = LOrigine.Rang < LDestination.Rang ? dlpTop : dlpBottom;
  }
  // Called last, so the content can still change what was just set on the drag object.
  FContenu->SurInfosGlisser(this, ADrag, AEtat, LOrigine, LDestination);
}

void TListeSelec::ListeChoixOnDropInfos(TObject* ASender, TDragControlVarne* ADrag, TDropTargetInfo AGenre, const TListCoord& AOrigine,
                                        const TListCoord& ADestination)
{
  (void)ASender;
  if (!FContenu)
    return;
  const TypeCoordListeSelec LOrigine = GetCoordSelec(AOrigine);
  const TypeCoordListeSelec LDestination = GetCoordSelec(ADestination);
  // Acceptance is asked again at the drop itself, whatever the last tracking report answered.
  if (AGenre == dtiExchangePos && !FOptions.Contient(cSelecLectureSeule) && FContenu->AccepterDepot(this, LOrigine, LDestination, true)) {
    const int32_t LNouvelle = DeplacerLigneSelec(LOrigine.Rang, LDestination.Rang);
    SignalerEdition(false);
    if (LNouvelle >= 0) {
      Actualiser(true);
      SignalerModification(cModifSelecDeplacement);
    }
  } else if (AvecEchangeParGlisser(FOptions))
    // The start of this drag told the host an edit began.
    SignalerEdition(false);
  // Runs for each kind of drop, including after a refused or completed exchange. The coordinates
  // are those from before the move, so after an exchange they no longer point to the moved line.
  FContenu->SurDepot(this, ADrag, AGenre, LOrigine, LDestination);
}

std::string TListeSelec::ListeChoixDragTitle(TObject* ASender, int32_t ACol, int32_t ARow)
{
  (void)ASender;
  std::string LTitre = FContenu ? FContenu->GetTitreGlisser(this, GetCoordSelec(TListCoord::Create(ACol, ARow))) : std::string();
  if (LTitre.empty())
    LTitre = FTexteFantome;
  if (LTitre.empty())
    LTitre = Type_ListeSelec_RS_Selection.Texte();
  return LTitre;
}

void TListeSelec::ListeChoixSurTerminerEdition(TVarneListe* ASender)
{
  (void)ASender;
  SignalerEdition(false);
  FListeChoix->AfficherSelection();
}

// ---- Buttons ----------------------------------------------------------------------------------

void TListeSelec::MettreAJourBoutons()
{
  if (!FListeChoix)
    return;
  // Both the option and the button itself are required. With neither button to set, the selection
  // is not computed.
  const bool LPoubelle = FOptions.Contient(cSelecSupprPoubelle) && FListeChoix->GetAvecBoutonPoubelle();
  const bool LCrayon = FOptions.Contient(cSelecEditableCrayon) && FListeChoix->GetAvecBoutonCrayon();
  if (LPoubelle || LCrayon) {
    const TypeLignesSelec LChoisies = GetLignesSelectionnees();
    if (LPoubelle)
      FListeChoix->GetBoutonInterne(bPoubelle)->SetEnabled(LChoisies.Length() > 0 && !FOptions.Contient(cSelecLectureSeule));
    if (LCrayon) {
      // One editable cell in one chosen line is enough to enable the pencil; with no line chosen
      // the loops do not run and it is disabled.
      bool LEditable = false;
      for (int32_t l : LChoisies)
        for (int32_t c : FModeleColonnes.Affichees())
          LEditable = LEditable || EstCelluleEditable(c, l);
      FListeChoix->GetBoutonInterne(bCrayon)->SetEnabled(LEditable);
    }
  }
  FRegroupement.AjusterALaPlace();
}
