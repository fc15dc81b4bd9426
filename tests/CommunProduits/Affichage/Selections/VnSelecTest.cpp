// The choice pop-up: where it opens beside the rectangle it must not cover, its cut to the work
// area, its buttons and the results of its runs over a content of numbered lines.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Fiches/VnUtilitairesAffichage.h"
#include "CommunProduits/Affichage/Selections/VnSelec.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/CommunProduits/Affichage/Selections/ContenuSelecEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The work area ends 40 pixels above the bottom of the screen (1040 against 1080), so a placement
// computed from the screen instead of the work area gives a different bottom.
const TRect cEcran{0, 0, 1920, 1080};
const TRect cZone{0, 0, 1920, 1040};

// The fixture holds one pop-up and the content it shows. The content is a member, so it outlives a
// form that TearDown frees. A test that frees the form itself, or lets it free itself, must set
// FSelec back to null.
class VnSelecTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    // The monitor is declared before the base SetUp and withdrawn after the base TearDown, so
    // whatever the base class does with windows happens on this screen of 1920 by 1080 at 96 dpi.
    DefinirMoniteursHeadless({{cEcran, cZone, 96, true}});
    FicheEssai::SetUp();
  }
  void TearDown() override
  {
    // The pop-up goes before the base class takes its own form down. The test for null covers the
    // tests that have already let the pop-up go.
    if (FSelec)
      FSelec->Free();
    FSelec = nullptr;
    FicheEssai::TearDown();
    DefinirMoniteursHeadless({});
  }
  // Each call overwrites FSelec without freeing the form it held, so a test that needs several
  // pop-ups frees the current one before it calls this again.
  TVnSelec* Selec(const TRect& ARect = Bounds(200, 200, 80, 22))
  {
    FSelec = Creer<TVnSelec>("Choix", ARect);
    return FSelec;
  }
  // Runs AAction once the run's loop has started, then answers the run's result.
  template <class F>
  int32_t Executer(const TypeOptionsSelec& AOptions, const TypeOptionsListeSelec& AOptionsListe, F AAction)
  {
    // The action must be queued first, because Executer normally returns only when the form is
    // closed. The lambda reads FSelec when it runs, so Selec must have been called before. An
    // action that leaves the form open would keep the run from ending.
    Differer([this, AAction] { AAction(FSelec); });
    return FSelec->Executer(&FContenu, AOptions, AOptionsListe);
  }

  TVnSelec* FSelec = nullptr;
  TContenuSelecEssai FContenu;
};

struct CasPlacement
{
  // Printed with a failed comparison, since the cases share one EXPECT_EQ.
  const char* Nom;
  TRect Rect;
  int32_t Largeur, Hauteur;
  TRect Attendu;
};

TEST(VnSelecPlacementTest, BesideTheRectangleInsideTheWorkArea)
{
  // Bounds takes left, top, width and height. For "right edge" the left would be 1850 + 5 = 1855
  // and the right 2055, 135 too far, hence 1720. For "bottom edge" the top would be 925 and the
  // bottom 1225, 185 too far, hence 740. When both sides overflow, a form above ends 5 pixels over
  // the rectangle: 1000 - 5 - 300 = 695. One to the left ends 5 pixels before it: 1800 - 5 - 300 =
  // 1495. With no room above, 100 - 5 - 300 = -205 becomes 0.
  const CasPlacement cCas[] = {
    // Room on both sides: right + 5, bottom + 5.
    {"room", Bounds(100, 100, 50, 20), 200, 300, Bounds(155, 125, 200, 300)},
    // Only the right side overflows: moved left by the overflow.
    {"right edge", Bounds(1800, 100, 50, 20), 200, 300, Bounds(1720, 125, 200, 300)},
    // Only the bottom overflows: moved up by the overflow.
    {"bottom edge", Bounds(100, 900, 50, 20), 200, 300, Bounds(155, 740, 200, 300)},
    // Bottom-right corner, taller than wide: above the rectangle.
    {"corner, tall", Bounds(1800, 1000, 50, 20), 200, 300, Bounds(1720, 695, 200, 300)},
    // Bottom-right corner, as high as wide: still above.
    {"corner, square", Bounds(1800, 1000, 50, 20), 250, 250, Bounds(1670, 745, 250, 250)},
    // Bottom-right corner, wider than tall: to its left.
    {"corner, wide", Bounds(1800, 1000, 50, 20), 300, 200, Bounds(1495, 840, 300, 200)},
    // Above is not enough room: the top of the work area.
    {"corner, no room above", Bounds(1800, 100, 50, 900), 200, 300, Bounds(1720, 0, 200, 300)},
  };
  for (const CasPlacement& c : cCas)
    EXPECT_EQ(TVnSelec::CalculerPlacement(c.Rect, cZone, c.Largeur, c.Hauteur), c.Attendu) << c.Nom;
}

