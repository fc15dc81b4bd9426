/*
 * Checks the search helper of the list grid, TGrilleRecherche, through its three duties. Typed
 * UTF-16 units become whole code points, with a first half kept between two calls; static
 * functions judge characters and shorten the typed text by one character; and the rows that match
 * a key are cached. The caller's order for the cache is to ask ColonneACollecter, report with
 * ColonneCollectee, then call Candidats with a key, the cells and a test for one cell. A new
 * collection or Oublier makes the next Candidats run the test again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/GrilleRecherche.h"

TEST(GrilleRechercheSaisie, UnCaractereHorsDuPlanDeBaseArriveEnDeuxMoitiesEtUneMoitieSeuleNeDonneRien)
{
  TGrilleRecherche R;
  EXPECT_EQ(R.Caractere(u'a'), std::optional<char32_t>(U'a'));
  // U+1F600 is D83D DE00.
  EXPECT_EQ(R.Caractere(0xD83D), std::nullopt);
  // The pending first half and this unit combine: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  EXPECT_EQ(R.Caractere(0xDE00), std::optional<char32_t>(U'\U0001F600'));
  // A second half without its first, then after a complete pair.
  EXPECT_EQ(R.Caractere(0xDE00), std::nullopt);
  // A first half followed by an ordinary key is dropped.
  EXPECT_EQ(R.Caractere(0xD83D), std::nullopt);
  EXPECT_EQ(R.Caractere(u'b'), std::optional<char32_t>(U'b'));
  // The 'b' has cleared the pending D83D, so this second half finds nothing to join.
  EXPECT_EQ(R.Caractere(0xDE00), std::nullopt);
}

TEST(GrilleRechercheSaisie, LesCaracteresTapesEtLEffacementDuDernier)
{
  struct TCas
  {
    char32_t C;
    bool Recherche;
  };
  const TCas LCas[] = {{U'a', true}, {U'É', true},   {U'7', true}, {U' ', true}, {U'-', true}, {U'€', true},
                       {U'+', true}, {U'\t', false}, {8, false},   {27, false},  {13, false}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(static_cast<uint32_t>(c.C));
    EXPECT_EQ(TGrilleRecherche::EstCaractereRecherche(c.C), c.Recherche);
  }
  // One, two and three bytes in UTF-8: counting and erasing must go by character, as removing a
  // single byte would leave a broken sequence.
  std::string LTexte = "aé€";
  EXPECT_EQ(TGrilleRecherche::NombreCaracteres(LTexte), 3u);
  TGrilleRecherche::RetirerDernierCaractere(LTexte);
  EXPECT_EQ(LTexte, "aé");
  TGrilleRecherche::RetirerDernierCaractere(LTexte);
  TGrilleRecherche::RetirerDernierCaractere(LTexte);
  EXPECT_EQ(LTexte, "");
  // Erasing from an empty text leaves it empty.
  TGrilleRecherche::RetirerDernierCaractere(LTexte);
  EXPECT_EQ(LTexte, "");
}

namespace
{
std::vector<TypeInfosCell> Cellules(std::initializer_list<std::pair<int32_t, int32_t>> ALignesNiveaux)
{
  std::vector<TypeInfosCell> r;
  for (const auto& [LLigne, LNiveau] : ALignesNiveaux) {
    TypeInfosCell C;
    C.FCellPos = TPoint{0, LLigne};
    C.Level = LNiveau;
    r.push_back(C);
  }
  return r;
}
std::vector<int32_t> Lignes(const std::vector<TypeInfosCell>& ACellules)
{
  std::vector<int32_t> r;
  for (const TypeInfosCell& C : ACellules)
    r.push_back(C.FCellPos.Y);
  return r;
}
}  // namespace

TEST(GrilleRechercheCandidats, LesCandidatsDUneCleSontGardesJusquAUneAutreCleOuUneAutreCollecte)
{
  TGrilleRecherche R;
  const std::vector<TypeInfosCell> LCellules = Cellules({{1, 0}, {2, 1}, {3, 1}, {4, 0}, {5, 1}});
  int LAppels = 0;
  // Counting the calls is how the test tells a cached answer from a computed one, since both
  // return the same rows.
  const auto Niveau1 = [&](const TypeInfosCell& C) {
    ++LAppels;
    return C.Level == 1;
  };
  EXPECT_TRUE(R.ColonneACollecter(2, false));
  R.ColonneCollectee(2);
  EXPECT_FALSE(R.ColonneACollecter(2, false));
  // The second argument forces a new collection even for the column already held.
  EXPECT_TRUE(R.ColonneACollecter(2, true));
  EXPECT_TRUE(R.ColonneACollecter(3, false));

  const TGrilleRecherche::TCleCandidats LCle{2, 4, 1, false};
  EXPECT_EQ(Lignes(R.Candidats(LCle, LCellules, Niveau1)), (std::vector<int32_t>{2, 3}));
  // Only the rows of the range are asked about.
  EXPECT_EQ(LAppels, 3);
  EXPECT_EQ(Lignes(R.Candidats(LCle, LCellules, Niveau1)), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(LAppels, 3);
  // A descending sort walks them backwards.
  EXPECT_EQ(Lignes(R.Candidats({1, 5, 1, true}, LCellules, Niveau1)), (std::vector<int32_t>{5, 3, 2}));
  R.ColonneCollectee(2);
  // From zero, a count of 5 proves that the whole range 1 to 5 was asked again under an unchanged
  // key.
  LAppels = 0;
  EXPECT_EQ(Lignes(R.Candidats({1, 5, 1, true}, LCellules, Niveau1)), (std::vector<int32_t>{5, 3, 2}));
  EXPECT_EQ(LAppels, 5);
  // Forgetting drops both the collected column and the cached candidates.
  R.Oublier();
  EXPECT_TRUE(R.ColonneACollecter(2, false));
  LAppels = 0;
  (void)R.Candidats({1, 5, 1, true}, LCellules, Niveau1);
  EXPECT_EQ(LAppels, 5);
}
