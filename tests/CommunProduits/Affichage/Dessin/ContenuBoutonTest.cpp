/*
 * Checks where a button's picture and caption land, by comparing computed rectangles with pixel
 * values worked out by hand. Most cases go through TBouton, which holds the canvas and picture and
 * fixes the gap and caption size, so that a case varies just the alignments, the layout and the
 * order. The last cases draw for real and check that drawing returns the computed layout and that
 * the three dots stay within bounds.
 */
#include <gtest/gtest.h>

#include "CanvasEspion.h"
#include "CommunProduits/Affichage/Dessin/VnContenuBouton.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"

namespace
{
std::unique_ptr<TVnPngImage> Image(int W, int H)
{
  auto LImage = std::make_unique<TVnPngImage>();
  LImage->AssignBitmap(TBitmap(W, H));
  return LImage;
}

struct TBouton
{
  TCanvasMetriquesFixes C;
  // Owned here and lent as a raw pointer by Disposer, so the picture lives as long as the fixture.
  std::unique_ptr<TVnPngImage> Png = Image(16, 16);
  TypeDispositionContenu Disposer(const TRect& R, const std::string& ATexte, bool AImage, int ADisposition, TAlignment AT, TAlignment AP,
                                  bool AImageDAbord, bool ALargeurFixe = true)
  {
    // The caption size is given as 30 by 12 rather than measured, so the expected values do not
    // depend on the text.
    return CalculerDispositionContenu(C, R, ATexte, TypeInfoChar::Empty(), AImage ? Png.get() : nullptr, 2, {30, 12}, false, ALargeurFixe,
                                      ADisposition, AT, AP, AImageDAbord);
  }
};
}  // namespace

TEST(ContenuBouton, ImageOuLegendeSeule)
{
  TBouton B;
  const TRect R = Rect(0, 0, 100, 30);
  struct TCas
  {
    TAlignment Align;
    TRect Attendu;
  };
  // The 16 by 16 picture is expected at 12 by 12. Centred in 100 by 30, it starts at (100 - 12) /
  // 2 = 44 and (30 - 12) / 2 = 9. The empty caption takes no room despite the size passed.
  const TCas LImages[] = {{taCenter, Rect(44, 9, 56, 21)}, {taLeftJustify, Rect(0, 9, 12, 21)}, {taRightJustify, Rect(88, 9, 100, 21)}};
  for (const TCas& LC : LImages)
    EXPECT_EQ(B.Disposer(R, "", true, 0, taLeftJustify, LC.Align, false).Image, LC.Attendu) << int(LC.Align);
  const TCas LLegendes[] = {{taRightJustify, Rect(70, 0, 100, 30)}, {taLeftJustify, Rect(0, 0, 30, 30)}, {taCenter, Rect(35, 0, 65, 30)}};
  for (const TCas& LC : LLegendes)
    EXPECT_EQ(B.Disposer(R, "Valider", false, 1, LC.Align, taLeftJustify, false).Texte, LC.Attendu) << int(LC.Align);
  // Without fixed width the caption runs from the left to the picture.
  EXPECT_EQ(B.Disposer(R, "Valider", true, 0, taLeftJustify, taRightJustify, false, false).Texte, Rect(0, 0, 86, 30));
}

TEST(ContenuBouton, LegendeEtImage)
{
  TBouton B;
  const TRect R = Rect(10, 5, 110, 35);
  // Side by side to the left: the picture first when asked, else the caption.
  TypeDispositionContenu D = B.Disposer(R, "Valider", true, 0, taLeftJustify, taLeftJustify, true);
  // The picture covers 10 to 22, then the gap of 2 puts the caption at 24, and its width of 30
  // ends it at 54.
  EXPECT_EQ(D.Image, Rect(10, 14, 22, 26));
  EXPECT_EQ(D.Texte, Rect(24, 5, 54, 35));
  D = B.Disposer(R, "Valider", true, 0, taLeftJustify, taLeftJustify, false);
  EXPECT_EQ(D.Texte, Rect(10, 5, 40, 35));
  EXPECT_EQ(D.Image, Rect(42, 14, 54, 26));
  D = B.Disposer(R, "Valider", true, 1, taRightJustify, taRightJustify, false);
  EXPECT_EQ(D.Image, Rect(98, 14, 110, 26));
  // In layout 1 the caption ends exactly where the picture starts, with no gap between them.
  EXPECT_EQ(D.Texte.Right, 98);

  // Layout 2: each by its own alignment; a wide caption centred lies under a picture on the left.
  TypeDispositionContenu L2 = CalculerDispositionContenu(B.C, R, "Un long libellé", TypeInfoChar::Empty(), B.Png.get(), 2, {90, 12}, false,
                                                         true, 2, taCenter, taLeftJustify, false);
  EXPECT_EQ(L2.Image.Left, R.Left);
  // Centring 90 in a width of 100 starts the caption at 10 + 5 = 15, before the picture's right
  // edge.
  EXPECT_LT(L2.Texte.Left, L2.Image.Right);
  TypeDispositionContenu L2D = DessinerContenuBouton(B.C, R, "Un long libellé", TypeInfoChar::Empty(), B.Png.get(), 2, {90, 12}, clNone,
                                                     {odtUneLigne}, false, true, 2, taCenter, taLeftJustify, false);
  EXPECT_EQ(L2D.Texte, L2.Texte);
  EXPECT_EQ(L2D.Image, L2.Image);
}

TEST(ContenuBouton, TroisPointsDansToutLeContenu)
{
  TCanvasEspion C;
  C.Font().SetColor(0x336699);
  const TRect R = Rect(0, 0, 40, 20);
  TypeDispositionContenu D = DessinerContenuBouton(C, R, "", TypeInfoChar::Empty(), nullptr, 2, {0, 12}, clNone, {odtUneLigne}, true, true,
                                                   0, taLeftJustify, taCenter, false);
  // No picture is passed, yet the dots report their own width through the picture's rectangle.
  EXPECT_EQ(D.Image.Width(), 8);
  // Without a trace the loop below would pass without checking anything.
  ASSERT_FALSE(C.Traces.empty());
  for (const auto& T : C.Traces) {
    EXPECT_TRUE(T.Rect.Left >= R.Left && T.Rect.Right <= R.Right) << T.Genre;
    // With clNone passed as the colour, the dots are filled with the font's colour set above.
    EXPECT_EQ(T.Brosse, 0x336699) << T.Genre;
  }
}
