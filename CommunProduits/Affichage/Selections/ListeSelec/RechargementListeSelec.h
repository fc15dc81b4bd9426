#pragma once
// The reload of a selection list's lines after the content corrected a change of selected rows:
// at once without a pause, else once the pause has passed, so that the user sees the rows chosen
// before the correction shows. A new request starts the pause again. The timer is made on the
// first paused request, owned by the list's frame.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <utility>

#include "Plateforme/Vcl/Classes.h"

class TTimer;

class TRechargementListeSelec
{
public:
  explicit TRechargementListeSelec(std::function<void()> ARecharger) : FRecharger(std::move(ARecharger)) {}
  // AProprietaire owns the timer when one is needed.
  void Demander(TComponent* AProprietaire, uint32_t APauseMs);

private:
  void SurTimer(TObject* ASender);

  std::function<void()> FRecharger;
  TTimer* FTimer = nullptr;  // owned by the frame, made when first needed
};
