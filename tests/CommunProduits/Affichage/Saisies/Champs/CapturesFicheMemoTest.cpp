// The look of the memo dialog as the error report opens it: the title row, a two-line text in
// the edit, the help line in italics under it, Annuler and Valider at the bottom right; and the
// recent-databases count dialog with its current number chosen.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Saisies/Champs/FicheMemo.h"
#include "CommunProduits/Affichage/Saisies/Champs/FicheNombreBases.h"

TEST(CapturesFicheMemoDeathTest, CommentaireDUnRapport)
{
  VN_COMPARER_CAPTURE("Saisies/FicheMemo", ([]() -> HWND {
                        auto* f = Creer<TFicheMemo>(Application);
                        f->Preparer("Envoi du rapport d'erreur", "Complément d'informations", 0,
                                    "Pendant la sauvegarde du soir,\nle disque était plein.", true,
                                    "Merci de saisir ici les circonstances d'utilisation", false);
                        f->Show();
                        f->SetLeft(40);
                        f->SetTop(40);
                        return f->Handle();
                      }),
                      (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheMemoDeathTest, NombreDeBasesARouvrir)
{
  VN_COMPARER_CAPTURE("Saisies/FicheNombreBases", ([]() -> HWND {
                        auto* f = Creer<TFicheNombreBases>(Application);
                        f->SetNombreCourant(5);
                        f->SetNombreMaximum(20);
                        f->Show();
                        f->SetLeft(40);
                        f->SetTop(40);
                        return f->Handle();
                      }),
                      (TToleranceCapture{24, 0.002}));
}
