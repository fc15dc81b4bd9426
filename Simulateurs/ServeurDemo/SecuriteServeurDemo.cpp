/*
 * Turns socket addresses into byte vectors and back, and decides from the state's lists and from
 * records kept per address whether a TCP caller is refused. ConnexionAdmise records the address
 * and counts the connection before it asks Refuse, which joins the list rule to Suspendu. Failures
 * reported to NoterEchecLogin add up on the same records until one of them sets the end of a
 * suspension, which Suspendu compares with the caller's time. The times passed in must come from
 * one millisecond clock; the saturation dates are calendar dates instead.
 */
#include "Simulateurs/ServeurDemo/SecuriteServeurDemo.h"

#include <netinet/in.h>

#include <algorithm>
#include <cstring>

#include "AdminServeur/Serveurs/AdmissionAdresseSecuriteTCP.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"

#include "Plateforme/Reseau/SocketsTcp.h"

std::vector<uint8_t> OctetsAdresse(const sockaddr_storage& AAdresse)
{
  if (AAdresse.ss_family == AF_INET) {
    const auto* L4 = reinterpret_cast<const sockaddr_in*>(&AAdresse);
    const auto* LOctets = reinterpret_cast<const uint8_t*>(&L4->sin_addr);
    return {LOctets, LOctets + 4};
  }
  if (AAdresse.ss_family == AF_INET6) {
    const auto* L6 = reinterpret_cast<const sockaddr_in6*>(&AAdresse);
    const uint8_t* LOctets = L6->sin6_addr.s6_addr;
    // The IPv4 address sits in the last four bytes of a mapped one. Reduced to them, a client seen
    // through an IPv6 socket meets the same list blocks and the same record as over plain IPv4.
    if (IN6_IS_ADDR_V4MAPPED(&L6->sin6_addr))
      return {LOctets + 12, LOctets + 16};
    return {LOctets, LOctets + 16};
  }
  return {};
}

std::string AdresseIpEnTexte(const std::vector<uint8_t>& AIP)
{
  sockaddr_storage LAdresse{};
  if (AIP.size() == 4) {
    auto* L4 = reinterpret_cast<sockaddr_in*>(&LAdresse);
    L4->sin_family = AF_INET;
    std::memcpy(&L4->sin_addr, AIP.data(), 4);
  } else {
    auto* L6 = reinterpret_cast<sockaddr_in6*>(&LAdresse);
    L6->sin6_family = AF_INET6;
    // The copy stops at 16 bytes, the size of the field; a shorter vector leaves the remaining
    // bytes at zero.
    std::memcpy(&L6->sin6_addr, AIP.data(), std::min<size_t>(16, AIP.size()));
  }
  std::string LTexte = SockAddrVersTexte(LAdresse);
  // Without its port.
  size_t LDeux = LTexte.rfind(':');
  return LDeux == std::string::npos ? LTexte : LTexte.substr(0, LDeux);
}

std::vector<uint8_t> AdresseDistanteCanal(uint64_t ACanal)
{
  sockaddr_storage LAdresse{};
  if (AdresseDistanteSocket(ACanal, LAdresse) != 0)
    return {};
  return OctetsAdresse(LAdresse);
}

TRegleNiveauSecuriteDemo RegleNiveauSecuriteDemo(int32_t ANiveau)
{
  // As the console's security page describes each level.
  switch (ANiveau) {
    // The values follow the order of the structure's fields: at level 2, five failures suspend an
    // address for 1 minute, the list covers 30 minutes and the 201st connection of a second is a
    // saturation.
    case 2: return {5, 1, 30, 200};
    case 3: return {3, 1, 30, 100};
    case 4: return {3, 5, 10, 50};
    // Any other level, level 1 included, keeps the defaults: no suspension, no saturation count, a
    // list of 60 minutes.
    default: return {};
  }
}

