// The start-up trace reads its variable once, before main: each case runs in a new process of
// the test program (the death tests' "threadsafe" style execs it again), started with the value
// of the case. There the module runner and a step write on an error output taken into a file.

// GCC 12 at -O1 with the sanitizers sees a maybe-uninitialised std::function inside the regex
// automaton of libstdc++ (a false positive of the compiler, in code of the library only).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Modules.h"
#include "Plateforme/Systeme/TraceDemarrage.h"

namespace
{
const TModule ModulesEssaiTrace[] = {{"EssaiTraceA", [] {}, nullptr}, {"EssaiTraceB", nullptr, nullptr}};

// What the steps write on the error output, in this process.
std::string TraceDesEtapes()
{
  char LNom[] = "/tmp/trace-demarrage-XXXXXX";
  const int LFichier = mkstemp(LNom);
  const int LErreurs = dup(STDERR_FILENO);
  dup2(LFichier, STDERR_FILENO);
  InitialiserModules({ModulesEssaiTrace});
  TracerDemarrage("serveur prêt");
  dup2(LErreurs, STDERR_FILENO);
  close(LErreurs);
  close(LFichier);
  std::ifstream LLecture(LNom);
  std::stringstream LTexte;
  LTexte << LLecture.rdbuf();
  unlink(LNom);
  return LTexte.str();
}

// The lines' steps, checked against the format, and their times never going back.
std::vector<std::string> EtapesLues(const std::string& ATrace)
{
  static const std::regex LFormat("VN_TRACE_DEMARRAGE ([0-9]+\\.[0-9]{3}) ms (.+)");
  std::vector<std::string> LEtapes;
  std::istringstream LLignes(ATrace);
  double LPrecedent = 0;
  for (std::string LLigne; std::getline(LLignes, LLigne);) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(LLigne, m, LFormat)) << LLigne;
    if (m.empty())
      continue;
    EXPECT_GE(std::stod(m[1]), LPrecedent) << LLigne;
    LPrecedent = std::stod(m[1]);
    LEtapes.push_back(m[2]);
  }
  return LEtapes;
}
}  // namespace

TEST(TraceDemarrage, EcritUneLigneParEtapeSeulementQuandLaVariableLeDemande)
{
  const std::vector<std::string> LToutes = {"début module EssaiTraceA", "fin module EssaiTraceA", "début module EssaiTraceB",
                                            "fin module EssaiTraceB", "serveur prêt"};
  const struct
  {
    std::optional<std::string> Valeur;
    std::vector<std::string> Etapes;
  } LCas[] = {{"1", LToutes}, {"oui", LToutes}, {std::nullopt, {}}, {"", {}}, {"0", {}}};
  const char* LAvant = std::getenv("VN_TRACE_DEMARRAGE");
  const std::optional<std::string> LValeurAvant = LAvant ? std::optional<std::string>(LAvant) : std::nullopt;
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Valeur.value_or("(absente)"));
    if (c.Valeur)
      setenv("VN_TRACE_DEMARRAGE", c.Valeur->c_str(), 1);
    else
      unsetenv("VN_TRACE_DEMARRAGE");
    EXPECT_EXIT(
      {
        const std::string LTrace = TraceDesEtapes();
        EXPECT_EQ(TraceDemarrageActive(), !c.Etapes.empty());
        EXPECT_EQ(EtapesLues(LTrace), c.Etapes) << LTrace;
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
  }
  if (LValeurAvant)
    setenv("VN_TRACE_DEMARRAGE", LValeurAvant->c_str(), 1);
  else
    unsetenv("VN_TRACE_DEMARRAGE");
}
