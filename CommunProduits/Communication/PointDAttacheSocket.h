#pragma once
// The TCP client end point: one connection per start of its sequencer, opened without
// blocking on the sequencer's completion port. The TCP server end point of the peers that serve
// TCP (the tests' peer, the demonstration server): instances of one listening socket wait for
// a connection each, as the instances of a pipe server wait for their clients.
//
//   IPtr<IPointDAttacheCanauxCommunication> LPoint(Creer<TPointDAttacheClientSocket>(LAdresse));
//   IPtr<IPointDAttacheCanauxCommunication> LServeur(Creer<TPointDAttacheServeurSocket>(LEcoute));

#include <sys/socket.h>

#include <string>

#include "CommunProduits/Communication/PointDAttacheCanauxCommunication.h"

class TPointDAttacheClientSocket : public TPointDAttacheCanalUnique
{
  VN_CLASSE(TPointDAttacheClientSocket, TPointDAttacheCanalUnique)
public:
  explicit TPointDAttacheClientSocket(const sockaddr_storage& AAdresse);

  bool ReveilSurInactiviteLongue() override { return true; }
  uint32_t OuvrirCanal(uint64_t APortTerminaison, TOverlapped* APtrOverlapped, void* ATampon, uint64_t& ACanal) override;
  // {"type":"tcp","role":"client","localaddress":...,"remoteaddress":...,"id":"CN_<socket>"}
  bool DecrireCanal(uint64_t ACanal, std::string& ADescription) override;
  uint32_t FermerCanal(uint64_t ACanal) override;
  // The TCP stream is always framed.
  bool EstEnModeMessage() override { return false; }
  // An ordinary end of connection (64, 121, 1236, 10053, 10054) is not fatal.
  bool EstErreurFatale(uint32_t ACode) override;

  const sockaddr_storage& GetAdresseLocale() const { return FAdresseLocale; }

private:
  sockaddr_storage FAdresse;
  sockaddr_storage FAdresseLocale{};  // any address and port, of the remote address's family
};

class TPointDAttacheServeurSocket : public TPointDAttacheCanauxCommunication
{
  VN_CLASSE(TPointDAttacheServeurSocket, TPointDAttacheCanauxCommunication)
public:
  explicit TPointDAttacheServeurSocket(const sockaddr_storage& AAdresse) : FAdresse(AAdresse) {}

  // The address with the port bound, once open (written by the communication thread).
  const sockaddr_storage& Adresse() const { return FAdresse; }

  uint32_t Ouvrir(uint64_t) override;
  uint32_t Fermer() override;
  uint32_t OuvrirCanal(uint64_t APortTerminaison, TOverlapped* APtrOverlapped, void* ATampon, uint64_t& ACanal) override;
  // {"type":"tcp","role":"server","id":"CN_<socket>"}
  bool DecrireCanal(uint64_t ACanal, std::string& ADescription) override;
  uint32_t FermerCanal(uint64_t ACanal) override;
  bool EstEnModeMessage() override { return false; }
  // A client that goes away ends its channel, never the listening.
  bool EstErreurFatale(uint32_t ACode) override { return ACode != 10053 && ACode != 10054; }

private:
  sockaddr_storage FAdresse;
  uint64_t FGardien = ~uint64_t(0);  // never connected: it keeps the listening socket
};
