// The skinned page control (tab height by DPI), scroll box (one OnPostResize per burst of size
// changes, bars by content, wheel steps, scrolls corrected by the owner) and tool bar (button
// colours by state from its colour set).
#include <gtest/gtest.h>

#include <vector>

#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class VnConteneurs : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->Show();
  }
};

struct TCompteur
{
  int n = 0;
  void Fin(TObject*) { ++n; }
};
}  // namespace

TEST_F(VnConteneurs, LesOngletsOntVingtPixelsAQuatreVingtSeizePpp)
{
  auto* p = Ajouter<TVnPageControl>(FFiche, Bounds(0, 0, 300, 200));
  EXPECT_EQ(p->GetTabHeight(), 20);
  auto* LPage = Creer<TTabSheet>(FFiche);
  LPage->SetCaption("Général");
  LPage->SetPageControl(p);
  LPage->SetParent(p);
  LPage->SetAlign(alClient);
  struct TCas
  {
    int M, D, Hauteur;
  };
  // From 96 to 144 and back, then 120.
  const std::vector<TCas> LCas = {{144, 96, 30}, {96, 144, 20}, {120, 96, 25}, {96, 120, 20}};
  for (const TCas& c : LCas) {
    p->ChangeScale(c.M, c.D);
    EXPECT_EQ(p->GetTabHeight(), c.Hauteur) << c.M << "/" << c.D;
    EXPECT_EQ(p->TabRect(0).Height(), c.Hauteur) << c.M << "/" << c.D;
    EXPECT_EQ(LPage->GetTop(), c.Hauteur) << "the page starts under the tabs";
  }
}

TEST_F(VnConteneurs, DixRedimensionnementsDonnentUnSeulOnPostResize)
{
  auto* b = Ajouter<TVnScrollBox>(FFiche, Bounds(0, 0, 100, 100));
  EXPECT_EQ(b->GetBorderStyle(), bsNone);
  EXPECT_EQ(b->GetColor(), CouleurFondPanneau());
  TCompteur c;
  b->OnPostResize = TNotifyEvent(&c, &TCompteur::Fin);
  for (int i = 1; i <= 10; ++i)
    b->SetBounds(0, 0, 100 + i, 100 + i);
  EXPECT_EQ(c.n, 0);
  EXPECT_TRUE(b->PostResizeEnAttente());
  EXPECT_TRUE(AttendreQue([&] { return c.n > 0; }));
  Pomper(50);
  EXPECT_EQ(c.n, 1);
  EXPECT_FALSE(b->PostResizeEnAttente());

  // Shown while one is pending: told at once.
  b->SetVisible(false);
  b->SetWidth(150);
  ASSERT_TRUE(b->PostResizeEnAttente());
  b->SetVisible(true);
  EXPECT_EQ(c.n, 2);
  EXPECT_FALSE(b->PostResizeEnAttente());
}

TEST_F(VnConteneurs, LesBarresSuiventLeContenuEtLaMoletteDefileDeCentVingt)
{
  auto* b = Ajouter<TVnScrollBox>(FFiche, Bounds(0, 0, 100, 100));
  auto* LHaut = Ajouter<TEdit>(b, Bounds(0, 0, 80, 110));
  b->Realign();
  EXPECT_TRUE(b->VertScrollBar().Visible);
  EXPECT_FALSE(b->HorzScrollBar().Visible);
  EXPECT_TRUE(b->DoMouseWheel({}, -120, {}));
  EXPECT_EQ(b->GetVertPosition(), 10);  // 120, clamped to the range
  EXPECT_EQ(LHaut->GetTop(), -10);
  EXPECT_TRUE(b->DoMouseWheel({}, 120, {}));
  EXPECT_EQ(b->GetVertPosition(), 0);
  // Turned off, the wheel is not the box's.
  b->SetDefilementMolette(false);
  EXPECT_FALSE(b->DoMouseWheel({}, -120, {}));
  EXPECT_EQ(b->GetVertPosition(), 0);
  b->SetDefilementMolette(true);
  // The owner's wheel handler comes first.
  struct TMolette
  {
    void Molette(TObject*, TShiftState, int, TPoint, bool& ATraite) { ATraite = true; }
  } m;
  b->OnMouseWheel = TMouseWheelEvent(&m, &TMolette::Molette);
  EXPECT_TRUE(b->DoMouseWheel({}, -120, {}));
  EXPECT_EQ(b->GetVertPosition(), 0);
  // Content within the box: no bar, the wheel does nothing.
  b->OnMouseWheel = {};
  LHaut->SetHeight(50);
  b->Realign();
  EXPECT_FALSE(b->VertScrollBar().Visible);
  EXPECT_FALSE(b->DoMouseWheel({}, -120, {}));
}

