#pragma once
// A small HTTP server on 127.0.0.1 for the client's tests: one thread per connection, plain or
// TLS, a handler per test that answers each request (or stalls, or drops the connection). It also
// plays an authenticating proxy: requests in absolute form are answered by the same handler
// once the "Proxy-Authorization" header passes the test's check.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Plateforme/Systeme/Hexadecimal.h"
#include "tests/Commun/AttendreQue.h"

namespace httptest
{
struct TRequeteRecue
{
  std::string Methode, Cible, Version;
  std::map<std::string, std::string> Entetes;  // names in lower case
  std::string Corps;
  std::string Entete(const std::string& ANom) const
  {
    auto i = Entetes.find(ANom);
    return i == Entetes.end() ? "" : i->second;
  }
};

struct TReponse
{
  std::string Brut;  // the whole answer as written
  int DelaiAvantMs = 0;  // stall before answering
  bool Couper = false;  // close without answering
  bool Fermer = false;  // close after answering
  size_t PauseApres = 0;  // with DelaiPauseMs: stall after this many bytes of the answer
  int DelaiPauseMs = 0;
};

// A listening socket on a free loopback port, for the test servers and proxies.
inline int EcouterBoucleLocale(uint16_t& APort)
{
  int LEcoute = socket(AF_INET, SOCK_STREAM, 0);
  int LOui = 1;
  setsockopt(LEcoute, SOL_SOCKET, SO_REUSEADDR, &LOui, sizeof LOui);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(LEcoute, reinterpret_cast<sockaddr*>(&A), sizeof A);
  listen(LEcoute, 64);
  socklen_t L = sizeof A;
  getsockname(LEcoute, reinterpret_cast<sockaddr*>(&A), &L);
  APort = ntohs(A.sin_port);
  return LEcoute;
}

inline TReponse Reponse(int AStatut, const std::string& ACorps, const std::string& AEntetes = "", const std::string& ATexte = "OK",
                        const std::string& AVersion = "HTTP/1.1")
{
  TReponse R;
  R.Brut = AVersion + " " + std::to_string(AStatut) + " " + ATexte + "\r\n" + AEntetes +
    "Content-Length: " + std::to_string(ACorps.size()) + "\r\n\r\n" + ACorps;
  return R;
}

// Computed with OpenSSL directly: the server checks the client's digest, not its own.
inline std::string Md5Hexa(const std::string& ATexte)
{
  unsigned char LCondense[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(ATexte.data(), ATexte.size(), LCondense, &n, EVP_md5(), nullptr);
  return EnHexadecimal(LCondense, n, false);
}

// The value of a parameter of a Digest header (quoted or not).
inline std::string ParametreDigest(const std::string& AEntete, const std::string& ANom)
{
  size_t p = 0;
  while ((p = AEntete.find(ANom + "=", p)) != std::string::npos) {
    if (p == 0 || AEntete[p - 1] == ' ' || AEntete[p - 1] == ',') {
      p += ANom.size() + 1;
      if (p < AEntete.size() && AEntete[p] == '"')
        return AEntete.substr(p + 1, AEntete.find('"', p + 1) - p - 1);
      return AEntete.substr(p, AEntete.find_first_of(", ", p) - p);
    }
    ++p;
  }
  return "";
}

class TServeurHttp
{
public:
  using THandler = std::function<TReponse(const TRequeteRecue&)>;

  explicit TServeurHttp(THandler AHandler, SSL_CTX* ATls = nullptr) : FHandler(std::move(AHandler)), FTls(ATls)
  {
    FEcoute = EcouterBoucleLocale(FPort);
    FAccueil = std::thread([this] { Accueillir(); });
  }
  ~TServeurHttp()
  {
    FArret = true;
    shutdown(FEcoute, SHUT_RDWR);
    close(FEcoute);
    FAccueil.join();
    std::vector<std::thread> LConnexions;
    {
      std::lock_guard V(FVerrou);
      LConnexions.swap(FConnexions);
    }
    for (auto& T : LConnexions)
      T.join();
  }
  uint16_t Port() const { return FPort; }
  int NombreRequetes() const { return FNombre; }
  // Proxy role: nil accepts everything.
  std::function<bool(const TRequeteRecue&)> VerifierAuthProxy;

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

  // Bounded reads: a test never hangs on a client that stays silent.
  int Lire(int s, SSL* ASsl, char* ATampon, int ATaille)
  {
    for (int i = 0; i < 100 && !FArret; ++i) {
      if (!ASsl || SSL_pending(ASsl) == 0) {
        pollfd P{s, POLLIN, 0};
        int r = poll(&P, 1, 100);
        if (r == 0)
          continue;
        if (r < 0)
          return -1;
      }
      return ASsl ? SSL_read(ASsl, ATampon, ATaille) : static_cast<int>(recv(s, ATampon, ATaille, 0));
    }
    return -1;
  }
  bool Ecrire(int s, SSL* ASsl, const std::string& ATexte)
  {
    size_t n = 0;
    while (n < ATexte.size()) {
      int r = ASsl ? SSL_write(ASsl, ATexte.data() + n, static_cast<int>(ATexte.size() - n))
                   : static_cast<int>(send(s, ATexte.data() + n, ATexte.size() - n, MSG_NOSIGNAL));
      if (r <= 0)
        return false;
      n += r;
    }
    return true;
  }

  void Servir(int s)
  {
    SSL* LSsl = nullptr;
    if (FTls) {
      LSsl = SSL_new(FTls);
      SSL_set_fd(LSsl, s);
      if (SSL_accept(LSsl) != 1) {
        SSL_free(LSsl);
        close(s);
        return;
      }
    }
    std::string LTampon;
    char LBloc[16384];
    while (!FArret) {
      size_t LFinEntetes;
      while ((LFinEntetes = LTampon.find("\r\n\r\n")) == std::string::npos) {
        int r = Lire(s, LSsl, LBloc, sizeof LBloc);
        if (r <= 0)
          goto fin;
        LTampon.append(LBloc, r);
      }
      TRequeteRecue R;
      {
        std::string LTete = LTampon.substr(0, LFinEntetes);
        LTampon.erase(0, LFinEntetes + 4);
        size_t p = LTete.find("\r\n");
        std::string LLigne = LTete.substr(0, p);
        size_t e1 = LLigne.find(' '), e2 = LLigne.rfind(' ');
        R.Methode = LLigne.substr(0, e1);
        R.Cible = LLigne.substr(e1 + 1, e2 - e1 - 1);
        R.Version = LLigne.substr(e2 + 1);
        while (p != std::string::npos) {
          size_t q = LTete.find("\r\n", p + 2);
          std::string L = LTete.substr(p + 2, q == std::string::npos ? std::string::npos : q - p - 2);
          size_t d = L.find(':');
          if (d != std::string::npos) {
            std::string N = L.substr(0, d);
            for (char& c : N)
              c = static_cast<char>(tolower(c));
            R.Entetes[N] = L.substr(L.find_first_not_of(' ', d + 1));
          }
          p = q;
        }
      }
      size_t LLongueur = R.Entete("content-length").empty() ? 0 : std::stoul(R.Entete("content-length"));
      while (LTampon.size() < LLongueur) {
        int r = Lire(s, LSsl, LBloc, sizeof LBloc);
        if (r <= 0)
          goto fin;
        LTampon.append(LBloc, r);
      }
      R.Corps = LTampon.substr(0, LLongueur);
      LTampon.erase(0, LLongueur);
      ++FNombre;
      TReponse LRep;
      if (R.Cible.rfind("http://", 0) == 0 && VerifierAuthProxy && !VerifierAuthProxy(R))
        LRep = FDefiProxy(R);
      else
        LRep = FHandler(R);
      // A slow server, on purpose: it answers after its delay, or stops.
      (void)AttendreQue([this] { return FArret.load(); }, LRep.DelaiAvantMs);
      if (LRep.Couper)
        break;
      if (LRep.DelaiPauseMs > 0) {
        if (!Ecrire(s, LSsl, LRep.Brut.substr(0, LRep.PauseApres)))
          break;
        (void)AttendreQue([this] { return FArret.load(); }, LRep.DelaiPauseMs);
        LRep.Brut.erase(0, LRep.PauseApres);
      }
      if (!Ecrire(s, LSsl, LRep.Brut) || LRep.Fermer)
        break;
    }
  fin:
    if (LSsl) {
      SSL_shutdown(LSsl);
      SSL_free(LSsl);
    }
    close(s);
  }

public:
  // The 407 answer of the proxy role.
  std::function<TReponse(const TRequeteRecue&)> FDefiProxy = [](const TRequeteRecue&) {
    return Reponse(407, "refus", "Proxy-Authenticate: Basic realm=\"test\"\r\n", "Proxy Authentication Required");
  };

private:
  THandler FHandler;
  SSL_CTX* FTls;
  int FEcoute = -1;
  uint16_t FPort = 0;
  std::atomic<bool> FArret{false};
  std::atomic<int> FNombre{0};
  std::mutex FVerrou;
  std::thread FAccueil;
  std::vector<std::thread> FConnexions;
};
}  // namespace httptest