// In the first case the top starts at 125 and the bottom at 1625, which is 585 too low. Moving up
// gives -460, so the top becomes 0 and the height is cut from 1500 to 1040.
TEST(VnSelecPlacementTest, TallerThanTheWorkAreaIsCutButKeepsTwentyPixels)
{
  // Taller than the zone: moved up past its top, then cut to the zone.
  EXPECT_EQ(TVnSelec::CalculerPlacement(Bounds(100, 100, 50, 20), cZone, 200, 1500), Bounds(155, 0, 200, 1040));
  // A zone of 10 pixels: the cut leaves 20.
  const TRect LPetite{0, 0, 1920, 10};
  // The zone is only 10 high, and the least height of 20 wins over it: the result ends 10 pixels
  // below the zone.
  EXPECT_EQ(TVnSelec::CalculerPlacement(Bounds(100, 0, 50, 5), LPetite, 200, 100), Bounds(155, 0, 200, 20));
}

TEST_F(VnSelecTest, MadeWithItsButtonsAndTheListInItsPanel)
{
  TVnSelec* s = Selec();
  EXPECT_EQ(s->GetCaption(), "Choix");
  EXPECT_EQ(s->Liste()->GetParent(), s->PanelPrincipal());
  EXPECT_EQ(s->BoutonFermer()->GetCaption(), "Annuler");
  EXPECT_EQ(s->BoutonValider()->GetCaption(), "Valider");
  // Nothing has been loaded yet, so there is nothing to validate. The custom button stays hidden
  // until DefinirBoutonCustom is called.
  EXPECT_FALSE(s->BoutonValider()->GetEnabled());
  EXPECT_FALSE(s->BoutonCustom()->GetVisible());
  // Two buttons of 69 pixels and a gap of 3; the hidden custom button takes no room.
  EXPECT_EQ(s->LargeurBoutons(), 69 + 69 + 3);
  EXPECT_TRUE(s->GetKeyPreview());
  // The setter is called to show that it has no effect: key preview stays on for this form.
  s->SetKeyPreview(false);
  EXPECT_TRUE(s->GetKeyPreview());
}

TEST_F(VnSelecTest, AContentRefusingToLoadAborts)
{
  TVnSelec* s = Selec();
  FContenu.ChargementRefuse = true;
  // No action is queued here, as the refused load makes Executer return before there is a form to
  // close. Across these tests a run gives 1 when validated, 2 when cancelled and 3 when aborted; 0
  // means that the form is still open.
  EXPECT_EQ(s->Executer(&FContenu, {}, {}), 3);
  EXPECT_FALSE(s->GetVisible());
}

TEST_F(VnSelecTest, AsPopupBesideACornerRectangleItOpensAboveAndForgetsTheRectangle)
{
  TVnSelec* s = Selec(Bounds(1800, 1000, 50, 20));
  // Thirty lines make the form taller than wide, which is what selects the place above the
  // rectangle. The ASSERT_GT below checks this first, because a wide form would go to the left and
  // the expected bottom would mean nothing.
  FContenu.Nombre = 30;
  TRect LBornes{};
  const int32_t r = Executer({}, {}, [&](TVnSelec* f) {
    LBornes = f->BoundsRect();
    // The protected rectangle is already empty while the form is open, so it served only for the
    // opening position.
    EXPECT_TRUE(f->RectProtege().IsEmpty());
    f->BoutonFermer()->Click();
  });
  EXPECT_EQ(r, 2);
  ASSERT_GT(LBornes.Height(), LBornes.Width());
  EXPECT_EQ(LBornes.Bottom, 1000 - 5);
  EXPECT_LE(LBornes.Right, cZone.Right);
  EXPECT_FALSE(s->GetVisible());
}

