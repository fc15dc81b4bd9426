#pragma once
// A change of the proxy configuration that the search for a working configuration proposes and
// that the configuration record applies when the user accepts it.

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"

// Which proxy settings the HTTP clients follow (the values are stored in the configuration file).
VN_ENUMERATION(TypeGenreConfigProxyClientsHttp,
               gcpConfigSysteme,  // the system's proxy settings
               gcpConfigVarne,  // the program's own proxies
               gcpUrlConfig,  // a proxy auto-configuration script
               gcpWpad);  // automatic discovery

struct TypePropositionModifConfigClientsHttp
{
  TypeGenreConfigProxyClientsHttp GenreConfigProxy = gcpConfigSysteme;
  // gcpConfigVarne only; empty for direct requests.
  std::string ProxyHttpVarne;
  std::string ProxyHttpsVarne;
  // gcpConfigVarne only: host names reached without proxy.
  std::vector<std::string> TabExceptionsProxiesVarne;
  // gcpUrlConfig only.
  std::string UrlConfigProxies;

  // A copy owning its own texts, to hand to another thread.
  TypePropositionModifConfigClientsHttp Dupliquer() const;
  bool operator==(const TypePropositionModifConfigClientsHttp&) const = default;
};

using TypeTabPropositionsModifConfigClientsHttp = std::vector<TypePropositionModifConfigClientsHttp>;

TypeTabPropositionsModifConfigClientsHttp DupliquerTabPropositionsModif(const TypeTabPropositionsModifConfigClientsHttp& APropositions);
