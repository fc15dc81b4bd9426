// Frames: the deferred OnPostResize, the own caption, the five events; and the form helpers:
// the form that owns a new window, the focus given when possible, minimum sizes and the
// re-stacking of aligned controls.
#include "CommunProduits/Affichage/Fiches/VnFrame.h"

#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Counts the calls instead of just noting that one came, which lets the tests tell a single
// OnPostResize from several.
struct TJournal
{
  int PostResize = 0;
  std::vector<std::string> Evenements;
  void SurPostResize(TObject*) { ++PostResize; }
};

// Fixture with a 200 by 100 frame on a visible form and a count of its OnPostResize events. The
// tests of the form helpers use it too, mostly for the form alone.
class Frames : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFrame = Ajouter<TVnFrame>(FFiche, Bounds(0, 0, 200, 100));
    FFrame->OnPostResize = TNotifyEvent(&FJournal, &TJournal::SurPostResize);
    FFiche->Show();
    // The sizes of the set-up are not the test's.
    AttendreQue([this] { return !FFrame->PostResizeEnAttente(); });
    // Reset only after the wait above. Any earlier, the event still pending from the set-up would
    // arrive during a test and be counted there.
    FJournal.PostResize = 0;
  }
  TVnFrame* FFrame = nullptr;
  TJournal FJournal;
};
}  // namespace

TEST_F(Frames, UneRafaleDeTaillesDonneUnSeulPostResize)
{
  // The first pass repeats the size of the set-up; the other nineteen change it, up to 219 by 119.
  for (int i = 0; i < 20; ++i)
    FFrame->SetBounds(0, 0, 200 + i, 100 + i);
  EXPECT_TRUE(FFrame->PostResizeEnAttente());
  EXPECT_EQ(FJournal.PostResize, 0) << "deferred";
  EXPECT_TRUE(AttendreQue([this] { return FJournal.PostResize > 0; }));
  // Keeps the loop running a little longer, so that a second event, if there were one, would show
  // in the count.
  Pomper(30);
  EXPECT_EQ(FJournal.PostResize, 1);
  EXPECT_FALSE(FFrame->PostResizeEnAttente());
}

TEST_F(Frames, AfficheeAvecUnPostResizeEnAttenteLeDonneAussitot)
{
  // The width goes from 200 to 150 while the frame is hidden, which leaves an event pending.
  // Showing the frame delivers it and must also cancel the deferred one, hence the second check
  // after pumping.
  FFrame->Hide();
  FFrame->SetWidth(150);
  ASSERT_TRUE(FFrame->PostResizeEnAttente());
  FFrame->Show();
  EXPECT_EQ(FJournal.PostResize, 1) << "at once, without the loop";
  EXPECT_FALSE(FFrame->PostResizeEnAttente());
  Pomper(30);
  EXPECT_EQ(FJournal.PostResize, 1);
}

TEST_F(Frames, CreationEtCaption)
{
  EXPECT_EQ(FFrame->GetColor(), CouleurFondPanneau());
  EXPECT_EQ(FFrame->GetFont().GetName(), "Arial");
  EXPECT_EQ(FFrame->GetFont().GetSize(), 8);
  EXPECT_EQ(FFrame->GetShowCaptionFormat(), pcfDefault);
  EXPECT_EQ(FFrame->GetShowCaptionHAlign(), taCenter);
  EXPECT_EQ(FFrame->GetShowCaptionVAlign(), taVerticalCenter);

  // As large as the frame, so the centre of the caption is expected near (100, 50).
  TBitmap LImage(200, 100);
  // Painting is what computes RectShowCaption, so the frame is painted again after each change,
  // before the rectangle is read.
  FFrame->PeindreSur(LImage.Canvas());
  EXPECT_TRUE(FFrame->RectShowCaption().IsEmpty()) << "no caption, no text rectangle";

  FFrame->SetShowCaption("Aucun serveur");
  FFrame->PeindreSur(LImage.Canvas());
  const TRect r = FFrame->RectShowCaption();
  EXPECT_FALSE(r.IsEmpty());
  EXPECT_NEAR(r.Left + r.Width() / 2, 100, 2) << "centred";
  EXPECT_NEAR(r.Top + r.Height() / 2, 50, 2);

  FFrame->SetShowCaptionHAlign(taLeftJustify);
  FFrame->SetShowCaptionVAlign(taAlignTop);
  FFrame->PeindreSur(LImage.Canvas());
  EXPECT_EQ(FFrame->RectShowCaption().Left, 2) << "2 pixels from the side";
  EXPECT_EQ(FFrame->RectShowCaption().Top, 0);

  // The font is changed on a copy and given back through SetFont, the call that moves the format
  // from default to customised.
  TFont LPolice;
  LPolice.Assign(FFrame->GetFont());
  LPolice.SetSize(14);
  FFrame->SetFont(LPolice);
  EXPECT_EQ(FFrame->GetShowCaptionFormat(), pcfCustomized) << "a font given by the program";
}

