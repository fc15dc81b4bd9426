#pragma once
// The typed table: TXi<T> holds articles of the record type T (declared with VN_RECORD when
// indexes by field name or descriptions are wanted) and creates its comparison indexes.
//
//   struct TypeStation { std::string Nom; uint32_t Poste; bool Active; };
//   VN_RECORD(TypeStation, VN_CHAMP(Nom), VN_CHAMP(Poste), VN_CHAMP(Active));
//
//   class TXiStations : public TXi<TypeStation> {
//   public:
//     TXiStations() { FParNom = CreerIndex(true, {"Nom"}, ""); FActives = CreerIndex(false, {"Poste"}, "Active"); }
//     TIndexComparaison<TypeStation>* FParNom;   // owned by the table, as every hook
//     TIndexComparaison<TypeStation>* FActives;
//   };
//   IPtr<IInterface> LGarde(...);  // tables are counted objects: Creer<TXiStations>() then hold it
//   for (auto it = LXi->Iterateur(); it.Suivant();) it.Courant->Nom ...

#include <string>
#include <type_traits>
#include <vector>

#include "CommunProduits/Xi/XiChampTri.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "CommunProduits/Xi/XiObj.h"

// Answers the table an object stands for (the list bridge of display tables).
struct IGetCustomXi : IInterface
{
  VN_IID(IGetCustomXi, "{2DF82A22-A2F4-48CC-B970-E753C431CCCA}");
  virtual TCustomXi* GetCustomXi() = 0;
};

template <class T>
struct TArticle : TArticleXi_
{
  static_assert(alignof(T) <= 8, "contents follow the 24-byte header");
  static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);

  static void DecrireType(TypeBlocTypeXi& ABloc)
  {
    if constexpr (AvecTypeInfo<T>)
      ABloc.TypeInfo = ::TypeInfo<T>();
    else
      ABloc.TypeInfo = nullptr;
    ABloc.Manage = !std::is_trivially_copyable_v<T> || !std::is_trivially_destructible_v<T>;
    ABloc.Destructeurs = false;
    ABloc.OffsetContenu = static_cast<int32_t>(sizeof(TArticleXi_));
    ABloc.TailleContenu = static_cast<int32_t>(sizeof(T));
    ABloc.Copier = [](const void* s, void* d) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    ABloc.Defaut = [](void* d) { *static_cast<T*>(d) = T{}; };
    ABloc.Construire = [](void* d) { ::new (d) T{}; };
    ABloc.Detruire = [](void* d) { static_cast<T*>(d)->~T(); };
  }
  static const TClasseArticleXi* Classe()
  {
    static const TClasseArticleXi LClasse{"TArticle", &DecrireType};
    return &LClasse;
  }
};

template <class T>
class TIndexComparaison : public TIndexComparaison_
{
  VN_CLASSE(TIndexComparaison, TIndexComparaison_)
public:
  using TIndexComparaison_::NombreCorrespondants;
  using TIndexComparaison_::NumeroCorrespondant;
  using TIndexComparaison_::NumerosCorrespondants;
  using TIndexComparaison_::TIndexComparaison_;

  uint32_t NumeroCorrespondant(const T& ACle, int32_t ALevel) { return TIndexComparaison_::NumeroCorrespondant(&ACle, ALevel); }
  TTableauCardinaux NumerosCorrespondants(const T& ACle, int32_t ALevel)
  {
    return TIndexComparaison_::NumerosCorrespondants(&ACle, ALevel);
  }
  int32_t NombreCorrespondants(const T& ACle, int32_t ALevel) { return TIndexComparaison_::NombreCorrespondants(&ACle, ALevel); }
};

// An iterator that also designates the current record (the default one once ended).
template <class T>
struct TIterateurXiType : TIterateurXi
{
  const T* Courant = nullptr;

  bool Suivant()
  {
    bool LEncore = TIterateurXi::Suivant();
    Courant = static_cast<const T*>(Xi->ContenuDe(Xi->ArticleParNumero(Numero(), cModeArticleDefaut)));
    return LEncore;
  }
};

// TBase: TCustomXi, or a table class that builds on it (TXiClientServeur_ gives typed
// client/server tables: TXi<TypeEleve, TXiClientServeur_>).
template <class T, class TBase = TCustomXi>
class TXi : public TBase
{
public:
  using TypeMeta = typename TBase::TypeMeta;
  VN_CLASSE(TXi, TBase)
public:
  using TComparaisonTypee = TDelegue<int32_t(const T& A, const T& B, int32_t ALevel)>;
  using TModeIndexType = TDelegue<TypeModeIndexation(const T& AContenuArticle)>;

  TXi() : TBase(TArticle<T>::Classe()) {}

  using TBase::AjouterArticle;
  using TBase::LireArticle;
  using TBase::ModifierArticle;

