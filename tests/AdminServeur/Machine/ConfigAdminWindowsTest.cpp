// The way into the machine configuration: the elevated copy started through a launcher of the
// test with the request as one argument, the dialog of this process when the console is
// elevated or the elevation does not take place, the service requests, the hosts of the
// screen and the registrations that the rest of the console finds.
#include "AdminServeur/Machine/ConfigAdminWindows.h"
#include "AdminServeur/Machine/ConfigAdminWindowsEssais.h"

#include "AdminServeur/Machine/FicheConfigAdminWindows.h"
#include "AdminServeur/Machine/ImplClientBasNiveauSvcMajGraphique.h"
#include "AdminServeur/Machine/ImplClientSvcMajGraphique.h"
#include "AdminServeur/Machine/ImplParametresServiceNT.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "tests/AdminServeur/Machine/ConfigAdminWindowsEssai.h"

namespace
{
using namespace config_admin_essai;

// Fixture whose launcher starts no process: it records every request for an elevated copy and
// answers with ElevationAcceptee, so a test can see both sides of the elevation. The three vectors
// grow together, one entry per launch, so the same index in each of them speaks of the same
// launch.
class ConfigAdminWindowsTest : public ConfigAdminWindowsEssai
{
protected:
  void SetUp() override
  {
    ConfigAdminWindowsEssai::SetUp();
    // The lambda captures the fixture and writes to its members, so it must not outlive the
    // fixture; TearDown withdraws it first.
    DefinirLanceurEleve([this](const std::string& AProgramme, const std::vector<std::string>& AParametres, const IPtr<IAttente>& AAttente) {
      Lancements.push_back(AParametres);
      Programmes.push_back(AProgramme);
      AvecAttente.push_back(AAttente != nullptr);
      return ElevationAcceptee;
    });
  }
  void TearDown() override
  {
    DefinirLanceurEleve(nullptr);
    // The key states are set through free functions and are not members of the fixture. A test
    // that ends with Shift and Ctrl held would change the requests of the next one.
    NoterEtatTouche(VK_SHIFT, false);
    NoterEtatTouche(VK_CONTROL, false);
    ConfigAdminWindowsEssai::TearDown();
  }
  // The request the elevated copy received.
  TypeParamConfigAdminWindows Requete(size_t AIndex = 0) const
  {
    // Parameter 0 is the mode and parameter 1 the request as text. Reading it back with
    // DepuisTexte means that the tests check what survives the trip through the command line. at()
    // throws when the launch or the parameter is absent.
    return TypeParamConfigAdminWindows::DepuisTexte(Lancements.at(AIndex).at(1));
  }

