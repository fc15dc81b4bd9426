#pragma once
// Waits for what another thread or process does, on the real clock: true as soon as ACondition
// holds, false once ADelaiMs have passed. The delay is a deadline against a peer that hangs, not a
// measurement: a test asserts the result, never how long it took. AEntreDeux runs between two
// looks, for a test whose awaited event comes through its own thread's queue (it passes its pump).
//
//   ASSERT_TRUE(AttendreQue([&] { return LServeur.Connexions() == 1; }));
//   ASSERT_TRUE(AttendreQue([&] { return LAbonne.Recus == 3; }, 10000, [] { Application->ProcessMessages(); }));
//   AttendreQue([&] { return ThreadEndormi(LPrincipal); });   // then wake it: it is asleep

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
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

// True while the thread (its system id) sleeps in the kernel, in its wait for messages for
// instance: what a test waits for before it wakes the thread, so that the wake-up is what ends
// a real sleep.
inline bool ThreadEndormi(int64_t AThread)
{
  std::ifstream LStat("/proc/self/task/" + std::to_string(AThread) + "/stat");
  std::string LTexte((std::istreambuf_iterator<char>(LStat)), std::istreambuf_iterator<char>());
  const size_t LFinNom = LTexte.rfind(')');
  return LFinNom != std::string::npos && LFinNom + 2 < LTexte.size() && LTexte[LFinNom + 2] == 'S';
}

namespace vn_attente_essai
{
// Whether a status file (/proc/.../status) shows no signal waiting to be delivered.
inline bool AucunSignalEnAttente(const std::string& AStatut)
{
  std::ifstream LFlux(AStatut);
  for (std::string LLigne; std::getline(LFlux, LLigne);)
    if ((LLigne.rfind("SigPnd:", 0) == 0 || LLigne.rfind("ShdPnd:", 0) == 0) && LLigne.find_first_not_of("0\t ", 7) != std::string::npos)
      return false;
  return true;
}
}  // namespace vn_attente_essai

// True when no signal waits to be delivered and every other thread of the process sleeps: a
// signal sent to the process has been handled to its end, whatever thread took it.
inline bool ProcessusAuRepos()
{
  if (!vn_attente_essai::AucunSignalEnAttente("/proc/self/status"))
    return false;
  const std::string LSoi = std::to_string(::syscall(SYS_gettid));
  for (const auto& LTache : std::filesystem::directory_iterator("/proc/self/task")) {
    const std::string LId = LTache.path().filename().string();
    if (LId == LSoi)
      continue;
    if (!vn_attente_essai::AucunSignalEnAttente(LTache.path().string() + "/status") || !ThreadEndormi(std::stoll(LId)))
      return false;
  }
  return true;
}
