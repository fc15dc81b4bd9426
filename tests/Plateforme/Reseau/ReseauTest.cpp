#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Plateforme/Reseau/ErreursWindows.h"
#include "Plateforme/Reseau/PortTerminaison.h"
#include "Plateforme/Reseau/SocketsTcp.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "tests/Commun/AttendreQue.h"

namespace
{

class ReseauTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn-reseau-XXXXXX";
    ASSERT_NE(mkdtemp(LModele), nullptr);
    FDossier = LModele;
    if (const char* LAncien = std::getenv("XDG_RUNTIME_DIR"))
      FAncien = LAncien;
    setenv("XDG_RUNTIME_DIR", FDossier.c_str(), 1);
    uint32_t LCode;
    FPort = CreerPortTerminaison(LCode);
    ASSERT_EQ(LCode, CErreurSucces);
  }
  void TearDown() override
  {
    FermerHandle(FPort);
    if (FAncien.empty())
      unsetenv("XDG_RUNTIME_DIR");
    else
      setenv("XDG_RUNTIME_DIR", FAncien.c_str(), 1);
    std::filesystem::remove_all(FDossier);
  }

  TypePaquetTerminaison Attendre(int64_t AAttente = 5000)
  {
    TypePaquetTerminaison LPaquet;
    (void)AttendrePaquet(FPort, AAttente, LPaquet);
    return LPaquet;
  }

  // A connected pair: server instance and client.
  void Paire(const std::string& ANom, uint32_t AModeTube, uint64_t& AServeur, uint64_t& AClient)
  {
    uint32_t LCode;
    AServeur = CreerInstanceTube(ANom, CTubeAccesDuplex | CTubePremiereInstance | CTubeOverlapped, AModeTube, 255, 0600, LCode);
    ASSERT_EQ(LCode, CErreurSucces);
    ASSERT_EQ(AttacherAuPort(AServeur, FPort, 0), CErreurSucces);
    TOverlapped LOverlapped;
    ASSERT_EQ(ConnecterClientTube(AServeur, &LOverlapped), CErreurESEnCours);
    AClient = OuvrirTube(ANom, 0xC0000000, LCode);
    ASSERT_EQ(LCode, CErreurSucces);
    ASSERT_EQ(AttacherAuPort(AClient, FPort, 0), CErreurSucces);
    TypePaquetTerminaison LPaquet = Attendre();
    EXPECT_EQ(LPaquet.Overlapped, &LOverlapped);
    EXPECT_EQ(LPaquet.Code, CErreurSucces);
  }

  std::string FDossier;
  std::string FAncien;
  uint64_t FPort = CHandleInvalide;
};

TEST(ErreursWindowsTest, UneTableDansLesDeuxSens)
{
  struct Cas
  {
    int Errno;
    bool Socket;
    uint32_t Code;
  };
  for (const Cas& C : {Cas{0, false, 0}, Cas{ENOENT, false, 2}, Cas{EBADF, false, 6}, Cas{EPIPE, false, 109}, Cas{ENOTCONN, false, 233},
                       Cas{EMSGSIZE, false, 234}, Cas{EINPROGRESS, true, 997}, Cas{ECONNABORTED, true, 10053}, Cas{ECONNRESET, true, 10054},
                       Cas{ECONNRESET, false, 109}, Cas{ECONNREFUSED, true, 10061}, Cas{EWOULDBLOCK, true, 10035}, Cas{EDOM, false, 1359}})
    EXPECT_EQ(CodeWindowsDeErrno(C.Errno, C.Socket), C.Code) << C.Errno;
  for (uint32_t LCode : {2u, 109u, 234u, 258u, 995u, 997u, 10054u, 10061u})
    EXPECT_FALSE(MessageErreurWindows(LCode).empty()) << LCode;
  EXPECT_TRUE(MessageErreurWindows(424242).empty());
}

