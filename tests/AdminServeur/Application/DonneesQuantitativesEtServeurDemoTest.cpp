// The quantities provider over the demonstration server in a process of its own: the counts of
// the base in service read once, and the server's refusal when no base is in service. Run in a
// child process: the services loop that carries the connection is stopped for the rest of a
// process by the application-loop tests.
#include <gtest/gtest.h>

#include "AdminServeur/Application/FournisseurDonneesQuantitativesBaseHlvAS.h"
#include "AdminServeur/Application/FrameDonneesQuantitatives.h"
#include "tests/AdminServeur/Application/DonneesQuantitativesEssai.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
void Jouer()
{
  Application->Reinitialiser();
  AttenteConsoleDeTest();
  DefinirClePartageeCommunication(CleCommunicationEssai());
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  THorlogeEssai LHorloge;
  IPtr<TTraitementsDifferesEssai> LTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> LVerrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> LClient{Creer<TClientMajEssai>()};
  auto LDemo = std::make_unique<TServeurDemoLance>();
  IPtr<TServeurSignaleEssai> LServeur = CreerServeurSignaleVersDemo(*LDemo, true, LVerrouillage, LTraitements, LClient);
  ASSERT_TRUE(PomperJusqua([&] { return LServeur->EstConnecteAuServeur(); }, 20000)) << LServeur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*LServeur);

  // The demonstration base's counts, shown as a Brevane console shows them.
  IPtr<IFournisseurDonneesQuantitativesBaseHlv> F(Creer<TFournisseurDonneesQuantitativesBaseHlvAS>(LServeur.get()));
  EXPECT_EQ(F->GetDonneeQuantitative(DQ_Eleves), 812);
  EXPECT_EQ(F->GetDonneeQuantitative(DQ_Notes), 15230);
  EXPECT_EQ(F->GetDonneeQuantitative(DQ_Salles), 40);
  TTableAffHlvDonneesQuantitatives LRessources(0, F, ApplicationConsoleEssai(PVN_BREVANE), false);
  ASSERT_EQ(LRessources.NombreLignes(), 7);
  EXPECT_EQ(LRessources.GetTexte(0, LRessources.Lignes()[1], 1), "58");

  // No base in service: the server's refusal comes back from the creation.
  LServeur->GetService<IServiceASFichierBase>()->FermerBase();
  try {
    IPtr<IFournisseurDonneesQuantitativesBaseHlv> LSansBase(Creer<TFournisseurDonneesQuantitativesBaseHlvAS>(LServeur.get()));
    ADD_FAILURE() << "créé sans base en service";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Aucune base n'est en service sur le serveur.");
  }
  LServeur = nullptr;
  LTraitements->Vider();
  LDemo.reset();
}
}  // namespace

TEST(DonneesQuantitativesEtServeurDemoDeathTest, LesComptesDeLaBaseEnService)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { Jouer(); });
}
