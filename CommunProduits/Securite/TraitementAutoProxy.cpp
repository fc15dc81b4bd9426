#include "CommunProduits/Securite/TraitementAutoProxy.h"

#include <arpa/inet.h>
#include <libpsl.h>
#include <netdb.h>
#include <pacparser.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "CommunProduits/Securite/ExceptionWinhttp.h"
#include "CommunProduits/Securite/TraitementAutoProxyEssais.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The engine has one context for the process.
std::mutex GVerrouPac;
thread_local std::string* GMessagesPac = nullptr;

int SurErreurPac(const char* AFormat, va_list AArguments)
{
  char LTampon[1024];
  int n = vsnprintf(LTampon, sizeof LTampon, AFormat, AArguments);
  if (GMessagesPac && n > 0)
    GMessagesPac->append(LTampon, std::min<size_t>(static_cast<size_t>(n), sizeof LTampon - 1));
  return n;
}

std::string Nettoyer(std::string ATexte)
{
  while (!ATexte.empty() && (ATexte.back() == '\n' || ATexte.back() == '\r' || ATexte.back() == ' '))
    ATexte.pop_back();
  return ATexte;
}

std::mutex GVerrouDetection;
std::function<std::string(uint32_t)> GDetection;

// The address that a DHCP lease carries (option 252), from the leases of dhclient.
std::string UrlDeBailDhcp()
{
  std::string LUrl;
  std::error_code e;
  for (const char* LDossier : {"/var/lib/dhcp", "/var/lib/dhclient"}) {
    for (const auto& F : std::filesystem::directory_iterator(LDossier, e)) {
      if (F.path().extension() != ".leases")
        continue;
      std::ifstream LFichier(F.path());
      std::stringstream LContenu;
      LContenu << LFichier.rdbuf();
      // The last lease wins.
      if (std::string LDuFichier = UrlWpadDesBauxDhcp(LContenu.str()); !LDuFichier.empty())
        LUrl = LDuFichier;
    }
  }
  return LUrl;
}

std::vector<std::string> DomainesMachine()
{
  std::vector<std::string> LDomaines;
  auto Ajouter = [&](const std::string& D) {
    if (!D.empty() && std::find(LDomaines.begin(), LDomaines.end(), D) == LDomaines.end())
      LDomaines.push_back(D);
  };
  try {
    Ajouter(ParametresReseau().NomDomaine);
  } catch (const std::exception&) {}
  std::ifstream LResolv("/etc/resolv.conf");
  std::stringstream LContenu;
  LContenu << LResolv.rdbuf();
  for (const std::string& D : DomainesResolvConf(LContenu.str()))
    Ajouter(D);
  return LDomaines;
}

// "wpad" in each of the machine's domains, first asked for.
std::string UrlDeDns()
{
  for (const std::string& D : DomainesMachine()) {
    for (const std::string& LHote : NomsWpadDuDomaine(D)) {
      addrinfo* LAdresses = nullptr;
      addrinfo LIndices{};
      LIndices.ai_socktype = SOCK_STREAM;
      if (getaddrinfo(LHote.c_str(), "80", &LIndices, &LAdresses) == 0) {
        freeaddrinfo(LAdresses);
        return "http://" + LHote + "/wpad.dat";
      }
    }
  }
  return "";
}

// The list of the system's package when there is one (it is kept up to date apart from the
// library), else the one built into the library. Loaded once, kept for the process.
const psl_ctx_t* ListeSuffixesPublics()
{
  static const psl_ctx_t* GListe = [] {
    const psl_ctx_t* L = psl_latest(nullptr);
    return L ? L : psl_builtin();
  }();
  return GListe;
}

size_t SurDonneesScript(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte)
{
  auto* LScript = static_cast<std::string*>(AContexte);
  size_t n = ATaille * ANombre;
  if (LScript->size() + n > CTailleMaxScriptPac)
    return 0;
  LScript->append(AOctets, n);
  return n;
}
}  // namespace

