#pragma once
// The environment of this test program started again to run one test that it names
// (--gtest_filter=Suite.Test), as a peer or a copy of itself.

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

// This process's environment with AEnPlus ("NOM=valeur", in place of any NOM it held), without
// the part of a run in parts: CTest runs the long programs in parts (GTEST_TOTAL_SHARDS,
// GTEST_SHARD_INDEX), and a copy that inherited them would deal its one test to the first part
// only, and run nothing in the others.
inline std::vector<std::string> EnvironnementRelance(const std::vector<std::string>& AEnPlus = {})
{
  std::vector<std::string> LOtes = {"GTEST_TOTAL_SHARDS=", "GTEST_SHARD_INDEX="};
  for (const std::string& LVariable : AEnPlus)
    LOtes.push_back(LVariable.substr(0, LVariable.find('=') + 1));
  std::vector<std::string> LEnvironnement;
  for (char** LVariable = environ; *LVariable; ++LVariable) {
    bool LOtee = false;
    for (const std::string& LNom : LOtes)
      LOtee = LOtee || std::strncmp(*LVariable, LNom.c_str(), LNom.size()) == 0;
    if (!LOtee)
      LEnvironnement.emplace_back(*LVariable);
  }
  LEnvironnement.insert(LEnvironnement.end(), AEnPlus.begin(), AEnPlus.end());
  return LEnvironnement;
}

// The form exec and posix_spawn take (valid as long as AChaines lives and is not changed).
inline std::vector<char*> PourExecEssai(std::vector<std::string>& AChaines)
{
  std::vector<char*> LPointeurs;
  for (std::string& LChaine : AChaines)
    LPointeurs.push_back(LChaine.data());
  LPointeurs.push_back(nullptr);
  return LPointeurs;
}
