// The backups and archives of the demonstration server: the identity card, the folder checks and
// the masks, the services in the same process (settings, backups, archives, search, the file
// operations, a backup put into service, the schedules), and the console over TCP with the
// faults of the data folder.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Communication/GestionAttenteMaxInterlocuteur.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/Zip.h"
#include "Simulateurs/ServeurDemo/BaseFichierDemo.h"
#include "Simulateurs/ServeurDemo/OptionsServeurDemo.h"
#include "Simulateurs/ServeurDemo/PlanificationServeurDemo.h"
#include "Simulateurs/ServeurDemo/SauvegardesServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConfigurationUtilisateurEssai.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"
#include "tests/Simulateurs/ServeurDemo/PremierAdministrateurEssai.h"
#include "tests/Simulateurs/ServeurDemo/ServeurDemoInterneEssai.h"

namespace fs = std::filesystem;

namespace
{
// A base of the server's format, of the school given, with 42 teachers.
std::string TexteBaseEssai(const std::string& AEtablissement = "Lycée d'essai")
{
  // The 42 comes back further on as NBPROFS in the card of a backup, and a new empty base is told
  // apart by its count of 0, so a change of this number has to be carried to those checks.
  TBaseFichierDemo LBase = BaseVideDemo(GrilleParDefautDemo(), TypeVersion{2024, 1}, AEtablissement, "0750001A");
  LBase.Quantites[DQ_Professeurs] = 42;
  return BaseDemoEnTexte(LBase);
}

// Builds a date-time from its parts, the time of day being midnight by default. An impossible day
// is recorded as a failure and the test goes on: ASSERT_TRUE cannot be used here, since it returns
// without a value.
TDateTime Date(int32_t A, int32_t M, int32_t J, int32_t H = 0, int32_t Mi = 0, int32_t S = 0)
{
  TDateTime LJour = 0;
  EXPECT_TRUE(TryEncodeDate(A, M, J, LJour));
  // A date-time counts in days, so the time is added as a fraction: 6:30 is 390 minutes of 1440,
  // about 0.2708.
  return LJour + EncodeTime(H, Mi, S, 0);
}

// Reads the whole file byte for byte, with no conversion of line ends, so that two files can be
// compared by their texts. A file that cannot be opened gives an empty text and no failure.
std::string Lire(const fs::path& AChemin)
{
  std::ifstream LFlux(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(LFlux), {});
}

// Writes the file anew, replacing what it held, after creating the folders that lead to it. The
// stream is a temporary: it closes at the end of the statement, so a server that reads the file
// next finds it complete.
void Ecrire(const fs::path& AChemin, const std::string& ATexte)
{
  fs::create_directories(AChemin.parent_path());
  std::ofstream(AChemin, std::ios::binary) << ATexte;
}

// The files of a folder, by name, sorted.
std::vector<std::string> Noms(const fs::path& ADossier)
{
  std::vector<std::string> LNoms;
  std::error_code LErreur;
  // With the error code, a folder that does not exist gives an empty list instead of an exception,
  // which lets the tests check that nothing was written even where the folder was not created.
  // Subfolders are listed by name like files.
  for (const fs::directory_entry& E : fs::directory_iterator(ADossier, LErreur))
    LNoms.push_back(E.path().filename().string());
  // The order of a directory iterator is unspecified; the callers compare whole lists and take the
  // first element, so both need the sort.
  std::sort(LNoms.begin(), LNoms.end());
  return LNoms;
}

std::vector<std::string> EntreesZip(const std::string& AChemin)
{
  TZipFile LZip;
  LZip.Open(AChemin, zmRead);
  std::vector<std::string> LNoms = LZip.FileNames();
  LZip.Close();
  // Sorted so that the checks bear on which entries there are and not on the order in which they
  // were put in the archive.
  std::sort(LNoms.begin(), LNoms.end());
  return LNoms;
}

// Gives the bytes of one entry of an archive, decompressed, as a text.
std::string EntreeZip(const std::string& AChemin, const std::string& AEntree)
{
  TZipFile LZip;
  LZip.Open(AChemin, zmRead);
  std::unique_ptr<TStream> LFlux;
  TZipHeader LEnTete;
  LZip.Read(AEntree, LFlux, LEnTete, true);
  TBytesStream LOctets;
  // A count of 0 asks for the whole stream. The copy is made while the archive is still open, so
  // the result owes nothing to the reader once it is closed.
  LOctets.CopyFrom(*LFlux, 0);
  LZip.Close();
  return std::string(LOctets.Bytes().begin(), LOctets.Bytes().end());
}
}  // namespace

// Writes a card, looks at its text, then reads it back and compares. The text is checked on its
// own because a writer and a reader that were wrong in the same way would still agree with each
// other.
TEST(CarteServeurDemo, LaCarteSEcritEtSeRelitCommeLaConsoleLaLit)
{
  TCarteDemo LCarte;
  LCarte.NomBaseOriginal = "Démonstration";
  LCarte.DateConstruction = Date(2024, 9, 2, 17, 5, 0);
  LCarte.DateEcriture = Date(2024, 9, 3, 8, 0, 30);
  // The three kinds of count: a positive one, a zero, which is a real count and has to be written,
  // and -1, which stands for unknown.
  LCarte.Nombres = {{"NBMATIERES", 12}, {"NBPROFS", 0}, {"NBCLASSES", -1}};
  const std::string LTexte = CarteEnTexte(LCarte);
  EXPECT_NE(LTexte.find("<VERSION>Millesime2018</VERSION>"), std::string::npos) << LTexte;
  EXPECT_NE(LTexte.find("<DATECONSTRUCTION>2024-09-02 17:05:00</DATECONSTRUCTION>"), std::string::npos) << LTexte;
  EXPECT_NE(LTexte.find("<NOMBASEORIGINAL>Démonstration</NOMBASEORIGINAL>"), std::string::npos) << LTexte;
  // No reference: the obfuscated form of the card's absent value, never a clear text.
  const size_t LDebut = LTexte.find("<REFERENCECLIENT>") + std::string_view("<REFERENCECLIENT>").size();
  // LDebut is just past the opening tag, so the part up to the closing tag is the hexadecimal text
  // alone. Decoding it gives back the absent value, which shows that the element is filled and not
  // left empty.
  EXPECT_EQ(TypeLoginOffusque::CreateHexa(LTexte.substr(LDebut, LTexte.find("</REFERENCECLIENT>") - LDebut)).ValeurEnClair(),
            "AUCUNEVALEUR");
  EXPECT_EQ(LTexte.find("AUCUNEVALEUR"), std::string::npos) << LTexte;
  // An unknown count is left out (the reader takes it as -1).
  EXPECT_EQ(LTexte.find("NBCLASSES"), std::string::npos) << LTexte;

  TCarteDemo LLue;
  ASSERT_TRUE(LireCarte(LTexte, LLue));
  EXPECT_EQ(LLue.NomBaseOriginal, "Démonstration");
  EXPECT_DOUBLE_EQ(LLue.DateConstruction, LCarte.DateConstruction);
  EXPECT_DOUBLE_EQ(LLue.DateEcriture, LCarte.DateEcriture);
  EXPECT_EQ(LLue.ReferenceClient, "AUCUNEVALEUR");
  // Of the three counts written two come back, in their order: the zero is kept and NBCLASSES,
  // being unknown, does not reappear as -1.
  EXPECT_EQ(LLue.Nombres, (std::vector<std::pair<std::string, int32_t>>{{"NBMATIERES", 12}, {"NBPROFS", 0}}));

  // What is no card, or a card whose count is no number, is refused.
  for (const char* LAutre : {"", "pas du XML", "<AUTRE/>", "<CARTEIDENTITE><NBPROFS>douze</NBPROFS></CARTEIDENTITE>"}) {
    SCOPED_TRACE(LAutre);
    EXPECT_FALSE(LireCarte(LAutre, LLue));
  }
  // Missing elements take the card's absent values.
  ASSERT_TRUE(LireCarte(
    "<CARTEIDENTITE><REFERENCECLIENT>" + TypeLoginOffusque::Create("R1").ValeurHexa() + "</REFERENCECLIENT></CARTEIDENTITE>", LLue));
  // LLue was filled by the first reading with another name and another date, so these checks also
  // show that a reading replaces the elements its text lacks rather than leaving the earlier
  // values.
  EXPECT_EQ(LLue.NomBaseOriginal, "AUCUNEVALEUR");
  EXPECT_EQ(LLue.DateEcriture, 0);
  EXPECT_EQ(LLue.ReferenceClient, "R1");
}

