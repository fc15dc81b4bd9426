#include <gtest/gtest.h>

#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "tests/CommunProduits/Securite/ProxyConfigTests.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"

using namespace proxytest;

namespace
{
// The login screen of the toolkit, as a test double: answers from a list, one per question.
class TEcranAuthTest : public TObjetInterfacable, public IEcranAuthentificationProxy
{
  VN_CLASSE(TEcranAuthTest, TObjetInterfacable, IEcranAuthentificationProxy)
public:
  bool DemanderIdentifiants(const std::string& ATitre, const std::string& ATexte, TypeInfoAuthHttp& AInfoAuth) override
  {
    Questions.push_back(ATitre + " | " + ATexte);
    if (Reponses.empty() || Reponses.front().empty()) {
      if (!Reponses.empty())
        Reponses.erase(Reponses.begin());
      return false;
    }
    AInfoAuth.Identifiant.AffecterValeur(Reponses.front());
    AInfoAuth.MotDePasse.AffecterValeur("secret");
    Reponses.erase(Reponses.begin());
    return true;
  }
  std::vector<std::string> Reponses;  // a login, or "" for a cancelled screen
  std::vector<std::string> Questions;
};

class TAbonneTest : public TObjetInterfacable, public IAbonneChangementConfigClientsHttp
{
  VN_CLASSE(TAbonneTest, TObjetInterfacable, IAbonneChangementConfigClientsHttp)
public:
  void SurChangementConfig() override { ++Nombre; }
  int Nombre = 0;
};

std::string Texte(const std::vector<uint8_t>& AOctets) { return {AOctets.begin(), AOctets.end()}; }
}  // namespace

TEST(SessionsClientsHttp, UserAgent)
{
  IPtr<IInformationApplication> LIdentite(
    Creer<TInformationApplication>("AdminServeur", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 3}, win64, FRANCE, seAucune));
  TypeInfoOS LOs;
  LOs.Version = "6.1.0";
  LOs.ProductType = "VER_NT_WORKSTATION";
  LOs.ProcesseurArchitecture = "PROCESSOR_ARCHITECTURE_AMD64";
  std::string LGenre = CodeGenre(GAI_AdminServeurDonnees);
  std::string LDebut = "AdminServeur" + (LGenre.empty() ? "" : "_" + LGenre) + "/2024.1.3 (64bit; FR; Windows 6.1.0; VER_NT_WORKSTATION; ";
  EXPECT_EQ(LDebut + "PROCESSOR_ARCHITECTURE_AMD64)", TSessionsClientsHttp::ConstruireUserAgent(*LIdentite, LOs, ""));
  LOs.ServicePack = "SP1";
  LOs.VersionWine = "8.0";
  LOs.SystemeHoteWine = "Linux";
  LOs.VersionSystemeHoteWine = "6.1";
  EXPECT_EQ("AdminServeur" + (LGenre.empty() ? "" : "_" + LGenre) +
              "/2024.1.3 (64bit; FR; Windows 6.1.0 SP1; VER_NT_WORKSTATION; PROCESSOR_ARCHITECTURE_AMD64; VersionWine=8.0; "
              "SystemeHoteWine=Linux; VersionSystemeHoteWine=6.1; poste.ecole.test)",
            TSessionsClientsHttp::ConstruireUserAgent(*LIdentite, LOs, "poste.ecole.test"));
}

