/*
 * Runs a console application through Execute and checks the order of its phases, its exit code,
 * the lines it writes and the extensions it registers and removes. The test application derives
 * from the real console class, adds its name to a shared journal in each phase, and fails in the
 * phase that a test selects. Flags on the object keep what was registered during initialisation,
 * because those extensions are gone once Execute returns. The journal, the counters, the exit code
 * and the extension dictionary outlive an application, so the fixture or the test resets them, and
 * scopes decide when an application is destroyed.
 */
#include "CommunProduits/Parametres/ApplicationVarne.h"

#include <sys/prctl.h>

#include <optional>

#include "CommunProduits/Fondation/JournalEvenementsWindows.h"
#include "CommunProduits/Parametres/ApplicationVarneEssais.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/ListePersistanceParametresApplicatif.h"
#include "OutilsTestsParametres.h"

namespace
{
// Outlives the applications, so the phases can still be read after Execute. A test that runs
// several applications must clear it between them, or the names accumulate.
std::vector<std::string> GJournal;

// The console application with its phases and output recorded.
class TApplicationEssai : public TApplicationVarneConsole
{
  VN_CLASSE(TApplicationEssai, TApplicationVarneConsole)
public:
  using TApplicationVarneConsole::TApplicationVarneConsole;
  // Set after construction and before Execute. Each flag makes one phase throw; FAutreException
  // picks an exception type that the application does not turn into a line and an exit code.
  bool FEchecInit = false, FEchecExec = false, FEchecFin = false, FAutreException = false;
  bool FDossierPropre = false;
  std::vector<std::string> FLignes;
  bool FDossierVu = false, FListeVue = false, FIcuVue = false, FAttenteVue = false;

protected:
  // The order matters. The phase is noted before anything can throw, and a test's own folders are
  // registered before the base call so that the base level finds them present. The flags are read
  // after the base call, while its extensions still exist. The requested failure comes last, so
  // Finaliser has a fully initialised base to undo.
  void Initialiser() override
  {
    GJournal.push_back("Initialiser");
    if (FDossierPropre)
      AjouterExtension(IDossierSpecial::IID,
                       IPtr<IDossierSpecial>(Creer<TDossierSpecial>(GetExtension<IInformationApplication>(), nullptr, nullptr)));
    TApplicationVarneConsole::Initialiser();
    FDossierVu = GetExtension<IDossierSpecial>(true) != nullptr;
    FListeVue = GetExtension<IListePersistanceParametresApplicatif>(true) != nullptr;
    FIcuVue = DictionnaireExtensions().Connait(GUID_IGestionIcu);
    FAttenteVue = GetExtension<IAttente>(true) != nullptr;
    if (FEchecInit)
      throw EArgumentException("init");
  }
  void Executer() override
  {
    GJournal.push_back("Executer");
    if (FAutreException)
      throw std::runtime_error("autre");
    if (FEchecExec)
      throw EListError("exec");
  }
  // The base cleanup runs before the requested failure, so even a failing finalisation has already
  // removed what the base level registered.
  void Finaliser() override
  {
    GJournal.push_back("Finaliser");
    TApplicationVarneConsole::Finaliser();
    if (FEchecFin)
      throw Exception("fin");
  }
  void EcrireLigne(const std::string& ALigne) override { FLignes.push_back(ALigne); }
};

// Stand-ins for the services of the other subsystems, counted by the tests.
int GNotifications = 0;
struct IEvenementsEssai : IInterface
{
  VN_IID(IEvenementsEssai, "{B687BBC8-AF2D-44AE-BD9F-EB8D62C33AF0}");
};
class TEvenementsEssai : public TObjetInterfacable, public IEvenementsEssai
{
  VN_CLASSE(TEvenementsEssai, TObjetInterfacable, IEvenementsEssai)
};

// Factories that the application asks for its optional services. The first two return minimal
// objects, the closing notification is only counted, and the null wait object stands for a console
// run without a wait.
class TFabriquesEssai : public TObjetInterfacable, public IFabriquesServicesApplication
{
  VN_CLASSE(TFabriquesEssai, TObjetInterfacable, IFabriquesServicesApplication)
public:
  IPtr<IInterface> CreerGestionIcu() override { return IPtr<IInterface>(InterfaceDeBase(Creer<TObjetInterfacable>())); }
  IPtr<IInterface> CreerGestionGlobaleEvenements() override { return IPtr<IInterface>(IPtr<IEvenementsEssai>(Creer<TEvenementsEssai>())); }
  void NotifierFermetureApplication(const IPtr<IInterface>&) override { ++GNotifications; }
  IPtr<IAttente> CreerAttenteApplicationConsole() override { return nullptr; }
};

class ApplicationVarneTest : public TestParametres
{
protected:
  // The exit code is process-wide, like the journal and the counter, so a value left by an earlier
  // test would otherwise be read here.
  void SetUp() override
  {
    TestParametres::SetUp();
    GJournal.clear();
    GNotifications = 0;
    FFabriques.emplace(Creer<TFabriquesEssai>());
    DefinirCodeSortieApplication(0);
  }
  // Withdraws the factories before the base fixture takes down its own state, the reverse of the
  // order in SetUp.
  void TearDown() override
  {
    FFabriques.reset();
    TestParametres::TearDown();
  }
  std::optional<TInscriptionService<IFabriquesServicesApplication>> FFabriques;
  static IPtr<IInformationApplication> Identite()
  {
    return IPtr<IInformationApplication>(
      Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
  }
};

// A failed Initialiser skips Executer but not Finaliser. The codes are 1 for initialisation and 2
// for execution; when initialisation and finalisation both fail, both lines are written in that
// order and the code ends at 3.
TEST_F(ApplicationVarneTest, PhasesCodesDeSortieEtLignes)
{
  struct
  {
    bool Init, Exec, Fin;
    std::vector<std::string> Phases, Lignes;
    int Code;
  } LCas[] = {
    {false, false, false, {"Initialiser", "Executer", "Finaliser"}, {}, 0},
    {true, false, false, {"Initialiser", "Finaliser"}, {"Échec à l'initialisation - [EArgumentException] init"}, 1},
    {false, true, false, {"Initialiser", "Executer", "Finaliser"}, {"Échec - [EListError] exec"}, 2},
    {true,
     false,
     true,
     {"Initialiser", "Finaliser"},
     {"Échec à l'initialisation - [EArgumentException] init", "Échec à la finalisation - [Exception] fin"},
     3},
  };
  for (const auto& C : LCas) {
    GJournal.clear();
    DefinirCodeSortieApplication(0);
    // Owned by the loop body, so each application is destroyed before the next case builds its
    // own.
    TObjetPossede<TApplicationEssai> LApplication(Creer<TApplicationEssai>(Identite(), nullptr, false));
    LApplication->FEchecInit = C.Init;
    LApplication->FEchecExec = C.Exec;
    LApplication->FEchecFin = C.Fin;
    LApplication->Execute();
    EXPECT_EQ(GJournal, C.Phases);
    EXPECT_EQ(LApplication->FLignes, C.Lignes);
    EXPECT_EQ(CodeSortieApplication(), C.Code);
  }
}

// std::runtime_error leaves Execute instead of becoming a line, but only after Finaliser has run:
// the journal holds all three phases and the persistence list is no longer registered.
TEST_F(ApplicationVarneTest, ExceptionEtrangereApresFinaliser)
{
  TObjetPossede<TApplicationEssai> LApplication(Creer<TApplicationEssai>(Identite(), nullptr, false));
  LApplication->FAutreException = true;
  EXPECT_THROW(LApplication->Execute(), std::runtime_error);
  EXPECT_EQ(GJournal, (std::vector<std::string>{"Initialiser", "Executer", "Finaliser"}));
  EXPECT_TRUE(LApplication->FLignes.empty());
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IListePersistanceParametresApplicatif::IID));
}

