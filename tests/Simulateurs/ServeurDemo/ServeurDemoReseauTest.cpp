// The demonstration server as a process of its own, reached by consoles built from the
// console's communication code over TCP and over its local socket.

#include <gtest/gtest.h>

#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Communication/ServiceSignalerServeurAdministrable.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Simulateurs/ServeurDemo/EcouteServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleEssai.h"
#include "tests/LancementServeurDemo.h"

namespace
{
// A console of its own process: its connector toward the server, and the login helpers once
// the server's image is declared on the channel.
class TConsoleDistante
{
public:
  TConsoleDistante(bool ATcp, const TServeurDemoLance& AServeur, uint16_t APortTCP)
  {
    IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(
      Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr));
    if (ATcp)
      FConnecteur = IPtr<TConnecteurServiceCommunication>(
        Creer<TConnecteurClientSocket>(AttenteConsoleDeTestInterface(), TexteVersSockAddr(AF_INET, "127.0.0.1:" + std::to_string(APortTCP)),
                                       LFabrique, ProtocoleCommunication));
    else
      FConnecteur = IPtr<TConnecteurServiceCommunication>(
        Creer<TConnecteurClientTubeNomme>(AttenteConsoleDeTestInterface(), NomTubeServeurDemo(AServeur.Tube()), LFabrique,
                                          ProtocoleCommunication, AccesTubeClient, ModeTubeClientFlux));
    FInterlocuteur = IPtr<TInterlocuteurServiceCommunication>(Creer<TInterlocuteurServiceCommunication>(
      1024u, IPtr<IConnecteurServiceCommunication>(FConnecteur), nullptr, false, nullptr, nullptr));
    FInterlocuteur->SetConnecteurActif(true);
    // The channel declares the server and the other consoles it serves; the server's image
    // stands for it.
    TGUID LServeur;
    auto Trouve = [&] {
      for (const IPtr<TInterlocuteur>& I : FInterlocuteur->GetInterlocuteursConnectes())
        if (I->GetRoles() & 2u) {
          LServeur = I->GetIdInterlocuteurOrig();
          return true;
        }
      return false;
    };
    if (PomperServeurDemo(Trouve, 10000)) {
      FServeur = LServeur;
      Console = std::make_unique<TConsoleEssai>(IPtr<TInterlocuteur>(FInterlocuteur.get()), LServeur);
    }
  }
  ~TConsoleDistante()
  {
    Console.reset();
    FConnecteur->Detacher();
  }
  // The channel goes without a word, as when the console's process dies.
  void Couper() { FConnecteur->Detacher(); }
  // A call of InitialiserLogin whose answer nobody waits for.
  void AppelerSansAttendre()
  {
    TBytes LParametres, LAnnexes;
    FInterlocuteur->Envoyer(FInterlocuteur->GetIdentifiant(), FServeur, 1000, AutorisationChiffrementPartage,
                            IServiceASAuthentification::IID, 4, LParametres, LAnnexes);
  }

  std::unique_ptr<TConsoleEssai> Console;

private:
  IPtr<TConnecteurServiceCommunication> FConnecteur;
  IPtr<TInterlocuteurServiceCommunication> FInterlocuteur;
  TGUID FServeur;
};

class TNotifInfosClientsDistante : public TObjetInterfacable, public INotifInfosClients
{
  VN_CLASSE(TNotifInfosClientsDistante, TObjetInterfacable, INotifInfosClients)
public:
  TNotifInfosClientsDistante() : TObjetInterfacable(true) {}
  void DemandeInfosClients(TypeSessionsClients AClientsSuspects) override { Recues += AClientsSuspects.size(); }
  size_t Recues = 0;
};

class ServeurDemoReseau : public ::testing::TestWithParam<bool>
{
protected:
  void SetUp() override
  {
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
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
  TConsoleDistante LDistante(false, LServeur, 0);
  ASSERT_TRUE(LDistante.Console);
  TypeReponseAuthentificationASUtilisateur LReponse;
  ASSERT_TRUE(LDistante.Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  TypeParametresConfCommunication LParametres;
  TypeEtatActivationCommunication LEtat;
  LDistante.Console->Service<IServiceASConfCommunication>()->GetInfos(LParametres, LEtat);
  EXPECT_FALSE(LEtat.ActifTcp);
  EXPECT_EQ(LParametres.PortTCP, LPort);
  EXPECT_FALSE(LParametres.ErreurActivationTCP.empty());
  close(LOccupant);
}
