/*
 * Drives the periodic refresh service by hand, with a fake clock and a fake registry. On creation
 * the service adds itself to GServices through the registered IRecensementServicesVarne; Invoquer
 * then plays one idle step, and pages write their names to GJournal when refreshed. The registry
 * has to be installed before the service is created and stay until it is destroyed, which SetUp
 * and TearDown ensure by their order.
 */
#include "CommunProduits/Fondation/ServiceVarneActualisation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
// The registry of application services, as the services loop keeps it.
std::vector<IPtr<IServiceVarne>> GServices;
// Plays the registry and checks how the service enters itself: run at idle time, no particular
// priority, not activated.
class TRecensementEssai : public TObjetInterfacable, public IRecensementServicesVarne
{
  VN_CLASSE(TRecensementEssai, TObjetInterfacable, IRecensementServicesVarne)
public:
  bool Ajouter(const IPtr<IServiceVarne>& AService, TypeDeclenchementServiceVarne ADeclenchement, TypePrioriteServiceVarne APriorite,
               bool AActiver) override
  {
    EXPECT_EQ(ADeclenchement, dsiIdle);
    EXPECT_EQ(APriorite, psiIndifferent);
    EXPECT_FALSE(AActiver);
    GServices.push_back(AService);
    return true;
  }
  bool Enlever(const IPtr<IServiceVarne>& AService) override
  {
    std::erase(GServices, AService);
    return true;
  }
};
// One idle step.
void Invoquer()
{
  // Walks a copy, so a service that is added or removed during the step cannot invalidate the
  // loop, and the copied references keep each service alive until its turn is over.
  for (IPtr<IServiceVarne> LService : std::vector<IPtr<IServiceVarne>>(GServices))
    if (LService->GetActif() && LService->Entrer()) {
      // Runs only if Entrer accepted, and is paired with Sortir.
      LService->Executer();
      LService->Sortir();
    }
}

bool GListeOuverte = false;
class TListeOuverteEssai : public TObjetInterfacable, public ITestListeDeroulanteOuverte
{
  VN_CLASSE(TListeOuverteEssai, TObjetInterfacable, ITestListeDeroulanteOuverte)
public:
  bool ListeDeroulanteOuverte() override { return GListeOuverte; }
};

std::vector<std::string> GJournal;

class TPage : public TObjetInterfacable, public IActualisable
{
  VN_CLASSE(TPage, TObjetInterfacable, IActualisable)
public:
  using TAction = void (*)(TPage&);
  // The action is a plain function pointer, so a lambda passed here cannot capture; it reaches the
  // service through the page it receives.
  TPage(std::string ANom, TAction AAction = nullptr) : FNom(std::move(ANom)), FAction(AAction) {}
  void Actualiser() override
  {
    // Logged before the action runs, so a page that throws still appears in the journal.
    GJournal.push_back(FNom);
    if (FAction)
      FAction(*this);
  }
  std::string FNom;
  TAction FAction;
  TServiceVarneActualisation* FService = nullptr;  // weak
};

class ServiceVarneActualisation : public testing::Test
{
protected:
  void SetUp() override
  {
    FRecensement.emplace(Creer<TRecensementEssai>());
    FListeOuverte.emplace(Creer<TListeOuverteEssai>());
    GJournal.clear();
    GListeOuverte = false;
    // The period is given in seconds while the clock counts milliseconds: 10 here means 10000 on
    // FMaintenant.
    FService.reset(Creer<TServiceVarneActualisation>(10, [this] { return FMaintenant; }));
  }
  void TearDown() override
  {
    // The service goes first, while the registry is still installed, because it must take itself
    // out of it; the next line checks that it did.
    FService.release()->Liberer();
    EXPECT_TRUE(GServices.empty());
    FListeOuverte.reset();
    FRecensement.reset();
  }
  IPtr<TPage> Page(const std::string& ANom, TPage::TAction AAction = nullptr)
  {
    IPtr<TPage> LPage(Creer<TPage>(ANom, AAction));
    LPage->FService = FService.get();
    return LPage;
  }

  int64_t FMaintenant = 1000;
  // Optional so that SetUp and TearDown choose the moment when each registration starts and ends.
  std::optional<TInscriptionService<IRecensementServicesVarne>> FRecensement;
  std::optional<TInscriptionService<ITestListeDeroulanteOuverte>> FListeOuverte;
  TObjetPossede<TServiceVarneActualisation> FService;
};
}  // namespace