// ChoisirLigne wraps a whole run and turns its result into a line number. The cancel value -7
// differs both from the five line numbers and from the -1 that stands for no default line, so the
// cases cannot be confused.
TEST_F(VnSelecTest, ChoosingOneLineAnswersTheLineOrTheCancelValue)
{
  struct Cas
  {
    const char* Nom;
    int32_t Defaut;
    bool Valider;
    int32_t Attendu;
  };
  const Cas cCas[] = {
    {"cancelled", 2, false, -7},
    {"validated", 2, true, 2},
    {"validated with nothing chosen", -1, true, -7},
  };
  for (const Cas& c : cCas) {
    TVnSelec* s = Selec();
    // The click is queued directly because ChoisirLigne starts the run itself. Taking c by
    // reference is fine here: the call below does not return before the click has been handled.
    Differer([s, &c] { (c.Valider ? s->BoutonValider() : s->BoutonFermer())->Click(); });
    EXPECT_EQ(s->ChoisirLigne(&FContenu, 5, c.Defaut, -7, {cSelecResterSurPerteFocus, cSelecAutodetruire}, {}, 0), c.Attendu) << c.Nom;
    // The run never frees itself nor stays when it loses the focus.
    EXPECT_FALSE(s->Options().Contient(cSelecAutodetruire)) << c.Nom;
    // Both options were passed in and both are gone afterwards. The caller needs the form alive
    // when the call returns, to read the chosen line.
    EXPECT_FALSE(s->Options().Contient(cSelecResterSurPerteFocus)) << c.Nom;
    EXPECT_EQ(s->BoutonValider()->GetModalResult(), 1) << c.Nom;
    s->Free();
    // Without this, TearDown would free the last form of the loop a second time.
    FSelec = nullptr;
  }
}

TEST_F(VnSelecTest, ASingleColumnTakesTheLeastWidthAskedAndTheFormFollows)
{
  TVnSelec* s = Selec();
  s->Liste()->DefinirColonnes({0}, {-50});
  int32_t LColonne = 0, LClient = 0, LListe = 0;
  // The sizes are read inside the run, once the list is loaded and the form has been fitted to it.
  Differer([&, s] {
    LColonne = s->Liste()->GetLargeurColonne(0);
    LClient = s->ClientWidth();
    LListe = s->Liste()->GetWidth();
    s->BoutonFermer()->Click();
  });
  // The column was defined with -50 and the last argument asks for at least 300. The list must
  // hold that column, and the client width is the list plus 8 pixels.
  EXPECT_EQ(s->ChoisirLigne(&FContenu, 5, 1, -1, {}, {}, 300), -1);
  EXPECT_GE(LColonne, 300);
  EXPECT_GE(LListe, LColonne);
  EXPECT_EQ(LClient, LListe + 8);
}

TEST_F(VnSelecTest, ChoosingSeveralLinesGivesThemOrNothingWhenCancelled)
{
  TVnSelec* s = Selec();
  Differer([s] { s->BoutonFermer()->Click(); });
  int32_t LResultat = -1;
  EXPECT_EQ(s->ChoisirLignes(&FContenu, 5, {1, 3}, {}, {cSelecAvecCheck}, LResultat).Length(), 0);
  EXPECT_EQ(LResultat, 2);
  s->Free();

  s = Selec();
  Differer([s] { s->BoutonValider()->Click(); });
  const TypeLignesSelec LLignes = s->ChoisirLignes(&FContenu, 5, {1, 3}, {}, {cSelecAvecCheck}, LResultat);
  EXPECT_EQ(LResultat, 1);
  // An assertion that stops the test, since the next two lines index the array.
  ASSERT_EQ(LLignes.Length(), 2);
  EXPECT_EQ(LLignes[0], 1);
  EXPECT_EQ(LLignes[1], 3);
}

