// The memo dialog and the dialog of the number of recent databases, driven from inside their
// modal loops as a user would: what each answer gives back, the read-only mode, Enter against
// Shift + Enter, the help line, and Valider only for a new number.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/FicheMemo.h"
#include "CommunProduits/Affichage/Saisies/Champs/FicheNombreBases.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/FicheSaisieEssai.h"

namespace
{
// The keys are sent to whichever control has the focus rather than to a named one, so these tests
// also depend on where each dialog puts the focus when it opens.
class FicheMemoTest : public FicheSaisieEssai
{
protected:
  void TearDown() override
  {
    // The injected key state lives outside the form. A test that stopped between a key's press and
    // its release would otherwise leave Shift or Enter held for the next one.
    for (WPARAM k : {VK_SHIFT, VK_RETURN})
      InjecterTouche(WM_KEYUP, k);
    FicheSaisieEssai::TearDown();
  }
  // Enter as the keyboard gives it to the focused control, with Shift held or not.
  static void Entree(bool AMaj)
  {
    // Shift goes down before Enter and comes up after it, so that both the key and its character
    // arrive while Shift is held.
    if (AMaj)
      InjecterTouche(WM_KEYDOWN, VK_SHIFT);
    InjecterTouche(WM_KEYDOWN, VK_RETURN);
    // Windows delivers Enter as a key press and then a carriage return character. Both are sent,
    // since a control may act on either.
    InjecterTexte("\r");
    InjecterTouche(WM_KEYUP, VK_RETURN);
    if (AMaj)
      InjecterTouche(WM_KEYUP, VK_SHIFT);
    // Empties the message queue so that the effect of the key is visible to the check that
    // follows.
    Application->ProcessMessages();
  }
};

const std::string LigneMaj = "Pour insérer un retour à la ligne taper Maj. + Entrée";
}  // namespace

TEST_F(FicheMemoTest, LectureSeuleNePermetQueDAnnuler)
{
  bool LVu = false;
  PendantDialogueModal<TFicheMemo>([&](TFicheMemo* f) {
    LVu = true;
    EXPECT_EQ("Consultation", f->GetCaption());
    EXPECT_TRUE(f->MemoTexte()->GetReadOnly());
    EXPECT_EQ("Texte figé", f->MemoTexte()->GetTexte());
    EXPECT_FALSE(f->BtnValider()->GetEnabled());
    EXPECT_EQ(f->BtnAnnule(), f->GetActiveControl());
    EXPECT_FALSE(f->PanelMilieu()->GetVisible());
    // Enter with the focus on Annuler cancels, never validates.
    f->BtnAnnule()->Click();
  });
  std::string LTexte = "Texte figé";
  // Starts at true so that the later EXPECT_FALSE proves SaisirMemo sets it even when the dialog
  // is cancelled.
  bool LModifie = true;
  // After the text and its modified flag come the permission to edit, the help text, and whether
  // Enter breaks the line instead of validating.
  EXPECT_FALSE(SaisirMemo("Consultation", "Note :", 0, LTexte, LModifie, false, "", false));
  EXPECT_TRUE(LVu);
  EXPECT_FALSE(LModifie);
  EXPECT_EQ("Texte figé", LTexte);
}

