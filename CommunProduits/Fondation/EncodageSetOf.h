#pragma once
// Sets of small numbers (a set of bytes) as readable texts: {1, 3, 4, 5, 9} is "[1,3..5,9]".
// The option editors show and edit set-valued options through it.
//
//   TypeSetOfOctets LSet;
//   if (TEncodageSetOf::DecoderChaineEnSetOf(" [ 1 , 3.. 5 ] ", LSet)) ...

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "CommunProduits/Fondation/ClasseNonInstanciable.h"
#include "Plateforme/Systeme/Ensemble.h"

// 256 bits, bit n (byte n div 8, bit n mod 8) for the number n: the platform's set of bytes.
using TypeSetOfOctets = std::array<uint8_t, 32>;

class TEncodageSetOf : public TClasseNonInstanciable
{
  VN_CLASSE(TEncodageSetOf, TClasseNonInstanciable)
public:
  // Always true.
  static bool EncoderSetOfEnCHaine(std::string& AChaine, const TypeSetOfOctets& ASetOf);
  // True when the whole text was valid; the numbers read before an invalid item stay in the set.
  static bool DecoderChaineEnSetOf(std::string_view AChaine, TypeSetOfOctets& ASetOf);
};

// A smaller set in the 32-byte form, its bytes at the place of its lowest value's byte.
template <class E>
TypeSetOfOctets EnSetOfOctets(const TEnsemble<E>& AEnsemble)
{
  TypeSetOfOctets LRes{};
  std::memcpy(LRes.data() + TEnsemble<E>::PremierOctet, AEnsemble.Octets(), TEnsemble<E>::TailleStockage);
  return LRes;
}
template <class E>
TEnsemble<E> DepuisSetOfOctets(const TypeSetOfOctets& ASetOf)
{
  return TEnsemble<E>::DepuisOctets(ASetOf.data() + TEnsemble<E>::PremierOctet);
}
