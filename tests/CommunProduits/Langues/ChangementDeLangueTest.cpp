/*
 * Follows the language choice from the .lng text to the running program: reading the INI text,
 * choosing a module section and a start-up language, checking the module's version, listing the
 * languages offered and handing day and month names to the date settings. The fixture tests write
 * the .lng and module files and set the command line first, then construct TChangementDeLangue,
 * whose constructor already fails on a bad .lng. The attached module, the date names and the
 * registry values outlive that object, so the loops over cases reset what they use at each turn.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Langues/ChangementDeLangue.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/FichierIni.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "Plateforme/Systeme/NomsJoursEtMois.h"
#include "CommunProduits/Langues/ModuleDeRessources.h"
#include "tests/CommunProduits/Langues/EssaisLangues.h"

TEST(FichierIni, LignesSectionsEtValeurs)
{
  // The text opens with a UTF-8 byte order mark and mixes CR LF with LF. The key written before
  // the first section creates no section of its own, which is why only two names are listed.
  const TFichierIniMemoire LIni = TFichierIniMemoire::DepuisTexte("\xEF\xBB\xBF"
                                                                  "Avant=ignorée\r\n"
                                                                  "; commentaire\r\n"
                                                                  "[Configuration]\r\n"
                                                                  "  CheminMiseAJour =  https://h/x/  \r\n"
                                                                  "SansEgal\n"
                                                                  "=SansNom\n"
                                                                  "[Module_B]\n"
                                                                  "Fichier=b.vnlng\n"
                                                                  "fichier=second\n"
                                                                  "[configuration]\n"
                                                                  "Autre=é\n"
                                                                  "[Module_A\n"
                                                                  "Fichier=a\n");
  // "[Module_A" is no section line: what follows belongs to the section before.
  EXPECT_EQ((std::vector<std::string>{"Configuration", "Module_B"}), LIni.Sections());
  // Sections and keys are found without regard to case, and the spaces around a value are dropped.
  EXPECT_EQ("https://h/x/", LIni.LireChaine("CONFIGURATION", "cheminmiseajour", ""));
  // A section written twice is one; a key written twice keeps its first value.
  EXPECT_EQ("é", LIni.LireChaine("Configuration", "Autre", ""));
  // The second line spells the key "fichier", which still counts as the same key, so "second" is
  // ignored.
  EXPECT_EQ("b.vnlng", LIni.LireChaine("Module_B", "Fichier", ""));
  // The line "[configuration]" had reopened Configuration, so the "Fichier=a" after the unclosed
  // bracket lands there and not in Module_B.
  EXPECT_EQ("a", LIni.LireChaine("Configuration", "Fichier", ""));
  // A line without "=" holds no value: the caller's default comes back, as it does for an unknown
  // section.
  EXPECT_EQ("défaut", LIni.LireChaine("Configuration", "SansEgal", "défaut"));
  EXPECT_EQ("défaut", LIni.LireChaine("Aucune", "Avant", "défaut"));
  EXPECT_FALSE(LIni.SectionExiste("Avant"));
}

TEST(FichierIni, FinsDeLigneEtCrochets)
{
  // Lines end with CR, LF or both; a section line is a whole "[...]", its name trimmed.
  const TFichierIniMemoire LIni =
    TFichierIniMemoire::DepuisTexte("[ Module_A ]\rFichier=a\r\n\r\n[Module_B] suite\nCle=b\n[Module_B]\nFichier=b=c\n[]\nCle=v");
  // "[]" is a section whose name is empty, and its keys can be read under that name.
  EXPECT_EQ((std::vector<std::string>{"Module_A", "Module_B", ""}), LIni.Sections());
  EXPECT_EQ("a", LIni.LireChaine("Module_A", "Fichier", ""));
  // "[Module_B] suite" is a line of Module_A.
  EXPECT_EQ("b", LIni.LireChaine("Module_A", "Cle", ""));
  // The value runs from the first "=".
  EXPECT_EQ("b=c", LIni.LireChaine("Module_B", "Fichier", ""));
  EXPECT_EQ("v", LIni.LireChaine("", "Cle", ""));
}

TEST(FichierIni, TexteInvalideOuTropGrand)
{
  // The byte 0xFF cannot occur in UTF-8; it is replaced by U+FFFD (EF BF BD) and the rest of the
  // value is kept.
  EXPECT_EQ("a\xEF\xBF\xBD", TFichierIniMemoire::DepuisTexte("[S]\nC=a\xFF").LireChaine("S", "C", ""));
  // A text one byte over the limit and a file that cannot be read both give no sections, without
  // an exception.
  EXPECT_TRUE(TFichierIniMemoire::DepuisTexte(std::string(TailleMaxFichierIni + 1, '[')).Sections().empty());
  EXPECT_TRUE(TFichierIniMemoire::DepuisFichier("/nexiste/pas.lng").Sections().empty());
}

TEST(DefinitionLangue, CreationEtNeutre)
{
  // The neutral language is the low ten bits of the identifier: 2057 is 0x0809, which leaves 9.
  // The second argument is the language in force, and the definition is active only when the two
  // are equal.
  const TypeDefinitionLangue D = TypeDefinitionLangue::Create(2057, 2057);
  EXPECT_EQ(2057, D.IdLangue);
  EXPECT_EQ(9, D.IdLangueNeutre);
  EXPECT_TRUE(D.Actif);
  EXPECT_FALSE(D.SeuleLangueDeCetteLangueNeutre);
  EXPECT_TRUE(D.Description.empty());
  EXPECT_FALSE(TypeDefinitionLangue::Create(1036, 1033).Actif);
}

using ChangementDeLangue = EssaiLangues;

TEST_F(ChangementDeLangue, SectionModuleChoisie)
{
  // Only b.vnlng and absolu.vnlng exist in this test; a.vnlng is never written, so a case that
  // expects it shows a choice made without looking for the file.
  EcrireModule(FBin + "b.vnlng", "1");
  EcrireModule(FDossier + "/absolu.vnlng", "1");
  struct TCas
  {
    std::string Lng;
    std::string Attendu;  // empty: "Module de ressource introuvable"
  };
  const TCas LCas[] = {
    // The first section names a missing file: the second is taken.
    {"[Module_A]\nFichier=a.vnlng\nLangues=1036\n[Module_B]\nFichier=b.vnlng\nLangues=1036,1033\n", FBin + "b.vnlng"},
    // With an update address the first is taken, to be downloaded.
    {"[Configuration]\nCheminMiseAJour=http://127.0.0.1:1/\n[Module_A]\nFichier=a.vnlng\n[Module_B]\nFichier=b.vnlng\n", FBin + "a.vnlng"},
    // The prefix is case-sensitive.
    {"[module_B]\nFichier=b.vnlng\n", ""},
    {"[Module_C]\nFichier=" + FDossier + "/absolu.vnlng\n", FDossier + "/absolu.vnlng"},
    {"[Module_D]\nFichier=./sous/../b.vnlng\n", FBin + "b.vnlng"},
    {"[Configuration]\n", ""},
    {"", ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Lng);
    EcrireLng(C.Lng);
    if (C.Attendu.empty()) {
      try {
        // The constructor itself makes the choice, so a .lng without a usable section fails here
        // and not at a later call.
        TChangementDeLangue L(FEnvironnement);
        // Reached only when nothing was thrown; the output then names the module that was chosen.
        ADD_FAILURE() << L.NomFichierDll();
      } catch (const Exception& E) {
        EXPECT_EQ("Module de ressource introuvable", E.Message);
      }
    } else
      EXPECT_EQ(C.Attendu, TChangementDeLangue(FEnvironnement).NomFichierDll());
  }
  EcrireLng("[Module_B]\nFichier=b.vnlng\nLangues=1036,1033\n");
  // The numbers keep the order in which the .lng gives them.
  EXPECT_EQ((std::vector<uint16_t>{1036, 1033}), TChangementDeLangue(FEnvironnement).LanguesLng());
  EcrireLng("[Module_B]\nFichier=b.vnlng\nLangues=1036,anglais\n");
  // One entry that is not a number makes the whole construction fail; it is not skipped.
  EXPECT_THROW(TChangementDeLangue{FEnvironnement}, EConvertError);
}

TEST_F(ChangementDeLangue, MettreAJourDllFauxIgnoreLAdresse)
{
  EcrireModule(FBin + "b.vnlng", "1");
  EcrireLng("[Configuration]\nCheminMiseAJour=http://127.0.0.1:1/\n[Module_A]\nFichier=a.vnlng\n[Module_B]\nFichier=b.vnlng\n");
  // With "faux" the update address reads as empty, so the choice goes back to files that exist:
  // a.vnlng is missing and b.vnlng is taken. With the address in force the first section would
  // win.
  LigneDeCommande({"-MettreAJourDll", "faux"});
  TChangementDeLangue L(FEnvironnement);
  EXPECT_EQ("", L.CheminMiseAJour());
  EXPECT_EQ(FBin + "b.vnlng", L.NomFichierDll());
  LigneDeCommande({"-MettreAJourDll", "vrai"});
  EXPECT_EQ("http://127.0.0.1:1/", TChangementDeLangue(FEnvironnement).CheminMiseAJour());
}

TEST_F(ChangementDeLangue, LangueDeDemarrage)
{
  EcrireModule(FBin + "m.vnlng", "1");
  struct TCas
  {
    std::vector<std::string> Ligne;
    int Utilisateur, Machine;  // registry values, -1 for none
    const char* Defaut;
    uint16_t Attendue;
    // The start-up language followed by its neutral one: 1036 is 0x040C, whose neutral language is
    // 12.
    std::vector<uint16_t> Processus;
  };
  // The cases go down the order of precedence: command line, the user's registry value, the
  // machine's value, then LangueParDefaut. When none gives a language the result is 0 and the list
  // is empty.
  const TCas LCas[] = {
    // The command line wins over the registry.
    {{"-Locale", "1033"}, 1036, 1036, "1036", 1033, {1033, 9}},
    {{}, 1036, 1033, "1033", 1036, {1036, 12}},
    {{}, -1, 2057, "1036", 2057, {2057, 9}},
    {{}, -1, -1, "1036", 1036, {1036, 12}},
    // A language that is its own neutral one is the single language.
    {{"-Locale", "12"}, -1, -1, "", 12, {12}},
    {{}, -1, -1, "", 0, {}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Attendue);
    // Registry values last from one turn to the next, so both roots are cleared before the case
    // writes its own.
    EffacerLangueExecutable(false, FEnvironnement.CheminExecutable);
    EffacerLangueExecutable(true, FEnvironnement.CheminExecutable);
    if (C.Utilisateur >= 0)
      EnregistrerLangueExecutable(false, FEnvironnement.CheminExecutable, static_cast<uint16_t>(C.Utilisateur));
    if (C.Machine >= 0)
      EnregistrerLangueExecutable(true, FEnvironnement.CheminExecutable, static_cast<uint16_t>(C.Machine));
    EcrireLng(std::string("[Module_M]\nFichier=m.vnlng\nLangueParDefaut=") + C.Defaut + "\n");
    LigneDeCommande(C.Ligne);
    // 7777 is a marker that no case yields, so the last check can tell a list left alone from one
    // that was written.
    FLanguesProcessus = {7777};
    TChangementDeLangue L(FEnvironnement);
    EXPECT_EQ(C.Attendue, L.LangueDemarrage());
    EXPECT_EQ(C.Processus, L.LanguesProcessus());
    // Without a start-up language the process keeps its languages.
    EXPECT_EQ(C.Attendue ? C.Processus : std::vector<uint16_t>{7777}, FLanguesProcessus);
  }
}

TEST_F(ChangementDeLangue, ControleDeVersion)
{
  struct TCas
  {
    const char* Version;  // "-": no manifest
    std::vector<std::string> Ligne;
    bool Attache;
  };
  const TCas LCas[] = {
    {"1.0.0.0", {}, true},
    {"", {}, true},
    {"2024.1.0.5", {}, true},
    // A missing number counts as 0; the fourth is not compared.
    {"2024.1", {}, true},
    {"2024.1.1", {}, false},
    {"2024.2.0.0", {}, false},
    {"2024.2.0.0", {"-MettreAJourDll", "faux"}, true},
    {"2024.2.0.0", {"-MettreAJourDll", "Faux"}, false},
    {"-", {}, false},
  };
  EcrireLng("[Module_M]\nFichier=m.vnlng\nLangues=1036\n");
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Version);
    // The module in force is shared by the whole process; one attached by an earlier case would
    // hide a refusal in this one.
    OublierModulesRessources();
    EcrireModule(FBin + "m.vnlng", C.Version);
    LigneDeCommande(C.Ligne);
    TChangementDeLangue L(FEnvironnement);
    EXPECT_EQ(C.Attache, L.ChargerModuleDeRessources());
    IPtr<IModuleRessources> LModule = ModuleRessourcesEnVigueur();
    ASSERT_EQ(C.Attache, LModule != nullptr);
    if (LModule) {
      EXPECT_EQ(FBin + "m.vnlng", LModule->Fichier());
    }
  }
}

TEST_F(ChangementDeLangue, DefinitionsLangues)
{
  EcrireModule(FBin + "m.vnlng", "1");
  struct TCas
  {
    const char* Langues;
    const char* Locale;
    // Installees are the languages the machine reports; Presentes are those the module holds.
    std::vector<uint16_t> Installees, Presentes;
    std::vector<std::pair<uint16_t, std::string>> Attendues;  // in their order
    uint16_t Active;
  };
  // Candidates come from the Langues line, the machine's languages and the start-up language. In
  // the second case these give 1036, 2057 with 1040, and 1033. 1040 drops out because neither it
  // nor its neutral language 16 is held, while 2057 and 1033 stay because 9 is.
  const TCas LCas[] = {
    // Two definitions of neutral language 9 show their country; a single 1036 its language.
    // Sorted by their names.
    {"1033,2057,1036",
     "1036",
     {},
     {1033, 2057, 1036, 12},
     {{2057, "English (United Kingdom)"}, {1033, "English (United States)"}, {1036, "Français"}},
     1036},
    {"1036",
     "1033",
     {2057, 1040},
     {9, 1036},
     {{2057, "English (United Kingdom)"}, {1033, "English (United States)"}, {1036, "Français"}},
     1033},
    // A language present by itself or through its neutral language only.
    {"1033,2057,1036", "1036", {}, {1033, 1036, 12}, {{1033, "English"}, {1036, "Français"}}, 1036},
    // Only the languages the module holds, each once.
    {"1036,1036,1040", "1040", {1036}, {1036, 12}, {{1036, "Français"}}, 0},
    {"1036", "2057", {}, {9}, {{2057, "English"}}, 2057},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Langues);
    EcrireLng(std::string("[Module_M]\nFichier=m.vnlng\nLangues=") + C.Langues + "\n");
    LigneDeCommande({"-Locale", C.Locale});
    // The machine's languages are probed when they are offered, not when the program starts.
    int LSondages = 0;
    // The comma operator counts the call and then returns the list. The counter is captured by
    // reference so that the test sees it move; the list is a copy.
    FEnvironnement.LanguesInstallees = [&LSondages, LInstallees = C.Installees] { return ++LSondages, LInstallees; };
    TChangementDeLangue L(FEnvironnement);
    EXPECT_EQ(LSondages, 0);
    L.ConstruireDefinitionsLangues(C.Presentes);
    EXPECT_EQ(LSondages, 1);
    std::vector<std::pair<uint16_t, std::string>> LObtenues;
    // Stays 0 when no definition is active, as in the fourth case, where the module does not hold
    // the start-up language 1040.
    uint16_t LActive = 0;
    for (const TypeDefinitionLangue& D : L.DefinitionsLangues()) {
      LObtenues.emplace_back(D.IdLangue, D.Description);
      EXPECT_EQ(LangueNeutre(D.IdLangue), D.IdLangueNeutre);
      if (D.Actif)
        LActive = D.IdLangue;
    }
    EXPECT_EQ(C.Attendues, LObtenues);
    EXPECT_EQ(C.Active, LActive);
  }
}

TEST_F(ChangementDeLangue, ValeursDuRegistre)
{
  const std::string LAutre = FBin + "autre";
  // The purge looks at whether the executable exists, so this one gets a real file while "disparu"
  // gets none.
  EcrireFichier(LAutre, "x");
  for (bool LMachine : {false, true}) {
    SCOPED_TRACE(LMachine);
    uint16_t L = 0;
    EXPECT_FALSE(LireLangueExecutable(LMachine, FEnvironnement.CheminExecutable, L));
    EnregistrerLangueExecutable(LMachine, FEnvironnement.CheminExecutable, 1033);
    EnregistrerLangueExecutable(LMachine, LAutre, 1036);
    EnregistrerLangueExecutable(LMachine, FBin + "disparu", 2057);
    ASSERT_TRUE(LireLangueExecutable(LMachine, FEnvironnement.CheminExecutable, L));
    EXPECT_EQ(1033, L);
    // Only the low 16 bits are a language.
    TClefRegistre LClef;
    ASSERT_EQ(ERROR_SUCCESS, TClefRegistre::Creer(LMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, ClefLocalesVarneth, LClef));
    // The low half of 0x00010409 is 0x0409, that is 1033, and it replaces the 1036 stored above.
    ASSERT_EQ(ERROR_SUCCESS, LClef.EcrireEntier32(LAutre, 0x00010409));
    ASSERT_TRUE(LireLangueExecutable(LMachine, LAutre, L));
    EXPECT_EQ(1033, L);
    // A value of another type reads as missing.
    ASSERT_EQ(ERROR_SUCCESS, LClef.EcrireChaine(FBin + "texte", "1036"));
    EXPECT_FALSE(LireLangueExecutable(LMachine, FBin + "texte", L));
    // Removed by hand, which leaves "disparu" as the only value for the purge to take.
    ASSERT_EQ(ERROR_SUCCESS, LClef.SupprimerValeur(FBin + "texte"));

    // Purging removes only the values of executables that no longer exist.
    PurgerLanguesExecutables(LMachine);
    EXPECT_FALSE(LireLangueExecutable(LMachine, FBin + "disparu", L));
    EXPECT_TRUE(LireLangueExecutable(LMachine, LAutre, L));
    EffacerLangueExecutable(LMachine, LAutre);
    EXPECT_FALSE(LireLangueExecutable(LMachine, LAutre, L));
    // The value of the program itself is still there, so the key still opens.
    EXPECT_EQ(ERROR_SUCCESS, TClefRegistre::Ouvrir(LMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, ClefLocalesVarneth, false, LClef));
    // The key goes with its last value.
    EffacerLangueExecutable(LMachine, FEnvironnement.CheminExecutable);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              TClefRegistre::Ouvrir(LMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, ClefLocalesVarneth, false, LClef));
    // Clearing and purging when the key is already gone must pass without an error.
    EffacerLangueExecutable(LMachine, FEnvironnement.CheminExecutable);
    PurgerLanguesExecutables(LMachine);
  }
  // The two roots are apart.
  EnregistrerLangueExecutable(true, LAutre, 1040);
  uint16_t L = 0;
  EXPECT_FALSE(LireLangueExecutable(false, LAutre, L));
  // A purge with every executable present keeps the key.
  PurgerLanguesExecutables(true);
  EXPECT_TRUE(LireLangueExecutable(true, LAutre, L));
}

TEST(InfoLocale, NomsEtErreurs)
{
  // Native names are expected with a capital first letter, though French and Italian write the
  // names of languages in lower case.
  EXPECT_EQ("Français", InfoLocale(1036, LOCALE_SNATIVELANGNAME));
  EXPECT_EQ("Français (France)", InfoLocale(1036, LOCALE_SNATIVEDISPLAYNAME));
  EXPECT_EQ("English (United Kingdom)", InfoLocale(2057, LOCALE_SNATIVEDISPLAYNAME));
  EXPECT_EQ("Italiano", InfoLocale(1040, LOCALE_SNATIVELANGNAME));
  EXPECT_EQ("French", InfoLocale(1036, LOCALE_SENGLISHLANGUAGENAME));
  EXPECT_EQ("fr", InfoLocale(1036, LOCALE_SISO639LANGNAME));
  EXPECT_EQ("FR", InfoLocale(1036, LOCALE_SISO3166CTRYNAME));
  // Three ways to fail: an unknown language, an unknown kind of information, and 127, the
  // invariant language. Each has to raise EOSError with a message that names GetLocaleInfo.
  for (auto [LLangue, LGenre] :
       {std::pair<uint16_t, uint32_t>{0x7F7F, LOCALE_SNATIVELANGNAME}, {1036, 0x7777}, {127, LOCALE_SNATIVELANGNAME}}) {
    try {
      (void)InfoLocale(LLangue, LGenre);
      ADD_FAILURE() << LLangue;
    } catch (const EOSError& E) {
      EXPECT_NE(std::string::npos, E.Message.find("GetLocaleInfo")) << E.Message;
    }
  }
}

TEST(ExecutableLangues, VersionEtPlateforme)
{
  // The expected platform is fixed, with no condition on the system that runs the test.
  EXPECT_EQ(win64, PlateformeExecutable());
  EXPECT_EQ(win64, PlateformeExecutableMiseAJour());
  EXPECT_EQ(VersionExecutableCourant(), VersionExecutable());
  // The machine's installed languages are languages of the locale table with a country.
  for (uint16_t L : LanguesInterfaceInstallees())
    EXPECT_NE(LangueNeutre(L), L);
}

// The module attached gives the dates the names of the language its texts are read in; a module
// without the start-up language leaves them as they were.
TEST_F(ChangementDeLangue, NomsDesDatesDuModuleEnVigueur)
{
  struct TCas
  {
    const char* Locale;
    const char* LanguesModule;
    const char* LundiCourt;
    const char* Janvier;
    const char* Date;  // 2 January 2023, "dddd d mmmm"
  };
  const TCas LCas[] = {
    {"1033", "1036,1033", "Mon", "January", "Monday 2 January"},
    {"1036", "1036,1033", "lun.", "janvier", "lundi 2 janvier"},
    {"1033", "1036", "lun.", "janvier", "lundi 2 janvier"},
  };
  EcrireLng("[Module_M]\nFichier=m.vnlng\nLangues=1036,1033\n");
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string(C.Locale) + " / " + C.LanguesModule);
    // Back to the initial names at each turn, so that the third case, which expects French, cannot
    // inherit the English ones from the first.
    DefinirNomsJoursEtMois(TFormatSettings{});
    OublierModulesRessources();
    // Each language of the case becomes an entry "CHAINES/" plus its number, so the module of the
    // third case holds 1036 and has nothing for 1033.
    std::map<std::string, std::string> LEntrees;
    for (const std::string& LLangue : DecouperChaine(C.LanguesModule, ","))
      LEntrees["CHAINES/" + LLangue] = "<chaine numero=\"1\" cle=\"A\">a</chaine>";
    EcrireModule(FBin + "m.vnlng", "1", C.LanguesModule, LEntrees);
    LigneDeCommande({"-Locale", C.Locale});
    TChangementDeLangue L(FEnvironnement);
    ASSERT_TRUE(L.ChargerModuleDeRessources());
    const TFormatSettings& LReglages = FormatSettingsParDefaut();
    // The day names start on Sunday, which puts Monday at index 1; the months start at index 0.
    EXPECT_EQ(LReglages.ShortDayNames[1], C.LundiCourt);
    EXPECT_EQ(LReglages.LongMonthNames[0], C.Janvier);
    TDateTime LDate;
    // 2 January 2023 was a Monday, so a single date checks a day name and a month name.
    ASSERT_TRUE(TryEncodeDate(2023, 1, 2, LDate));
    EXPECT_EQ(FormatDateTime("dddd d mmmm", LDate), C.Date);
    // In French, ICU's names are the ones the settings start with, every one of them.
    if (std::string(C.Janvier) == "janvier") {
      // Freshly built settings hold the French names, which makes them the reference here.
      const TFormatSettings LFrancais;
      EXPECT_EQ(LReglages.ShortDayNames, LFrancais.ShortDayNames);
      EXPECT_EQ(LReglages.LongDayNames, LFrancais.LongDayNames);
      EXPECT_EQ(LReglages.ShortMonthNames, LFrancais.ShortMonthNames);
      EXPECT_EQ(LReglages.LongMonthNames, LFrancais.LongMonthNames);
    }
  }
  // The names serve the whole process, so they are put back for the tests that follow.
  DefinirNomsJoursEtMois(TFormatSettings{});
}
