// The HTML viewer under injected mouse and keys, on the headless window back end: a click
// against a drag, text selections and their text, check boxes, radio buttons and toggles, the
// three inline editors, links refused or opened, the plain text, the hint; then the context
// menu with and without the option "debug", the developer commands, the ancestors' labels, the
// layout debugger and the source memo through doubles of the registered tools, and the saved
// source.
#include "tests/Commun/FicheEssai.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Vcl/Menus.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
// The viewer under test, with its ways out to the system replaced by lists. It also gives the
// tests short forms for a key, a click and a drag, each sent through the same handlers as real
// input.
class TVueEssai : public TVnHTMLViewer
{
  VN_CLASSE(TVueEssai, TVnHTMLViewer)
public:
  explicit TVueEssai(TComponent* AOwner = nullptr) : TVnHTMLViewer(AOwner) {}
  // Counts, then lets the real layout run. The count is read as a difference around a step, since
  // loading and other steps may have added to it.
  void MettreEnPage(bool AFinDeDocument) override
  {
    ++MisesEnPage;
    TVnHTMLViewer::MettreEnPage(AFinDeDocument);
  }
  // The base is not called, so a followed link starts no browser and leaves only its address here.
  // A link that was refused leaves nothing, which is how the tests tell the two apart.
  void OuvrirAdresse(const std::string& AAdresse) override { Ouvertes.push_back(AAdresse); }
  // Same replacement for files: the path is noted and no program is started on it.
  void OuvrirFichier(const std::string& AChemin) override { Fichiers.push_back(AChemin); }
  // KeyDown can change the key it is given, and sets it to 0 when it has consumed it. The
  // parameter is this method's own copy, returned so that the caller can check for that 0.
  WPARAM Touche(WPARAM AKey, TShiftState AShift = {})
  {
    KeyDown(AKey, AShift);
    return AKey;
  }
  // A press and a release of the left button, moving with the button down in between.
  void Glisser(TPoint ADe, TPoint AVers)
  {
    // The move goes through the middle point first: from (10, 10) to (30, 20) the viewer sees (20,
    // 15) before the end. The release carries an empty shift state because the button is no longer
    // down at that moment.
    Zone().MouseDown(mbLeft, {ssLeft}, ADe.X, ADe.Y);
    Zone().MouseMove({ssLeft}, (ADe.X + AVers.X) / 2, (ADe.Y + AVers.Y) / 2);
    Zone().MouseMove({ssLeft}, AVers.X, AVers.Y);
    Zone().MouseUp(mbLeft, {}, AVers.X, AVers.Y);
  }
  void Cliquer(TPoint P)
  {
    // The move without a button comes first so that the viewer has handled the hover at P before
    // the press. Press and release at one point are what make this a click and not a drag.
    Zone().MouseMove({}, P.X, P.Y);
    Zone().MouseDown(mbLeft, {ssLeft}, P.X, P.Y);
    Zone().MouseUp(mbLeft, {}, P.X, P.Y);
  }
  int MisesEnPage = 0;
  std::vector<std::string> Ouvertes, Fichiers;
};

// Answers yes to the debug option. It has an effect only once ActiverDebug has registered it, so a
// test that does not call that sees the viewer without the option.
class TLecteurDebugEssai : public TObjetInterfacable, public ILecteurOptionDebugHtml
{
  VN_CLASSE(TLecteurDebugEssai, TObjetInterfacable, ILecteurOptionDebugHtml)
public:
  bool Debug() override { return true; }
};

// The layout debugger's double: a toolkit form (it offers IWindowForm) and the calls it got.
class TDebuggerEssai : public TObjetInterfacable, public IHtmlTVDebugger
{
  VN_CLASSE(TDebuggerEssai, TObjetInterfacable, IHtmlTVDebugger)
public:
  // Null until CreerDebugger sets it, right after building the double; GetForm returns it as it
  // stands.
  TVnCustomForm* Fiche = nullptr;
  int Remplissages = 0;
  // Nodes of the viewer's document, in the order of the calls. They are not owned and serve only
  // to be compared by address.
  std::vector<THtmlContent*> Selectionnes;
  void FillTree() override { ++Remplissages; }
  void SelectHtmlNode(THtmlContent* ANode) override { Selectionnes.push_back(ANode); }
  TCustomForm* GetForm() override { return Fiche; }
};

// Shows nothing. It passes the source and the callback on to variables of TOutilsEssai, so the
// test can read them without holding the memo.
class TMemoEssai : public TObjetInterfacable, public IHTMLMemoDebug
{
  VN_CLASSE(TMemoEssai, TObjetInterfacable, IHTMLMemoDebug)
public:
  explicit TMemoEssai(std::vector<std::string>& ASources, TProcAppliquer& AAppliquer) : FSources(ASources), FAppliquer(AAppliquer) {}
  void InsererSuggestion(const std::string&) override {}
  // Returning true reports the source as shown. The callback is kept rather than called, and the
  // test calls it later in the place of a developer pressing apply.
  bool AfficherSource(const std::string& ASource, TRect&, const TProcAppliquer& AAppliquer) override
  {
    FSources.push_back(ASource);
    FAppliquer = AAppliquer;
    return true;
  }

private:
  // Both references point into the TOutilsEssai that created the memo, which must therefore
  // outlive it.
  std::vector<std::string>& FSources;
  TProcAppliquer& FAppliquer;
};

// One object plays the registered service and two of the factories it gives access to: asked for
// the debugger's or the memo's factory it returns itself, and for the other three it returns null.
class TOutilsEssai : public TObjetInterfacable,
                     public IInstanciateursServicesComposants,
                     public IInstanciateurTVDebugger,
                     public IInstanciateurMemoDebugger
{
  VN_CLASSE(TOutilsEssai, TObjetInterfacable, IInstanciateursServicesComposants, IInstanciateurTVDebugger, IInstanciateurMemoDebugger)
public:
  IPtr<IInstanciateurToast> InstanciateurToast() override { return nullptr; }
  IPtr<IInstanciateurSpellRichEditDialog> InstanciateurRichEditDialog() override { return nullptr; }
  IPtr<IInstanciateurMemoDebugger> InstanciateurMemoDebugger() override { return IPtr<IInstanciateurMemoDebugger>(this); }
  IPtr<IInstanciateurTVDebugger> InstanciateurTVDebugger() override { return IPtr<IInstanciateurTVDebugger>(this); }
  IPtr<IInstanciateurSearchPopupMenuItem> InstanciateurSearchPopupMenuItem() override { return nullptr; }
  // Each call builds a new double and a new form, so Debuggers tells a reopening from a reuse. The
  // form starts at 300 by 200, a size the tests can tell from the bounds the viewer is expected to
  // restore.
  IPtr<IHtmlTVDebugger> CreerDebugger(TControl*) override
  {
    Dernier = Creer<TDebuggerEssai>();
    Dernier->Fiche = Creer<TVnCustomForm>(Application);
    Dernier->Fiche->SetBounds(10, 10, 300, 200);
    ++Debuggers;
    return IPtr<IHtmlTVDebugger>(Dernier);
  }
  IPtr<IHTMLMemoDebug> CreerMemoDebug(TComponent*) override { return IPtr<IHTMLMemoDebug>(Creer<TMemoEssai>(Sources, Appliquer)); }
  // The latest debugger only. After a reopening it has to be read again, since a pointer taken
  // earlier still names the previous double.
  TDebuggerEssai* Dernier = nullptr;
  int Debuggers = 0;
  std::vector<std::string> Sources;
  // Empty until a memo has been asked to show a source; check it before calling it.
  IHTMLMemoDebug::TProcAppliquer Appliquer;
};

