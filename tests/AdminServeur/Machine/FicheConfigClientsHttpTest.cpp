// The windows of the HTTP configuration's tests: the results list over the configuration's test
// addresses (cells, pictures, locks, edits, the trace file), the proposals' texts and their
// application, the results window's search button and the test button's sequence.
#include "AdminServeur/Machine/FicheConfigClientsHttp.h"
#include "AdminServeur/Machine/FicheConfigClientsHttpEssais.h"

#include <fstream>
#include <sstream>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Securite/ConfigClientsHttpEssais.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Securite/ProxyConfigTests.h"

namespace
{
using Textes = std::vector<std::string>;

// Drives the results list, the proposals list and the test button's sequence against a fake
// configuration and a fake message recorder, so that no real test or search is run. The fixture
// puts both in place before each test and withdraws the process-wide parts afterwards. Contents
// are called directly or through an embedded list, while a modal window is answered by a handler
// set just before the call that opens it. The outcome is then read from the call log, the recorded
// texts and the addresses or proxy settings held by the configuration.
const char* CIntegree = "https://integree.test/";

// Answers mrOk at once, so a message box cannot block a test. The texts given to Afficher are kept
// in Boites; those of AfficherAvecDelai are dropped, so a test cannot check them there.
class TMessagesEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string&, TypeGenreMessage, TypeBoutonsMessage, TControl*, bool, bool,
                   TypeEmpilement, TypeOptionsMessage) override
  {
    Boites.push_back(ATexte);
    return mrOk;
  }
  int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                            TypeOptionsMessage) override
  {
    return mrOk;
  }
  bool EstInteractif() override { return true; }
  Textes Boites;
};

// The configuration of the test, whose test and search answer what the case says.
class TConfigEssai : public TSessionsClientsHttp
{
  VN_CLASSE(TConfigEssai, TSessionsClientsHttp)
public:
  using TSessionsClientsHttp::TSessionsClientsHttp;
  TypeTabResultatsTestsConfigClientsHttp TesterConfig(const IPtr<IAttente>&) override
  {
    // The call is logged before the answer is given, so cases can compare the order of the calls
    // as well as their number.
    Appels.emplace_back("Tester");
    return Resultats;
  }
  TypeTabPropositionsModifConfigClientsHttp RechercherAutresConfigs(const IPtr<IAttente>&) override
  {
    Appels.emplace_back("Chercher");
    return Propositions;
  }
  TypeTabResultatsTestsConfigClientsHttp Resultats;
  // Left empty unless the case fills it, which the sequence under test takes as a search that
  // found nothing.
  TypeTabPropositionsModifConfigClientsHttp Propositions;
  Textes Appels;
};

// Address, state and traces vary with the case; the information text and the proxy are constants
// that the cell checks compare with.
TypeResultatTestConfigClientsHttp Resultat(const std::string& AUrl, TypeEtatTestConfigClientsHttp AEtat, const std::string& ATraces = {})
{
  TypeResultatTestConfigClientsHttp R;
  R.UrlTest = AUrl;
  R.Etat = AEtat;
  R.InfoCompl = "Code HTTP 200 (OK)";
  R.Proxy = "proxy.lycee.test:3128";
  R.TracesAutoProxy = ATraces;
  return R;
}

