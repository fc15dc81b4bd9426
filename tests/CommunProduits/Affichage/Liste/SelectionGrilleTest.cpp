/*
 * Exercises the selection of the grid, held either as data rows or as cells, one emptying the
 * other. The panel double answers requests and logs notices, while the table double ties rows to
 * article numbers and logs what it is told, so that calls can be compared as well as results. Row
 * calls count data rows from 1 and cell calls take grid coordinates; the two differ as soon as
 * there is more than one fixed row. Other tests use shown forms to compare captures, read pixels
 * of the window and count the marks painted.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// The panel that also notes the selection notices and refuses chosen grid rows.
class TPanneauSelectionEssai : public TPanneauGrilleEssai
{
public:
  // The base is asked first, so it handles the request even for a row refused here; LignesRefusees
  // holds grid rows, as ACellule.Y is one.
  bool RequeteSelection(const TListCoord& ACellule) override
  {
    return TPanneauGrilleEssai::RequeteSelection(ACellule) && LignesRefusees.count(ACellule.Y) == 0;
  }
  void NotifierSelection() override { Journal.push_back("NotifierSelection"); }
  void DoRequeteSelectionBloc() override { Journal.push_back("SelectionBloc"); }
  void DoSelectKind(int32_t ACol, int32_t ARow, TypeCellSelectKind& AGenre) override
  {
    if (ColonnesSansSelection.count(ACol))
      AGenre = ctkNoSelection;
  }

  void TransmettreStatistiquesSelection(std::vector<TypeInfosCell>&& ACellules) override
  {
    Statistiques = std::move(ACellules);
    ++Transmissions;
  }

  std::vector<TypeInfosCell> Statistiques;
  int Transmissions = 0;
  std::set<int32_t> LignesRefusees;  // grid rows
  std::set<int32_t> ColonnesSansSelection;
};

// A table shown by rank whose articles can go (a grouping row collapsed), and which may keep the
// selection itself as references to its rows.
class TInterfaceurSelectionEssai : public TInterfaceurListeEssai
{
  VN_CLASSE(TInterfaceurSelectionEssai, TInterfaceurListeEssai)
public:
  // FXi is declared before FGarde, so it is already set when FGarde takes its reference; the index
  // on Rang gives the display order.
  TInterfaceurSelectionEssai() : FXi(Creer<TXiLignesAffichees>()), FGarde(FXi) { FOrdre = FXi->CreerIndex(true, {"Rang"}, ""); }

  // Adds the articles from the last rank to the first, the reverse of the display order. Inserting
  // each number at the front leaves rank r at index r - 1: with n = 3, ranks 3, 2, 1 are added and
  // the result lists the articles of ranks 1, 2, 3.
  std::vector<uint32_t> Remplir(int32_t n)
  {
    std::vector<uint32_t> LNumeros;
    for (int32_t r = n; r >= 1; --r)
      LNumeros.insert(LNumeros.begin(), FXi->AjouterArticle(TypeLigneAffichee{r}));
    return LNumeros;
  }
  void Retirer(uint32_t ANumero) { ASSERT_TRUE(FXi->SupprimerArticle(ANumero)); }

  TIndexComparaison_* GetClassementTri() override { return FOrdre; }
  bool AvecReferencesLignes() override { return References; }
  // Logs the whole set in one entry, such as Memoriser 2 3, or plain Memoriser for an empty set.
  void MemoriserSelection(const TTableauCardinaux& APositions) override
  {
    std::string s = "Memoriser";
    for (uint32_t p : APositions.Elements())
      s += " " + std::to_string(p);
    Journal.push_back(s);
  }
  void AjouterLigneMemorisee(uint32_t APosition) override { Journal.push_back("Ajouter " + std::to_string(APosition)); }
  void RetirerLigneMemorisee(uint32_t APosition) override { Journal.push_back("Retirer " + std::to_string(APosition)); }

  bool References = false;
  std::vector<std::string> Journal;

private:
  TXiLignesAffichees* FXi;
  IPtr<IAvecConteneur> FGarde;
  TIndexComparaison_* FOrdre = nullptr;  // weak: the table keeps it
};

// 4 columns, 20 rows (1 fixed), the panel above.
class SelectionGrille : public testing::Test
{
protected:
  SelectionGrille() { M->DefinirPanneauGrille(&Panneau); }
  // Binds a table with one article per data row, 20 by default, and returns their numbers: data
  // row r is at index r - 1. The log is cleared last, so that tests see no call made while
  // binding.
  std::vector<uint32_t> Lier(bool AReferences = false)
  {
    Interfaceur = Creer<TInterfaceurSelectionEssai>();
    Interfaceur->References = AReferences;
    Garde = IPtr<IInterfaceurListe>(Interfaceur);
    std::vector<uint32_t> LNumeros = Interfaceur->Remplir(M->RowCount() - M->FixedRows());
    M->SetInterfaceurListe(Garde);
    Interfaceur->Journal.clear();
    return LNumeros;
  }
  std::vector<uint32_t> Lignes() const
  {
    const TTableauCardinaux t = M.G->SelectionLignesEnTableau();
    return {t.Elements().begin(), t.Elements().end()};
  }
  int Notices() const { return static_cast<int>(std::count(Panneau.Journal.begin(), Panneau.Journal.end(), "NotifierSelection")); }
  // Adds cell selection to the current options; the change empties the selected rows.
  void ModeCellules()
  {
    TListOptions o = M->GetOptions();
    o.Inclure(goCellSelect);
    M->SetOptions(o);
  }
  void AvecOption(TKltOption AOption)
  {
    TKltOptions o = M->GetKltOptions();
    o.Inclure(AOption);
    M->SetKltOptions(o);
  }

  TGrilleMontee M{4, 21};
  TPanneauSelectionEssai Panneau;
  IPtr<IInterfaceurListe> Garde;
  TInterfaceurSelectionEssai* Interfaceur = nullptr;  // weak: held by Garde
};

using TCellules = std::vector<TListCoord>;
TListCoord C(int32_t x, int32_t y) { return TListCoord::Create(x, y); }
}  // namespace

// ---- Row selection ---------------------------------------------------------------------------------

TEST_F(SelectionGrille, LigneSelectionneeParRangEtZeroHorsDuCompte)
{
  // The second argument is the index of the last value read, 2 for three values. Ranks then run
  // from 1 in ascending row order, so rank 1 is row 3 although 7 was given first.
  M->DefinirLignesSelectionnees(std::vector<int32_t>{7, 3, 12}, 2);
  const std::pair<int32_t, uint32_t> LCas[] = {{-1, 0}, {0, 0}, {1, 3}, {2, 7}, {3, 12}, {4, 0}};
  for (auto [n, LAttendue] : LCas)
    EXPECT_EQ(M->LigneSelectionnee(n), LAttendue) << "rang " << n;
  EXPECT_EQ(M->NombreLignesSelectionnees(), 3);
  EXPECT_TRUE(M->EstLigneSelectionnee(7));
  EXPECT_FALSE(M->EstLigneSelectionnee(8));
}

TEST_F(SelectionGrille, TroisLignesFixesDecalentLaLigneDeDonneesDansTousLesChemins)
{
  // Set before Lier, which sizes the table to the data rows: 21 - 3 = 18. Data row d is then grid
  // row d + 2.
  M->SetFixedRows(3);
  (void)Lier();
  EXPECT_TRUE(M->SelectionnerLigne(1));
  // Data row 1 is grid row 3: the current row, the request to the panel.
  EXPECT_EQ(M->GetCurrent().Y, 3);
  EXPECT_EQ(Panneau.Nombre("Selection 0,3"), 1);
  // A data row beyond the grid, and the row 0, are refused.
  EXPECT_FALSE(M->SelectionnerLigne(19));
  EXPECT_FALSE(M->SelectionnerLigne(0));
  // Showing the selection scrolls to the grid row of data row 17 (grid row 19).
  M->DefinirSelectionLignes(TypeEnsemble<uint32_t>{17});
  M->AfficherSelection();
  EXPECT_LE(M->TopRow(), 19);
  EXPECT_GT(M->TopRow(), 3);
  // Both restore paths keep the same records.
  M->DefinirNombreLignes(18, true);
  EXPECT_EQ(Lignes(), std::vector<uint32_t>{17});
  ModeCellules();
  M->SelectionnerCelluleSeule(C(2, 5));
  M->DefinirNombreLignes(18, true);
  EXPECT_EQ(M->CellsSelection(), TCellules{C(2, 5)});
}

TEST_F(SelectionGrille, SelectionnerToutDemandeLaMultiSelection)
{
  Panneau.LignesRefusees = {4};
  TKltOptions o = M->GetKltOptions();
  o.Exclure(AvecMultiSelec);
  M->SetKltOptions(o);
  M->SelectionnerTout();
  EXPECT_EQ(M->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(Notices(), 0);
  AvecOption(AvecMultiSelec);
  M->SelectionnerTout();
  // 20 data rows less the refused row 4; the pass sends one notice for the lot.
  EXPECT_EQ(M->NombreLignesSelectionnees(), 19);
  EXPECT_FALSE(M->EstLigneSelectionnee(4));
  EXPECT_EQ(Notices(), 1);
  // In cell selection, every cell whose kind the panel leaves to cells or columns.
  ModeCellules();
  Panneau.ColonnesSansSelection = {1};
  M->SelectionnerTout();
  EXPECT_EQ(M->NombreLignesSelectionnees(), 0);
  // Columns 0, 2 and 3 over 20 rows. Row 4 is still refused to row selection, yet its cells are
  // taken, and so are those of fixed column 0.
  EXPECT_EQ(M->CellsSelection().size(), 20u * 3u);
  EXPECT_EQ(M->CellsSelection().front(), C(0, 1));
}

TEST_F(SelectionGrille, LigneDejaSelectionneeNeRepreviendPasLaTableMaisDevientCourante)
{
  (void)Lier(true);
  EXPECT_TRUE(M->SelectionnerLigne(5));
  M->DefinirCourante(1, 9);
  // False tells that nothing was added, yet the current cell moves from row 9 to row 5 and keeps
  // its column.
  EXPECT_FALSE(M->SelectionnerLigne(5));
  EXPECT_EQ(Interfaceur->Journal, std::vector<std::string>{"Ajouter 5"});
  EXPECT_EQ(M->GetCurrent(), C(1, 5));
  EXPECT_TRUE(M->DeselectionnerLigne(5));
  EXPECT_FALSE(M->DeselectionnerLigne(5));
  M->ViderSelection();
  EXPECT_EQ(Interfaceur->Journal, (std::vector<std::string>{"Ajouter 5", "Retirer 5", "Memoriser"}));
}

TEST_F(SelectionGrille, DefinirLignesIgnoreLesValeursNullesEtLesLignesRefusees)
{
  (void)Lier(true);
  Panneau.LignesRefusees = {6};
  // 0 and -2 are skipped, 6 is refused, 9 and 2 are taken, and 15 is beyond index 4, the last one
  // read.
  M->DefinirLignesSelectionnees(std::vector<int32_t>{0, 6, -2, 9, 2, 15}, 4);
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{2, 9}));
  // The last accepted row is current; the table heard the rows one by one, then the whole set.
  EXPECT_EQ(M->GetCurrent().Y, 2);
  // The first entry is the emptying, then comes each row in the order given, and at the end the
  // set in ascending order.
  EXPECT_EQ(Interfaceur->Journal, (std::vector<std::string>{"Memoriser", "Ajouter 9", "Ajouter 2", "Memoriser 2 9"}));
  EXPECT_EQ(Notices(), 0);
}

TEST_F(SelectionGrille, LigneMasqueeNiSelectionneeNiGardee)
{
  Panneau.LignesMasquees = {4};
  EXPECT_FALSE(M->SelectionnerLigne(4));
  M->DefinirSelectionLignes(TypeEnsemble<uint32_t>{3, 4, 5});
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{3, 5}));
  M->SetRowHeights(5, 0);
  M->DefinirSelectionLignes(TypeEnsemble<uint32_t>{3, 4, 5});
  EXPECT_EQ(Lignes(), std::vector<uint32_t>{3});
}

TEST_F(SelectionGrille, MemeSelectionRedefinieNeRepreviendPasLaTableMaisVideLesCellules)
{
  (void)Lier(true);
  M->DefinirSelectionLignes(TypeEnsemble<uint32_t>{2, 3});
  EXPECT_EQ(Interfaceur->Journal, std::vector<std::string>{"Memoriser 2 3"});
  // The table is not told of an unchanged set, but the notice goes out each time, hence two.
  M->DefinirSelectionLignes(TypeEnsemble<uint32_t>{2, 3});
  EXPECT_EQ(Interfaceur->Journal.size(), 1u);
  EXPECT_EQ(Notices(), 2);
  // Goes further than emptying the rows: the current row becomes 0.
  M->ReinitialiserSelection();
  EXPECT_EQ(M->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(M->GetCurrent().Y, 0);
}

TEST_F(SelectionGrille, RepliGardeLesArticlesEtPerdCeuxQuiNeSontPlusAffiches)
{
  const std::vector<uint32_t> LArticles = Lier();
  M->DefinirSelectionLignes(TypeEnsemble<uint32_t>{2, 5, 8});
  TTableauCardinaux LMemoire, LLignes;
  // Starts at true so that the false expected below must come from the call.
  bool LGardees = true;
  M->CapturerSelection(LMemoire, LGardees, LLignes);
  EXPECT_FALSE(LGardees);
  // The capture holds article numbers and not rows, so it stays usable when rows move: rows 2, 5
  // and 8 are the articles at indices 1, 4 and 7.
  EXPECT_EQ(std::set<uint32_t>(LMemoire.Elements().begin(), LMemoire.Elements().end()),
            (std::set<uint32_t>{LArticles[1], LArticles[4], LArticles[7]}));
  // The rows of articles 4 and 5 go (a grouping row collapsed above them): row 5's record is
  // no longer shown, row 8's moves up two rows.
  Interfaceur->Retirer(LArticles[3]);
  Interfaceur->Retirer(LArticles[4]);
  M->DefinirNombreLignes(18, false);
  M->RestaurerSelection(LMemoire.Elements());
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{2, 6}));
  // Cells follow their records the same way.
  ModeCellules();
  // Rows are numbered after the first removal: rows 2 and 3 are still the articles at indices 1
  // and 2. Removing indices 0 and 2 drops the cell of row 3 and moves that of row 2 up to row 1.
  M->SelectionnerPlageCellules(C(1, 2), C(1, 3));
  M->CapturerSelection(LMemoire, LGardees, LLignes);
  Interfaceur->Retirer(LArticles[0]);
  Interfaceur->Retirer(LArticles[2]);
  M->DefinirNombreLignes(16, false);
  M->RestaurerSelection(LMemoire.Elements());
  EXPECT_EQ(M->CellsSelection(), TCellules{C(1, 1)});
}

TEST_F(SelectionGrille, AvecReferencesLaTableGardeElleMemeLaSelection)
{
  (void)Lier(true);
  M->DefinirSelectionLignes(TypeEnsemble<uint32_t>{2, 5});
  M->DefinirNombreLignes(15, true);
  // Nothing memorised by the grid: the rows stay as they are, the table restores its own.
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{2, 5}));
  TTableauCardinaux LMemoire, LLignes;
  bool LGardees = true;
  M->CapturerSelection(LMemoire, LGardees, LLignes);
  EXPECT_EQ(LMemoire.Length(), 0);
}

// ---- Shift ranges and the selection sets -------------------------------------------------------------

TEST_F(SelectionGrille, PlageShiftDeDixACinqGardeDixPourAncre)
{
  M->SelectionnerLigneSeule(C(1, 10));
  EXPECT_EQ(Lignes(), std::vector<uint32_t>{10});
  M->EtendreSelectionLignes(C(1, 5));
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(M->AncreSelection(), 10u);
  EXPECT_EQ(Panneau.Nombre("SelectionBloc"), 1);
  // A new range replaces the former one: rows 5 to 9 leave, and the anchor 10 is now the upper
  // end.
  M->EtendreSelectionLignes(C(1, 12));
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{10, 11, 12}));
  // The same range again changes nothing and tells nothing.
  M->EtendreSelectionLignes(C(1, 12));
  EXPECT_EQ(Panneau.Nombre("SelectionBloc"), 2);
  // Refused rows stay out of a range.
  Panneau.LignesRefusees = {14};
  M->EtendreSelectionLignes(C(1, 15));
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{10, 11, 12, 13, 15}));
}

TEST_F(SelectionGrille, PlageShiftSansSelectionNeFaitRien)
{
  M->EtendreSelectionLignes(C(1, 5));
  EXPECT_EQ(M->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(Panneau.Nombre("SelectionBloc"), 0);
}

TEST_F(SelectionGrille, PlageDeCellulesRangeeDepuisLAncre)
{
  ModeCellules();
  M->DefinirSelectionLignes(TypeEnsemble<uint32_t>{2});
  // Cells are listed from the anchor (3, 8) outwards, column by column: column 3 from row 8 up to
  // 6, then column 2.
  M->SelectionnerPlageCellules(C(3, 8), C(2, 6));
  EXPECT_EQ(M->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(M->CellsSelection(), (TCellules{C(3, 8), C(3, 7), C(3, 6), C(2, 8), C(2, 7), C(2, 6)}));
  EXPECT_EQ(Panneau.Nombre("SelectionBloc"), 1);
  M->SelectionnerPlageCellules(C(3, 8), C(2, 6));
  EXPECT_EQ(Panneau.Nombre("SelectionBloc"), 1);
  // Reading order for the statistics.
  TCellules LTriees = M->CellsSelection();
  std::sort(LTriees.begin(), LTriees.end(), TVarneListe::TSelectCellByRowComparer());
  EXPECT_EQ(LTriees, (TCellules{C(2, 6), C(3, 6), C(2, 7), C(3, 7), C(2, 8), C(3, 8)}));
  // The row decides before the column: row 1 comes before row 2 even with column 9 against 0.
  EXPECT_EQ(TVarneListe::TSelectCellByRowComparer::Compare(C(9, 1), C(0, 2)), -1);
  EXPECT_EQ(TVarneListe::TSelectCellByRowComparer::Compare(C(1, 2), C(1, 2)), 0);
  // A coordinate -1 leaves the selection as it is.
  M->SelectionnerPlageCellules(C(-1, 8), C(2, 6));
  EXPECT_EQ(M->CellsSelection().size(), 6u);
}

TEST_F(SelectionGrille, CelluleDUneFusionStockeeParSaPremiere)
{
  const std::vector<uint32_t> LArticles = Lier();
  M->SetFusionCellules(true);
  // Colonne counts from 1 and grid coordinates from 0, so Colonne(2) is column 1; Fusions is keyed
  // by article, index 4 being row 5.
  M->Colonne(2)->Fusions[LArticles[4]] = 3;  // row 5: columns 1 to 3 are one cell
  ModeCellules();
  M->SelectionnerCelluleSeule(C(3, 5));
  EXPECT_EQ(M->CellsSelection(), TCellules{C(1, 5)});
  EXPECT_EQ(M->GetCurrent(), C(1, 5));
  M->SelectionnerPlageCellules(C(2, 4), C(3, 5));
  // Four cells become three: (2, 5) and (3, 5) both stand for the merged cell (1, 5), which is
  // stored once.
  EXPECT_EQ(M->CellsSelection(), (TCellules{C(2, 4), C(1, 5), C(3, 4)}));
}

TEST_F(SelectionGrille, ColonnesFixesSansAvecSelectionFixedCol)
{
  ModeCellules();
  M->SelectionnerCelluleSeule(C(0, 3));
  EXPECT_TRUE(M->CellsSelection().empty());
  // The range is cut rather than refused: its column 0 part is left out.
  M->SelectionnerPlageCellules(C(0, 3), C(1, 4));
  EXPECT_EQ(M->CellsSelection(), (TCellules{C(1, 3), C(1, 4)}));
  AvecOption(AvecSelectionFixedCol);
  M->SelectionnerPlageCellules(C(0, 3), C(1, 4));
  EXPECT_EQ(M->CellsSelection(), (TCellules{C(0, 3), C(0, 4), C(1, 3), C(1, 4)}));
  // A fixed row is never taken: the cells stay as they were.
  M->SelectionnerCelluleSeule(C(1, 0));
  EXPECT_EQ(M->CellsSelection().size(), 4u);
}

TEST_F(SelectionGrille, DeselectionnerUneDeDeuxColonnesNeRetireQueSesCellules)
{
  ModeCellules();
  M->SelectionnerPlageColonnes(2, 1);
  EXPECT_TRUE(M->ColonneAffichee(1)->Selected);
  EXPECT_TRUE(M->ColonneAffichee(2)->Selected);
  EXPECT_FALSE(M->ColonneAffichee(3)->Selected);
  EXPECT_EQ(M->CellsSelection().size(), 40u);
  M->SelectionnerColonne(1, false);
  EXPECT_EQ(M->CellsSelection().size(), 20u);
  EXPECT_TRUE(std::all_of(M->CellsSelection().begin(), M->CellsSelection().end(), [](const TListCoord& c) { return c.X == 2; }));
  // Selecting a selected column again adds nothing; a column not shown is ignored.
  M->SelectionnerColonne(2, true);
  M->SelectionnerColonne(9, true);
  EXPECT_EQ(M->CellsSelection().size(), 20u);
  // Clearing the flags empties the whole cell selection.
  M->SelectionnerCelluleSeule(C(3, 3));
  M->SelectionnerColonne(2, true);
  M->ViderSelectionColonnes();
  EXPECT_TRUE(M->CellsSelection().empty());
  EXPECT_FALSE(M->ColonneAffichee(2)->Selected);
  M->SelectionnerColonneSeule(3);
  EXPECT_EQ(M->CellsSelection().size(), 20u);
  EXPECT_TRUE(M->ColonneAffichee(3)->Selected);
}

TEST_F(SelectionGrille, LesDeuxSelectionsNeCoexistentJamais)
{
  ModeCellules();
  M->SelectionnerCelluleSeule(C(2, 3));
  M->DefinirSelectionLignes(TypeEnsemble<uint32_t>{4});
  EXPECT_TRUE(M->CellsSelection().empty());
  M->SelectionnerCelluleSeule(C(2, 3));
  EXPECT_EQ(M->NombreLignesSelectionnees(), 0);
  // Leaving cell selection empties the cells; entering it empties the rows.
  TListOptions o = M->GetOptions();
  o.Exclure(goCellSelect);
  M->SetOptions(o);
  EXPECT_TRUE(M->CellsSelection().empty());
  M->SelectionnerLigne(6);
  ModeCellules();
  EXPECT_EQ(M->NombreLignesSelectionnees(), 0);
}

TEST_F(SelectionGrille, LignesMarqueesDesLignesEtDesCellules)
{
  M->DefinirSelectionLignes(TypeEnsemble<uint32_t>{1, 4});
  EXPECT_EQ(M->LignesAvecSelection(), (std::vector<int32_t>{1, 4}));
  // Both bounds are inclusive, as the range 6 to 6 below shows.
  EXPECT_EQ(M->LignesAvecSelection(2, 9), std::vector<int32_t>{4});
  ModeCellules();
  M->SelectionnerPlageCellules(C(2, 7), C(3, 5));
  // Each row is listed once although two of its cells are selected.
  EXPECT_EQ(M->LignesAvecSelection(), (std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(M->LignesAvecSelection(6, 6), std::vector<int32_t>{6});
}

TEST_F(SelectionGrille, StatistiquesDeColonnePrepareesUneFois)
{
  (void)Lier();
  TAbstractInfoColonne* LColonne = M->ColonneAffichee(2);
  EXPECT_TRUE(M->PreparerStatistiquesColonne(LColonne));
  ASSERT_TRUE(LColonne->FStatInfosCell);
  EXPECT_EQ(LColonne->FStatInfosCell->size(), 20u);
  EXPECT_EQ(LColonne->FStatTypeCell, dwTexte);
  // ColonneAffichee(2) and Colonne(3) are the same column. Its request count must not move on the
  // second call, which shows that the stored cells are used again.
  const int LDemandes = M->Colonne(3)->Demandes;
  EXPECT_TRUE(M->PreparerStatistiquesColonne(LColonne));
  EXPECT_EQ(M->Colonne(3)->Demandes, LDemandes);
  TColonneDonneesEssai LAbsente("Absente");
  EXPECT_FALSE(M->PreparerStatistiquesColonne(&LAbsente));
  EXPECT_FALSE(M->PreparerStatistiquesColonne(nullptr));
}

// ---- The selection on screen -----------------------------------------------------------------------

namespace
{
class TGrilleSurvolEssai : public TVarneListe
{
  VN_CLASSE(TGrilleSurvolEssai, TVarneListe)
public:
  using TVarneListe::TVarneListe;
  // The Ctrl frame over a cell, as if the mouse were there.
  void Survoler(const TListCoord& ACellule)
  {
    // AfficherSurvol takes no argument, so the hovered cell has to be stored first.
    FCelluleSurvolee = ACellule;
    AfficherSurvol();
  }
};

class TListeSurvolEssai : public TVnSkinListe
{
  VN_CLASSE(TListeSurvolEssai, TVnSkinListe)
public:
  using TVnSkinListe::TVnSkinListe;
  // Makes the test's own grid class, which the static_cast in FicheSelection depends on; the list
  // is both its owner and its panel.
  TVarneListe* CreerGrille() override
  {
    auto* LGrille = Creer<TGrilleSurvolEssai>(this);
    LGrille->CreateListe(this);
    LGrille->DefinirPanneauGrille(this);
    return LGrille;
  }
};

// A bound list of 5 columns and 12 rows with the focus. Rows 2, 3 and 5 selected; in cell
// selection, the cells (2, 3)-(3, 4) selected and the Ctrl frame over cell (2, 7).
HWND FicheSelection(bool ACellules)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 420, 300);
  f->SetCaption("Sélection");
  auto* L = Creer<TListeSurvolEssai>(f);
  L->SetBounds(0, 0, 420, 300);
  L->SetParent(f);
  for (int32_t i = 1; i <= 5; ++i)
    (void)L->AjouterColonne(Creer<TColonneDonneesEssai>("C" + std::to_string(i), 70));
  L->SetFixedCols(1);
  L->SetRowCount(12);
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  // Static, so that the table outlives this function: the caller captures the window after the
  // return.
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  (void)LInterfaceur->Remplir(L->RowCount() - L->FixedRows());
  L->SetInterfaceurListe(LGarde);
  auto* G = static_cast<TGrilleSurvolEssai*>(L->Grille());
  // Shown before SetFocus, since a window must be visible to take the focus.
  f->Show();
  G->SetFocus();
  if (ACellules) {
    TListOptions o = G->GetOptions();
    o.Inclure(goCellSelect);
    G->SetOptions(o);
    G->SelectionnerPlageCellules(TListCoord::Create(2, 3), TListCoord::Create(3, 4));
  } else
    G->DefinirSelectionLignes(TypeEnsemble<uint32_t>{2, 3, 5});
  // Pending messages are handled and the window painted first, so that the Ctrl frame is drawn
  // over a finished picture.
  vn_tests_captures::PomperJusquAuCalme();
  UpdateWindow(f->Handle());
  if (ACellules)
    G->Survoler(TListCoord::Create(2, 7));
  return f->Handle();
}
}  // namespace

TEST(CapturesSelectionGrilleDeathTest, MultiSelectionDeLignesEtSesMarques)
{
  // The parentheses keep the comma inside the braces from splitting the macro's arguments. The
  // DeathTest suffix makes gtest run this suite before the ordinary ones.
  VN_COMPARER_CAPTURE(
    "Liste/SelectionLignes", []() -> HWND { return FicheSelection(false); }, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesSelectionGrilleDeathTest, CellulesSelectionneesEtCadreCtrl)
{
  VN_COMPARER_CAPTURE(
    "Liste/SelectionCellulesCadreCtrl", []() -> HWND { return FicheSelection(true); }, (TToleranceCapture{24, 0.01}));
}

// ---- The Ctrl frame reaches the window ------------------------------------------------------------

namespace
{
class CadreCtrlFenetre : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    FFiche->Show();
    Colonnes(4, 60, 8);
    (void)Lier();
    // The back buffer must be painted before a test reads a pixel from it.
    Application->ProcessMessages();
  }
  // The pixel of the form's back buffer at a point of the grid, as $BBGGRR.
  TColor Pixel(const TPoint& APoint)
  {
    cairo_surface_t* s = TamponFenetre(FFiche->Handle());
    cairo_surface_flush(s);
    const TPoint e = Grille()->ClientToScreen(APoint);
    const TPoint o = FFiche->ClientToScreen(TPoint{0, 0});
    // The stride is in bytes, so the row offset is added before the cast to 32-bit pixels.
    const uint32_t* l =
      reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + (e.Y - o.Y) * cairo_image_surface_get_stride(s));
    const uint32_t p = l[e.X - o.X];
    // Swaps red and blue: 0xFF112233 becomes 0x332211, the alpha dropped.
    return static_cast<TColor>(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
  }
};
}  // namespace

TEST_F(CadreCtrlFenetre, CadreDessineDansLaFenetrePuisEffaceParLaCopieDeLImage)
{
  const TRect R = Grille()->CellRect(2, 3, true);
  const TPoint LCoin{R.Left, R.Top}, LCentre{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  // Read before the frame appears, to be compared with the same corner after it is gone.
  const TColor LFond = Pixel(LCoin);
  // The mouse goes over the cell first: the key press frames the cell under it.
  InjecterSouris(WM_MOUSEMOVE, Grille()->ClientToScreen(LCentre));
  WPARAM LTouche = 17;
  Grille()->KeyDown(LTouche, {});
  ASSERT_TRUE(Grille()->CadreSurvolAffiche());
  EXPECT_EQ(Pixel(LCoin), Grille()->CouleurCadreSelection());
  EXPECT_NE(Pixel(LCoin), LFond);
  // The release of a different key from the one pressed removes the frame as well.
  WPARAM LAutre = 'A';
  Grille()->KeyUp(LAutre, {});
  EXPECT_FALSE(Grille()->CadreSurvolAffiche());
  EXPECT_EQ(Pixel(LCoin), LFond);
}

TEST_F(CadreCtrlFenetre, CouleurDuCadreSuitLeControleActifDeLaFiche)
{
  auto* LAutre = Creer<TPanel>(FFiche);
  LAutre->SetBounds(420, 0, 50, 50);
  LAutre->SetParent(FFiche);
  const struct
  {
    TWinControl* Actif;
    bool Focus;
  } LCas[] = {{L, true}, {LAutre, false}, {nullptr, false}};
  for (const auto& c : LCas) {
    // The colour follows the form's active control, even though the grid itself does not hold the
    // focus.
    FFiche->SetActiveControl(c.Actif);
    ASSERT_FALSE(Grille()->Focused());
    EXPECT_EQ(Grille()->CouleurCadreSelection(), c.Focus ? CouleurFocus() : PaletteGris[5]) << (c.Actif ? c.Actif->GetName() : "aucun");
  }
}

TEST_F(SelectionGrille, NouveauNombreDeLignesAvecLigneDuHautEtSelectionMontreeEnModeDeux)
{
  M->DefinirSelectionLignes(TypeEnsemble<uint32_t>{18});
  // 20 data rows and one fixed row give 21. Mode 0 puts row 3 on top and leaves selected row 18
  // out of view; mode 2 scrolls until it shows.
  M->DefinirNombreLignesEtLigneCourante(20, 0, 3);
  EXPECT_EQ(M->RowCount(), 21);
  EXPECT_EQ(M->TopRow(), 3);  // data row 3, the selection left out of view
  M->DefinirNombreLignesEtLigneCourante(20, 2, 3);
  TListKltDrawInfo LAxes;
  M->CalculerAxes(LAxes);
  // Together the two bounds place row 18 between the top row and the last one entirely visible.
  EXPECT_LE(M->TopRow(), 18);
  EXPECT_GE(LAxes.GetIndexRow(plTopFixedCenter, vComplete), 18);
  // Already in view: no scroll.
  const int32_t LHaut = M->TopRow();
  M->AfficherSelection();
  EXPECT_EQ(M->TopRow(), LHaut);
}

TEST_F(SelectionGrille, CelluleSelectionneeMontreeSeulementHorsDeLaVue)
{
  ModeCellules();
  M->SelectionnerCelluleSeule(C(2, 3));
  M->AfficherCelluleSelectionnee();
  EXPECT_EQ(M->TopRow(), 1);
  M->SelectionnerCelluleSeule(C(3, 19));
  M->AfficherCelluleSelectionnee();
  TListKltDrawInfo LAxes;
  M->CalculerAxes(LAxes);
  EXPECT_GT(M->TopRow(), 1);
  EXPECT_GE(LAxes.GetIndexRow(plTopFixedCenter, vComplete), 19);
}

namespace
{
// Notes the row of each mark the grid announces, in the order of the calls.
class TEcouteMarques : public TObject
{
public:
  std::vector<int32_t> Lignes;
  void Sur(TVnCustomSkinListe*, int32_t, int32_t ARow, TypeCellSelectKind, TypeSelectRectDrawing, TRect&) { Lignes.push_back(ARow); }
};
}  // namespace

TEST_F(CadreCtrlFenetre, SeulesLesLignesPeintesRecoiventUneMarque)
{
  L->SetRowCount(200);
  L->SetKltOptions(L->GetKltOptions() + TKltOptions{AvecMultiSelec});
  Grille()->SelectionnerTout();
  ASSERT_EQ(Grille()->NombreLignesSelectionnees(), 199);
  TEcouteMarques LEcoute;
  L->OnSelectCustomRect = TEvenementRectSelection(&LEcoute, &TEcouteMarques::Sur);
  Grille()->PeindreImage();
  // Detached while LEcoute still exists, as the list outlives this local object.
  L->OnSelectCustomRect = nullptr;
  ASSERT_FALSE(LEcoute.Lignes.empty());
  // 199 rows are selected, but a mark is raised for the painted ones, far fewer.
  EXPECT_LT(LEcoute.Lignes.size(), 30u);
  EXPECT_EQ(LEcoute.Lignes.front(), Grille()->TopRow());
}

TEST_F(SelectionGrille, StatistiquesDeLaSelectionSeulementEnModeTableur)
{
  const std::vector<uint32_t> LArticles = Lier();
  ModeCellules();
  // Taken from the lower right to the upper left, so the selection's own order is not the reading
  // order expected below.
  M->SelectionnerPlageCellules(C(2, 5), C(1, 4));
  M->TransmettreSelectionStatistiques();
  EXPECT_EQ(Panneau.Transmissions, 0);
  Panneau.Tableur = true;
  M->TransmettreSelectionStatistiques();
  ASSERT_EQ(Panneau.Transmissions, 1);
  // In reading order, whatever the order the range was taken in.
  std::vector<std::string> LTextes;
  for (const TypeInfosCell& I : Panneau.Statistiques)
    LTextes.push_back(I.FTexte);
  // Builds the text expected for a cell: column names count from 1, so T(1, 4) is C2: followed by
  // the number of the article at data row 4.
  const auto T = [&](int c, int r) { return "C" + std::to_string(c + 1) + ":" + std::to_string(LArticles[static_cast<size_t>(r - 1)]); };
  EXPECT_EQ(LTextes, (std::vector<std::string>{T(1, 4), T(2, 4), T(1, 5), T(2, 5)}));
}
