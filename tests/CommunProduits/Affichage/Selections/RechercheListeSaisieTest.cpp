// The list's row search with the entry module's own edit: the edit's reset button closes the
// search without emptying it first, and the look of the open search over a filtered tree.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Saisies/Champs/ListeSmartSearch.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Affichage/Liste/ArbreGrilleEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// A titled tree of schools on AFiche: Ecoles > Nord > Jules Ferry, Colleges > Sud, Lycees.
TPanneauListeEssai* ListeEcoles(TForm* AFiche, IPtr<IInterfaceurListe>& AGarde)
{
  auto* L = Creer<TPanneauListeEssai>(AFiche);
  L->SetBounds(0, 0, 420, 220);
  L->SetParent(AFiche);
  auto* LTextes = Creer<TColonneTextesEssai>("Etablissement", 300);
  LTextes->TitreLong = "Etablissement";
  (void)L->AjouterColonne(LTextes);
  L->SetRowCount(7);
  auto* LArbre = Creer<TInterfaceurArbreEssai>();
  AGarde = IPtr<IInterfaceurListe>(LArbre);
  const std::vector<uint32_t> a = LArbre->Remplir(6);
  const char* LNoms[] = {"Ecoles", "Nord", "Jules Ferry", "Colleges", "Sud", "Lycees"};
  for (size_t i = 0; i < a.size(); ++i)
    LTextes->Textes[a[i]] = LNoms[i];
  LArbre->Peres[a[1]] = a[0];
  LArbre->Peres[a[2]] = a[1];
  LArbre->Peres[a[4]] = a[3];
  L->SetInterfaceurListe(AGarde);
  L->SetAvecBoutonRecherche(true);
  L->SetAvecBoutonCle(true);
  L->Reorganiser();
  return L;
}

class RechercheListeSaisie : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 460, 260);
    L = ListeEcoles(FFiche, Garde);
    FFiche->Show();
  }
  TListeSmartSearch* Edit() const { return dynamic_cast<TListeSmartSearch*>(L->EditRecherche()->Controle()); }
  int32_t LignesAffichees()
  {
    int32_t n = 0;
    for (int32_t i = L->Grille()->FixedRows(); i < L->Grille()->RowCount(); ++i)
      n += L->Grille()->GetRowHeights(i) > 0 ? 1 : 0;
    return n;
  }
  IPtr<IInterfaceurListe> Garde;
  TPanneauListeEssai* L = nullptr;  // owned by the form
};

TEST_F(RechercheListeSaisie, LEditDuModuleDeSaisieFiltreEtSonBoutonFermeSansVider)
{
  L->OuvrirRecherche();
  ASSERT_TRUE(L->EstRechercheActive());
  TListeSmartSearch* e = Edit();
  ASSERT_NE(e, nullptr) << "the entry module registered its edit";
  EXPECT_FALSE(e->GetAcceptDropDown());
  EXPECT_TRUE(e->GetAlwaysShowButton());
  EXPECT_EQ(e->GetMinSearchLength(), 1);
  EXPECT_EQ(e->GetTexteIndicatif(), "Rechercher dans les lignes affichées (Ctrl + F)");

  e->SetText("Ferry");
  e->FinPause();
  EXPECT_EQ(LignesAffichees(), 3) << "the match and its two parents";

  // The reset button: the search closes with its text untouched (nothing filtered again before).
  e->BoutonZoneRelache();
  EXPECT_FALSE(L->EstRechercheActive());
  EXPECT_EQ(e->GetText(), "Ferry");
  EXPECT_EQ(LignesAffichees(), 6);
}
}  // namespace

TEST(RechercheListeSaisieCapturesDeathTest, LaRechercheOuverteSurUneListeFiltree)
{
  VN_COMPARER_CAPTURE(
    "Liste/RechercheOuverte",
    []() -> HWND {
      auto* f = Creer<TForm>(Application);
      f->SetBounds(40, 40, 420, 220);
      f->SetCaption("Liste");
      // The child process ends without freeing it.
      static IPtr<IInterfaceurListe> LGarde;
      TPanneauListeEssai* L = ListeEcoles(f, LGarde);
      f->Show();
      L->OuvrirRecherche();
      auto* e = dynamic_cast<TListeSmartSearch*>(L->EditRecherche()->Controle());
      e->SetText("o");
      e->FinPause();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.01}));
}
