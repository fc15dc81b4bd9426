/*
 * Turns a pointer position into a cell through FCellule, lets Filtre choose the cursor and passes
 * the leaving on to Quitte. Brancher must have run before a move arrives with a filter set.
 */
#include "CommunProduits/Affichage/Selections/ListeSelec/SurvolListeSelec.h"

#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

void TSurvolListeSelec::SurMouvement(TObject* ASender, TShiftState AShift, int X, int Y)
{
  (void)ASender;
  (void)AShift;
  if (!Filtre)
    return;
  int32_t LLigne = -1;
  int32_t LColonne = -1;
  const bool LTrouvee = FCellule(TPoint{X, Y}, LLigne, LColonne);
  // A cell found on a negative line or column also counts as outside, yet its coordinates still
  // reach the filter.
  const bool LHors = !LTrouvee || LLigne < 0 || LColonne < 0;
  TCursor LCurseur = FControle->GetCursor();
  Filtre(FListe, LLigne, LColonne, LHors, LCurseur);
  FControle->SetCursor(LCurseur);
}

void TSurvolListeSelec::SurSortie(TObject* ASender)
{
  (void)ASender;
  if (Quitte)
    Quitte(FListe);
}
