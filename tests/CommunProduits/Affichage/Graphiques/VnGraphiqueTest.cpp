// The interactive chart on the headless window layer, with injected mouse and keys: the
// selection of an abscissa and its deferred event, clicks on values, the target cross, the bar
// zoom, the scroll bar, the keys and the value hints.
#include "CommunProduits/Affichage/Graphiques/VnGraphique.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Plateforme/Dessin/CanvasCapture.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Records the events for later comparison. Bulle must be set before SurBulle is hooked up, since
// calling an empty std::function throws.
struct TEcouteur
{
  std::vector<int32_t> Selections;
  std::vector<TGraphValue*> Clics;
  std::function<void(TGraphValue*, bool&, std::string&)> Bulle;
  void SurSelection(TObject*, int32_t A) { Selections.push_back(A); }
  void SurClic(TObject*, TSerie*, TGraphValue* V, int32_t, int32_t) { Clics.push_back(V); }
  void SurBulle(TObject*, TSerie*, TGraphValue* V, bool& AShow, std::string& AHint) { Bulle(V, AShow, AHint); }
};

// One series of four bars, 4, 8, 6 and 2, in a chart of 400 by 300. Abscissas count from 1 in the
// selection, while the items of the series count from 0.
class GraphiqueInteractif : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FGraphe = Ajouter<TVnGraphique>(FFiche, Bounds(0, 0, 400, 300));
    FBarres = FGraphe->CreerSerie("Barres", clRed, skBars);
    for (double N : {4.0, 8.0, 6.0, 2.0})
      FBarres->AjouterValeurSimple("b", N);
    FGraphe->OnAbsSelectionEvent = TVnGraphique::TAbsSelectionEvent(&FEcouteur, &TEcouteur::SurSelection);
    FFiche->Show();
    Application->ProcessMessages();
    // The helpers below read bar rectangles and plot limits, which exist only once the chart has
    // been rendered. A test that changes the layout has to render again before it aims at a point.
    Rendre();
  }
  void Rendre() { FGraphe->Rendu(FGraphe->GetClientRect().Width(), FGraphe->GetClientRect().Height()); }
  // Takes a point in chart coordinates and empties the queue before returning, so deferred events
  // have already arrived. A test that must look between the click and its event calls MouseDown on
  // the chart instead.
  void Souris(UINT AMessage, TPoint P, WPARAM ATouches = 0, int ADelta = 0)
  {
    InjecterSouris(AMessage, FGraphe->ClientToScreen(P), ATouches, ADelta);
    TraiterFile();
  }
  // The main loop's idle step, where the deferred actions run.
  static void TraiterFile()
  {
    Application->ProcessMessages();
    (void)ExecuterSynchronisations();
  }
  void Cliquer(TPoint P)
  {
    Souris(WM_LBUTTONDOWN, P, MK_LBUTTON);
    Souris(WM_LBUTTONUP, P);
  }
  // A point of the plot in the slot of abscissa AAbs (from 1), above every bar.
  TPoint DansCreneau(int32_t AAbs) const
  {
    // Halfway between the two edges of the slot: for abscissa 3, between XAbscisse(2) and
    // XAbscisse(3). Two pixels below the top of the plot keeps the point clear of the bars.
    return {(FGraphe->XAbscisse(AAbs - 1, true) + FGraphe->XAbscisse(AAbs, true)) / 2, FGraphe->RectGraphe.Top + 2};
  }
  TPoint SurBarre(int32_t AAbs) const
  {
    const TRect& R = FBarres->Items(AAbs - 1)->ValRect;
    // Three pixels up from the foot of the bar, which hits it whatever its height as long as it is
    // more than a few pixels tall.
    return {(R.Left + R.Right) / 2, R.Bottom - 3};
  }
  // Ctrl is released after the key, otherwise the next key of the same test would be taken as a
  // Ctrl combination.
  void Touche(WPARAM ATouche, bool ACtrl = false)
  {
    if (ACtrl)
      InjecterTouche(WM_KEYDOWN, VK_CONTROL);
    InjecterTouche(WM_KEYDOWN, ATouche);
    InjecterTouche(WM_KEYUP, ATouche);
    if (ACtrl)
      InjecterTouche(WM_KEYUP, VK_CONTROL);
    TraiterFile();
  }
  TEcouteur FEcouteur;
  TVnGraphique* FGraphe = nullptr;
  TSerie* FBarres = nullptr;
};

