/*
 * Works on UTF-8 texts without keeping any state between calls. Searches and cuts run on bytes,
 * which is sound because in valid UTF-8 one character never occurs inside another, while positions
 * and widths are counted in whole code points. Many public functions are thin shells over private
 * helpers that extract, wrap, parse integers or build file names. Comparison keys come from a
 * chain of foldings, each step working on the result of the one before.
 */
#include "CommunProduits/Fondation/Chaine.h"

#include <limits>

#include "CommunProduits/Fondation/ChainesStd.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Hexadecimal.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
std::string EnUtf8(char32_t c)
{
  std::string LRes;
  AjouterCaractereUtf8(LRes, c);
  return LRes;
}

// An empty separator counts as absent and the whole text is taken. Found at position 0, it would
// remove nothing, and a caller looping until AS is empty would never finish.
std::string ExtraireJusqua(std::string& AS, std::string_view ASeparateur)
{
  size_t p = ASeparateur.empty() ? std::string::npos : AS.find(ASeparateur);
  std::string LRes;
  if (p == std::string::npos) {
    LRes = std::move(AS);
    // A moved-from string has unspecified content, so it is emptied explicitly.
    AS.clear();
    return LRes;
  }
  LRes = AS.substr(0, p);
  AS.erase(0, p + ASeparateur.size());
  return LRes;
}

// Wraps a text that holds no line break, line by line.
void CouperSansSaut(std::string_view AS, std::string_view ASaut, size_t ALargeur, std::string& ARes)
{
  // ALargeur must be at least 1: with 0 no byte would be consumed and the loop would not end.
  // CouperLignes raises smaller widths to 1.
  for (;;) {
    // the byte after the W-th character, and the last space among those W
    size_t LCoupe = 0, LEspace = std::string_view::npos;
    for (size_t n = 0; LCoupe < AS.size() && n < ALargeur; ++n) {
      if (AS[LCoupe] == ' ')
        LEspace = LCoupe;
      LireCaractereUtf8(AS, LCoupe);
    }
    if (LCoupe >= AS.size())
      break;
    // The space stays at the end of its line. With "ab cd" and a width of 4, the four characters
    // read are "ab c" and the space is at byte 2, so the line is "ab " and "cd" remains.
    size_t LFinLigne = LEspace == std::string_view::npos ? LCoupe : LEspace + 1;
    ARes.append(AS.substr(0, LFinLigne));
    ARes.append(ASaut);
    AS.remove_prefix(LFinLigne);
  }
  ARes.append(AS);
}

// Parses into the unsigned twin of T, where wrapping is defined, and writes AValeur only on
// success.
template <class T>
bool LireEntier(std::string_view AS, T& AValeur)
{
  using TNaturel = std::make_unsigned_t<T>;
  size_t i = 0;
  while (i < AS.size() && AS[i] == ' ')
    ++i;
  bool LNegatif = false;
  if (i < AS.size() && (AS[i] == '-' || AS[i] == '+'))
    LNegatif = AS[i++] == '-';
  bool LHexa = false;
  if (i < AS.size() && (AS[i] == '$' || AS[i] == 'x' || AS[i] == 'X')) {
    LHexa = true;
    ++i;
  } else if (i + 1 < AS.size() && AS[i] == '0' && (AS[i + 1] == 'x' || AS[i + 1] == 'X')) {
    LHexa = true;
    i += 2;
  }
  // Spaces, a sign or a prefix with no digit after them are refused.
  if (i >= AS.size())
    return false;
  TNaturel LValeur = 0;
  // A negative decimal may go one further than a positive one: in 32 bits, 2147483648 is accepted
  // after a minus sign and refused without it.
  const TNaturel LMax =
    LHexa ? std::numeric_limits<TNaturel>::max() : static_cast<TNaturel>(std::numeric_limits<T>::max()) + (LNegatif ? 1u : 0u);
  const unsigned LBase = LHexa ? 16 : 10;
  for (; i < AS.size(); ++i) {
    int LChiffre = ValeurChiffreHexadecimal(AS[i]);
    if (LChiffre < 0 || static_cast<unsigned>(LChiffre) >= LBase)
      return false;
    unsigned d = static_cast<unsigned>(LChiffre);
    // Tested before multiplying, so the value cannot wrap. With a limit of 2147483647 and
    // 214748364 already read, a 7 passes, since (2147483647 - 7) / 10 is 214748364, but an 8 gives
    // 214748363 and is refused.
    if (LValeur > (LMax - d) / LBase)
      return false;
    LValeur = static_cast<TNaturel>(LValeur * LBase + d);
  }
  // Negating in unsigned arithmetic reaches the smallest value of T without signed overflow, and
  // also makes "-$1" equal to -1.
  if (LNegatif)
    LValeur = static_cast<TNaturel>(TNaturel{0} - LValeur);
  AValeur = static_cast<T>(LValeur);
  return true;
}
}  // namespace

