#include "AdminServeur/Application/MoteurAffichageAS.h"

#include <gtest/gtest.h>

#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
class MoteurAffichageAS : public testing::Test
{
protected:
  MoteurAffichageAS()
  {
    FServeur = Creer<TServeurEssai>(
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrou.get())),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees,
      nullptr);
    Utilisateurs = Creer<TOngletAS>(FPages.get(), "Utilisateurs", FServeur.get());
    Securite = Creer<TOngletAS>(FPages.get(), "Securite", FServeur.get());
  }
  ~MoteurAffichageAS() override { FTraitements->Vider(); }

  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageEssai> FVerrou{Creer<TVerrouillageEssai>()};
  IPtr<TServeurEssai> FServeur;
  IPtr<TCollectionAffichage> FPages{Creer<TCollectionAffichage>(nullptr)};
  TOngletAS *Utilisateurs, *Securite;
};

// A user's choice on a locked server goes through its unlocking; the program's own always passes.
TEST_F(MoteurAffichageAS, ActivationSelonLeVerrouillage)
{
  ASSERT_TRUE(Utilisateurs->Activer(false, 0));
  FServeur->SetVerrouille(true);
  FServeur->FDeverrouillageAccepte = false;
  EXPECT_FALSE(Securite->Activer(false, ActivationUtilisateur));
  EXPECT_EQ(FPages->GetCourant(), Utilisateurs);
  EXPECT_EQ(FServeur->FDeverrouillages, 1);
  EXPECT_TRUE(Securite->Activer(false, 0));
  EXPECT_EQ(FPages->GetCourant(), Securite);
  EXPECT_EQ(FServeur->FDeverrouillages, 1);
  FServeur->FDeverrouillageAccepte = true;
  EXPECT_TRUE(Utilisateurs->Activer(false, ActivationUtilisateur));
  EXPECT_EQ(FPages->GetCourant(), Utilisateurs);
}

TEST_F(MoteurAffichageAS, OngletSansEtAvecIcone)
{
  ASSERT_NE(Utilisateurs->GetSousCollection(), nullptr);  // its own empty sub-collection
  EXPECT_EQ(Utilisateurs->GetSousCollection()->Nombre(), 0);
  EXPECT_FALSE(Utilisateurs->GetSousCollection()->ADesElementsVisiblesDroitAcces());
  EXPECT_EQ(Utilisateurs->GetImageNormale(), nullptr);
  Utilisateurs->SetIcone("CocheVerte");
  ASSERT_NE(Utilisateurs->GetImageNormale(), nullptr);
  ASSERT_NE(Utilisateurs->GetImageSelectionnee(), nullptr);
  TVnPngImage LComplete;
  LComplete.LoadFromResourceNameNoDPI("CocheVerte");
  EXPECT_EQ(Utilisateurs->GetImageDesactivee()->Width(), LComplete.Width() / 3);
  EXPECT_EQ(Utilisateurs->GetImageNormale()->Height(), LComplete.Height());
  Utilisateurs->SetIcone("");
  EXPECT_EQ(Utilisateurs->GetImageNormale(), nullptr);
}
}  // namespace