// The single button keeps its result of 2, so a caller cannot tell from the result that a line was
// chosen. It has to rely on the content's Valider, which is called exactly once.
TEST_F(VnSelecTest, WithTheCloseButtonOnlyOneButtonReadsFermerAndGivesTwo)
{
  Selec();
  bool LValiderVisible = true;
  std::string LCaption;
  const int32_t r = Executer({cSelecAvecBoutonFermer}, {}, [&](TVnSelec* f) {
    LValiderVisible = f->BoutonValider()->GetVisible();
    LCaption = f->BoutonFermer()->GetCaption();
    f->BoutonFermer()->Click();
  });
  EXPECT_EQ(r, 2);
  EXPECT_FALSE(LValiderVisible);
  EXPECT_EQ(LCaption, "Fermer");
  // The content still heard the choice before the form closed as cancelled.
  EXPECT_EQ(FContenu.Entrees("Valider").size(), 1u);
}

TEST_F(VnSelecTest, ValidationOutcomesGiveTheResults)
{
  struct Cas
  {
    const char* Nom;
    bool Acceptee;
    bool RechargementRefuse;
    int32_t Attendu;
  };
  // A refused validation reloads the content. If the reload works the form stays open with a modal
  // result of 0; if it is refused too, the run aborts with 3.
  const Cas cCas[] = {
    {"accepted", true, false, 1},
    {"refused, reloaded", false, false, 0},
    {"refused, reload refused", false, true, 3},
  };
  for (const Cas& c : cCas) {
    TVnSelec* s = Selec();
    FContenu.ValidationAcceptee = c.Acceptee;
    FContenu.ChargementRefuse = false;
    int32_t LPendant = -1;
    const int32_t r = Executer({}, {}, [&](TVnSelec* f) {
      // The refusal is set only now, with the form open. Set before Executer, it would make the
      // first load fail and the validation would not be reached.
      FContenu.ChargementRefuse = c.RechargementRefuse;
      f->BoutonValider()->Click();
      LPendant = f->GetModalResult();
      // A result of 0 leaves the loop running, so the form is closed by hand and the run then
      // gives 2. This is why the final check maps an expected 0 to 2.
      if (LPendant == 0)
        f->BoutonFermer()->Click();
    });
    EXPECT_EQ(LPendant, c.Attendu) << c.Nom;
    EXPECT_EQ(r, c.Attendu == 0 ? 2 : c.Attendu) << c.Nom;
    s->Free();
    FSelec = nullptr;
  }
}

TEST_F(VnSelecTest, LosingTheFocusClosesUnlessToldToStay)
{
  TVnSelec* s = Selec();
  // The base form is shown so that another window can take the activation. In the first run
  // nothing is clicked: the loss of focus alone ends it, as a cancel.
  FFiche->Show();
  const int32_t r = Executer({}, {}, [&](TVnSelec*) { (void)SetActiveWindow(FFiche->Handle()); });
  EXPECT_EQ(r, 2);
  s->Free();

  s = Selec();
  bool LResteVisible = false;
  const int32_t r2 = Executer({cSelecResterSurPerteFocus}, {}, [&](TVnSelec* f) {
    (void)SetActiveWindow(FFiche->Handle());
    // Pending messages are handled before looking, so that a close waiting in the queue would show
    // up here.
    Application->ProcessMessages();
    LResteVisible = f->GetVisible() && f->GetModalResult() == 0;
    f->BoutonFermer()->Click();
  });
  EXPECT_TRUE(LResteVisible);
  EXPECT_EQ(r2, 2);
}

TEST_F(VnSelecTest, TheApplicationTerminatingAbortsTheRun)
{
  Selec();
  EXPECT_EQ(Executer({}, {}, [](TVnSelec*) { Application->Terminate(); }), 3);
  // Terminate acts on the Application shared by the tests, so its state is reset for those that
  // follow.
  Application->Reinitialiser();
}

TEST_F(VnSelecTest, ASelfFreeingRunAnswersAtOnceAndGoesWhenClosed)
{
  TVnSelec* s = Selec();
  // Counted after Selec, so the pop-up is included and the count must drop by one in the end.
  const int LFiches = Screen->FormCount();
  EXPECT_EQ(s->Executer(&FContenu, {cSelecAutodetruire}, {}), 0);
  EXPECT_TRUE(s->GetVisible());
  // The form frees itself from here on, so the fixture forgets it before the click; TearDown would
  // otherwise free it again.
  FSelec = nullptr;
  s->BoutonFermer()->Click();
  Application->ProcessMessages();
  EXPECT_EQ(Screen->FormCount(), LFiches - 1);
}

