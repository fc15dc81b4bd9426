#include <gtest/gtest.h>

#include "CommunProduits/Securite/ClientHttpEssais.h"
#include "CommunProduits/Securite/TraitementTestConfigClientsHttp.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "tests/CommunProduits/Securite/PkiTests.h"
#include "tests/CommunProduits/Securite/ProxyConfigTests.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"
#include "CommunProduits/Securite/TraitementAutoProxyEssais.h"

using namespace proxytest;

namespace
{
TypeTabPropositionsModifConfigClientsHttp Rechercher(TThreadConfigClientsHttp& AThread)
{
  IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
  TypeConfigClientsHttp LConfig;
  (void)AThread.VerifierChangementConfig(LConfig, false);
  IPtr<ITraitementRechercheAutresConfigClientsHttp> T(
    Creer<TTraitementRechercheAutresConfigClientsHttp>(LAttente, &AThread, nullptr, LConfig));
  AttendreTraitement(AThread, IPtr<ITraitementConfigClientsHttp>(T.get()), LAttente);
  return T->GetTabPropositions();
}

TypePropositionModifConfigClientsHttp Proposition(TypeGenreConfigProxyClientsHttp AGenre, const std::string& AHttp = "",
                                                  const std::string& AHttps = "", const std::string& AUrlConfig = "",
                                                  std::vector<std::string> AExceptions = {})
{
  TypePropositionModifConfigClientsHttp P;
  P.GenreConfigProxy = AGenre;
  P.ProxyHttpVarne = AHttp;
  P.ProxyHttpsVarne = AHttps;
  P.UrlConfigProxies = AUrlConfig;
  P.TabExceptionsProxiesVarne = std::move(AExceptions);
  return P;
}
}  // namespace

// Direct access fails for both test addresses; X serves only plain HTTP, Y only tunnels (HTTPS);
// a script sends each scheme to its proxy.
TEST(RechercheAutresConfigClientsHttp, ProxyHttpSeulEtProxyHttpsSeul)
{
  pki::TDossiersMagasins LMagasins;
  IPtr<ICertificat> LAutorite = pki::Autorite();
  OuvrirMagasinCertificats(CMagasinRacines, false)->Ajouter(LAutorite, "");
  SSL_CTX* LTls = pki::ContexteServeurTls(*LAutorite, "DNS:localhost");
  {
    httptest::TServeurHttp LServeurTls([](const httptest::TRequeteRecue&) { return httptest::Reponse(200, "sûr"); }, LTls);
    TProxyTest X(true, 0), Y(false, LServeurTls.Port());
    std::string LUrlHttp = "http://127.0.0.1:" + std::to_string(PortFerme()) + "/page";
    std::string LUrlHttps = "https://localhost:" + std::to_string(PortFerme()) + "/page";
    TUrlsTest LUrls(LUrlHttps, {LUrlHttp});
    TDossierConfig D;
    DefinirDetectionUrlConfigAutomatique([](uint32_t) { return std::string(); });
    std::string LPac = D.Fichier("p.pac",
                                 "function FindProxyForURL(url, host) { return url.substring(0, 6) == \"https:\" ? \"PROXY " + Y.Adresse() +
                                   "\" : \"PROXY " + X.Adresse() + "\"; }");
    std::string LPacDirect = D.Fichier("d.pac", "function FindProxyForURL(url, host) { return \"DIRECT\"; }");
    TObjetPossede<TThreadConfigClientsHttp> LThread = D.DemarrerThread();
    TypeConfigClientsHttp C;
    (void)LThread->VerifierChangementConfig(C, false);
    LThread->AjouterProxyConnu(X.Adresse(), C);
    LThread->AjouterProxyConnu(Y.Adresse(), C);
    LThread->AjouterUrlConfigProxiesConnue(LPac, C);
    LThread->AjouterUrlConfigProxiesConnue(LPacDirect, C);

    TypeTabPropositionsModifConfigClientsHttp LPropositions = Rechercher(*LThread);
    // Neither the system's settings (direct access), nor (X, X), nor the direct script.
    EXPECT_EQ((TypeTabPropositionsModifConfigClientsHttp{Proposition(gcpConfigVarne, X.Adresse(), Y.Adresse()),
                                                         Proposition(gcpUrlConfig, "", "", LPac)}),
              LPropositions);
    DefinirDetectionUrlConfigAutomatique(nullptr);
  }
  SSL_CTX_free(LTls);
}

// Every address is plain HTTP and reached directly.
TEST(RechercheAutresConfigClientsHttp, AccesDirect)
{
  httptest::TServeurHttp LServeur([](const httptest::TRequeteRecue& R) {
    return R.Cible.rfind("http://", 0) == 0 ? httptest::Reponse(200, "via proxy") : httptest::Reponse(200, "direct");
  });
  std::string LUrl1 = "http://127.0.0.1:" + std::to_string(LServeur.Port()) + "/a";
  std::string LUrl2 = "http://localhost:" + std::to_string(LServeur.Port()) + "/b";
  TProxyTest LProxyMort(false, 0);
  TUrlsTest LUrls(LUrl1, {LUrl2});
  TDossierConfig D;
  DefinirDetectionUrlConfigAutomatique([](uint32_t) { return std::string(); });
  TObjetPossede<TThreadConfigClientsHttp> LThread = D.DemarrerThread();
  TypeTabPropositionsModifConfigClientsHttp LPropositions = Rechercher(*LThread);
  // The system's settings (no proxy) work; the pair (direct, direct) is then not proposed.
  EXPECT_EQ(TypeTabPropositionsModifConfigClientsHttp{Proposition(gcpConfigSysteme)}, LPropositions);

  // The system now names a proxy that reaches nothing: its settings fail. No custom pair either:
  // without HTTPS test address no proxy is capable for HTTPS.
  DefinirLectureConfigProxyParDefaut([&] { return TypeInfoProxyHttp{CAccesProxyNomme, LProxyMort.Adresse(), ""}; });
  TypeConfigClientsHttp C;
  (void)LThread->VerifierChangementConfig(C, true);
  EXPECT_EQ(LProxyMort.Adresse(), C.FProxyHttpSysteme);
  EXPECT_TRUE(Rechercher(*LThread).empty());
  DefinirDetectionUrlConfigAutomatique(nullptr);
}
