#include "CommunProduits/Communication/ResolutionNomsDNS.h"

#include <netinet/in.h>

#include "CommunProduits/Fondation/UtilitairesWinsock.h"

std::vector<sockaddr_storage> ResoudreNomDNS(const std::string& ANoeud, const std::string& AService, int AIndicateurs)
{
  return ResoudreNom(ANoeud, AService, AIndicateurs, AF_UNSPEC, SOCK_STREAM, IPPROTO_TCP);
}
