#include "CommunProduits/Securite/TraitementAutoProxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <libpsl.h>
#include <netdb.h>
#include <openssl/ssl.h>
#include <pacparser.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Securite/ExceptionWinhttp.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/TraitementAutoProxyEssais.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Threads/Thread.h"

namespace
{
// The engine's messages, in the process that runs a script.
std::string* GMessagesPac = nullptr;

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

// In the process made for one script: the engine once, its answer or its messages.
bool EvaluerDansCeProcessus(const std::string& AScript, const std::string& AUrl, const std::string& AHote, std::string& AReponse,
                            std::string& AErreur)
{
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

// A text after its length (4 bytes), so that the end of a message is known without waiting for
// the other side to close.
void AjouterTexte(std::string& AMessage, const std::string& ATexte)
{
  const auto LTaille = static_cast<uint32_t>(ATexte.size());
  AMessage.append(reinterpret_cast<const char*>(&LTaille), sizeof LTaille);
  AMessage += ATexte;
}

// The next text of AMessage from APosition; false when it is not there whole.
bool LireTexte(const std::string& AMessage, size_t& APosition, std::string& ATexte)
{
  uint32_t LTaille = 0;
  if (AMessage.size() - APosition < sizeof LTaille)
    return false;
  std::memcpy(&LTaille, AMessage.data() + APosition, sizeof LTaille);
  if (AMessage.size() - APosition - sizeof LTaille < LTaille)
    return false;
  ATexte = AMessage.substr(APosition + sizeof LTaille, LTaille);
  APosition += sizeof LTaille + LTaille;
  return true;
}

// The engine's process: its standard input and output are one end of a socket pair; it reads the
// question (script, address, host) until the other side stops writing, then answers "1" and the
// engine's answer or "0" and its messages.
constexpr const char* CVariableEvaluationPac = "VN_EVALUATION_PAC";

// A program started for one script runs the engine and ends before anything of its own starts:
// a process forked from a program with threads may find a lock (the allocator's) held for ever,
// so the engine's process is the program run again, told by its environment.
[[gnu::constructor(101)]] void EvaluerSiProcessusDuMoteur()
{
  if (!std::getenv(CVariableEvaluationPac))
    return;
  std::string LQuestion;
  char LTampon[65536];
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, LTampon, sizeof LTampon);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    LQuestion.append(LTampon, static_cast<size_t>(n));
  }
  size_t LPosition = 0;
  std::string LScript, LUrl, LHote, LReponse, LErreur;
  if (!LireTexte(LQuestion, LPosition, LScript) || !LireTexte(LQuestion, LPosition, LUrl) || !LireTexte(LQuestion, LPosition, LHote))
    ::_exit(1);
  const bool LOk = EvaluerDansCeProcessus(LScript, LUrl, LHote, LReponse, LErreur);
  std::string LMessage;
  AjouterTexte(LMessage, std::string(LOk ? "1" : "0") + (LOk ? LReponse : LErreur));
  for (size_t LEcrits = 0; LEcrits < LMessage.size();) {
    const ssize_t n = ::write(STDOUT_FILENO, LMessage.data() + LEcrits, LMessage.size() - LEcrits);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    LEcrits += static_cast<size_t>(n);
  }
  ::_exit(0);
}

// Sends AQuestion and reads the answer until AFinMs (monotonic ticks); false when it did not come
// whole in time. An answer left empty: the process ended without one.
bool EchangerAvantFin(int AFd, const std::string& AQuestion, int64_t AFinMs, std::string& AReponse)
{
  size_t LEnvoyes = 0;
  std::string LRecu;
  char LTampon[4096];
  for (;;) {
    size_t LPosition = 0;
    if (LireTexte(LRecu, LPosition, AReponse))
      return true;
    const int64_t LReste = AFinMs - TickMonotoneMs();
    if (LReste <= 0)
      return false;
    const bool LAEnvoyer = LEnvoyes < AQuestion.size();
    pollfd LAttente{AFd, static_cast<short>(POLLIN | (LAEnvoyer ? POLLOUT : 0)), 0};
    const int LPret = ::poll(&LAttente, 1, static_cast<int>(std::min<int64_t>(LReste, 1000)));
    if (LPret < 0 && errno != EINTR)
      return false;
    if (LPret <= 0)
      continue;
    if (LAEnvoyer && (LAttente.revents & POLLOUT)) {
      const ssize_t n = ::send(AFd, AQuestion.data() + LEnvoyes, AQuestion.size() - LEnvoyes, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0 && (LEnvoyes += static_cast<size_t>(n)) == AQuestion.size())
        ::shutdown(AFd, SHUT_WR);
    }
    if (LAttente.revents & (POLLIN | POLLHUP | POLLERR)) {
      const ssize_t n = ::recv(AFd, LTampon, sizeof LTampon, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        AReponse.clear();
        return true;
      }
      if (n > 0)
        LRecu.append(LTampon, static_cast<size_t>(n));
    }
  }
}

// Starts the program again as the engine's process, AFd its standard input and output.
pid_t DemarrerProcessusDuMoteur(int AFd)
{
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  posix_spawn_file_actions_adddup2(&LActions, AFd, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&LActions, AFd, STDOUT_FILENO);
  // Nothing of the program's (sockets, files) stays open in the engine's process.
  posix_spawn_file_actions_addclosefrom_np(&LActions, STDERR_FILENO + 1);
  std::vector<std::string> LVariables;
  for (char** V = environ; *V; ++V)
    LVariables.emplace_back(*V);
  LVariables.push_back(std::string(CVariableEvaluationPac) + "=1");
  std::vector<char*> LEnvironnement;
  for (std::string& V : LVariables)
    LEnvironnement.push_back(V.data());
  LEnvironnement.push_back(nullptr);
  char LNom[] = "vn-evaluation-pac";
  char* LArguments[] = {LNom, nullptr};
  pid_t LProcessus = -1;
  const int LErreur = ::posix_spawn(&LProcessus, "/proc/self/exe", &LActions, nullptr, LArguments, LEnvironnement.data());
  posix_spawn_file_actions_destroy(&LActions);
  if (LErreur != 0) {
    errno = LErreur;
    return -1;
  }
  return LProcessus;
}

