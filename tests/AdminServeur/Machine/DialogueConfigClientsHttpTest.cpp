// The "Configuration HTTP" dialog over a real configuration in a test folder: drawing for each
// kind, the choosers' lines and entries, the old-TLS box, the credentials list, the redraw when
// another thread's instance changes the configuration, and the search posted when shown.
#include <thread>

#include "AdminServeur/Machine/FicheConfigClientsHttp.h"

#include "AdminServeur/Machine/ConfigAdminWindows.h"
#include "AdminServeur/Machine/ConfigAdminWindowsEssais.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Securite/ConfigClientsHttpEssais.h"
#include "tests/Commun/AdministrateurEssai.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Securite/ProxyConfigTests.h"

namespace
{
using Textes = std::vector<std::string>;

// The search answers what the case says; the rest is the real configuration's.
class TConfigEssai : public TSessionsClientsHttp
{
  VN_CLASSE(TConfigEssai, TSessionsClientsHttp)
public:
  using TSessionsClientsHttp::TSessionsClientsHttp;
  // An empty list stands for a search that found nothing better; the counter tells whether the
  // dialog searched at all.
  TypeTabPropositionsModifConfigClientsHttp RechercherAutresConfigs(const IPtr<IAttente>&) override
  {
    ++Recherches;
    return {};
  }
  TypeTabResultatsTestsConfigClientsHttp TesterConfig(const IPtr<IAttente>&) override
  {
    // The three test methods log a kind and a target in the same list, so a case can tell which of
    // them was called and with what.
    Essais.emplace_back("config");
    TypeResultatTestConfigClientsHttp R;
    // One successful result gives the results screen a line to show; the two other methods answer
    // with none.
    R.UrlTest = "https://integree.test/";
    R.Etat = etcSucces;
    return {R};
  }
  TypeTabResultatsTestsConfigClientsHttp TesterProxy(const std::string& AProxy, const IPtr<IAttente>&) override
  {
    Essais.push_back("proxy " + AProxy);
    return {};
  }
  TypeTabResultatsTestsConfigClientsHttp TesterUrlConfig(const std::string& AUrl, const IPtr<IAttente>&) override
  {
    Essais.push_back("pac " + AUrl);
    return {};
  }
  int32_t Recherches = 0;
  Textes Essais;
};

TypeInfoAuthHttp InfoAuth()
{
  TypeInfoAuthHttp I;
  I.Schema = 1;
  I.Identifiant.AffecterValeur("eleve");
  I.MotDePasse.AffecterValeur("secret");
  return I;
}

// Fixture over a real configuration kept in a test folder. The test addresses and the system's
// proxy settings are replaced before anything opens, so the results do not depend on the machine.
// A test calls Ouvrir before it uses F() or Config().
class DialogueConfigClientsHttpTest : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    DefinirUrlTestIntegree("https://integree.test/");
    DefinirUrlsTestParDefaut({});
    // The HTTP and HTTPS proxies have different ports so that fields taken one for the other would
    // show. The dialog splits this text by scheme, sys:8080 for one edit and sys:8443 for the
    // other.
    DefinirLectureConfigProxyParDefaut([] {
      return TypeInfoProxyHttp{CAccesProxyNomme, "http=sys:8080;https=sys:8443", "<local>;intranet"};
    });
    // This switch holds for the whole process and one test changes it, so its value is kept here
    // and put back in TearDown.
    FTlsSysteme = RestrictionsApiWindows().UtiliserVersionsTLSDuSysteme;
  }
  void TearDown() override
  {
    // The dialog goes before the configuration that it displays and whose changes it is told
    // about.
    FFicheHttp.reset();
    FConfig = nullptr;
    RestrictionsApiWindows().UtiliserVersionsTLSDuSysteme = FTlsSysteme;
    FichePrincipaleEssai::TearDown();
  }
  void Ouvrir(bool ARechercher = false)
  {
    // A configuration that exists is kept when the dialog is opened again. A test that wants a new
    // one sets FConfig to null first.
    if (!FConfig)
      FConfig = IPtr<TConfigEssai>(
        Creer<TConfigEssai>(FDossier.Commun(), "Test/1.0", nullptr, FDossier.Racine() + "ia.bin", FDossier.Racine() + "cle.bin"));
    FFicheHttp.reset(Creer<TFicheConfigClientsHttp>(FFiche, Config(), nullptr, ARechercher));
  }
  // The same object as FConfig, seen through the interface that the dialog takes; FConfig itself
  // gives access to Recherches and Essais.
  IPtr<IConfigClientsHttp> Config() { return IPtr<IConfigClientsHttp>(static_cast<IConfigClientsHttp*>(FConfig.get())); }
  // Dereferences without a check, so it may be called only between Ouvrir and the reset of
  // FFicheHttp.
  TFicheConfigClientsHttp& F() { return *FFicheHttp; }

  proxytest::TDossierConfig FDossier;
  TCacheImagesEssai FCache;
  IPtr<TMessagesSimplesEssai> FMessages = Creer<TMessagesSimplesEssai>();
  // Has to stay below FMessages, because members are built in the order of their declaration and
  // this one takes FMessages as its argument.
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
  IPtr<TConfigEssai> FConfig;
  TObjetPossede<TFicheConfigClientsHttp> FFicheHttp;
  bool FTlsSysteme = false;
};