TEST_F(FicheMemoTest, ValiderRendLeTexteEtSaModification)
{
  struct
  {
    const char* Nom;
    std::string Tape;
    std::string Attendu;
    bool Modifie;
  } LCas[] = {
    {"texte inchangé", "", "Bonjour", false},
    {"texte complété", " à tous", "Bonjour à tous", true},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    PendantDialogueModal<TFicheMemo>([&](TFicheMemo* f) {
      EXPECT_EQ(f->MemoTexte(), f->GetActiveControl());
      EXPECT_TRUE(f->BtnValider()->GetEnabled());
      // The caret waits at the end of the given text.
      EXPECT_EQ(7, f->MemoTexte()->GetSelStart());
      // The text goes to the focused memo at its caret, so " à tous" lands after "Bonjour" and not
      // before it.
      if (!C.Tape.empty())
        InjecterTexte(C.Tape);
      f->BtnValider()->Click();
    });
    std::string LTexte = "Bonjour";
    // Set to the opposite of what is expected, so that a flag left untouched would show.
    bool LModifie = !C.Modifie;
    // True tells that Valider closed the dialog, even with the text unchanged; only the flag tells
    // whether it was edited.
    EXPECT_TRUE(SaisirMemo("Mémo", "Note :", 0, LTexte, LModifie, true, "", true));
    EXPECT_EQ(C.Attendu, LTexte);
    EXPECT_EQ(C.Modifie, LModifie);
  }
  // Cancelling keeps the caller's text whatever was typed.
  PendantDialogueModal<TFicheMemo>([&](TFicheMemo* f) {
    InjecterTexte("xyz");
    f->BtnAnnule()->Click();
  });
  std::string LTexte = "Bonjour";
  // The form without the flag, for a caller that needs only the text and the answer.
  EXPECT_FALSE(SaisirMemo("Mémo", "Note :", 0, LTexte, true, "", true));
  EXPECT_EQ("Bonjour", LTexte);
}

TEST_F(FicheMemoTest, EntreeValideEtMajEntreeCoupeLaLigne)
{
  PendantDialogueModal<TFicheMemo>([&](TFicheMemo* f) {
    InjecterTexte("un");
    // With Enter set to validate, Shift + Enter is the one that breaks the line and must leave the
    // dialog open.
    Entree(true);
    InjecterTexte("deux");
    EXPECT_EQ(mrNone, f->GetModalResult());
    Entree(false);
    EXPECT_EQ(mrOk, f->GetModalResult());
  });
  std::string LTexte;
  EXPECT_TRUE(SaisirMemo("Mémo", "", 0, LTexte, true, "", false));
  // The break was typed as a carriage return but comes back as a single line feed.
  EXPECT_EQ("un\ndeux", LTexte);

  // When Enter breaks lines it never validates.
  PendantDialogueModal<TFicheMemo>([&](TFicheMemo* f) {
    InjecterTexte("un");
    Entree(false);
    InjecterTexte("deux");
    EXPECT_EQ(mrNone, f->GetModalResult());
    f->BtnValider()->Click();
  });
  // The variable is also the initial text of the next dialog, which would otherwise open on
  // "un\ndeux".
  LTexte.clear();
  EXPECT_TRUE(SaisirMemo("Mémo", "", 0, LTexte, true, "", true));
  EXPECT_EQ("un\ndeux", LTexte);
}

TEST_F(FicheMemoTest, LigneDAideEtTitre)
{
  struct
  {
    std::string Libelle, Aide;
    bool EntreeRetourLigne;
    // The help text comes first, then the Shift + Enter hint, present only when Enter validates.
    // With both, a line feed joins them; with neither, the caption is empty.
    std::string Ligne;
  } LCas[] = {
    {"Note :", "", false, LigneMaj},
    {"Note :", "Soyez bref", false, "Soyez bref\n" + LigneMaj},
    {"", "Soyez bref", true, "Soyez bref"},
    {"", "", true, ""},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Aide + "|" + C.Libelle);
    PendantDialogueModal<TFicheMemo>([&](TFicheMemo* f) {
      EXPECT_EQ(C.Ligne, f->LabelRetourALaLigne()->GetCaption());
      EXPECT_TRUE(f->LabelRetourALaLigne()->GetFont().GetStyle().Contient(fsItalic));
      // An empty label hides its whole panel.
      EXPECT_EQ(!C.Libelle.empty(), f->PanelTitre()->GetVisible());
      EXPECT_EQ(C.Libelle, f->LabelMemo()->GetCaption());
      EXPECT_EQ("Valider", f->BtnValider()->GetCaption());
      EXPECT_EQ("Annuler", f->BtnAnnule()->GetCaption());
      EXPECT_EQ(mrCancel, f->BtnAnnule()->GetModalResult());
      // The edit keeps room for a few lines whatever the user does with the form.
      EXPECT_EQ(f->GetHeight() - f->MemoTexte()->GetHeight() + 60, f->GetConstraints().MinHeight);
      EXPECT_GE(f->GetConstraints().MinWidth, 100);
      f->BtnAnnule()->Click();
    });
    std::string LTexte;
    EXPECT_FALSE(SaisirMemo("Mémo", C.Libelle, 0, LTexte, true, C.Aide, C.EntreeRetourLigne));
  }
}