namespace
{
bool DansListe(const TEtatServeurDemo& AEtat, TypeParametreSecuriteClientServeur AListe, const std::vector<uint8_t>& AIP)
{
  const std::vector<TypeBlocIp>& LBlocs = AEtat.BlocsBlacklistage[AListe];
  return std::any_of(LBlocs.begin(), LBlocs.end(), [&](const TypeBlocIp& B) { return B.Contient(AIP); });
}

bool CoucheActive(const TEtatServeurDemo& AEtat) { return AEtat.NiveauSecurite > 1; }

// The lists of the application kinds: with the filtering of applications, their addresses may
// connect (the kind is told after the connection).
constexpr TypeParametreSecuriteClientServeur CListesApplications[] = {
  ParametreSecurite_AdresseServeur,    ParametreSecurite_AdresseServeurHttp, ParametreSecurite_AdresseRelais,
  ParametreSecurite_AdresseServiceWeb, ParametreSecurite_AdresseClient,      ParametreSecurite_AdresseClientEchangeData};
}  // namespace

bool AdresseAdmiseParListes(const TEtatServeurDemo& AEtat, const std::vector<uint8_t>& AIP)
{
  // The console's rule, so that its warning before a lock-out says what this server does.
  return AdresseAdmiseParParametresSecurite(AEtat.NiveauSecurite, AEtat.FiltrageDesApplications, AEtat.GererParInterdiction,
                                            AEtat.BlocsBlacklistage, AIP);
}

bool ParametresSecuriteConsistants(const TEtatServeurDemo& AEtat)
{
  auto NonVide = [&](TypeParametreSecuriteClientServeur L) { return !AEtat.BlocsBlacklistage[L].empty(); };
  // Managing by forbidding admits unlisted addresses, so it passes whatever the lists hold.
  // Otherwise one list that admits must have a block, and the application lists count just when
  // their filtering is on.
  return AEtat.GererParInterdiction || NonVide(ParametreSecurite_AdresseControlee) || NonVide(ParametreSecurite_AdressePrivilegiee) ||
    (AEtat.FiltrageDesApplications && std::any_of(std::begin(CListesApplications), std::end(CListesApplications), NonVide));
}

bool TSecuriteTcpServeurDemo::ConnexionAdmise(const TEtatServeurDemo& AEtat, const std::vector<uint8_t>& AIP, int64_t AMaintenantMs)
{
  // The visit is recorded before the verdict, so a refused address shows in the list of
  // workstations too.
  Poste(AIP, AMaintenantMs).DernierEvenement = AMaintenantMs;
  CompterConnexion(AEtat, AMaintenantMs);
  return !Refuse(AEtat, AIP, AMaintenantMs);
}

bool TSecuriteTcpServeurDemo::Refuse(const TEtatServeurDemo& AEtat, const std::vector<uint8_t>& AIP, int64_t AMaintenantMs) const
{
  return !AdresseAdmiseParListes(AEtat, AIP) || Suspendu(AEtat, AIP, AMaintenantMs);
}

bool TSecuriteTcpServeurDemo::Suspendu(const TEtatServeurDemo& AEtat, const std::vector<uint8_t>& AIP, int64_t AMaintenantMs) const
{
  // A privileged address is never controlled, a lifted layer suspends nothing.
  if (!CoucheActive(AEtat) || AEtat.PasDeBlackListage || DansListe(AEtat, ParametreSecurite_AdressePrivilegiee, AIP))
    return false;
  const TPoste* P = Trouver(AIP);
  // The end is excluded: at FinSuspension itself the address is admitted again. An address without
  // a record was never suspended.
  return P && AMaintenantMs < P->FinSuspension;
}

