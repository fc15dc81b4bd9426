#include <gtest/gtest.h>

#include "CommunProduits/Xi/DbgXi.h"
#include "tests/CommunProduits/Xi/FixturesXi.h"

namespace
{
// Stands for the debugger evaluation buffer of the traces.
std::vector<std::string> GEvaluations;
class TTamponEvaluationsEssai : public TObjetInterfacable, public ITamponEvaluations
{
  VN_CLASSE(TTamponEvaluationsEssai, TObjetInterfacable, ITamponEvaluations)
public:
  int32_t AjouterEvaluation(const std::string& ATexte) override
  {
    if (ATexte.empty())
      return 0;
    GEvaluations.push_back(ATexte);
    return static_cast<int32_t>(GEvaluations.size());
  }
};

struct TTamponTest
{
  TTamponTest() { GEvaluations.clear(); }
  TInscriptionService<ITamponEvaluations> FInscription{Creer<TTamponEvaluationsEssai>()};
};
}  // namespace

TEST(TDbgXi, DescriptionsEtContenus)
{
  TTableTest LXi;
  LXi->AjouterArticle(Station("a;b", 4, true, -2));
  LXi->AjouterArticle(Station("c", 5));
  EXPECT_TRUE(LXi->SupprimerArticle(1));
  std::vector<std::string> LDescription = TDbgXi::DescriptionChamps(LXi.Xi);
  ASSERT_EQ(LDescription.size(), 5u);
  EXPECT_EQ(LDescription[0], "Numero @0 : tkInteger");
  EXPECT_EQ(LDescription[1], LXi->InfosChamps()->GetInfoChamp("Nom")->ToString());

  std::vector<uint32_t> LNumeros{2, 1};
  std::vector<std::string> LTextes = TDbgXi::ContenusTexte(LXi.Xi, LNumeros, 1);
  EXPECT_EQ(LTextes, (std::vector<std::string>{"2", "c", "5", "False", "0", "1", "<>", "<>", "<>", "<>"}));
  std::vector<TValueAffichable> LValeurs = TDbgXi::ValeursAffichables(LXi.Xi, LNumeros, 1);
  ASSERT_EQ(LValeurs.size(), 6u);  // the missing article gives its number only
  EXPECT_EQ(LValeurs[0].AsString, "2");
  EXPECT_EQ(LValeurs[1].AsString, "c");
  EXPECT_EQ(LValeurs[5].AsString, "1");
}

TEST(TDbgXi, Evaluations)
{
  TTamponTest LTampon;
  EXPECT_EQ(TDbgXi::EvaluerNomsChamps(nullptr), 0);
  EXPECT_EQ(TDbgXi::EvaluerArticles(nullptr, nullptr, 1, 5), 0);
  TTableTest LXi;
  for (const char* LNom : {"z", "a;b", "m\\n"})
    LXi->AjouterArticle(Station(LNom));
  EXPECT_EQ(TDbgXi::EvaluerArticles(LXi.Xi, nullptr, 1, 0), 0);
  ASSERT_EQ(TDbgXi::EvaluerNomsChamps(LXi.Xi), 1);
  EXPECT_EQ(GEvaluations[0].substr(0, 14), "Nom @0 : tkUSt");
  // Ranks of an index, separators and escapes inside the texts escaped.
  auto* LParNom = LXi->CreerIndex(true, {"Nom"}, "");
  ASSERT_EQ(TDbgXi::EvaluerArticles(LXi.Xi, LParNom, 2, 2), 2);
  EXPECT_EQ(GEvaluations[1], "3;m\\\\n;0;False;0;1;z;0;False;0;");
}