void RemplacerToutesOccurrences(std::string& AS, std::string_view ACherche, std::string_view ARemplacement)
{
  // An empty search text would match at the same place forever.
  if (ACherche.empty())
    return;
  std::string LRes;
  size_t LDebut = 0;
  for (size_t p = AS.find(ACherche); p != std::string::npos; p = AS.find(ACherche, LDebut)) {
    LRes.append(AS, LDebut, p - LDebut);
    LRes.append(ARemplacement);
    LDebut = p + ACherche.size();
  }
  // ACherche is not empty, so LDebut is still 0 only when nothing matched, and AS is then left
  // untouched.
  if (LDebut == 0)
    return;
  LRes.append(AS, LDebut, std::string::npos);
  AS = std::move(LRes);
}

int DernierePositionCaractere(char32_t AC, std::string_view AS, int AN)
{
  std::u32string LS = Utf8VersUtf32(AS);
  int LLongueur = static_cast<int>(LS.size());
  // p counts from 1 and looks at index p - 1, so running down to 0 is at once the end of the
  // search and the answer for an absent character.
  int p = (AN > 0 && AN < LLongueur) ? AN : LLongueur;
  while (p > 0 && LS[static_cast<size_t>(p - 1)] != AC)
    --p;
  return p;
}

int DernierePositionChaine(std::string_view AT, std::string_view AS, int AN)
{
  std::u32string LS = Utf8VersUtf32(AS);
  std::u32string LT = Utf8VersUtf32(AT);
  // The last start at which AT still fits: 5 characters searched for 2 give 4. When AT is longer
  // than AS this is 0 or less, the loop does not run and the result is 0.
  int p = static_cast<int>(LS.size()) - static_cast<int>(LT.size()) + 1;
  if (AN > 0 && AN < p)
    p = AN;
  for (; p >= 1; --p)
    if (std::u32string_view(LS).substr(static_cast<size_t>(p - 1), LT.size()) == LT)
      return p;
  return 0;
}

void SupprimerCaracteres(std::string& AS, std::string_view AListe)
{
  for (size_t i = 0; i < AListe.size();) {
    size_t LDebut = i;
    // Advances by a whole character, so an accented letter in the list is removed as one sequence
    // and not byte by byte.
    LireCaractereUtf8(AListe, i);
    RemplacerToutesOccurrences(AS, AListe.substr(LDebut, i - LDebut), "");
  }
}

std::string ExtraireJusquAuCaractere(std::string& AS, char32_t AC) { return ExtraireJusqua(AS, EnUtf8(AC)); }

std::string ExtraireJusquALaChaine(std::string& AS, std::string_view AT) { return ExtraireJusqua(AS, AT); }

bool CaractereDansChaine(char32_t AC, std::string_view AS) { return AS.find(EnUtf8(AC)) != std::string_view::npos; }

void AjouterAvecSeparateur(std::string& AS, std::string_view AT, std::string_view AP)
{
  if (!AS.empty())
    AS.append(AP);
  AS.append(AT);
}

void AjouterLigne(std::string& AS, std::string_view AT) { AjouterAvecSeparateur(AS, AT, "\r\n"); }

std::vector<std::string> DecouperChaine(std::string_view AS, std::string_view AT, int AN, bool ATrim)
{
  std::vector<std::string> LRes;
  if (AN == 0)
    return LRes;
  auto LAjouter = [&](std::string_view APartie) { LRes.emplace_back(ATrim ? Trim(APartie) : APartie); };
  // Without a separator the text is a single part, and an empty text gives no part. With a
  // separator, an empty text gives one empty part.
  if (AT.empty()) {
    if (!AS.empty())
      LAjouter(AS);
    return LRes;
  }
  size_t LPosition = 0;
  for (;;) {
    // When one part is left the search is skipped, so "a;b;c" with AN = 2 gives "a" and "b;c".
    size_t p = AN == 1 ? std::string_view::npos : AS.find(AT, LPosition);
    LAjouter(AS.substr(LPosition, p == std::string_view::npos ? std::string_view::npos : p - LPosition));
    if (AN > 0)
      --AN;
    if (p == std::string_view::npos)
      break;
    LPosition = p + AT.size();
  }
  return LRes;
}

