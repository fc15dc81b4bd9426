#pragma once
// A key-to-value table with a sorted key index and, on request, a sorted value index, so that
// its pairs can be walked in key order or in value order, forwards or backwards. A value type
// with copy on write. Pairs stay in their slots; removed pairs leave holes that later pairs
// reuse.
//
//   TMappingCardinalString LNoms(true);        // with the value index
//   LNoms.SetValue(12, "Dupont");
//   for (uint32_t LCle : LNoms.Keys(true, false)) ...   // keys in the order of their names

#include <cstdint>
#include <iterator>
#include <string>

#include "CommunProduits/Fondation/Generics.Liste.h"

template <class K, class V>
struct TEMPLATE_MAPPING
{
  struct TAssoc
  {
    K Cle{};
    V Valeur{};
  };

  // Shares the pairs and the chosen index of the mapping at its creation.
  class TIterateurMapping
  {
  public:
    TIterateurMapping(TTableau<TAssoc> AAssocs, TTableau<int32_t> AIndex, int32_t ACount, bool AReverse)
        : FAssocs(std::move(AAssocs)),
          FIndex(std::move(AIndex)),
          FReverse(AReverse),
          FIndexCourant(AReverse ? ACount : -1),
          FLimIndex(AReverse ? 0 : ACount - 1)
    {}
    bool MoveNext()
    {
      if (FIndexCourant == FLimIndex)
        return false;
      FIndexCourant += FReverse ? -1 : 1;
      return true;
    }

  protected:
    const TAssoc& Paire() const { return FAssocs[FIndex[FIndexCourant]]; }

  private:
    TTableau<TAssoc> FAssocs;
    TTableau<int32_t> FIndex;
    bool FReverse;
    int32_t FIndexCourant;
    int32_t FLimIndex;
  };

  // Range-for over an iterator of the mapping.
  template <class It>
  struct TParcours
  {
    It FIt;
    bool FFini = false;
    TParcours& operator++()
    {
      FFini = !FIt.MoveNext();
      return *this;
    }
    auto operator*() const { return FIt.GetCurrent(); }
    bool operator!=(std::default_sentinel_t) const { return !FFini; }
  };

  class TIterateurMappingClef : public TIterateurMapping
  {
  public:
    using TIterateurMapping::TIterateurMapping;
    K GetCurrent() const { return this->Paire().Cle; }
    TIterateurMappingClef& GetEnumerator() { return *this; }
    TParcours<TIterateurMappingClef> begin()
    {
      TParcours<TIterateurMappingClef> p{*this};
      ++p;
      return p;
    }
    std::default_sentinel_t end() { return {}; }
  };

  class TITerateurMappingValeur : public TIterateurMapping
  {
  public:
    using TIterateurMapping::TIterateurMapping;
    V GetCurrent() const { return this->Paire().Valeur; }
    TITerateurMappingValeur& GetEnumerator() { return *this; }
    TParcours<TITerateurMappingValeur> begin()
    {
      TParcours<TITerateurMappingValeur> p{*this};
      ++p;
      return p;
    }
    std::default_sentinel_t end() { return {}; }
  };

  TEMPLATE_MAPPING() { Init(false); }
  explicit TEMPLATE_MAPPING(bool AAvecLookupInverse) { Init(AAvecLookupInverse); }
  static TEMPLATE_MAPPING Create(bool AAvecLookupInverse) { return TEMPLATE_MAPPING(AAvecLookupInverse); }

  void Init(bool AAvecLookupInverse)
  {
    AvecLookupInverse = AAvecLookupInverse;
    Clear();
  }
  // The arrays stay allocated.
  void Clear()
  {
    NbAssocs = 0;
    NbAssocsIndexees = 0;
  }
  int32_t Count() const { return NbAssocsIndexees; }

  // The empty value when the key is absent.
  V GetValue(const K& ACle) const
  {
    int32_t p;
    return ChercherCle(ACle, p) ? Assocs[IndexParCle[p]].Valeur : V{};
  }
  bool Contient(const K& ACle) const
  {
    int32_t p;
    return ChercherCle(ACle, p);
  }

  void SetValue(const K& ACle, const V& AValeur)
  {
    int32_t p;
    if (!ChercherCle(ACle, p)) {
      Ajouter(p, ACle, AValeur);
      return;
    }
    int32_t LSlot = IndexParCle[p];
    RendreStockageUnique(Assocs);
    if (!AvecLookupInverse) {
      Assocs[LSlot].Valeur = AValeur;
      return;
    }
    // The key keeps its place in the key index; in the value index the pair leaves its place
    // and comes back at the one of its new value.
    int32_t q;
    (void)ChercherValeur(Assocs[LSlot], q);
    RetirerDeIndex(IndexParValeur, q);
    Assocs[LSlot].Valeur = AValeur;
    --NbAssocsIndexees;
    (void)ChercherValeur(Assocs[LSlot], q);
    InsererDansIndex(IndexParValeur, q, LSlot, NbAssocsIndexees);
    ++NbAssocsIndexees;
  }

