/*
 * Checks the spell checker against a temporary tree with one folder per language, which may hold a
 * default.dic of extra words. The checker receives a platform factory, a function giving the
 * preferred language and the path of that tree. A fake factory covers the choice of language, the
 * rescans and the failures; the Hunspell one covers positions, ignored and added words, and
 * encodings. Folders are prepared before the checker is created, or followed by a Reload that
 * takes them in. The last tests need no tree: the lookup of dictionaries, the probe that sets the
 * restriction flags, and the inert checker.
 */
#include "CommunProduits/Affichage/Saisies/MSVarneSpellChecker.h"

#include <gtest/gtest.h>
#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/UtilitairesSysteme.h"

namespace fs = std::filesystem;

namespace
{
// Opens the languages it is told to, and refuses to create the others once it has said yes.
class TFabriqueEssai : public IFabriqueCorrecteurPlateforme
{
public:
  // Finds one error of one character at the start of whatever text it gets, so a count of 1 in a
  // test shows that this corrector was really reached.
  struct TCorrecteur : ICorrecteurPlateforme
  {
    bool Check(const std::string& ATexte, std::vector<TErreurPlateforme>& AErreurs) override
    {
      AErreurs.push_back({0, 1, CORRECTIVE_ACTION_GET_SUGGESTIONS});
      return true;
    }
    bool Suggest(const std::string&, std::vector<std::string>& A) override
    {
      A = {"un", "deux"};
      return true;
    }
    void Add(const std::string&) override {}
    void Ignore(const std::string&) override {}
  };
  std::set<std::string> FSupportees;
  std::set<std::string> FEnEchec;
  // A language of FEnEchec is announced as supported too, so that its failure comes later, at the
  // creation. Tags are compared exactly: "fr-FR" does not match "FR-FR".
  bool IsSupported(const std::string& ATag) override { return FSupportees.count(ATag) || FEnEchec.count(ATag); }
  std::unique_ptr<ICorrecteurPlateforme> CreateSpellChecker(const std::string& ATag) override
  {
    // A null corrector is how a factory tells that the language could not be opened.
    if (FEnEchec.count(ATag))
      return nullptr;
    return std::make_unique<TCorrecteur>();
  }
};

class CorrecteurPlateforme : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::string LModele = (fs::temp_directory_path() / "vn_orth_XXXXXX").string();
    // mkdtemp writes the final name over the X's, hence the modifiable string, and returns null
    // when it cannot create the folder.
    ASSERT_NE(mkdtemp(LModele.data()), nullptr);
    FDossier = LModele;
    // The base path is handed over with its final separator.
    FBase = FDossier.string() + "/";
  }
  // One test removes the folder itself; remove_all accepts a path that no longer exists.
  void TearDown() override { fs::remove_all(FDossier); }

  // With AMots null, the folder exists without a file, which is a case of its own for the checker.
  // Called again for the same language, it replaces the file. Binary mode keeps the line ends as
  // given.
  void CreerLangue(const std::string& ATag, const char* AMots = nullptr)
  {
    fs::create_directories(FDossier / ATag);
    if (AMots)
      std::ofstream(FDossier / ATag / "default.dic", std::ios::binary) << AMots;
  }
  IPtr<IVarneSpellChecker> Creer(std::unique_ptr<IFabriqueCorrecteurPlateforme> AFabrique, std::string APreferee = "fr-FR")
  {
    // The leading :: is needed because this method hides the global Creer. The preferred language
    // is captured by value, since the checker calls the function after the parameter is gone.
    return IPtr<IVarneSpellChecker>(::Creer<TMSVarneSpellChecker>(
      std::move(AFabrique), [APreferee] { return APreferee; }, FBase));
  }
  // Relies on the dictionaries installed in DossierDictionnairesHunspell; the folders of the test
  // only add words.
  IPtr<IVarneSpellChecker> CreerHunspell() { return Creer(CreerFabriqueHunspell(DossierDictionnairesHunspell, FBase)); }
  std::unique_ptr<TFabriqueEssai> Fabrique(std::set<std::string> ASupportees, std::set<std::string> AEnEchec = {})
  {
    auto LFabrique = std::make_unique<TFabriqueEssai>();
    LFabrique->FSupportees = std::move(ASupportees);
    LFabrique->FEnEchec = std::move(AEnEchec);
    return LFabrique;
  }
  static std::vector<std::string> Tags(IVarneSpellChecker& AChecker)
  {
    // The list stays the checker's: it is lent through the pointer, and nothing is to be freed
    // here.
    TListeFileDicObj* LDics = nullptr;
    EXPECT_TRUE(AChecker.GetDictionaries(LDics));
    std::vector<std::string> LTags;
    for (auto& LDic : *LDics)
      LTags.push_back(LDic->DictLangName);
    return LTags;
  }

  fs::path FDossier;
  std::string FBase;
};

