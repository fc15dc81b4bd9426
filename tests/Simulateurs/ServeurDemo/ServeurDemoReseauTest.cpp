// The demonstration server as a process of its own, reached by consoles built from the
// console's communication code over TCP and over its local socket.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include <fstream>

#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Communication/ServiceSignalerServeurAdministrable.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "CommunProduits/Communication/FormatsCommunicationEssais.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Simulateurs/ServeurDemo/EcouteServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"

namespace
{
class TNotifInfosClientsDistante : public TObjetInterfacable, public INotifInfosClients
{
  VN_CLASSE(TNotifInfosClientsDistante, TObjetInterfacable, INotifInfosClients)
public:
  TNotifInfosClientsDistante() : TObjetInterfacable(true) {}
  void DemandeInfosClients(TypeSessionsClients AClientsSuspects) override
  {
    Recues += AClientsSuspects.size();
    for (const TypeSessionClient& S : AClientsSuspects)
      Sessions.push_back(S.IdSession);
  }
  size_t Recues = 0;
  std::vector<TGUID> Sessions;
};

// The sessions of the connected-users list.
std::vector<TGUID> SessionsListees(TConsoleEssai& AConsole)
{
  bool LExclusif = false;
  TAffUtilisateurConnecteDynArray LLignes;
  AConsole.Service<IServiceInfosServeur>()->GetInfosClientsConnectes({FAS_ClientExecutable}, LExclusif, LLignes);
  std::vector<TGUID> LSessions;
  for (const TypeAffUtilisateurConnecte& L : LLignes)
    LSessions.push_back(L.IdSession);
  return LSessions;
}

bool Contient(const std::vector<TGUID>& AListe, const TGUID& AId) { return std::find(AListe.begin(), AListe.end(), AId) != AListe.end(); }

class ServeurDemoReseau : public ::testing::TestWithParam<bool>
{
protected:
  void SetUp() override
  {
    PreparerConsoleEssai();
    Serveur = std::make_unique<TServeurDemoLance>();
  }
  std::unique_ptr<TConsoleDistante> Connecter(uint16_t APortTCP = 0)
  {
    auto LConsole = std::make_unique<TConsoleDistante>(GetParam(), *Serveur, APortTCP ? APortTCP : Serveur->PortTCP());
    EXPECT_TRUE(LConsole->Console) << "aucun serveur déclaré sur le canal";
    return LConsole;
  }
  // The first console's password-less login, then the super-administrator.
  void CreerAdministrateur(TConsoleEssai& AConsole)
  {
    TypeReponseAuthentificationASUtilisateur LReponse;
    ASSERT_TRUE(AConsole.SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
    AConsole.Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
      "Martin", "Claire", TypeLoginOffusque::Create("admin"), TypeMotDePasseOffusque::Create("secret42x"));
  }
  std::unique_ptr<TServeurDemoLance> Serveur;
};
}  // namespace

TEST_P(ServeurDemoReseau, LoginUtilisateursConnectesEtRappel)
{
  std::unique_ptr<TConsoleDistante> LPremiere = Connecter();
  ASSERT_TRUE(LPremiere->Console);
  CreerAdministrateur(*LPremiere->Console);

  std::unique_ptr<TConsoleDistante> LDistante = Connecter();
  ASSERT_TRUE(LDistante->Console);
  TConsoleEssai& LConsole = *LDistante->Console;
  EXPECT_EQ(MessageDe([&] { LConsole.SeLoguer("admin", "mauvais"); }), "ESAEchecAuthentification: Identifiant ou mot de passe incorrect");
  // Before the login the channel has no session cipher: nothing but the login goes.
  int32_t LClients = 0, LRelais = 0;
  EXPECT_NE(MessageDe([&] {
              LConsole.Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
            }).find("Clé de chiffrement non définie."),
            std::string::npos);
  EXPECT_GT(LConsole.SeLoguer("ADMIN", "secret42x"), 0u);

  IPtr<IServiceInfosServeur> LInfos = LConsole.Service<IServiceInfosServeur>();
  bool LExclusif = true;
  TAffUtilisateurConnecteDynArray LLignes;
  LInfos->GetInfosClientsConnectes({FAS_ClientExecutable, FAS_ClientHttp}, LExclusif, LLignes);
  EXPECT_FALSE(LExclusif);
  // The three stored rows, then both consoles, in the order they logged in.
  ASSERT_EQ(LLignes.size(), 5u);
  EXPECT_EQ(LLignes[0].Poste, "POSTE-ACCUEIL");
  EXPECT_EQ(LLignes[3].StrIdentite, "Martin Claire");
  EXPECT_EQ(LLignes[4].StrIdentite, "Martin Claire");

  // The console's subscriber travels as a callback and the server calls it back over the channel.
  IPtr<TNotifInfosClientsDistante> LAbonne(Creer<TNotifInfosClientsDistante>());
  LInfos->SetNotifInfosClients(IPtr<INotifInfosClients>(LAbonne.get()));
  LInfos->DemanderInfosClients({{LLignes[0].IdSession, LLignes[0].Poste}, {LLignes[1].IdSession, LLignes[1].Poste}});
  EXPECT_TRUE(PomperServeurDemo([&] { return LAbonne->Recues == 2; }, 10000));
}

