// The inspector's overlay over a small form of the headless back end: its window (a pop-up above
// the inspected form, disabled, translucent, never active), its place and picture in each mode,
// and the tree walks of modes 3 and 4.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Debogage/WCtrlFrameRect.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
int NombrePixels(const TBitmap& AImage, TColor ACouleur)
{
  int n = 0;
  for (int y = 0; y < AImage.Height(); ++y)
    for (int x = 0; x < AImage.Width(); ++x)
      n += AImage.CouleurPixel(x, y) == ACouleur;
  return n;
}

// Frames are drawn solid, then dotted in white over it: the colour shows along the line.
bool LigneContient(const TBitmap& AImage, TPoint ADebut, TPoint AFin, TColor ACouleur)
{
  for (int y = ADebut.Y; y <= AFin.Y; ++y)
    for (int x = ADebut.X; x <= AFin.X; ++x)
      if (AImage.CouleurPixel(x, y) == ACouleur)
        return true;
  return false;
}

TRect RectangleEcranControle(const TControl* AControle)
{
  const TPoint O = AControle->ClientOrigin();
  return Bounds(O.X, O.Y, AControle->GetWidth(), AControle->GetHeight());
}

// The inspected form: a panel holding a label and two buttons, another panel beside it; the
// inspector's form holds the tree of those controls and the overlay.
class Surimpression : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FPanneau = Ajouter<TPanel>(FFiche, Rect(10, 10, 210, 110));
    FLabel = Ajouter<TLabel>(FPanneau);
    FLabel->SetAutoSize(false);
    FLabel->SetBounds(5, 5, 80, 20);
    FBouton = Ajouter<TButton>(FPanneau, Rect(5, 40, 85, 65));
    FBouton2 = Ajouter<TButton>(FPanneau, Rect(100, 40, 180, 65));
    FAutre = Ajouter<TPanel>(FFiche, Rect(220, 10, 320, 110));
    FFiche->Show();
    FInspecteur = Creer<TForm>(Application);
    FInspecteur->SetBounds(600, 100, 300, 400);
    FArbre = Creer<TVnTreeviewListe>(FInspecteur);
    FArbre->SetAlign(alClient);
    FArbre->SetParent(FInspecteur);
    const uint32_t LFiche = FArbre->AjouterNoeud(0, DefaultTreeNode("Fiche", FFiche));
    const uint32_t LPanneau = FArbre->AjouterNoeud(LFiche, DefaultTreeNode("Panneau", FPanneau));
    for (TControl* c : std::initializer_list<TControl*>{FLabel, FBouton, FBouton2})
      FArbre->AjouterNoeud(LPanneau, DefaultTreeNode(c->ClassName(), c));
    FArbre->AjouterNoeud(LFiche, DefaultTreeNode("Autre", FAutre));
    FInspecteur->Show();
    FSurimpression = Creer<TWCtrlFrameRect>(FInspecteur);
    FSurimpression->SetArbre(FArbre);
    FSurimpression->Show();
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    FInspecteur->Free();
    FicheEssai::TearDown();
  }
  const TBitmap& Dessiner(TControl* AControle, int AMode)
  {
    FSurimpression->DessinerSurimpression(AControle, AMode);
    Application->ProcessMessages();
    return FSurimpression->Image();
  }
  TPanel* FPanneau = nullptr;
  TLabel* FLabel = nullptr;
  TButton* FBouton = nullptr;
  TButton* FBouton2 = nullptr;
  TPanel* FAutre = nullptr;
  TForm* FInspecteur = nullptr;
  TVnTreeviewListe* FArbre = nullptr;
  TWCtrlFrameRect* FSurimpression = nullptr;
};
}  // namespace

TEST_F(Surimpression, FenetreSansFocusAuDessusDeLaFicheInspectee)
{
  SetActiveWindow(FInspecteur->Handle());
  Dessiner(FPanneau, 0);
  const HWND h = FSurimpression->Handle();
  ASSERT_TRUE(IsWindowVisible(h));
  EXPECT_EQ(GenreFenetre(h), gfPopup);
  EXPECT_EQ(GetOwner(h), FFiche->Handle());
  EXPECT_EQ(OpaciteFenetre(h), TWCtrlFrameRect::OpaciteSurimpression);
  EXPECT_FALSE(IsWindowEnabled(h));
  EXPECT_FALSE(FSurimpression->GetEnabled());
  EXPECT_EQ(GetActiveWindow(), FInspecteur->Handle());
  EXPECT_NE(GetFocus(), h);
  // a click on it goes nowhere
  const TPoint P = FPanneau->ClientToScreen({20, 20});
  InjecterSouris(WM_LBUTTONDOWN, P, MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, P);
  Application->ProcessMessages();
  EXPECT_NE(GetActiveWindow(), h);
  EXPECT_NE(GetFocus(), h);

  // over another inspected form, its window is made again, owned by that one, as translucent
  auto* LAutreFiche = Creer<TForm>(Application);
  LAutreFiche->SetBounds(50, 450, 200, 100);
  auto* LPanneau = Creer<TPanel>(LAutreFiche);
  LPanneau->SetBounds(10, 10, 50, 50);
  LPanneau->SetParent(LAutreFiche);
  LAutreFiche->Show();
  Dessiner(LPanneau, 2);
  EXPECT_EQ(GetOwner(FSurimpression->Handle()), LAutreFiche->Handle());
  EXPECT_TRUE(IsWindowVisible(FSurimpression->Handle()));
  EXPECT_EQ(OpaciteFenetre(FSurimpression->Handle()), TWCtrlFrameRect::OpaciteSurimpression);
  EXPECT_FALSE(IsWindowEnabled(FSurimpression->Handle()));
  LAutreFiche->Free();
  Application->ProcessMessages();
  // mode 5: hidden
  Dessiner(FPanneau, 5);
  EXPECT_FALSE(FSurimpression->GetVisible());
}

