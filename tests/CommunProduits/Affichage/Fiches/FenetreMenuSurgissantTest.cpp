// The window of the pop-up menus in the headless back end: keyboard and mouse navigation, the
// choice clicked after Popup returned, placement, and what is painted for the hovered item.
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "Plateforme/Fenetres/FenetresEssais.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
// Fixture with a visible form, a five-item menu and a log, FEvenements, that receives both the
// closing of the menu and the clicks. Since Popup returns only once the menu is closed, the steps
// of a test are queued beforehand by Surgir and run inside the menu's own loop. The order of the
// log entries then shows what happened before and after Popup returned.
class FenetreMenuSurgissant : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The headless back end has to be up before the form gets its window; TearDown goes the other
    // way and finalises it last, once the form is freed and the remaining messages are handled.
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    InstallerAfficheurMenusSurgissants();
    FFiche = Creer<TForm>(Application);
    FFiche->SetBounds(100, 100, 400, 300);
    FFiche->Show();
    Application->ProcessMessages();
    FMenu = Creer<TVnPopupMenu>(FFiche);
    FMenu->OnPopupClosed = TNotifyEvent(this, &FenetreMenuSurgissant::Ferme);
    // A, B > (B1, B2), separator, C (disabled), D
    Element(FMenu->Items(), "&Avant");
    // The tests address the top-level items by index: &Avant 0, B 1, the separator 2, C 3, D 4.
    // The separator counts, although the keyboard skips it.
    FB = Element(FMenu->Items(), "B");
    // Element gives each item the logging handler. It is taken off B and the separator, so the log
    // holds command clicks only.
    FB->OnClick = nullptr;
    Element(FB, "B1");
    Element(FB, "B2");
    Element(FMenu->Items(), "-")->OnClick = nullptr;
    Element(FMenu->Items(), "C")->SetEnabled(false);
    Element(FMenu->Items(), "D");
  }
  void TearDown() override
  {
    // Only the form is freed here: the menu was created on it, and the items on the menu.
    FFiche->Free();
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  TMenuItem* Element(TMenuItem* AParent, const std::string& ACaption)
  {
    TMenuItem* i = Creer<TDrawMenuItem>(FMenu);
    i->SetCaption(ACaption);
    i->OnClick = TNotifyEvent(this, &FenetreMenuSurgissant::Clic);
    AParent->Add(i);
    return i;
  }
  // The cast is unchecked, so this handler may only be attached to menu items, as Element does.
  void Clic(TObject* AQui) { FEvenements.push_back("clic:" + static_cast<TMenuItem*>(AQui)->GetCaption()); }
  void Ferme(TObject*) { FEvenements.push_back("ferme"); }

  // Pops the menu up at the point and runs AEtapes inside its loop; the menu is closed after them
  // if they left it open, so that a failing step never hangs the test.
  void Surgir(TPoint AEcran, std::function<void(TMenuSurgissantOuvert&)> AEtapes)
  {
    // Queued before Popup is called, because the code after that call runs only when the menu has
    // closed. The steps are captured by copy.
    Differer([AEtapes] {
      TMenuSurgissantOuvert* LOuvert = MenuSurgissantOuvert();
      EXPECT_NE(LOuvert, nullptr);
      // EXPECT_NE reports a failure but does not stop, so this return is what prevents a null
      // pointer from being dereferenced below.
      if (!LOuvert)
        return;
      AEtapes(*LOuvert);
      // The open menu is looked up again instead of reusing LOuvert, since the steps may have
      // closed it.
      if (MenuSurgissantOuvert() && MenuSurgissantOuvert()->Ouvert())
        MenuSurgissantOuvert()->Fermer(nullptr);
    });
    FMenu->Popup(AEcran.X, AEcran.Y);
    EXPECT_EQ(MenuSurgissantOuvert(), nullptr);
  }
  static void Touche(WPARAM ATouche)
  {
    // Both halves of the key press are injected, then the queue is emptied, so the caller can read
    // the resulting selection at once.
    InjecterTouche(WM_KEYDOWN, ATouche);
    InjecterTouche(WM_KEYUP, ATouche);
    Application->ProcessMessages();
  }
  static void Souris(UINT AMessage, TPoint AEcran)
  {
    // The button flag goes with the press only: by the time of a release the button is no longer
    // held, and a plain move has none down.
    InjecterSouris(AMessage, AEcran, AMessage == WM_LBUTTONDOWN ? WPARAM{MK_LBUTTON} : 0);
    Application->ProcessMessages();
  }
  // The centre of an item of a level, on the screen.
  static TPoint Centre(const TFenetreMenuSurgissant& ANiveau, int AIndex)
  {
    // The item's rectangle is in client coordinates, whereas injected mouse messages take screen
    // points, hence the conversion.
    TRect r = ANiveau.RectElement(AIndex);
    return ClientToScreen(ANiveau.Handle(), {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  // Pumps messages until the condition holds (a timer falls due), two seconds at most.
  static bool Attendre(const std::function<bool()>& ACondition)
  {
    return ::AttendreQue(ACondition, 2000, [] {
      (void)AttendreMessage(20);
      Application->ProcessMessages();
    });
  }
  // Gives the number of open levels and the caption selected in the deepest one, such as "2:B1". A
  // dash stands for no selection; a selected separator, whose caption is also a dash, would read
  // the same.
  static std::string Selection(const TMenuSurgissantOuvert& AOuvert)
  {
    TMenuItem* i = AOuvert.Dernier().ElementSelectionne();
    return std::to_string(AOuvert.NombreNiveaux()) + ":" + (i ? i->GetCaption() : "-");
  }

  TForm* FFiche = nullptr;
  TVnPopupMenu* FMenu = nullptr;
  TMenuItem* FB = nullptr;
  std::vector<std::string> FEvenements;
};

// Reads one pixel of the window's buffer, at a client point. The flush completes pending drawing
// before the memory is read. The stride is in bytes, so the row is found on a byte pointer and
// only then indexed by 32-bit pixels; the mask drops the top byte, which is not part of the
// colour.
uint32_t Pixel(HWND AFenetre, TPoint AClient)
{
  cairo_surface_t* s = TamponFenetre(AFenetre);
  cairo_surface_flush(s);
  const auto* LLigne = cairo_image_surface_get_data(s) + AClient.Y * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const uint32_t*>(LLigne)[AClient.X] & 0xFFFFFF;
}

// TColor (0xBBGGRR) as the buffer holds it (0xRRGGBB).
uint32_t EnRVB(TColor ACouleur) { return ((ACouleur & 0xFF) << 16) | (ACouleur & 0xFF00) | ((ACouleur >> 16) & 0xFF); }
}  // namespace

TEST_F(FenetreMenuSurgissant, NavigationAuClavier)
{
  // Each key and the selection it leaves: levels open, selected item of the deepest one.
  const std::pair<WPARAM, const char*> LEtapes[] = {
    {VK_DOWN, "1:&Avant"}, {VK_DOWN, "1:B"},   {VK_RIGHT, "2:B1"},    {VK_DOWN, "2:B2"},  {VK_DOWN, "2:B1"}, {VK_LEFT, "1:B"},
    {VK_RETURN, "2:B1"},   {VK_ESCAPE, "1:B"}, {VK_DOWN, "1:C"},      {VK_RETURN, "1:C"}, {VK_RIGHT, "1:C"}, {VK_DOWN, "1:D"},
    {VK_DOWN, "1:&Avant"}, {VK_UP, "1:D"},     {VK_HOME, "1:&Avant"}, {VK_END, "1:D"},
  };
  Surgir({150, 150}, [&](TMenuSurgissantOuvert& O) {
    EXPECT_EQ(Selection(O), "1:-") << "nothing selected at first";
    EXPECT_TRUE(IsWindowVisible(O.Niveau(0).Handle()));
    EXPECT_EQ(O.Niveau(0).Elements().size(), 5u);
    // One menu serves for the whole table, so each key starts from the selection the previous one
    // left. Down from B reaches C past the separator, and Down from B2 wraps to B1. The disabled C
    // can be selected, but Enter and Right leave it as it is.
    for (auto [LTouche, LAttendu] : LEtapes) {
      Touche(LTouche);
      EXPECT_EQ(Selection(O), LAttendu) << "after key " << LTouche;
    }
    EXPECT_TRUE(FEvenements.empty()) << "Enter on a disabled item chooses nothing";
    // The last key of the table was End, so Enter applies to D.
    Touche(VK_RETURN);
    EXPECT_FALSE(O.Ouvert());
    // With no capture GetCapture returns null, for which IsWindow is false.
    EXPECT_FALSE(IsWindow(GetCapture())) << "the capture goes with the menu";
  });
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"ferme"})) << "the click comes after Popup returned";
  Application->ProcessMessages();
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"ferme", "clic:D"}));
  EXPECT_EQ(GetActiveWindow(), FFiche->Handle()) << "the form kept the keyboard";

  FEvenements.clear();
  // Ctrl is noted as held before the menu opens and its release arrives inside the menu's loop.
  // The key state must follow even there, or Ctrl would still seem pressed once the menu is gone.
  NoterEtatTouche(VK_CONTROL, true);
  Surgir({150, 150}, [&](TMenuSurgissantOuvert& O) {
    InjecterTouche(WM_KEYUP, VK_CONTROL);
    // Down, Down, Right leads to B1 in the sub-menu, so two levels are open and it takes two
    // Escapes to close everything.
    Touche(VK_DOWN);
    Touche(VK_DOWN);
    Touche(VK_RIGHT);
    Touche(VK_ESCAPE);
    EXPECT_TRUE(O.Ouvert()) << "Escape closes the sub-menu first";
    Touche(VK_ESCAPE);
    EXPECT_FALSE(O.Ouvert());
  });
  Application->ProcessMessages();
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"ferme"}));
  EXPECT_FALSE(EtatTouches().Contient(ssCtrl)) << "Ctrl released while the menu held the keyboard";

  FEvenements.clear();
  Surgir({150, 150}, [&](TMenuSurgissantOuvert& O) {
    // No item is selected here: the letter alone finds "&Avant", whatever its case.
    InjecterTexte("a");
    Application->ProcessMessages();
    EXPECT_FALSE(O.Ouvert()) << "the letter marked with & chooses its item";
  });
  Application->ProcessMessages();
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"ferme", "clic:&Avant"}));
}

