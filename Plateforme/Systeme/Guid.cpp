/*
 * Draws random GUIDs and writes them in the braced form that TGUID::Lire reads back.
 */
#include "Plateforme/Systeme/Guid.h"

#include <cstdio>

#include "Plateforme/Systeme/Aleatoire.h"

TGUID TGUID::Nouveau()
{
  TGUID LGuid;
  RemplirAleatoire(&LGuid, sizeof(LGuid));
  // 0xABCD becomes 0x4BCD: the low 12 bits stay random.
  LGuid.D3 = static_cast<uint16_t>((LGuid.D3 & 0x0FFF) | 0x4000);  // version 4
  LGuid.D4[0] = static_cast<uint8_t>((LGuid.D4[0] & 0x3F) | 0x80);  // variant 10xx
  return LGuid;
}

std::string TGUID::Texte() const
{
  // 38 characters plus the terminating zero.
  char LTampon[39];
  std::snprintf(LTampon, sizeof(LTampon), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3, D4[0], D4[1], D4[2], D4[3],
                D4[4], D4[5], D4[6], D4[7]);
  return LTampon;
}
