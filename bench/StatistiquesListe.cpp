// The statistics of a sheet's selection: SetCells of 100,000 number cells (rows kept and sorted,
// distinct numbers, grouping by intervals, the groups ordered), against a plain loop summing the
// same numbers, and the aggregate functions over the rows kept.
#include <benchmark/benchmark.h>

#include <vector>

#include "CommunProduits/Affichage/Graphiques/StatistiquesListe.h"
#include "bench/MainBanc.h"

namespace
{
constexpr int32_t Cellules = 100000;

// The engine alone: no list behind it.
class TStatsBanc : public TGenStatsObject
{
  VN_CLASSE(TStatsBanc, TGenStatsObject)
protected:
  bool PreparerColonne(TAbstractInfoColonneBase*) override { return false; }
  std::vector<TAbstractInfoColonneBase*> GetColonnes(std::string&, std::string&) override { return {}; }
  std::vector<std::string> GetNomsNiveaux() override { return {}; }
  TAbstractInfoColonneBase* GetColonne(int32_t) override { return nullptr; }
  std::string GetTexteCellule(const TPoint&) override { return {}; }
  void MettreEnEvidenceColonnes(TAbstractInfoColonneBase*, TAbstractInfoColonneBase*) override {}
  void MettreEnEvidenceCellules(const std::vector<TPoint>&) override {}
};

// Numbers spread over three columns, mostly distinct: the grouping goes by intervals.
std::vector<TypeInfosCell> CellulesNombres()
{
  std::vector<TypeInfosCell> L(Cellules);
  for (int32_t i = 0; i < Cellules; ++i) {
    L[static_cast<size_t>(i)].CreateNombre((i * 7919 % Cellules) / 10.0, 1, azDefaut, false);
    L[static_cast<size_t>(i)].FCellPos = TPoint{i % 3, 1 + i / 3};
  }
  return L;
}

void SetCellsNombres(benchmark::State& AEtat)
{
  const std::vector<TypeInfosCell> LCellules = CellulesNombres();
  IPtr<IDataSourceListe> LSource(Creer<TStatsBanc>());
  IPtr<IDataAccess> LResultats = Interroger<IDataAccess>(LSource);
  for (auto _ : AEtat) {
    LSource->SetCells(-1, &LCellules);
    benchmark::DoNotOptimize(LResultats->GetGroupedValues()->data());
  }
  AEtat.counters["groupes"] = static_cast<double>(LResultats->GetGroupedValues()->size());
}

void BoucleSomme(benchmark::State& AEtat)
{
  const std::vector<TypeInfosCell> LCellules = CellulesNombres();
  for (auto _ : AEtat) {
    double LSomme = 0;
    for (const TypeInfosCell& LCellule : LCellules)
      LSomme += LCellule.GetStatDouble();
    benchmark::DoNotOptimize(LSomme);
  }
}

// What a page asks after each SetCells: the five functions of one column.
void FonctionsColonne(benchmark::State& AEtat)
{
  const std::vector<TypeInfosCell> LCellules = CellulesNombres();
  IPtr<IDataSourceListe> LSource(Creer<TStatsBanc>());
  IPtr<IDataAccess> LResultats = Interroger<IDataAccess>(LSource);
  LSource->SetCells(-1, &LCellules);
  for (auto _ : AEtat) {
    TFuncResult R;
    benchmark::DoNotOptimize(ComputeFuncResult(LResultats->GetStatsData(), dwNombre, 1, -1, R));
  }
}
}  // namespace

BENCHMARK(SetCellsNombres)->Unit(benchmark::kMillisecond);
BENCHMARK(BoucleSomme)->Unit(benchmark::kMillisecond);
BENCHMARK(FonctionsColonne)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