// Filled by AfficheurEssai in the place of a menu on screen. It is global because the displayer is
// installed as a plain function, which has no object to keep a list in.
std::vector<TPopupMenu*> GAffiches;
void AfficheurEssai(TPopupMenu* AMenu, TPoint) { GAffiches.push_back(AMenu); }

// Every event of the viewer that the tests watch, as delegates need an object.
struct TEcouteur
{
  int Hauts = 0, Bas = 0, HautsHitTest = 0, Clics = 0, AvantMenu = 0, ChangesListe = 0;
  std::vector<std::string> Changes, Procedures, Boutons, Survols;
  std::vector<THtmlContent*> Demandes;
  // These steer the answers of the handlers below. The defaults accept every change and every link
  // and leave an editor's text alone, so a test sets only what it wants to differ.
  bool Refus = false, Executer = true, EffaceTout = false;
  // Written by both CanEdit and PrepareEdit, so it holds whichever came last: the field's value
  // once an editor has opened, the typed text once it has closed.
  std::string TextePropose;
  // Chooses what Change notes. Check boxes and radio buttons are told apart by id, text fields by
  // their new value.
  bool ValeurChange = true;
  void MouseUp(TObject*, TMouseButton, TShiftState, int, int) { ++Hauts; }
  void MouseDown(TObject*, TMouseButton, TShiftState, int, int) { ++Bas; }
  void HitTestUp(TVnCustomHTMLViewer*, TShiftState, const std::vector<THtmlBlock*>&, const std::vector<THtmlInLine*>&) { ++HautsHitTest; }
  // Besides counting, checks that the click came with at least one inline; it suits only tests
  // that click on a text or a field.
  void HitTestClic(TVnCustomHTMLViewer*, TShiftState, const std::vector<THtmlBlock*>&, const std::vector<THtmlInLine*>& I)
  {
    ++Clics;
    EXPECT_FALSE(I.empty());
  }
  void CanCheck(TVnCustomHTMLViewer*, THtmlInLine*, bool& AAccept, bool) { AAccept = !Refus; }
  void Change(TVnCustomHTMLViewer*, THtmlInLine* I)
  {
    ++ChangesListe;
    Changes.push_back(ValeurChange ? I->Value() : I->Id());
  }
  void Clic(TVnCustomHTMLViewer*, TShiftState, const std::string& AProc, THtmlContent*) { Procedures.push_back(AProc); }
  void Bouton(TVnCustomHTMLViewer*, THtmlInLine* I) { Boutons.push_back(I->Value()); }
  void CanEdit(TVnCustomHTMLViewer*, THtmlInLine*, bool& AAccept, const std::string& AText)
  {
    TextePropose = AText;
    AAccept = !Refus;
  }
  // Checks that the viewer proposes the caret at the end of the text, then may replace that
  // proposal by peEraseAll through the reference.
  void PrepareEdit(TVnCustomHTMLViewer*, THtmlInLine*, const std::string& AText, TypePrepareEdit& APrepare)
  {
    EXPECT_EQ(APrepare, peSelectEnd);
    TextePropose = AText;
    if (EffaceTout)
      APrepare = peEraseAll;
  }
  // The request is noted before the answer is given, so links the host keeps for itself are in the
  // list as well.
  void AvantNavigation(TVnCustomHTMLViewer*, THtmlContent* AHC, bool& AExecute)
  {
    Demandes.push_back(AHC);
    AExecute = Executer;
  }
  // Shares its list with Out, so the order of entering and leaving can be checked. Asking for
  // noeSelection gives the node an effect that the viewer has to remove later, on which the hover
  // test depends.
  void Over(TVnCustomHTMLViewer*, TShiftState, const std::string& AProc, THtmlContent*, TypeNodeOverEffects& E)
  {
    Survols.push_back(AProc);
    E.Inclure(noeSelection);
  }
  void Out(TVnCustomHTMLViewer*, TShiftState, const std::string& AProc, THtmlContent*) { Survols.push_back(AProc); }
  // Away from any block the cursor proposed by the viewer is returned unchanged, so the default
  // one stays in force there.
  TCursor Curseur(TVnCustomHTMLViewer*, TCursor C, const std::vector<THtmlBlock*>& B, const std::vector<THtmlInLine*>&)
  {
    return B.empty() ? C : crHandPoint;
  }
  // Appends to the text received instead of replacing it: with no title and no node under the
  // mouse, the hint becomes " (0)".
  void Hint(TVnCustomHTMLViewer*, const std::vector<THtmlContent*>& N, std::string& H) { H += " (" + std::to_string(N.size()) + ")"; }
  void Popup(TObject*) { ++AvantMenu; }
};

