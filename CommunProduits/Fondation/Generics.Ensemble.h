#pragma once
// TypeEnsemble<T>: a sorted set kept in an array, a value type with copy on write. The first
// Count() elements are in strictly ascending order of the element type's comparer. Appending
// past the last element costs no search; building from many values sorts once instead of
// inserting one by one.
//
//   auto LIds = TypeEnsemble<uint32_t>::CreateDepuisTableau({5, 1, 5, 3});   // {1, 3, 5}
//   LIds.Inclure(4);                                                        // true
//   auto LCommuns = TypeEnsemble<uint32_t>::CreateDifference(LIds, LAutres);

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "CommunProduits/Fondation/Generics.Liste.h"

template <class T>
struct TypeEnsemble : TConteneurTableau<T>
{
  using TConteneurTableau<T>::VerifierInitialisation;
  using TConteneurTableau<T>::RendreUnique;
  using TConteneurTableau<T>::NormaliserIndex;
  using TConteneurTableau<T>::begin;
  using TConteneurTableau<T>::end;

  // From this many values on, a set is built by sorting rather than by insertion; moves of
  // managed elements cost more, so they switch later.
  static constexpr int32_t SeuilConstructionGlobale = std::is_trivially_copyable_v<T> ? 60 : 3000;

  TypeEnsemble() = default;
  TypeEnsemble(std::initializer_list<T> AValeurs) { DepuisTableau(std::span<const T>(AValeurs.begin(), AValeurs.size())); }

  static TComparaison<T> Comparateur() { return TComparateurDeClasse<TypeEnsemble, T>::Get(); }
  static void AffecterComparateur(TComparaison<T> AComparaison) { TComparateurDeClasse<TypeEnsemble, T>::Affecter(AComparaison); }

  void Vider() { FCount = 0; }

  // Binary search from ALow: true and the position of the value, or false and its insertion point.
  bool Rechercher(const T& AValeur, int32_t& APosition, int32_t ALow = 0) const
  {
    TComparaison<T> LComparer = Comparateur();
    return RechercheDichotomique(
      ALow, FCount - 1, [&](int32_t i) { return LComparer(FStockage[i], AValeur); }, APosition);
  }

  // True when the value was added.
  bool Inclure(const T& AValeur)
  {
    VerifierInitialisation();
    if (FCount == 0 || Comparateur()(AValeur, FStockage[FCount - 1]) > 0) {
      InsererA(FCount, AValeur);
      return true;
    }
    int32_t LPos;
    if (Rechercher(AValeur, LPos))
      return false;
    InsererA(LPos, AValeur);
    return true;
  }

  // True when the value was there and is removed.
  bool Exclure(const T& AValeur)
  {
    VerifierInitialisation();
    int32_t LPos;
    if (FCount == 0 || !Rechercher(AValeur, LPos))
      return false;
    RendreUnique();
    T* LDonnees = FStockage.Donnees();
    std::move(LDonnees + LPos + 1, LDonnees + FCount, LDonnees + LPos);
    LDonnees[--FCount] = T{};
    return true;
  }

  bool Contient(const T& AValeur) const
  {
    VerifierInitialisation();
    int32_t LPos;
    return FCount > 0 && Rechercher(AValeur, LPos);
  }

  const T& GetElement(int32_t AIndex) const
  {
    VerifierInitialisation();
    int32_t i = NormaliserIndex(AIndex, false);
    if (i < 0 || i >= FCount)
      LeverErreurEtendue();
    return FStockage[i];
  }
  const T& operator[](int32_t AIndex) const { return GetElement(AIndex); }

  void DepuisTableau(std::span<const T> AValeurs)
  {
    int32_t n = static_cast<int32_t>(AValeurs.size());
    TComparaison<T> LComparer = Comparateur();
    if (n < SeuilConstructionGlobale) {
      std::vector<T> LGarde(AValeurs.begin(), AValeurs.end());  // AValeurs may be our own storage
      Vider();
      FStockage = TTableau<T>();
      FStockage.SetLength(n);
      for (const T& LValeur : LGarde)
        Inclure(LValeur);
      return;
    }
    std::vector<T> LTri(AValeurs.begin(), AValeurs.end());
    std::sort(LTri.begin(), LTri.end(), [LComparer](const T& A, const T& B) { return LComparer(A, B) < 0; });
    auto LFin = std::unique(LTri.begin(), LTri.end(), [LComparer](const T& A, const T& B) { return LComparer(A, B) == 0; });
    FCount = static_cast<int32_t>(LFin - LTri.begin());
    LTri.erase(LFin, LTri.end());
    FStockage = TTableau<T>(std::move(LTri));
  }
  void DepuisTableau(const TTableau<T>& AValeurs) { DepuisTableau(std::span<const T>(AValeurs.Elements())); }

