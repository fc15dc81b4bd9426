#pragma once
// Our own run-time type information: one descriptor per type, declared by a macro next to the
// type, walked by every part of the system that reads types (field descriptions, comparers,
// formatters, option records, service descriptions).
//
//   VN_ENUMERATION(TypeGenre, geA, geB, geC);      // enum TypeGenre : uint8_t { geA, geB, geC } and its names
//
//   struct TypePoint { int32_t X; int32_t Y; std::string Nom; };
//   VN_RECORD(TypePoint, VN_CHAMP(X), VN_CHAMP(Y), VN_CHAMP(Nom, std::make_shared<TAttributExemple>()));
//
//   const TTypeInfo* LInfo = TypeInfo<TypePoint>();   // kind tkRecord, three fields
//
// What travels (binary forms, settings files, comparers, texts) is what the descriptor lists, so
// nothing may be left out of it: an enumeration and its names are one list, and a record's field
// list must name every member of the record, which the build checks (VN_RECORD below).
//
// A type that C++ spells as another (TDateTime is a double) gets its own descriptor, as Delphi's
// "type X = type Y" does, and fields name it explicitly:
//
//   VN_TYPE_DISTINCT(TTypeInfoDuree, double, "TypeDuree");
//   VN_RECORD_ATTRIBUTS(TypeTache, (std::make_shared<TAttributExemple>()),
//                       VN_CHAMP_TYPE(Debut, TTypeInfoDateTime), VN_CHAMP_TYPE(Duree, TTypeInfoDuree));
//
// Descriptors of the basic types carry Delphi's names (Integer, Cardinal, Int64, Byte, Word,
// Boolean, Double, Single, Char, string), which texts and service descriptions show.

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Guid.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/Objet.h"

enum TTypeKind : uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
  tkUString,
  tkClassRef,
  tkPointer,
  tkProcedure
};
// Delphi's name of a kind ("tkInteger"), as texts about fields show it.
const char* NomTypeKind(TTypeKind AKind);
enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };
enum TParamFlag : uint8_t { pfVar, pfConst, pfArray, pfAddress, pfReference, pfOut, pfResult };

template <>
struct TBornesEnumeration<TParamFlag>
{
  static constexpr int Min = pfVar;
  static constexpr int Max = pfResult;
};
using TParamFlags = TEnsemble<TParamFlag>;

// Base of the custom attributes attached to types, fields and methods.
class TAttributRtti : public TObject
{
  VN_CLASSE(TAttributRtti, TObject)
public:
  TAttributRtti() = default;
};
using TAttributsRtti = std::vector<std::shared_ptr<const TAttributRtti>>;

struct TTypeInfo;
using TFonctionTypeInfo = const TTypeInfo* (*)();

// What the descriptor of a C++ type knows how to do with a value of it, for the typed value
// holder (TValue) and the walkers that read dynamic arrays. Nil in descriptors built by hand.
struct TOperationsType
{
  std::any (*Copier)(const void* AValeur) = nullptr;  // nil when the type cannot be copied
  const void* (*Adresse)(const std::any& ACopie) = nullptr;  // the value inside a copy
  // Dynamic arrays only: number of elements and address of one.
  size_t (*Longueur)(const void* ATableau) = nullptr;
  const void* (*Element)(const void* ATableau, size_t AIndex) = nullptr;
};

template <class T>
const TOperationsType* OperationsDe()
{
  static const TOperationsType LOperations_ = [] {
    TOperationsType LOps;
    if constexpr (std::is_copy_constructible_v<T>) {
      LOps.Copier = [](const void* A) { return std::any(*static_cast<const T*>(A)); };
      LOps.Adresse = [](const std::any& A) { return static_cast<const void*>(std::any_cast<T>(&A)); };
    }
    return LOps;
  }();
  return &LOperations_;
}

struct TChampRecord
{
  std::string Nom;
  size_t Offset = 0;
  TFonctionTypeInfo Type = nullptr;
  TAttributsRtti Attributs;

  const TTypeInfo* TypeInfo() const { return Type ? Type() : nullptr; }
};

