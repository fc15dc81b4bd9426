/*
 * Keeps 32-bit values sorted in a B+ tree: the values lie in linked leaves, and inner nodes hold
 * copies of subtree minimums as separators. Public changes call Changement, record the inverse
 * operation by rank while the tree is still untouched, then run InsertAt or RemoveAt. Those two
 * correct sizes and separators up to the root before splits or merges bring nodes back within
 * their limits. Rollback replays the inverse operations through the same two methods.
 */
#include "CommunProduits/Fondation/BTree.h"

#include <algorithm>
#include <cstring>

#include "CommunProduits/Fondation/Generics.Commun.h"

namespace
{
int32_t DegreValide(int32_t ADegre) { return ADegre < 2 ? 2 : ADegre; }

// The 40-byte header, then 2 * degree keys of 4 bytes: one more than maxkeys, because InsertAt
// stores the extra key before it splits. Degree 2 gives 56 bytes.
int32_t TailleFeuille(int32_t ADegre) { return 40 + 8 * DegreValide(ADegre); }

// Header, 2 * degree keys and 2 * degree + 1 child pointers: 40 + 8d + 8(2d + 1), so 96 bytes for
// degree 2.
int32_t TailleInterne(int32_t ADegre) { return 48 + 24 * DegreValide(ADegre); }
}  // namespace

uint32_t Node::GetMin() const
{
  const Node* n = this;
  while (!n->isLeaf())
    n = n->children[0];
  return n->keysCount > 0 ? n->keys()[0] : 0;
}

uint32_t Node::GetMax() const
{
  const Node* n = this;
  while (!n->isLeaf())
    n = n->children[n->keysCount];
  return n->keysCount > 0 ? n->keys()[n->keysCount - 1] : 0;
}

int32_t LeafNodeRef::GetOrder(int32_t ACount) const
{
  if (!node)
    return 0;
  // The last leaf needs no walk: with 10 elements, 3 of them here, index 1 gives 10 - 3 + 1 + 1 =
  // 9.
  if (!node->pRight && node->pLeft)
    return ACount - node->size + index + 1;
  int32_t LRang = index + 1;
  const Node* n = node;
  while (const Node* LGauche = n->pLeft) {
    // A left neighbour under the same parent adds its whole subtree; otherwise n is a first child
    // and the count goes on from its parent.
    if (LGauche->pParent == n->pParent) {
      LRang += LGauche->size;
      n = LGauche;
    } else
      n = n->pParent;  // what lies further left is counted a whole subtree at a time
  }
  return LRang;
}

bool LeafNodeRef::Next()
{
  if (!node)
    return false;
  ++index;
  if (index < node->keysCount)
    return true;
  if (!node->pRight) {
    index = -1;
    return false;
  }
  node = node->pRight;
  index = 0;
  return node->keysCount > 0;
}

void LeafNodeRef::NextRealRef()
{
  if (AfterLastElemFromInnerNode()) {
    node = node->pRight;
    index = 0;
  }
}

BTreeSet::BTreeSet(int32_t degree, NodeComparer AComparer, void* AContexte)
    : FAllocInner(TailleInterne(degree), 16), FAllocLeaf(TailleFeuille(degree), 16)
{
  int32_t d = DegreValide(degree);
  FParams = TreeParams{d, TailleInterne(d), TailleFeuille(d), d - 1, 2 * d - 1, AComparer, AContexte};
  FRoot = NewLeaf();
}

BTreeSet::~BTreeSet()
{
  FJournal.reset();
  FreeTree(FRoot);
}

Node* BTreeSet::NewLeaf() { return static_cast<Node*>(FAllocLeaf.ZeroAlloc()); }

Node* BTreeSet::NewInner()
{
  auto* n = static_cast<Node*>(FAllocInner.ZeroAlloc());
  // The child array starts after room for 2 * degree keys. Setting it is also what makes isLeaf()
  // false.
  n->children = reinterpret_cast<Node**>(reinterpret_cast<char*>(n) + sizeof(Node) + 8 * FParams.degree);
  return n;
}

void BTreeSet::ReleaseNode(Node* ANode)
{
  if (ANode->isLeaf())
    FAllocLeaf.LibererElement(ANode);
  else
    FAllocInner.LibererElement(ANode);
}

