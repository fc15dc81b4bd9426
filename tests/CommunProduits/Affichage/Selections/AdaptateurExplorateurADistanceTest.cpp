// The chooser dialog hosting the real explorer frame: the frame sees backslashes, the service and
// the dialog keep the service's own separator (this machine's "/"), and a silent server ends the
// frame's waits in a time-out with the console's real wait.

#include "CommunProduits/Affichage/Selections/AdaptateurExplorateurADistance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Selections/FrameExplorateurADistance.h"
#include "CommunProduits/Affichage/Selections/ServiceSystemeFichiersLocal.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/CallbackAvecAttente.h"
#include "tests/CommunProduits/Affichage/Selections/ExplorateurADistanceEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace fs = std::filesystem;

namespace
{
// Reads each row of the table both ways, so a path must survive the round trip. With "/" as the
// service's separator, "/media/cle/" becomes "\media\cle\" and comes back with its final
// separator; with a backslash the path stays as it is in both directions.
TEST(AdaptateurExplorateurADistance, CheminsDansLesDeuxSens)
{
  const struct
  {
    char Separateur;
    std::string Service;
    std::string Explorateur;
  } LCas[] = {
    {'/', "/", "\\"}, {'/', "/home/anne/rapport.xml", "\\home\\anne\\rapport.xml"},   {'/', "/media/cle/", "\\media\\cle\\"},
    {'/', "", ""},    {'\\', "C:\\Donnees\\rapport.xml", "C:\\Donnees\\rapport.xml"}, {'\\', "\\\\nas\\public", "\\\\nas\\public"},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Service);
    EXPECT_EQ(CheminPourExplorateur(C.Service, C.Separateur), C.Explorateur);
    EXPECT_EQ(CheminPourService(C.Explorateur, C.Separateur), C.Service);
  }
  // A server's service is given to the frame as it is; this machine's through the relay.
  IPtr<IServiceSystemeFichiersADistance> LDistant(Creer<TServiceExplorateurEssai>());
  IPtr<IServiceSystemeFichiersADistance> LLocal(Creer<TServiceSystemeFichiersLocal>());
  EXPECT_EQ(SeparateurCheminsService(LDistant), '\\');
  EXPECT_EQ(SeparateurCheminsService(LLocal), '/');
  // Comparing the raw pointers shows whether a relay was put in between: the backslash service
  // comes back as the same object, the "/" one as another object.
  EXPECT_EQ(ServicePourExplorateur(LDistant).get(), LDistant.get());
  EXPECT_NE(ServicePourExplorateur(LLocal).get(), LLocal.get());
}

// Builds a real dialog around the real frame, over a small folder tree on disk. The frame's
// factory is registered before a dialog is created, because the dialog obtains its frame while
// Ouvrir runs.
class DialogueAvecExplorateur : public ::testing::Test
{
protected:
  DialogueAvecExplorateur()
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    InscrireFabriqueExplorateurADistance();
    fs::remove_all(FDossier);
    // In the frame's list this tree gives Anciens at index 0, bilan.txt at 1 and notes.txt at 2,
    // the positions the tests select by.
    fs::create_directories(FDossier + "/Exports/Anciens");
    std::ofstream(FDossier + "/Exports/bilan.txt") << "bilan";
    std::ofstream(FDossier + "/Exports/notes.txt") << "notes";
  }
  ~DialogueAvecExplorateur() override
  {
    // The dialog goes first, while the factory and the windows still exist; it is null when a test
    // ended before Ouvrir created it. Pending messages are then handled before the windows are
    // closed down.
    if (FFiche)
      FFiche->Free();
    DesinscrireFabriqueExplorateurADistance();
    Application->ProcessMessages();
    FinaliserFenetres();
    // The overload with an error code doesn't report a failed removal by throwing, which would end
    // the process from a destructor.
    std::error_code LErreur;
    fs::remove_all(FDossier, LErreur);
  }
  // Returns void because ASSERT_NE can be used only in a function without a result.
  void Ouvrir(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& AChemin, bool AEnregistrement)
  {
    FFiche = Creer<TFicheChoixRepertoireOuFichierADistance>(Application);
    ASSERT_NE(Frame(), nullptr);
    // A mounts file that doesn't exist keeps this machine's own mounts out of the result. Both
    // settings come before Configurer and Show, so the first listing already runs with them, and
    // the short delay keeps the silent server's test quick.
    Frame()->SetFichierMontages("/nonexistent/mounts");
    Frame()->SetDelaiAttente(100);
    FFiche->Configurer(AService, {}, AChemin, "txt", TypeDefinitionsFiltre({TypeDefinitionFiltre("Textes", ".txt")}, false), "poste1",
                       AttenteConsoleDeTestInterface(), AEnregistrement, false);
    FFiche->Show();
  }
  // Needs FFiche to be set. The result is null when the dialog has no explorer or one of another
  // class, which is how Ouvrir notices that the factory wasn't used.
  TFrameExplorateurADistance* Frame() const
  {
    auto* LAdaptateur = dynamic_cast<TExplorateurADistanceFrame*>(FFiche->Explorateur());
    return LAdaptateur ? LAdaptateur->Frame() : nullptr;
  }

  // One folder per test: ctest runs the tests side by side.
  std::string FDossier = ::testing::TempDir() + "adaptateur-explorateur-" +
    ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + std::to_string(getpid());
  TInscriptionMessagesEssai FMessages;
  TFicheChoixRepertoireOuFichierADistance* FFiche = nullptr;
};

