#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Securite/ClientHttpEssais.h"
#include "CommunProduits/Securite/ExceptionWinhttp.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "tests/CommunProduits/Securite/PkiTests.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"
#include "tests/Commun/AttendreQue.h"

using namespace httptest;

namespace
{
// A session that sends every request through one proxy and knows one set of credentials for it.
class TSessionAvecProxy : public TSessionClientsHttp
{
public:
  TSessionAvecProxy(const std::string& AProxy, uint32_t ASchema, const std::string& AIdentifiant, const std::string& AMotDePasse)
      : TSessionClientsHttp({}), FProxy(AProxy)
  {
    FInfoAuth.Schema = ASchema;
    if (!AIdentifiant.empty()) {
      FInfoAuth.Identifiant.AffecterValeur(AIdentifiant);
      FInfoAuth.MotDePasse.AffecterValeur(AMotDePasse);
    }
  }
  bool TryGetProxyPourServeur(const std::string&, uint16_t, bool, const IPtr<IAttente>&, std::string& AProxy) override
  {
    AProxy = FProxy;
    return true;
  }
  bool TryGetInfoAuthProxy(const std::string& AProxy, uint32_t, uint32_t, TypeInfoAuthHttp& AInfoAuth) override
  {
    ++FDemandes;
    if (FApresDefiSeulement && AInfoAuth.EstVide() && FDemandes == 1)
      return false;
    if (AProxy != FProxy || FInfoAuth.EstVide() || FInfoAuth.MemeQue(AInfoAuth))
      return false;
    AInfoAuth = FInfoAuth.Dupliquer();
    return true;
  }
  int FDemandes = 0;
  bool FApresDefiSeulement = false;

private:
  std::string FProxy;
  TypeInfoAuthHttp FInfoAuth;
};

struct TContexte
{
  IPtr<TAttenteBloquante> Attente{Creer<TAttenteBloquante>()};
  IPtr<TSessionClientsHttp> Session;
  IPtr<TClientHttp> Client;

  explicit TContexte(uint16_t APort, IPtr<TSessionClientsHttp> ASession = nullptr)
  {
    TypeInfoCreationSessionClientsHttp LInfo;
    LInfo.UserAgent = "Test/1.0";
    LInfo.InfoProxy.GenreConfig = CAccesSansProxy;
    Session = ASession ? ASession : IPtr<TSessionClientsHttp>(Creer<TSessionClientsHttp>(LInfo));
    Client = IPtr<TClientHttp>(Creer<TClientHttp>(Session, "127.0.0.1", APort));
  }
  IPtr<TRequeteHttp> Requete(const std::string& AMethode, const std::string& AChemin, bool AHttps = false)
  {
    return IPtr<TRequeteHttp>(Creer<TRequeteHttp>(Client, IPtr<IAttente>(Attente.get()), AMethode, AChemin, AHttps, false, "HTTP/1.1"));
  }
};

std::string Texte(const std::vector<uint8_t>& AOctets) { return {AOctets.begin(), AOctets.end()}; }

// An authority in the machine's trusted roots (of the test's stores), and a certificate it signed
// for the loopback names.
IPtr<ICertificat> AutoriteDeConfiance()
{
  IPtr<ICertificat> LAutorite = pki::Autorite();
  OuvrirMagasinCertificats(CMagasinRacines, false)->Ajouter(LAutorite, "");
  return LAutorite;
}

IPtr<ICertificat> CertificatServeurLocal(const IPtr<ICertificat>& AAutorite)
{
  pki::TDemande D;
  D.Emetteur = AAutorite.get();
  D.Noms = "DNS:localhost,IP:127.0.0.1";
  return pki::Certificat(D);
}

uint32_t CodeDe(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (const EExceptionWinhttp& E) {
    return E.Code();
  }
  return 0;
}
}  // namespace

TEST(ClientHttp, RequetesSimples)
{
  const std::string LLongue(3000, 'x');
  TServeurHttp LServeur([&](const TRequeteRecue& R) {
    if (R.Cible == "/vide")
      return Reponse(204, "", "", "No Content");
    if (R.Cible == "/redirige")
      return Reponse(302, "ailleurs", "Location: /cible\r\n", "Found");
    if (R.Cible == "/cible")
      return Reponse(200, "arrivé", "Content-Type: text/plain\r\n");
    if (R.Methode == "POST")
      return Reponse(200, "reçu:" + R.Corps);
    return Reponse(200, "bonjour " + R.Entete("user-agent"), "X-Longue: " + LLongue + "\r\nContent-Type: text/html\r\n");
  });
  TContexte C(LServeur.Port());

  IPtr<TRequeteHttp> LGet = C.Requete("GET", "/page?q=1");
  LGet->Executer({}, "", false, 0);
  EXPECT_EQ("200", LGet->StatutReponse());
  EXPECT_EQ("OK", LGet->StrStatutReponse());
  EXPECT_EQ("HTTP/1.1", LGet->VersionReponse());
  EXPECT_EQ("bonjour Test/1.0", Texte(LGet->Reponse()));
  EXPECT_EQ("text/html", LGet->TypeMimeReponse());
  EXPECT_EQ(LLongue, LGet->GetEnteteHttpParNom("x-longue"));  // read whole, whatever the length
  EXPECT_EQ("", LGet->GetEnteteHttpParNom("Absente"));

  IPtr<TRequeteHttp> LVide = C.Requete("GET", "/vide");
  LVide->Executer({}, "", false, 0);
  EXPECT_EQ("204", LVide->StatutReponse());
  EXPECT_TRUE(LVide->Reponse().empty());

  IPtr<TRequeteHttp> LRedirige = C.Requete("GET", "/redirige");
  LRedirige->Executer({}, "", false, 0);
  EXPECT_EQ("200", LRedirige->StatutReponse());
  EXPECT_EQ("arrivé", Texte(LRedirige->Reponse()));

  IPtr<TRequeteHttp> LPost = C.Requete("POST", "/envoi");
  std::string LCorps = "a=1&b=2";
  LPost->Executer({LCorps.begin(), LCorps.end()}, "Content-Type: application/x-www-form-urlencoded\r\nX-Un: 1", false, 0);
  EXPECT_EQ("reçu:a=1&b=2", Texte(LPost->Reponse()));
}