void BTreeSet::FreeTree(Node* ANode)
{
  if (!ANode)
    return;
  if (!ANode->isLeaf())
    for (int32_t i = 0; i <= ANode->keysCount; ++i)
      FreeTree(ANode->children[i]);
  ReleaseNode(ANode);
}

// Without a match, callers take APosition as the index of the first greater key: the insertion
// place in a leaf, the child to enter in an inner node.
bool BTreeSet::Search(const Node* ANode, uint32_t AVal, int32_t& APosition) const
{
  const uint32_t* k = ANode->keys();
  return RechercheDichotomique(
    0, ANode->keysCount - 1, [&](int32_t i) { return Comparer(k[i], AVal); }, APosition);
}

bool BTreeSet::Contains(uint32_t AVal) const
{
  const Node* n = FRoot;
  for (;;) {
    int32_t i;
    // A match in an inner node is enough, since separators are kept equal to values present in a
    // leaf.
    if (Search(n, AVal, i))
      return true;
    if (n->isLeaf())
      return false;
    n = n->children[i];
  }
}

LeafNodeRef BTreeSet::FindNodeRef(uint32_t ASearchVal) const
{
  Node* n = FRoot;
  for (;;) {
    int32_t i;
    bool LTrouve = Search(n, ASearchVal, i);
    if (n->isLeaf())
      return {n, i, LTrouve};
    if (LTrouve) {
      // The separator is the smallest value of the subtree on its right.
      n = n->children[i + 1];
      while (!n->isLeaf())
        n = n->children[0];
      return {n, 0, true};
    }
    n = n->children[i];
  }
}

// Descends by subtree sizes: with leaves of 4, 3 and 5 elements, N = 6 leaves 2 after the first
// and ends at index 1 of the second.
LeafNodeRef BTreeSet::FindNThRef(int32_t N) const
{
  if (N < 1) {
    Node* n = FRoot;
    while (!n->isLeaf())
      n = n->children[0];
    return {n, -1, false};
  }
  if (N > FRoot->size) {
    Node* n = FRoot;
    while (!n->isLeaf())
      n = n->children[n->keysCount];
    // N = Count() + 1 must give an insertion place: with 10 elements and 3 in the last leaf, 11 +
    // 3 - 10 - 1 = 3, just after its last key.
    return {n, N + n->size - FRoot->size - 1, false};
  }
  Node* n = FRoot;
  int32_t LReste = N;
  while (!n->isLeaf()) {
    int32_t i = 0;
    while (LReste > n->children[i]->size) {
      LReste -= n->children[i]->size;
      ++i;
    }
    n = n->children[i];
  }
  return {n, LReste - 1, true};
}

LeafNodeRef BTreeSet::FindNThElementNodeRef(int32_t N) const { return FindNThRef(N); }

LeafNodeRef BTreeSet::FindNThRefForInsert(int32_t N, bool AApres) const
{
  if (!AApres)
    return FindNThRef(N);
  // At a leaf boundary the modes differ: if the first leaf holds ranks 1 to 3, N = 4 gives its
  // index 3 here, but index 0 of the next leaf without AApres. For N = 1, index -1 becomes 0.
  LeafNodeRef LRef = FindNThRef(N - 1);
  ++LRef.index;
  return LRef;
}

LeafNodeRef BTreeSet::FindLastRefForInsert() const
{
  Node* n = FRoot;
  while (!n->isLeaf())
    n = n->children[n->keysCount];
  return {n, n->keysCount, false};
}

uint32_t BTreeSet::FindNThElement(int32_t N) const
{
  if (N < 1 || N > Count())
    return 0;
  return FindNThRef(N).Value();
}

TTableau<uint32_t> BTreeSet::GetItems() const
{
  TTableau<uint32_t> LRes;
  LRes.SetLength(Count());
  if (Count() == 0)
    return LRes;
  const Node* n = FRoot;
  while (!n->isLeaf())
    n = n->children[0];
  int32_t i = 0;
  for (; n; n = n->pRight) {
    std::memcpy(LRes.Donnees() + i, n->keys(), sizeof(uint32_t) * static_cast<size_t>(n->keysCount));
    i += n->keysCount;
  }
  return LRes;
}

int32_t BTreeSet::IndexOfChild(const Node* AParent, const Node* AChild)
{
  for (int32_t i = 0; i <= AParent->keysCount; ++i)
    if (AParent->children[i] == AChild)
      return i;
  return -1;
}