TEST_F(CorrecteurPlateforme, LeDefautEnTeteEtLesDossiersSansLangueNiFichierOmis)
{
  CreerLangue("en-GB", "colour\n");
  CreerLangue("fr-FR");
  CreerLangue("pas-une-langue");
  CreerLangue("qqqqqqqq", "mot\n");
  IPtr<IVarneSpellChecker> LChecker = Creer(Fabrique({"fr-FR", "en-GB"}));
  // In the order of names en-GB would come first, but the preferred fr-FR leads. "pas-une-langue"
  // is neither a language nor the holder of a file and is dropped; "qqqqqqqq" is kept for its file
  // alone.
  EXPECT_EQ(Tags(*LChecker), (std::vector<std::string>{"fr-FR", "en-GB", "qqqqqqqq"}));
  EXPECT_EQ(LChecker->GetLanguage(), "fr-FR");
  EXPECT_TRUE(LChecker->IsLoaded());
  EXPECT_EQ(LChecker->GetLanguageDisplayName(), NomAfficheLangue("fr-FR"));
  EXPECT_FALSE(NomAfficheLangue("fr-FR").empty());
  // A tag that names no language has an empty display name, not the tag itself.
  EXPECT_EQ(NomAfficheLangue("qqqqqqqq"), "");
}

TEST_F(CorrecteurPlateforme, DesNomsAffichesEgauxPortentLeurTag)
{
  CreerLangue("fr-FR");
  // Two tags that differ only by case: the file system must tell them apart for this test to have
  // three folders.
  CreerLangue("FR-FR");
  CreerLangue("en-GB");
  // No preferred language and none supported, so no default moves to the head of the list, and the
  // folders are still listed.
  IPtr<IVarneSpellChecker> LChecker = Creer(Fabrique({}), "");
  TListeFileDicObj* LDics = nullptr;
  ASSERT_TRUE(LChecker->GetDictionaries(LDics));
  ASSERT_EQ(LDics->size(), 3u);
  const std::string LNom = NomAfficheLangue("fr-FR");
  // Folders are taken in the order of their names.
  EXPECT_EQ((*LDics)[0]->UIName, LNom + " (FR-FR)");
  // A name that no other entry shares gets no tag after it. This entry comes second because
  // capitals sort before small letters: FR-FR, en-GB, fr-FR.
  EXPECT_EQ((*LDics)[1]->UIName, NomAfficheLangue("en-GB"));
  EXPECT_EQ((*LDics)[2]->UIName, LNom + " (fr-FR)");
}

TEST_F(CorrecteurPlateforme, UnDossierSupprimeEffaceSonDrapeauEtRevientAuDefaut)
{
  CreerLangue("fr-FR");
  CreerLangue("en-GB", "colour\n");
  IPtr<IVarneSpellChecker> LChecker = Creer(Fabrique({"fr-FR", "en-GB"}));
  LChecker->SelectLanguage("en-GB");
  ASSERT_EQ(LChecker->GetLanguage(), "en-GB");
  fs::remove_all(FDossier / "en-GB");
  // A rescan does not drop the entry of a vanished folder; it only lowers its flag, and the
  // selection goes back to the default if it was on that entry.
  LChecker->Reload(rkRescan);
  EXPECT_EQ(Tags(*LChecker), (std::vector<std::string>{"fr-FR", "en-GB"}));
  TListeFileDicObj* LDics = nullptr;
  ASSERT_TRUE(LChecker->GetDictionaries(LDics));
  EXPECT_TRUE((*LDics)[0]->RepertoireDicoIdentifie);
  EXPECT_FALSE((*LDics)[1]->RepertoireDicoIdentifie);
  EXPECT_EQ(LChecker->GetLanguage(), "fr-FR");
  EXPECT_TRUE(LChecker->IsLoaded());
  // The folder back: the same entry is found again, with its words.
  CreerLangue("en-GB", "colour\nflavour\n");
  LChecker->Reload(rkRescanAndReloadFiles);
  // LDics was obtained before this Reload: the checker updates the same list, and a count still at
  // 2 shows that the folder was not entered twice.
  ASSERT_EQ(LDics->size(), 2u);
  EXPECT_TRUE((*LDics)[1]->RepertoireDicoIdentifie);
  EXPECT_EQ((*LDics)[1]->FileLines, (std::vector<std::string>{"colour", "flavour"}));
}

