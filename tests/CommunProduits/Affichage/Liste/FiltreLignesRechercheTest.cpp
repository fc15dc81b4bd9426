/*
 * Checks a row filter for a search in a list: the rows found and their ancestors stay, and the
 * others are masked. Filtering takes a row count, the rows found and a callback giving the
 * ancestors of a row. To survive a sort, the mask is first memorised as article numbers while the
 * old order can still be read, then restored through the new order. The selection held from before
 * the search is tested apart from the mask.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "CommunProduits/Affichage/Liste/Panneau/FiltreLignesRecherche.h"

namespace
{
// Copies the masked rows into a vector to compare them with a literal list; the comparison is
// ordered, so the rows must come out ascending.
std::vector<int32_t> Lignes(const TFiltreLignesRecherche& AFiltre)
{
  std::vector<int32_t> r;
  for (const int32_t LLigne : AFiltre.Lignes())
    r.push_back(LLigne);
  return r;
}

// A title row (0) over a tree: 1 > 2 > 3 and 4 > 5.
std::vector<int32_t> Parentes(int32_t ALigne)
{
  // Each entry holds the whole chain of ancestors, nearest first: 3 gives 2, then 1. Rows without
  // a parent have no entry and give an empty list.
  static const std::map<int32_t, std::vector<int32_t>> LArbre{{2, {1}}, {3, {2, 1}}, {5, {4}}};
  const auto i = LArbre.find(ALigne);
  return i == LArbre.end() ? std::vector<int32_t>{} : i->second;
}

TEST(FiltreLignesRechercheTest, UnFiltreNeufNeMasqueRien)
{
  const TFiltreLignesRecherche LFiltre;
  EXPECT_FALSE(LFiltre.Actif());
  EXPECT_FALSE(LFiltre.Masque(0));
  EXPECT_TRUE(LFiltre.SelectionAvantRecherche().Count() == 0);
}

TEST(FiltreLignesRechercheTest, LesLignesTrouveesEtLeursParentsRestent)
{
  struct Cas
  {
    std::vector<int32_t> Trouvees;
    std::vector<int32_t> Masquees;
  };
  const Cas LCas[] = {
    {{3}, {0, 4, 5}},  // the leaf keeps its two ancestors
    {{5}, {0, 1, 2, 3}},
    {{2, 5}, {0, 3}},
    {{}, {0, 1, 2, 3, 4, 5}},  // nothing found: every row hidden, the titles too
  };
  for (const Cas& c : LCas) {
    TFiltreLignesRecherche LFiltre;
    // Ancestors are kept but not descendants: finding 2 and 5 among rows 0 to 5 also keeps 1 and
    // 4, while 3, the child of 2, is masked.
    LFiltre.Filtrer(6, c.Trouvees, Parentes);
    EXPECT_EQ(Lignes(LFiltre), c.Masquees);
    EXPECT_TRUE(LFiltre.Actif());
    for (const int32_t t : c.Trouvees)
      EXPECT_FALSE(LFiltre.Masque(t));
  }
}

TEST(FiltreLignesRechercheTest, UnNouveauFiltreRemplaceLAncienEtViderLeLeve)
{
  TFiltreLignesRecherche LFiltre;
  LFiltre.Filtrer(6, {3}, Parentes);
  // No call to Vider in between: row 3, kept by the first search, must be masked by the second.
  LFiltre.Filtrer(6, {5}, Parentes);
  EXPECT_FALSE(LFiltre.Masque(5));
  EXPECT_TRUE(LFiltre.Masque(3));
  LFiltre.Vider();
  EXPECT_FALSE(LFiltre.Actif());
  EXPECT_FALSE(LFiltre.Masque(3));
}

// Rows 0 and 1 fixed; the scrolling rows show the articles 10, 20, 30, 40 in this order, then 40,
// 30, 20, 10 after the sort.
TEST(FiltreLignesRechercheTest, LesLignesMasqueesSuiventLeursArticlesAuTri)
{
  const std::vector<uint32_t> LAvant{10, 20, 30, 40};
  const std::vector<uint32_t> LApres{40, 30, 20, 10};
  TFiltreLignesRecherche LFiltre;
  LFiltre.Filtrer(6, {1, 3, 5}, [](int32_t) { return std::vector<int32_t>{}; });
  ASSERT_EQ(Lignes(LFiltre), (std::vector<int32_t>{0, 2, 4}));

  // Ranks count the scrolling rows from 1, hence the - 1 on the index. With two fixed rows, masked
  // row 2 is rank 1 (article 10) and row 4 is rank 3 (article 30).
  const auto LMemoire = LFiltre.MemoriserParArticles(2, [&](int32_t ARang) { return LAvant[static_cast<size_t>(ARang - 1)]; });
  EXPECT_EQ(LMemoire.FixesMasquees, (std::vector<int32_t>{0}));
  EXPECT_EQ(LMemoire.ArticlesMasques, (std::vector<uint32_t>{10, 30}));

  LFiltre.RestaurerParArticles(LMemoire, 2, [&](uint32_t AArticle) {
    for (size_t i = 0; i < LApres.size(); ++i)
      if (LApres[i] == AArticle)
        return static_cast<int32_t>(i) + 1;
    // Ranks start at 1, so 0 stands for an article that is not in the new order.
    return 0;
  });
  // 10 went to the last row (5), 30 to the second (3); the fixed row stays.
  EXPECT_EQ(Lignes(LFiltre), (std::vector<int32_t>{0, 3, 5}));
}

TEST(FiltreLignesRechercheTest, UnArticleSansRangNiRangApresLeTriNEstPlusMasque)
{
  TFiltreLignesRecherche LFiltre;
  LFiltre.Filtrer(4, {}, [](int32_t) { return std::vector<int32_t>{}; });
  // Row 1 shows no article; the article of row 3 left the table in the new order.
  const auto LMemoire = LFiltre.MemoriserParArticles(1, [](int32_t ARang) { return ARang == 3 ? 30u : ARang == 1 ? 0u : 20u; });
  EXPECT_EQ(LMemoire.ArticlesMasques, (std::vector<uint32_t>{20, 30}));
  // Article 20 moves from row 2 to rank 1, which is row 1 after the single fixed row; 30 gets a
  // negative rank and masks nothing.
  LFiltre.RestaurerParArticles(LMemoire, 1, [](uint32_t AArticle) { return AArticle == 20 ? 1 : -1; });
  EXPECT_EQ(Lignes(LFiltre), (std::vector<int32_t>{0, 1}));
}

TEST(FiltreLignesRechercheTest, LaSelectionDeLOuvertureEstRemplaceeAChaqueOuverture)
{
  TFiltreLignesRecherche LFiltre;
  LFiltre.MemoriserSelection({4, 2});
  LFiltre.MemoriserSelection({7});
  // Stops the test here on a wrong count, so that an empty selection is not indexed below.
  ASSERT_EQ(LFiltre.SelectionAvantRecherche().Count(), 1);
  EXPECT_EQ(LFiltre.SelectionAvantRecherche()[0], 7);
}
}  // namespace
