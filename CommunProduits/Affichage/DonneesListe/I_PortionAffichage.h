#pragma once
// A portion of a screen shown for a while (a tab's content, a panel of a page) that its owner
// asks to bring its display up to date when it comes back into view. What that means is up to
// the frame that implements it; some have nothing to do.
//
//   if (auto* LPortion = dynamic_cast<IAffichageTemporaire*>(LFrame)) LPortion->Actualiser();

#include "Plateforme/Systeme/Interface.h"

struct IAffichageTemporaire : IInterface
{
  VN_IID(IAffichageTemporaire, "{6E2B8D14-93C7-4F0A-A5E1-2C7D9B40F3A6}");
  virtual void Actualiser() = 0;
};
