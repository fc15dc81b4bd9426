#include "Plateforme/Rtti/Valeur.h"

#include <cstring>

#include "Plateforme/Systeme/Format.h"

TValue TValue::Depuis(const void* AValeur, const TTypeInfo* ATypeInfo)
{
  TValue LRes;
  if (!AValeur || !ATypeInfo || !ATypeInfo->Operations || !ATypeInfo->Operations->Copier)
    return LRes;
  LRes.FTypeInfo = ATypeInfo;
  LRes.FCopie = ATypeInfo->Operations->Copier(AValeur);
  return LRes;
}

const void* TValue::Adresse() const
{
  if (EstVide())
    return nullptr;
  return FTypeInfo->Operations->Adresse(FCopie);
}

std::string TValue::ToString() const
{
  if (EstVide())
    return "(empty)";
  return TexteValeur(Adresse(), FTypeInfo);
}

bool TValue::TryAsOrdinal(int64_t& AOrdinal) const { return !EstVide() && FTypeInfo->LireOrdinal(Adresse(), AOrdinal); }

size_t TValue::GetArrayLength() const { return EstVide() ? 0 : LongueurTableau(Adresse(), FTypeInfo); }

TValue TValue::GetArrayElement(size_t AIndex) const
{
  if (EstVide())
    return {};
  return Depuis(ElementTableau(Adresse(), FTypeInfo, AIndex), FTypeInfo->Element());
}

size_t LongueurTableau(const void* ATableau, const TTypeInfo* ATypeInfo)
{
  if (!ATableau || !ATypeInfo)
    return 0;
  if (ATypeInfo->Kind == tkArray)
    return ATypeInfo->NombreElements;
  if (ATypeInfo->Kind == tkDynArray && ATypeInfo->Operations && ATypeInfo->Operations->Longueur)
    return ATypeInfo->Operations->Longueur(ATableau);
  return 0;
}

const void* ElementTableau(const void* ATableau, const TTypeInfo* ATypeInfo, size_t AIndex)
{
  if (AIndex >= LongueurTableau(ATableau, ATypeInfo))
    return nullptr;
  if (ATypeInfo->Kind == tkArray) {
    const TTypeInfo* LElement = ATypeInfo->Element();
    if (!LElement)
      return nullptr;
    return static_cast<const char*>(ATableau) + AIndex * LElement->Taille;
  }
  return ATypeInfo->Operations->Element(ATableau, AIndex);
}

namespace
{
void AjouterUtf8(std::string& ARes, char32_t c)
{
  if (c < 0x80) {
    ARes += static_cast<char>(c);
  } else if (c < 0x800) {
    ARes += static_cast<char>(0xC0 | (c >> 6));
    ARes += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    ARes += static_cast<char>(0xE0 | (c >> 12));
    ARes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    ARes += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string TexteEnsemble(const void* AValeur, const TTypeInfo* ATypeInfo)
{
  const TTypeInfo* LElement = ATypeInfo->Element();
  const auto* LOctets = static_cast<const uint8_t*>(AValeur);
  int64_t LPremier = (ATypeInfo->MinValue / 8) * 8;
  std::string LRes = "[";
  bool LPremierNom = true;
  for (int64_t v = ATypeInfo->MinValue; v <= ATypeInfo->MaxValue; ++v) {
    int64_t LRang = v - LPremier;
    if (static_cast<size_t>(LRang / 8) >= ATypeInfo->Taille)
      break;
    if (!((LOctets[LRang / 8] >> (LRang % 8)) & 1))
      continue;
    if (!LPremierNom)
      LRes += ",";
    LPremierNom = false;
    LRes += LElement ? LElement->NomValeur(v) : std::to_string(v);
  }
  return LRes + "]";
}
}  // namespace

std::string TexteValeur(const void* AValeur, const TTypeInfo* ATypeInfo)
{
  if (!AValeur || !ATypeInfo)
    return "(empty)";
  int64_t LOrdinal = 0;
  switch (ATypeInfo->Kind) {
    case tkInteger:
    case tkInt64:
      if (!ATypeInfo->LireOrdinal(AValeur, LOrdinal))
        return "(empty)";
      if (!ATypeInfo->EstSigne() && ATypeInfo->Taille == 8)
        return std::to_string(static_cast<uint64_t>(LOrdinal));
      return std::to_string(LOrdinal);
    case tkEnumeration:
      if (!ATypeInfo->LireOrdinal(AValeur, LOrdinal))
        return "(empty)";
      return ATypeInfo->NomValeur(LOrdinal);
    case tkChar: return std::string(1, *static_cast<const char*>(AValeur));
    case tkWChar: {
      char16_t c;
      std::memcpy(&c, AValeur, sizeof c);
      std::string LRes;
      AjouterUtf8(LRes, c);
      return LRes;
    }
    case tkFloat:
      if (ATypeInfo->FloatType == ftSingle)
        return Format("%g", {*static_cast<const float*>(AValeur)});
      if (ATypeInfo->Taille == sizeof(double))
        return Format("%g", {*static_cast<const double*>(AValeur)});
      return "(empty)";
    case tkUString:
    case tkLString:
    case tkString: return *static_cast<const std::string*>(AValeur);
    case tkSet: return TexteEnsemble(AValeur, ATypeInfo);
    case tkRecord: return "(record)";
    case tkArray: return "(array)";
    case tkDynArray: return "(dynamic array)";
    case tkClass: {
      // Read as TObject*: every class of ours has TObject as its first base, at offset 0.
      const TObject* LObjet = *static_cast<const TObject* const*>(AValeur);
      if (!LObjet)
        return "nil";
      return Format("(%s @ %p)", {LObjet->ClassName(), static_cast<const void*>(LObjet)});
    }
    case tkClassRef: {
      const TClasse* LClasse = *static_cast<const TClasse* const*>(AValeur);
      return LClasse ? LClasse->ClassName() : "nil";
    }
    case tkInterface: {
      const void* LPtr = *static_cast<const void* const*>(AValeur);
      if (!LPtr)
        return "nil";
      return Format("(%s @ %p)", {ATypeInfo->Nom, LPtr});
    }
    default: return "(" + ATypeInfo->Nom + ")";
  }
}
