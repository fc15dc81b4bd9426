/*
 * Converts text between UTF-8, UTF-16 and UTF-32, changes its case, and folds characters for
 * search, compatibility and ASCII fallback, on top of ICU. Most of the work goes through one
 * decoder, LireCaractereUtf8, and one encoder, AjouterCaractereUtf8, which turn what they cannot
 * represent into the replacement character instead of failing. FoldStringW and LCMapStringW add
 * flag checks and error codes around these helpers. The functions keep no state between calls.
 */
#include "Plateforme/Systeme/Unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace
{
// Maps one code point to one code point, so expansions do not happen: ß stays ß in upper case. The
// byte length may still change, as ı (two bytes) becomes I (one byte).
template <UChar32 (*Convertir)(UChar32)>
std::string ConvertirCasse(std::string_view ATexte)
{
  std::string LRes;
  LRes.reserve(ATexte.size());
  const auto* s = reinterpret_cast<const uint8_t*>(ATexte.data());
  int32_t LLongueur = static_cast<int32_t>(ATexte.size());
  int32_t i = 0;
  while (i < LLongueur) {
    UChar32 c;
    // The start is kept because U8_NEXT moves i past the whole ill-formed sequence, which is then
    // copied from the source unchanged.
    int32_t LDebut = i;
    U8_NEXT(s, i, LLongueur, c);
    if (c < 0) {
      // not UTF-8: the byte stays as it is
      LRes.append(ATexte.substr(static_cast<size_t>(LDebut), static_cast<size_t>(i - LDebut)));
      continue;
    }
    AjouterCaractereUtf8(LRes, static_cast<char32_t>(Convertir(c)));
  }
  return LRes;
}

icu::UnicodeString EnUnicodeString(std::string_view ATexte)
{
  return icu::UnicodeString::fromUTF8(icu::StringPiece(ATexte.data(), static_cast<int32_t>(ATexte.size())));
}

std::string EnUtf8(const icu::UnicodeString& ATexte)
{
  std::string LRes;
  ATexte.toUTF8String(LRes);
  return LRes;
}

// Ligatures that have no decomposition in Unicode but that the platform expands.
const char* LigatureDeveloppee(char32_t c)
{
  switch (c) {
    case 0x00C6: return "AE";
    case 0x00E6: return "ae";
    case 0x0152: return "OE";
    case 0x0153: return "oe";
    case 0x00DF: return "ss";
    case 0x1E9E: return "SS";
    case 0x0132: return "IJ";
    case 0x0133: return "ij";
    case 0x01C4: return "DŽ";
    case 0x01C5: return "Dž";
    case 0x01C6: return "dž";
    case 0x01C7: return "LJ";
    case 0x01C8: return "Lj";
    case 0x01C9: return "lj";
    case 0x01CA: return "NJ";
    case 0x01CB: return "Nj";
    case 0x01CC: return "nj";
    case 0xFB00: return "ff";
    case 0xFB01: return "fi";
    case 0xFB02: return "fl";
    case 0xFB03: return "ffi";
    case 0xFB04: return "ffl";
    case 0xFB05: return "st";
    case 0xFB06: return "st";
    default: return nullptr;
  }
}

// Tells which characters FoldStringW passes through NFKC under MAP_FOLDCZONE; those outside these
// three ranges keep their form even if they have a compatibility mapping.
bool EstZoneCompatibilite(char32_t c)
{
  return (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF);
}
}  // namespace

std::string MajusculesInvariantes(std::string_view ATexte) { return ConvertirCasse<u_toupper>(ATexte); }

std::string MinusculesInvariantes(std::string_view ATexte) { return ConvertirCasse<u_tolower>(ATexte); }

std::string MinusculesLocaleUtilisateur(std::string_view ATexte) { return EnUtf8(EnUnicodeString(ATexte).toLower()); }

char32_t MinusculeCaractere(char32_t ACaractere) { return static_cast<char32_t>(u_tolower(static_cast<UChar32>(ACaractere))); }

void AjouterCaractereUtf8(std::string& ATexte, char32_t ACaractere)
{
  // Checked first because U8_APPEND_UNSAFE does not validate its argument. Surrogates and values
  // above U+10FFFF become the replacement character, so what is appended is well-formed and fits
  // the four-byte buffer.
  if (ACaractere > 0x10FFFF || (ACaractere >= 0xD800 && ACaractere <= 0xDFFF))
    ACaractere = CaractereRemplacement;
  uint8_t LTampon[4];
  int32_t n = 0;
  U8_APPEND_UNSAFE(LTampon, n, static_cast<UChar32>(ACaractere));
  ATexte.append(reinterpret_cast<const char*>(LTampon), static_cast<size_t>(n));
}