TEST(SessionsClientsHttp, EcrivainsEtAbonnes)
{
  TDossierConfig D;
  IPtr<TSessionsClientsHttp> LService(
    Creer<TSessionsClientsHttp>(D.Commun(), "Test/1.0", nullptr, D.Racine() + "ia.bin", D.Racine() + "cle.bin"));
  IPtr<TAbonneTest> LAbonne(Creer<TAbonneTest>());
  LService->Abonner(IPtr<IAbonneChangementConfigClientsHttp>(LAbonne.get()));
  IPtr<TSessionClientsHttp> LSession = LService->GetSessionSelonConfig();
  EXPECT_EQ(CAccesSansProxy, LSession->InfoCreation().InfoProxy.GenreConfig);

  LService->SetProxyHttpVarne("p:3128");
  LService->SetGenreConfigProxy(gcpConfigVarne);
  EXPECT_EQ(2, LAbonne->Nombre);
  EXPECT_EQ(CAccesProxyNomme, LSession->InfoCreation().InfoProxy.GenreConfig);
  EXPECT_EQ("http=p:3128", LSession->InfoCreation().InfoProxy.ServeurProxy);
  // Writers that change nothing neither reconfigure nor notify.
  LService->SetGenreConfigProxy(gcpConfigVarne);
  LService->RenommerProxyConnu("p:3128", "p:3128");
  LService->SupprimerTabProxiesConnus({});
  EXPECT_EQ(2, LAbonne->Nombre);
  EXPECT_THROW(LService->AjouterProxyConnu("a/b"), Exception);

  // Another thread's instance shares the configuration thread.
  IPtr<ISessionsClientsHttp> LAutre = LService->CreerPourAutreThread();
  IPtr<IConfigClientsHttp> LConfigAutre;
  ASSERT_TRUE(Supports(LAutre, LConfigAutre));
  EXPECT_EQ("p:3128", LConfigAutre->GetProxyHttpVarne());
  LConfigAutre->SetProxyHttpsVarne("s:3129");
  LService->VerifierChangementConfig(false);
  EXPECT_EQ("s:3129", LService->GetProxyHttpsVarne());
  EXPECT_EQ(3, LAbonne->Nombre);
  LService->Desabonner(IPtr<IAbonneChangementConfigClientsHttp>(LAbonne.get()));
  LService->SetProxyHttpsVarne("");
  EXPECT_EQ(3, LAbonne->Nombre);

  TypeUrlRequeteHttp LUrl = LAutre->DecomposerUrl("https://hote.test:8443/a?b=1");
  EXPECT_EQ("hote.test", LUrl.NomServeur);
  EXPECT_EQ(8443, LUrl.PortTcp);
  EXPECT_EQ("?b=1", LUrl.ExtraInfo);
}

TEST(SessionsClientsHttp, ProxyDemandantUneAuthentification)
{
  TUrlsTest LUrls("http://127.0.0.1:" + std::to_string(PortFerme()) + "/trs.html", {});
  TDossierConfig D;
  IPtr<TEcranAuthTest> LEcran(Creer<TEcranAuthTest>());
  IPtr<TSessionsClientsHttp> LService(Creer<TSessionsClientsHttp>(D.Commun(), "Test/1.0", IPtr<IEcranAuthentificationProxy>(LEcran.get()),
                                                                  D.Racine() + "ia.bin", D.Racine() + "cle.bin"));
  httptest::TServeurHttp LProxy([](const httptest::TRequeteRecue&) { return httptest::Reponse(200, "via proxy"); });
  // "util:secret"
  LProxy.VerifierAuthProxy = [](const httptest::TRequeteRecue& R) { return R.Entete("proxy-authorization") == "Basic dXRpbDpzZWNyZXQ="; };
  std::string LAdresseProxy = "127.0.0.1:" + std::to_string(LProxy.Port());
  LService->SetProxyHttpVarne(LAdresseProxy);
  LService->SetGenreConfigProxy(gcpConfigVarne);
  IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
  auto Requete = [&] {
    IPtr<TClientHttp> LClient(Creer<TClientHttp>(LService->GetSessionSelonConfig(), "127.0.0.1", PortFerme()));
    IPtr<TRequeteHttp> R(Creer<TRequeteHttp>(LClient, LAttente, "GET", "/", false, false, "HTTP/1.1"));
    R->Executer({}, "", true, 0, nullptr);
    return R;
  };

  // A cancelled screen: the request ends with the proxy's refusal.
  LEcran->Reponses = {""};
  EXPECT_EQ("407", Requete()->StatutReponse());
  EXPECT_EQ((std::vector<std::string>{"Demande d'authentification | Veuillez vous authentifier auprès du serveur proxy " + LAdresseProxy}),
            LEcran->Questions);
  // A wrong login, then the right one: one question per refusal.
  LEcran->Questions.clear();
  LEcran->Reponses = {"autre", "util"};
  IPtr<TRequeteHttp> R = Requete();
  EXPECT_EQ("200", R->StatutReponse());
  EXPECT_EQ("via proxy", Texte(R->Reponse()));
  EXPECT_EQ(2u, LEcran->Questions.size());
  // The credentials are kept: no more questions.
  EXPECT_EQ(std::vector<std::string>{LAdresseProxy}, LService->GetTabProxiesAvecInfoAuth());
  EXPECT_EQ("200", Requete()->StatutReponse());
  EXPECT_EQ(2u, LEcran->Questions.size());

  // The test of the configuration asks again only after the credentials were forgotten.
  LService->SupprimerInfoAuthDeProxies({LAdresseProxy});
  LEcran->Questions.clear();
  LEcran->Reponses = {"util"};
  TypeTabResultatsTestsConfigClientsHttp LResultats = LService->TesterProxy(LAdresseProxy, LAttente);
  EXPECT_EQ(1u, LEcran->Questions.size());
  ASSERT_FALSE(LResultats.empty());
  for (const TypeResultatTestConfigClientsHttp& LR : LResultats)
    EXPECT_NE(etcAuthProxyNecessaire, LR.Etat) << LR.UrlTest;
}

