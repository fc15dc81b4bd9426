/*
 * Sorts a range of an array in place by finding runs from left to right, stacking them and merging
 * neighbours. TrierFusion is the entry and hands over to the static Trier, which treats short
 * ranges without building an object; for longer ones it creates one TTriFusion that holds the
 * comparison, the run stack, the merge buffer and the galloping threshold. Each run is pushed and
 * the stack rebalanced before the next run is sought, then FusionnerTout merges what is left.
 * FusionnerBas and FusionnerHaut count on the trimming done by FusionnerA and must not be called
 * on untrimmed runs.
 */
#pragma once
// The stable merge sort of tables and sorted views: TimSort as published (runs found or made
// by binary insertion up to a minimum run length, merged from a stack of runs with galloping),
// with a minimum merge length of 32, an initial galloping threshold of 7 and a 256-element
// temporary buffer held by the sort itself. Equal elements keep their order.
//
//   TrierFusion(LEleves.data(), LEleves.size(), 0, LEleves.size(),
//               [&](const TypeEleve& a, const TypeEleve& b) { return LOrdre.ComparerArticles(&a, &b); });
//
// The comparison returns negative, 0 or positive. One that is not a consistent order may raise
// "Comparison method violates its general contract!" (ErreurContratComparaison); the array then
// holds every element still, in some order.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "CommunProduits/Fondation/ComparaisonsTypees.h"

template <class T, class C>
requires std::is_default_constructible_v<T> && std::is_move_assignable_v<T>
class TTriFusion
{
public:
  static constexpr int32_t LongueurMinFusion = 32;
  static constexpr int32_t SeuilGalopInitial = 7;
  static constexpr int32_t TailleTamponInitial = 256;

  // Sorts [ADebut, AFin) of the array of ALongueur elements.
  static void Trier(T* ATableau, int64_t ALongueur, int64_t ADebut, int64_t AFin, C AComparer)
  {
    VerifierBornesTri(ALongueur, ADebut, AFin);
    int32_t lo = static_cast<int32_t>(ADebut), hi = static_cast<int32_t>(AFin);
    int32_t LRestants = hi - lo;
    if (LRestants < 2)
      return;
    if (LRestants < LongueurMinFusion) {
      int32_t LRun = CompterRunEtOrdonner(ATableau, lo, hi, AComparer);
      TriInsertionBinaire(ATableau, lo, hi, lo + LRun, AComparer);
      return;
    }
    // The object carries 256 elements of T inside itself, which could be too much for the stack.
    // The comparison is moved into it, so from here on only LTri->FComparer may be called.
    auto LTri = std::make_unique<TTriFusion>(ATableau, std::move(AComparer));
    int32_t LMinRun = LongueurMinRun(LRestants);
    do {
      int32_t LRun = CompterRunEtOrdonner(ATableau, lo, hi, LTri->FComparer);
      if (LRun < LMinRun) {
        // A short run is extended to LMinRun elements or to whatever is left: with 10 remaining
        // and a minimum of 20, LForce is 10. The first LRun elements are already in order, so
        // insertion starts after them.
        int32_t LForce = LRestants <= LMinRun ? LRestants : LMinRun;
        TriInsertionBinaire(ATableau, lo, lo + LForce, lo + LRun, LTri->FComparer);
        LRun = LForce;
      }
      LTri->EmpilerRun(lo, LRun);
      LTri->FusionnerSelonInvariants();
      lo += LRun;
      LRestants -= LRun;
    } while (LRestants != 0);
    LTri->FusionnerTout();
  }

  // FTampon is declared after FTamponInitial, so the array exists when its address is taken. That
  // address lies inside the object, which must therefore stay where it was built.
  TTriFusion(T* ATableau, C AComparer) : FTableau(ATableau), FComparer(std::move(AComparer)), FTampon(FTamponInitial.data()) {}

