/*
 * Checks how sample databases are found, listed and opened, using real files in a temporary folder
 * made for each test. Exemples builds the object under test from the user's own paths and the
 * folder Bin(); listing gives the user's samples first, then the official ones described by an
 * ExConfig.ini. Ouvrir opens a lone sample directly, asks for a choice between several, and shows
 * a message when there are none. The opener double and FMessages record what came out, and the
 * files have to be written before the listing that should see them.
 */
#include "AdminServeur/Application/GestionOuvertureBasesExemples.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace fs = std::filesystem;

namespace
{
// Opener double: keeps the samples it is asked to open, with their archive flag, and opens
// nothing.
class TOuvertureEssai : public TObjetInterfacable, public IGestionOuvertureFichierBaseExemple
{
  VN_CLASSE(TOuvertureEssai, TObjetInterfacable, IGestionOuvertureFichierBaseExemple)
public:
  void OuvrirBaseExemple(const TypeBaseExemple& ABase) override { Ouvertes.push_back(ABase); }
  std::vector<TypeBaseExemple> Ouvertes;
};

// The form fixture makes this the main thread, where the messages are shown.
class GestionOuvertureBasesExemplesTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    std::string LModele = (fs::temp_directory_path() / "exemplesXXXXXX").string();
    ASSERT_NE(mkdtemp(LModele.data()), nullptr);
    // Taken after mkdtemp has replaced the X in LModele, so this is the folder that really exists.
    FDossier = LModele;
    fs::create_directories(Bin());
  }
  void TearDown() override
  {
    fs::remove_all(FDossier);
    FicheEssai::TearDown();
  }

  fs::path Bin() const { return FDossier / "bin"; }
  // Writes a file (folders made on the way) and answers its path.
  std::string Ecrire(const fs::path& AChemin, const std::string& ATexte = "base")
  {
    fs::create_directories(AChemin.parent_path());
    // Binary mode writes the bytes as given, which matters for the tests with \r\n line ends and a
    // byte-order mark. An existing file is replaced, so a loop can rewrite the same description
    // file.
    std::ofstream(AChemin, std::ios::binary) << ATexte;
    return AChemin.string();
  }
  TGestionOuvertureBasesExemples Exemples(const std::string& AMesBases, bool AIgnorerOfficielles)
  {
    TypeOptionsCommunProduits_PersonnalisationBasesExemples LOptions;
    LOptions.MesBasesExemples = AMesBases;
    LOptions.IgnorerBasesOfficielles = AIgnorerOfficielles;
    return TGestionOuvertureBasesExemples(LOptions, Bin().string());
  }
  // Reduces each sample to its file name, with "(archive)" added when the flag is set, so
  // expectations do not depend on the temporary folder.
  static std::vector<std::string> Noms(const std::vector<TypeBaseExemple>& ABases)
  {
    std::vector<std::string> LNoms;
    for (const TypeBaseExemple& LBase : ABases)
      LNoms.push_back(fs::path(LBase.NomFichier).filename().string() + (LBase.EstUneArchive ? "(archive)" : ""));
    return LNoms;
  }

  fs::path FDossier;
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  // Must stay below FMessages: members are initialised in declaration order and this one is built
  // from it.
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
  IPtr<TOuvertureEssai> FOuverture{Creer<TOuvertureEssai>()};
};

TEST_F(GestionOuvertureBasesExemplesTest, NoSampleTellsTheUserAndOpensNothing)
{
  fs::create_directories(FDossier / "vide");
  Ecrire(FDossier / "vide" / "lisezmoi.txt");
  Ecrire(Bin() / "ExConfig.ini", "[Base_1]\nChemin=Lycee.bvn\n");
  // A valid official sample is present on purpose: the empty result then shows that it was really
  // ignored, not that there was none.
  Ecrire(Bin() / "Lycee.bvn");
  // The user's own samples only: a folder without databases and a missing file.
  TGestionOuvertureBasesExemples LExemples = Exemples((FDossier / "vide").string() + ";" + (FDossier / "absente.bvn").string(), true);
  LExemples.SetChoixLigne([](const std::string&, const std::vector<std::string>&) -> int32_t {
    ADD_FAILURE() << "no choice without samples";
    return -1;
  });
  EXPECT_TRUE(LExemples.ListerBasesExemples().empty());
  LExemples.Ouvrir(FOuverture.get());
  EXPECT_TRUE(FOuverture->Ouvertes.empty());
  ASSERT_EQ(FMessages->Textes.size(), 1u);
  // Looks for the sentence inside the message, so other text around it does not matter.
  EXPECT_NE(FMessages->Textes[0].find("Aucune base exemple trouvée !\r\nVeuillez installer de nouveau le logiciel."), std::string::npos)
    << FMessages->Textes[0];
}

