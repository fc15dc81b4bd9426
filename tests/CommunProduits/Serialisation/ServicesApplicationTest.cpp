/*
 * Checks how TServicesApplication runs registered services: order, combined result, exceptions,
 * nested passes, removal during a pass and stopping. The services log their name in a global
 * journal, and the tests compare it with the expected sequence. The registry and
 * BouclePrincipaleDisponible belong to the whole process, so the fixture removes the services it
 * added and resets the flag after each test. Stopping a trigger cannot be undone that way, which
 * is why that test runs in a child process.
 */
#include "CommunProduits/Serialisation/ServicesApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ServiceVarneActualisation.h"

namespace
{
std::vector<std::string> GJournal;

// A service that logs its steps and answers what its action says.
class TServiceJournal : public TServiceVarneNonReentrant
{
  VN_CLASSE(TServiceJournal, TServiceVarneNonReentrant)
public:
  // Without an action the service reports that its work is done.
  explicit TServiceJournal(std::string ANom, std::function<bool()> AAction = {}) : FNom(std::move(ANom)), FAction(std::move(AAction)) {}
  bool Executer() override
  {
    GJournal.push_back(FNom);
    return FAction ? FAction() : true;
  }
  // Only switching off is logged, so registering an active service leaves no trace in the journal.
  void SetActif(bool AActif) override
  {
    if (!AActif)
      GJournal.push_back(FNom + " off");
    TServiceVarneNonReentrant::SetActif(AActif);
  }
  std::string FNom;
  std::function<bool()> FAction;
};

IPtr<IServiceVarne> Service(const std::string& ANom, std::function<bool()> AAction = {})
{
  return IPtr<IServiceVarne>(Creer<TServiceJournal>(ANom, std::move(AAction)));
}

class ServicesApplication : public testing::Test
{
protected:
  void SetUp() override
  {
    GJournal.clear();
    BouclePrincipaleDisponible = false;
  }
  void TearDown() override
  {
    // A test may already have removed some of these; removing a service twice just answers false.
    for (const IPtr<IServiceVarne>& LService : FServices)
      TServicesApplication::Enlever(LService);
    BouclePrincipaleDisponible = false;
  }
  IPtr<IServiceVarne> Ajouter(const std::string& ANom, TypeDeclenchementServiceVarne ADeclenchement, TypePrioriteServiceVarne APriorite,
                              std::function<bool()> AAction = {})
  {
    IPtr<IServiceVarne> LService = Service(ANom, std::move(AAction));
    // True means a first registration. A test that registers the same service again must call
    // TServicesApplication::Ajouter itself.
    EXPECT_TRUE(TServicesApplication::Ajouter(LService, ADeclenchement, APriorite, true));
    FServices.push_back(LService);
    return LService;
  }
  void ArreterUnDeclenchement();
  std::vector<IPtr<IServiceVarne>> FServices;
};
}  // namespace

TEST_F(ServicesApplication, SansServiceToutEstFaitEtLaBouclePeutBloquer)
{
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
  IPtr<IConditionFinDAttente> LCondition = CreerConditionAttenteBouclePrincipale();
  // With no service there is no work left, so the wait is not over and the loop may block.
  EXPECT_FALSE(LCondition->EstFinie(false, true));
  // Not about to block: nothing is run, even when the application stops.
  BouclePrincipaleDisponible = true;
  Ajouter("boucle", dsiBouclePrincApp, psiIndifferent, [] { return false; });
  EXPECT_FALSE(LCondition->EstFinie(true, false));
  EXPECT_TRUE(GJournal.empty());
  // A service with work left keeps the loop awake.
  EXPECT_TRUE(LCondition->EstFinie(false, true));
  EXPECT_EQ(GJournal, std::vector<std::string>{"boucle"});
}

TEST_F(ServicesApplication, ParPrioriteEtOrdreDInscription)
{
  // Registered in an order unlike the expected one, so that priority has to decide; the two of
  // equal priority keep their order of registration.
  Ajouter("dernier", dsiIdle, psiEnDernier);
  Ajouter("indifferent1", dsiIdle, psiIndifferent);
  Ajouter("premier", dsiIdle, psiEnPremier);
  Ajouter("indifferent2", dsiIdle, psiIndifferent);
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_EQ(GJournal, (std::vector<std::string>{"premier", "indifferent1", "indifferent2", "dernier"}));
}

