#pragma once
// Sizes of set types from their descriptors, as the formatters and parameter serialisers lay
// sets out: the bytes from the byte of the element type's minimum to that of its maximum.

#include <cstddef>

#include "Plateforme/Rtti/Rtti.h"

// The element type of a set (an ordinal type whose bounds lie in 0..255).
const TTypeInfo* TypeElementEnsemble(const TTypeInfo* AInfoEnsemble);
// The bounds of the set's element type.
void BornesEnsemble(const TTypeInfo* AInfoEnsemble, int& AMin, int& AMax);
// Bytes of a value of the set type; rounded up as ArrondirTailleEnsemble when asked.
int TailleTypeEnsemble(const TTypeInfo* AInfoEnsemble, bool AArrondir);
// 1, 2, 4, 4, 8, 8, 8 for 1 to 7 bytes; unchanged from 8.
int ArrondirTailleEnsemble(int ATaille);

// The set's bytes from the byte of its minimum; bit b of byte i is the value Base + 8 i + b.
struct TDispositionEnsemble
{
  int Min, Max, Base, Octets;
  explicit TDispositionEnsemble(const TTypeInfo* AInfo);
  bool Contient(const void* AValeur, int v) const;
  // Bits set below the minimum or above the maximum.
  bool HorsBornes(const void* AValeur) const;
  void NettoyerHorsBornes(void* AValeur) const;
  void Inclure(void* AValeur, int v) const;
  // The storage of the set type: its descriptor's size, which the rounded size never exceeds
  // in memory.
  size_t Stockage(const TTypeInfo* AInfo) const;
};