TEST_F(VnSelecTest, TheModalRunUsesThePlatformLoop)
{
  Selec();
  FContenu.ValidationAcceptee = true;
  bool LModale = false;
  EXPECT_EQ(Executer({cSelecModale}, {},
                     [&](TVnSelec* f) {
                       // Read during the run, as the form is modal only for that time.
                       LModale = f->EstModale();
                       f->BoutonValider()->Click();
                     }),
            1);
  EXPECT_TRUE(LModale);
}

// The action's answer selects what follows: 0 reloads nothing, 1 reloads and keeps the choice, 2
// reloads and clears it. A refused reload aborts the run with 3, as it does after a refused
// validation.
TEST_F(VnSelecTest, TheCustomButtonReloadsAsItsActionAnswers)
{
  struct Cas
  {
    int32_t Reponse;
    bool Refus;
    const char* Rechargement;  // nullptr: none
    int32_t Resultat;  // 0: still open
  };
  const Cas cCas[] = {{0, false, nullptr, 0},
                      {1, false, "ChargerLignes garder", 0},
                      {2, false, "ChargerLignes vider", 0},
                      {1, true, "ChargerLignes garder", 3}};
  for (const Cas& c : cCas) {
    TVnSelec* s = Selec();
    TRect LZone{}, LAttendue{};
    s->DefinirBoutonCustom("Ajouter", [&, s](const TRect& AZone) {
      LZone = AZone;
      // The expected rectangle is taken inside the action, while the form is on screen. It is that
      // of the inner list, and it must equal the zone passed in.
      LAttendue = RectEcranControle(s->Liste()->ListeChoix());
      return c.Reponse;
    });
    EXPECT_TRUE(s->BoutonCustom()->GetVisible());
    EXPECT_EQ(s->BoutonCustom()->GetCaption(), "Ajouter");
    // The custom button adds its 73 pixels and a second gap of 3 to the 141 of the other two: 217.
    EXPECT_EQ(s->LargeurBoutons(), 69 + 69 + 3 + 73 + 3);
    int32_t LPendant = -1;
    const int32_t r = Executer({}, {}, [&](TVnSelec* f) {
      // The journal already holds the first load, so it is cleared before the click. Its first
      // entry is then the reload, and an empty journal proves that there was none.
      FContenu.Journal.clear();
      FContenu.ChargementRefuse = c.Refus;
      f->BoutonCustom()->Click();
      LPendant = f->GetModalResult();
      if (LPendant == 0)
        f->BoutonFermer()->Click();
    });
    EXPECT_EQ(LPendant, c.Resultat) << c.Reponse;
    EXPECT_EQ(r, c.Resultat == 0 ? 2 : c.Resultat) << c.Reponse;
    EXPECT_FALSE(LZone.IsEmpty()) << c.Reponse;
    EXPECT_EQ(LZone, LAttendue) << c.Reponse;
    if (c.Rechargement)
      EXPECT_EQ(FContenu.Journal.front(), c.Rechargement) << c.Reponse;
    else
      EXPECT_TRUE(FContenu.Journal.empty()) << c.Reponse;
    s->DefinirBoutonCustom("", nullptr);
    EXPECT_FALSE(s->BoutonCustom()->GetVisible());
    s->Free();
    FSelec = nullptr;
    // The last case leaves the refusal on; it is lifted so that a case added after it could load.
    FContenu.ChargementRefuse = false;
  }
}

TEST_F(VnSelecTest, AnEditDisablesTheButtonsUntilItEnds)
{
  TVnSelec* s = Selec();
  s->DefinirBoutonCustom("Ajouter", nullptr);
  // The list's edit event is called by hand, without a real edit or a run.
  s->SurEdition(s->Liste(), true);
  EXPECT_FALSE(s->BoutonCustom()->GetEnabled());
  EXPECT_FALSE(s->BoutonFermer()->GetEnabled());
  EXPECT_FALSE(s->BoutonValider()->GetEnabled());
  s->SurEdition(s->Liste(), false);
  EXPECT_TRUE(s->BoutonCustom()->GetEnabled());
  EXPECT_TRUE(s->BoutonFermer()->GetEnabled());
  // Valider does not simply come back enabled like the other two: it takes the state that the list
  // gives through EstValidable.
  EXPECT_EQ(s->BoutonValider()->GetEnabled(), s->Liste()->EstValidable());
}