TEST_F(ApplicationVarneTest, ExtensionsDuNiveauDeBase)
{
  IPtr<IContexteExecution> LContexte(Creer<TContexteExecution>(false, "{C}"));
  {
    // Without identity: no identity, no context, no special folders; the rest is there.
    TObjetPossede<TApplicationEssai> LApplication(Creer<TApplicationEssai>(nullptr, LContexte, false));
    // Checked before Execute: these registrations date from construction. The context was passed
    // in, yet without an identity it is not registered.
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IInformationApplication::IID));
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IContexteExecution::IID));
    EXPECT_TRUE(TSingletonDictionnaireExtensions::Connait(ISurchargeRepertoiresWindows::IID));
    LApplication->Execute();
    EXPECT_FALSE(LApplication->FDossierVu);
    EXPECT_TRUE(LApplication->FListeVue);
    EXPECT_TRUE(LApplication->FIcuVue);
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(GUID_IGestionIcu));
    EXPECT_EQ(GNotifications, 1);
  }
  // The directory override lasts until the application is destroyed, which is why this check sits
  // after the closing brace.
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(ISurchargeRepertoiresWindows::IID));
  {
    TObjetPossede<TApplicationEssai> LApplication(Creer<TApplicationEssai>(Identite(), LContexte, false));
    EXPECT_EQ(TSingletonDictionnaireExtensions::Get<IContexteExecution>(), LContexte);
    LApplication->Execute();
    EXPECT_TRUE(LApplication->FDossierVu);
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IDossierSpecial::IID));
  }
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IInformationApplication::IID));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IContexteExecution::IID));
  {
    // A level above registered its own folders first: the base level keeps them, and its
    // Finaliser removes them all the same.
    TObjetPossede<TApplicationEssai> LApplication(Creer<TApplicationEssai>(Identite(), nullptr, false));
    LApplication->FDossierPropre = true;
    LApplication->Execute();
    EXPECT_TRUE(LApplication->FDossierVu);
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IDossierSpecial::IID));
  }
}