TEST_F(DialogueConfigClientsHttpTest, EachKindSelectsItsRadioAndEnablesOnlyItsChoosers)
{
  struct
  {
    TypeGenreConfigProxyClientsHttp Genre;
    // Varne is the expected state of the three buttons for proxies and exceptions, Url that of the
    // button for the automatic-configuration address.
    bool Varne, Url;
  } const CCas[] = {{gcpConfigSysteme, false, false}, {gcpConfigVarne, true, false}, {gcpUrlConfig, false, true}, {gcpWpad, false, false}};
  Ouvrir();
  EXPECT_EQ(F().GetCaption(), "Configuration HTTP");
  // The system's settings, read when the dialog opened, in read-only edits.
  EXPECT_EQ(F().edProxyHttpSysteme->GetText(), "sys:8080");
  EXPECT_EQ(F().edProxyHttpsSysteme->GetText(), "sys:8443");
  // Stored with a semicolon between the servers, shown with a comma and a space.
  EXPECT_EQ(F().edTabExceptionsProxiesSysteme->GetText(), "<local>, intranet");
  EXPECT_EQ(F().lbTabExceptionsProxiesSysteme->GetCaption(), "Serveurs en accès direct :");
  for (const auto& K : CCas) {
    F().rbWpad->SetChecked(K.Genre == gcpWpad);
    // No click is made: changing the kind in the configuration must be enough for the dialog to
    // redraw itself.
    Config()->SetGenreConfigProxy(K.Genre);
    EXPECT_EQ(F().rbConfigSysteme->GetChecked(), K.Genre == gcpConfigSysteme) << K.Genre;
    EXPECT_EQ(F().rbConfigVarne->GetChecked(), K.Genre == gcpConfigVarne) << K.Genre;
    EXPECT_EQ(F().rbUrlConfigProxies->GetChecked(), K.Genre == gcpUrlConfig) << K.Genre;
    EXPECT_EQ(F().rbWpad->GetChecked(), K.Genre == gcpWpad) << K.Genre;
    for (TVnButton* b : {F().btnProxyHttpVarne, F().btnProxyHttpsVarne, F().btnTabExceptionsProxiesVarne})
      EXPECT_EQ(b->GetEnabled(), K.Varne) << K.Genre;
    EXPECT_EQ(F().btnUrlConfigProxies->GetEnabled(), K.Url) << K.Genre;
    // The background follows the read-only state: this edit looks editable for gcpConfigVarne
    // alone, while the system's edit keeps the read-only colour for every kind.
    EXPECT_EQ(F().edProxyHttpVarne->GetColor(), CouleurFondSaisie(!K.Varne)) << K.Genre;
    EXPECT_EQ(F().edProxyHttpSysteme->GetColor(), CouleurFondSaisie(true)) << K.Genre;
  }
  // A click on a radio button is a change of the configuration.
  F().rbConfigVarne->SetChecked(true);
  // The loop ended on gcpWpad, so finding gcpConfigVarne afterwards shows a real change and not a
  // leftover.
  F().rbConfigVarneClick(nullptr);
  EXPECT_EQ(Config()->GetGenreConfigProxy(), gcpConfigVarne);
}

