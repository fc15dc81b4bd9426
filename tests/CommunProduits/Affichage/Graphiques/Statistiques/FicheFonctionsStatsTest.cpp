// The grouped statistics page over a fixed source: its columns by kind and source column, its
// blocks of five rows by level, and the cells its minimum and maximum frame in the source list.
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheFonctionsStats.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Graphiques/Statistiques/SourceStatistiquesEssai.h"

namespace
{
// Fixture that plays the part of the list. Ajouter declares columns and accumulates their cells,
// Calculer hands the whole set to the source and refreshes, and the reading helpers then look at
// the grid as displayed. Columns have to be added before Calculer, since that is the step that
// passes their cells on.
class PageFonctions : public FicheEssai
{
protected:
  void SetUp() override
  {
    // The base SetUp runs first because the next line already uses the form it provides.
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 700, 400);
    Source = Creer<TSourceStatistiquesEssai>();
    Interface = IPtr<IDataSourceListe>(Source);
  }
  TFormFonctionsStats* Page()
  {
    // The page is built on first use, which lets a test fill the source beforehand. Later calls
    // return the same page, so state such as a ticked box lasts until the test ends.
    if (!FPage) {
      FPage = Creer<TFormFonctionsStats>(FFiche, Interface);
      FPage->SetParent(FFiche);
      FPage->SetAlign(alTop);
      FPage->Show();
      FFiche->Show();
      Application->ProcessMessages();
    }
    return FPage;
  }
  // The list hands every cell of the columns to the source, then refreshes the page.
  void Calculer()
  {
    // The cells go in before Page() is called, so even a page created by this very call finds the
    // selection in place.
    Source->SetCells(-1, &Cellules);
    Page()->Refresh();
  }
  void Ajouter(const std::string& ATitre, std::vector<TypeInfosCell> ACellules, TypeDrawCell AType = dwNombre)
  {
    // Remembers where the new cells start, so that the loop below renumbers only those. After a
    // first column of two cells, LDebut is 2 and the first two keep X = 0 while the new ones get X
    // = 1.
    const size_t LDebut = Cellules.size();
    Cellules.insert(Cellules.end(), ACellules.begin(), ACellules.end());
    (void)Source->AjouterColonne(ATitre, ACellules, AType);
    // The source numbers the columns: the cells handed over carry the same numbers.
    const int32_t LColonne = static_cast<int32_t>(Colonnes++);
    for (size_t i = LDebut; i < Cellules.size(); ++i)
      Cellules[i].FCellPos.X = LColonne;
  }
  TVarneListe* Grille() { return Page()->ListeFunc()->Grille(); }
  std::vector<std::string> Titres()
  {
    std::vector<std::string> L;
    for (int32_t i = 0; i < Grille()->NombreColonnes(); ++i)
      L.push_back(Grille()->ColonneAffichee(i)->TitreLong);
    return L;
  }
  std::string Groupe(TypeDrawCell AType)
  {
    TGroupeColonne G;
    // Yields the group's title and its number of columns, such as "Nombre/4", or "-" when the grid
    // has no group for that kind.
    return Grille()->TrouverGroupe(static_cast<int32_t>(AType), G, 0) ? G.Titre + "/" + std::to_string(G.NomsColonnes.Count()) : "-";
  }
  bool Cellule(int32_t ACol, int32_t ARow, TypeInfosCell& AInfo)
  {
    TRect r{0, 0, 150, 20};
    return Grille()->InfosCellule(ACol, ARow, r, AInfo);
  }
  std::string Texte(int32_t ACol, int32_t ARow)
  {
    TypeInfosCell L;
    // A missing cell reads "<aucune>" and an empty one reads "", so a test can tell a cell that
    // holds nothing from a position the grid does not answer for.
    return Cellule(ACol, ARow, L) ? L.ToString(iceStat) : "<aucune>";
  }
  // The texts of one column from the first data row down.
  std::vector<std::string> Colonne(int32_t ACol)
  {
    std::vector<std::string> L;
    // Starts just below the title rows, so the group row of a block is included even when its
    // height is zero. Index 0 is therefore the group row and the five functions follow at 1 to 5.
    for (int32_t r = Grille()->FixedRows(); r < Grille()->RowCount(); ++r)
      L.push_back(Texte(ACol, r));
    return L;
  }

