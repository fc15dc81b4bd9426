// The loading of the developer viewer's table from a table of 100,000 articles (a text, a
// number, a date and a colour each), against the developer description of the same articles
// alone, which the loading reads before it types and formats every cell.
#include <benchmark/benchmark.h>

#include "CommunProduits/Affichage/Debogage/VnXiTableOverview.h"
#include "CommunProduits/Xi/DbgXi.h"
#include "CommunProduits/Xi/Xi.h"

struct TypeArticleVisuBench
{
  std::string Nom;
  uint32_t Rang = 0;
  double Quand = 0;  // TDateTime
  TColor Couleur = 0;
};
VN_RECORD(TypeArticleVisuBench, VN_CHAMP(Nom), VN_CHAMP(Rang), VN_CHAMP_TYPE(Quand, TTypeInfoDateTime),
          VN_CHAMP_TYPE(Couleur, TTypeInfoColor));

namespace
{
constexpr int32_t KNombre = 100'000;

TXi<TypeArticleVisuBench>* Source()
{
  static IPtr<IAvecConteneur> LGarde;
  static TXi<TypeArticleVisuBench>* LSource = [] {
    auto* LXi = Creer<TXi<TypeArticleVisuBench>>();
    LGarde = IPtr<IAvecConteneur>(LXi);
    for (int32_t i = 0; i < KNombre; ++i)
      (void)LXi->AjouterArticle(TypeArticleVisuBench{"Article " + std::to_string(i), static_cast<uint32_t>(i), 45000.0 + i % 365,
                                                     static_cast<TColor>(i * 2654435761u & 0xFFFFFF)});
    return LXi;
  }();
  return LSource;
}

void ValeursAffichablesSeules(benchmark::State& AEtat)
{
  TXi<TypeArticleVisuBench>* LSource = Source();
  for (auto _ : AEtat) {
    TTableauCardinaux LNumeros = LSource->ListeNumeros();
    std::span<const uint32_t> LSpan(LNumeros.Elements());
    benchmark::DoNotOptimize(TDbgXi::ValeursAffichables(LSource, LSpan, static_cast<int32_t>(LSpan.size()) - 1));
  }
}
BENCHMARK(ValeursAffichablesSeules)->Unit(benchmark::kMillisecond);

void ChargerLaTable(benchmark::State& AEtat)
{
  TXi<TypeArticleVisuBench>* LSource = Source();
  for (auto _ : AEtat) {
    auto* LTable = Creer<TAffichageTableXi>();
    IPtr<IAvecConteneur> LGarde(LTable);
    LTable->Charger(LSource);
    benchmark::DoNotOptimize(LTable->NombreArticles());
  }
}
BENCHMARK(ChargerLaTable)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
