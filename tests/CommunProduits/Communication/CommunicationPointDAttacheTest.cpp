#include <netinet/in.h>
#include <sys/stat.h>

#include <unistd.h>

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/PointDAttacheSocket.h"
#include "CommunProduits/Communication/PointsDAttacheTubesNommes.h"
#include "CommunProduits/Communication/ServiceCommPointDAttache.h"
#include "CommunProduits/Communication/ThreadCommunication.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Reseau/SocketsTcp.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "tests/CommunProduits/Communication/CommunicationEssai.h"
#include "tests/Commun/AttendreQue.h"

namespace
{

const std::string CNomTube = "\\\\.\\pipe\\Essai\\Console";

// A server connector and a client connector on the same pipe, each with its recorder.
struct TMontageTubes
{
  TDossierTubesEssai Dossier;
  IPtr<TConnecteurServeurTubesNommes> Serveur;
  IPtr<TConnecteurClientTubeNomme> Client;
  IPtr<TAbonneCommunicationEssai> AbonneServeur{Creer<TAbonneCommunicationEssai>()};
  IPtr<TAbonneCommunicationEssai> AbonneClient{Creer<TAbonneCommunicationEssai>()};

  explicit TMontageTubes(uint32_t AModeDonnees = 0, uint32_t AModeClient = ModeTubeClientFlux)
  {
    Serveur = IPtr<TConnecteurServeurTubesNommes>(Creer<TConnecteurServeurTubesNommes>(AttenteConsoleDeTestInterface(), CNomTube, nullptr,
                                                                                       17u, ModeOuvertureTubeServeurConsole, AModeDonnees));
    Client = IPtr<TConnecteurClientTubeNomme>(
      Creer<TConnecteurClientTubeNomme>(AttenteConsoleDeTestInterface(), CNomTube, nullptr, 17u, AccesTubeClient, AModeClient));
    Serveur->GetInvocateurAbonnes()->Abonner(CommeAbonne(AbonneServeur.get()), false);
    Client->GetInvocateurAbonnes()->Abonner(CommeAbonne(AbonneClient.get()), false);
  }
  ~TMontageTubes()
  {
    Client->Detacher();
    Serveur->Detacher();
  }
  void Connecter()
  {
    Serveur->SetActif(true);
    Client->SetActif(true);
    ASSERT_TRUE(PomperJusqua([&] {
      return CanalOuvert(AbonneClient->Evenements) != CanalCommunicationAucun &&
        CanalOuvert(AbonneServeur->Evenements) != CanalCommunicationAucun;
    }));
  }
};

TEST(PointsDAttache, DescripteursEtContrats)
{
  EXPECT_EQ(DescripteurCanalTubeNomme("server", "\\\\.\\pipe\\A\"b", 260),
            "{\"type\":\"namedpipe\",\"role\":\"server\",\"name\":\"\\\\\\\\.\\\\pipe\\\\A\"b\",\"id\":\"CN_260\"}");
  IPtr<IPointDAttacheCanauxCommunication> LServeur(
    Creer<TPointDAttacheServeurTubesNommes>(CNomTube, 0x40080003u, 0u, 255u, 65536u, 65536u, 50u, ""));
  IPtr<IPointDAttacheCanauxCommunication> LClient(Creer<TPointDAttacheClientTubeNomme>(CNomTube, 0xC0000000u, 2u));
  EXPECT_FALSE(LServeur->EstEnModeMessage());
  EXPECT_TRUE(LClient->EstEnModeMessage());
  EXPECT_EQ(LServeur->FermerCanal(CHandleInvalide), 0u);
  EXPECT_EQ(LClient->FermerCanal(CHandleInvalide), 0u);
  EXPECT_THROW(Creer<TPointDAttacheServeurTubesNommes>(CNomTube, 0u, 0u, 1u, 0u, 0u, 0u, "D:(Z;;;)"), Exception);
  sockaddr_storage LAdresse = TexteVersSockAddr(AF_INET6, "[::1]:49300");
  TPointDAttacheClientSocket LSocket(LAdresse);
  EXPECT_EQ(LSocket.GetAdresseLocale().ss_family, AF_INET6);
  EXPECT_FALSE(LSocket.EstErreurFatale(10054));
  EXPECT_FALSE(LSocket.EstErreurFatale(10053));
  EXPECT_TRUE(LSocket.EstErreurFatale(10061));
  EXPECT_TRUE(LSocket.ReveilSurInactiviteLongue());
}

TEST(PointsDAttache, UnClientDonneUnSeulCanalParDemarrage)
{
  TDossierTubesEssai LDossier;
  uint32_t LCode;
  uint64_t LPort = CreerPortTerminaison(LCode);
  uint64_t LInstance = CreerInstanceTube(CNomTube, 0x40080003u, 0, 255, 0600, LCode);
  ASSERT_EQ(LCode, 0u);
  TPointDAttacheClientTubeNomme LClient(CNomTube, 0xC0000000u, 0u);
  TOverlapped LOverlapped;
  uint64_t LCanal = CHandleInvalide;
  EXPECT_EQ(LClient.Ouvrir(LPort), 0u);
  EXPECT_EQ(LClient.OuvrirCanal(LPort, &LOverlapped, nullptr, LCanal), 0u);
  EXPECT_NE(LCanal, CHandleInvalide);
  uint64_t LSecond = CHandleInvalide;
  EXPECT_EQ(LClient.OuvrirCanal(LPort, &LOverlapped, nullptr, LSecond), 0u);
  EXPECT_EQ(LSecond, CHandleInvalide);
  EXPECT_EQ(LClient.FermerCanal(LCanal), 0u);
  LClient.Ouvrir(LPort);
  EXPECT_EQ(LClient.OuvrirCanal(LPort, &LOverlapped, nullptr, LSecond), 0u);
  EXPECT_NE(LSecond, CHandleInvalide);
  LClient.FermerCanal(LSecond);
  FermerHandle(LInstance);
  // Nobody serves the name any more.
  LClient.Ouvrir(LPort);
  LSecond = CHandleInvalide;
  EXPECT_EQ(LClient.OuvrirCanal(LPort, &LOverlapped, nullptr, LSecond), CErreurFichierIntrouvable);
  FermerHandle(LPort);
}

// The update service's pipe served by a process of another account than the service's: the
// client gets no channel, as if nobody served it, and the update trace says why.
TEST(PointsDAttache, ServiceDeMiseAJourDUnAutreCompteRefuseAvecUneTrace)
{
  TDossierTubesEssai LDossier;
  setenv("VN_DOSSIER_MACHINE", (LDossier.Dossier() + "/machine").c_str(), 1);
  setenv(VariableTubeServiceMiseAJour, (LDossier.Dossier() + "/maj/v1.0").c_str(), 1);
  {
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceMiseAJour, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine("Compte", std::to_string(geteuid() + 1)), ERROR_SUCCESS);
  }
  const std::string LTrace = LDossier.Dossier() + "/MisesAJour.traces";
  Creer<TTraceSimple>(NomTraceMisesAJour, LTrace, false, 1, false);
  TTraceSimple::Activer(NomTraceMisesAJour, 1);
  uint32_t LCode;
  uint64_t LPort = CreerPortTerminaison(LCode);
  uint64_t LInstance = CreerInstanceTube(NomTubeServiceMiseAJour, 0x40080003u, CTubeTypeMessage, 255, 0666, LCode);
  ASSERT_EQ(LCode, 0u);
  TPointDAttacheClientTubeNomme LClient(NomTubeServiceMiseAJour, 0xC0000000u, CTubeLectureMessage);
  TOverlapped LOverlapped;
  uint64_t LCanal = CHandleInvalide;
  EXPECT_EQ(LClient.Ouvrir(LPort), 0u);
  EXPECT_EQ(LClient.OuvrirCanal(LPort, &LOverlapped, nullptr, LCanal), CErreurAccesRefuse);
  EXPECT_EQ(LCanal, CHandleInvalide);
  std::ifstream LFlux(LTrace);
  const std::string LLigne((std::istreambuf_iterator<char>(LFlux)), std::istreambuf_iterator<char>());
  EXPECT_NE(LLigne.find("Connexion au service de mise à jour refusée : le processus à l'autre bout de " + LDossier.Dossier() +
                        "/maj/v1.0 (uid " + std::to_string(geteuid()) + ")"),
            std::string::npos)
    << LLigne;
  FermerHandle(LInstance);
  FermerHandle(LPort);
  TTraceSimple::FinaliserTraces();
  unsetenv(VariableTubeServiceMiseAJour);
  unsetenv("VN_DOSSIER_MACHINE");
}