TEST_F(GraphiqueInteractif, SelectionParClicEtEvenementDiffere)
{
  // Called directly rather than through Souris, which would run the deferred event before the next
  // check.
  FGraphe->MouseDown(mbLeft, {ssLeft}, DansCreneau(3).X, DansCreneau(3).Y);
  EXPECT_EQ(FGraphe->AbscisseSelectionnee(), 3);
  EXPECT_TRUE(FEcouteur.Selections.empty());  // not from inside the click
  TraiterFile();
  EXPECT_EQ(FEcouteur.Selections, (std::vector<int32_t>{3}));

  Cliquer(DansCreneau(1));
  EXPECT_EQ(FGraphe->AbscisseSelectionnee(), 1);
  // Three pixels left of the vertical axis is outside the plot: the selection becomes -1, and the
  // list below shows that this removal raises no event.
  Cliquer({FGraphe->XAxe - 3, DansCreneau(1).Y});
  EXPECT_EQ(FGraphe->AbscisseSelectionnee(), -1);
  EXPECT_EQ(FEcouteur.Selections, (std::vector<int32_t>{3, 1}));

  // Off: a click selects nothing.
  FGraphe->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::SelectionAbscisse, false);
  Rendre();
  Cliquer(DansCreneau(2));
  EXPECT_EQ(FGraphe->AbscisseSelectionnee(), -1);
}

TEST_F(GraphiqueInteractif, EvenementDeSelectionPerduAvecLeGraphique)
{
  FGraphe->MouseDown(mbLeft, {ssLeft}, DansCreneau(2).X, DansCreneau(2).Y);
  // The chart goes while its selection event is still waiting. Emptying the queue afterwards must
  // neither deliver the event nor touch the freed chart.
  FGraphe->Free();
  FGraphe = nullptr;
  TraiterFile();
  EXPECT_TRUE(FEcouteur.Selections.empty());
}

TEST_F(GraphiqueInteractif, ClicsSurLesValeurs)
{
  // The three events share one method, so the list keeps their order and any extra event would
  // show up as an extra entry.
  FGraphe->OnValueLClick = TVnGraphique::TValueClickEvent(&FEcouteur, &TEcouteur::SurClic);
  FGraphe->OnValueRClick = TVnGraphique::TValueClickEvent(&FEcouteur, &TEcouteur::SurClic);
  FGraphe->OnValueDblClick = TVnGraphique::TValueClickEvent(&FEcouteur, &TEcouteur::SurClic);
  Cliquer(DansCreneau(4));  // above the short bar: empty plot
  EXPECT_TRUE(FEcouteur.Clics.empty());
  // With the value click events hooked up, a click on empty plot leaves the selection at its
  // starting value 0, where the same kind of click selects an abscissa in the first test. No
  // selection event follows either.
  EXPECT_EQ(FGraphe->AbscisseSelectionnee(), 0);
  TraiterFile();
  EXPECT_TRUE(FEcouteur.Selections.empty());

  Cliquer(SurBarre(2));
  Souris(WM_RBUTTONDOWN, SurBarre(3), MK_RBUTTON);
  Souris(WM_RBUTTONUP, SurBarre(3));
  // The second press of a double click is the double click alone: one event more.
  FGraphe->MouseDown(mbLeft, {ssLeft, ssDouble}, SurBarre(1).X, SurBarre(1).Y);
  // Left click on bar 2, right click on bar 3, double click on bar 1: items 1, 2 and 0.
  EXPECT_EQ(FEcouteur.Clics, (std::vector<TGraphValue*>{FBarres->Items(1), FBarres->Items(2), FBarres->Items(0)}));
}

TEST_F(GraphiqueInteractif, CibleAuDelaDeLaToleranceDuDoubleClic)
{
  // The system's double-click width is the threshold: a drag of DX - 1 pixels is still a click, a
  // drag of DX shows the target.
  const int DX = GetSystemMetrics(SM_CXDOUBLECLK);
  const TPoint P = DansCreneau(2);
  FGraphe->MouseDown(mbLeft, {ssLeft}, P.X, P.Y + 40);
  FGraphe->MouseMove({ssLeft}, P.X + DX - 1, P.Y + 40);
  EXPECT_FALSE(FGraphe->CibleAffichee());
  FGraphe->MouseMove({ssLeft}, P.X + DX, P.Y + 40);
  ASSERT_TRUE(FGraphe->CibleAffichee());
  // One decimal for each coordinate, abscissa first, written with the default format settings so
  // that the decimal separator matches.
  EXPECT_EQ(FGraphe->TexteCible(),
            Format("%.1f / %.1f", {FGraphe->AbscisseDeX(P.X + DX), FGraphe->ValeurDeY(P.Y + 40)}, FormatSettingsParDefaut()));
  EXPECT_EQ(FGraphe->AbscisseSelectionnee(), -1);  // the target takes the selection's place
  // Back near the press point, the target goes; the release also ends it.
  FGraphe->MouseMove({ssLeft}, P.X + 1, P.Y + 40);
  EXPECT_FALSE(FGraphe->CibleAffichee());
  // Going back near the press point hides the target without ending the press, so moving away
  // again shows it.
  FGraphe->MouseMove({ssLeft}, P.X + DX + 5, P.Y + 40);
  EXPECT_TRUE(FGraphe->CibleAffichee());
  FGraphe->MouseUp(mbLeft, {}, P.X + DX + 5, P.Y + 40);
  EXPECT_FALSE(FGraphe->CibleAffichee());

  // With the option off, the same press and drag show nothing.
  FGraphe->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::ShowTarget, false);
  FGraphe->MouseDown(mbLeft, {ssLeft}, P.X, P.Y + 40);
  FGraphe->MouseMove({ssLeft}, P.X + DX + 5, P.Y + 40);
  EXPECT_FALSE(FGraphe->CibleAffichee());
}

