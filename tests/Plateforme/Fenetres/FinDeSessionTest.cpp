// SIGTERM, SIGHUP and SIGINT reach the main thread's top-level windows as the end of the session,
// in real processes: each case runs in a child (gtest re-runs the program for it) that signals
// itself.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
// What each window of the child received; the child's own memory, set on its main thread.
int GRecus[4];

enum { FenetrePrincipale, AutreFenetre, FenetrePossedee, FenetreSurgissante };

int GSignalRelance = 0;  // sent again by the main window on its first end of session

HWND Creer(int AIndice, TypeGenreFenetre AGenre, HWND AProprietaire)
{
  static TProcedureFenetre LProcedures[] = {
    [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m != WM_QUERYENDSESSION)
        return DefWindowProc(h, m, w, l);
      if (++GRecus[FenetrePrincipale] == 1) {
        // A second signal while the program ends.
        if (GSignalRelance)
          ::kill(::getpid(), GSignalRelance);
        PostQuitMessage(0);
      }
      return 0;
    },
    [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      GRecus[AutreFenetre] += m == WM_QUERYENDSESSION;
      return DefWindowProc(h, m, w, l);
    },
    [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      GRecus[FenetrePossedee] += m == WM_QUERYENDSESSION;
      return DefWindowProc(h, m, w, l);
    },
    [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      GRecus[FenetreSurgissante] += m == WM_QUERYENDSESSION;
      return DefWindowProc(h, m, w, l);
    },
  };
  TCreationFenetre c;
  c.Titre = "Essai";
  c.Genre = AGenre;
  c.Proprietaire = AProprietaire;
  c.Limites = Bounds(40 + 30 * AIndice, 40, 120, 80);
  c.Procedure = LProcedures[AIndice];
  HWND h = CreerFenetre(c);
  ShowWindow(h, SW_SHOWNA);
  return h;
}

// Handles messages until the main window has received AAttendus ends of session (at most 3 s).
void PomperJusqua(int AAttendus)
{
  TMsg m;
  for (int i = 0; i < 150 && GRecus[FenetrePrincipale] < AAttendus; ++i) {
    (void)AttendreMessage(20);
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      if (m.message != WM_QUIT)
        DispatchMessage(m);
  }
}

// A window of each kind, then the signal: the top-level windows are told (twice, the second
// signal came while the program ended), the owned and pop-up ones never. The child leaves by _exit
// (the display drivers SDL loads keep allocations the leak check would blame on the test).
[[noreturn]] void Enfant(TypeBackendFenetres ABackend, int ASignal)
{
  // A loop the signal never ends fails the case instead of holding the suite.
  ::alarm(20);
  if (InitialiserFenetres(ABackend) != ABackend)
    _exit(90);
  HWND LPrincipale = Creer(FenetrePrincipale, gfPrincipale, 0);
  Creer(AutreFenetre, gfPrincipale, 0);
  Creer(FenetrePossedee, gfPossedee, LPrincipale);
  Creer(FenetreSurgissante, gfPopup, LPrincipale);
  GSignalRelance = ASignal;
  ::kill(::getpid(), ASignal);
  TMsg m;
  while (GetMessage(m, 0, 0, 0))
    DispatchMessage(m);
  PomperJusqua(2);
  // The other window's post of the second signal may come just after the main window's.
  for (int i = 0; i < 10 && GRecus[AutreFenetre] < 2; ++i)
    PomperJusqua(2);
  std::fprintf(stderr, "recus %d %d %d %d\n", GRecus[0], GRecus[1], GRecus[2], GRecus[3]);
  const bool LBon =
    GRecus[FenetrePrincipale] == 2 && GRecus[AutreFenetre] == 2 && GRecus[FenetrePossedee] == 0 && GRecus[FenetreSurgissante] == 0;
  _exit(LBon ? 0 : 1);
}

struct TCasSignal
{
  const char* Nom;
  TypeBackendFenetres Backend;
  int Signal;
};