class FicheConfigClientsHttpTest : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    DefinirUrlTestIntegree(CIntegree);
    DefinirUrlsTestParDefaut({"http://a.test/"});
    FConfig = IPtr<TConfigEssai>(
      Creer<TConfigEssai>(FDossier.Commun(), "Test/1.0", nullptr, FDossier.Racine() + "ia.bin", FDossier.Racine() + "cle.bin"));
    // The stack is built over FMessages, so a message shown through it ends up in Boites.
    FPile = Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(FMessages.get()));
    // Code under test finds the stack by its interface identifier in a process-wide dictionary,
    // hence the matching removal in TearDown.
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(FPile.get())));
    // Opening the trace file is replaced by noting its path, so no editor is started. The lambda
    // holds this fixture's pointer and must not outlive it.
    DefinirOuvertureFichierTraces([this](const std::string& AChemin) { FOuverts.push_back(AChemin); });
  }
  void TearDown() override
  {
    // Left in place, the handler would point to a destroyed fixture during the next test.
    DefinirOuvertureFichierTraces(nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    // Some tests end with keys still noted as held, as the trace test does with both; releasing
    // them here keeps the next test from finding the built-in address unlocked.
    NoterEtatTouche(VK_SHIFT, false);
    NoterEtatTouche(VK_CONTROL, false);
    // Released here and not with the other members, because members are destroyed only after the
    // base teardown has run.
    FConfig = nullptr;
    FichePrincipaleEssai::TearDown();
  }
  // Gives a new counted reference to the object in FConfig, so what a content changes through the
  // interface is visible to the test.
  IPtr<IConfigClientsHttp> Config() { return IPtr<IConfigClientsHttp>(static_cast<IConfigClientsHttp*>(FConfig.get())); }
  static void ShiftCtrl(bool A)
  {
    NoterEtatTouche(VK_SHIFT, A);
    NoterEtatTouche(VK_CONTROL, A);
  }
  // The contents loaded as a list would.
  static void Charger(TContenuSelec& AContenu)
  {
    // The ticked rows and the row count are thrown away here; the proposals test makes the same
    // call itself in order to read them.
    TypeLignesSelec c, d;
    int32_t n = 0;
    (void)AContenu.ChargerLignes(nullptr, c, d, n, false);
  }

  // Declared first and therefore destroyed last, after the members that may still use the files in
  // it.
  proxytest::TDossierConfig FDossier;
  TCacheImagesEssai FCache;
  IPtr<TConfigEssai> FConfig;
  IPtr<TMessagesEssai> FMessages = Creer<TMessagesEssai>();
  IPtr<TPileGestionMessageSimple> FPile;
  Textes FOuverts;
};

TEST_F(FicheConfigClientsHttpTest, ResultsShowEachAddressWithItsResultFoundWithoutRegardToCase)
{
  Config()->AjouterUrlTest("http://b.test/");
  TContenuSelecResultat C(Config(), {Resultat("HTTP://A.TEST/", etcAuthProxyNecessaire), Resultat(CIntegree, etcSucces)});
  Charger(C);
  // Fatal on failure, because the row numbers used below mean nothing if this order is not kept.
  ASSERT_EQ(C.Adresses(), (Textes{CIntegree, "http://a.test/", "http://b.test/"}));
  using CR = TContenuSelecResultat;
  EXPECT_EQ(C.GetTexteCellule(nullptr, CR::ColonneEtat, 0), "Succès");
  EXPECT_EQ(C.GetTexteCellule(nullptr, CR::ColonneEtat, 1), "Authentification nécessaire");
  EXPECT_EQ(C.GetTexteCellule(nullptr, CR::ColonneInfoCompl, 1), "Code HTTP 200 (OK)");
  EXPECT_EQ(C.GetTexteCellule(nullptr, CR::ColonneProxy, 1), "proxy.lycee.test:3128");
  TypeOptionsAffichageImageCellule O;
  EXPECT_EQ(C.GetImageCellule(nullptr, CR::ColonneEtat, 0, O), ImageEnCache("CocheVerte"));
  EXPECT_EQ(C.GetImageCellule(nullptr, CR::ColonneEtat, 1, O), ImageEnCache("VerrouJaune"));
  // Without a result: empty cells, no picture.
  for (int32_t col : {CR::ColonneEtat, CR::ColonneInfoCompl, CR::ColonneProxy})
    EXPECT_EQ(C.GetTexteCellule(nullptr, col, 2), "") << col;
  EXPECT_EQ(C.GetImageCellule(nullptr, CR::ColonneEtat, 2, O), nullptr);
  EXPECT_EQ(C.GetTexteCellule(nullptr, CR::ColonneUrl, 2), "http://b.test/");
  EXPECT_EQ(C.GetTitreColonne(nullptr, CR::ColonneProxy, 0), "Serveur proxy utilisé");
}

