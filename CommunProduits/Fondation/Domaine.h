#pragma once
// Sets of cycle numbers (the weeks of the timetable calendar, 1 to 208) held as 256 bits in
// four 64-bit words: cycle n is bit n mod 64 of word n div 64. Bit 0 of word 0 belongs to no
// cycle: set, the four words carry cycles; clear, only word 0 does (cycles 1 to 63) and the
// serialised form is one word instead of four.
//
//   TypeDomaine LSemaines;
//   LSemaines.Inclure(1); LSemaines.Inclure(2); LSemaines.Inclure(70);   // becomes extended
//   LSemaines.ToString();                                                // "[1..2,70]"

#include <array>
#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/AttributsRTTI.h"
#include "Plateforme/Rtti/Rtti.h"

using TypeNumCycle = uint8_t;  // 1..208
using TypeNumCycle62 = uint8_t;  // 1..62
using TypeQuatreUInt64 = std::array<uint64_t, 4>;

inline constexpr TypeNumCycle PremierCycle = 1;
inline constexpr TypeNumCycle DernierCycle = 208;
inline constexpr TypeNumCycle62 DernierCycle62 = 62;

struct TypeDomaine
{
  TypeQuatreUInt64 Valeur{};

  bool EstEtendu() const { return (Valeur[0] & 1) != 0; }
  bool Contient(uint32_t ACycle) const
  {
    return ACycle >= PremierCycle && ACycle <= DernierCycle && ((Valeur[ACycle / 64] >> (ACycle % 64)) & 1) != 0;
  }
  // A cycle of 64 or more makes the domain extended; numbers outside 1..208 are ignored.
  void Inclure(uint32_t ACycle);
  void Exclure(uint32_t ACycle);
  bool EstVide() const;

  // Words 3, 2, 1, then word 0 without the extended flag, unsigned.
  static int32_t Comparer(const TypeDomaine& AGauche, const TypeDomaine& ADroite);
  // Runs of consecutive cycles: [1..3,5,10..11]; the empty domain gives [].
  std::string ToString() const;

  // The formatter form: word 0, then words 1 to 3 only when extended (8 or 32 bytes in the
  // binary form). F is the serialisation subsystem's IFormatter, which this layer does not see.
  template <class F>
  void Serialiser(F& AFormateur) const
  {
    AFormateur.EcrireUInt64(Valeur[0]);
    if (EstEtendu())
      for (int I = 1; I < 4; ++I)
        AFormateur.EcrireUInt64(Valeur[I]);
  }
  // Replaces the content; a non-extended form leaves cycles 64 to 208 empty.
  template <class F>
  void Deserialiser(F& AFormateur)
  {
    TypeQuatreUInt64 LValeur{};
    LValeur[0] = AFormateur.LireUInt64();
    if ((LValeur[0] & 1) != 0)
      for (int I = 1; I < 4; ++I)
        LValeur[I] = AFormateur.LireUInt64();
    Valeur = LValeur;
  }

  // Same cycles, whatever the extended flag says.
  friend bool operator==(const TypeDomaine& A, const TypeDomaine& B) { return Comparer(A, B) == 0; }
};

// The cycles 1 to 62 of word 0 (TypeNumsCycles62).
inline bool ContientCycle62(const TypeDomaine& ADomaine, uint32_t ACycle)
{
  return ACycle >= PremierCycle && ACycle <= DernierCycle62 && ((ADomaine.Valeur[0] >> ACycle) & 1) != 0;
}

class TComparerDomaine
{
public:
  static int32_t ComparerDomaines(const void* AGauche, const void* ADroite);
  static IPtr<IComparateurNonType> GetComparateur();
};

// The serialiser of domains by type. The serialisation subsystem, where IFormatter is complete,
// registers it at its start-up:
//   TInfosGlobalesSerialiseurs::Enregistrer(TypeInfo<TypeDomaine>(), &TSerializerDomaine::SerialiserDomaine<IFormatter>);
class TSerializerDomaine
{
public:
  template <class F>
  static void SerialiserDomaine(bool ALecture, void* AValeur, F& AFormateur)
  {
    if (ALecture)
      static_cast<TypeDomaine*>(AValeur)->Deserialiser(AFormateur);
    else
      static_cast<const TypeDomaine*>(AValeur)->Serialiser(AFormateur);
  }
};

class TStringReprDomaine : public TStringReprDecl
{
  VN_CLASSE(TStringReprDomaine, TStringReprDecl)
public:
  static std::string ToStringRepr(const void* AContenu);
};

VN_RECORD_ATTRIBUTS(TypeDomaine,
                    (std::make_shared<DefaultComparer>(&TComparerDomaine::GetComparateur),
                     std::make_shared<DefaultStringRepr>(&TStringReprDomaine::ClasseStatique())),
                    VN_CHAMP(Valeur));
