/*
 * Imitates overlapped I/O on epoll: each handle names an object in one table, and a read or write
 * is first tried at once on its non-blocking socket. What would block is queued on the object and
 * resumed when AttendrePaquet, the loop that runs epoll_wait, passes the socket's events to
 * TraiterEvenement. A finished queued operation becomes a packet in its port's own queue, which
 * the same loop empties before it waits again. VerrouES guards the table and the objects, and a
 * port's packets have a separate lock that may be taken while VerrouES is held, not the other way
 * round. A channel must be attached to a port for its queued operations to be reported.
 */
#include "Plateforme/Reseau/PortTerminaison.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <unordered_map>

#include "Plateforme/Reseau/ObjetsES.h"

namespace
{

// The table owns its objects: one lives until its handle is forgotten and the last shared_ptr
// borrowed by a running call is gone. It has no lock of its own, so callers hold VerrouES.
std::unordered_map<uint64_t, std::shared_ptr<TObjetES>>& Objets()
{
  static std::unordered_map<uint64_t, std::shared_ptr<TObjetES>> GObjets;
  return GObjets;
}

// Handles are never reused, so that a stale handle finds nothing rather than someone else's
// channel.
uint64_t GProchainHandle = 0x100;

// The epoll key of a port's eventfd; no handle takes it.
constexpr uint64_t CCleEvenement = ~uint64_t(1);

// The steady clock does not jump when the system time is set, so a deadline computed from it keeps
// its length.
int64_t MaintenantMs()
{
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Returns true when the read has ended, well or badly, with its code and count set; false means
// nothing can be read yet and the operation must wait. In message mode a message of 100 bytes read
// with a buffer of 40 is kept whole in ResteMessage and handed out as 40, 40 and 20 bytes over
// three reads.
bool ExecuterLecture(TObjetES& AObjet, TOperationES& AOperation, uint32_t& ACode, uint32_t& ANbOctets)
{
  ANbOctets = 0;
  // What is left of an earlier message goes out before the socket is asked, otherwise the next
  // message would overtake its end.
  if (AObjet.PositionReste < AObjet.ResteMessage.size()) {
    size_t LReste = AObjet.ResteMessage.size() - AObjet.PositionReste;
    size_t LCopie = std::min<size_t>(LReste, AOperation.Taille);
    std::memcpy(AOperation.Tampon, AObjet.ResteMessage.data() + AObjet.PositionReste, LCopie);
    AObjet.PositionReste += LCopie;
    ANbOctets = uint32_t(LCopie);
    // While bytes remain, a message-mode reader is told that there is more; a byte-mode reader
    // gets plain success and takes the rest as a stream.
    if (AObjet.PositionReste < AObjet.ResteMessage.size())
      ACode = AObjet.LectureMessage ? CErreurDonneesSupplementaires : CErreurSucces;
    else {
      AObjet.ResteMessage.clear();
      AObjet.PositionReste = 0;
      ACode = CErreurSucces;
    }
    return true;
  }
  if (AObjet.Fd < 0) {
    ACode = AObjet.EstSocketReseau() ? CErreurSocketNonConnectee : CErreurTubeEnEcoute;
    return true;
  }
  for (;;) {
    ssize_t LLus;
    if (AObjet.ModeMessage) {
      // The length of the next message first: a read into a shorter buffer would drop its end.
      uint8_t LOctet;
      // MSG_TRUNC makes recv return the real length of the message although one byte is copied,
      // and MSG_PEEK leaves the message in the socket for the read that follows.
      LLus = recv(AObjet.Fd, &LOctet, 1, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
      if (LLus > 0 && size_t(LLus) > AOperation.Taille) {
        AObjet.ResteMessage.resize(size_t(LLus));
        ssize_t LMessage = recv(AObjet.Fd, AObjet.ResteMessage.data(), AObjet.ResteMessage.size(), MSG_DONTWAIT);
        if (LMessage < 0) {
          AObjet.ResteMessage.clear();
          ACode = CodeDErrno(AObjet, errno);
          return true;
        }
        AObjet.ResteMessage.resize(size_t(LMessage));
        AObjet.PositionReste = 0;
        // ResteMessage now holds the message, so the nested call is answered by the first branch,
        // which copies the beginning and picks the code.
        return ExecuterLecture(AObjet, AOperation, ACode, ANbOctets);
      }
      if (LLus > 0)
        LLus = recv(AObjet.Fd, AOperation.Tampon, AOperation.Taille, MSG_DONTWAIT);
    } else {
      LLus = recv(AObjet.Fd, AOperation.Tampon, AOperation.Taille, MSG_DONTWAIT);
      // A short read means the socket was drained, so LireCanal can queue the next read without a
      // useless recv until an edge clears the flag. After an end was signalled no new edge may
      // come, so the flag stays false and reads keep asking the socket.
      AObjet.FluxVide = !AObjet.FinSignalee && LLus > 0 && size_t(LLus) < AOperation.Taille;
    }
    if (LLus > 0) {
      ACode = CErreurSucces;
      ANbOctets = uint32_t(LLus);
      return true;
    }
    if (LLus == 0) {
      ACode = AObjet.EstSocketReseau() ? CErreurSucces : CErreurTubeRompu;
      return true;
    }
    // An interrupted call is simply repeated, from the peek on in message mode; an empty socket
    // leaves the operation to the next event.
    if (errno == EINTR)
      continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK)
      return false;
    ACode = CodeDErrno(AObjet, errno);
    return true;
  }
}

uint32_t CodeDescripteurAbsent(const TObjetES& AObjet)
{
  return AObjet.EstSocketReseau() ? CErreurSocketNonConnectee : CErreurTubeEnEcoute;
}

// False when the descriptor takes no more now (the operation keeps what was done).
bool EcrireSurDescripteur(int AFd, bool ASocketReseau, TOperationES& AOperation, uint32_t& ACode)
{
  // Fait is the resume point kept in the operation: if 600 of 1000 bytes go before the socket is
  // full, the next call sends the 400 from offset 600. A write of zero bytes succeeds without
  // touching the socket.
  while (AOperation.Fait < AOperation.Taille) {
    // Without MSG_NOSIGNAL, writing to a peer that has closed would raise SIGPIPE and by default
    // end the process; here it comes back as an error.
    ssize_t LEcrits = send(AFd, AOperation.Tampon + AOperation.Fait, AOperation.Taille - AOperation.Fait, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (LEcrits < 0) {
      if (errno == EINTR)
        continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK)
        return false;
      // The write ends here even if part of it went; Fait still tells how many bytes were taken.
      ACode = CodeWindowsDeErrno(errno, ASocketReseau);
      return true;
    }
    AOperation.Fait += uint32_t(LEcrits);
  }
  ACode = CErreurSucces;
  return true;
}

// Same contract as ExecuterLecture: true when the write has ended, false when it must wait for
// room with its progress kept.
bool ExecuterEcriture(TObjetES& AObjet, TOperationES& AOperation, uint32_t& ACode)
{
  if (AObjet.Fd < 0) {
    ACode = CodeDescripteurAbsent(AObjet);
    return true;
  }
  return EcrireSurDescripteur(AObjet.Fd, AObjet.EstSocketReseau(), AOperation, ACode);
}

// Serves the queued reads in the order they were asked, stopping at the first that finds nothing.
// Data left when the queue runs empty raises no new edge; the next LireCanal finds it, because it
// tries the socket first.
void ProgresserLectures(TObjetES& AObjet)
{
  while (!AObjet.Lectures.empty()) {
    uint32_t LCode, LNbOctets;
    if (!ExecuterLecture(AObjet, AObjet.Lectures.front(), LCode, LNbOctets))
      return;
    // Copied before the pop, which destroys the queued element that the packet is built from.
    TOperationES LOperation = AObjet.Lectures.front();
    AObjet.Lectures.pop_front();
    TerminerOperationES(AObjet, LOperation, LCode, LNbOctets);
  }
}

void ProgresserEcritures(TObjetES& AObjet)
{
  // The write running outside the lock goes on with these when it ends.
  if (AObjet.EcritureHorsVerrou)
    return;
  while (!AObjet.Ecritures.empty()) {
    uint32_t LCode;
    if (!ExecuterEcriture(AObjet, AObjet.Ecritures.front(), LCode))
      return;
    TOperationES LOperation = AObjet.Ecritures.front();
    AObjet.Ecritures.pop_front();
    // With no write left, EPOLLOUT is dropped from the watched events.
    if (AObjet.Ecritures.empty())
      ActualiserSurveillance(AObjet);
    TerminerOperationES(AObjet, LOperation, LCode, LOperation.Fait);
  }
}

// Ends a connect started by ConnecterSocket. The same queue also holds the client waits of pipe
// instances, which the listener's events end, so another kind at the front is left alone.
void ProgresserConnexion(TObjetES& AObjet)
{
  if (AObjet.Connexions.empty() || AObjet.Connexions.front().Genre != TypeOperationES::Connexion)
    return;
  int LErreur = 0;
  socklen_t LLongueur = sizeof(LErreur);
  // SO_ERROR gives the outcome of a non-blocking connect and clears it, so it is read once and
  // kept in LErreur.
  if (getsockopt(AObjet.Fd, SOL_SOCKET, SO_ERROR, &LErreur, &LLongueur) != 0)
    LErreur = errno;
  if (LErreur == 0) {
    // An unconnected socket also reports itself writable: only a peer name says it is done.
    sockaddr_storage LPair;
    socklen_t LLongueurPair = sizeof(LPair);
    if (getpeername(AObjet.Fd, reinterpret_cast<sockaddr*>(&LPair), &LLongueurPair) != 0)
      return;
  }
  TOperationES LOperation = AObjet.Connexions.front();
  AObjet.Connexions.pop_front();
  ActualiserSurveillance(AObjet);
  TerminerOperationES(AObjet, LOperation, LErreur == 0 ? CErreurSucces : CodeDErrno(AObjet, LErreur), 0);
}

// Turns one epoll report into progress on the three queues, the connection first so that its
// packet precedes those of reads and writes. An error or a hang-up goes through all of them, so
// that each pending operation meets the failure in its own system call.
void TraiterEvenement(TObjetES& AObjet, uint32_t AEvenements)
{
  if (AObjet.Genre == TypeObjetES::Ecouteur) {
    TraiterEvenementEcouteur(AObjet);
    return;
  }
  if (AEvenements & (EPOLLOUT | EPOLLERR | EPOLLHUP))
    ProgresserConnexion(AObjet);
  if (AEvenements & (EPOLLIN | EPOLLERR | EPOLLHUP | EPOLLRDHUP)) {
    // The edge says that something may have arrived, so the socket is worth asking again.
    AObjet.FluxVide = false;
    if (AEvenements & (EPOLLERR | EPOLLHUP | EPOLLRDHUP))
      AObjet.FinSignalee = true;
    ProgresserLectures(AObjet);
  }
  if (AEvenements & (EPOLLOUT | EPOLLERR | EPOLLHUP))
    ProgresserEcritures(AObjet);
}

// The object behind a handle if it can carry data; ports and listeners are refused, as reads and
// writes make no sense on them.
std::shared_ptr<TObjetES> Canal(uint64_t AHandle)
{
  std::shared_ptr<TObjetES> LObjet = TrouverObjetES(AHandle);
  if (LObjet && (LObjet->Genre == TypeObjetES::Port || LObjet->Genre == TypeObjetES::Ecouteur))
    return nullptr;
  return LObjet;
}

}  // namespace

// The object owns its descriptors, including one set aside by FermerDescripteur while a write was
// using it.
TObjetES::~TObjetES()
{
  if (Fd >= 0)
    close(Fd);
  if (FdAFermer >= 0)
    close(FdAFermer);
}

// Attached channels share the port, so its epoll stays open until the last of them is gone, even
// after the port's handle is closed.
TPortES::~TPortES()
{
  if (Evenement >= 0)
    close(Evenement);
  if (Epoll >= 0)
    close(Epoll);
}

void TPortES::Ajouter(const TPaquetES& APaquet)
{
  {
    std::lock_guard LVerrou(VerrouPaquets);
    Paquets.push_back(APaquet);
  }
  // The waiter raises EnAttente before it looks at the queue: either it sees this packet or
  // this test sees it waiting.
  if (EnAttente.load()) {
    // The eventfd is registered in the port's epoll, so this write ends the wait. Packets that the
    // waiting thread queues itself while handling events skip it, as EnAttente is lowered by then.
    uint64_t LUn = 1;
    [[maybe_unused]] ssize_t LEcrit = write(Evenement, &LUn, sizeof(LUn));
  }
}

// Recursive because functions that hold it call others that take it again: EcouterSocketTcp, for
// instance, calls FermerHandle on failure.
std::recursive_mutex& VerrouES()
{
  static std::recursive_mutex GVerrou;
  return GVerrou;
}

uint64_t EnregistrerObjetES(std::shared_ptr<TObjetES> AObjet)
{
  uint64_t LHandle = GProchainHandle;
  // Handles run 0x100, 0x104, 0x108 and so on. As multiples of 4 they meet neither CCleEvenement,
  // which ends in binary 10, nor CHandleInvalide, which is all ones.
  GProchainHandle += 4;
  AObjet->Handle = LHandle;
  Objets().emplace(LHandle, std::move(AObjet));
  return LHandle;
}

std::shared_ptr<TObjetES> TrouverObjetES(uint64_t AHandle)
{
  auto LPosition = Objets().find(AHandle);
  return LPosition == Objets().end() ? nullptr : LPosition->second;
}

void OublierObjetES(uint64_t AHandle)
{
  // Released outside the map: its destruction may close a listener, which forgets its own
  // handle in turn.
  std::shared_ptr<TObjetES> LObjet;
  auto LPosition = Objets().find(AHandle);
  if (LPosition == Objets().end())
    return;
  LObjet = std::move(LPosition->second);
  Objets().erase(LPosition);
  LObjet.reset();
}

namespace
{

// EPOLLOUT is asked for only while a write or an outgoing connection is pending; a wait for a
// client needs none. EPOLLERR and EPOLLHUP are reported without being asked for.
uint32_t EvenementsVoulus(const TObjetES& AObjet)
{
  const bool LSortie =
    !AObjet.Ecritures.empty() || (!AObjet.Connexions.empty() && AObjet.Connexions.front().Genre == TypeOperationES::Connexion);
  return EPOLLIN | EPOLLRDHUP | EPOLLET | (LSortie ? uint32_t(EPOLLOUT) : 0u);
}

}  // namespace

uint32_t SurveillerDescripteur(TObjetES& AObjet)
{
  // Port and descriptor may come in either order: whichever is missing now, this is called again
  // when it arrives, from AttacherAuPort or from Raccorder.
  if (!AObjet.Port || AObjet.Fd < 0)
    return CErreurSucces;
  epoll_event LEvenement{};
  LEvenement.events = EvenementsVoulus(AObjet);
  // The key is the handle, not a pointer: an event already fetched for a channel closed meanwhile
  // finds no object instead of freed memory.
  LEvenement.data.u64 = AObjet.Handle;
  if (epoll_ctl(AObjet.Port->Epoll, EPOLL_CTL_ADD, AObjet.Fd, &LEvenement) != 0)
    return CodeWindowsDeErrno(errno, false);
  // A non-zero value also marks the descriptor as registered; ActualiserSurveillance and
  // FermerDescripteur rely on it.
  AObjet.EvenementsSurveilles = LEvenement.events;
  return CErreurSucces;
}

void FermerDescripteur(TObjetES& AObjet)
{
  if (AObjet.Fd < 0)
    return;
  // A write outside the lock still uses this descriptor number. Closing it now would let the
  // system give the number to another file, which would receive the bytes, so it leaves epoll and
  // EcrireCanalSansAttente closes it when its write ends.
  if (AObjet.EcritureHorsVerrou) {
    if (AObjet.Port && AObjet.EvenementsSurveilles != 0)
      epoll_ctl(AObjet.Port->Epoll, EPOLL_CTL_DEL, AObjet.Fd, nullptr);
    AObjet.FdAFermer = AObjet.Fd;
  } else
    close(AObjet.Fd);
  AObjet.Fd = -1;
  AObjet.EvenementsSurveilles = 0;
}

// To be called after a change to the write or connection queues; it costs a system call only when
// the wanted events differ from those registered.
void ActualiserSurveillance(TObjetES& AObjet)
{
  if (!AObjet.Port || AObjet.Fd < 0 || AObjet.EvenementsSurveilles == 0)
    return;
  epoll_event LEvenement{};
  LEvenement.events = EvenementsVoulus(AObjet);
  if (LEvenement.events == AObjet.EvenementsSurveilles)
    return;
  LEvenement.data.u64 = AObjet.Handle;
  // A modification looks at the descriptor again: room that came meanwhile is reported then.
  if (epoll_ctl(AObjet.Port->Epoll, EPOLL_CTL_MOD, AObjet.Fd, &LEvenement) == 0)
    AObjet.EvenementsSurveilles = LEvenement.events;
}

void TerminerOperationES(TObjetES& AObjet, const TOperationES& AOperation, uint32_t ACode, uint32_t ANbOctets)
{
  // Without a port there is nowhere to report, and the result is dropped.
  if (AObjet.Port)
    AObjet.Port->Ajouter({AOperation.Overlapped, ANbOctets, AObjet.Cle, ACode});
}

void AbandonnerOperations(TObjetES& AObjet)
{
  for (std::deque<TOperationES>* LFile : {&AObjet.Connexions, &AObjet.Lectures, &AObjet.Ecritures}) {
    std::deque<TOperationES> LOperations;
    // The queue is emptied before its packets go out. A write that was partly sent is reported
    // with 0 bytes like the others.
    LOperations.swap(*LFile);
    for (const TOperationES& LOperation : LOperations)
      TerminerOperationES(AObjet, LOperation, CErreurOperationAbandonnee, 0);
  }
  ActualiserSurveillance(AObjet);
}

uint32_t CodeDErrno(const TObjetES& AObjet, int AErrno) { return CodeWindowsDeErrno(AErrno, AObjet.EstSocketReseau()); }

uint64_t CreerPortTerminaison(uint32_t& ACode)
{
  auto LPort = std::make_shared<TPortES>();
  LPort->Epoll = epoll_create1(EPOLL_CLOEXEC);
  if (LPort->Epoll >= 0)
    LPort->Evenement = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // On any failure the destructor of LPort closes whichever descriptor was opened.
  if (LPort->Epoll < 0 || LPort->Evenement < 0) {
    ACode = CodeWindowsDeErrno(errno, false);
    return CHandleInvalide;
  }
  epoll_event LEvenement{};
  // Level-triggered, unlike the channels: the eventfd is reported until its counter is read.
  LEvenement.events = EPOLLIN;
  LEvenement.data.u64 = CCleEvenement;
  if (epoll_ctl(LPort->Epoll, EPOLL_CTL_ADD, LPort->Evenement, &LEvenement) != 0) {
    ACode = CodeWindowsDeErrno(errno, false);
    return CHandleInvalide;
  }
  // The port is wrapped in an ordinary object so that it shares the handle table. PortPropre is
  // the port that a handle stands for, while Port is the one a channel reports to.
  auto LObjet = std::make_shared<TObjetES>();
  LObjet->Genre = TypeObjetES::Port;
  LObjet->PortPropre = std::move(LPort);
  std::lock_guard LVerrou(VerrouES());
  ACode = CErreurSucces;
  return EnregistrerObjetES(std::move(LObjet));
}

uint32_t AttacherAuPort(uint64_t ACanal, uint64_t APort, uint64_t ACle)
{
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LCanal = Canal(ACanal);
  std::shared_ptr<TObjetES> LPort = TrouverObjetES(APort);
  if (!LCanal || !LPort || LPort->Genre != TypeObjetES::Port)
    return CErreurHandleInvalide;
  // Attaching again to the same port succeeds but keeps the first key; another port is refused.
  if (LCanal->Port)
    return LCanal->Port == LPort->PortPropre ? CErreurSucces : CErreurParametreIncorrect;
  LCanal->Port = LPort->PortPropre;
  LCanal->Cle = ACle;
  return SurveillerDescripteur(*LCanal);
}

// Each round looks at the packet queue, then waits in epoll for the time left, and handles the
// events, which may queue packets for the next round. Queued operations therefore advance while
// some thread is in here.
bool AttendrePaquet(uint64_t APort, int64_t AAttenteMs, TypePaquetTerminaison& APaquet)
{
  APaquet = TypePaquetTerminaison{};
  std::shared_ptr<TPortES> LPort;
  {
    std::lock_guard LVerrou(VerrouES());
    std::shared_ptr<TObjetES> LObjet = TrouverObjetES(APort);
    if (!LObjet || LObjet->Genre != TypeObjetES::Port) {
      APaquet.Code = CErreurHandleInvalide;
      return false;
    }
    // This reference keeps the epoll and the eventfd open during the wait, even if another thread
    // closes the port's handle.
    LPort = LObjet->PortPropre;
  }
  // A fixed deadline, so that rounds without a packet do not lengthen the wait: with 500 ms asked
  // and an event after 200, the next wait is 300.
  const int64_t LEcheance = AAttenteMs < 0 ? -1 : MaintenantMs() + AAttenteMs;
  for (;;) {
    LPort->EnAttente.store(true);
    {
      std::lock_guard LVerrou(LPort->VerrouPaquets);
      if (!LPort->Paquets.empty()) {
        LPort->EnAttente.store(false);
        const TPaquetES& LPaquet = LPort->Paquets.front();
        APaquet = {LPaquet.Overlapped, LPaquet.NbOctets, LPaquet.Cle, LPaquet.Code};
        LPort->Paquets.pop_front();
        return APaquet.Code == CErreurSucces;
      }
    }
    int LAttente = -1;
    if (LEcheance >= 0)
      LAttente = int(std::clamp<int64_t>(LEcheance - MaintenantMs(), 0, INT_MAX));
    epoll_event LEvenements[64];
    int LNombre = epoll_wait(LPort->Epoll, LEvenements, 64, LAttente);
    LPort->EnAttente.store(false);
    if (LNombre < 0) {
      if (errno == EINTR)
        continue;
      APaquet.Code = CodeWindowsDeErrno(errno, false);
      return false;
    }
    if (LNombre > 0) {
      // Taken for the handling alone: held during the wait, it would stop every other thread from
      // starting an operation.
      std::lock_guard LVerrou(VerrouES());
      for (int I = 0; I < LNombre; ++I) {
        if (LEvenements[I].data.u64 == CCleEvenement) {
          // The read sets the counter back to zero; left unread, it would end each following wait
          // at once.
          uint64_t LCompte;
          [[maybe_unused]] ssize_t LLus = read(LPort->Evenement, &LCompte, sizeof(LCompte));
          continue;
        }
        // Looked up for each event, since handling an earlier one or another thread may have
        // removed the object.
        if (std::shared_ptr<TObjetES> LObjet = TrouverObjetES(LEvenements[I].data.u64))
          TraiterEvenement(*LObjet, LEvenements[I].events);
      }
      continue;
    }
    // Time-out is declared only after a wait of zero: when a 300 ms wait ends with nothing, one
    // more round looks at packets and events first. The queue is checked again because a packet
    // may have been posted since the top of the loop.
    if (LAttente == 0) {
      std::lock_guard LVerrou(LPort->VerrouPaquets);
      if (LPort->Paquets.empty()) {
        APaquet.Code = CErreurDelaiAttente;
        return false;
      }
    }
  }
}

uint32_t PosterPaquet(uint64_t APort, uint32_t ANbOctets, uint64_t ACle, TOverlapped* AOverlapped)
{
  std::shared_ptr<TPortES> LPort;
  {
    std::lock_guard LVerrou(VerrouES());
    std::shared_ptr<TObjetES> LObjet = TrouverObjetES(APort);
    if (!LObjet || LObjet->Genre != TypeObjetES::Port)
      return CErreurHandleInvalide;
    LPort = LObjet->PortPropre;
  }
  // Queued after VerrouES is released; the shared reference keeps the port alive meanwhile.
  LPort->Ajouter({AOverlapped, ANbOctets, ACle, CErreurSucces});
  return CErreurSucces;
}

uint32_t LireCanal(uint64_t ACanal, void* ATampon, uint32_t ATaille, TOverlapped* AOverlapped, uint32_t& ANbOctets)
{
  ANbOctets = 0;
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LObjet = Canal(ACanal);
  if (!LObjet)
    return CErreurHandleInvalide;
  TOperationES LOperation{TypeOperationES::Lecture, AOverlapped, static_cast<uint8_t*>(ATampon), ATaille, 0};
  uint32_t LCode;
  // Earlier reads go first, and a stream known to be drained is not asked. The lock covers both
  // the attempt and the queuing, so an event coming in between is handled afterwards and finds the
  // operation in the queue.
  if (LObjet->Lectures.empty() && !LObjet->FluxVide && ExecuterLecture(*LObjet, LOperation, LCode, ANbOctets))
    return LCode;
  // The buffer is filled later by the thread that handles the events, so it must stay valid until
  // the packet comes.
  LObjet->Lectures.push_back(LOperation);
  return CErreurESEnCours;
}

uint32_t EcrireCanal(uint64_t ACanal, const void* ADonnees, uint32_t ATaille, TOverlapped* AOverlapped, uint32_t& ANbOctets)
{
  ANbOctets = 0;
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LObjet = Canal(ACanal);
  if (!LObjet)
    return CErreurHandleInvalide;
  TOperationES LOperation{TypeOperationES::Ecriture, AOverlapped, const_cast<uint8_t*>(static_cast<const uint8_t*>(ADonnees)), ATaille, 0};
  uint32_t LCode;
  // A write joins the queue behind earlier ones, or behind one running outside the lock, so that
  // the bytes of two writes do not mix.
  if (LObjet->Ecritures.empty() && !LObjet->EcritureHorsVerrou && ExecuterEcriture(*LObjet, LOperation, LCode)) {
    ANbOctets = LOperation.Fait;
    return LCode;
  }
  // The copy carries Fait, so bytes already sent in the attempt above are not sent again.
  LObjet->Ecritures.push_back(LOperation);
  ActualiserSurveillance(*LObjet);
  return CErreurESEnCours;
}

uint32_t EcrireCanalSansAttente(uint64_t ACanal, const void* ADonnees, uint32_t ATaille, uint32_t& ANbOctets)
{
  ANbOctets = 0;
  // Held through the whole call: if the handle is closed during the send, the object and its
  // descriptor survive until the end.
  std::shared_ptr<TObjetES> LObjet;
  int LFd;
  bool LReseau;
  {
    std::lock_guard LVerrou(VerrouES());
    LObjet = Canal(ACanal);
    if (!LObjet)
      return CErreurHandleInvalide;
    if (!LObjet->Ecritures.empty() || LObjet->EcritureHorsVerrou)
      return CErreurESEnCours;
    if (LObjet->Fd < 0)
      return CodeDescripteurAbsent(*LObjet);
    // From here on other writes queue up and FermerDescripteur spares the descriptor. Its number
    // is copied because the object's own field may become -1 during the send.
    LObjet->EcritureHorsVerrou = true;
    LFd = LObjet->Fd;
    LReseau = LObjet->EstSocketReseau();
  }
  // Outside the lock: the write wakes the peer, which may be a thread of this process whose
  // first step takes the lock.
  TOperationES LOperation{TypeOperationES::Ecriture, nullptr, const_cast<uint8_t*>(static_cast<const uint8_t*>(ADonnees)), ATaille, 0};
  uint32_t LCode = CErreurSucces;
  const bool LFini = EcrireSurDescripteur(LFd, LReseau, LOperation, LCode);
  ANbOctets = LOperation.Fait;
  std::lock_guard LVerrou(VerrouES());
  LObjet->EcritureHorsVerrou = false;
  if (LObjet->FdAFermer >= 0) {
    close(LObjet->FdAFermer);
    LObjet->FdAFermer = -1;
  }
  // Writes queued during the send were held back by the flag, and no event need come for them, so
  // they are started here.
  if (!LObjet->Ecritures.empty())
    ProgresserEcritures(*LObjet);
  return LFini ? LCode : CErreurESEnCours;
}

// The channel stays open and usable. A write running in EcrireCanalSansAttente is not in a queue
// and goes on.
uint32_t AnnulerES(uint64_t ACanal)
{
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LObjet = Canal(ACanal);
  if (!LObjet)
    return CErreurHandleInvalide;
  AbandonnerOperations(*LObjet);
  return CErreurSucces;
}

uint32_t FermerHandle(uint64_t AHandle)
{
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LObjet = TrouverObjetES(AHandle);
  // A listener's object belongs to its TEcouteurTube and goes with it, so it cannot be closed by
  // handle.
  if (!LObjet || LObjet->Genre == TypeObjetES::Ecouteur)
    return CErreurHandleInvalide;
  // Operations are abandoned first, while the object still knows its port. The local reference
  // dies before the lock is released, so the destructor runs under it unless another call still
  // holds the object.
  AbandonnerOperations(*LObjet);
  if (LObjet->Genre == TypeObjetES::InstanceTube)
    LibererInstanceTube(*LObjet);
  OublierObjetES(AHandle);
  return CErreurSucces;
}
