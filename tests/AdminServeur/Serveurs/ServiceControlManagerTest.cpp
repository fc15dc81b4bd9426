/*
 * Drives TServiceControlManager through installing, listing, describing, starting, stopping and
 * removing services, against a machine table kept in a temporary folder. The fixture places its
 * own machine in front of that table: a test either lets real shell processes run or scripts the
 * statuses and codes the machine answers. Waits go through a test waiter whose step moves a test
 * clock on, so a wait's limit is reached by counting steps. The folder, the machine and the
 * registered waiter are global state, set before each fixture test and undone after it. Failures
 * come back in two forms, a false answer or an EOSError carrying the system code, and the tests
 * pin which one applies.
 */
#include "AdminServeur/Serveurs/ServiceControlManager.h"

#include <deque>
#include <filesystem>

#include <gtest/gtest.h>

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Services/GestionnaireServicesEssais.h"
#include "DoublesServeursAdministres.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
// The machine's table, with what a test scripts in front of it: the answers of the status
// reads (the last one repeats), of a stop and of a start, and a refused delayed start.
class TServicesEssai : public TServicesMachineFichier
{
public:
  // The true gives this machine the administrator's rights. The test without the administrator
  // installs a plain TServicesMachineFichier built with false and sees its changes refused.
  TServicesEssai() : TServicesMachineFichier(true) {}
  uint32_t Modifier(const TypeEntreeService& AEntree) override
  {
    // Only a write asking for the delayed start is refused. The other writes of the same
    // installation reach the table, so what they stored can be checked afterwards.
    return FRefuserDebutDiffere && AEntree.DebutDiffere ? CServicesAccesRefuse : TServicesMachineFichier::Modifier(AEntree);
  }
  uint32_t Statut(std::string_view ANom, TypeStatutService& AStatut) override
  {
    // The queue alone decides here, not FScripte: with no scripted status the read goes to the
    // real table.
    if (FStatuts.empty())
      return TServicesMachineFichier::Statut(ANom, AStatut);
    AStatut = FStatuts.front();
    // The last status stays in the queue, so a state that never changes can be scripted: {1, 2}
    // answers 1 once, then 2 for as long as the caller keeps reading.
    if (FStatuts.size() > 1)
      FStatuts.pop_front();
    ++FLectures;
    // A scripted unknown state plays a service that does not exist, so the read has to fail as the
    // table's own read would.
    return AStatut.Etat == CEtatServiceInconnu ? CServicesIntrouvable : CServicesSucces;
  }
  uint32_t Arreter(std::string_view ANom, TypeStatutService& AStatut) override
  {
    // When scripted, the status is filled in even if the code is a failure. The caller needs both:
    // the refusal 1061 leads to a wait when the status says 3, and to an exception when it says 4.
    if (!FScripte)
      return TServicesMachineFichier::Arreter(ANom, AStatut);
    AStatut = FStatutArret;
    return FCodeArret;
  }
  // A scripted start launches no process; what happens next is whatever the queued statuses say.
  uint32_t Demarrer(std::string_view ANom) override { return FScripte ? FCodeDemarrage : TServicesMachineFichier::Demarrer(ANom); }

  bool FScripte = false;
  bool FRefuserDebutDiffere = false;
  std::deque<TypeStatutService> FStatuts;
  int FLectures = 0;
  uint32_t FCodeArret = 0;
  TypeStatutService FStatutArret;
  uint32_t FCodeDemarrage = 0;
};

class ServiceControlManagerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // mkdtemp replaces the X's in place, so the template must be a writable array. FDossier takes
    // a copy of the result, since the array ends with this method.
    char LModele[] = "/tmp/vn_scmXXXXXX";
    FDossier = mkdtemp(LModele);
    DefinirDossierGestionnaireServices(FDossier);
    // The manager shares the fixture's object, so a test can change its script at any time through
    // FServices.
    DefinirServicesMachine(FServices);
    // Each step of a wait moves the test clock on; a stop waits for the program's real end.
    FAttente->FPas = [this] {
      FHorloge.Avancer(100);
      // Scripted runs have no process, and FIdentEnArret stays empty until a test is about to stop
      // a real one; in both cases the step only moves the clock. For a real stop, the test clock
      // would otherwise run through the whole wait while the process is still ending.
      if (!FServices->FScripte && !FIdentEnArret.empty())
        (void)AttendreQue([&] { return TGestionnaireServices::Etat(FIdentEnArret) != CEtatServiceArretEnCours; });
    };
    // Registers the waiter under the IAttente identifier, for code that looks it up there instead
    // of receiving it as an argument. The registration outlives the fixture unless TearDown
    // removes it.
    TSingletonDictionnaireExtensions::AjouterExtensions({IAttente::IID}, IPtr<IInterface>(static_cast<IAttente*>(FAttente.get())));
  }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IAttente::IID);
    std::vector<TypeEntreeService> LEntrees;
    // The entries are copied out first, so the table is not changed while it is being enumerated.
    // This must happen while the test's folder is still set: after the resets below, the same
    // calls would no longer address this test's services.
    TGestionnaireServices::Enumerer(LEntrees);
    for (const TypeEntreeService& E : LEntrees)
      TGestionnaireServices::Supprimer(E.Nom);
    DefinirServicesMachine(nullptr);
    DefinirDossierGestionnaireServices("");
    // Deleted last, once nothing points to the folder any more.
    std::filesystem::remove_all(FDossier);
  }

  // The program runs "sleep 30" through the shell, which takes the trailing -svc as its own name.
  static bool Installer(const std::string& AIdent, const std::string& ATitre, bool APrefixe = true,
                        const std::string& AProgramme = "/bin/sh")
  {
    // Account, password and dependencies are left empty and the delayed start is off, so a test
    // using this helper varies only the name, the title, the prefix and the program.
    return TServiceControlManager::InstallerServiceNT(AIdent, ATitre, "Description de " + ATitre, AProgramme, " -c \"sleep 30\"", "", "",
                                                      {}, APrefixe, false);
  }
  // Keeps the order of the listing, so comparing titles also checks the sort.
  static std::vector<std::string> Titres(const std::vector<TypeInfosServiceNT>& AServices)
  {
    std::vector<std::string> LTitres;
    for (const TypeInfosServiceNT& S : AServices)
      LTitres.push_back(S.Titre);
    return LTitres;
  }

  std::string FDossier;
  std::shared_ptr<TServicesEssai> FServices = std::make_shared<TServicesEssai>();
  THorlogeEssai FHorloge;
  IPtr<TAttenteEssai> FAttente{Creer<TAttenteEssai>()};
  std::string FIdentEnArret;
};

