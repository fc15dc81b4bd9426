// Forms and controls in the headless window back end: layout, focus, typing, modal loops,
// actions at idle, the list view (items, selection, scrolling, owner drawing, header clicks, the
// latter also from the SDL back end's own events).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/ListView.h"
#include "Plateforme/Vcl/Menus.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// One log for several controls, so that the order of events between them can be compared. The
// senders are cast to TComponent without a check: attach these handlers to components only.
struct TJournal
{
  std::vector<std::string> Entrees;
  void Entree(TObject* AQui) { Entrees.push_back("enter:" + static_cast<TComponent*>(AQui)->GetName()); }
  void Sortie(TObject* AQui) { Entrees.push_back("exit:" + static_cast<TComponent*>(AQui)->GetName()); }
  void Clic(TObject* AQui) { Entrees.push_back("click:" + static_cast<TComponent*>(AQui)->GetName()); }
  int Changements = 0;
  void Changement(TObject*) { ++Changements; }
};

class Fiches : public ::testing::Test
{
protected:
  // The window back end comes first, since the application and the form are built on it. The form
  // has a fixed place and size, 400 by 300, on which the expected rectangles of the tests rest.
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    FFiche = Creer<TForm>(Application);
    FFiche->SetBounds(100, 100, 400, 300);
  }
  void TearDown() override
  {
    // A test whose form was already released sets FFiche to null, which keeps it from being freed
    // twice here.
    if (FFiche)
      FFiche->Free();
    // The key states outlive the form. A test that stops early on a failed ASSERT could leave
    // Shift or Ctrl down for the next one, so both are released here.
    NoterEtatTouche(VK_SHIFT, false);
    NoterEtatTouche(VK_CONTROL, false);
    // The messages still queued are handled while the back end exists, before it is shut down.
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  // The form owns the control whatever its parent is, so a test need not free it. Without a
  // rectangle the control keeps its default bounds, which suits the aligned ones. The bounds are
  // set before the parent, so the control enters its parent at its final place.
  template <class C>
  C* Ajouter(TWinControl* AParent, const char* ANom, TRect ALimites = {})
  {
    C* c = Creer<C>(FFiche);
    c->SetName(ANom);
    if (!ALimites.IsEmpty())
      c->SetBoundsRect(ALimites);
    c->SetParent(AParent);
    return c;
  }
  // This sends the key down and up but no WM_CHAR. A test that needs the character of Return or
  // Backspace injects it itself.
  void Touche(WPARAM ATouche)
  {
    InjecterTouche(WM_KEYDOWN, ATouche);
    InjecterTouche(WM_KEYUP, ATouche);
    Application->ProcessMessages();
  }
  void Taper(const std::string& ATexte)
  {
    InjecterTexte(ATexte);
    Application->ProcessMessages();
  }
  // The point is in the control's client coordinates and is turned into screen ones for the
  // injection. ATouches carries modifier flags such as MK_SHIFT; the left button flag is added for
  // the press and left out for the release.
  void Cliquer(TControl* AControl, TPoint APoint = {3, 3}, WPARAM ATouches = 0)
  {
    TPoint e = AControl->ClientToScreen(APoint);
    InjecterSouris(WM_LBUTTONDOWN, e, ATouches | MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, e, ATouches);
    Application->ProcessMessages();
  }
  TForm* FFiche = nullptr;
  TJournal FJournal;
};
}  // namespace

TEST_F(Fiches, AlignementEtReAlignementAuRedimensionnement)
{
  auto* LHaut = Ajouter<TPanel>(FFiche, "Haut");
  LHaut->SetHeight(40);
  LHaut->SetAlign(alTop);
  auto* LBas = Ajouter<TPanel>(FFiche, "Bas");
  LBas->SetHeight(30);
  LBas->SetAlign(alBottom);
  auto* LGauche = Ajouter<TPanel>(FFiche, "Gauche");
  LGauche->SetWidth(100);
  LGauche->SetAlign(alLeft);
  LGauche->SetAlignWithMargins(true);
  // The margins lie outside the control: between Haut and Bas (40 to 270) it runs from 44 to 266,
  // and the client panel starts at 108, which is 104 plus the right margin.
  LGauche->Margins().Definir(4, 4, 4, 4);
  auto* LCentre = Ajouter<TPanel>(FFiche, "Centre");
  LCentre->SetAlign(alClient);
  LCentre->SetBevelOuter(bvNone);
  // The padding is inside the panel and holds for its aligned children: the panel is 292 by 230,
  // so the memo gets 10 to 282 and 10 to 220. The anchored controls keep the places they were
  // given.
  LCentre->Padding().Definir(10, 10, 10, 10);
  auto* LNom = Ajouter<TEdit>(LCentre, "Nom", Bounds(10, 10, 100, 21));
  LNom->SetAnchors({akLeft, akTop, akRight});
  auto* LOk = Ajouter<TButton>(LCentre, "Ok", Bounds(100, 180, 75, 25));
  LOk->SetAnchors({akRight, akBottom});
  auto* LMemo = Ajouter<TMemo>(LCentre, "Memo");
  LMemo->SetAlign(alClient);

  EXPECT_EQ(LHaut->BoundsRect(), Rect(0, 0, 400, 40));
  EXPECT_EQ(LBas->BoundsRect(), Rect(0, 270, 400, 300));
  EXPECT_EQ(LGauche->BoundsRect(), Rect(4, 44, 104, 266));
  EXPECT_EQ(LCentre->BoundsRect(), Rect(108, 40, 400, 270));
  EXPECT_EQ(LMemo->BoundsRect(), Rect(10, 10, 282, 220)) << "inside the padding";

  FFiche->Show();
  // The window grows by 100 each way, and so does the centre panel. The edit anchored left and
  // right widens from 100 to 200, while the button keeps its size and moves by 100 both ways.
  MoveWindow(FFiche->Handle(), 100, 100, 500, 400);  // the user resizes the window
  Application->ProcessMessages();
  EXPECT_EQ(FFiche->GetWidth(), 500);
  EXPECT_EQ(LBas->BoundsRect(), Rect(0, 370, 500, 400));
  EXPECT_EQ(LGauche->BoundsRect(), Rect(4, 44, 104, 366));
  EXPECT_EQ(LCentre->BoundsRect(), Rect(108, 40, 500, 370));
  EXPECT_EQ(LNom->BoundsRect(), Rect(10, 10, 210, 31)) << "anchored left and right: wider";
  EXPECT_EQ(LOk->BoundsRect(), Rect(200, 280, 275, 305)) << "anchored right and bottom: moved";

  // A hidden aligned control gives its room back.
  LHaut->SetVisible(false);
  // The top goes from 44 to 4, the margin alone, and the bottom doesn't move.
  EXPECT_EQ(LGauche->BoundsRect(), Rect(4, 4, 104, 366));
}

TEST_F(Fiches, OrdreDeTabulationEtFocus)
{
  auto* a = Ajouter<TEdit>(FFiche, "A", Bounds(0, 0, 80, 21));
  auto* b = Ajouter<TEdit>(FFiche, "B", Bounds(0, 30, 80, 21));
  auto* LPanneau = Ajouter<TPanel>(FFiche, "Panneau", Bounds(0, 60, 200, 60));
  auto* c = Ajouter<TEdit>(LPanneau, "C", Bounds(5, 5, 80, 21));
  auto* d = Ajouter<TButton>(FFiche, "D", Bounds(0, 130, 75, 25));
  for (TWinControl* w : std::initializer_list<TWinControl*>{a, b, c, d}) {
    w->OnEnter = TNotifyEvent(&FJournal, &TJournal::Entree);
    w->OnExit = TNotifyEvent(&FJournal, &TJournal::Sortie);
  }
  // Giving B the order 0 pushes A back to 1. The panel keeps its own place in the order, and C is
  // reached through it.
  b->SetTabOrder(0);  // B, A, Panneau (C), D
  FFiche->Show();
  Application->ProcessMessages();
  EXPECT_EQ(FFiche->GetActiveControl(), b) << "the first control in tab order takes the focus";
  Touche(VK_TAB);
  EXPECT_TRUE(a->Focused());
  Touche(VK_TAB);
  EXPECT_TRUE(c->Focused()) << "into the panel, which takes no focus itself";
  // With D disabled, C is the last control that can take the focus, so Tab goes back to B. For the
  // same reason Shift+Tab from B then leads to C.
  d->SetEnabled(false);
  Touche(VK_TAB);
  EXPECT_TRUE(b->Focused()) << "a disabled control is skipped, and the order wraps";
  NoterEtatTouche(VK_SHIFT, true);
  InjecterTouche(WM_KEYDOWN, VK_TAB);
  Application->ProcessMessages();
  NoterEtatTouche(VK_SHIFT, false);
  EXPECT_TRUE(c->Focused()) << "Shift+Tab goes backwards";
  LPanneau->SetEnabled(false);
  EXPECT_EQ(FFiche->GetActiveControl(), nullptr) << "disabling a container takes the focus from its children";
  EXPECT_FALSE(c->CanFocus());
  // A control leaves before the next one enters. The last entry, "exit:C", comes from disabling
  // the panel and has no "enter" after it, since nothing took the focus.
  EXPECT_EQ(
    FJournal.Entrees,
    (std::vector<std::string>{"enter:B", "exit:B", "enter:A", "exit:A", "enter:C", "exit:C", "enter:B", "exit:B", "enter:C", "exit:C"}));
  // A click gives the focus to an edit.
  Cliquer(a);
  EXPECT_TRUE(a->Focused());
}

