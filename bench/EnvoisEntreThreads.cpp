// A message sent to a window of another thread and its answer (what a worker pays each time it
// asks the interface thread something, and what the interface thread pays to ask a worker's
// window), plain and with the window's procedure sending back to the waiting thread in the
// middle, against the same hand-over between two threads on a bare mutex and condition variable.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
TCreationFenetre Creation(TProcedureFenetre AProcedure)
{
  TCreationFenetre c;
  c.NomClasse = "TBanc";
  c.Limites = Bounds(0, 0, 10, 10);
  c.Procedure = std::move(AProcedure);
  return c;
}

// A thread with one window, which runs its loop until the quit message. AProcedure answers
// WM_USER.
class TThreadFenetre
{
public:
  explicit TThreadFenetre(std::function<LRESULT(WPARAM)> AProcedure)
  {
    std::promise<HWND> LFenetre;
    FThread = std::thread([&, AProcedure = std::move(AProcedure)] {
      FId = ThreadCourant();
      HWND h = CreerFenetre(Creation(
        [AProcedure](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT { return m == WM_USER ? AProcedure(w) : DefWindowProc(h, m, w, l); }));
      LFenetre.set_value(h);
      TMsg LMsg;
      while (GetMessage(LMsg, 0, 0, 0))
        DispatchMessage(LMsg);
      DestroyWindow(h);
    });
    FFenetre = LFenetre.get_future().get();
  }
  ~TThreadFenetre()
  {
    PostThreadMessage(FId, WM_QUIT);
    FThread.join();
  }
  HWND Fenetre() const { return FFenetre; }

private:
  std::thread FThread;
  int64_t FId = 0;
  HWND FFenetre = 0;
};

void EnvoiEntreThreads(benchmark::State& AEtat)
{
  InitialiserFenetres(bfHeadless);
  {
    TThreadFenetre LAutre([](WPARAM w) { return static_cast<LRESULT>(w + 1); });
    WPARAM n = 0;
    for (auto _ : AEtat) {
      // The other thread answers the number sent plus one.
      const WPARAM LEnvoye = n++;
      if (SendMessage(LAutre.Fenetre(), WM_USER, LEnvoye) != static_cast<LRESULT>(LEnvoye + 1))
        AEtat.SkipWithError("mauvaise réponse");
    }
  }
  FinaliserFenetres();
}
BENCHMARK(EnvoiEntreThreads)->UseRealTime();

// The other thread's procedure sends to a window of the waiting thread before it answers: the
// waiting thread handles it in its wait, then gets its answer.
void EnvoiEntreThreadsAvecRetour(benchmark::State& AEtat)
{
  InitialiserFenetres(bfHeadless);
  {
    HWND LIci = CreerFenetre(Creation([](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      return m == WM_USER + 1 ? static_cast<LRESULT>(w * 2) : DefWindowProc(h, m, w, l);
    }));
    TThreadFenetre LAutre([LIci](WPARAM w) { return SendMessage(LIci, WM_USER + 1, w) + 1; });
    WPARAM n = 0;
    for (auto _ : AEtat) {
      if (SendMessage(LAutre.Fenetre(), WM_USER, n) != static_cast<LRESULT>(n * 2 + 1))
        AEtat.SkipWithError("mauvaise réponse");
      ++n;
    }
  }
  FinaliserFenetres();
}
BENCHMARK(EnvoiEntreThreadsAvecRetour)->UseRealTime();

// One question and its answer between two threads, each waking the other on a condition
// variable: the floor of any cross-thread send.
void PingPongConditionVariable(benchmark::State& AEtat)
{
  std::mutex M;
  std::condition_variable CQuestion, CReponse;  // one per thread, as each queue has its own
  uint64_t LQuestion = 0, LReponse = 0;
  bool LFin = false;
  std::thread LAutre([&] {
    std::unique_lock LVerrou(M);
    for (;;) {
      CQuestion.wait(LVerrou, [&] { return LFin || LQuestion != LReponse; });
      if (LFin)
        return;
      LReponse = LQuestion;
      CReponse.notify_all();
    }
  });
  for (auto _ : AEtat) {
    std::unique_lock LVerrou(M);
    ++LQuestion;
    CQuestion.notify_all();
    CReponse.wait(LVerrou, [&] { return LReponse == LQuestion; });
  }
  {
    std::lock_guard LVerrou(M);
    LFin = true;
  }
  CQuestion.notify_all();
  LAutre.join();
}
BENCHMARK(PingPongConditionVariable)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
