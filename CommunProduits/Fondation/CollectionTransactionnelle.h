#pragma once
// Array collections whose changes can be undone back to the start of the innermost open
// transaction: each change records its inverse in the rollback journal, and a rollback replays
// those records. Emptying the collection inside a transaction keeps its whole buffer as the
// transaction's backup, so that it costs one record whatever follows.
//
//   TEnsemble_Transactionnel LIds;
//   LIds.InitTrans();
//   LIds.Inclure(5);
//   LIds.Rollback();       // LIds is empty again

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "CommunProduits/Fondation/JournalRollback.h"

template <class T>
class TCollection_Transactionnelle
{
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 8, "values held in undo records");

public:
  TCollection_Transactionnelle() = default;
  TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
  TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;
  virtual ~TCollection_Transactionnelle() { std::free(FDonnees); }

  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return FCapacite; }
  // No check: APosition lies in 0 .. Count() - 1.
  T Element(int32_t APosition) const { return FDonnees[APosition]; }
  std::vector<T> EnVecteur() const { return std::vector<T>(FDonnees, FDonnees + FCount); }
  const TJournalRollbackCollection* Journal() const { return FJournal.get(); }
  bool EnTransaction() const { return FJournal != nullptr; }

  void Inserer(int32_t APosition, T AValeur)
  {
    if (!FDonnees) {
      FDonnees = Allouer(nullptr, 20);
      FCapacite = 20;
      FDonnees[0] = AValeur;
      FCount = 1;
    } else {
      if (FCount == FCapacite) {
        int32_t LCapacite = FCapacite + FCapacite / 2 + 1;
        FDonnees = Allouer(FDonnees, LCapacite);
        FCapacite = LCapacite;
      }
      std::memmove(FDonnees + APosition + 1, FDonnees + APosition, sizeof(T) * static_cast<size_t>(FCount - APosition));
      FDonnees[APosition] = AValeur;
      ++FCount;
    }
    if (FJournal)
      FJournal->AjouterOp(opDel, APosition, AValeur);
  }

  T Supprimer(int32_t APosition)
  {
    T LValeur = FDonnees[APosition];
    std::memmove(FDonnees + APosition, FDonnees + APosition + 1, sizeof(T) * static_cast<size_t>(FCount - APosition - 1));
    --FCount;
    FDonnees[FCount] = T{};
    if (FJournal)
      FJournal->AjouterOp(opInsert, APosition, LValeur);
    return LValeur;
  }

  // Stores a value at an existing position (no check: 0 .. Count() - 1).
  void Affecter(int32_t APosition, T AValeur)
  {
    if (FJournal)
      FJournal->AjouterOp(opSet, APosition, FDonnees[APosition]);
    FDonnees[APosition] = AValeur;
  }

  void Deplacer(int32_t ADe, int32_t AVers)
  {
    if (ADe == AVers)
      return;
    T LValeur = FDonnees[ADe];
    if (ADe < AVers)
      std::memmove(FDonnees + ADe, FDonnees + ADe + 1, sizeof(T) * static_cast<size_t>(AVers - ADe));
    else
      std::memmove(FDonnees + AVers + 1, FDonnees + AVers, sizeof(T) * static_cast<size_t>(ADe - AVers));
    FDonnees[AVers] = LValeur;
    if (FJournal)
      FJournal->AjouterOp(opMove, AVers, ADe);
  }

  void Vider()
  {
    if (FJournal) {
      void* LDonnees = FDonnees;
      FJournal->AddRestore(FCount, FCapacite, LDonnees, 0);
      FDonnees = static_cast<T*>(LDonnees);
    } else
      FCount = 0;
  }

  void InitTrans()
  {
    if (!FJournal)
      FJournal = std::make_unique<TJournalRollbackCollection>(TypeOpRollback::TailleDonnees);
    FJournal->InitNewTrans();
  }

  // Without an open transaction, Commit and Rollback do nothing.
  void Commit() { CommitJournal(FJournal); }
  void Rollback()
  {
    RollbackJournal(FJournal, [this](TypeOpRollback* AOp) { Rejouer(AOp->Genre, AOp); });
  }

protected:
  // Applies one undo record.
  virtual void Rejouer(TypeGenreRollback AGenre, TypeOpRollback* AOp)
  {
    switch (AGenre) {
      case opInsert: Inserer(AOp->Position(), AOp->template Valeur<T>()); break;
      case opDel: Supprimer(AOp->Position()); break;
      case opMove: Deplacer(AOp->Position(), AOp->template Valeur<int32_t>()); break;
      case opSet: FDonnees[AOp->Position()] = AOp->template Valeur<T>(); break;
      case opRestore:
        std::free(FDonnees);
        FCount = AOp->NombreSauve();
        FCapacite = FCount;
        FDonnees = static_cast<T*>(AOp->DonneesSauvees());
        break;
    }
  }
  [[nodiscard]] virtual bool RetirerValeur(T AValeur) = 0;

  T* Donnees() const { return FDonnees; }

private:
  static T* Allouer(T* AAncien, int32_t ACapacite)
  {
    void* p = std::realloc(AAncien, sizeof(T) * static_cast<size_t>(ACapacite));
    if (!p)
      throw std::bad_alloc();
    return static_cast<T*>(p);
  }

  int32_t FCount = 0;
  int32_t FCapacite = 0;
  T* FDonnees = nullptr;
  std::unique_ptr<TJournalRollbackCollection> FJournal;
};

// A sorted set of 32-bit unsigned values with transactions.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle<uint32_t>
{
public:
  // True and the value's position, or false and its insertion point.
  bool Rechercher(uint32_t AValeur, int32_t& APosition) const;
  bool Contient(uint32_t AValeur) const
  {
    int32_t p;
    return Rechercher(AValeur, p);
  }
  bool Inclure(uint32_t AValeur);
  bool Exclure(uint32_t AValeur);

protected:
  [[nodiscard]] bool RetirerValeur(uint32_t AValeur) override { return Exclure(AValeur); }
};

extern template class TCollection_Transactionnelle<uint32_t>;
