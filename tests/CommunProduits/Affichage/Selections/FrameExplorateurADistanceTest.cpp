// The remote explorer over an in-memory server: where Init lands, the filters, the shares, the
// folder actions, the waits and the order of the file list.

#include "CommunProduits/Affichage/Selections/FrameExplorateurADistance.h"

#include <gtest/gtest.h>

#include <set>

#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Serialisation/CallbackAvecAttente.h"
#include "Plateforme/Vcl/Controls.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Selections/ExplorateurADistanceEssai.h"

namespace
{

// Gives each test a new form, an in-memory server and a frame ready for Init. The service logs its
// calls as text, the callback fills FChoix, and the questions and warnings go to FMessages, so a
// test checks both what the user sees and what the server was asked.
class ExplorateurADistance : public FicheEssai
{
protected:
  void SetUp() override
  {
    // Comes first because the base class provides FFiche, which the lines below use.
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 800, 500);
    FService = IPtr<TServiceExplorateurEssai>(Creer<TServiceExplorateurEssai>());
    FService->FInfos.NomMachineServeur = "SRV01";
    FService->FInfos.DisquesLocaux = {{"C:", "C:\\"}, {"D:", "D:\\"}};
    FService->AjouterDossier("C:\\");
    FService->AjouterDossier("D:\\");
    // The files are given out of alphabetical order, and the subfolder is added after them, so the
    // expected lists prove that the frame sorts by itself.
    FService->AjouterDossier("C:\\Donnees", {{true, "rapport.xml", 9 * 1024, 45000.0}, {true, "notes.txt", 10 * 1024 * 1024, 45001.0}});
    FService->AjouterDossier("C:\\Donnees\\Archives");
    FAttente = IPtr<IAttente>(Creer<TAttenteExplorateurEssai>());
    FFrame = Creer<TFrameExplorateurADistance>(FFiche);
    FFrame->SetFichierMontages("/nonexistent/mounts");
    FFrame->SetParent(FFiche);
    FFrame->SetAlign(alClient);
    // Giving the service must not send it a request: the test of the repeated filter expects an
    // empty call log after this set-up.
    FFrame->DefinirService(IPtr<IServiceSystemeFichiersADistance>(FService.get()), "cible");
    // No modal box in a headless run: a test that answers one sets its own.
    FFrame->SetSaisieTexte([](const std::string&, const std::string&, std::string&, const std::function<std::string(const std::string&)>&) {
      // ADD_FAILURE marks the test as failed without stopping it; returning false then acts as a
      // cancelled input, so the frame's code can finish.
      ADD_FAILURE() << "unexpected input box";
      return false;
    });
  }
  void TearDown() override
  {
    // The frame was created with the form as its owner, so it is not deleted here; the pointer is
    // dropped before the base class tears down.
    FFrame = nullptr;
    FicheEssai::TearDown();
  }
  void Init(const std::string& AChemin, TOptionsExplorateur AOptions = {eoAvecFichiers, eoNomFichierModifiable},
            const TypeDefinitionsFiltre& AFiltres = {})
  {
    FFrame->Init(
      AChemin, AOptions, AFiltres,
      [this](const std::string& AChemin, bool ADouble) {
        // This AChemin is the callback's own parameter and hides the one given to Init. Each
        // notification is appended in order, with true for a double click, so back() is the latest
        // choice.
        FChoix.push_back({AChemin, ADouble});
      },
      FAttente);
  }
  std::string CheminSelectionne() const
  {
    // Node number 0 means that no node is selected, and gives an empty path.
    const uint32_t N = FFrame->Arbre()->GetNoeudSelectionne();
    return N == 0 ? std::string() : FFrame->Arbre()->GetNoeud(N).IdString;
  }
  std::vector<std::string> Noms() const
  {
    std::vector<std::string> L;
    for (int I = 0; I < FFrame->Liste()->Items().Count(); ++I)
      L.push_back(FFrame->Liste()->Items()[I].Caption);
    return L;
  }