TEST_F(Fiches, SaisieSelectionAnnulationEtPressePapiers)
{
  auto* e = Ajouter<TEdit>(FFiche, "Saisie", Bounds(10, 10, 200, 21));
  e->OnChange = TNotifyEvent(&FJournal, &TJournal::Changement);
  FFiche->Show();
  Application->ProcessMessages();
  ASSERT_TRUE(e->Focused());
  Taper("Été 😀 ok");
  EXPECT_EQ(e->GetText(), "Été 😀 ok");
  // The text has 8 code points, with the emoji counting as one. Counting bytes or UTF-16 units
  // would give more.
  EXPECT_EQ(e->GetSelStart(), 8) << "positions count code points";

  // Shift+Left twice selects "ok"; typing replaces it.
  NoterEtatTouche(VK_SHIFT, true);
  Touche(VK_LEFT);
  Touche(VK_LEFT);
  NoterEtatTouche(VK_SHIFT, false);
  EXPECT_EQ(e->GetSelText(), "ok");
  Taper("fin");
  EXPECT_EQ(e->GetText(), "Été 😀 fin");

  // Typing in a row is one undo step; the replacement before it is another.
  e->Undo();
  EXPECT_EQ(e->GetText(), "Été 😀 ok");
  EXPECT_EQ(e->GetSelText(), "ok");
  // Undo selected "ok" again, so Backspace deletes the selection and not one character. It is sent
  // as WM_CHAR, which Touche doesn't do.
  InjecterTouche(WM_CHAR, VK_BACK);
  Application->ProcessMessages();
  EXPECT_EQ(e->GetText(), "Été 😀 ");

  // Clipboard: Ctrl+A, Ctrl+C, End, Ctrl+V.
  NoterEtatTouche(VK_CONTROL, true);
  Touche('A');
  Touche('C');
  NoterEtatTouche(VK_CONTROL, false);
  EXPECT_EQ(LireTextePressePapiers(), "Été 😀 ");
  // End drops the selection left by Ctrl+A; otherwise the paste would replace the text and not add
  // to it. Ctrl+Z then takes the paste back, hence the unchanged text.
  Touche(VK_END);
  NoterEtatTouche(VK_CONTROL, true);
  Touche('V');
  Touche('Z');
  NoterEtatTouche(VK_CONTROL, false);
  EXPECT_EQ(e->GetText(), "Été 😀 ");
  e->PasteFromClipboard();
  EXPECT_EQ(e->GetText(), "Été 😀 Été 😀 ");

  // A single line takes the first line of a pasted text.
  (void)EcrireTextePressePapiers("un\r\ndeux");
  e->SelectAll();
  e->PasteFromClipboard();
  EXPECT_EQ(e->GetText(), "un");
  EXPECT_GT(FJournal.Changements, 0);
}

TEST_F(Fiches, LimitesDeLaSaisie)
{
  // A Max of 0 sets no limit: the password case keeps its six letters. In "éàüö" each letter takes
  // two bytes in UTF-8, and a Max of 3 still lets three letters in.
  struct TCas
  {
    const char* Nom;
    int Max;
    char16_t MotDePasse;
    bool LectureSeule;
    const char* Tape;
    const char* Attendu;
    const char* PressePapiers;  // after Ctrl+A, Ctrl+C
  };
  const TCas LCas[] = {
    {"longueur", 4, 0, false, "abcdef", "abcd", "abcd"},
    {"longueur en caractères", 3, 0, false, "éàüö", "éàü", "éàü"},
    {"mot de passe", 0, u'*', false, "secret", "secret", "avant"},
    {"lecture seule", 0, 0, true, "xyz", "", "avant"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto* e = Ajouter<TEdit>(FFiche, "", Bounds(10, 10, 200, 21));
    e->SetMaxLength(c.Max);
    e->SetPasswordChar(c.MotDePasse);
    e->SetReadOnly(c.LectureSeule);
    FFiche->Show();
    e->SetFocus();
    Taper(c.Tape);
    EXPECT_EQ(e->GetText(), c.Attendu);
    (void)EcrireTextePressePapiers("avant");
    NoterEtatTouche(VK_CONTROL, true);
    Touche('A');
    Touche('C');
    Touche('X');
    NoterEtatTouche(VK_CONTROL, false);
    EXPECT_EQ(LireTextePressePapiers(), c.PressePapiers);
    if (c.MotDePasse || c.LectureSeule) {
      EXPECT_EQ(e->GetText(), c.Attendu) << "nothing cut";
    }
    // The edit is freed at each turn, so the next case starts with a new one at the same place.
    e->Free();
  }
}

TEST_F(Fiches, MemoLignesEtAttributs)
{
  auto* m = Ajouter<TRichEdit>(FFiche, "Memo", Bounds(10, 10, 300, 150));
  FFiche->Show();
  m->SetFocus();
  Taper("un mot faux");
  // Return is injected as a key and then as a character, as a keyboard gives both. Together they
  // must make a single line end: two lines, with no empty one between them.
  Touche(VK_RETURN);
  InjecterTouche(WM_CHAR, VK_RETURN);
  Application->ProcessMessages();
  Taper("deux");
  EXPECT_EQ(m->GetLines(), (std::vector<std::string>{"un mot faux", "deux"}));
  // The caret position is a column and a line, both counted from 0: after "deux" on the second
  // line it is 4, 1.
  EXPECT_EQ(m->GetCaretPos(), (TPoint{4, 1}));
  Touche(VK_UP);
  EXPECT_EQ(m->GetCaretPos().Y, 0);

  m->MarquerOrthographe(7, 4, true);  // "faux"
  // One character put at the start shifts "faux" from 7 to 8. Character 7 is now the blank before
  // it and must have no mark.
  m->SetSelStart(0);
  Taper(">");
  EXPECT_TRUE(m->Attributs(8).MarqueOrthographe) << "the mark moves with its word";
  EXPECT_FALSE(m->Attributs(7).MarqueOrthographe);
  // Position 9 is between "f" (8) and "a". The "x" becomes character 9, and "a", now at 10, keeps
  // its mark.
  m->SetSelStart(9);
  Taper("x");  // inside the marked word: the new letter is not marked
  EXPECT_FALSE(m->Attributs(9).MarqueOrthographe);
  EXPECT_TRUE(m->Attributs(10).MarqueOrthographe);
  m->SetText("a\r\nb\rc");
  EXPECT_EQ(m->GetLines(), (std::vector<std::string>{"a", "b", "c"})) << "line ends become one line feed";
  EXPECT_FALSE(m->Attributs(0).MarqueOrthographe);
}

namespace
{
// A dialog that can refuse its first closings. Both buttons belong to the form and end the modal
// loop through their modal results; Default ties Return to the first and Cancel ties Escape to the
// second.
class TDialogue : public TForm
{
  VN_CLASSE(TDialogue, TForm)
public:
  explicit TDialogue(TComponent* AOwner) : TForm(AOwner)
  {
    SetBounds(0, 0, 200, 100);
    SetPosition(poMainFormCenter);
    Ok = Creer<TButton>(this);
    Ok->SetParent(this);
    Ok->SetBounds(10, 60, 75, 25);
    Ok->SetModalResult(mrOk);
    Ok->SetDefault(true);
    Annuler = Creer<TButton>(this);
    Annuler->SetParent(this);
    Annuler->SetBounds(100, 60, 75, 25);
    Annuler->SetModalResult(mrCancel);
    Annuler->SetCancel(true);
    OnCloseQuery = TCloseQueryEvent(this, &TDialogue::PeutFermer);
  }
  // The question is counted before it is answered. With Refus = 1 the first gives 1 > 1, a
  // refusal, and the second 2 > 1, an agreement. The count is never reset, so a later ShowModal of
  // the same dialog is accepted at once.
  void PeutFermer(TObject*, bool& A)
  {
    ++Questions;
    A = Questions > Refus;
  }
  TButton* Ok;
  TButton* Annuler;
  int Questions = 0, Refus = 0;
};
}  // namespace

TEST_F(Fiches, DialogueModalRendSonResultat)
{
  Application->SetMainForm(FFiche);
  FFiche->Show();
  auto* d = Creer<TDialogue>(FFiche);
  d->Refus = 1;  // the first close is refused: the loop goes on
  // Static locals can be used in a lambda without being captured, also in the one nested inside
  // the other.
  static TDialogue* GDialogue;
  static TForm* GFiche;
  GDialogue = d;
  GFiche = FFiche;
  // ShowModal returns only once the dialog is closed, so what happens to it must be queued
  // beforehand and run in its own loop. The click on Ok asks the first question and is refused;
  // Return, deferred from within, then presses the default button and is accepted.
  Differer([] {
    EXPECT_TRUE(GDialogue->EstModale());
    EXPECT_FALSE(IsWindowEnabled(GFiche->Handle())) << "the other windows are disabled";
    TPoint e = GDialogue->Ok->ClientToScreen({5, 5});
    InjecterSouris(WM_LBUTTONDOWN, e, MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, e, 0);
    Differer([] { InjecterTouche(WM_KEYDOWN, VK_RETURN); });
  });
  EXPECT_EQ(d->ShowModal(), mrOk);
  EXPECT_EQ(d->Questions, 2);
  EXPECT_FALSE(d->GetVisible());
  EXPECT_TRUE(IsWindowEnabled(FFiche->Handle()));
  // The main form is 400 wide and the dialog 200, which leaves (400 - 200) / 2 = 100 on the left.
  EXPECT_EQ(d->GetLeft(), FFiche->GetLeft() + 100) << "centred on the main form";

  // Escape clicks the cancel button.
  Differer([] { InjecterTouche(WM_KEYDOWN, VK_ESCAPE); });
  EXPECT_EQ(d->ShowModal(), mrCancel);
  // A form already shown can't be shown modally. Show has made it visible before the exception,
  // hence the Hide that follows.
  EXPECT_THROW(
    {
      d->Show();
      d->ShowModal();
    },
    EInvalidOperation);
  d->Hide();
  // The fixture frees this form, so the application must stop naming it as its main form first.
  Application->SetMainForm(nullptr);
}

TEST_F(Fiches, FermetureEtDemandeDeFermeture)
{
  struct TFermeture
  {
    TCloseAction Action = caHide;
    bool Permis = true;
    void Fermer(TObject*, TCloseAction& A) { A = Action; }
    void Demander(TObject*, bool& A) { A = Permis; }
  } LFermeture;
  FFiche->OnClose = TCloseEvent(&LFermeture, &TFermeture::Fermer);
  FFiche->OnCloseQuery = TCloseQueryEvent(&LFermeture, &TFermeture::Demander);
  FFiche->Show();
  // Two separate answers decide a closing. OnCloseQuery may refuse it outright; once it agrees,
  // OnClose chooses what becomes of the form, and caNone still leaves it visible.
  LFermeture.Permis = false;
  InjecterFermeture(FFiche->Handle());
  Application->ProcessMessages();
  EXPECT_TRUE(FFiche->GetVisible());
  LFermeture.Permis = true;
  LFermeture.Action = caNone;
  FFiche->Close();
  EXPECT_TRUE(FFiche->GetVisible());
  LFermeture.Action = caHide;
  FFiche->Close();
  EXPECT_FALSE(FFiche->GetVisible());
  FFiche->Show();
  LFermeture.Action = caFree;
  FFiche->Close();
  // caFree doesn't free the form inside Close: a message does it later, and it must be handled
  // before the application's components are counted.
  Application->ProcessMessages();
  EXPECT_EQ(Application->FindComponent(""), nullptr);
  FFiche = nullptr;  // released by its message
  EXPECT_EQ(Application->ComponentCount(), 0);
}

namespace
{
struct TEtatProgramme
{
  bool Modifie = false;
  int MisesAJour = 0, Executions = 0;
  // The action is the sender here, and it copies the program's state each time it is updated. The
  // counter shows how many updates a turn of Idle makes.
  void MettreAJour(TObject* A)
  {
    ++MisesAJour;
    static_cast<TAction*>(A)->SetEnabled(Modifie);
  }
  void Executer(TObject*) { ++Executions; }
};
}  // namespace

TEST_F(Fiches, ActionMiseAJourAuRepos)
{
  TEtatProgramme LEtat;
  auto* LListe = Creer<TActionList>(FFiche);
  auto* LEnregistrer = Creer<TAction>(LListe);
  LEnregistrer->SetCaption("Enregistrer");
  LEnregistrer->OnUpdate = TNotifyEvent(&LEtat, &TEtatProgramme::MettreAJour);
  LEnregistrer->OnExecute = TNotifyEvent(&LEtat, &TEtatProgramme::Executer);
  // The second Boolean stands for Ctrl: the test runs the action with Ctrl+S.
  LEnregistrer->SetShortCut(ShortCut('S', false, true, false));
  auto* b = Ajouter<TButton>(FFiche, "Bouton", Bounds(10, 10, 90, 25));
  b->SetAction(LEnregistrer);
  auto* LMenu = Creer<TMainMenu>(FFiche);
  auto* LElement = Creer<TMenuItem>(FFiche);
  LElement->SetAction(LEnregistrer);
  LMenu->Items()->Add(LElement);
  EXPECT_EQ(b->GetCaption(), "Enregistrer");
  FFiche->Show();
  Application->ProcessMessages();

  // Idle takes an interface, implemented here by an object on the stack. Its reference counting
  // therefore does nothing, since the object must not be deleted by a release.
  struct TCondition : IConditionBouclePrincipale
  {
    bool FinAttenteAtteinte(bool, bool) override { return true; }  // keeps the loop polling
    HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }
  } LCondition;
  // The update happens at idle and not when Modifie changes. Each change of the program's state is
  // thus followed by a call to Idle before the button is looked at.
  Application->Idle(&LCondition);
  EXPECT_EQ(LEtat.MisesAJour, 1);
  EXPECT_FALSE(b->GetEnabled()) << "the action's state reaches its clients";
  EXPECT_FALSE(LElement->GetEnabled());
  Cliquer(b);
  EXPECT_EQ(LEtat.Executions, 0);

  LEtat.Modifie = true;
  Application->Idle(&LCondition);
  EXPECT_TRUE(b->GetEnabled());
  Cliquer(b);
  EXPECT_EQ(LEtat.Executions, 1);
  // The button, the menu item and the shortcut all end in the same OnExecute, and each adds one to
  // the count.
  LElement->Click();
  EXPECT_EQ(LEtat.Executions, 2);
  NoterEtatTouche(VK_CONTROL, true);
  Touche('S');
  NoterEtatTouche(VK_CONTROL, false);
  EXPECT_EQ(LEtat.Executions, 3) << "the shortcut runs the action";

  // Freeing the action must clear the references its clients hold, or the button and the menu item
  // would keep a pointer to a deleted object.
  LEnregistrer->Free();
  EXPECT_EQ(b->GetAction(), nullptr);
  EXPECT_EQ(LElement->GetAction(), nullptr);
}

