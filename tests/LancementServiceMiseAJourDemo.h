#pragma once
// The stand-in update service as a process of its own, for the tests of the update clients:
// started on a temporary data folder and a private socket (VN_TUBE_SERVICE_MAJ, set in this
// process too while the object lives, so that its clients reach it), with the tests' shared key;
// stopped with SIGTERM (and its folder removed) with the object. The program is looked for
// beside the test program's build folder.
//
//   TServiceMiseAJourDemoLance LService;
//   LService.ModifierEtat({{"derniereVersion", "2025.2.0.0"}});
//   ... a client connects; LService.Etat()["clients"] is what it said of itself

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/Hexa.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/LancementServeurDemo.h"

class TServiceMiseAJourDemoLance
{
public:
  // AArguments are added to the command line (--inscrire-machine: its account named in the
  // machine folder, VN_DOSSIER_MACHINE).
  explicit TServiceMiseAJourDemoLance(const nlohmann::json& AEtat = nlohmann::json::object(),
                                      const std::vector<std::string>& AArguments = {})
  {
    std::string LModele = (std::filesystem::temp_directory_path() / "majdemo-lance-XXXXXX").string();
    FDossier = mkdtemp(LModele.data());
    std::filesystem::create_directories(FDossier + "/service");
    EcrireFichierAtomique(FDossier + "/service/Etat.json", AEtat.dump(2), 0600);
    if (const char* LAncien = std::getenv(VariableTubeServiceMiseAJour))
      FAncienTube = LAncien;
    setenv(VariableTubeServiceMiseAJour, (FDossier + "/run/v1.0").c_str(), 1);
    const std::string LProgramme =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "Simulateurs" / "ServiceMiseAJourDemo").string();
    std::vector<std::string> LLigne = {LProgramme, "--dossier", FDossier + "/service"};
    LLigne.insert(LLigne.end(), AArguments.begin(), AArguments.end());
    std::vector<char*> LArgv;
    for (std::string& S : LLigne)
      LArgv.push_back(S.data());
    LArgv.push_back(nullptr);
    const std::string LCle = TableauOctetsEnHexa(CleCommunicationEssai(), false);
    int LTube[2];
    if (pipe2(LTube, O_CLOEXEC) != 0)
      LeverErreurSysteme("pipe2", errno);
    FPid = fork();
    if (FPid == 0) {
      dup2(LTube[1], STDOUT_FILENO);
      setenv("SERVEURDEMO_CLE_COMMUNICATION", LCle.c_str(), 1);
      execv(LArgv[0], LArgv.data());
      _exit(127);
    }
    close(LTube[1]);
    std::string LLue;
    pollfd LAttente{LTube[0], POLLIN, 0};
    char c = 0;
    while (LLue.find('\n') == std::string::npos && poll(&LAttente, 1, 20000) > 0 && read(LTube[0], &c, 1) == 1)
      LLue += c;
    FSortie = LTube[0];
    if (LLue.find(", tube ") == std::string::npos) {
      Arreter();
      throw Exception("Le service de mise à jour de démonstration n'a pas démarré (" + LProgramme + ").");
    }
  }
  ~TServiceMiseAJourDemoLance()
  {
    Arreter();
    if (FAncienTube.empty())
      unsetenv(VariableTubeServiceMiseAJour);
    else
      setenv(VariableTubeServiceMiseAJour, FAncienTube.c_str(), 1);
    std::filesystem::remove_all(FDossier);
  }
  TServiceMiseAJourDemoLance(const TServiceMiseAJourDemoLance&) = delete;
  TServiceMiseAJourDemoLance& operator=(const TServiceMiseAJourDemoLance&) = delete;

  std::string Dossier() const { return FDossier + "/service"; }
  nlohmann::json Etat() const
  {
    std::ifstream LFlux(Dossier() + "/Etat.json", std::ios::binary);
    std::ostringstream LTexte;
    LTexte << LFlux.rdbuf();
    return nlohmann::json::parse(LTexte.str(), nullptr, false);
  }
  // Merged into the state, which the service reads again at its next call.
  void ModifierEtat(const nlohmann::json& AChangements)
  {
    nlohmann::json LEtat = Etat();
    LEtat.update(AChangements);
    EcrireFichierAtomique(Dossier() + "/Etat.json", LEtat.dump(2), 0600);
  }
  int Arreter()
  {
    int LStatut = 0;
    if (FPid > 0) {
      kill(FPid, SIGTERM);
      waitpid(FPid, &LStatut, 0);
      FPid = -1;
    }
    if (FSortie >= 0) {
      close(FSortie);
      FSortie = -1;
    }
    return LStatut;
  }

private:
  std::string FDossier;
  std::string FAncienTube;
  pid_t FPid = -1;
  int FSortie = -1;
};
