// The start of the console: from the exec of adminserveur to the first frame it presents (its
// main window drawn), against the least program that opens an SDL window and draws once
// (bench/Programmes/FenetreMinimale.cpp), timed the same way. The console is started as
// scripts/demarrer-demo.sh starts it, on the demonstration server, with new folders of its own
// each time. The first frame is told by a library preloaded into both programs
// (bench/Programmes/PremierePresentation.cpp), which writes a byte on a pipe of the benchmark.
// Each start of the console is followed by one of the bare window, so that the counter
// "rapport" (console / bare window, median of the pairs) holds them under the same load; the
// console runs with VN_TRACE_DEMARRAGE=1, and the trace of its median start is printed at the end.
// Needs a display (Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/bench_DemarrageConsole).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/TraceDemarrageBanc.h"
#include "tests/LancementServeurDemo.h"

namespace
{
namespace fs = std::filesystem;

fs::path DossierBenchmarks() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Waits for the process to end, at most ADelaiMs, then ends it by SIGKILL.
void Attendre(pid_t APid, int ADelaiMs)
{
  int LStatut = 0;
  for (int i = 0; i < ADelaiMs / 10; ++i) {
    if (waitpid(APid, &LStatut, WNOHANG) == APid)
      return;
    usleep(10000);
  }
  kill(APid, SIGKILL);
  waitpid(APid, &LStatut, 0);
}

// The console's starts of the run, with their trace: the median's is printed at the end.
std::vector<TDemarrageTrace> GDemarragesConsole;

// One start: new folders, the program spawned with the preloaded library, the time from the
// spawn to its first presented frame (nothing when it presents none, AErreur then says why); the
// stop and the removal of the folders are not timed. With ATrace, the program traces its start
// there.
std::optional<double> PremiereFenetre(const std::vector<std::string>& ALigne, std::string* ATrace, const char*& AErreur)
{
  const std::string LBibliotheque = (DossierBenchmarks() / "libPremierePresentation.so").string();
  std::string LModele = (fs::temp_directory_path() / "bench-console-XXXXXX").string();
  const std::string LDossier = mkdtemp(LModele.data());
  int LTube[2];
  if (pipe(LTube) != 0) {
    AErreur = "pipe";
    return std::nullopt;
  }
  fcntl(LTube[0], F_SETFD, FD_CLOEXEC);
  std::vector<std::string> LEnvironnement;
  for (std::string& e : TServeurDemoLance::Environnement())
    if (e.rfind("VN_TRACE_DEMARRAGE=", 0) != 0)
      LEnvironnement.push_back(std::move(e));
  for (const auto& [LVariable, LSous] : {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_DATA_HOME", "donnees"},
                                         std::pair{"XDG_RUNTIME_DIR", "execution"}, std::pair{"VN_DOSSIER_MACHINE", "machine"}}) {
    fs::create_directories(LDossier + "/" + LSous);
    fs::permissions(LDossier + "/" + LSous, fs::perms::owner_all);
    LEnvironnement.push_back(std::string(LVariable) + "=" + LDossier + "/" + LSous);
  }
  LEnvironnement.push_back("LD_PRELOAD=" + LBibliotheque);
  LEnvironnement.push_back("VN_BANC_DESCRIPTEUR_PRESENTATION=" + std::to_string(LTube[1]));
  if (ATrace)
    LEnvironnement.push_back("VN_TRACE_DEMARRAGE=1");
  const std::string LErreurs = ATrace ? LDossier + "/erreurs.txt" : "/dev/null";
  std::vector<std::string> LLigne = ALigne;
  std::vector<char*> LArgv = TServeurDemoLance::PourExec(LLigne), LEnvp = TServeurDemoLance::PourExec(LEnvironnement);
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  posix_spawn_file_actions_addopen(&LActions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&LActions, STDERR_FILENO, LErreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  const auto LDebut = std::chrono::steady_clock::now();
  pid_t LPid = -1;
  const int LErreur = posix_spawn(&LPid, LArgv[0], &LActions, nullptr, LArgv.data(), LEnvp.data());
  posix_spawn_file_actions_destroy(&LActions);
  close(LTube[1]);
  if (LErreur != 0) {
    close(LTube[0]);
    fs::remove_all(LDossier);
    AErreur = "le programme ne démarre pas";
    return std::nullopt;
  }
  pollfd LAttente{LTube[0], POLLIN, 0};
  char c = 0;
  const bool LPresente = poll(&LAttente, 1, 20000) > 0 && read(LTube[0], &c, 1) == 1;
  const auto LFin = std::chrono::steady_clock::now();
  close(LTube[0]);
  kill(LPid, SIGTERM);
  Attendre(LPid, 5000);
  if (ATrace)
    *ATrace = LignesTrace(LErreurs);
  fs::remove_all(LDossier);
  if (!LPresente) {
    AErreur = "le programme ne présente aucune image";
    return std::nullopt;
  }
  return std::chrono::duration<double>(LFin - LDebut).count();
}

// The range of the starts, beside their median.
double Minimum(const std::vector<double>& AValeurs) { return *std::min_element(AValeurs.begin(), AValeurs.end()); }
double Maximum(const std::vector<double>& AValeurs) { return *std::max_element(AValeurs.begin(), AValeurs.end()); }

void BM_PremiereFenetre_Console(benchmark::State& AEtat)
{
  if (!std::getenv("DISPLAY")) {
    AEtat.SkipWithError("pas d'affichage");
    return;
  }
  // One server for the whole run, as the script starts it.
  static std::unique_ptr<TServeurDemoLance> GServeur = std::make_unique<TServeurDemoLance>();
  const std::vector<std::string> LConsole = {(DossierBenchmarks().parent_path() / "AdminServeur" / "adminserveur").string(),
                                             "-AdminDistance",
                                             "-AdresseServeur",
                                             "127.0.0.1",
                                             "-PortServeur",
                                             std::to_string(GServeur->PortTCP())};
  const std::vector<std::string> LMinimale = {(DossierBenchmarks() / "FenetreMinimale").string()};
  for (auto _ : AEtat) {
    const char* LErreur = "";
    std::string LTrace;
    const std::optional<double> LTemps = PremiereFenetre(LConsole, &LTrace, LErreur);
    const std::optional<double> LReference = LTemps ? PremiereFenetre(LMinimale, nullptr, LErreur) : std::nullopt;
    if (!LTemps || !LReference) {
      AEtat.SkipWithError(LErreur);
      break;
    }
    AEtat.SetIterationTime(*LTemps);
    AEtat.counters["FenetreMinimale_ms"] = *LReference * 1000;
    AEtat.counters["rapport"] = *LTemps / *LReference;
    GDemarragesConsole.push_back({*LTemps, std::move(LTrace)});
  }
}
// One start a repetition: the median of the starts.
BENCHMARK(BM_PremiereFenetre_Console)
  ->UseManualTime()
  ->Iterations(1)
  ->Repetitions(20)
  ->ReportAggregatesOnly()
  ->ComputeStatistics("min", Minimum)
  ->ComputeStatistics("max", Maximum)
  ->Unit(benchmark::kMillisecond);

void BM_PremiereFenetre_FenetreMinimale(benchmark::State& AEtat)
{
  if (!std::getenv("DISPLAY")) {
    AEtat.SkipWithError("pas d'affichage");
    return;
  }
  for (auto _ : AEtat) {
    const char* LErreur = "";
    const std::optional<double> LTemps = PremiereFenetre({(DossierBenchmarks() / "FenetreMinimale").string()}, nullptr, LErreur);
    if (!LTemps) {
      AEtat.SkipWithError(LErreur);
      break;
    }
    AEtat.SetIterationTime(*LTemps);
  }
}
BENCHMARK(BM_PremiereFenetre_FenetreMinimale)
  ->UseManualTime()
  ->Iterations(1)
  ->Repetitions(20)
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
  EcrireTraceMediane("Console", "la première image", GDemarragesConsole);
  return 0;
}
