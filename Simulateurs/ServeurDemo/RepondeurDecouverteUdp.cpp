/*
 * Answers the discovery requests of the consoles over UDP. The constructor serialises the host
 * announcement once, binds the socket and then starts a thread; Servir waits on the socket, lets
 * ReponseDecouverteUdp recognise a request and sends the prepared answer back to its source.
 * Because the announcement is a copy, a later change of the state shows only when a new responder
 * is built. The stop flag and the answer counter are atomic, as other threads use them while
 * Servir runs.
 */
#include "Simulateurs/ServeurDemo/RepondeurDecouverteUdp.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "AdminServeur/Serveurs/DecouverteUdp.h"
#include "AdminServeur/Serveurs/EnvoiHost.h"

std::vector<uint8_t> AnnonceHostServeurDemo(const TEtatServeurDemo& AEtat)
{
  TEnvoiHostServeurAncien LHost;
  LHost.FGenreProduit = PVN_BREVANE;
  LHost.FNomApplication = "ServeurDemo";
  LHost.FGenreApplication = GAI_ServeurDonnees;
  (void)TypeVersion::TryDepuisChaine(AEtat.Version, LHost.FVersion);
  LHost.FStrVersion = AEtat.Version;
  LHost.FPaysDeDistribution = FRANCE;
  LHost.FVersionWindows = "Linux";
  LHost.FHost = AEtat.Communication.NomMachineAvecDomaine;
  LHost.FPortTCP = AEtat.Communication.PortTCP;
  LHost.FIdentServeurDonnees = AEtat.IdentServeur;
  // The first base of the state is the one in service; without a base both fields keep their
  // defaults.
  if (!AEtat.Bases.empty()) {
    LHost.FNomFichier = AEtat.Bases[0].Fichier;
    LHost.FIdentifiantBase = AEtat.Bases[0].Nom;
  }
  return LHost.Serialiser();
}

std::vector<uint8_t> ReponseDecouverteUdp(const std::vector<uint8_t>& AReponse, const uint8_t* ADemande, size_t ATaille)
{
  // The size is tested first, so the comparison never reads past a short datagram. Only the
  // beginning must match: bytes after the magic are ignored.
  if (ATaille < CMagiqueDecouverteUDP.size() || !std::equal(CMagiqueDecouverteUDP.begin(), CMagiqueDecouverteUDP.end(), ADemande))
    return {};
  return AReponse;
}

TRepondeurDecouverteUdp::TRepondeurDecouverteUdp(const TEtatServeurDemo& AEtat, std::optional<uint16_t> APort, const std::string& AAdresse)
    : FReponse(ConstruireReponseUDP(AnnonceHostServeurDemo(AEtat)))
{
  FSocket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (FSocket < 0)
    LeverErreurSysteme("socket", errno);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_port = htons(APort.value_or(AEtat.Communication.PortUDP));
  if (inet_pton(AF_INET, AAdresse.c_str(), &LAdresse.sin_addr) != 1) {
    close(FSocket);
    LeverErreurSysteme("inet_pton", EINVAL);
  }
  int LReutiliser = 1;
  setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &LReutiliser, sizeof(LReutiliser));
  if (bind(FSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0) {
    // The code is saved before close, which may itself change errno.
    int LCode = errno;
    close(FSocket);
    LeverErreurSysteme("bind", LCode);
  }
  // Read back from the system because a requested port 0 lets it choose one; Port() then gives the
  // real number.
  socklen_t LTaille = sizeof(LAdresse);
  getsockname(FSocket, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille);
  FPort = ntohs(LAdresse.sin_port);
  // Started last: Servir reads the socket and the answer, and an exception raised earlier leaves
  // no running thread behind.
  FThread = std::thread([this] { Servir(); });
}

TRepondeurDecouverteUdp::~TRepondeurDecouverteUdp()
{
  // The order matters: the flag ends the loop, join waits for it (about 100 ms at most when idle),
  // and only then is the descriptor closed, so the thread never polls a closed one.
  FArret = true;
  FThread.join();
  close(FSocket);
}

void TRepondeurDecouverteUdp::Servir()
{
  // Larger than the payload of any UDP datagram over IPv4, so no request is cut.
  std::vector<uint8_t> LTampon(65536);
  while (!FArret) {
    pollfd LAttente{FSocket, POLLIN, 0};
    // A short wait so that the stop is seen without a wake-up socket.
    if (poll(&LAttente, 1, 100) <= 0)
      continue;
    sockaddr_storage LSource{};
    socklen_t LTailleSource = sizeof(LSource);
    ssize_t LRecus = recvfrom(FSocket, LTampon.data(), LTampon.size(), 0, reinterpret_cast<sockaddr*>(&LSource), &LTailleSource);
    if (LRecus <= 0)
      continue;
    std::vector<uint8_t> LReponse = ReponseDecouverteUdp(FReponse, LTampon.data(), static_cast<size_t>(LRecus));
    if (LReponse.empty())
      continue;
    // Counted before sending, so that whoever receives the answer already sees it counted.
    ++FReponses;
    if (sendto(FSocket, LReponse.data(), LReponse.size(), 0, reinterpret_cast<sockaddr*>(&LSource), LTailleSource) <= 0)
      --FReponses;
  }
}