TEST_F(GraphiqueInteractif, ZoomDesBarresEtRetour)
{
  TBarSizes& B = FGraphe->GraphBarSizes();
  B.SetMinMaxSize(2, 30);
  const TPoint P = DansCreneau(1);
  Souris(WM_MOUSEWHEEL, P, MK_CONTROL, -120);
  // One notch down takes the smallest size from 2 to 1, and the largest drops from 30 to the same
  // 1: the zoom gives every bar one size.
  EXPECT_EQ(B.MinSize(), 1);
  EXPECT_EQ(B.MaxSize(), 1);
  Souris(WM_MOUSEWHEEL, P, MK_CONTROL, -120);
  EXPECT_EQ(B.MinSize(), 1);  // never below one pixel
  Souris(WM_MOUSEWHEEL, P, MK_CONTROL, 120);
  EXPECT_EQ(B.MinSize(), 2);
  // Injected keys go to the control that has the focus.
  FGraphe->SetFocus();
  // Ctrl+0 brings back the 2 and 30 given to SetMinMaxSize, which shows that the zoom does not
  // overwrite the sizes to return to.
  Touche('0', true);
  EXPECT_EQ(B.MinSize(), 2);
  EXPECT_EQ(B.MaxSize(), 30);
}

TEST_F(GraphiqueInteractif, CtrlRBasculeLesBarresSeulementEnEchelleAutomatique)
{
  FGraphe->SetFocus();
  TGraphDrawOptions& O = FGraphe->GraphDrawOptions();
  Touche('R', true);
  EXPECT_EQ(O.DrawBarStyle(), TGraphDrawOptions::bsRepartition);
  Touche('R', true);
  EXPECT_EQ(O.DrawBarStyle(), TGraphDrawOptions::bsHistogram);
  // The two presses above have come back to the histogram, so a toggle that still worked would
  // show as bsRepartition here.
  FGraphe->GraphAxisOptions().SetAutoOrds(false);
  Touche('R', true);
  EXPECT_EQ(O.DrawBarStyle(), TGraphDrawOptions::bsHistogram);
}

TEST_F(GraphiqueInteractif, FlechesDeplacentLaSelection)
{
  FGraphe->SetFocus();
  struct TCas
  {
    WPARAM Touche;
    int32_t Attendue;
  };
  // There are four abscissas: left from 1 stays on 1 and right from 4 stays on 4.
  const TCas LCas[] = {{VK_RIGHT, 1}, {VK_RIGHT, 2}, {VK_LEFT, 1},  {VK_LEFT, 1},
                       {VK_RIGHT, 2}, {VK_RIGHT, 3}, {VK_RIGHT, 4}, {VK_RIGHT, 4}};
  for (const TCas& C : LCas) {
    Touche(C.Touche);
    EXPECT_EQ(FGraphe->AbscisseSelectionnee(), C.Attendue);
  }
  // Eight keys but six events, as the two presses stopped at an end change nothing and announce
  // nothing.
  EXPECT_EQ(FEcouteur.Selections, (std::vector<int32_t>{1, 2, 1, 2, 3, 4}));
  // From a removed selection the right arrow reaches 0, not an abscissa: removed again.
  FGraphe->EffacerSelectionAbscisse();
  Touche(VK_RIGHT);
  EXPECT_EQ(FGraphe->AbscisseSelectionnee(), -1);
}