TEST_F(Frames, DessinDuTexteDuCaption)
{
  TBitmap LImage(100, 40);
  TCanvas& c = LImage.Canvas();
  c.Brush().SetColor(clRed);
  c.FillRect(Rect(0, 0, 100, 40));
  // Starts as a non-empty rectangle, so finding it empty afterwards proves that the function
  // cleared it.
  TRect LTexte = Rect(1, 1, 2, 2);
  DessinerTexteShowCaption(c, clWhite, Rect(0, 0, 100, 40), "", taCenter, taVerticalCenter, pcfDefault, LTexte);
  EXPECT_TRUE(LTexte.IsEmpty());
  EXPECT_EQ(LImage.CouleurPixel(50, 20), clRed) << "an empty text leaves the background unpainted";

  c.Font().SetSize(20);
  DessinerTexteShowCaption(c, clWhite, Rect(0, 0, 100, 40), "Ab", taRightJustify, taAlignBottom, pcfCustomized, LTexte);
  EXPECT_EQ(c.Font().GetSize(), 20) << "the customised format keeps the canvas font";
  // 100 less the 2 pixels kept at the side; there is no such margin at the bottom, where the text
  // reaches 40.
  EXPECT_EQ(LTexte.Right, 98);
  EXPECT_EQ(LTexte.Bottom, 40);
  EXPECT_EQ(LImage.CouleurPixel(1, 1), clWhite) << "the background";

  DessinerTexteShowCaption(c, clWhite, Rect(0, 0, 100, 40), "Ab", taCenter, taVerticalCenter, pcfMainInformation, LTexte);
  // Unlike the customised format, this one replaces the font of the canvas: the size 20 set above
  // becomes 8, in bold.
  EXPECT_TRUE(c.Font().GetStyle().Contient(fsBold));
  EXPECT_EQ(c.Font().GetSize(), 8);
}

namespace
{
struct TEvenements
{
  std::vector<std::string> Liste;
  void Creation() { Liste.push_back("create"); }
  void Destruction() { Liste.push_back("destroy"); }
  void Visibilite() { Liste.push_back("showing"); }
  void Chargement() { Liste.push_back("loaded"); }
};
}  // namespace

TEST_F(Frames, EvenementsDeLaFrameSkinnee)
{
  TEvenements e;
  // Built with a plain new so that the handlers are in place before AfterConstruction, called by
  // hand below, raises OnCreate.
  auto* f = new TVnSkinFrame(FFiche);
  f->OnCreate = TFrameEvent(&e, &TEvenements::Creation);
  f->OnDestroy = TFrameEvent(&e, &TEvenements::Destruction);
  f->OnShowingChanged = TFrameEvent(&e, &TEvenements::Visibilite);
  f->OnLoaded = TFrameEvent(&e, &TEvenements::Chargement);
  f->AfterConstruction();
  // Attaching the frame to the visible form logs nothing: the only "showing" comes after "loaded",
  // from Hide.
  f->SetParent(FFiche);
  f->Loaded();
  f->Hide();
  // Freed while the log still exists, since the destroy event writes into it.
  f->Free();
  EXPECT_EQ(e.Liste, (std::vector<std::string>{"create", "loaded", "showing", "destroy"}));
}

// ---- Helpers ----------------------------------------------------------------------------------

