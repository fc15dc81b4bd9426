#include "CommunProduits/Securite/ClientHttp.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tuple>

#include "CommunProduits/Securite/ExceptionWinhttp.h"
#include "CommunProduits/Securite/ClientHttpEssais.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Horloge.h"

namespace
{
// The body is read in chunks of this size, straight from the connection.
constexpr long CTailleTamponLecture = 8192;
constexpr uint32_t CStatutProxyAuthentificationRequise = 407;

std::string Minuscules(std::string ATexte)
{
  for (char& c : ATexte)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return ATexte;
}

// The lines of a header block, the status line first.
std::vector<std::string_view> Lignes(const std::string& AEntetes)
{
  std::vector<std::string_view> LRes;
  std::string_view LReste(AEntetes);
  while (!LReste.empty()) {
    size_t LFin = LReste.find('\n');
    std::string_view LLigne = LReste.substr(0, LFin);
    if (!LLigne.empty() && LLigne.back() == '\r')
      LLigne.remove_suffix(1);
    if (!LLigne.empty())
      LRes.push_back(LLigne);
    if (LFin == std::string_view::npos)
      break;
    LReste.remove_prefix(LFin + 1);
  }
  return LRes;
}

uint32_t SchemaDeNom(std::string_view ANom)
{
  std::string LNom = Minuscules(std::string(ANom));
  if (LNom == "basic")
    return WINHTTP_AUTH_SCHEME_BASIC;
  if (LNom == "ntlm")
    return WINHTTP_AUTH_SCHEME_NTLM;
  if (LNom == "passport1.4")
    return WINHTTP_AUTH_SCHEME_PASSPORT;
  if (LNom == "digest")
    return WINHTTP_AUTH_SCHEME_DIGEST;
  if (LNom == "negotiate")
    return WINHTTP_AUTH_SCHEME_NEGOTIATE;
  return 0;
}

unsigned long AuthCurlDeSchema(uint32_t ASchema)
{
  switch (ASchema) {
    case WINHTTP_AUTH_SCHEME_BASIC: return CURLAUTH_BASIC;
    case WINHTTP_AUTH_SCHEME_NTLM: return CURLAUTH_NTLM;
    case WINHTTP_AUTH_SCHEME_DIGEST: return CURLAUTH_DIGEST;
    case WINHTTP_AUTH_SCHEME_NEGOTIATE: return CURLAUTH_NEGOTIATE;
    default: return CURLAUTH_ANY;
  }
}

std::vector<uint8_t> Entier32(uint32_t AValeur)
{
  return {static_cast<uint8_t>(AValeur), static_cast<uint8_t>(AValeur >> 8), static_cast<uint8_t>(AValeur >> 16),
          static_cast<uint8_t>(AValeur >> 24)};
}

uint32_t LireEntier32(const std::vector<uint8_t>& AOctets, size_t APosition)
{
  return AOctets[APosition] | AOctets[APosition + 1] << 8 | AOctets[APosition + 2] << 16 |
    static_cast<uint32_t>(AOctets[APosition + 3]) << 24;
}

// The asynchronous result record: the operation (8 bytes) and the error code (4 bytes).
std::vector<uint8_t> ResultatAsynchrone(uint64_t AResultat, uint32_t AErreur)
{
  std::vector<uint8_t> LRes = Entier32(static_cast<uint32_t>(AResultat));
  std::vector<uint8_t> LHaut = Entier32(static_cast<uint32_t>(AResultat >> 32));
  std::vector<uint8_t> LErreur = Entier32(AErreur);
  LRes.insert(LRes.end(), LHaut.begin(), LHaut.end());
  LRes.insert(LRes.end(), LErreur.begin(), LErreur.end());
  return LRes;
}

void Effacer(std::string& ASecret)
{
  if (!ASecret.empty())
    OPENSSL_cleanse(ASecret.data(), ASecret.size());
  ASecret.clear();
}

// The program's clock: a test that plays it makes an activity time-out fall due at once.
int64_t Maintenant() { return TickHorlogeMs(); }

// Scheme, host (lower case) and port of an address; the port is the scheme's when not written.
struct TypeOrigineUrl
{
  std::string Schema, Hote, Port;
  bool operator==(const TypeOrigineUrl&) const = default;
};

std::optional<TypeOrigineUrl> OrigineDUrl(const std::string& AUrl)
{
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> LUrl(curl_url(), &curl_url_cleanup);
  if (!LUrl || curl_url_set(LUrl.get(), CURLUPART_URL, AUrl.c_str(), 0) != CURLUE_OK)
    return std::nullopt;
  TypeOrigineUrl LRes;
  for (auto [LPartie, LValeur, LDrapeaux] : {std::tuple{CURLUPART_SCHEME, &LRes.Schema, 0u}, std::tuple{CURLUPART_HOST, &LRes.Hote, 0u},
                                             std::tuple{CURLUPART_PORT, &LRes.Port, static_cast<unsigned>(CURLU_DEFAULT_PORT)}}) {
    char* LTexte = nullptr;
    if (curl_url_get(LUrl.get(), LPartie, &LTexte, LDrapeaux) != CURLUE_OK)
      return std::nullopt;
    *LValeur = Minuscules(LTexte);
    curl_free(LTexte);
  }
  return LRes;
}


// A bypass entry matches the whole host name (case ignored); "<local>" any name without a dot.
bool HoteSansProxy(const std::string& AHote, const std::string& APasDeProxyPour)
{
  std::string LHote = Minuscules(AHote);
  std::string_view LReste(APasDeProxyPour);
  while (!LReste.empty()) {
    size_t LFin = LReste.find_first_of("; ,");
    std::string LEntree = Minuscules(std::string(LReste.substr(0, LFin)));
    if (!LEntree.empty() && (LEntree == LHote || (LEntree == "<local>" && LHote.find('.') == std::string::npos)))
      return true;
    if (LFin == std::string_view::npos)
      break;
    LReste.remove_prefix(LFin + 1);
  }
  return false;
}

std::mutex GVerrouProxySysteme;
std::optional<TypeInfoProxyHttp> GProxyParDefautDefini;
std::function<TypeInfoProxyHttp()> GLectureProxyParDefaut;

std::string Variable(const char* ANom)
{
  const char* LValeur = std::getenv(ANom);
  return LValeur ? LValeur : "";
}

// "http://hote:port/" as the proxy variables give it: "hote:port".
std::string AdresseDeVariable(std::string ATexte)
{
  size_t p = ATexte.find("://");
  if (p != std::string::npos)
    ATexte.erase(0, p + 3);
  size_t a = ATexte.rfind('@');
  if (a != std::string::npos)
    ATexte.erase(0, a + 1);  // credentials of the variable are not the program's to use
  while (!ATexte.empty() && ATexte.back() == '/')
    ATexte.pop_back();
  return ATexte;
}
}  // namespace

bool EstEnteteDIdentite(std::string_view ALigne)
{
  const std::string LNom = Minuscules(TexteNettoye(ALigne.substr(0, ALigne.find(':'))));
  if (LNom == "authorization" || LNom == "proxy-authorization" || LNom == "cookie" || LNom == "cookie2")
    return true;
  for (const char* LMot : {"auth", "token", "key", "secret", "password", "session"})
    if (LNom.find(LMot) != std::string::npos)
      return true;
  return false;
}

