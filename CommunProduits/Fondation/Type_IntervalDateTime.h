#pragma once
// Intervals between two date-times (the event journal's periods) and the order of arrays of
// them, which the own sorted collections of interval arrays use.

#include <cstdint>
#include <vector>

#include "CommunProduits/Fondation/Generics.Commun.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "Plateforme/Rtti/Rtti.h"

struct TypeIntervalDateTime
{
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;

  static TypeIntervalDateTime Create(TDateTime ADAteDebut, TDateTime ADateFin) { return {ADAteDebut, ADateFin}; }
  // Exact comparison, both ends included.
  bool Contient(TDateTime ADate) const { return DateDebut <= ADate && ADate <= DateFin; }
  // Starts no later and ends no earlier, on date-times rounded to the millisecond.
  bool Inclut(const TypeIntervalDateTime& ALIntervalle) const;
  // By start, then by end (exact).
  friend bool operator<(const TypeIntervalDateTime& X, const TypeIntervalDateTime& Y)
  {
    return X.DateDebut < Y.DateDebut || (X.DateDebut == Y.DateDebut && X.DateFin < Y.DateFin);
  }
};
VN_RECORD(TypeIntervalDateTime, VN_CHAMP_TYPE(DateDebut, TTypeInfoDateTime), VN_CHAMP_TYPE(DateFin, TTypeInfoDateTime));

using TIntervalDatetimeDynArray = std::vector<TypeIntervalDateTime>;

// A true order of arrays: element by element (by start, then end; reversed with ADecroissant),
// then the longer array first when one is the beginning of the other, so that an empty array
// comes after every other. Sorted sets keep every distinct array.
class TCompareIntervalDateTimeDynArray
{
public:
  explicit TCompareIntervalDateTimeDynArray(bool ADecroissant) : FDecroissant(ADecroissant) {}
  int32_t Compare(const TIntervalDatetimeDynArray& ALeft, const TIntervalDatetimeDynArray& ARight) const;

private:
  bool FDecroissant;
};

// The ascending order, as a container comparison.
int32_t ComparerIntervallesDateTimeCroissant(const TIntervalDatetimeDynArray& ALeft, const TIntervalDatetimeDynArray& ARight);

// Module start-up: makes the ascending order that of the own sorted collections (sets and
// lists) of interval arrays, once per run (Type_IntervalDateTimeEssais.h).
void InitialiserTypeIntervalDateTime();
