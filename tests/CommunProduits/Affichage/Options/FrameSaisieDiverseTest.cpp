/*
 * Checks the entry frame for one typed value and the dialog that holds it. PreparerSaisieDiverse
 * makes a state from the value, the names and the lowest ordinal, and the frame shows it with the
 * control that suits it; SaisirValeurProp runs the whole dialog and writes the value back. The
 * Saisir helper installs a callback that acts as the user and notes the dialog's title and
 * geometry. A false answer means that the value did not change: cancelled, nothing chosen, text
 * that cannot be read, or a type with no dialog.
 */
#include "CommunProduits/Affichage/Options/FrameSaisieDiverse.h"
#include "CommunProduits/Affichage/Options/FrameSaisieDiverseEssais.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditDateCalendar.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "tests/CommunProduits/Affichage/Controles/MessagesEssai.h"

namespace
{
const std::vector<std::string> GJours{"Lundi", "Mardi", "Mercredi"};

class SaisieValeur : public MessagesEssai
{
protected:
  void TearDown() override
  {
    // The callback captures the fixture, so it is removed before the fixture goes.
    DefinirSurDialogueSaisieDiverse(nullptr);
    MessagesEssai::TearDown();
  }
  // The dialog run with AAction in place of the user; whether it answered true.
  bool Saisir(TypeValeurProp& AValeur, const std::vector<std::string>& ANoms, int32_t AMin,
              std::function<void(TVnBoiteDeDialogueGenerale*, TFrameDeSaisieDiverse*)> AAction, TCustomForm* AParent = nullptr)
  {
    // Reset before each run: it stays false when no dialog opens, which tells that case from a
    // dialog that was cancelled.
    FVu = false;
    DefinirSurDialogueSaisieDiverse([this, AAction](TVnBoiteDeDialogueGenerale* b, TFrameDeSaisieDiverse* f) {
      FVu = true;
      // Title and geometry are copied before AAction runs, since AAction closes the dialog; the
      // tests read the copies afterwards.
      FTitre = b->GetCaption();
      FPosition = {b->GetLeft(), b->GetTop()};
      FTaille = {b->GetWidth(), b->GetHeight()};
      AAction(b, f);
    });
    return SaisirValeurProp(AValeur, "Modification de Essai (Integer)", AParent, ANoms, AMin);
  }
  static void Ok(TVnBoiteDeDialogueGenerale* b) { Cliquer(b, VnBOK); }
  bool FVu = false;
  std::string FTitre;
  TPoint FPosition{};
  TPoint FTaille{};
};
}  // namespace

TEST_F(SaisieValeur, LeCadreNeMontreQueLeControleDuGenre)
{
  uint8_t LBits[32] = {0x05};  // ordinals 0 and 2
  // Names decide between controls for the same type: an int32_t gets the combo with names and the
  // number field without. A set with names gets check boxes numbered from 0, so "Coche2" is the
  // last of three.
  struct
  {
    TypeValeurProp Valeur;
    const std::vector<std::string>* Noms;
    const char* Visible;  // the control shown
    // Whether the frame offers a control to focus; it offers none for the date and the check
    // boxes.
    bool Focus;
  } LCas[] = {
    {TypeValeurProp(int32_t(2)), &GJours, "ComboSaisie", true},
    {TypeValeurProp(int32_t(7)), nullptr, "EditNumerique", true},
    {TypeValeurProp(int64_t(5)), nullptr, "EditChaine", true},
    {TypeValeurProp("abc"), nullptr, "EditChaine", true},
    {TypeValeurProp::DepuisDateTime(45000.0), nullptr, "EditDate", false},
    {TypeValeurProp::DepuisSet(LBits, 32), &GJours, "Coche2", false},
  };
  for (const auto& c : LCas) {
    TObjetPossede<TFrameDeSaisieDiverse> LCadre = CreerPossede<TFrameDeSaisieDiverse>(nullptr);
    LCadre->SetParent(FFiche);
    LCadre->Initialiser(PreparerSaisieDiverse(c.Valeur, c.Noms ? *c.Noms : std::vector<std::string>{}, 0));
    TControl* LVisible = nullptr;
    for (TControl* x :
         std::initializer_list<TControl*>{LCadre->ComboSaisie(), LCadre->EditNumerique(), LCadre->EditChaine(), LCadre->EditDate()})
      if (x->GetVisible()) {
        EXPECT_EQ(LVisible, nullptr) << "one control only";
        LVisible = x;
      }
    // Check boxes are several by nature, so the last one stands for them all: it is the lowest,
    // and the frame's height is measured from its bottom.
    if (!LCadre->Coches().empty())
      LVisible = LCadre->Coches().back();
    ASSERT_NE(LVisible, nullptr) << c.Visible;
    EXPECT_EQ(LVisible->GetName(), c.Visible);
    EXPECT_EQ(LCadre->ControleFocus() != nullptr, c.Focus) << c.Visible;
    EXPECT_EQ(LCadre->GetHeight(), LVisible->GetTop() + LVisible->GetHeight() + 8) << "the bottom of the control plus its margin";
  }
  // The check boxes stack from the top and show bits from the lowest ordinal.
  TObjetPossede<TFrameDeSaisieDiverse> LCadre = CreerPossede<TFrameDeSaisieDiverse>(nullptr);
  LCadre->Initialiser(PreparerSaisieDiverse(TypeValeurProp::DepuisSet(LBits, 32), GJours, 0));
  ASSERT_EQ(LCadre->Coches().size(), 3u);
  EXPECT_TRUE(LCadre->Coches()[0]->GetChecked());
  EXPECT_FALSE(LCadre->Coches()[1]->GetChecked());
  EXPECT_TRUE(LCadre->Coches()[2]->GetChecked());
  EXPECT_LT(LCadre->Coches()[0]->GetTop(), LCadre->Coches()[1]->GetTop());
  // A long set is cut at the tallest height.
  std::vector<std::string> LBeaucoup(60, "x");
  // The same frame is initialised a second time. Sixty stacked boxes would exceed the limit, so
  // the height no longer follows the last box.
  LCadre->Initialiser(PreparerSaisieDiverse(TypeValeurProp::DepuisSet(LBits, 32), LBeaucoup, 0));
  EXPECT_EQ(LCadre->GetHeight(), HauteurMaxSaisieDiverse);
}

