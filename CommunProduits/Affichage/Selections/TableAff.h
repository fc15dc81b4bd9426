#pragma once
// The typed row binder of the Xi-based selection contents and its display table. A screen
// derives its binder from TTableAff<T> and overrides the typed operations (text of a column,
// comparison on a column, reference of a row); the untyped questions of the display table reach
// them through the record of the article.
//
//   class TTableAffServeurs : public TTableAff<TypeAffServeur> {
//   public:
//     TTableAffServeurs() : TTableAff("FValeurTri", "", "", "", "", {"IdentifiantUnique"}, nullptr) {}
//     std::string GetTexte(uint32_t, const TypeAffServeur& A, int32_t ACol) override { ... }
//     int32_t ComparerSurColonne(const TypeAffServeur& A, const TypeAffServeur& B, int32_t ACol) override { ... }
//   };
//
// The binder owns its display table; the selection content owns the binder.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Selections/XiTableAffListeSelec.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Xi/Xi.h"

template <class T>
class TTableAff;

// The display table of a binder: every row question goes to the binder once it is bound.
template <class T>
class TXiTableAffListeSelec : public TXi<T, TXiTableAffListeSelec_>
{
  using TBase = TXi<T, TXiTableAffListeSelec_>;

public:
  using TypeMeta = typename TBase::TypeMeta;
  VN_CLASSE(TXiTableAffListeSelec, TBase)
public:
  using TBase::ContenuParDefaut;
  using TBase::InitialiserContenu;

  // What a new article starts with: every field zero or empty.
  T ContenuParDefaut() const { return T{}; }
  void InitialiserContenu(T& AContenu) const { AContenu = T{}; }

  // Raises EExceptionArticleInexistant for a number without article.
  T LireOuErreur(uint32_t ANumero)
  {
    T LContenu;
    if (!this->LireArticle(ANumero, LContenu))
      throw EExceptionArticleInexistant(this, ANumero);
    return LContenu;
  }
  // A missing article reads as the default record.
  bool Lire(uint32_t ANumero, T& AContenu) { return this->LireArticle(ANumero, AContenu); }
  uint32_t Ajouter(const T& AContenu) { return this->AjouterArticle(AContenu); }
  bool Modifier(uint32_t ANumero, const T& AContenu) { return this->ModifierArticle(ANumero, AContenu); }
  // The record inside the article, without copy.
  bool TrouverArticle(uint32_t ANumero, T*& AContenu)
  {
    AContenu = this->GetArticle(ANumero, cModeArticleAucun);
    return AContenu != nullptr;
  }
};

template <class T>
class TTableAff : public TTableAff_
{
  VN_CLASSE(TTableAff, TTableAff_)
public:
  // True when the row may be checked or selected.
  using TypeFiltre = std::function<bool(const T& AContenu)>;

  // Every name is a field of T; an empty, absent or mistyped name leaves its field unbound,
  // except a key field, whose absence raises EExceptionErreurCreationIndex.
  TTableAff(const std::string& AChampTri, const std::string& AChampVisible, const std::string& AChampParent,
            const std::string& AChampSupplementaire, const std::string& AChampDeploiement, const std::vector<std::string>& AChampsCles,
            TypeFiltre AFiltre);
  ~TTableAff() override;

  TXiTableAffListeSelec<T>* XiT() const { return FXiT; }
  // The display order of the list: rank (from 1) to article, article to rank, count.
  TIndexComparaison_* Classement() const { return FXiT->GetClassementTri(); }
  TIndexComparaison<T>* IndexTri() const { return FIndexTri; }
  TIndexComparaison<T>* IndexCle() const { return FIndexCle; }
  const TypeFiltre& Filtre() const { return FFiltre; }
  const std::vector<int32_t>& ColonnesTri() const { return FColonnesTri; }

  // ---- Untyped questions of the display table
  bool EstLigneAffichee(uint32_t ANumero) override { return EstLigneVisible(ANumero); }
  int32_t ComparerContenus(const void* AContenu1, const void* AContenu2) override { return ComparerArticles(AContenu1, AContenu2); }
  bool FiltrerArticle(const void* AContenu) override { return EstArticleSelectionnable(AContenu); }
  bool EstDeployable(uint32_t ANumero, const void* AContenu) override { return EstArticleDeployable(ANumero, AContenu); }
  void SurDeploiement(uint32_t ANumero, const void*, bool) override { SurArticle(ANumero); }
  TypeInfoCumul CreerInfoCumul(uint32_t ANumero, const void* AContenu) override { return GetInfoCumulContenu(ANumero, C(AContenu)); }
  bool EstCumulSelectionnable(const void* AContenu) override { return EstAccepteParFiltre(C(AContenu)); }
  TTableauCardinaux GetListeArticles(const void* AContenu) override { return NumerosMemeCle(C(AContenu)); }

