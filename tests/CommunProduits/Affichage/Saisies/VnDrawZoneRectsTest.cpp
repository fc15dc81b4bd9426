/*
 * Exercises a row of drawn zones through its layout, painting, mouse handling, hints and captions.
 * Most tests build a row on the host fixture, set a layout mode and often a selection mode,
 * redraw, then use the resulting rectangles to aim mouse calls or read pixels. A recorder object
 * collects the row's events so that their order and arguments can be compared. The last test works
 * apart from the fixture, on a canvas of fixed metrics that records the texts drawn.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawZoneRects.h"

#include <gtest/gtest.h>

#include <functional>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "Plateforme/Systeme/Format.h"
#include "tests/CommunProduits/Affichage/Saisies/HoteDessinEssai.h"

namespace
{

class DrawZoneRectsTest : public HoteDessinTest
{
protected:
  // The row comes back already redrawn, so its rectangles can be read at once. A test that later
  // changes captions, colours or the display of numbers has to redraw again before it checks what
  // is painted.
  TDrawZoneRects* CreerZones(const TRect& ABornes, uint8_t AMode, std::initializer_list<double> AValeurs)
  {
    TDrawZoneRects* LZones = Creer<TDrawZoneRects>(ABornes);
    LZones->SetMode(AMode);
    for (double v : AValeurs) {
      const int32_t LZone = LZones->AjouterZone(0x30A030, "", v);
      // Numbers shown start at 1 while zone indexes start at 0, so zone 0 shows "1".
      LZones->Zone(LZone).FNumeroAffiche = LZone + 1;
    }
    LZones->Redessiner();
    return LZones;
  }
  // Copies the rectangles in zone order, so one comparison covers the position, size and number of
  // zones.
  static std::vector<TRect> Rects(TDrawZoneRects* AZones)
  {
    std::vector<TRect> LRects;
    for (const TDrawZoneRects::TZoneRect& Z : AZones->Zones())
      LRects.push_back(Z.FRect);
    return LRects;
  }
  static std::vector<bool> Selections(TDrawZoneRects* AZones)
  {
    std::vector<bool> LEtats;
    for (const TDrawZoneRects::TZoneRect& Z : AZones->Zones())
      LEtats.push_back(Z.FStates.Contient(zsSelected));
    return LEtats;
  }
  // Valid only once the zone has its rectangle. Seven equal zones in a 350-pixel row are 50 wide,
  // so zone 5 spans 250 to 300 and its centre is at x = 275.
  static TPoint Centre(TDrawZoneRects* AZones, int32_t AZone)
  {
    const TRect& R = AZones->Zone(AZone).FRect;
    return TPoint{R.Left + R.Width() / 2, R.Top + R.Height() / 2};
  }
};

TEST_F(DrawZoneRectsTest, WithoutATotalTheProportionalRowKeepsTheHostRectangles)
{
  TDrawZoneRects* LZones = Creer<TDrawZoneRects>(Bounds(10, 5, 100, 20));
  LZones->AjouterZone(clRed, "", 0);
  LZones->AjouterZone(clBlue, "", 0);
  // Both values are 0, so there is no total to share the width by. The gap from 40 to 50 would not
  // survive a proportional layout, which makes it visible that these rectangles are kept as given.
  LZones->Zone(0).FRect = Rect(12, 6, 40, 24);
  LZones->Zone(1).FRect = Rect(50, 6, 90, 24);
  LZones->Redessiner();
  EXPECT_EQ(Rects(LZones), (std::vector<TRect>{Rect(12, 6, 40, 24), Rect(50, 6, 90, 24)}));
  EXPECT_EQ(LZones->GetTotal(), 0);
}

TEST_F(DrawZoneRectsTest, LeftoverPixelsGoOneEachToTheLastZones)
{
  struct TCas
  {
    const char* Nom;
    uint8_t Mode;
    int Largeur;
    std::vector<double> Valeurs;
    std::vector<std::pair<int, int>> Attendu;  // left and right from the row's left
  };
  // In mode 0, a width of 104 for three equal parts gives 34 each and 2 pixels over, so the steps
  // are 34, 35 and 35 and the zones start at 0, 34 and 69. Each zone but the last then extends one
  // pixel into the next, hence the right edges 35, 70 and 104. Mode 2 shares the leftover the same
  // way but without overlap, and mode 3 leaves it unused at the end of the row.
  const TCas LCas[] = {
    // Proportional zones overlap the next one by their border; the last ends the row.
    {"parts, un pixel de reste", 0, 100, {1, 1, 1}, {{0, 34}, {33, 67}, {66, 100}}},
    {"parts, deux pixels de reste", 0, 104, {1, 1, 1}, {{0, 35}, {34, 70}, {69, 104}}},
    {"parts inégales", 0, 100, {1, 3}, {{0, 26}, {25, 100}}},
    {"cellules égales", 2, 100, {1, 1, 1}, {{0, 33}, {33, 66}, {66, 100}}},
    {"cellules égales, deux pixels", 2, 101, {1, 1, 1}, {{0, 33}, {33, 67}, {67, 101}}},
    {"jours, sans reste distribué", 3, 101, {1, 1, 1}, {{0, 33}, {33, 66}, {66, 99}}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TDrawZoneRects* LZones = Creer<TDrawZoneRects>(Bounds(10, 5, C.Largeur, 20));
    LZones->SetMode(C.Mode);
    for (double v : C.Valeurs)
      LZones->AjouterZone(0x30A030, "", v);
    LZones->Redessiner();
    // Zones stand one pixel inside the row at top and bottom. The bottom edge is exclusive and
    // depends on the height the row reports, not on the 20 passed to Bounds.
    const int LBas = 5 + LZones->GetHeight() - 1;
    std::vector<TRect> LAttendus;
    for (const auto& [g, d] : C.Attendu)
      LAttendus.push_back(Rect(10 + g, 6, 10 + d, LBas));
    EXPECT_EQ(Rects(LZones), LAttendus);
  }
}

TEST_F(DrawZoneRectsTest, TheTrailingPictureStandsAfterTheCellsInASquareOfTheBandHeight)
{
  TDrawZoneRects* LZones = Creer<TDrawZoneRects>(Bounds(10, 5, 101, 20));
  LZones->SetMode(2);
  TDrawImage* LPicto = ::Creer<TDrawImage>(nullptr, &FPrincipal.Canvas(), &FSurvol.Canvas(), false, crHandPoint);
  LPicto->DefinirCaractere(0xF044, 10, 0);
  LPicto->SetHint("Détail");
  LZones->SetPicto(LPicto);
  for (int i = 0; i < 3; ++i)
    LZones->AjouterZone(0x30A030, "", 1);
  LZones->Redessiner();
  // The cells share what the picture, its gap and its margin leave; the pixels over, modulo the
  // number of cells, go one each to the last ones, and the picture follows them.
  const int H = LZones->GetHeight() - 2;
  // The picture takes a square of side H, and H + 1 more pixels are set aside for its gap and
  // margin. With H = 18, for example, 101 - 19 - 18 leaves 64, so each cell gets 21.
  const int w = (101 - (H + 1) - H) / 3;
  // Reckoned against the full width rather than the space left to the cells. As 3 * w is a
  // multiple of 3, the result is 101 % 3 = 2 whatever H is, and the last two cells get one more
  // pixel.
  const int LReste = (101 - 3 * w) % 3;
  std::vector<TRect> LAttendus;
  for (int i = 0, x = 10; i < 3; ++i) {
    const int LExtra = i >= 3 - LReste ? 1 : 0;
    LAttendus.push_back(Rect(x, 6, x + w + LExtra, 6 + H));
    x += w + LExtra;
  }
  EXPECT_EQ(Rects(LZones), LAttendus);
  const int LFin = LAttendus.back().Right;
  // The picture starts one pixel after the last cell, so any pixel given to a cell also moves the
  // picture.
  EXPECT_EQ(LPicto->GetBoundsRect(), Bounds(LFin + 1, 6, H, H));
  EXPECT_EQ(LPicto->GetTaillePicto(), (TSize{H, H}));
  const TPoint LSurPicto{LFin + 1 + H / 2, 6 + H / 2};
  EXPECT_EQ(LZones->GetHintAt(LSurPicto.X, LSurPicto.Y), "Détail");
}

TEST_F(DrawZoneRectsTest, TheTrailingPictureTakesItsClicksInASelectionModeOnly)
{
  for (uint8_t LModeSelection : {0, 1}) {
    // The cast makes the trace show a number instead of a raw character.
    SCOPED_TRACE(int(LModeSelection));
    TDrawZoneRects* LZones = Creer<TDrawZoneRects>(Bounds(10, 5, 101, 20));
    LZones->SetMode(2);
    LZones->SetModeSelection(LModeSelection);
    TDrawButton* LPicto = ::Creer<TDrawButton>(nullptr, &FPrincipal.Canvas(), &FSurvol.Canvas(), false, crHandPoint);
    LPicto->DefinirCaractere(0xF044, 10, 0);
    LZones->SetPicto(LPicto);
    for (int i = 0; i < 3; ++i)
      LZones->AjouterZone(0x30A030, "", 1);
    LZones->Redessiner();
    TRecepteurDessin LRow, LImage;
    LZones->SetOnClick(TNotifyEvent(&LRow, &TRecepteurDessin::Compter));
    LZones->SetOnZoneClick(TEvenementClicZone(&LRow, &TRecepteurDessin::Zone));
    LPicto->SetOnClick(TNotifyEvent(&LImage, &TRecepteurDessin::Compter));
    const TRect P = LPicto->GetBoundsRect();
    Cliquer(LZones, P.Left + 2, P.Top + 2);
    // Exactly one of the two receivers hears the click: the picture in selection mode 1, the row's
    // general click event in mode 0. The zone event stays silent in both, since the picture is not
    // a zone, and neither object may stay pressed afterwards.
    EXPECT_EQ(LImage.Clics.size(), LModeSelection != 0 ? 1u : 0u);
    EXPECT_EQ(LRow.Clics.size(), LModeSelection != 0 ? 0u : 1u);
    EXPECT_TRUE(LRow.Zones.empty());
    EXPECT_FALSE(LZones->EstAppuye());
    EXPECT_FALSE(LPicto->EstAppuye());
  }
}

TEST_F(DrawZoneRectsTest, DayCellsTakeTheirColourFromParityStateAndSelection)
{
  constexpr TColor Paire = 0xE0A060, Impaire = 0x60A0E0, Inactive = 0xC5C5C5, Propre = 0x123456;
  struct TCas
  {
    const char* Nom;
    TColor Impaire;
    TColor Couleur;
    TDrawZoneRects::TZoneStates Etats;
    int32_t Zone;
    TColor Attendue;
  };
  // Parity follows the zone index, so zones 0 and 2 take the even colour and zones 1 and 3 the odd
  // one. A holiday or disabled state wins over selection. When both parity colours are equal, the
  // selected zone uses its own colour, with 0 standing for none, and an unselected zone turns to a
  // fixed grey even if it has a colour of its own.
  const TCas LCas[] = {
    {"paire sélectionnée", Impaire, 0, {zsSelected}, 0, Paire},
    {"impaire sélectionnée", Impaire, 0, {zsSelected}, 1, Impaire},
    {"paire non sélectionnée, assombrie", Impaire, 0, {}, 2, AjusterLuminanceSaturation(true, Paire, 41, 83)},
    {"impaire non sélectionnée, assombrie", Impaire, 0, {}, 3, AjusterLuminanceSaturation(true, Impaire, 41, 83)},
    {"férié", Impaire, 0, {zsSelected, zsFerie}, 2, Inactive},
    {"inactif", Impaire, 0, {zsDisabled}, 1, Inactive},
    {"couleurs égales, sélectionné de sa couleur", Paire, Propre, {zsSelected}, 1, Propre},
    {"couleurs égales, sélectionné sans couleur", Paire, 0, {zsSelected}, 1, Paire},
    {"couleurs égales, non sélectionné", Paire, Propre, {}, 1, 0x776E6B},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TDrawZoneRects* LZones = CreerZones(Bounds(0, 0, 200, 20), 3, {0, 0, 0, 0});
    LZones->SetCouleursJours(Paire, C.Impaire, Inactive);
    LZones->Zone(C.Zone).FColor = C.Couleur;
    LZones->Zone(C.Zone).FStates = C.Etats;
    // The helper has already painted the row with default colours and states, so it must be
    // painted again before the pixel is read.
    LZones->Redessiner();
    const TRect& R = LZones->Zone(C.Zone).FRect;
    // Three pixels in from the corner, to read the fill and not the frame.
    EXPECT_EQ(FPrincipal.CouleurPixel(R.Left + 3, R.Top + 3), C.Attendue);
  }
}

TEST_F(DrawZoneRectsTest, ADragInRangeModeSelectsFromThePressedZoneAndReportsInOrder)
{
  struct TCas
  {
    const char* Nom;
    uint8_t ModeSelection;
    std::vector<bool> Avant;
    std::vector<bool> Apres;
    bool EtatRapporte;
  };
  // Mode 2 replaces the selection with the dragged range, so zone 0 loses its state. Mode 3 gives
  // the range the opposite of what the pressed zone had and leaves the others alone: with zone 5
  // selected at the press, zones 2 to 5 are cleared while 0 and 6 stay selected.
  const TCas LCas[] = {
    {"plage", 2, {true, false, false, false, false, false, false}, {false, false, true, true, true, true, false}, true},
    {"bascule, la zone 5 sélectionnée",
     3,
     {true, false, true, true, false, true, true},
     {true, false, false, false, false, false, true},
     false},
    {"bascule, la zone 5 libre", 3, {true, false, false, false, false, false, true}, {true, false, true, true, true, true, true}, true},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TDrawZoneRects* LZones = CreerZones(Bounds(0, 0, 350, 20), 3, {1, 1, 1, 1, 1, 1, 1});
    LZones->SetModeSelection(C.ModeSelection);
    for (size_t i = 0; i < C.Avant.size(); ++i)
      if (C.Avant[i])
        LZones->Zone(static_cast<int32_t>(i)).FStates.Inclure(zsSelected);
    TRecepteurDessin LRecepteur;
    LZones->SetOnSelection(TEvenementSelectionZones(&LRecepteur, &TRecepteurDessin::Selection));
    LZones->SetOnZoneClick(TEvenementClicZone(&LRecepteur, &TRecepteurDessin::Zone));
    const TPoint P5 = Centre(LZones, 5), P3 = Centre(LZones, 3), P2 = Centre(LZones, 2);
    LZones->MouseEnter();
    EXPECT_FALSE(LZones->VeutCapture());
    LZones->MouseDown(TShiftState{ssLeft}, P5.X, P5.Y);
    // The host keeps the mouse for the row until the release.
    EXPECT_TRUE(LZones->VeutCapture());
    LZones->MouseMove(TShiftState{ssLeft}, P3.X, P3.Y);
    LZones->MouseMove(TShiftState{ssLeft}, P2.X, P2.Y);
    EXPECT_EQ(Selections(LZones), C.Apres);
    // Stops the test here if an event is missing, because the next lines index the three entries
    // directly.
    ASSERT_EQ(LRecepteur.Selections.size(), 3u);
    // The arguments are the zone reached, the zone pressed and the state applied. The second stays
    // 5 through the whole drag, and the press itself already reports a range of one zone.
    EXPECT_EQ(LRecepteur.Selections[0], std::make_tuple(5, 5, C.EtatRapporte));
    EXPECT_EQ(LRecepteur.Selections[1], std::make_tuple(3, 5, C.EtatRapporte));
    EXPECT_EQ(LRecepteur.Selections[2], std::make_tuple(2, 5, C.EtatRapporte));
    LZones->Click();
    // The click names the zone where the press began, although the mouse is now over zone 2. It
    // also ends the drag, releasing both the pressed zone and the capture.
    EXPECT_EQ(LRecepteur.Zones, (std::vector<int32_t>{5}));
    EXPECT_EQ(LZones->GetZoneAppuyee(), -1);
    EXPECT_FALSE(LZones->VeutCapture());
  }
}

TEST_F(DrawZoneRectsTest, ADragInSingleModeMovesTheOneSelectedZone)
{
  TDrawZoneRects* LZones = CreerZones(Bounds(0, 0, 350, 20), 3, {1, 1, 1, 1, 1, 1, 1});
  LZones->SetModeSelection(1);
  TRecepteurDessin LRecepteur;
  LZones->SetOnSelection(TEvenementSelectionZones(&LRecepteur, &TRecepteurDessin::Selection));
  const TPoint P5 = Centre(LZones, 5), P3 = Centre(LZones, 3), P2 = Centre(LZones, 2);
  LZones->MouseDown(TShiftState{ssLeft}, P5.X, P5.Y);
  LZones->MouseMove(TShiftState{ssLeft}, P3.X, P3.Y);
  LZones->MouseMove(TShiftState{ssLeft}, P2.X, P2.Y);
  EXPECT_EQ(Selections(LZones), (std::vector<bool>{false, false, true, false, false, false, false}));
  // Here both zone arguments follow the mouse, unlike the range modes where the second stays on
  // the pressed zone: one zone is selected at a time, so no range is anchored.
  EXPECT_EQ(LRecepteur.Selections, (std::vector<std::tuple<int32_t, int32_t, bool>>{{5, 5, true}, {3, 3, true}, {2, 2, true}}));
}

TEST_F(DrawZoneRectsTest, TheTrailingPictureIsHoveredUnderTheMouseOnly)
{
  TDrawZoneRects* LZones = Creer<TDrawZoneRects>(Bounds(10, 5, 101, 20));
  LZones->SetMode(2);
  LZones->SetModeSelection(1);
  TDrawImage* LPicto = ::Creer<TDrawImage>(nullptr, &FPrincipal.Canvas(), &FSurvol.Canvas(), false, crHandPoint);
  LPicto->DefinirCaractere(0xF044, 10, 0);
  LZones->SetPicto(LPicto);
  for (int i = 0; i < 3; ++i)
    LZones->AjouterZone(0x30A030, "", 1);
  LZones->Redessiner();
  const TRect P = LPicto->GetBoundsRect();
  LZones->MouseMove(TShiftState{}, P.Left + 2, P.Top + 2);
  EXPECT_TRUE(LPicto->EstSurvole());
  // This point lies in the first cell, so the mouse is still in the row but off the picture.
  // Leaving the row altogether, tested below, must clear the hover as well.
  LZones->MouseMove(TShiftState{}, 12, 8);
  EXPECT_FALSE(LPicto->EstSurvole());
  LZones->MouseMove(TShiftState{}, P.Left + 2, P.Top + 2);
  LZones->MouseLeave();
  EXPECT_FALSE(LPicto->EstSurvole());
}

TEST_F(DrawZoneRectsTest, DraggingBackRestoresTheZonesLeftOutOfTheRange)
{
  TDrawZoneRects* LZones = CreerZones(Bounds(0, 0, 350, 20), 3, {1, 1, 1, 1, 1, 1, 1});
  LZones->SetModeSelection(3);
  LZones->Zone(3).FStates.Inclure(zsSelected);
  const TPoint P5 = Centre(LZones, 5), P2 = Centre(LZones, 2), P4 = Centre(LZones, 4);
  LZones->MouseDown(TShiftState{ssLeft}, P5.X, P5.Y);
  LZones->MouseMove(TShiftState{ssLeft}, P2.X, P2.Y);
  // Zone 5 was free at the press, so the range from 2 to 5 is selected, including zone 3, which
  // already was.
  EXPECT_EQ(Selections(LZones), (std::vector<bool>{false, false, true, true, true, true, false}));
  LZones->MouseMove(TShiftState{ssLeft}, P4.X, P4.Y);
  // Shrinking the range to 4 and 5 gives zones 2 and 3 back the states they had before the press:
  // 2 is free again and 3 stays selected. Simply clearing what leaves the range would lose zone 3.
  EXPECT_EQ(Selections(LZones), (std::vector<bool>{false, false, false, true, true, true, false}));
  // Without the button, a move only hovers.
  LZones->MouseMove(TShiftState{}, P2.X, P2.Y);
  // No click was sent to end the drag, so it is the missing button in the shift state that keeps
  // this move from extending the range.
  EXPECT_EQ(LZones->GetZoneSurvolee(), 2);
  EXPECT_EQ(Selections(LZones), (std::vector<bool>{false, false, false, true, true, true, false}));
}

TEST_F(DrawZoneRectsTest, TheHoveredZoneIsFramedAndADragFramesTheRange)
{
  TDrawZoneRects* LZones = CreerZones(Bounds(0, 0, 300, 20), 3, {1, 1, 1, 1, 1, 1});
  LZones->SetModeSelection(2);
  const TPoint P1 = Centre(LZones, 1), P2 = Centre(LZones, 2), P4 = Centre(LZones, 4);
  // Hovered: its frame in the border's contrasted colour, on the overlay; the one left goes back
  // to the border colour.
  LZones->MouseMove(TShiftState{}, P1.X, P1.Y);
  const TRect R1 = LZones->Zone(1).FRect;
  // Five pixels below the top of the left edge, to read the frame's side away from its corner. The
  // hover frame is read from the overlay bitmap, whereas the range frame further down is read from
  // the main one.
  EXPECT_EQ(FSurvol.CouleurPixel(R1.Left, R1.Top + 5), CouleurTexteContrastee(0x4B4B4B));
  LZones->MouseMove(TShiftState{}, P2.X, P2.Y);
  EXPECT_EQ(FSurvol.CouleurPixel(R1.Left, R1.Top + 5), 0x4B4B4B);
  EXPECT_EQ(LZones->GetZoneSurvolee(), 2);
  // A drag frames the range from its first zone to its last, focus blue outside, white inside.
  LZones->MouseMove(TShiftState{}, P4.X, P4.Y);
  LZones->MouseDown(TShiftState{ssLeft}, P4.X, P4.Y);
  LZones->MouseMove(TShiftState{ssLeft}, P2.X, P2.Y);
  const TRect R2 = LZones->Zone(2).FRect, R4 = LZones->Zone(4).FRect;
  EXPECT_EQ(FPrincipal.CouleurPixel(R2.Left, R2.Top + 5), CouleurFocus());
  EXPECT_EQ(FPrincipal.CouleurPixel(R2.Left + 1, R2.Top + 5), clWhite);
  // Right edges are exclusive, so the outer line is at Right - 1 and the inner one at Right - 2,
  // mirroring Left and Left + 1 on the other side.
  EXPECT_EQ(FPrincipal.CouleurPixel(R4.Right - 1, R4.Top + 5), CouleurFocus());
  EXPECT_EQ(FPrincipal.CouleurPixel(R4.Right - 2, R4.Top + 5), clWhite);
}

TEST_F(DrawZoneRectsTest, ADisabledOrInvisibleZoneIsNeverPressedHoveredNorHinted)
{
  TDrawZoneRects* LZones = CreerZones(Bounds(0, 0, 300, 20), 3, {1, 1, 1});
  LZones->SetModeSelection(1);
  for (int32_t i : {0, 1, 2})
    LZones->Zone(i).FHint = "Zone";
  // These states are set without a redraw and the zones keep their rectangles. The hit test has to
  // look at the states as well as the geometry, or the points below would still find a zone.
  LZones->Zone(1).FStates.Inclure(zsDisabled);
  LZones->Zone(2).FStates.Inclure(zsInvisible);
  TRecepteurDessin LRecepteur;
  LZones->SetOnSelection(TEvenementSelectionZones(&LRecepteur, &TRecepteurDessin::Selection));
  LZones->SetOnZoneClick(TEvenementClicZone(&LRecepteur, &TRecepteurDessin::Zone));
  for (int32_t i : {1, 2}) {
    SCOPED_TRACE(i);
    const TPoint P = Centre(LZones, i);
    EXPECT_EQ(LZones->ZoneEn(P.X, P.Y), -1);
    LZones->MouseMove(TShiftState{}, P.X, P.Y);
    EXPECT_EQ(LZones->GetZoneSurvolee(), -1);
    EXPECT_EQ(LZones->GetHintAt(P.X, P.Y), "");
    // The cursor passed in comes back unchanged when no usable zone lies under the point; zone 0,
    // tested below, answers with the hand cursor instead.
    EXPECT_EQ(LZones->GetCurseurAt(P.X, P.Y, crArrow), crArrow);
    Cliquer(LZones, P.X, P.Y);
  }
  EXPECT_TRUE(LRecepteur.Selections.empty());
  EXPECT_TRUE(LRecepteur.Zones.empty());
  const TPoint P0 = Centre(LZones, 0);
  EXPECT_EQ(LZones->GetCurseurAt(P0.X, P0.Y, crArrow), crHandPoint);
  EXPECT_EQ(LZones->GetHintAt(P0.X, P0.Y), "Zone");
  Cliquer(LZones, P0.X, P0.Y);
  EXPECT_EQ(LRecepteur.Zones, (std::vector<int32_t>{0}));
  EXPECT_EQ(Selections(LZones), (std::vector<bool>{true, false, false}));
}

TEST_F(DrawZoneRectsTest, WithoutASelectionModeZonesTakeNoPressAndShowTheDefaultCursor)
{
  TDrawZoneRects* LZones = CreerZones(Bounds(0, 0, 300, 20), 3, {1, 1, 1});
  TRecepteurDessin LRecepteur;
  LZones->SetOnZoneClick(TEvenementClicZone(&LRecepteur, &TRecepteurDessin::Zone));
  LZones->SetOnClick(TNotifyEvent(&LRecepteur, &TRecepteurDessin::Compter));
  const TPoint P = Centre(LZones, 1);
  EXPECT_EQ(LZones->GetCurseurAt(P.X, P.Y, crArrow), crArrow);
  // No selection mode was set, so the click lands on a zone yet goes to the row's general event,
  // once, and selects nothing.
  Cliquer(LZones, P.X, P.Y);
  EXPECT_TRUE(LRecepteur.Zones.empty());
  EXPECT_EQ(LRecepteur.Clics.size(), 1u);
  EXPECT_EQ(Selections(LZones), (std::vector<bool>{false, false, false}));
}

TEST_F(DrawZoneRectsTest, SharesGiveThePercentageCaptionsAndTheNumbersOtherwise)
{
  const std::string d = FormatSettingsParDefaut().DecimalSeparator;
  TDrawZoneRects* LParts = CreerZones(Bounds(0, 0, 300, 20), 0, {1, 1, -2});
  // The total adds absolute values: 1 + 1 + 2 = 4. The sign comes back in the caption, so -2 shows
  // as -50% and still counts as half of the row.
  EXPECT_EQ(LParts->GetTotal(), 4);
  EXPECT_EQ(LParts->Zone(0).FNumCaption, "25%");
  EXPECT_EQ(LParts->Zone(2).FNumCaption, "-50%");
  TDrawZoneRects* LTiers = CreerZones(Bounds(0, 0, 300, 20), 0, {1, 2});
  EXPECT_EQ(LTiers->Zone(0).FNumCaption, "33" + d + "3%");
  EXPECT_EQ(LTiers->Zone(1).FNumCaption, "66" + d + "7%");
  TDrawZoneRects* LJours = CreerZones(Bounds(0, 0, 300, 20), 3, {0, 0});
  // With all values at 0 there is no share to show, so the captions fall back on the numbers set
  // by the helper. Turning their display on takes effect in the captions after the redraw that
  // follows.
  LJours->SetAfficherNumeros(true);
  LJours->Redessiner();
  EXPECT_EQ(LJours->Zone(0).FNumCaption, "1");
  EXPECT_EQ(LJours->Zone(1).FNumCaption, "2");

  struct TCas
  {
    double Valeur;
    int Decimales;
    std::string Attendu;
  };
  // Trailing zeros are dropped, so 2.5 with three decimals stays 2.5, and no thousands separator
  // is added: 1234.5678 gives 1234.568. The requested count is not a strict limit, as 0.25 keeps
  // both its digits with one decimal asked for. Expected texts are built with the default
  // separator because it depends on the settings in force.
  for (const TCas& C : {TCas{50, 1, "50"}, TCas{-3, 1, "-3"}, TCas{33.333333, 1, "33" + d + "3"}, TCas{0.25, 1, "0" + d + "25"},
                        TCas{2.5, 3, "2" + d + "5"}, TCas{1234.5678, 3, "1234" + d + "568"}}) {
    SCOPED_TRACE(C.Valeur);
    EXPECT_EQ(TDrawZoneRects::FormaterNombre(C.Valeur, C.Decimales), C.Attendu);
  }
}

TEST_F(DrawZoneRectsTest, HintIsTheCaptionWhenTruncatedFollowedByTheShareOfTheTotal)
{
  const std::string d = FormatSettingsParDefaut().DecimalSeparator;
  TDrawZoneRects* LZones = CreerZones(Bounds(0, 0, 120, 20), 0, {1, 3});
  LZones->Zone(0).FCaption = "Un libellé bien trop long pour la zone";
  LZones->Zone(1).FCaption = "Oui";
  LZones->Redessiner();
  const TPoint P0 = Centre(LZones, 0), P1 = Centre(LZones, 1);
  // The first zone is 30 pixels wide or so, too narrow for its caption, so the hint repeats the
  // caption and puts the share on a second line. The second zone's caption fits, leaving only the
  // share line, which keeps its leading space.
  EXPECT_EQ(LZones->GetHintAt(P0.X, P0.Y), "Un libellé bien trop long pour la zone\r\n 25 (1/4)");
  EXPECT_EQ(LZones->GetHintAt(P1.X, P1.Y), " 75 (3/4)");
  // Without a caption the share is not hinted either, even though the zone still has one. The hint
  // follows these changes with no redraw in between, and a hint set on the zone is returned as it
  // stands.
  LZones->Zone(1).FCaption.clear();
  EXPECT_EQ(LZones->GetHintAt(P1.X, P1.Y), "");
  LZones->Zone(1).FHint = "Admis";
  EXPECT_EQ(LZones->GetHintAt(P1.X, P1.Y), "Admis");
  // Without a total, the caption alone when it does not fit.
  TDrawZoneRects* LJours = CreerZones(Bounds(0, 30, 120, 20), 3, {0, 0});
  LJours->Zone(0).FCaption = "Un libellé bien trop long pour la zone";
  LJours->Zone(1).FCaption = "L";
  LJours->Redessiner();
  EXPECT_EQ(LJours->GetHintAt(Centre(LJours, 0).X, Centre(LJours, 0).Y), "Un libellé bien trop long pour la zone");
  EXPECT_EQ(LJours->GetHintAt(Centre(LJours, 1).X, Centre(LJours, 1).Y), "");
  (void)d;
}

TEST_F(DrawZoneRectsTest, FixedChipsThatOverflowTheRowEndInAnArrow)
{
  struct TCas
  {
    int Largeur;
    int Zones;
    bool Fleche;
  };
  for (const TCas& C : {TCas{300, 3, false}, TCas{60, 20, true}}) {
    SCOPED_TRACE(C.Zones);
    TDrawZoneRects* LZones = Creer<TDrawZoneRects>(Bounds(0, 0, C.Largeur, 20));
    LZones->SetMode(1);
    LZones->SetTexteModele("00");
    LZones->SetModeSelection(1);
    for (int i = 0; i < C.Zones; ++i)
      LZones->AjouterZone(0x30A030, "", 1);
    LZones->Redessiner();
    // The zone width comes from the model text measured on the row's own canvas, not from the row
    // width or the values. The expected positions are therefore derived from w and do not depend
    // on the font.
    const int w = FPrincipal.Canvas().TextWidth("00");
    EXPECT_EQ(LZones->GetLargeurZone(), w);
    EXPECT_EQ(LZones->AvecFlecheDebordement(), C.Fleche);
    EXPECT_EQ(LZones->Zone(1).FRect, Rect(w + 1, 1, 2 * w + 1, LZones->GetHeight() - 1));
    // The zones beyond the row are never hit.
    const TDrawZoneRects::TZoneRect& LDerniere = LZones->Zone(C.Zones - 1);
    // Zones that do not fit are still laid out: in the 60-pixel row, the last of the twenty has
    // its left edge past the row's right edge.
    EXPECT_EQ(LDerniere.FRect.Left > C.Largeur, C.Fleche);
  }
}

TEST_F(DrawZoneRectsTest, AcceptedPointsStayInsideTheRowAndAnEmptyRowTakesNone)
{
  TDrawZoneRects* LZones = CreerZones(Bounds(10, 0, 100, 20), 2, {1, 1});
  int X = 0, Y = 50;
  // The coordinates are passed by reference and brought inside the zones. The row starts at 10, so
  // x = 0 becomes 11, and y = 50 becomes the last pixel line above the zones' exclusive bottom
  // edge.
  EXPECT_TRUE(LZones->AccepterPoint(X, Y));
  EXPECT_EQ(X, 11);
  EXPECT_EQ(Y, LZones->GetHeight() - 2);
  X = 500;
  Y = -4;
  EXPECT_TRUE(LZones->AccepterPoint(X, Y));
  // The row ends at 110, exclusive, so a point far to the right is brought back to 109, the last
  // column of the last cell.
  EXPECT_EQ(X, 109);
  EXPECT_EQ(Y, 2);
  TDrawZoneRects* LVide = Creer<TDrawZoneRects>(Bounds(10, 0, 100, 20));
  // With no zone to land on, the row refuses the point whatever its coordinates are.
  EXPECT_FALSE(LVide->AccepterPoint(X, Y));
}

// What a zone shows, read on a canvas of fixed metrics that records the texts (the digit zero is
// 5 pixels wide): a caption first, else the number or the share, by mode and by width.
TEST(DrawZoneRectsTextes, EachZoneShowsItsCaptionOrItsNumberByModeAndWidth)
{
  struct TCas
  {
    const char* Nom;
    uint8_t Mode;
    int Largeur;
    std::vector<double> Valeurs;
    std::function<void(TDrawZoneRects&)> Regler;
    std::vector<std::string> Textes;
  };
  // A digit is 5 pixels wide, so four characters need 20. That is why the 16-pixel parts stay
  // empty, while the 27-pixel one shows its share. Day cells shrink differently: two cells in 16
  // pixels get 8 each, too narrow for "12", so only its last digit is drawn.
  const TCas LCas[] = {
    {"parts assez larges", 0, 200, {1, 3}, [](TDrawZoneRects&) {}, {"25%", "75%"}},
    // 3 + 1 pixels: no content; 27 pixels: at least four characters.
    {"une part trop étroite", 0, 30, {1, 9}, [](TDrawZoneRects&) {}, {"90%"}},
    // 16 pixels: wider than a character, narrower than four.
    {"parts sous quatre caractères", 0, 32, {1, 1}, [](TDrawZoneRects&) {}, {}},
    {"jours et un férié", 3, 300, {0, 0, 0}, [](TDrawZoneRects& Z) { Z.Zone(1).FStates.Inclure(zsFerie); }, {"1", "F", "3"}},
    {"jours étroits: le dernier chiffre",
     3,
     16,
     {0, 0},
     [](TDrawZoneRects& Z) {
       Z.Zone(0).FNumeroAffiche = 12;
       Z.Zone(1).FNumeroAffiche = 13;
     },
     {"2", "3"}},
    {"un libellé passe avant le nombre", 3, 300, {0, 0}, [](TDrawZoneRects& Z) { Z.Zone(0).FCaption = "Lun"; }, {"Lun", "2"}},
    {"une zone invisible ne montre rien", 3, 300, {0, 0}, [](TDrawZoneRects& Z) { Z.Zone(0).FStates.Inclure(zsInvisible); }, {"2"}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // Declared before the row, which holds its address as both main and overlay canvas, so that it
    // outlives the row.
    TCanvasMetriquesFixes LCanvas;
    InitialiserPoliceParDefaut(&LCanvas.Font());
    TObjetPossede<TDrawZoneRects> LZones(::Creer<TDrawZoneRects>(nullptr, &LCanvas, &LCanvas, false, crHandPoint));
    // The widths in the table are worked out for this character width; with another one the
    // expected texts would mean nothing, so the test stops here.
    ASSERT_EQ(LZones->TailleCar().cx, 5);
    LZones->SetVisible(true);
    LZones->SetMode(C.Mode);
    LZones->SetBounds(0, 0, C.Largeur, 0);
    for (double v : C.Valeurs) {
      const int32_t z = LZones->AjouterZone(0x30A030, "", v);
      LZones->Zone(z).FNumeroAffiche = z + 1;
    }
    LZones->SetAfficherNumeros(true);
    // Runs after the zones exist and have their default numbers, so a case can override a number,
    // a caption or a state by index.
    C.Regler(*LZones);
    // Discards whatever was recorded while the row was being set up, so the comparison sees the
    // texts of a single redraw.
    LCanvas.Vider();
    LZones->Redessiner();
    std::vector<std::string> LTextes;
    for (const TTexteCapture& T : LCanvas.Textes())
      LTextes.push_back(T.Texte);
    EXPECT_EQ(LTextes, C.Textes);
  }
}

}  // namespace