TEST(ClientHttp, EnvoiEnFluxDemandeLesMorceauxSurLeThreadAppelant)
{
  TServeurHttp LServeur([](const TRequeteRecue& R) {
    return Reponse(200, std::to_string(R.Corps.size()) + ":" + R.Corps.substr(0, 3) + R.Corps.substr(R.Corps.size() - 3));
  });
  TContexte C(LServeur.Port());
  const uint32_t LTotal = 100000;
  std::vector<uint32_t> LOffsets;
  std::thread::id LThread = std::this_thread::get_id();
  bool LMemeThread = true;
  IPtr<TRequeteHttp> LPut = C.Requete("PUT", "/depot");
  LPut->Executer({}, "", false, LTotal, [&](uint32_t AOffset) {
    LOffsets.push_back(AOffset);
    LMemeThread = LMemeThread && std::this_thread::get_id() == LThread;
    std::vector<uint8_t> LMorceau(std::min<uint32_t>(30000, LTotal - AOffset), 'm');
    if (AOffset == 0)
      LMorceau[0] = LMorceau[1] = LMorceau[2] = 'D';
    if (AOffset + LMorceau.size() == LTotal)
      LMorceau.back() = 'F';
    return LMorceau;
  });
  EXPECT_EQ("100000:DDDmmF", Texte(LPut->Reponse()));
  EXPECT_EQ((std::vector<uint32_t>{0, 30000, 60000, 90000}), LOffsets);
  EXPECT_TRUE(LMemeThread);
}

TEST(ClientHttp, ReponsesLentesEtCoupees)
{
  TServeurHttp LServeur([](const TRequeteRecue& R) {
    TReponse LRep = Reponse(200, "tard");
    if (R.Cible == "/lente")
      LRep.DelaiAvantMs = 4000;
    if (R.Cible == "/coupee")
      LRep.Couper = true;
    if (R.Cible == "/arretee") {
      LRep = Reponse(200, std::string(20000, 'a'));
      LRep.PauseApres = 10000;
      LRep.DelaiPauseMs = 4000;
    }
    return LRep;
  });
  TContexte C(LServeur.Port());
  IPtr<TRequeteHttp> LLente = C.Requete("GET", "/lente");
  LLente->AffecterTimeOuts(0, 2000, 1000, 1000);
  std::string LMessage;
  try {
    LLente->Executer({}, "", false, 0);
  } catch (const EExceptionWinhttp& E) {
    EXPECT_EQ(CErreurWinhttpTimeout, E.Code());
    LMessage = E.Message;
  }
  EXPECT_NE(std::string::npos, LMessage.find("API_RECEIVE_RESPONSE")) << LMessage;

  // Stalled in the middle of the body: the receive time-out names the read.
  IPtr<TRequeteHttp> LArretee = C.Requete("GET", "/arretee");
  LArretee->AffecterTimeOuts(0, 2000, 1000, 1000);
  std::string LMessageLecture = pki::MessageDe([&] { LArretee->Executer({}, "", false, 0); });
  EXPECT_NE(std::string::npos, LMessageLecture.find("API_READ_DATA")) << LMessageLecture;
  EXPECT_NE(std::string::npos, LMessageLecture.find("0x00002EE2")) << LMessageLecture;

  IPtr<TRequeteHttp> LCoupee = C.Requete("GET", "/coupee");
  EXPECT_EQ(CErreurWinhttpReponseServeurInvalide, CodeDe([&] { LCoupee->Executer({}, "", false, 0); }));

  TContexte LFerme(1);  // nothing listens on port 1
  IPtr<TRequeteHttp> LRefusee = LFerme.Requete("GET", "/");
  EXPECT_EQ(CErreurWinhttpConnexionImpossible, CodeDe([&] { LRefusee->Executer({}, "", false, 0); }));
}

