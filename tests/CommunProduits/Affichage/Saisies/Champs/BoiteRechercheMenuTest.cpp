// The pop-up menu's search box with the registered smart search edit (not a double): typing a
// command's path and validating chooses that command.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/InstanciateurSearchPopupMenuItem.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSmartSearch.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
struct TClics
{
  int Nombre = 0;
  void Clic(TObject*) { ++Nombre; }
};

class BoiteRechercheMenu : public FicheEssai
{};

TEST_F(BoiteRechercheMenu, LEditInscritChoisitLaCommande)
{
  Application->SetMainForm(FFiche);
  FFiche->Show();
  TClics LClics;
  auto* LMenu = Creer<TVnPopupMenu>(FFiche);
  // Builds a command with a click handler. "&Fichier" is made by hand below without one, as it
  // merely holds a submenu.
  auto Element = [&](TMenuItem* AParent, const std::string& ACaption) {
    auto* i = Creer<TMenuItem>(LMenu);
    i->SetCaption(ACaption);
    i->OnClick = TNotifyEvent(&LClics, &TClics::Clic);
    AParent->Add(i);
    return i;
  };
  TMenuItem* LFichier = Creer<TMenuItem>(LMenu);
  LFichier->SetCaption("&Fichier");
  LMenu->Items()->Add(LFichier);
  TMenuItem* LOuvrir = Element(LFichier, "&Ouvrir");
  Element(LFichier, "Enregistrer");
  Element(LMenu->Items(), "Aide");

  // Declared before the search form, which receives a raw pointer to it, so it outlives the form.
  IPtr<IInstanciateurSmartSearch> LFabrique = TServiceInscrit<IInstanciateurSmartSearch>::Courant();
  ASSERT_TRUE(LFabrique);
  TObjetPossede<TFormSearchPopupMenuItem> b(Creer<TFormSearchPopupMenuItem>(Application, LFabrique.get()));
  b->Remplir(LMenu);
  auto* e = dynamic_cast<TVnSmartSearch*>(b->Edition()->Controle());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetMaxResults(), 10);
  EXPECT_EQ(e->GetMinSearchLength(), 1);
  e->SetText("ouvrir");
  // Called directly so that the results appear without waiting in real time.
  e->FinPause();
  ASSERT_TRUE(e->DropDownOuvert());
  // The lowercase text finds "&Ouvrir"; the result shows the full path, with the ampersand
  // removed.
  EXPECT_EQ(e->DropDown()->ListBox()->GetItems(), std::vector<std::string>{"Fichier > Ouvrir"});
  WPARAM k = VK_RETURN;
  e->KeyDown(k, {});
  // Validating must yield the very menu item created above, not just one with the same caption.
  EXPECT_EQ(b->ElementChoisi(), LOuvrir);
  EXPECT_EQ(b->GetModalResult(), mrOk);
  b.reset();
  // Application outlasts this test, so it must not keep pointing to the fixture's form.
  Application->SetMainForm(nullptr);
}
}  // namespace
