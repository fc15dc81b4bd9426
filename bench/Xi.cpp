// A Xi table of 1,000,000 articles with a unique index on a key and a non-unique index on a
// group, against a std::map (key -> number) and a std::multimap (group -> number) doing the
// same work: the whole filling, look-ups by key and group, ranks and N-th elements.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <vector>

#include "CommunProduits/Xi/Xi.h"

// Cle and Groupe feed the two indexes; Valeur is only carried along.
struct TypeArticleBench
{
  uint32_t Cle = 0;
  uint32_t Groupe = 0;
  double Valeur = 0;
};
VN_RECORD(TypeArticleBench, VN_CHAMP(Cle), VN_CHAMP(Groupe), VN_CHAMP(Valeur));

namespace
{
constexpr int32_t KNombre = 1'000'000;
constexpr uint32_t KGroupes = 1000;

using TXiBench = TXi<TypeArticleBench>;

// The multiplier is odd, so multiplying modulo 2^32 never gives two positions the same key: 1
// gives 2654435761 and 2 wraps to 1013904226.
const std::vector<uint32_t>& ClesMelangees()
{
  static const std::vector<uint32_t> LCles = [] {
    std::vector<uint32_t> v(KNombre);
    for (int32_t i = 0; i < KNombre; ++i)
      v[static_cast<size_t>(i)] = static_cast<uint32_t>(i) * 2654435761u;
    // Shuffled so that the keys don't arrive in a regular pattern; the fixed seed repeats the same
    // order on every run.
    std::shuffle(v.begin(), v.end(), std::mt19937(1));
    return v;
  }();
  return LCles;
}

// Garde holds the table; the other members are plain pointers, to be used only while it does.
struct TTableRemplie
{
  TXiBench* Xi = nullptr;
  IPtr<IAvecConteneur> Garde;
  TIndexComparaison<TypeArticleBench>* ParCle = nullptr;
  TIndexComparaison<TypeArticleBench>* ParGroupe = nullptr;

  void Remplir()
  {
    Xi = Creer<TXiBench>();
    Garde = IPtr<IAvecConteneur>(Xi);
    // Both indexes exist before the first article is added, so the filling includes their upkeep.
    ParCle = Xi->CreerIndex(true, {"Cle"}, "");
    ParGroupe = Xi->CreerIndex(false, {"Groupe"}, "");
    for (uint32_t c : ClesMelangees())
      Xi->AjouterArticle(TypeArticleBench{c, c % KGroupes, 1.5});
    // The pending non-unique articles are merged at the first question.
    benchmark::DoNotOptimize(ParGroupe->Nombre());
  }
};

struct TStdRemplis
{
  std::vector<TypeArticleBench> Articles;
  std::map<uint32_t, uint32_t> ParCle;
  std::multimap<uint32_t, uint32_t> ParGroupe;

