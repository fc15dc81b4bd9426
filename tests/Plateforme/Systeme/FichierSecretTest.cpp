/*
 * Checks that LireFichierSecret reads an ordinary file that belongs to the current user and is
 * closed to everybody else, and turns down the rest. The table test prepares one entry for each
 * case, then expects either its content or a refusal with the right text. Three outcomes are kept
 * apart: an absent file gives an empty optional, an unsuitable one EFichierSecretRefuse, and one
 * that the system will not open EFOpenError.
 */
#include "Plateforme/Systeme/FichierSecret.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "Plateforme/Systeme/Flux.h"

namespace
{
namespace fs = std::filesystem;

constexpr uid_t CPersonne = 65534;

class FichierSecret : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_secret_XXXXXX";
    FDossier = ::mkdtemp(LModele);
  }
  void TearDown() override { fs::remove_all(FDossier); }

  std::string FDossier;
};

TEST_F(FichierSecret, LectureOuRefusSelonLeFichier)
{
  struct TCas
  {
    const char* Nom;
    std::function<void(const std::string& AChemin)> Preparer;
    // Empty: read; else the refusal's text.
    const TChaineRessource* Refus;
  };
  auto LFichier = [](mode_t AMode) {
    return [=](const std::string& AChemin) {
      std::ofstream(AChemin) << "cle";
      ::chmod(AChemin.c_str(), AMode);
    };
  };
  const TCas LCas[] = {
    {"privé", LFichier(0600), nullptr},
    {"lecture seule du propriétaire", LFichier(0400), nullptr},
    {"lisible par le groupe", LFichier(0640), &FichierSecret_RS_AccessibleAutres_S},
    {"modifiable par les autres", LFichier(0602), &FichierSecret_RS_AccessibleAutres_S},
    {"lien vers un fichier privé",
     [&](const std::string& AChemin) {
       // The target has mode 0600 and would be read under its own name, so the refusal concerns
       // the link.
       LFichier(0600)(AChemin + ".vrai");
       fs::create_symlink(AChemin + ".vrai", AChemin);
     },
     &FichierSecret_RS_PasFichierOrdinaire_S},
    {"dossier",
     [](const std::string& AChemin) {
       fs::create_directory(AChemin);
       ::chmod(AChemin.c_str(), 0700);
     },
     &FichierSecret_RS_PasFichierOrdinaire_S},
    {"tube", [](const std::string& AChemin) { ::mkfifo(AChemin.c_str(), 0600); }, &FichierSecret_RS_PasFichierOrdinaire_S},
  };
  int i = 0;
  for (const TCas& C : LCas) {
    // A new name for each case (cle0, cle1 and so on), so nothing has to be cleared in between.
    std::string LChemin = FDossier + "/cle" + std::to_string(i++);
    C.Preparer(LChemin);
    if (!C.Refus) {
      std::optional<std::vector<uint8_t>> LLu = LireFichierSecret(LChemin);
      ASSERT_TRUE(LLu) << C.Nom;
      EXPECT_EQ(std::string(LLu->begin(), LLu->end()), "cle") << C.Nom;
      continue;
    }
    try {
      // For the tube, an ordinary blocking open would wait for a writer that never comes, so the
      // refusal has to arrive without that wait.
      LireFichierSecret(LChemin);
      ADD_FAILURE() << C.Nom;
    } catch (const EFichierSecretRefuse& E) {
      EXPECT_EQ(E.Message, Format(*C.Refus, {LChemin})) << C.Nom;
    }
  }
  EXPECT_FALSE(LireFichierSecret(FDossier + "/absent"));
}

TEST_F(FichierSecret, FichierDUnAutreUtilisateurRefuse)
{
  std::string LChemin = FDossier + "/cle";
  std::ofstream(LChemin) << "cle";
  ::chmod(LChemin.c_str(), 0600);
  // Root gives the file to nobody; another account cannot give a file away.
  if (::geteuid() != 0 || ::chown(LChemin.c_str(), CPersonne, static_cast<gid_t>(-1)) != 0)
    GTEST_SKIP() << "the file cannot be given to another account here";
  try {
    LireFichierSecret(LChemin);
    FAIL();
  } catch (const EFichierSecretRefuse& E) {
    EXPECT_EQ(E.Message, "Le fichier secret « " + LChemin + " » n'appartient pas à l'utilisateur courant.");
  }
}

TEST_F(FichierSecret, FichierIllisibleSignaleLeSysteme)
{
  if (::geteuid() == 0)
    GTEST_SKIP() << "root reads a file of mode 0";
  std::string LChemin = FDossier + "/cle";
  std::ofstream(LChemin) << "cle";
  ::chmod(LChemin.c_str(), 0);
  // The file belongs to the user and is closed to others, so no refusal applies; mode 0 keeps even
  // its owner from opening it.
  EXPECT_THROW(LireFichierSecret(LChemin), EFOpenError);
}
}  // namespace
