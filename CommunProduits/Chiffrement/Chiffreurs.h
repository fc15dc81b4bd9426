#pragma once
// Ciphers behind IChiffreur. Every symmetric cipher of the program comes from
// CreerChiffreurSymetrique, which builds one of two classes over OpenSSL's EVP interface:
// - TChiffreurSymetriqueCng, the general form: CBC with a vector and PKCS#7 padding, or an
//   authenticated mode with a nonce written before the cipher text and a tag after it. It keeps
//   its keyed contexts and only resets the vector before each call, so that calls never chain.
// - TChiffreurSymetriqueCapi, the plain form for AES and 3DES in CBC from a zero vector: a fresh
//   context for every call. It is what a vector-less AES cipher falls back on when the general
//   form fails its start-up self-test (AesSansVecteurParCapi).
// Both give the same bytes for AES-CBC with a zero vector, so either deciphers the other's output.
//
//   IPtr<IChiffreur> LChiffreur = CreerChiffreurSymetrique(HandleAlgoAesCbc, LCle, LVecteur, 16, 0, 0);
//   std::vector<uint8_t> LChiffre = LChiffreur->Chiffrer(LClair);
//   std::vector<uint8_t> LRetour;
//   if (!LChiffreur->TryDechiffrer(LChiffre, LRetour)) ...
//
// A cipher object serves one thread at a time (the general form rewrites its working state on
// every call).

#include <cstddef>
#include <cstdint>
#include <vector>

#include <openssl/evp.h>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Chiffrement/HandlesAlgorithmes.h"

VN_RESOURCESTRING(Chiffreurs_RS_DechiffrementImpossible, "Ce chiffreur ne permet pas le déchiffrement.");

struct IChiffreur : IInterface
{
  VN_IID(IChiffreur, "{AEFB2AB8-A4F1-437F-9E91-6694BBEFD430}");
  virtual std::vector<uint8_t> Chiffrer(const void* AClair, size_t ALongueur) = 0;
  virtual std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& AClair) = 0;
  virtual bool PeutDechiffrer() = 0;
  // False, and AClair not to be used, when the bytes are not a cipher text of this cipher.
  [[nodiscard]] virtual bool TryDechiffrer(const void* AChiffre, size_t ALongueur, std::vector<uint8_t>& AClair) = 0;
  [[nodiscard]] virtual bool TryDechiffrer(const std::vector<uint8_t>& AChiffre, std::vector<uint8_t>& AClair) = 0;
  // Raises Chiffreurs_RS_DechiffrementImpossible or "Échec de l'opération de chiffrement".
  virtual std::vector<uint8_t> Dechiffrer(const void* AChiffre, size_t ALongueur) = 0;
  virtual std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& AChiffre) = 0;
  virtual bool EstChiffrementDe(const std::vector<uint8_t>& AClair, const std::vector<uint8_t>& AChiffre) = 0;
  // Raises "Échec de l'opération de chiffrement" when EstChiffrementDe is False.
  virtual void VerifierChiffrementDe(const std::vector<uint8_t>& AClair, const std::vector<uint8_t>& AChiffre) = 0;
};

// The array forms, Dechiffrer and the checks, over the three operations that each cipher
// overrides: Chiffrer and TryDechiffrer on an address and a length, and PeutDechiffrer.
class TChiffreur : public TObjetInterfacable, public IChiffreur
{
  VN_CLASSE(TChiffreur, TObjetInterfacable, IChiffreur)
public:
  using IChiffreur::Chiffrer;
  using IChiffreur::TryDechiffrer;

  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& AClair) override;
  [[nodiscard]] bool TryDechiffrer(const std::vector<uint8_t>& AChiffre, std::vector<uint8_t>& AClair) override;
  std::vector<uint8_t> Dechiffrer(const void* AChiffre, size_t ALongueur) override;
  std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& AChiffre) override;
  bool EstChiffrementDe(const std::vector<uint8_t>& AClair, const std::vector<uint8_t>& AChiffre) override;
  void VerifierChiffrementDe(const std::vector<uint8_t>& AClair, const std::vector<uint8_t>& AChiffre) override;
};

