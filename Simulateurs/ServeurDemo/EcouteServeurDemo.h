#pragma once
// Where the demonstration server meets the consoles: its TCP port and the local socket that
// stands for a local server's pipe, one interlocutor over each serving the same server; and the
// start-up announcement that a local server makes on the console's declaration pipe.
//
//   TEcouteServeurDemo LEcoute(LServeur, LAttente);
//   LEcoute.Demarrer();                       // a TCP failure is kept in the server, as the console reads it
//   LEcoute.ServirServices();                 // the calls that came meanwhile are answered
//   SignalerDemarrageServeurDemo(LNomDeclaration, LAttente, 2000);
//
// The end points listen before the server's services are registered (their first registration
// builds the services' call tables, the longest part of the start): a connection is taken at
// once, the peers' declarations pass, and each call waits, in its order, until ServirServices.
//
// Everything here runs on the main thread, which must keep pumping the application's idle
// step (the communication threads hand their events to it). The calls that come over a channel
// meet the faults of the data folder's Pannes.json first (PannesServeurDemo).

#include <sys/socket.h>

#include <string>

#include "CommunProduits/Communication/ConnecteurServiceCommunication.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Communication/PointDAttacheSocket.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

VN_RESOURCESTRING(EcouteServeurDemo_RS_EcouteImpossible_S, "L'écoute n'a pas pu démarrer : %s");
VN_RESOURCESTRING(EcouteServeurDemo_RS_EcouteSansReponse, "L'écoute n'a pas démarré dans le délai imparti.");
VN_RESOURCESTRING(EcouteServeurDemo_RS_PortOccupe_D, "Le port TCP %d est déjà utilisé par un autre programme.");
VN_RESOURCESTRING(EcouteServeurDemo_RS_PortInterdit_D, "Le port TCP %d ne peut pas être ouvert : l'accès est refusé.");
VN_RESOURCESTRING(EcouteServeurDemo_RS_DecouverteImpossible_DS, "Le port UDP %d ne peut pas être ouvert pour la découverte : %s");
VN_RESOURCESTRING(EcouteServeurDemo_RS_AdresseEtrangere, "L'adresse d'écoute n'est pas une adresse de cette machine.");

// Why a listening on AAdresse fails, in French, for the usual reasons (a port that another
// program holds, a privileged port, an address of another machine); empty for any other.
std::string RaisonEcouteTcpImpossible(const sockaddr_storage& AAdresse);

// The pipe name that a state's local socket setting ("Varneth/ServeurDemo") stands for.
std::string NomTubeServeurDemo(const std::string& ATubeLocal);
// The listening address of the communication settings: the address kept (any address when
// none) and the TCP port.
sockaddr_storage AdresseEcouteServeurDemo(const TypeParametresConfCommunication& AParametres);

class TEcouteServeurDemo
{
public:
  TEcouteServeurDemo(TServeurDemo& AServeur, const IPtr<IAttente>& AAttente);
  ~TEcouteServeurDemo();
  TEcouteServeurDemo(const TEcouteServeurDemo&) = delete;
  TEcouteServeurDemo& operator=(const TEcouteServeurDemo&) = delete;

  // Opens both end points and waits (pumping) until each is active or has failed, at most
  // ADelaiMs. A TCP failure is kept in the server (ErreurEcouteTCP) and the local socket still
  // serves; a failure of the local socket raises.
  void Demarrer(int ADelaiMs = 10000);
  // Registers the server's services on every end point and hands on the calls held until then,
  // in the order they came; an end point opened later is served at once.
  void ServirServices();
  bool ServicesServis() const { return FServicesServis; }
  // The calls that wait for the services, over every end point.
  size_t AppelsRetenus() const;
  // Closes every channel and both end points.
  void Arreter();
  // Closes the TCP end point and its channels and listens again where the state now says; a
  // failure is kept in the server as at the start. The local socket is not touched.
  void DeplacerTcp(int ADelaiMs = 10000);

  // Closes the remote administration's end point and its channels, and listens again on its port
  // when it is active (AdministrationDistanceServeurDemo); a failure is kept in the server
  // (ErreurAdministrationDistance), the other end points untouched.
  void DeplacerAdministration(int ADelaiMs = 10000);

  bool TcpActif() const;
  bool AdministrationActive() const;
  uint16_t PortTCP() const;
  TInterlocuteurServiceCommunication* InterlocuteurTcp() const;
  TInterlocuteurServiceCommunication* InterlocuteurTube() const;

  class TSuivi;
  class TInterlocuteurServeurDemo;
  class TServiceAppelsDifferes;

private:
  struct TCote
  {
    IPtr<TConnecteurServiceCommunication> Connecteur;
    IPtr<TInterlocuteurServeurDemo> Interlocuteur;
    IPtr<TSuivi> Suivi;
    TypeTransportServeurDemo Transport = TSD_Tcp;
  };
  void Preparer(TCote& ACote, const IPtr<TConnecteurServiceCommunication>& AConnecteur, TypeTransportServeurDemo ATransport);
  void ServirCote(TCote& ACote);
  void Fermer(TCote& ACote);
  void OuvrirTcp();
  void NoterEtatTcp();

  TServeurDemo& FServeur;
  IPtr<IAttente> FAttente;
  TPointDAttacheServeurSocket* FPointTcp = nullptr;  // weak: its service communication holds it
  TCote FTcp;
  TCote FTube;
  TCote FAdministration;
  // Answers the calls that a fault delays, when they fall due.
  IPtr<TServiceAppelsDifferes> FDifferes;
  bool FServicesServis = false;
};

// Runs the application's idle step until ACondition holds or ADelaiMs pass; false on time-out.
bool PomperServeurDemo(const std::function<bool()>& ACondition, int ADelaiMs);

// The announcement of a local server that has started: a call of SignalerDemarrageServeur on
// the console's declaration pipe ANomTube. False when no console listens there or it does not
// answer within ADelaiMs; nothing else is reported, a server starts with or without a console.
bool SignalerDemarrageServeurDemo(const std::string& ANomTube, const IPtr<IAttente>& AAttente, int ADelaiMs);