// Goes through the dates both ways. The value 0 is the reader's answer to a text it refuses, so it
// doubles in the table as the mark of a refusal.
TEST(CarteServeurDemo, LesDatesSuiventLeFormatDeLaCarte)
{
  // 2000 is a leap year, being divisible by 400, so its 29 February is read, whereas that of 2023
  // is refused. The other refusals are a missing time, other separators, an hour of 24, text after
  // the seconds and an empty text.
  struct
  {
    const char* Texte;
    TDateTime Date;
  } const CCas[] = {
    {"2024-09-02 17:05:00", Date(2024, 9, 2, 17, 5, 0)},
    {"2000-02-29 00:00:59", Date(2000, 2, 29, 0, 0, 59)},
    {"2023-02-29 10:00:00", 0},
    {"2024-09-02", 0},
    {"2024/09/02 17:05:00", 0},
    {"2024-09-02 24:00:00", 0},
    {"2024-09-02 17:05:00 de trop", 0},
    {"", 0},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Texte);
    EXPECT_DOUBLE_EQ(LireDateCarte(C.Texte), C.Date);
    // The way back is checked for the accepted rows alone: a refused text gives 0, from which it
    // could not be rebuilt.
    if (C.Date != 0) {
      EXPECT_EQ(DateCarte(C.Date), C.Texte);
    }
  }
}

TEST(SauvegardesServeurDemoFonctions, DossiersMasquesEtEcheances)
{
  TDossierEssai LDossier;
  const fs::path D(LDossier.Chemin);
  Ecrire(D / "fichier", "x");
  fs::create_directories(D / "vide");
  // An empty reason means that the folder can serve. The other rows give one reason each: a blank
  // path, a relative one, a missing folder and a path that leads to a file.
  struct
  {
    std::string Chemin;
    std::string Raison;
  } const CDossiers[] = {
    {LDossier.Chemin, ""},
    {"  ", "Aucun dossier n'est indiqué."},
    {"relatif/dossier", "« relatif/dossier » n'est pas le chemin complet d'un dossier du serveur."},
    {(D / "absent").string(), "Le dossier « " + (D / "absent").string() + " » n'existe pas sur le serveur."},
    {(D / "fichier").string(), "« " + (D / "fichier").string() + " » n'est pas un dossier."},
  };
  for (const auto& C : CDossiers)
    EXPECT_EQ(VerifierDossierServeur(C.Chemin), C.Raison) << C.Chemin;

  // The files are chosen to tell the masks apart: the card's name contains .sauv without ending in
  // it, b_3 can be reached by going into subfolders alone, and autre.txt has another extension.
  Ecrire(D / "S" / "b_1.sauv", "1");
  Ecrire(D / "S" / "b_2.sauv", "2");
  Ecrire(D / "S" / "b_1.sauv.carte", "c");
  Ecrire(D / "S" / "sous" / "b_3.sauv", "3");
  Ecrire(D / "S" / "autre.txt", "t");
  const std::string S = (D / "S").string();
  // The full paths come back sorted, and neither the card nor the file of the subfolder is among
  // them.
  EXPECT_EQ(FichiersDuMasque(S + "/*.sauv", false), (std::vector<std::string>{S + "/b_1.sauv", S + "/b_2.sauv"}));
  EXPECT_EQ(FichiersDuMasque(S + "/*.sauv", true), (std::vector<std::string>{S + "/b_1.sauv", S + "/b_2.sauv", S + "/sous/b_3.sauv"}));
  // A folder that is not there gives an empty list, not an error.
  EXPECT_TRUE(FichiersDuMasque(S + "/absent/*.sauv", true).empty());
  // No more entries are looked at than the limit.
  for (int I = 0; I < 5; ++I)
    Ecrire(D / "T" / ("t_" + std::to_string(I) + ".sauv"), "t");
  const std::string T = (D / "T").string();
  EXPECT_EQ(FichiersDuMasque(T + "/*.sauv", false).size(), 5u);
  EXPECT_EQ(FichiersDuMasque(T + "/*.sauv", false, 3).size(), 3u);
  EXPECT_EQ(FichiersDuMasque(T + "/*.sauv", true, 3).size(), 3u);
  // A limit of 0 means that no entry is looked at; it is not a way of asking for no limit.
  EXPECT_TRUE(FichiersDuMasque(T + "/*.sauv", true, 0).empty());
  // A mask without a complete path matches nothing, so the result does not depend on the current
  // folder of the process.
  EXPECT_TRUE(FichiersDuMasque("*.sauv", false).empty());

  // The next time is strictly after the moment given: at 23:00 exactly, a time of 23:00 falls on
  // the following day. The last row goes past the end of the year, 6:30 being over at 7:00 on 31
  // December.
  struct
  {
    TDateTime Heure;
    TDateTime Apres;
    TDateTime Prochaine;
  } const CHeures[] = {
    {EncodeTime(23, 0, 0, 0), Date(2024, 3, 5, 10), Date(2024, 3, 5, 23)},
    {EncodeTime(23, 0, 0, 0), Date(2024, 3, 5, 23), Date(2024, 3, 6, 23)},
    {EncodeTime(6, 30, 0, 0), Date(2024, 12, 31, 7), Date(2025, 1, 1, 6, 30)},
  };
  for (const auto& C : CHeures)
    EXPECT_NEAR(ProchaineHeure(C.Heure, C.Apres), C.Prochaine, 1e-9);

  // The automatic backups: 24 / the backups per day hours after the last one (or the start).
  TParametresSauvegardesDemo P = ParametresSauvegardesParDefaut(LDossier.Chemin, Date(2024, 3, 5));
  // With 4 per day the step is 24 / 4 = 6 hours, so 8:00 gives 14:00. Without a last backup the
  // step counts from the start, here midnight. A frequency of 0 behaves as one per day instead of
  // dividing by zero. An imposed step replaces the frequency: 1.0 / 86400 of a day is one second,
  // hence 8:00:01.
  struct
  {
    int32_t Frequence;
    TDateTime Derniere;
    TDateTime Impose;
    TDateTime Prochaine;
  } const CSauvegardes[] = {
    {4, Date(2024, 3, 5, 8), 0, Date(2024, 3, 5, 14)},
    {24, Date(2024, 3, 5, 8), 0, Date(2024, 3, 5, 9)},
    {1, 0, 0, Date(2024, 3, 6, 0)},
    {0, Date(2024, 3, 5, 8), 0, Date(2024, 3, 6, 8)},
    {4, Date(2024, 3, 5, 8), 1.0 / 86400, Date(2024, 3, 5, 8, 0, 1)},
  };
  for (const auto& C : CSauvegardes) {
    P.Sauvegarde.FrequenceSauvegarde = C.Frequence;
    P.Sauvegarde.DateDerniereSauvegarde = C.Derniere;
    // The tolerance is in days: 1e-9 of a day is less than a tenth of a millisecond, enough to
    // absorb the rounding of the fractions.
    EXPECT_NEAR(ProchaineSauvegardeAutomatique(P, Date(2024, 3, 5), C.Impose), C.Prochaine, 1e-9) << C.Frequence;
  }
}

