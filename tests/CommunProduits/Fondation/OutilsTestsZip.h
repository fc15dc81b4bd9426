/*
 * Gives each zip test its own temporary folder, helpers to write and read files in it, and a way
 * to run shell commands there. SetUp must have run first, since every path is built from FDossier.
 */
#pragma once
// Fixtures of the zip tests: a private folder, small files, and Info-ZIP's tools run on them.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "CommunProduits/Fondation/VnFile.h"
#include "Plateforme/Systeme/Flux.h"

class DossierZip : public testing::Test
{
protected:
  void SetUp() override
  {
    // Process id and test name together keep test processes running in parallel out of each
    // other's folder.
    FDossier = testing::TempDir() + "zip_" + std::to_string(getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    (void)SupprimerDossier(FDossier, true);
    ASSERT_TRUE(CreerDossierSiAbsent(FDossier));
  }
  void TearDown() override
  {
    // Setting this environment variable, to any value, keeps the folder for inspection.
    if (!std::getenv("VN_GARDER_ZIP"))
      (void)SupprimerDossier(FDossier, true);
  }

  std::string Chemin(const std::string& ANom) const { return FDossier + "/" + ANom; }
  void Ecrire(const std::string& ANom, const std::string& AContenu)
  {
    const std::string LChemin = Chemin(ANom);
    // Chemin always inserts a slash, so P is valid; creating the parent lets ANom contain
    // subfolders.
    const size_t P = LChemin.find_last_of('/');
    (void)CreerDossierSiAbsent(LChemin.substr(0, P));
    std::ofstream(LChemin, std::ios::binary) << AContenu;
  }
  std::string Lire(const std::string& ANom) const
  {
    std::ifstream LFlux(Chemin(ANom), std::ios::binary);
    std::stringstream L;
    L << LFlux.rdbuf();
    return L.str();
  }
  bool Existe(const std::string& ANom) const
  {
    struct stat L
    {};
    // lstat does not follow links, so a symbolic link with no target still exists here.
    return lstat(Chemin(ANom).c_str(), &L) == 0;
  }
  // Runs a command in the folder; its exit status.
  int Executer(const std::string& ACommande) const
  {
    return std::system(("export LC_ALL=C.UTF-8; cd '" + FDossier + "' && " + ACommande + " >/dev/null 2>&1").c_str());
  }
  static bool InfoZipPresent() { return std::system("command -v zip >/dev/null && command -v unzip >/dev/null") == 0; }

  std::string FDossier;
};

// Text that deflate compresses without long runs: pseudo-random words.
inline std::string TexteVarie(size_t ATaille, uint32_t AGraine = 7)
{
  static const char* const Mots[] = {"classe ", "élève ", "note ", "emploi ", "du ", "temps ", "salle ", "cours ", "\n"};
  std::string L;
  uint32_t X = AGraine;
  while (L.size() < ATaille) {
    // Unsigned wraparound makes the sequence repeatable: the same seed and size give the same
    // text.
    X = X * 1103515245 + 12345;
    L += Mots[(X >> 16) % 9];
    if ((X >> 8) % 5 == 0)
      L += std::to_string(X % 1000);
  }
  // Cuts at an exact byte count, possibly inside a two-byte "é".
  L.resize(ATaille);
  return L;
}