TEST_F(VnSelecTest, AParallelControlReservesItsRoomAndGoesBackToItsOwner)
{
  struct Cas
  {
    TAlign Align;
    bool Largeur;
  };
  // A control at the top or bottom reserves height and one at a side reserves width; the other
  // direction must stay at 0.
  for (const Cas& c : {Cas{alTop, false}, Cas{alBottom, false}, Cas{alLeft, true}, Cas{alRight, true}}) {
    TVnSelec* s = Selec();
    auto* LControle = Creer<TVnSkinPanel>(FFiche);
    LControle->SetBounds(0, 0, 120, 60);
    s->DefinirControleParallele(LControle, c.Align, true);
    EXPECT_EQ(LControle->GetParent(), s);
    EXPECT_EQ(LControle->GetAlign(), c.Align);
    const int LMarges = c.Largeur ? LControle->Margins().GetLeft() + LControle->Margins().GetRight()
                                  : LControle->Margins().GetTop() + LControle->Margins().GetBottom();
    // The reserved room is the control's size in that direction, 60 high or 120 wide, plus its two
    // margins there.
    EXPECT_EQ(c.Largeur ? s->LargeurSupp() : s->HauteurSupp(), (c.Largeur ? 120 : 60) + LMarges);
    EXPECT_EQ(c.Largeur ? s->HauteurSupp() : s->LargeurSupp(), 0);
    if (c.Largeur) {
      // A control at a side also sets the least height of the list to its own 60 pixels, so that
      // it is not cut by a short list.
      EXPECT_EQ(s->Liste()->GetHauteurMin(), 60);
    }
    s->Free();
    FSelec = nullptr;
    // The control belongs to FFiche and only lost its parent when the pop-up went; it still exists
    // and the test frees it.
    EXPECT_EQ(LControle->GetParent(), nullptr);
    LControle->Free();
  }
}

TEST_F(VnSelecTest, ThePopupTallerThanTheWorkAreaIsCutToIt)
{
  // Replaces the monitor set by SetUp with one whose work area is 300 high, before the form is
  // made. Forty lines need more than that, so the form fills the area from 0 to 300.
  DefinirMoniteursHeadless({{cEcran, Bounds(0, 0, 1920, 300), 96, true}});
  TVnSelec* s = Selec(Bounds(100, 100, 50, 20));
  FContenu.Nombre = 40;
  TRect LBornes{};
  const int32_t r = Executer({}, {}, [&](TVnSelec* f) {
    LBornes = f->BoundsRect();
    f->BoutonFermer()->Click();
  });
  EXPECT_EQ(r, 2);
  EXPECT_EQ(LBornes.Top, 0);
  EXPECT_EQ(LBornes.Bottom, 300);
  EXPECT_TRUE(s->Adapte());
}
TEST_F(VnSelecTest, TheListAsksForASizeUnlessTheOptionsKeepIt)
{
  struct Cas
  {
    const char* Nom;
    TypeOptionsSelec Options;
    bool LargeurGardee, HauteurGardee;
  };
  const Cas cCas[] = {
    {"adapted", {}, false, false},
    {"width kept", {cSelecSansAdapterLargeur}, true, false},
    {"height kept", {cSelecSansAdapterHauteur}, false, true},
  };
  for (const Cas& c : cCas) {
    TVnSelec* s = Selec();
    TSize LAvant{}, LApres{}, LClient{};
    int32_t LHorsListe = 0;
    (void)Executer(c.Options, {}, [&](TVnSelec* f) {
      LAvant = {f->Liste()->GetWidth(), f->Liste()->GetHeight()};
      // Asks for a width of 400 and 60 pixels more than the present height. An option that keeps
      // one dimension must leave the other free to change.
      f->Redimensionner(f->Liste(), 400, LAvant.cy + 60);
      LApres = {f->Liste()->GetWidth(), f->Liste()->GetHeight()};
      LClient = {f->ClientWidth(), f->ClientHeight()};
      LHorsListe = f->ClientHeight() - f->Liste()->GetHeight();
      f->BoutonFermer()->Click();
    });
    EXPECT_EQ(LApres.cx, c.LargeurGardee ? LAvant.cx : 400) << c.Nom;
    EXPECT_EQ(LApres.cy, c.HauteurGardee ? LAvant.cy : LAvant.cy + 60) << c.Nom;
    // The form follows the list: its width, its height and the room of the panels and buttons.
    EXPECT_EQ(LClient.cx, LApres.cx + 8) << c.Nom;
    // The 36 pixels of height outside the list stay the same in the three cases, so the form's
    // height moves by as much as the list's.
    EXPECT_EQ(LHorsListe, 2 + 6 + 22 + 6) << c.Nom;
    // Once the form runs, the list never gets shorter than it is.
    s->Redimensionner(s->Liste(), 400, 10);
    EXPECT_EQ(s->Liste()->GetHeight(), LApres.cy) << c.Nom;
    // A size asked by the list does not count as a resize by the user, unlike a change of the
    // form's bounds.
    EXPECT_FALSE(s->Redimensionne()) << c.Nom;
    s->Free();
    FSelec = nullptr;
  }
}