  std::vector<std::vector<std::string>> Lancements;
  std::vector<std::string> Programmes;
  std::vector<bool> AvecAttente;
  // Read at each launch, so a test may change it midway; false tells the caller that the elevation
  // did not take place.
  bool ElevationAcceptee = true;
};

TEST_F(ConfigAdminWindowsTest, ANonElevatedServiceRequestStartsTheElevatedCopyWithTheRequestAsOneArgument)
{
  Administrateur.Definir(false);
  // Semicolon, backslash, quotes and spaces are the characters that a careless join or split of
  // parameters would alter; the identifier must come back unchanged.
  const std::string LIdent = "Serveur;\\\"quoted\" ; rm -rf /";
  DemarrerServiceWindows(LIdent, true, false);
  ASSERT_EQ(Lancements.size(), 1u);
  EXPECT_EQ(Programmes[0], CheminProgrammeCourant());
  // Two parameters in all: the spaces inside the identifier did not cut the request into more.
  ASSERT_EQ(Lancements[0].size(), 2u);
  EXPECT_EQ(Lancements[0][0], "CONFIG_ADMIN_WINDOWS");
  const TypeParamConfigAdminWindows R = Requete();
  EXPECT_EQ(R.ServiceWindows.Action, GASW_Demarrage);
  EXPECT_EQ(R.ServiceWindows.Identifiant, LIdent);
  // A request that only acts on a service names no tab to show.
  EXPECT_TRUE(R.Affichages.EstVide());
  EXPECT_TRUE(R.ModeSilencieux);
  EXPECT_FALSE(R.SansMessageReussite);
  EXPECT_EQ(R.Titre, "Gestion des services Windows");
  // The console's main form owns the wait: the console keeps drawing meanwhile.
  EXPECT_TRUE(AvecAttente[0]);
  // The elevated copy did it: nothing happens here.
  EXPECT_TRUE(Services->Demarres.empty());
  EXPECT_TRUE(Messages->Textes.empty());

  // Without an owner the wait is a plain one.
  OuvrirConfigAdminWindows(nullptr, Demande({cawServices}), nullptr);
  // ASSERT and not EXPECT, because the next line indexes the second entry.
  ASSERT_EQ(AvecAttente.size(), 2u);
  EXPECT_FALSE(AvecAttente[1]);
}

TEST_F(ConfigAdminWindowsTest, ShiftAndCtrlAloneShowTheWholeScreen)
{
  Administrateur.Definir(false);
  // Exactly Shift and Ctrl turn the request for one service into the two-tab screen. When Alt
  // (VK_MENU) joins them for the second call, the set of tabs stays empty.
  NoterEtatTouche(VK_SHIFT, true);
  NoterEtatTouche(VK_CONTROL, true);
  DemarrerServiceWindows("ServiceA", false, false);
  NoterEtatTouche(VK_MENU, true);
  DemarrerServiceWindows("ServiceA", false, false);
  // Alt is released here because TearDown releases Shift and Ctrl but not this key.
  NoterEtatTouche(VK_MENU, false);
  ASSERT_EQ(Lancements.size(), 2u);
  EXPECT_EQ(Requete(0).Affichages, (TypeAffichagesConfigAdminWindows{cawServeurHttp, cawServices}));
  EXPECT_TRUE(Requete(1).Affichages.EstVide());
}

TEST_F(ConfigAdminWindowsTest, AnElevatedConsoleOrARefusedElevationRunsTheRequestHere)
{
  Installer("ServiceA", "Alpha");
  // The rights are not taken away before this call, so the request runs in this process and the
  // launcher is not asked.
  DemarrerServiceWindows("ServiceA", false, false);
  EXPECT_TRUE(Lancements.empty());
  EXPECT_EQ(Services->Demarres, (std::vector<std::string>{"ServiceA"}));

  // Refused: the request runs here without the rights, which do nothing to the service.
  Administrateur.Definir(false);
  // The launcher is still called, but its answer of false sends the request back to this process.
  ElevationAcceptee = false;
  // The first half left ServiceA in this list, which would make the check of emptiness below fail.
  Services->Demarres.clear();
  DemarrerServiceWindows("ServiceA", false, false);
  // One launch and not two: the first call, made with the rights, added none.
  EXPECT_EQ(Lancements.size(), 1u);
  EXPECT_TRUE(Services->Demarres.empty());
}

TEST_F(ConfigAdminWindowsTest, AnInstallationWithoutProgramRaisesBeforeAnythingStarts)
{
  Administrateur.Definir(false);
  IPtr<IParametresServicesNT> LSansProgramme(Creer<TParametresServiceNTStd>(nullptr, "ServeurX", "Serveur X"));
  // Both kinds must raise before the launcher is called, or the user would be asked for an
  // elevation that can install nothing.
  for (int LGenre : {0, 1}) {
    try {
      InstallerServiceServeur(LSansProgramme, "Serveur X", false, true, LGenre);
      // Reached only when no exception came; the streamed kind tells which pass failed.
      ADD_FAILURE() << LGenre;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "Chemin de l'exécutable du service Windows non renseigné");
    }
  }
  EXPECT_TRUE(Lancements.empty());