// OpenSSL cipher contexts, freed with their owner.
struct TLibererContexteChiffre
{
  void operator()(EVP_CIPHER_CTX* ACtx) const { EVP_CIPHER_CTX_free(ACtx); }
};
using TContexteChiffre = std::unique_ptr<EVP_CIPHER_CTX, TLibererContexteChiffre>;

class TChiffreurSymetriqueCapi : public TChiffreur
{
  VN_CLASSE(TChiffreurSymetriqueCapi, TChiffreur)
public:
  // AAlgo HandleAlgoAesCbc with a key of 16, 24 or 32 bytes, or HandleAlgo3DesCbc with 24
  // bytes; anything else raises "Échec de l'opération de chiffrement" before any OpenSSL call.
  TChiffreurSymetriqueCapi(TypeHandleAlgorithme AAlgo, const std::vector<uint8_t>& ACle, uint32_t ATailleBloc);
  ~TChiffreurSymetriqueCapi() override;

  using TChiffreur::Chiffrer;
  using TChiffreur::TryDechiffrer;
  std::vector<uint8_t> Chiffrer(const void* AClair, size_t ALongueur) override;
  bool PeutDechiffrer() override { return true; }
  [[nodiscard]] bool TryDechiffrer(const void* AChiffre, size_t ALongueur, std::vector<uint8_t>& AClair) override;

private:
  TContexteChiffre NouveauContexte(int AChiffrer) const;

  uint32_t FTailleBloc;
  const EVP_CIPHER* FChiffre;  // one reference of our own
  std::vector<uint8_t> FCle;  // wiped on destruction
  std::vector<uint8_t> FVecteurNul;
};

class TChiffreurSymetriqueCng : public TChiffreur
{
  VN_CLASSE(TChiffreurSymetriqueCng, TChiffreur)
public:
  // AVecteur empty (zero vector) or of ATailleVecteur bytes. ATailleVecteur 0 for a mode
  // without vector (no padding then); ATaillePrefixe, when not 0, at least 8: the nonce, whose
  // first 8 bytes are the UTC time in milliseconds since 1601 and the rest random bytes;
  // ATailleSuffixe the tag. A key of a length the algorithm refuses raises OpenSSL's error.
  TChiffreurSymetriqueCng(TypeHandleAlgorithme AAlgo, const std::vector<uint8_t>& ACle, const std::vector<uint8_t>& AVecteur,
                          uint32_t ATailleVecteur, uint32_t ATaillePrefixe, uint32_t ATailleSuffixe);

  using TChiffreur::Chiffrer;
  using TChiffreur::TryDechiffrer;
  std::vector<uint8_t> Chiffrer(const void* AClair, size_t ALongueur) override;
  bool PeutDechiffrer() override { return true; }
  [[nodiscard]] bool TryDechiffrer(const void* AChiffre, size_t ALongueur, std::vector<uint8_t>& AClair) override;

private:
  bool EstAuthentifie() const { return FTaillePrefixe > 0 || FTailleSuffixe > 0; }

  uint32_t FTailleVecteur;
  uint32_t FTaillePrefixe;
  uint32_t FTailleSuffixe;
  std::vector<uint8_t> FVecteurInitial;
  // The vector handed to OpenSSL at the start of every call: FVecteurInitial, widened with
  // zeros to the cipher's own vector length when the mode has one but none was configured.
  std::vector<uint8_t> FVecteurCourant;
  TContexteChiffre FCtxChiffrement;
  TContexteChiffre FCtxDechiffrement;
};

// Set by the self-test of the general form (TestChiffrementCngAuDemarrage), which runs before
// the first vector-less cipher is made: such ciphers are then built in the plain form.
inline bool AesSansVecteurParCapi = false;

// Runs the self-test once in the process (the first caller waits for it; a failure of OpenSSL
// goes to that caller, and the next call tries again). Nothing after the test's first run.
void VerifierFormeGeneraleAes();

// The plain form only for a vector-less cipher without nonce or tag when AesSansVecteurParCapi
// is set (after VerifierFormeGeneraleAes); the general form otherwise.
IPtr<IChiffreur> CreerChiffreurSymetrique(TypeHandleAlgorithme AAlgo, const std::vector<uint8_t>& ACle,
                                          const std::vector<uint8_t>& AVecteur, uint32_t ATailleVecteur, uint32_t ATaillePrefixe,
                                          uint32_t ATailleSuffixe);
