// The administration of the server process: labels, error reports, stop and the exception on
// demand, in the same process and over a channel from a console of its own process.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "CommunProduits/Serialisation/InvocateurMultipleCS.h"
#include "Simulateurs/ServeurDemo/AdministrationServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"

namespace
{
// Runs the server inside the test process: the server and the console share one interlocutor, with
// no channel between them. Members are destroyed in reverse order, so the folder outlives the
// server that works in it.
class AdministrationServeurDemo : public ::testing::Test
{
protected:
  void SetUp() override
  {
    PreparerConsoleEssai();
    Serveur = std::make_unique<TServeurDemo>(Dossier.Chemin);
    Interlocuteur = IPtr<TInterlocuteur>(Creer<TInterlocuteur>(1024u, nullptr));
    // The server serves the interlocutor before the console is built on it, so that the console
    // finds the services there.
    Serveur->Servir(Interlocuteur.get());
    Console = std::make_unique<TConsoleEssai>(Interlocuteur.get());
  }
  void TearDown() override
  {
    // The console goes before the interlocutor it uses is closed.
    Console.reset();
    Interlocuteur->Fermer();
  }
  // Logs in with the automatic exchange key, then creates the account "admin". The console then
  // acts under that name, as the journal line of the stop test shows. A failed ASSERT leaves only
  // this helper, not the calling test.
  void CreerAdministrateur()
  {
    TypeReponseAuthentificationASUtilisateur LReponse;
    ASSERT_TRUE(Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
    Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
      "Martin", "Claire", TypeLoginOffusque::Create("admin"), TypeMotDePasseOffusque::Create("secret42x"));
  }
  IPtr<IServiceAdministrationApplicatifServeur> Administration() { return Console->Service<IServiceAdministrationApplicatifServeur>(); }
  // Copies the messages in journal order, so the newest event comes last; the tests below rely on
  // it.
  std::vector<std::string> MessagesJournal()
  {
    std::vector<std::string> LMessages;
    for (const TEvenementJournalDemo& E : Serveur->Journal().Courant().Evenements)
      LMessages.push_back(E.Message);
    return LMessages;
  }
  TDossierEssai Dossier;
  std::unique_ptr<TServeurDemo> Serveur;
  IPtr<TInterlocuteur> Interlocuteur;
  std::unique_ptr<TConsoleEssai> Console;
};

// The server's image on a console's interlocutor.
TInterlocuteur* ImageServeur(TInterlocuteur& AConsole)
{
  // Takes the first connected interlocutor whose roles contain bit 2, or null when there is none.
  // The returned pointer holds no reference of its own, so it is used only while the console is
  // connected.
  for (const IPtr<TInterlocuteur>& I : AConsole.GetInterlocuteursConnectes())
    if (I->GetRoles() & 2u)
      return I.get();
  return nullptr;
}

// Records the label notifications as "name|description" in their order of arrival, so the list
// shows their number as well as their content.
class TNotifLibellesEssai : public TObjetInterfacable, public INotifieurCSAdministrationApplicatifServeur
{
  VN_CLASSE(TNotifLibellesEssai, TObjetInterfacable, INotifieurCSAdministrationApplicatifServeur)
public:
  TNotifLibellesEssai() : TObjetInterfacable(true) {}
  void SurChangementsLibelles(const std::string& ANom, const std::string& ADescriptif) override
  {
    Recus.push_back(ANom + "|" + ADescriptif);
  }
  std::vector<std::string> Recus;
};
}  // namespace

TEST_F(AdministrationServeurDemo, ChaqueOperationRefuseUneConsoleNonLoguee)
{
  // The calls are kept as functions, so that each runs inside MessageDe, which turns its exception
  // into text starting with the class name. Nobody has logged in at this point.
  const std::vector<std::pair<const char*, std::function<void()>>> LAppels = {
    {"StopperApplication", [&] { Administration()->StopperApplication(); }},
    {"AffecterLibelles", [&] { Administration()->AffecterLibelles("Nom", "Salle"); }},
    {"GetConfigRapportErreur", [&] { Administration()->GetConfigRapportErreur(); }},
    {"SetConfigRapportErreur", [&] { Administration()->SetConfigRapportErreur(true); }},
    {"GenererException", [&] { Administration()->GenererException(); }},
  };
  for (const auto& [LNom, LAppel] : LAppels)
    EXPECT_EQ(MessageDe(LAppel).rfind("ESANonAutorise", 0), 0u) << LNom;
  // The refused calls must also have had no effect: no stop asked, no description stored.
  EXPECT_FALSE(Serveur->ArretDemande);
  EXPECT_TRUE(Serveur->Etat().Descriptif.empty());
}