// The command line's period of the schedules: milliseconds, 0 for the settings' own intervals.
TEST(SauvegardesServeurDemoFonctions, LaPeriodeDePlanificationSeLitSurLaLigneDeCommande)
{
  // Zero is accepted since it has a meaning of its own; a negative number, a word and an empty
  // value make the whole reading fail.
  struct
  {
    const char* Valeur;
    bool Lue;
    int32_t Periode;
  } const CCas[] = {{"400", true, 400}, {"0", true, 0}, {"-1", false, 0}, {"vite", false, 0}, {"", false, 0}};
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Valeur);
    const char* const LArguments[] = {"ServeurDemo", "--periode-planification", C.Valeur};
    TResultatLecture<TOptionsServeurDemo> LLues = LireOptionsServeurDemo(3, LArguments);
    // ASSERT and not EXPECT, because the value read is taken out just below and exists only if the
    // reading succeeded.
    ASSERT_EQ(static_cast<bool>(LLues), C.Lue);
    if (C.Lue) {
      EXPECT_EQ(LLues.Valeur().PeriodePlanificationMs, C.Periode);
    }
  }
  // The option as the last argument, with no value after it, is refused too.
  const char* const LSansValeur[] = {"ServeurDemo", "--periode-planification"};
  EXPECT_FALSE(LireOptionsServeurDemo(2, LSansValeur));
  EXPECT_NE(TexteAideServeurDemo().find("--periode-planification MS"), std::string::npos);
}

namespace
{
// The server's services in this process, its caller taken as logged in, its base a small file.
class SauvegardesServeurDemoInterne : public ::testing::Test, protected TServeurDemoInterneEssai
{
protected:
  // The server is started before the base is written, because the path of the base comes from the
  // server's state.
  void SetUp() override
  {
    AttenteConsoleDeTest();
    Demarrer();
    Ecrire(FichierBase(), TexteBaseEssai());
  }
  void TearDown() override { Arreter(); }
  // The base in service is the first one of the state. The path is worked out again at each call,
  // so it follows a change of base made during a test.
  fs::path FichierBase() const { return CheminBaseServeurDemo(Dossier.Chemin, Serveur->Etat().Bases.front()); }
  fs::path Sous(const char* ANom) const { return fs::path(Dossier.Chemin) / ANom; }
  IPtr<IServiceASArchivageEtSauvegarde> Archivage() { return Console->Service<IServiceASArchivageEtSauvegarde>(); }
  IPtr<IServiceInfosFichiersServeur> Fichiers() { return Console->Service<IServiceInfosFichiersServeur>(); }
  IPtr<IServiceRechercheSauvegardeArchivage> Recherche() { return Console->Service<IServiceRechercheSauvegardeArchivage>(); }
  // Asks the service again at each call, so the tests compare what the server holds now and not a
  // copy kept from before. GetInfos fills both groups of settings; the other one is dropped here.
  TypeParametresArchivage ParametresArchivage()
  {
    TypeParametresArchivage A;
    TypeParametresSauvegarde S;
    bool C = true;
    Archivage()->GetInfos(A, S, C);
    return A;
  }
  TypeParametresSauvegarde ParametresSauvegarde()
  {
    TypeParametresArchivage A;
    TypeParametresSauvegarde S;
    // Starts as true so that the false expected below has to come from the call.
    bool C = true;
    Archivage()->GetInfos(A, S, C);
    EXPECT_FALSE(C);
    return S;
  }
  // The messages of one category, in the order of the current journal: front() is the oldest and
  // back() the latest. An event can carry several categories and is taken as soon as one of them
  // matches.
  std::vector<std::string> Messages(const std::string& ACategorie)
  {
    std::vector<std::string> LMessages;
    for (const auto& E : Serveur->Journal().Courant().Evenements)
      if (std::find(E.Categories.begin(), E.Categories.end(), ACategorie) != E.Categories.end())
        LMessages.push_back(E.Message);
    return LMessages;
  }
};
}  // namespace

// Follows the settings through their whole life: the defaults, the refusals, an accepted change, a
// restart of the server and the return to the defaults.
TEST_F(SauvegardesServeurDemoInterne, LesParametresSontGardesVerifiesEtJournalises)
{
  TypeParametresSauvegarde S = ParametresSauvegarde();
  EXPECT_TRUE(S.SauvegardeActive);
  EXPECT_EQ(S.FrequenceSauvegarde, 4);
  EXPECT_EQ(S.RepertoireSauvegarde, Sous("Sauvegardes").string());
  TypeParametresArchivage A = ParametresArchivage();
  EXPECT_EQ(A.RepertoireArchivage, Sous("Archives").string());
  EXPECT_EQ(A.NombreArchivesMax, 10);
  EXPECT_EQ(Archivage()->VerifierRepertoireSauvegarde(), "");
  EXPECT_TRUE(Archivage()->RepertoireArchivageOK());

  // Five backups a day is refused because 5 is not among the frequencies offered, which all divide
  // 24. The two other rows have a good frequency, so that the refusal comes from the folder.
  struct
  {
    int32_t Frequence;
    std::string Dossier;
    std::string Refus;
  } const CSauvegardes[] = {
    {5, S.RepertoireSauvegarde, "5 sauvegardes par jour n'est pas une fréquence possible (24, 12, 6, 4, 2 ou 1)."},
    {6, "", "Aucun dossier n'est indiqué."},
    {6, "Sauvegardes", "« Sauvegardes » n'est pas le chemin complet d'un dossier du serveur."},
  };
  for (const auto& C : CSauvegardes) {
    // Each case starts again from the settings in force and changes just the two values of the
    // table, so nothing carries over from one case to the next.
    TypeParametresSauvegarde L = S;
    L.FrequenceSauvegarde = C.Frequence;
    L.RepertoireSauvegarde = C.Dossier;
    EXPECT_EQ(MessageDe([&] { Archivage()->ModifierParametresSauvegarde(L); }), "EExceptionSerialisable: " + C.Refus);
  }
  // The values just outside the range on either side, 1 and 100 being the bounds.
  for (int32_t LNombre : {0, 101}) {
    TypeParametresArchivage L = A;
    L.NombreArchivesMax = LNombre;
    EXPECT_EQ(MessageDe([&] { Archivage()->ModifierParametresArchivage(L); }),
              "EExceptionSerialisable: Le nombre d'archives à conserver doit être compris entre 1 et 100 (" + std::to_string(LNombre) +
                ").");
  }
  // A refused change leaves no trace in the journal, which also makes the exact list compared
  // further down possible.
  EXPECT_TRUE(Messages(CategorieJournalSauvegardes).empty());

  // A folder that is not there is accepted, and its check says why it cannot serve.
  S.FrequenceSauvegarde = 12;
  S.RepertoireSauvegarde = Sous("Ailleurs").string();
  // A counter sent by the caller, which the server has to ignore: after the restart it is still 0,
  // no backup having been made.
  S.CompteurDerniereSauvegarde = 99;
  Archivage()->ModifierParametresSauvegarde(S);
  // Only the time of day of the value counts.
  A.HeureArchivage = Date(2024, 3, 5) + EncodeTime(6, 30, 0, 0);
  A.AvecPhoto = true;
  A.NombreArchivesMax = 3;
  Archivage()->ModifierParametresArchivage(A);
  EXPECT_EQ(Archivage()->VerifierRepertoireSauvegarde(), "Le dossier « " + Sous("Ailleurs").string() + " » n'existe pas sur le serveur.");
  EXPECT_FALSE(Archivage()->RepertoireSauvegardeOK());
  // Unchanged settings write nothing.
  Archivage()->ModifierParametresArchivage(ParametresArchivage());
  // The whole list is compared: one message per change accepted, and none for the second writing
  // of the archive settings, which changed nothing.
  EXPECT_EQ(
    Messages(CategorieJournalSauvegardes),
    (std::vector<std::string>{"Les paramètres des sauvegardes ont été modifiés.", "Les paramètres de l'archivage ont été modifiés."}));

  // The restart shows that the settings come from the data folder and not from the memory of the
  // first server.
  Arreter();
  Demarrer();
  S = ParametresSauvegarde();
  EXPECT_EQ(S.FrequenceSauvegarde, 12);
  // The counter is the server's.
  EXPECT_EQ(S.CompteurDerniereSauvegarde, 0);
  A = ParametresArchivage();
  EXPECT_TRUE(A.AvecPhoto);
  EXPECT_EQ(A.NombreArchivesMax, 3);
  // They are the base's: stored in its file.
  EXPECT_EQ(ChargerBaseDemo(FichierBase().string()).Sauvegarde.FrequenceSauvegarde, 12);
  EXPECT_EQ(ChargerBaseDemo(FichierBase().string()).Archivage.NombreArchivesMax, 3);
  // Taking off the whole part removes the day and leaves the time of day, 6:30 being about 0.2708.
  // The tolerance of 1e-6 of a day is a little under a tenth of a second.
  EXPECT_NEAR(A.DateProchainArchivage - std::floor(A.DateProchainArchivage), EncodeTime(6, 30, 0, 0), 1e-6);
  // The value sent had 5 March 2024 in its whole part; what comes back is the time of day alone.
  EXPECT_NEAR(A.HeureArchivage, EncodeTime(6, 30, 0, 0), 1e-9);

  // One call puts back both groups, as the two checks that follow show, and the journal gets a
  // single message for them.
  Archivage()->Initialiser(true);
  EXPECT_EQ(ParametresSauvegarde().RepertoireSauvegarde, Sous("Sauvegardes").string());
  EXPECT_FALSE(ParametresArchivage().AvecPhoto);
  EXPECT_EQ(Messages(CategorieJournalSauvegardes).back(), "Les paramètres des sauvegardes et de l'archivage ont été réinitialisés.");
}

