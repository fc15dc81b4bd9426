#pragma once
// The error codes that the communication layer compares and shows are the platform codes its
// peers and its callers were written against (0 = done, 997 = in progress, 10054 = connection
// reset...). The stand-ins of this folder translate every errno into such a code through one
// table, which also gives the text of a code back.
//
//   uint32_t LCode = CodeWindowsDeErrno(errno, true);   // ECONNREFUSED -> 10061
//   MessageErreurWindows(LCode);                        // "Connection refused"

#include <cstdint>
#include <string>

inline constexpr uint32_t CErreurSucces = 0;
inline constexpr uint32_t CErreurFichierIntrouvable = 2;
inline constexpr uint32_t CErreurTropDeFichiers = 4;
inline constexpr uint32_t CErreurAccesRefuse = 5;
inline constexpr uint32_t CErreurHandleInvalide = 6;
inline constexpr uint32_t CErreurMemoireInsuffisante = 8;
inline constexpr uint32_t CErreurProtegeEnEcriture = 19;
inline constexpr uint32_t CErreurParametreIncorrect = 87;
inline constexpr uint32_t CErreurDisquePlein = 112;
inline constexpr uint32_t CErreurTubeRompu = 109;
inline constexpr uint32_t CErreurNomIncorrect = 123;
inline constexpr uint32_t CErreurNomTropLong = 206;
inline constexpr uint32_t CErreurTubeOccupe = 231;
inline constexpr uint32_t CErreurTubeNonConnecte = 233;
inline constexpr uint32_t CErreurDonneesSupplementaires = 234;
inline constexpr uint32_t CErreurDelaiAttente = 258;
inline constexpr uint32_t CErreurTubeConnecte = 535;
inline constexpr uint32_t CErreurTubeEnEcoute = 536;
inline constexpr uint32_t CErreurOperationAbandonnee = 995;
inline constexpr uint32_t CErreurESEnCours = 997;
inline constexpr uint32_t CErreurInterne = 1359;
inline constexpr uint32_t CErreurDescripteurSecuriteIncorrect = 1338;

inline constexpr uint32_t CErreurSocketAccesRefuse = 10013;
inline constexpr uint32_t CErreurSocketParametreIncorrect = 10022;
inline constexpr uint32_t CErreurSocketTropDeSockets = 10024;
inline constexpr uint32_t CErreurSocketBloquante = 10035;
inline constexpr uint32_t CErreurSocketDejaEnCours = 10037;
inline constexpr uint32_t CErreurSocketInvalide = 10038;
inline constexpr uint32_t CErreurSocketMessageTropLong = 10040;
inline constexpr uint32_t CErreurSocketMauvaisType = 10041;
inline constexpr uint32_t CErreurSocketFamilleNonGeree = 10047;
inline constexpr uint32_t CErreurSocketAdresseUtilisee = 10048;
inline constexpr uint32_t CErreurSocketAdresseIndisponible = 10049;
inline constexpr uint32_t CErreurSocketReseauHorsService = 10050;
inline constexpr uint32_t CErreurSocketReseauInaccessible = 10051;
inline constexpr uint32_t CErreurSocketConnexionAbandonnee = 10053;
inline constexpr uint32_t CErreurSocketConnexionReinitialisee = 10054;
inline constexpr uint32_t CErreurSocketMemoireInsuffisante = 10055;
inline constexpr uint32_t CErreurSocketDejaConnectee = 10056;
inline constexpr uint32_t CErreurSocketNonConnectee = 10057;
inline constexpr uint32_t CErreurSocketDelaiDepasse = 10060;
inline constexpr uint32_t CErreurSocketConnexionRefusee = 10061;
inline constexpr uint32_t CErreurSocketNomTropLong = 10063;
inline constexpr uint32_t CErreurSocketHoteInaccessible = 10065;

// ASocket chooses the socket column (a TCP socket) rather than the file and pipe column (local
// channels, the completion port). An errno outside the table gives CErreurInterne.
uint32_t CodeWindowsDeErrno(int AErrno, bool ASocket);
// The text of a code of either column; empty for a code outside the table.
std::string MessageErreurWindows(uint32_t ACode);
// Raises EOSError "Erreur interne (function, 0x code) : text" for a code of the table.
[[noreturn]] void LeverErreurWindows(const char* AFonction, uint32_t ACode);
