/*
 * Restarts a control's timer, creating it on first use.
 */
#include "CommunProduits/Affichage/Fiches/VnMinuterie.h"

void RelancerMinuterie(TObjetPossede<TTimer>& AMinuterie, uint32_t AIntervalle, TNotifyEvent ASurFin)
{
  // Later calls keep the first interval and handler.
  if (!AMinuterie) {
    AMinuterie.reset(Creer<TTimer>());
    AMinuterie->SetEnabled(false);
    AMinuterie->SetInterval(AIntervalle);
    AMinuterie->SetOnTimer(ASurFin);
  }
  // Switched off first, since enabling a running timer would not restart its delay.
  AMinuterie->SetEnabled(false);
  AMinuterie->SetEnabled(true);
}