TEST_F(ApplicationVarneTest, SansRegistreDEvenementsNiAttentePasDeNotification)
{
  // Registers a null factory object over the fixture's one. Declared before the application, it is
  // destroyed after it, so the whole run sees no factories.
  TInscriptionService<IFabriquesServicesApplication> LAucune(nullptr);
  TObjetPossede<TApplicationEssai> LApplication(Creer<TApplicationEssai>(Identite(), nullptr, false));
  LApplication->Execute();
  EXPECT_FALSE(LApplication->FIcuVue);
  EXPECT_FALSE(LApplication->FAttenteVue);
  EXPECT_EQ(GNotifications, 0);
  EXPECT_EQ(CodeSortieApplication(), 0);
}

// Keeps the order of the hooks as decimal digits: the first gives 0 * 10 + 1 = 1, the chained one
// 1 * 10 + 2 = 12. A second run would give 1212.
int GCrochets = 0;
TEST_F(ApplicationVarneTest, CrochetUneFoisEtThreadNomme)
{
  DefinirCrochetInitialisation([] { GCrochets = GCrochets * 10 + 1; });
  ChainerCrochetInitialisation([] { GCrochets = GCrochets * 10 + 2; });
  for (int i = 0; i < 2; ++i) {
    TObjetPossede<TApplicationEssai> LApplication(Creer<TApplicationEssai>(Identite(), nullptr, false));
    LApplication->Execute();
    // Before the first phase names the thread and registers anything.
    EXPECT_EQ(GJournal.front(), "Initialiser");
  }
  EXPECT_EQ(GCrochets, 12);
  EXPECT_FALSE(CrochetInitialisationDefini());
  // Linux keeps at most 15 characters of a thread name plus the final null, hence 16 bytes here
  // and a name cut in the expected text.
  char LNom[16] = {};
  ::prctl(PR_GET_NAME, LNom, 0, 0, 0);
  EXPECT_STREQ(LNom, "Thread principa");
}
}  // namespace

namespace
{
// The source name ends with the first number of the identity's version, 2024 from {2024, 1}; the
// second number does not appear.
TEST_F(ApplicationVarneTest, JournalDEvenementsNommeParLeMillesime)
{
  IPtr<IJournalEvenements> LJournal = CreerJournalEvenementsApplication(Identite());
  auto* LEcrivain = dynamic_cast<TJournalEvenementsWindows*>(LJournal.get());
  ASSERT_NE(LEcrivain, nullptr);
  EXPECT_EQ(LEcrivain->EventLogger().NomSource(), "adminserveur 2024");
}
}  // namespace