// Two proxies ask for credentials; the user answers the first and cancels the second: the test
// runs once more, and then reports the second as still needing credentials.
TEST(SessionsClientsHttp, DeuxDemandesDAuthentification)
{
  auto Proxy = [] {
    auto P = std::make_unique<httptest::TServeurHttp>([](const httptest::TRequeteRecue&) { return httptest::Reponse(200, "via proxy"); });
    P->VerifierAuthProxy = [](const httptest::TRequeteRecue& R) { return R.Entete("proxy-authorization") == "Basic dXRpbDpzZWNyZXQ="; };
    return P;
  };
  std::unique_ptr<httptest::TServeurHttp> A = Proxy(), B = Proxy();
  std::string LAdresseA = "127.0.0.1:" + std::to_string(A->Port()), LAdresseB = "127.0.0.1:" + std::to_string(B->Port());
  std::string LUrlA = "http://127.0.0.1:" + std::to_string(PortFerme()) + "/a";
  std::string LUrlB = "http://localhost:" + std::to_string(PortFerme()) + "/b";
  TUrlsTest LUrls(LUrlA, {LUrlB});
  TDossierConfig D;
  std::string LPac = D.Fichier("p.pac",
                               "function FindProxyForURL(url, host) { return host == \"localhost\" ? \"PROXY " + LAdresseB +
                                 "\" : \"PROXY " + LAdresseA + "\"; }");
  IPtr<TEcranAuthTest> LEcran(Creer<TEcranAuthTest>());
  IPtr<TSessionsClientsHttp> LService(Creer<TSessionsClientsHttp>(D.Commun(), "Test/1.0", IPtr<IEcranAuthentificationProxy>(LEcran.get()),
                                                                  D.Racine() + "ia.bin", D.Racine() + "cle.bin"));
  LEcran->Reponses = {"util", ""};
  IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
  TypeTabResultatsTestsConfigClientsHttp LResultats = LService->TesterUrlConfig(LPac, LAttente);
  std::string LQuestion = "Demande d'authentification | Veuillez vous authentifier auprès du serveur proxy ";
  EXPECT_EQ((std::vector<std::string>{LQuestion + LAdresseA, LQuestion + LAdresseB, LQuestion + LAdresseB}), LEcran->Questions);
  TypeResultatTestConfigClientsHttp R;
  ASSERT_TRUE(TryGetResultatDeUrlTest(LResultats, LUrlA, R));
  EXPECT_EQ(etcSucces, R.Etat);
  EXPECT_EQ(LAdresseA, R.Proxy);
  ASSERT_TRUE(TryGetResultatDeUrlTest(LResultats, LUrlB, R));
  EXPECT_EQ(etcAuthProxyNecessaire, R.Etat);
  EXPECT_EQ(std::vector<std::string>{LAdresseA}, LService->GetTabProxiesAvecInfoAuth());
}
