/*
 * Turns durations in days into whole counts, and moves them between a minute scale and a
 * hundredth-of-an-hour scale. Counts take a tolerant floor, then a cast bounded to the integer
 * type. The two scale conversions mirror each other: each cuts the value into 3-minute blocks and
 * applies the slope of the segment it falls in.
 */
#include "CommunProduits/Fondation/Duree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double Tolerance = 1e-12;
// The run-time library's comparison of doubles with its default tolerance (1e-12, relative
// to the smaller magnitude beyond 1).
bool Avant(double A, double B)
{
  const double LTolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
  return A < B && std::fabs(A - B) > LTolerance;
}

// Doubles beyond the 64-bit range saturate rather than overflow.
int64_t EnEntier64(double AValeur)
{
  if (std::isnan(AValeur))
    return 0;
  // 2^63 is the first double above the int64_t range; casting it or anything larger would be
  // undefined behaviour.
  if (AValeur >= 9.2233720368547758e18)
    return std::numeric_limits<int64_t>::max();
  if (AValeur <= -9.2233720368547758e18)
    return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(AValeur);
}
}  // namespace

int64_t DureeEnUnites(TypeDuree ADuree, int32_t AUnitesParJour)
{
  // Halves go up for negatives too: 2.5 units give 3, -2.5 give -2.
  return EnEntier64(std::floor(ADuree * AUnitesParJour + 0.5 + Tolerance));
}

TypeDuree UnitesEnDuree(int64_t ACompte, int32_t AUnitesParJour) { return static_cast<double>(ACompte) / AUnitesParJour; }

int32_t DiviserDuree(TypeDuree ADuree, TypeDuree ADiviseur)
{
  if (ADiviseur == 0)
    return 2147483647;
  const double LQuotient = std::floor(ADuree / ADiviseur + Tolerance);
  if (std::isnan(LQuotient) || LQuotient >= 2147483647.0)
    return 2147483647;
  if (LQuotient <= -2147483648.0)
    return -2147483647 - 1;
  return static_cast<int32_t>(LQuotient);
}

TypeDuree ConvertirMinutesEnCentiemes(TypeDuree ADuree)
{
  // Infinities leave here too; further on, q - 12 * k would subtract infinity from infinity and
  // give NaN.
  if (std::isnan(ADuree) || std::fabs(ADuree) > 2147483647.0 / 5760)
    return ADuree;
  // q counts quarter minutes, 12 to a block. One minute gives q = 4, k = 0, c = 4, hence e = 8
  // quarter hundredths, which is 2 hundredths.
  const double q = ADuree * 5760;
  const double k = std::floor(q / 12);
  const double c = q - 12 * k;
  double e;
  if (Avant(c, 3))
    e = c;
  else if (Avant(c, 4))
    e = 5 * c - 12;
  else if (Avant(c, 8))
    e = c + 4;
  else if (Avant(c, 9))
    e = 5 * c - 28;
  else
    e = c + 8;
  return (e + 20 * k) / 9600;
}

TypeDuree ConvertirCentiemesEnMinutes(TypeDuree ADuree)
{
  if (std::isnan(ADuree) || std::fabs(ADuree) > 2147483647.0 / 9600)
    return ADuree;
  // q now counts quarter hundredths, 20 to a block: 2 hundredths give c = 8, hence e = 4, which is
  // one minute.
  const double q = ADuree * 9600;
  const double k = std::floor(q / 20);
  const double c = q - 20 * k;
  double e;
  if (Avant(c, 3))
    e = c;
  else if (Avant(c, 8))
    e = (c + 12) / 5;
  else if (Avant(c, 12))
    e = c - 4;
  else if (Avant(c, 17))
    e = (c + 28) / 5;
  else
    e = c - 8;
  return (e + 12 * k) / 5760;
}

int64_t DureeEnCentiemesHeure(TypeDuree ADuree) { return DureeEnUnites(ConvertirMinutesEnCentiemes(ADuree), 2400); }

bool EstDureeNegative(TypeDuree ADuree) { return ADuree < -1.1574074074074076e-12; }

bool EstDureeNaN(TypeDuree ADuree) { return std::isnan(ADuree); }

bool EstDureeInfinie(TypeDuree ADuree) { return std::isinf(ADuree); }

bool EstDureeMoinsInfini(TypeDuree ADuree) { return std::isinf(ADuree) && ADuree < 0; }

bool EstDureePlusInfini(TypeDuree ADuree) { return std::isinf(ADuree) && ADuree > 0; }
