/*
 * Exercises the jobs that find and test the HTTP clients' proxy settings: PAC scripts, automatic
 * detection, Firefox and desktop settings, and the trial of one address. Most tests start a
 * configuration thread on a TDossierConfig, give it a job, wait for its end, then read the job's
 * getters or a copy of the thread's configuration. Parsing, script evaluation and download are
 * also called directly, without a thread. Local servers play the web site, the script host or the
 * proxy, and a closed port proves that a request went through the proxy. Detection and the desktop
 * and Firefox sources are replaced through functions that act beyond one test, so the tests reset
 * them at their end.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/TraitementAutoProxyEssais.h"
#include "CommunProduits/Securite/TraitementRechercheParamProxyNavigateursEssais.h"
#include "CommunProduits/Securite/TraitementTestElemConfigClientsHttp.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "tests/CommunProduits/Securite/ProxyConfigTests.h"
#include "tests/CommunProduits/Securite/PkiTests.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"
#include "tests/Commun/AttendreQue.h"

using namespace proxytest;

namespace
{
const char* CScriptDeuxProxies = "function FindProxyForURL(url, host) { return \"PROXY a:3128; PROXY b:3128\"; }";
const char* CScriptDirect = "function FindProxyForURL(url, host) { return \"DIRECT\"; }";

template <class I, class T>
IPtr<I> Attendre(TThreadConfigClientsHttp& AThread, const IPtr<IAttente>& AAttente, T* ATraitement)
{
  IPtr<I> LTraitement(ATraitement);
  AttendreTraitement(AThread, IPtr<ITraitementConfigClientsHttp>(LTraitement.get()), AAttente);
  return LTraitement;
}

// The same proxy is set for HTTP and HTTPS, so the scheme of the tested address does not change
// the route.
TypeConfigClientsHttp ConfigProxy(const std::string& AProxy)
{
  TypeConfigClientsHttp C;
  C.SetGenreConfigProxy(gcpConfigVarne);
  C.SetProxyHttpVarne(AProxy);
  C.SetProxyHttpsVarne(AProxy);
  return C;
}

TypeInfoAuthHttp InfoAuth(uint32_t ASchema, const std::string& AIdentifiant, const std::string& AMotDePasse)
{
  TypeInfoAuthHttp L;
  L.Schema = ASchema;
  L.Identifiant.AffecterValeur(AIdentifiant);
  L.MotDePasse.AffecterValeur(AMotDePasse);
  return L;
}
}  // namespace

TEST(TraitementAutoProxy, ReponsesDesScripts)
{
  // What the table fixes: the list stops at DIRECT, keywords are read in any case, SOCKS entries
  // are skipped, and an empty answer means no proxy. For example "PROXY a:3128; DIRECT; PROXY
  // b:3128" keeps only "a:3128".
  struct
  {
    const char* Reponse;
    const char* Proxies;
  } Cas[] = {
    {"PROXY a:3128; PROXY b:3128", "a:3128;b:3128"},   {"DIRECT", ""}, {"PROXY a:3128; DIRECT; PROXY b:3128", "a:3128"},
    {"proxy a:1;SOCKS s:1080; HTTP h:80", "a:1;h:80"}, {"", ""},
  };
  for (const auto& C : Cas)
    EXPECT_EQ(C.Proxies, ProxiesDepuisReponsePac(C.Reponse)) << C.Reponse;

  std::string LReponse, LErreur;
  // The host contains dots, so isPlainHostName is false; the URL starts with "https:", so the
  // inner test picks "PROXY s:443".
  ASSERT_TRUE(EvaluerScriptPac("function FindProxyForURL(url, host) { return isPlainHostName(host) ? \"DIRECT\" : "
                               "(shExpMatch(url, \"https:*\") ? \"PROXY s:443\" : \"PROXY p:80\"); }",
                               "https://www.site.test/", "www.site.test", LReponse, LErreur));
  EXPECT_EQ("PROXY s:443", LReponse);
  // A script cannot reach outside the PAC functions, nor be broken without notice.
  EXPECT_FALSE(EvaluerScriptPac("function FindProxyForURL(url, host) { return require('fs'); }", "http://h/", "h", LReponse, LErreur));
  EXPECT_FALSE(EvaluerScriptPac("function FindProxyForURL(url, host) {", "http://h/", "h", LReponse, LErreur));
}

// A script that never returns holds its call up to the deadline only: that call is direct, the
// failure is in the traces, and the engine serves the next script.
TEST(TraitementAutoProxy, ScriptSansFinArreteAuDelai)
{
  const char* LAttendu = "Le script de configuration automatique n'a pas répondu dans le délai de 300 ms : accès direct.";
  // The first script loops when its function is called, the second while it is being loaded,
  // before the function even exists. The deadline has to cover both phases.
  for (const char* LScript : {"function FindProxyForURL(url, host) { while(true){} }",
                              "while(true){} function FindProxyForURL(url, host) { return \"PROXY a:1\"; }"}) {
    std::string LReponse, LErreur;
    // Running out of time counts as a success: the call returns true with the answer DIRECT, and
    // only the error text tells it apart from a script that really answered DIRECT.
    EXPECT_TRUE(EvaluerScriptPac(LScript, "http://h/", "h", LReponse, LErreur, 300)) << LScript;
    EXPECT_EQ("DIRECT", LReponse);
    EXPECT_EQ(LAttendu, LErreur);
  }
  // The next script is given a deadline no loaded machine reaches: what counts is that the engine
  // still answers after the scripts it had to stop.
  std::string LReponse, LErreur;
  ASSERT_TRUE(EvaluerScriptPac(CScriptDeuxProxies, "http://h/", "h", LReponse, LErreur, 60000));
  EXPECT_EQ("PROXY a:3128; PROXY b:3128", LReponse);
  EXPECT_EQ("", LErreur);

  // The same deadline is now checked through the job, which takes it as its last argument.
  TDossierConfig D;
  // Declared after D, the thread is destroyed before the folder object it was started from.
  TObjetPossede<TThreadConfigClientsHttp> LThread = D.DemarrerThread();
  IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
  IPtr<ITraitementAutoProxy> T = Attendre<ITraitementAutoProxy>(
    *LThread, LAttente,
    Creer<TTraitementAutoProxy>(LAttente, LThread.get(), nullptr, D.Fichier("boucle.pac", "function FindProxyForURL(u, h) { for(;;){} }"),
                                "http://www.site.test/", 300));
  EXPECT_TRUE(T->GetSucces());
  // An empty proxy together with success means direct access.
  EXPECT_EQ("", T->GetProxy());
  EXPECT_NE(std::string::npos, T->GetTraces().find(std::string(LAttendu) + "\r\n")) << T->GetTraces();
}

// The script is fetched as the HTTP client fetches: https never goes on over http (at any hop),
// only HTTP is followed, at most the client's count of hops, and the client's trusted roots.
TEST(TraitementAutoProxy, TelechargementSelonLesReglesDuClient)
{
  pki::TDossiersMagasins LMagasins;
  IPtr<ICertificat> LAutorite = pki::Autorite();
  // The https cases rely on this root: the server's certificate is issued by it, and the download
  // checks the chain.
  OuvrirMagasinCertificats(CMagasinRacines, false)->Ajouter(LAutorite, "");
  pki::TDemande LDemande;
  LDemande.Emetteur = LAutorite.get();
  LDemande.Noms = "DNS:localhost,IP:127.0.0.1";
  IPtr<ICertificat> LCertServeur = pki::Certificat(LDemande);
  SSL_CTX* LTls = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(LTls, LCertServeur->Contexte(false));
  SSL_CTX_use_PrivateKey(LTls, LCertServeur->ClePrivee());
  {
    // "/r/<address>" sends to the address, "/n/<k>" to "/n/<k-1>" down to "/n/0", anything else
    // answers the script.
    httptest::TServeurHttp::THandler LGestionnaire = [](const httptest::TRequeteRecue& R) {
      // Dropping the three characters of "/r/" leaves the address to go to. Redirections can be
      // nested: "/r/S/r/A/wpad.dat" leads to "S/r/A/wpad.dat", whose server then sends on to
      // "A/wpad.dat".
      if (R.Cible.rfind("/r/", 0) == 0)
        return httptest::Reponse(302, "redirection", "Location: " + R.Cible.substr(3) + "\r\n", "Found");
      // The exact target "/n/0" is left out of the countdown and answers the script, so "/n/10"
      // costs exactly ten redirections.
      if (R.Cible.rfind("/n/", 0) == 0 && R.Cible != "/n/0")
        return httptest::Reponse(302, "", "Location: /n/" + std::to_string(std::stoi(R.Cible.substr(3)) - 1) + "\r\n", "Found");
      return httptest::Reponse(200, CScriptDirect);
    };
    // Three servers share one handler, so only the scheme, host and port used to reach them
    // differ.
    httptest::TServeurHttp LHttp(LGestionnaire), LAutreHttp(LGestionnaire), LHttps(LGestionnaire, LTls);
    const std::string H = "http://127.0.0.1:" + std::to_string(LHttp.Port());
    // The host name and the port both differ from those of H, which makes this another origin.
    const std::string A = "http://localhost:" + std::to_string(LAutreHttp.Port());
    const std::string S = "https://127.0.0.1:" + std::to_string(LHttps.Port());
    // A redirection that may not be followed is reported as the server's final answer, hence the
    // 302 in the text.
    const std::string LRedirection = "Le serveur a répondu 302 à la demande du script de configuration automatique.";
    struct TCas
    {
      std::string Url;
      const char* Erreur;  // nullptr: the script
    };
    // The last two entries frame the limit: ten redirections still deliver the script, the
    // eleventh fails with its own message. The refused schemes cover a direct step down to http,
    // the same step on a later hop, and a file address.
    const TCas LCas[] = {
      {S + "/wpad.dat", nullptr},
      {S + "/r/" + S + "/wpad.dat", nullptr},
      {H + "/r/" + A + "/wpad.dat", nullptr},  // another origin
      {H + "/r/" + S + "/wpad.dat", nullptr},
      {S + "/r/" + H + "/wpad.dat", LRedirection.c_str()},
      {H + "/r/" + S + "/r/" + A + "/wpad.dat", LRedirection.c_str()},  // down to http on a later hop
      {H + "/r/file:///etc/hostname", LRedirection.c_str()},
      {H + "/n/10", nullptr},
      {H + "/n/11", "Trop de redirections pour télécharger le script de configuration automatique."},
    };
    for (const TCas& C : LCas) {
      // The outputs are new for each case, so a value left by an earlier download cannot satisfy
      // the checks below.
      std::string LScript, LErreur;
      uint32_t LCode = 0;
      const bool LOk = TelechargerScriptPac(C.Url, nullptr, LScript, LCode, LErreur);
      EXPECT_EQ(LOk, C.Erreur == nullptr) << C.Url << " " << LErreur;
      // A failure must leave the script empty, even when the server did send a body with its
      // redirection.
      EXPECT_EQ(LScript, C.Erreur ? "" : CScriptDirect) << C.Url;
      EXPECT_EQ(LErreur, C.Erreur ? C.Erreur : "") << C.Url;
      EXPECT_EQ(LCode, C.Erreur ? CErreurWinhttpTelechargementScriptImpossible : 0u) << C.Url;
    }
  }
  // The inner block has already destroyed the https server that was given this context, so it can
  // be released now.
  SSL_CTX_free(LTls);
}

TEST(TraitementAutoProxy, NomsWpadArretesAuDomaineEnregistrable)
{
  using TNoms = std::vector<std::string>;
  // Names go from the full domain up to the registrable one and never reach a public suffix. For
  // "b.example.co.uk" the suffix is "co.uk", so the list stops at "wpad.example.co.uk" and
  // "wpad.co.uk" is not produced. Capitals and a final dot are normalised, while bare suffixes,
  // single labels and IP addresses give no name at all.
  const struct
  {
    const char* Domaine;
    TNoms Attendus;
  } LCas[] = {
    {"b.example.co.uk", {"wpad.b.example.co.uk", "wpad.example.co.uk"}},
    {"a.b.example.co.uk", {"wpad.a.b.example.co.uk", "wpad.b.example.co.uk", "wpad.example.co.uk"}},
    {"example.com", {"wpad.example.com"}},
    {"x.example.com", {"wpad.x.example.com", "wpad.example.com"}},
    {"Example.COM.", {"wpad.example.com"}},
    {"ecole.local", {"wpad.ecole.local"}},  // a suffix the list does not know stands for one label
    {"co.uk", {}},
    {"com", {}},
    {"github.io", {}},  // a suffix of the private section too
    {"ecole", {}},
    {"", {}},
    {"192.168.1.10", {}},
    {"10.0.0.1.", {}},
    {"::1", {}},
    {"fe80::1", {}},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(C.Attendus, NomsWpadDuDomaine(C.Domaine)) << C.Domaine;
}

TEST(TraitementAutoProxy, ScriptsLocauxEtDetection)
{
  TDossierConfig D;
  TObjetPossede<TThreadConfigClientsHttp> LThread = D.DemarrerThread();
  IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());

  // Two proxies: both become known, the first is the job's.
  IPtr<ITraitementAutoProxy> T = Attendre<ITraitementAutoProxy>(
    *LThread, LAttente,
    Creer<TTraitementAutoProxy>(LAttente, LThread.get(), nullptr, D.Fichier("deux.pac", CScriptDeuxProxies), "http://www.site.test/page"));
  EXPECT_TRUE(T->GetSucces());
  EXPECT_EQ("a:3128", T->GetProxy());
  EXPECT_NE(std::string::npos, T->GetTraces().find("Serveurs proxy obtenus : a:3128;b:3128\r\n")) << T->GetTraces();
  EXPECT_NE(std::string::npos, T->GetTraces().find("Adresse évaluée : http://www.site.test/page\r\n"));
  // LCopie receives the thread's current configuration; the returned value is ignored because only
  // the content matters here.
  TypeConfigClientsHttp LCopie;
  (void)LThread->VerifierChangementConfig(LCopie, false);
  EXPECT_EQ((std::vector<std::string>{"a:3128", "b:3128"}), LCopie.FTabProxiesConnus);

  // DIRECT, served by a web server this time.
  httptest::TServeurHttp LServeur([](const httptest::TRequeteRecue&) { return httptest::Reponse(200, CScriptDirect); });
  T = Attendre<ITraitementAutoProxy>(
    *LThread, LAttente,
    IPtr<ITraitementAutoProxy>(TTraitementAutoProxy::CreateCompUrl(LAttente, LThread.get(), nullptr,
                                                                   "http://127.0.0.1:" + std::to_string(LServeur.Port()) + "/wpad.dat",
                                                                   "serveur.test", 8443, true))
      .get());
  EXPECT_TRUE(T->GetSucces());
  EXPECT_EQ("", T->GetProxy());
  EXPECT_EQ("https://serveur.test:8443", T->GetUrl());

  // Failures are traced, never raised.
  struct
  {
    // The three cases are a script that does not parse, a file that does not exist, and an empty
    // address, which starts automatic detection. The code looked for in the traces tells these
    // failures apart.
    std::string UrlConfig;
    const char* Trace;
  } Echecs[] = {
    {D.Fichier("casse.pac", "function FindProxyForURL(url, host) {"), "0x00002F86"},
    {"file://" + D.Racine() + "absent.pac", "0x00002F87"},
    {"", "0x00002F94"},  // automatic detection finds nothing
  };
  // Set before the loop because the case with an empty address calls it; returning an empty string
  // makes detection fail without depending on the network.
  DefinirDetectionUrlConfigAutomatique([](uint32_t) { return std::string(); });
  for (const auto& E : Echecs) {
    T = Attendre<ITraitementAutoProxy>(*LThread, LAttente,
                                       Creer<TTraitementAutoProxy>(LAttente, LThread.get(), nullptr, E.UrlConfig, "http://h.test/"));
    EXPECT_FALSE(T->GetSucces());
    EXPECT_EQ("", T->GetProxy());
    EXPECT_NE(std::string::npos, T->GetTraces().find(E.Trace)) << T->GetTraces();
  }

  // Detection that finds the address: it becomes the configuration's when there is none yet.
  DefinirDetectionUrlConfigAutomatique([&](uint32_t ACibles) {
    // Only the DNS search answers. The DHCP job below therefore runs first and finds nothing, and
    // the address can only come from the second job.
    return ACibles == WINHTTP_AUTO_DETECT_TYPE_DNS_A ? std::string("http://wpad.site.test/wpad.dat") : std::string();
  });
  Attendre<ITraitementConfigClientsHttp>(*LThread, LAttente,
                                         Creer<TTraitementWpad>(LAttente, LThread.get(), WINHTTP_AUTO_DETECT_TYPE_DHCP));
  Attendre<ITraitementConfigClientsHttp>(*LThread, LAttente,
                                         Creer<TTraitementWpad>(LAttente, LThread.get(), WINHTTP_AUTO_DETECT_TYPE_DNS_A));
  (void)LThread->VerifierChangementConfig(LCopie, false);
  // The address was still empty in the configuration, which is the condition for the detected one
  // to be taken.
  EXPECT_EQ("http://wpad.site.test/wpad.dat", LCopie.FUrlConfigProxies);
  // The replacement function would otherwise stay in force for the tests that follow.
  DefinirDetectionUrlConfigAutomatique(nullptr);
}

TEST(TraitementAutoProxy, ThreadDeConfigurationArrete)
{
  TDossierConfig D;
  TObjetPossede<TThreadConfigClientsHttp> LThread = D.DemarrerThread();
  // The thread is stopped and waited for before the job is submitted. A job that nobody will run
  // must raise an exception instead of blocking the waiting caller for ever.
  LThread->DemanderArret();
  LThread->WaitFor();
  IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
  EXPECT_THROW(Attendre<ITraitementAutoProxy>(
                 *LThread, LAttente,
                 Creer<TTraitementAutoProxy>(LAttente, LThread.get(), nullptr, D.Fichier("d.pac", CScriptDirect), "http://h.test/")),
               Exception);
}

TEST(TraitementRechercheParamProxyNavigateurs, PreferencesFirefox)
{
  // The expected lists are sorted, not in file order: "sur.test:8443" comes before "web.test:3128"
  // although the HTTP lines are read first. In the second entry the SSL lines precede the HTTP
  // ones and are therefore lost.
  struct
  {
    const char* Prefs;
    std::vector<std::string> Proxies;
    std::vector<std::string> Urls;
  } Cas[] = {
    {"user_pref(\"network.proxy.autoconfig_url\", \"http://pac.test/p.pac\");\n"
     "user_pref(\"network.proxy.http\", \"web.test\");\nuser_pref(\"network.proxy.http_port\", 3128);\n"
     "user_pref(\"network.proxy.no_proxies_on\", \"intra.test, .local\");\n"
     "user_pref(\"network.proxy.ssl\", \"sur.test\");\nuser_pref(\"network.proxy.ssl_port\", 8443);\n",
     {"sur.test:8443", "web.test:3128"},
     {"http://pac.test/p.pac"}},
    // The scan never goes back: an SSL line before the HTTP one is not seen.
    {"user_pref(\"network.proxy.ssl\", \"sur.test\");\nuser_pref(\"network.proxy.ssl_port\", 8443);\n"
     "user_pref(\"network.proxy.http\", \"web.test\");\nuser_pref(\"network.proxy.http_port\", 3128);\n",
     {"web.test:3128"},
     {}},
    // A proxy without its port is dropped.
    {"user_pref(\"network.proxy.http\", \"web.test\");\n", {}, {}},
  };
  for (const auto& C : Cas) {
    // A new configuration for each case, since the reading adds to the lists it is given.
    TypeConfigClientsHttp LConfig;
    LirePreferencesFirefox(C.Prefs, LConfig);
    EXPECT_EQ(C.Proxies, LConfig.FTabProxiesConnus) << C.Prefs;
    EXPECT_EQ(C.Urls, LConfig.FTabUrlConfigProxiesConnues);
  }
  TypeConfigClientsHttp LConfig;
  LirePreferencesFirefox(Cas[0].Prefs, LConfig);
  // The exceptions are split at the comma, stripped of the space after it, and sorted like the
  // proxies.
  EXPECT_EQ((std::vector<std::string>{".local", "intra.test"}), LConfig.FTabExceptionsProxiesConnues);
}

TEST(TraitementRechercheParamProxyNavigateurs, BureauEtProfils)
{
  TDossierConfig D;
  // One profile holds preferences, another is empty, and a second profile root does not exist: the
  // last two must be passed over without failing the job.
  mkdir((D.Racine() + "profils").c_str(), 0700);
  mkdir((D.Racine() + "profils/abc.default").c_str(), 0700);
  mkdir((D.Racine() + "profils/vide").c_str(), 0700);
  D.Fichier("profils/abc.default/prefs.js",
            "user_pref(\"network.proxy.http\", \"ff.test\");\nuser_pref(\"network.proxy.http_port\", 8080);\n");
  DefinirDossiersProfilsFirefox({D.Racine() + "profils/", D.Racine() + "absent/"});
  // Both sources are set before the thread starts, so the job finds them in place when it runs.
  DefinirLectureParamProxyBureau([] {
    return TypeParamProxyBureau{"http://bureau.test/proxy.pac", "http=h.test:80;https=s.test:443", "a.test; b.test"};
  });
  TObjetPossede<TThreadConfigClientsHttp> LThread = D.DemarrerThread();
  IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
  IPtr<ITraitementConfigClientsHttp> T(Creer<TTraitementRechercheParamProxyNavigateurs>());
  // The job is queued directly and its end is polled. The assertion stops the test if it does not
  // finish, so the configuration is not read too early.
  LThread->AjouterTraitement(T);
  ASSERT_TRUE(AttendreQue([&] { return T->EstAcheve(); }));
  TypeConfigClientsHttp C;
  (void)LThread->VerifierChangementConfig(C, false);
  // The lists from both sources are merged and sorted: "ff.test:8080" comes from the Firefox
  // profile, the two others from the desktop string, without their "http=" and "https=" prefixes.
  EXPECT_EQ((std::vector<std::string>{"ff.test:8080", "h.test:80", "s.test:443"}), C.FTabProxiesConnus);
  EXPECT_EQ(std::vector<std::string>{"http://bureau.test/proxy.pac"}, C.FTabUrlConfigProxiesConnues);
  // Only a.test and b.test are in the settings supplied above; the three local entries are found
  // in the configuration in addition to them.
  EXPECT_EQ((std::vector<std::string>{"127.0.0.1", "<local>", "a.test", "b.test", "localhost"}), C.FTabExceptionsProxiesConnues);
  DefinirLectureParamProxyBureau(nullptr);
  DefinirDossiersProfilsFirefox({});
}

TEST(TraitementTestElemConfigClientsHttp, ResultatsDUneAdresse)
{
  TDossierConfig D;
  TObjetPossede<TThreadConfigClientsHttp> LThread = D.DemarrerThread();
  IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
  httptest::TServeurHttp LServeur([](const httptest::TRequeteRecue& R) {
    return R.Cible.find("/absent") != std::string::npos ? httptest::Reponse(404, "non", "", "Not Found") : httptest::Reponse(200, "oui");
  });
  std::string LBase = "http://127.0.0.1:" + std::to_string(LServeur.Port());
  // Runs one job for an address and returns its result with the proxy authentication requests; the
  // values remain usable after the job is released.
  auto Tester = [&](const TypeConfigClientsHttp& AConfig, const std::string& AUrl) {
    IPtr<ITraitementTestElemConfigClientsHttp> T = Attendre<ITraitementTestElemConfigClientsHttp>(
      *LThread, LAttente, Creer<TTraitementTestElemConfigClientsHttp>(LAttente, LThread.get(), AConfig, AUrl));
    return std::make_pair(T->GetResultat(), T->GetTabDemandesAuthProxy());
  };

  TypeConfigClientsHttp LDirect;
  auto [R1, D1] = Tester(LDirect, LBase + "/page");
  EXPECT_EQ(etcSucces, R1.Etat);
  EXPECT_EQ("Code HTTP 200 (OK)", R1.InfoCompl);
  EXPECT_EQ(LBase + "/page", R1.UrlTest);
  auto [R2, D2] = Tester(LDirect, LBase + "/absent");
  // The server did answer, so a 404 is a server error; the communication error below is for an
  // exchange that gave no usable answer.
  EXPECT_EQ(etcErreurServeur, R2.Etat);
  EXPECT_EQ("Code HTTP 404 (Not Found)", R2.InfoCompl);
  // An address that cannot be parsed is reported in the result, with the name of the call that
  // refused it, and raises nothing.
  auto [R3, D3] = Tester(LDirect, "pas une adresse");
  EXPECT_EQ(etcErreurComm, R3.Etat);
  EXPECT_NE(std::string::npos, R3.InfoCompl.find("WinHttpCrackUrl")) << R3.InfoCompl;
  auto [R4, D4] = Tester(LDirect, "http://127.0.0.1:" + std::to_string(PortFerme()) + "/");
  EXPECT_EQ(etcErreurComm, R4.Etat);

  // Through a proxy script: the proxy used and the discovery's traces are in the result.
  httptest::TServeurHttp LProxy([](const httptest::TRequeteRecue&) { return httptest::Reponse(200, "via proxy"); });
  std::string LAdresseProxy = "127.0.0.1:" + std::to_string(LProxy.Port());
  TypeConfigClientsHttp LPac;
  LPac.SetGenreConfigProxy(gcpUrlConfig);
  LPac.SetUrlConfigProxies(D.Fichier("p.pac", "function FindProxyForURL(u, h) { return \"PROXY " + LAdresseProxy + "\"; }"));
  // Nothing listens at the target address, so success proves that the request went to the proxy
  // named by the script.
  auto [R5, D5] = Tester(LPac, "http://127.0.0.1:" + std::to_string(PortFerme()) + "/");
  EXPECT_EQ(etcSucces, R5.Etat);
  EXPECT_EQ(LAdresseProxy, R5.Proxy);
  EXPECT_NE(std::string::npos, R5.TracesAutoProxy.find("Serveurs proxy obtenus : " + LAdresseProxy));
}

TEST(TraitementTestElemConfigClientsHttp, ProxyDemandantUneAuthentification)
{
  TDossierConfig D;
  TObjetPossede<TThreadConfigClientsHttp> LThread = D.DemarrerThread();
  IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
  httptest::TServeurHttp LProxy([](const httptest::TRequeteRecue&) { return httptest::Reponse(200, "via proxy"); });
  // "util:secret"
  LProxy.VerifierAuthProxy = [](const httptest::TRequeteRecue& R) { return R.Entete("proxy-authorization") == "Basic dXRpbDpzZWNyZXQ="; };
  std::string LAdresseProxy = "127.0.0.1:" + std::to_string(LProxy.Port());
  std::string LUrl = "http://127.0.0.1:" + std::to_string(PortFerme()) + "/";
  // The configuration passed here holds only the proxy's address. Credentials come from what the
  // thread stores, so the same call gives different results as the steps below change that store.
  auto Tester = [&] {
    IPtr<ITraitementTestElemConfigClientsHttp> T = Attendre<ITraitementTestElemConfigClientsHttp>(
      *LThread, LAttente, Creer<TTraitementTestElemConfigClientsHttp>(LAttente, LThread.get(), ConfigProxy(LAdresseProxy), LUrl));
    return std::make_pair(T->GetResultat(), T->GetTabDemandesAuthProxy());
  };

  auto [R1, D1] = Tester();
  EXPECT_EQ(etcAuthProxyNecessaire, R1.Etat);
  // The request names the proxy and the scheme it offered, which is what is needed to ask for
  // credentials and store them under that address.
  EXPECT_EQ(TypeTabDemandesAuthProxy{TypeDemandeAuthProxy::Create(LAdresseProxy, WINHTTP_AUTH_SCHEME_BASIC)}, D1);

  LThread->SetInfoAuthProxy(LAdresseProxy, InfoAuth(WINHTTP_AUTH_SCHEME_BASIC, "util", "secret"));
  auto [R2, D2] = Tester();
  EXPECT_EQ(etcSucces, R2.Etat) << R2.InfoCompl;
  EXPECT_TRUE(D2.empty());

  // Wrong stored credentials: the user is to be asked again.
  LThread->SetInfoAuthProxy(LAdresseProxy, InfoAuth(WINHTTP_AUTH_SCHEME_BASIC, "util", "faux"));
  auto [R3, D3] = Tester();
  EXPECT_EQ(etcAuthProxyNecessaire, R3.Etat);
  EXPECT_EQ(1u, D3.size());

  // Integrated schemes only: nothing to ask, the test fails.
  LThread->SupprimerInfoAuthDeProxies({LAdresseProxy});
  // Replaces the proxy's challenge by one that offers NTLM alone.
  LProxy.FDefiProxy = [](const httptest::TRequeteRecue&) {
    return httptest::Reponse(407, "refus", "Proxy-Authenticate: NTLM\r\n", "Proxy Authentication Required");
  };
  auto [R4, D4] = Tester();
  // With no request to make, the state is a communication error and the 407 is visible only in the
  // additional text.
  EXPECT_EQ(etcErreurComm, R4.Etat);
  EXPECT_EQ("Code HTTP 407 (Proxy Authentication Required)", R4.InfoCompl);
  EXPECT_TRUE(D4.empty());
}
