// PNG and JPEG round trips and damaged files; capture canvas records; document surfaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "Plateforme/Dessin/CodecsImages.h"
#include "Plateforme/Dessin/Surfaces.h"

namespace
{
namespace fs = std::filesystem;

// Checks bitmaps written and read back through the codecs, the capture canvas, the document
// surfaces, and the rounding and colour helpers. Each test builds a small picture or document,
// then compares pixels, recorded rectangles or the first bytes of the file with known values. The
// tests that write files share one folder per process; they inspect its whole content, so each
// must remove it at its end and they cannot run at the same time in one process.
fs::path Dossier()
{
  // The process number keeps test programs running side by side apart; create_directories accepts
  // a folder that already exists.
  fs::path D = fs::temp_directory_path() / ("vn_dessin_" + std::to_string(getpid()));
  fs::create_directories(D);
  return D;
}

TBitmap Motif()
{
  TBitmap B(6, 4);
  // One half-transparent and one fully transparent pixel are included, so that the PNG round trip
  // covers alpha as well as colour. Pixel (x, y) takes entry (x + y) % 6: (5, 3) gives 8 % 6 = 2,
  // the blue one.
  uint32_t Pixels[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80400000, 0x00000000, 0xFFFFFFFF};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      B.ScanLine(y)[x] = Pixels[(x + y) % 6];
  B.Modifie();
  return B;
}

// PNG is lossless, hence the exact comparison of whole 32-bit pixels, alpha included.
TEST(Codecs, AllerRetourPng)
{
  TBitmap LSource = Motif();
  std::vector<uint8_t> LOctets = EncoderPng(LSource);
  ASSERT_TRUE(EstPng(LOctets.data(), LOctets.size()));
  TBitmap LRelu;
  LRelu.LoadFromMemory(LOctets.data(), LOctets.size());
  ASSERT_EQ(LRelu.Width(), 6);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(LRelu.ScanLine(y)[x], LSource.ScanLine(y)[x]) << x << "," << y;
}

TEST(Codecs, AllerRetourJpegEtFichier)
{
  TBitmap LSource(16, 16);
  // A flat colour, read in the middle of the picture, keeps JPEG's losses small enough for a
  // tolerance of 4 per channel.
  LSource.Canvas().Brush().SetColor(RGB(200, 30, 60));
  LSource.Canvas().FillRect(Rect(0, 0, 16, 16));
  fs::path LChemin = Dossier() / "image.jpg";
  LSource.SaveToFile(LChemin.string(), 95);
  TBitmap LRelue;
  LRelue.LoadFromFile(LChemin.string());
  TColor C = LRelue.CouleurPixel(8, 8);
  EXPECT_NEAR(GetRValue(C), 200, 4);
  EXPECT_NEAR(GetGValue(C), 30, 4);
  EXPECT_NEAR(GetBValue(C), 60, 4);
  // JPEG carries no alpha, so a decoded pixel has to come back opaque.
  EXPECT_EQ(LRelue.AlphaPixel(8, 8), 255);
  // Looks at every entry of the folder: a file left by another test, or a temporary one left by
  // the save, makes this fail.
  for (const auto& E : fs::directory_iterator(LChemin.parent_path()))
    EXPECT_EQ(E.path().extension(), ".jpg") << "temporary left: " << E.path();
  fs::remove_all(LChemin.parent_path());
}

TEST(Codecs, FichiersAbimes)
{
  std::vector<uint8_t> LPng = EncoderPng(Motif());
  std::vector<uint8_t> LJpeg = EncoderJpeg(Motif());
  std::vector<uint8_t> LPngTronque(LPng.begin(), LPng.begin() + static_cast<long>(LPng.size() / 2));
  std::vector<uint8_t> LJpegTronque(LJpeg.begin(), LJpeg.begin() + 20);
  // A PNG header that announces 100000 × 100000 pixels.
  std::vector<uint8_t> LPngEnorme = LPng;
  // Bytes 16 to 23 of a PNG hold width then height, most significant byte first: 0x000186A0 is
  // 65536 + 34464 = 100000.
  LPngEnorme[16] = 0x00;
  LPngEnorme[17] = 0x01;
  LPngEnorme[18] = 0x86;
  LPngEnorme[19] = 0xA0;
  LPngEnorme[20] = 0x00;
  LPngEnorme[21] = 0x01;
  LPngEnorme[22] = 0x86;
  LPngEnorme[23] = 0xA0;
  std::vector<uint8_t> LInconnu = {'G', 'I', 'F', '8', '9', 'a'};
  for (const auto* D : {&LPngTronque, &LJpegTronque, &LPngEnorme, &LInconnu}) {
    // A new 2 × 2 bitmap for each case, so that a failed load which had already resized it would
    // show in the width.
    TBitmap B(2, 2);
    EXPECT_THROW(B.LoadFromMemory(D->data(), D->size()), EInvalidGraphic);
    EXPECT_EQ(B.Width(), 2);  // left as it was
  }
  // A path that cannot be written is reported with the same exception type as unreadable data.
  EXPECT_THROW(TBitmap().SaveToFile("/dossier/inexistant/x.png"), EInvalidGraphic);
}

TEST(CanvasCapture, EnregistreLesTextesSansRienDessiner)
{
  TCanvasCapture LCapture;
  EXPECT_FALSE(LCapture.HandleAllocated());
  LCapture.TextOut(10, 2, "12");
  LCapture.TextRect(Rect(0, 20, 50, 40), 30, 22, "kg");
  LCapture.Brush().SetColor(clRed);
  // Fills, outlines and lines must leave no entry: only the two texts and the picture are found
  // below.
  LCapture.FillRect(Rect(0, 0, 100, 100));
  LCapture.Rectangle(0, 0, 10, 10);
  LCapture.LineTo(50, 50);
  TBitmap LImage(16, 8);
  LCapture.Draw(5, 5, LImage);
  EXPECT_EQ(LCapture.TexteComplet(), "12 kg");
  ASSERT_EQ(LCapture.Textes().size(), 2u);
  EXPECT_EQ(LCapture.Textes()[0].Rect, Rect(10, 2, 20, 15));
  EXPECT_EQ(LCapture.Textes()[1].Rect, Rect(30, 22, 40, 35));
  EXPECT_EQ(LCapture.Images(), std::vector<TRect>{Rect(5, 5, 21, 13)});
  LCapture.Vider();
  EXPECT_TRUE(LCapture.Textes().empty());

  // Measured by a real canvas when one is given.
  TBitmap LReference(1, 1);
  TCanvasCapture LMesuree(&LReference.Canvas());
  LMesuree.Font().SetName("Arial");
  LMesuree.Font().SetHeight(-11);
  EXPECT_EQ(LMesuree.TextWidth("00"), 12);
  LMesuree.Font().SetHeight(-22);
  EXPECT_EQ(LMesuree.TextWidth("00"), 24);
  // The capture has to apply its own font to the reference before measuring; relying on what the
  // reference last held would give 12 here.
  LReference.Canvas().Font().SetHeight(-11);  // the reference changed behind the capture's back
  EXPECT_EQ(LMesuree.TextWidth("00"), 24);
}

TEST(Surfaces, DocumentsEtEnregistrement)
{
  fs::path D = Dossier();
  {
    // Each surface lives in its own block, so it is destroyed before the files are examined.
    TSurfacePdf LPdf((D / "a.pdf").string(), 200, 100);
    LPdf.Canvas().Font().SetName("Arial");
    LPdf.Canvas().TextOut(10, 10, "Rapport");
    LPdf.NouvellePage();
    LPdf.Canvas().Rectangle(10, 10, 50, 50);
    LPdf.Terminer();
  }
  {
    TSurfacePostScript LPs((D / "a.ps").string(), 200, 100);
    LPs.Canvas().Ellipse(Rect(0, 0, 20, 20));
    LPs.Terminer();
  }
  {
    // No call to Terminer: a document abandoned this way must leave no file behind, not even a
    // partial one.
    TSurfacePdf LAbandonne((D / "b.pdf").string(), 200, 100);
    LAbandonne.Canvas().TextOut(0, 0, "x");
  }
  auto Debut = [](const fs::path& P) {
    std::ifstream F(P, std::ios::binary);
    std::string S(4, 0);
    F.read(S.data(), 4);
    return S;
  };
  EXPECT_EQ(Debut(D / "a.pdf"), "%PDF");
  EXPECT_EQ(Debut(D / "a.ps"), "%!PS");
  EXPECT_FALSE(fs::exists(D / "b.pdf"));
  // Exactly a.pdf and a.ps; a temporary file left by any of the three surfaces would raise the
  // count.
  EXPECT_EQ(std::distance(fs::directory_iterator(D), fs::directory_iterator()), 2);
  fs::remove_all(D);

  TSurfaceEnregistrement LEnregistrement(10, 10);
  LEnregistrement.Canvas().Brush().SetColor(clRed);
  LEnregistrement.Canvas().FillRect(Rect(0, 0, 4, 4));
  TBitmap B(20, 20);
  // The recording is replayed shifted by (10, 10): its square (0, 0, 4, 4) lands on (10, 10, 14,
  // 14), which holds (11, 11) but not (5, 5).
  LEnregistrement.Rejouer(B.Canvas(), 10, 10);
  EXPECT_EQ(B.CouleurPixel(11, 11), clRed);
  EXPECT_EQ(B.AlphaPixel(5, 5), 0);
  EXPECT_EQ(LEnregistrement.Etendue(), Rect(0, 0, 4, 4));
}

TEST(Arrondis, CommeLePlateforme)
{
  struct
  {
    double v;
    // Round sends halves to the even neighbour (2.5 gives 2, 3.5 gives 4), while Trunc cuts
    // towards zero (-16.9 gives -16).
    int r, t;
  } Cas[] = {{2.5, 2, 2}, {3.5, 4, 3}, {-2.5, -2, -2}, {-16.9, -17, -16}, {16.25, 16, 16}, {0.5, 0, 0}};
  for (auto& C : Cas) {
    EXPECT_EQ(Round(C.v), C.r) << C.v;
    EXPECT_EQ(Trunc(C.v), C.t) << C.v;
  }
  // MulDiv rounds to the nearest: 8 × 96 / 72 = 10.67 gives 11, and -11 × 72 / 96 = -8.25 gives
  // -8. A zero divisor returns -1 instead of failing.
  EXPECT_EQ(MulDiv(8, 96, 72), 11);
  EXPECT_EQ(MulDiv(-11, 72, 96), -8);
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
  TFont F;
  F.SetSize(8);
  EXPECT_EQ(F.GetHeight(), -11);
  F.SetPixelsPerInch(144);
  // The size is set again after the resolution changes, and the height follows the new one: 8 ×
  // 144 / 72 = 16, negative because it is a character height.
  F.SetSize(8);
  EXPECT_EQ(F.GetHeight(), -16);
}

TEST(Couleurs, SystemeEtNoms)
{
  EXPECT_EQ(ColorToRGB(clWindowText), 0);
  DefinirCouleurSysteme(COLOR_WINDOWTEXT, 0x202020);
  EXPECT_EQ(ColorToRGB(clWindowText), 0x202020);
  // The override outlives the call that made it, so it is undone here before other tests read
  // system colours.
  ReinitialiserCouleursSysteme();
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  EXPECT_EQ(ColorToRGB(clNone), clNone);
  EXPECT_EQ(ColorToString(clRed), "clRed");
  EXPECT_EQ(ColorToString(0x1E00DC), "$001E00DC");
}
}  // namespace

TEST(Surfaces, PdfDansUnFluxAvecUneTailleParPage)
{
  TMemoryStream LFlux;
  {
    // The stream is declared outside the block: it must outlive the surface, and it is read only
    // once the surface is gone.
    TSurfacePdf LPdf(LFlux, 200, 100);
    LPdf.Canvas().Rectangle(10, 10, 50, 50);
    LPdf.NouvellePage();
    // The new size applies to the page just opened; the first page keeps 200 × 100, which is why
    // both MediaBox entries are looked for.
    LPdf.DefinirTaillePage(100, 300);
    LPdf.Canvas().Rectangle(10, 10, 50, 50);
    LPdf.Terminer();
  }
  const std::string LTexte(reinterpret_cast<const char*>(LFlux.Memory()), static_cast<size_t>(LFlux.GetSize()));
  EXPECT_EQ(LTexte.substr(0, 4), "%PDF");
  const size_t LPremiere = LTexte.find("/MediaBox [ 0 0 200 100 ]");
  const size_t LSeconde = LTexte.find("/MediaBox [ 0 0 100 300 ]");
  EXPECT_NE(LPremiere, std::string::npos);
  EXPECT_NE(LSeconde, std::string::npos);
}