TEST_F(DialogueConfigClientsHttpTest, TheChoosersDoNothingUnlessTheirKindIsChosen)
{
  Ouvrir();
  Config()->SetGenreConfigProxy(gcpConfigSysteme);
  // No chooser opens: a dialog would fail the test's modal loop.
  F().btnProxyHttpVarneClick(nullptr);
  // Calling the handlers directly goes past the disabled buttons, so each handler has to check the
  // kind by itself.
  F().btnProxyHttpsVarneClick(nullptr);
  F().btnTabExceptionsProxiesVarneClick(nullptr);
  F().btnUrlConfigProxiesClick(nullptr);
  Config()->SetGenreConfigProxy(gcpConfigVarne);
  // Set inside the lambda; without it, a chooser that did not open would go unnoticed, as the
  // expectation in the lambda would simply not run.
  bool LOuvert = false;
  PendantDialogueModal<TVnSelec>([&](TVnSelec* s) {
    LOuvert = true;
    EXPECT_EQ(s->GetCaption(), "Serveurs proxy");
    // The lambda runs while the chooser is modal and has to close it, by its button or by a modal
    // result, or the handler below would not return.
    s->BoutonFermer() ? s->BoutonFermer()->Click() : s->SetModalResult(mrCancel);
  });
  F().btnProxyHttpVarneClick(nullptr);
  EXPECT_TRUE(LOuvert);
}

TEST_F(DialogueConfigClientsHttpTest, TheNoProxyLineClearsTheProxyAndTheEditShowsItsPlaceholder)
{
  Ouvrir();
  Config()->SetGenreConfigProxy(gcpConfigVarne);
  Config()->AjouterProxyConnu("proxy.lycee.test:3128");
  Config()->SetProxyHttpVarne("PROXY.lycee.test:3128");
  // The second argument picks the proxy that the chooser sets: false for HTTP, true for HTTPS.
  TContenuSelecProxy C(Config(), false);
  TypeLignesSelec LChoisies, d;
  int32_t n = 0;
  (void)C.ChargerLignes(nullptr, LChoisies, d, n, false);
  // The system's proxies are known too.
  ASSERT_EQ(C.Lignes(), (Textes{"", "proxy.lycee.test:3128", "sys:8080", "sys:8443"}));
  EXPECT_EQ(C.GetTexteCellule(nullptr, 0, 0), "(pas de serveur proxy)");
  ASSERT_EQ(LChoisies.Length(), 1);
  EXPECT_EQ(LChoisies[0], 1);  // the current proxy, without regard to case
  EXPECT_EQ(F().edProxyHttpVarne->GetText(), "PROXY.lycee.test:3128");
  // Row 0 stands for the empty text, so validating it clears the proxy. The edit is then really
  // empty, and the wording comes from its placeholder.
  ASSERT_TRUE(C.Valider(nullptr, {0}, {}));
  EXPECT_EQ(Config()->GetProxyHttpVarne(), "");
  EXPECT_EQ(F().edProxyHttpVarne->GetText(), "");
  EXPECT_EQ(F().edProxyHttpVarne->GetTexteIndicatif(), "(pas de serveur proxy)");
  EXPECT_EQ(F().edTabExceptionsProxiesVarne->GetTexteIndicatif(), "(aucun serveur)");
  EXPECT_EQ(F().edUrlConfigProxies->GetTexteIndicatif(), "(adresse à définir)");
  // The HTTPS chooser sets the HTTPS proxy only.
  TContenuSelecProxy S(Config(), true);
  (void)S.ChargerLignes(nullptr, LChoisies, d, n, false);
  // Row 1 is still proxy.lycee.test:3128: clearing the HTTP proxy did not remove it from the known
  // ones.
  ASSERT_TRUE(S.Valider(nullptr, {1}, {}));
  EXPECT_EQ(Config()->GetProxyHttpsVarne(), "proxy.lycee.test:3128");
  EXPECT_EQ(Config()->GetProxyHttpVarne(), "");
}