  // ---- Row operations, overridable
  virtual bool EstLigneVisible(uint32_t ANumero);
  virtual int32_t ComparerArticles(const void* A, const void* B) { return ComparerContenus(C(A), C(B)); }
  virtual bool EstArticleSelectionnable(const void* AContenu) { return EstContenuSelectionnable(C(AContenu)); }
  virtual bool EstArticleDeployable(uint32_t ANumero, const void* AContenu) { return EstContenuDeployable(ANumero, C(AContenu)); }
  virtual void SurArticle(uint32_t ANumero) { SurArticleContenu(ANumero); }
  bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) override;
  virtual TypeInfoCumul GetInfoCumulContenu(uint32_t ANumero, const T& AContenu);
  // A missing filter accepts nothing here; the content reads it as permission for every row.
  virtual bool EstAccepteParFiltre(const T& AContenu) { return FFiltre && FFiltre(AContenu); }
  // Every article showing the same object (same key).
  virtual TTableauCardinaux NumerosMemeCle(const T& AContenu);
  virtual void SetReference(T& AContenu, uint32_t AValeur) { SetRef(&AContenu, AValeur); }
  // 0 when the key has several fields: such a binder overrides it.
  virtual uint32_t GetReference(const T& AContenu) { return GetRef(&AContenu); }
  virtual bool EstContenuSelectionnable(const T&) { return true; }
  // The sort columns in order, the first that differs deciding, with its level's direction;
  // column -1 (the default order) breaks the ties.
  virtual int32_t ComparerContenus(const T& A, const T& B);
  virtual int32_t ComparerSurColonne(const T&, const T&, int32_t) { return 0; }
  virtual std::string GetTexte(uint32_t, const T&, int32_t) { return {}; }
  // True when the sort value of the column changed the record.
  virtual bool CalculerValeurTri(T&, int32_t) { return false; }
  // An expandable row is a group row whose check spreads to its children.
  virtual void GetOptionsCumul(uint32_t ANumero, const T& AContenu, TypeOptionsAffichageCumul& AOptions);
  virtual bool EstContenuDeployable(uint32_t ANumero, const T& AContenu) { return FXiT->EstDeployableHerite(ANumero, &AContenu); }
  virtual void SurArticleContenu(uint32_t) {}

  // ---- Helpers of the selection content
  // The article with the sort values of the columns recomputed (and stored when they changed);
  // the default record for a missing article or no column.
  void LireEtRecalculer(T& AContenu, uint32_t ANumero, std::span<const int32_t> AColonnes);
  // Column -1 is skipped; true when the record changed.
  bool RecalculerValeursTriColonnes(int32_t ACol1, int32_t ACol2, T& AContenu);
  void DefinirColonnesTri(std::span<const int32_t> AColonnes, bool ARetrier);
  // Skipped while an edit runs.
  void Rafraichir();
  // The list lines of the articles, in the given order; an article without line is left out.
  TypeLignesSelec LignesDeNumeros(std::span<const uint32_t> ANumeros) const;
  TypeEnsemble<uint32_t> NumerosDeLignes(std::span<const int32_t> ALignes) const;
  uint32_t NumeroDeLigne(int32_t ALigne) const { return FXiT->GetNumeroArticleAuRang(ALigne + 1); }
  // -1 when the article has no line.
  int32_t LigneDeNumero(uint32_t ANumero) const;
  TTableauCardinaux NumerosMemeCleQue(std::span<const uint32_t> ANumeros);
  TypeEnsemble<uint32_t> NumerosRefusesParFiltre();
  bool EstDeploye(uint32_t ANumero);
  uint32_t NumeroParent(const T& AContenu) const { return GetParent(&AContenu); }
  bool EstHierarchique() const { return FXiT->GetClassementParNumeroPere() != nullptr; }

  // Articles created or edited since the last load.
  TypeEnsemble<uint32_t> FArticlesTouches;
  // What a new row starts with.
  T FContenuDefaut{};
  // Set by the content while a cell edit runs: refreshes and re-sorts wait for its end.
  bool FEditionEnCours = false;