TEST_F(ReseauTest, NomsDeTubes)
{
  std::string LChemin;
  ASSERT_EQ(CheminTubeNomme("\\\\.\\PIPE\\Varneth\\Console", LChemin), CErreurSucces);
  EXPECT_EQ(LChemin, FDossier + "/Varneth/Console");
  for (const char* LNom : {"\\\\.\\pipe\\", "\\\\.\\pipe\\..\\x", "\\\\.\\pipe\\a\\\\b", "\\\\.\\pipe\\a/b", "\\\\.\\pipe\\a\\.", "C:\\x",
                           "\\\\serveur\\pipe\\x"})
    EXPECT_EQ(CheminTubeNomme(LNom, LChemin), CErreurNomIncorrect) << LNom;
  EXPECT_EQ(CheminTubeNomme("\\\\.\\pipe\\" + std::string(120, 'x'), LChemin), CErreurNomTropLong);
}

TEST_F(ReseauTest, PaquetsPostesEtDelai)
{
  TOverlapped LOverlapped;
  EXPECT_EQ(Attendre(0).Code, CErreurDelaiAttente);
  EXPECT_EQ(Attendre(0).Overlapped, nullptr);
  ASSERT_EQ(PosterPaquet(FPort, 7, 3, &LOverlapped), CErreurSucces);
  TypePaquetTerminaison LPaquet = Attendre();
  EXPECT_EQ(LPaquet.Overlapped, &LOverlapped);
  EXPECT_EQ(LPaquet.NbOctets, 7u);
  EXPECT_EQ(LPaquet.Cle, 3u);
  EXPECT_EQ(Attendre(20).Code, CErreurDelaiAttente);
}

TEST_F(ReseauTest, TubeOctetsAllerRetourEtFin)
{
  uint64_t LServeur, LClient;
  Paire("\\\\.\\pipe\\Essai\\Octets", 0, LServeur, LClient);
  char LTampon[16];
  TOverlapped LLecture;
  uint32_t LNb;
  ASSERT_EQ(LireCanal(LServeur, LTampon, sizeof(LTampon), &LLecture, LNb), CErreurESEnCours);
  TOverlapped LEcriture;
  ASSERT_EQ(EcrireCanal(LClient, "bonjour", 7, &LEcriture, LNb), CErreurSucces);
  EXPECT_EQ(LNb, 7u);
  TypePaquetTerminaison LPaquet = Attendre();
  EXPECT_EQ(LPaquet.Overlapped, &LLecture);
  EXPECT_EQ(LPaquet.NbOctets, 7u);
  EXPECT_EQ(std::string(LTampon, 7), "bonjour");
  // The client goes: the server's pending read ends as a broken pipe.
  ASSERT_EQ(LireCanal(LServeur, LTampon, sizeof(LTampon), &LLecture, LNb), CErreurESEnCours);
  FermerHandle(LClient);
  LPaquet = Attendre();
  EXPECT_EQ(LPaquet.Overlapped, &LLecture);
  EXPECT_EQ(LPaquet.Code, CErreurTubeRompu);
  // The instance can take another client.
  ASSERT_EQ(DeconnecterTube(LServeur), CErreurSucces);
  uint32_t LCode;
  uint64_t LAutre = OuvrirTube("\\\\.\\pipe\\Essai\\Octets", 0xC0000000, LCode);
  ASSERT_EQ(LCode, CErreurSucces);
  TOverlapped LConnexion;
  EXPECT_EQ(ConnecterClientTube(LServeur, &LConnexion), CErreurTubeConnecte);
  FermerHandle(LAutre);
  FermerHandle(LServeur);
}