TEST_F(VnConteneurs, LaMoletteDeLaFenetreDefileLaBoite)
{
  auto* b = Ajouter<TVnScrollBox>(FFiche, Bounds(0, 0, 100, 100));
  Ajouter<TEdit>(b, Bounds(0, 0, 50, 400));
  b->Realign();
  InjecterSouris(WM_MOUSEWHEEL, b->ClientToScreen({80, 50}), 0, -120);
  Application->ProcessMessages();
  EXPECT_EQ(b->GetVertPosition(), 120);
  InjecterSouris(WM_MOUSEWHEEL, b->ClientToScreen({80, 50}), 0, -120);
  Application->ProcessMessages();
  EXPECT_EQ(b->GetVertPosition(), 240);
  InjecterSouris(WM_MOUSEWHEEL, b->ClientToScreen({80, 50}), 0, -120);
  Application->ProcessMessages();
  EXPECT_EQ(b->GetVertPosition(), 300) << "clamped to the range";
}

TEST_F(VnConteneurs, LesHandlersDeDefilementRemplacentLaPosition)
{
  auto* b = Ajouter<TVnScrollBox>(FFiche, Bounds(0, 0, 100, 100));
  Ajouter<TEdit>(b, Bounds(0, 0, 300, 300));
  struct TDefilement
  {
    std::vector<std::pair<TScrollCode, int>> Recus;
    int Reponse = 0;
    void Defiler(TObject*, TScrollCode ACode, int& APosition)
    {
      Recus.emplace_back(ACode, APosition);
      APosition = Reponse;
    }
  } v, h;
  b->OnVScroll = TScrollEvent(&v, &TDefilement::Defiler);
  b->DefilerParBarre(sbVertical, scTrack, 50);
  EXPECT_EQ(b->GetVertPosition(), 0) << "an OnVScroll answering 0 keeps the box at the top";
  EXPECT_EQ(v.Recus, (std::vector<std::pair<TScrollCode, int>>{{scTrack, 50}}));
  h.Reponse = 70;
  b->OnHScroll = TScrollEvent(&h, &TDefilement::Defiler);
  b->DefilerParBarre(sbHorizontal, scPosition, 10);
  EXPECT_EQ(b->GetHorzPosition(), 70);
  // Without a handler the bar's action stands.
  b->OnVScroll = {};
  b->DefilerParBarre(sbVertical, scLineDown);
  EXPECT_EQ(b->GetVertPosition(), b->VertScrollBar().Increment);
}

TEST_F(VnConteneurs, LesBoutonsDeLaBarreSontPeintsDansLesCouleursDuJeu)
{
  auto* LBarre = Ajouter<TVnToolBar>(FFiche);
  auto* LBouton = Creer<TToolButton>(FFiche);
  LBouton->SetCaption("Ouvrir");
  LBouton->SetParent(LBarre);
  const TJeuxCouleurs& j = LBarre->GetJeuCouleurs();
  EXPECT_EQ(j.Nom, NomJeuCouleursNeutre);
  EXPECT_EQ(LBarre->GetCouleurFond(), CouleurFondPanneau());
  struct TCas
  {
    const char* Nom;
    TCustomDrawState Etat;
    TColor Fond, Texte;
  };
  const std::vector<TCas> LCas = {
    {"at rest", {}, CouleurFondPanneau(), clBlack},
    {"hot", {cdsHot}, j.CouleurFoncee, clBlack},
    {"pressed", {cdsSelected}, j.CouleurFoncee, j.CouleurClaire},
    {"pressed and hot", {cdsSelected, cdsHot}, j.CouleurFoncee, j.CouleurClaire},
    {"disabled", {cdsDisabled}, CouleurFondPanneau(), j.CouleurMoyen},
  };
  for (const TCas& c : LCas) {
    TColor f = clNone, t = clNone;
    LBarre->CouleursBouton(c.Etat, f, t);
    EXPECT_EQ(f, c.Fond) << c.Nom;
    EXPECT_EQ(t, c.Texte) << c.Nom;
    TBitmap LImage;
    LImage.SetSize(LBouton->GetWidth(), LBouton->GetHeight());
    TTBCustomDrawFlags LDrapeaux;
    EXPECT_TRUE(LBarre->CustomDrawButton(LBouton, LImage.Canvas(), c.Etat, cdPrePaint, LDrapeaux)) << c.Nom;
    EXPECT_EQ(LDrapeaux, TTBCustomDrawFlags{tbNoOffset}) << c.Nom;
    EXPECT_EQ(LImage.CouleurPixel(1, 1), c.Fond) << c.Nom;
  }
  LBarre->DefinirCouleur(0x00EEDDCC);
  EXPECT_EQ(LBarre->GetColor(), TColor(0x00EEDDCC));
}

