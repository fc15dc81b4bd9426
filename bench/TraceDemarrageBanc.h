// The start-up trace (VN_TRACE_DEMARRAGE) as the whole-process start benchmarks read it: the
// trace lines a program wrote on its error output, kept with the time of each start, and the
// median start's trace printed after the table.
#pragma once

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

struct TDemarrageTrace
{
  double Secondes;
  std::string Trace;
};

// The lines of the start-up trace in what a program wrote on its error output.
inline std::string LignesTrace(const std::string& AFichier)
{
  std::ifstream LLecture(AFichier);
  std::string LTrace;
  for (std::string LLigne; std::getline(LLecture, LLigne);)
    if (LLigne.rfind("VN_TRACE_DEMARRAGE ", 0) == 0)
      LTrace += LLigne + "\n";
  return LTrace;
}

// The trace of the median start, after the table; AJusquA names what the bench timed to.
inline void EcrireTraceMediane(const char* ANom, const char* AJusquA, std::vector<TDemarrageTrace> ADemarrages)
{
  if (ADemarrages.empty())
    return;
  std::sort(ADemarrages.begin(), ADemarrages.end(), [](const auto& a, const auto& b) { return a.Secondes < b.Secondes; });
  const TDemarrageTrace& LMediane = ADemarrages[ADemarrages.size() / 2];
  std::printf("\n%s, démarrage médian (%.1f ms jusqu'à %s, vus du banc) :\n%s", ANom, LMediane.Secondes * 1000, AJusquA,
              LMediane.Trace.c_str());
}
