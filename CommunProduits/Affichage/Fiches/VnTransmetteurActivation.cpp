/*
 * Walks a container's children recursively to give them one enabled state, then raises the event
 * once they are all set, if they were enabled.
 */
#include "CommunProduits/Affichage/Fiches/VnTransmetteurActivation.h"

#include <algorithm>

void TVnTransmetteurActivation::MAJActivationDesDescandants(bool AActivation)
{
  TransmettreActivation(FParent, AActivation);
  if (AActivation && FSurActivation)
    FSurActivation(FParent);
}

void TVnTransmetteurActivation::TransmettreActivation(TControl* AControl, bool AActivation, const std::vector<TControl*>& AExclus)
{
  auto* LConteneur = dynamic_cast<TWinControl*>(AControl);
  if (!LConteneur)
    return;
  for (int i = 0; i < LConteneur->ControlCount(); ++i) {
    TControl* c = LConteneur->Controls(i);
    // An excluded control is skipped with everything inside it, and the list applies at every
    // depth.
    const bool LExclu = std::find(AExclus.begin(), AExclus.end(), c) != AExclus.end();
    if (LExclu)
      continue;
    c->SetEnabled(AActivation);
    if (!dynamic_cast<ITransmetteurActivable*>(c))
      TransmettreActivation(c, AActivation, AExclus);
  }
}
