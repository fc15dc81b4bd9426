#pragma once
// The ranking behind the smart search edit: candidates (strings with an optional object) are
// compared with a typed text, both upper-cased and stripped of diacritics, in three passes of
// decreasing worth: the whole text equal to the candidate, the whole text inside it (the earlier
// the better; from the 50th character on it no longer counts), then its words found one after
// the other, or out of order when the depth allows it. Each result keeps one mark per character
// of the candidate for the matched letters.
//
//   TCandidatsRecherche LCandidats;
//   LCandidats.Ajouter("École Jules Ferry", LEcole);
//   TSearchResults LResultats(TSearchResults::ComparaisonParDefaut);
//   RechercherCandidats(LCandidats, "ecole", sdPosIndependant, 8, LResultats);   // École...: 49
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/Objet.h"

enum TMatchType : uint8_t { mtPerfect, mtMediumPos, mtLow };
// sdExactContains: the first pass only; sdPosDependant: the words in their order;
// sdPosIndependant: the words in any order; sdCustom: every candidate, unranked (the edit's).
enum TypeSearchDepth : uint8_t { sdExactContains, sdPosDependant, sdPosIndependant, sdCustom };

struct TResultInfo
{
  TObject* FObject = nullptr;  // weak: the candidate's
  std::string FString;  // the candidate as stored
  int FMatchLevel = 0;
  TMatchType FMatchType = mtLow;
  std::vector<int> FWordMask;  // per character of the candidate: 1 where it matched
};

// The results, kept in the order of the comparison given at creation.
class TSearchResults
{
public:
  // Whether the first result comes before the second.
  using TComparaison = std::function<bool(const TResultInfo&, const TResultInfo&)>;
  explicit TSearchResults(TComparaison AComparaison) : FComparaison(std::move(AComparaison)) {}

  // The edit's order: higher scores first, then the strings, ASCII letters compared without case.
  static bool ComparaisonParDefaut(const TResultInfo& A, const TResultInfo& B);

  void Clear() { FElements.clear(); }
  void Add(TResultInfo AResultat) { FElements.push_back(std::move(AResultat)); }
  // Stable: results that compare equal keep their order of addition.
  void Trier();
  int Count() const { return static_cast<int>(FElements.size()); }
  const TResultInfo& operator[](int AIndex) const { return FElements.at(static_cast<size_t>(AIndex)); }
  auto begin() const { return FElements.begin(); }
  auto end() const { return FElements.end(); }

private:
  TComparaison FComparaison;
  std::vector<TResultInfo> FElements;
};

// Upper case, then without diacritics: the form both sides are compared in.
std::string NormaliserRecherche(std::string_view ATexte);

// The candidates and their compared forms, rebuilt at the next search whenever the candidates
// were reached.
class TCandidatsRecherche
{
public:
  void Vider();
  void Ajouter(const std::string& AElement, TObject* AObjet);
  int Count() const { return static_cast<int>(FElements.size()); }
  const std::string& Element(int AIndex) const { return FElements.at(static_cast<size_t>(AIndex)); }
  TObject* Objet(int AIndex) const { return FObjets.at(static_cast<size_t>(AIndex)); }
  // The compared forms, rebuilt when missing.
  const std::vector<std::u32string>& Normalises();

private:
  std::vector<std::string> FElements;
  std::vector<TObject*> FObjets;  // weak
  std::vector<std::u32string> FNormalises;
};

// Ranks the candidates against ATexte (already trimmed and long enough to be searched) into
// AResultats, emptied first and sorted at the end. The word pass runs only while there are
// fewer than AMaxResults results. With sdCustom every candidate is a result, in its order.
void RechercherCandidats(TCandidatsRecherche& ACandidats, std::string_view ATexte, TypeSearchDepth AProfondeur, int AMaxResults,
                         TSearchResults& AResultats);
