#pragma once
// What the formatters need to walk a dynamic array known only by its descriptor: its length,
// its elements and a resize. The descriptor of std::vector<T> does not carry these operations,
// so they are registered beside it, by type, from the code that knows T:
//
//   EcrireValeurTypee(LFormateur, LListe);   // registers std::vector<...> on the way
//   DeclarerTableauDynamique<TypePoint>();   // a record's array field, before it is walked

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "CommunProduits/Serialisation/Serialisation.h"

struct TOperationsTableauDynamique
{
  size_t (*Longueur)(const void* ATableau);
  // Kept elements stay, new ones are empty.
  void (*Redimensionner)(void* ATableau, size_t ALongueur);
  void* (*Element)(void* ATableau, size_t AIndice);
};

// The operations of a dynamic-array descriptor; nil when none were registered.
const TOperationsTableauDynamique* OperationsTableauDynamique(const TTypeInfo* AInfo);
void EnregistrerOperationsTableauDynamique(const TTypeInfo* AInfo, const TOperationsTableauDynamique* AOperations);

// The element of Boolean arrays walked by type: one byte, 0 or 1, as a Boolean is everywhere, and
// described as a Boolean; unlike the elements of std::vector<bool>, it has an address.
//
//   std::vector<TBooleen> LAvecSousDossiers = {true, false};
//   if (LAvecSousDossiers[0]) ...
struct TBooleen
{
  bool Valeur = false;

  constexpr TBooleen() = default;
  constexpr TBooleen(bool AValeur) : Valeur(AValeur) {}
  constexpr operator bool() const { return Valeur; }
  friend constexpr bool operator==(TBooleen A, TBooleen B) = default;
};
static_assert(sizeof(TBooleen) == 1 && std::is_trivially_copyable_v<TBooleen>);

template <>
struct TTypeInfoDe<TBooleen>
{
  static const TTypeInfo* Get()
  {
    static const TTypeInfo LInfo_ = TTypeInfo::AvecOperations<TBooleen>(*::TypeInfo<bool>());
    return &LInfo_;
  }
};

template <class T>
struct TEstVecteur : std::false_type
{};
template <class T, class A>
struct TEstVecteur<std::vector<T, A>> : std::true_type
{};

// Registers std::vector<T> (and the arrays nested in T); once per type.
template <class T>
void DeclarerTableauDynamique()
{
  // The elements of std::vector<bool> have no address: such arrays are std::vector<TBooleen>.
  static_assert(!std::is_same_v<T, bool>, "std::vector<bool> cannot be walked by type: use std::vector<TBooleen>");
  static const bool LFait = [] {
    if constexpr (TEstVecteur<T>::value)
      DeclarerTableauDynamique<typename T::value_type>();
    static const TOperationsTableauDynamique LOperations{
      [](const void* t) { return static_cast<const std::vector<T>*>(t)->size(); },
      [](void* t, size_t n) { static_cast<std::vector<T>*>(t)->resize(n); },
      [](void* t, size_t i) -> void* { return &(*static_cast<std::vector<T>*>(t))[i]; },
    };
    EnregistrerOperationsTableauDynamique(TypeInfo<std::vector<T>>(), &LOperations);
    return true;
  }();
  (void)LFait;
}

template <class T>
struct TEstTableauFixe : std::false_type
{};
template <class T, size_t N>
struct TEstTableauFixe<std::array<T, N>> : std::true_type
{};
template <class E, class T>
struct TEstTableauFixe<TTableauEnum<E, T>> : std::true_type
{};

// The descriptor of T, with the operations of the dynamic arrays it is made of (also those that
// are the elements of a fixed-size array).
template <class T>
const TTypeInfo* TypeInfoSerialisable()
{
  if constexpr (TEstVecteur<T>::value)
    DeclarerTableauDynamique<typename T::value_type>();
  else if constexpr (TEstTableauFixe<T>::value)
    TypeInfoSerialisable<std::remove_cvref_t<decltype(std::declval<T&>()[{}])>>();
  return TypeInfo<T>();
}

// A value written and read by its descriptor (enumerations, sets, dynamic arrays...).
template <class T>
void EcrireValeurTypee(IFormatter* AFormateur, const T& AValeur, uint8_t AOptions = 0)
{
  AFormateur->GetMethodesParametrees()->EcrireValeur(&AValeur, AOptions, TypeInfoSerialisable<T>());
}
template <class T>
void LireValeurTypee(IFormatter* AFormateur, T& AValeur, uint8_t AOptions = 0)
{
  AFormateur->GetMethodesParametrees()->LireValeur(&AValeur, AOptions, TypeInfoSerialisable<T>());
}

// Start-up: the arrays of the basic types.
void DeclarerTableauxDynamiquesDeBase();