  void Remplir()
  {
    // Reserving avoids moving the records as the vector grows.
    Articles.reserve(KNombre);
    for (uint32_t c : ClesMelangees()) {
      Articles.push_back(TypeArticleBench{c, c % KGroupes, 1.5});
      // Taken after the push, so numbers start at 1: article n is at Articles[n - 1].
      uint32_t n = static_cast<uint32_t>(Articles.size());
      // A unique key refuses a second article, as the unique index does.
      if (!ParCle.emplace(c, n).second) {
        // Takes the refused record back out, so the next article gets the number that this one
        // would have had.
        Articles.pop_back();
        continue;
      }
      ParGroupe.emplace(c % KGroupes, n);
    }
  }
};

// Filled on the first call and shared by the look-up benchmarks, which call it before their loop
// so the filling isn't timed. The object is deliberately kept until the process ends, with no
// destruction at exit.
TTableRemplie& Table()
{
  static TTableRemplie* LTable = [] {
    auto* t = new TTableRemplie;
    t->Remplir();
    return t;
  }();
  return *LTable;
}

TStdRemplis& Standard()
{
  static TStdRemplis* LStd = [] {
    auto* s = new TStdRemplis;
    s->Remplir();
    return s;
  }();
  return *LStd;
}

// Runs one request per pass over the shuffled keys. The step of 7919 has no common factor with
// 1,000,000, so every key comes up once before any repeats: positions 0, 7919, 15838, and after
// 997794 it wraps to 5713.
template <class F>
void ParCle(benchmark::State& AEtat, F ARequete)
{
  const auto& v = ClesMelangees();
  size_t i = 0;
  for (auto _ : AEtat) {
    ARequete(v[i]);
    i = (i + 7919) % v.size();
  }
}

void BM_Xi_Remplissage(benchmark::State& AEtat)
{
  for (auto _ : AEtat) {
    // Local to the pass, so its destruction is timed along with the filling, as it is for the
    // standard containers.
    TTableRemplie t;
    t.Remplir();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombre);
}
// The count is fixed because each pass fills a million articles.
BENCHMARK(BM_Xi_Remplissage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Std_Remplissage(benchmark::State& AEtat)
{
  for (auto _ : AEtat) {
    TStdRemplis s;
    s.Remplir();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombre);
}
BENCHMARK(BM_Std_Remplissage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Xi_RechercheCle(benchmark::State& AEtat)
{
  TTableRemplie& t = Table();
  TypeArticleBench LCle;
  ParCle(AEtat, [&](uint32_t c) {
    // Only the indexed field is set; the same record serves for every search.
    LCle.Cle = c;
    benchmark::DoNotOptimize(t.ParCle->NumeroCorrespondant(LCle, 0));
  });
}
BENCHMARK(BM_Xi_RechercheCle);

void BM_Std_RechercheCle(benchmark::State& AEtat)
{
  TStdRemplis& s = Standard();
  ParCle(AEtat, [&](uint32_t c) {
    auto it = s.ParCle.find(c);
    // Zero can stand for "not found" since numbers start at 1.
    benchmark::DoNotOptimize(it != s.ParCle.end() ? it->second : 0);
  });
}
BENCHMARK(BM_Std_RechercheCle);

void BM_Xi_NombreDansGroupe(benchmark::State& AEtat)
{
  TTableRemplie& t = Table();
  TypeArticleBench LCle;
  ParCle(AEtat, [&](uint32_t c) {
    // Derived from the key exactly as in the filling, so the group asked for exists.
    LCle.Groupe = c % KGroupes;
    benchmark::DoNotOptimize(t.ParGroupe->NombreCorrespondants(LCle, 0));
  });
}
BENCHMARK(BM_Xi_NombreDansGroupe);

void BM_Std_NombreDansGroupe(benchmark::State& AEtat)
{
  TStdRemplis& s = Standard();
  // count walks all the matching entries, about 1,000 per group, after finding the first.
  ParCle(AEtat, [&](uint32_t c) { benchmark::DoNotOptimize(s.ParGroupe.count(c % KGroupes)); });
}
BENCHMARK(BM_Std_NombreDansGroupe);

void BM_Xi_RangDeNumero(benchmark::State& AEtat)
{
  TTableRemplie& t = Table();
  // Brings the key into the range of article numbers, 1 to KNombre: 2654435761 gives 435761, then
  // 435762.
  ParCle(AEtat, [&](uint32_t c) { benchmark::DoNotOptimize(t.ParCle->RangDeNumero(c % KNombre + 1)); });
}
BENCHMARK(BM_Xi_RangDeNumero);

void BM_Std_RangParDistance(benchmark::State& AEtat)
{
  TStdRemplis& s = Standard();
  ParCle(AEtat, [&](uint32_t c) {
    // Zero-based, so without the + 1 this is the same article as in BM_Xi_RangDeNumero.
    const TypeArticleBench& a = s.Articles[c % KNombre];
    // Map iterators can't jump, so distance steps through every entry before the key. The + 1
    // makes the rank start at 1.
    benchmark::DoNotOptimize(std::distance(s.ParCle.begin(), s.ParCle.find(a.Cle)) + 1);
  });
}
BENCHMARK(BM_Std_RangParDistance)->Unit(benchmark::kMicrosecond);

void BM_Xi_NumeroAuRang(benchmark::State& AEtat)
{
  TTableRemplie& t = Table();
  // Ranks start at 1, hence the + 1; the std::next version counts from begin() and needs none.
  ParCle(AEtat, [&](uint32_t c) { benchmark::DoNotOptimize(t.ParCle->NumeroAuRang(static_cast<int32_t>(c % KNombre) + 1)); });
}
BENCHMARK(BM_Xi_NumeroAuRang);

void BM_Std_NiemeParNext(benchmark::State& AEtat)
{
  TStdRemplis& s = Standard();
  // Steps node by node, so the cost grows with the position asked for.
  ParCle(AEtat, [&](uint32_t c) { benchmark::DoNotOptimize(std::next(s.ParCle.begin(), c % KNombre)->second); });
}
BENCHMARK(BM_Std_NiemeParNext)->Unit(benchmark::kMicrosecond);

// A list drawing its rows in order asks the rank of each in turn: the rank cache answers.
void BM_Xi_RangsSuccessifs(benchmark::State& AEtat)
{
  TTableRemplie& t = Table();
  // The list is taken once before the loop, so only the rank requests are timed.
  TTableauCardinaux LOrdre = t.ParCle->ListeNumeros();
  int32_t r = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(t.ParCle->RangDeNumero(LOrdre[r]));
    // Starts again from the first row after the last one.
    r = (r + 1) % LOrdre.Length();
  }
}
BENCHMARK(BM_Xi_RangsSuccessifs);
}  // namespace

BENCHMARK_MAIN();
