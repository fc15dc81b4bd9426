/*
 * Checks the linked queue TPileObjetsEmpilables: first in, first out order, conditional removal,
 * transfer between queues, and who destroys the elements. A removed object belongs to the caller,
 * who must call Free(), while one still queued is destroyed with its queue.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Fondation/ObjetEmpilable.h"

namespace
{
int GDetruits = 0;
class TActionEssai : public TObjetEmpilable
{
public:
  explicit TActionEssai(int ANumero) : Numero(ANumero) {}
  ~TActionEssai() override { ++GDetruits; }
  int Numero;
};

// The downcast is unchecked: it holds because these tests queue nothing but TActionEssai.
int Numero(TObjetEmpilable* AObjet) { return static_cast<TActionEssai*>(AObjet)->Numero; }
}  // namespace

TEST(TPileObjetsEmpilables, PremierEntrePremierSorti)
{
  TPileObjetsEmpilables LPile;
  EXPECT_TRUE(LPile.EstVide());
  TActionEssai *a = Creer<TActionEssai>(1), *b = Creer<TActionEssai>(2), *c = Creer<TActionEssai>(3);
  LPile.Empiler(a);
  // Pushing null adds nothing: the loop below still gets exactly 1, 2, 3.
  LPile.Empiler(nullptr);
  LPile.Empiler(b);
  LPile.Empiler(c);
  TObjetEmpilable* LObjet = nullptr;
  EXPECT_FALSE(LPile.TryDepiler(LObjet, a));  // the head is the one not wanted
  EXPECT_EQ(LPile.Premier(), a);
  for (int LAttendu : {1, 2, 3}) {
    ASSERT_TRUE(LPile.TryDepiler(LObjet));
    EXPECT_EQ(Numero(LObjet), LAttendu);
    // Removal clears the link, so the object keeps no pointer into the queue it left.
    EXPECT_EQ(LObjet->Suivant(), nullptr);
  }
  EXPECT_FALSE(LPile.TryDepiler(LObjet));
  EXPECT_TRUE(LPile.EstVide());
  for (TObjetEmpilable* o : {static_cast<TObjetEmpilable*>(a), static_cast<TObjetEmpilable*>(b), static_cast<TObjetEmpilable*>(c)})
    o->Free();
}

TEST(TPileObjetsEmpilables, TransfertEtDestruction)
{
  GDetruits = 0;
  {
    TPileObjetsEmpilables LPartagee, LPrivee;
    LPrivee.Empiler(Creer<TActionEssai>(1));
    LPartagee.Empiler(Creer<TActionEssai>(2));
    LPartagee.Empiler(Creer<TActionEssai>(3));
    // Appends after what the target already holds: 1, then 2 and 3, in their original order.
    LPrivee.TransfererDepuis(LPartagee);
    EXPECT_TRUE(LPartagee.EstVide());
    LPartagee.Empiler(Creer<TActionEssai>(4));  // the emptied queue works on
    TObjetEmpilable* LObjet;
    std::vector<int> LOrdre;
    while (LPrivee.TryDepiler(LObjet)) {
      LOrdre.push_back(Numero(LObjet));
      LObjet->Free();
    }
    EXPECT_EQ(LOrdre, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(GDetruits, 3);

    TActionEssai* LGardee = Creer<TActionEssai>(5);
    LPrivee.Empiler(LGardee);
    LPrivee.Vider(false);  // forgotten, not destroyed
    EXPECT_TRUE(LPrivee.EstVide());
    EXPECT_EQ(GDetruits, 3);
    LGardee->Free();
  }
  // Three freed in the loop, LGardee, then number 4: 3 + 1 + 1 = 5.
  EXPECT_EQ(GDetruits, 5);  // the queue still holding 4 destroyed it
}
