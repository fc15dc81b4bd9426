// The internet access check and the console's HTTP sessions: which answers count as access, the
// problem box and its link, the second test after the dialog, the callback, a raising test; the
// configuration dialog opened by the sessions with the idle re-reading while it shows; the proxy
// login screen, asked once by a real authenticating proxy, the credentials kept enciphered in the
// user's file only.
#include "AdminServeur/Machine/DialogueTestAccesInternet.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "AdminServeur/Machine/FicheConfigClientsHttp.h"
#include "AdminServeur/Machine/SessionsClientsHttpAppGraphique.h"
#include "AdminServeur/Serveurs/DlgVerificationMDP.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Securite/ConfigClientsHttpEssais.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Securite/ProxyConfigTests.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"

namespace
{
using Textes = std::vector<std::string>;

// The https scheme matters: the cases pair this address with a plain http one to show that only an
// answer over https establishes access.
const char* CIntegree = "https://integree.test/";

// Sets just the address and the state; whatever else the result type holds keeps its default, so
// the cases depend on these two alone.
TypeResultatTestConfigClientsHttp Resultat(const std::string& AUrl, TypeEtatTestConfigClientsHttp AEtat)
{
  TypeResultatTestConfigClientsHttp R;
  R.UrlTest = AUrl;
  R.Etat = AEtat;
  return R;
}

// The console's sessions whose tests answer, in turn, what the case says; the dialog is played
// by the case too.
class TSessionsEssai : public TSessionsClientsHttpAppGraphique
{
  VN_CLASSE(TSessionsEssai, TSessionsClientsHttpAppGraphique)
public:
  using TSessionsClientsHttpAppGraphique::TSessionsClientsHttpAppGraphique;
  // Each call consumes the first entry of Tests, so the entries must be listed in call order. A
  // non-empty Erreur takes precedence and leaves Tests untouched. Once the script is exhausted the
  // result is an empty table, not a failure.
  TypeTabResultatsTestsConfigClientsHttp TesterConfig(const IPtr<IAttente>&) override
  {
    // Recorded before the possible throw, so a raising test still leaves its trace in Appels.
    Appels.emplace_back("Tester");
    if (!Erreur.empty())
      throw Exception(Erreur);
    if (Tests.empty())
      return {};
    // Copied before the erase, which would invalidate a reference to the front element.
    TypeTabResultatsTestsConfigClientsHttp R = Tests.front();
    Tests.erase(Tests.begin());
    return R;
  }
  // Opens nothing and returns at once; it keeps only the order of the call and whether a search
  // was asked for, which the cases compare as text.
  void ConfigurerClientsHttp(TWinControl*, const IPtr<IAttente>&, bool ARechercher) override
  {
    Appels.push_back(ARechercher ? "Configurer+recherche" : "Configurer");
  }
  std::vector<TypeTabResultatsTestsConfigClientsHttp> Tests;
  std::string Erreur;
  Textes Appels;
};

// Counts its calls, so that a case can tell a callback run twice from one run once, and one never
// run from both.
class TRappelEssai : public TObjetInterfacable, public IRappelAccesInternet
{
  VN_CLASSE(TRappelEssai, TObjetInterfacable, IRappelAccesInternet)
public:
  void SurAccesInternet() override { ++Appels; }
  int Appels = 0;
};

class AccesInternetTest : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    DefinirUrlTestIntegree(CIntegree);
    DefinirUrlsTestParDefaut({});
  }
  void TearDown() override
  {
    // Members are destroyed only after TearDown has run, so the sessions are released here, while
    // what the base fixture set up still stands.
    FSessions = nullptr;
    FichePrincipaleEssai::TearDown();
  }
  // Creates the sessions on first use and returns the same object until FSessions is reset. A
  // reference obtained earlier must not be kept across such a reset, since the fixture's pointer
  // may be the last one holding the object.
  TSessionsEssai& Sessions()
  {
    if (!FSessions)
      FSessions = IPtr<TSessionsEssai>(
        Creer<TSessionsEssai>(FDossier.Commun(), "Test/1.0", FDossier.Racine() + "ia.bin", FDossier.Racine() + "cle.bin"));
    return *FSessions;
  }
  // Runs the real check against the scripted sessions, so the outcome depends only on Tests,
  // Erreur and what the case does with the box.
  bool Verifier(bool ADireSucces, const IPtr<IRappelAccesInternet>& ARappel = nullptr)
  {
    return VerifierAccesInternet(IPtr<ISessionsClientsHttp>(static_cast<ISessionsClientsHttp*>(&Sessions())), nullptr, ADireSucces,
                                 ARappel);
  }

  proxytest::TDossierConfig FDossier;
  TCacheImagesEssai FCache;
  // Declared before FInscription, which is built from it: members are initialised in declaration
  // order and destroyed in reverse.
  IPtr<TMessagesSimplesEssai> FMessages = Creer<TMessagesSimplesEssai>();
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
  IPtr<TSessionsEssai> FSessions;
};