TEST_F(ServiceControlManagerTest, InstallationRegistersTheServiceAsTheMachineRunsIt)
{
  EXPECT_EQ(TServiceControlManager::TexteDependances({}), "");
  // Each name ends with a null and one more null closes the list: A, 0, B, 0, 0 makes five
  // characters. The explicit length is needed because a string built from the literal alone would
  // stop after "A". An empty list gives an empty text, not a lone terminator.
  EXPECT_EQ(TServiceControlManager::TexteDependances({"A", "B"}), std::string("A\0B\0\0", 5));

  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("ServeurKIRO20240Service1A2B3C4D", "Serveur KIRO 20240  (1A2B3C4D)",
                                                         "Service du Serveur BREVANE", "/bin/sleep", " -Serveur \"/srv/a b.xml\"",
                                                         "brevane", "secret", {"Reseau", "Journal"}, true, true));
  TypeEntreeService LEntree;
  ASSERT_EQ(TGestionnaireServices::Lire("ServeurKIRO20240Service1A2B3C4D", LEntree), CServicesSucces);
  EXPECT_EQ(LEntree.Libelle, "Varne - Serveur KIRO 20240  (1A2B3C4D)");
  EXPECT_EQ(LEntree.Description, "Service du Serveur BREVANE");
  // The program is quoted, then come a space, the parameters and " -svc". The parameters start
  // with a space of their own, hence the two spaces in a row.
  EXPECT_EQ(LEntree.LigneDeCommande, "\"/bin/sleep\"  -Serveur \"/srv/a b.xml\" -svc");
  // The split arguments leave the program out, and the quotes are consumed: the path with a space
  // stays one argument.
  EXPECT_EQ(LEntree.Arguments, (std::vector<std::string>{"-Serveur", "/srv/a b.xml", "-svc"}));
  EXPECT_EQ(LEntree.TypeDemarrage, CDemarrageServiceAutomatique);
  EXPECT_EQ(LEntree.Dependances, (std::vector<std::string>{"Reseau", "Journal"}));
  EXPECT_EQ(LEntree.Compte, "brevane");
  EXPECT_TRUE(LEntree.DebutDiffere);
  EXPECT_EQ(LEntree.DelaiRemiseAZero, 1800u);
  EXPECT_EQ(LEntree.DelaisRedemarrage, (std::vector<uint32_t>{60000, 60000, 900000}));
  // The same name twice, or a program given without its full path, installs nothing.
  EXPECT_FALSE(Installer("ServeurKIRO20240Service1A2B3C4D", "Autre"));
  EXPECT_FALSE(Installer("Relatif", "Relatif", true, "sleep"));
  // A refused installation must not leave an entry behind either.
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle("Relatif"));
}

TEST_F(ServiceControlManagerTest, AFailedDelayedStartLeavesACompleteServiceAndAnswersFalse)
{
  FServices->FRefuserDebutDiffere = true;
  // False does not mean that nothing was installed. The entry exists with its description and its
  // three restart delays, so these must not travel in the same write as the delayed start, or the
  // refusal would lose them too.
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT("Differe", "Différé", "Texte", "/bin/sleep", "", "", "", {}, true, true));
  TypeEntreeService LEntree;
  ASSERT_EQ(TGestionnaireServices::Lire("Differe", LEntree), CServicesSucces);
  EXPECT_FALSE(LEntree.DebutDiffere);
  EXPECT_EQ(LEntree.Description, "Texte");
  EXPECT_EQ(LEntree.DelaisRedemarrage.size(), 3u);
}

