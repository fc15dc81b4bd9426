#pragma once
// The translation of resource strings: the translation service, above the platform, registers
// its translator at start-up (TInscriptionService<ITraducteurChaines>); while none is registered
// every resource string keeps its French text.

#include <string>

#include "Plateforme/Systeme/ServiceInscrit.h"

struct ITraducteurChaines : IInterface
{
  VN_IID(ITraducteurChaines, "{B7DEE142-CE49-494F-B4B1-F7F02B5F0549}");
  // Looks a resource string up by name for the calling thread's language; false keeps the
  // default text.
  virtual bool Traduire(const char* ANom, std::string& ATexte) = 0;
};
