/*
 * Checks how the drawn input field turns a kind and a number into text, how it sizes itself and
 * where its text ends once a glyph is added. The field is created by a shared fixture that
 * provides the plain and the hovered bitmap. Expected sizes are rebuilt from the measured
 * character and the DPI-adapted margins, so they hold at other resolutions.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawEdit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Fondation/DateFormat.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "tests/CommunProduits/Affichage/Saisies/HoteDessinEssai.h"

namespace
{

using DrawEditTest = HoteDessinTest;

TEST_F(DrawEditTest, EachKindOfValueGivesItsText)
{
  struct TCas
  {
    uint8_t Genre;
    double Valeur;
    int Decimales;
    std::string Attendu;
  };
  // Read from the settings so that the expected texts hold whatever the decimal separator is.
  const std::string d = FormatSettingsParDefaut().DecimalSeparator;
  // Integers are cut towards zero (7.9 gives 7, -7.9 gives -7). A duration runs past 24 hours:
  // 26.25 / 24 of a day gives 26h15. A date of zero or less gives an empty text, and so does the
  // unknown kind 7.
  const TCas LCas[] = {
    {gvTexte, 12.5, 2, "kg"},
    {gvDecimal, 3.14159, 2, "3" + d + "14"},
    {gvDecimal, 2, 0, "2"},
    {gvEntier, 7.9, 2, "7"},
    {gvEntier, -7.9, 2, "-7"},
    {gvDecimalUnite, 12.5, 1, "12" + d + "5 kg"},
    {gvHeure, 8.5 / 24, 0, "08:30"},
    {gvDuree, 26.25 / 24, 0, "26h15"},
    {gvDate, 0, 0, ""},
    {gvDate, -3, 0, ""},
    {gvDate, 45000, 0, FormatDateTime(CalculerFormatsDate().Affichage, 45000)},
    {7, 1, 0, ""},
  };
  TDrawEdit* LChamp = Creer<TDrawEdit>(Bounds(2, 2, 120, 20));
  // The same text serves as the value of gvTexte and as the unit of gvDecimalUnite.
  LChamp->SetTexte("kg");
  for (const TCas& C : LCas) {
    SCOPED_TRACE(testing::Message() << int(C.Genre) << " " << C.Valeur);
    LChamp->SetDecimales(C.Decimales);
    LChamp->SetValeur(C.Genre, C.Valeur);
    EXPECT_EQ(LChamp->TexteAffiche(), C.Attendu);
  }
  // Shows that the expected date is a real ten-character text, not an empty one matching an empty
  // result.
  EXPECT_EQ(FormatDateTime(CalculerFormatsDate().Affichage, 45000).size(), 10u);
}

TEST_F(DrawEditTest, SizeComesFromTheCharactersTheMarginsAndTheGlyph)
{
  TDrawEdit* LChamp = Creer<TDrawEdit>(Bounds(2, 2, 0, 0));
  const TSize c = LChamp->TailleCar();
  // The horizontal margin never goes below 2 nor the vertical one below 1, however small the DPI
  // scaling.
  const int h = std::max(2, AdapterAuDPICourant(2));
  const int v = std::max(1, AdapterAuDPICourant(2));
  EXPECT_EQ(LChamp->GetHeight(), 2 * v + c.cy);
  // Fewer than two characters count as two.
  EXPECT_EQ(LChamp->GetWidth(), 2 * c.cx + 2 * h);
  LChamp->SetNombreCaracteres(10);
  EXPECT_EQ(LChamp->GetWidth(), 10 * c.cx + 2 * h);
  LChamp->SetInfoChar(TypeInfoChar::CreateBasic(0xF044, clNone, efsNormal, rNormal));
  // With both margins at 2 and characters 14 high, the height is 18 and the glyph adds 18 + 1 - 4
  // = 15: the character height plus half a margin.
  EXPECT_EQ(LChamp->GetWidth(), 10 * c.cx + 2 * h + LChamp->GetHeight() + h / 2 - 2 * v);
}

TEST_F(DrawEditTest, CursorIsAnIBeamWhileEnabledAndTheFrameTurnsBlueWhenHovered)
{
  TDrawEdit* LChamp = Creer<TDrawEdit>(Bounds(2, 2, 100, 20));
  EXPECT_EQ(LChamp->GetCurseurAt(5, 5, crArrow), crIBeam);
  LChamp->SetEnabled(false);
  EXPECT_EQ(LChamp->GetCurseurAt(5, 5, crArrow), crArrow);
  EXPECT_EQ(LChamp->GetCurseur(), crDefault);
  LChamp->SetEnabled(true);
  LChamp->SetTexte("Lundi");
  // y = 2 is the field's top row, so this pixel belongs to the frame.
  EXPECT_EQ(FPrincipal.CouleurPixel(50, 2), CouleurCadreSaisie());
  LChamp->SetSurvol(true, LChamp->TailleCar());
  EXPECT_EQ(FSurvol.CouleurPixel(50, 2), CouleurFocus());
  EXPECT_EQ(FSurvol.CouleurPixel(98, 12), CouleurFondSaisie(false));
}

TEST_F(DrawEditTest, TheTextStopsHalfAMarginBeforeTheGlyphAtTheRight)
{
  TDrawEdit* LChamp = Creer<TDrawEdit>(Bounds(2, 2, 120, 20));
  LChamp->SetTexte("Lundi");
  const int h = std::max(2, AdapterAuDPICourant(2));
  EXPECT_EQ(LChamp->RectTexte().Right, 2 + 120 - h);
  LChamp->SetInfoChar(TypeInfoChar::CreateBasic(0xF044, clNone, efsNormal, rNormal));
  // The text rectangle is read after a repaint so that it takes the new glyph into account.
  LChamp->Redessiner();
  // Only an upper bound is checked, as the glyph's exact width is not computed here; the left edge
  // must not move.
  EXPECT_LT(LChamp->RectTexte().Right, 2 + 120 - h - h / 2 - 4);
  EXPECT_EQ(LChamp->RectTexte().Left, 2 + h);
}

}  // namespace