TEST_F(SauvegardesServeurDemoInterne, UneSauvegardeManuelleSeTrouveAvecSaCarte)
{
  // Two backups in quick succession have to give two names: if the second took the first one's
  // name, there would be two files below instead of four, each backup coming with its card.
  Archivage()->SauvegarderManuellement();
  Archivage()->SauvegarderManuellement();
  std::vector<std::string> LFichiers = Noms(Sous("Sauvegardes"));
  ASSERT_EQ(LFichiers.size(), 4u);
  EXPECT_EQ(ParametresSauvegarde().CompteurDerniereSauvegarde, 2);
  EXPECT_NEAR(ParametresSauvegarde().DateDerniereSauvegarde, MaintenantDateHeure(), 1.0 / 1440);

  // The search fills three lists in parallel: the paths, the rank of the mask that found each one,
  // and the dates. Both ranks are 0 below, as the second mask looks for archives and none has been
  // made.
  std::vector<std::string> LNoms;
  std::vector<int32_t> LIndex;
  std::vector<double> LDates;
  Recherche()->GetListeBases({Sous("Sauvegardes").string() + "/*.sauv", Sous("Archives").string() + "/*.arch.zip"}, {false, false}, LNoms,
                             LIndex, LDates);
  ASSERT_EQ(LNoms.size(), 2u);
  EXPECT_EQ(LIndex, (std::vector<int32_t>{0, 0}));
  // Searching backwards from position 0 can match at the start alone, so this reads as "begins
  // with". The file name has no accent, whereas the card keeps the name of the base as it is.
  EXPECT_EQ(fs::path(LNoms[0]).filename().string().rfind("Demonstration_", 0), 0u) << LNoms[0];
  EXPECT_EQ(ChargerBaseDemo(LNoms[0]).NomEtablissement, "Lycée d'essai");
  EXPECT_NEAR(LDates[0], MaintenantDateHeure(), 1.0 / 1440);

  std::string LCarte;
  ASSERT_TRUE(Recherche()->GetInfosBase(LNoms[1], "Démonstration", LCarte));
  TCarteDemo LLue;
  ASSERT_TRUE(LireCarte(LCarte, LLue)) << LCarte;
  EXPECT_EQ(LLue.NomBaseOriginal, "Démonstration");
  // The counts the base keeps, in the card's order; those it does not keep are not carried.
  ASSERT_GE(LLue.Nombres.size(), 3u);
  // The second count is the one of the teachers, with the number put in the test base, so the card
  // is filled from the contents of the file. Its rank is part of the check.
  EXPECT_EQ(LLue.Nombres[1], (std::pair<std::string, int32_t>{"NBPROFS", 42}));
  EXPECT_EQ(LCarte.find("NBSITES"), std::string::npos);
  EXPECT_NEAR(LLue.DateEcriture, MaintenantDateHeure(), 1.0 / 1440);
  // The base in service has its card too; a file of no backup has none.
  EXPECT_EQ(Fichiers()->CarteIdentiteBaseEnMemoire().find("<NOMBASEORIGINAL>Démonstration</NOMBASEORIGINAL>") != std::string::npos, true);
  // The name fits the backups' mask but there is no card beside it: the search answers false, as
  // it does for a file that does not exist.
  Ecrire(Sous("Sauvegardes") / "autre.sauv", "x");
  EXPECT_FALSE(Recherche()->GetInfosBase((Sous("Sauvegardes") / "autre.sauv").string(), "", LCarte));
  EXPECT_FALSE(Recherche()->GetInfosBase((Sous("Sauvegardes") / "absente.sauv").string(), "", LCarte));
  // The oldest message names the first path of the search, so the list starts with the first
  // backup made.
  EXPECT_EQ(Messages(CategorieJournalSauvegardes).front(), "Sauvegarde de la base « Démonstration » : " + LNoms[0] + ".");
}

TEST_F(SauvegardesServeurDemoInterne, LesArchivesPortentLaBaseEtLesAnnexesDemandeesAuPlusLeNombreGarde)
{
  // Both folders have a file, but the settings ask for the photos alone: the attached document
  // must therefore be missing from the entries of the archive.
  Ecrire(Sous("Photos") / "eleve1.jpg", "photo");
  Ecrire(Sous("DocumentsJoints") / "doc.pdf", "doc");
  TypeParametresArchivage A = ParametresArchivage();
  A.AvecPhoto = true;
  A.NombreArchivesMax = 2;
  Archivage()->ModifierParametresArchivage(A);
  Fichiers()->ArchiverManuellement();
  std::vector<std::string> LArchives = Noms(Sous("Archives"));
  ASSERT_EQ(LArchives.size(), 1u);
  const std::string LArchive = (Sous("Archives") / LArchives[0]).string();
  EXPECT_EQ(EntreesZip(LArchive), (std::vector<std::string>{"Base.bvn", "CarteIdentite.xml", "Photos/eleve1.jpg"}));
  EXPECT_EQ(LireBaseDemo(EntreeZip(LArchive, "Base.bvn"), "Base.bvn").NomEtablissement, "Lycée d'essai");
  std::string LCarte;
  ASSERT_TRUE(Recherche()->GetInfosBase(LArchive, "", LCarte));
  // The search gives the card exactly as it is stored inside the archive, without building
  // another.
  EXPECT_EQ(LCarte, EntreeZip(LArchive, "CarteIdentite.xml"));

  // Beyond the number kept the oldest ordinary archives go; the special ones stay.
  Archivage()->LancerArchivageSpecial();
  // Three ordinary archives have now been made with a limit of 2, so the first one goes. With the
  // special one, which is not counted in the limit, three files remain.
  Archivage()->ArchiverManuellement();
  Fichiers()->ArchiverManuellement();
  LArchives = Noms(Sous("Archives"));
  ASSERT_EQ(LArchives.size(), 3u);
  EXPECT_EQ(
    std::count_if(LArchives.begin(), LArchives.end(), [](const std::string& N) { return N.find("_speciale_") != std::string::npos; }), 1);
  // The missing archive has to be the first one made; the count alone would not show which was
  // removed.
  EXPECT_EQ(std::find(LArchives.begin(), LArchives.end(), fs::path(LArchive).filename().string()), LArchives.end());

  // The relevant annex kinds are the folders this server has.
  EXPECT_EQ(Fichiers()->FichiersAnnexesArchivesPertinentsBaseEnMemoire({FAA_Photos, FAA_QCM, FAA_CourriersArchives}),
            (TypeFichiersAnnexesArchives{FAA_Photos, FAA_CourriersArchives}));
}