struct TParametreMethode
{
  std::string Nom;
  TParamFlags Drapeaux;
  TFonctionTypeInfo Type = nullptr;
};

struct TMethodeInterface
{
  std::string Nom;
  std::vector<TParametreMethode> Parametres;
  TFonctionTypeInfo Resultat = nullptr;  // nil for a procedure
  TAttributsRtti Attributs;
};

struct TTypeInfo
{
  TTypeKind Kind = tkUnknown;
  std::string Nom;
  size_t Taille = 0;

  // Ordinals (integers, characters, enumerations)
  TOrdType OrdType = otSLong;
  int64_t MinValue = 0;
  int64_t MaxValue = 0;
  std::vector<std::string> NomsValeurs;  // enumerations only

  // Floats
  TFloatType FloatType = ftDouble;

  // Sets (type of the elements), static and dynamic arrays (type of the elements)
  TFonctionTypeInfo TypeElement = nullptr;
  size_t NombreElements = 0;  // static arrays
  // Static arrays: type of the index (nil for an index counted from 0) and number of dimensions;
  // an array of arrays is one dimension whose elements are arrays.
  TFonctionTypeInfo TypeIndex = nullptr;
  int NombreDimensions = 1;

  // Records
  std::vector<TChampRecord> Champs;

  // Interfaces
  TGUID Guid;
  TFonctionTypeInfo Parent = nullptr;
  std::vector<TMethodeInterface> Methodes;

  // Classes
  const TClasse* Classe = nullptr;

  TAttributsRtti Attributs;

  const TOperationsType* Operations = nullptr;

  const TTypeInfo* Element() const { return TypeElement ? TypeElement() : nullptr; }
  // GetEnumName: the name of an enumeration value; its number as text when out of bounds.
  std::string NomValeur(int64_t AValeur) const;
  // GetEnumValue: the value of a name (case ignored); -1 when unknown.
  int64_t ValeurDeNom(std::string_view ANom) const;
  // The field of that name, nil when the record has none.
  const TChampRecord* Champ(std::string_view ANom) const;
  // The first attribute of the type that is of class A (or derives from it).
  template <class A>
  const A* Attribut() const;

  const TTypeInfo* Index() const { return TypeIndex ? TypeIndex() : nullptr; }
  // Ordinal kinds (integers, 64-bit integers, characters, enumerations).
  bool EstOrdinal() const;
  // True for ordinals read with their sign (signed integers and 64-bit signed integers).
  bool EstSigne() const;
  // Reads the ordinal stored at AValeur by its size and sign; false for other kinds or sizes.
  [[nodiscard]] bool LireOrdinal(const void* AValeur, int64_t& AOrdinal) const;

  // Builders used by the declaration macros.
  static TTypeInfo Ordinal(TTypeKind AKind, const char* ANom, size_t ATaille, TOrdType AOrd, int64_t AMin, int64_t AMax);
  static TTypeInfo Enumeration(const char* ANom, size_t ATaille, std::string_view ANomsValeurs);
  static TTypeInfo Record(const char* ANom, size_t ATaille, std::vector<TChampRecord> AChamps, TAttributsRtti AAttributs = {});
  // A copy of another type's descriptor under its own name and attributes.
  static TTypeInfo Distinct(const TTypeInfo* ABase, const char* ANom, TAttributsRtti AAttributs = {});
  template <class T>
  static TTypeInfo AvecOperations(TTypeInfo AInfo)
  {
    AInfo.Operations = OperationsDe<T>();
    return AInfo;
  }
};

template <class A>
const A* AttributDe(const TAttributsRtti& AAttributs)
{
  for (const auto& LAttribut : AAttributs)
    if (LAttribut && LAttribut->template Est<A>())
      return static_cast<const A*>(LAttribut.get());
  return nullptr;
}
template <class A>
const A* TTypeInfo::Attribut() const
{
  return AttributDe<A>(Attributs);
}

