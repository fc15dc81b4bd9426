/*
 * Restacks the top-aligned rows of a container, then fits its height to the lowest edge still
 * showing.
 */
#include "CommunProduits/Affichage/Fiches/HauteurAuContenu.h"

#include <algorithm>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"

void AjusterHauteurAuContenu(TWinControl* AConteneur, bool AAlignesEnHautSeuls)
{
  std::vector<TControl*> LEnHaut;
  for (int i = 0; i < AConteneur->ControlCount(); ++i)
    if (AConteneur->Controls(i)->GetAlign() == alTop)
      LEnHaut.push_back(AConteneur->Controls(i));
  (void)OrdonnerControlesAlignes(LEnHaut);
  // Must come before the measuring loop, which reads the bounds set here.
  AConteneur->Realign();
  // Bottoms 40 and 60 with margins 5 and 2 and padding 3 give 65; with no child counted, only the
  // padding remains.
  int LBas = 0;
  for (int i = 0; i < AConteneur->ControlCount(); ++i)
    if (TControl* e = AConteneur->Controls(i); e->GetVisible() && (!AAlignesEnHautSeuls || e->GetAlign() == alTop))
      LBas = std::max(LBas, e->BoundsRect().Bottom + e->Margins().GetBottom());
  AConteneur->SetHeight(LBas + AConteneur->Padding().GetBottom());
}
