#pragma once
// The demonstration server as a process of its own, for the end-to-end tests: started with a
// temporary data folder and free loopback ports, stopped (and its folder removed) with the
// object. The program is looked for beside the test program's build folder.
//
//   TServeurDemoLance LServeur;             // raises when the program does not start
//   LServeur.PortUDP();                     // where it answers the server search
//   LServeur.Redemarrer();                  // same folder, the TCP port the document keeps
//
// Its local socket and the declaration pipe it announces itself on are private to the object;
// the channels' shared key is CleCommunicationEssai(), which the test process defines too
// (DefinirClePartageeCommunication), so that no key file is written.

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
#include "Plateforme/Systeme/Hexadecimal.h"

inline const std::vector<uint8_t>& CleCommunicationEssai()
{
  static const std::vector<uint8_t> LCle(32, 0x5A);
  return LCle;
}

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
    static int GCompteur = 0;
    const std::string LSuffixe = std::to_string(getpid()) + "-" + std::to_string(++GCompteur);
    FTube = "Essais/ServeurDemo-" + LSuffixe;
    FSignalement = "\\\\.\\pipe\\Essais\\Declaration-" + LSuffixe;
    FArguments = {"--port-udp", std::to_string(FPortUDP), "--tube", FTube, "--signalement", FSignalement};
    FArguments.insert(FArguments.end(), AArguments.begin(), AArguments.end());
    Lancer({"--port-tcp", std::to_string(FPortTCP)});
  }
  ~TServeurDemoLance() { Arreter(); }
  TServeurDemoLance(const TServeurDemoLance&) = delete;
  TServeurDemoLance& operator=(const TServeurDemoLance&) = delete;

  const std::string& Dossier() const { return FDossier; }
  uint16_t PortUDP() const { return FPortUDP; }
  // The port given at the first start; a restart listens where the document says.
  uint16_t PortTCP() const { return FPortTCP; }
  // The local socket's setting ("Essais/ServeurDemo-...") and the declaration pipe announced on.
  const std::string& Tube() const { return FTube; }
  const std::string& Signalement() const { return FSignalement; }
  // The program's first line (what it says it listens on).
  const std::string& Annonce() const { return FAnnonce; }
  pid_t Pid() const { return FPid; }
  // Stops the process and starts it again on the same folder and settings.
  void Redemarrer()
  {
    Arreter();
    Lancer({});
  }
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
  // The program's environment: this process's, with the test key of the channels' shared
  // cipher (CleCommunicationEssai()).
  static std::vector<std::string> Environnement()
  {
    std::vector<std::string> LEnvironnement;
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).rfind("SERVEURDEMO_CLE_COMMUNICATION=", 0) != 0)
        LEnvironnement.emplace_back(*e);
    LEnvironnement.push_back("SERVEURDEMO_CLE_COMMUNICATION=" + EnHexadecimal(CleCommunicationEssai(), true));
    return LEnvironnement;
  }
  // The strings as exec takes them, nil-terminated; they must outlive the result.
  static std::vector<char*> PourExec(std::vector<std::string>& AChaines)
  {
    std::vector<char*> LPointeurs;
    for (std::string& S : AChaines)
      LPointeurs.push_back(S.data());
    LPointeurs.push_back(nullptr);
    return LPointeurs;
  }
  // Free a port of the loopback for AType (SOCK_STREAM, SOCK_DGRAM).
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

private:
  void Lancer(const std::vector<std::string>& AEnPlus)
  {
    std::string LProgramme = CheminProgramme();
    std::vector<std::string> LLigne = {LProgramme, "--dossier", FDossier};
    LLigne.insert(LLigne.end(), AEnPlus.begin(), AEnPlus.end());
    LLigne.insert(LLigne.end(), FArguments.begin(), FArguments.end());
    // The environment is made before the fork: nothing but exec runs in the child.
    std::vector<std::string> LEnvironnement = Environnement();
    std::vector<char*> LArgv = PourExec(LLigne), LEnvp = PourExec(LEnvironnement);
    int LTube[2];
    if (pipe2(LTube, O_CLOEXEC) != 0)
      LeverErreurSysteme("pipe2", errno);
    FPid = fork();
    if (FPid == 0) {
      dup2(LTube[1], STDOUT_FILENO);
      execve(LProgramme.c_str(), LArgv.data(), LEnvp.data());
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
    FAnnonce = LLue;
    if (LLue.find("Serveur de démonstration") == std::string::npos) {
      Arreter();
      throw Exception("Le serveur de démonstration n'a pas démarré (" + LProgramme + ").");
    }
  }

  static std::string CheminProgramme()
  {
    // build/<preset>/tests/<program> → build/<preset>/Simulateurs/ServeurDemo
    std::filesystem::path LTest = std::filesystem::read_symlink("/proc/self/exe");
    return (LTest.parent_path().parent_path() / "Simulateurs" / "ServeurDemo").string();
  }

  std::string FDossier;
  uint16_t FPortUDP = 0;
  uint16_t FPortTCP = 0;
  std::string FTube;
  std::string FSignalement;
  std::vector<std::string> FArguments;
  std::string FAnnonce;
  pid_t FPid = -1;
  int FSortie = -1;
  // Declared last so that the folder is removed after the process stopped.
  struct TNettoyage
  {
    std::string* Dossier;
    ~TNettoyage() { std::filesystem::remove_all(*Dossier); }
  } FNettoyage{&FDossier};
};
