// The context-menu model: the menu rebuilt at each pop-up from its entries, in the order of
// groups, ranks and captions, with separators between groups, copied templates, sub-menus and
// the pictures of disabled entries.
#include "CommunProduits/Affichage/Fiches/MenuContextuel.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// Shows nothing and runs no loop, so Popup returns at once and the tests can read the items it has
// just built.
void AfficheurMuet(TPopupMenu*, TPoint) {}

// Keeps the templates in one menu, FModeles, and has the model FModele build copies of them into
// another, FMenu, at each Popup. Tests change the templates or the entries, call Popup again and
// read FMenu.
class MenuContextuel : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    TPopupMenu::DefinirAfficheur(&AfficheurMuet);
    FModeles = Creer<TPopupMenu>(Application);
    FMenu = Creer<TVnPopupMenu>(Application);
    FModele = Creer<TMenuContextuel>(FMenu);
  }
  void TearDown() override
  {
    // The model was created on FMenu, so its reference is dropped before that menu is freed.
    FModele = nullptr;
    FMenu->Free();
    FModeles->Free();
    // The silent displayer is set for the class TPopupMenu, not for one menu, so the usual one is
    // put back for the tests that follow.
    InstallerAfficheurMenusSurgissants();
    FinaliserFenetres();
  }
  // Adds a template to FModeles, or below AParent when given. This alone puts nothing in the built
  // menu; the template must also be added to the model.
  TMenuItem* Modele(const std::string& ACaption, TMenuItem* AParent = nullptr)
  {
    TMenuItem* i = Creer<TMenuItem>(FModeles);
    i->SetCaption(ACaption);
    i->OnClick = TNotifyEvent(this, &MenuContextuel::Clic);
    (AParent ? AParent : FModeles->Items())->Add(i);
    return i;
  }
  // Records the caption of the sender, which tells a built item from its template when the entry
  // has a caption of its own.
  void Clic(TObject* AQui) { FClics.push_back(static_cast<TMenuItem*>(AQui)->GetCaption()); }
  // The captions of the built items, "|" for a separator, sub-items in brackets.
  static std::string Plan(const TMenuItem* AParent)
  {
    // Visibility is not looked at, so hidden items appear too and have to be checked separately.
    std::string s;
    for (int i = 0; i < AParent->Count(); ++i) {
      const TMenuItem* e = AParent->Items(i);
      s += (s.empty() ? "" : " ") + (e->IsLine() ? std::string("|") : e->GetCaption());
      if (e->Count() > 0)
        s += "[" + Plan(e) + "]";
    }
    return s;
  }

  TPopupMenu* FModeles = nullptr;
  TVnPopupMenu* FMenu = nullptr;
  IPtr<TMenuContextuel> FModele;
  std::vector<std::string> FClics;
};
}  // namespace

TEST_F(MenuContextuel, OrdreGroupesEtSeparateurs)
{
  // Added in the order group 2, 1, 2: the groups are sorted, and a separator falls between them
  // but not before the first.
  FModele->Ajouter(Modele("Deux-a"), 2, 0);
  FModele->Ajouter(Modele("Un"), 1, 0);
  FModele->Ajouter(Modele("Deux-b"), 2, 0);
  int LPreparations = 0, LConstructions = 0;
  struct TCompteur
  {
    int* Preparations;
    int* Constructions;
    TObject* Modele;
    TObject* Menu;
    // Adds 1 only when the sender is the expected object: the model for the preparation, the menu
    // for the end of the build.
    void Preparer(TObject* AQui) { *Preparations += AQui == Modele; }
    void Construit(TObject* AQui) { *Constructions += AQui == Menu; }
  } LCompteur{&LPreparations, &LConstructions, FModele.get(), FMenu};
  FModele->SurPreparation = TNotifyEvent(&LCompteur, &TCompteur::Preparer);
  FModele->SurMenuConstruit = TNotifyEvent(&LCompteur, &TCompteur::Construit);
  FMenu->Popup(10, 10);
  EXPECT_EQ(Plan(FMenu->Items()), "Un | Deux-a Deux-b") << "rank 0 appends: the group-2 entries keep their order";
  FMenu->Popup(10, 10);
  EXPECT_EQ(Plan(FMenu->Items()), "Un | Deux-a Deux-b") << "rebuilt, not added to";
  EXPECT_EQ(LPreparations, 2);
  EXPECT_EQ(LConstructions, 2);

  // Equal ranks are ordered by caption without case; explicit ranks first.
  FModele->Liste().Clear();
  FModele->Liste().Ajouter(Modele("zèbre"), 1, 5, "", -1, -1);
  FModele->Liste().Ajouter(Modele("Banane"), 1, 5, "", -1, -1);
  FModele->Liste().Ajouter(Modele("abricot"), 1, 5, "", -1, -1);
  // Added after the three entries of rank 5, yet its rank 2 puts it ahead of them within group 1.
  FModele->Liste().Ajouter(Modele("Premier"), 1, 2, "", -1, -1);
  // Group 0 comes before group 1 whatever the rank, and the entry's own caption replaces the
  // template's "x".
  FModele->Liste().Ajouter(Modele("x"), 0, 9, "Propre", -1, -1);
  FMenu->Popup(10, 10);
  EXPECT_EQ(Plan(FMenu->Items()), "Propre | Premier abricot Banane zèbre");

  FMenu->Items()->Items(0)->Click();
  EXPECT_EQ(FClics, (std::vector<std::string>{"Propre"})) << "the template's handler, with the built item as sender";
}

