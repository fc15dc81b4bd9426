// The look of the multi-line entry's spelling marks (a misspelt word and a repeated one) and of
// its context menu offering the suggestions of a misspelt word, in real windows.
#include "tests/Commun/ComparaisonCaptures.h"

#include <memory>

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/CorrecteurRichEditEssai.h"

namespace
{
// A form holding the edit without its counter row, its text checked; the checker stays registered for the child's life.
TVnSpellRichEdit* SaisieVerifiee()
{
  using namespace richedit_essai;
  IPtr<TCorrecteurRichEditEssai> LCorrecteur = Creer<TCorrecteurRichEditEssai>();
  LCorrecteur->AjouterLangue("fr-FR", "Français", true);
  LCorrecteur->Langue = "fr-FR";
  LCorrecteur->Inconnus = {{"bonjur", CORRECTIVE_ACTION_GET_SUGGESTIONS}};
  LCorrecteur->Suggestions = {{"bonjur", {"bonjour", "bon jour", "ajourné"}}};
  TSpellVarne::Init(IPtr<IVarneSpellChecker>(LCorrecteur.get()));
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 340, 130);
  f->SetColor(clWhite);
  auto* e = Creer<TVnSpellRichEdit>(f);
  e->SetBounds(10, 10, 300, 80);
  e->SetParent(f);
  // The counter row is the entry's own look, drawn and compared elsewhere.
  e->SetShowCharCount(false);
  f->Show();
  e->SetTexte("Il dit bonjur le le matin\nà toute la classe.");
  (void)e->VerifierOrthographe();
  return e;
}
}  // namespace

TEST(CapturesVnSpellRichEditOrthographeDeathTest, MarquesDesDeuxSortes)
{
  VN_COMPARER_CAPTURE(
    "Saisies/SpellRichEditMarques",
    []() -> HWND {
      TVnSpellRichEdit* e = SaisieVerifiee();
      return e->ParentForm()->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesVnSpellRichEditOrthographeDeathTest, MenuContextuelAvecSuggestions)
{
  VN_COMPARER_CAPTURE(
    "Saisies/SpellRichEditMenuContextuel",
    []() -> HWND {
      TVnSpellRichEdit* e = SaisieVerifiee();
      // The edit builds its menu for the misspelt word; the menu stays open for the capture.
      static TPopupMenu* GMenu = nullptr;
      static TPoint GPoint;
      TPopupMenu::DefinirAfficheur([](TPopupMenu* AMenu, TPoint AEcran) {
        GMenu = AMenu;
        GPoint = AEcran;
      });
      const TPoint p = e->PointDepuisCaractere(9);
      e->AfficherMenuContextuel(e->ClientToScreen({p.X + 2, p.Y + 4}));
      InstallerAfficheurMenusSurgissants();
      static std::unique_ptr<TMenuSurgissantOuvert> GOuvert;
      GOuvert = std::make_unique<TMenuSurgissantOuvert>(GMenu, TPoint{60, 60});
      return GOuvert->Niveau(0).Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
