#include "Plateforme/Empreintes/Empreintes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include "Plateforme/Systeme/Exception.h"

namespace
{
template <size_t N>
std::array<uint8_t, N> Empreinte(const EVP_MD* AAlgorithme, const void* AOctets, size_t ATaille)
{
  std::array<uint8_t, N> LRes{};
  unsigned int LTaille = 0;
  if (EVP_Digest(AOctets, ATaille, LRes.data(), &LTaille, AAlgorithme, nullptr) != 1 || LTaille != N) {
    unsigned long LCode = ERR_get_error();
    char LTexte[256] = {};
    ERR_error_string_n(LCode, LTexte, sizeof(LTexte));
    LeverErreurBibliotheque("EVP_Digest", static_cast<int>(LCode), LTexte);
  }
  return LRes;
}
}  // namespace

std::array<uint8_t, 16> EmpreinteMd5(const void* AOctets, size_t ATaille)
{
  return Empreinte<16>(EVP_md5(), AOctets, ATaille);
}

std::array<uint8_t, 32> EmpreinteSha256(const void* AOctets, size_t ATaille)
{
  return Empreinte<32>(EVP_sha256(), AOctets, ATaille);
}