TEST_P(ServeurDemoReseau, LePortDePublicationChangeSeRelitApresRedemarrage)
{
  uint16_t LNouveauPort = TServeurDemoLance::PortLibre(SOCK_STREAM);
  {
    std::unique_ptr<TConsoleDistante> LDistante = Connecter();
    ASSERT_TRUE(LDistante->Console);
    CreerAdministrateur(*LDistante->Console);
    LDistante->Console->Service<IServiceASConfCommunication>()->SetPortTCP(LNouveauPort,
                                                                           TypeContexteDepublication(MDA_ArretFonctionServeur, true, true));
  }
  Serveur->Redemarrer();
  EXPECT_NE(Serveur->Annonce().find("TCP sur le port " + std::to_string(LNouveauPort)), std::string::npos) << Serveur->Annonce();
  std::unique_ptr<TConsoleDistante> LDistante = Connecter(LNouveauPort);
  ASSERT_TRUE(LDistante->Console);
  LDistante->Console->SeLoguer("admin", "secret42x");
  TypeParametresConfCommunication LParametres;
  TypeEtatActivationCommunication LEtat;
  LDistante->Console->Service<IServiceASConfCommunication>()->GetInfos(LParametres, LEtat);
  EXPECT_EQ(LParametres.PortTCP, LNouveauPort);
  EXPECT_TRUE(LEtat.ActifTcp);
  EXPECT_TRUE(LParametres.ErreurActivationTCP.empty());
}

// A console that goes in the middle of its exchanges, and bytes that are no frame, leave the
// server serving the others.
TEST_P(ServeurDemoReseau, UnClientQuiDisparaitLaisseLesAutresServis)
{
  std::unique_ptr<TConsoleDistante> LPremiere = Connecter();
  ASSERT_TRUE(LPremiere->Console);
  CreerAdministrateur(*LPremiere->Console);
  IPtr<IServiceASAuthentification> LAuth = LPremiere->Console->Service<IServiceASAuthentification>();
  std::vector<uint8_t> LOpaque = LAuth->InitialiserLogin();
  LAuth->IdentifierUtilisateur(LOpaque, LoginEnEmpreinteOffusquee(TypeLoginOffusque::Create("admin")));
  // A call leaves, and the channel goes before its answer comes back.
  LPremiere->AppelerSansAttendre();
  LPremiere->Couper();
  LPremiere.reset();

  if (GetParam()) {
    int LSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_storage LAdresse = TexteVersSockAddr(AF_INET, "127.0.0.1:" + std::to_string(Serveur->PortTCP()));
    ASSERT_EQ(connect(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(sockaddr_in)), 0);
    const char LMauvais[] = "\x7F\xFF\xFF\xFF pas une trame";
    ASSERT_GT(write(LSocket, LMauvais, sizeof(LMauvais)), 0);
    close(LSocket);
  }

  std::unique_ptr<TConsoleDistante> LAutre = Connecter();
  ASSERT_TRUE(LAutre->Console);
  LAutre->Console->SeLoguer("admin", "secret42x");
  // The stored rows and the console that is there: the one that went is no longer counted.
  int32_t LClients = 0, LRelais = 0;
  EXPECT_TRUE(PomperServeurDemo(
    [&] {
      LAutre->Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
      return LClients == 4;
    },
    10000))
    << LClients;
}

