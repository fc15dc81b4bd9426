#pragma once
// Waits for what another thread or process does, on the real clock: true as soon as ACondition
// holds, false once ADelaiMs have passed. The delay is a deadline against a peer that hangs, not a
// measurement: a test asserts the result, never how long it took. AEntreDeux runs between two
// looks, for a test whose awaited event comes through its own thread's queue (it passes its pump).
//
//   ASSERT_TRUE(AttendreQue([&] { return LServeur.Connexions() == 1; }));
//   ASSERT_TRUE(AttendreQue([&] { return LAbonne.Recus == 3; }, 10000, [] { Application->ProcessMessages(); }));

#include <chrono>
#include <functional>
#include <thread>

inline bool AttendreQue(const std::function<bool()>& ACondition, int ADelaiMs = 10000, const std::function<void()>& AEntreDeux = {})
{
  using namespace std::chrono;
  const steady_clock::time_point LFin = steady_clock::now() + milliseconds(ADelaiMs);
  for (;;) {
    if (AEntreDeux)
      AEntreDeux();
    if (ACondition())
      return true;
    if (steady_clock::now() >= LFin)
      return false;
    // The one pause of the suite's polling: short, so that a result is seen soon after it comes.
    std::this_thread::sleep_until(steady_clock::now() + microseconds(500));
  }
}