protected:
  static const T& C(const void* AContenu) { return *static_cast<const T*>(AContenu); }

  TXiTableAffListeSelec<T>* FXiT = nullptr;
  TIndexComparaison<T>* FIndexTri = nullptr;  // hooks of the table, freed with it
  TIndexComparaison<T>* FIndexCle = nullptr;
  TypeFiltre FFiltre;
  std::vector<int32_t> FColonnesTri;

private:
  IPtr<IAvecConteneur> FGardeXi;
};

// ---- Definitions ---------------------------------------------------------------------------

template <class T>
TTableAff<T>::TTableAff(const std::string& AChampTri, const std::string& AChampVisible, const std::string& AChampParent,
                        const std::string& AChampSupplementaire, const std::string& AChampDeploiement,
                        const std::vector<std::string>& AChampsCles, TypeFiltre AFiltre)
{
  FXiT = Creer<TXiTableAffListeSelec<T>>();
  FGardeXi = IPtr<IAvecConteneur>(FXiT);
  FXiT->SetTableAff(this);
  try {
    FIndexCle = FXiT->CreerIndex(false, AChampsCles, "");
    DefinirChamps(AChampDeploiement, AChampsCles, AChampParent, AChampVisible, FXiT);
    FXiT->DefinirChamps(AChampParent, "", AChampSupplementaire, AChampDeploiement, AChampTri, AChampVisible);
    // Without a sort-value field there is nothing to index on.
    if (!AChampTri.empty())
      FIndexTri = FXiT->CreerIndex(false, {AChampTri}, "");
  } catch (...) {
    // The table outlives nothing of a binder that failed to build.
    FXiT->SetTableAff(nullptr);
    throw;
  }
  FFiltre = std::move(AFiltre);
  FArticlesTouches.Vider();
  FEditionEnCours = false;
  FXiT->Videe = false;
  FContenuDefaut = T{};
}

template <class T>
TTableAff<T>::~TTableAff()
{
  FXiT->SetTableAff(nullptr);
  FGardeXi = nullptr;
}

template <class T>
bool TTableAff<T>::EstLigneVisible(uint32_t ANumero)
{
  return !FXiT->AvecInterfaceCourante() || FXiT->EstLigneAfficheeHeritee(ANumero);
}

template <class T>
bool TTableAff<T>::GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo)
{
  AInfo = TypeInfoCumul{};
  const T* LContenu = FXiT->GetArticle(ANumero, cModeArticleAucun);
  if (!LContenu)
    return false;
  TypeOptionsAffichageCumul LOptions;
  LOptions.Initialiser();
  GetOptionsCumul(ANumero, *LContenu, LOptions);
  if (!LOptions.FEstUnCumul)
    return false;
  ConstruireInfoCumul(FXiT, AInfo, ANumero, LContenu, LOptions);
  return true;
}

template <class T>
TypeInfoCumul TTableAff<T>::GetInfoCumulContenu(uint32_t ANumero, const T& AContenu)
{
  TypeInfoCumul LInfo;
  TypeOptionsAffichageCumul LOptions;
  LOptions.Initialiser();
  GetOptionsCumul(ANumero, AContenu, LOptions);
  if (LOptions.FEstUnCumul)
    ConstruireInfoCumul(FXiT, LInfo, ANumero, &AContenu, LOptions);
  return LInfo;
}

template <class T>
TTableauCardinaux TTableAff<T>::NumerosMemeCle(const T& AContenu)
{
  return FIndexCle ? FIndexCle->NumerosCorrespondants(AContenu, 0) : TTableauCardinaux{};
}

template <class T>
int32_t TTableAff<T>::ComparerContenus(const T& A, const T& B)
{
  int32_t LResultat = 0;
  for (size_t i = 0; i < FColonnesTri.size() && LResultat == 0; ++i)
    LResultat = FXiT->GetSensTri(static_cast<int32_t>(i) + 1) * ComparerSurColonne(A, B, FColonnesTri[i]);
  if (LResultat == 0)
    LResultat = ComparerSurColonne(A, B, -1);
  return LResultat;
}

template <class T>
void TTableAff<T>::GetOptionsCumul(uint32_t ANumero, const T& AContenu, TypeOptionsAffichageCumul& AOptions)
{
  if (EstContenuDeployable(ANumero, AContenu))
    AOptions.InitCumulLigne(GetDeploiement(&AContenu), false, 1, 2);
}

