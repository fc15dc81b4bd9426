/*
 * Checks the unit converter used for printing and the rule that one holder at a time owns the
 * current one. The first tests settle which resolution a converter takes, from a printer, a
 * context, the screen or a manual value, with 600 dpi when nothing usable is read. The next ones
 * check conversions between lengths and pixels, and the last ones follow TDetenteConvertisseur as
 * it takes, nests, replaces and releases the converter returned by ConvertisseurCourant.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Impression/ImpressionDessin.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"

namespace
{
// One printer reading that resolution; none without one.
std::unique_ptr<TImprimantesFactices> Imprimante(std::optional<TSize> AResolution)
{
  // A null result means that no fake is built at all, which is how the table expresses the cases
  // without a printer.
  if (!AResolution)
    return nullptr;
  auto LImprimantes = std::make_unique<TImprimantesFactices>(std::vector<TDescriptionImprimante>{{"Accueil", true}});
  LImprimantes->Service().ResolutionLue = *AResolution;
  return LImprimantes;
}

// A manual converter starts at 600 dpi, as the table below shows, and takes the given value on
// both axes.
TConvertisseurUnitesImp Manuel(int APpp)
{
  TConvertisseurUnitesImp LConvertisseur(ghcManuel);
  LConvertisseur.SetPixelsPerInchPrinter({APpp, APpp});
  return LConvertisseur;
}
}  // namespace

// A context wins over a printer; a reading of 0 falls back to 600, which also avoids a zero
// resolution in later conversions. The manual kind ignores the installed printer.
TEST(ConvertisseurUnitesImp, ResolutionSelonLeGenre)
{
  struct TCas
  {
    const char* Nom;
    TypeGenreHandleConvertisseur Genre;
    std::optional<TContexteResolution> Contexte;
    std::optional<TSize> Imprimante;
    TSize Attendu;
  };
  const TSize LEcran = TConvertisseurUnitesImp::PixelsPerInchScreen();
  const TCas LCas[] = {
    {"sans imprimante", ghcImprimante, std::nullopt, std::nullopt, {600, 600}},
    {"imprimante courante", ghcImprimante, std::nullopt, TSize{300, 150}, {300, 150}},
    {"imprimante qui lit 0", ghcImprimante, std::nullopt, TSize{0, 0}, {600, 600}},
    {"contexte d'imprimante donne", ghcImprimante, TContexteResolution{{1200, 1200}}, std::nullopt, {1200, 1200}},
    {"ecran", ghcEcran, std::nullopt, TSize{300, 300}, LEcran},
    {"ecran d'un contexte", ghcEcran, TContexteResolution{{120, 120}}, std::nullopt, {120, 120}},
    {"specifique", ghcSpecifique, TContexteResolution{{720, 360}}, std::nullopt, {720, 360}},
    {"specifique qui lit 0", ghcSpecifique, TContexteResolution{{0, 0}}, std::nullopt, {600, 600}},
    {"manuel", ghcManuel, std::nullopt, TSize{300, 300}, {600, 600}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Kept in a variable so that the fake lives until the end of the round; a temporary would be
    // gone before the converter is built.
    auto LImprimante = Imprimante(c.Imprimante);
    TConvertisseurUnitesImp LConvertisseur(c.Genre, c.Contexte);
    EXPECT_EQ(LConvertisseur.GetPixelsPerInchPrinter(), c.Attendu);
    // The screen reading stays that of the machine, even when a context gives another value such
    // as 120 for the target.
    EXPECT_EQ(LConvertisseur.GetPixelsPerInchScreenLu(), LEcran);
  }
}

// The selected printer, index 0, cannot be read: the converter uses the default one, and the
// global selection moves to index 1. With both unreadable, 600 remains.
TEST(ConvertisseurUnitesImp, UneImprimanteIllisibleLaisseLaPlaceALImprimanteParDefaut)
{
  TImprimantesFactices LImprimantes({{"Bureau", false}, {"Accueil", true}});
  LImprimantes.Service().ResolutionLue = {300, 300};
  Printer().SetPrinterIndex(0);
  LImprimantes.Service().Illisibles = {"Bureau"};
  EXPECT_EQ(TConvertisseurUnitesImp(ghcImprimante).GetPixelsPerInchPrinter(), (TSize{300, 300}));
  EXPECT_EQ(Printer().GetPrinterIndex(), 1);
  LImprimantes.Service().Illisibles = {"Bureau", "Accueil"};
  EXPECT_EQ(TConvertisseurUnitesImp(ghcImprimante).GetPixelsPerInchPrinter(), (TSize{600, 600}));
}

// On another kind the call is ignored without an error, and the resolution from the context stays.
TEST(ConvertisseurUnitesImp, SeulLeManuelPrendUneResolution)
{
  TConvertisseurUnitesImp LEcran(ghcEcran, TContexteResolution{{120, 120}});
  LEcran.SetPixelsPerInchPrinter({300, 300});
  EXPECT_EQ(LEcran.GetPixelsPerInchPrinter(), (TSize{120, 120}));
  EXPECT_EQ(Manuel(300).GetPixelsPerInchPrinter(), (TSize{300, 300}));
}

TEST(ConvertisseurUnitesImp, Conversions)
{
  // Different values on the two axes, so that a conversion using the wrong one is caught. Most
  // lengths below are one inch: 2.54 cm, 254 tenths of a millimetre, 72 picas.
  TConvertisseurUnitesImp LConvertisseur(ghcSpecifique, TContexteResolution{{600, 300}});
  EXPECT_EQ(LConvertisseur.CentimetresEnPixelsX(2.54), 600);
  EXPECT_EQ(LConvertisseur.CentimetresEnPixelsY(2.54), 300);
  EXPECT_DOUBLE_EQ(LConvertisseur.PixelsEn10eMillimetresX(600), 254.0);
  EXPECT_DOUBLE_EQ(LConvertisseur.PixelsEn10eMillimetresY(300), 254.0);
  EXPECT_EQ(LConvertisseur.InchesEnPixelsX(1.5), 900);
  EXPECT_EQ(LConvertisseur.Convert10eMillimetresEnPixelsX(254), 600);
  EXPECT_EQ(LConvertisseur.PicasEnPixelsY(72), 300);
  // Halves go to the even neighbour: 0.5 in at 5 dpi is 2.5 px, 1.5 in is 7.5 px.
  TConvertisseurUnitesImp LCinq = Manuel(5);
  // Rounding halves away from zero would give 3 here and -3 for the negative case; truncating
  // would give 7 instead of 8 for 7.5.
  EXPECT_EQ(LCinq.InchesEnPixelsX(0.5), 2);
  EXPECT_EQ(LCinq.InchesEnPixelsX(1.5), 8);
  EXPECT_EQ(LCinq.InchesEnPixelsY(-0.5), -2);
}

TEST(ConvertisseurUnitesImp, ConversionsVersLEcran)
{
  TConvertisseurUnitesImp LConvertisseur(ghcSpecifique, TContexteResolution{{600, 600}});
  // Read from the converter, so the test holds whatever the screen's resolution is.
  const int LEcran = LConvertisseur.GetPixelsPerInchScreenLu().cx;
  EXPECT_EQ(LConvertisseur.PixelsEnPixelsEcranX(600), LEcran);
  EXPECT_EQ(LConvertisseur.MillimetresEnPixelsEcranX(25.4), LEcran);
  EXPECT_NEAR(LConvertisseur.PixelsEcranXEnMillimetres(LEcran), 25.4, 1e-9);
  EXPECT_NEAR(LConvertisseur.PixelsEcranYEnMillimetres(LEcran), 25.4, 1e-9);
}

// The same holder may nest: the inner hold puts its own converter in place and its end restores
// the first. Another holder gets an exception, and the current converter does not change.
TEST(ConvertisseurCourant, UnDetenteurALaFois)
{
  // These integers serve only as two distinct addresses to identify the holders; their values are
  // not used.
  int LRapport = 0;
  int LAutre = 0;
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
  {
    TDetenteConvertisseur LDetente(&LRapport, std::make_unique<TConvertisseurUnitesImp>(ghcManuel));
    TConvertisseurUnitesImp* LPremier = ConvertisseurCourant();
    ASSERT_NE(LPremier, nullptr);
    EXPECT_THROW(TDetenteConvertisseur(&LAutre, std::make_unique<TConvertisseurUnitesImp>(ghcEcran)), EConvertisseurDetenu);
    EXPECT_EQ(ConvertisseurCourant(), LPremier);
    {
      TDetenteConvertisseur LImbriquee(&LRapport, std::make_unique<TConvertisseurUnitesImp>(ghcEcran));
      EXPECT_EQ(ConvertisseurCourant()->GenreHandle(), ghcEcran);
    }
    EXPECT_EQ(ConvertisseurCourant(), LPremier);
    // Swaps the converter under the same hold, so LPremier must not be used from here on.
    LDetente.Remplacer(std::make_unique<TConvertisseurUnitesImp>(ghcSpecifique, TContexteResolution{{300, 300}}));
    EXPECT_EQ(ConvertisseurCourant()->GenreHandle(), ghcSpecifique);
  }
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
}

// Unwinding the stack destroys the hold, which releases the converter. A different holder can then
// take it, which would throw if the first were still registered.
TEST(ConvertisseurCourant, RelacheSurUneException)
{
  int LRapport = 0;
  int LAutre = 0;
  try {
    TDetenteConvertisseur LDetente(&LRapport, std::make_unique<TConvertisseurUnitesImp>(ghcManuel));
    throw Exception("génération interrompue");
  } catch (const Exception&) {}
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
  TDetenteConvertisseur LSuivante(&LAutre, std::make_unique<TConvertisseurUnitesImp>(ghcManuel));
  EXPECT_NE(ConvertisseurCourant(), nullptr);
}
