// The publication settings of the program with several consoles logged in: the changes that
// would cut the others off are refused with their count unless the caller waives the check.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

#include "AdminServeur/Serveurs/DecouverteUdp.h"
#include "AdminServeur/Serveurs/ErreursActivationDesactivationHlv.h"
#include "tests/Simulateurs/ServeurDemo/DecouverteEssai.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"

namespace
{
// Tries the publication settings against launched servers, then against servers inside the test
// process whose state each case sets. On the network, one console changes the ports, IPv6 or
// publication while others are connected, and the cases look at the refusals, the moved listening
// and the errors reported through GetInfos. In process, TPublicationEssai covers the refusals that
// depend on the databases or on the exclusive mode. Listening changes take effect after the call
// has returned, so the tests pump and poll for them rather than check once.
class PublicationServeurDemoReseau : public ::testing::Test
{
protected:
  void SetUp() override
  {
    PreparerConsoleEssai();
    // Registered before any call, as Refus catches this class by its type to read its count.
    DeclarerClasse<EErreurArretMiseEnServiceClientsConnectesHlv>();
    Serveur = std::make_unique<TServeurDemoLance>();
  }
  // Opens a console over TCP or, with ATcp false, over the local socket; port 0 stands for the
  // server's own TCP port. A function that returns a value cannot use ASSERT, so the caller must
  // test Console before using it when the connection may fail.
  std::unique_ptr<TConsoleDistante> Connecter(bool ATcp, uint16_t APort = 0)
  {
    auto LConsole = std::make_unique<TConsoleDistante>(ATcp, *Serveur, APort ? APort : Serveur->PortTCP());
    EXPECT_TRUE(LConsole->Console) << "aucun serveur déclaré sur le canal";
    return LConsole;
  }
  std::unique_ptr<TServeurDemoLance> Serveur;
};

// Whether something listens on APort of the loopback address.
bool PortEcoute(uint16_t APort)
{
  int LSocket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_port = htons(APort);
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A successful connection is the proof of listening, so each probe is a real, short connection
  // to the server.
  bool LEcoute = ::connect(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) == 0;
  ::close(LSocket);
  return LEcoute;
}

// The refusal as the console rebuilds it: its class, message and count of connected clients.
std::string Refus(const std::function<void()>& AAppel)
{
  // Handlers are tried in order, so the precise class comes before the general one.
  try {
    AAppel();
  } catch (const EErreurArretMiseEnServiceClientsConnectesHlv& E) {
    // Gives class|count|message, so that a single comparison checks all three.
    return std::string(E.ClassName()) + "|" + std::to_string(E.GetDecompteSessions().NbClientsLourd) + "|" + E.Message;
  } catch (const Exception& E) {
    return std::string(E.ClassName()) + ": " + E.Message;
  }
  return "aucune exception";
}
}  // namespace

