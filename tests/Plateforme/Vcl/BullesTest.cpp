// The application's hint requests in the headless window back end: a control that answers with
// one hint per zone (the cells of a grid), its hint rectangle, its reshow delay, and a control
// whose hints come from its answer alone.
#include <gtest/gtest.h>

#include <functional>

#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// Everything the displayer was told, in order: the text of a hint shown, or "-" when it is called
// without one to take the hint away.
std::vector<std::string> GAffichees;
void EnregistrerBulle(const THintInfo* AInfo) { GAffichees.push_back(AInfo ? AInfo->HintStr : "-"); }

// Two cells side by side, each with its own hint; the hint rectangle is the cell under the mouse.
class TDeuxCases : public TCustomControl
{
  VN_CLASSE(TDeuxCases, TCustomControl)
public:
  using TCustomControl::TCustomControl;
  // Chooses who decides whether the control is asked: the base class, its own ShowHint, or its
  // parent's.
  enum TypeRegle { rgHeritee, rgShowHint, rgParent };
  TypeRegle Regle = rgShowHint;
  // Delay in milliseconds before the same cell is asked again; 0 asks only once.
  int Reaffichage = 0;
  std::string Gauche = "gauche", Droite = "droite";
  // One letter per request, added even when the answer is empty, so that a test can tell "not
  // asked" from "asked but nothing to show".
  std::vector<std::string> Demandes;
  // As a grid does: asked whenever its ShowHint (or its host's) holds, whatever its Hint.
  bool FournitSesBulles() const override
  {
    switch (Regle) {
      case rgShowHint: return GetShowHint();
      case rgParent: return GetParent() && GetParent()->GetShowHint();
      default: return TCustomControl::FournitSesBulles();
    }
  }

protected:
  // The request carries a pointer to the hint's data in LParam, and the answer is written into it
  // in place.
  void CMHintShow(TMessage& AMessage) override
  {
    auto* i = reinterpret_cast<THintInfo*>(AMessage.LParam);
    // With the fixture's width of 100 the border is at 50: x = 49 is still the left cell and x =
    // 50 the right one.
    int m = GetWidth() / 2;
    bool g = i->CursorPos.X < m;
    i->CursorRect = g ? TRect{0, 0, m, GetHeight()} : TRect{m, 0, GetWidth(), GetHeight()};
    i->HintStr = g ? Gauche : Droite;
    i->ReshowTimeout = Reaffichage;
    Demandes.push_back(g ? "G" : "D");
  }
};

class Bulles : public ::testing::Test
{
protected:
  // The displayer is put in place before the form is shown, so no hint can escape the log. The
  // pauses belong to the global Application, hence the copies that TearDown puts back.
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    GAffichees.clear();
    TApplication::DefinirAfficheurBulle(&EnregistrerBulle);
    FPause = Application->GetHintPause();
    FPauseCourte = Application->GetHintShortPause();
    FDuree = Application->GetHintHidePause();
    // Pauses of 1 ms make a hint due almost at once; the tests still have to pump the loop for it
    // to appear.
    Application->SetHintPause(1);
    Application->SetHintShortPause(1);
    FFiche = Creer<TForm>(Application);
    FFiche->SetBounds(100, 100, 400, 300);
    FCases = Creer<TDeuxCases>(FFiche);
    FCases->SetBoundsRect(Bounds(10, 10, 100, 40));
    FCases->SetParent(FFiche);
    FCases->SetShowHint(true);
    FFiche->Show();
    Application->ProcessMessages();
  }
  // The hint is cancelled while its control still exists, and the messages left by the form's end
  // are pumped before the windows are closed down.
  void TearDown() override
  {
    Application->CancelHint();
    TApplication::DefinirAfficheurBulle(nullptr);
    Application->SetHintPause(FPause);
    Application->SetHintShortPause(FPauseCourte);
    Application->SetHintHidePause(FDuree);
    FFiche->Free();
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  // The point is in the control's own coordinates. Only messages already due are handled here, so
  // a hint that waits for its pause needs Attendre or Laisser afterwards.
  void Bouger(TControl* AControl, TPoint APoint)
  {
    InjecterSouris(WM_MOUSEMOVE, AControl->ClientToScreen(APoint));
    Application->ProcessMessages();
  }
  // Pumps the loop until the condition holds or about two seconds have gone (loaded machines).
  bool Attendre(const std::function<bool()>& ACondition)
  {
    for (int i = 0; i < 200 && !ACondition(); ++i) {
      (void)AttendreMessage(10);
      Application->ProcessMessages();
    }
    // Asked once more because the loop leaves after its last round without testing the condition
    // again.
    return ACondition();
  }
  // Pumps the loop for a while: long enough for every short timer to have ticked.
  void Laisser(int AMillisecondes)
  {
    // Rounds of 10 ms: 30 gives three, and a value under 10 gives none.
    for (int i = 0; i < AMillisecondes / 10; ++i) {
      (void)AttendreMessage(10);
      Application->ProcessMessages();
    }
  }
  size_t NombreAffichees() const { return GAffichees.size(); }
  TForm* FFiche = nullptr;
  TDeuxCases* FCases = nullptr;
  int FPause = 0, FPauseCourte = 0, FDuree = 0;
};
}  // namespace