TEST_F(SauvegardesServeurDemoInterne, SansBaseOuSansDossierRienNEstEcrit)
{
  // Without its file the base cannot be backed up, and the questions about the base in service
  // answer with an empty text rather than an exception.
  fs::remove(FichierBase());
  EXPECT_EQ(MessageDe([&] { Archivage()->SauvegarderManuellement(); }),
            "EExceptionSerialisable: Le fichier de la base « " + FichierBase().string() + " » est introuvable.");
  EXPECT_EQ(Fichiers()->NomCompletBaseEnMemoire(), "");
  EXPECT_EQ(Fichiers()->CarteIdentiteBaseEnMemoire(), "");
  Ecrire(FichierBase(), TexteBaseEssai());
  // The settings accept a folder that does not exist, so the refusal comes when an archive is
  // asked for, with the reason of the folder check inside the message.
  TypeParametresArchivage A = ParametresArchivage();
  A.RepertoireArchivage = Sous("Absent").string();
  Archivage()->ModifierParametresArchivage(A);
  EXPECT_EQ(MessageDe([&] { Archivage()->LancerArchivageSpecial(); }),
            "EExceptionSerialisable: Les archives ne peuvent pas être faites : Le dossier « " + Sous("Absent").string() +
              " » n'existe pas sur le serveur.");
  // A refusal between the writing and the renaming leaves nothing behind.
  Ecrire(
    CheminPannesServeurDemo(Dossier.Chemin),
    R"({"pannes": [{"service": "IServiceASArchivageEtSauvegarde", "methode": "SauvegarderManuellement:ecriture", "panne": "refus"}]})");
  EXPECT_EQ(MessageDe([&] { Archivage()->SauvegarderManuellement(); }),
            "EExceptionSerialisable: Opération refusée par le serveur de démonstration");
  // The listing would show a temporary or a card as well as a backup, so an empty folder means
  // that all of them are gone.
  EXPECT_TRUE(Noms(Sous("Sauvegardes")).empty());
  // The counter moves with a finished backup, not with an attempt.
  EXPECT_EQ(ParametresSauvegarde().CompteurDerniereSauvegarde, 0);
  EXPECT_TRUE(Noms(Sous("Archives")).empty());
}

// What the journal cannot tell of is not kept: no backup, no archive, the base as it was.
TEST_F(SauvegardesServeurDemoInterne, UnTravailQueLeJournalNePeutDireNEstPasGarde)
{
  // A first backup succeeds so that there is something to preserve: the list of files and the
  // bytes of the base are taken after it and compared at the end.
  Archivage()->SauvegarderManuellement();
  const std::string LBase = Lire(FichierBase());
  const std::vector<std::string> LSauvegardes = Noms(Sous("Sauvegardes"));
  // The journal's folder replaced by a file: no event can be written.
  const fs::path LDossierJournal = fs::path(Serveur->Journal().CheminCourant()).parent_path();
  // Renamed and not deleted, so that the real journal can be put back once the refusals have been
  // seen.
  fs::rename(LDossierJournal, LDossierJournal.string() + ".vrai");
  Ecrire(LDossierJournal, "x");
  // The text of the error depends on the system, so the check is just that there was an exception:
  // the text compared with stands for a call that ended normally.
  EXPECT_NE(MessageDe([&] { Archivage()->SauvegarderManuellement(); }), "aucune exception");
  EXPECT_NE(MessageDe([&] { Archivage()->LancerArchivageSpecial(); }), "aucune exception");
  TypeParametresSauvegarde S = ParametresSauvegarde();
  S.FrequenceSauvegarde = 24;
  EXPECT_NE(MessageDe([&] { Archivage()->ModifierParametresSauvegarde(S); }), "aucune exception");
  // The file that took the folder's place has to go first, or the folder could not get its name
  // back.
  fs::remove(LDossierJournal);
  fs::rename(LDossierJournal.string() + ".vrai", LDossierJournal);
  EXPECT_EQ(Noms(Sous("Sauvegardes")), LSauvegardes);
  EXPECT_TRUE(Noms(Sous("Archives")).empty());
  // Byte for byte the same base: neither the second backup nor the frequency of 24 has left
  // anything in the file.
  EXPECT_EQ(Lire(FichierBase()), LBase);
}

TEST_F(SauvegardesServeurDemoInterne, LesFichiersDuServeurSeVerifientEtSeSuppriment)
{
  const std::string D = Dossier.Chemin;
  Ecrire(Sous("Autre") / "f.txt", "12345");
  // Each row gives the checks asked for, the name and the exact set of problems expected. A
  // missing folder gives two problems when writing is checked as well, since the checks are not
  // stopped by the first failure. In the last row the folder is created, so the existence check of
  // the same call succeeds.
  struct
  {
    TypesExisteAVerifier Verifier;
    std::string Nom;
    TypesExisteCptr Problemes;
  } const CCas[] = {
    {{eTAV_ExisteRepertoire, eTAV_DroitReelDEcrire}, D, {}},
    {{eTAV_ExisteRepertoire}, "", {eTEC_NomRepertoireVide}},
    {{eTAV_ExisteRepertoire, eTAV_DroitReelDEcrire}, D + "/absent", {eTEC_RepertoireNotExiste, eTEC_PasDroitEcriture}},
    {{eTAV_NomFichierComplet, eTAV_ExisteRepertoire, eTAV_ExisteFichier}, D + "/Autre/f.txt", {}},
    {{eTAV_NomFichierComplet, eTAV_ExisteFichier}, D + "/Autre/g.txt", {eTEC_FichierNotExiste}},
    {{eTAV_Local}, "//poste/partage", {eTEC_NotLocal}},
    {{eTAV_CreerRepertoire, eTAV_ExisteRepertoire}, D + "/Nouveau/Dossier", {}},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Nom);
    // Starts with a problem that no row expects, so that a call which left the set untouched would
    // fail the comparison, even where no problem is expected.
    TypesExisteCptr LProblemes{eTEC_ErreurLorsDuTraitement};
    Fichiers()->ExisteRepertoireOuFichier(C.Verifier, C.Nom, LProblemes);
    EXPECT_EQ(LProblemes, C.Problemes);
  }
  EXPECT_TRUE(fs::is_directory(Sous("Nouveau") / "Dossier"));
  int64_t LTaille = 0;
  EXPECT_TRUE(Fichiers()->TailleFichier(D + "/Autre/f.txt", LTaille));
  EXPECT_EQ(LTaille, 5);
  TDateTime LDate = 0;
  EXPECT_TRUE(Fichiers()->DateHeureDerniereModifFichier(D + "/Autre/f.txt", LDate));
  EXPECT_NEAR(LDate, MaintenantDateHeure(), 1.0 / 1440);
  EXPECT_FALSE(Fichiers()->TailleFichier(D + "/Autre/g.txt", LTaille));
  EXPECT_EQ(Fichiers()->NomCompletBaseEnMemoire(), FichierBase().string());
  EXPECT_FALSE(Fichiers()->NomExecutable().empty());
  EXPECT_FALSE(Fichiers()->ChangerDeSnapshotEnService("instantane", true, false));

  // Only backups, archives and bases not in service are deleted, each with its card.
  Archivage()->SauvegarderManuellement();
  // The first name is the backup itself: its card has the same name with an ending added, and so
  // sorts after it.
  const std::string LSauvegarde = (Sous("Sauvegardes") / Noms(Sous("Sauvegardes"))[0]).string();
  for (const std::string& LInterdit :
       {D + "/Autre/f.txt", D + "/ServeurDemo.json", std::string("relatif.sauv"), D + "/Sauvegardes/../Autre/f.txt"})
    EXPECT_EQ(MessageDe([&] { Fichiers()->SupprimerFichier(LInterdit); }),
              "EExceptionSerialisable: Le fichier « " + LInterdit +
                " » n'est ni une sauvegarde ni une archive : le serveur ne le supprime pas.");
  // The base in service has a refusal of its own, distinct from the one for files that are neither
  // backups nor archives.
  EXPECT_EQ(MessageDe([&] { Fichiers()->SupprimerFichier(FichierBase().string()); }),
            "EExceptionSerialisable: La base « " + FichierBase().string() + " » est en service : elle ne peut pas être supprimée.");
  EXPECT_TRUE(fs::exists(D + "/Autre/f.txt"));
  Fichiers()->SupprimerFichier(LSauvegarde);
  // The deletion named the backup alone, and the empty folder shows that its card went with it.
  EXPECT_TRUE(Noms(Sous("Sauvegardes")).empty());
  EXPECT_EQ(Messages(CategorieJournalSauvegardes).back(), "Suppression du fichier « " + LSauvegarde + " ».");
}

