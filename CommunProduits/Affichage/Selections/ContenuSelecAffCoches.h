/*
 * Computes the check state of a list's articles, changes it, and carries it over a rebuild of the
 * article numbers. Reading starts from EtatCalcule, which gives the state an article has by
 * itself, and EtatCourant lays FCoches and FDecoches over it. A click goes through
 * SurRequeteSelection to Propager or DefinirEtat, while the title's box edits both sets in bulk
 * through AppliquerEtatCoche. PropagerCoches takes the list's lines back, widens them to key mates
 * and stores their references, from which ResoudreCoches can rebuild the sets. Three identifiers
 * are in play: the article number, its line (negative when it has none) and its reference (0 when
 * it has none).
 */
#pragma once
// The check states of TContenuSelecAff<T>: included at the end of ContenuSelecAff.h, never on its
// own.
//
// The content keeps by article what the list keeps by line: an article is listed explicitly
// (FCoches, FDecoches) only when its state differs from its initial one, and the references of
// those articles survive a reload of the display table. Rows sharing a key show one object and
// always share its state; a cumul line with a cumul check box shows the aggregate of its children.

#include <algorithm>
#include <vector>

#include "CommunProduits/Affichage/Selections/ContenuSelecAff.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"

namespace ContenuSelecAffCoches
{
// The span borrows the set's storage and copies nothing, so the set must outlive it and stay
// unchanged while the span is read.
inline std::span<const uint32_t> Vue(const TypeEnsemble<uint32_t>& AEnsemble) { return {AEnsemble.begin(), AEnsemble.end()}; }

// These options make the check column work apart from the line selection.
inline bool ColonneCocheAPart(TListeSelec* AListe)
{
  // Without a list, or without cSelecAvecCheck, the answer is false. Beyond that, any single one
  // of the options below is enough.
  if (!AListe)
    return false;
  const TypeOptionsListeSelec LOptions = AListe->GetOptions();
  if (!LOptions.Contient(cSelecAvecCheck))
    return false;
  for (TypeOptionListeSelec LOption : {cSelecEditableDoubleClic, cSelecEditableCrayon, cSelecSupprPoubelle, cSelecSupprAvecInfoFantome,
                                       cSelecSupprSansInfoFantome, cSelecLectureSeule, cSelecAvecBoutonsFleches})
    if (LOptions.Contient(LOption))
      return true;
  return false;
}

// Line -1 means the creation line only when the list has cSelecAvecLigneNouveau. As a column, -1
// means the check column, so the two must not be confused.
inline bool EstLigneCreation(TListeSelec* AListe, int32_t ALigne)
{
  return ALigne == -1 && AListe && AListe->GetOptions().Contient(cSelecAvecLigneNouveau);
}

// The children a cumul line speaks for: while the search hides lines, an expanded one keeps only
// the children still shown.
template <class T>
TTableauCardinaux FilsRetenus(TTableAff<T>& ATableAff, TListeSelec* AListe, uint32_t ANumero)
{
  TTableauCardinaux LFils = ATableAff.GetListeFils(ANumero, false);
  // A collapsed line speaks for all its children, whatever the search hides.
  if (!AListe || !ATableAff.EstDeploye(ANumero))
    return LFils;
  const TypeLignesSelec LVisibles = AListe->FiltrerLignesVisibles(ATableAff.LignesDeNumeros(LFils.Elements()));
  const TypeEnsemble<uint32_t> LGardes = ATableAff.NumerosDeLignes(LVisibles.Elements());
  std::vector<uint32_t> LRestants;
  // A child without a line cannot have been hidden by the search, so it stays. With children 4, 5
  // and 6, where the search hides 5 and 6 has no line, the result is 4 and 6.
  for (uint32_t LFil : LFils)
    if (LGardes.Contient(LFil) || ATableAff.LigneDeNumero(LFil) < 0)
      LRestants.push_back(LFil);
  return TTableauCardinaux(std::move(LRestants));
}
// The articles the title's check box speaks for: those whose record may be selected, less the
// lines the search hides.
template <class T>
std::vector<uint32_t> ArticlesSelectionnables(TTableAff<T>& ATableAff, TListeSelec* AListe)
{
  std::vector<uint32_t> LNumeros;
  std::vector<uint32_t> LAvecLigne;
  // Articles with a line are also gathered apart, because only those can be put to the list's
  // visibility filter. The others stay in the result whatever the search shows.
  for (auto LIterateur = ATableAff.XiT()->Iterateur(); LIterateur.Suivant();)
    if (ATableAff.EstContenuSelectionnable(*LIterateur.Courant)) {
      LNumeros.push_back(LIterateur.Numero());
      if (ATableAff.LigneDeNumero(LIterateur.Numero()) >= 0)
        LAvecLigne.push_back(LIterateur.Numero());
    }
  if (!AListe)
    return LNumeros;
  const TypeEnsemble<uint32_t> LVisibles =
    ATableAff.NumerosDeLignes(AListe->FiltrerLignesVisibles(ATableAff.LignesDeNumeros(LAvecLigne)).Elements());
  std::erase_if(LNumeros, [&](uint32_t N) { return ATableAff.LigneDeNumero(N) >= 0 && !LVisibles.Contient(N); });
  return LNumeros;
}
}  // namespace ContenuSelecAffCoches

