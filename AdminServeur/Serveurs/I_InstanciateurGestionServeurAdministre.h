#pragma once
// Creates the managed-server objects of the product for the set of managed servers: a connector
// factory (named pipe or TCP) and the server's context name (its GUID; empty for a remote
// server). The product's application object creates it once at start-up.

#include <string>

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"

struct IInstanciateurGestionServeurAdministre : IInterface
{
  VN_IID(IInstanciateurGestionServeurAdministre, "{97D1E095-4633-4C89-A165-C0C1B1ED540E}");
  virtual IPtr<TGestionServeurAdministreSignale> Creer(const IPtr<IFabriqueConnecteursServicesCommunication>& AFabrique,
                                                       const std::string& AGUID) = 0;
};