TypeSuiteRedirection SuiteRedirection(const std::string& AUrlDemandee, const std::string& AUrlCourante, const std::string& ACible,
                                      long ACode, bool ACorps)
{
  if (ACode < 300 || ACode > 399 || ACode == 304)
    return TypeSuiteRedirection::Aucune;
  const std::optional<TypeOrigineUrl> LVers = OrigineDUrl(ACible), LDemandee = OrigineDUrl(AUrlDemandee),
                                      LCourante = OrigineDUrl(AUrlCourante);
  if (!LVers || !LDemandee || !LCourante || (LVers->Schema != "https" && LVers->Schema != "http"))
    return TypeSuiteRedirection::Aucune;
  // The platform's layer leaves the redirection answer as the response by default.
  if (LVers->Schema == "http" && (LDemandee->Schema == "https" || LCourante->Schema == "https"))
    return TypeSuiteRedirection::Aucune;
  const bool LMemeOrigine = *LVers == *LDemandee;
  // 307 and 308 ask for the same request again, body included: never to a server the body was
  // not meant for (another scheme, host or port).
  if (ACorps && !LMemeOrigine && (ACode == 307 || ACode == 308))
    return TypeSuiteRedirection::Aucune;
  return LMemeOrigine ? TypeSuiteRedirection::MemeOrigine : TypeSuiteRedirection::AutreOrigine;
}

TypeInfoProxyHttp ConfigProxyDesVariables(const std::function<std::string(const char*)>& AVariable)
{
  TypeInfoProxyHttp LInfo;
  LInfo.GenreConfig = CAccesSansProxy;
  std::string LHttp = AdresseDeVariable(AVariable("http_proxy").empty() ? AVariable("HTTP_PROXY") : AVariable("http_proxy"));
  std::string LHttps = AdresseDeVariable(AVariable("https_proxy").empty() ? AVariable("HTTPS_PROXY") : AVariable("https_proxy"));
  TypeTabProxiesHttp LListe;
  if (!LHttp.empty())
    LListe.push_back(TypeProxyHttp::Create("http", LHttp));
  if (!LHttps.empty())
    LListe.push_back(TypeProxyHttp::Create("https", LHttps));
  if (LListe.empty())
    return LInfo;
  LInfo.GenreConfig = CAccesProxyNomme;
  LInfo.ServeurProxy = TabProxiesEnChaine(LListe);
  std::string LSans = AVariable("no_proxy").empty() ? AVariable("NO_PROXY") : AVariable("no_proxy");
  for (char& c : LSans)
    if (c == ',')
      c = ';';
  LInfo.PasDeProxyPour = LSans;
  return LInfo;
}

TypeInfoProxyHttp GetConfigProxyParDefaut()
{
  std::lock_guard V(GVerrouProxySysteme);
  if (GProxyParDefautDefini)
    return *GProxyParDefautDefini;
  return GLectureProxyParDefaut ? GLectureProxyParDefaut() : ConfigProxyDesVariables(&Variable);
}

void SetConfigProxyParDefaut(const TypeInfoProxyHttp& AInfo)
{
  std::lock_guard V(GVerrouProxySysteme);
  GProxyParDefautDefini = AInfo;
}

void DefinirLectureConfigProxyParDefaut(std::function<TypeInfoProxyHttp()> ALecture)
{
  std::lock_guard V(GVerrouProxySysteme);
  GLectureProxyParDefaut = std::move(ALecture);
  GProxyParDefautDefini.reset();
}

std::string TexteNettoye(std::string_view ATexte)
{
  size_t LDebut = 0, LFin = ATexte.size();
  while (LDebut < LFin && static_cast<unsigned char>(ATexte[LDebut]) <= ' ')
    ++LDebut;
  while (LFin > LDebut && static_cast<unsigned char>(ATexte[LFin - 1]) <= ' ')
    --LFin;
  return std::string(ATexte.substr(LDebut, LFin - LDebut));
}

std::string NomApiErreurAsynchrone(uint64_t AResultat)
{
  switch (AResultat) {
    case CApiReceiveResponse: return "API_RECEIVE_RESPONSE";
    case CApiQueryDataAvailable: return "API_QUERY_DATA_AVAILABLE";
    case CApiReadData: return "API_READ_DATA";
    case CApiWriteData: return "API_WRITE_DATA";
    case CApiSendRequest: return "API_SEND_REQUEST";
    default: return "";
  }
}

bool TypeInfoAuthHttp::MemeQue(const TypeInfoAuthHttp& AAutre) const
{
  if (Schema != AAutre.Schema || EstVide() != AAutre.EstVide())
    return false;
  if (EstVide())
    return true;
  return Identifiant.MemeValeurQue(AAutre.Identifiant) && MotDePasse.MemeValeurQue(AAutre.MotDePasse);
}

std::string ValeurEntete(const std::string& AEntetes, const std::string& ANom)
{
  std::string LNom = Minuscules(ANom);
  std::vector<std::string_view> LLignes = Lignes(AEntetes);
  for (size_t i = 1; i < LLignes.size(); ++i) {
    size_t LDeuxPoints = LLignes[i].find(':');
    if (LDeuxPoints == std::string_view::npos)
      continue;
    if (Minuscules(TexteNettoye(LLignes[i].substr(0, LDeuxPoints))) == LNom)
      return TexteNettoye(LLignes[i].substr(LDeuxPoints + 1));
  }
  return "";
}

void SchemasAuthOfferts(const std::string& AEntetes, uint32_t& ASchemas, uint32_t& APremierSchema)
{
  ASchemas = 0;
  APremierSchema = 0;
  std::vector<std::string_view> LLignes = Lignes(AEntetes);
  for (size_t i = 1; i < LLignes.size(); ++i) {
    size_t LDeuxPoints = LLignes[i].find(':');
    if (LDeuxPoints == std::string_view::npos || Minuscules(TexteNettoye(LLignes[i].substr(0, LDeuxPoints))) != "proxy-authenticate")
      continue;
    std::string LValeur = TexteNettoye(LLignes[i].substr(LDeuxPoints + 1));
    uint32_t LSchema = SchemaDeNom(LValeur.substr(0, LValeur.find(' ')));
    if (LSchema == 0)
      continue;
    ASchemas |= LSchema;
    if (APremierSchema == 0)
      APremierSchema = LSchema;
  }
}

std::string EnteteHttpDeBloc(const std::string& AEntetes, uint32_t ANiveau)
{
  // Values are read whole, whatever their length.
  std::vector<std::string_view> LLignes = Lignes(AEntetes);
  std::string LStatut = LLignes.empty() ? "" : std::string(LLignes[0]);
  size_t LEspace1 = LStatut.find(' ');
  size_t LEspace2 = LEspace1 == std::string::npos ? std::string::npos : LStatut.find(' ', LEspace1 + 1);
  switch (ANiveau) {
    case WINHTTP_QUERY_VERSION: return LStatut.substr(0, LEspace1);
    case WINHTTP_QUERY_STATUS_CODE:
      return LEspace1 == std::string::npos
        ? ""
        : LStatut.substr(LEspace1 + 1, LEspace2 == std::string::npos ? std::string::npos : LEspace2 - LEspace1 - 1);
    case WINHTTP_QUERY_STATUS_TEXT: return LEspace2 == std::string::npos ? "" : LStatut.substr(LEspace2 + 1);
    case WINHTTP_QUERY_RAW_HEADERS_CRLF: {
      std::string LRes;
      for (std::string_view L : LLignes)
        LRes.append(L).append("\r\n");
      return LLignes.empty() ? "" : LRes + "\r\n";
    }
    case WINHTTP_QUERY_CONTENT_TYPE: return ValeurEntete(AEntetes, "Content-Type");
    case WINHTTP_QUERY_CONTENT_ENCODING: return ValeurEntete(AEntetes, "Content-Encoding");
    case WINHTTP_QUERY_SET_COOKIE: return ValeurEntete(AEntetes, "Set-Cookie");
    case WINHTTP_QUERY_CONTENT_RANGE: return ValeurEntete(AEntetes, "Content-Range");
    case WINHTTP_QUERY_RANGE: return ValeurEntete(AEntetes, "Range");
    case WINHTTP_QUERY_LOCATION: return ValeurEntete(AEntetes, "Location");
    case WINHTTP_QUERY_LAST_MODIFIED: return ValeurEntete(AEntetes, "Last-Modified");
    default: return "";
  }
}