TEST_F(ReseauTest, TubeMessagesLongsParMorceaux)
{
  uint64_t LServeur, LClient;
  Paire("\\\\.\\pipe\\Essai\\Messages", CTubeTypeMessage | CTubeLectureMessage, LServeur, LClient);
  EXPECT_EQ(DefinirModeLectureTube(LClient, CTubeLectureMessage), CErreurSucces);
  std::vector<uint8_t> LMessage(40000);
  for (size_t I = 0; I < LMessage.size(); ++I)
    LMessage[I] = uint8_t(I * 7);
  TOverlapped LEcriture;
  uint32_t LNb;
  ASSERT_EQ(EcrireCanal(LClient, LMessage.data(), uint32_t(LMessage.size()), &LEcriture, LNb), CErreurSucces);
  ASSERT_EQ(EcrireCanal(LClient, "fin", 3, &LEcriture, LNb), CErreurSucces);
  std::vector<uint8_t> LRecu;
  std::vector<uint32_t> LCodes;
  uint8_t LTampon[16384];
  TOverlapped LLecture;
  for (;;) {
    uint32_t LCode = LireCanal(LServeur, LTampon, sizeof(LTampon), &LLecture, LNb);
    ASSERT_NE(LCode, CErreurESEnCours);
    LCodes.push_back(LCode);
    LRecu.insert(LRecu.end(), LTampon, LTampon + LNb);
    if (LCode == CErreurSucces)
      break;
  }
  EXPECT_EQ(LCodes, (std::vector<uint32_t>{234, 234, 0}));
  EXPECT_EQ(LRecu, LMessage);
  ASSERT_EQ(LireCanal(LServeur, LTampon, sizeof(LTampon), &LLecture, LNb), CErreurSucces);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(LTampon), LNb), "fin");
  FermerHandle(LClient);
  FermerHandle(LServeur);
}

