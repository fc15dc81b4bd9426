/*
 * Builds and queries the run-time descriptors of types. The builders fill a TTypeInfo by value;
 * each Get at the end wraps one, with its copy operations, in a function-local static, so a
 * descriptor is made on the first call, once even with several threads, and its address stays the
 * same afterwards. The query methods only read the descriptor. They depend on what the builders
 * stored: names in value order, the size in bytes and the bounds.
 */
#include "Plateforme/Rtti/Rtti.h"

#include <algorithm>
#include <iterator>
#include <cfloat>
#include <cstring>

#include "Plateforme/Systeme/Exception.h"

namespace
{
// Folds ASCII letters only, so accented letters must match byte for byte. The size test comes
// first because std::equal reads as many characters of B as A has.
bool EgauxSansCasse(std::string_view A, std::string_view B)
{
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char x, char y) {
           return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
         });
}

// The result is a view into the caller's text, so it must be copied before that text goes away.
std::string_view SansBlancs(std::string_view s)
{
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}
}  // namespace

const char* NomTypeKind(TTypeKind AKind)
{
  // Indexed by the kind's numeric value: the order must follow TTypeKind exactly, and a new kind
  // needs its name at the same position.
  static const char* const LNoms[] = {"tkUnknown", "tkInteger",  "tkChar",    "tkEnumeration", "tkFloat",   "tkString",
                                      "tkSet",     "tkClass",    "tkMethod",  "tkWChar",       "tkLString", "tkWString",
                                      "tkVariant", "tkArray",    "tkRecord",  "tkInterface",   "tkInt64",   "tkDynArray",
                                      "tkUString", "tkClassRef", "tkPointer", "tkProcedure"};
  return AKind < std::size(LNoms) ? LNoms[AKind] : "tkUnknown";
}

std::string TTypeInfo::NomValeur(int64_t AValeur) const
{
  // The sign is tested before the cast, since -1 would become a huge unsigned index. Types without
  // names end up with the number as text.
  if (AValeur >= 0 && static_cast<uint64_t>(AValeur) < NomsValeurs.size())
    return NomsValeurs[static_cast<size_t>(AValeur)];
  return std::to_string(AValeur);
}

int64_t TTypeInfo::ValeurDeNom(std::string_view ANom) const
{
  for (size_t i = 0; i < NomsValeurs.size(); ++i)
    if (EgauxSansCasse(NomsValeurs[i], ANom))
      return static_cast<int64_t>(i);
  return -1;
}

const TChampRecord* TTypeInfo::Champ(std::string_view ANom) const
{
  for (const TChampRecord& LChamp : Champs)
    if (EgauxSansCasse(LChamp.Nom, ANom))
      return &LChamp;
  return nullptr;
}

bool TTypeInfo::EstOrdinal() const
{
  return Kind == tkInteger || Kind == tkInt64 || Kind == tkChar || Kind == tkWChar || Kind == tkEnumeration;
}

bool TTypeInfo::EstSigne() const
{
  if (Kind == tkInteger)
    return OrdType == otSByte || OrdType == otSWord || OrdType == otSLong;
  // OrdType is not consulted for 64-bit integers: Int64 has a negative MinValue, UInt64 has 0.
  return Kind == tkInt64 && MinValue < 0;
}

bool TTypeInfo::LireOrdinal(const void* AValeur, int64_t& AOrdinal) const
{
  // On every false return AOrdinal keeps its former value.
  if (!EstOrdinal() || !AValeur)
    return false;
  bool LSigne = EstSigne();
  switch (Taille) {
    case 1: {
      uint8_t v;
      // Copying the bytes avoids any demand on the alignment of AValeur.
      std::memcpy(&v, AValeur, 1);
      // The byte 0xFF gives -1 when signed, 255 otherwise.
      AOrdinal = LSigne ? static_cast<int8_t>(v) : v;
      return true;
    }
    case 2: {
      uint16_t v;
      std::memcpy(&v, AValeur, 2);
      AOrdinal = LSigne ? static_cast<int16_t>(v) : v;
      return true;
    }
    case 4: {
      uint32_t v;
      std::memcpy(&v, AValeur, 4);
      // The cast to int64_t is needed: with a bare v both branches would take the type uint32_t,
      // and a signed -1 would come out as 4294967295.
      AOrdinal = LSigne ? static_cast<int32_t>(v) : static_cast<int64_t>(v);
      return true;
    }
    // An unsigned value above INT64_MAX comes out negative, as the bits are kept.
    case 8: std::memcpy(&AOrdinal, AValeur, 8); return true;
    default: return false;
  }
}

TTypeInfo TTypeInfo::Distinct(const TTypeInfo* ABase, const char* ANom, TAttributsRtti AAttributs)
{
  // Kind, size, bounds and operations come from the base, which must not be null; its attributes
  // are replaced, not merged.
  TTypeInfo LInfo = *ABase;
  LInfo.Nom = ANom;
  LInfo.Attributs = std::move(AAttributs);
  return LInfo;
}