TEST_F(FenetreMenuSurgissant, SurvolEtClics)
{
  Surgir({150, 150}, [&](TMenuSurgissantOuvert& O) {
    const TFenetreMenuSurgissant& LRacine = O.Niveau(0);
    EXPECT_EQ(LRacine.LimitesEcran().Left, 150);
    EXPECT_EQ(LRacine.LimitesEcran().Top, 150);
    Souris(WM_MOUSEMOVE, Centre(LRacine, 0));
    EXPECT_EQ(Selection(O), "1:&Avant");
    // Sampled one pixel inside the item's corner, to read the background and not the caption.
    EXPECT_EQ(Pixel(LRacine.Handle(), {LRacine.RectElement(0).Left + 1, LRacine.RectElement(0).Top + 1}),
              EnRVB(CouleurFondElementMenuSelection))
      << "the hovered item in the selection colour";
    EXPECT_EQ(Pixel(LRacine.Handle(), {LRacine.RectElement(4).Left + 1, LRacine.RectElement(4).Top + 1}), EnRVB(CouleurFondElementMenu));
    Souris(WM_MOUSEMOVE, Centre(LRacine, 3));
    Application->ProcessMessages();
    EXPECT_EQ(Pixel(LRacine.Handle(), {LRacine.RectElement(3).Left + 1, LRacine.RectElement(3).Top + 1}),
              EnRVB(CouleurFondElementMenuSelectionInactif))
      << "a disabled item hovered";
    Souris(WM_MOUSEMOVE, Centre(LRacine, 1));
    // Checked straight after the move, before the delay can have run out; the wait below then lets
    // the timer fall due.
    EXPECT_EQ(O.NombreNiveaux(), 1u) << "the sub-menu waits for the hover delay";
    EXPECT_TRUE(Attendre([&] { return O.NombreNiveaux() == 2; }));
    // This reference is good only while the second level stays open.
    const TFenetreMenuSurgissant& LSous = O.Niveau(1);
    EXPECT_EQ(LSous.LimitesEcran().Left, LRacine.LimitesEcran().Right) << "beside its item";
    Souris(WM_MOUSEMOVE, Centre(LSous, 1));
    EXPECT_EQ(Selection(O), "2:B2");
    EXPECT_EQ(O.Niveau(0).ElementSelectionne(), FB) << "its parent item stays selected";
    Souris(WM_LBUTTONDOWN, Centre(LSous, 1));
    EXPECT_TRUE(O.Ouvert()) << "a command is chosen when the button is released";
    Souris(WM_LBUTTONUP, Centre(LSous, 1));
    EXPECT_FALSE(O.Ouvert());
  });
  Application->ProcessMessages();
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"ferme", "clic:B2"}));

  FEvenements.clear();
  Surgir({150, 150}, [&](TMenuSurgissantOuvert& O) {
    Souris(WM_MOUSEMOVE, Centre(O.Niveau(0), 1));
    // The release alone is enough to open the sub-menu, without a press before it and without the
    // hover delay.
    Souris(WM_LBUTTONUP, Centre(O.Niveau(0), 1));
    EXPECT_EQ(O.NombreNiveaux(), 2u) << "a click on a sub-menu's item opens it at once";
    Souris(WM_MOUSEMOVE, Centre(O.Niveau(0), 4));
    EXPECT_TRUE(Attendre([&] { return O.NombreNiveaux() == 1; })) << "hovering another item closes it after the delay";
    Souris(WM_LBUTTONUP, Centre(O.Niveau(0), 3));
    EXPECT_TRUE(O.Ouvert()) << "a disabled item is not chosen";
    // The menu opened at (150, 150), so this point is outside it. Outside, the press already
    // closes the menu, whereas inside a command waits for the release.
    Souris(WM_LBUTTONDOWN, {20, 20});
    EXPECT_FALSE(O.Ouvert()) << "a click outside closes the menu";
  });
  Application->ProcessMessages();
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"ferme"}));
}

