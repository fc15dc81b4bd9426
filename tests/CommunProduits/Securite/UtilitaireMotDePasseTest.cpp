#include "CommunProduits/Securite/UtilitaireMotDePasse.h"

#include <gtest/gtest.h>

namespace
{
struct TypeVerdict
{
  bool Ok;
  TypesPwdChar Manquants;
  bool TropCourt, Repetitions, Chaines;
};

TypeVerdict Verifier(int32_t ATailleMin, TypeOptionsGenerationMotDePasse AOptions, std::string_view AMdp,
                     const std::vector<std::string>& AInterdites = {}, bool AInterdireIdentique = false, bool AIdentique = false)
{
  TypeVerdict V{};
  V.Ok = TUtilitaireMotDePasse::VerifContrainte(ATailleMin, AOptions, AMdp, AInterdites, AInterdireIdentique, AIdentique, V.Manquants,
                                                V.TropCourt, V.Repetitions, V.Chaines);
  return V;
}
}  // namespace

TEST(UtilitaireMotDePasseTest, ClassesEtLongueur)
{
  TypeOptionsGenerationMotDePasse LOptions{OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecMelangeMinusculeMajuscule};
  TypeVerdict V = Verifier(8, LOptions, "abcdefgh");
  EXPECT_FALSE(V.Ok);
  EXPECT_TRUE((V.Manquants == TypesPwdChar{tcNum, tcMaj}));
  EXPECT_FALSE(V.TropCourt);
  EXPECT_TRUE(Verifier(8, LOptions, "Abcdefg1").Ok);
  V = Verifier(8, LOptions, "Abc1");
  EXPECT_FALSE(V.Ok);
  EXPECT_TRUE(V.TropCourt);
  V = Verifier(1, {OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecAuMoinsUneLettre}, "123");
  EXPECT_TRUE((V.Manquants == TypesPwdChar{tcLet, tcSpe}));
  EXPECT_TRUE(Verifier(1, {OGMDP_AvecAuMoinsUnCaractereSpecial}, "a-b").Ok);
  EXPECT_TRUE(Verifier(0, {}, "").Ok);
}

TEST(UtilitaireMotDePasseTest, ChainesInterditesEtIdentifiant)
{
  TypeVerdict V = Verifier(0, {}, "Secret", {"secret", "SECRET", "autre"});
  EXPECT_FALSE(V.Ok);
  EXPECT_TRUE(V.Chaines);
  EXPECT_TRUE(Verifier(0, {}, "MonSecret1", {"secret"}).Ok);
  // The identical-password rule changes the verdict alone.
  V = Verifier(0, {}, "x", {}, true, true);
  EXPECT_FALSE(V.Ok);
  EXPECT_FALSE(V.TropCourt || V.Repetitions || V.Chaines);
  EXPECT_TRUE(V.Manquants == TypesPwdChar{});
  EXPECT_TRUE(Verifier(0, {}, "x", {}, true, false).Ok);
  EXPECT_TRUE(Verifier(0, {}, "x", {}, false, true).Ok);
}