// Climbs while the node is a first child. The leftmost leaf has no separator, so nothing changes
// for it.
void BTreeSet::UpdateSeparator(Node* ANode, uint32_t ANewMin)
{
  // The separator that names this node's minimum is in the first ancestor of which it is not
  // the first child.
  for (Node* n = ANode; n->pParent; n = n->pParent) {
    int32_t i = IndexOfChild(n->pParent, n);
    if (i > 0) {
      n->pParent->keys()[i - 1] = ANewMin;
      return;
    }
  }
}

void BTreeSet::InsertAt(const LeafNodeRef& ARef, uint32_t AVal)
{
  Node* LFeuille = ARef.node;
  int32_t p = ARef.index;
  uint32_t* k = LFeuille->keys();
  std::memmove(k + p + 1, k + p, sizeof(uint32_t) * static_cast<size_t>(LFeuille->keysCount - p));
  k[p] = AVal;
  ++LFeuille->keysCount;
  // Sizes are raised along the whole path before any split, because SplitChild shares out the
  // sizes it finds.
  for (Node* n = LFeuille; n; n = n->pParent)
    ++n->size;
  // Add arrives with index 0 only in the leftmost leaf, but a position found by rank may be the
  // front of any leaf.
  if (p == 0 && LFeuille->pParent)
    UpdateSeparator(LFeuille, AVal);
  Node* n = LFeuille;
  while (n->keysCount > FParams.maxkeys) {
    if (!n->pParent) {
      Node* LRacine = NewInner();
      LRacine->children[0] = n;
      LRacine->size = n->size;
      n->pParent = LRacine;
      FRoot = LRacine;
    }
    Node* LParent = n->pParent;
    SplitChild(LParent, IndexOfChild(LParent, n));
    n = LParent;
  }
}

// Expects a child with exactly 2 * degree keys. With degree 2, leaf 1 2 3 4 becomes 1 2 and 3 4,
// and 3 is copied up as separator; an inner node with those keys keeps 1 2, moves 3 up and gives 4
// to the new node.
void BTreeSet::SplitChild(Node* AParent, int32_t i)
{
  Node* p = AParent->children[i];
  int32_t c = FParams.degree;
  Node* q = p->isLeaf() ? NewLeaf() : NewInner();
  uint32_t LSeparateur;
  if (p->isLeaf()) {
    std::memcpy(q->keys(), p->keys() + c, sizeof(uint32_t) * static_cast<size_t>(c));
    q->keysCount = c;
    p->keysCount = c;
    p->size = c;
    q->size = c;
    LSeparateur = q->keys()[0];
  } else {
    LSeparateur = p->keys()[c];
    std::memcpy(q->keys(), p->keys() + c + 1, sizeof(uint32_t) * static_cast<size_t>(c - 1));
    q->keysCount = c - 1;
    for (int32_t j = 0; j < c; ++j) {
      Node* LEnfant = p->children[c + 1 + j];
      q->children[j] = LEnfant;
      LEnfant->pParent = q;
      q->size += LEnfant->size;
    }
    p->size -= q->size;
    p->keysCount = c;
  }
  q->pLeft = p;
  q->pRight = p->pRight;
  if (p->pRight)
    p->pRight->pLeft = q;
  p->pRight = q;
  q->pParent = AParent;

  uint32_t* k = AParent->keys();
  int32_t n = AParent->keysCount;
  std::memmove(k + i + 1, k + i, sizeof(uint32_t) * static_cast<size_t>(n - i));
  std::memmove(AParent->children + i + 2, AParent->children + i + 1, sizeof(Node*) * static_cast<size_t>(n - i));
  k[i] = LSeparateur;
  AParent->children[i + 1] = q;
  ++AParent->keysCount;
}

void BTreeSet::RemoveAt(const LeafNodeRef& ARef)
{
  Node* LFeuille = ARef.node;
  int32_t p = ARef.index;
  uint32_t* k = LFeuille->keys();
  std::memmove(k + p, k + p + 1, sizeof(uint32_t) * static_cast<size_t>(LFeuille->keysCount - p - 1));
  --LFeuille->keysCount;
  for (Node* n = LFeuille; n; n = n->pParent)
    --n->size;
  // With degree 2, minkeys is 1 and a leaf below the root can run empty. It then has no minimum to
  // name, and Rebalance settles the separator after borrowing or merging.
  if (p == 0 && LFeuille->pParent && LFeuille->keysCount > 0)
    UpdateSeparator(LFeuille, k[0]);
  Rebalance(LFeuille);
  ShrinkRoot();
}