TEST_F(SaisieValeur, UneEnumerationSeChoisitDansLaListeDesNoms)
{
  // With 1 as the lowest ordinal, value 2 is item 1, "Mardi".
  TypeValeurProp LValeur(int32_t(2));
  // Nothing chosen: confirmed, but nothing changes.
  EXPECT_FALSE(Saisir(LValeur, GJours, 1, [](TVnBoiteDeDialogueGenerale* b, TFrameDeSaisieDiverse* f) {
    EXPECT_TRUE(f->ComboSaisie()->GetVisible());
    EXPECT_EQ(f->ComboSaisie()->GetItems(), GJours);
    EXPECT_EQ(f->ComboSaisie()->GetItemIndex(), 1) << "value minus the lowest ordinal";
    // -1 clears the choice. Ok is still accepted, but there is no ordinal to write, so the answer
    // is false.
    f->ComboSaisie()->SetItemIndex(-1);
    Ok(b);
  }));
  EXPECT_TRUE(FVu);
  EXPECT_EQ(FTitre, "Modification de Essai (Integer)");
  EXPECT_EQ(LValeur.VInteger, 2);
  EXPECT_TRUE(Saisir(LValeur, GJours, 1, [](TVnBoiteDeDialogueGenerale* b, TFrameDeSaisieDiverse* f) {
    // Item 2 plus the lowest ordinal 1 gives the value 3.
    f->ComboSaisie()->SetItemIndex(2);
    Ok(b);
  }));
  EXPECT_EQ(LValeur.TypeProp, tvInteger);
  EXPECT_EQ(LValeur.VInteger, 3);
  // Cancel leaves it.
  EXPECT_FALSE(Saisir(LValeur, GJours, 1, [](TVnBoiteDeDialogueGenerale* b, TFrameDeSaisieDiverse* f) {
    // Item 0 would give 1; the value staying at 3 shows that the choice was dropped.
    f->ComboSaisie()->SetItemIndex(0);
    Cliquer(b, VnBCancel);
  }));
  EXPECT_EQ(LValeur.VInteger, 3);
}

TEST_F(SaisieValeur, CeQuiNeSeRelitPasNeChangeRien)
{
  uint8_t LBits[32] = {0x02};
  // No names are passed, so integers, sets and strings all go through the same text field. The
  // second text has twenty digits, beyond the largest 64-bit integer, 9223372036854775807; an
  // empty text is refused by neither the dialog nor the string type.
  struct
  {
    TypeValeurProp Valeur;
    const char* Texte;
    bool Attendu;
  } LCas[] = {
    {TypeValeurProp(int64_t(5)), "12x", false},  // not a 64-bit integer
    {TypeValeurProp(int64_t(5)), "99999999999999999999", false},
    {TypeValeurProp(int64_t(5)), "-42", true},
    {TypeValeurProp::DepuisSet(LBits, 32), "[1,", false},  // not a set's text
    {TypeValeurProp::DepuisSet(LBits, 32), "[0,4]", true},
    {TypeValeurProp("a"), "", true},
  };
  for (const auto& c : LCas) {
    TypeValeurProp LValeur = c.Valeur;
    const TypeValeurProp LAvant = c.Valeur;
    EXPECT_EQ(Saisir(LValeur, {}, 0,
                     [&](TVnBoiteDeDialogueGenerale* b, TFrameDeSaisieDiverse* f) {
                       f->EditChaine()->SetText(c.Texte);
                       Ok(b);
                     }),
              c.Attendu)
      << c.Texte;
    // The refused cases are 64-bit integers and sets, so comparing those two members is enough.
    if (!c.Attendu) {
      EXPECT_EQ(LValeur.VInt64, LAvant.VInt64) << c.Texte;
      EXPECT_EQ(LValeur.VSet, LAvant.VSet) << c.Texte;
    }
  }
}

