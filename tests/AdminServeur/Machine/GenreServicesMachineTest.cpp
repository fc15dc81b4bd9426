// Which back end of the machine's services a server's installation records, and when its
// uninstallation takes the choice back, over a temporary machine folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "AdminServeur/Machine/ApplicationInstallation.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Services/ServicesMachine.h"
#include "Plateforme/Systeme/DossiersSysteme.h"

namespace
{
namespace fs = std::filesystem;

// Checks how the choice of systemd is recorded and withdrawn, each test having its own temporary
// machine folder selected through an environment variable. EnregistrerGenreServicesMachine writes
// two values, the choice and a mark that the installation made it; RetirerGenreServicesMachine
// relies on that mark to know whether the choice is its own. Valeur and Ecrire reach the same key
// directly, to check both values or to plant a choice without a mark.
class GenreServicesMachineTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer rather than a
    // constant string.
    std::string LModele = (fs::temp_directory_path() / "vn-genre-services-XXXXXX").string();
    FDossier = ::mkdtemp(LModele.data());
    fs::create_directories(FDossier + "/machine");
    fs::create_directories(FDossier + "/systemd");
    // The earlier value is saved before being replaced; FAvant stays empty if there was none,
    // which lets TearDown unset the variable instead of setting it to an empty text.
    if (const char* LAvant = ::getenv(VariableDossierMachine))
      FAvant = LAvant;
    ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
  }
  void TearDown() override
  {
    FAvant ? ::setenv(VariableDossierMachine, FAvant->c_str(), 1) : ::unsetenv(VariableDossierMachine);
    std::error_code e;
    // The error_code overload does not throw, so a folder that cannot be removed does not fail the
    // test.
    fs::remove_all(FDossier, e);
  }
  // Tries text first, then a 32-bit integer turned into decimal, so a mark of 1 reads as "1" in
  // either form. A missing key and a missing value both give nullopt.
  static std::optional<std::string> Valeur(const char* ANom)
  {
    TClefRegistre LClef;
    std::string LTexte;
    uint32_t LEntier = 0;
    if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, CClefServicesMachine, false, LClef) != ERROR_SUCCESS)
      return std::nullopt;
    if (LClef.LireChaine(ANom, LTexte) == ERROR_SUCCESS)
      return LTexte;
    if (LClef.LireEntier32(ANom, LEntier) == ERROR_SUCCESS)
      return std::to_string(LEntier);
    return std::nullopt;
  }
  static void Ecrire(const char* ANom, const std::string& ATexte)
  {
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, CClefServicesMachine, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(ANom, ATexte), ERROR_SUCCESS);
  }
  std::string FDossier;
  std::optional<std::string> FAvant;
};

TEST_F(GenreServicesMachineTest, SystemdIsRecordedOnlyByRootOnASystemdMachineWithAnEmptyTable)
{
  struct Cas
  {
    bool Administrateur;
    bool Systemd;
    bool TableOccupee;
    // The line names one reason only. The last row fails on all three conditions and reports the
    // administrator one, so that check comes first.
    const char* Ligne;
  };
  const Cas LCas[] = {
    {true, true, false, "Services des serveurs : systemd est retenu sur cette machine."},
    {false, true, false, "Services des serveurs : gestionnaire inchangé (le programme ne s'exécute pas en administrateur)."},
    {true, false, false, "Services des serveurs : gestionnaire inchangé (systemd ne gère pas les services de cette machine)."},
    {true, true, true,
     "Services des serveurs : gestionnaire inchangé (la table des services du produit en contient déjà, qui resteraient hors de "
     "systemd)."},
    {false, false, true, "Services des serveurs : gestionnaire inchangé (le programme ne s'exécute pas en administrateur)."},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Ligne);
    (void)TClefRegistre::Supprimer(HKEY_LOCAL_MACHINE, CClefServicesMachine);
    // Systemd is detected from the folder passed in: SetUp creates "/systemd", while "/absent"
    // does not exist.
    const std::string LSystemd = FDossier + (C.Systemd ? "/systemd" : "/absent");
    EXPECT_EQ(EnregistrerGenreServicesMachine({C.Administrateur, LSystemd, C.TableOccupee}), C.Ligne);
    // All three conditions are needed; otherwise neither value may be written, and
    // GenreServicesMachine answers an empty text.
    const bool LRetenu = C.Administrateur && C.Systemd && !C.TableOccupee;
    EXPECT_EQ(Valeur(CValeurGenreServicesMachine), LRetenu ? std::optional<std::string>("systemd") : std::nullopt);
    EXPECT_EQ(Valeur(NomValeurGenreServicesParInstallation), LRetenu ? std::optional<std::string>("1") : std::nullopt);
    EXPECT_EQ(GenreServicesMachine(), LRetenu ? "systemd" : "");
  }
  // A choice already made stays as it is, and is said so; no mark is added to another's choice.
  Ecrire(CValeurGenreServicesMachine, "systemd");
  // The conditions are all favourable here, so only the choice planted just before can explain the
  // refusal. The loop's last row left no mark, and none may appear now.
  EXPECT_EQ(EnregistrerGenreServicesMachine({true, FDossier + "/systemd", false}),
            "Services des serveurs : gestionnaire inchangé (systemd est déjà retenu).");
  EXPECT_EQ(Valeur(NomValeurGenreServicesParInstallation), std::nullopt);
}

TEST_F(GenreServicesMachineTest, UninstallationTakesBackOnlyItsOwnChoiceOnceNoServiceRemains)
{
  // Written by the step, services left: kept and said; none left: gone with its mark.
  ASSERT_EQ(EnregistrerGenreServicesMachine({true, FDossier + "/systemd", false}),
            "Services des serveurs : systemd est retenu sur cette machine.");
  // The argument says whether services of the product remain. With true the choice must survive,
  // since those services still depend on it.
  EXPECT_EQ(RetirerGenreServicesMachine(true),
            "Services des serveurs : le choix de systemd est conservé, des services du produit restent installés.");
  EXPECT_EQ(Valeur(CValeurGenreServicesMachine), "systemd");
  // The answer is empty after a removal, when there is nothing to remove and when the choice is
  // someone else's, so the stored values have to be read to tell these outcomes apart.
  EXPECT_EQ(RetirerGenreServicesMachine(false), "");
  EXPECT_EQ(Valeur(CValeurGenreServicesMachine), std::nullopt);
  EXPECT_EQ(Valeur(NomValeurGenreServicesParInstallation), std::nullopt);
  // Nothing written: nothing to take back.
  EXPECT_EQ(RetirerGenreServicesMachine(false), "");
  // Written by someone else (no mark): left alone.
  Ecrire(CValeurGenreServicesMachine, "systemd");
  EXPECT_EQ(RetirerGenreServicesMachine(false), "");
  EXPECT_EQ(Valeur(CValeurGenreServicesMachine), "systemd");
}
}  // namespace
