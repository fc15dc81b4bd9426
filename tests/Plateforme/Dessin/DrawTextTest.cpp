// Layout of DrawText on the fixed-metrics canvas: Tahoma -11 gives cells 13 pixels high,
// ascent 11, and every character 5 pixels wide.
#include <gtest/gtest.h>

#include "Plateforme/Dessin/CanvasCapture.h"

namespace
{
// Runs DrawText over two tables of cases, one that only measures and one that draws, then checks
// font metrics and text alignment. Every expected number follows from the fixed metrics, so it can
// be worked out by hand: a width is the number of characters times 5, a height the number of lines
// times 13. Each case gets a fresh canvas, whose list of captured texts shows what was drawn and
// where.
struct TCasCalcul
{
  const char* Nom;
  std::string Texte;
  TRect Rect;
  uint32_t Flags;
  TRect Attendu;
  int Hauteur;
};

TEST(DrawText, MetriquesFixes)
{
  TFont LPolice;
  EXPECT_EQ(MetriquesFixes(LPolice), (TTextMetric{13, 11, 2, 2, 0, 5, FW_NORMAL, false, false, false}));
  // A positive height is the whole cell, internal leading included; a negative one such as -11
  // leaves the leading out, which makes 11 + 2 = 13.
  LPolice.SetHeight(15);  // cell height
  TTextMetric LTm = MetriquesFixes(LPolice);
  EXPECT_EQ(LTm.tmHeight, 15);
  EXPECT_EQ(LTm.tmInternalLeading, 3);
  EXPECT_EQ(LTm.tmAveCharWidth, 6);
  // Bold widens each character by one pixel: 6 becomes 7 at this height.
  LPolice.SetStyle({fsBold});
  EXPECT_EQ(MetriquesFixes(LPolice).tmAveCharWidth, 7);
  EXPECT_EQ(MetriquesFixes(LPolice).tmWeight, FW_BOLD);
}

TEST(DrawText, RectangleCalcule)
{
  // In 40 pixels 8 characters fit, so "un deux" (35) stays together and three lines make 39. A
  // single word wider than the rectangle widens the result instead of being cut: 12 characters
  // give 60. An empty line in the middle counts, but a final line break adds none. A tab goes to
  // the next multiple of 8 characters, so "b" starts at 40 and ends at 45.
  const TCasCalcul Cas[] = {
    {"une ligne", "Bonjour", Rect(0, 0, 100, 50), DT_SINGLELINE, Rect(0, 0, 35, 13), 13},
    {"une ligne plus large que le rectangle", "Bonjour", Rect(10, 5, 20, 50), DT_SINGLELINE | DT_END_ELLIPSIS, Rect(10, 5, 45, 18), 13},
    {"coupure aux mots", "un deux trois quatre", Rect(0, 0, 40, 0), DT_WORDBREAK, Rect(0, 0, 35, 39), 39},
    {"mot plus large que la ligne", "abcdefghijkl mn", Rect(0, 0, 40, 0), DT_WORDBREAK | DT_WORD_ELLIPSIS, Rect(0, 0, 60, 26), 26},
    {"sans coupure, une ligne par paragraphe", "ligne1\r\nligne22\n", Rect(0, 0, 10, 0), 0, Rect(0, 0, 35, 26), 26},
    {"lignes vides gardées", "a\n\nb", Rect(0, 0, 100, 0), 0, Rect(0, 0, 5, 39), 39},
    {"une ligne : retours ignorés", "a\r\nb", Rect(0, 0, 100, 0), DT_SINGLELINE, Rect(0, 0, 10, 13), 13},
    {"préfixe retiré", "&Fichier", Rect(0, 0, 100, 0), DT_SINGLELINE, Rect(0, 0, 35, 13), 13},
    {"sans préfixe", "&Fichier", Rect(0, 0, 100, 0), DT_SINGLELINE | DT_NOPREFIX, Rect(0, 0, 40, 13), 13},
    {"double esperluette", "a&&b", Rect(0, 0, 100, 0), DT_SINGLELINE, Rect(0, 0, 15, 13), 13},
    {"tabulations", "a\tb", Rect(0, 0, 100, 0), DT_SINGLELINE | DT_EXPANDTABS, Rect(0, 0, 45, 13), 13},
    {"interligne externe", "a\nb", Rect(0, 0, 100, 0), DT_EXTERNALLEADING, Rect(0, 0, 5, 26), 26},
    {"texte vide", "", Rect(3, 4, 100, 50), DT_SINGLELINE, Rect(3, 4, 3, 4), 0},
  };
  for (const TCasCalcul& C : Cas) {
    TCanvasMetriquesFixes LCanvas;
    // DrawText writes its result into the rectangle it receives, hence a copy of the constant
    // case.
    TRect R = C.Rect;
    EXPECT_EQ(LCanvas.DrawText(C.Texte, R, C.Flags | DT_CALCRECT), C.Hauteur) << C.Nom;
    EXPECT_EQ(R, C.Attendu) << C.Nom;
    // Measuring must not draw: nothing may have been captured.
    EXPECT_TRUE(LCanvas.Textes().empty()) << C.Nom;
  }
}

struct TCasDessin
{
  const char* Nom;
  std::string Texte;
  TRect Rect;
  uint32_t Flags;
  std::vector<TTexteCapture> Attendu;
  // Retour is where the text ends below the top of the rectangle, not its height: centred in 50
  // pixels, the line starts at (50 - 13) / 2 = 18 and the value is 31.
  int Retour;
};

TEST(DrawText, LignesDessinees)
{
  // An ellipsis takes 3 of the characters that fit: 40 pixels hold 8, so 5 letters and "...". For
  // a path, 100 pixels hold 20: "\fichier.txt" takes 12 and the dots 3, which leaves 5 for
  // "C:\do". In the case with a height of 30, a third line would end at 39; it is dropped, and
  // "trois" receives the dots although it would fit by itself.
  const TCasDessin Cas[] = {
    {"gauche", "abc", Rect(0, 0, 100, 50), DT_SINGLELINE, {{"abc", Rect(0, 0, 15, 13)}}, 13},
    {"centré", "abc", Rect(0, 0, 100, 50), DT_SINGLELINE | DT_CENTER, {{"abc", Rect(42, 0, 57, 13)}}, 13},
    {"à droite", "abc", Rect(0, 0, 100, 50), DT_SINGLELINE | DT_RIGHT, {{"abc", Rect(85, 0, 100, 13)}}, 13},
    {"centré verticalement", "abc", Rect(0, 0, 100, 50), DT_SINGLELINE | DT_VCENTER, {{"abc", Rect(0, 18, 15, 31)}}, 31},
    {"en bas", "abc", Rect(0, 0, 100, 50), DT_SINGLELINE | DT_BOTTOM, {{"abc", Rect(0, 37, 15, 50)}}, 50},
    {"centrage vertical sans une ligne : ignoré", "abc", Rect(0, 0, 100, 50), DT_VCENTER, {{"abc", Rect(0, 0, 15, 13)}}, 13},
    {"ellipse de fin", "abcdefghijkl", Rect(0, 0, 40, 13), DT_SINGLELINE | DT_END_ELLIPSIS, {{"abcde...", Rect(0, 0, 40, 13)}}, 13},
    {"ellipse de mot", "abcdefghijkl", Rect(0, 0, 40, 13), DT_SINGLELINE | DT_WORD_ELLIPSIS, {{"abcde...", Rect(0, 0, 40, 13)}}, 13},
    {"sans ellipse : coupé par le clip", "abcdefghijkl", Rect(0, 0, 40, 13), DT_SINGLELINE, {{"abcdefghijkl", Rect(0, 0, 60, 13)}}, 13},
    {"ellipse de chemin",
     "C:\\dossier\\sous\\fichier.txt",
     Rect(0, 0, 100, 13),
     DT_SINGLELINE | DT_PATH_ELLIPSIS,
     {{"C:\\do...\\fichier.txt", Rect(0, 0, 100, 13)}},
     13},
    {"ellipse de chemin sans séparateur",
     "abcdefghijklmnopqrstuvwxyz",
     Rect(0, 0, 100, 13),
     DT_SINGLELINE | DT_PATH_ELLIPSIS,
     {{"abcdefghijklmnopq...", Rect(0, 0, 100, 13)}},
     13},
    {"coupure aux mots",
     "un deux trois quatre",
     Rect(0, 0, 40, 100),
     DT_WORDBREAK,
     {{"un deux", Rect(0, 0, 35, 13)}, {"trois", Rect(0, 13, 25, 26)}, {"quatre", Rect(0, 26, 30, 39)}},
     39},
    {"mot trop long abrégé",
     "abcdefghijkl mn",
     Rect(0, 0, 40, 100),
     DT_WORDBREAK | DT_WORD_ELLIPSIS,
     {{"abcde...", Rect(0, 0, 40, 13)}, {"mn", Rect(0, 13, 10, 26)}},
     26},
    {"ligne partielle cachée, ellipse sur la dernière visible",
     "un deux trois quatre",
     Rect(0, 0, 40, 30),
     DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS,
     {{"un deux", Rect(0, 0, 35, 13)}, {"trois...", Rect(0, 13, 40, 26)}},
     26},
    {"tabulation", "a\tb", Rect(0, 0, 100, 13), DT_SINGLELINE | DT_EXPANDTABS, {{"a", Rect(0, 0, 5, 13)}, {"b", Rect(40, 0, 45, 13)}}, 13},
    // The tab length shares its byte with other flags, as on the platform.
    {"tabulations de 2 caractères",
     "a\tb",
     Rect(0, 0, 100, 13),
     DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (2 << 8),
     {{"a", Rect(0, 0, 5, 13)}, {"b", Rect(10, 0, 15, 13)}},
     13},
    {"préfixe seul : rien d'écrit", "&Ok", Rect(0, 0, 100, 13), DT_SINGLELINE | DT_PREFIXONLY, {}, 13},
  };
  for (const TCasDessin& C : Cas) {
    TCanvasMetriquesFixes LCanvas;
    LCanvas.Brush().SetStyle(bsClear);
    TRect R = C.Rect;
    EXPECT_EQ(LCanvas.DrawText(C.Texte, R, C.Flags), C.Retour) << C.Nom;
    EXPECT_EQ(LCanvas.Textes(), C.Attendu) << C.Nom;
    // Unlike a measurement, drawing leaves the caller's rectangle as it was.
    EXPECT_EQ(R, C.Rect) << C.Nom;
  }
}

TEST(DrawText, TexteAlignementsEtLigneDeBase)
{
  TCanvasMetriquesFixes LCanvas;
  // The point is the right end of the baseline: four characters span 80 to 100, and the top is 50
  // - 11 = 39, which puts the bottom of the cell at 52.
  LCanvas.SetTextAlign(TA_BASELINE | TA_RIGHT);
  LCanvas.TextOut(100, 50, "abcd");
  // Here the point is the middle of the bottom edge: 10 pixels on each side of 100, and a top at
  // 50 - 13 = 37.
  LCanvas.SetTextAlign(TA_CENTER | TA_BOTTOM);
  LCanvas.TextOut(100, 50, "abcd");
  ASSERT_EQ(LCanvas.Textes().size(), 2u);
  EXPECT_EQ(LCanvas.Textes()[0].Rect, Rect(80, 39, 100, 52));
  EXPECT_EQ(LCanvas.Textes()[1].Rect, Rect(90, 37, 110, 50));
}
}  // namespace
