#include "CommunProduits/Fondation/UtilitairesWinsock.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netdb.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "CommunProduits/Fondation/UtilitairesReseau.h"
#include "Plateforme/Systeme/Hexadecimal.h"

namespace
{
struct sigaction GAncienneActionSigPipe;

std::string TexteErreur(int ACode)
{
  char LTampon[256];
  return strerror_r(ACode, LTampon, sizeof(LTampon));
}

// Groups written with leading zeros are decimal for the users; the non-strict reading below would
// take them as octal.
std::string NormaliserTexteIPv4(std::string_view ATexte)
{
  std::string LResultat;
  bool LDebutGroupe = true;
  for (char C : ATexte) {
    bool LChiffre = C >= '0' && C <= '9';
    if (C == '0' && LDebutGroupe)
      continue;
    if (!LChiffre && LDebutGroupe)
      LResultat += '0';
    LResultat += C;
    LDebutGroupe = !LChiffre;
  }
  if (LDebutGroupe)
    LResultat += '0';
  return LResultat;
}

bool LireNombre(std::string_view ATexte, uint64_t AMax, uint64_t& AValeur)
{
  unsigned LBase = 10;
  size_t i = 0;
  if (ATexte.size() > 1 && ATexte[0] == '0' && (ATexte[1] == 'x' || ATexte[1] == 'X')) {
    LBase = 16;
    i = 2;
  } else if (ATexte.size() > 1 && ATexte[0] == '0') {
    LBase = 8;
    i = 1;
  }
  if (i == ATexte.size() && LBase != 8)
    return false;
  uint64_t LValeur = 0;
  for (; i < ATexte.size(); ++i) {
    int LValeurChiffre = ValeurChiffreHexadecimal(ATexte[i]);
    if (LValeurChiffre < 0 || static_cast<unsigned>(LValeurChiffre) >= LBase)
      return false;
    unsigned LChiffre = static_cast<unsigned>(LValeurChiffre);
    LValeur = LValeur * LBase + LChiffre;
    if (LValeur > AMax)
      return false;
  }
  AValeur = LValeur;
  return true;
}

// The sockets layer's non-strict IPv4 form: 1 to 4 parts, the last one filling the bytes left;
// decimal, octal (leading 0) or hexadecimal (0x) numbers.
bool LireIPv4NonStricte(std::string_view ATexte, in_addr& AAdresse)
{
  uint32_t LParties[4];
  size_t LNombre = 0;
  size_t LDebut = 0;
  for (;;) {
    size_t LPoint = ATexte.find('.', LDebut);
    std::string_view LPartie = ATexte.substr(LDebut, LPoint == std::string_view::npos ? std::string_view::npos : LPoint - LDebut);
    if (LNombre == 4 || LPartie.empty())
      return false;
    uint64_t LValeur;
    if (!LireNombre(LPartie, 0xFFFFFFFFull, LValeur))
      return false;
    LParties[LNombre++] = static_cast<uint32_t>(LValeur);
    if (LPoint == std::string_view::npos)
      break;
    LDebut = LPoint + 1;
  }
  uint32_t LResultat = 0;
  for (size_t i = 0; i + 1 < LNombre; ++i) {
    if (LParties[i] > 255)
      return false;
    LResultat |= LParties[i] << (24 - 8 * i);
  }
  uint64_t LMaxDernier = LNombre == 1 ? 0xFFFFFFFFull : (1ull << (8 * (5 - LNombre))) - 1;
  if (LParties[LNombre - 1] > LMaxDernier)
    return false;
  LResultat |= LParties[LNombre - 1];
  AAdresse.s_addr = htonl(LResultat);
  return true;
}

bool LireIPv4(std::string_view ATexte, sockaddr_in& AAdresse)
{
  std::string LTexte = NormaliserTexteIPv4(ATexte);
  std::string_view LVue = LTexte;
  size_t LDeuxPoints = LVue.find(':');
  uint16_t LPort = 0;
  if (LDeuxPoints != std::string_view::npos && !EssayerTexteDecimalVersPort(LVue.substr(LDeuxPoints + 1), LPort))
    return false;
  if (!LireIPv4NonStricte(LVue.substr(0, LDeuxPoints), AAdresse.sin_addr))
    return false;
  AAdresse.sin_family = AF_INET;
  AAdresse.sin_port = htons(LPort);
  return true;
}

bool LireIPv6(std::string_view ATexte, sockaddr_in6& AAdresse)
{
  std::string_view LHote = ATexte;
  uint16_t LPort = 0;
  if (!ATexte.empty() && ATexte[0] == '[') {
    size_t LFermant = ATexte.find(']');
    if (LFermant == std::string_view::npos)
      return false;
    LHote = ATexte.substr(1, LFermant - 1);
    std::string_view LReste = ATexte.substr(LFermant + 1);
    if (!LReste.empty() && (LReste[0] != ':' || !EssayerTexteDecimalVersPort(LReste.substr(1), LPort)))
      return false;
  }
  uint32_t LPortee = 0;
  size_t LPourcent = LHote.find('%');
  if (LPourcent != std::string_view::npos) {
    std::string LNomPortee(LHote.substr(LPourcent + 1));
    uint64_t LValeur = 0;
    bool LNumerique = !LNomPortee.empty() && LNomPortee.size() <= 10 && LNomPortee.find_first_not_of("0123456789") == std::string::npos;
    if (LNumerique) {
      LValeur = std::stoull(LNomPortee);
      if (LValeur > 0xFFFFFFFFull)
        return false;
      LPortee = static_cast<uint32_t>(LValeur);
    } else if (LNomPortee.empty() || (LPortee = if_nametoindex(LNomPortee.c_str())) == 0) {
      return false;
    }
    LHote = LHote.substr(0, LPourcent);
  }
  std::string LTexteHote(LHote);
  if (inet_pton(AF_INET6, LTexteHote.c_str(), &AAdresse.sin6_addr) != 1)
    return false;
  AAdresse.sin6_family = AF_INET6;
  AAdresse.sin6_port = htons(LPort);
  AAdresse.sin6_scope_id = LPortee;
  return true;
}

void VerifierFamille(const sockaddr_storage& AAdresse, int AFamille)
{
  if (AAdresse.ss_family != AFamille)
    throw Exception(UtilitairesWinsock_RS_FamilleInvalide.Texte());
}
}  // namespace