TEST_F(MenuContextuel, VisibiliteCopieeDesModeles)
{
  TMenuItem* LParent = Modele("Parent");
  TMenuItem* LSousParentInactif = Modele("Sous un parent inactif", LParent);
  TMenuItem* LCacheAvant = Modele("Caché avant");
  TMenuItem* LNormal = Modele("Normal");
  LNormal->SetShortCut(ShortCut('N', false, true, false));
  LNormal->SetTag(42);
  LNormal->SetChecked(true);
  FModele->Ajouter(LSousParentInactif, 1, 0);
  FModele->Ajouter(LCacheAvant, 1, 0);
  FModele->Ajouter(LNormal, 1, 0);
  // Disabled after the entries were added: the state of the templates is read at each pop-up, not
  // when they are added.
  LParent->SetEnabled(false);
  struct TCacher
  {
    TMenuItem* Item;
    void Preparer(TObject*) { Item->SetVisible(false); }
  } LCacher{LCacheAvant};
  // The handler runs before the templates are copied, so what it changes already shows in the menu
  // being built.
  FModele->SurPreparation = TNotifyEvent(&LCacher, &TCacher::Preparer);
  FMenu->Popup(10, 10);
  // The two hidden entries are still built, as invisible items, so the copy of LNormal is at index
  // 2.
  ASSERT_EQ(FMenu->Items()->Count(), 3);
  EXPECT_FALSE(FMenu->Items()->Items(0)->GetVisible()) << "its parent item is disabled";
  EXPECT_FALSE(FMenu->Items()->Items(1)->GetVisible()) << "hidden by the preparation handler";
  const TMenuItem* LCopie = FMenu->Items()->Items(2);
  EXPECT_TRUE(LCopie->GetVisible());
  EXPECT_EQ(LCopie->GetShortCut(), LNormal->GetShortCut());
  EXPECT_EQ(LCopie->GetTag(), 42);
  EXPECT_TRUE(LCopie->GetChecked());

  // A template freed meanwhile leaves no item.
  LCacheAvant->Free();
  // The handler still points to the template just freed, so it must be removed before the next
  // pop-up.
  FModele->SurPreparation = nullptr;
  FMenu->Popup(10, 10);
  EXPECT_EQ(Plan(FMenu->Items()), "Sous un parent inactif Normal");

  // An item bound to an action runs the action.
  auto* LAction = Creer<TAction>(Application);
  int LExecutions = 0;
  struct TExecution
  {
    int* N;
    void Executer(TObject*) { ++*N; }
  } LExecution{&LExecutions};
  LAction->OnExecute = TNotifyEvent(&LExecution, &TExecution::Executer);
  TMenuItem* LAvecAction = Modele("Action");
  // Without the recording handler, the click can only be answered by the action.
  LAvecAction->OnClick = nullptr;
  LAvecAction->SetAction(LAction);
  FModele->Ajouter(LAvecAction, 3, 0);
  FMenu->Popup(10, 10);
  // Group 3 is the last one and a separator precedes it, so the item is reached from the end.
  FMenu->Items()->Items(FMenu->Items()->Count() - 1)->Click();
  EXPECT_EQ(LExecutions, 1);
  LAction->Free();
}

