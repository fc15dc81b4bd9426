#pragma once
// A TCP server end point for the peers of the tests: instances of one listening socket wait
// for a connection each, as the instances of a pipe server wait for their clients.

#include "CommunProduits/Communication/PointDAttacheCanauxCommunication.h"
#include "CommunProduits/Communication/UtilitairesWinsock.h"
#include "Plateforme/Reseau/SocketsTcp.h"
#include "Plateforme/Reseau/TubesNommes.h"

class TPointDAttacheServeurSocketEssai : public TPointDAttacheCanauxCommunication
{
  VN_CLASSE(TPointDAttacheServeurSocketEssai, TPointDAttacheCanauxCommunication)
public:
  explicit TPointDAttacheServeurSocketEssai(const sockaddr_storage& AAdresse) : FAdresse(AAdresse) {}

  // The address with the port bound, once open.
  const sockaddr_storage& Adresse() const { return FAdresse; }

  uint32_t Ouvrir(uint64_t) override
  {
    uint32_t LCode;
    // Never connected: it keeps the listening socket while channels come and go.
    FGardien = CreerInstanceServeurTcp(FAdresse, LCode);
    return LCode;
  }
  uint32_t Fermer() override
  {
    FermerHandle(FGardien);
    FGardien = CHandleInvalide;
    return 0;
  }
  uint32_t OuvrirCanal(uint64_t APort, TOverlapped* APtrOverlapped, void*, uint64_t& ACanal) override
  {
    uint32_t LCode;
    uint64_t LInstance = CreerInstanceServeurTcpSuivante(FGardien, LCode);
    if (LInstance == CHandleInvalide)
      return LCode;
    ACanal = LInstance;
    LCode = AttacherAuPort(LInstance, APort, 0);
    if (LCode == 0)
      LCode = ConnecterClientTube(LInstance, APtrOverlapped);
    return LCode == CErreurTubeConnecte ? 0 : LCode;
  }
  bool DecrireCanal(uint64_t ACanal, std::string& ADescription) override
  {
    ADescription = "{\"type\":\"tcp\",\"role\":\"server\",\"id\":\"CN_" + std::to_string(int64_t(ACanal)) + "\"}";
    return true;
  }
  uint32_t FermerCanal(uint64_t ACanal) override
  {
    if (ACanal == CHandleInvalide)
      return 0;
    DeconnecterTube(ACanal);
    return FermerHandle(ACanal);
  }
  bool EstEnModeMessage() override { return false; }
  bool EstErreurFatale(uint32_t ACode) override { return ACode != 10053 && ACode != 10054; }

private:
  sockaddr_storage FAdresse;
  uint64_t FGardien = CHandleInvalide;
};