TEST_F(GestionOuvertureBasesExemplesTest, OwnSamplesAreTheFolderDatabasesWhateverTheirCaseAndTheFilesNamed)
{
  const fs::path LMes = FDossier / "mes";
  Ecrire(LMes / "b.bvn");
  Ecrire(LMes / "A.BVN");
  Ecrire(LMes / "c.Bvn");
  Ecrire(LMes / "notes.txt");
  // The name is the extension without a dot, so this is a file that has no extension and is left
  // out.
  Ecrire(LMes / "bvn");
  fs::create_directories(LMes / "dossier.bvn");  // a folder is never a sample
  Ecrire(LMes / "sous" / "cachee.bvn");  // subfolders are not searched
  // A file named directly is taken whatever its extension; the .bvn filter applies to the contents
  // of folders.
  const std::string LSeule = Ecrire(FDossier / "ailleurs" / "Seule.dat");
  const std::vector<TypeBaseExemple> LBases =
    Exemples(" " + LMes.string() + " ;;" + LSeule + ";" + (FDossier / "rien").string(), true).ListerBasesExemples();
  // The setting holds a path with spaces around it, an empty element between two semicolons, a
  // file and a path that does not exist. Spaces are trimmed and the empty and missing elements
  // give nothing. A.BVN is written after b.bvn but comes out first, as the folder's files are
  // listed by name.
  EXPECT_EQ(Noms(LBases), (std::vector<std::string>{"A.BVN", "b.bvn", "c.Bvn", "Seule.dat"}));
  ASSERT_EQ(LBases.size(), 4u);
  EXPECT_EQ(LBases[0].NomFichier, (LMes / "A.BVN").string());
  EXPECT_EQ(LBases[3].NomFichier, LSeule);
  EXPECT_TRUE(LBases[0].Description.empty());
}

// Of the sections written below, Base_1 is kept with its backslash read as a separator, Base_2 is
// dropped for its missing file, base_3 and Options for their names, and Base_6 for having no path.
// Base_5 shows that spaces around the equals sign are allowed. Base_7 skips a comment and a line
// without an equals sign, then uses its first path, so Ecole.bvn appears twice: duplicates are not
// merged.
TEST_F(GestionOuvertureBasesExemplesTest, TheDescriptionFileOffersItsBaseSectionsWhoseFileExists)
{
  Ecrire(Bin() / "Exemples" / "Lycee.bvn");
  Ecrire(Bin() / "Exemples" / "College.arch.zip");
  Ecrire(Bin() / "Exemples" / "Ecole.bvn");
  // This file and Autre.bvn do exist, so their absence from the result can come only from the
  // names of their sections.
  Ecrire(Bin() / "Exemples" / "Minuscule.bvn");
  Ecrire(Bin() / "Exemples" / "Autre.bvn");
  // A byte-order mark, a Windows path, a missing file, a lower-case prefix, another section.
  Ecrire(Bin() / "ExConfig.ini",
         "\xEF\xBB\xBF[Base_1]\r\nChemin=Exemples\\Lycee.bvn\r\n"
         "[Base_2]\r\nChemin=Exemples/Absente.bvn\r\n"
         "[base_3]\r\nChemin=Exemples/Minuscule.bvn\r\n"
         "[Base_4]\r\nChemin=Exemples/College.arch.zip\r\nArchive=1\r\n"
         "[Options]\r\nChemin=Exemples/Autre.bvn\r\n"
         "[Base_5]\r\nChemin = Exemples/Ecole.bvn\r\nArchive=0\r\n"
         "[Base_6]\r\n"
         "[Base_7]\r\n; une ligne de commentaire\r\nsans signe egal\r\nchemin=Exemples/Ecole.bvn\r\nChemin=Exemples/Absente.bvn\r\n");
  // Keys are read without case, a key written twice keeps its first value.
  EXPECT_EQ(Noms(Exemples("", false).ListerBasesExemples()),
            (std::vector<std::string>{"Lycee.bvn", "College.arch.zip(archive)", "Ecole.bvn", "Ecole.bvn"}));
  // The relative value is resolved against the folder of the description file. Finding Lycee.bvn
  // in front also shows that the byte-order mark did not hide the first section.
  EXPECT_EQ(TGestionOuvertureBasesExemples::LireFichierConfiguration((Bin() / "ExConfig.ini").string()).front().NomFichier,
            (Bin() / "Exemples" / "Lycee.bvn").string());
}

