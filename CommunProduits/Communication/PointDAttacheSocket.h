#pragma once
// The TCP client end point: one connection per start of its sequencer, opened without
// blocking on the sequencer's completion port.
//
//   IPtr<IPointDAttacheCanauxCommunication> LPoint(Creer<TPointDAttacheClientSocket>(LAdresse));

#include <sys/socket.h>

#include <string>

#include "CommunProduits/Communication/PointDAttacheCanauxCommunication.h"

class TPointDAttacheClientSocket : public TPointDAttacheCanalUnique
{
  VN_CLASSE(TPointDAttacheClientSocket, TPointDAttacheCanalUnique)
public:
  explicit TPointDAttacheClientSocket(const sockaddr_storage& AAdresse);

  bool ReveilSurInactiviteLongue() override { return true; }
  uint32_t OuvrirCanal(uint64_t APortTerminaison, TOverlapped* APtrOverlapped, void* ATampon,
                       uint64_t& ACanal) override;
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