  TSourceStatistiquesEssai* Source = nullptr;
  IPtr<IDataSourceListe> Interface;
  TFormFonctionsStats* FPage = nullptr;
  std::vector<TypeInfosCell> Cellules;
  size_t Colonnes = 0;
};

using TTextes = std::vector<std::string>;

TypeInfosCell Nombre(double v, int32_t ALigne, int32_t ANiveau = 0) { return CelluleNombre(v, ALigne, ANiveau); }
}  // namespace

TEST(LibellesNiveaux, LesNeufDeLaSourcePuisNumerotes)
{
  const TTextes L{"Un", "Deux", "Trois", "4", "5", "6", "7", "8", "Neuf"};
  // Positions count from zero and the generated labels from one. Position 8 is the last one
  // supplied, "Neuf", and position 9 falls past the list and becomes "Niveau 10".
  for (const auto& [p, attendu] : std::vector<std::pair<size_t, std::string>>{{0, "Un"}, {8, "Neuf"}, {9, "Niveau 10"}, {11, "Niveau 12"}})
    EXPECT_EQ(LibelleNiveau(L, p), attendu) << p;
}

TEST(TitresColonnesStatistiques, ParGenre)
{
  // The last two kinds have no title of their own and must give an empty text.
  for (const auto& [t, attendu] : std::vector<std::pair<TypeDrawCell, std::string>>{{dwDefault, "Fonctions"},
                                                                                    {dwNombre, "Nombre"},
                                                                                    {dwDate, "Date"},
                                                                                    {dwTime, "Heures"},
                                                                                    {dwDuree, "Volume horaire"},
                                                                                    {dwValTexte, "Valeur"},
                                                                                    {dwCurrency, ""},
                                                                                    {dwTexte, ""}})
    EXPECT_EQ(TitreTypeStatistique(t), attendu) << static_cast<int>(t);
}

TEST_F(PageFonctions, UneColonneNumeriqueSansGroupeNiCalculsGroupes)
{
  // The values give a minimum of 2, a maximum of 9 and a count of 3. No level is passed, so the
  // three cells are at level 0 and there is nothing to separate by level.
  Ajouter("Notes", {Nombre(4, 0), Nombre(9, 1), Nombre(2, 2)});
  Calculer();
  EXPECT_EQ(Titres(), (TTextes{"Fonctions", "Notes"}));
  EXPECT_EQ(Groupe(dwNombre), "-");
  // A single column of a kind forms no group, so there is one title row. With grouped columns a
  // second title row appears above it.
  EXPECT_EQ(Grille()->FixedRows(), 1);
  EXPECT_EQ(Grille()->FixedCols(), 1);
  ASSERT_TRUE(Page()->ListeFunc()->GetVisible());
  EXPECT_TRUE(Page()->HasData());
  // The group row stands hidden over its five rows.
  EXPECT_EQ(Grille()->GetRowHeights(1), 0);
  // "Min" comes twice because the first entry is the hidden group row, which answers with that
  // same text.
  EXPECT_EQ(Colonne(0), (TTextes{"Min", "Min", "Max", "Somme", "Moyenne", "Occurence"}));
  const TTextes LValeurs = Colonne(1);
  ASSERT_EQ(LValeurs.size(), 6u);
  EXPECT_EQ(LValeurs[1], "2");
  EXPECT_EQ(LValeurs[2], "9");
  EXPECT_EQ(LValeurs[5], "3");
  EXPECT_FALSE(Page()->PanelTitre()->GetVisible());
  EXPECT_FALSE(Page()->CBSepLvl()->GetEnabled());
}

