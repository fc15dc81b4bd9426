#include "CommunProduits/Serialisation/TachesPlanifiees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"

namespace
{
constexpr double Seconde = 1.0 / 86400;
std::vector<std::string> GJournal;

class TTacheJournal : public TTachePlanifiee
{
  VN_CLASSE(TTacheJournal, TTachePlanifiee)
public:
  TTacheJournal(std::string ANom, bool AServicePartage, bool AEchoue = false)
      : TTachePlanifiee(AServicePartage, true, dsiBouclePrincApp), FNom(std::move(ANom)), FEchoue(AEchoue)
  {}

protected:
  void Executer() override
  {
    GJournal.push_back(FNom);
    if (FEchoue)
      throw Exception("échec");
  }
  void SurErreur(const Exception& AException) override { GJournal.push_back(FNom + " : " + AException.Message); }

private:
  std::string FNom;
  bool FEchoue;
};

// The two clocks of the system, moved together by the tests.
class TachesPlanifiees : public testing::Test
{
protected:
  void SetUp() override
  {
    GJournal.clear();
    InstallerHorlogeDateHeure([this] { return FMaintenant; });
    InstallerHorlogeTickCount([this] { return static_cast<int64_t>(FMaintenant * 86400000.0 + 0.5); });
  }
  void TearDown() override
  {
    InstallerHorlogeDateHeure({});
    InstallerHorlogeTickCount({});
  }
  void Avancer(double ASecondes) { FMaintenant += ASecondes * Seconde; }
  // One idle step of the console loop (the main loop is not there: both triggers run).
  // The scheduler never keeps the loop awake by itself.
  void Etape() { EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle)); }
  IPtr<ITachePlanifiee> Tache(const std::string& ANom, bool AServicePartage, bool AEchoue = false)
  {
    return IPtr<ITachePlanifiee>(Creer<TTacheJournal>(ANom, AServicePartage, AEchoue));
  }

  double FMaintenant = 46000.5;  // a day of 2025, at noon
};
}  // namespace

TEST_F(TachesPlanifiees, PartageeDebutFuturEtPeriodeSansRattrapage)
{
  IPtr<ITachePlanifiee> LTache = Tache("purge", true);
  LTache->SetPeriode(30 * Seconde);
  LTache->SetDebut(FMaintenant + 10 * Seconde);
  LTache->SetActive(true);
  Etape();
  Avancer(10);
  Etape();  // on the start exactly: not yet due
  EXPECT_TRUE(GJournal.empty());
  Avancer(0.1);
  Etape();
  EXPECT_EQ(GJournal.size(), 1u);
  // The main thread blocked for 95 s: one run, then the first 30 s step after that moment.
  Avancer(95);
  Etape();
  Etape();
  EXPECT_EQ(GJournal.size(), 2u);
  Avancer(24.8);  // 119.9 s after the start
  Etape();
  EXPECT_EQ(GJournal.size(), 2u);
  Avancer(0.3);
  Etape();
  EXPECT_EQ(GJournal.size(), 3u);
}

TEST_F(TachesPlanifiees, LesTachesDueesTournentDansLOrdreDInscription)
{
  std::vector<IPtr<ITachePlanifiee>> LTaches;
  for (const char* LNom : {"a", "b", "c"}) {
    LTaches.push_back(Tache(LNom, true));
    LTaches.back()->SetDebut(FMaintenant);
    LTaches.back()->SetExecutionUnique(true);
  }
  LTaches[1]->SetActive(false);
  Avancer(1);
  Etape();
  Etape();
  EXPECT_EQ(GJournal, (std::vector<std::string>{"a", "c"}));
  EXPECT_FALSE(LTaches[0]->GetActive());
  // A task freed leaves the scheduler.
  LTaches.clear();
  Avancer(1);
  Etape();
}

TEST_F(TachesPlanifiees, UneErreurVaASurErreurEtLeCalendrierContinue)
{
  IPtr<ITachePlanifiee> LTache = Tache("t", true, true);
  LTache->SetDebut(FMaintenant);
  LTache->SetExecutionUnique(true);
  Avancer(1);
  Etape();
  EXPECT_EQ(GJournal, (std::vector<std::string>{"t", "t : échec"}));
  EXPECT_FALSE(LTache->GetActive());
}

TEST_F(TachesPlanifiees, MinuterieDeLancementImmediat)
{
  // A task that never had a start runs too.
  for (bool LAvecDebut : {true, false}) {
    GJournal.clear();
    IPtr<ITachePlanifiee> LTache = Tache("immediate", false);
    auto* LObjet = static_cast<TTacheJournal*>(LTache.get());
    if (LAvecDebut) {
      LTache->SetPeriode(3600 * Seconde);
      LTache->SetDebut(FMaintenant - 10 * Seconde);
    }
    LTache->SetLancementImmediat(true);
    ASSERT_TRUE(LObjet->Minuterie()->GetActive());
    EXPECT_EQ(LObjet->Minuterie()->GetIntervalle(), 1050u);
    Avancer(1);
    ExecuterMinuteriesEchues();
    EXPECT_TRUE(GJournal.empty());
    Avancer(0.05);
    ExecuterMinuteriesEchues();
    EXPECT_EQ(GJournal, std::vector<std::string>{"immediate"});
    EXPECT_FALSE(LTache->GetActive());
    EXPECT_FALSE(LObjet->Minuterie()->GetActive());
  }
}

TEST_F(TachesPlanifiees, IntervallesDeLaMinuterie)
{
  const struct
  {
    double Delai;  // seconds from now to the start
    uint32_t Intervalle;
  } LCas[] = {
    {3600, 3600000 + 60000},  // the margin is held to a minute
    {10, 10000 + 500},
    {0, 1000 + 50},  // due now: a second
  };
  for (const auto& LUnCas : LCas) {
    IPtr<ITachePlanifiee> LTache = Tache("t", false);
    LTache->SetPeriode(3600 * Seconde);
    LTache->SetDebut(FMaintenant + LUnCas.Delai * Seconde);
    LTache->SetActive(true);
    EXPECT_EQ(static_cast<TTacheJournal*>(LTache.get())->Minuterie()->GetIntervalle(), LUnCas.Intervalle) << LUnCas.Delai;
  }
}

TEST_F(TachesPlanifiees, MinuteriePeriodiqueEtDebutDeplace)
{
  IPtr<ITachePlanifiee> LTache = Tache("t", false);
  const TMinuterieBouclePrincipale* LMinuterie = static_cast<TTacheJournal*>(LTache.get())->Minuterie();
  LTache->SetPeriode(10 * Seconde);
  LTache->SetDebut(FMaintenant + 10 * Seconde);
  LTache->SetActive(true);
  const int64_t LEcheance = LMinuterie->GetEcheance();
  // A new start waits for the next programming.
  LTache->SetDebut(FMaintenant + 100 * Seconde);
  EXPECT_EQ(LMinuterie->GetEcheance(), LEcheance);
  LTache->SetDebut(FMaintenant + 10 * Seconde);
  for (int i = 0; i < 3; ++i) {
    Avancer(10.5);
    ExecuterMinuteriesEchues();
  }
  EXPECT_EQ(GJournal.size(), 3u);
  EXPECT_TRUE(LTache->GetActive());
}
