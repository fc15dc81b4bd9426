// The hosting-files dialog over the demonstration server in a process of its own: the server
// generates the files of its base into the folder chosen, refuses to overwrite them unasked the
// second time, and replaces them when the user says yes. Run in a child process: the services
// loop that carries the connection is stopped for the rest of a process by the application-loop
// tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AdminServeur/Application/FicheGenerationFichiersHebergement.h"
#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Application/GenerationHebergementEssai.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
const char* const Extensions[] = {".HPhotos", ".HCourriers", ".HDocJoints", ".HDocJointEtablissement", ".HDocJointEleve"};

class TScenarioHebergementServeurDemo
{
public:
  TScenarioHebergementServeurDemo()
  {
    Application->Reinitialiser();
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    Serveur = CreerServeurSignaleVersDemo(*Demo, true, Verrouillage, Traitements, Client);
    FFiche = Creer<TForm>(Application);
    FFiche->SetBounds(0, 0, 800, 600);
    Application->SetMainForm(FFiche);
    FFiche->Show();
  }
  ~TScenarioHebergementServeurDemo()
  {
    Application->SetMainForm(nullptr);
    FFiche->Free();
    Application->ProcessMessages();
    Serveur = nullptr;
    Traitements->Vider();
    Demo.reset();
  }
  // The dialog as the banner runs it, the number typed, the box ticked or not.
  void Generer(bool AOuvrir)
  {
    PendantDialogueModal<TFicheGenerationFichiersHebergement>([&](TFicheGenerationFichiersHebergement* f) {
      f->EditNumeroHebergement()->SetText(" H-4217 ");
      f->CBOuvrirDossier()->SetChecked(AOuvrir);
      f->BoutonValider()->Click();
    });
    EXPECT_TRUE(GenererFichiersHebergement(
      IPtr<ITraitementGenerationFichiersHebergement>(Creer<TTraitementGenerationFichiersHebergementAS>(Serveur.get())),
      IPtr<IGUIChoixRepertoire>(Choix.get()), "Demonstration.HBVN", false, true, true));
  }
  void Jouer();

  THorlogeEssai Horloge;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurSignaleEssai> Serveur;
  IPtr<TChoixRepertoireHebergementEssai> Choix{Creer<TChoixRepertoireHebergementEssai>()};
  IPtr<TMessagesGenerationEssai> Messages{Creer<TMessagesGenerationEssai>()};
  TForm* FFiche = nullptr;
};

void TScenarioHebergementServeurDemo::Jouer()
{
  TMessagesGenerationInstalles LInscription(Messages);
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*Serveur);
  auto* LFichiers =
    Creer<TGestionASFichierBase>(Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
  LFichiers->Actualiser();
  ASSERT_TRUE(LFichiers->BaseChargee());
  const std::filesystem::path LBases = std::filesystem::path(Demo->Dossier()) / "Bases";
  const std::filesystem::path LDefaut = LBases / "Hébergement de Demonstration";
  const std::filesystem::path LDestination = std::filesystem::path(Demo->Dossier()) / "Hebergement";
  std::filesystem::create_directory(LDestination);
  Choix->Reponse = LDestination.string();

  // First time: generated into the folder chosen, which is opened; the proposed folder, made
  // for the choice, is gone.
  Generer(true);
  EXPECT_EQ(LDefaut.string(), Choix->Depart);
  EXPECT_TRUE(Choix->DepartExistait);
  EXPECT_FALSE(std::filesystem::exists(LDefaut));
  EXPECT_TRUE(Messages->Boites.empty()) << Messages->Boites[0];
  EXPECT_EQ(std::vector<std::string>{(LDestination / "Demonstration.HBVN").string()}, Choix->Ouverts);
  for (const char* LExtension : Extensions) {
    const std::filesystem::path LFichier = LDestination / (std::string("Demonstration") + LExtension);
    ASSERT_TRUE(std::filesystem::exists(LFichier)) << LFichier;
    EXPECT_EQ("H-4217", nlohmann::json::parse(std::ifstream(LFichier)).at("hebergement"));
  }
  const std::filesystem::path LPhotos = LDestination / "Demonstration.HPhotos";
  std::ofstream(LPhotos, std::ios::trunc) << "ancien";

  // Second time: the server finds them; "no" leaves them as they are, nothing else shown.
  Choix->Ouverts.clear();
  Messages->Reponses = {mrNo};
  Generer(true);
  EXPECT_EQ(std::vector<std::string>{QuestionRemplacerHebergement}, Messages->Boites);
  EXPECT_TRUE(Choix->Ouverts.empty());
  std::string LContenu;
  std::getline(std::ifstream(LPhotos), LContenu);
  EXPECT_EQ("ancien", LContenu);

  // Third time: "yes" replaces them; unticked, the report of the debug option lists the kinds
  // the demonstration's base has.
  Messages->Boites.clear();
  Messages->Reponses = {mrYes};
  Generer(false);
  ASSERT_EQ(2u, Messages->Boites.size());
  EXPECT_EQ(QuestionRemplacerHebergement, Messages->Boites[0]);
  EXPECT_EQ(0u, Messages->Boites[1].rfind("3|La génération est terminée|- ", 0)) << Messages->Boites[1];
  EXPECT_NE(std::string::npos, Messages->Boites[1].find("photos générées (fichier " + LPhotos.string() + ")")) << Messages->Boites[1];
  EXPECT_EQ(std::string::npos, Messages->Boites[1].find("courriers")) << Messages->Boites[1];
  EXPECT_TRUE(Choix->Ouverts.empty());
  EXPECT_EQ("H-4217", nlohmann::json::parse(std::ifstream(LPhotos)).at("hebergement"));
  EXPECT_FALSE(std::filesystem::exists(LDefaut));
}

TEST(GenerationHebergementEtServeurDemoDeathTest, LesFichiersSontGeneresPuisRefusesCommeExistants)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioHebergementServeurDemo LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
