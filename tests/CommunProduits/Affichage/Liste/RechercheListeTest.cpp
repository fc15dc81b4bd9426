#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "CommunProduits/Affichage/Saisies/RechercheIntelligente.h"
#include "Plateforme/Threads/Thread.h"
#include "tests/CommunProduits/Affichage/Liste/ArbreGrilleEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// A title row over five data rows in a tree: Ecoles > Nord > Jules Ferry, and Colleges > Sud.
class RechercheListeTest : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    Textes = Creer<TColonneTextesEssai>("C1", 120);
    (void)L->AjouterColonne(Textes);
    L->SetRowCount(6);
    L->Reorganiser();
    L->Reorganiser();
    Arbre = Creer<TInterfaceurArbreEssai>();
    GardeArbre = IPtr<IInterfaceurListe>(Arbre);
    Articles = Arbre->Remplir(5);
    const char* LNoms[] = {"Ecoles", "Nord", "Jules Ferry", "Colleges", "Sud"};
    for (size_t i = 0; i < Articles.size(); ++i)
      Textes->Textes[Articles[i]] = LNoms[i];
    Arbre->Peres[Articles[1]] = Articles[0];
    Arbre->Peres[Articles[2]] = Articles[1];
    Arbre->Peres[Articles[4]] = Articles[3];
    L->SetInterfaceurListe(GardeArbre);
  }
  // Results of the search edit: the candidates at those grid rows.
  static TSearchResults Resultats(std::initializer_list<int32_t> ALignes)
  {
    TSearchResults r(TSearchResults::ComparaisonParDefaut);
    for (int32_t l : ALignes)
      r.Add(TResultInfo{TVnCustomSkinListe::ObjetLigneRecherche(l), "", 0, mtLow, {}});
    return r;
  }
  // The grid rows the filter leaves with a height.
  std::set<int32_t> LignesVisibles()
  {
    std::set<int32_t> r;
    for (int32_t i = Grille()->FixedRows(); i < Grille()->RowCount(); ++i)
      if (Grille()->GetRowHeights(i) > 0)
        r.insert(i);
    return r;
  }

  TColonneTextesEssai* Textes = nullptr;  // owned by the panel
  TInterfaceurArbreEssai* Arbre = nullptr;  // weak: GardeArbre holds it
  IPtr<IInterfaceurListe> GardeArbre;
  std::vector<uint32_t> Articles;
};

TEST_F(RechercheListeTest, CandidatsUnParLigneDeDonneesAvecSaLigneDeGrille)
{
  const auto LCandidats = L->CandidatsRecherche();
  ASSERT_EQ(LCandidats.size(), 5u);
  for (size_t i = 0; i < LCandidats.size(); ++i)
    EXPECT_EQ(LCandidats[i].Ligne, static_cast<int32_t>(i) + 1) << i;
  EXPECT_NE(LCandidats[2].Texte.find("Jules Ferry"), std::string::npos) << LCandidats[2].Texte;
  EXPECT_NE(LCandidats[4].Texte.find("Sud"), std::string::npos) << LCandidats[4].Texte;
  // The tree is expanded first, so that a collapsed group's rows are searched too.
  EXPECT_NE(std::find(Arbre->Appels.begin(), Arbre->Appels.end(), "DeployerTout"), Arbre->Appels.end());
}

TEST_F(RechercheListeTest, ListeDeTitresSeulsSansCandidat)
{
  L->SetRowCount(1);
  EXPECT_TRUE(L->CandidatsRecherche().empty());
}

TEST_F(RechercheListeTest, FiltreGardeLesLignesTrouveesEtTousLeursParents)
{
  struct Cas
  {
    const char* Nom;
    std::string Texte;
    std::initializer_list<int32_t> Trouvees;
    std::set<int32_t> Visibles;
  };
  const Cas LCas[] = {
    {"troisieme niveau", "ferry", {3}, {1, 2, 3}}, {"second niveau", "sud", {5}, {4, 5}}, {"deux branches", "o", {2, 4}, {1, 2, 4}},
    {"racine seule", "ecoles", {1}, {1}},          {"aucune trouvee", "zzz", {}, {}},     {"texte vide", "", {}, {1, 2, 3, 4, 5}},
  };
  for (const Cas& c : LCas) {
    L->FiltrerLignes(nullptr, c.Texte, Resultats(c.Trouvees));
    EXPECT_EQ(LignesVisibles(), c.Visibles) << c.Nom;
    EXPECT_EQ(L->LignesFiltrees().Count() == 0, c.Texte.empty()) << c.Nom;
  }
}

TEST_F(RechercheListeTest, FiltreVideLaSelectionEtLaFermetureLaRend)
{
  ASSERT_TRUE(L->SelectionnerLigne(2));
  L->MemoriserSelectionAvantRecherche();
  L->FiltrerLignes(nullptr, "ferry", Resultats({3}));
  EXPECT_EQ(L->NombreLignesSelectionnees(), 0);
  L->RestaurerSelectionApresRecherche();
  EXPECT_TRUE(L->EstLigneSelectionnee(2));
  EXPECT_EQ(L->NombreLignesSelectionnees(), 1);

  // A row chosen during the search stays chosen: nothing is put back.
  L->MemoriserSelectionAvantRecherche();
  L->FiltrerLignes(nullptr, "sud", Resultats({5}));
  ASSERT_TRUE(L->SelectionnerLigne(5));
  L->RestaurerSelectionApresRecherche();
  EXPECT_FALSE(L->EstLigneSelectionnee(2));
  EXPECT_TRUE(L->EstLigneSelectionnee(5));
}
TEST_F(RechercheListeTest, SablierApresUneDemiSecondeCentreSurLaGrille)
{
  L->SetDebutFiltrage(TickMonotoneMs());
  L->AfficherSablier(0, 100, 10);
  EXPECT_EQ(L->Sablier(), nullptr) << "too early for the countdown";

  L->SetDebutFiltrage(TickMonotoneMs() - TVnCustomSkinListe::DelaiSablierMs - 50);
  L->AfficherSablier(0, 100, 10);
  THourglass* s = L->Sablier();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->GetVisible());
  const TRect g = Grille()->BoundsRect(), r = s->BoundsRect();
  EXPECT_EQ(r.Width(), r.Height());
  EXPECT_LE(r.Width(), std::min(g.Width(), g.Height()) / 2);
  EXPECT_NEAR(r.Left + r.Width() / 2, g.Left + g.Width() / 2, 1);
  EXPECT_NEAR(r.Top + r.Height() / 2, g.Top + g.Height() / 2, 1);

  L->MasquerSablier();
  EXPECT_FALSE(s->GetVisible());
  L->AfficherSablier(0, 100, 20);
  EXPECT_EQ(L->Sablier(), s) << "made once";
  EXPECT_TRUE(s->GetVisible());
}
}  // namespace
