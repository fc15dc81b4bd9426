// Creating and extracting an archive of 1,000 files, 200 MB in all, with the extraction and
// creation objects against Info-ZIP's zip and unzip on the same files in the same run. The
// files are text-like (deflate takes them to about a third), as the product's exports are.
// Both extractions write the same archive into a fresh folder, timed from the same start: the
// folder of the run before removed and the page cache's dirty data written out beforehand, out
// of the timing (our extraction forces its files to the disk once, unzip never does).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Fondation/VnUnZipper.h"
#include "CommunProduits/Fondation/VnZipper.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "Plateforme/Processus/Processus.h"
#include "bench/MainBanc.h"

namespace
{
constexpr int NombreFichiers = 1000;
constexpr size_t TailleFichier = 200 * 1000;

// The generated files take 600 MB: they go with the program.
struct TNettoyage
{
  std::string Dossier;
  ~TNettoyage()
  {
    if (!Dossier.empty())
      (void)SupprimerDossier(Dossier, true);
  }
} GNettoyage;

const std::string& Dossier()
{
  static const std::string LDossier = [] {
    std::string L = DossierTemporaire();
    if (!L.empty() && L.back() != '/')
      L += '/';
    L += "bench_zip_" + std::to_string(getpid());
    (void)SupprimerDossier(L, true);
    GNettoyage.Dossier = L;
    (void)CreerDossierSiAbsent(L + "/src/d");
    static const char* const Mots[] = {"classe ", "élève ", "note ", "emploi ", "du ", "temps ", "salle ", "cours ", "\n"};
    uint32_t X = 17;
    for (int I = 0; I < NombreFichiers; ++I) {
      std::string LTexte;
      LTexte.reserve(TailleFichier + 16);
      while (LTexte.size() < TailleFichier) {
        X = X * 1103515245 + 12345;
        LTexte += Mots[(X >> 16) % 9];
        LTexte += std::to_string(X % 100000);
      }
      LTexte.resize(TailleFichier);
      std::ofstream(L + "/src/d/f" + std::to_string(I) + ".txt", std::ios::binary) << LTexte;
    }
    return L;
  }();
  return LDossier;
}

void Systeme(const std::string& ACommande)
{
  if (std::system(("cd '" + Dossier() + "' && " + ACommande + " >/dev/null 2>&1").c_str()) != 0)
    std::abort();
}

// Out of the timing: the folder of the run before goes and every dirty page reaches the disk.
void PreparerSortie(benchmark::State& AEtat, const std::string& ASortie)
{
  AEtat.PauseTiming();
  (void)SupprimerDossier(ASortie, true);
  ::sync();
  AEtat.ResumeTiming();
}
}  // namespace

static void Creer_Zipper(benchmark::State& AEtat)
{
  const std::string D = Dossier();
  for (auto _ : AEtat) {
    ::unlink((D + "/nous.zip").c_str());
    IPtr<IZipper> LZip = CreerZipper();
    LZip->OuvrirFichier(D + "/nous.zip");
    for (int I = 0; I < NombreFichiers; ++I)
      LZip->AjouterFichier(D + "/src/d/f" + std::to_string(I) + ".txt", "d/f" + std::to_string(I) + ".txt");
    LZip->Fermer();
  }
}

static void Creer_InfoZip(benchmark::State& AEtat)
{
  Dossier();
  for (auto _ : AEtat)
    Systeme("rm -f infozip.zip && cd src && zip -q -r ../infozip.zip d");
}

static void Extraire_UnZipper(benchmark::State& AEtat)
{
  const std::string D = Dossier();
  Systeme("test -f infozip.zip || (cd src && zip -q -r ../infozip.zip d)");
  for (auto _ : AEtat) {
    PreparerSortie(AEtat, D + "/sortie_nous");
    IPtr<IUnZipper> LLecteur = CreerUnZipper();
    LLecteur->OuvrirFichier(D + "/infozip.zip");
    LLecteur->SetDossierDestination(D + "/sortie_nous");
    LLecteur->SetOptions(OptionUnZipCreerSousDossiers);
    LLecteur->ExtraireTout();
    LLecteur->Fermer();
  }
}

// unzip run as a process, as a user would run it.
static void Extraire_UnzipInfoZip(benchmark::State& AEtat)
{
  const std::string D = Dossier();
  Systeme("test -f infozip.zip || (cd src && zip -q -r ../infozip.zip d)");
  for (auto _ : AEtat) {
    PreparerSortie(AEtat, D + "/sortie_infozip");
    int LErreur = 0;
    std::shared_ptr<TProcessus> LUnzip =
      TProcessus::Lancer("unzip", {"-o", "-q", D + "/infozip.zip", "-d", D + "/sortie_infozip"}, D, LErreur);
    if (!LUnzip || !LUnzip->Attendre(-1) || LUnzip->CodeSortie() != 0)
      std::abort();
  }
}

BENCHMARK(Creer_Zipper)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Creer_InfoZip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Extraire_UnZipper)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Extraire_UnzipInfoZip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

VN_BANC_MAIN()
