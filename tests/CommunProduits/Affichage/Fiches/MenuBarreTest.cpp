// The menus of a menu bar (a tool bar given a main menu) dropped down by the window of the pop-up
// menus, in the headless back end: the mouse on the bar, Alt and a letter, F10 and the arrows,
// sub-menus, Escape, a press outside, the move across the bar, the choice clicked afterwards,
// and the buttons following the menu's changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
class MenuBarre : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    InstallerAfficheurMenusSurgissants();
    FFiche = Creer<TForm>(Application);
    FFiche->SetBounds(100, 100, 500, 300);
    FMenu = Creer<TMainMenu>(FFiche);
    // &Fichier > (&Ouvrir, -, &Récents > (Un, Deux), &Quitter [action]); &Configuration > (Options);
    // Caché (hidden); &Aide (a command of the bar).
    FFichier = Element(FMenu->Items(), "&Fichier", false);
    Element(FFichier, "&Ouvrir");
    Element(FFichier, "-", false);
    FRecents = Element(FFichier, "&Récents", false);
    Element(FRecents, "Un");
    Element(FRecents, "Deux");
    FQuitter = Element(FFichier, "&Quitter", false);
    FActionQuitter = Creer<TAction>(FFiche);
    FActionQuitter->SetCaption("&Quitter");
    FActionQuitter->OnExecute = TNotifyEvent(this, &MenuBarre::Quitter);
    FQuitter->SetAction(FActionQuitter);
    FConfiguration = Element(FMenu->Items(), "&Configuration", false);
    Element(FConfiguration, "Options");
    Element(Element(FMenu->Items(), "Caché", false), "Rien")->GetParent()->SetVisible(false);
    Element(FMenu->Items(), "&Aide");
    FEdition = Creer<TEdit>(FFiche);
    FEdition->SetBounds(10, 200, 200, 24);
    FEdition->SetParent(FFiche);
    FBarre = Creer<TToolBar>(FFiche);
    FBarre->SetParent(FFiche);
    FBarre->SetMenu(FMenu);
    FFiche->Show();
    FEdition->SetFocus();
    TCreationFenetre LCreation;
    LCreation.NomClasse = "TEtapesMenuBarre";
    LCreation.Genre = gfPopup;
    LCreation.Procedure = [this](HWND h, UINT m, WPARAM w, LPARAM l) {
      if (m != MessageEtape)
        return DefWindowProc(h, m, w, l);
      EtapeSuivante();
      return LRESULT(0);
    };
    FFenetreEtapes = CreerFenetre(LCreation);
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    FFiche->Free();
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  TMenuItem* Element(TMenuItem* AParent, const std::string& ACaption, bool AClic = true)
  {
    auto* i = Creer<TMenuItem>(FFiche);
    i->SetCaption(ACaption);
    if (AClic)
      i->OnClick = TNotifyEvent(this, &MenuBarre::Clic);
    AParent->Add(i);
    return i;
  }
  void Clic(TObject* AQui) { FEvenements.push_back("clic:" + static_cast<TMenuItem*>(AQui)->GetCaption()); }
  void Quitter(TObject*) { FEvenements.push_back("quitter"); }

  static constexpr UINT MessageEtape = WM_USER + 1;
  // Runs each step inside the loop of the menu open at that time (a step that moves across the
  // bar lets the next one run in the next menu's loop), after ADeclencheur opened the first; a
  // menu left open after the last step is closed so that a failing step never hangs the test.
  void Derouler(const std::function<void()>& ADeclencheur, std::vector<std::function<void(TMenuSurgissantOuvert&)>> AEtapes)
  {
    FEtapes = std::move(AEtapes);
    FProchaine = 0;
    FSansMenu = false;
    Differer([this] { EtapeSuivante(); });
    ADeclencheur();
    Application->ProcessMessages();
    // A step still queued (the last menu closed) finds no menu and ends there.
    (void)ExecuterSynchronisations();
    EXPECT_EQ(FProchaine, FEtapes.size()) << "every step ran in an open menu";
    EXPECT_EQ(MenuSurgissantOuvert(), nullptr);
  }
  void EtapeSuivante()
  {
    TMenuSurgissantOuvert* LOuvert = MenuSurgissantOuvert();
    if (FProchaine >= FEtapes.size() || !LOuvert || !LOuvert->Ouvert()) {
      FSansMenu = !LOuvert || !LOuvert->Ouvert();
      if (LOuvert)
        LOuvert->Fermer(nullptr);
      return;
    }
    FEtapes[FProchaine++](*LOuvert);
    // Posted, not deferred: the queue of deferred actions is drained at once, in this menu's
    // loop, while a posted message waits for the loop of the next menu.
    PostMessage(FFenetreEtapes, MessageEtape, 0, 0);
  }
  static void Touche(WPARAM ATouche, bool AAlt = false)
  {
    InjecterTouche(AAlt ? WM_SYSKEYDOWN : WM_KEYDOWN, ATouche);
    InjecterTouche(AAlt ? WM_SYSKEYUP : WM_KEYUP, ATouche);
    Application->ProcessMessages();
  }
  static void Souris(UINT AMessage, TPoint AEcran)
  {
    InjecterSouris(AMessage, AEcran, AMessage == WM_LBUTTONDOWN ? static_cast<WPARAM>(MK_LBUTTON) : WPARAM(0));
    Application->ProcessMessages();
  }
  TPoint CentreBouton(int AIndex) const
  {
    TToolButton* b = FBarre->MenuButtons(AIndex);
    return b->ClientToScreen({b->GetWidth() / 2, b->GetHeight() / 2});
  }
  static TPoint CentreElement(const TFenetreMenuSurgissant& ANiveau, int AIndex)
  {
    TRect r = ANiveau.RectElement(AIndex);
    return ClientToScreen(ANiveau.Handle(), {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  // Which menu of the bar is open, its levels and the selection of the deepest one.
  static std::string Etat(const TMenuSurgissantOuvert& AOuvert)
  {
    TMenuItem* i = AOuvert.Dernier().ElementSelectionne();
    return std::to_string(AOuvert.IndexBouton()) + "/" + std::to_string(AOuvert.NombreNiveaux()) + ":" + (i ? i->GetCaption() : "-");
  }

  TForm* FFiche = nullptr;
  TMainMenu* FMenu = nullptr;
  TToolBar* FBarre = nullptr;
  TEdit* FEdition = nullptr;
  TMenuItem *FFichier = nullptr, *FRecents = nullptr, *FQuitter = nullptr, *FConfiguration = nullptr;
  TAction* FActionQuitter = nullptr;
  std::vector<std::string> FEvenements;
  std::vector<std::function<void(TMenuSurgissantOuvert&)>> FEtapes;
  size_t FProchaine = 0;
  HWND FFenetreEtapes = 0;
  bool FSansMenu = false;  // the last step queued found no menu open
};
}  // namespace

TEST_F(MenuBarre, LaSourisOuvreLeMenuSousSonBoutonEtPasseDUnMenuALAutre)
{
  ASSERT_EQ(FBarre->MenuButtonCount(), 4);
  EXPECT_FALSE(FBarre->MenuButtons(2)->GetVisible()) << "a hidden item has no button shown";
  Derouler([&] { Souris(WM_LBUTTONDOWN, CentreBouton(0)); },
           {
             [&](TMenuSurgissantOuvert& O) {
               EXPECT_EQ(O.Barre(), FBarre);
               EXPECT_EQ(Etat(O), "0/1:-") << "opened by the mouse, nothing selected";
               EXPECT_EQ(O.Niveau(0).Elements().size(), 4u);
               TToolButton* b = FBarre->MenuButtons(0);
               const TPoint LBasGauche = b->ClientToScreen({0, b->GetHeight()});
               EXPECT_EQ(O.Niveau(0).LimitesEcran().Left, LBasGauche.X) << "under its button";
               EXPECT_EQ(O.Niveau(0).LimitesEcran().Top, LBasGauche.Y);
               EXPECT_TRUE(b->GetMenuOuvert());
               EXPECT_TRUE(b->EtatDessin().Contient(cdsSelected)) << "its button drawn pressed";
               Souris(WM_LBUTTONUP, CentreBouton(0));
               EXPECT_TRUE(O.Ouvert()) << "the release of the press that opened it";
               Souris(WM_MOUSEMOVE, CentreBouton(1));
               EXPECT_FALSE(O.Ouvert()) << "moving onto another menu of the bar";
             },
             [&](TMenuSurgissantOuvert& O) {
               EXPECT_EQ(Etat(O), "1/1:-");
               EXPECT_FALSE(FBarre->MenuButtons(0)->GetMenuOuvert());
               EXPECT_TRUE(FBarre->MenuButtons(1)->GetMenuOuvert());
               Souris(WM_MOUSEMOVE, CentreBouton(3));
               EXPECT_TRUE(O.Ouvert()) << "a command of the bar drops nothing down";
               Souris(WM_LBUTTONDOWN, CentreBouton(1));
               EXPECT_FALSE(O.Ouvert()) << "a press on the open menu's button closes it";
             },
           });
  Souris(WM_LBUTTONUP, CentreBouton(1));
  EXPECT_TRUE(FEvenements.empty()) << "the release after closing clicks nothing";
  EXPECT_FALSE(FBarre->MenuButtons(1)->GetMenuOuvert());

  // A press outside every level and the bar closes the menu without choice.
  Derouler([&] { Souris(WM_LBUTTONDOWN, CentreBouton(1)); }, {[&](TMenuSurgissantOuvert& O) {
             Souris(WM_LBUTTONDOWN, FEdition->ClientToScreen({5, 5}));
             EXPECT_FALSE(O.Ouvert());
           }});
  Souris(WM_LBUTTONUP, FEdition->ClientToScreen({5, 5}));
  EXPECT_TRUE(FEvenements.empty());

  // A command of the bar is clicked at once.
  Souris(WM_LBUTTONDOWN, CentreBouton(3));
  Souris(WM_LBUTTONUP, CentreBouton(3));
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"clic:&Aide"}));
}