// The status is the text between the status line's first two spaces: an answer whose first line
// is not "HTTP/<version> <three digits>" has none, and is refused as an invalid answer rather than
// handed on with a status such as "20Tran0sfer-Encoding:".
TEST(ClientHttp, LigneDeStatutMalformeeRefusee)
{
  const struct
  {
    const char* Brut;
    const char* Statut;  // empty: refused
  } LCas[] = {
    {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "200"},
    {"HTTP/1.0 404\r\nContent-Length: 0\r\n\r\n", "404"},
    {"HTTP/1.1 204 \r\n\r\n", "204"},
    {"HTTP/<1.1 20Tran0sfer-Encoding: chunked\r\n\r\nFFFFFFFFFFFFFFFF\r\nabc", ""},
    {"HTTP/1.1 20 OK\r\nContent-Length: 0\r\n\r\n", ""},
    {"HTTP/1.1 2000 OK\r\nContent-Length: 0\r\n\r\n", ""},
    {"HTTP/1.1 20x OK\r\nContent-Length: 0\r\n\r\n", ""},
    {"HTTP/1.1  200 OK\r\nContent-Length: 0\r\n\r\n", ""},
    // A carriage return inside the line: the status would read "200\rTTP/1.".
    {"HTTP/1.1 200\rTTP/1.\nContent-Length: 0\r\n\r\n", ""},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Brut);
    TServeurHttp LServeur([&](const TRequeteRecue&) {
      TReponse LRep;
      LRep.Brut = c.Brut;
      LRep.Fermer = true;
      return LRep;
    });
    TContexte C(LServeur.Port());
    IPtr<TRequeteHttp> LRequete = C.Requete("GET", "/");
    const uint32_t LCode = CodeDe([&] { LRequete->Executer({}, "", false, 0); });
    if (*c.Statut) {
      EXPECT_EQ(0u, LCode);
      EXPECT_EQ(c.Statut, LRequete->GetEnteteHttp(WINHTTP_QUERY_STATUS_CODE));
    } else {
      // refused by the transport itself (an unknown protocol), or as an invalid answer
      EXPECT_TRUE(LCode == CErreurWinhttpReponseServeurInvalide || LCode == CErreurWinhttpSchemaNonReconnu) << LCode;
    }
  }
}

TEST(ClientHttp, InterruptionEtArretDeLApplication)
{
  TServeurHttp LServeur([](const TRequeteRecue&) {
    TReponse LRep = Reponse(200, "jamais");
    LRep.DelaiAvantMs = 5000;
    return LRep;
  });
  TContexte C(LServeur.Port());
  struct TCas
  {
    bool Interrompre;
    std::string Message;
  };
  for (const TCas& Cas : {TCas{true, "La requête HTTP a été interrompue."}, TCas{false, "Arrêt de l'application en cours..."}}) {
    IPtr<TAttenteBloquante> LAttente(Creer<TAttenteBloquante>());
    IPtr<TRequeteHttp> LRequete(Creer<TRequeteHttp>(C.Client, IPtr<IAttente>(LAttente.get()), "GET", "/", false, false, "HTTP/1.1"));
    const int LRecuesAvant = LServeur.NombreRequetes();
    // Once the server holds the request, which it answers late.
    std::thread LAutre([&] {
      EXPECT_TRUE(AttendreQue([&] { return LServeur.NombreRequetes() > LRecuesAvant; }));
      if (Cas.Interrompre)
        LRequete->Interrompre();
      else
        LAttente->DemanderArret();
    });
    auto LDebut = std::chrono::steady_clock::now();
    std::string LMessage;
    try {
      LRequete->Executer({}, "", false, 0);
    } catch (const EAbort& E) {
      LMessage = E.Message;
    }
    LAutre.join();
    EXPECT_EQ(Cas.Message, LMessage);
    EXPECT_LT(std::chrono::steady_clock::now() - LDebut, std::chrono::seconds(3));
  }
}

TEST(ClientHttp, ProxyAvecAuthentificationBasiqueEtDigest)
{
  TServeurHttp LProxy([](const TRequeteRecue& R) { return Reponse(200, "via proxy " + R.Cible); });
  std::string LSchema;
  LProxy.VerifierAuthProxy = [&](const TRequeteRecue& R) {
    std::string LAuth = R.Entete("proxy-authorization");
    if (LSchema == "Basic")
      return LAuth == "Basic " + std::string("dXRpbDpzZWNyZXQ=");  // util:secret
    if (LAuth.rfind("Digest ", 0) != 0)
      return false;
    std::string HA1 = Md5Hexa("util:test:secret");
    std::string HA2 = Md5Hexa(R.Methode + ":" + ParametreDigest(LAuth, "uri"));
    std::string LAttendu =
      Md5Hexa(HA1 + ":n0nce:" + ParametreDigest(LAuth, "nc") + ":" + ParametreDigest(LAuth, "cnonce") + ":auth:" + HA2);
    return ParametreDigest(LAuth, "response") == LAttendu;
  };
  LProxy.FDefiProxy = [&](const TRequeteRecue&) {
    std::string LDefi = LSchema == "Basic" ? "Basic realm=\"test\"" : "Digest realm=\"test\", nonce=\"n0nce\", qop=\"auth\"";
    return Reponse(407, "refus du proxy", "Proxy-Authenticate: " + LDefi + "\r\nProxy-Authenticate: Negotiate\r\n",
                   "Proxy Authentication Required");
  };
  std::string LAdresse = "127.0.0.1:" + std::to_string(LProxy.Port());
  struct TCas
  {
    std::string Schema;
    uint32_t SchemaConnu;
    std::string MotDePasse;
    std::string Statut;
  };
  for (const TCas& Cas :
       {TCas{"Basic", WINHTTP_AUTH_SCHEME_BASIC, "secret", "200"}, TCas{"Basic", WINHTTP_AUTH_SCHEME_BASIC, "faux", "407"},
        TCas{"Digest", WINHTTP_AUTH_SCHEME_DIGEST, "secret", "200"}, TCas{"Digest", WINHTTP_AUTH_SCHEME_DIGEST, "faux", "407"},
        TCas{"Basic", 0, "", "407"}}) {
    LSchema = Cas.Schema;
    IPtr<TSessionAvecProxy> LSession(
      Creer<TSessionAvecProxy>(LAdresse, Cas.SchemaConnu, Cas.MotDePasse.empty() ? "" : "util", Cas.MotDePasse));
    TContexte C(8080, IPtr<TSessionClientsHttp>(LSession.get()));
    C.Client = IPtr<TClientHttp>(Creer<TClientHttp>(C.Session, "serveur.test", 8080));
    IPtr<TRequeteHttp> LRequete = C.Requete("GET", "/doc");
    LRequete->Executer({}, "", true, 0);
    EXPECT_EQ(Cas.Statut, LRequete->StatutReponse()) << Cas.Schema << " " << Cas.MotDePasse;
    EXPECT_EQ(LAdresse, LRequete->Proxy());
    // The body is that of the final answer alone.
    EXPECT_EQ(Cas.Statut == "200" ? "via proxy http://serveur.test:8080/doc" : "refus du proxy", Texte(LRequete->Reponse()));
  }
}

