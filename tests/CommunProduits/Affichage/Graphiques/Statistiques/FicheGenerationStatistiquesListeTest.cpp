// The distribution page over a fixed source: the sectors of the engine's groups, the choice of
// the source column, and the value list of a clicked sector with or without a caption column.
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheGenerationStatistiquesListe.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Graphiques/VnPieGraph.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Graphiques/Statistiques/SourceStatistiquesEssai.h"

namespace
{
using TValeurs = std::vector<std::pair<std::string, int32_t>>;

// Fixture for the path from column to sectors to list of values. Repartir selects a column and
// refreshes the sectors, Cliquer opens one of them by name, and ChoisirLibelles decides which
// column names the values listed. SetUp leaves FPage alone, so a test that runs SetUp twice has to
// clear it itself.
class PageCamembert : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 700, 400);
    Source = Creer<TSourceStatistiquesEssai>();
    Interface = IPtr<IDataSourceListe>(Source);
  }
  TFormGenerationStatistiquesListe* Page()
  {
    if (!FPage) {
      FPage = Creer<TFormGenerationStatistiquesListe>(FFiche, Interface);
      FPage->SetParent(FFiche);
      FPage->SetAlign(alClient);
      FPage->Show();
      FFiche->Show();
      Application->ProcessMessages();
    }
    return FPage;
  }
  // The list hands the column's cells to the source, then refreshes the page.
  void Repartir(TAbstractInfoColonneBase* AColonne, std::vector<TypeInfosCell> ACellules)
  {
    // Only marks this column and does not unmark others, so a column selected earlier by the test
    // stays selected beside it.
    AColonne->Selected = true;
    Source->SetCells(-1, &ACellules);
    Page()->Refresh();
  }
  TGraphValue* Secteur(const std::string& ANom)
  {
    for (TGraphValue* V : Page()->PieGraph()->Serie())
      if (V->ValName == ANom)
        return V;
    // An unknown name gives null, which Cliquer passes straight to the handler, so tests should
    // click only on sectors that exist.
    return nullptr;
  }
  void Cliquer(const std::string& ANom) { Page()->PieGraphValueClick(nullptr, Secteur(ANom), 0, 0); }
  void ChoisirLibelles(int AIndice)
  {
    // Entry 0 is the source data and the columns follow from 1, so index 2 is the second column
    // added.
    Page()->CBCaptions()->SetItemIndex(AIndice);
    Page()->CBCaptionsChange(nullptr);
  }

  TSourceStatistiquesEssai* Source = nullptr;
  IPtr<IDataSourceListe> Interface;
  TFormGenerationStatistiquesListe* FPage = nullptr;
};

// Holds a six times, b four times and c twice. The rows of b are 1, 5, 7 and 11 and those of c are
// 3 and 9, counted from zero; the caption columns below are laid out on these positions.
std::vector<TypeInfosCell> Douze() { return CellulesTextes({"a", "b", "a", "c", "a", "b", "a", "b", "a", "c", "a", "b"}); }
}  // namespace

TEST(ListeValeursCamembert, OrdreParNombreDecroissantPuisTexteSansCasseAscii)
{
  struct Cas
  {
    std::pair<std::string, int32_t> A, B;
    bool Avant;
  };
  // The larger count comes first, then the text without regard to case, so "abc" precedes "ABD".
  // For "a" against "A" the answer is false: equal elements must not precede one another, as a
  // sort requires.
  for (const Cas& C : {Cas{{"z", 3}, {"a", 2}, true}, Cas{{"a", 2}, {"z", 3}, false}, Cas{{"abc", 2}, {"ABD", 2}, true},
                       Cas{{"B", 1}, {"a", 1}, false}, Cas{{"a", 1}, {"A", 1}, false}}) {
    SCOPED_TRACE(C.A.first + " " + C.B.first);
    EXPECT_EQ(AvantDansListeValeurs(C.A, C.B), C.Avant);
  }
}

TEST_F(PageCamembert, UnSecteurParGroupeParNombreDecroissant)
{
  TAbstractInfoColonneBase* Col = Source->AjouterColonne("Classe", Douze(), dwTexte);
  Repartir(Col, Douze());
  ASSERT_EQ(Page()->PieGraph()->Serie().Count(), 3);
  std::vector<std::pair<std::string, double>> L;
  for (TGraphValue* V : Page()->PieGraph()->Serie())
    L.emplace_back(V->ValName, V->ValDouble);
  EXPECT_EQ(L, (std::vector<std::pair<std::string, double>>{{"a", 6}, {"b", 4}, {"c", 2}}));
  EXPECT_EQ(Page()->PieGraph()->GetCaption(), "Classe");
  EXPECT_EQ(Page()->PieLegend()->GetCaption(), "3 séries");
  EXPECT_EQ(Page()->ColonneSource(), Col);
  EXPECT_EQ(Page()->CBCaptions()->GetItems().front(), "<Données sources>");
  EXPECT_TRUE(Page()->HasData());
}

