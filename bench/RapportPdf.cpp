// A 500-page text report laid out by the engine and written by the PDF-file target (no dialog, no
// opening), against a bare Cairo PDF surface on which Pango draws the same lines at the same
// places (the rows, the header, the copyright) and which is written to a file: the engine, its targets and the exporter's protection
// should stay within 1.5 times.
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CommunProduits/Affichage/Impression/ImpressionCible.h"

namespace fs = std::filesystem;

namespace
{
// Sizes are in 600-dpi pixels: a row of 200 is 24 points and a font of 80 is 9.6 points. Thirty
// rows take 6000 of the roughly 7016 pixels of an A4 height.
constexpr int NombrePages = 500, NombreLignes = 30, HauteurLigne = 200, HauteurPolice = 80;

std::string Texte(int APage, int ALigne)
{
  return "Élève " + std::to_string(APage + 1) + " : appréciation de la matière " + std::to_string(ALigne + 1);
}

// The folder is made at the first call and its path kept for the later ones. A folder left by an
// earlier run is accepted, since create_directories does not fail on it.
fs::path Dossier()
{
  static const fs::path LDossier = [] {
    fs::path d = fs::temp_directory_path() / "banc-rapport-pdf";
    fs::create_directories(d);
    return d;
  }();
  return LDossier;
}

class TSourcePage : public TSourceImprimable
{
  VN_CLASSE(TSourcePage, TSourceImprimable)
public:
  explicit TSourcePage(int ANumero) : Numero(ANumero) {}
  // Read back by ImprimerBloc through an unchecked cast, so the report's sources must all be of
  // this type.
  int Numero;
};

class TImprimableLignes : public TImprimable
{
  VN_CLASSE(TImprimableLignes, TImprimable)
public:
  explicit TImprimableLignes(TRapport* ARapport) : TImprimable(ARapport)
  {
    FOptions = std::make_unique<TOptionsImprimable>();
    FOptions->GouttieresBlocs = TGouttieres(0, 0);
  }
  // A constant height lets the thirty rows be placed without measuring text, at the same 200-pixel
  // pitch as the bare loop.
  TSize GetTailleBloc(bool, bool, TypeOptionsBlocImp& AOptions) override
  {
    AOptions = {obiNonAdaptatif};
    return {Rapport()->DecoupageRegulierDeLaPage(1, 1, nullptr).cx, HauteurLigne};
  }
  bool ImprimerBloc(TBlocImpression& ABloc, bool AEnDebutDePage) override
  {
    // The height is set again for every block, so a row does not depend on what was drawn before
    // it.
    ABloc.Canvas()->Font().SetHeight(-HauteurPolice);
    EcrireTexteDansMarges(*ABloc.Canvas(), ABloc.Rect(), Texte(static_cast<TSourcePage*>(SourceImprimable())->Numero, FLigne),
                          taLeftJustify, taCenter, true, "...");
    return true;
  }
  // Drawing and advancing are separate: ImprimerBloc reads FLigne, this moves it on, and 30 ends
  // the source. Reinitialiser brings it back to 0 so that another source can print its own thirty
  // rows.
  void ElementSuivant() override { ++FLigne; }
  bool EstTermine() override { return FLigne >= NombreLignes; }
  void Reinitialiser() override { FLigne = 0; }
  void GetNomDocument(int, std::string& ANom) override { ANom = "Bulletins"; }

private:
  int FLigne = 0;
};

// Each iteration builds a new report, lays it out and writes the PDF under the same name, so the
// time covers the whole path from sources to file.
void RapportEtCiblePdf(benchmark::State& AEtat)
{
  for (auto _ : AEtat) {
    TObjetPossede<TRapport> LRapport = CreerPossede<TRapport>();
    auto* LCible = Creer<TCibleRapportPDF>(LRapport.get());
    LRapport->ListeCibles()->AjouterCible(LCible, impCiblePDF);
    LRapport->SetCibleRapport(LCible, impCiblePDF);
    // The job name gives the file its name: the size counter below opens "Rapport.pdf", so the two
    // must change together.
    LRapport->Options()->NomDuJob = "Rapport";
    LRapport->Options()->Orientation = poPortrait;
    LCible->GetOptionsPDF()->ConfirmationRepertoire = false;
    LCible->GetOptionsPDF()->Repertoire = Dossier().string();
    LCible->GetOptionsPDF()->RenduImage.SetFormatDocument(impA4);
    Creer<TImprimableLignes>(LRapport.get());
    for (int p = 0; p < NombrePages; ++p)
      LRapport->AjouterSourceImprimable(Creer<TSourcePage>(p));
    if (!LRapport->Lancer())
      AEtat.SkipWithError("non écrit");
  }
  // Read after the loop, outside the timing; it is the size of the file left by the last
  // iteration.
  AEtat.counters["octets"] = static_cast<double>(fs::file_size(Dossier() / "Rapport.pdf"));
}

void CairoEtPangoSeuls(benchmark::State& AEtat)
{
  // A4 in points; the lines at the engine's places, in its 600-dpi pixels turned into points.
  const double LEchelle = 72.0 / 600;
  for (auto _ : AEtat) {
    const std::string LFichier = (Dossier() / "Nu.pdf").string();
    cairo_surface_t* LSurface = cairo_pdf_surface_create(LFichier.c_str(), 595.28, 841.89);
    cairo_t* c = cairo_create(LSurface);
    // One unit becomes 0.12 point, so the page is about 4961 by 7016 units and the positions below
    // can be written in the engine's pixels. The layout is created after the scale, so Pango
    // measures under it.
    cairo_scale(c, LEchelle, LEchelle);
    PangoLayout* LMiseEnPage = pango_cairo_create_layout(c);
    PangoFontDescription* LPolice = pango_font_description_from_string("Arial");
    pango_font_description_set_absolute_size(LPolice, HauteurPolice * PANGO_SCALE);
    pango_layout_set_font_description(LMiseEnPage, LPolice);
    for (int p = 0; p < NombrePages; ++p) {
      for (int l = 0; l < NombreLignes; ++l) {
        const std::string LTexte = Texte(p, l);
        pango_layout_set_text(LMiseEnPage, LTexte.c_str(), static_cast<int>(LTexte.size()));
        int w = 0, h = 0;
        pango_layout_get_pixel_size(LMiseEnPage, &w, &h);
        cairo_move_to(c, 248, 350 + l * HauteurLigne + (HauteurLigne - h) / 2);
        pango_cairo_show_layout(c, LMiseEnPage);
      }
      // The header's date and page and the copyright, as the composition writes them.
      for (const std::string& LTexte : {"28/12/2026 16:46 - Page " + std::to_string(p + 1), std::string("\u00A9 Varneth 2026")}) {
        pango_layout_set_text(LMiseEnPage, LTexte.c_str(), static_cast<int>(LTexte.size()));
        int w = 0, h = 0;
        pango_layout_get_pixel_size(LMiseEnPage, &w, &h);
        // Both texts end at x = 4700, hence the subtraction of the measured width; the leading '2'
        // of the date selects the header's height.
        cairo_move_to(c, 4700 - w, LTexte[0] == '2' ? 250 : 6700);
        pango_cairo_show_layout(c, LMiseEnPage);
      }
      // Ends the page and opens a blank one. The scale, the context and the layout carry over, so
      // they are set up once for the 500 pages.
      cairo_show_page(c);
    }
    pango_font_description_free(LPolice);
    g_object_unref(LMiseEnPage);
    cairo_destroy(c);
    // Finishing the surface writes the end of the PDF; the file must be complete before its size
    // is read after the loop.
    cairo_surface_finish(LSurface);
    cairo_surface_destroy(LSurface);
  }
  AEtat.counters["octets"] = static_cast<double>(fs::file_size(Dossier() / "Nu.pdf"));
}
}  // namespace

BENCHMARK(RapportEtCiblePdf)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoEtPangoSeuls)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
