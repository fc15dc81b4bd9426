#pragma once
// Proxy settings of an HTTP session and proxy lists in their text form, as the proxy
// configuration, the automatic discovery and the settings screens exchange them:
//
//   TabProxiesDepuisChaine("http=p1:8080;https=p2:8443")  // two entries
//   AdresseProxyPourProtocole(LListe, "https")             // "p2:8443"
//   TabProxiesEnChaine(TabProxiesDepuisHttpHttps("p:3128", "p:3128"))  // "p:3128"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Access types of a session's proxy setting.
inline constexpr uint32_t CAccesProxyParDefaut = 0;
inline constexpr uint32_t CAccesSansProxy = 1;
inline constexpr uint32_t CAccesProxyNomme = 3;
inline constexpr uint32_t CAccesProxyAutomatique = 4;

// The proxy setting of a session.
struct TypeInfoProxyHttp
{
  uint32_t GenreConfig = CAccesProxyParDefaut;
  // Proxy list text (grammar of TabProxiesDepuisChaine).
  std::string ServeurProxy;
  // Host names reached without proxy, separated by ";"; "<local>" for names without a dot.
  std::string PasDeProxyPour;

  // Strings compared with case.
  bool operator==(const TypeInfoProxyHttp&) const = default;
};

// One entry of a proxy list.
struct TypeProxyHttp
{
  // Scheme served ("http", "https"); empty for every scheme.
  std::string Protocole;
  // host:port of the proxy.
  std::string Adresse;

  static TypeProxyHttp Create(std::string AProtocole, std::string AAdresse) { return {std::move(AProtocole), std::move(AAdresse)}; }
  bool operator==(const TypeProxyHttp&) const = default;
};

using TypeTabProxiesHttp = std::vector<TypeProxyHttp>;

// "Adresse" alone, or "Protocole=Adresse".
std::string ProxyEnChaine(const TypeProxyHttp& AProxy);
// Before the first "=" the scheme, after it the address; no "=": the whole text is the address.
TypeProxyHttp ProxyDepuisChaine(std::string_view ATexte);
// The entries' texts joined by ";".
std::string TabProxiesEnChaine(const TypeTabProxiesHttp& AProxies);
// Entries separated by ";" or spaces, in any number; empty entries are skipped.
TypeTabProxiesHttp TabProxiesDepuisChaine(std::string_view ATexte);
// The address of the first entry serving the scheme (case ignored) or every scheme; empty when
// none does.
std::string AdresseProxyPourProtocole(const TypeTabProxiesHttp& AProxies, std::string_view AProtocole);
// The list of the program's own HTTP and HTTPS proxies: one entry for every scheme when they
// are the same.
TypeTabProxiesHttp TabProxiesDepuisHttpHttps(const std::string& AProxyHttp, const std::string& AProxyHttps);