// Two consoles logged in see each other among the connected users, each found by the session
// identifier its token carries; each is told when the other comes or goes, and one that goes
// has left the list by the time the other is told.
TEST_P(ServeurDemoReseau, DeuxConsolesSeVoientEtChacuneEstPreveneDeLAutre)
{
  std::unique_ptr<TConsoleDistante> LA = Connecter();
  ASSERT_TRUE(LA->Console);
  CreerAdministrateur(*LA->Console);
  TypeJetonLogin LJetonA, LJetonB;
  LA->Console->SeLoguer("admin", "secret42x", &LJetonA);
  IPtr<TNotifInfosClientsDistante> LAbonneA(Creer<TNotifInfosClientsDistante>());
  LA->Console->Service<IServiceInfosServeur>()->SetNotifInfosClients(IPtr<INotifInfosClients>(LAbonneA.get()));

  std::unique_ptr<TConsoleDistante> LB = Connecter();
  ASSERT_TRUE(LB->Console);
  LB->Console->SeLoguer("admin", "secret42x", &LJetonB);
  ASSERT_TRUE(PomperServeurDemo([&] { return LAbonneA->Sessions.size() == 1; }, 10000));
  EXPECT_EQ(LAbonneA->Sessions[0], SessionDuJeton(LJetonB));
  IPtr<TNotifInfosClientsDistante> LAbonneB(Creer<TNotifInfosClientsDistante>());
  LB->Console->Service<IServiceInfosServeur>()->SetNotifInfosClients(IPtr<INotifInfosClients>(LAbonneB.get()));
  for (TConsoleDistante* C : {LA.get(), LB.get()}) {
    std::vector<TGUID> LListe = SessionsListees(*C->Console);
    EXPECT_TRUE(Contient(LListe, SessionDuJeton(LJetonA)));
    EXPECT_TRUE(Contient(LListe, SessionDuJeton(LJetonB)));
  }

  // A goes without a word; B is told, and A is no longer listed then.
  LA->Couper();
  ASSERT_TRUE(PomperServeurDemo([&] { return LAbonneB->Sessions.size() == 1; }, 10000));
  EXPECT_EQ(LAbonneB->Sessions[0], SessionDuJeton(LJetonA));
  std::vector<TGUID> LListe = SessionsListees(*LB->Console);
  EXPECT_FALSE(Contient(LListe, SessionDuJeton(LJetonA)));
  EXPECT_TRUE(Contient(LListe, SessionDuJeton(LJetonB)));
}

// Disconnecting a console's row: the caller gets its answer, the console's channel closes (its
// own too when it disconnects itself), and a console that comes back must log in again.
TEST_P(ServeurDemoReseau, DeconnecterLaLigneDUneConsoleFermeSonCanal)
{
  std::unique_ptr<TConsoleDistante> LA = Connecter();
  ASSERT_TRUE(LA->Console);
  CreerAdministrateur(*LA->Console);
  TypeJetonLogin LJetonA, LJetonB;
  LA->Console->SeLoguer("admin", "secret42x", &LJetonA);
  std::unique_ptr<TConsoleDistante> LB = Connecter();
  ASSERT_TRUE(LB->Console);
  LB->Console->SeLoguer("admin", "secret42x", &LJetonB);

  LA->Console->Service<IServiceInfosServeur>()->DeconnecterClientConnecte(SessionDuJeton(LJetonB), MDA_DeconnexionParAdministrateur);
  EXPECT_TRUE(PomperServeurDemo([&] { return !LB->Connectee(); }, 10000));
  EXPECT_FALSE(Contient(SessionsListees(*LA->Console), SessionDuJeton(LJetonB)));
  // B's calls have no way to the server any more.
  int32_t LClients = 0, LRelais = 0;
  EXPECT_NE(MessageDe([&] {
              LB->Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
            }).find("ERoutageImpossible: Routage impossible vers "),
            std::string::npos);

  // B again, on a new channel: nothing but the login until it logs in.
  LB = Connecter();
  ASSERT_TRUE(LB->Console);
  EXPECT_NE(MessageDe([&] {
              LB->Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
            }).find("Clé de chiffrement non définie."),
            std::string::npos);
  LB->Console->SeLoguer("admin", "secret42x", &LJetonB);

  // A disconnects itself: the answer comes, then its channel goes.
  EXPECT_EQ(MessageDe([&] {
              LA->Console->Service<IServiceInfosServeur>()->DeconnecterClientConnecte(SessionDuJeton(LJetonA),
                                                                                      MDA_DeconnexionParAdministrateur);
            }),
            "aucune exception");
  EXPECT_TRUE(PomperServeurDemo([&] { return !LA->Connectee(); }, 10000));
  EXPECT_FALSE(Contient(SessionsListees(*LB->Console), SessionDuJeton(LJetonA)));
}