TEST_F(Fiches, ComposantsPossedesNommesEtNotifies)
{
  auto* p = Creer<TPanel>(FFiche);
  p->SetName("Panneau");
  // The label refers to the edit, but the panel owns it. Freeing the panel frees the edit with it,
  // and the label must learn of that although it was not the one freed.
  auto* e = Creer<TEdit>(p);  // owned by the panel
  e->SetParent(p);
  auto* LLibelle = Creer<TLabel>(FFiche);
  LLibelle->SetFocusControl(e);
  EXPECT_EQ(FFiche->FindComponent("PANNEAU"), p) << "names compare without case";
  auto* LAutre = Creer<TPanel>(FFiche);
  // Names must be unique within their owner, whatever their case, and must be identifiers: "1nom"
  // starts with a digit.
  EXPECT_THROW(LAutre->SetName("panneau"), EComponentError);
  EXPECT_THROW(LAutre->SetName("1nom"), EComponentError);
  p->Free();
  EXPECT_EQ(LLibelle->GetFocusControl(), nullptr) << "the free notification cleared the reference";
  EXPECT_EQ(FFiche->FindComponent("Panneau"), nullptr);
}

TEST_F(Fiches, ChangementDEchelle)
{
  auto* p = Ajouter<TPanel>(FFiche, "P", Bounds(10, 20, 100, 50));
  p->Padding().Definir(4, 4, 4, 4);
  auto* e = Ajouter<TEdit>(p, "E", Bounds(4, 4, 60, 21));
  TFont f;
  f.SetName("Arial");
  f.SetHeight(-11);
  p->SetFont(f);
  // The factor is 144 / 96 = 1.5. The edit's bottom edge, 25, becomes 37.5 and is rounded to 38,
  // which makes it 32 high. The font height goes from -11 to -16.5, rounded to -17.
  FFiche->ScaleBy(144, 96);
  EXPECT_EQ(p->BoundsRect(), Rect(15, 30, 165, 105));
  EXPECT_EQ(e->BoundsRect(), Rect(6, 6, 96, 38)) << "edges scaled, not sizes";
  EXPECT_EQ(p->Padding().GetLeft(), 6);
  EXPECT_EQ(p->GetFont().GetHeight(), -17);
  EXPECT_EQ(e->GetFont().GetHeight(), -17) << "the child follows its parent's font";
  EXPECT_EQ(e->GetCurrentPPI(), 144);
  EXPECT_EQ(e->AdapterAuDPI(10), 15);
}

TEST_F(Fiches, PanneauxEnFluxEtEnGrille)
{
  auto* LFlux = Ajouter<TFlowPanel>(FFiche, "Flux", Bounds(0, 0, 100, 100));
  LFlux->SetBevelOuter(bvNone);
  TButton* b[3];
  for (int i = 0; i < 3; ++i)
    b[i] = Ajouter<TButton>(LFlux, "", Bounds(0, 0, 40, 20));
  // Two buttons take 80 of the 100 pixels. A third would reach 120, so it starts a second row
  // under the first.
  EXPECT_EQ(b[1]->BoundsRect(), Rect(40, 0, 80, 20));
  EXPECT_EQ(b[2]->BoundsRect(), Rect(0, 20, 40, 40)) << "wraps to the next line";

  auto* LGrille = Ajouter<TGridPanel>(FFiche, "Grille", Bounds(0, 100, 301, 100));
  LGrille->SetBevelOuter(bvNone);
  // The fixed column takes 100 of the 301 pixels, and the two others share 201. The first gets 100
  // and the last 101, so the right edge falls exactly on 301. The panels take the cells in the
  // order they were added.
  LGrille->SetColonnes({{ssAbsolute, 100}, {ssPercent, 50}, {ssPercent, 50}});
  LGrille->SetLignes({{ssPercent, 100}});
  auto* c = Ajouter<TPanel>(LGrille, "", Bounds(0, 0, 10, 10));
  c->SetAlign(alClient);
  auto* d = Ajouter<TPanel>(LGrille, "", Bounds(0, 0, 10, 10));
  d->SetAlign(alClient);
  auto* g = Ajouter<TPanel>(LGrille, "", Bounds(0, 0, 10, 10));
  g->SetAlign(alClient);
  EXPECT_EQ(c->BoundsRect(), Rect(0, 0, 100, 100));
  EXPECT_EQ(d->BoundsRect(), Rect(100, 0, 200, 100));
  EXPECT_EQ(g->BoundsRect(), Rect(200, 0, 301, 100)) << "the odd pixel is not lost";
}

TEST_F(Fiches, PagesBarreDOutilsEtMenus)
{
  auto* LPages = Ajouter<TPageControl>(FFiche, "Pages", Bounds(0, 0, 300, 200));
  auto* p1 = Creer<TTabSheet>(FFiche);
  p1->SetCaption("Un");
  p1->SetPageControl(LPages);
  auto* p2 = Creer<TTabSheet>(FFiche);
  p2->SetCaption("Deux");
  p2->SetPageControl(LPages);
  EXPECT_EQ(LPages->GetActivePage(), p1);
  // The event is attached once the pages are in place, so the count covers the change of page
  // alone and not their insertion.
  LPages->OnChange = TNotifyEvent(&FJournal, &TJournal::Changement);
  LPages->SelectNextPage(true);
  EXPECT_EQ(LPages->GetActivePage(), p2);
  EXPECT_TRUE(p2->GetVisible());
  EXPECT_FALSE(p1->GetVisible());
  EXPECT_EQ(FJournal.Changements, 1);
  // Freeing the active page must not leave the control pointing to it: the page that remains
  // becomes the active one.
  p2->Free();
  EXPECT_EQ(LPages->GetActivePage(), p1);

  auto* LMenu = Creer<TMainMenu>(FFiche);
  // Each item goes in by its group number and not at the end. Within a group the order of
  // insertion holds: "Fichier" and "Édition" are both in group 10 and stay in that order.
  auto LElement = [&](const char* ACaption, uint8_t AGroupe) {
    auto* i = Creer<TMenuItem>(FFiche);
    i->SetCaption(ACaption);
    i->SetGroupIndex(AGroupe);
    LMenu->Items()->InsererSelonGroupe(i);
    return i;
  };
  LElement("Aide", 90);
  LElement("Fichier", 10);
  LElement("Serveur", 50);
  LElement("Édition", 10);
  std::vector<std::string> LOrdre;
  for (int i = 0; i < LMenu->Items()->Count(); ++i)
    LOrdre.push_back(LMenu->Items()->Items(i)->GetCaption());
  EXPECT_EQ(LOrdre, (std::vector<std::string>{"Fichier", "Édition", "Serveur", "Aide"}));

  auto* LBarre = Ajouter<TToolBar>(FFiche, "Barre");
  // The bar makes a button for each top item of the menu, in the menu's order.
  LBarre->SetMenu(LMenu);
  EXPECT_EQ(LBarre->ButtonCount(), 4);
  EXPECT_EQ(LBarre->Buttons(2)->GetCaption(), "Serveur");
  EXPECT_LT(LBarre->Buttons(0)->GetLeft(), LBarre->Buttons(1)->GetLeft());
}

