#pragma once
// The HTTP client: a session (User-Agent, proxy setting, TLS versions), connections to one server
// and port, and requests. A request runs on the thread that calls Executer: the transfer itself
// is driven by the one worker thread of the process, which keeps the body as it comes and only
// queues what the caller must act on (a need for the next chunk of a streamed body, the end) and
// wakes the caller through its wait service, so that a request on the main thread keeps the
// application alive and can be cancelled by asking that wait to stop or by Interrompre from any
// thread.
//
//   IPtr<TSessionClientsHttp> LSession(Creer<TSessionClientsHttp>(LInfoCreation));
//   IPtr<TClientHttp> LClient(Creer<TClientHttp>(LSession, "serveur", 443));
//   IPtr<TRequeteHttp> LRequete(Creer<TRequeteHttp>(LClient, LAttente, "GET", "/page", true, false, "HTTP/1.1"));
//   LRequete->Executer({}, "", false, 0);
//   if (LRequete->StatutReponse() == "200") Traiter(LRequete->Reponse());

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Securite/Certificats.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Securite/Type_ProxiesHttp.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_RESOURCESTRING(ClientHttp_RS_Interrompue, "La requête HTTP a été interrompue.");
VN_RESOURCESTRING(ClientHttp_RS_VersionHttpIncorrecteSquid_SS,
                  "L'authentification Windows a échoué car vous utilisez la version %0:s de Squid qui ne gère pas "
                  "HTTP version 1.1\r\nEntêtes HTTP :\r\n%1:s");
VN_RESOURCESTRING(ClientHttp_RS_VersionHttpIncorrecte_S,
                  "L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas HTTP version "
                  "1.1\r\nEntêtes HTTP :\r\n%s");

// Authentication schemes, with the values the configuration file stores.
inline constexpr uint32_t WINHTTP_AUTH_SCHEME_BASIC = 1;
inline constexpr uint32_t WINHTTP_AUTH_SCHEME_NTLM = 2;
inline constexpr uint32_t WINHTTP_AUTH_SCHEME_PASSPORT = 4;
inline constexpr uint32_t WINHTTP_AUTH_SCHEME_DIGEST = 8;
inline constexpr uint32_t WINHTTP_AUTH_SCHEME_NEGOTIATE = 0x10;

// Query levels of the response headers (the four the request thread reads are declared with the
// interfaces).
inline constexpr uint32_t WINHTTP_QUERY_LAST_MODIFIED = 11;
inline constexpr uint32_t WINHTTP_QUERY_VERSION = 18;
inline constexpr uint32_t WINHTTP_QUERY_RAW_HEADERS_CRLF = 22;
inline constexpr uint32_t WINHTTP_QUERY_CONTENT_ENCODING = 29;
inline constexpr uint32_t WINHTTP_QUERY_LOCATION = 33;
inline constexpr uint32_t WINHTTP_QUERY_CONTENT_RANGE = 53;
inline constexpr uint32_t WINHTTP_QUERY_RANGE = 62;

// Protocol bits of the TLS versions a session allows.
inline constexpr uint32_t CProtocoleTls1_0Et1_1 = 0x280;
inline constexpr uint32_t CProtocoleTls1_2 = 0x800;
inline constexpr uint32_t CProtocoleTls1_3 = 0x2000;

// Status codes of the queued notifications.
inline constexpr uint32_t CNotificationFermeture = 0x800;
inline constexpr uint32_t CNotificationLectureTerminee = 0x80000;
inline constexpr uint32_t CNotificationEcritureTerminee = 0x100000;
inline constexpr uint32_t CNotificationErreurRequete = 0x200000;

// Operations named by an asynchronous error.
inline constexpr uint32_t CApiReceiveResponse = 1;
inline constexpr uint32_t CApiQueryDataAvailable = 2;
inline constexpr uint32_t CApiReadData = 3;
inline constexpr uint32_t CApiWriteData = 4;
inline constexpr uint32_t CApiSendRequest = 5;
std::string NomApiErreurAsynchrone(uint64_t AResultat);
// Module shut-down: the requests in flight end as interrupted and the worker stops (a later
// request starts another).
void FinaliserClientHttp();
// The text without blanks and control characters at either end.
std::string TexteNettoye(std::string_view ATexte);

// Redirections followed, as the platform's HTTP layer follows them.
inline constexpr int CMaxRedirectionsHttp = 10;