// The bars by the content's size in a box of 200 × 100 (17 pixels each at 96 DPI): each one when
// the content is larger that way, counting the room the other one takes; the client area is the
// box less its bars, and the box measures again when its content changes size.
TEST_F(VnConteneurs, LesBarresPrennentLeurPlaceSelonLeContenu)
{
  auto* b = Ajouter<TVnScrollBox>(FFiche, Bounds(0, 0, 200, 100));
  auto* LContenu = Ajouter<TPanel>(b, Bounds(0, 0, 10, 10));
  struct TCas
  {
    const char* Nom;
    TSize Contenu;
    bool Horz, Vert;
  };
  const TCas LCas[] = {
    {"tient dans la boîte", {200, 100}, false, false},
    {"plus large", {201, 50}, true, false},
    {"plus large, et plus haut que la place que la barre laisse", {300, 90}, true, true},
    {"plus haute", {150, 101}, false, true},
    {"plus haute, et plus large que la place que la barre laisse", {190, 300}, true, true},
    {"les deux", {500, 500}, true, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    LContenu->SetBounds(0, 0, c.Contenu.cx, c.Contenu.cy);
    EXPECT_EQ(b->HorzScrollBar().Visible, c.Horz);
    EXPECT_EQ(b->VertScrollBar().Visible, c.Vert);
    EXPECT_EQ(b->ClientWidth(), 200 - (c.Vert ? 17 : 0));
    EXPECT_EQ(b->ClientHeight(), 100 - (c.Horz ? 17 : 0));
    const TSize LClient = b->ClientPourContenu(c.Contenu);
    EXPECT_EQ(LClient.cx, b->ClientWidth());
    EXPECT_EQ(LClient.cy, b->ClientHeight());
  }
  // A click beside the thumb scrolls a page, the thumb dragged to the end scrolls to the end,
  // and the children stop at the bars (the point on the bar is the box's).
  LContenu->SetBounds(0, 0, 600, 80);
  ASSERT_TRUE(b->HorzScrollBar().Visible);
  const TRect LCurseur = b->RectCurseur(sbHorizontal);
  EXPECT_EQ(FFiche->ControlAtPos(FFiche->ScreenToClient(b->ClientToScreen({150, 90})), false, true), b);
  EXPECT_EQ(FFiche->ControlAtPos(FFiche->ScreenToClient(b->ClientToScreen({150, 50})), false, true), LContenu);
  const TPoint LPiste = b->ClientToScreen({190, 92});
  InjecterSouris(WM_LBUTTONDOWN, LPiste, MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, LPiste);
  Application->ProcessMessages();
  EXPECT_EQ(b->GetHorzPosition(), b->ClientWidth()) << "a page";
  const TPoint LPrise = b->ClientToScreen({b->RectCurseur(sbHorizontal).Left + 2, 92});
  InjecterSouris(WM_LBUTTONDOWN, LPrise, MK_LBUTTON);
  InjecterSouris(WM_MOUSEMOVE, {LPrise.X + 300, LPrise.Y}, MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, {LPrise.X + 300, LPrise.Y});
  Application->ProcessMessages();
  EXPECT_EQ(b->GetHorzPosition(), 600 - b->ClientWidth()) << "dragged to the end";
  EXPECT_GT(b->RectCurseur(sbHorizontal).Left, LCurseur.Left);
  // Sideways with the horizontal wheel and with Shift: 120 pixels a notch.
  b->SetHorzPosition(0);
  EXPECT_TRUE(b->DoMouseWheelHorz({}, 120, {}));
  EXPECT_EQ(b->GetHorzPosition(), 120);
  EXPECT_TRUE(b->DoMouseWheel(TShiftState{ssShift}, -120, {}));
  EXPECT_EQ(b->GetHorzPosition(), 240);
  EXPECT_TRUE(b->DoMouseWheel(TShiftState{ssShift}, 120, {}));
  EXPECT_EQ(b->GetHorzPosition(), 120);
  // The content fits again: no bar, back at its start.
  LContenu->SetBounds(LContenu->GetLeft(), 0, 100, 50);
  EXPECT_FALSE(b->HorzScrollBar().Visible);
  EXPECT_EQ(b->GetHorzPosition(), 0);
  EXPECT_FALSE(b->DoMouseWheelHorz({}, 120, {}));
}
