#include "CommunProduits/Securite/ModulesSecurite.h"

#include "CommunProduits/Securite/ChiffreursAES.h"
#include "CommunProduits/Securite/HandlesAlgorithmes.h"

namespace
{
const TModule GModules[] = {
  // Shut down last: every cipher and digest of the subsystem goes through the cache.
  {"HandlesAlgorithmes", nullptr, &TSingletonCacheHandlesBCrypt::Vider},
  // Before any other code makes a cipher: it decides the form of vector-less AES ciphers.
  {"ChiffreursAES", &TestChiffrementCngAuDemarrage, nullptr},
};
}  // namespace

TListeModules ModulesSecurite()
{
  return GModules;
}