// How a redirection is followed, judged by SuiteRedirection.
enum class TypeSuiteRedirection { Aucune, MemeOrigine, AutreOrigine };
// The redirection answer ACode toward ACible, met at AUrlCourante by a request made for
// AUrlDemandee (ACorps: it carries a body): HTTP only, never down to plain http once the request
// or the hop is https, and a body never repeated (307, 308) toward another origin. The origin
// (scheme, host, port) is the one asked for: the caller's credentials belong to that server.
// Aucune: the redirection answer is the response.
TypeSuiteRedirection SuiteRedirection(const std::string& AUrlDemandee, const std::string& AUrlCourante, const std::string& ACible,
                                      long ACode, bool ACorps);
// Whether a header line carries credentials of the caller, which a hop to another origin drops:
// Authorization, Proxy-Authorization, cookies, and the custom headers named after a key, a token,
// a secret, a password, a session or an authentication.
bool EstEnteteDIdentite(std::string_view ALigne);

// The system's default proxy setting: the proxy variables of the environment ("http_proxy",
// "https_proxy", "no_proxy", either case), unless the program set one (SetConfigProxyParDefaut)
// or a test installed its own reader (ClientHttpEssais.h).
TypeInfoProxyHttp GetConfigProxyParDefaut();
void SetConfigProxyParDefaut(const TypeInfoProxyHttp& AInfo);
// The setting those variables give, read through AVariable (the environment's value, "" when unset).
TypeInfoProxyHttp ConfigProxyDesVariables(const std::function<std::string(const char*)>& AVariable);

struct TypeInfoCreationSessionClientsHttp
{
  std::string UserAgent;
  TypeInfoProxyHttp InfoProxy;
  bool UtiliserVersionsTLSDuSysteme = false;
  bool SansSupportTls1_3 = false;
  bool AnciennesVersionsTLS = false;
};

struct TypeInfoAuthHttp
{
  uint32_t Schema = 0;
  TypeLoginOffusque Identifiant;
  TypeMotDePasseOffusque MotDePasse;

  TypeInfoAuthHttp Dupliquer() const { return {Schema, Identifiant.Dupliquer(), MotDePasse.Dupliquer()}; }
  bool EstVide() const { return Identifiant.ValeurOffusquee.empty() && MotDePasse.ValeurOffusquee.empty(); }
  // Same scheme, same login and same password.
  bool MemeQue(const TypeInfoAuthHttp& AAutre) const;
};

VN_ENUMERATION(TypeFonctionHttpDesactivable, fhdCookies, fhdRedirects, fhdAuthentication, fhdKeepAlive);
using TypeFonctionsHttpDesactivable = TEnsemble<TypeFonctionHttpDesactivable>;

struct TypeNotificationCallbackWinHttp
{
  uint32_t Genre = 0;
  std::vector<uint8_t> Parametre;
};

// Given the offset of the next body byte to send, the next chunk of the body.
using TGetDonneesAEnvoyer = std::function<std::vector<uint8_t>(uint32_t AOffset)>;

class TSessionClientsHttp : public TObjetInterfacable, public ISessionClientsHttp
{
  VN_CLASSE(TSessionClientsHttp, TObjetInterfacable, ISessionClientsHttp)
public:
  explicit TSessionClientsHttp(const TypeInfoCreationSessionClientsHttp& AInfoCreation);
  ~TSessionClientsHttp() override;

  const TypeInfoCreationSessionClientsHttp& InfoCreation() const { return FInfoCreation; }
  // Connections and DNS answers shared by the requests of the session.
  CURLSH* Handle() const { return FHandle; }
  // The TLS protocol bits applied; none when the versions are left to the system.
  std::optional<uint32_t> ProtocolesTLS() const { return FProtocolesTLS; }

  void Reconfigurer(const TypeInfoProxyHttp& AInfoProxy, bool AAnciennesVersionsTLS);

  IPtr<IClientHttp> CreerClient(const std::string& ANomServeur, uint16_t APortTcp) override;

  virtual void DebutUtilisation() {}
  virtual void FinUtilisation() {}
  // True when the request must use AProxy instead of the session's setting.
  [[nodiscard]] virtual bool TryGetProxyPourServeur(const std::string& ANomServeur, uint16_t APortTcp, bool AHttps,
                                                    const IPtr<IAttente>& AAttente, std::string& AProxy);
  // True when credentials for AProxy other than the ones in AInfoAuth (tried last) are known.
  [[nodiscard]] virtual bool TryGetInfoAuthProxy(const std::string& AProxy, uint32_t ASchemas, uint32_t APremierSchema,
                                                 TypeInfoAuthHttp& AInfoAuth);

  // The proxy the session's own setting gives for a server; empty for none.
  std::string ProxyDuReglage(const std::string& ANomServeur, bool AHttps) const;

private:
  void AppliquerProtocolesTLS(bool AAnciennesVersionsTLS);

