#pragma once
// The typed value holder (Delphi's TValue): a copy of a value with its descriptor, made from
// an address and a descriptor when only the descriptor is known (field descriptions, lists and
// debugging views that show any field).
//
//   TValue LValeur = TValue::Depuis(&LPoint.X, TypeInfo<int32_t>());
//   LValeur.ToString();   // "12"

#include <any>
#include <cstdint>
#include <string>

#include "Plateforme/Rtti/Rtti.h"

class TValue
{
public:
  TValue() = default;
  // A copy of the value at AValeur; empty when the descriptor is nil or cannot copy.
  static TValue Depuis(const void* AValeur, const TTypeInfo* ATypeInfo);
  template <AvecTypeInfo T>
  static TValue De(const T& AValeur)
  {
    return Depuis(&AValeur, ::TypeInfo<T>());
  }

  bool EstVide() const { return FTypeInfo == nullptr || !FCopie.has_value(); }
  const TTypeInfo* TypeInfo() const { return FTypeInfo; }
  TTypeKind Kind() const { return FTypeInfo ? FTypeInfo->Kind : tkUnknown; }
  // The held value, nil when empty.
  const void* Adresse() const;

  // The value's standard text (TexteValeur); "(empty)" when empty.
  std::string ToString() const;
  [[nodiscard]] bool TryAsOrdinal(int64_t& AOrdinal) const;
  // Static and dynamic arrays: number of elements and a copy of one; 0 and empty otherwise.
  size_t GetArrayLength() const;
  TValue GetArrayElement(size_t AIndex) const;

private:
  const TTypeInfo* FTypeInfo = nullptr;
  std::any FCopie;
};

// The standard text of a value given by address: integers in decimal, enumeration names,
// floating-point numbers as Delphi's FloatToStr writes them, texts as they are, sets as
// "[a,b]", "(record)", "(array)", "(dynamic array)", objects as "(Classe @ adresse)", "nil".
std::string TexteValeur(const void* AValeur, const TTypeInfo* ATypeInfo);
// Address of element i of a static or dynamic array given by address; nil out of bounds.
const void* ElementTableau(const void* ATableau, const TTypeInfo* ATypeInfo, size_t AIndex);
// Number of elements of a static or dynamic array given by address (0 for other kinds).
size_t LongueurTableau(const void* ATableau, const TTypeInfo* ATypeInfo);
