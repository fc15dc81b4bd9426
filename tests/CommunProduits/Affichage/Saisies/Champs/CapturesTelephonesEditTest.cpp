// The look of the phone numbers editor with two kinds: the title, the home and mobile icons, the
// dialling codes and numbers in their templates, the ticked "SMS" box on the mobile line.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnTelephonesEdit.h"

TEST(CapturesTelephonesEditDeathTest, DeuxGenresEtLaCaseSMS)
{
  VN_COMPARER_CAPTURE("Saisies/TelephonesEdit", ([]() -> HWND {
                        auto* f = Creer<TVnSkinForm>(Application, TSansRessource{}, "Téléphones", 1);
                        f->SetBounds(40, 40, 320, 110);
                        auto* t = Creer<TVnTelephonesEdit>(f);
                        t->SetLeft(8);
                        t->SetTop(8);
                        t->SetParent(f);
                        t->SetGenreTelephones({TGTFixe, TGTMobile});
                        t->SetGestionSMS(true);
                        t->SetAccepteSMS(true);
                        t->SetIndicatifDuGenre(TGTFixe, "33");
                        t->SetNumeroDuGenre(TGTFixe, "0123456789");
                        t->SetIndicatifDuGenre(TGTMobile, "33");
                        t->SetNumeroDuGenre(TGTMobile, "0612345678");
                        f->Show();
                        return f->Handle();
                      }),
                      (TToleranceCapture{24, 0.002}));
}
