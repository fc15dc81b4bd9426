#pragma once
// Free functions over the system's strings. Texts are UTF-8; positions and widths count
// characters as code points, from 1, as the system counts them. Functions that shorten a
// text given by reference change the caller's variable.
//
//   std::string LReste = "clé=valeur";
//   std::string LCle = ExtraireJusquAuCaractere(LReste, U'=');   // "clé", LReste = "valeur"
//   JoindreChainesEchappees({"a;b", "c\\d"}, U';', U'\\');          // "a\;b;c\\d;"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(Chaine_RS_TableauChainesMalForme, "Chaîne de caractères tronquée");
// The system's text for flags that a national-language function refuses.
VN_RESOURCESTRING(Chaine_RS_IndicateursIncorrects, "Les indicateurs ne sont pas valides.");
VN_RESOURCESTRING(Chaine_RS_EntierIncorrect_S, "'%s' n'est pas une valeur entière correcte");

// Position of the last AC at or before position AN (AN <= 0 or beyond the end: from the end);
// 0 when absent.
int DernierePositionCaractere(char32_t AC, std::string_view AS, int AN = 0);
// Start of the last AT that starts at or before AN (AN <= 0 or beyond the last possible start:
// from the last possible start); 0 when absent. An empty AT matches at the first candidate.
int DernierePositionChaine(std::string_view AT, std::string_view AS, int AN = 0);
// Replaces every occurrence of ACherche, left to right, replacements not read again.
void RemplacerToutesOccurrences(std::string& AS, std::string_view ACherche, std::string_view ARemplacement);
// Removes every occurrence of every character of AListe.
void SupprimerCaracteres(std::string& AS, std::string_view AListe);
// The part before the first separator; AS keeps what follows it (nothing when it is absent).
std::string ExtraireJusquAuCaractere(std::string& AS, char32_t AC);
std::string ExtraireJusquALaChaine(std::string& AS, std::string_view AT);
bool CaractereDansChaine(char32_t AC, std::string_view AS);
// AS := AS + AP + AT, the separator only when AS was not empty (AT is appended even empty).
void AjouterAvecSeparateur(std::string& AS, std::string_view AT, std::string_view AP);
void AjouterLigne(std::string& AS, std::string_view AT);
// At most AN parts (negative: no limit, 0: none), the last one taking the rest whole; with
// ATrim each part loses its leading and trailing characters at or below the space.
std::vector<std::string> DecouperChaine(std::string_view AS, std::string_view AT, int AN = -1, bool ATrim = false);
// The longest common prefix, taken from AA.
std::string PrefixeCommun(std::string_view AA, std::string_view AB, bool ASensibleCasse);

// Maps through FoldStringW; raises the internal error of a failed system call.
std::string ConvertirParFoldString(std::string_view AS, uint32_t AFlags);
std::string SupprimerAccents(std::string_view AS);
std::string DevelopperLigatures(std::string_view AS);
// Turkish dotless ı and dotted İ to ASCII i and I.
std::string RemplacerITurcs(std::string_view AS);

// Options of NormaliserChainePourComparaison, bits of a 16-bit set as comparisons give them.
inline constexpr uint16_t ocIgnorerCasse = 1u << 2;
inline constexpr uint16_t ocIgnorerAccents = 1u << 4;
// What names and passwords are normalised with before they are compared or hashed; the servers
// normalise the same way, so their digests depend on every step.
inline constexpr uint16_t ocNormalisationIdentifiants = ocIgnorerCasse | ocIgnorerAccents;
std::string NormaliserChainePourComparaison(std::string_view AS, uint16_t AOptions, bool AITurcs);

// Each item followed by ASeparateur, separators and escapes inside items preceded by AEchappement.
std::string JoindreChainesEchappees(const std::vector<std::string>& AItems, char32_t ASeparateur, char32_t AEchappement);
// The inverse; raises Exception "Chaîne de caractères tronquée" for a text that ends inside an
// item or on an escape.
std::vector<std::string> SeparerChainesEchappees(std::string_view ATexte, char32_t ASeparateur, char32_t AEchappement);

// A file name made from a title: 7-bit ASCII without the characters that names cannot hold.
std::string NettoyerNomFichier(std::string_view AS);
std::string NettoyerNomFichierSansEspaces(std::string_view AS);

enum TTextLineBreakStyle : uint8_t { tlbsLF, tlbsCRLF };
std::string ConvertirSautsDeLigne(std::string_view AS, TTextLineBreakStyle AStyle);
std::string ConvertirSautsDeLigneDefaut(std::string_view AS);
// Wraps at AWidth characters (at least 1), after the last space that fits, else at the width.
std::string CouperLignes(std::string_view AS, std::string_view ASaut, int ALargeur);
std::string CouperLignesStyle(std::string_view AS, int ALargeur, TTextLineBreakStyle AStyle);
std::string CouperLignesDefaut(std::string_view AS, int ALargeur);

// "Nom" gives "Nom :".
std::string AjouterDeuxPoints(std::string_view AS);

// Trims the characters at or below the space from both ends.
std::string_view Trim(std::string_view AS);

// Integers in the platform's syntax: leading spaces, a sign, decimal digits or hexadecimal ones
// after "$", "x", "X" or "0x"; nothing may follow. Hexadecimal values take the whole width, so
// "$FFFFFFFF" is -1.
[[nodiscard]] bool TryStrToInt(std::string_view AS, int32_t& AValeur);
[[nodiscard]] bool TryStrToInt64(std::string_view AS, int64_t& AValeur);
// Raises EConvertError "'...' n'est pas une valeur entière correcte".
int32_t StrToInt(std::string_view AS);
