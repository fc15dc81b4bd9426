#pragma once
// The main of the benchmark programs that need the modules: started for the whole run in main's
// scope, so that they stop before the program's static objects (class descriptors among them)
// are destroyed.

#include <benchmark/benchmark.h>

#include "CommunProduits/ModulesCommunProduits.h"

// The same for a program that its benchmarks start again as their peers: ARolePair(code), called
// once the modules are started, returns true when this process is such a peer, which then ends
// with the code without running any benchmark.
#define VN_BANC_MAIN_AVEC_PAIR(ARolePair)                           \
  int main(int argc, char** argv)                                   \
  {                                                                 \
    TModulesDemarres LModules(ModulesPlateformeEtCommunProduits()); \
    if (int LCodePair = 0; ARolePair(LCodePair))                    \
      return LCodePair;                                             \
    benchmark::Initialize(&argc, argv);                             \
    if (benchmark::ReportUnrecognizedArguments(argc, argv))         \
      return 1;                                                     \
    benchmark::RunSpecifiedBenchmarks();                            \
    benchmark::Shutdown();                                          \
    return 0;                                                       \
  }

#define VN_BANC_MAIN() VN_BANC_MAIN_AVEC_PAIR([](int&) { return false; })
