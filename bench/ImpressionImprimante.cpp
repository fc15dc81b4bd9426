// A 200-page job written by the printer target to a spooler that keeps the bytes, against the
// same page recordings replayed on a bare Cairo PDF surface written into memory: the target's
// work over the job (settings, range, per-page bookkeeping) should stay within 1.2 times.
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <string>

#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportImprimante.h"
#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"

namespace
{
// One source's lines take 30 × 90 = 2700 units, less than the 3508 of an A4 height at 300 dpi.
// Both benchmarks go through pages 1 to NombrePages, so each source has to give at least one page.
constexpr int NombrePages = 200, NombreLignes = 30, HauteurLigne = 90, HauteurPolice = 40;

class TSourcePage : public TSourceImprimable
{
  VN_CLASSE(TSourcePage, TSourceImprimable)
public:
  explicit TSourcePage(int ANumero) : Numero(ANumero) {}
  int Numero;
};

class TImprimableLignes : public TImprimable
{
  VN_CLASSE(TImprimableLignes, TImprimable)
public:
  explicit TImprimableLignes(TRapport* ARapport) : TImprimable(ARapport) { FOptions = std::make_unique<TOptionsImprimable>(); }
  // Every block has the same size whatever the two flags say: the width the report gives for a 1
  // by 1 division of the page, and one line's height.
  TSize GetTailleBloc(bool, bool, TypeOptionsBlocImp& AOptions) override
  {
    AOptions = {obiNonAdaptatif};
    return {Rapport()->DecoupageRegulierDeLaPage(1, 1, nullptr).cx, HauteurLigne};
  }
  bool ImprimerBloc(TBlocImpression& ABloc, bool AEnDebutDePage) override
  {
    // A negative height sets the size of the characters themselves, not of the whole text cell.
    ABloc.Canvas()->Font().SetHeight(-HauteurPolice);
    EcrireTexteDansMarges(*ABloc.Canvas(), ABloc.Rect(),
                          "Élève " + std::to_string(static_cast<TSourcePage*>(SourceImprimable())->Numero + 1) + " : matière " +
                            std::to_string(FLigne + 1),
                          taLeftJustify, taCenter, true, "...");
    return true;
  }
  void ElementSuivant() override { ++FLigne; }
  bool EstTermine() override { return FLigne >= NombreLignes; }
  // Without this return to 0, EstTermine would stay true once the first 30 lines are counted.
  void Reinitialiser() override { FLigne = 0; }
  void GetNomDocument(int, std::string& ANom) override { ANom = "Bulletins"; }

private:
  int FLigne = 0;
};

// The report with its pages recorded once, on a 300-dpi printer that keeps what it is sent.
struct TBanc
{
  TImprimantesFactices Imprimantes{{{"Accueil", true}}};
  TObjetPossede<TRapport> Rapport = CreerPossede<TRapport>();
  TCibleRapportImprimante* Cible = nullptr;
  TBanc()
  {
    // Set before the preview is launched, since CairoSeul scales the recordings as 300 dpi units.
    Imprimantes.Service().ResolutionLue = {300, 300};
    Cible = Creer<TCibleRapportImprimante>(Rapport.get());
    Rapport->ListeCibles()->AjouterCible(Cible, impCibleImprimante);
    Rapport->SetCibleRapport(Cible, impCibleImprimante);
    Rapport->Options()->Orientation = poPortrait;
    Creer<TImprimableLignes>(Rapport.get());
    for (int p = 0; p < NombrePages; ++p)
      Rapport->AjouterSourceImprimable(Creer<TSourcePage>(p));
    // The pages are recorded here, before any timed loop, and CairoSeul takes them back with
    // GetPageApercu.
    Rapport->LancerApercu();
  }
};

TBanc& Banc()
{
  static TBanc* LBanc = new TBanc;  // kept to the end: the report outlives the benchmarks
  return *LBanc;
}

void CibleImprimante(benchmark::State& AEtat)
{
  TBanc& B = Banc();
  for (auto _ : AEtat) {
    // Drops the previous iteration's job, so that kept bytes do not pile up from one pass to the
    // next.
    B.Imprimantes.Service().Travaux.clear();
    if (!B.Cible->ImprimerDocument(B.Cible->Documents().DocumentUnique(), 1, NombrePages))
      AEtat.SkipWithError("rien d'imprimé");
  }
  AEtat.counters["octets"] = static_cast<double>(B.Imprimantes.Service().Travaux.back()->Octets.size());
}

// Cairo hands over the PDF in pieces, so each one is appended to the string passed as the closure.
cairo_status_t Garder(void* AOctets, const unsigned char* ADonnees, unsigned int ATaille)
{
  static_cast<std::string*>(AOctets)->append(reinterpret_cast<const char*>(ADonnees), ATaille);
  return CAIRO_STATUS_SUCCESS;
}

void CairoSeul(benchmark::State& AEtat)
{
  TBanc& B = Banc();
  std::string LOctets;
  for (auto _ : AEtat) {
    LOctets.clear();
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(Garder, &LOctets, 595.28, 841.89);
    // The surface is measured in points, 72 to the inch, and the recordings in 300ths: 2480 units
    // × 0.24 give the 595 points of an A4 width.
    cairo_surface_set_device_scale(s, 72.0 / 300, 72.0 / 300);
    {
      // The inner block ends the canvas, which draws on the surface, before that surface is
      // finished.
      TCanvasCairo LCanvas(s);
      for (int p = 1; p <= NombrePages; ++p) {
        B.Rapport->GetPageApercu(p)->Rejouer(LCanvas, 0, 0);
        // Ends the current page; without it the 200 recordings would be drawn over one another.
        cairo_show_page(LCanvas.Cairo());
      }
    }
    // Finishing writes the end of the PDF through Garder, so LOctets is complete only after this
    // call.
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
  }
  AEtat.counters["octets"] = static_cast<double>(LOctets.size());
}
}  // namespace

BENCHMARK(CibleImprimante)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoSeul)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