  // Install and start: the request of the services tab, with the description's fields.
  IPtr<IParametresServicesNT> LService(Creer<TParametresServiceNTStd>(nullptr, "ServeurX", "Serveur X", "Service du Serveur BREVANE",
                                                                      "/opt/brevane/serveur", " -Serveur \"/srv/x.xml\"",
                                                                      std::vector<std::string>{"Reseau"}));
  InstallerServiceServeur(LService, "Lycée Jean Moulin", false, true, 1);
  // Kind 7 still sends a request, but its action is GASW_Aucune, whereas kind 1 gives
  // GASW_CreationDemarrage.
  InstallerServiceServeur(LService, "Lycée Jean Moulin", false, true, 7);
  ASSERT_EQ(Lancements.size(), 2u);
  const TypeParamGestionServiceWindows S = Requete(0).ServiceWindows;
  EXPECT_EQ(S.Action, GASW_CreationDemarrage);
  // The application's name comes from the call and the service's title from the description, so
  // they differ here to show a mix-up. The accent also has to survive the text form.
  EXPECT_EQ(S.NomApplication, "Lycée Jean Moulin");
  EXPECT_EQ(S.Identifiant, "ServeurX");
  EXPECT_EQ(S.Titre, "Serveur X");
  EXPECT_EQ(S.Description, "Service du Serveur BREVANE");
  EXPECT_EQ(S.Executable, "/opt/brevane/serveur");
  // The leading space and the inner quotes are part of the value and must not be trimmed or
  // unescaped on the way.
  EXPECT_EQ(S.LigneDeCommande, " -Serveur \"/srv/x.xml\"");
  EXPECT_EQ(S.Dependances, (std::vector<std::string>{"Reseau"}));
  EXPECT_TRUE(Requete(0).SansMessageReussite);
  EXPECT_EQ(Requete(1).ServiceWindows.Action, GASW_Aucune);
}

TEST_F(ConfigAdminWindowsTest, ALocalServersServiceIsDescribedByTheRegisteredFactoryAndInstalledThroughTheRequest)
{
  Administrateur.Definir(false);
  // The module list of the test program registered it; the path's checksum is 1A2B3C4D.
  IPtr<IFabriqueParametresServicesNT> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueParametresServicesNT>(true);
  ASSERT_TRUE(LFabrique);
  // The identifier expected below ends with the checksum of this path, so changing one character
  // here changes that identifier too.
  const std::string LChemin = "/srv/brevane/kiro4-\u4E01\u28EB.xml";
  InstallerServiceServeur(LFabrique->CreerParametresServiceServeur(TypeVersion{2024, 0}, LChemin, "/opt/brevane/serveur"), "Serveur KIRO",
                          false, true, 1);
  ASSERT_EQ(Lancements.size(), 1u);
  const TypeParamGestionServiceWindows S = Requete(0).ServiceWindows;
  EXPECT_EQ(S.Action, GASW_CreationDemarrage);
  // The version {2024, 0} appears as 20240, its numbers joined without a separator, and the path's
  // checksum closes the name.
  EXPECT_EQ(S.Identifiant, "ServeurKIRO20240Service1A2B3C4D");
  EXPECT_EQ(S.Description, "Service du Serveur BREVANE");
  EXPECT_EQ(S.Executable, "/opt/brevane/serveur");
  EXPECT_EQ(S.LigneDeCommande, " -Serveur \"" + LChemin + "\"");
}