// Decodes the character at AIndex and moves AIndex to the next one. AIndex must be below the size
// of the text, since U8_NEXT reads a byte before it tests the end. Each call advances by at least
// one byte, which is what ends the callers' loops. A text cut after E2 82 gives two replacement
// characters, one per byte.
char32_t LireCaractereUtf8(std::string_view ATexte, size_t& AIndex)
{
  const auto* s = reinterpret_cast<const uint8_t*>(ATexte.data());
  auto LLongueur = static_cast<int32_t>(ATexte.size());
  auto i = static_cast<int32_t>(AIndex);
  int32_t LDebut = i;
  UChar32 c;
  U8_NEXT(s, i, LLongueur, c);
  if (c < 0) {
    // one byte at a time, so that every bad byte counts as one replaced character
    AIndex = static_cast<size_t>(LDebut) + 1;
    return CaractereRemplacement;
  }
  AIndex = static_cast<size_t>(i);
  return static_cast<char32_t>(c);
}

std::u32string Utf8VersUtf32(std::string_view ATexte)
{
  std::u32string LRes;
  LRes.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size();)
    LRes.push_back(LireCaractereUtf8(ATexte, i));
  return LRes;
}

std::string Utf32VersUtf8(std::u32string_view ATexte)
{
  std::string LRes;
  LRes.reserve(ATexte.size());
  for (char32_t c : ATexte)
    AjouterCaractereUtf8(LRes, c);
  return LRes;
}

std::u16string Utf8VersUtf16(std::string_view ATexte)
{
  std::u16string LRes;
  LRes.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size();) {
    char32_t c = LireCaractereUtf8(ATexte, i);
    // Characters beyond the 16-bit range need a surrogate pair: U+1F600 is written as D83D DE00.
    if (c >= 0x10000) {
      LRes.push_back(static_cast<char16_t>(U16_LEAD(c)));
      LRes.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    } else {
      LRes.push_back(static_cast<char16_t>(c));
    }
  }
  return LRes;
}

std::string Utf16VersUtf8(std::u16string_view ATexte)
{
  std::string LRes;
  LRes.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    char32_t c = ATexte[i];
    // The bound is tested before the next unit is read, so a lead surrogate at the very end is
    // treated as a lone one.
    if (U16_IS_LEAD(c) && i + 1 < ATexte.size() && U16_IS_TRAIL(ATexte[i + 1])) {
      c = static_cast<char32_t>(U16_GET_SUPPLEMENTARY(c, ATexte[i + 1]));
      ++i;
    }
    // a lone surrogate cannot be written in UTF-8: AjouterCaractereUtf8 replaces it
    AjouterCaractereUtf8(LRes, c);
  }
  return LRes;
}

bool EstUtf8Valide(std::string_view ATexte)
{
  for (size_t i = 0; i < ATexte.size();) {
    size_t LDebut = i;
    // A replacement character may come from a bad byte or be truly present in the text; only in
    // the second case do the source bytes spell it out as EF BF BD.
    if (LireCaractereUtf8(ATexte, i) == CaractereRemplacement && ATexte.substr(LDebut, 3) != "\xEF\xBF\xBD")
      return false;
  }
  return true;
}

std::string NettoyerUtf8(std::string_view ATexte)
{
  if (EstUtf8Valide(ATexte))
    return std::string(ATexte);
  // The round trip through UTF-32 replaces each bad byte with one three-byte character, so the
  // result may be longer than the source.
  return Utf32VersUtf8(Utf8VersUtf32(ATexte));
}

// Counts code points, not visible characters: a letter followed by a combining accent counts as
// two, and each undecodable byte as one.
size_t NombreCaracteres(std::string_view ATexte)
{
  size_t LNombre = 0;
  for (size_t i = 0; i < ATexte.size(); ++LNombre)
    LireCaractereUtf8(ATexte, i);
  return LNombre;
}

// AIndex counts characters from zero; an index past the end gives the size of the text. In "aéb",
// index 2 gives byte 3, because é takes two bytes.
size_t OctetDuCaractere(std::string_view ATexte, size_t AIndex)
{
  size_t i = 0;
  for (; i < ATexte.size() && AIndex > 0; --AIndex)
    LireCaractereUtf8(ATexte, i);
  return i;
}