TEST_F(MenuBarre, LeChoixALaSourisEstCliqueApresLaFermeture)
{
  // Released on an item: the choice; the item bound to an action runs the action.
  Derouler([&] { Souris(WM_LBUTTONDOWN, CentreBouton(0)); }, {[&](TMenuSurgissantOuvert& O) {
             Souris(WM_MOUSEMOVE, CentreElement(O.Niveau(0), 3));
             Souris(WM_LBUTTONUP, CentreElement(O.Niveau(0), 3));
             EXPECT_FALSE(O.Ouvert());
             EXPECT_TRUE(FEvenements.empty()) << "clicked once the menu's loop returned";
           }});
  Application->ProcessMessages();
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"quitter"}));

  // A sub-menu: a click on its item opens it, a click in it chooses.
  FEvenements.clear();
  Derouler([&] { Souris(WM_LBUTTONDOWN, CentreBouton(0)); }, {[&](TMenuSurgissantOuvert& O) {
             Souris(WM_MOUSEMOVE, CentreElement(O.Niveau(0), 2));
             Souris(WM_LBUTTONUP, CentreElement(O.Niveau(0), 2));
             ASSERT_EQ(O.NombreNiveaux(), 2u);
             EXPECT_EQ(O.Niveau(1).LimitesEcran().Left, O.Niveau(0).LimitesEcran().Right);
             Souris(WM_MOUSEMOVE, CentreElement(O.Niveau(1), 1));
             Souris(WM_LBUTTONUP, CentreElement(O.Niveau(1), 1));
             EXPECT_FALSE(O.Ouvert());
           }});
  Application->ProcessMessages();
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"clic:Deux"}));
}

