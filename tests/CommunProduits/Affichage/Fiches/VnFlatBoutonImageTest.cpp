// The flat image button headless: its caption rule, groups, the auto-repeat, the reset of its
// state, the chevron of a drop-down menu, its deferred free, and the toolkit's cursors.
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "CommunProduits/Affichage/Dessin/RessourcesImagesEssais.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Fixture that drives the button with injected mouse messages rather than direct calls. The form
// is shown in SetUp because the messages carry screen coordinates and have to find the button in a
// visible window. FClics counts the calls of the handler that Bouton installs.
class FlatBoutonImage : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->Show();
  }
  TVnFlatBoutonImage* Bouton(TRect ALimites, int AGroupe = 0)
  {
    // The bounds are given a second time once auto-sizing is off, so that the button has exactly
    // the size asked for, whatever auto-sizing did to it when it was added.
    auto* b = Ajouter<TVnFlatBoutonImage>(FFiche, ALimites);
    b->SetAutosize(false);
    b->SetBounds(ALimites.Left, ALimites.Top, ALimites.Width(), ALimites.Height());
    b->SetGroupIndex(AGroupe);
    b->OnClick = TNotifyEvent(this, &FlatBoutonImage::Compter);
    return b;
  }
  void Compter(TObject*) { ++FClics; }
  TPoint Centre(TControl* AControle) { return AControle->ClientToScreen({AControle->GetWidth() / 2, AControle->GetHeight() / 2}); }
  void Cliquer(TControl* AControle)
  {
    // The pointer is brought over the button before the press, and the three messages are
    // delivered by ProcessMessages, so FClics and the group states are up to date when Cliquer
    // returns.
    InjecterSouris(WM_MOUSEMOVE, Centre(AControle));
    InjecterSouris(WM_LBUTTONDOWN, Centre(AControle), MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, Centre(AControle));
    Application->ProcessMessages();
  }
  int FClics = 0;
};

TEST_F(FlatBoutonImage, UneLegendeEgaleAuNomNeComptePas)
{
  // Added without bounds and with auto-sizing left alone, so that the width shows whether the
  // caption takes part in the layout.
  auto* b = Ajouter<TVnFlatBoutonImage>(FFiche);
  b->SetName("BoutonAide");
  b->AffecterGlyphe(0xF128, clNone);
  b->SetCaptionLayout(ftlRight);
  const int LSansLegende = b->GetWidth();
  // The text equals the Name set above, which makes it count as no caption: the width must not
  // grow. "Aide" differs from the Name and does count.
  b->SetCaption("BoutonAide");
  EXPECT_FALSE(b->AvecCaption());
  EXPECT_EQ(b->GetWidth(), LSansLegende);
  b->SetCaption("Aide");
  EXPECT_TRUE(b->AvecCaption());
  EXPECT_GT(b->GetWidth(), LSansLegende);

  // The height of 40 gives the capsule side 40 / 4 = 10, while the other side keeps the 3 passed
  // in. Moving the caption to the left swaps the two.
  b->SetAutosize(false);
  b->SetBounds(10, 10, 120, 40);
  b->SetFaceStyle(fsRounded);
  EXPECT_EQ(b->MargesLaterales(3), std::make_pair(10, 3)) << "a capsule's left margin is a quarter of its height";
  b->SetCaptionLayout(ftlLeft);
  EXPECT_EQ(b->MargesLaterales(3), std::make_pair(3, 10));
  b->SetCaption("Aide\nen ligne");
  b->SetAutosize(true);
  EXPECT_EQ(b->GetWidth(), 120) << "a caption of two lines does not auto-size";
}

