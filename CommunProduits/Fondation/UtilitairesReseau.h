#pragma once
// Port texts (numbers or TCP service names of the services database), the checks that the
// settings screens run on ports with their messages, and the machine's own IPv4 addresses.
//
//   uint16_t LPort;
//   std::string LMessage;
//   if (!VerifierTextePort(LSaisie, false, {49300, 49400}, LPort, LMessage)) ... show LMessage
//   // a non-empty LMessage is shown even when the check passes (reserved-port warning)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(UtilitairesReseau_RS_PortInvalide_S, "%s n'est pas un numéro de port valide.");
VN_RESOURCESTRING(UtilitairesReseau_RS_NumeroPortInvalide_D, "%d n'est pas un numéro de port valide.");
VN_RESOURCESTRING(UtilitairesReseau_RS_ServiceIntrouvable_S,
                  "Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service.");
VN_RESOURCESTRING(UtilitairesReseau_RS_PortReserve_D,
                  "%d est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de "
                  "compatibilité avec d'autres applications.");
VN_RESOURCESTRING(UtilitairesReseau_RS_PortInterdit_D, "Le port %d n'est pas autorisé dans ce contexte");

// Classes of a port text (the values are those the settings screens test).
enum TypeClassePort : uint8_t {
  cpServiceInconnu = 0,  // neither a number nor a known TCP service
  cpHorsBornes = 1,  // a number outside 0..65535
  cpZero = 2,  // port 0, or an empty text
  cpReserve = 3,  // 1..1023
  cpEnregistre = 4,  // 1024..49151
  cpDynamique = 5,  // 49152..65535
};

// The port of a service of the services database, in host order; none when it is not listed.
std::optional<uint16_t> ChercherService(const std::string& ANom, const std::string& AProtocole);
TypeClassePort ClasserPort(uint16_t APort);
TypeClassePort AnalyserPort(std::string_view ATexte, uint16_t& APort);
// The port of a number or of a service; raises on 0, out of bounds or an unknown service.
uint16_t TexteVersPort(std::string_view ATexte);
// Empty for 0.
std::string PortVersTexte(uint16_t APort);
// The port part of an address text: 1 to 5 decimal digits, at most 65535.
[[nodiscard]] bool EssayerTexteDecimalVersPort(std::string_view ATexte, uint16_t& APort);

// False with a refusal in AMessage; true possibly with a warning in AMessage.
[[nodiscard]] bool VerifierPort(uint16_t APort, bool ASansAvertissementPortReserve, const std::vector<uint16_t>& APortsInterdits,
                                std::string& AMessage);
[[nodiscard]] bool VerifierTextePort(std::string_view ATexte, bool ASansAvertissementPortReserve,
                                     const std::vector<uint16_t>& APortsInterdits, uint16_t& APort, std::string& AMessage);

// The IPv4 addresses of the machine's interfaces that are up, loopback left out unless it is the
// only one: as dotted texts when AEnTexte, else as 32-bit values in network order. Empty when
// the interfaces cannot be read.
void AdressesIPv4Locales(bool AEnTexte, std::vector<std::string>& ATextes, std::vector<uint32_t>& AValeurs);
// The texts joined with ", ".
std::string ListeAdressesIPv4Locales();