TEST_F(SaisieValeur, LesCasesDUnEnsembleDonnentLesBitsDepuisLePlusPetitOrdinal)
{
  uint8_t LBits[32] = {0x04};  // ordinal 2: the first name when the lowest ordinal is 2
  TypeValeurProp LValeur = TypeValeurProp::DepuisSet(LBits, 32);
  EXPECT_TRUE(Saisir(LValeur, GJours, 2, [](TVnBoiteDeDialogueGenerale* b, TFrameDeSaisieDiverse* f) {
    ASSERT_EQ(f->Coches().size(), 3u);
    EXPECT_TRUE(f->Coches()[0]->GetChecked());
    // Box i stands for bit i + 2 here. Clearing box 0 removes bit 2 and ticking box 2 sets bit 4,
    // so 0x04 becomes 0x10.
    f->Coches()[0]->SetChecked(false);
    f->Coches()[2]->SetChecked(true);
    Ok(b);
  }));
  EXPECT_EQ(LValeur.TypeProp, tvSet);
  EXPECT_EQ(LValeur.VSet[0], 0x10) << "the third name is ordinal 4";
}

TEST_F(SaisieValeur, EntreeDansLeTexteOuLeNombreValide)
{
  TypeValeurProp LTexte("a");
  EXPECT_TRUE(Saisir(LTexte, {}, 0, [](TVnBoiteDeDialogueGenerale*, TFrameDeSaisieDiverse* f) {
    f->EditChaine()->SetText("nouveau");
    // Return is sent straight to the field's handler and no button is clicked, so the true answer
    // can come from the key alone.
    WPARAM LTouche = VK_RETURN;
    f->EditChaine()->OnKeyUp(f->EditChaine(), LTouche, {});
  }));
  EXPECT_EQ(LTexte.VString, "nouveau");
  TypeValeurProp LNombre(2.5);
  EXPECT_TRUE(Saisir(LNombre, {}, 0, [](TVnBoiteDeDialogueGenerale*, TFrameDeSaisieDiverse* f) {
    EXPECT_TRUE(f->EditNumerique()->GetVisible());
    // 7.25 has an exact binary form, so the value can be compared without a tolerance.
    f->EditNumerique()->SetValue(7.25);
    WPARAM LTouche = VK_RETURN;
    f->EditNumerique()->OnKeyUp(f->EditNumerique(), LTouche, {});
  }));
  EXPECT_EQ(LNombre.VDouble, 7.25);
}

TEST_F(SaisieValeur, SansSaisiePourLesBooleensEtCentreSurLaFiche)
{
  TypeValeurProp LBooleen(true);
  // The click on Ok is there for form's sake: the callback does not run for this type.
  EXPECT_FALSE(Saisir(LBooleen, {}, 0, [](TVnBoiteDeDialogueGenerale* b, TFrameDeSaisieDiverse*) { Ok(b); }));
  EXPECT_FALSE(FVu) << "no dialog for a Boolean";
  TypeValeurProp LValeur(int32_t(4));
  EXPECT_TRUE(Saisir(
    LValeur, {}, 0,
    [](TVnBoiteDeDialogueGenerale* b, TFrameDeSaisieDiverse* f) {
      // The field accepts decimals even for an integer; the fraction is cut on reading back, so
      // 9.7 gives 9 and not 10.
      f->EditNumerique()->SetValue(9.7);
      Ok(b);
    },
    FFiche));
  EXPECT_EQ(LValeur.VInteger, 9) << "truncated";
  // Half of the difference between the two widths, added to the parent's left edge; the same goes
  // for the heights below.
  EXPECT_EQ(FPosition.X, FFiche->GetLeft() + (FFiche->GetWidth() - FTaille.X) / 2);
  EXPECT_EQ(FPosition.Y, FFiche->GetTop() + (FFiche->GetHeight() - FTaille.Y) / 2);
}
