/*
 * Flattens the type information of a record into a list of fields with absolute offsets, then
 * reads, prints and compares records through that list. CreerInfosChamps descends into nested
 * records and one-dimensional static arrays, while CreerInfosChampsAPlat stays at the top level;
 * both register their fields through TInfosChamps::Ajouter, which keeps the creation order and an
 * index by lower-cased name. TComparateurChamps turns field names into sort keys holding an
 * offset, a comparer and a weak pointer to the field, so the list must outlive the keys. Records
 * travel as bare addresses: the caller must pass one of the type that was described.
 */
#include "CommunProduits/Fondation/ChampsRTTI.h"

#include "CommunProduits/Fondation/BaseComparer.h"
#include "CommunProduits/Fondation/BaseSerializer.h"
#include "CommunProduits/Fondation/BaseStringRepr.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "Plateforme/Systeme/Unicode.h"

// ---- TInfoChamp ---------------------------------------------------------------------------

TInfoChamp::TInfoChamp(const TInfoChamp* AParent, std::string ANom, int32_t AOffset, int32_t ASize, const TTypeInfo* ATypeInfo)
    : FNomChamp(std::move(ANom)), FParent(AParent), FOffset(AOffset), FSize(ASize), FTypeInfo(ATypeInfo)
{
  // Without type information the kind stays 0 and the comparer, serialiser and text form stay nil;
  // naming such a field as a sort key then raises.
  if (!FTypeInfo)
    return;
  FTypeKind = FTypeInfo->Kind;
  FComparateur = TInfosGlobalesComparateurs::Get(FTypeInfo, FSize);
  FSerialiseur = TInfosGlobalesSerialiseurs::Get(FTypeInfo, FSize);
  FStringRepr = TInfosGlobalesStringRepr::Get(FTypeInfo, FSize);
}

bool TInfoChamp::GetBoolean(const void* APourContenu) const
{
  // Descriptors are compared by address, and before the read: for a field of another type the
  // memory is not touched.
  return FTypeInfo == TypeInfo<bool>() && *static_cast<const bool*>(Adresse(APourContenu));
}

uint32_t TInfoChamp::GetCardinal(const void* APourContenu) const
{
  return FTypeInfo == TypeInfo<uint32_t>() ? *static_cast<const uint32_t*>(Adresse(APourContenu)) : 0;
}

void TInfoChamp::SetBoolean(void* APourContenu, bool ADeValeur) const
{
  if (FTypeInfo == TypeInfo<bool>())
    *static_cast<bool*>(Adresse(APourContenu)) = ADeValeur;
}

void TInfoChamp::SetCardinal(void* APourContenu, uint32_t ADeValeur) const
{
  // A field of another type is left as it is, without any report, since storing four bytes in a
  // narrower field would overwrite its neighbour.
  if (FTypeInfo == TypeInfo<uint32_t>())
    *static_cast<uint32_t*>(Adresse(APourContenu)) = ADeValeur;
}

TValue TInfoChamp::GetValue(const void* AData) const { return TValue::Depuis(Adresse(AData), FTypeInfo); }

namespace
{
std::string TexteOuTableau(const void* AValeur, const TTypeInfo* ATypeInfo)
{
  // Recurses through the element type, so an array of arrays gives "[[1,2],[3,4]]" and a length of
  // 0 gives "[]".
  if (ATypeInfo && (ATypeInfo->Kind == tkArray || ATypeInfo->Kind == tkDynArray)) {
    std::string LRes = "[";
    size_t n = LongueurTableau(AValeur, ATypeInfo);
    for (size_t i = 0; i < n; ++i) {
      if (i)
        LRes += ",";
      LRes += TexteOuTableau(ElementTableau(AValeur, ATypeInfo, i), ATypeInfo->Element());
    }
    return LRes + "]";
  }
  return TexteValeur(AValeur, ATypeInfo);
}
}  // namespace

std::string TInfoChamp::StrContenuChamp(const void* AData) const
{
  try {
    // The text form comes first: an array that has one is not spelled out element by element.
    if (FStringRepr)
      return FStringRepr->ToStringRepr(Adresse(AData));
    TValue LValeur = GetValue(AData);
    return TexteOuTableau(LValeur.Adresse(), LValeur.TypeInfo());
  } catch (...) {
    // Any exception becomes this marker, so one unreadable field does not stop StrContenuSimple
    // from listing the others. A wrong record address is not an exception and is not caught here.
    return ChampsRTTI_RS_ContenuInvalide;
  }
}

