/*
 * Turns port texts into numbers, checks them and lists the local IPv4 addresses. AnalyserPort is
 * the common entry for texts that may name a service: it tries a number, then a service, and gives
 * both a class and a port. TexteVersPort turns the bad classes into an exception, while
 * VerifierTextePort turns them into messages and hands the rest to VerifierPort. Ports are handled
 * in host order, addresses in network order.
 */
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/UtilitairesReseau.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>

#include <algorithm>

#include "CommunProduits/Fondation/AdresseIp.h"
#include "Plateforme/Systeme/Exception.h"

std::optional<uint16_t> ChercherService(const std::string& ANom, const std::string& AProtocole)
{
  servent LService;
  servent* LResultat = nullptr;
  char LTampon[4096];
  // A zero return with a null result means that the service is not listed, so both are tested.
  if (getservbyname_r(ANom.c_str(), AProtocole.c_str(), &LService, LTampon, sizeof(LTampon), &LResultat) != 0 || !LResultat)
    return std::nullopt;
  return ntohs(static_cast<uint16_t>(LResultat->s_port));
}

TypeClassePort ClasserPort(uint16_t APort)
{
  if (APort == 0)
    return cpZero;
  if (APort <= 1023)
    return cpReserve;
  if (APort <= 49151)
    return cpEnregistre;
  return cpDynamique;
}

TypeClassePort AnalyserPort(std::string_view ATexte, uint16_t& APort)
{
  // Set first, so that the port is 0 in each case that yields none.
  APort = 0;
  if (ATexte.empty())
    return cpZero;
  int32_t LValeur;
  if (TryStrToInt(ATexte, LValeur)) {
    if (LValeur < 0 || LValeur > 65535)
      return cpHorsBornes;
    APort = static_cast<uint16_t>(LValeur);
    return ClasserPort(APort);
  }
  std::string LNom(ATexte);
  std::optional<uint16_t> LPort = ChercherService(LNom, "tcp");
  // The second try passes the protocol number as text, "6", for a services entry that names its
  // protocol that way.
  if (!LPort)
    LPort = ChercherService(LNom, std::to_string(IPPROTO_TCP));
  if (!LPort)
    return cpServiceInconnu;
  APort = *LPort;
  return ClasserPort(APort);
}

uint16_t TexteVersPort(std::string_view ATexte)
{
  uint16_t LPort;
  switch (AnalyserPort(ATexte, LPort)) {
    case cpReserve:
    case cpEnregistre:
    case cpDynamique: return LPort;
    default: throw Exception(UtilitairesReseau_RS_PortInvalide_S, {ATexte});
  }
}

std::string PortVersTexte(uint16_t APort) { return APort == 0 ? std::string() : std::to_string(APort); }

bool EssayerTexteDecimalVersPort(std::string_view ATexte, uint16_t& APort)
{
  // Five digits bound the value to 99999, which cannot overflow. Leading zeros count: "00080"
  // gives 80, "000080" is refused. APort keeps its value on failure, and "0" is accepted.
  if (ATexte.empty() || ATexte.size() > 5)
    return false;
  uint32_t LValeur = 0;
  for (char C : ATexte) {
    if (C < '0' || C > '9')
      return false;
    LValeur = LValeur * 10 + (C - '0');
  }
  if (LValeur > 65535)
    return false;
  APort = static_cast<uint16_t>(LValeur);
  return true;
}

bool VerifierPort(uint16_t APort, bool ASansAvertissementPortReserve, const std::vector<uint16_t>& APortsInterdits, std::string& AMessage)
{
  AMessage.clear();
  TypeClassePort LClasse = ClasserPort(APort);
  if (LClasse == cpZero) {
    AMessage = Format(UtilitairesReseau_RS_NumeroPortInvalide_D, {APort});
    return false;
  }
  // No return here: the forbidden list is still to be checked, and its refusal replaces this
  // warning. With 80 in the list, the message is the refusal alone.
  if (LClasse == cpReserve && !ASansAvertissementPortReserve)
    AMessage = Format(UtilitairesReseau_RS_PortReserve_D, {APort});
  if (std::find(APortsInterdits.begin(), APortsInterdits.end(), APort) != APortsInterdits.end()) {
    AMessage = Format(UtilitairesReseau_RS_PortInterdit_D, {APort});
    return false;
  }
  return true;
}

bool VerifierTextePort(std::string_view ATexte, bool ASansAvertissementPortReserve, const std::vector<uint16_t>& APortsInterdits,
                       uint16_t& APort, std::string& AMessage)
{
  AMessage.clear();
  switch (AnalyserPort(ATexte, APort)) {
    case cpHorsBornes: AMessage = Format(UtilitairesReseau_RS_PortInvalide_S, {ATexte}); return false;
    case cpServiceInconnu: AMessage = Format(UtilitairesReseau_RS_ServiceIntrouvable_S, {ATexte}); return false;
    // Takes cpZero too, so an empty text is refused with the message for port 0.
    default: return VerifierPort(APort, ASansAvertissementPortReserve, APortsInterdits, AMessage);
  }
}

void AdressesIPv4Locales(bool AEnTexte, std::vector<std::string>& ATextes, std::vector<uint32_t>& AValeurs)
{
  ATextes.clear();
  AValeurs.clear();
  ifaddrs* LListe = nullptr;
  if (getifaddrs(&LListe) != 0)
    return;
  std::vector<uint32_t> LExternes, LBouclage;
  for (ifaddrs* LInterface = LListe; LInterface; LInterface = LInterface->ifa_next) {
    // An interface without an address has a null ifa_addr, so that test must come first.
    if (!LInterface->ifa_addr || LInterface->ifa_addr->sa_family != AF_INET || !(LInterface->ifa_flags & IFF_UP))
      continue;
    uint32_t LValeur = reinterpret_cast<const sockaddr_in*>(LInterface->ifa_addr)->sin_addr.s_addr;
    std::vector<uint32_t>& LCible = (LInterface->ifa_flags & IFF_LOOPBACK) ? LBouclage : LExternes;
    // An address carried by two interfaces of the same group is listed once.
    if (std::find(LCible.begin(), LCible.end(), LValeur) == LCible.end())
      LCible.push_back(LValeur);
  }
  freeifaddrs(LListe);
  // The host's own name resolves to its network addresses; loopback only on a machine without one.
  const std::vector<uint32_t>& LAdresses = LExternes.empty() ? LBouclage : LExternes;
  for (uint32_t LValeur : LAdresses) {
    if (AEnTexte) {
      char LTampon[INET_ADDRSTRLEN];
      in_addr LAdresse{LValeur};
      // The buffer fits the longest dotted IPv4 text, so inet_ntop has no reason to return null,
      // from which no string can be built.
      ATextes.push_back(inet_ntop(AF_INET, &LAdresse, LTampon, sizeof(LTampon)));
    } else {
      AValeurs.push_back(LValeur);
    }
  }
}

std::string ListeAdressesIPv4Locales()
{
  std::vector<std::string> LTextes;
  std::vector<uint32_t> LValeurs;
  AdressesIPv4Locales(true, LTextes, LValeurs);
  std::string LListe;
  for (const std::string& LTexte : LTextes) {
    if (!LListe.empty())
      LListe += ", ";
    LListe += LTexte;
  }
  return LListe;
}
