// The look of the HTTP configuration's windows in a real window: the dialog with each proxy kind
// chosen, the results of a test with the four states and the search button, the proposals of the
// search, the box of the internet access check and the proxy login screen.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Machine/DialogueTestAccesInternet.h"
#include "AdminServeur/Machine/FicheConfigClientsHttp.h"
#include "AdminServeur/Serveurs/DlgVerificationMDP.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Securite/ConfigClientsHttpEssais.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/CommunProduits/Securite/ProxyConfigTests.h"

namespace
{
// The session object is built on the first call and shared by later ones, so settings made through
// one returned pointer are seen through the next in the same process.
IPtr<IConfigClientsHttp> Config()
{
  // The child process ends without freeing them.
  static proxytest::TDossierConfig LDossier;
  static TCacheImagesEssai LImages;
  // These four addresses are the ones Resultats lists in its rows; change both together.
  DefinirUrlTestIntegree("https://www.brevane.test/test");
  DefinirUrlsTestParDefaut({"http://www.exemple.test/", "https://mises-a-jour.brevane.test/", "http://intranet.lycee.test/"});
  // LDossier is declared first because the paths given here lie inside its folder.
  static IPtr<TSessionsClientsHttp> LConfig(
    Creer<TSessionsClientsHttp>(LDossier.Commun(), "Test/1.0", nullptr, LDossier.Racine() + "ia.bin", LDossier.Racine() + "cle.bin"));
  return IPtr<IConfigClientsHttp>(static_cast<IConfigClientsHttp*>(LConfig.get()));
}

// An empty AProxy stands for a request made without a proxy, as in the last two rows of Resultats.
TypeResultatTestConfigClientsHttp Resultat(const char* AUrl, TypeEtatTestConfigClientsHttp AEtat, const char* AInfo, const char* AProxy)
{
  TypeResultatTestConfigClientsHttp R;
  R.UrlTest = AUrl;
  R.Etat = AEtat;
  R.InfoCompl = AInfo;
  R.Proxy = AProxy;
  return R;
}

// The outcomes are written by hand and no request is sent from here, so the picture does not
// depend on the network.
HWND Resultats()
{
  auto* s = CreerFenetreResultats("Test de la configuration courante", true, true);
  // The content is not deleted here: cSelecDetruireContenu, passed to Executer, leaves that to the
  // window. cSelecResterSurPerteFocus keeps the list open if the focus goes elsewhere before the
  // capture.
  auto* c =
    new TContenuSelecResultat(Config(),
                              {Resultat("https://www.brevane.test/test", etcSucces, "Code HTTP 200 (OK)", "proxy.lycee.test:3128"),
                               Resultat("http://www.exemple.test/", etcAuthProxyNecessaire, "Code HTTP 407", "proxy.lycee.test:3128"),
                               Resultat("https://mises-a-jour.brevane.test/", etcErreurServeur, "Code HTTP 404 (Not Found)", ""),
                               Resultat("http://intranet.lycee.test/", etcErreurComm, "Délai dépassé", "")});
  (void)s->Executer(c, {cSelecAutodetruire, cSelecResterSurPerteFocus, cSelecDetruireContenu, cSelecAvecBoutonFermer},
                    OptionsListeResultats());
  // Placed after Executer, so that the fixed position is the last one given to the window.
  s->SetLeft(40);
  s->SetTop(40);
  return s->Handle();
}

// One proposal is made per kind, and each fills only the fields its kind uses: proxy and
// exceptions for gcpConfigVarne, the address for gcpUrlConfig, nothing more for gcpWpad.
HWND Propositions()
{
  TypePropositionModifConfigClientsHttp LPerso;
  LPerso.GenreConfigProxy = gcpConfigVarne;
  LPerso.ProxyHttpVarne = "proxy.lycee.test:3128";
  LPerso.TabExceptionsProxiesVarne = {"intranet.lycee.test", "*.local"};
  TypePropositionModifConfigClientsHttp LPac;
  LPac.GenreConfigProxy = gcpUrlConfig;
  LPac.UrlConfigProxies = "http://wpad.lycee.test/proxy.pac";
  TypePropositionModifConfigClientsHttp LWpad;
  LWpad.GenreConfigProxy = gcpWpad;
  auto* s = CreerFenetrePropositions();
  // The first entry is value-initialised, so its row shows what the default member values
  // describe.
  auto* c = new TContenuSelecProposition(Config(), {TypePropositionModifConfigClientsHttp{}, LPerso, LPac, LWpad});
  (void)s->Executer(c, {cSelecAutodetruire, cSelecResterSurPerteFocus, cSelecDetruireContenu}, {cSelecAdapterHauteurLignes});
  s->SetLeft(40);
  s->SetTop(40);
  return s->Handle();
}

HWND Dialogue(TypeGenreConfigProxyClientsHttp AGenre)
{
  // After the test folder, which puts the machine default back to no proxy.
  IPtr<IConfigClientsHttp> LConfig = Config();
  // Replaces the reading of the machine's proxy, which would otherwise make the picture depend on
  // the computer running the test. The text gives one proxy per protocol, and "<local>" exempts
  // local host names.
  DefinirLectureConfigProxyParDefaut([] {
    return TypeInfoProxyHttp{CAccesProxyNomme, "http=proxy.academie.test:8080;https=proxy.academie.test:8443", "<local>"};
  });
  LConfig->AjouterProxyConnu("proxy.lycee.test:3128");
  // The custom proxy and its exceptions are stored for every kind, while the configuration address
  // is filled for gcpUrlConfig alone. The kind itself is set last, once the values it relies on
  // are in place.
  LConfig->SetProxyHttpVarne("proxy.lycee.test:3128");
  LConfig->SetTabExceptionsProxiesVarne({"localhost", "<local>"});
  LConfig->SetUrlConfigProxies(AGenre == gcpUrlConfig ? "http://wpad.lycee.test/proxy.pac" : "");
  LConfig->SetGenreConfigProxy(AGenre);
  auto* f = Creer<TFicheConfigClientsHttp>(nullptr, LConfig, nullptr, false);
  f->SetLeft(40);
  f->SetTop(40);
  f->Show();
  return f->Handle();
}

TEST(CapturesConfigClientsHttpDeathTest, DialogueParKind)
{
  // Pairs each kind with its own reference picture; a new kind needs a new line here and a new
  // reference.
  struct
  {
    TypeGenreConfigProxyClientsHttp Genre;
    const char* Reference;
  } const CCas[] = {{gcpConfigSysteme, "Machine/ConfigHttpSysteme"},
                    {gcpConfigVarne, "Machine/ConfigHttpPersonnalisee"},
                    {gcpUrlConfig, "Machine/ConfigHttpAdresseConfig"},
                    {gcpWpad, "Machine/ConfigHttpWpad"}};
  for (const auto& K : CCas) {
    // The copy lets the lambda hold the value itself instead of a reference to the loop variable.
    const TypeGenreConfigProxyClientsHttp LGenre = K.Genre;
    // Drawing takes place in a child process, so the static configuration altered by Dialogue for
    // one kind does not carry over to the next.
    VN_COMPARER_CAPTURE(
      K.Reference, [LGenre]() -> HWND { return Dialogue(LGenre); }, (TToleranceCapture{24, 0.002}));
  }
}

// The window is moved after Show, so a position chosen while showing cannot replace the fixed one.
HWND ProblemeInternet()
{
  auto* LVue = CreerVueProblemeInternet(nullptr, TexteProblemeInternet("Console BREVANE", "adminserveur"));
  auto* LBoite = Creer<TVnInformationProblemeInternet>(Application, LVue);
  LBoite->Show();
  LBoite->SetLeft(40);
  LBoite->SetTop(40);
  return LBoite->Handle();
}

// As the sessions' login screen shows it.
HWND AuthentificationProxy()
{
  auto* f = Creer<TDlgVerificationMDP>(Application);
  f->SetCaption(SessionsClientsHttp_RS_AuthentificationNecessaire.Texte());
  f->PreparerAffichage(true, Format(SessionsClientsHttp_RS_AuthentificationNecessaire_S.Texte(), {"proxy.lycee.test:3128"}));
  f->PUserName()->SetText("eleve");
  // The user name is already filled in, so the initial field is the password, the one left to
  // type.
  f->AffecterEditInitial(f->EditMotDePasse());
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  // The password is entered after Show, as the last change, so nothing done while showing can
  // clear or replace it.
  f->EditMotDePasse()->SetText("secret");
  return f->Handle();
}

TEST(CapturesConfigClientsHttpDeathTest, ProblemeInternetEtAuthentification)
{
  VN_COMPARER_CAPTURE(
    "Machine/ProblemeAccesInternet", []() -> HWND { return ProblemeInternet(); }, (TToleranceCapture{24, 0.002}));
  VN_COMPARER_CAPTURE(
    "Machine/AuthentificationProxy", []() -> HWND { return AuthentificationProxy(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesConfigClientsHttpDeathTest, Resultats)
{
  VN_COMPARER_CAPTURE(
    "Machine/ResultatsTestConfigHttp", []() -> HWND { return Resultats(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesConfigClientsHttpDeathTest, Propositions)
{
  VN_COMPARER_CAPTURE(
    "Machine/PropositionsConfigHttp", []() -> HWND { return Propositions(); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