  uint32_t AjouterArticle(const T& AContenu) { return TBase::AjouterArticle(&AContenu); }
  [[nodiscard]] bool ModifierArticle(uint32_t ANumero, const T& ANouveauContenu)
  {
    return this->ModifierArticle(ANumero, static_cast<const void*>(&ANouveauContenu));
  }
  // What AContenu held is released first.
  [[nodiscard]] bool LireArticle(uint32_t ANumero, T& AContenu)
  {
    AContenu = T{};
    return TBase::LireArticle(ANumero, &AContenu);
  }
  // The record inside the article, per the access modes of ArticleParNumero.
  T* GetArticle(uint32_t ANumero, int32_t AMode)
  {
    TArticleXi_* LArticle = this->ArticleParNumero(ANumero, AMode);
    return LArticle ? static_cast<T*>(this->ContenuDe(LArticle)) : nullptr;
  }
  TIterateurXiType<T> Iterateur()
  {
    TIterateurXiType<T> LIterateur;
    LIterateur.Init(this->IndexCreation());
    return LIterateur;
  }

  void ContenuParDefaut(void* AContenu) override { *static_cast<T*>(AContenu) = T{}; }
  virtual void Defaut(T& AContenu) { AContenu = T{}; }

  // A typed comparison needs its adapter (owned by the index) to be called on addresses.
  static void AdapterComparateur(TComparaisonTypee AComparaison, TComparateurContenu_& AComparateur, TObject*& AAdaptateur)
  {
    auto* LWrapper = Creer<TWrapperCompare<T>>(AComparaison);
    AComparateur = TComparateurContenu_(static_cast<const TWrapperCompare<T>*>(LWrapper), &TWrapperCompare<T>::Compare);
    AAdaptateur = LWrapper;
  }
  static void AdapterProcModeIndex(TModeIndexType AMode, TProcModeIndex_& AProcMode, TObject*& AAdaptateur)
  {
    auto* LWrapper = Creer<TWrapperModeIndex<T>>(AMode);
    AProcMode = TProcModeIndex_(static_cast<const TWrapperModeIndex<T>*>(LWrapper), &TWrapperModeIndex<T>::Mode);
    AAdaptateur = LWrapper;
  }

  // The position of each article in the order of AComparaison, kept in a 32-bit field.
  IPtr<IChampTri> CreerChampTri(const std::string& AChamp, TComparaisonTypee AComparaison)
  {
    const TInfoChamp* LChamp = ChampDeTable(this, AChamp);
    TComparateurContenu_ LComparateur;
    TObject* LAdaptateur;
    AdapterComparateur(AComparaison, LComparateur, LAdaptateur);
    return IPtr<IChampTri>(Creer<TChampTri>(this, LChamp, LComparateur, LAdaptateur));
  }
  // The same in tree order, AChampParent holding the parent's number (0 for a root).
  IPtr<IChampTri> CreerChampTriAvecParente(const std::string& AChamp, const std::string& AChampParent, TComparaisonTypee AComparaison)
  {
    const TInfoChamp* LChamp = ChampDeTable(this, AChamp);
    const TInfoChamp* LParent = ChampDeTable(this, AChampParent);
    TComparateurContenu_ LComparateur;
    TObject* LAdaptateur;
    AdapterComparateur(AComparaison, LComparateur, LAdaptateur);
    return IPtr<IChampTri>(Creer<TChampTriAvecParente>(this, LChamp, LParent, LComparateur, LAdaptateur));
  }

  // Every article, ordered by a typed comparison.
  TIndexComparaison<T>* CreerIndex(TComparaisonTypee AComparaison, bool AUnique)
  {
    TComparateurContenu_ LComparateur;
    TObject* LAdaptateur;
    AdapterComparateur(AComparaison, LComparateur, LAdaptateur);
    TProcModeIndex_ LMode(AUnique ? &TAuxDeclIndex::DeclIndexUnique : &TAuxDeclIndex::DeclIndexNonUnique);
    return Creer<TIndexComparaison<T>>(this, LAdaptateur, LComparateur, std::vector<const TInfoChamp*>{}, LMode, nullptr);
  }
  // Ordered on named fields ("!Nom" descending, "Nom^" text ignoring case and accents), all
  // articles or those the Boolean filter field keeps ("!Champ": those where it is false).
  TIndexComparaison<T>* CreerIndex(bool AUnique, const std::vector<std::string>& AChamps, const std::string& AChampFiltre)
  {
    TProcModeIndex_ LMode;
    TObject* LFiltre;
    this->CreerFiltreChampBool(AChampFiltre, AUnique, LMode, LFiltre);
    TObjetPossede<TObject> LGardeFiltre(LFiltre);
    auto LComparateur = TComparateurChamps::CreerDepuisChamps(AChamps, this->InfosChamps());
    return Creer<TIndexComparaison<T>>(this, LComparateur.release(), LMode, LGardeFiltre.release());
  }
  // Ordered on named fields, each article's mode given by a typed mode method.
  TIndexComparaison<T>* CreerIndex(TModeIndexType AMode, const std::vector<std::string>& AChamps)
  {
    TProcModeIndex_ LMode;
    TObject* LAdaptateur;
    AdapterProcModeIndex(AMode, LMode, LAdaptateur);
    TObjetPossede<TObject> LGarde(LAdaptateur);
    auto LComparateur = TComparateurChamps::CreerDepuisChamps(AChamps, this->InfosChamps());
    return Creer<TIndexComparaison<T>>(this, LComparateur.release(), LMode, LGarde.release());
  }
};