TEST_F(DialogueConfigClientsHttpTest, EntriesAreTrimmedCheckedAddedOrRenamedAndBecomeTheChoice)
{
  Ouvrir();
  struct
  {
    const char* Nom;
    int Chooser;  // 0 proxy, 1 direct-access servers, 2 automatic-configuration address
    // -1 adds an entry, any other number renames that row. Row 1 is the first one after the line
    // without proxy.
    int32_t Ligne;
    const char* Saisie;
    // The answer expected from AppliquerSaisie, false when the entry is blank or refused.
    bool Change;
    // The known entries after the call, in sorted order, with those of the system and the built-in
    // ones included.
    Textes Connus;
    Textes Choix;
    const char* Message;
  } const CCas[] = {
    {"blank proxy", 0, -1, "  ", false, {"sys:8080", "sys:8443"}, {""}, nullptr},
    {"new proxy", 0, -1, " p.test:3128 ", true, {"p.test:3128", "sys:8080", "sys:8443"}, {"p.test:3128"}, nullptr},
    {"renamed proxy", 0, 1, "q.test:8080", true, {"q.test:8080", "sys:8080", "sys:8443"}, {"q.test:8080"}, nullptr},
    {"pac abc", 2, -1, "abc", false, {}, {""}, "\"abc\" n'est pas une adresse bien formée."},
    {"pac", 2, -1, "http://wpad.test/proxy.pac", true, {"http://wpad.test/proxy.pac"}, {"http://wpad.test/proxy.pac"}, nullptr},
    {"exception",
     1,
     -1,
     "*.lycee.test",
     true,
     {"*.lycee.test", "127.0.0.1", "<local>", "intranet", "localhost"},
     {"*.lycee.test"},
     nullptr},
  };
  for (const auto& K : CCas) {
    FMessages->Textes.clear();
    // The cases share one configuration, so the entries of the previous case are removed. The
    // system's proxies resist this deletion, which is why sys:8080 and sys:8443 stay in the
    // expected lists.
    Config()->SupprimerTabProxiesConnus(Config()->GetTabProxiesConnus());
    Config()->SupprimerTabUrlConfigProxiesConnues(Config()->GetTabUrlConfigProxiesConnues());
    Config()->SupprimerTabExceptionsProxiesConnues({"*.lycee.test"});
    // A rename needs an existing row: p.test:3128 is added before the lines are loaded, takes row
    // 1, and is gone from the known proxies once renamed to q.test:8080.
    if (K.Ligne >= 0)
      Config()->AjouterProxyConnu("p.test:3128");
    std::unique_ptr<TContenuSelecConnus> C;
    if (K.Chooser == 0)
      C = std::make_unique<TContenuSelecProxy>(Config(), false);
    else if (K.Chooser == 1)
      C = std::make_unique<TContenuSelecException>(Config());
    else
      C = std::make_unique<TContenuSelecUrlConfig>(Config());
    // The lines have to be loaded before AppliquerSaisie, because K.Ligne is a position among
    // them.
    TypeLignesSelec c, d;
    int32_t n = 0;
    (void)C->ChargerLignes(nullptr, c, d, n, false);
    // Two refusals differ: the blank entry is trimmed to nothing and dropped in silence, while
    // "abc" is refused as an address with a message.
    EXPECT_EQ(C->AppliquerSaisie(K.Ligne, K.Saisie), K.Change) << K.Nom;
    Textes LConnus = K.Chooser == 0 ? Config()->GetTabProxiesConnus()
      : K.Chooser == 1              ? Config()->GetTabExceptionsProxiesConnues()
                                    : Config()->GetTabUrlConfigProxiesConnues();
    // Sorted here so that the comparison does not depend on the order in which the configuration
    // returns them.
    std::sort(LConnus.begin(), LConnus.end());
    EXPECT_EQ(LConnus, K.Connus) << K.Nom;
    // Choosers 0 and 2 hold a single choice, which is the empty text when nothing is set, as after
    // the blank proxy or the refused "abc".
    EXPECT_EQ(C->Choix(), K.Choix.size() == 1 && K.Choix[0].empty() && K.Chooser == 1 ? Textes{} : K.Choix) << K.Nom;
    // The recorder keeps each message as a number, a bar and the text, hence the prefix.
    EXPECT_EQ(FMessages->Textes, K.Message ? Textes{"0|" + std::string(K.Message)} : Textes{}) << K.Nom;
  }
}