TEST_F(PageCamembert, DeuxColonnesSelectionneesDonnentLaSelectionPersonnalisee)
{
  TAbstractInfoColonneBase* C1 = Source->AjouterColonne("Un", Douze(), dwTexte);
  Source->AjouterColonne("Deux", Douze(), dwTexte)->Selected = true;
  Repartir(C1, Douze());
  // With two columns selected there is no single source column, so the page keeps none and falls
  // back to the general caption.
  EXPECT_EQ(Page()->ColonneSource(), nullptr);
  EXPECT_EQ(Page()->CBColonnes()->GetItemIndex(), -1);
  EXPECT_EQ(Page()->PieGraph()->GetCaption(), "Sélection personnalisée");
}

TEST_F(PageCamembert, ValeursDuSecteurClique)
{
  struct Cas
  {
    const char* Nom;
    std::vector<std::string> Libelles;  // empty: the source data
    TValeurs Attendu;
  };
  // Only the captions at rows 1, 5, 7 and 11 count, those of sector b. Equal names add up, as Zoe
  // at rows 1 and 5 gives 2, and rows without a name keep the sector's own text: one Zoe leaves 3
  // for "b".
  const std::vector<Cas> LCas = {
    {"donnees sources", {}, {{"b", 4}}},
    {"noms distincts",
     {"", "Zoe", "", "", "", "alice", "", "Bob", "", "", "", "carl"},
     {{"alice", 1}, {"Bob", 1}, {"carl", 1}, {"Zoe", 1}}},
    {"memes noms comptes ensemble", {"", "Zoe", "", "", "", "Zoe", "", "Bob", "", "", "", "Bob"}, {{"Bob", 2}, {"Zoe", 2}}},
    {"libelle vide laisse le texte", {"", "Zoe", "", "", "", "", "", "", "", "", "", ""}, {{"b", 3}, {"Zoe", 1}}},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TearDown();
    SetUp();
    // SetUp does not reset the page, and the old one is tied to the previous form and source.
    // Clearing the pointer makes Page() build a new one for this case.
    FPage = nullptr;
    TAbstractInfoColonneBase* Col = Source->AjouterColonne("Classe", Douze(), dwTexte);
    if (!C.Libelles.empty())
      Source->AjouterColonne("Nom", CellulesTextes(C.Libelles), dwTexte);
    Repartir(Col, Douze());
    if (!C.Libelles.empty())
      ChoisirLibelles(2);
    Cliquer("b");
    EXPECT_EQ(Page()->Valeurs(), C.Attendu);
    EXPECT_EQ(Page()->LblValues()->GetCaption(), "Valeurs de b");
  }
}

TEST_F(PageCamembert, ChangerLaColonneDesLibellesRafraichitSeulementUnSecteurChoisi)
{
  TAbstractInfoColonneBase* Col = Source->AjouterColonne("Classe", Douze(), dwTexte);
  Source->AjouterColonne("Nom", CellulesTextes({"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10", "n11", "n12"}), dwTexte);
  Repartir(Col, Douze());
  ChoisirLibelles(2);
  // No sector has been clicked yet, so choosing a caption column must not fill the list.
  EXPECT_TRUE(Page()->Valeurs().empty());
  Cliquer("c");
  // The rows of c are 3 and 9, hence n4 and n10. With equal counts the texts are compared
  // character by character, which puts "n10" before "n4".
  EXPECT_EQ(Page()->Valeurs(), (TValeurs{{"n10", 1}, {"n4", 1}}));
  ChoisirLibelles(0);
  EXPECT_EQ(Page()->Valeurs(), (TValeurs{{"c", 2}}));
}

TEST_F(PageCamembert, ChoisirUneColonneRemplaceLesCellules)
{
  // The column is not marked selected and no cells are handed over, so the 12 cells found below
  // come from the choice made in the box.
  TAbstractInfoColonneBase* Col = Source->AjouterColonne("Classe", Douze(), dwTexte);
  Page()->CBColonnes()->SetItemIndex(0);
  Page()->CBColonnesChange(nullptr);
  EXPECT_EQ(Page()->ColonneSource(), Col);
  EXPECT_EQ(Source->GetCells()->size(), 12u);
  EXPECT_EQ(Source->Selections.back(), std::make_pair(Col, Col));
  // Clear also empties the cells captured by the column, not just what the page displays.
  Page()->Clear();
  EXPECT_FALSE(Page()->HasData());
  EXPECT_TRUE(Col->FStatInfosCell->empty());
}
