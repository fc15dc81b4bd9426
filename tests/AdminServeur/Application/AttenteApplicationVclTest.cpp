// The blocking wait of the graphical process: its timer, nested waits, what runs while it pumps
// the loop, and the wake-up of a blocked wait by a worker thread.
#include "AdminServeur/Application/AttenteApplicationVcl.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "CommunProduits/Fondation/VnThread.h"
#include "CommunProduits/Serialisation/CallbackAvecAttente.h"
#include "EssaisApplication.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
// A condition whose answer is the test's; it sees every question.
class TConditionEssai : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionEssai, TObjetInterfacable, IConditionFinDAttente)
public:
  explicit TConditionEssai(std::function<bool(bool AArret, bool AAvantBlocage)> AFinie) : FFinie(std::move(AFinie)) {}
  bool EstFinie(bool AArret, bool AAvantBlocage) override { return FFinie(AArret, AAvantBlocage); }

private:
  std::function<bool(bool, bool)> FFinie;
};

IPtr<IConditionFinDAttente> Condition(std::function<bool(bool, bool)> AFinie)
{
  return IPtr<IConditionFinDAttente>(Creer<TConditionEssai>(std::move(AFinie)));
}

// Runs AScenario with the wait that the graphical level registered, inside a run of that level.
void AvecAttente(const std::function<void(TAttenteApplicationVcl&)>& AScenario)
{
  TObjetPossede<TApplicationVclEssai> LApplication(Creer<TApplicationVclEssai>());
  LApplication->FExecuter = [&] {
    IPtr<IAttente> LAttente = LApplication->GetExtension<IAttente>();
    AScenario(*dynamic_cast<TAttenteApplicationVcl*>(LAttente.get()));
    BouclePrincipaleDisponible = false;
  };
  LApplication->Execute();
}

class AttenteApplicationVcl : public ::testing::Test
{
protected:
  void SetUp() override { InitialiserFenetres(bfHeadless); }
};
}  // namespace

// The timer's interval while a wait runs: stopped without delay nor periodic wake-up; the delay;
// with a periodic wake-up, the delay when it lies in 1 .. 60000, else 60000.
TEST_F(AttenteApplicationVcl, MinuterieSelonLeDelaiEtLeReveilPeriodique)
{
  struct
  {
    int Activations;
    int64_t Delai;
    uint32_t Intervalle;
  } LCas[] = {
    {0, 0, 0}, {0, 500, 500}, {0, 120000, 120000}, {1, 0, 60000}, {1, 500, 500}, {1, 120000, 60000}, {2, 60000, 60000}, {0, -5, 0},
  };
  AvecAttente([&](TAttenteApplicationVcl& A) {
    for (const auto& C : LCas) {
      for (int i = 0; i < C.Activations; ++i)
        A.ActiverReveilSurInactiviteLongue();
      uint32_t LPendant = 1;
      A.Attendre(Condition([&](bool, bool) {
                   LPendant = A.IntervalleMinuterie();
                   return true;
                 }),
                 C.Delai);
      EXPECT_EQ(LPendant, C.Intervalle) << C.Activations << " " << C.Delai;
      EXPECT_EQ(A.IntervalleMinuterie(), C.Activations ? 60000u : 0u);
      for (int i = 0; i < C.Activations; ++i)
        A.DesactiverReveilSurInactiviteLongue();
      EXPECT_EQ(A.IntervalleMinuterie(), 0u);
    }
    // Outside any wait too.
    A.ActiverReveilSurInactiviteLongue();
    EXPECT_EQ(A.IntervalleMinuterie(), 60000u);
    A.DesactiverReveilSurInactiviteLongue();
  });
}

// A nested wait only shortens the period; each wait gets its own back on the way out, the
// counter of waits as well.
TEST_F(AttenteApplicationVcl, AttentesImbriquees)
{
  struct
  {
    int64_t Exterieur, Interieur, PendantInterieur;
  } LCas[] = {{200, 1000, 200}, {1000, 200, 200}, {0, 300, 300}, {300, 0, 300}};
  AvecAttente([&](TAttenteApplicationVcl& A) {
    for (const auto& C : LCas) {
      EXPECT_FALSE(A.AttenteEnCours());
      std::vector<int64_t> LVus;
      bool LEntre = false;
      A.Attendre(Condition([&](bool, bool) {
                   EXPECT_TRUE(A.AttenteEnCours());
                   if (LEntre)
                     return true;
                   LEntre = true;
                   LVus.push_back(A.DelaiMaxAvantVerif());
                   A.Attendre(Condition([&](bool, bool) {
                                LVus.push_back(A.DelaiMaxAvantVerif());
                                LVus.push_back(A.IntervalleMinuterie());
                                return true;
                              }),
                              C.Interieur);
                   LVus.push_back(A.DelaiMaxAvantVerif());
                   LVus.push_back(A.IntervalleMinuterie());
                   return false;
                 }),
                 C.Exterieur);
      EXPECT_EQ(LVus, (std::vector<int64_t>{C.Exterieur, C.PendantInterieur, C.PendantInterieur, C.Exterieur, C.Exterieur}));
      EXPECT_FALSE(A.AttenteEnCours());
      EXPECT_EQ(A.DelaiMaxAvantVerif(), 0);
      EXPECT_EQ(A.IntervalleMinuterie(), 0u);
    }
  });
}

