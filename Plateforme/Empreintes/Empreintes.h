#pragma once
// Message digests of bytes and texts, over OpenSSL's libcrypto: the one place that calls
// OpenSSL's digest functions. The fixed forms (MD5, SHA-256) serve the platform; any algorithm
// OpenSSL knows is computed by CalculerEmpreinte and TCalculEmpreinte, which the digests of the
// crypto kernel (CommunProduits/Chiffrement/Hachage) stand on.
//
//   std::array<uint8_t, 32> LEmpreinte = EmpreinteSha256(LTexte);
//   TCalculEmpreinte LCalcul(EVP_sha384());
//   LCalcul.Ajouter(LMorceau.data(), LMorceau.size());
//   std::vector<uint8_t> LResultat = LCalcul.Terminer();

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// OpenSSL's types, declared as openssl/types.h declares them.
struct evp_md_st;
struct evp_md_ctx_st;

// Raises the failure of an OpenSSL digest call, named by AFonction; it is called right after the
// failed call, with OpenSSL's error queue as the call left it. Without one, the platform's
// internal error with OpenSSL's text is raised.
using TLeverEchecEmpreinte = void (*)(const char* AFonction);

// A digest computed piece by piece.
class TCalculEmpreinte
{
public:
  // A nil algorithm fails at once, as OpenSSL refuses it.
  explicit TCalculEmpreinte(const evp_md_st* AAlgorithme, TLeverEchecEmpreinte AEchec = nullptr);
  ~TCalculEmpreinte();
  TCalculEmpreinte(const TCalculEmpreinte&) = delete;
  TCalculEmpreinte& operator=(const TCalculEmpreinte&) = delete;

  void Ajouter(const void* AOctets, size_t ATaille);
  // The digest of everything added; the calculation is over.
  std::vector<uint8_t> Terminer();

private:
  [[noreturn]] void Echec(const char* AFonction) const;

  evp_md_ctx_st* FContexte = nullptr;
  TLeverEchecEmpreinte FEchec;
};

// The digest of a block in one call.
std::vector<uint8_t> CalculerEmpreinte(const evp_md_st* AAlgorithme, const void* AOctets, size_t ATaille,
                                       TLeverEchecEmpreinte AEchec = nullptr);

std::array<uint8_t, 16> EmpreinteMd5(const void* AOctets, size_t ATaille);
std::array<uint8_t, 32> EmpreinteSha256(const void* AOctets, size_t ATaille);
// Of the bytes of a UTF-8 text.
inline std::array<uint8_t, 16> EmpreinteMd5(std::string_view ATexte) { return EmpreinteMd5(ATexte.data(), ATexte.size()); }
inline std::array<uint8_t, 32> EmpreinteSha256(std::string_view ATexte) { return EmpreinteSha256(ATexte.data(), ATexte.size()); }