// Compares the two judgements on the same results. In the first row an HTTP error over https still
// proves access, while the communication error on the other address means something is left
// unanswered: true, then false. An empty table gives the opposite pair, since nothing answered but
// nothing failed either.
TEST(AccesInternet, AServerAnsweringOnASecureAddressIsAccessAndAfterTheDialogNothingMayBeLeftUnanswered)
{
  struct
  {
    const char* Nom;
    TypeTabResultatsTestsConfigClientsHttp Resultats;
    bool Etabli, Retabli;
  } const CCas[] = {
    {"built-in https with an HTTP error", {Resultat(CIntegree, etcErreurServeur), Resultat("http://a.test/", etcErreurComm)}, true, false},
    {"plain http only", {Resultat(CIntegree, etcErreurComm), Resultat("http://a.test/", etcSucces)}, false, false},
    {"upper-case scheme", {Resultat("HTTPS://B.TEST/", etcSucces)}, true, true},
    {"proxy credentials needed", {Resultat(CIntegree, etcAuthProxyNecessaire)}, false, false},
    {"all answered", {Resultat(CIntegree, etcSucces), Resultat("http://a.test/", etcErreurServeur)}, true, true},
    {"no result", {}, false, true},
  };
  for (const auto& K : CCas) {
    EXPECT_EQ(AccesInternetEtabli(K.Resultats), K.Etabli) << K.Nom;
    EXPECT_EQ(AccesInternetRetabli(K.Resultats), K.Retabli) << K.Nom;
  }
}

