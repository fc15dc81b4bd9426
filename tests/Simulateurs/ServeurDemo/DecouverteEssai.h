#pragma once
// A discovery datagram sent to the loopback address, as the console's server search sends it.

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

// The answer to ADatagramme sent to APort; empty when none comes within ADelai ms.
inline std::vector<uint8_t> Interroger(uint16_t APort, const std::vector<uint8_t>& ADatagramme, int ADelai = 2000)
{
  int LSocket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_port = htons(APort);
  inet_pton(AF_INET, "127.0.0.1", &LAdresse.sin_addr);
  sendto(LSocket, ADatagramme.data(), ADatagramme.size(), 0, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
  std::vector<uint8_t> LRecu(65536);
  pollfd LAttente{LSocket, POLLIN, 0};
  ssize_t LTaille = poll(&LAttente, 1, ADelai) > 0 ? recv(LSocket, LRecu.data(), LRecu.size(), 0) : 0;
  close(LSocket);
  LRecu.resize(LTaille > 0 ? static_cast<size_t>(LTaille) : 0);
  return LRecu;
}