TEST_F(AdministrationServeurDemo, LibellesEtRapportsSontGardesEtJournalises)
{
  CreerAdministrateur();
  Administration()->AffecterLibelles("Lycée Pasteur", "Salle 2");
  // The same labels again change nothing, and are no event.
  Administration()->AffecterLibelles("Lycée Pasteur", "Salle 2");
  EXPECT_EQ(MessageDe([&] { Administration()->AffecterLibelles("", "Salle 3"); }),
            "EExceptionSerialisable: Le nom du serveur est obligatoire.");
  EXPECT_FALSE(Administration()->GetConfigRapportErreur());
  Administration()->SetConfigRapportErreur(true);
  Administration()->SetConfigRapportErreur(true);
  EXPECT_TRUE(Administration()->GetConfigRapportErreur());
  EXPECT_EQ(MessageDe([&] { Administration()->GenererException(); }),
            "EExceptionSerialisable: Exception déclenchée à la demande de la console d'administration.");
  std::vector<std::string> LMessages = MessagesJournal();
  ASSERT_GE(LMessages.size(), 2u);
  // Only the last two events are compared, since creating the administrator may have left others
  // before them. An event for the repeated setting, the refused empty name or the requested
  // exception would shift this pair and fail the check.
  EXPECT_EQ(std::vector<std::string>(LMessages.end() - 2, LMessages.end()),
            (std::vector<std::string>{"Le serveur s'appelle désormais « Lycée Pasteur » (description : « Salle 2 »).",
                                      "L'envoi automatique des rapports d'erreur est activé."}));

  // Read back by a restarted server.
  TServeurDemo LRedemarre(Dossier.Chemin);
  // The first server is still running on the same folder, so these values were saved when they
  // were changed, not at its shutdown.
  EXPECT_EQ(LRedemarre.Etat().NomServeur, "Lycée Pasteur");
  EXPECT_EQ(LRedemarre.Etat().Descriptif, "Salle 2");
  EXPECT_TRUE(LRedemarre.Etat().RapportErreurAuto);
}

// A caller of the same process has no answer to wait for: the stop is asked at once.
TEST_F(AdministrationServeurDemo, LArretEstJournaliseEtDemande)
{
  CreerAdministrateur();
  Administration()->StopperApplication();
  // The flag is already set when the call returns, with no pumping in between.
  EXPECT_TRUE(Serveur->ArretDemande);
  EXPECT_EQ(MessagesJournal().back(), "Arrêt du serveur demandé par « admin ».");
}

// The program, reached over TCP and over its local socket.
class AdministrationServeurDemoReseau : public ::testing::TestWithParam<bool>
{
protected:
  void SetUp() override
  {
    PreparerConsoleEssai();
    Serveur = std::make_unique<TServeurDemoLance>();
  }
  // Opens a new console over the transport of the current parameter, TCP when it is true. It
  // returns a value, so it can only use EXPECT; callers check Console before using it.
  std::unique_ptr<TConsoleDistante> Connecter()
  {
    auto LConsole = std::make_unique<TConsoleDistante>(GetParam(), *Serveur, Serveur->PortTCP());
    EXPECT_TRUE(LConsole->Console) << "aucun serveur déclaré sur le canal";
    return LConsole;
  }
  std::unique_ptr<TServeurDemoLance> Serveur;
};

