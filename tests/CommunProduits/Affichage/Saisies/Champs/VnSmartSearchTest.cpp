/*
 * Drives a search edit through its pause, drop-down list, keyboard and mouse, then checks the
 * text, the chosen object and the two events it raises. The fixture fills the edit with five
 * names, each tied to an object whose address serves as its identity. Taper writes a text and ends
 * the pause by hand, so a search runs without waiting for real time. The counter must be reached
 * through both handlers, since choices and finished searches are counted apart.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnSmartSearch.h"

#include <gtest/gtest.h>

#include "tests/Commun/FicheEssai.h"

namespace
{
struct TCompteur
{
  int Choix = 0;
  std::vector<std::string> Recherches;
  void Choisi(TObject*) { ++Choix; }
  void Fini(TObject*, const std::string& ATexte, const TSearchResults&) { Recherches.push_back(ATexte); }
};

class RechercheSmartSearch : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->Show();
    FEdit = Ajouter<TVnSmartSearch>(FFiche, Rect(10, 10, 210, 30));
    FEdit->DebutMiseAJour();
    // The position here is also the index in FObjets: "Jean Dupont" is at 3, which is why the
    // tests expect &FObjets[3] once it is chosen.
    const char* LNoms[] = {"École Jules Ferry", "Collège Jean Moulin", "Lycée Dupont Jean", "Jean Dupont", "Dupont Jean"};
    for (int i = 0; i < 5; ++i)
      FEdit->AjouterElement(LNoms[i], &FObjets[i]);
    FEdit->FinMiseAJour();
    // The handlers are connected after the filling, so nothing raised while the elements are added
    // can be counted.
    FEdit->SetOnItemSelected(TNotifyEvent(&FCompteur, &TCompteur::Choisi));
    FEdit->OnSearchDone = TSearchDoneEvent(&FCompteur, &TCompteur::Fini);
  }
  void Taper(const std::string& ATexte)
  {
    FEdit->SetText(ATexte);
    EXPECT_TRUE(FEdit->PauseEnCours());
    FEdit->FinPause();
  }
  std::vector<std::string> Rangees() { return FEdit->DropDown()->ListBox()->GetItems(); }
  TVnSmartSearch* FEdit = nullptr;
  TObject FObjets[5];
  TCompteur FCompteur;
};

TEST_F(RechercheSmartSearch, LaPauseLanceLaRechercheEtOuvreLaListe)
{
  Taper("dupont jean");
  EXPECT_FALSE(FEdit->PauseEnCours());
  EXPECT_EQ(FCompteur.Recherches, std::vector<std::string>{"dupont jean"});
  ASSERT_TRUE(FEdit->DropDownOuvert());
  // The rows follow the match, not the order of adding: the exact text, then the name that
  // contains it, then the one with the words reversed. "Collège Jean Moulin" has only one of the
  // two words and is left out.
  EXPECT_EQ(Rangees(), (std::vector<std::string>{"Dupont Jean", "Lycée Dupont Jean", "Jean Dupont"}));
  EXPECT_EQ(FEdit->DropDown()->ListBox()->GetItemIndex(), 0);
  // Below the edit, 2 pixels to its left.
  const TPoint LCoin = FEdit->ClientToScreen({0, 0});
  EXPECT_EQ(FEdit->DropDown()->GetLeft(), LCoin.X - 2);
  EXPECT_EQ(FEdit->DropDown()->GetTop(), LCoin.Y + FEdit->GetHeight() - 1);
  EXPECT_EQ(FEdit->DropDown()->GetHeight(), 3 * 16 + 2);
}

TEST_F(RechercheSmartSearch, ToucheEtValidation)
{
  Taper("dupont jean");
  struct TCas
  {
    WPARAM Touche;
    int Rangee;
    bool Ouvert;
  };
  // The cases are cumulative, each starting from the row the one before left: 0, 1, 2, still 2 at
  // the end, 1, 0, then 2.
  for (const TCas& c : {TCas{VK_DOWN, 1, true}, TCas{VK_DOWN, 2, true}, TCas{VK_DOWN, 2, true}, TCas{VK_UP, 1, true},
                        TCas{VK_PRIOR, 0, true}, TCas{VK_NEXT, 2, true}}) {
    WPARAM k = c.Touche;
    FEdit->KeyDown(k, {});
    EXPECT_EQ(k, 0u);
    EXPECT_EQ(FEdit->DropDown()->ListBox()->GetItemIndex(), c.Rangee);
    EXPECT_EQ(FEdit->DropDownOuvert(), c.Ouvert);
  }
  WPARAM k = VK_RETURN;
  FEdit->KeyDown(k, {});
  EXPECT_FALSE(FEdit->DropDownOuvert());
  EXPECT_EQ(FEdit->GetText(), "Jean Dupont");
  EXPECT_EQ(FEdit->GetSelectedObject(), &FObjets[3]);
  EXPECT_EQ(FCompteur.Choix, 1);
  // Writing the chosen row starts no search.
  EXPECT_FALSE(FEdit->PauseEnCours());

  // Escape closes without choosing; Up on the first row closes.
  Taper("ecole");
  k = VK_ESCAPE;
  FEdit->KeyDown(k, {});
  EXPECT_FALSE(FEdit->DropDownOuvert());
  EXPECT_EQ(FCompteur.Choix, 1);
  k = VK_DOWN;
  FEdit->KeyDown(k, {});
  EXPECT_TRUE(FEdit->DropDownOuvert());
  k = VK_UP;
  FEdit->KeyDown(k, {});
  EXPECT_FALSE(FEdit->DropDownOuvert());
}

TEST_F(RechercheSmartSearch, UnClicSurUneRangeeLaChoisit)
{
  FEdit->SetFocus();
  Taper("dupont jean");
  ASSERT_TRUE(FEdit->DropDownOuvert());
  TVnListBox* l = FEdit->DropDown()->ListBox();
  // With rows 16 pixels high, y = 37 falls in the third row, which covers 32 to 47 and holds "Jean
  // Dupont".
  const TPoint LPoint = l->ClientToScreen({20, 2 * 16 + 5});
  InjecterSouris(WM_MOUSEMOVE, LPoint);
  InjecterSouris(WM_LBUTTONDOWN, LPoint, MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, LPoint);
  Application->ProcessMessages();
  EXPECT_FALSE(FEdit->DropDownOuvert());
  EXPECT_EQ(FEdit->GetText(), "Jean Dupont");
  EXPECT_EQ(FEdit->GetSelectedObject(), &FObjets[3]);
  EXPECT_EQ(FCompteur.Choix, 1);
}

TEST_F(RechercheSmartSearch, TexteTropCourtEtTexteEfface)
{
  Taper("ecole");
  ASSERT_TRUE(FEdit->DropDownOuvert());
  EXPECT_EQ(FEdit->Resultats()[0].FMatchLevel, 49);
  // A single letter closes the list without counting a choice, whereas an emptied text counts as
  // choosing no object.
  Taper("e");
  EXPECT_FALSE(FEdit->DropDownOuvert());
  EXPECT_EQ(FCompteur.Choix, 0);
  Taper("");
  EXPECT_EQ(FCompteur.Choix, 1);
  EXPECT_EQ(FEdit->GetSelectedObject(), nullptr);
}

TEST_F(RechercheSmartSearch, BoutonDEffacementEtAutoComplete)
{
  EXPECT_FALSE(FEdit->AvecZoneDroite());
  Taper("ecole");
  EXPECT_TRUE(FEdit->AvecZoneDroite());
  FEdit->BoutonZoneRelache();
  EXPECT_EQ(FEdit->GetText(), "");
  // FinPause is not called here: the button's clearing finishes its search at once.
  EXPECT_EQ(FCompteur.Recherches.back(), "");
  EXPECT_FALSE(FEdit->AvecZoneDroite());

  FEdit->SetAutoComplete(true);
  Taper("dupont");
  ASSERT_TRUE(FEdit->DropDownOuvert());
  // No row is preselected in this mode, so Return completes the typed word with a blank instead of
  // choosing a name.
  EXPECT_EQ(FEdit->DropDown()->ListBox()->GetItemIndex(), -1);
  WPARAM k = VK_RETURN;
  FEdit->KeyDown(k, {});
  EXPECT_EQ(FEdit->GetText(), "dupont ");
}

TEST_F(RechercheSmartSearch, LaFabriqueEstInscrite)
{
  IPtr<IInstanciateurSmartSearch> LFabrique = TServiceInscrit<IInstanciateurSmartSearch>::Courant();
  ASSERT_TRUE(LFabrique);
  IVnSmartSearch* LEdit = LFabrique->CreerSmartSearch(FFiche);
  ASSERT_NE(LEdit, nullptr);
  EXPECT_EQ(LEdit->Controle()->GetOwner(), FFiche);
  EXPECT_EQ(LEdit->GetSelectedObject(), nullptr);
}
}  // namespace