  TInscriptionMessagesEssai FMessages;
  IPtr<TServiceExplorateurEssai> FService;
  IPtr<IAttente> FAttente;
  TFrameExplorateurADistance* FFrame = nullptr;
  std::vector<std::pair<std::string, bool>> FChoix;
};

TEST(ExplorateurADistanceNoms, DossiersEtPartagesRefusesOuAcceptes)
{
  // One text serves for every refusal, including the empty name and the two dot names, which
  // contain none of the characters it lists.
  const std::string LRefus = "Un nom de dossier ne peut pas contenir les caractères suivants : \\/:*?\"<>|";
  struct
  {
    const char* Nom;
    bool Accepte;
  } const LDossiers[] = {{"Rapports 2024", true}, {"a.b", true},  {"...x", true}, {"a/b", false},  {"a\\b", false},
                         {"a:b", false},          {"a*b", false}, {"a?b", false}, {"a\"b", false}, {"a<b", false},
                         {"a>b", false},          {"a|b", false}, {".", false},   {"..", false},   {"a\tb", false},
                         {"\x1f", false},         {"", false}};
  // An empty result means that the name is accepted. Only the exact names "." and ".." are refused
  // for their dots, so "...x" passes; control characters such as a tab or 0x1f are refused too.
  for (const auto& C : LDossiers)
    EXPECT_EQ(ErreurNomDossier(C.Nom), C.Accepte ? std::string() : LRefus) << C.Nom;

  struct
  {
    const char* Chemin;
    bool Valide;
  } const LPartages[] = {{"\\\\nas\\public", true}, {"\\\\nas\\public\\", true},   {"\\\\nas", false},    {"\\\\nas\\", false},
                         {"\\\\\\public", false},   {"\\\\nas\\public\\x", false}, {"C:\\public", false}, {"", false}};
  for (const auto& C : LPartages)
    EXPECT_EQ(EstCheminPartage(C.Chemin), C.Valide) << C.Chemin;
}

TEST(ExplorateurADistanceNoms, PartagesMontesDeCePoste)
{
  const std::string LTable = "/dev/sda1 / ext4 rw 0 0\n"
                             "//nas/public /mnt/public cifs rw 0 0\n"
                             "//nas/mes\\040docs /mnt/docs cifs rw 0 0\n"
                             "fic:/export/home /mnt/home nfs4 rw 0 0\n"
                             "proc /proc proc rw 0 0\n"
                             "//seul /mnt/x cifs rw 0 0\n";
  const auto LPartages = LirePartagesMontes(LTable);
  // Of the six lines, ext4 and proc are not network mounts and //seul names no share, which leaves
  // three. The table writes a space as the octal escape \040, so mes\040docs becomes "mes docs",
  // and the NFS form fic:/export/home becomes \\fic\export\home.
  ASSERT_EQ(LPartages.size(), 3u);
  EXPECT_EQ(LPartages[0].CheminUniversel, "\\\\nas\\public");
  EXPECT_EQ(LPartages[0].PointDeMontage, "/mnt/public");
  EXPECT_EQ(LPartages[1].CheminUniversel, "\\\\nas\\mes docs");
  EXPECT_EQ(LPartages[2].CheminUniversel, "\\\\fic\\export\\home");
}

TEST_F(ExplorateurADistance, FichierAbsentDUnDossierExistantMontreLeDossierEtGardeLeNom)
{
  Init("C:\\Donnees\\absent.xml");
  EXPECT_EQ(FFrame->DossierCourant(), "C:\\Donnees\\");
  EXPECT_EQ(FFrame->EditNomFichier()->GetText(), "absent.xml");
  EXPECT_EQ(CheminSelectionne(), "C:\\Donnees");
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Archives", "notes.txt", "rapport.xml"}));
  ASSERT_FALSE(FChoix.empty());
  // The callback gets the full path even though the server has no such file, which lets a caller
  // save under a new name.
  EXPECT_EQ(FChoix.back().first, "C:\\Donnees\\absent.xml");
  EXPECT_TRUE(FMessages.Messages().FAvertissements.empty());
}