  TypeInfoCreationSessionClientsHttp FInfoCreation;
  CURLSH* FHandle = nullptr;
  std::optional<uint32_t> FProtocolesTLS;
  std::mutex FVerrousPartage[CURL_LOCK_DATA_LAST];
};

class TClientHttp : public TObjetInterfacable, public IClientHttp
{
  VN_CLASSE(TClientHttp, TObjetInterfacable, IClientHttp)
public:
  TClientHttp(const IPtr<TSessionClientsHttp>& ASession, const std::string& ANomServeur, uint16_t APortTcp);

  TSessionClientsHttp& Session() const { return *FSession; }
  const std::string& NomServeur() const { return FNomServeur; }
  uint16_t PortTcp() const { return FPortTcp; }

  IPtr<IRequeteHttp> CreerRequete(const IPtr<IAttente>& AAttente, const std::string& AMethode, const std::string& AParamUrl, bool AHttps,
                                  bool APragmaNoCache, const std::string& AVersionHttp) override;

private:
  // Counted: the session outlives its connections.
  IPtr<TSessionClientsHttp> FSession;
  std::string FNomServeur;
  uint16_t FPortTcp = 0;
};

class TRequeteHttp : public TObjetInterfacable, public IRequeteHttp
{
  VN_CLASSE(TRequeteHttp, TObjetInterfacable, IRequeteHttp)
public:
  TRequeteHttp(const IPtr<TClientHttp>& AClient, const IPtr<IAttente>& AAttente, const std::string& AMethode, const std::string& AParamUrl,
               bool AHttps, bool APragmaNoCache, const std::string& AVersionHttp);
  ~TRequeteHttp() override;

  void SetInfoAuthProxy(const TypeInfoAuthHttp& AInfoAuthProxy);
  void AffecterTimeOuts(int32_t AResolve, int32_t AConnect, int32_t ASend, int32_t AReceive) override;
  void DesactiverFonctionsHttp(TypeFonctionsHttpDesactivable AFonctions);
  void DesactiverCookies() { DesactiverFonctionsHttp(TypeFonctionsHttpDesactivable{fhdCookies}); }
  void AjouterCertificatClient(const IPtr<ICertificat>& ACertificat);

  // Either the whole body in ADonnees (ATailleTotale 0, no callback), or a streamed body of
  // ATailleTotale bytes given chunk by chunk by the callback.
  void Executer(const std::vector<uint8_t>& ADonnees, const std::string& AEntetesSupplementaires, bool AVerifierVersionHttp,
                uint32_t ATailleTotale, const TGetDonneesAEnvoyer& ADonneesAEnvoyerCallback);
  void Executer(const std::vector<uint8_t>& ADonnees, const std::string& AEntetesSupplementaires, bool AVerifierVersionHttp,
                int32_t ATailleTotale) override
  {
    Executer(ADonnees, AEntetesSupplementaires, AVerifierVersionHttp, static_cast<uint32_t>(ATailleTotale), nullptr);
  }
  // Any thread.
  void Interrompre()
  {
    FInterrompue.store(1, std::memory_order_release);
    FAttente->Reveiller(this);
  }

  const std::vector<uint8_t>& Reponse() const { return FReponse; }
  std::vector<uint8_t> GetReponse() override { return FReponse; }
  const std::string& Proxy() const { return FProxy; }