TEST(ServiceControlManager, ProgramOfACommandLine)
{
  // A quoted program runs to the closing quote, or to the end of the line if there is none. An
  // unquoted one runs to the last ".exe" in any letter case, which is why the fourth line comes
  // back whole, its argument ending in ".exe" too. Without ".exe" the first space ends it.
  const struct
  {
    const char* Ligne;
    const char* Programme;
  } CCas[] = {
    {"\"/opt/a b/serveur\" -svc", "/opt/a b/serveur"},
    {"\"/opt/sans fin", "/opt/sans fin"},
    {"X.EXE -a", "X.EXE"},
    {"/opt/v.exe.d/Serveur.Exe -a x.exe", "/opt/v.exe.d/Serveur.Exe -a x.exe"},
    {"/opt/serveur -a", "/opt/serveur"},
    {"", ""},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(TServiceControlManager::ExecutableDeCheminImage(C.Ligne), C.Programme) << C.Ligne;
}

TEST_F(ServiceControlManagerTest, ListingKeepsTheMakersServicesSortedAndFiltered)
{
  // Installed in the order b, A, c, so a listing in installation order would fail the comparison
  // below.
  ASSERT_TRUE(Installer("ServiceB", "b"));
  ASSERT_TRUE(Installer("ServeurKIRO1", "A"));
  // Installed without the title prefix, which is what keeps it out of the listing.
  ASSERT_TRUE(Installer("Etranger", "Etranger", false));
  ASSERT_TRUE(Installer("Vrai", "c", true, "/bin/true"));

  std::vector<TypeInfosServiceNT> LTous = TServiceControlManager::ListerServicesVarne("", "", false);
  EXPECT_EQ(Titres(LTous), (std::vector<std::string>{"Varne - A", "Varne - b", "Varne - c"}));
  ASSERT_EQ(LTous.size(), 3u);
  EXPECT_EQ(LTous[0].Ident, "ServeurKIRO1");
  EXPECT_EQ(LTous[0].Description, "Description de A");
  // Despite its name, this field holds the whole command line, not just the program.
  EXPECT_EQ(LTous[0].Executable, "\"/bin/sh\"  -c \"sleep 30\" -svc");
  EXPECT_EQ(LTous[0].Etat, CEtatServiceArrete);
  EXPECT_EQ(LTous[0].ModeDemarrage, CDemarrageServiceAutomatique);
  EXPECT_TRUE(LTous[0].Version.Numeros.empty());

  // The criterion is looked for in the title, then in the service's name.
  EXPECT_EQ(Titres(TServiceControlManager::ListerServicesVarne("Serveur", "", false)), (std::vector<std::string>{"Varne - A"}));
  // The criterion is case-sensitive: "Serveur" found ServeurKIRO1 by its name, while "serveur"
  // finds nothing.
  EXPECT_EQ(Titres(TServiceControlManager::ListerServicesVarne("serveur", "", false)), std::vector<std::string>{});
  // The program filter, on the contrary, ignores case and accepts part of a path: "/BIN/TR"
  // matches /bin/true. The extra slash on the next line is enough to match nothing.
  EXPECT_EQ(Titres(TServiceControlManager::ListerServicesVarne("", "/BIN/TR", false)), (std::vector<std::string>{"Varne - c"}));
  EXPECT_EQ(Titres(TServiceControlManager::ListerServicesVarne("", "/bin/true/", false)), std::vector<std::string>{});
}

TEST_F(ServiceControlManagerTest, OneServiceIsDescribedOnlyWhenItExists)
{
  ASSERT_TRUE(Installer("Dormeur", "Dormeur"));
  TypeInfosServiceNT LInfos;
  ASSERT_TRUE(TServiceControlManager::GetInfosServiceNT("Dormeur", LInfos));
  EXPECT_EQ(LInfos.Titre, "Varne - Dormeur");
  EXPECT_EQ(LibelleEtatServiceNT(LInfos.Etat), "Arrêté");
  EXPECT_EQ(LibelleModeDemarrageServiceNT(LInfos.ModeDemarrage), "Automatique");
  EXPECT_FALSE(TServiceControlManager::GetInfosServiceNT("Absent", LInfos));
  // LInfos still held Dormeur from the successful call, so an empty name shows that a failed
  // lookup clears its output.
  EXPECT_TRUE(LInfos.Ident.empty());
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("Absent"), CEtatServiceInconnu);
  EXPECT_FALSE(TServiceControlManager::GetInfosServiceNT(nullptr, "Dormeur", LInfos, false));

  TListeServices LListe;
  EXPECT_FALSE(LListe.Charger(nullptr, 0));
  ASSERT_TRUE(LListe.Charger(FServices.get(), 0));
  EXPECT_EQ(LListe.GetNombreServices(), 1);
  // Services are numbered from 1. With one service loaded, 0 and 2 are both out of range and
  // answer null.
  EXPECT_EQ(LListe.GetService(0), nullptr);
  EXPECT_EQ(LListe.GetService(2), nullptr);
  ASSERT_NE(LListe.GetService(1), nullptr);
  EXPECT_EQ(LListe.GetService(1)->Nom, "Dormeur");
}