TEST_F(ExplorateurADistance, CheminIntrouvableVaAuPremierDisque)
{
  Init("Z:\\rien\\absent.xml");
  // No disk Z: is declared, so the frame falls back to the first entry of DisquesLocaux.
  EXPECT_EQ(FFrame->DossierCourant(), "C:\\");
  EXPECT_EQ(CheminSelectionne(), "C:\\");
}

TEST_F(ExplorateurADistance, LeFiltreDuCheminChoisitSaPropreEntree)
{
  const TypeDefinitionsFiltre LFiltres({{"Textes", ".txt"}, {"Documents XML", ".xml"}}, true);
  Init("C:\\Donnees\\rapport.xml", {eoAvecFichiers}, LFiltres);
  // The last argument of LFiltres adds an entry for all the filters at index 0. The two declared
  // filters therefore move to 1 and 2, and the .xml path selects index 2.
  ASSERT_EQ(FFrame->Filtres()->Count(), 3);
  EXPECT_EQ(FFrame->Filtres()->GetItems()[1], "Textes (*.txt)");
  EXPECT_EQ(FFrame->Filtres()->GetItemIndex(), 2);
  EXPECT_EQ(FService->FAppels.back(), "GetRepertoiresEtFichiers C:\\Donnees\\ .xml;");
  EXPECT_EQ(FFrame->Liste()->GetItemIndex(), 2);  // the chosen file, after the folder and the text
}

TEST_F(ExplorateurADistance, UnFiltreRepeteEstRefuseAvantTouteDemande)
{
  const TypeDefinitionsFiltre LFiltres({{"Textes", ".txt"}, {"Encore", ".txt"}}, false);
  // The exception passes through the helper to the test. The check has to come before the first
  // request, as the empty call log shows.
  EXPECT_THROW(Init("C:\\Donnees\\a.txt", {eoAvecFichiers}, LFiltres), Exception);
  EXPECT_TRUE(FService->FAppels.empty());
}

TEST_F(ExplorateurADistance, PartageNonDeclareDeclareUneFoisApresLaQuestion)
{
  // The folder exists on the server, but the share is not in PartagesMemorises; that difference is
  // what makes Init ask the question.
  FService->AjouterDossier("\\\\nas\\public", {{true, "f.txt", 10, 45000.0}});
  Init("\\\\nas\\public\\f.txt");
  ASSERT_EQ(FMessages.Messages().FQuestions, (std::vector<std::string>{"Déclarer le partage \\\\nas\\public sur le serveur ?"}));
  // The short text counts the calls of any kind and the full one the declaration, marked by the
  // final 1. Together they prove a single call, with the right arguments.
  EXPECT_EQ(FService->Compter("EditerPartage"), 1u);
  EXPECT_EQ(FService->Compter("EditerPartage \\\\nas\\public 1"), 1u);
  EXPECT_EQ(CheminSelectionne(), "\\\\nas\\public");
  EXPECT_EQ(FFrame->Arbre()->GetNoeud(FFrame->Arbre()->GetNoeudSelectionne()).NumeroPere, FFrame->RacineAutresPartages());
  EXPECT_EQ(Noms(), (std::vector<std::string>{"f.txt"}));
  EXPECT_EQ(FFrame->Liste()->GetItemIndex(), 0);
}

TEST_F(ExplorateurADistance, PartageRefuseNEstPasDeclareEtLeDisqueEstMontre)
{
  FService->AjouterDossier("\\\\nas\\public", {{true, "f.txt", 10, 45000.0}});
  // Has to be set before Init, because the question is asked and answered while Init runs.
  FMessages.Messages().FReponse = 7;
  Init("\\\\nas\\public\\f.txt");
  EXPECT_EQ(FMessages.Messages().FQuestions.size(), 1u);
  EXPECT_EQ(FService->Compter("EditerPartage"), 0u);
  EXPECT_EQ(CheminSelectionne(), "C:\\");
  EXPECT_EQ(FFrame->DossierCourant(), "C:\\");
}

