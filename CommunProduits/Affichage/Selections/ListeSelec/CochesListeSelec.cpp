/*
 * Keeps the checks of a list as differences from each line's initial state: one set for lines the
 * user checked, one for lines unchecked, and a table of recorded initial states. A line's state is
 * looked up in that order, the content being asked last and only for a line the table lacks.
 * Clicks and explicit changes edit the two sets and leave the table alone, so taking a line out of
 * both gives its initial state back. The queries over the whole list read the sets and the table
 * without asking the content.
 */
#include "CommunProduits/Affichage/Selections/ListeSelec/CochesListeSelec.h"

namespace
{
// Nothing is to be done when both lines or neither are in the set. With {2, 5}, exchanging 5 and 8
// gives {2, 8}.
void EchangerAppartenance(TypeEnsembleLignesSelec& AEnsemble, int32_t A, int32_t B)
{
  const bool LA = AEnsemble.Contient(A);
  if (LA == AEnsemble.Contient(B))
    return;
  (void)AEnsemble.Exclure(LA ? A : B);
  (void)AEnsemble.Inclure(LA ? B : A);
}
}  // namespace

TypeEtatCoche TCochesListeSelec::EtatInitial(int32_t ALigne, const TypeEtatContenu& AContenu) const
{
  const auto it = FEtatsInitiaux.find(ALigne);
  if (it != FEtatsInitiaux.end())
    return it->second;
  return AContenu ? AContenu(ALigne) : cEtatDecoche;
}

TypeEtatCoche TCochesListeSelec::Etat(int32_t ALigne, const TypeEtatContenu& AContenu) const
{
  // The user's sets come before the initial state, and FCoches wins if a line is in both.
  if (FCoches.Contient(ALigne))
    return cEtatCoche;
  if (FDecoches.Contient(ALigne))
    return cEtatDecoche;
  return EtatInitial(ALigne, AContenu);
}

bool TCochesListeSelec::EstCochee(int32_t ALigne, bool AListeACocher, const TypeEtatContenu& AContenu) const
{
  if (FCoches.Contient(ALigne))
    return true;
  // Only cEtatCoche counts as checked from the start; a mixed or pseudo state does not.
  return AListeACocher && !FDecoches.Contient(ALigne) && EtatInitial(ALigne, AContenu) == cEtatCoche;
}

TypeEnsembleLignesSelec TCochesListeSelec::LignesCochees(bool AListeACocher) const
{
  TypeEnsembleLignesSelec LLignes = FCoches;
  if (AListeACocher)
    for (const auto& [LLigne, LEtat] : FEtatsInitiaux)
      if (LEtat == cEtatCoche && !FDecoches.Contient(LLigne))
        (void)LLignes.Inclure(LLigne);
  return LLignes;
}

bool TCochesListeSelec::NonVide(bool AListeACocher) const
{
  if (FCoches.Count() > 0)
    return true;
  // Any initial state but cEtatDecoche is enough here, so a single untouched mixed line makes the
  // choice non-empty while LignesCochees leaves it out.
  if (AListeACocher)
    for (const auto& [LLigne, LEtat] : FEtatsInitiaux)
      if (LEtat != cEtatDecoche && !FDecoches.Contient(LLigne))
        return true;
  return false;
}

int32_t TCochesListeSelec::NombreAvecCoche() const
{
  TypeEnsembleLignesSelec LLignes = FCoches;
  for (const auto& [LLigne, LEtat] : FEtatsInitiaux)
    if (LEtat != cEtatDecoche && !FDecoches.Contient(LLigne))
      (void)LLignes.Inclure(LLigne);
  return LLignes.Count();
}

TypeLignesSelec TCochesListeSelec::LignesDEtatInitial(TypeEtatCoche AEtat) const
{
  std::vector<int32_t> L;
  for (const auto& [LLigne, LEtat] : FEtatsInitiaux)
    if (LEtat == AEtat)
      L.push_back(LLigne);
  return TypeLignesSelec(std::move(L));
}