TEST(ServiceControlManager, LabelsAndStopReasons)
{
  // The values just outside the known range, 0 and 8, give an empty label rather than an error.
  const std::pair<uint32_t, const char*> CEtats[] = {{0, ""},
                                                     {1, "Arrêté"},
                                                     {2, "Démarrage en cours"},
                                                     {3, "Arrêt en cours"},
                                                     {4, "Démarré"},
                                                     {5, "Redémarrage en cours"},
                                                     {6, "Va être suspendu"},
                                                     {7, "Suspendu"},
                                                     {8, ""}};
  for (const auto& [LEtat, LTexte] : CEtats)
    EXPECT_EQ(LibelleEtatServiceNT(LEtat), LTexte) << LEtat;
  // Modes 0, 1 and 2 share one label, so a mode cannot be recovered from its text.
  const std::pair<uint32_t, const char*> CModes[] = {{0, "Automatique"}, {1, "Automatique"}, {2, "Automatique"},
                                                     {3, "Manuel"},      {4, "Désactivé"},   {5, ""}};
  for (const auto& [LMode, LTexte] : CModes)
    EXPECT_EQ(LibelleModeDemarrageServiceNT(LMode), LTexte) << LMode;
  const std::pair<TypeRaisonArretServiceNT, int32_t> CRaisons[] = {
    {RA_NonSpecifiee, 0}, {RA_MiseAJour, 1000}, {RA_TropInstancesLancees, 1001}, {RA_ServeurMemeContexteExecution, 1002}};
  // Each reason is taken to its exit code and back, so the two conversions must be changed
  // together.
  for (const auto& [LRaison, LCode] : CRaisons) {
    EXPECT_EQ(CodeSortieRaisonArretServiceNT(LRaison), LCode);
    TypeRaisonArretServiceNT LLue = RA_NonSpecifiee;
    EXPECT_TRUE(RaisonArretServiceNTDeCode(LCode, LLue));
    EXPECT_EQ(LLue, LRaison);
  }
  TypeRaisonArretServiceNT LLue = RA_MiseAJour;
  // 999 lies just below the first specific code. An unknown code answers false and leaves the
  // output alone, which the starting value RA_MiseAJour makes visible.
  EXPECT_FALSE(RaisonArretServiceNTDeCode(999, LLue));
  EXPECT_EQ(LLue, RA_MiseAJour);
}

TEST_F(ServiceControlManagerTest, RemovingTheMakersServicesReportsEachOne)
{
  ASSERT_TRUE(Installer("ServeurA", "Serveur A"));
  ASSERT_TRUE(Installer("ServeurB", "Serveur B"));
  ASSERT_TRUE(Installer("Autre", "Autre"));
  // An old text shows that the report replaces the message instead of adding to it.
  std::string LMessage = "ancien";
  TServiceControlManager::DesinstallerServicesVarne("Serveur", LMessage);
  // The sentences are joined by CR LF, with none after the last.
  EXPECT_EQ(LMessage,
            "Le service Varne - Serveur A a été supprimé, il n'est plus enregistré comme service Windows.\r\n"
            "Le service Varne - Serveur B a été supprimé, il n'est plus enregistré comme service Windows.");
  EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle("Autre"));
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle("ServeurA"));
  TServiceControlManager::DesinstallerServicesVarne("Absent", LMessage);
  // With no service matching, the message is emptied, so the previous report does not linger.
  EXPECT_EQ(LMessage, "");
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT("ServeurA"));
}

