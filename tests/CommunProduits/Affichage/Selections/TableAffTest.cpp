#include "tests/CommunProduits/Affichage/Selections/TableAffEssai.h"

#include <gtest/gtest.h>

namespace
{
std::vector<uint32_t> Vecteur(const TTableauCardinaux& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

TEST(TTableAffTypeTest, UneCleADeuxChampsLaisseLaReferenceNonLiee)
{
  TTableAffLignesEssai LUneCle;
  TTableAffLignesEssai LDeuxCles({"Groupe", "Identifiant"});
  uint32_t A = LUneCle.Ligne("a", 0, 0, false, 41);
  uint32_t B = LDeuxCles.Ligne("b", 0, 0, false, 42, 7);
  EXPECT_NE(LUneCle.ChampRef(), nullptr);
  EXPECT_EQ(LUneCle.GetReference(LUneCle.Contenu(A)), 41u);
  EXPECT_EQ(LDeuxCles.ChampRef(), nullptr);
  EXPECT_EQ(LDeuxCles.GetReference(LDeuxCles.Contenu(B)), 0u);
  TypeLigneAffEssai L = LDeuxCles.Contenu(B);
  LDeuxCles.SetReference(L, 5);
  EXPECT_EQ(L.Identifiant, 42u) << "an unbound reference ignores writes";
}

TEST(TTableAffTypeTest, UnChampDeCleInconnuLeveLErreurDeCreationDIndex)
{
  EXPECT_THROW(TTableAffLignesEssai({"Inconnu"}), EExceptionErreurCreationIndex);
  EXPECT_THROW(TTableAffLignesEssai({"Identifiant", "Absent"}), EExceptionErreurCreationIndex);
}

TEST(TTableAffTypeTest, LesArticlesDeMemeCleSeRetrouvent)
{
  TTableAffLignesEssai LBinder({"Identifiant"});
  uint32_t A = LBinder.Ligne("a", 0, 0, false, 7);
  uint32_t B = LBinder.Ligne("b", 0, 0, false, 7);
  uint32_t C = LBinder.Ligne("c", 0, 0, false, 8);
  EXPECT_EQ(Vecteur(LBinder.NumerosMemeCle(LBinder.Contenu(A))), (std::vector<uint32_t>{A, B}));
  EXPECT_EQ(Vecteur(LBinder.NumerosMemeCleQue(std::vector<uint32_t>{C, A, 999})), (std::vector<uint32_t>{A, B, C}));
}
}  // namespace
