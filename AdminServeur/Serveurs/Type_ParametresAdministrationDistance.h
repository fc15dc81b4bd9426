#pragma once
// Whether a local server accepts administration over TCP, and on which port.

#include <cstdint>
#include <vector>

#include "CommunProduits/Fondation/AdresseIp.h"
#include "Plateforme/Rtti/Rtti.h"

struct TypeParametresAdministrationDistance
{
  bool Activer = false;
  uint16_t PortTCP = 0;
};
VN_RECORD(TypeParametresAdministrationDistance, VN_CHAMP(Activer), VN_CHAMP(PortTCP));

using TypeBlocsIp = std::vector<TypeBlocIp>;