TEST_F(PublicationServeurDemoReseau, UnChangementQuiCouperaitLesAutresConsolesEstRefuseSaufSansVerification)
{
  // Chosen before the block because the console that connects after the restart uses it too.
  uint16_t LNouveauPort = TServeurDemoLance::PortLibre(SOCK_STREAM);
  {
    // This console uses the local socket, so it keeps its session when the TCP listening moves.
    // The block closes the consoles before the server restarts.
    std::unique_ptr<TConsoleDistante> LPremiere = Connecter(false);
    TypeReponseAuthentificationASUtilisateur LReponse;
    ASSERT_TRUE(LPremiere->Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
    LPremiere->Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
      "Martin", "Claire", TypeLoginOffusque::Create("admin"), TypeMotDePasseOffusque::Create("secret42x"));
    IPtr<IServiceASConfCommunication> LConf = LPremiere->Console->Service<IServiceASConfCommunication>();
    IPtr<IServiceASPublicationData> LPublication = LPremiere->Console->Service<IServiceASPublicationData>();
    // Alone, the check finds nobody else.
    LPublication->Publier({});
    // The second argument asks for the check of the exclusive mode and the third for that of
    // connected clients. Both are asked here, and pass with a single console.
    LPublication->Depublier(TypeContexteDepublication(MDA_ArretFonctionServeur, true, true));
    // Published again, since the refused Depublier below is judged by the server still being
    // published.
    LPublication->Publier({});

    std::unique_ptr<TConsoleDistante> LSeconde = Connecter(true);
    ASSERT_TRUE(LSeconde->Console);
    LSeconde->Console->SeLoguer("admin", "secret42x");
    // The count is 1 with two consoles open: the one that asks is not counted. Only the start of
    // the message is compared, up to its line end.
    const std::string LAttendu = "EErreurArretMiseEnServiceClientsConnectesHlv|1|Un utilisateur est connecté.\r\n";
    const TypeContexteDepublication LAvecVerification(MDA_ArretFonctionServeur, true, true);
    // The lambdas refer to locals of this block and run only in the loop below.
    const std::vector<std::pair<const char*, std::function<void()>>> LAppels = {
      {"SetPortTCP", [&] { LConf->SetPortTCP(LNouveauPort, LAvecVerification); }},
      {"SetIPv6", [&] { LConf->SetIPv6(true, LAvecVerification); }},
      {"Depublier", [&] { LPublication->Depublier(LAvecVerification); }},
    };
    for (const auto& [LNom, LAppel] : LAppels)
      EXPECT_EQ(Refus(LAppel).rfind(LAttendu, 0), 0u) << LNom << " : " << Refus(LAppel);
    // Nothing changed.
    TypeParametresConfCommunication LParametres;
    TypeEtatActivationCommunication LEtat;
    // GetInfos fills both structures again, so they always show the state at the last call.
    LConf->GetInfos(LParametres, LEtat);
    EXPECT_EQ(LParametres.PortTCP, Serveur->PortTCP());
    EXPECT_FALSE(LParametres.IPv6);
    EXPECT_TRUE(LPublication->GetEstPublie());
    // Without the check, the change is made and the listening moves at once: the TCP console
    // loses the server, which is found on the new port.
    LConf->SetPortTCP(LNouveauPort, TypeContexteDepublication(MDA_ArretFonctionServeur, true, false));
    LConf->GetInfos(LParametres, LEtat);
    EXPECT_EQ(LParametres.PortTCP, LNouveauPort);
    // Pumping is needed for the second console to notice that its connection is gone.
    EXPECT_TRUE(PomperServeurDemo([&] { return !LSeconde->Connectee(); }, 10000));
    // The console tries again until the new listening is up.
    EXPECT_TRUE(PomperServeurDemo([&] { return PortEcoute(LNouveauPort); }, 10000));
    // The second console lost its session with the move, so a new one connects to the new port and
    // must log in again.
    std::unique_ptr<TConsoleDistante> LDistante = Connecter(true, LNouveauPort);
    ASSERT_TRUE(LDistante->Console);
    LDistante->Console->SeLoguer("admin", "secret42x");
    LDistante->Console->Service<IServiceASConfCommunication>()->GetInfos(LParametres, LEtat);
    EXPECT_TRUE(LEtat.ActifTcp);
    EXPECT_TRUE(LParametres.ErreurActivationTCP.empty());
  }
  Serveur->Redemarrer();
  // Connecting on the new port shows that it was saved and not just applied to the running server.
  std::unique_ptr<TConsoleDistante> LDistante = Connecter(true, LNouveauPort);
  ASSERT_TRUE(LDistante->Console);
  LDistante->Console->SeLoguer("admin", "secret42x");
}

