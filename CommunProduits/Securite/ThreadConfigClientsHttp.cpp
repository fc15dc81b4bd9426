/*
 * Keeps one live configuration, FConfig, guarded by a recursive lock, and lets any thread change
 * it while a single thread does the file work. Changes go through Operer or the credential
 * methods, which move the configuration's revision and signal an eventfd. The Execute loop wakes
 * on that signal, advances the jobs, and writes the file if the revision differs from the last one
 * written or loaded. The same loop watches the folder for outside changes and rereads the system
 * proxy when idle. LireConfigSysteme, Charger and Purger take no lock themselves and rely on their
 * caller holding it.
 */
#include "CommunProduits/Securite/ThreadConfigClientsHttp.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"

namespace
{
// The deadline is tested only when a poll times out. With waits of 10000 ms the system is reread
// at about the fifth idle timeout, and later if signals or folder events keep the thread busy.
constexpr int64_t CIntervalleLectureSystemeMs = 50000;
constexpr int CDelaiAttenteMs = 10000;

// Forwards the document's notice of an outside change to the thread; neither argument is used.
class TTraitementModifExterneConfigClientsHttp : public TObjetInterfacable, public ITraitementModifExternePersistanceApplicatif
{
  VN_CLASSE(TTraitementModifExterneConfigClientsHttp, TObjetInterfacable, ITraitementModifExternePersistanceApplicatif)
public:
  explicit TTraitementModifExterneConfigClientsHttp(TThreadConfigClientsHttp* AThread) : FThread(AThread) {}
  void SurModificationExterne(const IPtr<IPersistanceParametresApplicatif>&, bool) override { FThread->RechargerApresModifExterne(); }

private:
  TThreadConfigClientsHttp* FThread;  // weak: the thread releases the document before it ends
};

bool ContientSlash(const std::string& ANom) { return ANom.find('/') != std::string::npos; }
void VerifierNom(const std::string& ANom)
{
  if (ContientSlash(ANom))
    throw Exception(ThreadConfigClientsHttp_RS_SlashInterdit.Texte());
}
}  // namespace

TThreadConfigClientsHttp::TThreadConfigClientsHttp(const std::string& ANomDossierFichierConfig, const std::string& AUserAgent,
                                                   const std::string& AFichierInfoAuth, const std::string& AFichierCle)
    : TVnThread(nullptr, true),
      FNomDossierASurveiller(ANomDossierFichierConfig),
      FFichierInfoAuth(AFichierInfoAuth.empty() ? FichierInfoAuthUtilisateur() : AFichierInfoAuth),
      FFichierCle(AFichierCle.empty() ? FichierCleUtilisateur() : AFichierCle)
{
  // NomFichier appends the file name directly, so "/etc/app" must become "/etc/app/". An empty
  // folder is left empty.
  if (!FNomDossierASurveiller.empty() && FNomDossierASurveiller.back() != '/')
    FNomDossierASurveiller += '/';
  // Created here rather than in Execute so that a signal sent before the loop runs is kept in the
  // counter. Non-blocking, so neither a read nor a write can stall a thread.
  FEvenement = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (FEvenement < 0)
    LeverErreurSysteme("CreateEvent", errno);
  // Starting values, set before Charger reads the file over them.
  FConfig.SetUserAgent(AUserAgent);
  const TypeRestrictionsApiWindows& LRestrictions = RestrictionsApiWindows();
  FConfig.SetUtiliserVersionsTLSDuSysteme(LRestrictions.UtiliserVersionsTLSDuSysteme);
  FConfig.SetSansSupportTls1_3(LRestrictions.WinhttpSansSupportTls1_3);
  for (const char* E : {"127.0.0.1", "localhost", "<local>"})
    FConfig.AjouterExceptionProxiesConnue(E);
  for (const std::string& U : UrlsTestParDefaut())
    FConfig.AjouterUrlTest(U);
}

TThreadConfigClientsHttp::~TThreadConfigClientsHttp()
{
  // Must precede the close: the loop polls this descriptor and TerminatedSet writes to it to wake
  // the loop.
  Arreter();
  if (FEvenement >= 0)
    close(FEvenement);
}