// ---- Derived notions -----------------------------------------------------------------------

template <class T>
bool TContenuSelecAff<T>::EstCumulCoche(uint32_t ANumero)
{
  // An article that cannot be read counts as no cumul, so callers may pass a number that has left
  // the table.
  T LContenu;
  if (!GetXi()->Lire(ANumero, LContenu))
    return false;
  const TypeOptionsAffichageCumul LOptions = OptionsCumul(ANumero, LContenu);
  return LOptions.FEstUnCumul && LOptions.FEstCheckCumul;
}

template <class T>
bool TContenuSelecAff<T>::PropageCoche(uint32_t ANumero)
{
  T LContenu;
  return GetXi()->Lire(ANumero, LContenu) && OptionsCumul(ANumero, LContenu).FPropagerCoche;
}

// Gives the state before FCoches and FDecoches are applied to the article itself. AInitial matters
// only for a cumul check line: true aggregates the children's initial states, false their current
// ones. An unreadable article is unchecked.
template <class T>
TypeEtatCoche TContenuSelecAff<T>::EtatCalcule(TListeSelec* AListe, uint32_t ANumero, bool AInitial)
{
  T LContenu;
  if (!GetXi()->Lire(ANumero, LContenu))
    return cEtatDecoche;
  if (EstCumulCoche(ANumero))
    return EtatAgrege(AListe, ANumero, AInitial);
  return GetEtatCocheInitialContenu(AListe, ANumero, LContenu);
}

template <class T>
TypeEtatCoche TContenuSelecAff<T>::EtatCourant(TListeSelec* AListe, uint32_t ANumero)
{
  TypeEtatCoche LEtat = EtatCalcule(AListe, ANumero, false);
  T LContenu;
  // Explicit entries count only while the content may carry a check; otherwise the computed state
  // stands even if the article is still listed. FCoches is looked at first, so it would win over
  // FDecoches.
  if (GetXi()->Lire(ANumero, LContenu) && EstCochableContenu(LContenu)) {
    if (FCoches.Contient(ANumero))
      LEtat = cEtatCoche;
    else if (FDecoches.Contient(ANumero))
      LEtat = cEtatDecoche;
  }
  return LEtat;
}

// Turns stored references back into article numbers. A blank T that carries only the reference
// serves as search key, so one reference yields each article sharing it: with {0, 12}, 0 is
// skipped and 12 shown by articles 3 and 8 gives {3, 8}. Cumul check lines are left out because
// their state comes from their children.
template <class T>
TypeEnsemble<uint32_t> TContenuSelecAff<T>::NumerosDeReferences(std::span<const uint32_t> AReferences)
{
  TypeEnsemble<uint32_t> LNumeros;
  for (uint32_t LReference : AReferences) {
    if (LReference == 0)
      continue;
    T LCle{};
    FTableAff->SetReference(LCle, LReference);
    for (uint32_t LNumero : FTableAff->NumerosMemeCle(LCle))
      if (!EstCumulCoche(LNumero))
        LNumeros.Inclure(LNumero);
  }
  return LNumeros;
}

// ---- Cumul lines ---------------------------------------------------------------------------

template <class T>
TypeEtatCoche TContenuSelecAff<T>::EtatAgrege(TListeSelec* AListe, uint32_t ANumero, bool AInitial)
{
  // Each child sets one bit for its state, so the result depends on which states occur and not on
  // how many children have them. Nested cumul lines are resolved through EtatCourant when current
  // states are asked.
  const TTableauCardinaux LFils = ContenuSelecAffCoches::FilsRetenus(*FTableAff, AListe, ANumero);
  uint32_t LBits = 0;
  for (uint32_t LFil : LFils) {
    T LContenu;
    if (!GetXi()->Lire(LFil, LContenu) || !FTableAff->EstContenuSelectionnable(LContenu))
      continue;
    const TypeEtatCoche LEtat = AInitial ? GetEtatCocheInitialContenu(AListe, LFil, LContenu) : EtatCourant(AListe, LFil);
    // A child whose box cannot be used counts only when it is checked. Otherwise a child refused
    // by the filter would hold the parent at mixed with no way for the user to complete it.
    if (LEtat != cEtatCoche && !EstCochableArticle(AListe, LFil, LContenu, -1))
      continue;
    LBits |= 1u << static_cast<uint32_t>(LEtat);
  }
  // No bit other than bit 0 means nothing is checked, which also covers a line with no retained
  // child. Next, only checked and pseudo-checked children give cEtatPseudoCoche. One checked and
  // one unchecked child leave a bit outside LPleins and give cEtatPseudoMixte.
  if ((LBits & ~1u) == 0)
    return cEtatDecoche;
  const uint32_t LPleins = (1u << static_cast<uint32_t>(cEtatCoche)) | (1u << static_cast<uint32_t>(cEtatPseudoCoche));
  return (LBits & ~LPleins) == 0 ? cEtatPseudoCoche : cEtatPseudoMixte;
}

