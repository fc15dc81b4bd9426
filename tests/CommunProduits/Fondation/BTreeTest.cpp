/*
 * Tests an ordered set of integers kept in a B+ tree, where values sit in the leaves and inner
 * nodes carry separators and subtree sizes. The helpers check the structure node by node and
 * compare the content and ranks with a std::set. The tests go from single splits and removals to
 * ranks, insertion points, nested transactions and a custom order, and end with long random runs.
 * Ranks start at 1 throughout.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "CommunProduits/Fondation/BTree.h"

namespace
{
using V = std::vector<uint32_t>;

V Elements(const BTreeSet& AArbre) { return AArbre.GetItems().EnVecteur(); }

// Checks the shape of the tree: counts, sizes, separators, parents and level chains. Returns
// the subtree's smallest value.
uint32_t VerifierNoeud(const BTreeSet& AArbre, const Node* n, const Node* AParent, std::vector<std::vector<const Node*>>& ANiveaux,
                       size_t AProfondeur)
{
  const TreeParams& p = AArbre.Params();
  EXPECT_EQ(n->pParent, AParent);
  EXPECT_LE(n->keysCount, p.maxkeys);
  // The root is exempt from the minimum, since a small tree has few keys.
  if (AParent) {
    EXPECT_GE(n->keysCount, p.minkeys);
  }
  if (ANiveaux.size() <= AProfondeur)
    ANiveaux.resize(AProfondeur + 1);
  // Children are visited from left to right, so each level is collected in the order its sibling
  // links must follow.
  ANiveaux[AProfondeur].push_back(n);
  Node* nn = const_cast<Node*>(n);
  if (n->isLeaf()) {
    // Strict growth also rules out duplicates. It compares plain numbers, so this check suits
    // trees in the default ascending order and is not used with the custom comparator.
    EXPECT_EQ(n->size, n->keysCount);
    for (int32_t i = 1; i < n->keysCount; ++i)
      EXPECT_LT(nn->keys()[i - 1], nn->keys()[i]);
    return n->keysCount ? nn->keys()[0] : 0;
  }
  int32_t LTaille = 0;
  uint32_t LMin = 0;
  // A node with k keys has k + 1 children, hence the inclusive bound. Key i - 1 must equal the
  // smallest value under child i: for leaves {1, 2} and {3, 4} the key is 3. The first child has
  // no key and gives the minimum of the whole node.
  for (int32_t i = 0; i <= n->keysCount; ++i) {
    uint32_t m = VerifierNoeud(AArbre, n->children[i], n, ANiveaux, AProfondeur + 1);
    LTaille += n->children[i]->size;
    if (i == 0)
      LMin = m;
    else
      EXPECT_EQ(nn->keys()[i - 1], m) << "separator " << i - 1;
  }
  // The size counts the values below the node. An insertion or removal must update it up to the
  // root.
  EXPECT_EQ(n->size, LTaille);
  return LMin;
}

void VerifierArbre(const BTreeSet& AArbre)
{
  std::vector<std::vector<const Node*>> LNiveaux;
  VerifierNoeud(AArbre, AArbre.Racine(), nullptr, LNiveaux, 0);
  for (auto& LNiveau : LNiveaux)
    for (size_t i = 0; i < LNiveau.size(); ++i) {
      // Neighbours are linked across the whole level, even between nodes with different parents,
      // and the two ends are null.
      EXPECT_EQ(LNiveau[i]->pLeft, i ? LNiveau[i - 1] : nullptr);
      EXPECT_EQ(LNiveau[i]->pRight, i + 1 < LNiveau.size() ? LNiveau[i + 1] : nullptr);
    }
}

void VerifierContre(const BTreeSet& AArbre, const std::set<uint32_t>& AReference)
{
  VerifierArbre(AArbre);
  ASSERT_EQ(AArbre.Count(), static_cast<int32_t>(AReference.size()));
  ASSERT_EQ(Elements(AArbre), V(AReference.begin(), AReference.end()));
  int32_t LRang = 1;
  for (uint32_t v : AReference) {
    // Ranks are checked both ways: from rank to value, then from value back to rank.
    ASSERT_EQ(AArbre.FindNThElement(LRang), v);
    LeafNodeRef r = AArbre.FindNodeRef(v);
    ASSERT_TRUE(r.found);
    ASSERT_EQ(r.GetOrder(AArbre.Count()), LRang) << v;
    ++LRang;
  }
}
}  // namespace

TEST(BTreeSet, LaFeuilleRacineSeDivise)
{
  // With degree 2 a leaf holds three values. The fourth splits it into {1, 2} and {3, 4}, and 3
  // goes up as separator while staying in its leaf.
  BTreeSet LArbre(2);
  for (uint32_t v : {1, 2, 3})
    EXPECT_TRUE(LArbre.Add(v));
  EXPECT_TRUE(LArbre.Racine()->isLeaf());
  LArbre.Add(4);
  const Node* r = LArbre.Racine();
  ASSERT_FALSE(r->isLeaf());
  ASSERT_EQ(r->keysCount, 1);
  EXPECT_EQ(const_cast<Node*>(r)->keys()[0], 3u);
  EXPECT_EQ(Elements(LArbre), (V{1, 2, 3, 4}));
  EXPECT_EQ(r->children[0]->keysCount, 2);
  EXPECT_EQ(r->children[1]->keysCount, 2);
  EXPECT_FALSE(LArbre.Add(4));
  VerifierArbre(LArbre);
}

TEST(BTreeSet, RetraitDuPremierDUneFeuille)
{
  BTreeSet LArbre(2);
  for (uint32_t v : {1, 2, 3, 4, 5, 6})
    LArbre.Add(v);
  // 3 is the first value of its leaf and also a separator above it. Its removal must correct both
  // places, which the structure check confirms.
  EXPECT_TRUE(LArbre.Remove(3));
  EXPECT_FALSE(LArbre.Contains(3));
  EXPECT_FALSE(LArbre.Remove(3));
  VerifierArbre(LArbre);
  for (uint32_t v : {1, 2, 4, 5, 6})
    EXPECT_TRUE(LArbre.Contains(v));
}

TEST(BTreeSet, RangsEtNiemesElements)
{
  BTreeSet LArbre(3);
  std::set<uint32_t> LReference;
  for (uint32_t i = 0; i < 200; ++i) {
    // 7919 and 1000 have no common factor, so the 200 values are distinct and arrive scattered: 0,
    // 919, 838 and so on.
    uint32_t v = (i * 7919u) % 1000u;
    LArbre.Add(v);
    LReference.insert(v);
  }
  VerifierContre(LArbre, LReference);
  // Out of range gives 0, which is also the first value stored here. Use found on the node
  // reference to tell the two apart.
  EXPECT_EQ(LArbre.FindNThElement(0), 0u);
  EXPECT_EQ(LArbre.FindNThElement(LArbre.Count() + 1), 0u);
  EXPECT_FALSE(LArbre.FindNThElementNodeRef(0).found);
  LeafNodeRef LApres = LArbre.FindNThElementNodeRef(LArbre.Count() + 1);
  EXPECT_FALSE(LApres.found);
  EXPECT_TRUE(LApres.IsMaxElem());

  // A walk by Next meets every value in order.
  LeafNodeRef r = LArbre.FindNThElementNodeRef(1);
  // The loop reads before it moves, so it needs a first element; Next returns false once the last
  // value has been read.
  V LParcours;
  do
    LParcours.push_back(r.Value());
  while (r.Next());
  EXPECT_EQ(LParcours, V(LReference.begin(), LReference.end()));

  LeafNodeRef LDerniere = LArbre.FindLastRefForInsert();
  EXPECT_TRUE(LDerniere.IsMaxElem());
  EXPECT_EQ(LDerniere.GetOrder(LArbre.Count()), LArbre.Count() + 1);
  // The same rank can be reached in two ways: on the element itself, or just after the one before
  // it, which need not be a real element until NextRealRef moves on to it. The ranks begin at 2
  // because rank 1 has no predecessor.
  for (int32_t n : {2, 50, LArbre.Count()}) {
    EXPECT_EQ(LArbre.FindNThRefForInsert(n, false).GetOrder(LArbre.Count()), n);
    LeafNodeRef LApresPrecedent = LArbre.FindNThRefForInsert(n, true);
    EXPECT_EQ(LApresPrecedent.GetOrder(LArbre.Count()), n);
    LApresPrecedent.NextRealRef();
    EXPECT_EQ(LApresPrecedent.Value(), LArbre.FindNThElement(n));
  }

  // Insertion points rank where the value would go.
  LeafNodeRef LPoint = LArbre.FindNodeRef(1000);
  // The stored values stay below 1000, so this one would go after the last.
  EXPECT_FALSE(LPoint.found);
  EXPECT_EQ(LPoint.GetOrder(LArbre.Count()), LArbre.Count() + 1);
}

TEST(BTreeSet, LaRacineRedevientUneFeuille)
{
  BTreeSet LArbre(2);
  for (uint32_t v = 1; v <= 40; ++v)
    LArbre.Add(v);
  // Removing in ascending order keeps draining the leftmost leaf, which forces nodes to be
  // refilled or merged until a single leaf is left. The shape is checked after each removal.
  for (uint32_t v = 1; v <= 39; ++v) {
    LArbre.Remove(v);
    VerifierArbre(LArbre);
  }
  EXPECT_TRUE(LArbre.Racine()->isLeaf());
  EXPECT_EQ(Elements(LArbre), (V{40}));
}

TEST(BTreeSet, TransactionRameneLeContenu)
{
  BTreeSet LArbre(2);
  for (uint32_t v = 10; v < 30; v += 2)
    LArbre.Add(v);
  V LAvant = Elements(LArbre);
  LArbre.InitTrans();
  // Adds the multiples of 3 up to 30. 12, 18 and 24 are already there, so those additions fail and
  // the rollback must not remove them. The later removal of 3 undoes an addition of the same
  // transaction.
  for (uint32_t v = 1; v <= 10; ++v)
    LArbre.Add(v * 3);
  LArbre.Remove(10);
  LArbre.Remove(28);
  LArbre.Remove(3);
  LArbre.Rollback();
  EXPECT_EQ(Elements(LArbre), LAvant);
  EXPECT_FALSE(LArbre.EnTransaction());
  VerifierArbre(LArbre);
}

TEST(BTreeSet, ClearDansUneTransaction)
{
  BTreeSet LArbre(2);
  for (uint32_t v = 1; v <= 20; ++v)
    LArbre.Add(v);
  LArbre.InitTrans();
  // Made before Clear, so the rollback has two things to do: bring back the tree that was set
  // aside, then put 5 back into it.
  LArbre.Remove(5);
  LArbre.Clear();
  EXPECT_EQ(LArbre.Count(), 0);
  LArbre.Add(100);
  LArbre.Clear();  // the first backup stays
  LArbre.Add(200);
  LArbre.Rollback();
  V LTous;
  for (uint32_t v = 1; v <= 20; ++v)
    LTous.push_back(v);
  EXPECT_EQ(Elements(LArbre), LTous);
  VerifierArbre(LArbre);

  // Committed at the outermost level, the old tree is freed (the sanitizer checks it).
  LArbre.InitTrans();
  LArbre.Clear();
  LArbre.Add(7);
  LArbre.Commit();
  EXPECT_EQ(Elements(LArbre), (V{7}));
  LArbre.Rollback();  // no transaction open: nothing happens
  LArbre.Commit();
  EXPECT_EQ(Elements(LArbre), (V{7}));
}

namespace
{
// A negative result puts A first, so larger values come first. The context is the caller's
// counter, which proves that the pointer reaches the comparator.
int32_t ComparerDecroissant(void* AContexte, uint32_t A, uint32_t B)
{
  ++*static_cast<int*>(AContexte);
  return A > B ? -1 : A < B ? 1 : 0;
}
}  // namespace

TEST(BTreeSet, OrdreDonneParLeComparateur)
{
  // Declared before the tree, so it outlives every comparison the tree may make.
  int LAppels = 0;
  BTreeSet LArbre(2, &ComparerDecroissant, &LAppels);
  for (uint32_t v : {5, 1, 9, 3, 7})
    LArbre.Add(v);
  EXPECT_EQ(Elements(LArbre), (V{9, 7, 5, 3, 1}));
  EXPECT_EQ(LArbre.FindNThElement(2), 7u);
  EXPECT_GT(LAppels, 0);
}

// Random insertions and removals in nested transactions, against std::set, for small and
// large degrees: every level of rollback must give back the exact contents.
class BTreeSetAleatoire : public ::testing::TestWithParam<int32_t>
{};

TEST_P(BTreeSetAleatoire, ContreStdSetAvecTransactions)
{
  BTreeSet LArbre(GetParam());
  std::set<uint32_t> LReference;
  std::vector<std::set<uint32_t>> LSauvegardes;
  // Seeded with the degree, so a failing run repeats identically.
  std::mt19937 LAlea(static_cast<uint32_t>(GetParam()));
  for (int LTour = 0; LTour < 3000; ++LTour) {
    // Out of 100 draws, 50 add, 40 remove, and the rest handle transactions, clear the tree or do
    // nothing. A branch whose condition on open transactions fails falls through to the next ones:
    // 94 commits when a transaction is open and clears the tree when none is.
    uint32_t LAction = LAlea() % 100;
    // With 400 possible values, additions of present values and removals of absent ones come up
    // often, and their results must match those of the std::set.
    uint32_t v = LAlea() % 400;
    if (LAction < 50) {
      ASSERT_EQ(LArbre.Add(v), LReference.insert(v).second);
    } else if (LAction < 90) {
      ASSERT_EQ(LArbre.Remove(v), LReference.erase(v) == 1);
    } else if (LAction < 93 && LSauvegardes.size() < 4) {
      LArbre.InitTrans();
      // One copy of the reference per open level, kept in step with the tree's own nesting.
      LSauvegardes.push_back(LReference);
    } else if (LAction < 95 && !LSauvegardes.empty()) {
      // The copy is dropped and the reference stays as it is. A rollback of an outer level will
      // still undo what was committed here.
      LArbre.Commit();
      LSauvegardes.pop_back();
    } else if (LAction < 98 && !LSauvegardes.empty()) {
      LArbre.Rollback();
      LReference = LSauvegardes.back();
      LSauvegardes.pop_back();
      VerifierContre(LArbre, LReference);
    } else if (LAction < 99) {
      LArbre.Clear();
      LReference.clear();
    }
    // The full check visits every node and value, so it runs on one turn in 250, besides after
    // each rollback.
    if (LTour % 250 == 0)
      VerifierContre(LArbre, LReference);
  }
  // Closes the transactions still open, innermost first, before the final comparison.
  while (!LSauvegardes.empty()) {
    LArbre.Rollback();
    LReference = LSauvegardes.back();
    LSauvegardes.pop_back();
  }
  VerifierContre(LArbre, LReference);
}

// Small degrees make splits and merges frequent; 32 gives wide nodes and a shallow tree.
INSTANTIATE_TEST_SUITE_P(Degres, BTreeSetAleatoire, ::testing::Values(2, 3, 5, 32));
