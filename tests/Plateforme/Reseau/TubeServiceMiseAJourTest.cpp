// The update service's pipe: one socket for the whole machine, and a client that talks only to
// the service's account.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Plateforme/Reseau/ErreursWindows.h"
#include "Plateforme/Reseau/PortTerminaison.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "Plateforme/Registre/Registre.h"

namespace
{

class TubeServiceMiseAJourTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn-tubemaj-XXXXXX";
    ASSERT_NE(mkdtemp(LModele), nullptr);
    FDossier = LModele;
    setenv("VN_DOSSIER_MACHINE", (FDossier + "/machine").c_str(), 1);
    if (const char* LAncien = std::getenv("XDG_RUNTIME_DIR"))
      FAncienExecution = LAncien;
    setenv("XDG_RUNTIME_DIR", FDossier.c_str(), 1);
    unsetenv(VariableTubeServiceMiseAJour);
  }
  void TearDown() override
  {
    unsetenv(VariableTubeServiceMiseAJour);
    unsetenv("VN_DOSSIER_MACHINE");
    if (FAncienExecution.empty())
      unsetenv("XDG_RUNTIME_DIR");
    else
      setenv("XDG_RUNTIME_DIR", FAncienExecution.c_str(), 1);
    std::filesystem::remove_all(FDossier);
  }
  static void Parametre(const char* ANom, const std::string& AValeur)
  {
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceMiseAJour, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(ANom, AValeur), ERROR_SUCCESS);
  }

  std::string FDossier;
  std::string FAncienExecution;
};

TEST_F(TubeServiceMiseAJourTest, CheminDuReglageDeLaMachineOuDeLEnvironnement)
{
  std::string LChemin;
  ASSERT_EQ(CheminTubeNomme(NomTubeServiceMiseAJour, LChemin), CErreurSucces);
  EXPECT_EQ(LChemin, CheminTubeServiceMiseAJourParDefaut) << "not under the user's runtime folder";
  ASSERT_EQ(CheminTubeNomme("\\\\.\\PIPE\\varneth\\servicemiseajour\\V1.0", LChemin), CErreurSucces);
  EXPECT_EQ(LChemin, CheminTubeServiceMiseAJourParDefaut);
  Parametre("CheminTube", "/srv/maj/tube");
  ASSERT_EQ(CheminTubeNomme(NomTubeServiceMiseAJour, LChemin), CErreurSucces);
  EXPECT_EQ(LChemin, "/srv/maj/tube");
  setenv(VariableTubeServiceMiseAJour, (FDossier + "/maj/v1.0").c_str(), 1);
  ASSERT_EQ(CheminTubeNomme(NomTubeServiceMiseAJour, LChemin), CErreurSucces);
  EXPECT_EQ(LChemin, FDossier + "/maj/v1.0");
  setenv(VariableTubeServiceMiseAJour, "relatif/v1.0", 1);
  EXPECT_EQ(CheminTubeNomme(NomTubeServiceMiseAJour, LChemin), CErreurNomIncorrect);
  setenv(VariableTubeServiceMiseAJour, ("/" + std::string(120, 'x')).c_str(), 1);
  EXPECT_EQ(CheminTubeNomme(NomTubeServiceMiseAJour, LChemin), CErreurNomTropLong);
  // Other names stay the user's.
  ASSERT_EQ(CheminTubeNomme("\\\\.\\pipe\\Varneth\\ServiceMiseAJour\\v2.0", LChemin), CErreurSucces);
  EXPECT_EQ(LChemin, FDossier + "/Varneth/ServiceMiseAJour/v2.0");
}

// The server end is this process: it passes when the setting names our account and our folder
// is closed to others, and only then.
TEST_F(TubeServiceMiseAJourTest, ServeurDuCompteDuServiceSeulementAccepte)
{
  const std::string LDossierTube = FDossier + "/run/ServiceMiseAJour";
  setenv(VariableTubeServiceMiseAJour, (LDossierTube + "/v1.0").c_str(), 1);
  const std::string LMoi = std::to_string(geteuid());
  struct TCas
  {
    std::string Compte;
    mode_t ModeDossier;
    bool Accepte;
  } LCas[] = {
    {LMoi, 0755, true},
    {"", geteuid() == 0 ? 0755u : 0700u, geteuid() == 0},  // the default account is root
    {std::to_string(geteuid() + 1), 0755, false},
    {"compte-inconnu-du-systeme", 0755, false},
    {LMoi, 0775, false},
    {LMoi, 0757, false},
  };
  uint32_t LCode;
  uint64_t LPort = CreerPortTerminaison(LCode);
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Compte + " " + std::to_string(C.ModeDossier));
    Parametre("Compte", C.Compte);
    uint64_t LServeur = CreerInstanceTube(NomTubeServiceMiseAJour, CTubeAccesDuplex | CTubePremiereInstance | CTubeOverlapped,
                                          CTubeTypeMessage | CTubeLectureMessage, 255, 0666, LCode);
    ASSERT_EQ(LCode, CErreurSucces);
    ASSERT_EQ(AttacherAuPort(LServeur, LPort, 0), CErreurSucces);
    TOverlapped LOverlapped;
    ASSERT_EQ(ConnecterClientTube(LServeur, &LOverlapped), CErreurESEnCours);
    ASSERT_EQ(chmod(LDossierTube.c_str(), C.ModeDossier), 0);
    uint64_t LClient = OuvrirTube(NomTubeServiceMiseAJour, 0xC0000000, LCode);
    EXPECT_EQ(LCode, C.Accepte ? CErreurSucces : CErreurAccesRefuse);
    EXPECT_EQ(LClient != CHandleInvalide, C.Accepte);
    if (!C.Accepte) {
      EXPECT_FALSE(RaisonRefusServeurTube().empty());
    }
    if (LClient != CHandleInvalide)
      FermerHandle(LClient);
    ASSERT_EQ(chmod(LDossierTube.c_str(), 0755), 0);
    FermerHandle(LServeur);
  }
  FermerHandle(LPort);
}

// The service itself does not listen in a folder where others could put a socket of theirs.
TEST_F(TubeServiceMiseAJourTest, LeServiceRefuseUnDossierOuvertAuxAutres)
{
  const std::string LDossierTube = FDossier + "/run/ServiceMiseAJour";
  setenv(VariableTubeServiceMiseAJour, (LDossierTube + "/v1.0").c_str(), 1);
  std::filesystem::create_directories(LDossierTube);
  ASSERT_EQ(chmod(LDossierTube.c_str(), 0777), 0);
  uint32_t LCode;
  EXPECT_EQ(CreerInstanceTube(NomTubeServiceMiseAJour, CTubeAccesDuplex | CTubePremiereInstance, CTubeTypeMessage, 255, 0666, LCode),
            CHandleInvalide);
  EXPECT_EQ(LCode, CErreurAccesRefuse);
  ASSERT_EQ(chmod(LDossierTube.c_str(), 0755), 0);
  uint64_t LServeur =
    CreerInstanceTube(NomTubeServiceMiseAJour, CTubeAccesDuplex | CTubePremiereInstance, CTubeTypeMessage, 255, 0666, LCode);
  EXPECT_EQ(LCode, CErreurSucces);
  struct stat LEtat;
  ASSERT_EQ(stat((LDossierTube + "/v1.0").c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0666u) << "every user's process may reach the service";
  FermerHandle(LServeur);
}

}  // namespace
