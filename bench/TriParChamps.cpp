// Sorting records on named fields, as tables and lists do: the generic comparer on two keys
// (an integer ascending, a date-time descending) against a hand-written lambda on the same keys,
// with std::sort, std::stable_sort and our stable merge sort. Records are sorted through
// pointers, as indexes hold them; 100,000 of them, with many equal first keys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "CommunProduits/Fondation/ChampsRTTI.h"
#include "CommunProduits/Fondation/TriFusion.h"
#include "CommunProduits/ModulesCommunProduits.h"

struct TypeLigneBanc
{
  std::string Nom;
  double Date;
  int32_t Groupe;
};
// Ordre() finds the fields by these names, so renaming one means changing its key list too.
VN_RECORD(TypeLigneBanc, VN_CHAMP(Nom), VN_CHAMP_TYPE(Date, TTypeInfoDateTime), VN_CHAMP(Groupe));

namespace
{
constexpr size_t CNombre = 100000;

const std::vector<TypeLigneBanc>& Lignes()
{
  // Built on the first call and never changed afterwards, so the addresses handed out by
  // Pointeurs() stay valid. The fixed seed gives every benchmark the same records.
  static const std::vector<TypeLigneBanc> LLignes = [] {
    std::mt19937 LAlea(42);
    std::vector<TypeLigneBanc> LRes(CNombre);
    // With 100 groups for 100,000 records, about 1,000 share each group and the date often
    // decides. Dates fall on whole hours, hence the division by 24.
    for (auto& l : LRes)
      l = {"nom " + std::to_string(LAlea() % 5000), 40000.0 + (LAlea() % 100000) / 24.0, static_cast<int32_t>(LAlea() % 100)};
    return LRes;
  }();
  return LLignes;
}

std::vector<const TypeLigneBanc*> Pointeurs()
{
  std::vector<const TypeLigneBanc*> LRes;
  for (const auto& l : Lignes())
    LRes.push_back(&l);
  return LRes;
}

int32_t ALaMain(const TypeLigneBanc* a, const TypeLigneBanc* b)
{
  if (a->Groupe != b->Groupe)
    return a->Groupe < b->Groupe ? -1 : 1;
  return a->Date > b->Date ? -1 : (a->Date < b->Date ? 1 : 0);
}

const TComparateurChamps& Ordre()
{
  // Declared before the comparer that receives its raw pointer, so it is built first and destroyed
  // last.
  static auto LInfos = InfosChampsDe<TypeLigneBanc>();
  static TComparateurChamps LOrdre({"Groupe", "!Date"}, LInfos.get());
  return LOrdre;
}

template <class Trieur>
void Mesurer(benchmark::State& AEtat, Trieur ATrier)
{
  const std::vector<const TypeLigneBanc*> LSource = Pointeurs();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    // Each pass needs a fresh unsorted copy, otherwise later passes would sort sorted data. The
    // copy is made while timing is paused.
    std::vector<const TypeLigneBanc*> v = LSource;
    AEtat.ResumeTiming();
    ATrier(v);
    benchmark::DoNotOptimize(v.data());
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * CNombre));
}

void SortLambda(benchmark::State& AEtat)
{
  // std::sort wants a strict "comes before", so equal records must give false: hence < 0.
  Mesurer(AEtat, [](auto& v) { std::sort(v.begin(), v.end(), [](auto a, auto b) { return ALaMain(a, b) < 0; }); });
}
BENCHMARK(SortLambda)->Unit(benchmark::kMillisecond);

void SortComparateurChamps(benchmark::State& AEtat)
{
  const TComparateurChamps& LOrdre = Ordre();
  Mesurer(AEtat, [&](auto& v) { std::sort(v.begin(), v.end(), [&](auto a, auto b) { return LOrdre.ComparerArticles(a, b) < 0; }); });
}
BENCHMARK(SortComparateurChamps)->Unit(benchmark::kMillisecond);

void StableSortLambda(benchmark::State& AEtat)
{
  Mesurer(AEtat, [](auto& v) { std::stable_sort(v.begin(), v.end(), [](auto a, auto b) { return ALaMain(a, b) < 0; }); });
}
BENCHMARK(StableSortLambda)->Unit(benchmark::kMillisecond);

void TriFusionLambda(benchmark::State& AEtat)
{
  // TrierFusion takes the three-way result itself, without the < 0 test.
  Mesurer(AEtat, [](auto& v) { TrierFusion(v, &ALaMain); });
}
BENCHMARK(TriFusionLambda)->Unit(benchmark::kMillisecond);

void TriFusionComparateurChamps(benchmark::State& AEtat)
{
  const TComparateurChamps& LOrdre = Ordre();
  Mesurer(AEtat, [&](auto& v) { TrierFusion(v, [&](auto a, auto b) { return LOrdre.ComparerArticles(a, b); }); });
}
BENCHMARK(TriFusionComparateurChamps)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
  // Lives until main returns, so the modules stay started while the benchmarks run.
  TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