TEST_F(ServicesApplication, UneSecondeInscriptionDeplaceLeService)
{
  IPtr<IServiceVarne> LService = Ajouter("a", dsiIdle, psiEnPremier);
  Ajouter("b", dsiIdle, psiIndifferent);
  // False says the service was already known. It is not doubled but moved: "a" goes from the first
  // place to after "b".
  EXPECT_FALSE(TServicesApplication::Ajouter(LService, dsiIdle, psiEnDernier, true));
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(GJournal, (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(TServicesApplication::Enlever(LService));
  EXPECT_FALSE(TServicesApplication::Enlever(LService));
}

TEST_F(ServicesApplication, LaBouclePrincipaleAbsenteRevientAuDeclenchementIdle)
{
  // The flag is false at this moment, so the service is placed under the idle trigger.
  Ajouter("boucle", dsiBouclePrincApp, psiEnPremier);
  Ajouter("idle", dsiIdle, psiIndifferent);
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(GJournal, (std::vector<std::string>{"boucle", "idle"}));

  GJournal.clear();
  BouclePrincipaleDisponible = true;
  // Registered with the flag set, this one goes under the main loop trigger. The earlier "boucle"
  // does not follow: it is absent from the journal below.
  Ajouter("boucle2", dsiBouclePrincApp, psiEnPremier);
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(GJournal, std::vector<std::string>{"boucle2"});
}

TEST_F(ServicesApplication, LeResultatEstLaConjonctionDesServicesQuiOntTourne)
{
  // One case: what the tested service does, whether it is active, and what the whole pass must
  // answer.
  struct TCas
  {
    std::function<bool()> Action;
    bool Actif;
    bool Resultat;
  };
  const TCas LCas[] = {
    {[] { return true; }, true, true},
    {[] { return false; }, true, false},
    {[]() -> bool { throw Exception("échec"); }, true, true},  // a failed service does not count
    {[] { return false; }, false, true},  // an inactive one neither
  };
  for (const TCas& LUnCas : LCas) {
    IPtr<IServiceVarne> LAvant = Ajouter("avant", dsiIdle, psiEnPremier);
    IPtr<IServiceVarne> LTeste = Ajouter("teste", dsiIdle, psiIndifferent, LUnCas.Action);
    LTeste->SetActif(LUnCas.Actif);
    IPtr<IServiceVarne> LApres = Ajouter("apres", dsiIdle, psiEnDernier);
    // Switching the tested service off has logged "teste off", which would otherwise come first.
    GJournal.clear();
    EXPECT_EQ(TServicesApplication::Invoquer(dsiIdle), LUnCas.Resultat);
    // The others always run.
    EXPECT_EQ(GJournal.front(), "avant");
    EXPECT_EQ(GJournal.back(), "apres");
    // Removed within the loop so that the next case starts with an empty registry; TearDown would
    // come too late.
    for (const IPtr<IServiceVarne>& LService : {LAvant, LTeste, LApres})
      TServicesApplication::Enlever(LService);
  }
}

TEST_F(ServicesApplication, UnServiceQuiLeveEstLibereDeSaGarde)
{
  int LPassages = 0;
  IPtr<IServiceVarne> LService = Ajouter("leve", dsiIdle, psiIndifferent, [&]() -> bool {
    ++LPassages;
    throw Exception("échec");
  });
  TServicesApplication::Invoquer(dsiIdle);
  TServicesApplication::Invoquer(dsiIdle);
  // The second pass ran the action again, so the guard taken for the first was released in spite
  // of the exception. Entrer succeeding confirms the same after the second.
  EXPECT_EQ(LPassages, 2);
  EXPECT_TRUE(LService->Entrer());
}

TEST_F(ServicesApplication, UneExceptionHorsDeLaClasseDeBaseTraverse)
{
  IPtr<IServiceVarne> LService = Ajouter("leve", dsiIdle, psiIndifferent, []() -> bool { throw std::runtime_error("autre"); });
  // Only Exception and its descendants are absorbed by a pass. std::runtime_error leaves Invoquer,
  // yet the guard is released on the way out.
  EXPECT_THROW(TServicesApplication::Invoquer(dsiIdle), std::runtime_error);
  EXPECT_TRUE(LService->Entrer());
}

TEST_F(ServicesApplication, UnServiceDejaEnCoursEstSauteSansChangerLeResultat)
{
  bool LResultatImbrique = false;
  Ajouter("attente", dsiIdle, psiIndifferent, [&] {
    // A wait inside the service runs idle steps: this service is further up the stack.
    if (GJournal.size() == 1)
      LResultatImbrique = TServicesApplication::Invoquer(dsiIdle);
    return false;
  });
  Ajouter("autre", dsiIdle, psiEnDernier);
  // The outer pass runs "attente", whose nested pass skips it and runs "autre", answering true.
  // Back outside, "attente" answers false and "autre" runs a second time, so the outer pass
  // answers false.
  EXPECT_FALSE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_TRUE(LResultatImbrique);
  EXPECT_EQ(GJournal, (std::vector<std::string>{"attente", "autre", "autre"}));
}

TEST_F(ServicesApplication, UnServiceEnleveEnCoursDePassageTourneEncoreUneFois)
{
  // Created before "premier", whose action captures it, and registered after it so that it comes
  // later in the pass.
  IPtr<IServiceVarne> LSecond = Service("second");
  Ajouter("premier", dsiIdle, psiIndifferent, [&] {
    TServicesApplication::Enlever(LSecond);
    return true;
  });
  // Same list, later in the pass's copy of it.
  TServicesApplication::Ajouter(LSecond, dsiIdle, psiIndifferent, true);
  // Added by hand, since this registration did not go through the fixture's Ajouter.
  FServices.push_back(LSecond);
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(GJournal, (std::vector<std::string>{"premier", "second"}));
  GJournal.clear();
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(GJournal, std::vector<std::string>{"premier"});
}

// In a child process: a trigger stays stopped for the rest of the process.
TEST_F(ServicesApplication, ArreterUnDeclenchementDesactiveSesServicesEtRefuseLesSuivants)
{
  // Failed expectations in the child are not counted by the parent, so the exit code carries them.
  // Leaving by _Exit skips TearDown and the destructors.
  EXPECT_EXIT(
    {
      ArreterUnDeclenchement();
      std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    },
    testing::ExitedWithCode(0), "");
}

void ServicesApplication::ArreterUnDeclenchement()
{
  // Without the flag, "boucle" would fall under the idle trigger and be stopped with the others.
  BouclePrincipaleDisponible = true;
  Ajouter("a", dsiIdle, psiEnDernier);
  Ajouter("b", dsiIdle, psiEnPremier);
  Ajouter("boucle", dsiBouclePrincApp, psiIndifferent);
  TServicesApplication::Arreter(dsiIdle);
  EXPECT_TRUE(TServicesApplication::GetArretEnCours(dsiIdle));
  EXPECT_FALSE(TServicesApplication::GetArretEnCours(dsiBouclePrincApp));
  // Services are switched off in running order: "b", of first priority, before "a", though "a" was
  // registered earlier.
  EXPECT_EQ(GJournal, (std::vector<std::string>{"b off", "a off"}));

  GJournal.clear();
  // A stopped trigger runs nothing and answers true, as one without services does.
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_TRUE(GJournal.empty());
  try {
    TServicesApplication::Ajouter(Service("c"), dsiIdle, psiIndifferent, true);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Arrêt de l'application en cours...");
  }
  // The other trigger still accepts and runs services.
  Ajouter("boucle2", dsiBouclePrincApp, psiIndifferent);
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(GJournal, (std::vector<std::string>{"boucle", "boucle2"}));
}

TEST_F(ServicesApplication, LesServicesDesCouchesInferieuresSInscriventParLeCrochet)
{
  TObjetPossede<TServiceVarneActualisation> LActualisation(Creer<TServiceVarneActualisation>(10));
  // Registered by the refresh service itself, inactive.
  EXPECT_FALSE(TServicesApplication::Ajouter(IPtr<IServiceVarne>(LActualisation.get()), dsiIdle, psiIndifferent, false));
  // The owner gives up the object before Liberer is called, so it will not deal with it again at
  // the end of the scope.
  LActualisation.release()->Liberer();
}
