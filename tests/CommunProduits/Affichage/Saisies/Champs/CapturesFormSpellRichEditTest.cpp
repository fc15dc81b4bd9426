// The look of the correction dialog stopped on a repeated word: the text with both kinds of marks,
// "Supprimer le mot en doublon" first in the list, in bold italics, in a real window.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Saisies/Champs/FormSpellRichEdit.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/FormSpellRichEditEssai.h"

TEST(CapturesFormSpellRichEditDeathTest, MotEnDoubleEtFauteDeFrappe)
{
  VN_COMPARER_CAPTURE("Saisies/CorrecteurOrthographique", ([]() -> HWND {
                        using namespace correction_essai;
                        IPtr<TCorrecteurDialogueEssai> LCorrecteur = Creer<TCorrecteurDialogueEssai>();
                        LCorrecteur->Inconnus = {"tapit"};
                        LCorrecteur->Suggestions["tapit"] = {"tapis", "tapir"};
                        LCorrecteur->Suggestions["le"] = {"la", "les"};
                        // The child process ends without taking it back.
                        TSpellVarne::Init(IPtr<IVarneSpellChecker>(LCorrecteur.get()));
                        auto* f = Creer<TFormSpellRichEdit>(Application);
                        f->Preparer({}, 0, 0, nullptr, nullptr, true);
                        f->SetTexte("Voici le le chat qui dort sur le tapit du salon.");
                        f->Show();
                        f->SetLeft(40);
                        f->SetTop(40);
                        return f->Handle();
                      }),
                      (TToleranceCapture{24, 0.002}));
}
