#pragma once
// Unicode services over ICU for the system's UTF-8 strings: conversions to and from UTF-16 and
// code points, counting characters as code points, case mapping, and the two national-language
// functions that the system's text routines are written against (FoldStringW, LCMapStringW).
//
// Bytes that are not UTF-8 become U+FFFD wherever a text is decoded, so that what comes out of
// these functions is always valid UTF-8.
//
//   std::string LSansAccents;
//   int LErreur;
//   if (!FoldStringW(MAP_COMPOSITE, "Élève", LSansAccents, LErreur)) ...

#include <cstdint>
#include <string>
#include <string_view>

// Case mapping of UTF-8 texts, locale-independent (the invariant culture's simple mappings):
// one code point gives one code point, bytes that are not UTF-8 stay as they are.
std::string MajusculesInvariantes(std::string_view ATexte);
std::string MinusculesInvariantes(std::string_view ATexte);
// Full lower-casing with the rules of the user's language (ICU's default locale).
std::string MinusculesLocaleUtilisateur(std::string_view ATexte);
// The simple lower case of one code point (the platform's single-character lower-casing).
char32_t MinusculeCaractere(char32_t ACaractere);

inline constexpr char32_t CaractereRemplacement = 0xFFFD;

std::u16string Utf8VersUtf16(std::string_view ATexte);
std::string Utf16VersUtf8(std::u16string_view ATexte);
std::u32string Utf8VersUtf32(std::string_view ATexte);
std::string Utf32VersUtf8(std::u32string_view ATexte);
// Appends one code point; a surrogate or a value beyond U+10FFFF appends U+FFFD.
void AjouterCaractereUtf8(std::string& ATexte, char32_t ACaractere);
// The code point that starts at byte AIndex and moves AIndex past it (U+FFFD and one byte for
// a byte that starts no valid sequence). AIndex must be below the size.
char32_t LireCaractereUtf8(std::string_view ATexte, size_t& AIndex);

bool EstUtf8Valide(std::string_view ATexte);
// The text with every invalid byte replaced by U+FFFD.
std::string NettoyerUtf8(std::string_view ATexte);
// Number of characters, counted as code points (an invalid byte counts as one).
size_t NombreCaracteres(std::string_view ATexte);
// Byte offset of the character at 0-based code-point index AIndex (the size when beyond).
size_t OctetDuCaractere(std::string_view ATexte, size_t AIndex);

// FoldStringW mapping flags.
inline constexpr uint32_t MAP_FOLDCZONE = 0x0010;
inline constexpr uint32_t MAP_PRECOMPOSED = 0x0020;
inline constexpr uint32_t MAP_COMPOSITE = 0x0040;
inline constexpr uint32_t MAP_FOLDDIGITS = 0x0080;
inline constexpr uint32_t MAP_EXPAND_LIGATURES = 0x2000;
// Error codes of the two functions, those the platform reports.
inline constexpr int ERROR_INVALID_FLAGS = 1004;
inline constexpr int ERROR_INVALID_PARAMETER = 87;

// Maps ASource into ADestination: compatibility-zone folding, digit folding, ligature expansion
// (æ → ae, œ → oe, ß → ss, ﬁ → fi...), then canonical decomposition or composition. False, with
// the platform's error code, for flags that cannot go together (composition with decomposition
// or with ligature expansion) or for no flag at all.
bool FoldStringW(uint32_t AFlags, std::string_view ASource, std::string& ADestination, int& ACodeErreur);

// LCMapStringW locales and flags: the invariant locale maps code point by code point; the
// user's locale follows the language's rules.
inline constexpr uint32_t LOCALE_INVARIANT = 0x007F;
inline constexpr uint32_t LOCALE_USER_DEFAULT = 0x0400;
inline constexpr uint32_t LCMAP_LOWERCASE = 0x0100;
inline constexpr uint32_t LCMAP_UPPERCASE = 0x0200;
bool LCMapStringW(uint32_t ALocale, uint32_t AFlags, std::string_view ASource, std::string& ADestination, int& ACodeErreur);

// One code point as searches compare it: upper-cased by the simple case mapping (one code point
// for one, so "ß" stays "ß") unless ASensibleCasse; without the combining diacritics of its
// canonical decomposition (U+0300 to U+036F, the rest composed again) unless ASensibleAccents.
// A combining mark on its own folds to nothing.
std::u32string ReplierCaractereRecherche(char32_t ACaractere, bool ASensibleCasse, bool ASensibleAccents);

// Best-fit 7-bit transliteration of one code point, as the platform's ASCII code page does it:
// the letter without its marks (é → e, ø → o, ł → l), a few look-alike signs (non-breaking
// space, dashes, typographic quotes), else 0 when the character has no ASCII form.
char32_t CaractereAsciiApproche(char32_t ACaractere);
