// The look of the skinned edit (placeholder, focused with a right-zone glyph, read-only, label
// look) and of the combo box, closed and dropped down with an item too wide for the box.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"

namespace
{
TVnEdit* AjouterEdit(TForm* AFiche, int ATop)
{
  auto* e = Creer<TVnEdit>(AFiche);
  e->SetBounds(10, ATop, 180, 22);
  e->SetParent(AFiche);
  return e;
}

// Each edit is set up differently, and only LZone takes the focus, so the other three are drawn in
// their unfocused state.
HWND FicheDesEdits()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 220, 150);
  f->SetCaption("Saisies");
  AjouterEdit(f, 10)->SetTexteIndicatif("Nom de l'établissement");
  auto* LZone = AjouterEdit(f, 40);
  LZone->SetText("Lycée Pasteur");
  LZone->DefinirZoneDroite("\xEE\xA6\x8A", clNone);  // U+E98A
  auto* LLecture = AjouterEdit(f, 70);
  LLecture->SetText("Lecture seule");
  LLecture->SetReadOnly(true);
  auto* LLibelle = AjouterEdit(f, 100);
  LLibelle->SetText("Comme un libellé");
  LLibelle->AfficherCommeLibelle();
  f->Show();
  // The focus is taken once the form is shown and active, then the caret is placed at the end of
  // the text so that its position is fixed.
  Screen->DefinirFicheActive(f);
  (void)LZone->PrendreFocus();
  LZone->SetSelStart(LZone->GetTextLength());
  return f->Handle();
}

// Returns the combo rather than a window because the two tests compare different ones: the form
// that holds it when closed, the list's own window when dropped down.
TVnComboBox* FicheDuCombo(bool ADeroule)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 220, 80);
  f->SetCaption("Combo");
  auto* LVide = Creer<TVnComboBox>(f);
  LVide->SetBounds(10, 10, 150, 22);
  LVide->SetParent(f);
  LVide->SetItems({"Lundi", "Mardi"});
  // No item is chosen in this combo, which lets the default text show.
  LVide->SetDefaultText("Choisir un jour");
  auto* c = Creer<TVnComboBox>(f);
  c->SetBounds(10, 40, 150, 22);
  c->SetParent(f);
  c->SetItems({"Collège Curie", "Lycée professionnel régional des métiers du bâtiment", "École Jaurès"});
  // Indexes start at 0, so this picks the long second item, the one that does not fit in a box 150
  // wide.
  c->SetItemIndex(1);
  f->Show();
  Screen->DefinirFicheActive(f);
  // Dropped down last, when the items, the choice and the visible form are all in place.
  if (ADeroule)
    c->SetDroppedDown(true);
  return c;
}
}  // namespace

TEST(CapturesSaisiesDeathTest, EditsIndicatifZoneLectureSeuleEtLibelle)
{
  VN_COMPARER_CAPTURE(
    "Saisies/Edits", []() -> HWND { return FicheDesEdits(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesSaisiesDeathTest, ComboFermeAvecTexteParDefautEtTexteCoupe)
{
  VN_COMPARER_CAPTURE(
    "Saisies/ComboFerme", []() -> HWND { return FicheDuCombo(false)->ParentForm()->Handle(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesSaisiesDeathTest, ComboDeroule)
{
  // ListeAffichee is used only after FicheDuCombo(true), which has opened the list.
  VN_COMPARER_CAPTURE(
    "Saisies/ComboDeroule", []() -> HWND { return FicheDuCombo(true)->ListeAffichee()->Handle(); }, (TToleranceCapture{24, 0.002}));
}