// Eight characters typed against a limit of 5 leave "abcde". The other tests pass 0, which sets no
// limit: "Bonjour à tous" goes through whole.
TEST_F(FicheMemoTest, LaLongueurMaximaleBorneLaSaisie)
{
  PendantDialogueModal<TFicheMemo>([&](TFicheMemo* f) {
    EXPECT_EQ(5, f->MemoTexte()->GetMaxLength());
    InjecterTexte("abcdefgh");
    f->BtnValider()->Click();
  });
  std::string LTexte;
  EXPECT_TRUE(SaisirMemo("Mémo", "", 5, LTexte, true, "", false));
  EXPECT_EQ("abcde", LTexte);
}

TEST_F(FicheMemoTest, NombreDeBasesValiderSeulementPourUnNouveauNombre)
{
  TObjetPossede<TFicheNombreBases> f(Creer<TFicheNombreBases>(FFiche));
  // The combo box lists 1 to the maximum, so the index is the number less one: 5 is shown at index
  // 4.
  f->SetNombreCourant(5);
  f->SetNombreMaximum(8);
  PendantDialogueModal<TFicheNombreBases>([&](TFicheNombreBases* d) {
    EXPECT_EQ("Paramétrage", d->GetCaption());
    EXPECT_EQ("Nombre de bases précédemment ouvertes", d->LabelNombreBases()->GetCaption());
    EXPECT_EQ("à afficher dans le menu rouvrir.", d->LabelAfficherMenuRouvrir()->GetCaption());
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}), d->ComboNombreBases()->GetItems());
    EXPECT_EQ(4, d->ComboNombreBases()->GetItemIndex());
    EXPECT_FALSE(d->BtnValider()->GetEnabled());
    EXPECT_EQ(d->BtnAnnuler(), d->GetActiveControl());
    // Index 1 is the number 2, different from the current 5: Valider becomes active and takes the
    // focus, which goes back to Annuler when 5 is chosen again.
    d->ComboNombreBases()->ChoisirDepuisListe(1);
    EXPECT_TRUE(d->BtnValider()->GetEnabled());
    EXPECT_EQ(d->BtnValider(), d->GetActiveControl());
    EXPECT_EQ("Annuler", d->BtnAnnuler()->GetCaption());
    // The current number chosen again: nothing to validate.
    d->ComboNombreBases()->ChoisirDepuisListe(4);
    EXPECT_FALSE(d->BtnValider()->GetEnabled());
    EXPECT_EQ(d->BtnAnnuler(), d->GetActiveControl());
    // Index 7 is the number 8, the maximum itself, which must be accepted.
    d->ComboNombreBases()->ChoisirDepuisListe(7);
    d->BtnValider()->Click();
  });
  EXPECT_EQ(mrOk, f->ShowModal());
  EXPECT_EQ(8, f->GetNombreCourant());

  // Cancelled: the number stays.
  f->SetNombreCourant(3);
  // The same form is shown a second time. Index 0 picks 1, but the choice reaches the current
  // number only through Valider, so 3 remains.
  PendantDialogueModal<TFicheNombreBases>([&](TFicheNombreBases* d) {
    d->ComboNombreBases()->ChoisirDepuisListe(0);
    d->BtnAnnuler()->Click();
  });
  EXPECT_EQ(mrCancel, f->ShowModal());
  EXPECT_EQ(3, f->GetNombreCourant());
}