TEST_F(Frames, FichePremierPlanAvecUneFicheModaleEtUneFenetreOutil)
{
  Application->SetMainForm(FFiche);
  EXPECT_EQ(FichePremierPlan(nullptr), FFiche);
  EXPECT_EQ(FicheProprietaireParDefaut(), FFiche);

  auto* LOutil = Creer<TForm>(Application);
  LOutil->SetBorderStyle(bsToolWindow);
  LOutil->SetBounds(150, 150, 100, 80);
  LOutil->Show();
  EXPECT_EQ(FichePremierPlan(nullptr), FFiche) << "a tool window above is not modal";

  auto* LDialogue = Creer<TForm>(Application);
  LDialogue->SetBounds(120, 120, 150, 100);
  // Filled in while the dialog is showing, because ShowModal returns only after it has closed and
  // the answers would then be different.
  TCustomForm* LVuPendant = nullptr;
  TCustomForm* LVuSansElle = nullptr;
  struct TSurAffichage
  {
    TForm* Dialogue;
    TCustomForm** Vu;
    TCustomForm** VuSansElle;
    void Montree(TObject*)
    {
      *Vu = FichePremierPlan(nullptr);
      *VuSansElle = FichePremierPlan(Dialogue);
      // Ends the modal loop from within OnShow, so the test needs no user, and gives ShowModal its
      // mrOk.
      Dialogue->SetModalResult(mrOk);
    }
  } LSur{LDialogue, &LVuPendant, &LVuSansElle};
  LDialogue->OnShow = TNotifyEvent(&LSur, &TSurAffichage::Montree);
  EXPECT_EQ(LDialogue->ShowModal(), mrOk);
  EXPECT_EQ(LVuPendant, LDialogue) << "the modal dialog over the main form";
  EXPECT_EQ(LVuSansElle, FFiche) << "left out, the main form";
  LDialogue->Free();
  LOutil->Free();
  // The form is still there and visible, but no longer the main one: the foreground form becomes
  // null and the default owner falls back to the application.
  Application->SetMainForm(nullptr);
  EXPECT_EQ(FichePremierPlan(nullptr), nullptr);
  EXPECT_EQ(FicheProprietaireParDefaut(), Application);
}

TEST_F(Frames, DonnerFocusSiPossible)
{
  auto* LActif = Ajouter<TEdit>(FFiche, Bounds(0, 110, 80, 21));
  auto* LInactif = Ajouter<TEdit>(FFiche, Bounds(0, 140, 80, 21));
  auto* LCache = Ajouter<TEdit>(FFiche, Bounds(0, 170, 80, 21));
  LInactif->SetEnabled(false);
  LCache->Hide();
  EXPECT_FALSE(DonnerFocusSiPossible(LInactif));
  EXPECT_FALSE(DonnerFocusSiPossible(LCache));
  EXPECT_TRUE(DonnerFocusSiPossible(LActif));
  EXPECT_TRUE(DonnerFocusSiPossible(LActif)) << "already focused";
  EXPECT_FALSE(DonnerFocusSiPossible(nullptr));
}

TEST_F(Frames, TailleMinimaleDesConteneurs)
{
  auto* p = Ajouter<TPanel>(FFiche, Bounds(0, 110, 300, 150));
  // A bevel would take room from the aligned children and shift the sizes expected below.
  p->SetBevelOuter(bvNone);
  auto* LHaut = Ajouter<TPanel>(p);
  LHaut->SetHeight(20);
  LHaut->SetAlign(alTop);
  auto* LGauche = Ajouter<TPanel>(p);
  LGauche->SetWidth(40);
  LGauche->SetAlign(alLeft);
  auto* LClient = Ajouter<TPanel>(p);
  LClient->SetAlign(alClient);
  Ajouter<TPanel>(LClient, Bounds(0, 0, 400, 200));
  // The client panel currently gets what the other two leave, 260 by 130, so the total is 40 + 260
  // by 20 + 130.
  EXPECT_EQ(CalculerTailleMinimale(p, false), (TTailleMinimale{300, 150})) << "the sizes the children have";
  EXPECT_EQ(CalculerTailleMinimale(p, true), (TTailleMinimale{40 + 400, 20 + 200}))
    << "the client grows to its child; aligned on both sides: top + max(left, client)";

  auto* q = Ajouter<TPanel>(FFiche, Bounds(0, 0, 10, 10));
  Ajouter<TPanel>(q, Bounds(5, 7, 30, 40));
  q->Padding().Definir(1, 2, 3, 4);
  // The child ends at 5 + 30 = 35 and 7 + 40 = 47, and the panel's own size of 10 by 10 plays no
  // part. The padding then adds 1 + 3 across and 2 + 4 down, which gives 39 by 53.
  EXPECT_EQ(CalculerTailleMinimale(q, false), (TTailleMinimale{35, 47})) << "the free children's far edges";
  EXPECT_EQ(TailleMinimaleAvecMarges(q, false), (TTailleMinimale{39, 53})) << "plus the padding";
}

