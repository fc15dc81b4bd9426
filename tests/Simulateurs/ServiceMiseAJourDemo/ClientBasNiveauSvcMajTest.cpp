// The application's low-level update client against the stand-in update service, both in this
// process over the update pipe: connection and its absence, the calls, the settings, the
// versions announced and the stop for an installation.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "AdminServeur/Machine/ImplClientBasNiveauSvcMaj.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "Simulateurs/ServiceMiseAJourDemo/ServiceMiseAJourDemo.h"
#include "tests/Commun/AttendreQue.h"
#include "tests/LancementServeurDemo.h"
#include "tests/LancementServiceMiseAJourDemo.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{

// Subscriber that counts the stop announcements and ignores the other events.
class TAbonneEssai : public TObjetInterfacable, public IAbonneClientSvcMaj
{
  VN_CLASSE(TAbonneEssai, TObjetInterfacable, IAbonneClientSvcMaj)
public:
  TAbonneEssai() : TObjetInterfacable(true) {}
  void SurArretPourMaj() override { ++Arrets; }
  void SurMajProgrammee(TypeProduitVarneth, TypeGenreApplicationVarne, const TypeVersion&, int32_t, TypeNatureDelaiAvantMaj) override {}
  void SurMajAnnulee() override {}
  int Arrets = 0;
};

// Holds a service and a client that live in the same process. The service is built but not
// started, so a test chooses whether it starts before the client, after it or not at all.
class ClientBasNiveauSvcMajTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn-clientmaj-XXXXXX";
    ASSERT_NE(mkdtemp(LModele), nullptr);
    FDossier = LModele;
    std::filesystem::create_directories(FDossier + "/service");
    // The machine folder and the pipe are placed in the temporary folder before the registry is
    // written and the service built, which keeps the test off the real machine's settings.
    setenv("VN_DOSSIER_MACHINE", (FDossier + "/machine").c_str(), 1);
    setenv(VariableTubeServiceMiseAJour, (FDossier + "/run/ServiceMiseAJour/v1.0").c_str(), 1);
    // The service will run under this process's account, so that is the account the client is told
    // to expect.
    Compte(std::to_string(geteuid()));
    DefinirClePartageeCommunication(CleCommunicationEssai());
    Service = std::make_unique<TServiceMiseAJourDemo>(FDossier + "/service", AttenteConsoleDeTestInterface());
    Service->ModifierEtat([](nlohmann::json& E) { E["derniereVersion"] = "2025.2.0.0"; });
  }
  void TearDown() override
  {
    // The client is released while its service still exists; the variables and the folder they
    // point into go last.
    Client = nullptr;
    Service.reset();
    unsetenv(VariableTubeServiceMiseAJour);
    unsetenv("VN_DOSSIER_MACHINE");
    std::filesystem::remove_all(FDossier);
  }
  // Records the user id, in decimal, under which the client accepts a service. A failed ASSERT
  // leaves only this function: the calling test goes on.
  static void Compte(const std::string& ACompte)
  {
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceMiseAJour, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine("Compte", ACompte), ERROR_SUCCESS);
  }
  // The defaults are the automatic update alone, hour 0 and the last flag true. The hour is
  // counted in minutes: 22 * 60 stands for ten in the evening.
  void CreerClient(const TypeParamClientSvcMaj& ADefaut = {{osmMajAutomatique}, 0, true})
  {
    Persistance = IPtr<IPersistanceParametresApplicatif>(
      TPersistanceParametresApplicatif::CreateAvecVersion(FDossier + "/config.xcfg", "2025.1").get());
    IPtr<IInformationApplication> LInfo(
      TInformationApplication::CreateExecutableCourant("Brevane", PVN_BREVANE, GAI_AdminServeurDonnees, FRANCE, seAucune));
    Client = IPtr<TClientBasNiveauSvcMaj>(
      Creer<TClientBasNiveauSvcMajNonGraphique>(LInfo, AttenteConsoleDeTestInterface(), Persistance, nullptr, ADefaut, nullptr));
  }
  // Runs the application's idle work while waiting, since events from the service reach the client
  // through it. Returns false if the condition has not come true within the limit.
  bool Pomper(const std::function<bool()>& ACondition)
  {
    return AttendreQue(ACondition, 10000, [] { TServicesApplication::Invoquer(dsiIdle); });
  }
  // Gives an empty string when the file cannot be opened, so a search in it fails without an
  // exception.
  std::string Config() const
  {
    std::ifstream LFlux(FDossier + "/config.xcfg");
    std::ostringstream L;
    L << LFlux.rdbuf();
    return L.str();
  }
  // The service files its clients by process id, and here the client's process is the test itself.
  nlohmann::json ClientVu() const { return Service->Etat()["clients"][std::to_string(getpid())]; }

  std::string FDossier;
  std::unique_ptr<TServiceMiseAJourDemo> Service;
  IPtr<IPersistanceParametresApplicatif> Persistance;
  IPtr<TClientBasNiveauSvcMaj> Client;
};

