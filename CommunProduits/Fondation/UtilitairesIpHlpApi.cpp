/*
 * Reads the machine's name from the system, asks the resolver for its canonical form and derives
 * host and domain from the two. A dot in the name itself settles the split; the canonical name
 * serves only without one.
 */
#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "Plateforme/Systeme/Exception.h"

TypeParametresReseau ParametresReseau()
{
  // The zero fill and the byte held back keep the text terminated even if the name is cut.
  char LHote[HOST_NAME_MAX + 1] = {};
  if (gethostname(LHote, sizeof(LHote) - 1) != 0) {
    // Saved first, as the calls that build the message may change errno.
    int LCode = errno;
    throw EOSError(Format(UtilitairesIpHlpApi_RS_EchecGetNetworkParams_DS, {LCode, MessageErreurSysteme(LCode)}), LCode);
  }
  TypeParametresReseau LRes;
  std::string LNom = LHote;
  // The domain is what the resolver's canonical name adds to the host name; a host that the
  // resolver does not know has none.
  std::string LCanonique = LNom;
  addrinfo LIndications{};
  LIndications.ai_flags = AI_CANONNAME;
  LIndications.ai_socktype = SOCK_STREAM;
  addrinfo* LAdresses = nullptr;
  if (getaddrinfo(LHote, nullptr, &LIndications, &LAdresses) == 0) {
    if (LAdresses && LAdresses->ai_canonname)
      LCanonique = LAdresses->ai_canonname;
    freeaddrinfo(LAdresses);
  }
  size_t LPoint = LNom.find('.');
  if (LPoint != std::string::npos) {
    LRes.NomMachine = LNom.substr(0, LPoint);
    LRes.NomDomaine = LNom.substr(LPoint + 1);
  } else {
    LRes.NomMachine = LNom;
    // For "pc1", "pc1.exemple.fr" gives the domain "exemple.fr"; a canonical name that starts
    // otherwise gives none, nor does a bare "pc1.".
    if (LCanonique.size() > LNom.size() + 1 && LCanonique.compare(0, LNom.size() + 1, LNom + ".") == 0)
      LRes.NomDomaine = LCanonique.substr(LNom.size() + 1);
  }
  return LRes;
}

std::string NomCompletMachine(const TypeParametresReseau& AParametres)
{
  if (AParametres.NomDomaine.empty())
    return AParametres.NomMachine;
  return AParametres.NomMachine + "." + AParametres.NomDomaine;
}

std::string NomCompletMachine() { return NomCompletMachine(ParametresReseau()); }

std::string TexteAdresseMac(const uint8_t AOctets[6])
{
  // Six pairs of digits, five colons and the terminator: 12 + 5 + 1.
  char LTexte[18];
  std::snprintf(LTexte, sizeof(LTexte), "%2.2x:%2.2x:%2.2x:%2.2x:%2.2x:%2.2x", AOctets[0], AOctets[1], AOctets[2], AOctets[3], AOctets[4],
                AOctets[5]);
  return LTexte;
}
