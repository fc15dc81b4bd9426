// The print preview's windows as a user of a printable dialog sees them: the page-selection
// dialog over a twelve-page document shown on its third page.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Impression/FicheImp_ApercuConfiguration.h"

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