TEST_F(FicheConfigClientsHttpTest, TheBuiltInAddressIsLockedUnlessShiftAndCtrlAreHeld)
{
  TContenuSelecResultat C(Config(), {});
  Charger(C);
  EXPECT_TRUE(C.EstCelluleVerrouillee(nullptr, 0, 0));
  EXPECT_FALSE(C.EstCelluleVerrouillee(nullptr, 0, 1));
  ShiftCtrl(true);
  EXPECT_FALSE(C.EstCelluleVerrouillee(nullptr, 0, 0));
  ShiftCtrl(false);
  // Both keys were released just before, so Shift is held alone here: one key must not be enough
  // to unlock the row.
  NoterEtatTouche(VK_SHIFT, true);
  EXPECT_TRUE(C.EstCelluleVerrouillee(nullptr, 0, 0));
}

TEST_F(FicheConfigClientsHttpTest, EnteredAddressesAreTrimmedCheckedThenAddedOrRenamed)
{
  struct
  {
    // -1 enters a new address; another value renames the address of that row, counted with the
    // built-in one as row 0.
    int32_t Ligne;
    const char* Saisie;
    bool Change;
    Textes Adresses;  // after the built-in one
    // Null when no box is expected: a blank entry is dropped silently, while a badly formed one is
    // reported.
    const char* Message;
  } const CCas[] = {
    {-1, "   ", false, {"http://a.test/"}, nullptr},
    {-1, "abc", false, {"http://a.test/"}, "\"abc\" n'est pas une adresse bien formée."},
    {-1, "  http://c.test/x  ", true, {"http://a.test/", "http://c.test/x"}, nullptr},
    {1, "https://d.test/", true, {"https://d.test/"}, nullptr},
  };
  for (const auto& K : CCas) {
    Config()->SupprimerTabUrlTest(Config()->GetTabUrlTest());
    Config()->AjouterUrlTest("http://a.test/");
    FMessages->Boites.clear();
    TContenuSelecResultat C(Config(), {});
    Charger(C);
    EXPECT_EQ(C.AppliquerSaisie(K.Ligne, K.Saisie), K.Change) << K.Saisie;
    Textes LAttendues{CIntegree};
    LAttendues.insert(LAttendues.end(), K.Adresses.begin(), K.Adresses.end());
    EXPECT_EQ(Config()->GetTabUrlTest(), LAttendues) << K.Saisie;
    EXPECT_EQ(FMessages->Boites, K.Message ? Textes{K.Message} : Textes{}) << K.Saisie;
  }
}

TEST_F(FicheConfigClientsHttpTest, DeletionTakesTheSelectedAddressesButNeverTheLockedOne)
{
  Config()->AjouterUrlTest("http://b.test/");
  TContenuSelecResultat C(Config(), {});
  Charger(C);
  TListeSelec* L = TListeSelec::CreateIntegree(FFiche, nullptr);
  ASSERT_TRUE(L->SetContenu(&C, OptionsListeResultats()));
  std::string LMessage;
  // One locked row in the selection refuses the whole deletion, even though row 1 alone could go.
  EXPECT_FALSE(C.AutoriserSuppression(L, {0, 1}, LMessage));
  EXPECT_TRUE(C.AutoriserSuppression(L, {1, 2}, LMessage));
  C.SupprimerLignes(L, {1, 2});
  EXPECT_EQ(Config()->GetTabUrlTest(), (Textes{CIntegree}));
}

