// Inline elements laid out on a canvas with fixed metrics (Arial 8: characters 5 pixels wide,
// "M" 5 × 13, lines 19 pixels apart with the normal spacing, document margin 3): line breaks,
// pictures, form fields and their widths, wraps and clamps.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "tests/CommunProduits/Affichage/HTML/DocumentHtmlEssai.h"

namespace
{
constexpr int Marge = 3;
constexpr int Ligne = 19;
constexpr int EspaceComposant = 3;
constexpr int Trait = 1;

struct TEnLigne : TDocumentMetriquesFixes
{
  using TDocumentMetriquesFixes::TDocumentMetriquesFixes;
  THtmlInLine* EnLigne(TypeHtmlInLine AGenre, int ARang = 0) const { return EnLigneNumero(*Doc, AGenre, ARang); }
  // The top of the text written, by its text.
  int HautDuTexte(std::string_view ATexte) const
  {
    for (const TTexteCapture& T : Canvas.Textes())
      if (T.Texte == ATexte)
        return T.Rect.Top;
    return -1;
  }
};

// A PNG picture of that size, as the program writes it in a message.
std::string BaliseImage(int ALargeur, int AHauteur, std::string_view AAttributs = "")
{
  TPngImage LPng;
  LPng.AssignBitmap(TBitmap(ALargeur, AHauteur));
  std::string LBalise = BaliseImgPng(&LPng, idPng, {}, "", "");
  if (!AAttributs.empty())
    LBalise.insert(LBalise.find("<img") + 4, " " + std::string(AAttributs));
  return LBalise;
}
}  // namespace

TEST(EnLigneHtml, SautsDeLigne)
{
  struct
  {
    std::string_view Html;
    int HautDeB;
  } LCas[] = {
    {"a<br>b", Marge + Ligne}, {"a<br><br>b", Marge + 2 * Ligne},  // two breaks leave an empty line
  };
  for (const auto& C : LCas) {
    TEnLigne M(C.Html);
    (void)M.Dessiner(Rect(0, 0, 300, 300));
    EXPECT_EQ(M.HautDuTexte("b"), C.HautDeB) << C.Html;
  }
  TEnLigne M("a<br>b");
  (void)M.Dessiner(Rect(0, 0, 300, 300));
  ASSERT_EQ(M.EnLigne(hiBr)->Rects().size(), 1u);
  const TRect R = M.EnLigne(hiBr)->Rects()[0];
  EXPECT_EQ(R.Left, Marge);
  EXPECT_EQ(R.Right, 300 - Marge);
  EXPECT_EQ(R.Top, Marge + Ligne);
  EXPECT_EQ(R.Height(), M.Doc->LineSpacingPx());
}

TEST(EnLigneHtml, Images)
{
  struct
  {
    std::string Html;
    int LargeurZone;
    TRect Attendu;  // empty: not placed
    bool Entier;
  } LCas[] = {
    {BaliseImage(40, 20), 300, Bounds(Marge, Marge, 40, 20), true},
    // only a width: the height follows the picture's proportions
    {BaliseImage(40, 20, "style=\"width: 80px\""), 300, Bounds(Marge, Marge, 80, 40), true},
    {BaliseImage(40, 20, "style=\"height: 10px\""), 300, Bounds(Marge, Marge, 20, 10), true},
    {BaliseImage(40, 20, "style=\"width: 10px; height: 30px\""), 300, Bounds(Marge, Marge, 10, 30), true},
    // wider than the area: never placed, even at the start of a line
    {BaliseImage(40, 20), 40, {}, false},
    // after text on a full line: on the next line
    {"aaaa" + BaliseImage(40, 20), 50, Bounds(Marge, Marge + Ligne, 40, 20), true},
  };
  for (const auto& C : LCas) {
    TEnLigne M(C.Html);
    ASSERT_NE(M.EnLigne(hiImg), nullptr) << C.Html;
    (void)M.Dessiner(Rect(0, 0, C.LargeurZone, 300));
    const auto& LRects = M.EnLigne(hiImg)->Rects();
    if (C.Attendu.IsEmpty())
      EXPECT_TRUE(LRects.empty()) << C.Html;
    else {
      ASSERT_EQ(LRects.size(), 1u) << C.Html;
      EXPECT_EQ(LRects[0], C.Attendu) << C.Html;
    }
    EXPECT_EQ(!M.Erreurs.Contient(deNotFinished), C.Entier) << C.Html;
  }
}

