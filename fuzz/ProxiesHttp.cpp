// Proxy lists come from the system's settings, automatic discovery and configuration scripts.
// A list written back reads again to the same entries when each entry has a text of its own
// (not the entry "=", whose text is empty, nor an address holding "=" without a scheme).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Securite/Type_ProxiesHttp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TypeTabProxiesHttp LListe = TabProxiesDepuisChaine(LTexte);
  bool LEcrivable = true;
  for (const TypeProxyHttp& LProxy : LListe)
    if (LProxy.Protocole.empty() && (LProxy.Adresse.empty() || LProxy.Adresse.find('=') != std::string::npos))
      LEcrivable = false;
  if (LEcrivable && TabProxiesDepuisChaine(TabProxiesEnChaine(LListe)) != LListe)
    std::abort();
  AdresseProxyPourProtocole(LListe, "https");
  ProxyDepuisChaine(LTexte);
  return 0;
}
