/*
 * Checks the file helpers, the size and filter texts, the execution contexts and the relay control
 * digest by calling their public functions and comparing the results with fixed values. Tests on
 * the VnFile fixture work on real files, in a folder that is created before the test and deleted
 * with its content after it. The command line and the relay key are settings shared by the
 * process, so the tests that depend on them set them before asking for a result.
 */
#include "CommunProduits/Fondation/VnFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "CommunProduits/Fondation/ContexteExecution.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/RelaisOAuth.h"

namespace
{
class VnFile : public testing::Test
{
protected:
  void SetUp() override
  {
    // The process id and the test name keep two runs, or two tests of one run, out of each other's
    // folder; the listings can then expect an exact content.
    FDossier =
      testing::TempDir() + "vnfile_" + std::to_string(getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(CreerDossierSiAbsent(FDossier));
  }
  void TearDown() override { (void)SupprimerDossier(FDossier, true); }
  void Ecrire(const std::string& ANom) { std::ofstream(FDossier + "/" + ANom) << "x"; }
  bool Existe(const std::string& AChemin)
  {
    struct stat LInfo
    {};
    // lstat looks at the link itself, so a symbolic link counts as present even when its target is
    // gone.
    return lstat(AChemin.c_str(), &LInfo) == 0;
  }

  std::string FDossier;
};
}  // namespace

TEST(TailleEnChaine, UnitesEtDecimales)
{
  struct TCas
  {
    int64_t Taille;
    const char* Attendu;
  };
  // Sizes are divided by 1024 per unit and shown with about three significant digits: 1536 / 1024
  // gives 1,50, 10240 gives 10,0, and 123456 / 1024 = 120,56 is rounded to 121. To is the last
  // unit, so 5000 * 2^40 stays 5000To.
  const TCas LCas[] = {
    {0, "0,00o."},          {1023, "1023o."},          {1536, "1,50Ko"},
    {10240, "10,0Ko"},      {123456, "121Ko"},         {1048576, "1,00Mo"},
    {3221225472, "3,00Go"}, {1099511627776, "1,00To"}, {int64_t{5000} << 40, "5000To"},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(TailleEnChaine(C.Taille), C.Attendu) << C.Taille;
}

TEST(Filtres, ChainesDeFiltre)
{
  struct TCas
  {
    std::vector<TypeDefinitionFiltre> Definitions;
    bool AvecTous;
    const char* Attendu;
  };
  // Each entry is a title and its patterns separated by a bar. The all-files entry comes first,
  // then a group, then the definitions, so the first case gives four entries from two definitions.
  const TCas LCas[] = {
    {{{"Documents XML", ".xml", "Fichiers"}, {"Textes", ".txt", "Fichiers"}},
     true,
     "Tous les fichiers (*.xml;*.txt)|*.xml;*.txt|Fichiers (*.xml;*.txt)|*.xml;*.txt|Documents XML (*.xml)|*.xml|"
     "Textes (*.txt)|*.txt"},
    // One definition: no all-files entry.
    {{{"Documents XML", ".xml"}}, true, "Documents XML (*.xml)|*.xml"},
    // A group shared by the first and third definitions is written once, before the first.
    {{{"Un", ".a", "G"}, {"Deux", ".b"}, {"Trois", ".c", "G"}}, false, "G (*.a;*.c)|*.a;*.c|Un (*.a)|*.a|Deux (*.b)|*.b|Trois (*.c)|*.c"},
    {{}, true, ""},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(TypeDefinitionsFiltre(C.Definitions, C.AvecTous).ConstruireChaineFiltre(), C.Attendu);

  TypeDefinitionFiltre LTous;
  EXPECT_FALSE(TypeDefinitionsFiltre({{"A", ".a"}, {"B", ".b"}}, false).TryContruireFiltreTous(LTous));
  ASSERT_TRUE(TypeDefinitionsFiltre({{"A", ".a"}, {"B", ".b"}}, true).TryContruireFiltreTous(LTous));
  EXPECT_EQ(LTous.Titre, "Tous les fichiers (*.a;*.b)");
  EXPECT_EQ(LTous.Extension, "*.a;*.b");
}

TEST_F(VnFile, ListerEtSupprimer)
{
  Ecrire("b.XML");
  Ecrire("a.xml");
  Ecrire("c.txt");
  ASSERT_TRUE(CreerDossierSiAbsent(FDossier + "/sous/dossier"));
  Ecrire("sous/dossier/d.xml");
  // The mask ignores case, the names come back sorted although b.XML was created first, and d.xml
  // is not found because sub-folders are not searched. With true as last argument the folder
  // "sous" is left out; with false it appears, and "*.*" matches it without a dot.
  EXPECT_EQ(ListerFichiers(FDossier, "*.xml", true), (std::vector<std::string>{"a.xml", "b.XML"}));
  EXPECT_EQ(ListerFichiers(FDossier, "*", true), (std::vector<std::string>{"a.xml", "b.XML", "c.txt"}));
  EXPECT_EQ(ListerFichiers(FDossier, "*.*", false), (std::vector<std::string>{"a.xml", "b.XML", "c.txt", "sous"}));
  EXPECT_TRUE(ListerFichiers(FDossier + "/absent", "*", false).empty());

  EXPECT_FALSE(SupprimerDossier(FDossier + "/sous", false));  // not empty
  EXPECT_TRUE(Existe(FDossier + "/sous/dossier/d.xml"));

  // A link to a folder outside is removed, never followed.
  std::string LDehors = FDossier + "_dehors";
  // This folder lies beside FDossier, not inside it, so TearDown does not delete it and the test
  // has to.
  ASSERT_TRUE(CreerDossierSiAbsent(LDehors));
  std::ofstream(LDehors + "/garde.txt") << "x";
  ASSERT_EQ(symlink(LDehors.c_str(), (FDossier + "/sous/lien").c_str()), 0);
  // A read-only sub-folder is emptied all the same.
  chmod((FDossier + "/sous/dossier").c_str(), 0500);
  // Unless the user is root, removing d.xml needs write permission on its folder, which mode 0500
  // withholds; the deletion has to deal with that before it can empty the folder.
  EXPECT_TRUE(SupprimerDossier(FDossier + "/sous", true));
  EXPECT_FALSE(Existe(FDossier + "/sous"));
  EXPECT_TRUE(Existe(LDehors + "/garde.txt"));
  (void)SupprimerDossier(LDehors, true);

  EXPECT_FALSE(CreerDossierSiAbsent(""));
  EXPECT_FALSE(SupprimerDossier("", true));
  EXPECT_FALSE(SupprimerDossier(FDossier + "/absent", true));
}

TEST_F(VnFile, FichiersTemporairesEtEcriture)
{
  EXPECT_TRUE(DossierAccessibleEnEcriture(FDossier));
  // The write check just above must leave nothing behind in the folder it tried.
  EXPECT_TRUE(ListerFichiers(FDossier, "*", false).empty());
  EXPECT_FALSE(DossierAccessibleEnEcriture(FDossier + "/absent"));

  std::string LNom = NomFichierTemporaire(FDossier, "Export", ".zip");
  EXPECT_FALSE(Existe(LNom));
  std::string LFichier = LNom.substr(FDossier.size() + 1);
  // 38 is a GUID with its braces (32 digits, 4 hyphens, 2 braces) and 4 is ".zip", so the whole
  // name has 7 + 38 + 4 = 49 characters.
  EXPECT_EQ(LFichier.size(), std::string("Export_").size() + 38 + 4) << LFichier;
  EXPECT_TRUE(LFichier.starts_with("Export_{") && LFichier.ends_with("}.zip")) << LFichier;

  std::string LCree = CreerFichierTemporaire(FDossier, "T", "");
  EXPECT_TRUE(Existe(LCree));
  EXPECT_TRUE(NomFichierTemporaire("", "T", "").starts_with(DossierTemporaire()));
  EXPECT_THROW(CreerFichierTemporaire(FDossier + "/absent", "T", ""), EOSError);
}

TEST(ContexteExecution, IdentifiantsEtCommutateur)
{
  // The first parameter is the program's path, from which the default identifier is derived; the
  // value after the switch is the identifier of the context.
  TLigneDeCommande::DefinirParametres({"/opt/Brevane/AdminServeur", "-Serveur", "{ABC}"});
  IPtr<IContexteExecution> LContexte = CreerContexteExecution("Serveur", true, "", false, false);
  EXPECT_EQ(LContexte->GetIdentifiant(), "{ABC}");
  EXPECT_TRUE(LContexte->GetIndicateur());
  LContexte->SetDonnee("d");
  EXPECT_EQ(LContexte->GetDonnee(), "d");
  EXPECT_EQ(CreerContexteExecution("Serveur", false, "donné", false, false)->GetIdentifiant(), "donné");

  // Without the switch: generated, absent or refused.
  EXPECT_EQ(CreerContexteExecution("Autre", false, "", true, false)->GetIdentifiant(), IdentifiantContexteParDefaut());
  EXPECT_FALSE(CreerContexteExecution("Autre", false, "", false, true));
  try {
    CreerContexteExecution("Autre", false, "", false, false);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !");
  }

  // The MD5 digest of the upper-case path, whatever the case of the path.
  EXPECT_EQ(IdentifiantContexteDuProgramme("/opt/brevane/adminserveur"), IdentifiantContexteParDefaut());
  // MD5("ABC") = 902fbdd2b1df0c4f70b4a5d23525e932, its bytes read as a GUID in memory order.
  EXPECT_EQ(IdentifiantContexteDuProgramme("abc"), "{D2BD2F90-DFB1-4F0C-70B4-A5D23525E932}");
}

TEST(RelaisOAuth, ControleAvecLaClefDuReglage)
{
  // Kept so that the last line can put the key back for later tests in the same process.
  const std::string LClefParDefaut = ClefControleRelaisOAuth();
  EXPECT_FALSE(LClefParDefaut.empty());
  DefinirClefControleRelaisOAuth("clef");
  // SHA-256("https://r|cbclef")
  std::string LControle = ControleRelaisOAuth("https://r", "cb");
  EXPECT_EQ(LControle.size(), 64u);
  EXPECT_EQ(LControle.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  DefinirClefControleRelaisOAuth("");
  EXPECT_EQ(ControleRelaisOAuth("https://r", "cbclef"), LControle);  // the key follows the callback, no separator
  EXPECT_EQ(ControleRelaisOAuth("", ""), "CBE5CFDF7C2118A9C3D78EF1D684F3AFA089201352886449A06A6511CFEF74A7");  // SHA-256("|")
  DefinirClefControleRelaisOAuth(LClefParDefaut);
}