TEST(SequenceurCommunication, UnPointDAttachePourUnSeulSequenceur)
{
  IPtr<IPointDAttacheCanauxCommunication> LPoint(Creer<TPointDAttacheClientTubeNomme>(CNomTube, 0xC0000000u, 0u));
  IPtr<IAbonneCommunication> LAbonne(Creer<TAbonneCommunicationEssai>());
  TObjetPossede<TSequenceurCommunication> LPremier = CreerPossede<TSequenceurCommunication>(LPoint, LAbonne, true);
  try {
    CreerPossede<TSequenceurCommunication>(LPoint, LAbonne, true);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Impossible d'accéder aux mêmes canaux de communication depuis plusieurs threads.");
  }
  EXPECT_TRUE(LPoint->GetVerrouille());
  LPremier.reset();
  EXPECT_FALSE(LPoint->GetVerrouille());
}

TEST(CommunicationTubes, EchangesEnvoisMarquesEtFermetures)
{
  TMontageTubes LMontage;
  LMontage.Connecter();
  const uint64_t LCanalClient = CanalOuvert(LMontage.AbonneClient->Evenements);
  const uint64_t LCanalServeur = CanalOuvert(LMontage.AbonneServeur->Evenements);
  // The console's rights text lets every local user open the pipe.
  std::string LChemin;
  CheminTubeNomme(CNomTube, LChemin);
  struct stat LEtat;
  ASSERT_EQ(stat(LChemin.c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0666u);
  EXPECT_TRUE(Contient(LMontage.AbonneClient->Evenements,
                       "ouverture " + std::to_string(LCanalClient) +
                         " {\"type\":\"namedpipe\",\"role\":\"client\",\"name\":\"\\\\\\\\.\\\\pipe\\\\Essai\\\\Console\",\"id\":\"CN_"));
  // A large frame, then two small ones tagged -1 and 0.
  TBytes LGrand(300000);
  for (size_t I = 0; I < LGrand.size(); ++I)
    LGrand[I] = uint8_t(I % 251);
  TBytes LCopie = LGrand;
  LMontage.Client->DemanderEnvoiDonnees(LCanalClient, LCopie, 7);
  EXPECT_TRUE(LCopie.empty());
  TBytes LPetit{1, 2, 3};
  LMontage.Client->DemanderEnvoiDonnees(LCanalClient, LPetit, -1);
  TBytes LSansMarque{4};
  LMontage.Client->DemanderEnvoiDonnees(LCanalClient, LSansMarque, 0);
  ASSERT_TRUE(PomperJusqua([&] { return LMontage.AbonneServeur->Donnees.size() == 3; }));
  EXPECT_EQ(LMontage.AbonneServeur->Donnees[0], LGrand);
  EXPECT_EQ(LMontage.AbonneServeur->Donnees[1], (TBytes{1, 2, 3}));
  ASSERT_TRUE(PomperJusqua([&] { return Contient(LMontage.AbonneClient->Evenements, "envoi " + std::to_string(LCanalClient) + " -1"); }));
  EXPECT_TRUE(Contient(LMontage.AbonneClient->Evenements, "envoi " + std::to_string(LCanalClient) + " 7"));
  EXPECT_FALSE(Contient(LMontage.AbonneClient->Evenements, "envoi " + std::to_string(LCanalClient) + " 0"));
  // The answer.
  TBytes LReponse{9, 9};
  LMontage.Serveur->DemanderEnvoiDonnees(LCanalServeur, LReponse, 0);
  ASSERT_TRUE(PomperJusqua([&] { return LMontage.AbonneClient->Donnees.size() == 1; }));
  // A write on a channel that is not open: reported, nothing closed.
  TBytes LPerdu{1};
  LMontage.Client->DemanderEnvoiDonnees(424242, LPerdu, 0);
  ASSERT_TRUE(PomperJusqua(
    [&] { return Contient(LMontage.AbonneClient->Evenements, "erreur Impossible d'accéder à un canal de communication fermé."); }));
  EXPECT_FALSE(Contient(LMontage.AbonneClient->Evenements, "fermeture"));
  // The client closes its channel: the server sees its end, silently.
  LMontage.Client->DemanderFermetureCanal(LCanalClient, "", gecPonctuelle);
  ASSERT_TRUE(PomperJusqua([&] { return Contient(LMontage.AbonneServeur->Evenements, "fermeture " + std::to_string(LCanalServeur)); }));
  EXPECT_FALSE(Contient(LMontage.AbonneServeur->Evenements, "erreur"));
  // The client's thread ran out of channels and ended; the server goes on listening.
  ASSERT_TRUE(PomperJusqua([&] { return Contient(LMontage.AbonneClient->Evenements, "desactivation"); }));
  EXPECT_TRUE(LMontage.Serveur->GetActif());
  LMontage.Serveur->SetActif(false);
  EXPECT_TRUE(Contient(LMontage.AbonneServeur->Evenements, "desactivation"));
  EXPECT_FALSE(LMontage.Serveur->GetActif());
}

TEST(CommunicationTubes, MessagesLongsEntiersEnModeMessage)
{
  TMontageTubes LMontage(CTubeTypeMessage | CTubeLectureMessage, ModeTubeClientMessages);
  LMontage.Connecter();
  const uint64_t LCanalClient = CanalOuvert(LMontage.AbonneClient->Evenements);
  TBytes LMessage(50000, 0x5A);
  LMontage.Client->DemanderEnvoiDonnees(LCanalClient, LMessage, 0);
  TBytes LCourt{1};
  LMontage.Client->DemanderEnvoiDonnees(LCanalClient, LCourt, 0);
  LMontage.AbonneServeur->PrendreDonnees = true;
  ASSERT_TRUE(PomperJusqua([&] { return LMontage.AbonneServeur->Donnees.size() == 2; }));
  EXPECT_EQ(LMontage.AbonneServeur->Donnees[0].size(), 50000u);
  EXPECT_EQ(LMontage.AbonneServeur->Donnees[1], TBytes{1});
}

TEST(CommunicationTubes, DemarrageSansServeurEtEnvoiSansThread)
{
  TDossierTubesEssai LDossier;
  IPtr<TConnecteurClientTubeNomme> LClient(
    Creer<TConnecteurClientTubeNomme>(AttenteConsoleDeTestInterface(), CNomTube, nullptr, 17u, AccesTubeClient, ModeTubeClientFlux));
  IPtr<TAbonneCommunicationEssai> LAbonne(Creer<TAbonneCommunicationEssai>());
  LClient->GetInvocateurAbonnes()->Abonner(CommeAbonne(LAbonne.get()), false);
  TBytes LDonnees{1, 2};
  LClient->DemanderEnvoiDonnees(0, LDonnees, 3);
  EXPECT_TRUE(LDonnees.empty());
  // The end point opens (activation), its only channel fails, the thread ends.
  LClient->SetActif(true);
  ASSERT_TRUE(PomperJusqua([&] { return Contient(LAbonne->Evenements, "desactivation"); }));
  EXPECT_TRUE(Contient(LAbonne->Evenements, "erreur Erreur de connexion (0x00000002) : "));
  EXPECT_FALSE(LClient->GetActif());
  IPtr<TConnecteurClientTubeNomme> LSansNom(
    Creer<TConnecteurClientTubeNomme>(AttenteConsoleDeTestInterface(), "", nullptr, 17u, AccesTubeClient, ModeTubeClientFlux));
  EXPECT_FALSE(LSansNom->GetServiceCommunication());
  LClient->Detacher();
}

// A communication thread over a pipe client of CNomTube, reporting to AAbonne.
TObjetPossede<TThreadCommunication> DemarrerThreadClient(TAbonneThreadEssai* AAbonne)
{
  IPtr<IPointDAttacheCanauxCommunication> LPoint(Creer<TPointDAttacheClientTubeNomme>(CNomTube, 0xC0000000u, 0u));
  TObjetPossede<TThreadCommunication> LThread =
    CreerPossede<TThreadCommunication>(nullptr, LPoint, IPtr<IAbonneCommunication>(static_cast<IAbonneCommunication*>(AAbonne)), true);
  LThread->Start();
  return LThread;
}

// The channel that the thread reports open, within ten seconds; none when it does not.
uint64_t AttendreCanalOuvert(TAbonneThreadEssai& AAbonne)
{
  uint64_t LCanal = CanalCommunicationAucun;
  (void)AttendreQue([&] {
    LCanal = CanalOuvert(AAbonne.Copie());
    return LCanal != CanalCommunicationAucun;
  });
  return LCanal;
}

TEST(ThreadCommunication, RequetesApresLaFinAnnulees)
{
  TDossierTubesEssai LDossier;
  IPtr<TAbonneThreadEssai> LAbonne(Creer<TAbonneThreadEssai>());
  TObjetPossede<TThreadCommunication> LThread = DemarrerThreadClient(LAbonne.get());
  LThread->WaitFor();
  TBytes LMarque{1}, LSansMarque{1};
  LThread->ProxySequenceur().DemanderEnvoiDonnees(5, LMarque, 3);
  LThread->ProxySequenceur().DemanderEnvoiDonnees(5, LSansMarque, 0);
  LThread.reset();
  std::vector<std::string> LEvenements = LAbonne->Copie();
  ASSERT_GE(LEvenements.size(), 3u);
  EXPECT_EQ(LEvenements.back(), "erreur La communication a dû être interrompue. 0");
  EXPECT_EQ(LEvenements[LEvenements.size() - 2], "desactivation");
}

// A socket connector toward a listener of the test on AAdresse (its port set), reporting to AAbonne.
IPtr<TConnecteurClientSocket> ConnecterSocketEssai(const sockaddr_storage& AAdresse, TAbonneCommunicationEssai* AAbonne)
{
  IPtr<TConnecteurClientSocket> LClient(Creer<TConnecteurClientSocket>(AttenteConsoleDeTestInterface(), AAdresse, nullptr, 17u));
  LClient->GetInvocateurAbonnes()->Abonner(CommeAbonne(AAbonne), false);
  LClient->SetActif(true);
  return LClient;
}

TEST(CommunicationSocket, DescripteursIPv4EtIPv6)
{
  struct Cas
  {
    int Famille;
    const char* Ecoute;
    const char* Locale;
  };
  for (const Cas& C : {Cas{AF_INET, "127.0.0.1:0", "127.0.0.1:"}, Cas{AF_INET6, "[::1]:0", "[::1]:"}}) {
    sockaddr_storage LAdresse = TexteVersSockAddr(C.Famille, C.Ecoute);
    uint32_t LCode;
    uint64_t LEcoute = EcouterSocketTcp(LAdresse, LCode);
    if (LEcoute == CHandleInvalide)
      continue;  // no IPv6 loopback here
    IPtr<TAbonneCommunicationEssai> LAbonne(Creer<TAbonneCommunicationEssai>());
    IPtr<TConnecteurClientSocket> LClient = ConnecterSocketEssai(LAdresse, LAbonne.get());
    ASSERT_TRUE(PomperJusqua([&] { return CanalOuvert(LAbonne->Evenements) != CanalCommunicationAucun; }));
    // The local address of the family of the remote one, with its ephemeral port; the server's port.
    const std::string LOuverture = "ouverture " + std::to_string(CanalOuvert(LAbonne->Evenements)) +
      " {\"type\":\"tcp\",\"role\":\"client\",\"localaddress\":\"" + C.Locale;
    EXPECT_TRUE(Contient(LAbonne->Evenements, LOuverture)) << C.Ecoute;
    EXPECT_TRUE(std::any_of(
      LAbonne->Evenements.begin(), LAbonne->Evenements.end(),
      [&](const std::string& E) { return E.find("\"remoteaddress\":\"" + SockAddrVersTexte(LAdresse) + "\"") != std::string::npos; }))
      << C.Ecoute;
    LClient->Detacher();
    FermerHandle(LEcoute);
  }
}

TEST(CommunicationSocket, ConnexionRefuseeEtEchange)
{
  sockaddr_storage LAdresse = TexteVersSockAddr(AF_INET, "127.0.0.1:0");
  uint32_t LCode;
  uint64_t LEcoute = EcouterSocketTcp(LAdresse, LCode);
  ASSERT_EQ(LCode, 0u);
  IPtr<TAbonneCommunicationEssai> LAbonne(Creer<TAbonneCommunicationEssai>());
  IPtr<TConnecteurClientSocket> LClient = ConnecterSocketEssai(LAdresse, LAbonne.get());
  ASSERT_TRUE(PomperJusqua([&] { return CanalOuvert(LAbonne->Evenements) != CanalCommunicationAucun; }));
  // The server goes away: the end of the stream closes the channel, with no error.
  uint64_t LServi = AccepterSocketTcp(LEcoute, LCode);
  ASSERT_NE(LServi, CHandleInvalide);
  FermerHandle(LServi);
  ASSERT_TRUE(PomperJusqua([&] { return Contient(LAbonne->Evenements, "desactivation"); }));
  EXPECT_FALSE(Contient(LAbonne->Evenements, "erreur"));
  // Nobody listens: the connection's failure is reported with its socket code.
  FermerHandle(LEcoute);
  LAbonne->Evenements.clear();
  LClient->SetActif(true);
  ASSERT_TRUE(PomperJusqua([&] { return Contient(LAbonne->Evenements, "desactivation"); }));
  EXPECT_TRUE(Contient(LAbonne->Evenements, "erreur Erreur de connexion (0x0000274D) : "));
  // Re-aimed twice: one service communication, the last one.
  IPtr<IServiceCommunication> LAvant = LClient->GetServiceCommunication();
  LClient->SetAdresse(TexteVersSockAddr(AF_INET, "127.0.0.1:1"));
  LClient->SetAdresse(TexteVersSockAddr(AF_INET, "127.0.0.1:2"));
  EXPECT_NE(LClient->GetServiceCommunication().get(), LAvant.get());
  EXPECT_EQ(GetPortIPv4(LClient->GetAdresse()), 2);
  LClient->SetAdresse(sockaddr_storage{});
  EXPECT_FALSE(LClient->GetServiceCommunication());
  EXPECT_EQ(LClient->GetAdresse().ss_family, 0);
}


}  // namespace

