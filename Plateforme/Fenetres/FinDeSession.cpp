// The end of the user's session as the window layer tells it: SIGTERM (the session manager, a
// service stop, `kill`), SIGHUP (the terminal or the session gone) and SIGINT (Ctrl+C in the
// terminal that started the program) become WM_QUERYENDSESSION,
// posted to every top-level window of the main thread as the system tells each one that the
// session ends; the application's main window decides what ending means.
//
// A signal handler may call almost nothing: it writes the signal's number to a pipe, and a thread
// of its own reads the pipe and posts. Posting wakes the main thread's wait through its queue, so
// neither back end needs to watch the pipe.
//
// Before any window exists the signal keeps its default action (the program ends at once, as it
// would without the layer). Once the end has been told, later signals are absorbed: the program is
// ending and may be saving what it holds, a second SIGTERM must not cut that short.
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <system_error>
#include <thread>

#include "Plateforme/Fenetres/EtatFenetres.h"
#include "Plateforme/Fenetres/Fenetres.h"

using namespace FenetresInternes;

namespace
{
// The pipe's write end, the only thing the handler reads; -1 while nothing listens.
std::atomic<int> GEcriture{-1};
std::atomic<int> GLecture{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads it");
// The process that installed the handler; changed by the main thread and in a forked child only
// (no lock: a lock another thread held at the fork would never be released in the child).
std::atomic<pid_t> GProcessusInstalle{0};
// Set by the reading thread once a window has been told.
std::atomic<bool> GFinAnnoncee{false};

constexpr int GSignaux[] = {SIGTERM, SIGHUP, SIGINT};
// The signals taken over (bit = the signal's number): not those the program was started to ignore.
std::atomic<unsigned> GPris{0};

void SurSignal(int ASignal)
{
  const int LErreur = errno;
  const int LEcriture = GEcriture.load(std::memory_order_relaxed);
  if (LEcriture >= 0) {
    const unsigned char LOctet = static_cast<unsigned char>(ASignal);
    // Non-blocking: when the pipe is full, enough signals already wait to be read.
    (void)!::write(LEcriture, &LOctet, 1);
  }
  errno = LErreur;
}

void RetablirActionParDefaut(int ASignal)
{
  struct sigaction LAction = {};
  LAction.sa_handler = SIG_DFL;
  sigemptyset(&LAction.sa_mask);
  (void)sigaction(ASignal, &LAction, nullptr);
}

// A forked child has no reading thread: it gets the default actions back (and may install its
// own by starting the layer), so that a child stopped by SIGTERM does stop.
void ApresFourche()
{
  for (int s : GSignaux)
    if (GPris.load() & (1u << s))
      RetablirActionParDefaut(s);
  GPris.store(0);
  for (std::atomic<int>* LBout : {&GEcriture, &GLecture})
    if (const int LFd = LBout->exchange(-1); LFd >= 0)
      (void)::close(LFd);
  GProcessusInstalle.store(0);
  GFinAnnoncee.store(false);
}

void Annoncer(int ASignal)
{
  bool LPoste = false;
  for (HWND h : EnumererFenetres(IdThreadPrincipal()))
    if (GenreFenetre(h) == gfPrincipale && !GetOwner(h))
      LPoste = PostMessage(h, WM_QUERYENDSESSION, 0, 0) || LPoste;
  if (LPoste) {
    GFinAnnoncee.store(true);
    return;
  }
  if (GFinAnnoncee.load())
    return;
  // Nobody to tell: the signal ends the program as it would have without the layer.
  RetablirActionParDefaut(ASignal);
  sigset_t LSignal;
  sigemptyset(&LSignal);
  sigaddset(&LSignal, ASignal);
  (void)pthread_sigmask(SIG_UNBLOCK, &LSignal, nullptr);
  (void)::kill(::getpid(), ASignal);
}

void Lire(int ALecture)
{
  // The handler runs on the other threads: this one only reads.
  sigset_t LMasque;
  sigemptyset(&LMasque);
  for (int s : GSignaux)
    sigaddset(&LMasque, s);
  (void)pthread_sigmask(SIG_BLOCK, &LMasque, nullptr);
  for (;;) {
    unsigned char LOctet = 0;
    const ssize_t n = ::read(ALecture, &LOctet, 1);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    Annoncer(LOctet);
  }
}
}  // namespace

namespace FenetresInternes
{
void InstallerSignauxFinDeSession()
{
  static const bool LFourche = pthread_atfork(nullptr, nullptr, &ApresFourche) == 0;
  (void)LFourche;
  if (GProcessusInstalle.load() == ::getpid())
    return;
  int LTube[2];
  if (::pipe2(LTube, O_CLOEXEC) != 0)
    return;  // the signals keep their default action
  (void)::fcntl(LTube[1], F_SETFL, ::fcntl(LTube[1], F_GETFL) | O_NONBLOCK);
  // The thread and the pipe live as long as the process: a signal may come at any time of its end.
  try {
    std::thread(&Lire, LTube[0]).detach();
  } catch (const std::system_error&) {
    (void)::close(LTube[0]);
    (void)::close(LTube[1]);
    return;  // no thread to read: the signals keep their default action
  }
  GLecture.store(LTube[0]);
  GEcriture.store(LTube[1]);
  struct sigaction LAction = {};
  LAction.sa_handler = &SurSignal;
  sigemptyset(&LAction.sa_mask);
  LAction.sa_flags = SA_RESTART;
  for (int s : GSignaux) {
    // A program started to ignore the signal (nohup) keeps ignoring it.
    struct sigaction LAvant = {};
    if (sigaction(s, nullptr, &LAvant) == 0 && LAvant.sa_handler == SIG_IGN)
      continue;
    if (sigaction(s, &LAction, nullptr) == 0)
      GPris.fetch_or(1u << s);
  }
  GProcessusInstalle.store(::getpid());
}
}  // namespace FenetresInternes
