#pragma once
// The values of a managed server's TCP security settings as they travel: the application ban
// word and the blacklisted address blocks of each kind of address.
//
//   TypeBlocsIpBlacklistage LBlocs;
//   LBlocs[ParametreSecurite_AdresseClient].push_back(TypeBlocIp::Create(LAdresse, 24));
//   LService->SetBlocsIpBlacklistage(LBlocs);

#include <cstdint>
#include <vector>

#include "CommunProduits/Fondation/AdresseIp.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "Plateforme/Rtti/Rtti.h"

// The client/server security word (EstInterdit, DefinirInterdiction).
struct TypeParametreInterdictionApplication
{
  uint32_t FValeur = 0;
};
VN_RECORD(TypeParametreInterdictionApplication, VN_CHAMP(FValeur));

// One list of blocks per kind of address, from the controlled addresses to the data-exchange
// clients.
using TypeBlocsIpBlacklistage = TTableauEnum<TypeParametreSecuriteClientServeur, std::vector<TypeBlocIp>>;