TEST_F(FicheConfigClientsHttpTest, ShiftCtrlEditWritesTheTraceOpensItAndChangesNoAddress)
{
  const std::string LChemin = DossierTemporaire() + "TracesAutoProxy.log";
  // A file left by an earlier run could satisfy the content check below without anything having
  // been written.
  std::remove(LChemin.c_str());
  TContenuSelecResultat C(Config(), {Resultat(CIntegree, etcErreurComm, "Script trouvé : é\r\n"), Resultat("http://a.test/", etcSucces)});
  Charger(C);
  TListeSelec* L = TListeSelec::CreateIntegree(FFiche, nullptr);
  ASSERT_TRUE(L->SetContenu(&C, OptionsListeResultats()));
  ShiftCtrl(true);
  // Row 0 has traces and row 1 has none. Both edits return false, but only the first writes and
  // opens a file, hence a single path in FOuverts.
  for (int32_t LLigne : {0, 1}) {
    int32_t l = LLigne;
    EXPECT_FALSE(C.EditerCellule(L, cEditSelecCellule, 0, l));
  }
  EXPECT_EQ(FOuverts, (Textes{LChemin}));
  // Read as binary so that the byte-order mark and the line ending are compared byte for byte.
  std::ifstream LFichier(LChemin, std::ios::binary);
  std::stringstream LLu;
  LLu << LFichier.rdbuf();
  // UTF-8 with its byte-order mark, as the text editors of the desktop expect it.
  EXPECT_EQ(LLu.str(), "\xEF\xBB\xBFScript trouvé : é\r\n");
  EXPECT_EQ(Config()->GetTabUrlTest(), (Textes{CIntegree, "http://a.test/"}));
}

TEST_F(FicheConfigClientsHttpTest, ProposalsAreWrittenByKindAndTheValidatedOneApplied)
{
  TypePropositionModifConfigClientsHttp LVide;
  LVide.GenreConfigProxy = gcpConfigVarne;
  TypePropositionModifConfigClientsHttp LPerso = LVide;
  LPerso.ProxyHttpVarne = "p:3128";
  LPerso.ProxyHttpsVarne = "q:8080";
  LPerso.TabExceptionsProxiesVarne = {"intranet", "*.lycee.test"};
  TypePropositionModifConfigClientsHttp LPac;
  LPac.GenreConfigProxy = gcpUrlConfig;
  // The ampersand checks the escaping: the text is HTML, so it has to come out as an entity.
  LPac.UrlConfigProxies = "http://pac.test/proxy.pac?a=1&b=2";
  TypePropositionModifConfigClientsHttp LWpad;
  LWpad.GenreConfigProxy = gcpWpad;
  // A default-constructed proposal stands for the system settings, whereas LVide is a custom one
  // without proxies or exceptions and must show the placeholder texts.
  TContenuSelecProposition C(Config(), {TypePropositionModifConfigClientsHttp{}, LVide, LPerso, LPac, LWpad});
  const std::string T = "<b>Utiliser des paramètres personnalisés</b><br/><table><tr><td>Pour les connexions HTTP :</td><td>";
  EXPECT_EQ(C.Textes(),
            (Textes{"<b>Utiliser les paramètres de proxy par défaut du système</b>",
                    T +
                      "(pas de serveur proxy)</td></tr><tr><td>Pour les connexions HTTPS :</td><td>(pas de serveur proxy)</td></tr><tr><td>"
                      "Serveurs en accès direct :</td><td>(aucun serveur)</td></tr></table>",
                    T +
                      "p:3128</td></tr><tr><td>Pour les connexions HTTPS :</td><td>q:8080</td></tr><tr><td>"
                      "Serveurs en accès direct :</td><td>intranet, *.lycee.test</td></tr></table>",
                    "<b>Utiliser une adresse de configuration automatique (peut être lent)</b><br/>http://pac.test/proxy.pac?a=1&amp;b=2",
                    "<b>Détecter automatiquement les paramètres (Protocole WPAD, peut être très lent)</b>"}));
  TypeLignesSelec LCochees, d;
  int32_t n = 0;
  (void)C.ChargerLignes(nullptr, LCochees, d, n, false);
  EXPECT_EQ(n, 5);
  // One proposal is already ticked after loading, the first, so the window can be validated
  // without choosing a row.
  ASSERT_EQ(LCochees.Length(), 1);
  EXPECT_EQ(LCochees[0], 0);
  // Row 2 is LPerso. The kind and a proxy are both read back, because LVide has the same kind and
  // would pass the first check alone.
  EXPECT_TRUE(C.Valider(nullptr, {2}, {}));
  EXPECT_EQ(Config()->GetGenreConfigProxy(), gcpConfigVarne);
  EXPECT_EQ(Config()->GetProxyHttpsVarne(), "q:8080");
}