std::string UrlWpadDesBauxDhcp(const std::string& ABaux)
{
  std::string LUrl;
  std::istringstream LFlux(ABaux);
  std::string LLigne;
  while (std::getline(LFlux, LLigne)) {
    if (LLigne.find("wpad") == std::string::npos)
      continue;
    size_t d = LLigne.find('"');
    size_t f = d == std::string::npos ? d : LLigne.find('"', d + 1);
    if (f != std::string::npos && LLigne.compare(d + 1, 4, "http") == 0)
      LUrl = LLigne.substr(d + 1, f - d - 1);
  }
  return LUrl;
}

std::vector<std::string> DomainesResolvConf(const std::string& AContenu)
{
  std::vector<std::string> LDomaines;
  std::istringstream LFlux(AContenu);
  std::string LLigne;
  while (std::getline(LFlux, LLigne)) {
    std::istringstream L(LLigne);
    std::string LMot;
    L >> LMot;
    if (LMot != "search" && LMot != "domain")
      continue;
    while (L >> LMot)
      if (std::find(LDomaines.begin(), LDomaines.end(), LMot) == LDomaines.end())
        LDomaines.push_back(LMot);
  }
  return LDomaines;
}

std::vector<std::string> NomsWpadDuDomaine(const std::string& ADomaine)
{
  std::string D;
  for (char c : ADomaine)
    D += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  while (!D.empty() && D.back() == '.')
    D.pop_back();
  std::vector<std::string> LNoms;
  in6_addr LAdresse;
  if (D.empty() || inet_pton(AF_INET, D.c_str(), &LAdresse) == 1 || inet_pton(AF_INET6, D.c_str(), &LAdresse) == 1)
    return LNoms;
  // Above the registrable domain the names belong to the registry's other customers: whoever
  // holds "wpad.co.uk" would hand its proxy to every machine of every domain under "co.uk".
  const psl_ctx_t* LListe = ListeSuffixesPublics();
  const char* LEnregistrable = LListe ? psl_registrable_domain(LListe, D.c_str()) : nullptr;
  if (!LEnregistrable)
    return LNoms;
  const size_t LLongueurMin = std::strlen(LEnregistrable);
  for (;;) {
    LNoms.push_back("wpad." + D);
    size_t p = D.find('.');
    if (p == std::string::npos || D.size() - p - 1 < LLongueurMin)
      break;
    D.erase(0, p + 1);
  }
  return LNoms;
}

std::string ProxiesDepuisReponsePac(const std::string& AReponse)
{
  std::string LProxies;
  std::istringstream LFlux(AReponse);
  std::string LEntree;
  while (std::getline(LFlux, LEntree, ';')) {
    std::istringstream LMots(LEntree);
    std::string LGenre, LAdresse;
    LMots >> LGenre >> LAdresse;
    for (char& c : LGenre)
      c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    if (LGenre == "DIRECT")
      break;
    if ((LGenre == "PROXY" || LGenre == "HTTP") && !LAdresse.empty())
      LProxies += (LProxies.empty() ? "" : ";") + LAdresse;
  }
  return LProxies;
}

bool EvaluerScriptPac(const std::string& AScript, const std::string& AUrl, const std::string& AHote, std::string& AReponse,
                      std::string& AErreur)
{
  std::lock_guard V(GVerrouPac);
  std::string LMessages;
  GMessagesPac = &LMessages;
  pacparser_set_error_printer(&SurErreurPac);
  bool LOk = false;
  if (pacparser_init()) {
    if (pacparser_parse_pac_string(AScript.c_str())) {
      // Owned by the engine.
      const char* LReponse = pacparser_find_proxy(AUrl.c_str(), AHote.c_str());
      if (LReponse) {
        AReponse = LReponse;
        LOk = true;
      }
    }
    pacparser_cleanup();
  }
  GMessagesPac = nullptr;
  if (!LOk)
    AErreur = Nettoyer(LMessages);
  return LOk;
}