// A condition that fails leaves the wait with its counter and period restored.
TEST_F(AttenteApplicationVcl, UneConditionQuiEchoueRestaureLAttente)
{
  AvecAttente([](TAttenteApplicationVcl& A) {
    A.ActiverReveilSurInactiviteLongue();
    EXPECT_THROW(A.Attendre(Condition([](bool, bool) -> bool { throw Exception("condition"); }), 700), Exception);
    EXPECT_FALSE(A.AttenteEnCours());
    EXPECT_EQ(A.DelaiMaxAvantVerif(), 0);
    EXPECT_EQ(A.IntervalleMinuterie(), 60000u);
    A.DesactiverReveilSurInactiviteLongue();
  });
}

// Once the application is terminated the timer stops whatever the counters say, and the
// condition is told to stop.
TEST_F(AttenteApplicationVcl, ApplicationTermineeMinuterieArretee)
{
  AvecAttente([](TAttenteApplicationVcl& A) {
    Application->Terminate();
    Application->ProcessMessages();
    ASSERT_TRUE(Application->Terminated());
    A.ActiverReveilSurInactiviteLongue();
    uint32_t LPendant = 1;
    bool LArret = false;
    A.Attendre(Condition([&](bool AArret, bool) {
                 LPendant = A.IntervalleMinuterie();
                 LArret = AArret;
                 return true;
               }),
               500);
    EXPECT_EQ(LPendant, 0u);
    EXPECT_TRUE(LArret);
    A.DesactiverReveilSurInactiviteLongue();
    Application->Reinitialiser();
  });
}

// While a wait pumps the loop the idle services run (and the main thread's timers), never the
// main-loop services; the condition is asked before each step and before the loop would block.
TEST_F(AttenteApplicationVcl, SeulsLesServicesInactifsTournentPendantLAttente)
{
  AvecAttente([](TAttenteApplicationVcl& A) {
    IPtr<TServiceEssai> LInactif;
    LInactif = AjouterService(dsiIdle, [&] { return LInactif->FPas >= 2; });
    IPtr<TServiceEssai> LBoucle = AjouterService(dsiBouclePrincApp, [] { return true; });
    std::vector<std::string> LQuestions;
    A.Attendre(Condition([&](bool, bool AAvantBlocage) {
                 LQuestions.push_back(std::to_string(LInactif->FPas) + (AAvantBlocage ? " avant blocage" : ""));
                 return LInactif->FPas >= 2;
               }),
               0);
    // Busy at the first step: the loop polls without asking; done at the second: asked before it
    // would block, met, so it does not.
    EXPECT_EQ(LQuestions, (std::vector<std::string>{"0", "1", "2 avant blocage", "2"}));
    EXPECT_EQ(LBoucle->FPas, 0);
    EXPECT_EQ(Application->NombreAttentes(), 0u);  // a condition met never blocks
    (void)TServicesApplication::Enlever(IPtr<IServiceVarne>(LInactif.get()));
    (void)TServicesApplication::Enlever(IPtr<IServiceVarne>(LBoucle.get()));
  });
}

// DesactiverFenetres disables the enabled top-level windows but the application's own;
// ReactiverFenetres gives back exactly those.
TEST_F(AttenteApplicationVcl, FenetresDesactiveesPuisReactivees)
{
  AvecAttente([](TAttenteApplicationVcl& A) {
    TCreationFenetre c;
    HWND LActive = CreerFenetre(c), LDejaInactive = CreerFenetre(c);
    (void)EnableWindow(LDejaInactive, false);
    void* LListe = A.DesactiverFenetres();
    EXPECT_FALSE(IsWindowEnabled(LActive));
    EXPECT_TRUE(IsWindowEnabled(Application->Handle()));
    A.ReactiverFenetres(LListe);
    EXPECT_TRUE(IsWindowEnabled(LActive));
    EXPECT_FALSE(IsWindowEnabled(LDejaInactive));
    A.ReactiverFenetres(nullptr);
    (void)DestroyWindow(LActive);
    (void)DestroyWindow(LDejaInactive);
  });
}

