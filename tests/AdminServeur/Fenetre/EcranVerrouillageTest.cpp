// The lock screen's picture (the bundle's own, scaled to its zone with its proportions, drawn at
// the top and centred) and the border of the page area.
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurEcranVerrouillage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "Plateforme/Dessin/Bitmap.h"

namespace
{
std::unique_ptr<TJPEGImage> Jpeg(int ALargeur, int AHauteur, TColor ACouleur)
{
  TBitmap LBitmap(ALargeur, AHauteur);
  LBitmap.Canvas().Brush().SetColor(ACouleur);
  LBitmap.Canvas().FillRect(Rect(0, 0, ALargeur, AHauteur));
  auto LImage = std::make_unique<TJPEGImage>();
  LImage->AssignBitmap(LBitmap);
  return LImage;
}

// A JPEG's colours come back near what was drawn.
bool Proche(TColor A, TColor B)
{
  for (int k = 0; k < 3; ++k)
    if (std::abs(static_cast<int>((A >> (8 * k)) & 0xFF) - static_cast<int>((B >> (8 * k)) & 0xFF)) > 24)
      return false;
  return true;
}
}  // namespace

TEST(EcranVerrouillage, ImageDuPaquet)
{
  std::unique_ptr<TJPEGImage> LImage = ChargerJpegRessource(NomRessourceEcranVerrouillage);
  ASSERT_NE(nullptr, LImage);
  EXPECT_EQ(360, LImage->Width());
  EXPECT_EQ(240, LImage->Height());
}

TEST(EcranVerrouillage, ImageAjusteeDansSaZoneAvecSesProportions)
{
  struct TCas
  {
    int Largeur, Hauteur;
    bool Ajustee;
    int LargeurImage, HauteurImage;
  };
  const TCas LCas[] = {
    {180, 400, true, 180, 120},  // the width decides
    {900, 300, true, 450, 300},  // the height decides, enlarged
    {100, 100, true, 100, 67},  // rounded
    {720, 240, false, 360, 240},  // already the size that fits
    {0, 300, false, 360, 240},  // no zone yet: the picture as it is
    {300, -5, false, 360, 240},
  };
  std::unique_ptr<TJPEGImage> LSource = Jpeg(360, 240, clBlue);
  for (const TCas& c : LCas) {
    TJPEGImage LAjustee;
    EXPECT_EQ(c.Ajustee, AjusterImageVerrouillage(*LSource, c.Largeur, c.Hauteur, LAjustee)) << c.Largeur << "x" << c.Hauteur;
    EXPECT_EQ(c.LargeurImage, LAjustee.Width()) << c.Largeur << "x" << c.Hauteur;
    EXPECT_EQ(c.HauteurImage, LAjustee.Height()) << c.Largeur << "x" << c.Hauteur;
    EXPECT_TRUE(Proche(clBlue, LAjustee.Bitmap().CouleurPixel(LAjustee.Width() / 2, LAjustee.Height() / 2)));
  }
  // The source is never touched: it is what every later size is made from.
  EXPECT_EQ(360, LSource->Width());
  TJPEGImage LVide, LAjustee;
  EXPECT_FALSE(AjusterImageVerrouillage(LVide, 100, 100, LAjustee));
  EXPECT_TRUE(LAjustee.Empty());
}

TEST(EcranVerrouillage, ImageEnHautEtCentree)
{
  struct TCas
  {
    int LargeurZone;
    int Gauche;  // of the 10-pixel-wide picture
  };
  // Centred, rounded toward zero, also when the zone is narrower than the picture.
  for (const TCas& c : {TCas{31, 10}, TCas{30, 10}, TCas{10, 0}, TCas{7, -1}, TCas{4, -3}}) {
    EXPECT_EQ(c.Gauche, GaucheImageVerrouillage(c.LargeurZone, 10)) << c.LargeurZone;
    TBitmap LZone(c.LargeurZone, 12);
    LZone.Canvas().Brush().SetColor(clWhite);
    LZone.Canvas().FillRect(Rect(0, 0, c.LargeurZone, 12));
    DessinerImageVerrouillage(LZone.Canvas(), c.LargeurZone, *Jpeg(10, 6, clRed));
    for (int x = 0; x < c.LargeurZone; ++x) {
      const bool LDansImage = x >= c.Gauche && x < c.Gauche + 10;
      EXPECT_EQ(LDansImage, Proche(clRed, LZone.CouleurPixel(x, 0))) << c.LargeurZone << " x=" << x;
      EXPECT_EQ(LDansImage, Proche(clRed, LZone.CouleurPixel(x, 5))) << c.LargeurZone << " x=" << x;
      EXPECT_TRUE(Proche(clWhite, LZone.CouleurPixel(x, 6))) << c.LargeurZone << " x=" << x;
    }
  }
}

// The zone takes the colour of the picture's corner (its background), so that no band of another
// colour shows beside or under the scaled picture; with no picture it keeps its own.
TEST(EcranVerrouillage, FondDeLaZoneDeLaCouleurDeLImage)
{
  for (TColor LCouleur : {clRed, static_cast<TColor>(0xE8DFD6), clNavy})
    EXPECT_TRUE(Proche(LCouleur, CouleurFondImageVerrouillage(*Jpeg(40, 30, LCouleur), clWhite))) << std::hex << LCouleur;
  TJPEGImage LVide;
  EXPECT_EQ(clWhite, CouleurFondImageVerrouillage(LVide, clWhite));
}

TEST(CadrePilotage, BordureDeLEpaisseurDemandee)
{
  struct TCas
  {
    int Epaisseur;  // beyond the first pixel
    int Largeur;  // of the border drawn
  };
  // 2 at 96 DPI: a border 3 pixels wide; 4 at 192 DPI.
  for (const TCas& c : {TCas{2, 3}, TCas{4, 5}, TCas{0, 1}}) {
    TBitmap LPanneau(60, 40);
    LPanneau.Canvas().Brush().SetColor(clWhite);
    LPanneau.Canvas().FillRect(Rect(0, 0, 60, 40));
    DessinerCadrePilotage(LPanneau.Canvas(), Rect(20, 0, 60, 40), clNavy, c.Epaisseur);
    auto Bordure = [&](int x, int y) { return LPanneau.CouleurPixel(x, y) == clNavy; };
    for (int k = 0; k < 12; ++k) {
      const bool LDedans = k < c.Largeur;
      EXPECT_EQ(LDedans, Bordure(20 + k, 20)) << "gauche " << k << " / " << c.Epaisseur;
      EXPECT_EQ(LDedans, Bordure(59 - k, 20)) << "droite " << k << " / " << c.Epaisseur;
      EXPECT_EQ(LDedans, Bordure(40, k)) << "haut " << k << " / " << c.Epaisseur;
      EXPECT_EQ(LDedans, Bordure(40, 39 - k)) << "bas " << k << " / " << c.Epaisseur;
    }
    // Nothing left of the rectangle (the navigation strip's side).
    EXPECT_FALSE(Bordure(19, 20));
  }
}
