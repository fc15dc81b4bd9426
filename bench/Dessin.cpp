// Painting a list page: 10,000 cells, each filled and given one text, on an image surface,
// through the canvas against the same work done with Cairo and Pango directly.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "Plateforme/Dessin/Bitmap.h"

namespace
{
constexpr int Colonnes = 10, Lignes = 1000, LargeurCellule = 80, HauteurCellule = 18;

// Argument 0: texts wider than their cells (shortened with "..."); 1: texts that fit.
const std::vector<std::string>& Textes(int64_t ACourts)
{
  // ACourts is used directly as the index, so only 0 and 1 are valid. Each list is filled on its
  // first use and then kept: text 4 is "Cellule 4 école" in the first and "4 ko" in the second.
  static std::vector<std::string> L[2];
  if (L[ACourts].empty())
    for (int i = 0; i < Colonnes * Lignes; ++i)
      L[ACourts].push_back(ACourts ? std::to_string(i) + (i % 3 ? " ko" : " élève")
                                   : "Cellule " + std::to_string(i) + (i % 3 ? " école" : " serveur distant"));
  return L[ACourts];
}

void Canvas(benchmark::State& AEtat)
{
  // The height of 200 holds the ten rows of 18 pixels, 180 in all, that the loop paints over and
  // over.
  TBitmap LImage(Colonnes * LargeurCellule, 200);
  TCanvas& C = LImage.Canvas();
  C.Font().SetName("Arial");
  C.Font().SetHeight(-11);
  C.Font().SetColor(clBlack);
  for (auto _ : AEtat)
    for (int i = 0; i < Colonnes * Lignes; ++i) {
      // Rows fold onto ten bands: cell 1234 is column 4, row 123, drawn in band 3 at x 320, y 54.
      // The 1000 rows thus cover the same area 100 times.
      TRect R = Bounds((i % Colonnes) * LargeurCellule, ((i / Colonnes) % 10) * HauteurCellule, LargeurCellule, HauteurCellule);
      C.Brush().SetColor(i % 2 ? clWhite : 0xF8F8F8);
      C.FillRect(R);
      C.Brush().SetStyle(bsClear);
      // Takes 4 pixels off each side, leaving 72 for the text, the width given to the Pango layout
      // in CairoPango.
      R.Inflate(-4, 0);
      C.DrawText(Textes(AEtat.range(0))[static_cast<size_t>(i)], R, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

void CairoPango(benchmark::State& AEtat)
{
  PreparerPolices();
  cairo_surface_t* LSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Colonnes * LargeurCellule, 200);
  cairo_t* c = cairo_create(LSurface);
  PangoLayout* LLayout = pango_layout_new(ContextePango());
  PangoFontDescription* LDesc = pango_font_description_from_string("Arial");
  // An absolute size is in device units, so the screen resolution does not scale it; 11 matches
  // the height of -11 set on the canvas font.
  pango_font_description_set_absolute_size(LDesc, 11 * PANGO_SCALE);
  pango_layout_set_font_description(LLayout, LDesc);
  // Ellipsizing takes effect only with a width set, here 72 pixels in Pango units.
  pango_layout_set_width(LLayout, (LargeurCellule - 8) * PANGO_SCALE);
  pango_layout_set_ellipsize(LLayout, PANGO_ELLIPSIZE_END);
  for (auto _ : AEtat)
    for (int i = 0; i < Colonnes * Lignes; ++i) {
      int x = (i % Colonnes) * LargeurCellule, y = ((i / Colonnes) % 10) * HauteurCellule;
      cairo_set_antialias(c, CAIRO_ANTIALIAS_NONE);
      cairo_rectangle(c, x, y, LargeurCellule, HauteurCellule);
      // 248 is the 0xF8 of the canvas's grey, so both versions fill with the same two colours.
      double g = i % 2 ? 1.0 : 248 / 255.0;
      cairo_set_source_rgb(c, g, g, g);
      cairo_fill(c);
      const std::string& T = Textes(AEtat.range(0))[static_cast<size_t>(i)];
      pango_layout_set_text(LLayout, T.data(), static_cast<int>(T.size()));
      int w, h;
      pango_layout_get_pixel_size(LLayout, &w, &h);
      // A clip can only shrink, so without the save and restore the second cell's clip would be
      // cut by the first's and its text would vanish.
      cairo_save(c);
      cairo_rectangle(c, x + 4, y, LargeurCellule - 8, HauteurCellule);
      cairo_clip(c);
      // Centres the text with whole pixels: a height of 13 leaves 5, halved to 2.
      cairo_move_to(c, x + 4, y + (HauteurCellule - h) / 2);
      cairo_set_source_rgb(c, 0, 0, 0);
      pango_cairo_show_layout(c, LLayout);
      cairo_restore(c);
    }
  pango_font_description_free(LDesc);
  g_object_unref(LLayout);
  cairo_destroy(c);
  cairo_surface_destroy(LSurface);
}
}  // namespace

// The argument picks the list in Textes. One iteration is 10,000 cells, so 1 ms means 100 ns per
// cell.
BENCHMARK(Canvas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoPango)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