// Takes the three kinds of source in turn, a backup, an archive and a secured archive, then the
// refusals, and finally a new empty base. Each step starts from the base that the one before it
// put in service.
TEST_F(SauvegardesServeurDemoInterne, UneSauvegardeMiseEnServiceDevientLaBase)
{
  TConfigurationUtilisateurEssai LConfiguration;
  Archivage()->SauvegarderManuellement();
  const std::string LSauvegarde = (Sous("Sauvegardes") / Noms(Sous("Sauvegardes"))[0]).string();
  // The base is changed after the backup so that the old contents and the new ones can be told
  // apart by the name of the school.
  Ecrire(FichierBase(), TexteBaseEssai("Lycée modifié depuis"));
  // Backed up first as asked, then put in service under a name of Bases/.
  Fichiers()->ChangerBaseServeurEnService(LSauvegarde, "Restauree", {eAAFA_Sauvegarde});
  // In this process the server does not restart by itself: the request is a flag, and the services
  // go on answering with the new base.
  EXPECT_TRUE(Serveur->RedemarrageDemande);
  EXPECT_EQ(Fichiers()->NomCompletBaseEnMemoire(), (Sous("Bases") / "Restauree.vnb").string());
  EXPECT_EQ(Lire(Sous("Bases") / "Restauree.vnb"), Lire(LSauvegarde));
  // The base that was in service keeps its own file, with the change made since the backup.
  EXPECT_EQ(ChargerBaseDemo((Sous("Bases") / "Demonstration.vnb").string()).NomEtablissement, "Lycée modifié depuis");
  // Two files from the first backup and two from the one asked for before the change, each with
  // its card.
  EXPECT_EQ(Noms(Sous("Sauvegardes")).size(), 4u);
  EXPECT_EQ(Serveur->Etat().Bases.front().Nom, "Restauree");
  EXPECT_EQ(Messages(CategorieJournalSauvegardes).back(), "« " + LSauvegarde + " » est mise en service comme base « Restauree ».");

  // An archive goes into service by its base, a secured one once deciphered under the server's key.
  Fichiers()->ArchiverManuellement();
  const std::string LArchive = (Sous("Archives") / Noms(Sous("Archives"))[0]).string();
  // With an empty name the base in service keeps its name and its file is replaced, as the
  // unchanged path below shows.
  Fichiers()->ChangerBaseServeurEnService(LArchive, "", {eAAFA_Direct});
  EXPECT_EQ(Fichiers()->NomCompletBaseEnMemoire(), (Sous("Bases") / "Restauree.vnb").string());
  // The secured archive is built here: a zip whose one entry is the base, then enciphered with the
  // key of this data folder, so that the server can open it.
  const std::string LTexteSecurise = TexteBaseEssai("Lycée sécurisé");
  const std::vector<uint8_t> LSecurisee =
    ArchiveSecuriseeDemo(ArchiveZipDemo({{NomBaseDansArchiveDemo, std::vector<uint8_t>(LTexteSecurise.begin(), LTexteSecurise.end())}}),
                         CleArchivesSecuriseesDemo(Dossier.Chemin));
  Ecrire(Sous("Autre") / "s.archs", std::string(LSecurisee.begin(), LSecurisee.end()));
  // The name may come with its extension: the state further down has "Securisee.vnb", with no
  // second extension added.
  Fichiers()->ChangerBaseServeurEnService(Sous("Autre").string() + "/s.archs", "Securisee.vnb", {});
  EXPECT_EQ(ChargerBaseDemo(Fichiers()->NomCompletBaseEnMemoire()).NomEtablissement, "Lycée sécurisé");

  // What is no base of this server does not go into service.
  const std::vector<uint8_t> LSansBase = ArchiveZipDemo({{"autre.txt", {'x'}}});
  Ecrire(Sous("Autre") / "sansbase.arch.zip", std::string(LSansBase.begin(), LSansBase.end()));
  Ecrire(Sous("Autre") / "faux.sauv", "pas une base");
  Ecrire(Sous("Autre") / "b.sauvs", "chiffrée");
  const std::string A = Sous("Autre").string();
  // The first rows are about the source, the last two about the target: a name that climbs out of
  // the folder of the bases, and an existing file that is not a base. Those two use a good backup,
  // so the source cannot be the cause of the refusal.
  struct
  {
    std::string Fichier;
    std::string Nom;
    std::string Refus;
  } const CRefus[] = {
    {A + "/sansbase.arch.zip", "", "EExceptionSerialisable: « " + A + "/sansbase.arch.zip » n'est pas une archive de base de ce serveur."},
    {A + "/faux.sauv", "", "EExceptionGestionFichierADistance: Le fichier « faux.sauv » n'est pas une base de ce serveur"},
    {A + "/b.sauvs", "",
     "EExceptionSerialisable: L'archive chiffrée « " + A + "/b.sauvs » doit d'abord être déchiffrée pour être mise en service."},
    {A + "/absente.sauv", "", "EExceptionSerialisable: Le fichier « " + A + "/absente.sauv » est introuvable sur le serveur."},
    {LSauvegarde, "../hors", "EExceptionSerialisable: « ../hors » n'est pas un nom de base valide."},
    {LSauvegarde, A + "/faux.sauv",
     "EExceptionSerialisable: « " + A + "/faux.sauv » existe et n'est pas une base de ce serveur : il n'est pas remplacé."},
  };
  // The message is cut to the length expected, since the one about faux.sauv goes on after the
  // part written in the table.
  for (const auto& C : CRefus)
    EXPECT_EQ(MessageDe([&] { Fichiers()->ChangerBaseServeurEnService(C.Fichier, C.Nom, {}); }).substr(0, C.Refus.size()), C.Refus);
  // After all the refusals the base in service is still the last one accepted, and the file aimed
  // at below has kept its contents.
  EXPECT_EQ(Serveur->Etat().Bases.front().Fichier, "Securisee.vnb");
  EXPECT_EQ(Lire(Sous("Autre") / "faux.sauv"), "pas une base");

  // A new empty base keeps the school; a grid without days is refused.
  TypeParametresGrilleNouvelleBase LGrille = GrilleParDefautDemo();
  Fichiers()->CreerEtChargerBaseVideServeurEnService("Nouvelle", LGrille);
  const TBaseFichierDemo LNouvelle = ChargerBaseDemo(Fichiers()->NomCompletBaseEnMemoire());
  EXPECT_EQ(Fichiers()->NomCompletBaseEnMemoire(), (Sous("Bases") / "Nouvelle.vnb").string());
  // The school is carried over from the base that was in service, while the teachers are not: the
  // new base counts none.
  EXPECT_EQ(LNouvelle.NomEtablissement, "Lycée sécurisé");
  EXPECT_EQ(LNouvelle.Quantites[DQ_Professeurs], 0);
  EXPECT_EQ(Messages(CategorieJournalSauvegardes).back(), "Une base vide est mise en service comme base « Nouvelle ».");
  LGrille.JoursOuvres = {};
  EXPECT_EQ(
    MessageDe([&] { Fichiers()->CreerEtChargerBaseVideServeurEnService("Vide", LGrille); }),
    "EExceptionSerialisable: La nouvelle base n'a pas de grille horaire : il faut au moins un jour ouvré, une séquence et une place "
    "par séquence.");
  // The refusal comes before any file is created.
  EXPECT_FALSE(fs::exists(Sous("Bases") / "Vide.vnb"));
}