bool TInfoChamp::CheckValue(const void* AData) const
{
  if (!FTypeInfo || FTypeInfo->Kind != tkEnumeration)
    return true;
  int64_t LOrdinal;
  // An ordinal that cannot be read counts as an invalid value. Both bounds below are inclusive:
  // with 0 and 2 declared, 2 passes and 3 fails.
  if (!FTypeInfo->LireOrdinal(Adresse(AData), LOrdinal))
    return false;
  return LOrdinal >= FTypeInfo->MinValue && LOrdinal <= FTypeInfo->MaxValue;
}

bool TInfoChamp::Parent_Has_Repr() const
{
  // Starts at the parent, so the field's own text form does not count, and climbs through all
  // ancestors, not just the nearest.
  for (const TInfoChamp* p = FParent; p; p = p->FParent)
    if (p->FStringRepr)
      return true;
  return false;
}

std::string TInfoChamp::ToString() const { return FNomChamp + " @" + std::to_string(FOffset) + " : " + NomTypeKind(TypeKind()); }

// ---- TInfosChamps -------------------------------------------------------------------------

const TInfoChamp* TInfosChamps::GetInfoChamp(std::string_view ANomChamp) const
{
  // The name must be lowered by the same function as in Ajouter, or stored keys would not be
  // found.
  auto LTrouve = FChampsParNom.find(MinusculesInvariantes(ANomChamp));
  return LTrouve == FChampsParNom.end() ? nullptr : LTrouve->second;
}

std::vector<std::string> TInfosChamps::GetNomChamps() const
{
  std::vector<std::string> LRes;
  LRes.reserve(FChamps.size());
  for (const auto& LChamp : FChamps)
    LRes.push_back(LChamp->NomChamp());
  return LRes;
}

bool TInfosChamps::Garder(const TInfoChamp& AChamp, TypeModeFiltreChamps AFiltre)
{
  if (AFiltre == mfRaw)
    return true;
  // The ancestor test comes before the field's own: under a parent with a text form, even a field
  // that has one is dropped. A static array without a text form stays, and so do its non-record
  // elements.
  if (AChamp.Parent_Has_Repr())
    return false;
  return AChamp.StringRepr() != nullptr || AChamp.TypeKind() != tkRecord;
}

// This method, StrContenuSimple, GetValuesAffichables and ContenuInexistant walk the same list
// with the same filter, so entry i stands for the same field in each result. Keep them in step.
std::vector<std::string> TInfosChamps::NomsChamps(TypeModeFiltreChamps AFiltre) const
{
  std::vector<std::string> LRes;
  for (const auto& LChamp : FChamps)
    if (Garder(*LChamp, AFiltre))
      LRes.push_back(LChamp->ToString());
  return LRes;
}

std::vector<std::string> TInfosChamps::StrContenuSimple(const void* AData, TypeModeFiltreChamps AFiltre) const
{
  std::vector<std::string> LRes;
  for (const auto& LChamp : FChamps)
    if (Garder(*LChamp, AFiltre))
      LRes.push_back(LChamp->StrContenuChamp(AData));
  return LRes;
}

std::vector<TValueAffichable> TInfosChamps::GetValuesAffichables(const void* AData, TypeModeFiltreChamps AFiltre) const
{
  std::vector<TValueAffichable> LRes;
  for (const auto& LChamp : FChamps)
    if (Garder(*LChamp, AFiltre))
      LRes.push_back({LChamp->StrContenuChamp(AData), LChamp->GetValue(AData)});
  return LRes;
}

std::vector<std::string> TInfosChamps::ContenuInexistant(TypeModeFiltreChamps AFiltre) const
{
  std::vector<std::string> LRes;
  for (const auto& LChamp : FChamps)
    if (Garder(*LChamp, AFiltre))
      LRes.push_back(ChampsRTTI_RS_ContenuInexistant);
  return LRes;
}

std::string TInfosChamps::ToString() const
{
  std::string LRes;
  for (const auto& LChamp : FChamps)
    LRes += LChamp->ToString() + "; ";
  return LRes;
}

TInfoChamp* TInfosChamps::Ajouter(std::unique_ptr<TInfoChamp> AChamp)
{
  std::string LCle = MinusculesInvariantes(AChamp->NomChamp());
  // Tested before anything is stored, so a duplicate leaves both the list and the index unchanged.
  if (FChampsParNom.count(LCle))
    throw EListError(Systeme_RS_DoublonsNonAutorises);
  // Taken before the move empties AChamp. The address stays valid when the vector grows, because
  // the vector holds pointers; the index and the children's parent links rely on that.
  TInfoChamp* LChamp = AChamp.get();
  FChamps.push_back(std::move(AChamp));
  FChampsParNom.emplace(std::move(LCle), LChamp);
  return LChamp;
}