// Gives the form under which a character is compared in a search. With both options off, é
// decomposes to e plus U+0301, loses the mark and becomes E. The result can be empty, so callers
// must not count on one output character for each input character.
std::u32string ReplierCaractereRecherche(char32_t ACaractere, bool ASensibleCasse, bool ASensibleAccents)
{
  auto EstDiacritique = [](char32_t c) { return c >= 0x300 && c <= 0x36F; };
  std::u32string LRes(1, ACaractere);
  if (!ASensibleAccents) {
    // A combining mark on its own folds to nothing, so a decomposed é matches a precomposed one
    // when accents are ignored.
    if (EstDiacritique(ACaractere))
      return {};
    UErrorCode LStatut = U_ZERO_ERROR;
    const icu::Normalizer2* LNfd = icu::Normalizer2::getNFDInstance(LStatut);
    const icu::Normalizer2* LNfc = icu::Normalizer2::getNFCInstance(LStatut);
    icu::UnicodeString LDecompose;
    // getDecomposition returns false for a character that has no decomposition; LRes then keeps
    // the character it was given.
    if (U_SUCCESS(LStatut) && LNfd->getDecomposition(static_cast<UChar32>(ACaractere), LDecompose)) {
      icu::UnicodeString LSansMarques;
      for (int32_t i = 0; i < LDecompose.length();) {
        UChar32 c = LDecompose.char32At(i);
        if (!EstDiacritique(static_cast<char32_t>(c)))
          LSansMarques.append(c);
        i += U16_LENGTH(c);
      }
      // Recomposing joins the parts that were not accents: a Hangul syllable, split into its jamo
      // by the decomposition, becomes a single character again.
      icu::UnicodeString LCompose = LNfc->normalize(LSansMarques, LStatut);
      if (U_SUCCESS(LStatut)) {
        LRes.clear();
        for (int32_t i = 0; i < LCompose.length();) {
          UChar32 c = LCompose.char32At(i);
          LRes.push_back(static_cast<char32_t>(c));
          i += U16_LENGTH(c);
        }
      }
    }
  }
  if (!ASensibleCasse)
    for (char32_t& c : LRes)
      c = static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
  return LRes;
}

bool FoldStringW(uint32_t AFlags, std::string_view ASource, std::string& ADestination, int& ACodeErreur)
{
  constexpr uint32_t LConnus = MAP_FOLDCZONE | MAP_PRECOMPOSED | MAP_COMPOSITE | MAP_FOLDDIGITS | MAP_EXPAND_LIGATURES;
  ACodeErreur = 0;
  bool LCompose = AFlags & MAP_PRECOMPOSED;
  bool LDecompose = AFlags & MAP_COMPOSITE;
  // At least one flag is required, and unknown bits are refused. Composition and decomposition
  // exclude each other, and ligature expansion goes with neither.
  if (AFlags == 0 || (AFlags & ~LConnus) || (LCompose && LDecompose) || ((AFlags & MAP_EXPAND_LIGATURES) && (LCompose || LDecompose))) {
    ACodeErreur = ERROR_INVALID_FLAGS;
    return false;
  }
  UErrorCode LStatut = U_ZERO_ERROR;
  const icu::Normalizer2* LNfkc = icu::Normalizer2::getNFKCInstance(LStatut);
  const icu::Normalizer2* LNfd = icu::Normalizer2::getNFDInstance(LStatut);
  const icu::Normalizer2* LNfc = icu::Normalizer2::getNFCInstance(LStatut);
  if (U_FAILURE(LStatut)) {
    ACodeErreur = LStatut;
    return false;
  }

  std::string LTexte;
  if (AFlags & (MAP_FOLDCZONE | MAP_FOLDDIGITS | MAP_EXPAND_LIGATURES)) {
    LTexte.reserve(ASource.size());
    for (size_t i = 0; i < ASource.size();) {
      char32_t c = LireCaractereUtf8(ASource, i);
      // ASCII digits need no folding; others are replaced by their value, so U+0663 becomes '3'.
      // This test precedes the compatibility one, so a full-width digit is already handled here
      // when both flags are set.
      if ((AFlags & MAP_FOLDDIGITS) && c >= 0x80 && u_isdigit(static_cast<UChar32>(c))) {
        LTexte.push_back(static_cast<char>('0' + u_charDigitValue(static_cast<UChar32>(c))));
        continue;
      }
      if (AFlags & MAP_EXPAND_LIGATURES) {
        if (const char* LDeveloppee = LigatureDeveloppee(c)) {
          LTexte.append(LDeveloppee);
          continue;
        }
      }
      if ((AFlags & MAP_FOLDCZONE) && EstZoneCompatibilite(c)) {
        icu::UnicodeString LUn(static_cast<UChar32>(c));
        // The status is not tested here: ICU calls do nothing once it holds a failure, and the
        // check after the loop reports it.
        LTexte += EnUtf8(LNfkc->normalize(LUn, LStatut));
        continue;
      }
      AjouterCaractereUtf8(LTexte, c);
    }
  } else {
    // No per-character folding was asked for, but bad bytes must still be replaced before
    // normalisation.
    LTexte = NettoyerUtf8(ASource);
  }
  if (LCompose || LDecompose) {
    // Normalisation comes after the folding and covers the whole text, so it can combine
    // neighbours that were folded separately: half-width ｶ and ﾞ become カ and U+3099, then ガ with
    // MAP_PRECOMPOSED.
    icu::UnicodeString LRes = (LCompose ? LNfc : LNfd)->normalize(EnUnicodeString(LTexte), LStatut);
    LTexte = EnUtf8(LRes);
  }
  if (U_FAILURE(LStatut)) {
    ACodeErreur = LStatut;
    return false;
  }
  // The destination is written only here, so a failure leaves it as it was.
  ADestination = std::move(LTexte);
  return true;
}

