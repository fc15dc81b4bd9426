#include "CommunProduits/Fondation/Type_IntervalDateTime.h"

#include <cmath>

namespace
{
// The run-time library compares date-times on their millisecond counts.
int64_t Millisecondes(TDateTime AValeur)
{
  return std::llround(AValeur * 86400000.0);
}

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
  return Millisecondes(DateDebut) <= Millisecondes(ALIntervalle.DateDebut) &&
         Millisecondes(DateFin) >= Millisecondes(ALIntervalle.DateFin);
}

int32_t TCompareIntervalDateTimeDynArray::Compare(const TIntervalDatetimeDynArray& ALeft,
                                                  const TIntervalDatetimeDynArray& ARight) const
{
  const size_t LCommun = std::min(ALeft.size(), ARight.size());
  for (size_t I = 0; I < LCommun; ++I)
  {
    const int32_t C = FDecroissant ? ComparerIntervalles(ARight[I], ALeft[I]) : ComparerIntervalles(ALeft[I], ARight[I]);
    if (C != 0)
      return C;
  }
  if (ALeft.size() == ARight.size())
    return 0;
  return ALeft.size() > ARight.size() ? -1 : 1;
}

void InstallerComparateurIntervallesDateTime(TComparateurIntervallesDateTime::TComparateur AComparateur)
{
  TComparateurIntervallesDateTime::Installer(std::move(AComparateur));
}

TComparateurIntervallesDateTime::TComparateur ComparateurIntervallesDateTime()
{
  static const TCompareIntervalDateTimeDynArray LDefaut(false);
  return TComparateurIntervallesDateTime::Get(
    [](const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B) { return LDefaut.Compare(A, B); });
}

void InitialiserTypeIntervalDateTime()
{
  InstallerComparateurIntervallesDateTime(
    [LComparateur = TCompareIntervalDateTimeDynArray(false)](const TIntervalDatetimeDynArray& A,
                                                             const TIntervalDatetimeDynArray& B) {
      return LComparateur.Compare(A, B);
    });
}

void FinaliserTypeIntervalDateTime()
{
  TComparateurIntervallesDateTime::Desinstaller();
}
