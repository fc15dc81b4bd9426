/*
 * Drives drawn buttons, images and a transparent click zone on a bitmap host, then checks their
 * state, size, pixels and click handling. The tests call mouse and property methods directly,
 * repaint with Redessiner where drawing matters, and read the result from the controls or from the
 * FPrincipal bitmap. State tables are used in two ways: the first builds a fresh button for each
 * row, while the later ones apply successive actions to a single button, so their row order
 * matters. Expected sizes are derived from text measurements and AdapterALaPolice instead of fixed
 * pixel counts where the font has a say.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnGestionPngImage.h"
#include "tests/CommunProduits/Affichage/Saisies/HoteDessinEssai.h"

namespace
{

// A host's button kind: it records where its menu would be shown.
class TBoutonMenuEssai : public TDrawButton
{
  VN_CLASSE(TBoutonMenuEssai, TDrawButton)
public:
  using TDrawButton::TDrawButton;
  // Replaces the display of a menu by a record of the coordinates, so a test can count the calls
  // and check the position.
  void AfficherMenu(int X, int Y) override { Menus.push_back(TPoint{X, Y}); }
  std::vector<TPoint> Menus;
};

using DrawBoutonsTest = HoteDessinTest;

TEST_F(DrawBoutonsTest, FaceStateFollowsEnabledPressHighlightDownAndHover)
{
  struct TCas
  {
    const char* Nom;
    bool Actif, Appuye, Surbrillance, Enfonce, Survole;
    EnumFBITypeImage Attendu;
  };
  // The rows fix the priority: disabled wins over everything, then pressed or highlighted, then
  // down, then hover. Being down turns a pressed or highlighted face from Click into Down. Hover
  // matters only when the button is neither pressed nor highlighted: down and hovered gives
  // DownMouseOn, but with the highlight added it gives plain Down.
  const TCas LCas[] = {
    {"inactif même appuyé", false, true, false, true, true, FBITI_Disabled},
    {"appuyé", true, true, false, false, false, FBITI_Click},
    {"appuyé alors qu'enfoncé", true, true, false, true, false, FBITI_Down},
    {"en surbrillance", true, false, true, false, false, FBITI_Click},
    {"en surbrillance et enfoncé", true, false, true, true, true, FBITI_Down},
    {"enfoncé survolé", true, false, false, true, true, FBITI_DownMouseOn},
    {"enfoncé", true, false, false, true, false, FBITI_Down},
    {"survolé", true, false, false, false, true, FBITI_MouseOn},
    {"au repos", true, false, false, false, false, FBITI_Normal},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // A new button for each row, so no press, highlight or hover carries over from the row before.
    TDrawButton* LBouton = Creer<TDrawButton>(Bounds(4, 4, 60, 20));
    LBouton->SetEnfonce(C.Enfonce);
    if (C.Appuye)
      LBouton->MouseDown(TShiftState{ssLeft}, 6, 6);
    // Disabled only after the press, so that the first row tests a button that was enabled when
    // the mouse went down.
    LBouton->SetEnabled(C.Actif);
    if (C.Surbrillance)
      LBouton->ActiverAspectEnfonce();
    if (C.Survole)
      LBouton->MouseMove(TShiftState{}, 6, 6);
    EXPECT_EQ(LBouton->EtatBouton(), C.Attendu);
  }
}

TEST_F(DrawBoutonsTest, WithoutGlyphOrPictureTheContentKeepsASquareOfTheTextHeight)
{
  TDrawButton* LBouton = Creer<TDrawButton>(Bounds(4, 4, 80, 20));
  EXPECT_FALSE(LBouton->GetAvecFleche());
  const int h = LBouton->TailleCar().cy;
  // The text height plus a margin of AdapterALaPolice(2) above and below.
  EXPECT_EQ(LBouton->GetHeight(), 2 * AdapterALaPolice(2) + h);
  LBouton->SetCaption("Ok");
  // The same width before the first paint and after it.
  const TSize LTexte = FPrincipal.Canvas().TextExtent("Ok");
  // The empty picture square h, the text width, and one text height as extra room. It is checked
  // before Redessiner because layout may need the width before anything has been painted.
  EXPECT_EQ(LBouton->GetWidth(), h + LTexte.cx + LTexte.cy);
  LBouton->Redessiner();
  EXPECT_EQ(LBouton->GetTaillePicto(), (TSize{h, h}));
  EXPECT_EQ(LBouton->GetWidth(), h + LTexte.cx + LTexte.cy);
  // A glyph gives the picture's size and height.
  TDrawButton* LGlyphe = Creer<TDrawButton>(Bounds(4, 30, 80, 20));
  LGlyphe->DefinirCaractere(0xF044, 16, 0);
  EXPECT_EQ(LGlyphe->GetTaillePicto(), (TSize{16, 16}));
  // With a glyph and no caption the height is the glyph's alone, without the two margins seen
  // above.
  EXPECT_EQ(LGlyphe->GetHeight(), AdapterALaPolice(16));
}

TEST_F(DrawBoutonsTest, ACaptionGivesTheFaceAFrameAndTheWidthFollowsTheContent)
{
  TDrawButton* LBouton = Creer<TDrawButton>(Bounds(4, 4, 0, 20));
  LBouton->DefinirCaractere(0xF044, 16, 0);
  LBouton->SetAvecCadre(false);
  LBouton->SetCaption("");
  EXPECT_FALSE(LBouton->GetAvecCadre());
  EXPECT_EQ(LBouton->GetWidth(), 16);
  LBouton->SetCaption("Modifier");
  // The caption brings the frame back although SetAvecCadre(false) was called earlier.
  EXPECT_TRUE(LBouton->GetAvecCadre());
  const TSize LTexte = FPrincipal.Canvas().TextExtent("Modifier");
  EXPECT_EQ(LBouton->GetWidth(), 16 + LTexte.cx + LTexte.cy);
  // Not following the content, the width is the smaller of the fixed one and the content's.
  LBouton->SetAjusterLargeur(false);
  LBouton->SetWidth(30);
  EXPECT_EQ(LBouton->GetWidth(), 30);
  LBouton->SetWidth(500);
  EXPECT_EQ(LBouton->GetWidth(), 16 + LTexte.cx + LTexte.cy);
}

TEST_F(DrawBoutonsTest, TheDropDownMarkerTakesTheEllipsisGlyph)
{
  TDrawButton* LBouton = Creer<TDrawButton>(Bounds(4, 4, 20, 20));
  LBouton->SetAvecFleche(true);
  EXPECT_TRUE(LBouton->GetAvecFleche());
  // The glyph comes from SetAvecFleche itself; no DefinirCaractere call is needed.
  EXPECT_EQ(LBouton->GetInfoChar().FCodeChar, 0xF141);
  LBouton->Redessiner();
  EXPECT_FALSE(LBouton->RectImage().IsEmpty());
}

TEST_F(DrawBoutonsTest, ClickFiresThenShowsTheMenuUnderTheButtonAndEndsThePress)
{
  TBoutonMenuEssai* LBouton = Creer<TBoutonMenuEssai>(Bounds(10, 8, 40, 20));
  LBouton->DefinirTaille(20, 40);
  // The host's offset is added to the button's own position to place the menu.
  LBouton->SetDecalageHote(TPoint{100, 200});
  TRecepteurDessin LRecepteur;
  LBouton->SetOnClick(TNotifyEvent(&LRecepteur, &TRecepteurDessin::Compter));
  Cliquer(LBouton, 12, 12);
  EXPECT_EQ(LRecepteur.Clics.size(), 1u);
  // Without a menu set, the click fires its event but AfficherMenu is not called.
  EXPECT_TRUE(LBouton->Menus.empty());
  EXPECT_FALSE(LBouton->EstAppuye());

  TObject LMenu;
  LBouton->SetMenu(&LMenu);
  Cliquer(LBouton, 12, 12);
  ASSERT_EQ(LBouton->Menus.size(), 1u);
  // Left edge 100 + 10 = 110; the top is 200 + 8 = 208 plus the button's height, which is its
  // lower edge.
  EXPECT_EQ(LBouton->Menus[0], (TPoint{110, 208 + LBouton->GetHeight()}));
  // Not pressed, or disabled: nothing.
  LBouton->Click();
  LBouton->SetEnabled(false);
  Cliquer(LBouton, 12, 12);
  EXPECT_EQ(LRecepteur.Clics.size(), 2u);
  EXPECT_EQ(LBouton->Menus.size(), 1u);
}

TEST_F(DrawBoutonsTest, ImageSizeComesFromItsPictureOrItsGlyphAndItTakesNoClick)
{
  TDrawImage* LVide = Creer<TDrawImage>(Bounds(0, 0, 0, 0));
  EXPECT_EQ(LVide->GetHeight(), 0);
  EXPECT_FALSE(LVide->EstCliquable());

  TDrawImage* LGlyphe = Creer<TDrawImage>(Bounds(0, 0, 0, 0));
  LGlyphe->DefinirCaractere(0xF044, 18, 0);
  EXPECT_EQ(LGlyphe->GetHeight(), 18);
  EXPECT_EQ(LGlyphe->GetWidth(), 18);

  // A picture that cannot be found is the loading-error strip of height 16.
  TDrawImage* LImage = Creer<TDrawImage>(Bounds(0, 0, 0, 0));
  LImage->DefinirCaractere(0xF044, 18, 0);
  LImage->ChargerImage("ImageQuiNExistePas");
  ASSERT_NE(LImage->GetImage(), nullptr);
  // Loading a picture drops the glyph set just before, even when the picture is replaced by the
  // error strip.
  EXPECT_FALSE(LImage->GetInfoChar().Initialized());
  EXPECT_EQ(LImage->GetImage()->Height(), 16);
  // An image shows the strip whole, so its width is six times the 16 of one state.
  EXPECT_EQ(LImage->GetTaillePicto(), (TSize{AdapterALaPolice(6 * 16), AdapterALaPolice(16)}));
  EXPECT_EQ(LImage->GetHeight(), AdapterALaPolice(16));
  // A button cuts the strip into its six states.
  TDrawButton* LBouton = Creer<TDrawButton>(Bounds(0, 0, 0, 0));
  LBouton->ChargerImage("ImageQuiNExistePas");
  EXPECT_EQ(LBouton->GetTaillePicto(), (TSize{AdapterALaPolice(16), AdapterALaPolice(16)}));
  LBouton->SetPosition(TPoint{4, 4});
  LBouton->Redessiner();
}

TEST_F(DrawBoutonsTest, TheButtonShowsThePictureOfItsStateCutFromTheStrip)
{
  TDrawButton* LBouton = Creer<TDrawButton>(Bounds(4, 4, 0, 0));
  LBouton->ChargerImage("ImageQuiNExistePas");
  struct TCas
  {
    const char* Nom;
    std::function<void()> Regler;
    EnumFBITypeImage Etat;
  };
  // The actions accumulate on the same button, so the rows cannot be reordered freely. The last
  // one disables a button that is still down, and disabled must win.
  const TCas LCas[] = {
    {"au repos", [] {}, FBITI_Normal},
    {"appuyé", [&] { LBouton->MouseDown(TShiftState{ssLeft}, 6, 6); }, FBITI_Click},
    {"enfoncé",
     [&] {
       // Ends the press of the previous row, so that the Down state comes from SetEnfonce alone.
       LBouton->MouseUp(TShiftState{ssLeft}, 6, 6);
       LBouton->SetEnfonce(true);
     },
     FBITI_Down},
    {"inactif", [&] { LBouton->SetEnabled(false); }, FBITI_Disabled},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    C.Regler();
    LBouton->Redessiner();
    ASSERT_EQ(LBouton->EtatBouton(), C.Etat);
    const TRect R = LBouton->RectImage();
    // The pixel read below is in the middle column; in a very narrow picture that column could
    // fall on the crossed lines.
    ASSERT_GT(R.Width(), 4);
    // Away from the strip's crossed lines, the substitute's colour of the state.
    EXPECT_EQ(FPrincipal.CouleurPixel(R.Left + R.Width() / 2, R.Top + 1), CouleursSubstitutEtats[C.Etat]);
  }
}

// How many pixels of the rectangle are close to the colour.
int PixelsDeCouleur(const TBitmap& AImage, const TRect& ARect, TColor ACouleur)
{
  // Right and bottom edges are excluded, so an empty rectangle counts zero.
  int n = 0;
  for (int y = ARect.Top; y < ARect.Bottom; ++y)
    for (int x = ARect.Left; x < ARect.Right; ++x) {
      const TColor c = AImage.CouleurPixel(x, y);
      // A channel may differ by up to 39, which lets slightly blended pixels count. Pure red and
      // pure blue differ by 255 in two channels, so neither is taken for the other.
      auto Proche = [](int a, int b) { return std::abs(a - b) < 40; };
      n += Proche(c & 0xFF, ACouleur & 0xFF) && Proche((c >> 8) & 0xFF, (ACouleur >> 8) & 0xFF) &&
        Proche((c >> 16) & 0xFF, (ACouleur >> 16) & 0xFF);
    }
  return n;
}

TEST_F(DrawBoutonsTest, ThePressedOrDownFaceShowsTheActiveGlyphAndAPlainGlyphTakesTheControlsFontColour)
{
  // The lowest byte is red and the highest of the three is blue, hence 0x0000FF for red.
  constexpr TColor Rouge = 0x0000FF, Bleu = 0xFF0000, Vert = 0x00A000;
  TDrawButton* LBouton = Creer<TDrawButton>(Bounds(4, 4, 0, 0));
  // The same star twice in two colours, normal then active, so that colour alone tells which one
  // was drawn.
  LBouton->DefinirInfoChars(TypeInfoChar::CreateBasic(C_icon_star, Rouge, efsNormal, rNormal),
                            TypeInfoChar::CreateBasic(C_icon_star, Bleu, efsNormal, rNormal), 24, 0);
  struct TCas
  {
    const char* Nom;
    std::function<void()> Regler;
    TColor Attendue, Absente;
  };
  // Each row acts on the button as the previous one left it: the press must be released before the
  // down state is tried.
  const TCas LCas[] = {
    {"au repos", [] {}, Rouge, Bleu},
    {"appuyé", [&] { LBouton->MouseDown(TShiftState{ssLeft}, 6, 6); }, Bleu, Rouge},
    {"relâché", [&] { LBouton->MouseUp(TShiftState{ssLeft}, 6, 6); }, Rouge, Bleu},
    {"enfoncé", [&] { LBouton->SetEnfonce(true); }, Bleu, Rouge},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    C.Regler();
    LBouton->Redessiner();
    EXPECT_GT(PixelsDeCouleur(FPrincipal, LBouton->GetBoundsRect(), C.Attendue), 10);
    // None of the other colour may remain, so each repaint must also cover the glyph drawn in the
    // previous row.
    EXPECT_EQ(PixelsDeCouleur(FPrincipal, LBouton->GetBoundsRect(), C.Absente), 0);
  }
  // A glyph without a colour of its own is drawn in the control's font colour.
  TDrawButton* LSimple = Creer<TDrawButton>(Bounds(40, 4, 0, 0));
  LSimple->DefinirCaractere(C_icon_star, 24, 0);
  LSimple->SetCouleurs(TCtrlColors{Vert, clNone, clNone, 0});
  LSimple->Redessiner();
  EXPECT_GT(PixelsDeCouleur(FPrincipal, LSimple->GetBoundsRect(), Vert), 10);
}

TEST_F(DrawBoutonsTest, TransparentZoneShowsItselfOverTheRectangleDrawsNothingAndTakesClicks)
{
  // A known background, so that anything the zone painted over it would show.
  FPrincipal.Canvas().Brush().SetColor(clLime);
  FPrincipal.Canvas().FillRect(Rect(0, 0, 360, 60));
  TTransparentZoneClick* LZone = Creer<TTransparentZoneClick>(Bounds(0, 0, 0, 0));
  // Hidden first, so that the visibility checked below can only come from DefinirZone.
  LZone->SetVisible(false);
  LZone->DefinirZone(Rect(20, 10, 60, 30));
  EXPECT_TRUE(LZone->GetVisible());
  EXPECT_EQ(LZone->GetBoundsRect(), Rect(20, 10, 60, 30));
  // The zone has no content to measure, so its computed width is 0 although its rectangle is 40
  // wide.
  EXPECT_EQ(LZone->CalculerLargeur(), 0);
  LZone->Redessiner();
  LZone->SetSurvol(true, LZone->TailleCar());
  // The point lies inside the zone and keeps the background colour after both a repaint and a
  // hover change.
  EXPECT_EQ(FPrincipal.CouleurPixel(30, 20), clLime);
  TRecepteurDessin LRecepteur;
  LZone->SetOnClick(TNotifyEvent(&LRecepteur, &TRecepteurDessin::Compter));
  Cliquer(LZone, 30, 20);
  EXPECT_EQ(LRecepteur.Clics.size(), 1u);
}

}  // namespace
