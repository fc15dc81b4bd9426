#pragma once
// Socket addresses and their texts, name resolution, and the once-per-process start-up of the
// sockets layer. Texts are those the console has always shown and accepted: "a.b.c.d:port",
// "[v6]:port", the address alone when the port is 0, and IPv4 groups with leading zeros read as
// decimal (010.001.000.255 is 10.1.0.255), not octal.
//
//   sockaddr_storage LAdresse = TexteVersSockAddr(AF_INET, "192.168.001.010:8080");
//   SockAddrVersTexte(LAdresse);                     // "192.168.1.10:8080"
//   ChoisirAdresseIPv4(ResoudreNom("serveur", "49300", AI_PASSIVE, AF_UNSPEC, SOCK_STREAM, 0));

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <netdb.h>
#include <netinet/in.h>

#include "CommunProduits/Fondation/AdresseIp.h"
#include "CommunProduits/Fondation/ClasseFinalisable.h"

VN_RESOURCESTRING(UtilitairesWinsock_RS_EchecChargement_DS, "Erreur au chargement du module de communication (WSAStartup, %0:d) : %1:s");
VN_RESOURCESTRING(UtilitairesWinsock_RS_EchecDechargement_DS,
                  "Erreur au déchargement du module de communication (WSACleanup, %0:d) : %1:s");
VN_RESOURCESTRING(UtilitairesWinsock_RS_AdresseInvalideTexte_DS, "Adresse invalide (WSAStringToAddress, %0:d) : %1:s");
VN_RESOURCESTRING(UtilitairesWinsock_RS_AdresseInvalideSockAddr_DS, "Adresse invalide (WSAAddressToString, %0:d) : %1:s");
VN_RESOURCESTRING(UtilitairesWinsock_RS_FamilleInvalide, "L'adresse n'est pas une adresse valide pour ce protocole.");
VN_RESOURCESTRING(UtilitairesWinsock_RS_EchecResolution_SDS,
                  "Échec de la résolution DNS du nom \"%0:s\" (GetAddrInfoW, %1:d) : %2:s.\r\n"
                  "Veuillez vérifier que l'adresse saisie \"%0:s\" est correcte.");
VN_RESOURCESTRING(UtilitairesWinsock_RS_AucuneAdresse, "aucune adresse à choisir");

// The sockets layer is started once per process. On this platform starting it means that a
// write on a socket whose peer has gone returns EPIPE instead of killing the process with
// SIGPIPE; the previous disposition comes back at the early finalisation.
class TSingletonInitialisationWinsock : public TClasseFinalisable
{
  VN_CLASSE(TSingletonInitialisationWinsock, TClasseFinalisable)
public:
  static void Initialiser();
  static void Finaliser();
  static bool EstDemarre() { return FDemarre; }

private:
  // Not locked: the first call is expected from one thread.
  static inline bool FDemarre = false;
};

void InitialiserWinsock();

// AFamille is AF_INET or AF_INET6; the port part is optional. False on any other text.
[[nodiscard]] bool EssayerTexteVersSockAddr(int AFamille, std::string_view ATexte, sockaddr_storage& AAdresse);
sockaddr_storage TexteVersSockAddr(int AFamille, std::string_view ATexte);
std::string SockAddrVersTexte(const sockaddr_storage& AAdresse, socklen_t ALongueur = sizeof(sockaddr_storage));

// The address seen as its family's structure; raises when the family is another one.
sockaddr_in& VerifierAdresseIPv4(sockaddr_storage& AAdresse);
const sockaddr_in& VerifierAdresseIPv4(const sockaddr_storage& AAdresse);
sockaddr_in6& VerifierAdresseIPv6(sockaddr_storage& AAdresse);
const sockaddr_in6& VerifierAdresseIPv6(const sockaddr_storage& AAdresse);

// Ports in host order.
uint16_t GetPortIPv4(const sockaddr_storage& AAdresse);
uint16_t GetPortIPv6(const sockaddr_storage& AAdresse);
void SetPortIPv4(sockaddr_storage& AAdresse, uint16_t APort);
void SetPortIPv6(sockaddr_storage& AAdresse, uint16_t APort);
// Copy the address bytes (4, respectively 16, else "Adresse IP invalide."); the family is left
// as it is.
void SetAdresseIPv4(sockaddr_storage& AAdresse, const TOctetsIp& AOctets);
void SetAdresseIPv6(sockaddr_storage& AAdresse, const TOctetsIp& AOctets);

// Every address of the name, in the resolver's order; raises when the name cannot be resolved.
std::vector<sockaddr_storage> ResoudreNom(const std::string& ANom, const std::string& AService, int AFlags, int AFamille, int ATypeSocket,
                                          int AProtocole);
// The first IPv4 address, else the first one: IPv4 is preferred when a name has both.
sockaddr_storage ChoisirAdresseIPv4(const std::vector<sockaddr_storage>& AAdresses);
