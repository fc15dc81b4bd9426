#pragma once
// Automatic proxy discovery for one address: a proxy auto-configuration script (given by its
// address, or found by automatic detection) is fetched without proxy and run by pacparser, a
// JavaScript engine made for these scripts that offers them the PAC functions only. Also the
// detection of the automatic-configuration address itself (WPAD: the DHCP lease, then the DNS
// name "wpad" in the machine's domains).
//
//   IPtr<ITraitementAutoProxy> T(Creer<TTraitementAutoProxy>(LAttente, LThreadConfig, LSession->Handle(),
//                                                           "http://intranet/proxy.pac", "https://site/page"));
//   AttendreTraitement(*LThreadConfig, T, LAttente);
//   T->GetProxy();   // the first proxy of the answer, "" for DIRECT

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Securite/TraitementConfigClientsHttp.h"

VN_RESOURCESTRING(TraitementAutoProxy_RS_AppelAvecUrlConfig_S,
                  "Appel au service AutoProxy en utilisant l'adresse de configuration automatique %s");
VN_RESOURCESTRING(TraitementAutoProxy_RS_AppelAutomatique, "Appel au service AutoProxy en mode automatique");
VN_RESOURCESTRING(TraitementAutoProxy_RS_AdresseEvaluee_S, "Adresse évaluée : %s");
VN_RESOURCESTRING(TraitementAutoProxy_RS_ProxiesObtenus_S, "Serveurs proxy obtenus : %s");
VN_RESOURCESTRING(TraitementAutoProxy_RS_ScriptTropVolumineux, "Le script de configuration automatique est trop volumineux.");
VN_RESOURCESTRING(TraitementAutoProxy_RS_StatutScript_S, "Le serveur a répondu %s à la demande du script de configuration automatique.");
VN_RESOURCESTRING(TraitementAutoProxy_RS_ScriptIncorrect, "Le script de configuration automatique ne peut pas être évalué.");
VN_RESOURCESTRING(TraitementAutoProxy_RS_ScriptSansReponse_D,
                  "Le script de configuration automatique n'a pas répondu dans le délai de %d ms : accès direct.");
VN_RESOURCESTRING(TraitementAutoProxy_RS_TropDeRedirections,
                  "Trop de redirections pour télécharger le script de configuration automatique.");

inline constexpr const char* CApiWinHttpGetProxyForUrl = "WinHttpGetProxyForUrl";
inline constexpr uint32_t CErreurWinhttpScriptAutoProxyIncorrect = 12166;
inline constexpr uint32_t CErreurWinhttpTelechargementScriptImpossible = 12167;
inline constexpr uint32_t CErreurWinhttpEchecDetectionAuto = 12180;

// Detection kinds of the automatic-configuration address.
inline constexpr uint32_t WINHTTP_AUTO_DETECT_TYPE_DHCP = 1;
inline constexpr uint32_t WINHTTP_AUTO_DETECT_TYPE_DNS_A = 2;

// The largest script fetched.
inline constexpr size_t CTailleMaxScriptPac = 1024 * 1024;
// The longest a script runs for one address when the settings give no limit.
inline constexpr int64_t CDelaiScriptPacParDefautMs = 5000;
// The longest a script's download takes, every hop included.
inline constexpr int64_t CDelaiTelechargementScriptPacMs = 60000;

// The answer of a script ("PROXY a:3128; PROXY b:3128", "DIRECT") in the platform's proxy text
// ("a:3128;b:3128"; empty for a direct answer). The proxies after a DIRECT are never used, and
// other kinds (SOCKS) are not served by the HTTP client.
std::string ProxiesDepuisReponsePac(const std::string& AReponse);

// The names "wpad" asked for in a domain of the machine, nearest first: the domain itself, then
// each parent domain down to the registrable one ("b.example.co.uk" gives "wpad.b.example.co.uk",
// "wpad.example.co.uk", never "wpad.co.uk"). None for a public suffix, a single label or an IP
// address.
std::vector<std::string> NomsWpadDuDomaine(const std::string& ADomaine);

// The automatic-configuration address of dhclient's leases (a line naming "wpad" whose first
// quoted text is an http address): the last lease's; empty when none.
std::string UrlWpadDesBauxDhcp(const std::string& ABaux);
// The domains of resolv.conf's "search" and "domain" lines, in order, each once.
std::vector<std::string> DomainesResolvConf(const std::string& AContenu);

// Runs a script for one address; false with the engine's message when the script cannot be
// compiled or run. The script runs in a process of its own (the program started again, see the
// source), killed after ADelaiMs (0: the default limit): the answer is then "DIRECT", true, with
// the failure in AErreur. A script is outside input, and the engine has no way to stop one that
// loops.
bool EvaluerScriptPac(const std::string& AScript, const std::string& AUrl, const std::string& AHote, std::string& AReponse,
                      std::string& AErreur, int64_t ADelaiMs = 0);