TEST_F(GraphiqueInteractif, DefilementQuandLesAbscissesNeTiennentPas)
{
  EXPECT_FALSE(FGraphe->DefilementH().GetVisible());
  // Bars of fixed width: 12 of them at 60 pixels need 720 pixels, and the chart has 400.
  FGraphe->GraphBarSizes().SetMinMaxSize(60, 60);
  for (int I = 0; I < 8; ++I)
    FBarres->AjouterValeurSimple("b", I);
  Rendre();
  ASSERT_TRUE(FGraphe->DefilementH().GetVisible());
  ASSERT_LT(FGraphe->NbAbscissesVisibles, FGraphe->NbAbscisses);
  EXPECT_LE(FGraphe->RectGraphe.Bottom, FGraphe->DefilementH().GetTop());
  // The scroll range runs over abscissa indexes from 0, so its maximum is the last index, and a
  // page is the number of abscissas shown.
  EXPECT_EQ(FGraphe->DefilementH().GetMax(), FGraphe->NbAbscisses - 1);
  EXPECT_EQ(FGraphe->DefilementH().GetPageSize(), FGraphe->NbAbscissesVisibles);
  EXPECT_EQ(FGraphe->DefilementH().GetPosition(), 0);
  EXPECT_LT(FGraphe->DefilementH().RectCurseur().Left, FGraphe->DefilementH().GetWidth() / 4);

  // The wheel moves the bar, whose change scrolls the chart.
  Souris(WM_MOUSEWHEEL, DansCreneau(1), 0, 120);
  EXPECT_EQ(FGraphe->PremiereAbscisseVisible, 1);
  // The second value now starts at the vertical axis: its domain follows the scroll without the
  // test rendering again.
  EXPECT_EQ(FBarres->Items(1)->ValDomain.X1, FGraphe->XAxe);
  // The count is one past the last index. The request is ignored, not brought back to the last
  // possible position.
  FGraphe->DefilerVers(FGraphe->NbAbscisses);  // beyond the end: nothing
  EXPECT_EQ(FGraphe->PremiereAbscisseVisible, 1);

  // Everything fits again: the bar goes, the first abscissa shown is the first one.
  FGraphe->GraphBarSizes().SetMinMaxSize(1, 10);
  Rendre();
  EXPECT_FALSE(FGraphe->DefilementH().GetVisible());
  EXPECT_EQ(FGraphe->PremiereAbscisseVisible, 0);
  EXPECT_EQ(FGraphe->HauteurDefilement(), 0);
}

TEST_F(GraphiqueInteractif, TexteDesBullesDesValeurs)
{
  TGraphValue* V = FBarres->Items(1);
  const TPoint P = SurBarre(2);
  // Sends the hint message straight to the chart. Perform returns once the message is handled, so
  // the message can point to a local structure. The text "prepare" is set beforehand to tell a
  // hint left untouched from one that was filled in.
  auto Bulle = [&] {
    THintInfo LInfo;
    LInfo.HintStr = "prepare";
    LInfo.CursorPos = P;
    TMessage M{CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LInfo)};
    FGraphe->Perform(M.Msg, M.WParam, M.LParam);
    return LInfo;
  };
  struct TCas
  {
    const char *SerHint, *ValHint, *Attendu;
  };
  // Up to three lines: series, value name, number. When the first two would be the same text it
  // appears once, as in the first row. Hint texts take the place of the names, as in the last row.
  const TCas LCas[] = {
    {"", "Barres", "Barres\r\n8"},
    {"", "", "Barres\r\nb\r\n8"},
    {"Ventes", "Mars", "Ventes\r\nMars\r\n8"},
  };
  for (const TCas& C : LCas) {
    FBarres->SerHint = C.SerHint;
    V->ValHint = C.ValHint;
    const THintInfo L = Bulle();
    EXPECT_EQ(L.HintStr, C.Attendu);
    EXPECT_EQ(L.ReshowTimeout, 100);
  }
  // A listener that refuses the hint leaves the prepared text as it was.
  FEcouteur.Bulle = [](TGraphValue*, bool& AShow, std::string&) { AShow = false; };
  FGraphe->OnValueHint = TVnGraphique::TValueHintEvent(&FEcouteur, &TEcouteur::SurBulle);
  EXPECT_EQ(Bulle().HintStr, "prepare");
}

TEST_F(GraphiqueInteractif, LaPeintureDessineLaSelectionEtLaCible)
{
  TCanvasMetriquesFixes LCanvas;
  FGraphe->SelectionnerAbscisse(2);
  FGraphe->PeindreSur(LCanvas);
  // The target text always has " / " between its two numbers, so its absence shows that a
  // selection alone draws no target.
  EXPECT_TRUE(LCanvas.Textes().empty() || LCanvas.TexteComplet().find(" / ") == std::string::npos);
  FGraphe->MouseDown(mbLeft, {ssLeft}, DansCreneau(2).X, DansCreneau(2).Y + 40);
  FGraphe->MouseMove({ssLeft}, DansCreneau(3).X, DansCreneau(3).Y + 40);
  ASSERT_TRUE(FGraphe->CibleAffichee());
  // Forgets the texts of the first painting, so the search below can only find what the second one
  // wrote.
  LCanvas.Vider();
  FGraphe->PeindreSur(LCanvas);
  EXPECT_NE(LCanvas.TexteComplet().find(FGraphe->TexteCible()), std::string::npos);
}
}  // namespace
