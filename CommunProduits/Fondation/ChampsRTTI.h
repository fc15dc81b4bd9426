#pragma once
// Field descriptions of a record type: the flattened list of its fields (nested records as
// "B.C", elements of static arrays as "T[x]"), each with its offset from the start of the
// record, its size, type, comparer, serialiser and text form; and the comparer of records on
// named fields that indexes and sorted views use.
//
//   struct TypeEleve { std::string Nom; double Naissance; /* TDateTime */ int32_t Rang; };
//   VN_RECORD(TypeEleve, VN_CHAMP(Nom), VN_CHAMP_TYPE(Naissance, TTypeInfoDateTime), VN_CHAMP(Rang));
//
//   auto LInfos = InfosChampsDe<TypeEleve>();                       // once per record type
//   TComparateurChamps LOrdre({"Nom^", "!Naissance"}, LInfos.get()); // name ignoring case and accents, then youngest first
//   std::stable_sort(v.begin(), v.end(), [&](auto& a, auto& b) { return LOrdre.ComparerArticles(&a, &b) < 0; });

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CommunProduits/Fondation/AttributsRTTI.h"
#include "Plateforme/Rtti/Valeur.h"

VN_ENUMERATION(TypeModeFiltreChamps, mfRaw, mfStd);

VN_RESOURCESTRING(ChampsRTTI_RS_ContenuInvalide, "<Invalide, exception dans TInfoChamp.StrContenuChamp>");
VN_RESOURCESTRING(ChampsRTTI_RS_ContenuInexistant, "<>");
VN_RESOURCESTRING(ChampsRTTI_RS_ChampInexistant_S,
                  "Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ");
VN_RESOURCESTRING(ChampsRTTI_RS_PasDeComparateur_S, "Erreur lors de la création de l'index : pas de comparateur pour le champ \"%s\"");

class TInfoChamp : public TObject
{
  VN_CLASSE(TInfoChamp, TObject)
public:
  // Takes the kind from the type information and the comparer, serialiser and text form from
  // the three registries. ASize is -1 for a field without type information.
  TInfoChamp(const TInfoChamp* AParent, std::string ANom, int32_t AOffset, int32_t ASize, const TTypeInfo* ATypeInfo);

  const TInfoChamp* Parent() const { return FParent; }
  const IPtr<IComparateurNonType>& Comparateur() const { return FComparateur; }
  TSerialiseur_ Serialiseur() const { return FSerialiseur; }
  TClassStringReprDecl StringRepr() const { return FStringRepr; }
  const std::string& NomChamp() const { return FNomChamp; }
  int32_t Offset() const { return FOffset; }
  int32_t Size() const { return FSize; }
  const TTypeInfo* GetTypeInfo() const { return FTypeInfo; }
  TTypeKind TypeKind() const { return static_cast<TTypeKind>(FTypeKind); }
  // One-dimensional static arrays: the names of the index values, lowest first.
  const std::vector<std::string>& ValeursEnum() const { return FValeursEnum; }

  // The field's value in the record at APourContenu when its type is exactly Boolean
  // (respectively Cardinal); false or 0 otherwise. The setters store under the same condition.
  bool GetBoolean(const void* APourContenu) const;
  uint32_t GetCardinal(const void* APourContenu) const;
  void SetBoolean(void* APourContenu, bool ADeValeur) const;
  void SetCardinal(void* APourContenu, uint32_t ADeValeur) const;

  // The address of the field in the record at AData.
  const void* Adresse(const void* AData) const { return static_cast<const char*>(AData) + FOffset; }
  void* Adresse(void* AData) const { return static_cast<char*>(AData) + FOffset; }
  TValue GetValue(const void* AData) const;
  // The value as text: its text form, else its standard text, arrays as "[a,b]". Never raises.
  std::string StrContenuChamp(const void* AData) const;
  // Enumerations: the stored ordinal lies within the declared bounds. True for other kinds.
  bool CheckValue(const void* AData) const;
  bool Parent_Has_Repr() const;
  // "Nom @offset : tkKind"
  std::string ToString() const;

  // Set by the walk of a record type.
  void SetComparateur(IPtr<IComparateurNonType> AComparateur) { FComparateur = std::move(AComparateur); }
  void SetValeursEnum(std::vector<std::string> AValeurs) { FValeursEnum = std::move(AValeurs); }

private:
  std::string FNomChamp;
  const TInfoChamp* FParent;  // weak: owned by the same TInfosChamps
  int32_t FOffset;
  int32_t FSize;
  const TTypeInfo* FTypeInfo;
  uint8_t FTypeKind = 0;
  IPtr<IComparateurNonType> FComparateur;
  TSerialiseur_ FSerialiseur = nullptr;
  TClassStringReprDecl FStringRepr = nullptr;
  std::vector<std::string> FValeursEnum;
};

struct TValueAffichable
{
  std::string AsString;
  TValue Value;
};

class TInfosChamps : public TObject
{
  VN_CLASSE(TInfosChamps, TObject)
public:
  TInfosChamps() = default;
  TInfosChamps(const TInfosChamps&) = delete;
  TInfosChamps& operator=(const TInfosChamps&) = delete;

  // The field of that name, case ignored; nil when absent.
  const TInfoChamp* GetInfoChamp(std::string_view ANomChamp) const;
  std::vector<std::string> GetNomChamps() const;
  const std::vector<std::unique_ptr<TInfoChamp>>& Champs() const { return FChamps; }
  size_t Nombre() const { return FChamps.size(); }

