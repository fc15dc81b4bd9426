/*
 * Compares each candidate with a typed text and leaves the scored matches in the caller's list.
 * Both sides go through the same normalisation; the candidates' forms are cached in their
 * container and dropped when its content changes. Whole-text matches score above zero and are
 * collected first. Candidates left over may then go to the word placement, whose scores are below
 * zero, so the default comparison keeps the two groups apart in a single sort.
 */
#include "CommunProduits/Affichage/Saisies/RechercheIntelligente.h"

#include <algorithm>

#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Bytes outside A-Z come back unchanged, so the bytes of a multi-byte UTF-8 character are compared
// as they are.
char MinusculeAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The words of the query: a run of spaces separates once.
std::vector<std::u32string> MotsRequete(const std::u32string& AQuery)
{
  std::vector<std::u32string> LMots;
  std::u32string LMot;
  for (char32_t c : AQuery) {
    if (c == U' ') {
      if (!LMot.empty())
        LMots.push_back(std::exchange(LMot, {}));
    } else {
      LMot.push_back(c);
    }
  }
  // The last word has no space after it to push it. No empty word is ever returned, which the
  // searches below rely on.
  if (!LMot.empty())
    LMots.push_back(std::move(LMot));
  return LMots;
}

bool Chevauche(const std::vector<int>& AMasque, size_t APosition, size_t ALongueur)
{
  for (size_t i = APosition; i < APosition + ALongueur; ++i)
    if (AMasque[i] != 0)
      return true;
  return false;
}

// The first occurrence of AMot in ATexte that covers no character already marked.
size_t OccurrenceLibre(const std::u32string& ATexte, const std::u32string& AMot, const std::vector<int>& AMasque)
{
  // Restarting at p + 1 rather than after the word also tries occurrences that overlap the
  // rejected one.
  for (size_t p = ATexte.find(AMot); p != std::u32string::npos; p = ATexte.find(AMot, p + 1))
    if (!Chevauche(AMasque, p, AMot.size()))
      return p;
  return std::u32string::npos;
}

// The word pass over one candidate: whether every word was placed, with the score and the marks.
bool PlacerMots(const std::u32string& n, const std::vector<std::u32string>& AMots, TypeSearchDepth AProfondeur, int& AScore,
                std::vector<int>& AMasque)
{
  // On failure the marks may be partly filled and AScore is untouched, so the caller has to drop
  // the result.
  AMasque.assign(n.size(), 0);
  long long LSomme = 0;
  bool LDesordre = false;
  size_t LDepart = 0;
  for (size_t i = 0; i < AMots.size(); ++i) {
    const std::u32string& LMot = AMots[i];
    size_t p = std::u32string::npos;
    if (!LDesordre) {
      p = LDepart <= n.size() ? n.find(LMot, LDepart) : std::u32string::npos;
      // A first word that is missing from the whole candidate cannot be found in any order. For a
      // later word, the search so far covered only what follows the previous word, so the
      // independent depth gets a second try over the whole candidate.
      if (p == std::u32string::npos) {
        if (i == 0 || AProfondeur == sdPosDependant)
          return false;
        // Stays set for the remaining words: each is then searched from the start, among unmarked
        // characters only.
        LDesordre = true;
      }
    }
    if (LDesordre)
      p = OccurrenceLibre(n, LMot, AMasque);
    if (p == std::u32string::npos)
      return false;
    std::fill(AMasque.begin() + static_cast<std::ptrdiff_t>(p), AMasque.begin() + static_cast<std::ptrdiff_t>(p + LMot.size()), 1);
    LSomme += static_cast<long long>(p) + 1;
    // Skips the character after the word too, normally its space, so the next word cannot start
    // right against it. This may go one past the end, hence the test before the search.
    LDepart = p + LMot.size() + 1;
  }
  // For "ECOLE JULES FERRY", the query "ecole ferry" finds positions 1 and 13 and scores -14;
  // "ferry ecole" finds the same two out of order and scores -64.
  AScore = static_cast<int>(-LSomme - (LDesordre ? 50 : 0));
  return true;
}
}  // namespace

bool TSearchResults::ComparaisonParDefaut(const TResultInfo& A, const TResultInfo& B)
{
  if (A.FMatchLevel != B.FMatchLevel)
    return A.FMatchLevel > B.FMatchLevel;
  return std::lexicographical_compare(A.FString.begin(), A.FString.end(), B.FString.begin(), B.FString.end(),
                                      [](char x, char y) { return MinusculeAscii(x) < MinusculeAscii(y); });
}