  // The run stack and the buffer, for tests of their growth.
  void EmpilerRun(int32_t ADebut, int32_t ALongueur)
  {
    FBasesRuns.push_back(ADebut);
    FLongueursRuns.push_back(ALongueur);
    ++FTailleRuns;
  }
  int32_t TailleRuns() const { return FTailleRuns; }
  // At least AMin elements: the smallest power of two above AMin (AMin itself when that
  // overflows); the initial buffer is replaced, never freed.
  T* AssurerCapacite(int32_t AMin)
  {
    // Example: 300 exceeds the initial 256; the shifts fill every bit below the highest one,
    // giving 511, and the increment gives 512. From 2^30 upwards the result would be 2^31, too big
    // for int32_t, so AMin itself is used.
    if (FCapaciteTampon < AMin) {
      uint32_t n = static_cast<uint32_t>(AMin);
      n |= n >> 1;
      n |= n >> 2;
      n |= n >> 4;
      n |= n >> 8;
      n |= n >> 16;
      ++n;
      int32_t LTaille = n > static_cast<uint32_t>(INT32_MAX) || n == 0 ? AMin : static_cast<int32_t>(n);
      // The old contents are not carried over: each merge asks for its capacity first and fills
      // the buffer afterwards.
      FTamponTas.reset(new T[static_cast<size_t>(LTaille)]);
      FTampon = FTamponTas.get();
      FCapaciteTampon = LTaille;
    }
    return FTampon;
  }
  int32_t CapaciteTampon() const { return FCapaciteTampon; }

private:
  // Requires [lo, ADebut) to be sorted already, and inserts the elements of [ADebut, hi) into it
  // one by one.
  static void TriInsertionBinaire(T* a, int32_t lo, int32_t hi, int32_t ADebut, C& c)
  {
    if (ADebut == lo)
      ++ADebut;
    for (; ADebut < hi; ++ADebut) {
      T LPivot = std::move(a[ADebut]);
      int32_t LGauche = lo, LDroite = ADebut;
      while (LGauche < LDroite) {
        int32_t LMilieu = static_cast<int32_t>(static_cast<uint32_t>(LGauche + LDroite) >> 1);
        // Only a strictly smaller pivot goes left, so it lands after its equals: 5 inserted into
        // {2, 5, 5, 9} goes to index 3. Testing <= 0 here would break stability.
        if (c(LPivot, a[LMilieu]) < 0)
          LDroite = LMilieu;
        else
          LGauche = LMilieu + 1;
      }
      // Source and destination overlap by all but one place, so the shift to the right has to
      // start from the end.
      std::move_backward(a + LGauche, a + ADebut, a + ADebut + 1);
      a[LGauche] = std::move(LPivot);
    }
  }

  // The length of the run starting at lo; a strictly descending run is reversed in place.
  static int32_t CompterRunEtOrdonner(T* a, int32_t lo, int32_t hi, C& c)
  {
    int32_t LFin = lo + 1;
    if (LFin == hi)
      return 1;
    // A descending run must be strict, because reversing equal elements would swap their order.
    // {5, 3, 3} gives a run of 2, turned into {3, 5}, and the second 3 is left for later.
    if (c(a[LFin++], a[lo]) < 0) {
      while (LFin < hi && c(a[LFin], a[LFin - 1]) < 0)
        ++LFin;
      std::reverse(a + lo, a + LFin);
    } else {
      while (LFin < hi && c(a[LFin], a[LFin - 1]) >= 0)
        ++LFin;
    }
    return LFin - lo;
  }

  // Restores the stack rule after a push: each length exceeds the sum of the two above it, and the
  // one just below the top exceeds the top. With 30, 20, 10, the test 30 <= 20 + 10 holds, so 20
  // and 10 merge; then 30 and 30 merge into 60.
  void FusionnerSelonInvariants()
  {
    while (FTailleRuns > 1) {
      int32_t n = FTailleRuns - 2;
      auto L = [&](int32_t i) { return FLongueursRuns[static_cast<size_t>(i)]; };
      // The second test looks one run deeper, since a merge near the top can leave the rule broken
      // further down.
      if ((n > 0 && L(n - 1) <= L(n) + L(n + 1)) || (n > 1 && L(n - 2) <= L(n) + L(n - 1))) {
        // The middle run joins the smaller of its neighbours, which keeps merges balanced. Only
        // adjacent runs are ever merged, as stability demands.
        if (L(n - 1) < L(n + 1))
          --n;
      } else if (n < 0 || L(n) > L(n + 1)) {
        break;
      }
      FusionnerA(n);
    }
  }

  void FusionnerTout()
  {
    while (FTailleRuns > 1) {
      int32_t n = FTailleRuns - 2;
      if (n > 0 && FLongueursRuns[static_cast<size_t>(n - 1)] < FLongueursRuns[static_cast<size_t>(n + 1)])
        --n;
      FusionnerA(n);
    }
  }