bool TelechargerScriptPac(const std::string& AUrlConfig, CURLSH* APartage, std::string& AScript, uint32_t& ACode, std::string& AErreur)
{
  AScript.clear();
  CURL* H = curl_easy_init();
  if (!H) {
    ACode = CErreurMemoireInsuffisante;
    return false;
  }
  char LErreur[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(H, CURLOPT_URL, AUrlConfig.c_str());
  curl_easy_setopt(H, CURLOPT_NOSIGNAL, 1L);
  // A script is fetched directly; a local file may hold it, but no redirection leads to one.
  curl_easy_setopt(H, CURLOPT_PROXY, "");
  curl_easy_setopt(H, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(H, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(H, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(H, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(H, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
  curl_easy_setopt(H, CURLOPT_TIMEOUT_MS, 60000L);
  curl_easy_setopt(H, CURLOPT_ERRORBUFFER, LErreur);
  curl_easy_setopt(H, CURLOPT_WRITEFUNCTION, &SurDonneesScript);
  curl_easy_setopt(H, CURLOPT_WRITEDATA, &AScript);
  if (APartage)
    curl_easy_setopt(H, CURLOPT_SHARE, APartage);
  CURLcode LRes = curl_easy_perform(H);
  long LStatut = 0;
  curl_easy_getinfo(H, CURLINFO_RESPONSE_CODE, &LStatut);
  curl_easy_cleanup(H);
  bool LOk = false;
  if (LRes == CURLE_WRITE_ERROR && AScript.size() + CURL_MAX_WRITE_SIZE > CTailleMaxScriptPac)
    AErreur = TraitementAutoProxy_RS_ScriptTropVolumineux.Texte();
  else if (LRes != CURLE_OK)
    AErreur = *LErreur ? LErreur : curl_easy_strerror(LRes);
  else if (LStatut != 0 && LStatut != 200)
    AErreur = Format(TraitementAutoProxy_RS_StatutScript_S, {std::to_string(LStatut)});
  else
    LOk = true;
  if (!LOk) {
    ACode = CErreurWinhttpTelechargementScriptImpossible;
    AScript.clear();
  }
  return LOk;
}

std::string DetecterUrlConfigAutomatique(uint32_t ACibles)
{
  {
    std::lock_guard V(GVerrouDetection);
    if (GDetection)
      return GDetection(ACibles);
  }
  std::string LUrl;
  if (ACibles & WINHTTP_AUTO_DETECT_TYPE_DHCP)
    LUrl = UrlDeBailDhcp();
  if (LUrl.empty() && (ACibles & WINHTTP_AUTO_DETECT_TYPE_DNS_A))
    LUrl = UrlDeDns();
  return LUrl;
}

void DefinirDetectionUrlConfigAutomatique(std::function<std::string(uint32_t)> ADetection)
{
  std::lock_guard V(GVerrouDetection);
  GDetection = std::move(ADetection);
}

// Discovery ------------------------------------------------------------------------------------

bool TThreadAutoProxy::ObtenirProxies(std::string& AProxies, uint32_t& ACode, std::string& ADetail)
{
  std::string LUrlConfig = FUrlConfig;
  if (LUrlConfig.empty()) {
    LUrlConfig = DetecterUrlConfigAutomatique(WINHTTP_AUTO_DETECT_TYPE_DHCP | WINHTTP_AUTO_DETECT_TYPE_DNS_A);
    if (LUrlConfig.empty()) {
      ACode = CErreurWinhttpEchecDetectionAuto;
      return false;
    }
  }
  std::string LScript;
  if (!TelechargerScriptPac(LUrlConfig, FHandleSession, LScript, ACode, ADetail))
    return false;
  TypeUrlDecomposee LUrl = TypeUrlDecomposee::Create(FUrl);
  std::string LReponse;
  if (!EvaluerScriptPac(LScript, FUrl, LUrl.NomServeur, LReponse, ADetail)) {
    ACode = CErreurWinhttpScriptAutoProxyIncorrect;
    if (ADetail.empty())
      ADetail = TraitementAutoProxy_RS_ScriptIncorrect.Texte();
    return false;
  }
  AProxies = ProxiesDepuisReponsePac(LReponse);
  return true;
}

void TThreadAutoProxy::Travailler()
{
  try {
    if (!FUrlConfig.empty())
      Tracer(Format(TraitementAutoProxy_RS_AppelAvecUrlConfig_S, {FUrlConfig}));
    else
      Tracer(TraitementAutoProxy_RS_AppelAutomatique.Texte());
    Tracer(Format(TraitementAutoProxy_RS_AdresseEvaluee_S, {FUrl}));
    uint32_t LCode = 0;
    std::string LDetail, LProxies;
    if (ObtenirProxies(LProxies, LCode, LDetail)) {
      FProxies = LProxies;
      Tracer(Format(TraitementAutoProxy_RS_ProxiesObtenus_S, {FProxies}));
      FSucces = true;
    } else {
      Tracer(ConstruireMessageErreurWinhttp(LCode, CApiWinHttpGetProxyForUrl));
      if (!LDetail.empty())
        Tracer(LDetail);
    }
  } catch (const std::exception& E) {
    Tracer(E.what());
  }
}

TTraitementAutoProxy::TTraitementAutoProxy(IPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig,
                                           CURLSH* AHandleSession, const std::string& AUrlConfig, const std::string& AUrl)
    : TTraitementConfigClientsHttp(std::move(AReveilThread)), FUrl(AUrl)
{
  FThread = CreerPossede<TThreadAutoProxy>(AThreadConfig, AHandleSession, AUrlConfig, AUrl);
  FThread->Start();
}

TTraitementAutoProxy* TTraitementAutoProxy::CreateCompUrl(IPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig,
                                                          CURLSH* AHandleSession, const std::string& AUrlConfig,
                                                          const std::string& ANomServeur, uint16_t APortTcp, bool AHttps)
{
  TypeUrlDecomposee LUrl;
  LUrl.Https = AHttps;
  LUrl.Protocole = AHttps ? "https" : "http";
  LUrl.NomServeur = ANomServeur;
  LUrl.PortTcp = APortTcp;
  return Creer<TTraitementAutoProxy>(std::move(AReveilThread), AThreadConfig, AHandleSession, AUrlConfig, LUrl.GetUrlComplete());
}

TTraitementAutoProxy::~TTraitementAutoProxy()
{
  if (FThread)
    FThread->WaitFor();
}

void TTraitementAutoProxy::Avancer(TypeConfigClientsHttp& AConfig)
{
  if (Acheve() || !FThread->Termine())
    return;
  FSucces = FThread->Succes();
  const std::string& LProxies = FThread->Proxies();
  if (!LProxies.empty()) {
    std::istringstream LFlux(LProxies);
    std::string LProxy;
    while (std::getline(LFlux, LProxy, ';')) {
      if (FProxy.empty())
        FProxy = LProxy;
      AConfig.AjouterProxyConnu(LProxy);
    }
  }
  FTraces = FThread->Traces();
  Terminer();
}

// WPAD -----------------------------------------------------------------------------------------

TTraitementWpad::TTraitementWpad(IPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig, uint32_t ACible)
    : TTraitementConfigClientsHttp(std::move(AReveilThread))
{
  FThread = CreerPossede<TThreadWpad>(AThreadConfig, ACible);
  FThread->Start();
}

TTraitementWpad::~TTraitementWpad()
{
  if (FThread)
    FThread->WaitFor();
}

void TTraitementWpad::Avancer(TypeConfigClientsHttp& AConfig)
{
  if (Acheve() || !FThread->Termine())
    return;
  const std::string& LUrl = FThread->Url();
  if (!LUrl.empty()) {
    if (!AConfig.FUrlConfigProxies.empty())
      AConfig.AjouterUrlConfigProxiesConnue(LUrl);
    else
      AConfig.SetUrlConfigProxies(LUrl);
  }
  Terminer();
}
