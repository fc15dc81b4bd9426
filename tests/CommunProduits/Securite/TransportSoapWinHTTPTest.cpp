/*
 * Checks the SOAP transport against a local HTTP server: the headers of each SOAP version, the
 * choice between returning a fault and raising an error, and the filter on requests, answers and
 * actions. TContexteSoap joins the server, a client session without proxy and a wait object, and
 * creates transports aimed at that server. The server's handler records the last request under a
 * mutex, and the tests take the same mutex to read it. The options and the action must be set
 * before the headers are read or a message is executed.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Securite/ExceptionWinhttp.h"
#include "CommunProduits/Securite/TransportSoapWinHTTP.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"

using namespace httptest;

namespace
{
// The two faults differ by their envelope namespace as well as their layout, so each can be
// offered to a transport set for the other version.
const char* CFaute11 = "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                       "<faultcode>s:Server</faultcode><faultstring>refus</faultstring></s:Fault></s:Body></s:Envelope>";
const char* CFaute12 = "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><e:Fault>"
                       "<e:Code><e:Value>e:Receiver</e:Value></e:Code></e:Fault></e:Body></e:Envelope>";

// Each method adds its own suffix, so the text received on either side shows which filter method
// was applied.
class TFiltreTest : public TObjetInterfacable, public IFiltreEchangeSoap
{
  VN_CLASSE(TFiltreTest, TObjetInterfacable, IFiltreEchangeSoap)
public:
  std::vector<uint8_t> FiltrerRequete(const std::vector<uint8_t>& A) override { return Avec(A, "[requete]"); }
  std::vector<uint8_t> FiltrerReponse(const std::vector<uint8_t>& A) override { return Avec(A, "[reponse]"); }
  std::string FiltrerAction(const std::string& A) override { return A + "#filtre"; }

private:
  // The vector is taken by value: the suffix goes into a copy and the caller's bytes stay as they
  // were.
  static std::vector<uint8_t> Avec(std::vector<uint8_t> A, const std::string& ASuffixe)
  {
    A.insert(A.end(), ASuffixe.begin(), ASuffixe.end());
    return A;
  }
};

struct TContexteSoap
{
  // The request and the mutex are declared before the server, so they are built before it and
  // destroyed after it; its handler uses both.
  TRequeteRecue Derniere;
  std::mutex Verrou;
  TServeurHttp Serveur;
  IPtr<TSessionClientsHttp> Session;
  IPtr<IAttente> Attente{Creer<TAttenteBloquante>()};

  // The handler keeps the address of this object, which must therefore stay in place while the
  // server runs. The mutex is held while the answer is built.
  explicit TContexteSoap(std::function<TReponse(const TRequeteRecue&)> AReponse)
      : Serveur([this, AReponse](const TRequeteRecue& R) {
          std::lock_guard V(Verrou);
          Derniere = R;
          return AReponse(R);
        })
  {
    TypeInfoCreationSessionClientsHttp LInfo;
    LInfo.InfoProxy.GenreConfig = CAccesSansProxy;
    Session = IPtr<TSessionClientsHttp>(Creer<TSessionClientsHttp>(LInfo));
  }
  IPtr<TTransportSoapWinHTTP> Transport(IPtr<IFiltreEchangeSoap> AFiltre = nullptr)
  {
    // The address carries a query string so that a test can check that it reaches the server along
    // with the path.
    return IPtr<TTransportSoapWinHTTP>(
      Creer<TTransportSoapWinHTTP>("http://127.0.0.1:" + std::to_string(Serveur.Port()) + "/service?wsdl=0", Session, Attente, "X-Essai: 1",
                                   nullptr, true, AFiltre, TypeTimeOutsSoap{0, 5000, 5000, 5000}));
  }
};

std::vector<uint8_t> Octets(const std::string& A) { return {A.begin(), A.end()}; }
std::string Texte(const std::vector<uint8_t>& A) { return {A.begin(), A.end()}; }
}  // namespace

TEST(TransportSoapWinHTTP, EntetesSelonLaVersion)
{
  TContexteSoap C([](const TRequeteRecue&) { return Reponse(200, "<ok/>", "Content-Type: text/xml\r\n"); });
  IPtr<TTransportSoapWinHTTP> T = C.Transport();
  // An empty action gives a bare SOAPAction header, an action that is already a pair of quotes is
  // not quoted again, and any other gets quotes. In SOAP 1.2 the action moves into Content-Type
  // and the SOAPAction header disappears.
  struct
  {
    TypeOptionsNoeudWeb Options;
    const char* Action;
    const char* Entetes;
  } Cas[] = {
    {0, "", "Content-Type: text/xml; charset=utf-8\r\nSOAPAction:\r\nX-Essai: 1"},
    {0, "\"\"", "Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"\"\r\nX-Essai: 1"},
    {0, "urn:svc#Op", "Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"urn:svc#Op\"\r\nX-Essai: 1"},
    {wnoSoap12, "urn:svc#Op", "Content-Type: application/soap+xml; charset=utf-8;action=\"urn:svc#Op\"\r\nX-Essai: 1"},
  };
  for (const auto& K : Cas) {
    T->SetOptions(K.Options);
    T->AvantExecution(K.Action);
    EXPECT_EQ(K.Entetes, T->Entetes());
  }
  // What the server receives: a POST to the path and query, the action header.
  T->SetOptions(0);
  T->AvantExecution("urn:svc#Op");
  TBytesStream LReponse;
  T->Executer("<enveloppe/>", LReponse);
  EXPECT_EQ("<ok/>", Texte(LReponse.Bytes()));
  std::lock_guard V(C.Verrou);
  EXPECT_EQ("POST", C.Derniere.Methode);
  EXPECT_EQ("/service?wsdl=0", C.Derniere.Cible);
  EXPECT_EQ("<enveloppe/>", C.Derniere.Corps);
  EXPECT_EQ("\"urn:svc#Op\"", C.Derniere.Entete("soapaction"));
  EXPECT_EQ("1", C.Derniere.Entete("x-essai"));
}

TEST(TransportSoapWinHTTP, FautesEtErreurs)
{
  // The answer's parts are shared between the test and the server's handler, hence their own
  // mutex. They are declared before the context, so they outlive the server that reads them.
  std::string LCorps, LType;
  int LStatut = 200;
  std::mutex LVerrou;
  TContexteSoap C([&](const TRequeteRecue&) {
    std::lock_guard V(LVerrou);
    return Reponse(LStatut, LCorps, "Content-Type: " + LType + "\r\n", LStatut == 200 ? "OK" : "Internal Server Error");
  });
  IPtr<TTransportSoapWinHTTP> T = C.Transport();
  auto Repondre = [&](int AStatut, const std::string& ACorps, const std::string& AType) {
    std::lock_guard V(LVerrou);
    LStatut = AStatut;
    LCorps = ACorps;
    LType = AType;
  };

  // A fault with status 500 is an answer, for the SOAP client to raise.
  Repondre(500, CFaute11, "text/xml; charset=utf-8");
  EXPECT_EQ(CFaute11, Texte(T->Echanger(Octets("<e/>"))));
  // A 1.2 fault is not a 1.1 service's fault, and the other way round.
  Repondre(500, CFaute12, "application/soap+xml");
  EXPECT_THROW(T->Echanger(Octets("<e/>")), EExceptionSoapWinhttp);
  T->SetOptions(wnoSoap12);
  // The server still gives the answer set above: only the transport's version changed, and the
  // refused body is now returned as a fault.
  EXPECT_EQ(CFaute12, Texte(T->Echanger(Octets("<e/>"))));
  T->SetOptions(0);
  // A fault body that is not said to be XML, an HTML page, an unreadable body: the status raises.
  for (const auto& [LBody, LTypeContenu] : std::vector<std::pair<std::string, std::string>>{
         {CFaute11, "text/plain"}, {"<html><body>Erreur interne</body></html>", "text/html"}, {"<s:Fault", "text/xml"}}) {
    Repondre(500, LBody, LTypeContenu);
    try {
      T->Echanger(Octets("<e/>"));
      // Reached only if the exchange returned instead of raising; without it the test would pass
      // when no exception comes.
      ADD_FAILURE() << LBody;
    } catch (const EExceptionSoapWinhttp& E) {
      EXPECT_EQ(500, E.CodeHttp());
      EXPECT_EQ(LBody, E.Message);
    }
  }
  // The message is read in the Windows code page.
  Repondre(503,
           "\xC9"
           "chec",
           "text/html");
  // Byte 0xC9 is "É" in the Windows code page, and the message is expected in UTF-8. The literal
  // above is cut after it because the "c" that follows would be read as part of the hexadecimal
  // escape.
  try {
    T->Echanger(Octets("<e/>"));
    ADD_FAILURE();
  } catch (const EExceptionSoapWinhttp& E) {
    EXPECT_EQ(503, E.CodeHttp());
    EXPECT_EQ("Échec", E.Message);
  }

  // The filter rewrites the request, the answer and the action.
  IPtr<TTransportSoapWinHTTP> F = C.Transport(IPtr<IFiltreEchangeSoap>(Creer<TFiltreTest>()));
  Repondre(200, "<r/>", "text/xml");
  F->AvantExecution("urn:a");
  // The answer stream starts with 24 characters while the filtered answer has 13, so leftovers
  // would show if the old content were not replaced entirely.
  TBytesStream LRequete(Octets("<e/>")), LReponse(Octets("ancien contenu plus long"));
  F->Executer(LRequete, LReponse);
  EXPECT_EQ("<r/>[reponse]", Texte(LReponse.Bytes()));
  {
    std::lock_guard V(C.Verrou);
    EXPECT_EQ("<e/>[requete]", C.Derniere.Corps);
    // The filter acts on the action before it is quoted: "urn:a" becomes "urn:a#filtre", and the
    // quotes enclose the whole.
    EXPECT_EQ("\"urn:a#filtre\"", C.Derniere.Entete("soapaction"));
  }

  // No server: the client's error goes up unchanged; a bad address is refused at creation.
  IPtr<TTransportSoapWinHTTP> LSansServeur(
    Creer<TTransportSoapWinHTTP>("http://127.0.0.1:1/", C.Session, C.Attente, "", nullptr, false, nullptr, TypeTimeOutsSoap{}));
  // A failed connection raises the HTTP client's exception type, whereas the unusable answers
  // above raise the SOAP one, which carries a status code.
  EXPECT_THROW(LSansServeur->Echanger(Octets("<e/>")), EExceptionWinhttp);
  EXPECT_THROW(Creer<TTransportSoapWinHTTP>("pas une adresse", C.Session, C.Attente, "", nullptr, false, nullptr, TypeTimeOutsSoap{}),
               EExceptionWinhttp);
}
