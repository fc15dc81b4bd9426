/*
 * Tests the drawn combo box first against a simulated drop-down list, then against the toolkit's
 * real list in a headless window. A press and a Click make the combo box open the list it was
 * given with SetListe, passing its items, size and current choice. The list answers through one of
 * two events: accepting an item changes the choice and notifies the host, while merely hiding
 * leaves the choice alone. Other tests cover the displayed text, the hint, the size, the colours
 * of each state and items painted by the host.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawCombobox.h"

#include <gtest/gtest.h>

#include <functional>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Saisies/HoteDessinEssai.h"

namespace
{

// The host's drop-down list: it records what the combo box asks and lets the test accept an item
// or close it.
class TListeDeroulanteEssai : public TAbstractAutoCloseListBox
{
public:
  TNotifyEvent GetOnCloseAccept() override { return FOnCloseAccept; }
  void SetOnCloseAccept(const TNotifyEvent& AEvent) override { FOnCloseAccept = AEvent; }
  TNotifyEvent GetOnHide() override { return FOnHide; }
  void SetOnHide(const TNotifyEvent& AEvent) override { FOnHide = AEvent; }
  TDrawItemEvent GetOnDrawItem() override { return FOnDrawItem; }
  void SetOnDrawItem(const TDrawItemEvent& AEvent) override { FOnDrawItem = AEvent; }
  int32_t GetItemIndex() override { return ItemIndex; }
  void SetItemIndex(int32_t AIndex) override { ItemIndex = AIndex; }
  // Font and canvas come from a small private bitmap, so nothing done to them reaches the images
  // the tests inspect.
  TFont& GetFont() override { return FImage.Canvas().Font(); }
  TCanvas& GetCanvas() override { return FImage.Canvas(); }
  void SetDropDownCount(int32_t) override {}
  void SetBoundsRect(const TRect&) override {}
  void SetComboRect(const TRect& ARect) override { ComboRect = ARect; }
  bool DroppedDown() override { return Deroulee; }
  // Stands for a list that closes without a choice: it raises OnHide and never OnCloseAccept.
  void Hide() override
  {
    // Cleared before the handler runs, so a handler that asks DroppedDown is told the list is
    // closed.
    Deroulee = false;
    ++Masquages;
    if (FOnHide)
      FOnHide(this);
  }
  void DropDown(const TPoint& APos, const std::vector<std::string>& AItems, int32_t ARefWidth, int32_t ARefHeight,
                int32_t ASelection) override
  {
    Deroulee = true;
    Position = APos;
    Elements = AItems;
    Largeur = ARefWidth;
    Hauteur = ARefHeight;
    Selection = ASelection;
  }
  // Stands for the user picking an item. The event passes only the list, so ItemIndex must be set
  // before the call. It does not go through Hide, so Masquages and OnHide are left out, and it
  // needs a combo box that has already installed its accept handler.
  void Accepter(int32_t AIndex)
  {
    ItemIndex = AIndex;
    Deroulee = false;
    FOnCloseAccept(this);
  }

  TNotifyEvent FOnCloseAccept, FOnHide;
  TDrawItemEvent FOnDrawItem;
  // Selection starts at -2 so that a DropDown passing -1, the value ItemIndex has for no item, can
  // be told from no DropDown at all.
  int32_t ItemIndex = -1, Largeur = 0, Hauteur = 0, Selection = -2;
  int Masquages = 0;
  bool Deroulee = false;
  TPoint Position{};
  TRect ComboRect{};
  std::vector<std::string> Elements;
  TBitmap FImage{10, 10};
};

// The host turns the drop point into a screen point.
struct TPlacement
{
  void Placer(TObject*, TPoint& APoint) { APoint = TPoint{APoint.X + 500, APoint.Y + 300}; }
  // Paints nothing and logs only whether the item was for the list (true) or for the box (false),
  // with its index.
  void Dessiner(TObject*, bool ADansListe, TCanvas&, int32_t AElement, const TRect&) { Dessins.emplace_back(ADansListe, AElement); }
  std::vector<std::pair<bool, int32_t>> Dessins;
};

class DrawComboboxTest : public HoteDessinTest
{
protected:
  TDrawCombobox* CreerCombo()
  {
    TDrawCombobox* LCombo = Creer<TDrawCombobox>(Bounds(10, 4, 120, 20));
    // The third item is too long for a box 120 wide, which the hint test relies on.
    LCombo->SetElements({"Lundi", "Mardi", "Mercredi avec un très long libellé"});
    LCombo->SetListe(&FListe);
    return LCombo;
  }
  TListeDeroulanteEssai FListe;
};

TEST_F(DrawComboboxTest, TheChosenItemGivesTheTextAndTheHint)
{
  TDrawCombobox* LCombo = CreerCombo();
  struct TCas
  {
    int32_t Rang;
    std::string Hint, Texte, Bulle;
  };
  // Ranks -1, 3 and 99 lie outside the three items and give no text, leaving just the host's hint.
  // "Lundi" fits, so it adds nothing to the hint. The long item is cut, so its full text becomes
  // the hint, or follows the host's hint on a second line when there is one.
  const TCas LCas[] = {
    {-1, "Jour", "", "Jour"},
    {3, "Jour", "", "Jour"},
    {99, "", "", ""},
    {0, "Jour", "Lundi", "Jour"},
    {0, "", "Lundi", ""},
    {2, "", "Mercredi avec un très long libellé", "Mercredi avec un très long libellé"},
    {2, "Jour", "Mercredi avec un très long libellé", "Jour\r\nMercredi avec un très long libellé"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(testing::Message() << C.Rang << " " << C.Hint);
    LCombo->SetHint(C.Hint);
    LCombo->SetRangChoisi(C.Rang);
    EXPECT_EQ(LCombo->GetTexteAffiche(), C.Texte);
    EXPECT_EQ(LCombo->GetHintAt(20, 10), C.Bulle);
  }
  EXPECT_EQ(LCombo->GetGenre(), gdcListeDeroulante);
}

TEST_F(DrawComboboxTest, SizeComesFromTheTextHeightAndTheCharacters)
{
  // Empty bounds let the control work out both dimensions itself.
  TDrawCombobox* LCombo = Creer<TDrawCombobox>(Bounds(0, 0, 0, 0));
  const TSize c = LCombo->TailleCar();
  // With margins of 2 and characters 6 wide and 13 high, the height is 2 * 2 + 13 = 17 and the
  // default width, for fifteen characters, 17 + 15 * 6 = 107. The extra h in the width is room for
  // the button.
  const int h = 2 * AdapterALaPolice(2) + c.cy;
  EXPECT_EQ(LCombo->GetHeight(), h);
  EXPECT_EQ(LCombo->GetWidth(), h + 15 * c.cx);
  LCombo->SetNombreCaracteres(1);
  // One character is counted as two, so the same example gives 17 + 2 * 6 = 29.
  EXPECT_EQ(LCombo->GetWidth(), h + 2 * c.cx);
}

TEST_F(DrawComboboxTest, HoveredOrOpenTheFrameIsBlueAndTheButtonShaded)
{
  TDrawCombobox* LCombo = CreerCombo();
  const TRect B = LCombo->GetBoundsRect();
  // The margin left above and below the text. For this box, 20 high, and characters 14 high, it is
  // 3, and the button then runs from x = 113 to 127 and from y = 7 to 21.
  const int r = (B.Height() - LCombo->TailleCar().cy) / 2;
  // The button: the inner rectangle's right part, as wide as the box is high.
  const TRect LBouton{B.Left + B.Width() - B.Height() + r, B.Top + r, B.Right - r, B.Bottom - r};
  const int x = LBouton.Left + 1;
  // Both rows are one pixel inside the button: Bottom is excluded, so the last row is Bottom - 1
  // and the one before it Bottom - 2.
  const int LHaut = LBouton.Top + 1, LBas = LBouton.Bottom - 2;
  struct TCas
  {
    const char* Nom;
    std::function<void()> Regler;
    TBitmap* Image;
    TColor Cadre, Haut, Bas;
  };
  // The cases share one combo box and depend on their order: the third first undoes the hover that
  // the second one sets. The hovered state is read on the overlay bitmap, the other two on the
  // main one.
  const TCas LCas[] = {
    {"au repos", [] {}, &FPrincipal, CouleurCadreSaisie(), CouleurFondSaisie(false), CouleurFondSaisie(false)},
    {"survolée", [&] { LCombo->SetSurvol(true, LCombo->TailleCar()); }, &FSurvol, CouleurFocus(), PaletteGris[0], PaletteGris[3]},
    {"ouverte",
     [&] {
       // Without this the box would still count as hovered, and the open state is to be checked on
       // the main canvas.
       LCombo->SetSurvol(false, LCombo->TailleCar());
       Cliquer(LCombo, 20, 10);
       LCombo->Redessiner();
     },
     &FPrincipal, CouleurFocus(), PaletteGris[0], PaletteGris[3]},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // For the case at rest this is the repaint that gets checked, as its Regler does nothing.
    LCombo->Redessiner();
    C.Regler();
    // The top edge 30 pixels from the left belongs to the frame, far from the corners and the
    // button.
    EXPECT_EQ(C.Image->CouleurPixel(B.Left + 30, B.Top), C.Cadre);
    EXPECT_EQ(C.Image->CouleurPixel(x, LHaut), C.Haut);
    EXPECT_EQ(C.Image->CouleurPixel(x, LBas), C.Bas);
  }
}

TEST_F(DrawComboboxTest, AClickOpensTheHostListAndTheAcceptedItemIsChosen)
{
  TDrawCombobox* LCombo = CreerCombo();
  TRecepteurDessin LRecepteur;
  TPlacement LPlacement;
  LCombo->SetRangChoisi(1);
  LCombo->SetOnChange(TEvenementChoixElement(&LRecepteur, &TRecepteurDessin::Choix));
  LCombo->SetOnPositionListe(TEvenementPositionListe(&LPlacement, &TPlacement::Placer));
  // A Click with no press before it must not open the list.
  LCombo->Click();
  EXPECT_FALSE(FListe.Deroulee);

  Cliquer(LCombo, 20, 10);
  ASSERT_TRUE(FListe.Deroulee);
  EXPECT_TRUE(LCombo->EstDeroule());
  // Opening ends the press, so the box is open without being pressed.
  EXPECT_FALSE(LCombo->EstAppuye());
  // The host receives the box's top left corner, (10, 4), and Placer moves it by (500, 300). The
  // list also gets the box's height, which lets it place itself below.
  EXPECT_EQ(FListe.Position, (TPoint{510, 304}));
  EXPECT_EQ(FListe.Elements, LCombo->GetElements());
  EXPECT_EQ(FListe.Largeur, LCombo->GetWidth());
  EXPECT_EQ(FListe.Hauteur, LCombo->GetHeight());
  EXPECT_EQ(FListe.Selection, 1);
  EXPECT_EQ(FListe.ComboRect, LCombo->GetBoundsRect());
  // No host painter is set, so the list is given no item drawing handler.
  EXPECT_FALSE(FListe.FOnDrawItem);

  FListe.Accepter(2);
  EXPECT_FALSE(LCombo->EstDeroule());
  EXPECT_EQ(LCombo->GetRangChoisi(), 2);
  EXPECT_EQ(LRecepteur.Choix_, (std::vector<int32_t>{2}));

  // Closed by itself (the user clicked elsewhere), the list leaves the choice as it was.
  Cliquer(LCombo, 20, 10);
  ASSERT_TRUE(LCombo->EstDeroule());
  // The list's index moves to 0 but is not accepted, so the combo box must ignore it and keep item
  // 2.
  FListe.ItemIndex = 0;
  FListe.Hide();
  EXPECT_FALSE(LCombo->EstDeroule());
  EXPECT_FALSE(LCombo->EstAppuye());
  EXPECT_FALSE(LCombo->EstSurvole());
  EXPECT_EQ(LCombo->GetRangChoisi(), 2);
  EXPECT_EQ(LRecepteur.Choix_.size(), 1u);
}

TEST_F(DrawComboboxTest, APressWhileOpenClosesTheListWithoutOpeningItAgain)
{
  TDrawCombobox* LCombo = CreerCombo();
  Cliquer(LCombo, 20, 10);
  ASSERT_TRUE(FListe.Deroulee);
  // The press hides the list, and the Click that follows must not take the closed list as a reason
  // to open it again. Masquages proves that it was hidden once.
  Cliquer(LCombo, 20, 10);
  EXPECT_FALSE(FListe.Deroulee);
  EXPECT_EQ(FListe.Masquages, 1);
  EXPECT_FALSE(LCombo->EstDeroule());
  EXPECT_FALSE(LCombo->EstAppuye());
  // Disabled, a click opens nothing.
  LCombo->SetEnabled(false);
  Cliquer(LCombo, 20, 10);
  EXPECT_FALSE(FListe.Deroulee);
}

TEST_F(DrawComboboxTest, AnItemPainterOfTheHostDrawsTheBoxAndTheListItems)
{
  TDrawCombobox* LCombo = CreerCombo();
  TPlacement LPeintre;
  LCombo->SetOnDessinerElement(TEvenementDessinerElement(&LPeintre, &TPlacement::Dessiner));
  // Choosing an item repaints the box, which calls the painter with false and rank 1.
  LCombo->SetRangChoisi(1);
  EXPECT_EQ(LPeintre.Dessins, (std::vector<std::pair<bool, int32_t>>{{false, 1}}));
  Cliquer(LCombo, 20, 10);
  // A host painter makes the combo box install a drawing handler on the list when it opens.
  ASSERT_TRUE(FListe.FOnDrawItem);
  // Drops whatever opening the list painted in the box, so that only the list's item is compared.
  LPeintre.Dessins.clear();
  FListe.FOnDrawItem(&FListe, 2, Rect(0, 0, 10, 10), 0);
  EXPECT_EQ(LPeintre.Dessins, (std::vector<std::pair<bool, int32_t>>{{true, 2}}));
  // Out of range, nothing is drawn in the box.
  LPeintre.Dessins.clear();
  // There are three items, so 5 designates none and the painter is not called.
  LCombo->SetRangChoisi(5);
  EXPECT_TRUE(LPeintre.Dessins.empty());
}

// With the toolkit's own drop-down: the list opens under the box of its host window and gives the
// combo box the item it accepts.
class DrawComboboxListeReelle : public FicheEssai
{
public:
  // The monitors are global state: they are saved before being replaced, for TearDown to restore.
  // A single known monitor keeps the list's position independent of the machine running the test.
  void SetUp() override
  {
    FMoniteurs = Moniteurs();
    FicheEssai::SetUp();
    DefinirMoniteursHeadless({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true}});
    FFiche->Show();
    FLiaison = Creer<TAutoCloseListBoxAbstractLinker>(FFiche);
    InitialiserPoliceParDefaut(&FImage.Canvas().Font());
    // One canvas serves for both plain and hovered drawing, since this fixture checks no pixels.
    FCombo.reset(Creer<TDrawCombobox>(FFiche, &FImage.Canvas(), &FImage.Canvas(), false, crHandPoint));
    FCombo->SetVisible(true);
    // A height of 0 leaves the box to take its height from the text, hence GetHeight in the
    // expected positions.
    FCombo->SetBounds(10, 40, 120, 0);
    FCombo->SetElements({"Lundi", "Mardi", "Mercredi"});
    FCombo->SetListe(FLiaison);
  }
  void TearDown() override
  {
    // The order matters: the combo box refers to the linker, so it goes first, then the linker,
    // then the window they were used with, and last the monitors are put back.
    FCombo.reset();
    TObject::Detruire(FLiaison);
    FicheEssai::TearDown();
    DefinirMoniteursHeadless(FMoniteurs);
  }

  std::vector<TMoniteur> FMoniteurs;
  TAutoCloseListBoxAbstractLinker* FLiaison = nullptr;
  TBitmap FImage{200, 100};
  TObjetPossede<TDrawCombobox> FCombo;
};

TEST_F(DrawComboboxListeReelle, LaListeSOuvreSousLaBoiteEtDonneLElementAccepte)
{
  TRecepteurDessin LRecepteur;
  FCombo->SetOnChange(TEvenementChoixElement(&LRecepteur, &TRecepteurDessin::Choix));
  FCombo->SetRangChoisi(0);
  // The point (20, 45) is inside the box, whose top left corner is (10, 40).
  FCombo->MouseDown(TShiftState{ssLeft}, 20, 45);
  FCombo->Click();
  TAutoCloseListBox* LListe = FLiaison->ListBox();
  ASSERT_TRUE(LListe->Deplie());
  const TPoint LCoin = FFiche->ClientToScreen({10, 40});
  EXPECT_EQ(LListe->GetBoundsEcran().Left, LCoin.X);
  // The list starts one pixel below the box's bottom edge, in screen coordinates.
  EXPECT_EQ(LListe->GetBoundsEcran().Top, LCoin.Y + FCombo->GetHeight() + 1);
  // The list may be wider than the box, but not narrower.
  EXPECT_GE(LListe->GetBoundsEcran().Width(), FCombo->GetWidth());
  EXPECT_EQ(LListe->GetItemIndex(), 0);
  EXPECT_EQ(LListe->GetComboRect(), FCombo->GetBoundsRect());
  // Selecting in the list changes nothing by itself; Accepter is what hands item 2 to the combo
  // box.
  LListe->SetItemIndex(2);
  LListe->Accepter();
  EXPECT_FALSE(LListe->Deplie());
  EXPECT_FALSE(FCombo->EstDeroule());
  EXPECT_EQ(FCombo->GetTexteAffiche(), "Mercredi");
  EXPECT_EQ(LRecepteur.Choix_, (std::vector<int32_t>{2}));

  // Closed without a choice, the box keeps its item.
  FCombo->MouseDown(TShiftState{ssLeft}, 20, 45);
  FCombo->Click();
  ASSERT_TRUE(LListe->Deplie());
  LListe->Fermer();
  EXPECT_FALSE(FCombo->EstDeroule());
  EXPECT_EQ(FCombo->GetRangChoisi(), 2);
  EXPECT_EQ(LRecepteur.Choix_.size(), 1u);
}

}  // namespace
