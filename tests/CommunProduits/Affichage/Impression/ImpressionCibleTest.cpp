/*
 * Drives the PDF report target from composed pages to the bytes on disk and checks the outcome
 * from outside: file names in a temporary folder, page counts and text read back by command-line
 * tools, messages shown, journal entries and one rendered page. The fixture builds a report with
 * its target and a two-element printable; a test adds sources, may compose a preview first, then
 * calls Lancer. Doubles for the journal and the save dialog are registered as extensions while
 * they are needed and removed again. Several tests also check that the failure and cancel paths
 * leave no composed page, exporter or current converter behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <cairo.h>

#include "../../../Commun/ComparaisonCaptures.h"
#include "../../../Commun/MessagesSimplesEssai.h"
#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Affichage/Impression/ImpressionCible.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Journal/I_AdminJournalEvenement.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "RapportEssai.h"
#include "tests/CommunProduits/Serialisation/ProgressionMuette.h"

namespace fs = std::filesystem;
using namespace essai_rapport;

namespace
{
// Runs a shell command and returns what it prints on standard output, read in pieces of up to 4096
// bytes. Standard error is dropped and the exit status is not reported, so callers judge by the
// text alone; a command that cannot be started gives an empty string.
std::string Sortie(const std::string& ACommande)
{
  std::string LRes;
  if (FILE* f = ::popen((ACommande + " 2>/dev/null").c_str(), "r")) {
    char LTampon[4096];
    size_t n;
    while ((n = std::fread(LTampon, 1, sizeof LTampon, f)) > 0)
      LRes.append(LTampon, n);
    ::pclose(f);
  }
  return LRes;
}

// The shell's "command -v" exits with 0 when it finds the tool, so tests that need an external
// program can skip themselves instead of failing.
bool OutilPresent(const char* AOutil) { return std::system((std::string("command -v ") + AOutil + " >/dev/null 2>&1").c_str()) == 0; }

// Journal double that keeps what goes through AjouterEvenement as "first category|status|message",
// for instance "TRACE|2|Erreur...". The other entry points do nothing or return empty values,
// except MarquerParametre, which wraps its value in "<*" and "*>".
class TJournalEssai : public TObjetInterfacable, public IAdminJournalEvenement
{
  VN_CLASSE(TJournalEssai, TObjetInterfacable, IAdminJournalEvenement)
public:
  void AjouterEvenement(const std::vector<std::string>& ACategories, int32_t AStatut, const std::string& AMessage) override
  {
    // An empty category list leaves the first field empty, giving "|2|message", rather than
    // reading element 0 of an empty vector.
    Evenements.push_back((ACategories.empty() ? std::string() : ACategories[0]) + "|" + std::to_string(AStatut) + "|" + AMessage);
  }
  void AjouterEvenementJournal(const std::vector<std::string>&, int32_t, const IPtr<IEvenementJournal>&) override {}
  void SetOffuscateur(const IPtr<IOffuscateur>&) override {}
  void SetExtracteur(const IPtr<IExtracteurJournalEvenement>&) override {}
  std::string GetCheminFichier() override { return {}; }
  std::string GetJournal(const std::vector<std::string>&, int32_t) override { return {}; }
  std::string GetExtractionJournal(const TypeDescripteurArticle&) override { return {}; }
  TDocumentXml GetNoeudJournal(const std::vector<std::string>&, int32_t) override { return {}; }
  std::string MarquerParametre(const std::string& AValeur) override { return "<*" + AValeur + "*>"; }
  std::vector<std::string> Evenements;
};

// The user's answer to the save dialog.
class TDialoguesEssai : public TObjetInterfacable, public IDialoguesFichiersLocaux
{
  VN_CLASSE(TDialoguesEssai, TObjetInterfacable, IDialoguesFichiersLocaux)
public:
  // Counts the request before looking at the answer, so a cancelled dialog is counted too. On a
  // cancel AChoix is left as it was received.
  bool Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix) override
  {
    ++Demandes;
    if (Choix.empty())
      return false;
    AChoix = {Choix};
    return true;
  }
  // Path the user is taken to have chosen; empty stands for a cancelled dialog.
  std::string Choix;
  int Demandes = 0;
};

// Report, PDF target and printable wired together and writing to a folder of their own. Cible and
// Imprimable are plain pointers created with the report as argument; the fixture does not delete
// them itself.
struct TCiblePdf : testing::Test
{
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  fs::path Dossier = fs::temp_directory_path() / ("cible-pdf-" + std::to_string(::getpid()));
  TObjetPossede<TRapport> Rapport = CreerPossede<TRapport>();
  TCibleRapportPDF* Cible = nullptr;
  TImprimableEssai* Imprimable = nullptr;

  TCiblePdf()
  {
    InitialiserFenetres(bfHeadless);
    // Clears what an earlier run with the same process id may have left, since the tests compare
    // the exact list of files.
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Cible = Creer<TCibleRapportPDF>(Rapport.get());
    Rapport->ListeCibles()->AjouterCible(Cible, impCiblePDF);
    Rapport->SetCibleRapport(Cible, impCiblePDF);
    Rapport->Options()->NomDuJob = "Bulletins";
    Rapport->Options()->Orientation = poPortrait;
    Cible->GetOptionsPDF()->Repertoire = Dossier.string();
    // With the confirmation off, a launch writes straight to Repertoire; the test of the cancelled
    // choice turns it back on to reach the dialog.
    Cible->GetOptionsPDF()->ConfirmationRepertoire = false;
    Cible->GetOptionsPDF()->RenduImage.SetFormatDocument(impA5);
    Imprimable = Creer<TImprimableEssai>(Rapport.get(), "Bulletins", 2);
    // Rows and letters of a page at 600 dpi.
    Imprimable->HauteurRangee = 200;
    // At 600 dpi, 80 pixels are about 3.4 mm, and the row of 200 pixels about 8.5 mm.
    Imprimable->HauteurPolice = 80;
  }
  ~TCiblePdf() override
  {
    // Members are destroyed after the destructor's body, so without this reset the report would
    // outlive FinaliserFenetres.
    Rapport.reset();
    fs::remove_all(Dossier);
    FinaliserFenetres();
  }
  // Adds one source per name, in the order given, which the page tests rely on. Sources pile up
  // from one call to the next until ViderSourcesImprimable.
  void Sources(std::initializer_list<const char*> ANoms)
  {
    for (const char* LNom : ANoms)
      Rapport->AjouterSourceImprimable(Creer<TSourceEssai>(LNom));
  }
  std::vector<std::string> Fichiers() const
  {
    std::vector<std::string> LRes;
    for (const auto& e : fs::directory_iterator(Dossier))
      LRes.push_back(e.path().filename().string());
    // Directory iteration has no specified order; sorting lets the tests compare with a literal
    // list.
    std::sort(LRes.begin(), LRes.end());
    return LRes;
  }
};
}  // namespace

// Without a printer the target still needs a resolution and a page size: it reports 600 dpi and
// takes the format from its image options. Turning the page must swap width and height exactly.
TEST(CibleRapportImageTest, A4PaysageSansImprimante)
{
  TObjetPossede<TRapport> LRapport = CreerPossede<TRapport>();
  auto* LCible = Creer<TCibleRapportImage>(LRapport.get());
  LRapport->ListeCibles()->AjouterCible(LCible, impCiblePDF);
  if (LCible->AvecImprimante())
    GTEST_SKIP() << "une imprimante est installée";
  LCible->OptionsImage()->RenduImage.SetFormatDocument(impA4);
  LRapport->Options()->Orientation = poLandscape;
  EXPECT_EQ(LCible->GetResolution(), (TSize{600, 600}));
  const TSize LPaysage = LCible->GetTaillePage();
  LRapport->Options()->Orientation = poPortrait;
  const TSize LPortrait = LCible->GetTaillePage();
  EXPECT_GT(LPaysage.cx, LPaysage.cy);
  EXPECT_EQ(LPaysage, (TSize{LPortrait.cy, LPortrait.cx}));
  // 210 mm at 600 dpi, within the screen's rounding.
  EXPECT_NEAR(LPortrait.cx, 4961, 10);
  // The report has neither source nor printable here, and the launch answers false.
  EXPECT_FALSE(LCible->Lancer());
  LCible->DefinirOrientation(poLandscape);
  // The paper size is in tenths of a millimetre: 2970 by 2100 is A4 lying down. DefinirOrientation
  // on the target is thus seen through the report.
  EXPECT_EQ(LRapport->TaillePapier(), (TSize{2970, 2100}));
}

// A document without pages and a null document are both refused with false, and no empty file is
// left even though an exporter was open under the name "Vide".
TEST_F(TCiblePdf, UnDocumentSansPageNEcritRien)
{
  Cible->CreerExportateur(true);
  Cible->Exportateur()->SetFilename((Dossier / "Vide").string());
  TDocument LVide(TGUID{});
  EXPECT_FALSE(Cible->EcrireDocument(&LVide, nullptr, {}));
  EXPECT_FALSE(Cible->EcrireDocument(nullptr, nullptr, {}));
  Cible->LibererExportateur();
  EXPECT_TRUE(Fichiers().empty());
  TObjetPossede<TCibleRapportGenerationPDF> LGeneration = CreerPossede<TCibleRapportGenerationPDF>(Rapport.get());
  try {
    LGeneration->Lancer();
    // Reached if Lancer returns normally; without it a missing exception would go unnoticed.
    ADD_FAILURE() << "lancée";
  } catch (const EExceptionImpression& E) {
    EXPECT_EQ(E.Message, "TCibleRapportGenerationPDF ne gère pas Lancer");
  }
}

// When the base ends in the job name and the document name starts with it, the document name takes
// its place: "/d/Bulletins" and "Bulletins Dupont" give "/d/Bulletins Dupont". Otherwise the
// document name is appended after an underscore, as for "Martin", or put directly after a base
// that ends in a slash.
TEST_F(TCiblePdf, UnFichierParDocument)
{
  struct TCas
  {
    std::string Base, Job, Document, Attendu;
  } LCas[] = {
    {"/d/Bulletins", "Bulletins", "Bulletins Dupont", "/d/Bulletins Dupont"},
    {"/d/Bulletins", "Bulletins", "Martin", "/d/Bulletins_Martin"},
    {"/d/", "Bulletins", "Bulletins Durand", "/d/Bulletins Durand"},
    {"/d/Relevés", "Bulletins", "Bulletins Petit", "/d/Relevés_Bulletins Petit"},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(TCibleRapportPDF::NomFichierDocument(c.Base, c.Job, c.Document), c.Attendu);

  // The same naming rule through a real launch: one source whose document name starts with the job
  // name, one whose name does not.
  Cible->GetOptionsPDF()->SetUnDocumentParRessource(true);
  Imprimable->NomsParSource = {{"Dupont", "Bulletins Dupont"}, {"Martin", "Martin"}};
  Sources({"Dupont", "Martin"});
  EXPECT_TRUE(Rapport->Lancer());
  EXPECT_EQ(Fichiers(), (std::vector<std::string>{"Bulletins Dupont.pdf", "Bulletins_Martin.pdf"}));
  // Whatever converter the launch used has been released by the time it returns.
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
}

// Five sources of one element make five pages. A range of 2..3 keeps 2 pages, 2..0 runs from page
// 2 to the end and keeps 4, and 0..0 keeps all 5.
TEST_F(TCiblePdf, LimitesDePagesEtTextesRelus)
{
  if (!OutilPresent("qpdf") || !OutilPresent("pdftotext"))
    GTEST_SKIP() << "qpdf ou pdftotext absent";
  struct TCas
  {
    int Premiere, Derniere, Pages;
  } LCas[] = {{2, 3, 2}, {2, 0, 4}, {0, 0, 5}};
  for (const TCas& c : LCas) {
    Imprimable->NombreElements = 1;
    Imprimable->NomDocument = "Bulletins";
    Sources({"Dupont", "Martin", "Durand", "Petit", "Moreau"});
    Rapport->LancerApercu();
    // Set once the preview is composed, so the range picks among pages that already exist.
    Rapport->SetRangePage(c.Premiere, c.Derniere);
    EXPECT_TRUE(Rapport->Lancer());
    const std::string LFichier = (Dossier / "Bulletins.pdf").string();
    // qpdf ends the count with a newline, which is part of the expected text.
    EXPECT_EQ(Sortie("qpdf --show-npages '" + LFichier + "'"), std::to_string(c.Pages) + "\n") << c.Premiere << ".." << c.Derniere;
    const std::string LTexte = Sortie("pdftotext '" + LFichier + "' -");
    EXPECT_NE(LTexte.find("Bulletins Martin 1"), std::string::npos) << LTexte;
    // Dupont is on page 1, so the name must appear for the range 0..0 and be absent from the two
    // ranges that start at 2.
    EXPECT_EQ(LTexte.find("Bulletins Dupont 1") != std::string::npos, c.Premiere < 2) << LTexte;
    // Without this the next round would have ten sources and the page counts would no longer hold.
    Rapport->ViderSourcesImprimable();
  }
}

// Opening with the accented password must succeed and with its unaccented spelling must fail,
// which shows that the accents reach the file instead of being dropped or folded.
TEST_F(TCiblePdf, UnMotDePasseAccentueOuvreLeDocument)
{
  if (!OutilPresent("qpdf"))
    GTEST_SKIP() << "qpdf absent";
  TOptionsCiblePDF& LOptions = *Cible->GetOptionsPDF();
  LOptions.PDFProtegeParMdp = true;
  LOptions.PDFMotDePasse = "Éléphant-çà";
  Sources({"Dupont"});
  EXPECT_TRUE(Rapport->Lancer());
  const std::string LFichier = (Dossier / "Bulletins.pdf").string();
  EXPECT_EQ(std::system(("qpdf --password='Éléphant-çà' --check '" + LFichier + "' >/dev/null 2>&1").c_str()), 0);
  EXPECT_NE(std::system(("qpdf --password='Elephant-ca' --check '" + LFichier + "' >/dev/null 2>&1").c_str()), 0);
}

TEST_F(TCiblePdf, UneEcritureImpossibleAvertitEtSeJournalise)
{
  // A folder under a file: no write can succeed, even for root.
  std::ofstream(Dossier / "fichier") << "x";
  // The parent of "sous" is a regular file, so the folder can be neither found nor created.
  Cible->GetOptionsPDF()->Repertoire = (Dossier / "fichier" / "sous").string();
  for (const bool LAvecJournal : {true, false}) {
    IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
    TInscriptionMessagesSimplesEssai LInscription(LMessages);
    IPtr<TJournalEssai> LJournal(Creer<TJournalEssai>());
    if (LAvecJournal)
      TSingletonDictionnaireExtensions::AjouterExtensions({IAdminJournalEvenement::IID},
                                                          IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(LJournal.get())));
    Sources({"Dupont"});
    // The launch still answers true: the failure is reported through the message and the journal,
    // not through the result.
    EXPECT_TRUE(Rapport->Lancer());
    // Removed before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the journal registered for the tests that follow.
    if (LAvecJournal)
      TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
    ASSERT_EQ(LMessages->Textes.size(), 1u);
    EXPECT_NE(LMessages->Textes[0].find("Vérifiez qu'il n'est pas déjà ouvert par un autre programme."), std::string::npos);
    EXPECT_EQ(LMessages->Titres[0], "Création de \"Bulletins.pdf\" impossible !");
    if (LAvecJournal) {
      ASSERT_EQ(LJournal->Evenements.size(), 1u);
      // rfind with position 0 tests only the start of the entry, since the end carries the detail
      // of the error.
      EXPECT_EQ(LJournal->Evenements[0].rfind("TRACE|2|Erreur lors de la génération PDF : ", 0), 0u) << LJournal->Evenements[0];
    } else
      EXPECT_TRUE(LJournal->Evenements.empty());
  }
}

// A cancelled dialog makes Lancer answer false after a single request, and the pages composed for
// the preview are freed with the converter. A second launch with a choice then shows that the
// report is still usable and that the chosen name replaces the job's.
TEST_F(TCiblePdf, UnChoixAnnuleLibereLesPages)
{
  IPtr<TDialoguesEssai> LDialogues(Creer<TDialoguesEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IDialoguesFichiersLocaux::IID},
                                                      IPtr<IInterface>(static_cast<IDialoguesFichiersLocaux*>(LDialogues.get())));
  Cible->GetOptionsPDF()->ConfirmationRepertoire = true;
  Sources({"Dupont"});
  Rapport->LancerApercu();
  EXPECT_FALSE(Rapport->Lancer());
  EXPECT_EQ(LDialogues->Demandes, 1);
  EXPECT_EQ(Rapport->NombrePagesApercu(), 0);
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
  EXPECT_TRUE(Fichiers().empty());

  LDialogues->Choix = (Dossier / "Choisi.pdf").string();
  Sources({"Martin"});
  EXPECT_TRUE(Rapport->Lancer());
  EXPECT_EQ(Fichiers(), std::vector<std::string>{"Choisi.pdf"});
  TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesFichiersLocaux::IID);
}

namespace
{
class TProgressionInterrompue : public TProgressionMuette
{
  VN_CLASSE(TProgressionInterrompue, TProgressionMuette)
public:
  bool GetVisible() override { return false; }
};
}  // namespace

// Unlike a failed write, an interruption is not turned into a message: it passes through Lancer to
// the caller. The pages and the exporter must be released all the same.
TEST_F(TCiblePdf, UneAutreExceptionPasse)
{
  Sources({"Dupont"});
  Imprimable->NombreElements = 1;
  Rapport->LancerApercu();
  IPtr<TProgressionInterrompue> LProgression(Creer<TProgressionInterrompue>());
  LProgression->Interrompue = true;  // stops at the first page written
  // Handed over after the preview is composed, so that the interruption falls in the writing and
  // not in the composition.
  Rapport->SetProgression(IPtr<IProgression>(LProgression.get()));
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  EXPECT_THROW(Rapport->Lancer(), EExceptionImpressionInterruption);
  EXPECT_TRUE(LMessages->Textes.empty());
  EXPECT_EQ(Rapport->NombrePagesApercu(), 0);
  EXPECT_EQ(Cible->Exportateur(), nullptr);
  Rapport->SetProgression(nullptr);
}

// Produces one document's PDF in memory from a composed preview: the bytes start with the PDF
// signature and nothing is written to the folder.
TEST_F(TCiblePdf, FluxPDFDUnDocumentPourLArchive)
{
  Sources({"Dupont"});
  Rapport->LancerApercu();
  const std::unique_ptr<TBytesStream> LFlux = Rapport->GenererStreamPDFDocument(*Cible->Documents().GetValeur(0), true);
  // Guards the next line, which advances four bytes into the buffer.
  ASSERT_GT(LFlux->Bytes().size(), 4u);
  EXPECT_EQ(std::string(LFlux->Bytes().begin(), LFlux->Bytes().begin() + 4), "%PDF");
  Rapport->LibererApercu();
  EXPECT_TRUE(Fichiers().empty());
}

// What a reader shows: the first page of a file of two documents, rendered at 96 dpi, against its
// reference, under a fixed clock (the header's date).
TEST_F(TCiblePdf, PremierePageRendue)
{
  if (!OutilPresent("pdftoppm"))
    GTEST_SKIP() << "pdftoppm absent";
  const char* LTz = std::getenv("TZ");
  // Copied at once, because the pointer given by getenv may no longer be valid after setenv.
  const std::string LAncienTz = LTz ? LTz : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  InstallerHorlogeTraces([]() -> int64_t { return 13442062830456; });  // 2026-12-18 10:20:30.456 UTC
  Rapport->Options()->EnteteGauche = "Collège Jean Moulin";
  Rapport->Options()->Pied = {"Document à conserver"};
  Imprimable->NombreElements = 4;
  Sources({"Élodie Dupont", "Martin"});
  EXPECT_TRUE(Rapport->Lancer());
  // Clock and time zone are put back before the first ASSERT, which could otherwise leave the test
  // with both still changed.
  InstallerHorlogeTraces(nullptr);
  if (LAncienTz.empty())
    ::unsetenv("TZ");
  else
    ::setenv("TZ", LAncienTz.c_str(), 1);
  ::tzset();
  const fs::path LPdf = Dossier / "Bulletins.pdf";
  ASSERT_EQ(Sortie("qpdf --show-npages '" + LPdf.string() + "'"), "2\n");
  // With -singlefile pdftoppm adds no page number to the name, so the result is exactly
  // "page.png".
  ASSERT_EQ(
    std::system(("pdftoppm -r 96 -png -f 1 -l 1 -singlefile '" + LPdf.string() + "' '" + (Dossier / "page").string() + "'").c_str()), 0);
  const fs::path LRendu = Dossier / "page.png";
  const std::string LNom = "Impression/PagePDF-1";
  const fs::path LReference = vn_tests_captures::CheminReference(LNom);
  cairo_surface_t* LCapture = cairo_image_surface_create_from_png(LRendu.c_str());
  ASSERT_EQ(cairo_surface_status(LCapture), CAIRO_STATUS_SUCCESS) << LRendu;
  cairo_surface_t* LAttendue = cairo_image_surface_create_from_png(LReference.c_str());
  // Cairo returns a surface in error, not null, when a file cannot be read. A missing reference is
  // therefore an expected case here, told from a differing one in the message, and the surface can
  // be destroyed either way.
  const bool LPresente = cairo_surface_status(LAttendue) == CAIRO_STATUS_SUCCESS;
  const bool LConforme = LPresente && vn_tests_captures::ComparerImages(LCapture, LAttendue, 24).Acceptable(TToleranceCapture{});
  const bool LMaj = std::getenv("VN_MAJ_REFERENCES") && std::string(std::getenv("VN_MAJ_REFERENCES")) == "1";
  // The reference is rewritten only on a mismatch and with VN_MAJ_REFERENCES set to "1"; the test
  // then passes. A conforming reference is left untouched.
  if (!LConforme && LMaj)
    fs::copy_file(LRendu, LReference, fs::copy_options::overwrite_existing);
  else
    EXPECT_TRUE(LConforme) << LNom << (LPresente ? " diffère de sa référence" : " : référence absente (VN_MAJ_REFERENCES=1 l'écrit)");
  cairo_surface_destroy(LAttendue);
  cairo_surface_destroy(LCapture);
}