TEST(ClientHttp, RenvoiRecommenceLeFluxAuPremierOctet)
{
  TServeurHttp LProxy([](const TRequeteRecue& R) { return Reponse(200, R.Corps); });
  LProxy.VerifierAuthProxy = [](const TRequeteRecue& R) { return !R.Entete("proxy-authorization").empty(); };
  IPtr<TSessionAvecProxy> LSession(
    Creer<TSessionAvecProxy>("127.0.0.1:" + std::to_string(LProxy.Port()), WINHTTP_AUTH_SCHEME_BASIC, "u", "p"));
  LSession->FApresDefiSeulement = true;  // the first send goes without credentials
  TContexte C(80, IPtr<TSessionClientsHttp>(LSession.get()));
  IPtr<TRequeteHttp> LRequete = C.Requete("POST", "/");
  std::vector<uint32_t> LOffsets;
  LRequete->Executer({}, "", false, 6, [&](uint32_t AOffset) {
    LOffsets.push_back(AOffset);
    return AOffset == 0 ? std::vector<uint8_t>{'a', 'b', 'c'} : std::vector<uint8_t>{'d', 'e', 'f'};
  });
  EXPECT_EQ("200", LRequete->StatutReponse());
  EXPECT_EQ("abcdef", Texte(LRequete->Reponse()));
  EXPECT_EQ((std::vector<uint32_t>{0, 3, 0, 3}), LOffsets);
}

TEST(ClientHttp, ProxySansHttp11)
{
  std::string LServeurProxy;
  TServeurHttp LProxy([](const TRequeteRecue&) { return Reponse(200, ""); });
  LProxy.VerifierAuthProxy = [](const TRequeteRecue&) { return false; };
  LProxy.FDefiProxy = [&](const TRequeteRecue&) {
    return Reponse(407, "", "Proxy-Authenticate: NTLM\r\nServer: " + LServeurProxy + "\r\n", "Proxy Authentication Required", "HTTP/1.0");
  };
  IPtr<TSessionAvecProxy> LSession(Creer<TSessionAvecProxy>("127.0.0.1:" + std::to_string(LProxy.Port()), 0, "", ""));
  TContexte C(80, IPtr<TSessionClientsHttp>(LSession.get()));
  struct TCas
  {
    std::string Serveur;
    bool Verifier;
    std::string Debut;
  };
  for (const TCas& Cas : {TCas{"squid/2.6.STABLE (squid/2.6.STABLE21)", true,
                               "L'authentification Windows a échoué car vous utilisez la version 2.6 de Squid"},
                          TCas{"AutreProxy/1.0", true, "L'authentification Windows a échoué car vous utilisez un proxy qui"},
                          TCas{"squid/2.6 (squid/2.6)", false, ""}}) {
    LServeurProxy = Cas.Serveur;
    IPtr<TRequeteHttp> LRequete = C.Requete("GET", "/");
    std::string LMessage = pki::MessageDe([&] { LRequete->Executer({}, "", Cas.Verifier, 0); });
    if (Cas.Debut.empty()) {
      EXPECT_EQ("(aucune exception)", LMessage);
      EXPECT_EQ("407", LRequete->StatutReponse());
    } else {
      EXPECT_EQ(0u, LMessage.find(Cas.Debut)) << LMessage;
      EXPECT_NE(std::string::npos, LMessage.find("Entêtes HTTP :\r\nHTTP/1.0 407")) << LMessage;
    }
  }
}

TEST(ClientHttp, VersionsTLSDeLaSession)
{
  struct TCas
  {
    bool Systeme, Sans13, Anciennes;
    std::optional<uint32_t> Attendu;
  };
  for (const TCas& Cas : {TCas{false, false, false, 0x2800u}, TCas{false, true, true, 0xA80u}, TCas{false, false, true, 0x2A80u},
                          TCas{true, false, true, std::nullopt}}) {
    TypeInfoCreationSessionClientsHttp LInfo;
    LInfo.UtiliserVersionsTLSDuSysteme = Cas.Systeme;
    LInfo.SansSupportTls1_3 = Cas.Sans13;
    LInfo.AnciennesVersionsTLS = Cas.Anciennes;
    IPtr<TSessionClientsHttp> LSession(Creer<TSessionClientsHttp>(LInfo));
    EXPECT_EQ(Cas.Attendu, LSession->ProtocolesTLS());
    LSession->Reconfigurer(LInfo.InfoProxy, !Cas.Anciennes);
    if (Cas.Systeme)
      EXPECT_EQ(std::nullopt, LSession->ProtocolesTLS());
    else
      EXPECT_EQ(!Cas.Anciennes, (*LSession->ProtocolesTLS() & CProtocoleTls1_0Et1_1) != 0);
  }
}