void TSearchResults::Trier() { std::stable_sort(FElements.begin(), FElements.end(), FComparaison); }

std::string NormaliserRecherche(std::string_view ATexte) { return SupprimerAccents(MajusculesInvariantes(ATexte)); }

void TCandidatsRecherche::Vider()
{
  FElements.clear();
  FObjets.clear();
  FNormalises.clear();
}

void TCandidatsRecherche::Ajouter(const std::string& AElement, TObject* AObjet)
{
  FElements.push_back(AElement);
  FObjets.push_back(AObjet);
  // Drops the compared forms, so a reference obtained from Normalises must not be used across an
  // addition.
  FNormalises.clear();
}

const std::vector<std::u32string>& TCandidatsRecherche::Normalises()
{
  if (FNormalises.empty() || FNormalises.size() != FElements.size()) {
    FNormalises.clear();
    FNormalises.reserve(FElements.size());
    for (const std::string& e : FElements)
      FNormalises.push_back(Utf8VersUtf32(NormaliserRecherche(e)));
  }
  return FNormalises;
}

void RechercherCandidats(TCandidatsRecherche& ACandidats, std::string_view ATexte, TypeSearchDepth AProfondeur, int AMaxResults,
                         TSearchResults& AResultats)
{
  AResultats.Clear();
  if (AProfondeur == sdCustom) {
    for (int i = 0; i < ACandidats.Count(); ++i)
      AResultats.Add({ACandidats.Objet(i), ACandidats.Element(i), 0, mtLow, {}});
    return;
  }
  const std::vector<std::u32string>& LNormalises = ACandidats.Normalises();
  const std::vector<std::u32string> LMots = MotsRequete(Utf8VersUtf32(NormaliserRecherche(ATexte)));
  std::u32string q;
  // Joining the words again with one space makes "  ecole   jules " search for "ECOLE JULES".
  for (const std::u32string& m : LMots)
    q += (q.empty() ? U"" : U" ") + m;
  // An empty text would be found at position 0 of every candidate; a blank query gives no result
  // instead.
  if (q.empty())
    return;

  std::vector<bool> LTrouve(LNormalises.size(), false);
  for (size_t i = 0; i < LNormalises.size(); ++i) {
    const std::u32string& n = LNormalises[i];
    TResultInfo r{ACandidats.Objet(static_cast<int>(i)), ACandidats.Element(static_cast<int>(i)), 0, mtLow, {}};
    if (n == q) {
      r.FMatchType = mtPerfect;
      // 100 goes to a candidate stored already in its compared form, such as "ECOLE"; "École" gets
      // 99.
      r.FMatchLevel = Utf8VersUtf32(r.FString) == n ? 100 : 99;
      r.FWordMask.assign(n.size(), 1);
    } else if (size_t p = n.find(q); p != std::u32string::npos) {
      r.FMatchType = mtMediumPos;
      // A match at the very start gives 49, one at p = 48 gives 1, and p = 49 gives 0, which is
      // not kept below. The cap keeps the conversion to int in range.
      r.FMatchLevel = 50 - static_cast<int>(std::min<size_t>(p + 1, 1000));
      r.FWordMask.assign(n.size(), 0);
      std::fill(r.FWordMask.begin() + static_cast<std::ptrdiff_t>(p), r.FWordMask.begin() + static_cast<std::ptrdiff_t>(p + q.size()), 1);
    }
    // A candidate whose match came too late stays unmarked in LTrouve, so the word pass can still
    // take it.
    if (r.FMatchLevel > 0) {
      LTrouve[i] = true;
      AResultats.Add(std::move(r));
    }
  }

  // The limit is tested once, before the pass: it decides whether the words are tried, not how
  // many results are returned.
  if (AResultats.Count() < AMaxResults && AProfondeur != sdExactContains) {
    for (size_t i = 0; i < LNormalises.size(); ++i) {
      if (LTrouve[i])
        continue;
      TResultInfo r{ACandidats.Objet(static_cast<int>(i)), ACandidats.Element(static_cast<int>(i)), 0, mtLow, {}};
      if (PlacerMots(LNormalises[i], LMots, AProfondeur, r.FMatchLevel, r.FWordMask))
        AResultats.Add(std::move(r));
    }
  }
  AResultats.Trier();
}
