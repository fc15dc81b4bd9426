#include "AdminServeur/Application/VerrouillageAdminAS.h"

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/AbonnesGestionServeursAdministres.h"
#include "tests/AdminServeur/Application/ServeursAdministresEssai.h"

namespace
{
class VerrouillageAdminAS : public testing::Test
{
protected:
  void TearDown() override
  {
    FVerrou = nullptr;
    FTraitements->Vider();
  }
  IPtr<TServeurSignaleEssai> Serveur()
  {
    IPtr<TServeurSignaleEssai> L(Creer<TServeurSignaleEssai>(
      nullptr, false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrou.get())),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), nullptr, false, "Icone", "Icone64",
      GAI_ServeurDonnees, nullptr, nullptr));
    FServeurs->FServeurs.push_back(L.get());
    return L;
  }
  void Creer_(bool AAvecListe)
  {
    if (AAvecListe)
      FServeurs->FListe = FListe.get();
    FVerrou = Creer<TVerrouillageAdminAS>(IPtr<IGestionServeursAdministres>(FServeurs.get()), nullptr, nullptr);
    FVerrou->GetAbonnes().Ajouter(TEvenementNotificationChangementVerrouillageIU(&FNotes, &TNotes::Noter));
  }
  struct TNotes
  {
    void Noter(bool A) { FValeurs.push_back(A); }
    std::vector<bool> FValeurs;
  };

  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TServeursEssai> FServeurs{Creer<TServeursEssai>()};
  TObjetPossede<TEntiteListeEssai> FListe{Creer<TEntiteListeEssai>()};
  IPtr<TVerrouillageAdminAS> FVerrou;
  TNotes FNotes;
};

TEST_F(VerrouillageAdminAS, SansEntiteCouranteRienNEstFait)
{
  Creer_(false);
  IPtr<TServeurSignaleEssai> A = Serveur();
  A->SetVerrouille(false);
  EXPECT_EQ(FVerrou->GetEntiteCourante(), nullptr);
  EXPECT_FALSE(FVerrou->GetVerrouille());
  FVerrou->SetVerrouille(true);
  FVerrou->ChangerVerrouillage(true);
  EXPECT_FALSE(A->GetVerrouille());
  EXPECT_TRUE(FNotes.FValeurs.empty());
}

TEST_F(VerrouillageAdminAS, LeVerrouSuitLEntiteMontree)
{
  Creer_(true);
  IPtr<TServeurSignaleEssai> A = Serveur(), B = Serveur();
  FVerrou->ChangerVerrouillage(false);  // nothing shown yet: nothing done
  for (TEntiteAdministrable* E : {static_cast<TEntiteAdministrable*>(A.get()), static_cast<TEntiteAdministrable*>(B.get()),
                                  static_cast<TEntiteAdministrable*>(FListe.get())})
    E->SetVerrouille(false);

  FServeurs->Montrer(A.get());
  EXPECT_EQ(FVerrou->GetEntiteCourante(), A.get());
  FVerrou->SetVerrouille(true);  // the user's lock: the shown server only
  EXPECT_TRUE(A->GetVerrouille());
  EXPECT_FALSE(B->GetVerrouille());
  EXPECT_FALSE(FVerrou->EstToutVerrouille());  // one of two servers locked
  EXPECT_TRUE(FVerrou->GetControleur()->EstActif());
  EXPECT_EQ(FNotes.FValeurs, (std::vector<bool>{true}));

  FServeurs->Montrer(B.get());  // each entity keeps its own flag
  EXPECT_FALSE(FVerrou->GetVerrouille());

  FVerrou->Verrouiller();  // the automatic lock: every server and the remote-servers entity
  EXPECT_TRUE(A->GetVerrouille());
  EXPECT_TRUE(B->GetVerrouille());
  EXPECT_TRUE(FListe->GetVerrouille());
  EXPECT_TRUE(FVerrou->EstToutVerrouille());
  EXPECT_FALSE(FVerrou->GetControleur()->EstActif());

  FListe->SetVerrouille(false);
  EXPECT_FALSE(FVerrou->EstToutVerrouille());
}

// What a server does on connection and on disconnection: its own flag, the callbacks told, the
// watch left alone.
TEST_F(VerrouillageAdminAS, ConnexionEtDeconnexionDUnServeur)
{
  Creer_(false);
  IPtr<TServeurSignaleEssai> A = Serveur(), B = Serveur();
  A->SetVerrouille(false);  // a server starts locked
  B->SetVerrouille(false);
  FServeurs->Montrer(B.get());
  const bool LSurveillance = FVerrou->GetControleur()->EstActif();
  IPtr<IVerrouillageAdminAS> LParServeur = Interroger<IVerrouillageAdminAS>(
    IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrou.get())));
  ASSERT_TRUE(LParServeur);
  LParServeur->VerrouillerServeur(A.get(), true);
  EXPECT_TRUE(A->GetVerrouille());
  EXPECT_FALSE(B->GetVerrouille());
  LParServeur->VerrouillerServeur(A.get(), false);
  EXPECT_FALSE(A->GetVerrouille());
  EXPECT_EQ(FNotes.FValeurs, (std::vector<bool>{true, false}));
  EXPECT_EQ(FVerrou->GetControleur()->EstActif(), LSurveillance);
}

TEST_F(VerrouillageAdminAS, DesabonneASaDestruction)
{
  Creer_(false);
  EXPECT_EQ(FServeurs->FAbonnes->NombreAbonnes(), 1);
  FVerrou = nullptr;
  EXPECT_EQ(FServeurs->FAbonnes->NombreAbonnes(), 0);
}
}  // namespace
