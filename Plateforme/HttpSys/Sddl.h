#pragma once
// Security descriptors in their SDDL text, as URL reservations keep them:
// "D:(A;;GX;;;WD)(A;;GA;;;BA)". Only what the reservations use is read: owner, group, the DACL
// with its flags and entries (type, flags, access mask, account); a SACL is accepted and
// skipped. Accounts are the well-known SIDs (two-letter aliases or "S-1-..." texts).
//
//   TResultatLecture<TypeDescripteurSddl> LDesc = LireSddl("D:(A;;GX;;;WD)");
//   if (LDesc && LDesc.Valeur().DaclPresente && !LDesc.Valeur().DaclNulle)
//     for (const TypeEntreeSddl& E : LDesc.Valeur().Entrees) ... E.Masque == CDroitGeneriqueExecution

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/ResultatLecture.h"

inline constexpr uint32_t CDroitGeneriqueLecture = 0x80000000;
inline constexpr uint32_t CDroitGeneriqueEcriture = 0x40000000;
inline constexpr uint32_t CDroitGeneriqueExecution = 0x20000000;
inline constexpr uint32_t CDroitGeneriqueTout = 0x10000000;

inline constexpr uint8_t CTypeEntreeAutorisation = 0;
inline constexpr uint8_t CTypeEntreeRefus = 1;

struct TypeEntreeSddl
{
  uint8_t Type = 0;  // the platform's ACE type number
  uint8_t Drapeaux = 0;  // inheritance flags
  uint32_t Masque = 0;
  std::string Sid;  // "S-1-1-0"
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

// A text that is not a security descriptor of this form; the message quotes the part at fault.
VN_DECLARER_EXCEPTION(ESddlInvalide, Exception);

VN_RESOURCESTRING(Sddl_RS_Vide, "Le descripteur de sécurité est vide.");
VN_RESOURCESTRING(Sddl_RS_PartieInconnue_SS,
                  "Le descripteur de sécurité « %s » est mal formé : « %s » ne commence pas par O:, G:, D: ou S:.");
VN_RESOURCESTRING(Sddl_RS_PartieEnDouble_SS, "Le descripteur de sécurité « %s » est mal formé : la partie %s: y figure deux fois.");
VN_RESOURCESTRING(Sddl_RS_CompteInconnu_SS, "Le descripteur de sécurité « %s » est mal formé : « %s » n'est pas un compte connu.");
VN_RESOURCESTRING(Sddl_RS_IndicateursInconnus_SS,
                  "Le descripteur de sécurité « %s » est mal formé : les indicateurs de liste « %s » sont inconnus.");
VN_RESOURCESTRING(Sddl_RS_EntreeInvalide_SS, "Le descripteur de sécurité « %s » est mal formé : l'entrée « %s » n'est pas valide.");
VN_RESOURCESTRING(Sddl_RS_DaclNulleAvecEntrees_S,
                  "Le descripteur de sécurité « %s » est mal formé : une liste NO_ACCESS_CONTROL ne peut pas avoir d'entrées.");

// Fails with ESddlInvalide when the text is not a security descriptor of this form.
TResultatLecture<TypeDescripteurSddl> LireSddl(std::string_view ATexte);
// "S-1-5-32-544" of "BA" or of a SID text (checked and normalised); empty when neither.
std::string SidDeTexte(std::string_view ATexte);
// The account name of a well-known SID as the platform shows it: ADomaine may be empty
// ("Tout le monde"). False for a SID the platform has no name for.
bool NomCompteDeSid(std::string_view ASid, std::string& ADomaine, std::string& ANom);
