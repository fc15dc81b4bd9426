#pragma once
// Tools of the proxy-configuration tests: a folder of the test's own with the configuration
// thread over it, a loopback port where nobody listens (direct access to it fails at once), a
// file written in the folder, and a proxy that serves plain requests, tunnels (CONNECT) or both.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Securite/ClientHttpEssais.h"
#include "CommunProduits/Securite/ConfigClientsHttp.h"
#include "CommunProduits/Securite/ConfigClientsHttpEssais.h"
#include "CommunProduits/Securite/ThreadConfigClientsHttp.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"

namespace proxytest
{
class TDossierConfig
{
public:
  TDossierConfig()
  {
    char LModele[] = "/tmp/vn_proxyconfigXXXXXX";
    FRacine = std::string(mkdtemp(LModele)) + "/";
    setenv("VN_DOSSIER_MACHINE", (FRacine + "machine").c_str(), 1);
    mkdir((FRacine + "commun").c_str(), 0700);
    // The client must not take a proxy exception from the environment.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    DefinirLectureConfigProxyParDefaut([] { return TypeInfoProxyHttp{CAccesSansProxy, "", ""}; });
  }
  ~TDossierConfig()
  {
    DefinirLectureConfigProxyParDefaut(nullptr);
    (void)SupprimerDossier(FRacine, true);
  }
  std::string Commun() const { return FRacine + "commun/"; }
  std::string Racine() const { return FRacine; }
  // A file of the folder, as a file:// address.
  std::string Fichier(const std::string& ANom, const std::string& AContenu) const
  {
    std::ofstream(FRacine + ANom, std::ios::binary) << AContenu;
    return "file://" + FRacine + ANom;
  }
  TObjetPossede<TThreadConfigClientsHttp> DemarrerThread() const
  {
    TObjetPossede<TThreadConfigClientsHttp> LThread(
      Creer<TThreadConfigClientsHttp>(Commun(), "Test/1.0", FRacine + "ia.bin", FRacine + "cle.bin"));
    LThread->Start();
    LThread->AttendreFinInitialisation();
    return LThread;
  }

private:
  std::string FRacine;
};

// Test addresses set before the configuration thread starts, put back afterwards.
class TUrlsTest
{
public:
  TUrlsTest(const std::string& AIntegree, const std::vector<std::string>& AParDefaut)
      : FIntegree(UrlTestIntegree()), FParDefaut(UrlsTestParDefaut())
  {
    DefinirUrlTestIntegree(AIntegree);
    DefinirUrlsTestParDefaut(AParDefaut);
  }
  ~TUrlsTest()
  {
    DefinirUrlTestIntegree(FIntegree);
    DefinirUrlsTestParDefaut(FParDefaut);
  }

private:
  std::string FIntegree;
  std::vector<std::string> FParDefaut;
};

// A loopback port that was free a moment ago: connections to it are refused.
inline uint16_t PortFerme()
{
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&A), sizeof A);
  socklen_t L = sizeof A;
  getsockname(s, reinterpret_cast<sockaddr*>(&A), &L);
  close(s);
  return ntohs(A.sin_port);
}

// A proxy on 127.0.0.1. Plain requests (absolute form) get "200 via proxy" when served, else the
// connection is dropped; CONNECT is tunnelled to 127.0.0.1:APortTunnel when served, else refused
// with 403.
class TProxyTest
{
public:
  TProxyTest(bool AServirHttp, uint16_t APortTunnel) : FServirHttp(AServirHttp), FPortTunnel(APortTunnel)
  {
    FEcoute = httptest::EcouterBoucleLocale(FPort);
    FAccueil = std::thread([this] { Accueillir(); });
  }
  ~TProxyTest()
  {
    FArret = true;
    shutdown(FEcoute, SHUT_RDWR);
    close(FEcoute);
    FAccueil.join();
    std::lock_guard V(FVerrou);
    for (auto& T : FConnexions)
      T.join();
  }
  std::string Adresse() const { return "127.0.0.1:" + std::to_string(FPort); }

private:
  void Accueillir()
  {
    while (!FArret) {
      pollfd P{FEcoute, POLLIN, 0};
      if (poll(&P, 1, 100) <= 0)
        continue;
      int s = accept(FEcoute, nullptr, nullptr);
      if (s < 0)
        continue;
      std::lock_guard V(FVerrou);
      FConnexions.emplace_back([this, s] { Servir(s); });
    }
  }
  static void Ecrire(int s, const std::string& ATexte) { (void)!send(s, ATexte.data(), ATexte.size(), MSG_NOSIGNAL); }
  void Servir(int s)
  {
    std::string LTete;
    char LBloc[4096];
    while (LTete.find("\r\n\r\n") == std::string::npos && !FArret) {
      pollfd P{s, POLLIN, 0};
      if (poll(&P, 1, 100) <= 0)
        continue;
      ssize_t r = recv(s, LBloc, sizeof LBloc, 0);
      if (r <= 0)
        break;
      LTete.append(LBloc, static_cast<size_t>(r));
    }
    if (LTete.rfind("CONNECT ", 0) == 0) {
      if (FPortTunnel != 0)
        Tunneliser(s);
      else
        Ecrire(s, "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else if (FServirHttp && LTete.find(" http://") != std::string::npos) {
      Ecrire(s, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\nvia proxy");
    }
    close(s);
  }
  void Tunneliser(int s)
  {
    int c = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    A.sin_port = htons(FPortTunnel);
    if (connect(c, reinterpret_cast<sockaddr*>(&A), sizeof A) != 0) {
      Ecrire(s, "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
      close(c);
      return;
    }
    Ecrire(s, "HTTP/1.1 200 Connection established\r\n\r\n");
    char LBloc[16384];
    for (int LInactif = 0; LInactif < 100 && !FArret;) {
      pollfd P[2] = {{s, POLLIN, 0}, {c, POLLIN, 0}};
      int r = poll(P, 2, 100);
      if (r == 0) {
        ++LInactif;
        continue;
      }
      LInactif = 0;
      bool LFin = false;
      for (int i = 0; i < 2; ++i) {
        if (!(P[i].revents & (POLLIN | POLLHUP | POLLERR)))
          continue;
        ssize_t n = recv(P[i].fd, LBloc, sizeof LBloc, 0);
        if (n <= 0 || send(P[1 - i].fd, LBloc, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
          LFin = true;
      }
      if (LFin)
        break;
    }
    close(c);
  }

  bool FServirHttp;
  uint16_t FPortTunnel;
  int FEcoute = -1;
  uint16_t FPort = 0;
  std::atomic<bool> FArret{false};
  std::mutex FVerrou;
  std::thread FAccueil;
  std::vector<std::thread> FConnexions;
};
}  // namespace proxytest
