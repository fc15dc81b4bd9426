#include "Plateforme/Services/ServicesSystemd.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace
{
std::string LireTout(const std::string& AChemin)
{
  std::stringstream LFlux;
  LFlux << std::ifstream(AChemin).rdbuf();
  return LFlux.str();
}

// A unit kept beside this test: what the back end writes must not change unnoticed.
std::string UniteDeReference(const char* ANom)
{
  const char* LSources = std::getenv("VN_SOURCES");
  const std::string LRacine =
    LSources && *LSources ? LSources : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().string();
  return LireTout(LRacine + "/tests/Plateforme/Services/Unites/" + ANom);
}

TypeEntreeService ServeurKIRO()
{
  TypeEntreeService E;
  E.Nom = "ServeurKIRO20240Service1A2B3C4D";
  E.Libelle = "Varne - Serveur KIRO 20240  (1A2B3C4D)";
  E.Description = "Service du Serveur BREVANE\nà 100 %";
  E.Executable = "/opt/brevane/serveur";
  E.Arguments = {"-Serveur", "/srv/mes bases/kiro.xml", "-svc"};
  E.TypeDemarrage = CDemarrageServiceAutomatique;
  E.Dependances = {"postgresql", "reseau-brevane"};
  E.Compte = "brevane";
  E.DebutDiffere = true;
  E.DelaiRemiseAZero = 1800;
  E.DelaisRedemarrage = {60000, 60000, 900000};
  return E;
}

// systemctl played by a script: it records its arguments, one call a line, and answers
// "show" with the files show.1, show.2... in turn (the last one again once they run out).
class ServicesSystemdTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_systemdXXXXXX";
    FDossier = mkdtemp(LModele);
    std::filesystem::create_directory(FDossier + "/unites");
    std::ofstream(FDossier + "/systemctl") << "#!/bin/sh\n"
                                              "D='"
                                           << FDossier
                                           << "'\n"
                                              "echo \"$*\" >> \"$D/appels\"\n"
                                              "if [ \"$1\" = show ]; then\n"
                                              "  n=$(( $(cat \"$D/lectures\" 2>/dev/null || echo 0) + 1 ))\n"
                                              "  [ -f \"$D/show.$n\" ] && echo $n > \"$D/lectures\" || n=$(cat \"$D/lectures\")\n"
                                              "  cat \"$D/show.$n\"\n"
                                              "fi\n"
                                              "exit $(cat \"$D/code\" 2>/dev/null || echo 0)\n";
    ::chmod((FDossier + "/systemctl").c_str(), 0755);
    Reponses({"LoadState=loaded\nActiveState=inactive\nSubState=dead\nExecMainStatus=0\nMainPID=0\n"});
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }

  void Reponses(const std::vector<std::string>& AReponses)
  {
    std::filesystem::remove(FDossier + "/lectures");
    for (size_t i = 0; i < AReponses.size(); ++i)
      std::ofstream(FDossier + "/show." + std::to_string(i + 1)) << AReponses[i];
  }
  std::vector<std::string> Appels()
  {
    std::vector<std::string> LAppels;
    std::ifstream LFlux(FDossier + "/appels");
    for (std::string LLigne; std::getline(LFlux, LLigne);)
      LAppels.push_back(LLigne);
    std::filesystem::remove(FDossier + "/appels");
    return LAppels;
  }
  TServicesMachineSystemd Services(bool AAdministrateur = true)
  {
    return TServicesMachineSystemd(FDossier + "/unites", FDossier + "/systemctl", AAdministrateur);
  }

  std::string FDossier;
};

