/*
 * Tests the object returned by Printer() against a fake print service, so no real spooler is
 * needed. A test creates TImprimantesFactices with its list of printers, works through Printer(),
 * then looks in Service() at the jobs that arrived or changes how the service behaves. Printer()
 * gives the same object at each call, so its chosen index, settings and job state carry over from
 * one line to the next. A job runs from BeginDoc to EndDoc or Abort, and its pages reach the
 * service as one PDF.
 */
#include <gtest/gtest.h>

#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"

TEST(Printer, SansServiceNiImprimante)
{
  EXPECT_TRUE(Printer().Printers().empty());
  EXPECT_EQ(Printer().GetPrinterIndex(), -1);
  EXPECT_THROW(Printer().ParametresCourants(), EPrinter);
  // A service with an empty list must look the same as having no service at all.
  TImprimantesFactices LAucune({});
  EXPECT_EQ(Printer().GetPrinterIndex(), -1);
  EXPECT_THROW(Printer().Resolution(), EPrinter);
}

TEST(Printer, ImprimanteCouranteEtParDefaut)
{
  TImprimantesFactices LImprimantes({{"Bureau", false}, {"Accueil", true}, {"Salle 12", false}});
  EXPECT_EQ(Printer().Printers(), (std::vector<std::string>{"Bureau", "Accueil", "Salle 12"}));
  // Nothing was chosen yet, so the index is that of the printer flagged as default, Accueil.
  EXPECT_EQ(Printer().GetPrinterIndex(), 1);
  EXPECT_EQ(Printer().ParametresCourants().NomImprimante, "Accueil");
  Printer().SetPrinterIndex(2);
  EXPECT_EQ(Printer().ParametresCourants().NomImprimante, "Salle 12");
  EXPECT_THROW(Printer().SetPrinterIndex(3), EPrinter);
  // The refused index 3 leaves the earlier choice in place.
  EXPECT_EQ(Printer().GetPrinterIndex(), 2);
  // -1 drops the choice and goes back to the default printer, index 1 here.
  Printer().SetPrinterIndex(-1);
  EXPECT_EQ(Printer().GetPrinterIndex(), 1);
  EXPECT_EQ(Printer().Resolution(), (TSize{600, 600}));
}

TEST(Printer, UneListeQuiRaccourcitLaisseUnIndiceAuDela)
{
  TImprimantesFactices LImprimantes({{"Bureau", true}, {"Accueil", false}});
  Printer().SetPrinterIndex(1);
  // The list shrinks behind the printer's back. The index stays at 1, now past the end, and the
  // error comes only when the settings of that printer are needed.
  LImprimantes.Service().Liste.pop_back();
  EXPECT_EQ(Printer().GetPrinterIndex(), 1);
  EXPECT_THROW(Printer().ParametresCourants(), EPrinter);
}

TEST(Printer, CodesPapierEtNomsDeMedia)
{
  struct TCas
  {
    int Code;
    const char* Nom;
  };
  const TCas LCas[] = {{DMPAPER_A4, "iso_a4_210x297mm"},
                       {DMPAPER_A3, "iso_a3_297x420mm"},
                       {DMPAPER_A5, "iso_a5_148x210mm"},
                       {DMPAPER_LETTER, "na_letter_8.5x11in"},
                       {DMPAPER_LEGAL, "na_legal_8.5x14in"}};
  // Checked both ways, so that a size read from a media name gives back the same name when a job
  // is sent.
  for (const TCas& c : LCas) {
    EXPECT_EQ(NomMediaDuCodePapier(c.Code), c.Nom);
    EXPECT_EQ(CodePapierDuNomMedia(c.Nom), c.Code);
  }
  // A user size has no fixed name, and a name not in the table falls back to the user code; this
  // pair is therefore not a round trip.
  EXPECT_EQ(NomMediaDuCodePapier(DMPAPER_USER), "");
  EXPECT_EQ(CodePapierDuNomMedia("custom_200x200mm"), DMPAPER_USER);
}