TEST_F(ServiceControlManagerTest, TheMachinesServiceIsStartedStoppedAndRemoved)
{
  ASSERT_TRUE(Installer("Dormeur", "Dormeur"));
  uint32_t LEtat = 0;
  // Starts at -1, so the 0 expected below must have been written by the call.
  int32_t LCode = -1;
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT("Dormeur", CEtatServiceDemarre, FAttente, LEtat, LCode));
  EXPECT_EQ(LEtat, CEtatServiceDemarre);
  EXPECT_EQ(LCode, 0);
  EXPECT_GT(TGestionnaireServices::Pid("Dormeur"), 0);
  // Already there: nothing to do.
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT("Dormeur", CEtatServiceDemarre, FAttente, LEtat, LCode));
  // Set just before the stop, so that the steps of this wait follow the real shell until it has
  // ended.
  FIdentEnArret = "Dormeur";
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT("Dormeur", CEtatServiceArrete, FAttente, LEtat, LCode));
  EXPECT_EQ(LEtat, CEtatServiceArrete);
  // Asking for state 0 removes the service. Success is then reported with the unknown state, as
  // there is nothing left to read.
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT("Dormeur", 0, FAttente, LEtat, LCode));
  EXPECT_EQ(LEtat, CEtatServiceInconnu);
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle("Dormeur"));
  try {
    TServiceControlManager::ChangerEtatServiceNT("Dormeur", CEtatServiceDemarre, FAttente, LEtat, LCode);
    ADD_FAILURE() << "a missing service cannot be started";
  } catch (const EOSError& E) {
    // The code is printed as eight hexadecimal digits: 0x424 is 1060, the Windows code for a
    // service that does not exist. The name in brackets tells which step failed, here the opening.
    EXPECT_EQ(E.Message, "Erreur interne (OpenService, 0x00000424) : Le service n'existe pas.");
  }
}

TEST_F(ServiceControlManagerTest, WithoutTheAdministratorNothingChanges)
{
  ASSERT_TRUE(Installer("Dormeur", "Dormeur"));
  // Dormeur has to be installed before the rights are taken away. The new machine reads the same
  // folder, so the service stays visible: listing needs no administrator, changing does.
  DefinirServicesMachine(std::make_shared<TServicesMachineFichier>(false));
  EXPECT_FALSE(Installer("Autre", "Autre"));
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT("Dormeur"));
  EXPECT_EQ(Titres(TServiceControlManager::ListerServicesVarne("", "", false)), std::vector<std::string>{"Varne - Dormeur"});
  uint32_t LEtat = 0;
  int32_t LCode = 0;
  try {
    TServiceControlManager::ChangerEtatServiceNT("Dormeur", CEtatServiceDemarre, FAttente, LEtat, LCode);
    ADD_FAILURE() << "started without the right to";
  } catch (const EOSError& E) {
    // The refusal comes from the start, not from the opening, which is allowed without the rights.
    EXPECT_EQ(E.Message, "Erreur interne (StartService, 0x00000005) : Accès refusé.");
  }
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("Dormeur"), CEtatServiceArrete);
}

// The shell writes its status line into the file named by an environment variable, then exits with
// 1. The caller must get the 1002 from that file, not the shell's own exit code.
TEST_F(ServiceControlManagerTest, AStartEndingWithTheServicesOwnCodeAnswersFalseWithThatCode)
{
  // The program says a server with the same command line runs already, and ends.
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
    "Double", "Double", "", "/bin/sh", std::string(" -c \"printf '1 1002 0 0\\n' > $") + CVariableFichierStatutService + "; exit 1\"", "",
    "", {}, true, false));
  // Replaces the step from SetUp: the wait has to let the real process end, so that the next read
  // finds the service stopped.
  FAttente->FPas = [this] {
    FHorloge.Avancer(100);
    (void)AttendreQue([&] { return TGestionnaireServices::Etat("Double") == CEtatServiceArrete; });
  };
  uint32_t LEtat = 0;
  int32_t LCode = -1;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT("Double", CEtatServiceDemarre, FAttente, LEtat, LCode));
  EXPECT_EQ(LEtat, CEtatServiceArrete);
  EXPECT_EQ(LCode, 1002);
}

