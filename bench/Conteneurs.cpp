// The own ordered containers against the standard ones they stand in for: the B-tree set
// (inserts, look-ups, ranks, N-th elements) against std::set, whose ranks need std::distance,
// and the sorted list's binary search against std::lower_bound over a std::vector.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <vector>

#include "CommunProduits/Fondation/BTree.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/Generics.Liste.h"

namespace
{
// Serves as the number of values, the items counted per filling and the modulus for positions, so
// the three stay in step when it changes.
constexpr int32_t KNombre = 1'000'000;

// Built once, on the first call; later callers share the same vector by reference and must not
// expect a fresh order.
const std::vector<uint32_t>& ValeursMelangees()
{
  static const std::vector<uint32_t> LValeurs = [] {
    std::vector<uint32_t> v(KNombre);
    // Multiplying by an odd constant modulo 2^32 is one-to-one, so the values are all distinct: 1
    // gives 2654435761, 2 wraps to 1013904226. Sets filled from them therefore hold exactly
    // KNombre elements.
    for (int32_t i = 0; i < KNombre; ++i)
      v[i] = static_cast<uint32_t>(i) * 2654435761u;
    // The fixed seed keeps the order the same from one run to the next with a given standard
    // library.
    std::shuffle(v.begin(), v.end(), std::mt19937(1));
    return v;
  }();
  return LValeurs;
}

const std::vector<uint32_t>& ValeursTriees()
{
  static const std::vector<uint32_t> LValeurs = [] {
    // Sorts a copy, since the other benchmarks rely on the shared vector staying shuffled.
    std::vector<uint32_t> v = ValeursMelangees();
    std::sort(v.begin(), v.end());
    return v;
  }();
  return LValeurs;
}

// One tree serves the look-up, rank and N-th element benchmarks, which only read it. It is never
// deleted, so the reference holds until the process ends.
BTreeSet& ArbreRempli()
{
  static BTreeSet* LArbre = [] {
    auto* a = new BTreeSet(32);
    for (uint32_t v : ValeursMelangees())
      a->Add(v);
    return a;
  }();
  return *LArbre;
}

// One query per iteration, on the values in a scattered order.
template <class F>
void ParValeur(benchmark::State& AEtat, F ARequete)
{
  const auto& v = ValeursMelangees();
  size_t i = 0;
  for (auto _ : AEtat) {
    ARequete(v[i]);
    // 7919 shares no factor with 1,000,000, so the walk reaches every index once before it
    // repeats. Index 997794 steps to 1005713, which wraps to 5713.
    i = (i + 7919) % v.size();
  }
}

// One whole filling of a new container per iteration.
template <class F>
void Remplissages(benchmark::State& AEtat, F ARemplir)
{
  for (auto _ : AEtat)
    ARemplir();
  // Read after the loop, when the iteration count is final: 3 iterations report 3,000,000 items.
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombre);
}

const std::set<uint32_t>& SetRempli()
{
  static const std::set<uint32_t> LSet(ValeursMelangees().begin(), ValeursMelangees().end());
  return LSet;
}

void BM_BTreeSet_Insertions(benchmark::State& AEtat)
{
  Remplissages(AEtat, [] {
    // The container is created and destroyed inside the timed call, so its release is measured
    // along with the insertions.
    BTreeSet LArbre(32);
    for (uint32_t v : ValeursMelangees())
      LArbre.Add(v);
    benchmark::DoNotOptimize(LArbre.Count());
  });
}
BENCHMARK(BM_BTreeSet_Insertions)->Unit(benchmark::kMillisecond);

void BM_StdSet_Insertions(benchmark::State& AEtat)
{
  Remplissages(AEtat, [] {
    std::set<uint32_t> LSet;
    for (uint32_t v : ValeursMelangees())
      LSet.insert(v);
    benchmark::DoNotOptimize(LSet.size());
  });
}
BENCHMARK(BM_StdSet_Insertions)->Unit(benchmark::kMillisecond);

void BM_BTreeSet_Recherches(benchmark::State& AEtat)
{
  // Fetched before the loop, which keeps the filling of the tree out of the measured time.
  const BTreeSet& LArbre = ArbreRempli();
  ParValeur(AEtat, [&](uint32_t v) { benchmark::DoNotOptimize(LArbre.Contains(v)); });
}
BENCHMARK(BM_BTreeSet_Recherches);

void BM_StdSet_Recherches(benchmark::State& AEtat)
{
  const auto& LSet = SetRempli();
  ParValeur(AEtat, [&](uint32_t v) { benchmark::DoNotOptimize(LSet.find(v)); });
}
BENCHMARK(BM_StdSet_Recherches);