// Counts the names of a stringised list "a, b, c" at compile time.
constexpr int CompterNomsRtti(std::string_view ANoms)
{
  int n = 1;
  for (char c : ANoms)
    n += c == ',';
  return n;
}
// False when a name of the list is empty ("a, , b", "a, b,"): C++ takes the trailing comma of an
// enumeration, the names would not.
constexpr bool NomsRttiBienFormes(std::string_view ANoms)
{
  bool LVide = true;
  for (char c : ANoms) {
    if (c == ',') {
      if (LVide)
        return false;
      LVide = true;
    } else if (c != ' ' && c != '\t' && c != '\n')
      LVide = false;
  }
  return !LVide;
}

// ---- Members of a record, counted by the compiler -------------------------------------------
// An aggregate T{x, x, x} compiles when T has at least three members (a base counts as one), with
// x a value that converts to a reference to anything; a member that such a value cannot initialise
// (a type that cannot be copied) is tried with {} instead. A C array counts one per element (brace
// elision), which the check takes for a missing field: records hold std::array.

template <size_t>
struct TValeurQuelconqueRtti_
{
  template <class U>
  operator U&() const&&;  // asked about in requires-expressions only, never called
};

template <class T, size_t... I>
constexpr bool InitialisableRtti_(std::index_sequence<I...>)
{
  return requires { T{TValeurQuelconqueRtti_<I>{}...}; };
}
template <class T, size_t... I>
constexpr bool InitialisableAccoladesRtti_(std::index_sequence<I...>)
{
  return requires { T{TValeurQuelconqueRtti_<I>{}..., {}}; };
}

// The number of members of the aggregate T; past 512 the count stops (a C array of that size).
template <class T, size_t N = 0>
constexpr size_t NombreMembresRtti_()
{
  if constexpr (N < 512 &&
                (InitialisableRtti_<T>(std::make_index_sequence<N + 1>()) || InitialisableAccoladesRtti_<T>(std::make_index_sequence<N>())))
    return NombreMembresRtti_<T, N + 1>();
  else
    return N;
}

// The members of T; ANommes when T is not an aggregate, which the record macro reports itself.
template <class T>
constexpr size_t MembresRecordRtti_(size_t ANommes)
{
  if constexpr (std::is_aggregate_v<T>)
    return NombreMembresRtti_<T>();
  else
    return ANommes;
}

// The members of T, whose only base is B, counting those of B instead of B itself.
template <class T, class B>
constexpr size_t MembresRecordDeriveRtti_(size_t ANommes)
{
  if constexpr (std::is_aggregate_v<T> && std::is_aggregate_v<B>)
    return NombreMembresRtti_<T>() - 1 + NombreMembresRtti_<B>();
  else
    return ANommes;
}

// The number of fields of a record macro's list, in an unevaluated operand.
template <class... C>
std::integral_constant<size_t, sizeof...(C)> CompterChampsRtti_(const C&...);

template <class T>
struct TTypeInfoDe;  // specialised by the declaration macros and below

template <class T>
const TTypeInfo* TypeInfo()
{
  return TTypeInfoDe<std::remove_cv_t<T>>::Get();
}

template <class T>
concept AvecTypeInfo = requires
{
  TTypeInfoDe<std::remove_cv_t<T>>::Get();
};

