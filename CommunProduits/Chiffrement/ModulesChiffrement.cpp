#include "CommunProduits/Chiffrement/ModulesChiffrement.h"

#include "CommunProduits/Chiffrement/HandlesAlgorithmes.h"

namespace
{
const TModule GModules[] = {
  // Shut down last: every cipher and digest goes through the cache.
  {"HandlesAlgorithmes", nullptr, &TSingletonCacheHandlesBCrypt::Vider},
};
}  // namespace

TListeModules ModulesChiffrement() { return GModules; }