TEST_F(CorrecteurPlateforme, SansDossierLaLanguePrefereeEstEssayee)
{
  fs::remove_all(FDossier);
  // The preferred language is "fr-FR", but the fake factory knows only "FR-FR" and compares
  // exactly, so the tag must have been tried in capitals.
  IPtr<IVarneSpellChecker> LChecker = Creer(Fabrique({"FR-FR"}));
  EXPECT_EQ(Tags(*LChecker), std::vector<std::string>{"FR-FR"});
  EXPECT_EQ(LChecker->GetLanguage(), "FR-FR");
  IPtr<IVarneSpellChecker> LSansLangue = Creer(Fabrique({}));
  EXPECT_TRUE(Tags(*LSansLangue).empty());
  EXPECT_FALSE(LSansLangue->IsLoaded());
  EXPECT_EQ(LSansLangue->GetLanguage(), "");
  // Filled beforehand, so that finding it empty proves that CheckText clears the list even when it
  // answers false.
  TSpellingErrors LErreurs{{1, 1, CORRECTIVE_ACTION_NONE, "x"}};
  EXPECT_FALSE(LSansLangue->CheckText("abc", LErreurs));
  EXPECT_TRUE(LErreurs.empty());
}

// A language that cannot be opened leaves the one in use working.
TEST_F(CorrecteurPlateforme, UnChangementDeLangueEchoueGardeLAncienCorrecteur)
{
  CreerLangue("fr-FR");
  CreerLangue("de-DE");
  CreerLangue("it-IT");
  IPtr<IVarneSpellChecker> LChecker = Creer(Fabrique({"fr-FR"}, {"de-DE"}));
  ASSERT_EQ(LChecker->GetLanguage(), "fr-FR");
  // Three ways to fail: de-DE is announced but its creation gives null, it-IT has a folder but is
  // not supported, and es-ES has neither folder nor support.
  for (const char* LTag : {"de-DE", "it-IT", "es-ES"}) {
    SCOPED_TRACE(LTag);
    LChecker->SelectLanguage(LTag);
    EXPECT_EQ(LChecker->GetLanguage(), "fr-FR");
    EXPECT_TRUE(LChecker->IsLoaded());
    TSpellingErrors LErreurs;
    EXPECT_TRUE(LChecker->CheckText("abc", LErreurs));
    // The single error is the fake corrector's answer: the one for fr-FR is still in place.
    EXPECT_EQ(LErreurs.size(), 1u);
  }
  std::vector<std::string> LSuggestions;
  EXPECT_TRUE(LChecker->GetSuggestions("x", LSuggestions));
  EXPECT_EQ(LSuggestions, (std::vector<std::string>{"un", "deux"}));
}

TEST_F(CorrecteurPlateforme, LObservateurSuitLEtatActif)
{
  struct TObservateur : TObjetInterfacable, ISpellCheckerObserver
  {
    VN_CLASSE(TObservateur, TObjetInterfacable, ISpellCheckerObserver)
  public:
    std::vector<bool> FRecus;
    void ActiveChanged(bool A) override { FRecus.push_back(A); }
    bool GetStoredActive() override { return false; }
  };
  IPtr<IVarneSpellChecker> LChecker = Creer(Fabrique({}));
  EXPECT_TRUE(LChecker->GetActive());
  IPtr<TObservateur> LObservateur(::Creer<TObservateur>());
  LChecker->SetObserver(IPtr<ISpellCheckerObserver>(LObservateur.get()));
  // Active until now, the checker took over the stored state of the observer, which is false.
  EXPECT_FALSE(LChecker->GetActive());
  LChecker->SetActive(true);
  EXPECT_TRUE(LChecker->GetActive());
  // Only the later SetActive is told; taking over the stored state sent nothing back to the
  // observer.
  EXPECT_EQ(LObservateur->FRecus, std::vector<bool>{true});
  // Ends the link while both objects still exist.
  LChecker->SetObserver(nullptr);
}

