// Proxy lists come from the system's settings, automatic discovery and configuration scripts.
// A list written back reads again to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Securite/Type_ProxiesHttp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TypeTabProxiesHttp LListe = TabProxiesDepuisChaine(LTexte);
  std::string LEcrit = TabProxiesEnChaine(LListe);
  if (TabProxiesEnChaine(TabProxiesDepuisChaine(LEcrit)) != LEcrit)
    std::abort();
  AdresseProxyPourProtocole(LListe, "https");
  ProxyDepuisChaine(LTexte);
  return 0;
}