bool LCMapStringW(uint32_t ALocale, uint32_t AFlags, std::string_view ASource, std::string& ADestination, int& ACodeErreur)
{
  ACodeErreur = 0;
  // The flags must equal exactly one of the two case flags; any combination with another bit is
  // refused.
  bool LMinuscules = AFlags == LCMAP_LOWERCASE;
  if (!LMinuscules && AFlags != LCMAP_UPPERCASE) {
    ACodeErreur = ERROR_INVALID_FLAGS;
    return false;
  }
  if (ALocale == LOCALE_INVARIANT) {
    // Cleaning comes first because the invariant conversions copy bad bytes through, whereas the
    // user-locale branch replaces them while converting to UTF-16.
    ADestination = LMinuscules ? MinusculesInvariantes(NettoyerUtf8(ASource)) : MajusculesInvariantes(NettoyerUtf8(ASource));
    return true;
  }
  if (ALocale != LOCALE_USER_DEFAULT) {
    ACodeErreur = ERROR_INVALID_PARAMETER;
    return false;
  }
  icu::UnicodeString LTexte = EnUnicodeString(ASource);
  // Full mapping may lengthen the text here: ß becomes SS in upper case, while the invariant
  // branch leaves it alone.
  ADestination = EnUtf8(LMinuscules ? LTexte.toLower() : LTexte.toUpper());
  return true;
}

// Returns 0 when no ASCII character comes close. The table goes first because letters such as Ø
// and Đ have no decomposition from which a base letter could be taken.
char32_t CaractereAsciiApproche(char32_t ACaractere)
{
  if (ACaractere < 0x80)
    return ACaractere;
  switch (ACaractere) {
    case 0x00A0:
    case 0x2002:
    case 0x2003:
    case 0x2009:
    case 0x202F: return U' ';
    case 0x00AD:
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014: return U'-';
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x2032: return U'\'';
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2033: return U'"';
    case 0x00AB:
    case 0x2039: return U'<';
    case 0x00BB:
    case 0x203A: return U'>';
    case 0x00D7: return U'x';
    case 0x00D0:
    case 0x0110: return U'D';
    case 0x00F0:
    case 0x0111: return U'd';
    case 0x00D8: return U'O';
    case 0x00F8: return U'o';
    case 0x0126: return U'H';
    case 0x0127: return U'h';
    case 0x0131: return U'i';
    case 0x0138: return U'k';
    case 0x013F:
    case 0x0141: return U'L';
    case 0x0140:
    case 0x0142: return U'l';
    case 0x014A: return U'N';
    case 0x014B: return U'n';
    case 0x0166: return U'T';
    case 0x0167: return U't';
    case 0x017F: return U's';
    default: break;
  }
  UErrorCode LStatut = U_ZERO_ERROR;
  const icu::Normalizer2* LNfkd = icu::Normalizer2::getNFKDInstance(LStatut);
  icu::UnicodeString LDecomposition;
  if (U_FAILURE(LStatut) || !LNfkd->getDecomposition(static_cast<UChar32>(ACaractere), LDecomposition))
    return 0;
  // the decomposition may itself decompose further (ǖ → ü + macron → u + diaeresis + macron)
  LDecomposition = LNfkd->normalize(LDecomposition, LStatut);
  if (U_FAILURE(LStatut) || LDecomposition.isEmpty())
    return 0;
  UChar32 LPremier = LDecomposition.char32At(0);
  // Only the first character of the decomposition counts: é gives e, and the ligature ﬁ gives f.
  // The Greek ά starts with α, which is not ASCII, so it gives 0.
  return LPremier < 0x80 && LPremier >= 0x20 ? static_cast<char32_t>(LPremier) : 0;
}