// A console that logged out is refused until it logs in again: the server forgot its session and
// the channel's secret, the console its cipher.
TEST_P(ServeurDemoReseau, UneConsoleDelogueeEstRefuseeJusquAuLogin)
{
  std::unique_ptr<TConsoleDistante> LA = Connecter();
  ASSERT_TRUE(LA->Console);
  CreerAdministrateur(*LA->Console);
  TypeJetonLogin LJeton;
  LA->Console->SeLoguer("admin", "secret42x", &LJeton);
  std::unique_ptr<TConsoleDistante> LTemoin = Connecter();
  ASSERT_TRUE(LTemoin->Console);
  LTemoin->Console->SeLoguer("admin", "secret42x");

  LA->Console->SeDeloguer();
  EXPECT_TRUE(PomperServeurDemo([&] { return !Contient(SessionsListees(*LTemoin->Console), SessionDuJeton(LJeton)); }, 10000));
  int32_t LClients = 0, LRelais = 0;
  EXPECT_NE(MessageDe([&] {
              LA->Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
            }).find("Clé de chiffrement non définie."),
            std::string::npos);
  LA->Console->SeLoguer("admin", "secret42x");
  LA->Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
  EXPECT_EQ(LClients, 5);
}

// The user base says it is not ready for the time the option gives, then ready; in
// special-hosting mode the hosting centre's console logs in without password.
TEST_P(ServeurDemoReseau, BaseEnAttentePuisPreteEtModeHebergement)
{
  Serveur = std::make_unique<TServeurDemoLance>(std::vector<std::string>{"--attente-utilisateurs", "1500", "--hebergement"});
  std::unique_ptr<TConsoleDistante> LA = Connecter();
  ASSERT_TRUE(LA->Console);
  IPtr<IServiceASAuthentification> LAuth = LA->Console->Service<IServiceASAuthentification>();
  EXPECT_EQ(LAuth->BaseUtilisateursPrete(), EBUP_EnAttente);
  EXPECT_EQ(LAuth->GetModeDeverrouillageSpecialHebergement(), MDSH_Varne);
  EXPECT_TRUE(PomperServeurDemo([&] { return LAuth->BaseUtilisateursPrete() == EBUP_Prete; }, 10000));
  CreerAdministrateur(*LA->Console);

  std::unique_ptr<TConsoleDistante> LB = Connecter();
  ASSERT_TRUE(LB->Console);
  TypeReponseAuthentificationASUtilisateur LReponse;
  EXPECT_FALSE(LB->Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  ASSERT_TRUE(LB->Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse, true));
  EXPECT_EQ(LReponse.IdentUtilisateur, 1u);
  EXPECT_FALSE(LReponse.NecessiteCreationSuperAdministrateur);
  int32_t LClients = 0, LRelais = 0;
  LB->Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
  EXPECT_EQ(LClients, 5);
}

