/*
 * Checks the text, font, image and border helpers of TDessinImp against results that can be worked
 * out by hand. The text tests draw on a canvas with fixed metrics that records each text with its
 * rectangle; the image and border tests read pixels back from small bitmaps. Most tests run a
 * table of cases through one helper. The fixture's canvas accumulates what is drawn on it, so a
 * test that counts texts over several independent calls takes a new canvas for them.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Impression/ImpressionDessin.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "Plateforme/Dessin/CanvasCapture.h"

// Fixed metrics: at a font height of -10 every character is 5 pixels wide and 12 high.
namespace
{
class DessinImp : public ::testing::Test
{
protected:
  // The starting height behind the widths in these tests: a character takes half the height,
  // rounded down, so 5 pixels at 10 and 2 at 5.
  DessinImp() { FCanvas.Font().SetHeight(-10); }

  std::vector<std::string> Textes() const
  {
    std::vector<std::string> LTextes;
    for (const TTexteCapture& t : FCanvas.Textes())
      LTextes.push_back(t.Texte);
    return LTextes;
  }

  // Wraps with a space as the separator and returns the lines; the helper's own answer goes to
  // AReponse when the caller wants it, since an empty list alone does not tell success from
  // failure.
  std::vector<std::string> Decomposer(const std::string& ATexte, int ALargeur, bool ACouper, bool* AReponse = nullptr)
  {
    std::vector<std::string> LLignes;
    bool LReponse = TDessinImp::DecomposerTexteAvecRetourChariot(FCanvas, ATexte, ALargeur, " ", &LLignes, ACouper);
    if (AReponse)
      *AReponse = LReponse;
    return LLignes;
  }

  TCanvasMetriquesFixes FCanvas;
};
}  // namespace

TEST_F(DessinImp, CouperTexte)
{
  struct TCas
  {
    int Largeur;
    const char* Texte;
    const char* Marqueur;
    const char* Attendu;
  };
  // The limit is inclusive: six characters of 5 pixels fill 30 and stay whole. At 20 there is room
  // for four, marker included, hence three letters and the dot.
  const TCas LCas[] = {
    {30, "abcdef", "...", "abcdef"},
    {20, "abcdef", ".", "abc."},
    {12, "abcdef", "...", "..."},  // narrower than the marker: the marker alone
    {20, "éèàçùô", ".", "éèà."},  // characters, not bytes
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(TDessinImp::CouperTexte(FCanvas, c.Largeur, c.Texte, c.Marqueur), c.Attendu) << c.Texte;
}

TEST_F(DessinImp, CalculerTaillePolice)
{
  struct TCas
  {
    TRect Rect;
    std::string Texte;
    int Attendu;
  };
  // A rectangle without width or height gives 0. "abcd" takes 20 of the 100 pixels and could grow
  // in a rectangle 20 high, yet the answer stays at 10: the size is never raised above the font's
  // own in these cases.
  const TCas LCas[] = {
    {{0, 0, 0, 20}, "abcd", 0},
    {{0, 20, 100, 20}, "abcd", 0},
    {{0, 0, 100, 20}, "abcd", 10},
    {{0, 0, 100, 6}, "abcd", 6},  // no higher than the rectangle
    {{0, 0, 100, 20}, std::string(40, 'x'), 5},  // 200 wide at 10, 80 at 5
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(TDessinImp::CalculerTaillePolice(FCanvas, c.Rect, c.Texte), c.Attendu) << c.Texte;
    // Measuring must leave the font as it was, or the next case would start from another size.
    EXPECT_EQ(FCanvas.Font().GetHeight(), -10);
  }
}

TEST_F(DessinImp, EcrireTexteAjusteGardeLaTailleMinimale)
{
  // No size fits an empty rectangle, so the minimum of 5 decides and the text is drawn all the
  // same.
  TDessinImp::EcrireTexteAjuste(FCanvas, {0, 0, 0, 0}, "abc", 5, taLeftJustify, taLeftJustify, false, "");
  ASSERT_EQ(FCanvas.Textes().size(), 1u);
  EXPECT_EQ(FCanvas.Textes()[0].Rect.Right - FCanvas.Textes()[0].Rect.Left, 3 * 2);  // drawn at height 5
  EXPECT_EQ(FCanvas.Font().GetHeight(), -10);
}

TEST_F(DessinImp, EcrireTexteAligne)
{
  struct TCas
  {
    TAlignment Horiz;
    TAlignment Vert;
    int Orientation;
    TPoint Attendu;
  };
  // The vertical alignment reuses the horizontal names: left means top, right means bottom. "abcd"
  // measures 20 by 12 in a rectangle of 100 by 30, so centred gives (100 - 20) / 2 = 40 and (30 -
  // 12) / 2 = 9, and the far corner gives 80 and 18.
  const TCas LCas[] = {
    {taLeftJustify, taLeftJustify, 0, {0, 0}},
    {taCenter, taCenter, 0, {40, 9}},
    {taRightJustify, taRightJustify, 0, {80, 18}},
    {taCenter, taCenter, 900, {0, 25}},  // turned: (0 + 30 + 20) div 2, from the left edge
  };
  for (const TCas& c : LCas) {
    TCanvasMetriquesFixes LCanvas;
    LCanvas.Font().SetHeight(-10);
    LCanvas.Font().SetOrientation(c.Orientation);
    // A brush style and a text alignment set beforehand, which the call has to give back
    // unchanged.
    LCanvas.Brush().SetStyle(bsSolid);
    LCanvas.SetTextAlign(TA_BASELINE);
    TDessinImp::EcrireTexte(LCanvas, {0, 0, 100, 30}, "abcd", c.Horiz, c.Vert, false, "");
    ASSERT_EQ(LCanvas.Textes().size(), 1u);
    EXPECT_EQ(LCanvas.Textes()[0].Rect.Left, c.Attendu.X);
    if (c.Orientation == 0) {
      EXPECT_EQ(LCanvas.Textes()[0].Rect.Top, c.Attendu.Y);
    }
    EXPECT_EQ(LCanvas.Brush().GetStyle(), bsSolid);
    EXPECT_EQ(LCanvas.GetTextAlign(), static_cast<uint32_t>(TA_BASELINE));
  }
}

TEST_F(DessinImp, TexteDroiteGagneLaPlace)
{
  // The right text and one space take the whole width: the left text is not drawn.
  TDessinImp::EcrireTextesDroiteEtGaucheAjustes(FCanvas, {0, 0, 50, 12}, "abcdefghi", "xy", 10, taCenter);
  // Nine characters and the space make 45 + 5 = 50 pixels, the whole rectangle. The right-hand
  // text is the first of the two arguments, although the left one is drawn first when both fit, as
  // below.
  EXPECT_EQ(Textes(), (std::vector<std::string>{"abcdefghi"}));
  TCanvasMetriquesFixes LCanvas;
  LCanvas.Font().SetHeight(-10);
  TDessinImp::EcrireTextesDroiteEtGaucheAjustes(LCanvas, {0, 0, 100, 12}, "droite", "gauche", 1, taCenter);
  ASSERT_EQ(LCanvas.Textes().size(), 2u);
  EXPECT_EQ(LCanvas.Textes()[0].Texte, "gauche");
  EXPECT_EQ(LCanvas.Textes()[1].Rect.Right, 100);
}

TEST_F(DessinImp, DecomposerTexte)
{
  struct TCas
  {
    const char* Nom;
    std::string Texte;
    int Largeur;
    bool Couper;
    std::vector<std::string> Lignes;
    bool Reponse;
  };
  // A line takes words while they fit: "un deux" is 35 pixels, and " trois" would bring it to 65.
  // Empty text still yields one empty line, and a blank paragraph is kept. For a word that is too
  // long, Couper decides: true spreads it over lines of four characters, false keeps a single line
  // with one character more than fits. A width below one character gives no line and a false
  // answer.
  const TCas LCas[] = {
    {"trois mots", "un deux trois", 40, false, {"un deux", "trois"}, true},
    {"vide", "", 40, false, {""}, true},
    {"paragraphes", "un\r\n\r\ndeux", 40, false, {"un", "", "deux"}, true},
    {"mot trop long coupe", "abcdefghij", 20, false, {"abcde"}, true},
    {"mot trop long sur plusieurs lignes", "abcdefghij", 20, true, {"abcd", "efgh", "ij"}, true},
    {"mot apres un mot", "un abcdefghij", 20, true, {"un", "abcd", "efgh", "ij"}, true},
    {"plus etroit qu'un caractere", "abc", 3, true, {}, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    bool LReponse = false;
    EXPECT_EQ(Decomposer(c.Texte, c.Largeur, c.Couper, &LReponse), c.Lignes);
    EXPECT_EQ(LReponse, c.Reponse);
  }
  std::vector<std::string> LLignes;
  // Without a list to receive the lines the answer is false, even for text that would fit.
  EXPECT_FALSE(TDessinImp::DecomposerTexte(FCanvas, "abc", 40, " ", nullptr, false));
}

TEST_F(DessinImp, UnMotBienPlusLongQueQuatreLignesEstGardeEntier)
{
  std::string LMot;
  for (int i = 0; i < 100; ++i)
    LMot += static_cast<char>('a' + i % 26);
  bool LReponse = false;
  std::vector<std::string> LLignes = Decomposer(LMot, 20, true, &LReponse);
  EXPECT_TRUE(LReponse);
  // Four characters of 5 pixels per line, so 100 characters need 25 lines; joined again below,
  // they must give the word without loss.
  EXPECT_EQ(LLignes.size(), 25u);
  std::string LRejoint;
  for (const std::string& l : LLignes) {
    EXPECT_LE(FCanvas.TextWidth(l), 20);
    LRejoint += l;
  }
  EXPECT_EQ(LRejoint, LMot);
}

TEST_F(DessinImp, EcrireTexteMultiligne)
{
  // Lines advance by the font height, 10, not by the 12 of the text: a rectangle 9 high holds
  // none, so nothing is drawn.
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(FCanvas, {0, 0, 40, 9}, "un deux", taLeftJustify, taLeftJustify, 0, " ", "...", false));
  EXPECT_TRUE(FCanvas.Textes().empty());
  EXPECT_TRUE(
    TDessinImp::EcrireTexteMultiligne(FCanvas, {0, 0, 40, 25}, "un deux trois quatre", taLeftJustify, taLeftJustify, 0, " ", "...", false));
  // A height of 25 holds two lines of 10. The last one stands for the words left over and carries
  // the marker: "trois..." is eight characters, exactly 40 pixels.
  EXPECT_EQ(Textes(), (std::vector<std::string>{"un deux", "trois..."}));
  ASSERT_EQ(FCanvas.Textes().size(), 2u);
  // The 12-high text is centred in its 10-pixel line, so it starts one pixel above it, at 9.
  EXPECT_EQ(FCanvas.Textes()[1].Rect.Top, 10 + (10 - 12) / 2);
}

TEST(DessinImpSimple, ReduireRect)
{
  struct TCas
  {
    TRect Rect;
    double Taux;
    TRect Attendu;
  };
  // The rate is the share of the size that is kept: 0.8 of 100 by 50 removes 10 on each side and 5
  // above and below. A negative rate would cross the edges; the right and bottom then stop at the
  // left and top, which gives an empty rectangle.
  const TCas LCas[] = {
    {{0, 0, 100, 50}, 0.8, {10, 5, 90, 45}},
    {{0, 0, 5, 5}, 0.0, {2, 2, 3, 3}},  // 2.5 rounds to 2
    {{0, 0, 100, 50}, -1.0, {100, 50, 100, 50}},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(TDessinImp::ReduireRect(c.Rect, c.Taux), c.Attendu);
}

TEST(DessinImpSimple, Polices)
{
  TFont LPolice;
  LPolice.SetSize(8);
  // The answer tells whether the font changed. Size 8 is already right at 96 DPI; at 192 it
  // becomes 8 × 192 / 72 = 21.3, hence -21.
  EXPECT_FALSE(TDessinImp::AdapterResolutionFont(96, LPolice));
  EXPECT_TRUE(TDessinImp::AdapterResolutionFont(192, LPolice));
  EXPECT_EQ(LPolice.GetHeight(), -21);

  LPolice.SetStyle({fsBold});
  LPolice.SetColor(clRed);
  // The caller owns the new font, which takes over height, weight and colour; the angle is in
  // tenths of a degree, so 900 is a quarter turn.
  std::unique_ptr<TFont> LTournee = TDessinImp::CreerPoliceInclinee(LPolice, 900);
  EXPECT_EQ(LTournee->GetOrientation(), 900);
  EXPECT_EQ(LTournee->GetHeight(), -21);
  EXPECT_EQ(LTournee->GetWeight(), 700);
  EXPECT_EQ(LTournee->GetColor(), clRed);

  int LRapport = 0;
  TDetenteConvertisseur LDetente(&LRapport, std::make_unique<TConvertisseurUnitesImp>(ghcManuel));
  TDessinImp::FixerPolice(LPolice, "Arial", 12);
  EXPECT_EQ(LPolice.GetName(), "Arial");
  EXPECT_EQ(LPolice.GetHeight(), -100);
}

TEST(DessinImpSimple, ImageEnNiveauxDeGris)
{
  struct TCas
  {
    TColor Source;
    bool Gris;
    TColor Attendu;
  };
  // The weights are 0.3, 0.59 and 0.11: full green gives 150.45, so 150, and full blue 28.05, so
  // 28.
  const TCas LCas[] = {
    {clRed, true, RGB(76, 76, 76)},  // 0.3 × 255 = 76.5, the half to the even neighbour
    {RGB(0, 255, 0), true, RGB(150, 150, 150)},
    {RGB(0, 0, 255), true, RGB(28, 28, 28)},
    {clRed, false, clRed},
  };
  for (const TCas& c : LCas) {
    TBitmap LSource(2, 2);
    LSource.Canvas().Brush().SetColor(c.Source);
    LSource.Canvas().FillRect({0, 0, 2, 2});
    TPngImage LImage;
    LImage.AssignBitmap(LSource);
    TBitmap LPage(4, 4);
    TDessinImp::DessinerImageSurCanvas(LPage.Canvas(), {0, 0, 4, 4}, &LImage, c.Gris, clWhite);
    EXPECT_EQ(LPage.CouleurPixel(1, 1), c.Attendu) << c.Source;
  }
  // Without an image nothing is painted: the pixel of the new bitmap stays transparent.
  TBitmap LPage(4, 4);
  TDessinImp::DessinerImageSurCanvas(LPage.Canvas(), {0, 0, 4, 4}, nullptr, true, clWhite);
  EXPECT_EQ(LPage.AlphaPixel(1, 1), 0);
}

TEST(DessinImpSimple, EncadrerRect)
{
  struct TCas
  {
    TypeTraitsCellule Traits;
    bool Haut, Droite, Bas, Gauche;
  };
  // The frame trait wins over single sides: combined with the top alone, it still draws all four.
  const TCas LCas[] = {
    {{impTraitCadre, impTraitHaut}, true, true, true, true},
    {{impTraitHaut}, true, false, false, false},
    {{impTraitDroite, impTraitGauche}, false, true, false, true},
    {{impTraitBas}, false, false, true, false},
    {{}, false, false, false, false},
  };
  for (const TCas& c : LCas) {
    TBitmap LPage(12, 12);
    LPage.Canvas().Brush().SetColor(clWhite);
    LPage.Canvas().FillRect({0, 0, 12, 12});
    LPage.Canvas().Pen().SetColor(clBlack);
    TDessinImp::EncadrerRect(LPage.Canvas(), {2, 2, 9, 9}, c.Traits);
    // Right and bottom lines fall on 9 itself, whereas FillRect would stop before it. One pixel is
    // probed in each side, and the centre must stay white.
    auto Noir = [&](int x, int y) { return LPage.CouleurPixel(x, y) == clBlack; };
    EXPECT_EQ(Noir(5, 2), c.Haut);
    EXPECT_EQ(Noir(9, 5), c.Droite);
    EXPECT_EQ(Noir(5, 9), c.Bas);
    EXPECT_EQ(Noir(2, 5), c.Gauche);
    EXPECT_FALSE(Noir(5, 5));
  }
}

// A long paragraph wraps as the word-by-word search would: each line holds as many words as
// fit, the next word would not, and no word is lost.
TEST_F(DessinImp, UnLongParagrapheSeCoupeAuDernierMotQuiTient)
{
  const char* LMots[] = {"les", "appréciations", "de", "l'équipe", "pédagogique", "sont", "reportées", "sur", "le", "bulletin"};
  std::string LTexte;
  // Steps of 7 modulo 10 go through all ten words before repeating, in an order other than the
  // table's.
  for (int i = 0; i < 200; ++i)
    LTexte += std::string(i ? " " : "") + LMots[(i * 7) % 10];
  // 97 is no multiple of 5, so 19 characters fit with 2 pixels to spare. The longest word takes 65
  // pixels and fits even in 70, so no word needs cutting.
  for (int LLargeur : {70, 97, 250}) {
    SCOPED_TRACE(LLargeur);
    std::vector<std::string> LLignes = Decomposer(LTexte, LLargeur, false);
    std::string LRejoint;
    for (size_t i = 0; i < LLignes.size(); ++i) {
      EXPECT_LE(FCanvas.TextWidth(LLignes[i]), LLargeur) << LLignes[i];
      // The last line has no successor to try, so only the others are checked for being full.
      if (i + 1 < LLignes.size()) {
        std::string LSuivant = LLignes[i + 1].substr(0, LLignes[i + 1].find(' '));
        EXPECT_GT(FCanvas.TextWidth(LLignes[i] + " " + LSuivant), LLargeur) << LLignes[i];
      }
      LRejoint += (i ? " " : "") + LLignes[i];
    }
    EXPECT_EQ(LRejoint, LTexte);
  }
}
