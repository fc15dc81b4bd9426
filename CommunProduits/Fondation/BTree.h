#pragma once
// BTreeSet: an ordered set of 32-bit values in a B+ tree whose nodes count the elements of
// their subtrees, so that the N-th element and the rank of a position are found in logarithmic
// time. The order is a comparison callback with a context (the unsigned order when none), so
// that an index may order article numbers by the articles' keys. Changes can be made inside
// nested transactions and undone; the undo records hold ranks, not node addresses, so that
// they stay valid across splits and merges.
//
//   BTreeSet LIndex(32, &ComparerArticles, LTable);
//   LIndex.Add(LNumero);
//   uint32_t LTroisieme = LIndex.FindNThElement(3);
//   int32_t LRang = LIndex.FindNodeRef(LNumero).GetOrder(LIndex.Count());

#include <cstdint>
#include <memory>

#include "CommunProduits/Fondation/AllocateurObjets.h"
#include "CommunProduits/Fondation/JournalRollback.h"
#include "CommunProduits/Fondation/TypesUtiles.h"

// Negative, 0 or positive.
using NodeComparer = int32_t (*)(void* AContexte, uint32_t A, uint32_t B);

// One node. A leaf has no child array; an inner node's key i is the smallest value of the
// subtree of its child i + 1. The keys (and, for an inner node, the child pointers) follow
// the header in the same allocation.
struct Node
{
  Node** children;
  int32_t size;  // elements in the subtree
  int32_t keysCount;  // -1: the node gave its children to another one
  Node* pParent;
  Node* pLeft;  // neighbours on the same level, across parents
  Node* pRight;

  uint32_t* keys() { return reinterpret_cast<uint32_t*>(this + 1); }
  const uint32_t* keys() const { return reinterpret_cast<const uint32_t*>(this + 1); }
  bool isLeaf() const { return children == nullptr; }
  uint32_t GetMin() const;
  uint32_t GetMax() const;
};
static_assert(sizeof(Node) == 40);

// A position in a leaf.
struct LeafNodeRef
{
  Node* node = nullptr;
  int32_t index = -1;
  bool found = false;

  // The 1-based rank of the position, in a set of ACount elements.
  int32_t GetOrder(int32_t ACount) const;
  // The key at the position; 0 outside the leaf's keys.
  uint32_t Value() const { return IsValid() ? node->keys()[index] : 0; }
  bool IsValid() const { return node && index >= 0 && index < node->keysCount; }
  // To the next position, across leaves; false after the last one.
  bool Next();
  // A position just after a leaf's last key becomes the first of the next leaf.
  void NextRealRef();
  bool AfterLastElemFromInnerNode() const { return node && index >= node->keysCount && node->pRight; }
  bool IsMaxElem() const { return node && index >= node->keysCount && !node->pRight; }
};

struct TreeParams
{
  int32_t degree;
  int32_t innerSize;  // bytes
  int32_t leafSize;
  int32_t minkeys;
  int32_t maxkeys;
  NodeComparer comparer;
  void* contexte;
};

class BTreeSet : public TObject
{
  VN_CLASSE(BTreeSet, TObject)
public:
  // A degree below 2 is taken as 2.
  explicit BTreeSet(int32_t degree, NodeComparer AComparer = nullptr, void* AContexte = nullptr);
  BTreeSet(const BTreeSet&) = delete;
  BTreeSet& operator=(const BTreeSet&) = delete;
  ~BTreeSet() override;

  int32_t Count() const { return FRoot->size; }
  bool Contains(uint32_t AVal) const;
  // False when present.
  bool Add(uint32_t AVal);
  // False when absent.
  bool Remove(uint32_t AVal);
  void Clear();
  // The values in ascending order.
  TTableau<uint32_t> GetItems() const;
  // The N-th value (1-based); 0 when N < 1 or N > Count().
  uint32_t FindNThElement(int32_t N) const;
  // The position of the value, or of its insertion point.
  LeafNodeRef FindNodeRef(uint32_t ASearchVal) const;
  LeafNodeRef FindNThElementNodeRef(int32_t N) const;
  // Where a value of rank N would go: just after the (N - 1)-th value with AApres, else at the
  // N-th value's place.
  LeafNodeRef FindNThRefForInsert(int32_t N, bool AApres) const;
  // After the last value.
  LeafNodeRef FindLastRefForInsert() const;
  // The first position whose value v gives ACompare(v) >= 0, ACompare being negative for the
  // values before the searched place and monotonic in the set's order; the position may lie
  // just after a leaf's last key (NextRealRef moves it to the next leaf). Lets a caller search
  // for something that is not a value of the set (an index looks for a key, not a number).
  template <class F>
  LeafNodeRef FindRef(F&& ACompare) const;
  // Insertion and removal at a position the caller found (FindRef, FindNThRefForInsert...): no
  // second search. The caller vouches that inserting there keeps the order.
  void InsertAtRef(const LeafNodeRef& ARef, uint32_t AVal);
  void RemoveAtRef(const LeafNodeRef& ARef);

  // Without an open transaction, Commit and Rollback do nothing.
  void InitTrans();
  void Commit();
  void Rollback();
  bool EnTransaction() const { return FJournal != nullptr; }

  const TreeParams& Params() const { return FParams; }
  const Node* Racine() const { return FRoot; }

protected:
  // Called before every insertion, removal, Clear and Rollback.
  virtual void Changement() {}

private:
  int32_t Comparer(uint32_t A, uint32_t B) const
  {
    return FParams.comparer ? FParams.comparer(FParams.contexte, A, B) : (A < B ? -1 : A > B ? 1 : 0);
  }
  bool Search(const Node* ANode, uint32_t AVal, int32_t& APosition) const;
  LeafNodeRef FindNThRef(int32_t N) const;
  Node* NewLeaf();
  Node* NewInner();
  void ReleaseNode(Node* ANode);
  void FreeTree(Node* ANode);
  static int32_t IndexOfChild(const Node* AParent, const Node* AChild);
  static void UpdateSeparator(Node* ANode, uint32_t ANewMin);
  void InsertAt(const LeafNodeRef& ARef, uint32_t AVal);
  void RemoveAt(const LeafNodeRef& ARef);
  void SplitChild(Node* AParent, int32_t i);
  void MergeChildren(Node* AParent, int32_t i);
  void Rebalance(Node* ANode);
  void ShrinkRoot();

  TAllocNodes FAllocInner;
  TAllocNodes FAllocLeaf;
  TreeParams FParams;
  Node* FRoot = nullptr;
  // Destroyed before the allocators: freeing a saved tree gives its nodes back to them.
  std::unique_ptr<TJournalRollbackTree> FJournal;
};

template <class F>
LeafNodeRef BTreeSet::FindRef(F&& ACompare) const
{
  Node* n = FRoot;
  for (;;) {
    const uint32_t* k = n->keys();
    int32_t lo = 0, hi = n->keysCount;
    while (lo < hi) {
      int32_t m = (lo + hi) >> 1;
      if (ACompare(k[m]) < 0)
        lo = m + 1;
      else
        hi = m;
    }
    if (n->isLeaf())
      return {n, lo, false};
    // A separator is the smallest value on its right: the first one not before the searched
    // place bounds the subtree that holds it.
    n = n->children[lo];
  }
}