// The TCP listening moves (a port changed from a console): the consoles of the old end point lose
// their channel, and their sessions leave the connected users with it; a console of the local
// socket keeps its own.
TEST(ServeurDemoEcoute, LesSessionsDUneEcouteTcpDeplaceeSeTerminent)
{
  PreparerConsoleEssai();
  TServeurDemoLance LServeur;
  TConsoleDistante LTcp(true, LServeur, LServeur.PortTCP());
  ASSERT_TRUE(LTcp.Console);
  TypeReponseAuthentificationASUtilisateur LReponse;
  ASSERT_TRUE(LTcp.Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  LTcp.Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
    "Martin", "Claire", TypeLoginOffusque::Create("admin"), TypeMotDePasseOffusque::Create("secret42x"));
  TypeJetonLogin LJetonTcp, LJetonLocal;
  LTcp.Console->SeLoguer("admin", "secret42x", &LJetonTcp);
  TConsoleDistante LLocale(false, LServeur, 0);
  ASSERT_TRUE(LLocale.Console);
  LLocale.Console->SeLoguer("admin", "secret42x", &LJetonLocal);
  ASSERT_TRUE(Contient(SessionsListees(*LLocale.Console), SessionDuJeton(LJetonTcp)));

  LTcp.Console->Service<IServiceASConfCommunication>()->SetPortTCP(TServeurDemoLance::PortLibre(SOCK_STREAM),
                                                                   TypeContexteDepublication(MDA_ArretFonctionServeur, false, false));
  EXPECT_TRUE(PomperServeurDemo([&] { return !LTcp.Connectee(); }, 10000));
  EXPECT_TRUE(PomperServeurDemo([&] { return !Contient(SessionsListees(*LLocale.Console), SessionDuJeton(LJetonTcp)); }, 10000))
    << "la session de la console TCP reste listée";
  EXPECT_TRUE(Contient(SessionsListees(*LLocale.Console), SessionDuJeton(LJetonLocal)));
}

INSTANTIATE_TEST_SUITE_P(Transports, ServeurDemoReseau, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& AInfo) { return AInfo.param ? "Tcp" : "SocketLocale"; });

namespace
{
class TSignalementEssai : public TServiceInvocable, public IServiceSignalerServeurAdministrable
{
  VN_CLASSE(TSignalementEssai, TServiceInvocable, IServiceSignalerServeurAdministrable)
public:
  using TServiceInvocable::TServiceInvocable;
  // The announcement comes before any session, under the shared cipher.
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(
      DecrireService<IServiceSignalerServeurAdministrable>(AutorisationChiffrementPartage), 128, false, nullptr));
  }
  void SignalerDemarrageServeur() override { ++Signalements; }
  static inline int Signalements = 0;
};
}  // namespace

// The server announces its start on the declaration pipe of the console that listens there, as
// a local server does; with no console there it starts all the same.
TEST(ServeurDemoSignalement, LeDemarrageEstAnnonceALaConsoleQuiEcoute)
{
  AttenteConsoleDeTest();
  DefinirClePartageeCommunication(CleCommunicationEssai());
  const std::string LTube = "\\\\.\\pipe\\Essais\\Declaration-console-" + std::to_string(getpid());
  IPtr<TConnecteurServiceCommunication> LConnecteur(Creer<TConnecteurServeurTubesNommes>(
    AttenteConsoleDeTestInterface(), LTube,
    IPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr)),
    ProtocoleCommunication, ModeOuvertureTubeServeurConsole, 0u));
  IPtr<TInterlocuteurServiceCommunication> LConsole(
    Creer<TInterlocuteurServiceCommunication>(1024u, IPtr<IConnecteurServiceCommunication>(LConnecteur), nullptr, true, nullptr, nullptr));
  Creer<TSignalementEssai>(LConsole->GetListeProxies());
  LConsole->SetConnecteurActif(true);
  ASSERT_TRUE(PomperServeurDemo([&] { return LConnecteur->GetActif(); }, 10000));

  TServeurDemoLance LServeur({"--signalement", LTube});
  EXPECT_TRUE(PomperServeurDemo([&] { return TSignalementEssai::Signalements == 1; }, 10000));
  LServeur.Arreter();
  if (LConsole->GetActif())
    LConsole->Fermer();
  LConnecteur->Detacher();

  // Nobody listens on the default pipe of the launcher: the server starts and serves.
  TServeurDemoLance LSeul;
  EXPECT_NE(LSeul.Annonce().find("TCP sur le port"), std::string::npos) << LSeul.Annonce();
}

// A program without windows: the server maps none of the window, drawing or font libraries
// (its module lists and its link leave them out).
TEST(ServeurDemoDemarrage, SansBibliothequesDeFenetresNiDeDessin)
{
  TServeurDemoLance LServeur;
  std::ifstream LCarte("/proc/" + std::to_string(LServeur.Pid()) + "/maps");
  std::string LLigne;
  int LLignes = 0;
  while (std::getline(LCarte, LLigne)) {
    ++LLignes;
    for (const char* LBibliotheque :
         {"libSDL2", "libcairo", "libpango", "libfontconfig", "libfreetype", "libharfbuzz", "libX11", "libpng", "libjpeg"})
      EXPECT_EQ(LLigne.find(LBibliotheque), std::string::npos) << LLigne;
  }
  EXPECT_GT(LLignes, 0);
}

