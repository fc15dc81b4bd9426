/*
 * Reads the registered clock, or the system's when there is none, and sleeps by it. Waits compare
 * a deadline with TickHorlogeMs and sleep one TrancheAttenteMs slice between looks.
 */
#include "Plateforme/Systeme/Horloge.h"

#include <time.h>

#include <algorithm>
#include <thread>

#include "Plateforme/Systeme/ServiceInscrit.h"

namespace
{
// Short enough for a test that moves its clock from another thread, long enough not to spin.
constexpr int64_t TrancheHorlogeInscriteMs = 5;
}  // namespace

int64_t TickHorlogeMs()
{
  if (IPtr<IHorloge> LHorloge = TServiceInscrit<IHorloge>::Courant())
    return LHorloge->TickMs();
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

bool HorlogeInscrite() { return TServiceInscrit<IHorloge>::Courant() != nullptr; }

int64_t TrancheAttenteMs(int64_t ADelaiMs)
{
  if (!HorlogeInscrite())
    return ADelaiMs;
  // -3 becomes 0, 500 becomes 5.
  return std::clamp<int64_t>(ADelaiMs, 0, TrancheHorlogeInscriteMs);
}

void DormirSelonHorloge(int64_t ADelaiMs)
{
  const int64_t LEcheance = TickHorlogeMs() + ADelaiMs;
  // The remainder is recomputed from the deadline, so oversleeping one slice shortens the next; a
  // zero or negative delay returns without sleeping.
  for (int64_t LReste = ADelaiMs; LReste > 0; LReste = LEcheance - TickHorlogeMs())
    std::this_thread::sleep_for(std::chrono::milliseconds(TrancheAttenteMs(LReste)));
}
