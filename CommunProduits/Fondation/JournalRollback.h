#pragma once
// The undo journal of nested transactions: a stack of transactions over one list of undo
// records taken from the journal's own block allocator, and at most one full backup per
// transaction (a saved copy of the whole structure, after which single changes need not be
// recorded). A structure records the inverse of each change it makes; a rollback replays the
// records of the innermost transaction, most recent first; a commit hands them to the
// enclosing transaction.
//
// A structure has no journal outside transactions: InitTrans creates it and opens level 1,
// closing level 1 frees it. Every InitTrans is paired with one Commit or Rollback.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "CommunProduits/Fondation/AllocateurObjets.h"

// What undoes a change.
enum TypeGenreRollback : uint8_t {
  opInsert = 0,  // insert a value at a position
  opDel = 1,  // delete the element at a position
  opMove = 2,  // move the element at one position to another
  opRestore = 3,  // restore the whole structure from a saved copy
  opSet = 4,  // store a value at a position
};

// Frees the saved data of a full backup.
using TLibererBackup = std::function<void(void* ADonnees)>;

// One undo record. Its data start 16 bytes from its start: a position (or a saved count) in the
// first 4 bytes, a value (or the saved data) in the 8 bytes from offset 8.
struct TypeOpRollback
{
  TypeGenreRollback Genre;
  TypeOpRollback* Next;  // the record made before this one

  static constexpr int32_t TailleEntete = 16;
  static constexpr int32_t TailleDonnees = 16;

  void* PData() { return reinterpret_cast<char*>(this) + TailleEntete; }

  int32_t Position()
  {
    int32_t p;
    std::memcpy(&p, PData(), 4);
    return p;
  }
  void SetPosition(int32_t APosition) { std::memcpy(PData(), &APosition, 4); }
  template <class V>
  V Valeur()
  {
    static_assert(sizeof(V) <= 8 && std::is_trivially_copyable_v<V>);
    V v;
    std::memcpy(&v, static_cast<char*>(PData()) + 8, sizeof(V));
    return v;
  }
  template <class V>
  void SetValeur(const V& AValeur)
  {
    static_assert(sizeof(V) <= 8 && std::is_trivially_copyable_v<V>);
    std::memcpy(static_cast<char*>(PData()) + 8, &AValeur, sizeof(V));
  }

  // For opRestore: the saved count (-1 once released) and the saved data.
  int32_t NombreSauve() { return Position(); }
  void* DonneesSauvees() { return Valeur<void*>(); }

  // Frees the saved data of an opRestore that still holds some; false otherwise.
  bool ReleaseBackup(const TLibererBackup& AMemFree);
};
static_assert(sizeof(TypeOpRollback) == TypeOpRollback::TailleEntete);

class TTransaction : public TObject
{
  VN_CLASSE(TTransaction, TObject)
public:
  TTransaction* Next = nullptr;  // the enclosing transaction
  TypeOpRollback* PrevOp = nullptr;  // the list head when the transaction began
  TypeOpRollback* FullBackup = nullptr;  // this transaction's opRestore, if any
};

class TJournalRollback : public TAllocateurParBloc
{
  VN_CLASSE(TJournalRollback, TAllocateurParBloc)
public:
  explicit TJournalRollback(int32_t ATailleMaxAuxData = TypeOpRollback::TailleDonnees);
  // Pops every transaction (releasing their backups), then the records' memory.
  ~TJournalRollback() override;

  void InitNewTrans();
  // Records the undo of a change; nothing once the transaction has a full backup.
  template <class V>
  void AjouterOp(TypeGenreRollback AGenre, int32_t APosition, const V& AValeur)
  {
    if (FTransactionCourante && FTransactionCourante->FullBackup)
      return;
    TypeOpRollback* LOp = NouvelOp(AGenre);
    LOp->SetPosition(APosition);
    LOp->SetValeur(AValeur);
  }
  // Drops the records made after the current transaction's full backup: it covers them.
  void LibererJusquAuBackup();
  // Pops the current transaction.
  void LibererTransaction();
  void ReleaseOp(TypeOpRollback* AOp) { LibererElement(AOp); }

  // Closes the innermost transaction keeping its changes, when it is not the outermost (the
  // owner frees the journal then).
  void CommitInterne();
  // Undoes the innermost transaction: every record after its start, most recent first, goes to
  // ARejouer (an opRestore after its bookkeeping here). True when that was the outermost level,
  // whose journal the owner frees.
  bool Annuler(const std::function<void(TypeOpRollback* AOp)>& ARejouer);

  int32_t NombreTransactions() const { return FNbTrans; }
  int32_t NombreBackups() const { return FNbBackups; }
  TTransaction* TransactionCourante() const { return FTransactionCourante; }
  TypeOpRollback* Tete() const { return FTete; }
  void SetBackupMemFree(TLibererBackup ALiberer) { FBackupMemFree = std::move(ALiberer); }

protected:
  TypeOpRollback* NouvelOp(TypeGenreRollback AGenre);
  // The current transaction's backup becomes AOp.
  void DefinirBackup(TypeOpRollback* AOp);

  TTransaction* FTransactionCourante = nullptr;
  int32_t FNbTrans = 0;
  int32_t FNbBackups = 0;
  TLibererBackup FBackupMemFree;
  TypeOpRollback* FTete = nullptr;
};

class TJournalRollbackCollection : public TJournalRollback
{
  VN_CLASSE(TJournalRollbackCollection, TJournalRollback)
public:
  using TJournalRollback::TJournalRollback;
  // The full backup of a flat array: a copy of its ACount × AItemSize bytes, or with AItemSize 0
  // the buffer itself, the collection being left empty.
  void AddRestore(int32_t& ACount, int32_t& ACapacity, void*& AData, int32_t AItemSize);
};

class TJournalRollbackTree : public TJournalRollback
{
  VN_CLASSE(TJournalRollbackTree, TJournalRollback)
public:
  using TJournalRollback::TJournalRollback;
  // True when the transaction already has a full backup (the caller frees its tree); otherwise
  // the tree is kept as the backup and the caller starts an empty one.
  bool AddClearRestore(void* ARoot, int32_t ACount);
};

// Commit of a structure that owns its journal: the outermost level frees it. Nothing without an
// open transaction.
template <class J>
void CommitJournal(std::unique_ptr<J>& AJournal)
{
  if (!AJournal)
    return;
  if (AJournal->NombreTransactions() == 1)
    AJournal.reset();
  else
    AJournal->CommitInterne();
}

// Rollback of a structure that owns its journal. The journal is detached while ARejouer applies
// the records, so that the replayed changes are not recorded again; the outermost level frees it.
template <class J, class F>
void RollbackJournal(std::unique_ptr<J>& AJournal, F ARejouer)
{
  if (!AJournal)
    return;
  std::unique_ptr<J> LJournal = std::move(AJournal);
  if (!LJournal->Annuler(ARejouer))
    AJournal = std::move(LJournal);
}