template <class T>
void TTableAff<T>::LireEtRecalculer(T& AContenu, uint32_t ANumero, std::span<const int32_t> AColonnes)
{
  AContenu = FContenuDefaut;
  if (AColonnes.empty() || !FXiT->Lire(ANumero, AContenu)) {
    AContenu = FContenuDefaut;
    return;
  }
  bool LChange = false;
  for (int32_t LColonne : AColonnes)
    LChange = CalculerValeurTri(AContenu, LColonne) || LChange;
  if (LChange)
    (void)FXiT->Modifier(ANumero, AContenu);
}

template <class T>
bool TTableAff<T>::RecalculerValeursTriColonnes(int32_t ACol1, int32_t ACol2, T& AContenu)
{
  bool LChange = false;
  for (int32_t LColonne : {ACol1, ACol2})
    if (LColonne != -1)
      LChange = CalculerValeurTri(AContenu, LColonne) || LChange;
  return LChange;
}

template <class T>
void TTableAff<T>::DefinirColonnesTri(std::span<const int32_t> AColonnes, bool ARetrier)
{
  FColonnesTri.clear();
  for (int32_t LColonne : AColonnes)
    if (LColonne != -1)
      FColonnesTri.push_back(LColonne);
  if (!FColonnesTri.empty()) {
    TTableauCardinaux LNumeros = FXiT->IndexCreation()->ListeNumeros();
    T LContenu;
    for (uint32_t LNumero : LNumeros)
      LireEtRecalculer(LContenu, LNumero, FColonnesTri);
  }
  if (ARetrier && !FEditionEnCours)
    FXiT->Retrier();
}

template <class T>
void TTableAff<T>::Rafraichir()
{
  if (FEditionEnCours)
    return;
  // The display order is computed once a visible field is bound, which is what binds the table
  // to a list: without one, the rebuild does nothing.
  FXiT->RafraichirClassementAffichage();
  FXiT->Retrier();
}

template <class T>
TypeLignesSelec TTableAff<T>::LignesDeNumeros(std::span<const uint32_t> ANumeros) const
{
  std::vector<int32_t> LLignes;
  LLignes.reserve(ANumeros.size());
  for (uint32_t LNumero : ANumeros)
    if (int32_t LLigne = LigneDeNumero(LNumero); LLigne >= 0)
      LLignes.push_back(LLigne);
  return TypeLignesSelec(std::move(LLignes));
}

template <class T>
TypeEnsemble<uint32_t> TTableAff<T>::NumerosDeLignes(std::span<const int32_t> ALignes) const
{
  TypeEnsemble<uint32_t> LNumeros;
  for (int32_t LLigne : ALignes)
    if (uint32_t LNumero = NumeroDeLigne(LLigne); LNumero != 0)
      LNumeros.Inclure(LNumero);
  return LNumeros;
}

template <class T>
int32_t TTableAff<T>::LigneDeNumero(uint32_t ANumero) const
{
  int32_t LRang = FXiT->GetRangArticle(ANumero);
  return LRang > 0 ? LRang - 1 : -1;
}

template <class T>
TTableauCardinaux TTableAff<T>::NumerosMemeCleQue(std::span<const uint32_t> ANumeros)
{
  TypeEnsemble<uint32_t> LUnion;
  for (uint32_t LNumero : ANumeros)
    if (const T* LContenu = FXiT->GetArticle(LNumero, cModeArticleAucun))
      for (uint32_t LMeme : NumerosMemeCle(*LContenu))
        LUnion.Inclure(LMeme);
  return TTableauCardinaux(std::vector<uint32_t>(LUnion.begin(), LUnion.end()));
}

template <class T>
TypeEnsemble<uint32_t> TTableAff<T>::NumerosRefusesParFiltre()
{
  TypeEnsemble<uint32_t> LRefuses;
  if (!FFiltre)
    return LRefuses;
  for (auto it = FXiT->Iterateur(); it.Suivant();)
    if (!FFiltre(*it.Courant))
      LRefuses.Inclure(it.Numero());
  return LRefuses;
}

template <class T>
bool TTableAff<T>::EstDeploye(uint32_t ANumero)
{
  const T* LContenu = FXiT->GetArticle(ANumero, cModeArticleAucun);
  return LContenu && GetDeploiement(LContenu);
}