TEST_F(DialogueAvecExplorateur, LeServiceLocalGardeSesBarresObliques)
{
  // nouveau.txt doesn't exist: when saving, the typed name is kept in the edit box but adds no
  // row, hence the three entries expected below.
  Ouvrir(IPtr<IServiceSystemeFichiersADistance>(Creer<TServiceSystemeFichiersLocal>()), FDossier + "/Exports/nouveau.txt", true);
  EXPECT_EQ(Frame()->GetParent(), FFiche);
  // The frame walks the folders with backslashes and keeps the typed name.
  EXPECT_EQ(Frame()->DossierCourant(), CheminPourExplorateur(FDossier + "/Exports/", '/'));
  EXPECT_EQ(Frame()->EditNomFichier()->GetText(), "nouveau.txt");
  ASSERT_EQ(Frame()->Liste()->Items().Count(), 3);
  EXPECT_EQ(Frame()->Liste()->Items()[0].Caption, "Anciens");
  // What the dialog is told is the service's path.
  EXPECT_EQ(FFiche->Chemin(), FDossier + "/Exports/nouveau.txt");
  // Selecting a row replaces the typed name, so the dialog's path moves from nouveau.txt to
  // bilan.txt, still written with "/".
  Frame()->SelectionnerItem(1);
  EXPECT_EQ(FFiche->Chemin(), FDossier + "/Exports/bilan.txt");
  EXPECT_TRUE(FMessages.Messages().FAvertissements.empty());
}

TEST_F(DialogueAvecExplorateur, UnFichierExistantChoisiEstAccepteParLeService)
{
  Ouvrir(IPtr<IServiceSystemeFichiersADistance>(Creer<TServiceSystemeFichiersLocal>()), FDossier + "/Exports/notes.txt", false);
  // Index 2 is notes.txt. The double click validates the choice through the local service, so mrOk
  // also shows that the path was turned back to "/" before the file was tested.
  Frame()->DoubleClicItem(2);
  EXPECT_EQ(FFiche->GetModalResult(), mrOk);
  EXPECT_EQ(FFiche->Chemin(), FDossier + "/Exports/notes.txt");
}

TEST_F(DialogueAvecExplorateur, UnServeurMuetFinitEnDelaiDepasse)
{
  IPtr<TServiceExplorateurEssai> LService(Creer<TServiceExplorateurEssai>());
  // The service never answers, so the wait has to end by its own delay. The whole list of warnings
  // is compared, which means the time-out must be told exactly once.
  LService->FMuet = true;
  Ouvrir(IPtr<IServiceSystemeFichiersADistance>(LService.get()), "C:\\Exports\\bilan.txt", false);
  EXPECT_EQ(FMessages.Messages().FAvertissements, (std::vector<std::string>{CallbackAvecAttente_RS_Timeout.Texte()}));
}
}  // namespace