// Refills an underfull node with one key from a sibling that has a surplus, left first, or merges
// it with a sibling at the minimum. A borrow ends the work, as the parent keeps its key count; a
// merge takes a key from the parent, so the loop goes on there. The root may stay below the
// minimum.
void BTreeSet::Rebalance(Node* ANode)
{
  const int32_t LMin = FParams.minkeys;
  Node* n = ANode;
  while (n != FRoot && n->keysCount < LMin) {
    Node* LParent = n->pParent;
    int32_t i = IndexOfChild(LParent, n);
    Node* LGauche = i > 0 ? LParent->children[i - 1] : nullptr;
    Node* LDroite = i < LParent->keysCount ? LParent->children[i + 1] : nullptr;
    // An emptied leaf takes a new minimum from its right: the separator naming it must follow.
    bool LFeuilleVide = n->isLeaf() && n->keysCount == 0;

    if (LGauche && LGauche->keysCount > LMin) {
      uint32_t* k = n->keys();
      std::memmove(k + 1, k, sizeof(uint32_t) * static_cast<size_t>(n->keysCount));
      if (n->isLeaf()) {
        k[0] = LGauche->keys()[LGauche->keysCount - 1];
        --LGauche->size;
        ++n->size;
        LParent->keys()[i - 1] = k[0];
      } else {
        std::memmove(n->children + 1, n->children, sizeof(Node*) * static_cast<size_t>(n->keysCount + 1));
        Node* LEnfant = LGauche->children[LGauche->keysCount];
        n->children[0] = LEnfant;
        LEnfant->pParent = n;
        // Keys rotate through the parent: its separator, the minimum of n's former first child,
        // comes down, and the left sibling's last key, the minimum of the moved child, goes up.
        k[0] = LParent->keys()[i - 1];
        LParent->keys()[i - 1] = LGauche->keys()[LGauche->keysCount - 1];
        LGauche->size -= LEnfant->size;
        n->size += LEnfant->size;
      }
      --LGauche->keysCount;
      ++n->keysCount;
      return;
    }
    if (LDroite && LDroite->keysCount > LMin) {
      uint32_t* k = n->keys();
      uint32_t* kd = LDroite->keys();
      if (n->isLeaf()) {
        k[n->keysCount] = kd[0];
        std::memmove(kd, kd + 1, sizeof(uint32_t) * static_cast<size_t>(LDroite->keysCount - 1));
        --LDroite->size;
        ++n->size;
        LParent->keys()[i] = kd[0];
      } else {
        k[n->keysCount] = LParent->keys()[i];
        Node* LEnfant = LDroite->children[0];
        n->children[n->keysCount + 1] = LEnfant;
        LEnfant->pParent = n;
        LParent->keys()[i] = kd[0];
        std::memmove(kd, kd + 1, sizeof(uint32_t) * static_cast<size_t>(LDroite->keysCount - 1));
        std::memmove(LDroite->children, LDroite->children + 1, sizeof(Node*) * static_cast<size_t>(LDroite->keysCount));
        LDroite->size -= LEnfant->size;
        n->size += LEnfant->size;
      }
      // The counts change only now because the moves above are sized by the old ones.
      --LDroite->keysCount;
      ++n->keysCount;
      if (LFeuilleVide)
        UpdateSeparator(n, k[0]);
      return;
    }
    if (LGauche && LGauche->keysCount == LMin)
      MergeChildren(LParent, i - 1);
    else if (LDroite && LDroite->keysCount == LMin) {
      MergeChildren(LParent, i);
      if (LFeuilleVide && n->keysCount > 0)
        UpdateSeparator(n, n->keys()[0]);
    } else
      return;
    n = LParent;
  }
}