TEST_F(ExplorateurADistance, DelaiDepasseMontreLeTexteDansUnAvertissement)
{
  // The service stays silent, so the wait can only end by its delay, cut to 50 to keep the test
  // quick. The expected text comes from the resource itself, so a new wording does not break the
  // test.
  FService->FMuet = true;
  FFrame->SetDelaiAttente(50);
  Init("C:\\Donnees\\rapport.xml");
  EXPECT_EQ(FMessages.Messages().FAvertissements, (std::vector<std::string>{CallbackAvecAttente_RS_Timeout.Texte()}));
}

TEST_F(ExplorateurADistance, ErreurDeListeMontreeEtListeGardee)
{
  Init("C:\\Donnees\\rapport.xml");
  // Set after Init so that the first listing succeeds. Comparing the whole vector requires exactly
  // one warning for the refresh and the selection together.
  FService->FErreurListe = "Accès refusé";
  FFrame->RafraichirNoeud(FFrame->Arbre()->GetNoeudSelectionne());
  FFrame->Arbre()->SelectionnerNoeud(FFrame->TrouverNoeud("C:\\Donnees\\Archives"));
  EXPECT_EQ(FMessages.Messages().FAvertissements, (std::vector<std::string>{"Accès refusé"}));
}

TEST_F(ExplorateurADistance, TailleEtDateTrieesParValeurDossiersDAbord)
{
  Init("C:\\Donnees\\rapport.xml");
  FFrame->TrierParColonne(3);
  // 9 Ko before 10 Mo, though "10 Mo" sorts first as a text.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Archives", "rapport.xml", "notes.txt"}));
  // Sorting by the same column again reverses the whole order, folders included, so Archives goes
  // last.
  FFrame->TrierParColonne(3);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"notes.txt", "rapport.xml", "Archives"}));
  // Another column keeps the current direction. It is still descending, so the date 45001 of
  // notes.txt comes before the 45000 of rapport.xml; the second call turns it to ascending.
  FFrame->TrierParColonne(1);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"notes.txt", "rapport.xml", "Archives"}));
  FFrame->TrierParColonne(1);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Archives", "rapport.xml", "notes.txt"}));
  // SubItems starts after the caption, so SubItems[1] is the text of column 2, the kind of file.
  EXPECT_EQ(FFrame->Liste()->Items()[1].SubItems[1], "Document XML");
  EXPECT_EQ(FFrame->Liste()->Items()[0].SubItems[1], "Dossier de fichiers");
}

TEST_F(ExplorateurADistance, ClicSurLesEnTetesTrieEtGardeLeFichierChoisi)
{
  // Wide enough for the four columns' headers to be clicked.
  FFiche->SetBounds(0, 0, 1400, 500);
  FFiche->Show();
  Init("C:\\Donnees\\rapport.xml");
  Application->ProcessMessages();
  TVnListView* LListe = FFrame->Liste();
  ASSERT_EQ(LListe->Columns().Count(), 4);
  ASSERT_GT(LListe->ClientWidth(), 800);
  // Clicks a header as the mouse would: it adds the widths of the columns before it, goes 10
  // pixels further and aims at half the header's height. For column 2 that is the widths of
  // columns 0 and 1, plus 10. The messages are then processed so that the sort is done before the
  // checks.
  auto LCliquerEnTete = [&](int AColonne) {
    int x = 0;
    for (int I = 0; I < AColonne; ++I)
      x += LListe->Columns()[I].Width;
    const TPoint P = LListe->ClientToScreen({x + 10, LListe->HauteurEntete() / 2});
    InjecterSouris(WM_LBUTTONDOWN, P, MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, P);
    Application->ProcessMessages();
  };
  // Both calls are needed: the first plays the frame's reaction to a choice, the second selects
  // the row in the list itself. The choices recorded so far are then cleared, so that any later
  // one can only come from sorting.
  FFrame->SelectionnerItem(2);
  LListe->SetItemIndex(2);
  ASSERT_EQ(LListe->Selected()->Caption, "rapport.xml");
  FChoix.clear();
  struct
  {
    int Colonne;
    std::vector<std::string> Ordre;
  } const LCas[] = {
    // By size, by value: 9 Ko before 10 Mo.
    {3, {"Archives", "rapport.xml", "notes.txt"}},
    // The same header again: descending, the folder last.
    {3, {"notes.txt", "rapport.xml", "Archives"}},
    // Another header: its column, the direction kept.
    {0, {"rapport.xml", "notes.txt", "Archives"}},
    {0, {"Archives", "notes.txt", "rapport.xml"}},
    {2, {"Archives", "notes.txt", "rapport.xml"}},
  };
  // The cases depend on their order, since each click starts from the column and direction left by
  // the previous one.
  for (const auto& C : LCas) {
    LCliquerEnTete(C.Colonne);
    EXPECT_EQ(Noms(), C.Ordre) << "column " << C.Colonne;
    ASSERT_NE(LListe->Selected(), nullptr);
    EXPECT_EQ(LListe->Selected()->Caption, "rapport.xml") << "the chosen file stays chosen";
    EXPECT_EQ(LListe->SelCount(), 1);
  }
  EXPECT_TRUE(FChoix.empty()) << "a new order is no new choice";
  EXPECT_EQ(FFrame->EditNomFichier()->GetText(), "rapport.xml");
}

