// The printer object over a spooler of its own.

#include "tests/Plateforme/Impression/SpouleurPrive.h"

using namespace essai_spouleur;

namespace
{

// The expected values come from the files SpouleurPrive writes: printers.conf holds the one queue,
// Fichier, and CPpd gives it 600 dpi and its two paper sizes.
TEST_F(SpouleurPrive, LaFileSesPapiersEtSaResolution)
{
  EXPECT_EQ(Printer().Printers(), std::vector<std::string>{"Fichier"});
  EXPECT_EQ(Printer().GetPrinterIndex(), 0);
  EXPECT_EQ(Printer().Resolution(), (TSize{600, 600}));
  // A quarter of an inch is 635 hundredths of a millimetre.
  std::vector<TMediaImprimante> LMedias = Printer().Medias();
  ASSERT_FALSE(LMedias.empty());
  auto LA4 = std::find_if(LMedias.begin(), LMedias.end(), [](const TMediaImprimante& m) { return m.Nom == "iso_a4_210x297mm"; });
  ASSERT_NE(LA4, LMedias.end());
  // Sizes are in hundredths of a millimetre, so 210 x 297 mm reads 21000 x 29700. The margins come
  // from the 18 points in ImageableArea: 18/72 inch is 6.35 mm, hence 635.
  EXPECT_EQ(LA4->Largeur, 21000);
  EXPECT_EQ(LA4->Longueur, 29700);
  EXPECT_EQ(LA4->MargeGauche, 635);
  EXPECT_EQ(LA4->MargeHaut, 635);
  EXPECT_FALSE(LA4->Libelle.empty());
  EXPECT_TRUE(std::any_of(LMedias.begin(), LMedias.end(), [](const TMediaImprimante& m) { return m.Nom == "na_letter_8.5x11in"; }));
  EXPECT_EQ(Printer().Reglages()->CodePapier, DMPAPER_A4);
  EXPECT_EQ(Printer().Reglages()->NomImprimante, "Fichier");
}

TEST_F(SpouleurPrive, UnTravailDeDeuxPagesArriveEnPdfAvecSesOptions)
{
  std::shared_ptr<TParametresImpression> LReglages = Printer().Reglages();
  // These settings must be in place before BeginDoc. They are looked for again below as IPP
  // attributes: colour 1 as monochrome, quality -4 as high, collation as collated copies.
  LReglages->Copies = 2;
  LReglages->Assembler = true;
  LReglages->Couleur = 1;
  LReglages->Qualite = -4;
  Printer().SetTitle("Relevé des comptes");
  Printer().SetOrientation(poLandscape);
  Printer().BeginDoc();
  Printer().Canvas().TextOut(0, 0, "Première page");
  Printer().NewPage();
  Printer().Canvas().TextOut(0, 0, "Seconde page");
  Printer().EndDoc();

  // The private spool starts empty, so the first job is number 1. Canceled, aborted and completed
  // are the highest IPP job states, so this waits for an end of whatever kind, and the next line
  // then insists on completed.
  ASSERT_TRUE(AttendreQue([] { return EtatTravail(1) >= IPP_JSTATE_CANCELED; }, 30000)) << Lire(FDossier / "log/error_log");
  EXPECT_EQ(EtatTravail(1), IPP_JSTATE_COMPLETED) << Lire(FDossier / "log/error_log");
  const std::string LSortie = Lire(FDossier / "sortie.pdf");
  EXPECT_EQ(LSortie.rfind("%PDF-", 0), 0u);
  // Two copies are asked for as a job option, and the queue's filter copies the PDF without
  // looking at that number, so the file still has 2 pages.
  EXPECT_EQ(NombrePages(LSortie), 2);

  ipp_t* LReponse = AttributsTravail(1);
  ASSERT_NE(LReponse, nullptr) << cupsLastErrorString();
  const std::pair<const char*, const char*> LAttendus[] = {
    {"job-name", "Relevé des comptes"},
    {"copies", "2"},
    {"multiple-document-handling", "separate-documents-collated-copies"},
    {"print-color-mode", "monochrome"},
    {"print-quality", "high"},
    {"media", "iso_a4_210x297mm"},
    {"orientation-requested", "landscape"},
    {"document-format-supplied", "application/pdf"},
  };
  for (const auto& [LNom, LValeur] : LAttendus)
    EXPECT_EQ(Texte(LReponse, LNom), LValeur) << LNom;
  ippDelete(LReponse);
}

TEST_F(SpouleurPrive, UnTravailAbandonneEstAnnuleSansRienImprimer)
{
  Printer().BeginDoc();
  Printer().Canvas().TextOut(0, 0, "Brouillon");
  Printer().Abort();
  ASSERT_TRUE(AttendreQue([] { return EtatTravail(1) >= IPP_JSTATE_CANCELED; }, 30000));
  EXPECT_EQ(EtatTravail(1), IPP_JSTATE_CANCELED);
  // The queue prints into this file, so its absence shows that nothing reached the device.
  EXPECT_FALSE(fs::exists(FDossier / "sortie.pdf"));
}

TEST_F(SpouleurPrive, UneFileInconnueDitLaquelle)
{
  try {
    (void)CreerServiceImpressionCups()->Parametres("Absente");
    ADD_FAILURE() << "pas d'erreur";
  } catch (const Exception& E) {
    // The message has to name the queue that was asked for, not just report a failure.
    EXPECT_NE(E.Message.find("L'imprimante Absente est introuvable"), std::string::npos) << E.Message;
  }
}
}  // namespace
