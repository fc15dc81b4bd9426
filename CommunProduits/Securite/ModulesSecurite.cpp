#include "CommunProduits/Securite/ModulesSecurite.h"

#include "CommunProduits/Securite/ChiffreurAESSerialisable.h"

namespace
{
// Ciphers that arrive inside serialised objects are created by class name.
void DeclarerClassesSerialisables() { DeclarerClasse<TChiffreurAESSerialisable>(); }

const TModule GModules[] = {
  {"ChiffreurAESSerialisable", &DeclarerClassesSerialisables, nullptr},
};
}  // namespace

TListeModules ModulesSecurite() { return GModules; }
