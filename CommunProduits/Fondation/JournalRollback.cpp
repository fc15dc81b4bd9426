/*
 * Keeps one list of undo records shared by a stack of nested transactions, each of which remembers
 * where the list stood when it began. InitNewTrans has to come first, since commit, rollback and
 * the backup calls use the current transaction without testing it. New records go in at FTete, so
 * walking from there to PrevOp gives the innermost transaction's records, newest first. The saved
 * count in a backup record, -1 once released, tells whether the journal still owns the saved data.
 */
#include "CommunProduits/Fondation/JournalRollback.h"

#include <cstdlib>

bool TypeOpRollback::ReleaseBackup(const TLibererBackup& AMemFree)
{
  if (Genre != opRestore || NombreSauve() < 0)
    return false;
  void* LDonnees = DonneesSauvees();
  // The mark and the null go in before the data are freed, so a second call on the same record
  // returns false and frees nothing.
  SetPosition(-1);
  SetValeur<void*>(nullptr);
  if (AMemFree)
    AMemFree(LDonnees);
  else
    std::free(LDonnees);
  return true;
}

TJournalRollback::TJournalRollback(int32_t ATailleMaxAuxData) : TAllocateurParBloc(ATailleMaxAuxData + TypeOpRollback::TailleEntete, 3) {}

TJournalRollback::~TJournalRollback()
{
  while (FTransactionCourante)
    LibererTransaction();
}

void TJournalRollback::InitNewTrans()
{
  TTransaction* LTrans = Creer<TTransaction>();
  LTrans->Next = FTransactionCourante;
  LTrans->PrevOp = FTete;
  FTransactionCourante = LTrans;
  ++FNbTrans;
}

TypeOpRollback* TJournalRollback::NouvelOp(TypeGenreRollback AGenre)
{
  auto* LOp = static_cast<TypeOpRollback*>(AllouerElement());
  std::memset(static_cast<void*>(LOp), 0, static_cast<size_t>(TailleBloc()));
  LOp->Genre = AGenre;
  LOp->Next = FTete;
  FTete = LOp;
  return LOp;
}

void TJournalRollback::DefinirBackup(TypeOpRollback* AOp)
{
  FTransactionCourante->FullBackup = AOp;
  ++FNbBackups;
}

void TJournalRollback::LibererJusquAuBackup()
{
  TypeOpRollback* LBackup = FTransactionCourante ? FTransactionCourante->FullBackup : nullptr;
  if (!LBackup)
    return;
  // The loop stops on the backup record, which stays at the head and is the first one that Annuler
  // replays.
  while (FTete && FTete != LBackup) {
    TypeOpRollback* LOp = FTete;
    FTete = LOp->Next;
    ReleaseOp(LOp);
  }
}

void TJournalRollback::LibererTransaction()
{
  TTransaction* LTrans = FTransactionCourante;
  if (!LTrans)
    return;
  if (LTrans->FullBackup && LTrans->FullBackup->ReleaseBackup(FBackupMemFree))
    --FNbBackups;
  FTransactionCourante = LTrans->Next;
  LTrans->Free();
  --FNbTrans;
}

void TJournalRollback::CommitInterne()
{
  TTransaction* LTrans = FTransactionCourante;
  if (LTrans->FullBackup) {
    TTransaction* LEnglobante = LTrans->Next;
    // An older backup in the enclosing transaction already restores an earlier state, so this one
    // is freed and its record stays in the list with count -1. Otherwise ownership moves outwards
    // and FNbBackups is unchanged.
    if (LEnglobante->FullBackup) {
      if (LTrans->FullBackup->ReleaseBackup(FBackupMemFree))
        --FNbBackups;
    } else
      LEnglobante->FullBackup = LTrans->FullBackup;
    // Without this, LibererTransaction would free data that the enclosing transaction now holds.
    LTrans->FullBackup = nullptr;
  }
  // The records of this transaction now belong to the enclosing one.
  LibererTransaction();
}

bool TJournalRollback::Annuler(const std::function<void(TypeOpRollback* AOp)>& ARejouer)
{
  LibererJusquAuBackup();
  TTransaction* LTrans = FTransactionCourante;
  while (FTete && FTete != LTrans->PrevOp) {
    TypeOpRollback* LOp = FTete;
    FTete = LOp->Next;
    if (LOp->Genre == opRestore) {
      // Cleared before the record goes back to the allocator, because LibererTransaction below
      // would otherwise read it.
      LTrans->FullBackup = nullptr;
      if (LOp->NombreSauve() < 0) {
        ReleaseOp(LOp);  // released already: nothing to restore
        continue;
      }
      ARejouer(LOp);
      // The structure took the saved data back.
      LOp->SetPosition(-1);
      LOp->SetValeur<void*>(nullptr);
      --FNbBackups;
    } else
      ARejouer(LOp);
    ReleaseOp(LOp);
  }
  // The outermost transaction stays on the stack here; the journal's destructor pops it.
  if (FNbTrans == 1)
    return true;
  FTete = LTrans->PrevOp;
  LibererTransaction();
  return false;
}

void TJournalRollbackCollection::AddRestore(int32_t& ACount, int32_t& ACapacity, void*& AData, int32_t AItemSize)
{
  if (!FTransactionCourante->FullBackup) {
    void* LSauve;
    if (AItemSize != 0) {
      size_t LTaille = static_cast<size_t>(ACount) * static_cast<size_t>(AItemSize);
      // Three items of 8 bytes take 24 bytes; an empty collection takes 1, so that a null result
      // can only mean failure.
      LSauve = std::malloc(LTaille ? LTaille : 1);
      if (!LSauve)
        throw std::bad_alloc();
      if (LTaille)
        std::memcpy(LSauve, AData, LTaille);
    } else
      LSauve = AData;
    TypeOpRollback* LOp = NouvelOp(opRestore);
    LOp->SetPosition(ACount);
    LOp->SetValeur(LSauve);
    DefinirBackup(LOp);
  } else if (AItemSize == 0)
    std::free(AData);  // the backup already holds what a rollback restores
  // With size 0 the buffer was handed over or freed, so the collection has to forget it.
  if (AItemSize == 0) {
    ACount = 0;
    ACapacity = 0;
    AData = nullptr;
  }
}

bool TJournalRollbackTree::AddClearRestore(void* ARoot, int32_t ACount)
{
  if (FTransactionCourante->FullBackup)
    return true;
  TypeOpRollback* LOp = NouvelOp(opRestore);
  LOp->SetPosition(ACount);
  LOp->SetValeur(ARoot);
  DefinirBackup(LOp);
  return false;
}
