// The server labels dialog on the headless window back end, driven as a user drives it: keys
// typed into the focused edit, clicks on the buttons, Escape; and its entry in the registry.
#include "AdminServeur/Application/FicheSaisieLibellesServeurAdministre.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Two ways into the dialog. Fiche shows it without a modal loop, so the test body drives it
// directly; PendantDialogue hands over an action to run inside the modal loop, and so must be
// called before the call that blocks.
class FicheSaisieLibelles : public FichePrincipaleEssai
{
protected:
  TFicheSaisieLibellesServeurAdministre* Fiche(const std::string& ANom, const std::string& ADescription)
  {
    auto* f = Creer<TFicheSaisieLibellesServeurAdministre>(FFiche);
    // The texts go in before the show, and pending messages are processed after it, so a test
    // starts from a dialog that has settled.
    f->Initialiser(ANom, ADescription);
    f->Show();
    Application->ProcessMessages();
    return f;
  }
  static void PendantDialogue(std::function<void(TFicheSaisieLibellesServeurAdministre*)> AAction)
  {
    PendantDialogueModal<TFicheSaisieLibellesServeurAdministre>(std::move(AAction));
  }
  static void Remplacer(TWinControl* AEdit, const std::string& ATexte)
  {
    // Injected keys carry no target, so the edit must have the focus first. A failed ASSERT leaves
    // only this function: the calling test goes on, with the failure recorded. ASSERT also
    // requires the void return type.
    ASSERT_TRUE(AEdit->ParentForm()->FocusControl(AEdit));
    // The cast is unchecked: pass only edits that are TVnEdit. Selecting everything lets one
    // Delete clear a text of any length.
    static_cast<TVnEdit*>(AEdit)->SelectAll();
    // The deletion is separate from the typing because ATexte may be empty: injecting "" alone
    // would leave the old text in place, merely selected.
    InjecterTouche(WM_KEYDOWN, VK_DELETE);
    InjecterTouche(WM_KEYUP, VK_DELETE);
    InjecterTexte(ATexte);
    Application->ProcessMessages();
  }
};

TEST_F(FicheSaisieLibelles, TextesEtBoutons)
{
  TObjetPossede<TFicheSaisieLibellesServeurAdministre> f(Fiche("Serveur", "Salle B"));
  EXPECT_EQ("Saisie des libellés du serveur", f->GetCaption());
  EXPECT_EQ("Nom", f->LabelNom()->GetCaption());
  EXPECT_EQ("Description", f->LabelDescription()->GetCaption());
  EXPECT_EQ("&Annuler", f->BtnAnnuler()->GetCaption());
  EXPECT_EQ("&Valider", f->BtnValider()->GetCaption());
  EXPECT_EQ(mrCancel, f->BtnAnnuler()->GetModalResult());
  EXPECT_EQ(mrOk, f->BtnValider()->GetModalResult());
  EXPECT_EQ(poMainFormCenter, f->GetPosition());
  EXPECT_TRUE(f->GetKeyPreview());
  EXPECT_EQ("Serveur", f->EditNom()->GetText());
  EXPECT_EQ("Salle B", f->EditDescription()->GetText());
  // Nothing of the dialog overlaps: each field sits below its label, the buttons below them all.
  EXPECT_GT(f->EditNom()->GetTop(), f->LabelNom()->GetTop());
  EXPECT_GT(f->LabelDescription()->GetTop(), f->EditNom()->GetTop());
  EXPECT_GT(f->EditDescription()->GetTop(), f->LabelDescription()->GetTop());
  // GetTop counts from a control's own parent, so it only compares siblings. Screen coordinates
  // compare the button with the field whatever panels hold them; the point {0, height} is the
  // bottom edge of the description field.
  EXPECT_GT(f->BtnValider()->ClientToScreen({0, 0}).Y, f->EditDescription()->ClientToScreen({0, f->EditDescription()->GetHeight()}).Y);
}

