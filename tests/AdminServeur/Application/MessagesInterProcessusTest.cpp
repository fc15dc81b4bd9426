/*
 * Exercises messages sent between processes over Unix sockets: how a message gets its name and
 * number, how strictly a record is read, and which requests a listener accepts or counts as
 * refused. The socket tests listen in the test process, on a message whose name carries its
 * process number. Requests come from a forked child or, for raw bytes, from a socket opened by the
 * test itself. They wait in the socket's queue until LireDemandes takes them, so the tests send
 * first and read afterwards, with no delay to tune.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "AdminServeur/Application/MessagesInterProcessus.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "tests/Commun/AttendreQue.h"
#include "Plateforme/Reseau/AdresseUnix.h"

namespace
{
// A request that the strict reader accepts; the refused ones are made from it by changing one
// thing at a time. Its number has to lie between 0xC000 and 0xFFFF.
TDemandeInterProcessus DemandeValide()
{
  TDemandeInterProcessus LDemande;
  LDemande.Numero = 0xC123;
  LDemande.Argument1 = 7;
  LDemande.Argument2 = 0;
  return LDemande;
}

// The message of this test process alone: no other process listens to it.
TMessageInterProcessus MessagePropre(const char* ASuffixe)
{
  return EnregistrerMessageInterProcessus("/Essais/MessagesInterProcessus/" + std::to_string(::getpid()) + ASuffixe, OIP_ArretDemande);
}

// The socket this process listens on (the only one of its number in the folder).
std::string SocketPropre()
{
  // The dash is part of the match: it keeps process 321 from taking the socket of process 4321,
  // whose name ends with "-4321".
  std::string LFin = "-" + std::to_string(::getpid());
  for (const auto& LEntree : std::filesystem::directory_iterator(DossierMessagesInterProcessus())) {
    std::string LNom = LEntree.path().filename().string();
    // The length is tested first so that the subtraction giving the start of the comparison cannot
    // wrap below zero.
    if (LNom.size() > LFin.size() && LNom.compare(LNom.size() - LFin.size(), LFin.size(), LFin) == 0)
      return LEntree.path().string();
  }
  return {};
}

// Sends any bytes as they are, past the checks of the normal sender. With a size of zero it
// connects and closes without sending, which gives the silent peer.
void EnvoyerBrut(const std::string& AChemin, const void* AOctets, size_t ATaille)
{
  // SOCK_SEQPACKET keeps the limits of each send, so a record cut by one byte arrives as a short
  // record and is not joined to the next one.
  int LSocket = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  ASSERT_GE(LSocket, 0);
  sockaddr_un LAdresse;
  ASSERT_TRUE(AdresseUnix(AChemin, LAdresse));
  ASSERT_EQ(::connect(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)), 0);
  if (ATaille > 0) {
    // MSG_NOSIGNAL turns a peer that has closed into a failed assertion; otherwise SIGPIPE would
    // end the test process.
    ASSERT_EQ(::send(LSocket, AOctets, ATaille, MSG_NOSIGNAL), static_cast<ssize_t>(ATaille));
  }
  ::close(LSocket);
}

// Broadcasts from a child process (a copy never sends to itself); the number of copies reached.
int DiffuserDepuisUnEnfant(const TMessageInterProcessus& AMessage, bool AAvecSession, pid_t& AEnfant)
{
  // The child leaves by _exit, so the destructor of the listener it inherited by the fork does not
  // run there. The exit status brings back the number of copies reached, which must fit in 8 bits.
  AEnfant = ::fork();
  if (AEnfant == 0)
    ::_exit(DiffuserMessageInterProcessus(AMessage, AAvecSession));
  int LEtat = 0;
  ::waitpid(AEnfant, &LEtat, 0);
  // A child ended by a signal gives -1, which no count can equal.
  return WIFEXITED(LEtat) ? WEXITSTATUS(LEtat) : -1;
}
}  // namespace

TEST(MessagesInterProcessus, NomEtNumeroDuMessage)
{
  TMessageInterProcessus LMessage = EnregistrerMessageInterProcessus("/Opt/Brevane/AdminServeur", OIP_ArretDemande);
  // The path is put in lower case, then followed by # and the operation's name with its case kept.
  EXPECT_EQ(LMessage.Nom, "/opt/brevane/adminserveur#OIP_ArretDemande");
  EXPECT_GE(LMessage.Numero, 0xC000u);
  EXPECT_LE(LMessage.Numero, 0xFFFFu);
  // The same message in every process: only the name counts, not the case of the path.
  EXPECT_EQ(EnregistrerMessageInterProcessus("/opt/brevane/adminserveur", OIP_ArretDemande).Numero, LMessage.Numero);
  // Names are compared here, not numbers: the range 0xC000 to 0xFFFF holds 16384 values, so two
  // different names may share a number.
  EXPECT_NE(EnregistrerMessageInterProcessus("/opt/brevane/autre", OIP_ArretDemande).Nom, LMessage.Nom);
}

TEST(MessagesInterProcessus, LecteurStrictDuRecord)
{
  uint8_t LValide[cTailleDemandeInterProcessus];
  EcrireDemandeInterProcessus(DemandeValide(), LValide);
  TDemandeInterProcessus LLue;
  ASSERT_TRUE(LireDemandeInterProcessus(LValide, sizeof(LValide), LLue));
  EXPECT_EQ(LLue.Numero, 0xC123u);
  EXPECT_EQ(LLue.Argument1, 7u);
  EXPECT_EQ(LLue.Argument2, 0u);

  struct TCas
  {
    const char* Nom;
    size_t Position;  // byte changed (ignored when ATaille differs)
    uint8_t Valeur;
    size_t Taille;
  };
  // The number starts at byte 8, lowest byte first. From 0xC123, writing 0x10 at byte 9 gives
  // 0x1023, below 0xC000; writing 1 at byte 10 gives 0x1C123, which no longer fits in 16 bits.
  const TCas LCas[] = {
    {"vide", 0, 0, 0},
    {"court d'un octet", 0, 0, cTailleDemandeInterProcessus - 1},
    {"long d'un octet", 0, 0, cTailleDemandeInterProcessus + 1},
    {"signature", 0, 'X', cTailleDemandeInterProcessus},
    {"version", 4, 2, cTailleDemandeInterProcessus},
    {"réservé", 7, 1, cTailleDemandeInterProcessus},
    {"numéro hors des messages enregistrés", 9, 0x10, cTailleDemandeInterProcessus},
    {"numéro au-delà de 16 bits", 10, 1, cTailleDemandeInterProcessus},
  };
  for (const TCas& C : LCas) {
    // The spare zero byte lets the row that is one byte too long be read within the array.
    uint8_t LOctets[cTailleDemandeInterProcessus + 1] = {};
    std::memcpy(LOctets, LValide, sizeof(LValide));
    // The rows about length keep the valid bytes, so that the size alone can cause the refusal.
    if (C.Taille == cTailleDemandeInterProcessus)
      LOctets[C.Position] = C.Valeur;
    TDemandeInterProcessus LDemande;
    LDemande.Numero = 99;
    EXPECT_FALSE(LireDemandeInterProcessus(LOctets, C.Taille, LDemande)) << C.Nom;
    EXPECT_EQ(LDemande.Numero, 99u) << C.Nom << ": a refused record leaves the request as it was";
  }
  EXPECT_FALSE(LireDemandeInterProcessus(nullptr, cTailleDemandeInterProcessus, LLue));
}

TEST(MessagesInterProcessus, DiffusionRecueParLaCopieQuiEcoute)
{
  TMessageInterProcessus LMessage = MessagePropre("");
  TEcouteMessagesInterProcessus LEcoute;
  AutoriserMessagesInterProcessus(LEcoute, {TMessageInterProcessus{}, LMessage, LMessage});
  ASSERT_EQ(LEcoute.Descripteurs().size(), 1u) << "zero numbers skipped, a message listened to once";
  EXPECT_TRUE(LEcoute.LireDemandes().empty());

  pid_t LEnfant = 0;
  EXPECT_EQ(DiffuserDepuisUnEnfant(LMessage, true, LEnfant), 1);
  std::vector<TDemandeInterProcessus> LDemandes = LEcoute.LireDemandes();
  ASSERT_EQ(LDemandes.size(), 1u);
  EXPECT_EQ(LDemandes[0].Numero, LMessage.Numero);
  EXPECT_EQ(LDemandes[0].Argument1, IdentifiantSessionProcessus());
  EXPECT_EQ(LDemandes[0].Argument2, 0u);
  EXPECT_EQ(LDemandes[0].Emetteur, LEnfant);

  EXPECT_EQ(DiffuserDepuisUnEnfant(LMessage, false, LEnfant), 1);
  LDemandes = LEcoute.LireDemandes();
  ASSERT_EQ(LDemandes.size(), 1u);
  EXPECT_EQ(LDemandes[0].Argument1, 0u) << "without session";
  EXPECT_EQ(LEcoute.NombreRefus(), 0);

  // Sent to one process: it reaches this one only when it is the one named.
  LEnfant = ::fork();
  // The child exits with 0 only if the send to its parent succeeds and the send naming itself
  // fails. Only the first can reach the listener, hence the single request read below.
  if (LEnfant == 0)
    ::_exit(EnvoyerMessageInterProcessus(LMessage, ::getppid(), false) && !EnvoyerMessageInterProcessus(LMessage, ::getpid(), false) ? 0
                                                                                                                                     : 1);
  int LEtat = 0;
  ::waitpid(LEnfant, &LEtat, 0);
  EXPECT_TRUE(WIFEXITED(LEtat) && WEXITSTATUS(LEtat) == 0);
  EXPECT_EQ(LEcoute.LireDemandes().size(), 1u);

  // Another message does not reach this socket, and a copy does not send to itself.
  EXPECT_EQ(DiffuserDepuisUnEnfant(MessagePropre("-autre"), false, LEnfant), 0);
  EXPECT_EQ(DiffuserMessageInterProcessus(LMessage, false), 0);
  EXPECT_TRUE(LEcoute.LireDemandes().empty());
}

TEST(MessagesInterProcessus, DemandesRefuseesSansLireLeRecord)
{
  TMessageInterProcessus LMessage = MessagePropre("");
  TEcouteMessagesInterProcessus LEcoute;
  ASSERT_TRUE(LEcoute.Ecouter(LMessage));
  const std::string LSocket = SocketPropre();
  ASSERT_FALSE(LSocket.empty());

  struct TCas
  {
    const char* Nom;
    bool CreditsConnus;
    int DecalageUtilisateur;
  };
  const TCas LCasUtilisateurs[] = {
    {"another user", true, 1},
    {"credentials unknown", false, 0},
  };
  for (const TCas& C : LCasUtilisateurs) {
    bool LLu = false;
    // Replaces the reading of the sender's credentials. It captures LLu and C by reference, so it
    // must not be used after this turn of the loop; the next turn, or the real reader set below,
    // replaces it before another read.
    LEcoute.DefinirLecteurUtilisateur([&](int, uid_t& AUtilisateur, pid_t& AProcessus) {
      LLu = true;
      AUtilisateur = ::geteuid() + C.DecalageUtilisateur;
      AProcessus = 1;
      return C.CreditsConnus;
    });
    int LRefus = LEcoute.NombreRefus();
    pid_t LEnfant = 0;
    // The sender still counts one copy reached: the refusal takes place later, on the listener's
    // side, when it reads.
    EXPECT_EQ(DiffuserDepuisUnEnfant(LMessage, false, LEnfant), 1) << C.Nom;
    EXPECT_TRUE(LEcoute.LireDemandes().empty()) << C.Nom;
    EXPECT_TRUE(LLu) << C.Nom;
    EXPECT_EQ(LEcoute.NombreRefus(), LRefus + 1) << C.Nom;
  }

  // The real credentials again: malformed records of this very user are refused too.
  LEcoute.DefinirLecteurUtilisateur([](int ADescripteur, uid_t& AUtilisateur, pid_t& AProcessus) {
    ucred LCredits{};
    socklen_t LTaille = sizeof(LCredits);
    // SO_PEERCRED gives the credentials the kernel noted when the peer connected, not something
    // the peer declares in its record.
    bool LLus = ::getsockopt(ADescripteur, SOL_SOCKET, SO_PEERCRED, &LCredits, &LTaille) == 0;
    AUtilisateur = LCredits.uid;
    AProcessus = LCredits.pid;
    return LLus;
  });
  uint8_t LRecord[cTailleDemandeInterProcessus];
  TDemandeInterProcessus LAutreNumero = DemandeValide();
  // Takes a neighbouring number that is still valid. At 0xC000 it goes up, since 0xBFFF would be
  // refused for its range and not for being a message nobody listens to here.
  LAutreNumero.Numero = LMessage.Numero == 0xC000u ? 0xC001u : LMessage.Numero - 1;
  EcrireDemandeInterProcessus(LAutreNumero, LRecord);
  EnvoyerBrut(LSocket, LRecord, sizeof(LRecord));
  EnvoyerBrut(LSocket, LRecord, sizeof(LRecord) - 1);
  EnvoyerBrut(LSocket, nullptr, 0);  // connects and says nothing
  // Read after the three sends, because refusals are counted by LireDemandes and not on
  // connection. The three are the other number, the short record and the silent connection.
  int LRefus = LEcoute.NombreRefus();
  EXPECT_TRUE(LEcoute.LireDemandes().empty());
  EXPECT_EQ(LEcoute.NombreRefus(), LRefus + 3);

  TDemandeInterProcessus LBonne = DemandeValide();
  LBonne.Numero = LMessage.Numero;
  EcrireDemandeInterProcessus(LBonne, LRecord);
  EnvoyerBrut(LSocket, LRecord, sizeof(LRecord));
  std::vector<TDemandeInterProcessus> LDemandes = LEcoute.LireDemandes();
  ASSERT_EQ(LDemandes.size(), 1u);
  // The raw send comes from the test process and is accepted: not sending to oneself is a rule of
  // the normal sender, not of the listener.
  EXPECT_EQ(LDemandes[0].Emetteur, ::getpid());
}

// A copy that does not read its requests any more: the sender is not held up once its queue is full.
TEST(MessagesInterProcessus, CopieBloqueeNeRetientPasLEmetteur)
{
  TMessageInterProcessus LMessage = MessagePropre("");
  TEcouteMessagesInterProcessus LEcoute;
  ASSERT_TRUE(LEcoute.Ecouter(LMessage));
  pid_t LEnfant = ::fork();
  if (LEnfant == 0) {
    // Counts the requests accepted out of 200. The parent reads nothing until the child has ended,
    // so the queue has to fill and some sends have to fail.
    int LPris = 0;
    for (int i = 0; i < 200; ++i)
      LPris += EnvoyerMessageInterProcessus(LMessage, ::getppid(), false) ? 1 : 0;
    ::_exit(LPris < 200 ? 0 : 1);
  }
  int LEtat = 0;
  // The child is polled without blocking, so a sender that is held up makes the test fail instead
  // of hanging it; the child is then killed and reaped.
  if (!AttendreQue([&] { return ::waitpid(LEnfant, &LEtat, WNOHANG) == LEnfant; }, 5000)) {
    ::kill(LEnfant, SIGKILL);
    ::waitpid(LEnfant, nullptr, 0);
    FAIL() << "the sender waits for a copy that does not read";
  }
  EXPECT_TRUE(WIFEXITED(LEtat) && WEXITSTATUS(LEtat) == 0) << "some requests refused once the queue is full";
  // The requests accepted before the queue was full are still there to be read.
  EXPECT_FALSE(LEcoute.LireDemandes().empty());
}

TEST(MessagesInterProcessus, SocketRetireeAvecLEcoute)
{
  // Declared outside the block, so that the path can still be checked once the listener's
  // destructor has run.
  std::string LSocket;
  {
    TEcouteMessagesInterProcessus LEcoute;
    ASSERT_TRUE(LEcoute.Ecouter(MessagePropre("")));
    LSocket = SocketPropre();
    ASSERT_FALSE(LSocket.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(LSocket));
  EXPECT_TRUE(SocketPropre().empty());
}