  std::string GetEnteteHttp(uint32_t ANiveau) override;
  std::string GetEnteteHttpParNom(const std::string& ANom) override;
  std::string VersionReponse() { return GetEnteteHttp(WINHTTP_QUERY_VERSION); }
  std::string StatutReponse() { return GetEnteteHttp(WINHTTP_QUERY_STATUS_CODE); }
  std::string StrStatutReponse() { return GetEnteteHttp(WINHTTP_QUERY_STATUS_TEXT); }
  std::string TypeMimeReponse() { return GetEnteteHttp(WINHTTP_QUERY_CONTENT_TYPE); }
  std::string TousLesEntetesReponse() { return GetEnteteHttp(WINHTTP_QUERY_RAW_HEADERS_CRLF); }
  std::string EncodageContenu() { return GetEnteteHttp(WINHTTP_QUERY_CONTENT_ENCODING); }
  std::string SetCookie() { return GetEnteteHttp(WINHTTP_QUERY_SET_COOKIE); }
  std::string ContentRange() { return GetEnteteHttp(WINHTTP_QUERY_CONTENT_RANGE); }
  std::string Range() { return GetEnteteHttp(WINHTTP_QUERY_RANGE); }
  std::string Location() { return GetEnteteHttp(WINHTTP_QUERY_LOCATION); }
  std::string LastModified() { return GetEnteteHttp(WINHTTP_QUERY_LAST_MODIFIED); }

private:
  struct TTransfert;
  void Envoyer(const std::vector<uint8_t>* ADonnees, uint32_t ATotal, bool AFlux);
  // Takes the transfer out of the worker's hands and drops what it queued.
  void ArreterTransfert();
  // After the worker said the transfer ended: waits until it has let go of it.
  void LibererTransfert();
  // Worker thread: queues the end of the transfer for the caller.
  void SurFinTransfert(CURLcode AResultat);
  std::vector<TypeNotificationCallbackWinHttp> PrendreNotifications();
  void Notifier(uint32_t AGenre, std::vector<uint8_t> AParametre);
  void VerifierVersionHttp();
  void AppliquerMethode();
  // After an answer: true when it is a redirection to follow and the next hop is set up
  // (address, method, header lines), false when the answer is the response.
  [[nodiscard]] bool PreparerRedirection(int& ANombre, bool& ACorps, curl_slist* AEntetes, curl_slist* AEntetesAilleurs);
  static size_t SurEntete(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte);
  static size_t SurDonnees(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte);
  static size_t SurLecture(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte);
  static int SurRepositionnement(void* AContexte, curl_off_t AOffset, int AOrigine);
  static int SurProgression(void* AContexte, curl_off_t ADlTotal, curl_off_t ADlNow, curl_off_t AUlTotal, curl_off_t AUlNow);
  static CURLcode SurContexteTls(CURL* ACurl, void* AContexteSsl, void* AContexte);

  // Counted: the connection outlives its requests.
  IPtr<TClientHttp> FClient;
  CURL* FRequete = nullptr;
  IPtr<IAttente> FAttente;
  std::vector<TypeNotificationCallbackWinHttp> FNotifications;
  std::mutex FSectionCritique;
  std::atomic<int32_t> FNotificationEnAttente{0};
  std::atomic<int32_t> FInterrompue{0};
  std::string FProxy;
  // Written by the worker while a transfer runs, read once it has ended.
  std::vector<uint8_t> FReponse;
  std::string FMethode;
  std::string FVersionHttpAttendue;
  // The address asked for; a redirected call leaves the handle at another one.
  std::string FUrl;
  bool FRedirigee = false;
  bool FSuivreRedirections = true;
  bool FHttps = false;
  curl_slist* FEntetes = nullptr;
  int32_t FDelaiResolution = 0;
  int32_t FDelaiConnexion = 60000;
  int32_t FDelaiEnvoi = 30000;
  int32_t FDelaiReception = 30000;
  IPtr<ICertificat> FCertificatClient;
  std::unique_ptr<TTransfert> FTransfert;
  // The raw headers of the last response; written by the worker, read once it has ended.
  std::string FEntetesReponse;
};

// Ends the wait of a request: a notification is pending, or (with an interruption flag) the
// request was interrupted or the application stops.
class TConditionFinDAttenteRequeteHttp : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionFinDAttenteRequeteHttp, TObjetInterfacable, IConditionFinDAttente)
public:
  TConditionFinDAttenteRequeteHttp(const std::atomic<int32_t>* AEnAttente, const std::atomic<int32_t>* AInterrompue)
      : FEnAttente(AEnAttente), FInterrompue(AInterrompue)
  {}
  bool ConditionRemplie(bool AArretApplication) const;
  bool EstFinie(bool AArretApplication, bool /*AAvantBlocage*/) override { return ConditionRemplie(AArretApplication); }

private:
  const std::atomic<int32_t>* FEnAttente;  // weak
  const std::atomic<int32_t>* FInterrompue;  // weak, may be nil
};

// The value of a header in a raw header block ("Name: value" lines, the status line first),
// name without case; the first of several. Empty when absent.
std::string ValeurEntete(const std::string& AEntetes, const std::string& ANom);
// The schemes a 407 answer offers ("Proxy-Authenticate" lines): the set and the first one.
void SchemasAuthOfferts(const std::string& AEntetes, uint32_t& ASchemas, uint32_t& APremierSchema);
// A header of a raw header block by the platform's query number (WINHTTP_QUERY_...): the parts of
// the status line, the whole block as CRLF lines, or a named header; empty when absent.
std::string EnteteHttpDeBloc(const std::string& AEntetes, uint32_t ANiveau);
// A 407 answered in HTTP/1.0 to a request sent in HTTP/1.1 and offering NTLM comes from a proxy
// that cannot carry NTLM: raises the exception that names it (squid versions apart).
void VerifierVersionHttpReponse(const std::string& AEntetes, const std::string& AVersionAttendue);
