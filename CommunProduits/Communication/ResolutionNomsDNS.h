#pragma once
// The name resolution that clients of the communication layer connect with: every TCP address
// of a host name and a service, in the resolver's order.
//
//   TPointDAttacheClientSocket LPoint(ChoisirAdresseIPv4(ResoudreNomDNS("smtp.ecole.fr", "587", 0)));

#include <sys/socket.h>

#include <string>
#include <vector>

// Raises the resolution error ("Échec de la résolution DNS du nom ...") when the name cannot be
// resolved.
std::vector<sockaddr_storage> ResoudreNomDNS(const std::string& ANoeud, const std::string& AService, int AIndicateurs);
