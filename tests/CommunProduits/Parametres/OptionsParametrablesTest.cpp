/*
 * Follows option sets through their whole life: tree, editor, private copy, file and start-up
 * reading. A wrapper holds a tree of values; Reinitialiser fills it from the process-wide record,
 * AppliquerProprietes copies it back, and LireFichier and EcrireFichier exchange it with an XML
 * file. The fixture replaces the trace and the message box with recorders and resets the shared
 * records, so tests can run in any order. The last two tests go through the start-up path, where
 * registered sets are read once and their list is then emptied.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "CommunProduits/Communication/GestionAttenteMaxInterlocuteur.h"
#include "CommunProduits/Fondation/IntercepteurAssertionsEssais.h"
#include "CommunProduits/Parametres/ApplicationVarneEssais.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Parametres/InformationApplicationConsole.h"
#include "CommunProduits/Parametres/ModulesParametres.h"
#include "CommunProduits/Parametres/OptionsAdminServeur.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"
#include "CommunProduits/Parametres/OptionsParametrablesEssais.h"
#include "tests/CommunProduits/Parametres/OutilsTestsParametres.h"

namespace
{
// These three are filled or read by the callbacks the fixture installs, which is why they live
// outside it.
std::vector<std::string> GTraces;
int GQuestions = 0;
// SetUp does not reset this answer, so a test that changes it sets it back to IDYES before ending.
int32_t GReponse = IDYES;

// Isolates each test from the state that options share across the process: records, trace
// callback, message box and command line.
class OptionsParametrables : public TestParametres
{
protected:
  void SetUp() override
  {
    TestParametres::SetUp();
    OublierRepertoireOptions();
    GTraces.clear();
    GQuestions = 0;
    // The callback in place before is kept, so TearDown can put it back.
    FTracePrecedente = InstallerTraceOptions([](const std::string& ATexte) { GTraces.push_back(ATexte); });
    // Replaces the real message box: it counts the question and answers at once, so no test waits
    // for a user.
    FBoite.emplace([](const std::string&, const std::string&, uint32_t, const TypeNomsBoutons&) {
      ++GQuestions;
      return GReponse;
    });
    // A parameter on the command line: no question before reading a file.
    LigneDeCommande({"-test"});
    GOptionsLibrairies = OptionsLibrairiesParDefaut;
    GTestOptionsParametrables = TestOptionsParametrablesParDefaut;
  }
  void TearDown() override
  {
    // Our own replacements are undone first and the base fixture's clean-up comes last, the
    // reverse of SetUp.
    InstallerTraceOptions(FTracePrecedente);
    FBoite.reset();
    GOptionsLibrairies = OptionsLibrairiesParDefaut;
    OublierRepertoireOptions();
    TestParametres::TearDown();
  }
  // The start-up state of the settings' modules, whatever the tests run before in this process
  // did to the hook and to the registered classes (read before any file is written: nothing is read).
  static void RedemarrerModulesOptions()
  {
    // The hook and the list of classes are cleared before the modules run again. The read empties
    // the list, so registering the sets afterwards does not add them twice.
    DefinirCrochetInitialisation(nullptr);
    LireOptionsAuDemarrage();
    // The outer loop is over the modules, so they start in the order of ModulesParametres() and
    // not in the order of the three names.
    for (const TModule& LModule : ModulesParametres())
      for (const char* LNom : {"OptionsParametrables", "CorrecteurOrthographique", "EnregistrementOptions"})
        if (std::string(LModule.Nom) == LNom)
          LModule.Initialiser();
  }
  // Exact search by dotted path. A missing path marks the test as failed and still returns -1, so
  // the failure message names the path.
  static int32_t Index(const TOptionsWrapper& AWrapper, const std::string& AChemin)
  {
    for (int32_t i = 0; i < AWrapper.NombreOptions(); ++i)
      if (AWrapper.NomOption(i) == AChemin)
        return i;
    ADD_FAILURE() << AChemin;
    return -1;
  }
  // Writes an options file as a user might have left it. The folder is created first because it
  // need not exist before a first save; ACorps goes inside the Options root unchanged.
  void EcrireOptions(const std::string& AChemin, const std::string& ACorps)
  {
    std::filesystem::create_directories(std::filesystem::path(AChemin).parent_path());
    EcrireFichier(AChemin, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Options>" + ACorps + "</Options>");
  }

  TTraceOptions FTracePrecedente = nullptr;
  std::optional<TBoiteMessageEssai> FBoite;
};

// Value editor without a window: it records what the wrapper asks, then either confirms with
// Nouvelle or declines.
class TSaisiesEssai : public TObjetInterfacable, public IOptionSaisiesDiverses
{
  VN_CLASSE(TSaisiesEssai, TObjetInterfacable, IOptionSaisiesDiverses)
public:
  TSaisiesEssai() : TObjetInterfacable(true) {}
  bool SaisirValeur(TypeValeurProp& AValeur, const std::string& ATitre, TObject*, const std::vector<std::string>& AListeEnum,
                    int32_t AMinEnum) override
  {
    Titres.push_back(ATitre);
    Noms = AListeEnum;
    Min = AMinEnum;
    // Declining leaves AValeur untouched, the way a cancelled dialog does.
    if (!Confirmer)
      return false;
    AValeur = Nouvelle;
    return true;
  }
  std::vector<std::string> Titres, Noms;
  // Starts at -1 so that a minimum of 0 passed by the wrapper can be told from no call at all.
  int32_t Min = -1;
  bool Confirmer = true;
  TypeValeurProp Nouvelle;
};
}  // namespace

TEST_F(OptionsParametrables, LeJeuDEssaiMontreChaqueGenreDeValeur)
{
  TObjetPossede<TOptionsWrapperTest> LWrapper(Creer<TOptionsWrapperTest>());
  // Until Reinitialiser has built the tree there is nothing to number, so the count is 0.
  EXPECT_EQ(LWrapper->NombreOptions(), 0);
  LWrapper->Reinitialiser();
  EXPECT_EQ(LWrapper->GetNom(), "Test");
  // One row per kind of value, with its displayed form. Numbers use a decimal comma, and
  // consecutive members of an untyped set are folded into ranges: 1, 2, 3, 8, 9 shows as
  // [1..3,8..9].
  struct
  {
    const char* Chemin;
    const char* Type;
    const char* Texte;
    const char* Description;
  } LCas[] = {
    // Numbered by the tree: leaves by name, groups at the place of their name.
    {"MesOptions.MaChaine", "STRING", "Yep", "chaine pour test"},
    {"MesOptions.MesSemaines", "Set", "[1..52]", "des semaines"},
    {"MesOptions.MonEnum", "TypeEnumPourTest", "Deux", "enum pour test"},
    {"MesOptions.UnCardinal", "Cardinal", "1500", "un cardinal"},
    {"MesOptions.UnDouble", "Double", "3,14159265358979", "un Double"},
    {"MesOptions.UnInt64", "Int64", "99999999999", "un Int64"},
    {"NotreBool", "Boolean", "FALSE", "ce que fait ce booleen"},
    {"NotreInt", "Integer", "3", "une valeur entière"},
    {"TesOptions.TonSetOfNonType", "Set", "[1..3,8..9]", "set of non typé"},
    {"TesOptions.TonSetOfType", "set of TypeEnumPourTest", "[Un, Quatre]", "set of typé"},
    {"TesOptions.UneDate", "TDateTime", "05/11/2001", "une date"},
  };
  // Stops here if the counts differ, since the loop uses the same index on the table and on the
  // wrapper.
  ASSERT_EQ(LWrapper->NombreOptions(), static_cast<int32_t>(std::size(LCas)));
  for (int32_t i = 0; i < LWrapper->NombreOptions(); ++i) {
    const auto& C = LCas[i];
    EXPECT_EQ(LWrapper->NomOption(i), C.Chemin);
    EXPECT_EQ(LWrapper->NomTypeOption(i), C.Type) << C.Chemin;
    EXPECT_EQ(LWrapper->ValeurOptionEnTexte(i), C.Texte) << C.Chemin;
    EXPECT_EQ(LWrapper->DescriptionOption(i), C.Description) << C.Chemin;
    EXPECT_TRUE(LWrapper->EstValeurParDefaut(i)) << C.Chemin;
  }
  // Eleven options are numbered 0 to 10, so 11 is the first index out of range.
  EXPECT_THROW(LWrapper->NomOption(11), EArgumentOutOfRangeException);
}

TEST_F(OptionsParametrables, LEditeurChangeLArbrePuisLEnregistrementLeRecopie)
{
  TObjetPossede<TOptionsWrapperTest> LWrapper(Creer<TOptionsWrapperTest>());
  LWrapper->Reinitialiser();
  // Both indexes stay valid through the test: changing a value does not renumber the tree.
  const int32_t LBool = Index(*LWrapper, "NotreBool"), LEnum = Index(*LWrapper, "MesOptions.MonEnum");
  // Without a value editor, a Boolean is still inverted; anything else needs one.
  EXPECT_TRUE(LWrapper->ModifierOption(LBool, nullptr));
  EXPECT_EQ(LWrapper->ValeurOptionEnTexte(LBool), "TRUE");
  EXPECT_FALSE(LWrapper->EstValeurParDefaut(LBool));
  EXPECT_THROW((void)LWrapper->ModifierOption(LEnum, nullptr), EExceptionOptions);

  IPtr<TSaisiesEssai> LSaisies(Creer<TSaisiesEssai>());
  LWrapper->SetSaisies(IPtr<IOptionSaisiesDiverses>(LSaisies.get()));
  // Enumerations travel as numbers counted from the minimum, here 0, so 6 selects the seventh
  // name, "Sept".
  LSaisies->Nouvelle = TypeValeurProp(int32_t{6});
  EXPECT_TRUE(LWrapper->ModifierOption(LEnum, nullptr));
  // Titres grows with each call, so it is compared right after the first edit.
  EXPECT_EQ(LSaisies->Titres, (std::vector<std::string>{"Modification de MesOptions.MonEnum (TypeEnumPourTest)"}));
  EXPECT_EQ(LSaisies->Noms.size(), 7u);
  EXPECT_EQ(LSaisies->Min, 0);
  EXPECT_EQ(LWrapper->ValeurOptionEnTexte(LEnum), "Sept");
  // A value outside the names shows its number.
  LSaisies->Nouvelle = TypeValeurProp(int32_t{9});
  (void)LWrapper->ModifierOption(LEnum, nullptr);
  EXPECT_EQ(LWrapper->ValeurOptionEnTexte(LEnum), "9");
  // Cancelled: unchanged, yet the operation ran.
  LSaisies->Confirmer = false;
  EXPECT_TRUE(LWrapper->ModifierOption(LEnum, nullptr));
  EXPECT_EQ(LWrapper->ValeurOptionEnTexte(LEnum), "9");
  LWrapper->RemettreValeurParDefaut(LEnum);
  EXPECT_EQ(LWrapper->ValeurOptionEnTexte(LEnum), "Deux");

  // The live record is touched only when the tree is applied.
  EXPECT_FALSE(GTestOptionsParametrables.NotreBool);
  LWrapper->AppliquerProprietes();
  EXPECT_TRUE(GTestOptionsParametrables.NotreBool);
  EXPECT_EQ(GTestOptionsParametrables.MonEnum, Deux);
  // LSaisies was declared after LWrapper and is destroyed before it; the wrapper lets go of the
  // editor first.
  LWrapper->SetSaisies(nullptr);
}

TEST_F(OptionsParametrables, LesGroupesSansAttributDonnentDesCheminsPointes)
{
  TObjetPossede<TOptionsWrapperLibrairies> LWrapper(Creer<TOptionsWrapperLibrairies>());
  // The descriptions of the options are there from construction, before Reinitialiser. The
  // assertion also guards the fixed index 11 used next.
  ASSERT_EQ(LWrapper->InfosOpt().size(), 50u);
  // Offsets run from the start of the outer record, through the group.
  const auto& LAssert = LWrapper->InfosOpt()[11];
  EXPECT_EQ(LAssert.Chemin, "assertions.OptionAssertThreadPrincipal");
  // The option's offset equals that of its group because it sits at the very start of the group.
  EXPECT_EQ(LAssert.Decalage, static_cast<int32_t>(offsetof(TypeOptionsLibrairies, assertions)));
  EXPECT_EQ(LAssert.Description, "Point d'arrêt automatique sur assertion fausse (thread principal)");
  LWrapper->Reinitialiser();
  // The lookup by path ignores case, unlike the Index helper. A group's name alone finds nothing,
  // as the last line checks.
  const TAutreInfo* LInfo = LWrapper->Info("ASSERTIONS.optionassertautrethread");
  ASSERT_NE(LInfo, nullptr);
  EXPECT_EQ(LInfo->StrDuType, "TypeOptionAssert");
  EXPECT_EQ(LInfo->ListeEnum, (std::vector<std::string>{"cAssertStd", "cAssertAsmInt3", "cAssertDialogue"}));
  EXPECT_EQ(LWrapper->Info("assertions"), nullptr);
}

TEST_F(OptionsParametrables, UneCopiePriveeCommenceAZeroEtGardeSesDefauts)
{
  TObjetPossede<TOptionsWrapperLibrairiesAS> LWrapper(Creer<TOptionsWrapperLibrairiesAS>());
  LWrapper->Reinitialiser();
  // Valeur is what the new copy holds, Defaut what the set declares. They differ for 0 against
  // 300000, and agree where the declared default is itself the zero value, as for cDecalageAucun.
  struct
  {
    const char* Chemin;
    const char* Valeur;
    const char* Defaut;
  } LCas[] = {
    {"Interlocuteur.DelaiAttenteMax", "0", "300000"},
    {"serveurhttp.ActiverKeepAlive", "FALSE", "TRUE"},
    {"xi.decalagenumeros", "cDecalageAucun", "cDecalageAucun"},
    {"GestionThemesVCL.fichier", "", ""},
  };
  for (const auto& C : LCas) {
    const int32_t i = Index(*LWrapper, C.Chemin);
    EXPECT_EQ(LWrapper->ValeurOptionEnTexte(i), C.Valeur) << C.Chemin;
    TypeValeurProp LDefaut = LWrapper->ProprietesDefaut().GetAvecException(C.Chemin);
    // The default is turned into text here by its kind: TRUE or FALSE for a Boolean, the string as
    // it is, otherwise the number, such as "300000".
    std::string LTexteDefaut = LDefaut.TypeProp == tvBoolean                           ? (LDefaut.VBoolean ? "TRUE" : "FALSE")
      : LDefaut.TypeProp == tvString                                                   ? LDefaut.VString
      : LDefaut.TypeProp == tvInteger && std::string(C.Chemin) == "xi.decalagenumeros" ? "cDecalageAucun"
                                                                                       : std::to_string(LDefaut.VInteger);
    EXPECT_EQ(LTexteDefaut, C.Defaut) << C.Chemin;
  }
  // A server's values land in the copy, never in the process-wide record.
  TDocumentXml LDoc =
    LireXmlTexte("<Options><Proprietes nom=\"Interlocuteur\"><Integer nom=\"DelaiAttenteMax\" val=\"42\"/></Proprietes></Options>");
  LWrapper->LireXML(LDoc.Racine());
  EXPECT_EQ(LWrapper->Copie().Interlocuteur.DelaiAttenteMax, 42);
  // An option the XML does not name keeps the copy's own value, FALSE here, and is not raised to
  // the declared default TRUE.
  EXPECT_FALSE(LWrapper->Copie().serveurhttp.ActiverKeepAlive);
  EXPECT_EQ(GOptionsLibrairies.Interlocuteur.DelaiAttenteMax, 300000);
}

TEST_F(OptionsParametrables, UnFichierEcritSeRelitEtUnFichierPartielNeChangeQueSesOptions)
{
  TObjetPossede<TOptionsWrapperLibrairies> LWrapper(Creer<TOptionsWrapperLibrairies>());
  // The file name is the set's name plus ".xml", so renaming a set leaves its earlier file unread.
  EXPECT_EQ(LWrapper->CheminFichier(), RepertoireInterneApplication() + "Options Librairies.xml");
  EXPECT_FALSE(LWrapper->LireFichier());  // no file
  LWrapper->SupprimerFichier();  // nothing to remove: no error

  LWrapper->Reinitialiser();
  // Changes made directly in the tree, without AppliquerProprietes: the file is written from the
  // tree.
  LWrapper->Proprietes().Affecter("xi.SeuilSuppressionMultiple", int32_t{7});
  LWrapper->Proprietes().Affecter("GestionThemesVCL.fichier", std::string("sombre.vsf"));
  LWrapper->EcrireFichier();
  std::ifstream LLu(LWrapper->CheminFichier());
  std::stringstream LTexte;
  LTexte << LLu.rdbuf();
  EXPECT_NE(LTexte.str().find("<Options>"), std::string::npos);
  EXPECT_NE(LTexte.str().find("DelaiAttenteMax"), std::string::npos);  // every option is written

  // A second wrapper, so the values it puts in the record can have come from nowhere but the file.
  TObjetPossede<TOptionsWrapperLibrairies> LRelu(Creer<TOptionsWrapperLibrairies>());
  EXPECT_TRUE(LRelu->LireFichier());
  EXPECT_EQ(GOptionsLibrairies.xi.SeuilSuppressionMultiple, 7);
  EXPECT_EQ(GOptionsLibrairies.GestionThemesVCL.fichier, "sombre.vsf");

  // Only the limit of the interlocutors' waits: every other option keeps its value.
  GOptionsLibrairies = OptionsLibrairiesParDefaut;
  // An option name the set does not know is passed over: the read still succeeds and leaves no
  // trace. A type it does not know is refused, as the next test shows.
  EcrireOptions(LWrapper->CheminFichier(),
                "<Proprietes nom=\"Interlocuteur\"><Integer nom=\"DelaiAttenteMax\" val=\"0\"/></Proprietes>"
                "<Boolean nom=\"OptionInconnue\" val=\"-1\"/>");
  EXPECT_TRUE(LRelu->LireFichier());
  EXPECT_EQ(GOptionsLibrairies.Interlocuteur.DelaiAttenteMax, 0);
  EXPECT_TRUE(GOptionsLibrairies.serveurhttp.ActiverKeepAlive);
  EXPECT_EQ(GOptionsLibrairies.xi.SeuilSuppressionMultiple, 20);
  // Built after the read, so the limit of 0 from the file is the one it reports.
  IPtr<TTimeoutInterlocuteur> LTimeout(Creer<TTimeoutInterlocuteur>());
  EXPECT_EQ(LTimeout->GetDureeMax(), 0);

  LWrapper->SupprimerFichier();
  EXPECT_FALSE(std::filesystem::exists(LWrapper->CheminFichier()));
  // Covers the whole test: neither a missing file, nor a partial one, nor an unknown option is
  // reported.
  EXPECT_TRUE(GTraces.empty());
}

TEST_F(OptionsParametrables, UnFichierIllisibleEstMisDeCoteEtNeChangeRien)
{
  TObjetPossede<TOptionsWrapperLibrairies> LWrapper(Creer<TOptionsWrapperLibrairies>());
  const std::string LChemin = LWrapper->CheminFichier();
  // Raison is a fragment to be found in the trace. In "option en double" the two names differ by
  // case alone, so names are compared without regard to case.
  struct
  {
    const char* Cas;
    std::string Contenu;
    const char* Raison;
  } LCas[] = {
    {"pas du XML", "ceci n'est pas du XML", "Document XML illisible"},
    // The first value is right: it must not stay applied when a later one is refused.
    {"valeur d'un autre genre",
     "<Options><Boolean nom=\"debug\" val=\"-1\"/><String nom=\"LimiteBlocsRangeurOnglets\">beaucoup</String></Options>", "Type mismatch"},
    {"énumération en texte", "<Options><Proprietes nom=\"xi\"><String nom=\"decalagenumeros\">fixe</String></Proprietes></Options>",
     "Type mismatch"},
    {"élément inconnu", "<Options><Entier nom=\"debug\" val=\"1\"/></Options>", "Tag de type inconnu"},
    {"option en double",
     "<Options><Integer nom=\"LimiteBlocsRangeurOnglets\" val=\"1\"/><Integer nom=\"limiteblocsrangeuronglets\" val=\"2\"/></Options>",
     "Doublons non autorisés"},
    {"nombre illisible", "<Options><Integer nom=\"LimiteBlocsRangeurOnglets\" val=\"trois\"/></Options>", "trois"},
  };
  for (const auto& C : LCas) {
    // Cleared for each row, so that exactly one trace is expected per refused file.
    GTraces.clear();
    std::filesystem::create_directories(std::filesystem::path(LChemin).parent_path());
    // Written again each time because the previous round renamed the file away.
    EcrireFichier(LChemin, C.Contenu);
    EXPECT_FALSE(LWrapper->LireFichier()) << C.Cas;
    EXPECT_FALSE(GOptionsLibrairies.debug) << C.Cas;
    EXPECT_EQ(GOptionsLibrairies.LimiteBlocsRangeurOnglets, 3000) << C.Cas;
    EXPECT_EQ(GOptionsLibrairies.xi.decalagenumeros, cDecalageAucun) << C.Cas;
    // Renamed aside, not lost; the next start reads nothing.
    EXPECT_FALSE(std::filesystem::exists(LChemin)) << C.Cas;
    // The copy set aside must hold this row's content, so a later refusal replaces the ".invalide"
    // file of an earlier one.
    std::ifstream LDeCote(LChemin + ".invalide");
    std::stringstream LTexte;
    LTexte << LDeCote.rdbuf();
    EXPECT_EQ(LTexte.str(), C.Contenu) << C.Cas;
    ASSERT_EQ(GTraces.size(), 1u) << C.Cas;
    EXPECT_NE(GTraces[0].find(C.Raison), std::string::npos) << GTraces[0];
    EXPECT_NE(GTraces[0].find(LChemin + ".invalide"), std::string::npos) << GTraces[0];
  }
}

TEST_F(OptionsParametrables, UnEnregistrementImpossibleLeDitEtGardeLAncienFichier)
{
  TObjetPossede<TOptionsWrapperLibrairies> LWrapper(Creer<TOptionsWrapperLibrairies>());
  // The internal folder cannot be created: a file stands in its way.
  const std::filesystem::path LDossier = std::filesystem::path(LWrapper->CheminFichier()).parent_path();
  std::filesystem::create_directories(LDossier.parent_path());
  // A plain file now has the folder's name, so creating the folder fails whatever the user's
  // rights, root included.
  EcrireFichier(LDossier.string(), "obstacle");
  LWrapper->Reinitialiser();
  try {
    LWrapper->EcrireFichier();
    // Reached when no exception is thrown; without it a silent success would pass the test.
    ADD_FAILURE() << "aucune erreur";
  } catch (const EExceptionOptions& E) {
    // rfind with position 0 returning 0 means "starts with". The text after the colon is the
    // cause, which may vary by system, so it is left out and shown on failure.
    EXPECT_EQ(E.Message.rfind("Impossible d'enregistrer les options dans le fichier « " + LWrapper->CheminFichier() + " » : ", 0), 0u)
      << E.Message;
  }
  // The obstacle goes away, so the next save can create the folder and succeed.
  std::filesystem::remove(LDossier);

  // Over an existing file that cannot be replaced, the old one stays whole.
  LWrapper->EcrireFichier();
  // Content of the first good save, read whole inside a lambda so that its stream is closed before
  // the rights change.
  const std::string LAvant = [&] {
    std::ifstream L(LWrapper->CheminFichier());
    std::stringstream S;
    S << L.rdbuf();
    return S.str();
  }();
  // The folder can be read and entered but not written: no file can be created or renamed in it,
  // although the rights of the options file itself are unchanged.
  std::filesystem::permissions(LDossier, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  LWrapper->Proprietes().Affecter("debug", true);
  // (root may write anywhere: the refusal is not checked then)
  const bool LRoot = ::geteuid() == 0;
  if (!LRoot) {
    EXPECT_THROW(LWrapper->EcrireFichier(), EExceptionOptions);
  }
  // Given back before the content is compared, so the folder can be removed afterwards.
  std::filesystem::permissions(LDossier, std::filesystem::perms::owner_all);
  std::ifstream L(LWrapper->CheminFichier());
  std::stringstream S;
  S << L.rdbuf();
  if (!LRoot) {
    EXPECT_EQ(S.str(), LAvant);
  }
}

TEST_F(OptionsParametrables, SansParametreOnDemandeAvantDeLireChaqueFichier)
{
  // Drops the "-test" argument set by SetUp, which is what kept the other tests free of questions.
  LigneDeCommande({});
  TObjetPossede<TOptionsWrapperLibrairies> LWrapper(Creer<TOptionsWrapperLibrairies>());
  EcrireOptions(LWrapper->CheminFichier(), "<Boolean nom=\"debug\" val=\"-1\"/>");
  // A refusal counts as "not read": the result is false and the record keeps its value. The same
  // wrapper asks again on the next call, hence two questions in all.
  GReponse = IDNO;
  EXPECT_FALSE(LWrapper->LireFichier());
  EXPECT_FALSE(GOptionsLibrairies.debug);
  GReponse = IDYES;
  EXPECT_TRUE(LWrapper->LireFichier());
  EXPECT_TRUE(GOptionsLibrairies.debug);
  EXPECT_EQ(GQuestions, 2);
}

TEST_F(OptionsParametrables, LaLectureDeDemarrageLitLesJeuxEnregistresPuisOublieLaListe)
{
  RedemarrerModulesOptions();
  std::vector<std::string> LNoms;
  // Registration order is part of the check, because the list is compared as a sequence.
  for (const TClasse* LClasse : ClassesOptionsWrapperEnregistrees())
    LNoms.push_back(LClasse->ClassName());
  EXPECT_EQ(LNoms,
            (std::vector<std::string>{"TOptionsWrapperLibrairies", "TOptionsWrapperAdminServeur", "TOptionsWrapperCommunProduits",
                                      "TOptionsWrapperCommunProduitsFichiersInternet", "TOptionsWrapperBREVANE", "TOptionsWrapperHalvec",
                                      "TOptionsWrapperServeurHalvec"}));
  EXPECT_TRUE(CrochetInitialisationDefini());
  // The common base class and a class outside the family are both refused; the set to register has
  // to be derived from the base.
  EXPECT_THROW(EnregistrerOptionsWrapper(&TOptionsWrapper::ClasseStatique()), EArgumentException);
  EXPECT_THROW(EnregistrerOptionsWrapper(&TObject::ClasseStatique()), EArgumentException);

  TObjetPossede<TOptionsWrapperLibrairies> LWrapper(Creer<TOptionsWrapperLibrairies>());
  // The file has to exist before the start-up read, as the list of sets is emptied by that read
  // and a second one would find nothing.
  EcrireOptions(LWrapper->CheminFichier(),
                "<Proprietes nom=\"Interlocuteur\"><Integer nom=\"DelaiAttenteMax\" val=\"1234\"/></Proprietes>");
  LireOptionsAuDemarrage();
  EXPECT_EQ(GOptionsLibrairies.Interlocuteur.DelaiAttenteMax, 1234);
  // The value goes from the file to the record and on to the function that gives the
  // interlocutors' wait limit.
  EXPECT_EQ(DelaiAttenteMaxInterlocuteur(), 1234);
  EXPECT_TRUE(ClassesOptionsWrapperEnregistrees().empty());
}

namespace
{
// Application with no work of its own: Executer does nothing, so what the test sees comes from the
// start-up steps. Lines meant for the console are kept in Lignes.
class TApplicationOptions : public TApplicationVarneConsole
{
  VN_CLASSE(TApplicationOptions, TApplicationVarneConsole)
public:
  using TApplicationVarneConsole::TApplicationVarneConsole;
  std::vector<std::string> Lignes;

protected:
  void Executer() override {}
  void EcrireLigne(const std::string& ALigne) override { Lignes.push_back(ALigne); }
};
}  // namespace

TEST_F(OptionsParametrables, LePremierPasDeLApplicationLitLesFichiersPuisSondeLeCorrecteur)
{
  RedemarrerModulesOptions();
  TObjetPossede<TOptionsWrapperLibrairies> LWrapper(Creer<TOptionsWrapperLibrairies>());
  EcrireOptions(LWrapper->CheminFichier(), "<Boolean nom=\"debug\" val=\"-1\"/>");
  // A set whose file cannot be read does not stop the others nor the application.
  TObjetPossede<TOptionsWrapperAdminServeur> LAdmin(Creer<TOptionsWrapperAdminServeur>());
  EcrireOptions(LAdmin->CheminFichier(), "<Boolean nom=\"ForcerVisibiliteBarre\" val=\"peut-être\"/>");
  // Cleared beforehand, so finding it true at the end proves that the probe ran.
  RestrictionsApiWindows().SpellCheckerFactoryNonRecense = false;
  {
    // The inner block destroys the application before the shared state is checked.
    TObjetPossede<TApplicationOptions> LApplication(Creer<TApplicationOptions>(InformationApplicationConsole(), nullptr, false));
    LApplication->Execute();
    // The streamed text is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(LApplication->Lignes.empty()) << LApplication->Lignes.front();
  }
  EXPECT_TRUE(GOptionsLibrairies.debug);
  EXPECT_FALSE(GOptionsAdminServeur.ForcerVisibiliteBarre);
  EXPECT_TRUE(std::filesystem::exists(LAdmin->CheminFichier() + ".invalide"));
  // One trace for two files: the unreadable one is reported and the good one stays silent.
  EXPECT_EQ(GTraces.size(), 1u);
  // No spell-checker registry yet: the checker counts as missing.
  EXPECT_TRUE(RestrictionsApiWindows().SpellCheckerFactoryNonRecense);
  // The start-up step runs once: afterwards the hook is gone and the list of sets is empty.
  EXPECT_FALSE(CrochetInitialisationDefini());
  EXPECT_TRUE(ClassesOptionsWrapperEnregistrees().empty());
}