TEST_F(FenetreMenuSurgissant, FinsDuMenuOuvert)
{
  // A choice whose item is freed before its click: nothing is clicked.
  TMenuItem* D = FMenu->Items()->Items(4);
  Surgir({150, 150}, [&](TMenuSurgissantOuvert&) {
    Touche(VK_END);
    Touche(VK_RETURN);
  });
  // Falls between the return of Popup and the delivery of the click. The waiting click must go
  // with its item, or the handler would be given a destroyed object.
  D->Free();
  Application->ProcessMessages();
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"ferme"}));

  // A modal window that takes the capture closes the menu; so does an item removed from the
  // open menu, which shows the items left.
  FEvenements.clear();
  Surgir({150, 150}, [&](TMenuSurgissantOuvert& O) {
    // D is already gone, so four items remain; freeing &Avant leaves B, the separator and C in the
    // open window.
    FMenu->Items()->Items(0)->Free();
    EXPECT_EQ(O.Niveau(0).Elements().size(), 3u);
    // The menu must notice the loss of the capture during the call itself, as no message is pumped
    // before the check.
    SetCapture(FFiche->Handle());
    EXPECT_FALSE(O.Ouvert());
    ReleaseCapture();
  });

  // The menu freed while it is open.
  auto* LAutre = Creer<TVnPopupMenu>(FFiche);
  LAutre->AjouterElement("X", nullptr);
  Differer([LAutre] {
    ASSERT_NE(MenuSurgissantOuvert(), nullptr);
    LAutre->Free();
    // The object for the open menu outlives the menu it displays: it can still be reached here,
    // already closed, and goes away only when the display function returns.
    EXPECT_FALSE(MenuSurgissantOuvert()->Ouvert());
  });
  TPopupMenu::DefinirAfficheur(&AfficherMenuSurgissant);
  // Called directly and not through LAutre->Popup, so no method of the menu is still running when
  // the menu is freed.
  AfficherMenuSurgissant(LAutre, {150, 150});
  EXPECT_EQ(MenuSurgissantOuvert(), nullptr);
}

