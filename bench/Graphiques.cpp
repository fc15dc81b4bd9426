// What a chart costs to render: a dot series of 100,000 values with its lines, rendered into the
// off-screen image of a 1600 × 600 chart (the layout, which reads every value again only after
// the series changed, and the drawing of those the plot shows), against the same lines and dots
// drawn by bare Cairo calls on an image surface of that size. The chart should stay within twice
// the bare drawing. Then a pie of 500 values with straight labels (their overlap avoidance
// included) against the same sectors and texts drawn by bare Cairo and Pango calls, within four
// times.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <vector>

#include "CommunProduits/Affichage/Graphiques/VnDrawGraphique.h"
#include "CommunProduits/Affichage/Graphiques/VnPieGraph.h"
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
  // The points and their lines alone, as the bare drawing has them: no abscissa labels nor lines.
  g->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::DrawAbsValues, false);
  g->GraphAxisOptions().SetDrawAbsLines(false);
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
constexpr int NbSecteurs = 500, CotePie = 800;

TVnPieGraph* Camembert(TForm*& AFiche)
{
  static TFenetres LFenetres;
  AFiche = Creer<TForm>(Application);
  AFiche->SetBounds(0, 0, CotePie, CotePie);
  auto* p = Creer<TVnPieGraph>(AFiche);
  p->SetBounds(0, 0, CotePie, CotePie);
  p->SetParent(AFiche);
  for (int I = 0; I < NbSecteurs; ++I)
    p->Serie().AjouterValeurCouleur("Valeur " + std::to_string(I), 1 + I % 17, static_cast<TColor>(0x102030 * (I + 1) & 0xFFFFFF));
  return p;
}

void RenduCamembert(benchmark::State& AEtat)
{
  TForm* f = nullptr;
  TVnPieGraph* p = Camembert(f);
  for (auto _ : AEtat)
    p->Rendu(CotePie, CotePie);
  f->Free();
}

// The sectors and the label texts of the chart's last rendering, at their final places.
void RenduCamembertCairo(benchmark::State& AEtat)
{
  TForm* f = nullptr;
  TVnPieGraph* p = Camembert(f);
  p->Rendu(CotePie, CotePie);
  struct TSecteur
  {
    double Debut, Balayage;
    TPoint Coin;
    std::string Texte;
  };
  std::vector<TSecteur> LSecteurs;
  for (TGraphValue* V : p->Serie())
    LSecteurs.push_back({V->ValPieInfo.ValStartAngle, V->ValPieInfo.ValSweepAngle, V->ValPieInfo.ValM2, p->LabelText(V)});
  const TPoint C = p->Center;
  const double R = p->Radius;
  f->Free();
  cairo_surface_t* LImage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CotePie, CotePie);
  PangoFontDescription* LPolice = pango_font_description_from_string("Liberation Sans 8");
  for (auto _ : AEtat) {
    cairo_t* c = cairo_create(LImage);
    cairo_set_source_rgb(c, 0.97, 0.97, 0.97);
    cairo_paint(c);
    PangoLayout* LTexte = pango_cairo_create_layout(c);
    pango_layout_set_font_description(LTexte, LPolice);
    for (const TSecteur& S : LSecteurs) {
      const double A1 = S.Debut * 3.14159265358979 / 180, A2 = (S.Debut + S.Balayage) * 3.14159265358979 / 180;
      cairo_move_to(c, C.X, C.Y);
      if (S.Balayage < 0)
        cairo_arc_negative(c, C.X, C.Y, R, A1, A2);
      else
        cairo_arc(c, C.X, C.Y, R, A1, A2);
      cairo_close_path(c);
      cairo_set_source_rgb(c, 0.3, 0.5, 0.7);
      cairo_fill_preserve(c);
      cairo_set_source_rgb(c, 0.2, 0.3, 0.4);
      cairo_stroke(c);
      pango_layout_set_text(LTexte, S.Texte.c_str(), -1);
      cairo_move_to(c, S.Coin.X, S.Coin.Y);
      pango_cairo_show_layout(c, LTexte);
    }
    g_object_unref(LTexte);
    cairo_destroy(c);
    cairo_surface_flush(LImage);
  }
  pango_font_description_free(LPolice);
  cairo_surface_destroy(LImage);
}
}  // namespace

BENCHMARK(RenduCamembert)->Unit(benchmark::kMillisecond);
BENCHMARK(RenduCamembertCairo)->Unit(benchmark::kMillisecond);
BENCHMARK(RenduGraphique)->Unit(benchmark::kMillisecond);
BENCHMARK(RenduCairo)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