TTypeInfo TTypeInfo::Ordinal(TTypeKind AKind, const char* ANom, size_t ATaille, TOrdType AOrd, int64_t AMin, int64_t AMax)
{
  TTypeInfo LInfo;
  LInfo.Kind = AKind;
  LInfo.Nom = ANom;
  LInfo.Taille = ATaille;
  LInfo.OrdType = AOrd;
  LInfo.MinValue = AMin;
  LInfo.MaxValue = AMax;
  return LInfo;
}

TTypeInfo TTypeInfo::Enumeration(const char* ANom, size_t ATaille, std::string_view ANomsValeurs)
{
  TTypeInfo LInfo;
  LInfo.Kind = tkEnumeration;
  LInfo.Nom = ANom;
  LInfo.Taille = ATaille;
  while (!ANomsValeurs.empty()) {
    size_t LVirgule = ANomsValeurs.find(',');
    LInfo.NomsValeurs.emplace_back(SansBlancs(ANomsValeurs.substr(0, LVirgule)));
    // The last name has no comma. Without this exit, npos + 1 would wrap to 0, nothing would be
    // removed and the loop would never end.
    if (LVirgule == std::string_view::npos)
      break;
    ANomsValeurs.remove_prefix(LVirgule + 1);
  }
  LInfo.MinValue = 0;
  // "False, True" gives the bounds 0 to 1; an empty list gives a maximum of -1.
  LInfo.MaxValue = static_cast<int64_t>(LInfo.NomsValeurs.size()) - 1;
  LInfo.OrdType = LInfo.NomsValeurs.size() <= 256 ? otUByte : otUWord;
  return LInfo;
}

TTypeInfo TTypeInfo::Record(const char* ANom, size_t ATaille, std::vector<TChampRecord> AChamps, TAttributsRtti AAttributs)
{
  TTypeInfo LInfo;
  LInfo.Kind = tkRecord;
  LInfo.Nom = ANom;
  LInfo.Taille = ATaille;
  LInfo.Champs = std::move(AChamps);
  LInfo.Attributs = std::move(AAttributs);
  return LInfo;
}

const TTypeInfo* TTypeInfoDe<bool>::Get()
{
  static const TTypeInfo LInfo = [] {
    return TTypeInfo::AvecOperations<bool>(TTypeInfo::Enumeration("Boolean", sizeof(bool), "False, True"));
  }();
  return &LInfo;
}

const TTypeInfo* TTypeInfoDe<double>::Get()
{
  static const TTypeInfo LInfo = [] {
    TTypeInfo LRes;
    LRes.Kind = tkFloat;
    LRes.Nom = "Double";
    LRes.Taille = sizeof(double);
    LRes.FloatType = ftDouble;
    return TTypeInfo::AvecOperations<double>(LRes);
  }();
  return &LInfo;
}

const TTypeInfo* TTypeInfoDe<float>::Get()
{
  static const TTypeInfo LInfo = [] {
    TTypeInfo LRes;
    LRes.Kind = tkFloat;
    LRes.Nom = "Single";
    LRes.Taille = sizeof(float);
    LRes.FloatType = ftSingle;
    return TTypeInfo::AvecOperations<float>(LRes);
  }();
  return &LInfo;
}

const TTypeInfo* TTypeInfoDe<std::string>::Get()
{
  static const TTypeInfo LInfo = [] {
    TTypeInfo LRes;
    LRes.Kind = tkUString;
    LRes.Nom = "string";
    LRes.Taille = sizeof(std::string);
    return TTypeInfo::AvecOperations<std::string>(LRes);
  }();
  return &LInfo;
}

const TTypeInfo* TTypeInfoDe<TGUID>::Get()
{
  static const TTypeInfo LInfo = [] {
    using LR_ = TGUID;
    // Each field holds the address of its type's Get, not a descriptor, so field types are
    // resolved only when asked for.
    std::vector<TChampRecord> LChamps = {
      {"D1", offsetof(LR_, D1), &TTypeInfoDe<uint32_t>::Get, {}},
      {"D2", offsetof(LR_, D2), &TTypeInfoDe<uint16_t>::Get, {}},
      {"D3", offsetof(LR_, D3), &TTypeInfoDe<uint16_t>::Get, {}},
      {"D4", offsetof(LR_, D4), &TTypeInfoDe<std::array<uint8_t, 8>>::Get, {}},
    };
    return TTypeInfo::AvecOperations<TGUID>(TTypeInfo::Record("TGUID", sizeof(TGUID), std::move(LChamps)));
  }();
  return &LInfo;
}

const TTypeInfo* TTypeInfoDe<const TClasse*>::Get()
{
  static const TTypeInfo LInfo = [] {
    TTypeInfo LRes;
    LRes.Kind = tkClassRef;
    LRes.Nom = "TClass";
    LRes.Taille = sizeof(const TClasse*);
    return TTypeInfo::AvecOperations<const TClasse*>(LRes);
  }();
  return &LInfo;
}