TEST_F(FenetreMenuSurgissant, PlacementDansLaZoneDeTravail)
{
  const TRect LTravail = MoniteurDeRect(Bounds(0, 0, 1, 1)).ZoneTravail;
  // Five pixels from the right and bottom edges of the work area, too close for the menu to fit on
  // its usual side in either direction.
  const TPoint LCoin{LTravail.Right - 5, LTravail.Bottom - 5};
  Surgir(LCoin, [&](TMenuSurgissantOuvert& O) {
    const TRect r = O.Niveau(0).LimitesEcran();
    EXPECT_EQ(r.Right, LCoin.X) << "to the left of the point when there is no room at its right";
    EXPECT_EQ(r.Bottom, LCoin.Y) << "above it when there is no room below";
    Touche(VK_DOWN);
    Touche(VK_DOWN);
    Touche(VK_RIGHT);
    // Niveau(1) is read next, so the steps stop here if the sub-menu did not open. The assertion
    // leaves only this lambda, and Surgir still closes the menu.
    ASSERT_EQ(O.NombreNiveaux(), 2u);
    EXPECT_EQ(O.Niveau(1).LimitesEcran().Right, r.Left) << "the sub-menu on the left of its parent";
    EXPECT_LE(O.Niveau(1).LimitesEcran().Bottom, LTravail.Bottom);
  });
  FMenu->SetAlignment(paRight);
  Surgir({300, 200}, [&](TMenuSurgissantOuvert& O) { EXPECT_EQ(O.Niveau(0).LimitesEcran().Right, 300); });
}