// Gives one state to an article and its key mates, updating the explicit sets and the shown lines
// together. AEtat cEtatMixte means "back to the initial state": the article leaves both sets and
// enters neither. AMode 2 changes the lines but leaves synchronising and repainting to the caller,
// which lets Propager handle many children and refresh once.
template <class T>
void TContenuSelecAff<T>::DefinirEtat(TListeSelec* AListe, uint32_t ANumero, TypeEtatCoche AEtat, int32_t AMode)
{
  T LContenu;
  if (!GetXi()->Lire(ANumero, LContenu))
    return;
  TypeEnsemble<uint32_t> LMemes = TypeEnsemble<uint32_t>::CreateDepuisTableau(FTableAff->NumerosMemeCle(LContenu));
  LMemes.Inclure(ANumero);
  // The list is told line by line quietly and takes its sets back once the whole key group
  // changed: a sync in between would bring the mates not yet changed back through the key.
  bool LLignesChangees = false;
  for (uint32_t LMeme : LMemes) {
    T LContenuMeme;
    if (!GetXi()->Lire(LMeme, LContenuMeme) || !EstCochableContenu(LContenuMeme) || !EstCochableArticle(AListe, LMeme, LContenuMeme, -1))
      continue;
    const TypeEtatCoche LInitial = EtatCalcule(AListe, LMeme, true);
    // Going back to the initial state is a change only if the current state has moved away from
    // it. Skipping unchanged mates avoids needless notifications and a needless synchronisation at
    // the end.
    const bool LChange = AEtat == cEtatMixte ? EtatCourant(AListe, LMeme) != LInitial : AEtat != EtatCourant(AListe, LMeme);
    if (!LChange)
      continue;
    const int32_t LLigne = FTableAff->LigneDeNumero(LMeme);
    if (LLigne >= 0 && AListe) {
      // Incompatible articles are unchecked before this one is marked, while the sets still
      // describe the situation before the change.
      AppliquerCompatibilite(AListe, LMeme, AEtat);
      AListe->SetEtatCocheLigne(LLigne, AEtat, 2, false);
      LLignesChangees = true;
    }
    (void)FCoches.Exclure(LMeme);
    (void)FDecoches.Exclure(LMeme);
    // Only a departure from the initial state is recorded. An article initially checked enters
    // FDecoches when unchecked; checking it again clears both sets and records nothing. An article
    // initially unchecked enters FCoches when checked.
    if (AEtat == cEtatDecoche && LInitial != cEtatDecoche)
      FDecoches.Inclure(LMeme);
    else if (AEtat == cEtatCoche) {
      // An article without a line did not pass through the branch above, so its incompatible
      // articles are unchecked here.
      if (LLigne < 0)
        AppliquerCompatibilite(AListe, LMeme, AEtat);
      if (LInitial != cEtatCoche)
        FCoches.Inclure(LMeme);
    }
    ApresChangementCoche(AListe);
  }
  if (LLignesChangees && AMode != 2) {
    // The sets are handed over once for the whole group. A full refresh follows only when the
    // synchronisation returns true; otherwise a repaint is enough.
    if (AListe->SynchroniserCoches(AEtat == cEtatCoche, true))
      (void)AListe->Actualiser(true);
    else
      AListe->Invalidate();
  }
}

// Unchecks whatever is checked and incompatible with AArticle. It calls DefinirEtat, which calls
// it back, but with cEtatDecoche, and that returns at once, so the recursion ends there.
template <class T>
void TContenuSelecAff<T>::AppliquerCompatibilite(TListeSelec* AListe, uint32_t AArticle, TypeEtatCoche AEtat)
{
  if (!FCompatibilite || AEtat == cEtatDecoche)
    return;
  // What counts as checked is the explicit checks plus the initial ones, less those explicitly
  // unchecked. The result is a separate set, so the DefinirEtat calls below can alter FCoches and
  // FDecoches during the loop.
  const TypeEnsemble<uint32_t> LCoches =
    TypeEnsemble<uint32_t>::CreateDifference(TypeEnsemble<uint32_t>::CreateUnion(FCoches, FCochesInitiales), FDecoches);
  for (uint32_t LAutre : LCoches)
    if (LAutre != AArticle && !FCompatibilite(AArticle, LAutre))
      DefinirEtat(AListe, LAutre, cEtatDecoche, 2);
}

// Hands a state from a propagating parent down to its retained children. It returns true when
// there was nothing to propagate and the caller should go on with the ordinary check, false when
// the change has been made here. SurRequeteSelection puts this answer straight into AAccepter, so
// false keeps the list from also toggling the line.
template <class T>
bool TContenuSelecAff<T>::Propager(TListeSelec* AListe, uint32_t AParent, TypeEtatCoche AEtat, int32_t AMode)
{
  if (!GetXi()->ArticleExiste(AParent) || !FTableAff->EstHierarchique() || !PropageCoche(AParent))
    return true;
  const TTableauCardinaux LFils = ContenuSelecAffCoches::FilsRetenus(*FTableAff, AListe, AParent);
  if (LFils.Length() == 0)
    return true;
  // A cumul check line is not given a state of its own, since its box is worked out from its
  // children.
  if (!EstCumulCoche(AParent))
    DefinirEtat(AListe, AParent, AEtat, 1);
  for (uint32_t LFil : LFils) {
    // A child that propagates and has children is treated as a parent in turn, with mode 2 so that
    // the closing refresh stays with the outer call.
    if (PropageCoche(LFil) && FTableAff->GetListeFils(LFil, false).Length() > 0) {
      (void)Propager(AListe, LFil, AEtat, 2);
      continue;
    }
    // Restoring the initial states touches only the children now unchecked; one already checked or
    // mixed is left as it is.
    if (AEtat == cEtatMixte && EtatCourant(AListe, LFil) != cEtatDecoche)
      continue;
    T LContenu;
    if (GetXi()->Lire(LFil, LContenu) && FTableAff->EstContenuSelectionnable(LContenu))
      DefinirEtat(AListe, LFil, AEtat, 2);
  }
  if (AMode == 1 && AListe) {
    if (AListe->SynchroniserCoches(AEtat == cEtatCoche || AEtat == cEtatMixte, true))
      (void)AListe->Actualiser(true);
    else
      AListe->Invalidate();
  }
  return false;
}

