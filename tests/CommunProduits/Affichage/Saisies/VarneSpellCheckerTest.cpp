/*
 * Exercises a dictionary file object, the shared holder of the current spell checker, and an HTML
 * error message. The file tests write raw bytes into a temporary directory, call LoadDic, then
 * inspect the header and words, or call SaveDic and read the bytes back. Parameterised suites
 * built on the same fixture cover header detection and encodings. The holder test uses a stub
 * checker that counts its own destructions, which makes reference ownership observable.
 */
#include "CommunProduits/Affichage/Saisies/VarneSpellChecker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"

namespace fs = std::filesystem;

namespace
{
class DossierDictionnaire : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // mkdtemp replaces the six X characters in place, so the string must be modifiable, and it
    // then holds the real directory name.
    std::string LModele = (fs::temp_directory_path() / "vn_dic_XXXXXX").string();
    ASSERT_NE(mkdtemp(LModele.data()), nullptr);
    FDossier = LModele;
    FDic.FilePath = (FDossier / "default.dic").string();
  }
  void TearDown() override { fs::remove_all(FDossier); }

  void Ecrire(const std::string& AOctets)
  {
    // Binary mode keeps line ends and byte order marks exactly as given. The stream closes on
    // return, so the bytes are on file before LoadDic runs.
    std::ofstream LFichier(FDic.FilePath, std::ios::binary | std::ios::trunc);
    LFichier << AOctets;
  }
  std::string Lire() const
  {
    // Gives an empty string if the file cannot be opened, so a failed save shows up as a content
    // mismatch.
    std::ifstream LFichier(FDic.FilePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(LFichier), std::istreambuf_iterator<char>()};
  }

  fs::path FDossier;
  TFileDicObj FDic;
};

struct TCasEntete
{
  const char* Nom;
  // Raw file content, line ends included.
  std::string Octets;
  // The whole first line when it is a header, without its line end; empty otherwise.
  std::string Entete;
  std::vector<std::string> Mots;
};

// Adds the parameter to the existing fixture through WithParamInterface, because TestWithParam
// would bring in a second ::testing::Test base.
class EnteteDictionnaire : public DossierDictionnaire, public ::testing::WithParamInterface<TCasEntete>
{};

TEST_P(EnteteDictionnaire, SeulLaPremiereLignePorteLEntete)
{
  Ecrire(GetParam().Octets);
  FDic.LoadDic();
  EXPECT_EQ(FDic.DicFileHeaderLangID, GetParam().Entete);
  EXPECT_EQ(FDic.FileLines, GetParam().Mots);
}

