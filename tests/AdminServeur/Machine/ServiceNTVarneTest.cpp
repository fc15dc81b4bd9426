/*
 * Follows a service's status from the switch that marks the process as a service to the place
 * where a manager reads it. A thread raises the check point and hands the status to a sender,
 * until its time limit, a refused send or a stop. The real senders write to systemd's notification
 * socket or to a status file, each named by an environment variable, and a factory picks between
 * them from those variables. Command line and environment belong to the whole process, so the
 * tests put them back when they finish.
 */
#include "AdminServeur/Machine/ServiceNTVarne.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "Plateforme/Services/GestionnaireServices.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
// Records what the reporter sends; refuses from the send number FRefus on.
class TEmetteurEssai : public TEmetteurStatutServiceNT
{
public:
  bool Envoyer(const TypeStatutServiceNT& AStatut) override
  {
    // The point is recorded before the answer is worked out, so a refused send is in the list too.
    // With FRefus at 2, the first send gives 1 < 2 and passes, the second gives 2 < 2 and is
    // refused.
    FPoints.push_back(AStatut.PointControle);
    return static_cast<int>(FPoints.size()) < FRefus;
  }
  std::atomic<int> FRefus{1 << 30};
  std::vector<uint32_t> FPoints;  // read once the thread has ended
};

TEST(ServiceNTVarne, ASwitchOfItsOwnSaysTheProcessRunsAsAService)
{
  // The switch is a whole parameter, "svc" in any of the cases tried here, after a single "-" or
  // "/". It may stand after other parameters, and a program path that ends in "svc" does not
  // count.
  const struct
  {
    std::vector<std::string> Parametres;
    bool Lance;
  } CCas[] = {
    {{"/opt/serveur"}, false},
    {{"/opt/serveur", "/SVC"}, true},
    {{"/opt/serveur", "-Serveur", "/srv/a.xml", "-svc"}, true},
    {{"/opt/serveur", "-Svc"}, true},
    {{"/opt/serveur", "--svc"}, false},
    {{"/opt/serveur", "-svcx"}, false},
    {{"/opt/svc"}, false},
  };
  for (const auto& C : CCas) {
    TLigneDeCommande::DefinirParametres(C.Parametres);
    EXPECT_EQ(TSingletonServiceNTVarne::EstLance(), C.Lance) << C.Parametres.back();
    EXPECT_EQ(ProcessusLanceCommeServiceNT(), C.Lance) << C.Parametres.back();
  }
  TLigneDeCommande::DefinirParametres({});
}
TEST(ServiceNTVarne, TheReporterEndsAtItsLimitOnAFailedSendOrWhenStopped)
{
  THorlogeEssai LHorloge;
  TypeStatutServiceNT LStatut;
  LStatut.EtatCourant = 2;
  LStatut.PointControle = 10;
  {
    // Nobody stops it: it sends each second of the clock until its limit.
    auto LEmetteur = std::make_shared<TEmetteurEssai>();
    // The point is raised before each send, so 10 itself is never sent. With a limit of 3500 ms,
    // the sends at 1000, 2000 and 3000 ms carry 11, 12 and 13, and the next second would fall past
    // the limit.
    TThreadSignalementStatusEnCours LThread(LEmetteur, LStatut, LHorloge.Maintenant() + 3500);
    LThread.Start();
    {
      THorlogeEnMarche LMarche(LHorloge);
      LThread.WaitFor();
    }
    EXPECT_EQ(LEmetteur->FPoints, (std::vector<uint32_t>{11, 12, 13}));
    EXPECT_EQ(LThread.GetStatut().PointControle, 13u);
  }
  {
    auto LEmetteur = std::make_shared<TEmetteurEssai>();
    // Set before the thread starts; the refusal of point 12 must end it long before its limit of
    // one hour.
    LEmetteur->FRefus = 2;
    TThreadSignalementStatusEnCours LThread(LEmetteur, LStatut, LHorloge.Maintenant() + 3600000);
    LThread.Start();
    {
      THorlogeEnMarche LMarche(LHorloge);
      LThread.WaitFor();
    }
    EXPECT_EQ(LEmetteur->FPoints, (std::vector<uint32_t>{11, 12}));
  }
  {
    // Stopped before its first second: nothing sent.
    auto LEmetteur = std::make_shared<TEmetteurEssai>();
    TThreadSignalementStatusEnCours LThread(LEmetteur, LStatut, LHorloge.Maintenant() + 3600000);
    LThread.Start();
    // The clock is not set running in this block, so the stop itself has to wake and end the
    // thread. The list may be read only after that.
    LThread.Arreter();
    EXPECT_TRUE(LEmetteur->FPoints.empty());
  }
}

