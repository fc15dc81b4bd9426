// Small readers of text that the system or other programs write: a program's distribution file,
// os-release, dhclient's leases, resolv.conf (and the WPAD names asked for in its domains), and
// the proxy variables of the environment as the HTTP client and the desktop search read them.
// The first byte modulo 6 chooses the reader; the rest is the text (for the variables: the values
// of http_proxy, HTTP_PROXY, https_proxy, HTTPS_PROXY, no_proxy, NO_PROXY, separated by NUL).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Securite/TraitementAutoProxy.h"
#include "CommunProduits/Securite/TraitementRechercheParamProxyNavigateurs.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Modules.h"

namespace
{
const char* const CVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "no_proxy", "NO_PROXY"};

size_t Caracteres(const std::string& ATexte)
{
  size_t n = 0;
  for (char c : ATexte)
    n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string Minuscules(std::string ATexte)
{
  for (char& c : ATexte)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return ATexte;
}

// No address keeps the credentials that a variable may carry, and the bypass list is ";"-separated.
void VerifierProxies(const std::string& AServeurProxy, const std::string& APasDeProxyPour)
{
  for (const TypeProxyHttp& P : TabProxiesDepuisChaine(AServeurProxy))
    if (P.Adresse.find('@') != std::string::npos)
      std::abort();
  if (APasDeProxyPour.find(',') != std::string::npos)
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  if (ATaille < 1)
    return 0;
  const std::string LTexte(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  switch (AData[0] % 6) {
    case 0: {
      TypePaysDistribution LPays = FRANCE;
      if (LirePaysTexteDistrib(LTexte, LPays)) {
        TypePaysDistribution LRelu = FRANCE;
        const std::string LCanonique = " paysdistribution=" + Minuscules(TypeInfo<TypePaysDistribution>()->NomValeur(LPays)) + "\r\n";
        if (!LirePaysTexteDistrib(LCanonique, LRelu) || LRelu != LPays)
          std::abort();
      }
      break;
    }
    case 1:
      if (Caracteres(NomDistributionOsRelease(LTexte)) > LongueurMaxNomDistribution)
        std::abort();
      break;
    case 2: {
      const std::string LUrl = UrlWpadDesBauxDhcp(LTexte);
      if (!LUrl.empty() && (LUrl.compare(0, 4, "http") != 0 || LUrl.find_first_of("\"\n") != std::string::npos))
        std::abort();
      break;
    }
    case 3:
      for (const std::string& D : DomainesResolvConf(LTexte)) {
        if (D.empty() || D.find_first_of(" \t\n") != std::string::npos)
          std::abort();
        std::string LDomaine = Minuscules(D);
        while (!LDomaine.empty() && LDomaine.back() == '.')
          LDomaine.pop_back();
        // Each name asked for is "wpad." before the domain or one of its parents, nearest first.
        size_t LPrecedent = std::string::npos;
        for (const std::string& LNom : NomsWpadDuDomaine(D)) {
          const std::string LParent = LNom.substr(5);
          if (LNom.compare(0, 5, "wpad.") != 0 || LParent.empty() || LParent.size() > LDomaine.size() ||
              LDomaine.compare(LDomaine.size() - LParent.size(), LParent.size(), LParent) != 0 ||
              (LParent.size() < LDomaine.size() && LDomaine[LDomaine.size() - LParent.size() - 1] != '.') || LParent.size() >= LPrecedent)
            std::abort();
          LPrecedent = LParent.size();
        }
      }
      break;
    default: {
      std::vector<std::string> LValeurs(std::size(CVariables));
      size_t LDebut = 0;
      for (size_t i = 0; i < LValeurs.size() && LDebut <= LTexte.size(); ++i) {
        const size_t LFin = std::min(LTexte.find('\0', LDebut), LTexte.size());
        LValeurs[i] = LTexte.substr(LDebut, LFin - LDebut);
        LDebut = LFin + 1;
      }
      const auto LVariable = [&](const char* ANom) {
        for (size_t i = 0; i < LValeurs.size(); ++i)
          if (std::string(ANom) == CVariables[i])
            return LValeurs[i];
        return std::string();
      };
      if (AData[0] % 6 == 4) {
        const TypeInfoProxyHttp LInfo = ConfigProxyDesVariables(LVariable);
        if ((LInfo.GenreConfig == CAccesProxyNomme) == LInfo.ServeurProxy.empty())
          std::abort();
        VerifierProxies(LInfo.ServeurProxy, LInfo.PasDeProxyPour);
      } else {
        const TypeParamProxyBureau LParam = ParamProxyDesVariables(LVariable);
        VerifierProxies(LParam.ServeurProxy, LParam.PasDeProxyPour);
      }
      break;
    }
  }
  return 0;
}
