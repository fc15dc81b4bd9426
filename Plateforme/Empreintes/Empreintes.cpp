/*
 * Computes digests through OpenSSL's EVP interface, either in one call or piece by piece with a
 * context that the object owns. Both ways write into a buffer of the largest digest size and
 * shrink it to the length OpenSSL reports. A failed call goes to the caller's reporter if there is
 * one, else to the platform's library error. The fixed-size forms go through the one-call function
 * and check the length.
 */
#include "Plateforme/Empreintes/Empreintes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <cstring>

#include "Plateforme/Systeme/Exception.h"

namespace
{
[[noreturn]] void LeverEchecParDefaut(const char* AFonction)
{
  // Takes the oldest error off the queue, so a second read would not return it again.
  unsigned long LCode = ERR_get_error();
  char LTexte[256] = {};
  ERR_error_string_n(LCode, LTexte, sizeof(LTexte));
  LeverErreurBibliotheque(AFonction, static_cast<int>(LCode), LTexte);
}

[[noreturn]] void LeverEchec(TLeverEchecEmpreinte AEchec, const char* AFonction)
{
  if (AEchec)
    AEchec(AFonction);
  // A reporter that returned has reported nothing.
  LeverEchecParDefaut(AFonction);
}

// OpenSSL wants an address even for no bytes.
const void* AdresseValide(const void* AOctets)
{
  // Static, so the address outlives the call. A null pointer is valid only with a size of 0, as an
  // empty std::string_view may give.
  static const uint8_t CVide = 0;
  return AOctets ? AOctets : &CVide;
}

template <size_t N>
std::array<uint8_t, N> EmpreinteFixe(const EVP_MD* AAlgorithme, const void* AOctets, size_t ATaille)
{
  std::vector<uint8_t> LCalcul = CalculerEmpreinte(AAlgorithme, AOctets, ATaille);
  // The copy below reads exactly N bytes, so another length must stop here. No OpenSSL call has
  // failed, hence the code 0 and the empty text.
  if (LCalcul.size() != N)
    LeverErreurBibliotheque("EVP_Digest", 0, "");
  std::array<uint8_t, N> LRes{};
  std::memcpy(LRes.data(), LCalcul.data(), N);
  return LRes;
}
}  // namespace

TCalculEmpreinte::TCalculEmpreinte(const evp_md_st* AAlgorithme, TLeverEchecEmpreinte AEchec) : FEchec(AEchec)
{
  FContexte = EVP_MD_CTX_new();
  if (!FContexte)
    Echec("EVP_MD_CTX_new");
  if (EVP_DigestInit_ex2(FContexte, AAlgorithme, nullptr) != 1) {
    // The destructor does not run when a constructor throws, so the context is freed before the
    // failure is raised.
    EVP_MD_CTX_free(FContexte);
    FContexte = nullptr;
    Echec("EVP_DigestInit_ex2");
  }
}

TCalculEmpreinte::~TCalculEmpreinte() { EVP_MD_CTX_free(FContexte); }

void TCalculEmpreinte::Echec(const char* AFonction) const { LeverEchec(FEchec, AFonction); }

// How the data is cut up does not matter: "ab" then "c" gives the digest of "abc".
void TCalculEmpreinte::Ajouter(const void* AOctets, size_t ATaille)
{
  if (EVP_DigestUpdate(FContexte, AdresseValide(AOctets), ATaille) != 1)
    Echec("EVP_DigestUpdate");
}

std::vector<uint8_t> TCalculEmpreinte::Terminer()
{
  std::vector<uint8_t> LRes(EVP_MAX_MD_SIZE);
  unsigned int LEcrit = 0;
  if (EVP_DigestFinal_ex(FContexte, LRes.data(), &LEcrit) != 1)
    Echec("EVP_DigestFinal_ex");
  // With SHA-384, the 64-byte buffer shrinks to 48.
  LRes.resize(LEcrit);
  return LRes;
}

std::vector<uint8_t> CalculerEmpreinte(const evp_md_st* AAlgorithme, const void* AOctets, size_t ATaille, TLeverEchecEmpreinte AEchec)
{
  std::vector<uint8_t> LRes(EVP_MAX_MD_SIZE);
  unsigned int LEcrit = 0;
  if (EVP_Digest(AdresseValide(AOctets), ATaille, LRes.data(), &LEcrit, AAlgorithme, nullptr) != 1)
    LeverEchec(AEchec, "EVP_Digest");
  LRes.resize(LEcrit);
  return LRes;
}

std::array<uint8_t, 16> EmpreinteMd5(const void* AOctets, size_t ATaille) { return EmpreinteFixe<16>(EVP_md5(), AOctets, ATaille); }

std::array<uint8_t, 32> EmpreinteSha256(const void* AOctets, size_t ATaille) { return EmpreinteFixe<32>(EVP_sha256(), AOctets, ATaille); }
