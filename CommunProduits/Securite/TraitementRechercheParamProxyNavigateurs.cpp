#include "CommunProduits/Securite/TraitementRechercheParamProxyNavigateurs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

#include "CommunProduits/Fondation/FluxTexte.h"
#include "CommunProduits/Securite/TraitementRechercheParamProxyNavigateursEssais.h"
#include "CommunProduits/Securite/Type_ProxiesHttp.h"

namespace
{
std::mutex GVerrou;
std::function<TypeParamProxyBureau()> GLecture;
std::optional<std::vector<std::string>> GDossiersFirefox;

// The output of a fixed command (no outside text reaches it); empty when it fails.
std::string SortieCommande(const char* ACommande)
{
  std::string LSortie;
  FILE* F = popen(ACommande, "r");
  if (!F)
    return LSortie;
  char LTampon[512];
  size_t n;
  while ((n = fread(LTampon, 1, sizeof LTampon, F)) > 0 && LSortie.size() < 65536)
    LSortie.append(LTampon, n);
  if (pclose(F) != 0)
    LSortie.clear();
  while (!LSortie.empty() && (LSortie.back() == '\n' || LSortie.back() == '\r'))
    LSortie.pop_back();
  return LSortie;
}

std::string Gsettings(const char* ASchema, const char* ACle)
{
  std::string LCommande = std::string("gsettings get ") + ASchema + " " + ACle + " 2>/dev/null";
  return SortieCommande(LCommande.c_str());
}

// 'texte' -> texte
std::string SansApostrophes(std::string ATexte)
{
  if (ATexte.size() >= 2 && ATexte.front() == '\'' && ATexte.back() == '\'')
    return ATexte.substr(1, ATexte.size() - 2);
  return ATexte;
}

// ['a', 'b'] -> a;b
std::string ListeGsettings(std::string ATexte)
{
  if (ATexte.rfind("@as ", 0) == 0)
    ATexte.erase(0, 4);
  std::string LRes, LElement;
  bool LDans = false;
  for (char c : ATexte) {
    if (c == '\'') {
      if (LDans && !LElement.empty())
        LRes += (LRes.empty() ? "" : ";") + LElement;
      LElement.clear();
      LDans = !LDans;
    } else if (LDans) {
      LElement.push_back(c);
    }
  }
  return LRes;
}

bool LireGnome(TypeParamProxyBureau& AParam)
{
  std::string LMode = SansApostrophes(Gsettings("org.gnome.system.proxy", "mode"));
  if (LMode.empty())
    return false;
  if (LMode == "auto")
    AParam.UrlConfig = SansApostrophes(Gsettings("org.gnome.system.proxy", "autoconfig-url"));
  if (LMode == "manual") {
    std::vector<TypeProxyHttp> LListe;
    for (const char* LSchema : {"http", "https"}) {
      std::string LCle = std::string("org.gnome.system.proxy.") + LSchema;
      std::string LHote = SansApostrophes(Gsettings(LCle.c_str(), "host"));
      std::string LPort = Gsettings(LCle.c_str(), "port");
      if (!LHote.empty() && !LPort.empty() && LPort != "0")
        LListe.push_back(TypeProxyHttp::Create(LSchema, LHote + ":" + LPort));
    }
    AParam.ServeurProxy = TabProxiesEnChaine(LListe);
  }
  AParam.PasDeProxyPour = ListeGsettings(Gsettings("org.gnome.system.proxy", "ignore-hosts"));
  return true;
}

// "http://user:secret@proxy:3128/" -> proxy:3128 (credentials are never kept from here).
std::string AdresseDeVariable(std::string ATexte)
{
  size_t p = ATexte.find("://");
  if (p != std::string::npos)
    ATexte.erase(0, p + 3);
  p = ATexte.find('/');
  if (p != std::string::npos)
    ATexte.erase(p);
  p = ATexte.rfind('@');
  if (p != std::string::npos)
    ATexte.erase(0, p + 1);
  return ATexte;
}

std::string Variable(const char* ANom)
{
  const char* v = getenv(ANom);
  return v ? v : "";
}

}  // namespace

TypeParamProxyBureau ParamProxyDesVariables(const std::function<std::string(const char*)>& AVariable)
{
  TypeParamProxyBureau LParam;
  std::vector<TypeProxyHttp> LListe;
  for (const char* LSchema : {"http", "https"}) {
    std::string LNom = std::string(LSchema) + "_proxy";
    std::string LValeur = AVariable(LNom.c_str());
    if (LValeur.empty()) {
      for (char& c : LNom)
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
      LValeur = AVariable(LNom.c_str());
    }
    std::string LAdresse = AdresseDeVariable(LValeur);
    if (!LAdresse.empty())
      LListe.push_back(TypeProxyHttp::Create(LSchema, LAdresse));
  }
  LParam.ServeurProxy = TabProxiesEnChaine(LListe);
  std::string LSans = AVariable("no_proxy").empty() ? AVariable("NO_PROXY") : AVariable("no_proxy");
  for (char& c : LSans)
    if (c == ',')
      c = ';';
  LParam.PasDeProxyPour = LSans;
  return LParam;
}

