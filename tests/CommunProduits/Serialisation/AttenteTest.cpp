#include "CommunProduits/Serialisation/AttenteBloquante.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "CommunProduits/Serialisation/CallbackAvecAttente.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "CommunProduits/Serialisation/MinuteriesBouclePrincipale.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Threads/Thread.h"
#include "tests/Commun/AttendreQue.h"
#include "tests/Commun/HorlogeEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "Plateforme/Threads/Thread.h"

namespace
{
// A condition given by a function of (application stops, about to block).
class TCondition : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TCondition, TObjetInterfacable, IConditionFinDAttente)
public:
  explicit TCondition(std::function<bool(bool, bool)> AFinie) : FFinie(std::move(AFinie)) {}
  bool EstFinie(bool AArret, bool AAvantBlocage) override { return FFinie(AArret, AAvantBlocage); }
  std::function<bool(bool, bool)> FFinie;
};

IPtr<IConditionFinDAttente> Condition(std::function<bool(bool, bool)> AFinie)
{
  return IPtr<IConditionFinDAttente>(Creer<TCondition>(std::move(AFinie)));
}

// Over after N checks that were not made before blocking.
IPtr<IConditionFinDAttente> ApresVerifications(int ANombre, int* ACompteur = nullptr)
{
  auto LCompte = std::make_shared<int>(0);
  return Condition([=](bool, bool AAvantBlocage) {
    if (!AAvantBlocage)
      ++*LCompte;
    if (ACompteur)
      *ACompteur = *LCompte;
    return *LCompte > ANombre;
  });
}

class TService : public TServiceVarneNonReentrant
{
  VN_CLASSE(TService, TServiceVarneNonReentrant)
public:
  explicit TService(std::function<bool()> AAction) : FAction(std::move(AAction)) {}
  bool Executer() override { return FAction(); }
  std::function<bool()> FAction;
};

IPtr<IServiceVarne> ServiceIdle(std::function<bool()> AAction)
{
  IPtr<IServiceVarne> LService(Creer<TService>(std::move(AAction)));
  TServicesApplication::Ajouter(LService, dsiIdle, psiIndifferent, true);
  return LService;
}

// A fake tick clock that the tests move by hand.
struct THorlogeFactice
{
  THorlogeFactice()
  {
    InstallerHorlogeTickCount([this] { return FTick.load(); });
  }
  ~THorlogeFactice() { InstallerHorlogeTickCount({}); }
  std::atomic<int64_t> FTick{1000000};
};
}  // namespace

TEST(Attente, ReveilleeDepuisUnAutreThreadSansBorne)
{
  IPtr<TAttenteBloquante> LAttente(Creer<TAttenteBloquante>());
  std::atomic<bool> LFini{false};
  std::atomic<bool> LDemandee{false};
  std::thread LAutre([&] {
    // Once the wait has asked its condition: it sleeps, or is about to, and the wake-up is kept.
    EXPECT_TRUE(AttendreQue([&] { return LDemandee.load(); }));
    LFini = true;
    LAttente->Reveiller(nullptr);
  });
  bool LEnCours = false;
  LAttente->Attendre(Condition([&](bool, bool) {
                       LEnCours = LAttente->AttenteEnCours();
                       LDemandee = true;
                       return LFini.load();
                     }),
                     0);
  LAutre.join();
  EXPECT_TRUE(LEnCours);
  EXPECT_FALSE(LAttente->AttenteEnCours());
}

TEST(Attente, UnReveilAnterieurAuSommeilLeFaitRevenirAussitot)
{
  IPtr<TAttenteBloquante> LAttente(Creer<TAttenteBloquante>());
  LAttente->Reveiller(nullptr);
  // One check before the sleep, one after the wake-up: without the stored signal this hangs.
  LAttente->Attendre(ApresVerifications(1), 0);
}

TEST(Attente, LaPlusPetiteBorneDesAttentesImbriqueesReste)
{
  IPtr<TAttenteBloquante> LAttente(Creer<TAttenteBloquante>());
  bool LImbriquee = false;
  int LVerificationsApres = 0;
  THorlogeEssai LHorloge;
  const int64_t LDebut = LHorloge.Maintenant();
  {
    THorlogeEnMarche LMarche(LHorloge);
    LAttente->Attendre(Condition([&](bool, bool) {
                         if (!LImbriquee) {
                           LImbriquee = true;
                           // A bound of 20 s would make this take a minute of the clock.
                           LAttente->Attendre(ApresVerifications(3), 20000);
                           return false;
                         }
                         return ++LVerificationsApres > 3;
                       }),
                       20);
  }
  // Six sleeps of 20 ms at least, far fewer than one of 20 s.
  EXPECT_GE(LHorloge.Maintenant() - LDebut, 100);
  EXPECT_LT(LHorloge.Maintenant() - LDebut, 20000);
}