// The client's trusted roots for an https script, as for any request of the client.
CURLcode SurContexteTlsScript(CURL*, void* AContexteSsl, void*)
{
  SSL_CTX_set_cert_store(static_cast<SSL_CTX*>(AContexteSsl), CreerMagasinConfianceX509(false));
  return CURLE_OK;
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
                      std::string& AErreur, int64_t ADelaiMs)
{
  const int64_t LDelai = ADelaiMs > 0 ? ADelaiMs : CDelaiScriptPacParDefautMs;
  int LPaire[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, LPaire) != 0) {
    AErreur = std::strerror(errno);
    return false;
  }
  const pid_t LProcessus = DemarrerProcessusDuMoteur(LPaire[1]);
  const int LErreurDemarrage = errno;
  ::close(LPaire[1]);
  if (LProcessus < 0) {
    ::close(LPaire[0]);
    AErreur = std::strerror(LErreurDemarrage);
    return false;
  }
  std::string LQuestion, LMessage;
  AjouterTexte(LQuestion, AScript);
  AjouterTexte(LQuestion, AUrl);
  AjouterTexte(LQuestion, AHote);
  const bool LATemps = EchangerAvantFin(LPaire[0], LQuestion, TickMonotoneMs() + LDelai, LMessage);
  ::close(LPaire[0]);
  if (!LATemps)
    ::kill(LProcessus, SIGKILL);
  while (::waitpid(LProcessus, nullptr, 0) < 0 && errno == EINTR) {}
  if (!LATemps) {
    AReponse = "DIRECT";
    AErreur = Format(TraitementAutoProxy_RS_ScriptSansReponse_D, {static_cast<int>(LDelai)});
    return true;
  }
  if (LMessage.empty())
    return false;  // the engine's process died: no message to give
  if (LMessage[0] == '1') {
    AReponse = LMessage.substr(1);
    return true;
  }
  AErreur = LMessage.substr(1);
  return false;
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
  curl_easy_setopt(H, CURLOPT_NOSIGNAL, 1L);
  // A script is fetched directly; a local file may hold it, but no redirection leads to one.
  curl_easy_setopt(H, CURLOPT_PROXY, "");
  curl_easy_setopt(H, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // Redirections are followed here, by the client's rules, not by the library's.
  curl_easy_setopt(H, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(H, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
  curl_easy_setopt(H, CURLOPT_SSL_CTX_FUNCTION, &SurContexteTlsScript);
  curl_easy_setopt(H, CURLOPT_ERRORBUFFER, LErreur);
  curl_easy_setopt(H, CURLOPT_WRITEFUNCTION, &SurDonneesScript);
  curl_easy_setopt(H, CURLOPT_WRITEDATA, &AScript);
  if (APartage)
    curl_easy_setopt(H, CURLOPT_SHARE, APartage);
  const int64_t LFin = TickMonotoneMs() + CDelaiTelechargementScriptPacMs;
  std::string LUrl = AUrlConfig;
  int LRedirections = 0;
  CURLcode LRes = CURLE_OK;
  long LStatut = 0;
  bool LTropDeRedirections = false;
  for (;;) {
    AScript.clear();
    curl_easy_setopt(H, CURLOPT_URL, LUrl.c_str());
    curl_easy_setopt(H, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(1, LFin - TickMonotoneMs())));
    LRes = curl_easy_perform(H);
    LStatut = 0;
    curl_easy_getinfo(H, CURLINFO_RESPONSE_CODE, &LStatut);
    char* LCible = nullptr;
    if (LRes != CURLE_OK || curl_easy_getinfo(H, CURLINFO_REDIRECT_URL, &LCible) != CURLE_OK || !LCible ||
        SuiteRedirection(AUrlConfig, LUrl, LCible, LStatut, false) == TypeSuiteRedirection::Aucune)
      break;
    if (++LRedirections > CMaxRedirectionsHttp) {
      LTropDeRedirections = true;
      break;
    }
    LUrl = LCible;
  }
  curl_easy_cleanup(H);
  bool LOk = false;
  if (LTropDeRedirections)
    AErreur = TraitementAutoProxy_RS_TropDeRedirections.Texte();
  else if (LRes == CURLE_WRITE_ERROR && AScript.size() + CURL_MAX_WRITE_SIZE > CTailleMaxScriptPac)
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
  std::string LEchec;
  if (!EvaluerScriptPac(LScript, FUrl, LUrl.NomServeur, LReponse, LEchec, FDelaiScriptMs)) {
    ACode = CErreurWinhttpScriptAutoProxyIncorrect;
    ADetail = LEchec.empty() ? TraitementAutoProxy_RS_ScriptIncorrect.Texte() : LEchec;
    return false;
  }
  // A script out of time answers DIRECT for this call, and says so in the traces.
  if (!LEchec.empty())
    Tracer(LEchec);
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
                                           CURLSH* AHandleSession, const std::string& AUrlConfig, const std::string& AUrl,
                                           int64_t ADelaiScriptMs)
    : TTraitementConfigClientsHttp(std::move(AReveilThread)), FUrl(AUrl)
{
  FThread = CreerPossede<TThreadAutoProxy>(AThreadConfig, AHandleSession, AUrlConfig, AUrl, ADelaiScriptMs);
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