  // One entry per field kept by the filter, in order.
  std::vector<std::string> NomsChamps(TypeModeFiltreChamps AFiltre) const;
  std::vector<std::string> StrContenuSimple(const void* AData, TypeModeFiltreChamps AFiltre) const;
  std::vector<TValueAffichable> GetValuesAffichables(const void* AData, TypeModeFiltreChamps AFiltre) const;
  std::vector<std::string> ContenuInexistant(TypeModeFiltreChamps AFiltre) const;
  // Every field's ToString followed by "; ".
  std::string ToString() const;

  // Adds a field, taking ownership; a second field of the same name (case ignored) raises
  // EListError and the field is freed.
  TInfoChamp* Ajouter(std::unique_ptr<TInfoChamp> AChamp);
  // mfRaw keeps every field; mfStd drops fields under a field with a text form and records
  // without one (their sub-fields stand for them).
  static bool Garder(const TInfoChamp& AChamp, TypeModeFiltreChamps AFiltre);

private:
  std::unordered_map<std::string, TInfoChamp*> FChampsParNom;  // lower-cased name
  std::vector<std::unique_ptr<TInfoChamp>> FChamps;  // in creation order
};

// The descriptions of the fields of a record type, nested records and static-array elements
// included; empty when the type is not a record.
std::unique_ptr<TInfosChamps> CreerInfosChamps(const TTypeInfo* ATypeInfo);
// The top-level fields only, arrays named with their element count ("T[3]") or, for dynamic
// arrays, their element size ("V[Dyn(8)]"); arrays of more dimensions are left out.
std::unique_ptr<TInfosChamps> CreerInfosChampsAPlat(const TTypeInfo* ATypeInfo);
template <AvecTypeInfo R>
std::unique_ptr<TInfosChamps> InfosChampsDe()
{
  return CreerInfosChamps(TypeInfo<R>());
}
// GetInfoChamp that accepts a nil list.
inline const TInfoChamp* GetInfoChamp(const TInfosChamps* AInfos, std::string_view ANomChamp)
{
  return AInfos ? AInfos->GetInfoChamp(ANomChamp) : nullptr;
}

VN_DECLARER_EXCEPTION(EExceptionErreurCreationIndex, Exception);

// One sort key.
struct TypeComparateur
{
  const TInfoChamp* Champ = nullptr;  // weak; nil for a key without field
  int32_t Offset = 0;
  IPtr<IComparateurNonType> Comparateur;
  bool Inverse = false;  // descending
  // The routine behind a comparer made of one (most are), called directly in sorts.
  TFonctionComparaison Fonction = nullptr;

  // The key's comparer at its offset in both records, negated when descending; 0 without comparer.
  int32_t AppliquerComparateur(const void* ARecord1, const void* ARecord2) const
  {
    const char* LA = static_cast<const char*>(ARecord1) + Offset;
    const char* LB = static_cast<const char*>(ARecord2) + Offset;
    int32_t r;
    if (Fonction)
      r = Fonction(LA, LB);
    else if (Comparateur)
      r = Comparateur->Comparer(LA, LB);
    else
      return 0;
    return Inverse ? -r : r;
  }
  void SetComparateur(IPtr<IComparateurNonType> AComparateur);
  std::string ToString() const;
};

class TComparateurChamps : public TObject
{
  VN_CLASSE(TComparateurChamps, TObject)
public:
  // One key per name, in order: "!Nom" is descending, "Nom^" compares a text ignoring case and
  // diacritics. Raises EExceptionErreurCreationIndex for an absent field or one without comparer.
  TComparateurChamps(const std::vector<std::string>& AChamps, const TInfosChamps* AInfosChamps);
  // One ascending key per field, with its own comparer; nil entries stay, without comparer.
  explicit TComparateurChamps(const std::vector<const TInfoChamp*>& ATableauChamps);

  static std::unique_ptr<TComparateurChamps> CreerDepuisChamps(const std::vector<std::string>& AChamps, const TInfosChamps* AInfosChamps)
  {
    return std::make_unique<TComparateurChamps>(AChamps, AInfosChamps);
  }
  static std::unique_ptr<TComparateurChamps> CreerDepuisInfosChamps(const std::vector<const TInfoChamp*>& ATableauChamps)
  {
    return std::make_unique<TComparateurChamps>(ATableauChamps);
  }

  // Compares two records on their first ALevel keys (all keys when ALevel <= 0).
  int32_t ComparerArticles(const void* ARecord1, const void* ARecord2, int32_t ALevel = 0) const
  {
    int32_t n = ALevel <= 0 || ALevel > FNbChamps ? FNbChamps : ALevel;
    for (int32_t i = 0; i < n; ++i)
      if (int32_t r = FComparateurs[static_cast<size_t>(i)].AppliquerComparateur(ARecord1, ARecord2))
        return r;
    return 0;
  }
  std::vector<const TInfoChamp*> GetChamps() const;
  int32_t NbChamps() const { return FNbChamps; }
  const std::vector<TypeComparateur>& Comparateurs() const { return FComparateurs; }
  // "[Nom, !Date]"
  std::string ToString() const;

private:
  int32_t FNbChamps = 0;
  std::vector<TypeComparateur> FComparateurs;
};
