#pragma once
// Named pipes as local sockets. A pipe name "\\.\pipe\A\B" is the socket "A/B" under the
// user's runtime folder ($XDG_RUNTIME_DIR, else a private folder of mode 0700 in the temporary
// folder); a byte-mode pipe is a stream socket, a message-mode pipe a SOCK_SEQPACKET socket.
// The instances of a pipe that one process serves share one listening socket; the process
// that created the first instance owns the name while any of its instances lives (a lock file
// beside the socket says so), and a socket file that nobody owns is a leftover, replaced.
//
//   uint32_t LCode;
//   uint64_t LInstance = CreerInstanceTube("\\\\.\\pipe\\Varneth\\Console", CTubeAccesDuplex |
//     CTubePremiereInstance | CTubeOverlapped, 0, 255, 0600, LCode);
//   AttacherAuPort(LInstance, LPort, 0);
//   ConnecterClientTube(LInstance, &LOverlapped);   // 997: the client's arrival ends it
//
//   uint64_t LClient = OuvrirTube("\\\\.\\pipe\\Varneth\\Console", 0xC0000000, LCode);

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "Plateforme/Reseau/PortTerminaison.h"

// Open modes and pipe modes, with the platform's values.
inline constexpr uint32_t CTubeAccesDuplex = 0x00000003;
inline constexpr uint32_t CTubePremiereInstance = 0x00080000;
inline constexpr uint32_t CTubeOverlapped = 0x40000000;
inline constexpr uint32_t CTubeTypeMessage = 0x00000004;
inline constexpr uint32_t CTubeLectureMessage = 0x00000002;
inline constexpr uint32_t CTubeInstancesIllimitees = 255;

// The update service's pipe is the machine's, not the user's: its socket is the path of the
// machine setting "CheminTube" under ClefServiceMiseAJour (VN_TUBE_SERVICE_MAJ replaces it, for the
// tests and the demonstration), else CheminTubeServiceMiseAJourParDefaut. Whoever holds that name
// can stop the application or announce versions to it, so a client accepts the server end only
// when its process runs as the service's account (setting "Compte", a name or a uid, default
// "root") and the socket's folder belongs to that account, which alone may write there.
inline constexpr const char* NomTubeServiceMiseAJour = "\\\\.\\pipe\\Varneth\\ServiceMiseAJour\\v1.0";
inline constexpr const char* VariableTubeServiceMiseAJour = "VN_TUBE_SERVICE_MAJ";
inline constexpr const char* ClefServiceMiseAJour = "SOFTWARE\\Varneth\\ServiceMiseAJour";
inline constexpr const char* CheminTubeServiceMiseAJourParDefaut = "/run/varneth/ServiceMiseAJour/v1.0";
inline constexpr const char* CompteServiceMiseAJourParDefaut = "root";

// The uid of the update service's account; false when the setting names no account.
bool UidCompteServiceMiseAJour(uid_t& AUid);
// Why the last refusal of a server end by OuvrirTube in this thread was made, for the trace.
const std::string& RaisonRefusServeurTube();

// The folder under which pipe names live: the user's runtime folder (DossierExecutionUtilisateur),
// created when absent; empty when no folder can be trusted (one that exists but is not a
// private folder of ours).
std::string DossierTubesNommes();
// 0 with the socket's path; CErreurNomIncorrect for a text that is not a pipe name or whose
// parts would leave the folder ("..", empty parts, slashes); CErreurNomTropLong when the path
// does not fit a socket address.
uint32_t CheminTubeNomme(const std::string& ANom, std::string& AChemin);

// A new instance of the pipe (a handle that waits for its client), or CHandleInvalide with the
// code: CErreurAccesRefuse when another process owns the name, or when CTubePremiereInstance
// is asked and the name is served already; CErreurTubeOccupe past ANbInstancesMax. AModeFichier
// is the mode of the socket file (who may connect).
uint64_t CreerInstanceTube(const std::string& ANom, uint32_t AModeOuverture, uint32_t AModeTube, uint32_t ANbInstancesMax,
                           uint32_t AModeFichier, uint32_t& ACode);
// CErreurTubeConnecte when a client was there already (done, no packet); CErreurESEnCours.
uint32_t ConnecterClientTube(uint64_t AInstance, TOverlapped* AOverlapped);
// Ends the instance's connection; the instance may wait for another client.
uint32_t DeconnecterTube(uint64_t AInstance);
// The client side: connected at once, or CErreurFichierIntrouvable (no server),
// CErreurTubeOccupe (every instance busy), CErreurAccesRefuse (for the update service's pipe
// also a server end that is not the service's account's, RaisonRefusServeurTube says why).
uint64_t OuvrirTube(const std::string& ANom, uint32_t AAccesDesire, uint32_t& ACode);
// CTubeLectureMessage makes reads end at message boundaries; refused on a byte-mode pipe.
uint32_t DefinirModeLectureTube(uint64_t ACanal, uint32_t AMode);