void BM_BTreeSet_Rang(benchmark::State& AEtat)
{
  const BTreeSet& LArbre = ArbreRempli();
  ParValeur(AEtat, [&](uint32_t v) { benchmark::DoNotOptimize(LArbre.FindNodeRef(v).GetOrder(LArbre.Count())); });
}
BENCHMARK(BM_BTreeSet_Rang);

void BM_StdSet_RangParDistance(benchmark::State& AEtat)
{
  const auto& LSet = SetRempli();
  // Set iterators move one element at a time, so the cost grows with the rank, about half a
  // million steps on average. The added 1 makes the smallest value rank 1.
  ParValeur(AEtat, [&](uint32_t v) { benchmark::DoNotOptimize(std::distance(LSet.begin(), LSet.find(v)) + 1); });
}
BENCHMARK(BM_StdSet_RangParDistance)->Unit(benchmark::kMicrosecond);

void BM_BTreeSet_NiemeElement(benchmark::State& AEtat)
{
  const BTreeSet& LArbre = ArbreRempli();
  // Maps a value to a position from 1 to KNombre: 2654435761 gives 435761, then 435762. The
  // std::set version advances 435761 steps from the first element and so reaches the same
  // position.
  ParValeur(AEtat, [&](uint32_t v) { benchmark::DoNotOptimize(LArbre.FindNThElement(static_cast<int32_t>(v % KNombre) + 1)); });
}
BENCHMARK(BM_BTreeSet_NiemeElement);

void BM_StdSet_NiemeElementParNext(benchmark::State& AEtat)
{
  const auto& LSet = SetRempli();
  // The remainder is at most 999999 and the set holds 1,000,000 elements, so the iterator
  // dereferenced is never end().
  ParValeur(AEtat, [&](uint32_t v) { benchmark::DoNotOptimize(*std::next(LSet.begin(), v % KNombre)); });
}
BENCHMARK(BM_StdSet_NiemeElementParNext)->Unit(benchmark::kMicrosecond);

void BM_TypeListe_RechercheTriee(benchmark::State& AEtat)
{
  // The binary search needs ascending input, hence the sorted values; the list is built once,
  // ahead of the timed loop.
  auto LListe = TypeListe<uint32_t>::CreateDepuisTableau(std::span<const uint32_t>(ValeursTriees()));
  ParValeur(AEtat, [&](uint32_t v) { benchmark::DoNotOptimize(LListe.Rechercher(v)); });
}
BENCHMARK(BM_TypeListe_RechercheTriee);

void BM_TypeEnsemble_Contient(benchmark::State& AEtat)
{
  auto LEnsemble = TypeEnsemble<uint32_t>::CreateDepuisTableau(std::span<const uint32_t>(ValeursTriees()));
  ParValeur(AEtat, [&](uint32_t v) { benchmark::DoNotOptimize(LEnsemble.Contient(v)); });
}
BENCHMARK(BM_TypeEnsemble_Contient);

void BM_StdVector_LowerBound(benchmark::State& AEtat)
{
  const std::vector<uint32_t>& LTrie = ValeursTriees();
  ParValeur(AEtat, [&](uint32_t v) {
    auto LPos = std::lower_bound(LTrie.begin(), LTrie.end(), v);
    // lower_bound only gives the first element not less than v; the comparison turns that into a
    // membership test. The end check must come first, as end() cannot be dereferenced.
    benchmark::DoNotOptimize(LPos != LTrie.end() && *LPos == v);
  });
}
BENCHMARK(BM_StdVector_LowerBound);

void BM_TypeListe_AjoutsEnOrdre(benchmark::State& AEtat)
{
  Remplissages(AEtat, [] {
    TypeListe<uint32_t> LListe;
    for (uint32_t v : ValeursTriees())
      LListe.Ajouter(v);
    benchmark::DoNotOptimize(LListe.Count());
  });
}
BENCHMARK(BM_TypeListe_AjoutsEnOrdre)->Unit(benchmark::kMillisecond);

void BM_StdVector_PushBack(benchmark::State& AEtat)
{
  Remplissages(AEtat, [] {
    // Nothing is reserved, so the reallocations as the vector grows are part of the measurement.
    std::vector<uint32_t> LVecteur;
    for (uint32_t v : ValeursTriees())
      LVecteur.push_back(v);
    benchmark::DoNotOptimize(LVecteur.size());
  });
}
BENCHMARK(BM_StdVector_PushBack)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