TEST_F(Fiches, PeintureSurLeTamponDeLaFenetre)
{
  FFiche->SetColor(clWhite);
  auto* p = Ajouter<TPanel>(FFiche, "P", Bounds(10, 10, 50, 50));
  p->SetColor(clRed);
  p->SetBevelOuter(bvNone);
  auto* q = Ajouter<TPanel>(p, "Q", Bounds(10, 10, 20, 20));
  q->SetColor(clBlue);
  q->SetBevelOuter(bvNone);
  q->SetDoubleBuffered(true);
  FFiche->Show();
  Application->ProcessMessages();
  cairo_surface_t* s = TamponFenetre(FFiche->Handle());
  ASSERT_NE(s, nullptr);
  // Cairo requires a flush before the pixels are read directly, so that pending drawing is in
  // memory.
  cairo_surface_flush(s);
  auto LPixel = [&](int x, int y) {
    // The stride is in bytes and can exceed the width of a row, so the offset is added to the byte
    // pointer before the cast to 32-bit pixels. The mask drops the top byte, which holds no
    // colour.
    const uint32_t* l = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
    return l[x] & 0xFFFFFF;
  };
  // In the form's coordinates the red panel goes from 10 to 60 and the blue one from 20 to 40. The
  // three points are thus on the form, on the first panel alone, and on its child.
  EXPECT_EQ(LPixel(5, 5), 0xFFFFFFu);
  EXPECT_EQ(LPixel(12, 12), 0xFF0000u) << "cairo's pixels are RGB: red";
  EXPECT_EQ(LPixel(25, 25), 0x0000FFu) << "the double-buffered child, blue";
}

namespace
{
// A form that takes its window's messages, as the skinned forms do for their timers.
class TFicheMinuterie : public TForm
{
  VN_CLASSE(TFicheMinuterie, TForm)
public:
  explicit TFicheMinuterie(TComponent* AOwner) : TForm(AOwner) {}
  int Tops = 0, Tailles = 0;
  void WndProc(TMessage& AMessage) override
  {
    // The timer is stopped at its first tick and the message goes no further, so Tops stays at 1.
    // WM_SIZE is counted but still goes to the base class, which needs it to follow the window.
    if (AMessage.Msg == WM_TIMER && AMessage.WParam == 1) {
      ++Tops;
      KillTimer(Handle(), 1);
      return;
    }
    if (AMessage.Msg == WM_SIZE)
      ++Tailles;
    TForm::WndProc(AMessage);
  }
};
}  // namespace

TEST_F(Fiches, MessagesDeLaFenetreEtContraintes)
{
  auto* f = Creer<TFicheMinuterie>(FFiche);
  // The four numbers are the minimum width and height, then the maximum ones, where 0 means no
  // limit. The requested width of 50 becomes 100.
  f->SetConstraints({100, 100, 0, 0});
  f->SetBounds(0, 0, 50, 300);
  EXPECT_EQ(f->GetWidth(), 100) << "the minimum width holds";
  f->Show();
  SetTimer(f->Handle(), 1, 1);
  // The tick is a message of the window, so messages have to be handled until it arrives.
  while (f->Tops == 0)
    Application->HandleMessage(nullptr);
  EXPECT_EQ(f->Tops, 1);
  MoveWindow(f->Handle(), 0, 0, 200, 200);
  Application->ProcessMessages();
  EXPECT_GE(f->Tailles, 1);
  EXPECT_EQ(f->GetWidth(), 200);
  auto* p = Ajouter<TPanel>(f, "P");
  p->SetBorderWidth(5);
  p->SetBevelOuter(bvNone);
  p->SetBounds(0, 0, 100, 100);
  auto* e = Ajouter<TPanel>(p, "E");
  e->SetAlign(alClient);
  // The border width is taken from each side of the area given to aligned children: 5 to 95 out of
  // 100.
  EXPECT_EQ(e->BoundsRect(), Rect(5, 5, 95, 95));
}

TEST_F(Fiches, ListesBarresEtCurseursAuClavier)
{
  auto* l = Ajouter<TListBox>(FFiche, "Liste", Bounds(0, 0, 100, 48));  // three rows of 16
  l->SetItems({"a", "b", "c", "d", "e"});
  auto* cb = Ajouter<TComboBox>(FFiche, "Combo", Bounds(0, 60, 100, 23));
  cb->SetItems({"un", "deux", "trois"});
  cb->OnChange = TNotifyEvent(&FJournal, &TJournal::Changement);
  auto* tb = Ajouter<TTrackBar>(FFiche, "Curseur", Bounds(0, 90, 120, 40));
  auto* sb = Ajouter<TScrollBar>(FFiche, "Barre", Bounds(0, 140, 120, 17));
  sb->SetPageSize(10);
  FFiche->Show();

  // The keys go to the controls in turn, and each case starts from what the previous ones left.
  // Lire is a function, so that the value is read after the key and not when the table is built.
  struct TCas
  {
    TWinControl* Cible;
    WPARAM Touche;
    std::function<int()> Lire;
    int Attendu;
  };
  // With three visible rows and five items, End selects item 4 and makes item 2 the top row. The
  // combo box starts with no choice, so the first Down gives 0. Page Up takes the track bar from
  // 10 to 8.
  const TCas LCas[] = {
    {l, VK_DOWN, [&] { return l->GetItemIndex(); }, 0},   {l, VK_END, [&] { return l->GetItemIndex(); }, 4},
    {l, VK_END, [&] { return l->GetTopIndex(); }, 2},     {l, VK_HOME, [&] { return l->GetItemIndex(); }, 0},
    {cb, VK_DOWN, [&] { return cb->GetItemIndex(); }, 0}, {cb, VK_DOWN, [&] { return cb->GetItemIndex(); }, 1},
    {tb, VK_END, [&] { return tb->GetPosition(); }, 10},  {tb, VK_PRIOR, [&] { return tb->GetPosition(); }, 8},
  };
  for (const TCas& c : LCas) {
    c.Cible->SetFocus();
    Touche(c.Touche);
    EXPECT_EQ(c.Lire(), c.Attendu) << c.Cible->GetName() << " " << c.Touche;
  }
  EXPECT_EQ(cb->GetText(), "deux");
  EXPECT_EQ(FJournal.Changements, 2);
  cb->SetItemIndex(2);
  EXPECT_EQ(FJournal.Changements, 2) << "the program's choice fires no change";

  sb->SetPosition(1000);
  // The position is that of the page's first unit. With a page of 10 the last one that fits starts
  // at 91 and covers 91 to 100. A page up then gives 81, and a click on the arrow 80.
  EXPECT_EQ(sb->GetPosition(), 91) << "the last page ends at Max";
  sb->Scroll(scPageUp);
  EXPECT_EQ(sb->GetPosition(), 81);
  Cliquer(sb, {2, 2});
  EXPECT_EQ(sb->GetPosition(), 80) << "the arrow scrolls one line";
}

namespace
{
// The hint display is a plain function and can't carry an object, so the texts are kept in a
// global, cleared at the start of the test. A null pointer asks for the hint to be hidden and is
// noted as "-".
std::vector<std::string> GBulles;
void AfficherBulle(const THintInfo* AInfo) { GBulles.push_back(AInfo ? AInfo->HintStr : "-"); }
}  // namespace

TEST_F(Fiches, BullesEtMinuteries)
{
  GBulles.clear();
  TApplication::DefinirAfficheurBulle(&AfficherBulle);
  Application->SetHintPause(1);
  auto* b = Ajouter<TButton>(FFiche, "B", Bounds(10, 10, 75, 25));
  // The text before the bar is for the hint window and the text after it for the status line.
  b->SetHint("Enregistrer|Enregistre la fiche");
  b->SetShowHint(true);
  FFiche->Show();
  Application->ProcessMessages();
  InjecterSouris(WM_MOUSEMOVE, b->ClientToScreen({5, 5}));
  Application->ProcessMessages();
  EXPECT_EQ(Application->GetHint(), "Enregistre la fiche") << "the long part goes to the status line";
  // The wait is bounded: a hint that never comes makes the comparison below fail and doesn't hang
  // the test.
  for (int i = 0; i < 50 && GBulles.empty(); ++i) {
    (void)AttendreMessage(10);
    Application->ProcessMessages();
  }
  EXPECT_EQ(GBulles, (std::vector<std::string>{"Enregistrer"}));
  InjecterSouris(WM_LBUTTONDOWN, b->ClientToScreen({5, 5}), MK_LBUTTON);
  Application->ProcessMessages();
  EXPECT_EQ(GBulles.back(), "-") << "a click hides the hint";
  // The display function is set on the class and not on the form, so it would remain for the tests
  // that follow.
  TApplication::DefinirAfficheurBulle(nullptr);

  auto* t = Creer<TTimer>(FFiche);
  t->SetInterval(1);
  t->SetOnTimer(TNotifyEvent(&FJournal, &TJournal::Changement));
  for (int i = 0; i < 100 && FJournal.Changements < 2; ++i) {
    (void)AttendreMessage(10);
    Application->ProcessMessages();
  }
  EXPECT_GE(FJournal.Changements, 2);
  // The count is read after the timer is stopped, then time is left for a tick that should no
  // longer come.
  t->SetEnabled(false);
  int LAvant = FJournal.Changements;
  (void)AttendreMessage(20);
  Application->ProcessMessages();
  EXPECT_EQ(FJournal.Changements, LAvant) << "a disabled timer is silent";
}

