#pragma once
// The demonstration server as a process of its own, for the end-to-end tests: started with a
// temporary data folder and free loopback ports, stopped (and its folder removed) with the
// object. The program is looked for beside the test program's build folder.
//
//   TServeurDemoLance LServeur;             // raises when the program does not start
//   LServeur.PortUDP();                     // where it answers the server search

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Plateforme/Systeme/Exception.h"

class TServeurDemoLance
{
public:
  // AArguments are added to the command line.
  explicit TServeurDemoLance(std::vector<std::string> AArguments = {})
  {
    std::string LModele = (std::filesystem::temp_directory_path() / "serveurdemo-lance-XXXXXX").string();
    FDossier = mkdtemp(LModele.data());
    FPortUDP = PortLibre(SOCK_DGRAM);
    FPortTCP = PortLibre(SOCK_STREAM);
    std::string LProgramme = CheminProgramme();
    std::vector<std::string> LLigne = {LProgramme, "--dossier", FDossier, "--port-udp", std::to_string(FPortUDP),
                                       "--port-tcp", std::to_string(FPortTCP)};
    LLigne.insert(LLigne.end(), AArguments.begin(), AArguments.end());
    int LTube[2];
    if (pipe2(LTube, O_CLOEXEC) != 0)
      LeverErreurSysteme("pipe2", errno);
    FPid = fork();
    if (FPid == 0) {
      dup2(LTube[1], STDOUT_FILENO);
      std::vector<char*> LArgv;
      for (std::string& A : LLigne)
        LArgv.push_back(A.data());
      LArgv.push_back(nullptr);
      execv(LProgramme.c_str(), LArgv.data());
      _exit(127);
    }
    close(LTube[1]);
    // The program says it is ready in one line, once its sockets are bound.
    std::string LLue;
    pollfd LAttente{LTube[0], POLLIN, 0};
    char c = 0;
    while (LLue.find('\n') == std::string::npos && poll(&LAttente, 1, 20000) > 0 && read(LTube[0], &c, 1) == 1)
      LLue += c;
    // Kept open until the stop, so that later lines never break the program's pipe.
    FSortie = LTube[0];
    if (LLue.find("Serveur de démonstration") == std::string::npos) {
      Arreter();
      throw Exception("Le serveur de démonstration n'a pas démarré (" + LProgramme + ").");
    }
  }
  ~TServeurDemoLance() { Arreter(); }
  TServeurDemoLance(const TServeurDemoLance&) = delete;
  TServeurDemoLance& operator=(const TServeurDemoLance&) = delete;

  const std::string& Dossier() const { return FDossier; }
  uint16_t PortUDP() const { return FPortUDP; }
  uint16_t PortTCP() const { return FPortTCP; }
  // Stops the process and waits for it; the data folder stays until the object goes.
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
  static std::string CheminProgramme()
  {
    // build/<preset>/tests/<program> → build/<preset>/Simulateurs/ServeurDemo
    std::filesystem::path LTest = std::filesystem::read_symlink("/proc/self/exe");
    return (LTest.parent_path().parent_path() / "Simulateurs" / "ServeurDemo").string();
  }
  static uint16_t PortLibre(int AType)
  {
    int LSocket = socket(AF_INET, AType | SOCK_CLOEXEC, 0);
    sockaddr_in LAdresse{};
    LAdresse.sin_family = AF_INET;
    LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t LTaille = sizeof(LAdresse);
    if (LSocket < 0 || bind(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0 ||
        getsockname(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille) != 0)
      LeverErreurSysteme("bind", errno);
    close(LSocket);
    return ntohs(LAdresse.sin_port);
  }

  std::string FDossier;
  uint16_t FPortUDP = 0;
  uint16_t FPortTCP = 0;
  pid_t FPid = -1;
  int FSortie = -1;
  // Declared last so that the folder is removed after the process stopped.
  struct TNettoyage
  {
    std::string* Dossier;
    ~TNettoyage() { std::filesystem::remove_all(*Dossier); }
  } FNettoyage{&FDossier};
};
