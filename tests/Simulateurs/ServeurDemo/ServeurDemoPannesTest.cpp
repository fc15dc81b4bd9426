// The faults of the demonstration server, as a console meets them over TCP and over the local
// socket: refusals, answers past the console's patience, channels cut, a server that leaves in
// the middle of a call, and the real faults of its machine (a port held, a folder that cannot be
// written, a full disk).

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CommunProduits/Communication/GestionAttenteMaxInterlocuteur.h"
#include "Simulateurs/ServeurDemo/JournalServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
class ServeurDemoPannes : public ::testing::TestWithParam<bool>
{
protected:
  void SetUp() override
  {
    PreparerConsoleEssai();
    Serveur = std::make_unique<TServeurDemoLance>();
  }
  bool Tcp() const { return GetParam(); }
  // A console logged in as the super-administrator (created by the first one).
  std::unique_ptr<TConsoleDistante> ConsoleConnectee()
  {
    auto LConsole = std::make_unique<TConsoleDistante>(Tcp(), *Serveur, Serveur->PortTCP());
    EXPECT_TRUE(LConsole->Console) << "aucun serveur déclaré sur le canal";
    if (!LConsole->Console)
      return LConsole;
    if (LireEtat(CheminDocumentEtat(Serveur->Dossier())).Utilisateurs.empty()) {
      TypeReponseAuthentificationASUtilisateur LReponse;
      EXPECT_TRUE(LConsole->Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
      LConsole->Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
        "Martin", "Claire", TypeLoginOffusque::Create("admin"), TypeMotDePasseOffusque::Create("secret42x"));
    }
    LConsole->Console->SeLoguer("admin", "secret42x");
    return LConsole;
  }
  // The local socket is subject only to the faults that name it.
  void Panne(const std::string& AService, const std::string& AMethode, const std::string& APanne, int ADelaiMs = 0,
             const std::string& AException = {})
  {
    Serveur->DefinirPanne(AService, AMethode, APanne, ADelaiMs, AException, !Tcp());
  }
  static std::vector<std::string> MessagesJournal(const std::string& ADossier)
  {
    std::vector<std::string> LMessages;
    TJournalServeurDemo LJournal(ADossier + "/Journal");
    for (const TEvenementJournalDemo& E : LJournal.Courant().Evenements)
      LMessages.push_back(E.Message);
    return LMessages;
  }
  std::unique_ptr<TServeurDemoLance> Serveur;
};
}  // namespace

// A refusal answers the console's exception with its French text and changes nothing; the
// other methods are served.
TEST_P(ServeurDemoPannes, UnRefusMontreLeMessageDeLaConsoleEtNeChangeRien)
{
  std::unique_ptr<TConsoleDistante> LConsole = ConsoleConnectee();
  ASSERT_TRUE(LConsole->Console);
  struct
  {
    const char* Service;
    const char* Methode;
    const char* Exception;
    std::function<void()> Appel;
    const char* Message;
  } const CCas[] = {
    {"IServiceASPublicationData", "Depublier", "", [&] { LConsole->Console->Service<IServiceASPublicationData>()->Depublier({}); },
     "EExceptionSerialisable: Opération refusée par le serveur de démonstration"},
    {"IServiceASPublicationData", "*", "ESANonAutorise", [&] { LConsole->Console->Service<IServiceASPublicationData>()->Depublier({}); },
     "ESANonAutorise: Vos droits sont insuffisants."},
    {"IServiceSecuriteServeurTCP", "SetNiveauSecurite", "ESAEchecAuthentification",
     [&] { LConsole->Console->Service<IServiceSecuriteServeurTCP>()->SetNiveauSecurite(4); },
     "ESAEchecAuthentification: Identifiant ou mot de passe incorrect"},
  };
  const std::string LEtatAvant = EtatEnTexte(LireEtat(CheminDocumentEtat(Serveur->Dossier())));
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Methode);
    Serveur->RetirerPannes();
    Panne(C.Service, C.Methode, "refus", 0, C.Exception);
    EXPECT_EQ(MessageDe(C.Appel), C.Message);
    Serveur->RetirerPannes();
    EXPECT_TRUE(LConsole->Console->Service<IServiceASPublicationData>()->GetEstPublie());
    EXPECT_EQ(LConsole->Console->Service<IServiceSecuriteServeurTCP>()->GetNiveauSecurite(), 1);
  }
  EXPECT_EQ(EtatEnTexte(LireEtat(CheminDocumentEtat(Serveur->Dossier()))), LEtatAvant);
  // Lifted, the call is made.
  LConsole->Console->Service<IServiceASPublicationData>()->Depublier({});
  EXPECT_FALSE(LConsole->Console->Service<IServiceASPublicationData>()->GetEstPublie());
}