TEST_F(Fiches, BoiteDeDefilementEtPlacement)
{
  auto* LBoite = Ajouter<TScrollBox>(FFiche, "Boite", Bounds(0, 0, 100, 100));
  auto* LBas = Ajouter<TEdit>(LBoite, "Bas", Bounds(10, 250, 80, 21));
  auto* LHaut = Ajouter<TEdit>(LBoite, "Haut", Bounds(10, 10, 80, 21));
  // The extent is how far the box can scroll and not the size of its content: the lowest edge, 250
  // + 21 = 271, less the 100 pixels of the box, gives 171.
  EXPECT_EQ(LBoite->Etendue().cy, 171);
  FFiche->Show();
  LBas->SetFocus();
  EXPECT_EQ(LBoite->GetVertPosition(), 171) << "the focused control is scrolled into view";
  // GetTop follows the scrolling: 250 - 171 = 79, which puts the bottom edge at 100, exactly that
  // of the box.
  EXPECT_EQ(LBas->GetTop(), 79);
  LHaut->SetFocus();
  EXPECT_EQ(LBoite->GetVertPosition(), 10) << "scrolled back just enough";
  EXPECT_EQ(LHaut->GetTop(), 0);

  auto* f = Creer<TForm>(FFiche);
  f->SetBounds(0, 0, 200, 100);
  f->SetPosition(poScreenCenter);
  f->Show();
  // The centre is that of the monitor's work area, whose left and top may not be 0, hence their
  // addition.
  TRect z = MoniteurDeRect(f->BoundsRect()).ZoneTravail;
  EXPECT_EQ(f->GetLeft(), z.Left + (z.Width() - 200) / 2);
  EXPECT_EQ(f->GetTop(), z.Top + (z.Height() - 100) / 2);
}

TEST_F(Fiches, AlignementDuTexteDUneSaisie)
{
  struct TCas
  {
    TAlignment Alignement;
    int X;
    int Caret;
  };
  // The edit is 200 wide and the text is short. A click at 150 is past the end of a left-aligned
  // text (caret at 3) but before the start of a right-aligned one (caret at 0).
  const TCas LCas[] = {{taLeftJustify, 150, 3}, {taRightJustify, 150, 0}, {taRightJustify, 196, 3}, {taCenter, 20, 0}};
  for (const TCas& c : LCas) {
    auto* e = Ajouter<TEdit>(FFiche, "", Bounds(0, 0, 200, 22));
    e->SetAlignment(c.Alignement);
    e->SetText("abc");
    FFiche->Show();
    Cliquer(e, {c.X, 10});
    EXPECT_EQ(e->GetSelStart(), c.Caret) << c.Alignement << " at " << c.X;
    EXPECT_EQ(e->GetSelLength(), 0);
    e->Free();
  }
}

namespace
{
struct TClavier
{
  std::vector<std::string> Vu;
  bool Manger = false;
  // The key comes by reference. Setting it to 0 takes it from the control, and it is noted first,
  // so the log shows the real key even when it is taken.
  void Fiche(TObject*, WPARAM& AKey, TShiftState)
  {
    Vu.push_back("fiche:" + std::to_string(AKey));
    if (Manger)
      AKey = 0;
  }
  void Controle(TObject*, WPARAM& AKey, TShiftState) { Vu.push_back("controle:" + std::to_string(AKey)); }
  TComponent* Surgi = nullptr;
  // The menu's component is read while the event runs, which tells which control the menu was
  // opened for.
  void Surgir(TObject* AMenu) { Surgi = static_cast<TPopupMenu*>(AMenu)->GetPopupComponent(); }
  std::vector<std::pair<TObject*, TPoint>> Contextes;
  // The last parameter is left alone, so the request isn't marked as handled and goes on to the
  // parent.
  void Contexte(TObject* AControle, TPoint APoint, bool&) { Contextes.emplace_back(AControle, APoint); }
};
}  // namespace

TEST_F(Fiches, ApercuDuClavierMenuSurgissantEtEcran)
{
  TClavier LClavier;
  auto* e = Ajouter<TEdit>(FFiche, "E", Bounds(10, 10, 100, 22));
  FFiche->OnKeyDown = TKeyEvent(&LClavier, &TClavier::Fiche);
  e->OnKeyDown = TKeyEvent(&LClavier, &TClavier::Controle);
  FFiche->Show();
  Application->ProcessMessages();
  Touche(VK_F1);
  FFiche->SetKeyPreview(true);
  Touche(VK_F1);
  LClavier.Manger = true;
  Touche(VK_F1);
  // 112 is VK_F1. The first press reaches the control alone, the second the form and then the
  // control, and the third stops at the form.
  EXPECT_EQ(LClavier.Vu, (std::vector<std::string>{"controle:112", "fiche:112", "controle:112", "fiche:112"}))
    << "with KeyPreview the form sees the key first and may take it";

  EXPECT_EQ(Screen->GetActiveForm(), FFiche);
  EXPECT_EQ(Screen->GetActiveControl(), e);
  bool LTrouvee = false;
  for (int i = 0; i < Screen->FormCount(); ++i)
    LTrouvee = LTrouvee || Screen->Forms(i) == FFiche;
  EXPECT_TRUE(LTrouvee);
  EXPECT_GE(Screen->MonitorCount(), 1);
  EXPECT_FALSE(Screen->WorkAreaRect().IsEmpty());

  auto* LMenu = Creer<TPopupMenu>(FFiche);
  LMenu->OnPopup = TNotifyEvent(&LClavier, &TClavier::Surgir);
  FFiche->SetPopupMenu(LMenu);
  e->OnContextPopup = TContextPopupEvent(&LClavier, &TClavier::Contexte);
  FFiche->OnContextPopup = TContextPopupEvent(&LClavier, &TClavier::Contexte);
  // The edit is at 10, 10, so its point 5, 5 is 15, 15 for the form. The edit has no menu of its
  // own, so the search goes up to the form.
  TPoint p = e->ClientToScreen({5, 5});
  InjecterSouris(WM_RBUTTONDOWN, p, MK_RBUTTON);
  InjecterSouris(WM_RBUTTONUP, p, 0);
  Application->ProcessMessages();
  EXPECT_EQ(LClavier.Surgi, FFiche) << "the nearest control with a menu, the form here";
  EXPECT_EQ(LClavier.Contextes, (std::vector<std::pair<TObject*, TPoint>>{{e, {5, 5}}, {FFiche, {15, 15}}}))
    << "each control on the way hears the point in its own client coordinates";
  EXPECT_EQ(LMenu->GetPopupPoint(), p);
  LMenu->Free();
  // The form must not keep a pointer to the freed menu.
  EXPECT_EQ(FFiche->GetPopupMenu(), nullptr);
}

TEST_F(Fiches, FicheIncorporeeDansUnPanneau)
{
  auto* a = Ajouter<TEdit>(FFiche, "A", Bounds(0, 0, 80, 21));
  auto* LZone = Ajouter<TPanel>(FFiche, "Zone", Bounds(0, 40, 300, 200));
  LZone->SetBevelOuter(bvNone);
  FFiche->Show();
  auto* LPage = Creer<TForm>(FFiche);
  LPage->SetName("Page");
  // The border style is set on purpose before the form gets a parent: once inside the panel it
  // must report no border.
  LPage->SetBorderStyle(bsSizeable);
  auto* b = Creer<TEdit>(LPage);
  b->SetName("B");
  b->SetParent(LPage);
  b->SetBounds(5, 5, 80, 21);
  LPage->SetParent(LZone);
  LPage->SetAlign(alClient);
  LPage->Show();
  EXPECT_EQ(LPage->GetBorderStyle(), bsNone);
  EXPECT_EQ(LPage->BoundsRect(), Rect(0, 0, 300, 200));
  // The inner form draws in the outer form's window, so both give the same handle. ParentForm also
  // goes past the inner form to the outermost one, which is what puts B in its tab order.
  EXPECT_EQ(LPage->Handle(), FFiche->Handle()) << "no window of its own";
  EXPECT_EQ(b->ParentForm(), FFiche);
  a->SetFocus();
  Touche(VK_TAB);
  EXPECT_TRUE(b->Focused()) << "its controls are in the outer form's tab order";
  Cliquer(a);
  Cliquer(b);
  EXPECT_TRUE(b->Focused());
  // The panel is at 0, 40 and the edit at 5, 5 within the page, hence 5, 45 in the outer form.
  EXPECT_EQ(b->ClientToScreen({0, 0}), FFiche->ClientToScreen({5, 45}));
}

TEST_F(Fiches, MemoQuiRenvoieLesLignesLongues)
{
  auto* m = Ajouter<TMemo>(FFiche, "Memo", Bounds(10, 10, 90, 150));
  FFiche->Show();
  m->SetText("un deux trois quatre cinq six sept");
  m->SetFocus();
  // The text is cut into several visual lines, but LineCount and GetLines count the real ones. The
  // vertical caret position, checked below, counts the visual ones.
  EXPECT_EQ(m->LineCount(), 1);
  EXPECT_EQ(m->GetLines().size(), 1u);
  m->SetSelStart(0);
  Touche(VK_END);
  int LFinPremiere = m->GetSelStart();
  EXPECT_GT(LFinPremiere, 0);
  EXPECT_LT(LFinPremiere, 34) << "End stops at the end of the visual line";
  EXPECT_EQ(m->GetText()[static_cast<size_t>(LFinPremiere) - 1], ' ') << "the break follows a blank";
  Touche(VK_DOWN);
  EXPECT_GT(m->GetCaretPos().Y, 0);
  m->SetWordWrap(false);
  m->SetSelStart(0);
  Touche(VK_END);
  // Without wrapping, the whole text of 34 characters is one line and End goes to its end.
  EXPECT_EQ(m->GetSelStart(), 34);
}

