#include "CommunProduits/Chiffrement/HandlesAlgorithmes.h"

#include <atomic>
#include <mutex>

#include "CommunProduits/Chiffrement/ErreursChiffrement.h"

namespace
{
struct TDescriptionAlgorithme
{
  TypeHandleAlgorithme Handle;
  const char* Nom;
  bool EstHachage;
  // OpenSSL names, by increasing key length for a cipher family.
  const char* NomsOpenSsl[TAlgorithmeCrypto::CMaxVariantes];
};

constexpr TDescriptionAlgorithme CTable[] = {
  {HandleAlgoMd5, "MD5", true, {"MD5"}},
  {HandleAlgoSha1, "SHA1", true, {"SHA1"}},
  {HandleAlgoSha256, "SHA256", true, {"SHA256"}},
  {HandleAlgoSha384, "SHA384", true, {"SHA384"}},
  {HandleAlgo3DesCbc, "3DES", false, {"DES-EDE3-CBC"}},
  {HandleAlgoAesCbc, "AES", false, {"AES-128-CBC", "AES-192-CBC", "AES-256-CBC"}},
  {HandleAlgoChacha20Poly1305, "CHACHA20_POLY1305", false, {"ChaCha20-Poly1305"}},
};
constexpr size_t CNombre = sizeof(CTable) / sizeof(CTable[0]);

// Published once complete, read without a lock afterwards.
std::atomic<TAlgorithmeCrypto*> GOuverts[CNombre];
std::mutex GVerrou;

}  // namespace

TAlgorithmeCrypto* TSingletonCacheHandlesBCrypt::Ouvrir(size_t AIndex)
{
  const TDescriptionAlgorithme& LDescription = CTable[AIndex];
  auto* LAlgo = new TAlgorithmeCrypto;
  LAlgo->FHandle = LDescription.Handle;
  LAlgo->FNom = LDescription.Nom;
  try {
    if (LDescription.EstHachage)
      LAlgo->FHachage = VerifierEVP_MD_fetch(nullptr, LDescription.NomsOpenSsl[0], nullptr);
    else
      for (const char* LNom : LDescription.NomsOpenSsl)
        if (LNom)
          LAlgo->FChiffres[LAlgo->FNombreChiffres++] = VerifierEVP_CIPHER_fetch(nullptr, LNom, nullptr);
  } catch (...) {
    Liberer(LAlgo);
    throw;
  }
  return LAlgo;
}

void TSingletonCacheHandlesBCrypt::Liberer(TAlgorithmeCrypto* AAlgo)
{
  EVP_MD_free(AAlgo->FHachage);
  for (size_t i = 0; i < AAlgo->FNombreChiffres; ++i)
    EVP_CIPHER_free(AAlgo->FChiffres[i]);
  delete AAlgo;
}

const EVP_CIPHER* TAlgorithmeCrypto::ChiffrePourCle(size_t ALongueurCle) const
{
  for (size_t i = 0; i < FNombreChiffres; ++i)
    if (static_cast<size_t>(EVP_CIPHER_get_key_length(FChiffres[i])) == ALongueurCle)
      return FChiffres[i];
  return FNombreChiffres ? FChiffres[0] : nullptr;
}

const TAlgorithmeCrypto& TSingletonCacheHandlesBCrypt::Substituer(TypeHandleAlgorithme AHandle)
{
  for (size_t i = 0; i < CNombre; ++i) {
    if (CTable[i].Handle != AHandle)
      continue;
    if (TAlgorithmeCrypto* LAlgo = GOuverts[i].load(std::memory_order_acquire))
      return *LAlgo;
    std::lock_guard LVerrou(GVerrou);
    TAlgorithmeCrypto* LAlgo = GOuverts[i].load(std::memory_order_relaxed);
    if (!LAlgo) {
      LAlgo = Ouvrir(i);
      GOuverts[i].store(LAlgo, std::memory_order_release);
    }
    return *LAlgo;
  }
  throw Exception(HandlesAlgorithmes_RS_PseudoHandleNonGere_X, {static_cast<uint64_t>(AHandle)});
}

void TSingletonCacheHandlesBCrypt::Vider()
{
  std::lock_guard LVerrou(GVerrou);
  for (auto& LOuvert : GOuverts)
    if (TAlgorithmeCrypto* LAlgo = LOuvert.exchange(nullptr))
      Liberer(LAlgo);
}