TEST_F(PageFonctions, GroupesParGenreAvecLeursCalculsGroupes)
{
  Ajouter("Maths", {Nombre(4, 0), Nombre(10, 1)});
  Ajouter("Physique", {Nombre(6, 0)});
  TypeInfosCell d1 = CelluleDate(45000, 0);
  TypeInfosCell d2 = CelluleDate(45010, 1);
  Ajouter("Français", {Nombre(20, 0)});
  Ajouter("Entrée", {d1}, dwDate);
  Ajouter("Sortie", {d2}, dwDate);
  Calculer();
  // The combined column closes each kind that has several source columns, giving the indices used
  // below: 1 to 3 for the numbers, 4 for their combined column, 5 and 6 for the dates, 7 for
  // theirs.
  EXPECT_EQ(Titres(), (TTextes{"Fonctions", "Maths", "Physique", "Français", "Calculs groupés", "Entrée", "Sortie", "Calculs groupés"}));
  // The group counts its combined column too: three sources plus one for the numbers, two plus one
  // for the dates.
  EXPECT_EQ(Groupe(dwNombre), "Nombre/4");
  EXPECT_EQ(Groupe(dwDate), "Date/3");
  EXPECT_EQ(Grille()->FixedRows(), 2);
  // Painted, each group's title spans its columns, whichever member painted it last.
  Page()->ListeFunc()->Repaint();
  Application->ProcessMessages();
  TGroupeColonne LNombres;
  // The group is fetched after the repaint, so that its rectangle is the one left by painting. It
  // must run from the left of column 1 to the right of column 4.
  ASSERT_TRUE(Grille()->TrouverGroupe(dwNombre, LNombres, 0));
  EXPECT_EQ(LNombres.Rect.Left, Grille()->CellRect(1, 0).Left);
  EXPECT_EQ(LNombres.Rect.Right, Grille()->CellRect(4, 0).Right);

  // The combined column counts the three source columns, in the total look.
  TypeInfosCell LSomme;
  // The row is the title rows, plus one for the group row, plus the function's rank. The count is
  // 4: two values from Maths and one each from Physique and Français.
  ASSERT_TRUE(Cellule(4, Grille()->FixedRows() + 1 + ftCnt, LSomme));
  EXPECT_EQ(LSomme.ToString(iceStat), "4");
  EXPECT_EQ(LSomme.FTotalStyle, tsAverage);
  EXPECT_EQ(Texte(4, Grille()->FixedRows() + 1 + ftMax), "20");
  // The columns keep their own results beside the combined one: Maths still has 10 as its maximum,
  // although Français brings the overall maximum to 20.
  EXPECT_EQ(Texte(1, Grille()->FixedRows() + 1 + ftMax), "10");
  // The dates' own combined column reads dates.
  TypeInfosCell LDateMax;
  ASSERT_TRUE(Cellule(7, Grille()->FixedRows() + 1 + ftMax, LDateMax));
  EXPECT_EQ(LDateMax.ToString(iceStat), d2.ToString(iceStat));
}

TEST_F(PageFonctions, DetailParNiveauLesNiveauxPuisLeNiveauZero)
{
  // Level 1 holds 2 and 5, level 2 holds 3 and level 0 holds 1. Every level has a different
  // maximum, so a block in the wrong place shows up at once.
  Ajouter("Heures", {Nombre(1, 0, 0), Nombre(2, 1, 1), Nombre(3, 2, 2), Nombre(5, 3, 1)});
  Calculer();
  EXPECT_TRUE(Page()->PanelTitre()->GetVisible());
  ASSERT_TRUE(Page()->CBSepLvl()->GetEnabled());
  // Not detailed: one block over every level.
  EXPECT_EQ(Grille()->RowCount() - Grille()->FixedRows(), 6);
  EXPECT_EQ(Texte(1, 1 + 1 + ftCnt), "4");

  Page()->CBSepLvl()->SetChecked(true);
  Page()->CBSepColClick(nullptr);
  EXPECT_TRUE(Page()->ListeFunc()->GetAvecBoutonDeploiement());
  // Three levels with six rows each, the group row and its five functions, make 18 rows.
  ASSERT_EQ(Grille()->RowCount() - Grille()->FixedRows(), 18);
  EXPECT_GT(Grille()->GetRowHeights(1), 0);
  struct Bloc
  {
    std::string Libelle, Occurences, Max;
  };
  // Level 0 comes after the numbered levels and takes the next label in line, so the block holding
  // the single value 1 is "Niveau trois".
  const std::vector<Bloc> LAttendus{{"Niveau un", "2", "5"}, {"Niveau deux", "1", "3"}, {"Niveau trois", "1", "1"}};
  for (size_t b = 0; b < LAttendus.size(); ++b) {
    SCOPED_TRACE(b);
    // The blocks start at rows 1, 7 and 13, below the single title row.
    const int32_t LGroupe = 1 + static_cast<int32_t>(b) * 6;
    uint32_t LNumero = 0;
    // Turns the grid row into the item number that Lignes() expects. The group row has cumulative
    // information and the item right after it, the first function row, has none.
    ASSERT_TRUE(Grille()->ArticleDeLigne(LGroupe, LNumero, false));
    TypeInfoCumul LCumul;
    ASSERT_TRUE(Page()->Lignes()->GetInfoCumul(LNumero, LCumul));
    EXPECT_EQ(LCumul.Texte, LAttendus[b].Libelle);
    EXPECT_EQ(Texte(1, LGroupe + 1 + ftCnt), LAttendus[b].Occurences);
    EXPECT_EQ(Texte(1, LGroupe + 1 + ftMax), LAttendus[b].Max);
    EXPECT_FALSE(Page()->Lignes()->GetInfoCumul(LNumero + 1, LCumul));
  }
}