TEST_F(ServiceVarneActualisation, RythmeSurUneHorlogeFactice)
{
  ASSERT_EQ(GServices.size(), 1u);
  FService->Ajouter(Page("p"), false);
  Invoquer();
  EXPECT_TRUE(GJournal.empty());  // inactive at creation
  FService->SetActif(true);
  Invoquer();
  EXPECT_EQ(GJournal.size(), 1u);  // at the first idle step after activation
  // The first refresh was at 1000. At 10999 nothing is due yet; one millisecond later, at 11000,
  // the second one is.
  FMaintenant += 9999;
  Invoquer();
  EXPECT_EQ(GJournal.size(), 1u);
  FMaintenant += 1;
  Invoquer();
  EXPECT_EQ(GJournal.size(), 2u);  // at t + 10000
  // Each activation restarts the period from the next idle step.
  FService->SetActif(false);
  // The clock has not moved since the last refresh, so the third one comes from the reactivation
  // alone.
  FService->SetActif(true);
  Invoquer();
  EXPECT_EQ(GJournal.size(), 3u);
  // Still true when no refresh is due.
  EXPECT_TRUE(FService->Executer());
}

TEST_F(ServiceVarneActualisation, ListesSansDoublonsPrioritairesDAbord)
{
  IPtr<TPage> LA = Page("a"), LB = Page("b");
  FService->Ajouter(LA, false);
  // A second addition to the same list has no effect; duplicates are judged list by list.
  FService->Ajouter(LA, false);
  FService->Ajouter(LB, true);
  FService->Ajouter(LA, true);  // in both lists: refreshed twice
  FService->SetActif(true);
  Invoquer();
  EXPECT_EQ(GJournal, (std::vector<std::string>{"b", "a", "a"}));
  // Only the priority entry of LA goes. LB keeps its own, so the next round gives "b" and then "a"
  // from the ordinary list.
  FService->Retirer(LA, true);
  FService->Retirer(LB, false);  // not in that list: nothing
  FMaintenant += 10000;
  GJournal.clear();
  Invoquer();
  EXPECT_EQ(GJournal, (std::vector<std::string>{"b", "a"}));
}

TEST_F(ServiceVarneActualisation, ListeDeroulanteOuverteSautLaPeriode)
{
  FService->Ajouter(Page("p"), false);
  FService->SetActif(true);
  GListeOuverte = true;
  // The refresh due at 1000 is dropped, not postponed: the list is closed again by 6000, yet
  // nothing happens until 11000.
  Invoquer();
  GListeOuverte = false;
  FMaintenant += 5000;
  Invoquer();
  EXPECT_TRUE(GJournal.empty());  // not retried before the next period
  FMaintenant += 5000;
  Invoquer();
  EXPECT_EQ(GJournal.size(), 1u);
}

TEST_F(ServiceVarneActualisation, ErreursAbandonEtDesactivation)
{
  // EAbort and Exception are treated differently: p2 is missing from the journal because of the
  // first, while n2 still runs after the second.
  FService->Ajouter(Page("p1", [](TPage&) { throw EAbort("abandon"); }), true);
  FService->Ajouter(Page("p2"), true);
  FService->Ajouter(Page("n1", [](TPage&) { throw Exception("échec"); }), false);
  FService->Ajouter(Page("n2", [](TPage& P) { P.FService->SetActif(false); }), false);
  FService->Ajouter(Page("n3"), false);
  FService->SetActif(true);
  Invoquer();
  // The abort cuts the priority list only; an error is swallowed; deactivation stops the walk.
  EXPECT_EQ(GJournal, (std::vector<std::string>{"p1", "n1", "n2"}));
}

TEST_F(ServiceVarneActualisation, UnObjetQuiSeRetirePendantLeParcours)
{
  IPtr<TPage> LSuivante = Page("suivante");
  // Static so that the lambda below can name it without a capture. It points to a local, which is
  // valid because the walk takes place inside this test.
  static IPtr<TPage>* GSuivante = nullptr;
  GSuivante = &LSuivante;
  // The first page removes the one after it in mid-walk; that page must neither be refreshed nor
  // upset the walk.
  FService->Ajouter(Page("premiere", [](TPage& P) { P.FService->Retirer(*GSuivante, false); }), false);
  FService->Ajouter(LSuivante, false);
  FService->SetActif(true);
  Invoquer();
  EXPECT_EQ(GJournal, (std::vector<std::string>{"premiere"}));
}

TEST(ServiceVarneActualisationSansRegistre, LaCreationEchoueSansServicesDeLApplication)
{
  // Registers a null registry, so the service finds nowhere to enter itself and its creation must
  // raise.
  TInscriptionService<IRecensementServicesVarne> LAucun(nullptr);
  try {
    Creer<TServiceVarneActualisation>(10);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Erreur interne : le registre des services de l'application n'est pas installé");
  }
}