TEST_P(AdministrationServeurDemoReseau, LesLibellesSontAnnoncesAuxConsolesEtRelusApresRedemarrage)
{
  {
    // The block closes both consoles before the server restarts.
    std::unique_ptr<TConsoleDistante> LPremiere = Connecter();
    ASSERT_TRUE(LPremiere->Console);
    TypeReponseAuthentificationASUtilisateur LReponse;
    ASSERT_TRUE(LPremiere->Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
    LPremiere->Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
      "Martin", "Claire", TypeLoginOffusque::Create("admin"), TypeMotDePasseOffusque::Create("secret42x"));
    // A second console listens to the server's notifications, as a managed server does.
    std::unique_ptr<TConsoleDistante> LSeconde = Connecter();
    ASSERT_TRUE(LSeconde->Console);
    // The account that the first console has just created is used here.
    LSeconde->Console->SeLoguer("admin", "secret42x");
    TGestionnaireInvocateursMultiplesCS LGestionnaire;
    IPtr<TNotifLibellesEssai> LAbonne(Creer<TNotifLibellesEssai>());
    // The subscription and the proxies are in place before the labels change, so that the
    // notification finds its receiver.
    LGestionnaire.GetInvocateur<INotifieurCSAdministrationApplicatifServeur>()->Abonner(
      IPtr<IInterface>(static_cast<INotifieurCSAdministrationApplicatifServeur*>(LAbonne.get())), false);
    TInterlocuteur* LImage = ImageServeur(*LSeconde->Console->Interlocuteur);
    ASSERT_NE(LImage, nullptr);
    LImage->InitialiserProxies(&LGestionnaire);

    IPtr<IServiceAdministrationApplicatifServeur> LAdministration = LPremiere->Console->Service<IServiceAdministrationApplicatifServeur>();
    LAdministration->AffecterLibelles("Lycée Pasteur", "Salle 2");
    LAdministration->SetConfigRapportErreur(true);
    // The notification travels apart from the answer to the call, so messages are pumped until it
    // arrives or the limit is reached.
    EXPECT_TRUE(PomperServeurDemo([&] { return !LAbonne->Recus.empty(); }, 10000));
    // One entry only: changing the error report setting is not announced as a label change.
    EXPECT_EQ(LAbonne->Recus, (std::vector<std::string>{"Lycée Pasteur|Salle 2"}));
    EXPECT_EQ(MessageDe([&] { LAdministration->GenererException(); }),
              "EExceptionSerialisable: Exception déclenchée à la demande de la console d'administration.");
    // Undoes InitialiserProxies while both sides still exist: at the end of the block
    // LGestionnaire is destroyed before LSeconde, the console that the image came from.
    LImage->LibererProxies(&LGestionnaire);
    LGestionnaire.ViderListeProxies();
  }
  Serveur->Redemarrer();
  std::unique_ptr<TConsoleDistante> LDistante = Connecter();
  ASSERT_TRUE(LDistante->Console);
  // The login proves that the account survived the restart, the call below that the setting did.
  LDistante->Console->SeLoguer("admin", "secret42x");
  EXPECT_TRUE(LDistante->Console->Service<IServiceAdministrationApplicatifServeur>()->GetConfigRapportErreur());
}

// The console gets its answer, then the process ends by itself, cleanly: its stop is in the
// journal and its exit status is 0.
TEST_P(AdministrationServeurDemoReseau, StopperApplicationRepondPuisTermineLeProcessus)
{
  std::unique_ptr<TConsoleDistante> LDistante = Connecter();
  ASSERT_TRUE(LDistante->Console);
  TypeReponseAuthentificationASUtilisateur LReponse;
  // No account is created here, so the journal names the caller "superadministrateur à créer".
  ASSERT_TRUE(LDistante->Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  // "aucune exception" means that the answer came back before the process ended.
  EXPECT_EQ(MessageDe([&] { LDistante->Console->Service<IServiceAdministrationApplicatifServeur>()->StopperApplication(); }),
            "aucune exception");
  EXPECT_TRUE(PomperServeurDemo([&] { return !Serveur->EnVie(); }, 10000));
  // The exit status has a meaning only for a process that ended by itself, hence WIFEXITED first.
  EXPECT_TRUE(WIFEXITED(Serveur->Statut()) && WEXITSTATUS(Serveur->Statut()) == 0) << Serveur->Statut();
  EXPECT_TRUE(PomperServeurDemo([&] { return !LDistante->Connectee(); }, 10000));
  // Opened from the folder once the process has ended, so it shows what the server really left on
  // disk.
  TJournalServeurDemo LJournal((std::filesystem::path(Serveur->Dossier()) / "Journal").string());
  std::vector<std::string> LMessages;
  for (const TEvenementJournalDemo& E : LJournal.Courant().Evenements)
    LMessages.push_back(E.Message);
  // The channels that the stop closes come between the request and the stop.
  auto LDemande = std::find(LMessages.begin(), LMessages.end(), "Arrêt du serveur demandé par « superadministrateur à créer ».");
  EXPECT_NE(LDemande, LMessages.end());
  ASSERT_FALSE(LMessages.empty());
  // The request may be followed by other events, but the stop itself must close the journal.
  EXPECT_EQ(LMessages.back(), "Arrêt du serveur.");
}

// Bool() runs the tests twice, with false and true; the function gives each run a readable suffix.
INSTANTIATE_TEST_SUITE_P(Transports, AdministrationServeurDemoReseau, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& AInfo) { return AInfo.param ? "Tcp" : "SocketLocale"; });
