#pragma once
// Logins, passwords, tokens and client secrets never stay in memory or in settings as clear
// text: they are held obfuscated and turned back into clear text at the moment of use.
// Obfuscation is not encryption (no key): a random 4-byte salt seeds a keystream that masks
// the value padded to a multiple of 16 bytes, so that equal values look different each time and
// no clear text shows in memory images or files. Settings files rely on these exact bytes: the
// keystream's constants must never change. A secret that must stay secret on disk is enciphered
// under the per-user key instead.
//
//   TypeLoginOffusque LLogin = TypeLoginOffusque::Create("  Admin ");
//   LLogin.ValeurHexa();                 // "....01000000": obfuscated bytes, then the comparison code
//   LLogin.MemeValeurQue(TypeLoginOffusque::Create("admin"));   // true: logins ignore case
//
// Stored form of a value of L bytes: salt (4 bytes, least significant first), then the value
// followed by P - L bytes equal to P - L, P = (L or 15) + 1, the P bytes XORed with the keystream.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"

// The platform's string-comparison options, in the platform's order (their set is stored in
// records that travel in messages).
VN_ENUMERATION(TCompareOption, coLingIgnoreCase, coLingIgnoreDiacritic, coIgnoreCase, coIgnoreKanatype, coIgnoreNonSpace, coIgnoreSymbols,
               coIgnoreWidth, coLingCasing, coDigitAsNumbers, coStringSort);
using TCompareOptions = TEnsemble<TCompareOption>;

VN_RESOURCESTRING(Offuscation_RS_ErreurDesoffuscation, "Erreur de déssoffuscation.");
VN_RESOURCESTRING(Offuscation_RS_ValeurHexaIncorrecte, "Valeur héxadécimale incorrecte");

// XORs the bytes with the keystream seeded by ASel.
void AppliquerFluxOffuscation(const uint8_t ASel[4], uint8_t* AOctets, size_t ALongueur);

std::vector<uint8_t> OffusquerOctets(const std::vector<uint8_t>& AClair);
// False with an empty result when the form is corrupt or truncated.
[[nodiscard]] bool TryDesoffusquerOctets(const std::vector<uint8_t>& AOffusque, std::vector<uint8_t>& AClair);
// Raises Offuscation_RS_ErreurDesoffuscation when the form is corrupt.
std::vector<uint8_t> DesoffusquerOctets(const std::vector<uint8_t>& AOffusque);
std::vector<uint8_t> OffusquerTexte(std::string_view ATexte);
[[nodiscard]] bool TryDesoffusquerTexte(const std::vector<uint8_t>& AOffusque, std::string& ATexte);
std::string DesoffusquerTexte(const std::vector<uint8_t>& AOffusque);

// 0 for the same form; otherwise the clear texts compared under the options (only case and
// non-spacing marks are considered), negative when A sorts first. Raises on a corrupt form.
int ComparerTextesOffusques(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B, TCompareOptions AOptions);
// Bit 0: coIgnoreCase, bit 1: coIgnoreNonSpace.
uint32_t CodeModeComparaison(TCompareOptions AOptions);
TCompareOptions ModeComparaisonDeCode(uint32_t ACode);

// The common part of the two records; a login compares ignoring case, a password exactly.
struct TypeValeurOffusquee
{
  std::vector<uint8_t> ValeurOffusquee;  // empty when never assigned
  TCompareOptions ModeComparaison;

  // Raises Offuscation_RS_ErreurDesoffuscation when never assigned or corrupt.
  std::string ValeurEnClair() const;
  // Upper-case hexadecimal of the form, then the comparison code as 4 bytes, least significant
  // first (8 digits).
  std::string ValeurHexa() const;
  // Reads the stored form (digits of either case); raises EConvertError with
  // Offuscation_RS_ValeurHexaIncorrecte. The bytes themselves are checked when read.
  void AffecterValeurHexa(std::string_view ATexte);
  // Under the union of both records' options.
  int8_t Comparer(const TypeValeurOffusquee& AAutre) const;
  bool MemeValeurQue(const TypeValeurOffusquee& AAutre) const { return Comparer(AAutre) == 0; }

protected:
  // The text without leading and trailing characters at or below the space, obfuscated.
  void Affecter(std::string_view ATexte, TCompareOptions AMode);
};

struct TypeLoginOffusque : TypeValeurOffusquee
{
  void AffecterValeur(std::string_view ATexte) { Affecter(ATexte, {coIgnoreCase}); }
  static TypeLoginOffusque Create(std::string_view ATexte);
  static TypeLoginOffusque CreateHexa(std::string_view ATexte);
  TypeLoginOffusque Dupliquer() const { return *this; }
};

struct TypeMotDePasseOffusque : TypeValeurOffusquee
{
  void AffecterValeur(std::string_view ATexte) { Affecter(ATexte, {}); }
  static TypeMotDePasseOffusque Create(std::string_view ATexte);
  static TypeMotDePasseOffusque CreateHexa(std::string_view ATexte);
  TypeMotDePasseOffusque Dupliquer() const { return *this; }
};

VN_RECORD_DERIVE(TypeLoginOffusque, TypeValeurOffusquee, VN_CHAMP(ValeurOffusquee), VN_CHAMP(ModeComparaison));
VN_RECORD_DERIVE(TypeMotDePasseOffusque, TypeValeurOffusquee, VN_CHAMP(ValeurOffusquee), VN_CHAMP(ModeComparaison));

// Enciphered texts carried as field types by other subsystems; nothing is done with them here.
struct TypeChaineChiffree
{
  std::vector<uint8_t> FValeurChiffree;
};
struct TypeChaineChiffreeSensible
{
  std::vector<uint8_t> FValeurChiffree;
};
VN_RECORD(TypeChaineChiffree, VN_CHAMP(FValeurChiffree));
VN_RECORD(TypeChaineChiffreeSensible, VN_CHAMP(FValeurChiffree));
