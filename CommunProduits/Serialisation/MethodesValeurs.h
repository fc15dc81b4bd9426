#pragma once
// Method tables of value types: what generic code needs to handle one value type without an
// instance of anything (empty it, compare it, write and read it through a formatter) and the
// declaration of the type in the meta-information registry under its names.
//
//   TMethodesString::Serialiser(LNom, LFormateur, LFormat);
//   IPtr<IMetaInfo> LType = TMethodesString::DeclarerMetaInfo();   // "STRING"
//
// A table is also a class: generic code holds it as a TypeClasseMethodes.

#include "CommunProduits/Fondation/ClasseNonInstanciable.h"
#include "CommunProduits/Fondation/Domaine.h"
#include "CommunProduits/Fondation/ListeMetaInfo.h"
#include "CommunProduits/Serialisation/Serialisation.h"

class TClasseMethodes : public TClasse
{
public:
  template <class C>
  explicit TClasseMethodes(TInitClasse<C> AInit) : TClasse(AInit), FDeclarerMetaInfo(&C::DeclarerMetaInfo)
  {}
  IPtr<IMetaInfo> DeclarerMetaInfo() const { return FDeclarerMetaInfo(); }

private:
  IPtr<IMetaInfo> (*FDeclarerMetaInfo)();
};
using TypeClasseMethodes = const TClasseMethodes*;

class TCustomMethodes : public TClasseNonInstanciable
{
public:
  using TypeMeta = TClasseMethodes;
  VN_CLASSE(TCustomMethodes, TClasseNonInstanciable)
public:
  // Abstract: each table declares its value type.
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

// Emptying, emptiness and ordering of the types that have a natural order; the release flag
// plays no part for them.
template <class T>
struct TMethodesOrdonnees
{
  using TypeValeur = T;
  static void Vider(T& AValeur, bool ALiberer) { AValeur = T{}; }
  static bool EstValeurNulle(const T& AValeur) { return AValeur == T{}; }
  // -1, 0 or 1; AMode and AParam are for tables that know several orders.
  static int32_t Comparer(const T& AValeur1, const T& AValeur2, int32_t AMode, const IPtr<IInterface>& AParam)
  {
    return AValeur1 < AValeur2 ? -1 : (AValeur2 < AValeur1 ? 1 : 0);
  }
};

#define VN_TABLE_METHODES_(Classe, Type)                                                                        \
  class Classe : public TCustomMethodes, public TMethodesOrdonnees<Type>                                        \
  {                                                                                                             \
    VN_CLASSE(Classe, TCustomMethodes)                                                                          \
  public:                                                                                                       \
    static void Serialiser(const Type& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat); \
    static Type Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);                    \
    static IPtr<IMetaInfo> DeclarerMetaInfo();                                                                  \
  }

VN_TABLE_METHODES_(TMethodesBooleen, bool);
// The byte travels widened to a 4-byte count.
VN_TABLE_METHODES_(TMethodesByte, uint8_t);
VN_TABLE_METHODES_(TMethodesBytes, TBytes);
VN_TABLE_METHODES_(TMethodesCardinal, uint32_t);
VN_TABLE_METHODES_(TMethodesDateTime, TDateTime);
VN_TABLE_METHODES_(TMethodesDouble, double);
VN_TABLE_METHODES_(TMethodesInt64, int64_t);
VN_TABLE_METHODES_(TMethodesInteger, int32_t);
VN_TABLE_METHODES_(TMethodesIntegerDynArray, std::vector<int32_t>);
VN_TABLE_METHODES_(TMethodesString, std::string);

// Domains of cycles: the domain's own form (8 bytes, or 32 when extended) and its own order.
class TMethodesDomaine_ : public TCustomMethodes, public TMethodesOrdonnees<TypeDomaine>
{
  VN_CLASSE(TMethodesDomaine_, TCustomMethodes)
public:
  static int32_t Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2, int32_t AMode, const IPtr<IInterface>& AParam)
  {
    int32_t LRes = TypeDomaine::Comparer(AValeur1, AValeur2);
    return LRes < 0 ? -1 : (LRes > 0 ? 1 : 0);
  }
  static void Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static TypeDomaine Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

// The tables of the basic types, for generic code that walks them.
std::vector<TypeClasseMethodes> TablesMethodesDeBase();