TEST_F(FicheSaisieLibelles, ValiderSuitLeNom)
{
  struct TCas
  {
    const char* NomInitial;
    const char* DescriptionInitiale;
    const char* NomTape;  // nullptr: the name is left as given
    const char* DescriptionTapee;
    bool Active;
  };
  // Active is true exactly where the final name is not empty; the description has no say. In the
  // fifth row the dialog opens with an empty name and typing "Nouveau" turns Valider on; in the
  // fourth, clearing "Serveur" turns it off.
  const TCas LCas[] = {
    {"Serveur", "Salle B", nullptr, nullptr, true},
    {"", "Salle B", nullptr, nullptr, false},
    {"Serveur", "", nullptr, nullptr, true},
    {"Serveur", "Salle B", "", nullptr, false},
    {"", "", "Nouveau", nullptr, true},
    // An empty description is a description.
    {"Serveur", "Salle B", nullptr, "", true},
    {"Serveur", "Salle B", "", "", false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string(C.NomInitial) + "/" + C.DescriptionInitiale + "/" + (C.NomTape ? C.NomTape : "-") + "/" +
                 (C.DescriptionTapee ? C.DescriptionTapee : "-"));
    TObjetPossede<TFicheSaisieLibellesServeurAdministre> f(Fiche(C.NomInitial, C.DescriptionInitiale));
    // The pointer is tested, not the text: nullptr leaves the field alone, while "" is typed over
    // it and empties it.
    if (C.NomTape)
      Remplacer(f->EditNom(), C.NomTape);
    if (C.DescriptionTapee)
      Remplacer(f->EditDescription(), C.DescriptionTapee);
    EXPECT_EQ(C.Active, f->BtnValider()->GetEnabled());
    // A field nobody typed in must still give back its initial text, so the expected value falls
    // back on it.
    EXPECT_EQ(C.NomTape ? C.NomTape : C.NomInitial, f->GetNom());
    EXPECT_EQ(C.DescriptionTapee ? C.DescriptionTapee : C.DescriptionInitiale, f->GetDescriptif());
  }
}

TEST_F(FicheSaisieLibelles, SaisieModale)
{
  enum TFin { finValider, finAnnuler, finEchap };
  struct TCas
  {
    TFin Fin;
    const char* NomTape;
    const char* DescriptionTapee;
    bool Confirme;
    const char* NomRendu;
    const char* DescriptionRendue;
  };
  const TCas LCas[] = {
    {finValider, "Gamma", "", true, "Gamma", ""},
    {finValider, "Gamma", "Salle C", true, "Gamma", "Salle C"},
    // Cancelled, the texts given stay as they were whatever was typed.
    {finAnnuler, "Gamma", "Salle C", false, "Alpha", "Salle A"},
    {finEchap, "Gamma", "Salle C", false, "Alpha", "Salle A"},
    // Valider disabled: a click on it does not answer.
    {finValider, "", "Salle C", false, "Alpha", "Salle A"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::to_string(C.Fin) + "/" + C.NomTape + "/" + C.DescriptionTapee);
    std::string LNom = "Alpha", LDescription = "Salle A";
    std::string LCaption;
    // Set up before Saisir, which returns only once the dialog has closed. The captures by
    // reference hold because the action runs within the same pass of the loop.
    PendantDialogue([&](TFicheSaisieLibellesServeurAdministre* f) {
      LCaption = f->GetCaption();
      EXPECT_EQ("Alpha", f->GetNom());
      EXPECT_EQ("Salle A", f->GetDescriptif());
      EXPECT_EQ(f->EditNom(), f->GetActiveControl());
      Remplacer(f->EditNom(), C.NomTape);
      Remplacer(f->EditDescription(), C.DescriptionTapee);
      switch (C.Fin) {
        case finValider: Cliquer(f->BtnValider()); break;
        case finAnnuler: Cliquer(f->BtnAnnuler()); break;
        case finEchap:
          // Escape goes where the focus is: in the description edit that Remplacer has just
          // filled, not to a button.
          InjecterTouche(WM_KEYDOWN, VK_ESCAPE);
          InjecterTouche(WM_KEYUP, VK_ESCAPE);
          break;
      }
    });
    IPtr<ISaisieLibellesServeurAdministre> LSaisie(Creer<TSaisieLibellesServeurAdministre>());
    // Both texts go in as the initial values and come back through the same variables. They are
    // rewritten only on confirmation, so a refusal must leave "Alpha" and "Salle A".
    EXPECT_EQ(C.Confirme, LSaisie->Saisir("Libellés de Alpha", LNom, LDescription));
    // The caption was copied while the dialog was open. It would still be empty here if the dialog
    // had not been shown, so this also proves that the action ran.
    EXPECT_EQ("Libellés de Alpha", LCaption);
    EXPECT_EQ(C.NomRendu, LNom);
    EXPECT_EQ(C.DescriptionRendue, LDescription);
  }
}

TEST(SaisieLibellesServeurAdministre, InscriteAuDemarrage)
{
  // The registry is shared by the whole process, so this first check also requires that no earlier
  // test left an entry behind. With true, a missing entry comes back as null.
  ASSERT_EQ(nullptr, TSingletonDictionnaireExtensions::Get<ISaisieLibellesServeurAdministre>(true).get());
  InscrireSaisieLibellesServeurAdministre();
  EXPECT_NE(nullptr, TSingletonDictionnaireExtensions::Get<ISaisieLibellesServeurAdministre>(true).get());
  // Withdrawing is both the second half of the test and its clean-up: the registry is left as it
  // was found.
  RetirerSaisieLibellesServeurAdministre();
  EXPECT_EQ(nullptr, TSingletonDictionnaireExtensions::Get<ISaisieLibellesServeurAdministre>(true).get());
}
}  // namespace