TEST_F(GestionOuvertureBasesExemplesTest, TheArchiveFlagReadsAsTheIniBooleans)
{
  struct Cas
  {
    const char* Valeur;
    bool Archive;
  };
  // A whole number other than 0 is true, even a negative one, and so is "True". Other words, an
  // empty value and a number followed by letters such as "12abc" are false, and the sample itself
  // is still listed.
  for (const Cas& c : {Cas{"1", true}, Cas{"0", false}, Cas{"-1", true}, Cas{"True", true}, Cas{"false", false}, Cas{"oui", false},
                       Cas{"", false}, Cas{"12abc", false}}) {
    Ecrire(Bin() / "a.zip");
    Ecrire(Bin() / "ExConfig.ini", std::string("[Base_1]\nChemin=a.zip\nArchive=") + c.Valeur + "\n");
    const std::vector<TypeBaseExemple> LBases = TGestionOuvertureBasesExemples::LireFichierConfiguration((Bin() / "ExConfig.ini").string());
    ASSERT_EQ(LBases.size(), 1u) << c.Valeur;
    EXPECT_EQ(LBases[0].EstUneArchive, c.Archive) << c.Valeur;
  }
}

// The description file names the samples beside it: a value that leaves its folder, by "../" or
// from the root, names no sample, even when a file is there.
TEST_F(GestionOuvertureBasesExemplesTest, AValueOutsideTheFolderOfTheFileIsRefused)
{
  // The file really exists one level above Bin(), so the refused cases fail because of where it is
  // and not because it is missing.
  Ecrire(FDossier / "Dehors.bvn");
  Ecrire(Bin() / "Exemples" / "Lycee.bvn");
  const std::string LAbsolu = (FDossier / "Dehors.bvn").string();
  struct Cas
  {
    std::string Valeur;
    bool Lue;
  };
  // What counts is where the path ends up, not whether it contains "..":
  // "./Exemples/../Exemples/Lycee.bvn" stays inside and is read, "Exemples/../../Dehors.bvn"
  // climbs out and is refused. "Exemples/.." and "." come back to the folder itself, which is not
  // a sample.
  for (const Cas& c : {Cas{"Exemples/Lycee.bvn", true}, Cas{"Exemples\\Lycee.bvn", true}, Cas{"./Exemples/../Exemples/Lycee.bvn", true},
                       Cas{"../Dehors.bvn", false}, Cas{"..\\Dehors.bvn", false}, Cas{"Exemples/../../Dehors.bvn", false},
                       Cas{LAbsolu, false}, Cas{"Exemples/..", false}, Cas{".", false}}) {
    Ecrire(Bin() / "ExConfig.ini", "[Base_1]\nChemin=" + c.Valeur + "\n");
    const std::vector<TypeBaseExemple> LBases = TGestionOuvertureBasesExemples::LireFichierConfiguration((Bin() / "ExConfig.ini").string());
    EXPECT_EQ(c.Lue ? 1u : 0u, LBases.size()) << c.Valeur;
    if (c.Lue && !LBases.empty()) {
      // The three accepted spellings must give the same cleaned path, without dots or backslashes.
      EXPECT_EQ((Bin() / "Exemples" / "Lycee.bvn").string(), LBases[0].NomFichier);
    }
  }
}

TEST_F(GestionOuvertureBasesExemplesTest, TheDescriptionFileIsLookedForInTheFolderThenDepthFirst)
{
  // No description file, an empty folder name and a folder that does not exist all answer an empty
  // path, without an exception.
  EXPECT_EQ(TGestionOuvertureBasesExemples::ChercherFichierConfiguration(Bin().string()), "");
  EXPECT_EQ(TGestionOuvertureBasesExemples::ChercherFichierConfiguration(""), "");
  EXPECT_EQ(TGestionOuvertureBasesExemples::ChercherFichierConfiguration((FDossier / "absent").string()), "");
  const std::string LProfond = Ecrire(Bin() / "a" / "x" / "ExConfig.ini", "");
  Ecrire(Bin() / "b" / "ExConfig.ini", "");
  Ecrire(Bin() / "exconfig.ini", "");  // the name is the installation's, case and all
  fs::create_directories(Bin() / "c" / "ExConfig.ini");  // a folder of that name is no file
  // The file in a/x is deeper than the one in b but wins, since the whole of a is searched before
  // b.
  EXPECT_EQ(TGestionOuvertureBasesExemples::ChercherFichierConfiguration(Bin().string()), LProfond);
  // A file directly in the starting folder comes before those in its subfolders.
  const std::string LIci = Ecrire(Bin() / "ExConfig.ini", "");
  EXPECT_EQ(TGestionOuvertureBasesExemples::ChercherFichierConfiguration(Bin().string()), LIci);
}

TEST_F(GestionOuvertureBasesExemplesTest, ALinkBackUpTheTreeIsNotFollowed)
{
  // The link leads back to Bin() itself, so following it would go down boucle/boucle/... again and
  // again. With no description file anywhere, the search cannot stop early and has to meet the
  // link.
  fs::create_directory_symlink(Bin(), Bin() / "boucle");
  EXPECT_EQ(TGestionOuvertureBasesExemples::ChercherFichierConfiguration(Bin().string()), "");
}