TEST_F(FicheConfigClientsHttpTest, TheSearchButtonIsOfferedOnlyOnFailureAndOnlyItAsksForTheSearch)
{
  struct
  {
    const char* Nom;
    TypeTabResultatsTestsConfigClientsHttp Resultats;
    bool Clic;  // the search button used when shown
    bool BoutonAttendu;
    Textes Appels;
  } const CCas[] = {
    {"all answered", {Resultat(CIntegree, etcSucces), Resultat("http://a.test/", etcErreurServeur)}, true, false, {"Tester"}},
    {"auth, closed", {Resultat(CIntegree, etcAuthProxyNecessaire)}, false, true, {"Tester"}},
    {"auth, search", {Resultat(CIntegree, etcAuthProxyNecessaire)}, true, true, {"Tester", "Chercher"}},
    {"no answer, search", {Resultat(CIntegree, etcErreurComm)}, true, true, {"Tester", "Chercher"}},
  };
  for (const auto& K : CCas) {
    FConfig->Appels.clear();
    FConfig->Resultats = K.Resultats;
    FMessages->Boites.clear();
    bool LBouton = false;
    // The handler must be in place before TesterConfigEtProposer is called, since that call shows
    // the window modally and goes on only once it is closed.
    PendantDialogueModal<TVnSelecAvecMeilleureConfiguration>([&](TVnSelecAvecMeilleureConfiguration* f) {
      EXPECT_EQ(f->GetCaption(), "Test de la configuration courante");
      // A missing button and a hidden one both count as not offered.
      LBouton = f->BoutonCustom() && f->BoutonCustom()->GetVisible();
      if (LBouton && K.Clic)
        f->BoutonCustom()->Click();
      else
        f->BoutonFermer()->Click();
    });
    // With false as last argument the test runs first and its results window decides whether the
    // search follows.
    TesterConfigEtProposer(Config(), nullptr, false);
    EXPECT_EQ(LBouton, K.BoutonAttendu) << K.Nom;
    EXPECT_EQ(FConfig->Appels, K.Appels) << K.Nom;
    // The search found nothing.
    EXPECT_EQ(FMessages->Boites, K.Appels.size() > 1 ? Textes{"Aucune meilleure configuration n'a été trouvée."} : Textes{}) << K.Nom;
  }
}

TEST_F(FicheConfigClientsHttpTest, ShiftCtrlGoesStraightToTheSearchAndItsProposalsAreOffered)
{
  TypePropositionModifConfigClientsHttp LWpad;
  LWpad.GenreConfigProxy = gcpWpad;
  FConfig->Propositions = {LWpad};
  // No row is chosen in the handler: validating applies the proposal that was ticked on loading.
  PendantDialogueModal<TVnSelec>([](TVnSelec* f) {
    EXPECT_EQ(f->GetCaption(), "Modifications suggérées");
    f->BoutonValider()->Click();
  });
  // With true as last argument the test is skipped, so the log must hold the search alone.
  TesterConfigEtProposer(Config(), nullptr, true);
  EXPECT_EQ(FConfig->Appels, (Textes{"Chercher"}));
  EXPECT_EQ(Config()->GetGenreConfigProxy(), gcpWpad);
}
}  // namespace
