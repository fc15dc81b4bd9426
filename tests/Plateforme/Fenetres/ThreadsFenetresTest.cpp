// The window layer between threads: workers that post to the main thread while it shuts the
// layer down and starts it again, and messages sent to windows of other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
enum : UINT {
  CPoste = WM_APP + 0x51,
  CEnvoi,
  CSimple,
  CAvecRetour,
  CRetour,
  CErreur,
  CDemarrer,
};

HWND CreerFenetreTest(TProcedureFenetre AProcedure)
{
  TCreationFenetre c;
  c.NomClasse = "TTestThreads";
  c.Limites = Bounds(0, 0, 20, 20);
  c.Procedure = std::move(AProcedure);
  return CreerFenetre(c);
}

// A thread of its own with one window; its loop runs until the quit message.
class TThreadFenetre
{
public:
  explicit TThreadFenetre(TProcedureFenetre AProcedure)
  {
    std::promise<HWND> LFenetre;
    FThread = std::thread([&, AProcedure = std::move(AProcedure)] {
      FId = ThreadCourant();
      HWND h = CreerFenetreTest(AProcedure);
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

// What a worker did to the main thread while the main thread shut the layer down and started it
// again, and what of it reached the main thread.
struct TBilanPostes
{
  int64_t Postes = 0;  // posted messages the layer accepted
  int64_t Recus = 0;  // of them, taken from the main thread's queue
  int64_t Differees = 0;  // actions queued for the main thread
  int64_t Executees = 0;
  int64_t EnvoisFaux = 0;  // sends answered neither by the window nor with 0 for a window gone
};

// Runs on the main thread, the layer initialised with ABackend; leaves it initialised.
TBilanPostes PosterPendantFinalisations(TypeBackendFenetres ABackend, int ATours)
{
  const int64_t LPrincipal = ThreadCourant();
  std::atomic<HWND> LFenetre = 0;
  std::atomic<bool> LArret = false, LFini = false;
  std::atomic<int64_t> LPostes = 0, LRecus = 0, LDifferees = 0, LExecutees = 0, LEnvoisFaux = 0, LTours = 0;

  // Every way another thread reaches the main thread, as fast as it can; the window may be gone
  // or not made yet (no window would be the worker's own queue). A send waits for the main
  // thread, so it comes only now and then.
  struct TAction
  {
    int Periode;  // in turns of the worker
    std::function<void()> Faire;
  };
  const TAction LActions[] = {
    {1,
     [&] {
       HWND h = LFenetre;
       if (h && PostMessage(h, CPoste))
         ++LPostes;
     }},
    {1,
     [&] {
       if (PostThreadMessage(LPrincipal, CPoste))
         ++LPostes;
     }},
    {1, [&] { InvalidateRect(LFenetre, nullptr); }},
    {1, [&] { ReveillerThread(LPrincipal); }},
    {1,
     [&] {
       ++LDifferees;
       Differer([&] { ++LExecutees; });
     }},
    {8,
     [&] {
       LRESULT r = SendMessage(LFenetre, CEnvoi, 20);
       if (r != 0 && r != 21)
         ++LEnvoisFaux;
     }},
  };
  std::thread LAutre([&] {
    while (!LArret) {
      for (const TAction& a : LActions)
        if (LTours % a.Periode == 0)
          a.Faire();
      ++LTours;
      // Keeps the main thread's queue to a few hundred messages.
      while (!LArret && (LPostes - LRecus > 256 || LDifferees - LExecutees > 256))
        std::this_thread::yield();
    }
    LFini = true;
  });

  auto LPomper = [&] {
    TMsg m;
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE)) {
      if (m.message == CPoste)
        ++LRecus;
      DispatchMessage(m);
    }
    (void)ExecuterSynchronisations();
  };
  for (int i = 0; i < ATours; ++i) {
    LFenetre = CreerFenetreTest(
      [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT { return m == CEnvoi ? static_cast<LRESULT>(w + 1) : DefWindowProc(h, m, w, l); });
    ShowWindow(LFenetre, SW_SHOWNA);
    // The worker goes once round with the window there, and is at it again when it goes.
    for (int64_t LTour = LTours; LTours < LTour + 2;) {
      LPomper();
      (void)AttendreMessage(1);
    }
    FinaliserFenetres();
    LPomper();
    LFenetre = 0;
    InitialiserFenetres(ABackend);
  }
  LArret = true;
  // The worker may still wait for an answer.
  while (!LFini) {
    LPomper();
    (void)AttendreMessage(1);
  }
  LAutre.join();
  LPomper();
  return {LPostes, LRecus, LDifferees, LExecutees, LEnvoisFaux};
}

class FenetresEntreThreads : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    // Messages that earlier tests left in this thread's queue are not this test's.
    TMsg m;
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      DispatchMessage(m);
  }
  void TearDown() override { FinaliserFenetres(); }
};
}  // namespace