// Every call that needs the service, each with the silent abort while there is none.
void AppelsGardes(IClientBasNiveauSvcMaj& C, const std::function<void(const std::function<void()>&)>& AVerifier)
{
  // The calls are handed over as closures, so the verifier can catch the failure of one and still
  // go on to the next.
  const TypeVersion V{2025, 2, 0, 0};
  AVerifier([&] { (void)C.ChercherDerniereVersion(false); });
  AVerifier([&] { (void)C.VersionDisponible(V); });
  AVerifier([&] { C.TelechargerVersion(V); });
  AVerifier([&] { (void)C.NombreAutresClientsDeMemeExecutable(); });
  AVerifier([&] { C.InstallerVersion(V); });
  AVerifier([&] { (void)C.ServiceTelechargementAccessible(); });
  AVerifier([&] { (void)C.DroitDEcrireDans("/opt/"); });
  AVerifier([&] { (void)C.GetJournal({}, 0); });
  AVerifier([&] { (void)C.InstallerVersionAEchoue(V, 1); });
  AVerifier([&] { (void)C.LaVersionEstInstallee(V); });
  AVerifier([&] { (void)C.InstallerVersionMajeure(V); });
}

TEST_F(ClientBasNiveauSvcMajTest, SansServiceAbandonSilencieuxPuisServiceDemarreEnsuite)
{
  CreerClient();
  Client->Demarrer();
  EXPECT_FALSE(Client->GetConnecte());
  int LAbandons = 0;
  AppelsGardes(*Client, [&](const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const EAbort& E) {
      EXPECT_EQ(E.Message, "La connexion avec le service de mise à jour n'est pas établie.");
      ++LAbandons;
    }
  });
  // One for each call in AppelsGardes; a lower count means that a call returned without a
  // connection. A guarded call added there changes this number.
  EXPECT_EQ(LAbandons, 11);
  Service->Demarrer();
  // The client was started before the service and is not started again: this wait and the pumping
  // are enough to connect it.
  Client->AttendreConnexionServiceMaj();
  ASSERT_TRUE(Pomper([&] { return Client->GetConnecte(); }));
  EXPECT_EQ(Client->ChercherDerniereVersion(true), (TypeVersion{2025, 2, 0, 0}));
  // The identity the service was given.
  const nlohmann::json LVu = ClientVu();
  EXPECT_EQ(LVu.value("produit", ""), "brevane_linux64");
  EXPECT_EQ(LVu.value("composant", ""), "adminserveur");
  // The default parameters hold the single option osmMajAutomatique, which the service sees as 1.
  EXPECT_EQ(LVu.value("options", -1), 1);
  EXPECT_EQ(LVu.value("pays", ""), CodePays(FRANCE));
  EXPECT_EQ(LVu.value("executable", ""), CheminExecutableCourant());
  EXPECT_EQ(Client->IDsProduit(), (std::vector<std::string>{"brevane", "brevane_linux64", "brevane_osx64"}));
  EXPECT_EQ(Client->MeilleurIDProduit(), "brevane_linux64");
}

