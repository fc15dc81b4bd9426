#pragma once
// The TCP security layer of the demonstration server: which addresses may open a TCP
// connection under the state's lists and level, the workstations seen over TCP with their
// suspensions after repeated failed logins, and the dates when too many connections came at
// once. The local socket is never filtered: a console of this machine can always undo a
// lock-out.
//
//   if (!LSecurite.ConnexionAdmise(LEtat, LIP, LMaintenantMs)) ... close the channel
//   LSecurite.NoterEchecLogin(LEtat, LIP, LMaintenantMs);   // may suspend the address
//
// Level 1 is the layer switched off: no list applies and no address is suspended. From level
// 2 on, the privileged list (1) is never controlled; when the server manages by forbidding,
// every other address is admitted but those of the forbidden list (2), otherwise only the
// controlled list (0) is admitted, and with the filtering of applications the lists of the
// application kinds (3 to 8) too. Suspensions and saturations are kept in memory: a restart lifts them.

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/Type_IPPosteConnecte.h"
#include "Simulateurs/ServeurDemo/EtatServeurDemo.h"

// The level's protection of logins: failures from one address before it is suspended, and the
// minutes it stays so; the minutes of TCP connections that the list of workstations covers; the
// connections per second beyond which the server counts a saturation.
struct TRegleNiveauSecuriteDemo
{
  int32_t EchecsAvantSuspension = 0;  // 0: no suspension
  int32_t MinutesSuspension = 0;
  int32_t MinutesPostesRecents = 60;
  int32_t ConnexionsParSeconde = 0;  // 0: no count
};
TRegleNiveauSecuriteDemo RegleNiveauSecuriteDemo(int32_t ANiveau);

// Whether the lists admit AIP, before any suspension (true at level 1).
bool AdresseAdmiseParListes(const TEtatServeurDemo& AEtat, const std::vector<uint8_t>& AIP);
// False when no client could connect with the state's settings: every address forbidden but
// those of empty lists.
bool ParametresSecuriteConsistants(const TEtatServeurDemo& AEtat);

class TSecuriteTcpServeurDemo
{
public:
  // A new TCP connection from AIP at AMaintenantMs (a monotonic clock): it is seen, and admitted
  // unless the lists refuse it or the address is suspended.
  bool ConnexionAdmise(const TEtatServeurDemo& AEtat, const std::vector<uint8_t>& AIP, int64_t AMaintenantMs);
  // Whether a caller from AIP is refused now (lists or suspension); calls that come over a
  // connection opened before a change of the lists meet it too.
  bool Refuse(const TEtatServeurDemo& AEtat, const std::vector<uint8_t>& AIP, int64_t AMaintenantMs) const;
  bool Suspendu(const TEtatServeurDemo& AEtat, const std::vector<uint8_t>& AIP, int64_t AMaintenantMs) const;
  // A failed login from AIP; true when it suspends the address.
  bool NoterEchecLogin(const TEtatServeurDemo& AEtat, const std::vector<uint8_t>& AIP, int64_t AMaintenantMs);
  void NoterReussiteLogin(const std::vector<uint8_t>& AIP);
  // Lifts every suspension; the counts of suspensions stay, as the list shows them.
  void EffacerSuspensions();
  // The workstations seen within the level's minutes, with their state.
  TIPPostesConnectesDynArray Postes(const TEtatServeurDemo& AEtat, int64_t AMaintenantMs) const;
  // TDateTime values, oldest first.
  const std::vector<double>& DatesSaturation() const { return FDatesSaturation; }

private:
  struct TPoste
  {
    std::vector<uint8_t> IP;
    int64_t DernierEvenement = 0;
    int32_t Echecs = 0;
    uint32_t NombreSuspension = 0;
    int64_t FinSuspension = 0;
  };
  TPoste& Poste(const std::vector<uint8_t>& AIP, int64_t AMaintenantMs);
  const TPoste* Trouver(const std::vector<uint8_t>& AIP) const;
  void CompterConnexion(const TEtatServeurDemo& AEtat, int64_t AMaintenantMs);

  std::vector<TPoste> FPostes;
  int64_t FDebutSeconde = 0;
  int32_t FConnexionsSeconde = 0;
  bool FSatureCetteSeconde = false;
  std::vector<double> FDatesSaturation;
};

// The address bytes of a socket address (an IPv4 address mapped into IPv6 as its 4 bytes).
std::vector<uint8_t> OctetsAdresse(const sockaddr_storage& AAdresse);
// An address's text, without port.
std::string AdresseIpEnTexte(const std::vector<uint8_t>& AIP);
// The remote address of a connected socket; empty when it has none.
std::vector<uint8_t> AdresseDistanteCanal(uint64_t ACanal);

// Saturation dates kept at most.
inline constexpr size_t DatesSaturationMax = 100;