namespace
{
// The worker satisfies the condition only once the wait has asked it (and then has had time to
// block): counting from the worker's start instead made the test depend on how long a loaded
// machine takes to show the window.
// Returns once the wait has asked its condition, gone into the message wait (a loaded machine
// can keep the main thread away from it for longer than any fixed pause) and sleeps in the
// system call, so that the wake-up is what ends it.
void AttendreQueLAttenteAitCommence(const std::atomic<bool>& AInterroge, uint64_t AAttentesAvant)
{
  EXPECT_TRUE(AttendreQue([&] { return AInterroge.load(); }));
  EXPECT_TRUE(AttendreQue([&] { return Application->NombreAttentes() > AAttentesAvant; }));
  EXPECT_TRUE(AttendreQue([] { return ThreadEndormi(IdThreadPrincipal()); }));
}

// A worker without a controller of its own: its wake-up goes to the registered main-thread one.
class TThreadSansControleur : public TVnThread
{
  VN_CLASSE(TThreadSansControleur, TVnThread)
public:
  std::atomic<bool>* FFait = nullptr;
  std::atomic<bool>* FInterroge = nullptr;
  uint64_t FAttentesAvant = 0;

protected:
  void Execute() override
  {
    AttendreQueLAttenteAitCommence(*FInterroge, FAttentesAvant);
    FFait->store(true);
    ReveillerThreadPrincipal();
  }
};

class ReveilAttenteBloquee : public ::testing::TestWithParam<TypeBackendFenetres>
{};

// A wait blocked in the message wait, no timer running, ends when a worker satisfies its
// condition and wakes the main thread: by the wait's own Reveiller, or by the process-wide
// wake-up of a thread that has no controller.
void ScenarioReveil(TypeBackendFenetres ABackend, bool AParLeThread)
{
  AvecAttente([&](TAttenteApplicationVcl& A) {
    if (ABackend == bfSDL) {
      TCreationFenetre c;
      c.Titre = "Attente";
      c.Limites = Bounds(30, 30, 160, 100);
      (void)ShowWindow(CreerFenetre(c), SW_SHOW);
    }
    std::atomic<bool> LFait{false}, LInterroge{false};
    const uint64_t LAttentesAvant = Application->NombreAttentes();
    std::thread LTravail;
    TObjetPossede<TThreadSansControleur> LThread;
    if (AParLeThread) {
      LThread.reset(Creer<TThreadSansControleur>());
      LThread->FFait = &LFait;
      LThread->FInterroge = &LInterroge;
      LThread->FAttentesAvant = LAttentesAvant;
      LThread->Start();
    } else {
      LTravail = std::thread([&] {
        AttendreQueLAttenteAitCommence(LInterroge, LAttentesAvant);
        LFait = true;
        A.Reveiller(nullptr);
      });
    }
    const auto LDebut = std::chrono::steady_clock::now();
    A.Attendre(Condition([&](bool, bool) {
                 LInterroge = true;
                 return LFait.load();
               }),
               0);
    const auto LDuree = std::chrono::steady_clock::now() - LDebut;
    EXPECT_TRUE(LFait);
    EXPECT_EQ(A.IntervalleMinuterie(), 0u);
    EXPECT_GE(Application->NombreAttentes(), 1u);  // it did block
    EXPECT_LT(LDuree, std::chrono::seconds(5));
    if (LTravail.joinable())
      LTravail.join();
  });
}

TEST_P(ReveilAttenteBloquee, ParSonReveil)
{
  VN_SAUTER_SANS_AFFICHAGE(GetParam());
  VN_DANS_UN_ENFANT(GetParam(), [&] { ScenarioReveil(GetParam(), false); });
}

TEST_P(ReveilAttenteBloquee, ParLeReveilDUnThreadSansControleur)
{
  VN_SAUTER_SANS_AFFICHAGE(GetParam());
  VN_DANS_UN_ENFANT(GetParam(), [&] { ScenarioReveil(GetParam(), true); });
}

INSTANTIATE_TEST_SUITE_P(Backends, ReveilAttenteBloquee, testing::Values(bfHeadless, bfSDL), NomBackend);
}  // namespace

// A remote call whose peer stays silent: no message comes, yet the status's wait ends at its
// time-out, not when something happens to wake the loop (the watchdog's late wake-up). Last of
// the suite: it blocks the loop, which the tests before it count on never happening.
TEST_F(AttenteApplicationVcl, UnStatutSansReponseFinitAuDelaiDepasse)
{
  AvecAttente([](TAttenteApplicationVcl& AAttente) {
    IPtr<ICallbackStatutOperationResult> LStatut = CreerCallbackAvecAttente();
    std::atomic<bool> LFini{false};
    std::thread LGarde([&] {
      if (!AttendreQue([&] { return LFini.load(); }, 5000))
        AAttente.Reveiller(nullptr);
    });
    const auto LDebut = std::chrono::steady_clock::now();
    std::string LMessage;
    try {
      LStatut->Attendre(IPtr<IAttente>(&AAttente), nullptr, 150);
    } catch (const Exception& E) {
      LMessage = E.Message;
    }
    const auto LDuree = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - LDebut).count();
    LFini = true;
    LGarde.join();
    EXPECT_EQ(LStatut->CodeErreur(), static_cast<uint32_t>(CodeEchecDelaiDepasse));
    EXPECT_EQ(LMessage, CallbackAvecAttente_RS_Timeout.Texte());
    EXPECT_GE(LDuree, 150);
    EXPECT_LT(LDuree, 3000);
    // The period is given back with the wait.
    EXPECT_EQ(AAttente.IntervalleMinuterie(), 0u);
    Application->Reinitialiser();
  });
}
