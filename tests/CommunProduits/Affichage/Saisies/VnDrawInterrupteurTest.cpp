/*
 * Drives a toggle switch drawn on two off-screen bitmaps, with no window behind it. Each test
 * builds its switch through the fixture, then checks either the track geometry after a redraw or
 * the state left by simulated mouse calls.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawInterrupteur.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "Plateforme/Dessin/Bitmap.h"

namespace
{

class DrawInterrupteurTest : public ::testing::Test
{
protected:
  TDrawToggleSwitch* Creer()
  {
    FControle.reset(::Creer<TDrawToggleSwitch>(nullptr, &FPrincipal.Canvas(), &FSurvol.Canvas(), false, crHandPoint));
    FControle->SetPosition(TPoint{2, 2});
    FControle->SetVisible(true);
    FControle->SetLibelles("Non", "Oui");
    return FControle.get();
  }

  // Declared before FControle, so the switch, which was handed their canvases, is destroyed before
  // them.
  TBitmap FPrincipal{200, 40};
  TBitmap FSurvol{200, 40};
  TObjetPossede<TDrawToggleSwitch> FControle;
};

TEST_F(DrawInterrupteurTest, TrackIsDrawnOnlyWhenItFitsInTheWidth)
{
  TDrawToggleSwitch* LInter = Creer();
  const int H = LInter->GetHeight();
  EXPECT_EQ(H, AdapterALaPolice(14));
  struct TCas
  {
    int Largeur;
    bool Piste;
  };
  for (const TCas& LCas : {TCas{0, true}, TCas{2 * H, false}}) {
    SCOPED_TRACE(LCas.Largeur);
    LInter->SetWidth(LCas.Largeur);
    LInter->Redessiner();
    EXPECT_EQ(LInter->RectPiste().Width() == 2 * H, LCas.Piste);
  }
}

TEST_F(DrawInterrupteurTest, PressedClickTogglesAndTheCellReadsTheLabels)
{
  TDrawToggleSwitch* LInter = Creer();
  EXPECT_EQ(LInter->GetGenre(), gdcInterrupteur);
  EXPECT_EQ(LInter->GetLibelleOff(), "Non");
  EXPECT_EQ(LInter->GetLibelleOn(), "Oui");
  // A click with no press before it changes nothing; after MouseDown, the same call checks the
  // switch and clears the pressed state.
  LInter->Click();
  EXPECT_FALSE(LInter->EstCoche());
  LInter->MouseDown(TShiftState{ssLeft}, 5, 5);
  LInter->Click();
  EXPECT_TRUE(LInter->EstCoche());
  EXPECT_FALSE(LInter->EstAppuye());
}

}  // namespace
