// The selection list's line actions as read: editable cells, the creation line's end, and what
// the host hears of edits, changes and validation.

#include "CommunProduits/Affichage/Selections/ListeSelec/EditionListeSelec.h"

#include <algorithm>
#include <vector>

#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"

namespace
{
bool Contient(const std::vector<int32_t>& AColonnes, int32_t AColonne)
{
  return std::find(AColonnes.begin(), AColonnes.end(), AColonne) != AColonnes.end();
}
}  // namespace

void TEditionListeSelec::SignalerEdition(bool AEnCours)
{
  if (FConteneur)
    FConteneur->SurEdition(Liste(), AEnCours);
}

void TEditionListeSelec::SignalerModification(int32_t AGenre, int32_t ALigne)
{
  if (FConteneur)
    FConteneur->SurModification(Liste(), AGenre, ALigne);
}

void TEditionListeSelec::SignalerValidation(TypeEtatValidation AEtat)
{
  // Unlike the two notices above, this one also depends on the list's options.
  if (FConteneur && !FOptions.Contient(cSelecEditionPure))
    FConteneur->SurValidation(Liste(), AEtat);
}

bool TEditionListeSelec::ExceptionTraitee(int32_t AOperation, const std::exception& AException)
{
  // Without a content the exception counts as not handled.
  return FContenu && FContenu->TraiterException(AOperation, AException);
}

bool TEditionListeSelec::EstCelluleEditable(int32_t AColonne, int32_t ALigne)
{
  if (!FContenu || !Liste()->GetEnabled() || FOptions.Contient(cSelecLectureSeule))
    return false;
  // The content's lock is asked before the editing options and the declared columns, and it
  // overrules both.
  if (FContenu->EstCelluleVerrouillee(Liste(), AColonne, ALigne))
    return false;
  return (FOptions.Contient(cSelecEditableDoubleClic) || FOptions.Contient(cSelecEditableCrayon)) &&
    Contient(FModeleColonnes.Editables(), AColonne);
}

bool TEditionListeSelec::ListeChoixSurRequeteModification(TObject* ASender, const TListCoord& ACellule)
{
  (void)ASender;
  // The check column is turned into -1 here. A negative column is accepted without asking the
  // content; the other columns go through EstCelluleEditable with the content's line number.
  const int32_t LColonne = FOptions.Contient(cSelecAvecCheck) && ACellule.X == 0 ? -1 : GetColonneContenu(ACellule.X);
  return LColonne < 0 || EstCelluleEditable(LColonne, GetRangListe(ACellule.Y));
}

bool TEditionListeSelec::EstDerniereColonneCreation(int32_t AColonne)
{
  // Declared creation columns take precedence: with {1, 4}, only column 4 ends the entry, even if
  // others are shown after it. With none declared and none shown, any column ends it.
  if (!FModeleColonnes.Creation().empty())
    return FModeleColonnes.Creation().back() == AColonne;
  return FModeleColonnes.Affichees().empty() || FModeleColonnes.Affichees().back() == AColonne;
}

bool TEditionListeSelec::ListeChoixSurRequeteCreation(TObject* ASender, const TListCoord& ACellule)
{
  // A read-only list refuses before the content is asked, so the content cannot allow a creation
  // there.
  if (FOptions.Contient(cSelecLectureSeule) || !FContenu)
    return false;
  return FContenu->AutoriserCreation(Liste(), ASender, GetColonneContenu(ACellule.X));
}