// Puts a fresh viewer on a visible form for each test. Tests find nodes by text or id, aim the
// mouse at the centre of their rectangles and read what FE has noted. googletest builds a new
// fixture each time, so the counters start from zero.
class InteractionHtml : public FicheEssai
{
protected:
  void SetUp() override
  {
    // The base comes first because FFiche is used right after it. The form is shown and its
    // messages handled before the viewer is put on it. At 400 by 300 the viewer contains (390,
    // 290), which the tests use as a spot away from their short texts.
    FicheEssai::SetUp();
    FFiche->SetBounds(50, 50, 500, 400);
    FFiche->Show();
    Application->ProcessMessages();
    FVue = Creer<TVueEssai>(FFiche);
    FVue->SetBoundsRect(Rect(0, 0, 400, 300));
    FVue->SetParent(FFiche);
  }
  void TearDown() override
  {
    // The registrations end before the base takes the form down. Left in place, they would show
    // the next test a debug option or tools it did not ask for.
    FOutils.reset();
    FDebug.reset();
    FicheEssai::TearDown();
  }
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it; the failure is
  // recorded all the same.
  void Charger(const std::string& AHtml) { ASSERT_TRUE(FVue->ChargerHTML(AHtml)); }
  THtmlDocument& Doc() { return FVue->Document(); }
  // The first node whose own text, or whose id, is ATexte.
  THtmlInLine* Texte(const std::string& ATexte)
  {
    // The comparison is exact, blanks included: "aa " and " cc" have to be written with theirs.
    // Inputs and images are passed over by the test on hiText.
    for (THtmlContent* C : Doc().FlatChildNodes())
      if (auto* I = dynamic_cast<THtmlInLine*>(C); I && I->InLineType() == hiText && I->ClearText() == ATexte)
        return I;
    ADD_FAILURE() << "pas de texte " << ATexte;
    return nullptr;
  }
  // Goes through every kind of node, blocks as well as inlines, so the callers that need an inline
  // cast the result themselves.
  THtmlContent* ParId(const std::string& AId)
  {
    for (THtmlContent* C : Doc().FlatChildNodes())
      if (C->Id() == AId)
        return C;
    ADD_FAILURE() << "pas de noeud " << AId;
    return nullptr;
  }
  // Integer halves are enough to land inside: edges at 10 and 25 give 17.
  static TPoint Centre(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
  TPoint CentreDe(THtmlContent* N) { return Centre(N->ZoneRect()); }
  void ActiverDebug() { FDebug.emplace(Creer<TLecteurDebugEssai>()); }
  // The registration holds the object through an interface pointer, and the bare pointer returned
  // lets the test read what the viewer asked of it.
  TOutilsEssai* InscrireOutils()
  {
    auto* o = Creer<TOutilsEssai>();
    FOutils.emplace(IPtr<IInstanciateursServicesComposants>(o));
    return o;
  }
  // Items are found by their caption, so a changed caption in the menu has to be changed in these
  // tests too. The lookup is made anew at each call and reads the present state of the item.
  TMenuItem* Element(const std::string& ACaption)
  {
    TMenuItem* i = FVue->MenuContextuel()->Items()->Find(ACaption);
    EXPECT_NE(i, nullptr) << ACaption;
    return i;
  }
  // A selected piece is a node and an index into that node's list of text pieces, not a range of
  // characters. The result has one string per piece, in the order of the selection.
  std::vector<std::string> TextesSelection()
  {
    std::vector<std::string> L;
    for (const TTxtInfo& P : FVue->Selection())
      L.push_back(P.Noeud->TextArray()[static_cast<size_t>(P.Index)]);
    return L;
  }
  // Created with the form as owner, so the fixture does not delete it.
  TVueEssai* FVue = nullptr;
  TEcouteur FE;
  // Empty unless the test asks for the service, so that the same fixture serves with and without
  // it.
  std::optional<TInscriptionService<ILecteurOptionDebugHtml>> FDebug;
  std::optional<TInscriptionService<IInstanciateursServicesComposants>> FOutils;
};

// Three lines of three pieces each (a piece per text node).
const std::string TroisLignes = "<p>aa <b>bb</b> cc</p><p>dd <b>ee</b> ff</p><p>gg <b>hh</b> ii</p>";
}  // namespace

// The counters are never reset, so each expected value includes the steps before it: after the
// drag there is one press and no release, after the click two presses and one release.
TEST_F(InteractionHtml, ClicContreGlissement)
{
  Charger(TroisLignes);
  FVue->OnMouseUp = TMouseEvent(&FE, &TEcouteur::MouseUp);
  FVue->OnMouseDown = TMouseEvent(&FE, &TEcouteur::MouseDown);
  FVue->OnHitTestMouseUp = TVnHTMLViewerHitTestEvent(&FE, &TEcouteur::HitTestUp);
  FVue->OnHitTestClick = TVnHTMLViewerHitTestEvent(&FE, &TEcouteur::HitTestClic);
  int &LHauts = FE.Hauts, &LBas = FE.Bas, &LHautsHitTest = FE.HautsHitTest, &LClics = FE.Clics;
  // a drag selects, and fires no release event
  FVue->Glisser(CentreDe(Texte("aa ")), CentreDe(Texte(" ii")));
  EXPECT_FALSE(FVue->Selection().empty());
  EXPECT_EQ(LBas, 1);
  EXPECT_EQ(LHauts, 0);
  EXPECT_EQ(LHautsHitTest, 0);
  EXPECT_EQ(LClics, 0);
  // a click clears the selection and acts on the node: every release event
  FVue->Cliquer(CentreDe(Texte("ee")));
  // The selection made by the drag above is gone after a plain click.
  EXPECT_TRUE(FVue->Selection().empty());
  EXPECT_EQ(LBas, 2);
  EXPECT_EQ(LHauts, 1);
  EXPECT_EQ(LHautsHitTest, 1);
  EXPECT_EQ(LClics, 1);
  // within the double-click box it is still a click
  const TPoint P = CentreDe(Texte("ee"));
  // Press and release are sent apart because they differ by 3 pixels each way, a hand's tremble
  // that must not turn into a selection. The second release event shows it was taken as a click.
  FVue->Zone().MouseDown(mbLeft, {ssLeft}, P.X, P.Y);
  FVue->Zone().MouseUp(mbLeft, {}, P.X + 3, P.Y - 3);
  EXPECT_EQ(LHauts, 2);
}

TEST_F(InteractionHtml, SelectionsEtLeurTexte)
{
  Charger(TroisLignes);
  struct TCas
  {
    const char *De, *Vers;
    std::vector<std::string> Pieces;
  };
  // Pieces are smaller than text nodes. The node " cc" is cut into a blank and "cc", while "aa "
  // remains one piece with its blank at the end. That is why a drag from "bb" to " cc" gives three
  // strings.
  const TCas LCas[] = {
    // one line: only the pieces between the two x positions
    {"bb", " cc", {"bb", " ", "cc"}},
    {"aa ", "bb", {"aa ", "bb"}},
    // three lines: the upper line from the anchor, the whole middle one, the lower up to the mouse
    {"bb", "hh", {"bb", " ", "cc", "dd ", "ee", " ", "ff", "gg ", "hh"}},
  };
  for (const TCas& C : LCas) {
    // Each drag is repeated from the other end: pulling upwards or to the left must give the same
    // pieces in the same reading order.
    for (bool LMontant : {false, true}) {
      TPoint A = CentreDe(Texte(C.De)), B = CentreDe(Texte(C.Vers));
      if (LMontant)
        std::swap(A, B);
      FVue->Glisser(A, B);
      EXPECT_EQ(TextesSelection(), C.Pieces) << C.De << " → " << C.Vers << (LMontant ? " en montant" : "");
      // cleared by the next click
      FVue->Cliquer({2, 2});
      // Needed by the next turn as well, which must start from an empty selection.
      EXPECT_TRUE(FVue->Selection().empty());
    }
  }
  // two lines of two pieces: no separator within a line, CR LF between, none at the end
  FVue->Glisser(CentreDe(Texte("bb")), CentreDe(Texte("ee")));
  // The pieces "bb", " " and "cc" are joined as they are into "bb cc", then "dd " and "ee" into
  // "dd ee". The blanks come from the pieces themselves.
  EXPECT_EQ(FVue->TexteSelection(), "bb cc\r\ndd ee");
  // Ctrl+C copies it, Ctrl+A selects every piece, Escape changes nothing here
  EXPECT_EQ(FVue->Touche('C', {ssCtrl}), 0u);
  EXPECT_EQ(LireTextePressePapiers(), "bb cc\r\ndd ee");
  (void)FVue->Touche('A', {ssCtrl});
  EXPECT_EQ(FVue->TexteSelection(), "aa bb cc\r\ndd ee ff\r\ngg hh ii");
  (void)FVue->Touche(VK_ESCAPE);
  // Escape leaves the selection whole, so it is ViderSelection that empties it just below.
  EXPECT_EQ(FVue->TexteSelection(), "aa bb cc\r\ndd ee ff\r\ngg hh ii");
  FVue->ViderSelection();
  EXPECT_TRUE(FVue->Selection().empty());
  EXPECT_EQ(FVue->TexteSelection(), "");
  // without SelectText a drag selects nothing
  FVue->SetSelectText(false);
  FVue->Glisser(CentreDe(Texte("bb")), CentreDe(Texte("hh")));
  // The selection was already empty before this drag, which is what makes the check mean
  // something.
  EXPECT_TRUE(FVue->Selection().empty());
}