TEST_F(Bulles, ChaqueCaseDonneSaBulleAuPassageDuBord)
{
  struct TPas
  {
    // Both lists below are cumulative from the start of the test, as the logs are not cleared
    // between steps.
    TPoint Point;
    std::vector<std::string> Affichees;  // the displayer's log once the step has settled
    std::vector<std::string> Demandes;
  };
  // The cells meet at x = 50.
  const TPas LPas[] = {
    {{10, 10}, {"gauche"}, {"G"}},
    {{40, 30}, {"gauche"}, {"G"}},  // inside the rectangle: nothing asked again
    {{49, 0}, {"gauche"}, {"G"}},
    {{50, 10}, {"gauche", "-", "droite"}, {"G", "D"}},
    {{90, 35}, {"gauche", "-", "droite"}, {"G", "D"}},
    {{20, 20}, {"gauche", "-", "droite", "-", "gauche"}, {"G", "D", "G"}},
  };
  for (const TPas& p : LPas) {
    Bouger(FCases, p.Point);
    // The result is ignored on purpose of the full comparison below, which prints the whole log if
    // the hint never came. Laisser then gives a surplus hint or request time to show up.
    Attendre([&] { return NombreAffichees() >= p.Affichees.size(); });
    Laisser(30);
    EXPECT_EQ(GAffichees, p.Affichees) << p.Point.X << "," << p.Point.Y;
    EXPECT_EQ(FCases->Demandes, p.Demandes) << p.Point.X << "," << p.Point.Y;
  }
}

TEST_F(Bulles, UneCaseSansBulleEstSuivieQuandMeme)
{
  // The left cell's text fits: it gives nothing, and the right one must still be asked.
  FCases->Gauche.clear();
  Bouger(FCases, {10, 10});
  // Waits on the requests, since an empty answer leaves nothing in the displayer's log to wait
  // for.
  ASSERT_TRUE(Attendre([&] { return FCases->Demandes.size() == 1; }));
  Laisser(30);
  EXPECT_TRUE(GAffichees.empty());
  Bouger(FCases, {70, 10});
  EXPECT_TRUE(Attendre([&] { return NombreAffichees() == 1; }));
  // No "-" comes before "droite": nothing was on show, so there was nothing to take away.
  EXPECT_EQ(GAffichees, (std::vector<std::string>{"droite"}));
  EXPECT_EQ(FCases->Demandes, (std::vector<std::string>{"G", "D"}));
}

