#pragma once
// The preferred user-interface languages of the process and of the calling thread, from which
// the language of every text is chosen (the translation dictionary).
//
//   DefinirLanguesPrefereesProcessus({1036, 12});          // the language change, once at start
//   TypeLangues LLangues = LanguesPrefereesThreadAvecReplis();   // 1036, 12, then the user's
//
// Languages are 16-bit Windows language identifiers: they travel in the annex data of remote
// calls and in the registry. The platform's calls are stood in for here, in their multi-string
// form (four hexadecimal digits and a null per identifier, a final null): the thread lists are
// kept per thread; Linux has no process preferences, so the process list is always the emulated
// one, which a thread's merged list puts first; the user's language comes from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, in that order. Identifiers and names map through the console's table of
// locales (NomLocaleDepuisLcid).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using TypeLangues = std::vector<uint16_t>;

inline constexpr uint16_t LangueFrancais = 1036;  // 0x040C
inline constexpr uint16_t LangueFrancaisNeutre = 12;  // 0x000C: the language of the code's texts

// The identifier with its sub-language bits (10 to 15) cleared.
constexpr uint16_t LangueNeutre(uint16_t ALangue) { return static_cast<uint16_t>(ALangue & 0x03FF); }

// The flags of the platform's calls.
inline constexpr uint32_t MUI_LANGUAGE_ID = 0x4;
inline constexpr uint32_t MUI_LANGUAGE_NAME = 0x8;
inline constexpr uint32_t MUI_MERGE_SYSTEM_FALLBACK = 0x10;
inline constexpr uint32_t MUI_MERGE_USER_FALLBACK = 0x20;
inline constexpr uint32_t MUI_THREAD_LANGUAGES = 0x40;

// Multi-string of identifiers: upper-case digits, high byte first; an empty list is two nulls.
std::u16string EcrireMultiChaineLangues(const TypeLangues& ALangues);
// The ANombre first entries of a multi-string, without the neutral and invariant entries (whose
// primary language is 0 or 127: they name no language of texts). An entry that is not four
// hexadecimal digits, or fewer entries than ANombre, raises the system error naming AFonction.
TypeLangues LireMultiChaineLangues(std::u16string_view AMultiChaine, uint32_t ANombre, std::string_view AFonction);

void DefinirLanguesPrefereesProcessus(const TypeLangues& ALangues);
// The calling thread's own list.
TypeLangues LanguesPrefereesThread();
void DefinirLanguesPrefereesThread(const TypeLangues& ALangues);
// The list a text is chosen from: the emulated process list with the neutral language after each
// identifier, then the thread's own list with its fallbacks and the user's language; each
// language once. Never empty unless the user's language is unknown.
TypeLangues LanguesPrefereesThreadAvecReplis();
// The same list as locale names ("fr-FR", "fr"); identifiers that the table does not know are
// left out.
std::vector<std::string> NomsLanguesPrefereesThread();

// The user's default language identifier: that of the first of LANGUAGE (its first entry),
// LC_ALL, LC_MESSAGES and LANG that names a locale ("fr_FR.UTF-8" is fr-FR, 1036); French (1036)
// when none does or only C/POSIX is set; LOCALE_USER_DEFAULT (0x0400, no language) for a locale
// the table does not know.
uint16_t LangueUtilisateurParDefaut();
// The identifier of a locale name ("fr-FR", "fr_FR", "fr"); 0 when the table does not know it.
uint16_t LangueDepuisNomLocale(std::string_view ANom);
