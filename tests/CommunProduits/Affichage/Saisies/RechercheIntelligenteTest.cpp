/*
 * Checks a candidate search that ranks strings against typed text. Each table case fills a
 * candidate list, runs RechercherCandidats and compares the result list entry by entry, in rank
 * order, for text, score, match kind and attached object. The expected scores fit one pattern: a
 * whole match found inside a candidate gives 50 minus its position counted from one, while a match
 * by separate words gives a negative score. Two further tests look at the per-character mask and
 * at reusing the same candidate and result lists across searches.
 */
#include "CommunProduits/Affichage/Saisies/RechercheIntelligente.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct TResultatAttendu
{
  std::string Chaine;
  int Score;
  TMatchType Genre;
};

struct TCasRecherche
{
  // Becomes the suffix of the generated test name, so it must be unique and hold only ASCII
  // letters, digits or underscores.
  const char* Nom;
  std::vector<std::string> Candidats;
  std::string Texte;
  TypeSearchDepth Profondeur;
  int MaxResults;
  // Listed from best to worst, since the test compares by index; an empty list means that nothing
  // may be found.
  std::vector<TResultatAttendu> Attendus;
};

// Fillers that push a following word to an exact position: after 49 letters it starts at position
// 50, after 48 at position 49.
const std::string XQuaranteNeuf(49, 'x');
const std::string XQuaranteHuit(48, 'x');

class RechercheIntelligente : public ::testing::TestWithParam<TCasRecherche>
{};

TEST_P(RechercheIntelligente, ClassementDesCandidats)
{
  const TCasRecherche& c = GetParam();
  TCandidatsRecherche LCandidats;
  // One distinct object per candidate, sized up front so that the addresses handed to Ajouter stay
  // valid through the search.
  std::vector<TObject> LObjets(c.Candidats.size());
  for (size_t i = 0; i < c.Candidats.size(); ++i)
    LCandidats.Ajouter(c.Candidats[i], &LObjets[i]);
  TSearchResults LResultats(TSearchResults::ComparaisonParDefaut);
  RechercherCandidats(LCandidats, c.Texte, c.Profondeur, c.MaxResults, LResultats);

  // Fatal on purpose: the loop below indexes Attendus by result rank and would run past its end if
  // there were more results.
  ASSERT_EQ(LResultats.Count(), static_cast<int>(c.Attendus.size()));
  for (int i = 0; i < LResultats.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(LResultats[i].FString, c.Attendus[static_cast<size_t>(i)].Chaine);
    EXPECT_EQ(LResultats[i].FMatchLevel, c.Attendus[static_cast<size_t>(i)].Score);
    EXPECT_EQ(LResultats[i].FMatchType, c.Attendus[static_cast<size_t>(i)].Genre);
    // The result carries the object of its own candidate.
    const size_t LRang =
      static_cast<size_t>(std::find(c.Candidats.begin(), c.Candidats.end(), LResultats[i].FString) - c.Candidats.begin());
    // std::find stops at the first equal string, so the candidates within a case must differ for
    // this check to hold.
    EXPECT_EQ(LResultats[i].FObject, &LObjets[LRang]);
  }
}