const TCasSignal GCasSignaux[] = {
  {"headless, SIGTERM", bfHeadless, SIGTERM}, {"headless, SIGHUP", bfHeadless, SIGHUP}, {"headless, SIGINT", bfHeadless, SIGINT},
  {"SDL, SIGTERM", bfSDL, SIGTERM},           {"SDL, SIGHUP", bfSDL, SIGHUP},           {"SDL, SIGINT", bfSDL, SIGINT},
};
}  // namespace

TEST(FinDeSessionDeathTest, SignalPosteAuxFenetresDePremierNiveau)
{
  for (const TCasSignal& c : GCasSignaux) {
    SCOPED_TRACE(c.Nom);
    if (c.Backend == bfSDL && !std::getenv("DISPLAY"))
      continue;
    EXPECT_EXIT(Enfant(c.Backend, c.Signal), ::testing::ExitedWithCode(0), "");
  }
}

TEST(FinDeSessionDeathTest, SansFenetreLeSignalGardeSonEffet)
{
  // Before any window the program ends as it would without the window layer.
  auto LEnfant = [] {
    InitialiserFenetres(bfHeadless);
    ::kill(::getpid(), SIGTERM);
    ::sleep(3);
    _exit(0);
  };
  EXPECT_EXIT(LEnfant(), ::testing::KilledBySignal(SIGTERM), "");
}

TEST(FinDeSessionDeathTest, SignauxAbsorbesUneFoisLaFinAnnoncee)
{
  // The windows are gone, the program still ends (it may be saving): further signals do no harm.
  auto LEnfant = [] {
    InitialiserFenetres(bfHeadless);
    Creer(FenetrePrincipale, gfPrincipale, 0);
    ::kill(::getpid(), SIGTERM);
    PomperJusqua(1);
    FinaliserFenetres();
    ::kill(::getpid(), SIGTERM);
    ::kill(::getpid(), SIGHUP);
    // Handled to the end, by whatever thread took them: had one ended the program, it would be over.
    if (!AttendreQue(ProcessusAuRepos))
      _exit(3);
    _exit(GRecus[FenetrePrincipale] == 1 ? 0 : 1);
  };
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}

TEST(FinDeSessionDeathTest, SignalIgnoreAuDepartResteIgnore)
{
  // Started under nohup: SIGHUP stays ignored, SIGTERM is still told.
  auto LEnfant = [] {
    ::signal(SIGHUP, SIG_IGN);
    InitialiserFenetres(bfHeadless);
    Creer(FenetrePrincipale, gfPrincipale, 0);
    ::kill(::getpid(), SIGHUP);
    if (!AttendreQue(ProcessusAuRepos))
      _exit(3);
    TMsg m;
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      DispatchMessage(m);
    if (GRecus[FenetrePrincipale] != 0)
      _exit(1);
    ::kill(::getpid(), SIGTERM);
    PomperJusqua(1);
    _exit(GRecus[FenetrePrincipale] == 1 ? 0 : 2);
  };
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}

TEST(FinDeSessionDeathTest, EnfantFourcheRendAuxSignauxLeurEffet)
{
  // A forked child has no thread reading the signals: SIGTERM ends it as by default, and a SIGHUP
  // the program was started to ignore stays ignored there too.
  auto LEnfant = [] {
    ::signal(SIGHUP, SIG_IGN);
    InitialiserFenetres(bfHeadless);
    Creer(FenetrePrincipale, gfPrincipale, 0);
    int LPret[2];
    if (::pipe(LPret) != 0)
      _exit(2);
    const pid_t LFils = ::fork();
    if (LFils == 0) {
      ::kill(::getpid(), SIGHUP);
      (void)!::write(LPret[1], "x", 1);
      ::sleep(5);
      _exit(0);
    }
    char c;
    (void)!::read(LPret[0], &c, 1);
    ::kill(LFils, SIGTERM);
    int LStatut = 0;
    (void)::waitpid(LFils, &LStatut, 0);
    // Nothing reached this process's windows.
    TMsg m;
    (void)AttendreMessage(100);
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      DispatchMessage(m);
    _exit(WIFSIGNALED(LStatut) && WTERMSIG(LStatut) == SIGTERM && GRecus[FenetrePrincipale] == 0 ? 0 : 1);
  };
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}
