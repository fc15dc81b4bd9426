#include <gtest/gtest.h>

#include "CommunProduits/Fondation/CollectionTransactionnelle.h"

namespace
{
using V = std::vector<uint32_t>;

void Remplir(TEnsemble_Transactionnel& AEnsemble, std::initializer_list<uint32_t> AValeurs)
{
  for (uint32_t v : AValeurs)
    AEnsemble.Inclure(v);
}
}  // namespace

TEST(TEnsemble_Transactionnel, RollbackEtCommitDUnNiveau)
{
  TEnsemble_Transactionnel LEns;
  LEns.InitTrans();
  Remplir(LEns, {5, 3, 9});
  EXPECT_EQ(LEns.EnVecteur(), (V{3, 5, 9}));
  LEns.Rollback();
  EXPECT_EQ(LEns.Count(), 0);
  EXPECT_FALSE(LEns.EnTransaction());

  LEns.InitTrans();
  Remplir(LEns, {5, 3, 9});
  LEns.Commit();
  EXPECT_EQ(LEns.EnVecteur(), (V{3, 5, 9}));
  EXPECT_FALSE(LEns.EnTransaction());

  LEns.Rollback();  // no transaction open: nothing happens
  LEns.Commit();
  EXPECT_EQ(LEns.EnVecteur(), (V{3, 5, 9}));
  EXPECT_FALSE(LEns.Inclure(5));
  EXPECT_FALSE(LEns.Exclure(4));
  EXPECT_TRUE(LEns.Exclure(5));
  EXPECT_TRUE(LEns.Contient(9));
  EXPECT_FALSE(LEns.Contient(5));
}

TEST(TEnsemble_Transactionnel, NiveauxImbriques)
{
  TEnsemble_Transactionnel LEns;
  Remplir(LEns, {10, 20, 30});
  LEns.InitTrans();
  LEns.Inclure(15);
  LEns.Exclure(30);
  LEns.InitTrans();
  LEns.Inclure(1);
  LEns.Exclure(10);
  LEns.Exclure(15);
  EXPECT_EQ(LEns.EnVecteur(), (V{1, 20}));
  LEns.Rollback();
  EXPECT_EQ(LEns.EnVecteur(), (V{10, 15, 20}));  // the outer changes stay
  LEns.InitTrans();
  LEns.Inclure(40);
  LEns.Commit();  // handed to the outer level
  EXPECT_EQ(LEns.EnVecteur(), (V{10, 15, 20, 40}));
  LEns.Rollback();
  EXPECT_EQ(LEns.EnVecteur(), (V{10, 20, 30}));
  EXPECT_FALSE(LEns.EnTransaction());
}

TEST(TEnsemble_Transactionnel, ViderDansUneTransaction)
{
  TEnsemble_Transactionnel LEns;
  Remplir(LEns, {1, 2, 3, 4, 5});
  ASSERT_EQ(LEns.Capacite(), 20);
  LEns.InitTrans();
  LEns.Vider();
  EXPECT_EQ(LEns.Count(), 0);
  EXPECT_EQ(LEns.Journal()->NombreBackups(), 1);
  Remplir(LEns, {7, 8});
  LEns.Vider();  // the new buffer goes; the first backup stays the only one
  EXPECT_EQ(LEns.Journal()->NombreBackups(), 1);
  Remplir(LEns, {9});
  LEns.Rollback();
  EXPECT_EQ(LEns.EnVecteur(), (V{1, 2, 3, 4, 5}));
  EXPECT_EQ(LEns.Capacite(), 5);
  LEns.Inclure(6);  // the restored buffer grows again
  EXPECT_EQ(LEns.EnVecteur(), (V{1, 2, 3, 4, 5, 6}));
}

TEST(TEnsemble_Transactionnel, LaTransactionEnglobanteHeriteDuBackup)
{
  TEnsemble_Transactionnel LEns;
  Remplir(LEns, {1, 2, 3});
  LEns.InitTrans();
  LEns.Inclure(4);
  LEns.InitTrans();
  LEns.Exclure(1);
  LEns.Vider();
  LEns.Inclure(50);
  LEns.Commit();
  EXPECT_EQ(LEns.Journal()->NombreBackups(), 1);
  EXPECT_EQ(LEns.EnVecteur(), (V{50}));
  LEns.Inclure(60);
  LEns.Rollback();
  EXPECT_EQ(LEns.EnVecteur(), (V{1, 2, 3}));
}

TEST(TEnsemble_Transactionnel, BackupsDesDeuxNiveaux)
{
  // Both levels empty the set: the inner backup is released at its commit, the outer one
  // restores the content from before the outer transaction.
  TEnsemble_Transactionnel LEns;
  Remplir(LEns, {1, 2});
  LEns.InitTrans();
  LEns.Vider();
  LEns.Inclure(3);
  LEns.InitTrans();
  LEns.Vider();
  LEns.Inclure(4);
  EXPECT_EQ(LEns.Journal()->NombreBackups(), 2);
  LEns.Commit();
  EXPECT_EQ(LEns.Journal()->NombreBackups(), 1);
  LEns.Rollback();
  EXPECT_EQ(LEns.EnVecteur(), (V{1, 2}));

  // Committed at the outermost level, the backup is simply released.
  LEns.InitTrans();
  LEns.Vider();
  LEns.Commit();
  EXPECT_EQ(LEns.Count(), 0);
}

namespace
{
// An unsorted collection that exercises moves and removals by position.
class TCollectionEssai : public TCollection_Transactionnelle<uint32_t>
{
protected:
  bool RetirerValeur(uint32_t) override { return false; }
};
}  // namespace

TEST(TCollection_Transactionnelle, DeplacementsEtCroissance)
{
  TCollectionEssai LCol;
  for (uint32_t i = 0; i < 25; ++i)
    LCol.Inserer(static_cast<int32_t>(i), i);
  EXPECT_EQ(LCol.Capacite(), 31);  // 20, then by half plus one
  V LAvant = LCol.EnVecteur();
  LCol.InitTrans();
  LCol.Deplacer(0, 24);
  LCol.Deplacer(10, 3);
  LCol.Deplacer(5, 5);
  EXPECT_EQ(LCol.Supprimer(24), 0u);
  LCol.Inserer(0, 100);
  EXPECT_EQ(LCol.Element(0), 100u);
  LCol.Rollback();
  EXPECT_EQ(LCol.EnVecteur(), LAvant);
}
