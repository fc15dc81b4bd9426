#pragma once
// The comparison routines of the basic types, the total order of doubles, and the registry
// that gives every type its comparer: the type's DefaultComparer attribute, else a default
// chosen by its kind and size, computed once per type.
//
//   IPtr<IComparateurNonType> LComparateur = TInfosGlobalesComparateurs::Get(TypeInfo<double>(), 8);
//   LComparateur->Comparer(&x, &y);

#include <cstdint>

#include "CommunProduits/Fondation/AttributsRTTI.h"

// Each routine compares two values given by address and returns -1, 0 or 1.
class TBaseComparer : public TClasseNonInstanciable
{
  VN_CLASSE(TBaseComparer, TClasseNonInstanciable)
public:
  static int32_t ComparerAnsiChar(const void* A, const void* B);
  static int32_t ComparerBoolean(const void* A, const void* B);
  static int32_t ComparerByte(const void* A, const void* B);
  static int32_t ComparerWord(const void* A, const void* B);
  static int32_t ComparerChar(const void* A, const void* B);
  static int32_t ComparerCardinal(const void* A, const void* B);
  static int32_t ComparerInteger(const void* A, const void* B);
  static int32_t ComparerInt64(const void* A, const void* B);
  // Signed 8 and 16-bit integers (ShortInt, SmallInt).
  static int32_t ComparerShortInt(const void* A, const void* B);
  static int32_t ComparerSmallInt(const void* A, const void* B);
  // Date-times as doubles, plain ordering.
  static int32_t ComparerDate(const void* A, const void* B);
  // The total order of doubles.
  static int32_t ComparerDouble(const void* A, const void* B);
  // Locale-aware, case-insensitive, in the user's locale.
  static int32_t ComparerTexte(const void* A, const void* B);
  // Object (or class) addresses as unsigned numbers.
  static int32_t ComparerTObject(const void* A, const void* B);
  static int32_t ComparerTGUID(const void* A, const void* B);
  // Byte arrays (std::vector<uint8_t>): two empty arrays are equal, the shorter is smaller,
  // then bytewise.
  static int32_t ComparerBlob(const void* A, const void* B);
  // The same for arrays of signed bytes (std::vector<int8_t>), their bytes compared unsigned.
  static int32_t ComparerBlobShortInt(const void* A, const void* B);
  static int32_t ComparerEnsembleDeuxOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleTroisOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleQuatreOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleCinqOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleSixOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleSeptOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleHuitOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleNeufOctets(const void* A, const void* B);
};

class TInfosGlobalesComparateurs : public TSingletonInfosGlobales<IPtr<IComparateurNonType>, TInfosGlobalesComparateurs>
{
public:
  // The first DefaultComparer attribute of the type, else the default of its kind and size.
  static IPtr<IComparateurNonType> Calculer(const TTypeInfo* ATypeInfo, int32_t ASize);
  // Module start-up: the dictionary and the comparers of the registered basic types.
  static void Demarrer();
};

// The total order of doubles, on their 64-bit patterns: negative NaNs < -inf < finite values
// (+0 = -0) < +inf < positive NaNs; values given by address.
int32_t ClasseDouble(uint64_t ABits);
int32_t ComparerDoublesTotal(const void* A, const void* B);
bool DoublesEgaux(const void* A, const void* B);
uint64_t BitsDouble(double AValeur);
double DoubleDepuisBits(uint64_t ABits);