TEST(ClientHttp, TlsEtCertificatClient)
{
  pki::TDossiersMagasins LMagasins;
  IPtr<ICertificat> LAutorite = AutoriteDeConfiance();
  IPtr<ICertificat> LCertServeur = CertificatServeurLocal(LAutorite);
  pki::TDemande DC;
  DC.Emetteur = LAutorite.get();
  DC.Sujet = "CN=client.test";
  DC.UsagesEtendus = "clientAuth";
  DC.IndexCle = 2;
  DC.Serie = {0x20, 0x02};
  IPtr<ICertificat> LCertClient = pki::Certificat(DC);

  SSL_CTX* LTls = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(LTls, LCertServeur->Contexte(false));
  SSL_CTX_use_PrivateKey(LTls, LCertServeur->ClePrivee());
  X509_STORE* LConfiance = X509_STORE_new();
  X509_STORE_add_cert(LConfiance, LAutorite->Contexte(false));
  SSL_CTX_set_cert_store(LTls, LConfiance);
  SSL_CTX_set_verify(LTls, SSL_VERIFY_PEER, nullptr);
  {
    TServeurHttp LServeur([](const TRequeteRecue&) { return Reponse(200, "sûr"); }, LTls);
    TContexte C(LServeur.Port());
    IPtr<TRequeteHttp> LSans = C.Requete("GET", "/", true);
    LSans->Executer({}, "", false, 0);
    EXPECT_EQ("sûr", Texte(LSans->Reponse()));
  }
  {
    // A server that requires a client certificate: refused without one, served with one.
    SSL_CTX_set_verify(LTls, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    TServeurHttp LServeur([](const TRequeteRecue&) { return Reponse(200, "client reconnu"); }, LTls);
    TContexte C(LServeur.Port());
    IPtr<TRequeteHttp> LSans = C.Requete("GET", "/", true);
    EXPECT_NE(0u, CodeDe([&] { LSans->Executer({}, "", false, 0); }));
    IPtr<TRequeteHttp> LAvec = C.Requete("GET", "/", true);
    LAvec->AjouterCertificatClient(LCertClient);
    LAvec->Executer({}, "", false, 0);
    EXPECT_EQ("client reconnu", Texte(LAvec->Reponse()));
  }
  {
    // A server whose authority is not trusted.
    pki::TDemande DI;
    DI.Noms = "IP:127.0.0.1";
    DI.IndexCle = 3;
    IPtr<ICertificat> LInconnu = pki::Certificat(DI);
    SSL_CTX* LTlsInconnu = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(LTlsInconnu, LInconnu->Contexte(false));
    SSL_CTX_use_PrivateKey(LTlsInconnu, LInconnu->ClePrivee());
    {
      TServeurHttp LServeur([](const TRequeteRecue&) { return Reponse(200, ""); }, LTlsInconnu);
      TContexte C(LServeur.Port());
      IPtr<TRequeteHttp> LRequete = C.Requete("GET", "/", true);
      EXPECT_EQ(CErreurWinhttpEchecSecurite, CodeDe([&] { LRequete->Executer({}, "", false, 0); }));
    }
    SSL_CTX_free(LTlsInconnu);
  }
  SSL_CTX_free(LTls);
}

namespace
{
// Servers of the redirection cases: "/r/<status>/<address>" sends to the address, "/fin" answers
// and keeps what it received.
struct TServeursRedirection
{
  std::mutex Verrou;
  std::vector<TRequeteRecue> Arrivees;
  TServeurHttp::THandler Gestionnaire = [this](const TRequeteRecue& R) {
    if (R.Cible.rfind("/r/", 0) == 0) {
      size_t p = R.Cible.find('/', 3);
      int LCode = std::stoi(R.Cible.substr(3, p - 3));
      return Reponse(LCode, "redirection", "Location: " + R.Cible.substr(p + 1) + "\r\n", "Ailleurs");
    }
    std::lock_guard V(Verrou);
    Arrivees.push_back(R);
    return Reponse(200, "arrivé");
  };
  std::vector<TRequeteRecue> Prendre()
  {
    std::lock_guard V(Verrou);
    return std::exchange(Arrivees, {});
  }
};
}  // namespace

// Origin: scheme, host and port. Another port of the same host counts as another server: nothing
// tells that the same party listens there.
TEST(ClientHttp, RedirectionsGardentCorpsEtIdentiteAuServeurNomme)
{
  pki::TDossiersMagasins LMagasins;
  IPtr<ICertificat> LAutorite = AutoriteDeConfiance();
  IPtr<ICertificat> LCertServeur = CertificatServeurLocal(LAutorite);
  SSL_CTX* LTls = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(LTls, LCertServeur->Contexte(false));
  SSL_CTX_use_PrivateKey(LTls, LCertServeur->ClePrivee());
  {
    TServeursRedirection S;
    TServeurHttp LHttp(S.Gestionnaire), LAutreHttp(S.Gestionnaire), LHttps(S.Gestionnaire, LTls), LAutreHttps(S.Gestionnaire, LTls);
    enum TypeVers { vIci, vAutreHote, vAutrePort, vAutreSchema };
    auto Adresse = [&](bool AHttps, TypeVers AVers) -> std::string {
      const std::string LSchema = AHttps ? "https://" : "http://";
      switch (AVers) {
        case vIci: return "/fin";
        case vAutreHote: return LSchema + "localhost:" + std::to_string((AHttps ? LHttps : LHttp).Port()) + "/fin";
        case vAutrePort: return LSchema + "127.0.0.1:" + std::to_string((AHttps ? LAutreHttps : LAutreHttp).Port()) + "/fin";
        case vAutreSchema:
          return AHttps ? "http://127.0.0.1:" + std::to_string(LAutreHttp.Port()) + "/fin"
                        : "https://127.0.0.1:" + std::to_string(LAutreHttps.Port()) + "/fin";
      }
      return "";
    };
    struct TCas
    {
      bool Https;
      int Code;
      TypeVers Vers;
      const char* Methode;
      // Expected: followed, and then the method, the body and the credentials that arrive.
      bool Suivie;
      const char* MethodeArrivee;
      bool CorpsEtIdentite;
    };
    const TCas LCas[] = {
      // The same server: everything goes on, a POST stays a POST with its body.
      {false, 301, vIci, "POST", true, "POST", true},
      {false, 302, vIci, "POST", true, "POST", true},
      {false, 307, vIci, "POST", true, "POST", true},
      {false, 308, vIci, "POST", true, "POST", true},
      {true, 307, vIci, "POST", true, "POST", true},
      {false, 302, vIci, "GET", true, "GET", true},
      // Another host, port or scheme: 301, 302, 303 go on as a GET without the body; 307 and
      // 308, which would need the body again, are the response.
      {false, 301, vAutreHote, "POST", true, "GET", false},
      {false, 302, vAutreHote, "POST", true, "GET", false},
      {false, 303, vAutreHote, "POST", true, "GET", false},
      {false, 307, vAutreHote, "POST", false, "", false},
      {false, 308, vAutreHote, "POST", false, "", false},
      {true, 302, vAutreHote, "POST", true, "GET", false},
      {true, 307, vAutreHote, "POST", false, "", false},
      {false, 301, vAutrePort, "POST", true, "GET", false},
      {false, 302, vAutrePort, "POST", true, "GET", false},
      {false, 307, vAutrePort, "POST", false, "", false},
      {false, 308, vAutrePort, "POST", false, "", false},
      {true, 308, vAutrePort, "POST", false, "", false},
      {false, 302, vAutreSchema, "POST", true, "GET", false},
      {false, 307, vAutreSchema, "POST", false, "", false},
      // Without a body the request goes on as it is, but without the credentials.
      {false, 307, vAutreHote, "GET", true, "GET", false},
      {false, 308, vAutrePort, "GET", true, "GET", false},
      {false, 301, vAutreSchema, "GET", true, "GET", false},
      // An https request never goes on over plain http.
      {true, 301, vAutreSchema, "GET", false, "", false},
      {true, 302, vAutreSchema, "GET", false, "", false},
      {true, 302, vAutreSchema, "POST", false, "", false},
      {true, 307, vAutreSchema, "POST", false, "", false},
      {true, 308, vAutreSchema, "GET", false, "", false},
    };
    const std::string LCorps = "a=1&b=2";
    for (const TCas& Cas : LCas) {
      const std::string LVers = Adresse(Cas.Https, Cas.Vers);
      SCOPED_TRACE(std::string(Cas.Https ? "https " : "http ") + Cas.Methode + " " + std::to_string(Cas.Code) + " vers " + LVers);
      TContexte C((Cas.Https ? LHttps : LHttp).Port());
      IPtr<TRequeteHttp> R = C.Requete(Cas.Methode, "/r/" + std::to_string(Cas.Code) + "/" + LVers, Cas.Https);
      const bool LPost = std::string(Cas.Methode) == "POST";
      R->Executer(LPost ? std::vector<uint8_t>(LCorps.begin(), LCorps.end()) : std::vector<uint8_t>{},
                  "Authorization: Basic dXRpbGlzYXRldXI6c2VjcmV0\r\nCookie: session=42\r\nX-Autre: garde\r\n"
                  "Proxy-Authorization: Basic cHJveHk6bW90\r\nX-Api-Key: cle\r\nX-Auth-Token: jeton",
                  false, 0);
      std::vector<TRequeteRecue> LArrivees = S.Prendre();
      if (!Cas.Suivie) {
        EXPECT_EQ(std::to_string(Cas.Code), R->StatutReponse());
        EXPECT_EQ(LVers, R->Location());
        EXPECT_EQ("redirection", Texte(R->Reponse()));
        EXPECT_TRUE(LArrivees.empty());
        continue;
      }
      EXPECT_EQ("200", R->StatutReponse());
      EXPECT_EQ("arrivé", Texte(R->Reponse()));
      ASSERT_EQ(1u, LArrivees.size());
      const TRequeteRecue& A = LArrivees[0];
      EXPECT_EQ(Cas.MethodeArrivee, A.Methode);
      EXPECT_EQ(Cas.CorpsEtIdentite && LPost ? LCorps : "", A.Corps);
      EXPECT_EQ(Cas.CorpsEtIdentite ? "Basic dXRpbGlzYXRldXI6c2VjcmV0" : "", A.Entete("authorization"));
      EXPECT_EQ(Cas.CorpsEtIdentite ? "session=42" : "", A.Entete("cookie"));
      // every credential the caller set stays with the server it named
      EXPECT_EQ(Cas.CorpsEtIdentite ? "Basic cHJveHk6bW90" : "", A.Entete("proxy-authorization"));
      EXPECT_EQ(Cas.CorpsEtIdentite ? "cle" : "", A.Entete("x-api-key"));
      EXPECT_EQ(Cas.CorpsEtIdentite ? "jeton" : "", A.Entete("x-auth-token"));
      EXPECT_EQ("garde", A.Entete("x-autre"));
    }

    // A request used again starts from the address and the method asked for.
    TContexte C(LHttp.Port());
    IPtr<TRequeteHttp> R = C.Requete("POST", "/r/302/" + Adresse(false, vAutreHote));
    for (int i = 0; i < 2; ++i) {
      R->Executer({LCorps.begin(), LCorps.end()}, "", false, 0);
      std::vector<TRequeteRecue> LArrivees = S.Prendre();
      ASSERT_EQ(1u, LArrivees.size());
      EXPECT_EQ("GET", LArrivees[0].Methode);
    }
  }
  SSL_CTX_free(LTls);
}

TEST(ClientHttp, NombreEtArretDesRedirections)
{
  // "/n/<k>" sends to "/n/<k-1>" until "/n/0" answers.
  TServeurHttp LServeur([](const TRequeteRecue& R) {
    int k = std::stoi(R.Cible.substr(3));
    return k == 0 ? Reponse(200, "fin") : Reponse(302, "", "Location: /n/" + std::to_string(k - 1) + "\r\n", "Found");
  });
  TContexte C(LServeur.Port());
  IPtr<TRequeteHttp> LDix = C.Requete("GET", "/n/10");
  LDix->Executer({}, "", false, 0);
  EXPECT_EQ("fin", Texte(LDix->Reponse()));
  IPtr<TRequeteHttp> LOnze = C.Requete("GET", "/n/11");
  EXPECT_EQ(CErreurWinhttpEchecRedirection, CodeDe([&] { LOnze->Executer({}, "", false, 0); }));
  IPtr<TRequeteHttp> LSans = C.Requete("GET", "/n/3");
  LSans->DesactiverFonctionsHttp(TypeFonctionsHttpDesactivable{fhdRedirects});
  LSans->Executer({}, "", false, 0);
  EXPECT_EQ("302", LSans->StatutReponse());
  EXPECT_EQ("/n/2", LSans->Location());
}

TEST(ClientHttp, ConditionDeFinDAttente)
{
  std::atomic<int32_t> LEnAttente{0}, LInterrompue{0};
  IPtr<TConditionFinDAttenteRequeteHttp> LAvec(Creer<TConditionFinDAttenteRequeteHttp>(&LEnAttente, &LInterrompue));
  IPtr<TConditionFinDAttenteRequeteHttp> LSans(Creer<TConditionFinDAttenteRequeteHttp>(&LEnAttente, nullptr));
  EXPECT_FALSE(LAvec->ConditionRemplie(false));
  EXPECT_TRUE(LAvec->ConditionRemplie(true));
  EXPECT_FALSE(LSans->ConditionRemplie(true));  // the closing wait ignores the application stop
  LInterrompue = 1;
  EXPECT_TRUE(LAvec->ConditionRemplie(false));
  EXPECT_FALSE(LSans->ConditionRemplie(false));
  LEnAttente = 1;
  EXPECT_TRUE(LSans->ConditionRemplie(false));
}

TEST(ClientHttp, ReglageParDefautDuSystemeDepuisLEnvironnement)
{
  TServeurHttp LProxy([](const TRequeteRecue& R) { return Reponse(200, "via " + R.Cible); });
  std::string LAdresse = "127.0.0.1:" + std::to_string(LProxy.Port());
  DefinirLectureConfigProxyParDefaut(nullptr);
  setenv("http_proxy", ("http://" + LAdresse + "/").c_str(), 1);
  setenv("no_proxy", "intranet,autre.fr", 1);
  IPtr<TSessionClientsHttp> LSession(Creer<TSessionClientsHttp>(TypeInfoCreationSessionClientsHttp{}));
  IPtr<TAttenteBloquante> LAttente(Creer<TAttenteBloquante>());
  struct TCas
  {
    std::string Hote;
    std::string Proxy;
  };
  for (const TCas& Cas : {TCas{"serveur.test", LAdresse}, TCas{"intranet", ""}, TCas{"AUTRE.fr", ""}}) {
    IPtr<TClientHttp> LClient(Creer<TClientHttp>(LSession, Cas.Hote, 80));
    IPtr<TRequeteHttp> LRequete(Creer<TRequeteHttp>(LClient, IPtr<IAttente>(LAttente.get()), "GET", "/x", false, false, "HTTP/1.1"));
    EXPECT_EQ(Cas.Proxy, LRequete->Proxy()) << Cas.Hote;
    if (!Cas.Proxy.empty()) {
      LRequete->Executer({}, "", false, 0);
      EXPECT_EQ("via http://serveur.test/x", Texte(LRequete->Reponse()));
    }
  }
  unsetenv("http_proxy");
  unsetenv("no_proxy");
}

namespace
{
// A request run on a thread of its own: its body, or the message of what it raised.
struct TRequeteSurThread
{
  IPtr<TAttenteBloquante> Attente{Creer<TAttenteBloquante>()};
  IPtr<TRequeteHttp> Requete;
  std::string Resultat;
  std::thread Thread;

  TRequeteSurThread(const IPtr<TClientHttp>& AClient, const std::string& AChemin, const std::string& AEntetes = "")
      : Requete(Creer<TRequeteHttp>(AClient, IPtr<IAttente>(Attente.get()), "GET", AChemin, false, false, "HTTP/1.1"))
  {
    Thread = std::thread([this, AEntetes] {
      try {
        Requete->Executer({}, AEntetes, false, 0);
        Resultat = Requete->StatutReponse() + " " + Texte(Requete->Reponse());
      } catch (const Exception& E) {
        Resultat = E.Message;
      }
    });
  }
  ~TRequeteSurThread()
  {
    if (Thread.joinable())
      Thread.join();
  }
  std::string Fin()
  {
    Thread.join();
    return Resultat;
  }
};
}  // namespace

// The requests of the process share one worker: one that waits for its answer holds up no other,
// and each keeps its own settings (server, credentials, proxy).
TEST(ClientHttp, RequetesSimultaneesSurLeTravailleurCommun)
{
  std::atomic<bool> LAutreFinie{false};
  std::mutex LVerrou;
  std::vector<TRequeteRecue> LRecues;
  auto Garder = [&](const TRequeteRecue& R) {
    std::lock_guard V(LVerrou);
    LRecues.push_back(R);
  };
  // The first answer waits for the second request to be over.
  TServeurHttp LLent([&](const TRequeteRecue& R) {
    Garder(R);
    EXPECT_TRUE(AttendreQue([&] { return LAutreFinie.load(); }));
    return Reponse(200, "lente");
  });
  TServeurHttp LProxy([&](const TRequeteRecue& R) {
    Garder(R);
    return Reponse(200, "via proxy");
  });
  LProxy.VerifierAuthProxy = [](const TRequeteRecue& R) { return R.Entete("proxy-authorization") == "Basic dTpw"; };  // u:p
  TContexte C(LLent.Port());
  TRequeteSurThread LLente(C.Client, "/lente", "Authorization: Basic dXRpbDpzZWNyZXQ=");
  ASSERT_TRUE(AttendreQue([&] { return LLent.NombreRequetes() == 1; }));

  IPtr<TSessionAvecProxy> LSession(
    Creer<TSessionAvecProxy>("127.0.0.1:" + std::to_string(LProxy.Port()), WINHTTP_AUTH_SCHEME_BASIC, "u", "p"));
  TContexte CProxy(80, IPtr<TSessionClientsHttp>(LSession.get()));
  CProxy.Client = IPtr<TClientHttp>(Creer<TClientHttp>(CProxy.Session, "autre.test", 80));
  IPtr<TRequeteHttp> LViaProxy = CProxy.Requete("GET", "/doc");
  LViaProxy->Executer({}, "", false, 0);
  EXPECT_EQ("200", LViaProxy->StatutReponse());
  EXPECT_EQ("via proxy", Texte(LViaProxy->Reponse()));
  LAutreFinie = true;
  EXPECT_EQ("200 lente", LLente.Fin());

  ASSERT_EQ(2u, LRecues.size());
  for (const TRequeteRecue& R : LRecues) {
    const bool LDirecte = R.Cible == "/lente";
    SCOPED_TRACE(R.Cible);
    EXPECT_EQ(LDirecte ? "Basic dXRpbDpzZWNyZXQ=" : "", R.Entete("authorization"));
    EXPECT_EQ(LDirecte ? "" : "Basic dTpw", R.Entete("proxy-authorization"));
  }
}

TEST(ClientHttp, InterruptionDUneRequeteLaisseLesAutres)
{
  std::atomic<bool> LPremiereInterrompue{false};
  TServeurHttp LServeur([&](const TRequeteRecue& R) {
    if (R.Cible == "/jamais") {
      TReponse LRep = Reponse(200, "jamais");
      LRep.DelaiAvantMs = 5000;
      return LRep;
    }
    EXPECT_TRUE(AttendreQue([&] { return LPremiereInterrompue.load(); }));
    return Reponse(200, "servie");
  });
  TContexte C(LServeur.Port());
  TRequeteSurThread LInterrompue(C.Client, "/jamais");
  TRequeteSurThread LServie(C.Client, "/servie");
  ASSERT_TRUE(AttendreQue([&] { return LServeur.NombreRequetes() == 2; }));
  const auto LDebut = std::chrono::steady_clock::now();
  LInterrompue.Requete->Interrompre();
  EXPECT_EQ("La requête HTTP a été interrompue.", LInterrompue.Fin());
  EXPECT_LT(std::chrono::steady_clock::now() - LDebut, std::chrono::seconds(3));
  LPremiereInterrompue = true;
  EXPECT_EQ("200 servie", LServie.Fin());
}

// The module shut-down ends what is in flight as an interruption; a later request gets a new
// worker.
TEST(ClientHttp, FinDuModuleInterromptLesRequetesEnCours)
{
  TServeurHttp LServeur([](const TRequeteRecue& R) {
    TReponse LRep = Reponse(200, "vite");
    if (R.Cible == "/lente")
      LRep.DelaiAvantMs = 5000;
    return LRep;
  });
  TContexte C(LServeur.Port());
  TRequeteSurThread LEnCours(C.Client, "/lente");
  ASSERT_TRUE(AttendreQue([&] { return LServeur.NombreRequetes() == 1; }));
  const auto LDebut = std::chrono::steady_clock::now();
  FinaliserClientHttp();
  EXPECT_EQ("La requête HTTP a été interrompue.", LEnCours.Fin());
  EXPECT_LT(std::chrono::steady_clock::now() - LDebut, std::chrono::seconds(3));

  IPtr<TRequeteHttp> LApres = C.Requete("GET", "/vite");
  LApres->Executer({}, "", false, 0);
  EXPECT_EQ("vite", Texte(LApres->Reponse()));
}