TEST_F(Frames, OrdonnerControlesAlignes)
{
  auto* p = Ajouter<TPanel>(FFiche, Bounds(0, 0, 300, 200));
  p->SetBevelOuter(bvNone);
  p->Padding().SetTop(4);
  std::vector<TControl*> LControles;
  for (int h : {30, 20, 10}) {
    auto* c = Ajouter<TPanel>(p);
    c->SetHeight(h);
    c->SetAlign(alTop);
    // The list therefore holds the heights 10, 20, 30, and only a real re-stacking can give that
    // order on the panel.
    LControles.insert(LControles.begin(), c);  // the reverse of their creation
  }
  LControles[1]->SetAlignWithMargins(true);
  LControles[1]->Margins().Definir(0, 2, 0, 3);
  // The result is the bottom of the stack with the top padding included, 69. The tops follow from
  // it: 4, then 4 + 10 + 2 = 16, then 16 + 20 + 3 = 39.
  EXPECT_EQ(OrdonnerControlesAlignes(LControles), 4 + 10 + 2 + 20 + 3 + 30);
  EXPECT_EQ(LControles[0]->GetTop(), 4);
  EXPECT_EQ(LControles[1]->GetTop(), 16);
  EXPECT_EQ(LControles[2]->GetTop(), 39);
  auto* LPremier = static_cast<TWinControl*>(LControles[0]);
  auto* LDernier = static_cast<TWinControl*>(LControles[2]);
  EXPECT_LT(LPremier->GetTabOrder(), LDernier->GetTabOrder()) << "the tab order follows the given order";

  auto* LClient = Ajouter<TPanel>(p);
  LClient->SetAlign(alClient);
  const TRect LAvant = LControles[2]->BoundsRect();
  // Listed in another order than the present one, so a re-stacking would move the panels and the
  // comparison of the bounds would catch it.
  std::vector<TControl*> LAvecClient{LControles[2], LControles[1], LClient};
  EXPECT_EQ(OrdonnerControlesAlignes(LAvecClient), 0);
  EXPECT_EQ(LControles[2]->BoundsRect(), LAvant) << "a client-aligned control: nothing moves";
  EXPECT_EQ(OrdonnerControlesAlignes({nullptr}), 0);
}

TEST_F(Frames, RendreVisibleDansParents)
{
  auto* LBoite = Ajouter<TScrollBox>(FFiche, Bounds(0, 110, 100, 80));
  auto* LDedans = Ajouter<TPanel>(LBoite, Bounds(0, 0, 90, 400));
  LDedans->SetBevelOuter(bvNone);
  // At 300 in a box only 80 high, the edit is out of view until the box scrolls.
  auto* LCible = Ajouter<TEdit>(LDedans, Bounds(5, 300, 60, 21));
  RendreVisibleDansParents(LCible);
  // The difference between the two screen origins is the edit's position in the box's view, with
  // the scrolling already taken into account.
  const int LHaut = LCible->ClientOrigin().Y - LBoite->ClientOrigin().Y;
  EXPECT_GE(LHaut, 0);
  EXPECT_LE(LHaut + LCible->GetHeight(), LBoite->ClientHeight()) << "scrolled into the box's view";
  EXPECT_GT(LBoite->GetVertPosition(), 0);
  LBoite->Hide();
  const int LAvant = LBoite->GetVertPosition();
  // The edit is now above the part scrolled into view, so the position would have to change if the
  // walk did not end at the hidden box.
  LCible->SetTop(0);
  RendreVisibleDansParents(LCible);
  EXPECT_EQ(LBoite->GetVertPosition(), LAvant) << "a hidden parent ends the walk";
}
