// Two hundred pages of forty text rows drawn into page recordings through the report's
// printables and its page composition (one source per page, one block per row, each page's
// header and copyright), against the same rows laid out by bare Pango calls on Cairo recording
// surfaces with the same header and copyright texts: the engine's own work (sources, printables, converter, blocks, margins, documents)
// should stay within 1.5 times.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionMecanisme.h"

namespace
{
constexpr int Largeur = 794, Hauteur = 1123, NombrePages = 200, NombreLignes = 40, HauteurLigne = 24;

// Both sides take their text from here, so they shape the same strings. Page 0, row 0 gives "Élève
// 1 : appréciation de la matière 1".
std::string Texte(int APage, int ALigne)
{
  return "Élève " + std::to_string(APage + 1) + " : appréciation de la matière " + std::to_string(ALigne + 1);
}

class TSourcePage : public TSourceImprimable
{
  VN_CLASSE(TSourcePage, TSourceImprimable)
public:
  explicit TSourcePage(int ANumero) : Numero(ANumero) {}
  // Zero-based page number; Texte adds the 1.
  int Numero;
};

class TImprimableLignes : public TImprimable
{
  VN_CLASSE(TImprimableLignes, TImprimable)
public:
  // The options must exist before the gutters and font are written into them. Zero gutters make
  // the row pitch exactly HauteurLigne, as on the bare side.
  explicit TImprimableLignes(TRapport* ARapport) : TImprimable(ARapport)
  {
    FOptions = std::make_unique<TOptionsImprimable>();
    FOptions->GouttieresBlocs = TGouttieres(0, 0);
    // The font the composition gives each block: the one the bare side uses.
    FOptions->Police.Nom = "DejaVu Sans";
  }
  // Draws row FLigne without advancing it; the move to the next row is left to ElementSuivant.
  bool ImprimerBloc(TBlocImpression& ABloc, bool AEnDebutDePage) override
  {
    TCanvas& c = *ABloc.Canvas();
    // The font is set at the top of a page or at a source's first row, and the following rows rely
    // on the canvas keeping it. The height of -14 matches the absolute size of 14 given to Pango.
    if (AEnDebutDePage || FLigne == 0) {
      c.Font().SetName("DejaVu Sans");
      c.Font().SetHeight(-14);
    }
    const TRect LLigne = ABloc.Rect();
    // The cast is unchecked: it holds because the benchmark adds nothing but TSourcePage objects
    // to this report.
    EcrireTexteDansMarges(c, LLigne, Texte(static_cast<TSourcePage*>(SourceImprimable())->Numero, FLigne), taLeftJustify, taCenter, true,
                          "...");
    return true;
  }
  // The block takes the full width of a page cut 1 by 1 and a fixed height, so no text is measured
  // to place the rows.
  TSize GetTailleBloc(bool AEnDebutDePage, bool AModeRenvois, TypeOptionsBlocImp& AOptions) override
  {
    AOptions = {obiNonAdaptatif};
    return {Rapport()->DecoupageRegulierDeLaPage(1, 1, nullptr).cx, HauteurLigne};
  }
  // FLigne runs from 0 to 39 and the source is finished at 40. Without the return to 0, the next
  // source would count as finished before its first row.
  void ElementSuivant() override { ++FLigne; }
  bool EstTermine() override { return FLigne >= NombreLignes; }
  void Reinitialiser() override { FLigne = 0; }
  void GetNomDocument(int ANumeroPage, std::string& ANom) override { ANom = "Bulletins"; }

private:
  int FLigne = 0;
};

class TCibleEnregistrements : public TCibleRapport
{
  VN_CLASSE(TCibleEnregistrements, TCibleRapport)
public:
  using TCibleRapport::TCibleRapport;
  std::unique_ptr<TOptionsCible> CreerOptions() override { return std::make_unique<TOptionsCible>(); }
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override
  {
    // The resolution is set by hand to 96 dpi so that the engine's pixels are those of Largeur and
    // Hauteur.
    auto LConvertisseur = std::make_unique<TConvertisseurUnitesImp>(ghcManuel);
    LConvertisseur->SetPixelsPerInchPrinter({96, 96});
    return LConvertisseur;
  }
  std::unique_ptr<TSurfaceEnregistrement> NouvellePage() override { return std::make_unique<TSurfaceEnregistrement>(Largeur, Hauteur); }
  // The size goes both to the caller and to the report, and the two must agree with the surface
  // made by NouvellePage.
  void GetTailleFeuille(TSize& ATaille) override
  {
    ATaille = {Largeur, Hauteur};
    Rapport()->SetTaillePage(ATaille);
  }
  bool Lancer() override { return true; }
};

class TRapportLignes : public TRapport
{
  VN_CLASSE(TRapportLignes, TRapport)
public:
  std::unique_ptr<TBytesStream> GenererStreamPDFDocument(const TDocument&, bool) override { return nullptr; }
};

void RapportEtImprimables(benchmark::State& AEtat)
{
  // Building the report, its target and its 200 sources is part of the measured time, as is
  // releasing the preview at the end.
  for (auto _ : AEtat) {
    TObjetPossede<TRapportLignes> LRapport = CreerPossede<TRapportLignes>();
    auto* LCible = Creer<TCibleEnregistrements>(LRapport.get());
    LRapport->ListeCibles()->AjouterCible(LCible, impCiblePDF);
    LRapport->SetCibleRapport(LCible, impCiblePDF);
    Creer<TImprimableLignes>(LRapport.get());
    for (int p = 0; p < NombrePages; ++p)
      LRapport->AjouterSourceImprimable(Creer<TSourcePage>(p));
    LRapport->LancerApercu();
    if (LRapport->NombrePagesApercu() != NombrePages)
      AEtat.SkipWithError("pages en trop ou en moins");
    LRapport->LibererApercu();
  }
}

void PangoEtCairoSeuls(benchmark::State& AEtat)
{
  const int LMarge = 2;  // 0.04 cm at 96 dpi, the printables' default text margin
  for (auto _ : AEtat) {
    std::vector<cairo_surface_t*> LPages;
    PangoFontDescription* LPolice = pango_font_description_from_string("DejaVu Sans");
    pango_font_description_set_absolute_size(LPolice, 14 * PANGO_SCALE);
    for (int p = 0; p < NombrePages; ++p) {
      cairo_rectangle_t LEtendue{0, 0, Largeur, Hauteur};
      cairo_surface_t* LSurface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &LEtendue);
      cairo_t* c = cairo_create(LSurface);
      PangoLayout* LMiseEnPage = pango_cairo_create_layout(c);
      pango_layout_set_font_description(LMiseEnPage, LPolice);
      // Pango counts in 1/PANGO_SCALE of a pixel: 794 less two margins of 2 gives 790 pixels. The
      // ellipsis needs this width to have an effect.
      pango_layout_set_width(LMiseEnPage, (Largeur - 2 * LMarge) * PANGO_SCALE);
      pango_layout_set_ellipsize(LMiseEnPage, PANGO_ELLIPSIZE_END);
      for (int l = 0; l < NombreLignes; ++l) {
        const std::string LTexte = Texte(p, l);
        pango_layout_set_text(LMiseEnPage, LTexte.c_str(), static_cast<int>(LTexte.size()));
        int w = 0, h = 0;
        pango_layout_get_pixel_size(LMiseEnPage, &w, &h);
        // Centres the text in its row: with h = 17, row 2 is drawn at 48 + 3 = 51.
        cairo_move_to(c, LMarge, l * HauteurLigne + (HauteurLigne - h) / 2);
        pango_cairo_show_layout(c, LMiseEnPage);
      }
      // What the composition puts on every page: the header's date and page, the copyright.
      for (const std::string& LTexte :
           {std::string("28/12/2026 16:46 - Page ") + std::to_string(p + 1), std::string("\u00A9 Varneth 2026")}) {
        pango_layout_set_text(LMiseEnPage, LTexte.c_str(), static_cast<int>(LTexte.size()));
        int w = 0, h = 0;
        pango_layout_get_pixel_size(LMiseEnPage, &w, &h);
        cairo_move_to(c, Largeur - LMarge - w, LTexte[0] == '2' ? 40 : Hauteur - 40);
        pango_cairo_show_layout(c, LMiseEnPage);
      }
      g_object_unref(LMiseEnPage);
      cairo_destroy(c);
      // The surface outlives its context, and all 200 pages stay in memory until the drawing ends,
      // to be destroyed within the same timed iteration.
      LPages.push_back(LSurface);
    }
    pango_font_description_free(LPolice);
    benchmark::DoNotOptimize(LPages.size());
    for (cairo_surface_t* s : LPages)
      cairo_surface_destroy(s);
  }
}
}  // namespace

BENCHMARK(RapportEtImprimables)->Unit(benchmark::kMillisecond);
BENCHMARK(PangoEtCairoSeuls)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
