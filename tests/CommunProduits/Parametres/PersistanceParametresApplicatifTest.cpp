/*
 * Checks the settings document kept in an XML file: opening, sections, writing, corruption,
 * unreadable files, changes by others, reset, derived names and the named lock. Most tests open a
 * document on a path in the temporary folder, change it in memory, write it, then open the path
 * again or read its bytes. Two documents open on one path stand for two programs, and a spy
 * records the notices of outside changes. A file that is not valid settings XML is set aside,
 * while one that cannot be read is an error and stays in place.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "OutilsTestsParametres.h"
#include "tests/Commun/AttendreQue.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{

class PersistanceTest : public TestParametres
{
protected:
  std::string Fichier(const std::string& ANom = "Reglages.xcfg") const { return FDossier + "/" + ANom; }
  static std::string Lire(const std::string& AChemin)
  {
    std::vector<uint8_t> LOctets = LireFichier(AChemin);
    return std::string(LOctets.begin(), LOctets.end());
  }
  static bool Existe(const std::string& AChemin) { return std::filesystem::exists(AChemin); }
  // AVersion is what a write puts in the root's VERSION attribute; GetVersion tells what the
  // loaded file held.
  static IPtr<IPersistanceParametresApplicatifPartages> Ouvrir(const std::string& AChemin, const std::string& AVersion = "2024.1")
  {
    return TPersistanceParametresApplicatif::CreateAvecVersion(AChemin, AVersion);
  }
};

// Records the flag of each notice in order: true when a write was refused because of the change,
// false when a check or the watcher found it. The tests keep their own pointer to it to read
// Appels.
class TTraitementEspion : public TObjetInterfacable, public ITraitementModifExternePersistanceApplicatif
{
  VN_CLASSE(TTraitementEspion, TObjetInterfacable, ITraitementModifExternePersistanceApplicatif)
public:
  void SurModificationExterne(const IPtr<IPersistanceParametresApplicatif>& APersistance, bool AEcritureEnCours) override
  {
    Appels.push_back(AEcritureEnCours);
    EXPECT_TRUE(APersistance);
  }
  std::vector<bool> Appels;
};

}  // namespace

TEST_F(PersistanceTest, FichierAbsentEcritureEtRelecture)
{
  IPtr<IPersistanceParametresApplicatifPartages> LDoc = Ouvrir(Fichier("sous/dossier/Reglages.xcfg"));
  EXPECT_FALSE(LDoc->GetCorrompu());
  EXPECT_EQ(NomNoeud(LDoc->GetNodeRoot()), "ROOT");
  // Opening must not create the folders; the first write does.
  EXPECT_FALSE(Existe(Fichier("sous")));
  // No file was loaded, so there is no version yet, although 2024.1 was passed for writing.
  EXPECT_TRUE(LDoc->GetVersion().Numeros.empty());

  xmlNode* LSection = LDoc->AjouterNoeud("MESSAGERIE", 3, false);
  TXMLUtils::AjouterNoeudTexte(LSection, "SIGNATURE", "  avec espaces  ");
  ASSERT_TRUE(LDoc->EcrireFichier());
  // The exact bytes are fixed: byte order mark, CRLF line ends, tabs for indentation and no final
  // line end. The text of SIGNATURE keeps its outer spaces and is not reindented.
  EXPECT_EQ(Lire(Fichier("sous/dossier/Reglages.xcfg")),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"2024.1\">\r\n"
            "\t<MESSAGERIE VERSION=\"3\">\r\n\t\t<SIGNATURE>  avec espaces  </SIGNATURE>\r\n\t</MESSAGERIE>\r\n</ROOT>");

  IPtr<IPersistanceParametresApplicatifPartages> LRelu = Ouvrir(Fichier("sous/dossier/Reglages.xcfg"));
  EXPECT_EQ(LRelu->GetVersion(), (TypeVersion{2024, 1}));
  xmlNode* LNoeud = nullptr;
  // Both start with values other than the expected ones, so the checks fail if the call does not
  // set them.
  bool LModele = true;
  int32_t LVersion = 0;
  ASSERT_TRUE(LRelu->AtteindreNoeud("MESSAGERIE", LNoeud, LModele, LVersion));
  EXPECT_FALSE(LModele);
  EXPECT_EQ(LVersion, 3);
  EXPECT_EQ(TXMLUtils::ValeurTexte(LNoeud, "SIGNATURE", ""), "  avec espaces  ");
  EXPECT_FALSE(LRelu->AtteindreNoeud("ABSENTE", LNoeud, LModele, LVersion));
  // A miss also resets the node, so the pointer from the earlier hit does not linger.
  EXPECT_EQ(LNoeud, nullptr);
}

TEST_F(PersistanceTest, Sections)
{
  EcrireFichier(Fichier(), "<root VERSION=\"1.x\"><A>1</A><B VERSION=\"abc\"/><C/></root>");
  IPtr<IPersistanceParametresApplicatifPartages> LDoc = Ouvrir(Fichier());
  EXPECT_FALSE(LDoc->GetCorrompu());  // a lower-case root loads
  // A version that is not numeric does not prevent loading; the error comes only when it is asked
  // for.
  EXPECT_THROW(LDoc->GetVersion(), EConvertError);
  xmlNode* LNoeud;
  bool LModele;
  int32_t LVersion;
  // A has no VERSION and B has one that is not a number; both count as version 1.
  ASSERT_TRUE(LDoc->AtteindreNoeud("A", LNoeud, LModele, LVersion));
  EXPECT_EQ(LVersion, 1);
  ASSERT_TRUE(LDoc->AtteindreNoeud("B", LNoeud, LModele, LVersion));
  EXPECT_EQ(LVersion, 1);
  // With false the existing section is returned with its content, and version 0 adds no attribute.
  xmlNode* LA = LDoc->AjouterNoeud("A", 0, false);
  EXPECT_FALSE(AttributExiste(LA, "VERSION"));
  EXPECT_EQ(ContenuTexte(LA), "1");
  // With true the section starts empty again. It moves behind C at the end, and no second A is
  // left.
  xmlNode* LNouveau = LDoc->AjouterNoeud("A", 2, true);
  EXPECT_EQ(ContenuTexte(LNouveau), "");
  EXPECT_EQ(NomNoeud(LDoc->GetNodeRoot()->last), "A");  // appended at the end
  EXPECT_EQ(ValeurAttribut(LNouveau, "VERSION"), "2");
  EXPECT_EQ(ElementsFils(LDoc->GetNodeRoot(), "A").size(), 1u);
}

TEST_F(PersistanceTest, FichierCorrompuMisDeCote)
{
  struct TCas
  {
    const char* Contenu;
    const char* Erreur;
  };
  // Not XML at all, a document type with an entity, and well-formed XML under the wrong root. The
  // last has its own message.
  const TCas LCas[] = {
    {"pas du XML", "Erreur lecture fichier XML"},
    {"<!DOCTYPE ROOT [<!ENTITY a \"b\">]><ROOT>&a;</ROOT>", "Erreur lecture fichier XML"},
    {"<AUTRE/>", "root invalide"},
  };
  for (const TCas& L : LCas) {
    EcrireFichier(Fichier(), L.Contenu);
    IPtr<IPersistanceParametresApplicatifPartages> LDoc = Ouvrir(Fichier());
    EXPECT_TRUE(LDoc->GetCorrompu());
    EXPECT_FALSE(Existe(Fichier()));
    EXPECT_EQ(Lire(Fichier("Reglages.corrompu.xcfg")), L.Contenu);  // a second corruption replaces the first
    // The reason is kept in a text file beside the copy, after a byte order mark.
    EXPECT_EQ(Lire(Fichier("Reglages.corrompu.xcfg.txt")), std::string("\xEF\xBB\xBF") + L.Erreur);
    EXPECT_EQ(NomNoeud(LDoc->GetNodeRoot()), "ROOT");
    // After setting the file aside, the document is usable at once, with an empty root.
    EXPECT_EQ(LDoc->GetNodeRoot()->children, nullptr);
  }
  // The file itself is gone by now, so this opening reads nothing bad: the state comes from the
  // copy left on disk.
  IPtr<IPersistanceParametresApplicatifPartages> LDoc = Ouvrir(Fichier());
  EXPECT_TRUE(LDoc->GetCorrompu());  // the copy is still there
  // Deletes the copy, and with it the state that later openings would see; the text file with the
  // reason stays.
  LDoc->EffacerCorruption();
  EXPECT_FALSE(LDoc->GetCorrompu());
  EXPECT_FALSE(Existe(Fichier("Reglages.corrompu.xcfg")));
  EXPECT_TRUE(Existe(Fichier("Reglages.corrompu.xcfg.txt")));
  EXPECT_FALSE(Ouvrir(Fichier())->GetCorrompu());
}

TEST_F(PersistanceTest, FichierIllisibleJamaisMisDeCote)
{
  // A path that cannot be read (here a folder in place of the file) is tried again, then fails
  // with a clear error; nothing is renamed.
  std::filesystem::create_directories(Fichier());
  try {
    Ouvrir(Fichier());
    FAIL();
  } catch (const EPersistanceParametresApplicatif& E) {
    // rfind with position 0 tests for a prefix, since the system's own reason follows and may
    // vary.
    EXPECT_EQ(E.Message.rfind("Le fichier de paramètres « " + Fichier() + " » ne peut pas être lu : ", 0), 0u) << E.Message;
  }
  EXPECT_TRUE(std::filesystem::is_directory(Fichier()));
  EXPECT_FALSE(Existe(Fichier("Reglages.corrompu.xcfg")));

  // Readable again within the retries: loaded normally. The clock stands still, so the reader
  // that failed once waits in its pause until the file is back.
  IPtr<IPersistanceParametresApplicatifPartages> LDoc;
  {
    THorlogeEssai LHorloge;
    std::thread LLiberation([&] {
      // The first reading of the clock shows that the reader has failed once and reached its
      // pause.
      EXPECT_TRUE(AttendreQue([&] { return LHorloge.Lectures() > 0; }));
      // Between this removal and the write the path does not exist, and an opening then would
      // yield an empty document. The stopped clock keeps the reader from trying in that gap.
      std::filesystem::remove(Fichier());
      std::string LTexte = "<ROOT><A>1</A></ROOT>";
      EcrireFichierAtomique(Fichier(), LTexte.data(), LTexte.size());
      // Ends the pause, only once the complete file is in place.
      LHorloge.Avancer(PauseEssaiOuvertureParametresMs);
    });
    LDoc = Ouvrir(Fichier());
    // The thread uses LHorloge by reference, so it must finish before the block destroys the
    // clock.
    LLiberation.join();
  }
  EXPECT_FALSE(LDoc->GetCorrompu());
  EXPECT_EQ(TXMLUtils::ValeurTexte(LDoc->GetNodeRoot(), "A", ""), "1");

  // A reload that cannot read keeps the document in memory.
  std::filesystem::remove(Fichier());
  std::filesystem::create_directories(Fichier());
  // Unlike a corrupt file, which gives an empty document, this failure throws and must not touch
  // the loaded settings.
  EXPECT_THROW(LDoc->LireFichier(), EPersistanceParametresApplicatif);
  EXPECT_EQ(TXMLUtils::ValeurTexte(LDoc->GetNodeRoot(), "A", ""), "1");
}

// A file that reads is written back and opens again with its settings, whatever its namespace
// declarations hold.
TEST_F(PersistanceTest, EspacesDeNomsEcritsPuisRelus)
{
  // The first address contains the end mark of an XML comment, the second an escaped "<". Written
  // back carelessly, the latter would make the file unreadable.
  const char* LCas[] = {
    "<ROOT xmlns:p=\"u-->x\"><A>1</A><p:B/></ROOT>",
    "<ROOT xmlns:p=\"a&lt;b\"><A>1</A><p:B/></ROOT>",
  };
  for (const char* LContenu : LCas) {
    EcrireFichier(Fichier(), LContenu);
    IPtr<IPersistanceParametresApplicatifPartages> LDoc = Ouvrir(Fichier());
    ASSERT_FALSE(LDoc->GetCorrompu()) << LContenu;
    EXPECT_TRUE(LDoc->EcrireFichier()) << LContenu;
    // The first write must leave the document and its kept file date fit for another one.
    EXPECT_TRUE(LDoc->EcrireFichier()) << LContenu;
    IPtr<IPersistanceParametresApplicatifPartages> LRelu = Ouvrir(Fichier());
    EXPECT_FALSE(LRelu->GetCorrompu()) << LContenu;
    EXPECT_EQ(TXMLUtils::ValeurTexte(LRelu->GetNodeRoot(), "A", ""), "1") << LContenu;
    EXPECT_FALSE(Existe(Fichier("Reglages.corrompu.xcfg"))) << LContenu;
  }
}

TEST_F(PersistanceTest, CrashPendantEcritureLaisseLAncienFichier)
{
  IPtr<IPersistanceParametresApplicatifPartages> LDoc = Ouvrir(Fichier());
  LDoc->AjouterNoeud("ANCIEN", 1, false);
  ASSERT_TRUE(LDoc->EcrireFichier());
  std::string LAncien = Lire(Fichier());

  // 2000 values of 50 characters make at least 100,000 bytes, far beyond the 4096 allowed below,
  // so the write cannot end before the limit.
  for (int I = 0; I < 2000; ++I)
    TXMLUtils::AjouterNoeudTexte(LDoc->AjouterNoeud("NOUVEAU", 1, false), "V", std::string(50, 'x'));
  // The child inherits a copy of the document, so its death leaves the parent's own untouched.
  pid_t LFils = ::fork();
  ASSERT_GE(LFils, 0);
  if (LFils == 0) {
    // The process dies in the middle of writing: the file size limit kills it (SIGXFSZ).
    rlimit LSansCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &LSansCore);
    rlimit LLimite{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &LLimite);
    // Should not return. If it did, the child would leave with _exit, without running the parent's
    // exit handlers, and the check for a signal below would fail.
    LDoc->EcrireFichier();
    ::_exit(0);
  }
  int LEtat = 0;
  ::waitpid(LFils, &LEtat, 0);
  ASSERT_TRUE(WIFSIGNALED(LEtat));
  EXPECT_EQ(WTERMSIG(LEtat), SIGXFSZ);
  // Holds only if the new content goes to another file that replaces this one when complete;
  // writing in place would have cut it at 4096 bytes.
  EXPECT_EQ(Lire(Fichier()), LAncien);
  EXPECT_FALSE(Ouvrir(Fichier())->GetCorrompu());
}

TEST_F(PersistanceTest, ModificationExterne)
{
  IPtr<IPersistanceParametresApplicatifPartages> LA = Ouvrir(Fichier());
  // Gives LA a file date of its own to compare with later.
  ASSERT_TRUE(LA->EcrireFichier());
  IPtr<TTraitementEspion> LEspion(Creer<TTraitementEspion>());
  LA->SetTraitementModifExterne(IPtr<ITraitementModifExternePersistanceApplicatif>(LEspion.get()));
  // Nobody else has written, so LA's own write must not be reported.
  LA->VerifierModifExterne();
  EXPECT_TRUE(LEspion->Appels.empty());

  // Another program's write, dated apart from ours whatever the file system's resolution.
  auto LDaterAPart = [&](int ASecondes) {
    // Moves the date forward from its current value, as two writes close together could otherwise
    // carry the same one.
    std::filesystem::last_write_time(Fichier(), std::filesystem::last_write_time(Fichier()) + std::chrono::seconds(ASecondes));
  };
  IPtr<IPersistanceParametresApplicatifPartages> LB = Ouvrir(Fichier());
  LB->AjouterNoeud("B", 1, false);
  ASSERT_TRUE(LB->EcrireFichier());
  LDaterAPart(1);

  LA->AjouterNoeud("A", 1, false);
  // The write is refused and the spy told with true; the file still holds LB's section.
  EXPECT_FALSE(LA->EcrireFichier());
  EXPECT_EQ(LEspion->Appels, std::vector<bool>{true});
  EXPECT_NE(Lire(Fichier()).find("<B"), std::string::npos);
  EXPECT_TRUE(LA->EcrireFichier());  // the kept date was brought up to date
  // The second attempt replaces the whole file. LA did not reload, so LB's section is lost:
  // merging is up to whoever receives the notice.
  EXPECT_EQ(Lire(Fichier()).find("<B"), std::string::npos);

  // LB has no handler, and its write goes through although LA has written since.
  ASSERT_TRUE(LB->EcrireFichier());
  LDaterAPart(2);
  LA->VerifierModifExterne();
  EXPECT_EQ(LEspion->Appels, (std::vector<bool>{true, false}));
  // The check above took note of the new date, so the same change is not reported twice.
  LA->VerifierModifExterne();
  EXPECT_EQ(LEspion->Appels.size(), 2u);

  EXPECT_FALSE(LA->GetAvecServiceVarneSurveillance());
  LA->SetAvecServiceVarneSurveillance(true);
  // Switching on twice is not counted: a single switch off is enough.
  LA->SetAvecServiceVarneSurveillance(true);
  EXPECT_TRUE(LA->GetAvecServiceVarneSurveillance());
  LA->SetAvecServiceVarneSurveillance(false);
  EXPECT_FALSE(LA->GetAvecServiceVarneSurveillance());
  LA->SetAvecServiceVarneSurveillance(true);  // left on: the destructor removes it
}

TEST_F(PersistanceTest, ReinitialisationAvecSauvegardeDatee)
{
  IPtr<IPersistanceParametresApplicatifPartages> LDoc = Ouvrir(Fichier());
  LDoc->AjouterNoeud("S", 1, false);
  ASSERT_TRUE(LDoc->EcrireFichier());
  std::string LAvant = Lire(Fichier());
  // The first reset has a file to keep. The second, in the same minute, leads to the same backup
  // name and must not spoil the first copy.
  LDoc->ReInitialiserDocument(true);
  LDoc->ReInitialiserDocument(true);
  std::vector<std::string> LSauvegardes;
  for (const auto& LEntree : std::filesystem::directory_iterator(FDossier))
    if (LEntree.path().filename().string().rfind("Reglages_", 0) == 0)
      LSauvegardes.push_back(LEntree.path().string());
  ASSERT_GE(LSauvegardes.size(), 1u);
  ASSERT_LE(LSauvegardes.size(), 2u);  // two only when the minute changed in between
  EXPECT_EQ(Lire(LSauvegardes.front()), LAvant);
  EXPECT_EQ(LDoc->GetNodeRoot()->children, nullptr);
  // Dates are in days, with the time as a fraction: 45356 is 5 March 2024 and 14.5 / 24 is 14:30.
  // The stamp goes before the extension.
  EXPECT_EQ(TPersistanceParametresApplicatif::NomFichierSauvegarde("/d/Reglages.xcfg", 45356.0 + 14.5 / 24),
            "/d/Reglages_2024_03_05_14_30.xcfg");
}

TEST_F(PersistanceTest, NomsDerives)
{
  // Paths that differ only in case, accented letters included, must share one lock.
  EXPECT_EQ(TPersistanceParametresApplicatif::NomMutex("/Chemin/ÉTÉ.xcfg"), TPersistanceParametresApplicatif::NomMutex("/chemin/été.XCFG"));
  EXPECT_EQ(TPersistanceParametresApplicatif::NomMutex("a"), "Global\\0CC175B9C0F1B6A831C399E269772661");
  // The dot belongs to the folder name and is not taken for an extension, so the suffix goes at
  // the end.
  EXPECT_EQ(TPersistanceParametresApplicatif::NomFichierCorrompu("/d.x/fichier"), "/d.x/fichier.corrompu");
  // An empty path means beside the program, and a folder means inside it; both take the program's
  // name from the fixture's command line.
  EXPECT_EQ(TPersistanceParametresApplicatif::CheminFichier(""), "/opt/varneth/bin/adminserveur.xcfg");
  EXPECT_EQ(TPersistanceParametresApplicatif::CheminFichier("/d/"), "/d/adminserveur.xcfg");

  // The program name loses its .exe and the option's value is added after an underscore: Console
  // and test give Console_test.xcfg. TearDown restores the default command line.
  TLigneDeCommande::DefinirParametres({"/opt/varneth/bin/Console.exe", "-ForcerSuffixeXFCGApp", "test"});
  IPtr<IInformationApplication> LInfo(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
  IPtr<IDossierSpecial> LDossiers(Creer<TDossierSpecial>(LInfo, nullptr, nullptr));
  IPtr<IPersistanceParametresApplicatifPartages> LExe = TPersistanceParametresApplicatif::CreateExe(LInfo, LDossiers);
  auto* LObjet = static_cast<TPersistanceParametresApplicatif*>(LExe.get());
  EXPECT_EQ(LObjet->GetNomFichier(), LDossiers->GetDossierApplication() + "Console_test.xcfg");
  EXPECT_EQ(LExe->GetNiveauDossierSpecial(), NDS_Application);
  IPtr<IPersistanceParametresApplicatifPartages> LConfig =
    TPersistanceParametresApplicatif::CreateConfig(LInfo, LDossiers, NDS_AppliVersionnee);
  // The same command line is still in force, yet the suffix does not apply to this name.
  EXPECT_EQ(static_cast<TPersistanceParametresApplicatif*>(LConfig.get())->GetNomFichier(),
            LDossiers->Dossier(bdsDonneesCommunes, NDS_AppliVersionnee, odsPays, "") + "config.xcfg");
  EXPECT_EQ(LConfig->GetNiveauDossierSpecial(), NDS_AppliVersionnee);
}

TEST_F(PersistanceTest, MutexNommeBorne)
{
  // Two objects with one name exclude each other even inside a single process, as two programs
  // would.
  TMutexNomme LPremier("Global\\ESSAI"), LSecond("Global\\ESSAI");
  LPremier.Acquerir();
  LPremier.Acquerir();  // held again by its holder
  try {
    LSecond.Acquerir(50);
    FAIL();
  } catch (const EExceptionMutexNomme& E) {
    EXPECT_EQ(E.Message, "Le verrou partagé « Global\\ESSAI » n'a pas pu être obtenu en 50 ms : un autre programme le garde.");
  }
  // Acquired twice, so this release leaves one hold and LSecond must still fail, at once with a
  // wait of 0. Only the next release frees the lock.
  LPremier.Liberer();
  EXPECT_THROW(LSecond.Acquerir(0), EExceptionMutexNomme);
  LPremier.Liberer();
  LSecond.Acquerir(0);
  LSecond.Liberer();
  // The lock file outlasts the releases, which is why its permissions can be checked here.
  struct stat LEtat;
  ASSERT_EQ(::stat(TMutexNomme::FichierVerrou("Global\\ESSAI").c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0644u);  // others may lock it, not write it
}

TEST_F(PersistanceTest, SurveillanceSignaleUneEcritureExterne)
{
  IPtr<IPersistanceParametresApplicatifPartages> LA = Ouvrir(Fichier());
  ASSERT_TRUE(LA->EcrireFichier());
  IPtr<TTraitementEspion> LEspion(Creer<TTraitementEspion>());
  LA->SetTraitementModifExterne(IPtr<ITraitementModifExternePersistanceApplicatif>(LEspion.get()));
  LA->SetAvecServiceVarneSurveillance(true);
  // Opened after LA's write, it plays the other program.
  IPtr<IPersistanceParametresApplicatifPartages> LB = Ouvrir(Fichier());
  // The watch is set by the watcher's thread: write until it has seen a change.
  int LEcritures = 0;
  // Waits up to 10 seconds for the first notice, running the second function meanwhile.
  ASSERT_TRUE(AttendreQue([&] { return !LEspion->Appels.empty(); }, 10000,
                          [&] {
                            // Writes on passes 0, 20, 40 and so on, so a write that came before
                            // the watch was set is followed by another.
                            if (LEcritures++ % 20 == 0)
                              LB->EcrireFichier();
                            // Runs the idle work on each pass, as this test has no application
                            // loop to do it.
                            TServicesApplication::Invoquer(dsiIdle);
                          }));
  EXPECT_FALSE(LEspion->Appels.front());  // seen by the watcher, not by a write
  LA->SetAvecServiceVarneSurveillance(false);
}