TEST_F(CorrecteurPlateforme, HunspellPositionsAvecCrLfEtMinuscules)
{
  CreerLangue("fr-FR");
  IPtr<IVarneSpellChecker> LChecker = CreerHunspell();
  ASSERT_TRUE(LChecker->IsLoaded());
  struct TCas
  {
    const char* Texte;
    std::vector<std::pair<uint32_t, uint32_t>> Positions;
    std::vector<std::string> Mots;
  };
  // Positions count characters, not bytes, and a CR LF pair counts for one: in the first case "zq"
  // takes 0 and 1, the line end 2, so "xk" starts at 3. In the last, each accented letter counts
  // once and "blurfe" starts at 18. Words come back in lower case. The literal is cut before
  // "cole" because the c would otherwise be read as part of the hexadecimal escape.
  const TCas LCas[] = {
    {"zq\r\nxk", {{0, 2}, {3, 2}}, {"zq", "xk"}},
    {"Bonjour tout le monde", {}, {}},
    {"\xC3\xA9t\xC3\xA9 Zqwx\r\n\r\nl'\xC3\xA9"
     "cole blurfe",
     {{4, 4}, {18, 6}},
     {"zqwx", "blurfe"}},
  };
  for (const TCas& LUnCas : LCas) {
    SCOPED_TRACE(LUnCas.Texte);
    TSpellingErrors LErreurs;
    ASSERT_TRUE(LChecker->CheckText(LUnCas.Texte, LErreurs));
    std::vector<std::pair<uint32_t, uint32_t>> LPositions;
    std::vector<std::string> LMots;
    for (const TSpellingErrorRec& LErreur : LErreurs) {
      LPositions.emplace_back(LErreur.Start, LErreur.Length);
      LMots.push_back(LErreur.Word);
      EXPECT_EQ(LErreur.CorrectiveAction, CORRECTIVE_ACTION_GET_SUGGESTIONS);
    }
    EXPECT_EQ(LPositions, LUnCas.Positions);
    EXPECT_EQ(LMots, LUnCas.Mots);
  }
  std::vector<std::string> LSuggestions;
  EXPECT_TRUE(LChecker->GetSuggestions("bonjoure", LSuggestions));
  // Only the presence of the word is checked, as the other suggestions and their order depend on
  // the installed dictionary.
  EXPECT_NE(std::find(LSuggestions.begin(), LSuggestions.end(), "bonjour"), LSuggestions.end());
}

TEST_F(CorrecteurPlateforme, HunspellMotsIgnoresPuisOubliesEtMotAjoute)
{
  CreerLangue("fr-FR", "#LID 1036\r\nvarnethien\r\n");
  IPtr<IVarneSpellChecker> LChecker = CreerHunspell();
  TSpellingErrors LErreurs;
  ASSERT_TRUE(LChecker->CheckText("varnethien zqwx brevanix", LErreurs));
  // Three unknown words but two errors: "varnethien" is accepted because the language's
  // default.dic lists it.
  ASSERT_EQ(LErreurs.size(), 2u);
  LChecker->IgnoreWords({"zqwx"});
  // Ignoring a word twice must do no harm: the single reset below has to forget it entirely.
  LChecker->IgnoreWords({"zqwx"});
  ASSERT_TRUE(LChecker->CheckText("varnethien zqwx brevanix", LErreurs));
  ASSERT_EQ(LErreurs.size(), 1u);
  EXPECT_EQ(LErreurs[0].Word, "brevanix");
  LChecker->Reload(rkResetIgnored);
  ASSERT_TRUE(LChecker->CheckText("varnethien zqwx brevanix", LErreurs));
  // Back to two and not three: the reset forgets the ignored word but keeps those of the file.
  EXPECT_EQ(LErreurs.size(), 2u);
  // The added word counts from the next check, without a Reload, and is also written to the file.
  LChecker->AddWord("brevanix");
  ASSERT_TRUE(LChecker->CheckText("varnethien brevanix", LErreurs));
  EXPECT_TRUE(LErreurs.empty());
  std::ifstream LFichier(FDossier / "fr-FR" / "default.dic", std::ios::binary);
  // The word is appended with the same CR LF line end, and the lines already there are left as
  // they were.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(LFichier), {}), "#LID 1036\r\nvarnethien\r\nbrevanix\r\n");
}