  // True when the key was there; its slot becomes a hole for the next pair.
  bool Remove(const K& ACle)
  {
    int32_t p;
    if (!ChercherCle(ACle, p))
      return false;
    int32_t LSlot = IndexParCle[p];
    if (AvecLookupInverse) {
      int32_t q;
      (void)ChercherValeur(Assocs[LSlot], q);
      RetirerDeIndex(IndexParValeur, q);
    }
    RetirerDeIndex(IndexParCle, p);
    RendreStockageUnique(Assocs);
    Assocs[LSlot] = TAssoc{};
    --NbAssocsIndexees;
    int32_t LTrous = NbAssocs - NbAssocsIndexees;
    if (Trous.Length() < LTrous)
      Trous.SetLength(Trous.Length() + 10);
    else
      RendreStockageUnique(Trous);
    Trous[LTrous - 1] = LSlot;
    return true;
  }

  // Keys in key order, or in value order (with the value index); backwards with AReverse.
  TIterateurMappingClef Keys(bool ATriParValeur = false, bool AReverse = false) const
  {
    return TIterateurMappingClef(Assocs, IndexChoisi(ATriParValeur), NbAssocsIndexees, AReverse);
  }
  TITerateurMappingValeur Values(bool ATriParValeur = false, bool AReverse = false) const
  {
    return TITerateurMappingValeur(Assocs, IndexChoisi(ATriParValeur), NbAssocsIndexees, AReverse);
  }

  TTableau<TAssoc> Assocs;
  TTableau<int32_t> Trous;
  TTableau<int32_t> IndexParCle;
  TTableau<int32_t> IndexParValeur;
  int32_t NbAssocs = 0;
  int32_t NbAssocsIndexees = 0;
  bool AvecLookupInverse = false;

private:
  static int32_t Comparer(const K& A, const K& B) { return A < B ? -1 : B < A ? 1 : 0; }
  static int32_t Comparer(const std::string& A, const std::string& B)
  {
    int c = A.compare(B);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  template <class X>
  static int32_t ComparerValeurs(const X& A, const X& B)
  {
    return A < B ? -1 : B < A ? 1 : 0;
  }
  static int32_t ComparerValeurs(const std::string& A, const std::string& B) { return Comparer(A, B); }

  const TTableau<int32_t>& IndexChoisi(bool ATriParValeur) const
  {
    return ATriParValeur && AvecLookupInverse ? IndexParValeur : IndexParCle;
  }

  // The first position of the key in the key index, else its insertion point.
  [[nodiscard]] bool ChercherCle(const K& ACle, int32_t& APosition) const
  {
    return RechercheDichotomiquePremier(
      0, NbAssocsIndexees - 1, [&](int32_t i) { return Comparer(Assocs[IndexParCle[i]].Cle, ACle); }, APosition);
  }
  // Position of the pair in the (value, key) order.
  [[nodiscard]] bool ChercherValeur(const TAssoc& APaire, int32_t& APosition) const
  {
    return RechercheDichotomiquePremier(
      0, NbAssocsIndexees - 1,
      [&](int32_t i) {
        const TAssoc& LAutre = Assocs[IndexParValeur[i]];
        int32_t c = ComparerValeurs(LAutre.Valeur, APaire.Valeur);
        return c != 0 ? c : Comparer(LAutre.Cle, APaire.Cle);
      },
      APosition);
  }

  void Ajouter(int32_t APosition, const K& ACle, const V& AValeur)
  {
    int32_t LSlot;
    if (NbAssocs == NbAssocsIndexees) {
      if (Assocs.Length() == NbAssocs)
        Assocs.SetLength(NbAssocs + 10);
      else
        RendreStockageUnique(Assocs);
      LSlot = NbAssocs++;
    } else {
      LSlot = Trous[NbAssocs - NbAssocsIndexees - 1];
      RendreStockageUnique(Assocs);
    }
    Assocs[LSlot] = TAssoc{ACle, AValeur};
    int32_t q = 0;
    if (AvecLookupInverse)
      (void)ChercherValeur(Assocs[LSlot], q);
    InsererDansIndex(IndexParCle, APosition, LSlot);
    ++NbAssocsIndexees;
    if (AvecLookupInverse)
      InsererDansIndex(IndexParValeur, q, LSlot, NbAssocsIndexees - 1);
  }

  // Inserts into an index holding ANombre entries (NbAssocsIndexees by default).
  void InsererDansIndex(TTableau<int32_t>& AIndex, int32_t APosition, int32_t ASlot, int32_t ANombre = -1)
  {
    int32_t n = ANombre < 0 ? NbAssocsIndexees : ANombre;
    if (AIndex.Length() <= n)
      AIndex.SetLength(n + 10);
    else
      RendreStockageUnique(AIndex);
    int32_t* d = AIndex.Donnees();
    std::move_backward(d + APosition, d + n, d + n + 1);
    d[APosition] = ASlot;
  }
  void RetirerDeIndex(TTableau<int32_t>& AIndex, int32_t APosition)
  {
    RendreStockageUnique(AIndex);
    int32_t* d = AIndex.Donnees();
    std::move(d + APosition + 1, d + NbAssocsIndexees, d + APosition);
  }
};

using TMappingCardinalString = TEMPLATE_MAPPING<uint32_t, std::string>;

extern template struct TEMPLATE_MAPPING<uint32_t, std::string>;