// Plays the whole path: a first test, the problem box if it fails, the configuration if the link
// is followed, then a second test judged more strictly. The last row shows the difference: LAuth
// has a successful https answer, which would pass the first judgement, yet the check answers false
// because one address still needs proxy credentials.
TEST_F(AccesInternetTest, TheCheckAnswersFromTheTestsTheBoxAndTheDialog)
{
  // The http success is deliberate: it must not be enough to avoid the box.
  const TypeTabResultatsTestsConfigClientsHttp LEchec{Resultat(CIntegree, etcErreurComm), Resultat("http://a.test/", etcSucces)};
  const TypeTabResultatsTestsConfigClientsHttp LTousRepondus{Resultat(CIntegree, etcSucces), Resultat("http://a.test/", etcErreurServeur)};
  const TypeTabResultatsTestsConfigClientsHttp LAuth{Resultat(CIntegree, etcSucces), Resultat("http://a.test/", etcAuthProxyNecessaire)};
  // What the case expects of the problem box: not shown, closed directly, or left through its
  // link.
  enum TypeBoite { Aucune, Fermee, Lien };
  struct
  {
    const char* Nom;
    // One inner table per expected test run, each holding one result per address; the rows that
    // follow the link therefore need two.
    std::vector<TypeTabResultatsTestsConfigClientsHttp> Tests;
    bool DireSucces;
    TypeBoite Boite;
    bool Attendu;
    Textes Appels;
    Textes Messages;
  } const CCas[] = {
    {"built-in https answered",
     {{Resultat(CIntegree, etcErreurServeur)}},
     true,
     Aucune,
     true,
     {"Tester"},
     {"3|AdminServeur parvient à accéder à internet."}},
    {"answered, silent", {{Resultat(CIntegree, etcSucces)}}, false, Aucune, true, {"Tester"}, {}},
    {"closed without the link", {LEchec}, true, Fermee, false, {"Tester"}, {}},
    {"link, then all answered", {LEchec, LTousRepondus}, false, Lien, true, {"Tester", "Configurer+recherche", "Tester"}, {}},
    {"link, still credentials needed", {LEchec, LAuth}, false, Lien, false, {"Tester", "Configurer+recherche", "Tester"}, {}},
  };
  for (const auto& K : CCas) {
    // Forces a new scripted object for each row, so neither recorded calls nor unused results pass
    // from one row to the next.
    FSessions = nullptr;
    Sessions().Tests = K.Tests;
    // The message recorder belongs to the fixture and outlives the row, so it has to be emptied by
    // hand.
    FMessages->Textes.clear();
    IPtr<TRappelEssai> LRappel(Creer<TRappelEssai>());
    bool LBoite = false;
    // Registered before the check starts, because a modal box holds the caller until something
    // closes it. Rows expecting no box register nothing.
    if (K.Boite != Aucune)
      PendantDialogueModal<TVnInformationProblemeInternet>([&](TVnInformationProblemeInternet* b) {
        // Proves that the handler really ran; without it, the expectations inside could be skipped
        // unnoticed.
        LBoite = true;
        // A link of another address neither closes nor marks it.
        b->SurLien("https://ailleurs.test/");
        EXPECT_FALSE(b->FermeeParLien());
        if (K.Boite == Lien)
          b->SurLien("ConfHtml");
        else
          b->Close();
      });
    EXPECT_EQ(Verifier(K.DireSucces, IPtr<IRappelAccesInternet>(LRappel.get())), K.Attendu) << K.Nom;
    EXPECT_EQ(LBoite, K.Boite != Aucune) << K.Nom;
    EXPECT_EQ(Sessions().Appels, K.Appels) << K.Nom;
    // The callback follows the final answer, not the success message: it is also expected in the
    // silent row and after a successful second test.
    EXPECT_EQ(LRappel->Appels, K.Attendu ? 1 : 0) << K.Nom;
    // The identity of the test program is not registered: the executable's name stands for it.
    Textes LMessages;
    // Taken by value because replace changes the string. The 12 is the length of "AdminServeur",
    // and each expected message must contain that name: otherwise find returns npos and replace
    // throws.
    for (std::string m : K.Messages)
      LMessages.push_back(m.replace(m.find("AdminServeur"), 12, NomApplicationMessages()));
    EXPECT_EQ(FMessages->Textes, LMessages) << K.Nom;
  }
}

// The exception must not leave the check: it becomes one displayed message and a false answer.
// Success messages are requested here, yet none may appear, and the callback stays uncalled.
TEST_F(AccesInternetTest, ARaisingTestShowsItsMessageAndAnswersFalse)
{
  Sessions().Erreur = "Le fil de configuration HTTP est arrêté.";
  IPtr<TRappelEssai> LRappel(Creer<TRappelEssai>());
  EXPECT_FALSE(Verifier(true, IPtr<IRappelAccesInternet>(LRappel.get())));
  EXPECT_EQ(FMessages->Textes, Textes{"0|Le fil de configuration HTTP est arrêté."});
  EXPECT_EQ(LRappel->Appels, 0);
}

TEST_F(AccesInternetTest, TheBoxHoldsTheTextWithTheNamesAndTheConfigurationLink)
{
  // The angle brackets in the name check that it is escaped before entering the HTML; unescaped,
  // it would be taken for a tag and vanish from the display.
  const std::string T = TexteProblemeInternet("Console <Brevane>", "adminserveur");
  EXPECT_NE(T.find("<b>Console &lt;Brevane&gt; ne parvient pas à accéder à internet.</b>"), std::string::npos);
  EXPECT_NE(T.find("<a href=\"ConfHtml\">Configuration &gt; Configuration HTTP...</a>"), std::string::npos);
  EXPECT_NE(T.find("le processus adminserveur à utiliser les ports http (80) et https (443)"), std::string::npos);
  // The view is created with a null first argument, and TObjetPossede holds it for the length of
  // the test.
  TObjetPossede<TVnHTMLViewer> LVue(CreerVueProblemeInternet(nullptr, T));
  EXPECT_EQ(LVue->GetWidth(), 550);
  EXPECT_EQ(LVue->GetHeight(), 400);
}