// Only UTF-8 dictionaries open: the words are handed over in UTF-8.
TEST_F(CorrecteurPlateforme, HunspellNOuvreQueLesDictionnairesUtf8)
{
  const fs::path LSysteme = FDossier / "systeme";
  fs::create_directories(LSysteme);
  // Each stream is a temporary, closed at the end of its statement, so the files are complete
  // before the factory reads them.
  std::ofstream(LSysteme / "xx_YY.aff") << "SET UTF-8\n";
  // The first line of a Hunspell .dic file is the number of its words.
  std::ofstream(LSysteme / "xx_YY.dic") << "1\nmaison\n";
  std::ofstream(LSysteme / "de.aff") << "SET ISO8859-1\n";
  std::ofstream(LSysteme / "de.dic") << "1\nhaus\n";
  std::unique_ptr<IFabriqueCorrecteurPlateforme> LFabrique = CreerFabriqueHunspell(LSysteme.string(), FBase);
  EXPECT_TRUE(LFabrique->IsSupported("xx-YY"));
  // There is no file for this region, nor for "xx" alone, so the fallback to the language finds
  // nothing.
  EXPECT_FALSE(LFabrique->IsSupported("xx-ZZ"));
  std::unique_ptr<ICorrecteurPlateforme> LCorrecteur = LFabrique->CreateSpellChecker("xx-YY");
  ASSERT_TRUE(LCorrecteur);
  std::vector<TErreurPlateforme> LErreurs;
  ASSERT_TRUE(LCorrecteur->Check("maison maisno", LErreurs));
  ASSERT_EQ(LErreurs.size(), 1u);
  // "maison" and the space take 0 to 6, so the misspelt word starts at 7.
  EXPECT_EQ(LErreurs[0].Start, 7u);
  // de-AT falls back to the files of "de". Support is judged by the presence of the files; the
  // encoding only refuses the dictionary when it is to be opened.
  EXPECT_TRUE(LFabrique->IsSupported("de-AT"));
  EXPECT_FALSE(LFabrique->CreateSpellChecker("de-AT"));
}

// Whether a dictionary opens is read from its affix file without loading it: the encoding found
// must be the one Hunspell itself reads from the same file.
TEST_F(CorrecteurPlateforme, LEncodageLuSansChargerEstCeluiDeHunspell)
{
  const fs::path LSysteme = FDossier / "encodages";
  fs::create_directories(LSysteme);
  // Affix files whose SET line is hard to read: after a byte order mark, after other lines, with
  // extra blanks and a CR. Without a SET line, or with one in a comment, the encoding is not UTF-8
  // and the dictionary must stay closed.
  const struct
  {
    const char* Affixes;
    bool Ouvert;
  } LCas[] = {
    {"SET UTF-8\n", true},
    {"\xEF\xBB\xBFSET UTF-8\n", true},
    {"# Dictionnaire\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ\nSET UTF-8\n", true},
    {"SET   UTF-8   \r\n", true},
    {"SET ISO8859-15\n", false},
    {"TRY abc\n", false},
    {"# SET UTF-8\n", false},
    {"", false},
  };
  // One factory serves all the cases while the files change under it, so the encoding must be read
  // again at each creation.
  std::unique_ptr<IFabriqueCorrecteurPlateforme> LFabrique = CreerFabriqueHunspell(LSysteme.string(), FBase);
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Affixes);
    std::ofstream(LSysteme / "xx.aff", std::ios::binary | std::ios::trunc) << C.Affixes;
    std::ofstream(LSysteme / "xx.dic", std::ios::trunc) << "1\nmaison\n";
    Hunspell LReference((LSysteme / "xx.aff").c_str(), (LSysteme / "xx.dic").c_str());
    // The table is first checked against Hunspell itself, so that an error in its expected values
    // would show here and not be blamed on the factory.
    EXPECT_EQ(LReference.get_dict_encoding() == "UTF-8", C.Ouvert);
    std::unique_ptr<ICorrecteurPlateforme> LCorrecteur = LFabrique->CreateSpellChecker("xx");
    EXPECT_EQ(LCorrecteur != nullptr, C.Ouvert);
    std::vector<TErreurPlateforme> LErreurs;
    if (LCorrecteur) {
      ASSERT_TRUE(LCorrecteur->Check("maison maisno", LErreurs));
      EXPECT_EQ(LErreurs.size(), 1u);
    }
  }
}