TEST_F(InteractionHtml, CasesRadiosEtInterrupteur)
{
  Charger("<p><input type=\"checkbox\" id=\"c\" checked onclick=\"caseCliquee\"> <input type=\"radio\" name=\"m\" id=\"r1\" checked> "
          "<input type=\"radio\" name=\"m\" id=\"r2\"> <input type=\"radio\" name=\"autre\" id=\"r3\" checked> "
          "<input type=\"toggleswitch\" id=\"t\"> <input type=\"checkbox\" id=\"d\" disabled></p>");
  // Looks the node up at each call, so it reads the state after the latest click. The cast holds
  // because each id passed to it belongs to an input.
  auto Coche = [&](const char* AId) { return static_cast<THtmlInLine*>(ParId(AId))->Checked(); };
  // Has Change note ids: what matters here is which field reported a change.
  FE.ValeurChange = false;
  std::vector<std::string>&LChanges = FE.Changes, &LProcedures = FE.Procedures;
  bool& LRefus = FE.Refus;
  FVue->OnCanCheck = TVnHTMLViewerCanCheck(&FE, &TEcouteur::CanCheck);
  FVue->OnInlineChanged = TVnHTMLViewerInlineEvent(&FE, &TEcouteur::Change);
  FVue->NodeOnMouseClick = TVnHTMLViewerNodeMouseEvent(&FE, &TEcouteur::Clic);

  // a ticked check box is cleared; its onclick does not fire once the change is taken
  FVue->Cliquer(CentreDe(ParId("c")));
  EXPECT_FALSE(Coche("c"));
  // a ticked radio stays ticked; another of its name clears it, a radio of another name stays
  FVue->Cliquer(CentreDe(ParId("r1")));
  // The click on a ticked radio leaves its state alone but still counts as a change: "r1" is in
  // the list checked below.
  EXPECT_TRUE(Coche("r1"));
  FVue->Cliquer(CentreDe(ParId("r2")));
  EXPECT_TRUE(Coche("r2"));
  EXPECT_FALSE(Coche("r1"));
  EXPECT_TRUE(Coche("r3"));
  // a toggle switch toggles
  FVue->Cliquer(CentreDe(ParId("t")));
  EXPECT_TRUE(Coche("t"));
  // Four clicks give four entries. The radio r1 was cleared by the click on r2 and reported
  // nothing for it.
  EXPECT_EQ(LChanges, (std::vector<std::string>{"c", "r1", "r2", "t"}));
  EXPECT_TRUE(LProcedures.empty());
  // refused: nothing changes, and the click goes on to the onclick procedure
  LRefus = true;
  FVue->Cliquer(CentreDe(ParId("c")));
  // The box was cleared by the first click, so an accepted change would have ticked it again.
  EXPECT_FALSE(Coche("c"));
  EXPECT_EQ(LChanges.size(), 4u);
  EXPECT_EQ(LProcedures, (std::vector<std::string>{"caseCliquee"}));
  // a disabled input and a viewer not editable ignore clicks
  LRefus = false;
  FVue->Cliquer(CentreDe(ParId("d")));
  EXPECT_FALSE(Coche("d"));
  FVue->SetEditable(false);
  FVue->Cliquer(CentreDe(ParId("t")));
  // The switch was ticked earlier. Still ticked after this click, it shows that a viewer that is
  // not editable left it alone.
  EXPECT_TRUE(Coche("t"));
  EXPECT_EQ(LChanges.size(), 4u);
}

TEST_F(InteractionHtml, BoutonEnfonceEtCliqueEtProcedures)
{
  Charger("<div onclick=\"divClic\"><p><input type=\"button\" id=\"b\" value=\"Lancer\"> <span id=\"s\">texte</span></p></div>");
  auto* B = static_cast<THtmlInLine*>(ParId("b"));
  std::vector<std::string>&LBoutons = FE.Boutons, &LProcedures = FE.Procedures;
  FVue->OnButtonClick = TVnHTMLViewerInlineEvent(&FE, &TEcouteur::Bouton);
  FVue->NodeOnMouseClick = TVnHTMLViewerNodeMouseEvent(&FE, &TEcouteur::Clic);
  const TPoint P = CentreDe(B);
  // Press and release are sent one by one, as the pushed state exists only between them.
  FVue->Zone().MouseDown(mbLeft, {ssLeft}, P.X, P.Y);
  EXPECT_TRUE(B->Down());
  FVue->Zone().MouseUp(mbLeft, {}, P.X, P.Y);
  EXPECT_FALSE(B->Down());
  EXPECT_EQ(LBoutons, std::vector<std::string>{"Lancer"});
  // The button stands inside a div with an onclick, and that procedure is not called: the button
  // has taken the click for itself.
  EXPECT_TRUE(LProcedures.empty());
  // the nearest onclick up the parents
  FVue->Cliquer(CentreDe(Texte("texte")));
  // Neither the text nor its span nor the paragraph has an onclick, so the search climbs as far as
  // the div.
  EXPECT_EQ(LProcedures, std::vector<std::string>{"divClic"});
}

