#pragma once
// The set of managed servers, as the deferred jobs of a server reach it.

#include <string>

#include "Plateforme/Systeme/Interface.h"

class TGestionServeurAdministre;

struct IGestionServeursAdministres : IInterface
{
  VN_IID(IGestionServeursAdministres, "{CF55EE1E-F5A2-4372-9616-384B5AD3B56C}");
  // The server of that unique identifier while the set holds it; nil otherwise.
  virtual TGestionServeurAdministre* TrouverServeur(const std::string& AIdentifiantUnique) = 0;
  // Removes the server (asking the user first when AConfirmer).
  virtual void SupprimerServeur(TGestionServeurAdministre* AServeur, bool AConfirmer) = 0;
};
