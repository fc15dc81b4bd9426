// The start of the console: from the exec of adminserveur to the first frame it presents (its
// main window drawn), against the least program that opens an SDL window and draws once
// (bench/Programmes/FenetreMinimale.cpp), timed the same way. The console is started as
// scripts/demarrer-demo.sh starts it, on the demonstration server, with new folders of its own
// each time. The first frame is told by a library preloaded into both programs
// (bench/Programmes/PremierePresentation.cpp), which writes a byte on a pipe of the benchmark.
// Needs a display (Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/bench_DemarrageConsole).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// Each iteration: new folders, the program spawned with the preloaded library, the time from the
// spawn to its first presented frame; the stop and the removal of the folders are not timed.
void MesurerPremiereFenetre(benchmark::State& AEtat, const std::vector<std::string>& ALigne)
{
  if (!std::getenv("DISPLAY")) {
    AEtat.SkipWithError("pas d'affichage");
    return;
  }
  const std::string LBibliotheque = (DossierBenchmarks() / "libPremierePresentation.so").string();
  for (auto _ : AEtat) {
    std::string LModele = (fs::temp_directory_path() / "bench-console-XXXXXX").string();
    const std::string LDossier = mkdtemp(LModele.data());
    int LTube[2];
    if (pipe(LTube) != 0) {
      AEtat.SkipWithError("pipe");
      break;
    }
    fcntl(LTube[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> LEnvironnement = TServeurDemoLance::Environnement();
    for (const auto& [LVariable, LSous] : {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_DATA_HOME", "donnees"},
                                           std::pair{"XDG_RUNTIME_DIR", "execution"}, std::pair{"VN_DOSSIER_MACHINE", "machine"}}) {
      fs::create_directories(LDossier + "/" + LSous);
      fs::permissions(LDossier + "/" + LSous, fs::perms::owner_all);
      LEnvironnement.push_back(std::string(LVariable) + "=" + LDossier + "/" + LSous);
    }
    LEnvironnement.push_back("LD_PRELOAD=" + LBibliotheque);
    LEnvironnement.push_back("VN_BANC_DESCRIPTEUR_PRESENTATION=" + std::to_string(LTube[1]));
    std::vector<std::string> LLigne = ALigne;
    std::vector<char*> LArgv = TServeurDemoLance::PourExec(LLigne), LEnvp = TServeurDemoLance::PourExec(LEnvironnement);
    posix_spawn_file_actions_t LActions;
    posix_spawn_file_actions_init(&LActions);
    posix_spawn_file_actions_addopen(&LActions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&LActions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto LDebut = std::chrono::steady_clock::now();
    pid_t LPid = -1;
    const int LErreur = posix_spawn(&LPid, LArgv[0], &LActions, nullptr, LArgv.data(), LEnvp.data());
    posix_spawn_file_actions_destroy(&LActions);
    close(LTube[1]);
    if (LErreur != 0) {
      close(LTube[0]);
      fs::remove_all(LDossier);
      AEtat.SkipWithError("le programme ne démarre pas");
      break;
    }
    pollfd LAttente{LTube[0], POLLIN, 0};
    char c = 0;
    const bool LPresente = poll(&LAttente, 1, 20000) > 0 && read(LTube[0], &c, 1) == 1;
    const auto LFin = std::chrono::steady_clock::now();
    AEtat.SetIterationTime(std::chrono::duration<double>(LFin - LDebut).count());
    close(LTube[0]);
    kill(LPid, SIGTERM);
    Attendre(LPid, 5000);
    fs::remove_all(LDossier);
    if (!LPresente) {
      AEtat.SkipWithError("le programme ne présente aucune image");
      break;
    }
  }
}

void BM_PremiereFenetre_Console(benchmark::State& AEtat)
{
  // One server for the whole run, as the script starts it.
  static std::unique_ptr<TServeurDemoLance> GServeur = std::make_unique<TServeurDemoLance>();
  MesurerPremiereFenetre(AEtat,
                         {(DossierBenchmarks().parent_path() / "AdminServeur" / "adminserveur").string(), "-AdminDistance",
                          "-AdresseServeur", "127.0.0.1", "-PortServeur", std::to_string(GServeur->PortTCP())});
}
// One start a repetition: the median of the starts.
BENCHMARK(BM_PremiereFenetre_Console)
  ->UseManualTime()
  ->Iterations(1)
  ->Repetitions(20)
  ->ReportAggregatesOnly()
  ->Unit(benchmark::kMillisecond);

void BM_PremiereFenetre_FenetreMinimale(benchmark::State& AEtat)
{
  MesurerPremiereFenetre(AEtat, {(DossierBenchmarks() / "FenetreMinimale").string()});
}
BENCHMARK(BM_PremiereFenetre_FenetreMinimale)
  ->UseManualTime()
  ->Iterations(1)
  ->Repetitions(20)
  ->ReportAggregatesOnly()
  ->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
