// The database file search's walk over a tree of 100,000 files (100 folders of 10 sub-folders of
// 100 files, one file in ten of a product's kind) with its name filter and the main-loop step
// between folders, against std::filesystem::recursive_directory_iterator applying the same filter
// to the same tree, in the same run. The walk should stay within twice the bare iterator's time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "AdminServeur/Bases/RechercheFichiers.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"
#include "bench/MainBanc.h"

namespace fs = std::filesystem;

namespace
{
constexpr const char* CFiltre = "*.bvn;*.archs;*.sauvs;*.arch.zip;*.sauv.zip;*.sauv;*.bak";

struct TArbreFichiers
{
  TArbreFichiers()
  {
    std::string LModele = (fs::temp_directory_path() / "BancRechercheXXXXXX").string();
    Racine = std::string(::mkdtemp(LModele.data())) + "/";
    const char* LExtensions[] = {".bvn", ".txt", ".log", ".sauv", ".xml", ".arch.zip", ".zip", ".csv", ".png", ".doc"};
    for (int d = 0; d < 100; ++d)
      for (int s = 0; s < 10; ++s) {
        const std::string LDossier = Racine + "D" + std::to_string(d) + "/S" + std::to_string(s) + "/";
        fs::create_directories(LDossier);
        for (int f = 0; f < 100; ++f)
          std::ofstream(LDossier + "F" + std::to_string(f) + LExtensions[f % 10]);
      }
  }
  ~TArbreFichiers()
  {
    std::error_code e;
    fs::remove_all(Racine, e);
  }
  std::string Racine;
};

TArbreFichiers& Arbre()
{
  static TArbreFichiers LArbre;
  return LArbre;
}

void ParcoursDeLaRecherche(benchmark::State& AEtat)
{
  InitialiserFenetres(bfHeadless);
  Application->Reinitialiser();
  const std::string LRacine = Arbre().Racine;
  int64_t LTrouves = 0;
  for (auto _ : AEtat) {
    LTrouves = 0;
    TParcoursDossiers P(
      CFiltre, [&](const std::string&, const std::string&) { ++LTrouves; }, [] { Application->ProcessMessages(); });
    P.ParcourirDossier(LRacine);
  }
  AEtat.counters["fichiers_trouves"] = static_cast<double>(LTrouves);
  FinaliserFenetres();
}

void IterateurRecursifNu(benchmark::State& AEtat)
{
  const std::string LRacine = Arbre().Racine;
  int64_t LTrouves = 0;
  for (auto _ : AEtat) {
    LTrouves = 0;
    for (const fs::directory_entry& E : fs::recursive_directory_iterator(LRacine))
      if (E.is_regular_file() && FichierCorrespondAuFiltre(E.path().filename().string(), CFiltre))
        ++LTrouves;
  }
  AEtat.counters["fichiers_trouves"] = static_cast<double>(LTrouves);
}
}  // namespace

BENCHMARK(ParcoursDeLaRecherche)->Unit(benchmark::kMillisecond);
BENCHMARK(IterateurRecursifNu)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
