// What the chart page of the statistics window costs over 100,000 number cells of one column:
// the point cloud built (its sort, its series and abscissae) and rendered into the off-screen
// image of a 1600 × 600 chart, the clusters of coincident dots marked, against sorting the same
// numbers with std::sort and drawing the same dots by bare Cairo calls. The engine's own work
// (grouping the cells) is measured apart by StatistiquesListe.cpp. The page should stay within
// three times the bare work.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheGenerationGraphiquePointHisto.h"
#include "CommunProduits/Affichage/Graphiques/StatistiquesListe.h"
#include "CommunProduits/Affichage/Graphiques/VnGraphique.h"
#include "CommunProduits/Affichage/Liste/TypeInfoColonne.h"
#include "MainBanc.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
constexpr int Largeur = 1600, Hauteur = 600, NbCellules = 100000;

struct TFenetres
{
  TFenetres() { InitialiserFenetres(bfHeadless); }
  ~TFenetres() { FinaliserFenetres(); }
};

double Nombre(int I) { return 50 + 40 * std::sin(I / 37.0) + (I * 7919 % 13); }

// One column of numbers, prepared once.
class TSourceBanc : public TGenStatsObject
{
  VN_CLASSE(TSourceBanc, TGenStatsObject)
public:
  TSourceBanc()
  {
    FColonne.TitreLong = "Mesures";
    FColonne.Selected = true;
    FColonne.FStatTypeCell = dwNombre;
    FColonne.FStatInfosCell = std::make_unique<std::vector<TypeInfosCell>>(NbCellules);
    for (int I = 0; I < NbCellules; ++I)
      (*FColonne.FStatInfosCell)[static_cast<size_t>(I)].CreateNombre(Nombre(I), 0, azDefaut, false);
  }

protected:
  bool PreparerColonne(TAbstractInfoColonneBase* AColonne) override { return AColonne == &FColonne; }
  std::vector<TAbstractInfoColonneBase*> GetColonnes(std::string&, std::string&) override { return {&FColonne}; }
  std::vector<std::string> GetNomsNiveaux() override { return {}; }
  TAbstractInfoColonneBase* GetColonne(int32_t) override { return &FColonne; }
  std::string GetTexteCellule(const TPoint&) override { return {}; }
  void MettreEnEvidenceColonnes(TAbstractInfoColonneBase*, TAbstractInfoColonneBase*) override {}
  void MettreEnEvidenceCellules(const std::vector<TPoint>&) override {}

private:
  TAbstractInfoColonneBase FColonne;
};

TFormGenerationGraphiquePointHisto* Page(TForm*& AFiche)
{
  static TFenetres LFenetres;
  AFiche = Creer<TForm>(Application);
  AFiche->SetBounds(0, 0, Largeur, Hauteur + 26);
  auto* p = Creer<TFormGenerationGraphiquePointHisto>(AFiche, IPtr<IDataSourceListe>(Creer<TSourceBanc>()));
  p->SetParent(AFiche);
  p->SetAlign(alClient);
  p->VnGraphique()->SetBounds(0, 26, Largeur, Hauteur);
  return p;
}

void PageNuage(benchmark::State& AEtat)
{
  TForm* f = nullptr;
  TFormGenerationGraphiquePointHisto* p = Page(f);
  p->Refresh();
  for (auto _ : AEtat) {
    p->BuildChart();
    p->VnGraphique()->Rendu(Largeur, Hauteur);
  }
  AEtat.counters["series"] = p->VnGraphique()->Series().Count();
  f->Free();
}

// The numbers sorted and the dots of the page's last rendering drawn again by hand.
void TriEtCairo(benchmark::State& AEtat)
{
  TForm* f = nullptr;
  TFormGenerationGraphiquePointHisto* p = Page(f);
  p->Refresh();
  p->VnGraphique()->Rendu(Largeur, Hauteur);
  std::vector<TRect> LPoints;
  for (TSerie* S : p->VnGraphique()->Series())
    for (const TGraphValue* V : *S)
      if (!V->ValRect.IsEmpty())
        LPoints.push_back(V->ValRect);
  f->Free();
  std::vector<double> LNombres(NbCellules);
  cairo_surface_t* LImage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Largeur, Hauteur);
  for (auto _ : AEtat) {
    for (int I = 0; I < NbCellules; ++I)
      LNombres[static_cast<size_t>(I)] = Nombre(I);
    std::sort(LNombres.begin(), LNombres.end());
    benchmark::DoNotOptimize(LNombres.data());
    cairo_t* c = cairo_create(LImage);
    cairo_set_source_rgb(c, 0.94, 0.97, 1);
    cairo_paint(c);
    cairo_set_source_rgb(c, 1, 0, 0);
    for (const TRect& R : LPoints)
      cairo_rectangle(c, R.Left, R.Top, R.Width(), R.Height());
    cairo_fill(c);
    cairo_destroy(c);
    cairo_surface_flush(LImage);
  }
  AEtat.counters["points dessines"] = static_cast<double>(LPoints.size());
  cairo_surface_destroy(LImage);
}
}  // namespace

BENCHMARK(PageNuage)->Unit(benchmark::kMillisecond);
BENCHMARK(TriEtCairo)->Unit(benchmark::kMillisecond);

VN_BANC_MAIN();