TEST(DictionnaireHunspell, LaRegionPuisLaLangueSeule)
{
  const std::string LDossier = DossierDictionnairesHunspell;
  // The tag becomes a file name without extension: language in small letters, region in capitals.
  // The region's file is preferred; "fr-BF" has none and falls back to "fr". An unknown or empty
  // tag gives an empty path.
  EXPECT_EQ(DictionnaireHunspell("fr-FR"), LDossier + "/fr_FR");
  EXPECT_EQ(DictionnaireHunspell("FR-FR"), LDossier + "/fr_FR");
  EXPECT_EQ(DictionnaireHunspell("fr"), LDossier + "/fr");
  EXPECT_EQ(DictionnaireHunspell("fr-BF"), LDossier + "/fr");
  EXPECT_EQ(DictionnaireHunspell("xx-YY"), "");
  EXPECT_EQ(DictionnaireHunspell(""), "");
}

TEST(SondeCorrecteur, UnDossierSansDictionnaireChoisitLeCorrecteurInerte)
{
  TypeRestrictionsApiWindows& LRestrictions = RestrictionsApiWindows();
  // LRestrictions refers to flags shared beyond this test, so a copy is kept and put back at the
  // end. The checks are EXPECTs, which do not leave the function, so the restoring line is reached
  // even when one fails.
  const TypeRestrictionsApiWindows LAvant = LRestrictions;
  // Lowered first, so that a flag found raised below can only come from the probe.
  LRestrictions.SpellCheckerFactoryNonRecense = false;
  LRestrictions.SpellCheckerFactoryErreurCOM = false;
  SonderCorrecteurOrthographique(DossierDictionnairesHunspell);
  EXPECT_FALSE(LRestrictions.SpellCheckerFactoryNonRecense);
  SonderCorrecteurOrthographique("/nonexistent-vn-dictionaries");
  EXPECT_TRUE(LRestrictions.SpellCheckerFactoryNonRecense);
  EXPECT_TRUE(LRestrictions.SpellCheckerFactoryErreurCOM);
  LRestrictions = LAvant;
}

TEST(WineVarneSpellChecker, InerteEtAvertitQuandOnLActive)
{
  std::vector<std::string> LAvertissements;
  // The warnings are captured by reference and declared before the checker, so they outlive it.
  IPtr<IVarneSpellChecker> LChecker(
    Creer<TWineVarneSpellChecker>([&LAvertissements](const std::string& A) { LAvertissements.push_back(A); }));
  LChecker->SetActive(false);
  EXPECT_TRUE(LAvertissements.empty());
  LChecker->SetActive(true);
  EXPECT_EQ(LAvertissements, std::vector<std::string>{"Le correcteur orthographique n'est pas activable sur votre système."});
  // Asking to activate it warns and changes nothing: the state stays inactive.
  EXPECT_FALSE(LChecker->GetActive());
  LChecker->SelectLanguage("fr-FR");
  // The language chosen is remembered although no dictionary backs it, which is why its display
  // name is empty.
  EXPECT_EQ(LChecker->GetLanguage(), "fr-FR");
  EXPECT_EQ(LChecker->GetLanguageDisplayName(), "");
  // A pointer that is neither null nor valid: finding null afterwards proves that the call wrote
  // it. It must not be dereferenced.
  TListeFileDicObj* LDics = reinterpret_cast<TListeFileDicObj*>(1);
  EXPECT_FALSE(LChecker->GetDictionaries(LDics));
  EXPECT_EQ(LDics, nullptr);
  TSpellingErrors LErreurs{{1, 2, CORRECTIVE_ACTION_NONE, "garde"}};
  EXPECT_FALSE(LChecker->CheckText("zqwx", LErreurs));
  // The inert checker leaves the caller's list as it was, where the other checker without a
  // language empties it.
  EXPECT_EQ(LErreurs.size(), 1u);
  std::vector<std::string> LSuggestions;
  EXPECT_FALSE(LChecker->GetSuggestions("zqwx", LSuggestions));
  EXPECT_FALSE(LChecker->IsLoaded());
}
}  // namespace