TEST(ExplorateurADistanceNoms, ImagesDesExtensions)
{
  struct
  {
    const char* Extension;
    TypeCodeChar Glyphe;
  } const LCas[] = {{".xml", C_icon_fichier_web},   {".XML", C_icon_fichier_web}, {".pdf", C_icon_pdf},
                    {".txt", C_icon_file_text_alt}, {".xyz", C_icon_file_alt},    {"", C_icon_file_alt}};
  // Case does not matter, and both an unknown extension and none at all give the plain file glyph.
  for (const auto& C : LCas)
    EXPECT_EQ(GlypheExtension(C.Extension), C.Glyphe) << C.Extension;
}

TEST_F(ExplorateurADistance, DossiersEtFichiersMontrentLImageDeLeurGenre)
{
  FService->AjouterDossier("D:\\Divers",
                           {{true, "a.xml", 1, 45000.0},
                            {true, "b.XML", 2, 45000.0},
                            {true, "c.pdf", 3, 45000.0},
                            {true, "d.xyz", 4, 45000.0},
                            {true, "lisezmoi", 5, 45000.0}});
  FService->AjouterDossier("D:\\Divers\\Sous");
  Init("D:\\Divers\\a.xml");
  ASSERT_EQ(Noms(), (std::vector<std::string>{"Sous", "a.xml", "b.XML", "c.pdf", "d.xyz", "lisezmoi"}));
  TImageList* LImages = FFrame->ImageListSmall();
  ASSERT_EQ(FFrame->Liste()->GetSmallImages(), LImages);
  auto LImage = [&](int I) { return FFrame->Liste()->Items()[I].ImageIndex; };
  EXPECT_EQ(LImage(0), 0) << "the folder's picture comes first";
  EXPECT_EQ(LImage(1), LImage(2)) << "one picture an extension, whatever its case";
  std::set<int> LDifferentes;
  // Four rows of different kinds must give four distinct indexes; two kinds sharing a picture
  // would make the set smaller.
  for (int I : {0, 1, 3, 4})
    LDifferentes.insert(LImage(I));
  EXPECT_EQ(LDifferentes.size(), 4u) << "folder, XML, PDF and an unknown kind";
  EXPECT_EQ(LImage(5), LImage(4)) << "no extension: the plain file";
  // Six rows need only four pictures: the folder, one for both spellings of .xml, the PDF, and the
  // plain file shared by .xyz and the name without extension.
  EXPECT_EQ(LImages->Count(), 4);
  for (int I = 0; I < LImages->Count(); ++I) {
    const TBitmap& B = LImages->Image(I);
    // Counts the pixels that are not fully transparent. More than 10 proves that a glyph was
    // drawn, and the clear corner proves that the background was not filled.
    int LEncre = 0;
    for (int y = 0; y < B.Height(); ++y)
      for (int x = 0; x < B.Width(); ++x)
        LEncre += B.AlphaPixel(x, y) > 0 ? 1 : 0;
    EXPECT_GT(LEncre, 10) << "picture " << I << " is drawn";
    EXPECT_EQ(B.AlphaPixel(0, 0), 0) << "picture " << I << " is transparent around its glyph";
  }
  // Listing again reuses the pictures.
  FFrame->RafraichirNoeud(FFrame->Arbre()->GetNoeudSelectionne());
  FFrame->AllerA("D:\\Divers\\");
  EXPECT_EQ(LImages->Count(), 4);
}

