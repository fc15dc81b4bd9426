// The start of a program without windows: the demonstration server from its exec to the first
// TCP connection it takes, with a new data folder and free ports each time, against the least
// program that takes connections (bench/Programmes/EcouteMinimale.cpp) started the same way.
// The counter "bibliotheques" is the number of shared libraries the process has mapped once it
// takes connections. Each start of the server is followed by one of the least listener, so that
// the counter "rapport" (server / listener, median of the pairs) holds them under the same load;
// the server runs with VN_TRACE_DEMARRAGE=1, and the trace of its median start is printed at the
// end.
//
// What it gave when the server came to listen before its services are registered (release build,
// this shared machine; each set 5 runs of 30 pairs, the previous program and this one run in turn,
// copied in place; median of the 5 medians, min-max; server / EcouteMinimale in the same pairs /
// rapport):
//
//   | set (load)              | before                                     | after                                  |
//   | 1 (18)                  | 23.0 (21.8-24.0) / 1.70 / 13.1 (12.7-13.6) | 9.6 (6.9-10.6) / 1.62 / 5.3 (5.2-5.7) |
//   | 2 (20, builds running)  | 24.5 (22.3-25.4) / 4.78 / 5.7 (5.2-7.0)    | 11.8 (9.9-12.0) / 4.79 / 2.7 (2.4-3.2) |
//   | 3 (14)                  | 17.7 (16.1-23.8) / 1.51 / 11.6 (11.2-13.4) | 6.9 (6.1-8.6) / 1.50 / 4.7 (4.3-4.9)  |
//
// The trace of a start now: the loader and the static initialisers 2.5-4 ms, the 60 module starts
// 1.5-2.5 ms (none above 0.2), the state 0.1-0.4 ms, the TCP listening 0.3-0.8 ms after it; the
// registration of the services (2-3 ms, the first use of their call tables), the first writings
// of a new folder and the local socket come after the connection is taken. What is left between
// this and three times the bare listener is the program's start before main and its modules.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/TraceDemarrageBanc.h"
#include "tests/LancementServeurDemo.h"

