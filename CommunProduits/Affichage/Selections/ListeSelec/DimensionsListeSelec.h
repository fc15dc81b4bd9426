#pragma once
// The bounds a selection list sizes itself within: the least and most height of the frame, and
// the fewest and most lines it wants to show. The list derives from it and computes the wanted
// size from them.
//
// Main thread only.

#include <cstdint>

class TDimensionsListeSelec
{
public:
  void SetHauteurMin(int32_t A) { FHauteurMin = A; }
  int32_t GetHauteurMin() const { return FHauteurMin; }
  void SetHauteurMax(int32_t A) { FHauteurMax = A; }
  int32_t GetHauteurMax() const { return FHauteurMax; }
  void SetNombreLignesMax(int32_t A) { FNombreLignesMax = A; }
  int32_t GetNombreLignesMax() const { return FNombreLignesMax; }
  int32_t GetNombreLignesMin() const { return FNombreLignesMin; }
  int32_t GetNombreLignesTitre() const { return FNombreLignesTitre; }

protected:
  explicit TDimensionsListeSelec(int32_t ANombreLignesMax) : FNombreLignesMax(ANombreLignesMax) {}
  ~TDimensionsListeSelec() = default;

  int32_t FHauteurMin = 0;
  int32_t FHauteurMax = INT32_MAX;
  int32_t FNombreLignesMax;
  int32_t FNombreLignesMin = 2;
  int32_t FNombreLignesTitre = 0;
};
