#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Liste/Panneau/HauteursParArticle.h"

namespace
{
using TypeLignes = std::vector<std::pair<int32_t, int32_t>>;

// One fixed row over the articles 10, 20, 30 (rows 1..3), sorted again to 30, 10, 20.
uint32_t AvantTri(int32_t ARang) { return std::vector<uint32_t>{10, 20, 30}.at(static_cast<size_t>(ARang - 1)); }
int32_t ApresTri(uint32_t AArticle) { return AArticle == 30 ? 1 : AArticle == 10 ? 2 : AArticle == 20 ? 3 : 0; }

TEST(HauteursParArticleTest, LesHauteursSuiventLeursArticles)
{
  struct Cas
  {
    std::vector<int32_t> Explicites;  // row r at r + 1
    TypeLignes Attendues;
  };
  const Cas LCas[] = {
    {{}, {}},  // no explicit height: nothing kept
    {{18, 18, 40, 18, 60}, {{2, 40}, {3, 18}, {1, 60}}},
    {{18, 18, 40}, {{2, 40}}},  // a shorter table: the rows beyond keep the default
  };
  for (const Cas& c : LCas) {
    THauteursParArticle LHauteurs;
    LHauteurs.Memoriser(c.Explicites, 4, 1, AvantTri);
    EXPECT_EQ(LHauteurs.Vide(), c.Attendues.empty());
    EXPECT_EQ(LHauteurs.LignesApresTri(1, ApresTri), c.Attendues);
  }
}

TEST(HauteursParArticleTest, UnArticleSansRangOuQuiAQuitteLaTableNeDonneRien)
{
  THauteursParArticle LHauteurs;
  LHauteurs.Memoriser({18, 18, 40, 50, 60}, 4, 1, [](int32_t ARang) { return ARang == 2 ? 0u : AvantTri(ARang); });
  // Row 2 showed no article; the article of row 3 is no longer in the table.
  EXPECT_EQ(LHauteurs.LignesApresTri(1, [](uint32_t AArticle) { return AArticle == 30 ? -1 : ApresTri(AArticle); }), (TypeLignes{{2, 40}}));
  LHauteurs.Memoriser({}, 4, 1, AvantTri);
  EXPECT_TRUE(LHauteurs.Vide());
}
}  // namespace