namespace
{

// A server instance of the platform layer that the client end point of a test connects to.
struct TServeurNu
{
  TDossierTubesEssai Dossier;
  uint64_t Port = CHandleInvalide;
  uint64_t Instance = CHandleInvalide;
  TOverlapped Overlapped;
  bool Connecte = false;
  TServeurNu()
  {
    uint32_t LCode;
    Port = CreerPortTerminaison(LCode);
    Instance = CreerInstanceTube(CNomTube, 0x40080003u, 0, 255, 0600, LCode);
    AttacherAuPort(Instance, Port, 0);
    ConnecterClientTube(Instance, &Overlapped);
  }
  ~TServeurNu()
  {
    FermerHandle(Instance);
    FermerHandle(Port);
  }
};

// The server instance's connection, then what it reads: ATaille bytes at most, until the end of
// the stream or ten seconds. AFinDuFlux tells whether the client's end closed the stream (rather
// than the ten seconds passing or ATaille bytes arriving).
TBytes LireServeurNu(TServeurNu& AServeur, size_t ATaille, bool* AFinDuFlux = nullptr)
{
  if (AFinDuFlux)
    *AFinDuFlux = false;
  const auto LFin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (TypePaquetTerminaison LPaquet; !AServeur.Connecte && std::chrono::steady_clock::now() < LFin;) {
    (void)AttendrePaquet(AServeur.Port, 100, LPaquet);
    AServeur.Connecte = LPaquet.Overlapped == &AServeur.Overlapped;
  }
  TBytes LLus, LTampon(1 << 16);
  TOverlapped LLecture;
  while (LLus.size() < ATaille && std::chrono::steady_clock::now() < LFin) {
    uint32_t LNombre = 0;
    uint32_t LCode =
      LireCanal(AServeur.Instance, LTampon.data(), uint32_t(std::min(LTampon.size(), ATaille - LLus.size())), &LLecture, LNombre);
    while (LCode == CErreurESEnCours && std::chrono::steady_clock::now() < LFin) {
      TypePaquetTerminaison LPaquet;
      (void)AttendrePaquet(AServeur.Port, 100, LPaquet);
      if (LPaquet.Overlapped == &LLecture) {
        LCode = LPaquet.Code;
        LNombre = LPaquet.NbOctets;
      }
    }
    if (LCode != CErreurSucces || LNombre == 0) {
      if (AFinDuFlux)
        *AFinDuFlux = LCode != CErreurESEnCours;
      break;
    }
    LLus.insert(LLus.end(), LTampon.begin(), LTampon.begin() + LNombre);
  }
  if (LLus.size() < ATaille)
    (void)AnnulerES(AServeur.Instance);
  return LLus;
}

// A communication thread over a pipe client of the bare server, with its channel (none when it
// did not open within a second).
struct TThreadSurServeurNu
{
  TServeurNu Serveur;
  IPtr<TAbonneThreadEssai> Abonne{Creer<TAbonneThreadEssai>()};
  TObjetPossede<TThreadCommunication> Thread = DemarrerThreadClient(Abonne.get());
  const uint64_t Canal = AttendreCanalOuvert(*Abonne);
};

class TAbonneQuiArrete : public TAbonneThreadEssai
{
  VN_CLASSE(TAbonneQuiArrete, TAbonneThreadEssai)
public:
  TSequenceurCommunication* Sequenceur = nullptr;
  void TraiterTrace(const std::string& ATrace) override
  {
    TAbonneThreadEssai::TraiterTrace(ATrace);
    Sequenceur->DemanderArret(true);
  }
};

TEST(SequenceurCommunication, PaquetInattenduSignaleEnTrace)
{
  TServeurNu LServeur;
  IPtr<IPointDAttacheCanauxCommunication> LPoint(Creer<TPointDAttacheClientTubeNomme>(CNomTube, 0xC0000000u, 0u));
  IPtr<TAbonneQuiArrete> LAbonne(Creer<TAbonneQuiArrete>());
  TObjetPossede<TSequenceurCommunication> LSequenceur =
    CreerPossede<TSequenceurCommunication>(LPoint, IPtr<IAbonneCommunication>(static_cast<IAbonneCommunication*>(LAbonne.get())), true);
  LAbonne->Sequenceur = LSequenceur.get();
  LSequenceur->Initialiser();
  TOverlapped LEtranger;
  LSequenceur->SignalerPtrOverlapped(&LEtranger);
  LSequenceur->Boucler();
  LSequenceur->Finaliser();
  std::vector<std::string> LEvenements = LAbonne->Copie();
  EXPECT_TRUE(
    Contient(LEvenements, "trace {\"Event\":\"Com_Erreur\",\"Message\":\"Signalement inattendu de fin d'opération overlapped\"}"));
  EXPECT_FALSE(Contient(LEvenements, "erreur"));
  EXPECT_EQ(LEvenements.back(), "desactivation");
}

// The main thread's send is written before it returns when nothing of its channel waits for the
// communication thread; it never overtakes a request of the channel queued before it.
TEST(CommunicationTubes, EnvoiEcritParLAppelantSansDepasserLesRequetes)
{
  TServeurNu LServeur;
  IPtr<TConnecteurClientTubeNomme> LClient(
    Creer<TConnecteurClientTubeNomme>(AttenteConsoleDeTestInterface(), CNomTube, nullptr, 17u, AccesTubeClient, ModeTubeClientFlux));
  IPtr<TAbonneCommunicationEssai> LAbonne(Creer<TAbonneCommunicationEssai>());
  LClient->GetInvocateurAbonnes()->Abonner(CommeAbonne(LAbonne.get()), false);
  LClient->SetActif(true);
  ASSERT_TRUE(PomperJusqua([&] { return CanalOuvert(LAbonne->Evenements) != CanalCommunicationAucun; }));
  const uint64_t LCanal = CanalOuvert(LAbonne->Evenements);
  ASSERT_TRUE(LireServeurNu(LServeur, 0).empty());
  TBytes LDonnees{1, 2, 3};
  LClient->DemanderEnvoiDonnees(LCanal, LDonnees, 5);
  // Already on the channel: read at once, without any packet of the port.
  const TBytes LTrame = EncapsulerTrame(TBytes{1, 2, 3});
  TBytes LLu(LTrame.size());
  TOverlapped LLecture;
  uint32_t LNombre = 0;
  EXPECT_EQ(LireCanal(LServeur.Instance, LLu.data(), uint32_t(LLu.size()), &LLecture, LNombre), CErreurSucces);
  EXPECT_EQ(LNombre, LTrame.size());
  EXPECT_EQ(LLu, LTrame);
  ASSERT_TRUE(PomperJusqua([&] { return Contient(LAbonne->Evenements, "envoi " + std::to_string(LCanal) + " 5"); }));
  // A close asked first: the send after it fails, and nothing more arrives. It finds the channel
  // closed, or, when the close has already ended the client's only channel and with it the
  // client's activity (a loaded machine), the communication ended.
  LClient->DemanderFermetureCanal(LCanal, "", gecPonctuelle);
  TBytes LApres{4};
  LClient->DemanderEnvoiDonnees(LCanal, LApres, 6);
  ASSERT_TRUE(PomperJusqua([&] {
    return Contient(LAbonne->Evenements, "erreur Impossible d'accéder à un canal de communication fermé.") ||
      (Contient(LAbonne->Evenements, "desactivation") && Contient(LAbonne->Evenements, "erreur La communication a dû être interrompue."));
  }))
    << [&] {
         std::string L;
         for (const std::string& e : LAbonne->Evenements)
           L += e + " | ";
         return L;
       }();
  EXPECT_TRUE(LireServeurNu(LServeur, 1).empty());
  EXPECT_FALSE(Contient(LAbonne->Evenements, "envoi " + std::to_string(LCanal) + " 6"));
  LClient->Detacher();
}

// A send that the channel cannot take whole goes out in part at once and the rest through the
// thread; a send after it waits behind it, and their ends are told in order.
TEST(ThreadCommunication, EnvoiApresUneEcritureEnCoursVientApresElle)
{
  TThreadSurServeurNu M;
  ASSERT_NE(M.Canal, CanalCommunicationAucun);
  TBytes LGros(4 << 20);
  for (size_t I = 0; I < LGros.size(); ++I)
    LGros[I] = uint8_t(I % 241);
  TBytes LPetit{7, 7, 7};
  TBytes LAttendu = EncapsulerTrame(LGros);
  const TBytes LTramePetite = EncapsulerTrame(LPetit);
  LAttendu.insert(LAttendu.end(), LTramePetite.begin(), LTramePetite.end());
  M.Thread->EnvoyerDonnees(M.Canal, LGros, 9);
  M.Thread->EnvoyerDonnees(M.Canal, LPetit, 10);
  EXPECT_TRUE(LGros.empty());
  EXPECT_TRUE(LPetit.empty());
  EXPECT_TRUE(LireServeurNu(M.Serveur, LAttendu.size()) == LAttendu);
  (void)AttendreQue([&] { return Contient(M.Abonne->Copie(), "envoi " + std::to_string(M.Canal) + " 10"); });
  std::vector<std::string> LEvenements = M.Abonne->Copie();
  auto LNeuf = std::find(LEvenements.begin(), LEvenements.end(), "envoi " + std::to_string(M.Canal) + " 9");
  auto LDix = std::find(LEvenements.begin(), LEvenements.end(), "envoi " + std::to_string(M.Canal) + " 10");
  ASSERT_NE(LDix, LEvenements.end());
  EXPECT_LT(LNeuf, LDix);
  EXPECT_FALSE(Contient(LEvenements, "erreur"));
  M.Thread->ProxySequenceur().DemanderArret(true);
  M.Thread->WaitFor();
}

TEST(ThreadCommunication, ArretGracieuxPuisForceAvecEcritureEnCours)
{
  TThreadSurServeurNu M;
  ASSERT_NE(M.Canal, CanalCommunicationAucun);
  // Nobody reads on the other side: the write stays pending.
  TBytes LGros(16 << 20, 1);
  M.Thread->ProxySequenceur().DemanderEnvoiDonnees(M.Canal, LGros, 9);
  M.Thread->ProxySequenceur().DemanderArret(false);
  // The request is read and the thread sleeps again, on its pending write.
  ASSERT_TRUE(AttendreQue(ProcessusAuRepos));
  EXPECT_FALSE(Contient(M.Abonne->Copie(), "fermeture"));
  EXPECT_FALSE(M.Thread->GetFinished());
  M.Thread->ProxySequenceur().DemanderArret(true);
  M.Thread->WaitFor();
  std::vector<std::string> LEvenements = M.Abonne->Copie();
  EXPECT_TRUE(Contient(LEvenements, "fermeture " + std::to_string(M.Canal)));
  EXPECT_FALSE(Contient(LEvenements, "envoi"));
  EXPECT_FALSE(Contient(LEvenements, "erreur"));
  EXPECT_EQ(LEvenements.back(), "desactivation");
}

// The other side reads the whole write after the stop was asked: the write ends, the channel it
// kept open closes and the thread ends without being forced (it used to wait for the forced
// stop, which a stopping service asks only after its delay).
TEST(ThreadCommunication, ArretGracieuxFermeLeCanalQuandLEcritureSeTermine)
{
  TThreadSurServeurNu M;
  ASSERT_NE(M.Canal, CanalCommunicationAucun);
  TBytes LGros(4 << 20, 1);
  M.Thread->ProxySequenceur().DemanderEnvoiDonnees(M.Canal, LGros, 9);
  M.Thread->ProxySequenceur().DemanderArret(false);
  ASSERT_TRUE(AttendreQue(ProcessusAuRepos));
  EXPECT_FALSE(M.Thread->GetFinished());
  // Everything is read until the channel's end, for ten seconds at most: the client closing its
  // end is what ends the read, not the ten seconds.
  bool LFermeVu = false;
  const size_t LLus = LireServeurNu(M.Serveur, SIZE_MAX, &LFermeVu).size();
  (void)AttendreQue([&] { return M.Thread->GetFinished(); });
  const bool LFiniSeul = M.Thread->GetFinished();
  if (!LFiniSeul)
    M.Thread->ProxySequenceur().DemanderArret(true);
  M.Thread->WaitFor();
  EXPECT_TRUE(LFiniSeul);
  EXPECT_TRUE(LFermeVu) << "the channel stayed open on the client's side";
  EXPECT_GE(LLus, LGros.size());
  std::vector<std::string> LEvenements = M.Abonne->Copie();
  EXPECT_TRUE(Contient(LEvenements, "envoi " + std::to_string(M.Canal) + " 9"));
  EXPECT_TRUE(Contient(LEvenements, "fermeture " + std::to_string(M.Canal)));
  EXPECT_FALSE(Contient(LEvenements, "erreur"));
  EXPECT_EQ(LEvenements.back(), "desactivation");
}

}  // namespace
