#pragma once
// The run-time library's comparison of doubles at its default tolerance: numbers that differ by
// no more than 1e-12 of the smaller magnitude (and at least 1e-12) are equal.

#include <algorithm>
#include <cmath>
#include <cstdint>

inline int32_t ComparerDoublesTolerant(double A, double B)
{
  const double LTolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
  if (std::fabs(A - B) <= LTolerance)
    return 0;
  return A < B ? -1 : 1;
}
