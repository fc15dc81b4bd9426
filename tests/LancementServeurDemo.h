#pragma once
// The demonstration server as a process of its own, for the end-to-end tests: started with a
// temporary data folder and free loopback ports, stopped (and its folder removed) with the
// object. The program is looked for beside the test program's build folder.
//
//   TServeurDemoLance LServeur;             // raises when the program does not start
//   LServeur.PortUDP();                     // where it answers the server search
//   LServeur.DefinirPanne("IServiceInfosServeur", "*", "refus");   // the next calls are refused
//   LServeur.Redemarrer();                  // same folder, the TCP port the document keeps
//   LServeur.Tuer();                        // SIGKILL, as a crash
//
// Its local socket and the declaration pipe it announces itself on are private to the object;
// the channels' shared key is CleCommunicationEssai() and the automatic-exchange key
// CleEchangeAutomatiqueEssai(), which the test process defines too (DefinirClePartageeCommunication,
// DefinirCleEchangeAutomatique), so that no key file is written. A sub-folder of its data folder
// can be made read-only or full for the program alone (a mount namespace of its own, where the
// machine allows one: MontagesPossibles).

#include <arpa/inet.h>
#include <nlohmann/json.hpp>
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
#include <cstdlib>
#include <vector>

#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Hexadecimal.h"

inline const std::vector<uint8_t>& CleCommunicationEssai()
{
  static const std::vector<uint8_t> LCle(32, 0x5A);
  return LCle;
}

inline const std::vector<uint8_t>& CleEchangeAutomatiqueEssai()
{
  static const std::vector<uint8_t> LCle(32, 0x3C);
  return LCle;
}

// What a sub-folder of the data folder is to the program: as it is, read-only, or on a full disk.
enum class TMontageEssai { Aucun, LectureSeule, DisquePlein };

class TServeurDemoLance
{
public:
  // AArguments are added to the command line. With a mount, ASousDossier of the data folder is
  // read-only or full for the program (and stays so at each restart). Without ACleEchangeEssai
  // the program takes the machine's automatic-exchange key, as it does outside the tests.
  explicit TServeurDemoLance(std::vector<std::string> AArguments = {}, TMontageEssai AMontage = TMontageEssai::Aucun,
                             std::string ASousDossier = {}, bool ACleEchangeEssai = true)
      : FMontage(AMontage), FSousDossier(std::move(ASousDossier)), FCleEchangeEssai(ACleEchangeEssai)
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
  // Ends the process at once (SIGKILL) and waits for it: its channels close as a crash closes them.
  void Tuer()
  {
    if (FPid > 0) {
      kill(FPid, SIGKILL);
      waitpid(FPid, nullptr, 0);
      FPid = -1;
    }
  }
  // Whether the process still runs (false once it ended, which it is then waited for).
  bool EnVie()
  {
    if (FPid <= 0)
      return false;
    int LStatut = 0;
    if (waitpid(FPid, &LStatut, WNOHANG) == 0)
      return true;
    FStatut = LStatut;
    FPid = -1;
    return false;
  }
  // The status of the process that ended by itself (EnVie false).
  int Statut() const { return FStatut; }
  // Adds a fault to the data folder's Pannes.json, which the server reads again at its next
  // call: APanne "refus" (AException: the class, empty for the server's default), "delai"
  // (ADelaiMs), "coupure" or "depart"; AMethode "*" for every method of the service. Faults
  // apply to the local socket only with ASocketLocale.
  void DefinirPanne(const std::string& AService, const std::string& AMethode, const std::string& APanne, int ADelaiMs = 0,
                    const std::string& AException = {}, bool ASocketLocale = false)
  {
    nlohmann::json LPanne = {{"service", AService}, {"methode", AMethode}, {"panne", APanne}};
    if (APanne == "delai")
      LPanne["delai"] = ADelaiMs;
    if (!AException.empty())
      LPanne["exception"] = AException;
    if (ASocketLocale)
      LPanne["socketLocale"] = true;
    FPannes.push_back(std::move(LPanne));
    EcrirePannes();
  }
  void RetirerPannes()
  {
    FPannes = nlohmann::json::array();
    EcrirePannes();
  }
  // A namespace of its own, where a tmpfs can be mounted, for this user (or root).
  static bool MontagesPossibles()
  {
    static const bool LPossible =
      std::system("unshare -rm sh -c 'd=$(mktemp -d) && mount -t tmpfs -o size=16k tmpfs \"$d\" && umount \"$d\"; rmdir \"$d\"' "
                  ">/dev/null 2>&1") == 0;
    return LPossible;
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
  // The program's environment: this process's without its keys, with the test key of the
  // channels' shared cipher (CleCommunicationEssai()).
  static std::vector<std::string> Environnement()
  {
    std::vector<std::string> LEnvironnement;
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).rfind("SERVEURDEMO_CLE_", 0) != 0)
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
    if (FMontage != TMontageEssai::Aucun) {
      // The program runs in a mount namespace of its own, where the sub-folder is mounted over:
      // what it writes there fails as it would on such a disk, for it alone.
      const std::string LCible = FDossier + "/" + FSousDossier;
      std::filesystem::create_directories(LCible);
      const std::string LMontage = FMontage == TMontageEssai::LectureSeule
        ? "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\""
        : "mount -t tmpfs -o size=64k tmpfs \"$1\" && { dd if=/dev/zero of=\"$1/remplissage\" bs=4096 >/dev/null 2>&1; true; }";
      std::vector<std::string> LEnveloppe = {
        "/usr/bin/unshare", "-rm", "/bin/sh", "-c", LMontage + " && shift && exec \"$@\"", "sh", LCible};
      LLigne.insert(LLigne.begin(), LEnveloppe.begin(), LEnveloppe.end());
    }
    // The environment is made before the fork: nothing but exec runs in the child.
    std::vector<std::string> LEnvironnement = Environnement();
    if (FCleEchangeEssai)
      LEnvironnement.push_back("SERVEURDEMO_CLE_ECHANGE_AUTOMATIQUE=" + EnHexadecimal(CleEchangeAutomatiqueEssai(), true));
    std::vector<char*> LArgv = PourExec(LLigne), LEnvp = PourExec(LEnvironnement);
    int LTube[2];
    if (pipe2(LTube, O_CLOEXEC) != 0)
      LeverErreurSysteme("pipe2", errno);
    FPid = fork();
    if (FPid == 0) {
      dup2(LTube[1], STDOUT_FILENO);
      execve(LArgv[0], LArgv.data(), LEnvp.data());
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

  void EcrirePannes()
  {
    std::string LTexte = nlohmann::json{{"pannes", FPannes}}.dump(2);
    EcrireFichierAtomique(FDossier + "/Pannes.json", LTexte, 0600);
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
  int FStatut = 0;
  int FSortie = -1;
  TMontageEssai FMontage;
  std::string FSousDossier;
  bool FCleEchangeEssai;
  nlohmann::json FPannes = nlohmann::json::array();
  // Declared last so that the folder is removed after the process stopped.
  struct TNettoyage
  {
    std::string* Dossier;
    ~TNettoyage() { std::filesystem::remove_all(*Dossier); }
  } FNettoyage{&FDossier};
};