  // Merges runs i and i + 1, where i is the second or third run from the top. In the latter case
  // the top run slides down one slot before the stack shrinks.
  void FusionnerA(int32_t i)
  {
    size_t k = static_cast<size_t>(i);
    int32_t LBase1 = FBasesRuns[k], LLong1 = FLongueursRuns[k];
    int32_t LBase2 = FBasesRuns[k + 1], LLong2 = FLongueursRuns[k + 1];
    FLongueursRuns[k] = LLong1 + LLong2;
    if (i == FTailleRuns - 3) {
      FBasesRuns[k + 1] = FBasesRuns[k + 2];
      FLongueursRuns[k + 1] = FLongueursRuns[k + 2];
    }
    --FTailleRuns;
    FBasesRuns.resize(static_cast<size_t>(FTailleRuns));
    FLongueursRuns.resize(static_cast<size_t>(FTailleRuns));

    T* a = FTableau;
    // Elements already in their final place are left out. For {1, 3, 5, 7} and {4, 6, 8}, the 4
    // goes after 3 and the 7 before 8, so only {5, 7} and {4, 6} are merged. Afterwards the first
    // element of run 2 is below all of run 1, and the last of run 1 is above all of run 2.
    int32_t n = GaloperDroite(a[LBase2], a, LBase1, LLong1, 0, FComparer);
    LBase1 += n;
    LLong1 -= n;
    if (LLong1 == 0)
      return;
    LLong2 = GaloperGauche(a[LBase1 + LLong1 - 1], a, LBase2, LLong2, LLong2 - 1, FComparer);
    if (LLong2 == 0)
      return;
    // The shorter run is the one copied to the buffer, so the buffer never needs more than half of
    // the merged elements.
    if (LLong1 <= LLong2)
      FusionnerBas(LBase1, LLong1, LBase2, LLong2);
    else
      FusionnerHaut(LBase1, LLong1, LBase2, LLong2);
  }

  // Where the key goes in the sorted range [base, base + len): before the first equal element.
  static int32_t GaloperGauche(const T& ACle, const T* a, int32_t base, int32_t len, int32_t hint, C& c)
  {
    // Probes at distances 1, 3, 7, 15... from the hint until the key is bracketed, then halves the
    // bracket. For key 20 in 2, 4, ... 40 with hint 0, index 7 (16) is too small and index 15 (32)
    // is not, and the search of 8 to 15 ends at 9.
    int32_t LDernier = 0, LOfs = 1;
    if (c(ACle, a[base + hint]) > 0) {
      int32_t LMax = len - hint;
      while (LOfs < LMax && c(ACle, a[base + hint + LOfs]) > 0) {
        LDernier = LOfs;
        LOfs = (LOfs << 1) + 1;
        if (LOfs <= 0)
          LOfs = LMax;
      }
      if (LOfs > LMax)
        LOfs = LMax;
      LDernier += hint;
      LOfs += hint;
    } else {
      int32_t LMax = hint + 1;
      while (LOfs < LMax && c(ACle, a[base + hint - LOfs]) <= 0) {
        LDernier = LOfs;
        LOfs = (LOfs << 1) + 1;
        if (LOfs <= 0)
          LOfs = LMax;
      }
      if (LOfs > LMax)
        LOfs = LMax;
      // Distances to the left become positions, so the two bounds change places: hint 10 with
      // distances 3 and 7 gives 3 and 7 as lower and upper bound.
      int32_t t = LDernier;
      LDernier = hint - LOfs;
      LOfs = hint - t;
    }
    // The element at LDernier is known to be smaller than the key, or LDernier is -1; either way
    // the search starts one further on.
    ++LDernier;
    while (LDernier < LOfs) {
      int32_t m = LDernier + ((LOfs - LDernier) >> 1);
      if (c(ACle, a[base + m]) > 0)
        LDernier = m + 1;
      else
        LOfs = m;
    }
    return LOfs;
  }

  // Where the key goes in the sorted range: after the last equal element.
  static int32_t GaloperDroite(const T& ACle, const T* a, int32_t base, int32_t len, int32_t hint, C& c)
  {
    int32_t LOfs = 1, LDernier = 0;
    // Same search as GaloperGauche, but equality sends the key to the right: for 5 in {3, 5, 5, 8}
    // this returns 3 where GaloperGauche returns 1. Keys from run 2 are searched in run 1 with
    // this one, so that equal elements of run 1 stay in front.
    if (c(ACle, a[base + hint]) < 0) {
      int32_t LMax = hint + 1;
      while (LOfs < LMax && c(ACle, a[base + hint - LOfs]) < 0) {
        LDernier = LOfs;
        LOfs = (LOfs << 1) + 1;
        if (LOfs <= 0)
          LOfs = LMax;
      }
      if (LOfs > LMax)
        LOfs = LMax;
      int32_t t = LDernier;
      LDernier = hint - LOfs;
      LOfs = hint - t;
    } else {
      int32_t LMax = len - hint;
      while (LOfs < LMax && c(ACle, a[base + hint + LOfs]) >= 0) {
        LDernier = LOfs;
        LOfs = (LOfs << 1) + 1;
        if (LOfs <= 0)
          LOfs = LMax;
      }
      if (LOfs > LMax)
        LOfs = LMax;
      LDernier += hint;
      LOfs += hint;
    }
    ++LDernier;
    while (LDernier < LOfs) {
      int32_t m = LDernier + ((LOfs - LDernier) >> 1);
      if (c(ACle, a[base + m]) < 0)
        LOfs = m;
      else
        LDernier = m + 1;
    }
    return LOfs;
  }