// A fresh server and a fresh console meet without any key copied by hand: both take the
// machine's automatic-exchange key (the first that needs it makes it), and the first console
// completes the password-less exchange and the first super-administrator.
TEST(ServeurDemoCles, UnServeurEtUneConsoleNeufsSeRencontrentSansCopierDeCle)
{
  AttenteConsoleDeTest();
  DefinirClePartageeCommunication(CleCommunicationEssai());
  TDossierEssai LDossier;
  struct TEnvironnement
  {
    std::vector<std::pair<std::string, std::optional<std::string>>> Avant;
    void Definir(const char* ANom, const std::string& AValeur)
    {
      const char* L = ::getenv(ANom);
      Avant.emplace_back(ANom, L ? std::optional<std::string>(L) : std::nullopt);
      ::setenv(ANom, AValeur.c_str(), 1);
    }
    ~TEnvironnement()
    {
      for (const auto& [N, V] : Avant)
        V ? ::setenv(N.c_str(), V->c_str(), 1) : ::unsetenv(N.c_str());
      DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    }
  } LEnvironnement;
  LEnvironnement.Definir("XDG_DATA_HOME", LDossier.Chemin + "/donnees");
  LEnvironnement.Definir(VariableDossierMachine, LDossier.Chemin + "/machine");
  OublierCleEchangeAutomatique();

  TServeurDemoLance LServeur({}, TMontageEssai::Aucun, {}, false);
  TConsoleDistante LConsole(true, LServeur, LServeur.PortTCP());
  ASSERT_TRUE(LConsole.Console);
  TypeReponseAuthentificationASUtilisateur LReponse;
  ASSERT_TRUE(LConsole.Console->SeLoguerAutomatiquement(DesoffusquerOctets(CleEchangeAutomatiqueOffusquee()), LReponse));
  EXPECT_TRUE(LReponse.NecessiteCreationSuperAdministrateur);
  LConsole.Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
    "Martin", "Claire", TypeLoginOffusque::Create("admin"), TypeMotDePasseOffusque::Create("secret42x"));
  EXPECT_EQ(LConsole.Console->SeLoguer("admin", "secret42x"), 1u);
  // One key file, the user's own.
  struct stat LEtat
  {};
  ASSERT_EQ(::stat(FichierCleEchangeAutomatiqueUtilisateur().c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0600u);
  EXPECT_EQ(FichierCleEchangeAutomatiqueUtilisateur().rfind(LDossier.Chemin, 0), 0u);
}