// Uses the real sessions class, not the scripted one, with a second instance acting as another
// thread's.
TEST_F(AccesInternetTest, TheSessionsShowTheDialogAndReReadTheConfigurationAtIdleMeanwhile)
{
  IPtr<TSessionsClientsHttpAppGraphique> LSessions(
    Creer<TSessionsClientsHttpAppGraphique>(FDossier.Commun(), "Test/1.0", FDossier.Racine() + "ia.bin", FDossier.Racine() + "cle.bin"));
  IPtr<ISessionsClientsHttp> LAutre = LSessions->CreerPourAutreThread();
  IPtr<IConfigClientsHttp> LConfigAutre;
  ASSERT_TRUE(Supports<IConfigClientsHttp>(LAutre, LConfigAutre));
  // The other thread's instance writes from an up-to-date copy, as its sessions do before a request.
  const auto Modifier = [&](const std::string& AProxy) {
    // Joined immediately, so the write is complete before Modifier returns and the captured
    // references stay valid for the thread's whole life.
    std::thread([&] {
      LConfigAutre->VerifierChangementConfig(false);
      LConfigAutre->SetProxyHttpVarne(AProxy);
    }).join();
  };
  bool LVu = false;
  PendantDialogueModal<TFicheConfigClientsHttp>([&](TFicheConfigClientsHttp* f) {
    LVu = true;
    EXPECT_EQ(f->GetCaption(), "Configuration HTTP");
    // Another instance's change reaches the dialog through the idle step.
    Modifier("autre.test:3128");
    (void)TServicesApplication::Invoquer(dsiIdle);
    // The field shows the value written by the other instance without any action on the dialog
    // itself.
    EXPECT_EQ(f->edProxyHttpVarne->GetText(), "autre.test:3128");
    f->btnFermer->Click();
  });
  // Returns only once the handler above has clicked the close button.
  LSessions->ConfigurerClientsHttp(FFiche, nullptr, false);
  EXPECT_TRUE(LVu);
  // The idle step no longer reads it once the dialog closed.
  Modifier("encore.test:3128");
  (void)TServicesApplication::Invoquer(dsiIdle);
  // The other instance has since written "encore.test:3128"; still reading the earlier value shows
  // that the idle re-reading ended with the dialog.
  EXPECT_EQ(LSessions->GetProxyHttpVarne(), "autre.test:3128");
}

TEST_F(AccesInternetTest, TheLoginScreenFillsTheRecordTrimmedOnlyWhenConfirmed)
{
  // The same input is typed both times and only the button differs, so the record's content can
  // depend on nothing but the confirmation.
  for (bool LConfirme : {true, false}) {
    PendantDialogueModal<TDlgVerificationMDP>([&](TDlgVerificationMDP* d) {
      EXPECT_EQ(d->GetCaption(), "Demande d'authentification");
      EXPECT_EQ(d->LabelExplication()->GetCaption(), "Veuillez vous authentifier auprès du serveur proxy p.test:3128");
      // The surrounding spaces are there to be removed: " marie " must come back as "marie", and
      // the password is trimmed the same way.
      d->PUserName()->SetText(" marie ");
      d->EditMotDePasse()->SetText(" secret ");
      (LConfirme ? d->BtnOK() : d->BtnCancel())->Click();
    });
    IPtr<TEcranAuthentificationProxyGraphique> LEcran(Creer<TEcranAuthentificationProxyGraphique>());
    TypeInfoAuthHttp LInfo;
    EXPECT_EQ(
      LEcran->DemanderIdentifiants("Demande d'authentification", "Veuillez vous authentifier auprès du serveur proxy p.test:3128", LInfo),
      LConfirme);
    if (LConfirme) {
      EXPECT_EQ(LInfo.Identifiant.ValeurEnClair(), "marie");
      EXPECT_EQ(LInfo.MotDePasse.ValeurEnClair(), "secret");
    } else
      EXPECT_TRUE(LInfo.EstVide());
  }
}