std::string PrefixeCommun(std::string_view AA, std::string_view AB, bool ASensibleCasse)
{
  size_t a = 0, b = 0;
  // Each text has its own cursor, because two characters that differ only in case can have
  // different byte lengths. The cut falls at the start of the first differing character, never
  // inside one.
  while (a < AA.size() && b < AB.size()) {
    size_t LDebut = a;
    char32_t ca = LireCaractereUtf8(AA, a);
    char32_t cb = LireCaractereUtf8(AB, b);
    if (ca != cb && (ASensibleCasse || MinusculeCaractere(ca) != MinusculeCaractere(cb)))
      return std::string(AA.substr(0, LDebut));
  }
  return std::string(AA.substr(0, a));
}

std::string ConvertirParFoldString(std::string_view AS, uint32_t AFlags)
{
  if (AS.empty())
    return {};
  std::string LRes;
  int LErreur;
  if (!FoldStringW(AFlags, AS, LRes, LErreur))
    LeverErreurBibliotheque("FoldString", LErreur, Chaine_RS_IndicateursIncorrects.Texte());
  return LRes;
}

// Splits each accented letter into its base and combining marks, drops the marks from U+0300 to
// U+036F, then recomposes what is left. "é" becomes "e" followed by U+0301, then "e".
std::string SupprimerAccents(std::string_view AS)
{
  if (AS.empty())
    return {};
  std::u32string LDecompose = Utf8VersUtf32(ConvertirParFoldString(AS, MAP_COMPOSITE));
  std::u32string LSansMarques;
  LSansMarques.reserve(LDecompose.size());
  for (char32_t c : LDecompose)
    if (c < 0x0300 || c > 0x036F)
      LSansMarques.push_back(c);
  return ConvertirParFoldString(Utf32VersUtf8(LSansMarques), MAP_PRECOMPOSED);
}

std::string DevelopperLigatures(std::string_view AS) { return ConvertirParFoldString(AS, MAP_EXPAND_LIGATURES); }

std::string RemplacerITurcs(std::string_view AS)
{
  std::string LRes(AS);
  RemplacerToutesOccurrences(LRes, "\u0131", "i");
  RemplacerToutesOccurrences(LRes, "\u0130", "I");
  return LRes;
}

std::string NormaliserChainePourComparaison(std::string_view AS, uint16_t AOptions, bool AITurcs)
{
  std::string LRes(AS);
  // With AOptions at 0 the text comes back unchanged, even when AITurcs is set.
  if (AOptions != 0 && AITurcs)
    LRes = RemplacerITurcs(LRes);
  if (AOptions & ocIgnorerAccents)
    LRes = SupprimerAccents(LRes);
  if (AOptions & ocIgnorerCasse) {
    int LErreur;
    std::string LMinuscules;
    // A failed lowercasing keeps the text as it stands, whereas a failed folding in the accent
    // step raises.
    if (LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, LRes, LMinuscules, LErreur))
      LRes = std::move(LMinuscules);
  }
  return LRes;
}

std::string JoindreChainesEchappees(const std::vector<std::string>& AItems, char32_t ASeparateur, char32_t AEchappement)
{
  const std::string LSeparateur = EnUtf8(ASeparateur);
  const std::string LEchappement = EnUtf8(AEchappement);
  std::string LRes;
  for (const std::string& LItem : AItems) {
    for (size_t i = 0; i < LItem.size();) {
      size_t LDebut = i;
      char32_t c = LireCaractereUtf8(LItem, i);
      if (c == ASeparateur || c == AEchappement)
        LRes.append(LEchappement);
      LRes.append(LItem, LDebut, i - LDebut);
    }
    // The last item gets its separator too, which tells an empty list, "", from a list of one
    // empty item, ";".
    LRes.append(LSeparateur);
  }
  return LRes;
}

std::vector<std::string> SeparerChainesEchappees(std::string_view ATexte, char32_t ASeparateur, char32_t AEchappement)
{
  std::vector<std::string> LRes;
  std::string LItem;
  bool LItemEnCours = false;
  for (size_t i = 0; i < ATexte.size();) {
    size_t LDebut = i;
    char32_t c = LireCaractereUtf8(ATexte, i);
    if (c == AEchappement) {
      if (i >= ATexte.size())
        throw Exception(Chaine_RS_TableauChainesMalForme.Texte());
      // Moves the start past the escape, so the next character is copied literally, even if it is
      // a separator or another escape.
      LDebut = i;
      LireCaractereUtf8(ATexte, i);
    } else if (c == ASeparateur) {
      // A separator closes the item even when it is empty: ";;" gives two empty items.
      LRes.push_back(std::move(LItem));
      LItem.clear();
      LItemEnCours = false;
      continue;
    }
    LItem.append(ATexte.substr(LDebut, i - LDebut));
    LItemEnCours = true;
  }
  // Text after the last separator means that the end was cut off, since each complete item is
  // closed by one.
  if (LItemEnCours)
    throw Exception(Chaine_RS_TableauChainesMalForme.Texte());
  return LRes;
}

