#pragma once
// Delphi sets of an enumeration, with Delphi's storage: the bytes from the byte of the lowest
// value to the byte of the highest, three bytes rounded to four. Binary forms of records and
// messages depend on these bytes.
//
//   using TypeEnsembleDroits = TEnsemble<TypeDroit>;
//   TypeEnsembleDroits LDroits{drLecture, drEcriture};
//   if (LDroits.Contient(drLecture)) ...

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

// Bounds of an enumeration's ordinal values; VN_ENUMERATION fills it.
template <class E>
struct TBornesEnumeration;

template <class E>
concept EnumerationBornee = requires
{
  TBornesEnumeration<E>::Min;
  TBornesEnumeration<E>::Max;
};

template <class E>
requires EnumerationBornee<E>
class TEnsemble
{
public:
  static constexpr int Min = TBornesEnumeration<E>::Min;
  static constexpr int Max = TBornesEnumeration<E>::Max;
  static_assert(Min >= 0 && Max <= 255 && Min <= Max, "Delphi sets hold ordinals 0..255");
  static constexpr int PremierOctet = Min / 8;
  static constexpr size_t TailleStockage = (Max / 8 - Min / 8 + 1) == 3 ? 4 : (Max / 8 - Min / 8 + 1);

  constexpr TEnsemble() = default;
  constexpr TEnsemble(std::initializer_list<E> AElements)
  {
    for (E e : AElements)
      Inclure(e);
  }
  // Every value of the enumeration.
  static constexpr TEnsemble Tout()
  {
    TEnsemble LRes;
    for (int v = Min; v <= Max; ++v)
      LRes.Inclure(static_cast<E>(v));
    return LRes;
  }

  constexpr bool Contient(E AElement) const
  {
    int v = static_cast<int>(AElement);
    if (v < Min || v > Max)
      return false;
    return (FOctets[Index(v)] >> (v % 8)) & 1;
  }
  constexpr TEnsemble& Inclure(E AElement)
  {
    int v = static_cast<int>(AElement);
    if (v >= Min && v <= Max)
      FOctets[Index(v)] = static_cast<uint8_t>(FOctets[Index(v)] | (1u << (v % 8)));
    return *this;
  }
  constexpr TEnsemble& Exclure(E AElement)
  {
    int v = static_cast<int>(AElement);
    if (v >= Min && v <= Max)
      FOctets[Index(v)] = static_cast<uint8_t>(FOctets[Index(v)] & ~(1u << (v % 8)));
    return *this;
  }
  constexpr bool EstVide() const
  {
    for (uint8_t o : FOctets)
      if (o)
        return false;
    return true;
  }
  constexpr size_t Nombre() const
  {
    size_t n = 0;
    for (int v = Min; v <= Max; ++v)
      n += Contient(static_cast<E>(v));
    return n;
  }

  constexpr friend TEnsemble operator+(TEnsemble A, const TEnsemble& B)
  {
    for (size_t i = 0; i < TailleStockage; ++i)
      A.FOctets[i] |= B.FOctets[i];
    return A;
  }
  constexpr friend TEnsemble operator-(TEnsemble A, const TEnsemble& B)
  {
    for (size_t i = 0; i < TailleStockage; ++i)
      A.FOctets[i] &= static_cast<uint8_t>(~B.FOctets[i]);
    return A;
  }
  constexpr friend TEnsemble operator*(TEnsemble A, const TEnsemble& B)
  {
    for (size_t i = 0; i < TailleStockage; ++i)
      A.FOctets[i] &= B.FOctets[i];
    return A;
  }
  constexpr friend bool operator==(const TEnsemble& A, const TEnsemble& B) = default;
  // A <= B: every element of A is in B.
  constexpr friend bool operator<=(const TEnsemble& A, const TEnsemble& B) { return (A - B).EstVide(); }

  // The storage bytes, as Delphi lays them out.
  const uint8_t* Octets() const { return FOctets.data(); }
  uint8_t* Octets() { return FOctets.data(); }
  static TEnsemble DepuisOctets(const void* AOctets)
  {
    TEnsemble LRes;
    std::memcpy(LRes.FOctets.data(), AOctets, TailleStockage);
    LRes.Nettoyer();
    return LRes;
  }

  // Walks the elements in ascending order.
  template <class F>
  void PourChaque(F&& AFonction) const
  {
    for (int v = Min; v <= Max; ++v)
      if (Contient(static_cast<E>(v)))
        AFonction(static_cast<E>(v));
  }

private:
  static constexpr size_t Index(int v) { return static_cast<size_t>(v / 8 - PremierOctet); }
  // Clears the bits outside the bounds, which Delphi never sets.
  constexpr void Nettoyer()
  {
    for (size_t i = 0; i < TailleStockage; ++i)
      for (int b = 0; b < 8; ++b) {
        int v = static_cast<int>((PremierOctet + i) * 8) + b;
        if (v < Min || v > Max)
          FOctets[i] = static_cast<uint8_t>(FOctets[i] & ~(1u << b));
      }
  }

  std::array<uint8_t, TailleStockage> FOctets{};
};