  // Merges from left to right with run 1 in the buffer. The write position cannot overtake the
  // unread part of run 2, because the gap between them equals the number of elements still in the
  // buffer.
  void FusionnerBas(int32_t base1, int32_t len1, int32_t base2, int32_t len2)
  {
    T* a = FTableau;
    T* t = AssurerCapacite(len1);
    std::move(a + base1, a + base1 + len1, t);
    int32_t c1 = 0, c2 = base2, dest = base1;
    // No comparison is needed: trimming has proved that the first element of run 2 comes first.
    a[dest++] = std::move(a[c2++]);
    if (--len2 == 0) {
      std::move(t + c1, t + c1 + len1, a + dest);
      return;
    }
    // The last element of run 1 is greater than all of run 2, so it goes behind the rest. For the
    // same reason the loops below stop as soon as len1 is 1.
    if (len1 == 1) {
      std::move(a + c2, a + c2 + len2, a + dest);
      a[dest + len2] = std::move(t[c1]);
      return;
    }
    C& c = FComparer;
    int32_t LGalop = FSeuilGalop;
    for (;;) {
      // Consecutive wins of each run. One of the two is always zero after a step, so n1 | n2 is
      // the length of the current streak.
      int32_t n1 = 0, n2 = 0;
      bool LFin = false;
      do {
        // On a tie the element of run 1 is taken, which keeps the sort stable.
        if (c(a[c2], t[c1]) < 0) {
          a[dest++] = std::move(a[c2++]);
          ++n2;
          n1 = 0;
          if (--len2 == 0) {
            LFin = true;
            break;
          }
        } else {
          a[dest++] = std::move(t[c1++]);
          ++n1;
          n2 = 0;
          if (--len1 == 1) {
            LFin = true;
            break;
          }
        }
      } while ((n1 | n2) < LGalop);
      if (LFin)
        break;
      do {
        // Galloping moves whole blocks: first all elements of run 1 not above the head of run 2,
        // then all of run 2 below the head of run 1.
        n1 = GaloperDroite(a[c2], t, c1, len1, 0, c);
        if (n1 != 0) {
          std::move(t + c1, t + c1 + n1, a + dest);
          dest += n1;
          c1 += n1;
          len1 -= n1;
          if (len1 <= 1) {
            LFin = true;
            break;
          }
        }
        a[dest++] = std::move(a[c2++]);
        if (--len2 == 0) {
          LFin = true;
          break;
        }
        n2 = GaloperGauche(t[c1], a, c2, len2, 0, c);
        if (n2 != 0) {
          std::move(a + c2, a + c2 + n2, a + dest);
          dest += n2;
          c2 += n2;
          len2 -= n2;
          if (len2 == 0) {
            LFin = true;
            break;
          }
        }
        a[dest++] = std::move(t[c1++]);
        if (--len1 == 1) {
          LFin = true;
          break;
        }
        // Each full round of galloping makes the mode easier to enter again; leaving it adds 2 to
        // the threshold, so data without long streaks goes back to single steps.
        --LGalop;
      } while (n1 >= SeuilGalopInitial || n2 >= SeuilGalopInitial);
      if (LFin)
        break;
      if (LGalop < 0)
        LGalop = 0;
      LGalop += 2;
    }
    FSeuilGalop = LGalop < 1 ? 1 : LGalop;
    if (len1 == 1) {
      std::move(a + c2, a + c2 + len2, a + dest);
      a[dest + len2] = std::move(t[c1]);
    } else if (len1 == 0) {
      // Run 1 cannot run out first under a consistent order, since its last element is above all
      // of run 2. The remaining elements of run 2 are already in place here, so nothing is lost
      // when the error is raised.
      ErreurContratComparaison();
    } else {
      std::move(t + c1, t + c1 + len1, a + dest);
    }
  }

