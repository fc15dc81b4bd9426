// Undoing 10,000 changes on a Xi table of 100,000 articles (unique index on a key, non-unique
// index on a group): a transaction rolled back, against the plain way of getting back, a copy
// of the records with a std::map (key -> position) and a std::multimap (group -> position)
// taken before the changes and put back after.
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "CommunProduits/Xi/Xi.h"

struct TypeArticleTransBench
{
  uint32_t Cle = 0;
  uint32_t Groupe = 0;
  double Valeur = 0;
};
VN_RECORD(TypeArticleTransBench, VN_CHAMP(Cle), VN_CHAMP(Groupe), VN_CHAMP(Valeur));

namespace
{
constexpr int32_t KNombre = 100'000;
constexpr int32_t KChangements = 10'000;
constexpr uint32_t KGroupes = 1000;

using TXiTransBench = TXi<TypeArticleTransBench>;

uint32_t Cle(int32_t i) { return static_cast<uint32_t>(i) * 2654435761u; }

// A third of the changes each: modifications (key and group), additions, deletions.
void Changer(TXiTransBench* AXi)
{
  for (int32_t i = 0; i < KChangements; ++i) {
    uint32_t n = static_cast<uint32_t>(i * 7 % KNombre) + 1;
    switch (i % 3) {
      case 0: (void)AXi->ModifierArticle(n, TypeArticleTransBench{Cle(KNombre + i), n % 7, 2.5}); break;
      case 1: AXi->AjouterArticle(TypeArticleTransBench{Cle(2 * KNombre + i), 3, 0}); break;
      case 2: (void)AXi->SupprimerArticle(n); break;
    }
  }
}

void BM_TransactionAnnulee(benchmark::State& AEtat)
{
  TXiTransBench* LXi = Creer<TXiTransBench>();
  IPtr<IAvecConteneur> LGarde(LXi);
  auto* LParCle = LXi->CreerIndex(true, {"Cle"}, "");
  auto* LParGroupe = LXi->CreerIndex(false, {"Groupe"}, "");
  for (int32_t i = 0; i < KNombre; ++i)
    LXi->AjouterArticle(TypeArticleTransBench{Cle(i), static_cast<uint32_t>(i) % KGroupes, 1.5});
  for (auto _ : AEtat) {
    LXi->DebuterTransaction();
    Changer(LXi);
    benchmark::DoNotOptimize(LParGroupe->Nombre());
    LXi->Annuler();
  }
  if (LXi->NombreArticles() != KNombre || LParCle->Nombre() != KNombre)
    AEtat.SkipWithError("rollback incomplete");
}
BENCHMARK(BM_TransactionAnnulee)->Unit(benchmark::kMillisecond);

// The rollback alone (the changes are not timed).
void BM_AnnulationSeule(benchmark::State& AEtat)
{
  TXiTransBench* LXi = Creer<TXiTransBench>();
  IPtr<IAvecConteneur> LGarde(LXi);
  LXi->CreerIndex(true, {"Cle"}, "");
  auto* LParGroupe = LXi->CreerIndex(false, {"Groupe"}, "");
  for (int32_t i = 0; i < KNombre; ++i)
    LXi->AjouterArticle(TypeArticleTransBench{Cle(i), static_cast<uint32_t>(i) % KGroupes, 1.5});
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    LXi->DebuterTransaction();
    Changer(LXi);
    benchmark::DoNotOptimize(LParGroupe->Nombre());
    AEtat.ResumeTiming();
    LXi->Annuler();
  }
}
BENCHMARK(BM_AnnulationSeule)->Unit(benchmark::kMillisecond);

// The same changes on plain containers, undone by restoring a copy taken before them.
struct TTableStandard
{
  std::vector<TypeArticleTransBench> Articles;
  std::vector<bool> Vivants;
  std::map<uint32_t, uint32_t> ParCle;
  std::multimap<uint32_t, uint32_t> ParGroupe;

  void Modifier(uint32_t n, const TypeArticleTransBench& a)
  {
    TypeArticleTransBench& LAncien = Articles[n - 1];
    ParCle.erase(LAncien.Cle);
    auto [d, f] = ParGroupe.equal_range(LAncien.Groupe);
    for (auto it = d; it != f; ++it)
      if (it->second == n) {
        ParGroupe.erase(it);
        break;
      }
    LAncien = a;
    ParCle.emplace(a.Cle, n);
    ParGroupe.emplace(a.Groupe, n);
  }
};

void BM_CopieRestauree(benchmark::State& AEtat)
{
  TTableStandard LTable;
  for (int32_t i = 0; i < KNombre; ++i) {
    TypeArticleTransBench a{Cle(i), static_cast<uint32_t>(i) % KGroupes, 1.5};
    LTable.Articles.push_back(a);
    LTable.Vivants.push_back(true);
    LTable.ParCle.emplace(a.Cle, static_cast<uint32_t>(i) + 1);
    LTable.ParGroupe.emplace(a.Groupe, static_cast<uint32_t>(i) + 1);
  }
  for (auto _ : AEtat) {
    TTableStandard LCopie = LTable;
    for (int32_t i = 0; i < KChangements; ++i) {
      uint32_t n = static_cast<uint32_t>(i * 7 % KNombre) + 1;
      switch (i % 3) {
        case 0: LTable.Modifier(n, TypeArticleTransBench{Cle(KNombre + i), n % 7, 2.5}); break;
        case 1: {
          TypeArticleTransBench a{Cle(2 * KNombre + i), 3, 0};
          LTable.Articles.push_back(a);
          LTable.Vivants.push_back(true);
          auto m = static_cast<uint32_t>(LTable.Articles.size());
          LTable.ParCle.emplace(a.Cle, m);
          LTable.ParGroupe.emplace(a.Groupe, m);
          break;
        }
        case 2:
          if (LTable.Vivants[n - 1]) {
            LTable.Vivants[n - 1] = false;
            LTable.ParCle.erase(LTable.Articles[n - 1].Cle);
          }
          break;
      }
    }
    LTable = std::move(LCopie);
  }
  benchmark::DoNotOptimize(LTable.ParCle.size());
}
BENCHMARK(BM_CopieRestauree)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
