/*
 * Tests a row of drawn buttons that acts as one control: how a press changes the checks in each
 * selection mode, how the width is shared out, and how state, colour and counter show. Checks,
 * widths and counters are mostly written straight into the buttons, then a repaint or a layout
 * call brings the rectangles up to date. Clicks aim at the centre of those rectangles, so the
 * layout must come first. The last test replaces the bitmaps with a canvas that records the texts
 * written.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawGroupButtons.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "Plateforme/Systeme/Format.h"
#include "tests/CommunProduits/Affichage/Saisies/HoteDessinEssai.h"

namespace
{

class DrawGroupButtonsTest : public HoteDessinTest
{
protected:
  // Adds buttons captioned "A", "B", "C" and so on. The checks are written directly, without the
  // mode's rules or any event, so a test can start from a state that a click would not produce.
  TDrawGroupButtons* CreerGroupe(uint8_t AMode, std::initializer_list<bool> ACoches, int ALargeur = 240)
  {
    TDrawGroupButtons* LGroupe = Creer<TDrawGroupButtons>(Bounds(0, 0, ALargeur, 20));
    // With the fitting to the contents turned off, the buttons share the width asked for.
    LGroupe->SetAjusterLargeur(false);
    LGroupe->SetModeSelection(AMode);
    int i = 0;
    for (bool c : ACoches) {
      LGroupe->AjouterBouton(std::string(1, static_cast<char>('A' + i)), clrGreen);
      LGroupe->Bouton(i++).FChecked = c;
    }
    // Fills in the buttons' rectangles, on which Centre depends.
    LGroupe->Redessiner();
    return LGroupe;
  }
  static std::vector<bool> Coches(TDrawGroupButtons* AGroupe)
  {
    std::vector<bool> LCoches;
    for (int32_t i = 0; i < AGroupe->NombreBoutons(); ++i)
      LCoches.push_back(AGroupe->EstCoche(i));
    return LCoches;
  }
  static TPoint Centre(TDrawGroupButtons* AGroupe, int32_t ABouton)
  {
    const TRect& R = AGroupe->Bouton(ABouton).FRect;
    return TPoint{R.Left + R.Width() / 2, R.Top + R.Height() / 2};
  }
};

TEST_F(DrawGroupButtonsTest, EachModeChangesTheChecksOfAClickItsOwnWay)
{
  struct TCas
  {
    const char* Nom;
    uint8_t Mode;
    std::vector<bool> Avant;
    int32_t Bouton;
    std::vector<bool> Apres;
  };
  // In mode 0 a press on the checked button unchecks it, leaving none; in mode 1 it stays checked.
  // Mode 2 flips only the pressed button. Mode 3 and the unknown mode 7 leave the checks alone.
  const TCas LCas[] = {
    {"exclusif, un autre", 0, {true, false, false}, 2, {false, false, true}},
    {"exclusif, le bouton coché", 0, {false, true, false}, 1, {false, false, false}},
    {"radio, un autre", 1, {true, false, false}, 1, {false, true, false}},
    {"radio, le bouton coché", 1, {false, true, false}, 1, {false, true, false}},
    {"indépendants, coche", 2, {true, false, true}, 1, {true, true, true}},
    {"indépendants, décoche", 2, {true, false, true}, 2, {true, false, false}},
    {"poussoirs", 3, {true, false, false}, 2, {true, false, false}},
    {"mode inconnu", 7, {false, true, false}, 0, {false, true, false}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The helper wants a braced list, so the three values are passed one by one; each case must
    // hold three.
    TDrawGroupButtons* LGroupe = CreerGroupe(C.Mode, {C.Avant[0], C.Avant[1], C.Avant[2]});
    TRecepteurDessin LRecepteur;
    LGroupe->SetOnClicBouton(TEvenementClicBouton(&LRecepteur, &TRecepteurDessin::Bouton));
    const TPoint P = Centre(LGroupe, C.Bouton);
    // The checks change and the event fires on the press, before Click.
    LGroupe->MouseDown(TShiftState{ssLeft}, P.X, P.Y);
    EXPECT_EQ(Coches(LGroupe), C.Apres);
    // The event fires once in each mode, even where no check changes.
    EXPECT_EQ(LRecepteur.Boutons, (std::vector<int32_t>{C.Bouton}));
    // Push buttons are down while pressed only.
    EXPECT_EQ(LGroupe->Bouton(C.Bouton).FDown, C.Mode == 3);
    EXPECT_EQ(LGroupe->EtatBouton(C.Bouton), C.Mode == 3 ? FBITI_Down : FBITI_Normal);
    // Click ends the press and lets a push button up again.
    LGroupe->Click();
    EXPECT_FALSE(LGroupe->Bouton(C.Bouton).FDown);
  }
}

TEST_F(DrawGroupButtonsTest, ARefusedClickRestoresTheChecks)
{
  for (uint8_t LMode : {0, 1, 2}) {
    SCOPED_TRACE(int(LMode));
    TDrawGroupButtons* LGroupe = CreerGroupe(LMode, {true, false, true});
    TRecepteurDessin LRecepteur;
    // The handler now answers no, and the group must undo what the press did.
    LRecepteur.Accepter = false;
    LGroupe->SetOnClicBouton(TEvenementClicBouton(&LRecepteur, &TRecepteurDessin::Bouton));
    Cliquer(LGroupe, Centre(LGroupe, 1).X, Centre(LGroupe, 1).Y);
    // The whole row is restored, not just the pressed button: in mode 0 the press alone would have
    // given {false, true, false}.
    EXPECT_EQ(Coches(LGroupe), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(LRecepteur.Boutons, (std::vector<int32_t>{1}));
  }
}

TEST_F(DrawGroupButtonsTest, DisabledButtonsTakeNoClickCursorOrHint)
{
  TDrawGroupButtons* LGroupe = CreerGroupe(0, {false, false, false});
  LGroupe->SetHint("Présence");
  LGroupe->Bouton(1).FEnabled = false;
  TRecepteurDessin LRecepteur;
  LGroupe->SetOnClicBouton(TEvenementClicBouton(&LRecepteur, &TRecepteurDessin::Bouton));
  const TPoint P1 = Centre(LGroupe, 1), P0 = Centre(LGroupe, 0);
  Cliquer(LGroupe, P1.X, P1.Y);
  EXPECT_TRUE(LRecepteur.Boutons.empty());
  EXPECT_EQ(LGroupe->GetCurseurAt(P1.X, P1.Y, crArrow), crArrow);
  EXPECT_EQ(LGroupe->GetHintAt(P1.X, P1.Y), "");
  EXPECT_EQ(LGroupe->EtatBouton(1), FBITI_Disabled);
  EXPECT_EQ(LGroupe->GetCurseurAt(P0.X, P0.Y, crArrow), crHandPoint);
  EXPECT_EQ(LGroupe->GetHintAt(P0.X, P0.Y), "Présence");
  // Disabling the group prevails over its buttons: button 0 is still enabled on its own.
  LGroupe->SetEnabled(false);
  EXPECT_EQ(LGroupe->GetCurseurAt(P0.X, P0.Y, crArrow), crArrow);
  Cliquer(LGroupe, P0.X, P0.Y);
  EXPECT_TRUE(LRecepteur.Boutons.empty());
  EXPECT_EQ(LGroupe->GetCaptionBouton(0), "A");
  // A rank past the last button gives an empty caption.
  EXPECT_EQ(LGroupe->GetCaptionBouton(9), "");
}

TEST_F(DrawGroupButtonsTest, ButtonsShareTheWidthAndTheLastEndsTheRow)
{
  const int G = AdapterAuDPICourant(2);
  TDrawGroupButtons* LGroupe = CreerGroupe(0, {false, false, false}, 100);
  // Each of the two gaps is 2 * G wide. With G = 2, w is (100 - 8) / 3 = 30: the buttons cover 0
  // to 30, 34 to 64 and 68 to 100, the last one taking the 2 pixels left by the division.
  const int w = (100 - 4 * G) / 3;
  const int h = LGroupe->GetHeight();
  EXPECT_EQ(LGroupe->Bouton(0).FRect, Rect(0, 0, w, h));
  EXPECT_EQ(LGroupe->Bouton(1).FRect, Rect(w + 2 * G, 0, 2 * w + 2 * G, h));
  EXPECT_EQ(LGroupe->Bouton(2).FRect, Rect(2 * w + 4 * G, 0, 100, h));
  // A width set on one button shifts the next ones but does not widen them: with G = 2, button 1
  // goes from 14 to 44.
  LGroupe->Bouton(0).FWidth = 10;
  // The rectangles are recalculated explicitly, as writing the field does not lay out the row.
  LGroupe->CalculerDisposition();
  EXPECT_EQ(LGroupe->Bouton(0).FRect, Rect(0, 0, 10, h));
  EXPECT_EQ(LGroupe->Bouton(1).FRect, Rect(10 + 2 * G, 0, 10 + 2 * G + w, h));
  EXPECT_EQ(LGroupe->BoutonEn(5, 5), 0);
  // x = 11 falls in the gap after the narrowed button, which belongs to no button.
  EXPECT_EQ(LGroupe->BoutonEn(11, 5), -1);
  EXPECT_EQ(LGroupe->BoutonEn(99, 5), 2);
}

TEST_F(DrawGroupButtonsTest, CheckedFillsComeFromTheTableAndTheButtonStateForTheButtonColour)
{
  TDrawGroupButtons* LGroupe = CreerGroupe(2, {false});
  struct TCas
  {
    TGroupButtonColor Couleur;
    EnumFBITypeImage Etat;
    TColor Attendu;
  };
  // Only clrButton is tried in several states, and there Click and Down share one fill. The
  // clrCustom case returns the button's own FColor.
  const TCas LCas[] = {
    {clrRed, FBITI_Normal, 0x361DE4},         {clrLightRed, FBITI_Normal, 0x716DF1},  {clrOrange, FBITI_Normal, 0x46A4E6},
    {clrLightOrange, FBITI_Normal, 0xA2D0F2}, {clrGreen, FBITI_Down, 0x51771E},       {clrLightGreen, FBITI_Normal, 0xCCDDC3},
    {clrBlue, FBITI_Normal, 0xFF9966},        {clrLightBlue, FBITI_Normal, 0xFDCEB7}, {clrGray, FBITI_Disabled, 0xBDBDBD},
    {clrButton, FBITI_Normal, 0xF8F8F8},      {clrButton, FBITI_Disabled, 0xEDEDED},  {clrButton, FBITI_Click, 0x776E6B},
    {clrButton, FBITI_Down, 0x776E6B},        {clrButton, FBITI_MouseOn, 0xE2E2E2},   {clrButton, FBITI_DownMouseOn, 0x4B4B4B},
    {clrCustom, FBITI_Normal, 0x123456},
  };
  // Set for all the cases, which also shows that the other colours ignore it.
  LGroupe->Bouton(0).FColor = 0x123456;
  for (const TCas& C : LCas) {
    SCOPED_TRACE(testing::Message() << int(C.Couleur) << " " << int(C.Etat));
    LGroupe->Bouton(0).FActiveClr = C.Couleur;
    EXPECT_EQ(LGroupe->CouleurBouton(0, C.Etat), C.Attendu);
  }
}

TEST_F(DrawGroupButtonsTest, ACounterShowsItsMultiplicityWidensTheButtonsAndLightensTheCheckedFill)
{
  TDrawGroupButtons* LGroupe = CreerGroupe(2, {true, false}, 200);
  LGroupe->Bouton(0).FCaption = "Absent";
  LGroupe->Bouton(0).FActiveClr = clrRed;
  LGroupe->SetAjusterLargeur(true);
  // Measured before the counter is added, to isolate what the counter adds.
  const int LSans = LGroupe->CalculerLargeur();
  LGroupe->Bouton(0).FCompteurMulti = 3;
  TCanvas& C = FPrincipal.Canvas();
  // The counter is measured in bold, so the test's own measure needs the same style.
  C.Font().SetStyle(TFontStyles{fsBold});
  // Only the first button has a counter, yet both are widened by it, hence the factor 2.
  EXPECT_EQ(LGroupe->CalculerLargeur(), LSans + 2 * C.TextWidth("x3"));
  LGroupe->SetAjusterLargeur(false);
  LGroupe->Redessiner();
  // A copy, not a reference, because FRect is altered further down.
  const TRect R = LGroupe->Bouton(0).FRect;
  // A point near the corner shows the fill without the text; the counter lightens the red of a
  // checked button.
  EXPECT_EQ(FPrincipal.CouleurPixel(R.Left + 4, R.Top + 2), CouleurAttenuee(0x361DE4));
  // The caption must stop before the room kept for the counter.
  EXPECT_LE(LGroupe->Bouton(0).FDrawTextRect.Right, R.Right - C.TextWidth("x3"));
  // Unchecked, the counter does not change the face.
  LGroupe->Bouton(0).FChecked = false;
  LGroupe->Redessiner();
  EXPECT_EQ(FPrincipal.CouleurPixel(R.Left + 4, R.Top + 2), PaletteGris[2]);
  // The rectangles are narrowed by hand so that the caption no longer fits, and with no repaint in
  // between, which would lay them out again. The hint then gives the caption followed by the
  // counter.
  LGroupe->Bouton(0).FRect.Right = R.Left + 5;
  LGroupe->Bouton(0).FDrawTextRect = Rect(R.Left, R.Top, R.Left + 5, R.Bottom);
  EXPECT_EQ(LGroupe->GetHintAt(R.Left + 2, R.Top + 4), "Absent x3");
}

TEST_F(DrawGroupButtonsTest, TheHoveredButtonFollowsTheMouseUntilItLeaves)
{
  TDrawGroupButtons* LGroupe = CreerGroupe(3, {false, false, false});
  // Entering gives no position, so no button is hovered until the first move.
  LGroupe->MouseEnter();
  EXPECT_EQ(LGroupe->GetBoutonSurvole(), -1);
  LGroupe->MouseMove(TShiftState{}, Centre(LGroupe, 2).X, Centre(LGroupe, 2).Y);
  EXPECT_EQ(LGroupe->GetBoutonSurvole(), 2);
  EXPECT_EQ(LGroupe->EtatBouton(2), FBITI_MouseOn);
  EXPECT_EQ(LGroupe->EtatBouton(0), FBITI_Normal);
  LGroupe->Bouton(2).FDown = true;
  EXPECT_EQ(LGroupe->EtatBouton(2), FBITI_DownMouseOn);
  // Leaving clears the hover but not FDown, so the state goes from DownMouseOn back to Down.
  LGroupe->MouseLeave();
  EXPECT_EQ(LGroupe->GetBoutonSurvole(), -1);
  EXPECT_EQ(LGroupe->EtatBouton(2), FBITI_Down);
}

TEST_F(DrawGroupButtonsTest, TheCellReadsTheCaptionsOfTheCheckedButtons)
{
  TDrawGroupButtons* LGroupe = CreerGroupe(2, {true, false, true});
  EXPECT_EQ(LGroupe->GetGenre(), gdcGroupeBoutons);
  EXPECT_EQ(LGroupe->GetCaptionsSelectionnees(), (std::vector<std::string>{"A", "C"}));
  LGroupe->SetCoche(1, true);
  // There is no button 7, and the call changes nothing.
  LGroupe->SetCoche(7, true);
  EXPECT_EQ(LGroupe->GetCaptionsSelectionnees(), (std::vector<std::string>{"A", "B", "C"}));
}

// On a canvas that records the texts: each button's counter at its right, then its caption in
// what is left.
TEST(DrawGroupButtonsTextes, TheCounterIsWrittenAtTheRightAndTheCaptionBeforeIt)
{
  TCanvasMetriquesFixes LCanvas;
  InitialiserPoliceParDefaut(&LCanvas.Font());
  TObjetPossede<TDrawGroupButtons> LGroupe(::Creer<TDrawGroupButtons>(nullptr, &LCanvas, &LCanvas, false, crHandPoint));
  LGroupe->SetVisible(true);
  LGroupe->SetAjusterLargeur(false);
  // The height of 0 is left for the group to work out.
  LGroupe->SetBounds(0, 0, 200, 0);
  LGroupe->AjouterBouton("Oui", clrGreen);
  LGroupe->AjouterBouton("Non", clrRed);
  LGroupe->Bouton(1).FCompteurMulti = 3;
  // Discards the texts written while the group was being set up, so that one repaint is recorded.
  LCanvas.Vider();
  LGroupe->Redessiner();
  std::vector<std::string> LTextes;
  for (const TTexteCapture& T : LCanvas.Textes())
    LTextes.push_back(T.Texte);
  // "x3" comes before "Non" because the counter is written first and the caption gets the space
  // that remains. "Oui" has no counter and writes its caption alone.
  EXPECT_EQ(LTextes, (std::vector<std::string>{"Oui", "x3", "Non"}));
  const TRect& R = LGroupe->Bouton(1).FRect;
  const int G = AdapterAuDPICourant(2);
  // Stops the test here if a text is missing, since the next lines index into the list.
  ASSERT_EQ(LCanvas.Textes().size(), 3u);
  // The counter ends half a gap inside the button: 1 pixel when G is 2.
  EXPECT_EQ(LCanvas.Textes()[1].Rect.Right, R.Right - G / 2);
  EXPECT_LE(LCanvas.Textes()[2].Rect.Right, LCanvas.Textes()[1].Rect.Left);
}

}  // namespace
