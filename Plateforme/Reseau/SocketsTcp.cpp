/*
 * Makes TCP sockets into handles of the completion layer: sockets are created non-blocking and
 * registered as objects, after which the layer's common reads, writes and closing apply. A
 * connection that cannot finish at once is queued on the socket and ended by the port's event
 * loop. For servers there are two ways: a plain listening socket polled with AccepterSocketTcp, or
 * instances sharing a listener, built with the pipe functions. Handles are looked up under
 * VerrouES, and failures are translated to the socket error codes.
 */
#include "Plateforme/Reseau/SocketsTcp.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <cerrno>

#include "Plateforme/Reseau/ObjetsES.h"

namespace
{

// The length handed to bind and connect must suit the family: the IPv4 and IPv6 structures are
// shorter than the storage that holds them.
socklen_t LongueurAdresse(const sockaddr_storage& AAdresse)
{
  switch (AAdresse.ss_family) {
    case AF_INET: return sizeof(sockaddr_in);
    case AF_INET6: return sizeof(sockaddr_in6);
    default: return sizeof(sockaddr_storage);
  }
}

// Accepts plain sockets only: the instances of a TCP server have another kind and are refused by
// the functions that use this.
std::shared_ptr<TObjetES> SocketDe(uint64_t AHandle)
{
  std::shared_ptr<TObjetES> LObjet = TrouverObjetES(AHandle);
  return LObjet && LObjet->Genre == TypeObjetES::SocketTcp ? LObjet : nullptr;
}

// The new object takes ownership of the descriptor. Callers hold VerrouES, as the handle table is
// changed.
uint64_t EnregistrerSocket(int AFd)
{
  DesactiverRegroupementTcp(AFd);
  auto LObjet = std::make_shared<TObjetES>();
  LObjet->Genre = TypeObjetES::SocketTcp;
  LObjet->Fd = AFd;
  return EnregistrerObjetES(std::move(LObjet));
}

}  // namespace

// Turns off the grouping of small writes, which can hold a short message back until earlier data
// is acknowledged. A failure is ignored, since the connection works without it.
void DesactiverRegroupementTcp(int AFd)
{
  int LOui = 1;
  setsockopt(AFd, IPPROTO_TCP, TCP_NODELAY, &LOui, sizeof(LOui));
}

