#pragma once
// TypeHashSet<T>: an open-addressing hash set (linear probing), a value type with copy on
// write. The slot count is 0 or a power of two and the table grows before it is three quarters
// full, so that an empty slot always ends a probe.
//
//   TypeHashSet<uint32_t> LVus;
//   if (LVus.Inclure(LNumero)) ...   // first time this number is met

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "CommunProduits/Fondation/Generics.Liste.h"

// Linear probing from AHash over slots that hold their hash: the index of the slot that
// AEgal accepts, else the complement of the first empty slot (INT32_MIN with no slots).
template <class TSlot, class F>
int32_t ChercherSlot(const TTableau<TSlot>& ASlots, int32_t AHash, F AEgal)
{
  int32_t n = ASlots.Length();
  if (n == 0)
    return INT32_MIN;
  int32_t LMasque = n - 1;
  for (int32_t i = AHash & LMasque;; i = (i + 1) & LMasque) {
    const TSlot& LSlot = ASlots[i];
    if (LSlot.Hash == -1)
      return ~i;
    if (LSlot.Hash == AHash && AEgal(LSlot))
      return i;
  }
}

// New slots, every hash -1, the growth threshold at three quarters, every occupied slot placed
// again.
template <class TSlot>
void ReconstruireSlots(TTableau<TSlot>& ASlots, int32_t& ASeuil, int32_t ANombreSlots)
{
  TTableau<TSlot> LAnciens = std::move(ASlots);
  ASlots = TTableau<TSlot>();
  ASlots.SetLength(ANombreSlots);
  ASeuil = ANombreSlots / 2 + ANombreSlots / 4;
  for (const TSlot& LSlot : LAnciens)
    if (LSlot.Hash != -1)
      ASlots[~ChercherSlot(ASlots, LSlot.Hash, [](const TSlot&) { return false; })] = LSlot;
}

template <class T>
struct TypeHashSet
{
  struct TSlot
  {
    int32_t Hash = -1;  // -1: empty
    T Valeur{};
  };

  TypeHashSet() { Vider(); }

  static TypeHashSet CreateDepuisTableau(std::span<const T> AValeurs)
  {
    TypeHashSet LRes;
    int32_t n = static_cast<int32_t>(AValeurs.size());
    LRes.Reserver(n + n / 2);
    for (const T& LValeur : AValeurs)
      LRes.InclureSansVerification(LValeur);
    return LRes;
  }
  static TypeHashSet CreateDepuisTableau(std::initializer_list<T> AValeurs)
  {
    return CreateDepuisTableau(std::span<const T>(AValeurs.begin(), AValeurs.size()));
  }

  // The equality of every hash set of T; the platform's default equality until one is given.
  static const TComparateurEgalite<T>& ComparateurEgalite() { return Egalite(); }
  static void AffecterComparateurEgalite(TComparateurEgalite<T> AComparateur) { Egalite() = AComparateur; }

  int32_t Count() const { return FCount; }
  int32_t NombreSlots() const { return FSlots.Length(); }

  void VerifierInitialisation() const
  {
    if ((FCount != 0 && FSlots.EstVide()) || !Egalite())
      LeverErreurInitialisation();
  }

  // Never -1, the mark of an empty slot.
  static int32_t Hacher(const T& AValeur) { return (Egalite().Hacher(AValeur) + 1) & 0x7FFFFFFF; }

  // The index of the value's slot, else the complement of the free slot where it would go
  // (INT32_MIN when there are no slots).
  int32_t Chercher(const T& AValeur, int32_t AHash) const
  {
    return ChercherSlot(FSlots, AHash, [&](const TSlot& LSlot) { return Egalite().Egaux(LSlot.Valeur, AValeur); });
  }

  bool Contient(const T& AValeur) const
  {
    VerifierInitialisation();
    return Chercher(AValeur, Hacher(AValeur)) >= 0;
  }

  // Room for ANombre values.
  void Reserver(int32_t ANombre)
  {
    if (ANombre < FCount)
      throw EArgumentOutOfRangeException(Generics_Commun_RS_ArgumentHorsLimites.Texte());
    int32_t LSlots = 0;
    if (ANombre > 0) {
      LSlots = 4;
      while (LSlots < ANombre)
        LSlots *= 2;
      // As many slots as values would leave no empty slot to end a probe.
      while (LSlots <= FCount)
        LSlots *= 2;
    }
    if (LSlots != FSlots.Length())
      Reconstruire(LSlots);
  }

  // True when the value was added.
  bool Inclure(const T& AValeur)
  {
    VerifierInitialisation();
    if (FCount >= FSeuil)
      Reconstruire(FSlots.Length() == 0 ? 4 : FSlots.Length() * 2);
    int32_t LHash = Hacher(AValeur);
    int32_t i = Chercher(AValeur, LHash);
    if (i >= 0)
      return false;
    RendreStockageUnique(FSlots);
    FSlots[~i] = TSlot{LHash, AValeur};
    ++FCount;
    return true;
  }

  // Right after Reserver, with room for every value: no check, no growth, no copy.
  void InclureSansVerification(const T& AValeur)
  {
    int32_t LHash = Hacher(AValeur);
    int32_t i = Chercher(AValeur, LHash);
    if (i >= 0)
      return;
    FSlots[~i] = TSlot{LHash, AValeur};
    ++FCount;
  }

  void Vider()
  {
    if (!Egalite())
      Egalite() = TComparateurEgalite<T>::Default();
    FCount = 0;
    FSlots = TTableau<TSlot>();
    FSeuil = 0;
  }

  std::vector<T> Elements() const
  {
    std::vector<T> LRes;
    LRes.reserve(static_cast<size_t>(FCount));
    for (const TSlot& LSlot : FSlots)
      if (LSlot.Hash != -1)
        LRes.push_back(LSlot.Valeur);
    return LRes;
  }

private:
  static TComparateurEgalite<T>& Egalite()
  {
    static TComparateurEgalite<T> LEgalite;
    return LEgalite;
  }

  void Reconstruire(int32_t ASlots) { ReconstruireSlots(FSlots, FSeuil, ASlots); }

  TTableau<TSlot> FSlots;
  int32_t FCount = 0;
  int32_t FSeuil = 0;
};

extern template struct TypeHashSet<uint32_t>;
