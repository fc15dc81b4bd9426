/*
 * Checks how the grid keeps its columns: their numbers, order, visibility, widths and saved
 * configuration, with some title heights and dimension limits. A column has a number given at
 * creation that starts at 1, a rank in the full order, and a rank among the shown columns, whereas
 * the grid's own width and height calls count from 0. Changes reach the column descriptors and the
 * panel, whose journal the tests read to count the notifications. An update block delays these
 * until it is closed.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
// Four columns C1 to C4 of 80, C1 fixed, five rows.
struct ColonnesGrille : ::testing::Test
{
  // Rebuilt for each test. Tests that loop over cases mount their own grid so that one case does
  // not alter the next.
  TGrilleMontee M{4, 5};

  // Names of the shown columns, in display order.
  std::vector<std::string> Affichees()
  {
    std::vector<std::string> LNoms;
    for (const TAbstractInfoColonne* c : M->ColonnesVisibles())
      LNoms.push_back(c->Nom);
    return LNoms;
  }
  // Names in the full order, hidden columns included, so that a hidden column can be told from a
  // removed one.
  std::vector<std::string> Ordonnees()
  {
    std::vector<std::string> LNoms;
    for (const TAbstractInfoColonne* c : M->ColonnesOrdonnees())
      LNoms.push_back(c->Nom);
    return LNoms;
  }
};

TEST_F(ColonnesGrille, UneColonneAjouteeEstNumeroteeMontreeEtMiseALaGrille)
{
  EXPECT_EQ(M->ColCount(), 4);
  EXPECT_EQ(M->NombreColonnes(), 4);
  // The creation sequence lists the column numbers in the order in which they were added.
  EXPECT_EQ(M->SequenceCreation(), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(M->GetColWidths(3), 80);
  EXPECT_EQ(M->Colonne(3)->GetKltStringList(), &*M);
  // The value returned is the new column's number, 5; its width is then read at index 4, as the
  // grid counts from 0.
  EXPECT_EQ(M->AjouterColonne(Creer<TColonneDonneesEssai>("C5", 50)), 5);
  EXPECT_EQ(M->ColCount(), 5);
  EXPECT_EQ(M->GetColWidths(4), 50);
}

TEST_F(ColonnesGrille, RangsEtRecherchesDesColonnes)
{
  M->SetColonneVisible(3, false);
  struct Cas
  {
    int32_t Numero;
    int32_t RangAffiche, RangOrdonne;
    std::string Nom;
    bool Visible;
  };
  // With C3 hidden, C4 keeps number 4 and order rank 4 but becomes the third shown column. Rank 0
  // means hidden, while -1 means that the number does not exist.
  const Cas LCas[] = {
    {1, 1, 1, "C1", true},
    {3, 0, 3, "C3", false},  // hidden
    {4, 3, 4, "C4", true},
    {9, -1, -1, "", false},  // no column has that number
  };
  for (const Cas& c : LCas) {
    EXPECT_EQ(M->RangColonneAffichee(c.Numero), c.RangAffiche) << c.Numero;
    EXPECT_EQ(M->RangColonneOrdonnee(c.Numero), c.RangOrdonne) << c.Numero;
    EXPECT_EQ(M->NomColonne(c.Numero), c.Nom) << c.Numero;
    EXPECT_EQ(M->EstColonneVisible(c.Numero), c.Visible) << c.Numero;
  }
  EXPECT_EQ(M->NumeroColonne("C4"), 4);
  EXPECT_EQ(M->NumeroColonne("c4"), -1);  // names compare exactly
  EXPECT_EQ(M->RangColonne("C3"), 3);
  // The third shown column is C4, number 4; there is no fourth one left.
  EXPECT_EQ(M->NumeroColonneAffichee(3), 4);
  EXPECT_EQ(M->NumeroColonneAffichee(4), -1);
  EXPECT_EQ(M->NumeroColonneOrdonnee(3), 3);
  EXPECT_EQ(M->NomColonneAffichee(2), "C2");
  // Beware of two ways of counting: this call takes an index from 0, so 2 is the third shown
  // column, C4, while NomColonneAffichee above takes a rank from 1, so 2 is C2.
  EXPECT_EQ(M->ColonneAffichee(2)->Nom, "C4");
  EXPECT_EQ(M->ColonneOrdonnee(2)->Nom, "C3");
  EXPECT_EQ(M->ColonneAfficheeParNom("C3"), nullptr);
  EXPECT_NE(M->ColonneOrdonneeParNom("C3"), nullptr);
  EXPECT_TRUE(M->EstColonneVisibleParNom("C2"));
  EXPECT_EQ(M->InfoColonneAffichee(0), nullptr);
}

TEST_F(ColonnesGrille, LesReglesDeVisibilite)
{
  struct Cas
  {
    const char* Nom;
    bool ToujoursVisible, Autorisee, VisibleAvant, Demande;
    bool VisibleApres;
    int Reapplications;  // of the sort cursors
  };
  // Two flags limit the request: a ToujoursVisible column refuses to be hidden, and one that is
  // not Autorisee refuses to be shown. A request to hide reapplies the sort cursors even when
  // nothing changes; a request to show does not.
  const Cas LCas[] = {
    {"masquer", false, true, true, false, false, 1},
    {"masquer une colonne toujours visible", true, true, true, false, true, 1},
    {"montrer", false, true, false, true, true, 0},
    {"montrer une colonne non autorisée", false, false, false, true, false, 0},
    {"masquer une colonne déjà masquée", false, true, false, false, false, 1},
  };
  for (const Cas& c : LCas) {
    TGrilleMontee G{4, 5};
    TColonneDonneesEssai* C = G->Colonne(3);
    // Done before the flags are set, since ToujoursVisible would refuse it.
    if (!c.VisibleAvant)
      G->SetColonneVisible(3, false);
    C->ToujoursVisible = c.ToujoursVisible;
    C->Autorisee = c.Autorisee;
    // Empties the journal of the preparation above, which would otherwise add a reapplication to
    // the count.
    G.Panneau.Journal.clear();
    G->SetColonneVisible(3, c.Demande);
    EXPECT_EQ(G->EstColonneVisible(3), c.VisibleApres) << c.Nom;
    EXPECT_EQ(G->ColCount(), c.VisibleApres ? 4 : 3) << c.Nom;
    EXPECT_EQ(G.Panneau.Nombre("ReappliquerCurseursTri"), c.Reapplications) << c.Nom;
  }
  // A shown column comes back at its place in the display order.
  M->SetColonneVisibleParNom("C2", false);
  M->SetColonneVisibleParNom("C2", true);
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"C1", "C2", "C3", "C4"}));
  M->SetColonneVisible(99, false);
  // One for hiding C2 and one for the unknown number 99; showing C2 again adds none.
  EXPECT_EQ(M.Panneau.Nombre("ReappliquerCurseursTri"), 2);
  // A column that becomes a fixed right column leaves the grid's own, for good.
  TColonneDonneesEssai* C4 = M->Colonne(4);
  C4->ToujoursVisible = true;
  // Being fixed on the right wins over ToujoursVisible. The column also loses its authorisation,
  // which is why the request to show it afterwards has no effect.
  C4->SetFixed(true);
  EXPECT_FALSE(M->EstColonneVisible(4));
  EXPECT_FALSE(C4->Autorisee);
  M->SetColonneVisible(4, true);
  EXPECT_FALSE(M->EstColonneVisible(4));
}

TEST_F(ColonnesGrille, DeplacerUneColonne)
{
  struct Cas
  {
    int32_t Numero, Position;
    std::vector<std::string> Attendu;
  };
  // Positions count from 1, and the position is the one held after the move: column 2 to position
  // 3 gives C1, C3, C2, C4.
  const Cas LCas[] = {
    {2, 3, {"C1", "C3", "C2", "C4"}}, {1, 99, {"C2", "C3", "C4", "C1"}},  // beyond the end: the last place
    {3, 1, {"C3", "C1", "C2", "C4"}}, {3, 0, {"C1", "C2", "C3", "C4"}},  // no position
    {7, 1, {"C1", "C2", "C3", "C4"}},  // no column
    {2, 2, {"C1", "C2", "C3", "C4"}},  // already there
  };
  for (const Cas& c : LCas) {
    TGrilleMontee G{4, 5};
    G->DeplacerColonne(c.Numero, c.Position);
    std::vector<std::string> LOrdre, LAffichees;
    for (const TAbstractInfoColonne* C : G->ColonnesOrdonnees())
      LOrdre.push_back(C->Nom);
    for (const TAbstractInfoColonne* C : G->ColonnesVisibles())
      LAffichees.push_back(C->Nom);
    EXPECT_EQ(LOrdre, c.Attendu) << c.Numero << ">" << c.Position;
    // With no hidden column, the shown order must follow the full order exactly.
    EXPECT_EQ(LAffichees, c.Attendu) << c.Numero << ">" << c.Position;
  }
  M->DeplacerColonneParNom("C4", 1);
  EXPECT_EQ(Ordonnees(), (std::vector<std::string>{"C4", "C1", "C2", "C3"}));
  EXPECT_EQ(M->GetColWidths(0), 80);
}

TEST_F(ColonnesGrille, SupprimerLesColonnesGardeLesLignesEtLaSelection)
{
  (void)M->DeclarerGroupeColonnes("C2", 1, 0, "Groupe");
  // Rows are selected first to show that the selection depends on the rows and survives the loss
  // of the columns.
  M->SelectionnerLignes({1, 3});
  M->SupprimerColonnes();
  EXPECT_EQ(M->ColCount(), 0);
  EXPECT_EQ(M->NombreColonnes(), 0);
  EXPECT_FALSE(M->AvecGroupes());
  EXPECT_TRUE(M->SequenceCreation().empty());
  EXPECT_EQ(M->RowCount(), 5);
  EXPECT_EQ(M->SelectionLignesEnTableau().EnVecteur(), (std::vector<uint32_t>{1, 3}));
  // Numbering starts again at 1 once the columns are gone.
  EXPECT_EQ(M->AjouterColonne(Creer<TColonneDonneesEssai>("N")), 1);
  EXPECT_EQ(M->SequenceCreation(), (std::vector<int32_t>{1}));
}

TEST_F(ColonnesGrille, LesLargeursSontSynchroniseesUneFoisParBlocDeMiseAJour)
{
  // Inside the block the widths change in the grid alone: the descriptor still reads 80 and the
  // panel hears nothing.
  M->DebutMiseAJourGrille();
  M->SetColWidths(1, 100);
  M->SetColWidths(2, 50);
  M->SetColWidths(1, 110);
  EXPECT_EQ(M->Colonne(2)->Largeur, 80);
  EXPECT_TRUE(M.Panneau.Journal.empty());
  M->FinMiseAJourGrille();
  EXPECT_EQ(M->Colonne(2)->Largeur, 110);
  EXPECT_EQ(M->Colonne(3)->Largeur, 50);
  // Index 1 was set twice, to 100 and then 110, yet it is announced once with the last value. One
  // message comes per changed column, named by its number, then one for the whole.
  EXPECT_EQ(M.Panneau.Journal, (std::vector<std::string>{"TailleColonneChangee 2", "TailleColonneChangee 3", "LargeursColonnesChangees"}));
  // Outside a block each change is taken at once.
  M.Panneau.Journal.clear();
  M->SetColWidths(3, 90);
  EXPECT_EQ(M->Colonne(4)->Largeur, 90);
  EXPECT_EQ(M.Panneau.Nombre("LargeursColonnesChangees"), 1);
  // Heights and columns wait for the block's end too.
  M.Panneau.Journal.clear();
  M->DebutMiseAJourGrille();
  M->SetRowHeights(2, 0);
  M->SetColonneVisible(4, false);
  // Hiding a column takes effect on the count at once; what waits for the end of the block is the
  // notification of the heights.
  EXPECT_EQ(M->ColCount(), 3);
  EXPECT_TRUE(M->MiseAJourGrilleOuverte());
  M->FinMiseAJourGrille();
  EXPECT_EQ(M.Panneau.Nombre("HauteursLignesChangees"), 1);
  EXPECT_FALSE(M->MiseAJourGrilleOuverte());
  M->FinMiseAJourGrille();  // a block closed twice does nothing more
  EXPECT_EQ(M.Panneau.Nombre("HauteursLignesChangees"), 1);
}

TEST_F(ColonnesGrille, LaLargeurMinimale)
{
  struct Cas
  {
    int32_t Valeur, Attendue;
  };
  // The minimum width is 5 at first: 2 is raised to 5, while 5 and 6 are kept.
  for (const Cas& c : {Cas{2, 5}, Cas{5, 5}, Cas{6, 6}}) {
    M->SetColWidths(2, c.Valeur);
    EXPECT_EQ(M->GetColWidths(2), c.Attendue) << c.Valeur;
    M->SetDefaultColWidth(c.Valeur);
    EXPECT_EQ(M->DefaultColWidth(), c.Attendue) << c.Valeur;
    // Setting the default width discards the widths set one by one.
    EXPECT_TRUE(M->ColWidths().empty());
  }
  M->SetColWidths(1, 12);
  // Raising the minimum lifts existing widths too: the 12 at index 1 and the default of 6 left by
  // the loop both become 16, and the descriptor follows.
  M->SetDefaultMinColWidth(16);
  EXPECT_EQ(M->GetColWidths(1), 16);
  EXPECT_EQ(M->GetColWidths(2), 16);
  EXPECT_EQ(M->Colonne(2)->Largeur, 16);
  // The grid's minimum goes back to the descriptor.
  M->SetLargeurColonne(3, 3);
  EXPECT_EQ(M->LargeurColonne(3), 16);
  M->SetLargeurColonne(3, 33);
  EXPECT_EQ(M->LargeurColonne(3), 33);
  EXPECT_EQ(M->GetColWidths(2), 33);
  // Asking for the width of an unknown name or number answers a width instead of throwing.
  EXPECT_EQ(M->LargeurColonneParNom("inconnue"), M->GetColWidths(0));
  EXPECT_EQ(M->LargeurColonne(99), M->GetColWidths(98));
}

TEST_F(ColonnesGrille, IndicesHorsDeLaGrille)
{
  // Valid column indexes are 0 to 3, so 4 is the first one beyond the end. Writing there throws,
  // and the widths must come out unchanged.
  for (int32_t i : {-1, 4, 100}) {
    try {
      M->SetColWidths(i, 30);
      ADD_FAILURE() << i;
    } catch (const EInvalidListOperation& e) {
      EXPECT_EQ(e.Message, "Indice de grille hors limites");
    }
  }
  for (int32_t i : {-1, 5})
    EXPECT_THROW(M->SetRowHeights(i, 30), EInvalidListOperation) << i;
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(M->GetColWidths(i), 80);
  // Reading outside the grid does not throw: it gives the default size.
  EXPECT_EQ(M->GetColWidths(4), M->DefaultColWidth());
  EXPECT_EQ(M->HauteurBrute(7), 20);
}

TEST_F(ColonnesGrille, LesHauteursEffectivesDesTitres)
{
  struct Cas
  {
    const char* Nom;
    int32_t FixedRows;
    bool Creation, Groupes, Reserves;
    int32_t Tris;
    std::vector<int32_t> Hauteurs;  // rows 0 .. FixedRows
  };
  // Three heights are at work: 30 for the row of column titles, 18 for the row of groups and 20
  // for ordinary rows. The creation row is an ordinary one. With two fixed rows and neither groups
  // nor creation, no row gets the title height unless there are sorts, and then the second does.
  // Titles reserved to the panel stay at 20.
  const Cas LCas[] = {
    {"un titre", 1, false, false, false, 0, {30, 20}},
    {"un titre et la création", 2, true, false, false, 0, {30, 20, 20}},
    {"groupes et titre", 2, false, true, false, 0, {18, 30, 20}},
    {"deux titres sans groupe", 2, false, false, false, 0, {20, 20, 20}},
    {"deux titres et des tris", 2, false, false, false, 1, {20, 30, 20}},
    {"réservés au panneau", 1, false, false, true, 0, {20, 20}},
  };
  for (const Cas& c : LCas) {
    TGrilleMontee G{3, 5};
    G->SetFixedRows(c.FixedRows);
    if (c.Creation)
      G->SetKltOptions({AvecCreation});
    if (c.Groupes)
      (void)G->DeclarerGroupeColonnes("C2", 1, 0, "G");
    G.Panneau.TitresReserves = c.Reserves;
    G.Panneau.Tris = c.Tris;
    std::vector<int32_t> LHauteurs;
    for (int32_t r = 0; r <= c.FixedRows; ++r)
      LHauteurs.push_back(G->GetRowHeights(r));
    EXPECT_EQ(LHauteurs, c.Hauteurs) << c.Nom;
  }
  // A title row the screen sized itself keeps its height.
  M->SetRowHeights(0, 44);
  EXPECT_EQ(M->GetRowHeights(0), 44);
}

TEST_F(ColonnesGrille, LesProprietesDeDimensions)
{
  // The fixed columns cannot outnumber the columns, so their number drops to 0 as well.
  M->SetColCount(0);
  EXPECT_EQ(M->FixedCols(), 0);
  // In the other direction the grid grows: three fixed columns create three columns, and the top
  // left cell falls just after them.
  M->SetFixedCols(3);
  EXPECT_EQ(M->ColCount(), 3);
  EXPECT_EQ(M->GetTopLeft(), TListCoord::Create(3, 1));
  // Cutting to two columns leaves one fixed, so that one column can still scroll.
  M->SetColCount(2);
  EXPECT_EQ(M->FixedCols(), 1);
  M->SetRowCount(0);
  // The row count does not go below 1.
  EXPECT_EQ(M->RowCount(), 1);
  M->SetFixedRows(0);
  M->SetKltOptions({AvecCreation, SansSelection, AvecMultiSelec});
  EXPECT_EQ(M->FixedRows(), 1);
  // SansSelection excludes AvecMultiSelec, which is dropped from the options.
  EXPECT_EQ(M->GetKltOptions(), (TKltOptions{AvecCreation, SansSelection}));
  M->SelectionnerLignes({1});
  M->SetOptions(OptionsListeParDefaut + TListOptions{goCellSelect});
  EXPECT_EQ(M->Selection().Count(), 0);
}

TEST(ColonnesTypeDominant, LeGenreLePlusFrequent)
{
  // The default text is not empty on purpose: a cell with an empty text would not be counted.
  auto Cellule = [](TypeDrawCell AGenre, const char* ATexte = "x") {
    TypeInfosCell c;
    c.FDrawCell = AGenre;
    c.FTexte = ATexte;
    return c;
  };
  struct Cas
  {
    std::vector<TypeInfosCell> Cellules;
    TypeDrawCell Attendu;
  };
  const Cas LCas[] = {
    {{}, dwDefault},
    {{Cellule(dwDefault), Cellule(dwDefault)}, dwDefault},
    {{Cellule(dwTexte, ""), Cellule(dwTexte, ""), Cellule(dwNombre)}, dwNombre},  // empty texts are not counted
    {{Cellule(dwDate), Cellule(dwNombre), Cellule(dwDate)}, dwDate},
    {{Cellule(dwDate), Cellule(dwNombre)}, dwNombre},  // a tie: the lower kind
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(TVarneListe::TypeCelluleDominant(c.Cellules), c.Attendu);
}

TEST_F(ColonnesGrille, DefinirLesColonnesEtLeRangDeCreation)
{
  // The two arrays go in parallel: the first gives the numbers in their new order, the second
  // tells which are shown. C3 is not listed and so leaves the order.
  const int32_t LNumeros[] = {4, 2, 1};
  const bool LVisibles[] = {true, false, true};
  M->DefinirColonnes(LNumeros, LVisibles);
  EXPECT_EQ(Ordonnees(), (std::vector<std::string>{"C4", "C2", "C1"}));
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"C4", "C1"}));
  EXPECT_EQ(M->ColCount(), 2);
  const bool LCourt[] = {true};
  M->DefinirColonnes(LNumeros, LCourt);  // the arrays disagree: nothing
  EXPECT_EQ(M->ColCount(), 2);
  // Writes number 3 into the first place of the sequence without swapping, so 3 now appears twice.
  // Place 9 does not exist, and that call changes nothing.
  M->DefinirRangCreation(3, 1);
  M->DefinirRangCreation(2, 9);
  EXPECT_EQ(M->SequenceCreation(), (std::vector<int32_t>{3, 2, 3, 4}));
  M->LargeursParDefaut();
  EXPECT_EQ(M->GetColWidths(0), M->Colonne(4)->GetLargeurDefaultAuDPI());
}

TEST_F(ColonnesGrille, LaColonneDeCochesEtLaLigneSousUneOrdonnee)
{
  EXPECT_EQ(M->LargeurColonneCoche(), 0);
  M->SetPremiereColonneCoche(true);
  // The width of the first column, 80, plus 1.
  EXPECT_EQ(M->LargeurColonneCoche(), 81);
  M->SetFixedCols(0);
  // With no fixed column and the view starting at index 1, the first column is out of sight and
  // the check column takes no width.
  M->SetLeftCol(1);
  EXPECT_EQ(M->LargeurColonneCoche(), 0);
  TListKltDrawInfo LAxes;
  M->CalculerAxes(LAxes);
  // Each row is followed by one pixel of line: the title covers 0 to 30, row 1 covers 31 to 51,
  // and the four data rows of 21 end at 114. Below that, as above 0, the answer is -1.
  for (auto [Y, Ligne] : {std::pair{-1, -1}, {0, 0}, {30, 0}, {31, 1}, {51, 1}, {114, 4}, {115, -1}, {201, -1}})
    EXPECT_EQ(M->LigneEnY(Y, LAxes), Ligne) << Y;
}

// ---- A saved configuration -------------------------------------------------------------------

class TInstanciateurEssai : public TObjetInterfacable, public IInstanciateurInfoColonne
{
  VN_CLASSE(TInstanciateurEssai, TObjetInterfacable, IInstanciateurInfoColonne)
public:
  // Notes each name asked for, then returns null for "Inconnue" and a new editable column of width
  // 60 for the others, which gives the grid both a refusal and a success to handle.
  TAbstractInfoColonne* CreerInfoColonne(const std::string& ANom, const IPtr<IInterface>& ASource, TVarneListe* AListe) override
  {
    Demandes.push_back(ANom);
    if (ANom == "Inconnue")
      return nullptr;
    auto* LColonne = Creer<TColonneDonneesEssai>(ANom, 60);
    LColonne->SetEditable(true);
    return LColonne;
  }
  std::vector<std::string> Demandes;
};

TEST_F(ColonnesGrille, UneConfigurationToutMasqueeGardeLesColonnesFixes)
{
  M->SetFixedCols(2);
  // The configuration gives the order and the visibility together. Hiding everything would empty
  // the fixed part, so the first two columns of the new order, C3 and C1, stay shown.
  M->AppliquerConfigurationColonnes({{"C3", false}, {"C1", false}, {"C2", false}, {"C4", false}});
  EXPECT_EQ(Ordonnees(), (std::vector<std::string>{"C3", "C1", "C2", "C4"}));
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"C3", "C1"}));
  // The whole change is enclosed in one update block of the panel.
  EXPECT_EQ(M.Panneau.Journal.front(), "DebutMiseAJour");
  EXPECT_EQ(M.Panneau.Journal.back(), "FinMiseAJour");
  // A single move, from index 2 to index 0, is enough to turn C1, C2, C3, C4 into the order asked
  // for.
  EXPECT_EQ(M.Panneau.Nombre("ColonneDeplacee 2>0"), 1);
}

TEST_F(ColonnesGrille, UnNomInconnuEstCreeParLInstanciateur)
{
  (void)M.Lier();
  // Collects the announcements sent through the interfaceur when the set of shown columns changes.
  struct TAnnonces
  {
    std::vector<std::string> Noms;
    void Annoncer(const std::string& ANoms) { Noms.push_back(ANoms); }
  } LEcoute;
  const std::vector<std::string>& LAnnonces = LEcoute.Noms;
  M.Interfaceur->SurChangementColonnes = TSurChangementColonnes(&LEcoute, &TAnnonces::Annoncer);
  // The raw pointer is kept to read the names asked for, while the grid receives the object
  // through an IPtr.
  auto* LInstanciateur = Creer<TInstanciateurEssai>();
  M->SetInstanciateurColonne(IPtr<IInstanciateurInfoColonne>(LInstanciateur));
  M->AppliquerConfigurationColonnes({{"C1", true}, {"Nouvelle", true}, {"Inconnue", true}, {"C2", true}, {"C3", false}, {"C4", true}});
  // The instantiator is asked about names the grid does not know and not about C1 to C4.
  // "Inconnue" got null and is skipped without disturbing the order of the rest.
  EXPECT_EQ(LInstanciateur->Demandes, (std::vector<std::string>{"Nouvelle", "Inconnue"}));
  EXPECT_EQ(Ordonnees(), (std::vector<std::string>{"C1", "Nouvelle", "C2", "C3", "C4"}));
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"C1", "Nouvelle", "C2", "C4"}));
  TAbstractInfoColonne* LNouvelle = M->ColonneOrdonneeParNom("Nouvelle");
  ASSERT_NE(LNouvelle, nullptr);
  // The next number after the four existing ones, although the column sits second in the order.
  EXPECT_EQ(LNouvelle->Numero, 5);
  // Without a persistence source an editable column stays editable.
  EXPECT_TRUE(LNouvelle->GetEditable());
  // One announcement for the whole configuration, with the shown names in display order joined by
  // semicolons; the hidden C3 is left out.
  EXPECT_EQ(LAnnonces, (std::vector<std::string>{"C1;Nouvelle;C2;C4"}));
  // The same configuration again changes no visibility: no announcement.
  M->AppliquerConfigurationColonnes({{"C1", true}, {"Nouvelle", true}, {"C2", true}, {"C3", false}, {"C4", true}});
  EXPECT_EQ(LAnnonces.size(), 1u);
}
}  // namespace