bool TSecuriteTcpServeurDemo::NoterEchecLogin(const TEtatServeurDemo& AEtat, const std::vector<uint8_t>& AIP, int64_t AMaintenantMs)
{
  TRegleNiveauSecuriteDemo LRegle = RegleNiveauSecuriteDemo(AEtat.NiveauSecurite);
  TPoste& P = Poste(AIP, AMaintenantMs);
  P.DernierEvenement = AMaintenantMs;
  if (LRegle.EchecsAvantSuspension == 0 || AEtat.PasDeBlackListage || DansListe(AEtat, ParametreSecurite_AdressePrivilegiee, AIP))
    return false;
  // At level 3 the first two failures stop here and the third one suspends.
  if (++P.Echecs < LRegle.EchecsAvantSuspension)
    return false;
  // The count starts again from zero, so a further suspension takes a whole new series of
  // failures.
  P.Echecs = 0;
  ++P.NombreSuspension;
  P.FinSuspension = AMaintenantMs + static_cast<int64_t>(LRegle.MinutesSuspension) * 60000;
  return true;
}

void TSecuriteTcpServeurDemo::NoterReussiteLogin(const std::vector<uint8_t>& AIP)
{
  for (TPoste& P : FPostes)
    if (P.IP == AIP)
      P.Echecs = 0;
}

void TSecuriteTcpServeurDemo::EffacerSuspensions()
{
  for (TPoste& P : FPostes) {
    P.FinSuspension = 0;
    P.Echecs = 0;
  }
}

TIPPostesConnectesDynArray TSecuriteTcpServeurDemo::Postes(const TEtatServeurDemo& AEtat, int64_t AMaintenantMs) const
{
  const int64_t LFenetre = static_cast<int64_t>(RegleNiveauSecuriteDemo(AEtat.NiveauSecurite).MinutesPostesRecents) * 60000;
  TIPPostesConnectesDynArray LPostes;
  for (const TPoste& P : FPostes) {
    // An address still suspended stays listed however old its last event is.
    if (AMaintenantMs - P.DernierEvenement > LFenetre && !Suspendu(AEtat, P.IP, AMaintenantMs))
      continue;
    TypeIPPosteConnecte L;
    L.IP = P.IP;
    L.EnBlackListe = Suspendu(AEtat, P.IP, AMaintenantMs);
    L.NombreSuspension = P.NombreSuspension;
    L.PointBlackList = static_cast<uint32_t>(P.Echecs);
    L.TickcountDernierEvenement = P.DernierEvenement;
    LPostes.push_back(std::move(L));
  }
  return LPostes;
}

TSecuriteTcpServeurDemo::TPoste& TSecuriteTcpServeurDemo::Poste(const std::vector<uint8_t>& AIP, int64_t AMaintenantMs)
{
  for (TPoste& P : FPostes)
    if (P.IP == AIP)
      return P;
  // The new record gets its address and time here; its counters and its end of suspension start at
  // zero. Adding it can move the others, so a reference returned earlier must not be kept across a
  // call.
  FPostes.push_back({AIP, AMaintenantMs});
  return FPostes.back();
}

const TSecuriteTcpServeurDemo::TPoste* TSecuriteTcpServeurDemo::Trouver(const std::vector<uint8_t>& AIP) const
{
  for (const TPoste& P : FPostes)
    if (P.IP == AIP)
      return &P;
  return nullptr;
}

void TSecuriteTcpServeurDemo::CompterConnexion(const TEtatServeurDemo& AEtat, int64_t AMaintenantMs)
{
  // The second starts with the first connection that comes 1000 ms or more after the previous
  // start, not on a clock second.
  if (AMaintenantMs - FDebutSeconde >= 1000) {
    FDebutSeconde = AMaintenantMs;
    FConnexionsSeconde = 0;
    FSatureCetteSeconde = false;
  }
  ++FConnexionsSeconde;
  const int32_t LLimite = RegleNiveauSecuriteDemo(AEtat.NiveauSecurite).ConnexionsParSeconde;
  // One date per saturated second.
  if (LLimite == 0 || FConnexionsSeconde <= LLimite || FSatureCetteSeconde)
    return;
  FSatureCetteSeconde = true;
  FDatesSaturation.push_back(MaintenantDateHeure());
  // Beyond the maximum the oldest date goes, which keeps the list in order.
  if (FDatesSaturation.size() > DatesSaturationMax)
    FDatesSaturation.erase(FDatesSaturation.begin());
}