TEST(Attente, UneActivationDuReveilPeriodiqueBorneChaqueSommeil)
{
  DelaiReveilSurInactiviteLongue = 20;
  IPtr<TAttenteBloquante> LAttente(Creer<TAttenteBloquante>());
  LAttente->ActiverReveilSurInactiviteLongue();
  THorlogeEssai LHorloge;
  THorlogeEnMarche LMarche(LHorloge);
  auto LDureeHorloge = [&](int64_t ABorne) {
    const int64_t LDebut = LHorloge.Maintenant();
    LAttente->Attendre(ApresVerifications(3), ABorne);
    return LHorloge.Maintenant() - LDebut;
  };
  const int64_t LDuree = LDureeHorloge(0);
  EXPECT_GE(LDuree, 50);
  EXPECT_LT(LDuree, 60000);
  // A larger bound than the periodic one does not lengthen the sleeps.
  EXPECT_LT(LDureeHorloge(60000), 60000);
  LAttente->DesactiverReveilSurInactiviteLongue();
  DelaiReveilSurInactiviteLongue = 60000;
}

TEST(Attente, UneErreurDeLaConditionSortDeLAttenteCompteursRestaures)
{
  IPtr<TAttenteBloquante> LAttente(Creer<TAttenteBloquante>());
  EXPECT_THROW(LAttente->Attendre(Condition([](bool, bool) -> bool { throw Exception("x"); }), 10), Exception);
  EXPECT_FALSE(LAttente->AttenteEnCours());
  // The bound of 10 ms is gone: the next wait sleeps until it is woken, however far the clock goes.
  THorlogeEssai LHorloge;
  std::atomic<int> LVerifications{0};
  std::thread LAutre([&] {
    EXPECT_TRUE(AttendreQue([&] { return LVerifications.load() == 1; }));
    for (int i = 0; i < 100; ++i) {
      LHorloge.Avancer(10);
      (void)AttendreQue([] { return false; }, 1);
    }
    EXPECT_EQ(LVerifications.load(), 1) << "the wait ended on a bound of its own";
    LAttente->Reveiller(nullptr);
  });
  LAttente->Attendre(Condition([&](bool, bool AAvantBlocage) { return !AAvantBlocage && ++LVerifications > 1; }), 0);
  LAutre.join();
}

TEST(Attente, DemanderArretTermineLesAttentesCommeUnArretDeLApplication)
{
  IPtr<TAttenteBloquante> LAttente(Creer<TAttenteBloquante>());
  std::atomic<bool> LDemandee{false};
  std::thread LAutre([&] {
    EXPECT_TRUE(AttendreQue([&] { return LDemandee.load(); }));
    LAttente->DemanderArret();
  });
  LAttente->Attendre(Condition([&](bool AArret, bool) {
                       LDemandee = true;
                       return AArret;
                     }),
                     0);
  LAutre.join();
}

TEST(Attente, AttendreDelai)
{
  IPtr<TAttenteBloquante> LAttente(Creer<TAttenteBloquante>());
  THorlogeEssai LHorloge;
  const int64_t LDebut = LHorloge.Maintenant();
  AttendreDelai(IPtr<IAttente>(LAttente.get()), 0, 0);  // on a clock that stands still: no sleep at all
  {
    THorlogeEnMarche LMarche(LHorloge);
    AttendreDelai(IPtr<IAttente>(LAttente.get()), 60, 0);
  }
  EXPECT_GE(LHorloge.Maintenant() - LDebut, 60);
  EXPECT_LT(LHorloge.Maintenant() - LDebut, 2000);
}