TEST_F(ReseauTest, PremiereInstanceEtFichierAbandonne)
{
  const std::string LNom = "\\\\.\\pipe\\Essai\\Premiere";
  std::string LChemin;
  ASSERT_EQ(CheminTubeNomme(LNom, LChemin), CErreurSucces);
  // A socket file left by a process that died is replaced.
  std::filesystem::create_directories(FDossier + "/Essai");
  {
    int LFd = open(LChemin.c_str(), O_CREAT | O_WRONLY, 0600);
    close(LFd);
  }
  uint32_t LCode;
  const uint32_t LOuverture = CTubeAccesDuplex | CTubePremiereInstance | CTubeOverlapped;
  uint64_t LPremiere = CreerInstanceTube(LNom, LOuverture, 0, 255, 0600, LCode);
  ASSERT_EQ(LCode, CErreurSucces);
  struct stat LEtat;
  ASSERT_EQ(stat(LChemin.c_str(), &LEtat), 0);
  EXPECT_TRUE(S_ISSOCK(LEtat.st_mode));
  EXPECT_EQ(LEtat.st_mode & 0777, 0600u);
  EXPECT_EQ(CreerInstanceTube(LNom, LOuverture, 0, 255, 0600, LCode), CHandleInvalide);
  EXPECT_EQ(LCode, CErreurAccesRefuse);
  uint64_t LSeconde = CreerInstanceTube(LNom, CTubeAccesDuplex | CTubeOverlapped, 0, 255, 0600, LCode);
  EXPECT_EQ(LCode, CErreurSucces);
  FermerHandle(LSeconde);
  FermerHandle(LPremiere);
  EXPECT_NE(stat(LChemin.c_str(), &LEtat), 0) << "the name goes with its last instance";
  // A name held by another owner (its lock taken) is refused, first instance or not.
  int LVerrou = open((LChemin + ".verrou").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(flock(LVerrou, LOCK_EX), 0);
  EXPECT_EQ(CreerInstanceTube(LNom, LOuverture, 0, 255, 0600, LCode), CHandleInvalide);
  EXPECT_EQ(LCode, CErreurAccesRefuse);
  EXPECT_EQ(CreerInstanceTube(LNom, CTubeAccesDuplex, 0, 255, 0600, LCode), CHandleInvalide);
  EXPECT_EQ(LCode, CErreurAccesRefuse);
  close(LVerrou);
  // No server: the client is told that the pipe does not exist.
  EXPECT_EQ(OuvrirTube(LNom, 0xC0000000, LCode), CHandleInvalide);
  EXPECT_EQ(LCode, CErreurFichierIntrouvable);
}

// A write on the calling thread: whole when the channel takes it; otherwise the bytes that went,
// the rest written after them by an ordinary write; refused while an ordinary write runs.
TEST_F(ReseauTest, EcritureSansAttenteEntiereOuPartielle)
{
  uint64_t LServeur, LClient;
  Paire("\\\\.\\pipe\\Essai\\SansAttente", 0, LServeur, LClient);
  uint32_t LNb;
  ASSERT_EQ(EcrireCanalSansAttente(LClient, "abc", 3, LNb), CErreurSucces);
  EXPECT_EQ(LNb, 3u);
  char LCourt[16];
  TOverlapped LLecture;
  ASSERT_EQ(LireCanal(LServeur, LCourt, sizeof(LCourt), &LLecture, LNb), CErreurSucces);
  EXPECT_EQ(std::string(LCourt, LNb), "abc");
  // More than the socket holds: part goes, the rest is an ordinary write that waits for room.
  std::vector<uint8_t> LGrand(8 << 20);
  for (size_t I = 0; I < LGrand.size(); ++I)
    LGrand[I] = uint8_t(I % 253);
  uint32_t LFaits = 0;
  ASSERT_EQ(EcrireCanalSansAttente(LClient, LGrand.data(), uint32_t(LGrand.size()), LFaits), CErreurESEnCours);
  ASSERT_GT(LFaits, 0u);
  ASSERT_LT(LFaits, LGrand.size());
  TOverlapped LEcriture;
  ASSERT_EQ(EcrireCanal(LClient, LGrand.data() + LFaits, uint32_t(LGrand.size() - LFaits), &LEcriture, LNb), CErreurESEnCours);
  EXPECT_EQ(EcrireCanalSansAttente(LClient, "x", 1, LNb), CErreurESEnCours);
  EXPECT_EQ(LNb, 0u);
  std::vector<uint8_t> LLus, LTampon(1 << 16);
  bool LEcrit = false;
  while (LLus.size() < LGrand.size() || !LEcrit) {
    uint32_t LCode =
      LLus.size() < LGrand.size() ? LireCanal(LServeur, LTampon.data(), uint32_t(LTampon.size()), &LLecture, LNb) : CErreurESEnCours;
    if (LCode == CErreurESEnCours) {
      TypePaquetTerminaison LPaquet = Attendre();
      ASSERT_NE(LPaquet.Overlapped, nullptr);
      if (LPaquet.Overlapped == &LEcriture) {
        EXPECT_EQ(LPaquet.Code, CErreurSucces);
        LEcrit = true;
        continue;
      }
      ASSERT_EQ(LPaquet.Overlapped, &LLecture);
      LCode = LPaquet.Code;
      LNb = LPaquet.NbOctets;
    }
    ASSERT_EQ(LCode, CErreurSucces);
    LLus.insert(LLus.end(), LTampon.begin(), LTampon.begin() + LNb);
  }
  EXPECT_TRUE(LLus == LGrand);
  EXPECT_EQ(EcrireCanalSansAttente(CHandleInvalide, "x", 1, LNb), CErreurHandleInvalide);
  FermerHandle(LClient);
  FermerHandle(LServeur);
}

TEST_F(ReseauTest, AnnulationEtFermeture)
{
  uint64_t LServeur, LClient;
  Paire("\\\\.\\pipe\\Essai\\Annulation", 0, LServeur, LClient);
  char LTampon[8];
  TOverlapped LLecture1, LLecture2;
  uint32_t LNb;
  ASSERT_EQ(LireCanal(LServeur, LTampon, sizeof(LTampon), &LLecture1, LNb), CErreurESEnCours);
  ASSERT_EQ(AnnulerES(LServeur), CErreurSucces);
  TypePaquetTerminaison LPaquet = Attendre();
  EXPECT_EQ(LPaquet.Overlapped, &LLecture1);
  EXPECT_EQ(LPaquet.Code, CErreurOperationAbandonnee);
  ASSERT_EQ(LireCanal(LClient, LTampon, sizeof(LTampon), &LLecture2, LNb), CErreurESEnCours);
  FermerHandle(LClient);
  LPaquet = Attendre();
  EXPECT_EQ(LPaquet.Overlapped, &LLecture2);
  EXPECT_EQ(LPaquet.Code, CErreurOperationAbandonnee);
  EXPECT_EQ(LireCanal(LClient, LTampon, sizeof(LTampon), &LLecture2, LNb), CErreurHandleInvalide);
  FermerHandle(LServeur);
}

TEST_F(ReseauTest, TcpConnexionEchangeEtRefus)
{
  sockaddr_storage LAdresse{};
  auto& LIPv4 = reinterpret_cast<sockaddr_in&>(LAdresse);
  LIPv4.sin_family = AF_INET;
  LIPv4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  uint32_t LCode;
  uint64_t LEcoute = EcouterSocketTcp(LAdresse, LCode);
  ASSERT_EQ(LCode, CErreurSucces);
  uint64_t LClient = CreerSocketTcp(AF_INET, LCode);
  ASSERT_EQ(AttacherAuPort(LClient, FPort, 0), CErreurSucces);
  TOverlapped LConnexion;
  LCode = ConnecterSocket(LClient, LAdresse, &LConnexion);
  if (LCode == CErreurESEnCours) {
    TypePaquetTerminaison LPaquet = Attendre();
    EXPECT_EQ(LPaquet.Overlapped, &LConnexion);
    LCode = LPaquet.Code;
  }
  ASSERT_EQ(LCode, CErreurSucces);
  sockaddr_storage LDistante;
  ASSERT_EQ(AdresseDistanteSocket(LClient, LDistante), CErreurSucces);
  EXPECT_EQ(reinterpret_cast<sockaddr_in&>(LDistante).sin_port, LIPv4.sin_port);
  uint64_t LServi = CHandleInvalide;
  ASSERT_TRUE(AttendreQue([&] {
    LServi = AccepterSocketTcp(LEcoute, LCode);
    return LServi != CHandleInvalide;
  }));
  // Both ends send a small frame at once, without Nagle's wait for the peer's acknowledgement.
  for (uint64_t LSocket : {LClient, LServi}) {
    int LValeur = 0;
    socklen_t LLongueur = sizeof(LValeur);
    ASSERT_EQ(getsockopt(DescripteurSocketTcp(LSocket), IPPROTO_TCP, TCP_NODELAY, &LValeur, &LLongueur), 0);
    EXPECT_NE(LValeur, 0);
  }
  ASSERT_EQ(AttacherAuPort(LServi, FPort, 0), CErreurSucces);
  char LTampon[8];
  TOverlapped LLecture, LEcriture;
  uint32_t LNb;
  ASSERT_EQ(LireCanal(LClient, LTampon, sizeof(LTampon), &LLecture, LNb), CErreurESEnCours);
  ASSERT_EQ(EcrireCanal(LServi, "ok", 2, &LEcriture, LNb), CErreurSucces);
  TypePaquetTerminaison LPaquet = Attendre();
  EXPECT_EQ(LPaquet.NbOctets, 2u);
  // The server goes: the end of the stream is 0 bytes and no error, on TCP.
  ASSERT_EQ(LireCanal(LClient, LTampon, sizeof(LTampon), &LLecture, LNb), CErreurESEnCours);
  FermerHandle(LServi);
  LPaquet = Attendre();
  EXPECT_EQ(LPaquet.Code, CErreurSucces);
  EXPECT_EQ(LPaquet.NbOctets, 0u);
  FermerHandle(LClient);
  // Nobody listens any more on that port.
  FermerHandle(LEcoute);
  uint64_t LRefuse = CreerSocketTcp(AF_INET, LCode);
  AttacherAuPort(LRefuse, FPort, 0);
  LCode = ConnecterSocket(LRefuse, LAdresse, &LConnexion);
  if (LCode == CErreurESEnCours)
    LCode = Attendre().Code;
  EXPECT_EQ(LCode, CErreurSocketConnexionRefusee);
  FermerHandle(LRefuse);
}

}  // namespace
