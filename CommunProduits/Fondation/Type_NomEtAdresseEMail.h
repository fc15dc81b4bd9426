#pragma once
// A display name with its e-mail address, as mail headers write them, and the three lists of
// recipients of a message.
//
//   TypeNomEtAdresseEMail LDest = TypeNomEtAdresseEMail::Create("Secrétariat", "secretariat@ecole.fr");
//   std::string(LDest);   // "\"Secrétariat\" <secretariat@ecole.fr>"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(Type_NomEtAdresseEMail_RS_AdresseMalFormee_S, "L'adresse e-mail \"%s\" est mal formée.");

struct TypeNomEtAdresseEMail;
using TypeNomsEtAdressesEMail = std::vector<TypeNomEtAdresseEMail>;

struct TypeNomEtAdresseEMail
{
  std::string Nom;
  std::string Adresse;

  // Nom loses the characters that would break the header form; Adresse is kept as given once
  // VerifierAdresse accepts it.
  static TypeNomEtAdresseEMail Create(std::string_view ANom, std::string_view AAdresse);
  // An address goes into headers and onto the SMTP envelope as it stands: a control character
  // (CR and LF above all) would start a header or a command of its own, an angle bracket would
  // close the envelope's brackets. Both are refused, brackets only outside a quoted local part.
  static bool EstAdresseAdmissible(std::string_view AAdresse);
  // Raises Type_NomEtAdresseEMail_RS_AdresseMalFormee_S when EstAdresseAdmissible refuses.
  static void VerifierAdresse(std::string_view AAdresse);
  // VerifierAdresse on the address of each recipient.
  static void VerifierAdresses(const TypeNomsEtAdressesEMail& AListe);
  // Quotation marks, "<" and ">" become "_".
  static std::string RemplacerCaracteresIndesirables(std::string_view ANom);
  TypeNomEtAdresseEMail Dupliquer() const { return *this; }
  // "\"Nom\" <Adresse>", or Adresse alone when Nom is empty.
  explicit operator std::string() const;

  friend bool operator==(const TypeNomEtAdresseEMail&, const TypeNomEtAdresseEMail&) = default;
};

// The mail settings carry it in remote calls, name then address.
VN_RECORD(TypeNomEtAdresseEMail, VN_CHAMP(Nom), VN_CHAMP(Adresse));

VN_ENUMERATION(TypeGenreDestinataireEMail, gdeDirect, gdeEnCopie, gdeEnCopieCachee);

// Indexed by TypeGenreDestinataireEMail.
using TypeDestinatairesEMail = std::array<TypeNomsEtAdressesEMail, 3>;

std::vector<std::string> EnTableauChaines(const TypeNomsEtAdressesEMail& AListe);
// Direct recipients, then copies, then blind copies.
std::vector<std::string> ConcatenerListesAdressesEMail(const TypeDestinatairesEMail& ADestinataires);