TEST_F(FlatBoutonImage, GroupesAvecEtSansAllowAllUp)
{
  struct TCas
  {
    const char* Nom;
    bool AllowAllUp;
    // State expected of the second button once it has been clicked twice in a row.
    bool SecondResteEnfonceApresSonRecli;
  };
  const TCas LCas[] = {{"un bouton enfoncé du groupe reste enfoncé", false, true}, {"AllowAllUp le relève", true, false}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto* a = Bouton(Bounds(10, 10, 30, 30), 1);
    auto* b = Bouton(Bounds(50, 10, 30, 30), 1);
    auto* h = Bouton(Bounds(90, 10, 30, 30), 2);
    h->SetEnfonce(true);
    // Set on one button and read back on the other, since the setting belongs to the group.
    b->SetAllowAllUp(c.AllowAllUp);
    EXPECT_EQ(a->GetAllowAllUp(), c.AllowAllUp) << "the group shares the setting";
    Cliquer(a);
    EXPECT_TRUE(a->EstEnfonce());
    Cliquer(b);
    EXPECT_TRUE(b->EstEnfonce());
    EXPECT_FALSE(a->EstEnfonce()) << "one button of a group is down";
    EXPECT_TRUE(h->EstEnfonce()) << "another group is left alone";
    // The second click on a button already down is where the cases part: without AllowAllUp the
    // group keeps one button down, with it the click raises the button and leaves none.
    Cliquer(b);
    EXPECT_EQ(b->EstEnfonce(), c.SecondResteEnfonceApresSonRecli);
    // Freed at the end of the case, because the next one puts new buttons in the same places and
    // in the same group numbers.
    a->Free();
    b->Free();
    h->Free();
  }
}

TEST_F(FlatBoutonImage, SetEnfonceHorsGroupeEtSansClic)
{
  auto* b = Bouton(Bounds(10, 10, 30, 30));
  b->SetEnfonce(true);
  EXPECT_FALSE(b->EstEnfonce()) << "an ungrouped button stays up";
  b->SetGroupIndex(3);
  // Setting the state this way must neither call the handler nor lose it: a lost handler would
  // leave a button that goes down and answers no later click.
  b->SetEnfonceSansClic(true);
  EXPECT_TRUE(b->EstEnfonce());
  EXPECT_EQ(FClics, 0);
  EXPECT_TRUE(static_cast<bool>(b->OnClick)) << "the handler is back";
  b->SetEnabled(false);
  EXPECT_FALSE(b->EstEnfonce()) << "a change of the enabled state resets the state set";
  EXPECT_EQ(b->Etats(), TVnFlatBoutonImage::beDesactive);
  EXPECT_EQ(b->EtatDessin(), FBITI_Disabled);
  // Enabling again does not bring back the down state held before, even though the button is still
  // in group 3.
  b->SetEnabled(true);
  EXPECT_EQ(b->Etats(), TVnFlatBoutonImage::beNormal);
}

TEST_F(FlatBoutonImage, RepetitionAuTroisiemeTic)
{
  auto* b = Bouton(Bounds(10, 10, 40, 30));
  b->SetAutoRepeat(true);
  // The button is pressed and not released, which is what starts the repeat; the ticks below mean
  // nothing unless it is running, hence the ASSERT.
  InjecterSouris(WM_MOUSEMOVE, Centre(b));
  InjecterSouris(WM_LBUTTONDOWN, Centre(b), MK_LBUTTON);
  Application->ProcessMessages();
  ASSERT_TRUE(b->RepetitionEnCours());
  std::vector<int> LClicsParTic;
  for (int i = 0; i < 4; ++i) {
    // The ticks are called by hand, so the counts do not wait for a timer. The first two serve as
    // the initial delay, the third clicks and so does the fourth, giving totals of 0, 0, 1 and 2.
    b->TickRepetition();
    LClicsParTic.push_back(FClics);
  }
  EXPECT_EQ(LClicsParTic, (std::vector<int>{0, 0, 1, 2}));
  EXPECT_TRUE(b->RepetitionEnCours());
  // The button covers 10 to 50 by 10 to 40, so this point lies outside it while the mouse button
  // is still held. The next tick must end the repeat without a click.
  InjecterSouris(WM_MOUSEMOVE, FFiche->ClientToScreen({300, 250}), MK_LBUTTON);
  Application->ProcessMessages();
  b->TickRepetition();
  EXPECT_EQ(FClics, 2) << "outside the button the repeat stops";
  EXPECT_FALSE(b->RepetitionEnCours());
  InjecterSouris(WM_LBUTTONUP, FFiche->ClientToScreen({300, 250}));
  Application->ProcessMessages();
  EXPECT_EQ(FClics, 2);
}

