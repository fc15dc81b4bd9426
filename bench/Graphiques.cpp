// What a chart costs to render: a dot series of 100,000 values with its lines, rendered into the
// off-screen image of a 1600 × 600 chart (the layout over every value, the drawing of those that
// the plot shows), against the same lines and dots drawn by bare Cairo calls on an image surface
// of that size. The chart should stay within twice the bare drawing.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <vector>

#include "CommunProduits/Affichage/Graphiques/VnDrawGraphique.h"
#include "MainBanc.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
constexpr int Largeur = 1600, Hauteur = 600, NbPoints = 100000;

struct TFenetres
{
  TFenetres() { InitialiserFenetres(bfHeadless); }
  ~TFenetres() { FinaliserFenetres(); }
};

double Nombre(int I) { return 50 + 40 * std::sin(I / 37.0) + (I * 7919 % 13); }

TVnDrawGraphique* Graphique(TForm*& AFiche)
{
  static TFenetres LFenetres;
  AFiche = Creer<TForm>(Application);
  AFiche->SetBounds(0, 0, Largeur, Hauteur);
  auto* g = Creer<TVnDrawGraphique>(AFiche);
  g->SetBounds(0, 0, Largeur, Hauteur);
  g->SetParent(AFiche);
  g->GraphStrings().SetTitle("");
  g->GraphDrawOptions().SetDrawValueDotStyle(TGraphDrawOptions::dvsNot);
  g->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::ShowLegend, false);
  g->GraphDrawOptions().SetDotSize(3);
  TSerie* S = g->CreerSerie("Mesures", 0xC06020, skDots);
  for (int I = 0; I < NbPoints; ++I)
    S->AjouterValeurSimple("", Nombre(I));
  return g;
}

void RenduGraphique(benchmark::State& AEtat)
{
  TForm* f = nullptr;
  TVnDrawGraphique* g = Graphique(f);
  for (auto _ : AEtat)
    g->Rendu(Largeur, Hauteur);
  AEtat.counters["points dessines"] = g->NbAbscissesVisibles;
  f->Free();
}

// The lines and dots of the chart's last rendering, drawn again by hand.
void RenduCairo(benchmark::State& AEtat)
{
  TForm* f = nullptr;
  TVnDrawGraphique* g = Graphique(f);
  g->Rendu(Largeur, Hauteur);
  std::vector<TRect> LPoints;
  for (const TGraphValue* V : *g->Series()[0])
    if (!V->ValRect.IsEmpty())
      LPoints.push_back(V->ValRect);
  const TRect LPlot = g->RectGraphe;
  f->Free();
  cairo_surface_t* LImage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Largeur, Hauteur);
  for (auto _ : AEtat) {
    cairo_t* c = cairo_create(LImage);
    cairo_set_source_rgb(c, 0.97, 0.97, 0.97);
    cairo_paint(c);
    cairo_set_source_rgb(c, 0.93, 0.93, 0.93);
    cairo_rectangle(c, LPlot.Left, LPlot.Top, LPlot.Width(), LPlot.Height());
    cairo_fill(c);
    cairo_set_line_width(c, 1);
    cairo_set_source_rgb(c, 0.13, 0.38, 0.75);
    for (size_t I = 1; I < LPoints.size(); ++I) {
      const TRect &A = LPoints[I - 1], &B = LPoints[I];
      cairo_move_to(c, (A.Left + A.Right) / 2.0, (A.Top + A.Bottom) / 2.0);
      cairo_line_to(c, (B.Left + B.Right) / 2.0, (B.Top + B.Bottom) / 2.0);
      cairo_stroke(c);
    }
    for (const TRect& R : LPoints) {
      cairo_rectangle(c, R.Left + 0.5, R.Top + 0.5, R.Width() - 1, R.Height() - 1);
      cairo_set_source_rgb(c, 0.13, 0.38, 0.75);
      cairo_fill_preserve(c);
      cairo_set_source_rgb(c, 0.1, 0.3, 0.6);
      cairo_stroke(c);
    }
    cairo_destroy(c);
    cairo_surface_flush(LImage);
  }
  AEtat.counters["points dessines"] = static_cast<double>(LPoints.size());
  cairo_surface_destroy(LImage);
}
}  // namespace

BENCHMARK(RenduGraphique)->Unit(benchmark::kMillisecond);
BENCHMARK(RenduCairo)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