// A fault that does not name the local socket leaves it alone, so that a test can always reach
// the server there.
TEST(ServeurDemoPannesSocketLocale, UnePanneQuiNeLaNommePasLaisseLaSocketLocaleServir)
{
  PreparerConsoleEssai();
  TServeurDemoLance LServeur;
  LServeur.DefinirPanne("IServiceASAuthentification", "*", "refus");
  for (bool LTcp : {false, true}) {
    TConsoleDistante LConsole(LTcp, LServeur, LServeur.PortTCP());
    ASSERT_TRUE(LConsole.Console);
    TypeReponseAuthentificationASUtilisateur LReponse;
    std::string LMessage = MessageDe([&] { LConsole.Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse); });
    EXPECT_EQ(LMessage, LTcp ? "EExceptionSerialisable: Opération refusée par le serveur de démonstration" : "aucune exception") << LTcp;
  }
}

// An answer past the console's patience: the call ends with the console's time-out, the late
// answer goes nowhere, and the server keeps serving.
TEST_P(ServeurDemoPannes, UnDelaiAuDelaDeLaPatienceDonneLeDelaiDeLaConsole)
{
  std::unique_ptr<TConsoleDistante> LConsole = ConsoleConnectee();
  ASSERT_TRUE(LConsole->Console);
  LConsole->Console->Patience = IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TTimeoutInterlocuteur>(1000));
  Panne("IServiceASPublicationData", "GetEstPublie", "delai", 2500);
  auto LDebut = std::chrono::steady_clock::now();
  EXPECT_EQ(MessageDe([&] { (void)LConsole->Console->Service<IServiceASPublicationData>()->GetEstPublie(); }),
            "EInterruptionAttenteReponse: La durée d'exécution maximale est dépassée.");
  auto LDuree = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - LDebut).count();
  EXPECT_GE(LDuree, 900);
  EXPECT_LT(LDuree, 2400);
  // Other calls go on meanwhile, and after the late answer.
  int32_t LClients = 0, LRelais = 0;
  LConsole->Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
  EXPECT_EQ(LClients, 4);
  Serveur->RetirerPannes();
  PomperServeurDemo([] { return false; }, 2000);
  EXPECT_TRUE(LConsole->Console->Service<IServiceASPublicationData>()->GetEstPublie());
  EXPECT_TRUE(LConsole->Connectee());
}

// A cut closes the caller's channel without an answer: the console sees the channel closed, and
// connects again.
TEST_P(ServeurDemoPannes, UneCoupureFermeLeCanalEtLaConsoleRevient)
{
  std::unique_ptr<TConsoleDistante> LConsole = ConsoleConnectee();
  ASSERT_TRUE(LConsole->Console);
  Panne("IServiceInfosServeur", "NombreClientsConnectes", "coupure");
  int32_t LClients = 0, LRelais = 0;
  EXPECT_EQ(MessageDe([&] { LConsole->Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais); }),
            "Exception: Le canal de communication a été fermé.");
  EXPECT_TRUE(PomperServeurDemo([&] { return !LConsole->Connectee(); }, 10000));
  Serveur->RetirerPannes();
  LConsole = ConsoleConnectee();
  ASSERT_TRUE(LConsole->Console);
  LConsole->Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
  EXPECT_EQ(LClients, 4);
}

