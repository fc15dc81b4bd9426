/*
 * Tries the registry kept in XML files: keys and values through TClefRegistre, then the XML reader
 * LireRucheXml alone. The fixture sends the user and machine hives to a temporary folder through
 * environment variables, so the real ones are not touched. The tests go from plain round trips to
 * deleted keys, damaged or read-only files and writes from several threads, and check the exact
 * error code each time. The last test needs no folder, since it hands its texts straight to the
 * reader.
 */
#include "Plateforme/Registre/Registre.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace
{
// Both hives in a folder of the test's own.
class RegistreTest : public ::testing::Test
{
protected:
  // The variables must be set before the first registry call of a test, since they decide where
  // the hive files are. Both paths are under the new folder but are not created here.
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_registre_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (FDossier + "/config").c_str(), 1);
  }
  void TearDown() override
  {
    // Removing entries needs write and search permission on the folder that holds them, so the
    // owner's rights are put back first.
    std::filesystem::permissions(FDossier, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(FDossier);
  }
  std::string FDossier;
};

TEST_F(RegistreTest, CreationLectureEcritureDesTypes)
{
  TClefRegistre LClef;
  ASSERT_EQ(TClefRegistre::Creer(HKEY_CURRENT_USER, "Software\\Varneth\\Console\\Fenetres", LClef), ERROR_SUCCESS);
  EXPECT_EQ(LClef.Chemin(), "Software\\Varneth\\Console\\Fenetres");
  // Texts that the XML text form cannot carry as they are still come back byte for byte.
  const std::string LTextes[] = {"", "  espaces gardés  ", "ligne1\r\nligne2", "é€😀", std::string("a\x01z"), "<&>\"'"};
  // Two of these need special care in XML: a parser turns "\r\n" into "\n", and XML 1.0 does not
  // allow the control character 1. Each round overwrites the same value.
  for (const std::string& T : LTextes) {
    ASSERT_EQ(LClef.EcrireChaine("Texte", T), ERROR_SUCCESS);
    std::string LLu;
    // Written as "Texte" and read as "TEXTE": value names ignore case.
    ASSERT_EQ(LClef.LireChaine("TEXTE", LLu), ERROR_SUCCESS);
    EXPECT_EQ(LLu, T);
  }
  ASSERT_EQ(LClef.EcrireEntier32("Nombre", 0xFFFFFFFFu), ERROR_SUCCESS);
  ASSERT_EQ(LClef.EcrireEntier64("Grand", 0x0123456789ABCDEFull), ERROR_SUCCESS);
  ASSERT_EQ(LClef.EcrireListeChaines("Liste", {"a", "b c"}), ERROR_SUCCESS);
  ASSERT_EQ(LClef.EcrireValeur("Octets", REG_BINARY, {0, 1, 0xFE}), ERROR_SUCCESS);

  TClefRegistre LLecture;
  // The path has a leading backslash and another case, and still finds the key. The false argument
  // opens it for reading only, which the refused write further down relies on.
  ASSERT_EQ(TClefRegistre::Ouvrir(HKEY_CURRENT_USER, "\\software\\VARNETH\\console\\fenetres", false, LLecture), ERROR_SUCCESS);
  // The path comes back with the case used at creation, not the one used to open it.
  EXPECT_EQ(LLecture.Chemin(), "Software\\Varneth\\Console\\Fenetres");
  uint32_t L32;
  uint64_t L64;
  std::vector<std::string> LListe;
  TypeDonneeRegistre LType;
  std::vector<uint8_t> LOctets;
  EXPECT_EQ(LLecture.LireEntier32("Nombre", L32), ERROR_SUCCESS);
  EXPECT_EQ(L32, 0xFFFFFFFFu);
  EXPECT_EQ(LLecture.LireEntier64("Grand", L64), ERROR_SUCCESS);
  EXPECT_EQ(L64, 0x0123456789ABCDEFull);
  EXPECT_EQ(LLecture.LireListeChaines("Liste", LListe), ERROR_SUCCESS);
  EXPECT_EQ(LListe, (std::vector<std::string>{"a", "b c"}));
  EXPECT_EQ(LLecture.LireValeur("Octets", LType, LOctets), ERROR_SUCCESS);
  EXPECT_EQ(LType, REG_BINARY);
  EXPECT_EQ(LOctets, (std::vector<uint8_t>{0, 1, 0xFE}));
  std::string LTexte;
  // A value of another type and a missing value give different errors, so a caller can tell them
  // apart.
  EXPECT_EQ(LLecture.LireChaine("Nombre", LTexte), ERROR_UNSUPPORTED_TYPE);
  EXPECT_EQ(LLecture.LireChaine("Absente", LTexte), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(LLecture.EcrireChaine("X", "y"), ERROR_ACCESS_DENIED);
  std::vector<std::string> LNoms;
  EXPECT_EQ(LLecture.NomsValeurs(LNoms), ERROR_SUCCESS);
  // Names are listed in the order they were first written. "Texte" was written six times and
  // appears once, in its first place.
  EXPECT_EQ(LNoms, (std::vector<std::string>{"Texte", "Nombre", "Grand", "Liste", "Octets"}));
  // The last argument caps the size: the value holds 3 bytes, so a limit of 2 is refused.
  EXPECT_EQ(LLecture.LireValeur("Octets", LType, LOctets, 2), ERROR_MORE_DATA);

  // The user's hive is his alone.
  struct stat LEtat;
  ASSERT_EQ(::stat(FichierRuche(HKEY_CURRENT_USER).c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0600u);
}

TEST_F(RegistreTest, ClefsAbsentesSupprimeesEtNomsRefuses)
{
  TClefRegistre LClef;
  EXPECT_EQ(TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varneth", false, LClef), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(LClef.EstOuverte());
  // One part of the path is 256 characters long, which is over the limit for a key name. The next
  // line has a line break inside a name, refused in the same way.
  EXPECT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, "A\\" + std::string(256, 'x'), LClef), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, std::string("A\\B\nC"), LClef), ERROR_INVALID_PARAMETER);
  ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, "A\\B\\C", LClef), ERROR_SUCCESS);
  EXPECT_EQ(LClef.EcrireChaine(std::string(LongueurMaxNomValeur + 1, 'n'), "v"), ERROR_INVALID_PARAMETER);
  // The empty name is valid for a value, unlike the overlong one just before.
  ASSERT_EQ(LClef.EcrireChaine("", "défaut"), ERROR_SUCCESS);
  EXPECT_EQ(LClef.SupprimerValeur("absente"), ERROR_FILE_NOT_FOUND);
  // Deletes B together with its subkey C, on which LClef is still open.
  EXPECT_EQ(TClefRegistre::Supprimer(HKEY_LOCAL_MACHINE, "a\\b"), ERROR_SUCCESS);
  std::string LTexte;
  // A handle left open on a deleted key reports the deletion, both for reading and for writing.
  // Going by path, as in the second Supprimer, finds no key at all.
  EXPECT_EQ(LClef.LireChaine("", LTexte), ERROR_KEY_DELETED);
  EXPECT_EQ(LClef.EcrireChaine("x", "y"), ERROR_KEY_DELETED);
  EXPECT_EQ(TClefRegistre::Supprimer(HKEY_LOCAL_MACHINE, "a\\b"), ERROR_FILE_NOT_FOUND);
  // The parent of the deleted key is still there.
  EXPECT_EQ(TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, "A", false, LClef), ERROR_SUCCESS);
  // The two hives are apart.
  EXPECT_EQ(TClefRegistre::Ouvrir(HKEY_CURRENT_USER, "A", false, LClef), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistreTest, RucheEndommageeNonEcraseeEtRucheNonModifiable)
{
  TClefRegistre LClef;
  ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, "Software", LClef), ERROR_SUCCESS);
  std::string LFichier = FichierRuche(HKEY_LOCAL_MACHINE);
  {
    // The inner block closes the stream, so the broken text is on disk before the registry reads
    // it. Its two elements are never closed, which makes it invalid XML.
    std::ofstream(LFichier) << "<Registre><Clef Nom=\"Software\">";
  }
  EXPECT_EQ(TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, "Software", false, LClef), ERROR_BADDB);
  // Creating a key must fail too: starting again from an empty hive would overwrite a file that
  // might still be repaired by hand. The text read back below shows it was left as it was.
  EXPECT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, "Autre", LClef), ERROR_BADDB);
  std::ifstream LRelu(LFichier);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(LRelu), {}), "<Registre><Clef Nom=\"Software\">");
  EXPECT_FALSE(MessageErreurRegistre(ERROR_BADDB).empty());

  // A machine folder that cannot hold a hive (here a file stands in its way) refuses changes.
  {
    std::ofstream(FDossier + "/fichier") << "x";
  }
  ::setenv(VariableDossierMachine, (FDossier + "/fichier/machine").c_str(), 1);
  // The folder is now below a plain file, so it cannot be created. Writing is denied, while
  // reading just sees a hive without the key.
  EXPECT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, "Software", LClef), ERROR_ACCESS_DENIED);
  EXPECT_EQ(TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, "Software", false, LClef), ERROR_FILE_NOT_FOUND);
  ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);

  // Permission bits do not stop root, so the checks below would not see the refusals they expect.
  // The ones above have already run by then.
  if (::geteuid() == 0)
    GTEST_SKIP() << "root écrit partout";
  // The damaged file has to go first, or the next call would report ERROR_BADDB instead of the
  // denied access. It is removed while its folder can still be written.
  std::filesystem::remove(LFichier);
  ::chmod((FDossier + "/machine/Registre").c_str(), 0555);
  EXPECT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, "Software", LClef), ERROR_ACCESS_DENIED);
  ::chmod((FDossier + "/machine/Registre").c_str(), 0755);
  ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, "Software", LClef), ERROR_SUCCESS);
  ::chmod(LFichier.c_str(), 0444);
  // With the hive file itself read-only, the refusal comes on opening for writing and not at the
  // first write. Opening the same key for reading still works.
  EXPECT_EQ(TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, "Software", true, LClef), ERROR_ACCESS_DENIED);
  EXPECT_EQ(TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, "Software", false, LClef), ERROR_SUCCESS);
}

