/*
 * Drives a journal on real files in the test's folder and compares them byte for byte with the
 * expected text. Each test makes its journal through the fixture, raises the level to 1 so that it
 * writes, traces lines and reads the file named after the current day or month. The clock is fixed
 * and moves when a test calls Regler, which makes file names and dates exact. A journal keeps its
 * file open, so some tests release it before they delete files or let another writer in.
 */
#include "CommunProduits/Serialisation/JournalCommun.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <thread>

#include "CommunProduits/Fondation/FichierTrace.h"
#include "tests/CommunProduits/Fondation/OutilsTestsTraces.h"

namespace
{
class JournalTest : public TDossierTraces
{
protected:
  void SetUp() override
  {
    TDossierTraces::SetUp();
    // The start of every test: 18 December 2026, 10:20:30.456 UTC, hence the name 2026-12-18.log
    // in most of them.
    Regler(CInstant);
  }
  // By default a daily journal without dates, notices or size limit. It is returned inactive: the
  // test calls SetNiveau when it wants lines.
  IPtr<IAdministrationJournal> Journal(bool AQuotidien = true, uint8_t AModeDate = 0, bool AAvis = false, int32_t ATailleMo = 0,
                                       const std::string& ASuffixe = "")
  {
    return IPtr<IAdministrationJournal>(
      Creer<TJournalHttpPeriodiqueSimple>("Essai", FDossier + "Journal/*.log", 1, AQuotidien, AModeDate, AAvis, ATailleMo, true, ASuffixe));
  }
  std::string Fichier(const std::string& ANom) { return FDossier + "Journal/" + ANom; }
  // Tests run in UTC; a case that needs another zone installs its own for the length of its scope.
  TFuseauHoraire FZone{"UTC0"};
};

TEST_F(JournalTest, InactifNEcritRienEtLibereLObjetJson)
{
  IPtr<IAdministrationJournal> LJournal = Journal();
  LJournal->Tracer("x");
  LJournal->FormatterEtTracer("%d", {1});
  auto LObjet = std::make_unique<nlohmann::json>(nlohmann::json{{"a", 1}});
  // The journal takes ownership of the object even when it writes nothing.
  LJournal->TracerJson(std::move(LObjet));
  // Not even the folder is made before there is a line to write.
  EXPECT_FALSE(Existe(FDossier + "Journal"));
  EXPECT_EQ(LJournal->GetNiveau(), 0);
  EXPECT_EQ(LJournal->GetNom(), "Essai");
  EXPECT_EQ(LJournal->GetTypeMime(), "text/plain");
  EXPECT_TRUE(LJournal->GetIndicateur());
}

TEST_F(JournalTest, FormesDesLignesSelonLeModeDeDate)
{
  // Mode 0 writes no date, 1 day/month/year, 2 the ISO form with its offset. POSIX zone strings
  // count westward, so 3:30 means UTC-03:30: 10:20 becomes 06:50. CET in December is one hour
  // ahead: 11:20.
  struct
  {
    uint8_t Mode;
    const char* Zone;
    std::string Prefixe;
  } CCas[] = {
    {0, "UTC0", ""},
    {1, "UTC0", "18/12/2026 10:20:30:456 : "},
    {2, "UTC0", "2026-12-18T10:20:30.456Z : "},
    {2, "CET-1CEST,M3.5.0,M10.5.0/3", "2026-12-18T11:20:30.456+01:00 : "},
    {2, "<-0330>3:30", "2026-12-18T06:50:30.456-03:30 : "},
  };
  for (const auto& c : CCas) {
    TFuseauHoraire LZone(c.Zone);
    (void)SupprimerDossier(FDossier + "Journal", true);
    IPtr<IAdministrationJournal> LJournal = Journal(true, c.Mode);
    LJournal->SetNiveau(1);
    LJournal->Tracer("ligne");
    // Asked for now, as the journal is released before the file is read.
    std::string LNom = LJournal->GetNomFichier();
    LJournal = nullptr;  // closes the file
    EXPECT_EQ(Lire(LNom), c.Prefixe + "ligne\r\n") << int(c.Mode) << " " << c.Zone;
  }
}

TEST_F(JournalTest, AvisDActivationIndentationEtJson)
{
  IPtr<IAdministrationJournal> LJournal = Journal(true, 0, true, 0, " (essai)");
  LJournal->SetNiveau(1);
  // The level does not change, so the expected text has a single activation notice.
  LJournal->SetNiveau(1);
  // Each level indents by two spaces: two levels put four before "quatre", and one Desindenter
  // leaves two before "n=7".
  LJournal->Indenter();
  LJournal->Indenter();
  LJournal->Tracer("quatre");
  LJournal->Desindenter();
  LJournal->FormatterEtTracer("%s=%d", {"n", 7});
  LJournal->Desindenter();
  LJournal->Desindenter();
  LJournal->TracerJson(std::make_unique<nlohmann::json>(nlohmann::json{{"cle", "é"}}));
  // The closing notice is still written, with the suffix given to the journal; the line after it
  // is lost.
  LJournal->SetNiveau(0);
  LJournal->Tracer("perdue");
  EXPECT_EQ(Lire(Fichier("2026-12-18.log")),
            "Trace activée (essai)\r\n"
            "    quatre\r\n"
            "  n=7\r\n"
            "{\"cle\":\"é\"}\r\n"
            "Trace désactivée (essai)\r\n");
}

TEST_F(JournalTest, FichiersParJourOuParMoisEtEnTete)
{
  IPtr<IAdministrationJournal> LJour = Journal(true);
  LJour->SetEntete("# Sessions");
  LJour->SetNiveau(1);
  LJour->Tracer("jour 1");
  // The same journal sees the day change at its next line and moves to a new file, which gets the
  // header again.
  Regler(CInstant + CJour);
  LJour->Tracer("jour 2");
  LJour->SetEntete("# Autre");  // taken by the next cache only
  Regler(CInstant + 2 * CJour);
  LJour->Tracer("jour 3");
  EXPECT_EQ(Lire(Fichier("2026-12-18.log")), "# Sessions\r\njour 1\r\n");
  EXPECT_EQ(Lire(Fichier("2026-12-19.log")), "# Sessions\r\njour 2\r\n");
  EXPECT_EQ(Lire(Fichier("2026-12-20.log")), "# Sessions\r\njour 3\r\n");

  // Deleting the current file drops the cache: the new header is used from then on.
  LJour->SupprimerFichier("2026-12-20");
  EXPECT_FALSE(Existe(Fichier("2026-12-20.log")));
  LJour->Tracer("encore");
  EXPECT_EQ(Lire(Fichier("2026-12-20.log")), "# Autre\r\nencore\r\n");
  LJour = nullptr;

  (void)SupprimerDossier(FDossier + "Journal", true);
  Regler(CInstant);
  IPtr<IAdministrationJournal> LMois = Journal(false);
  LMois->SetNiveau(1);
  LMois->Tracer("a");
  // The same month, so "b" joins "a" in one file; the later jump to January opens the second.
  Regler(CInstant + 10 * CJour);  // 2026-12-28
  LMois->Tracer("b");
  Regler(CInstant + 14 * CJour);  // 2027-01-01
  LMois->Tracer("c");
  EXPECT_EQ(Lire(Fichier("2026-12.log")), "a\r\nb\r\n");
  EXPECT_EQ(Lire(Fichier("2027-01.log")), "c\r\n");
}

TEST_F(JournalTest, PlafondDeTailleSupprimeLesPlusAnciens)
{
  const size_t CQuatreMo = 4 * 1048576;
  (void)CreerDossierSiAbsent(FDossier + "Journal");
  // Three old files of 4 MB make 12, over the limit of 10 used below. Removing the oldest leaves
  // 8, which fits, so the 16th and 17th stay.
  Ecrire(Fichier("2026-12-15.log"), CQuatreMo);
  Ecrire(Fichier("2026-12-16.log"), CQuatreMo);
  Ecrire(Fichier("2026-12-17.log"), CQuatreMo);
  // If this file counted, the total would still be 12 after the first removal and a second log
  // would go.
  Ecrire(Fichier("autre.txt"), CQuatreMo);  // not one of the journal's

  // A limit of 0 means none: activating and writing removes nothing.
  IPtr<IAdministrationJournal> LSansPlafond = Journal(true, 0, false, 0);
  LSansPlafond->SetNiveau(1);
  LSansPlafond->Tracer("x");
  EXPECT_TRUE(Existe(Fichier("2026-12-15.log")));
  LSansPlafond = nullptr;
  ::unlink(Fichier("2026-12-18.log").c_str());

  IPtr<IAdministrationJournal> LJournal = Journal(true, 0, false, 10);
  LJournal->SetNiveau(1);
  LJournal->Tracer("nouveau jour");
  EXPECT_FALSE(Existe(Fichier("2026-12-15.log")));
  EXPECT_TRUE(Existe(Fichier("2026-12-16.log")));
  EXPECT_TRUE(Existe(Fichier("2026-12-17.log")));
  EXPECT_TRUE(Existe(Fichier("autre.txt")));

  std::vector<TypeInfosFichier> LFichiers = LJournal->GetListeFichiers();
  // The 16th, the 17th and the new file, oldest first; the text file is not listed.
  ASSERT_EQ(LFichiers.size(), 3u);
  EXPECT_EQ(LFichiers[0].Nom, "2026-12-16.log");
  EXPECT_EQ(LFichiers[2].Nom, "2026-12-18.log");
  EXPECT_EQ(LFichiers[0].Taille, static_cast<int64_t>(CQuatreMo));
  // "nouveau jour" is 12 bytes, plus carriage return and line feed.
  EXPECT_EQ(LFichiers[2].Taille, 14);
}

TEST_F(JournalTest, ListeEtNomsDeFichiers)
{
  IPtr<IAdministrationJournal> LJournal = Journal();
  EXPECT_TRUE(LJournal->GetListeFichiers().empty());  // no folder yet
  // The name is built by putting the suffix in place of the star; the file need not exist.
  EXPECT_EQ(LJournal->GetNomFichierSuffixe("2020-01-01"), Fichier("2020-01-01.log"));
  EXPECT_EQ(LJournal->GetNomFichier(), Fichier("2026-12-18.log"));
  EXPECT_EQ(MotifJournalSessionsUtilisateurs("/base"), "/base/Journaux/SessionsUtilisateurs/*.log");
}

TEST_F(JournalTest, SuppressionConfineeAuDossierDuJournal)
{
  Ecrire(FDossier + "victime.log", 1);
  (void)CreerDossierSiAbsent(FDossier + "Journal");
  Ecrire(Fichier("2026-12-01.log"), 1);
  IPtr<IAdministrationJournal> LJournal = Journal();
  // Climbing out, an absolute path, backslashes and a detour through a subfolder: each is ignored
  // without an exception, and the file beside the folder must survive.
  for (const char* LSuffixe : {"../victime", "/tmp/victime", "..\\victime", "sous/../../victime"})
    EXPECT_NO_THROW(LJournal->SupprimerFichier(LSuffixe)) << LSuffixe;
  EXPECT_TRUE(Existe(FDossier + "victime.log"));
  LJournal->SupprimerFichier("2026-12-01");
  EXPECT_FALSE(Existe(Fichier("2026-12-01.log")));
  // Deleting a file that does not exist is not an error.
  EXPECT_NO_THROW(LJournal->SupprimerFichier("absent"));
}

TEST_F(JournalTest, DossierImpossibleOuFichierPrisPuisReprise)
{
  // A file stands where the folder should be: lines are lost, the caller goes on.
  Ecrire(FDossier + "Journal", 1);
  IPtr<IAdministrationJournal> LJournal = Journal();
  LJournal->SetNiveau(1);
  EXPECT_NO_THROW(LJournal->Tracer("perdue"));
  // The way is cleared: the next line is written.
  ::unlink((FDossier + "Journal").c_str());
  LJournal->Tracer("écrite");
  EXPECT_EQ(Lire(Fichier("2026-12-18.log")), "écrite\r\n");
  // Gives up the file before the second journal opens it.
  LJournal = nullptr;

  // Another writer holds the file: lost at once, written again once it is free.
  IPtr<IAdministrationJournal> LSecond = Journal();
  LSecond->SetNiveau(1);
  {
    // Holds the file until the end of the block; the line traced meanwhile is dropped, not kept
    // for later.
    TFluxFichierTrace LAutre(Fichier("2026-12-18.log"));
    LSecond->Tracer("perdue");
  }
  LSecond->Tracer("reprise");
  // The file is continued, not started afresh: the line of the first journal is still there.
  EXPECT_EQ(Lire(Fichier("2026-12-18.log")), "écrite\r\nreprise\r\n");
}

TEST_F(JournalTest, DeuxThreadsEcriventDesLignesEntieres)
{
  IPtr<IAdministrationJournal> LJournal = Journal(true, 2);
  LJournal->SetNiveau(1);
  const int CLignes = 500;
  // The two threads write different letters, so a line mixing both would match neither expected
  // form.
  auto LEcrire = [&](char ALettre) {
    for (int i = 0; i < CLignes; ++i)
      LJournal->Tracer(std::string(30, ALettre));
  };
  std::thread A(LEcrire, 'a'), B(LEcrire, 'b');
  A.join();
  B.join();
  LJournal = nullptr;
  std::string LTexte = Lire(Fichier("2026-12-18.log"));
  const std::string CDate = "2026-12-18T10:20:30.456Z : ";
  int LBonnes = 0;
  for (const std::string& LLigne : Lignes(LTexte))
    LBonnes += LLigne == CDate + std::string(30, 'a') || LLigne == CDate + std::string(30, 'b');
  // Each thread's 500 lines must be found whole, 1000 in all.
  EXPECT_EQ(LBonnes, 2 * CLignes);
  // A line is 27 bytes of date and separator, 30 letters and 2 of line end: 59, so 59000 for the
  // file. Any stray byte changes the total.
  EXPECT_EQ(LTexte.size(), static_cast<size_t>(2 * CLignes * (27 + 30 + 2)));
}
}  // namespace