TEST(AttenteConsole, LesServicesIdleTournentPendantLAttente)
{
  TAttenteApplicationConsole* LAttente = &AttenteConsoleDeTest();
  int LPas = 0;
  // Work left: the wait loops without sleeping until the service is done.
  IPtr<IServiceVarne> LService = ServiceIdle([&] { return ++LPas >= 5; });
  bool LDemandeAvantBlocage = false;
  LAttente->Attendre(Condition([&](bool, bool AAvantBlocage) {
                       LDemandeAvantBlocage = LDemandeAvantBlocage || AAvantBlocage;
                       return AAvantBlocage && LPas >= 5;
                     }),
                     0);
  EXPECT_EQ(LPas, 5);
  EXPECT_TRUE(LDemandeAvantBlocage);
  TServicesApplication::Enlever(LService);
}

TEST(AttenteConsole, LeTravailConfieAuThreadPrincipalLaReveille)
{
  TAttenteApplicationConsole* LAttente = &AttenteConsoleDeTest();
  std::atomic<bool> LResultat{false};
  bool LVu = false;
  IPtr<IServiceVarne> LService = ServiceIdle([&] {
    LVu = LResultat.load();
    return true;
  });
  TThread* LThreadVide = nullptr;
  std::atomic<bool> LDemandee{false};
  std::thread LAutre([&] {
    EXPECT_TRUE(AttendreQue([&] { return LDemandee.load(); }));
    LResultat = true;
    // What a worker thread does once it has queued a result for the main thread.
    TServiceInscrit<IReveilThreadPrincipal>::Courant()->ReveillerThreadPrincipal(LThreadVide);
  });
  LAttente->Attendre(Condition([&](bool, bool) {
                       LDemandee = true;
                       return LVu;
                     }),
                     0);
  LAutre.join();
  TServicesApplication::Enlever(LService);
}

TEST(AttenteConsole, LesMinuteriesDuThreadPrincipalBattentPendantLAttente)
{
  TAttenteApplicationConsole* LAttente = &AttenteConsoleDeTest();
  int LBattements = 0;
  TMinuterieBouclePrincipale LMinuterie([&] { ++LBattements; });
  LMinuterie.SetIntervalle(20);
  LMinuterie.SetActive(true);
  // No bound and no wake-up: only the timer's delay ends each sleep.
  THorlogeEssai LHorloge;
  const int64_t LDebut = LHorloge.Maintenant();
  {
    THorlogeEnMarche LMarche(LHorloge);
    LAttente->Attendre(Condition([&](bool, bool) { return LBattements >= 3; }), 0);
  }
  EXPECT_GE(LHorloge.Maintenant() - LDebut, 60);
  EXPECT_LT(LHorloge.Maintenant() - LDebut, 3000);
}

TEST(AttenteConsoleDeathTest, SaDestructionArreteLeDeclenchementIdle)
{
  EXPECT_EXIT(
    {
      {
        IPtr<TAttenteApplicationConsole> LAttente(Creer<TAttenteApplicationConsole>());
        EXPECT_TRUE(TServiceInscrit<IReveilThreadPrincipal>::Courant());
      }
      EXPECT_TRUE(TServicesApplication::GetArretEnCours(dsiIdle));
      EXPECT_FALSE(TServiceInscrit<IReveilThreadPrincipal>::Courant());
      std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    },
    testing::ExitedWithCode(0), "");
}

TEST(Minuteries, EcheancesOrdreEtRetard)
{
  THorlogeFactice LHorloge;
  std::vector<std::string> LJournal;
  TMinuterieBouclePrincipale LLente([&] { LJournal.push_back("lente"); });
  TMinuterieBouclePrincipale LRapide([&] { LJournal.push_back("rapide"); });
  EXPECT_EQ(ExecuterMinuteriesEchues(), -1);
  LLente.SetIntervalle(300);
  LLente.SetActive(true);
  LRapide.SetIntervalle(100);
  LRapide.SetActive(true);
  EXPECT_EQ(ExecuterMinuteriesEchues(), 100);
  LHorloge.FTick += 1000;
  // Late: each fires once, the one due first first.
  EXPECT_EQ(ExecuterMinuteriesEchues(), 100);
  EXPECT_EQ(LJournal, (std::vector<std::string>{"rapide", "lente"}));
  LRapide.SetActive(false);
  EXPECT_EQ(DelaiAvantProchaineMinuterie(), 300);
}

// ---- Callback with wait ------------------------------------------------------------------

