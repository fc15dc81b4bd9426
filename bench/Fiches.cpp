// Repainting and re-laying out a form of 300 controls (what a user feels when a page is
// shown or the window resized), through the class library, against the same fills and texts
// drawn with Cairo and Pango directly on a surface of the same size.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "Plateforme/ModulesPlateforme.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
constexpr int Rangees = 20, ParRangee = 5, LargeurFiche = 800, HauteurFiche = 600;

struct TEnvironnement
{
  TEnvironnement() : Modules(ModulesPlateforme()) { InitialiserFenetres(bfHeadless); }
  ~TEnvironnement() { FinaliserFenetres(); }
  TModulesDemarres Modules;
};

// Twenty panels aligned at the top, each with labels and anchored edits.
TForm* CreerFiche()
{
  static TEnvironnement LEnvironnement;
  auto* f = Creer<TForm>(Application);
  f->SetBounds(0, 0, LargeurFiche, HauteurFiche);
  TFont LPolice;
  LPolice.SetName("Arial");
  LPolice.SetHeight(-11);
  f->SetFont(LPolice);
  for (int r = 0; r < Rangees; ++r) {
    auto* p = Creer<TPanel>(f);
    p->SetParent(f);
    p->SetHeight(28);
    p->SetTop(r * 28);
    p->SetAlign(alTop);
    for (int i = 0; i < ParRangee; ++i) {
      auto* l = Creer<TLabel>(f);
      l->SetParent(p);
      l->SetCaption("Libellé " + std::to_string(r * ParRangee + i));
      l->SetLeft(4 + i * 158);
      l->SetTop(6);
      auto* e = Creer<TEdit>(f);
      e->SetParent(p);
      e->SetBounds(80 + i * 158, 3, 76, 22);
      e->SetText("Valeur " + std::to_string(i));
    }
  }
  f->Show();
  Application->ProcessMessages();
  return f;
}

void RepeindreFiche(benchmark::State& AEtat)
{
  TForm* f = CreerFiche();
  for (auto _ : AEtat) {
    InvalidateRect(f->Handle(), nullptr);
    UpdateWindow(f->Handle());
  }
  f->Free();
}

void RealignerFiche(benchmark::State& AEtat)
{
  TForm* f = CreerFiche();
  int n = 0;
  for (auto _ : AEtat)
    f->SetBounds(0, 0, LargeurFiche - (++n % 2) * 100, HauteurFiche);
  f->Free();
}

// The same look drawn without the library: panels, label texts, edit fields and their texts.
void CairoPango(benchmark::State& AEtat)
{
  PreparerPolices();
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, LargeurFiche, HauteurFiche);
  cairo_t* c = cairo_create(s);
  PangoLayout* LLayout = pango_layout_new(ContextePango());
  PangoFontDescription* LDesc = pango_font_description_from_string("Arial");
  pango_font_description_set_absolute_size(LDesc, 11 * PANGO_SCALE);
  pango_layout_set_font_description(LLayout, LDesc);
  auto LTexte = [&](const std::string& t, int x, int y) {
    pango_layout_set_text(LLayout, t.data(), static_cast<int>(t.size()));
    cairo_move_to(c, x, y);
    cairo_set_source_rgb(c, 0, 0, 0);
    pango_cairo_show_layout(c, LLayout);
  };
  for (auto _ : AEtat) {
    cairo_set_antialias(c, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(c, 0.94, 0.94, 0.94);
    cairo_paint(c);
    for (int r = 0; r < Rangees; ++r) {
      int y = r * 28;
      cairo_set_source_rgb(c, 0.5, 0.5, 0.5);
      cairo_rectangle(c, 0.5, y + 0.5, LargeurFiche - 1, 27);
      cairo_set_line_width(c, 1);
      cairo_stroke(c);
      for (int i = 0; i < ParRangee; ++i) {
        LTexte("Libellé " + std::to_string(r * ParRangee + i), 4 + i * 158, y + 6);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_rectangle(c, 80 + i * 158, y + 3, 76, 22);
        cairo_fill(c);
        LTexte("Valeur " + std::to_string(i), 83 + i * 158, y + 6);
      }
    }
    cairo_surface_flush(s);
  }
  pango_font_description_free(LDesc);
  g_object_unref(LLayout);
  cairo_destroy(c);
  cairo_surface_destroy(s);
}
}  // namespace

BENCHMARK(RepeindreFiche)->Unit(benchmark::kMillisecond);
BENCHMARK(RealignerFiche)->Unit(benchmark::kMicrosecond);
BENCHMARK(CairoPango)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
