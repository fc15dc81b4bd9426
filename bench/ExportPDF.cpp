// Two hundred recorded pages exported with protection by the system's exporter, against the same
// recordings replayed on a bare Cairo PDF surface and encrypted by a bare QPDFWriter: the
// exporter's own work (document information, file name, password) should stay within 1.2 times.
#define POINTERHOLDER_TRANSITION 4
#include <benchmark/benchmark.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionPDF.h"
#include "bench/MainBanc.h"
#include "Plateforme/Dessin/Bitmap.h"

namespace
{
// Both benchmarks replay one shared set of recorded pages, which Pages() builds on its first call,
// before a timing loop starts, so recording is not part of the measure. ExporteurProtege passes
// the recordings through the exporter with file writing turned off and reads the size of the
// result held in memory. CairoEtQpdfSeuls renders the same pages into a memory stream, then has
// QPDF parse that stream and write it again encrypted.
constexpr int Largeur = 1240, Hauteur = 1754, Resolution = 150, NombrePages = 200;

const std::vector<std::unique_ptr<TSurfaceEnregistrement>>& Pages()
{
  static std::vector<std::unique_ptr<TSurfaceEnregistrement>> LPages;
  if (LPages.empty()) {
    TBitmap LImage(200, 120);
    LImage.Canvas().Brush().SetColor(clTeal);
    LImage.Canvas().FillRect(Rect(0, 0, 200, 120));
    for (int p = 0; p < NombrePages; ++p) {
      LPages.push_back(std::make_unique<TSurfaceEnregistrement>(Largeur, Hauteur));
      TCanvasCairo& c = LPages.back()->Canvas();
      c.Font().SetPixelsPerInch(Resolution);
      c.Font().SetName("Arial");
      c.Font().SetSize(10);
      c.Brush().SetStyle(bsClear);
      for (int l = 0; l < 40; ++l)
        c.TextOut(100, 100 + l * 36, "Ligne " + std::to_string(l) + " de la page " + std::to_string(p + 1) + " : appréciations");
      c.Rectangle(80, 80, Largeur - 80, Hauteur - 80);
      c.Draw(900, 120, LImage);
    }
  }
  return LPages;
}

void ExporteurProtege(benchmark::State& AEtat)
{
  const auto& LPages = Pages();
  for (auto _ : AEtat) {
    TPDFVarne LPdf;
    LPdf.SetEcrireFichier(false);
    LPdf.BeginDoc();
    for (const auto& LPage : LPages)
      LPdf.DessinerPage(*LPage, Largeur, Hauteur, Resolution);
    LPdf.EndDoc();
    benchmark::DoNotOptimize(LPdf.Memoire().size());
  }
}

void CairoEtQpdfSeuls(benchmark::State& AEtat)
{
  const auto& LPages = Pages();
  // There are 72 PDF points to the inch, so a pixel is 72 / 150 = 0.48 point and the page measures
  // 595.2 by 841.92 points.
  const double LPoints = 72.0 / Resolution;
  for (auto _ : AEtat) {
    TMemoryStream LFlux;
    {
      TSurfacePdf LSurface(LFlux, Largeur * LPoints, Hauteur * LPoints);
      // The recordings hold pixel coordinates while the surface is sized in points; without this
      // scale the drawing would run off the page.
      cairo_surface_set_device_scale(cairo_get_target(LSurface.Canvas().Cairo()), LPoints, LPoints);
      for (size_t i = 0; i < LPages.size(); ++i) {
        if (i > 0)
          LSurface.NouvellePage();
        LPages[i]->Rejouer(LSurface.Canvas(), 0, 0);
      }
      // Cairo writes the end of the PDF when the surface is finished, so this must come before
      // LFlux is parsed.
      LSurface.Terminer();
    }
    QPDF LPdf;
    // QPDF reads from the caller's buffer without copying it, so LFlux must outlive LPdf, which
    // the order of declaration ensures.
    LPdf.processMemoryFile("banc.pdf", reinterpret_cast<const char*>(LFlux.Memory()), static_cast<size_t>(LFlux.GetSize()));
    QPDFWriter LEcrivain(LPdf);
    LEcrivain.setOutputMemory();
    LEcrivain.setR6EncryptionParameters("", "ABCDEFGH23", true, false, false, false, false, false, qpdf_r3p_full, true);
    LEcrivain.write();
    benchmark::DoNotOptimize(LEcrivain.getBufferSharedPointer()->getSize());
  }
}
}  // namespace

BENCHMARK(ExporteurProtege)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoEtQpdfSeuls)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