TEST_F(FenetresEntreThreads, PostesPendantFinalisationsEtReinitialisations)
{
  TBilanPostes b = PosterPendantFinalisations(bfHeadless, 300);
  EXPECT_GT(b.Postes, 300);  // the worker really ran through the shut-downs
  EXPECT_EQ(b.Recus, b.Postes);
  EXPECT_EQ(b.Executees, b.Differees);
  EXPECT_EQ(b.EnvoisFaux, 0);
}

TEST(FenetresEntreThreadsSDLDeathTest, PostesPendantFinalisationsEtReinitialisations)
{
  if (!getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  // In a child that leaves by _exit, as the other real-window test: the display drivers keep
  // allocations that the leak check at exit would blame on the test.
  auto LEnfant = [] {
    if (InitialiserFenetres(bfSDL) != bfSDL)
      _exit(2);
    TBilanPostes b = PosterPendantFinalisations(bfSDL, 25);
    FinaliserFenetres();
    _exit(b.Postes > 0 && b.Recus == b.Postes && b.Executees == b.Differees && b.EnvoisFaux == 0 ? 0 : 1);
  };
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}

TEST_F(FenetresEntreThreads, EnvoiAUnAutreThreadReveilleLExpediteur)
{
  // The main thread's window answers what the other thread's procedure sends back to it while
  // the main thread waits for its own answer.
  HWND LIci = CreerFenetreTest(
    [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT { return m == CRetour ? static_cast<LRESULT>(w * 2) : DefWindowProc(h, m, w, l); });
  TThreadFenetre LAutre([LIci](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    switch (m) {
      case CSimple: return static_cast<LRESULT>(w + 1);
      case CAvecRetour: return SendMessage(LIci, CRetour, w) + 1;
      case CErreur: throw std::runtime_error("refus");
      default: return DefWindowProc(h, m, w, l);
    }
  });
  struct TCas
  {
    const char* Nom;
    UINT Message;
    std::function<LRESULT(WPARAM)> Attendu;  // nil: the other thread's exception comes back
  };
  const TCas LCas[] = {
    {"réponse", CSimple, [](WPARAM w) { return static_cast<LRESULT>(w + 1); }},
    {"envoi vers l'expéditeur pendant l'attente", CAvecRetour, [](WPARAM w) { return static_cast<LRESULT>(w * 2 + 1); }},
    {"exception du destinataire", CErreur, nullptr},
  };
  constexpr WPARAM CAllersRetours = 1000;
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto LDebut = std::chrono::steady_clock::now();
    for (WPARAM w = 0; w < CAllersRetours; ++w) {
      if (c.Attendu)
        ASSERT_EQ(SendMessage(LAutre.Fenetre(), c.Message, w), c.Attendu(w)) << w;
      else
        ASSERT_THROW(SendMessage(LAutre.Fenetre(), c.Message, w), std::runtime_error) << w;
    }
    // Each answer wakes the waiting thread: a thousand round trips take milliseconds. A sender
    // that only looked at its queue every few milliseconds would need more than five seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - LDebut, std::chrono::seconds(4));
  }
}

TEST_F(FenetresEntreThreads, DeuxThreadsSEnvoientEnMemeTemps)
{
  // Each thread waits for its answer while the other sends to it: each must handle the other's
  // messages in its wait, else both wait for ever.
  constexpr int CEnvois = 300;
  std::atomic<int> LRecusIci = 0, LRecusLa = 0, LReponsesFausses = 0;
  std::atomic<bool> LFiniLa = false;
  HWND LIci = CreerFenetreTest([&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m != CSimple)
      return DefWindowProc(h, m, w, l);
    ++LRecusIci;
    return static_cast<LRESULT>(w + 1);
  });
  TThreadFenetre LAutre([&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == CSimple) {
      ++LRecusLa;
      return static_cast<LRESULT>(w + 1);
    }
    if (m == CDemarrer) {
      for (int i = 0; i < CEnvois; ++i)
        if (SendMessage(LIci, CSimple, static_cast<WPARAM>(i)) != i + 1)
          ++LReponsesFausses;
      LFiniLa = true;
      ReveillerThread(static_cast<int64_t>(w));
      return 0;
    }
    return DefWindowProc(h, m, w, l);
  });
  PostMessage(LAutre.Fenetre(), CDemarrer, static_cast<WPARAM>(ThreadCourant()));
  for (int i = 0; i < CEnvois; ++i)
    if (SendMessage(LAutre.Fenetre(), CSimple, static_cast<WPARAM>(i)) != i + 1)
      ++LReponsesFausses;
  while (!LFiniLa) {
    TMsg m;
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      DispatchMessage(m);
    if (!LFiniLa)
      (void)AttendreMessage(100);
  }
  EXPECT_EQ(LReponsesFausses, 0);
  EXPECT_EQ(LRecusIci, CEnvois);
  EXPECT_EQ(LRecusLa, CEnvois);
}