// Chooses what a click on a parent leads to. Mixed goes to checked, and checked or pseudo-checked
// goes to unchecked. From unchecked, a cumul line whose children were initially mixed first gets
// cEtatMixte, which restores that mixture; other parents go straight to checked.
template <class T>
TypeEtatCoche TContenuSelecAff<T>::EtatSuivant(TListeSelec* AListe, uint32_t AParent)
{
  if (!GetXi()->ArticleExiste(AParent))
    return cEtatCoche;
  switch (EtatCourant(AListe, AParent)) {
    case cEtatDecoche: return EstCumulCoche(AParent) && EtatAgrege(AListe, AParent, true) == cEtatPseudoMixte ? cEtatMixte : cEtatCoche;
    case cEtatMixte:
    case cEtatPseudoMixte: return cEtatCoche;
    default: return cEtatDecoche;
  }
}

// ---- The list's questions ------------------------------------------------------------------

template <class T>
bool TContenuSelecAff<T>::EstCochableArticle(TListeSelec* AListe, uint32_t ANumero, const T& AContenu, int32_t ACol)
{
  // A propagating cumul line stands for its children: its box always answers, unless the check
  // column works apart and another column is asked.
  if (AvecCoches(AListe) && FTableAff->EstHierarchique() && PropageCoche(ANumero) && FTableAff->GetListeFils(ANumero, false).Length() > 0 &&
      !(ContenuSelecAffCoches::ColonneCocheAPart(AListe) && ACol != -1))
    return true;
  // For other articles the filter decides, and without a filter each one is accepted.
  return !FTableAff->Filtre() || FTableAff->EstAccepteParFiltre(AContenu);
}

template <class T>
bool TContenuSelecAff<T>::EstSelectionnable(TListeSelec* AListe, int32_t ALigne, int32_t AColonne)
{
  // The check column has its own rule: the creation line follows the creation right, other lines
  // follow EstCocheEditable. Other columns need both the base class's consent and
  // EstCochableArticle; a line that is no article is not refused.
  if (AColonne == -1) {
    if (ContenuSelecAffCoches::EstLigneCreation(AListe, ALigne))
      return CreationAutorisee();
    return EstCocheEditable(ALigne);
  }
  uint32_t LNumero = 0;
  T LContenu;
  if (!LireLigne(ALigne, LNumero, LContenu))
    return true;
  return TContenuSelec::EstSelectionnable(AListe, ALigne, AColonne) && EstCochableArticle(AListe, LNumero, LContenu, AColonne);
}

template <class T>
bool TContenuSelecAff<T>::EstCocheEditable(int32_t ALigne)
{
  if (!TContenuSelec::EstCocheEditable(ALigne))
    return false;
  uint32_t LNumero = 0;
  T LContenu;
  return !LireLigne(ALigne, LNumero, LContenu) || EstCochableContenu(LContenu);
}

template <class T>
TypeEtatCoche TContenuSelecAff<T>::GetEtatCocheInitial(TListeSelec* AListe, int32_t ALigne)
{
  uint32_t LNumero = 0;
  T LContenu;
  if (ContenuSelecAffCoches::EstLigneCreation(AListe, ALigne) || !LireLigne(ALigne, LNumero, LContenu))
    return cEtatDecoche;
  // For a cumul check line the aggregate of the children's current states is returned, not their
  // initial ones, so that its box follows what the user does to the children.
  if (EstCumulCoche(LNumero))
    return EtatAgrege(AListe, LNumero, false);
  return GetEtatCocheInitialContenu(AListe, LNumero, LContenu);
}

