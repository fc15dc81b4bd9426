#pragma once
// Entry of a port number by the user, in place over a field or a list cell: the text typed (a
// number, possibly with blanks, or a TCP service name) is checked with the network utilities, and
// a refusal or a reserved-port warning is shown in an information box before the caller gets the
// result. The publication and remote-administration pages and the connection dialogs use them.
//
//   uint16_t LPort = LCache.PortTCP;
//   TypeToucheDeValidation LTouche;
//   if (SaisirPort(LPort, LPanel, LPanel->GetRectangleEdition(0), LTouche, true, false, {}, true, {}))
//     LAdaptateur->SetPortTCP(LPort);
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "Plateforme/Dessin/Geometrie.h"

class TControl;
class TVarneListe;

// At most this many characters are typed for a port (a service name may be long).
inline constexpr int LongueurMaxSaisiePort = 30;

// Opens the in-place entry over ARect (client coordinates of AControle) with APort as initial
// value (empty for 0). An entry already running elsewhere is ended as validated first, and then
// this click opens nothing (false). ATexte: text entry (numbers, blanks, service names) checked by
// VerifierTextePortSaisi; otherwise integer entry 0..65535 checked by VerifierPortSaisi (0 is
// taken unchecked when an empty entry does not cancel). ASansAvertissementPortReserve: a port
// below 1024 is taken silently; otherwise its warning is shown (and the port still taken).
// True with APort written when a valid port was validated.
bool SaisirPort(uint16_t& APort, TControl* AControle, const TRect& ARect, TypeToucheDeValidation& AToucheFinale, bool ATexte,
                bool ASansAvertissementPortReserve, TypeOptionsMessage AOptionsMessage, bool AVideEstAnnulation,
                const std::vector<uint16_t>& APortsInterdits);
// The same in text mode over the edit rectangle of a list cell (the list's option flags, such as
// OptionValidationParFlecheDroite, in AOptions): reserved ports are taken silently and the ports
// of APortsInterdits refused.
bool SaisirPortDansCellule(uint16_t& APort, TVarneListe* AListe, TypeToucheDeValidation& AToucheFinale, uint32_t AOptions,
                           const std::vector<uint16_t>& APortsInterdits);
// Removes every blank from ATexte (written back), checks it and shows the refusal or the warning
// in an information box. True with APort when the port is accepted (a warning alone accepts it).
bool VerifierTextePortSaisi(std::string& ATexte, bool ASansAvertissementPortReserve, const std::vector<uint16_t>& APortsInterdits,
                            uint16_t& APort, TypeOptionsMessage AOptionsMessage);
// The same for a number already read.
bool VerifierPortSaisi(uint16_t APort, bool ASansAvertissementPortReserve, TypeOptionsMessage AOptionsMessage,
                       const std::vector<uint16_t>& APortsInterdits);
