// The look of the multi-line entry's rows: the caption row, the counter grey below nine tenths
// of the limit and red at the limit with the caret position, the advisory limit passed (the
// caret position on red), the overwrite mode, the left text and the line-break hint, and the
// placeholder.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"

namespace
{
TVnSpellRichEdit* AjouterSaisie(TForm* AFiche, int ATop, int AHauteur)
{
  auto* e = Creer<TVnSpellRichEdit>(AFiche);
  e->SetBounds(10, ATop, 280, AHauteur);
  e->SetParent(AFiche);
  return e;
}

HWND FicheDesCompteurs()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 300, 330);
  f->SetCaption("Saisies multilignes");
  auto* LTitre = AjouterSaisie(f, 10, 70);
  LTitre->SetCaption("Commentaire");
  LTitre->SetShowCaption(true);
  LTitre->SetMaxLength(10);
  LTitre->SetTexte("123456789");
  LTitre->SetSelStart(9);
  auto* LPleine = AjouterSaisie(f, 90, 56);
  LPleine->SetMaxLength(10);
  LPleine->SetTexte("1234567890");
  LPleine->SetSelStart(4);
  auto* LConseil = AjouterSaisie(f, 156, 56);
  LConseil->SetSoftMaxLength(5);
  LConseil->SetWantReturns(false);
  LConseil->SetTexte("abcdefgh");
  LConseil->SetSelStart(7);
  auto* LRemplacement = AjouterSaisie(f, 222, 56);
  LRemplacement->SetCountRowText("Appréciation");
  LRemplacement->SetTexte("Bon trimestre");
  WPARAM k = VK_INSERT;
  LRemplacement->KeyDown(k, {});
  auto* LIndicatif = AjouterSaisie(f, 288, 36);
  LIndicatif->SetPlaceholder("Votre message");
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesSpellRichEditDeathTest, TitreCompteursLimitesRemplacementEtTexteIndicatif)
{
  VN_COMPARER_CAPTURE(
    "Saisies/SpellRichEditCompteurs", []() -> HWND { return FicheDesCompteurs(); }, (TToleranceCapture{24, 0.002}));
}