template <class T>
void TContenuSelecAff<T>::SurRequeteSelection(TListeSelec* AListe, int32_t ALigne, int32_t AColonne, bool& AAccepter)
{
  uint32_t LNumero = 0;
  T LContenu;
  if (!LireLigne(ALigne, LNumero, LContenu))
    return;
  // When the check column works apart, only a request on column -1 may change check states here; a
  // click on another column goes on to the base class untouched.
  if (AAccepter && AvecCoches(AListe) && (!ContenuSelecAffCoches::ColonneCocheAPart(AListe) || AColonne == -1)) {
    const bool LParentPropageant =
      FTableAff->EstHierarchique() && PropageCoche(LNumero) && FTableAff->GetListeFils(LNumero, false).Length() > 0;
    if (LParentPropageant)
      AAccepter = Propager(AListe, LNumero, EtatSuivant(AListe, LNumero), 1);
    else {
      // Unchecking a line of a checked propagating parent leaves the parent unchecked: it no
      // longer stands for all its lines.
      const uint32_t LParent = FTableAff->NumeroParent(LContenu);
      // This runs before the line itself changes, so a line found checked is one about to be
      // unchecked. The parent is touched only if it propagates and is itself checked; an aggregate
      // box is excluded because it will follow its children anyway.
      if (LParent != 0 && GetXi()->ArticleExiste(LParent) && !EstCumulCoche(LParent) && PropageCoche(LParent) &&
          FTableAff->GetListeFils(LParent, false).Length() > 0 && EtatCourant(AListe, LParent) == cEtatCoche &&
          EtatCourant(AListe, LNumero) == cEtatCoche)
        DefinirEtat(AListe, LParent, cEtatDecoche, 0);
    }
  }
  TContenuSelec::SurRequeteSelection(AListe, ALigne, AColonne, AAccepter);
}

template <class T>
void TContenuSelecAff<T>::CocherLignes(TListeSelec* AListe, TypeEtatCoche AEtat, const TypeLignesSelec& ALignes)
{
  for (int32_t LLigne : ALignes) {
    uint32_t LNumero = 0;
    T LContenu;
    const bool LArticle = LireLigne(LLigne, LNumero, LContenu);
    // Only a collapsed parent passes the state on to its children. An expanded one takes the state
    // alone, as its children have lines of their own that the caller can include in ALignes.
    if (LArticle && PropageCoche(LNumero) && FTableAff->GetListeFils(LNumero, false).Length() > 0 && !FTableAff->EstDeploye(LNumero) &&
        !EstCocheVerrouillee(LLigne))
      (void)Propager(AListe, LNumero, AEtat, 1);
    else if (EstSelectionnable(AListe, LLigne, -1))
      AListe->SetEtatCocheLigne(LLigne, AEtat, 1, true);
    ApresChangementCoche(AListe);
  }
}

template <class T>
void TContenuSelecAff<T>::SurDecocherLigne(TListeSelec* AListe, int32_t ALigne)
{
  TContenuSelec::SurDecocherLigne(AListe, ALigne);
  uint32_t LNumero = 0;
  T LContenu;
  if (!LireLigne(ALigne, LNumero, LContenu))
    return;
  // The children are unchecked whether or not the line propagates its check; each goes through
  // DefinirEtat, so its key mates follow.
  for (uint32_t LFil : FTableAff->GetListeFils(LNumero, false))
    DefinirEtat(AListe, LFil, cEtatDecoche, 0);
}

template <class T>
bool TContenuSelecAff<T>::SontCompatibles(TListeSelec* AListe, int32_t ALigneReference, int32_t ALigne)
{
  if (!FCompatibilite)
    return true;
  uint32_t LNumero1 = 0, LNumero2 = 0;
  if (!GetNumeroArticle(ALigneReference, LNumero1) || !GetNumeroArticle(ALigne, LNumero2))
    return true;
  return FCompatibilite(LNumero1, LNumero2);
}

template <class T>
TypeLignesSelec TContenuSelecAff<T>::GetLignesAssociees(int32_t ALigne)
{
  uint32_t LNumero = 0;
  T LContenu;
  std::vector<int32_t> LLignes{ALigne};
  if (LireLigne(ALigne, LNumero, LContenu)) {
    const TTableauCardinaux LMemes = FTableAff->NumerosMemeCle(LContenu);
    if (LMemes.Length() >= 2)
      for (int32_t LLigne : FTableAff->LignesDeNumeros(LMemes.Elements()))
        LLignes.push_back(LLigne);
  }
  std::sort(LLignes.begin(), LLignes.end());
  LLignes.erase(std::unique(LLignes.begin(), LLignes.end()), LLignes.end());
  return TypeLignesSelec(std::move(LLignes));
}

template <class T>
bool TContenuSelecAff<T>::EstSelectionUnique(TListeSelec* AListe)
{
  // The test is on references, not lines, so an object shown on several rows still counts as one.
  return FRefCoches.Length() == 1 && FRefDecoches.Length() == 0;
}

template <class T>
bool TContenuSelecAff<T>::EstValidable(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec& ADecochees)
{
  // With check boxes, any article listed in either set makes the selection valid. Without them,
  // articles already in FCochesInitiales are first taken out of FCoches, so holding on to those
  // alone is not enough.
  if (AvecCoches(AListe))
    return FCoches.Count() > 0 || FDecoches.Count() > 0;
  return TypeEnsemble<uint32_t>::CreateDifference(FCoches, FCochesInitiales).Count() > 0 || FDecoches.Count() > 0;
}

// ---- The title's check box -----------------------------------------------------------------