TEST_F(ExplorateurADistance, SelectionEtDoubleClicDonnentLeChemin)
{
  Init("C:\\Donnees\\rapport.xml");
  FChoix.clear();
  FFrame->SelectionnerItem(1);
  FFrame->DoubleClicItem(2);
  // Selecting the folder row reports an empty path, which withdraws the file chosen before; a
  // caller can then disable its button.
  FFrame->SelectionnerItem(0);
  EXPECT_EQ(
    FChoix,
    (std::vector<std::pair<std::string, bool>>{{"C:\\Donnees\\notes.txt", false}, {"C:\\Donnees\\rapport.xml", true}, {"", false}}));
  // A double click on a folder opens it in the tree instead of validating a choice.
  FFrame->DoubleClicItem(0);
  EXPECT_EQ(CheminSelectionne(), "C:\\Donnees\\Archives");
}

TEST_F(ExplorateurADistance, CreationEtRenommageValidentLeNom)
{
  Init("C:\\Donnees\\rapport.xml");
  std::vector<std::string> LRefus;
  std::vector<std::string> LReponses;
  FFrame->SetSaisieTexte(
    [&](const std::string&, const std::string&, std::string& AValeur, const std::function<std::string(const std::string&)>& AValider) {
      // Plays a user who tries the answers in turn: a refused one is noted and the next is tried,
      // and the first accepted one closes the box. Running out of answers returns false, like a
      // cancel. The list is captured by reference, so each step below only has to refill it.
      for (const std::string& R : LReponses) {
        const std::string E = AValider(R);
        if (E.empty()) {
          AValeur = R;
          return true;
        }
        LRefus.push_back(R);
      }
      return false;
    });
  const uint32_t LDonnees = FFrame->TrouverNoeud("C:\\Donnees");
  LReponses = {"..", "a\tb", "Nouveau"};
  FFrame->CreerDossierSous(LDonnees);
  EXPECT_EQ(LRefus, (std::vector<std::string>{"..", "a\tb"}));
  EXPECT_EQ(FService->Compter("CreerDossier C:\\Donnees Nouveau"), 1u);
  EXPECT_EQ(CheminSelectionne(), "C:\\Donnees\\Nouveau");

  LReponses = {"Renomme"};
  FFrame->RenommerDossierDe(FFrame->TrouverNoeud("C:\\Donnees\\Archives"));
  EXPECT_EQ(FService->Compter("RenommerDossier C:\\Donnees\\ Archives Renomme"), 1u);

  // With no answer the input counts as cancelled, and the number of creations must stay at the one
  // made above.
  LReponses = {};
  FFrame->CreerDossierSous(LDonnees);
  EXPECT_EQ(FService->Compter("CreerDossier"), 1u);
}