TEST_F(MenuBarre, AltEtUneLettreF10EtLesFleches)
{
  // Each key and the state it leaves: menu of the bar / levels : selection of the deepest one.
  const std::vector<std::pair<WPARAM, const char*>> LDansFichier = {
    {VK_DOWN, "0/1:&Récents"}, {VK_RIGHT, "0/2:Un"},  {VK_DOWN, "0/2:Deux"},
    {VK_LEFT, "0/1:&Récents"}, {VK_RETURN, "0/2:Un"}, {VK_ESCAPE, "0/1:&Récents"},
  };
  Derouler(
    [&] {
      InjecterTouche(WM_SYSKEYDOWN, VK_MENU);
      Touche('F', true);
    },
    {
      [&](TMenuSurgissantOuvert& O) {
        EXPECT_EQ(Etat(O), "0/1:&Ouvrir") << "opened from the keyboard, its first item selected";
        InjecterTexte("q");
        Application->ProcessMessages();
        EXPECT_TRUE(O.Ouvert()) << "a letter typed with Alt held (some displays type it) chooses nothing";
        InjecterTouche(WM_SYSKEYUP, VK_MENU);
        for (auto [LTouche, LAttendu] : LDansFichier) {
          Touche(LTouche);
          EXPECT_EQ(Etat(O), LAttendu) << "after key " << LTouche;
        }
        Touche(VK_ESCAPE);
        EXPECT_FALSE(O.Ouvert()) << "Escape at the top closes the menu";
      },
    });
  EXPECT_TRUE(FEvenements.empty());
  EXPECT_EQ(FFiche->GetActiveControl(), FEdition) << "the focus stays where it was";

  // F10 opens the first menu; Right and Left move across the bar (wrapping, past the hidden
  // menu and the command), Enter chooses.
  Derouler([&] { Touche(VK_F10); },
           {
             [&](TMenuSurgissantOuvert& O) {
               EXPECT_EQ(Etat(O), "0/1:&Ouvrir");
               Touche(VK_RIGHT);
             },
             [&](TMenuSurgissantOuvert& O) {
               EXPECT_EQ(Etat(O), "1/1:Options");
               Touche(VK_RIGHT);
             },
             [&](TMenuSurgissantOuvert& O) {
               EXPECT_EQ(Etat(O), "0/1:&Ouvrir") << "past the last menu, the first";
               Touche(VK_LEFT);
             },
             [&](TMenuSurgissantOuvert& O) {
               EXPECT_EQ(Etat(O), "1/1:Options");
               Touche(VK_LEFT);
             },
             [&](TMenuSurgissantOuvert& O) {
               Touche(VK_RETURN);
               EXPECT_FALSE(O.Ouvert());
             },
           });
  Application->ProcessMessages();
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"clic:&Ouvrir"}));

  // Alt and the letter of another menu while one is open; Alt and the letter of a command.
  FEvenements.clear();
  Derouler(
    [&] {
      InjecterTouche(WM_SYSKEYDOWN, VK_MENU);
      Touche('F', true);
    },
    {
      [&](TMenuSurgissantOuvert&) { Touche('C', true); },
      [&](TMenuSurgissantOuvert& O) {
        EXPECT_EQ(Etat(O), "1/1:Options");
        Touche(VK_F10);
        EXPECT_FALSE(O.Ouvert()) << "F10 leaves the bar";
      },
    });
  Touche('A', true);
  InjecterTouche(WM_SYSKEYUP, VK_MENU);
  Application->ProcessMessages();
  EXPECT_EQ(FEvenements, (std::vector<std::string>{"clic:&Aide"}));
  FEvenements.clear();
  Derouler(
    [&] {
      NoterEtatTouche(VK_CONTROL, true);
      NoterEtatTouche(VK_MENU, true);
      Touche('F', true);
      NoterEtatTouche(VK_CONTROL, false);
      NoterEtatTouche(VK_MENU, false);
    },
    {});
  EXPECT_EQ(FEvenements, std::vector<std::string>{});
  EXPECT_TRUE(FSansMenu) << "Ctrl+Alt (AltGr) types a character, it opens no menu";
}

