#pragma once
// Watching one file for outside changes: a thread waits for change notifications of the file's
// folder and raises a flag when the file's last write time moved; an idle application service
// reads the flag on the main thread and tells the subscriber.
//
//   IPtr<IServiceVarne> LSurveillant(Creer<TSurveillantModificationFichier>(LChemin, LAbonne,
//                                                                        FILE_NOTIFY_CHANGE_LAST_WRITE));
//   TServicesApplication::Ajouter(LSurveillant, dsiIdle, psiIndifferent, true);
//   ...
//   Comme<IServiceVarneSurveillantModificationFichier>(LSurveillant)->Detacher();
//
// A thread that fails is reported once; watching starts again about a minute later.

#include <atomic>
#include <cstdint>
#include <exception>
#include <string>

#include "CommunProduits/Fondation/VnThread.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"

// The notification filters, as the settings documents give them.
inline constexpr uint32_t FILE_NOTIFY_CHANGE_FILE_NAME = 0x001;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_DIR_NAME = 0x002;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_ATTRIBUTES = 0x004;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_SIZE = 0x008;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_LAST_WRITE = 0x010;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_LAST_ACCESS = 0x020;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_CREATION = 0x040;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_SECURITY = 0x100;

// How long a failed watch waits before it starts again (ms).
inline constexpr int64_t DelaiRedemarrageSurveillanceMs = 60000;

struct ITraitementSurModificationFichier : IInterface
{
  VN_IID(ITraitementSurModificationFichier, "{F9C0B44C-F326-4FCD-92A9-3C487FFD629D}");
  virtual void SurModification(const std::string& ANomFichier) = 0;
  virtual void SurErreurSurveillance(const std::string& ANomFichier, std::exception_ptr AException) = 0;
};

struct IServiceVarneSurveillantModificationFichier : IServiceVarne
{
  VN_IID(IServiceVarneSurveillantModificationFichier, "{FD275EEC-342D-4AD1-BDD2-385D62B09594}");
  // Forgets the subscriber: nothing is reported nor restarted any more.
  virtual void Detacher() = 0;
};

class TThreadNotificationsFichier : public TVnThread
{
  VN_CLASSE(TThreadNotificationsFichier, TVnThread)
public:
  TThreadNotificationsFichier(const std::string& ANomFichier, uint32_t AFlagNotifications);
  ~TThreadNotificationsFichier() override;

  // Set by the thread, taken back by the main thread: changes that come in between are merged.
  std::atomic<bool> FFichierModifie{false};

protected:
  void Execute() override;
  // Wakes the thread's wait, which then ends.
  void TerminatedSet() override;

private:
  std::string FNomFichier;
  int FEventFinThreadPrincipal = -1;  // an eventfd
  int64_t FLastWriteTime = 0;  // ns since 1970, 0: not read yet
  uint32_t FFlagNotifications;
};

class TSurveillantModificationFichier : public TServiceVarneNonReentrant, public IServiceVarneSurveillantModificationFichier
{
  VN_CLASSE(TSurveillantModificationFichier, TServiceVarneNonReentrant, TVia<IServiceVarne, IServiceVarneSurveillantModificationFichier>,
            IServiceVarneSurveillantModificationFichier)
public:
  // Starts watching at once.
  TSurveillantModificationFichier(const std::string& ANomFichier, IPtr<ITraitementSurModificationFichier> AAbonne,
                                  uint32_t AFlagNotifications);
  ~TSurveillantModificationFichier() override;

  bool GetActif() override { return TServiceVarneNonReentrant::GetActif(); }
  void SetActif(bool AActif) override { TServiceVarneNonReentrant::SetActif(AActif); }
  bool Entrer() override { return TServiceVarneNonReentrant::Entrer(); }
  void Sortir() override { TServiceVarneNonReentrant::Sortir(); }
  // Reports a change or an error of the thread, restarts a failed watch when due; always true.
  [[nodiscard]] bool Executer() override;
  void Detacher() override { FAbonne = nullptr; }

private:
  void DemarrerThread();

  TObjetPossede<TThreadNotificationsFichier> FThread;
  IPtr<ITraitementSurModificationFichier> FAbonne;
  std::string FNomFichier;
  int64_t FTickRedemarrage = 0;
  uint32_t FFlagNotifications;
};