// Folds child i + 1 into child i. One node is at minkeys and the other below it, so even with the
// separator the result has at most 2 * degree - 2 keys.
void BTreeSet::MergeChildren(Node* AParent, int32_t i)
{
  Node* p = AParent->children[i];
  Node* q = AParent->children[i + 1];
  uint32_t* kp = p->keys();
  if (p->isLeaf()) {
    std::memcpy(kp + p->keysCount, q->keys(), sizeof(uint32_t) * static_cast<size_t>(q->keysCount));
    p->keysCount += q->keysCount;
  } else {
    // The separator comes down as the key in front of q's first child, whose minimum it is. Leaves
    // just drop it, since it is a copy.
    kp[p->keysCount] = AParent->keys()[i];
    std::memcpy(kp + p->keysCount + 1, q->keys(), sizeof(uint32_t) * static_cast<size_t>(q->keysCount));
    for (int32_t j = 0; j <= q->keysCount; ++j) {
      Node* LEnfant = q->children[j];
      p->children[p->keysCount + 1 + j] = LEnfant;
      LEnfant->pParent = p;
    }
    p->keysCount += q->keysCount + 1;
  }
  p->size += q->size;
  p->pRight = q->pRight;
  if (q->pRight)
    q->pRight->pLeft = p;

  uint32_t* k = AParent->keys();
  int32_t n = AParent->keysCount;
  std::memmove(k + i, k + i + 1, sizeof(uint32_t) * static_cast<size_t>(n - i - 1));
  std::memmove(AParent->children + i + 1, AParent->children + i + 2, sizeof(Node*) * static_cast<size_t>(n - i - 1));
  --AParent->keysCount;
  q->keysCount = -1;
  ReleaseNode(q);
}

// Drops an inner root left with a single child, as when its only two children have merged. The new
// root's pParent is cleared because upward walks stop at null.
void BTreeSet::ShrinkRoot()
{
  while (!FRoot->isLeaf() && FRoot->keysCount == 0) {
    Node* LAncienne = FRoot;
    FRoot = LAncienne->children[0];
    FRoot->pParent = nullptr;
    ReleaseNode(LAncienne);
  }
}

bool BTreeSet::Add(uint32_t AVal)
{
  LeafNodeRef LRef = FindNodeRef(AVal);
  if (LRef.found)
    return false;
  Changement();
  // The rank is the one the value is about to have: adding 25 to 10 20 30 records opDel at rank 3.
  if (FJournal)
    FJournal->AjouterOp(opDel, LRef.GetOrder(Count()), AVal);
  InsertAt(LRef, AVal);
  return true;
}

void BTreeSet::InsertAtRef(const LeafNodeRef& ARef, uint32_t AVal)
{
  Changement();
  if (FJournal)
    FJournal->AjouterOp(opDel, ARef.GetOrder(Count()), AVal);
  InsertAt(ARef, AVal);
}

void BTreeSet::RemoveAtRef(const LeafNodeRef& ARef)
{
  Changement();
  // Value() is read before RemoveAt shifts the following keys over it.
  if (FJournal)
    FJournal->AjouterOp(opInsert, ARef.GetOrder(Count()), ARef.Value());
  RemoveAt(ARef);
}

bool BTreeSet::Remove(uint32_t AVal)
{
  LeafNodeRef LRef = FindNodeRef(AVal);
  if (!LRef.found)
    return false;
  Changement();
  if (FJournal)
    FJournal->AjouterOp(opInsert, LRef.GetOrder(Count()), AVal);
  RemoveAt(LRef);
  return true;
}

void BTreeSet::Clear()
{
  Changement();
  // When AddClearRestore returns false the old nodes must stay alive, since opRestore can make
  // that root current again.
  if (!FJournal || FJournal->AddClearRestore(FRoot, Count()))
    FreeTree(FRoot);
  FRoot = NewLeaf();
}

void BTreeSet::InitTrans()
{
  if (!FJournal) {
    // One journal serves all nested levels, and its callback hands saved trees back to this tree's
    // allocators.
    FJournal = std::make_unique<TJournalRollbackTree>(TypeOpRollback::TailleDonnees);
    FJournal->SetBackupMemFree([this](void* ARacine) { FreeTree(static_cast<Node*>(ARacine)); });
  }
  FJournal->InitNewTrans();
}

void BTreeSet::Commit() { CommitJournal(FJournal); }

void BTreeSet::Rollback()
{
  if (!FJournal)
    return;
  Changement();
  // Uses the private methods because Add and Remove search by value and could record new
  // operations during the undo.
  RollbackJournal(FJournal, [this](TypeOpRollback* AOp) {
    switch (AOp->Genre) {
      case opInsert: InsertAt(FindNThRef(AOp->Position()), AOp->Valeur<uint32_t>()); break;
      case opDel: RemoveAt(FindNThRef(AOp->Position())); break;
      case opRestore:
        FreeTree(FRoot);
        FRoot = static_cast<Node*>(AOp->DonneesSauvees());
        break;
      default: break;
    }
  });
}
