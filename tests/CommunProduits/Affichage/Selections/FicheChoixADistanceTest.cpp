/*
 * Drives the dialog that chooses a remote folder or file, without a visible window, and compares
 * one rendered picture of it. The fixture registers a substitute explorer factory before it opens
 * a dialog, and the factory keeps the last explorer it made. A test can therefore read what the
 * dialog passed to Init, then call the stored selection callback in the user's place. The effects
 * are read back from the buttons, the modal result, the chosen path, the service's call log and
 * the recorded messages. The picture at the end uses the real explorer instead.
 */
#include "CommunProduits/Affichage/Selections/FicheChoixADistance.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/DonneesListe/ProgressionCurseurVcl.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Selections/AdaptateurExplorateurADistance.h"
#include "CommunProduits/Affichage/Selections/FrameExplorateurADistance.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Affichage/Selections/ExplorateurADistanceEssai.h"
#include "tests/CommunProduits/Affichage/Selections/ServiceFichiersEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{

// The explorer the dialog hosts: a panel with a caption, recording what the dialog told it.
class TExplorateurEssai : public TObjetInterfacable, public IExplorateurADistance
{
  VN_CLASSE(TExplorateurEssai, TObjetInterfacable, IExplorateurADistance)
public:
  explicit TExplorateurEssai(TComponent* AOwner)
  {
    FPanel = Creer<TPanel>(AOwner);
    FPanel->SetName("PanelExplorateur");
    FPanel->SetCaption("Explorateur");
    FPanel->SetBounds(0, 0, 600, 300);
  }
  TControl* Controle() override { return FPanel; }
  void DefinirService(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ACible) override
  {
    Service = AService;
    Cible = ACible;
  }
  void Init(const std::string& AChemin, TypeOptionsExplorateur AOptions, const TypeDefinitionsFiltre& AFiltres,
            const TSurSelectionExplorateur& ASurSelection, const IPtr<IAttente>&) override
  {
    Chemin = AChemin;
    Options = AOptions;
    NombreFiltres = AFiltres.NombreFiltres();
    // Kept so that a test can play the user: the first argument is the path, the second is true
    // for a double click.
    SurSelection = ASurSelection;
  }
  IPtr<IServiceSystemeFichiersADistance> Service;
  std::string Cible;
  std::string Chemin;
  TypeOptionsExplorateur Options;
  // Stays at -1 until Init runs, which tells a dialog that passed no filter (0) from one that did
  // not call Init.
  int NombreFiltres = -1;
  TSurSelectionExplorateur SurSelection;

private:
  TPanel* FPanel;
};

class TFabriqueExplorateurEssai : public TObjetInterfacable, public IFabriqueExplorateurADistance
{
  VN_CLASSE(TFabriqueExplorateurEssai, TObjetInterfacable, IFabriqueExplorateurADistance)
public:
  IPtr<IExplorateurADistance> CreerExplorateur(TComponent* AOwner) override
  {
    // Dernier holds a reference beside the one returned, so a test can inspect the explorer; a
    // second call replaces it.
    Dernier = Creer<TExplorateurEssai>(AOwner);
    return IPtr<IExplorateurADistance>(Dernier.get());
  }
  IPtr<TExplorateurEssai> Dernier;
};