TEST_F(SauvegardesServeurDemoInterne, LaPlanificationSauvegardeEtArchiveAToursDHorloge)
{
  // Two times are driven by hand. LMs is the server's clock in milliseconds and spaces the looks;
  // the date given to Executer decides what is due. The function captures LMs by reference, so
  // adding to the variable moves the clock.
  int64_t LMs = 1000;
  Serveur->Horloge = [&] { return LMs; };
  // Temporaries that a stop left are removed when the schedules start.
  Ecrire(Sous("Sauvegardes") / "Demonstration_20240101_000000.sauv.tmpAbCdEf", "demi");
  Ecrire(Sous("Sauvegardes") / "Demonstration_20240101_000000.sauv", "entière");
  // The period of 0 leaves the intervals of the settings, here 4 backups a day. The cleaning takes
  // place as the object is built: the check below comes before any run.
  TPlanificationServeurDemo LPlanification(*Serveur, 0);
  EXPECT_EQ(Noms(Sous("Sauvegardes")), (std::vector<std::string>{"Demonstration_20240101_000000.sauv"}));
  // The complete backup has shown that the cleaning spares it; it goes now so that the counts
  // below start from an empty folder.
  fs::remove(Sous("Sauvegardes") / "Demonstration_20240101_000000.sauv");

  // The archive first off, so that its time of day does not fall within the hours looked at.
  TypeParametresArchivage A = ParametresArchivage();
  A.ArchivageActif = false;
  Archivage()->ModifierParametresArchivage(A);
  const TDateTime LMaintenant = MaintenantDateHeure();
  // Four backups a day make a step of 6 hours: nothing is due after 5 hours, and one is due after
  // 6 hours and a minute.
  LPlanification.Executer(LMaintenant + 5.0 / 24);
  EXPECT_TRUE(Noms(Sous("Sauvegardes")).empty());
  // The clock has to move between two looks, or the next run would do nothing whatever its date.
  LMs += 200;
  LPlanification.Executer(LMaintenant + 6.0 / 24 + 1.0 / 1440);
  EXPECT_EQ(Noms(Sous("Sauvegardes")).size(), 2u);
  EXPECT_EQ(Messages(CategorieJournalSauvegardes).back().rfind("Sauvegarde automatique de la base « Démonstration » : ", 0), 0u);
  // Looked at again within the step: nothing.
  LPlanification.Executer(LMaintenant + 1);
  // The date was a whole day further, so a backup was due, but LMs had not moved since the last
  // look.
  EXPECT_EQ(Noms(Sous("Sauvegardes")).size(), 2u);
  EXPECT_TRUE(Noms(Sous("Archives")).empty());
  // The daily archive falls due at its time of day, and the next one is the day after.
  LMs += 200;
  A.ArchivageActif = true;
  Archivage()->ModifierParametresArchivage(A);
  // The due date is taken from the server and tried a minute before and a minute after, so the
  // test does not depend on the hour at which it runs.
  const TDateTime LProchain = ParametresArchivage().DateProchainArchivage;
  LPlanification.Executer(LProchain - 1.0 / 1440);
  EXPECT_TRUE(Noms(Sous("Archives")).empty());
  LMs += 200;
  LPlanification.Executer(LProchain + 1.0 / 1440);
  EXPECT_EQ(Noms(Sous("Archives")).size(), 1u);
  EXPECT_GT(ParametresArchivage().DateProchainArchivage, MaintenantDateHeure());

  // A failed run is a warning of the journal, tried again later, not at each look.
  TypeParametresSauvegarde S = ParametresSauvegarde();
  S.RepertoireSauvegarde = Sous("Absent").string();
  Archivage()->ModifierParametresSauvegarde(S);
  A.ArchivageActif = false;
  Archivage()->ModifierParametresArchivage(A);
  // Counted after the two changes of settings, which write to the journal too, so that the
  // difference is due to the runs alone.
  const size_t LAvant = Messages(CategorieJournalSauvegardes).size();
  // Three looks 200 ms apart, all two days ahead, so the backup is due each time; a single message
  // more means that the failure put off the next attempt.
  for (int I = 0; I < 3; ++I) {
    LMs += 200;
    LPlanification.Executer(LMaintenant + 2);
  }
  std::vector<std::string> LMessages = Messages(CategorieJournalSauvegardes);
  ASSERT_EQ(LMessages.size(), LAvant + 1);
  EXPECT_EQ(LMessages.back().rfind("La sauvegarde automatique n'a pas pu être faite : ", 0), 0u) << LMessages.back();
}

namespace
{
// The console over TCP toward the server in its own process, logged in as its super-administrator.
class SauvegardesServeurDemo : public ::testing::Test
{
protected:
  // The server is launched first, since it gives the data folder and the port; the base is written
  // before the console connects, so the first call already finds it.
  void SetUp() override
  {
    PreparerConsoleEssai();
    Serveur = std::make_unique<TServeurDemoLance>();
    Ecrire(FichierBase(), TexteBaseEssai());
    Connecter(true);
  }
  void Connecter(bool APremiere)
  {
    Distante = std::make_unique<TConsoleDistante>(true, *Serveur, Serveur->PortTCP());
    ASSERT_TRUE(Distante->Console);
    // The first connection creates the administrator. After a restart the account is in the data
    // folder, so the console just logs in with it.
    if (APremiere)
      ASSERT_NO_FATAL_FAILURE(CreerPremierAdministrateurEssai(*Distante->Console));
    else
      Distante->Console->SeLoguer("admin", "secret42x");
  }
  fs::path FichierBase() const
  {
    // The server is another process here, so its state is read from the file and not from memory,
    // again at each call.
    return CheminBaseServeurDemo(Serveur->Dossier(), LireEtat(CheminDocumentEtat(Serveur->Dossier())).Bases.front());
  }
  fs::path Sous(const char* ANom) const { return fs::path(Serveur->Dossier()) / ANom; }
  TConsoleEssai& Console() { return *Distante->Console; }
  // Passes through the console and the network, unlike Noms, which looks at the disk: it shows
  // what a user would find.
  std::vector<std::string> Sauvegardes()
  {
    std::vector<std::string> LNoms;
    std::vector<int32_t> LIndex;
    std::vector<double> LDates;
    Console().Service<IServiceRechercheSauvegardeArchivage>()->GetListeBases({Sous("Sauvegardes").string() + "/*.sauv"}, {false}, LNoms,
                                                                             LIndex, LDates);
    return LNoms;
  }
  // The order of the two members counts: they are destroyed in reverse, so the console goes before
  // the server it is connected to.
  std::unique_ptr<TServeurDemoLance> Serveur;
  std::unique_ptr<TConsoleDistante> Distante;
};
}  // namespace

TEST_F(SauvegardesServeurDemo, UneSauvegardeMiseEnServiceDeconnecteLaConsoleQuiRetrouveLaNouvelleBase)
{
  Console().Service<IServiceASArchivageEtSauvegarde>()->SauvegarderManuellement();
  std::vector<std::string> LSauvegardes = Sauvegardes();
  ASSERT_EQ(LSauvegardes.size(), 1u);
  std::string LCarte;
  ASSERT_TRUE(Console().Service<IServiceRechercheSauvegardeArchivage>()->GetInfosBase(LSauvegardes[0], "Démonstration", LCarte));
  EXPECT_NE(LCarte.find("<NOMBASEORIGINAL>Démonstration</NOMBASEORIGINAL>"), std::string::npos) << LCarte;

  // The contents of an archive, as the server made it.
  Console().Service<IServiceInfosFichiersServeur>()->ArchiverManuellement();
  std::vector<std::string> LArchives = Noms(Sous("Archives"));
  ASSERT_EQ(LArchives.size(), 1u);
  EXPECT_EQ(EntreesZip((Sous("Archives") / LArchives[0]).string()), (std::vector<std::string>{"Base.bvn", "CarteIdentite.xml"}));

  // A console of the local socket is disconnected too.
  TConsoleDistante LLocale(false, *Serveur, 0);
  ASSERT_TRUE(LLocale.Console);
  LLocale.Console->SeLoguer("admin", "secret42x");
  // The console that asks and the local one are both logged in at this point, so the closing that
  // follows can be seen on the two kinds of connection.
  Console().Service<IServiceInfosFichiersServeur>()->ChangerBaseServeurEnService(LSauvegardes[0], "Reprise", {eAAFA_Direct});
  // The answer came; then every connection closes, as at a restart.
  EXPECT_TRUE(PomperServeurDemo([&] { return !Distante->Connectee() && !LLocale.Connectee(); }, 10000));
  Distante.reset();
  // The process itself has not ended: the restart takes place inside it.
  ASSERT_TRUE(Serveur->EnVie());

  // The server listens again: the console comes back and finds the new base.
  ASSERT_TRUE(PomperServeurDemo(
    [&] {
      // Each attempt builds a new console, and the wait ends with the first one that connects. The
      // server may not be listening yet, so a failed attempt is not a failure of the test.
      Distante = std::make_unique<TConsoleDistante>(true, *Serveur, Serveur->PortTCP());
      return Distante->Console != nullptr;
    },
    10000));
  // The session went with the old connection, so the new one has to log in again before any
  // service is used.
  Console().SeLoguer("admin", "secret42x");
  EXPECT_EQ(Console().Service<IServiceInfosFichiersServeur>()->NomCompletBaseEnMemoire(), (Sous("Bases") / "Reprise.vnb").string());
  EXPECT_EQ(Lire(Sous("Bases") / "Reprise.vnb"), Lire(LSauvegardes[0]));
  // The card is that of the base now in service: it has the new name, although the backup was made
  // from "Démonstration".
  EXPECT_NE(
    Console().Service<IServiceInfosFichiersServeur>()->CarteIdentiteBaseEnMemoire().find("<NOMBASEORIGINAL>Reprise</NOMBASEORIGINAL>"),
    std::string::npos);
}