TEST_F(ConfigAdminWindowsTest, TheRegisteredServicesReachTheRequests)
{
  Administrateur.Definir(false);
  // The module list of the test program made them.
  IPtr<IConfigurationServicesWindows> LConfiguration = TSingletonDictionnaireExtensions::Get<IConfigurationServicesWindows>(true);
  IPtr<IServicesWindowsServeursAdministres> LServeurs = TSingletonDictionnaireExtensions::Get<IServicesWindowsServeursAdministres>(true);
  IPtr<ILanceurConfigAdminWindows> LLanceur = TSingletonDictionnaireExtensions::Get<ILanceurConfigAdminWindows>(true);
  ASSERT_TRUE(LConfiguration && LServeurs && LLanceur);
  EXPECT_TRUE(static_cast<bool>(FabriquesConfigAdminWindows().Fiche));
  // The update client of the elevated mode decides with windows.
  ASSERT_TRUE(static_cast<bool>(FabriquesConfigAdminWindows().ClientSvcMaj));
  IPtr<IClientSvcMaj> LClientMaj = FabriquesConfigAdminWindows().ClientSvcMaj(nullptr, IPtr<IAttente>(Attente.get()), nullptr, nullptr);
  // The factory returns the contract, so the class has to be checked through a cast, for the
  // client and for the low-level client that it holds.
  EXPECT_NE(dynamic_cast<TClientSvcMajGraphique*>(LClientMaj.get()), nullptr);
  EXPECT_NE(dynamic_cast<TClientBasNiveauSvcMajGraphique*>(LClientMaj->GetClientBasNiveau().get()), nullptr);
  LClientMaj = nullptr;
  // Each of the three registered services makes one request, and the indices used below follow
  // this order of calls.
  LConfiguration->ExecuterActionServiceWindows(GASW_Arret, "ServiceA");
  LServeurs->SupprimerServiceWindows("ServiceB");
  TypeParamConfigAdminWindows P = Demande({cawServeurHttp});
  P.DossierConfig = "/srv/donnees";
  LLanceur->LancerConfigAdminWindows(FFiche, P, nullptr, nullptr, nullptr);
  ASSERT_EQ(Lancements.size(), 3u);
  EXPECT_EQ(Requete(0).ServiceWindows.Action, GASW_Arret);
  EXPECT_EQ(Requete(1).ServiceWindows.Action, GASW_Suppression);
  EXPECT_EQ(Requete(1).ServiceWindows.Identifiant, "ServiceB");
  EXPECT_EQ(Requete(2).DossierConfig, "/srv/donnees");
  Installer("ServiceC", "Gamma");
  EXPECT_TRUE(LServeurs->ServiceNTEstInstalle("ServiceC"));
  EXPECT_FALSE(LServeurs->ServiceNTEstInstalle("ServiceD"));
  RetirerConfigAdminWindows();
  // Passing true makes a missing registration come back as a null pointer, which is how the
  // withdrawal is seen.
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Get<ILanceurConfigAdminWindows>(true));
  EXPECT_FALSE(static_cast<bool>(FabriquesConfigAdminWindows().Fiche));
  EXPECT_FALSE(static_cast<bool>(FabriquesConfigAdminWindows().ClientSvcMaj));
  // The registrations are shared by the whole program, so they are put back for the tests that run
  // after this one.
  DeclarerConfigAdminWindows();
}

TEST_F(ConfigAdminWindowsTest, TheHostsTitleTheScreenAndTheElevatedOneEndsOnTheStopMessage)
{
  auto* LDialogue = Creer<TFicheConfigAdminWindowsSkinnee>(FFiche);
  EXPECT_TRUE(LDialogue->Configurer(Demande({cawServices}), nullptr, IPtr<IAttente>(Attente.get())));
  EXPECT_EQ(LDialogue->GetCaption(), "Administration des paramètres Windows");
  EXPECT_EQ(LDialogue->Frame()->GetAlign(), alClient);
  LDialogue->Free();

  auto* LFiche = Creer<TFicheConfigAdminWindows>(Application);
  // With no tab and no action there is nothing to show, so Demarrer answers false, where
  // Configurer answered true for a request with one tab.
  EXPECT_FALSE(LFiche->Demarrer(Demande({}), nullptr, IPtr<IAttente>(Attente.get())));
  EXPECT_NE(LFiche->MessageArret().Numero, 0u);
  // "#OIP_ArretDemande" has 17 characters, so a last occurrence at size less 17 means that the
  // name ends with it.
  EXPECT_EQ(LFiche->MessageArret().Nom.rfind("#OIP_ArretDemande"), LFiche->MessageArret().Nom.size() - 17);
  // Still running at this point, which shows that the end comes from the message and not from
  // Demarrer.
  EXPECT_FALSE(Application->Terminated());
  (void)LFiche->Perform(LFiche->MessageArret().Numero);
  Application->ProcessMessages();
  EXPECT_TRUE(Application->Terminated());
  // Application is shared between tests; left terminated, it would spoil those that follow.
  Application->Reinitialiser();
  LFiche->Free();
}
}  // namespace