// Four threads write 10 values each under the same key, with names from v0_0 to v3_9 that never
// collide. If one thread saved the hive from a stale copy, it would drop another's values and the
// count would fall below 40.
TEST_F(RegistreTest, EcrituresConcurrentesToutesGardees)
{
  TClefRegistre LClef;
  ASSERT_EQ(TClefRegistre::Creer(HKEY_CURRENT_USER, "Software\\Varneth", LClef), ERROR_SUCCESS);
  std::vector<std::thread> LThreads;
  for (int t = 0; t < 4; ++t)
    LThreads.emplace_back([t] {
      TClefRegistre LMienne;
      // Each thread opens its own handle. An ASSERT here leaves just the lambda, so the other
      // threads go on and are still joined.
      ASSERT_EQ(TClefRegistre::Ouvrir(HKEY_CURRENT_USER, "Software\\Varneth", true, LMienne), ERROR_SUCCESS);
      for (int i = 0; i < 10; ++i)
        ASSERT_EQ(LMienne.EcrireEntier32("v" + std::to_string(t) + "_" + std::to_string(i), i), ERROR_SUCCESS);
    });
  for (std::thread& T : LThreads)
    T.join();
  std::vector<std::string> LNoms;
  // LClef was opened before the threads started and must still see what they wrote through their
  // own handles.
  ASSERT_EQ(LClef.NomsValeurs(LNoms), ERROR_SUCCESS);
  EXPECT_EQ(LNoms.size(), 40u);
}

