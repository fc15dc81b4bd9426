// A page that the report composed from a small printable (rows of text inside their margins,
// one per element) with its header, footer lines and copyright, replayed on a 96-DPI bitmap and
// shown by a form. The clock is fixed (the header's date, the copyright's year).
#include "tests/Commun/ComparaisonCaptures.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"
#include "RapportEssai.h"

using namespace essai_rapport;

namespace
{
struct TPagePresentee
{
  TBitmap Page{LargeurPage, HauteurPage};

  TPagePresentee()
  {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    InstallerHorlogeTraces([]() -> int64_t { return 13442062830456; });  // 2026-12-18 10:20:30.456 UTC
    TObjetPossede<TRapportEssai> LRapport = CreerPossede<TRapportEssai>();
    TOptionsRapport& LOptions = *LRapport->Options();
    LOptions.EnteteGauche = "Collège Jean Moulin";
    LOptions.AvecBase = true;
    LOptions.NomBase = "Base 2026";
    LOptions.Pied = {"Document à conserver sans limitation de durée"};
    auto* LCible = Creer<TCibleEssai>(LRapport.get());
    LRapport->ListeCibles()->AjouterCible(LCible, impCiblePDF);
    LRapport->SetCibleRapport(LCible, impCiblePDF);
    auto* LImprimable = Creer<TImprimableEssai>(LRapport.get(), "Bulletin du trimestre", 6);
    LImprimable->Options()->GouttieresBlocs = TGouttieres(0.1, 0.1);
    LRapport->AjouterSourceImprimable(Creer<TSourceEssai>("Élodie Dupont-Müller"));
    LRapport->LancerApercu();
    Page.Canvas().Brush().SetColor(clWhite);
    Page.Canvas().FillRect({0, 0, LargeurPage, HauteurPage});
    LRapport->GetPageApercu(1)->Rejouer(Page.Canvas(), 0, 0);
    LRapport->LibererApercu();
  }

  void Peindre(TObject* ASender)
  {
    TCanvas& c = static_cast<TPaintBox*>(ASender)->Canvas();
    c.Brush().SetColor(clSilver);
    c.FillRect({0, 0, LargeurPage + 20, HauteurPage + 20});
    c.Draw(10, 10, Page);
  }
};

constexpr TToleranceCapture ToleranceImpression{24, 0.002};
}  // namespace

TEST(CapturesRapportImpressionDeathTest, PageGenereeParUnImprimable)
{
  VN_COMPARER_CAPTURE(
    "Impression/PageRapport",
    []() -> HWND {
      static TPagePresentee* LPage = nullptr;  // lives as long as the child process
      LPage = new TPagePresentee;
      auto* f = Creer<TForm>(Application);
      f->SetBounds(40, 40, LargeurPage + 20, HauteurPage + 20);
      f->SetCaption("Aperçu");
      auto* b = Creer<TPaintBox>(f);
      b->SetAlign(alClient);
      b->OnPaint = TNotifyEvent(LPage, &TPagePresentee::Peindre);
      b->SetParent(f);
      f->Show();
      return f->Handle();
    },
    ToleranceImpression);
}
