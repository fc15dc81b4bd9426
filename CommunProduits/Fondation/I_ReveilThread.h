#pragma once
// The wake-up request of a waiting thread: worker threads call Reveiller when they have handed
// work or a result to the thread that waits for them. The wait services implement it.

#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/Objet.h"

struct IReveilThread : IInterface
{
  VN_IID(IReveilThread, "{7A54F219-AD74-47D7-8DFD-568CED38C47A}");
  // AEmetteur: the object (usually a thread) that asks; may be called from any thread.
  virtual void Reveiller(TObject* AEmetteur) = 0;
  // While at least one activation is held, a wait never sleeps longer than the long-inactivity
  // delay between two checks of its condition.
  virtual void ActiverReveilSurInactiviteLongue() = 0;
  virtual void DesactiverReveilSurInactiviteLongue() = 0;
};
