// The server bar and the labels dialog against the demonstration server in a process of its own:
// the bar lists the server, and the name and description typed in the dialog come back from the
// server to the bar's item. Run in a child process: the services loop that carries the
// connection is stopped for the rest of a process by the application-loop tests.
#include <gtest/gtest.h>

#include "AdminServeur/Application/BarreServeursAdministrables.h"
#include "AdminServeur/Application/FicheSaisieLibellesServeurAdministre.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Application/ServeursAdministresEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
// The console side of the scenario, made and torn down in the child.
class TScenarioBarreServeurDemo
{
public:
  TScenarioBarreServeurDemo()
  {
    Application->Reinitialiser();
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    Serveur = CreerServeurSignaleVersDemo(*Demo, true, Verrouillage, Traitements, Client);
    Serveur->SetNom("Démonstration");
    Serveur->SetIdentifiantUnique("demo");
    Serveurs->FServeurs.push_back(Serveur.get());
    FFiche = Creer<TForm>(Application);
    FFiche->SetBounds(0, 0, 800, 600);
    Application->SetMainForm(FFiche);
    FFiche->Show();
    InscrireSaisieLibellesServeurAdministre();
  }
  ~TScenarioBarreServeurDemo()
  {
    RetirerSaisieLibellesServeurAdministre();
    Application->SetMainForm(nullptr);
    FFiche->Free();
    Application->ProcessMessages();
    Serveur = nullptr;
    Traitements->Vider();
    Demo.reset();
  }
  static void Remplacer(TWinControl* AEdit, const std::string& ATexte)
  {
    ASSERT_TRUE(AEdit->ParentForm()->FocusControl(AEdit));
    static_cast<TVnEdit*>(AEdit)->SelectAll();
    InjecterTouche(WM_KEYDOWN, VK_DELETE);
    InjecterTouche(WM_KEYUP, VK_DELETE);
    InjecterTexte(ATexte);
    Application->ProcessMessages();
  }

  THorlogeEssai Horloge;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  IPtr<TServeursEssai> Serveurs{Creer<TServeursEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurSignaleEssai> Serveur;
  TForm* FFiche = nullptr;
  void Jouer();
};

void TScenarioBarreServeurDemo::Jouer()
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*Serveur);

  auto* LBarre = Creer<TBarreServeursAdministrables>(FFiche);
  LBarre->SetBounds(0, 0, 120, 600);
  LBarre->SetParent(FFiche);
  LBarre->Initialiser(TJeuxCouleurs{}, clYellow, IPtr<IGestionServeursAdministres>(Serveurs.get()),
                      IPtr<IGestionTraitementDiffere>(Traitements.get()), false, 0);
  TControleServeurAdministrable* LControle = LBarre->ControleServeur("demo");
  ASSERT_NE(nullptr, LControle);
  EXPECT_EQ("Démonstration", LControle->LabelNom()->GetCaption());
  EXPECT_EQ(LControle, LBarre->ControleSelectionne());
  LControle->ActionModifierLibelles()->Update();
  EXPECT_TRUE(LControle->ActionModifierLibelles()->GetEnabled());

  Differer([&] {
    auto* f = dynamic_cast<TFicheSaisieLibellesServeurAdministre*>(Screen->GetActiveForm());
    ASSERT_NE(nullptr, f);
    Remplacer(f->EditNom(), "Salle des profs");
    Remplacer(f->EditDescription(), "Deuxième étage");
    f->BtnValider()->Click();
  });
  LControle->ActionModifierLibelles()->Execute();
  // The server tells the new labels back; the bar's item shows them.
  ASSERT_TRUE(PomperJusqua(
    [&] {
      Application->ProcessMessages();
      return LControle->LabelNom()->GetCaption() == "Salle des profs";
    },
    10000));
  EXPECT_EQ("Salle des profs", Serveur->GetNom());
  EXPECT_EQ("Deuxième étage", Serveur->GetDescriptif());
  EXPECT_NE(std::string::npos, LControle->GetHint().find("Deuxième étage"));
  LBarre->Free();
}

TEST(BarreServeursEtServeurDemoDeathTest, LibellesSaisisRelusDuServeur)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioBarreServeurDemo LScenario;
    LScenario.Jouer();
    // Windows and the demo server go before the back end does.
  });
}
}  // namespace