TEST_F(DialogueConfigClientsHttpTest, LockedEntriesAndTheNoProxyLineAreNeitherEditedNorDeleted)
{
  Ouvrir();
  Config()->AjouterProxyConnu("p.test:3128");
  TContenuSelecProxy P(Config(), false);
  TContenuSelecException E(Config());
  TypeLignesSelec c, d;
  int32_t n = 0;
  (void)P.ChargerLignes(nullptr, c, d, n, false);
  (void)E.ChargerLignes(nullptr, c, d, n, false);
  // The system's proxies and exceptions are known and locked.
  ASSERT_EQ(P.Lignes(), (Textes{"", "p.test:3128", "sys:8080", "sys:8443"}));
  // Row 0 is the line without proxy, row 1 the entry added above and row 2 a proxy of the system:
  // of the three, the middle one alone may be changed.
  EXPECT_TRUE(P.EstCelluleVerrouillee(nullptr, 0, 0));
  EXPECT_FALSE(P.EstCelluleVerrouillee(nullptr, 0, 1));
  EXPECT_TRUE(P.EstCelluleVerrouillee(nullptr, 0, 2));
  const std::vector<std::string>& LExceptions = E.Lignes();
  // The place of "intranet" depends on the other known exceptions, so it is looked up, and its
  // absence stops the test before the position is computed.
  const auto LLocal = std::find(LExceptions.begin(), LExceptions.end(), "intranet");
  ASSERT_NE(LLocal, LExceptions.end());
  EXPECT_TRUE(E.EstCelluleVerrouillee(nullptr, 0, static_cast<int32_t>(LLocal - LExceptions.begin())));
  TListeSelec* L = TListeSelec::CreateIntegree(FFiche, nullptr);
  ASSERT_TRUE(L->SetContenu(&P, {cSelecAvecLigneNouveau, cSelecAvecMultiSelection, cSelecSupprSansInfoFantome}));
  std::string LMessage;
  // One locked row is enough to refuse the whole deletion: {0, 1} holds the line without proxy and
  // {1, 2} a proxy of the system, while {1} alone passes.
  EXPECT_FALSE(P.AutoriserSuppression(L, {0, 1}, LMessage));
  EXPECT_FALSE(P.AutoriserSuppression(L, {1, 2}, LMessage));
  EXPECT_TRUE(P.AutoriserSuppression(L, {1}, LMessage));
  P.SupprimerLignes(L, {1});
  EXPECT_EQ(Config()->GetTabProxiesConnus(), (Textes{"sys:8080", "sys:8443"}));
}