TEST(ServiceNTVarne, TheSystemdSenderWritesAStatusLineToTheNotificationSocket)
{
  // mkdtemp writes the final name over the six X, so this must be a writable array and not a
  // pointer to a literal.
  char LModele[] = "/tmp/vn_notifyXXXXXX";
  const std::string LDossier = mkdtemp(LModele);
  const std::string LChemin = LDossier + "/notify";
  const int LSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(LSocket, 0);
  sockaddr_un LAdresse{};
  LAdresse.sun_family = AF_UNIX;
  std::strcpy(LAdresse.sun_path, LChemin.c_str());
  // The socket must be bound before the send, because a datagram needs an existing receiver at
  // that path.
  ASSERT_EQ(::bind(LSocket, reinterpret_cast<const sockaddr*>(&LAdresse), sizeof(LAdresse)), 0);
  const char* LAvant = std::getenv("NOTIFY_SOCKET");
  // Copied at once, since a later setenv may overwrite the text that getenv points to. LAvant is
  // then used only to tell whether the variable was set.
  const std::string LAncien = LAvant ? LAvant : "";

  TypeStatutServiceNT LStatut;
  LStatut.EtatCourant = 3;
  LStatut.PointControle = 4;
  TEmetteurStatutServiceNTSystemd LEmetteur;
  ::setenv("NOTIFY_SOCKET", LChemin.c_str(), 1);
  EXPECT_TRUE(LEmetteur.Envoyer(LStatut));
  char LRecu[256] = {};
  // A local datagram is already queued when the send returns, so there is no need to wait. If
  // nothing came, recv gives -1 and the comparison fails on an empty text instead of hanging.
  const ssize_t LTaille = ::recv(LSocket, LRecu, sizeof(LRecu) - 1, MSG_DONTWAIT);
  EXPECT_EQ(std::string(LRecu, LTaille > 0 ? static_cast<size_t>(LTaille) : 0), "STATUS=Arrêt en cours (4)");

  ::setenv("NOTIFY_SOCKET", (LDossier + "/absent").c_str(), 1);
  // The same sender object is used throughout, so it has to read the variable at each send. A
  // missing socket, a relative path and an unset variable each give false.
  EXPECT_FALSE(LEmetteur.Envoyer(LStatut));
  ::setenv("NOTIFY_SOCKET", "relatif", 1);
  EXPECT_FALSE(LEmetteur.Envoyer(LStatut));
  ::unsetenv("NOTIFY_SOCKET");
  EXPECT_FALSE(LEmetteur.Envoyer(LStatut));
  if (LAvant)
    ::setenv("NOTIFY_SOCKET", LAncien.c_str(), 1);
  ::close(LSocket);
  std::filesystem::remove_all(LDossier);
}
TEST(ServiceNTVarne, TheTableSenderWritesWhatTheTableReadsAndTheSenderFollowsTheManagerThatStartedTheProcess)
{
  char LModele[] = "/tmp/vn_statutXXXXXX";
  const std::string LDossier = mkdtemp(LModele);
  const std::string LFichier = LDossier + "/serveurkiro.statut";
  // Saved and then cleared, because the factory prefers the systemd sender whenever this variable
  // names a socket.
  const char* LAvantNotify = std::getenv("NOTIFY_SOCKET");
  const std::string LAncienNotify = LAvantNotify ? LAvantNotify : "";
  ::unsetenv("NOTIFY_SOCKET");

  // The reason of a stop: a server with the same command line runs already.
  TypeStatutServiceNT LStatut;
  LStatut.EtatCourant = 1;
  LStatut.CodeSortieSpecifique = 1002;
  TEmetteurStatutServiceNTFichier LEmetteur;
  ::setenv(CVariableFichierStatutService, LFichier.c_str(), 1);
  ASSERT_TRUE(LEmetteur.Envoyer(LStatut));
  std::ifstream LFlux(LFichier);
  std::string LLigne;
  std::getline(LFlux, LLigne);
  TypeStatutEcritService LLu;
  // getline drops the line end, and it is put back here before the line goes to the reader.
  ASSERT_TRUE(LireStatutEcritService(LLigne + "\n", LLu));
  EXPECT_EQ(LLu.Etat, 1u);
  EXPECT_EQ(LLu.CodeSortieSpecifique, 1002u);

  EXPECT_NE(dynamic_cast<TEmetteurStatutServiceNTFichier*>(CreerEmetteurStatutServiceNT().get()), nullptr);
  ::setenv("NOTIFY_SOCKET", "@vn-essai", 1);
  // Both variables are set at this point, so this also shows which one wins.
  EXPECT_NE(dynamic_cast<TEmetteurStatutServiceNTSystemd*>(CreerEmetteurStatutServiceNT().get()), nullptr);
  ::unsetenv("NOTIFY_SOCKET");
  for (const std::string& C : {LDossier + "/absent/statut", std::string("relatif")}) {
    ::setenv(CVariableFichierStatutService, C.c_str(), 1);
    // The sender does not create a missing directory, and it refuses a relative path.
    EXPECT_FALSE(LEmetteur.Envoyer(LStatut)) << C;
  }
  ::unsetenv(CVariableFichierStatutService);
  EXPECT_FALSE(LEmetteur.Envoyer(LStatut));
  // With neither variable set there is nobody to report to, and the factory returns null.
  EXPECT_EQ(CreerEmetteurStatutServiceNT(), nullptr);
  if (LAvantNotify)
    ::setenv("NOTIFY_SOCKET", LAncienNotify.c_str(), 1);
  std::filesystem::remove_all(LDossier);
}
}  // namespace