namespace
{
namespace fs = std::filesystem;

fs::path DossierBenchmarks() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// The shared libraries that a process has mapped.
size_t NombreBibliotheques(pid_t APid)
{
  std::ifstream LCarte("/proc/" + std::to_string(APid) + "/maps");
  std::set<std::string> LFichiers;
  std::string LLigne;
  while (std::getline(LCarte, LLigne)) {
    size_t LChemin = LLigne.find('/');
    if (LChemin == std::string::npos)
      continue;
    std::string LFichier = LLigne.substr(LChemin);
    std::string LNom = fs::path(LFichier).filename().string();
    if (LNom.ends_with(".so") || LNom.find(".so.") != std::string::npos)
      LFichiers.insert(LFichier);
  }
  return LFichiers.size();
}

bool Connecte(uint16_t APort)
{
  int LSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  LAdresse.sin_port = htons(APort);
  bool LConnecte = connect(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof LAdresse) == 0;
  close(LSocket);
  return LConnecte;
}

// The server's starts of the run, with their trace: the median's is printed at the end.
std::vector<TDemarrageTrace> GDemarragesServeur;

// One start: a new folder and new ports, the program started with the end-to-end tests' command
// line (tests/LancementServeurDemo.h), the time from the spawn to the first connection taken
// (nothing when it takes none, AErreur then says why); the stop and the removal of the folder
// are not timed. With ATrace, the program traces its start there; ABibliotheques gets the number
// of libraries it maps.
std::optional<double> PremiereConnexion(const fs::path& AProgramme, std::string* ATrace, size_t& ABibliotheques, const char*& AErreur)
{
  static int GCompteur = 0;
  std::string LModele = (fs::temp_directory_path() / "bench-demarrage-XXXXXX").string();
  std::string LDossier = mkdtemp(LModele.data());
  uint16_t LPortTCP = TServeurDemoLance::PortLibre(SOCK_STREAM);
  const std::string LSuffixe = std::to_string(getpid()) + "-" + std::to_string(++GCompteur);
  std::vector<std::string> LLigne = {AProgramme.string(),
                                     "--dossier",
                                     LDossier,
                                     "--port-tcp",
                                     std::to_string(LPortTCP),
                                     "--port-udp",
                                     std::to_string(TServeurDemoLance::PortLibre(SOCK_DGRAM)),
                                     "--tube",
                                     "Essais/BancDemarrage-" + LSuffixe,
                                     "--signalement",
                                     "\\\\.\\pipe\\Essais\\BancDeclaration-" + LSuffixe};
  std::vector<std::string> LEnvironnement;
  for (std::string& e : TServeurDemoLance::Environnement())
    if (e.rfind("VN_TRACE_DEMARRAGE=", 0) != 0)
      LEnvironnement.push_back(std::move(e));
  if (ATrace)
    LEnvironnement.push_back("VN_TRACE_DEMARRAGE=1");
  // Beside the data folder, which the server finds empty.
  const std::string LErreurs = ATrace ? LDossier + ".erreurs" : "/dev/null";
  std::vector<char*> LArgv = TServeurDemoLance::PourExec(LLigne), LEnvp = TServeurDemoLance::PourExec(LEnvironnement);
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  posix_spawn_file_actions_addopen(&LActions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&LActions, STDERR_FILENO, LErreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  auto LDebut = std::chrono::steady_clock::now();
  pid_t LPid = -1;
  int LErreur = posix_spawn(&LPid, LArgv[0], &LActions, nullptr, LArgv.data(), LEnvp.data());
  posix_spawn_file_actions_destroy(&LActions);
  if (LErreur != 0) {
    fs::remove_all(LDossier);
    if (ATrace)
      fs::remove(LErreurs);
    AErreur = "le programme ne démarre pas";
    return std::nullopt;
  }
  bool LPret = false;
  while (!(LPret = Connecte(LPortTCP)) && std::chrono::steady_clock::now() - LDebut < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  auto LFin = std::chrono::steady_clock::now();

  ABibliotheques = NombreBibliotheques(LPid);
  kill(LPid, SIGTERM);
  int LStatut = 0;
  waitpid(LPid, &LStatut, 0);
  if (ATrace) {
    *ATrace = LignesTrace(LErreurs);
    fs::remove(LErreurs);
  }
  fs::remove_all(LDossier);
  if (!LPret) {
    AErreur = "le programme ne prend aucune connexion";
    return std::nullopt;
  }
  return std::chrono::duration<double>(LFin - LDebut).count();
}

// The range of the starts, beside their median.
double Minimum(const std::vector<double>& AValeurs) { return *std::min_element(AValeurs.begin(), AValeurs.end()); }
double Maximum(const std::vector<double>& AValeurs) { return *std::max_element(AValeurs.begin(), AValeurs.end()); }

void BM_Demarrage_ServeurDemo(benchmark::State& AEtat)
{
  size_t LBibliotheques = 0, LBibliothequesReference = 0;
  for (auto _ : AEtat) {
    const char* LErreur = "";
    std::string LTrace;
    const std::optional<double> LTemps =
      PremiereConnexion(DossierBenchmarks().parent_path() / "Simulateurs" / "ServeurDemo", &LTrace, LBibliotheques, LErreur);
    const std::optional<double> LReference =
      LTemps ? PremiereConnexion(DossierBenchmarks() / "EcouteMinimale", nullptr, LBibliothequesReference, LErreur) : std::nullopt;
    if (!LTemps || !LReference) {
      AEtat.SkipWithError(LErreur);
      break;
    }
    AEtat.SetIterationTime(*LTemps);
    AEtat.counters["EcouteMinimale_ms"] = *LReference * 1000;
    AEtat.counters["rapport"] = *LTemps / *LReference;
    GDemarragesServeur.push_back({*LTemps, std::move(LTrace)});
  }
  AEtat.counters["bibliotheques"] = static_cast<double>(LBibliotheques);
}
// One start a repetition: the median of the starts, which the disk's moments (the server's first
// start writes its document, with its fsync) do not sway as they sway a mean.
BENCHMARK(BM_Demarrage_ServeurDemo)
  ->UseManualTime()
  ->Iterations(1)
  ->Repetitions(30)
  ->ReportAggregatesOnly()
  ->ComputeStatistics("min", Minimum)
  ->ComputeStatistics("max", Maximum)
  ->Unit(benchmark::kMillisecond);

void BM_Demarrage_EcouteMinimale(benchmark::State& AEtat)
{
  size_t LBibliotheques = 0;
  for (auto _ : AEtat) {
    const char* LErreur = "";
    const std::optional<double> LTemps = PremiereConnexion(DossierBenchmarks() / "EcouteMinimale", nullptr, LBibliotheques, LErreur);
    if (!LTemps) {
      AEtat.SkipWithError(LErreur);
      break;
    }
    AEtat.SetIterationTime(*LTemps);
  }
  AEtat.counters["bibliotheques"] = static_cast<double>(LBibliotheques);
}
BENCHMARK(BM_Demarrage_EcouteMinimale)
  ->UseManualTime()
  ->Iterations(1)
  ->Repetitions(30)
  ->ReportAggregatesOnly()
  ->ComputeStatistics("min", Minimum)
  ->ComputeStatistics("max", Maximum)
  ->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  EcrireTraceMediane("ServeurDemo", "la première connexion", GDemarragesServeur);
  return 0;
}
