/*
 * Builds column descriptors through a small helper and checks how a group column is made from its
 * first child, how further children change the parent's texts and visibility, and how a list is
 * sorted. The helper derives each text from the name ("A" gives "Ac", "Al" and "hA"), so an
 * expected string tells which field it came from.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/Type_DescriptifColonne.h"

namespace
{
TypeDescriptifColonne Colonne(const std::string& ANom, bool AVisible, int ARang = 0, int ASurcol = 0)
{
  return TypeDescriptifColonne::Create(ANom, ANom + "c", ANom + "l", "h" + ANom, AVisible, false, false, ARang, ASurcol);
}
}  // namespace

TEST(DescriptifColonne, CreationEtSurcolonne)
{
  TypeDescriptifColonne A = Colonne("A", true, 4, 3);
  EXPECT_EQ(A.Couleur, clNone);
  EXPECT_FALSE(A.InfoGlyvoFont.Initialized());
  EXPECT_EQ(A.InfoGlyvoFont.BkgColor, clNone);
  A.Cumulable = true;
  // The group is named after the child's index 3 and takes both labels from the caption; hint,
  // visibility, rank and cumulable come from the child.
  TypeDescriptifColonne S = TypeDescriptifColonne::CreateSurcol("Groupe", A);
  EXPECT_EQ(S.Nom, "Surcol_3");
  EXPECT_EQ(S.LibelleCourt, "Groupe");
  EXPECT_EQ(S.LibelleLong, "Groupe");
  EXPECT_EQ(S.Hint, "hA");
  EXPECT_TRUE(S.Visible);
  EXPECT_TRUE(S.Cumulable);
  EXPECT_EQ(S.Rang, 4);
  EXPECT_EQ(S.IndexSurcolonne, 3);
  ASSERT_EQ(S.Souscolonnes.size(), 1u);
  EXPECT_EQ(S.Souscolonnes[0].Nom, "A");
}

TEST(DescriptifColonne, AjoutDeSouscolonnes)
{
  TypeDescriptifColonne A = Colonne("A", false);
  // With EstAutogen set, A ends up with its name and short label joined to B's; C below lacks the
  // flag and keeps its name, though its hint still grows.
  A.EstAutogen = true;
  A.AjouterSouscolonne(Colonne("B", false));
  EXPECT_EQ(A.Nom, "A / B");
  EXPECT_EQ(A.LibelleCourt, "Ac / Bc");
  EXPECT_EQ(A.Hint, "hA / hB");
  EXPECT_FALSE(A.Visible);

  TypeDescriptifColonne C = Colonne("C", true);
  TypeDescriptifColonne LCachee = Colonne("D", false);
  LCachee.Cachee = true;
  C.AjouterSouscolonne(LCachee);
  EXPECT_EQ(C.Nom, "C");
  EXPECT_EQ(C.Hint, "hC / hD");
  EXPECT_TRUE(C.Visible);
  EXPECT_FALSE(C.Cachee);
  EXPECT_EQ(C.Souscolonnes.size(), 1u);

  A.AjouterSouscolonne(Colonne("E", true));
  EXPECT_TRUE(A.Visible);
  EXPECT_EQ(A.Souscolonnes.size(), 2u);
}

TEST(DescriptifColonne, Tri)
{
  std::vector<TypeDescriptifColonne> T = {Colonne("x", true, 2), Colonne("y", false, 1), Colonne("z", false, 1)};
  // FixedRight outweighs the rank: y has rank 1 but must end after x, which has rank 2.
  T[1].FixedRight = true;
  TUtilitaireDescriptifColonne::Trier(T);
  EXPECT_EQ(T[0].Nom, "z");
  EXPECT_EQ(T[1].Nom, "x");
  EXPECT_EQ(T[2].Nom, "y");

  std::vector<TypeDescriptifColonne> U;
  for (int i = 0; i < 40; ++i)
    U.push_back(Colonne(std::to_string(i), i % 3 == 0, (i * 7) % 5));
  TUtilitaireDescriptifColonne::Trier(U);
  for (size_t i = 1; i < U.size(); ++i) {
    EXPECT_LE(U[i - 1].Rang, U[i].Rang);
    if (U[i - 1].Rang == U[i].Rang) {
      // Among equal ranks, visible columns come before hidden ones.
      EXPECT_GE(U[i - 1].Visible, U[i].Visible);
    }
  }
  // A null array must be left unread even with a count of 5.
  TUtilitaireDescriptifColonne::Trier(nullptr, 5);
  std::vector<TypeDescriptifColonne> LUn = {Colonne("seul", true)};
  TUtilitaireDescriptifColonne::Trier(LUn);
  EXPECT_EQ(LUn[0].Nom, "seul");
}
