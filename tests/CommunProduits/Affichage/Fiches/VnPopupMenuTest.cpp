// The skinned pop-up menu without its window: the search entry above fifteen commands, the order
// of its events, and the menu as an HTML table.
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "tests/Commun/InstanciateursServicesEssai.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// Records the events as text in the order they come, so that a test can compare a whole sequence
// at once. Clic adds the caption of the item clicked.
struct TJournal
{
  std::vector<std::string> Evenements;
  void Clic(TObject* AQui) { Evenements.push_back("clic:" + static_cast<TMenuItem*>(AQui)->GetCaption()); }
  void Init(TObject*) { Evenements.push_back("init"); }
  void Surgir(TObject*) { Evenements.push_back("popup"); }
  void Ferme(TObject*) { Evenements.push_back("ferme"); }
};

// The search box's factory: records the menus it was asked to search.
class TRechercheEssai : public TObjetInterfacable, public IInstanciateurSearchPopupMenuItem
{
  VN_CLASSE(TRechercheEssai, TObjetInterfacable, IInstanciateurSearchPopupMenuItem)
public:
  // Keeps a reference to the caller's list, which must therefore outlive this object. That lets
  // the records survive the factory.
  explicit TRechercheEssai(std::vector<TVnPopupMenu*>& AMenus) : FMenus(AMenus) {}
  bool ChercherDansMenu(TVnPopupMenu* AMenu) override
  {
    FMenus.push_back(AMenu);
    return true;
  }

private:
  std::vector<TVnPopupMenu*>& FMenus;
};

class TInstanciateursEssai : public TInstanciateursServicesEssai
{
  VN_CLASSE(TInstanciateursEssai, TInstanciateursServicesEssai)
public:
  IPtr<IInstanciateurSearchPopupMenuItem> InstanciateurSearchPopupMenuItem() override
  {
    // A new factory for each request, all writing to the one list held here, so the number of
    // records is the number of searches opened.
    return IPtr<IInstanciateurSearchPopupMenuItem>(Creer<TRechercheEssai>(Recherches));
  }
  std::vector<TVnPopupMenu*> Recherches;
};

// Global because the display hook is a plain function, with no object to carry the list.
std::vector<TPopupMenu*> GAffiches;
void AfficheurEssai(TPopupMenu* AMenu, TPoint) { GAffiches.push_back(AMenu); }
void AfficheurQuiEchoue(TPopupMenu*, TPoint) { throw Exception("échec de l'affichage"); }

class VnPopupMenu : public ::testing::Test
{
public:
  // Each test starts with headless windows, an empty list of displayed menus and a hook that
  // records instead of opening a window. The menu is created last, once the service it looks up is
  // registered.
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    GAffiches.clear();
    TPopupMenu::DefinirAfficheur(&AfficheurEssai);
    FInstanciateurs = Creer<TInstanciateursEssai>();
    // The registration lasts as long as the optional holds it, so a test can withdraw the service
    // with reset().
    FInscription.emplace(IPtr<IInstanciateursServicesComposants>(FInstanciateurs));
    FMenu = Creer<TVnPopupMenu>(Application);
  }
  void TearDown() override
  {
    // The menu goes while the application and the windows still exist. The display hook is static
    // and would otherwise stay for the following tests, so the real one is installed again.
    FMenu->Free();
    FInscription.reset();
    InstallerAfficheurMenusSurgissants();
    FinaliserFenetres();
  }
  TMenuItem* Commande(TMenuItem* AParent, const std::string& ACaption)
  {
    TMenuItem* i = Creer<TMenuItem>(FMenu);
    i->SetCaption(ACaption);
    // The handler is what makes the item count as a command; tests that want a title or a plain
    // separator take it off again.
    i->OnClick = TNotifyEvent(&FJournal, &TJournal::Clic);
    AParent->Add(i);
    return i;
  }
  void Commandes(TMenuItem* AParent, int ANombre)
  {
    for (int i = 0; i < ANombre; ++i)
      Commande(AParent, "Commande " + std::to_string(i));
  }
  // Counts the top-level entries by tag instead of asking the menu for its entry, so a duplicate
  // would be seen.
  int EntreesRecherche() const
  {
    int n = 0;
    for (int i = 0; i < FMenu->Items()->Count(); ++i)
      n += FMenu->Items()->Items(i)->GetTag() == TagEntreeRechercheMenu;
    return n;
  }

  TVnPopupMenu* FMenu = nullptr;
  IPtr<TInstanciateursEssai> FInstanciateurs;
  std::optional<TInscriptionService<IInstanciateursServicesComposants>> FInscription;
  TJournal FJournal;
};
}  // namespace

