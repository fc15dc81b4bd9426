/*
 * Checks the texts that the debugger helpers build from a table, either returned directly as lists
 * or stored in a buffer and found again by the positive number that the Evaluer calls return, 0
 * standing for nothing to evaluate.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Fondation/TamponEvaluationsDebogueur.h"
#include "CommunProduits/Xi/DbgXi.h"
#include "tests/CommunProduits/Xi/FixturesXi.h"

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
  // Each article takes five cells, its number then its four fields. Article 1 was deleted, so its
  // number is followed by <> for each field.
  EXPECT_EQ(LTextes, (std::vector<std::string>{"2", "c", "5", "False", "0", "1", "<>", "<>", "<>", "<>"}));
  std::vector<TValueAffichable> LValeurs = TDbgXi::ValeursAffichables(LXi.Xi, LNumeros, 1);
  ASSERT_EQ(LValeurs.size(), 6u);  // the missing article gives its number only
  EXPECT_EQ(LValeurs[0].AsString, "2");
  EXPECT_EQ(LValeurs[1].AsString, "c");
  EXPECT_EQ(LValeurs[5].AsString, "1");
}

TEST(TDbgXi, EvaluationsLuesParLeurNumeroDansLeTamponDuDebogueur)
{
  EXPECT_EQ(TDbgXi::EvaluerNomsChamps(nullptr), 0);
  EXPECT_EQ(TDbgXi::EvaluerArticles(nullptr, nullptr, 1, 5), 0);
  TTableTest LXi;
  for (const char* LNom : {"z", "a;b", "m\\n"})
    LXi->AjouterArticle(Station(LNom));
  EXPECT_EQ(TDbgXi::EvaluerArticles(LXi.Xi, nullptr, 1, 0), 0);
  int32_t LNoms = TDbgXi::EvaluerNomsChamps(LXi.Xi);
  ASSERT_GT(LNoms, 0);
  EXPECT_EQ(TTamponEvaluationsDebogueur::GetEvaluation(LNoms).substr(0, 14), "Nom @0 : tkUSt");
  // Ranks of an index, separators and escapes inside the texts escaped; each text its own number.
  auto* LParNom = LXi->CreerIndex(true, {"Nom"}, "");
  int32_t LArticles = TDbgXi::EvaluerArticles(LXi.Xi, LParNom, 2, 2);
  EXPECT_GT(LArticles, LNoms);
  // By name the order is a;b, m\n, z, so two articles from rank 2 give numbers 3 and 1. The
  // backslash inside the name comes out doubled.
  EXPECT_EQ(TTamponEvaluationsDebogueur::GetEvaluation(LArticles), "3;m\\\\n;0;False;0;1;z;0;False;0;");
}