TEST_F(SauvegardesServeurDemo, UneSauvegardeRefuseeMontreLeMessageDuServeurEtNeLaisseAucunFichier)
{
  // The refusal is tried at two points: at the entry of the method, then at its writing stage,
  // once work on the disk has begun. The console gets the same message both times.
  Serveur->DefinirPanne("IServiceASArchivageEtSauvegarde", "SauvegarderManuellement", "refus");
  EXPECT_EQ(MessageDe([&] { Console().Service<IServiceASArchivageEtSauvegarde>()->SauvegarderManuellement(); }),
            "EExceptionSerialisable: Opération refusée par le serveur de démonstration");
  Serveur->RetirerPannes();
  Serveur->DefinirPanne("IServiceASArchivageEtSauvegarde", "SauvegarderManuellement:ecriture", "refus");
  EXPECT_EQ(MessageDe([&] { Console().Service<IServiceASArchivageEtSauvegarde>()->SauvegarderManuellement(); }),
            "EExceptionSerialisable: Opération refusée par le serveur de démonstration");
  EXPECT_TRUE(Noms(Sous("Sauvegardes")).empty());
  Serveur->RetirerPannes();
  Console().Service<IServiceASArchivageEtSauvegarde>()->SauvegarderManuellement();
  // Once the faults are removed the same call succeeds on the same connection: one backup and its
  // card.
  EXPECT_EQ(Noms(Sous("Sauvegardes")).size(), 2u);
}

TEST_F(SauvegardesServeurDemo, UneRechercheRetardeeFinitParLeDelaiDeLaConsoleEtLAppelSuivantPasse)
{
  Console().Service<IServiceASArchivageEtSauvegarde>()->SauvegarderManuellement();
  // The console waits 1000 ms at most while the server holds its answer for 2500 ms, so the
  // console has to give up first.
  Console().Patience = IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TTimeoutInterlocuteur>(1000));
  Serveur->DefinirPanne("IServiceRechercheSauvegardeArchivage", "GetListeBases", "delai", 2500);
  const auto LDebut = std::chrono::steady_clock::now();
  EXPECT_EQ(MessageDe([&] { Sauvegardes(); }), "EInterruptionAttenteReponse: La durée d'exécution maximale est dépassée.");
  // Below 2400 ms the delayed answer cannot have arrived yet, so the exception does come from the
  // console's own limit.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - LDebut).count(), 2400);
  Serveur->RetirerPannes();
  // The condition is never true, so this pumps for the full two seconds. About 1500 ms of the
  // delay were left, so the late answer arrives here and must not be taken for that of the next
  // call.
  PomperServeurDemo([] { return false; }, 2000);
  EXPECT_EQ(Sauvegardes().size(), 1u);
  // Giving up on one answer does not close the connection.
  EXPECT_TRUE(Distante->Connectee());
}

TEST_F(SauvegardesServeurDemo, UnDepartPendantUneSauvegardeLaisseLesPrecedentesEntieres)
{
  Console().Service<IServiceASArchivageEtSauvegarde>()->SauvegarderManuellement();
  std::vector<std::string> LAvant = Noms(Sous("Sauvegardes"));
  ASSERT_EQ(LAvant.size(), 2u);
  const std::string LPrecedente = Lire(Sous("Sauvegardes") / LAvant[0]);
  // This fault makes the process end at the writing stage, so the server has no chance to clean
  // up: the cleaning has to come from the next start.
  Serveur->DefinirPanne("IServiceASArchivageEtSauvegarde", "SauvegarderManuellement:ecriture", "depart");
  EXPECT_EQ(MessageDe([&] { Console().Service<IServiceASArchivageEtSauvegarde>()->SauvegarderManuellement(); }),
            "Exception: Le canal de communication a été fermé.");
  EXPECT_TRUE(PomperServeurDemo([&] { return !Serveur->EnVie(); }, 5000));
  // The old connection is dropped before the restart, and the faults are removed as well, or the
  // next writing would stop the server again.
  Distante.reset();
  Serveur->RetirerPannes();
  Serveur->Redemarrer();
  // The temporary of the backup that was being written is gone; the previous ones are whole.
  EXPECT_EQ(Noms(Sous("Sauvegardes")), LAvant);
  EXPECT_EQ(Lire(Sous("Sauvegardes") / LAvant[0]), LPrecedente);
  Connecter(false);
  EXPECT_EQ(Sauvegardes().size(), 1u);

  // A stop in the middle of a putting into service leaves the base in service as it was.
  const std::string LBase = Lire(FichierBase());
  Serveur->DefinirPanne("IServiceInfosFichiersServeur", "ChangerBaseServeurEnService:ecriture", "depart");
  EXPECT_EQ(MessageDe([&] {
              Console().Service<IServiceInfosFichiersServeur>()->ChangerBaseServeurEnService((Sous("Sauvegardes") / LAvant[0]).string(), "",
                                                                                             {eAAFA_Direct});
            }),
            "Exception: Le canal de communication a été fermé.");
  EXPECT_TRUE(PomperServeurDemo([&] { return !Serveur->EnVie(); }, 5000));
  Distante.reset();
  Serveur->RetirerPannes();
  Serveur->Redemarrer();
  EXPECT_EQ(Lire(FichierBase()), LBase);
  // The folder of the bases holds just the file in service: the copy that was being written has
  // not stayed beside it.
  EXPECT_EQ(Noms(FichierBase().parent_path()), std::vector<std::string>{FichierBase().filename().string()});
}

TEST(SauvegardesServeurDemoPlanifie, LaPeriodeDePlanificationRaccourcitLesSauvegardesAutomatiques)
{
  PreparerConsoleEssai();
  // With 400 ms in place of the hours of the settings, the automatic work can be seen within the
  // time of a test.
  TServeurDemoLance LServeur({"--periode-planification", "400"});
  Ecrire(CheminBaseServeurDemo(LServeur.Dossier(), LireEtat(CheminDocumentEtat(LServeur.Dossier())).Bases.front()), TexteBaseEssai());
  const fs::path LSauvegardes = fs::path(LServeur.Dossier()) / "Sauvegardes";
  const fs::path LArchives = fs::path(LServeur.Dossier()) / "Archives";
  // Four files are two backups with their cards, so the schedule has run again after its first
  // time. The wait ends as soon as there is also an archive, and 15 seconds is its upper bound.
  EXPECT_TRUE(PomperServeurDemo([&] { return Noms(LSauvegardes).size() >= 4 && !Noms(LArchives).empty(); }, 15000))
    << Noms(LSauvegardes).size() << " " << Noms(LArchives).size();
}