void TSingletonInitialisationWinsock::Initialiser()
{
  if (FDemarre)
    return;
  struct sigaction LIgnorer
  {};
  LIgnorer.sa_handler = SIG_IGN;
  sigemptyset(&LIgnorer.sa_mask);
  if (sigaction(SIGPIPE, &LIgnorer, &GAncienneActionSigPipe) != 0) {
    int LCode = errno;
    throw Exception(UtilitairesWinsock_RS_EchecChargement_DS, {LCode, TexteErreur(LCode)});
  }
  FDemarre = true;
  EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
}

void TSingletonInitialisationWinsock::Finaliser()
{
  if (!FDemarre)
    return;
  FDemarre = false;
  if (sigaction(SIGPIPE, &GAncienneActionSigPipe, nullptr) != 0) {
    int LCode = errno;
    throw Exception(UtilitairesWinsock_RS_EchecDechargement_DS, {LCode, TexteErreur(LCode)});
  }
}

void InitialiserWinsock() { TSingletonInitialisationWinsock::Initialiser(); }

bool EssayerTexteVersSockAddr(int AFamille, std::string_view ATexte, sockaddr_storage& AAdresse)
{
  InitialiserWinsock();
  std::memset(&AAdresse, 0, sizeof(AAdresse));
  sockaddr_storage LAdresse{};
  bool LSucces = false;
  if (AFamille == AF_INET)
    LSucces = LireIPv4(ATexte, reinterpret_cast<sockaddr_in&>(LAdresse));
  else if (AFamille == AF_INET6)
    LSucces = LireIPv6(ATexte, reinterpret_cast<sockaddr_in6&>(LAdresse));
  if (LSucces)
    AAdresse = LAdresse;
  return LSucces;
}

sockaddr_storage TexteVersSockAddr(int AFamille, std::string_view ATexte)
{
  sockaddr_storage LAdresse;
  if (!EssayerTexteVersSockAddr(AFamille, ATexte, LAdresse)) {
    int LCode = AFamille == AF_INET || AFamille == AF_INET6 ? EINVAL : EAFNOSUPPORT;
    throw Exception(UtilitairesWinsock_RS_AdresseInvalideTexte_DS, {LCode, TexteErreur(LCode)});
  }
  return LAdresse;
}

std::string SockAddrVersTexte(const sockaddr_storage& AAdresse, socklen_t ALongueur)
{
  InitialiserWinsock();
  char LTampon[INET6_ADDRSTRLEN + IF_NAMESIZE + 16];
  int LCode = 0;
  if (AAdresse.ss_family == AF_INET && ALongueur >= sizeof(sockaddr_in)) {
    const sockaddr_in& LIPv4 = reinterpret_cast<const sockaddr_in&>(AAdresse);
    inet_ntop(AF_INET, &LIPv4.sin_addr, LTampon, sizeof(LTampon));
    std::string LTexte = LTampon;
    if (LIPv4.sin_port != 0)
      LTexte += ':' + std::to_string(ntohs(LIPv4.sin_port));
    return LTexte;
  }
  if (AAdresse.ss_family == AF_INET6 && ALongueur >= sizeof(sockaddr_in6)) {
    const sockaddr_in6& LIPv6 = reinterpret_cast<const sockaddr_in6&>(AAdresse);
    inet_ntop(AF_INET6, &LIPv6.sin6_addr, LTampon, sizeof(LTampon));
    std::string LTexte = LTampon;
    if (LIPv6.sin6_scope_id != 0)
      LTexte += '%' + std::to_string(LIPv6.sin6_scope_id);
    if (LIPv6.sin6_port != 0)
      LTexte = '[' + LTexte + "]:" + std::to_string(ntohs(LIPv6.sin6_port));
    return LTexte;
  }
  LCode = AAdresse.ss_family == AF_INET || AAdresse.ss_family == AF_INET6 ? EFAULT : EAFNOSUPPORT;
  throw Exception(UtilitairesWinsock_RS_AdresseInvalideSockAddr_DS, {LCode, TexteErreur(LCode)});
}