bool TCochesListeSelec::Changer(int32_t ALigne, TypeEtatCoche AEtat, TypeEtatCoche AInitial)
{
  // A set receives the line only when the wanted state differs from the initial one. For a line
  // checked at first, unchecking puts it in FDecoches, and checking it again just removes it from
  // there.
  switch (AEtat) {
    case cEtatDecoche:
      (void)FCoches.Exclure(ALigne);
      // A line unchecked from the start, or only shown checked, has nothing to take back.
      if (AInitial != cEtatDecoche && AInitial != cEtatPseudoCoche && AInitial != cEtatPseudoMixte)
        (void)FDecoches.Inclure(ALigne);
      return true;
    case cEtatCoche:
      (void)FDecoches.Exclure(ALigne);
      if (AInitial != cEtatCoche)
        (void)FCoches.Inclure(ALigne);
      return true;
    // Mixed is never stored: leaving both sets shows the initial state again, whatever it is.
    case cEtatMixte:
      (void)FCoches.Exclure(ALigne);
      (void)FDecoches.Exclure(ALigne);
      return true;
    default: return false;
  }
}

// True when the click turns the line on, false when it turns it off or changes nothing. Entries
// are added only through ALiees, so that list must include ALigne itself for the clicked line to
// be checked.
bool TCochesListeSelec::Basculer(int32_t ALigne, const TypeLignesSelec& ALiees, TypeEtatCoche AInitial,
                                 const std::function<void(int32_t)>& ADecocherIncompatibles)
{
  enum { cEtaitCochee, cEtaitDecochee, cEtatDeDepart } LCas = cEtatDeDepart;
  // Exclure both tests and removes: its result tells which set held the line, and the linked lines
  // then leave the same set.
  if (FCoches.Exclure(ALigne)) {
    for (int32_t l : ALiees)
      (void)FCoches.Exclure(l);
    LCas = cEtaitCochee;
  } else if (FDecoches.Exclure(ALigne)) {
    for (int32_t l : ALiees)
      (void)FDecoches.Exclure(l);
    if (ADecocherIncompatibles)
      ADecocherIncompatibles(ALigne);
    LCas = cEtaitDecochee;
  }

  const auto CocherLiees = [&] {
    for (int32_t l : ALiees) {
      (void)FCoches.Inclure(l);
      if (ADecocherIncompatibles)
        ADecocherIncompatibles(l);
    }
  };
  if (LCas == cEtaitCochee || (LCas == cEtatDeDepart && AInitial == cEtatCoche)) {
    // Unchecking gives a line checked from the start an explicit uncheck; any other line simply
    // goes back to its initial state, so that a mixed line shows mixed again.
    if (AInitial == cEtatCoche)
      for (int32_t l : ALiees)
        (void)FDecoches.Inclure(l);
    return false;
  }
  // A mixed line alternates between two states: the first click puts it in FCoches, the next one
  // takes it out and it shows mixed again.
  if (LCas == cEtatDeDepart && AInitial == cEtatMixte) {
    CocherLiees();
    return true;
  }
  if (LCas == cEtaitDecochee || (LCas == cEtatDeDepart && AInitial == cEtatDecoche)) {
    // A line checked at first needs no entry, since leaving FDecoches already shows it checked;
    // one unchecked at first must enter FCoches.
    if (AInitial == cEtatDecoche)
      CocherLiees();
    return true;
  }
  // The pseudo states are shown, not owned by the line: a click leaves them as they are.
  return false;
}

void TCochesListeSelec::Deplacer(int32_t ADe, int32_t AVers)
{
  if (ADe == AVers)
    return;
  // Both memberships are taken from ADe before AVers receives them. Other lines keep their
  // entries, and the recorded initial states stay under their line numbers.
  const bool LCochee = FCoches.Exclure(ADe);
  const bool LDecochee = FDecoches.Exclure(ADe);
  if (LCochee)
    (void)FCoches.Inclure(AVers);
  if (LDecochee)
    (void)FDecoches.Inclure(AVers);
}

void TCochesListeSelec::Echanger(int32_t A, int32_t B)
{
  // The sets are exchanged separately, so a checked line and an unchecked one trade places in
  // both.
  EchangerAppartenance(FCoches, A, B);
  EchangerAppartenance(FDecoches, A, B);
}