namespace
{
class TProgressionFactice : public TObjetInterfacable, public IProgression
{
  VN_CLASSE(TProgressionFactice, TObjetInterfacable, IProgression)
public:
  bool Interruption() override { return FInterrompu; }
  void NettoyerInterruption() override { FInterrompu = false; }
  void SetChangeTitre(const std::string&) override {}
  void SetTexteInfo(const std::string&) override {}
  int32_t GetValeur() override { return 0; }
  void SetValeur(int32_t) override {}
  int32_t GetValeurMin() override { return 0; }
  void SetValeurMin(int32_t) override {}
  int32_t GetValeurMax() override { return 100; }
  void SetValeurMax(int32_t) override {}
  void Avancer(int32_t) override {}
  TVnPatienceOptions GetOptions() override { return {}; }
  void SetOptions(TVnPatienceOptions) override {}
  bool GetVisible() override { return FVisible; }
  TRect GetScreenRect() override { return {}; }
  void Afficher() override
  {
    FVisible = true;
    ++FAffichages;
  }
  void Masquer() override { FVisible = false; }
  bool FInterrompu = false;
  bool FVisible = false;
  int FAffichages = 0;
};

// A plain wait running the idle steps, as the console one does, without its process-wide effects.
class TAttenteIdle : public TAttenteBloquante
{
  VN_CLASSE(TAttenteIdle, TAttenteBloquante)
protected:
  void Traiter(bool& APeutBloquer, bool& AAvantBlocage) override { APeutBloquer = AAvantBlocage = TServicesApplication::Invoquer(dsiIdle); }
};

class CallbackAvecAttente : public testing::Test
{
protected:
  void SetUp() override
  {
    // Each idle step is 100 ms of the fake clock, and never lets the wait sleep.
    FService = ServiceIdle([this] {
      FHorloge.FTick += 100;
      if (FAction)
        FAction(FHorloge.FTick - FDebut);
      return false;
    });
    FDebut = FHorloge.FTick;
    FProgression = IPtr<TProgressionFactice>(Creer<TProgressionFactice>());
  }
  void TearDown() override { TServicesApplication::Enlever(FService); }

  // Waits; the raised message, empty when the wait succeeded.
  std::string Attendre(int32_t ATimeOut)
  {
    try {
      FCallback->Attendre(FAttente, IPtr<IProgression>(FProgression.get()), ATimeOut);
      return "";
    } catch (const Exception& E) {
      return E.Message;
    }
  }

  THorlogeFactice FHorloge;
  int64_t FDebut = 0;
  std::function<void(int64_t)> FAction;  // given the elapsed fake time
  IPtr<IAttente> FAttente = AttenteConsoleDeTestInterface();
  IPtr<IServiceVarne> FService;
  IPtr<TProgressionFactice> FProgression;
  IPtr<ICallbackStatutOperationResult> FCallback = CreerCallbackAvecAttente();
};
}  // namespace

TEST_F(CallbackAvecAttente, UnSuccesArriveAvantLAttenteLaTermineAussitot)
{
  FCallback->SignalerSucces();
  EXPECT_EQ(Attendre(45000), "");
  EXPECT_TRUE(FCallback->EstUnSucces());
  EXPECT_EQ(FProgression->FAffichages, 0);
  EXPECT_EQ(FHorloge.FTick, FDebut);
}

TEST_F(CallbackAvecAttente, UneReponseEnCoursDAttenteTermineLAttente)
{
  FAction = [this](int64_t AEcoule) {
    if (AEcoule == 3000)
      FCallback->SignalerSucces();
  };
  EXPECT_EQ(Attendre(45000), "");
  // Shown after 2 s, hidden at the end.
  EXPECT_EQ(FProgression->FAffichages, 1);
  EXPECT_FALSE(FProgression->FVisible);
}