TEST(RegistreXml, FormesRefusees)
{
  const std::string CNonXml = "Le fichier du registre est endommagé : ce n'est pas un document XML lisible.";
  const std::string CContenu = "Le fichier du registre est endommagé : le contenu de la ligne 1 n'est pas une clé ou une valeur valide.";
  const struct
  {
    const char* Texte;
    std::string Message;
  } CCas[] = {
    {"", CNonXml},
    {"<Registre>", CNonXml},
    {"<Autre/>", "Le fichier du registre est endommagé : il ne commence pas par l'élément <Registre>."},
    {"<Registre><Clef/></Registre>", CContenu},
    {"<Registre><Clef Nom=\"a\"/><Clef Nom=\"A\"/></Registre>", CContenu},
    {"<Registre><Valeur Nom=\"x\" Type=\"REG_DWORD\">4294967296</Valeur></Registre>", CContenu},
    {"<Registre><Valeur Nom=\"x\" Type=\"REG_BINARY\">ABC</Valeur></Registre>", CContenu},
    {"<Registre><Valeur Nom=\"x\" Type=\"REG_SZ\"><b/></Valeur></Registre>", CContenu},
    {"<Registre>texte</Registre>", CContenu},
    {"<Registre>\n<Clef Nom=\"a\">\n<Clef Nom=\"b\">\n<Inconnu/></Clef></Clef></Registre>",
     "Le fichier du registre est endommagé : le contenu de la ligne 4 n'est pas une clé ou une valeur valide."},
    {"<!DOCTYPE Registre [<!ENTITY e \"x\">]><Registre><Valeur Nom=\"x\" Type=\"REG_SZ\">&e;</Valeur></Registre>",
     "Le fichier du registre est endommagé : il contient une déclaration de type de document."},
  };
  for (const auto& C : CCas) {
    TResultatLecture<TClefRuche> LRuche = LireRucheXml(C.Texte);
    EXPECT_FALSE(LRuche) << C.Texte;
    EXPECT_EQ(LRuche.Message(), C.Message) << C.Texte;
    // A failed result carries a message but no value, so asking for the value throws.
    EXPECT_THROW((void)LRuche.Valeur(), ERucheRegistreInvalide) << C.Texte;
  }
  // Comments are skipped and CDATA is read as plain text, so a valid file may contain both.
  TResultatLecture<TClefRuche> LRuche =
    LireRucheXml("<Registre><!-- note --><Valeur Nom=\"x\" Type=\"REG_SZ\"><![CDATA[a<b]]></Valeur></Registre>");
  ASSERT_TRUE(LRuche) << LRuche.Message();
  // Donnees holds the raw bytes of the value, so the expected text goes through DonneesChaine
  // before they are compared.
  EXPECT_EQ(LRuche.Valeur().Valeurs.at(0).Donnees, DonneesChaine("a<b"));
}
}  // namespace
