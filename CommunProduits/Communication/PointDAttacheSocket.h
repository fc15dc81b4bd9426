#pragma once
// The TCP client end point: one connection per start of its sequencer, opened without
// blocking on the sequencer's completion port.
//
//   IPtr<IPointDAttacheCanauxCommunication> LPoint(Creer<TPointDAttacheClientSocket>(LAdresse));

#include <sys/socket.h>

#include <string>

#include "CommunProduits/Communication/I_PointDAttacheCanauxCommunication.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TPointDAttacheClientSocket : public TObjetInterfacable, public IPointDAttacheCanauxCommunication
{
  VN_CLASSE(TPointDAttacheClientSocket, TObjetInterfacable, IPointDAttacheCanauxCommunication)
public:
  explicit TPointDAttacheClientSocket(const sockaddr_storage& AAdresse);

  bool GetVerrouille() override { return FVerrouille; }
  void SetVerrouille(bool AValeur) override { FVerrouille = AValeur; }
  bool ReveilSurInactiviteLongue() override { return true; }
  uint32_t Ouvrir(uint64_t) override
  {
    FCanalOuvert = false;
    return 0;
  }
  uint32_t Fermer() override { return 0; }
  uint32_t OuvrirCanal(uint64_t APortTerminaison, TOverlapped* APtrOverlapped, void* ATampon,
                       uint64_t& ACanal) override;
  // {"type":"tcp","role":"client","localaddress":...,"remoteaddress":...,"id":"CN_<socket>"}
  bool DecrireCanal(uint64_t ACanal, std::string& ADescription) override;
  uint32_t FermerCanal(uint64_t ACanal) override;
  // The TCP stream is always framed.
  bool EstEnModeMessage() override { return false; }
  void CompleterMessageErreur(std::string&, uint32_t) override {}
  // An ordinary end of connection (64, 121, 1236, 10053, 10054) is not fatal.
  bool EstErreurFatale(uint32_t ACode) override;

  const sockaddr_storage& GetAdresseLocale() const { return FAdresseLocale; }

private:
  bool FVerrouille = false;
  sockaddr_storage FAdresse;
  sockaddr_storage FAdresseLocale{};  // any address and port, of the remote address's family
  bool FCanalOuvert = false;
};
