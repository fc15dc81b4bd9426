/*
 * Checks a stable merge sort by running it beside std::stable_sort on generated data. Elements
 * builds arrays whose entries remember their starting position, so two entries with equal keys can
 * still be told apart after sorting. ParCle looks at the key alone, which leaves the order of
 * equal keys to the sort. The later tests cover the range form, the bounds check, the minimum run
 * length, the growth of the temporary buffer and a comparison that contradicts itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "CommunProduits/Fondation/TriFusion.h"

namespace
{
struct TElement
{
  int32_t Cle = 0;
  int32_t Rang = 0;  // position before the sort
  std::string Charge;  // keeps the moves honest under the address sanitiser
};

int32_t ParCle(const TElement& A, const TElement& B) { return A.Cle < B.Cle ? -1 : (A.Cle > B.Cle ? 1 : 0); }

// Equal keys are needed to test stability. In form 1, i / 3 gives 0, 0, 0, 1, 1, 1, so neighbours
// tie in threes. Forms 1 to 3 ignore ANombreCles and the random generator.
std::vector<TElement> Elements(size_t n, int32_t ANombreCles, uint32_t AGraine, int AForme)
{
  std::mt19937 LAlea(AGraine);
  std::vector<TElement> LRes(n);
  for (size_t i = 0; i < n; ++i) {
    int32_t LCle;
    switch (AForme) {
      case 0: LCle = static_cast<int32_t>(LAlea() % static_cast<uint32_t>(ANombreCles)); break;  // random
      case 1: LCle = static_cast<int32_t>(i / 3); break;  // ascending runs
      case 2: LCle = static_cast<int32_t>(n - i); break;  // descending
      default: LCle = static_cast<int32_t>((i % 100 < 50 ? i : n - i) / 7); break;  // saw teeth
    }
    LRes[i] = {LCle, static_cast<int32_t>(i), "élément " + std::to_string(i)};
  }
  return LRes;
}
}  // namespace

TEST(TriFusion, StableCommeLaReference)
{
  for (size_t n : {0u, 1u, 2u, 31u, 32u, 33u, 100u, 1000u, 5000u, 70000u})
    for (int LForme = 0; LForme < 4; ++LForme)
      for (int32_t LNombreCles : {3, 1000}) {
        // The seed depends on n and the form, so a failing case comes back with the same data.
        std::vector<TElement> LTrie = Elements(n, LNombreCles, static_cast<uint32_t>(n) + LForme, LForme);
        std::vector<TElement> LReference = LTrie;
        TrierFusion(LTrie, &ParCle);
        std::stable_sort(LReference.begin(), LReference.end(), [](const TElement& a, const TElement& b) { return a.Cle < b.Cle; });
        ASSERT_EQ(LTrie.size(), LReference.size());
        for (size_t i = 0; i < n; ++i) {
          // Comparing the ranks, not the keys, is what proves stability: a sort that swapped two
          // equal keys would still have matching keys.
          ASSERT_EQ(LTrie[i].Rang, LReference[i].Rang) << "n=" << n << " forme=" << LForme << " i=" << i;
          ASSERT_EQ(LTrie[i].Charge, "élément " + std::to_string(LTrie[i].Rang));
        }
      }
}

TEST(TriFusion, SousIntervalleEtBornes)
{
  std::vector<int> v = {9, 8, 7, 6, 5, 4, 3};
  // The end index is exclusive: positions 2 to 4 hold 7, 6, 5 and become 5, 6, 7, while the
  // neighbours stay in place.
  TrierFusion(v.data(), 7, 2, 5, [](int a, int b) { return a - b; });
  EXPECT_EQ(v, (std::vector<int>{9, 8, 5, 6, 7, 4, 3}));

  struct TCas
  {
    int64_t Longueur, Debut, Fin;
    const char* Message;
  };
  // The pair -2, -3 breaks two rules and expects the message about order, so that check must come
  // before the one on the sign.
  const TCas LCas[] = {
    {5, 3, 2, "fromIndex > toIndex"}, {5, -1, 2, "fromIndex < 0"}, {5, 0, 6, "toIndex > arrayLen"}, {5, -2, -3, "fromIndex > toIndex"}};
  for (const TCas& c : LCas) {
    try {
      VerifierBornesTri(c.Longueur, c.Debut, c.Fin);
      ADD_FAILURE() << c.Message;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, c.Message);
    }
  }
  EXPECT_NO_THROW(VerifierBornesTri(5, 5, 5));
}

TEST(TriFusion, LongueurMinimaleDesRuns)
{
  // From 32 up, the length is halved until it is below 32, and 1 is added if an odd bit was
  // dropped: 65 gives 32, then 16, plus 1, so 17.
  const std::pair<int32_t, int32_t> LCas[] = {{31, 31}, {32, 16}, {33, 17}, {64, 16}, {65, 17}, {0, 0}, {1000, 32}};
  for (auto [n, LAttendu] : LCas)
    EXPECT_EQ(LongueurMinRun(n), LAttendu) << n;
}

TEST(TriFusion, TamponTemporaire)
{
  int LTableau[1] = {};
  auto LComparer = [](int a, int b) { return a - b; };
  TTriFusion<int, decltype(LComparer)> LTri(LTableau, LComparer);
  EXPECT_EQ(LTri.CapaciteTampon(), 256);
  int* LInitial = LTri.AssurerCapacite(200);
  EXPECT_EQ(LTri.CapaciteTampon(), 256);
  // A request for 300 exceeds 256, so the buffer is replaced and the earlier pointer must no
  // longer be used. Capacities go up to the next power of two: 512 stays at 512, 513 gives 1024.
  EXPECT_NE(LTri.AssurerCapacite(300), LInitial);
  EXPECT_EQ(LTri.CapaciteTampon(), 512);
  LTri.AssurerCapacite(512);
  EXPECT_EQ(LTri.CapaciteTampon(), 512);
  LTri.AssurerCapacite(513);
  EXPECT_EQ(LTri.CapaciteTampon(), 1024);
  LTri.EmpilerRun(0, 10);
  EXPECT_EQ(LTri.TailleRuns(), 1);
}

TEST(TriFusion, ComparaisonIncoherente)
{
  // A comparison that answers at random: the sort either ends or reports the broken contract,
  // and never loses nor duplicates an element.
  for (uint32_t LGraine = 0; LGraine < 20; ++LGraine) {
    std::vector<TElement> v = Elements(3000, 1000, LGraine, 0);
    std::mt19937 LAlea(LGraine);
    try {
      // The cast comes before the subtraction: on an unsigned value, 0 - 1 would wrap.
      TrierFusion(v, [&](const TElement&, const TElement&) { return static_cast<int32_t>(LAlea() % 3) - 1; });
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, "Comparison method violates its general contract!");
    }
    // This runs after an exception too, so the array must hold the same 3000 elements even when
    // the sort stops halfway.
    std::vector<int32_t> LRangs;
    for (const auto& e : v)
      LRangs.push_back(e.Rang);
    std::sort(LRangs.begin(), LRangs.end());
    for (int32_t i = 0; i < 3000; ++i)
      ASSERT_EQ(LRangs[static_cast<size_t>(i)], i);
  }
}