TEST_F(MenuContextuel, SousMenusEtImagesDesEntreesInactives)
{
  TMenuItem* LActive = Modele("Active");
  TMenuItem* LInactive = Modele("Inactive");
  LInactive->SetEnabled(false);
  TMenuItem* LInactiveSansImage = Modele("Inactive sans image");
  LInactiveSansImage->SetEnabled(false);
  LActive->SetImageIndex(3);
  LInactive->SetImageIndex(3);
  LInactiveSansImage->SetImageIndex(3);
  TListeMenuContextuelItem& L = FModele->Liste();
  // The last two arguments are the entry's own picture, -1 for none, and the picture used while
  // the template is disabled. This template is enabled, so 7 is ignored and its picture 3 is kept.
  L.Ajouter(LActive, 1, 1, "", -1, 7);
  L.Ajouter(LInactive, 1, 2, "", -1, 7);
  L.Ajouter(LInactiveSansImage, 1, 3, "", -1, -1);
  // The entry's own picture 9 wins over both the template's and the 7 meant for the disabled
  // state.
  L.Ajouter(Modele("Image propre"), 1, 4, "", 9, 7);

  // Picture 5 serves while at least one template below is enabled, 6 when none is.
  TMenuContextuelItem* LSous = L.AjouterSousMenu(2, 1, "Exporter", 5, 6);
  ASSERT_TRUE(LSous->EstSousMenu());
  TMenuItem* LPdf = Modele("pdf");
  TMenuItem* LCsv = Modele("CSV");
  LPdf->SetEnabled(false);
  LCsv->SetEnabled(false);
  // A sub-menu sorts its entries by the same rules: "pdf" is added first, but its group 2 places
  // it after "CSV", behind a separator.
  LSous->SousMenus()->Ajouter(LPdf, 2, 1, "", -1, -1);
  LSous->SousMenus()->Ajouter(LCsv, 1, 1, "", -1, -1);
  TMenuContextuelItem* LCache = L.AjouterSousMenu(3, 1, "Vide");
  TMenuItem* LInvisible = Modele("Invisible");
  LInvisible->SetVisible(false);
  LCache->SousMenus()->Ajouter(LInvisible, 1, 1, "", -1, -1);

  FMenu->Popup(10, 10);
  EXPECT_EQ(Plan(FMenu->Items()), "Active Inactive Inactive sans image Image propre | Exporter[CSV | pdf] | Vide[Invisible]");
  // Separators take an index too: entries 0 to 3, a line at 4, "Exporter" at 5, a line at 6 and
  // "Vide" at 7.
  const TMenuItem* R = FMenu->Items();
  EXPECT_EQ(R->Items(0)->GetImageIndex(), 3) << "the template's picture";
  EXPECT_EQ(R->Items(1)->GetImageIndex(), 7) << "disabled: FImageEna";
  EXPECT_EQ(R->Items(2)->GetImageIndex(), -1) << "disabled with FImageEna -1: no picture";
  EXPECT_EQ(R->Items(3)->GetImageIndex(), 9) << "the entry's own picture";
  EXPECT_EQ(R->Items(5)->GetImageIndex(), 6) << "a sub-menu none of whose templates is enabled";
  EXPECT_TRUE(R->Items(5)->GetVisible());
  EXPECT_FALSE(R->Items(7)->GetVisible()) << "a sub-menu without a visible template";

  // One enabled template out of two is enough to bring back picture 5 at the next pop-up.
  LCsv->SetEnabled(true);
  FMenu->Popup(10, 10);
  EXPECT_EQ(FMenu->Items()->Items(5)->GetImageIndex(), 5);
  FMenu->Items()->Items(5)->Items(0)->Click();
  EXPECT_EQ(FClics, (std::vector<std::string>{"CSV"}));

  // The entry list's pictures serve a menu that has none.
  auto* LImages = Creer<TImageList>(Application);
  L.SetImageList(LImages);
  FMenu->Popup(10, 10);
  EXPECT_EQ(FMenu->GetImages(), LImages);
  // The entry list does not keep the images alive; when they are freed its reference becomes null
  // instead of dangling.
  LImages->Free();
  EXPECT_EQ(L.GetImageList(), nullptr) << "forgotten when freed";
}