TEST_F(ServicesSystemdTest, AServiceIsAUnitFileThatSystemdIsToldAbout)
{
  TServicesMachineSystemd LServices = Services();
  ASSERT_EQ(LServices.Creer(ServeurKIRO()), CServicesSucces);
  EXPECT_EQ(Appels(), (std::vector<std::string>{"daemon-reload", "enable ServeurKIRO20240Service1A2B3C4D.service"}));
  const std::string LUnite = LireTout(FDossier + "/unites/ServeurKIRO20240Service1A2B3C4D.service");
  EXPECT_EQ(LUnite, UniteDeReference("ServeurKIRO.service"));
  EXPECT_EQ(LServices.Creer(ServeurKIRO()), CServicesDejaExistant);

  TypeEntreeService LLue;
  ASSERT_EQ(LServices.Lire("ServeurKIRO20240Service1A2B3C4D", LLue), CServicesSucces);
  EXPECT_EQ(UniteSystemd(LLue), LUnite);
  EXPECT_EQ(LLue.Arguments, ServeurKIRO().Arguments);
  EXPECT_EQ(LLue.Description, ServeurKIRO().Description);

  // A unit of someone else's is none of the console's services.
  std::ofstream(FDossier + "/unites/sshd.service") << "[Unit]\nDescription=OpenSSH\n[Service]\nExecStart=/usr/sbin/sshd -D\n";
  std::vector<TypeEntreeService> LTous;
  ASSERT_EQ(LServices.Enumerer(LTous), CServicesSucces);
  ASSERT_EQ(LTous.size(), 1u);
  EXPECT_EQ(LServices.Lire("sshd", LLue), CServicesIntrouvable);

  TypeEntreeService LManuel = ServeurKIRO();
  LManuel.TypeDemarrage = CDemarrageServiceManuel;
  LManuel.DebutDiffere = false;
  LManuel.Dependances.clear();
  LManuel.DelaiRemiseAZero = 0;
  LManuel.DelaisRedemarrage.clear();
  LManuel.Compte.clear();
  Appels();
  ASSERT_EQ(LServices.Modifier(LManuel), CServicesSucces);
  EXPECT_EQ(Appels(), (std::vector<std::string>{"daemon-reload", "disable ServeurKIRO20240Service1A2B3C4D.service"}));
  EXPECT_EQ(LireTout(FDossier + "/unites/ServeurKIRO20240Service1A2B3C4D.service"), UniteDeReference("ServeurKIROManuel.service"));

  ASSERT_EQ(LServices.Supprimer("ServeurKIRO20240Service1A2B3C4D"), CServicesSucces);
  EXPECT_EQ(Appels(),
            (std::vector<std::string>{"stop ServeurKIRO20240Service1A2B3C4D.service", "disable ServeurKIRO20240Service1A2B3C4D.service",
                                      "daemon-reload"}));
  EXPECT_FALSE(std::filesystem::exists(FDossier + "/unites/ServeurKIRO20240Service1A2B3C4D.service"));
  EXPECT_EQ(LServices.Supprimer("ServeurKIRO20240Service1A2B3C4D"), CServicesIntrouvable);
}

TEST_F(ServicesSystemdTest, ChangesNeedTheAdministratorAndAWorkingSystemctl)
{
  ASSERT_EQ(Services().Creer(ServeurKIRO()), CServicesSucces);
  Appels();
  TServicesMachineSystemd LSimple = Services(false);
  TypeStatutService LStatut;
  EXPECT_EQ(LSimple.Creer([] {
    TypeEntreeService E = ServeurKIRO();
    E.Nom = "Autre";
    return E;
  }()),
            CServicesAccesRefuse);
  EXPECT_EQ(LSimple.Modifier(ServeurKIRO()), CServicesAccesRefuse);
  EXPECT_EQ(LSimple.Supprimer("ServeurKIRO20240Service1A2B3C4D"), CServicesAccesRefuse);
  EXPECT_EQ(LSimple.Demarrer("ServeurKIRO20240Service1A2B3C4D"), CServicesAccesRefuse);
  // Reading needs no right.
  EXPECT_EQ(LSimple.Statut("ServeurKIRO20240Service1A2B3C4D", LStatut), CServicesSucces);
  EXPECT_EQ(LStatut.Etat, CEtatServiceArrete);
  EXPECT_EQ(
    Appels(),
    (std::vector<std::string>{"show -p LoadState,ActiveState,SubState,ExecMainStatus,MainPID ServeurKIRO20240Service1A2B3C4D.service"}));

  std::ofstream(FDossier + "/code") << "1\n";
  EXPECT_EQ(Services().Demarrer("ServeurKIRO20240Service1A2B3C4D"), CServicesAccesRefuse);
  EXPECT_EQ(TServicesMachineSystemd(FDossier + "/unites", FDossier + "/absent", true).Statut("ServeurKIRO20240Service1A2B3C4D", LStatut),
            CServicesAccesRefuse);
}

