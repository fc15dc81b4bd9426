#pragma once
// Collects the proxy settings that the user's desktop and browsers hold, so that the
// configuration screen can offer them: the desktop's (GNOME settings, else the proxy variables
// of the environment) and those of every Firefox profile (prefs.js). Every proxy, exception and
// automatic-configuration address found joins the known lists of the configuration; nothing
// else changes.

#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Securite/TraitementConfigClientsHttp.h"

// The desktop's proxy settings of the current user, in the platform's forms.
struct TypeParamProxyBureau
{
  std::string UrlConfig;  // automatic-configuration address
  std::string ServeurProxy;  // proxy list text ("http=a:3128;https=b:3128", "p:8080")
  std::string PasDeProxyPour;  // bypass text, separated by ";" or blanks
};

// GNOME's settings ("gsettings", schema org.gnome.system.proxy) when the desktop has them, else
// the proxy variables of the environment. A test or a platform layer may install its own reader.
TypeParamProxyBureau LireParamProxyBureau();
// The settings the proxy variables give ("http_proxy", "https_proxy", "no_proxy", either case),
// read through AVariable (the environment's value, "" when unset); credentials are never kept.
TypeParamProxyBureau ParamProxyDesVariables(const std::function<std::string(const char*)>& AVariable);


// The folders that hold the Firefox profiles (one sub-folder per profile); a test may set them.
std::vector<std::string> DossiersProfilsFirefox();


// Reads one prefs.js into the known lists of AConfig, in the order Firefox writes the keys.
void LirePreferencesFirefox(const std::string& ATexte, TypeConfigClientsHttp& AConfig);

class TTraitementRechercheParamProxyNavigateurs : public TTraitementConfigClientsHttp, public ITraitementConfigClientsHttp
{
  VN_CLASSE(TTraitementRechercheParamProxyNavigateurs, TTraitementConfigClientsHttp, ITraitementConfigClientsHttp)
public:
  TTraitementRechercheParamProxyNavigateurs() : TTraitementConfigClientsHttp(nullptr) {}

  void Avancer(TypeConfigClientsHttp& AConfig) override;
  bool EstAcheve() override { return Acheve(); }
};
