// The print preview's windows as a user of a printable dialog sees them: the page-selection
// dialog over a twelve-page document shown on its third page; the preview fitted to the page with
// its thumbnails, at its real size, and on the first page of a postal letter with the frame the
// envelope's window leaves free.
#include "tests/Commun/ComparaisonCaptures.h"

#include <cstdlib>
#include <ctime>
#include <functional>

#include "CibleMailEvaEssai.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Impression/FicheImp_Apercu.h"
#include "CommunProduits/Affichage/Impression/FicheImp_ApercuConfiguration.h"
#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "RapportEssai.h"

TEST(CapturesFichesApercuDeathTest, SelectionDesPages)
{
  VN_COMPARER_CAPTURE("Impression/SelectionPages", ([]() -> HWND {
                        auto* f = Creer<TFicheApercuImpConfiguration>(nullptr);
                        f->DocumentImprime().NombrePage = 12;
                        f->DocumentImprime().PageCourante = 3;
                        f->DocumentImprime().NombreCopie = 2;
                        f->Show();
                        f->SetLeft(40);
                        f->SetTop(40);
                        return f->Handle();
                      }),
                      (TToleranceCapture{24, 0.002}));
}

namespace
{
using namespace essai_rapport;

// A report of the small test printables, its four pages previewed; lives as long as the child
// process that draws it.
// The page headers' date, the same at every run.
void FixerHorloge()
{
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  InstallerHorlogeTraces([]() -> int64_t { return 13442062830456; });  // 2026-12-18 10:20:30.456 UTC
}

TRapportEssai* RapportDeQuatrePages()
{
  FixerHorloge();
  auto* LRapport = new TRapportEssai;
  LRapport->Options()->Orientation = poPortrait;
  LRapport->Options()->EnteteGauche = "Collège Jean Moulin";
  auto* LCible = Creer<TCibleEssai>(LRapport);
  LRapport->ListeCibles()->AjouterCible(LCible, impCiblePDF);
  LRapport->SetCibleRapport(LCible, impCiblePDF);
  Creer<TImprimableEssai>(LRapport, "Bulletin du trimestre", 6);
  for (const char* LNom : {"Élodie Dupont", "Marc Martin", "Zoé Moreau", "Luc Petit"})
    LRapport->AjouterSourceImprimable(Creer<TSourceEssai>(LNom));
  LRapport->LancerApercu();
  return LRapport;
}

HWND Apercu(TRapport* ARapport, TypeCibleRapport AType, const std::function<void(TFicheApercuImp*)>& AReglage, TSize ATaille = {820, 600})
{
  auto* f = Creer<TFicheApercuImp>(nullptr);
  f->SetRapport(ARapport);
  f->SetTypeCible(AType);
  f->Show();
  f->SetBounds(40, 40, ATaille.cx, ATaille.cy);
  AReglage(f);
  return f->Handle();
}
}  // namespace

TEST(CapturesFichesApercuDeathTest, ApercuAjusteALaPageAvecSesMiniatures)
{
  VN_COMPARER_CAPTURE("Impression/ApercuAjuste", ([]() -> HWND {
                        return Apercu(RapportDeQuatrePages(), impCibleImprimante, [](TFicheApercuImp* f) {
                          f->BoutonPageSuiv()->Click();
                          f->BoutonZoomAjuste()->Click();
                        });
                      }),
                      (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFichesApercuDeathTest, ApercuEnTailleReelle)
{
  VN_COMPARER_CAPTURE("Impression/ApercuTailleReelle", ([]() -> HWND {
                        return Apercu(RapportDeQuatrePages(), impCiblePDF, [](TFicheApercuImp* f) { f->BoutonZoom100()->Click(); });
                      }),
                      (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFichesApercuDeathTest, PremierePageDUnCourrierAvecSonCadreEnveloppe)
{
  VN_COMPARER_CAPTURE("Impression/ApercuCourrier", ([]() -> HWND {
                        FixerHorloge();
                        auto* LRapport = new TRapportCourrierEssai;
                        auto* LCible = Creer<TCibleMailEvaEssai>(LRapport);
                        LRapport->ListeCibles()->AjouterCible(LCible, impCibleMaileva);
                        LRapport->SetCibleRapport(LCible, impCibleMaileva);
                        LRapport->Options()->Orientation = poPortrait;
                        auto* LImprimable = Creer<TImprimableEssai>(LRapport, "Relevé de notes", 2);
                        LImprimable->HauteurRangee = 4000;
                        LImprimable->HauteurPolice = 80;
                        for (const char* LNom : {"Dupont", "Martin"})
                          LRapport->AjouterSourceImprimable(Creer<TSourceCourrierEssai>(LNom, std::set<TypeCibleRapport>{impCibleMaileva}));
                        LRapport->LancerApercu();
                        // At its real size the frame's two lines fit; the A4 sheet shows its top.
                        return Apercu(LRapport, impCibleMaileva, [](TFicheApercuImp* f) { f->BoutonZoom100()->Click(); }, {1100, 640});
                      }),
                      (TToleranceCapture{24, 0.002}));
}
