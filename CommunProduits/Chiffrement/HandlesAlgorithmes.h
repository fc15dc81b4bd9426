#pragma once
// Algorithms are designated by the system's small pseudo-handle values (MD5 0x21, AES-CBC 0x1A1,
// ...), which every caller passes around; SubstituerPseudoHandleBCrypt turns one into the
// OpenSSL algorithm objects that stand for it. OpenSSL's fetched algorithms are immutable and
// may be shared by every thread, so the cache is process-wide: each algorithm is fetched once,
// on first use, and freed when the module shuts down.
//
//   const TAlgorithmeCrypto& LAlgo = SubstituerPseudoHandleBCrypt(HandleAlgoSha256);
//   std::vector<uint8_t> LResultat = CalculerEmpreinte(LAlgo.Hachage(), p, n);   // Plateforme/Empreintes

#include <cstddef>
#include <cstdint>

#include <openssl/evp.h>

#include "Plateforme/Systeme/ChaineRessource.h"

using TypeHandleAlgorithme = uintptr_t;

inline constexpr TypeHandleAlgorithme HandleAlgoMd5 = 0x21;
inline constexpr TypeHandleAlgorithme HandleAlgoSha1 = 0x31;
inline constexpr TypeHandleAlgorithme HandleAlgoSha256 = 0x41;
inline constexpr TypeHandleAlgorithme HandleAlgoSha384 = 0x51;
inline constexpr TypeHandleAlgorithme HandleAlgo3DesCbc = 0x141;
inline constexpr TypeHandleAlgorithme HandleAlgoAesCbc = 0x1A1;
inline constexpr TypeHandleAlgorithme HandleAlgoChacha20Poly1305 = 0x3A1;

VN_RESOURCESTRING(HandlesAlgorithmes_RS_PseudoHandleNonGere_X, "Le pseudo-handle cryptographique %x n'est pas géré sur ce système");

// One algorithm of the table: a digest, or a cipher family whose member is chosen by key length
// (AES-128, -192 and -256 are one algorithm with three key lengths, as the system sees them).
class TAlgorithmeCrypto
{
public:
  static constexpr size_t CMaxVariantes = 3;

  TypeHandleAlgorithme Handle() const { return FHandle; }
  // The system's name of the algorithm ("SHA256", "AES", "CHACHA20_POLY1305").
  const char* Nom() const { return FNom; }
  bool EstHachage() const { return FHachage != nullptr; }
  // The digest; nil for a cipher.
  const EVP_MD* Hachage() const { return FHachage; }
  // The cipher that takes a key of this length; when none does, the family's first, so that
  // the key set-up refuses the key with OpenSSL's own error. Nil for a digest.
  const EVP_CIPHER* ChiffrePourCle(size_t ALongueurCle) const;

private:
  friend class TSingletonCacheHandlesBCrypt;
  TypeHandleAlgorithme FHandle = 0;
  const char* FNom = "";
  EVP_MD* FHachage = nullptr;
  EVP_CIPHER* FChiffres[CMaxVariantes] = {};
  size_t FNombreChiffres = 0;
};

// The process-wide cache of the fetched algorithms.
class TSingletonCacheHandlesBCrypt
{
public:
  // The algorithm of a pseudo-handle, fetched on first use (checked EVP_MD_fetch or
  // EVP_CIPHER_fetch); an unknown value raises HandlesAlgorithmes_RS_PseudoHandleNonGere_X.
  static const TAlgorithmeCrypto& Substituer(TypeHandleAlgorithme AHandle);
  // Module shut-down: frees every fetched algorithm.
  static void Vider();

private:
  static TAlgorithmeCrypto* Ouvrir(size_t AIndex);
  static void Liberer(TAlgorithmeCrypto* AAlgo);
};

inline const TAlgorithmeCrypto& SubstituerPseudoHandleBCrypt(TypeHandleAlgorithme AHandle)
{
  return TSingletonCacheHandlesBCrypt::Substituer(AHandle);
}