template <class T>
TypeEtatCoche TContenuSelecAff<T>::GetEtatCocheGeneral(TListeSelec* AListe)
{
  // The loop stops at the first mixed article, or once both a checked and an unchecked one have
  // been met. With two articles checked and a third unchecked but refused by the filter, the third
  // is ignored and the result is cEtatCoche. No article at all gives cEtatDecoche.
  bool LCoches = false, LDecoches = false;
  for (uint32_t LNumero : ContenuSelecAffCoches::ArticlesSelectionnables(*FTableAff, AListe)) {
    const TypeEtatCoche LEtat = EtatCourant(AListe, LNumero);
    if (LEtat == cEtatMixte || LEtat == cEtatPseudoMixte)
      return cEtatMixte;
    if (LEtat == cEtatCoche || LEtat == cEtatPseudoCoche)
      LCoches = true;
    else {
      T LContenu;
      // A line that may not be checked does not keep the box from showing all.
      if (GetXi()->Lire(LNumero, LContenu) && EstValideContenu(LContenu) && EstCochableArticle(AListe, LNumero, LContenu, -1))
        LDecoches = true;
    }
    if (LCoches && LDecoches)
      return cEtatMixte;
  }
  if (!LCoches)
    return cEtatDecoche;
  return LDecoches ? cEtatMixte : cEtatCoche;
}

template <class T>
bool TContenuSelecAff<T>::GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat, TypeLignesSelec& ALignes)
{
  if (AListe->GetOptions().Contient(cSelecSansCocheGenerale) || !AvecCoche(-1))
    return false;
  const std::vector<uint32_t> LArticles = ContenuSelecAffCoches::ArticlesSelectionnables(*FTableAff, AListe);
  auto TousInitiaux = [&](TypeEtatCoche AInitial) {
    return std::all_of(LArticles.begin(), LArticles.end(), [&](uint32_t N) { return EtatCalcule(AListe, N, true) == AInitial; });
  };
  // AEtat is the state being left, and LGenre the action: 0 unchecks, 1 checks, 2 restores the
  // initial states. From mixed, articles all initially checked are unchecked, others are checked.
  // From unchecked, restoring would change nothing if all began unchecked, so they are checked
  // instead. With an empty list TousInitiaux is true.
  int32_t LGenre;
  switch (AEtat) {
    case cEtatCoche:
    case cEtatPseudoCoche: LGenre = 0; break;
    case cEtatMixte:
    case cEtatPseudoMixte: LGenre = TousInitiaux(cEtatCoche) ? 0 : 1; break;
    default: LGenre = TousInitiaux(cEtatDecoche) ? 1 : 2; break;
  }
  TTableauCardinaux LNumeros{std::span<const uint32_t>(LArticles)};
  // False means that the restoring action has already refreshed the list, so ALignes is left
  // untouched.
  if (!AppliquerEtatCoche(AListe, LGenre, LNumeros))
    return false;
  ALignes = FTableAff->LignesDeNumeros(LNumeros.Elements());
  return true;
}

// Applies the title box's action to the given articles and replaces ANumeros with the articles the
// list must show as checked. It writes FCoches and FDecoches directly instead of calling
// DefinirEtat for each article.
template <class T>
bool TContenuSelecAff<T>::AppliquerEtatCoche(TListeSelec* AListe, int32_t AGenre, TTableauCardinaux& ANumeros)
{
  auto EstParentPropageant = [&](uint32_t N) { return PropageCoche(N) && FTableAff->GetListeFils(N, false).Length() > 0; };
  const TypeEnsemble<uint32_t> LDonnes = TypeEnsemble<uint32_t>::CreateDepuisTableau(ANumeros);
  switch (AGenre) {
    case 0: {
      // The old entries are dropped first, then only articles whose initial state is not unchecked
      // are listed again, since the others need no entry to be unchecked.
      FDecoches = TypeEnsemble<uint32_t>::CreateDifference(FDecoches, LDonnes);
      for (uint32_t LNumero : LDonnes) {
        T LContenu;
        if (EstParentPropageant(LNumero) || EstCumulCoche(LNumero) || !GetXi()->Lire(LNumero, LContenu))
          continue;
        if (EtatCalcule(AListe, LNumero, true) != cEtatDecoche && EstCochableArticle(AListe, LNumero, LContenu, -1))
          FDecoches.Inclure(LNumero);
      }
      for (uint32_t LNumero : LDonnes)
        if (!EstParentPropageant(LNumero) || EstCumulCoche(LNumero))
          (void)FCoches.Exclure(LNumero);
      // The answer is what stays checked outside the given articles, for instance those hidden by
      // the search. With FCoches {4, 9} and given articles {4, 5}, it is {9}.
      const TypeEnsemble<uint32_t> LReste = TypeEnsemble<uint32_t>::CreateDifference(FCoches, LDonnes);
      ANumeros = TTableauCardinaux(ContenuSelecAffCoches::Vue(LReste));
      return true;
    }
    case 1: {
      std::vector<uint32_t> LReponse;
      for (uint32_t LNumero : FCoches) {
        T LContenu;
        if (GetXi()->Lire(LNumero, LContenu) && EstValideContenu(LContenu))
          LReponse.push_back(LNumero);
      }
      // A propagating parent hands the check to its children; one that is not a cumul check
      // line joins the answer without being listed as checked.
      TypeEnsemble<uint32_t> LCandidats, LParentsRetenus;
      for (uint32_t LNumero : LDonnes) {
        if (!EstParentPropageant(LNumero)) {
          LCandidats.Inclure(LNumero);
          continue;
        }
        for (uint32_t LFil : ContenuSelecAffCoches::FilsRetenus(*FTableAff, AListe, LNumero)) {
          T LContenu;
          if (GetXi()->Lire(LFil, LContenu) && FTableAff->EstContenuSelectionnable(LContenu))
            LCandidats.Inclure(LFil);
        }
        if (!EstCumulCoche(LNumero)) {
          LParentsRetenus.Inclure(LNumero);
          LCandidats.Inclure(LNumero);
        }
      }
      // Articles already in FCoches are in the answer from the first loop; taking them out here
      // avoids adding them twice.
      LCandidats = TypeEnsemble<uint32_t>::CreateDifference(LCandidats, FCoches);
      FDecoches = TypeEnsemble<uint32_t>::CreateDifference(FDecoches, LCandidats);
      // The order matters when there is a compatibility rule: each article taken unchecks the
      // incompatible ones checked before it. The display's sort index, when there is one, makes
      // that order follow the list.
      TTableauCardinaux LOrdre(ContenuSelecAffCoches::Vue(LCandidats));
      if (TIndexComparaison<T>* LIndex = FTableAff->IndexTri())
        LOrdre = LIndex->TrierNumeros(LOrdre.Elements(), LOrdre.Length() - 1, true);
      for (uint32_t LNumero : LOrdre) {
        T LContenu;
        if (!GetXi()->Lire(LNumero, LContenu) || !EstCochableArticle(AListe, LNumero, LContenu, -1) || !EstValideContenu(LContenu))
          continue;
        AppliquerCompatibilite(AListe, LNumero, cEtatCoche);
        if (!LParentsRetenus.Contient(LNumero))
          FCoches.Inclure(LNumero);
        LReponse.push_back(LNumero);
        ApresChangementCoche(AListe);
      }
      ANumeros = TTableauCardinaux(std::move(LReponse));
      return true;
    }
    default:
      FCoches = TypeEnsemble<uint32_t>::CreateDifference(FCoches, LDonnes);
      FDecoches = TypeEnsemble<uint32_t>::CreateDifference(FDecoches, LDonnes);
      // ResoudreCoches rebuilds both sets from these references, so leaving them filled would let
      // the dropped states come back. They are emptied before the refresh.
      FRefCoches = TTableauCardinaux();
      FRefDecoches = TTableauCardinaux();
      AListe->Actualiser(true);
      return false;
  }
}

