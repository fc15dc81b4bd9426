// The print preview showing page 50 of a 100-page report at 240 % and painting its thumbnail
// list, its replayed pages dropped before each run, against the same recordings scaled onto bare
// Cairo image surfaces of the same sizes: the window's work around the replay (the sheet, the
// strips, the commands, the list's cells) should stay within 2 times.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <string>

#include "CommunProduits/Affichage/Controles/ModulesControlesAffichage.h"
#include "CommunProduits/Affichage/Dessin/ModulesDessinAffichage.h"
#include "CommunProduits/Affichage/Fiches/ModulesFichesAffichage.h"
#include "CommunProduits/Affichage/Impression/FicheImp_Apercu.h"
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportImprimante.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/ModulesSaisiesChamps.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Fondation/ModulesFondation.h"
#include "Plateforme/ModulesPlateforme.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"

namespace
{
constexpr int NombrePages = 100, NombreLignes = 30, HauteurLigne = 90, HauteurPolice = 40, PageMontree = 50, Zoom = 240;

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
  TSize GetTailleBloc(bool, bool, TypeOptionsBlocImp& AOptions) override
  {
    AOptions = {obiNonAdaptatif};
    return {Rapport()->DecoupageRegulierDeLaPage(1, 1, nullptr).cx, HauteurLigne};
  }
  bool ImprimerBloc(TBlocImpression& ABloc, bool) override
  {
    ABloc.Canvas()->Font().SetHeight(-HauteurPolice);
    EcrireTexteDansMarges(*ABloc.Canvas(), ABloc.Rect(),
                          "Élève " + std::to_string(static_cast<TSourcePage*>(SourceImprimable())->Numero + 1) + " : matière " +
                            std::to_string(FLigne + 1),
                          taLeftJustify, taCenter, true, "...");
    return true;
  }
  void ElementSuivant() override { ++FLigne; }
  bool EstTermine() override { return FLigne >= NombreLignes; }
  void Reinitialiser() override { FLigne = 0; }

private:
  int FLigne = 0;
};

// The report recorded once on a 300-dpi printer, and its preview shown on the headless back end.
std::vector<TListeModules> ModulesDuBanc()
{
  std::vector<TListeModules> LListes = ModulesPlateforme();
  for (TListeModules L :
       {ModulesFondation(), ModulesDessinAffichage(), ModulesFichesAffichage(), ModulesControlesAffichage(), ModulesSaisiesChamps()})
    LListes.push_back(L);
  return LListes;
}

struct TBanc
{
  TModulesDemarres Modules{ModulesDuBanc()};
  TImprimantesFactices Imprimantes{{{"Accueil", true}}};
  TObjetPossede<TRapport> Rapport;
  TFicheApercuImp* Apercu = nullptr;
  TBanc()
  {
    InitialiserFenetres(bfHeadless);
    Imprimantes.Service().ResolutionLue = {300, 300};
    Rapport = CreerPossede<TRapport>();
    auto* LCible = Creer<TCibleRapportImprimante>(Rapport.get());
    Rapport->ListeCibles()->AjouterCible(LCible, impCibleImprimante);
    Rapport->SetCibleRapport(LCible, impCibleImprimante);
    Rapport->Options()->Orientation = poPortrait;
    Creer<TImprimableLignes>(Rapport.get());
    for (int p = 0; p < NombrePages; ++p)
      Rapport->AjouterSourceImprimable(Creer<TSourcePage>(p));
    Rapport->LancerApercu();
    Apercu = Creer<TFicheApercuImp>(nullptr);
    Apercu->SetRapport(Rapport.get());
    Apercu->SetTypeCible(impCibleImprimante);
    Apercu->Show();
    Apercu->EditZoom()->SetValue(Zoom);
  }
};

TBanc& Banc()
{
  static TBanc* LBanc = new TBanc;  // kept to the end: the window and the report outlive the runs
  return *LBanc;
}

void Apercu(benchmark::State& AEtat)
{
  TBanc& B = Banc();
  for (auto _ : AEtat) {
    B.Apercu->ViderCaches();
    B.Apercu->AfficherPage(PageMontree, true);
    B.Apercu->ListeMiniatures()->Grille()->PeindreImage();
  }
  if (B.Apercu->PageCourante() != PageMontree || B.Apercu->Zoom() != Zoom)
    AEtat.SkipWithError("page ou zoom inattendu");
  AEtat.counters["pixels"] = static_cast<double>(B.Apercu->BitmapApercu().Width()) * B.Apercu->BitmapApercu().Height();
}

// A recording scaled onto a new image surface of that size.
void Rejouer(const TSurfaceEnregistrement& APage, int ALargeur, int AHauteur)
{
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ALargeur, AHauteur);
  cairo_t* c = cairo_create(s);
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_paint(c);
  const TSize LPage = APage.Taille();
  cairo_scale(c, static_cast<double>(ALargeur) / LPage.cx, static_cast<double>(AHauteur) / LPage.cy);
  {
    cairo_surface_t* LEnregistrement = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    {
      TCanvasCairo LCanvas(LEnregistrement);
      APage.Rejouer(LCanvas, 0, 0);
    }
    cairo_set_source_surface(c, LEnregistrement, 0, 0);
    cairo_paint(c);
    cairo_surface_destroy(LEnregistrement);
  }
  cairo_destroy(c);
  cairo_surface_flush(s);
  cairo_surface_destroy(s);
}

void CairoSeul(benchmark::State& AEtat)
{
  TBanc& B = Banc();
  const TRect LPage = B.Apercu->RectPage();
  TVarneListe* LGrille = B.Apercu->ListeMiniatures()->Grille();
  // The thumbnails the list shows, at the size the window gives them (the cell less its text
  // line and 5 pixels around, the page's proportions kept).
  const int LLignes = std::min(NombrePages, LGrille->GetHeight() / std::max(1, LGrille->DefaultRowHeight()) + 1);
  const int LCote = LGrille->GetColWidths(0) - 10;
  const TSize LTaille = B.Rapport->GetPageApercu(1)->Taille();
  const int LHauteur = LCote - 15, LLargeur = LHauteur * LTaille.cx / LTaille.cy;
  for (auto _ : AEtat) {
    Rejouer(*B.Rapport->GetPageApercu(PageMontree), LPage.Width(), LPage.Height());
    for (int r = 0; r < LLignes; ++r)
      Rejouer(*B.Rapport->GetPageApercu(LGrille->TopRow() + r + 1), LLargeur, LHauteur);
  }
  AEtat.counters["miniatures"] = LLignes;
}
}  // namespace

BENCHMARK(Apercu)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoSeul)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