// A TCP port that another program holds: the server serves on its local socket and says why TCP
// is not active, as the console reads it.
TEST(ServeurDemoEcoute, UnPortTcpPrisLaisseLaSocketLocaleServir)
{
  AttenteConsoleDeTest();
  DefinirClePartageeCommunication(CleCommunicationEssai());
  int LOccupant = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_storage LAdresse = TexteVersSockAddr(AF_INET, "127.0.0.1:0");
  socklen_t LTaille = sizeof(sockaddr_in);
  ASSERT_EQ(bind(LOccupant, reinterpret_cast<sockaddr*>(&LAdresse), LTaille), 0);
  ASSERT_EQ(listen(LOccupant, 1), 0);
  ASSERT_EQ(getsockname(LOccupant, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille), 0);
  const uint16_t LPort = GetPortIPv4(LAdresse);

  TServeurDemoLance LServeur({"--port-tcp", std::to_string(LPort)});
  EXPECT_NE(LServeur.Annonce().find("TCP inactif ("), std::string::npos) << LServeur.Annonce();
  const std::string LRaison = "Le port TCP " + std::to_string(LPort) + " est déjà utilisé par un autre programme.";
  EXPECT_NE(LServeur.Annonce().find(LRaison), std::string::npos) << LServeur.Annonce();
  TConsoleDistante LDistante(false, LServeur, 0);
  ASSERT_TRUE(LDistante.Console);
  TypeReponseAuthentificationASUtilisateur LReponse;
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  ASSERT_TRUE(LDistante.Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  TypeParametresConfCommunication LParametres;
  TypeEtatActivationCommunication LEtat;
  LDistante.Console->Service<IServiceASConfCommunication>()->GetInfos(LParametres, LEtat);
  EXPECT_FALSE(LEtat.ActifTcp);
  EXPECT_EQ(LParametres.PortTCP, LPort);
  EXPECT_FALSE(LParametres.ErreurActivationTCP.empty());
  EXPECT_EQ(LParametres.ErreurActivationTCP, LRaison);
  close(LOccupant);
}

namespace
{
// The test's hand on the server's start: at an idle step, once a call waits for the services,
// it counts the calls held and has the services registered.
class TEnregistrementServicesEssai : public TServiceVarneNonReentrant
{
  VN_CLASSE(TEnregistrementServicesEssai, TServiceVarneNonReentrant)
public:
  explicit TEnregistrementServicesEssai(TEcouteServeurDemo* AEcoute) : TServiceVarneNonReentrant(true), Ecoute(AEcoute) {}
  bool Executer() override
  {
    if (Ecoute && !Ecoute->ServicesServis() && Ecoute->AppelsRetenus() > 0) {
      Retenus = Ecoute->AppelsRetenus();
      Ecoute->ServirServices();
    }
    return true;
  }
  TEcouteServeurDemo* Ecoute;  // weak
  size_t Retenus = 0;
};
}  // namespace

// The end points listen before the services are registered: a console's connection is taken and
// the server declared on it at once; its first call waits, then is answered as usual once the
// services are there, and the calls after it go straight through. Over TCP and the local socket.
TEST(ServeurDemoEcoute, UnAppelVenuAvantLesServicesEstReponduUneFoisCeuxCiEnregistres)
{
  PreparerConsoleEssai();
  for (bool LTcp : {true, false}) {
    SCOPED_TRACE(LTcp ? "TCP" : "socket locale");
    TDossierEssai LDossier;
    const uint16_t LPort = TServeurDemoLance::PortLibre(SOCK_STREAM);
    const std::string LTube = "Essais/ServicesDifferes-" + std::to_string(getpid()) + (LTcp ? "-tcp" : "-locale");
    TServeurDemo LServeur(LDossier.Chemin, [&](TEtatServeurDemo& AEtat) {
      AEtat.Communication.PortTCP = LPort;
      AEtat.TubeLocal = LTube;
      return true;
    });
    TEcouteServeurDemo LEcoute(LServeur, AttenteConsoleDeTestInterface());
    LEcoute.Demarrer();
    ASSERT_TRUE(LEcoute.TcpActif()) << LServeur.ErreurEcouteTCP;
    ASSERT_FALSE(LEcoute.ServicesServis());

    TConsoleDistante LDistante(LTcp, LTube, LPort);
    ASSERT_TRUE(LDistante.Console) << "la connexion n'est pas prise avant l'enregistrement des services";
    EXPECT_EQ(LEcoute.AppelsRetenus(), 0u);
    IPtr<TEnregistrementServicesEssai> LMain(Creer<TEnregistrementServicesEssai>(&LEcoute));
    TServicesApplication::Ajouter(IPtr<IServiceVarne>(LMain.get()), dsiIdle, psiIndifferent, true);
    // A fresh server: the password-less login, whose first call comes before the services.
    TypeReponseAuthentificationASUtilisateur LReponse;
    EXPECT_TRUE(LDistante.Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
    TServicesApplication::Enlever(IPtr<IServiceVarne>(LMain.get()));
    EXPECT_EQ(LMain->Retenus, 1u);
    EXPECT_TRUE(LEcoute.ServicesServis());
    EXPECT_EQ(LEcoute.AppelsRetenus(), 0u);
    EXPECT_TRUE(LReponse.NecessiteCreationSuperAdministrateur);
    TypeParametresConfCommunication LParametres;
    TypeEtatActivationCommunication LEtat;
    LDistante.Console->Service<IServiceASConfCommunication>()->GetInfos(LParametres, LEtat);
    EXPECT_TRUE(LEtat.ActifTcp);
    EXPECT_EQ(LParametres.PortTCP, LPort);
    LEcoute.Arreter();
  }
}
