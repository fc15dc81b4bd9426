/*
 * Scans text for "&" to decode references, and proves by a round trip through the target encoding
 * which characters need one. Both directions take their entity table from the caller and remember
 * each result for the length of one call, so a repeated name or character is looked up once.
 * Escaping for XML is plain successive replacement, where the order of steps matters. Tag removal
 * relies on one shared expression, built on demand and released by the shut-down call.
 */
#include "CommunProduits/Fondation/FragmentSgml.h"

#include <unordered_map>

#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// ASCII ranges only: a byte of a multi-byte UTF-8 character ends a name.
bool EstLettreOuChiffre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Length of the reference name that starts at ATexte[0] when a ";" closes it, else 0.
size_t LongueurNomReference(std::string_view ATexte)
{
  if (ATexte.empty())
    return 0;
  size_t i;
  if (ATexte[0] == '#') {
    // the number forms that the table reads: blanks first, then "$", "x" or digits
    i = 1;
    while (i < ATexte.size() && ATexte[i] == ' ')
      ++i;
    if (i < ATexte.size() && ATexte[i] == '$')
      ++i;
  } else if (EstLettreOuChiffre(ATexte[0]) && !(ATexte[0] >= '0' && ATexte[0] <= '9')) {
    // The first letter is already consumed here, so a one-letter name passes; the empty-name test
    // below concerns the "#" forms alone.
    i = 1;
  } else {
    return 0;
  }
  size_t LDebutNom = i;
  while (i < ATexte.size() && EstLettreOuChiffre(ATexte[i]))
    ++i;
  if (i == LDebutNom && ATexte[0] == '#')
    return 0;
  // The length leaves out the ";" but counts the "#": "eacute;t" gives 6 and "#233;" gives 4.
  return i < ATexte.size() && ATexte[i] == ';' ? i : 0;
}
}  // namespace

std::string EchapperXml(std::string_view ATexte, bool AAvecGuillemets)
{
  std::string LRes(ATexte);
  // "&" must go first: done after "<", it would turn the new "&lt;" into "&amp;lt;".
  RemplacerToutesOccurrences(LRes, "&", "&amp;");
  RemplacerToutesOccurrences(LRes, "<", "&lt;");
  RemplacerToutesOccurrences(LRes, ">", "&gt;");
  if (AAvecGuillemets)
    RemplacerToutesOccurrences(LRes, "\"", "&quot;");
  return LRes;
}

std::string DesechapperXmlSimple(std::string_view ATexte, bool AAvecGuillemets)
{
  std::string LRes(ATexte);
  if (AAvecGuillemets)
    RemplacerToutesOccurrences(LRes, "&quot;", "\"");
  RemplacerToutesOccurrences(LRes, "&gt;", ">");
  RemplacerToutesOccurrences(LRes, "&lt;", "<");
  RemplacerToutesOccurrences(LRes, "&amp;", "&");
  return LRes;
}

std::string DecoderEntites(std::string_view ATexte, const TEntitesSgml& ATable, bool ANonAsciiSeulement, bool AGarderInconnues)
{
  size_t p = ATexte.find('&');
  if (p == std::string_view::npos)
    return std::string(ATexte);
  // Decoding in one pass from the left gives what replacing each collected reference would,
  // "&" included: a character that a reference gives is never read again as markup.
  std::unordered_map<std::string_view, std::string> LConnues(10);
  std::string LRes(ATexte.substr(0, p));
  LRes.reserve(ATexte.size());
  while (p != std::string_view::npos) {
    size_t LLongueur = LongueurNomReference(ATexte.substr(p + 1));
    size_t LSuite;
    // Only the "&" is consumed, so the text after it is copied below and a reference further on is
    // still found.
    if (LLongueur == 0) {
      LRes.push_back('&');
      LSuite = p + 1;
    } else {
      std::string_view LNom = ATexte.substr(p + 1, LLongueur);
      // The keys are views into ATexte, which outlives the map. Names kept as written are
      // remembered too.
      auto it = LConnues.find(LNom);
      if (it == LConnues.end()) {
        IPtr<IEntiteSgml> LEntite;
        if (AGarderInconnues)
          (void)ATable.TryChercherEntiteParNom(LNom, LEntite);  // unknown: nil, kept as written
        else
          LEntite = ATable.ChercherEntiteParNom(LNom);
        // The 2 counts the "&" and the ";": "&eacute;" is 6 + 2 = 8 bytes.
        std::string LTexte = !LEntite || (ANonAsciiSeulement && LEntite->CodeCaractere() <= 127)
          ? std::string(ATexte.substr(p, LLongueur + 2))
          : LEntite->Caractere();
        it = LConnues.emplace(LNom, std::move(LTexte)).first;
      }
      LRes.append(it->second);
      LSuite = p + LLongueur + 2;
    }
    p = ATexte.find('&', LSuite);
    LRes.append(ATexte.substr(LSuite, p == std::string_view::npos ? std::string_view::npos : p - LSuite));
  }
  return LRes;
}

std::string EncoderCaracteresNonRepresentables(std::string_view ATexte, const TEncoding& AEncodage, const TEntitesSgml& ATable)
{
  std::string LTexte = NettoyerUtf8(ATexte);
  // Text that survives the round trip whole needs no reference, which spares the loop below.
  if (AEncodage.GetString(AEncodage.GetBytes(LTexte)) == LTexte)
    return LTexte;
  // Each character is tried alone: the encoders convert character by character, so the one
  // that does not come back is found without comparing whole texts pass after pass.
  std::unordered_map<char32_t, std::string> LRemplacements;
  std::string LRes;
  LRes.reserve(LTexte.size());
  for (size_t i = 0; i < LTexte.size();) {
    size_t LDebut = i;
    char32_t c = LireCaractereUtf8(LTexte, i);
    std::string_view LCaractere = std::string_view(LTexte).substr(LDebut, i - LDebut);
    // Characters below 0x80 are copied untested, so markup already in the text passes through
    // unchanged.
    if (c < 0x80) {
      LRes.append(LCaractere);
      continue;
    }
    auto it = LRemplacements.find(c);
    if (it == LRemplacements.end()) {
      std::string LUn(LCaractere);
      bool LRepresentable = AEncodage.GetString(AEncodage.GetBytes(LUn)) == LUn;
      it = LRemplacements.emplace(c, LRepresentable ? LUn : ATable.ChercherEntiteParCaractere(c)->EntiteNommee()).first;
    }
    LRes.append(it->second);
  }
  return LRes;
}

TRegEx TOptimInitRegEx::RegEx()
{
  if (!FRegEx)
    FRegEx = new TRegEx("<\\/?\\w[^>]*>", roNotEmpty);
  return *FRegEx;
}

// The pointer is reset so that a later RegEx() compiles the expression again instead of reading
// freed memory.
void TOptimInitRegEx::Finaliser()
{
  delete FRegEx;
  FRegEx = nullptr;
}

std::string SupprimerBalises(std::string_view ATexteHtml, bool ACompacter)
{
  std::string LRes = TOptimInitRegEx::RegEx().Replace(ATexteHtml, " ");
  if (!ACompacter)
    return LRes;
  // "<b>a</b> c" has become " a  c" by now; this gives " a c", and the trim "a c".
  RemplacerToutesOccurrences(LRes, "  ", " ");
  return std::string(Trim(LRes));
}
