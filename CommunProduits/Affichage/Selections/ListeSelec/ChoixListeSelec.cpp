// The selection list's choice as read: each line's shown check, the lines of a given state, and
// the anchor of Shift ranges.

#include "CommunProduits/Affichage/Selections/ListeSelec/ChoixListeSelec.h"

#include <algorithm>

#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"

// ---- State of a line --------------------------------------------------------------------------

TCochesListeSelec::TypeEtatContenu TChoixListeSelec::EtatCocheContenu()
{
  if (!FContenu)
    return {};
  // The closure reads FContenu when it runs, not when it is made, so the methods here pass it
  // straight to FEtatCoches and do not keep it. Without a content, the empty function makes an
  // unrecorded line count as cEtatDecoche.
  return [this](int32_t ALigne) { return FContenu->GetEtatCocheInitial(Liste(), ALigne); };
}

TypeEtatCoche TChoixListeSelec::GetEtatInitial(int32_t ALigne) { return FEtatCoches.EtatInitial(ALigne, EtatCocheContenu()); }

TypeEtatCoche TChoixListeSelec::GetEtatCoche(int32_t ALigne)
{
  if (ALigne < 0)
    return FContenu ? FContenu->GetEtatCocheGeneral(Liste()) : cEtatDecoche;
  return FEtatCoches.Etat(ALigne, EtatCocheContenu());
}

TypeEtatCoche TChoixListeSelec::GetEtatCocheLigne(int32_t ALigne) { return GetEtatCoche(ALigne); }

bool TChoixListeSelec::EstCochee(int32_t ALigne)
{
  // Without cSelecAvecCheck, only a line in FCoches counts: one that the content gives as checked
  // from the start answers false here, though GetEtatCoche shows it checked.
  return FEtatCoches.EstCochee(ALigne, FOptions.Contient(cSelecAvecCheck), EtatCocheContenu());
}

void TChoixListeSelec::DeplacerCoche(int32_t ADe, int32_t AVers) { FEtatCoches.Deplacer(ADe, AVers); }

// ---- Queries ------------------------------------------------------------------------------------

TypeLignesSelec TChoixListeSelec::GetLignesAvecCoche()
{
  return LignesDuContenu([this](int32_t l) { return FContenu->AvecCoche(l); });
}

TypeLignesSelec TChoixListeSelec::GetLignesDEtatCocheInitial(TypeEtatCoche AEtat) { return FEtatCoches.LignesDEtatInitial(AEtat); }

TypeLignesSelec TChoixListeSelec::GetLignesCochesEditables()
{
  return LignesDuContenu([this](int32_t l) { return FContenu->EstCocheEditable(l); });
}

TypeLignesSelec TChoixListeSelec::GetLignesCocheesNonEditables()
{
  // The test is on the initial state, not the shown one, so an entry for the line in FCoches or
  // FDecoches does not change the result.
  return LignesDuContenu(
    [this](int32_t l) { return FContenu->AvecCoche(l) && GetEtatInitial(l) == cEtatCoche && !FContenu->EstCocheEditable(l); });
}

TypeLignesSelec TChoixListeSelec::GetLignesDEtatsCoches(const TypeEtatsCoche& AEtats)
{
  return LignesDuContenu([this, &AEtats](int32_t l) { return FContenu->AvecCoche(l) && AEtats.Contient(GetEtatCoche(l)); });
}

std::string TChoixListeSelec::GetLibelleSelectionAvecCheck() { return std::to_string(FEtatCoches.NombreAvecCoche()); }

int32_t TChoixListeSelec::GetNbChoix() { return GetLignesCochesEditables().Length(); }

void TChoixListeSelec::OublierCellulesSelectionnees()
{
  // Both go together, otherwise GetCellulesSelectionnees would still return cells that the grid no
  // longer holds.
  FCellulesSelectionnees.clear();
  FGrille->ViderSelectionCellules();
}

// ---- Clicks -------------------------------------------------------------------------------------

bool TChoixListeSelec::EstColonneEditableDoubleClic(int32_t AColonne) const
{
  // The check column arrives as -1 and is refused before the lookup in the editable columns.
  return AColonne >= 0 && FOptions.Contient(cSelecEditableDoubleClic) &&
    std::find(FModeleColonnes.Editables().begin(), FModeleColonnes.Editables().end(), AColonne) != FModeleColonnes.Editables().end();
}

void TChoixListeSelec::PlacerAncre(int32_t ALigne, bool ATitre, TShiftState AShift)
{
  FAncreNouvelle = false;
  if (!AShift.Contient(ssShift)) {
    FAncre = ALigne;
    FAncreNouvelle = true;
  } else if (FAncre < 0 && !ATitre) {
    // A plain click on a title row leaves a negative anchor, which counts as none: the next
    // Shift+click on a data row starts the range at its own line.
    FAncre = ALigne;
    FAncreNouvelle = true;
  }
}
