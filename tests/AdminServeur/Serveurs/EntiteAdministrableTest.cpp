#include "AdminServeur/Serveurs/EntiteAdministrable.h"

#include <gtest/gtest.h>

#include "DoublesServeursAdministres.h"

namespace
{
class TEntiteEssai : public TEntiteAdministrable
{
  VN_CLASSE(TEntiteEssai, TEntiteAdministrable)
public:
  using TEntiteAdministrable::TEntiteAdministrable;
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override { return IPtr<ICollectionAffichage>(Creer<TCollectionEssai>()); }
  void SetVerrouille(bool A) override { SetVerrouilleChamp(A); }
  uint8_t GetGenre() override { return 2; }
  bool EstConnecte() override { return true; }
  std::string GetMessageHTML() override { return {}; }
  bool Deverrouiller() override { return true; }
};

class EntiteAdministrableTest : public ::testing::Test
{
protected:
  void SetUp() override { FEntite = Creer<TEntiteEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), "Icone", "Icone64"); }
  void TearDown() override
  {
    FEntite = nullptr;
    FTraitements->Vider();
  }

  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TEntiteEssai> FEntite;
};

TEST_F(EntiteAdministrableTest, HintAndPagesAtCreation)
{
  FEntite->SetNom("Serveur");
  EXPECT_EQ(FEntite->GetHint(), "Serveur");
  FEntite->SetDescriptif("Salle 12");
  EXPECT_EQ(FEntite->GetHint(), "Serveur\r\nSalle 12");
  EXPECT_TRUE(FEntite->GetCollectionAffichage());
  EXPECT_FALSE(FEntite->EstAffiche());
  EXPECT_FALSE(FEntite->GetActualisationActive());
}

TEST_F(EntiteAdministrableTest, AdaptersByClassAndRefreshLists)
{
  int LCompteur = 0;
  auto* LActualisable = Creer<TActualisableEssai>(&LCompteur);
  FEntite->EnregistrerObjet(&TActualisableEssai::ClasseStatique(), LActualisable, true, false, true);
  // Not refreshable: only stored.
  auto* LPage = Creer<TPageEssai>("p", true);
  FEntite->EnregistrerObjet(&TPageEssai::ClasseStatique(), LPage, true, true, false);
  EXPECT_EQ(FEntite->Get_<TActualisableEssai>(), LActualisable);
  EXPECT_EQ(FEntite->Get_<TPageEssai>(), LPage);
  EXPECT_EQ(FEntite->Get_<TCollectionEssai>(), nullptr);

  FEntite->ActiverActualisation(true);
  FEntite->GetServiceActualisation()->Executer();
  EXPECT_EQ(LCompteur, 1);
  // The next pass waits for its period of 10 s.
  FHorloge.Avancer(9999);
  FEntite->GetServiceActualisation()->Executer();
  EXPECT_EQ(LCompteur, 1);
  FHorloge.Avancer(1);
  FEntite->GetServiceActualisation()->Executer();
  EXPECT_EQ(LCompteur, 2);
  // Not owned: freed by the test.
  FEntite = nullptr;
  LPage->Free();
}

TEST_F(EntiteAdministrableTest, ForcedRefreshRunsOnlyWhileActive)
{
  int LPrioritaire = 0, LNormal = 0;
  FEntite->EnregistrerObjet(&TActualisableEssai::ClasseStatique(), Creer<TActualisableEssai>(&LPrioritaire, true), true, true, true);
  FEntite->EnregistrerObjet(&TPageEssai::ClasseStatique(), Creer<TActualisableEssai>(&LNormal), true, false, true);

  // Inactive: dropped without running.
  FEntite->DemanderActualisation();
  EXPECT_EQ(FTraitements->Traiter(), 0);
  EXPECT_TRUE(FTraitements->FBouclePrincipale.empty());
  EXPECT_EQ(LPrioritaire + LNormal, 0);

  FEntite->ActiverActualisation(true);
  // Twice before the first runs: runs twice; the failing priority object does not stop the normal one.
  FEntite->ForcerActualisation(true, 0, 0);
  FEntite->ForcerActualisation(false, 0, 0);
  EXPECT_EQ(FTraitements->Traiter(), 2);
  EXPECT_EQ(LPrioritaire, 1);
  EXPECT_EQ(LNormal, 2);

  // A pass in progress holds the guard: a forced refresh then does nothing.
  FEntite->ForcerActualisation(false, 0, 0);
  ASSERT_TRUE(FEntite->GetServiceActualisation()->Entrer());
  FTraitements->Traiter();
  FEntite->GetServiceActualisation()->Sortir();
  EXPECT_EQ(LNormal, 2);

  // The application stopping drops it.
  FEntite->ForcerActualisation(false, 0, 0);
  EXPECT_EQ(FTraitements->Traiter(true), 0);
  EXPECT_EQ(LNormal, 2);
}

TEST_F(EntiteAdministrableTest, DelayedAndRepeatedForcedRefresh)
{
  int LNormal = 0;
  FEntite->EnregistrerObjet(&TActualisableEssai::ClasseStatique(), Creer<TActualisableEssai>(&LNormal), true, false, true);
  FEntite->ActiverActualisation(true);
  FEntite->ForcerActualisation(false, FHorloge.FTick + 1500, 500);
  EXPECT_EQ(FTraitements->Traiter(), 0);  // not due yet
  FHorloge.Avancer(500);
  EXPECT_EQ(FTraitements->Traiter(), 1);
  EXPECT_EQ(FTraitements->FBouclePrincipale.size(), 1u);  // requeued until the repeat tick
  FHorloge.Avancer(1000);
  EXPECT_EQ(FTraitements->Traiter(), 1);
  EXPECT_TRUE(FTraitements->FBouclePrincipale.empty());
  EXPECT_EQ(LNormal, 2);
}

TEST_F(EntiteAdministrableTest, AJobWhoseEntityIsGoneTouchesNothing)
{
  FEntite->ActiverActualisation(true);
  FEntite->ForcerActualisation(true, 0, 0);
  IPtr<TTraitementDiffere> LJob = FTraitements->FBouclePrincipale.front();
  FEntite = nullptr;  // destroyed while its job waits
  EXPECT_EQ(LJob->GetEtat(false), etdAbandonner);
  EXPECT_TRUE(LJob->Executer());
}

TEST_F(EntiteAdministrableTest, ADoneJobLeavesTheEntity)
{
  FEntite->ActiverActualisation(true);
  FEntite->ForcerActualisation(true, 0, 0);
  EXPECT_EQ(FEntite->GetInvocateurAvantDestruction()->NombreAbonnes(), 1);
  FTraitements->Traiter();
  EXPECT_EQ(FEntite->GetInvocateurAvantDestruction()->NombreAbonnes(), 0);
  FEntite->ActiverActualisation(false);
  FEntite->ForcerActualisation(true, 0, 0);
  FTraitements->Traiter();
  EXPECT_EQ(FEntite->GetInvocateurAvantDestruction()->NombreAbonnes(), 0);
}
}  // namespace