TEST_F(Fiches, FocusRefuseAUnControleInvisibleOuDesactive)
{
  auto* e = Ajouter<TEdit>(FFiche, "E", Bounds(0, 0, 80, 21));
  // The focus is refused with an exception and not ignored, while the form is hidden and while the
  // control is disabled. The same call works once both conditions are met.
  EXPECT_THROW(e->SetFocus(), EInvalidOperation) << "the form is not shown";
  FFiche->Show();
  e->SetEnabled(false);
  EXPECT_THROW(e->SetFocus(), EInvalidOperation);
  e->SetEnabled(true);
  e->SetFocus();
  EXPECT_TRUE(e->Focused());
}

// ---- List view ------------------------------------------------------------------------------

namespace
{
struct TJournalListe
{
  std::vector<std::string> Selections;
  int Changements = 0;
  std::vector<std::string> Dessines;
  // A "+" or a "-" before the caption tells a selection from a deselection, so one list keeps both
  // and their order.
  void Selection(TObject*, TListItem* AItem, bool ASelected) { Selections.push_back((ASelected ? "+" : "-") + AItem->Caption); }
  void Changement(TObject*) { ++Changements; }
  std::vector<std::string> Colonnes;
  void ColonneCliquee(TObject*, TListColumn* AColonne) { Colonnes.push_back(AColonne->Caption); }
  void Dessin(TCustomListView*, TListItem* AItem, TRect, TOwnerDrawState AEtat)
  {
    // The star marks a row drawn as selected.
    Dessines.push_back(AItem->Caption + (AEtat.Contient(odsSelected) ? "*" : ""));
  }
};

// Eight items "a" to "h" with a sub-item each, under two columns, on the shown form.
class FichesListView : public Fiches
{
protected:
  void SetUp() override
  {
    Fiches::SetUp();
    FListe = Ajouter<TListView>(FFiche, "Liste", Bounds(0, 0, 200, 100));
    FListe->Columns().Add("Nom", 120);
    FListe->Columns().Add("État", 80);
    for (const char* n : {"a", "b", "c", "d", "e", "f", "g", "h"})
      FListe->Items().Add(n).SubItems.push_back(std::string("etat ") + n);
    // The events are attached after the items are added, so filling the list isn't logged by them.
    FListe->OnSelectItem = TLVSelectItemEvent(&FJournalListe, &TJournalListe::Selection);
    FListe->OnChange = TNotifyEvent(&FJournalListe, &TJournalListe::Changement);
    FFiche->Show();
    Application->ProcessMessages();
  }
  // The row's rectangle is asked for at each click, so the point takes account of the header and
  // the scrolling.
  void CliquerLigne(int AIndex, WPARAM ATouches = 0)
  {
    const TRect r = FListe->ItemRect(AIndex);
    Cliquer(FListe, {r.Left + 5, r.Top + 2}, ATouches);
  }
  TListView* FListe = nullptr;
  TJournalListe FJournalListe;
};
}  // namespace

TEST_F(FichesListView, ElementsEtColonnes)
{
  EXPECT_EQ(FListe->Items().Count(), 8);
  EXPECT_EQ(FListe->Columns()[1].Caption, "État");
  EXPECT_EQ(FListe->Items()[2].SubItems.at(0), "etat c");
  // Indexes are checked: 8 is one past the last of the eight items, and a negative one is refused
  // too.
  EXPECT_THROW(FListe->Items()[8], EListError);
  EXPECT_THROW(FListe->Columns()[-1], EListError);
  TListItem& LInsere = FListe->Items().Insert(0, "z");
  EXPECT_EQ(FListe->Items().IndexOf(&LInsere), 0);
  FListe->Items().Delete(0);
  EXPECT_EQ(FListe->Items()[0].Caption, "a");
  // The header covers the top of the list, so a point in it belongs to no item. The first row
  // starts right under it.
  EXPECT_EQ(FListe->ItemAtPos({5, 1}), -1) << "the header";
  EXPECT_EQ(FListe->ItemAtPos({5, FListe->HauteurEntete() + 1}), 0);
  // Between BeginUpdate and EndUpdate the changes are held back: two items are added, and OnChange
  // fires once, at the end.
  FListe->Items().BeginUpdate();
  FListe->Items().Add("i");
  FListe->Items().Add("j");
  const int LAvant = FJournalListe.Changements;
  FListe->Items().EndUpdate();
  EXPECT_EQ(FJournalListe.Changements, LAvant + 1) << "one change for the update";
}

TEST_F(FichesListView, SelectionSimpleALaSourisEtAuClavier)
{
  CliquerLigne(1);
  EXPECT_EQ(FListe->GetItemIndex(), 1);
  EXPECT_EQ(FJournalListe.Selections, std::vector<std::string>{"+b"});
  CliquerLigne(3, MK_CONTROL);
  EXPECT_EQ(FListe->SelCount(), 1) << "single selection ignores Ctrl";
  EXPECT_EQ(FListe->GetItemIndex(), 3);
  FListe->SetFocus();
  Touche(VK_DOWN);
  EXPECT_EQ(FListe->GetItemIndex(), 4);
  Touche(VK_END);
  EXPECT_EQ(FListe->GetItemIndex(), 7);
  EXPECT_GT(FListe->GetTopIndex(), 0) << "scrolled to show the last item";
  // The scrolling stops with the last item on the last full row and leaves no empty rows under it.
  EXPECT_EQ(FListe->GetTopIndex(), 8 - FListe->VisibleRowCount());
  Touche(VK_HOME);
  EXPECT_EQ(FListe->GetTopIndex(), 0);
  FListe->ClearSelection();
  EXPECT_EQ(FListe->Selected(), nullptr);
}

TEST_F(FichesListView, SelectionMultiple)
{
  FListe->SetMultiSelect(true);
  CliquerLigne(1);
  // The first click sets the anchor: Shift with a click on 3 selects 1 to 3. Ctrl then switches
  // item 2 alone and leaves two selected.
  CliquerLigne(3, MK_SHIFT);
  EXPECT_EQ(FListe->SelCount(), 3) << "b to d";
  CliquerLigne(2, MK_CONTROL);
  EXPECT_EQ(FListe->SelCount(), 2);
  EXPECT_FALSE(FListe->Items()[2].Selected);
  FListe->SelectAll();
  EXPECT_EQ(FListe->SelCount(), 8);
  // Going back to single selection must leave at most one item selected. After SelectAll the first
  // is item 0.
  FListe->SetMultiSelect(false);
  EXPECT_EQ(FListe->SelCount(), 1) << "the first selected stays";
  EXPECT_EQ(FListe->GetItemIndex(), 0);
}

TEST_F(FichesListView, DessinParLeProprietaire)
{
  FListe->SetItemIndex(1);
  FListe->SetHideSelection(false);
  FListe->SetOwnerDraw(true);
  FListe->OnDrawItem = TLVDrawItemEvent(&FJournalListe, &TJournalListe::Dessin);
  TBitmap LImage(200, 100);
  FListe->PeindreSur(LImage.Canvas());
  ASSERT_GE(FJournalListe.Dessines.size(), 2u);
  EXPECT_EQ(FJournalListe.Dessines[0], "a");
  EXPECT_EQ(FJournalListe.Dessines[1], "b*");
  // One more than the full rows is allowed, for a row cut off by the bottom edge.
  EXPECT_LE(static_cast<int>(FJournalListe.Dessines.size()), FListe->VisibleRowCount() + 1) << "the visible rows only";
  // One notch down is -120. It moves the list by three rows, so the first one drawn is "d".
  FListe->DoMouseWheel({}, -120, {});
  FJournalListe.Dessines.clear();
  FListe->PeindreSur(LImage.Canvas());
  EXPECT_EQ(FJournalListe.Dessines.at(0), "d") << "three rows per notch";
}

TEST_F(FichesListView, ClicSurUnEnTeteDeColonne)
{
  FListe->OnColumnClick = TLVColumnClickEvent(&FJournalListe, &TJournalListe::ColonneCliquee);
  const int LMilieu = FListe->HauteurEntete() / 2;
  struct TCas
  {
    const char* Nom;
    int XAppui, XRelache;
    UINT Appui, Relache;
    std::vector<std::string> Attendu;
  };
  // The columns cover 0 to 120 and 120 to 200. The second case moves from 130 to 190 within one
  // header and still counts as a click. The third goes from one header to another and doesn't.
  const TCas LCas[] = {
    {"first header", 10, 10, WM_LBUTTONDOWN, WM_LBUTTONUP, {"Nom"}},
    {"second header", 130, 190, WM_LBUTTONDOWN, WM_LBUTTONUP, {"État"}},
    {"released on another header", 10, 130, WM_LBUTTONDOWN, WM_LBUTTONUP, {}},
    {"right button", 10, 10, WM_RBUTTONDOWN, WM_RBUTTONUP, {}},
  };
  for (const TCas& c : LCas) {
    FJournalListe.Colonnes.clear();
    InjecterSouris(c.Appui, FListe->ClientToScreen({c.XAppui, LMilieu}), c.Appui == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON);
    InjecterSouris(c.Relache, FListe->ClientToScreen({c.XRelache, LMilieu}));
    Application->ProcessMessages();
    EXPECT_EQ(FJournalListe.Colonnes, c.Attendu) << c.Nom;
  }
  EXPECT_EQ(FListe->SelCount(), 0) << "a header click selects no item";

  // Past the last column, on a row, or with the header hidden: no column.
  FListe->Columns()[1].Width = 40;
  EXPECT_EQ(FListe->ColumnAtPos({170, LMilieu}), -1);
  EXPECT_EQ(FListe->ColumnAtPos({10, FListe->HauteurEntete() + 2}), -1);
  EXPECT_EQ(FListe->ColumnAtPos({125, LMilieu}), 1);
  FListe->SetShowColumnHeaders(false);
  EXPECT_EQ(FListe->ColumnAtPos({10, 1}), -1);
  FJournalListe.Colonnes.clear();
  Cliquer(FListe, {10, 1});
  EXPECT_TRUE(FJournalListe.Colonnes.empty());
  EXPECT_EQ(FListe->GetItemIndex(), 0) << "without header the click is on the first row";
}

