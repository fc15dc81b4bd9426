#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurPlaceBarre.h"

#include <algorithm>

void TPlaceBarreServeurs::Appliquer(bool AVisible, bool ALargeurMinimale)
{
  FPanneau.SetVisible(AVisible);
  if (AVisible == FVisible)
    return;
  FVisible = AVisible;
  if (ALargeurMinimale)
    return;
  const int LLargeur = AVisible ? FPanneau.GetWidth() : -FPanneau.GetWidth();
  // The design minimum is the window's with its bar: it follows, or the window could not give
  // the bar's room back.
  TSizeConstraints LContraintes = FFenetre.GetConstraints();
  if (LContraintes.MinWidth > 0)
    LContraintes.MinWidth = std::max(0, LContraintes.MinWidth + LLargeur);
  // Lowered before shrinking, raised after growing.
  if (!AVisible)
    FFenetre.SetConstraints(LContraintes);
  FFenetre.SetClientSize(FFenetre.ClientWidth() + LLargeur, FFenetre.ClientHeight());
  if (AVisible)
    FFenetre.SetConstraints(LContraintes);
}