  static TypeEnsemble CreateDepuisTableau(std::span<const T> AValeurs)
  {
    TypeEnsemble LRes;
    LRes.DepuisTableau(AValeurs);
    return LRes;
  }
  static TypeEnsemble CreateDepuisTableau(std::initializer_list<T> AValeurs)
  {
    return CreateDepuisTableau(std::span<const T>(AValeurs.begin(), AValeurs.size()));
  }
  static TypeEnsemble CreateDepuisTableau(const TTableau<T>& AValeurs)
  {
    return CreateDepuisTableau(std::span<const T>(AValeurs.Elements()));
  }

  // This set becomes the merge of A and B: the union with AGarderEgaux, else the symmetric
  // difference.
  void Fusionner(const TypeEnsemble& A, const TypeEnsemble& B, bool AGarderEgaux)
  {
    A.VerifierInitialisation();
    B.VerifierInitialisation();
    TypeEnsemble LA = A, LB = B;  // either may be this very set
    TComparaison<T> LComparer = Comparateur();
    TTableau<T> LRes;
    LRes.SetLength(LA.FCount + LB.FCount);
    int32_t i = 0, j = 0, n = 0;
    while (i < LA.FCount && j < LB.FCount) {
      int32_t c = LComparer(LA.FStockage[i], LB.FStockage[j]);
      if (c < 0)
        LRes[n++] = LA.FStockage[i++];
      else if (c > 0)
        LRes[n++] = LB.FStockage[j++];
      else {
        if (AGarderEgaux)
          LRes[n++] = LA.FStockage[i];
        ++i;
        ++j;
      }
    }
    while (i < LA.FCount)
      LRes[n++] = LA.FStockage[i++];
    while (j < LB.FCount)
      LRes[n++] = LB.FStockage[j++];
    FStockage = std::move(LRes);
    FCount = n;
  }

  static TypeEnsemble CreateUnion(const TypeEnsemble& A, const TypeEnsemble& B)
  {
    TypeEnsemble LRes;
    LRes.Fusionner(A, B, true);
    return LRes;
  }

  // The elements of A absent from B, in order.
  static TypeEnsemble CreateDifference(const TypeEnsemble& A, const TypeEnsemble& B)
  {
    A.VerifierInitialisation();
    B.VerifierInitialisation();
    TypeEnsemble LRes;
    LRes.FStockage.SetLength(A.FCount);
    int32_t LDepart = 0;
    for (int32_t i = 0; i < A.FCount; ++i) {
      int32_t LPos;
      bool LTrouve = B.FCount > 0 && B.Rechercher(A.FStockage[i], LPos, LDepart);
      if (B.FCount > 0)
        LDepart = LPos;
      if (!LTrouve)
        LRes.FStockage[LRes.FCount++] = A.FStockage[i];
    }
    return LRes;
  }

  void InclureTableau(std::span<const T> AValeurs) { *this = CreateUnion(*this, CreateDepuisTableau(AValeurs)); }
  void RetirerTableau(std::span<const T> AValeurs) { *this = CreateDifference(*this, CreateDepuisTableau(AValeurs)); }

  friend bool operator==(const TypeEnsemble& A, const TypeEnsemble& B) { return std::equal(A.begin(), A.end(), B.begin(), B.end()); }

private:
  void InsererA(int32_t APosition, const T& AValeur)
  {
    if (APosition < 0 || APosition > FCount)
      LeverErreurEtendue();
    T LValeur = AValeur;  // AValeur may lie in the storage about to move
    this->PreparerEcritureEnFin();
    T* LDonnees = FStockage.Donnees();
    std::move_backward(LDonnees + APosition, LDonnees + FCount, LDonnees + FCount + 1);
    LDonnees[APosition] = std::move(LValeur);
    ++FCount;
  }

  using TConteneurTableau<T>::FCount;
  using TConteneurTableau<T>::FStockage;
};

extern template struct TypeEnsemble<std::string>;
extern template struct TypeEnsemble<int32_t>;
extern template struct TypeEnsemble<uint32_t>;
extern template struct TypeEnsemble<double>;
extern template struct TypeEnsemble<TGUID>;