// Declares an enumeration of one byte (Delphi's size) whose values run from 0 in the order of the
// list, and its descriptor, from the one list: a value cannot be added without its name. At global
// scope.
#define VN_ENUMERATION(TypeEnum_, ...)                                                                             \
  enum TypeEnum_ : uint8_t { __VA_ARGS__ };                                                                        \
  static_assert(NomsRttiBienFormes(#__VA_ARGS__), #TypeEnum_ ": an empty name in the list (a comma too many?)");   \
  template <>                                                                                                      \
  struct TBornesEnumeration<TypeEnum_>                                                                             \
  {                                                                                                                \
    static constexpr int Min = 0;                                                                                  \
    static constexpr int Max = CompterNomsRtti(#__VA_ARGS__) - 1;                                                  \
  };                                                                                                               \
  template <>                                                                                                      \
  struct TTypeInfoDe<TypeEnum_>                                                                                    \
  {                                                                                                                \
    static const TTypeInfo* Get()                                                                                  \
    {                                                                                                              \
      static const TTypeInfo LInfo_ =                                                                              \
        TTypeInfo::AvecOperations<TypeEnum_>(TTypeInfo::Enumeration(#TypeEnum_, sizeof(TypeEnum_), #__VA_ARGS__)); \
      return &LInfo_;                                                                                              \
    }                                                                                                              \
  }

// Declares the descriptor of a record and its fields (VN_CHAMP), at global scope. The list names
// every member of the record: a member left out would silently not travel, so the build refuses
// it, naming the record. The record is an aggregate (public members, no constructor of its own);
// VN_RECORD_DERIVE is for a record with a base, VN_RECORD_NON_COMPTABLE for one that is not an
// aggregate.
#define VN_RECORD(TypeRecord_, ...) VN_RECORD_ATTRIBUTS(TypeRecord_, (), __VA_ARGS__)

// The offset of a member of R, read on a record built for the purpose: offsetof is defined for
// standard-layout types only, and a record holding a std::function, or members on both sides of
// a base, is not one. The offsets are those of the compiler's layout, so the binary forms stay.
template <class R, class C, class M>
size_t OffsetMembreRtti_(M C::*AMembre)
{
  static_assert(std::is_default_constructible_v<R>, "a record's descriptor builds one record to read the offsets of its fields");
  const R LRecord{};
  return static_cast<size_t>(reinterpret_cast<const char*>(std::addressof(LRecord.*AMembre)) -
                             reinterpret_cast<const char*>(std::addressof(LRecord)));
}

// One field of a record, with its attributes (std::shared_ptr of TAttributRtti descendants).
#define VN_CHAMP(Champ, ...)                                                                                             \
  ::TChampRecord                                                                                                         \
  {                                                                                                                      \
#Champ, OffsetChamp_(&LR_::Champ), &::TTypeInfoDe < std::remove_cv_t < decltype(LR_::Champ)>> ::Get, { __VA_ARGS__ } \
  }

#define VN_SANS_PARENTHESES_(...) __VA_ARGS__

// A record whose type carries attributes (a comparer, a text form, the name of a set of
// options...): the attributes between parentheses, then the fields.
#define VN_RECORD_ATTRIBUTS(TypeRecord_, Attributs_, ...)                                                                \
  static_assert(std::is_aggregate_v<TypeRecord_>,                                                                        \
                #TypeRecord_ ": not an aggregate, the compiler cannot count its members (see VN_RECORD_NON_COMPTABLE)"); \
  VN_DESCRIPTEUR_RECORD_(TypeRecord_, Attributs_, ::MembresRecordRtti_<TypeRecord_>(ChampsNommes_), __VA_ARGS__)

// A record whose one base holds members too (the fields of both are listed): the base is named so
// that its members are counted with the record's.
#define VN_RECORD_DERIVE(TypeRecord_, TypeBase_, ...)                                                                            \
  static_assert(std::is_base_of_v<TypeBase_, TypeRecord_> && std::is_aggregate_v<TypeRecord_> && std::is_aggregate_v<TypeBase_>, \
                #TypeRecord_ ": VN_RECORD_DERIVE wants an aggregate derived from the aggregate " #TypeBase_);                    \
  VN_DESCRIPTEUR_RECORD_(TypeRecord_, (), (::MembresRecordDeriveRtti_<TypeRecord_, TypeBase_>(ChampsNommes_)), __VA_ARGS__)

// The way out for a record that is not an aggregate (it has constructors): the compiler cannot
// count its members, so the number of members is written by hand beside the list and both are
// compared. Every use says why the record cannot be an aggregate.
#define VN_RECORD_NON_COMPTABLE(TypeRecord_, Attributs_, NombreMembres_, ...) \
  VN_DESCRIPTEUR_RECORD_(TypeRecord_, Attributs_, size_t{NombreMembres_}, __VA_ARGS__)

// The counts are compared in the body of Get, where the record's descriptor is complete: a record
// may hold a vector of itself, whose descriptor names this one.
#define VN_DESCRIPTEUR_RECORD_(TypeRecord_, Attributs_, MembresComptes_, ...)                                                             \
  template <>                                                                                                                             \
  struct TTypeInfoDe<TypeRecord_>                                                                                                         \
  {                                                                                                                                       \
    using LR_ = TypeRecord_;                                                                                                              \
    template <class M, class C>                                                                                                           \
    static size_t OffsetChamp_(M C::*AMembre)                                                                                             \
    {                                                                                                                                     \
      return ::OffsetMembreRtti_<LR_>(AMembre);                                                                                           \
    }                                                                                                                                     \
    static const TTypeInfo* Get()                                                                                                         \
    {                                                                                                                                     \
      constexpr size_t ChampsNommes_ = decltype(::CompterChampsRtti_(__VA_ARGS__))::value;                                                \
      constexpr size_t Membres_ = MembresComptes_;                                                                                        \
      static_assert(Membres_ <= ChampsNommes_,                                                                                            \
                    #TypeRecord_ ": a member of the record is missing from its field list, so it would not travel");                      \
      static_assert(Membres_ >= ChampsNommes_,                                                                                            \
                    #TypeRecord_ ": the field list names more fields than the record has members (one twice? a base: VN_RECORD_DERIVE)"); \
      static const TTypeInfo LInfo_ = TTypeInfo::AvecOperations<TypeRecord_>(                                                             \
        TTypeInfo::Record(#TypeRecord_, sizeof(TypeRecord_), {__VA_ARGS__}, {VN_SANS_PARENTHESES_ Attributs_}));                          \
      return &LInfo_;                                                                                                                     \
    }                                                                                                                                     \
  }

template <class C, class D>
constexpr size_t OffsetChampVerifie_(size_t AOffset)
{
  static_assert(std::is_same_v<std::remove_cv_t<C>, typename D::TypeCpp>, "the field's C++ type is not the one its descriptor stands for");
  return AOffset;
}

// A field whose descriptor is named rather than taken from its C++ type (VN_TYPE_DISTINCT).
#define VN_CHAMP_TYPE(Champ, Descripteur, ...)                                                                                        \
  ::TChampRecord                                                                                                                      \
  {                                                                                                                                   \
#Champ, ::OffsetChampVerifie_ < decltype(LR_::Champ), Descripteur>(OffsetChamp_(&LR_::Champ)), &Descripteur::Get, { __VA_ARGS__ } \
  }

// A field without type information: walkers see its name and offset only.
#define VN_CHAMP_SANS_TYPE(Champ, ...)                          \
  ::TChampRecord                                                \
  {                                                             \
#Champ, OffsetChamp_(&LR_::Champ), nullptr, { __VA_ARGS__ } \
  }

// Declares Descripteur, the descriptor of a type that C++ spells as TypeCpp_ but that has its
// own name and attributes (Delphi's "type X = type Y"). At global scope.
#define VN_TYPE_DISTINCT(Descripteur, TypeCpp_, Nom, ...)                                              \
  struct Descripteur                                                                                   \
  {                                                                                                    \
    using TypeCpp = TypeCpp_;                                                                          \
    static const TTypeInfo* Get()                                                                      \
    {                                                                                                  \
      static const TTypeInfo LInfo_ = TTypeInfo::Distinct(::TypeInfo<TypeCpp_>(), Nom, {__VA_ARGS__}); \
      return &LInfo_;                                                                                  \
    }                                                                                                  \
  }

// Methods of an interface's descriptor; an interface that is walked by type (services) declares
// them by specialising this template.
template <class I>
struct TMethodesInterface
{
  static constexpr TFonctionTypeInfo Parent = nullptr;
  static std::vector<TMethodeInterface> Methodes() { return {}; }
};

// ---- Descriptors of the basic types -------------------------------------------------------

#define VN_TYPEINFO_ORDINAL(Type, Kind, Nom, Ord, Min, Max)                                                                        \
  template <>                                                                                                                      \
  struct TTypeInfoDe<Type>                                                                                                         \
  {                                                                                                                                \
    static const TTypeInfo* Get()                                                                                                  \
    {                                                                                                                              \
      static const TTypeInfo LInfo_ = TTypeInfo::AvecOperations<Type>(TTypeInfo::Ordinal(Kind, Nom, sizeof(Type), Ord, Min, Max)); \
      return &LInfo_;                                                                                                              \
    }                                                                                                                              \
  }

VN_TYPEINFO_ORDINAL(int8_t, tkInteger, "ShortInt", otSByte, INT8_MIN, INT8_MAX);
VN_TYPEINFO_ORDINAL(uint8_t, tkInteger, "Byte", otUByte, 0, UINT8_MAX);
VN_TYPEINFO_ORDINAL(int16_t, tkInteger, "SmallInt", otSWord, INT16_MIN, INT16_MAX);
VN_TYPEINFO_ORDINAL(uint16_t, tkInteger, "Word", otUWord, 0, UINT16_MAX);
VN_TYPEINFO_ORDINAL(int32_t, tkInteger, "Integer", otSLong, INT32_MIN, INT32_MAX);
VN_TYPEINFO_ORDINAL(uint32_t, tkInteger, "Cardinal", otULong, 0, UINT32_MAX);
VN_TYPEINFO_ORDINAL(int64_t, tkInt64, "Int64", otSLong, INT64_MIN, INT64_MAX);
VN_TYPEINFO_ORDINAL(uint64_t, tkInt64, "UInt64", otULong, 0, -1);
VN_TYPEINFO_ORDINAL(char16_t, tkWChar, "Char", otUWord, 0, 0xFFFF);
VN_TYPEINFO_ORDINAL(char, tkChar, "AnsiChar", otUByte, 0, UINT8_MAX);

template <>
struct TTypeInfoDe<bool>
{
  static const TTypeInfo* Get();
};
template <>
struct TTypeInfoDe<double>
{
  static const TTypeInfo* Get();
};
template <>
struct TTypeInfoDe<float>
{
  static const TTypeInfo* Get();
};
template <>
struct TTypeInfoDe<std::string>
{
  static const TTypeInfo* Get();
};
template <>
struct TTypeInfoDe<TGUID>
{
  static const TTypeInfo* Get();
};

template <class T>
requires AvecTypeInfo<T>
struct TTypeInfoDe<std::vector<T>>
{
  static const TTypeInfo* Get()
  {
    static const TTypeInfo LInfo_ = [] {
      TTypeInfo LInfo;
      LInfo.Kind = tkDynArray;
      LInfo.Nom = "TArray<" + TypeInfo<T>()->Nom + ">";
      LInfo.Taille = sizeof(std::vector<T>);
      LInfo.TypeElement = &TTypeInfoDe<T>::Get;
      static const TOperationsType LOps = [] {
        TOperationsType LRes = *OperationsDe<std::vector<T>>();
        LRes.Longueur = [](const void* A) { return static_cast<const std::vector<T>*>(A)->size(); };
        LRes.Element = [](const void* A, size_t i) -> const void* { return &(*static_cast<const std::vector<T>*>(A))[i]; };
        return LRes;
      }();
      LInfo.Operations = &LOps;
      return LInfo;
    }();
    return &LInfo_;
  }
};

template <class T, size_t N>
requires AvecTypeInfo<T>
struct TTypeInfoDe<std::array<T, N>>
{
  static const TTypeInfo* Get()
  {
    static const TTypeInfo LInfo_ = [] {
      TTypeInfo LInfo;
      LInfo.Kind = tkArray;
      LInfo.Nom = "array[0.." + std::to_string(N == 0 ? 0 : N - 1) + "] of " + TypeInfo<T>()->Nom;
      LInfo.Taille = sizeof(std::array<T, N>);
      LInfo.TypeElement = &TTypeInfoDe<T>::Get;
      LInfo.NombreElements = N;
      LInfo.Operations = OperationsDe<std::array<T, N>>();
      return LInfo;
    }();
    return &LInfo_;
  }
};

template <class E>
requires AvecTypeInfo<E>
struct TTypeInfoDe<TEnsemble<E>>
{
  static const TTypeInfo* Get()
  {
    static const TTypeInfo LInfo_ = [] {
      TTypeInfo LInfo;
      LInfo.Kind = tkSet;
      LInfo.Nom = "set of " + TypeInfo<E>()->Nom;
      LInfo.Taille = TEnsemble<E>::TailleStockage;
      LInfo.MinValue = TEnsemble<E>::Min;
      LInfo.MaxValue = TEnsemble<E>::Max;
      LInfo.TypeElement = &TTypeInfoDe<E>::Get;
      LInfo.Operations = OperationsDe<TEnsemble<E>>();
      return LInfo;
    }();
    return &LInfo_;
  }
};

template <InterfaceVn I>
struct TTypeInfoDe<IPtr<I>>
{
  static const TTypeInfo* Get()
  {
    static const TTypeInfo LInfo_ = [] {
      TTypeInfo LInfo;
      LInfo.Kind = tkInterface;
      LInfo.Nom = I::NomInterface;
      LInfo.Taille = sizeof(IPtr<I>);
      LInfo.Guid = GuidDepuisTypeInfo<I>();
      LInfo.Parent = TMethodesInterface<I>::Parent;
      LInfo.Methodes = TMethodesInterface<I>::Methodes();
      LInfo.Operations = OperationsDe<IPtr<I>>();
      return LInfo;
    }();
    return &LInfo_;
  }
};

template <class C>
requires std::is_base_of_v<TObject, C>
struct TTypeInfoDe<C*>
{
  static const TTypeInfo* Get()
  {
    static const TTypeInfo LInfo_ = [] {
      TTypeInfo LInfo;
      LInfo.Kind = tkClass;
      LInfo.Classe = &C::ClasseStatique();
      LInfo.Nom = LInfo.Classe->ClassName();
      LInfo.Taille = sizeof(C*);
      LInfo.Operations = OperationsDe<C*>();
      return LInfo;
    }();
    return &LInfo_;
  }
};

// Class references (Delphi's TClass): a pointer to the class's descriptor.
template <>
struct TTypeInfoDe<const TClasse*>
{
  static const TTypeInfo* Get();
};

// Delphi's "array[TypeEnum] of T": one element per value of the enumeration, indexed by it.
template <class E, class T>
requires EnumerationBornee<E>
struct TTableauEnum
{
  static constexpr int Min = TBornesEnumeration<E>::Min;
  static constexpr int Max = TBornesEnumeration<E>::Max;

  T& operator[](E AIndex) { return Valeurs[static_cast<size_t>(static_cast<int>(AIndex) - Min)]; }
  const T& operator[](E AIndex) const { return Valeurs[static_cast<size_t>(static_cast<int>(AIndex) - Min)]; }
  friend bool operator==(const TTableauEnum&, const TTableauEnum&) = default;

  std::array<T, Max - Min + 1> Valeurs{};
};

template <class E, class T>
requires AvecTypeInfo<E> && AvecTypeInfo<T>
struct TTypeInfoDe<TTableauEnum<E, T>>
{
  static const TTypeInfo* Get()
  {
    static const TTypeInfo LInfo_ = [] {
      TTypeInfo LInfo;
      LInfo.Kind = tkArray;
      LInfo.Nom = "array[" + TypeInfo<E>()->Nom + "] of " + TypeInfo<T>()->Nom;
      LInfo.Taille = sizeof(TTableauEnum<E, T>);
      LInfo.TypeElement = &TTypeInfoDe<T>::Get;
      LInfo.TypeIndex = &TTypeInfoDe<E>::Get;
      LInfo.NombreElements = TTableauEnum<E, T>::Max - TTableauEnum<E, T>::Min + 1;
      LInfo.Operations = OperationsDe<TTableauEnum<E, T>>();
      return LInfo;
    }();
    return &LInfo_;
  }
};

// TDateTime is a double in C++; its descriptor keeps it apart (its own comparer, serialiser).
VN_TYPE_DISTINCT(TTypeInfoDateTime, double, "TDateTime");
