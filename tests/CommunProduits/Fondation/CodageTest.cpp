/*
 * Checks the generation of random passwords and the test of a password against rules. Results are
 * random, so the generator is judged by properties such as length, alphabet, distinct characters
 * and required classes, with repeated draws where one could pass by luck. Optional classes feed
 * the draw, required ones must each appear, and a table of maximum counts limits each class. The
 * same classes and limits serve the checker, which reports its findings through output arguments.
 */
#include "CommunProduits/Fondation/Codage.h"

#include <gtest/gtest.h>

#include <set>

#include "Plateforme/Systeme/Exception.h"

namespace
{
bool ToutDans(std::string_view ATexte, std::string_view AAlphabet) { return ATexte.find_first_not_of(AAlphabet) == std::string_view::npos; }

// Uses the generator's own alphabets, so these tests follow a change made to them.
bool Dans(char c, TypePwdChar AClasse) { return TCustomCodage::AlphabetGeneration(AClasse).find(c) != std::string_view::npos; }
}  // namespace

TEST(Codage, SansClasseObligatoire)
{
  std::string LRes = TCustomCodage::GetRandomString(8, false, {tcMin}, {});
  EXPECT_EQ(LRes.size(), 8u);
  // This alphabet has no i, l or o.
  EXPECT_TRUE(ToutDans(LRes, "abcdefghjkmnpqrstuvwxyz")) << LRes;

  std::string LSpe = TCustomCodage::GetRandomString(10, true, {tcSpe}, {});
  // Ten distinct characters out of ten available: each must appear exactly once, so the set is
  // known although the order is random.
  EXPECT_EQ(std::set<char>(LSpe.begin(), LSpe.end()), (std::set<char>{'&', '$', '*', '%', '!', '?', '#', '@', '+', '='}));
  try {
    TCustomCodage::GetRandomString(11, true, {tcSpe}, {});
    ADD_FAILURE();
  } catch (const EArgumentOutOfRangeException& E) {
    EXPECT_EQ(E.Message, "Le nombre de caractères demandé sans doublons (11) dépasse l'ensemble des caractères disponibles (10)");
  }
  EXPECT_EQ(TCustomCodage::GetRandomString(0, false, {tcNum}, {}), "");
  // With no class at all there is nothing to draw from.
  EXPECT_THROW(TCustomCodage::GetRandomString(3, false, {}, {}), EArgumentOutOfRangeException);
}

TEST(Codage, ClassesObligatoires)
{
  try {
    TCustomCodage::GetRandomString(2, false, {}, {tcNum, tcMaj, tcSpe});
    ADD_FAILURE();
  } catch (const EArgumentOutOfRangeException& E) {
    EXPECT_EQ(E.Message,
              "Le nombre de caractères demandé (2) doit être supérieur ou égal aux nombres d'éléments obligatoires à insérer (3)");
  }
  for (int i = 0; i < 20; ++i) {
    std::string LRes = TCustomCodage::GetRandomString(3, false, {}, {tcNum, tcMaj, tcSpe});
    ASSERT_EQ(LRes.size(), 3u);
    // When the length equals the number of required classes, each takes one position, in the order
    // of the list.
    EXPECT_TRUE(Dans(LRes[0], tcNum) && Dans(LRes[1], tcMaj) && Dans(LRes[2], tcSpe)) << LRes;
  }
  for (int i = 0; i < 50; ++i) {
    std::string LRes = TCustomCodage::GetRandomString(12, true, {tcLet}, {tcNum, tcMin, tcSpe});
    ASSERT_EQ(LRes.size(), 12u);
    EXPECT_EQ(std::set<char>(LRes.begin(), LRes.end()).size(), 12u) << LRes;  // overlapping classes included
    for (TypePwdChar LClasse : {tcNum, tcMin, tcSpe})
      EXPECT_TRUE(std::any_of(LRes.begin(), LRes.end(), [&](char c) { return Dans(c, LClasse); })) << LRes;
  }
  // a class whose maximum count is reached stops being drawn
  TypeOccurences LMax = OccurencesSansLimite;
  LMax[tcNum] = 1;
  for (int i = 0; i < 20; ++i) {
    // Once its single digit is drawn, tcNum leaves the draw and capitals fill the rest.
    std::string LRes = TCustomCodage::GetRandomString(10, false, {tcNum, tcMaj}, {tcMaj}, LMax);
    EXPECT_LE(std::count_if(LRes.begin(), LRes.end(), [](char c) { return Dans(c, tcNum); }), 1) << LRes;
  }
}

TEST(Codage, TiragesUniformes)
{
  std::array<int, 6> LNombres{};
  for (int i = 0; i < 6000; ++i)
    ++LNombres[TirageAleatoire(6)];
  // Each value is expected 1000 times with a standard deviation of about 29, so 800 leaves wide
  // room for chance but still catches a clear bias.
  for (int n : LNombres)
    EXPECT_GT(n, 800);
}

TEST(Codage, VerifierString)
{
  TypesPwdChar LManquants;
  bool LCourt, LRepetitions, LChaines;
  EXPECT_FALSE(TCustomCodage::VerifierString("Abc123", 8, true, {tcNum, tcMaj, tcSpe}, {}, OccurencesSansLimite, LManquants, LCourt,
                                             LRepetitions, LChaines));
  // Each rule has its own output: six characters are too few for 8 and no special character is
  // present, yet nothing is repeated.
  EXPECT_TRUE(LCourt);
  EXPECT_FALSE(LRepetitions);
  EXPECT_EQ(LManquants, TypesPwdChar{tcSpe});

  EXPECT_FALSE(TCustomCodage::VerifierString("aa", 0, true, {}, {}, OccurencesSansLimite, LManquants, LCourt, LRepetitions, LChaines));
  EXPECT_TRUE(LRepetitions);
  EXPECT_FALSE(TCustomCodage::VerifierString("ÉcoleX", 0, false, {}, {"écolex", "autre"}, OccurencesSansLimite, LManquants, LCourt,
                                             LRepetitions, LChaines));
  // The forbidden text is matched ignoring case, accented capitals included: "ÉcoleX" hits
  // "écolex".
  EXPECT_TRUE(LChaines);
  EXPECT_FALSE(LRepetitions);

  TypeOccurences LMax = OccurencesSansLimite;
  LMax[tcNum] = 2;
  EXPECT_FALSE(TCustomCodage::VerifierString("a123", 0, false, {tcMin}, {}, LMax, LManquants, LCourt, LRepetitions, LChaines));
  // The set also receives classes above their maximum: three digits where two are allowed, so it
  // does not list only absent classes.
  EXPECT_EQ(LManquants, TypesPwdChar{tcNum});
  // non-ASCII letters count as special characters
  EXPECT_TRUE(TCustomCodage::VerifierString("Mot2pasé", 8, true, {tcNum, tcMaj, tcMin, tcLet, tcSpe}, {"motdepasse"}, OccurencesSansLimite,
                                            LManquants, LCourt, LRepetitions, LChaines));
  // The set still held tcNum from the call before; a successful check empties it.
  EXPECT_TRUE(LManquants.EstVide());
}