TEST_F(InteractionHtml, EditeurLigne)
{
  Charger("<p>Nom : <input type=\"text\" id=\"n\" value=\"Dupont\" maxlength=\"20\"></p>");
  auto* N = static_cast<THtmlInLine*>(ParId("n"));
  std::vector<std::string>& LChanges = FE.Changes;
  bool& LRefus = FE.Refus;
  std::string& LTextePropose = FE.TextePropose;
  FVue->OnInlineChanged = TVnHTMLViewerInlineEvent(&FE, &TEcouteur::Change);
  FVue->OnCanEdit = TVnHTMLViewerCanEdit(&FE, &TEcouteur::CanEdit);
  FVue->OnPrepareEdit = TVnHTMLViewerPrepareEdit(&FE, &TEcouteur::PrepareEdit);
  // hovered: marked and shown with the edit cursor, released when the mouse leaves it
  FVue->Zone().MouseMove({}, CentreDe(N).X, CentreDe(N).Y);
  // Hovering alone marks the field; no editor has been opened yet.
  EXPECT_EQ(FVue->SaisieSurvolee(), N);
  EXPECT_TRUE(N->Over);
  EXPECT_EQ(FVue->Zone().GetCursor(), FVue->GetCursorEdit());
  FVue->Zone().MouseMove({}, 390, 290);
  EXPECT_EQ(FVue->SaisieSurvolee(), nullptr);
  EXPECT_FALSE(N->Over);
  struct TCas
  {
    WPARAM Touche;
    bool Refus;
    const char* Saisi;
    const char* Attendu;
  };
  // The rows depend on their order, since each starts from the value the one before left. Escape
  // keeps the typed text just as Enter does, hence "Martin" in the second row. In the third,
  // "Refusé" is turned down and the field still holds "Martin".
  const TCas LCas[] = {
    {VK_RETURN, false, "Durand", "Durand"}, {VK_ESCAPE, false, "Martin", "Martin"}, {VK_RETURN, true, "Refusé", "Martin"}};
  for (const TCas& C : LCas) {
    FVue->Cliquer(CentreDe(N));
    EXPECT_EQ(LTextePropose, N->Value()) << "OnPrepareEdit gets the field's value";
    TEdit* E = FVue->EditeurLigne();
    ASSERT_NE(E, nullptr);
    ASSERT_EQ(FVue->Editeur(), E);
    EXPECT_EQ(FVue->NoeudEdite(), N);
    EXPECT_TRUE(E->GetVisible());
    EXPECT_EQ(E->GetMaxLength(), 20);
    // The caret stands after the last character, as peSelectEnd asks.
    EXPECT_EQ(E->GetSelStart(), E->GetTextLength());
    E->SetText(C.Saisi);
    // Set only once the editor is open, so that the refusal bears on the typed text and not on the
    // opening.
    LRefus = C.Refus;
    // A variable of its own, because KeyDown writes 0 into it and the table is constant.
    WPARAM k = C.Touche;
    E->KeyDown(k, {});
    EXPECT_EQ(k, 0u) << "consumed";
    EXPECT_FALSE(E->GetVisible());
    // The editor is hidden and kept: E can still be read after the closing, while Editeur() gives
    // null as soon as no edition is under way.
    EXPECT_EQ(FVue->Editeur(), nullptr);
    EXPECT_EQ(N->Value(), C.Attendu) << C.Saisi;
    // The typed text was put to OnCanEdit on closing, even in the row where it is then refused.
    EXPECT_EQ(LTextePropose, C.Saisi);
  }
  // Three editions, two changes: the refused one reports none.
  EXPECT_EQ(LChanges, (std::vector<std::string>{"Durand", "Martin"}));
  // a press elsewhere ends the edition too
  LRefus = false;
  FVue->Cliquer(CentreDe(N));
  FVue->EditeurLigne()->SetText("Petit");
  // The value is checked before the button is released, so it is the press that ends the edition.
  FVue->Zone().MouseDown(mbLeft, {ssLeft}, 2, 2);
  EXPECT_EQ(N->Value(), "Petit");
  FVue->Zone().MouseUp(mbLeft, {}, 2, 2);
  // OnPrepareEdit may have the editor emptied
  FE.EffaceTout = true;
  FVue->Cliquer(CentreDe(N));
  // The field held "Petit" when it was clicked, so the empty text comes from peEraseAll.
  EXPECT_EQ(FVue->EditeurLigne()->GetText(), "");
  FVue->TerminerEdition();
}

TEST_F(InteractionHtml, EditeursListeEtMemo)
{
  // Lets the test move time forward itself. It is declared first so that it is in place before the
  // edition that the timer will end.
  THorlogeEssai LHorloge;
  Charger("<p><select id=\"s\"><option>rouge</option><option>vert</option><option>bleu clair</option></select></p>"
          "<p><textarea id=\"t\" rows=\"3\" cols=\"20\">ligne un</textarea> <textarea id=\"v\" maxlength=\"0\">fixe</textarea></p>");
  auto* S = static_cast<THtmlInLine*>(ParId("s"));
  int& LChanges = FE.ChangesListe;
  FVue->OnInlineChanged = TVnHTMLViewerInlineEvent(&FE, &TEcouteur::Change);
  // the list: one item per option, under the field, and a choice writes the field's text
  FVue->Cliquer(CentreDe(S));
  TListBox* L = FVue->EditeurListe();
  ASSERT_NE(L, nullptr);
  ASSERT_EQ(FVue->Editeur(), L);
  EXPECT_EQ(L->GetItems(), (std::vector<std::string>{"rouge", "vert", "bleu clair"}));
  // Three options for a height of four items, so the list has room for one more line than it has
  // choices.
  EXPECT_EQ(L->GetHeight(), L->GetItemHeight() * 4);
  // The list hangs from the bottom of the field's first rectangle.
  EXPECT_EQ(L->GetTop(), S->Rects()[0].Bottom);
  EXPECT_GE(L->GetWidth(), S->Rects()[0].Width());
  L->SetItemIndex(2);
  // Setting the index only marks a line; the click is what makes the choice and closes the list.
  L->Click();
  EXPECT_EQ(S->ClearText(), "bleu clair");
  EXPECT_FALSE(L->GetVisible());
  EXPECT_EQ(FVue->NoeudEdite(), nullptr);
  EXPECT_EQ(LChanges, 0) << "a choice fires no change";

  // the memo: the text area's text, written back by Escape
  auto* T = static_cast<THtmlInLine*>(ParId("t"));
  FVue->Cliquer(CentreDe(T));
  TMemo* M = FVue->EditeurMemo();
  ASSERT_NE(M, nullptr);
  ASSERT_EQ(FVue->Editeur(), M);
  EXPECT_EQ(M->GetText(), "ligne un");
  EXPECT_FALSE(M->GetReadOnly());
  EXPECT_TRUE(M->GetWordWrap());
  EXPECT_FALSE(M->GetWantTabs());
  M->SetText("ligne un modifiée");
  WPARAM k = VK_RETURN;
  M->KeyDown(k, {});
  // In the one-line editor the same key ends the edition. Here the way out is Escape, which also
  // keeps the text.
  EXPECT_TRUE(M->GetVisible()) << "Enter makes a new line";
  // Assigned again because the previous KeyDown may have changed the variable.
  k = VK_ESCAPE;
  M->KeyDown(k, {});
  EXPECT_FALSE(M->GetVisible());
  EXPECT_EQ(T->ClearText(), "ligne un modifiée");
  // The only change of the whole test so far, as the choice in the list reported none.
  EXPECT_EQ(LChanges, 1);
  // maxlength 0 opens read-only
  FVue->Cliquer(CentreDe(ParId("v")));
  EXPECT_TRUE(FVue->EditeurMemo()->GetReadOnly());
  FVue->TerminerEdition();
  // timer 2 ends an edition whose editor lost the focus
  FVue->Cliquer(CentreDe(T));
  // M was obtained at the first opening and is still the memo shown, after another field was
  // edited in between: the viewer reuses one memo.
  ASSERT_TRUE(M->GetVisible());
  // Losing the focus does not close the editor by itself here. The clock has to move on and the
  // messages have to be handled before the timer's event arrives.
  FFiche->SetActiveControl(nullptr);
  LHorloge.Avancer(60);
  Application->ProcessMessages();
  EXPECT_FALSE(M->GetVisible());
}