void TThreadConfigClientsHttp::SignalerEvenement()
{
  // An eventfd adds up what is written: three signals before a read leave 3, and one read resets
  // it to 0, so they cost one wake-up. EAGAIN means the counter is full, hence already readable,
  // and the wake-up is not lost.
  uint64_t LUn = 1;
  if (write(FEvenement, &LUn, sizeof LUn) < 0 && errno != EAGAIN)
    LeverErreurSysteme("SetEvent", errno);
}

// Returns True when AConfig was replaced, which does not tell whether the change was applied. With
// a copy at revision 4 and a live 5, the copy is refreshed and AChangement is not called. With
// both at 5, the change runs, and the result is True only if it moved the revision.
bool TThreadConfigClientsHttp::Operer(TypeConfigClientsHttp& AConfig, const std::function<void(TypeConfigClientsHttp&)>& AChangement)
{
  std::lock_guard V(FSectionCritique);
  bool LRes = false;
  if (AConfig.FRevision != FConfig.FRevision) {
    AConfig = FConfig.Dupliquer();
    LRes = true;
  } else {
    int32_t LAvant = FConfig.FRevision;
    AChangement(FConfig);
    if (FConfig.FRevision != LAvant) {
      AConfig = FConfig.Dupliquer();
      LRes = true;
    }
  }
  // Signalled even when nothing changed; the loop compares revisions, so a needless wake-up causes
  // no write.
  SignalerEvenement();
  return LRes;
}

// Defines a method that forwards its value to the method of the same name in
// TypeConfigClientsHttp. Capturing by reference works because Operer runs the lambda before it
// returns.
#define VN_OPERATION(Nom, TypeArg)                                                    \
  bool TThreadConfigClientsHttp::Nom(TypeArg AValeur, TypeConfigClientsHttp& AConfig) \
  {                                                                                   \
    return Operer(AConfig, [&](TypeConfigClientsHttp& C) { C.Nom(AValeur); });        \
  }
VN_OPERATION(SetAnciennesVersionsTLS, bool)
VN_OPERATION(SetGenreConfigProxy, TypeGenreConfigProxyClientsHttp)
VN_OPERATION(SetProxyHttpVarne, const std::string&)
VN_OPERATION(SetProxyHttpsVarne, const std::string&)
VN_OPERATION(SetTabExceptionsProxiesVarne, const std::vector<std::string>&)
VN_OPERATION(SetUrlConfigProxies, const std::string&)
VN_OPERATION(AjouterUrlConfigProxiesConnue, const std::string&)
VN_OPERATION(AjouterUrlTest, const std::string&)
#undef VN_OPERATION