// The two limit cases share their data: with a limit of 2 the contiguous matches fill the list and
// "Jean Dupont" is left out, with 3 it enters through its separate words. Its -57 fits the negated
// sum of the word positions, 6 + 1, less 50 for the wrong order; "Jean-Marc Dupont" gives -(1 +
// 11) = -12 in the right order. At position 49 "cible" still scores 50 - 49 = 1, while at 50 only
// the word pass finds it.
INSTANTIATE_TEST_SUITE_P(
  Cas, RechercheIntelligente,
  ::testing::Values(
    TCasRecherche{"SansAccentsNiCasse", {"École", "Collège"}, "ecole", sdPosIndependant, 8, {{"École", 99, mtPerfect}}},
    TCasRecherche{"DejaNormalise", {"ECOLE"}, "école", sdPosIndependant, 8, {{"ECOLE", 100, mtPerfect}}},
    TCasRecherche{"MotsDansLeDesordre",
                  {"Martin Paul", "Jean Dupont", "Dupont Jeanne", "Dupont Jean"},
                  "dupont  jean",
                  sdPosIndependant,
                  8,
                  {{"Dupont Jean", 99, mtPerfect}, {"Dupont Jeanne", 49, mtMediumPos}, {"Jean Dupont", -57, mtLow}}},
    TCasRecherche{"MotsDansLOrdreSeulement",
                  {"Jean Dupont", "Dupont Jeanne", "Dupont Jean"},
                  "dupont jean",
                  sdPosDependant,
                  8,
                  {{"Dupont Jean", 99, mtPerfect}, {"Dupont Jeanne", 49, mtMediumPos}}},
    TCasRecherche{"MotsSepares", {"Jean-Marc Dupont"}, "jean dupont", sdPosDependant, 8, {{"Jean-Marc Dupont", -12, mtLow}}},
    TCasRecherche{"ContenuSeulement", {"Jean Dupont", "Dupont Jean"}, "dupont jean", sdExactContains, 8, {{"Dupont Jean", 99, mtPerfect}}},
    TCasRecherche{"MaxResultsAtteintSansPasseDesMots",
                  {"Dupont Jean", "Jean Dupont", "Dupont Jeanne"},
                  "dupont jean",
                  sdPosIndependant,
                  2,
                  {{"Dupont Jean", 99, mtPerfect}, {"Dupont Jeanne", 49, mtMediumPos}}},
    TCasRecherche{"MaxResultsNonAtteint",
                  {"Dupont Jean", "Jean Dupont", "Dupont Jeanne"},
                  "dupont jean",
                  sdPosIndependant,
                  3,
                  {{"Dupont Jean", 99, mtPerfect}, {"Dupont Jeanne", 49, mtMediumPos}, {"Jean Dupont", -57, mtLow}}},
    TCasRecherche{"EgalitesAlphabetiquesSansCasse",
                  {"zab", "Yab", "xab", "Wab"},
                  "ab",
                  sdPosIndependant,
                  8,
                  {{"Wab", 48, mtMediumPos}, {"xab", 48, mtMediumPos}, {"Yab", 48, mtMediumPos}, {"zab", 48, mtMediumPos}}},
    TCasRecherche{
      "Position49DansLaPremierePasse", {XQuaranteHuit + "cible"}, "cible", sdExactContains, 8, {{XQuaranteHuit + "cible", 1, mtMediumPos}}},
    TCasRecherche{"Position50HorsDeLaPremierePasse", {XQuaranteNeuf + "cible"}, "cible", sdExactContains, 8, {}},
    TCasRecherche{
      "Position50ParLaPasseDesMots", {XQuaranteNeuf + "cible"}, "cible", sdPosDependant, 8, {{XQuaranteNeuf + "cible", -50, mtLow}}},
    TCasRecherche{"MotAbsent", {"Dupont Jean"}, "dupont paul", sdPosIndependant, 8, {}},
    // The second word must not reuse the letters of the first.
    TCasRecherche{"OccurrencesQuiSeChevauchent", {"Anna", "Ann Ann"}, "ann ann", sdPosIndependant, 8, {{"Ann Ann", 99, mtPerfect}}}),
  [](const ::testing::TestParamInfo<TCasRecherche>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(RechercheIntelligenteMasque, LettresTrouveesMarquees)
{
  TCandidatsRecherche LCandidats;
  LCandidats.Ajouter("Jean Dupont", nullptr);
  LCandidats.Ajouter("Les Dupont Jeanne", nullptr);
  TSearchResults LResultats(TSearchResults::ComparaisonParDefaut);
  RechercherCandidats(LCandidats, "dupont jean", sdPosIndependant, 8, LResultats);
  ASSERT_EQ(LResultats.Count(), 2);
  EXPECT_EQ(LResultats[0].FString, "Les Dupont Jeanne");
  // One entry per character: the contiguous match covers the space between the words too, leaving
  // out "Les " and the final "ne".
  EXPECT_EQ(LResultats[0].FWordMask, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(LResultats[1].FString, "Jean Dupont");
  // Matched word by word, so the space between the two words stays unmarked.
  EXPECT_EQ(LResultats[1].FWordMask, (std::vector<int>{1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1}));
}

TEST(RechercheIntelligenteMasque, CandidatsAjoutesApresUneRecherche)
{
  TCandidatsRecherche LCandidats;
  LCandidats.Ajouter("Arbre", nullptr);
  TSearchResults LResultats(TSearchResults::ComparaisonParDefaut);
  RechercherCandidats(LCandidats, "arbre", sdPosIndependant, 8, LResultats);
  ASSERT_EQ(LResultats.Count(), 1);
  LCandidats.Ajouter("Arbres fruitiers", nullptr);
  RechercherCandidats(LCandidats, "arbre", sdPosIndependant, 8, LResultats);
  // The result list was not emptied by the test, so a count of 2 rather than 3 shows that the
  // earlier "Arbre" entry is not kept beside the new one.
  EXPECT_EQ(LResultats.Count(), 2);
  LCandidats.Vider();
  RechercherCandidats(LCandidats, "arbre", sdPosIndependant, 8, LResultats);
  EXPECT_EQ(LResultats.Count(), 0);
}
}  // namespace
