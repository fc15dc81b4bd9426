#pragma once
// TCP sockets as channels of the completion port: a connection is started without blocking
// and ends on the port, as the platform's extended connect does.
//
//   uint64_t LSocket = CreerSocketTcp(AF_INET, LCode);
//   AttacherAuPort(LSocket, LPort, 0);
//   LierSocket(LSocket, LAdresseLocale);
//   ConnecterSocket(LSocket, LAdresse, &LOverlapped);   // 997: the end comes as a packet
//
// Codes are those of the socket column (10061 refused, 10054 reset...).

#include <sys/socket.h>

#include <cstdint>

#include "Plateforme/Reseau/PortTerminaison.h"

uint64_t CreerSocketTcp(int AFamille, uint32_t& ACode);
uint32_t LierSocket(uint64_t ASocket, const sockaddr_storage& AAdresse);
// 0 when connected at once (no packet), CErreurESEnCours, or the failure.
uint32_t ConnecterSocket(uint64_t ASocket, const sockaddr_storage& AAdresse, TOverlapped* AOverlapped);
uint32_t AdresseLocaleSocket(uint64_t ASocket, sockaddr_storage& AAdresse);
uint32_t AdresseDistanteSocket(uint64_t ASocket, sockaddr_storage& AAdresse);

// A listening socket and its connections, for the peers that serve TCP (the demonstration
// server, the tests): AAdresse gets the port actually bound.
uint64_t EcouterSocketTcp(sockaddr_storage& AAdresse, uint32_t& ACode);
// A connection taken at once, or CHandleInvalide with CErreurSocketBloquante when none waits.
uint64_t AccepterSocketTcp(uint64_t AEcoute, uint32_t& ACode);
// The descriptor to wait on for connections (poll), while the socket lives.
int DescripteurSocketTcp(uint64_t ASocket);

// A TCP server in the manner of a pipe server: instances of a listening socket wait for a
// connection each (ConnecterClientTube ends as for a pipe), and the connected instance is the
// channel. The listening socket goes with its last instance; the first instance is made with
// the listener.
uint64_t CreerInstanceServeurTcp(sockaddr_storage& AAdresse, uint32_t& ACode);
uint64_t CreerInstanceServeurTcpSuivante(uint64_t AInstance, uint32_t& ACode);