// A server that leaves in the middle of a call, by itself or killed, leaves no console waiting;
// started again on its folder, its state and its journal, the sessions' history with them, are
// there.
TEST_P(ServeurDemoPannes, UnServeurQuiPartEnCoursDAppelNeLaissePersonneEnAttente)
{
  for (bool LTue : {false, true}) {
    SCOPED_TRACE(LTue ? "tué" : "départ");
    std::unique_ptr<TConsoleDistante> LConsole = ConsoleConnectee();
    ASSERT_TRUE(LConsole->Console);
    std::thread LTueur;
    if (LTue) {
      Panne("IServiceASPublicationData", "GetEstPublie", "delai", 20000);
      // Killed while the console sleeps in its wait for the answer that the server holds back.
      LTueur = std::thread([&, LPrincipal = static_cast<int64_t>(::syscall(SYS_gettid))] {
        EXPECT_TRUE(AttendreQue([&] { return ThreadEndormi(LPrincipal); }));
        Serveur->Tuer();
      });
    } else {
      Panne("IServiceASPublicationData", "GetEstPublie", "depart");
    }
    auto LDebut = std::chrono::steady_clock::now();
    EXPECT_EQ(MessageDe([&] { (void)LConsole->Console->Service<IServiceASPublicationData>()->GetEstPublie(); }),
              "Exception: Le canal de communication a été fermé.");
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - LDebut).count(), 10000);
    if (LTueur.joinable())
      LTueur.join();
    // Its channels close as its process ends, an instant before it is gone.
    EXPECT_TRUE(PomperServeurDemo([&] { return !Serveur->EnVie(); }, 5000));
    LConsole.reset();

    Serveur->RetirerPannes();
    Serveur->Redemarrer();
    EXPECT_EQ(LireEtat(CheminDocumentEtat(Serveur->Dossier())).Utilisateurs.size(), 1u);
    std::vector<std::string> LMessages = MessagesJournal(Serveur->Dossier());
    EXPECT_NE(std::find_if(LMessages.begin(), LMessages.end(),
                           [](const std::string& M) { return M.rfind("Connexion de « admin » depuis le poste « ", 0) == 0; }),
              LMessages.end());
    EXPECT_EQ(LMessages.back(), "Démarrage du serveur.");
    std::unique_ptr<TConsoleDistante> LApres = ConsoleConnectee();
    ASSERT_TRUE(LApres->Console);
    EXPECT_TRUE(LApres->Console->Service<IServiceASPublicationData>()->GetEstPublie());
  }
}

INSTANTIATE_TEST_SUITE_P(Transports, ServeurDemoPannes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& AInfo) { return AInfo.param ? "Tcp" : "SocketLocale"; });

// The journal's folder that cannot be written, or on a full disk: the login that needs its event
// is refused whole with the reason, and the console stays without session.
TEST(ServeurDemoPannesReelles, UnJournalQuiNePeutEtreEcritRefuseLeLoginEntier)
{
  if (!TServeurDemoLance::MontagesPossibles())
    GTEST_SKIP() << "no mount namespace of its own for the program here";
  PreparerConsoleEssai();
  struct
  {
    TMontageEssai Montage;
    const char* Raison;
  } const CCas[] = {
    {TMontageEssai::LectureSeule, "le support est protégé en écriture"},
    {TMontageEssai::DisquePlein, "le disque est plein"},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Raison);
    TServeurDemoLance LServeur({}, C.Montage, "Journal");
    TConsoleDistante LConsole(true, LServeur, LServeur.PortTCP());
    ASSERT_TRUE(LConsole.Console);
    TypeReponseAuthentificationASUtilisateur LReponse;
    EXPECT_EQ(MessageDe([&] { LConsole.Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse); }),
              std::string("EExceptionSerialisable: Impossible d'enregistrer « Journal/JournalOperations.xml » : ") + C.Raison + ".");
    int32_t LClients = 0, LRelais = 0;
    EXPECT_EQ(MessageDe([&] { LConsole.Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais); }),
              "ESANonAutorise: Vos droits sont insuffisants.");
    EXPECT_TRUE(LireEtat(CheminDocumentEtat(LServeur.Dossier())).Utilisateurs.empty());
  }
}
