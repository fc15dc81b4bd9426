/*
 * Exports two recorded pages to PDF and examines the results with command-line tools: qpdf for
 * encryption and permissions, pdfinfo and pdffonts for the contents, pdftoppm for the look of the
 * pages. The fixture records the pages once per test, and Exporter replays them into whatever
 * TPDFVarne the test has set up, so options must be set before it is called. Executer runs the
 * tools through the shell, which is why file names pass through Cite. The clock is held still
 * during a test so that separate exports can be compared byte by byte.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "../../../Commun/ComparaisonCaptures.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Impression/ImpressionPDF.h"
#include "CommunProduits/Fondation/Codage.h"
#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "Plateforme/Dessin/Bitmap.h"

namespace fs = std::filesystem;

namespace
{
// The passwords the exporter draws, seen from a subclass: the exporter itself keeps none.
class TPDFVarneObserve : public TPDFVarne
{
public:
  // Mutable because the overridden method is const. One entry is added per draw, so the index
  // follows the order of the documents.
  mutable std::vector<std::string> MotsDePasse;

protected:
  std::string NouveauMotDePasseProprietaire() const override
  {
    // The draw itself is left to the base class; this only notes the result, so the checks bear on
    // the passwords really used in the files.
    MotsDePasse.push_back(TPDFVarne::NouveauMotDePasseProprietaire());
    return MotsDePasse.back();
  }
};

// Code is the exit status, or -1 when the command could not be started or did not end normally;
// Texte holds standard output and error output together.
struct TSortie
{
  int Code;
  std::string Texte;
};

// The outside tools read the documents as a user's reader would.
TSortie Executer(const std::string& ACommande)
{
  TSortie LSortie{-1, {}};
  // Error output is merged because some tools print there what the tests look for, and so that a
  // failed expectation can show the tool's own message.
  FILE* LFlux = ::popen((ACommande + " 2>&1").c_str(), "r");
  if (!LFlux)
    return LSortie;
  std::array<char, 4096> LBloc;
  // Reads until fread returns 0, so the command's whole output is taken before pclose waits for
  // its end.
  while (size_t n = std::fread(LBloc.data(), 1, LBloc.size(), LFlux))
    LSortie.Texte.append(LBloc.data(), n);
  const int LStatut = ::pclose(LFlux);
  // The shell itself exits with 127 when the program is not found, so a missing qpdf gives a code
  // other than 0 and SetUp skips the test.
  LSortie.Code = WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : -1;
  return LSortie;
}

std::string Cite(const std::string& ATexte)
{
  // Between single quotes the shell takes everything literally except the quote itself, which has
  // to close the string, be escaped and open it again: l'été becomes 'l'\''été'.
  std::string LCite = "'";
  for (char c : ATexte)
    LCite += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return LCite + "'";
}

std::string LireFichier(const fs::path& AChemin)
{
  // Binary, as the bytes are compared one by one. A file that cannot be opened gives an empty
  // text, which the check on "%PDF-" then catches.
  std::ifstream LFichier(AChemin, std::ios::binary);
  std::stringstream LTexte;
  LTexte << LFichier.rdbuf();
  return LTexte.str();
}

// An A5 page recorded at 150 dpi: texts, a turned text, a picture, icon-font glyphs.
constexpr int CLargeur = 874, CHauteur = 1240, CResolution = 150;

// The title and the colour of the picture depend on the page number, so pages swapped or drawn
// twice would differ from their references.
void EnregistrerPage(TSurfaceEnregistrement& APage, int ANumero)
{
  TCanvasCairo& c = APage.Canvas();
  // Set before any size, since a size in points becomes pixels through it: 16 points at 150 dpi
  // are about 33 px.
  c.Font().SetPixelsPerInch(CResolution);
  // With a clear brush the frame drawn after the texts is a mere outline and does not paint over
  // them.
  c.Brush().SetStyle(bsClear);
  c.Font().SetName("Arial");
  c.Font().SetSize(16);
  c.Font().SetColor(clNavy);
  c.TextOut(80, 80, ANumero == 1 ? "Relevé de notes — élève Durand" : "Page 2 : appréciations");
  c.Font().SetSize(10);
  c.Font().SetColor(clBlack);
  c.TextOut(80, 180, "Français 14,5   Mathématiques 16   Anglais 12");
  c.Pen().SetColor(clGray);
  c.Rectangle(60, 60, CLargeur - 60, CHauteur - 60);
  // Despite its name this holds the upright font, put back after the turned text so that the
  // glyphs below are not turned as well. The orientation is in tenths of a degree: 900 is a
  // quarter turn.
  TFont LTournee;
  LTournee.Assign(c.Font());
  c.Font().SetOrientation(900);
  c.TextOut(100, CHauteur - 200, "Texte tourné");
  c.Font().Assign(LTournee);
  TBitmap LImage(120, 80);
  LImage.Canvas().Brush().SetColor(ANumero == 1 ? clRed : clGreen);
  LImage.Canvas().FillRect(Rect(0, 0, 120, 80));
  LImage.Canvas().Brush().SetColor(clYellow);
  LImage.Canvas().FillRect(Rect(30, 20, 90, 60));
  c.Draw(80, 300, LImage);
  // The characters drawn in this font are private-use code points with no meaning in other fonts,
  // so SetUp has to load it before the pages are recorded.
  c.Font().SetName(NomPoliceGlyvo);
  c.Font().SetSize(24);
  c.Font().SetColor(clMaroon);
  c.TextOut(80, 500, "\uE9A7 \uE9A8 \uF00E \uF060");
}

class ExportPDF : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A skip in SetUp keeps the test body from running, so machines without the tools report
    // skipped tests and not failures.
    if (Executer("qpdf --version").Code != 0 || Executer("pdfinfo -v").Code != 0)
      GTEST_SKIP() << "qpdf ou poppler-utils absents (scripts/installer-dependances.sh les installe)";
    // Process number and test name keep runs going on at the same time apart; what an earlier
    // process with the same number left is removed first.
    FDossier = fs::path(testing::TempDir()) /
      ("pdf_" + std::to_string(getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    // A fixed time: a moving clock could make two exports of the same pages differ, and
    // FluxFichierEtMemoireDonnentLeMemeDocument needs equal bytes.
    InstallerHorlogeTraces([]() -> int64_t { return 13442062830456; });
    (void)ChargerPoliceGlyvo();
    for (int i = 0; i < 2; ++i) {
      FPages.push_back(std::make_unique<TSurfaceEnregistrement>(CLargeur, CHauteur));
      EnregistrerPage(*FPages.back(), i + 1);
    }
  }
  void TearDown() override
  {
    // GoogleTest also calls TearDown after a skip; FDossier is then still empty and there is
    // nothing to remove.
    InstallerHorlogeTraces(nullptr);
    fs::remove_all(FDossier);
  }
  void Exporter(TPDFVarne& APdf)
  {
    // The pages are replayed, not used up, and the exporter can start again after EndDoc, so a
    // test may export several times with either. The result is examined only once EndDoc has
    // returned.
    APdf.BeginDoc();
    for (const auto& LPage : FPages)
      APdf.DessinerPage(*LPage, CLargeur, CHauteur, CResolution);
    APdf.EndDoc();
  }
  fs::path Fichier(const std::string& ANom) const { return FDossier / ANom; }

  fs::path FDossier;
  std::vector<std::unique_ptr<TSurfaceEnregistrement>> FPages;
};
}  // namespace

TEST_F(ExportPDF, MotDePasseProprietaireNeufParDocument)
{
  // One exporter for two documents: the owner password must be new for each BeginDoc to EndDoc
  // run, not for each object.
  TPDFVarneObserve LPdf;
  std::vector<std::string> LFichiers;
  for (const char* LNom : {"a.pdf", "b.pdf"}) {
    LPdf.SetFilename(Fichier(LNom).string());
    Exporter(LPdf);
    // Read back instead of reusing the name given, as the exporter may clean it (see
    // NomDeFichierNettoye).
    LFichiers.push_back(LPdf.Filename());
  }
  ASSERT_EQ(LPdf.MotsDePasse.size(), 2u);
  EXPECT_NE(LPdf.MotsDePasse[0], LPdf.MotsDePasse[1]);
  const std::string LReserve =
    std::string(TCustomCodage::AlphabetGeneration(tcNum)) + std::string(TCustomCodage::AlphabetGeneration(tcMaj));
  // The alphabet has no 0, 1, I, L or O, which are easily taken for one another; 8 digits and 23
  // letters remain.
  EXPECT_EQ(LReserve, "23456789ABCDEFGHJKMNPQRSTUVWXYZ");
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(LPdf.MotsDePasse[i].size(), 10u);
    EXPECT_EQ(LPdf.MotsDePasse[i].find_first_not_of(LReserve), std::string::npos) << LPdf.MotsDePasse[i];
    // The password goes in without Cite because digits and capitals mean nothing special to the
    // shell. qpdf says which kind of password it was given, so this proves that the noted one is
    // the owner's.
    const TSortie s = Executer("qpdf --password=" + LPdf.MotsDePasse[i] + " --show-encryption " + Cite(LFichiers[i]));
    EXPECT_NE(s.Texte.find("Supplied password is owner password"), std::string::npos) << s.Texte;
  }
}

TEST_F(ExportPDF, ChiffrementEtPermissions)
{
  for (bool LImpression : {true, false}) {
    TPDFVarne LPdf;
    LPdf.SetFilename(Fichier("protege.pdf").string());
    LPdf.SetImpressionAutorisee(LImpression);
    Exporter(LPdf);
    // No password is passed: without a user password the document opens for anybody, and the
    // permissions listed are those such a reader gets.
    const TSortie s = Executer("qpdf --show-encryption " + Cite(LPdf.Filename()));
    ASSERT_EQ(s.Code, 0) << s.Texte;
    const std::string LImprimer = LImpression ? "allowed" : "not allowed";
    // Only the two print lines follow the setting; the others must be the same in both passes. The
    // newline added to each text pins its end, so "R = 6" cannot match the start of a longer
    // number.
    for (const std::string& LLigne :
         {std::string("R = 6"), std::string("file encryption method: AESv3"), std::string("stream encryption method: AESv3"),
          "print high resolution: " + LImprimer, "print low resolution: " + LImprimer, std::string("extract for accessibility: allowed"),
          std::string("extract for any purpose: not allowed"), std::string("modify document assembly: not allowed"),
          std::string("modify forms: not allowed"), std::string("modify annotations: not allowed"),
          std::string("modify other: not allowed")})
      EXPECT_NE(s.Texte.find(LLigne + "\n"), std::string::npos) << LLigne << "\n" << s.Texte;
  }

  TPDFVarne LLibre;
  LLibre.SetSansProtection(true);
  LLibre.SetFilename(Fichier("libre.pdf").string());
  Exporter(LLibre);
  const TSortie s = Executer("qpdf --show-encryption " + Cite(LLibre.Filename()));
  EXPECT_NE(s.Texte.find("File is not encrypted"), std::string::npos) << s.Texte;
}

TEST_F(ExportPDF, MotDePasseUtilisateurAccentue)
{
  TPDFVarne LPdf;
  LPdf.SetFilename(Fichier("utilisateur.pdf").string());
  LPdf.SetMotDePasseUtilisateur("Élève-été 2026 ñ");
  Exporter(LPdf);
  // The whole option is quoted, since the password contains spaces and must reach qpdf as a single
  // argument.
  const TSortie LBon = Executer("qpdf " + Cite("--password=Élève-été 2026 ñ") + " --show-encryption " + Cite(LPdf.Filename()));
  EXPECT_EQ(LBon.Code, 0) << LBon.Texte;
  EXPECT_NE(LBon.Texte.find("Supplied password is user password"), std::string::npos) << LBon.Texte;
  // 3: the password opens the file; 0: another one is needed.
  EXPECT_EQ(Executer("qpdf " + Cite("--password=Élève-été 2026 ñ") + " --requires-password " + Cite(LPdf.Filename())).Code, 3);
  // These exit codes are answers, not signs of success: 0 means here that the file stayed closed,
  // both for a spelling without accents and for no password at all.
  EXPECT_EQ(Executer("qpdf --password=Eleve-ete --requires-password " + Cite(LPdf.Filename())).Code, 0);
  EXPECT_EQ(Executer("qpdf --requires-password " + Cite(LPdf.Filename())).Code, 0);
}

TEST_F(ExportPDF, InformationsDuDocument)
{
  TPDFVarne LPdf;
  LPdf.SetFilename(Fichier("infos.pdf").string());
  LPdf.SetTitre("Relevé de l'élève");
  Exporter(LPdf);
  std::map<std::string, std::string> LInfos;
  std::istringstream LLignes(Executer("pdfinfo " + Cite(LPdf.Filename())).Texte);
  // Each line is cut at its first colon only, so a value that contains colons, such as a time,
  // stays whole; the padding spaces before the value are dropped.
  for (std::string LLigne; std::getline(LLignes, LLigne);)
    if (size_t p = LLigne.find(':'); p != std::string::npos)
      LInfos[LLigne.substr(0, p)] = LLigne.substr(LLigne.find_first_not_of(' ', p + 1));
  EXPECT_EQ(LInfos["Producer"], "Varneth");
  EXPECT_EQ(LInfos["Author"], "Varneth");
  EXPECT_EQ(LInfos["Title"], "Relevé de l'élève");
  EXPECT_EQ(LInfos["Pages"], "2");
  // The size follows from the recording: 874 * 72 / 150 = 419.52 points and 1240 * 72 / 150 =
  // 595.2.
  EXPECT_EQ(LInfos["Page size"], "419.52 x 595.2 pts");
  // Cairo embeds every face, the icon font included, as an outline font.
  const TSortie LPolices = Executer("pdffonts " + Cite(LPdf.Filename()));
  EXPECT_EQ(LPolices.Texte.find("Type 3"), std::string::npos) << LPolices.Texte;
  EXPECT_NE(LPolices.Texte.find("Glyvo"), std::string::npos) << LPolices.Texte;
}

TEST_F(ExportPDF, FluxFichierEtMemoireDonnentLeMemeDocument)
{
  TPDFVarne LFichier;
  // Protection is off in all three exports because an encrypted document has a new owner password
  // each time, and its bytes could never match.
  LFichier.SetSansProtection(true);
  LFichier.SetFilename(Fichier("fichier.pdf").string());
  Exporter(LFichier);

  TMemoryStream LFlux;
  // A byte already in the stream shows that the export is added at the current position, without
  // rewinding or emptying the stream.
  LFlux.WriteBuffer("x", 1);
  TPDFVarne LVersFlux;
  LVersFlux.SetSansProtection(true);
  LVersFlux.SetFilename(Fichier("ignore.pdf").string());
  LVersFlux.SetFluxSortie(&LFlux);
  // Choosing an output stream drops the file name set just before, so the two destinations cannot
  // both be in force.
  EXPECT_EQ(LVersFlux.Filename(), "");
  Exporter(LVersFlux);

  TPDFVarne LEnMemoire;
  LEnMemoire.SetSansProtection(true);
  // Needs no file name: the document stays in the exporter and is read through Memoire.
  LEnMemoire.SetEcrireFichier(false);
  Exporter(LEnMemoire);

  const std::string LOctets = LireFichier(Fichier("fichier.pdf"));
  ASSERT_EQ(LOctets.substr(0, 5), "%PDF-");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(LFlux.Memory()), static_cast<size_t>(LFlux.GetSize())), "x" + LOctets);
  EXPECT_EQ(std::string(LEnMemoire.Memoire().begin(), LEnMemoire.Memoire().end()), LOctets);
  EXPECT_FALSE(fs::exists(Fichier("ignore.pdf")));
  // The single entry is fichier.pdf: neither the stream nor the memory export left a file, not
  // even a temporary one.
  EXPECT_EQ(std::distance(fs::directory_iterator(FDossier), fs::directory_iterator()), 1);
}

TEST_F(ExportPDF, NomDeFichierNettoye)
{
  // Only the last part of the path is cleaned: this folder keeps its colon, while "Relevé? Durand:
  // T1*.pdf" loses its accent, question mark, colon and star.
  fs::create_directories(Fichier("Bulletins: 2026"));
  TPDFVarne LPdf;
  LPdf.SetFilename(Fichier("Bulletins: 2026/Relevé? Durand: T1*.pdf").string());
  Exporter(LPdf);
  EXPECT_EQ(LPdf.Filename(), Fichier("Bulletins: 2026/Releve Durand T1.pdf").string());
  EXPECT_TRUE(fs::exists(LPdf.Filename()));

  TPDFVarne LSansNom;
  EXPECT_THROW(LSansNom.BeginDoc(), Exception);
  // No document is open on this exporter, as BeginDoc has just thrown, so drawing a page has to be
  // refused too.
  EXPECT_THROW(LSansNom.DessinerPage(*FPages[0], CLargeur, CHauteur, CResolution), Exception);
}

// What a reader shows: the pages rendered at 96 dpi against their references.
TEST_F(ExportPDF, RenduDesPages)
{
  TPDFVarne LPdf;
  LPdf.SetFilename(Fichier("rendu.pdf").string());
  Exporter(LPdf);
  // pdftoppm adds the page number to the prefix, giving page-1.png and page-2.png, the names the
  // loop opens.
  const TSortie s = Executer("pdftoppm -r 96 -png " + Cite(LPdf.Filename()) + " " + Cite(Fichier("page").string()));
  ASSERT_EQ(s.Code, 0) << s.Texte;
  const bool LMaj = std::getenv("VN_MAJ_REFERENCES") && std::string(std::getenv("VN_MAJ_REFERENCES")) == "1";
  for (int i = 1; i <= 2; ++i) {
    const fs::path LRendu = Fichier("page-" + std::to_string(i) + ".png");
    const std::string LNom = "Impression/ExportPDF-" + std::to_string(i);
    const fs::path LReference = vn_tests_captures::CheminReference(LNom);
    // Cairo returns a surface in an error state, not a null pointer, when the file is missing or
    // unreadable; its status has to be asked before use.
    cairo_surface_t* LCapture = cairo_image_surface_create_from_png(LRendu.c_str());
    ASSERT_EQ(cairo_surface_status(LCapture), CAIRO_STATUS_SUCCESS) << LRendu;
    cairo_surface_t* LAttendue = cairo_image_surface_create_from_png(LReference.c_str());
    const bool LPresente = cairo_surface_status(LAttendue) == CAIRO_STATUS_SUCCESS;
    // The comparison is skipped when there is no reference, so an absent one counts as not
    // matching.
    const bool LConforme = LPresente && vn_tests_captures::ComparerImages(LCapture, LAttendue, 24).Acceptable(TToleranceCapture{});
    // In update mode a reference is rewritten only when it is absent or differs too much; those
    // within tolerance are left as they are, and the page written does not fail the test.
    if (!LConforme && LMaj) {
      fs::copy_file(LRendu, LReference, fs::copy_options::overwrite_existing);
      std::fprintf(stderr, "référence écrite : %s\n", LReference.c_str());
    } else {
      EXPECT_TRUE(LConforme) << LNom << (LPresente ? " diffère de sa référence" : " : référence absente (VN_MAJ_REFERENCES=1 l'écrit)");
      if (!LConforme) {
        // TearDown deletes the test folder, so a differing page is copied out to be looked at
        // after the run.
        fs::create_directories(vn_tests_captures::CheminSortie(LNom, ".png").parent_path());
        fs::copy_file(LRendu, vn_tests_captures::CheminSortie(LNom, ".png"), fs::copy_options::overwrite_existing);
      }
    }
    // A surface in an error state is destroyed like any other, so this also holds when the
    // reference was absent.
    cairo_surface_destroy(LAttendue);
    cairo_surface_destroy(LCapture);
  }
}