TEST_F(ServicesSystemdTest, StartAndStopFollowWhatSystemdShows)
{
  TServicesMachineSystemd LServices = Services();
  ASSERT_EQ(LServices.Creer(ServeurKIRO()), CServicesSucces);
  Appels();
  EXPECT_EQ(LServices.Demarrer("ServeurKIRO20240Service1A2B3C4D"), CServicesSucces);
  EXPECT_EQ(Appels().back(), "start --no-block ServeurKIRO20240Service1A2B3C4D.service");
  TypeStatutService LStatut;
  Reponses({"LoadState=loaded\nActiveState=deactivating\nExecMainStatus=0\n"});
  EXPECT_EQ(LServices.Arreter("ServeurKIRO20240Service1A2B3C4D", LStatut), CServicesControleImpossible);
  EXPECT_EQ(LStatut.Etat, CEtatServiceArretEnCours);
  Reponses({"LoadState=loaded\nActiveState=active\nExecMainStatus=0\n", "LoadState=loaded\nActiveState=deactivating\n"});
  Appels();
  EXPECT_EQ(LServices.Arreter("ServeurKIRO20240Service1A2B3C4D", LStatut), CServicesSucces);
  EXPECT_EQ(LStatut.Etat, CEtatServiceArretEnCours);
  EXPECT_EQ(Appels()[1], "stop --no-block ServeurKIRO20240Service1A2B3C4D.service");
  Reponses({"LoadState=loaded\nActiveState=active\n"});
  EXPECT_EQ(LServices.Demarrer("ServeurKIRO20240Service1A2B3C4D"), CServicesDejaDemarre);
  EXPECT_EQ(LServices.Demarrer("Absent"), CServicesIntrouvable);
}

TEST(ServicesSystemd, WordsOfTheCommandLineAndAnswersOfShow)
{
  const std::pair<const char*, const char*> CMots[] = {
    {"/opt/serveur", "/opt/serveur"}, {"a b", "\"a b\""}, {"", "\"\""},        {"dit \"oui\"", "\"dit \\\"oui\\\"\""},
    {"c:\\x", "\"c:\\\\x\""},         {"100%", "100%%"},  {"$HOME", "$$HOME"},
  };
  for (const auto& [LMot, LEcrit] : CMots)
    EXPECT_EQ(MotExecStart(LMot), LEcrit) << LMot;

  const struct
  {
    const char* Reponse;
    bool Lue;
    uint32_t Etat;
    uint32_t Code;
  } CCas[] = {
    {"LoadState=loaded\nActiveState=active\nSubState=running\nExecMainStatus=0\nMainPID=42\n", true, 4, 0},
    {"LoadState=loaded\nActiveState=activating\n", true, 2, 0},
    {"LoadState=loaded\nActiveState=deactivating\n", true, 3, 0},
    {"LoadState=loaded\nActiveState=failed\nExecMainStatus=1002\n", true, 1, 1002},
    {"LoadState=not-found\nActiveState=inactive\n", false, 0, 0},
    {"LoadState=loaded\nActiveState=quelconque\n", false, 0, 0},
    {"LoadState=loaded\nActiveState=active\nExecMainStatus=x\n", false, 0, 0},
    {"", false, 0, 0},
  };
  for (const auto& C : CCas) {
    TypeStatutService LStatut;
    EXPECT_EQ(LireReponseShow(C.Reponse, LStatut), C.Lue) << C.Reponse;
    if (C.Lue) {
      EXPECT_EQ(LStatut.Etat, C.Etat) << C.Reponse;
      EXPECT_EQ(LStatut.CodeSortieSpecifique, C.Code) << C.Reponse;
    }
  }
}
}  // namespace
