#pragma once
// A console of the tests in a process of its own toward the demonstration server started by
// TServeurDemoLance: the console's connector over TCP or the local socket, its interlocutor, and
// the test console's login helpers once the channel declares the server's image.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "Simulateurs/ServeurDemo/EcouteServeurDemo.h"
#include "tests/LancementServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleEssai.h"

// A console of its own process: its connector toward the server, and the login helpers once
// the server's image is declared on the channel.
class TConsoleDistante
{
public:
  TConsoleDistante(bool ATcp, const TServeurDemoLance& AServeur, uint16_t APortTCP) : TConsoleDistante(ATcp, AServeur.Tube(), APortTCP) {}
  // Toward a server of this process, by its local socket setting or its TCP port.
  TConsoleDistante(bool ATcp, const std::string& ATube, uint16_t APortTCP)
  {
    IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(
      Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr));
    if (ATcp)
      FConnecteur = IPtr<TConnecteurServiceCommunication>(
        Creer<TConnecteurClientSocket>(AttenteConsoleDeTestInterface(), TexteVersSockAddr(AF_INET, "127.0.0.1:" + std::to_string(APortTCP)),
                                       LFabrique, ProtocoleCommunication));
    else
      FConnecteur = IPtr<TConnecteurServiceCommunication>(
        Creer<TConnecteurClientTubeNomme>(AttenteConsoleDeTestInterface(), NomTubeServeurDemo(ATube), LFabrique, ProtocoleCommunication,
                                          AccesTubeClient, ModeTubeClientFlux));
    FInterlocuteur = IPtr<TInterlocuteurServiceCommunication>(Creer<TInterlocuteurServiceCommunication>(
      1024u, IPtr<IConnecteurServiceCommunication>(FConnecteur), nullptr, false, nullptr, nullptr));
    FInterlocuteur->SetConnecteurActif(true);
    // The channel declares the server and the other consoles it serves; the server's image
    // stands for it.
    TGUID LServeur;
    auto Trouve = [&] {
      for (const IPtr<TInterlocuteur>& I : FInterlocuteur->GetInterlocuteursConnectes())
        if (I->GetRoles() & 2u) {
          LServeur = I->GetIdInterlocuteurOrig();
          return true;
        }
      return false;
    };
    if (PomperServeurDemo(Trouve, 10000)) {
      FServeur = LServeur;
      Console = std::make_unique<TConsoleEssai>(IPtr<TInterlocuteur>(FInterlocuteur.get()), LServeur);
    }
  }
  ~TConsoleDistante()
  {
    Console.reset();
    FConnecteur->Detacher();
  }
  // The channel goes without a word, as when the console's process dies.
  void Couper() { FConnecteur->Detacher(); }
  // The channel still carries the server's image.
  bool Connectee() const
  {
    for (const IPtr<TInterlocuteur>& I : FInterlocuteur->GetInterlocuteursConnectes())
      if (I->GetRoles() & 2u)
        return true;
    return false;
  }
  // A call of InitialiserLogin whose answer nobody waits for.
  void AppelerSansAttendre()
  {
    TBytes LParametres, LAnnexes;
    FInterlocuteur->Envoyer(FInterlocuteur->GetIdentifiant(), FServeur, 1000, AutorisationChiffrementPartage,
                            IServiceASAuthentification::IID, 4, LParametres, LAnnexes);
  }

  std::unique_ptr<TConsoleEssai> Console;

private:
  IPtr<TConnecteurServiceCommunication> FConnecteur;
  IPtr<TInterlocuteurServiceCommunication> FInterlocuteur;
  TGUID FServeur;
};

// What every test of the program's process needs first: the console wait, and the two keys the
// launcher gives the program.
inline void PreparerConsoleEssai()
{
  AttenteConsoleDeTest();
  DefinirClePartageeCommunication(CleCommunicationEssai());
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
}

// A raw TCP connection: whether the server ends it by itself within ADelaiMs.
inline bool ConnexionTcpFermeeParLeServeur(uint16_t APort, int ADelaiMs)
{
  int LSocket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_port = htons(APort);
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool LFermee = false;
  if (::connect(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0) {
    LFermee = true;
  } else {
    const auto LFin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
    while (!LFermee && std::chrono::steady_clock::now() < LFin) {
      pollfd LAttente{LSocket, POLLIN, 0};
      if (::poll(&LAttente, 1, 50) <= 0)
        continue;
      char LTampon[4096];
      LFermee = ::recv(LSocket, LTampon, sizeof(LTampon), 0) <= 0;
    }
  }
  ::close(LSocket);
  return LFermee;
}

// A TCP port of the loopback that another program holds (a listening socket) until Liberer;
// Port() is 0 when none could be taken.
class TPortTcpOccupeEssai
{
public:
  TPortTcpOccupeEssai()
  {
    FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in LAdresse{};
    LAdresse.sin_family = AF_INET;
    LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t LLongueur = sizeof(LAdresse);
    if (FSocket >= 0 && ::bind(FSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) == 0 && ::listen(FSocket, 1) == 0 &&
        ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&LAdresse), &LLongueur) == 0)
      FPort = ntohs(LAdresse.sin_port);
  }
  ~TPortTcpOccupeEssai() { Liberer(); }
  TPortTcpOccupeEssai(const TPortTcpOccupeEssai&) = delete;
  TPortTcpOccupeEssai& operator=(const TPortTcpOccupeEssai&) = delete;
  uint16_t Port() const { return FPort; }
  void Liberer()
  {
    if (FSocket >= 0)
      ::close(FSocket);
    FSocket = -1;
  }

private:
  int FSocket = -1;
  uint16_t FPort = 0;
};
