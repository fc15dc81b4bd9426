#include "AdminServeur/Serveurs/AdmissionAdresseSecuriteTCP.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"

namespace
{
bool DansListe(const TypeBlocsIpBlacklistage& ABlocs, TypeParametreSecuriteClientServeur AListe, const std::vector<uint8_t>& AAdresse)
{
  const std::vector<TypeBlocIp>& L = ABlocs[AListe];
  return std::any_of(L.begin(), L.end(), [&](const TypeBlocIp& B) { return B.Contient(AAdresse); });
}

constexpr TypeParametreSecuriteClientServeur CListesApplications[] = {
  ParametreSecurite_AdresseServeur,    ParametreSecurite_AdresseServeurHttp, ParametreSecurite_AdresseRelais,
  ParametreSecurite_AdresseServiceWeb, ParametreSecurite_AdresseClient,      ParametreSecurite_AdresseClientEchangeData};

// An IPv4 address mapped into IPv6 is the IPv4 address: the lists hold it so.
std::vector<uint8_t> OctetsAdresseSocket(const sockaddr_storage& AAdresse)
{
  if (AAdresse.ss_family == AF_INET) {
    const auto* L4 = reinterpret_cast<const uint8_t*>(&reinterpret_cast<const sockaddr_in*>(&AAdresse)->sin_addr);
    return {L4, L4 + 4};
  }
  if (AAdresse.ss_family == AF_INET6) {
    const in6_addr& L6 = reinterpret_cast<const sockaddr_in6*>(&AAdresse)->sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&L6))
      return {L6.s6_addr + 12, L6.s6_addr + 16};
    return {std::begin(L6.s6_addr), std::end(L6.s6_addr)};
  }
  return {};
}
}  // namespace

bool AdresseAdmiseParParametresSecurite(int32_t ANiveauSecurite, bool AFiltrageDesApplications, bool AGererParInterdiction,
                                        const TypeBlocsIpBlacklistage& ABlocs, const std::vector<uint8_t>& AAdresse)
{
  if (ANiveauSecurite <= 1 || DansListe(ABlocs, ParametreSecurite_AdressePrivilegiee, AAdresse))
    return true;
  if (AGererParInterdiction)
    return !DansListe(ABlocs, ParametreSecurite_AdresseInterdite, AAdresse);
  if (DansListe(ABlocs, ParametreSecurite_AdresseControlee, AAdresse))
    return true;
  return AFiltrageDesApplications &&
    std::any_of(std::begin(CListesApplications), std::end(CListesApplications),
                [&](TypeParametreSecuriteClientServeur L) { return DansListe(ABlocs, L, AAdresse); });
}

bool AdresseConsoleVueParServeur(const IPtr<IFabriqueConnecteursServicesCommunication>& AFabrique, std::vector<uint8_t>& AAdresse)
{
  AAdresse.clear();
  auto* LSockets = dynamic_cast<TFabriqueConnecteursClientsSockets*>(AFabrique.get());
  if (!LSockets)
    return false;
  const sockaddr_storage& LServeur = LSockets->GetAdresse();
  if (LServeur.ss_family != AF_INET && LServeur.ss_family != AF_INET6)
    return false;
  // A datagram socket "connected" toward the server sends nothing: the system only picks the
  // route, and with it the local address a TCP connection toward the server leaves from.
  const int LSocket = ::socket(LServeur.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (LSocket < 0)
    return false;
  const socklen_t LLongueur = LServeur.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  sockaddr_storage LLocale{};
  socklen_t LLongueurLocale = sizeof(LLocale);
  const bool LOk = ::connect(LSocket, reinterpret_cast<const sockaddr*>(&LServeur), LLongueur) == 0 &&
    ::getsockname(LSocket, reinterpret_cast<sockaddr*>(&LLocale), &LLongueurLocale) == 0;
  ::close(LSocket);
  if (LOk)
    AAdresse = OctetsAdresseSocket(LLocale);
  return !AAdresse.empty();
}
