/*
 * Paints buffered drawing zones and glyph images onto small bitmaps, then reads back pixels, sizes
 * and call counts. A zone's OnCustomDraw handler draws into the zone's buffer, which is copied to
 * the target; while nothing changes, later paints reuse the buffer. The handler receives a set of
 * contexts that says which look is wanted, such as hover or drag. The handlers here log their
 * calls, which lets a test tell a redraw from a copy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontImage.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "ThemeEssai.h"

namespace
{
// Counts its calls, keeps the last contexts and paints a 4 × 4 red square in the corner, so pixel
// (1, 1) shows whether the handler's drawing arrived.
struct TDessinateur
{
  int Appels = 0;
  TDrawContexts Contextes;
  void Dessiner(TVnDrawingZone*, TCanvas& ACanvas, TDrawContexts AContextes)
  {
    ++Appels;
    Contextes = AContextes;
    ACanvas.Brush().SetColor(clRed);
    ACanvas.FillRect(Rect(0, 0, 4, 4));
  }
};

// Counts exact matches, so pixels blended at a glyph's edge are left out.
int PixelsDe(const TBitmap& B, TColor ACouleur)
{
  int n = 0;
  for (int y = 0; y < B.Height(); ++y)
    for (int x = 0; x < B.Width(); ++x)
      n += B.CouleurPixel(x, y) == ACouleur;
  return n;
}
}  // namespace

TEST(DrawingZone, PremierePeintureEtTampon)
{
  TVnDrawingZone Z;
  EXPECT_EQ(Z.GetWidth(), 65);
  EXPECT_EQ(Z.GetHeight(), 17);
  EXPECT_TRUE(Z.GetTamponne());
  // A new zone starts with an outdated buffer, which is why the first paint has to call the
  // handler.
  EXPECT_FALSE(Z.TamponAJour());
  TDessinateur D;
  Z.OnCustomDraw = TVnCustomDrawEvent(&D, &TDessinateur::Dessiner);
  TBitmap LEcran(65, 17);
  Z.PeindreSur(LEcran.Canvas());
  EXPECT_EQ(D.Appels, 1);
  EXPECT_EQ(Z.Tampon().Width(), 65);
  EXPECT_EQ(LEcran.CouleurPixel(1, 1), clRed);
  EXPECT_NE(LEcran.CouleurPixel(30, 10), clRed);
  // A second paint of an unchanged zone only copies the bitmap.
  Z.PeindreSur(LEcran.Canvas());
  EXPECT_EQ(D.Appels, 1);

  Z.SetSuiviSurvol(true);
  Z.Perform(CM_MOUSEENTER);
  // Contextes changes only when the handler runs, so this also shows that entering, and then
  // leaving, redraws the zone without a call to PeindreSur.
  EXPECT_TRUE(D.Contextes.Contient(dcRollOver));
  Z.Perform(CM_MOUSELEAVE);
  EXPECT_FALSE(D.Contextes.Contient(dcRollOver));
}

TEST(DrawingZone, AgrandissementDuTampon)
{
  TVnDrawingZone Z;
  TDessinateur D;
  Z.OnCustomDraw = TVnCustomDrawEvent(&D, &TDessinateur::Dessiner);
  Z.SetColor(clWhite);
  Z.Invalidate();
  TCanvas& C = Z.CanvasDessin();
  C.Brush().SetColor(clBlue);
  // The buffer grows from 65 × 17 to 70 × 20. What was drawn stays, and the new strips on the
  // right and at the bottom take the current brush of the drawing canvas, blue here.
  Z.AgrandirTampon(5, 3);
  EXPECT_EQ(Z.LargeurDessin(), 70);
  EXPECT_EQ(Z.HauteurDessin(), 20);
  EXPECT_EQ(Z.Tampon().CouleurPixel(1, 1), clRed);
  EXPECT_EQ(Z.Tampon().CouleurPixel(68, 2), clBlue);
  EXPECT_EQ(Z.Tampon().CouleurPixel(3, 18), clBlue);
  // A negative growth is ignored; making the drawing smaller takes SetTailleDessin.
  Z.AgrandirTampon(0, -4);
  EXPECT_EQ(Z.HauteurDessin(), 20);
  Z.SetTailleDessin(10, 12);
  EXPECT_EQ(Z.LargeurDessin(), 10);
  EXPECT_EQ(Z.HauteurDessin(), 12);
  Z.SetTamponne(false);
  // Without a buffer, drawing goes straight to the zone's own canvas, until an external canvas is
  // set and takes its place.
  EXPECT_EQ(&Z.CanvasDessin(), &Z.Canvas());
  TBitmap LExterne(2, 2);
  Z.SetCanvasExterne(&LExterne.Canvas());
  EXPECT_EQ(&Z.CanvasDessin(), &LExterne.Canvas());
}

TEST(DrawingZone, BulleFournieParLEvenement)
{
  TVnDrawingZone Z;
  Z.SetHint("base");
  THintInfo LInfo;
  LInfo.CursorPos = {3, 4};
  Z.Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LInfo));
  EXPECT_EQ(LInfo.HintStr, "base");
  EXPECT_EQ(LInfo.HideTimeout, 5000);
  // The handler gets the zone's hint by reference and adds the cursor position to it, so "base"
  // becomes "base 3,4".
  struct TFournisseur
  {
    void Texte(TObject*, int X, int Y, std::string& AHint) { AHint += " " + std::to_string(X) + "," + std::to_string(Y); }
  } F;
  Z.OnGetHint = TVnGetHintEvent(&F, &TFournisseur::Texte);
  Z.Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LInfo));
  EXPECT_EQ(LInfo.HintStr, "base 3,4");
  EXPECT_EQ(LInfo.HintColor, clWhite);
  EXPECT_EQ(LInfo.ReshowTimeout, 300);
}

TEST(GlyvoFontImage, CarreEtEchelle)
{
  TVnGlyvoFontImage I;
  EXPECT_EQ(I.GetInfoChar().FCodeChar, C_icon_bug);
  EXPECT_EQ(I.GetVerticalAlignment(), taVerticalCenter);
  I.SetBounds(0, 0, 40, 24);
  // With no glyph size set, the square takes the smaller side, 24, and is centred across: (40 -
  // 24) / 2 = 8.
  EXPECT_EQ(I.CarreGlyphe(), Rect(8, 0, 32, 24));
  I.SetGlyphSize(16);
  I.SetVerticalAlignment(taAlignTop);
  EXPECT_EQ(I.CarreGlyphe(), Rect(12, 0, 28, 16));
  I.ChangeScale(3, 2);
  // An explicit size follows the scale, 16 × 3 / 2 = 24, while the default of 0 below stays 0.
  EXPECT_EQ(I.GetGlyphSize(), 24);
  TVnGlyvoFontImage J;
  J.ChangeScale(3, 2);
  EXPECT_EQ(J.GetGlyphSize(), 0);
}

TEST(GlyvoFontImage, InactiveEnCouleurInactive)
{
  TThemeEssai LTheme;
  TVnGlyvoFontImage I;
  I.SetBounds(0, 0, 32, 32);
  I.SetColor(clWhite);
  I.AffecterGlyphe(C_icon_serveur, clRed);
  I.SetEnabled(false);
  TBitmap LEcran(32, 32);
  I.PeindreSur(LEcran.Canvas());
  // The disabled look replaces the glyph's red altogether; smoothed edges do not match the exact
  // grey, hence a low minimum.
  EXPECT_GT(PixelsDe(LEcran, 0xC5C5C5), 10);
  EXPECT_EQ(PixelsDe(LEcran, clRed), 0);
}

TEST(DrawingZone, ImageDeGlisserDessineeAvecLeContexteDrag)
{
  TVnDrawingZone Z;
  std::vector<bool> LAvecDrag;
  struct TDessinDrag
  {
    std::vector<bool>* Appels;
    void Dessiner(TVnDrawingZone*, TCanvas& ACanvas, TDrawContexts AContextes)
    {
      Appels->push_back(AContextes.Contient(dcDrag));
      ACanvas.Brush().SetColor(AContextes.Contient(dcDrag) ? clBlue : clRed);
      ACanvas.FillRect(Rect(0, 0, 4, 4));
    }
  } D{&LAvecDrag};
  Z.OnCustomDraw = TVnCustomDrawEvent(&D, &TDessinDrag::Dessiner);
  // The second round would reveal a picture left in the list or a drag context still set from the
  // first.
  for (int LFois = 1; LFois <= 2; ++LFois) {
    SCOPED_TRACE(LFois);
    LAvecDrag.clear();
    // Draws twice: once with dcDrag for the picture, then once without it to give the buffer back
    // its normal look, hence the log {true, false}.
    TCustomImageList* LImages = Z.GetDragImages();
    ASSERT_NE(LImages, nullptr);
    // One picture each time, of the drawing's size, in the drag look.
    ASSERT_EQ(LImages->Count(), 1);
    EXPECT_EQ(LImages->GetWidth(), 65);
    EXPECT_EQ(LImages->GetHeight(), 17);
    EXPECT_EQ(LImages->Image(0).CouleurPixel(1, 1), clBlue);
    // Then the zone shows its own look again.
    EXPECT_EQ(LAvecDrag, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Z.GetContextes().Contient(dcDrag));
    EXPECT_EQ(Z.Tampon().CouleurPixel(1, 1), clRed);
  }
}
