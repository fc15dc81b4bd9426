// A ten-page text written by the print drawing's multi-line writer (its own word wrapping, one
// measure per candidate line) against the same text wrapped and drawn by one layout of the same
// width (the canvas's DrawText with word breaks): the writer should stay within three times it.
#include <benchmark/benchmark.h>

#include <string>

#include "CommunProduits/Affichage/Impression/ImpressionDessin.h"
#include "Plateforme/Dessin/Bitmap.h"

namespace
{
constexpr int Largeur = 500, Hauteur = 20000;

const std::string& TexteDixPages()
{
  static std::string LTexte;
  if (LTexte.empty()) {
    const std::string LPhrase = "Les appréciations de l'équipe pédagogique sont reportées sur le bulletin du trimestre. ";
    for (int p = 0; p < 100; ++p) {
      if (p > 0)
        LTexte += "\r\n";
      for (int i = 0; i < 5; ++i)
        LTexte += LPhrase;
    }
  }
  return LTexte;
}

TBitmap& Page()
{
  static TBitmap LPage(Largeur, 2000);
  TCanvas& C = LPage.Canvas();
  C.Font().SetName("Arial");
  C.Font().SetHeight(-11);
  C.Font().SetColor(clBlack);
  return LPage;
}

void EcrireTexteMultiligne(benchmark::State& AEtat)
{
  TCanvas& C = Page().Canvas();
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(
      TDessinImp::EcrireTexteMultiligne(C, {0, 0, Largeur, Hauteur}, TexteDixPages(), taLeftJustify, taLeftJustify, 0, " ", "...", false));
}

void UneMiseEnPage(benchmark::State& AEtat)
{
  TCanvas& C = Page().Canvas();
  for (auto _ : AEtat) {
    TRect R{0, 0, Largeur, Hauteur};
    C.SetBkMode(TRANSPARENT);
    benchmark::DoNotOptimize(C.DrawText(TexteDixPages(), R, DT_WORDBREAK | DT_NOPREFIX));
  }
}
}  // namespace

BENCHMARK(EcrireTexteMultiligne)->Unit(benchmark::kMillisecond);
BENCHMARK(UneMiseEnPage)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
