/*
 * Runs the reload callback directly, or through one timer that is reused, so that a burst of
 * paused requests ends in a single reload.
 */
#include "CommunProduits/Affichage/Selections/ListeSelec/RechargementListeSelec.h"

#include "Plateforme/Vcl/ExtCtrls.h"

void TRechargementListeSelec::Demander(TComponent* AProprietaire, uint32_t APauseMs)
{
  if (APauseMs == 0) {
    FRecharger();
    return;
  }
  if (!FTimer) {
    FTimer = Creer<TTimer>(AProprietaire);
    FTimer->OnTimer = TNotifyEvent(this, &TRechargementListeSelec::SurTimer);
  }
  // Switching the timer off and on makes the whole pause count again from this request.
  FTimer->SetEnabled(false);
  FTimer->SetInterval(APauseMs);
  FTimer->SetEnabled(true);
}

void TRechargementListeSelec::SurTimer(TObject* ASender)
{
  (void)ASender;
  // Stopped before the callback, so that a pause requested during the reload is not cancelled
  // afterwards.
  FTimer->SetEnabled(false);
  FRecharger();
}