class FicheChoixADistance : public ::testing::Test
{
protected:
  FicheChoixADistance()
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    TSingletonDictionnaireExtensions::AjouterExtensions({IFabriqueExplorateurADistance::IID},
                                                        IPtr<IInterface>(static_cast<IFabriqueExplorateurADistance*>(Fabrique.get())));
    Service->Dossiers = {"D:\\Exports\\"};
    Service->Fichiers = {{"D:\\Exports\\bilan.xml", {1}}};
  }
  ~FicheChoixADistance() override
  {
    // Fiche is still null when a test ends before Ouvrir. The dialog goes first, while the factory
    // is registered and the window layer is up; pending messages are handled before that layer
    // closes.
    if (Fiche)
      Fiche->Free();
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueExplorateurADistance::IID);
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  void Ouvrir(bool AEnregistrement, int ANombreFiltres)
  {
    Fiche = Creer<TFicheChoixRepertoireOuFichierADistance>(Application);
    std::vector<TypeDefinitionFiltre> LFiltres;
    // The same entry is repeated because the substitute explorer only counts the filters; the real
    // frame throws on a repeated extension.
    for (int i = 0; i < ANombreFiltres; ++i)
      LFiltres.emplace_back("XML", ".xml");
    Fiche->Configurer(IPtr<IServiceSystemeFichiersADistance>(Service.get()), {}, "D:\\Exports\\bilan", "xml",
                      TypeDefinitionsFiltre(LFiltres, false), "poste1", AttenteConsoleDeTestInterface(), AEnregistrement, false);
    // Show returns at once, unlike a modal loop, so the test goes on and reads the modal result
    // itself.
    Fiche->Show();
  }
  TExplorateurEssai& Explorateur() { return *Fabrique->Dernier; }

  IPtr<TFabriqueExplorateurEssai> Fabrique = Creer<TFabriqueExplorateurEssai>();
  IPtr<TServiceFichiersEssai> Service = Creer<TServiceFichiersEssai>();
  IPtr<TMessagesSimplesEssai> Messages = Creer<TMessagesSimplesEssai>();
  // Must stay declared after Messages: members are built in declaration order and destroyed in
  // reverse, so the registration ends before the object it was given.
  TInscriptionMessagesSimplesEssai Inscription{Messages};
  TFicheChoixRepertoireOuFichierADistance* Fiche = nullptr;
};

TEST_F(FicheChoixADistance, LePremierAffichageInitialiseLExplorateur)
{
  Ouvrir(true, 2);
  EXPECT_EQ(Fiche->GetCaption(), "Choix d'un répertoire");
  EXPECT_EQ(Fiche->BtnValider()->GetCaption(), "&Sélectionner");
  EXPECT_EQ(Fiche->BtnAnnuler()->GetCaption(), "&Annuler");
  EXPECT_EQ(Explorateur().Cible, "poste1");
  EXPECT_EQ(Explorateur().Chemin, "D:\\Exports\\bilan");
  EXPECT_EQ(Explorateur().NombreFiltres, 2);
  EXPECT_EQ(Explorateur().Options, (TypeOptionsExplorateur{oeAvecFichiers, oeNomFichierModifiable}));
  EXPECT_EQ(Explorateur().Controle()->GetParent(), Fiche);
  // The choose button sits 5 pixels from the right edge, the cancel button 5 pixels left of it.
  TPanel* LPanel = Fiche->PanelBoutons();
  EXPECT_EQ(Fiche->BtnValider()->GetLeft() + Fiche->BtnValider()->GetWidth(), LPanel->ClientWidth() - 5);
  EXPECT_EQ(Fiche->BtnAnnuler()->GetLeft() + Fiche->BtnAnnuler()->GetWidth(), Fiche->BtnValider()->GetLeft() - 5);
}

TEST_F(FicheChoixADistance, SansFiltreLeDialogueChoisitUnRepertoire)
{
  Ouvrir(false, 0);
  EXPECT_TRUE(Explorateur().Options.EstVide());
  // With no filter the explorer gets no option and the path is taken as a folder. The service does
  // not know D:\Absent\, yet the double click is accepted and the call log stays empty: a folder
  // is not checked on the server.
  Explorateur().SurSelection("D:\\Absent\\", true);
  EXPECT_EQ(Fiche->GetModalResult(), mrOk);
  EXPECT_EQ(Fiche->Chemin(), "D:\\Absent\\");
  EXPECT_TRUE(Service->Appels.empty());
}

TEST_F(FicheChoixADistance, LeBoutonSuitLeCheminEtLeDoubleClicValide)
{
  Ouvrir(true, 1);
  EXPECT_FALSE(Fiche->BtnValider()->GetEnabled());
  // A single click only enables the button, an empty path disables it again, and a double click
  // validates.
  Explorateur().SurSelection("D:\\Exports\\nouveau", false);
  EXPECT_TRUE(Fiche->BtnValider()->GetEnabled());
  EXPECT_EQ(Fiche->GetModalResult(), mrNone);
  Explorateur().SurSelection("", false);
  EXPECT_FALSE(Fiche->BtnValider()->GetEnabled());
  // A new file in an existing folder: accepted without a question, with the default extension.
  Explorateur().SurSelection("D:\\Exports\\nouveau", true);
  EXPECT_EQ(Fiche->GetModalResult(), mrOk);
  EXPECT_EQ(Fiche->Chemin(), "D:\\Exports\\nouveau.xml");
  EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(FicheChoixADistance, LePremierTestDuFichierAttendAvecLeCurseur)
{
  Ouvrir(true, 1);
  int LCreations = 0;
  // Counting the factory's calls shows how many waits use the cursor: the service is asked twice
  // below, but only one progression is created.
  Fiche->SetCreerProgression([&] {
    ++LCreations;
    return CreerProgressionCurseur();
  });
  // A new file: its test, then its folder's, which waits without the cursor.
  Explorateur().SurSelection("D:\\Exports\\nouveau", true);
  EXPECT_EQ(Fiche->GetModalResult(), mrOk);
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"poste1>F|D:\\Exports\\nouveau.xml|", "poste1>D|D:\\Exports\\|"}));
  EXPECT_EQ(LCreations, 1);
}

