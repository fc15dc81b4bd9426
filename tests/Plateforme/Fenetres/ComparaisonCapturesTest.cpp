// The screenshot comparison every window test uses: the pixel comparison itself, headless, and
// one capture of a small form in a real window against its reference.
#include "tests/Commun/ComparaisonCaptures.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// Checks ComparerImages on small in-memory cairo images that differ by chosen pixels, then runs
// the capture macro on a live form. TSurface owns one image for a scope; the tests hand its raw
// pointer to the comparison and judge the returned counts, the verdict and the difference image.
struct TSurface
{
  // Released by the destructor: pass this pointer on, never a copy of the struct, which would
  // release it twice.
  cairo_surface_t* S;
  explicit TSurface(int w, int h, cairo_format_t f = CAIRO_FORMAT_ARGB32) : S(cairo_image_surface_create(f, w, h))
  {
    cairo_t* c = cairo_create(S);
    cairo_set_source_rgb(c, 1, 1, 1);
    cairo_paint(c);
    cairo_destroy(c);
    // Cairo requires a flush before its pixels are accessed directly, as Pixel does.
    cairo_surface_flush(S);
  }
  ~TSurface() { cairo_surface_destroy(S); }
  void Pixel(int x, int y, uint32_t v)
  {
    // The stride is in bytes, so the row is added before the cast; x then counts whole pixels.
    // Nothing checks the bounds.
    reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(S) + y * cairo_image_surface_get_stride(S))[x] = v;
    cairo_surface_mark_dirty(S);
  }
};
}  // namespace

TEST(ComparaisonCaptures, EcartsEtParts)
{
  using vn_tests_captures::ComparerImages;
  struct TCas
  {
    const char* Nom;
    uint32_t Pixel;        // written at (3, 2) of a white 10 × 10 capture
    // Largest channel difference still taken as equal: 0xE8 is 23 below 0xFF and passes at 24,
    // 0xE6 is 25 below and counts.
    int Ecart;
    // Share of differing pixels allowed: 1 of 100 passes at 0.01, not at 0.009.
    double Part;
    long DifferentsAttendus;
    bool AcceptableAttendu;
  } LCas[] = {
      {"identique", 0xFFFFFFFFu, 0, 0.0, 0, true},
      {"un canal dans l'écart", 0xFFFFFFE8u, 24, 0.0, 0, true},
      {"un canal au-delà de l'écart", 0xFFFFFFE6u, 24, 0.0, 1, false},
      {"l'alpha compte aussi", 0x80FFFFFFu, 24, 0.0, 1, false},
      {"un pixel sur cent admis", 0xFF000000u, 24, 0.01, 1, true},
      {"un pixel sur cent refusé sous une part plus petite", 0xFF000000u, 24, 0.009, 1, false},
  };
  for (const auto& c : LCas) {
    TSurface LCapture(10, 10), LReference(10, 10);
    LCapture.Pixel(3, 2, c.Pixel);
    const auto r = ComparerImages(LCapture.S, LReference.S, c.Ecart);
    EXPECT_TRUE(r.MemeTaille) << c.Nom;
    EXPECT_EQ(r.PixelsDifferents, c.DifferentsAttendus) << c.Nom;
    EXPECT_EQ(r.Acceptable({c.Ecart, c.Part}), c.AcceptableAttendu) << c.Nom;
  }
}

TEST(ComparaisonCaptures, TaillesDifferentesEtImageDesDifferences)
{
  using vn_tests_captures::ComparerImages;
  TSurface a(10, 10), b(10, 11);
  // Even the widest tolerance refuses images of unequal size.
  EXPECT_FALSE(ComparerImages(a.S, b.S, 255).Acceptable({255, 1.0}));

  // An RGB24 reference (a PNG without alpha) leaves its alpha byte undefined.
  TSurface LCapture(4, 4), LReference(4, 4, CAIRO_FORMAT_RGB24), LDiff(4, 4);
  // Alpha 0 here faces 0xFF in the capture, at tolerance 0, yet must not count.
  LReference.Pixel(0, 0, 0x00FFFFFFu);
  LCapture.Pixel(1, 1, 0xFF000000u);
  const auto r = ComparerImages(LCapture.S, LReference.S, 0, LDiff.S);
  EXPECT_EQ(r.PixelsDifferents, 1);
  EXPECT_EQ(vn_tests_captures::PixelDe(LDiff.S, 1, 1), 0xFFFF0000u);
  // Equal pixels come out opaque too, but not in the red that marks a difference.
  EXPECT_EQ(vn_tests_captures::PixelDe(LDiff.S, 0, 0) & 0xFF000000u, 0xFF000000u);
  EXPECT_NE(vn_tests_captures::PixelDe(LDiff.S, 0, 0), 0xFFFF0000u);
}

TEST(ComparaisonCapturesDeathTest, FicheSimpleDansUneFenetreReelle)
{
  // The preprocessor does not group by braces: a comma in the lambda must stay inside parentheses,
  // and the tolerance needs its own pair.
  VN_COMPARER_CAPTURE(
      "Plateforme/FicheSimple",
      []() -> HWND {
        auto* f = Creer<TForm>(Application);
        f->SetBounds(40, 40, 240, 120);
        f->SetCaption("Capture");
        f->SetColor(static_cast<TColor>(0xF0F0F0));
        auto* p = Creer<TPanel>(f);
        p->SetBounds(8, 8, 100, 40);
        p->SetColor(static_cast<TColor>(0x00C08040));
        p->SetParent(f);
        auto* l = Creer<TLabel>(f);
        l->SetBounds(120, 16, 110, 20);
        l->SetCaption("Éléphant 123");
        l->SetParent(f);
        f->Show();
        return f->Handle();
      },
      (TToleranceCapture{24, 0.002}));
}
