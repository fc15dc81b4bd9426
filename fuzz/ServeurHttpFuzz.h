/*
 * The constructor opens a listening socket and starts one detached thread, which serves
 * connections one at a time. That thread and the callers share the answer under a mutex; it is
 * read once a request's headers are in, so set it before the client connects.
 */
#pragma once
// A loopback HTTP peer for the fuzz targets: it answers every connection with the current answer,
// whatever the request, once the request's headers are in, then closes.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class TServeurHttpFuzz
{
public:
  TServeurHttpFuzz()
  {
    FSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in LAdresse{};
    LAdresse.sin_family = AF_INET;
    LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t LTaille = sizeof LAdresse;
    // Port 0 lets the kernel pick a free port, which getsockname reads back.
    if (FSocket < 0 || bind(FSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof LAdresse) != 0 || listen(FSocket, 16) != 0 ||
        getsockname(FSocket, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille) != 0)
      std::abort();
    FPort = ntohs(LAdresse.sin_port);
    // The thread uses this object and its loop has no exit, so the object must live as long as the
    // process.
    std::thread([this] { Servir(); }).detach();
  }
  uint16_t Port() const { return FPort; }
  void DefinirReponse(std::string AReponse)
  {
    std::lock_guard V(FVerrou);
    FReponse = std::move(AReponse);
  }

private:
  void Servir()
  {
    for (;;) {
      const int LClient = accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
      if (LClient < 0)
        continue;
      std::string LRequete;
      char LTampon[4096];
      // The whole text is searched because the blank line may straddle two reads. The size is
      // tested before reading, so 65535 bytes can still grow to 69631.
      while (LRequete.find("\r\n\r\n") == std::string::npos && LRequete.size() < 65536) {
        const ssize_t n = read(LClient, LTampon, sizeof LTampon);
        if (n <= 0)
          break;
        LRequete.append(LTampon, static_cast<size_t>(n));
      }
      std::string LReponse;
      {
        // Copying under the lock keeps a slow client from blocking DefinirReponse during the send.
        std::lock_guard V(FVerrou);
        LReponse = FReponse;
      }
      for (size_t LEcrit = 0; LEcrit < LReponse.size();) {
        // A send may be partial, hence the loop; MSG_NOSIGNAL makes a vanished client an error
        // instead of a fatal SIGPIPE.
        const ssize_t n = send(LClient, LReponse.data() + LEcrit, LReponse.size() - LEcrit, MSG_NOSIGNAL);
        if (n <= 0)
          break;
        LEcrit += static_cast<size_t>(n);
      }
      shutdown(LClient, SHUT_WR);
      close(LClient);
    }
  }

  int FSocket = -1;
  uint16_t FPort = 0;
  std::mutex FVerrou;
  std::string FReponse;
};
