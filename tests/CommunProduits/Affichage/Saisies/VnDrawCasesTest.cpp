/*
 * Exercises the drawn check box and radio button on two bitmaps, one for the plain canvas and one
 * for the hovered canvas, with no owner and no host window. The fixture creates each control
 * visible at (4, 4) and keeps it until the test ends. A user's click is played as a mouse press
 * followed by Click, because Click alone does nothing, and a receiver logs the sender of each
 * event so that tests can count notifications.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawCases.h"

#include <gtest/gtest.h>

#include <vector>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "Plateforme/Dessin/Bitmap.h"

namespace
{

struct TRecepteur
{
  void Compter(TObject* ASender) { Appels.push_back(ASender); }
  std::vector<TObject*> Appels;
};

class DrawCasesTest : public ::testing::Test
{
protected:
  template <class T>
  T* Creer()
  {
    // The leading :: reaches the free factory; without it the name would find this member
    // template, which takes no arguments.
    T* LControle = ::Creer<T>(nullptr, &FPrincipal.Canvas(), &FSurvol.Canvas(), false, crHandPoint);
    FControles.emplace_back(LControle);
    LControle->SetPosition(TPoint{4, 4});
    LControle->SetVisible(true);
    return LControle;
  }
  static void Cliquer(TDrawControl* AControle)
  {
    // The press at (6, 6) falls inside a control placed at (4, 4) and must come first, as Click
    // acts only on a pressed control.
    AControle->MouseDown(TShiftState{ssLeft}, 6, 6);
    AControle->Click();
  }

  TBitmap FPrincipal{160, 40};
  TBitmap FSurvol{160, 40};
  // Declared after the bitmaps, so destroyed before them: the controls hold pointers to their
  // canvases.
  std::vector<TObjetPossede<TDrawControl>> FControles;
};

TEST_F(DrawCasesTest, BoxSizeAndWidthFollowTheKindAndTheCaption)
{
  TDrawCheckbox* LCase = Creer<TDrawCheckbox>();
  TDrawRadioButton* LRadio = Creer<TDrawRadioButton>();
  EXPECT_EQ(LCase->GetHeight(), AdapterALaPolice(11));
  EXPECT_EQ(LRadio->GetHeight(), AdapterALaPolice(13));
  EXPECT_EQ(LCase->GetWidth(), LCase->GetHeight());
  LCase->SetCaption("Actif");
  // A caption adds one more box side plus the text: with a box of 11 and a text of 30, 2 * 11 + 30
  // = 52.
  EXPECT_EQ(LCase->GetWidth(), 2 * LCase->GetHeight() + FPrincipal.Canvas().TextWidth("Actif"));
  EXPECT_EQ(LCase->GetGenre(), gdcCaseACocher);
  EXPECT_EQ(LRadio->GetGenre(), gdcBoutonRadio);
}

TEST_F(DrawCasesTest, CheckBoxTogglesAndRadioOnlyChecksOnAPressedEnabledClick)
{
  TDrawCheckbox* LCase = Creer<TDrawCheckbox>();
  TDrawRadioButton* LRadio = Creer<TDrawRadioButton>();
  TRecepteur LRecepteur;
  LCase->SetOnClick(TNotifyEvent(&LRecepteur, &TRecepteur::Compter));
  LRadio->SetOnClick(TNotifyEvent(&LRecepteur, &TRecepteur::Compter));
  Cliquer(LCase);
  Cliquer(LRadio);
  EXPECT_TRUE(LCase->EstCoche());
  EXPECT_TRUE(LRadio->EstCoche());
  Cliquer(LCase);
  Cliquer(LRadio);
  EXPECT_FALSE(LCase->EstCoche());
  EXPECT_TRUE(LRadio->EstCoche());
  // Two clicks on each control make four calls, so the radio button's second click is reported
  // although its check does not change.
  EXPECT_EQ(LRecepteur.Appels.size(), 4u);
  EXPECT_FALSE(LCase->EstAppuye());

  // Neither attempt counts: the first has no press before it, the second is made on a disabled
  // control.
  LCase->Click();
  LCase->SetEnabled(false);
  Cliquer(LCase);
  EXPECT_FALSE(LCase->EstCoche());
  EXPECT_EQ(LRecepteur.Appels.size(), 4u);
}

TEST_F(DrawCasesTest, RadioToldThroughOnCheckedLeavesTheRepaintToTheHost)
{
  TDrawRadioButton* LRadio = Creer<TDrawRadioButton>();
  TRecepteur LApres, LCoche;
  LRadio->SetOnApresDessin(TNotifyEvent(&LApres, &TRecepteur::Compter));
  // With no OnChecked handler yet, the control repaints itself, which the after-paint event shows.
  LRadio->SetChecked(true);
  EXPECT_EQ(LApres.Appels.size(), 1u);
  // Once this handler is set, a change calls it instead of repainting, so LApres stays at one
  // call.
  LRadio->SetOnChecked(TNotifyEvent(&LCoche, &TRecepteur::Compter));
  LRadio->SetChecked(false);
  EXPECT_EQ(LApres.Appels.size(), 1u);
  EXPECT_EQ(LCoche.Appels.size(), 1u);
  LRadio->SetValeurRadio(3);
  EXPECT_EQ(LRadio->GetValeurRadio(), 3);
  EXPECT_EQ(LCoche.Appels.size(), 2u);
}

TEST_F(DrawCasesTest, CheckMarkChangesTheBoxOnTheMainCanvasAndTheCaptionGoesBesideIt)
{
  TDrawCheckbox* LCase = Creer<TDrawCheckbox>();
  LCase->SetCaption("Actif");
  LCase->Redessiner();
  // The copy must be taken before the check is set, since the next repaint overwrites FPrincipal.
  const TBitmap LVide(FPrincipal);
  LCase->SetChecked(true);
  LCase->Redessiner();
  // The box is a square whose side is the control's height, so the scan leaves the caption's
  // pixels out.
  const int LCote = LCase->GetHeight();
  int LModifies = 0;
  for (int Y = 4; Y < 4 + LCote; ++Y)
    for (int X = 4; X < 4 + LCote; ++X)
      LModifies += FPrincipal.CouleurPixel(X, Y) != LVide.CouleurPixel(X, Y) ? 1 : 0;
  EXPECT_GT(LModifies, 0);
  EXPECT_GT(LCase->RectTexte().Left, 4 + LCote);
}

}  // namespace
