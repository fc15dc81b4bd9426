// The start from a remote disk: the switches of a local copy, the command line that restarts the
// remote executable, and that restart itself, started without a shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AdminServeur/Application/LancementADistance.h"
#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"

namespace
{
// The command line of one case; the answers are read again from it.
class TLigneEssai
{
public:
  explicit TLigneEssai(std::vector<std::string> AParametres)
  {
    AParametres.insert(AParametres.begin(), "/tmp/copie/adminserveur");
    TLigneDeCommande::DefinirParametres(std::move(AParametres));
    TSingletonLancementADistance::Finaliser();
  }
  ~TLigneEssai()
  {
    TLigneDeCommande::DefinirParametres({});
    TSingletonLancementADistance::Finaliser();
  }
};

struct TCasCopie
{
  std::vector<std::string> Parametres;
  bool CopieLocale;
  std::string Exe;
  std::vector<std::string> Arguments;
  std::string Ligne;
};

TEST(LancementADistance, CopieLocaleEtLigneDeRelance)
{
  const TCasCopie LCas[] = {
    // The copy's own switches left out, the others kept in their order.
    {{"-CopieLocale", "-ExeOriginal", "/mnt/partage/adminserveur", "-Contexte", "12", "-AdminDistance"},
     true,
     "/mnt/partage/adminserveur",
     {"/mnt/partage/adminserveur", "-AdminDistance"},
     "/mnt/partage/adminserveur -AdminDistance "},
    // A path with a blank and an argument with quotes stay whole.
    {{"/ExeOriginal", "/mnt/mon partage/adminserveur", "-CopieLocale", "nom \"cité\"", "-PortServeur", "49300"},
     true,
     "/mnt/mon partage/adminserveur",
     {"/mnt/mon partage/adminserveur", "nom \"cité\"", "-PortServeur", "49300"},
     "\"/mnt/mon partage/adminserveur\" \"nom \\\"cité\\\"\" -PortServeur 49300 "},
    {{"-ExeOriginal", "C:\\dossier avec\\", "a\\\"b"},
     false,
     "C:\\dossier avec\\",
     {"C:\\dossier avec\\", "a\\\"b"},
     "\"C:\\dossier avec\\\\\" \"a\\\\\\\"b\" "},
    // ExeOriginal without a value: last, or followed by a switch.
    {{"-CopieLocale", "-ExeOriginal"}, true, "", {""}, "\"\" "},
    {{"-ExeOriginal", "-CopieLocale"}, true, "", {""}, "\"\" "},
    {{"-ExeOriginal", "/CopieLocale"}, true, "", {""}, "\"\" "},
    // Nothing behind "--" is a switch.
    {{"-AdminDistance", "--", "-CopieLocale", "-ExeOriginal", "/mnt/x"}, false, "", {"", "-AdminDistance"}, "\"\" -AdminDistance "},
    {{}, false, "", {""}, "\"\" "},
  };
  for (const TCasCopie& C : LCas) {
    TLigneEssai LLigne(C.Parametres);
    EXPECT_EQ(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant(), C.CopieLocale) << C.Ligne;
    EXPECT_EQ(TSingletonLancementADistance::ExeOriginalDistant(), C.Exe) << C.Ligne;
    EXPECT_EQ(TSingletonLancementADistance::ArgumentsLigneDeCommandeOriginale(), C.Arguments) << C.Ligne;
    EXPECT_EQ(TSingletonLancementADistance::LigneDeCommandeOriginale(), C.Ligne);
  }
}

TEST(LancementADistance, DebugSimulerDistantForceLeDisqueDistant)
{
  bool LDisqueDuProgramme = false;
  {
    TLigneEssai LLigne({"-AdminDistance"});
    LDisqueDuProgramme = TVnPartition::EstDisqueDistant(GetDossierBin(1));
    EXPECT_EQ(TSingletonLancementADistance::EstLanceSurDisqueDistant(), LDisqueDuProgramme);
  }
  {
    TLigneEssai LLigne({"-AdminDistance", "-DebugSimulerDistant"});
    EXPECT_TRUE(TSingletonLancementADistance::EstLanceSurDisqueDistant());
  }
  {
    TLigneEssai LLigne({"-debugsimulerdistant"});
    EXPECT_EQ(TSingletonLancementADistance::EstLanceSurDisqueDistant(), LDisqueDuProgramme);
  }
}

// The remote executable gets each argument as it was, none read by a shell.
TEST(LancementADistance, RelanceSansInterpreteurDeCommandes)
{
  const std::filesystem::path LDossier = std::filesystem::temp_directory_path() / ("relance distante " + std::to_string(getpid()));
  std::filesystem::create_directories(LDossier);
  const std::filesystem::path LProgramme = LDossier / "admin serveur";
  {
    std::ofstream LScript(LProgramme);
    LScript << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/arguments\"\n";
  }
  std::filesystem::permissions(LProgramme, std::filesystem::perms::owner_all);
  const std::string LPiege = "$(touch '" + (LDossier / "piege").string() + "')";
  {
    TLigneEssai LLigne({"-CopieLocale", "-ExeOriginal", LProgramme.string(), "-Contexte", "7", "a b", LPiege, "-AdminDistance"});
    int LErreur = 0;
    std::shared_ptr<TProcessus> LProcessus = TSingletonLancementADistance::RelancerExeOriginal(LErreur);
    ASSERT_TRUE(LProcessus) << LErreur;
    ASSERT_TRUE(LProcessus->Attendre(10000));
    EXPECT_EQ(LProcessus->CodeSortie(), 0u);
  }
  std::ifstream LLus(LDossier / "arguments");
  std::stringstream LTexte;
  LTexte << LLus.rdbuf();
  EXPECT_EQ(LTexte.str(), "a b\n" + LPiege + "\n-AdminDistance\n");
  EXPECT_FALSE(std::filesystem::exists(LDossier / "piege"));
  {
    TLigneEssai LLigne({"-CopieLocale"});
    int LErreur = 0;
    EXPECT_FALSE(TSingletonLancementADistance::RelancerExeOriginal(LErreur));
    EXPECT_EQ(LErreur, ENOENT);
  }
  std::filesystem::remove_all(LDossier);
}
}  // namespace