TEST_F(DialogueConfigClientsHttpTest, TheTickedServersBecomeTheCustomExceptions)
{
  Ouvrir();
  Config()->AjouterExceptionProxiesConnue("intranet.lycee.test");
  // In capitals on purpose: the known entry "localhost" must still come back ticked.
  Config()->SetTabExceptionsProxiesVarne({"LOCALHOST"});
  TContenuSelecException E(Config());
  TypeLignesSelec LCochees, d;
  int32_t n = 0;
  (void)E.ChargerLignes(nullptr, LCochees, d, n, false);
  ASSERT_EQ(E.Textes(LCochees), (Textes{"localhost"}));
  // The new entry is ticked as well as added, so the next load returns two ticks, "localhost" and
  // "*.local".
  ASSERT_TRUE(E.AppliquerSaisie(-1, "*.local"));
  (void)E.ChargerLignes(nullptr, LCochees, d, n, false);
  EXPECT_EQ(E.Textes(LCochees).size(), 2u);
  std::vector<int32_t> LDeux;
  // Rows are searched again in the reloaded list, since the added entry may have moved the others.
  for (size_t i = 0; i < E.Lignes().size(); ++i)
    if (E.Lignes()[i] == "intranet.lycee.test" || E.Lignes()[i] == "*.local")
      LDeux.push_back(static_cast<int32_t>(i));
  // The ticked rows replace the former exceptions and are not added to them: "localhost", left out
  // here, is missing from the result.
  ASSERT_TRUE(E.Valider(nullptr, TypeLignesSelec(LDeux), {}));
  Textes LExceptions = Config()->GetTabExceptionsProxiesVarne();
  std::sort(LExceptions.begin(), LExceptions.end());
  EXPECT_EQ(LExceptions, (Textes{"*.local", "intranet.lycee.test"}));
  EXPECT_NE(F().edTabExceptionsProxiesVarne->GetText().find("intranet.lycee.test"), std::string::npos);
}

TEST_F(DialogueConfigClientsHttpTest, TheChoosersTestTheirLineAndShowTheResultsWithoutTheSearch)
{
  Ouvrir();
  struct
  {
    bool Pac;
    const char* Entree;
    const char* Titre;
    const char* Essai;
  } const CCas[] = {
    {false, "p.test:3128", "Test du serveur proxy p.test:3128", "proxy p.test:3128"},
    {false, "", "Test sans passer par un serveur proxy", "proxy "},
    {true, "http://wpad.test/p.pac", "Test de l'adresse de configuration automatique http://wpad.test/p.pac", "pac http://wpad.test/p.pac"},
  };
  for (const auto& K : CCas) {
    FConfig->Essais.clear();
    // Starts at true so that the check after the dialog also fails if the lambda did not run.
    bool LRecherche = true;
    PendantDialogueModal<TVnSelecAvecMeilleureConfiguration>([&](TVnSelecAvecMeilleureConfiguration* f) {
      EXPECT_EQ(f->GetCaption(), K.Titre);
      // A missing button and a hidden one both count as no search offered.
      LRecherche = f->BoutonCustom() && f->BoutonCustom()->GetVisible();
      f->BoutonFermer()->Click();
    });
    if (K.Pac)
      TesterUrlConfigConnue(Config(), nullptr, K.Entree);
    else
      TesterProxyConnu(Config(), nullptr, K.Entree);
    EXPECT_FALSE(LRecherche) << K.Titre;
    // With an empty proxy the log holds "proxy " and its trailing space: direct access is tested
    // through TesterProxy with an empty text, not through TesterConfig.
    EXPECT_EQ(FConfig->Essais, Textes{K.Essai}) << K.Titre;
  }
}