namespace
{
// A4 with the margins of an office laser printer: 4 mm all round, 6 mm at the bottom.
const TMediaImprimante GA4{"iso_a4_210x297mm", "A4", 21000, 29700, 400, 400, 400, 600};

// Counts the page objects of a PDF by searching its raw bytes, so it works only while the object
// dictionaries are written uncompressed.
int NombrePages(const std::string& APdf)
{
  int LNombre = 0;
  // "/Type /Page" is also the start of "/Type /Pages", the node that groups the pages. The
  // comparison over 12 characters leaves that one out.
  for (size_t p = APdf.find("/Type /Page"); p != std::string::npos; p = APdf.find("/Type /Page", p + 1))
    if (APdf.compare(p, 12, "/Type /Pages") != 0)
      ++LNombre;
  return LNombre;
}
}  // namespace

TEST(Printer, TailleDePageDuPapierEtDeSesMarges)
{
  TImprimantesFactices LImprimantes({{"Bureau", true}});
  // The media sizes are in hundredths of a millimetre, so 21000 is 210 mm; the margins come from
  // this entry.
  LImprimantes.Service().MediasParImprimante["Bureau"] = {GA4};
  struct TCas
  {
    TPrinterOrientation Orientation;
    TSize Physique;
    TPoint Decalage;
    int Largeur, Hauteur;
  };
  // 210 mm at 600 dpi: 4960 px; 4 mm: 94 px; 6 mm: 141 px.
  const TCas LCas[] = {{poPortrait, {4960, 7015}, {94, 94}, 4960 - 188, 7015 - 94 - 141},
                       {poLandscape, {7015, 4960}, {94, 94}, 7015 - 94 - 141, 4960 - 188}};
  // Pixels are cut, not rounded: 210 mm gives 4960.6, taken as 4960. Portrait leaves 4772 by 6780.
  // In landscape the 6 mm margin moves to the right-hand side, so it comes off the width and the
  // offset stays at 94, 94.
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Orientation);
    Printer().SetOrientation(c.Orientation);
    EXPECT_EQ(Printer().TaillePhysique(), c.Physique);
    EXPECT_EQ(Printer().DecalagePhysique(), c.Decalage);
    EXPECT_EQ(Printer().PageWidth(), c.Largeur);
    EXPECT_EQ(Printer().PageHeight(), c.Hauteur);
  }
  // A paper the spooler does not list prints to its edges.
  Printer().Reglages()->CodePapier = DMPAPER_A5;
  Printer().SetOrientation(poPortrait);
  EXPECT_EQ(Printer().DecalagePhysique(), (TPoint{0, 0}));
  // The full 148 mm of A5 at 600 dpi, with no margin taken off.
  EXPECT_EQ(Printer().PageWidth(), 3496);
}

TEST(Printer, LesReglagesSontPartagesJusquAuChangementDImprimante)
{
  TImprimantesFactices LImprimantes({{"Bureau", true}, {"Accueil", false}});
  // The pointer shares the printer's own settings: a change made through it shows in Printer(),
  // and the other way round.
  std::shared_ptr<TParametresImpression> LReglages = Printer().Reglages();
  LReglages->Copies = 3;
  EXPECT_EQ(Printer().GetCopies(), 3);
  Printer().SetCopies(0);
  // Zero copies is raised to 1, and the pointer taken earlier sees it.
  EXPECT_EQ(LReglages->Copies, 1);
  Printer().SetPrinterIndex(1);
  // Another printer gets settings of its own; LReglages keeps the former ones alive but no longer
  // acts on Printer().
  EXPECT_EQ(Printer().Reglages()->NomImprimante, "Accueil");
  EXPECT_EQ(Printer().GetCopies(), 1);
}

