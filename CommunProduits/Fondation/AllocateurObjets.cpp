/*
 * Hands out fixed-size elements cut from malloc blocks and keeps released ones on a free list
 * threaded through their own memory. AllouerElement serves released elements first, then the rest
 * of the newest block, and allocates a block only when both are used up. Clear frees memory
 * without running destructors, so a derived class must destroy its objects first.
 */
#include "CommunProduits/Fondation/AllocateurObjets.h"

#include <cstdlib>

TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleElement, int32_t ANombrePremierBloc)
    : FTailleBloc(ATailleElement < 8 ? 8 : (ATailleElement + 7) & ~7),
      FNbElementsProchaineAlloc(ANombrePremierBloc < 1 ? 1 : ANombrePremierBloc)
{}

TAllocateurParBloc::~TAllocateurParBloc() { TAllocateurParBloc::Clear(); }

void* TAllocateurParBloc::AllouerElement()
{
  void* LElement;
  if (FAddrRecyclage) {
    LElement = FAddrRecyclage;
    // The start of a released element holds the address of the one released before it.
    FAddrRecyclage = *static_cast<void**>(LElement);
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) {
      int64_t n = FNbElementsProchaineAlloc;
      auto* LBloc = static_cast<TEnteteBloc*>(std::malloc(sizeof(TEnteteBloc) + static_cast<size_t>(n * FTailleBloc)));
      // No field has changed yet, so a failed allocation leaves the allocator as it was.
      if (!LBloc)
        throw std::bad_alloc();
      LBloc->PremierElement = reinterpret_cast<char*>(LBloc) + sizeof(TEnteteBloc);
      LBloc->NombreElements = n;
      LBloc->BlocPrecedent = FDernierBloc;
      FDernierBloc = LBloc;
      FAddrElementLibre = static_cast<char*>(LBloc->PremierElement);
      FNbElemsAvantNouvelleAlloc = static_cast<int32_t>(n);
      // A first count of 16 is followed by 25, then 38.
      FNbElementsProchaineAlloc = static_cast<int32_t>(n + n / 2 + 1);
    }
    LElement = FAddrElementLibre;
    FAddrElementLibre += FTailleBloc;
    --FNbElemsAvantNouvelleAlloc;
  }
  ++FNbElemsAlloues;
  if (FOffsetOwner)
    SlotProprietaire(LElement) = this;
  return LElement;
}

void TAllocateurParBloc::LibererElement(void* AElement)
{
  if (!AElement)
    return;
  if (FOffsetOwner)
    SlotProprietaire(AElement) = nullptr;
  *static_cast<void**>(AElement) = FAddrRecyclage;
  FAddrRecyclage = AElement;
  --FNbElemsAlloues;
}

bool TAllocateurParBloc::EstVivant(const void* AElement) const
{
  return FOffsetOwner && SlotProprietaire(const_cast<void*>(AElement)) == this;
}

void TAllocateurParBloc::Clear()
{
  while (FDernierBloc) {
    TEnteteBloc* LBloc = FDernierBloc;
    FDernierBloc = LBloc->BlocPrecedent;
    // Blocks are walked from newest to oldest, so the value left at the end is the first block's
    // count.
    FNbElementsProchaineAlloc = static_cast<int32_t>(LBloc->NombreElements);
    std::free(LBloc);
  }
  FNbElemsAvantNouvelleAlloc = 0;
  FAddrElementLibre = nullptr;
  FAddrRecyclage = nullptr;
  FNbElemsAlloues = 0;
}