TEST_F(MenuBarre, LesBoutonsSuiventLeMenu)
{
  TMenuItem* LOutils = Creer<TMenuItem>(FFiche);
  LOutils->SetCaption("Outils");
  FMenu->Items()->Insert(2, LOutils);
  ASSERT_EQ(FBarre->MenuButtonCount(), 5);
  EXPECT_EQ(FBarre->MenuButtons(2)->GetCaption(), "Outils");
  EXPECT_EQ(FBarre->BoutonMenuAccelerateur('o'), 2) << "a caption that marks no letter answers to its first one";
  EXPECT_EQ(FBarre->BoutonMenuAccelerateur('C'), 1) << "a marked letter first";
  EXPECT_GT(FBarre->MenuButtons(2)->GetLeft(), FBarre->MenuButtons(1)->GetLeft());
  EXPECT_FALSE(FBarre->BoutonMenuDeroulant(2)) << "no sub-item yet";
  Element(LOutils, "Réglages");
  EXPECT_TRUE(FBarre->BoutonMenuDeroulant(2));
  FConfiguration->SetEnabled(false);
  EXPECT_FALSE(FBarre->MenuButtons(1)->GetEnabled());
  FConfiguration->SetCaption("Réglages &généraux");
  EXPECT_EQ(FBarre->MenuButtons(1)->GetCaption(), "Réglages &généraux");
  EXPECT_EQ(FBarre->BoutonMenuAccelerateur('G'), -1) << "a disabled menu is not reached";
  LOutils->Free();
  EXPECT_EQ(FBarre->MenuButtonCount(), 4);
  FBarre->SetMenu(nullptr);
  EXPECT_EQ(FBarre->MenuButtonCount(), 0);
  EXPECT_FALSE(FMenu->OnChange) << "the bar lets go of the menu's change handler";
}
