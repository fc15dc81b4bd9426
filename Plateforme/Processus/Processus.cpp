/*
 * Starts external programs with posix_spawn and follows them until they end. Lancer resolves the
 * program, prepares its arguments and environment, and returns an object holding the process
 * number, or null with an error code. EstTermine collects the ended child without blocking and
 * stores its exit code through Recueillir; Attendre and Terminer are built on it. FTermine guards
 * the process number: once the child is collected the system may reuse that number, so no wait or
 * signal may follow.
 */
#include "Plateforme/Processus/Processus.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace
{
bool EstExecutable(const std::string& AChemin)
{
  struct stat LInfo
  {};
  // Directories can carry the execute bit too, hence the test for a regular file.
  return stat(AChemin.c_str(), &LInfo) == 0 && S_ISREG(LInfo.st_mode) && access(AChemin.c_str(), X_OK) == 0;
}
}  // namespace

std::string CheminProgramme(const std::string& AProgramme)
{
  // A name with a slash is checked as it stands; another is looked up in PATH order and the first
  // match wins. Empty means not found.
  if (AProgramme.empty())
    return {};
  if (AProgramme.find('/') != std::string::npos)
    return EstExecutable(AProgramme) ? AProgramme : std::string();
  const char* LChemins = std::getenv("PATH");
  std::string LListe = LChemins ? LChemins : "/usr/local/bin:/usr/bin:/bin";
  size_t LDebut = 0;
  // The bound includes size() so that the last entry ends the loop: for "/bin", LFin is 4 and
  // LDebut becomes 5. Empty entries are skipped, not read as the current directory.
  while (LDebut <= LListe.size()) {
    size_t LFin = LListe.find(':', LDebut);
    if (LFin == std::string::npos)
      LFin = LListe.size();
    std::string LDossier = LListe.substr(LDebut, LFin - LDebut);
    if (!LDossier.empty()) {
      std::string LCandidat = LDossier + "/" + AProgramme;
      if (EstExecutable(LCandidat))
        return LCandidat;
    }
    LDebut = LFin + 1;
  }
  return {};
}

std::shared_ptr<TProcessus> TProcessus::Lancer(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                                               const std::string& ARepertoire, int& ACodeErreur)
{
  // -1 leaves standard output as inherited.
  return Lancer(AProgramme, AArguments, ARepertoire, ACodeErreur, -1);
}

std::shared_ptr<TProcessus> TProcessus::Lancer(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                                               const std::string& ARepertoire, int& ACodeErreur, int ASortie)
{
  return Lancer(AProgramme, AArguments, ARepertoire, ACodeErreur, ASortie, {});
}