TEST_F(GestionOuvertureBasesExemplesTest, OwnSamplesComeBeforeTheOfficialOnesUnlessTheyAreIgnored)
{
  Ecrire(Bin() / "Lycee.bvn");
  Ecrire(Bin() / "ExConfig.ini", "[Base_1]\nChemin=Lycee.bvn\n");
  const std::string LMienne = Ecrire(FDossier / "Mienne.bvn");
  EXPECT_EQ(Noms(Exemples(LMienne, false).ListerBasesExemples()), (std::vector<std::string>{"Mienne.bvn", "Lycee.bvn"}));
  // The same two samples exist in each check; only the flag and the user's path change. The flag
  // removes Lycee.bvn here, but has no effect in the last check, where the user's list is empty.
  EXPECT_EQ(Noms(Exemples(LMienne, true).ListerBasesExemples()), (std::vector<std::string>{"Mienne.bvn"}));
  // Ignoring the official samples needs samples of one's own to replace them.
  EXPECT_EQ(Noms(Exemples("", true).ListerBasesExemples()), (std::vector<std::string>{"Lycee.bvn"}));
}

TEST_F(GestionOuvertureBasesExemplesTest, OneSampleOpensAtOnce)
{
  const std::string LMienne = Ecrire(FDossier / "Mienne.bvn");
  TGestionOuvertureBasesExemples LExemples = Exemples(LMienne, true);
  // Answering 0 would open the same sample, so only this counter can tell that no choice was
  // asked.
  int LChoix = 0;
  LExemples.SetChoixLigne([&](const std::string&, const std::vector<std::string>&) {
    ++LChoix;
    return 0;
  });
  LExemples.Ouvrir(FOuverture.get());
  EXPECT_EQ(LChoix, 0);
  ASSERT_EQ(FOuverture->Ouvertes.size(), 1u);
  EXPECT_EQ(FOuverture->Ouvertes[0].NomFichier, LMienne);
  EXPECT_FALSE(FOuverture->Ouvertes[0].EstUneArchive);
  EXPECT_TRUE(FMessages->Textes.empty());
}

TEST_F(GestionOuvertureBasesExemplesTest, SeveralSamplesAreChosenByTheirFileNames)
{
  Ecrire(Bin() / "Exemples" / "College.zip");
  Ecrire(Bin() / "ExConfig.ini", "[Base_1]\nChemin=Exemples/College.zip\nArchive=1\n");
  const std::string LMienne = Ecrire(FDossier / "Mienne.bvn");
  struct Cas
  {
    int32_t Reponse;
    const char* Ouverte;  // nullptr: nothing opened
  };
  // The answer is an index into the lines shown: 0 is the user's sample and 1 the official one.
  // Negative answers and 2, one past the end, open nothing.
  for (const Cas& c : {Cas{1, "College.zip(archive)"}, Cas{0, "Mienne.bvn"}, Cas{-1, nullptr}, Cas{-7, nullptr}, Cas{2, nullptr}}) {
    FOuverture->Ouvertes.clear();
    TGestionOuvertureBasesExemples LExemples = Exemples(LMienne, false);
    std::string LTitre;
    std::vector<std::string> LLignes;
    LExemples.SetChoixLigne([&](const std::string& ATitre, const std::vector<std::string>& ALignes) {
      LTitre = ATitre;
      LLignes = ALignes;
      return c.Reponse;
    });
    LExemples.Ouvrir(FOuverture.get());
    EXPECT_EQ(LTitre, "Bases exemples");
    // The lines are bare file names in listing order; the archive flag is not shown to the user
    // but does reach the opener.
    EXPECT_EQ(LLignes, (std::vector<std::string>{"Mienne.bvn", "College.zip"}));
    if (c.Ouverte == nullptr)
      EXPECT_TRUE(FOuverture->Ouvertes.empty()) << c.Reponse;
    else
      EXPECT_EQ(Noms(FOuverture->Ouvertes), std::vector<std::string>{c.Ouverte}) << c.Reponse;
  }
  EXPECT_TRUE(FMessages->Textes.empty());
}

TEST_F(GestionOuvertureBasesExemplesTest, WithoutAnOpenerNothingIsOpened)
{
  // With a single sample there is no choice to make, so Ouvrir goes straight to the null opener.
  TGestionOuvertureBasesExemples LExemples = Exemples(Ecrire(FDossier / "Mienne.bvn"), true);
  LExemples.Ouvrir(nullptr);
  EXPECT_TRUE(FMessages->Textes.empty());
}
}  // namespace