TEST_F(Bulles, LaFinDeLaBulleLaisseLaCaseSuivanteDemander)
{
  // Short enough for the hint to go away by itself while the mouse stays still; TearDown restores
  // the former value.
  Application->SetHintHidePause(20);
  Bouger(FCases, {10, 10});
  ASSERT_TRUE(Attendre([&] { return NombreAffichees() == 2; }));
  EXPECT_EQ(GAffichees, (std::vector<std::string>{"gauche", "-"})) << "hidden after its delay";
  EXPECT_EQ(Application->ControleBulle(), nullptr);
  Bouger(FCases, {30, 10});
  Laisser(30);
  EXPECT_EQ(FCases->Demandes.size(), 1u) << "the same cell is not asked again";
  Bouger(FCases, {70, 10});
  // At least 3 and an index rather than the last entry: with a 20 ms life, the "-" that follows
  // "droite" may already be in the log.
  ASSERT_TRUE(Attendre([&] { return NombreAffichees() >= 3; }));
  EXPECT_EQ(GAffichees[2], "droite");
}

TEST_F(Bulles, LeDelaiDeReaffichageRedemande)
{
  struct TCas
  {
    int Reaffichage;
    bool Redemande;
  };
  for (const TCas c : {TCas{30, true}, TCas{0, false}}) {
    // Leaving the control ends the previous case's hint. The logs are cleared only after that, or
    // its "-" would count in the new case.
    Bouger(FFiche, {300, 200});
    GAffichees.clear();
    FCases->Demandes.clear();
    // The first case ends with another text here, so the second needs it set again.
    FCases->Gauche = "gauche";
    FCases->Reaffichage = c.Reaffichage;
    Bouger(FCases, {10, 10});
    ASSERT_TRUE(Attendre([&] { return NombreAffichees() == 1; })) << c.Reaffichage;
    if (!c.Redemande) {
      Laisser(100);
      EXPECT_EQ(FCases->Demandes.size(), 1u) << "no delay: asked once";
      EXPECT_EQ(GAffichees, (std::vector<std::string>{"gauche"}));
      continue;
    }
    // Three requests mean the delay has run at least twice without any mouse move.
    EXPECT_TRUE(Attendre([&] { return FCases->Demandes.size() >= 3; })) << "asked again while the mouse stays";
    EXPECT_EQ(GAffichees, (std::vector<std::string>{"gauche"})) << "the same answer keeps the hint";
    FCases->Gauche = "gauche modifiée";
    ASSERT_TRUE(Attendre([&] { return NombreAffichees() == 2; }));
    EXPECT_EQ(GAffichees.back(), "gauche modifiée") << "a new answer replaces it";
    // The requests must go on after an empty answer, otherwise the text set next could never
    // appear under a still mouse.
    FCases->Gauche.clear();
    ASSERT_TRUE(Attendre([&] { return NombreAffichees() == 3; }));
    EXPECT_EQ(GAffichees.back(), "-") << "an empty answer takes it away";
    FCases->Gauche = "de retour";
    ASSERT_TRUE(Attendre([&] { return NombreAffichees() == 4; }));
    EXPECT_EQ(GAffichees.back(), "de retour");
  }
}

