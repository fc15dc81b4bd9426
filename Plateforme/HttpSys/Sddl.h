#pragma once
// Security descriptors in their SDDL text, as URL reservations keep them:
// "D:(A;;GX;;;WD)(A;;GA;;;BA)". Only what the reservations use is read: owner, group, the DACL
// with its flags and entries (type, flags, access mask, account); a SACL is accepted and
// skipped. Accounts are the well-known SIDs (two-letter aliases or "S-1-..." texts).
//
//   TypeDescripteurSddl LDesc;
//   if (LireSddl("D:(A;;GX;;;WD)", LDesc) && LDesc.DaclPresente && !LDesc.DaclNulle)
//     for (const TypeEntreeSddl& E : LDesc.Entrees) ... E.Masque == CDroitGeneriqueExecution

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr uint32_t CDroitGeneriqueLecture = 0x80000000;
inline constexpr uint32_t CDroitGeneriqueEcriture = 0x40000000;
inline constexpr uint32_t CDroitGeneriqueExecution = 0x20000000;
inline constexpr uint32_t CDroitGeneriqueTout = 0x10000000;

inline constexpr uint8_t CTypeEntreeAutorisation = 0;
inline constexpr uint8_t CTypeEntreeRefus = 1;

struct TypeEntreeSddl
{
  uint8_t Type = 0;      // the platform's ACE type number
  uint8_t Drapeaux = 0;  // inheritance flags
  uint32_t Masque = 0;
  std::string Sid;       // "S-1-1-0"
};

struct TypeDescripteurSddl
{
  std::string Proprietaire;  // SID texts, empty when absent
  std::string Groupe;
  bool DaclPresente = false;
  // "D:NO_ACCESS_CONTROL": a DACL that lets everyone do everything.
  bool DaclNulle = false;
  std::vector<TypeEntreeSddl> Entrees;
};

// False when the text is not a security descriptor of this form (the descriptor is then
// unspecified).
[[nodiscard]] bool LireSddl(std::string_view ATexte, TypeDescripteurSddl& ADescripteur);
// "S-1-5-32-544" of "BA" or of a SID text (checked and normalised); empty when neither.
std::string SidDeTexte(std::string_view ATexte);
// The account name of a well-known SID as the platform shows it: ADomaine may be empty
// ("Tout le monde"). False for a SID the platform has no name for.
bool NomCompteDeSid(std::string_view ASid, std::string& ADomaine, std::string& ANom);