TEST_F(VnSelecTest, TheContentIsFreedWithTheFormOnlyWhenAsked)
{
  // The flag lives outside the object, so it can still be read once the content has been
  // destroyed.
  class TContenuSuivi : public TContenuSelecEssai
  {
  public:
    explicit TContenuSuivi(bool* ALibere) : FLibere(ALibere) {}
    ~TContenuSuivi() override { *FLibere = true; }
    bool* FLibere;
  };
  for (const bool LDetruire : {false, true}) {
    bool LLibere = false;
    auto* LContenu = Creer<TContenuSuivi>(&LLibere);
    TVnSelec* s = Selec();
    const TypeOptionsSelec LOptions = LDetruire ? TypeOptionsSelec{cSelecDetruireContenu} : TypeOptionsSelec{};
    Differer([s] { s->BoutonFermer()->Click(); });
    EXPECT_EQ(s->Executer(LContenu, LOptions, {}), 2);
    // The check comes after this because the content goes with the form, not at the end of the
    // run. Without the option the caller still owns it and frees it below.
    s->Free();
    FSelec = nullptr;
    EXPECT_EQ(LLibere, LDetruire);
    if (!LDetruire)
      LContenu->Free();
  }
}

TEST_F(VnSelecTest, AnEmptyListShowsThePanelsCaptionInstead)
{
  TVnSelec* s = Selec();
  s->PanelPrincipal()->SetCaption("Aucun élève");
  // With no line the list is hidden, which leaves the panel's caption in view.
  FContenu.Nombre = 0;
  bool LListeVisible = true;
  (void)Executer({}, {}, [&](TVnSelec* f) {
    LListeVisible = f->Liste()->GetVisible();
    f->BoutonFermer()->Click();
  });
  EXPECT_FALSE(LListeVisible);
}

TEST_F(VnSelecTest, AResizeByTheUserIsRecordedAndTheListFollows)
{
  TVnSelec* s = Selec();
  bool LAvant = true;
  TSize LListe{}, LPanel{};
  (void)Executer({cSelecResizeable}, {}, [&](TVnSelec* f) {
    LAvant = f->Redimensionne();
    // Changing the form's bounds while it runs plays the part of the user's drag. The list must
    // then fill the client area of its panel.
    f->SetBounds(f->GetLeft(), f->GetTop(), f->GetWidth() + 50, f->GetHeight() + 40);
    LListe = {f->Liste()->GetWidth(), f->Liste()->GetHeight()};
    LPanel = {f->PanelPrincipal()->ClientWidth(), f->PanelPrincipal()->ClientHeight()};
    f->BoutonFermer()->Click();
  });
  EXPECT_FALSE(LAvant);
  EXPECT_TRUE(s->Redimensionne());
  EXPECT_TRUE(s->GetResizeable());
  EXPECT_EQ(LListe, LPanel);
}
}  // namespace