TEST_F(DialogueConfigClientsHttpTest, TheTestButtonTestsTheCurrentConfigurationAndShowsItsResults)
{
  Ouvrir();
  std::string LTitre;
  // Registered before the click, because the click runs the modal loop and returns only once the
  // dialog is closed.
  PendantDialogueModal<TVnSelecAvecMeilleureConfiguration>([&](TVnSelecAvecMeilleureConfiguration* f) {
    LTitre = f->GetCaption();
    f->BoutonFermer()->Click();
  });
  F().btnTester->Click();
  EXPECT_EQ(LTitre, "Test de la configuration courante");
  EXPECT_EQ(FConfig->Essais, Textes{"config"});
  // Testing the current configuration must not start a search by itself.
  EXPECT_EQ(FConfig->Recherches, 0);
}

TEST_F(DialogueConfigClientsHttpTest, TheOldTlsBoxFollowsTheStoredFlagUnlessTheSystemChoosesTheVersions)
{
  for (bool LSysteme : {false, true}) {
    FFicheHttp.reset();
    FConfig = nullptr;
    // The switch is set before Ouvrir, so that the new configuration and the new dialog both start
    // with it.
    RestrictionsApiWindows().UtiliserVersionsTLSDuSysteme = LSysteme;
    Ouvrir();
    Config()->SetAnciennesVersionsTLS(true);
    EXPECT_EQ(F().cbAnciennesVersionsTLS->GetEnabled(), !LSysteme) << LSysteme;
    // When the system chooses the versions, the box is disabled and unticked even though the flag
    // was just set to true, so it does not always mirror the stored value.
    EXPECT_EQ(F().cbAnciennesVersionsTLS->GetChecked(), !LSysteme) << LSysteme;
  }
  RestrictionsApiWindows().UtiliserVersionsTLSDuSysteme = false;
  FFicheHttp.reset();
  FConfig = nullptr;
  Ouvrir();
  F().cbAnciennesVersionsTLS->SetChecked(true);
  // From the box to the configuration this time: the handler stores the state that the box was
  // given on the line before.
  F().cbAnciennesVersionsTLSClick(nullptr);
  EXPECT_TRUE(Config()->GetAnciennesVersionsTLS());
}

TEST_F(DialogueConfigClientsHttpTest, DeletingTwoCredentialsEmptiesTheListWhichThenSaysSo)
{
  Ouvrir();
  // The credentials are written through ThreadConfig, underneath the interface that the dialog
  // uses. The two calls after them bring the configuration and then the dialog up to date.
  FConfig->ThreadConfig().SetInfoAuthProxy("p1.test:3128", InfoAuth());
  FConfig->ThreadConfig().SetInfoAuthProxy("p2.test:3128", InfoAuth());
  Config()->VerifierChangementConfig(false);
  F().SurChangementConfig();
  TContenuSelecInfoAuth& C = F().ContenuInfoAuth();
  ASSERT_EQ(C.Proxies().size(), 2u);
  std::string LMessage;
  EXPECT_TRUE(C.AutoriserSuppression(F().lstProxiesAvecInfoAuth, {0, 1}, LMessage));
  // Both rows go in one call, so removing the first must not make position 1 point at something
  // else.
  C.SupprimerLignes(F().lstProxiesAvecInfoAuth, {0, 1});
  F().SurChangementConfig();
  EXPECT_TRUE(Config()->GetTabProxiesAvecInfoAuth().empty());
  EXPECT_TRUE(C.Proxies().empty());
  // The empty list still shows a row 0 that carries this sentence. It stands for no credentials,
  // so deleting it has to be refused.
  EXPECT_EQ(C.GetTexteCellule(nullptr, 0, 0), "Aucun authentifiant n'est enregistré pour l'instant");
  EXPECT_FALSE(C.AutoriserSuppression(F().lstProxiesAvecInfoAuth, {0}, LMessage));
  EXPECT_EQ(C.GetTitreColonne(nullptr, 0, {}), "Serveurs proxy avec authentifiants");
}