std::shared_ptr<TProcessus> TProcessus::Lancer(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                                               const std::string& ARepertoire, int& ACodeErreur, int ASortie,
                                               const std::vector<std::string>& AEnvironnement)
{
  ACodeErreur = 0;
  std::string LChemin = CheminProgramme(AProgramme);
  if (LChemin.empty()) {
    ACodeErreur = ENOENT;
    return nullptr;
  }
  std::vector<char*> LArguments;
  // The program sees the name as the caller gave it, while LChemin is what gets executed. These
  // pointers borrow the caller's strings, which must outlive the spawn call.
  LArguments.push_back(const_cast<char*>(AProgramme.c_str()));
  for (const std::string& LArgument : AArguments)
    LArguments.push_back(const_cast<char*>(LArgument.c_str()));
  LArguments.push_back(nullptr);

  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  if (!ARepertoire.empty())
    posix_spawn_file_actions_addchdir_np(&LActions, ARepertoire.c_str());
  // Done in the child; ASortie stays open here and remains the caller's.
  if (ASortie >= 0)
    posix_spawn_file_actions_adddup2(&LActions, ASortie, STDOUT_FILENO);
  posix_spawnattr_t LAttributs;
  posix_spawnattr_init(&LAttributs);
  // Its own session, and the default signal dispositions and mask: the program must neither
  // receive the terminal's interrupt meant for the console nor inherit what it blocks.
  sigset_t LAucun, LTous;
  sigemptyset(&LAucun);
  sigfillset(&LTous);
  posix_spawnattr_setsigmask(&LAttributs, &LAucun);
  posix_spawnattr_setsigdefault(&LAttributs, &LTous);
  posix_spawnattr_setflags(&LAttributs, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // An entry given replaces the process's own of the same name; one without "=" names nothing.
  std::vector<char*> LEnvironnement;
  const auto MemeNom = [](const char* AEntree, const std::string& AAjout) {
    const size_t LFin = AAjout.find('=');
    // Compares up to and including "=", so "PATH=/x" replaces "PATH=/bin" but not "PATHS=/bin".
    return LFin != std::string::npos && std::strncmp(AEntree, AAjout.c_str(), LFin + 1) == 0;
  };
  for (char** e = environ; e && *e; ++e)
    if (std::none_of(AEnvironnement.begin(), AEnvironnement.end(), [&](const std::string& A) { return MemeNom(*e, A); }))
      LEnvironnement.push_back(*e);
  for (const std::string& A : AEnvironnement)
    if (A.find('=') != std::string::npos)
      LEnvironnement.push_back(const_cast<char*>(A.c_str()));
  LEnvironnement.push_back(nullptr);

  pid_t LPid = 0;
  // posix_spawn returns the error number itself rather than setting errno. Without additions, the
  // process's own environment is passed directly.
  int LResultat = posix_spawn(&LPid, LChemin.c_str(), &LActions, &LAttributs, LArguments.data(),
                              AEnvironnement.empty() ? environ : LEnvironnement.data());
  posix_spawnattr_destroy(&LAttributs);
  posix_spawn_file_actions_destroy(&LActions);
  if (LResultat != 0) {
    ACodeErreur = LResultat;
    return nullptr;
  }
  return std::shared_ptr<TProcessus>(new TProcessus(LPid));
}

TProcessus::TProcessus(pid_t APid) : FPid(APid)
{
#ifdef SYS_pidfd_open
  // This descriptor becomes readable when the process ends, which lets Attendre poll it. If the
  // call fails it is negative and Attendre sleeps between checks instead.
  FDescripteur = static_cast<int>(syscall(SYS_pidfd_open, APid, 0));
#endif
}

TProcessus::~TProcessus()
{
  if (FDescripteur >= 0)
    close(FDescripteur);
  // The program is left running. A detached thread collects it later so that no zombie remains,
  // using a copy of the number because the object will be gone.
  if (!FTermine && !EstTermine()) {
    pid_t LPid = FPid;
    std::thread([LPid] { waitpid(LPid, nullptr, 0); }).detach();
  }
}

// A program killed by a signal gets 128 plus the signal number: SIGKILL, 9, gives 137.
void TProcessus::Recueillir(int AEtat)
{
  FTermine = true;
  if (WIFEXITED(AEtat))
    FCodeSortie = static_cast<uint32_t>(WEXITSTATUS(AEtat));
  else if (WIFSIGNALED(AEtat))
    FCodeSortie = 128u + static_cast<uint32_t>(WTERMSIG(AEtat));
}

bool TProcessus::EstTermine()
{
  if (FTermine)
    return true;
  int LEtat = 0;
  pid_t LRes;
  // WNOHANG returns 0 while the child runs; an interrupted call is repeated.
  do
    LRes = waitpid(FPid, &LEtat, WNOHANG);
  while (LRes < 0 && errno == EINTR);
  if (LRes == FPid)
    Recueillir(LEtat);
  else if (LRes < 0)
    FTermine = true;  // collected elsewhere: nothing left to wait for
  return FTermine;
}

// A negative delay waits without limit; 0 checks once and returns at once.
bool TProcessus::Attendre(int64_t ADelaiMs)
{
  // The deadline is kept at the clock's own precision and the remainder rounded up: a deadline
  // counted in whole milliseconds could end the wait up to one millisecond early.
  using namespace std::chrono;
  const bool LSansFin = ADelaiMs < 0;
  const steady_clock::time_point LFin = LSansFin ? steady_clock::time_point::max() : steady_clock::now() + milliseconds(ADelaiMs);
  while (!EstTermine()) {
    int64_t LReste = -1;
    if (!LSansFin) {
      const steady_clock::duration LDuree = LFin - steady_clock::now();
      if (LDuree <= steady_clock::duration::zero())
        return false;
      LReste = ceil<milliseconds>(LDuree).count();
    }
    if (FDescripteur >= 0) {
      // The result of poll is not needed: after a wake-up, timeout or interruption, the loop asks
      // EstTermine again.
      pollfd LAttente{FDescripteur, POLLIN, 0};
      poll(&LAttente, 1, LReste < 0 || LReste > INT32_MAX ? -1 : static_cast<int>(LReste));
    } else {
      // Without a pidfd, look again every few milliseconds.
      std::this_thread::sleep_for(milliseconds(LReste < 0 || LReste > 10 ? 10 : LReste));
    }
  }
  return true;
}

void TProcessus::Terminer(uint32_t ACodeSortie)
{
  // A program that has already ended keeps its own exit code.
  if (EstTermine())
    return;
  // The child is not collected yet, so the number is still its own. Waiting afterwards collects
  // it.
  kill(FPid, SIGKILL);
  (void)Attendre(-1);
  // Set last, because Recueillir has just stored 137 for the kill.
  FCodeSortie = ACodeSortie;
}
