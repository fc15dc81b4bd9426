/*
 * Checks the behaviour shared by the drawn controls through a minimal kind that fills its
 * rectangle in red and logs each painting. The fixture gives each control a main canvas and an
 * overlay canvas; the hover, highlight and permanent overlay states decide which of the two is
 * painted. The tests drive the mouse methods and setters directly, then read the log, the pixels
 * and the events received. Since creating, showing or moving a control can paint, they clear the
 * log just before the action they measure.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plateforme/Dessin/Bitmap.h"

namespace
{

// A kind that paints a filled square and records on which canvas, hovered or not, it painted.
class TDrawTemoin : public TDrawControl
{
  VN_CLASSE(TDrawTemoin, TDrawControl)
public:
  using TDrawControl::TDrawControl;

  void Initialiser() override { ++Initialisations; }
  void Finaliser() override
  {
    // The counter lives outside the control because it is read after the control is destroyed.
    // When null, nothing is counted.
    if (Finalisations)
      ++*Finalisations;
  }
  void Dessiner() override
  {
    // The canvas and the hover state are logged as they stand at the time of painting, since both
    // can change afterwards.
    Dessins.push_back(GetCanvas());
    Survols.push_back(EstSurvole());
    // This leaves the canvas brush red, which matters to the test on the client colour.
    GetCanvas()->Brush().SetColor(clRed);
    GetCanvas()->FillRect(GetBoundsRect());
  }
  // The width a control takes when its own width is set to 0.
  int CalculerLargeur() override { return LargeurContenu; }
  // The caption is drawn over the whole width.
  void CalculerMesures() override { FRectTexte = GetBoundsRect(); }

  int Initialisations = 0;
  int* Finalisations = nullptr;
  int LargeurContenu = 40;
  std::vector<TCanvas*> Dessins;
  std::vector<bool> Survols;
};

// What the host's callbacks and the control's handlers are told.
struct TRecepteur
{
  void Compter(TObject* ASender) { Appels.push_back(ASender); }
  // Serves as a refusal both for moving and for painting, the two events having the same form.
  bool Refuser(TObject*) { return false; }
  double Zoom(TObject*) { return 1.5; }
  std::vector<TObject*> Appels;
};

class DrawControlTest : public ::testing::Test
{
protected:
  // The control covers x from 10 to 70 and y from 10 to 30, which the points used by the tests
  // rely on. The fixture owns it, so a test must not free it.
  TDrawTemoin* Creer(bool ASurvolPermanent = false)
  {
    TDrawTemoin* LControle = ::Creer<TDrawTemoin>(nullptr, &FPrincipal.Canvas(), &FSurvol.Canvas(), ASurvolPermanent, crHandPoint);
    FControles.emplace_back(LControle);
    LControle->SetBounds(10, 10, 60, 20);
    LControle->SetVisible(true);
    return LControle;
  }

  TBitmap FPrincipal{120, 60};
  TBitmap FSurvol{120, 60};
  // Destroyed before the bitmaps declared above, whose canvases the controls point to.
  std::vector<TObjetPossede<TDrawTemoin>> FControles;
};

TEST_F(DrawControlTest, CreationRunsTheKindDefaultsAndDestructionFinalisesAfterTellingTheOwner)
{
  int LFinalisations = 0;
  // Created without the fixture's helper because the test frees it itself; in FControles it would
  // be freed a second time.
  TDrawTemoin* LControle = ::Creer<TDrawTemoin>(nullptr, &FPrincipal.Canvas(), nullptr, false, crDefault);
  EXPECT_EQ(LControle->Initialisations, 1);
  EXPECT_TRUE(LControle->GetEnabled());
  EXPECT_FALSE(LControle->GetVisible());
  EXPECT_TRUE(LControle->GetAjusterLargeur());
  // Colours start out unset, which lets the client colour be taken from the canvas later on.
  EXPECT_EQ(LControle->GetCouleurs(), (TCtrlColors{clNone, clNone, clNone, 0}));
  EXPECT_EQ(LControle->TailleCar(), FPrincipal.Canvas().TextExtent("0"));
  LControle->Finalisations = &LFinalisations;
  TRecepteur LRecepteur;
  LControle->SetNotificationDestruction(TNotificationDestructionCmd(&LRecepteur, &TRecepteur::Compter));
  LControle->Free();
  EXPECT_EQ(LFinalisations, 1);
  // Only the pointer's value is compared: the control no longer exists here.
  EXPECT_EQ(LRecepteur.Appels, std::vector<TObject*>{LControle});
}

TEST_F(DrawControlTest, RepaintDrawsPlainOnTheMainCanvasOrHoveredOnTheOverlayWhenPermanent)
{
  struct TCas
  {
    bool Permanent;
    TBitmap* Attendu;
    bool Survole;
  };
  // An ordinary control paints plain on the main canvas; one with a permanent overlay paints as
  // hovered on the overlay, although no mouse has moved over it.
  for (const TCas& LCas : {TCas{false, &FPrincipal, false}, TCas{true, &FSurvol, true}}) {
    SCOPED_TRACE(LCas.Permanent);
    TDrawTemoin* LControle = Creer(LCas.Permanent);
    LControle->Dessins.clear();
    LControle->Survols.clear();
    TRecepteur LRecepteur;
    LControle->SetOnApresDessin(TNotifyEvent(&LRecepteur, &TRecepteur::Compter));
    LControle->Redessiner();
    ASSERT_EQ(LControle->Dessins.size(), 1u);
    EXPECT_EQ(LControle->Dessins[0], &LCas.Attendu->Canvas());
    EXPECT_EQ(LControle->Survols[0], LCas.Survole);
    EXPECT_EQ(LRecepteur.Appels.size(), 1u);
    EXPECT_EQ(LCas.Attendu->CouleurPixel(30, 20), clRed);
  }
}

TEST_F(DrawControlTest, PositionRepaintsOnlyWhenNeitherHoveredNorOverlaidAndWhenTheHostAllowsIt)
{
  TDrawTemoin* LControle = Creer();
  TRecepteur LRecepteur;
  LControle->Dessins.clear();
  // Neither hovered nor overlaid, the control repaints once at its new place.
  LControle->SetPosition(TPoint{12, 10});
  EXPECT_EQ(LControle->Dessins.size(), 1u);

  LControle->MouseMove(TShiftState{}, 15, 15);
  ASSERT_TRUE(LControle->EstSurvole());
  LControle->Dessins.clear();
  // While hovered, the new position is stored but nothing is painted.
  LControle->SetPosition(TPoint{14, 10});
  EXPECT_TRUE(LControle->Dessins.empty());
  EXPECT_EQ(LControle->GetPosition(), (TPoint{14, 10}));

  // A refused move leaves the position as it was, at (14, 10).
  LControle->SetOnPeutDeplacer(TEvenementPeutDeplacer(&LRecepteur, &TRecepteur::Refuser));
  LControle->SetPosition(TPoint{50, 50});
  EXPECT_EQ(LControle->GetPosition(), (TPoint{14, 10}));

  // Hover and the refusal to move are both lifted, so that the refusal to paint is the one thing
  // left that can prevent the repaint. The log is cleared afterwards because leaving may paint.
  LControle->MouseLeave();
  LControle->SetOnPeutDeplacer({});
  LControle->SetOnPeutDessiner(TEvenementPeutDessiner(&LRecepteur, &TRecepteur::Refuser));
  LControle->Dessins.clear();
  LControle->SetPosition(TPoint{16, 10});
  EXPECT_TRUE(LControle->Dessins.empty());
}

TEST_F(DrawControlTest, ClickFiresOnlyOnAnEnabledPressedControlAndEndsThePress)
{
  struct TCas
  {
    const char* Nom;
    bool Enabled;
    bool Appuye;
    int Clics;
  };
  for (const TCas& LCas :
       {TCas{"enabled pressed", true, true, 1}, TCas{"enabled not pressed", true, false, 0}, TCas{"disabled pressed", false, true, 0}}) {
    SCOPED_TRACE(LCas.Nom);
    TDrawTemoin* LControle = Creer();
    TRecepteur LRecepteur;
    LControle->SetOnClick(TNotifyEvent(&LRecepteur, &TRecepteur::Compter));
    if (LCas.Appuye)
      LControle->MouseDown(TShiftState{ssLeft}, 20, 15);
    // Set after the press, so that the "disabled pressed" case holds a press taken while the
    // control was still enabled.
    LControle->SetEnabled(LCas.Enabled);
    LControle->Click();
    EXPECT_EQ(static_cast<int>(LRecepteur.Appels.size()), LCas.Clics);
    if (LCas.Clics) {
      // Checked only where the click fired; the other cases say nothing of the press that remains.
      EXPECT_FALSE(LControle->EstAppuye());
    }
  }
}

TEST_F(DrawControlTest, PressOnADisabledControlIsCancelledAndReleaseReportsThePress)
{
  TDrawTemoin* LControle = Creer();
  LControle->SetEnabled(false);
  LControle->MouseMove(TShiftState{}, 15, 15);
  // On a disabled control the press leaves it neither pressed nor hovered, so the release has
  // nothing to report.
  LControle->MouseDown(TShiftState{ssLeft}, 15, 15);
  EXPECT_FALSE(LControle->EstAppuye());
  EXPECT_FALSE(LControle->EstSurvole());
  EXPECT_FALSE(LControle->MouseUp(TShiftState{ssLeft}, 15, 15));

  LControle->SetEnabled(true);
  LControle->MouseDown(TShiftState{ssLeft}, 15, 15);
  // MouseUp tells whether a press was under way and ends it, hence false for the second release.
  EXPECT_TRUE(LControle->MouseUp(TShiftState{ssLeft}, 15, 15));
  EXPECT_FALSE(LControle->MouseUp(TShiftState{ssLeft}, 15, 15));
}

TEST_F(DrawControlTest, HintIsTheExplicitOneElseTheCaptionOnlyWhenTruncated)
{
  TDrawTemoin* LControle = Creer();
  // The exact width of the text is the limit: one pixel less cuts the caption and makes it the
  // hint, while the exact width shows it whole and gives no hint.
  const int LLargeur = FPrincipal.Canvas().TextWidth("Un libellé bien trop long pour tenir");
  struct TCas
  {
    std::string Hint;
    std::string Caption;
    int Largeur;
    std::string Attendu;
  };
  for (const TCas& LCas : {TCas{"", "Un libellé bien trop long pour tenir", LLargeur - 1, "Un libellé bien trop long pour tenir"},
                           TCas{"", "Un libellé bien trop long pour tenir", LLargeur, ""},
                           TCas{"Aide", "Un libellé bien trop long pour tenir", LLargeur - 1, "Aide"}}) {
    SCOPED_TRACE(LCas.Largeur);
    LControle->SetHint(LCas.Hint);
    LControle->SetCaption(LCas.Caption);
    LControle->SetWidth(LCas.Largeur);
    EXPECT_EQ(LControle->GetHintAt(12, 12), LCas.Attendu);
  }
}

TEST_F(DrawControlTest, WidthIsFixedOrTheContentsAndCursorFollowsTheEnabledState)
{
  TDrawTemoin* LControle = Creer();
  LControle->SetWidth(0);
  EXPECT_EQ(LControle->GetWidth(), 40);
  TRecepteur LRecepteur;
  LControle->SetOnZoom(TEvenementZoomHote(&LRecepteur, &TRecepteur::Zoom));
  // 11 * 1.5 is 16.5, and the result is 16, not 17.
  EXPECT_EQ(LControle->AppliquerZoom(11), 16);
  LControle->SetWidth(25);
  EXPECT_EQ(LControle->GetWidth(), 25);

  // The hand is the cursor given at creation; once disabled, the control returns the cursor passed
  // by the caller.
  EXPECT_EQ(LControle->GetCurseurAt(12, 12, crArrow), crHandPoint);
  LControle->SetEnabled(false);
  EXPECT_EQ(LControle->GetCurseurAt(12, 12, crArrow), crArrow);
}

TEST_F(DrawControlTest, HiddenControlContainsNothingAndLeavesTheHoverState)
{
  TDrawTemoin* LControle = Creer();
  EXPECT_TRUE(LControle->Contient(TPoint{15, 15}));
  // x = 75 is past the right edge, 10 + 60 = 70.
  EXPECT_FALSE(LControle->Contient(TPoint{75, 15}));
  LControle->MouseMove(TShiftState{}, 15, 15);
  LControle->SetVisible(false);
  EXPECT_FALSE(LControle->EstSurvole());
  EXPECT_FALSE(LControle->Contient(TPoint{15, 15}));
}

TEST_F(DrawControlTest, ActionCommandPlacesOnScreenAndHighlights)
{
  TDrawTemoin* LControle = Creer();
  // The host's offset is added to the control's position: (10 + 100, 10 + 200) gives (110, 210),
  // and the bottom is 210 + 20 = 230.
  LControle->SetDecalageHote(TPoint{100, 200});
  EXPECT_EQ(LControle->RectangleEcran(), Bounds(110, 210, 60, 20));
  EXPECT_EQ(LControle->PointBasGaucheEcran(), (TPoint{110, 230}));
  // The pressed look highlights the control, which also switches its drawing to the overlay canvas
  // until the look is removed.
  LControle->ActiverAspectEnfonce();
  EXPECT_TRUE(LControle->EstSurbrillance());
  EXPECT_EQ(LControle->GetCanvas(), &FSurvol.Canvas());
  LControle->DesactiverAspectEnfonce();
  EXPECT_FALSE(LControle->EstSurbrillance());
  EXPECT_EQ(LControle->GetCanvas(), &FPrincipal.Canvas());
}

TEST_F(DrawControlTest, ClientColourFollowsTheCanvasUnlessGivenAndPreparesTheCanvas)
{
  TDrawTemoin* LControle = Creer();
  // The brush is set just before placing the control, because earlier paintings left it red. With
  // no client colour given, the control takes the brush's yellow.
  FPrincipal.Canvas().Brush().SetColor(clYellow);
  LControle->SetPosition(TPoint{10, 10});
  EXPECT_EQ(LControle->GetCouleurs().FClientColor, clYellow);

  LControle->SetCouleurs(TCtrlColors{clNone, clNavy, clGreen, 0});
  // The last repaint turned the brush red again. Yellow is put back to show that the given navy
  // now wins over the canvas.
  FPrincipal.Canvas().Brush().SetColor(clYellow);
  LControle->SetPosition(TPoint{10, 10});
  EXPECT_EQ(LControle->GetCouleurs().FClientColor, clNavy);
  // The brush takes the client colour and the pen the third colour. The text comes out white
  // although none of the colours given is white.
  LControle->PreparerCanevas();
  EXPECT_EQ(FPrincipal.Canvas().Brush().GetColor(), clNavy);
  EXPECT_EQ(FPrincipal.Canvas().Pen().GetColor(), clGreen);
  EXPECT_EQ(FPrincipal.Canvas().Font().GetColor(), clWhite);
}

}  // namespace