TEST_F(CallbackAvecAttente, LesEchecsEtLeursCodes)
{
  const struct
  {
    std::function<void(TCallbackAvecAttente&, TProgressionFactice&, TAttenteBloquante&)> Evenement;
    uint32_t Code;
    std::string Message;
  } LCas[] = {
    {[](auto& C, auto&, auto&) { C.SignalerEchec("refusé"); }, 1, "refusé"},
    {[](auto& C, auto&, auto&) { C.SignalerCodeEchec(42, "droits"); }, 42, "droits"},
    {[](auto& C, auto&, auto&) { C.SurEchecAppel(1, "Le canal de communication a été fermé."); }, 2,
     "Le canal de communication a été fermé."},
    {[](auto&, auto& P, auto&) { P.FInterrompu = true; }, 4, "Interrompu par l'utilisateur"},
    {nullptr, 5, "Délai d'attente dépassé"},
    // Last: the wait stays stopped.
    {[](auto&, auto&, auto& A) { A.DemanderArret(); }, 3, "Arrêt de l'application en cours..."},
  };
  // The stop is asked of a wait of this test alone, one that runs the idle steps as well.
  IPtr<TAttenteIdle> LAttenteArretee(Creer<TAttenteIdle>());
  for (const auto& LUnCas : LCas) {
    FCallback = CreerCallbackAvecAttente();
    FProgression = IPtr<TProgressionFactice>(Creer<TProgressionFactice>());
    FDebut = FHorloge.FTick;
    FAction = [&](int64_t AEcoule) {
      if (AEcoule == 2500 && LUnCas.Evenement)
        LUnCas.Evenement(*static_cast<TCallbackAvecAttente*>(FCallback.get()), *FProgression, *LAttenteArretee);
    };
    if (LUnCas.Code == 3)
      FAttente = IPtr<IAttente>(LAttenteArretee.get());
    EXPECT_EQ(Attendre(10000), LUnCas.Message);
    EXPECT_EQ(FCallback->CodeErreur(), LUnCas.Code);
    EXPECT_TRUE(FCallback->EstUnEchec());
    EXPECT_FALSE(FProgression->FVisible);
    EXPECT_FALSE(FProgression->FInterrompu);
    if (LUnCas.Code == 5) {
      EXPECT_GE(FHorloge.FTick - FDebut, 10000);
    }
  }
}

TEST_F(CallbackAvecAttente, UnEchecDAppelApresLeSuccesNeChangeRien)
{
  FCallback->SignalerSucces();
  Comme<ICallbackServiceAsynchrone>(FCallback)->SurEchecAppel(1, "fermé");
  EXPECT_TRUE(FCallback->EstUnSucces());
  EXPECT_EQ(FCallback->Erreur(), "");
  // A later signal from the service itself overwrites.
  FCallback->SignalerEchec("tard");
  EXPECT_TRUE(FCallback->EstUnEchec());
  EXPECT_EQ(FCallback->CodeErreur(), 1u);
}

// A peer that never answers wakes nothing: the wait must still see its deadline pass, on every
// kind of wait, with or without an indicator.
TEST(CallbackAvecAttenteSansReponse, LeDelaiDepasseTermineUneAttenteQueRienNeReveille)
{
  const struct
  {
    const char* Nom;
    bool Console;
    bool AvecProgression;
  } LCas[] = {
    {"attente d'un thread", false, false},
    {"attente d'un thread, avec indicateur", false, true},
    {"attente de la console", true, false},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<TAttenteBloquante> LAttente =
      C.Console ? IPtr<TAttenteBloquante>(&AttenteConsoleDeTest()) : IPtr<TAttenteBloquante>(Creer<TAttenteBloquante>());
    IPtr<TProgressionFactice> LProgression = Creer<TProgressionFactice>();
    IPtr<ICallbackStatutOperationResult> LCallback = CreerCallbackAvecAttente();
    // Should the wait never end, the watchdog stops it after a while: the test then fails on
    // the code instead of hanging.
    std::atomic<bool> LFini{false};
    std::thread LGarde([&] {
      if (!AttendreQue([&] { return LFini.load(); }))
        LAttente->DemanderArret();
    });
    std::string LMessage;
    THorlogeEssai LHorloge;
    const int64_t LDebut = LHorloge.Maintenant();
    {
      THorlogeEnMarche LMarche(LHorloge);
      try {
        LCallback->Attendre(IPtr<IAttente>(LAttente.get()), C.AvecProgression ? IPtr<IProgression>(LProgression.get()) : nullptr, 150);
      } catch (const Exception& E) {
        LMessage = E.Message;
      }
    }
    const int64_t LDuree = LHorloge.Maintenant() - LDebut;
    LFini = true;
    LGarde.join();
    EXPECT_EQ(LCallback->CodeErreur(), static_cast<uint32_t>(CodeEchecDelaiDepasse));
    EXPECT_EQ(LMessage, CallbackAvecAttente_RS_Timeout.Texte());
    EXPECT_GE(LDuree, 150);
    EXPECT_LT(LDuree, 5000);
  }
}
