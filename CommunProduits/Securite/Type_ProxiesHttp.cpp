#include "CommunProduits/Securite/Type_ProxiesHttp.h"

namespace
{
bool EgauxSansCasseAscii(std::string_view A, std::string_view B)
{
  if (A.size() != B.size())
    return false;
  for (size_t i = 0; i < A.size(); ++i) {
    char CA = A[i] >= 'A' && A[i] <= 'Z' ? static_cast<char>(A[i] + 32) : A[i];
    char CB = B[i] >= 'A' && B[i] <= 'Z' ? static_cast<char>(B[i] + 32) : B[i];
    if (CA != CB)
      return false;
  }
  return true;
}
}  // namespace

std::string ProxyEnChaine(const TypeProxyHttp& AProxy)
{
  return AProxy.Protocole.empty() ? AProxy.Adresse : AProxy.Protocole + '=' + AProxy.Adresse;
}

TypeProxyHttp ProxyDepuisChaine(std::string_view ATexte)
{
  size_t LEgal = ATexte.find('=');
  if (LEgal == std::string_view::npos)
    return TypeProxyHttp::Create({}, std::string(ATexte));
  return TypeProxyHttp::Create(std::string(ATexte.substr(0, LEgal)), std::string(ATexte.substr(LEgal + 1)));
}

std::string TabProxiesEnChaine(const TypeTabProxiesHttp& AProxies)
{
  std::string LTexte;
  for (size_t i = 0; i < AProxies.size(); ++i) {
    if (i > 0)
      LTexte += ';';
    LTexte += ProxyEnChaine(AProxies[i]);
  }
  return LTexte;
}

TypeTabProxiesHttp TabProxiesDepuisChaine(std::string_view ATexte)
{
  TypeTabProxiesHttp LProxies;
  size_t i = 0;
  while (i < ATexte.size()) {
    while (i < ATexte.size() && (ATexte[i] == ' ' || ATexte[i] == ';'))
      ++i;
    size_t LDebut = i;
    while (i < ATexte.size() && ATexte[i] != ' ' && ATexte[i] != ';')
      ++i;
    if (i > LDebut)
      LProxies.push_back(ProxyDepuisChaine(ATexte.substr(LDebut, i - LDebut)));
  }
  return LProxies;
}

std::string AdresseProxyPourProtocole(const TypeTabProxiesHttp& AProxies, std::string_view AProtocole)
{
  for (const TypeProxyHttp& LProxy : AProxies)
    if (LProxy.Protocole.empty() || EgauxSansCasseAscii(LProxy.Protocole, AProtocole))
      return LProxy.Adresse;
  return {};
}

TypeTabProxiesHttp TabProxiesDepuisHttpHttps(const std::string& AProxyHttp, const std::string& AProxyHttps)
{
  if (AProxyHttp.empty() && AProxyHttps.empty())
    return {};
  if (AProxyHttps.empty())
    return {TypeProxyHttp::Create("http", AProxyHttp)};
  if (AProxyHttp.empty())
    return {TypeProxyHttp::Create("https", AProxyHttps)};
  if (AProxyHttp == AProxyHttps)
    return {TypeProxyHttp::Create({}, AProxyHttp)};
  return {TypeProxyHttp::Create("http", AProxyHttp), TypeProxyHttp::Create("https", AProxyHttps)};
}
