/*
 * Exercises the printer target of a report, from the question on the number of pages to the
 * finished job. The main fixture puts a fake print service behind the global printer and attaches
 * a target and one printable to a report; a test adds sources, launches, then reads the recorded
 * jobs. Since the printer's settings are shared, several tests check that a job gives back what it
 * changed. Two tests go further: one sends jobs through a private spooler, the other renders the
 * job's PDF to find where the ink landed.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "../../../Commun/MessagesSimplesEssai.h"
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportImprimante.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "RapportEssai.h"
#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"
#include "tests/Plateforme/Impression/SpouleurPrive.h"
#include "tests/CommunProduits/Serialisation/ProgressionMuette.h"

using namespace essai_rapport;
using essai_spouleur::NombrePages;

namespace
{
// Stands for the spooler dropping the job while it is being written.
class TProgressionAbandon : public TProgressionMuette
{
  VN_CLASSE(TProgressionAbandon, TProgressionMuette)
public:
  void Avancer(int32_t) override
  {
    // Progress may also advance while no job is open, and there is then nothing to abort.
    if (Printer().Printing())
      Printer().Abort();
  }
  bool GetVisible() override { return false; }
};

class TCibleTriee : public TCibleRapportImprimante
{
  VN_CLASSE(TCibleTriee, TCibleRapportImprimante)
public:
  using TCibleRapportImprimante::TCibleRapportImprimante;
  // Turns away the document whose name equals Refuse, so that a test can see it left out of the
  // jobs.
  bool AccepteDocument(const TDocument& ADocument) override { return ADocument.NomEnAscii() != Refuse; }
  std::string Refuse;
};

// The report owns the target and the printable, so the two raw pointers are valid only while
// Rapport is. Member order matters: the fake printers come first and so outlive the report, and
// Messages precedes the registration built from it.
struct TCibleImprimante : testing::Test
{
  TImprimantesFactices Imprimantes{{{"Accueil", true}, {"Bureau", false}}};
  TObjetPossede<TRapport> Rapport = CreerPossede<TRapport>();
  TCibleTriee* Cible = nullptr;
  TImprimableEssai* Imprimable = nullptr;
  IPtr<TMessagesSimplesEssai> Messages{Creer<TMessagesSimplesEssai>()};
  TInscriptionMessagesSimplesEssai Inscription{Messages};

  TCibleImprimante()
  {
    InitialiserFenetres(bfHeadless);
    Service().ResolutionLue = {96, 96};
    Cible = Creer<TCibleTriee>(Rapport.get());
    Rapport->ListeCibles()->AjouterCible(Cible, impCibleImprimante);
    Rapport->SetCibleRapport(Cible, impCibleImprimante);
    Rapport->Options()->NomDuJob = "Paie";
    Rapport->Options()->Orientation = poPortrait;
    Imprimable = Creer<TImprimableEssai>(Rapport.get(), "Bulletin", 2);
  }
  ~TCibleImprimante() override
  {
    // Released by hand because members are destroyed after the destructor's body, which would be
    // too late: the report has to go before the windowing layer is closed.
    Rapport.reset();
    FinaliserFenetres();
  }
  TServiceImpressionFactice& Service() { return Imprimantes.Service(); }
  // One page, and one document, per source.
  void Sources(int ANombre)
  {
    // Names the sources A, B, C and so on, which gives documents such as "Bulletin A".
    for (int i = 0; i < ANombre; ++i)
      Rapport->AjouterSourceImprimable(Creer<TSourceEssai>(std::string(1, static_cast<char>('A' + i))));
  }
  std::vector<int> PagesDesTravaux()
  {
    std::vector<int> LRes;
    // An unfinished job is listed as -1, so it cannot pass for one of any number of pages.
    for (const auto& t : Service().Travaux)
      LRes.push_back(t->Termine ? NombrePages(t->Octets) : -1);
    return LRes;
  }
};
}  // namespace

TEST_F(TCibleImprimante, SeuilDAlerteDuNombreDePages)
{
  struct TCas
  {
    bool Declencher;
    int Limite, Pages, Reponse;
    bool Refus;
    size_t Questions;
  };
  // The question comes only above the limit: 10 pages for a limit of 10 pass silently, 11 do not.
  // Reply 6 accepts and 7 refuses. A limit of 0 asks nothing, even with the alert switched on.
  const TCas LCas[] = {
    {true, 10, 10, 7, false, 0},  {true, 10, 11, 6, false, 1}, {true, 10, 11, 7, true, 1},
    {false, 10, 11, 7, false, 0}, {true, 0, 11, 7, false, 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Pages);
    Messages->Textes.clear();
    Messages->Titres.clear();
    Messages->Reponse = c.Reponse;
    Cible->Options()->DeclencherAlerteCible = c.Declencher;
    Cible->Options()->LimiteAlerteCible = c.Limite;
    // True means that the user refused, not that the printing is confirmed.
    EXPECT_EQ(Cible->ConfirmerNombrePages(c.Pages), c.Refus);
    ASSERT_EQ(Messages->Textes.size(), c.Questions);
    if (c.Questions) {
      EXPECT_NE(Messages->Textes[0].find("Vous avez lancé une impression de 11 pages. Confirmez-vous cette impression ?"),
                std::string::npos);
      EXPECT_EQ(Messages->Titres[0], "Attention !");
    }
  }
}

TEST_F(TCibleImprimante, UnRefusInterromptSansTravail)
{
  Sources(3);
  Cible->Options()->DeclencherAlerteCible = true;
  Cible->Options()->LimiteAlerteCible = 2;
  // Three pages exceed the limit of 2, and this reply refuses them: Lancer then throws instead of
  // returning false.
  Messages->Reponse = 7;
  try {
    Rapport->Lancer();
    FAIL() << "pas d'interruption";
  } catch (const EExceptionImpressionInterruption& E) {
    EXPECT_EQ(E.Message, "Interruption impression utilisateur");
  }
  // The refusal comes before any job is opened, and the laid out pages are released.
  EXPECT_TRUE(Service().Travaux.empty());
  EXPECT_EQ(Rapport->NombrePagesApercu(), 0);
}

TEST_F(TCibleImprimante, PlagesDePages)
{
  struct TCas
  {
    int Premiere, Derniere;
    bool Resultat;
    std::vector<int> Pages;
  };
  // A bound of 0 means no limit on that side: 4 and 0 print pages 4 and 5. A reversed range, or
  // one starting after the last of the five pages, makes Lancer answer false without opening a
  // job.
  const TCas LCas[] = {
    {2, 3, true, {2}}, {0, 0, true, {5}}, {4, 0, true, {2}}, {4, 3, false, {}}, {7, 0, false, {}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Premiere) + ".." + std::to_string(c.Derniere));
    Service().Travaux.clear();
    Sources(5);
    Cible->Options()->SetLimiteNumeroPremierePage(c.Premiere);
    Cible->Options()->SetLimiteNumeroDernierePage(c.Derniere);
    EXPECT_EQ(Rapport->Lancer(), c.Resultat);
    EXPECT_EQ(PagesDesTravaux(), c.Pages);
    // Without this the sources of the next round would be added to these five and shift the page
    // counts; the recorded jobs are cleared at the top of the loop for the same reason.
    Rapport->ViderSourcesImprimable();
  }
}

TEST_F(TCibleImprimante, UnTravailParDocumentSansLimites)
{
  Sources(3);
  Cible->Options()->SetUnDocumentParRessource(true);
  // These limits would keep only page 2, but they do not apply when each document is a job of its
  // own: A and C are both printed.
  Cible->Options()->SetLimiteNumeroPremierePage(2);
  Cible->Options()->SetLimiteNumeroDernierePage(2);
  // The refused document makes no job at all, not even an empty one.
  Cible->Refuse = "Bulletin B";
  EXPECT_TRUE(Rapport->Lancer());
  EXPECT_EQ(PagesDesTravaux(), (std::vector<int>{1, 1}));
  ASSERT_EQ(Service().Travaux.size(), 2u);
  EXPECT_EQ(Service().Travaux[0]->Options.Titre, "Paie_Bulletin A");
  EXPECT_EQ(Service().Travaux[1]->Options.Titre, "Paie_Bulletin C");
}

TEST(CibleImprimanteTest, TitreDuTravailDUnDocument)
{
  struct TCas
  {
    const char *Job, *Document, *Titre;
  };
  // A blank job name leaves the document's name alone, without a separator. A document name that
  // already carries the job name is not prefixed again.
  const TCas LCas[] = {
    {"Paie", "Dupont", "Paie_Dupont"},
    {"  ", "Dupont", "Dupont"},
    {"", "Dupont", "Dupont"},
    {"Paie", "Paie Dupont", "Paie Dupont"},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(TCibleRapportImprimante::TitreTravailDocument(c.Job, c.Document), c.Titre) << c.Job << "|" << c.Document;
}

// A page of the other orientation lands on the sheet exactly: its two opposite corners reach the
// sheet's edges.
TEST_F(TCibleImprimante, UnePageDeLAutreOrientationEstTourneeExactement)
{
  struct TCas
  {
    TPrinterOrientation Imprimante;
    double Angle;
    // Where the page's top left and bottom right corners land, on the sheet's pixels.
    TPoint HautGauche, BasDroite;
  };
  for (const TCas& c : {TCas{poPortrait, -90, {0, 1}, {1, 0}}, TCas{poLandscape, 90, {1, 0}, {0, 1}}}) {
    SCOPED_TRACE(c.Angle);
    // Set before the size is read, since the sheet's size follows the printer's orientation.
    Printer().SetOrientation(c.Imprimante);
    const TSize LFeuille = Cible->GetTaillePage();
    ASSERT_GT(LFeuille.cx, 0);
    // The page has the sheet's two sizes swapped, so a quarter turn covers the sheet exactly.
    TSurfaceEnregistrement LPage(LFeuille.cy, LFeuille.cx);
    LPage.Canvas().Brush().SetStyle(bsSolid);
    LPage.Canvas().Brush().SetColor(clBlack);
    // Black squares in two opposite corners of the page; after the turn they must touch the
    // sheet's edges.
    LPage.Canvas().FillRect({0, 0, 4, 4});
    LPage.Canvas().FillRect({LFeuille.cy - 4, LFeuille.cx - 4, LFeuille.cy, LFeuille.cx});
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, LFeuille.cx, LFeuille.cy);
    {
      // The inner block ends the canvas before the surface is flushed and its pixels are read.
      TCanvasCairo LCanvas(s);
      cairo_set_source_rgb(LCanvas.Cairo(), 1, 1, 1);
      cairo_paint(LCanvas.Cairo());
      Cible->DessinerPage(LPage, LCanvas, c.Angle);
    }
    cairo_surface_flush(s);
    // The point names a corner, not a pixel: 0 is left or top, 1 is right or bottom. So {0, 1} is
    // the bottom left, where a turn of -90 degrees takes the page's top left.
    auto Noir = [&](TPoint ACoin) {
      // The pixel inside the sheet's corner.
      const int x = ACoin.X ? LFeuille.cx - 1 : 0, y = ACoin.Y ? LFeuille.cy - 1 : 0;
      const auto* LLigne = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
      // The top byte of an RGB24 pixel is unused in cairo, so it is masked out before the
      // comparison with black.
      return (LLigne[x] & 0xFFFFFF) == 0;
    };
    EXPECT_TRUE(Noir(c.HautGauche));
    EXPECT_TRUE(Noir(c.BasDroite));
    // The two other corners must stay white, which rules out a turn in the wrong direction.
    EXPECT_FALSE(Noir({0, 0}));
    EXPECT_FALSE(Noir({1, 1}));
    cairo_surface_destroy(s);
  }
  // The printer is shared by the process, so portrait is put back for the tests that follow.
  Printer().SetOrientation(poPortrait);
}

TEST_F(TCibleImprimante, FormatsDuPapier)
{
  Service().MediasParImprimante["Accueil"] = {{"na_letter_8.5x11in", "Letter"}, {"iso_a4_210x297mm", "A4"}, {"na_legal_8.5x14in", ""}};
  // The earlier entry must disappear: the list is replaced, not extended. A paper without a label,
  // like the third one above, is listed under its media name.
  std::vector<std::pair<std::string, int>> LListe{{"ancien", 3}};
  TCibleRapportImprimante::RemplirFormatsPapier(LListe);
  EXPECT_EQ(LListe, (std::vector<std::pair<std::string, int>>{{"Letter", 1}, {"A4", 9}, {"na_legal_8.5x14in", 5}}));
  // A printer that reports no paper leaves the list as it was, with its three entries.
  Service().MediasParImprimante["Accueil"].clear();
  TCibleRapportImprimante::RemplirFormatsPapier(LListe);
  EXPECT_EQ(LListe.size(), 3u);

  struct TCas
  {
    std::vector<int> Codes;
    int16_t Option, Attendu;
  };
  // An available format is kept. Otherwise A4, code 9, is taken if offered, then the first of the
  // list: 8 becomes 9, or 1 when only 1 and 5 exist. With an empty list nothing can be checked and
  // 8 stays.
  const TCas LCas[] = {{{1, 9, 5}, 1, 1}, {{1, 9, 5}, 8, 9}, {{1, 5}, 8, 1}, {{}, 8, 8}};
  for (const TCas& c : LCas) {
    TOptionsCibleImprimante& LOptions = *Cible->OptionsImprimante();
    LOptions.FormatPapierDisponible.clear();
    for (int LCode : c.Codes)
      LOptions.FormatPapierDisponible.emplace_back(std::to_string(LCode), LCode);
    LOptions.FormatPapier = c.Option;
    Cible->VerifierFormatPapier();
    EXPECT_EQ(LOptions.FormatPapier, c.Attendu) << c.Option;
  }
}

TEST_F(TCibleImprimante, ReglagesDuTravailPuisRendus)
{
  Sources(1);
  TOptionsCibleImprimante& LOptions = *Cible->OptionsImprimante();
  LOptions.NbCopies = 3;
  LOptions.NoirEtBlanc = true;
  LOptions.CopiesTriees = true;
  LOptions.FormatPapier = DMPAPER_A5;
  // A copy and not a reference, since the launch changes the printer's settings while the job is
  // being made.
  const TParametresImpression LAvant = *Printer().Reglages();
  Rapport->Options()->Orientation = poLandscape;
  EXPECT_TRUE(Rapport->Lancer());
  ASSERT_EQ(Service().Travaux.size(), 1u);
  const TOptionsTravail& LTravail = Service().Travaux[0]->Options;
  EXPECT_EQ(LTravail.Copies, 3);
  EXPECT_FALSE(LTravail.Couleur);
  EXPECT_TRUE(LTravail.Assembler);
  EXPECT_EQ(LTravail.Media, "iso_a5_148x210mm");
  EXPECT_EQ(LTravail.Orientation, poLandscape);
  // The job's copies, colour, paper and orientation were applied for its duration only: the
  // printer is back to its former settings and the saved ones are dropped.
  EXPECT_EQ(*Printer().Reglages(), LAvant);
  EXPECT_EQ(Printer().GetOrientation(), poPortrait);
  EXPECT_FALSE(Cible->ParametresSauvegardes());
}

TEST_F(TCibleImprimante, UneAutreImprimanteChoisieGardeSesReglages)
{
  Cible->OptionsImprimante()->NbCopies = 4;
  // Saves the printer's settings together with its name before applying the target's options.
  Cible->PreparerGeneration();
  ASSERT_TRUE(Cible->ParametresSauvegardes());
  EXPECT_EQ(Cible->ParametresSauvegardes()->NomImprimante, "Accueil");
  Printer().SetPrinterIndex(1);
  Printer().Reglages()->Copies = 2;
  // The saved settings belong to "Accueil" while the second printer is now selected, so they are
  // discarded without being written back: its 2 copies remain.
  Cible->LibererGeneration();
  EXPECT_EQ(Printer().Reglages()->Copies, 2);
  EXPECT_FALSE(Cible->ParametresSauvegardes());
}

TEST_F(TCibleImprimante, LireLesParametresDuPeripherique)
{
  Service().MediasParImprimante["Accueil"] = {{"na_letter_8.5x11in", "Letter"}, {"iso_a4_210x297mm", "A4"}};
  Printer().Reglages()->Copies = 2;
  // A3 is not among the two papers offered, so the reading falls back on A4.
  Printer().Reglages()->CodePapier = DMPAPER_A3;
  bool LChange = false;
  Cible->LireParametresPeripherique(LChange);
  const TOptionsCibleImprimante& LOptions = *Cible->OptionsImprimante();
  EXPECT_TRUE(LChange);
  EXPECT_EQ(LOptions.NbCopies, 2);
  EXPECT_EQ(LOptions.FormatPapier, DMPAPER_A4);
  EXPECT_EQ(LOptions.FormatPapierDisponible.size(), 2u);
  // Reading the settings must not leave a converter in force for later drawings.
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
  EXPECT_GT(Rapport->TaillePapier().cx, 0);
}

// The spooler dropping the job is the user's interruption; any other failure passes as it is.
// Either way the job is cancelled and the pages released.
TEST_F(TCibleImprimante, UnTravailAbandonneOuEnEchec)
{
  struct TCas
  {
    bool Abandon;
    const char* Message;
  };
  for (const TCas& c : {TCas{true, "L'imprimante n'imprime pas actuellement"}, TCas{false, "file d'attente pleine"}}) {
    SCOPED_TRACE(c.Message);
    Service().Travaux.clear();
    Sources(3);
    // Two ways to fail inside an open job: a progress that aborts the printer as soon as the job
    // is printing, or a service that refuses more than 10 bytes. The first is reported as an
    // interruption, the second keeps its own error.
    if (c.Abandon)
      Rapport->SetProgression(IPtr<IProgression>(Creer<TProgressionAbandon>()));
    else
      Service().LimiteOctets = 10;
    try {
      Rapport->Lancer();
      FAIL() << "pas d'erreur";
    } catch (const EExceptionImpressionInterruption& E) {
      EXPECT_TRUE(c.Abandon);
      EXPECT_EQ(E.Message, c.Message);
    } catch (const Exception& E) {
      EXPECT_FALSE(c.Abandon);
      EXPECT_EQ(E.Message, c.Message);
    }
    ASSERT_EQ(Service().Travaux.size(), 1u);
    EXPECT_TRUE(Service().Travaux[0]->Annule);
    EXPECT_FALSE(Printer().Printing());
    EXPECT_EQ(Rapport->NombrePagesApercu(), 0);
    // Both causes are disarmed and the sources emptied, so that the next round fails only for its
    // own reason.
    Rapport->SetProgression(nullptr);
    Service().LimiteOctets = -1;
    Rapport->ViderSourcesImprimable();
  }
}

namespace
{
struct TCibleImprimanteSpouleur : essai_spouleur::SpouleurPrive
{};
}  // namespace

// Through the system's spooler: each document is a job of its own, whose PDF holds its pages.
TEST_F(TCibleImprimanteSpouleur, DeuxDocumentsFontDeuxTravaux)
{
  using namespace essai_spouleur;
  InitialiserFenetres(bfHeadless);
  {
    // The block destroys the report before the windowing layer is closed below it.
    TObjetPossede<TRapport> LRapport = CreerPossede<TRapport>();
    auto* LCible = Creer<TCibleRapportImprimante>(LRapport.get());
    LRapport->ListeCibles()->AjouterCible(LCible, impCibleImprimante);
    LRapport->SetCibleRapport(LCible, impCibleImprimante);
    LRapport->Options()->NomDuJob = "Paie";
    LCible->Options()->SetUnDocumentParRessource(true);
    Creer<TImprimableEssai>(LRapport.get(), "Bulletin", 2);
    for (const char* LNom : {"A", "B"})
      LRapport->AjouterSourceImprimable(Creer<TSourceEssai>(LNom));
    EXPECT_TRUE(LRapport->Lancer());
  }
  FinaliserFenetres();
  // The spooler is private to the test, so its job numbers start at 1.
  for (int LTravail : {1, 2}) {
    SCOPED_TRACE(LTravail);
    // In IPP every state from canceled upwards is final. Waiting for any of them lets a failed job
    // end the wait at once, and the next check then tells completed from the others.
    ASSERT_TRUE(AttendreQue([&] { return EtatTravail(LTravail) >= IPP_JSTATE_CANCELED; }, 30000)) << Lire(FDossier / "log/error_log");
    EXPECT_EQ(EtatTravail(LTravail), IPP_JSTATE_COMPLETED) << Lire(FDossier / "log/error_log");
    ipp_t* LReponse = AttributsTravail(LTravail);
    ASSERT_NE(LReponse, nullptr);
    EXPECT_EQ(Texte(LReponse, "job-name"), LTravail == 1 ? "Paie_Bulletin A" : "Paie_Bulletin B");
    ippDelete(LReponse);
    char LNom[32];
    // CUPS keeps a job's first document under this name, for instance d00001-001 for job 1.
    std::snprintf(LNom, sizeof LNom, "spool/d%05d-001", LTravail);
    const std::string LPdf = Lire(FDossier / LNom);
    EXPECT_EQ(LPdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(NombrePages(LPdf), 1);
  }
}

// The job itself: a landscape page sent to a printer in portrait lies on the portrait sheet where
// its ink, turned a quarter, belongs (a shift short by a fraction of the page would move it by
// several pixels at this resolution).
TEST_F(TCibleImprimante, LaPageTourneeDuTravailEstALaPlaceExacte)
{
  // The rendering needs an external tool; where it is not installed the test is skipped rather
  // than failed.
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdftoppm absent";
  // The same resolution as the rendering below, so pixels of the page and of the picture compare
  // one to one.
  Service().ResolutionLue = {300, 300};
  Imprimable->HauteurRangee = 300;
  Imprimable->HauteurPolice = 120;
  Imprimable->MarqueCoin = true;
  Sources(1);
  Rapport->Options()->Orientation = poLandscape;
  Rapport->LancerApercu();
  const TPage& LPage = Cible->Documents().DocumentUnique().Pages().GetElement(0);
  ASSERT_EQ(LPage.FOrientation, poLandscape);
  // The extent of the ink on the unturned page, read now because LibererApercu releases the pages
  // further down.
  const TRect LEncre = Rapport->GetPageApercu(LPage.FNumeroPage)->Etendue();
  // Changed only after the landscape page has been laid out, which is what forces the quarter turn
  // when it is printed.
  Printer().SetOrientation(poPortrait);
  const TSize LFeuille = Cible->GetTaillePage();
  ASSERT_TRUE(Cible->ImprimerDocument(Cible->Documents().DocumentUnique(), 1, 1));
  Rapport->LibererApercu();
  ASSERT_EQ(Service().Travaux.size(), 1u);

  // The process number keeps test runs going on at the same time from writing to the same files.
  const std::string LBase = testing::TempDir() + "travail-tourne-" + std::to_string(::getpid());
  {
    // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
    // before the renderer opens it.
    std::ofstream(LBase + ".pdf", std::ios::binary) << Service().Travaux[0]->Octets;
  }
  // With -singlefile the picture is named after the base alone, without a page number.
  ASSERT_EQ(std::system(("pdftoppm -r 300 -singlefile -png " + LBase + ".pdf " + LBase).c_str()), 0);
  cairo_surface_t* s = cairo_image_surface_create_from_png((LBase + ".png").c_str());
  // The picture is already in memory, so both files go before the next assertion can leave the
  // test.
  std::remove((LBase + ".pdf").c_str());
  std::remove((LBase + ".png").c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  // The renderer rounds the sheet's points up to whole pixels.
  EXPECT_NEAR(w, LFeuille.cx, 1);
  EXPECT_NEAR(h, LFeuille.cy, 1);
  // Starts reversed, so that the first dark pixel sets all four sides. Right and Bottom lie one
  // past the last dark pixel; if nothing is found the box stays reversed and the comparisons fail.
  TRect LTrouve{w, h, -1, -1};
  for (int y = 0; y < h; ++y) {
    const auto* LLigne = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
    // Tests the green byte alone, which is enough for black ink on white, and ignores edge pixels
    // lighter than half.
    for (int x = 0; x < w; ++x)
      if (((LLigne[x] >> 8) & 0xFF) < 128) {
        LTrouve.Left = std::min(LTrouve.Left, x);
        LTrouve.Top = std::min(LTrouve.Top, y);
        LTrouve.Right = std::max(LTrouve.Right, x + 1);
        LTrouve.Bottom = std::max(LTrouve.Bottom, y + 1);
      }
  }
  cairo_surface_destroy(s);
  // Turned by -90 degrees: (x, y) of the page goes to (y, height - x) of the sheet.
  EXPECT_NEAR(LTrouve.Left, LEncre.Top, 3);
  EXPECT_NEAR(LTrouve.Right, LEncre.Bottom, 3);
  // The page's x axis runs up the sheet, so the right edge of the ink gives its top and the left
  // edge its bottom.
  EXPECT_NEAR(LTrouve.Top, LFeuille.cy - LEncre.Right, 3);
  EXPECT_NEAR(LTrouve.Bottom, LFeuille.cy - LEncre.Left, 3);
}
