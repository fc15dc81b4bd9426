#include <gtest/gtest.h>

#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"

TEST(Printer, SansServiceNiImprimante)
{
  EXPECT_TRUE(Printer().Printers().empty());
  EXPECT_EQ(Printer().GetPrinterIndex(), -1);
  EXPECT_THROW(Printer().ParametresCourants(), EPrinter);
  TImprimantesFactices LAucune({});
  EXPECT_EQ(Printer().GetPrinterIndex(), -1);
  EXPECT_THROW(Printer().Resolution(), EPrinter);
}

TEST(Printer, ImprimanteCouranteEtParDefaut)
{
  TImprimantesFactices LImprimantes({{"Bureau", false}, {"Accueil", true}, {"Salle 12", false}});
  EXPECT_EQ(Printer().Printers(), (std::vector<std::string>{"Bureau", "Accueil", "Salle 12"}));
  EXPECT_EQ(Printer().GetPrinterIndex(), 1);
  EXPECT_EQ(Printer().ParametresCourants().NomImprimante, "Accueil");
  Printer().SetPrinterIndex(2);
  EXPECT_EQ(Printer().ParametresCourants().NomImprimante, "Salle 12");
  EXPECT_THROW(Printer().SetPrinterIndex(3), EPrinter);
  EXPECT_EQ(Printer().GetPrinterIndex(), 2);
  Printer().SetPrinterIndex(-1);
  EXPECT_EQ(Printer().GetPrinterIndex(), 1);
  EXPECT_EQ(Printer().Resolution(), (TSize{600, 600}));
}

TEST(Printer, UneListeQuiRaccourcitLaisseUnIndiceAuDela)
{
  TImprimantesFactices LImprimantes({{"Bureau", true}, {"Accueil", false}});
  Printer().SetPrinterIndex(1);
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
  for (const TCas& c : LCas) {
    EXPECT_EQ(NomMediaDuCodePapier(c.Code), c.Nom);
    EXPECT_EQ(CodePapierDuNomMedia(c.Nom), c.Code);
  }
  EXPECT_EQ(NomMediaDuCodePapier(DMPAPER_USER), "");
  EXPECT_EQ(CodePapierDuNomMedia("custom_200x200mm"), DMPAPER_USER);
}
