#pragma once
// The program's one monotonic clock, in milliseconds: window timers and message times, the waits
// and timers of the application services and the file-change watch all read it. It is
// CLOCK_MONOTONIC until another clock is registered (TInscriptionService<IHorloge>): a test
// registers one that it moves on by hand, so that a delay of seconds or hours falls due at once
// and "nothing happened yet" is a fact of that clock rather than of the machine's load.
//
//   const int64_t LEcheance = TickHorlogeMs() + 500;
//   std::unique_lock LVerrou(FVerrou);
//   bool LVenu = AttendreSelonHorloge(FSignal, LVerrou, 500, [this] { return FSignale; });
//
// Nobody is told when a registered clock jumps, so while one is registered a wait sleeps in
// short slices of real time and looks at it again after each.

#include <chrono>
#include <cstdint>

#include "Plateforme/Systeme/Interface.h"

struct IHorloge : IInterface
{
  VN_IID(IHorloge, "{B6231A88-B9AC-456B-8665-0EA7E6F09024}");
  // Milliseconds since an arbitrary origin; never goes back.
  virtual int64_t TickMs() = 0;
};

// The registered clock's time, CLOCK_MONOTONIC's when none is.
int64_t TickHorlogeMs();

// True while a clock other than the system's is registered.
bool HorlogeInscrite();

// The real time a wait of ADelaiMs on the clock may sleep before it looks at the clock again:
// all of it on the system's clock, at most a few milliseconds on a registered one.
int64_t TrancheAttenteMs(int64_t ADelaiMs);

// Sleeps the calling thread for ADelaiMs of the clock.
void DormirSelonHorloge(int64_t ADelaiMs);

// Waits on ACondition, AVerrou held, until APret() or until ADelaiMs of the clock have passed;
// returns APret().
template <class TCondition, class TVerrou, class TPret>
bool AttendreSelonHorloge(TCondition& ACondition, TVerrou& AVerrou, int64_t ADelaiMs, TPret APret)
{
  const int64_t LEcheance = TickHorlogeMs() + ADelaiMs;
  for (;;) {
    if (APret())
      return true;
    const int64_t LReste = LEcheance - TickHorlogeMs();
    if (LReste <= 0)
      return false;
    ACondition.wait_for(AVerrou, std::chrono::milliseconds(TrancheAttenteMs(LReste)));
  }
}