TEST_F(ClientBasNiveauSvcMajTest, ServeurDUnAutreCompteRefuse)
{
  Service->Demarrer();
  // The running service keeps its real account while the registry now names the next user id, so
  // the two cannot match.
  Compte(std::to_string(geteuid() + 1));
  CreerClient();
  Client->Demarrer();
  EXPECT_FALSE(Client->GetConnecte());
  EXPECT_THROW((void)Client->ChercherDerniereVersion(false), EAbort);
  // The service has not registered the client: the refusal comes before the client makes itself
  // known.
  EXPECT_EQ(Service->NombreClients(), 0u);
}

TEST_F(ClientBasNiveauSvcMajTest, AppelsInstallationEtVersions)
{
  // Prepares three answers: one version available, the executable's own folder closed to writing,
  // and no support for major versions.
  Service->ModifierEtat([&](nlohmann::json& E) {
    E["disponibles"] = {"2025.2.0.0"};
    E["dossiersRefuses"] = {std::filesystem::path(CheminExecutableCourant()).parent_path().string() + "/"};
    E["majeure"] = false;
  });
  Service->Demarrer();
  CreerClient();
  Client->Demarrer();
  ASSERT_TRUE(Client->GetConnecte());
  const TypeVersion V{2025, 2, 0, 0};
  EXPECT_TRUE(Client->VersionDisponible(V));
  // Version 2025.3 is not in the "disponibles" list.
  EXPECT_FALSE(Client->VersionDisponible(TypeVersion{2025, 3, 0, 0}));
  // A folder the service cannot write to: nothing is asked.
  try {
    Client->InstallerVersion(V);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& E) {
    EXPECT_NE(E.Message.find("Le service de mise à jour ne parvient pas à écrire dans le dossier "), std::string::npos) << E.Message;
  }
  EXPECT_FALSE(Service->Etat().contains("installations"));
  // With the folder open again, the same call gets as far as the service, which notes the version
  // and then reports an error.
  Service->ModifierEtat([](nlohmann::json& E) { E.erase("dossiersRefuses"); });
  try {
    Client->InstallerVersion(V);
    ADD_FAILURE() << "the stand-in installs nothing";
  } catch (const Exception& E) {
    EXPECT_NE(E.Message.find("n'installe rien"), std::string::npos) << E.Message;
  }
  // A single entry after two calls: the first was stopped by the folder check and left no trace.
  EXPECT_EQ(Service->Etat()["installations"], nlohmann::json({"2025.2.0.0"}));
  try {
    (void)Client->LaVersionEstInstallee(V);
    ADD_FAILURE() << "no major-version contract";
  } catch (const EAbort& E) {
    // The exception type is the same as for a missing connection, so the message is what tells the
    // two apart.
    EXPECT_EQ(E.Message, "Le service de mise à jour est obsolète et ne permet pas des mises à jour majeures.");
  }

  // Announced versions: the same as the best one marks it downloaded, a greater one replaces it
  // only for a client that follows the latest version.
  Client->SetMeilleureVersion(V);
  Service->AnnoncerVersion(TypeVersion{2025, 3, 0, 0});
  ASSERT_TRUE(Pomper([] { return true; }));
  EXPECT_EQ(Client->GetMeilleureVersion(), V);
  // Adding osmDerniereVersion is the only change before the same announcement is repeated, so the
  // option alone explains the different outcome.
  Client->SetParam({{osmMajAutomatique, osmDerniereVersion}, 0, true});
  Service->AnnoncerVersion(TypeVersion{2025, 3, 0, 0});
  EXPECT_TRUE(Pomper([&] { return Client->GetMeilleureVersion() == TypeVersion({2025, 3, 0, 0}); }));
}

