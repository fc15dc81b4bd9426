/*
 * Runs a file watcher against real files in a temporary folder, changed through a separate shell
 * process, and checks what reaches the subscriber. The fixture installs a tick clock made of the
 * monotonic clock plus FDecalage, so a test jumps over the restart delay by changing the offset.
 * Attendre runs the console loop until a condition holds, for reports that must come; Etapes runs
 * a fixed number of idle steps. To show that nothing is reported, a test first waits for
 * NotificationsLues, then runs idle steps, so that silence is not mere lateness.
 */
#include "CommunProduits/Serialisation/SurveillantModificationFichier.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "tests/Commun/AttendreQue.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
class TAbonne : public TObjetInterfacable, public ITraitementSurModificationFichier
{
  VN_CLASSE(TAbonne, TObjetInterfacable, ITraitementSurModificationFichier)
public:
  void SurModification(const std::string& ANomFichier) override
  {
    ++FModifications;
    FNom = ANomFichier;
  }
  void SurErreurSurveillance(const std::string&, std::exception_ptr AException) override
  {
    try {
      std::rethrow_exception(AException);
    } catch (const Exception& E) {
      FErreurs.push_back(E.Message);
    }
  }
  int FModifications = 0;
  std::string FNom;
  std::vector<std::string> FErreurs;
};

class TCondition : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TCondition, TObjetInterfacable, IConditionFinDAttente)
public:
  explicit TCondition(std::function<bool()> AFinie) : FFinie(std::move(AFinie)) {}
  bool EstFinie(bool, bool) override { return FFinie(); }
  std::function<bool()> FFinie;
};

// Another process writes the file, as an editor would.
// True once the kernel holds no change notification that a watch has not read, and the watchers'
// threads, like every other, sleep: what was written has been looked at, reported or not.
bool NotificationsLues()
{
  for (const auto& LEntree : std::filesystem::directory_iterator("/proc/self/fd")) {
    // A descriptor can close between the listing and the read; with the error code the link then
    // reads as an empty path and is skipped, where the other overload would throw.
    std::error_code LErreur;
    if (std::filesystem::read_symlink(LEntree.path(), LErreur).string() != "anon_inode:inotify")
      continue;
    pollfd LAttente{std::stoi(LEntree.path().filename().string()), POLLIN, 0};
    // A zero timeout makes poll return at once: 0 means nothing to read. 1 (unread events) and -1
    // (failure) both answer false, and the caller asks again.
    if (poll(&LAttente, 1, 0) != 0)
      return false;
  }
  // Empty queues are not enough: a thread may have read its events and still be handling them.
  return ProcessusAuRepos();
}

void EcrireParUnAutreProcessus(const std::string& AChemin, const std::string& ATexte)
{
  // Appends, so each call lengthens the file, and creates it if it is absent. Text and path stand
  // between single quotes, so neither may hold one.
  const std::string LCommande = "printf '%s' '" + ATexte + "' >> '" + AChemin + "'";
  ASSERT_EQ(std::system(LCommande.c_str()), 0);
}

class SurveillantModificationFichier : public testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/surveillantXXXXXX";
    ASSERT_NE(mkdtemp(LModele), nullptr);
    FDossier = LModele;
    FFichier = FDossier + "/reglages.xml";
    EcrireParUnAutreProcessus(FFichier, "<a/>");
    InstallerHorlogeTickCount([this] { return TickMonotoneMs() + FDecalage; });
  }
  void TearDown() override
  {
    // The watcher goes first, while the clock and the folder it uses still exist; the clock goes
    // before the fixture whose address its lambda holds.
    if (FSurveillant)
      TServicesApplication::Enlever(FSurveillant);
    FSurveillant = nullptr;
    InstallerHorlogeTickCount({});
    std::filesystem::remove_all(FDossier);
  }
  void Surveiller(const std::string& AFichier)
  {
    if (FSurveillant)
      TServicesApplication::Enlever(FSurveillant);
    FSurveillant = IPtr<IServiceVarneSurveillantModificationFichier>(Creer<TSurveillantModificationFichier>(
      AFichier, IPtr<ITraitementSurModificationFichier>(FAbonne.get()), FILE_NOTIFY_CHANGE_LAST_WRITE));
    TServicesApplication::Ajouter(FSurveillant, dsiIdle, psiIndifferent, true);
  }
  // The console loop, until APret or 5 s; the watcher's thread wakes it.
  bool Attendre(std::function<bool()> APret)
  {
    // The deadline reads the unshifted clock, so a change of FDecalage neither shortens nor
    // stretches the 5 s. The condition also ends on timeout, hence the second APret() for the real
    // answer.
    const int64_t LFin = TickMonotoneMs() + 5000;
    FAttente->Attendre(IPtr<IConditionFinDAttente>(Creer<TCondition>([&] { return APret() || TickMonotoneMs() > LFin; })), 100);
    return APret();
  }
  // Writes until the watcher's thread has set its watch and reported.
  void PremiereModification()
  {
    // A write made before the thread has set its watch goes unseen, so it is repeated, up to 20
    // times. The count then returns to 0, so tests count only what follows.
    for (int i = 0; i < 20 && FAbonne->FModifications == 0; ++i) {
      EcrireParUnAutreProcessus(FFichier, "x");
      Attendre([&] { return FAbonne->FModifications > 0; });
    }
    ASSERT_GT(FAbonne->FModifications, 0);
    FAbonne->FModifications = 0;
  }
  void Etapes(int ANombre)
  {
    for (int i = 0; i < ANombre; ++i)
      TServicesApplication::Invoquer(dsiIdle);
  }

  std::string FDossier, FFichier;
  std::atomic<int64_t> FDecalage{0};
  IPtr<IAttente> FAttente = AttenteConsoleDeTestInterface();
  IPtr<TAbonne> FAbonne{Creer<TAbonne>()};
  IPtr<IServiceVarneSurveillantModificationFichier> FSurveillant;
};
}  // namespace

