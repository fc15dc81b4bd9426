#pragma once
// The frame of a call to a declared service: slot i holds the address of the C++ value of
// parameter i of the method's description (the result first), and the peer reads and writes the
// value through the descriptor of that parameter. The addresses travel as void*, so nothing but
// the generator's care would keep a slot and its descriptor in step; the generated code names
// each method's frame once, as the list of its slots, and ties both ends to it at compile time:
//
//   using TTrame_IServiceCalcul_Additionner = TTrameAppel<TEmplacement<int32_t>, TEmplacement<int32_t>, TEmplacement<int32_t>>;
//   L.Parametre("A", TParamFlags{}, TTrame_IServiceCalcul_Additionner::Descripteur<1>());     // the description
//   void* LArguments[] = {&LResult, ...&A..., ...&B...};                                    // the proxy
//   static_assert(TTrame_IServiceCalcul_Additionner::Remplie<decltype(LResult), decltype(A), decltype(B)>());
//
// Only types and constant expressions: nothing of it is left in the compiled code.

#include <cstddef>
#include <iterator>
#include <tuple>
#include <type_traits>

#include "CommunProduits/Serialisation/TableauxDynamiques.h"
#include "Plateforme/Rtti/Rtti.h"

// A slot described by the descriptor of its C++ type.
template <class T>
struct TEmplacement
{
  using Type = T;
  static const TTypeInfo* Descripteur() { return TypeInfoSerialisable<T>(); }
};

// A slot described by a descriptor of its own (VN_TYPE_DISTINCT: TDateTime is a double): its C++
// type is the one the descriptor stands for, as VN_CHAMP_TYPE requires of a record's field.
template <class D>
struct TEmplacementDistinct
{
  using Type = typename D::TypeCpp;
  static const TTypeInfo* Descripteur() { return D::Get(); }
};

template <class... E>
struct TTrameAppel
{
  static constexpr size_t NombreEmplacements = sizeof...(E);

  template <size_t I>
  using Type = typename std::tuple_element_t<I, std::tuple<E...>>::Type;

  template <size_t I>
  static const TTypeInfo* Descripteur()
  {
    return std::tuple_element_t<I, std::tuple<E...>>::Descripteur();
  }

  // True when values of the types V..., in this order, fill the slots: one value per slot, each of
  // the slot's type (a reference or const of it: a proxy's parameters are declared so).
  template <class... V>
  static constexpr bool Remplie()
  {
    if constexpr (sizeof...(V) != sizeof...(E))
      return false;
    else
      return (std::is_same_v<std::remove_cvref_t<V>, typename E::Type> && ...);
  }
};
