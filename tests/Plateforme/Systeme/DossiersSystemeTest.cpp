/*
 * Checks where the program finds its machine, configuration, data and run-time folders, and how it
 * creates them. Each test runs with TMPDIR pointed at a fresh folder, so the fallback run-time
 * folder lands there and not in the shared /tmp. The fixture saves six environment variables first
 * and puts them back at the end, which leaves the tests free to set or unset them. The refusal
 * tests place something unsuitable at the fallback's name, call DossierExecutionUtilisateur and
 * compare the text of the exception.
 */
#include "Plateforme/Systeme/DossiersSysteme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace
{
namespace fs = std::filesystem;

// The environment of one test, in a temporary folder of its own.
class DossiersSysteme : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_dossiers_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    // An unset variable is kept as nullopt, so that TearDown unsets it again instead of leaving it
    // empty. The saving must come before TMPDIR is changed, or the test's own folder would be put
    // back as the old value.
    for (const char* LNom : {"VN_DOSSIER_MACHINE", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR", "HOME"})
      if (const char* LValeur = std::getenv(LNom))
        FAnciens.emplace_back(LNom, LValeur);
      else
        FAnciens.emplace_back(LNom, std::nullopt);
    ::setenv("TMPDIR", FDossier.c_str(), 1);
  }
  void TearDown() override
  {
    for (const auto& [LNom, LValeur] : FAnciens)
      LValeur ? ::setenv(LNom.c_str(), LValeur->c_str(), 1) : ::unsetenv(LNom.c_str());
    fs::remove_all(FDossier);
  }
  // The name expected for the fallback: TMPDIR, then varneth- and the effective user id, so it
  // ends in /varneth-0 when root runs the tests.
  std::string Repli() const { return FDossier + "/varneth-" + std::to_string(::geteuid()); }

  std::string FDossier;
  std::vector<std::pair<std::string, std::optional<std::string>>> FAnciens;
};

TEST_F(DossiersSysteme, DossiersDeLaMachineEtDeLUtilisateur)
{
  ::unsetenv("VN_DOSSIER_MACHINE");
  EXPECT_EQ(DossierMachine(), "/var/lib/varneth");
  ::setenv("VN_DOSSIER_MACHINE", "/srv/vn//", 1);
  EXPECT_EQ(DossierMachine(), "/srv/vn");
  ::setenv("HOME", "/home/u", 1);
  ::setenv("XDG_CONFIG_HOME", "relatif", 1);  // ignored, as the XDG rules say
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DossierConfigurationUtilisateur(), "/home/u/.config/varneth");
  // The data folder gets no varneth part, unlike the configuration folder.
  EXPECT_EQ(DossierDonneesUtilisateur(), "/home/u/.local/share");
  ::setenv("XDG_CONFIG_HOME", "/c/", 1);
  ::setenv("XDG_DATA_HOME", "/d", 1);
  EXPECT_EQ(DossierConfigurationUtilisateur(), "/c/varneth");
  EXPECT_EQ(DossierDonneesUtilisateur(), "/d");
}

TEST_F(DossiersSysteme, DossierDExecutionPriveOuRefuse)
{
  // The session's folder is made when missing; one that others may enter is passed over.
  ::setenv("XDG_RUNTIME_DIR", (FDossier + "/session").c_str(), 1);
  EXPECT_EQ(DossierExecutionUtilisateur(), FDossier + "/session");
  ::chmod((FDossier + "/session").c_str(), 0755);
  EXPECT_EQ(DossierExecutionUtilisateur(), Repli());
  ::unsetenv("XDG_RUNTIME_DIR");
  struct stat LEtat
  {};
  // lstat looks at the entry itself, so a link at the fallback's name would not pass for the
  // folder.
  ASSERT_EQ(::lstat(Repli().c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0700u);

  // The fallback is in everybody's folder: whatever someone else put at its name is refused.
  struct TCas
  {
    const char* Nom;
    std::function<bool(const std::string&)> Preparer;
    const TChaineRessource& Refus;
  };
  const TCas LCas[] = {
    {"ouvert au groupe", [](const std::string& D) { return fs::create_directory(D) && ::chmod(D.c_str(), 0750) == 0; },
     DossiersSysteme_RS_AccessibleAutres_S},
    {"lien vers un dossier privé",
     [](const std::string& D) {
       // The folder behind the link has mode 0700 and would pass under its own name, so the
       // refusal can only concern the link.
       fs::create_directory(D + ".vrai");
       ::chmod((D + ".vrai").c_str(), 0700);
       fs::create_directory_symlink(D + ".vrai", D);
       return true;
     },
     DossiersSysteme_RS_PasUnDossier_S},
    {"fichier", [](const std::string& D) { return ::close(::creat(D.c_str(), 0600)) == 0; }, DossiersSysteme_RS_PasUnDossier_S},
  };
  for (const TCas& C : LCas) {
    // Without this the first case would find the folder made above, and create_directory would
    // return false. A link is removed without its target, hence the second call.
    fs::remove_all(Repli());
    fs::remove_all(Repli() + ".vrai");
    ASSERT_TRUE(C.Preparer(Repli())) << C.Nom;
    try {
      DossierExecutionUtilisateur();
      ADD_FAILURE() << C.Nom;
    } catch (const EDossierPriveRefuse& E) {
      EXPECT_EQ(E.Message, Format(C.Refus, {Repli()})) << C.Nom;
    }
  }
}

TEST_F(DossiersSysteme, DossierDExecutionDUnAutreRefuse)
{
  ::unsetenv("XDG_RUNTIME_DIR");
  // With mode 0700 the owner is the only ground left for a refusal.
  fs::create_directory(Repli());
  ::chmod(Repli().c_str(), 0700);
  // Root gives the folder to nobody; another account cannot give a folder away.
  if (::geteuid() != 0 || ::chown(Repli().c_str(), 65534, static_cast<gid_t>(-1)) != 0)
    GTEST_SKIP() << "the folder cannot be given to another account here";
  try {
    DossierExecutionUtilisateur();
    FAIL();
  } catch (const EDossierPriveRefuse& E) {
    EXPECT_EQ(E.Message, "Le dossier d'exécution « " + Repli() + " » n'appartient pas à l'utilisateur courant.");
  }
}

TEST_F(DossiersSysteme, CreationDesDossiersEtDeLeursParents)
{
  EXPECT_EQ(CreerDossiers(FDossier + "/a/b/c", 0700), 0);
  struct stat LEtat
  {};
  // The parents made on the way get the requested mode too, not just the last folder.
  ASSERT_EQ(::stat((FDossier + "/a/b").c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0700u);
  EXPECT_EQ(CreerDossiers(FDossier + "/a/b/c", 0700), 0);  // already there
  ::close(::creat((FDossier + "/f").c_str(), 0600));
  EXPECT_EQ(CreerDossiers(FDossier + "/f", 0700), ENOTDIR);
  EXPECT_EQ(CreerDossiers(FDossier + "/f/g", 0700), ENOTDIR);
}
}  // namespace