TEST(EnLigneHtml, LargeursDesChamps)
{
  // The box: the field's width and height (2 × padding + 13) grown by the pen on each side.
  const int H = 2 * 1 + 13;
  struct
  {
    std::string_view Html;
    int Largeur;
  } LCas[] = {
    {"<input type=\"button\">", H + 2 * Trait},  // no text, no graphic: at least as wide as high
    {"<input type=\"button\" value=\"a\">", std::max(5 + 2 * EspaceComposant, 2 * 5) + 2 * Trait},  // at least twice "M"
    {"<input type=\"button\" value=\"abcd\">", 4 * 5 + 2 * EspaceComposant + 2 * Trait},
    {"<input type=\"text\" size=\"10\">", 10 * 5 + 2 * EspaceComposant + 2 * Trait},
    {"<input type=\"text\" size=\"1\">", 5 * 5 + 2 * Trait},  // never under five "M"
    {"<input type=\"text\" value=\"abcdefghij\">", 10 * 5 + 2 * EspaceComposant + 2 * Trait},
  };
  for (const auto& C : LCas) {
    TEnLigne M(C.Html);
    (void)M.Dessiner(Rect(0, 0, 400, 300));
    const auto& LRects = M.EnLigne(hiInput)->Rects();
    ASSERT_EQ(LRects.size(), 2u) << C.Html;
    EXPECT_EQ(LRects[0].Width(), C.Largeur) << C.Html;
    EXPECT_EQ(LRects[0].Left, Marge - Trait) << C.Html;
    EXPECT_EQ(LRects[0].Height(), H + 2 * Trait) << C.Html;
    // the inner rectangle: less the component space across, the padding and pen down
    EXPECT_EQ(LRects[1].Width(), C.Largeur - 2 * EspaceComposant) << C.Html;
    EXPECT_EQ(LRects[1].Height(), H + 2 * Trait - 2 * (1 + Trait)) << C.Html;
  }
  EXPECT_TRUE(TEnLigne("<input type=\"hidden\" value=\"x\">").EnLigne(hiInput)->Rects().empty());
}

TEST(EnLigneHtml, CaseACocherQuiPasseALaLigneOuArrete)
{
  // "aaaaaaa" fills 35 of the 44 pixels: the 11-pixel box and its space do not fit after it.
  TEnLigne M("aaaaaaa<input type=\"checkbox\" checked>");
  (void)M.Dessiner(Rect(0, 0, 50, 300));
  const auto& LRects = M.EnLigne(hiInput)->Rects();
  ASSERT_EQ(LRects.size(), 2u);
  EXPECT_EQ(LRects[0].Left, Marge);
  EXPECT_GE(LRects[0].Top, Marge + Ligne);
  EXPECT_EQ(LRects[0].Width(), 11);
  EXPECT_FALSE(M.Erreurs.Contient(deNotFinished));

  // room for the first line and its field's increases only: the box is not placed and the
  // layout stops there
  TEnLigne N("aaaaaaa<input type=\"checkbox\">b");
  (void)N.Dessiner(Rect(0, 0, 50, Marge + 13 + 2 * Trait + Marge), {});
  EXPECT_TRUE(N.EnLigne(hiInput)->Rects().empty());
  EXPECT_FALSE(N.EnLigne(hiInput)->FullyVisible());
  EXPECT_TRUE(N.Erreurs.Contient(deNotFinished));
  EXPECT_EQ(N.HautDuTexte("b"), -1);
}

TEST(EnLigneHtml, ListeDeroulanteRameneeAuBord)
{
  TEnLigne M("<select><option>une option bien trop longue pour la zone</option></select>");
  (void)M.Dessiner(Rect(0, 0, 100, 300));
  const auto& LRects = M.EnLigne(hiSelect)->Rects();
  ASSERT_EQ(LRects.size(), 2u);
  // at the start of a line the box keeps the component space before the area's right edge
  EXPECT_EQ(LRects[1].Right, 100 - Marge - EspaceComposant);
  EXPECT_EQ(LRects[0].Right, LRects[1].Left);
  EXPECT_EQ(LRects[1].Width(), 13 + 2 * Trait);  // the arrow box: a line of text and the pen
  EXPECT_EQ(LRects[0].Left, Marge + EspaceComposant - Trait);

  // after text, on the next line, and clamped to the area's right edge when still too wide
  TEnLigne N("texte <select style=\"margin-left: 30px\"><option>une option bien trop longue pour la zone</option></select>");
  (void)N.Dessiner(Rect(0, 0, 100, 300));
  const auto& LApres = N.EnLigne(hiSelect)->Rects();
  ASSERT_EQ(LApres.size(), 2u);
  EXPECT_EQ(LApres[1].Right, 100 - Marge);
  EXPECT_GT(LApres[1].Top, N.HautDuTexte("texte "));
}

TEST(EnLigneHtml, ConteneurEtRegle)
{
  // span, b and i lay their children out in order, after their own padding
  TEnLigne M("x<span style=\"padding: 4px\">gras</span><i>it</i>");
  (void)M.Dessiner(Rect(0, 0, 300, 300));
  ASSERT_FALSE(M.EnLigne(hiText, 1)->Rects().empty());
  EXPECT_EQ(M.EnLigne(hiText, 1)->Rects()[0].Left, Marge + 5 + 4);
  EXPECT_EQ(M.Canvas.TexteComplet(), "x gras it");

  // a rule sits on a line of its own under the text, across the area
  TEnLigne R("avant<hr>apres");
  (void)R.Dessiner(Rect(0, 0, 300, 300));
  ASSERT_EQ(R.EnLigne(hiHr)->Rects().size(), 1u);
  const TRect LRegle = R.EnLigne(hiHr)->Rects()[0];
  EXPECT_EQ(LRegle.Left, Marge);
  EXPECT_EQ(LRegle.Right, 300 - Marge);
  EXPECT_GT(LRegle.Top, R.HautDuTexte("avant"));
  EXPECT_GE(R.HautDuTexte("apres"), LRegle.Bottom);
}
