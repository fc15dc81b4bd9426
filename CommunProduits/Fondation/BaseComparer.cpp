/*
 * Supplies comparison functions for untyped values and picks the one that suits a type. Calculer
 * takes the type's DefaultComparer attribute first and otherwise lets ParGenre choose by kind and
 * size. Demarrer registers fixed choices, which a lookup finds before it would call Calculer. The
 * functions receive the addresses of two values, not the values themselves, and doubles get a
 * total order that also places infinities and NaNs.
 */
#include "CommunProduits/Fondation/BaseComparer.h"

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ComparaisonsTypees.h"

namespace
{
// Copies the values out, so the addresses need no alignment for T, and compares instead of
// subtracting, which could overflow.
template <class T>
int32_t ComparerPar(const void* A, const void* B)
{
  T LA, LB;
  std::memcpy(&LA, A, sizeof(T));
  std::memcpy(&LB, B, sizeof(T));
  return LA < LB ? -1 : (LB < LA ? 1 : 0);
}

// The first differing byte decides, read as unsigned from the lowest address. Bytes 00 01 sort
// before 01 00, although as little-endian numbers they are 256 and 1.
template <size_t N>
int32_t ComparerOctetsN(const void* A, const void* B)
{
  int r = std::memcmp(A, B, N);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Length comes before content: the single byte 09 sorts below 01 01. Equal lengths are compared as
// unsigned bytes, so an int8_t of -1 (FF) comes after 1.
template <class Octet>
int32_t ComparerBlobDe(const void* A, const void* B)
{
  const auto& LA = *static_cast<const std::vector<Octet>*>(A);
  const auto& LB = *static_cast<const std::vector<Octet>*>(B);
  if (LA.size() != LB.size())
    return LA.size() < LB.size() ? -1 : 1;
  // data() of an empty vector may be null, which memcmp does not accept even for zero bytes.
  if (LA.empty())
    return 0;
  int r = std::memcmp(LA.data(), LB.data(), LA.size());
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Gives null for a kind or size without a rule here, such as a 4-byte float, and the registry
// keeps that null like any other result.
IPtr<IComparateurNonType> ParGenre(const TTypeInfo* ATypeInfo, int32_t ASize)
{
  switch (ATypeInfo->Kind) {
    case tkInteger: {
      // Signed ordinals of 1 and 2 bytes and unsigned ones of 4 compare with their sign, so
      // that negative values sort below positive ones (and large unsigned ones above).
      bool LSigne = ATypeInfo->EstSigne();
      switch (ASize) {
        case 4: return CreerComparateur(ATypeInfo->OrdType == otULong ? &TBaseComparer::ComparerCardinal : &TBaseComparer::ComparerInteger);
        case 2: return CreerComparateur(LSigne ? &TBaseComparer::ComparerSmallInt : &TBaseComparer::ComparerWord);
        case 1: return CreerComparateur(LSigne ? &TBaseComparer::ComparerShortInt : &TBaseComparer::ComparerByte);
        default: return nullptr;
      }
    }
    case tkChar: return CreerComparateur(&TBaseComparer::ComparerAnsiChar);
    case tkEnumeration:
      if (ASize == 1)
        return CreerComparateur(&TBaseComparer::ComparerByte);
      if (ASize == 2)
        return CreerComparateur(&TBaseComparer::ComparerWord);
      return nullptr;
    case tkFloat: return ASize == 8 ? CreerComparateur(&TBaseComparer::ComparerDouble) : nullptr;
    // Sizes without their own case, such as 3 or 12, go to TComparateurEnsemble, which applies the
    // same unsigned byte order.
    case tkSet:
      switch (ASize) {
        case 1: return CreerComparateur(&TBaseComparer::ComparerByte);
        case 2: return CreerComparateur(&TBaseComparer::ComparerEnsembleDeuxOctets);
        case 4: return CreerComparateur(&TBaseComparer::ComparerEnsembleQuatreOctets);
        case 5: return CreerComparateur(&TBaseComparer::ComparerEnsembleCinqOctets);
        case 6: return CreerComparateur(&TBaseComparer::ComparerEnsembleSixOctets);
        case 7: return CreerComparateur(&TBaseComparer::ComparerEnsembleSeptOctets);
        case 8: return CreerComparateur(&TBaseComparer::ComparerEnsembleHuitOctets);
        case 9: return CreerComparateur(&TBaseComparer::ComparerEnsembleNeufOctets);
        default:
          if (ASize <= 0)
            return nullptr;
          return IPtr<IComparateurNonType>(Creer<TComparateurEnsemble>(ASize));
      }
    // Ordered by address: 0 means the same object, and the order can change from one run to the
    // next.
    case tkClass:
    case tkClassRef: return CreerComparateur(&TBaseComparer::ComparerTObject);
    case tkUString: return CreerComparateur(&TBaseComparer::ComparerTexte);
    default: return nullptr;
  }
}
}  // namespace

// Read as uint8_t, so characters from 80 hex up sort above ASCII even where char is signed.
int32_t TBaseComparer::ComparerAnsiChar(const void* A, const void* B) { return ComparerPar<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerBoolean(const void* A, const void* B) { return ComparerPar<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerByte(const void* A, const void* B) { return ComparerPar<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerWord(const void* A, const void* B) { return ComparerPar<uint16_t>(A, B); }
int32_t TBaseComparer::ComparerChar(const void* A, const void* B) { return ComparerPar<char16_t>(A, B); }
int32_t TBaseComparer::ComparerCardinal(const void* A, const void* B) { return ComparerPar<uint32_t>(A, B); }
int32_t TBaseComparer::ComparerInteger(const void* A, const void* B) { return ComparerPar<int32_t>(A, B); }
int32_t TBaseComparer::ComparerInt64(const void* A, const void* B) { return ComparerPar<int64_t>(A, B); }
int32_t TBaseComparer::ComparerShortInt(const void* A, const void* B) { return ComparerPar<int8_t>(A, B); }
int32_t TBaseComparer::ComparerSmallInt(const void* A, const void* B) { return ComparerPar<int16_t>(A, B); }
int32_t TBaseComparer::ComparerDate(const void* A, const void* B) { return ComparerPar<double>(A, B); }
int32_t TBaseComparer::ComparerDouble(const void* A, const void* B) { return ComparerDoublesTotal(A, B); }
int32_t TBaseComparer::ComparerTObject(const void* A, const void* B) { return ComparerPar<uintptr_t>(A, B); }
int32_t TBaseComparer::ComparerTGUID(const void* A, const void* B) { return ComparerOctetsN<16>(A, B); }

int32_t TBaseComparer::ComparerTexte(const void* A, const void* B)
{
  return ComparerTextesCollation(*static_cast<const std::string*>(A), *static_cast<const std::string*>(B), fcSansCasse);
}

int32_t TBaseComparer::ComparerBlob(const void* A, const void* B) { return ComparerBlobDe<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerBlobShortInt(const void* A, const void* B) { return ComparerBlobDe<int8_t>(A, B); }

int32_t TBaseComparer::ComparerEnsembleDeuxOctets(const void* A, const void* B) { return ComparerOctetsN<2>(A, B); }
int32_t TBaseComparer::ComparerEnsembleTroisOctets(const void* A, const void* B) { return ComparerOctetsN<3>(A, B); }
int32_t TBaseComparer::ComparerEnsembleQuatreOctets(const void* A, const void* B) { return ComparerOctetsN<4>(A, B); }
int32_t TBaseComparer::ComparerEnsembleCinqOctets(const void* A, const void* B) { return ComparerOctetsN<5>(A, B); }
int32_t TBaseComparer::ComparerEnsembleSixOctets(const void* A, const void* B) { return ComparerOctetsN<6>(A, B); }
int32_t TBaseComparer::ComparerEnsembleSeptOctets(const void* A, const void* B) { return ComparerOctetsN<7>(A, B); }
int32_t TBaseComparer::ComparerEnsembleHuitOctets(const void* A, const void* B) { return ComparerOctetsN<8>(A, B); }
int32_t TBaseComparer::ComparerEnsembleNeufOctets(const void* A, const void* B) { return ComparerOctetsN<9>(A, B); }

IPtr<IComparateurNonType> TInfosGlobalesComparateurs::Calculer(const TTypeInfo* ATypeInfo, int32_t ASize)
{
  // The attribute wins even for a kind that ParGenre knows.
  if (const auto* LAttribut = ATypeInfo->Attribut<DefaultComparer>())
    return LAttribut->FComparateur;
  return ParGenre(ATypeInfo, ASize);
}

void TInfosGlobalesComparateurs::Demarrer()
{
  Initialiser();
  // ParGenre has no path to ComparerInt64, ComparerTGUID, ComparerChar, ComparerBoolean or
  // ComparerDate, so these types get them from the entries below. Enregistrer also replaces a
  // result that an earlier lookup computed.
  Enregistrer(TypeInfo<uint32_t>(), CreerComparateur(&TBaseComparer::ComparerCardinal));
  Enregistrer(TTypeInfoDateTime::Get(), CreerComparateur(&TBaseComparer::ComparerDate));
  Enregistrer(TypeInfo<bool>(), CreerComparateur(&TBaseComparer::ComparerBoolean));
  Enregistrer(TypeInfo<int32_t>(), CreerComparateur(&TBaseComparer::ComparerInteger));
  Enregistrer(TypeInfo<double>(), CreerComparateur(&TBaseComparer::ComparerDouble));
  Enregistrer(TypeInfo<uint16_t>(), CreerComparateur(&TBaseComparer::ComparerWord));
  Enregistrer(TypeInfo<char16_t>(), CreerComparateur(&TBaseComparer::ComparerChar));
  Enregistrer(TypeInfo<char>(), CreerComparateur(&TBaseComparer::ComparerAnsiChar));
  Enregistrer(TypeInfo<int64_t>(), CreerComparateur(&TBaseComparer::ComparerInt64));
  Enregistrer(TypeInfo<TGUID>(), CreerComparateur(&TBaseComparer::ComparerTGUID));
}

// Ranks a double by its IEEE 754 bits: 0 negative NaN, 1 minus infinity, 2 finite, 3 plus
// infinity, 4 positive NaN. ComparerDoublesTotal relies on these numbers rising in sort order.
int32_t ClasseDouble(uint64_t ABits)
{
  constexpr uint64_t LSigne = 1ull << 63;
  constexpr uint64_t LExposant = 0x7FFull << 52;
  constexpr uint64_t LMantisse = (1ull << 52) - 1;
  bool LNegatif = (ABits & LSigne) != 0;
  // Only infinities and NaNs have an exponent field of all ones; a zero mantissa then tells the
  // infinities apart.
  if ((ABits & LExposant) != LExposant)
    return 2;
  if ((ABits & LMantisse) == 0)
    return LNegatif ? 1 : 3;
  return LNegatif ? 0 : 4;
}

// With plain < a NaN would look equal to every number, which breaks sorting and searching;
// comparing classes first gives it a fixed place.
int32_t ComparerDoublesTotal(const void* A, const void* B)
{
  uint64_t LA, LB;
  std::memcpy(&LA, A, 8);
  std::memcpy(&LB, B, 8);
  // Identical bits are equal, so a NaN equals itself, and the NaN cases below need no equality
  // result.
  if (LA == LB)
    return 0;
  int32_t LClasseA = ClasseDouble(LA), LClasseB = ClasseDouble(LB);
  if (LClasseA != LClasseB)
    return LClasseA < LClasseB ? -1 : 1;
  switch (LClasseA) {
    // Compared as numbers, so -0.0 and 0.0 are equal although their bits differ.
    case 2: {
      double x = DoubleDepuisBits(LA), y = DoubleDepuisBits(LB);
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    case 4: return LA < LB ? -1 : 1;
    // Reversed from case 4, so that negative NaNs mirror the positive ones: the larger pattern
    // sorts lower.
    case 0: return LA < LB ? 1 : -1;
    // Each infinity has a single bit pattern, so two equal ones have already returned 0 above.
    default: return 0;
  }
}

// Unlike ==, this is true for two NaNs with the same bits.
bool DoublesEgaux(const void* A, const void* B) { return ComparerDoublesTotal(A, B) == 0; }
uint64_t BitsDouble(double AValeur) { return std::bit_cast<uint64_t>(AValeur); }
double DoubleDepuisBits(uint64_t ABits) { return std::bit_cast<double>(ABits); }