TEST_F(ExplorateurADistance, MenuSelonLeGenreDeNoeud)
{
  FService->FInfos.PartagesMemorises = {{"\\\\nas\\public", "\\\\nas\\public"}};
  FService->AjouterDossier("\\\\nas\\public");
  Init("C:\\Donnees\\rapport.xml");
  // The root of the disks offers nothing. A disk and a share cannot be renamed, unlike an ordinary
  // folder, and only a share can have its declaration removed.
  EXPECT_TRUE(FFrame->ElementsMenu(FFrame->RacineDisques()).empty());
  EXPECT_EQ(FFrame->ElementsMenu(FFrame->RacineAutresPartages()), (std::vector<std::string>{"Déclarer un nouveau partage ..."}));
  EXPECT_EQ(FFrame->ElementsMenu(FFrame->TrouverNoeud("C:\\")), (std::vector<std::string>{"Créer un nouveau dossier ...", "Rafraîchir"}));
  EXPECT_EQ(FFrame->ElementsMenu(FFrame->TrouverNoeud("C:\\Donnees")),
            (std::vector<std::string>{"Créer un nouveau dossier ...", "Renommer ...", "Rafraîchir"}));
  const uint32_t LPartage = FFrame->TrouverNoeud("\\\\nas\\public");
  EXPECT_EQ(FFrame->ElementsMenu(LPartage),
            (std::vector<std::string>{"Créer un nouveau dossier ...", "Supprimer déclaration du partage", "Rafraîchir"}));
  FFrame->SupprimerPartage(LPartage);
  // The final 0 removes the declaration, where 1 adds it.
  EXPECT_EQ(FService->Compter("EditerPartage \\\\nas\\public 0"), 1u);
}

TEST_F(ExplorateurADistance, ModeDossierSansListe)
{
  // The explicit braces give an empty set of options and replace the helper's default, which would
  // show the files. The path is then reported without a trailing backslash.
  Init("C:\\Donnees", {});
  EXPECT_FALSE(FFrame->Liste()->GetParent()->GetVisible());
  EXPECT_EQ(CheminSelectionne(), "C:\\Donnees");
  ASSERT_FALSE(FChoix.empty());
  EXPECT_EQ(FChoix.back().first, "C:\\Donnees");
}

TEST_F(ExplorateurADistance, DeployerAutresPartagesVidesDemandeUnPartage)
{
  Init("C:\\Donnees\\rapport.xml");
  std::vector<std::string> LTitres;
  FFrame->SetSaisieTexte([&](const std::string& ATitre, const std::string&, std::string& AValeur,
                             const std::function<std::string(const std::string&)>& AValider) {
    LTitres.push_back(ATitre);
    // A server alone is refused by the validator given to the input box, before any request; the
    // full share name then passes and is declared.
    EXPECT_EQ(AValider("\\\\nas"), "Nom de partage invalide");
    AValeur = "\\\\nas\\public";
    return AValider(AValeur).empty();
  });
  // No share is stored in this set-up, so opening the empty branch is what triggers the input box.
  FFrame->Arbre()->DeployerNoeud(FFrame->RacineAutresPartages(), false);
  EXPECT_EQ(LTitres, (std::vector<std::string>{"Ajouter un partage"}));
  EXPECT_EQ(FService->Compter("EditerPartage \\\\nas\\public 1"), 1u);
}

TEST_F(ExplorateurADistance, ChangerDeFiltreRelisteEtChangeLExtension)
{
  const TypeDefinitionsFiltre LFiltres({{"Textes", ".txt"}, {"Documents XML", ".xml"}}, true);
  Init("C:\\Donnees\\rapport.xml", {eoAvecFichiers, eoNomFichierModifiable}, LFiltres);
  FFrame->Filtres()->SetItemIndex(1);
  // The handler is called by hand after the index is set, as a user's choice in the list would do.
  FFrame->Filtres()->OnChange(FFrame->Filtres());
  EXPECT_EQ(FService->FAppels.back(), "GetRepertoiresEtFichiers C:\\Donnees\\ .txt;");
  EXPECT_EQ(FFrame->EditNomFichier()->GetText(), "rapport.txt");
  FFrame->Filtres()->SetItemIndex(0);
  FFrame->Filtres()->OnChange(FFrame->Filtres());
  // The entry for all the filters sends both patterns in one request. It stands for no single
  // extension, so the file name keeps the .txt it got from the previous filter.
  EXPECT_EQ(FService->FAppels.back(), "GetRepertoiresEtFichiers C:\\Donnees\\ *.txt;*.xml;");
  EXPECT_EQ(FFrame->EditNomFichier()->GetText(), "rapport.txt");
}

}  // namespace
