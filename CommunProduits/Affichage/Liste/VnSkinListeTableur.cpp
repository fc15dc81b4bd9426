// The list as a read-only sheet: spreadsheet header labels and the mode's switch, which keeps the
// list's own options aside while the sheet selects cells.

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

// ---- Labels ----------------------------------------------------------------------------------------

std::string TVarneListe::LettresColonne(int32_t AColonne)
{
  // Bijective base 26: Z is followed by AA, not by BA.
  std::string LLettres;
  int32_t n = std::max(0, AColonne);
  do {
    LLettres.insert(LLettres.begin(), static_cast<char>('A' + n % 26));
    n = n / 26 - 1;
  } while (n >= 0);
  return LLettres;
}

std::string TVnCustomSkinListe::LibelleLigneTableur(int32_t ALigne) const { return std::to_string(ALigne - FListe->FixedRows() + 1); }

// ---- Mode switch -----------------------------------------------------------------------------------

void TVarneListe::DefinirOptionsSansPeinture(TListOptions AOptions, TKltOptions AKltOptions)
{
  const bool LAvant = std::exchange(FPeintureSuspendue, true);
  try {
    SetOptions(AOptions);
    SetKltOptions(AKltOptions);
  } catch (...) {
    FPeintureSuspendue = LAvant;
    throw;
  }
  FPeintureSuspendue = LAvant;
  Invalidate();
}

void TVnCustomSkinListe::ActiverModeTableur()
{
  if (FModeTableur)
    return;
  CreerSourceStatistiques();
  FModeTableur = true;
  FOptionsAvantTableur = FListe->GetOptions();
  FKltOptionsAvantTableur = FListe->GetKltOptions();
  // Only the editing and dragging rights survive: a sheet always selects, several cells at once,
  // fixed columns included.
  const TKltOptions LGardees{AvecDragMulti, AvecCreation, AvecSuppression, AvecModification, AvecDragDrop};
  FListe->DefinirOptionsSansPeinture(FOptionsAvantTableur + TListOptions{goRangeSelect, goCellSelect},
                                     (FKltOptionsAvantTableur * LGardees) + TKltOptions{AvecMultiSelec, AvecSelectionFixedCol});
  Reorganiser();
}

void TVnCustomSkinListe::DesactiverModeTableur()
{
  // The open statistics window follows the sheet's cells: it is closed first, by FermerStatistiques.
  if (!FModeTableur || FFicheStatistiques)
    return;
  FModeTableur = false;
  FSourceStatistiques = nullptr;
  ReinitialiserStatsColonnes();
  if (FEnDestruction)
    return;
  FListe->ViderSelectionCellules();
  FListe->DefinirOptionsSansPeinture(FOptionsAvantTableur, FKltOptionsAvantTableur);
  Reorganiser();
}

// ---- Statistics marks --------------------------------------------------------------------------

void TVnCustomSkinListe::ReinitialiserStatsColonnes()
{
  // The descriptors may already be gone while the panel is destroyed.
  if (FEnDestruction)
    return;
  for (TAbstractInfoColonne* LColonne : FListe->ColonnesOrdonnees()) {
    if (!LColonne)
      continue;
    if (LColonne->FStatInfosCell)
      LColonne->FStatInfosCell->clear();
    LColonne->Selected = false;
    LColonne->Highlighted = false;
  }
}