namespace
{
int32_t TailleDe(const TTypeInfo* ATypeInfo) { return ATypeInfo ? static_cast<int32_t>(ATypeInfo->Taille) : -1; }

// Adds each field before its sub-fields, so a parent exists when its children point to it. ABase
// is the absolute offset of the enclosing record: with B at 8 and C at 4 inside it, "B.C" is
// stored at 12.
void Decrire(TInfosChamps& AInfos, const TTypeInfo* ATypeInfo, const TInfoChamp* AParent, const std::string& APrefixe, int32_t ABase)
{
  if (!ATypeInfo || ATypeInfo->Kind != tkRecord)
    return;
  for (const TChampRecord& LChampRecord : ATypeInfo->Champs) {
    const TTypeInfo* LType = LChampRecord.TypeInfo();
    TInfoChamp* LChamp = AInfos.Ajouter(std::make_unique<TInfoChamp>(
      AParent, APrefixe + LChampRecord.Nom, ABase + static_cast<int32_t>(LChampRecord.Offset), TailleDe(LType), LType));
    if (!LType)
      continue;
    if (LType->Kind == tkRecord) {
      Decrire(AInfos, LType, LChamp, LChamp->NomChamp() + ".", LChamp->Offset());
    } else if (LType->Kind == tkArray && LType->NombreDimensions == 1) {
      const TTypeInfo* LIndex = LType->Index();
      std::vector<std::string> LValeurs;
      // An enumeration index gives names such as "T[x]"; with any other index the elements are
      // numbered from 0.
      for (size_t i = 0; i < LType->NombreElements; ++i)
        LValeurs.push_back(LIndex && LIndex->Kind == tkEnumeration ? LIndex->NomValeur(LIndex->MinValue + static_cast<int64_t>(i))
                                                                   : std::to_string(i));
      LChamp->SetValeursEnum(LValeurs);
      const TTypeInfo* LElement = LType->Element();
      if (!LElement)
        continue;
      // For an array at offset 16 with 4-byte elements, element 2 is at 16 + 2 * 4 = 24. The
      // recursive call returns at once unless the element is a record, so an array inside an array
      // is not opened further.
      for (size_t i = 0; i < LValeurs.size(); ++i) {
        TInfoChamp* LElementChamp = AInfos.Ajouter(
          std::make_unique<TInfoChamp>(LChamp, LChamp->NomChamp() + "[" + LValeurs[i] + "]",
                                       LChamp->Offset() + static_cast<int32_t>(i * LElement->Taille), TailleDe(LElement), LElement));
        Decrire(AInfos, LElement, LElementChamp, LElementChamp->NomChamp() + ".", LElementChamp->Offset());
      }
    } else if (LType->Kind == tkDynArray && !LChamp->Comparateur()) {
      // Dynamic arrays of one-byte integers get a blob comparer chosen by sign when the registry
      // gave none; otherwise they would be refused as sort keys.
      const TTypeInfo* LElement = LType->Element();
      if (LElement && LElement->Kind == tkInteger && LElement->Taille == 1)
        LChamp->SetComparateur(
          CreerComparateur(LElement->EstSigne() ? &TBaseComparer::ComparerBlobShortInt : &TBaseComparer::ComparerBlob));
    }
  }
}
}  // namespace

std::unique_ptr<TInfosChamps> CreerInfosChamps(const TTypeInfo* ATypeInfo)
{
  auto LInfos = std::make_unique<TInfosChamps>();
  Decrire(*LInfos, ATypeInfo, nullptr, "", 0);
  return LInfos;
}

std::unique_ptr<TInfosChamps> CreerInfosChampsAPlat(const TTypeInfo* ATypeInfo)
{
  auto LInfos = std::make_unique<TInfosChamps>();
  // Another kind of type gives an empty list, not nil.
  if (!ATypeInfo || ATypeInfo->Kind != tkRecord)
    return LInfos;
  for (const TChampRecord& LChampRecord : ATypeInfo->Champs) {
    const TTypeInfo* LType = LChampRecord.TypeInfo();
    std::string LNom = LChampRecord.Nom;
    if (LType && LType->Kind == tkArray) {
      if (LType->NombreDimensions != 1)
        continue;
      LNom += Format("[%d]", {static_cast<int64_t>(LType->NombreElements)});
    } else if (LType && LType->Kind == tkDynArray) {
      // The suffix becomes part of the name, so GetInfoChamp needs "V[Dyn(8)]" here, not "V". An
      // element without type information shows as -1.
      LNom += Format("[Dyn(%d)]", {static_cast<int64_t>(TailleDe(LType->Element()))});
    }
    LInfos->Ajouter(std::make_unique<TInfoChamp>(nullptr, LNom, static_cast<int32_t>(LChampRecord.Offset), TailleDe(LType), LType));
  }
  return LInfos;
}