// Fetches a script over http, https or file, without proxy, with the HTTP client's rules for
// redirections (SuiteRedirection, CMaxRedirectionsHttp) and trusted roots; false with the
// platform code and a French detail on failure.
bool TelechargerScriptPac(const std::string& AUrlConfig, CURLSH* APartage, std::string& AScript, uint32_t& ACode, std::string& AErreur);

// The automatic-configuration address for the detection kinds (bits of ACibles); empty when
// none is found. A test or a platform layer may install its own detection.
std::string DetecterUrlConfigAutomatique(uint32_t ACibles);


struct ITraitementAutoProxy : ITraitementConfigClientsHttp
{
  VN_IID(ITraitementAutoProxy, "{6531AF96-4641-4B9F-BA30-1C1E578FBC43}");
  virtual std::string GetUrl() = 0;
  virtual bool GetSucces() = 0;
  // The first proxy found; empty for none or direct access.
  virtual std::string GetProxy() = 0;
  virtual std::string GetTraces() = 0;
};

class TThreadAutoProxy : public TThreadTraitementConfigClientsHttp
{
  VN_CLASSE(TThreadAutoProxy, TThreadTraitementConfigClientsHttp)
public:
  // ADelaiScriptMs: the longest the script runs (0: the default limit).
  TThreadAutoProxy(TThreadConfigClientsHttp* AThreadConfig, CURLSH* AHandleSession, std::string AUrlConfig, std::string AUrl,
                   int64_t ADelaiScriptMs = 0)
      : TThreadTraitementConfigClientsHttp(AThreadConfig),
        FHandleSession(AHandleSession),
        FUrl(std::move(AUrl)),
        FUrlConfig(std::move(AUrlConfig)),
        FDelaiScriptMs(ADelaiScriptMs)
  {}

  bool Succes() const { return FSucces; }
  const std::string& Proxies() const { return FProxies; }
  const std::string& Traces() const { return FTraces; }

protected:
  void Travailler() override;

private:
  void Tracer(const std::string& ALigne) { FTraces += ALigne + "\r\n"; }
  bool ObtenirProxies(std::string& AProxies, uint32_t& ACode, std::string& ADetail);

  CURLSH* FHandleSession;  // weak: the session outlives the wait for the job
  std::string FUrl;
  std::string FUrlConfig;  // empty: automatic detection
  int64_t FDelaiScriptMs = 0;
  bool FSucces = false;
  std::string FProxies;
  std::string FTraces;
};

class TTraitementAutoProxy : public TTraitementConfigClientsHttp, public ITraitementAutoProxy
{
  VN_CLASSE(TTraitementAutoProxy, TTraitementConfigClientsHttp, ITraitementAutoProxy, ITraitementConfigClientsHttp)
public:
  // Ends within the script's limit (ADelaiScriptMs, 0: the default) and the download's.
  TTraitementAutoProxy(IPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig, CURLSH* AHandleSession,
                       const std::string& AUrlConfig, const std::string& AUrl, int64_t ADelaiScriptMs = 0);
  // The address of a server: scheme, host and port.
  static TTraitementAutoProxy* CreateCompUrl(IPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig,
                                             CURLSH* AHandleSession, const std::string& AUrlConfig, const std::string& ANomServeur,
                                             uint16_t APortTcp, bool AHttps);
  ~TTraitementAutoProxy() override;

  void Avancer(TypeConfigClientsHttp& AConfig) override;
  bool EstAcheve() override { return Acheve(); }
  std::string GetUrl() override { return FUrl; }
  bool GetSucces() override { return FSucces; }
  std::string GetProxy() override { return FProxy; }
  std::string GetTraces() override { return FTraces; }

private:
  TObjetPossede<TThreadAutoProxy> FThread;
  std::string FUrl;
  bool FSucces = false;
  std::string FProxy;
  std::string FTraces;
};

class TThreadWpad : public TThreadTraitementConfigClientsHttp
{
  VN_CLASSE(TThreadWpad, TThreadTraitementConfigClientsHttp)
public:
  TThreadWpad(TThreadConfigClientsHttp* AThreadConfig, uint32_t ACible) : TThreadTraitementConfigClientsHttp(AThreadConfig), FCible(ACible)
  {}
  const std::string& Url() const { return FUrl; }

protected:
  void Travailler() override { FUrl = DetecterUrlConfigAutomatique(FCible); }

private:
  uint32_t FCible;
  std::string FUrl;
};

class TTraitementWpad : public TTraitementConfigClientsHttp, public ITraitementConfigClientsHttp
{
  VN_CLASSE(TTraitementWpad, TTraitementConfigClientsHttp, ITraitementConfigClientsHttp)
public:
  TTraitementWpad(IPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig, uint32_t ACible);
  ~TTraitementWpad() override;

  void Avancer(TypeConfigClientsHttp& AConfig) override;
  bool EstAcheve() override { return Acheve(); }

private:
  TObjetPossede<TThreadWpad> FThread;
};
