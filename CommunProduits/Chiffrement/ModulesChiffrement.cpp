#include "CommunProduits/Chiffrement/ModulesChiffrement.h"

#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/HandlesAlgorithmes.h"

namespace
{
const TModule GModules[] = {
  // Shut down last: every cipher and digest goes through the cache.
  {"HandlesAlgorithmes", nullptr, &TSingletonCacheHandlesBCrypt::Vider},
  // Before any other code makes a cipher: it decides the form of vector-less AES ciphers.
  {"ChiffreursAES", &TestChiffrementCngAuDemarrage, nullptr},
};
}  // namespace

TListeModules ModulesChiffrement() { return GModules; }
