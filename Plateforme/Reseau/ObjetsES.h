#pragma once
// What the handles of this folder stand for; shared by its modules only. Every field is read
// and written under VerrouES(), which is never held while a port waits.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Plateforme/Reseau/PortTerminaison.h"

struct TPortES;
struct TEcouteurTube;

enum class TypeObjetES {
  Port,
  SocketTcp,
  InstanceTube,  // server side of a pipe: waits for a client, then carries its connection
  ClientTube,
  Ecouteur  // the listening socket that a pipe's instances share
};

enum class TypeOperationES { Lecture, Ecriture, Connexion, AttenteClient };

struct TOperationES
{
  TypeOperationES Genre;
  TOverlapped* Overlapped;
  uint8_t* Tampon = nullptr;
  uint32_t Taille = 0;
  uint32_t Fait = 0;
};

struct TObjetES
{
  TypeObjetES Genre;
  uint64_t Handle = CHandleInvalide;
  int Fd = -1;
  std::shared_ptr<TPortES> Port;  // the port a channel is attached to
  uint64_t Cle = 0;
  bool ModeMessage = false;  // SOCK_SEQPACKET: one read, one message
  bool LectureMessage = false;  // reads end at message boundaries
  std::deque<TOperationES> Lectures;
  std::deque<TOperationES> Ecritures;
  std::deque<TOperationES> Connexions;
  // A stream read came back shorter than asked: nothing is left until the epoll reports more, so
  // the next read need not ask the socket first (one system call less per message).
  bool FluxVide = false;
  // The epoll has reported the peer's end (or an error): edge-triggered, it reports it once, so
  // the reads that follow always ask the socket, which gives the end after the last bytes.
  bool FinSignalee = false;
  // The unread end of a message longer than the reader's buffer.
  std::vector<uint8_t> ResteMessage;
  size_t PositionReste = 0;
  // Instances of a pipe: the listener they share.
  std::shared_ptr<TEcouteurTube> Ecouteur;
  // Ports: the port itself.
  std::shared_ptr<TPortES> PortPropre;
  // Listeners: the pipe they listen for (weak: the pipe owns its listener).
  TEcouteurTube* EcouteurPropre = nullptr;

  // An instance that waits for TCP connections rather than pipe clients.
  bool InstanceReseau = false;
  // The events its port's epoll watches for it (0: not in the epoll).
  uint32_t EvenementsSurveilles = 0;
  // A write of EcrireCanalSansAttente runs outside the lock: other writes wait for its end, and
  // a descriptor let go meanwhile is closed only then (FdAFermer), so that its number cannot be
  // reused under the write.
  bool EcritureHorsVerrou = false;
  int FdAFermer = -1;

  bool EstSocketReseau() const { return Genre == TypeObjetES::SocketTcp || InstanceReseau; }
  ~TObjetES();
};

struct TPaquetES
{
  TOverlapped* Overlapped;
  uint32_t NbOctets;
  uint64_t Cle;
  uint32_t Code;
};

struct TPortES
{
  int Epoll = -1;
  int Evenement = -1;  // eventfd: packets posted while the port waits
  std::mutex VerrouPaquets;
  std::deque<TPaquetES> Paquets;
  // Set while a thread waits on the port, so that only a packet queued meanwhile costs a
  // write to the eventfd.
  std::atomic<bool> EnAttente{false};
  ~TPortES();
  void Ajouter(const TPaquetES& APaquet);
};

std::recursive_mutex& VerrouES();
// Under VerrouES().
uint64_t EnregistrerObjetES(std::shared_ptr<TObjetES> AObjet);
std::shared_ptr<TObjetES> TrouverObjetES(uint64_t AHandle);
void OublierObjetES(uint64_t AHandle);
// Joins the fd of a channel to its port's epoll (edge-triggered, keyed by the handle).
uint32_t SurveillerDescripteur(TObjetES& AObjet);
// Watches the channel's room for writing only while a write or a connection waits for it: a
// socket reports room each time its peer reads, which would wake the port's thread for nothing
// after every message.
void ActualiserSurveillance(TObjetES& AObjet);
// Lets the channel's descriptor go (Fd -1), at once or after the write that runs outside the lock.
void FermerDescripteur(TObjetES& AObjet);
// Queues CErreurOperationAbandonnee for every operation of the channel and forgets them.
void AbandonnerOperations(TObjetES& AObjet);
// Ends an operation with a packet on the channel's port.
void TerminerOperationES(TObjetES& AObjet, const TOperationES& AOperation, uint32_t ACode, uint32_t ANbOctets);
uint32_t CodeDErrno(const TObjetES& AObjet, int AErrno);

// TCP (SocketsTcp.cpp): a frame goes out as soon as it is written. Nagle's rule would hold a
// call's request back until the peer acknowledges the previous segment, which the peer delays
// in turn, and a call would then cost tens of milliseconds.
void DesactiverRegroupementTcp(int AFd);

// Pipes (TubesNommes.cpp): a listener's event, and an instance that goes.
void TraiterEvenementEcouteur(TObjetES& AEcouteur);
void LibererInstanceTube(TObjetES& AInstance);
// A listener over a listening socket made by the caller (TCP); the handle of its own object.
std::shared_ptr<TEcouteurTube> CreerEcouteurSurDescripteur(int AFd, uint64_t& AHandleEcouteur);
// An instance of the listener; InstanceReseau set for TCP.
uint64_t CreerInstanceSurEcouteur(const std::shared_ptr<TEcouteurTube>& AEcouteur, bool AReseau);
