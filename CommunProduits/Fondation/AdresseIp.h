#pragma once
// IPv4 and IPv6 addresses as byte arrays in network order (4 or 16 bytes; empty for no address),
// their texts, and the arithmetic of blocks (address/prefix) and ranges (first..last) that the
// allowed-address lists, the discovery and publication settings and the multicast checks use.
//
//   TOctetsIp LAdresse = TexteVersAdresseIP("192.168.1.77");
//   TypeBlocIp LBloc = TypeBlocIp::Create(LAdresse, 24);           // 192.168.1.0 .. 192.168.1.255
//   std::vector<TypeBlocIp> LBlocs = PlageVersBlocs({Debut, Fin});  // minimal covering blocks

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Exception.h"

using TOctetsIp = std::vector<uint8_t>;

VN_RESOURCESTRING(AdresseIp_RS_AdresseIpInvalide, "Adresse IP invalide.");
VN_RESOURCESTRING(AdresseIp_RS_TexteAdresseInvalide_S, "\"%s\" n'est pas une adresse IP valide.");
VN_RESOURCESTRING(AdresseIp_RS_SuffixeHorsBornes_DD, "Le suffixe /%0.d est hors bornes, sa valeur doit être comprise entre 0 et %1:d.");
VN_RESOURCESTRING(AdresseIp_RS_PlageVide, "Plage d'adresses IP vide.");
VN_RESOURCESTRING(AdresseIp_RS_GroupeMulticastHorsPlage_SS,
                  "L'adresse du groupe multicast doit être dans la plage d'adresses IP %0:s - %1:s.");

// IPv6 text forms.
inline constexpr int CFormatIPv6Complet = 0;  // 8 groups of 4 digits
inline constexpr int CFormatIPv6SansZeros = 1;  // leading zeros of each group removed
inline constexpr int CFormatIPv6Compresse = 2;  // and the longest run of zero groups as "::"

// Empty array: empty text; 4 bytes: dotted decimal; 16 bytes: the IPv6 form asked (any format
// other than 0 and 1 is the compressed one). Any other length raises "Adresse IP invalide.".
std::string AdresseIPVersTexte(const TOctetsIp& AOctets, int AFormatIPv6 = CFormatIPv6Compresse);
// Empty text: empty array, true. Else the IPv4 grammar, then the IPv6 one. Never raises.
[[nodiscard]] bool EssayerTexteVersAdresseIP(std::string_view ATexte, TOctetsIp& AOctets);
// The same, raising EConvertError on a text that is not an address.
TOctetsIp TexteVersAdresseIP(std::string_view ATexte);

void VerifierOctetsIPv4(const TOctetsIp& AOctets);
void VerifierOctetsIPv6(const TOctetsIp& AOctets);

// Length difference when the lengths differ, else -1, 0 or 1 by unsigned bytes.
int ComparerAdresses(const TOctetsIp& A, const TOctetsIp& B);
// The next address; false when AOctets was the last one (every byte 255).
bool Incrementer(const TOctetsIp& AOctets, TOctetsIp& AResultat);


struct TypePlageIp
{
  TOctetsIp Debut;
  TOctetsIp Fin;

  static TypePlageIp Create(TOctetsIp ADebut, TOctetsIp AFin) { return {std::move(ADebut), std::move(AFin)}; }
  // Takes in APlage when it overlaps the range or starts right after its end (lists are merged
  // in order of their first address); false when the two stay apart or differ in length.
  bool Fusionner(const TypePlageIp& APlage);

  bool operator==(const TypePlageIp&) const = default;
};
VN_RECORD(TypePlageIp, VN_CHAMP(Debut), VN_CHAMP(Fin));

struct TypeBlocIp
{
  TypePlageIp Plage;
  int NombreBits = 0;

  // The block of ANombreBits prefix bits holding AAdresse; raises when the prefix is out of
  // 0 .. 8 × length.
  static TypeBlocIp Create(const TOctetsIp& AAdresse, int ANombreBits);
  bool Contient(const TOctetsIp& AAdresse) const;

  bool operator==(const TypeBlocIp&) const = default;
};
// The blocks travel in the servers' security and remote-administration settings.
VN_RECORD(TypeBlocIp, VN_CHAMP(Plage), VN_CHAMP(NombreBits));

// Prefix length of a net mask: the position, from 1, of its last one bit (0 for no bit).
int NombreBitsMasque(const TOctetsIp& AMasque);
std::string BlocIpVersTexte(const TypeBlocIp& ABloc, int AFormatIPv6 = CFormatIPv6Compresse);

// The fewest blocks covering exactly the range, in increasing order; raises on a reversed range.
std::vector<TypeBlocIp> PlageVersBlocs(const TypePlageIp& APlage);
// Union of two block lists, each sorted by first address and free of overlaps: blocks of the two
// lists that overlap or touch are merged and rewritten as the fewest blocks.
std::vector<TypeBlocIp> FusionnerBlocs(const std::vector<TypeBlocIp>& ABlocs1, const std::vector<TypeBlocIp>& ABlocs2);

// The multicast group of a discovery or publication setting: return normally when AOctets lies in
// 224.0.0.0/4 (IPv4, 4 bytes) or ff00::/8 (IPv6, 16 bytes); otherwise raise "L'adresse du groupe
// multicast doit être dans la plage d'adresses IP ..." with the block's first and last addresses.
// An address of the other length, or an empty one, is outside the block.
void VerifierAdresseMulticastIPv4(const TOctetsIp& AOctets);
void VerifierAdresseMulticastIPv6(const TOctetsIp& AOctets);