namespace
{
// The text between AOuverture (searched from APosition) and the next AFermeture; the position
// moves past it only when both are found.
std::string ValeurEntre(const std::string& ATexte, size_t& APosition, const std::string& AOuverture, char AFermeture)
{
  size_t d = ATexte.find(AOuverture, APosition);
  if (d == std::string::npos)
    return "";
  d += AOuverture.size();
  size_t f = ATexte.find(AFermeture, d);
  if (f == std::string::npos)
    return "";
  APosition = f + 1;
  return ATexte.substr(d, f - d);
}

std::string PreferenceTexte(const std::string& ATexte, size_t& APosition, const std::string& ACle)
{
  return ValeurEntre(ATexte, APosition, "user_pref(\"" + ACle + "\", \"", '"');
}
std::string PreferenceNombre(const std::string& ATexte, size_t& APosition, const std::string& ACle)
{
  return ValeurEntre(ATexte, APosition, "user_pref(\"" + ACle + "\", ", ')');
}

void AjouterCoupes(const std::string& ATexte, const std::string& ASeparateurs, TypeConfigClientsHttp& AConfig)
{
  size_t d = 0;
  while (d <= ATexte.size()) {
    size_t f = ATexte.find_first_of(ASeparateurs, d);
    if (f == std::string::npos)
      f = ATexte.size();
    AConfig.AjouterExceptionProxiesConnue(ATexte.substr(d, f - d));
    d = f + 1;
  }
}
}  // namespace

TypeParamProxyBureau LireParamProxyBureau()
{
  {
    std::lock_guard V(GVerrou);
    if (GLecture)
      return GLecture();
  }
  TypeParamProxyBureau LParam;
  if (!LireGnome(LParam))
    LParam = ParamProxyDesVariables(&Variable);
  return LParam;
}

void DefinirLectureParamProxyBureau(std::function<TypeParamProxyBureau()> ALecture)
{
  std::lock_guard V(GVerrou);
  GLecture = std::move(ALecture);
}

std::vector<std::string> DossiersProfilsFirefox()
{
  {
    std::lock_guard V(GVerrou);
    if (GDossiersFirefox)
      return *GDossiersFirefox;
  }
  std::string LMaison = Variable("HOME");
  if (LMaison.empty())
    return {};
  return {LMaison + "/.mozilla/firefox/", LMaison + "/snap/firefox/common/.mozilla/firefox/"};
}

void DefinirDossiersProfilsFirefox(std::vector<std::string> ADossiers)
{
  std::lock_guard V(GVerrou);
  GDossiersFirefox = std::move(ADossiers);
}

void LirePreferencesFirefox(const std::string& ATexte, TypeConfigClientsHttp& AConfig)
{
  size_t p = 0;
  std::string LUrl = PreferenceTexte(ATexte, p, "network.proxy.autoconfig_url");
  if (!LUrl.empty())
    AConfig.AjouterUrlConfigProxiesConnue(LUrl);
  std::string LHote = PreferenceTexte(ATexte, p, "network.proxy.http");
  if (!LHote.empty()) {
    std::string LPort = PreferenceNombre(ATexte, p, "network.proxy.http_port");
    if (!LPort.empty())
      AConfig.AjouterProxyConnu(LHote + ":" + LPort);
  }
  AjouterCoupes(PreferenceTexte(ATexte, p, "network.proxy.no_proxies_on"), ",", AConfig);
  LHote = PreferenceTexte(ATexte, p, "network.proxy.ssl");
  if (!LHote.empty()) {
    std::string LPort = PreferenceNombre(ATexte, p, "network.proxy.ssl_port");
    if (!LPort.empty())
      AConfig.AjouterProxyConnu(LHote + ":" + LPort);
  }
}

void TTraitementRechercheParamProxyNavigateurs::Avancer(TypeConfigClientsHttp& AConfig)
{
  try {
    TypeParamProxyBureau LBureau = LireParamProxyBureau();
    if (!LBureau.UrlConfig.empty())
      AConfig.AjouterUrlConfigProxiesConnue(LBureau.UrlConfig);
    for (const TypeProxyHttp& P : TabProxiesDepuisChaine(LBureau.ServeurProxy))
      AConfig.AjouterProxyConnu(P.Adresse);
    if (!LBureau.PasDeProxyPour.empty())
      AjouterCoupes(LBureau.PasDeProxyPour, "; ", AConfig);
  } catch (const std::exception&) {}
  for (const std::string& LDossier : DossiersProfilsFirefox()) {
    std::error_code e;
    for (const auto& LProfil : std::filesystem::directory_iterator(LDossier, e)) {
      try {
        std::string LFichier = LProfil.path().string() + "/prefs.js";
        std::error_code e2;
        if (!std::filesystem::is_regular_file(LFichier, e2))
          continue;
        std::string LTexte;
        TFichierTexte(LFichier, fmOpenRead).LireContenu(LTexte);
        LirePreferencesFirefox(LTexte, AConfig);
      } catch (const std::exception&) {
        // An unreadable profile is skipped.
      }
    }
  }
  Terminer();
}