sockaddr_in& VerifierAdresseIPv4(sockaddr_storage& AAdresse)
{
  VerifierFamille(AAdresse, AF_INET);
  return reinterpret_cast<sockaddr_in&>(AAdresse);
}

const sockaddr_in& VerifierAdresseIPv4(const sockaddr_storage& AAdresse)
{
  VerifierFamille(AAdresse, AF_INET);
  return reinterpret_cast<const sockaddr_in&>(AAdresse);
}

sockaddr_in6& VerifierAdresseIPv6(sockaddr_storage& AAdresse)
{
  VerifierFamille(AAdresse, AF_INET6);
  return reinterpret_cast<sockaddr_in6&>(AAdresse);
}

const sockaddr_in6& VerifierAdresseIPv6(const sockaddr_storage& AAdresse)
{
  VerifierFamille(AAdresse, AF_INET6);
  return reinterpret_cast<const sockaddr_in6&>(AAdresse);
}

uint16_t GetPortIPv4(const sockaddr_storage& AAdresse) { return ntohs(VerifierAdresseIPv4(AAdresse).sin_port); }

uint16_t GetPortIPv6(const sockaddr_storage& AAdresse) { return ntohs(VerifierAdresseIPv6(AAdresse).sin6_port); }

void SetPortIPv4(sockaddr_storage& AAdresse, uint16_t APort) { VerifierAdresseIPv4(AAdresse).sin_port = htons(APort); }

void SetPortIPv6(sockaddr_storage& AAdresse, uint16_t APort) { VerifierAdresseIPv6(AAdresse).sin6_port = htons(APort); }

void SetAdresseIPv4(sockaddr_storage& AAdresse, const TOctetsIp& AOctets)
{
  VerifierOctetsIPv4(AOctets);
  std::memcpy(&reinterpret_cast<sockaddr_in&>(AAdresse).sin_addr, AOctets.data(), 4);
}

void SetAdresseIPv6(sockaddr_storage& AAdresse, const TOctetsIp& AOctets)
{
  VerifierOctetsIPv6(AOctets);
  std::memcpy(&reinterpret_cast<sockaddr_in6&>(AAdresse).sin6_addr, AOctets.data(), 16);
}

std::vector<sockaddr_storage> ResoudreNom(const std::string& ANom, const std::string& AService, int AFlags, int AFamille, int ATypeSocket,
                                          int AProtocole)
{
  InitialiserWinsock();
  addrinfo LIndices{};
  LIndices.ai_flags = AFlags;
  LIndices.ai_family = AFamille;
  LIndices.ai_socktype = ATypeSocket;
  LIndices.ai_protocol = AProtocole;
  addrinfo* LListe = nullptr;
  int LCode = getaddrinfo(ANom.empty() ? nullptr : ANom.c_str(), AService.empty() ? nullptr : AService.c_str(), &LIndices, &LListe);
  if (LCode != 0) {
    std::string LMessage = LCode == EAI_SYSTEM ? TexteErreur(errno) : gai_strerror(LCode);
    throw Exception(UtilitairesWinsock_RS_EchecResolution_SDS, {ANom, LCode, LMessage});
  }
  std::vector<sockaddr_storage> LAdresses;
  for (addrinfo* LInfo = LListe; LInfo; LInfo = LInfo->ai_next) {
    sockaddr_storage LAdresse{};
    std::memcpy(&LAdresse, LInfo->ai_addr, std::min<size_t>(LInfo->ai_addrlen, sizeof(LAdresse)));
    LAdresses.push_back(LAdresse);
  }
  freeaddrinfo(LListe);
  return LAdresses;
}

sockaddr_storage ChoisirAdresseIPv4(const std::vector<sockaddr_storage>& AAdresses)
{
  for (const sockaddr_storage& LAdresse : AAdresses)
    if (LAdresse.ss_family == AF_INET)
      return LAdresse;
  if (AAdresses.empty())
    LeverErreurInterne(UtilitairesWinsock_RS_AucuneAdresse.Texte());
  return AAdresses.front();
}