// The same click as the SDL back end receives it from the display: its own button events, in a
// real window. In a child that leaves by _exit (the display drivers keep allocations at exit).
TEST(FichesListViewSDLDeathTest, ClicSurUnEnTeteDeColonne)
{
  // Real windows need a display; without one the test is skipped and not failed.
  if (!getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  auto LEnfant = [] {
    // The function returns the back end it really started, which may not be the one asked for. The
    // child's exit codes tell the failures apart: 2 for the back end, 3 for the window not found,
    // 1 for the column not reported.
    if (InitialiserFenetres(bfSDL) != bfSDL)
      _exit(2);
    Application->Reinitialiser();
    auto* LFiche = Creer<TForm>(Application);
    LFiche->SetBounds(100, 100, 300, 200);
    LFiche->SetCaption("EnTetesListe");
    auto* LListe = Creer<TListView>(LFiche);
    LListe->SetBounds(0, 0, 250, 150);
    LListe->SetParent(LFiche);
    LListe->Columns().Add("Nom", 120);
    LListe->Columns().Add("État", 80);
    LListe->Items().Add("a");
    TJournalListe LJournal;
    LListe->OnColumnClick = TLVColumnClickEvent(&LJournal, &TJournalListe::ColonneCliquee);
    LFiche->Show();
    Application->ProcessMessages();
    // The window's SDL number: the one titled as the form.
    Uint32 LId = 0;
    for (Uint32 i = 1; i < 64 && LId == 0; ++i)
      if (SDL_Window* w = SDL_GetWindowFromID(i); w && std::string(SDL_GetWindowTitle(w)) == "EnTetesListe")
        LId = i;
    if (LId == 0)
      _exit(3);
    TRect r;
    GetWindowRect(LFiche->Handle(), r);
    // The point 130 is in the second column, which starts at 120. SDL gives mouse positions
    // relative to the window, so the window's origin is subtracted below from the screen point.
    const TPoint e = LListe->ClientToScreen({130, LListe->HauteurEntete() / 2});
    for (Uint32 t : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
      SDL_Event LEvenement{};
      LEvenement.button.type = t;
      LEvenement.button.windowID = LId;
      LEvenement.button.button = SDL_BUTTON_LEFT;
      LEvenement.button.state = t == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      LEvenement.button.clicks = 1;
      LEvenement.button.x = e.X - r.Left;
      LEvenement.button.y = e.Y - r.Top;
      SDL_PushEvent(&LEvenement);
    }
    // The events go through SDL's queue, so several turns may be needed. The number of turns is
    // limited, and a missing click ends in exit code 1.
    for (int i = 0; i < 50 && LJournal.Colonnes.empty(); ++i) {
      Application->ProcessMessages();
      (void)AttendreMessage(20);
    }
    _exit(LJournal.Colonnes == std::vector<std::string>{"État"} ? 0 : 1);
  };
  // EXPECT_EXIT runs the lambda in a child process and checks its exit code, so _exit doesn't end
  // the test program.
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Fiches, ActionsDesBarresDeDefilement)
{
  auto* LBoite = Ajouter<TScrollBox>(FFiche, "Boite", Bounds(0, 0, 100, 100));
  Ajouter<TEdit>(LBoite, "Loin", Bounds(250, 400, 80, 21));
  // The far corner of the edit is at 330, 421; less the 100 by 100 box, this leaves 230 and 321 to
  // scroll.
  ASSERT_EQ(LBoite->Etendue(), (TSize{230, 321}));
  LBoite->VertScrollBar().Increment = 8;
  struct TCas
  {
    TScrollBarKind Barre;
    TScrollCode Code;
    int Position;
    int Attendue;
  };
  // Each from the position the one before left.
  const std::vector<TCas> LCas = {
    {sbVertical, scLineDown, 0, 8},    {sbVertical, scPageDown, 0, 108},   {sbVertical, scTrack, 50, 50},
    {sbVertical, scLineUp, 0, 42},     {sbVertical, scBottom, 0, 321},     {sbVertical, scPageDown, 0, 321},
    {sbVertical, scTop, 0, 0},         {sbVertical, scLineUp, 0, 0},       {sbVertical, scPosition, 500, 321},
    {sbVertical, scEndScroll, 0, 321}, {sbHorizontal, scPageDown, 0, 100}, {sbHorizontal, scPosition, 30, 30},
  };
  for (const TCas& c : LCas) {
    LBoite->DefilerParBarre(c.Barre, c.Code, c.Position);
    EXPECT_EQ(c.Barre == sbVertical ? LBoite->GetVertPosition() : LBoite->GetHorzPosition(), c.Attendue)
      << int(c.Barre) << "/" << int(c.Code) << "/" << c.Position;
  }
}

namespace
{
// Records what the custom drawing of its buttons is told.
class TBarreDessinee : public TToolBar
{
public:
  explicit TBarreDessinee(TComponent* AOwner = nullptr) : TToolBar(AOwner) {}
  // Custom drawing is accepted for the items alone, so it is the buttons that reach
  // CustomDrawButton.
  bool IsCustomDrawn(TCustomDrawTarget ATarget, TCustomDrawStage) override { return ATarget == dtItem; }
  bool CustomDrawButton(TToolButton* AButton, TCanvas&, TCustomDrawState AState, TCustomDrawStage, TTBCustomDrawFlags&) override
  {
    Dessins.emplace_back(AButton->GetCaption(), AState);
    return true;
  }
  std::vector<std::pair<std::string, TCustomDrawState>> Dessins;
};
}  // namespace

TEST_F(Fiches, EtatsDesBoutonsDOutilsEtDessinPersonnalise)
{
  auto* LBarre = Ajouter<TBarreDessinee>(FFiche, "Barre");
  auto* LBouton = Ajouter<TToolButton>(LBarre, "Ouvrir");
  LBouton->SetCaption("Ouvrir");
  auto* LCoche = Ajouter<TToolButton>(LBarre, "Coche");
  LCoche->SetCaption("Coche");
  LCoche->SetStyle(tbsCheck);
  LCoche->SetDown(true);
  LCoche->SetEnabled(false);
  FFiche->Show();
  EXPECT_EQ(LBouton->EtatDessin(), TCustomDrawState{});
  EXPECT_EQ(LCoche->EtatDessin(), (TCustomDrawState{cdsChecked, cdsDisabled}));

  InjecterSouris(WM_MOUSEMOVE, LBouton->ClientToScreen({3, 3}), 0);
  Application->ProcessMessages();
  EXPECT_TRUE(LBouton->GetHot());
  InjecterSouris(WM_LBUTTONDOWN, LBouton->ClientToScreen({3, 3}), MK_LBUTTON);
  Application->ProcessMessages();
  EXPECT_TRUE(LBouton->GetPresse());
  EXPECT_EQ(LBouton->EtatDessin(), (TCustomDrawState{cdsHot, cdsSelected}));
  // The log is emptied first, so that what it holds comes from the Repaint and not from earlier
  // painting.
  LBarre->Dessins.clear();
  LBouton->Repaint();
  ASSERT_FALSE(LBarre->Dessins.empty());
  EXPECT_EQ(LBarre->Dessins.back(), std::make_pair(std::string("Ouvrir"), TCustomDrawState{cdsHot, cdsSelected}));
  InjecterSouris(WM_LBUTTONUP, LBouton->ClientToScreen({3, 3}), 0);
  Application->ProcessMessages();
  EXPECT_FALSE(LBouton->GetPresse());
  InjecterSouris(WM_MOUSEMOVE, FFiche->ClientToScreen({350, 250}), 0);
  Application->ProcessMessages();
  EXPECT_FALSE(LBouton->GetHot());
  // Over a disabled button: no hot state to draw.
  LCoche->Perform(CM_MOUSEENTER);
  EXPECT_EQ(LCoche->EtatDessin(), (TCustomDrawState{cdsChecked, cdsDisabled}));
}

TEST(ImagesDesMenus, LesImagesDuSousMenuAvantCellesDuMenu)
{
  // The image lists are declared before the menu is made and live until the test ends, and so
  // outlast the menu that refers to them.
  TImageList LImagesMenu, LImagesSousMenu;
  auto* LMenu = Creer<TPopupMenu>();
  LMenu->SetImages(&LImagesMenu);
  auto* LHaut = Creer<TMenuItem>(LMenu);
  auto* LMilieu = Creer<TMenuItem>(LMenu);
  auto* LFeuille = Creer<TMenuItem>(LMenu);
  LMenu->Items()->Add(LHaut);
  LHaut->Add(LMilieu);
  LMilieu->Add(LFeuille);
  EXPECT_EQ(LFeuille->GetImageList(), &LImagesMenu);
  // The nearest parent's sub-menu images win, however deep.
  LHaut->SetSubMenuImages(&LImagesSousMenu);
  EXPECT_EQ(LFeuille->GetImageList(), &LImagesSousMenu);
  // The sub-menu images serve the items under LHaut and not LHaut itself, which takes those of the
  // menu.
  EXPECT_EQ(LHaut->GetImageList(), &LImagesMenu);
  LMenu->SetImages(nullptr);
  EXPECT_EQ(LHaut->GetImageList(), nullptr);
  // An item outside any menu has neither parent nor menu to ask, and must answer null.
  auto* LSeul = Creer<TMenuItem>();
  EXPECT_EQ(LSeul->GetImageList(), nullptr);
  LSeul->Free();
  LMenu->Free();
}

namespace
{
// Notes each child change with the number of children it saw at that moment.
class TPanneauEnfants : public TPanel
{
  VN_CLASSE(TPanneauEnfants, TPanel)
public:
  using TPanel::TPanel;
  std::vector<std::pair<LPARAM, int>> Changements;
  void WndProc(TMessage& AMessage) override
  {
    // The count is taken before the base class sees the message, so it shows the children as they
    // were when the message was sent.
    if (AMessage.Msg == CM_CONTROLCHANGE)
      Changements.push_back({AMessage.LParam, ControlCount()});
    TPanel::WndProc(AMessage);
  }
};
}  // namespace

TEST(ControlesEnfants, LeParentApprendUneInsertionApresEtUnRetraitAvant)
{
  TObjetPossede<TPanneauEnfants> LParent = CreerPossede<TPanneauEnfants>(nullptr);
  auto* LEnfant = Creer<TPanel>(LParent.get());
  LEnfant->SetParent(LParent.get());
  LEnfant->SetParent(nullptr);
  // Each pair is the message's parameter, 1 for an insertion and 0 for a removal, and the number
  // of children. The removal still counts 1: the parent is told while the child is there and can
  // still be examined.
  EXPECT_EQ(LParent->Changements, (std::vector<std::pair<LPARAM, int>>{{1, 1}, {0, 1}}));
}

// The user resizes the window by its frame (the window manager's size, injected as the back
// ends do): the size keeps within the constraints, there is no maximum unless one is set, the
// back buffer follows and the aligned controls fill the new client area.
TEST_F(Fiches, RedimensionnementParLeCadre)
{
  FFiche->SetConstraints({300, 200, 0, 0});
  auto* LHaut = Ajouter<TPanel>(FFiche, "Haut", Bounds(0, 0, 10, 30));
  LHaut->SetAlign(alTop);
  auto* LCorps = Ajouter<TPanel>(FFiche, "Corps");
  LCorps->SetAlign(alClient);
  FFiche->Show();
  Application->ProcessMessages();
  const HWND h = FFiche->Handle();
  struct TCas
  {
    const char* Nom;
    TSize Demandee;
    TSize Attendue;
  };
  // Width and height are limited separately: 250 by 400 becomes 300 by 400, with the height left
  // as requested.
  const TCas LCas[] = {
    {"plus grande", {900, 700}, {900, 700}},
    {"bien plus grande : pas de maximum", {3000, 2000}, {3000, 2000}},
    {"sous le minimum : ramenée au minimum", {100, 50}, {300, 200}},
    {"largeur seule sous le minimum", {250, 400}, {300, 400}},
    {"retour", {500, 400}, {500, 400}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    InjecterRedimensionnement(h, c.Demandee.cx, c.Demandee.cy);
    Application->ProcessMessages();
    TRect r;
    ASSERT_TRUE(GetWindowRect(h, r));
    EXPECT_EQ(TSize(r.Width(), r.Height()), c.Attendue);
    EXPECT_EQ(TSize(FFiche->GetWidth(), FFiche->GetHeight()), c.Attendue);
    // The buffer is asked for again in each case, because a pointer kept from before the resizing
    // could be to the old surface.
    EXPECT_EQ(cairo_image_surface_get_width(TamponFenetre(h)), c.Attendue.cx) << "the back buffer is made again";
    EXPECT_EQ(cairo_image_surface_get_height(TamponFenetre(h)), c.Attendue.cy);
    EXPECT_EQ(LHaut->BoundsRect(), Rect(0, 0, FFiche->ClientWidth(), 30));
    EXPECT_EQ(LCorps->BoundsRect(), Rect(0, 30, FFiche->ClientWidth(), FFiche->ClientHeight()));
  }
  // Constraints changed on a shown form reach its window; a maximum set is one too.
  FFiche->SetConstraints({400, 250, 800, 0});
  InjecterRedimensionnement(h, 350, 240);
  // No messages are handled between the injection and these checks: the size must be right as soon
  // as the call returns. 350 by 240 goes up to 400 by 250, and 1000 by 900 down to 800 by 900, the
  // height having no maximum.
  EXPECT_EQ(FFiche->BoundsRect().Width(), 400);
  EXPECT_EQ(FFiche->BoundsRect().Height(), 250);
  InjecterRedimensionnement(h, 1000, 900);
  EXPECT_EQ(FFiche->GetWidth(), 800);
  EXPECT_EQ(FFiche->GetHeight(), 900);
  // Moved by its frame: the form's place follows.
  InjecterDeplacement(h, {40, 60});
  EXPECT_EQ(FFiche->BoundsRect().TopLeft(), TPoint(40, 60));
}

// The horizontal wheel and Shift with the wheel scroll sideways the scrolling control under the
// pointer, also when the focused control (beside it) takes no wheel.
TEST_F(Fiches, MoletteHorizontaleEtMajuscule)
{
  auto* LSaisie = Ajouter<TEdit>(FFiche, "Saisie", Bounds(0, 0, 80, 21));
  auto* LBoite = Ajouter<TScrollBox>(FFiche, "Boite", Bounds(100, 0, 200, 150));
  Ajouter<TPanel>(LBoite, "Large", Bounds(0, 0, 1000, 100));
  FFiche->Show();
  LSaisie->SetFocus();
  Application->ProcessMessages();
  const TPoint LDansBoite = LBoite->ClientToScreen({50, 50});
  struct TCas
  {
    const char* Nom;
    UINT Message;
    WPARAM Touches;
    int Delta;
    int Attendue;
  };
  // A notch is 120 and scrolls one step, 24 pixels at the normal scale, adapted to the form's.
  const int LPas = FFiche->AdapterAuDPI(24);
  // Each case starts from the position the one before left: 1 step, 3, 2, 3, then 0. The
  // directions differ: a positive horizontal delta goes right, but with Shift it is the negative
  // one that does. The content is 100 high in a box of 150, so the plain wheel has nothing to
  // move.
  const TCas LCas[] = {
    {"molette horizontale à droite", WM_MOUSEHWHEEL, 0, 120, LPas},
    {"encore à droite", WM_MOUSEHWHEEL, 0, 240, 3 * LPas},
    {"à gauche", WM_MOUSEHWHEEL, 0, -120, 2 * LPas},
    {"Majuscule et molette vers le bas : à droite", WM_MOUSEWHEEL, MK_SHIFT, -120, 3 * LPas},
    {"Majuscule et molette vers le haut : à gauche", WM_MOUSEWHEEL, MK_SHIFT, 360, 0},
    {"molette seule : rien à défiler en hauteur", WM_MOUSEWHEEL, 0, -120, 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    InjecterSouris(c.Message, LDansBoite, c.Touches, c.Delta);
    Application->ProcessMessages();
    EXPECT_EQ(LBoite->GetHorzPosition(), c.Attendue);
  }
  EXPECT_EQ(LBoite->GetVertPosition(), 0);
}

// The border styles as the window manager sees them, in real windows: a sizeable form is framed
// and resizable from its constraints' minimum, with no maximum; a dialog shown modally is framed,
// of a fixed size, and its window is transient for the form that opened it; a form without border
// has no frame.
TEST(FichesSDLDeathTest, StylesDeBordureEtFenetresDuGestionnaire)
{
  if (!getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  // Each check has its own exit code, from 2 to 8, since the parent process sees nothing else of
  // the child.
  auto LEnfant = [] {
    if (InitialiserFenetres(bfSDL) != bfSDL)
      _exit(2);
    Application->Reinitialiser();
    auto LFenetreSDL = [](const char* ATitre) -> SDL_Window* {
      for (Uint32 i = 1; i < 64; ++i)
        if (SDL_Window* w = SDL_GetWindowFromID(i); w && std::string(SDL_GetWindowTitle(w)) == ATitre)
          return w;
      return nullptr;
    };
    auto* LPrincipale = Creer<TForm>(Application);
    LPrincipale->SetCaption("Principale");
    LPrincipale->SetBounds(100, 100, 500, 400);
    LPrincipale->SetConstraints({400, 300, 0, 0});
    Application->SetMainForm(LPrincipale);
    auto* LSansBord = Creer<TForm>(Application);
    LSansBord->SetCaption("SansBord");
    LSansBord->SetBorderStyle(bsNone);
    LSansBord->SetBounds(700, 100, 100, 100);
    LPrincipale->Show();
    LSansBord->Show();
    Application->ProcessMessages();
    SDL_Window* p = LFenetreSDL("Principale");
    SDL_Window* s = LFenetreSDL("SansBord");
    if (!p || !s)
      _exit(3);
    int w = 0, h = 0, mw = -1, mh = -1;
    // The minimum must be the one from the constraints, 400 by 300. SDL gives 0 for a maximum that
    // isn't set; the variables start at -1, so that a value never written isn't taken for it.
    SDL_GetWindowMinimumSize(p, &w, &h);
    SDL_GetWindowMaximumSize(p, &mw, &mh);
    if ((SDL_GetWindowFlags(p) & SDL_WINDOW_BORDERLESS) || !(SDL_GetWindowFlags(p) & SDL_WINDOW_RESIZABLE) || w != 400 || h != 300 ||
        mw != 0 || mh != 0)
      _exit(4);
    if (!(SDL_GetWindowFlags(s) & SDL_WINDOW_BORDERLESS))
      _exit(5);
    auto* LDialogue = Creer<TForm>(LPrincipale);
    LDialogue->SetCaption("Dialogue");
    LDialogue->SetBorderStyle(bsDialog);
    LDialogue->SetBounds(150, 150, 200, 100);
    LDialogue->SetPopupParent(LPrincipale);
    int LCode = 6;
    // The checks must run while the dialog is open, so they are queued before ShowModal. Capturing
    // by reference holds, since ShowModal returns before these locals go away. Whatever the
    // result, the modal result is set, or the loop would never end.
    Differer([&] {
      SDL_Window* d = LFenetreSDL("Dialogue");
      // The window is looked for first, as its flags can't be read without it. Code 7 stands for a
      // missing frame or a resizable one, code 8 for a wrong owner or window kind.
      LCode = !d                                                                                                    ? 6
        : (SDL_GetWindowFlags(d) & (SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE))                                  ? 7
        : GetOwner(LDialogue->Handle()) != LPrincipale->Handle() || GenreFenetre(LDialogue->Handle()) != gfPossedee ? 8
                                                                                                                    : 0;
      LDialogue->SetModalResult(mrOk);
    });
    LDialogue->ShowModal();
    _exit(LCode);
  };
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}
