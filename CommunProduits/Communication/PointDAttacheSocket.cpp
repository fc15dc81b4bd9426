/*
 * Opens, describes and closes TCP channels for a sequencer, as client or as server, and ties each
 * one to a completion port. The client creates, binds and connects one socket per start. The
 * server must be opened first, since every channel instance is derived from the guardian that
 * Ouvrir creates. Both hand out the channel as a raw handle, which FermerCanal later releases.
 */
#include "CommunProduits/Communication/PointDAttacheSocket.h"

#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "Plateforme/Reseau/ErreursWindows.h"
#include "Plateforme/Reseau/PortTerminaison.h"
#include "Plateforme/Reseau/SocketsTcp.h"
#include "Plateforme/Reseau/TubesNommes.h"

TPointDAttacheClientSocket::TPointDAttacheClientSocket(const sockaddr_storage& AAdresse) : FAdresse(AAdresse)
{
  // The local address must share the remote one's family, or binding the socket would fail.
  FAdresseLocale.ss_family = AAdresse.ss_family;
  InitialiserWinsock();
}

uint32_t TPointDAttacheClientSocket::OuvrirCanal(uint64_t APortTerminaison, TOverlapped* APtrOverlapped, void*, uint64_t& ACanal)
{
  // A second call in the same start reports success but leaves ACanal untouched, so the caller
  // must look at ACanal as well as the code.
  if (CanalDejaOuvert())
    return CErreurSucces;
  uint32_t LCode;
  uint64_t LSocket = CreerSocketTcp(FAdresse.ss_family, LCode);
  if (LSocket == CHandleInvalide)
    return LCode;
  // Set before the remaining steps: if one of them fails, the caller still holds the handle to
  // close.
  ACanal = LSocket;
  LCode = AttacherAuPort(LSocket, APortTerminaison, 0);
  // Each step runs only if the previous one succeeded, and the first failing code is the one
  // returned. Windows requires a bound socket for an overlapped connect, hence the bind first.
  if (LCode == CErreurSucces)
    LCode = LierSocket(LSocket, FAdresseLocale);
  if (LCode == CErreurSucces)
    LCode = ConnecterSocket(LSocket, FAdresse, APtrOverlapped);
  return LCode;
}

bool TPointDAttacheClientSocket::DecrireCanal(uint64_t ACanal, std::string& ADescription)
{
  sockaddr_storage LLocale, LDistante;
  if (AdresseLocaleSocket(ACanal, LLocale) != CErreurSucces || AdresseDistanteSocket(ACanal, LDistante) != CErreurSucces)
    return false;
  try {
    // The handle is printed as a signed decimal: 0x1A4 gives "CN_420".
    ADescription = "{\"type\":\"tcp\",\"role\":\"client\",\"localaddress\":\"" + SockAddrVersTexte(LLocale) + "\",\"remoteaddress\":\"" +
      SockAddrVersTexte(LDistante) + "\",\"id\":\"CN_" + std::to_string(int64_t(ACanal)) + "\"}";
  } catch (const Exception&) {
    return false;
  }
  return true;
}

uint32_t TPointDAttacheClientSocket::FermerCanal(uint64_t ACanal)
{
  if (ACanal == CHandleInvalide)
    return CErreurSucces;
  return FermerHandle(ACanal);
}

bool TPointDAttacheClientSocket::EstErreurFatale(uint32_t ACode)
{
  // The listed codes are the exceptions to the base class, which treats every code as fatal.
  switch (ACode) {
    case 64:
    case 121:
    case 1236:
    case CErreurSocketConnexionAbandonnee:
    case CErreurSocketConnexionReinitialisee: return false;
    default: return true;
  }
}

uint32_t TPointDAttacheServeurSocket::Ouvrir(uint64_t)
{
  uint32_t LCode;
  // Never connected: it keeps the listening socket while channels come and go.
  FGardien = CreerInstanceServeurTcp(FAdresse, LCode);
  return LCode;
}

uint32_t TPointDAttacheServeurSocket::Fermer()
{
  if (FGardien != CHandleInvalide)
    FermerHandle(FGardien);
  // Resetting the handle makes a second Fermer harmless.
  FGardien = CHandleInvalide;
  return 0;
}

uint32_t TPointDAttacheServeurSocket::OuvrirCanal(uint64_t APort, TOverlapped* APtrOverlapped, void*, uint64_t& ACanal)
{
  uint32_t LCode;
  uint64_t LInstance = CreerInstanceServeurTcpSuivante(FGardien, LCode);
  if (LInstance == CHandleInvalide)
    return LCode;
  ACanal = LInstance;
  LCode = AttacherAuPort(LInstance, APort, 0);
  if (LCode == 0)
    LCode = ConnecterClientTube(LInstance, APtrOverlapped);
  // A client may connect between the creation of the instance and the wait for it; that code means
  // success and becomes 0, while others pass unchanged.
  return LCode == CErreurTubeConnecte ? 0 : LCode;
}

bool TPointDAttacheServeurSocket::DecrireCanal(uint64_t ACanal, std::string& ADescription)
{
  ADescription = "{\"type\":\"tcp\",\"role\":\"server\",\"id\":\"CN_" + std::to_string(int64_t(ACanal)) + "\"}";
  return true;
}

uint32_t TPointDAttacheServeurSocket::FermerCanal(uint64_t ACanal)
{
  if (ACanal == CHandleInvalide)
    return 0;
  // The disconnection needs a handle that is still open, so it comes before the close.
  DeconnecterTube(ACanal);
  return FermerHandle(ACanal);
}
