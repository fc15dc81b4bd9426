/*
 * Tests three allocators that hand out fixed-size elements from growing blocks: a raw one, one
 * that clears its memory, and one that constructs and destroys objects. They watch how blocks
 * grow, how released elements are reused, and what Clear resets.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CommunProduits/Fondation/AllocateurObjets.h"

TEST(TAllocateurParBloc, ElementsEtBlocs)
{
  TAllocateurParBloc LAlloc(13, 3);
  // The 13 bytes asked for are rounded up to a multiple of 8, which keeps the elements aligned as
  // checked below.
  EXPECT_EQ(LAlloc.TailleBloc(), 16);
  std::set<void*> LDistincts;
  for (int i = 0; i < 3; ++i)
    LDistincts.insert(LAlloc.AllouerElement());
  EXPECT_EQ(LAlloc.NombreElementsProchaineAlloc(), 5);  // 3, 5, 8, 13, ...
  // The first block of three is full, so this call opens the block of five and moves the next size
  // to 8.
  void* LQuatrieme = LAlloc.AllouerElement();
  LDistincts.insert(LQuatrieme);
  EXPECT_EQ(LAlloc.NombreElementsProchaineAlloc(), 8);
  EXPECT_EQ(LDistincts.size(), 4u);
  for (void* p : LDistincts)
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
  // Counts the elements handed out, not the eight places reserved so far.
  EXPECT_EQ(LAlloc.NombreElementsAlloues(), 4);

  // Last released, first handed out again.
  void* LPremier = *LDistincts.begin();
  LAlloc.LibererElement(LQuatrieme);
  LAlloc.LibererElement(LPremier);
  EXPECT_EQ(LAlloc.AllouerElement(), LPremier);
  EXPECT_EQ(LAlloc.AllouerElement(), LQuatrieme);

  LAlloc.Clear();
  EXPECT_EQ(LAlloc.NombreElementsAlloues(), 0);
  // Clear also takes the growth back to the initial size.
  EXPECT_EQ(LAlloc.NombreElementsProchaineAlloc(), 3);
  LAlloc.AllouerElement();
  EXPECT_EQ(LAlloc.NombreElementsProchaineAlloc(), 5);

  TAllocateurParBloc LSeize(16, 16);
  LSeize.AllouerElement();
  // Going from n to n + n/2 + 1 fits the numbers here: 3 gives 5, 5 gives 8, 16 gives 25.
  EXPECT_EQ(LSeize.NombreElementsProchaineAlloc(), 25);
}

TEST(TAllocNodes, ElementsRemisAZero)
{
  TAllocNodes LNoeuds(40, 2);
  auto* p = static_cast<unsigned char*>(LNoeuds.ZeroAlloc());
  // Dirties the element before releasing it. As the same address comes back, the zeros read below
  // prove that reused memory is cleared too.
  std::memset(p, 0xAB, 40);
  LNoeuds.LibererElement(p);
  auto* q = static_cast<unsigned char*>(LNoeuds.ZeroAlloc());
  ASSERT_EQ(p, q);
  for (int i = 0; i < 40; ++i)
    EXPECT_EQ(q[i], 0) << i;
}

namespace
{
// Raised by the constructor and lowered by the destructor, so a missed or a double destruction
// shifts it.
int GVivants = 0;
struct TArticleEssai
{
  explicit TArticleEssai(std::string ANom) : Nom(std::move(ANom)) { ++GVivants; }
  ~TArticleEssai() { --GVivants; }
  std::string Nom;
};
}  // namespace

TEST(TAllocateurRawObjects, ClearDetruitLesObjetsVivants)
{
  GVivants = 0;
  {
    // Seven objects with an initial size of two spread over several blocks, so Clear has to go
    // through more than one. Objects 2 and 6 are destroyed beforehand and must be skipped.
    TAllocateurRawObjects<TArticleEssai> LArticles(2);
    EXPECT_EQ(LArticles.TailleBloc() % 8, 0);
    EXPECT_GT(LArticles.TailleBloc(), static_cast<int32_t>(sizeof(TArticleEssai)));  // room for the owner slot
    std::vector<TArticleEssai*> LObjets;
    for (int i = 0; i < 7; ++i)
      LObjets.push_back(LArticles.AllouerObjet("article nommé assez longuement " + std::to_string(i)));
    EXPECT_EQ(GVivants, 7);
    LArticles.DetruireObjet(LObjets[2]);
    LArticles.DetruireObjet(LObjets[6]);
    EXPECT_EQ(GVivants, 5);
    LArticles.Clear();  // the five others, each once
    EXPECT_EQ(GVivants, 0);
    EXPECT_EQ(LArticles.NombreElementsAlloues(), 0);
    LArticles.AllouerObjet("encore");
    EXPECT_EQ(GVivants, 1);
  }
  EXPECT_EQ(GVivants, 0);  // destruction clears too
}