TEST_F(Surimpression, Mode0EnfantsEtOrdreDeTabulation)
{
  const TBitmap& I = Dessiner(FPanneau, 0);
  EXPECT_EQ(FSurimpression->BoundsRect(), RectangleEcranControle(FPanneau));
  EXPECT_EQ(I.Width(), 200);
  EXPECT_EQ(I.Height(), 100);
  EXPECT_EQ(I.CouleurPixel(0, 50), clBlack);  // the control's box
  EXPECT_EQ(I.CouleurPixel(150, 20), clSkyBlue);
  EXPECT_TRUE(LigneContient(I, {5, 45}, {5, 60}, clGreen));  // the first button's frame
  EXPECT_TRUE(LigneContient(I, {20, 5}, {60, 5}, clGreen));  // the label's
  // the two buttons' tab orders, white on maroon at their top right; none for the label
  EXPECT_GT(NombrePixels(I, clMaroon), 20);
  EXPECT_EQ(I.CouleurPixel(83, 41), clSkyBlue);
  EXPECT_EQ(NombrePixels(I, CouleurRouge()), 0);
  EXPECT_TRUE(FSurimpression->Legende().empty());

  // a child sticking out widens the overlay over it; a hidden window is framed in red, a hidden
  // label is still painted by its parent
  FBouton2->SetBounds(150, 40, 80, 25);
  FBouton->SetVisible(false);
  FLabel->SetVisible(false);
  const TBitmap& LElargie = Dessiner(FPanneau, 0);
  EXPECT_EQ(LElargie.Width(), 230);
  EXPECT_TRUE(LigneContient(LElargie, {5, 45}, {5, 60}, CouleurRouge()));
  EXPECT_FALSE(LigneContient(LElargie, {5, 45}, {5, 60}, clGreen));
  EXPECT_TRUE(LigneContient(LElargie, {20, 5}, {60, 5}, clGreen));
}

TEST_F(Surimpression, ControleSansTailleUnPixel)
{
  auto* LVide = Ajouter<TPanel>(FPanneau);
  LVide->SetBounds(20, 70, 0, 0);
  Dessiner(LVide, 0);
  EXPECT_EQ(FSurimpression->GetWidth(), 1);
  EXPECT_EQ(FSurimpression->GetHeight(), 1);
  EXPECT_EQ(FSurimpression->Image().Width(), 1);
  EXPECT_EQ(FSurimpression->Image().Height(), 1);
}

TEST_F(Surimpression, CouleurSelonVisibiliteEtMode)
{
  FPanneau->SetVisible(false);
  struct Cas
  {
    int Mode;
    TColor Attendue;
  };
  for (const Cas& c : {Cas{0, TWCtrlFrameRect::CouleurNonVisible}, Cas{1, TWCtrlFrameRect::CouleurNonVisible},
                       Cas{2, TWCtrlFrameRect::CouleurNonVisible}, Cas{3, clSkyBlue}, Cas{4, clSkyBlue}}) {
    SCOPED_TRACE(c.Mode);
    const TBitmap& I = Dessiner(FBouton, c.Mode);
    EXPECT_EQ(I.CouleurPixel(I.Width() - 6, I.Height() - 6), c.Attendue);
  }
  FPanneau->SetVisible(true);
  const TBitmap& I = Dessiner(FBouton, 0);
  EXPECT_EQ(I.CouleurPixel(I.Width() / 2, I.Height() / 2), clSkyBlue);
}

