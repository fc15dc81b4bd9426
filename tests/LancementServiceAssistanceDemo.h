#pragma once
// The stand-in of the assistance web service as a process of its own, for the end-to-end tests
// of the support client: started on a temporary data folder and a free loopback port (the one it
// takes, read from its ready line), stopped with SIGTERM (and its folder removed) with the
// object. The program is looked for beside the test program's build folder.
//
//   TServiceAssistanceDemoLance LService;
//   LService.Url();                             // "https://127.0.0.1:PORT/assistance/v1/"
//   LService.Cle();                             // the key it expects (its state)
//   LService.ModifierEtat({{"courrier", "refus"}, {"statut", 3}});
//   for (const nlohmann::json& R : LService.Requetes()) ...    // what it received

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Exception.h"

class TServiceAssistanceDemoLance
{
public:
  TServiceAssistanceDemoLance()
  {
    std::string LModele = (std::filesystem::temp_directory_path() / "assistancedemo-lance-XXXXXX").string();
    FDossier = mkdtemp(LModele.data());
    const std::string LProgramme =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "Simulateurs" / "ServiceAssistanceDemo").string();
    std::vector<std::string> LLigne = {LProgramme, "--dossier", FDossier, "--port", "0"};
    std::vector<char*> LArgv;
    for (std::string& S : LLigne)
      LArgv.push_back(S.data());
    LArgv.push_back(nullptr);
    int LTube[2];
    if (pipe2(LTube, O_CLOEXEC) != 0)
      LeverErreurSysteme("pipe2", errno);
    FPid = fork();
    if (FPid == 0) {
      dup2(LTube[1], STDOUT_FILENO);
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
    const size_t LPort = LLue.find("HTTPS sur le port ");
    if (LPort == std::string::npos) {
      Arreter();
      throw Exception("Le service d'assistance de démonstration n'a pas démarré (" + LProgramme + ").");
    }
    FPort = static_cast<uint16_t>(std::stoi(LLue.substr(LPort + 18)));
  }
  ~TServiceAssistanceDemoLance()
  {
    Arreter();
    std::filesystem::remove_all(FDossier);
  }
  TServiceAssistanceDemoLance(const TServiceAssistanceDemoLance&) = delete;
  TServiceAssistanceDemoLance& operator=(const TServiceAssistanceDemoLance&) = delete;

  const std::string& Dossier() const { return FDossier; }
  uint16_t Port() const { return FPort; }
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(FPort) + "/assistance/v1/"; }
  std::string CheminCertificat() const { return FDossier + "/certificat.pem"; }
  std::string Cle() const { return Etat().value("cle", ""); }
  nlohmann::json Etat() const { return nlohmann::json::parse(Lire(FDossier + "/Etat.json"), nullptr, false); }
  // Merged into the state, which the service reads again at its next request.
  void ModifierEtat(const nlohmann::json& AChangements)
  {
    nlohmann::json LEtat = Etat();
    LEtat.update(AChangements);
    EcrireFichierAtomique(FDossier + "/Etat.json", LEtat.dump(2), 0600);
  }
  // The state is AEtat alone, with the key and the secret kept.
  void RemplacerEtat(nlohmann::json AEtat)
  {
    AEtat["cle"] = Cle();
    AEtat["secretJeton"] = Secret();
    EcrireFichierAtomique(FDossier + "/Etat.json", AEtat.dump(2), 0600);
  }
  // The shared secret of its login end points.
  std::string Secret() const { return Etat().value("secretJeton", ""); }
  // The error reports (ASousDossier "rapports") or login requests ("connexions") received, in order.
  std::vector<std::string> Documents(const std::string& ASousDossier) const
  {
    std::vector<std::string> LDocuments;
    for (int i = 1; std::filesystem::exists(FDossier + "/" + ASousDossier + "/" + std::to_string(i) + ".xml"); ++i)
      LDocuments.push_back(Lire(FDossier + "/" + ASousDossier + "/" + std::to_string(i) + ".xml"));
    return LDocuments;
  }
  std::vector<nlohmann::json> Requetes() const
  {
    std::vector<nlohmann::json> LRequetes;
    std::istringstream LLignes(Lire(FDossier + "/requetes.jsonl"));
    for (std::string L; std::getline(LLignes, L);)
      LRequetes.push_back(nlohmann::json::parse(L));
    return LRequetes;
  }
  // The requests posted, in order, their members in the order received.
  std::vector<nlohmann::ordered_json> Courriers() const
  {
    std::vector<nlohmann::ordered_json> LCourriers;
    for (int i = 1; std::filesystem::exists(FDossier + "/courriers/" + std::to_string(i) + ".json"); ++i)
      LCourriers.push_back(nlohmann::ordered_json::parse(Lire(FDossier + "/courriers/" + std::to_string(i) + ".json")));
    return LCourriers;
  }
  static std::string Lire(const std::string& AChemin)
  {
    std::ifstream LFlux(AChemin, std::ios::binary);
    std::ostringstream LTexte;
    LTexte << LFlux.rdbuf();
    return LTexte.str();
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
  uint16_t FPort = 0;
  pid_t FPid = -1;
  int FSortie = -1;
};