namespace
{
// An open menu with glyphs, a check mark, shortcuts, a separator, a disabled item and an open
// sub-menu whose second item is hovered; the returned window is the level asked for. The menu
// stays open for the capture (no loop: the child pumps the messages).
HWND OuvrirMenuPourCapture(size_t ANiveau)
{
  auto* LMenu = Creer<TVnPopupMenu>(Application);
  auto Glyphe = [](TypeCodeChar c) { return TypeInfoChar::CreateBasic(c, clNone, efsNormal, rNormal); };
  LMenu->AjouterElementGlyphe("&Modifier", Glyphe(C_icon_pencil), nullptr)->SetShortCut(ShortCut('M', false, true, false));
  // VK_F1 + 4 is F5, as the function keys have consecutive codes.
  LMenu->AjouterElementGlyphe("Actualiser", Glyphe(C_icon_refresh), nullptr)->SetShortCut(ShortCut(VK_F1 + 4, false, false, false));
  LMenu->AjouterElement("Afficher la grille", nullptr)->SetChecked(true);
  LMenu->AjouterElement("-", nullptr);
  TDrawMenuItem* LExporter = LMenu->AjouterElementGlyphe("Exporter", Glyphe(C_icon_file_alt), nullptr);
  LMenu->AjouterElementGlyphe("Supprimer", Glyphe(C_icon_trash), nullptr)->SetEnabled(false);
  for (const char* c : {"Vers un fichier CSV", "Vers l'imprimante", "Par courrier"}) {
    auto* s = Creer<TDrawMenuItem>(LMenu);
    s->SetCaption(c);
    LExporter->Add(s);
  }
  dynamic_cast<TDrawMenuItem*>(LExporter->Items(1))->SetGlyphe(Glyphe(C_icon_print));
  LExporter->Items(2)->SetEnabled(false);
  // Static because the caller receives only a window handle: a local object would be destroyed on
  // return and take its window with it. A new call replaces the menu kept here.
  static std::unique_ptr<TMenuSurgissantOuvert> LOuvert;
  LOuvert = std::make_unique<TMenuSurgissantOuvert>(LMenu, TPoint{40, 40});
  // Index 4 is "Exporter", counting the separator at 3. It has to be selected before the sub-menu
  // is opened, and the second level must exist before an item of it can be selected below.
  LOuvert->Niveau(0).Selectionner(4);
  (void)LOuvert->OuvrirSousMenu(0, false);
  LOuvert->Niveau(1).Selectionner(1);
  return LOuvert->Niveau(ANiveau).Handle();
}
}  // namespace

// The DeathTest suffix makes googletest run this suite ahead of the ordinary ones.
TEST(FenetreMenuSurgissantCaptureDeathTest, MenuOuvertAvecSousMenu)
{
  // The tolerance is in parentheses because the preprocessor would otherwise split the braces at
  // their comma into two macro arguments.
  VN_COMPARER_CAPTURE(
    "Fiches/MenuSurgissant", [] { return OuvrirMenuPourCapture(0); }, (TToleranceCapture{24, 0.002}));
  VN_COMPARER_CAPTURE(
    "Fiches/SousMenuSurgissant", [] { return OuvrirMenuPourCapture(1); }, (TToleranceCapture{24, 0.002}));
}
