// Starting a program and waiting for its end: the process holder (posix_spawn in its own
// session, pidfd wait) against posix_spawnp and waitpid.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include "Plateforme/Processus/Processus.h"

extern char** environ;

static void LancerEtAttendre_TProcessus(benchmark::State& AEtat)
{
  for (auto _ : AEtat) {
    int LErreur = 0;
    std::shared_ptr<TProcessus> LProcessus = TProcessus::Lancer("true", {}, "", LErreur);
    (void)LProcessus->Attendre(-1);
    benchmark::DoNotOptimize(LProcessus->CodeSortie());
  }
}
BENCHMARK(LancerEtAttendre_TProcessus)->Unit(benchmark::kMicrosecond);

static void LancerEtAttendre_PosixSpawn(benchmark::State& AEtat)
{
  char LNom[] = "true";
  char* LArguments[] = {LNom, nullptr};
  for (auto _ : AEtat) {
    pid_t LPid = 0;
    posix_spawnp(&LPid, "true", nullptr, nullptr, LArguments, environ);
    int LStatut = 0;
    waitpid(LPid, &LStatut, 0);
    benchmark::DoNotOptimize(LStatut);
  }
}
BENCHMARK(LancerEtAttendre_PosixSpawn)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