// ---- Keeping the states across reloads -----------------------------------------------------

template <class T>
void TContenuSelecAff<T>::InitialiserCoches(TListeSelec* AListe)
{
  // The starting references are resolved to article numbers. Without check boxes they simply
  // become the selection; with check boxes they are added to the initial sets and to FCoches,
  // keeping what those already hold.
  FDecoches.Vider();
  const TypeEnsemble<uint32_t> LDepart = NumerosDeReferences(ContenuSelecAffCoches::Vue(FRefCochesDepart));
  if (!AvecCoches(AListe)) {
    FCoches = LDepart;
    return;
  }
  FCochesInitiales = TypeEnsemble<uint32_t>::CreateUnion(FCochesInitiales, LDepart);
  FCochesInitialesPleines = TypeEnsemble<uint32_t>::CreateUnion(FCochesInitialesPleines, LDepart);
  FCoches = TypeEnsemble<uint32_t>::CreateUnion(FCoches, LDepart);
}

template <class T>
void TContenuSelecAff<T>::ResoudreCoches()
{
  FDecoches = NumerosDeReferences(FRefDecoches.Elements());
  FCoches = NumerosDeReferences(FRefCoches.Elements());
}

// Takes the lines the list holds as checked and unchecked, brings both sets into line with them
// and hands back the lines rewritten with the key mates. AEtendreCle decides what a partly
// selected object becomes in a row selection: true widens it to all its rows, false drops it.
template <class T>
bool TContenuSelecAff<T>::PropagerCoches(TListeSelec* AListe, bool AEtendreCle, bool AGarderInvisibles, TypeLignesSelec& ACochees,
                                         TypeLignesSelec& ADecochees)
{
  // Read before the sets change, so that the comparison further down finds the lines whose
  // acceptance by the filter has changed and redraws only those.
  const TypeEnsemble<uint32_t> LRefusesAvant = FTableAff->NumerosRefusesParFiltre();
  const bool LAvecCoches = AvecCoches(AListe);
  int32_t LNombresRemis[2] = {0, 0};
  TypeEnsemble<uint32_t>* LEnsembles[2] = {&FCoches, &FDecoches};
  const TypeLignesSelec* LLignes[2] = {&ACochees, &ADecochees};
  for (int i = 0; i < 2; ++i) {
    TypeEnsemble<uint32_t>& LEnsemble = *LEnsembles[i];
    TypeEnsemble<uint32_t> LNouveaux = FTableAff->NumerosDeLignes(LLignes[i]->Elements());
    // Counted before any mate is removed or added, so that a difference from the final count
    // reveals that the handed selection was altered.
    LNombresRemis[i] = LNouveaux.Count();
    const TypeEnsemble<uint32_t> LAnciens = LEnsemble;
    // A row selection that left out some rows of an object leaves the whole object out.
    if (!LAvecCoches && !AEtendreCle)
      for (uint32_t LAncien : LAnciens) {
        // If articles 3 and 8 show one object and only 3 is handed back after both were selected,
        // 3 is removed too. Otherwise the widening by key below would bring 8 back and the user
        // could not deselect it.
        const TTableauCardinaux LMemes = FTableAff->NumerosMemeCleQue(std::span<const uint32_t>(&LAncien, 1));
        if (!std::all_of(LMemes.begin(), LMemes.end(), [&](uint32_t N) { return LNouveaux.Contient(N); }))
          LNouveaux.RetirerTableau(LMemes.Elements());
      }
    // The list handed back what it shows: an article it could not show keeps its state when asked.
    std::vector<uint32_t> LSortants;
    for (uint32_t LAncien : LAnciens)
      if (!AGarderInvisibles || FTableAff->LigneDeNumero(LAncien) >= 0)
        LSortants.push_back(LAncien);
    // The outgoing articles leave with their key mates before the new ones enter with theirs; the
    // reverse order would remove articles just added.
    LEnsemble.RetirerTableau(FTableAff->NumerosMemeCleQue(LSortants).Elements());
    LEnsemble.RetirerTableau(LSortants);
    LEnsemble.InclureTableau(ContenuSelecAffCoches::Vue(LNouveaux));
    LEnsemble.InclureTableau(FTableAff->NumerosMemeCleQue(ContenuSelecAffCoches::Vue(LNouveaux)).Elements());
  }
  ApresActualisationCoches(AListe);
  const bool LRecharger = !LAvecCoches && (FCoches.Count() != LNombresRemis[0] || FDecoches.Count() != LNombresRemis[1]);
  if (!LRecharger) {
    const TypeEnsemble<uint32_t> LRefusesApres = FTableAff->NumerosRefusesParFiltre();
    const TypeEnsemble<uint32_t> LDifference =
      TypeEnsemble<uint32_t>::CreateUnion(TypeEnsemble<uint32_t>::CreateDifference(LRefusesAvant, LRefusesApres),
                                          TypeEnsemble<uint32_t>::CreateDifference(LRefusesApres, LRefusesAvant));
    for (uint32_t LNumero : LDifference)
      if (int32_t LLigne = FTableAff->LigneDeNumero(LNumero); LLigne >= 0)
        AListe->RedessinerLigne(LLigne);
  }
  // Collects the references in a set, so an object on several rows is kept once, and skips 0,
  // which NumerosDeReferences could not resolve.
  auto References = [&](const TypeEnsemble<uint32_t>& ANumeros) {
    TypeEnsemble<uint32_t> LRefs;
    for (uint32_t LNumero : ANumeros) {
      T LContenu;
      if (GetXi()->Lire(LNumero, LContenu))
        if (uint32_t LRef = FTableAff->GetReference(LContenu); LRef != 0)
          LRefs.Inclure(LRef);
    }
    return TTableauCardinaux(ContenuSelecAffCoches::Vue(LRefs));
  };
  FRefCoches = References(FCoches);
  FRefDecoches = References(FDecoches);
  ACochees = LignesDe(FCoches);
  ADecochees = LignesDe(FDecoches);
  // The list takes the rewritten sets whatever the answer would have been: they now hold the
  // key mates of what it handed.
  return true;
}

