// A picture and a text side by side in a cell 100 pixels wide from x = 10, margins of 4, a gap
// of 2.

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Liste/Grille/DispositionImageTexte.h"

TEST(GrilleDisposition, LImageSePlaceSelonSonAlignementEtLeTextePrendLeReste)
{
  struct Cas
  {
    const char* Nom;
    int32_t LargeurImage;
    TAlignment AlignImage, AlignTexte;
    TRect Image, Texte;
    TAlignment AlignObtenu;
    int32_t LargeurObtenue;
    bool TropLong;
  };
  const Cas LCas[] = {
    {"à gauche", 16, taLeftJustify, taCenter, {14, 1, 30, 19}, {32, 0, 106, 20}, taCenter, 16, false},
    {"à droite", 16, taRightJustify, taLeftJustify, {90, 1, 106, 19}, {14, 0, 88, 20}, taLeftJustify, 16, false},
    // Centred: picture and text make one group, the text against the picture.
    {"au centre, texte à droite", 16, taCenter, taRightJustify, {31, 1, 47, 19}, {49, 0, 106, 20}, taLeftJustify, 16, false},
    {"au centre, texte à gauche", 16, taCenter, taLeftJustify, {73, 1, 89, 19}, {14, 0, 71, 20}, taRightJustify, 16, false},
    // Too wide with the text: two thirds of the cell at most.
    {"trop large", 80, taLeftJustify, taLeftJustify, {14, 1, 80, 19}, {82, 0, 106, 20}, taLeftJustify, 66, true},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const TDispositionImageTexte d =
      DisposerImageEtTexte(TRect{10, 0, 110, 20}, TRect{10, 1, 110, 19}, c.LargeurImage, 40, 4, 2, c.AlignImage, c.AlignTexte);
    EXPECT_EQ(d.ZoneImage, c.Image);
    EXPECT_EQ(d.RectTexte, c.Texte);
    EXPECT_EQ(d.AlignTexte, c.AlignObtenu);
    EXPECT_EQ(d.LargeurImage, c.LargeurObtenue);
    EXPECT_EQ(d.TexteTropLong, c.TropLong);
  }
}