TEST_F(InteractionHtml, LiensRefusesOuOuverts)
{
  struct TCas
  {
    const char* Adresse;
    bool Ouverte;
  };
  const TCas LCas[] = {
    {"https://exemple.fr/aide", true},
    {"http://exemple.fr", true},
    {"mailto:support@exemple.fr", true},
    {"www.exemple.fr/aide", true},
    {"file:///etc/passwd", false},
    {"FILE:C:/Windows/notepad.exe", false},
    {"/usr/bin/xterm", false},
    {"../secret.txt", false},
    {"~/.bashrc", false},
    {"C:\\Windows\\System32", false},
    {"javascript:alert(1)", false},
    {"smb://serveur/partage", false},
    {"\\\\serveur\\partage", false},
    {"  ", false},
  };
  // The rule is tried directly on the class, without a document; the clicks further down check
  // that following a link obeys it.
  for (const TCas& C : LCas)
    EXPECT_EQ(TVnCustomHTMLViewer::AdresseLienOuvrable(C.Adresse), C.Ouverte) << C.Adresse;

  Charger("<p><a id=\"w\" href=\"https://exemple.fr/aide\">aide</a> <a id=\"f\" href=\"file:///etc/passwd\">fichier</a> "
          "<a id=\"l\" href=\"/usr/bin/xterm\">chemin</a></p>");
  std::vector<THtmlContent*>& LDemandes = FE.Demandes;
  bool& LExecuter = FE.Executer;
  FVue->OnBeforeBrowse = TVnHTMLViewerBeforeBrowse(&FE, &TEcouteur::AvantNavigation);
  FVue->Cliquer(CentreDe(Texte("aide")));
  FVue->Cliquer(CentreDe(Texte("fichier")));
  FVue->Cliquer(CentreDe(Texte("chemin")));
  // Three links clicked, one opened: the file address and the bare path stopped before
  // OuvrirAdresse.
  EXPECT_EQ(FVue->Ouvertes, std::vector<std::string>{"https://exemple.fr/aide"});
  // the host still sees every link, with its a element, and may keep it
  EXPECT_EQ(LDemandes, (std::vector<THtmlContent*>{ParId("w"), ParId("f"), ParId("l")}));
  LExecuter = false;
  FVue->Cliquer(CentreDe(Texte("aide")));
  // The address is one the viewer would open; it is the host's answer that holds it back this
  // time.
  EXPECT_EQ(FVue->Ouvertes.size(), 1u);
  // hovering a link shows the edit cursor
  const TPoint P = CentreDe(Texte("aide"));
  FVue->Zone().MouseMove({}, P.X, P.Y);
  EXPECT_EQ(FVue->Zone().GetCursor(), FVue->GetCursorEdit());
  EXPECT_NE(FVue->LienSurvole(), nullptr);
  FVue->Zone().MouseMove({}, 390, 290);
  EXPECT_EQ(FVue->LienSurvole(), nullptr);
  // Back on an empty spot, the cursor must return to the default and not keep the one of the link.
  EXPECT_EQ(FVue->Zone().GetCursor(), crDefault);
}

TEST_F(InteractionHtml, SurvolProceduresEtBulle)
{
  // The two blocks differ on purpose: a has both procedures and a title of its own, b has no
  // onmouseout and its title sits on an inner span.
  Charger("<div id=\"a\" onmouseover=\"entreeA\" onmouseout=\"sortieA\" title=\"Bloc A\"><p>dans a</p></div>"
          "<div id=\"b\" onmouseover=\"entreeB\"><p><span title=\"Mot\">dans b</span></p></div>");
  std::vector<std::string>& LJournal = FE.Survols;
  FVue->NodeOnMouseOver = TVnHTMLViewerNodeMouseOverEvent(&FE, &TEcouteur::Over);
  FVue->NodeOnMouseOut = TVnHTMLViewerNodeMouseEvent(&FE, &TEcouteur::Out);
  FVue->NodeOnCustomCursor = TVnHTMLViewerCustomCursor(&FE, &TEcouteur::Curseur);
  const TPoint A = CentreDe(Texte("dans a")), B = CentreDe(Texte("dans b"));
  FVue->Zone().MouseMove({}, A.X, A.Y);
  // A second move inside the same node must not report the entry again.
  FVue->Zone().MouseMove({}, A.X + 1, A.Y);
  EXPECT_EQ(FVue->Zone().GetCursor(), crHandPoint) << "the host's cursor";
  FVue->Zone().MouseMove({}, B.X, B.Y);
  FVue->Zone().MouseMove({}, 390, 290);
  // over once per node, an effect shown is dropped before the next over fires; out when leaving
  EXPECT_EQ(LJournal, (std::vector<std::string>{"entreeA", "sortieA"}));
  // hints: the innermost title, which OnHint may change
  EXPECT_EQ(FVue->HintZone(A.X, A.Y), "Bloc A");
  // The text has no title; the nearest ancestor with one is the span, whereas in block a the
  // search went up to the div.
  EXPECT_EQ(FVue->HintZone(B.X, B.Y), "Mot");
  // Set after the two checks above so that they see the titles unchanged.
  FVue->OnHint = TVnHTMLViewerOnHint(&FE, &TEcouteur::Hint);
  EXPECT_EQ(FVue->HintZone(390, 290), " (0)");
}

TEST_F(InteractionHtml, TexteBrut)
{
  // Built by appending because the line character takes several bytes in UTF-8 and cannot be
  // repeated as a single char.
  std::string Trait49;
  for (int i = 0; i < 49; ++i)
    Trait49 += "─";
  struct TCas
  {
    std::string Html, Texte;
  };
  // every text run is put after a blank; blocks start on a line of their own
  const TCas LCas[] = {
    {"<ul><li>un</li><li>deux</li></ul>", "●  un\r\n●  deux"},
    {"<head><script>x</script></head><p>seul</p><p>  </p><p>fin</p>", " seul\r\n fin"},
    {"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>",
     "┌" + Trait49 + "┐\r\n│  a│  b│ \r\n│  c│  d│ \r\n└" + Trait49 + "┘\r\n"},
  };
  for (const TCas& C : LCas) {
    Charger(C.Html);
    // In the second document neither the script's content nor the blank paragraph leaves a line,
    // so "seul" and "fin" follow each other. In the table each cell is a bar, two blanks and its
    // text, and each row ends with a bar and a blank.
    EXPECT_EQ(FVue->TexteBrut(), C.Texte) << C.Html;
  }
  // an unprepared document is prepared first
  Doc().SetHTMLString("<p>brut</p>");
  // SetHTMLString is called directly on the document, without the viewer's loading, so TexteBrut
  // meets a document it has to prepare itself.
  EXPECT_EQ(FVue->TexteBrut(), " brut");
}