TEST_F(Surimpression, MargesEtRetraits)
{
  FBouton->SetAlignWithMargins(true);
  FBouton->Margins().Definir(0, 0, 0, 0);
  const TBitmap& LSansMarges = Dessiner(FBouton, 1);
  EXPECT_EQ(FSurimpression->BoundsRect(), RectangleEcranControle(FBouton));
  EXPECT_EQ(NombrePixels(LSansMarges, CouleurRouge()), 0);
  EXPECT_EQ(NombrePixels(LSansMarges, clGreen), 0);

  FBouton->Margins().Definir(4, 6, 4, 6);
  FBouton->SetBounds(20, 30, 80, 25);
  TRect LAttendu = RectangleEcranControle(FBouton);
  LAttendu = Rect(LAttendu.Left - 4, LAttendu.Top - 6, LAttendu.Right + 4, LAttendu.Bottom + 6);
  const TBitmap& LAvecMarges = Dessiner(FBouton, 1);
  EXPECT_EQ(FSurimpression->BoundsRect(), LAttendu);
  EXPECT_TRUE(LigneContient(LAvecMarges, {0, 10}, {0, 25}, CouleurRouge()));
  EXPECT_EQ(LAvecMarges.CouleurPixel(4, 20), clBlack);  // the control's box inside the margins
  EXPECT_EQ(NombrePixels(LAvecMarges, clGreen), 0);

  FPanneau->Padding().Definir(3, 3, 3, 3);
  const TBitmap& LRetraits = Dessiner(FPanneau, 1);
  EXPECT_TRUE(LigneContient(LRetraits, {3, 40}, {3, 60}, clGreen));
  EXPECT_EQ(NombrePixels(LRetraits, CouleurRouge()), 0);
}

TEST_F(Surimpression, Mode2ZoneCliente)
{
  auto* LBoite = Ajouter<TScrollBox>(FAutre, Rect(10, 10, 90, 90));
  LBoite->VertScrollBar().Visible = true;
  const TBitmap& I = Dessiner(LBoite, 2);
  // narrowed to the client area, less the bar, and framed in green
  EXPECT_EQ(I.Width(), LBoite->ClientWidth());
  EXPECT_EQ(I.Height(), 80);
  EXPECT_TRUE(LigneContient(I, {0, 30}, {0, 50}, clGreen));
}

TEST_F(Surimpression, DebordementDuParent)
{
  const TBitmap& LDedans = Dessiner(FBouton, 0);
  EXPECT_EQ(NombrePixels(LDedans, CouleurRouge()), 0);
  // past the panel's right edge (x = 200): an arrow just inside that edge, at mid-height, and
  // the panel's edge framed where it lies on the overlay
  FBouton->SetBounds(150, 40, 80, 25);
  const TBitmap& LDroite = Dessiner(FBouton, 2);
  EXPECT_TRUE(LigneContient(LDroite, {49, 0}, {49, 24}, CouleurRouge()));
  EXPECT_TRUE(LigneContient(LDroite, {40, 12}, {48, 12}, CouleurRouge()));
  EXPECT_FALSE(LigneContient(LDroite, {52, 0}, {78, 24}, CouleurRouge()));
  // past the left edge: the panel's edge is the overlay's left column
  FBouton->SetBounds(-10, 40, 80, 25);
  const TBitmap& LGauche = Dessiner(FBouton, 2);
  EXPECT_TRUE(LigneContient(LGauche, {10, 0}, {10, 24}, CouleurRouge()));
  EXPECT_FALSE(LigneContient(LGauche, {0, 2}, {8, 22}, CouleurRouge()));
  EXPECT_TRUE(LigneContient(LGauche, {11, 12}, {20, 12}, CouleurRouge()));
}

TEST_F(Surimpression, IdentiquesDansLeConteneurEtDansLArbre)
{
  // mode 3: the buttons of the nearest form, frame or scroll box, here the form
  Dessiner(FBouton, 3);
  EXPECT_EQ(FSurimpression->Legende(), "2 TButton trouvé(s)");
  TRect LFiche;
  ASSERT_TRUE(GetWindowRect(FFiche->Handle(), LFiche));
  EXPECT_EQ(FSurimpression->BoundsRect(), LFiche);
  const TBitmap& I = FSurimpression->Image();
  const TPoint B = FBouton->ClientOrigin();
  EXPECT_EQ(I.CouleurPixel(B.X - LFiche.Left, B.Y - LFiche.Top + 10), clBlack);
  EXPECT_EQ(I.CouleurPixel(B.X - LFiche.Left + 1, B.Y - LFiche.Top + 10), clWhite);
  // mode 4 from the tree's first node: one panel besides the inspected one
  Dessiner(FAutre, 4);
  EXPECT_EQ(FSurimpression->Legende(), "2 TPanel trouvé(s)");
  // alone of its class
  Dessiner(FLabel, 4);
  EXPECT_EQ(FSurimpression->Legende(), "1 TLabel trouvé(s)");
  EXPECT_EQ(I.CouleurPixel(2, 2), clMaroon);

  // outside the tree: nothing moves, nothing is drawn
  auto* LHorsArbre = Ajouter<TButton>(FAutre, Rect(5, 5, 50, 30));
  const TRect LAvant = FSurimpression->BoundsRect();
  const TColor LPixel = I.CouleurPixel(40, 40);
  Dessiner(LHorsArbre, 3);
  EXPECT_EQ(FSurimpression->BoundsRect(), LAvant);
  EXPECT_EQ(FSurimpression->Image().CouleurPixel(40, 40), LPixel);
  EXPECT_EQ(FSurimpression->Legende(), "1 TLabel trouvé(s)");
  // without a tree either
  FSurimpression->SetArbre(nullptr);
  Dessiner(FBouton, 4);
  EXPECT_EQ(FSurimpression->BoundsRect(), LAvant);
}
