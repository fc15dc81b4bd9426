// The look of the trace window when a new trace differs from the previous one: the title above
// the text, the difference label at the bottom left, Comparer and Fermer at the bottom right.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Debogage/VnEcranTrace.h"

TEST(CapturesEcranTraceDeathTest, TraceDifferenteDeLAncienne)
{
  VN_COMPARER_CAPTURE("Debogage/FicheTrace", ([]() -> HWND {
                        auto* f = Creer<TFicheTrace>(Application, "Serveur de démonstration", "ERREURS LECTURE BASE");
                        f->AjouterTrace("Table CLIENTS : 3 enregistrements convertis de la version 12 à la version 14.");
                        f->AjouterTrace("Table FACTURES : index « numéro » reconstruit.");
                        f->DefinirAncienneTrace("Table CLIENTS : 3 enregistrements convertis.", {"/usr/bin/meld", {"%1", "%2"}});
                        f->Show();
                        f->SetLeft(40);
                        f->SetTop(40);
                        return f->Handle();
                      }),
                      (TToleranceCapture{24, 0.002}));
}
