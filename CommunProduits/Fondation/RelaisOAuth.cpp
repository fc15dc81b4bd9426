#include "CommunProduits/Fondation/RelaisOAuth.h"

#include <mutex>

#include "Plateforme/Empreintes/Empreintes.h"

namespace
{
// The default of the setting; the deployment's own value replaces it through the options.
constexpr const char* ClefControleRelaisOAuthParDefaut = "Brevane-RelaisOAuth-2024";

std::mutex GVerrou;
std::string GClef = ClefControleRelaisOAuthParDefaut;

std::string OctetsEnHexa(const uint8_t* AOctets, size_t ATaille)
{
  static constexpr char LChiffres[] = "0123456789ABCDEF";
  std::string LRes;
  LRes.reserve(ATaille * 2);
  for (size_t i = 0; i < ATaille; ++i) {
    LRes += LChiffres[AOctets[i] >> 4];
    LRes += LChiffres[AOctets[i] & 0x0F];
  }
  return LRes;
}
}  // namespace

void DefinirClefControleRelaisOAuth(const std::string& AClef)
{
  std::lock_guard LVerrou(GVerrou);
  GClef = AClef;
}

std::string ClefControleRelaisOAuth()
{
  std::lock_guard LVerrou(GVerrou);
  return GClef;
}

std::string ControleRelaisOAuth(const std::string& AUrlRedirection, const std::string& AParamCallback)
{
  std::array<uint8_t, 32> LEmpreinte = EmpreinteSha256(AUrlRedirection + "|" + AParamCallback + ClefControleRelaisOAuth());
  return OctetsEnHexa(LEmpreinte.data(), LEmpreinte.size());
}
