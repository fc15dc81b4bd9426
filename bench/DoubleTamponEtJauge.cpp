// What a custom-drawn control costs once drawn: the repaint of an 800 × 600 double-buffered
// control (its image copied through the class library) against a plain Cairo paint of a surface
// of that size onto another; and what a running endless gauge costs the process over 5 seconds
// (its animation thread and the repaints it queues) against a gauge that is shown but idle.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>

#include "CommunProduits/Affichage/Fiches/VnDoubleBufferedCtrl.h"
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "MainBanc.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
constexpr int Largeur = 800, Hauteur = 600;
constexpr auto DureeJauge = std::chrono::seconds(5);

struct TFenetres
{
  TFenetres() { InitialiserFenetres(bfHeadless); }
  ~TFenetres() { FinaliserFenetres(); }
};

void PreparerFenetres() { static TFenetres LFenetres; }

// A content worth keeping in an image: filled shapes, translucent and hatched.
class TControleFormes : public TVnDoubleBufferedCtrl
{
public:
  using TVnDoubleBufferedCtrl::TVnDoubleBufferedCtrl;
  int Rendus = 0;

protected:
  void Dessiner(int ALargeur, int AHauteur) override
  {
    ++Rendus;
    TCanvas& C = CanvasCourant();
    for (int i = 0; i < 40; ++i) {
      C.Brush().SetColor(static_cast<TColor>(0x102030 * (i + 1) & 0xFFFFFF));
      C.Pen().SetColor(clBlack);
      DessinerEllipse(Bounds((i * 37) % (ALargeur - 80), (i * 53) % (AHauteur - 60), 80, 60), i % 2 ? 80 : 0, i % 3 ? 53 : 0);
    }
  }
};

TForm* FicheAvec(TControl* (*ACreer)(TForm*))
{
  PreparerFenetres();
  auto* f = Creer<TForm>(Application);
  f->SetBounds(0, 0, Largeur, Hauteur);
  TControl* c = ACreer(f);
  c->SetBounds(0, 0, Largeur, Hauteur);
  c->SetParent(f);
  f->Show();
  for (int i = 0; i < 20; ++i) {
    (void)AttendreMessage(10);
    Application->ProcessMessages();
  }
  return f;
}

void PeintureDoubleTampon(benchmark::State& AEtat)
{
  static TControleFormes* GControle;
  TForm* f = FicheAvec([](TForm* AFiche) -> TControl* { return GControle = Creer<TControleFormes>(AFiche); });
  TControleFormes* LControle = GControle;
  const int LRendusAvant = LControle->Rendus;
  for (auto _ : AEtat) {
    InvalidateRect(f->Handle(), nullptr);
    UpdateWindow(f->Handle());
  }
  // Every paint was a copy of the image: the content was drawn once, before the loop.
  if (LControle->Rendus != LRendusAvant || LRendusAvant != 1)
    AEtat.SkipWithError("the content was drawn again");
  f->Free();
}

void PeintureCairoDUneSurface(benchmark::State& AEtat)
{
  cairo_surface_t* LImage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Largeur, Hauteur);
  cairo_surface_t* LCible = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Largeur, Hauteur);
  // Opaque content, as the control's image: a cleared surface would let Cairo skip the paint.
  cairo_t* LDessin = cairo_create(LImage);
  cairo_set_source_rgb(LDessin, 0.94, 0.94, 0.94);
  cairo_paint(LDessin);
  for (int i = 0; i < 40; ++i) {
    cairo_set_source_rgba(LDessin, (i % 5) / 5.0, (i % 7) / 7.0, 0.5, i % 2 ? 0.7 : 1.0);
    cairo_arc(LDessin, 40 + (i * 37) % (Largeur - 80), 30 + (i * 53) % (Hauteur - 60), 30, 0, 6.2832);
    cairo_fill(LDessin);
  }
  cairo_destroy(LDessin);
  cairo_surface_flush(LImage);
  cairo_t* c = cairo_create(LCible);
  // A copy, as the control's (CopyRect paints with the source operator).
  cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
  for (auto _ : AEtat) {
    cairo_set_source_surface(c, LImage, 0, 0);
    cairo_paint(c);
    cairo_surface_flush(LCible);
  }
  cairo_destroy(c);
  cairo_surface_destroy(LCible);
  cairo_surface_destroy(LImage);
}

// The process's CPU time over 5 s of the message loop, the gauge running or not.
void Jauge(benchmark::State& AEtat, bool AEnMarche)
{
  static TVnGaugeInfinie* GJauge;
  TForm* f = FicheAvec([](TForm* AFiche) -> TControl* { return GJauge = Creer<TVnGaugeInfinie>(AFiche); });
  GJauge->SetBounds(10, 10, 300, GJauge->HauteurPreferee());
  if (AEnMarche)
    GJauge->Demarrer();
  for (auto _ : AEtat) {
    const auto LFin = std::chrono::steady_clock::now() + DureeJauge;
    while (std::chrono::steady_clock::now() < LFin) {
      (void)AttendreMessage(10);
      Application->ProcessMessages();
    }
  }
  GJauge->Arreter();
  f->Free();
}
}  // namespace

BENCHMARK(PeintureDoubleTampon)->Unit(benchmark::kMicrosecond);
BENCHMARK(PeintureCairoDUneSurface)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Jauge, EnMarche, true)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Jauge, AuRepos, false)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