uint64_t CreerSocketTcp(int AFamille, uint32_t& ACode)
{
  // Non-blocking from the start, so that connect answers EINPROGRESS instead of holding the caller
  // and the lock.
  int LFd = socket(AFamille, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
  if (LFd < 0) {
    ACode = CodeWindowsDeErrno(errno, true);
    return CHandleInvalide;
  }
  std::lock_guard LVerrou(VerrouES());
  ACode = CErreurSucces;
  return EnregistrerSocket(LFd);
}

uint32_t LierSocket(uint64_t ASocket, const sockaddr_storage& AAdresse)
{
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LSocket = SocketDe(ASocket);
  if (!LSocket)
    return CErreurSocketInvalide;
  if (bind(LSocket->Fd, reinterpret_cast<const sockaddr*>(&AAdresse), LongueurAdresse(AAdresse)) != 0)
    return CodeWindowsDeErrno(errno, true);
  return CErreurSucces;
}

uint32_t ConnecterSocket(uint64_t ASocket, const sockaddr_storage& AAdresse, TOverlapped* AOverlapped)
{
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LSocket = SocketDe(ASocket);
  if (!LSocket)
    return CErreurSocketInvalide;
  // One connection attempt at a time: a second call is refused while the first is queued.
  if (!LSocket->Connexions.empty())
    return CErreurSocketDejaEnCours;
  if (connect(LSocket->Fd, reinterpret_cast<const sockaddr*>(&AAdresse), LongueurAdresse(AAdresse)) == 0)
    return CErreurSucces;
  if (errno != EINPROGRESS)
    return CodeWindowsDeErrno(errno, true);
  // The lock has been held since connect, so the event that ends it cannot be handled before the
  // operation is in the queue.
  LSocket->Connexions.push_back({TypeOperationES::Connexion, AOverlapped});
  // The queued connection makes EPOLLOUT wanted, and ProgresserConnexion is driven by that event.
  ActualiserSurveillance(*LSocket);
  return CErreurESEnCours;
}

namespace
{

// Also for a connected instance of a TCP server, the channel of a server end point.
uint32_t AdresseSocket(uint64_t ASocket, sockaddr_storage& AAdresse, int (*ALire)(int, sockaddr*, socklen_t*))
{
  std::lock_guard LVerrou(VerrouES());
  // Looked up directly rather than through SocketDe, because a connected server instance has an
  // address too; one without a client has no descriptor and is refused.
  std::shared_ptr<TObjetES> LSocket = TrouverObjetES(ASocket);
  if (!LSocket || !LSocket->EstSocketReseau() || LSocket->Fd < 0)
    return CErreurSocketInvalide;
  AAdresse = sockaddr_storage{};
  socklen_t LLongueur = sizeof(AAdresse);
  if (ALire(LSocket->Fd, reinterpret_cast<sockaddr*>(&AAdresse), &LLongueur) != 0)
    return CodeWindowsDeErrno(errno, true);
  return CErreurSucces;
}

}  // namespace

uint32_t AdresseLocaleSocket(uint64_t ASocket, sockaddr_storage& AAdresse) { return AdresseSocket(ASocket, AAdresse, getsockname); }

uint32_t AdresseDistanteSocket(uint64_t ASocket, sockaddr_storage& AAdresse) { return AdresseSocket(ASocket, AAdresse, getpeername); }

// AAdresse is read, then overwritten: with port 0 the system picks a free port, and getsockname
// puts it there for the caller.
uint64_t EcouterSocketTcp(sockaddr_storage& AAdresse, uint32_t& ACode)
{
  uint64_t LSocket = CreerSocketTcp(AAdresse.ss_family, ACode);
  if (LSocket == CHandleInvalide)
    return LSocket;
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LObjet = SocketDe(LSocket);
  int LOui = 1;
  // Lets a restarted server bind its port again while old connections are still in TIME_WAIT.
  setsockopt(LObjet->Fd, SOL_SOCKET, SO_REUSEADDR, &LOui, sizeof(LOui));
  if (bind(LObjet->Fd, reinterpret_cast<const sockaddr*>(&AAdresse), LongueurAdresse(AAdresse)) != 0 ||
      listen(LObjet->Fd, SOMAXCONN) != 0) {
    // errno is translated before FermerHandle, whose own system calls could change it.
    ACode = CodeWindowsDeErrno(errno, true);
    FermerHandle(LSocket);
    return CHandleInvalide;
  }
  socklen_t LLongueur = sizeof(AAdresse);
  getsockname(LObjet->Fd, reinterpret_cast<sockaddr*>(&AAdresse), &LLongueur);
  ACode = CErreurSucces;
  return LSocket;
}

// The listening socket is non-blocking, so with no client waiting accept4 fails at once. The
// accepted socket is a channel of its own, still to be attached to a port.
uint64_t AccepterSocketTcp(uint64_t AEcoute, uint32_t& ACode)
{
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LEcoute = SocketDe(AEcoute);
  if (!LEcoute) {
    ACode = CErreurSocketInvalide;
    return CHandleInvalide;
  }
  int LFd = accept4(LEcoute->Fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (LFd < 0) {
    ACode = CodeWindowsDeErrno(errno, true);
    return CHandleInvalide;
  }
  ACode = CErreurSucces;
  return EnregistrerSocket(LFd);
}

// The socket keeps ownership: the caller may wait on the number but must not close it.
int DescripteurSocketTcp(uint64_t ASocket)
{
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LSocket = SocketDe(ASocket);
  return LSocket ? LSocket->Fd : -1;
}

uint64_t CreerInstanceServeurTcp(sockaddr_storage& AAdresse, uint32_t& ACode)
{
  int LFd = socket(AAdresse.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
  if (LFd < 0) {
    ACode = CodeWindowsDeErrno(errno, true);
    return CHandleInvalide;
  }
  int LOui = 1;
  setsockopt(LFd, SOL_SOCKET, SO_REUSEADDR, &LOui, sizeof(LOui));
  socklen_t LLongueur = sizeof(AAdresse);
  if (bind(LFd, reinterpret_cast<const sockaddr*>(&AAdresse), LongueurAdresse(AAdresse)) != 0 || listen(LFd, SOMAXCONN) != 0 ||
      getsockname(LFd, reinterpret_cast<sockaddr*>(&AAdresse), &LLongueur) != 0) {
    ACode = CodeWindowsDeErrno(errno, true);
    // No object owns the descriptor yet, so it is closed by hand; from CreerEcouteurSurDescripteur
    // on, the listener's object closes it.
    close(LFd);
    return CHandleInvalide;
  }
  std::lock_guard LVerrou(VerrouES());
  uint64_t LHandleEcouteur;
  std::shared_ptr<TEcouteurTube> LEcouteur = CreerEcouteurSurDescripteur(LFd, LHandleEcouteur);
  ACode = CErreurSucces;
  // The instance holds the listener from now on; the local reference ends with this function.
  return CreerInstanceSurEcouteur(LEcouteur, true);
}

uint64_t CreerInstanceServeurTcpSuivante(uint64_t AInstance, uint32_t& ACode)
{
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LInstance = TrouverObjetES(AInstance);
  // Any open instance leads to the shared listener. One that was closed is no longer found by its
  // handle.
  if (!LInstance || !LInstance->InstanceReseau || !LInstance->Ecouteur) {
    ACode = CErreurSocketInvalide;
    return CHandleInvalide;
  }
  ACode = CErreurSucces;
  return CreerInstanceSurEcouteur(LInstance->Ecouteur, true);
}
