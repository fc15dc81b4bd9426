#pragma once
// The rounding of the platform's language, which every length computation of the drawing code
// uses: results must match pixel for pixel what the system computes.
//   Round(2.5) == 2, Round(3.5) == 4, Round(-2.5) == -2  (halves go to the even neighbour)
//   Trunc(-16.9) == -16                                  (toward zero)
//   MulDiv(13, 120, 96) == 16                            (product in 64 bits, halves away from zero)

#include <cmath>
#include <cstdint>

inline int64_t Round64(double AValeur)
{
  return static_cast<int64_t>(std::nearbyint(AValeur));  // default FE_TONEAREST: ties to even
}
inline int Round(double AValeur) { return static_cast<int>(Round64(AValeur)); }
inline int Trunc(double AValeur) { return static_cast<int>(std::trunc(AValeur)); }

// The Windows MulDiv: (a × b) / c with the exact product, rounded half away from zero; -1 when
// c is 0, as Windows answers.
inline int MulDiv(int A, int B, int C)
{
  if (C == 0)
    return -1;
  int64_t LProduit = static_cast<int64_t>(A) * B;
  bool LNegatif = (LProduit < 0) != (C < 0);
  int64_t LNum = LProduit < 0 ? -LProduit : LProduit;
  int64_t LDen = C < 0 ? -static_cast<int64_t>(C) : C;
  int64_t LRes = (LNum + LDen / 2) / LDen;
  return static_cast<int>(LNegatif ? -LRes : LRes);
}
