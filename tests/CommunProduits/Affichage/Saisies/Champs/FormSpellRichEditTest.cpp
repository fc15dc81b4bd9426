/*
 * Runs the correction dialog in its real modal loop, with a test checker whose unknown words and
 * suggestions are set by each test. Ouvrir blocks until the dialog ends, so the user's actions are
 * queued beforehand in a TScenario, whose timer ticks inside that loop and runs each step once its
 * condition holds. The dialog answers through the fixture: the errors it shows are logged in
 * Affichees, its closing passes through Validation when that is set, and its questions reach
 * TQuestionsEssai. The checks after Ouvrir then read what these left behind, along with the
 * returned text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/FormSpellRichEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/InstanciateurRichEditDialog.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "Plateforme/Fenetres/Messages.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/FormSpellRichEditEssai.h"

using namespace correction_essai;

namespace
{
// Answers the questions in turn (Oui when none is left) and runs the test's look at the dialog
// while each question shows.
class TQuestionsEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TQuestionsEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  // The question is logged before the hook runs, and the hook runs before an answer is taken, so
  // PendantQuestion sees the dialog exactly as the user would while the question is up.
  int32_t Afficher(bool, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage, TypeBoutonsMessage, TControl*, bool, bool,
                   TypeEmpilement, TypeOptionsMessage) override
  {
    Questions.push_back(ATitre + "|" + ATexte);
    if (PendantQuestion)
      PendantQuestion();
    if (Reponses.empty())
      return mrYes;
    // Copied before pop_front, which destroys the element that front refers to.
    const int32_t r = Reponses.front();
    Reponses.pop_front();
    return r;
  }
  // A timed message gets a fixed answer and is not logged, so Questions holds only what went
  // through Afficher.
  int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                            TypeOptionsMessage) override
  {
    return 1;
  }
  bool EstInteractif() override { return true; }
  std::vector<std::string> Questions;
  std::deque<int32_t> Reponses;
  std::function<void()> PendantQuestion;
};

// Steps run inside the dialog's modal loop, each once its condition holds; a dialog still open
// after a few seconds is ended (mrAbort) and the test fails.
class TScenario
{
public:
  // Both functions run later, from the timer. What they capture by reference must live until
  // Ouvrir returns, which is so for locals declared before that call.
  struct TEtape
  {
    std::function<bool()> Condition;
    std::function<void()> Action;
  };
  // The timer has no owner, hence the Free in the destructor. The time limit runs from here and
  // covers the whole scenario, not each step, so a scenario is built just before its dialog is
  // opened.
  explicit TScenario(TInstanciateurRichEditDialog* AFabrique) : FFabrique(AFabrique), FTimer(Creer<TTimer>(nullptr))
  {
    FTimer->SetInterval(5);
    FTimer->SetOnTimer(TNotifyEvent(this, &TScenario::Tic));
    FDebut = std::chrono::steady_clock::now();
  }
  ~TScenario() { FTimer->Free(); }
  void Ajouter(std::function<bool()> ACondition, std::function<void()> AAction)
  {
    FEtapes.push_back({std::move(ACondition), std::move(AAction)});
  }
  // Null while no dialog is open. It is looked up afresh at each call, since the dialog exists
  // only while Ouvrir runs.
  TFormSpellRichEdit* Dialogue() const { return dynamic_cast<TFormSpellRichEdit*>(FFabrique->DialogueOuvert()); }
  bool Termine() const { return FEtapes.empty(); }

private:
  // Runs at most one step per tick and looks only at the first one left, so steps keep their
  // order. Returning after a step lets the modal loop handle its consequences before the next
  // condition is tested.
  void Tic(TObject*)
  {
    TFormSpellRichEdit* d = Dialogue();
    // Without a dialog no condition is evaluated, which is why conditions and actions may use
    // Dialogue() without testing it for null.
    if (!d)
      return;
    if (!FEtapes.empty() && FEtapes.front().Condition()) {
      // The step leaves the queue before it runs. If its action pumps messages, as a question or a
      // nested loop may, another tick must find the next step and not run this one again.
      TEtape e = std::move(FEtapes.front());
      FEtapes.pop_front();
      e.Action();
      return;
    }
    // Reached only when no step was ready on this tick. Ending the dialog lets Ouvrir return, so a
    // stuck test fails instead of hanging the run.
    if (std::chrono::steady_clock::now() - FDebut > std::chrono::seconds(5)) {
      ADD_FAILURE() << "the dialog did not end; steps left: " << FEtapes.size();
      d->SetModalResult(mrAbort);
    }
  }
  TInstanciateurRichEditDialog* FFabrique;
  TTimer* FTimer;
  std::deque<TEtape> FEtapes;
  std::chrono::steady_clock::time_point FDebut;
};

class FormSpellRichEdit : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    // The recorder is wrapped in a message stack that is registered as a global extension, which
    // is how questions asked by the dialog come to it. This has to be done before any dialog
    // opens.
    FQuestions = Creer<TQuestionsEssai>();
    FPile = Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(FQuestions.get()));
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(FPile.get())));
    FCorrecteur = Creer<TCorrecteurDialogueEssai>();
    TSpellVarne::Init(IPtr<IVarneSpellChecker>(FCorrecteur.get()));
    FFabrique = Creer<TInstanciateurRichEditDialog>();
    FEdit = Ajouter<TVnSpellRichEdit>(FFiche, {10, 300, 310, 380});
  }
  void TearDown() override
  {
    // The checker and the message stack are registered process-wide and would outlive the fixture;
    // both are withdrawn before the base takes the form down.
    TSpellVarne::SetNil();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    FichePrincipaleEssai::TearDown();
  }
  // Opens the dialog over the test's edit, anchored on it.
  bool Ouvrir(const std::string& ATexte, std::string& AResultat, bool AAfficherDirectement, int32_t ALimite = 0,
              const TOnCountCharProc& ACompteur = nullptr)
  {
    const TRect r = FEdit->BoundsRect();
    // The edit's rectangle is relative to its form, while the dialog is a window of its own: the
    // corner is converted to screen coordinates and the size kept.
    const TPoint p = FFiche->ClientToScreen(r.TopLeft());
    // With no Validation set the dialog gets a null handler, so such tests go through a closing
    // that nobody can refuse.
    const TValiderSpellRichEditDialog LValider = Validation ? TValiderSpellRichEditDialog(this, &FormSpellRichEdit::Valider) : nullptr;
    return FFabrique->OuvrirDialogue(FEdit, ALimite, Bounds(p.X, p.Y, r.Width(), r.Height()), 0, 2, ATexte, AResultat, ACompteur, LValider,
                                     TErreurAfficheeSpellRichEditDialog(this, &FormSpellRichEdit::ErreurAffichee), AAfficherDirectement);
  }
  // Bridges the method the dialog's event needs and the std::function in which a test can capture
  // its own locals.
  bool Valider(ISpellRichEditDialog* ADialogue) { return Validation(ADialogue); }

public:
  // The owner's counter: what is left of 100 characters.
  void Compter(TObject*, const std::string& ATexte, TCountCharInfo& AInfos)
  {
    TextesComptes.push_back(ATexte);
    AInfos.FCaption = "reste " + std::to_string(100 - AInfos.FTxtLength);
  }

protected:
  void ErreurAffichee(TObject* ASender)
  {
    // The error is already selected when the event comes, so the selected text is the error
    // itself, including the blank before a repeated word.
    auto* d = dynamic_cast<TFormSpellRichEdit*>(ASender);
    ASSERT_NE(d, nullptr);
    Affichees.push_back(d->RichEditCorrecteurSaisie()->GetSelText());
  }
  static std::vector<std::string> Suggestions(TFormSpellRichEdit* d) { return d->ListboxSuggestions()->GetItems(); }
  // The dialog showed its ANumero-th error (from 1).
  std::function<bool()> ErreurMontree(size_t ANumero)
  {
    // "At least" rather than "exactly", so the step is not missed if another error shows between
    // two ticks. ANumero is captured by value because the function outlives this call.
    return [this, ANumero] { return Affichees.size() >= ANumero; };
  }

  IPtr<TQuestionsEssai> FQuestions;
  IPtr<TPileGestionMessageSimple> FPile;
  IPtr<TCorrecteurDialogueEssai> FCorrecteur;
  IPtr<TInstanciateurRichEditDialog> FFabrique;
  TVnSpellRichEdit* FEdit = nullptr;
  // The validation handler; none when empty.
  std::function<bool(ISpellRichEditDialog*)> Validation;
  std::vector<std::string> Affichees;
  std::vector<std::string> TextesComptes;
};
}  // namespace

TEST_F(FormSpellRichEdit, UnTexteSansErreurSeFermeValideSansEtreVu)
{
  int LValidations = 0;
  // Starts at true, so that a false at the end proves the handler looked at a dialog that was
  // hidden.
  bool LVisible = true;
  Validation = [&](ISpellRichEditDialog* d) {
    ++LValidations;
    LVisible = dynamic_cast<TFormSpellRichEdit*>(d)->GetVisible();
    EXPECT_EQ(d->GetTexte(), "Le chat dort.");
    EXPECT_FALSE(d->EstModifie());
    return true;
  };
  // No step is queued: the scenario only serves as the time limit, should the dialog stay open.
  TScenario LScenario(FFabrique.get());
  std::string LResultat = "ancien";
  EXPECT_TRUE(Ouvrir("Le chat dort.", LResultat, false));
  EXPECT_EQ(LResultat, "Le chat dort.");
  EXPECT_EQ(LValidations, 1);
  EXPECT_FALSE(LVisible);
  EXPECT_TRUE(Affichees.empty());
  EXPECT_TRUE(FQuestions->Questions.empty());
  // The factory must forget the dialog once it is closed, as other code asks it which one is open.
  EXPECT_EQ(FFabrique->DialogueOuvert(), nullptr);
}

TEST_F(FormSpellRichEdit, LeMotEnDoubleProposeDAbordSaSuppression)
{
  // In "Voici le le chat." the first "le" ends at 8 and the second at 11, so the checker reports 3
  // characters from 8: " le". Deleting them leaves a single blank between the words.
  FCorrecteur->Suggestions["le"] = {"la", "les"};
  TScenario LScenario(FFabrique.get());
  std::vector<std::string> LListe;
  LScenario.Ajouter(ErreurMontree(1), [&] {
    TFormSpellRichEdit* d = LScenario.Dialogue();
    LListe = Suggestions(d);
    // The deletion is recognised by the object attached to its item, not by its wording; ordinary
    // suggestions carry 0.
    EXPECT_EQ(d->ObjetSuggestion(0), ObjetSupprimerDoublon);
    EXPECT_EQ(d->ObjetSuggestion(1), 0);
    EXPECT_EQ(d->ListboxSuggestions()->GetItemIndex(), 0);
    // Only Enter or a double click applies the deletion; the repeated word cannot be ignored.
    EXPECT_FALSE(d->BtnAppliquerCorrection()->GetEnabled());
    EXPECT_FALSE(d->BtnIgnoreAll()->GetEnabled());
    WPARAM LTouche = VK_RETURN;
    d->ListboxSuggestionsKeyDown(d->ListboxSuggestions(), LTouche, {});
  });
  std::string LResultat;
  EXPECT_TRUE(Ouvrir("Voici le le chat.", LResultat, true));
  EXPECT_TRUE(LScenario.Termine());
  EXPECT_EQ(Affichees, (std::vector<std::string>{" le"}));
  EXPECT_EQ(LListe, (std::vector<std::string>{"Supprimer le mot en doublon", "la", "les"}));
  EXPECT_EQ(LResultat, "Voici le chat.");
}

TEST_F(FormSpellRichEdit, ApresLaDerniereErreurLeDialogueSeFermeSeul)
{
  // Each action on the error shown, and what it leaves in the text and in the checker.
  struct TCas
  {
    const char* Nom;
    std::function<void(TFormSpellRichEdit*)> Action;
    const char* Resultat;
    std::vector<std::string> Ignores, Ajouts;
  };
  const std::vector<TCas> LCas = {
    {"appliquer", [](TFormSpellRichEdit* d) { d->BtnAppliquerCorrectionClick(d); }, "Un chat et un chien.", {}, {}},
    {"double clic sur la seconde",
     [](TFormSpellRichEdit* d) {
       // The first suggestion is selected by default and would give "chat"; moving to index 1
       // shows that the double click applies the selected one, "chas".
       d->ListboxSuggestions()->SetItemIndex(1);
       d->ListboxSuggestionsDblClick(d->ListboxSuggestions());
     },
     "Un chas et un chien.",
     {},
     {}},
    {"ignorer tout", [](TFormSpellRichEdit* d) { d->BtnIgnoreAllClick(d); }, "Un chatt et un chien.", {"chatt"}, {}},
    {"ajouter", [](TFormSpellRichEdit* d) { d->BtnAddClick(d); }, "Un chatt et un chien.", {}, {"chatt"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Affichees.clear();
    // The checker is shared by the cases. If "chatt" stayed ignored after "ignorer tout", the
    // "ajouter" case would find no error and its step would never run.
    FCorrecteur->Ignores.clear();
    FCorrecteur->Ajouts.clear();
    FCorrecteur->Inconnus = {"chatt"};
    FCorrecteur->Suggestions["chatt"] = {"chat", "chas"};
    TScenario LScenario(FFabrique.get());
    LScenario.Ajouter(ErreurMontree(1), [&] {
      TFormSpellRichEdit* d = LScenario.Dialogue();
      EXPECT_TRUE(d->GetVisible());
      EXPECT_EQ(Suggestions(d), (std::vector<std::string>{"chat", "chas"}));
      EXPECT_TRUE(d->BtnAppliquerCorrection()->GetEnabled());
      EXPECT_TRUE(d->BtnIgnoreAll()->GetEnabled());
      c.Action(d);
    });
    std::string LResultat;
    // Opened hidden: the dialog shows itself because there is an error, and closes by itself once
    // that error is dealt with, with no call to Fermer.
    EXPECT_TRUE(Ouvrir("Un chatt et un chien.", LResultat, false));
    EXPECT_TRUE(LScenario.Termine());
    EXPECT_EQ(Affichees, (std::vector<std::string>{"chatt"}));
    EXPECT_EQ(LResultat, c.Resultat);
    EXPECT_EQ(std::vector<std::string>(FCorrecteur->Ignores.begin(), FCorrecteur->Ignores.end()), c.Ignores);
    EXPECT_EQ(FCorrecteur->Ajouts, c.Ajouts);
    EXPECT_TRUE(FQuestions->Questions.empty());
  }
}

TEST_F(FormSpellRichEdit, UnTexteTropLongEstCoupeALaLimiteApresLaQuestion)
{
  // 120 characters, a line break counting one, and one misspelt word before the limit.
  const std::string LDebut = "Premiere ligne avec une fote.\n";
  // The first line takes 30 characters with its break, so 90 more make 120. The run of x counts as
  // one word, unknown to nobody as it is not in Inconnus.
  const std::string LTexte = LDebut + std::string(120 - LDebut.size(), 'x');
  ASSERT_EQ(LTexte.size(), 120u);
  FCorrecteur->Inconnus = {"fote"};
  FCorrecteur->Suggestions["fote"] = {"faute"};
  // Non keeps the dialog open with the focus in the edit; Oui at the second Fermer cuts.
  FQuestions->Reponses = {mrNo, mrYes};
  std::vector<std::pair<int, int>> LSelections;
  TScenario LScenario(FFabrique.get());
  // Called while each question is up, to note what the dialog has selected at that moment.
  FQuestions->PendantQuestion = [&] {
    TVnSpellRichEdit* e = LScenario.Dialogue()->RichEditCorrecteurSaisie();
    LSelections.emplace_back(e->GetSelStart(), e->GetSelLength());
  };
  // Correcting the only error ends the walk, so the dialog tries to close and asks its first
  // question without Fermer being clicked.
  LScenario.Ajouter(ErreurMontree(1), [&] { LScenario.Dialogue()->BtnAppliquerCorrectionClick(nullptr); });
  LScenario.Ajouter([&] { return FQuestions->Questions.size() == 1; },
                    [&] {
                      TFormSpellRichEdit* d = LScenario.Dialogue();
                      // Non has to call off the closing altogether; a result left set would end
                      // the modal loop.
                      EXPECT_EQ(d->GetModalResult(), mrNone);
                      EXPECT_TRUE(d->RichEditCorrecteurSaisie()->Focused());
                      d->BtnFermerClick(d->BtnFermer());
                    });
  std::string LResultat;
  EXPECT_TRUE(Ouvrir(LTexte, LResultat, true, 100));
  EXPECT_TRUE(LScenario.Termine());
  const std::string LCorrige = "Premiere ligne avec une faute.\n" + std::string(90, 'x');
  ASSERT_EQ(FQuestions->Questions.size(), 2u);
  EXPECT_EQ(FQuestions->Questions[0],
            "Correcteur orthographique|Le texte corrigé est plus long que le maximum autorisé, il va être tronqué");
  // The corrected text has 121 characters: the 21 beyond the limit are selected.
  EXPECT_EQ(LSelections, (std::vector<std::pair<int, int>>{{100, 21}, {100, 21}}));
  // The cut applies to the corrected text: "faute" added a character, so 31 characters of the
  // first line and 69 x remain.
  EXPECT_EQ(LResultat, LCorrige.substr(0, 100));
}

TEST_F(FormSpellRichEdit, UnDialogueCacheMontreLeTexteTropLongAvantDeLeCouper)
{
  // Cutting a clean text unseen would lose its end without the user knowing.
  bool LVisible = false;
  TScenario LScenario(FFabrique.get());
  // No step is queued, as the default Oui is enough to end the dialog; the visibility is read
  // while the question shows, the only moment that matters here.
  FQuestions->PendantQuestion = [&] { LVisible = LScenario.Dialogue()->GetVisible(); };
  std::string LResultat;
  // Twelve characters with no error against a limit of 10. Opened hidden, such a text would close
  // unseen if it were short enough.
  EXPECT_TRUE(Ouvrir(std::string(12, 'a'), LResultat, false, 10));
  ASSERT_EQ(FQuestions->Questions.size(), 1u);
  EXPECT_TRUE(LVisible);
  EXPECT_EQ(LResultat, std::string(10, 'a'));
}

TEST_F(FormSpellRichEdit, UnRefusDeValidationReprendLeParcoursDuDebut)
{
  FCorrecteur->Inconnus = {"chatt", "chienn"};
  int LValidations = 0;
  // Refuses the first closing and accepts the second.
  Validation = [&](ISpellRichEditDialog*) { return ++LValidations > 1; };
  TScenario LScenario(FFabrique.get());
  int LDebutSelection = -1;
  LScenario.Ajouter(ErreurMontree(1), [&] {
    TFormSpellRichEdit* d = LScenario.Dialogue();
    // The caret between the two errors: a walk from there would show the second.
    d->RichEditCorrecteurSaisie()->SetSelStart(10);
    d->RichEditCorrecteurSaisie()->SetSelLength(0);
    d->BtnFermerClick(d->BtnFermer());
  });
  LScenario.Ajouter(ErreurMontree(2), [&] {
    TFormSpellRichEdit* d = LScenario.Dialogue();
    // The refusal has cleared the modal result, and the walk has shown an error again instead of
    // leaving the dialog idle.
    EXPECT_EQ(d->GetModalResult(), mrNone);
    LDebutSelection = d->RichEditCorrecteurSaisie()->GetSelStart();
    d->BtnFermerClick(d->BtnFermer());
  });
  std::string LResultat;
  EXPECT_TRUE(Ouvrir("Un chatt et un chienn.", LResultat, true));
  EXPECT_TRUE(LScenario.Termine());
  EXPECT_EQ(LValidations, 2);
  EXPECT_EQ(Affichees, (std::vector<std::string>{"chatt", "chatt"}));
  // 3 is the start of "chatt": the walk began again from the top of the text, not from the caret
  // at 10.
  EXPECT_EQ(LDebutSelection, 3);
  EXPECT_EQ(LResultat, "Un chatt et un chienn.");
}

// With no error to stop on, a new walk would reach the end at once and ask for validation again,
// without end. The dialog shows itself instead and waits for the user's own Fermer.
TEST_F(FormSpellRichEdit, UnRefusSurUnTexteSansErreurMontreLeDialogueAuLieuDeBoucler)
{
  int LValidations = 0;
  Validation = [&](ISpellRichEditDialog*) { return ++LValidations > 1; };
  TScenario LScenario(FFabrique.get());
  // The count is tested first: the dialog has to become visible after exactly one refusal, not
  // after a series of them.
  LScenario.Ajouter([&] { return LValidations == 1 && LScenario.Dialogue()->GetVisible(); },
                    [&] { LScenario.Dialogue()->BtnFermerClick(nullptr); });
  std::string LResultat;
  EXPECT_TRUE(Ouvrir("Le chat dort.", LResultat, false));
  EXPECT_TRUE(LScenario.Termine());
  EXPECT_EQ(LValidations, 2);
}

TEST_F(FormSpellRichEdit, EchangerTexteSeulementPendantLAffichage)
{
  // A value other than empty, so that the next check proves a failed exchange clears it.
  std::string LAncien = "x";
  EXPECT_FALSE(FFabrique->EchangerTexte("nouveau", LAncien));
  EXPECT_EQ(LAncien, "");
  // Shown at once, a clean text leaves the dialog open for the user.
  TScenario LScenario(FFabrique.get());
  LScenario.Ajouter([&] { return LScenario.Dialogue()->GetVisible(); },
                    [&] {
                      // LAncien receives the text being replaced, and the new one is what Fermer
                      // then gives back to the caller.
                      EXPECT_TRUE(FFabrique->EchangerTexte("Un chien.", LAncien));
                      LScenario.Dialogue()->BtnFermerClick(nullptr);
                    });
  std::string LResultat;
  EXPECT_TRUE(Ouvrir("Un chat.", LResultat, true));
  EXPECT_TRUE(LScenario.Termine());
  EXPECT_EQ(LAncien, "Un chat.");
  EXPECT_EQ(LResultat, "Un chien.");
  EXPECT_FALSE(FFabrique->EchangerTexte("autre", LAncien));
  EXPECT_EQ(LAncien, "");
}

TEST_F(FormSpellRichEdit, FermerParLaCroixRendFauxEtUnResultatVide)
{
  TScenario LScenario(FFabrique.get());
  // The cancel result stands for the window's close box.
  LScenario.Ajouter([&] { return LScenario.Dialogue()->GetVisible(); }, [&] { LScenario.Dialogue()->SetModalResult(mrCancel); });
  std::string LResultat = "ancien";
  EXPECT_FALSE(Ouvrir("Un chat.", LResultat, true));
  EXPECT_TRUE(LScenario.Termine());
  // The caller's "ancien" is wiped too, so after a false the result must not be taken for the
  // former text.
  EXPECT_EQ(LResultat, "");
  EXPECT_EQ(FFabrique->DialogueOuvert(), nullptr);
}

TEST_F(FormSpellRichEdit, LaSelectionDeLUtilisateurDonneSesSuggestions)
{
  FCorrecteur->Inconnus = {"chatt"};
  FCorrecteur->Suggestions["chatt"] = {"chat"};
  TScenario LScenario(FFabrique.get());
  LScenario.Ajouter(ErreurMontree(1), [&] {
    TFormSpellRichEdit* d = LScenario.Dialogue();
    TVnSpellRichEdit* e = d->RichEditCorrecteurSaisie();
    // A plain click empties the list; the release of an arrow key fills it for the selection.
    d->RichEditCorrecteurSaisieMouseDown(e, mbLeft, {}, 1, 1);
    d->RichEditCorrecteurSaisieMouseUp(e, mbLeft, {}, 1, 1);
    EXPECT_TRUE(Suggestions(d).empty());
    EXPECT_FALSE(d->BtnAppliquerCorrection()->GetEnabled());
    // "chatt" covers 3 to 7 in "Un chatt.", so the selection is exactly the misspelt word.
    e->SetSelStart(3);
    e->SetSelLength(5);
    WPARAM LTouche = VK_RIGHT;
    // The handlers are called directly; the suggestions come from the selection in place at that
    // moment, not from the key.
    d->RichEditCorrecteurSaisieKeyUp(e, LTouche, {});
    EXPECT_EQ(Suggestions(d), (std::vector<std::string>{"chat"}));
    EXPECT_TRUE(d->BtnAppliquerCorrection()->GetEnabled());
    // A correct word selected offers nothing.
    e->SetSelStart(0);
    e->SetSelLength(2);
    d->RichEditCorrecteurSaisieKeyUp(e, LTouche, {});
    EXPECT_TRUE(Suggestions(d).empty());
    d->SetModalResult(mrCancel);
  });
  std::string LResultat;
  EXPECT_FALSE(Ouvrir("Un chatt.", LResultat, true));
  EXPECT_TRUE(LScenario.Termine());
}

TEST_F(FormSpellRichEdit, LeDialogueSePlaceDansLeRectangleDAncrage)
{
  TScenario LScenario(FFabrique.get());
  TRect LBords{};
  LScenario.Ajouter([&] { return LScenario.Dialogue()->GetVisible(); },
                    [&] {
                      // Read inside the loop, because the dialog is gone once Ouvrir returns.
                      LBords = LScenario.Dialogue()->BoundsRect();
                      LScenario.Dialogue()->SetModalResult(mrCancel);
                    });
  std::string LResultat;
  (void)Ouvrir("Un chat.", LResultat, true);
  EXPECT_TRUE(LScenario.Termine());
  // Left-aligned on the edit, centred on it vertically (the dialog is taller than the edit).
  const TPoint p = FFiche->ClientToScreen(FEdit->BoundsRect().TopLeft());
  EXPECT_EQ(LBords.Left, p.X);
  // The difference is negative for a dialog taller than the edit, which puts its top above the
  // edit's: with heights of 80 and 300 the offset would be -110.
  EXPECT_EQ(LBords.Top, p.Y + (FEdit->GetHeight() - LBords.Height()) / 2);
}

TEST_F(FormSpellRichEdit, LaFabriqueEstInscriteAuDemarrage)
{
  // This factory is the one registered by the program itself, not the FFabrique of the fixture;
  // nothing in the test creates it.
  IPtr<IInstanciateurSpellRichEditDialog> LInscrite = InstanciateurSpellRichEditDialog();
  ASSERT_NE(LInscrite, nullptr);
  EXPECT_NE(dynamic_cast<TInstanciateurRichEditDialog*>(LInscrite.get()), nullptr);
  // The component-service set answers the same factory.
  IPtr<TInstanciateursServicesComposants> LComposants = Creer<TInstanciateursServicesComposants>();
  EXPECT_EQ(LComposants->InstanciateurRichEditDialog().get(), LInscrite.get());
}

TEST_F(FormSpellRichEdit, SansCorrecteurDuSystemeLaColonneDesSuggestionsEtLesDictionnairesSontCaches)
{
  // The restriction is global, so its value is noted here and put back at the end for the tests
  // that follow.
  const bool LAvant = RestrictionsApiWindows().SpellCheckerFactoryNonRecense;
  for (const bool LNonRecense : {false, true}) {
    SCOPED_TRACE(LNonRecense);
    RestrictionsApiWindows().SpellCheckerFactoryNonRecense = LNonRecense;
    // Built without being opened, and only after the restriction is set, since the checks read the
    // state the dialog has right after its creation.
    TObjetPossede<TFormSpellRichEdit> d = CreerPossede<TFormSpellRichEdit>(FFiche);
    EXPECT_EQ(d->PanelAlRight()->GetVisible(), !LNonRecense);
    EXPECT_EQ(d->PanelBoutonAlClient()->GetVisible(), !LNonRecense);
    // The panel on the right stays in both cases, so the dialog keeps its other buttons when the
    // dictionary ones disappear.
    EXPECT_TRUE(d->PanelBoutonAlRight()->GetVisible());
    EXPECT_EQ(d->GetCaption(), "Correcteur orthographique");
    EXPECT_FALSE(d->RichEditCorrecteurSaisie()->GetAllowAdvancedCorrection());
    EXPECT_EQ(d->BtnAdd()->GetHint(), "Ajouter au dictionnaire");
    EXPECT_FALSE(d->BtnAppliquerCorrection()->GetEnabled());
    EXPECT_FALSE(d->BtnIgnoreAll()->GetEnabled());
  }
  RestrictionsApiWindows().SpellCheckerFactoryNonRecense = LAvant;
}

TEST_F(FormSpellRichEdit, UneErreurSansActionMontreLeDialogueCache)
{
  // Nothing would step past such an error: a hidden dialog would stay open unseen.
  FCorrecteur->Inconnus = {"chatt"};
  // The checker still reports "chatt", but with no corrective action attached to it.
  FCorrecteur->ActionInconnus = CORRECTIVE_ACTION_NONE;
  TScenario LScenario(FFabrique.get());
  // Waits for the dialog to be visible and not for ErreurMontree: the event that fills Affichees
  // is not raised for such an error, as the last check confirms.
  LScenario.Ajouter([&] { return LScenario.Dialogue()->GetVisible(); },
                    [&] {
                      TFormSpellRichEdit* d = LScenario.Dialogue();
                      EXPECT_EQ(d->RichEditCorrecteurSaisie()->GetSelText(), "chatt");
                      EXPECT_FALSE(d->BtnAppliquerCorrection()->GetEnabled());
                      d->SetModalResult(mrCancel);
                    });
  std::string LResultat;
  EXPECT_FALSE(Ouvrir("Un chatt.", LResultat, false));
  EXPECT_TRUE(LScenario.Termine());
  EXPECT_TRUE(Affichees.empty());
}

TEST_F(FormSpellRichEdit, LeCompteurDuProprietaireRedigeCeluiDuDialogue)
{
  TScenario LScenario(FFabrique.get());
  std::string LLegende;
  int LLimite = 0;
  LScenario.Ajouter([&] { return LScenario.Dialogue()->GetVisible(); },
                    [&] {
                      TVnSpellRichEdit* e = LScenario.Dialogue()->RichEditCorrecteurSaisie();
                      // Asks for the count at once, so the caption can be read without waiting for
                      // the edit to refresh it.
                      e->MettreAJourCompteur();
                      LLegende = e->CountInfos().FCaption;
                      LLimite = e->GetSoftMaxLength();
                      LScenario.Dialogue()->SetModalResult(mrCancel);
                    });
  std::string LResultat;
  (void)Ouvrir("Un chat.", LResultat, true, 100, TOnCountCharProc(static_cast<FormSpellRichEdit*>(this), &FormSpellRichEdit::Compter));
  EXPECT_TRUE(LScenario.Termine());
  // Must hold before back() is called, which is undefined on an empty vector.
  ASSERT_FALSE(TextesComptes.empty());
  EXPECT_EQ(TextesComptes.back(), "Un chat.");
  // "Un chat." has 8 characters, and Compter words what is left of 100.
  EXPECT_EQ(LLegende, "reste 92");
  EXPECT_EQ(LLimite, 100);
}
