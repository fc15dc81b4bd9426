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

// One list of blocks per kind of address, indexed by TypeParametreSecuriteClientServeur: the
// controlled addresses (used when every address is forbidden by default), the privileged ones
// (never controlled), the forbidden ones (used when every address is controlled by default), then
// the addresses allowed for the data server, the HTTP server, the relay, the web service, the
// client (ParametreSecurite_AdresseClient: the console shows no list for it and sends it back as
// read) and the data-exchange client.
using TypeBlocsIpBlacklistage = TTableauEnum<TypeParametreSecuriteClientServeur, std::vector<TypeBlocIp>>;
