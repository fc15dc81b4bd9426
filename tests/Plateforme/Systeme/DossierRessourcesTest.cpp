#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Plateforme/Systeme/DossierRessources.h"

namespace fs = std::filesystem;

namespace
{
// A fake base folder (a build tree or an installed prefix) with the files each case lays out.
class DossierRessources : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FBase = fs::temp_directory_path() /
      ("vn_ressources_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FBase);
  }
  void TearDown() override { fs::remove_all(FBase); }
  void Poser(const std::string& ARelatif)
  {
    fs::create_directories((FBase / ARelatif).parent_path());
    std::ofstream(FBase / ARelatif) << ARelatif;
  }
  fs::path FBase;
};
}  // namespace

TEST_F(DossierRessources, OrdreDesDossiersEssayes)
{
  struct TCas
  {
    const char* Nom;
    std::vector<std::string> Fichiers;  // below the base
    std::string Programme;  // the program's folder, below the base
    std::string Cherche;
    std::string Attendu;  // below the base
  } Cas[] = {
    {"prefixe installé",
     {"share/brevane/Ressources/Images/Index.txt"},
     "bin",
     "Images/Index.txt",
     "share/brevane/Ressources/Images/Index.txt"},
    {"arbre de construction",
     {"share/brevane/Ressources/Polices/Glyvo-Font.ttf"},
     "tests",
     "Polices/Glyvo-Font.ttf",
     "share/brevane/Ressources/Polices/Glyvo-Font.ttf"},
    {"un dossier de l'arbre", {"share/brevane/Ressources/Images/Index.txt"}, "Simulateurs", "Images", "share/brevane/Ressources/Images"},
    {"à côté du programme d'abord",
     {"bin/Ressources/Images/Index.txt", "share/brevane/Ressources/Images/Index.txt"},
     "bin",
     "Images/Index.txt",
     "bin/Ressources/Images/Index.txt"},
    {"chaque donnée où elle est",
     {"bin/Ressources/Images/Index.txt", "share/brevane/Ressources/Polices/Glyvo-Font.ttf"},
     "bin",
     "Polices/Glyvo-Font.ttf",
     "share/brevane/Ressources/Polices/Glyvo-Font.ttf"},
    // The old place of the build tree's data, one folder above the program, is no longer one.
    {"au-dessus du programme", {"Ressources/Images/Index.txt"}, "tests", "Images/Index.txt", "share/brevane/Ressources/Images/Index.txt"},
    {"absente : la place de l'installation", {}, "bin", "Certificats", "share/brevane/Ressources/Certificats"},
  };
  for (const TCas& C : Cas) {
    fs::remove_all(FBase);
    fs::create_directories(FBase / C.Programme);
    for (const std::string& F : C.Fichiers)
      Poser(F);
    EXPECT_EQ(TrouverRessource((FBase / C.Programme).string(), C.Cherche), (FBase / C.Attendu).string()) << C.Nom;
  }
}

// This program's own data: the build's copy beside the test programs, not the checkout's.
TEST(CheminRessource, DonneesDuProgrammeDansSaConstruction)
{
  const fs::path LProgramme = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path LIndex = CheminRessource("Images/Index.txt");
  EXPECT_TRUE(fs::is_regular_file(LIndex)) << LIndex;
  EXPECT_EQ(LIndex, (LProgramme.parent_path() / "share/brevane/Ressources/Images/Index.txt").lexically_normal());
}