// Each row crosses the rule with both ShowHint values and the Hint. With rgParent the control's
// own ShowHint plays no part: false under a form that says true shows "gauche", and true under a
// form that says false shows nothing.
TEST_F(Bulles, UnControleSansHintNeParticipeQueParSaSurcharge)
{
  struct TCas
  {
    TDeuxCases::TypeRegle Regle;
    bool ShowHint;
    std::string Hint;
    bool ShowHintFiche;
    std::vector<std::string> Affichees;
  };
  const TCas LCas[] = {
    {TDeuxCases::rgHeritee, true, "", true, {}},
    {TDeuxCases::rgHeritee, true, "|seulement longue", true, {}},
    {TDeuxCases::rgHeritee, false, "Texte", true, {}},
    {TDeuxCases::rgHeritee, true, "Texte", true, {"gauche"}},  // the answer wins over the Hint as before
    {TDeuxCases::rgShowHint, true, "", true, {"gauche"}},
    {TDeuxCases::rgShowHint, false, "", true, {}},
    {TDeuxCases::rgParent, false, "", true, {"gauche"}},
    {TDeuxCases::rgParent, true, "", false, {}},
  };
  for (const TCas& c : LCas) {
    Bouger(FFiche, {300, 200});
    GAffichees.clear();
    FCases->Demandes.clear();
    FCases->Regle = c.Regle;
    FCases->SetShowHint(c.ShowHint);
    FCases->SetHint(c.Hint);
    // Set after the control's own value, which must survive it: the rgShowHint row with false
    // under a true form expects no hint.
    FFiche->SetShowHint(c.ShowHintFiche);
    Bouger(FCases, {10, 10});
    // When no hint is expected there is nothing to wait for, and the fixed delay below is what
    // gives a wrong one its chance to appear.
    if (!c.Affichees.empty())
      Attendre([&] { return NombreAffichees() >= c.Affichees.size(); });
    Laisser(40);
    EXPECT_EQ(GAffichees, c.Affichees) << c.Regle << c.ShowHint << c.Hint << c.ShowHintFiche;
    // The lists hold one hint at most, so equal sizes mean that a control left out is not even
    // asked.
    EXPECT_EQ(FCases->Demandes.size(), c.Affichees.size()) << c.Regle << c.ShowHint << c.Hint << c.ShowHintFiche;
  }
}

TEST_F(Bulles, UnControleOrdinaireNEstDemandeQuUneFois)
{
  auto* b = Creer<TButton>(FFiche);
  b->SetBoundsRect(Bounds(10, 100, 75, 25));
  b->SetParent(FFiche);
  b->SetHint("Enregistrer");
  b->SetShowHint(true);
  // The points go to the far corners: in a button of 75 by 25, (74, 24) is the last pixel inside.
  for (TPoint p : {TPoint{5, 5}, TPoint{70, 20}, TPoint{0, 0}, TPoint{74, 24}}) {
    Bouger(b, p);
    Attendre([&] { return NombreAffichees() >= 1; });
    Laisser(20);
  }
  EXPECT_EQ(GAffichees, (std::vector<std::string>{"Enregistrer"})) << "the whole control is its rectangle";
  Bouger(FCases, {10, 10});
  // Three entries, because moving to another control first logs the "-" that takes the button's
  // hint away.
  ASSERT_TRUE(Attendre([&] { return NombreAffichees() == 3; }));
  EXPECT_EQ(GAffichees, (std::vector<std::string>{"Enregistrer", "-", "gauche"}));
}

TEST_F(Bulles, UnControleRetireNEstPlusSuivi)
{
  Bouger(FCases, {10, 10});
  ASSERT_TRUE(Attendre([&] { return NombreAffichees() == 1; }));
  // Freed while its hint is on show: the application must drop its pointer to the control at once,
  // without waiting for a mouse move.
  FCases->Free();
  FCases = nullptr;
  EXPECT_EQ(Application->ControleBulle(), nullptr);
  // A new control at the same place: asked for itself, from its own entry.
  auto* n = Creer<TDeuxCases>(FFiche);
  // Same bounds as the freed control, so anything remembered by place alone would be taken for the
  // new one.
  n->SetBoundsRect(Bounds(10, 10, 100, 40));
  n->SetParent(FFiche);
  n->SetShowHint(true);
  n->Droite = "nouvelle";
  // x = 70 falls in the right cell, whose text was changed to tell this control's answer from the
  // old one's.
  Bouger(n, {70, 10});
  ASSERT_TRUE(Attendre([&] { return n->Demandes.size() == 1; }));
  EXPECT_EQ(n->Demandes, (std::vector<std::string>{"D"}));
  // Only the last entry is compared, so the test does not depend on what the end of the old hint
  // logged.
  EXPECT_EQ(GAffichees.back(), "nouvelle");
}