TEST_F(FlatBoutonImage, MenuDeroulantEtLiberationDifferee)
{
  auto* b = Ajouter<TVnFlatBoutonImage>(FFiche, Bounds(10, 10, 30, 30));
  EXPECT_EQ(b->GenreImage(), tibPng);
  auto* LMenu = Creer<TVnPopupMenu>(FFiche);
  b->AffecterMenuDeroulant(LMenu);
  EXPECT_EQ(b->GenreImage(), tibGlyphe);
  EXPECT_EQ(b->GlyphePrincipal().FCodeChar, GlypheChevronMenu);
  // The place for the menu is the lower left corner of the button, in screen coordinates.
  EXPECT_EQ(b->PointSousBouton(), b->ClientToScreen({0, b->GetHeight()}));

  auto* g = Ajouter<TVnFlatBoutonImage>(FFiche, Bounds(50, 10, 30, 30));
  g->AffecterGlyphe(0xF128, clNone);
  g->AffecterMenuDeroulant(LMenu);
  EXPECT_EQ(g->GlyphePrincipal().FCodeChar, 0xF128) << "a glyph already there stays";

  // The button must forget a menu that is freed before it, or it would keep a dangling pointer.
  LMenu->Free();
  EXPECT_EQ(b->MenuDeroulant(), nullptr);
  // Counted after the menu has gone, so that the difference of one is the button alone. Once the
  // message is handled, b must not be used.
  const int LAvant = FFiche->ComponentCount();
  b->Perform(MessageLibererBouton);
  EXPECT_EQ(FFiche->ComponentCount(), LAvant - 1);
}

TEST_F(FlatBoutonImage, CurseursDuRecueil)
{
  ASSERT_EQ(NomsRessourcesCurseurs()[24], std::string("CurseurClic"));
  // Taken before the registration, as the value that none of the 42 numbers may still give
  // afterwards.
  const HCURSOR LDefaut = Screen->CurseurFenetres(crDefault);
  EnregistrerCurseurs();
  // A set drops duplicates, so a size of 42 proves that no two numbers share a handle.
  std::set<HCURSOR> LCurseurs;
  for (TCursor n = 1; n <= 42; ++n)
    LCurseurs.insert(Screen->CurseurFenetres(n));
  EXPECT_EQ(LCurseurs.size(), 42u) << "each number has a cursor of its own";
  EXPECT_FALSE(LCurseurs.count(LDefaut));
  EXPECT_EQ(Ajouter<TVnFlatBoutonImage>(FFiche)->GetCursor(), crCurseurClic);
}

TEST_F(FlatBoutonImage, CurseurSansImageResteCeluiParDefaut)
{
  const std::string LVide = (std::filesystem::temp_directory_path() / "vn_curseurs_absents").string();
  std::filesystem::create_directories(LVide);
  {
    // The stream is a temporary, closed at the end of the statement, so the index is on disk
    // before anything reads the folder.
    std::ofstream(LVide + "/Index.txt") << "# vide\n";
  }
  DefinirDossierRessourcesImages(LVide);
  // Compared with its own earlier value rather than with the default cursor, so the check holds
  // whether or not the cursors were registered before in this process.
  const HCURSOR LAvant = Screen->CurseurFenetres(30);
  EnregistrerCurseurs();
  EXPECT_EQ(Screen->CurseurFenetres(30), LAvant);
  // The folder is a setting outside the fixture, so the test resets it itself, and does so before
  // deleting the directory it names.
  DefinirDossierRessourcesImages("");
  std::filesystem::remove_all(LVide);
}
}  // namespace