  // Mirror of FusionnerBas: run 2 is in the buffer and the result is written from right to left,
  // starting with the last element of run 1.
  void FusionnerHaut(int32_t base1, int32_t len1, int32_t base2, int32_t len2)
  {
    T* a = FTableau;
    T* t = AssurerCapacite(len2);
    std::move(a + base2, a + base2 + len2, t);
    int32_t c1 = base1 + len1 - 1, c2 = len2 - 1, dest = base2 + len2 - 1;
    a[dest--] = std::move(a[c1--]);
    if (--len1 == 0) {
      std::move(t, t + len2, a + dest - (len2 - 1));
      return;
    }
    if (len2 == 1) {
      // The one element left of run 2 is smaller than all that remains of run 1, so run 1 shifts
      // right by one and the element goes in front.
      dest -= len1;
      c1 -= len1;
      std::move_backward(a + c1 + 1, a + c1 + 1 + len1, a + dest + 1 + len1);
      a[dest] = std::move(t[c2]);
      return;
    }
    C& c = FComparer;
    int32_t LGalop = FSeuilGalop;
    for (;;) {
      int32_t n1 = 0, n2 = 0;
      bool LFin = false;
      do {
        // Filling from the right, a tie takes the element of run 2 first, so that it ends up
        // behind its equal from run 1.
        if (c(t[c2], a[c1]) < 0) {
          a[dest--] = std::move(a[c1--]);
          ++n1;
          n2 = 0;
          if (--len1 == 0) {
            LFin = true;
            break;
          }
        } else {
          a[dest--] = std::move(t[c2--]);
          ++n2;
          n1 = 0;
          if (--len2 == 1) {
            LFin = true;
            break;
          }
        }
      } while ((n1 | n2) < LGalop);
      if (LFin)
        break;
      do {
        // The gallops return positions from the left; subtracting from the length gives how many
        // elements at the end are to be moved.
        n1 = len1 - GaloperDroite(t[c2], a, base1, len1, len1 - 1, c);
        if (n1 != 0) {
          dest -= n1;
          c1 -= n1;
          len1 -= n1;
          std::move_backward(a + c1 + 1, a + c1 + 1 + n1, a + dest + 1 + n1);
          if (len1 == 0) {
            LFin = true;
            break;
          }
        }
        a[dest--] = std::move(t[c2--]);
        if (--len2 == 1) {
          LFin = true;
          break;
        }
        n2 = len2 - GaloperGauche(a[c1], t, 0, len2, len2 - 1, c);
        if (n2 != 0) {
          dest -= n2;
          c2 -= n2;
          len2 -= n2;
          std::move(t + c2 + 1, t + c2 + 1 + n2, a + dest + 1);
          if (len2 <= 1) {
            LFin = true;
            break;
          }
        }
        a[dest--] = std::move(a[c1--]);
        if (--len1 == 0) {
          LFin = true;
          break;
        }
        --LGalop;
      } while (n1 >= SeuilGalopInitial || n2 >= SeuilGalopInitial);
      if (LFin)
        break;
      if (LGalop < 0)
        LGalop = 0;
      LGalop += 2;
    }
    FSeuilGalop = LGalop < 1 ? 1 : LGalop;
    if (len2 == 1) {
      dest -= len1;
      c1 -= len1;
      std::move_backward(a + c1 + 1, a + c1 + 1 + len1, a + dest + 1 + len1);
      a[dest] = std::move(t[c2]);
    } else if (len2 == 0) {
      ErreurContratComparaison();
    } else {
      std::move(t, t + len2, a + dest - (len2 - 1));
    }
  }

  T* FTableau;
  C FComparer;
  // Kept from one merge to the next, so that a sort adapts to its data.
  int32_t FSeuilGalop = SeuilGalopInitial;
  std::array<T, TailleTamponInitial> FTamponInitial{};
  std::unique_ptr<T[]> FTamponTas;
  T* FTampon;
  int32_t FCapaciteTampon = TailleTamponInitial;
  std::vector<int32_t> FBasesRuns;
  std::vector<int32_t> FLongueursRuns;
  int32_t FTailleRuns = 0;
};

template <class T, class C>
void TrierFusion(T* ATableau, int64_t ALongueur, int64_t ADebut, int64_t AFin, C AComparer)
{
  TTriFusion<T, C>::Trier(ATableau, ALongueur, ADebut, AFin, std::move(AComparer));
}

template <class T, class C>
void TrierFusion(std::vector<T>& ATableau, C AComparer)
{
  TrierFusion(ATableau.data(), static_cast<int64_t>(ATableau.size()), 0, static_cast<int64_t>(ATableau.size()), std::move(AComparer));
}
