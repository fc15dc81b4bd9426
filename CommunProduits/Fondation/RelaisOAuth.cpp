#include "CommunProduits/Fondation/RelaisOAuth.h"

#include <mutex>

#include "CommunProduits/Fondation/Hexa.h"
#include "Plateforme/Empreintes/Empreintes.h"

namespace
{
// The default of the setting; the deployment's own value replaces it through the options.
constexpr const char* ClefControleRelaisOAuthParDefaut = "Brevane-RelaisOAuth-2024";

std::mutex GVerrou;
std::string GClef = ClefControleRelaisOAuthParDefaut;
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
  return OctetsEnHexa(LEmpreinte.data(), LEmpreinte.size(), true);
}