TEST_F(ClientBasNiveauSvcMajTest, ParametresEffectifsEnvoyesEtEnregistres)
{
  Service->Demarrer();
  CreerClient({{osmMajAutomatique, osmMajHeureFixe}, 22 * 60, true});
  Client->Demarrer();
  ASSERT_TRUE(Client->GetConnecte()) << Service->Etat().dump();
  // 22 * 60 is 1320, passed on unchanged because the automatic update is on.
  EXPECT_EQ(ClientVu().value("heure", -1), 22 * 60);
  // Automatic update off: none of the options and hour 0, whatever is stored.
  Client->SetParam({{osmMajHeureFixe, osmDerniereVersion}, 23 * 60, false});
  EXPECT_EQ(ClientVu().value("options", -1), 0);
  // The 1380 given as 23 * 60 is not sent on.
  EXPECT_EQ(ClientVu().value("heure", -1), 0);
  // Counts changes after the connection; the options sent when connecting are not among them.
  EXPECT_EQ(Service->Etat().value("changementsOptions", 0), 1);
  // The same effective options: nothing sent, the settings saved all the same.
  Client->SetParam({{osmMajHeureFixe}, 5 * 60, true});
  // The flag is true this time, but osmMajAutomatique is still absent, so the effective options
  // remain none and hour 0. The count stays at 1 although the hour given went from 1380 to 300.
  EXPECT_EQ(Service->Etat().value("changementsOptions", 0), 1);
  EXPECT_NE(Config().find("TypeParamClientSvcMajV1"), std::string::npos);
  // The file keeps the hour as given, 5 * 60 = 300, and not the 0 that is in effect.
  EXPECT_NE(Config().find("300"), std::string::npos) << Config();
}

TEST_F(ClientBasNiveauSvcMajTest, ArretPourMajAnnonceAuxAbonnes)
{
  Service->Demarrer();
  CreerClient();
  IPtr<TAbonneEssai> LAbonne(Creer<TAbonneEssai>());
  // The client gets its own interface pointer to the same object, while LAbonne lets the test read
  // the counter.
  Client->AjouterAbonne(IPtr<IAbonneClientSvcMaj>(LAbonne.get()));
  Client->Demarrer();
  ASSERT_TRUE(Client->GetConnecte());
  EXPECT_EQ(Service->DemanderArretPourMaj(), 1);
  // The announcement is delivered while pumping, so the counter must not be read straight after
  // the request.
  EXPECT_TRUE(Pomper([&] { return LAbonne->Arrets == 1; }));
  EXPECT_TRUE(Client->GetArretPourMajDemande());
  // Being told to stop also ends the connection.
  EXPECT_FALSE(Client->GetConnecte());
  // The service's journal tells the stop and the restart as the update service's own events.
  const std::string LJournal = Service->Journal()->GetJournal({"HIST"}, 0);
  for (const char* LClasse : {"TEVENEMENTENREPROD", "TEVENEMENTARRETAPP", "TEVENEMENTRELANPROC"})
    EXPECT_NE(LJournal.find(std::string("metainfo=\"") + LClasse + "\""), std::string::npos) << LClasse << "\n" << LJournal;
  EXPECT_NE(LJournal.find("Relancement du processus "), std::string::npos) << LJournal;
}

// The program, as the demonstration and the other tests start it: the same service in a process
// of its own, an error of the service crossing back to the caller in French.
TEST_F(ClientBasNiveauSvcMajTest, ProgrammeDuServiceDansUnAutreProcessus)
{
  // The fixture's own service is never started here. The version differs from its 2025.2.0.0, so
  // the answer below shows which of the two replied.
  TServiceMiseAJourDemoLance LProgramme(nlohmann::json{{"derniereVersion", "2026.1.0.0"}});
  CreerClient();
  Client->Demarrer();
  ASSERT_TRUE(Pomper([&] { return Client->GetConnecte(); }));
  EXPECT_EQ(Client->ChercherDerniereVersion(false), (TypeVersion{2026, 1, 0, 0}));
  try {
    Client->InstallerVersion(TypeVersion{2026, 1, 0, 0});
    ADD_FAILURE() << "the stand-in installs nothing";
  } catch (const Exception& E) {
    // The whole text is compared, accents and version number included, to show that the message
    // crosses the process boundary intact.
    EXPECT_EQ(E.Message, "Le service de mise à jour de démonstration n'installe rien : la version 2026.1.0.0 a été notée.");
  }
  // The id is that of this test process, the client, and not that of the launched program.
  EXPECT_EQ(LProgramme.Etat()["clients"][std::to_string(getpid())].value("composant", ""), "adminserveur");
}

}  // namespace