namespace
{
std::string NomFichierAscii(std::string_view AS, bool ASansEspaces)
{
  // Ligatures are expanded first, because the loop below writes a single character for each code
  // point.
  std::string LDeveloppe = DevelopperLigatures(AS);
  std::string LRes;
  LRes.reserve(LDeveloppe.size());
  for (size_t i = 0; i < LDeveloppe.size();) {
    char32_t c = CaractereAsciiApproche(LireCaractereUtf8(LDeveloppe, i));
    // The question mark is in the list removed at the end, so a character without an ASCII
    // approximation disappears from the name.
    if (c == 0)
      c = U'?';
    if (ASansEspaces && c == U' ')
      c = U'_';
    LRes.push_back(static_cast<char>(c));
  }
  SupprimerCaracteres(LRes, "?*,\"~/\\<>:|");
  return LRes;
}
}  // namespace

std::string NettoyerNomFichier(std::string_view AS) { return NomFichierAscii(AS, false); }

std::string NettoyerNomFichierSansEspaces(std::string_view AS) { return NomFichierAscii(AS, true); }

std::string ConvertirSautsDeLigne(std::string_view AS, TTextLineBreakStyle AStyle)
{
  const std::string_view LSaut = AStyle == tlbsLF ? "\n" : "\r\n";
  std::string LRes;
  LRes.reserve(AS.size());
  for (size_t i = 0; i < AS.size(); ++i) {
    if (AS[i] == '\r') {
      // A CR LF pair counts as one break, while a lone CR or LF counts as one each, so "\n\r"
      // gives two.
      if (i + 1 < AS.size() && AS[i + 1] == '\n')
        ++i;
      LRes.append(LSaut);
    } else if (AS[i] == '\n') {
      LRes.append(LSaut);
    } else {
      LRes.push_back(AS[i]);
    }
  }
  return LRes;
}

std::string ConvertirSautsDeLigneDefaut(std::string_view AS) { return ConvertirSautsDeLigne(AS, tlbsCRLF); }

std::string CouperLignes(std::string_view AS, std::string_view ASaut, int ALargeur)
{
  size_t LLargeur = ALargeur < 1 ? 1 : static_cast<size_t>(ALargeur);
  if (NombreCaracteres(AS) <= LLargeur)
    return std::string(AS);
  // Wrapping the parts between breaks one after the other gives what wrapping the part before
  // the first break and then the rest would give, without a recursion as deep as the text.
  std::string LRes;
  for (;;) {
    // With an empty ASaut no break is looked for and the wrapping inserts nothing, so the text
    // comes back unchanged.
    size_t p = ASaut.empty() ? std::string_view::npos : AS.find(ASaut);
    CouperSansSaut(AS.substr(0, p), ASaut, LLargeur, LRes);
    if (p == std::string_view::npos)
      break;
    LRes.append(ASaut);
    AS.remove_prefix(p + ASaut.size());
  }
  return LRes;
}

std::string CouperLignesStyle(std::string_view AS, int ALargeur, TTextLineBreakStyle AStyle)
{
  return CouperLignes(AS, AStyle == tlbsLF ? "\n" : "\r\n", ALargeur);
}

std::string CouperLignesDefaut(std::string_view AS, int ALargeur) { return CouperLignes(AS, "\r\n", ALargeur); }

std::string AjouterDeuxPoints(std::string_view AS) { return Format(ChainesStd_RS_Libelle_S, {AS}); }

std::string_view Trim(std::string_view AS)
{
  // The cast matters where char is signed: the bytes of accented letters would be negative,
  // compare below the space and be trimmed. The result is a view into AS, valid only as long as
  // the caller's text.
  while (!AS.empty() && static_cast<unsigned char>(AS.front()) <= ' ')
    AS.remove_prefix(1);
  while (!AS.empty() && static_cast<unsigned char>(AS.back()) <= ' ')
    AS.remove_suffix(1);
  return AS;
}

bool TryStrToInt(std::string_view AS, int32_t& AValeur) { return LireEntier(AS, AValeur); }

bool TryStrToInt64(std::string_view AS, int64_t& AValeur) { return LireEntier(AS, AValeur); }

int32_t StrToInt(std::string_view AS)
{
  // Left unset when the parsing fails, so it may be read only after the test.
  int32_t LValeur;
  if (!TryStrToInt(AS, LValeur))
    throw EConvertError(Chaine_RS_EntierIncorrect_S, {AS});
  return LValeur;
}
