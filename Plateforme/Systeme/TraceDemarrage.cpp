#include "Plateforme/Systeme/TraceDemarrage.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>

namespace
{
bool GActive = false;
// The exec's moment on the monotonic clock, in nanoseconds.
int64_t GOrigineNs = 0;

int64_t Nanosecondes(clockid_t AHorloge)
{
  timespec t{};
  clock_gettime(AHorloge, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Before every other static initialiser of the program, so that the origin misses none of them.
__attribute__((constructor(101))) void LireTraceDemarrage()
{
  const char* LValeur = std::getenv("VN_TRACE_DEMARRAGE");
  GActive = LValeur && *LValeur && std::strcmp(LValeur, "0") != 0;
  if (GActive)
    GOrigineNs = Nanosecondes(CLOCK_MONOTONIC) - Nanosecondes(CLOCK_PROCESS_CPUTIME_ID);
}
}  // namespace

bool TraceDemarrageActive() { return GActive; }

void TracerDemarrage(const char* AEtape, const char* ANom)
{
  if (!GActive)
    return;
  const double LMs = static_cast<double>(Nanosecondes(CLOCK_MONOTONIC) - GOrigineNs) / 1e6;
  char LLigne[256];
  const int n = std::snprintf(LLigne, sizeof LLigne, "VN_TRACE_DEMARRAGE %.3f ms %s%s%s\n", LMs, AEtape, ANom ? " " : "", ANom ? ANom : "");
  // One write a line, so that the lines of two threads do not mix.
  if (n > 0)
    (void)!write(STDERR_FILENO, LLigne, static_cast<size_t>(std::min<int>(n, sizeof LLigne - 1)));
}
