// The look of the custom-dictionary editor listing the words of the default dictionary, two
// of them selected, in a real window.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Saisies/Champs/EditionDictionnaires.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/EditionDictionnairesEssai.h"

TEST(CapturesEditionDictionnairesDeathTest, EditeurAvecMots)
{
  VN_COMPARER_CAPTURE(
    "Saisies/EditionDictionnaires",
    []() -> HWND {
      using namespace dictionnaires_essai;
      // The words are read when the editor opens; the folder goes when the preparation ends.
      const TDossierEssai LDossier;
      const std::string LFr = LDossier.Ecrire("fr.dic", {"#LID 1036", "Brevane", "Varneth", "proviseur", "lycée", "établissement"});
      const std::string LEn = LDossier.Ecrire("en.dic", {"colour"});
      IPtr<TCorrecteurEssai> LCorrecteur = Creer<TCorrecteurEssai>();
      LCorrecteur->Ajouter("en-US", "Anglais", LEn);
      LCorrecteur->Ajouter("fr-FR", "Français", LFr, true);
      LCorrecteur->NomLangueCourante = "Français";
      // The child process ends without taking it back.
      TSpellVarne::Init(IPtr<IVarneSpellChecker>(LCorrecteur.get()));
      auto* f = Creer<TFormEditCustomDicts>(Application);
      f->LBWords()->SetSelected(1, true);
      f->LBWords()->SetSelected(3, true);
      f->LBWords()->OnSelection(f->LBWords());
      f->Show();
      f->SetLeft(40);
      f->SetTop(40);
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
