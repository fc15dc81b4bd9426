#pragma once
// The server connector of the peers of the tests, on TCP or on a pipe.

#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/PointDAttacheCanauxCommunication.h"
#include "CommunProduits/Communication/PointDAttacheSocket.h"
#include "CommunProduits/Communication/PointsDAttacheTubesNommes.h"
#include "CommunProduits/Communication/ServiceCommPointDAttache.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "Plateforme/Reseau/SocketsTcp.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

using TPointDAttacheServeurSocketEssai = TPointDAttacheServeurSocket;

// A server connector: on TCP (any port of the loopback, AServeurTcp then tells which) or on the
// pipe ANomTube with the console's values.
inline IPtr<TConnecteurServiceCommunication> CreerConnecteurServeurEssai(bool ATcp, const std::string& ANomTube,
                                                                         TPointDAttacheServeurSocketEssai*& AServeurTcp)
{
  IPtr<IPointDAttacheCanauxCommunication> LPoint;
  AServeurTcp = nullptr;
  if (ATcp) {
    AServeurTcp = Creer<TPointDAttacheServeurSocketEssai>(TexteVersSockAddr(AF_INET, "127.0.0.1:0"));
    LPoint = IPtr<IPointDAttacheCanauxCommunication>(AServeurTcp);
  } else
    LPoint = IPtr<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheServeurTubesNommes>(
      ANomTube, ModeOuvertureTubeServeurConsole, 0u, NbInstancesTubeServeurConsole, TailleTamponTubeServeurConsole,
      TailleTamponTubeServeurConsole, TimeoutTubeServeurConsole, SddlTubeServeurConsole));
  IPtr<TConnecteurServiceCommunication> LConnecteur(Creer<TConnecteurServiceCommunication>(nullptr, 17u));
  LConnecteur->AttacherServiceCommunication(CreerServiceCommPointDAttache(LPoint, AttenteConsoleDeTestInterface(), true));
  return LConnecteur;
}
