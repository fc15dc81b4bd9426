/*
 * Exercises the tool-bar border on activation messages, the colour shared by bar, bands, titles
 * and buttons, the title button's set-up, and the band that drags its form. Each test gets a shown
 * form holding a bar that counts its CustomDraw calls. Activation messages are handed straight to
 * the handler, while mouse input is injected and takes effect once ProcessMessages runs, so the
 * order of injection, pumping and checking matters.
 */
#include "AdminServeur/Application/BandeauBarreOutils.h"

#include <gtest/gtest.h>

#include "tests/Commun/FicheEssai.h"

namespace
{
// Counts its paintings.
class TBarreEssai : public TVnToolBar
{
  VN_CLASSE(TBarreEssai, TVnToolBar)
public:
  using TVnToolBar::TVnToolBar;
  bool CustomDraw(TCanvas& ACanvas, const TRect& ARect, TCustomDrawStage AStage) override
  {
    // Raised on each call whatever the stage, so an expected 1 means a single CustomDraw call.
    ++Peintures;
    return TVnToolBar::CustomDraw(ACanvas, ARect, AStage);
  }
  int Peintures = 0;
};

class BandeauBarreOutils : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->Show();
    FBarre = Ajouter<TBarreEssai>(FFiche, Bounds(0, 24, 400, 30));
    // Handles the paintings caused by showing the form and adding the bar; left pending, they
    // would be counted by the first Peindre.
    Application->ProcessMessages();
  }
  // The bar's paintings while the messages are handled.
  int Peindre()
  {
    const int LAvant = FBarre->Peintures;
    Application->ProcessMessages();
    return FBarre->Peintures - LAvant;
  }
  static TMessage NonClient(UINT AMessage, WPARAM AParametre) { return TMessage{AMessage, AParametre, 0, 0}; }

  TBarreEssai* FBarre = nullptr;
};
}  // namespace

TEST_F(BandeauBarreOutils, ActivationEtBordureDeLaBarre)
{
  struct Cas
  {
    UINT Message;
    WPARAM Actif;
    TColor Bordure;
    int Peintures;
  };
  // The rows share one bar and run in order, each starting from the state left by the one before:
  // row 1 turns the border inactive (1 painting), row 2 repeats it (0), row 4 turns it active (1).
  // The last row carries 0 like a deactivation, yet must leave the active colour alone.
  const Cas LCas[] = {
    {MessageNcActivate, 0, CouleurBordureBarreInactive, 1},
    {MessageNcActivate, 0, CouleurBordureBarreInactive, 0},  // the same state: no redraw
    {MessageNcPaint, 1, CouleurBordureBarreInactive, 0},  // nothing to paint here
    {MessageNcActivate, 1, CouleurBordureBarreActive, 1},
    {MessageNcActivate, 1, CouleurBordureBarreActive, 0},
    {WM_SYSCOMMAND, 0, CouleurBordureBarreActive, 0},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::Message() << std::hex << c.Message << " " << c.Actif);
    TraiterMessageNonClient(FFiche, NonClient(c.Message, c.Actif), FBarre);
    // Read before any message is pumped: the colour changes within the call, the painting only in
    // Peindre.
    EXPECT_EQ(FBarre->GetBorderColor(), c.Bordure);
    EXPECT_EQ(Peindre(), c.Peintures);
  }
  // Without a bar, nothing happens.
  TraiterMessageNonClient(FFiche, NonClient(MessageNcActivate, 0), nullptr);
}

TEST_F(BandeauBarreOutils, CouleurDeLaBarrePartagee)
{
  // Given its owner only; the parent, alignment and height checked at the end are not set by the
  // test.
  auto* LBande = Creer<TBorderPanel>(FFiche);
  auto* LTitre = Ajouter<TVnPanelTitre>(FFiche, Bounds(0, 60, 400, 30));
  auto* LBouton = Creer<TBoutonSansImageEcranPrincipaux>(LTitre, "Aide", clRed, clBlue, clGray);
  FBarre->SetColor(0x7A5A1E);
  // The null band must be passed over without keeping the colour from the title and the button.
  AppliquerCouleurBarreOutils(FBarre, {LBande, nullptr}, {LTitre}, {LBouton});
  EXPECT_EQ(FBarre->GetColor(), 0x7A5A1E);
  EXPECT_EQ(LBande->GetColor(), 0x7A5A1E);
  EXPECT_EQ(LTitre->GetColor(), 0x7A5A1E);
  EXPECT_EQ(LBouton->GetFaceColor(), 0x7A5A1E);
  // The band: 24 pixels at the top of its form.
  EXPECT_EQ(LBande->GetParent(), FFiche);
  EXPECT_EQ(LBande->GetAlign(), alTop);
  EXPECT_EQ(LBande->GetHeight(), 24);
  EXPECT_EQ(LBande->GetFiche(), FFiche);
}

