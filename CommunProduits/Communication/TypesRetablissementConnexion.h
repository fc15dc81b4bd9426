#pragma once
// What a connection-restoring logic tells its subscribers: how the reconnection mode ended, and
// the object that describes the reconnection in progress.

#include <cstdint>
#include <string>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Interface.h"

VN_ENUMERATION(TypeRaisonSortieModeRetablissementConnexion, RSMRC_Connecte, RSMRC_ReconnexionImpossible, RSMRC_AbandonUtilisateur);

// Given by the notifier; subscribers show what it says.
struct IInfosRetablissementConnexion : IInterface
{
  VN_IID(IInfosRetablissementConnexion, "{740D4C7A-3961-4E96-A3A5-6364137EB913}");
  // What is being reconnected, in words for the user (the server's name, its address).
  virtual std::string GetDescription() = 0;
};