TEST_F(VnPopupMenu, EntreeDeRechercheAuDelaDeQuinzeCommandes)
{
  struct TCas
  {
    const char* Nom;
    // Fills the menu for the case, given the fixture for its helpers and the root item to add to.
    std::function<void(VnPopupMenu&, TMenuItem*)> Construire;
    bool Recherche;
  };
  const TCas LCas[] = {
    {"15 commandes", [](VnPopupMenu& T, TMenuItem* R) { T.Commandes(R, 15); }, false},
    {"16 commandes", [](VnPopupMenu& T, TMenuItem* R) { T.Commandes(R, 16); }, true},
    {"14 et 2 dans un sous-menu",
     [](VnPopupMenu& T, TMenuItem* R) {
       T.Commandes(R, 14);
       TMenuItem* s = T.Commande(R, "Sous-menu");
       // The commands of a visible sub-menu count too: without these two, the menu would stay
       // under the limit.
       T.Commandes(s, 2);
     },
     true},
    {"15 et 5 dans un sous-menu caché",
     [](VnPopupMenu& T, TMenuItem* R) {
       T.Commandes(R, 15);
       TMenuItem* s = T.Commande(R, "Sous-menu");
       // Hiding the parent takes the five commands below it out of the count, though they are not
       // hidden themselves.
       s->SetVisible(false);
       T.Commandes(s, 5);
     },
     false},
    {"15 et une cachée",
     [](VnPopupMenu& T, TMenuItem* R) {
       T.Commandes(R, 15);
       T.Commande(R, "Cachée")->SetVisible(false);
     },
     false},
    {"15, un séparateur et un titre sans action",
     [](VnPopupMenu& T, TMenuItem* R) {
       T.Commandes(R, 15);
       // Commande gives a handler to whatever it makes, so it is removed here: these two items
       // lead to no action and must not push the count past fifteen.
       T.Commande(R, "-")->OnClick = nullptr;
       T.Commande(R, "Titre")->OnClick = nullptr;
     },
     false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FMenu->Items()->Clear();
    c.Construire(*this, FMenu->Items());
    // Popping up again must neither add a second entry nor let the entry change the outcome, so
    // the answer has to be the same three times.
    for (int k = 0; k < 3; ++k) {
      FMenu->Popup(10, 10);
      EXPECT_EQ(EntreesRecherche(), c.Recherche ? 1 : 0) << "after pop-up " << k;
      EXPECT_EQ(FMenu->GetEntreeRecherche() != nullptr, c.Recherche);
    }
    if (c.Recherche) {
      EXPECT_TRUE(FMenu->Items()->Items(1)->IsLine()) << "a separator under the entry";
      EXPECT_FALSE(FMenu->Items()->Items(2)->IsLine());
    }
  }
}

TEST_F(VnPopupMenu, EntreeDeRechercheEtSaBoite)
{
  Commandes(FMenu->Items(), 16);
  FMenu->Popup(40, 50);
  // The glyph and the font style belong to the drawn kind of item, hence the cast; a null result
  // stops the test before it is used.
  auto* LEntree = dynamic_cast<TDrawMenuItem*>(FMenu->GetEntreeRecherche());
  ASSERT_NE(LEntree, nullptr);
  EXPECT_EQ(LEntree->GetCaption(), "Chercher dans ce menu...");
  EXPECT_EQ(LEntree->GetGlyphe().FCodeChar, 0xF002);
  EXPECT_EQ(LEntree->GetGlyphe().FontColor, clNone);
  EXPECT_EQ(LEntree->GetStylePolice(), TFontStyles({fsItalic}));
  EXPECT_EQ(LEntree->GetTag(), TagEntreeRechercheMenu);
  LEntree->Click();
  LEntree->Click();
  EXPECT_EQ(FInstanciateurs->Recherches, (std::vector<TVnPopupMenu*>{FMenu, FMenu})) << "a new factory each time, asked with the menu";

  // Items put above the entry by the program: the entry comes back first, once.
  TMenuItem* LHaut = Creer<TMenuItem>(FMenu);
  LHaut->SetCaption("Haut");
  // Pushes the entry and its separator down by one. The next pop-up must put them back at 0 and 1,
  // which leaves this item at 2.
  FMenu->Items()->Insert(0, LHaut);
  FMenu->Popup(40, 50);
  EXPECT_EQ(EntreesRecherche(), 1);
  ASSERT_NE(FMenu->GetEntreeRecherche(), nullptr);
  EXPECT_EQ(FMenu->Items()->Items(2), LHaut);
  // Separators are counted as well, because moving the entry alone would leave its old line behind
  // in the middle of the menu.
  int LSeparateurs = 0;
  for (int i = 0; i < FMenu->Items()->Count(); ++i)
    LSeparateurs += FMenu->Items()->Items(i)->IsLine();
  EXPECT_EQ(LSeparateurs, 1) << "the moved entry went with its separator";

  // Without the instanciators the entry would open nothing: it goes.
  FInscription.reset();
  FMenu->Popup(40, 50);
  EXPECT_EQ(EntreesRecherche(), 0);
  // The separator has to leave with the entry, or the menu would begin with a line. The sixteen
  // commands are still there, so the missing service alone explains the removal.
  EXPECT_FALSE(FMenu->Items()->Items(0)->IsLine());
  FMenu->Popup(40, 50);
  EXPECT_EQ(EntreesRecherche(), 0) << "and is not added while they are missing";
}

TEST_F(VnPopupMenu, EvenementsDuSurgissement)
{
  FMenu->OnInitBeforePopup = TNotifyEvent(&FJournal, &TJournal::Init);
  FMenu->OnPopup = TNotifyEvent(&FJournal, &TJournal::Surgir);
  FMenu->OnPopupClosed = TNotifyEvent(&FJournal, &TJournal::Ferme);
  // Both events come before the check for an empty menu, which gives a handler the chance to fill
  // it. With nothing to show there is no display, and so no closing event.
  FMenu->Popup(1, 2);
  EXPECT_EQ(FJournal.Evenements, (std::vector<std::string>{"init", "popup"})) << "an empty menu is not shown and not closed";
  EXPECT_TRUE(GAffiches.empty());

  FJournal.Evenements.clear();
  TDrawMenuItem* a = FMenu->AjouterElement("A", TNotifyEvent(&FJournal, &TJournal::Clic));
  TDrawMenuItem* c = FMenu->AjouterElementGlyphe("C", TypeInfoChar::CreateBasic(C_icon_check, clNone, efsNormal, rNormal),
                                                 TNotifyEvent(&FJournal, &TJournal::Clic));
  // The index 1 inserts B between the two items already there, pushing C from 1 to 2; without an
  // index an item goes to the end.
  TDrawMenuItem* b = FMenu->AjouterElement("B", TNotifyEvent(&FJournal, &TJournal::Clic), 1);
  EXPECT_EQ(FMenu->Items()->IndexOf(a), 0);
  EXPECT_EQ(FMenu->Items()->IndexOf(b), 1);
  EXPECT_EQ(FMenu->Items()->IndexOf(c), 2);
  EXPECT_EQ(c->GetGlyphe().FCodeChar, C_icon_check);
  // With three items, 9 is out of range: the call throws, and the count below shows that nothing
  // was added.
  EXPECT_THROW(FMenu->AjouterElement("Z", nullptr, 9), EMenuError);
  EXPECT_EQ(FMenu->Items()->Count(), 3);
  FMenu->Popup(3, 4);
  // The recording hook returns at once, so the closing event has already come when Popup returns.
  EXPECT_EQ(FJournal.Evenements, (std::vector<std::string>{"init", "popup", "ferme"}));
  EXPECT_EQ(GAffiches, (std::vector<TPopupMenu*>{FMenu}));
  EXPECT_EQ(FMenu->GetPopupPoint(), (TPoint{3, 4}));

  // A menu rebuilt in OnPopup is shown as rebuilt.
  FMenu->Items()->Clear();
  GAffiches.clear();
  struct TReconstruction
  {
    VnPopupMenu* T;
    void Surgir(TObject*)
    {
      // Deletes and replaces the items while Popup is running, so nothing read from the menu
      // before the event may be relied on after it.
      T->FMenu->Items()->Clear();
      T->Commandes(T->FMenu->Items(), 16);
    }
  } LReconstruction{this};
  FMenu->OnPopup = TNotifyEvent(&LReconstruction, &TReconstruction::Surgir);
  FMenu->Popup(3, 4);
  EXPECT_EQ(GAffiches.size(), 1u);
  // The menu was empty before the event and got its sixteen commands during it, so the entry shows
  // that the count is made after OnPopup.
  EXPECT_EQ(EntreesRecherche(), 1) << "the items made by OnPopup are counted";

  FJournal.Evenements.clear();
  FMenu->OnPopup = nullptr;
  // The exception must reach the caller, and the closing event must come all the same. "popup" is
  // absent from the journal because OnPopup has just been cleared.
  TPopupMenu::DefinirAfficheur(&AfficheurQuiEchoue);
  EXPECT_THROW(FMenu->Popup(3, 4), Exception);
  EXPECT_EQ(FJournal.Evenements, (std::vector<std::string>{"init", "ferme"})) << "closed even when the showing failed";
}

TEST_F(VnPopupMenu, TableHtmlDesElements)
{
  EXPECT_EQ(HtmlElementsMenu(FMenu), "") << "an empty menu";
  TMenuItem* LTitre = Commande(FMenu->Items(), "Titre");
  // Without a handler the item is rendered as a title, bold and centred.
  LTitre->OnClick = nullptr;
  // The ampersand marks the access key and must not appear in the table; the shortcut goes into a
  // second cell.
  TMenuItem* LOuvrir = Commande(FMenu->Items(), "&Ouvrir");
  LOuvrir->SetShortCut(ShortCut('O', false, true, false));
  Commande(FMenu->Items(), "-")->OnClick = nullptr;
  TMenuItem* LFichier = Commande(FMenu->Items(), "Fichier");
  // The caption holds the characters that HTML needs escaped, and the disabled state turns the row
  // gray.
  Commande(LFichier, "A<b && \"c\"")->SetEnabled(false);
  TMenuItem* LCache = Commande(LFichier, "Caché");
  LCache->SetVisible(false);
  // Visible itself, but below a hidden item: the row is expected in red like its parent's.
  Commande(LCache, "Dessous");
  // The two styles differ in the bottom border, which the last item of each level gets: "Fichier"
  // at the root, "Caché" below it and "Dessous" on its own.
  const std::string LMilieu = "border-color: gray; padding-left: 5px; padding-right: 5px; border-width: 0 1 0 1px;";
  const std::string LBas = "border-color: gray; padding-left: 5px; padding-right: 5px; border-width: 0 1 1 1px;";
  auto Ligne = [](const std::string& AStyle, const std::string& AInterieur, const std::string& ATexte, const std::string& ARaccourci = "") {
    return "<tr><td style=\"" + AStyle + "\"><div style=\"" + AInterieur + "\">" + ATexte + "</div></td>" +
      (ARaccourci.empty() ? "" : "<td>" + ARaccourci + "</td>") + "</tr>";
  };
  // The left padding grows by 20 px a level, giving 0, 20 and 40, and the first row alone has a
  // top border.
  const std::string LAttendu = "<table cellpadding=\"0\">" +
    Ligne("padding-left: 0px; text-align: center; font-weight: bold; border-top: 1px;", LMilieu, "Titre") +
    Ligne("padding-left: 0px;", LMilieu, "Ouvrir", "Ctrl+O") +
    Ligne("padding-left: 0px; text-align: center; font-weight: bold;", LMilieu, "-----------------") +
    Ligne("padding-left: 0px;", LBas, "Fichier") + Ligne("padding-left: 20px; color: gray;", LMilieu, "A&lt;b &amp; &quot;c&quot;") +
    Ligne("padding-left: 20px; color: red;", LBas, "Caché") + Ligne("padding-left: 40px; color: red;", LBas, "Dessous") + "</table>";
  EXPECT_EQ(HtmlElementsMenu(FMenu), LAttendu);
}
