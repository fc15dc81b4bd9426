/*
 * Compares intervals and arrays of intervals, and registers the array order with the set and list
 * collections. Inclut works on rounded milliseconds, whereas the ordering uses the exact values,
 * so two intervals that include each other may still be ordered apart.
 * InitialiserTypeIntervalDateTime passes the ascending comparison to the installer, which throws
 * if either collection already has one.
 */
#include "CommunProduits/Fondation/Type_IntervalDateTime.h"

#include <cmath>

#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/Generics.Liste.h"
#include "CommunProduits/Fondation/Type_IntervalDateTimeEssais.h"

namespace
{
// The run-time library compares date-times on their millisecond counts.
int64_t Millisecondes(TDateTime AValeur) { return std::llround(AValeur * 86400000.0); }

int32_t ComparerIntervalles(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B)
{
  if (A.DateDebut != B.DateDebut)
    return A.DateDebut < B.DateDebut ? -1 : 1;
  if (A.DateFin != B.DateFin)
    return A.DateFin < B.DateFin ? -1 : 1;
  return 0;
}
}  // namespace

bool TypeIntervalDateTime::Inclut(const TypeIntervalDateTime& ALIntervalle) const
{
  // Both ends are rounded first, so an end that falls short by a fraction lost in rounding still
  // counts as included.
  return Millisecondes(DateDebut) <= Millisecondes(ALIntervalle.DateDebut) && Millisecondes(DateFin) >= Millisecondes(ALIntervalle.DateFin);
}

int32_t TCompareIntervalDateTimeDynArray::Compare(const TIntervalDatetimeDynArray& ALeft, const TIntervalDatetimeDynArray& ARight) const
{
  const size_t LCommun = std::min(ALeft.size(), ARight.size());
  for (size_t I = 0; I < LCommun; ++I) {
    // Descending order swaps the operands of the element comparison only. The length rule below is
    // the same in both directions: {A, B} comes before {A} either way.
    const int32_t C = FDecroissant ? ComparerIntervalles(ARight[I], ALeft[I]) : ComparerIntervalles(ALeft[I], ARight[I]);
    if (C != 0)
      return C;
  }
  if (ALeft.size() == ARight.size())
    return 0;
  return ALeft.size() > ARight.size() ? -1 : 1;
}

int32_t ComparerIntervallesDateTimeCroissant(const TIntervalDatetimeDynArray& ALeft, const TIntervalDatetimeDynArray& ARight)
{
  // Built on the first call and shared by later ones; Compare changes nothing in it.
  static const TCompareIntervalDateTimeDynArray LCroissant(false);
  return LCroissant.Compare(ALeft, ARight);
}

void InstallerComparateurIntervallesDateTime(TComparaison<TIntervalDatetimeDynArray> AComparaison)
{
  // Both kinds refuse a second assignment; the set is asked first so that a refusal leaves
  // both as they were.
  if (TComparateurDeClasse<TypeEnsemble<TIntervalDatetimeDynArray>, TIntervalDatetimeDynArray>::EstAffecte() ||
      TComparateurDeClasse<TypeListe<TIntervalDatetimeDynArray>, TIntervalDatetimeDynArray>::EstAffecte())
    throw ENotSupportedException(Generics_Commun_RS_ErreurNonReaffectable.Texte());
  TypeEnsemble<TIntervalDatetimeDynArray>::AffecterComparateur(AComparaison);
  TypeListe<TIntervalDatetimeDynArray>::AffecterComparateur(AComparaison);
}

void InitialiserTypeIntervalDateTime() { InstallerComparateurIntervallesDateTime(&ComparerIntervallesDateTimeCroissant); }