TEST(Printer, UnTravailEnvoieSesPagesEnUnPdfAvecSesOptions)
{
  TImprimantesFactices LImprimantes({{"Bureau", true}});
  LImprimantes.Service().MediasParImprimante["Bureau"] = {GA4};
  // No document is open yet, so there is no page to follow.
  EXPECT_THROW(Printer().NewPage(), EPrinter);
  Printer().Reglages()->Copies = 2;
  Printer().Reglages()->Assembler = true;
  Printer().Reglages()->Couleur = 1;
  Printer().Reglages()->Qualite = -4;
  Printer().SetTitle("Relevé");
  Printer().SetOrientation(poLandscape);
  Printer().BeginDoc();
  EXPECT_TRUE(Printer().Printing());
  // While a job is open neither a second one nor a change of orientation is accepted; both calls
  // must leave the current job untouched, as the rest of the test goes on with it.
  EXPECT_THROW(Printer().BeginDoc(), EPrinter);
  EXPECT_THROW(Printer().SetOrientation(poPortrait), EPrinter);
  EXPECT_EQ(Printer().Canvas().Font().GetPixelsPerInch(), 600);
  Printer().Canvas().TextOut(0, 0, "Page 1");
  // BeginDoc already opened page 1, so a single NewPage makes a document of two pages.
  Printer().NewPage();
  EXPECT_EQ(Printer().PageNumber(), 2);
  Printer().Canvas().TextOut(0, 0, "Page 2");
  Printer().EndDoc();
  EXPECT_FALSE(Printer().Printing());

  ASSERT_EQ(LImprimantes.Service().Travaux.size(), 1u);
  const TTravailFactice& LTravail = *LImprimantes.Service().Travaux[0];
  // The options are compared as a whole. Couleur 1 in the settings must arrive as false, while
  // Qualite goes through unchanged.
  TOptionsTravail LAttendues;
  LAttendues.Titre = "Relevé";
  LAttendues.Media = "iso_a4_210x297mm";
  LAttendues.Copies = 2;
  LAttendues.Assembler = true;
  LAttendues.Couleur = false;
  LAttendues.Qualite = -4;
  LAttendues.Orientation = poLandscape;
  EXPECT_EQ(LTravail.Options, LAttendues);
  EXPECT_TRUE(LTravail.Termine);
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // prefix.
  EXPECT_EQ(LTravail.Octets.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(NombrePages(LTravail.Octets), 2);
  // The sheet lies on its side: 297 x 210 mm in points.
  EXPECT_NE(LTravail.Octets.find("/MediaBox [ 0 0 841.889764 595.275591 ]"), std::string::npos);
}

TEST(Printer, UnePageDeLUtilisateurPorteSaTailleDansLeNomDuMedia)
{
  TImprimantesFactices LImprimantes({{"Bureau", true}});
  std::shared_ptr<TParametresImpression> LReglages = Printer().Reglages();
  LReglages->CodePapier = DMPAPER_USER;
  LReglages->LargeurPapier = 1000;
  LReglages->LongueurPapier = 1485;
  Printer().BeginDoc();
  Printer().EndDoc();
  // The settings hold tenths of a millimetre: 1000 by 1485 becomes 100 by 148.5 mm in the name,
  // and 2362 by 3507 pixels at 600 dpi. A document with nothing drawn on it still makes a job.
  EXPECT_EQ(LImprimantes.Service().Travaux.at(0)->Options.Media, "custom_utilisateur_100x148.5mm");
  EXPECT_EQ(Printer().TaillePhysique(), (TSize{2362, 3507}));
}

TEST(Printer, UnTravailAbandonneOuRefuseEstAnnule)
{
  TImprimantesFactices LImprimantes({{"Bureau", true}});
  Printer().BeginDoc();
  Printer().Canvas().TextOut(0, 0, "Brouillon");
  Printer().Abort();
  EXPECT_FALSE(Printer().Printing());
  EXPECT_TRUE(Printer().Aborted());
  // Abort has already closed the document, so there is none left to end.
  EXPECT_THROW(Printer().EndDoc(), EPrinter);
  EXPECT_TRUE(LImprimantes.Service().Travaux.at(0)->Annule);
  EXPECT_FALSE(LImprimantes.Service().Travaux.at(0)->Termine);

  // A spooler that stops taking the bytes: the job is cancelled and the refusal said.
  LImprimantes.Service().LimiteOctets = 10;
  Printer().BeginDoc();
  // A new document clears the mark left by the abort.
  EXPECT_FALSE(Printer().Aborted());
  Printer().Canvas().TextOut(0, 0, "Texte");
  try {
    // Opening the job succeeded; the limit of 10 bytes is less than any PDF needs, so the refusal
    // comes out here with the service's own message.
    Printer().EndDoc();
    ADD_FAILURE() << "pas d'erreur";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "file d'attente pleine");
  }
  EXPECT_TRUE(LImprimantes.Service().Travaux.at(1)->Annule);
  // A failed EndDoc must still release the printer, otherwise the next BeginDoc would be refused
  // as already printing.
  EXPECT_FALSE(Printer().Printing());

  LImprimantes.Service().Illisibles.insert("Bureau");
  // Here the failure comes at the opening itself, and must not leave the printer in the printing
  // state either.
  EXPECT_THROW(Printer().BeginDoc(), Exception);
  EXPECT_FALSE(Printer().Printing());
}