TEST_F(InteractionHtml, MenuSansEtAvecDebug)
{
  Charger(TroisLignes);
  TPopupMenu* LMenu = FVue->MenuContextuel();
  ASSERT_NE(LMenu, nullptr);
  EXPECT_EQ(FVue->GetPopupMenu(), LMenu);
  // Twelve items exist from the start whatever the option; preparing the menu only changes which
  // are visible and enabled. The lists below are therefore read from the same menu each time.
  ASSERT_EQ(LMenu->Items()->Count(), 12);
  int& LAvantMenu = FE.AvantMenu;
  FVue->OnBeforePopup = TNotifyEvent(&FE, &TEcouteur::Popup);
  auto Visibles = [&] {
    std::vector<std::string> L;
    for (int i = 0; i < LMenu->Items()->Count(); ++i)
      if (LMenu->Items()->Items(i)->GetVisible())
        L.push_back(LMenu->Items()->Items(i)->GetCaption());
    return L;
  };
  // without the option: the separator and the copy, disabled while nothing is selected
  TPopupMenu::DefinirAfficheur(&AfficheurEssai);
  // Goes through the displayer installed just above, so the menu is noted and not shown.
  LMenu->Popup(100, 100);
  // Puts the usual displayer back at once; the setting is shared by all popup menus and would
  // otherwise reach the other tests.
  InstallerAfficheurMenusSurgissants();
  EXPECT_EQ(LAvantMenu, 1);
  EXPECT_EQ(GAffiches, std::vector<TPopupMenu*>{LMenu});
  EXPECT_EQ(Visibles(), (std::vector<std::string>{"-", "Copier la sélection"}));
  EXPECT_FALSE(Element("Copier la sélection")->GetEnabled());
  FVue->Glisser(CentreDe(Texte("aa ")), CentreDe(Texte("bb")));
  // States are worked out at this call. Without it the copy item would still be disabled from the
  // previous preparation, although something is now selected.
  FVue->PreparerMenu();
  EXPECT_TRUE(Element("Copier la sélection")->GetEnabled());
  Element("Copier la sélection")->Click();
  EXPECT_EQ(LireTextePressePapiers(), "aa bb");
  FVue->SetSelectText(false);
  FVue->PreparerMenu();
  // With selection turned off the copy item goes too and the separator remains alone.
  EXPECT_EQ(Visibles(), std::vector<std::string>{"-"});
  FVue->SetSelectText(true);

  // with it: every item, in order
  ActiverDebug();
  FVue->PreparerMenu();
  EXPECT_EQ(Visibles(),
            (std::vector<std::string>{"Afficher les contours des blocs", "Afficher les contours des inlines", "Afficher les parents",
                                      "Voir debugger", "Voir le source", "SaveToFile", "Extraire le texte", "Navigation automatique",
                                      "Recharger", "-", "Copier la sélection", "Transformer en texte brut"}));
  // Visible but disabled, because it acts on a debugger and none is open.
  EXPECT_FALSE(Element("Navigation automatique")->GetEnabled());

  // ten developer commands: the items with a handler, each running its item
  std::unique_ptr<TDbgCommandList> LCommandes = FVue->GetCommandesDebug();
  // Twelve items less the separator and "Navigation automatique" leave ten.
  ASSERT_EQ(LCommandes->Count(), 10);
  std::vector<std::string> LNoms;
  for (const TDbgCommand& C : *LCommandes)
    LNoms.push_back(C.Name);
  EXPECT_EQ(LNoms,
            (std::vector<std::string>{"Afficher les contours des blocs", "Afficher les contours des inlines", "Afficher les parents",
                                      "Voir debugger", "Voir le source", "SaveToFile", "Extraire le texte", "Recharger",
                                      "Copier la sélection", "Transformer en texte brut"}));
  // Runs the command of that name as the developer tool would, handing it to its own Execute. A
  // name not in the list runs nothing, so the checks after each call matter.
  auto Lancer = [&](const std::string& ANom) {
    for (TDbgCommand& C : *LCommandes)
      if (C.Name == ANom)
        C.Execute(C);
  };
  Lancer("Afficher les contours des blocs");
  EXPECT_TRUE(Element("Afficher les contours des blocs")->GetChecked());
  Lancer("Afficher les contours des blocs");
  // The command toggles: the same name twice brings the item back to unticked.
  EXPECT_FALSE(Element("Afficher les contours des blocs")->GetChecked());
  Lancer("Afficher les contours des inlines");
  // Left ticked on purpose, so that the loading at the end of the test has something to untick.
  EXPECT_TRUE(Element("Afficher les contours des inlines")->GetChecked());
  const int LAvant = FVue->MisesEnPage;
  Lancer("Recharger");
  // Reloading must lay the page out exactly once.
  EXPECT_EQ(FVue->MisesEnPage, LAvant + 1);
  Lancer("Transformer en texte brut");
  EXPECT_EQ(LireTextePressePapiers(), FVue->TexteBrut());
  // without registered tools the debugger and the source do nothing
  Lancer("Voir debugger");
  Lancer("Voir le source");
  // The debug option is on, but no tools are registered in this test: the commands exist, find no
  // factory and leave the item unticked.
  EXPECT_EQ(FVue->Debugger(), nullptr);
  EXPECT_FALSE(Element("Voir debugger")->GetChecked());
  // loading a document unticks the border items
  Charger(TroisLignes);
  EXPECT_FALSE(Element("Afficher les contours des inlines")->GetChecked());
}

