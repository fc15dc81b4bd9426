#include "CommunProduits/Securite/ModulesSecurite.h"

#include "CommunProduits/Securite/ChiffreurAESSerialisable.h"
#include "CommunProduits/Securite/ChiffreursAES.h"
#include "CommunProduits/Securite/HandlesAlgorithmes.h"

namespace
{
// Ciphers that arrive inside serialised objects are created by class name.
void DeclarerClassesSerialisables()
{
  DeclarerClasse<TChiffreurAESSerialisable>();
}

const TModule GModules[] = {
  // Shut down last: every cipher and digest of the subsystem goes through the cache.
  {"HandlesAlgorithmes", nullptr, &TSingletonCacheHandlesBCrypt::Vider},
  // Before any other code makes a cipher: it decides the form of vector-less AES ciphers.
  {"ChiffreursAES", &TestChiffrementCngAuDemarrage, nullptr},
  {"ChiffreurAESSerialisable", &DeclarerClassesSerialisables, nullptr},
};
}  // namespace

TListeModules ModulesSecurite()
{
  return GModules;
}
