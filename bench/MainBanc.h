#pragma once
// The main of the benchmark programs that need the modules: started for the whole run in main's
// scope, so that they stop before the program's static objects (class descriptors among them)
// are destroyed.

#include <benchmark/benchmark.h>

#include "CommunProduits/ModulesCommunProduits.h"

#define VN_BANC_MAIN()                                              \
  int main(int argc, char** argv)                                   \
  {                                                                 \
    TModulesDemarres LModules(ModulesPlateformeEtCommunProduits()); \
    benchmark::Initialize(&argc, argv);                             \
    if (benchmark::ReportUnrecognizedArguments(argc, argv))         \
      return 1;                                                     \
    benchmark::RunSpecifiedBenchmarks();                            \
    benchmark::Shutdown();                                          \
    return 0;                                                       \
  }