// ---- The captions' counts ------------------------------------------------------------------

template <class T>
std::string TContenuSelecAff<T>::GetTexteNombreSelectionnes()
{
  TypeEnsemble<uint32_t> LRefs;
  auto Ajouter = [&](uint32_t ANumero, bool ASansCumul) {
    T LContenu;
    if (!GetXi()->Lire(ANumero, LContenu) || (ASansCumul && EstCumulCoche(ANumero)))
      return;
    if (uint32_t LRef = FTableAff->GetReference(LContenu); LRef != 0)
      LRefs.Inclure(LRef);
  };
  // References are counted, not articles, so an object both initially checked and listed in
  // FCoches counts once. With initial articles {1, 2}, FDecoches {2} and FCoches {5}, all with
  // different references, the text shows 2. Cumul check lines are skipped only among the explicit
  // checks.
  for (uint32_t LNumero : TypeEnsemble<uint32_t>::CreateDifference(FCochesInitiales, FDecoches))
    Ajouter(LNumero, false);
  for (uint32_t LNumero : FCoches)
    Ajouter(LNumero, true);
  return EntierAvecSeparateurMilliers(LRefs.Count());
}

template <class T>
std::string TContenuSelecAff<T>::GetTexteNombreComptes()
{
  return EntierAvecSeparateurMilliers(FRefComptees.Count());
}

template <class T>
void TContenuSelecAff<T>::RecevoirLibelleExtraction(std::function<std::string()> ATexte)
{
  // Another caption in the extraction place: the rows counted here would no longer be shown.
  if (!ATexte || ATexte() != GetTexteNombreComptes())
    FCompterRef = false;
}

template <class T>
void TContenuSelecAff<T>::InstallerCompteurs()
{
  // Both functions capture this and count anew at each call, so they must not be called once the
  // content is destroyed.
  LibelleSelection = [this] { return GetTexteNombreSelectionnes(); };
  LibelleExtraction = [this] { return GetTexteNombreComptes(); };
}
