#pragma once
// What travels on the update service's pipe besides the client settings: the compact byte form
// of a version, and the identity a client process gives the service.
//
//   TypeVersionV1 LOctets = static_cast<TypeVersionV1>(TypeVersion{2024, 1, 0, 12});
//   TypeVersion LVersion = TypeVersion::DepuisOctets(LOctets);

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Parametres/Types_ConfigMajJournal.h"
#include "Plateforme/Rtti/Rtti.h"

// Every version crosses the pipe in this form; the client converts at the boundary.
using TypeVersionV1 = std::vector<uint8_t>;

struct TypeInfoMajSvcMaj
{
  uint32_t IdProcessus = 0;
  // The product code followed by the platform code of the running application.
  std::string NomProduit;
  // The application-genre code.
  std::string NomComposant;
  std::string PaysDistrib;
  // The commercial name with the version.
  std::string NomCommercial;
  std::string NomExecutable;
  std::string LigneDeCommande;
  std::string CheminDemarrage;
  // Empty unless the process runs as a service.
  std::string NomServiceNT;
  TypeVersionV1 Version;
  // The effective options and hour: the settings' ones with automatic update, else none and 0.
  TypeOptionsSvcMaj OptionsMaj;
  int32_t HeureMaj = 0;

  friend bool operator==(const TypeInfoMajSvcMaj&, const TypeInfoMajSvcMaj&) = default;
};
VN_RECORD(TypeInfoMajSvcMaj, VN_CHAMP(IdProcessus), VN_CHAMP(NomProduit), VN_CHAMP(NomComposant), VN_CHAMP(PaysDistrib),
          VN_CHAMP(NomCommercial), VN_CHAMP(NomExecutable), VN_CHAMP(LigneDeCommande), VN_CHAMP(CheminDemarrage), VN_CHAMP(NomServiceNT),
          VN_CHAMP(Version), VN_CHAMP(OptionsMaj), VN_CHAMP(HeureMaj));
