// Browser preference files and the answers of proxy configuration scripts come from outside the
// program. Every proxy read from them joins the known proxies as a trimmed, non-empty text, and a
// script's answer gives only addresses that the proxy-list text reads back as they were.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Securite/TraitementAutoProxy.h"
#include "CommunProduits/Securite/TraitementRechercheParamProxyNavigateurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TypeConfigClientsHttp LConfig;
  LirePreferencesFirefox(LTexte, LConfig);
  for (const std::string& P : LConfig.FTabProxiesConnus)
    if (P.empty() || static_cast<unsigned char>(P.front()) <= ' ' || static_cast<unsigned char>(P.back()) <= ' ')
      std::abort();
  std::string LProxies = ProxiesDepuisReponsePac(LTexte);
  if (!LProxies.empty() && (LProxies.front() == ';' || LProxies.back() == ';' || LProxies.find(";;") != std::string::npos))
    std::abort();
  return 0;
}