bool TThreadConfigClientsHttp::AjouterProxyConnu(const std::string& AProxy, TypeConfigClientsHttp& AConfig)
{
  // Checked before Operer, so a refused name raises with neither the configuration nor the
  // caller's copy touched.
  VerifierNom(AProxy);
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) { C.AjouterProxyConnu(AProxy); });
}
bool TThreadConfigClientsHttp::RenommerProxyConnu(const std::string& AAvant, const std::string& AApres, TypeConfigClientsHttp& AConfig)
{
  // Only the new name is checked, which lets an old one containing a slash be renamed.
  VerifierNom(AApres);
  // Both steps run under one lock and one revision check, so no other thread sees the list between
  // the removal and the addition.
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) {
    C.SupprimerProxyConnu(AAvant);
    C.AjouterProxyConnu(AApres);
  });
}
bool TThreadConfigClientsHttp::SupprimerTabProxiesConnus(const std::vector<std::string>& ATabProxies, TypeConfigClientsHttp& AConfig)
{
  // The whole list is one operation: a stale copy removes none of the names, and a current one is
  // refreshed once at the end.
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) {
    for (const std::string& P : ATabProxies)
      C.SupprimerProxyConnu(P);
  });
}
bool TThreadConfigClientsHttp::AjouterExceptionProxiesConnue(const std::string& AException, TypeConfigClientsHttp& AConfig)
{
  VerifierNom(AException);
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) { C.AjouterExceptionProxiesConnue(AException); });
}
bool TThreadConfigClientsHttp::RenommerExceptionProxiesConnue(const std::string& AAvant, const std::string& AApres,
                                                              TypeConfigClientsHttp& AConfig)
{
  VerifierNom(AApres);
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) {
    C.SupprimerExceptionProxiesConnue(AAvant);
    C.AjouterExceptionProxiesConnue(AApres);
  });
}
bool TThreadConfigClientsHttp::SupprimerTabExceptionsProxiesConnues(const std::vector<std::string>& ATabExceptions,
                                                                    TypeConfigClientsHttp& AConfig)
{
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) {
    for (const std::string& E : ATabExceptions)
      C.SupprimerExceptionProxiesConnue(E);
  });
}
bool TThreadConfigClientsHttp::RenommerUrlConfigProxiesConnue(const std::string& AAvant, const std::string& AApres,
                                                              TypeConfigClientsHttp& AConfig)
{
  // No slash check here, since these entries are URLs.
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) {
    C.SupprimerUrlConfigProxiesConnue(AAvant);
    C.AjouterUrlConfigProxiesConnue(AApres);
  });
}
bool TThreadConfigClientsHttp::SupprimerTabUrlConfigProxiesConnues(const std::vector<std::string>& ATabUrl, TypeConfigClientsHttp& AConfig)
{
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) {
    for (const std::string& U : ATabUrl)
      C.SupprimerUrlConfigProxiesConnue(U);
  });
}
bool TThreadConfigClientsHttp::RenommerUrlTest(const std::string& AAvant, const std::string& AApres, TypeConfigClientsHttp& AConfig)
{
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) {
    C.SupprimerUrlTest(AAvant);
    C.AjouterUrlTest(AApres);
  });
}
bool TThreadConfigClientsHttp::SupprimerTabUrlTest(const std::vector<std::string>& ATabUrl, TypeConfigClientsHttp& AConfig)
{
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) {
    for (const std::string& U : ATabUrl)
      C.SupprimerUrlTest(U);
  });
}
bool TThreadConfigClientsHttp::CopierConfigVarneVersConfigSysteme(TypeConfigClientsHttp& AConfig)
{
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) {
    // The system is written first, then read back so that FConfig holds what it now reports, and
    // only then does the configuration switch to the system kind. A stale copy stops all of this,
    // including the system write.
    SetConfigProxyParDefaut(C.ConstruireInfoProxyDeGenre(gcpConfigVarne));
    LireConfigSysteme();
    C.SetGenreConfigProxy(gcpConfigSysteme);
  });
}
bool TThreadConfigClientsHttp::AppliquerPropositionModifConfig(const TypePropositionModifConfigClientsHttp& AProposition,
                                                               TypeConfigClientsHttp& AConfig)
{
  // Applied from a duplicate, so the caller's proposition is not modified.
  TypePropositionModifConfigClientsHttp LCopie = AProposition.Dupliquer();
  return Operer(AConfig, [&](TypeConfigClientsHttp& C) { C.AppliquerPropositionModif(LCopie); });
}

bool TThreadConfigClientsHttp::VerifierChangementConfig(TypeConfigClientsHttp& AConfig, bool AVerifierConfigSysteme)
{
  std::lock_guard V(FSectionCritique);
  // Read before the comparison, so a system proxy that has just changed is reported by this very
  // call.
  if (AVerifierConfigSysteme)
    LireConfigSysteme();
  if (AConfig.FRevision == FConfig.FRevision)
    return false;
  AConfig = FConfig.Dupliquer();
  return true;
}

bool TThreadConfigClientsHttp::TryGetInfoAuthProxy(const std::string& AProxy, uint32_t ASchemas, uint32_t APremierSchema,
                                                   uint32_t& ASchemaRetenu, TypeInfoAuthHttp& AInfoAuth)
{
  std::lock_guard V(FSectionCritique);
  // A lookup can itself move the revision, in which case the loop is woken to write the result.
  int32_t LAvant = FConfig.FRevision;
  bool LRes = FConfig.TryGetInfoAuthProxy(AProxy, ASchemas, APremierSchema, ASchemaRetenu, AInfoAuth);
  if (FConfig.FRevision != LAvant)
    SignalerEvenement();
  return LRes;
}

// Takes no caller's copy, so unlike Operer it has no stale case: it applies to whatever is live.
void TThreadConfigClientsHttp::SetInfoAuthProxy(const std::string& AProxy, const TypeInfoAuthHttp& AInfoAuth)
{
  std::lock_guard V(FSectionCritique);
  FConfig.SetInfoAuthProxy(AProxy, AInfoAuth.Dupliquer());
  SignalerEvenement();
}