TEST_F(ServiceControlManagerTest, StateChangesFollowWhatTheServiceReports)
{
  ASSERT_TRUE(Installer("Scripte", "Scripté"));
  // Switched on after the installation, which goes to the real table; from here stops and starts
  // are answered from the script.
  FServices->FScripte = true;
  const auto LStatut = [](uint32_t AEtat, uint32_t APoint = 0, uint32_t ACode = 0) {
    TypeStatutService S;
    S.Etat = AEtat;
    S.PointControle = APoint;
    S.CodeSortieSpecifique = ACode;
    return S;
  };
  // Seventeen reads: stopped, then fifteen pending ones whose check point climbs from 1 to 15,
  // then started. The climbing check point is what keeps the wait going; the case whose check
  // point stays at 0 gives up with state 2.
  std::deque<TypeStatutService> LAvance{LStatut(1)};
  for (uint32_t i = 1; i <= 15; ++i)
    LAvance.push_back(LStatut(2, i));
  LAvance.push_back(LStatut(4));
  // The first status is read before any command, the rest feed the wait. In the first case the
  // stop is refused with 1061 but the status says 3, already stopping, so the wait goes on through
  // 3 and 3 to 1 and succeeds. A specific code of 1002 makes a start fail and is handed back, yet
  // a stop that reaches state 1 succeeds with code 0.
  const struct
  {
    const char* Cas;
    uint32_t Demande;
    std::deque<TypeStatutService> Statuts;
    uint32_t CodeArret;
    uint32_t EtatArret;
    bool Resultat;
    uint32_t Etat;
    int32_t Code;
  } CCas[] = {
    {"stop refused while stopping", 1, {LStatut(4), LStatut(3), LStatut(3), LStatut(1)}, 1061, 3, true, 1, 0},
    {"start ending at once", 4, {LStatut(1), LStatut(2), LStatut(1, 0, 1002)}, 0, 0, false, 1, 1002},
    {"stop failing its own way", 1, {LStatut(4), LStatut(1, 0, 1002)}, 0, 0, true, 1, 0},
    {"start pending without progress", 4, {LStatut(1), LStatut(2)}, 0, 0, false, 2, 0},
    {"start pending with progress", 4, LAvance, 0, 0, true, 4, 0},
  };
  for (const auto& C : CCas) {
    // Reads consume the queue, so each case loads its own copy. FCodeDemarrage is still 0 here, so
    // every start is accepted.
    FServices->FStatuts = C.Statuts;
    FServices->FCodeArret = C.CodeArret;
    FServices->FStatutArret = LStatut(C.EtatArret);
    uint32_t LEtat = 0;
    int32_t LCode = -1;
    EXPECT_EQ(TServiceControlManager::ChangerEtatServiceNT("Scripte", C.Demande, FAttente, LEtat, LCode), C.Resultat) << C.Cas;
    EXPECT_EQ(LEtat, C.Etat) << C.Cas;
    EXPECT_EQ(LCode, C.Code) << C.Cas;
  }

  // Refusals that must raise. 1061 appears again, but with the service reported as still running
  // (4), so there is no stop in progress to wait for. In the messages 1061 reads 0x425 and 1058
  // reads 0x422.
  const struct
  {
    uint32_t Demande;
    uint32_t CodeArret;
    uint32_t EtatArret;
    uint32_t CodeDemarrage;
    const char* Message;
  } CRefus[] = {
    {1, 1061, 4, 0, "Erreur interne (ControlService, 0x00000425) : Le service ne peut pas recevoir de commande maintenant."},
    {1, 5, 4, 0, "Erreur interne (ControlService, 0x00000005) : Accès refusé."},
    {4, 0, 0, 1058, "Erreur interne (StartService, 0x00000422) : Le service est désactivé."},
  };
  for (const auto& C : CRefus) {
    // The service must begin in the opposite state, 4 for a stop and 1 for a start; if it were
    // already where it is asked to go, no command would be sent and nothing refused.
    FServices->FStatuts = {LStatut(C.Demande == 1 ? 4 : 1)};
    FServices->FCodeArret = C.CodeArret;
    FServices->FStatutArret = LStatut(C.EtatArret);
    FServices->FCodeDemarrage = C.CodeDemarrage;
    uint32_t LEtat = 0;
    int32_t LCode = 0;
    try {
      TServiceControlManager::ChangerEtatServiceNT("Scripte", C.Demande, FAttente, LEtat, LCode);
      ADD_FAILURE() << C.Message;
    } catch (const EOSError& E) {
      EXPECT_EQ(E.Message, C.Message);
    }
  }
}
}  // namespace