TEST_F(FicheChoixADistance, UnFichierIllisibleLaisseLeDialogueOuvert)
{
  Ouvrir(false, 1);
  Explorateur().SurSelection("D:\\Exports\\absent.xml", false);
  // The handler is called directly, with no sender. In opening mode a file the service does not
  // hold gives a message and leaves the modal result at mrNone, so the user can choose again. The
  // second call reuses the same path and shows the service's own error text instead.
  Fiche->BtnValiderClick(nullptr);
  EXPECT_EQ(Fiche->GetModalResult(), mrNone);
  ASSERT_EQ(Messages->Textes.size(), 1u);
  EXPECT_NE(Messages->Textes[0].find("Fichier inaccessible par le serveur"), std::string::npos);
  Service->Erreur = "Délai d'attente dépassé";
  Messages->Textes.clear();
  Fiche->BtnValiderClick(nullptr);
  EXPECT_EQ(Fiche->GetModalResult(), mrNone);
  EXPECT_EQ(Messages->Textes, std::vector<std::string>{"0|Délai d'attente dépassé"});
}

// The dialog as the console shows it: the real explorer over a server's disks, a file chosen.
HWND FicheCapture()
{
  InscrireFabriqueExplorateurADistance();
  // The child process ends without freeing them.
  static IPtr<TServiceExplorateurEssai> LService = Creer<TServiceExplorateurEssai>();
  static IPtr<IAttente> LAttente(Creer<TAttenteExplorateurEssai>());
  LService->FInfos.NomMachineServeur = "SRV01";
  LService->FInfos.DisquesLocaux = {{"C:", "C:\\"}, {"D:", "D:\\"}};
  LService->AjouterDossier("C:\\");
  LService->AjouterDossier("D:\\");
  LService->AjouterDossier("D:\\Exports", {{true, "bilan.xml", 12 * 1024, 45000.5}, {true, "stock.xml", 3 * 1024 * 1024, 45001.25}});
  LService->AjouterDossier("D:\\Exports\\Anciens");
  auto* f = Creer<TFicheChoixRepertoireOuFichierADistance>(Application);
  f->SetCaption("Veuillez sélectionner un fichier");
  f->SetShowCaption("Veuillez sélectionner un fichier");
  f->SetPosition(poDesigned);
  f->SetLeft(40);
  f->SetTop(40);
  // Only the real explorer's adapter gives access to the frame. Pointing it to a mount table that
  // does not exist, before Configurer, keeps the shares mounted on the test machine out of the
  // picture.
  if (auto* LAdaptateur = dynamic_cast<TExplorateurADistanceFrame*>(f->Explorateur()))
    LAdaptateur->Frame()->SetFichierMontages("/nonexistent/mounts");
  f->Configurer(IPtr<IServiceSystemeFichiersADistance>(LService.get()), {}, "D:\\Exports\\bilan.xml", "xml",
                TypeDefinitionsFiltre({TypeDefinitionFiltre("XML", ".xml")}, false), "", LAttente, true, false);
  f->Show();
  return f->Handle();
}

}  // namespace

// GoogleTest runs suites whose name ends in DeathTest before the others, which suits a test that
// starts a child process.
TEST(FicheChoixADistanceCapturesDeathTest, LeDialogueDeChoixDeFichier)
{
  VN_COMPARER_CAPTURE(
    "Selections/FicheChoixADistance", []() -> HWND { return FicheCapture(); }, (TToleranceCapture{24, 0.01}));
}