void VerifierVersionHttpReponse(const std::string& AEntetes, const std::string& AVersionAttendue)
{
  if (EnteteHttpDeBloc(AEntetes, WINHTTP_QUERY_STATUS_CODE) != "407" || AVersionAttendue != "HTTP/1.1" ||
      EnteteHttpDeBloc(AEntetes, WINHTTP_QUERY_VERSION) != "HTTP/1.0")
    return;
  std::string LEntetes = EnteteHttpDeBloc(AEntetes, WINHTTP_QUERY_RAW_HEADERS_CRLF);
  if (LEntetes.find("Proxy-Authenticate: NTLM") == std::string::npos)
    return;
  for (const char* LVersion : {"2.4", "2.5", "2.6", "2.7", "3.0", "3.1"})
    if (LEntetes.find(std::string("(squid/") + LVersion) != std::string::npos)
      throw Exception(ClientHttp_RS_VersionHttpIncorrecteSquid_SS, {LVersion, LEntetes});
  throw Exception(ClientHttp_RS_VersionHttpIncorrecte_S, {LEntetes});
}

// Session -------------------------------------------------------------------------------------

TSessionClientsHttp::TSessionClientsHttp(const TypeInfoCreationSessionClientsHttp& AInfoCreation) : FInfoCreation(AInfoCreation)
{
  FHandle = curl_share_init();
  if (!FHandle)
    VerifierCodeWinhttp(CErreurMemoireInsuffisante, CApiWinHttpOpen);
  auto LVerrouiller = [](CURL*, curl_lock_data AData, curl_lock_access, void* AContexte) {
    static_cast<TSessionClientsHttp*>(AContexte)->FVerrousPartage[AData].lock();
  };
  auto LDeverrouiller = [](CURL*, curl_lock_data AData, void* AContexte) {
    static_cast<TSessionClientsHttp*>(AContexte)->FVerrousPartage[AData].unlock();
  };
  curl_share_setopt(FHandle, CURLSHOPT_LOCKFUNC, static_cast<curl_lock_function>(LVerrouiller));
  curl_share_setopt(FHandle, CURLSHOPT_UNLOCKFUNC, static_cast<curl_unlock_function>(LDeverrouiller));
  curl_share_setopt(FHandle, CURLSHOPT_USERDATA, this);
  curl_share_setopt(FHandle, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  curl_share_setopt(FHandle, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  curl_share_setopt(FHandle, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
  AppliquerProtocolesTLS(FInfoCreation.AnciennesVersionsTLS);
}

TSessionClientsHttp::~TSessionClientsHttp()
{
  if (FHandle)
    curl_share_cleanup(FHandle);
}

void TSessionClientsHttp::AppliquerProtocolesTLS(bool AAnciennesVersionsTLS)
{
  FInfoCreation.AnciennesVersionsTLS = AAnciennesVersionsTLS;
  if (FInfoCreation.UtiliserVersionsTLSDuSysteme)
    return;
  uint32_t LProtocoles = CProtocoleTls1_2;
  if (!FInfoCreation.SansSupportTls1_3)
    LProtocoles |= CProtocoleTls1_3;
  if (AAnciennesVersionsTLS)
    LProtocoles |= CProtocoleTls1_0Et1_1;
  FProtocolesTLS = LProtocoles;
}

void TSessionClientsHttp::Reconfigurer(const TypeInfoProxyHttp& AInfoProxy, bool AAnciennesVersionsTLS)
{
  if (!(AInfoProxy == FInfoCreation.InfoProxy))
    FInfoCreation.InfoProxy = AInfoProxy;
  if (AAnciennesVersionsTLS != FInfoCreation.AnciennesVersionsTLS)
    AppliquerProtocolesTLS(AAnciennesVersionsTLS);
}

IPtr<IClientHttp> TSessionClientsHttp::CreerClient(const std::string& ANomServeur, uint16_t APortTcp)
{
  return IPtr<IClientHttp>(Creer<TClientHttp>(IPtr<TSessionClientsHttp>(this), ANomServeur, APortTcp));
}

bool TSessionClientsHttp::TryGetProxyPourServeur(const std::string&, uint16_t, bool, const IPtr<IAttente>&, std::string&) { return false; }

bool TSessionClientsHttp::TryGetInfoAuthProxy(const std::string&, uint32_t, uint32_t, TypeInfoAuthHttp&) { return false; }

std::string TSessionClientsHttp::ProxyDuReglage(const std::string& ANomServeur, bool AHttps) const
{
  // The access type 0 stands for the system's default setting.
  const TypeInfoProxyHttp LInfo =
    FInfoCreation.InfoProxy.GenreConfig == CAccesProxyParDefaut ? GetConfigProxyParDefaut() : FInfoCreation.InfoProxy;
  if (LInfo.GenreConfig != CAccesProxyNomme || HoteSansProxy(ANomServeur, LInfo.PasDeProxyPour))
    return "";
  return AdresseProxyPourProtocole(TabProxiesDepuisChaine(LInfo.ServeurProxy), AHttps ? "https" : "http");
}

// Connection ----------------------------------------------------------------------------------

TClientHttp::TClientHttp(const IPtr<TSessionClientsHttp>& ASession, const std::string& ANomServeur, uint16_t APortTcp)
    : FSession(ASession), FNomServeur(ANomServeur), FPortTcp(APortTcp)
{
  if (!FSession)
    VerifierCodeWinhttp(CErreurHandleInvalide, CApiWinHttpConnect);
  if (FNomServeur.empty())
    VerifierCodeWinhttp(CErreurWinhttpUrlInvalide, CApiWinHttpConnect);
}

IPtr<IRequeteHttp> TClientHttp::CreerRequete(const IPtr<IAttente>& AAttente, const std::string& AMethode, const std::string& AParamUrl,
                                             bool AHttps, bool APragmaNoCache, const std::string& AVersionHttp)
{
  return IPtr<IRequeteHttp>(
    Creer<TRequeteHttp>(IPtr<TClientHttp>(this), AAttente, AMethode, AParamUrl, AHttps, APragmaNoCache, AVersionHttp));
}

// Request -------------------------------------------------------------------------------------

namespace
{
// What the worker knows of a transfer it drives.
class TTransfertTravailleur
{
public:
  CURL* Poignee = nullptr;
  // Set under the worker's lock: once set, the worker touches neither the transfer nor its
  // request again, so that the owner may free them.
  std::atomic<bool> Libere{true};
  // Worker thread, the handle already out of the multi handle: the transfer ended with ACode.
  virtual void SurFin(CURLcode ACode) = 0;
  // Worker thread: the worker stops while the transfer is in flight.
  virtual void SurArretTravailleur() = 0;

protected:
  ~TTransfertTravailleur() = default;
};

// No transfer goes longer than this without its time-outs being checked (ms).
constexpr int CDelaiMaxSansVerification = 1000;
// How long a thread stays awake for what another is about to give it before it sleeps: an
// answer on loopback or the next request of a caller that was just answered comes within that
// time, and a thread woken from its sleep costs more than the wait (µs).
constexpr int64_t CAttenteEveilleeRequeteUs = 200;
constexpr int64_t CAttenteEveilleeTravailleurUs = 100;

// Spins until APret answers true or the time has passed; false then.
template <typename TPret>
bool AttendreEveille(int64_t ADureeUs, TPret APret)
{
  const auto LFin = std::chrono::steady_clock::now() + std::chrono::microseconds(ADureeUs);
  for (;;) {
    if (APret())
      return true;
    if (std::chrono::steady_clock::now() >= LFin)
      return false;
    // The processor goes to whoever is ready, the thread that works for us perhaps: spinning
    // in place would slow it down when it shares the core.
    std::this_thread::yield();
  }
}

// The one thread that drives every transfer of the process through one multi handle, so that
// a request costs neither a thread nor a multi handle of its own. Connections, DNS answers and
// TLS sessions stay in the share handle of each session (a connection never serves another
// session). The owners only queue commands and wake it; everything libcurl does with a handle
// while it is in the multi handle happens on this thread.
class TTravailleurHttp
{
public:
  TTravailleurHttp()
  {
    FMulti = curl_multi_init();
    if (!FMulti)
      VerifierCodeWinhttp(CErreurMemoireInsuffisante, CApiWinHttpSendRequest);
    try {
      FThread = std::thread([this] { Boucle(); });
    } catch (...) {
      curl_multi_cleanup(FMulti);
      throw;
    }
  }
  ~TTravailleurHttp()
  {
    Arreter();
    curl_multi_cleanup(FMulti);
  }
  TTravailleurHttp(const TTravailleurHttp&) = delete;
  TTravailleurHttp& operator=(const TTravailleurHttp&) = delete;

  // False when the worker has stopped: the transfer is not taken.
  [[nodiscard]] bool Ajouter(TTransfertTravailleur* ATransfert)
  {
    bool LReveiller = false;
    {
      std::lock_guard LVerrou(FVerrou);
      if (FArret)
        return false;
      ATransfert->Libere.store(false, std::memory_order_relaxed);
      LReveiller = Empiler(cmdAjouter, ATransfert);
    }
    if (LReveiller)
      curl_multi_wakeup(FMulti);
    return true;
  }
  // The body chunk the transfer paused for is there.
  void Reprendre(TTransfertTravailleur* ATransfert) { Commander(cmdReprendre, ATransfert); }
  // Returns once the worker has let go of the transfer; ARetirer takes it out of the multi
  // handle first, else the transfer is known to have ended.
  void Liberer(TTransfertTravailleur* ATransfert, bool ARetirer)
  {
    if (ARetirer)
      Commander(cmdRetirer, ATransfert);
    // At the end of a transfer the worker lets go right after it woke the owner.
    if (AttendreEveille(CAttenteEveilleeTravailleurUs, [&] { return ATransfert->Libere.load(std::memory_order_acquire); }))
      return;
    std::unique_lock LVerrou(FVerrou);
    FSignalLibere.wait(LVerrou, [&] { return ATransfert->Libere.load(std::memory_order_acquire); });
  }
  // The transfers in flight end as interrupted; later ones are refused.
  void Arreter()
  {
    {
      std::lock_guard LVerrou(FVerrou);
      FArret = true;
      FCommandeEnAttente.store(true, std::memory_order_release);
    }
    curl_multi_wakeup(FMulti);
    if (FThread.joinable())
      FThread.join();
  }

private:
  enum TypeCommande : uint8_t { cmdAjouter, cmdRetirer, cmdReprendre };
  struct TCommande
  {
    TypeCommande Genre;
    TTransfertTravailleur* Transfert;
  };

  // Under the lock; true when the worker sleeps and must be woken.
  bool Empiler(TypeCommande AGenre, TTransfertTravailleur* ATransfert)
  {
    FCommandes.push_back({AGenre, ATransfert});
    FCommandeEnAttente.store(true, std::memory_order_release);
    return FEndormi;
  }

  void Commander(TypeCommande AGenre, TTransfertTravailleur* ATransfert)
  {
    bool LReveiller = false;
    {
      std::lock_guard LVerrou(FVerrou);
      if (FArret || ATransfert->Libere.load(std::memory_order_relaxed))
        return;
      LReveiller = Empiler(AGenre, ATransfert);
    }
    if (LReveiller)
      curl_multi_wakeup(FMulti);
  }

  void Lacher(TTransfertTravailleur* ATransfert)
  {
    {
      std::lock_guard LVerrou(FVerrou);
      ATransfert->Libere.store(true, std::memory_order_release);
    }
    FSignalLibere.notify_all();
  }

  // Out of the multi handle; false when it was not in it.
  bool Sortir(TTransfertTravailleur* ATransfert)
  {
    auto i = std::find(FEnCours.begin(), FEnCours.end(), ATransfert);
    if (i == FEnCours.end())
      return false;
    curl_multi_remove_handle(FMulti, ATransfert->Poignee);
    FEnCours.erase(i);
    return true;
  }

  void Executer(const TCommande& C)
  {
    switch (C.Genre) {
      case cmdAjouter:
        if (curl_multi_add_handle(FMulti, C.Transfert->Poignee) != CURLM_OK) {
          C.Transfert->SurFin(CURLE_FAILED_INIT);
          Lacher(C.Transfert);
          break;
        }
        FEnCours.push_back(C.Transfert);
        break;
      case cmdRetirer:
        // A transfer that ended meanwhile was let go already.
        if (Sortir(C.Transfert))
          Lacher(C.Transfert);
        break;
      case cmdReprendre:
        if (std::find(FEnCours.begin(), FEnCours.end(), C.Transfert) != FEnCours.end())
          curl_easy_pause(C.Transfert->Poignee, CURLPAUSE_CONT);
        break;
    }
  }

  void Boucle()
  {
    std::vector<TCommande> LCommandes;
    for (;;) {
      bool LArret = false;
      {
        std::lock_guard LVerrou(FVerrou);
        LCommandes.swap(FCommandes);
        FCommandeEnAttente.store(false, std::memory_order_relaxed);
        LArret = FArret;
      }
      for (const TCommande& C : LCommandes)
        Executer(C);
      LCommandes.clear();
      if (LArret)
        break;
      int LEnCours = 0;
      // Every transfer is stepped, the quiet ones included: their progress callback checks the
      // activity time-outs.
      (void)curl_multi_perform(FMulti, &LEnCours);
      int LRestants = 0;
      bool LFinis = false;
      while (CURLMsg* LMessage = curl_multi_info_read(FMulti, &LRestants)) {
        if (LMessage->msg != CURLMSG_DONE)
          continue;
        // The message does not survive the removal of its handle.
        const CURLcode LResultat = LMessage->data.result;
        char* LPrive = nullptr;
        curl_easy_getinfo(LMessage->easy_handle, CURLINFO_PRIVATE, &LPrive);
        auto* T = static_cast<TTransfertTravailleur*>(static_cast<void*>(LPrive));
        if (!T || !Sortir(T))
          continue;
        T->SurFin(LResultat);
        Lacher(T);
        LFinis = true;
      }
      // A caller just answered often sends its next request at once.
      if (LFinis && AttendreEveille(CAttenteEveilleeTravailleurUs, [this] { return FCommandeEnAttente.load(std::memory_order_acquire); }))
        continue;
      {
        std::lock_guard LVerrou(FVerrou);
        if (!FCommandes.empty() || FArret)
          continue;
        FEndormi = true;
      }
      (void)curl_multi_poll(FMulti, nullptr, 0, CDelaiMaxSansVerification, nullptr);
      std::lock_guard LVerrou(FVerrou);
      FEndormi = false;
    }
    for (TTransfertTravailleur* T : FEnCours) {
      curl_multi_remove_handle(FMulti, T->Poignee);
      T->SurArretTravailleur();
      Lacher(T);
    }
    FEnCours.clear();
  }

  CURLM* FMulti = nullptr;
  std::mutex FVerrou;
  std::condition_variable FSignalLibere;
  std::vector<TCommande> FCommandes;
  std::atomic<bool> FCommandeEnAttente{false};
  bool FArret = false;
  // The worker sleeps in the multi handle's poll (or is about to): a command must wake it.
  bool FEndormi = false;
  // Worker thread only.
  std::vector<TTransfertTravailleur*> FEnCours;
  std::thread FThread;
};

// The worker of the process: started by the first request, stopped by the module shut-down (a
// request made later starts another), or at the latest when the program's static objects go.
struct TTravailleurDuProcessus
{
  std::mutex Verrou;
  std::shared_ptr<TTravailleurHttp> Travailleur;
  ~TTravailleurDuProcessus() { Arreter(); }
  std::shared_ptr<TTravailleurHttp> Obtenir()
  {
    std::lock_guard LVerrou(Verrou);
    if (!Travailleur)
      Travailleur = std::make_shared<TTravailleurHttp>();
    return Travailleur;
  }
  void Arreter()
  {
    std::shared_ptr<TTravailleurHttp> LTravailleur;
    {
      std::lock_guard LVerrou(Verrou);
      LTravailleur.swap(Travailleur);
    }
    if (LTravailleur)
      LTravailleur->Arreter();
  }
};

TTravailleurDuProcessus& TravailleurDuProcessus()
{
  static TTravailleurDuProcessus GTravailleur;
  return GTravailleur;
}
}  // namespace

void FinaliserClientHttp() { TravailleurDuProcessus().Arreter(); }

// One attempt of the transfer, driven by the worker. The owner thread sets it up, hands the
// chunks of a streamed body and waits for the worker to let go of it before it frees it.
struct TRequeteHttp::TTransfert final : TTransfertTravailleur
{
  TRequeteHttp* Requete = nullptr;  // weak: the request waits for the worker to let go first
  // Counted: a stopped worker lives on until its last transfer is freed.
  std::shared_ptr<TTravailleurHttp> Travailleur;
  std::atomic<bool> Arret{false};
  std::atomic<bool> DelaiDepasse{false};
  // Body given whole, or the chunks of a streamed body.
  const std::vector<uint8_t>* Donnees = nullptr;
  uint32_t Total = 0;
  bool Flux = false;
  uint64_t Position = 0;  // next body byte to hand to the connection
  std::mutex VerrouMorceau;
  // A chunk asked of the owner thread, the transfer paused meanwhile.
  std::atomic<bool> MorceauDemande{false};
  uint64_t PositionDemandee = 0;
  std::optional<std::vector<uint8_t>> Morceau;  // given by the owner thread
  size_t PositionDansMorceau = 0;
  // Activity watch of the send and receive time-outs.
  curl_off_t DernierEnvoye = -1, DernierRecu = -1;
  int64_t DerniereActivite = 0;
  bool EntetesRecues = false;

  void SurFin(CURLcode ACode) override { Requete->SurFinTransfert(ACode); }
  void SurArretTravailleur() override
  {
    // The ordinary interruption, as Interrompre gives it.
    Requete->FInterrompue.store(1, std::memory_order_release);
    Requete->FAttente->Reveiller(Requete);
  }
};

TRequeteHttp::TRequeteHttp(const IPtr<TClientHttp>& AClient, const IPtr<IAttente>& AAttente, const std::string& AMethode,
                           const std::string& AParamUrl, bool AHttps, bool APragmaNoCache, const std::string& AVersionHttp)
    : FClient(AClient), FAttente(AAttente), FMethode(AMethode), FVersionHttpAttendue(AVersionHttp), FHttps(AHttps)
{
  if (!FClient || !FAttente)
    VerifierCodeWinhttp(CErreurHandleInvalide, CApiWinHttpOpenRequest);
  TSessionClientsHttp& LSession = FClient->Session();
  LSession.DebutUtilisation();
  try {
    FRequete = curl_easy_init();
    if (!FRequete)
      VerifierCodeWinhttp(CErreurMemoireInsuffisante, CApiWinHttpOpenRequest);
    std::string LHote = FClient->NomServeur();
    if (LHote.find(':') != std::string::npos && LHote.front() != '[')
      LHote = "[" + LHote + "]";
    std::string LChemin = AParamUrl.empty() || AParamUrl.front() != '/' ? "/" + AParamUrl : AParamUrl;
    FUrl = std::string(AHttps ? "https://" : "http://") + LHote + ":" + std::to_string(FClient->PortTcp()) + LChemin;
    const TypeInfoCreationSessionClientsHttp& LInfo = LSession.InfoCreation();
    VerifierCurl(curl_easy_setopt(FRequete, CURLOPT_URL, FUrl.c_str()), CApiWinHttpOpenRequest);
    curl_easy_setopt(FRequete, CURLOPT_SHARE, LSession.Handle());
    curl_easy_setopt(FRequete, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(FRequete, CURLOPT_BUFFERSIZE, CTailleTamponLecture);
    if (!LInfo.UserAgent.empty())
      curl_easy_setopt(FRequete, CURLOPT_USERAGENT, LInfo.UserAgent.c_str());
    // Redirections are followed by Executer, which decides where the body and the credentials
    // may go; libcurl itself never leaves the address it was given, nor speaks anything but HTTP.
    curl_easy_setopt(FRequete, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(FRequete, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(FRequete, CURLOPT_REDIR_PROTOCOLS_STR, AHttps ? "https" : "http,https");
    curl_easy_setopt(FRequete, CURLOPT_UNRESTRICTED_AUTH, 0L);
    curl_easy_setopt(FRequete, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(FRequete, CURLOPT_HTTP_VERSION,
                     AVersionHttp == "HTTP/1.0" ? static_cast<long>(CURL_HTTP_VERSION_1_0) : static_cast<long>(CURL_HTTP_VERSION_1_1));
    AppliquerMethode();
    if (APragmaNoCache)
      FEntetes = curl_slist_append(FEntetes, "Pragma: no-cache");
    if (auto LProtocoles = LSession.ProtocolesTLS()) {
      long LMin = *LProtocoles & CProtocoleTls1_0Et1_1 ? CURL_SSLVERSION_TLSv1_0 : CURL_SSLVERSION_TLSv1_2;
      long LMax = *LProtocoles & CProtocoleTls1_3 ? CURL_SSLVERSION_MAX_TLSv1_3 : CURL_SSLVERSION_MAX_TLSv1_2;
      curl_easy_setopt(FRequete, CURLOPT_SSLVERSION, LMin | LMax);
    }
    curl_easy_setopt(FRequete, CURLOPT_SSL_CTX_FUNCTION, &TRequeteHttp::SurContexteTls);
    curl_easy_setopt(FRequete, CURLOPT_SSL_CTX_DATA, this);
    curl_easy_setopt(FRequete, CURLOPT_HEADERFUNCTION, &TRequeteHttp::SurEntete);
    curl_easy_setopt(FRequete, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(FRequete, CURLOPT_WRITEFUNCTION, &TRequeteHttp::SurDonnees);
    curl_easy_setopt(FRequete, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(FRequete, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(FRequete, CURLOPT_XFERINFOFUNCTION, &TRequeteHttp::SurProgression);
    curl_easy_setopt(FRequete, CURLOPT_XFERINFODATA, this);

    // The proxy: the session's choice for this server, else its own setting (an empty proxy
    // text keeps libcurl from taking one from the environment).
    std::string LProxyChoisi;
    if (LSession.TryGetProxyPourServeur(FClient->NomServeur(), FClient->PortTcp(), AHttps, FAttente, LProxyChoisi)) {
      std::vector<TypeProxyHttp> LListe = TabProxiesDepuisChaine(LProxyChoisi);
      FProxy = LListe.empty() ? LProxyChoisi : AdresseProxyPourProtocole(LListe, AHttps ? "https" : "http");
    } else {
      FProxy = LProxyChoisi.empty() ? LSession.ProxyDuReglage(FClient->NomServeur(), AHttps) : LProxyChoisi;
    }
    curl_easy_setopt(FRequete, CURLOPT_PROXY, FProxy.empty() ? "" : ("http://" + FProxy).c_str());
    if (!FProxy.empty()) {
      TypeInfoAuthHttp LInfoAuth;
      if (LSession.TryGetInfoAuthProxy(FProxy, 0, 0, LInfoAuth))
        SetInfoAuthProxy(LInfoAuth);
    }
  } catch (...) {
    if (FRequete)
      curl_easy_cleanup(FRequete);
    FRequete = nullptr;
    curl_slist_free_all(FEntetes);
    LSession.FinUtilisation();
    throw;
  }
}

TRequeteHttp::~TRequeteHttp()
{
  ArreterTransfert();
  if (FRequete)
    curl_easy_cleanup(FRequete);
  curl_slist_free_all(FEntetes);
  FClient->Session().FinUtilisation();
}

void TRequeteHttp::AppliquerMethode()
{
  if (FMethode == "HEAD")
    curl_easy_setopt(FRequete, CURLOPT_NOBODY, 1L);
  else if (FMethode != "GET" && FMethode != "POST")
    curl_easy_setopt(FRequete, CURLOPT_CUSTOMREQUEST, FMethode.c_str());
  if (FMethode == "POST")
    curl_easy_setopt(FRequete, CURLOPT_POST, 1L);
}

void TRequeteHttp::SetInfoAuthProxy(const TypeInfoAuthHttp& AInfoAuthProxy)
{
  std::string LIdentifiant = AInfoAuthProxy.Identifiant.ValeurOffusquee.empty() ? "" : AInfoAuthProxy.Identifiant.ValeurEnClair();
  std::string LMotDePasse = AInfoAuthProxy.MotDePasse.ValeurOffusquee.empty() ? "" : AInfoAuthProxy.MotDePasse.ValeurEnClair();
  CURLcode LRes = curl_easy_setopt(FRequete, CURLOPT_PROXYAUTH, AuthCurlDeSchema(AInfoAuthProxy.Schema));
  if (LRes == CURLE_OK)
    LRes = curl_easy_setopt(FRequete, CURLOPT_PROXYUSERNAME, LIdentifiant.c_str());
  if (LRes == CURLE_OK)
    LRes = curl_easy_setopt(FRequete, CURLOPT_PROXYPASSWORD, LMotDePasse.c_str());
  Effacer(LIdentifiant);
  Effacer(LMotDePasse);
  VerifierCurl(LRes, CApiWinHttpSetCredentials);
}

void TRequeteHttp::AffecterTimeOuts(int32_t AResolve, int32_t AConnect, int32_t ASend, int32_t AReceive)
{
  FDelaiResolution = AResolve;
  FDelaiConnexion = AConnect;
  FDelaiEnvoi = ASend;
  FDelaiReception = AReceive;
  // 0 or negative: no limit. Name resolution is part of libcurl's connection phase.
  long LConnexion = 0;
  if (AConnect > 0)
    LConnexion = AConnect + (AResolve > 0 ? AResolve : 0);
  VerifierCurl(curl_easy_setopt(FRequete, CURLOPT_CONNECTTIMEOUT_MS, LConnexion), CApiWinHttpSetTimeouts);
}

void TRequeteHttp::DesactiverFonctionsHttp(TypeFonctionsHttpDesactivable AFonctions)
{
  if (AFonctions.Contient(fhdCookies))
    curl_easy_setopt(FRequete, CURLOPT_COOKIEFILE, nullptr);
  if (AFonctions.Contient(fhdRedirects))
    FSuivreRedirections = false;
  if (AFonctions.Contient(fhdAuthentication))
    curl_easy_setopt(FRequete, CURLOPT_PROXYAUTH, CURLAUTH_NONE);
  if (AFonctions.Contient(fhdKeepAlive))
    curl_easy_setopt(FRequete, CURLOPT_FORBID_REUSE, 1L);
}

void TRequeteHttp::AjouterCertificatClient(const IPtr<ICertificat>& ACertificat)
{
  FCertificatClient = ACertificat;
  // A connection opened with another certificate (or none) must not serve this request.
  curl_easy_setopt(FRequete, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(FRequete, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(FRequete, CURLOPT_SSL_SESSIONID_CACHE, 0L);
}

CURLcode TRequeteHttp::SurContexteTls(CURL*, void* AContexteSsl, void* AContexte)
{
  auto* LRequete = static_cast<TRequeteHttp*>(AContexte);
  auto* LContexte = static_cast<SSL_CTX*>(AContexteSsl);
  // The machine's and the user's trusted roots, the system's bundle included.
  SSL_CTX_set_cert_store(LContexte, CreerMagasinConfianceX509(false));
  if (LRequete->FCertificatClient) {
    X509* LCertificat = LRequete->FCertificatClient->Contexte(false);
    EVP_PKEY* LCle = LRequete->FCertificatClient->ClePrivee();
    if (!LCertificat || !LCle || SSL_CTX_use_certificate(LContexte, LCertificat) != 1 || SSL_CTX_use_PrivateKey(LContexte, LCle) != 1)
      return CURLE_SSL_CERTPROBLEM;
  }
  return CURLE_OK;
}

void TRequeteHttp::Notifier(uint32_t AGenre, std::vector<uint8_t> AParametre)
{
  {
    std::lock_guard LVerrou(FSectionCritique);
    FNotifications.push_back({AGenre, std::move(AParametre)});
    FNotificationEnAttente.store(1, std::memory_order_release);
  }
  FAttente->Reveiller(this);
}

std::vector<TypeNotificationCallbackWinHttp> TRequeteHttp::PrendreNotifications()
{
  std::lock_guard LVerrou(FSectionCritique);
  FNotificationEnAttente.store(0, std::memory_order_release);
  std::vector<TypeNotificationCallbackWinHttp> LRes;
  LRes.swap(FNotifications);
  return LRes;
}

size_t TRequeteHttp::SurEntete(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte)
{
  auto* LRequete = static_cast<TRequeteHttp*>(AContexte);
  size_t LLongueur = ATaille * ANombre;
  // Each response (redirections, authentication rounds, interim answers) starts a new block:
  // the headers read are those of the last one.
  if (LLongueur >= 5 && std::memcmp(AOctets, "HTTP/", 5) == 0)
    LRequete->FEntetesReponse.clear();
  LRequete->FEntetesReponse.append(AOctets, LLongueur);
  if (LRequete->FTransfert)
    LRequete->FTransfert->EntetesRecues = LLongueur <= 2;
  return LLongueur;
}

size_t TRequeteHttp::SurDonnees(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte)
{
  auto* LRequete = static_cast<TRequeteHttp*>(AContexte);
  size_t LLongueur = ATaille * ANombre;
  if (LRequete->FTransfert->Arret.load(std::memory_order_acquire))
    return 0;
  // Kept as it comes: the owner thread reads the body once the transfer has ended, and is woken
  // once for the whole of it.
  LRequete->FReponse.insert(LRequete->FReponse.end(), AOctets, AOctets + LLongueur);
  return LLongueur;
}

size_t TRequeteHttp::SurLecture(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte)
{
  auto* LRequete = static_cast<TRequeteHttp*>(AContexte);
  TTransfert& T = *LRequete->FTransfert;
  size_t LPlace = ATaille * ANombre;
  if (T.Position >= T.Total)
    return 0;
  if (!T.Flux) {
    size_t LNombre = std::min<uint64_t>(LPlace, T.Total - T.Position);
    std::memcpy(AOctets, T.Donnees->data() + T.Position, LNombre);
    T.Position += LNombre;
    return LNombre;
  }
  std::unique_lock LVerrou(T.VerrouMorceau);
  if (T.MorceauDemande.load(std::memory_order_relaxed))
    return CURL_READFUNC_PAUSE;
  if (T.Morceau && T.PositionDemandee + T.PositionDansMorceau != T.Position) {
    // Asked before the body was sent again from its start: of no use now.
    T.Morceau.reset();
    T.PositionDansMorceau = 0;
  }
  if (T.Morceau && T.Morceau->empty())
    return CURL_READFUNC_ABORT;
  if (!T.Morceau || T.PositionDansMorceau >= T.Morceau->size()) {
    // The caller's function runs on the caller's thread: ask for the chunk at this offset and
    // let the other transfers go on meanwhile.
    T.Morceau.reset();
    T.PositionDansMorceau = 0;
    T.PositionDemandee = T.Position;
    T.MorceauDemande.store(true, std::memory_order_relaxed);
    LVerrou.unlock();
    LRequete->Notifier(CNotificationEcritureTerminee, Entier32(static_cast<uint32_t>(T.Position)));
    return CURL_READFUNC_PAUSE;
  }
  size_t LNombre = std::min<uint64_t>({LPlace, T.Morceau->size() - T.PositionDansMorceau, T.Total - T.Position});
  std::memcpy(AOctets, T.Morceau->data() + T.PositionDansMorceau, LNombre);
  T.PositionDansMorceau += LNombre;
  T.Position += LNombre;
  return LNombre;
}

int TRequeteHttp::SurRepositionnement(void* AContexte, curl_off_t AOffset, int AOrigine)
{
  // An authentication round or a redirection sends the body again from its start.
  TTransfert& T = *static_cast<TRequeteHttp*>(AContexte)->FTransfert;
  if (AOrigine != SEEK_SET || AOffset < 0 || static_cast<uint64_t>(AOffset) > T.Total)
    return CURL_SEEKFUNC_CANTSEEK;
  std::lock_guard LVerrou(T.VerrouMorceau);
  T.Position = static_cast<uint64_t>(AOffset);
  // A chunk still asked for is dropped when it comes (its offset is no longer the position).
  if (!T.MorceauDemande.load(std::memory_order_relaxed))
    T.Morceau.reset();
  T.PositionDansMorceau = 0;
  return CURL_SEEKFUNC_OK;
}

int TRequeteHttp::SurProgression(void* AContexte, curl_off_t, curl_off_t ADlNow, curl_off_t AUlTotal, curl_off_t AUlNow)
{
  auto* LRequete = static_cast<TRequeteHttp*>(AContexte);
  TTransfert& T = *LRequete->FTransfert;
  if (T.Arret.load(std::memory_order_acquire))
    return 1;
  int64_t LMaintenant = Maintenant();
  // The time the caller takes to give the next chunk is not the connection's.
  if (ADlNow != T.DernierRecu || AUlNow != T.DernierEnvoye || T.MorceauDemande.load(std::memory_order_relaxed)) {
    T.DernierRecu = ADlNow;
    T.DernierEnvoye = AUlNow;
    T.DerniereActivite = LMaintenant;
    return 0;
  }
  // Send time-out while the body goes out, receive time-out afterwards; 0 or less: none.
  bool LEnvoi = AUlTotal > 0 && AUlNow < AUlTotal;
  int32_t LDelai = LEnvoi ? LRequete->FDelaiEnvoi : LRequete->FDelaiReception;
  if (LDelai > 0 && LMaintenant - T.DerniereActivite > LDelai) {
    T.DelaiDepasse.store(true, std::memory_order_release);
    return 1;
  }
  return 0;
}

void TRequeteHttp::ArreterTransfert()
{
  if (!FTransfert)
    return;
  FTransfert->Arret.store(true, std::memory_order_release);
  FTransfert->Travailleur->Liberer(FTransfert.get(), true);
  FTransfert.reset();
  // What the stopped transfer queued belongs to the stopped attempt.
  PrendreNotifications();
}

void TRequeteHttp::LibererTransfert()
{
  FTransfert->Travailleur->Liberer(FTransfert.get(), false);
  FTransfert.reset();
}

void TRequeteHttp::Envoyer(const std::vector<uint8_t>* ADonnees, uint32_t ATotal, bool AFlux)
{
  // A re-send starts afresh: the body of the answer being replaced is dropped and a streamed
  // body is asked for again from its first byte.
  ArreterTransfert();
  FReponse.clear();
  FEntetesReponse.clear();
  FTransfert = std::make_unique<TTransfert>();
  TTransfert* T = FTransfert.get();
  T->Requete = this;
  T->Poignee = FRequete;
  T->Donnees = ADonnees;
  T->Total = ATotal;
  T->Flux = AFlux;
  T->DerniereActivite = Maintenant();
  T->Travailleur = TravailleurDuProcessus().Obtenir();
  curl_easy_setopt(FRequete, CURLOPT_PRIVATE, static_cast<void*>(static_cast<TTransfertTravailleur*>(T)));
  // A worker stopped by the module shut-down takes nothing more: the request ends as interrupted.
  if (!T->Travailleur->Ajouter(T))
    throw EAbort(ClientHttp_RS_Interrompue.Texte());
}

namespace
{
// The status line of the last answer: "HTTP/" and its version, one space, a status of three
// digits, then the end of the line or a space and the reason. Callers read the status as the
// text between the first two spaces: an answer without such a line has no status to give.
bool LigneStatutValide(std::string_view AEntetes)
{
  // The line as the header readers cut it: up to the line feed, less a final carriage return; a
  // carriage return inside it leaves the status followed by something else, which is refused.
  std::string_view L = AEntetes.substr(0, AEntetes.find('\n'));
  if (L.ends_with('\r'))
    L.remove_suffix(1);
  const auto Chiffres = [&](size_t& i) {
    const size_t LDebut = i;
    while (i < L.size() && L[i] >= '0' && L[i] <= '9')
      ++i;
    return i - LDebut;
  };
  if (!L.starts_with("HTTP/"))
    return false;
  size_t i = 5;
  if (Chiffres(i) == 0)
    return false;
  if (i < L.size() && L[i] == '.' && (++i, Chiffres(i) == 0))
    return false;
  if (i >= L.size() || L[i] != ' ')
    return false;
  ++i;
  return Chiffres(i) == 3 && (i == L.size() || L[i] == ' ');
}
}  // namespace

void TRequeteHttp::SurFinTransfert(CURLcode AResultat)
{
  TTransfert* T = FTransfert.get();
  if (T->Arret.load(std::memory_order_acquire) && !T->DelaiDepasse.load(std::memory_order_acquire))
    return;
  if (T->DelaiDepasse.load(std::memory_order_acquire))
    AResultat = CURLE_OPERATION_TIMEDOUT;
  if (AResultat == CURLE_OK && !LigneStatutValide(FEntetesReponse))
    AResultat = CURLE_WEIRD_SERVER_REPLY;
  if (AResultat == CURLE_OK) {
    Notifier(CNotificationLectureTerminee, {});
    return;
  }
  long LCodeConnect = 0;
  curl_easy_getinfo(FRequete, CURLINFO_HTTP_CONNECTCODE, &LCodeConnect);
  if (LCodeConnect == static_cast<long>(CStatutProxyAuthentificationRequise)) {
    // The proxy refused the tunnel: its answer is the response.
    Notifier(CNotificationLectureTerminee, {});
    return;
  }
  uint64_t LOperation = CApiSendRequest;
  if (T->Flux && T->Position < T->Total)
    LOperation = CApiWriteData;
  else if (!FEntetesReponse.empty() && T->EntetesRecues)
    LOperation = CApiReadData;
  else if (T->Position >= T->Total && T->DernierEnvoye >= 0)
    LOperation = CApiReceiveResponse;
  Notifier(CNotificationErreurRequete, ResultatAsynchrone(LOperation, CodeWinhttpDeCurl(AResultat)));
}

void TRequeteHttp::Executer(const std::vector<uint8_t>& ADonnees, const std::string& AEntetesSupplementaires, bool AVerifierVersionHttp,
                            uint32_t ATailleTotale, const TGetDonneesAEnvoyer& ADonneesAEnvoyerCallback)
{
  uint32_t LTotal = ATailleTotale != 0 ? ATailleTotale : static_cast<uint32_t>(ADonnees.size());
  bool LFlux = ADonneesAEnvoyerCallback && ATailleTotale != 0;
  if (FRedirigee) {
    // An earlier call was redirected: this one starts again from the address and method asked for.
    curl_easy_setopt(FRequete, CURLOPT_URL, FUrl.c_str());
    curl_easy_setopt(FRequete, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(FRequete, CURLOPT_CUSTOMREQUEST, nullptr);
    AppliquerMethode();
    FRedirigee = false;
  }
  curl_slist* LEntetes = nullptr;
  for (curl_slist* L = FEntetes; L; L = L->next)
    LEntetes = curl_slist_append(LEntetes, L->data);
  std::string_view LReste(AEntetesSupplementaires);
  while (!LReste.empty()) {
    size_t LFin = LReste.find("\r\n");
    std::string LLigne = TexteNettoye(LReste.substr(0, LFin));
    if (!LLigne.empty())
      LEntetes = curl_slist_append(LEntetes, LLigne.c_str());
    if (LFin == std::string_view::npos)
      break;
    LReste.remove_prefix(LFin + 2);
  }
  // The platform's layer never waits for "100 Continue".
  LEntetes = curl_slist_append(LEntetes, "Expect:");
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> LProprioEntetes(LEntetes, &curl_slist_free_all);
  curl_easy_setopt(FRequete, CURLOPT_HTTPHEADER, LEntetes);
  // The same lines for the hops to another server: the credentials stay with the one named.
  curl_slist* LEntetesAilleurs = nullptr;
  for (curl_slist* L = LEntetes; L; L = L->next)
    if (!EstEnteteDIdentite(L->data))
      LEntetesAilleurs = curl_slist_append(LEntetesAilleurs, L->data);
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> LProprioEntetesAilleurs(LEntetesAilleurs, &curl_slist_free_all);
  bool LCorps = LTotal > 0 || ADonnees.size() > 0;
  if (LCorps) {
    curl_easy_setopt(FRequete, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(FRequete, CURLOPT_POST, 1L);
    curl_easy_setopt(FRequete, CURLOPT_POSTFIELDS, nullptr);
    curl_easy_setopt(FRequete, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(LTotal));
    curl_easy_setopt(FRequete, CURLOPT_READFUNCTION, &TRequeteHttp::SurLecture);
    curl_easy_setopt(FRequete, CURLOPT_READDATA, this);
    curl_easy_setopt(FRequete, CURLOPT_SEEKFUNCTION, &TRequeteHttp::SurRepositionnement);
    curl_easy_setopt(FRequete, CURLOPT_SEEKDATA, this);
  }

  TypeInfoAuthHttp LDerniereInfoAuth;
  int LRenvois = 0;
  int LRedirections = 0;
  auto LEnvoyer = [&] { Envoyer(&ADonnees, LCorps ? LTotal : 0, LCorps && LFlux); };
  LEnvoyer();
  IPtr<IConditionFinDAttente> LCondition(Creer<TConditionFinDAttenteRequeteHttp>(&FNotificationEnAttente, &FInterrompue));
  try {
    bool LFini = false;
    while (!LFini) {
      // A small answer comes before a sleeping thread could be woken for it.
      (void)AttendreEveille(CAttenteEveilleeRequeteUs, [&] {
        return FNotificationEnAttente.load(std::memory_order_acquire) != 0 || FInterrompue.load(std::memory_order_acquire) != 0;
      });
      FAttente->Attendre(LCondition, 0);
      std::vector<TypeNotificationCallbackWinHttp> LNotifications = PrendreNotifications();
      if (LNotifications.empty()) {
        if (FInterrompue.load(std::memory_order_acquire))
          throw EAbort(ClientHttp_RS_Interrompue.Texte());
        throw CreerExceptionArretApplication();
      }
      for (const TypeNotificationCallbackWinHttp& N : LNotifications) {
        if (LFini)
          break;
        switch (N.Genre) {
          case CNotificationLectureTerminee:
            LibererTransfert();
            if (StatutReponse() != std::to_string(CStatutProxyAuthentificationRequise)) {
              if (PreparerRedirection(LRedirections, LCorps, LEntetes, LEntetesAilleurs))
                LEnvoyer();
              else
                LFini = true;
              break;
            }
            {
              uint32_t LSchemas = 0, LPremier = 0;
              SchemasAuthOfferts(FEntetesReponse, LSchemas, LPremier);
              TypeInfoAuthHttp LInfoAuth = LDerniereInfoAuth.Dupliquer();
              if (!FProxy.empty() && FClient->Session().TryGetInfoAuthProxy(FProxy, LSchemas, LPremier, LInfoAuth) &&
                  !LInfoAuth.MemeQue(LDerniereInfoAuth)) {
                SetInfoAuthProxy(LInfoAuth);
                LDerniereInfoAuth = LInfoAuth.Dupliquer();
                LEnvoyer();
              } else {
                LFini = true;
              }
            }
            break;
          case CNotificationEcritureTerminee: {
            uint32_t LOffset = LireEntier32(N.Parametre, 0);
            std::vector<uint8_t> LMorceau = ADonneesAEnvoyerCallback(LOffset);
            {
              std::lock_guard LVerrou(FTransfert->VerrouMorceau);
              FTransfert->Morceau = std::move(LMorceau);
              FTransfert->MorceauDemande.store(false, std::memory_order_relaxed);
            }
            FTransfert->Travailleur->Reprendre(FTransfert.get());
            break;
          }
          case CNotificationErreurRequete: {
            uint64_t LOperation = LireEntier32(N.Parametre, 0) | static_cast<uint64_t>(LireEntier32(N.Parametre, 4)) << 32;
            uint32_t LErreur = LireEntier32(N.Parametre, 8);
            LibererTransfert();
            if ((LErreur == CErreurWinhttpRenvoyerRequete || LErreur == CErreurWinhttpCertificatClientNecessaire) &&
                LRenvois < CMaxRenvoisImmediats) {
              ++LRenvois;
              if (LErreur == CErreurWinhttpCertificatClientNecessaire)
                FCertificatClient = nullptr;
              LEnvoyer();
              break;
            }
            throw EExceptionWinhttp(LErreur, NomApiErreurAsynchrone(LOperation));
          }
          default: break;
        }
      }
    }
  } catch (...) {
    ArreterTransfert();
    throw;
  }
  if (AVerifierVersionHttp)
    VerifierVersionHttp();
}

bool TRequeteHttp::PreparerRedirection(int& ANombre, bool& ACorps, curl_slist* AEntetes, curl_slist* AEntetesAilleurs)
{
  long LCode = 0;
  char* LCible = nullptr;
  curl_easy_getinfo(FRequete, CURLINFO_RESPONSE_CODE, &LCode);
  if (!FSuivreRedirections || LCode < 300 || LCode > 399 || LCode == 304 ||
      curl_easy_getinfo(FRequete, CURLINFO_REDIRECT_URL, &LCible) != CURLE_OK || !LCible)
    return false;
  const std::string LUrl = LCible;
  char* LCourante = nullptr;
  curl_easy_getinfo(FRequete, CURLINFO_EFFECTIVE_URL, &LCourante);
  const TypeSuiteRedirection LSuite = SuiteRedirection(FUrl, LCourante ? LCourante : FUrl, LUrl, LCode, ACorps);
  if (LSuite == TypeSuiteRedirection::Aucune)
    return false;
  const bool LMemeOrigine = LSuite == TypeSuiteRedirection::MemeOrigine;
  if (++ANombre > CMaxRedirectionsHttp)
    throw EExceptionWinhttp(CodeWinhttpDeCurl(CURLE_TOO_MANY_REDIRECTS), NomApiErreurAsynchrone(CApiReadData));
  if (ACorps && !LMemeOrigine) {
    // The others go on as a GET without the body, as browsers do.
    curl_easy_setopt(FRequete, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(FRequete, CURLOPT_CUSTOMREQUEST, nullptr);
    ACorps = false;
  }
  curl_easy_setopt(FRequete, CURLOPT_URL, LUrl.c_str());
  curl_easy_setopt(FRequete, CURLOPT_HTTPHEADER, LMemeOrigine ? AEntetes : AEntetesAilleurs);
  FRedirigee = true;
  return true;
}

void TRequeteHttp::VerifierVersionHttp() { VerifierVersionHttpReponse(FEntetesReponse, FVersionHttpAttendue); }

std::string TRequeteHttp::GetEnteteHttp(uint32_t ANiveau) { return EnteteHttpDeBloc(FEntetesReponse, ANiveau); }

std::string TRequeteHttp::GetEnteteHttpParNom(const std::string& ANom) { return ValeurEntete(FEntetesReponse, ANom); }

bool TConditionFinDAttenteRequeteHttp::ConditionRemplie(bool AArretApplication) const
{
  if (FEnAttente->load(std::memory_order_acquire) != 0)
    return true;
  return FInterrompue && (AArretApplication || FInterrompue->load(std::memory_order_acquire) != 0);
}
