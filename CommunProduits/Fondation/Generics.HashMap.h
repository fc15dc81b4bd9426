#pragma once
// THashMap<K, V>: the hash table of TypeHashSet with a value in each slot, a value type with
// copy on write. Keys use the platform's default equality of K.
//
//   THashMap<const TClasse*, TObject*> LObjets;
//   LObjets.SetItem(&TCompte::ClasseStatique(), LCompte);
//   TObject* LTrouve = LObjets.GetItem(&TCompte::ClasseStatique());   // nil when absent

#include <climits>
#include <cstdint>
#include <vector>

#include "CommunProduits/Fondation/Generics.HashSet.h"

template <class K, class V>
struct THashMap
{
  struct TSlot
  {
    int32_t Hash = -1;  // -1: empty
    K Cle{};
    V Valeur{};
  };

  int32_t Count() const { return FCount; }
  int32_t NombreSlots() const { return FSlots.Length(); }

  void VerifierInitialisation() const
  {
    if (FCount != 0 && FSlots.EstVide())
      LeverErreurInitialisation();
  }

  static int32_t Hacher(const K& ACle) { return (Egalite().Hacher(ACle) + 1) & 0x7FFFFFFF; }

  int32_t Chercher(const K& ACle, int32_t AHash) const
  {
    return ChercherSlot(FSlots, AHash, [&](const TSlot& LSlot) { return Egalite().Egaux(LSlot.Cle, ACle); });
  }

  // True with the key's value, or false with an empty value.
  [[nodiscard]] bool TryGetValue(const K& ACle, V& AValeur) const
  {
    VerifierInitialisation();
    int32_t i = Chercher(ACle, Hacher(ACle));
    if (i < 0) {
      AValeur = V{};
      return false;
    }
    AValeur = FSlots[i].Valeur;
    return true;
  }

  bool ContainsKey(const K& ACle) const
  {
    VerifierInitialisation();
    return Chercher(ACle, Hacher(ACle)) >= 0;
  }

  // The key's value, an empty value (nil) when the key is absent.
  V GetItem(const K& ACle) const
  {
    V LValeur;
    (void)TryGetValue(ACle, LValeur);
    return LValeur;
  }
  // The key's value; an absent key raises EListError "Élément introuvable".
  const V& Valeur(const K& ACle) const
  {
    VerifierInitialisation();
    int32_t i = Chercher(ACle, Hacher(ACle));
    if (i < 0)
      LeverErreurElementIntrouvable();
    return FSlots[i].Valeur;
  }

  void SetItem(const K& ACle, const V& AValeur)
  {
    VerifierInitialisation();
    int32_t LHash = Hacher(ACle);
    int32_t i = Chercher(ACle, LHash);
    if (i >= 0) {
      RendreStockageUnique(FSlots);
      FSlots[i].Valeur = AValeur;
      return;
    }
    if (FCount >= FSeuil) {
      Reconstruire(FSlots.Length() == 0 ? 4 : FSlots.Length() * 2);
      i = Chercher(ACle, LHash);
    } else
      RendreStockageUnique(FSlots);
    FSlots[~i] = TSlot{LHash, ACle, AValeur};
    ++FCount;
  }

  // True when the key was there. The slots that follow in its probe run move back, so that
  // every probe still ends at the first empty slot.
  bool Remove(const K& ACle)
  {
    VerifierInitialisation();
    int32_t i = Chercher(ACle, Hacher(ACle));
    if (i < 0)
      return false;
    RendreStockageUnique(FSlots);
    int32_t LMasque = FSlots.Length() - 1;
    for (int32_t j = (i + 1) & LMasque; FSlots[j].Hash != -1; j = (j + 1) & LMasque) {
      int32_t LVoulu = FSlots[j].Hash & LMasque;
      // Slot j may fill the hole at i when its wanted slot does not lie in (i, j].
      bool LDansIntervalle = i <= j ? (LVoulu > i && LVoulu <= j) : (LVoulu > i || LVoulu <= j);
      if (!LDansIntervalle) {
        FSlots[i] = std::move(FSlots[j]);
        i = j;
      }
    }
    FSlots[i] = TSlot{};
    --FCount;
    return true;
  }

  void Clear()
  {
    FCount = 0;
    FSlots = TTableau<TSlot>();
    FSeuil = 0;
  }

  template <class F>
  void PourChaque(F AFonction) const
  {
    for (const TSlot& LSlot : FSlots)
      if (LSlot.Hash != -1)
        AFonction(LSlot.Cle, LSlot.Valeur);
  }

private:
  static const TComparateurEgalite<K>& Egalite()
  {
    static const TComparateurEgalite<K> LEgalite = TComparateurEgalite<K>::Default();
    return LEgalite;
  }

  void Reconstruire(int32_t ASlots) { ReconstruireSlots(FSlots, FSeuil, ASlots); }

  TTableau<TSlot> FSlots;
  int32_t FCount = 0;
  int32_t FSeuil = 0;
};