TEST_F(BandeauBarreOutils, LeBoutonAttendSonParent)
{
  auto* LTitre = Ajouter<TVnPanelTitre>(FFiche, Bounds(0, 60, 400, 30));
  auto* LBouton = Creer<TBoutonSansImageEcranPrincipaux>(LTitre, "Aide", clWhite, clBlue, clGray);
  // The title is only the owner so far: the style is already set, but the caption given at
  // creation waits for a parent.
  EXPECT_FALSE(LBouton->AvecCaption());
  EXPECT_FALSE(LBouton->GetTabStop());
  EXPECT_EQ(LBouton->GetFaceStyle(), fsRounded);
  EXPECT_EQ(LBouton->GetCaptionLayout(), ftlRight);
  EXPECT_EQ(LBouton->GetCaptionLineCount(), 1);
  LBouton->SetParent(LTitre);
  EXPECT_EQ(LBouton->GetCaption(), "Aide");
  // The height is derived from the parent: a title 30 high gives a button of 26.
  EXPECT_EQ(LBouton->GetHeight(), LTitre->GetHeight() - 4);
  EXPECT_FALSE(LBouton->GetAutosize());
  EXPECT_EQ(LBouton->GetFont().GetName(), "Tahoma");
  EXPECT_EQ(LBouton->GetFont().GetSize(), 9);
  EXPECT_TRUE(LBouton->GetFont().GetStyle().Contient(fsBold));
  EXPECT_EQ(LBouton->CouleurTexte(), clGray);
  // Hovered, then pressed: the hover colour.
  LBouton->Perform(CM_MOUSEENTER);
  EXPECT_EQ(LBouton->CouleurTexte(), clBlue);
  LBouton->Perform(CM_MOUSELEAVE);
  EXPECT_EQ(LBouton->CouleurTexte(), clGray);
  // Taken off its parent, it keeps what it had.
  const int LHauteur = LBouton->GetHeight();
  LBouton->SetParent(nullptr);
  EXPECT_EQ(LBouton->GetCaption(), "Aide");
  EXPECT_EQ(LBouton->GetHeight(), LHauteur);
}

TEST_F(BandeauBarreOutils, LaBandeDeplaceLaFenetreAuBoutonGauche)
{
  auto* LBande = Creer<TBorderPanel>(FFiche);
  Application->ProcessMessages();
  const TRect LAvant = FFiche->BoundsRect();
  const TPoint LSurBande = LBande->ClientToScreen({50, 10});
  InjecterSouris(WM_RBUTTONDOWN, LSurBande, MK_RBUTTON);
  Application->ProcessMessages();
  // Zero means that no window is being moved.
  EXPECT_EQ(FenetreEnDeplacement(), 0u);
  InjecterSouris(WM_MOUSEMOVE, {LSurBande.X + 40, LSurBande.Y + 20}, MK_RBUTTON);
  InjecterSouris(WM_RBUTTONUP, {LSurBande.X + 40, LSurBande.Y + 20});
  Application->ProcessMessages();
  EXPECT_EQ(FFiche->BoundsRect(), LAvant);

  InjecterSouris(WM_LBUTTONDOWN, LSurBande, MK_LBUTTON);
  Application->ProcessMessages();
  // The press has to be pumped before the move is injected, since handling it is what starts the
  // drag.
  EXPECT_EQ(FenetreEnDeplacement(), FFiche->Handle());
  InjecterSouris(WM_MOUSEMOVE, {LSurBande.X + 40, LSurBande.Y + 20}, MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, {LSurBande.X + 40, LSurBande.Y + 20});
  Application->ProcessMessages();
  // The form follows the pointer's offset and keeps its size: from (100, 100) it would go to (140,
  // 120).
  EXPECT_EQ(FFiche->BoundsRect(), Bounds(LAvant.Left + 40, LAvant.Top + 20, LAvant.Width(), LAvant.Height()));
}