TEST_F(InteractionHtml, EtiquettesDesParents)
{
  Charger("<div id=\"zone\" style=\"padding: 20px\"><ul><li><b>profond</b></li></ul></div>");
  THtmlInLine* T = Texte("profond");
  const std::vector<TEtiquetteParent> L = FVue->AfficherParents(CentreDe(T));
  // From the text upwards: text, b, li, ul and div, which makes five labels. Only the div has an
  // id, shown in brackets after its number.
  ASSERT_EQ(L.size(), 5u);
  const char* LTextes[] = {"1", "2", "3", "4", "5 [zone]"};
  THtmlContent* N = T;
  // Index and node climb together, so label i belongs to the ancestor i steps above the text,
  // label 0 being the text itself.
  for (size_t i = 0; i < L.size(); ++i, N = N->Parent()) {
    EXPECT_EQ(L[i].Texte, LTextes[i]);
    const TRect R = N->ZoneRect(), E = L[i].Rect;
    // Same centring on both axes: a node from 10 with a height of 30 and a label 12 high give 10 +
    // (30 - 12) / 2 = 19.
    const int YCentre = R.Top + (R.Height() - E.Height()) / 2, XCentre = R.Left + (R.Width() - E.Width()) / 2;
    // Four positions in turn keep the labels of nested nodes, whose rectangles nearly coincide,
    // from covering each other. The fifth label, i = 4, starts again at the left edge.
    switch (i % 4) {
      case 0:  // left edge, vertically centred
        EXPECT_EQ(E.Left, R.Left) << i;
        EXPECT_EQ(E.Top, YCentre) << i;
        break;
      case 1:  // top edge, horizontally centred
        EXPECT_EQ(E.Top, R.Top) << i;
        EXPECT_EQ(E.Left, XCentre) << i;
        break;
      case 2:  // ending at the right edge
        EXPECT_EQ(E.Right, R.Right) << i;
        EXPECT_EQ(E.Top, YCentre) << i;
        break;
      default:  // just above the top edge
        EXPECT_EQ(E.Bottom, R.Top) << i;
        EXPECT_EQ(E.Left, XCentre) << i;
        break;
    }
  }
  EXPECT_EQ(N, &Doc()) << "up to the document, not including it";
  // the frames and labels are drawn on the zone's buffer
  const TBitmap& B = FVue->Zone().Tampon();
  const TRect R = ParId("zone")->ZoneRect();
  // The div's own label is centred on this same left edge, so the pixel is taken a quarter of the
  // way down, where the frame shows.
  EXPECT_EQ(B.CouleurPixel(R.Left, R.Top + R.Height() / 4), clMaroon);
  // nothing under the point: no label
  EXPECT_TRUE(FVue->AfficherParents({-5, -5}).empty());
}

TEST_F(InteractionHtml, DebuggerEtSource)
{
  ActiverDebug();
  TOutilsEssai* O = InscrireOutils();
  Charger("<p id=\"p\">Texte du <b>noeud</b></p>");
  std::unique_ptr<TDbgCommandList> LCommandes = FVue->GetCommandesDebug();
  auto Lancer = [&](const std::string& ANom) {
    for (TDbgCommand& C : *LCommandes)
      if (C.Name == ANom)
        C.Execute(C);
  };
  // The remembered bounds belong to the class and outlive a viewer; emptying them keeps another
  // test's window out of this one.
  TVnCustomHTMLViewer::RectangleFenetreDebug() = {};
  Lancer("Voir debugger");
  ASSERT_NE(FVue->Debugger(), nullptr);
  TDebuggerEssai* D = O->Dernier;
  // Opening fills the tree once, and the form is shown by the viewer: the double does neither.
  EXPECT_EQ(D->Remplissages, 1);
  EXPECT_TRUE(D->Fiche->GetVisible());
  EXPECT_TRUE(Element("Voir debugger")->GetChecked());
  EXPECT_TRUE(Element("Navigation automatique")->GetEnabled());
  EXPECT_TRUE(Element("Navigation automatique")->GetChecked());
  // a hovered node is selected in the tree while the navigation is ticked
  FVue->Zone().MouseMove({}, CentreDe(Texte("noeud")).X, CentreDe(Texte("noeud")).Y);
  // Nothing had been selected before the move, so this single entry comes from the hover.
  EXPECT_EQ(D->Selectionnes, std::vector<THtmlContent*>{Texte("noeud")});
  // the developer closes it where it was moved to; the menu follows
  D->Fiche->SetBounds(120, 80, 420, 260);
  // Read before Close, as the form may no longer exist once the messages have been handled.
  const TRect LFermee = D->Fiche->BoundsRect();
  D->Fiche->Close();
  Application->ProcessMessages();
  EXPECT_EQ(FVue->Debugger(), nullptr);
  // The bounds kept are those of the moment of closing, 420 by 260, not the 300 by 200 the form
  // was created with.
  EXPECT_EQ(TVnCustomHTMLViewer::RectangleFenetreDebug(), LFermee);
  EXPECT_FALSE(Element("Voir debugger")->GetChecked());
  EXPECT_FALSE(Element("Navigation automatique")->GetEnabled());
  // reopened from the menu: a new debugger at those bounds
  Lancer("Voir debugger");
  ASSERT_EQ(O->Debuggers, 2);
  // The new form is again created at 300 by 200, so 420 by 260 can only come from the viewer
  // applying the remembered bounds.
  EXPECT_EQ(O->Dernier->Fiche->GetWidth(), LFermee.Width());
  EXPECT_EQ(O->Dernier->Fiche->GetHeight(), LFermee.Height());
  // loading a document closes it
  Charger("<p>autre</p>");
  EXPECT_EQ(FVue->Debugger(), nullptr);

  // the source in the memo; what the developer applies is loaded
  Lancer("Voir le source");
  // A single entry: the memo gets the source of the document now loaded, as it was given.
  ASSERT_EQ(O->Sources, std::vector<std::string>{"<p>autre</p>"});
  ASSERT_TRUE(O->Appliquer);
  // Stands for the developer pressing apply. The text must become the document's source and be
  // parsed too, hence the search for its text node below.
  O->Appliquer("<p>appliqué</p>");
  EXPECT_EQ(Doc().HTMLString(), "<p>appliqué</p>");
  EXPECT_NE(Texte("appliqué"), nullptr);
}

TEST_F(InteractionHtml, SourceEnregistreeEtOuverte)
{
  Charger("<p>Journal des sauvegardes</p>");
  const std::string A = FVue->EnregistrerEtOuvrirSource();
  // Called twice in a row, most likely within the same second, so a name made from the time alone
  // could come out the same for both.
  const std::string B = FVue->EnregistrerEtOuvrirSource();
  ASSERT_FALSE(A.empty());
  ASSERT_FALSE(B.empty());
  EXPECT_NE(A, B) << "a name already there is never written over";
  // Both files were handed over for opening, in order; TVueEssai noted the paths and started
  // nothing.
  EXPECT_EQ(FVue->Fichiers, (std::vector<std::string>{A, B}));
  const std::filesystem::path P(A);
  EXPECT_EQ(P.parent_path(), std::filesystem::temp_directory_path());
  EXPECT_TRUE(P.filename().string().starts_with("Html ")) << A;
  EXPECT_TRUE(P.filename().string().ends_with(".html")) << A;
  EXPECT_NE(P.filename().string().find("h"), std::string::npos);
  std::ifstream f(A, std::ios::binary);
  // The extra parentheses around the first iterator are needed: without them C++ would read the
  // line as the declaration of a function.
  std::string LContenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The file starts with the three bytes of the UTF-8 byte order mark and ends with a CR LF that
  // the source does not have. Reading in binary mode keeps both visible.
  EXPECT_EQ(LContenu, "\xEF\xBB\xBF<p>Journal des sauvegardes</p>\r\n");
  // The files are in the shared temporary folder and nothing else deletes them.
  std::filesystem::remove(A);
  std::filesystem::remove(B);
}
