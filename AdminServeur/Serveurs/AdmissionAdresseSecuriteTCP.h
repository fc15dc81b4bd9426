#pragma once
// Whether a managed server's TCP security settings let an address connect, and the address from
// which this console reaches a server: the security page asks before sending settings that would
// shut the console out of the server it administers.
//
//   std::vector<uint8_t> LAdresse;
//   if (AdresseConsoleVueParServeur(LServeur->GetFabrique(), LAdresse) &&
//       !AdresseAdmiseParParametresSecurite(LNiveau, LFiltrage, LParInterdiction, LBlocs, LAdresse))
//     ... the console would be refused
//
// Level 1 is the layer switched off: every address is admitted. From level 2 on, the privileged
// list is never controlled; when the server manages by forbidding, every other address is admitted
// but those of the forbidden list, otherwise only the controlled list is, and with the filtering
// of applications the lists of the application kinds too (the kind is told after the connection).

#include <cstdint>
#include <vector>

#include "AdminServeur/Serveurs/Type_SecuriteServeurTCP.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

struct IFabriqueConnecteursServicesCommunication;

bool AdresseAdmiseParParametresSecurite(int32_t ANiveauSecurite, bool AFiltrageDesApplications, bool AGererParInterdiction,
                                        const TypeBlocsIpBlacklistage& ABlocs, const std::vector<uint8_t>& AAdresse);

// The address (4 or 16 bytes) from which this console reaches, over TCP, the server that AFabrique
// connects to (a managed server's GetFabrique): the local address
// the system chooses toward the server's address, which is what the server sees unless an address
// translation lies between them. False for a server of this machine, reached over its local
// socket, which no TCP setting filters, and for an address that did not resolve.
bool AdresseConsoleVueParServeur(const IPtr<IFabriqueConnecteursServicesCommunication>& AFabrique, std::vector<uint8_t>& AAdresse);
