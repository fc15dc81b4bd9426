// Creating and extracting an archive of 1,000 files, 200 MB in all, with the extraction and
// creation objects against Info-ZIP's zip and unzip on the same files in the same run. The
// files are text-like (deflate takes them to about a third), as the product's exports are.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Fondation/VnUnZipper.h"
#include "CommunProduits/Fondation/VnZipper.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "bench/MainBanc.h"

namespace
{
constexpr int NombreFichiers = 1000;
constexpr size_t TailleFichier = 200 * 1000;

const std::string& Dossier()
{
  static const std::string LDossier = [] {
    std::string L = DossierTemporaire();
    if (!L.empty() && L.back() != '/')
      L += '/';
    L += "bench_zip_" + std::to_string(getpid());
    (void)SupprimerDossier(L, true);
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
    IPtr<IUnZipper> LLecteur = CreerUnZipper();
    LLecteur->OuvrirFichier(D + "/infozip.zip");
    LLecteur->SetDossierDestination(D + "/sortie_nous");
    LLecteur->SetOptions(OptionUnZipCreerSousDossiers);
    LLecteur->ExtraireTout();
    LLecteur->Fermer();
  }
}

static void Extraire_UnzipInfoZip(benchmark::State& AEtat)
{
  Systeme("test -f infozip.zip || (cd src && zip -q -r ../infozip.zip d)");
  for (auto _ : AEtat)
    Systeme("unzip -q -o infozip.zip -d sortie_infozip");
}

BENCHMARK(Creer_Zipper)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Creer_InfoZip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Extraire_UnZipper)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Extraire_UnzipInfoZip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
VN_BANC_MAIN()
