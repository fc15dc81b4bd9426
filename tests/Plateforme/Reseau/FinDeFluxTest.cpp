// The end of a stream that comes with its last bytes: the epoll reports both at once, and only
// once, so the read after those bytes must still learn that the peer has gone.

#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

#include <gtest/gtest.h>

#include "Plateforme/Reseau/ErreursWindows.h"
#include "Plateforme/Reseau/PortTerminaison.h"
#include "Plateforme/Reseau/SocketsTcp.h"

TEST(FinDeFlux, LaFinArriveeAvecLesDerniersOctetsEstLue)
{
  uint32_t LCode;
  uint64_t LPort = CreerPortTerminaison(LCode);
  ASSERT_EQ(LCode, CErreurSucces);
  sockaddr_storage LAdresse{};
  auto* L4 = reinterpret_cast<sockaddr_in*>(&LAdresse);
  L4->sin_family = AF_INET;
  L4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  uint64_t LEcoute = EcouterSocketTcp(LAdresse, LCode);
  ASSERT_EQ(LCode, CErreurSucces);
  uint64_t LClient = CreerSocketTcp(AF_INET, LCode);
  ASSERT_EQ(LCode, CErreurSucces);
  ASSERT_EQ(AttacherAuPort(LClient, LPort, 0), CErreurSucces);
  TOverlapped LConnexion;
  uint32_t LRetour = ConnecterSocket(LClient, LAdresse, &LConnexion);
  TypePaquetTerminaison LPaquet;
  if (LRetour == CErreurESEnCours) {
    ASSERT_TRUE(AttendrePaquet(LPort, 5000, LPaquet));
    EXPECT_EQ(LPaquet.Overlapped, &LConnexion);
  } else {
    ASSERT_EQ(LRetour, CErreurSucces);
  }
  uint64_t LServeur = CHandleInvalide;
  for (int i = 0; i < 500 && LServeur == CHandleInvalide; ++i)
    LServeur = AccepterSocketTcp(LEcoute, LCode);
  ASSERT_NE(LServeur, CHandleInvalide);

  // The client's read waits; the server's answer and its end come before the client looks.
  char LTampon[64];
  TOverlapped LLecture;
  uint32_t LNb = 0;
  ASSERT_EQ(LireCanal(LClient, LTampon, sizeof(LTampon), &LLecture, LNb), CErreurESEnCours);
  ASSERT_EQ(EcrireCanalSansAttente(LServeur, "réponse", 8, LNb), CErreurSucces);
  FermerHandle(LServeur);
  ASSERT_TRUE(AttendrePaquet(LPort, 5000, LPaquet));
  EXPECT_EQ(LPaquet.Overlapped, &LLecture);
  EXPECT_EQ(std::string(LTampon, LPaquet.NbOctets), "réponse");
  // The read after the last bytes ends with the end of the stream (0 bytes), at once or by packet.
  LRetour = LireCanal(LClient, LTampon, sizeof(LTampon), &LLecture, LNb);
  if (LRetour == CErreurESEnCours) {
    ASSERT_TRUE(AttendrePaquet(LPort, 2000, LPaquet)) << "la fin du flux n'est jamais venue";
    EXPECT_EQ(LPaquet.NbOctets, 0u);
  } else {
    EXPECT_EQ(LRetour, CErreurSucces);
    EXPECT_EQ(LNb, 0u);
  }
  FermerHandle(LClient);
  FermerHandle(LEcoute);
  FermerHandle(LPort);
}
