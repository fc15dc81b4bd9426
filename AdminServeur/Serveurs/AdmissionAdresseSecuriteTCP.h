#pragma once
// Whether a managed server's TCP security settings let an address connect: the security page
// asks before sending settings that would shut the console out of the server it administers (its
// address as TFabriqueConnecteursClientsSockets::AdresseLocaleVersServeur gives it), and the
// demonstration server admits connections by the same rule.
//
//   if (!AdresseAdmiseParParametresSecurite(LNiveau, LFiltrage, LParInterdiction, LBlocs, LAdresse))
//     ... the address would be refused
//
// Level 1 is the layer switched off: every address is admitted. From level 2 on, the privileged
// list is never controlled; when the server manages by forbidding, every other address is admitted
// but those of the forbidden list, otherwise only the controlled list is, and with the filtering
// of applications the lists of the application kinds too (the kind is told after the connection).

#include <cstdint>
#include <vector>

#include "AdminServeur/Serveurs/Type_SecuriteServeurTCP.h"

bool AdresseAdmiseParParametresSecurite(int32_t ANiveauSecurite, bool AFiltrageDesApplications, bool AGererParInterdiction,
                                        const TypeBlocsIpBlacklistage& ABlocs, const std::vector<uint8_t>& AAdresse);
