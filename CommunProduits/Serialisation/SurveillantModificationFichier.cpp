#include "CommunProduits/Serialisation/SurveillantModificationFichier.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "CommunProduits/Fondation/ExceptionSysteme.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

namespace
{
uint32_t MasqueInotify(uint32_t AFlags)
{
  uint32_t LMasque = 0;
  if (AFlags & (FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME))
    LMasque |= IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
  if (AFlags & (FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SECURITY))
    LMasque |= IN_ATTRIB;
  if (AFlags & FILE_NOTIFY_CHANGE_SIZE)
    LMasque |= IN_MODIFY | IN_CLOSE_WRITE;
  // Files are replaced by renaming a written temporary over them: the rename is a write of the
  // watched file too.
  if (AFlags & FILE_NOTIFY_CHANGE_LAST_WRITE)
    LMasque |= IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE;
  if (AFlags & FILE_NOTIFY_CHANGE_LAST_ACCESS)
    LMasque |= IN_ACCESS;
  if (AFlags & FILE_NOTIFY_CHANGE_CREATION)
    LMasque |= IN_CREATE | IN_MOVED_TO;
  return LMasque;
}

std::string DossierDe(const std::string& ANomFichier)
{
  const size_t LPosition = ANomFichier.rfind('/');
  if (LPosition == std::string::npos)
    return ".";
  return LPosition == 0 ? "/" : ANomFichier.substr(0, LPosition);
}

// 0 when the file cannot be read (absent).
int64_t DateDerniereEcriture(const std::string& ANomFichier)
{
  struct stat LEtat
  {};
  if (stat(ANomFichier.c_str(), &LEtat) != 0)
    return 0;
  return static_cast<int64_t>(LEtat.st_mtim.tv_sec) * 1000000000 + LEtat.st_mtim.tv_nsec;
}

struct TDescripteur
{
  int FValeur;
  ~TDescripteur()
  {
    if (FValeur >= 0)
      close(FValeur);
  }
};
}  // namespace

TThreadNotificationsFichier::TThreadNotificationsFichier(const std::string& ANomFichier, uint32_t AFlagNotifications)
    : FNomFichier(ANomFichier), FFlagNotifications(AFlagNotifications)
{
  FEventFinThreadPrincipal = eventfd(0, EFD_CLOEXEC);
  if (FEventFinThreadPrincipal < 0)
    throw ExceptionDerniereErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, "CreateEvent");
}

TThreadNotificationsFichier::~TThreadNotificationsFichier()
{
  Arreter();
  close(FEventFinThreadPrincipal);
}

void TThreadNotificationsFichier::TerminatedSet()
{
  const uint64_t LUn = 1;
  // The counter cannot overflow from a single stop; a failed write leaves the poll to the flag.
  [[maybe_unused]] ssize_t LEcrit = write(FEventFinThreadPrincipal, &LUn, sizeof(LUn));
}

void TThreadNotificationsFichier::Execute()
{
  TDescripteur LNotification{inotify_init1(IN_CLOEXEC | IN_NONBLOCK)};
  if (LNotification.FValeur < 0 ||
      inotify_add_watch(LNotification.FValeur, DossierDe(FNomFichier).c_str(), MasqueInotify(FFlagNotifications)) < 0)
    throw ExceptionDerniereErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, "FindFirstChangeNotification");

  while (!GetTerminated()) {
    pollfd LAttentes[2] = {{FEventFinThreadPrincipal, POLLIN, 0}, {LNotification.FValeur, POLLIN, 0}};
    if (poll(LAttentes, 2, -1) < 0) {
      if (errno == EINTR)
        continue;
      throw ExceptionDerniereErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, "WaitForMultipleObjects");
    }
    if (LAttentes[0].revents != 0)
      break;
    if (LAttentes[1].revents == 0)
      continue;
    if (LAttentes[1].revents & (POLLERR | POLLNVAL))
      throw ExceptionErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, EIO, "WaitForMultipleObjects");
    // Drained whole: one look at the file answers every event of the batch.
    alignas(inotify_event) char LTampon[4096];
    for (;;) {
      const ssize_t LLus = read(LNotification.FValeur, LTampon, sizeof(LTampon));
      if (LLus > 0)
        continue;
      if (LLus < 0 && errno == EINTR)
        continue;
      if (LLus < 0 && errno != EAGAIN)
        throw ExceptionDerniereErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, "FindNextChangeNotification");
      break;
    }
    const int64_t LDate = DateDerniereEcriture(FNomFichier);
    if (LDate != FLastWriteTime) {
      FLastWriteTime = LDate;
      FFichierModifie.store(true, std::memory_order_release);
      ReveillerThreadPrincipal();
    }
  }
}

TSurveillantModificationFichier::TSurveillantModificationFichier(const std::string& ANomFichier,
                                                                 IPtr<ITraitementSurModificationFichier> AAbonne,
                                                                 uint32_t AFlagNotifications)
    : FAbonne(std::move(AAbonne)), FNomFichier(ANomFichier), FFlagNotifications(AFlagNotifications)
{
  DemarrerThread();
}

TSurveillantModificationFichier::~TSurveillantModificationFichier() = default;

void TSurveillantModificationFichier::DemarrerThread()
{
  FThread = CreerPossede<TThreadNotificationsFichier>(FNomFichier, FFlagNotifications);
  FThread->Start();
}

bool TSurveillantModificationFichier::Executer()
{
  if (!FAbonne)
    return true;
  // The subscriber may detach or free the watcher from its handler.
  IPtr<ITraitementSurModificationFichier> LAbonne = FAbonne;
  IPtr<IServiceVarne> LGarde(static_cast<TServiceVarneNonReentrant*>(this));
  if (FThread) {
    if (FThread->GetFinished()) {
      if (std::exception_ptr LErreur = FThread->GetExceptionNonGeree(false, false)) {
        FThread.reset();
        FTickRedemarrage = 0;
        LAbonne->SurErreurSurveillance(FNomFichier, LErreur);
      }
    } else if (FThread->FFichierModifie.exchange(false, std::memory_order_acq_rel)) {
      LAbonne->SurModification(FNomFichier);
    }
    return true;
  }
  const int64_t LMaintenant = TickHorloge();
  if (FTickRedemarrage == 0)
    FTickRedemarrage = LMaintenant + DelaiRedemarrageSurveillanceMs;
  else if (LMaintenant >= FTickRedemarrage) {
    FTickRedemarrage = 0;
    DemarrerThread();
  }
  return true;
}
