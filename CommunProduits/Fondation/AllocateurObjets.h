#pragma once
// Fixed-size element allocators: elements are carved out of memory blocks that grow by half
// plus one, and released elements are handed out again, last released first. One allocation
// per block instead of one per element, for undo records, tree nodes and the articles of the
// in-memory tables.
//
//   TAllocateurParBloc LRecords(sizeof(TRecord), 16);
//   void* p = LRecords.AllouerElement();
//   LRecords.LibererElement(p);
//
//   TAllocateurRawObjects<TArticle> LArticles(64);
//   TArticle* a = LArticles.AllouerObjet(LCle);   // built in place
//   LArticles.DetruireObjet(a);

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "Plateforme/Systeme/Objet.h"

class TAllocateurParBloc : public TObject
{
  VN_CLASSE(TAllocateurParBloc, TObject)
public:
  // The head of each block, in front of its elements.
  struct TEnteteBloc
  {
    void* PremierElement;
    int64_t NombreElements;
    TEnteteBloc* BlocPrecedent;
  };
  static_assert(sizeof(TEnteteBloc) == 24);

  // ATailleElement is rounded up to 8 bytes (and to at least 8, the room of the release link).
  TAllocateurParBloc(int32_t ATailleElement, int32_t ANombrePremierBloc);
  TAllocateurParBloc(const TAllocateurParBloc&) = delete;
  TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;
  ~TAllocateurParBloc() override;

  void* AllouerElement();
  void LibererElement(void* AElement);
  // Frees every block; the next block is again of the first block's count.
  virtual void Clear();

  int32_t TailleBloc() const { return FTailleBloc; }
  int32_t NombreElementsAlloues() const { return FNbElemsAlloues; }
  int32_t NombreElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }

protected:
  // An owner slot at this offset of every element holds the allocator's address while the
  // element is handed out (0: no slot).
  void DefinirSlotProprietaire(int32_t AOffset) { FOffsetOwner = AOffset; }
  int32_t OffsetOwner() const { return FOffsetOwner; }
  bool EstVivant(const void* AElement) const;
  template <class F>
  void PourChaqueElementDistribue(F AFonction);

  int32_t FTailleBloc;

private:
  void*& SlotProprietaire(void* AElement) const { return *reinterpret_cast<void**>(static_cast<char*>(AElement) + FOffsetOwner); }

  int32_t FNbElementsProchaineAlloc;
  int32_t FNbElemsAvantNouvelleAlloc = 0;
  TEnteteBloc* FDernierBloc = nullptr;
  char* FAddrElementLibre = nullptr;
  void* FAddrRecyclage = nullptr;
  int32_t FNbElemsAlloues = 0;
  int32_t FOffsetOwner = 0;
};

template <class F>
void TAllocateurParBloc::PourChaqueElementDistribue(F AFonction)
{
  for (TEnteteBloc* b = FDernierBloc; b; b = b->BlocPrecedent) {
    char* LPremier = static_cast<char*>(b->PremierElement);
    // The current block is handed out only up to its next free element.
    int64_t n = b == FDernierBloc ? b->NombreElements - FNbElemsAvantNouvelleAlloc : b->NombreElements;
    for (int64_t i = 0; i < n; ++i)
      AFonction(static_cast<void*>(LPremier + i * FTailleBloc));
  }
}

// Nodes handed out zero-filled, as the tree nodes expect them.
class TAllocNodes : public TAllocateurParBloc
{
  VN_CLASSE(TAllocNodes, TAllocateurParBloc)
public:
  using TAllocateurParBloc::TAllocateurParBloc;
  void* ZeroAlloc()
  {
    void* p = AllouerElement();
    std::memset(p, 0, static_cast<size_t>(FTailleBloc));
    return p;
  }
};

// Objects of class T built in elements of a block allocator. An object that needs destruction
// gets an owner slot behind it, so that Clear can find and destroy the live ones.
template <class T>
class TAllocateurRawObjects : public TAllocateurParBloc
{
public:
  static constexpr bool DestructeurNecessaire = !std::is_trivially_destructible_v<T>;

  explicit TAllocateurRawObjects(int32_t ATailleBlocInitial) : TAllocateurParBloc(TailleElement(), ATailleBlocInitial)
  {
    static_assert(alignof(T) <= 8, "elements are 8-byte aligned");
    if constexpr (DestructeurNecessaire)
      DefinirSlotProprietaire(static_cast<int32_t>(TailleArrondie()));
  }
  ~TAllocateurRawObjects() override { TAllocateurRawObjects::Clear(); }

  template <class... A>
  T* AllouerObjet(A&&... AArguments)
  {
    void* p = AllouerElement();
    try {
      return ::new (p) T(std::forward<A>(AArguments)...);
    } catch (...) {
      LibererElement(p);
      throw;
    }
  }

  void DetruireObjet(T* AObjet)
  {
    if (!AObjet)
      return;
    AObjet->~T();
    LibererElement(AObjet);
  }

  void DetruireTousLesObjets()
  {
    PourChaqueElementDistribue([this](void* p) {
      if (EstVivant(p))
        DetruireObjet(static_cast<T*>(p));
    });
  }

  void Clear() override
  {
    if (DestructeurNecessaire && NombreElementsAlloues() > 0)
      DetruireTousLesObjets();
    TAllocateurParBloc::Clear();
  }

private:
  static constexpr size_t TailleArrondie() { return (sizeof(T) + 7) & ~size_t(7); }
  static constexpr int32_t TailleElement() { return static_cast<int32_t>(TailleArrondie() + (DestructeurNecessaire ? 8 : 0)); }
};