// The marker counts anywhere in the first line, as "x#LIDy" shows, and that line is then kept out
// of the words. On the second line the same text is an ordinary word. CR, LF and CRLF each end a
// line, even mixed: "a\rb\nc\r\nd" gives four words, and a final line end adds no empty one.
INSTANTIATE_TEST_SUITE_P(
  Cas, EnteteDictionnaire,
  ::testing::Values(TCasEntete{"EntetePremiereLigne", "#LID 1036\r\nbonjour\r\nsalut\r\n", "#LID 1036", {"bonjour", "salut"}},
                    TCasEntete{"EnteteAuMilieuDeLaLigne", "x#LIDy\nmot\n", "x#LIDy", {"mot"}},
                    TCasEntete{"PremiereLigneOrdinaire", "bonjour\r\n#LID 1036\r\n", "", {"bonjour", "#LID 1036"}},
                    TCasEntete{"FinsDeLigneMelangees", "a\rb\nc\r\nd", "", {"a", "b", "c", "d"}},
                    TCasEntete{"EnteteSeul", "#LID 12", "#LID 12", {}}, TCasEntete{"FichierVide", "", "", {}}),
  [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(DossierDictionnaire, UnFichierAbsentLaisseLesMots)
{
  // Words and header are set beforehand so that the test can tell "left alone" from "emptied" when
  // there is nothing to load.
  FDic.FileLines = {"garde"};
  FDic.DicFileHeaderLangID = "#LID 1036";
  EXPECT_FALSE(FDic.DicIsPresent());
  FDic.LoadDic();
  EXPECT_EQ(FDic.FileLines, std::vector<std::string>{"garde"});
  EXPECT_EQ(FDic.DicFileHeaderLangID, "#LID 1036");
}

// A header read before must not survive the reload of a file that no longer has one: the
// editor would write it back.
TEST_F(DossierDictionnaire, UnRechargementEffaceLEnteteLuAvant)
{
  Ecrire("#LID 1036\nun\n");
  FDic.LoadDic();
  ASSERT_EQ(FDic.DicFileHeaderLangID, "#LID 1036");
  Ecrire("deux\n");
  FDic.LoadDic();
  EXPECT_EQ(FDic.DicFileHeaderLangID, "");
  EXPECT_EQ(FDic.FileLines, std::vector<std::string>{"deux"});
}

TEST_F(DossierDictionnaire, SaveDicNEcritLEnteteQueSiLAppelantLeRemet)
{
  Ecrire("#LID 1036\r\nun\r\n");
  FDic.LoadDic();
  FDic.FileLines.push_back("deux");
  ASSERT_TRUE(FDic.SaveDic());
  // Only FileLines is written, each entry followed by CRLF; the header held in its own field is
  // not.
  EXPECT_EQ(Lire(), "un\r\ndeux\r\n");
  // The caller puts the header back as the first entry of FileLines, where it stays after the
  // save. The second save then replaces the file's content instead of appending to it.
  FDic.FileLines.insert(FDic.FileLines.begin(), FDic.DicFileHeaderLangID);
  ASSERT_TRUE(FDic.SaveDic());
  EXPECT_EQ(Lire(), "#LID 1036\r\nun\r\ndeux\r\n");
}

struct TCasEncodage
{
  const char* Nom;
  std::string Octets;
  std::vector<std::string> Mots;
};

class EncodageDictionnaire : public DossierDictionnaire, public ::testing::WithParamInterface<TCasEncodage>
{};

// Saved back unchanged, the file keeps its bytes: its mark and encoding are those it was read in.
TEST_P(EncodageDictionnaire, AllerEtRetour)
{
  Ecrire(GetParam().Octets);
  FDic.LoadDic();
  // The words are expected in UTF-8 whatever the file's encoding, so the UTF-16 case converts on
  // both load and save.
  EXPECT_EQ(FDic.FileLines, GetParam().Mots);
  ASSERT_TRUE(FDic.SaveDic());
  EXPECT_EQ(Lire(), GetParam().Octets);
}

// The UTF-16 content contains zero bytes, so its length is passed explicitly: 2 for the mark, 6
// for three letters and 4 for CR and LF make 12. Without it the string would stop at the first
// zero.
INSTANTIATE_TEST_SUITE_P(
  Cas, EncodageDictionnaire,
  ::testing::Values(TCasEncodage{"Utf8SansMarque", "\xC3\xA9t\xC3\xA9\r\nno\xC3\xABl\r\n", {"\xC3\xA9t\xC3\xA9", "no\xC3\xABl"}},
                    TCasEncodage{"Utf8AvecMarque", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\n", {"\xC3\xA9t\xC3\xA9"}},
                    TCasEncodage{"Utf16LE", std::string("\xFF\xFE\xE9\x00t\x00\xE9\x00\r\x00\n\x00", 12), {"\xC3\xA9t\xC3\xA9"}}),
  [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(DossierDictionnaire, UnNouveauFichierEstEnUtf8SansMarque)
{
  FDic.FileLines = {"\xC3\xA9t\xC3\xA9"};
  ASSERT_TRUE(FDic.SaveDic());
  EXPECT_EQ(Lire(), "\xC3\xA9t\xC3\xA9\r\n");
  EXPECT_TRUE(FDic.DicIsPresent());
}

TEST(FileDicObj, MotsComparesSansCasseEtLangue)
{
  TFileDicObj LDic;
  EXPECT_TRUE(LDic.RepertoireDicoIdentifie);
  EXPECT_FALSE(LDic.IsALang());
  LDic.FileLines = {"Brevane", "\xC3\xA9t\xC3\xA9"};
  EXPECT_EQ(LDic.IndexOfWord("BREVANE"), 0);
  // Case folding must go beyond ASCII: the accented capitals differ from the stored letters in
  // their second UTF-8 byte.
  EXPECT_EQ(LDic.IndexOfWord("\xC3\x89T\xC3\x89"), 1);
  EXPECT_EQ(LDic.IndexOfWord("absent"), -1);
  LDic.UIName = "Français";
  EXPECT_TRUE(LDic.IsALang());
}

// Stub whose only real behaviour is to add one to a counter when destroyed; the other methods do
// nothing or return empty or false results.
class TCheckerCompte : public TObjetInterfacable, public IVarneSpellChecker
{
  VN_CLASSE(TCheckerCompte, TObjetInterfacable, IVarneSpellChecker)
public:
  explicit TCheckerCompte(int& ALiberes) : FLiberes(ALiberes) {}
  ~TCheckerCompte() override { ++FLiberes; }
  void SetActive(bool) override {}
  bool GetActive() override { return false; }
  std::string GetLanguageDisplayName() override { return {}; }
  void SelectLanguage(const std::string&) override {}
  std::string GetLanguage() override { return {}; }
  bool IsLoaded() override { return false; }
  bool GetDictionaries(TListeFileDicObj*& A) override
  {
    A = nullptr;
    return false;
  }
  void AddWord(const std::string&) override {}
  bool GetSuggestions(const std::string&, std::vector<std::string>&) override { return false; }
  bool CheckText(const std::string&, TSpellingErrors&) override { return false; }
  void IgnoreWords(const std::vector<std::string>&) override {}
  void Reload(uint8_t) override {}
  void SetObserver(const IPtr<ISpellCheckerObserver>&) override {}

private:
  // Refers to a counter owned by the test, which must outlive every instance.
  int& FLiberes;
};

TEST(SpellVarne, InitRemplaceEtSetNilLibere)
{
  IPtr<IVarneSpellChecker> LObtenu;
  // Relies on the shared holder being empty at the start; the SetNil below leaves it empty again.
  EXPECT_FALSE(TSpellVarne::TryGet(LObtenu));
  EXPECT_FALSE(LObtenu);
  int LLiberes = 0;
  TSpellVarne::Init(IPtr<IVarneSpellChecker>(Creer<TCheckerCompte>(LLiberes)));
  TSpellVarne::Init(IPtr<IVarneSpellChecker>(Creer<TCheckerCompte>(LLiberes)));
  // The holder had the only reference to the first checker, so replacing it destroys that one at
  // once.
  EXPECT_EQ(LLiberes, 1);
  ASSERT_TRUE(TSpellVarne::TryGet(LObtenu));
  TSpellVarne::SetNil();
  // The reference obtained keeps the checker alive.
  EXPECT_EQ(LLiberes, 1);
  IPtr<IVarneSpellChecker> LApres;
  EXPECT_FALSE(TSpellVarne::TryGet(LApres));
  EXPECT_FALSE(LApres);
  // Released by hand before the scope ends: LObtenu is declared before LLiberes, so its own
  // destructor would run after the counter is gone.
  LObtenu = nullptr;
  EXPECT_EQ(LLiberes, 2);
}

TEST(GenHTML, SpellCheckerNotSupported)
{
  // The whole text is compared, so a change of wording, line break or link attribute fails here as
  // well.
  EXPECT_EQ(TGenHTML::SpellCheckerNotSupported("Français (France)", LienParametresLangues),
            "Le chargement du correcteur pour la langue « Français (France) » a échoué.<br />Soit la langue a été installée "
            "sans son module de correcteur orthographique soit des mises à jour sont en attente.<br />Rendez-vous dans les <a "
            "href=\"ms-settings:regionlanguage-adddisplaylanguage\">Paramètres des langues</a> du système pour régler le problème.");
}
}  // namespace
