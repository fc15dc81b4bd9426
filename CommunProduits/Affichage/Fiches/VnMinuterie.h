#pragma once
// The window timers of controls (deferred resize, end of scroll): controls have no window of
// their own, so each such timer is a TTimer, created at its first start.

#include "Plateforme/Vcl/ExtCtrls.h"

// Starts the timer again: the delay runs from this call.
void RelancerMinuterie(TObjetPossede<TTimer>& AMinuterie, uint32_t AIntervalle, TNotifyEvent ASurFin);
inline bool MinuterieEnCours(const TObjetPossede<TTimer>& AMinuterie) { return AMinuterie && AMinuterie->GetEnabled(); }
inline void ArreterMinuterie(TObjetPossede<TTimer>& AMinuterie)
{
  if (AMinuterie)
    AMinuterie->SetEnabled(false);
}