std::vector<std::string> TThreadConfigClientsHttp::GetTabProxiesAvecInfoAuth()
{
  std::lock_guard V(FSectionCritique);
  return FConfig.GetTabProxiesAvecInfoAuth();
}

void TThreadConfigClientsHttp::SupprimerInfoAuthDeProxies(const std::vector<std::string>& ATabProxies)
{
  std::lock_guard V(FSectionCritique);
  // Several removals lead to one signal, and to none if no proxy had credentials to remove and the
  // revision stayed put.
  int32_t LAvant = FConfig.FRevision;
  for (const std::string& P : ATabProxies)
    FConfig.SupprimerInfoAuthDeProxy(P);
  if (FConfig.FRevision != LAvant)
    SignalerEvenement();
}

void TThreadConfigClientsHttp::AjouterTraitement(const IPtr<ITraitementConfigClientsHttp>& ATraitement)
{
  {
    std::lock_guard V(FSectionCritique);
    FTraitementsEnCours.push_back(ATraitement);
  }
  // The job does not run here: its first step waits for the thread's next wake-up, caused by this
  // signal.
  SignalerEvenement();
}

void TThreadConfigClientsHttp::DemanderArret()
{
  // The flag is set before the signal. In the other order the loop could use up the wake-up, still
  // see False and go back to waiting, as a timeout does not test the flag.
  FArretDemande.store(true);
  SignalerEvenement();
}

void TThreadConfigClientsHttp::LireConfigSysteme()
{
  TypeInfoProxyHttp LInfo = GetConfigProxyParDefaut();
  // The flag forces the first reading through, even if it equals the default-built value; later
  // equal readings leave the revision and the loop alone.
  if (FInfoProxySystemeLue && LInfo == FInfoProxyParDefautSysteme)
    return;
  FInfoProxySystemeLue = true;
  FInfoProxyParDefautSysteme = LInfo;
  FConfig.AffecterInfoProxySysteme(LInfo);
  SignalerEvenement();
}

void TThreadConfigClientsHttp::Purger()
{
  int32_t LAvant = FConfig.FRevision;
  // Iterates over copies because the removals modify the live lists.
  for (const std::string& P : std::vector<std::string>(FConfig.FTabProxiesConnus))
    if (ContientSlash(P))
      FConfig.SupprimerProxyConnu(P);
  for (const std::string& E : std::vector<std::string>(FConfig.FTabExceptionsProxiesConnues))
    if (ContientSlash(E))
      FConfig.SupprimerExceptionProxiesConnue(E);
  if (FConfig.FRevision != LAvant)
    SignalerEvenement();
}

// Under the lock: the file's values, the user's credentials, the system's setting.
void TThreadConfigClientsHttp::Charger()
{
  try {
    FConfig.LireXml(FDocument->GetNodeRoot());
  } catch (const std::exception& E) {
    // A bad value never stops the start-up: what was read stays, the rest keeps its defaults.
    TTraceSimple::Tracer(CNomTraceConfigClientsHttp, E.what(), 1);
  }
  // Runs even when the XML failed, so credentials and the system's proxy are still read.
  FConfig.LireInfoAuthUtilisateur(FFichierInfoAuth, FFichierCle);
  LireConfigSysteme();
}

void TThreadConfigClientsHttp::RechargerApresModifExterne()
{
  // The file is read before taking the lock, so callers are not held up by the disk.
  FDocument->LireFichier();
  {
    std::lock_guard V(FSectionCritique);
    Charger();
    // Taken after Charger, so that values just loaded are not written back, but before Purger, so
    // that names it removes do count as a change to write.
    FRevisionDerniereEcriture = FConfig.FRevision;
    Purger();
  }
  ReveillerThreadPrincipal();
}