TEST_F(PageFonctions, ColonneSansValeurAUnNiveauResteVide)
{
  Ajouter("A", {Nombre(1, 0, 1), Nombre(2, 1, 2)});
  Ajouter("B", {Nombre(7, 0, 1)});
  Calculer();
  Page()->CBSepLvl()->SetChecked(true);
  Page()->CBSepColClick(nullptr);
  ASSERT_EQ(Grille()->RowCount() - Grille()->FixedRows(), 12);
  // The second block starts six rows below the first. The offset is taken from FixedRows() because
  // two numeric columns form a group, which changes the number of title rows.
  const int32_t LNiveau2 = Grille()->FixedRows() + 6;
  EXPECT_EQ(Texte(2, Grille()->FixedRows() + 1 + ftMax), "7");
  // Column B has no value at level 2. The cell exists but is empty, neither a zero nor the 7 from
  // level 1.
  EXPECT_EQ(Texte(2, LNiveau2 + 1 + ftMax), "");
  EXPECT_EQ(Texte(1, LNiveau2 + 1 + ftMax), "2");
}

TEST_F(PageFonctions, MinEtMaxEncadrentLaCelluleSourceLesAutresRien)
{
  // The maximum 9 occurs at rows 1 and 3. The expected frame is on row 1 alone, so the first
  // occurrence wins.
  Ajouter("Notes", {Nombre(4, 0), Nombre(9, 1), Nombre(2, 2), Nombre(9, 3)});
  Calculer();
  struct Cas
  {
    TFuncType Fonction;
    std::vector<TPoint> Cadres;
  };
  for (const Cas& c : {Cas{ftMax, {TPoint{0, 1}}}, Cas{ftMin, {TPoint{0, 2}}}, Cas{ftSum, {}}, Cas{ftCnt, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.Fonction));
    // Forgets the marks of the previous case, so that the last one read below comes from this
    // selection.
    Source->Marquages.clear();
    // The grid tells the page of its new selection.
    Grille()->SelectionnerCelluleSeule(TListCoord::Create(1, 2 + static_cast<int32_t>(c.Fonction)));
    // Even the sum and the count must send a marking, an empty one, so that the frame of a
    // previously selected minimum or maximum does not stay in the list.
    ASSERT_FALSE(Source->Marquages.empty());
    EXPECT_EQ(Source->Marquages.back(), c.Cadres);
  }
}

TEST_F(PageFonctions, TextesSeulsNiColonneNiLigne)
{
  Ajouter("Nom", CellulesTextes({"a", "b"}), dwTexte);
  Calculer();
  // A text column adds nothing to the grid. Only the column of function names remains, and the
  // page reports no data.
  EXPECT_EQ(Titres(), (TTextes{"Fonctions"}));
  EXPECT_FALSE(Page()->ListeFunc()->GetVisible());
  EXPECT_FALSE(Page()->HasData());
}