TEST_F(DialogueConfigClientsHttpTest, TheDialogRedrawsWhenAnotherThreadsInstanceChangesTheConfiguration)
{
  Ouvrir();
  // The other thread works on an instance of its own, and the lambda holds a copy of the pointer,
  // so the instance lives as long as the thread needs it.
  IPtr<ISessionsClientsHttp> LAutre = FConfig->CreerPourAutreThread();
  std::thread([LAutre] {
    IPtr<IConfigClientsHttp> LConfig;
    // A failed ASSERT leaves the lambda and not the test; the checks after the join still run.
    ASSERT_TRUE(Supports<IConfigClientsHttp>(LAutre, LConfig));
    LConfig->SetProxyHttpsVarne("autre.test:8080");
  }).join();
  // Counted once the thread has been joined, so the redraw measured below comes from the check
  // made in this thread.
  const int32_t LAvant = F().NombreDessins();
  // What the console's idle check does.
  Config()->VerifierChangementConfig(false);
  EXPECT_GT(F().NombreDessins(), LAvant);
  EXPECT_EQ(F().edProxyHttpsVarne->GetText(), "autre.test:8080");
  // Once freed, the dialog is no longer told.
  FFicheHttp.reset();
  // A dialog that was still registered would be called here after its destruction.
  Config()->SetProxyHttpsVarne("");
}

TEST_F(DialogueConfigClientsHttpTest, TheCopyToTheMachineDefaultAsksTheElevatedCopyWithThatRequestOnly)
{
  // The rights are set before Ouvrir, so that the dialog opens as it would for a user without
  // them.
  TAdministrateurEssai LUtilisateur(false);
  std::vector<std::vector<std::string>> LLancements;
  DefinirLanceurEleve([&](const std::string&, const std::vector<std::string>& AParametres, const IPtr<IAttente>&) {
    LLancements.push_back(AParametres);
    // Answering true means that the elevated copy took the request, so nothing has to run here.
    return true;
  });
  Ouvrir();
  // Not elevated: the button bears the shield.
  EXPECT_EQ(F().btnCopierConfigVarneVersConfigSysteme->GetImageIndex(), 0);
  F().btnCopierConfigVarneVersConfigSystemeClick(nullptr);
  // Withdrawn as soon as the click is over, because the lambda refers to a local variable of this
  // test.
  DefinirLanceurEleve(nullptr);
  ASSERT_EQ(LLancements.size(), 1u);
  ASSERT_EQ(LLancements[0].size(), 2u);
  const TypeParamConfigAdminWindows R = TypeParamConfigAdminWindows::DepuisTexte(LLancements[0][1]);
  // One flag carries the whole request: no tab to show and no action on a service.
  EXPECT_TRUE(R.ChangerConfigHttpSysteme);
  EXPECT_TRUE(R.Affichages.EstVide());
  EXPECT_EQ(R.ServiceWindows.Action, GASW_Aucune);
  // The dialog is built again after the rights change, and its button then has image -1, that is,
  // no shield.
  FFicheHttp.reset();
  LUtilisateur.Definir(true);
  Ouvrir();
  EXPECT_EQ(F().btnCopierConfigVarneVersConfigSysteme->GetImageIndex(), -1);
}

TEST_F(DialogueConfigClientsHttpTest, TheSearchRunsOnceShownOnlyWhenAsked)
{
  for (bool LRechercher : {false, true}) {
    FFicheHttp.reset();
    FConfig = nullptr;
    Ouvrir(LRechercher);
    F().SetVisible(true);
    // Emptied between the showing and the message loop, so that a text found below comes from the
    // posted search.
    FMessages->Textes.clear();
    // The search is posted and not run while the dialog is being shown, so it needs this turn of
    // the message loop to take place.
    Application->ProcessMessages();
    EXPECT_EQ(FConfig->Recherches, LRechercher ? 1 : 0) << LRechercher;
    EXPECT_EQ(FMessages->Textes, LRechercher ? Textes{"3|Aucune meilleure configuration n'a été trouvée."} : Textes{}) << LRechercher;
    F().SetVisible(false);
  }
}
}  // namespace