void TThreadConfigClientsHttp::Execute()
{
  FDocument = TPersistanceParametresApplicatif::CreateAvecVersion(NomFichier(), CVersionFichierConfigClientsHttp);
  FDocument->SetTraitementModifExterne(
    IPtr<ITraitementModifExternePersistanceApplicatif>(Creer<TTraitementModifExterneConfigClientsHttp>(this)));
  int64_t LProchaineLectureSysteme = 0;
  {
    std::lock_guard V(FSectionCritique);
    Charger();
    LProchaineLectureSysteme = TickMonotoneMs() + CIntervalleLectureSystemeMs;
    FRevisionDerniereEcriture = FConfig.FRevision;
    Purger();
  }
  // Sent after the first load and outside the lock, so whoever waits for it finds the file's
  // values in place.
  SignalerFinInitialisation();

  // The folder is watched rather than the file, which also catches a file replaced by a rename.
  int LSurveillance = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (LSurveillance < 0 ||
      inotify_add_watch(LSurveillance, FNomDossierASurveiller.c_str(),
                        IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE | IN_ATTRIB) < 0) {
    // Saved first because close may overwrite errno.
    int e = errno;
    if (LSurveillance >= 0)
      close(LSurveillance);
    LeverErreurSysteme("FindFirstChangeNotification", e);
  }
  try {
    // Catches a change made between the load above and the start of the watch, for which no event
    // would come.
    FDocument->VerifierModifExterne();
    for (;;) {
      pollfd LAttente[2] = {{FEvenement, POLLIN, 0}, {LSurveillance, POLLIN, 0}};
      int r = poll(LAttente, 2, CDelaiAttenteMs);
      if (r < 0) {
        // A signal handler interrupted the wait; nothing has failed, so wait again.
        if (errno == EINTR)
          continue;
        LeverErreurSysteme("WaitForMultipleObjects", errno);
      }
      if (LAttente[0].revents & POLLIN) {
        // The counter is reset before the state is examined: a signal sent during the work below
        // makes the next poll return at once.
        uint64_t LCompte;
        (void)!read(FEvenement, &LCompte, sizeof LCompte);
        bool LEcrire = false, LFin = false;
        TypeConfigClientsHttp LAEcrire;
        {
          std::lock_guard V(FSectionCritique);
          // Walks a copy because finished jobs are erased from the live list. Each job gets one
          // step per wake-up, and an unfinished one advances again at the next signal.
          std::vector<IPtr<ITraitementConfigClientsHttp>> LTraitements = FTraitementsEnCours;
          for (const IPtr<ITraitementConfigClientsHttp>& T : LTraitements) {
            T->Avancer(FConfig);
            if (T->EstAcheve())
              std::erase(FTraitementsEnCours, T);
          }
          // If the last revision was 9 and the live one is 12, a single write covers all the
          // changes. The copy lets the disk work happen after the lock is released.
          if (FConfig.FRevision != FRevisionDerniereEcriture) {
            FConfig.EcrireXml(FDocument->GetNodeRoot());
            FRevisionDerniereEcriture = FConfig.FRevision;
            LAEcrire = FConfig;
            LEcrire = true;
          }
          // Decided after the pending write has been noted, so the last changes are written before
          // leaving. A requested stop waits until no job remains.
          LFin = FArretDemande.load() && FTraitementsEnCours.empty();
        }
        if (LEcrire) {
          if (FDocument->EcrireFichier()) {
            ++FNombreEcritures;
            // With no credentials left, an existing file is still rewritten so that removed ones
            // do not linger, but a missing file is not created.
            if (!LAEcrire.FTabProxiesAvecInfoAuth.empty() || access(FFichierInfoAuth.c_str(), F_OK) == 0)
              LAEcrire.EcrireInfoAuthUtilisateur(FFichierInfoAuth, FFichierCle);
          }
          ReveillerThreadPrincipal();
        }
        if (LFin)
          break;
      }
      if (LAttente[1].revents & POLLIN) {
        char LTampon[4096];
        // The events' content is ignored: they are drained until the non-blocking read finds
        // nothing, then the document is checked once for the lot.
        while (read(LSurveillance, LTampon, sizeof LTampon) > 0) {}
        FDocument->VerifierModifExterne();
      }
      if (r == 0) {
        std::lock_guard V(FSectionCritique);
        if (TickMonotoneMs() >= LProchaineLectureSysteme) {
          LProchaineLectureSysteme = TickMonotoneMs() + CIntervalleLectureSystemeMs;
          LireConfigSysteme();
        }
      }
    }
  } catch (...) {
    close(LSurveillance);
    // Releases the document, whose handler holds a bare pointer to this thread, before the
    // exception leaves.
    FDocument = nullptr;
    throw;
  }
  close(LSurveillance);
  FDocument = nullptr;
  // Comes last, once the loop has ended and the document is released.
  TClasseFinalisable::FinaliserTout(cfFinalisationThread);
}
