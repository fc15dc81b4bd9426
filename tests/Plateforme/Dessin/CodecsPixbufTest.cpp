// GIF, TIFF and BMP decoding: pictures made by gdk-pixbuf's own writers (TIFF, BMP) or laid out
// by hand (GIF), damaged and oversized files.
#include <gtest/gtest.h>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/CodecsImages.h"

namespace
{
// A 3 × 2 opaque picture: red, green, blue over white, black, grey.
std::vector<uint8_t> ImageEcrite(const char* AFormat)
{
  static const guchar Pixels[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0};
  GdkPixbuf* LPixbuf = gdk_pixbuf_new_from_data(Pixels, GDK_COLORSPACE_RGB, FALSE, 8, 3, 2, 12, nullptr, nullptr);
  gchar* LTampon = nullptr;
  gsize LTaille = 0;
  GError* LErreur = nullptr;
  EXPECT_TRUE(gdk_pixbuf_save_to_buffer(LPixbuf, &LTampon, &LTaille, AFormat, &LErreur, nullptr)) << (LErreur ? LErreur->message : "");
  std::vector<uint8_t> LRes(LTampon, LTampon + LTaille);
  g_free(LTampon);
  if (LErreur)
    g_error_free(LErreur);
  g_object_unref(LPixbuf);
  return LRes;
}

// The smallest GIF: one red pixel of a two-colour palette.
std::vector<uint8_t> GifUnPixel(uint16_t ALargeur = 1, uint16_t AHauteur = 1)
{
  std::vector<uint8_t> G = {'G', 'I', 'F', '8', '9', 'a'};
  auto LTaille = [&] {
    for (uint16_t v : {ALargeur, AHauteur}) {
      G.push_back(static_cast<uint8_t>(v));
      G.push_back(static_cast<uint8_t>(v >> 8));
    }
  };
  LTaille();
  G.insert(G.end(), {0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00});
  LTaille();
  G.insert(G.end(), {0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B});
  return G;
}

TEST(CodecsPixbuf, LesTroisFormatsDonnentLeursPixels)
{
  struct
  {
    const char* Nom;
    void (*Decoder)(const uint8_t*, size_t, TBitmap&);
    std::vector<uint8_t> Octets;
  } LCas[] = {{"tiff", DecoderTiff, ImageEcrite("tiff")}, {"bmp", DecoderBmp, ImageEcrite("bmp")}};
  for (auto& c : LCas) {
    TBitmap B;
    c.Decoder(c.Octets.data(), c.Octets.size(), B);
    ASSERT_EQ(B.Width(), 3) << c.Nom;
    ASSERT_EQ(B.Height(), 2) << c.Nom;
    EXPECT_EQ(B.CouleurPixel(0, 0), 0x0000FF) << c.Nom;  // red, TColor order
    EXPECT_EQ(B.CouleurPixel(1, 0), 0x00FF00) << c.Nom;
    EXPECT_EQ(B.CouleurPixel(2, 0), 0xFF0000) << c.Nom;
    EXPECT_EQ(B.CouleurPixel(0, 1), 0xFFFFFF) << c.Nom;
    EXPECT_EQ(B.CouleurPixel(2, 1), 0x808080) << c.Nom;
    EXPECT_EQ(B.AlphaPixel(1, 1), 255) << c.Nom;
  }
  std::vector<uint8_t> LGif = GifUnPixel();
  TBitmap B;
  DecoderGif(LGif.data(), LGif.size(), B);
  ASSERT_EQ(B.Width(), 1);
  EXPECT_EQ(B.CouleurPixel(0, 0), 0x0000FF);
}

TEST(CodecsPixbuf, FichiersAbimesTropGrandsOuDUnAutreFormat)
{
  std::vector<uint8_t> LTiff = ImageEcrite("tiff");
  std::vector<uint8_t> LBmp = ImageEcrite("bmp");
  std::vector<uint8_t> LPng = EncoderPng(TBitmap(2, 2));
  // An information header said to be 4 GB long: the loader would reserve it.
  std::vector<uint8_t> LBmpEnTeteGeant = LBmp;
  LBmpEnTeteGeant[14] = 0x87, LBmpEnTeteGeant[15] = LBmpEnTeteGeant[16] = LBmpEnTeteGeant[17] = 0xFF;
  // Pixels said to start 2 GB into a small file: the loader would reserve up to there.
  std::vector<uint8_t> LBmpPixelsLoin = LBmp;
  LBmpPixelsLoin[10] = LBmpPixelsLoin[11] = LBmpPixelsLoin[12] = 0, LBmpPixelsLoin[13] = 0x80;
  // A row 64 million pixels wide, and 8 bits per pixel with four thousand million colours.
  std::vector<uint8_t> LBmpLarge = LBmp;
  LBmpLarge[18] = LBmpLarge[19] = LBmpLarge[20] = 0, LBmpLarge[21] = 0x04;
  std::vector<uint8_t> LBmpPalette = LBmp;
  LBmpPalette[28] = 8, LBmpPalette[46] = LBmpPalette[47] = LBmpPalette[48] = 0, LBmpPalette[49] = 0xFF;
  // A header of 20 bytes that the file cuts before its bits per pixel.
  std::vector<uint8_t> LBmpCourt(LBmp.begin(), LBmp.begin() + 29);
  LBmpCourt[14] = 20;
  std::vector<uint8_t> LBmpSansLargeur = LBmp;
  LBmpSansLargeur[18] = LBmpSansLargeur[19] = LBmpSansLargeur[20] = LBmpSansLargeur[21] = 0;
  struct
  {
    const char* Cas;
    void (*Decoder)(const uint8_t*, size_t, TBitmap&);
    std::vector<uint8_t> Octets;
  } LCas[] = {
    {"vide", DecoderGif, {}},
    {"tronqué", DecoderBmp, std::vector<uint8_t>(LBmp.begin(), LBmp.begin() + 20)},
    {"en-tête de 4 Go", DecoderBmp, LBmpEnTeteGeant},
    {"pixels à 2 Go", DecoderBmp, LBmpPixelsLoin},
    {"64 millions de pixels de large", DecoderBmp, LBmpLarge},
    {"palette géante", DecoderBmp, LBmpPalette},
    {"largeur nulle", DecoderBmp, LBmpSansLargeur},
    {"en-tête coupé", DecoderBmp, LBmpCourt},
    {"tronqué", DecoderTiff, std::vector<uint8_t>(LTiff.begin(), LTiff.begin() + 12)},
    {"65535 × 65535", DecoderGif, GifUnPixel(65535, 65535)},
    // each format has its own loader: a PNG is not read as a GIF or a BMP
    {"PNG", DecoderGif, LPng},
    {"PNG", DecoderBmp, LPng},
    {"GIF", DecoderTiff, GifUnPixel()},
  };
  for (auto& c : LCas) {
    TBitmap B(4, 4);
    EXPECT_THROW(c.Decoder(c.Octets.data(), c.Octets.size(), B), EInvalidGraphic) << c.Cas;
    EXPECT_EQ(B.Width(), 4) << c.Cas;  // left as it was
  }
}
}  // namespace
