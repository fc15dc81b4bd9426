#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Selections/ListeSelec/ColonnesListeSelec.h"

namespace
{
// Columns 0..3 declared in the order 2, 0, 3, 1, column 3 hidden; a screen of 150 % scale.
class ColonnesListeSelecTest : public testing::Test
{
protected:
  void SetUp() override
  {
    Derniere = C.Declarer(
      {2, 0, 3, 1}, {4, -30, 2, 5}, {3}, {"Nom", "Code"}, 10, [](int32_t L) { return L * 3 / 2; },
      [](int32_t c) { return "Liste_" + std::to_string(c); });
  }
  TColonnesListeSelec C;
  int32_t Derniere = 0;
};

TEST_F(ColonnesListeSelecTest, LaDeclarationGardeLOrdreLesLargeursEtLesTitres)
{
  EXPECT_EQ(C.Colonnes(), (std::vector<int32_t>{2, 0, 3, 1}));
  EXPECT_EQ(C.Affichees(), (std::vector<int32_t>{2, 0, 1}));
  EXPECT_EQ(Derniere, 1);  // the last column with a weight
  // A weight under the minimum is raised to it, sign kept; widths on the screen are scaled.
  EXPECT_EQ(C.LargeurDeclaree(2), 10);
  EXPECT_EQ(C.Largeur(2), 15);
  EXPECT_EQ(C.LargeurDeclaree(0), -30);
  EXPECT_EQ(C.Largeur(0), -45);
  EXPECT_EQ(C.Largeur(9), 0);
  EXPECT_EQ(C.Nom(2, "Liste"), "Nom");
  EXPECT_EQ(C.Nom(3, "Liste"), "Liste_3");  // no title: the default name
  EXPECT_EQ(C.Nom(7, "Autre"), "Autre_7");  // undeclared
  EXPECT_EQ(C.ColonneDeNom("Code", "Liste"), 0);
  EXPECT_EQ(C.ColonneDeNom("Absente", "Liste"), -1);
}

TEST_F(ColonnesListeSelecTest, LesColonnesDeLaGrilleSuiventLesColonnesAffichees)
{
  struct Cas
  {
    int32_t Contenu;
    bool AvecCoche;
    int32_t Grille;
  };
  const Cas LCas[] = {{2, false, 0}, {1, false, 2}, {2, true, 1}, {1, true, 3}, {3, true, -1}, {8, false, -1}};
  for (const Cas& c : LCas) {
    EXPECT_EQ(C.ColonneListe(c.Contenu, c.AvecCoche), c.Grille) << c.Contenu << c.AvecCoche;
    if (c.Grille >= 0) {
      EXPECT_EQ(C.ColonneContenu(c.Grille, c.AvecCoche), c.Contenu);
    }
  }
  EXPECT_EQ(C.ColonneContenu(0, true), -1);  // the check column
  EXPECT_EQ(C.ColonneContenu(3, false), -1);
}

TEST_F(ColonnesListeSelecTest, UneColonneDeTriQuiNEstPlusAfficheeRevientAuxPremieres)
{
  struct Cas
  {
    int32_t Tri1, Tri2;
    uint8_t Changes;
    int32_t Apres1, Apres2;
  };
  const Cas LCas[] = {
    {0, 1, 0, 0, 1},  // both shown
    {3, 1, 1, 2, 1},  // the first hidden: the first column
    {0, 3, 2, 0, 2},     {3, 3, 3, 2, 0},  // both hidden: the second takes the next column
    {-1, -1, 0, -1, -1},  // no sort
  };
  for (const Cas& c : LCas) {
    C.Tri1() = c.Tri1;
    C.Tri2() = c.Tri2;
    EXPECT_EQ(C.ValiderTris(), c.Changes) << c.Tri1 << " " << c.Tri2;
    EXPECT_EQ(C.Tri1(), c.Apres1);
    EXPECT_EQ(C.Tri2(), c.Apres2);
  }
}
}  // namespace