// A port that another program holds: the listening stops, the console reads why, and the
// local socket still serves.
TEST_F(PublicationServeurDemoReseau, UnPortPrisArreteLEcouteTcpEtLeDit)
{
  // On the local socket, so this console can still ask for the state when nothing listens over
  // TCP.
  std::unique_ptr<TConsoleDistante> LLocale = Connecter(false);
  TypeReponseAuthentificationASUtilisateur LReponse;
  ASSERT_TRUE(LLocale->Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  // Holds a TCP port until Liberer, which makes the conflict certain.
  TPortTcpOccupeEssai LOccupant;
  ASSERT_NE(LOccupant.Port(), 0);
  const uint16_t LPris = LOccupant.Port();
  IPtr<IServiceASConfCommunication> LConf = LLocale->Console->Service<IServiceASConfCommunication>();
  // A taken port does not make the call fail: the setting is accepted, and the trouble shows
  // afterwards in the state.
  LConf->SetPortTCP(LPris, TypeContexteDepublication(MDA_ArretFonctionServeur, true, true));
  TypeParametresConfCommunication LParametres;
  TypeEtatActivationCommunication LEtat;
  // Each turn refreshes both structures, so the error text checked next belongs to the same
  // reading that found TCP inactive.
  EXPECT_TRUE(PomperServeurDemo(
    [&] {
      LConf->GetInfos(LParametres, LEtat);
      return !LEtat.ActifTcp;
    },
    10000));
  EXPECT_EQ(LParametres.ErreurActivationTCP, "Le port TCP " + std::to_string(LPris) + " est déjà utilisé par un autre programme.");
  // Freed, the port is taken by a new move.
  LOccupant.Liberer();
  // The port is the one already set; giving it again is enough to make the server try to open it
  // once more.
  LConf->SetPortTCP(LPris, TypeContexteDepublication(MDA_ArretFonctionServeur, true, true));
  EXPECT_TRUE(PomperServeurDemo(
    [&] {
      LConf->GetInfos(LParametres, LEtat);
      return LEtat.ActifTcp;
    },
    10000));
  EXPECT_TRUE(LParametres.ErreurActivationTCP.empty());
}

// The discovery answerer follows its settings: a taken port is reported, a free one answers,
// and switched off it answers nowhere.
TEST_F(PublicationServeurDemoReseau, LaDecouverteUdpSuitSesParametres)
{
  std::unique_ptr<TConsoleDistante> LLocale = Connecter(false);
  TypeReponseAuthentificationASUtilisateur LReponse;
  ASSERT_TRUE(LLocale->Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  IPtr<IServiceASConfCommunication> LConf = LLocale->Console->Service<IServiceASConfCommunication>();
  const std::vector<uint8_t> LDemande = ConstruireDemandeUDP("Console 2024.1.0.0");
  // No answer within the wait means that nobody answers, so each negative check costs the full
  // wait.
  auto Repond = [&](uint16_t APort) { return !Interroger(APort, LDemande, 300).empty(); };
  EXPECT_TRUE(Repond(Serveur->PortUDP()));
  TypeParametresConfCommunication LParametres;
  TypeEtatActivationCommunication LEtat;
  // Reads the state again at each call, which lets the waits below poll it.
  auto ErreurUdp = [&] {
    LConf->GetInfos(LParametres, LEtat);
    return LParametres.ErreurActivationUDP;
  };

  int LOccupant = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  // The address is all zeros apart from its family: every interface, and port 0, which lets the
  // system choose a free port.
  ASSERT_EQ(::bind(LOccupant, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)), 0);
  socklen_t LLongueur = sizeof(LAdresse);
  ::getsockname(LOccupant, reinterpret_cast<sockaddr*>(&LAdresse), &LLongueur);
  // getsockname has just written the chosen port into LAdresse in network byte order, hence ntohs.
  LConf->SetPortUDP(ntohs(LAdresse.sin_port));
  EXPECT_TRUE(PomperServeurDemo([&] { return !ErreurUdp().empty(); }, 10000));
  // Only the start is compared; what follows the colon is left out of the check.
  EXPECT_EQ(
    ErreurUdp().rfind("Le port UDP " + std::to_string(ntohs(LAdresse.sin_port)) + " ne peut pas être ouvert pour la découverte : ", 0), 0u)
    << ErreurUdp();
  EXPECT_FALSE(Repond(Serveur->PortUDP()));
  ::close(LOccupant);

  const uint16_t LLibre = TServeurDemoLance::PortLibre(SOCK_DGRAM);
  LConf->SetPortUDP(LLibre);
  // Both are awaited together: the old error must be gone and the new port must answer.
  EXPECT_TRUE(PomperServeurDemo([&] { return ErreurUdp().empty() && Repond(LLibre); }, 10000));
  LConf->SetActiverUDP(false);
  EXPECT_TRUE(PomperServeurDemo([&] { return !Repond(LLibre); }, 10000));
  // Switched off on request is not an error, so no text remains.
  EXPECT_TRUE(ErreurUdp().empty());
}

namespace
{
// Publishing in the same process: a console logged in on a server whose state the case sets.
struct TPublicationEssai
{
  // The members are ready before the body runs, so the adjusted state is in place when the console
  // logs in. The login is checked with EXPECT because a constructor cannot use ASSERT; a failure
  // is reported but the object is still built.
  explicit TPublicationEssai(const std::function<bool(TEtatServeurDemo&)>& AAjuster)
      : Serveur(Dossier.Chemin, AAjuster), Interlocuteur(Creer<TInterlocuteur>(1024u, nullptr))
  {
    Serveur.Servir(Interlocuteur.get());
    Console = std::make_unique<TConsoleEssai>(Interlocuteur.get());
    TypeReponseAuthentificationASUtilisateur LReponse;
    EXPECT_TRUE(Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  }
  // The console goes before the link it uses is closed.
  ~TPublicationEssai()
  {
    Console.reset();
    Interlocuteur->Fermer();
  }
  // Must stay declared before Serveur: members are initialised in this order, and the server takes
  // its path from the folder.
  TDossierEssai Dossier;
  TServeurDemo Serveur;
  IPtr<TInterlocuteur> Interlocuteur;
  std::unique_ptr<TConsoleEssai> Console;
};
}  // namespace

TEST(PublicationServeurDemo, PublierRefuseSansBaseOuSurDisqueReseau)
{
  PreparerConsoleEssai();
  struct TCas
  {
    const char* Nom;
    std::function<void(TEtatServeurDemo&)> Ajuster;
    // Passed to Publier: true asks it to check where the database lies, false waives that check.
    bool VerifierEmplacement;
    std::string Attendu;
  };
  // A network share is told by its path alone, so no such share has to exist. The same kind of
  // location is refused with the check and accepted without it.
  const TCas LCas[] = {
    {"aucune base", [](TEtatServeurDemo& E) { E.Bases.clear(); }, true,
     "EErreurMiseEnServiceBaseNonChargee: Aucune base n'est disponible pour être publiée."},
    {"partage réseau", [](TEtatServeurDemo& E) { E.Bases[0].Fichier = "//serveur/partage/Demo.vnb"; }, true,
     "EErreurMiseEnServiceEmplacementBaseInaproprie: La base « Démonstration » se trouve sur un disque réseau : un serveur ne "
     "doit publier qu'une base de ses propres disques."},
    {"partage réseau sans vérification", [](TEtatServeurDemo& E) { E.Bases[0].Fichier = "\\\\serveur\\partage\\Demo.vnb"; }, false,
     "aucune exception"},
    {"base locale", [](TEtatServeurDemo&) {}, true, "aucune exception"},
  };
  for (const TCas& C : LCas) {
    TPublicationEssai LEssai([&](TEtatServeurDemo& E) {
      // Starts unpublished, so that being published at the end can only come from the call under
      // test.
      E.Publie = false;
      C.Ajuster(E);
      return true;
    });
    IPtr<IServiceASPublicationData> LPublication = LEssai.Console->Service<IServiceASPublicationData>();
    EXPECT_EQ(MessageDe([&] { LPublication->Publier(TypeContextePublication(C.VerifierEmplacement)); }), C.Attendu) << C.Nom;
    // A refusal must leave the server unpublished; only the cases without an exception may
    // publish.
    EXPECT_EQ(LPublication->GetEstPublie(), C.Attendu == "aucune exception") << C.Nom;
  }
}

// Under the exclusive mode the stop is refused outright when the caller asks the check, and
// made when it waives it.
TEST(PublicationServeurDemo, LeModeExclusifRefuseLArretSansQuestion)
{
  PreparerConsoleEssai();
  TPublicationEssai LEssai([](TEtatServeurDemo& E) {
    E.Publie = true;
    E.ModeExclusif = true;
    return true;
  });
  IPtr<IServiceASPublicationData> LPublication = LEssai.Console->Service<IServiceASPublicationData>();
  IPtr<IServiceASConfCommunication> LConf = LEssai.Console->Service<IServiceASConfCommunication>();
  const std::string LRefus = "EErreurArretMiseEnServiceClientEnModeExclusif: Le serveur est en mode exclusif : une opération en cours ne "
                             "doit pas être interrompue. Réessayez une fois le mode exclusif terminé.";
  // Asks only for the check of the exclusive mode, so the refusal cannot come from connected
  // clients.
  const TypeContexteDepublication LAvecVerification(MDA_ArretFonctionServeur, true, false);
  EXPECT_EQ(MessageDe([&] { LPublication->Depublier(LAvecVerification); }), LRefus);
  // Changing IPv6 falls under the same refusal as stopping the publication.
  EXPECT_EQ(MessageDe([&] { LConf->SetIPv6(true, LAvecVerification); }), LRefus);
  EXPECT_TRUE(LPublication->GetEstPublie());
  // The reverse choice: the exclusive mode is waived while the check of connected clients stays
  // on, and it finds nobody else.
  LPublication->Depublier(TypeContexteDepublication(MDA_ArretFonctionServeur, false, true));
  EXPECT_FALSE(LPublication->GetEstPublie());
}

// A backup folder that cannot be written refuses the publication with its class.
TEST(PublicationServeurDemoMontage, UnDossierDeSauvegardeEnLectureSeuleRefuseLaPublication)
{
  // Skipped rather than failed where the system does not allow the mount, as the read-only folder
  // cannot be set up there.
  if (!TServeurDemoLance::MontagesPossibles())
    GTEST_SKIP() << "no mount namespace of its own for the program here";
  PreparerConsoleEssai();
  // Mounts the "Sauvegardes" folder read-only for the launched program.
  TServeurDemoLance LServeur({}, TMontageEssai::LectureSeule, "Sauvegardes");
  TConsoleDistante LConsole(false, LServeur, LServeur.PortTCP());
  ASSERT_TRUE(LConsole.Console);
  TypeReponseAuthentificationASUtilisateur LReponse;
  ASSERT_TRUE(LConsole.Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  IPtr<IServiceASPublicationData> LPublication = LConsole.Console->Service<IServiceASPublicationData>();
  // Unpublished first, so that the last check tells whether Publier took effect.
  LPublication->Depublier({});
  EXPECT_EQ(MessageDe([&] {
              // The check on the database's location is waived here, yet the backup folder is
              // still checked. Only the start of the message is compared because the folder's path
              // follows it.
              LPublication->Publier(TypeContextePublication(false));
            }).rfind("EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule: Le dossier des sauvegardes « ", 0),
            0u);
  EXPECT_FALSE(LPublication->GetEstPublie());
}