// Binary mode keeps the bytes unchanged for the searches. A file that cannot be opened yields an
// empty string rather than an error, so a caller looking for the absence of a text must first make
// sure something was read.
std::string Lire(const std::string& AChemin)
{
  std::ifstream LFichier(AChemin, std::ios::binary);
  std::stringstream LLu;
  LLu << LFichier.rdbuf();
  return LLu.str();
}

TEST_F(AccesInternetTest, AnAuthenticatingProxyAsksOnceAndTheCredentialsStayEncipheredInTheUsersFile)
{
  // The closed port is also the target of the requests below: nothing listens there, so a "200"
  // can come only from the proxy.
  proxytest::TUrlsTest LUrls("http://127.0.0.1:" + std::to_string(proxytest::PortFerme()) + "/", {});
  IPtr<TSessionsClientsHttpAppGraphique> LSessions(
    Creer<TSessionsClientsHttpAppGraphique>(FDossier.Commun(), "Test/1.0", FDossier.Racine() + "ia.bin", FDossier.Racine() + "cle.bin"));
  httptest::TServeurHttp LProxy([](const httptest::TRequeteRecue&) { return httptest::Reponse(200, "via proxy"); });
  // "util:motdepasse-proxy"
  LProxy.VerifierAuthProxy = [](const httptest::TRequeteRecue& R) {
    return R.Entete("proxy-authorization") == "Basic dXRpbDptb3RkZXBhc3NlLXByb3h5";
  };
  const std::string LAdresseProxy = "127.0.0.1:" + std::to_string(LProxy.Port());
  LSessions->SetProxyHttpVarne(LAdresseProxy);
  LSessions->SetGenreConfigProxy(gcpConfigVarne);
  IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
  // Builds a new client and request on each call, so the second call cannot rely on anything kept
  // by the first client object; the credentials have to come from the sessions.
  auto Requete = [&] {
    IPtr<TClientHttp> LClient(Creer<TClientHttp>(LSessions->GetSessionSelonConfig(), "127.0.0.1", proxytest::PortFerme()));
    IPtr<TRequeteHttp> R(Creer<TRequeteHttp>(LClient, LAttente, "GET", "/", false, false, "HTTP/1.1"));
    R->Executer({}, "", true, 0, nullptr);
    return R->StatutReponse();
  };
  int LQuestions = 0;
  PendantDialogueModal<TDlgVerificationMDP>([&](TDlgVerificationMDP* d) {
    ++LQuestions;
    d->PUserName()->SetText("util");
    d->EditMotDePasse()->SetText("motdepasse-proxy");
    d->BtnOK()->Click();
  });
  EXPECT_EQ(Requete(), "200");
  EXPECT_EQ(Requete(), "200");
  // Two successful requests for one question: the second reused the credentials entered for the
  // first.
  EXPECT_EQ(LQuestions, 1);
  EXPECT_EQ(LSessions->GetTabProxiesAvecInfoAuth(), Textes{LAdresseProxy});
  // The configuration thread writes its files before it ends.
  LSessions = nullptr;
  const std::string LFichierUtilisateur = Lire(FDossier.Racine() + "ia.bin");
  // Without this, a missing or empty file would satisfy the two absence checks that follow.
  EXPECT_FALSE(LFichierUtilisateur.empty());
  EXPECT_EQ(LFichierUtilisateur.find("motdepasse-proxy"), std::string::npos);
  EXPECT_EQ(LFichierUtilisateur.find("util"), std::string::npos);
  // Nothing of them in the folder shared by the machine's programs.
  for (const std::string& LNom : ListerFichiers(FDossier.Commun(), "*", true)) {
    // The listed names are relative to the shared folder, hence the prefix.
    const std::string LContenu = Lire(FDossier.Commun() + LNom);
    EXPECT_EQ(LContenu.find("motdepasse-proxy"), std::string::npos) << LNom;
    EXPECT_EQ(LContenu.find("util"), std::string::npos) << LNom;
  }
}
}  // namespace
