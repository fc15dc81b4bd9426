#include "CommunProduits/Securite/ModulesSecurite.h"

#include "CommunProduits/Securite/ChiffreurAESSerialisable.h"
#include "CommunProduits/Securite/ClientHttp.h"

namespace
{
// Ciphers that arrive inside serialised objects are created by class name.
void DeclarerClassesSerialisables() { DeclarerClasse<TChiffreurAESSerialisable>(); }

const TModule GModules[] = {
  {"ChiffreurAESSerialisable", &DeclarerClassesSerialisables, nullptr},
  {"ClientHttp", nullptr, &FinaliserClientHttp},
};
}  // namespace

TListeModules ModulesSecurite() { return GModules; }