// ---- TComparateurChamps -------------------------------------------------------------------

namespace
{
// Texts compared ignoring case and diacritics: what a key written "Nom^" asks for.
int32_t ComparerTexteSansAccents(const void* A, const void* B)
{
  return ComparerTextesCollation(*static_cast<const std::string*>(A), *static_cast<const std::string*>(B), fcSansCasseNiAccents);
}
}  // namespace

void TypeComparateur::SetComparateur(IPtr<IComparateurNonType> AComparateur)
{
  // Looked up before the move below empties AComparateur. For a comparer of another class Fonction
  // is nil and AppliquerComparateur goes through the interface.
  auto* LParFonction = dynamic_cast<TComparateurNonTypeFoncComparaison*>(AComparateur.get());
  Fonction = LParFonction ? LParFonction->Fonction() : nullptr;
  Comparateur = std::move(AComparateur);
}

std::string TypeComparateur::ToString() const
{
  if (!Champ)
    return "(nil)";
  // The "^" of a requested name is not kept in the key, so it does not show here.
  return (Inverse ? "!" : "") + Champ->NomChamp();
}

TComparateurChamps::TComparateurChamps(const std::vector<std::string>& AChamps, const TInfosChamps* AInfosChamps)
{
  FComparateurs.reserve(AChamps.size());
  for (const std::string& LNomDemande : AChamps) {
    std::string_view LNom = LNomDemande;
    TypeComparateur LCle;
    // The markers are cut from both ends and may be combined: "!Nom^" looks up "Nom", descending
    // and without accents.
    if (!LNom.empty() && LNom.front() == '!') {
      LCle.Inverse = true;
      LNom.remove_prefix(1);
    }
    bool LSansAccents = false;
    if (!LNom.empty() && LNom.back() == '^') {
      LSansAccents = true;
      LNom.remove_suffix(1);
    }
    // Goes through the free function, so a nil list is reported as an absent field.
    LCle.Champ = GetInfoChamp(AInfosChamps, LNom);
    if (!LCle.Champ) {
      FNbChamps = 0;
      throw EExceptionErreurCreationIndex(ChampsRTTI_RS_ChampInexistant_S, {LNom});
    }
    LCle.Offset = LCle.Champ->Offset();
    // The accent-free routine reads both addresses as std::string, so it is limited to text
    // fields; on another kind the "^" has no effect and the field's own comparer is used.
    if (LSansAccents && LCle.Champ->TypeKind() == tkUString)
      LCle.SetComparateur(CreerComparateur(&ComparerTexteSansAccents));
    else
      LCle.SetComparateur(LCle.Champ->Comparateur());
    // Refused here because a key without comparer returns 0 for every pair and would silently not
    // sort.
    if (!LCle.Comparateur) {
      FNbChamps = 0;
      throw EExceptionErreurCreationIndex(ChampsRTTI_RS_PasDeComparateur_S, {LNom});
    }
    FComparateurs.push_back(std::move(LCle));
  }
  FNbChamps = static_cast<int32_t>(FComparateurs.size());
}

TComparateurChamps::TComparateurChamps(const std::vector<const TInfoChamp*>& ATableauChamps)
{
  FComparateurs.reserve(ATableauChamps.size());
  for (const TInfoChamp* LChamp : ATableauChamps) {
    TypeComparateur LCle;
    LCle.Champ = LChamp;
    // A nil entry still takes a position: it compares as equal and counts in the ALevel of
    // ComparerArticles.
    if (LChamp) {
      LCle.Offset = LChamp->Offset();
      LCle.SetComparateur(LChamp->Comparateur());
    }
    FComparateurs.push_back(std::move(LCle));
  }
  FNbChamps = static_cast<int32_t>(FComparateurs.size());
}

std::vector<const TInfoChamp*> TComparateurChamps::GetChamps() const
{
  std::vector<const TInfoChamp*> LRes;
  for (const TypeComparateur& LCle : FComparateurs)
    LRes.push_back(LCle.Champ);
  return LRes;
}

std::string TComparateurChamps::ToString() const
{
  std::string LRes = "[";
  for (size_t i = 0; i < FComparateurs.size(); ++i) {
    if (i)
      LRes += ", ";
    LRes += FComparateurs[i].ToString();
  }
  return LRes + "]";
}
