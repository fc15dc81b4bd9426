/*
 * Drives the custom-dictionary editor against a test checker whose word files live in a test
 * folder. A typical test adds dictionaries to FCorrecteur, makes it current with Inscrire and only
 * then calls Ouvrir, because the form lists the dictionaries and picks the language while it is
 * being built. Requests for a word go to a lambda that logs them in Demandes and answers from
 * Reponses; warnings land in FMessages. The checks compare the list box, the FileLines of the
 * dictionary in memory and the file on disk, which agree only after a reload or a save. The last
 * two tests run modal loops, with their actions queued by Differer before the blocking call.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/EditionDictionnaires.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/EditionDictionnairesEssai.h"

using namespace dictionnaires_essai;

namespace
{
class EditionDictionnaires : public FicheEssai
{
protected:
  // The base goes first, then the message recorder, which must be in place before a form opens
  // because opening can itself raise a warning. FCorrecteur is created but not made current: a
  // test that needs it calls Inscrire, which lets the first test open the editor with no checker
  // at all.
  void SetUp() override
  {
    FicheEssai::SetUp();
    FMessages = Creer<TMessagesSimplesEssai>();
    FInscription = std::make_unique<TInscriptionMessagesSimplesEssai>(FMessages);
    FCorrecteur = Creer<TCorrecteurEssai>();
  }
  // TSpellVarne holds the current checker in static state, so it is emptied here or the next test
  // would inherit this one's. The message registration goes next and the base fixture last, the
  // reverse of SetUp.
  void TearDown() override
  {
    TSpellVarne::SetNil();
    FInscription.reset();
    FicheEssai::TearDown();
  }
  void Inscrire() { TSpellVarne::Init(IPtr<IVarneSpellChecker>(FCorrecteur.get())); }
  // The editor, the input box answering the next of AReponses (none left: cancelled).
  TObjetPossede<TFormEditCustomDicts> Ouvrir()
  {
    // The lambda captures the fixture and reads Reponses when the question comes, not when the
    // form is built, so a test may fill the answers after Ouvrir. The returned owner has to end
    // before the fixture does.
    return TObjetPossede<TFormEditCustomDicts>(
      Creer<TFormEditCustomDicts>(Application, [this](const std::string& ATitre, const std::string& AInvite, std::string& AValeur) {
        // Logged before the answer replaces AValeur, so the third part is the text first offered:
        // empty for an addition, the present word for a change, as in "Modifier le mot du
        // dictionnaire personnalisé|Mot|varneth".
        Demandes.push_back(ATitre + "|" + AInvite + "|" + AValeur);
        if (Reponses.empty())
          return false;
        AValeur = Reponses.front();
        Reponses.erase(Reponses.begin());
        return true;
      }));
  }
  // Calls the form's key handler directly, so neither the focus nor a visible window matters.
  static void Touche(TFormEditCustomDicts* f, WPARAM AKey, TShiftState AShift = {}) { f->VnSkinFormKeyUp(f, AKey, AShift); }
  // Walks the rows from the top, so the indices come out ascending whatever order they were
  // selected in.
  static std::vector<int> Selection(TFormEditCustomDicts* f)
  {
    std::vector<int> L;
    for (int i = 0; i < f->LBWords()->Count(); ++i)
      if (f->LBWords()->GetSelected(i))
        L.push_back(i);
    return L;
  }

  // Ecrire creates a word file and gives its path; Chemin gives a path without creating the file,
  // which is how a test gets a dictionary with no file.
  TDossierEssai FDossier;
  IPtr<TMessagesSimplesEssai> FMessages;
  std::unique_ptr<TInscriptionMessagesSimplesEssai> FInscription;
  IPtr<TCorrecteurEssai> FCorrecteur;
  // Nothing in Ouvrir empties these two, so a test that opens several forms clears them itself
  // before checking what was asked.
  std::vector<std::string> Reponses, Demandes;
};

// Windows numbers the function keys consecutively, so the code after F1 is F2.
constexpr WPARAM ToucheF2() { return VK_F1 + 1; }

// Ten distinct words, whose zero-based positions the deletion and click tests rely on: bravo is 1,
// echo is 4, juliett is 9.
const std::vector<std::string> DixMots = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india", "juliett"};
}  // namespace

TEST_F(EditionDictionnaires, SansCorrecteurNiDictionnaireLesBoutonsRestentInactifs)
{
  struct TCas
  {
    // SansListe matters only when Correcteur is true, as the checker is not registered otherwise.
    // A flagged checker and one that simply holds no dictionary must give the same warning.
    bool Correcteur, SansListe;
    const char* Avertissement;
  };
  for (const TCas C :
       {TCas{false, false, "Il n'y a pas de correcteur orthographique chargé"}, TCas{true, true, "Il n'y a pas de dictionnaires recensés"},
        TCas{true, false, "Il n'y a pas de dictionnaires recensés"}}) {
    SCOPED_TRACE(C.Avertissement);
    // The recorder serves all three cases; without this the comparison with a single message would
    // fail from the second one on.
    FMessages->Textes.clear();
    FCorrecteur->SansListe = C.SansListe;
    // Takes away the checker the previous case may have registered, so the cases do not depend on
    // their order.
    TSpellVarne::SetNil();
    if (C.Correcteur)
      Inscrire();
    auto f = Ouvrir();
    // Comparing the whole vector also proves that no second warning follows the first.
    EXPECT_EQ((std::vector<std::string>{std::to_string(gmAvertissement) + "|" + C.Avertissement}), FMessages->Textes);
    EXPECT_EQ(0u, f->CBDictNames()->GetItems().size());
    EXPECT_EQ(nullptr, f->CurrentDic());
    EXPECT_FALSE(f->BtnAdd()->GetEnabled());
    EXPECT_FALSE(f->BtnMod()->GetEnabled());
    EXPECT_FALSE(f->BtnDel()->GetEnabled());
    EXPECT_FALSE(f->LBWords()->GetEnabled());
    // Insert with no dictionary listed asks nothing.
    Touche(f.get(), VK_INSERT);
    EXPECT_TRUE(Demandes.empty());
  }
}

// The German dictionary is registered second but its file is never written, so it stays out of the
// list. List positions therefore differ from registration positions: item 1 is Dictionnaires[2].
TEST_F(EditionDictionnaires, LesDictionnairesAvecFichierSontListesEtLaLangueCouranteChoisie)
{
  FCorrecteur->Ajouter("en-US", "Anglais", FDossier.Ecrire("en.dic", {"colour"}));
  FCorrecteur->Ajouter("de-DE", "Allemand", FDossier.Chemin("absent.dic"));
  FCorrecteur->Ajouter("fr-FR", "Français", FDossier.Ecrire("fr.dic", {"#LID 1036", "brevane", "varneth"}), true);
  FCorrecteur->NomLangueCourante = "Français";
  Inscrire();
  auto f = Ouvrir();
  EXPECT_TRUE(FMessages->Textes.empty());
  // The word files were read again before listing.
  EXPECT_EQ((std::vector<uint8_t>{rkRescanAndReloadFiles}), FCorrecteur->Rechargements);
  EXPECT_EQ((std::vector<std::string>{"en-US", "fr-FR (par défaut)"}), f->CBDictNames()->GetItems());
  // The items show language codes while the current language is given by its display name:
  // "Français" has to lead to the item "fr-FR (par défaut)".
  EXPECT_EQ(1, f->CBDictNames()->GetItemIndex());
  EXPECT_EQ(FCorrecteur->Dictionnaires[2].get(), f->CurrentDic());
  // The header is no word.
  EXPECT_EQ((std::vector<std::string>{"brevane", "varneth"}), f->LBWords()->GetItems());
  EXPECT_EQ("Edition des dictionnaires personnalisés du système", f->GetCaption());
  EXPECT_EQ("Liste des dictionnaires installés", f->LblDictNames()->GetCaption());
  EXPECT_EQ("&Valider", f->BtnOK()->GetCaption());
  EXPECT_EQ("&Annuler", f->BtnCancel()->GetCaption());
  EXPECT_EQ(mrCancel, f->BtnCancel()->GetModalResult());
  EXPECT_EQ("Ajouter...", f->BtnAdd()->GetCaption());
  EXPECT_EQ("Modifier", f->BtnMod()->GetCaption());
  EXPECT_EQ("Supprimer", f->BtnDel()->GetCaption());
  EXPECT_TRUE(f->BtnAdd()->GetEnabled());
  EXPECT_FALSE(f->BtnMod()->GetEnabled());
  EXPECT_FALSE(f->BtnDel()->GetEnabled());

  // Another item shows its own words; a current language that is not listed leaves the first.
  f->CBDictNames()->SetItemIndex(0);
  // The handler is called by hand, standing for the user's choice in the combo box.
  f->CBDictNames()->OnChange(f->CBDictNames());
  EXPECT_EQ((std::vector<std::string>{"colour"}), f->LBWords()->GetItems());
  // "Allemand" is registered but not listed, so there is no item to match and the choice falls on
  // index 0.
  FCorrecteur->NomLangueCourante = "Allemand";
  auto g = Ouvrir();
  EXPECT_EQ(0, g->CBDictNames()->GetItemIndex());
}

// The answer is trimmed before it is compared, and the comparison ignores case: " Varneth "
// becomes "Varneth" and collides with "varneth", while "  console " is stored as "console". Blank
// answers change nothing, just like a cancelled box.
TEST_F(EditionDictionnaires, AjoutEtModificationRefusentLesDoublonsSansEgardALaCasse)
{
  FCorrecteur->Ajouter("fr-FR", "Français", FDossier.Ecrire("fr.dic", {"Brevane", "varneth"}));
  Inscrire();
  struct TCas
  {
    const char* Reponse;  // nullptr: cancelled
    std::vector<std::string> Mots;
  };
  const std::vector<std::string> Avant = {"Brevane", "varneth"};
  for (const TCas& C : {TCas{nullptr, Avant}, TCas{"", Avant}, TCas{"  \t", Avant}, TCas{"BREVANE", Avant}, TCas{" Varneth ", Avant},
                        TCas{"  console ", {"Brevane", "varneth", "console"}}}) {
    SCOPED_TRACE(C.Reponse ? C.Reponse : "(annulé)");
    auto f = Ouvrir();
    Demandes.clear();
    Reponses.clear();
    // A null answer leaves Reponses empty, so the box reports a cancellation; "" is queued and
    // comes back as an accepted but empty text. Both paths must leave the dictionary alone.
    if (C.Reponse)
      Reponses.push_back(C.Reponse);
    Touche(f.get(), VK_INSERT);
    EXPECT_EQ((std::vector<std::string>{"Ajouter un mot dans le dictionnaire personnalisé|Mot|"}), Demandes);
    EXPECT_EQ(C.Mots, f->LBWords()->GetItems());
    EXPECT_EQ(C.Mots, f->CurrentDic()->FileLines);
    // Only the "console" case changes the words, and only there may the dictionary be marked for
    // saving.
    EXPECT_EQ(C.Mots != Avant, f->CurrentDic()->Modified);
    if (C.Mots != Avant) {
      // The new last word is the selection.
      EXPECT_EQ((std::vector<int>{2}), Selection(f.get()));
      EXPECT_TRUE(f->BtnMod()->GetEnabled());
    }
    // The dictionary belongs to FCorrecteur and outlives the form, so the flag is lowered here
    // rather than counting on the next opening to do it.
    f->CurrentDic()->Modified = false;
  }

  // Change: the one selected word, F2 only while exactly one is selected.
  auto f = Ouvrir();
  // The form just opened read the file again: the unsaved "console" is gone and the list is back
  // to two words.
  Demandes.clear();
  Touche(f.get(), ToucheF2());
  EXPECT_TRUE(Demandes.empty());
  f->LBWords()->SetSelected(1, true);
  // Selecting from code is followed by the event that a user's click would raise, so that the form
  // takes the new selection into account.
  f->LBWords()->OnSelection(f->LBWords());
  Reponses = {"BREVANE"};
  Touche(f.get(), ToucheF2());
  EXPECT_EQ((std::vector<std::string>{"Modifier le mot du dictionnaire personnalisé|Mot|varneth"}), Demandes);
  EXPECT_EQ((std::vector<std::string>{"Brevane", "varneth"}), f->CurrentDic()->FileLines);
  EXPECT_FALSE(f->CurrentDic()->Modified);
  // The trimmed word takes the place of the old one at index 1, so the order is kept and the
  // selection stays on it.
  Reponses = {" Varnéthe "};
  Touche(f.get(), ToucheF2());
  EXPECT_EQ((std::vector<std::string>{"Brevane", "Varnéthe"}), f->CurrentDic()->FileLines);
  EXPECT_EQ(f->CurrentDic()->FileLines, f->LBWords()->GetItems());
  EXPECT_EQ((std::vector<int>{1}), Selection(f.get()));
  EXPECT_TRUE(f->CurrentDic()->Modified);
  // Ctrl+A: every word, which no single change takes.
  Touche(f.get(), 'a', TShiftState{ssCtrl});
  EXPECT_EQ((std::vector<int>{0, 1}), Selection(f.get()));
  EXPECT_FALSE(f->BtnMod()->GetEnabled());
  EXPECT_TRUE(f->BtnDel()->GetEnabled());
  // Emptied so that the next check speaks only of the F2 pressed while two words are selected.
  Demandes.clear();
  Touche(f.get(), ToucheF2());
  EXPECT_TRUE(Demandes.empty());
}

TEST_F(EditionDictionnaires, SupprimerLesMotsDeuxEtCinqChoisitLeNouveauDeuxieme)
{
  FCorrecteur->Ajouter("fr-FR", "Français", FDossier.Ecrire("fr.dic", DixMots));
  Inscrire();
  auto f = Ouvrir();
  // Indices count from zero: words two and five are 1 (bravo) and 4 (echo).
  f->LBWords()->SetSelected(1, true);
  f->LBWords()->SetSelected(4, true);
  f->LBWords()->OnSelection(f->LBWords());
  EXPECT_FALSE(f->BtnMod()->GetEnabled());
  ASSERT_TRUE(f->BtnDel()->GetEnabled());
  Touche(f.get(), VK_DELETE);
  const std::vector<std::string> Reste = {"alpha", "charlie", "delta", "foxtrot", "golf", "hotel", "india", "juliett"};
  EXPECT_EQ(Reste, f->LBWords()->GetItems());
  EXPECT_EQ(Reste, f->CurrentDic()->FileLines);
  // The selection goes to the position of the first deleted word. Position 1 now holds "charlie",
  // which was at 2 before bravo went.
  EXPECT_EQ((std::vector<int>{1}), Selection(f.get()));
  EXPECT_EQ("charlie", f->LBWords()->GetItems()[1]);
  EXPECT_TRUE(f->CurrentDic()->Modified);
  // Deleting the last word leaves nothing selected.
  f->LBWords()->ViderSelection();
  // Eight words remain, so 7 is the last, "juliett". Once it is deleted the list ends at 6 and
  // position 7 no longer exists, hence no selection and an inactive Supprimer.
  f->LBWords()->SetSelected(7, true);
  f->BtnDel()->Click();
  EXPECT_TRUE(Selection(f.get()).empty());
  EXPECT_FALSE(f->BtnDel()->GetEnabled());
}

// The header line is kept apart from the words: it is taken off on reading and put back only in
// the file on saving, so it must appear once on disk and never among the FileLines.
TEST_F(EditionDictionnaires, ValiderRemetLEnteteDansLeFichierSeulementEtAnnulerNEcritRien)
{
  const std::string LFr = FDossier.Ecrire("fr.dic", {"#LID 1036", "brevane"});
  const std::string LEn = FDossier.Ecrire("en.dic", {"colour"});
  FCorrecteur->Ajouter("fr-FR", "Français", LFr);
  FCorrecteur->Ajouter("en-US", "Anglais", LEn);
  Inscrire();
  {
    auto f = Ouvrir();
    Reponses = {"varneth"};
    f->BtnAdd()->Click();
    f->BtnCancel()->Click();
    EXPECT_EQ((std::vector<std::string>{"#LID 1036", "brevane"}), TDossierEssai::Lire(LFr));
  }
  // The edits left unsaved are gone at the next opening.
  auto f = Ouvrir();
  // The first form had added "varneth" to the dictionary in memory; opening again reads the file,
  // which Annuler left untouched.
  EXPECT_EQ((std::vector<std::string>{"brevane"}), f->LBWords()->GetItems());
  Reponses = {"varneth"};
  f->BtnAdd()->Click();
  f->BtnOK()->Click();
  EXPECT_EQ(mrOk, f->GetModalResult());
  EXPECT_EQ((std::vector<std::string>{"#LID 1036", "brevane", "varneth"}), TDossierEssai::Lire(LFr));
  EXPECT_EQ((std::vector<std::string>{"brevane", "varneth"}), FCorrecteur->Dictionnaires[0]->FileLines);
  EXPECT_FALSE(FCorrecteur->Dictionnaires[0]->Modified);
  // An unchanged dictionary is not written.
  EXPECT_EQ((std::vector<std::string>{"colour"}), TDossierEssai::Lire(LEn));
  // A second Valider does not write the header twice.
  f->LBWords()->ViderSelection();
  // The form was not shown modally, so it survives its first Valider and can save again. Had that
  // save left the header among the words, the file would now hold it twice.
  f->LBWords()->SetSelected(0, true);
  f->BtnDel()->Click();
  f->BtnOK()->Click();
  EXPECT_EQ((std::vector<std::string>{"#LID 1036", "varneth"}), TDossierEssai::Lire(LFr));
  auto g = Ouvrir();
  EXPECT_EQ((std::vector<std::string>{"varneth"}), g->LBWords()->GetItems());
}

TEST_F(EditionDictionnaires, LaListeSelectionneAuClic)
{
  FCorrecteur->Ajouter("fr-FR", "Français", FDossier.Ecrire("fr.dic", DixMots));
  Inscrire();
  auto f = Ouvrir();
  TListeMotsSelection* l = f->LBWords();
  // The list needs a size of its own, since the clicks are aimed at the rectangles of its rows.
  l->SetBounds(0, 0, 200, 200);
  const auto Clic = [&](int i, TShiftState AShift) {
    const TRect r = l->ItemRect(i);
    // Two pixels inside the row's corner, so that the point belongs to that row and not to its
    // neighbour. The press alone is enough to select.
    l->MouseDown(mbLeft, AShift, r.Left + 2, r.Top + 2);
  };
  Clic(1, {});
  EXPECT_EQ((std::vector<int>{1}), Selection(f.get()));
  EXPECT_TRUE(f->BtnMod()->GetEnabled());
  // Shift extends from the row of the last plain click: from 1 to 3 gives 1, 2, 3.
  Clic(3, TShiftState{ssShift});
  EXPECT_EQ((std::vector<int>{1, 2, 3}), Selection(f.get()));
  // Ctrl flips only the clicked row. Two rows are left, too many for Modifier.
  Clic(2, TShiftState{ssCtrl});
  EXPECT_EQ((std::vector<int>{1, 3}), Selection(f.get()));
  EXPECT_FALSE(f->BtnMod()->GetEnabled());
  Clic(5, {});
  EXPECT_EQ((std::vector<int>{5}), Selection(f.get()));
}

TEST_F(EditionDictionnaires, UnFichierQuiNePeutEtreEcritLeveEtGardeLesMots)
{
  std::filesystem::create_directories(FDossier.Chemin("fr-FR"));
  const std::string LFr = FDossier.Ecrire("fr-FR/default.dic", {"#LID 1036", "brevane"});
  FCorrecteur->Ajouter("fr-FR", "Français", LFr);
  Inscrire();
  auto f = Ouvrir();
  Reponses = {"varneth"};
  f->BtnAdd()->Click();
  // The folder becomes a file: the word file can no longer be written.
  std::filesystem::remove_all(FDossier.Chemin("fr-FR"));
  // A plain file now bears the folder's name, so "fr-FR/default.dic" can be neither opened nor
  // have its folder created again.
  FDossier.Ecrire("fr-FR", {"autre"});
  EXPECT_THROW(f->BtnOK()->Click(), Exception);
  EXPECT_NE(mrOk, f->GetModalResult());
  TFileDicObj* d = FCorrecteur->Dictionnaires[0].get();
  // The flag, the words and the header kept apart are all still there after the failure, so the
  // edit is not lost.
  EXPECT_TRUE(d->Modified);
  EXPECT_EQ((std::vector<std::string>{"brevane", "varneth"}), d->FileLines);
  EXPECT_EQ("#LID 1036", d->DicFileHeaderLangID);
}

TEST_F(EditionDictionnaires, LaBoiteDeSaisieRendLeTexteTapeOuRien)
{
  Application->SetMainForm(FFiche);
  FFiche->Show();
  struct TCas
  {
    bool Valider;
    bool Resultat;
    const char* Valeur;
  };
  for (const TCas C : {TCas{true, true, " lycée "}, TCas{false, false, "avant"}}) {
    SCOPED_TRACE(C.Valider);
    std::string LTitre, LInitial;
    // Queued before DemanderTexte because that call blocks; the lambda runs inside the box's modal
    // loop. It captures locals by reference, which holds since the call returns before they go out
    // of scope.
    Differer([&] {
      TCustomForm* b = Screen->GetActiveForm();
      ASSERT_NE(nullptr, b);
      LTitre = b->GetCaption();
      auto* e = dynamic_cast<TVnEdit*>(b->GetActiveControl());
      ASSERT_NE(nullptr, e);
      LInitial = e->GetText();
      e->SetText(" lycée ");
      if (C.Valider)
        dynamic_cast<TVnCustomBoiteDeDialogue*>(b)->Bouton(VnBOK)->Click();
      else {
        // KeyDown is given a variable because it takes the key by reference.
        WPARAM LTouche = VK_ESCAPE;
        b->KeyDown(LTouche, {});
      }
    });
    std::string LValeur = "avant";
    EXPECT_EQ(C.Resultat, DemanderTexte("Ajouter un mot", "Mot", LValeur));
    EXPECT_EQ("Ajouter un mot", LTitre);
    EXPECT_EQ("avant", LInitial);
    // The box gives the text back with its blanks, trimming being left to the editor; when
    // cancelled it leaves the caller's value as it was.
    EXPECT_EQ(C.Valeur, LValeur);
  }
  Application->SetMainForm(nullptr);
}

TEST_F(EditionDictionnaires, LOuvertureModaleDitSiValiderLaFermee)
{
  FCorrecteur->Ajouter("fr-FR", "Français", FDossier.Ecrire("fr.dic", {"brevane"}));
  Inscrire();
  Application->SetMainForm(FFiche);
  FFiche->Show();
  for (const bool LValider : {true, false}) {
    SCOPED_TRACE(LValider);
    bool LVue = false;
    Differer([&] {
      auto* f = dynamic_cast<TFormEditCustomDicts*>(Screen->GetActiveForm());
      ASSERT_NE(nullptr, f);
      // LVue stays false if the queued action never ran, so the check after the call proves both
      // that the dialog opened and that the main form owns it.
      LVue = f->GetOwner() == FFiche;
      (LValider ? f->BtnOK() : f->BtnCancel())->Click();
    });
    EXPECT_EQ(LValider, EditerDictionnairesPersonnalises());
    EXPECT_TRUE(LVue);
  }
  Application->SetMainForm(nullptr);
}
