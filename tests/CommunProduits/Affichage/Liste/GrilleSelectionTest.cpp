/*
 * Checks how TGrilleSelection extends, edits and restores a selection of rows or cells. Ranges
 * grow from an anchor to a target, and filters given by the caller decide which rows or cells are
 * accepted. The object keeps the anchor, the selected cells and a memory of articles between
 * calls, while the selected rows are passed in each time. To follow a reordering, Memoriser must
 * run with the old order before a Restaurer call maps the articles to their new ranks.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/GrilleSelection.h"

namespace
{
using TCellules = TGrilleSelection::TCellules;

TypeEnsemble<uint32_t> Ensemble(std::initializer_list<uint32_t> A) { return TypeEnsemble<uint32_t>::CreateDepuisTableau(A); }
std::vector<uint32_t> Valeurs(const TypeEnsemble<uint32_t>& A) { return {A.begin(), A.end()}; }
const auto ToutesLignes = [](uint32_t) { return true; };
const auto SansFusion = [](const TListCoord& C) { return C; };
const auto ToutesCellules = [](const TListCoord&) { return true; };
}  // namespace

TEST(GrilleSelectionLignes, LaPlageVaDeLAncreALaCibleDansLaGrilleSurLesLignesAcceptees)
{
  struct TCas
  {
    const char* Nom;
    std::vector<uint32_t> Lignes;
    uint32_t Ancre;
    // Signed and wide, so that a target above the first row, such as -3, can be passed and brought
    // back to 1.
    int64_t Cible;
    std::vector<uint32_t> Plage;
    uint32_t AncreApres;
  };
  const TCas LCas[] = {
    {"vers le bas", {3}, 3, 6, {3, 4, 5, 6}, 3},
    {"vers le haut", {5}, 5, 2, {2, 3, 4, 5}, 5},
    {"ancre gardée", {2, 7}, 7, 5, {5, 6, 7}, 7},
    // An anchor no longer selected gives way to the first selected row.
    {"ancre perdue", {4, 8}, 6, 2, {2, 3, 4}, 4},
    {"sans ancre", {4}, 0, 4, {4}, 4},
    {"bornée à la grille", {8}, 8, 40, {8, 9, 10}, 8},
    {"bornée à la première ligne", {2}, 2, -3, {1, 2}, 2},
    {"rien de sélectionné", {}, 3, 6, {}, 3},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new object for each case, because PlageLignes may move the anchor it keeps.
    TGrilleSelection S;
    S.DefinirAncre(c.Ancre);
    const TypeEnsemble<uint32_t> LLignes = TypeEnsemble<uint32_t>::CreateDepuisTableau(c.Lignes);
    // The grid has 10 rows here, so a target of 40 stops at 10. With nothing selected the range is
    // empty and the anchor is left as it was.
    EXPECT_EQ(Valeurs(S.PlageLignes(LLignes, c.Cible, 10, ToutesLignes)), c.Plage);
    EXPECT_EQ(S.Ancre(), c.AncreApres);
  }
  TGrilleSelection S;
  // No anchor was set, so the range starts at the selected row 1; of 1 to 6 the filter keeps 1, 3
  // and 5.
  EXPECT_EQ(Valeurs(S.PlageLignes(Ensemble({1}), 6, 10, [](uint32_t l) { return l % 2 == 1; })), (std::vector<uint32_t>{1, 3, 5}));
  // The position counts from 1 in ascending order, not in the order given: the second of {4, 2} is
  // 4. A position of 0 or past the end gives 0.
  EXPECT_EQ(TGrilleSelection::LigneSelectionnee(Ensemble({4, 2}), 2), 4u);
  EXPECT_EQ(TGrilleSelection::LigneSelectionnee(Ensemble({4, 2}), 3), 0u);
  EXPECT_EQ(TGrilleSelection::LigneSelectionnee(Ensemble({4, 2}), 0), 0u);
}

TEST(GrilleSelectionCellules, LaPlageCommenceParLAncreEtNePrendChaqueFusionQuUneFois)
{
  // The walk goes column by column away from the anchor: column 2 before column 1, and in each one
  // row 3 before row 4.
  EXPECT_EQ(TGrilleSelection::PlageCellules({2, 3}, {1, 4}, SansFusion, ToutesCellules), (TCellules{{2, 3}, {2, 4}, {1, 3}, {1, 4}}));
  EXPECT_EQ(TGrilleSelection::PlageCellules({1, 1}, {1, 1}, SansFusion, ToutesCellules), (TCellules{{1, 1}}));
  // Columns 1 and 2 of every row are one span, known by its first cell.
  const auto Fusion = [](const TListCoord& C) { return C.X == 2 ? TListCoord{1, C.Y} : C; };
  // Six cells are walked, but (2, 1) and (2, 2) map to (1, 1) and (1, 2), which are already taken,
  // so four remain.
  EXPECT_EQ(TGrilleSelection::PlageCellules({0, 1}, {2, 2}, Fusion, ToutesCellules), (TCellules{{0, 1}, {0, 2}, {1, 1}, {1, 2}}));
  const auto SaufLigne2 = [](const TListCoord& C) { return C.Y != 2; };
  EXPECT_EQ(TGrilleSelection::PlageCellules({0, 1}, {1, 3}, SansFusion, SaufLigne2), (TCellules{{0, 1}, {0, 3}, {1, 1}, {1, 3}}));
}

TEST(GrilleSelectionCellules, UneColonneEntiereRejointLesCellulesOuLesQuitte)
{
  TGrilleSelection S;
  S.Cellules() = {{1, 2}, {0, 3}};
  // Rows 1 to 3 of column 1: (1, 2) is already selected and is not added twice.
  S.AjouterColonne(1, 1, 3);
  EXPECT_EQ(S.Cellules(), (TCellules{{1, 2}, {0, 3}, {1, 1}, {1, 3}}));
  S.RetirerColonne(1);
  EXPECT_EQ(S.Cellules(), (TCellules{{0, 3}}));
  // Data rows 2 and 5 with one fixed row are grid rows 2 and 5; the cell row 3 joins them.
  EXPECT_EQ(S.LignesAvecSelection(Ensemble({2, 5}), 1, 0, 100), (std::vector<int32_t>{2, 3, 5}));
  // The two last arguments bound the rows inclusively: 3 to 4 leaves out rows 2 and 5.
  EXPECT_EQ(S.LignesAvecSelection(Ensemble({2, 5}), 1, 3, 4), (std::vector<int32_t>{3}));
}

TEST(GrilleSelectionMemoire, LaSelectionSuitSesArticlesQuandLesLignesChangent)
{
  // Before: article 100 + rank at each rank; after, the order is reversed over ranks 1..9.
  const auto Avant = [](int32_t ARang) { return ARang >= 1 && ARang <= 9 ? static_cast<uint32_t>(100 + ARang) : 0u; };
  // Rank r becomes 10 - r: article 102 moves to rank 8 and 103 to rank 7. An answer of 0 means
  // that the article has no rank any more.
  const auto RangApres = [](uint32_t AArticle) {
    return AArticle >= 101 && AArticle <= 109 ? 10 - static_cast<int32_t>(AArticle - 100) : 0;
  };

  TGrilleSelection S;
  S.Memoriser(Ensemble({2, 3}), 1, Avant);
  std::vector<uint32_t> LArticles = S.ArticlesMemorises();
  // Compared as sets, so the test does not depend on the order in which the articles are
  // remembered.
  EXPECT_EQ(std::set<uint32_t>(LArticles.begin(), LArticles.end()), (std::set<uint32_t>{102, 103}));
  // Article 250 has no new rank, so it must not produce a row.
  const std::vector<uint32_t> LVisibles{102, 103, 250};
  EXPECT_EQ(Valeurs(TGrilleSelection::RestaurerLignes(LVisibles, RangApres, ToutesLignes)), (std::vector<uint32_t>{7, 8}));
  EXPECT_EQ(Valeurs(TGrilleSelection::RestaurerLignes(LVisibles, RangApres, [](uint32_t l) { return l != 8; })),
            (std::vector<uint32_t>{7}));

  // Cells: grid row r is data rank r (one fixed row); the cell of an article no longer given goes.
  S.Cellules() = {{1, 3}, {2, 4}, {0, 5}};
  // With no rows given, the memory still takes the articles of the cells: 103, 104 and 105.
  S.Memoriser({}, 1, Avant);
  const std::vector<uint32_t> LGardes{103, 104};
  // Article 103 goes to row 7 and 104 to row 6 with their columns kept; 105 is not in the list, so
  // its cell (0, 5) is dropped.
  S.RestaurerCellules(LGardes, 1, RangApres, ToutesCellules);
  EXPECT_EQ(S.Cellules(), (TCellules{{1, 7}, {2, 6}}));
  // Restoring uses up the memory, so a second restore cannot move the cells again.
  EXPECT_EQ(S.Articles().Count(), 0);
  // Without a memory, the cells stay as they are.
  S.RestaurerCellules(LGardes, 1, RangApres, ToutesCellules);
  EXPECT_EQ(S.Cellules(), (TCellules{{1, 7}, {2, 6}}));
  // A memory without an order is empty.
  S.Memoriser(Ensemble({1}), 1, nullptr);
  EXPECT_TRUE(S.ArticlesMemorises().empty());
}