TEST_F(SurveillantModificationFichier, UneModificationParUnAutreProcessusEstSignaleeUneFois)
{
  Surveiller(FFichier);
  PremiereModification();
  EXPECT_EQ(FAbonne->FNom, FFichier);
  // Two changes between two idle steps, each seen by the watch: one report.
  EcrireParUnAutreProcessus(FFichier, "y");
  // Identical unread events can be merged by the kernel, so y has to be read before z is written.
  // The five steps further down leave room for an unwanted second report.
  ASSERT_TRUE(AttendreQue(NotificationsLues));
  EcrireParUnAutreProcessus(FFichier, "z");
  ASSERT_TRUE(AttendreQue(NotificationsLues));
  Etapes(5);
  EXPECT_EQ(FAbonne->FModifications, 1);
}

TEST_F(SurveillantModificationFichier, UnAutreFichierDuDossierNeComptePasUnRemplacementOui)
{
  Surveiller(FFichier);
  PremiereModification();
  EcrireParUnAutreProcessus(FDossier + "/autre.txt", "x");
  ASSERT_TRUE(AttendreQue(NotificationsLues));
  Etapes(5);
  EXPECT_EQ(FAbonne->FModifications, 0);
  // Written beside and renamed over it, as the settings files are.
  EcrireParUnAutreProcessus(FDossier + "/reglages.tmp", "<b/>");
  // Dated apart from the file it replaces, whatever the file system's resolution.
  std::filesystem::last_write_time(FDossier + "/reglages.tmp", std::filesystem::last_write_time(FFichier) + std::chrono::seconds(1));
  std::filesystem::rename(FDossier + "/reglages.tmp", FFichier);
  EXPECT_TRUE(Attendre([&] { return FAbonne->FModifications == 1; }));
}

TEST_F(SurveillantModificationFichier, UneErreurEstSignaleeEtLaSurveillanceRepriseUneMinutePlusTard)
{
  const std::string LSousDossier = FDossier + "/pas encore";
  Surveiller(LSousDossier + "/reglages.xml");
  ASSERT_TRUE(Attendre([&] { return !FAbonne->FErreurs.empty(); }));
  ASSERT_EQ(FAbonne->FErreurs.size(), 1u);
  EXPECT_EQ(FAbonne->FErreurs[0].rfind("Erreur interne (FindFirstChangeNotification, 0x00000002) : ", 0), 0u) << FAbonne->FErreurs[0];

  std::filesystem::create_directory(LSousDossier);
  Etapes(3);
  // The real clock runs on under the offset, so the 1 s margin absorbs the time the test itself
  // takes.
  FDecalage = DelaiRedemarrageSurveillanceMs - 1000;
  Etapes(3);
  EXPECT_EQ(FAbonne->FErreurs.size(), 1u);
  FDecalage = DelaiRedemarrageSurveillanceMs + 1000;
  Etapes(1);  // restarted
  FFichier = LSousDossier + "/reglages.xml";
  PremiereModification();
  EXPECT_EQ(FAbonne->FErreurs.size(), 1u);
}

TEST_F(SurveillantModificationFichier, DetacheIlNeSignaleNiNeRedemarrePlusRien)
{
  const std::string LSousDossier = FDossier + "/pas encore";
  Surveiller(LSousDossier + "/reglages.xml");
  // Detached before any idle step has run: an error raised by its thread must stay unheard, even
  // ten restart delays later.
  FSurveillant->Detacher();
  ASSERT_TRUE(AttendreQue(NotificationsLues));  // its thread has failed, or sleeps
  FDecalage = 10 * DelaiRedemarrageSurveillanceMs;
  Etapes(5);
  EXPECT_TRUE(FAbonne->FErreurs.empty());

  Surveiller(FFichier);
  PremiereModification();
  FSurveillant->Detacher();
  EcrireParUnAutreProcessus(FFichier, "y");
  ASSERT_TRUE(AttendreQue(NotificationsLues));
  Etapes(5);
  EXPECT_EQ(FAbonne->FModifications, 0);
}
